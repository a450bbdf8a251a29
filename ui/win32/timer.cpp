#include "ui/win32/timer.h"

namespace smsdock::win32 {

namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

Timer::Timer(backend::ControlEvents& events) : events_(events) {
    window_.reset(
        CreateTargetWindow(kMessageWindowClass, 0, 0, L"", 0, 0, 0, 0, HWND_MESSAGE, *this));
}

Timer::~Timer() {
    StopTimer();
}

void Timer::StartTimer(int milliseconds) {
    // SetTimer on a running timer's id starts its period anew.
    running_ = SetTimer(Handle(), kTimerId, static_cast<UINT>(milliseconds), nullptr) != 0;
}

void Timer::StopTimer() {
    if (running_) KillTimer(Handle(), kTimerId);
    running_ = false;
}

std::optional<LRESULT> Timer::OnMessage(HWND, UINT message, WPARAM w, LPARAM) {
    if (message != WM_TIMER || w != kTimerId) return std::nullopt;
    // The handler may destroy the timer with its window: nothing of it is touched afterwards.
    events_.Raise(Event::Tick, EventArgs{});
    return 0;
}

}  // namespace smsdock::win32
