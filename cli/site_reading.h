#pragma once

// What smsdock-cli reads from the number sites: one listing page, or the messages of one
// number. The pages are read as the window reads them (the same URLs, patterns and cells), but
// kept whole: a character GBK lacks stays in the text as a character reference instead of
// turning into "?", and every text is handed out as UTF-8.

#include <optional>
#include <string>
#include <vector>

#include "http/http_outcome.h"
#include "pages/listing_page.h"

namespace smsdock::cli {

struct ListedNumber {
    std::string number;   // what message retrieval cuts from the cell; "" when it cuts none
    std::string display;  // the cell without its outer spaces
};

struct NumberListing {
    Platform platform = Platform::Domestic;
    int page = 1;
    int pages = 0;  // the page count read from the fetched page's pagination
    std::vector<ListedNumber> numbers;
};

struct Message {
    std::string raw;   // the content cell exactly as matched
    std::string text;  // the content as a person reads it
    std::string time;
    std::optional<std::string> code;

    // Two reads show the same message when its content and time are the same.
    bool SameAs(const Message& other) const { return raw == other.raw && time == other.time; }
};

// A page that could not be read: where, and why.
struct ReadFailure {
    std::string url;
    std::string reason;
};

template <typename T>
struct ReadResult {
    std::optional<T> value;
    ReadFailure failure;  // when there is no value
};

// Page 1 of the platform from the primary site, or page `page` from the secondary site.
ReadResult<NumberListing> ReadNumbers(Platform platform, std::optional<int> page);

// The messages of number from the primary site, in page order.
ReadResult<std::vector<Message>> ReadMessages(const std::string& number,
                                              const TransferLimits& limits);

}  // namespace smsdock::cli
