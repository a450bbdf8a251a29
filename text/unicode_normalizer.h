#pragma once

// What the composition of base characters with their combining marks needs of the platform's
// Unicode data: ICU on Linux, Windows' NormalizeString and GetStringTypeW on Windows. Internal
// to text/.

#include <string>
#include <string_view>

namespace smsdock::unicode_normalizer {

// A combining mark (general category M: nonspacing, spacing and enclosing marks).
bool IsCombiningMark(char32_t c);

// Whether the units are in Normalization Form C already.
bool IsNfc(std::u16string_view units);

// The units in Normalization Form C; unchanged when the platform cannot normalise them.
std::u16string ToNfc(std::u16string_view units);

}  // namespace smsdock::unicode_normalizer
