/*
 * Wraps a Win32 drop-down COMBOBOX as a ControlWindow. The constructor creates the window and
 * passes it to Adopt, which subclasses it and sizes it for the DPI, so the colour messages routed
 * to OnReflected arrive there. Items are cleared, appended and selected through combo-box
 * messages, and -1 stands for no selection in both directions. A text colour, once set, is kept in
 * colour_ and applied whenever the box is painted.
 */
#include "ui/win32/combo_box.h"

#include "ui/win32/wide_text.h"

namespace smsdock::win32 {

ComboBox::ComboBox(const ControlDescription& description, Win32Window& window, HWND parent,
                   backend::ControlEvents& events)
    : ControlWindow(description, window, parent, events) {
    // It is made at zero size; Adopt's ApplyDpi later places and sizes it from the description,
    // scaled for the DPI.
    Adopt(CreateWindowExW(0, L"COMBOBOX", L"",
                          WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                          0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr),
          true);
}

void ComboBox::SetTextColour(Colour colour) {
    colour_ = colour;
    // The redraw makes the new colour show, since it is applied only while painting.
    InvalidateRect(Handle(), nullptr, TRUE);
}

void ComboBox::ClearItems() {
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
}

void ComboBox::AddItem(std::u16string_view text) {
    // CB_ADDSTRING appends in a box without CBS_SORT and selects nothing.
    const std::wstring item = Wide(text);
    SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::CurrentSelection() const {
    const LRESULT selected = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
    return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

void ComboBox::SetCurrentSelection(int index) {
    SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);  // -1 clears it
}

std::optional<LRESULT> ComboBox::OnReflected(UINT message, WPARAM w, LPARAM) {
    // The text colour of the closed box, where the theme leaves it to the program.
    if ((message != WM_CTLCOLORSTATIC && message != WM_CTLCOLOREDIT &&
         message != WM_CTLCOLORLISTBOX) ||
        !colour_)
        return std::nullopt;
    auto dc = reinterpret_cast<HDC>(w);
    // Only the low 24 bits go to SetTextColor, so 0xFF123456 becomes the COLORREF 0x123456.
    SetTextColor(dc, *colour_ & 0xFFFFFF);
    // The text background matches the returned window-colour brush, so the text cells blend with
    // the rest of the box.
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

}  // namespace smsdock::win32
