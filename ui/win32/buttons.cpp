#include "ui/win32/buttons.h"

#include "ui/win32/wide_text.h"
#include "ui/win32/window_classes.h"

namespace smsdock::win32 {

namespace {

HWND MakeButton(HWND parent, DWORD style, DWORD extendedStyle = 0) {
    return CreateWindowExW(extendedStyle, L"BUTTON", L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0,
                           0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The text colour of a button drawn without visual styles; themed buttons draw theirs in the
// theme's colour.
std::optional<LRESULT> Coloured(UINT message, WPARAM w, const std::optional<Colour>& colour) {
    if ((message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN) || !colour) return std::nullopt;
    auto dc = reinterpret_cast<HDC>(w);
    SetTextColor(dc, *colour & 0xFFFFFF);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void SetCaption(HWND button, std::u16string_view text) {
    SetWindowTextW(button, Wide(text).c_str());
}

}  // namespace

// ---- PushButton -----------------------------------------------------------------------------

PushButton::PushButton(const ControlDescription& description, Win32Window& window, HWND parent,
                       backend::ControlEvents& events)
    : ControlWindow(description, window, parent, events) {
    Adopt(MakeButton(parent, WS_TABSTOP | BS_PUSHBUTTON), true);
}

void PushButton::SetText(std::u16string_view text) {
    SetCaption(Handle(), text);
}

std::optional<LRESULT> PushButton::OnReflected(UINT message, WPARAM w, LPARAM) {
    if (message == WM_COMMAND && HIWORD(w) == BN_CLICKED) {
        Events().Raise(Event::Clicked, EventArgs{});
        return 0;
    }
    return Coloured(message, w, colour_);
}

// ---- RadioButton ----------------------------------------------------------------------------

RadioButton::RadioButton(const ControlDescription& description, Win32Window& window, HWND parent,
                         backend::ControlEvents& events)
    : ControlWindow(description, window, parent, events) {
    Adopt(MakeButton(parent, WS_TABSTOP | BS_RADIOBUTTON), true);
    if (description.checked) CheckInGroup();
}

void RadioButton::SetText(std::u16string_view text) {
    SetCaption(Handle(), text);
}

void RadioButton::SetTextColour(Colour colour) {
    colour_ = colour;
    InvalidateRect(Handle(), nullptr, TRUE);
}

bool RadioButton::Checked() const {
    return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RadioButton::CheckInGroup() {
    for (HWND sibling = GetWindow(ParentHandle(), GW_CHILD); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling != Handle() && dynamic_cast<RadioButton*>(FromHandle(sibling)))
            SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
}

std::optional<LRESULT> RadioButton::OnReflected(UINT message, WPARAM w, LPARAM) {
    if (message == WM_COMMAND && HIWORD(w) == BN_CLICKED) {
        // Every click counts, also one on the button that is checked already.
        CheckInGroup();
        Events().Raise(Event::Clicked, EventArgs{});
        return 0;
    }
    return Coloured(message, w, colour_);
}

// ---- GroupBox -------------------------------------------------------------------------------

GroupBox::GroupBox(const ControlDescription& description, Win32Window& window, HWND parent,
                   backend::ControlEvents& events)
    : ControlWindow(description, window, parent, events) {
    Adopt(MakeButton(parent, BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT), true);
}

void GroupBox::SetText(std::u16string_view text) {
    SetCaption(Handle(), text);
}

void GroupBox::SetTextColour(Colour colour) {
    colour_ = colour;
    InvalidateRect(Handle(), nullptr, TRUE);
}

std::optional<LRESULT> GroupBox::OnMessage(UINT message, WPARAM w, LPARAM l) {
    // The controls inside tell the group box what they would tell the window.
    if (const std::optional<LRESULT> answer = ReflectToControl(message, w, l)) return answer;
    // Their background and text colours are the window's, whose default answer has them (the
    // button class would answer with no brush at all).
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN)
        return SendMessageW(ParentHandle(), message, w, l);
    // The window clips its children, and a group box draws only its frame and caption: what
    // lies between the controls inside is the group box's to fill.
    if (message == WM_ERASEBKGND) {
        RECT area{};
        GetClientRect(Handle(), &area);
        FillRect(reinterpret_cast<HDC>(w), &area, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return ControlWindow::OnMessage(message, w, l);
}

std::optional<LRESULT> GroupBox::OnReflected(UINT message, WPARAM w, LPARAM) {
    return Coloured(message, w, colour_);
}

}  // namespace smsdock::win32
