// The test driver's input on Win32: the mouse and the keyboard through SendInput, as the user's
// hardware would give them, at the control's place on the screen; a window that a modal one
// blocks receives nothing. Each gesture returns once the window thread has handled what it
// queued.

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "ui/test_driver.h"
#include "ui/win32/control_window.h"
#include "ui/win32/list_view.h"
#include "ui/win32/test_driver_support.h"
#include "ui/win32/toolkit.h"

namespace smsdock::driver {

using namespace support;

namespace {

// Handles what the window thread has been sent or given until its queue holds no input and no
// posted message, at most a few seconds (a handler may keep posting).
void HandleQueuedInput() {
    const ULONGLONG end = GetTickCount64() + 5'000;
    do {
        HandleWaitingMessages();
    } while (HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0 &&
             GetTickCount64() < end);
}

// The press of the last single click, to keep two single clicks from making a double click.
struct LastPress {
    HWND window = nullptr;
    POINT at{};
    ULONGLONG time = 0;
    DWORD button = 0;
};

LastPress& LastSinglePress() {
    static LastPress last;  // window thread only
    return last;
}

// Waits until a press of `button` at `at` in `window` can no longer complete a double click
// with the previous one, as a user's unhurried second click would.
void KeepApartFromLastPress(HWND window, POINT at, DWORD button) {
    const LastPress& last = LastSinglePress();
    if (last.window != window || last.button != button) return;
    if (std::abs(at.x - last.at.x) > GetSystemMetrics(SM_CXDOUBLECLK) ||
        std::abs(at.y - last.at.y) > GetSystemMetrics(SM_CYDOUBLECLK))
        return;
    const ULONGLONG apart = last.time + GetDoubleClickTime() + 20;
    while (GetTickCount64() < apart)
        ProcessEventsFor(static_cast<int>(apart - GetTickCount64()));
}

void NoteSinglePress(HWND window, POINT at, DWORD button) {
    LastSinglePress() = {window, at, GetTickCount64(), button};
}

INPUT MouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

INPUT KeyInput(WORD key, bool release) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

// The window the control belongs to in front, where it is usable: the user would bring it
// forward before clicking into it.
void BringForward(HWND control) {
    HWND top = GetAncestor(control, GA_ROOT);
    if (IsWindowEnabled(top) && GetForegroundWindow() != top) {
        SetForegroundWindow(top);
        HandleWaitingMessages();
    }
}

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    HandleQueuedInput();
}

// Moves the pointer to `at` on the screen and presses and releases buttons there.
void MouseAt(POINT at, std::initializer_list<DWORD> buttons) {
    std::vector<INPUT> inputs;
    INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    move.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    inputs.push_back(move);
    for (const DWORD button : buttons)
        inputs.push_back(MouseInput(button));
    Send(std::move(inputs));
}

DWORD DownFlag(MouseButton button) {
    return button == MouseButton::kRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
}

DWORD UpFlag(MouseButton button) {
    return button == MouseButton::kRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
}

void ClickAt(HWND target, POINT at, MouseButton button, bool release) {
    HoldMenus();
    BringForward(target);
    KeepApartFromLastPress(target, at, DownFlag(button));
    if (release) {
        MouseAt(at, {DownFlag(button), UpFlag(button)});
    } else {
        MouseAt(at, {DownFlag(button)});
        // The button goes up again without a gesture of its own: nothing waits for a drag.
        INPUT up = MouseInput(UpFlag(button));
        SendInput(1, &up, sizeof up);
    }
    NoteSinglePress(target, at, DownFlag(button));
    HandleQueuedInput();
}

void DoubleClickAt(HWND target, POINT at) {
    HoldMenus();
    BringForward(target);
    KeepApartFromLastPress(target, at, MOUSEEVENTF_LEFTDOWN);
    MouseAt(at,
            {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    LastSinglePress() = {};
}

HWND ControlHandle(std::string_view window, std::string_view control) {
    const win32::ControlWindow* view = ControlView(window, control);
    return view ? view->Handle() : nullptr;
}

HWND ListHandle(std::string_view window, std::string_view list) {
    auto* view = dynamic_cast<win32::ListView*>(ControlView(window, list));
    if (!view) return nullptr;
    view->SyncRowCount();
    return view->Handle();
}

// Where a cell shows on the screen; row -1 is the empty area below the rows.
POINT CellOnScreen(HWND list, int row, int column) {
    POINT at{};
    if (row < 0) {
        RECT client{};
        GetClientRect(list, &client);
        at = {20, client.bottom - 5};
    } else {
        SendMessageW(list, LVM_ENSUREVISIBLE, row, FALSE);
        RECT cell{};
        cell.top = column;
        cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
        SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
        at = {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }
    ClientToScreen(list, &at);
    return at;
}

// The control focused in its window, its window in front, for keys.
void Focus(HWND control) {
    HoldMenus();
    BringForward(control);
    SetFocus(control);
    HandleWaitingMessages();
}

}  // namespace

void Click(std::string_view window, std::string_view control, Point at, MouseButton button) {
    if (HWND target = ControlHandle(window, control))
        ClickAt(target, OnScreen(target, at), button, true);
}

void Press(std::string_view window, std::string_view control, Point at, MouseButton button) {
    if (HWND target = ControlHandle(window, control))
        ClickAt(target, OnScreen(target, at), button, false);
}

void DoubleClick(std::string_view window, std::string_view control, Point at) {
    if (HWND target = ControlHandle(window, control)) DoubleClickAt(target, OnScreen(target, at));
}

void PressKey(std::string_view window, std::string_view control, Key key) {
    HWND target = ControlHandle(window, control);
    if (!target) return;
    Focus(target);
    switch (key) {
        case Key::kDown:
            Send({KeyInput(VK_DOWN, false), KeyInput(VK_DOWN, true)});
            break;
    }
}

void PressMenuKey(std::string_view window, std::string_view control) {
    HWND target = ControlHandle(window, control);
    if (!target) return;
    Focus(target);
    Send({KeyInput(VK_APPS, false), KeyInput(VK_APPS, true)});
}

void ClickCell(std::string_view window, std::string_view list, int row, int column,
               MouseButton button) {
    if (HWND target = ListHandle(window, list))
        ClickAt(target, CellOnScreen(target, row, column), button, true);
}

void DoubleClickCell(std::string_view window, std::string_view list, int row, int column) {
    if (HWND target = ListHandle(window, list))
        DoubleClickAt(target, CellOnScreen(target, row, column));
}

void ClickHeader(std::string_view window, std::string_view list) {
    HWND target = ListHandle(window, list);
    HWND header =
        target ? reinterpret_cast<HWND>(SendMessageW(target, LVM_GETHEADER, 0, 0)) : nullptr;
    if (header) ClickAt(header, OnScreen(header, {10, 5}), MouseButton::kLeft, true);
}

}  // namespace smsdock::driver
