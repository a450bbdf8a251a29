#pragma once

// How smsdock-cli prints what it read: aligned lines for a terminal, or one JSON object per line
// (nlohmann/json writes it).

#include <string>
#include <vector>

#include "cli/site_reading.h"

namespace smsdock::cli {

std::string NumbersAsText(const NumberListing& listing);
std::string NumbersAsJson(const NumberListing& listing);

std::string MessagesAsText(const std::vector<Message>& messages);
std::string MessagesAsJson(const std::string& number, const std::vector<Message>& messages);
// One message as an object, index counted from 1 in page order.
std::string MessageAsJson(const Message& message, int index);

}  // namespace smsdock::cli
