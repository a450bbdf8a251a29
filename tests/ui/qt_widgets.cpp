/*
 * Finds the layer's visible top-level widgets by object name and sends mouse input through QTest
 * to the native window once it is exposed. Points are given in the target widget's coordinates and
 * mapped onto its top-level window first. Each input helper processes events afterwards, so
 * handlers have run when it returns.
 */
#include "tests/ui/qt_widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

namespace smsdock::gui {

QWidget* OpenWindow(std::string_view window) {
    const QString name = QString::fromUtf8(window.data(), static_cast<int>(window.size()));
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible()) return top;
    return nullptr;
}

void CloseAllWindows() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) top->close();
    // The layer destroys closed windows from the event loop.
    QTest::qWait(1);
    // An ordinary event pass does not run deferred deletions, so they are sent explicitly to
    // destroy the closed windows now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

QWindow* Exposed(QWidget* target, QPoint& at) {
    QWidget* top = target->window();
    // An unexposed window gets no input; the caller then sends nothing but still processes events.
    if (!QTest::qWaitForWindowExposed(top)) return nullptr;
    at = target->mapTo(top, at);
    return top->windowHandle();
}

}  // namespace

void Press(QWidget* target, QPoint at, Qt::MouseButton button) {
    if (QWindow* window = Exposed(target, at)) QTest::mousePress(window, button, {}, at);
    QCoreApplication::processEvents();
}

void Click(QWidget* target, QPoint at, Qt::MouseButton button) {
    if (QWindow* window = Exposed(target, at)) QTest::mouseClick(window, button, {}, at);
    QCoreApplication::processEvents();
}

void DoubleClick(QWidget* target, QPoint at) {
    if (QWindow* window = Exposed(target, at)) QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        // The condition is checked before the clock, so one that already holds returns true at
        // once; otherwise it is polled every 5 ms.
        QTest::qWait(5);
    }
    return true;
}

QMessageBox* OpenMessageBox() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) return box;
    return nullptr;
}

}  // namespace smsdock::gui
