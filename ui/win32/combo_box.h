#pragma once

// The drop-down list on Win32: a COMBOBOX with CBS_DROPDOWNLIST, unsorted, items in insertion
// order. The described height is that of the box with its list dropped, as Windows takes it.

#include "ui/win32/control_window.h"

namespace smsdock::win32 {

class ComboBox final : public ControlWindow {
  public:
    ComboBox(const ControlDescription& description, Win32Window& window, HWND parent,
             backend::ControlEvents& events);

    void SetTextColour(Colour colour) override;
    std::optional<Colour> TextColour() const override { return colour_; }
    void ClearItems() override;
    void AddItem(std::u16string_view text) override;
    int CurrentSelection() const override;
    void SetCurrentSelection(int index) override;
    std::optional<LRESULT> OnReflected(UINT message, WPARAM w, LPARAM l) override;

  private:
    std::optional<Colour> colour_;
};

}  // namespace smsdock::win32
