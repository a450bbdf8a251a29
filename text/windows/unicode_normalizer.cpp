#include "text/unicode_normalizer.h"

#include <windows.h>

#include <algorithm>
#include <climits>

// Windows' own Unicode data: NormalizeString and IsNormalizedString (normaliz.dll) and the
// character types of GetStringTypeW.

namespace smsdock::unicode_normalizer {

namespace {

const wchar_t* Wide(std::u16string_view units) {
    return reinterpret_cast<const wchar_t*>(units.data());
}

int Length(std::u16string_view units) {
    return static_cast<int>(std::min<std::size_t>(units.size(), INT_MAX));
}

}  // namespace

bool IsCombiningMark(char32_t c) {
    wchar_t units[2];
    int count = 1;
    if (c >= 0x10000) {
        units[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<wchar_t>(c);
    }
    WORD types[2] = {0, 0};
    if (!GetStringTypeW(CT_CTYPE3, units, count, types)) return false;
    // Nonspacing and enclosing marks are C3_NONSPACING, spacing marks C3_VOWELMARK.
    return (types[0] & (C3_NONSPACING | C3_VOWELMARK)) != 0;
}

bool IsNfc(std::u16string_view units) {
    if (units.empty()) return true;
    return IsNormalizedString(NormalizationC, Wide(units), Length(units)) != FALSE;
}

std::u16string ToNfc(std::u16string_view units) {
    if (units.empty()) return std::u16string();
    // NFC is seldom longer than its input; the estimate NormalizeString gives is an upper bound.
    int capacity = NormalizeString(NormalizationC, Wide(units), Length(units), nullptr, 0);
    for (int attempt = 0; attempt < 3 && capacity > 0; ++attempt) {
        std::u16string normalized(static_cast<std::size_t>(capacity), u'\0');
        const int written =
            NormalizeString(NormalizationC, Wide(units), Length(units),
                            reinterpret_cast<wchar_t*>(normalized.data()), capacity);
        if (written > 0) {
            normalized.resize(static_cast<std::size_t>(written));
            return normalized;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        capacity = -written;  // the new estimate
    }
    return std::u16string(units);
}

}  // namespace smsdock::unicode_normalizer
