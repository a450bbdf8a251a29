#pragma once

// Where a verification code stands in a message cell as the page wrote it, so the window can
// draw that part of the cell emphasized. The cell is GBK and may hold tags, character
// references, full-width digits and separators inside the code ("123 456", "５１２-８８４").

#include <optional>
#include <string_view>

#include "text/text.h"

namespace smsdock {

// Byte offsets into a Text.
struct ByteSpan {
    int start = 0;
    int length = 0;
    friend bool operator==(const ByteSpan&, const ByteSpan&) = default;
};

// The first place outside tags and character references where `code` (ASCII letters and
// digits, as FindVerificationCode gives it) is written whole: its characters in order, in
// ASCII or full-width form, with at most one separator between two of them (a space, a tab, a
// hyphen, an ideographic space or a no-break space written as "&nbsp;"), and no
// letter or digit right before or after. Nothing when the cell writes it nowhere so (a code
// spelt with references, or split by a tag).
std::optional<ByteSpan> CodeSpanIn(const Text& cell, std::string_view code);

}  // namespace smsdock
