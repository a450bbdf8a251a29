#pragma once

// The platform's conversion between code pages and UTF-16, under the routines of
// text/code_page.h: ICU on Linux (text/icu/), Windows' own MultiByteToWideChar and
// WideCharToMultiByte on Windows (text/windows/). Internal to text/.
//
// Both give the same results (tests/text/code_page_test.cpp runs on both):
// - code page 0 means 936; 936 is Windows' GBK, with the euro sign as the single byte 80;
// - an invalid UTF-8 sequence (each maximal subpart of one) decodes as U+FFFD;
// - a character the target code page lacks is written as "?" (as the code page writes "?"),
//   exactly one per character: invisible ones, characters outside the BMP and lone surrogates
//   too, and never a similar-looking character in its place ("²" is "?", not "2").

#include <optional>
#include <string>
#include <string_view>

namespace smsdock::code_page_engine {

// The bytes decoded in codePage; nothing when the platform has no converter for it.
std::optional<std::u16string> Decode(int codePage, std::string_view bytes);

// The units encoded in codePage; nothing when the platform has no converter for it.
std::optional<std::string> Encode(int codePage, std::u16string_view units);

// The conversions every page, match and control text goes through, each on the platform's
// fastest road. Utf8ToGbk(b) == Encode(936, *Decode(65001, b)), GbkToUtf16(b) == *Decode(936,
// b) and Utf16ToGbk(u) == *Encode(936, u).
std::string Utf8ToGbk(std::string_view utf8);
std::u16string GbkToUtf16(std::string_view gbk);
std::string Utf16ToGbk(std::u16string_view units);

// Like Utf8ToGbk, but a character GBK lacks becomes its decimal numeric character reference
// ("&#51064;"), and an invalid UTF-8 sequence becomes "?" (so that a U+FFFD the text really
// holds still gets its reference).
std::string Utf8ToGbkWithReferences(std::string_view utf8);

}  // namespace smsdock::code_page_engine
