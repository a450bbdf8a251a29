#pragma once

// What the parts of the test driver on Win32 share (test_driver*.cpp): the layer's windows and
// controls as the backend's windows, the window thread's messages, texts, places on the screen.
// Window thread only.

#include <windows.h>
// The window layer's Application::FindWindow, not Windows' macro for FindWindowW.
#undef FindWindow

#include <string>
#include <string_view>

#include "ui/test_driver.h"

namespace smsdock::win32 {
class ControlWindow;
class Timer;
class Win32Toolkit;
class Win32Window;
}  // namespace smsdock::win32

namespace smsdock::driver::support {

// The toolkit while the window layer runs; null otherwise.
win32::Win32Toolkit* Toolkit();
// The open window of that name, shown on the screen; null otherwise.
win32::Win32Window* WindowView(std::string_view window);
// A control of an open window that is a window itself (every kind but the timer); null
// otherwise.
win32::ControlWindow* ControlView(std::string_view window, std::string_view control);
win32::Timer* TimerView(std::string_view window, std::string_view control);
// The name of the control behind a window handle of the window; "" for none.
std::string ControlNamed(std::string_view window, HWND handle);
// The name of the layer window behind a window handle; "" for none.
std::string WindowNamed(HWND handle);

// Has the backend keep each pop-up menu for the driver to choose from, instead of tracking it
// at once (test_driver_popups.cpp).
void HoldMenus();

// Handles the messages that are waiting, as the window thread's loops do; a WM_QUIT is left for
// the loop that waits for it.
void HandleWaitingMessages();

std::string Utf8(std::wstring_view text);
std::wstring Wide(std::string_view utf8);
// A window's text, as WM_GETTEXT gives it (across threads too).
std::wstring WindowText(HWND window);
// A button's or group box's caption as it reads: "&&" shows one "&", a single "&" marks the
// shortcut and is not shown.
std::wstring Shown(std::wstring_view caption);

// A point in a control's own pixels, from the top left corner of its window (its border
// included), on the screen.
POINT OnScreen(HWND control, Point at);
// The place of a window inside the client area of `parent`.
RECT PlaceIn(HWND window, HWND parent);
// A length in the window's pixels at 96 DPI, as the descriptions give it.
int Unscaled(int pixels, HWND window);

}  // namespace smsdock::driver::support
