#pragma once

// The report-style list on Win32: a virtual list view (LVS_OWNERDATA) over the window layer's
// rows (ui/list_rows.h) that keeps the layer's click contract (ui/backend/views.h), draws marked
// rows in their colour and the emphasized part of a cell bold in its colour (custom draw), and
// shows each row's tooltip. Window thread only.

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "ui/win32/control_window.h"

namespace smsdock {
class ListRows;
}

namespace smsdock::win32 {

class ListView final : public ControlWindow {
  public:
    ListView(const ControlDescription& description, Win32Window& window, HWND parent,
             backend::ControlEvents& events, const ListRows& rows);

    void SetTextColour(Colour colour) override;
    std::optional<Colour> TextColour() const override { return textColour_; }
    int SelectedRow() const override;
    void RowsChanging(const backend::RowsChange&) override {}
    void RowsChanged(const backend::RowsChange& change) override;
    // Gives the list the rows appended since it last learnt their number, which it otherwise
    // learns from the event loop, once for a whole run of appends (under Wine each new count
    // redraws the scroll bar at once, which made 5000 appends take minutes). For the test
    // driver, which reads the list at once.
    void SyncRowCount();

    std::optional<LRESULT> OnMessage(UINT message, WPARAM w, LPARAM l) override;
    std::optional<LRESULT> OnReflected(UINT message, WPARAM w, LPARAM l) override;
    void ApplyDpi(UINT dpi) override;

  private:
    std::optional<LRESULT> OnLeftPress(UINT message, WPARAM w, LPARAM l);
    std::optional<LRESULT> OnLeftRelease(WPARAM w, LPARAM l);
    std::optional<LRESULT> OnLeftDoubleClick(UINT message, WPARAM w, LPARAM l);
    LRESULT OnRightPress(WPARAM w, LPARAM l);
    LRESULT OnContextMenu(LPARAM l);
    int RowAt(POINT at) const;
    void Select(int row);
    void ClearSelection();

    void FillCell(NMLVDISPINFOW& info) const;
    void FillTip(NMLVGETINFOTIPW& tip) const;
    LRESULT CustomDraw(NMLVCUSTOMDRAW& draw);
    void DrawEmphasis(NMLVCUSTOMDRAW& draw, int row, int column);

    const ListRows& rows_;
    std::vector<int> columnWidths_;  // at 96 DPI
    Colour textColour_;
    Colour backColour_;
    FontHandle boldFont_;
    ImageListHandle rowHeight_;   // an empty image list whose height sets the rows'
    bool clickArmed_ = false;     // a single left press is down
    int firstUncountedRow_ = -1;  // the first row appended since the list learnt the count
};

}  // namespace smsdock::win32
