#pragma once

// Messages for the tests are written in UTF-8 and handed over as the page reader hands them:
// GBK Text, every character GBK lacks (Korean, Arabic, ã, emoji) as a decimal reference "&#N;".

#include <string>

#include "text/code_page.h"
#include "text/text.h"

namespace smsdock::testing_support {

inline Text AsReceived(const std::string& utf8) {
    return Utf8ToAnsiWithReferences(Text(utf8));
}

}  // namespace smsdock::testing_support
