/*
 * Provides the Qt widgets that show each kind of window control. Every widget is also a Control
 * holding the kept caption bytes, colour and handlers. CreateControl picks the widget for a
 * description's kind, and each constructor applies the shared name, font, geometry and visibility
 * through Place. Labels lay out and paint their own text. A list view shows a ListModel of GBK
 * cells with their converted forms, and EmphasisDelegate draws a bold part in a cell. Widget
 * signals and mouse events become Raise calls with Clicked, DoubleClicked, MenuRequested,
 * LeftButtonDown or Tick.
 */
#include "ui/controls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <cmath>

#include "text/gbk_literal.h"
#include "ui/properties.h"
#include "ui/qt_text.h"
#include "ui/url_opener.h"

namespace smsdock {

namespace {

// The low byte is red, the next green and the third blue, so 0x0000FF gives pure red. Any top byte
// is ignored.
QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The control's font: the parent's, at the described character height and weight.
QFont ControlFont(const ControlDescription& description, const QWidget* parent) {
    // Starting from the parent's font keeps its family. A height of 0 or less keeps the parent's
    // size. Bold is always set, so false clears a bold inherited from the parent.
    QFont font = parent ? parent->font() : QFont();
    if (description.fontHeight > 0) font.setPixelSize(description.fontHeight);
    font.setBold(description.bold);
    return font;
}

void Place(QWidget* widget, const ControlDescription& description) {
    // The font is derived from the parent's, so the widget must already have its parent when this
    // runs.
    widget->setObjectName(QString::fromUtf8(description.name));
    widget->setFont(ControlFont(description, widget->parentWidget()));
    widget->setGeometry(description.left, description.top, description.width, description.height);
    widget->setVisible(description.visible);
}

void SetForeground(QWidget* widget, Colour colour) {
    // All three roles are set so that a label's text, a text field and a button caption all take
    // the colour.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::Text, ToQColor(colour));
    palette.setColor(QPalette::ButtonText, ToQColor(colour));
    widget->setPalette(palette);
}

// Captions of buttons and group boxes would otherwise turn "&" into a shortcut mark.
QString WithoutShortcuts(const Text& text) {
    // Each "&" is doubled so it shows as itself: "A&B" becomes "A&&B".
    return ToQString(text).replace('&', "&&");
}

EventArgs PointerArgs(const QMouseEvent* event) {
    // Coordinates are the press position within the widget, truncated to whole pixels, followed by
    // the Ctrl, Shift and Alt states.
    const QPoint at = event->position().toPoint();
    const Qt::KeyboardModifiers keys = event->modifiers();
    return {at.x(), at.y(), keys.testFlag(Qt::ControlModifier), keys.testFlag(Qt::ShiftModifier),
            keys.testFlag(Qt::AltModifier)};
}

// Every kind of line break becomes one forced break of the text layout.
QString ShownForm(const Text& text) {
    QString shown = ToQString(text);
    // "\r\n" is replaced before the single characters, so that pair gives one break and not two.
    shown.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QChar('\r'), QChar::LineSeparator);
    shown.replace(QChar('\n'), QChar::LineSeparator);
    return shown;
}

bool Decodes(const Bytes& picture) {
    // This only tests whether Qt can decode the data. The decoded image is thrown away.
    return !QImage::fromData(picture.data(), static_cast<int>(picture.size())).isNull();
}

}  // namespace

void Control::Raise(Event event, const EventArgs& args) const {
    // A missing or empty handler does nothing.
    const auto found = handlers_.find(event);
    if (found == handlers_.end() || !found->second) return;
    const EventHandler handler = found->second;  // the handler may destroy this control
    handler(args);
}

int LinePitch(const QFont& font) {
    // This is the label line height, two pixels more than the font's pixel size; a 12-pixel font
    // gives 14.
    return QFontInfo(font).pixelSize() + 2;
}

