#include "app/events.h"

#include "app/shell.h"
#include "notice/advert_timers.h"
#include "retrieval/copy_actions.h"
#include "retrieval/message_listing.h"
#include "retrieval/number_listing.h"
#include "state/control_names.h"

namespace smsdock {

std::vector<EventBinding> MainWindowEvents() {
    return {
        Bind("", Event::Created, &StartStartupWorker),
        Bind(kDomesticRadio, Event::Clicked, &SwitchToDomestic),
        Bind(kForeignRadio, Event::Clicked, &SwitchToForeign),
        Bind(kFetchButton, Event::Clicked, &FetchSelectedPage),
        Bind(kNumberList, Event::Clicked, &CopySelectedNumber),
        Bind(kNumberList, Event::DoubleClicked, &ListMessages),
        Bind(kMessageList, Event::Clicked, &CopySelectedMessage),
        Bind(kAdvertTimer, Event::Tick, &ShowAdvertPicture),
        Bind(kRecolourTimer, Event::Tick, &RecolourStatusLine),
        Bind(kNoticePicture, Event::LeftButtonDown, &OpenPictureLink),
    };
}

}  // namespace smsdock
