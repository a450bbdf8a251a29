#include "codes/code_span.h"

#include <string_view>

namespace smsdock {
namespace {

// The characters a code can be written with, read straight off the GBK bytes: ASCII, and the
// full-width forms of row A3 (A3B0 is "０", A3C1 "Ａ", A3E1 "ａ", A3AD "－") and the ideographic
// space A1A1. Every other character reads as 0, which is neither a letter, a digit nor a
// separator.
struct Character {
    char32_t ascii = 0;
    int length = 0;  // bytes
};

Character At(const std::string& bytes, std::size_t i) {
    if (i >= bytes.size()) return {};
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) return {lead, 1};
    // 0x80 and 0xFF stand alone in code page 936; a lead byte at the very end has no partner.
    if (lead == 0x80 || lead == 0xFF || i + 1 >= bytes.size()) return {0, 1};
    const auto trail = static_cast<unsigned char>(bytes[i + 1]);
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) return {U'!' + (trail - 0xA1), 2};
    if (lead == 0xA1 && trail == 0xA1) return {U' ', 2};
    return {0, 2};
}

bool IsAlnum(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsSeparator(char32_t c) {
    return c == U' ' || c == U'-' || c == U'\t';
}

// The references a page writes a no-break space with, which a reader sees as a space.
constexpr std::string_view kNoBreakSpaces[] = {"&nbsp;", "&#160;", "&#xa0;", "&#xA0;"};

// The length of the separator written at i: a space, a tab or a hyphen (ASCII or full-width),
// the ideographic space, or a no-break space reference; 0 when none stands there.
std::size_t SeparatorAt(const std::string& bytes, std::size_t i) {
    const Character c = At(bytes, i);
    if (IsSeparator(c.ascii)) return static_cast<std::size_t>(c.length);
    for (const std::string_view reference : kNoBreakSpaces)
        if (std::string_view(bytes).substr(i, reference.size()) == reference)
            return reference.size();
    return 0;
}

bool IsLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// The end of a tag ("<" and a letter, "/" or "!") or a character reference ("&" and "#" or a
// letter, up to ";") that starts at `i`; `i` itself when none starts there.
std::size_t SkipMarkup(const std::string& bytes, std::size_t i) {
    const char c = bytes[i];
    const char next = i + 1 < bytes.size() ? bytes[i + 1] : '\0';
    const bool letter = IsLetter(static_cast<unsigned char>(next));
    if (c == '<' && (letter || next == '/' || next == '!')) {
        const std::size_t close = bytes.find('>', i);
        return close == std::string::npos ? bytes.size() : close + 1;
    }
    if (c == '&' && (letter || next == '#')) {
        const std::size_t semicolon = bytes.find(';', i);
        // A bare "&" with no ";" close behind it is plain text.
        if (semicolon != std::string::npos && semicolon - i <= 32) return semicolon + 1;
    }
    return i;
}

// The end of the code written from `i`, or 0 when it is not written there.
std::size_t MatchAt(const std::string& bytes, std::size_t i, std::string_view code) {
    std::size_t at = i;
    for (std::size_t k = 0; k < code.size(); ++k) {
        Character c = At(bytes, at);
        if (const std::size_t separator = k > 0 ? SeparatorAt(bytes, at) : 0;
            separator > 0 && At(bytes, at + separator).ascii == char32_t(code[k])) {
            at += separator;
            c = At(bytes, at);
        }
        if (c.ascii != char32_t(code[k])) return 0;
        at += c.length;
    }
    return IsAlnum(At(bytes, at).ascii) ? 0 : at;
}

}  // namespace

std::optional<ByteSpan> CodeSpanIn(const Text& cell, std::string_view code) {
    if (code.empty()) return {};
    const std::string& bytes = cell.str();
    char32_t before = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t skipped = SkipMarkup(bytes, i); skipped != i) {
            i = skipped;
            before = 0;
            continue;
        }
        const Character c = At(bytes, i);
        if (!IsAlnum(before) && c.ascii == char32_t(code.front())) {
            if (const std::size_t end = MatchAt(bytes, i, code))
                return ByteSpan{static_cast<int>(i), static_cast<int>(end - i)};
        }
        before = c.ascii;
        i += static_cast<std::size_t>(c.length);
    }
    return {};
}

}  // namespace smsdock
