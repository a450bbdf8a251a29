// The test driver on Qt: input through QTest into the windows' QWindows, as the window system
// would deliver it, and reads from the widgets themselves.

#include "ui/test_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <map>

#include "ui/application.h"
#include "ui/layer_window.h"
#include "ui/message_box.h"
#include "ui/properties.h"
#include "ui/qt/controls.h"

namespace smsdock::driver {

namespace {

// Passes the length explicitly, so the view need not end in a null character.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Alpha is dropped; only red, green and blue reach Rgb.
Colour ColourOf(const QColor& colour) {
    return Rgb(colour.red(), colour.green(), colour.blue());
}

// ---- The window layer's windows and controls, as widgets ----

QWidget* WindowWidget(std::string_view window) {
    // A window that is registered but not yet shown, or hidden, counts as absent. Every action on
    // it does nothing and every read returns the empty value.
    const LayerWindow* found = Application::Instance().FindWindow(window);
    auto* widget = found ? dynamic_cast<QWidget*>(&found->View()) : nullptr;
    return widget && widget->isVisible() ? widget : nullptr;
}

// A control counts only while its window is visible, so a control of a hidden window reads as
// missing.
smsdock::Control* SharedControl(std::string_view window, std::string_view control) {
    return WindowWidget(window) ? Application::Instance().FindControl(window, control) : nullptr;
}

// The control's view (a widget, or a timer), as the class the backend made it of.
template <class T>
T* ControlAs(std::string_view window, std::string_view control) {
    // dynamic_cast gives null when the view is of another class, so asking a timer's view for a
    // QWidget gives null.
    smsdock::Control* found = SharedControl(window, control);
    return found ? dynamic_cast<T*>(found->View()) : nullptr;
}

QWidget* ControlWidget(std::string_view window, std::string_view control) {
    return ControlAs<QWidget>(window, control);
}

// The name of the control a widget of the window belongs to; "" for none.
std::string ControlOwning(std::string_view window, const QWidget* widget) {
    // Walks from the hit widget up through its parents to the window. At each step it scans every
    // control for one whose view is that widget, so an inner part of a control (a list's viewport)
    // names the control. The match nearest the hit wins, so a control inside a group box is named
    // rather than the box.
    const LayerWindow* top = Application::Instance().FindWindow(window);
    if (!top) return {};
    const auto* topWidget = dynamic_cast<const QWidget*>(&top->View());
    for (; widget && widget != topWidget; widget = widget->parentWidget())
        for (const auto& [name, control] : top->Controls())
            if (dynamic_cast<const QWidget*>(control->View()) == widget) return name;
    return {};
}

Picture PictureOf(const QImage& image) {
    // Converting to RGB32 first lets pixel() give plain RGB whatever format the grab had; pushing
    // row by row matches Picture::At's y * width + x.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture{rgb.width(), rgb.height(), {}};
    picture.pixels.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            picture.pixels.push_back(Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    return picture;
}

Modality ModalityOf(const QWidget* widget) {
    // Only WindowModal and ApplicationModal block anything; NonModal and any other value give
    // kNone.
    switch (widget->windowModality()) {
        case Qt::WindowModal:
            return Modality::kOwner;
        case Qt::ApplicationModal:
            return Modality::kProgram;
        default:
            return Modality::kNone;
    }
}

// A button's or group box's caption as it reads: "&&" shows one "&", a single "&" marks the
// shortcut and is not shown.
std::string Shown(const QString& caption) {
    // Skips a "&" and keeps the character after it. "Save && &Quit" gives "Save & Quit": the first
    // "&&" keeps one "&", and "&Q" keeps "Q". A "&" as the last character is kept as it stands.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown.toStdString();
}

// ---- Input ----

// The window of `target`, exposed and ready for input, with `at` turned into its coordinates.
QWindow* Exposed(QWidget* target, QPoint& at) {
    // QTest delivers to the QWindow, so `at` is mapped from the target into the top-level widget.
    // When the window is not exposed within kGenerousWaitMs the result is null and the gesture is
    // skipped.
    QWidget* top = target->window();
    if (!QTest::qWaitForWindowExposed(top, kGenerousWaitMs)) return nullptr;
    at = target->mapTo(top, at);
    return top->windowHandle();
}

Qt::MouseButton QtButton(MouseButton button) {
    // Any button other than right maps to the left button.
    return button == MouseButton::kRight ? Qt::RightButton : Qt::LeftButton;
}

void ClickWidget(QWidget* target, QPoint at, MouseButton button) {
    if (!target) return;
    // The events are processed afterwards so that the handlers the click raised have run before
    // the call returns, even when no click was sent.
    if (QWindow* window = Exposed(target, at)) QTest::mouseClick(window, QtButton(button), {}, at);
    QCoreApplication::processEvents();
}

void DoubleClickWidget(QWidget* target, QPoint at) {
    if (!target) return;
    if (QWindow* window = Exposed(target, at)) QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// The point of a list view (in its own coordinates) where a cell shows; row -1 is the empty
// area below the rows.
QPoint CellPoint(QTableView* view, int row, int column) {
    // For row -1 the point lies 20 pixels in and 5 above the viewport's bottom edge. Otherwise it
    // is the centre of the cell. visualRect is in viewport coordinates, so the point is mapped
    // into the view's, which ClickWidget then maps to the window.
    const QPoint inViewport = row < 0
                                  ? QPoint(20, view->viewport()->height() - 5)
                                  : view->visualRect(view->model()->index(row, column)).center();
    return view->viewport()->mapTo(view, inViewport);
}

QMessageBox* VisibleMessageBox() {
    // Dialogs with an owner are top-level widgets too. With several boxes visible, the first in
    // topLevelWidgets' order is returned.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) return box;
    return nullptr;
}

// An unknown result gives NoButton, for which the box has no button, so PressMessageBoxButton
// returns false.
QMessageBox::StandardButton ButtonGiving(int result) {
    switch (result) {
        case kIdOk:
            return QMessageBox::Ok;
        case kIdCancel:
            return QMessageBox::Cancel;
        case kIdAbort:
            return QMessageBox::Abort;
        case kIdRetry:
            return QMessageBox::Retry;
        case kIdIgnore:
            return QMessageBox::Ignore;
        case kIdYes:
            return QMessageBox::Yes;
        case kIdNo:
            return QMessageBox::No;
        default:
            return QMessageBox::NoButton;
    }
}

// NoIcon and any other icon give 0, MessageBoxState's "none".
int IconFlag(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Critical:
            return kMbIconError;
        case QMessageBox::Question:
            return kMbIconQuestion;
        case QMessageBox::Warning:
            return kMbIconWarning;
        case QMessageBox::Information:
            return kMbIconInformation;
        default:
            return 0;
    }
}

// A pop-up that is not a QMenu, such as a combo box's list, casts to null and so counts as no
// menu.
QMenu* ActiveMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

// ---- The window thread's events ---------------------------------------------------------------

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    // The condition is checked before the clock, so one that already holds returns true even with
    // a zero timeout. Between checks qWait handles events for about 5 ms.
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(5);
    }
    return true;
}

void ProcessEvents() {
    // Only the events already pending; timers that fall due later are not waited for.
    QCoreApplication::processEvents();
}

void ProcessEventsFor(int milliseconds) {
    // Unlike ProcessEvents, keeps handling events, timers included, until the time has passed.
    QTest::qWait(milliseconds);
}

int EventLoopLevel() {
    // Counts the QEventLoops running on this thread, so a modal window's or message box's exec
    // adds one.
    return QThread::currentThread()->loopLevel();
}

void RunLater(int milliseconds, std::function<void()> action) {
    // qApp as the context runs the action on the application object's thread and drops it if the
    // application is destroyed first.
    QTimer::singleShot(milliseconds, qApp, std::move(action));
}

// Keeps QTimer out of the header, so tests that include it need no Qt.
struct RepeatingAction::State {
    QTimer timer;
};

// The timer starts at once. When the State is destroyed, the QTimer goes with it and its
// connection to the action ends.
RepeatingAction::RepeatingAction(int intervalMs, std::function<void()> action)
    : state_(std::make_unique<State>()) {
    state_->timer.setInterval(intervalMs);
    QObject::connect(&state_->timer, &QTimer::timeout, std::move(action));
    state_->timer.start();
}

RepeatingAction::~RepeatingAction() = default;

void RepeatingAction::Stop() {
    state_->timer.stop();
}

// QTimer::start on a running timer restarts the interval from now.
void RepeatingAction::Start() {
    state_->timer.start();
}

// ---- Windows --------------------------------------------------------------------------------

bool WindowOpen(std::string_view window) {
    return WindowWidget(window) != nullptr;
}

WindowState Window(std::string_view window) {
    // pos() of a top-level widget includes the frame, while width and height are the client area.
    // The background is the palette's Window colour, not a grabbed pixel.
    const QWidget* top = WindowWidget(window);
    if (!top) return {};
    return {.open = true,
            .caption = top->windowTitle().toStdString(),
            .position = {top->pos().x(), top->pos().y()},
            .clientSize = {top->width(), top->height()},
            .minimised = top->isMinimized(),
            .modality = ModalityOf(top),
            .onThisThread = top->thread() == QThread::currentThread(),
            .background = ColourOf(top->palette().color(QPalette::Window))};
}

bool WaitForWindow(std::string_view window) {
    // WindowWidget already requires visibility, so a window not yet shown returns false at once;
    // only exposure is waited for.
    QWidget* top = WindowWidget(window);
    return top && QTest::qWaitForWindowExposed(top, kGenerousWaitMs);
}

void CloseWindow(std::string_view window) {
    // close() goes through closeEvent, the same path as the close button.
    if (QWidget* top = WindowWidget(window)) top->close();
}

void MinimiseWindow(std::string_view window) {
    if (QWidget* top = WindowWidget(window)) top->showMinimized();
}

// Top-level widgets include message boxes and open pop-up menus, so these close too. The short
// wait lets the layer react to the closes. The explicit DeferredDelete delivery then runs the
// deleteLater destructions that event processing inside a running loop can leave pending.
void CloseAllWindows() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) top->close();
    // The layer destroys closed windows from the event loop.
    QTest::qWait(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Picture Grab(std::string_view window, std::string_view control) {
    // An empty control name grabs the whole window widget; grab() renders the widget itself, so
    // other windows covering it do not show.
    QWidget* target = control.empty() ? WindowWidget(window) : ControlWidget(window, control);
    return target ? PictureOf(target->grab().toImage()) : Picture{};
}

bool SaveWindowPicture(std::string_view window, const std::string& path) {
    QWidget* top = WindowWidget(window);
    // False both for no such window and when the file cannot be written.
    return top && top->grab().save(QString::fromStdString(path), "PNG");
}

// ---- Controls -------------------------------------------------------------------------------

ControlState Control(std::string_view window, std::string_view control) {
    // A timer has no widget, so only exists and kind are filled in for it.
    smsdock::Control* found = SharedControl(window, control);
    if (!found) return {};
    ControlState state{.exists = true, .kind = found->Kind()};
    auto* widget = dynamic_cast<QWidget*>(found->View());
    if (!widget) return state;  // a timer
    QWidget* top = widget->window();
    // Set only for a control inside a group box, from that box's object name. A control placed
    // directly in the window keeps "".
    if (widget->parentWidget() != top)
        state.parent = widget->parentWidget()->objectName().toStdString();
    const QRect place = widget->geometry();
    state.place = {place.x(), place.y(), place.width(), place.height()};
    const QPoint corner = widget->mapTo(top, QPoint(0, 0));
    state.inWindow = {corner.x(), corner.y(), place.width(), place.height()};
    // isHidden reads the control's own flag, so a control inside a hidden group box still reads as
    // shown.
    state.shown = !widget->isHidden();
    state.fontHeight = widget->font().pixelSize();
    state.bold = widget->font().bold();
    const QPalette& palette = widget->palette();
    // Text and Base are the defaults; the checks below replace the text colour for labels, buttons
    // and group boxes. TextLabel is tested first, so a label never reaches the button branch.
    state.textColour = ColourOf(palette.color(QPalette::Text));
    state.backColour = ColourOf(palette.color(QPalette::Base));
    if (auto* label = dynamic_cast<qt::TextLabel*>(widget)) {
        state.textColour = label->TextColour();
        // The label's line separators become "\n", the form ControlState promises.
        state.text = QString(label->ShownText()).replace(QChar::LineSeparator, '\n').toStdString();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        state.textColour = ColourOf(palette.color(QPalette::ButtonText));
        state.text = Shown(button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        state.textColour = ColourOf(palette.color(QPalette::WindowText));
        state.text = Shown(group->title());
    }
    return state;
}

std::string ControlAt(std::string_view window, Point at) {
    // childAt returns the deepest visible child at the point, the topmost where siblings overlap.
    // Empty client area gives null and so "".
    QWidget* top = WindowWidget(window);
    return top ? ControlOwning(window, top->childAt(at.x, at.y)) : std::string();
}

bool Above(std::string_view window, std::string_view upper, std::string_view lower) {
    QWidget* up = ControlWidget(window, upper);
    QWidget* down = ControlWidget(window, lower);
    // Controls with different parents are never compared and give false.
    if (!up || !down || up->parentWidget() != down->parentWidget()) return false;
    // The parent's children list is its stacking order, last drawn on top. Indices 3 and 1 make
    // `upper` above.
    const QObjectList& stack = up->parentWidget()->children();
    return stack.indexOf(up) > stack.indexOf(down);
}

void SetPlace(std::string_view window, std::string_view control, const Rect& place) {
    // setGeometry leaves the children list, and so the stacking order, as it was.
    if (QWidget* widget = ControlWidget(window, control))
        widget->setGeometry(place.left, place.top, place.width, place.height);
}

void SendToBack(std::string_view window, std::string_view control) {
    // lower() moves the widget to the front of its parent's children list, which Above reads.
    if (QWidget* widget = ControlWidget(window, control)) widget->lower();
}

// ---- Input ----------------------------------------------------------------------------------

void Click(std::string_view window, std::string_view control, Point at, MouseButton button) {
    ClickWidget(ControlWidget(window, control), QPoint(at.x, at.y), button);
}

void Press(std::string_view window, std::string_view control, Point at, MouseButton button) {
    // Only the press is sent; the button stays down with no release.
    QWidget* target = ControlWidget(window, control);
    if (!target) return;
    QPoint point(at.x, at.y);
    if (QWindow* top = Exposed(target, point)) QTest::mousePress(top, QtButton(button), {}, point);
    QCoreApplication::processEvents();
}

void DoubleClick(std::string_view window, std::string_view control, Point at) {
    DoubleClickWidget(ControlWidget(window, control), QPoint(at.x, at.y));
}

void PressKey(std::string_view window, std::string_view control, Key key) {
    // Focus is set first so the control handles the key as the focused widget. The key goes to the
    // widget itself, not through its QWindow as mouse input does.
    QWidget* target = ControlWidget(window, control);
    if (!target) return;
    target->setFocus();
    switch (key) {
        case Key::kDown:
            QTest::keyClick(target, Qt::Key_Down);
            break;
    }
    QCoreApplication::processEvents();
}

void PressMenuKey(std::string_view window, std::string_view control) {
    QWidget* target = ControlWidget(window, control);
    if (!target) return;
    // What Qt makes of the menu key: a context menu event from the keyboard.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), target->mapToGlobal(QPoint()));
    QApplication::sendEvent(target, &key);
    QCoreApplication::processEvents();
}

// ---- List views -----------------------------------------------------------------------------

ListState List(std::string_view window, std::string_view list) {
    const auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    if (!view) return {};
    // Counts every row of the model and reads each column's title from the horizontal header's
    // display data.
    ListState state{.rows = view->model()->rowCount(),
                    .wholeRowSelection = view->selectionBehavior() == QAbstractItemView::SelectRows,
                    .singleSelection = view->selectionMode() == QAbstractItemView::SingleSelection,
                    .gridLines = view->showGrid(),
                    .sortable = view->isSortingEnabled(),
                    .headerShown = view->horizontalHeader()->isVisible(),
                    .rowNumbersShown = view->verticalHeader()->isVisible()};
    for (int column = 0; column < view->model()->columnCount(); ++column)
        state.columns.push_back(
            {view->model()->headerData(column, Qt::Horizontal).toString().toStdString(),
             view->columnWidth(column)});
    return state;
}

std::string ShownCell(std::string_view window, std::string_view list, int row, int column) {
    const auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    // A row or column outside the model gives an invalid index, whose data is empty, hence "".
    return view ? view->model()->index(row, column).data().toString().toStdString() : std::string();
}

std::optional<std::string> RowToolTip(std::string_view window, std::string_view list, int row) {
    const auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    if (!view) return std::nullopt;
    // Only column 0 is read. An invalid variant means no tooltip, which is told apart from an
    // empty one.
    const QVariant tip = view->model()->index(row, 0).data(Qt::ToolTipRole);
    if (!tip.isValid()) return std::nullopt;
    return tip.toString().toStdString();
}

bool RowMarked(std::string_view window, std::string_view list, int row) {
    const auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    // Any foreground value set on column 0 counts as marked, whatever its colour.
    return view && view->model()->index(row, 0).data(Qt::ForegroundRole).isValid();
}

Rect CellPlace(std::string_view window, std::string_view list, int row, int column) {
    const auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    if (!view) return {};
    // visualRect is in the viewport's coordinates; the corner is mapped into the view's, the frame
    // Grab of the list uses.
    const QRect cell = view->visualRect(view->model()->index(row, column));
    const QPoint corner = view->viewport()->mapTo(view, cell.topLeft());
    return {corner.x(), corner.y(), cell.width(), cell.height()};
}

void ClickCell(std::string_view window, std::string_view list, int row, int column,
               MouseButton button) {
    auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    if (view) ClickWidget(view, CellPoint(view, row, column), button);
}

void DoubleClickCell(std::string_view window, std::string_view list, int row, int column) {
    auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    if (view) DoubleClickWidget(view, CellPoint(view, row, column));
}

void ClickHeader(std::string_view window, std::string_view list) {
    auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    // A point near the header's left edge, normally over the first column's section.
    if (view) ClickWidget(view->horizontalHeader(), QPoint(10, 5), MouseButton::kLeft);
}

void SelectRow(std::string_view window, std::string_view list, int row) {
    auto* view = qobject_cast<QTableView*>(ControlWidget(window, list));
    if (!view) return;
    // Sets the selection directly, without mouse or key events; -1 or any negative row clears it.
    if (row < 0) {
        view->clearSelection();
    } else {
        view->selectRow(row);
    }
}

// ---- Other kinds ----------------------------------------------------------------------------

ComboState Combo(std::string_view window, std::string_view combo) {
    const auto* box = qobject_cast<QComboBox*>(ControlWidget(window, combo));
    return box ? ComboState{box->count(), box->isEditable()} : ComboState{};
}

TimerState Timer(std::string_view window, std::string_view timer) {
    const auto* found = ControlAs<QTimer>(window, timer);
    if (!found) return {};
    // QTimer::remainingTime gives -1 for a stopped timer, as TimerState promises.
    return {found->isActive(), found->interval(), found->remainingTime()};
}

Size PictureSize(std::string_view window, std::string_view box) {
    const auto* found = ControlAs<qt::PictureBox>(window, box);
    // A null picture counts as none and gives 0 x 0.
    if (!found || found->Picture().isNull()) return {};
    return {found->Picture().width(), found->Picture().height()};
}

// ---- Message boxes --------------------------------------------------------------------------

std::optional<MessageBoxState> OpenMessageBox() {
    const QMessageBox* box = VisibleMessageBox();
    if (!box) return std::nullopt;
    MessageBoxState state{.caption = box->windowTitle().toStdString(),
                          .text = box->text().toStdString(),
                          .plainText = box->textFormat() == Qt::PlainText,
                          .icon = IconFlag(box->icon()),
                          .modality = ModalityOf(box)};
    // In the order the standard buttons are numbered, which is the order the box offers them.
    QList<QAbstractButton*> buttons = box->buttons();
    // StandardButton values grow in that order, so Cancel and Ok come out as Ok, Cancel. A custom
    // button maps to NoButton, 0, and sorts first.
    std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
        return box->standardButton(a) < box->standardButton(b);
    });
    for (const QAbstractButton* button : buttons)
        state.buttons.push_back(button->text().toStdString());
    // The owner's object name is the window's name, which WindowWidget sets.
    if (const QWidget* owner = box->parentWidget()) state.owner = owner->objectName().toStdString();
    return state;
}

