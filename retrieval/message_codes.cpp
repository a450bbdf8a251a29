/*
 * Verification codes in the message list are handled here: the row marks that hint at and
 * emphasize a code, and the copying of a code alone to the clipboard with a status-line
 * confirmation.
 */
#include "retrieval/message_codes.h"

#include "codes/code_span.h"
#include "codes/verification_code.h"
#include "retrieval/clipboard.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "text/gbk_literal.h"
#include "ui/properties.h"

namespace smsdock {

RowMarks CodeMarks(const Text& message, bool isNew) {
    const std::optional<Text> code = FindVerificationCode(message);
    // Without a code, only the new-message colour can apply.
    if (!code) return {.marked = isNew};
    RowMarks marks{.marked = isNew, .toolTip = Gbk("双击复制验证码 ") + *code};
    // The hint stays even when the code's place in the text is not found; only the emphasis is
    // skipped.
    if (const auto span = CodeSpanIn(message, code->str())) {
        marks.emphasisColumn = 1;
        marks.emphasisStart = span->start;
        marks.emphasisLength = span->length;
    }
    return marks;
}

void CopySelectedMessageCode() {
    const int row = SelectedRow(kMainWindow, kMessageList);
    // A negative row means nothing is selected.
    if (row < 0) return;
    if (const auto code = FindVerificationCode(GetCellText(kMainWindow, kMessageList, row, 1)))
        CopyCodeOfMessage(*code);
}

void CopyCodeOfMessage(const Text& code) {
    SetClipboardText(code);
    SetCaption(kMainWindow, kStatusLine, Gbk("已复制验证码：") + code);
}

}  // namespace smsdock
