/*
 * The inbox handlers list the selected number's messages, start and end the watch of a number, and
 * build the context menus of the number and message lists. All of them read the selection at call
 * time. The one watch lives in `watch_`, and every watch decision compares its number with the
 * selected row's number. Menu actions hold only a weak pointer to the Inbox, so an action that
 * runs after the Inbox is gone does nothing.
 */
#include "retrieval/inbox.h"

#include <optional>
#include <vector>

#include "codes/verification_code.h"
#include "pages/listing_page.h"
#include "retrieval/copy_actions.h"
#include "retrieval/message_codes.h"
#include "retrieval/message_listing.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "text/gbk_literal.h"
#include "ui/list_operations.h"
#include "ui/popup_menu.h"
#include "ui/properties.h"

namespace smsdock {
namespace {

// The number message retrieval would ask for on the selected row.
Text SelectedNumber() {
    const int row = SelectedRow(kMainWindow, kNumberList);
    return NumberFromCell(GetCellText(kMainWindow, kNumberList, row, 1));
}

}  // namespace

// A watch of another number is ended before the new listing. The same number's watch keeps
// running, and its new-message marks, which the plain listing drops, are written back afterwards.
void Inbox::ListMessagesOfSelectedRow(const EventArgs& args) {
    const std::optional<Text> watched = watch_.Number();
    const bool sameNumber = watched && *watched == SelectedNumber();
    if (watched && !sameNumber) watch_.End(false);
    ListMessages(args);
    if (sameNumber) watch_.MarkNewMessages();
}

void Inbox::StartWatchOfSelectedRow() {
    const Text number = SelectedNumber();
    // Ending first keeps the old watch from rewriting the message list while this listing fills
    // it. When the fetch fails, `firstRead` is empty and the watch's first good read becomes the
    // baseline.
    watch_.End(false);
    // The watch's first read is the listing itself, as a double-click would make it.
    const std::optional<std::vector<MessageRow>> firstRead = ListMessagesOfSelectedNumber();
    watch_.Start(number, firstRead);
}

void Inbox::ShowNumberMenu(const EventArgs& args) {
    const Text number = SelectedNumber();
    const std::optional<Text> watched = watch_.Number();
    const bool watching = watched && *watched == number;
    // Empty when the Inbox is not owned by a shared_ptr, and then no action reaches it.
    const std::weak_ptr<Inbox> self = weak_from_this();
    std::vector<MenuItem> items;
    items.push_back({.caption = Gbk("复制号码"), .action = [] { CopySelectedNumber(); }});
    items.push_back({.caption = Gbk("获取短信"), .action = [self] {
                         if (auto inbox = self.lock()) inbox->ListMessagesOfSelectedRow({});
                     }});
    items.push_back({.caption = Gbk("自动刷新短信（每20秒）"),
                     .action =
                         [self, watching] {
                             auto inbox = self.lock();
                             if (!inbox) return;
                             // `watching` was fixed when the menu opened, so the item toggles the
                             // state the menu showed.
                             if (watching) {
                                 inbox->watch_.End(true);
                             } else {
                                 inbox->StartWatchOfSelectedRow();
                             }
                         },
                     .checkable = true,
                     .checked = watching,
                     // A cell without a number names no message page worth watching.
                     .enabled = watching || !number.empty()});
    ShowPopupMenu(kMainWindow, kNumberList, args.x, args.y, std::move(items));
}

void Inbox::ShowMessageMenu(const EventArgs& args) {
    const int row = SelectedRow(kMainWindow, kMessageList);
    std::vector<MenuItem> items;
    // The code item is offered only when the selected message carries a code. The code is captured
    // by value when the menu opens.
    if (const auto code = FindVerificationCode(GetCellText(kMainWindow, kMessageList, row, 1))) {
        items.push_back({.caption = Gbk("复制验证码 ") + *code,
                         .action = [code = *code] { CopyCodeOfMessage(code); }});
    }
    items.push_back({.caption = Gbk("复制短信"), .action = [] { CopySelectedMessage(); }});
    ShowPopupMenu(kMainWindow, kMessageList, args.x, args.y, std::move(items));
}

}  // namespace smsdock
