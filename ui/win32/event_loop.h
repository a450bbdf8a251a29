#pragma once

// The window thread's event loops on Win32: GetMessage and dispatch, with the keyboard's dialog
// navigation (Tab, arrows between buttons) in the program's windows.

#include <windows.h>

#include "ui/backend/toolkit.h"

namespace smsdock::win32 {

// Waits for and handles one message. False once WM_QUIT arrives, with its code in `quitCode`.
bool HandleOneMessage(int& quitCode);

// A nested loop: a modal window's wait, a message box's. WM_QUIT ends it and every loop around
// it, the main loop last.
class NestedLoop final : public backend::EventLoop {
  public:
    void Run() override;
    void Quit() override { quit_ = true; }

  private:
    bool quit_ = false;
};

}  // namespace smsdock::win32
