/*
 * Turns the program's GBK text into UTF-8 for output and measures it in terminal columns. ToUtf8
 * converts through UTF-16 and then turns back into characters only the decimal references whose
 * characters GBK cannot hold, using DecimalReferenceAt, GbkLacks and Utf16Of. DisplayWidth walks
 * UTF-8 with NextCharacter and adds columns from IsWide and IsZeroWidth, and PadLeft and PadRight
 * build on it.
 */
#include "cli/utf8_output.h"

#include <charconv>
#include <optional>

#include "codes/unicode_chars.h"
#include "text/code_page.h"

namespace smsdock::cli {
namespace {

// Past the Basic Multilingual Plane the code point becomes a surrogate pair. For U+1F600: 0x1F600
// - 0x10000 = 0xF600, high unit 0xD800 + 0x3D = 0xD83D, low unit 0xDC00 + 0x200 = 0xDE00.
std::u16string Utf16Of(char32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

bool GbkLacks(char32_t c) {
    // A conversion that yields exactly "?" means GBK had no character for it. Code points below
    // 0x80 are excluded first, so a reference to "?" itself is never judged lacking.
    return c >= 0x80 && Utf16StringToGbk(Utf16Of(c)) == Text("?");
}

// The code point of a decimal reference "&#N;" at the start of text, with its length; only
// for code points that could have come from a page.
std::optional<std::pair<char32_t, std::size_t>> DecimalReferenceAt(std::string_view text) {
    if (text.size() < 4 || text[0] != '&' || text[1] != '#') return {};
    const auto end = text.find(';', 2);
    // At most seven digits fit before a ";" at offset 9, enough for "&#1114111;", the largest code
    // point.
    if (end == std::string_view::npos || end == 2 || end > 9) return {};
    std::uint32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data() + 2, text.data() + end, value);
    if (error != std::errc() || stop != text.data() + end) return {};
    // Zero, surrogates and values past U+10FFFF are refused, so such a reference stays in the
    // output as written.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return std::pair{static_cast<char32_t>(value), end + 1};
}

// The next UTF-8 character of text at i; i moves past it. Invalid bytes count as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte sets how many continuation bytes follow: 0xF0 and up three, 0xE0 two, 0xC0
    // one. A stray continuation byte (0x80 to 0xBF) reads as U+FFFD on its own.
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0x80 && more == 0) return U'\uFFFD';
    char32_t c = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
    for (; more > 0; --more) {
        // A cut-off sequence stops at the first byte that is not a continuation; that byte is left
        // for the next call.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

bool IsWide(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kWide[] = {
        {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
        {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    for (const Range& range : kWide) {
        if (c >= range.first && c <= range.last) return true;
    }
    return false;
}

bool IsZeroWidth(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace

std::string ToUtf8(const Text& gbk) {
    const std::string utf8 = Utf16ToText(TextToUtf16(gbk, kCodePageGbk), kCodePageUtf8).str();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto reference = DecimalReferenceAt(std::string_view(utf8).substr(i));
        if (reference && GbkLacks(reference->first)) {
            AppendUtf8(out, reference->first);
            i += reference->second;
        } else {
            out += utf8[i++];
        }
    }
    return out;
}

int DisplayWidth(std::string_view utf8) {
    int width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCharacter(utf8, i);
        width += IsZeroWidth(c) ? 0 : IsWide(c) ? 2 : 1;
    }
    return width;
}

std::string PadRight(const std::string& text, int width) {
    const int missing = width - DisplayWidth(text);
    // Text already as wide as width or wider comes back unchanged, never cut.
    return missing > 0 ? text + std::string(static_cast<std::size_t>(missing), ' ') : text;
}

std::string PadLeft(const std::string& text, int width) {
    const int missing = width - DisplayWidth(text);
    return missing > 0 ? std::string(static_cast<std::size_t>(missing), ' ') + text : text;
}

}  // namespace smsdock::cli
