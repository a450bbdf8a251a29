#include "ui/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "ui/application.h"
#include "ui/qt_text.h"

namespace smsdock {

void ShowPopupMenu(std::string_view window, std::string_view control, int x, int y,
                   std::vector<MenuItem> items) {
    Application& app = Application::Instance();
    if (!app.OnWindowThread() || items.empty()) return;
    Control* found = app.FindControl(window, control);
    QWidget* widget = found ? found->Widget() : nullptr;
    if (!widget) return;

    auto* menu = new QMenu(widget);  // owned by the control, deleted when it closes
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (MenuItem& item : items) {
        QAction* action = menu->addAction(ToQString(item.caption));
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        // The chosen item's action runs from the event loop once the menu is gone, so a
        // handler that waits for a page or opens a window does not do it inside the menu.
        QObject::connect(action, &QAction::triggered, widget,
                         [widget, run = std::move(item.action)] {
                             if (run) QTimer::singleShot(0, widget, run);
                         });
    }
    menu->popup(widget->mapToGlobal(QPoint(x, y)));
}

}  // namespace smsdock
