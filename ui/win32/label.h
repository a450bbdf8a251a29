#pragma once

// Labels on Win32, drawn by the backend itself so that every backend lays out a caption alike
// (ui/label_layout.h): an opaque label on the window's background, a transparent one on what its
// parent and the controls beneath it draw there, and the hyperlink label, underlined with a hand
// pointer, which raises LeftButtonDown on a left press (the layer opens its link).

#include <string>

#include "ui/win32/control_window.h"

namespace smsdock::win32 {

class Label final : public ControlWindow {
  public:
    Label(const ControlDescription& description, Win32Window& window, HWND parent,
          backend::ControlEvents& events);

    void SetText(std::u16string_view text) override;
    void SetTextColour(Colour colour) override;
    std::optional<Colour> TextColour() const override { return colour_; }
    // The caption as drawn, each line break a U+2028.
    const std::wstring& Text() const { return text_; }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM w, LPARAM l) override;

  private:
    void Paint();
    // Draws the label into `dc`: on screen, or for a transparent label above it.
    void Render(HDC dc, const RECT& area);
    void PaintBackground(HDC dc, const RECT& area);
    void PaintSiblingsBeneath(HDC dc);
    void PaintText(HDC dc, const RECT& area);

    ControlKind kind_;
    std::wstring text_;  // line breaks as U+2028
    Colour colour_ = 0;
};

}  // namespace smsdock::win32
