#pragma once

// What a message page of the primary number site says: its URL and its message rows.

#include <vector>

#include "text/regex_matcher.h"
#include "text/text.h"

namespace smsdock {

inline constexpr const char* kMessagePattern =
    R"re(<td style="">(.*?)</td>\s+<td style="text-align: center">(.*?)</td>)re";

// The message page of number on the primary number site; "/message/.html" for "".
Text MessagePageUrl(const Text& number);

// One message row: the two cells exactly as matched (no reference decoded, no tag removed,
// nothing trimmed).
struct MessageRow {
    Text content;
    Text time;
};

// Every match of the message pattern, in page order. The search runs on the caller's matcher.
std::vector<MessageRow> MessageRows(RegexMatcher& matcher, const Text& page);

}  // namespace smsdock
