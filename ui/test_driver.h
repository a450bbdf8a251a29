#pragma once

// Drives the window layer's windows from outside, as a user would, and reads what they show: for
// the GUI tests and for tools that run the program (smsdock-snapshot). It speaks of windows and
// controls by their names and of texts in UTF-8, never of the toolkit's types, so that a test
// written against it runs on every backend; each backend implements it beside its own code
// (ui/qt/test_driver.cpp).
//
// Everything here runs on the window thread, the thread that initialised the window layer. Input
// goes through the window system where the toolkit allows it, so a window that a modal one blocks
// receives nothing, and each gesture returns once the window thread has handled it (and run the
// handlers it raised). Points are in the control's own pixels from its top left corner.
//
// A name that matches no open window or control makes an action do nothing and a read return
// the empty value.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/window_description.h"

namespace smsdock::driver {

// ---- The window thread's events ---------------------------------------------------------------

// How long a wait for something that should come lasts at most: long enough for a slow or busy
// machine (the sanitizers, a parallel build) to get there, and only a condition that never comes
// costs it, since every wait returns as soon as its condition holds.
inline constexpr int kGenerousWaitMs = 30'000;

// Handles the window thread's events until `condition` holds or the time is up; whether it held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kGenerousWaitMs);
// Handles the events that are due now.
void ProcessEvents();
// Handles events for the given time.
void ProcessEventsFor(int milliseconds);
// How many event loops run on the window thread below the caller (0 outside any; a modal
// window or a message box runs one).
int EventLoopLevel();

// Runs `action` once on the window thread after the given time, from whichever event loop runs
// then (a modal window's or a message box's too).
void RunLater(int milliseconds, std::function<void()> action);

// Runs `action` on the window thread every `intervalMs` while it lives and is not stopped, from
// whichever event loop runs then.
class RepeatingAction {
  public:
    RepeatingAction(int intervalMs, std::function<void()> action);
    ~RepeatingAction();
    RepeatingAction(const RepeatingAction&) = delete;
    RepeatingAction& operator=(const RepeatingAction&) = delete;
    void Stop();
    void Start();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// ---- Geometry and pixels -------------------------------------------------------------------

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    Point Centre() const { return {left + width / 2, top + height / 2}; }
    bool Contains(const Rect& inner) const {
        return inner.left >= left && inner.top >= top && inner.Right() <= Right() &&
               inner.Bottom() <= Bottom();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// For failure messages.
inline std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << "(" << point.x << ", " << point.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.width << " x " << size.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << Size{rect.width, rect.height} << " at " << Point{rect.left, rect.top};
}

// What a window or a control draws, pixel by pixel, as colours 0x00BBGGRR.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels{};  // row by row

    Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // The distinct colours inside `area` (clipped to the picture).
    std::set<Colour> ColoursIn(const Rect& area) const;
    bool Empty() const { return pixels.empty(); }
};

// ---- Windows --------------------------------------------------------------------------------

// What keeps a window or a message box from being used beside others.
enum class Modality {
    kNone,     // the other windows stay usable
    kOwner,    // its owner window is blocked
    kProgram,  // every other window of the program is blocked
};

struct WindowState {
    bool open = false;
    std::string caption{};  // the title as shown
    Point position{};       // of the window on the screen, its frame included
    Size clientSize{};
    bool minimised = false;
    Modality modality = Modality::kNone;
    bool onThisThread = false;  // made by, and living on, the calling thread
    Colour background = 0;      // the colour of the client area where no control draws
};

// Whether a window of that name is open (loaded and not closed).
bool WindowOpen(std::string_view window);
WindowState Window(std::string_view window);
// Waits until the window is open and shown on the screen, ready for input; whether it is.
bool WaitForWindow(std::string_view window);
// Closes the window as its close button would.
void CloseWindow(std::string_view window);
void MinimiseWindow(std::string_view window);
// Closes every window of the program (message boxes and menus too) and lets the window layer
// destroy them.
void CloseAllWindows();

// What the window draws: its client area, or with a control name that control alone.
Picture Grab(std::string_view window, std::string_view control = {});
// Writes the window's client area as a PNG file; whether it could.
bool SaveWindowPicture(std::string_view window, const std::string& path);

// ---- Controls -------------------------------------------------------------------------------

struct ControlState {
    bool exists = false;
    ControlKind kind = ControlKind::Label;
    std::string parent{};  // the group box it sits in; "" for the window
    Rect place{};          // in its parent's client area; a closed combo box's own height
    Rect inWindow{};       // in the window's client area
    bool shown = false;    // its own shown-or-hidden state; never for a timer
    int fontHeight = 0;    // character height in pixels
    bool bold = false;
    Colour textColour = 0;  // what its text is drawn in
    Colour backColour = 0;  // list views: the background behind the rows
    // The text as shown: a label's lines joined with "\n", a button's caption as it reads
    // (a doubled "&" shown once); "" for the kinds that show no caption.
    std::string text{};
};

ControlState Control(std::string_view window, std::string_view control);
// The control that shows at a point of the window's client area, the topmost where controls
// overlap; "" where none does.
std::string ControlAt(std::string_view window, Point at);
// Whether `upper` is stacked above `lower`, two controls with the same parent.
bool Above(std::string_view window, std::string_view upper, std::string_view lower);
// Moves and sizes a control (to set up a test), keeping its place in the stacking order.
void SetPlace(std::string_view window, std::string_view control, const Rect& place);
// Puts a control below the others of its parent.
void SendToBack(std::string_view window, std::string_view control);

// ---- Input ----------------------------------------------------------------------------------

enum class MouseButton { kLeft, kRight };
enum class Key { kDown };

// A press and its release.
void Click(std::string_view window, std::string_view control, Point at,
           MouseButton button = MouseButton::kLeft);
// A press alone.
void Press(std::string_view window, std::string_view control, Point at,
           MouseButton button = MouseButton::kLeft);
void DoubleClick(std::string_view window, std::string_view control, Point at);
// A key pressed and released with the control focused.
void PressKey(std::string_view window, std::string_view control, Key key);
// The keyboard's menu key, with the control focused.
void PressMenuKey(std::string_view window, std::string_view control);

// ---- List views -----------------------------------------------------------------------------

struct ListColumnState {
    std::string title{};
    int width = 0;
    friend bool operator==(const ListColumnState&, const ListColumnState&) = default;
};

struct ListState {
    int rows = 0;
    std::vector<ListColumnState> columns{};
    bool wholeRowSelection = false;
    bool singleSelection = false;
    bool gridLines = false;
    bool sortable = false;
    bool headerShown = false;
    bool rowNumbersShown = false;
};

ListState List(std::string_view window, std::string_view list);
// A cell as shown; "" outside the rows.
std::string ShownCell(std::string_view window, std::string_view list, int row, int column);
// The tooltip of a row; none where it has none.
std::optional<std::string> RowToolTip(std::string_view window, std::string_view list, int row);
// Whether a row is drawn in the list's second colour.
bool RowMarked(std::string_view window, std::string_view list, int row);
// Where a cell is drawn, in the list control's own pixels (as Grab of the list shows it).
Rect CellPlace(std::string_view window, std::string_view list, int row, int column);
// Gestures on a cell; row -1 is the empty area below the rows.
void ClickCell(std::string_view window, std::string_view list, int row, int column = 1,
               MouseButton button = MouseButton::kLeft);
void DoubleClickCell(std::string_view window, std::string_view list, int row, int column = 1);
// A click on the list's header row.
void ClickHeader(std::string_view window, std::string_view list);
// Selects a row without a gesture (-1: none), to set up a test.
void SelectRow(std::string_view window, std::string_view list, int row);

// ---- Other kinds ----------------------------------------------------------------------------

struct ComboState {
    int items = 0;
    bool editable = false;
};
ComboState Combo(std::string_view window, std::string_view combo);

struct TimerState {
    bool running = false;
    int interval = 0;   // milliseconds
    int remaining = 0;  // milliseconds to the next tick; -1 when stopped
};
TimerState Timer(std::string_view window, std::string_view timer);

// The size of the picture a picture box holds; 0 x 0 when it holds none.
Size PictureSize(std::string_view window, std::string_view box);

// ---- Message boxes --------------------------------------------------------------------------

struct MessageBoxState {
    std::string caption{};
    std::string text{};
    bool plainText = false;  // shown as it stands, markup included
    int icon = 0;            // kMbIconError … kMbIconInformation (message_box.h), 0 for none
    std::vector<std::string> buttons{};  // their captions, in order
    Modality modality = Modality::kNone;
    std::string owner{};  // the window it belongs to; "" for none
};

// The message box that is open, if one is (one of them when several are).
std::optional<MessageBoxState> OpenMessageBox();
// Presses the button of the open box that gives `result` (kIdOk …); whether it had one.
bool PressMessageBoxButton(int result);
// Closes the open box as its close button would; whether one was open.
bool CloseMessageBox();

// ---- Pop-up menus ---------------------------------------------------------------------------

struct MenuItemState {
    std::string text{};
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

// The items of the open pop-up menu; none when no menu is open.
std::optional<std::vector<MenuItemState>> OpenMenu();
// Clicks the item, waits until the menu has gone and lets the item's action run; whether the
// open menu had such an item.
bool ChooseMenuItem(std::string_view text);
void CloseMenu();

// ---- The desktop ----------------------------------------------------------------------------

// The clipboard's text as another program reads it; "" when it holds no text.
std::string ClipboardText();
// Puts text on the clipboard, or empties it, or puts a small picture there, as another program
// would.
void SetClipboardText(std::string_view utf8);
void ClearClipboard();
void PutPictureOnClipboard();

enum class Cursor { kNormal, kBusy, kOther };
// The cursor the program's windows show.
Cursor CursorShown();

}  // namespace smsdock::driver
