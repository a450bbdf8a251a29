/*
 * Shows a virtual report list over a ListRows. The list view holds only a row count and asks for
 * each cell's text, tooltip and colours through notifications that its parent passes back here,
 * answered from the rows. Insertions are counted lazily: the first one marks where the new rows
 * start and defers a single count update, so a burst of inserts costs one update. Mouse messages
 * are handled here so that a left click, a double click and a right press each raise one event,
 * whether or not the list runs its own drag loop. Cells with emphasis are painted by hand with a
 * bold run.
 */
#include "ui/win32/list_view.h"

#include <algorithm>
#include <utility>

#include "ui/label_layout.h"
#include "ui/list_rows.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/window.h"

namespace smsdock::win32 {

namespace {

// LVS_OWNERDATA makes the list virtual: it stores no items, only a count, and every text is asked
// for through LVN_GETDISPINFOW. LVS_SHAREIMAGELISTS keeps the list from destroying the row-height
// image list that rowHeight_ holds.
constexpr DWORD kStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                         LVS_SHOWSELALWAYS | LVS_OWNERDATA | LVS_NOSORTHEADER |
                         LVS_SHAREIMAGELISTS;  // the image list is the view's own
constexpr DWORD kExtendedListStyle =
    LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER | LVS_EX_INFOTIP;

COLORREF ToColorRef(Colour colour) {
    return colour & 0xFFFFFF;  // both are 0x00BBGGRR
}

// Copies as much of `text` as the list's buffer holds, ending with a zero.
void CopyCut(std::u16string_view text, wchar_t* buffer, int capacity) {
    // A null buffer or one with no room is left untouched; a capacity of 1 receives only the zero.
    if (!buffer || capacity <= 0) return;
    const auto count = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = L'\0';
}

}  // namespace

ListView::ListView(const ControlDescription& description, Win32Window& window, HWND parent,
                   backend::ControlEvents& events, const ListRows& rows)
    : ControlWindow(description, window, parent, events),
      rows_(rows),
      textColour_(description.textColour.value_or(kListTextColour)),
      backColour_(description.backColour.value_or(kListBackColour)) {
    // The widths are kept at 96 DPI so that ApplyDpi can scale them again for each DPI.
    for (const ListColumn& column : description.columns)
        columnWidths_.push_back(column.width);
    HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", kStyle, 0, 0, 0, 0, parent,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    // Without a window the view keeps a null handle, and MakeControl drops it.
    if (!list) return;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, kExtendedListStyle, kExtendedListStyle);
    for (std::size_t i = 0; i < description.columns.size(); ++i) {
        std::wstring title = WideFromUtf8(description.columns[i].title);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = description.columns[i].width;
        column.pszText = title.data();
        column.iSubItem = static_cast<int>(i);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    // The background is set both for the list and behind item text, so cells match the empty space
    // around them.
    SendMessageW(list, LVM_SETBKCOLOR, 0, ToColorRef(backColour_));
    SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, ToColorRef(backColour_));
    SendMessageW(list, LVM_SETTEXTCOLOR, 0, ToColorRef(textColour_));
    Adopt(list, true);
}

void ListView::ApplyDpi(UINT dpi) {
    ControlWindow::ApplyDpi(dpi);
    // A bold font of the same height is remade at each DPI to draw the emphasised part of a cell.
    boldFont_ = MakeFont({FontStyle().pixelHeight, true, false}, dpi);
    for (std::size_t i = 0; i < columnWidths_.size(); ++i)
        SendMessageW(Handle(), LVM_SETCOLUMNWIDTH, i, Scaled(columnWidths_[i], dpi));
    // A report view's rows are as high as its small images when those are higher than the
    // font: an empty image list one pixel wide sets the height every backend gives a row.
    const int rowHeight = ListRowHeight(Scaled(FontStyle().pixelHeight, dpi));
    // A 12-pixel font at 144 DPI scales to 18, and ListRowHeight of that gives the image height
    // and so the row height.
    ImageListHandle images(ImageList_Create(1, rowHeight, ILC_COLOR32, 0, 0));
    SendMessageW(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images.get()));
    // The old image list is replaced only after the list has the new one set, so it is never
    // destroyed while still in use.
    rowHeight_ = std::move(images);
}

