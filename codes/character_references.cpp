/*
 * Decodes HTML character references in UTF-32 text in a single left-to-right pass:
 * DecodeCharacterReferences copies characters and, at each "&", asks DecodeAt whether a numeric or
 * a named reference starts there. DecodeNumeric reads the digits and maps the value through
 * NumericCharacter. DecodeNamed looks names up in kNamedReferences, first as a name closed by ";"
 * and then as the longest legacy prefix. Each decoder reports how many characters it took, and the
 * pass resumes after them, so decoded output is never scanned again.
 */
#include "codes/character_references.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "codes/unicode_chars.h"

namespace smsdock {
namespace {

struct NamedReference {
    std::u32string_view name;
    char32_t character;
    // HTML still reads these without the closing ";".
    bool legacy;
};

constexpr bool kLegacy = true;
constexpr bool kNeedsSemicolon = false;

// clang-format off
constexpr NamedReference kNamedReferences[] = {
    // The basics.
    {U"amp", U'&', kLegacy}, {U"AMP", U'&', kLegacy}, {U"lt", U'<', kLegacy},
    {U"LT", U'<', kLegacy}, {U"gt", U'>', kLegacy}, {U"GT", U'>', kLegacy},
    {U"quot", U'"', kLegacy}, {U"QUOT", U'"', kLegacy}, {U"apos", U'\'', kNeedsSemicolon},
    {U"COPY", U'\u00A9', kLegacy}, {U"REG", U'\u00AE', kLegacy},
    // Latin-1 signs and letters, U+00A0..U+00FF in order.
    {U"nbsp", 0xA0, kLegacy}, {U"iexcl", 0xA1, kLegacy}, {U"cent", 0xA2, kLegacy},
    {U"pound", 0xA3, kLegacy}, {U"curren", 0xA4, kLegacy}, {U"yen", 0xA5, kLegacy},
    {U"brvbar", 0xA6, kLegacy}, {U"sect", 0xA7, kLegacy}, {U"uml", 0xA8, kLegacy},
    {U"copy", 0xA9, kLegacy}, {U"ordf", 0xAA, kLegacy}, {U"laquo", 0xAB, kLegacy},
    {U"not", 0xAC, kLegacy}, {U"shy", 0xAD, kLegacy}, {U"reg", 0xAE, kLegacy},
    {U"macr", 0xAF, kLegacy}, {U"deg", 0xB0, kLegacy}, {U"plusmn", 0xB1, kLegacy},
    {U"sup2", 0xB2, kLegacy}, {U"sup3", 0xB3, kLegacy}, {U"acute", 0xB4, kLegacy},
    {U"micro", 0xB5, kLegacy}, {U"para", 0xB6, kLegacy}, {U"middot", 0xB7, kLegacy},
    {U"cedil", 0xB8, kLegacy}, {U"sup1", 0xB9, kLegacy}, {U"ordm", 0xBA, kLegacy},
    {U"raquo", 0xBB, kLegacy}, {U"frac14", 0xBC, kLegacy}, {U"frac12", 0xBD, kLegacy},
    {U"frac34", 0xBE, kLegacy}, {U"iquest", 0xBF, kLegacy}, {U"Agrave", 0xC0, kLegacy},
    {U"Aacute", 0xC1, kLegacy}, {U"Acirc", 0xC2, kLegacy}, {U"Atilde", 0xC3, kLegacy},
    {U"Auml", 0xC4, kLegacy}, {U"Aring", 0xC5, kLegacy}, {U"AElig", 0xC6, kLegacy},
    {U"Ccedil", 0xC7, kLegacy}, {U"Egrave", 0xC8, kLegacy}, {U"Eacute", 0xC9, kLegacy},
    {U"Ecirc", 0xCA, kLegacy}, {U"Euml", 0xCB, kLegacy}, {U"Igrave", 0xCC, kLegacy},
    {U"Iacute", 0xCD, kLegacy}, {U"Icirc", 0xCE, kLegacy}, {U"Iuml", 0xCF, kLegacy},
    {U"ETH", 0xD0, kLegacy}, {U"Ntilde", 0xD1, kLegacy}, {U"Ograve", 0xD2, kLegacy},
    {U"Oacute", 0xD3, kLegacy}, {U"Ocirc", 0xD4, kLegacy}, {U"Otilde", 0xD5, kLegacy},
    {U"Ouml", 0xD6, kLegacy}, {U"times", 0xD7, kLegacy}, {U"Oslash", 0xD8, kLegacy},
    {U"Ugrave", 0xD9, kLegacy}, {U"Uacute", 0xDA, kLegacy}, {U"Ucirc", 0xDB, kLegacy},
    {U"Uuml", 0xDC, kLegacy}, {U"Yacute", 0xDD, kLegacy}, {U"THORN", 0xDE, kLegacy},
    {U"szlig", 0xDF, kLegacy}, {U"agrave", 0xE0, kLegacy}, {U"aacute", 0xE1, kLegacy},
    {U"acirc", 0xE2, kLegacy}, {U"atilde", 0xE3, kLegacy}, {U"auml", 0xE4, kLegacy},
    {U"aring", 0xE5, kLegacy}, {U"aelig", 0xE6, kLegacy}, {U"ccedil", 0xE7, kLegacy},
    {U"egrave", 0xE8, kLegacy}, {U"eacute", 0xE9, kLegacy}, {U"ecirc", 0xEA, kLegacy},
    {U"euml", 0xEB, kLegacy}, {U"igrave", 0xEC, kLegacy}, {U"iacute", 0xED, kLegacy},
    {U"icirc", 0xEE, kLegacy}, {U"iuml", 0xEF, kLegacy}, {U"eth", 0xF0, kLegacy},
    {U"ntilde", 0xF1, kLegacy}, {U"ograve", 0xF2, kLegacy}, {U"oacute", 0xF3, kLegacy},
    {U"ocirc", 0xF4, kLegacy}, {U"otilde", 0xF5, kLegacy}, {U"ouml", 0xF6, kLegacy},
    {U"divide", 0xF7, kLegacy}, {U"oslash", 0xF8, kLegacy}, {U"ugrave", 0xF9, kLegacy},
    {U"uacute", 0xFA, kLegacy}, {U"ucirc", 0xFB, kLegacy}, {U"uuml", 0xFC, kLegacy},
    {U"yacute", 0xFD, kLegacy}, {U"thorn", 0xFE, kLegacy}, {U"yuml", 0xFF, kLegacy},
    // Punctuation and signs that messages use.
    {U"ensp", 0x2002, kNeedsSemicolon}, {U"emsp", 0x2003, kNeedsSemicolon},
    {U"thinsp", 0x2009, kNeedsSemicolon}, {U"zwnj", 0x200C, kNeedsSemicolon},
    {U"zwj", 0x200D, kNeedsSemicolon}, {U"ndash", 0x2013, kNeedsSemicolon},
    {U"mdash", 0x2014, kNeedsSemicolon}, {U"lsquo", 0x2018, kNeedsSemicolon},
    {U"rsquo", 0x2019, kNeedsSemicolon}, {U"sbquo", 0x201A, kNeedsSemicolon},
    {U"ldquo", 0x201C, kNeedsSemicolon}, {U"rdquo", 0x201D, kNeedsSemicolon},
    {U"bdquo", 0x201E, kNeedsSemicolon}, {U"bull", 0x2022, kNeedsSemicolon},
    {U"hellip", 0x2026, kNeedsSemicolon}, {U"permil", 0x2030, kNeedsSemicolon},
    {U"euro", 0x20AC, kNeedsSemicolon}, {U"trade", 0x2122, kNeedsSemicolon},
    {U"larr", 0x2190, kNeedsSemicolon}, {U"rarr", 0x2192, kNeedsSemicolon},
};

// What &#128;..&#159; stand for: the page meant Windows-1252. Zero where that code page has no
// character, and the control character is kept.
constexpr std::array<char32_t, 32> kWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

// Longer names are not in the table, so reading further is pointless.
constexpr std::size_t kLongestName = 6;
// What zero, surrogates and values past Unicode read as; kPastUnicode is also where the digit loop
// saturates.
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kPastUnicode = 0x110000;

// length is counted from the "&", so the caller adds it to its index to land on the first
// character after the reference, the ";" included when one was taken.
struct Decoded {
    char32_t character;
    std::size_t length;  // characters taken from the text, "&" included
};

bool IsHexDigit(char32_t c) {
    return IsAsciiDigit(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}

// Only called on a character IsHexDigit accepted. OR-ing 0x20 folds 'A'..'F' onto 'a'..'f', so 'C'
// gives 'c' - 'a' + 10 = 12.
unsigned HexValue(char32_t c) {
    if (IsAsciiDigit(c)) return c - U'0';
    return (c | 0x20) - U'a' + 10;
}

char32_t NumericCharacter(char32_t value) {
    if (value == 0 || value >= kPastUnicode || (value >= 0xD800 && value <= 0xDFFF))
        return kReplacement;
    // The 32 entries cover 0x80..0x9F; where the entry is zero, the value itself, a C1 control
    // character, is kept.
    if (value >= 0x80 && value <= 0x9F && kWindows1252[value - 0x80] != 0)
        return kWindows1252[value - 0x80];
    return value;
}

// text starts with "&#".
std::optional<Decoded> DecodeNumeric(std::u32string_view text) {
    // "&#x" or "&#X" switches to hexadecimal, and the digits then start one place later.
    const bool hex = text.size() > 2 && (text[2] == U'x' || text[2] == U'X');
    std::size_t i = hex ? 3 : 2;
    const std::size_t firstDigit = i;
    char32_t value = 0;
    for (; i < text.size() && (hex ? IsHexDigit(text[i]) : IsAsciiDigit(text[i])); ++i) {
        // Saturates: any longer run of digits is past Unicode anyway.
        const char32_t digit = hex ? HexValue(text[i]) : text[i] - U'0';
        // Saturating keeps char32_t from wrapping. For "&#99999999;" the value passes 0x110000 at
        // the seventh digit and stays there, so it reads U+FFFD while all eight digits and the ";"
        // are still consumed.
        value = value >= kPastUnicode ? kPastUnicode : value * (hex ? 16 : 10) + digit;
    }
    // "&#;" or "&#xg" has no digits; the reference is refused and the caller copies the "&" as a
    // plain character.
    if (i == firstDigit) return std::nullopt;
    if (i < text.size() && text[i] == U';') ++i;
    return Decoded{NumericCharacter(value), i};
}

const NamedReference* FindName(std::u32string_view name) {
    for (const NamedReference& reference : kNamedReferences)
        if (reference.name == name) return &reference;
    return nullptr;
}

// text starts with "&" and a letter or digit.
std::optional<Decoded> DecodeNamed(std::u32string_view text) {
    std::size_t end = 1;
    // Reads at most kLongestName + 1 letters and digits, so a run longer than any table name ends
    // up as a 7-character name that the ";" lookup cannot find.
    while (end < text.size() && end <= kLongestName + 1 && IsAsciiAlnum(text[end]))
        ++end;
    const std::u32string_view name = text.substr(1, end - 1);
    if (end < text.size() && text[end] == U';') {
        if (const NamedReference* reference = FindName(name))
            return Decoded{reference->character, end + 1};
    }
    // Without ";" HTML takes the longest legacy name the letters begin with.
    for (std::size_t length = std::min(name.size(), kLongestName); length >= 2; --length) {
        const NamedReference* reference = FindName(name.substr(0, length));
        if (reference && reference->legacy) return Decoded{reference->character, length + 1};
    }
    return std::nullopt;
}

std::optional<Decoded> DecodeAt(std::u32string_view text) {
    // A lone "&" at the very end of the text stays as written.
    if (text.size() < 2) return std::nullopt;
    if (text[1] == U'#') return DecodeNumeric(text);
    if (IsAsciiAlnum(text[1])) return DecodeNamed(text);
    return std::nullopt;
}

}  // namespace

// Reserving the input's size is enough, since decoding never lengthens text: every accepted
// reference takes at least three characters and yields one.
std::u32string DecodeCharacterReferences(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == U'&') {
            if (const std::optional<Decoded> decoded = DecodeAt(text.substr(i))) {
                out += decoded->character;
                i += decoded->length;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace smsdock
