#pragma once

// One control of a window as the window layer keeps it: its kind and name, the state handlers
// read back (the caption byte for byte, the text colour, the timer's period, a combo box's items
// and a list's rows), the handlers bound to its events, and its view, which the backend made and
// which shows that state (backend/views.h). Internal to the window layer; window thread only.
//
// Each routine applies to the kinds that have the property; for the others a write does nothing
// and a read gives the empty value.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "text/text.h"
#include "ui/backend/views.h"
#include "ui/list_operations.h"
#include "ui/list_rows.h"
#include "ui/popup_menu.h"
#include "ui/window_description.h"

namespace smsdock {

class Control final : public backend::ControlEvents {
  public:
    explicit Control(const ControlDescription& description);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Has `window` make the control's view, inside `group` when given, and shows the initial
    // state. False when the toolkit cannot make it or a built-in picture cannot be decoded.
    bool MakeView(backend::WindowView& window, Control* group,
                  const ControlDescription& description);

    ControlKind Kind() const { return kind_; }
    // The backend's view; null before MakeView.
    backend::ControlView* View() const { return view_; }

    Text Caption() const;
    void SetCaption(const Text& text);
    Colour TextColour() const;
    void SetTextColour(Colour colour);
    bool Visible() const;
    void SetVisible(bool visible);
    void BringToTop();
    void SetPicture(const Bytes& picture);
    int Period() const;
    void SetPeriod(int milliseconds);
    bool Checked() const;
    int CurrentSelection() const;
    void SetCurrentSelection(int index);
    int SelectedRow() const;

    void DeleteAllRows();
    std::uint64_t RowsDeletedCount() const { return deletions_; }
    int InsertRow();
    void AppendRows(const std::vector<std::vector<Text>>& rows);
    void SetCellText(int row, int column, const Text& text);
    Text CellText(int row, int column) const;
    void SetRowMarks(int row, const RowMarks& marks);

    void ClearItems();
    void AddItem(const Text& text, int value);
    Text ItemText(int index) const;
    int ItemValue(int index) const;

    void ShowMenu(int x, int y, std::vector<MenuItem> items);

    void SetHandler(Event event, EventHandler handler) { handlers_[event] = std::move(handler); }
    // Runs the handler bound to the event, if any; a hyperlink label's left press opens its
    // link. The handler may destroy this control, so nothing of it is touched afterwards.
    void Raise(Event event, const EventArgs& args) override;

  private:
    bool HasCaption() const;
    bool IsLabel() const;
    // Changes the list's rows, telling the view before and after.
    template <class F>
    void ChangeRows(const backend::RowsChange& change, F&& apply);

    ControlKind kind_;
    backend::ControlView* view_ = nullptr;  // owned by the window's view
    Text caption_;
    Colour colour_ = 0;
    Text linkTarget_;
    int period_ = 0;
    std::vector<std::pair<Text, int>> items_;  // a combo box's texts and values
    std::unique_ptr<ListRows> rows_;           // a list view's
    std::uint64_t deletions_ = 0;
    std::map<Event, EventHandler> handlers_;
};

}  // namespace smsdock