void ListView::SetTextColour(Colour colour) {
    textColour_ = colour;
    SendMessageW(Handle(), LVM_SETTEXTCOLOR, 0, ToColorRef(colour));
    // FALSE: nothing needs erasing, because only the text colour changes.
    InvalidateRect(Handle(), nullptr, FALSE);
}

int ListView::SelectedRow() const {
    // Starting from -1 searches from the first row; the result is -1 when no row is selected.
    return static_cast<int>(
        SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ListView::RowsChanged(const backend::RowsChange& change) {
    switch (change.kind) {
        case backend::RowsChange::Kind::kReset:
            // Also forgets the selection and the focused row.
            firstUncountedRow_ = -1;
            SendMessageW(Handle(), LVM_DELETEALLITEMS, 0, 0);
            SendMessageW(Handle(), LVM_SETITEMCOUNT, rows_.RowCount(), 0);
            break;
        case backend::RowsChange::Kind::kInserted:
            // Only the first insert since the last sync records its row and schedules a sync. For
            // inserts at rows 10 and 11, one sync sets the count and redraws from row 10 to the
            // last row.
            if (firstUncountedRow_ < 0) {
                firstUncountedRow_ = change.firstRow;
                // Before the input and the painting that follow: posted messages come first.
                Window().Toolkit().Defer([this, alive = Alive()] {
                    // alive expires if the control is destroyed before the deferred call runs, so
                    // the call never reaches a destroyed view.
                    if (!alive.expired()) SyncRowCount();
                });
            }
            break;
        case backend::RowsChange::Kind::kUpdated:
            // The list asks again for the text of rows first through last when it repaints them.
            SendMessageW(Handle(), LVM_REDRAWITEMS, change.firstRow, change.lastRow);
            break;
    }
}

void ListView::SyncRowCount() {
    if (firstUncountedRow_ < 0) return;
    const int first = std::exchange(firstUncountedRow_, -1);
    // NOINVALIDATEALL and NOSCROLL keep the shown rows and the scroll position as they are; only
    // the rows from the first new one down are redrawn after.
    SendMessageW(Handle(), LVM_SETITEMCOUNT, rows_.RowCount(),
                 LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    SendMessageW(Handle(), LVM_REDRAWITEMS, first, rows_.RowCount() - 1);
}

// ---- The click contract ---------------------------------------------------------------------

std::optional<LRESULT> ListView::OnMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return OnLeftPress(message, w, l);
        case WM_LBUTTONUP:
            return OnLeftRelease(w, l);
        case WM_LBUTTONDBLCLK:
            return OnLeftDoubleClick(message, w, l);
        case WM_RBUTTONDOWN:
            return OnRightPress(w, l);
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            return 0;  // the press did all a right click does; no WM_CONTEXTMENU follows
        case WM_CONTEXTMENU:
            return OnContextMenu(l);
        default:
            return ControlWindow::OnMessage(message, w, l);
    }
}

std::optional<LRESULT> ListView::OnLeftPress(UINT message, WPARAM w, LPARAM l) {
    // Any release still armed from an earlier press is dropped, since each press decides again.
    clickArmed_ = false;
    // The point is read as signed 16-bit values, so a point left of or above the list stays
    // negative; it is tested before the default handling moves the selection.
    const bool onRow = RowAt({static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))}) >= 0;
    // The list selects the row, and often waits for the release itself, in a loop of its own
    // that watches for a drag: the release then never reaches this window.
    const LRESULT answer = Default(message, w, l);
    // A press on empty space clears the selection and the focus mark, so the Clicked raised for it
    // sees no row selected.
    if (!onRow) ClearSelection();
    // If the button is still down, the list returned without its own loop and the release will
    // reach this window, which raises Clicked there. Otherwise the list's loop took the release,
    // and Clicked is raised now.
    if (GetKeyState(VK_LBUTTON) < 0) {
        clickArmed_ = true;  // WM_LBUTTONUP completes the click
        return answer;
    }
    Events().Raise(Event::Clicked, PointerArgs(w, l));
    return answer;
}

std::optional<LRESULT> ListView::OnLeftRelease(WPARAM w, LPARAM l) {
    // A release with no armed press, such as one after a double click, gets the default handling.
    if (!clickArmed_) return std::nullopt;
    clickArmed_ = false;
    const LRESULT answer = Default(WM_LBUTTONUP, w, l);
    Events().Raise(Event::Clicked, PointerArgs(w, l));
    return answer;
}

