#pragma once

// The button controls on Win32: push buttons, radio buttons and group boxes (BUTTON windows).
// Radio buttons check themselves, not through BS_AUTORADIOBUTTON, whose groups follow the
// stacking order that the layer changes: the radio buttons with the same parent form one group.
// A group box is the parent of the controls inside it and passes on what they tell their parent.

#include "ui/win32/control_window.h"

namespace smsdock::win32 {

class PushButton final : public ControlWindow {
  public:
    PushButton(const ControlDescription& description, Win32Window& window, HWND parent,
               backend::ControlEvents& events);
    void SetText(std::u16string_view text) override;
    void SetTextColour(Colour colour) override { colour_ = colour; }
    std::optional<Colour> TextColour() const override { return colour_; }
    std::optional<LRESULT> OnReflected(UINT message, WPARAM w, LPARAM l) override;

  private:
    std::optional<Colour> colour_;
};

class RadioButton final : public ControlWindow {
  public:
    RadioButton(const ControlDescription& description, Win32Window& window, HWND parent,
                backend::ControlEvents& events);
    void SetText(std::u16string_view text) override;
    void SetTextColour(Colour colour) override;
    std::optional<Colour> TextColour() const override { return colour_; }
    bool Checked() const override;
    std::optional<LRESULT> OnReflected(UINT message, WPARAM w, LPARAM l) override;

  private:
    void CheckInGroup();

    std::optional<Colour> colour_;
};

class GroupBox final : public ControlWindow {
  public:
    GroupBox(const ControlDescription& description, Win32Window& window, HWND parent,
             backend::ControlEvents& events);
    void SetText(std::u16string_view text) override;
    void SetTextColour(Colour colour) override;
    std::optional<Colour> TextColour() const override { return colour_; }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM w, LPARAM l) override;
    std::optional<LRESULT> OnReflected(UINT message, WPARAM w, LPARAM l) override;

  private:
    std::optional<Colour> colour_;
};

}  // namespace smsdock::win32
