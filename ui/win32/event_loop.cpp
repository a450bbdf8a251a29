/*
 * Handles the window thread's messages. A message whose top-level window is of the program's
 * window class first goes to dialog navigation; all others are translated and dispatched. A nested
 * loop stops on its own flag, or on WM_QUIT, which it posts again so the loops around it end too.
 */
#include "ui/win32/event_loop.h"

#include <array>

#include "ui/win32/window_classes.h"

namespace smsdock::win32 {

namespace {

bool IsProgramWindow(HWND window) {
    std::array<wchar_t, 64> name{};
    return GetClassNameW(window, name.data(), static_cast<int>(name.size())) > 0 &&
           std::wstring_view(name.data()) == kProgramWindowClass;
}

}  // namespace

void Dispatch(const MSG& message) {
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    MSG copy = message;
    if (root && IsProgramWindow(root) && IsDialogMessageW(root, &copy)) return;
    TranslateMessage(&copy);
    DispatchMessageW(&copy);
}

bool HandleOneMessage(int& quitCode) {
    MSG message{};
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // A result of -1 is GetMessage's error; it ends the loop just as WM_QUIT does, with code 0.
    if (got == 0 || got == -1) {
        quitCode = got == 0 ? static_cast<int>(message.wParam) : 0;
        return false;
    }
    Dispatch(message);
    return true;
}

void NestedLoop::Run() {
    const LoopScope counted(level_);
    quit_ = false;
    int code = 0;
    while (!quit_) {
        if (!HandleOneMessage(code)) {
            // The loops around this one end too.
            PostQuitMessage(code);
            return;
        }
    }
}

}  // namespace smsdock::win32
