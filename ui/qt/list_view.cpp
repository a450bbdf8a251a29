/*
 * Backs the report-style list with a Qt table view. ListModel answers Qt's queries by reading the
 * layer's ListRows on each call and stores only the column titles itself. It learns of each change
 * in two steps, Changing before the rows change and Changed after, so Qt's paired begin and end
 * calls enclose the change. ListView sets the table up as a read-only, single-row selector with
 * fixed row heights and the described column widths, and turns Qt's mouse handling into the
 * layer's Clicked, DoubleClicked and MenuRequested events. EmphasisDelegate draws the cells that
 * answer the emphasis role.
 */
#include "ui/qt/list_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include "ui/label_layout.h"
#include "ui/list_rows.h"
#include "ui/qt/qt_text.h"

namespace smsdock::qt {

namespace {

// Draws a cell with an emphasized part as the list draws every cell (background, selection,
// focus), then its text in one line with that part bold and coloured. Other cells are left to
// the usual drawing.
class EmphasisDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Cells without an emphasized part answer nothing for this role (see ListModel::data), so
        // they take the stock drawing path.
        const QVariant emphasis = index.data(ListModel::kEmphasisRole);
        if (!emphasis.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The style draws the background, selection and focus of a copy whose text is emptied, so
        // it draws no text under the layout painted below.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const bool selected = item.state.testFlag(QStyle::State_Selected);
        // Chooses the palette group from the cell's state (disabled first, then active or
        // inactive) so the plain text matches the colour of ordinary cells.
        const QPalette::ColorGroup group =
            !item.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
            : item.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                        : QPalette::Inactive;
        const QColor plain =
            item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

        QTextCharFormat strong;
        strong.setFontWeight(QFont::Bold);
        // On a selected row the emphasized part keeps the highlighted text colour and is only
        // bold, so it stays readable on the highlight.
        strong.setForeground(selected ? plain : ToQColor(kEmphasisColour));
        // The point carries the start in x and the length in y, in UTF-16 units; for example (3,
        // 4) makes characters 3 to 6 bold.
        const QPoint part = emphasis.toPoint();
        QTextLayout layout(text, item.font);
        layout.setFormats({{part.x(), part.y(), strong}});
        QTextOption noWrap;
        noWrap.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(noWrap);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // A huge line width keeps all the text on one line; the clip rectangle set below cuts off
        // what does not fit.
        if (line.isValid()) line.setLineWidth(1e6);
        layout.endLayout();

        QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        area.adjust(margin, 0, -margin, 0);
        painter->save();
        painter->setClipRect(area);
        painter->setPen(plain);
        const qreal top = area.top() + (area.height() - (line.isValid() ? line.height() : 0)) / 2;
        layout.draw(painter, QPointF(area.left(), top));
        painter->restore();
    }
};

}  // namespace

// ---- ListModel ------------------------------------------------------------------------------

ListModel::ListModel(const std::vector<ListColumn>& columns, const ListRows& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {
    // Keeps only the titles; cell contents are read from rows_ on every query, so the rows object
    // must outlive the model.
    for (const ListColumn& column : columns)
        titles_.push_back(QString::fromUtf8(column.title));
}

int ListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, so Qt never sees child items.
    return parent.isValid() ? 0 : rows_.RowCount();
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.ColumnCount();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    // Any cell that rows_ does not hold answers an empty value for every role.
    if (!index.isValid() || !rows_.Holds(index.row(), index.column())) return {};
    const ListRows::Row& row = rows_.At(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(row.cells[static_cast<std::size_t>(index.column())].shown);
        case Qt::ToolTipRole:
            return row.toolTip.empty() ? QVariant() : QVariant(ToQString(row.toolTip));
        case Qt::ForegroundRole:
            // Marked rows take the marked colour in every cell; other rows fall back to the
            // palette's Text colour, which SetTextColour sets.
            return row.marked ? QVariant(ToQColor(kMarkedRowColour)) : QVariant();
        case kEmphasisRole:
            // Only the row's emphasis column answers, and only with a positive length; a zero
            // length means no emphasis.
            if (row.emphasisColumn != index.column() || row.emphasis.length <= 0) return {};
            return QPoint(row.emphasis.start, row.emphasis.length);
        default:
            return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display titles are given; a section past the stored titles answers nothing.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(titles_.size()))
        return {};
    return titles_[static_cast<std::size_t>(section)];
}

// Updates need no advance notice, because Qt asks for begin calls only before a reset or an
// insertion.
void ListModel::Changing(const backend::RowsChange& change) {
    switch (change.kind) {
        case backend::RowsChange::Kind::kReset:
            beginResetModel();
            break;
        case backend::RowsChange::Kind::kInserted:
            // firstRow and lastRow are inclusive; for example, appending 3 rows to 10 passes 10
            // and 12.
            beginInsertRows({}, change.firstRow, change.lastRow);
            break;
        case backend::RowsChange::Kind::kUpdated:
            break;
    }
}

