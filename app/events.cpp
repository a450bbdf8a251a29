#include "app/events.h"

#include <memory>
#include <string>

#include "app/shell.h"
#include "notice/advert_timers.h"
#include "retrieval/copy_actions.h"
#include "retrieval/inbox.h"
#include "retrieval/message_codes.h"
#include "retrieval/message_listing.h"
#include "retrieval/number_listing.h"
#include "state/control_names.h"

namespace smsdock {
namespace {

using InboxHandler = void (Inbox::*)(const EventArgs&);

EventBinding BindInbox(const std::shared_ptr<Inbox>& inbox, std::string_view control, Event event,
                       InboxHandler handler) {
    return {std::string(control), event,
            [inbox, handler](const EventArgs& args) { (*inbox.*handler)(args); }};
}

// A listing of another page or platform ends the watch of a number, then runs as described.
EventBinding BindListing(const std::shared_ptr<Inbox>& inbox, std::string_view control,
                         void (*listing)()) {
    return {std::string(control), Event::Clicked, [inbox, listing](const EventArgs&) {
                inbox->EndWatch();
                listing();
            }};
}

}  // namespace

std::vector<EventBinding> MainWindowEvents(const WatchTiming& watchTiming) {
    // The inbox lives as long as the bindings that share it.
    const auto inbox = std::make_shared<Inbox>(watchTiming);
    return {
        Bind("", Event::Created, &StartStartupWorker),
        BindListing(inbox, kDomesticRadio, &SwitchToDomestic),
        BindListing(inbox, kForeignRadio, &SwitchToForeign),
        BindListing(inbox, kFetchButton, &FetchSelectedPage),
        Bind(kNumberList, Event::Clicked, &CopySelectedNumber),
        // ListMessages, which also ends the watch of another number.
        BindInbox(inbox, kNumberList, Event::DoubleClicked, &Inbox::ListMessagesOfSelectedRow),
        Bind(kMessageList, Event::Clicked, &CopySelectedMessage),
        Bind(kAdvertTimer, Event::Tick, &ShowAdvertPicture),
        Bind(kRecolourTimer, Event::Tick, &RecolourStatusLine),
        Bind(kNoticePicture, Event::LeftButtonDown, &OpenPictureLink),
        // Beside the described table: the code of a message, the lists' menus.
        Bind(kMessageList, Event::DoubleClicked, &CopySelectedMessageCode),
        BindInbox(inbox, kNumberList, Event::MenuRequested, &Inbox::ShowNumberMenu),
        BindInbox(inbox, kMessageList, Event::MenuRequested, &Inbox::ShowMessageMenu),
    };
}

}  // namespace smsdock
