/*
 * Builds message page URLs on the primary site and turns each match of the message pattern into a
 * content and time row.
 */
#include "pages/message_page.h"

#include "state/site_settings.h"

namespace smsdock {

Text MessagePageUrl(const Text& number) {
    return Sites().primary.Url("/message/" + number.str() + ".html");
}

std::vector<MessageRow> MessageRows(RegexMatcher& matcher, const Text& page) {
    matcher.Search(kMessagePattern, page);
    const int n = matcher.MatchCount();
    std::vector<MessageRow> rows;
    rows.reserve(static_cast<std::size_t>(n));
    // Matches run from 1 to MatchCount; with none, the result is empty.
    for (int i = 1; i <= n; ++i)
        rows.push_back({matcher.SubmatchText(i, 1), matcher.SubmatchText(i, 2)});
    return rows;
}

}  // namespace smsdock
