#include "codes/message_reading.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "codes/character_references.h"
#include "codes/unicode_chars.h"
#include "text/code_page.h"

namespace smsdock {
namespace {

// Tags after which a browser starts a new line or a new cell.
constexpr std::u32string_view kBreakingTags[] = {
    U"br", U"p", U"div", U"td", U"th", U"tr", U"li", U"ul", U"ol", U"table", U"hr",
};

constexpr char32_t kReplacement = 0xFFFD;

std::u32string Utf16ToUtf32(std::u16string_view units) {
    std::u32string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out += 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else {
            out += high || low ? kReplacement : unit;
        }
    }
    return out;
}

bool StartsTag(std::u32string_view text, std::size_t i) {
    return i + 1 < text.size() && text[i] == U'<' &&
           (IsAsciiLetter(text[i + 1]) || text[i + 1] == U'/' || text[i + 1] == U'!');
}

// The name of the tag that starts at i, in lower case: "</TD >" gives "td".
std::u32string TagName(std::u32string_view text, std::size_t i) {
    std::size_t start = i + 1;
    if (start < text.size() && text[start] == U'/') ++start;
    std::u32string name;
    for (std::size_t k = start; k < text.size() && IsAsciiAlnum(text[k]); ++k)
        name += FoldCase(text[k]);
    return name;
}

bool IsBreakingTag(std::u32string_view name) {
    return std::find(std::begin(kBreakingTags), std::end(kBreakingTags), name) !=
           std::end(kBreakingTags);
}

// Finds where tags end. Once a search fails every later one would fail too, so it is
// remembered: a text full of "<a" without ">" stays linear.
class TagEnds {
  public:
    explicit TagEnds(std::u32string_view text) : text_(text) {}

    // One past the tag that starts at i, or npos when it never closes.
    std::size_t After(std::size_t i) {
        if (text_.substr(i, 4) == U"<!--" && !noCommentEnd_) {
            const std::size_t end = text_.find(U"-->", i + 4);
            if (end != std::u32string_view::npos) return end + 3;
            noCommentEnd_ = true;
        }
        if (noTagEnd_) return std::u32string_view::npos;
        const std::size_t end = text_.find(U'>', i + 1);
        if (end == std::u32string_view::npos) {
            noTagEnd_ = true;
            return end;
        }
        return end + 1;
    }

  private:
    std::u32string_view text_;
    bool noCommentEnd_ = false;
    bool noTagEnd_ = false;
};

std::u32string RemoveTags(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    TagEnds tagEnds(text);
    for (std::size_t i = 0; i < text.size();) {
        if (StartsTag(text, i)) {
            if (const std::size_t after = tagEnds.After(i); after != std::u32string_view::npos) {
                if (IsBreakingTag(TagName(text.substr(0, after), i))) out += U'\n';
                i = after;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

std::u32string ReadMessageUnicode(const Text& cell) {
    return DecodeCharacterReferences(RemoveTags(Utf16ToUtf32(GbkToUtf16String(cell))));
}

std::string ReadMessage(const Text& cell) {
    std::string out;
    bool pendingSpace = false;
    for (const char32_t c : ReadMessageUnicode(cell)) {
        if (IsWhiteSpace(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace smsdock
