/*
 * Connects the test driver to the Win32 backend. It looks up the layer's windows and controls
 * through Application and casts their views to the backend's classes, giving null when a window is
 * not shown or a view has no handle. It also drains the window thread's queue, converts text
 * between UTF-8 and UTF-16, reads window texts and maps a control's own pixels to screen
 * positions.
 */
#include "ui/win32/test_driver_support.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/win32/control_window.h"
#include "ui/win32/event_loop.h"
#include "ui/win32/timer.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/window.h"

namespace smsdock::driver::support {

// The dynamic_cast gives null when another backend's toolkit is running.
win32::Win32Toolkit* Toolkit() {
    return dynamic_cast<win32::Win32Toolkit*>(Application::Instance().Toolkit());
}

win32::Win32Window* WindowView(std::string_view window) {
    const LayerWindow* found = Application::Instance().FindWindow(window);
    auto* view = found ? dynamic_cast<win32::Win32Window*>(&found->View()) : nullptr;
    return view && view->Handle() && IsWindowVisible(view->Handle()) ? view : nullptr;
}

namespace {

// The window must be open and visible first, so a control of a hidden window counts as absent.
backend::ControlView* AnyControlView(std::string_view window, std::string_view control) {
    if (!WindowView(window)) return nullptr;
    const smsdock::Control* found = Application::Instance().FindControl(window, control);
    return found ? found->View() : nullptr;
}

}  // namespace

win32::ControlWindow* ControlView(std::string_view window, std::string_view control) {
    auto* view = dynamic_cast<win32::ControlWindow*>(AnyControlView(window, control));
    return view && view->Handle() ? view : nullptr;
}

// A timer has no window with a handle, so it cannot go through ControlView, which rejects such
// views.
win32::Timer* TimerView(std::string_view window, std::string_view control) {
    return dynamic_cast<win32::Timer*>(AnyControlView(window, control));
}

std::string ControlNamed(std::string_view window, HWND handle) {
    const LayerWindow* top = Application::Instance().FindWindow(window);
    if (!top || !handle) return {};
    // A linear search over the window's controls that compares handles; the first match wins.
    for (const auto& [name, control] : top->Controls()) {
        const auto* view = dynamic_cast<const win32::ControlWindow*>(control->View());
        if (view && view->Handle() == handle) return name;
    }
    return {};
}

std::string WindowNamed(HWND handle) {
    const win32::Win32Window* window = handle ? win32::Win32Window::FromHandle(handle) : nullptr;
    return window ? window->Name() : std::string();
}

void HandleWaitingMessages() {
    // A menu asked for meanwhile waits for the test to choose from it.
    HoldMenus();
    // Bounded: a window that draws itself again and again would keep the queue from emptying.
    MSG message{};
    for (int handled = 0; handled < 10'000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
         ++handled) {
        if (message.message == WM_QUIT) {
            // PeekMessage removed the quit message, so it is posted again, and the rest of the
            // queue stays unhandled.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        win32::Dispatch(message);
    }
}

std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    // The first call, with no buffer, returns the byte count; the second fills a string of exactly
    // that size, with no terminator. For example, L"é" needs 2 bytes.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::wstring WindowText(HWND window) {
    const auto length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // One extra character holds the terminator WM_GETTEXT writes; the resize then keeps only what
    // was copied, and a negative result gives an empty text.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = static_cast<int>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(std::max(0, copied)));
    return text;
}

POINT OnScreen(HWND control, Point at) {
    RECT place{};
    GetWindowRect(control, &place);
    // For example, a window at (100, 200) and at = (10, 5) give (110, 205).
    return {place.left + at.x, place.top + at.y};
}

RECT PlaceIn(HWND window, HWND parent) {
    RECT place{};
    GetWindowRect(window, &place);
    // A RECT is two POINTs in a row, so mapping two points converts both corners from the screen
    // to the parent's client area.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

int Unscaled(int pixels, HWND window) {
    // For example, 150 pixels at 144 DPI give 150 * 96 / 144 = 100.
    return MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, static_cast<int>(GetDpiForWindow(window)));
}

std::wstring Shown(std::wstring_view caption) {
    std::wstring shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips an '&' and keeps the next character, so "&&" gives "&" and "&Save" gives "Save"; a
        // trailing '&' stays.
        if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

}  // namespace smsdock::driver::support
