#pragma once

// The program's GBK texts as smsdock-cli writes them: UTF-8, aligned by the columns a terminal
// gives each character.

#include <string>
#include <string_view>

#include "text/text.h"

namespace smsdock::cli {

// The GBK text as UTF-8. The pages were read keeping each character GBK lacks as a decimal
// character reference ("&#50504;"); such references become the character again, so the
// output shows what the site wrote. References to characters GBK holds are left as written.
std::string ToUtf8(const Text& gbk);

// The columns a terminal uses for the UTF-8 text: two for East Asian wide and full-width
// characters, none for combining marks, one for the rest.
int DisplayWidth(std::string_view utf8);

// text followed by spaces up to width columns.
std::string PadRight(const std::string& text, int width);
std::string PadLeft(const std::string& text, int width);

}  // namespace smsdock::cli
