/*
 * Reads one listing page or one number's message page, turns the body into GBK text that keeps
 * characters GBK lacks as references, runs the same cell and row patterns the window uses, and
 * hands every text back as UTF-8. Each reader returns either a value or FetchPage's failure, never
 * both.
 */
#include "cli/site_reading.h"

#include "cli/utf8_output.h"
#include "codes/message_reading.h"
#include "codes/verification_code.h"
#include "pages/message_page.h"
#include "text/code_page.h"
#include "text/regex_matcher.h"
#include "text/text_ops.h"

namespace smsdock::cli {
namespace {

struct FetchedPage {
    std::optional<Text> text;
    ReadFailure failure;
};

// The page as GBK text that loses nothing (see Utf8ToAnsiWithReferences), or why it could not
// be had. An HTTP error status is a failure here, whatever its body says.
FetchedPage FetchPage(const Text& url, const TransferLimits& limits) {
    HttpOutcome outcome = FetchWithOutcome(url, limits);
    // The failure keeps the URL as requested and the reason from the HTTP outcome; any body is
    // dropped.
    if (outcome.failure != HttpFailure::kNone) return {std::nullopt, {url.str(), outcome.reason}};
    return {Utf8ToAnsiWithReferences(BytesToText(outcome.body)), {}};
}

}  // namespace

ReadResult<NumberListing> ReadNumbers(Platform platform, std::optional<int> page) {
    // Without a page the platform's first-page URL is used, and the listing still records page 1.
    const Text url = page ? ChosenPageUrl(platform, IntToText(*page)) : FirstPageUrl(platform);
    const FetchedPage fetched = FetchPage(url, ProcessTransferLimits());
    if (!fetched.text) return {std::nullopt, fetched.failure};

    NumberListing listing;
    listing.platform = platform;
    listing.page = page.value_or(1);
    RegexMatcher matcher;
    for (const Text& cell : NumberCells(matcher, platform, *fetched.text)) {
        listing.numbers.push_back({ToUtf8(NumberFromCell(cell)), ToUtf8(TrimSpaces(cell))});
    }
    // The page count is read from the same fetched text as the cells, so numbers and pages
    // describe one response.
    listing.pages = PageCountOf(matcher, *fetched.text);
    return {std::move(listing), {}};
}

ReadResult<std::vector<Message>> ReadMessages(const std::string& number,
                                              const TransferLimits& limits) {
    const FetchedPage fetched = FetchPage(MessagePageUrl(Text(number)), limits);
    if (!fetched.text) return {std::nullopt, fetched.failure};

    std::vector<Message> messages;
    RegexMatcher matcher;
    for (const MessageRow& row : MessageRows(matcher, *fetched.text)) {
        // FindVerificationCode and ReadMessage both get the GBK content as matched; only the
        // copies stored in the message are turned into UTF-8.
        const std::optional<Text> code = FindVerificationCode(row.content);
        messages.push_back({ToUtf8(row.content), ReadMessage(row.content), ToUtf8(row.time),
                            code ? std::optional(code->str()) : std::nullopt});
    }
    return {std::move(messages), {}};
}

}  // namespace smsdock::cli
