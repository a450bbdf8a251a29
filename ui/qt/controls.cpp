/*
 * Builds the Qt widget for each control kind of a window description and wires its signals and
 * mouse presses to the layer's backend::ControlEvents. CreateControl picks a class by ControlKind.
 * Each widget constructor runs Place to apply the described name, font, geometry and visibility,
 * and some then adjust it. Text arrives as UTF-16 and colours as 0x00BBGGRR values that ToQColor
 * converts.
 */
#include "ui/qt/controls.h"

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "ui/label_layout.h"
#include "ui/list_rows.h"
#include "ui/qt/list_view.h"
#include "ui/qt/qt_text.h"

namespace smsdock::qt {

namespace {

// The control's font: the parent's, at the described character height and weight.
QFont ControlFont(const ControlDescription& description, const QWidget* parent) {
    QFont font = parent ? parent->font() : QFont();
    // A fontHeight of 0 or below keeps the parent's size. Bold is always set or cleared from the
    // description, so a non-bold control overrides a bold parent.
    if (description.fontHeight > 0) font.setPixelSize(description.fontHeight);
    font.setBold(description.bold);
    return font;
}

void SetForeground(QWidget* widget, Colour colour) {
    // Labels, edit text and buttons read different palette roles, so all three get the colour. The
    // palette is copied and set back because palette() is read-only.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::Text, ToQColor(colour));
    palette.setColor(QPalette::ButtonText, ToQColor(colour));
    widget->setPalette(palette);
}

}  // namespace

QColor ToQColor(Colour colour) {
    // Red is the low byte: 0x008000 gives QColor(0, 128, 0) and 0xCD0000 gives QColor(0, 0, 205).
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

void Place(QWidget* widget, const ControlDescription& description) {
    widget->setObjectName(QString::fromUtf8(description.name));
    // The font is taken from the parent widget, so the widget must already have its parent when
    // Place runs.
    widget->setFont(ControlFont(description, widget->parentWidget()));
    widget->setGeometry(description.left, description.top, description.width, description.height);
    widget->setVisible(description.visible);
}

EventArgs PointerArgs(const QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Qt::KeyboardModifiers keys = event->modifiers();
    return {at.x(), at.y(), keys.testFlag(Qt::ControlModifier), keys.testFlag(Qt::ShiftModifier),
            keys.testFlag(Qt::AltModifier)};
}

int LinePitch(const QFont& font) {
    return smsdock::LinePitch(QFontInfo(font).pixelSize());
}

void ShowMenuAt(QWidget* widget, int x, int y, std::vector<backend::MenuEntry> entries) {
    if (entries.empty()) return;
    auto* menu = new QMenu(widget);  // owned by the control, deleted when it closes
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (backend::MenuEntry& entry : entries) {
        QAction* action = menu->addAction(ToQString(entry.caption));
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        action->setEnabled(entry.enabled);
        // The chosen item's action runs from the event loop once the menu is gone, so a
        // handler that waits for a page or opens a window does not do it inside the menu.
        QObject::connect(action, &QAction::triggered, widget,
                         [widget, run = std::move(entry.action)] {
                             // The widget is the context of both the connection and the
                             // single-shot timer, so if the control is destroyed first the action
                             // never runs.
                             if (run) QTimer::singleShot(0, widget, run);
                         });
    }
    // popup returns at once, unlike exec, which is what lets ShowMenuAt return while the menu
    // stays open.
    menu->popup(widget->mapToGlobal(QPoint(x, y)));
}

// ---- TextLabel ------------------------------------------------------------------------------

TextLabel::TextLabel(const ControlDescription& description, QWidget* parent,
                     backend::ControlEvents& events)
    : WidgetView(parent), events_(events), link_(description.kind == ControlKind::HyperlinkLabel) {
    Place(this, description);
    // A hyperlink label is underlined and gets a pointing-hand cursor; the underline is added to
    // the font Place has just set.
    if (link_) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        setCursor(Qt::PointingHandCursor);
    }
    // A transparent label lets whatever lies below show through; a plain label paints the
    // window's background behind its text.
    setAutoFillBackground(description.kind == ControlKind::Label);
}

void TextLabel::SetText(std::u16string_view text) {
    shown_ = ToQString(text);
    update();
}

void TextLabel::SetTextColour(Colour colour) {
    colour_ = colour;
    update();
}

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(ToQColor(colour_));
    const QFont& shownFont = font();
    const int pitch = LinePitch(shownFont);
    const int pixels = QFontInfo(shownFont).pixelSize();

    QTextLayout layout(shown_, shownFont, this);
    QTextOption option;
    // Whether the text wraps depends only on LabelWraps given the label's height and the pitch;
    // without wrapping each paragraph stays on one line.
    option.setWrapMode(LabelWraps(height(), pitch) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                   : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int top = 0;
    // Lines are spaced at the layer's pitch rather than Qt's line spacing, and each is placed so
    // its baseline falls where LineBaseline puts it for that line's top. After the loop, top is
    // the lines times the pitch; for example 3 lines at pitch 16 give 48.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, LineBaseline(top, pixels) - line.ascent()));
        top += pitch;
    }
    layout.endLayout();
    // LabelTopOffset receives that total height and the label's height and gives the vertical
    // offset at which the whole block is drawn.
    layout.draw(&painter, QPointF(0, LabelTopOffset(top, height())));
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
    // A hyperlink's left press: the layer opens its link.
    if (link_ && event->button() == Qt::LeftButton) {
        events_.Raise(Event::LeftButtonDown, PointerArgs(event));
        return;
    }
    QWidget::mousePressEvent(event);
}

