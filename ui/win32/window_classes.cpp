/*
 * Registers the backend's window classes and routes their messages. A window of the two own
 * classes keeps its MessageTarget in GWLP_USERDATA, taken from CreateWindowExW's create parameter
 * at WM_NCCREATE. Controls are found by their handle through ControlWindow. A message that no
 * target or control answers goes to the default procedure. ReflectToControl lets a parent hand
 * notifications back to the control that sent them.
 */
#include "ui/win32/window_classes.h"

#include <commctrl.h>

#include "ui/win32/control_window.h"

namespace smsdock::win32 {

namespace {

HINSTANCE Module() {
    return GetModuleHandleW(nullptr);
}

LRESULT CALLBACK TargetWindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Messages that come before WM_NCCREATE find no target and get only the default handling.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* target = reinterpret_cast<MessageTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The pointer is cleared before the target sees WM_NCDESTROY. The target already read still
    // gets this last message, but nothing after it reaches the object.
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (target) {
        // An empty answer leaves the message to DefWindowProcW.
        if (const std::optional<LRESULT> answer = target->OnMessage(window, message, w, l))
            return *answer;
    }
    return DefWindowProcW(window, message, w, l);
}

ATOM Register(const wchar_t* name, WNDPROC procedure, UINT style, HBRUSH background,
              HCURSOR cursor) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = Module();
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass);
}

}  // namespace

HWND CreateTargetWindow(const wchar_t* windowClass, DWORD extendedStyle, DWORD style,
                        const wchar_t* title, int left, int top, int width, int height, HWND parent,
                        MessageTarget& target) {
    return CreateWindowExW(extendedStyle, windowClass, title, style, left, top, width, height,
                           parent, nullptr, Module(), &target);
}

LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (ControlWindow* control = ControlWindow::FromHandle(window)) {
        if (const std::optional<LRESULT> answer = control->OnMessage(message, w, l)) return *answer;
    }
    return DefWindowProcW(window, message, w, l);
}

LRESULT CALLBACK ControlSubclassProc(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                     DWORD_PTR) {
    if (ControlWindow* control = ControlWindow::FromHandle(window)) {
        if (const std::optional<LRESULT> answer = control->OnMessage(message, w, l)) return *answer;
    }
    return DefSubclassProc(window, message, w, l);
}

RegisteredClasses::RegisteredClasses() {
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    Register(kMessageWindowClass, TargetWindowProc, 0, nullptr, nullptr);
    Register(kProgramWindowClass, TargetWindowProc, 0,
             reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)), arrow);
    Register(kLabelClass, ControlWindowProc, 0, nullptr, arrow);
    Register(kPictureClass, ControlWindowProc, 0, nullptr, arrow);
}

RegisteredClasses::~RegisteredClasses() {
    // After Abandon the classes are left registered.
    if (!registered_) return;
    for (const wchar_t* name :
         {kMessageWindowClass, kProgramWindowClass, kLabelClass, kPictureClass})
        UnregisterClassW(name, Module());
}

std::optional<LRESULT> ReflectToControl(UINT message, WPARAM w, LPARAM l) {
    HWND child = nullptr;
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            // For these messages lParam is the sending control's handle. A WM_COMMAND from a menu
            // or an accelerator has lParam 0, so nothing is reflected.
            child = reinterpret_cast<HWND>(l);
            break;
        case WM_NOTIFY:
            child = reinterpret_cast<const NMHDR*>(l)->hwndFrom;
            break;
        case WM_DRAWITEM:
            child = reinterpret_cast<const DRAWITEMSTRUCT*>(l)->hwndItem;
            break;
        default:
            return std::nullopt;
    }
    ControlWindow* control = child ? ControlWindow::FromHandle(child) : nullptr;
    // A handle that belongs to no backend control gives none, so the parent's default handling
    // runs.
    return control ? control->OnReflected(message, w, l) : std::nullopt;
}

}  // namespace smsdock::win32
