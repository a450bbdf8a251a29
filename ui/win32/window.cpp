/*
 * Builds a program window and routes its messages. The constructor creates the handle with this
 * object as its message target and stores a window property so FromHandle can find it. It then
 * sizes the window to the described client area at the monitor's DPI and sets its icons. Controls
 * made through it are owned in controls_ and parented to the window or to a group box. A modal
 * window disables the thread's other windows when shown and enables them again when closed or
 * destroyed.
 */
#include "ui/win32/window.h"

#include "ui/win32/control_window.h"
#include "ui/win32/controls.h"
#include "ui/win32/font.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/wide_text.h"

namespace smsdock::win32 {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// WS_EX_CONTROLPARENT: Tab reaches the controls inside group boxes too.
constexpr DWORD kExtendedStyle = WS_EX_CONTROLPARENT;
// The property that leads from a program window's handle to the window.
constexpr wchar_t kWindowProperty[] = L"SmsDock.Window";

}  // namespace

Win32Window::Win32Window(Win32Toolkit& toolkit, const WindowDescription& description,
                         backend::WindowEvents& events)
    : toolkit_(toolkit),
      events_(events),
      name_(description.name),
      clientWidth_(description.clientWidth),
      clientHeight_(description.clientHeight) {
    const std::wstring caption = WideFromUtf8(description.caption);
    handle_.reset(CreateTargetWindow(kProgramWindowClass, kExtendedStyle, kStyle, caption.c_str(),
                                     description.left, description.top, 0, 0, nullptr, *this));
    // If creation failed, the window gets no property, font, size or icons, and CreateControl
    // returns null.
    if (!Handle()) return;
    SetPropW(Handle(), kWindowProperty, this);
    dpi_ = GetDpiForWindow(Handle());
    // The default font matches this DPI; ApplyDpi makes it again when the DPI changes.
    defaultFont_ = MakeFont({}, dpi_);
    FitToClientSize();
    SetIcons();
}

Win32Window::~Win32Window() {
    // The toolkit hears first, so message boxes this window owns on threads of their own go with
    // it. Then the windows a modal show disabled are enabled again.
    if (Handle()) toolkit_.OwnerGoes(Handle());
    EnableOtherWindows();
    // The controls go before the window handle, each taking its own child window down first.
    controls_.clear();
    // No message of the window's last moments reaches this half-destroyed object.
    if (Handle()) {
        RemovePropW(Handle(), kWindowProperty);
        // With GWLP_USERDATA zeroed, TargetWindowProc finds no target for the destroy messages
        // that handle_.reset() sends.
        SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
    }
    handle_.reset();
}

Win32Window* Win32Window::FromHandle(HWND handle) {
    return static_cast<Win32Window*>(GetPropW(handle, kWindowProperty));
}

backend::ControlView* Win32Window::CreateControl(const ControlDescription& description,
                                                 backend::ControlView* group,
                                                 backend::ControlEvents& events,
                                                 const ListRows* rows) {
    if (!Handle()) return nullptr;
    HWND parent = Handle();
    if (group) {
        // A group must be a ControlWindow, whose handle becomes the parent. Any other view gives
        // null.
        auto* box = dynamic_cast<ControlWindow*>(group);
        if (!box) return nullptr;
        parent = box->Handle();
    }
    std::unique_ptr<backend::ControlView> control =
        MakeControl(description, *this, parent, events, rows);
    if (!control) return nullptr;
    // The window owns the control; the returned pointer stays valid as long as the window does.
    controls_.push_back(std::move(control));
    return controls_.back().get();
}

void Win32Window::SetCaption(std::u16string_view caption) {
    SetWindowTextW(Handle(), Wide(caption).c_str());
}

void Win32Window::SetOwner(backend::WindowView& owner) {
    // An owned window stays above its owner and goes with it.
    SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(static_cast<Win32Window&>(owner).Handle()));
}

void Win32Window::Show() {
    // Resetting closed_ lets the next WM_CLOSE report Closed again. A modal window disables the
    // others before it appears.
    closed_ = false;
    if (modal_) DisableOtherWindows();
    ShowWindow(Handle(), SW_SHOWNORMAL);
    UpdateWindow(Handle());
}

