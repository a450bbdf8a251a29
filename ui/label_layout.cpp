/*
 * Converts a GBK caption into the UTF-16 text a label draws, with each line break becoming exactly
 * one U+2028.
 */
#include "ui/label_layout.h"

#include "text/code_page.h"

namespace smsdock {

std::u16string LabelShownText(const Text& caption) {
    const std::u16string units = GbkToUtf16String(caption);
    std::u16string shown;
    shown.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit == u'\r' || unit == u'\n') {
            shown += u'\u2028';
            // CR LF counts as one break: "a\r\nb" gives a, U+2028, b. But "a\n\rb" gives two
            // separators.
            if (unit == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') ++i;
        } else {
            shown += unit;
        }
    }
    return shown;
}

}  // namespace smsdock
