#pragma once

// The demo pages read the way SmsDock reads them: the page turned from UTF-8 into GBK, then the
// program's own page functions and patterns.

#include <string>
#include <string_view>
#include <vector>

#include "demo/pages.h"
#include "pages/listing_page.h"
#include "pages/message_page.h"
#include "text/gbk_literal.h"
#include "text/regex_matcher.h"
#include "text/text.h"

namespace smsdock::demo::testing {

inline smsdock::Platform ProgramPlatform(Platform platform) {
    return platform == Platform::Domestic ? smsdock::Platform::Domestic
                                          : smsdock::Platform::Foreign;
}

// The number cells the listing routines would write for the GBK page.
inline std::vector<std::string> CellsOf(Platform platform, const Text& page) {
    RegexMatcher matcher;
    std::vector<std::string> cells;
    for (const Text& cell : NumberCells(matcher, ProgramPlatform(platform), page))
        cells.push_back(cell.str());
    return cells;
}

inline int PageCountOf(const Text& page) {
    RegexMatcher matcher;
    return smsdock::PageCountOf(matcher, page);
}

inline std::vector<MessageRow> MessagesOn(const Text& page) {
    RegexMatcher matcher;
    return MessageRows(matcher, page);
}

// Group 1 of every match of pattern in the GBK page (GBK too): every pagination link, where
// the program itself reads only the last.
inline std::vector<std::string> FirstGroups(const char* pattern, const Text& page) {
    RegexMatcher matcher;
    matcher.Search(pattern, page);
    std::vector<std::string> out;
    for (int i = 1; i <= matcher.MatchCount(); ++i)
        out.push_back(matcher.SubmatchText(i, 1).str());
    return out;
}

}  // namespace smsdock::demo::testing
