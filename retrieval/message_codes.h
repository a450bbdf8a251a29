#pragma once

// The verification codes of the message list: a row whose message carries a code shows the
// code emphasized with a hint to double-click it, and a double-click copies the code alone.

#include <optional>

#include "text/text.h"
#include "ui/list_operations.h"

namespace smsdock {

// The marks of a message row whose content is `message`: the hint "双击复制验证码 CODE" and the
// code emphasized where the cell writes it (none without a code), and the marked colour of a new
// message when `isNew`.
RowMarks CodeMarks(const Text& message, bool isNew = false);

// Double-click of the message list: puts the selected message's code alone on the clipboard
// and says so in the status line. A row without a code, or no row, changes nothing.
void CopySelectedMessageCode();

// Puts `code` alone on the clipboard and says so in the status line: "已复制验证码：CODE".
void CopyCodeOfMessage(const Text& code);

}  // namespace smsdock
