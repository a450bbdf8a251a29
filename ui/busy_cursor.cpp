#include "ui/busy_cursor.h"

#include "ui/application.h"
#include "ui/threads.h"

namespace smsdock {

BusyCursor::BusyCursor() {
    Application& app = Application::Instance();
    app.requestsUnderWay.fetch_add(1);
    if (!OnWindowThread()) return;
    shown_ = true;
    // The cursor changes at once; no event is processed, so no other handler can run while the
    // caller waits.
    if (app.busyCursorsShown++ == 0)
        if (backend::Toolkit* toolkit = app.Toolkit()) toolkit->SetBusyCursor(true);
}

BusyCursor::~BusyCursor() {
    Application& app = Application::Instance();
    if (shown_ && --app.busyCursorsShown == 0)
        if (backend::Toolkit* toolkit = app.Toolkit()) toolkit->SetBusyCursor(false);
    app.requestsUnderWay.fetch_sub(1);
}

bool RequestUnderWay() {
    return Application::Instance().requestsUnderWay.load() > 0;
}

}  // namespace smsdock
