#pragma once

// Helpers for the tests that still drive the window layer's widgets on Qt's offscreen platform
// directly, until they move onto the test driver. Widgets are found by object name, which is
// the window's or the control's name.

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/ui/gui_harness.h"
#include "text/text.h"

class QMessageBox;

namespace smsdock::gui {

// The open (visible) window of that name, or null.
QWidget* OpenWindow(std::string_view window);
// A control's widget (or timer) in an open window, or null.
template <class T = QWidget>
T* Find(std::string_view window, std::string_view control) {
    QWidget* top = OpenWindow(window);
    return top ? top->findChild<T*>(
                     QString::fromUtf8(control.data(), static_cast<int>(control.size())))
               : nullptr;
}

// Closes every window of the layer and lets it destroy them.
void CloseAllWindows();

// Mouse input through the window system, as a user's would arrive: the window must be exposed,
// and a window blocked by a modal one receives nothing.
void Press(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void DoubleClick(QWidget* target, QPoint at);

// Processes events until `condition` holds or the time is up; whether it held. It returns as
// soon as the condition holds, so the default leaves a slow or busy machine (the sanitizers, a
// parallel build) all the time it could need; only a condition that never comes costs it.
inline constexpr int kGenerousWaitMs = 30'000;
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kGenerousWaitMs);

// The visible message box, if one is open.
QMessageBox* OpenMessageBox();

}  // namespace smsdock::gui
