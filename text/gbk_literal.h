#pragma once

// Fixed texts are written in UTF-8 source, while every Text holds GBK. Gbk("已复制") is the GBK
// Text of such a literal (or of any other UTF-8 string the code builds itself): the one way the
// program, its window layer and its tests turn their own words into Text.

#include <string_view>

#include "text/code_page.h"
#include "text/text.h"

namespace smsdock {

inline Text Gbk(std::string_view utf8) {
    return Utf8ToAnsi(Text(utf8));
}

}  // namespace smsdock
