#pragma once

// The quote marker: "#引号" (GBK), which callers write for a double quote inside the markers of
// TextBetween and inside a regex pattern searched with expandQuoteMarker, where a literal double
// quote would be awkward to write.

namespace smsdock {

inline constexpr const char* kQuoteMarker = "#\xD2\xFD\xBA\xC5";  // "#引号" in GBK

}  // namespace smsdock