// ---- TextLabel ------------------------------------------------------------------------------

TextLabel::TextLabel(const ControlDescription& description, QWidget* parent)
    : QWidget(parent), Control(description.kind) {
    Place(this, description);
    // The link target is stored for every label kind but used only by the hyperlink kind. The link
    // look comes from underlining the already-placed font and showing a pointing-hand cursor.
    const bool link = description.kind == ControlKind::HyperlinkLabel;
    colour_ = description.textColour.value_or(link ? Rgb(0, 0, 255) : Rgb(0, 0, 0));
    linkTarget_ = Gbk(description.linkTarget);
    if (link) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        setCursor(Qt::PointingHandCursor);
    }
    // A transparent label lets whatever lies below show through; a plain label paints the
    // window's background behind its text.
    setAutoFillBackground(description.kind == ControlKind::Label);
    SetCaption(Gbk(description.text));
}

void TextLabel::SetCaption(const Text& text) {
    // The bytes are kept for reading back, and shown_ holds the converted text that paintEvent
    // lays out.
    caption_ = text;
    shown_ = ShownForm(text);
    update();
}

void TextLabel::SetTextColour(Colour colour) {
    // Only the stored colour changes; paintEvent picks it up on the repaint that update schedules.
    colour_ = colour & 0xFFFFFF;
    update();
}

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(ToQColor(colour_));
    const QFont& shownFont = font();
    const int pitch = LinePitch(shownFont);
    const int pixels = QFontInfo(shownFont).pixelSize();

    QTextLayout layout(shown_, shownFont, this);
    // A label tall enough for several lines wraps its text at its width; a one-line label cuts
    // it off instead of pushing the rest onto a line it cannot show.
    QTextOption option;
    // With a pitch of 14, a label 28 pixels high wraps its text and one 27 pixels high does not.
    option.setWrapMode(height() >= 2 * pitch ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                             : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        // The baseline sits where a character of the font's height, one pixel below the line's
        // top, ends; the font's own ascent and descent do not widen the pitch.
        const double baseline = top + 1 + std::round(pixels * 0.88);
        line.setPosition(QPointF(0, baseline - line.ascent()));
        top += pitch;
    }
    layout.endLayout();
    // Text that fits is centred vertically; text taller than the label starts at its top.
    const int offset = top < height() ? (height() - top) / 2 : 0;
    layout.draw(&painter, QPointF(0, offset));
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
    // The press is consumed, so the base class never sees a hyperlink's left press.
    if (Kind() == ControlKind::HyperlinkLabel && event->button() == Qt::LeftButton) {
        OpenUrl(linkTarget_);
        return;
    }
    QWidget::mousePressEvent(event);
}

// ---- Buttons and group box ------------------------------------------------------------------

Button::Button(const ControlDescription& description, QWidget* parent)
    : QPushButton(parent), Control(description.kind) {
    Place(this, description);
    if (description.textColour) SetForeground(this, *description.textColour);
    SetCaption(Gbk(description.text));
    // The lambda raises the event with no pointer data. Qt disconnects it when the button is
    // destroyed.
    connect(this, &QPushButton::clicked, this, [this] { Raise(Event::Clicked); });
}

void Button::SetCaption(const Text& text) {
    caption_ = text;
    setText(WithoutShortcuts(text));
}

RadioButton::RadioButton(const ControlDescription& description, QWidget* parent)
    : QRadioButton(parent), Control(description.kind) {
    Place(this, description);
    if (description.textColour) SetForeground(this, *description.textColour);
    SetCaption(Gbk(description.text));
    setChecked(description.checked);
    // Every click counts, also one on the button that is already checked.
    connect(this, &QRadioButton::clicked, this, [this] { Raise(Event::Clicked); });
}

void RadioButton::SetCaption(const Text& text) {
    caption_ = text;
    setText(WithoutShortcuts(text));
}

