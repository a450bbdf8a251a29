#pragma once

// The window thread's event loops on Win32: GetMessage and dispatch, with the keyboard's dialog
// navigation (Tab, arrows between buttons) in the program's windows.

#include <windows.h>

#include "ui/backend/toolkit.h"

namespace smsdock::win32 {

// Handles a message taken from the queue, as every loop of the window thread does.
void Dispatch(const MSG& message);

// Waits for and handles one message. False once WM_QUIT arrives, with its code in `quitCode`.
bool HandleOneMessage(int& quitCode);

// Counts an event loop of the window thread in `level` while it runs.
class LoopScope {
  public:
    explicit LoopScope(int& level) : level_(level) { ++level_; }
    ~LoopScope() { --level_; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

  private:
    int& level_;
};

// A nested loop: a modal window's wait, a message box's. WM_QUIT ends it and every loop around
// it, the main loop last. It counts itself in `level` while it runs.
class NestedLoop final : public backend::EventLoop {
  public:
    explicit NestedLoop(int& level) : level_(level) {}
    void Run() override;
    void Quit() override { quit_ = true; }

  private:
    int& level_;
    bool quit_ = false;
};

}  // namespace smsdock::win32
