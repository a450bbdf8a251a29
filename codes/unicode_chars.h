#pragma once

// The few character properties the reading of a message needs, over Unicode code points. They
// are deliberately small tables rather than a full Unicode database: a message only has to be
// read the way a person reads it, and the code finder only has to tell words from numbers.

#include <string>

namespace smsdock {

// White space as a reader sees it: ASCII blanks and line ends, no-break spaces, the typographic
// spaces and the ideographic space U+3000.
bool IsWhiteSpace(char32_t c);

// A letter of a script that separates its words with spaces (Latin with its accented letters
// and combining marks, Greek, Cyrillic, Armenian, Georgian, Hebrew, Arabic, the Indic scripts,
// Ethiopic).
// Chinese, Japanese, Korean and Thai letters are not: keywords in those scripts match anywhere.
bool IsWordLetterBeyondAscii(char32_t c);
inline bool IsWordLetter(char32_t c) {
    // Most characters of most messages are ASCII: they are answered here, without a call.
    if (c < 0x80) return (c | 0x20) >= U'a' && (c | 0x20) <= U'z';
    return IsWordLetterBeyondAscii(c);
}

// Lower case for the alphabets above (one code point to one, so positions stay put); every
// other character is returned as it is.
char32_t FoldCase(char32_t c);

// The ASCII form of a full-width character (U+FF01..U+FF5E) or of a digit from another script
// (Arabic-Indic, Persian, Devanagari, Bengali and the other Indic scripts, Thai); every other
// character is returned as it is.
char32_t AsciiForm(char32_t c);

// Appends the code point to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t c);

inline bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
inline bool IsAsciiUpper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}
inline bool IsAsciiLower(char32_t c) {
    return c >= U'a' && c <= U'z';
}
inline bool IsAsciiLetter(char32_t c) {
    return IsAsciiUpper(c) || IsAsciiLower(c);
}
inline bool IsAsciiAlnum(char32_t c) {
    return IsAsciiDigit(c) || IsAsciiLetter(c);
}

}  // namespace smsdock
