// Desktop notifications on Linux: the freedesktop notification service over D-Bus.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include "ui/qt/qt_text.h"
#include "ui/qt/qt_toolkit.h"

namespace smsdock::qt {

void QtToolkit::NotifyDesktop(std::u16string_view title, std::u16string_view body) {
    // Every Linux desktop runs the service (and starts it on demand). The message is sent
    // without waiting for the answer; without a session bus or without the service it goes
    // nowhere.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QStringLiteral("SmsDock") << 0u << QStringLiteral("smsdock") << ToQString(title)
           << ToQString(body) << QStringList() << QVariantMap() << -1;
    bus.send(notify);
}

}  // namespace smsdock::qt
