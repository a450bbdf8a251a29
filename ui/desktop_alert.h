#pragma once

// Telling the user that something arrived while the window may be out of sight. Any thread may
// call these (see lifecycle.h); where the desktop offers neither, nothing happens.

#include <string_view>

#include "text/text.h"

namespace smsdock {

// Asks the desktop to draw attention to the window (its taskbar entry flashes or is marked)
// until the user activates it.
void RequestAttention(std::string_view window);

// A desktop notification with a title and a body, where the desktop offers notifications;
// nothing waits for it to be shown.
void NotifyDesktop(const Text& title, const Text& body);

}  // namespace smsdock
