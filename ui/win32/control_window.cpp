#include "ui/win32/control_window.h"

#include <commctrl.h>

#include "ui/win32/window.h"
#include "ui/win32/window_classes.h"

namespace smsdock::win32 {

namespace {

// The property that leads from a control's window handle to the control.
constexpr wchar_t kControlProperty[] = L"SmsDock.Control";

}  // namespace

ControlWindow::ControlWindow(const ControlDescription& description, Win32Window& window,
                             HWND parent, backend::ControlEvents& events)
    : window_(window),
      events_(events),
      parent_(parent),
      place_{description.left, description.top, description.left + description.width,
             description.top + description.height},
      ownFont_(description.fontHeight > 0 || description.bold ||
               description.kind == ControlKind::HyperlinkLabel),
      fontSpec_{description.fontHeight > 0 ? description.fontHeight : kDefaultFontHeight,
                description.bold, description.kind == ControlKind::HyperlinkLabel},
      visible_(description.visible) {}

ControlWindow::~ControlWindow() {
    // The window goes after this, with the members; nothing may reach the control meanwhile.
    if (HWND handle = handle_.get()) {
        RemovePropW(handle, kControlProperty);
        if (subclassed_) RemoveWindowSubclass(handle, ControlSubclassProc, kSubclassId);
    }
}

ControlWindow* ControlWindow::FromHandle(HWND handle) {
    return static_cast<ControlWindow*>(GetPropW(handle, kControlProperty));
}

void ControlWindow::Adopt(HWND made, bool subclass) {
    handle_.reset(made);
    if (!made) return;
    SetPropW(made, kControlProperty, this);
    subclassed_ = subclass && SetWindowSubclass(made, ControlSubclassProc, kSubclassId, 0);
    ApplyDpi(window_.Dpi());
    if (visible_) ShowWindow(made, SW_SHOWNA);
}

LRESULT ControlWindow::Default(UINT message, WPARAM w, LPARAM l) {
    return subclassed_ ? DefSubclassProc(Handle(), message, w, l)
                       : DefWindowProcW(Handle(), message, w, l);
}

std::optional<LRESULT> ControlWindow::OnMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_NCDESTROY) {
        // Windows destroyed the window with its parent or owner: the handle is no longer ours
        // to destroy, and may soon name another window. The subclass goes with the window.
        RemovePropW(Handle(), kControlProperty);
        subclassed_ = false;
        (void)handle_.release();
    }
    return std::nullopt;
}

void ControlWindow::ApplyDpi(UINT dpi) {
    dpi_ = dpi;
    if (ownFont_) font_ = MakeFont(fontSpec_, dpi);
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    SetWindowPos(Handle(), nullptr, Scaled(place_.left, dpi), Scaled(place_.top, dpi),
                 Scaled(place_.right - place_.left, dpi), Scaled(place_.bottom - place_.top, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Handle(), nullptr, TRUE);
}

HFONT ControlWindow::Font() const {
    return ownFont_ ? font_.get() : window_.DefaultFont();
}

bool ControlWindow::Visible() const {
    return (GetWindowLongW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void ControlWindow::SetVisible(bool visible) {
    ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    RedrawCovering();
}

void ControlWindow::BringToTop() {
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // What it now covers is its own to draw.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ControlWindow::SendToBack() {
    SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawCovering();
}

void ControlWindow::Redraw() const {
    InvalidateRect(Handle(), nullptr, FALSE);
    RedrawCovering();
}

void ControlWindow::RedrawCovering() const {
    // A sibling clips what lies beneath it out of its parent's and the lower controls' painting:
    // a transparent one shows their old picture until it draws itself again.
    RECT mine{};
    GetWindowRect(Handle(), &mine);
    for (HWND upper = GetWindow(Handle(), GW_HWNDPREV); upper;
         upper = GetWindow(upper, GW_HWNDPREV)) {
        const ControlWindow* control = FromHandle(upper);
        RECT theirs{};
        RECT overlap{};
        if (control && control->ShowsWhatIsBeneath() && IsWindowVisible(upper) &&
            GetWindowRect(upper, &theirs) && IntersectRect(&overlap, &mine, &theirs))
            InvalidateRect(upper, nullptr, FALSE);
    }
}

EventArgs ControlWindow::PointerArgs(WPARAM w, LPARAM l) {
    return {static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)), (w & MK_CONTROL) != 0,
            (w & MK_SHIFT) != 0, GetKeyState(VK_MENU) < 0};
}

}  // namespace smsdock::win32
