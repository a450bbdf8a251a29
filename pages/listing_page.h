#pragma once

// What a listing page of the number sites says: the URL of each listing, the number cells of
// its rows and the page count of its pagination. Plain functions over GBK page text, shared by
// the window's listing routines and smsdock-cli.

#include <vector>

#include "text/regex_matcher.h"
#include "text/text.h"

namespace smsdock {

enum class Platform { Domestic, Foreign };

inline constexpr const char* kDomesticNumberPattern =
    R"re(<p class="layuiadmin-big-font card-phone" id="(.*?)")re";
inline constexpr const char* kForeignNumberPattern =
    R"re(<span class="country-bh">(.*?)</span>(.*?)</a>)re";
inline constexpr const char* kPageCountPattern = R"re(>(\d+)</a></li>)re";

// A hostile or broken page could name billions of pages; nothing offers more than this.
inline constexpr int kMaxPageCount = 9999;

// Page 1 of the platform on the primary number site.
Text FirstPageUrl(Platform platform);
// The page named by pageValue (the selector's value as text, "-1" without a selection) on the
// secondary number site.
Text ChosenPageUrl(Platform platform, const Text& pageValue);

// A fetched page's body, UTF-8 up to its first zero byte, as GBK text.
Text PageText(const Bytes& body);

const char* NumberPattern(Platform platform);

// The number cell of every match of the platform's number pattern, in page order:
// " " + number + " " for the domestic platform; country code + rest of the link text + " " for
// the foreign one. Nothing is filtered, trimmed or de-duplicated. The search runs on the
// caller's matcher, which keeps its matches.
std::vector<Text> NumberCells(RegexMatcher& matcher, Platform platform, const Text& page);

// The page count: the number of the LAST pagination link on the page (0 without one), at most
// kMaxPageCount. The search runs on the caller's matcher.
int PageCountOf(RegexMatcher& matcher, const Text& page);

// The number message retrieval asks for: the text between the cell's first space and the next
// one. The domestic number, the part of a foreign number after its code, or "" when the cell
// holds fewer than two spaces.
Text NumberFromCell(const Text& cell);

}  // namespace smsdock
