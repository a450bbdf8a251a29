#include "ui/win32/timer.h"

#include <algorithm>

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
    interval_ = milliseconds;
    lastTick_ = GetTickCount64();
}

int Timer::Remaining() const {
    if (!running_) return -1;
    const auto since = static_cast<long long>(GetTickCount64() - lastTick_);
    return static_cast<int>(std::max(0LL, interval_ - since));
}

void Timer::StopTimer() {
    if (running_) KillTimer(Handle(), kTimerId);
    running_ = false;
}

std::optional<LRESULT> Timer::OnMessage(HWND, UINT message, WPARAM w, LPARAM) {
    if (message != WM_TIMER || w != kTimerId) return std::nullopt;
    lastTick_ = GetTickCount64();
    // The handler may destroy the timer with its window: nothing of it is touched afterwards.
    events_.Raise(Event::Tick, EventArgs{});
    return 0;
}

}  // namespace smsdock::win32
