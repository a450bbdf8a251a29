/*
 * Builds a window as a top-level widget of fixed client size at the described place, named after
 * the window, and creates its controls in it or in a group box's widget. A close, from the user or
 * from Close, is accepted and then reported to the layer through the events object.
 */
#include "ui/qt/window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

#include "ui/qt/controls.h"
#include "ui/qt/qt_text.h"

namespace smsdock::qt {

WindowWidget::WindowWidget(const WindowDescription& description, backend::WindowEvents& events)
    : events_(events) {
    setObjectName(QString::fromUtf8(description.name));
    // Closing the last such window does not end the application's event loop.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(description.clientWidth, description.clientHeight);
    move(description.left, description.top);
}

backend::ControlView* WindowWidget::CreateControl(const ControlDescription& description,
                                                  backend::ControlView* group,
                                                  backend::ControlEvents& events,
                                                  const ListRows* rows) {
    QWidget* parent = group ? dynamic_cast<QWidget*>(group) : this;
    return parent ? qt::CreateControl(description, parent, events, rows) : nullptr;
}

void WindowWidget::SetCaption(std::u16string_view caption) {
    setWindowTitle(ToQString(caption));
}

void WindowWidget::SetOwner(backend::WindowView& owner) {
    // winId creates the native window, so windowHandle is not null.
    winId();
    windowHandle()->setTransientParent(static_cast<WindowWidget&>(owner).windowHandle());
}

void WindowWidget::BringForward() {
    if (isMinimized()) {
        showNormal();
    } else {
        raise();
        activateWindow();
    }
}

void WindowWidget::RequestAttention() {
    QApplication::alert(this);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    events_.Closed();
}

}  // namespace smsdock::qt