std::optional<LRESULT> ListView::OnLeftDoubleClick(UINT message, WPARAM w, LPARAM l) {
    clickArmed_ = false;
    const std::weak_ptr<const bool> alive = Alive();
    // Before the list handles the press: the handler sees the selection of the first click.
    Events().Raise(Event::DoubleClicked, PointerArgs(w, l));
    // If a handler destroyed the control, nothing is left to pass the press to, and 0 ends the
    // message.
    if (alive.expired()) return 0;
    const LRESULT answer = Default(message, w, l);
    clickArmed_ = false;  // the release of the second press raises nothing
    return answer;
}

LRESULT ListView::OnRightPress(WPARAM w, LPARAM l) {
    const POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
    const int row = RowAt(at);
    // A right press on no row changes no selection and asks for no menu.
    if (row < 0) return 0;
    SetFocus(Handle());
    // The row under the pointer is selected and focused before the menu is asked for, so the
    // handler sees it selected.
    Select(row);
    Events().Raise(Event::MenuRequested, PointerArgs(w, l));
    return 0;
}

LRESULT ListView::OnContextMenu(LPARAM l) {
    // Only the keyboard's menu key (or Shift+F10) reaches here: a right press asked already.
    if (l != -1) return 0;
    const int row = SelectedRow();
    if (row < 0) return 0;
    SendMessageW(Handle(), LVM_ENSUREVISIBLE, row, FALSE);
    // The menu is placed at the centre of the row's second cell when there are two or more
    // columns, and of its first cell otherwise.
    const int column = columnWidths_.size() > 1 ? 1 : 0;
    RECT cell{};
    // On input, LVM_GETSUBITEMRECT takes the column in top and the part of the cell in left.
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    SendMessageW(Handle(), LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    // The centre is in the list's client coordinates; the modifier keys are read now because no
    // mouse message carries them.
    EventArgs args{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2,
                   GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0,
                   GetKeyState(VK_MENU) < 0};
    Events().Raise(Event::MenuRequested, args);
    return 0;
}

int ListView::RowAt(POINT at) const {
    LVHITTESTINFO hit{};
    hit.pt = at;
    const auto row =
        static_cast<int>(SendMessageW(Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // A hit that is not on an item, or is on a row the list counts but the rows do not hold, gives
    // -1.
    return (hit.flags & LVHT_ONITEM) && row >= 0 && row < rows_.RowCount() ? row : -1;
}

void ListView::Select(int row) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(Handle(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

void ListView::ClearSelection() {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    // An index of -1 applies the state to every item.
    SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&item));
}

// ---- What the list asks of its rows ---------------------------------------------------------

std::optional<LRESULT> ListView::OnReflected(UINT message, WPARAM, LPARAM l) {
    // Only WM_NOTIFY is answered here; all other reflected messages get the default handling.
    if (message != WM_NOTIFY) return std::nullopt;
    auto* header = reinterpret_cast<NMHDR*>(l);
    switch (header->code) {
        case LVN_GETDISPINFOW:
            FillCell(*reinterpret_cast<NMLVDISPINFOW*>(l));
            return 0;
        case LVN_GETINFOTIPW:
            FillTip(*reinterpret_cast<NMLVGETINFOTIPW*>(l));
            return 0;
        case NM_CUSTOMDRAW:
            return CustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(l));
        default:
            return std::nullopt;
    }
}

void ListView::FillCell(NMLVDISPINFOW& info) const {
    LVITEMW& item = info.item;
    // A request without LVIF_TEXT asks only for other parts, which are left as they are.
    if (!(item.mask & LVIF_TEXT)) return;
    // A cell outside the rows gets an empty text rather than whatever was in the buffer.
    if (!rows_.Holds(item.iItem, item.iSubItem)) {
        CopyCut(u"", item.pszText, item.cchTextMax);
        return;
    }
    const auto column = static_cast<std::size_t>(item.iSubItem);
    CopyCut(rows_.At(item.iItem).cells[column].shown, item.pszText, item.cchTextMax);
}

void ListView::FillTip(NMLVGETINFOTIPW& tip) const {
    // A row without a tooltip shows none, not its cut-off text.
    const std::u16string_view text =
        rows_.Holds(tip.iItem, 0) ? std::u16string_view(rows_.At(tip.iItem).toolTip) : u"";
    CopyCut(text, tip.pszText, tip.cchTextMax);
}

LRESULT ListView::CustomDraw(NMLVCUSTOMDRAW& draw) {
    const auto row = static_cast<int>(draw.nmcd.dwItemSpec);
    // The list asks once per paint, then per row, then per cell, and each answer asks for the next
    // level, so colours can be chosen cell by cell.
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            if (!rows_.Holds(row, draw.iSubItem)) return CDRF_DODEFAULT;
            const ListRows::Row& shown = rows_.At(row);
            // A cell with a non-empty emphasis is painted entirely here, and the list draws
            // nothing of it.
            if (shown.emphasisColumn == draw.iSubItem && shown.emphasis.length > 0) {
                DrawEmphasis(draw, row, draw.iSubItem);
                return CDRF_SKIPDEFAULT;
            }
            // Marked rows get their own text colour; the background stays the list's own.
            draw.clrText = ToColorRef(shown.marked ? kMarkedRowColour : textColour_);
            draw.clrTextBk = ToColorRef(backColour_);
            return CDRF_NEWFONT;
        }
        default:
            return CDRF_DODEFAULT;
    }
}

