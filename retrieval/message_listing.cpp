#include "retrieval/message_listing.h"

#include <vector>

#include "http/http_request.h"
#include "pages/listing_page.h"
#include "pages/message_page.h"
#include "retrieval/message_codes.h"
#include "state/control_names.h"
#include "state/globals.h"
#include "state/window_names.h"
#include "text/gbk_literal.h"
#include "text/regex_matcher.h"
#include "text/text_ops.h"
#include "ui/busy_cursor.h"
#include "ui/list_operations.h"
#include "ui/properties.h"

namespace smsdock {

void ListMessages(const EventArgs&) {
    (void)ListMessagesOfSelectedNumber();
}

std::optional<std::vector<MessageRow>> ListMessagesOfSelectedNumber() {
    RegexMatcher matcher;
    DeleteAllRows(kMainWindow, kMessageList);

    const int selected = SelectedRow(kMainWindow, kNumberList);
    const Text cell = GetCellText(kMainWindow, kNumberList, selected, 1);
    // The text between the first space of the cell and the next one: the domestic number, the
    // part of a foreign number after its country code, or nothing.
    CurrentNumber.Set(NumberFromCell(cell));

    Bytes body;
    {
        const BusyCursor busy;
        body = HttpRequest(MessagePageUrl(CurrentNumber.Get()));
    }
    const Text page = PageText(body);

    // The cells exactly as matched: no entity is decoded and no tag removed.
    const std::vector<MessageRow> messages = MessageRows(matcher, page);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const int row = InsertRow(kMainWindow, kMessageList);
        SetCellText(kMainWindow, kMessageList, row, 0, IntToText(static_cast<int>(i) + 1));
        SetCellText(kMainWindow, kMessageList, row, 1, messages[i].content);
        SetCellText(kMainWindow, kMessageList, row, 2, messages[i].time);
        // The texts stay as matched; a verification code in one is only drawn emphasized.
        SetRowMarks(kMainWindow, kMessageList, row, CodeMarks(messages[i].content));
    }

    SetCaption(kMainWindow, kStatusLine, Gbk("当前号码最近的短信获取成功-部分平台的短信无法获取"));
    if (body.empty()) return std::nullopt;
    return messages;
}

}  // namespace smsdock
