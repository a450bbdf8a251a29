#pragma once

// Listing the recent messages of the number double-clicked in the number list into the message
// list.

#include <optional>
#include <vector>

#include "pages/message_page.h"
#include "ui/window_description.h"

namespace smsdock {

// Double-click of the number list: fetches the message page of the selected row's number from the
// primary number site, synchronously on the window thread. The pointer position and keys are
// ignored.
void ListMessages(const EventArgs& args);

// ListMessages itself, for the routines that build on it: the message rows it listed, or
// nothing when the page could not be fetched (no body).
std::optional<std::vector<MessageRow>> ListMessagesOfSelectedNumber();

}  // namespace smsdock