void Win32Window::BringForward() {
    // A minimised window is restored, which also activates it; any other window is raised and
    // brought to the foreground.
    if (IsIconic(Handle())) {
        ShowWindow(Handle(), SW_RESTORE);
    } else {
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(Handle());
    }
}

void Win32Window::Close() {
    // The message is sent rather than posted, so the WM_CLOSE handling (hide and Closed) has run
    // when Close returns.
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void Win32Window::RequestAttention() {
    FLASHWINFO flash{};
    flash.cbSize = sizeof flash;
    flash.hwnd = Handle();
    flash.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;  // until the window comes to the front
    FlashWindowEx(&flash);
}

void Win32Window::FitToClientSize() {
    // Adding the caption and borders of kStyle at this DPI to the scaled client size gives the
    // outer size; the position is kept.
    RECT outer{0, 0, Scaled(clientWidth_, dpi_), Scaled(clientHeight_, dpi_)};
    AdjustWindowRectExForDpi(&outer, kStyle, FALSE, kExtendedStyle, dpi_);
    SetWindowPos(Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::ApplyDpi(UINT dpi, const RECT* suggested) {
    dpi_ = dpi;
    defaultFont_ = MakeFont({}, dpi_);
    // The suggested rectangle places the window on the new monitor; FitToClientSize then sets the
    // exact size for the client area at the new DPI.
    if (suggested) {
        SetWindowPos(Handle(), nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    FitToClientSize();
    // Only controls with a window of their own (ControlWindow) are rescaled.
    for (const auto& control : controls_) {
        if (auto* shown = dynamic_cast<ControlWindow*>(control.get())) shown->ApplyDpi(dpi_);
    }
    SetIcons();
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Window::SetIcons() {
    // Icon sizes depend on the DPI; ProgramIcon gives the nearest drawn icon for each size.
    const int small = GetSystemMetricsForDpi(SM_CXSMICON, dpi_);
    const int big = GetSystemMetricsForDpi(SM_CXICON, dpi_);
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(toolkit_.ProgramIcon(small)));
    SendMessageW(Handle(), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(toolkit_.ProgramIcon(big)));
}

void Win32Window::DisableOtherWindows() {
    // Walks the thread's top-level windows and disables each visible, enabled one other than this
    // window. It remembers each one so that EnableOtherWindows undoes exactly those.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND other, LPARAM self) -> BOOL {
            auto& window = *reinterpret_cast<Win32Window*>(self);
            if (other != window.Handle() && IsWindowVisible(other) && IsWindowEnabled(other)) {
                EnableWindow(other, FALSE);
                window.disabled_.push_back(other);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
}

void Win32Window::EnableOtherWindows() {
    // Before this window hides, so that the one below it becomes active again.
    for (HWND other : disabled_) {
        // A remembered window may have been destroyed in the meantime; IsWindow skips it.
        if (IsWindow(other)) EnableWindow(other, TRUE);
    }
    disabled_.clear();
}

std::optional<LRESULT> Win32Window::OnMessage(HWND, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_CLOSE:
            // A repeated WM_CLOSE does nothing, so Closed is raised once for each Show. The window
            // is only hidden, not destroyed.
            if (!closed_) {
                closed_ = true;
                EnableOtherWindows();
                ShowWindow(Handle(), SW_HIDE);
                events_.Closed();
            }
            return 0;
        case WM_NCDESTROY:
            // Destroyed with its owner: the handle is no longer ours to destroy.
            RemovePropW(Handle(), kWindowProperty);
            (void)handle_.release();
            // release() leaves the handle unowned so the destructor does not destroy it again;
            // default handling still runs.
            return std::nullopt;
        case WM_DPICHANGED:
            // HIWORD of wParam is the new DPI, and lParam points to the rectangle the system
            // suggests.
            ApplyDpi(HIWORD(w), reinterpret_cast<const RECT*>(l));
            return 0;
        case WM_SETCURSOR:
            // While the toolkit is busy, the wait cursor is shown. Returning TRUE stops any
            // further cursor setting for this message.
            if (toolkit_.Busy()) {
                SetCursor(LoadCursorW(nullptr, IDC_WAIT));
                return TRUE;
            }
            return std::nullopt;
        default:
            // Any other message a control sends its parent goes back to that control.
            return ReflectToControl(message, w, l);
    }
}

}  // namespace smsdock::win32
