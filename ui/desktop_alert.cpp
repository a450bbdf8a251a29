#include "ui/desktop_alert.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include "ui/application.h"
#include "ui/qt_text.h"

namespace smsdock {

void RequestAttention(std::string_view window) {
    Application& app = Application::Instance();
    app.Call(0, [&] {
        if (LayerWindow* found = app.FindWindow(window)) QApplication::alert(found);
        return 0;
    });
}

void NotifyDesktop(const Text& title, const Text& body) {
    Application::Instance().Call(0, [&] {
        // The freedesktop notification service, which every Linux desktop runs (and starts on
        // demand). The message is sent without waiting for the answer; without a session bus
        // or without the service it goes nowhere.
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return 0;
        QDBusMessage notify = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        notify << QStringLiteral("SmsDock") << 0u << QStringLiteral("smsdock") << ToQString(title)
               << ToQString(body) << QStringList() << QVariantMap() << -1;
        bus.send(notify);
        return 0;
    });
}

}  // namespace smsdock
