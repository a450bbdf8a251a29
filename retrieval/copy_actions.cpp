#include "retrieval/copy_actions.h"

#include "retrieval/clipboard.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "text/gbk_literal.h"
#include "ui/list_operations.h"
#include "ui/properties.h"

namespace smsdock {

void CopySelectedNumber() {
    const int row = SelectedRow(kMainWindow, kNumberList);
    // The number cell with its spaces; empty when no row is selected.
    SetClipboardText(GetCellText(kMainWindow, kNumberList, row, 1));
    // The confirmation shows what the clipboard reads back, not what was written.
    const Text readBack = GetClipboardText();
    SetCaption(kMainWindow, kStatusLine, Gbk("所选号码") + readBack + Gbk("已复制"));
}

void CopySelectedMessage() {
    const int row = SelectedRow(kMainWindow, kMessageList);
    SetClipboardText(GetCellText(kMainWindow, kMessageList, row, 1));
    SetCaption(kMainWindow, kStatusLine, Gbk("当前短信内容已成功复制"));
}

}  // namespace smsdock
