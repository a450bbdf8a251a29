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

    // For the test driver: Windows tells nobody when a timer ticks next, so the timer keeps it.
    bool Running() const { return running_; }
    int Interval() const { return interval_; }
    // Milliseconds to the next tick; -1 when stopped.
    int Remaining() const;

  private:
    std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM w, LPARAM l) override;

    backend::ControlEvents& events_;
    bool running_ = false;
    int interval_ = 0;
    ULONGLONG lastTick_ = 0;  // or the start, in GetTickCount64's milliseconds
    WindowHandle window_;
};

}  // namespace smsdock::win32