void ListView::DrawEmphasis(NMLVCUSTOMDRAW& draw, int row, int column) {
    HDC dc = draw.nmcd.hdc;
    const ListRows::Row& shown = rows_.At(row);
    const std::u16string& text = shown.cells[static_cast<std::size_t>(column)].shown;

    RECT cell{};
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    SendMessageW(Handle(), LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    const bool selected =
        (SendMessageW(Handle(), LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    const bool focused = GetFocus() == Handle();

    // As the list draws a cell of a selected row: the highlight while it has the focus, the
    // face colour otherwise.
    const int background = !selected ? -1 : focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE;
    BrushHandle own;
    HBRUSH brush = nullptr;
    if (background < 0) {
        // The brush created here is held by own and deleted when the call ends; system brushes are
        // not owned.
        own.reset(CreateSolidBrush(ToColorRef(backColour_)));
        brush = own.get();
    } else {
        brush = GetSysColorBrush(background);
    }
    FillRect(dc, &cell, brush);
    const COLORREF plain = selected ? GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT)
                                    : ToColorRef(shown.marked ? kMarkedRowColour : textColour_);
    // On a selected row the emphasised part keeps the plain colour and differs only by its bold
    // font.
    const COLORREF strong = selected ? plain : ToColorRef(kEmphasisColour);

    // Start and length are clamped to the text: start 8 and length 5 in a 10-unit text give start
    // 8 and length 2, with nothing after.
    const std::size_t start = std::min(static_cast<std::size_t>(shown.emphasis.start), text.size());
    const std::size_t length =
        std::min(static_cast<std::size_t>(shown.emphasis.length), text.size() - start);
    const std::wstring before = Wide(std::u16string_view(text).substr(0, start));
    const std::wstring part = Wide(std::u16string_view(text).substr(start, length));
    const std::wstring after = Wide(std::u16string_view(text).substr(start + length));

    // RestoreDC undoes the clip, the colours, the alignment and the fonts selected run by run.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    // The text starts inset from the cell's left by 2 pixels at 96 DPI in the first column and 6
    // in the others, scaled to 3 and 9 at 144 DPI.
    int x = cell.left + Scaled(column == 0 ? 2 : 6, Dpi());
    const struct Run {
        const std::wstring& text;
        HFONT font;
        COLORREF colour;
    } runs[] = {{before, Font(), plain}, {part, boldFont_.get(), strong}, {after, Font(), plain}};
    for (const Run& run : runs) {
        if (run.text.empty()) continue;
        SelectObject(dc, run.font);
        SetTextColor(dc, run.colour);
        SIZE size{};
        GetTextExtentPoint32W(dc, run.text.c_str(), static_cast<int>(run.text.size()), &size);
        // Each run is centred vertically on its own height, so the bold run stays on the cell's
        // middle too.
        const int y = cell.top + (cell.bottom - cell.top - size.cy) / 2;
        TextOutW(dc, x, y, run.text.c_str(), static_cast<int>(run.text.size()));
        // Each run follows the one before at the width just measured in that run's own font.
        x += size.cx;
    }
    RestoreDC(dc, saved);
}

}  // namespace smsdock::win32
