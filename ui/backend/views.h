#pragma once

// The windows and controls a backend makes (toolkit.h says what a backend is). The layer keeps a
// LayerWindow and a Control of its own for each (ui/layer_window.h, ui/control.h), which hold
// the state the handlers read back and tell the views what to show; the views report the user's
// input through WindowEvents and ControlEvents. Internal to the window layer; window thread only.
//
// The click contract, which every backend keeps exactly, whatever its toolkit does by itself:
// - a list view raises Clicked for a left click anywhere in the list, after the button is
//   released and after the selection moved (a click on the empty area clears the selection
//   first); DoubleClicked on the second press of a double click, before the list handles that
//   press, whose release then raises nothing. Keyboard selection and right clicks raise no
//   click. A right press on a row selects it and raises MenuRequested with the point of the
//   press, as the keyboard's menu key does for the selected row with the middle of its second
//   cell (scrolled into view); a right press on the empty area does nothing;
// - buttons and radio buttons raise Clicked for every click, on a checked radio button too; the
//   radio buttons with the same parent form one group;
// - a picture box raises LeftButtonDown on a left press, a hyperlink label too (the layer then
//   opens its link); a timer raises Tick every period while it runs.
// Pointer events pass the point inside the control and the modifier keys.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"
#include "ui/window_description.h"

namespace smsdock {
class ListRows;
}

namespace smsdock::backend {

// Where a control's view reports its events.
class ControlEvents {
  public:
    // Runs what the layer binds to the event. The handler may close the window and destroy the
    // control and its view with it: the view touches nothing of itself afterwards.
    virtual void Raise(Event event, const EventArgs& args) = 0;

  protected:
    ~ControlEvents() = default;
};

// Where a window's view reports its events.
class WindowEvents {
  public:
    // The user (or the layer) closed the window; the layer destroys it later, from the event
    // loop.
    virtual void Closed() = 0;

  protected:
    ~WindowEvents() = default;
};

// A change to the rows of a list (ui/list_rows.h), told to its view before and after.
struct RowsChange {
    enum class Kind {
        kReset,     // every row went
        kInserted,  // rows firstRow to lastRow were appended
        kUpdated,   // cells of rows firstRow to lastRow, columns firstColumn to lastColumn
    };
    Kind kind = Kind::kReset;
    int firstRow = 0;
    int lastRow = -1;
    int firstColumn = 0;
    int lastColumn = -1;
};

// An item of a pop-up menu as the toolkit shows it.
struct MenuEntry {
    std::u16string caption{};
    // Runs from the event loop once the menu has gone, when the user chose the item.
    std::function<void()> action{};
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

// A control as the toolkit shows it. The layer calls only what the control's kind has; the rest
// keeps these defaults.
class ControlView {
  public:
    virtual ~ControlView() = default;

    // Every kind shown on screen (all but the timer).
    virtual bool Visible() const { return false; }  // its own shown-or-hidden state
    virtual void SetVisible(bool) {}
    virtual void BringToTop() {}  // above the controls it overlaps
    virtual void SendToBack() {}

    // Labels: the caption as drawn, each line break a U+2028 (ui/label_layout.h). Buttons,
    // radio buttons, group boxes: the caption with "&" doubled, as the toolkit shows it.
    virtual void SetText(std::u16string_view) {}
    // Labels, list views, buttons, radio buttons, group boxes, combo boxes.
    virtual void SetTextColour(Colour) {}

    // Picture boxes: the bytes of a PNG or JPEG file; whether they could be decoded (the box
    // shows nothing otherwise, and for empty bytes).
    virtual bool SetPicture(const Bytes&) { return false; }

    // Timers: ticks every `milliseconds` from now on; Stop ends the ticks.
    virtual void StartTimer(int) {}
    virtual void StopTimer() {}

    // Radio buttons.
    virtual bool Checked() const { return false; }

    // Combo boxes: the items as shown. Adding an item never selects one.
    virtual void ClearItems() {}
    virtual void AddItem(std::u16string_view) {}
    virtual int CurrentSelection() const { return -1; }
    virtual void SetCurrentSelection(int) {}  // -1: none; always an index of an item or -1

    // List views, whose rows the view reads from the ListRows it was made with.
    virtual int SelectedRow() const { return -1; }
    virtual void RowsChanging(const RowsChange&) {}
    virtual void RowsChanged(const RowsChange&) {}

    // A pop-up menu at a point inside the control; returns at once.
    virtual void ShowMenu(int, int, std::vector<MenuEntry>) {}
};

// A window as the toolkit shows it.
class WindowView {
  public:
    virtual ~WindowView() = default;

    // Makes the view of a control, as its description says (place, size, font, colours, shown
    // or hidden, checked, columns), inside the group box `group` or the window itself. The
    // window owns it. `rows`: a list view's rows, null for other kinds. Null when the toolkit
    // cannot make it.
    virtual ControlView* CreateControl(const ControlDescription& description, ControlView* group,
                                       ControlEvents& events, const ListRows* rows) = 0;

    virtual void SetCaption(std::u16string_view caption) = 0;
    // Keeps the window above `owner`.
    virtual void SetOwner(WindowView& owner) = 0;
    // Blocks the program's other windows while this one is open.
    virtual void SetModal() = 0;
    virtual void Show() = 0;
    // Restores the window when minimised, else raises and activates it.
    virtual void BringForward() = 0;
    // Closes the window as its close button would (WindowEvents::Closed follows).
    virtual void Close() = 0;
    // Draws the user's attention to the window (its taskbar entry) until it is activated.
    virtual void RequestAttention() = 0;
};

}  // namespace smsdock::backend
