#pragma once

// A timer on Win32: a message-only window of its own that receives WM_TIMER; never drawn.

#include <windows.h>

#include "ui/backend/views.h"
#include "ui/win32/handles.h"
#include "ui/win32/window_classes.h"

namespace smsdock::win32 {

class Timer final : public backend::ControlView, private MessageTarget {
  public:
    explicit Timer(backend::ControlEvents& events);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    HWND Handle() const { return window_.get(); }
    void StartTimer(int milliseconds) override;
    void StopTimer() override;

  private:
    std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM w, LPARAM l) override;

    backend::ControlEvents& events_;
    bool running_ = false;
    WindowHandle window_;
};

}  // namespace smsdock::win32