GroupBox::GroupBox(const ControlDescription& description, QWidget* parent)
    : QGroupBox(parent), Control(description.kind) {
    Place(this, description);
    if (description.textColour) SetForeground(this, *description.textColour);
    SetCaption(Gbk(description.text));
}

void GroupBox::SetCaption(const Text& text) {
    caption_ = text;
    setTitle(WithoutShortcuts(text));
}

// ---- ComboBox -------------------------------------------------------------------------------

namespace {
constexpr int kValueRole = Qt::UserRole;
constexpr int kTextRole = Qt::UserRole + 1;
}  // namespace

ComboBox::ComboBox(const ControlDescription& description, QWidget* parent)
    : QComboBox(parent), Control(description.kind) {
    Place(this, description);
    setEditable(false);
    // An insert policy matters only to editable boxes and this box is not editable, so every item
    // is appended in order.
    setInsertPolicy(QComboBox::InsertAtBottom);
    // The described height includes the dropped list; the closed box keeps the height its font
    // asks for.
    setGeometry(description.left, description.top, description.width, sizeHint().height());
    if (description.textColour) SetForeground(this, *description.textColour);
}

void ComboBox::SetCurrentSelection(int index) {
    // Any index outside the items clears the selection, for example index 5 on a box of five
    // items.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboBox::ClearItems() {
    clear();
}

void ComboBox::AddItem(const Text& text, int value) {
    // This is read before addItem, because adding to an empty box selects the new item.
    const bool noSelection = currentIndex() < 0;
    addItem(ToQString(text), value);
    // The original GBK bytes are stored next to the shown text, so ItemText gives back exactly
    // what was added without converting from the QString. addItem stores the value under
    // Qt::UserRole, which is kValueRole.
    setItemData(count() - 1, QByteArray(text.c_str(), text.size()), kTextRole);
    // Qt selects the first item added to an empty box; the page selector must not.
    if (noSelection) setCurrentIndex(-1);
}

Text ComboBox::ItemText(int index) const {
    if (index < 0 || index >= count()) return {};
    // The bytes stored by AddItem are returned. An index outside the items gives empty text, and
    // ItemValue gives -1 in that case.
    return Text(itemData(index, kTextRole).toByteArray().toStdString());
}

int ComboBox::ItemValue(int index) const {
    if (index < 0 || index >= count()) return -1;
    return itemData(index, kValueRole).toInt();
}

// ---- ListModel and ListView -----------------------------------------------------------------

namespace {

// The text colour of a marked row, and of an emphasized part outside the selection; inside
// the selection the emphasized part takes the selection's own text colour, made bold.
const QColor kMarkedRowColour(0, 128, 0);
const QColor kEmphasisColour(0, 0, 205);

// Draws a cell with an emphasized part as the list draws every cell (background, selection,
// focus), then its text in one line with that part bold and coloured. Other cells are left to
// the usual drawing.
class EmphasisDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The emphasis is a QPoint holding the start in x and the length in y, counted in UTF-16
        // units of the shown text. ListModel::data sets it only on the row's emphasis column.
        const QVariant emphasis = index.data(ListModel::kEmphasisRole);
        if (!emphasis.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        // Drawing with the text cleared lets the style paint the background, selection and focus
        // exactly as for any other cell, with no text over them.
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const bool selected = item.state.testFlag(QStyle::State_Selected);
        // The colour group follows the item's state, so the plain text uses the same colour an
        // ordinary cell would have.
        const QPalette::ColorGroup group =
            !item.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
            : item.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                        : QPalette::Inactive;
        const QColor plain =
            item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

        QTextCharFormat strong;
        strong.setFontWeight(QFont::Bold);
        strong.setForeground(selected ? plain : kEmphasisColour);
        const QPoint part = emphasis.toPoint();
        QTextLayout layout(text, item.font);
        layout.setFormats({{part.x(), part.y(), strong}});
        QTextOption noWrap;
        noWrap.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(noWrap);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // A very large width stops the single line from breaking. Text beyond the cell is cut by
        // the clip rectangle below.
        if (line.isValid()) line.setLineWidth(1e6);
        layout.endLayout();

        QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        // The text area is narrowed on both sides by the focus-frame margin plus one pixel.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        area.adjust(margin, 0, -margin, 0);
        painter->save();
        painter->setClipRect(area);
        painter->setPen(plain);
        // The line is centred vertically in the area: a 14-pixel line in an 18-pixel area starts 2
        // pixels below the top.
        const qreal top = area.top() + (area.height() - (line.isValid() ? line.height() : 0)) / 2;
        layout.draw(painter, QPointF(area.left(), top));
        painter->restore();
    }
};

}  // namespace

