/*
 * Keeps one window control's state and passes it to the backend view that shows it. The
 * constructor fills in only what the control's kind uses. MakeView then has the window create the
 * view and pushes that state onto it. Setters store the value first and then update the view, so
 * every setter needs a view that MakeView made. Reads come from the kept state or from the view.
 * List rows change only through ChangeRows, which tells the view before and after each change.
 * Raise sends events to the bound handlers.
 */
#include "ui/control.h"

#include "text/code_page.h"
#include "text/gbk_literal.h"
#include "ui/label_layout.h"
#include "ui/properties.h"
#include "ui/url_opener.h"

namespace smsdock {

namespace {

// Only these three kinds get label treatment: the caption goes through LabelShownText, and the
// text colour can be changed later.
bool IsLabelKind(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::TransparentLabel ||
           kind == ControlKind::HyperlinkLabel;
}

// Captions of buttons and group boxes would otherwise turn "&" into a shortcut mark.
std::u16string WithoutShortcuts(const Text& text) {
    // Converting first means each "&" is tested as a UTF-16 unit of the shown text. Doubling it
    // makes it show as itself, for example "A&B" becomes "A&&B".
    std::u16string shown;
    for (const char16_t unit : GbkToUtf16String(text)) {
        shown += unit;
        if (unit == u'&') shown += u'&';
    }
    return shown;
}

}  // namespace

// kind_ is set in the initializer list before HasCaption and IsLabel read it. Hyperlinks default
// to blue and other labels to black when no colour is described. A list view gets a ListRows sized
// to its described column count.
Control::Control(const ControlDescription& description) : kind_(description.kind) {
    if (HasCaption()) caption_ = Gbk(description.text);
    if (IsLabel()) {
        const bool link = kind_ == ControlKind::HyperlinkLabel;
        colour_ = description.textColour.value_or(link ? Rgb(0, 0, 255) : Rgb(0, 0, 0));
        if (link) linkTarget_ = Gbk(description.linkTarget);
    }
    if (kind_ == ControlKind::ListView) {
        colour_ = description.textColour.value_or(kListTextColour);
        rows_ = std::make_unique<ListRows>(static_cast<int>(description.columns.size()));
    }
}

bool Control::MakeView(backend::WindowView& window, Control* group,
                       const ControlDescription& description) {
    // The group's view is used as the parent, so the group must already have its view. rows_ is
    // null for every kind except the list view.
    view_ = window.CreateControl(description, group ? group->view_ : nullptr, *this, rows_.get());
    if (!view_) return false;
    // Each control goes below the ones before it, so where controls overlap at start the one
    // described first is on top.
    view_->SendToBack();
    // Now that a view exists, the caption and colour stored by the constructor are pushed to it.
    // Other kinds pass a described colour only to the view, so TextColour still reads 0 for them.
    if (HasCaption()) SetCaption(caption_);
    if (IsLabel() || kind_ == ControlKind::ListView) {
        view_->SetTextColour(colour_);
    } else if (description.textColour) {
        view_->SetTextColour(*description.textColour);
    }
    // An empty picture needs no decoding. A picture the view rejects makes the whole creation
    // fail.
    if (kind_ == ControlKind::PictureBox && !description.picture.empty() &&
        !view_->SetPicture(description.picture))
        return false;
    // period_ starts at 0 and SetPeriod returns early when nothing changes, so a described period
    // of 0 starts no timer.
    if (kind_ == ControlKind::Timer) SetPeriod(description.period);
    return true;
}

bool Control::HasCaption() const {
    return IsLabel() || kind_ == ControlKind::Button || kind_ == ControlKind::RadioButton ||
           kind_ == ControlKind::GroupBox;
}

bool Control::IsLabel() const {
    return IsLabelKind(kind_);
}

Text Control::Caption() const {
    return HasCaption() ? caption_ : Text();
}

// The bytes are kept unchanged for Caption. Labels show their laid-out form, and the other kinds
// show the text with "&" doubled.
void Control::SetCaption(const Text& text) {
    if (!HasCaption()) return;
    caption_ = text;
    view_->SetText(IsLabel() ? LabelShownText(text) : WithoutShortcuts(text));
}

Colour Control::TextColour() const {
    return IsLabel() || kind_ == ControlKind::ListView ? colour_ : 0;
}

// The top byte is masked off before storing, for example 0x12345678 is kept as 0x345678. Only
// labels accept the change.
void Control::SetTextColour(Colour colour) {
    if (!IsLabel()) return;
    colour_ = colour & 0xFFFFFF;
    view_->SetTextColour(colour_);
}

bool Control::Visible() const {
    return view_->Visible();
}

void Control::SetVisible(bool visible) {
    view_->SetVisible(visible);
}

void Control::BringToTop() {
    view_->BringToTop();
}

void Control::SetPicture(const Bytes& picture) {
    if (kind_ == ControlKind::PictureBox) view_->SetPicture(picture);
}

int Control::Period() const {
    return kind_ == ControlKind::Timer ? period_ : 0;
}

// Negative periods count as 0. Setting the same period again returns early, so a running timer is
// not restarted. A period of 0 leaves the timer stopped.
void Control::SetPeriod(int milliseconds) {
    if (kind_ != ControlKind::Timer) return;
    if (milliseconds < 0) milliseconds = 0;
    if (milliseconds == period_) return;
    view_->StopTimer();
    period_ = milliseconds;
    if (period_ > 0) view_->StartTimer(period_);
}

bool Control::Checked() const {
    return kind_ == ControlKind::RadioButton && view_->Checked();
}

int Control::CurrentSelection() const {
    return kind_ == ControlKind::ComboBox ? view_->CurrentSelection() : -1;
}

void Control::SetCurrentSelection(int index) {
    if (kind_ != ControlKind::ComboBox) return;
    // Any index outside the items clears the selection. With three items, index 3 or -2 both
    // become -1.
    const bool item = index >= 0 && index < static_cast<int>(items_.size());
    view_->SetCurrentSelection(item ? index : -1);
}

int Control::SelectedRow() const {
    return kind_ == ControlKind::ListView ? view_->SelectedRow() : -1;
}

// apply runs between the two notifications, so the view is never told about a change that rows_
// does not yet hold.
template <class F>
void Control::ChangeRows(const backend::RowsChange& change, F&& apply) {
    view_->RowsChanging(change);
    apply(*rows_);
    view_->RowsChanged(change);
}

// The view is told only when there are rows to drop. The deletion count grows on every call on a
// list, even one that was already empty.
void Control::DeleteAllRows() {
    if (!rows_) return;
    if (rows_->RowCount() > 0)
        ChangeRows({.kind = backend::RowsChange::Kind::kReset},
                   [](ListRows& rows) { rows.Clear(); });
    ++deletions_;
}

int Control::InsertRow() {
    if (!rows_) return -1;
    // New rows go at the end, so with five rows the new one is row 5, and that is the value
    // returned.
    const int row = rows_->RowCount();
    ChangeRows({.kind = backend::RowsChange::Kind::kInserted, .firstRow = row, .lastRow = row},
               [](ListRows& rows) { rows.AppendRow(); });
    return row;
}

void Control::AppendRows(const std::vector<std::vector<Text>>& rows) {
    if (!rows_ || rows.empty()) return;
    // Appending three rows to a list of five reports rows 5 to 7 as inserted.
    const int first = rows_->RowCount();
    ChangeRows({.kind = backend::RowsChange::Kind::kInserted,
                .firstRow = first,
                .lastRow = first + static_cast<int>(rows.size()) - 1},
               [&](ListRows& list) { list.AppendRows(rows); });
}

void Control::SetCellText(int row, int column, const Text& text) {
    // A cell outside the list is ignored and the view is told nothing. The change covers only that
    // one cell.
    if (!rows_ || !rows_->Holds(row, column)) return;
    ChangeRows({.kind = backend::RowsChange::Kind::kUpdated,
                .firstRow = row,
                .lastRow = row,
                .firstColumn = column,
                .lastColumn = column},
               [&](ListRows& rows) { rows.SetCell(row, column, text); });
}

Text Control::CellText(int row, int column) const {
    return rows_ ? rows_->CellText(row, column) : Text();
}

void Control::SetRowMarks(int row, const RowMarks& marks) {
    // Marks cover the whole row, so the change spans columns 0 to ColumnCount()-1. Column 0 is
    // used only to check that the row exists.
    if (!rows_ || !rows_->Holds(row, 0)) return;
    ChangeRows({.kind = backend::RowsChange::Kind::kUpdated,
                .firstRow = row,
                .lastRow = row,
                .firstColumn = 0,
                .lastColumn = rows_->ColumnCount() - 1},
               [&](ListRows& rows) { rows.SetMarks(row, marks); });
}

void Control::ClearItems() {
    if (kind_ != ControlKind::ComboBox) return;
    items_.clear();
    view_->ClearItems();
}

void Control::AddItem(const Text& text, int value) {
    if (kind_ != ControlKind::ComboBox) return;
    items_.emplace_back(text, value);
    view_->AddItem(GbkToUtf16String(text));
}

Text Control::ItemText(int index) const {
    // These read items_, which only AddItem fills and only for combo boxes. Other kinds therefore
    // get empty text here and -1 from ItemValue.
    if (index < 0 || index >= static_cast<int>(items_.size())) return {};
    return items_[static_cast<std::size_t>(index)].first;
}

int Control::ItemValue(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return -1;
    return items_[static_cast<std::size_t>(index)].second;
}

void Control::ShowMenu(int x, int y, std::vector<MenuItem> items) {
    std::vector<backend::MenuEntry> entries;
    entries.reserve(items.size());
    // The items are taken by value so each action can be moved into its backend entry. Captions
    // are converted from GBK on the way.
    for (MenuItem& item : items)
        entries.push_back({GbkToUtf16String(item.caption), std::move(item.action), item.checkable,
                           item.checked, item.enabled});
    view_->ShowMenu(x, y, std::move(entries));
}

void Control::Raise(Event event, const EventArgs& args) {
    // A hyperlink label's left press only opens its link, so a handler bound to LeftButtonDown on
    // such a label never runs.
    if (kind_ == ControlKind::HyperlinkLabel && event == Event::LeftButtonDown) {
        OpenUrl(linkTarget_);
        return;
    }
    const auto found = handlers_.find(event);
    if (found == handlers_.end() || !found->second) return;
    // Running a copy keeps the callable alive even if it removes this control and with it
    // handlers_.
    const EventHandler handler = found->second;  // the handler may destroy this control
    handler(args);
}

}  // namespace smsdock
