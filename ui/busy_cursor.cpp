#include "ui/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

#include "ui/application.h"
#include "ui/threads.h"

namespace smsdock {

BusyCursor::BusyCursor() {
    Application::Instance().requestsUnderWay.fetch_add(1);
    if (!OnWindowThread()) return;
    // The override reaches the windows at once; no event is processed, so no other handler can
    // run while the caller waits.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    shown_ = true;
}

BusyCursor::~BusyCursor() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
    Application::Instance().requestsUnderWay.fetch_sub(1);
}

bool RequestUnderWay() {
    return Application::Instance().requestsUnderWay.load() > 0;
}

}  // namespace smsdock
