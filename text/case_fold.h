#pragma once

// Letter case folded away from UTF-8 text for caseless comparison, beyond ASCII (Ё/ё, Ä/ä).

#include <string>
#include <string_view>

namespace smsdock {

// The full Unicode case folding of valid UTF-8; invalid sequences become U+FFFD.
std::string FoldCaseUtf8(std::string_view utf8);

}  // namespace smsdock
