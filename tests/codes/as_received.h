#pragma once

// Messages for the tests are written in UTF-8 and handed over as the page reader hands them:
// GBK Text, every character GBK lacks (Korean, Arabic, ã, emoji) as a decimal reference "&#N;".

#include <string>

#include "text/code_page.h"
#include "text/text.h"

namespace smsdock::testing_support {

inline Text AsReceived(const std::string& utf8) {
    const Bytes le = TextToUtf16(Text(utf8), kCodePageUtf8);
    std::u16string units;
    for (std::size_t i = 0; i + 1 < le.size(); i += 2)
        units += static_cast<char16_t>(le[i] | (le[i + 1] << 8));
    if (!units.empty() && units.back() == u'\0') units.pop_back();

    Text out;
    for (std::size_t i = 0; i < units.size();) {
        const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size();
        const std::u16string_view one = std::u16string_view(units).substr(i, pair ? 2 : 1);
        const Text gbk = Utf16StringToGbk(one);
        if (gbk == Text("?") && one != u"?") {
            const char32_t code =
                pair ? 0x10000 + ((one[0] - 0xD800) << 10) + (one[1] - 0xDC00) : one[0];
            out += Text("&#" + std::to_string(code) + ";");
        } else {
            out += gbk;
        }
        i += one.size();
    }
    return out;
}

}  // namespace smsdock::testing_support
