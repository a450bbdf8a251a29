#pragma once

// Message boxes, with their flags and results numbered as the classic message box numbers them.
// Any thread may show one (see lifecycle.h); message_box.cpp follows a box from the call to its
// result.

#include <optional>
#include <string_view>

#include "text/text.h"

namespace smsdock {

// The buttons (the low four bits).
inline constexpr int kMbOk = 0x0;
inline constexpr int kMbOkCancel = 0x1;
inline constexpr int kMbAbortRetryIgnore = 0x2;
inline constexpr int kMbYesNoCancel = 0x3;
inline constexpr int kMbYesNo = 0x4;
inline constexpr int kMbRetryCancel = 0x5;
// The icon.
inline constexpr int kMbIconError = 0x10;
inline constexpr int kMbIconQuestion = 0x20;
inline constexpr int kMbIconWarning = 0x30;
inline constexpr int kMbIconInformation = 0x40;
// What the box keeps from being used while it is open.
inline constexpr int kMbSystemModal = 0x1000;
inline constexpr int kMbTaskModal = 0x2000;

// The button that closed the box.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdAbort = 3;
inline constexpr int kIdRetry = 4;
inline constexpr int kIdIgnore = 5;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Shows a message box and returns the result of the button that closed it (0 when the box went
// away without one). The caption defaults to "信息：". With an owner window the box disables that
// window until it is closed. Without an owner, a box shown for the window thread disables the
// program's windows (task modal, unless kMbSystemModal is asked for), while a box shown for
// another thread leaves the windows usable; the caller waits until the box is closed either way.
int ShowMessage(const Text& text, int flags = kMbOk, const std::optional<Text>& caption = {},
                std::string_view owner = {});

}  // namespace smsdock
