#pragma once

// How smsdock-cli prints what it read: aligned lines for a terminal, or one JSON object.

#include <string>
#include <vector>

#include "cli/site_reading.h"

namespace smsdock::cli {

// A JSON string literal of UTF-8 text, quotes included.
std::string JsonString(const std::string& utf8);

std::string NumbersAsText(const NumberListing& listing);
std::string NumbersAsJson(const NumberListing& listing);

std::string MessagesAsText(const std::vector<Message>& messages);
std::string MessagesAsJson(const std::string& number, const std::vector<Message>& messages);
// One message as an object, index counted from 1 in page order.
std::string MessageAsJson(const Message& message, int index);

}  // namespace smsdock::cli
