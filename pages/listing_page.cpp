/*
 * Builds listing page URLs and pulls number cells and the page count out of GBK page text through
 * the caller's RegexMatcher, whose matches are numbered from 1.
 */
#include "pages/listing_page.h"

#include <algorithm>
#include <string>

#include "state/site_settings.h"
#include "text/code_page.h"
#include "text/extract.h"
#include "text/text_ops.h"

namespace smsdock {
namespace {

// Domestic page 1 is therefore "/dl/1.html" on the primary site.
std::string Folder(Platform platform) {
    return platform == Platform::Domestic ? "/dl/" : "/gw/";
}

}  // namespace

Text FirstPageUrl(Platform platform) {
    return Sites().primary.Url(Folder(platform) + "1.html");
}

Text ChosenPageUrl(Platform platform, const Text& pageValue) {
    // pageValue goes into the path unchecked, so "-1" gives "/gw/-1.html" for the foreign
    // platform.
    return Sites().secondary.Url(Folder(platform) + pageValue.str() + ".html");
}

Text PageText(const Bytes& body) {
    return Utf8ToAnsi(BytesToText(body));
}

const char* NumberPattern(Platform platform) {
    return platform == Platform::Domestic ? kDomesticNumberPattern : kForeignNumberPattern;
}

std::vector<Text> NumberCells(RegexMatcher& matcher, Platform platform, const Text& page) {
    matcher.Search(NumberPattern(platform), page);
    const int n = matcher.MatchCount();
    std::vector<Text> cells;
    cells.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        if (platform == Platform::Domestic) {
            // The spaces on both sides let NumberFromCell recover the number: " 138 " gives "138".
            cells.push_back(Text(" ") + matcher.SubmatchText(i, 1) + Text(" "));
        } else {
            cells.push_back(matcher.SubmatchText(i, 1) + matcher.SubmatchText(i, 2) + Text(" "));
        }
    }
    return cells;
}

int PageCountOf(RegexMatcher& matcher, const Text& page) {
    matcher.Search(kPageCountPattern, page);
    // The last link, not the largest: match 0 does not exist, so no link reads as 0.
    const int m = matcher.MatchCount();
    // Reads match m's first group, so a last link of 12345 clamps to 9999.
    return std::clamp(TextToInt(matcher.SubmatchText(m, 1)), 0, kMaxPageCount);
}

Text NumberFromCell(const Text& cell) {
    return TextBetween(cell, " ", " ");
}

}  // namespace smsdock
