#pragma once

// The table that binds the main window's events to their handlers. The update pop-up window
// has no events.

#include <vector>

#include "retrieval/message_watch.h"
#include "ui/window_description.h"

namespace smsdock {

// The described handlers, and beside them the inbox: the code of a message on a double-click,
// the lists' menus and the watch of a number, whose clock tests may shorten.
std::vector<EventBinding> MainWindowEvents(const WatchTiming& watchTiming = {});

}  // namespace smsdock
