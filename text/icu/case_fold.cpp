/*
 * ICU decodes the UTF-8, folds its case in place and encodes the result back to UTF-8.
 */
#include "text/case_fold.h"

#include <unicode/unistr.h>

namespace smsdock {

std::string FoldCaseUtf8(std::string_view utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string folded;
    text.foldCase().toUTF8String(folded);
    return folded;
}

}  // namespace smsdock