// ---- Buttons and group box ------------------------------------------------------------------

Button::Button(const ControlDescription& description, QWidget* parent,
               backend::ControlEvents& events)
    : WidgetView(parent) {
    Place(this, description);
    // The lambda keeps a reference to events, so the ControlEvents object must outlive the button;
    // the same holds for each control below that raises events.
    connect(this, &QPushButton::clicked, this,
            [&events] { events.Raise(Event::Clicked, EventArgs{}); });
}

void Button::SetText(std::u16string_view text) {
    setText(ToQString(text));
}

void Button::SetTextColour(Colour colour) {
    SetForeground(this, colour);
}

RadioButton::RadioButton(const ControlDescription& description, QWidget* parent,
                         backend::ControlEvents& events)
    : WidgetView(parent) {
    Place(this, description);
    // The initial state comes from the description, and Qt's auto-exclusive radio buttons then
    // keep one checked among siblings.
    setChecked(description.checked);
    // Every click counts, also one on the button that is already checked.
    connect(this, &QRadioButton::clicked, this,
            [&events] { events.Raise(Event::Clicked, EventArgs{}); });
}

void RadioButton::SetText(std::u16string_view text) {
    setText(ToQString(text));
}

void RadioButton::SetTextColour(Colour colour) {
    SetForeground(this, colour);
}

GroupBox::GroupBox(const ControlDescription& description, QWidget* parent) : WidgetView(parent) {
    Place(this, description);
}

void GroupBox::SetText(std::u16string_view text) {
    setTitle(ToQString(text));
}

void GroupBox::SetTextColour(Colour colour) {
    SetForeground(this, colour);
}

// ---- ComboBox -------------------------------------------------------------------------------

ComboBox::ComboBox(const ControlDescription& description, QWidget* parent) : WidgetView(parent) {
    Place(this, description);
    setEditable(false);
    setInsertPolicy(QComboBox::InsertAtBottom);
    // The described height includes the dropped list; the closed box keeps the height its font
    // asks for.
    setGeometry(description.left, description.top, description.width, sizeHint().height());
}

void ComboBox::SetTextColour(Colour colour) {
    SetForeground(this, colour);
}

void ComboBox::AddItem(std::u16string_view text) {
    const bool noSelection = currentIndex() < 0;
    addItem(ToQString(text));
    // Qt selects the first item added to an empty box; the page selector must not.
    if (noSelection) setCurrentIndex(-1);
}

// ---- PictureBox -----------------------------------------------------------------------------

PictureBox::PictureBox(const ControlDescription& description, QWidget* parent,
                       backend::ControlEvents& events)
    : WidgetView(parent), events_(events) {
    Place(this, description);
    // A shown box hides what lies beneath it, also where it has no picture to draw.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureBox::SetPicture(const Bytes& picture) {
    // The old picture is dropped first, so bytes that fail to decode leave the box empty instead
    // of keeping the previous picture. The result tells whether a picture is now shown.
    picture_ = QImage();
    if (!picture.empty()) picture_.loadFromData(picture.data(), static_cast<int>(picture.size()));
    update();
    return !picture_.isNull();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window's background wherever the picture does not reach: an empty box, and the
    // margins of a picture scaled down to fit.
    painter.fillRect(rect(), palette().window());
    if (picture_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize shown = picture_.size();
    // Pictures are only scaled down, keeping their aspect ratio, and then centred. A 200×100
    // picture in a 100×100 box is drawn at 100×50 from (0, 25), while a 50×40 one keeps its size
    // from (25, 30).
    if (shown.width() > width() || shown.height() > height())
        shown.scale(size(), Qt::KeepAspectRatio);
    const QRect target((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                       shown.width(), shown.height());
    painter.drawImage(target, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Only the left button raises LeftButtonDown; other presses take Qt's default handling.
        events_.Raise(Event::LeftButtonDown, PointerArgs(event));
        return;
    }
    QWidget::mousePressEvent(event);
}

// ---- Timer ----------------------------------------------------------------------------------

Timer::Timer(const ControlDescription& description, QObject* parent, backend::ControlEvents& events)
    : QTimer(parent) {
    setObjectName(QString::fromUtf8(description.name));
    // A timer is not a widget, so Place does not apply and only the name is set; PreciseTimer
    // keeps Qt from coarsening the interval.
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [&events] { events.Raise(Event::Tick, EventArgs{}); });
}

// ---- Factory --------------------------------------------------------------------------------

backend::ControlView* CreateControl(const ControlDescription& description, QWidget* parent,
                                    backend::ControlEvents& events, const ListRows* rows) {
    // The three label kinds share TextLabel, which tells them apart by the description's kind. A
    // list view draws from the layer's ListRows, so without rows none is made.
    switch (description.kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
        case ControlKind::HyperlinkLabel:
            return new TextLabel(description, parent, events);
        case ControlKind::Button:
            return new Button(description, parent, events);
        case ControlKind::RadioButton:
            return new RadioButton(description, parent, events);
        case ControlKind::GroupBox:
            return new GroupBox(description, parent);
        case ControlKind::ComboBox:
            return new ComboBox(description, parent);
        case ControlKind::ListView:
            return rows ? new ListView(description, parent, events, *rows) : nullptr;
        case ControlKind::PictureBox:
            return new PictureBox(description, parent, events);
        case ControlKind::Timer:
            return new Timer(description, parent, events);
    }
    return nullptr;
}

}  // namespace smsdock::qt
