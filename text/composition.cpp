#include "text/composition.h"

#include "text/unicode_normalizer.h"

namespace smsdock {

namespace {

using unicode_normalizer::IsCombiningMark;
using unicode_normalizer::IsNfc;
using unicode_normalizer::ToNfc;

// The character at `at`, and `at` moved past it; a lone surrogate stands for itself.
char32_t NextCharacter(std::u16string_view units, std::size_t& at) {
    const char16_t first = units[at++];
    if (first >= 0xD800 && first <= 0xDBFF && at < units.size() && units[at] >= 0xDC00 &&
        units[at] <= 0xDFFF) {
        return 0x10000 + ((first - 0xD800) << 10) + (units[at++] - 0xDC00);
    }
    return first;
}

// Where the run of combining marks that starts at `at` ends.
std::size_t EndOfMarks(std::u16string_view units, std::size_t at) {
    while (at < units.size()) {
        std::size_t next = at;
        if (!IsCombiningMark(NextCharacter(units, next))) break;
        at = next;
    }
    return at;
}

}  // namespace

std::u16string Composed(std::u16string_view units) {
    if (IsNfc(units)) return std::u16string(units);
    std::u16string composed;
    composed.reserve(units.size());
    std::size_t copied = 0;    // units before this are in composed
    std::ptrdiff_t base = -1;  // where the character before the current one starts, if no mark
    std::size_t at = 0;
    while (at < units.size()) {
        const std::size_t start = at;
        if (!IsCombiningMark(NextCharacter(units, at))) {
            base = static_cast<std::ptrdiff_t>(start);
            continue;
        }
        const bool joined =
            base >= 0 && IsNfc(units.substr(static_cast<std::size_t>(base),
                                            start - static_cast<std::size_t>(base)));
        const std::size_t spanStart = joined ? static_cast<std::size_t>(base) : start;
        const std::size_t spanEnd = EndOfMarks(units, at);
        composed.append(units.substr(copied, spanStart - copied));
        composed += ToNfc(units.substr(spanStart, spanEnd - spanStart));
        copied = at = spanEnd;
        base = -1;
    }
    composed.append(units.substr(copied));
    return composed;
}

}  // namespace smsdock
