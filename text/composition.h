#pragma once

// Base characters composed with the combining marks that follow them, as text arriving from
// the user's side (the clipboard) is before it becomes GBK. Internal to text/.

#include <string>
#include <string_view>

namespace smsdock {

// Each base character composed with the combining marks that follow it, where a precomposed
// character exists (e + U+0301 gives é). Only the spans that carry marks are normalised: NFC of
// the whole text would also replace single characters, such as the CJK compatibility ideographs
// that GBK has (U+FA0C would become U+5140), which are no composites. A base that NFC would
// replace on its own is left out of its span for the same reason.
std::u16string Composed(std::u16string_view units);

}  // namespace smsdock