ListModel::ListModel(std::vector<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent) {
    // Only the titles are kept. Their count fixes the column count of every row.
    for (const ListColumn& column : columns)
        titles_.push_back(QString::fromUtf8(column.title));
}

int ListModel::rowCount(const QModelIndex& parent) const {
    // The model is flat: no index has children, so a valid parent gives zero rows and zero
    // columns.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

bool ListModel::Holds(int row, int column) const {
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    // Indexes outside the rows or columns give an empty QVariant for every role.
    if (!index.isValid() || !Holds(index.row(), index.column())) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return row.cells[static_cast<std::size_t>(index.column())].shown;
        case Qt::ToolTipRole:
            return row.toolTip.isEmpty() ? QVariant() : QVariant(row.toolTip);
        case Qt::ForegroundRole:
            // Marked rows show in green; unmarked rows return nothing so the view's palette colour
            // applies.
            return row.marked ? QVariant(kMarkedRowColour) : QVariant();
        case kEmphasisRole:
            // Only the row's emphasis column, and only with a positive length, carries the role.
            // Every other cell is drawn normally.
            if (row.emphasisColumn != index.column() || row.emphasisLength <= 0) return {};
            return QPoint(row.emphasisStart, row.emphasisLength);
        default:
            return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return {};
    return titles_[static_cast<std::size_t>(section)];
}

void ListModel::Clear() {
    // An empty model is left alone, so views are not reset for nothing.
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int ListModel::AppendRow() {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    // A new row has one empty cell per column and no marks.
    rows_.push_back({.cells = std::vector<Entry>(titles_.size())});
    endInsertRows();
    return row;
}

void ListModel::AppendRows(const std::vector<std::vector<Text>>& rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    // Adding two rows to a model of four announces rows 4 to 5.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.reserve(rows_.size() + rows.size());
    for (const std::vector<Text>& texts : rows) {
        std::vector<Entry>& cells =
            rows_.emplace_back(Row{.cells = std::vector<Entry>(titles_.size())}).cells;
        // Extra texts beyond the column count are dropped, and missing ones leave their cells
        // empty.
        for (std::size_t column = 0; column < cells.size() && column < texts.size(); ++column)
            cells[column] = {texts[column], ToQString(texts[column])};
    }
    endInsertRows();
}

void ListModel::SetCell(int row, int column, const Text& text) {
    // Cells outside the model are ignored. Only the display role is reported as changed.
    if (!Holds(row, column)) return;
    Entry& cell = rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
    cell.text = text;
    cell.shown = ToQString(text);
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

Text ListModel::Cell(int row, int column) const {
    if (!Holds(row, column)) return {};
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text;
}

void ListModel::SetMarks(int row, const RowMarks& marks) {
    // Row existence is checked through column 0. The old marks are cleared first, so marks whose
    // emphasis cannot be used remove any earlier emphasis.
    if (!Holds(row, 0)) return;
    Row& target = rows_[static_cast<std::size_t>(row)];
    target.marked = marks.marked;
    target.toolTip = ToQString(marks.toolTip);
    target.emphasisColumn = -1;
    target.emphasisStart = target.emphasisLength = 0;
    // The emphasized bytes, counted again in the units of the shown text.
    if (Holds(row, marks.emphasisColumn) && marks.emphasisStart >= 0 && marks.emphasisLength > 0) {
        const std::string& bytes =
            target.cells[static_cast<std::size_t>(marks.emphasisColumn)].text.str();
        // Byte offsets become UTF-16 units. With 4 bytes forming two GBK characters followed by
        // "ab", a start of 4 and a length of 2 give a start of 2 and a length of 2. substr limits
        // a length that runs past the end, and a start at or past the end emphasizes nothing.
        const auto start = static_cast<std::size_t>(marks.emphasisStart);
        if (start < bytes.size()) {
            target.emphasisColumn = marks.emphasisColumn;
            target.emphasisStart = static_cast<int>(ToQString(Text(bytes.substr(0, start))).size());
            target.emphasisLength = static_cast<int>(
                ToQString(Text(bytes.substr(start, static_cast<std::size_t>(marks.emphasisLength))))
                    .size());
        }
    }
    // Marks affect colour, tooltip and emphasis across the row, so every column of it is reported.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

ListView::ListView(const ControlDescription& description, QWidget* parent)
    : QTableView(parent),
      Control(description.kind),
      model_(new ListModel(description.columns, this)) {
    Place(this, description);
    setModel(model_);
    setItemDelegate(new EmphasisDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the label pitch plus four pixels, so a 12-pixel font gives 18-pixel rows.
    verticalHeader()->setDefaultSectionSize(LinePitch(font()) + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(8);  // the style's minimum exceeds 36
    for (std::size_t column = 0; column < description.columns.size(); ++column)
        setColumnWidth(static_cast<int>(column), description.columns[column].width);

    colour_ = description.textColour.value_or(Rgb(0, 0, 0));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, ToQColor(colour_));
    // Text colour defaults to black and the background to white when none is described.
    palette.setColor(QPalette::Base, ToQColor(description.backColour.value_or(Rgb(255, 255, 255))));
    setPalette(palette);
}

void ListView::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at;
    // A mouse request over empty space raises nothing. The point is mapped from the viewport to
    // the widget, so the header's height is included.
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The right press has already selected the row under the pointer.
        if (!indexAt(event->pos()).isValid()) return;
        at = viewport()->mapTo(this, event->pos());
    } else {
        // A keyboard request uses the selected row's second column, scrolled into view, and raises
        // nothing when no row is selected.
        const int row = SelectedRow();
        if (row < 0) return;
        const QModelIndex cell = model_->index(row, 1);
        scrollTo(cell);
        at = viewport()->mapTo(this, visualRect(cell).center());
    }
    event->accept();
    const Qt::KeyboardModifiers keys = event->modifiers();
    Raise(Event::MenuRequested, {at.x(), at.y(), keys.testFlag(Qt::ControlModifier),
                                 keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier)});
}

int ListView::SelectedRow() const {
    // This returns the lowest selected row, or -1 when nothing is selected.
    const QModelIndexList rows = selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& row : rows)
        if (first < 0 || row.row() < first) first = row.row();
    return first;
}

void ListView::mousePressEvent(QMouseEvent* event) {
    // The base class never sees a right press, so it neither starts a drag nor arms a click.
    if (event->button() == Qt::RightButton) {
        // Selects the row under the pointer for its menu; arms no click.
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid())
            selectionModel()->setCurrentIndex(
                at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    const bool left = event->button() == Qt::LeftButton;
    // A press handled during the base class's double-click work does not arm a click.
    if (left && !inDoubleClick_) clickArmed_ = true;
    QTableView::mousePressEvent(event);
    // A left press below the last row clears both the selection and the current index.
    if (left && !indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
    }
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    // The base class handles the release first, so a Clicked handler sees the selection the click
    // made. Clicked is raised only for an armed press, and only once.
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && clickArmed_) {
        clickArmed_ = false;
        Raise(Event::Clicked, PointerArgs(event));
    }
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // Disarming here stops the release that follows from raising Clicked as well.
    clickArmed_ = false;
    const QPointer<ListView> alive(this);
    Raise(Event::DoubleClicked, PointerArgs(event));
    // QPointer turns null if the handler destroyed the list, so the base class is then not called
    // on a deleted object.
    if (!alive) return;
    inDoubleClick_ = true;
    QTableView::mouseDoubleClickEvent(event);
    inDoubleClick_ = false;
}

// ---- PictureBox -----------------------------------------------------------------------------

PictureBox::PictureBox(const ControlDescription& description, QWidget* parent)
    : QWidget(parent), Control(description.kind) {
    Place(this, description);
    // A shown box hides what lies beneath it, also where it has no picture to draw.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const Bytes& picture) {
    // An empty or undecodable picture leaves a null image, and the box then shows only the window
    // background.
    picture_ = QImage();
    if (!picture.empty()) picture_.loadFromData(picture.data(), static_cast<int>(picture.size()));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window's background wherever the picture does not reach: an empty box, and the
    // margins of a picture scaled down to fit.
    painter.fillRect(rect(), palette().window());
    if (picture_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize shown = picture_.size();
    // Pictures are only scaled down, never enlarged. A 200x100 picture in a 100x100 box is drawn
    // at 100x50 at (0,25), and a smaller picture is centred at its own size.
    if (shown.width() > width() || shown.height() > height())
        shown.scale(size(), Qt::KeepAspectRatio);
    const QRect target((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                       shown.width(), shown.height());
    painter.drawImage(target, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // A left press is consumed and raised with its position and modifier keys. Other buttons go to
    // QWidget.
    if (event->button() == Qt::LeftButton) {
        Raise(Event::LeftButtonDown, PointerArgs(event));
        return;
    }
    QWidget::mousePressEvent(event);
}

// ---- Timer ----------------------------------------------------------------------------------

Timer::Timer(const ControlDescription& description, QObject* parent)
    : QTimer(parent), Control(description.kind) {
    setObjectName(QString::fromUtf8(description.name));
    // A precise timer keeps ticks close to the requested period.
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [this] { Raise(Event::Tick); });
    // period_ starts at 0, so a described period of 0 leaves the timer stopped.
    SetPeriod(description.period);
}

void Timer::SetPeriod(int milliseconds) {
    // Negative periods count as 0. The same period returns early without a restart, and 0 stops
    // ticking.
    if (milliseconds < 0) milliseconds = 0;
    if (milliseconds == period_) return;
    stop();
    period_ = milliseconds;
    if (period_ > 0) start(period_);
}

// ---- Factory --------------------------------------------------------------------------------

Control* CreateControl(const ControlDescription& description, QWidget* parent) {
    switch (description.kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
        case ControlKind::HyperlinkLabel:
            return new TextLabel(description, parent);
        case ControlKind::Button:
            return new Button(description, parent);
        case ControlKind::RadioButton:
            return new RadioButton(description, parent);
        case ControlKind::GroupBox:
            return new GroupBox(description, parent);
        case ControlKind::ComboBox:
            return new ComboBox(description, parent);
        case ControlKind::ListView:
            return new ListView(description, parent);
        case ControlKind::PictureBox: {
            // A described picture that Qt cannot decode makes creation fail, so no box is made at
            // all. An empty picture gives an empty box.
            if (!description.picture.empty() && !Decodes(description.picture)) return nullptr;
            auto* box = new PictureBox(description, parent);
            box->SetPicture(description.picture);
            return box;
        }
        case ControlKind::Timer:
            return new Timer(description, parent);
    }
    // This is reached only for a kind the switch does not list, and gives no control.
    return nullptr;
}

}  // namespace smsdock
