#pragma once

// HTML character references as a browser decodes them in the text of a page.
//
//  - Numeric references, decimal "&#21457;" or hexadecimal "&#x4E2D;", stand for any code point;
//    the closing ";" may be left out. Zero, surrogates and values past U+10FFFF read as U+FFFD;
//    &#128;..&#159; read as the Windows-1252 characters they meant, as in every browser.
//  - Named references come from a table: the HTML basics, the Latin-1 letters and signs, and the
//    common punctuation. Names are case-sensitive. The Latin-1 ones (and amp, lt, gt, quot) may
//    also be written without ";", as HTML allows for them: "&copy2024" reads "©2024".
//  - Anything else, "&" alone or an unknown name, stays as written.
//
// Decoding is a single pass, so "&amp;lt;" reads "&lt;" and never "<".

#include <string>
#include <string_view>

namespace smsdock {

std::u32string DecodeCharacterReferences(std::u32string_view text);

}  // namespace smsdock
