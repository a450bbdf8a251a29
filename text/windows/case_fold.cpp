#include "text/case_fold.h"

#include <windows.h>

#include <algorithm>
#include <climits>

#include "text/code_page.h"

namespace smsdock {

// Windows has no case folding of its own; the invariant locale's lower case is the nearest
// (Ё/ё, Ä/ä, Σ/σ). It differs from full folding where folding changes the length: "ß" stays
// "ß" rather than becoming "ss".
std::string FoldCaseUtf8(std::string_view utf8) {
    const std::u16string units = Utf8ToUtf16String(utf8);
    if (units.empty()) return std::string();
    const auto* source = reinterpret_cast<const wchar_t*>(units.data());
    const int length = static_cast<int>(std::min<std::size_t>(units.size(), INT_MAX));
    const int needed = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, source, length,
                                     nullptr, 0, nullptr, nullptr, 0);
    if (needed <= 0) return std::string(utf8);
    std::u16string lowered(static_cast<std::size_t>(needed), u'\0');
    const int written =
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, source, length,
                      reinterpret_cast<wchar_t*>(lowered.data()), needed, nullptr, nullptr, 0);
    lowered.resize(static_cast<std::size_t>(std::max(written, 0)));
    return Utf16StringToUtf8(lowered);
}

}  // namespace smsdock