void ListModel::Changed(const backend::RowsChange& change) {
    switch (change.kind) {
        case backend::RowsChange::Kind::kReset:
            endResetModel();
            break;
        case backend::RowsChange::Kind::kInserted:
            endInsertRows();
            break;
        case backend::RowsChange::Kind::kUpdated:
            // Marks a rectangle of cells as changed; both corners are inclusive.
            emit dataChanged(index(change.firstRow, change.firstColumn),
                             index(change.lastRow, change.lastColumn));
            break;
    }
}

// ---- ListView -------------------------------------------------------------------------------

ListView::ListView(const ControlDescription& description, QWidget* parent,
                   backend::ControlEvents& events, const ListRows& rows)
    : WidgetView(parent), events_(events), model_(new ListModel(description.columns, rows, this)) {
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
    // The row height comes from the font's pixel size through ListRowHeight, and Fixed mode stops
    // rows from being resized.
    verticalHeader()->setDefaultSectionSize(ListRowHeight(QFontInfo(font()).pixelSize()));
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(8);  // the style's minimum exceeds 36
    // Any column beyond description.columns keeps the header's default width.
    for (std::size_t column = 0; column < description.columns.size(); ++column)
        setColumnWidth(static_cast<int>(column), description.columns[column].width);

    QPalette palette = this->palette();
    // Base is the cell background; a description without a colour gets kListBackColour.
    palette.setColor(QPalette::Base, ToQColor(description.backColour.value_or(kListBackColour)));
    setPalette(palette);
}

void ListView::SetTextColour(Colour colour) {
    QPalette palette = this->palette();
    // Marked rows keep their own colour from ForegroundRole; this sets the colour of all other
    // text.
    palette.setColor(QPalette::Text, ToQColor(colour));
    setPalette(palette);
}

void ListView::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at;
    // From the mouse the menu is asked for only over a cell, at the pointer. From the keyboard it
    // is asked for only when a row is selected, at the centre of that row's cell in column 1,
    // scrolled into view first.
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The right press has already selected the row under the pointer.
        if (!indexAt(event->pos()).isValid()) return;
        // Event positions are in viewport coordinates; the layer receives them relative to the
        // list widget, header included.
        at = viewport()->mapTo(this, event->pos());
    } else {
        const int row = SelectedRow();
        if (row < 0) return;
        const QModelIndex cell = model_->index(row, 1);
        scrollTo(cell);
        at = viewport()->mapTo(this, visualRect(cell).center());
    }
    event->accept();
    const Qt::KeyboardModifiers keys = event->modifiers();
    // Only raises the request, carrying the point and the Ctrl, Shift and Alt state; no menu is
    // shown here.
    events_.Raise(Event::MenuRequested,
                  {at.x(), at.y(), keys.testFlag(Qt::ControlModifier),
                   keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier)});
}

int ListView::SelectedRow() const {
    // Returns the lowest selected row, or -1 when none is selected.
    const QModelIndexList rows = selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& row : rows)
        if (first < 0 || row.row() < first) first = row.row();
    return first;
}

void ListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // Selects the row under the pointer for its menu; arms no click.
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid())
            selectionModel()->setCurrentIndex(
                at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The press never reaches QTableView, so a right press does nothing beyond this selection.
        event->accept();
        return;
    }
    const bool left = event->button() == Qt::LeftButton;
    // QTableView's double-click handling can pass its event on to mousePressEvent; inDoubleClick_
    // stops that second press from arming a click.
    if (left && !inDoubleClick_) clickArmed_ = true;
    QTableView::mousePressEvent(event);
    // A left press on empty space clears the selection and the current cell, which the table would
    // otherwise keep.
    if (left && !indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
    }
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    // Raised after the table handles the release, so the selection already shows the click. Only
    // an armed press counts, so the release after a double click raises nothing.
    if (event->button() == Qt::LeftButton && clickArmed_) {
        clickArmed_ = false;
        events_.Raise(Event::Clicked, PointerArgs(event));
    }
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // Disarms so the release after the second press raises no Clicked; a double click therefore
    // gives Clicked, then DoubleClicked.
    clickArmed_ = false;
    // The handler may destroy the list; QPointer becomes null in that case, and the method returns
    // before touching any members.
    const QPointer<ListView> alive(this);
    events_.Raise(Event::DoubleClicked, PointerArgs(event));
    if (!alive) return;
    inDoubleClick_ = true;
    QTableView::mouseDoubleClickEvent(event);
    inDoubleClick_ = false;
}

}  // namespace smsdock::qt