bool PressMessageBoxButton(int result) {
    QMessageBox* box = VisibleMessageBox();
    QAbstractButton* button = box ? box->button(ButtonGiving(result)) : nullptr;
    if (!button) return false;
    // click() delivers the press and the box's handling synchronously.
    button->click();
    return true;
}

bool CloseMessageBox() {
    QMessageBox* box = VisibleMessageBox();
    if (!box) return false;
    box->close();
    return true;
}

// ---- Pop-up menus ---------------------------------------------------------------------------

std::optional<std::vector<MenuItemState>> OpenMenu() {
    const QMenu* menu = ActiveMenu();
    if (!menu) return std::nullopt;
    std::vector<MenuItemState> items;
    // Every action in menu order, separators too, with empty text.
    for (const QAction* action : menu->actions())
        items.push_back({action->text().toStdString(), action->isCheckable(), action->isChecked(),
                         action->isEnabled()});
    return items;
}

bool ChooseMenuItem(std::string_view text) {
    QMenu* menu = ActiveMenu();
    if (!menu) return false;
    for (QAction* action : menu->actions()) {
        // Compared with the raw text, so a caption with a "&" shortcut marker must be given with
        // the marker.
        if (action->text() != Utf8(text)) continue;
        // Clicked at the centre of the item in the menu's own coordinates, so the menu handles it
        // as a real click.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // The result is not checked: a menu that stays open still returns true after the wait.
        WaitUntil([] { return ActiveMenu() == nullptr; });
        // The chosen item's action runs from the event loop once the menu has gone.
        QTest::qWait(20);
        return true;
    }
    return false;
}

void CloseMenu() {
    // Closes without choosing, so no item's action runs.
    if (QMenu* menu = ActiveMenu()) menu->close();
}

// ---- The desktop ----------------------------------------------------------------------------

std::string ClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

void SetClipboardText(std::string_view utf8) {
    QGuiApplication::clipboard()->setText(Utf8(utf8));
}

void ClearClipboard() {
    QGuiApplication::clipboard()->clear();
}

void PutPictureOnClipboard() {
    auto* picture = new QMimeData;  // owned by the clipboard
    // The clipboard then holds image data and no text, so ClipboardText reads "".
    picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(picture);
}

Cursor CursorShown() {
    // Only the application's override cursor is read. None gives kNormal, a wait cursor gives
    // kBusy and any other shape gives kOther.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor) return Cursor::kNormal;
    return cursor->shape() == Qt::WaitCursor ? Cursor::kBusy : Cursor::kOther;
}

}  // namespace smsdock::driver
