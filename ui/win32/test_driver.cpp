// The test driver on Win32 (ui/test_driver.h): the window thread's messages, the windows, the
// controls and the desktop, read from the backend's real windows and controls (window
// messages, the list view's own answers, the screen's pixels), and from the backend's own state
// where Windows keeps none (a timer's next tick, a window's modality). Input is in
// test_driver_input.cpp, message boxes and pop-up menus in test_driver_popups.cpp.

#include "ui/test_driver.h"

#include <windows.h>

#include <commctrl.h>
#include <wincodec.h>
#undef FindWindow  // the window layer's, not Windows' macro

#include <algorithm>
#include <array>
#include <cstdlib>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/list_rows.h"
#include "ui/properties.h"
#include "ui/win32/combo_box.h"
#include "ui/win32/control_window.h"
#include "ui/win32/handles.h"
#include "ui/win32/label.h"
#include "ui/win32/list_view.h"
#include "ui/win32/picture_box.h"
#include "ui/win32/test_driver_support.h"
#include "ui/win32/timer.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/window.h"
#include "ui/win32/window_classes.h"

namespace smsdock::driver {

using namespace support;

namespace {

// Splits a COLORREF into its red, green and blue bytes and rebuilds the driver's Colour from them
// through Rgb.
Colour ColourOf(COLORREF colour) {
    return Rgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Waits for messages (any kind) at most `milliseconds`.
void WaitForMessages(DWORD milliseconds) {
    // MWMO_INPUTAVAILABLE also wakes for input that was already queued but seen before, so a
    // caller never sleeps past a waiting message. The result is ignored because every caller
    // checks its own condition or clock afterwards.
    MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

// ---- Timers on message-only windows of the driver's own, which every loop of the window thread
// dispatches to (a message box's and a menu's too) ----

constexpr wchar_t kTimerClass[] = L"SmsDock.TestDriverTimer";
// Each driver timer window has only this one timer, and TimerProc ignores WM_TIMER for any other
// id.
constexpr UINT_PTR kTimerId = 1;

// What a timer window runs on each tick; it owns the window's action for a single shot.
struct TimerTarget {
    std::function<void()> action;
    // Set by RunLater: the first tick frees this target and destroys its window.
    bool once = false;
    // True while a repeating action runs, so ticks dispatched from loops inside that action are
    // skipped.
    bool running = false;
};

LRESULT CALLBACK TimerProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Other messages, and timers with other ids, get default handling.
    if (message != WM_TIMER || w != kTimerId) return DefWindowProcW(window, message, w, l);
    auto* target = reinterpret_cast<TimerTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // A window whose target was never set, or was already taken by its single shot, does nothing.
    if (!target) return 0;
    if (!target->once) {
        // Not again from a loop the action runs itself (a gesture handles messages until the
        // window thread is done with it): each tick would nest another without end.
        if (target->running) return 0;
        target->running = true;
        target->action();
        target->running = false;
        return 0;
    }
    // A single shot: the window and its action go before the action runs, which may wait.
    std::unique_ptr<TimerTarget> owned(target);
    // Clearing the pointer, stopping the timer and destroying the window before the action runs
    // means a loop nested inside the action cannot deliver this shot a second time.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    KillTimer(window, kTimerId);
    DestroyWindow(window);
    owned->action();
    return 0;
}

// Makes a message-only window (its parent is HWND_MESSAGE) on the calling thread, so its WM_TIMER
// goes through whichever loop that thread is running. The window keeps `target` in its user data
// without owning it.
HWND MakeTimerWindow(TimerTarget* target) {
    // The class is registered once per process, on first use. A failed registration is not retried
    // and shows up as CreateWindowExW failing below.
    static const ATOM registered = [] {
        WNDCLASSEXW timerClass{};
        timerClass.cbSize = sizeof timerClass;
        timerClass.lpfnWndProc = TimerProc;
        timerClass.hInstance = GetModuleHandleW(nullptr);
        timerClass.lpszClassName = kTimerClass;
        return RegisterClassExW(&timerClass);
    }();
    (void)registered;
    HWND window = CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    // On failure the caller gets null and keeps ownership of the target.
    if (window) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(target));
    return window;
}

// ---- Pixels ----

// The pixels of `area` (in `window`'s client coordinates) as the window last drew them.
Picture PixelsOf(HWND window, const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // An empty or inverted area gives an empty picture.
    if (width <= 0 || height <= 0) return {};
    // Paints any pending updates of the window and its children first, so the copy shows the
    // latest state and not stale pixels.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    win32::WindowDc source(window);
    win32::MemoryDc copy(source.get());
    BITMAPINFO info{};
    // A negative height makes the DIB top-down, so the first row in `bits` is the area's top row.
    // At 32 bits per pixel each row is exactly 4 × width bytes, with no padding.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    win32::BitmapHandle bitmap(
        CreateDIBSection(source.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return {};
    {
        const win32::SelectedObject selected(copy.get(), bitmap.get());
        // The selection ends with this block, so the bitmap is no longer selected into the memory
        // DC when its bits are read.
        BitBlt(copy.get(), 0, 0, width, height, source.get(), area.left, area.top, SRCCOPY);
    }
    // Makes GDI finish writing into the DIB section before its memory is read directly.
    GdiFlush();
    Picture picture{width, height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto* pixel = static_cast<const std::uint8_t*>(bits);
    // Each DIB pixel is stored as blue, green, red and then an unused byte. For example, the bytes
    // 0x10 0x20 0x30 0x00 become Rgb(0x30, 0x20, 0x10).
    for (int i = 0; i < width * height; ++i, pixel += 4)
        picture.pixels.push_back(Rgb(pixel[2], pixel[1], pixel[0]));
    return picture;
}

// GetClientRect always puts left and top at 0, so right and bottom are the width and height. If
// the call fails, the rectangle stays all zero.
RECT ClientArea(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return area;
}

// Encodes the picture as a PNG at `path` through WIC and returns false at the first step that
// fails. An empty picture writes nothing. If COM is not initialised on this thread,
// CoCreateInstance fails and so does this function.
bool WritePng(const Picture& picture, const std::wstring& path) {
    using win32::ComPtr;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    std::vector<std::uint8_t> rows;
    // Packs four bytes per pixel, the last of them an opaque alpha, so each row is width × 4
    // bytes, which is the stride passed to WritePixels.
    for (const Colour colour : picture.pixels)
        rows.insert(rows.end(), {static_cast<std::uint8_t>(colour >> 16),
                                 static_cast<std::uint8_t>(colour >> 8),
                                 static_cast<std::uint8_t>(colour), 0xFF});
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    const auto stride = static_cast<UINT>(picture.width * 4);
    return !picture.Empty() &&
           SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(factory.Out()))) &&
           SUCCEEDED(factory->CreateStream(stream.Out())) &&
           SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) &&
           SUCCEEDED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.Out(), nullptr)) &&
           SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetSize(static_cast<UINT>(picture.width),
                                    static_cast<UINT>(picture.height))) &&
           SUCCEEDED(frame->SetPixelFormat(&format)) &&
           SUCCEEDED(frame->WritePixels(static_cast<UINT>(picture.height), stride,
                                        static_cast<UINT>(rows.size()), rows.data())) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

// ---- Lists ----

HWND ListHandle(std::string_view window, std::string_view list) {
    // Null when the control is missing or is not a list view.
    auto* view = dynamic_cast<win32::ListView*>(ControlView(window, list));
    if (!view) return nullptr;
    // Brings the list's row count up to date before callers read it, because appended rows
    // otherwise reach the list only from the event loop.
    view->SyncRowCount();
    return view->Handle();
}

// A label's lines joined with "\n".
std::wstring Lines(std::wstring text) {
    std::replace(text.begin(), text.end(), L'\u2028', L'\n');
    return text;
}

LONG_PTR Style(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

}  // namespace

// ---- The window thread's events ---------------------------------------------------------------

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    // Pumps the window thread's messages until `condition` holds or `timeoutMs` has passed. The
    // condition is checked again after each pump, so a message that makes it true ends the wait
    // without another sleep. With a timeout of 0 and a false condition, the loop still pumps once
    // and waits up to 5 ms before it returns false.
    const ULONGLONG start = GetTickCount64();
    while (!condition()) {
        if (GetTickCount64() - start > static_cast<ULONGLONG>(timeoutMs)) return false;
        HandleWaitingMessages();
        if (condition()) break;
        // Sleeps for at most 5 ms and wakes early on any new message.
        WaitForMessages(5);
    }
    return true;
}

void ProcessEvents() {
    HandleWaitingMessages();
}

void ProcessEventsFor(int milliseconds) {
    // A negative duration counts as zero: the waiting messages are still handled once before
    // returning.
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(std::max(0, milliseconds));
    for (;;) {
        HandleWaitingMessages();
        const ULONGLONG now = GetTickCount64();
        if (now >= end) return;
        // Sleeps only until the deadline or the next message, whichever comes first, so the loop
        // does not spin between messages.
        WaitForMessages(static_cast<DWORD>(end - now));
    }
}

// Returns 0 when there is no toolkit.
int EventLoopLevel() {
    const win32::Win32Toolkit* toolkit = Toolkit();
    return toolkit ? toolkit->LoopLevel() : 0;
}

// Runs `action` once, after `milliseconds`, on this thread, from whichever loop dispatches the
// timer window's tick. A negative delay counts as zero. If the window can't be made, the action is
// dropped and is freed along with `target`.
void RunLater(int milliseconds, std::function<void()> action) {
    auto target =
        std::make_unique<TimerTarget>(TimerTarget{.action = std::move(action), .once = true});
    HWND window = MakeTimerWindow(target.get());
    if (!window) return;
    (void)target.release();  // the window's now; its tick frees it
    SetTimer(window, kTimerId, static_cast<UINT>(std::max(0, milliseconds)), nullptr);
}

// Held through a pointer, so the target's address stored in the timer window stays fixed for as
// long as the action lives.
struct RepeatingAction::State {
    TimerTarget target;
    int interval = 0;
    // Declared last, so it is released before the target it points at.
    win32::WindowHandle window;
};

// Starts ticking at once. Without a window the action never runs, and Start and Stop do nothing.
RepeatingAction::RepeatingAction(int intervalMs, std::function<void()> action)
    : state_(std::make_unique<State>()) {
    state_->target.action = std::move(action);
    // A negative interval counts as zero.
    state_->interval = std::max(0, intervalMs);
    state_->window.reset(MakeTimerWindow(&state_->target));
    Start();
}

RepeatingAction::~RepeatingAction() {
    Stop();
}

void RepeatingAction::Stop() {
    // Only stops the ticks. The window stays, so Start can resume with the same interval.
    if (state_->window) KillTimer(state_->window.get(), kTimerId);
}

void RepeatingAction::Start() {
    // SetTimer on the same window and id replaces the running timer, so calling Start again
    // restarts the interval and does not add a second timer.
    if (state_->window)
        SetTimer(state_->window.get(), kTimerId, static_cast<UINT>(state_->interval), nullptr);
}

// ---- Windows --------------------------------------------------------------------------------

bool WindowOpen(std::string_view window) {
    return WindowView(window) != nullptr;
}

// Reads a window's state from the real window. An unknown window gives a default-constructed
// state.
WindowState Window(std::string_view window) {
    const win32::Win32Window* view = WindowView(window);
    if (!view) return {};
    HWND handle = view->Handle();
    RECT frame{};
    GetWindowRect(handle, &frame);
    const RECT client = ClientArea(handle);
    // The class brush is read as a number and not as a real brush. For example, a stored value of
    // COLOR_BTNFACE + 1, which is 16, gives back the colour of system index 15.
    const auto brush = reinterpret_cast<INT_PTR>(
        reinterpret_cast<HBRUSH>(GetClassLongPtrW(handle, GCLP_HBRBACKGROUND)));
    // The program windows' class paints with a system colour (its index plus one).
    const Colour background = ColourOf(GetSysColor(static_cast<int>(brush - 1)));
    // The position is the frame's top-left corner on screen, in raw pixels. The client size goes
    // through Unscaled with the window's DPI.
    return {.open = true,
            .caption = Utf8(WindowText(handle)),
            .position = {frame.left, frame.top},
            .clientSize = {Unscaled(client.right, handle), Unscaled(client.bottom, handle)},
            .minimised = IsIconic(handle) != FALSE,
            .modality = view->Modal() ? Modality::kProgram : Modality::kNone,
            .onThisThread = GetWindowThreadProcessId(handle, nullptr) == GetCurrentThreadId(),
            .background = background};
}

// True once the window exists and has no pending update region, meaning it has painted everything
// that was invalidated. False if WaitUntil times out.
bool WaitForWindow(std::string_view window) {
    return WaitUntil([window] {
        const win32::Win32Window* view = WindowView(window);
        return view && !GetUpdateRect(view->Handle(), nullptr, FALSE);
    });
}

// SC_CLOSE takes the same path as the title bar's close button, so the window's own close handling
// runs.
void CloseWindow(std::string_view window) {
    if (const win32::Win32Window* view = WindowView(window))
        SendMessageW(view->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void MinimiseWindow(std::string_view window) {
    if (const win32::Win32Window* view = WindowView(window))
        SendMessageW(view->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

// Clears away a pop-up menu, then up to 20 message boxes, then closes each visible window of this
// thread that belongs to the backend.
void CloseAllWindows() {
    CloseMenu();
    // The count of 20 bounds the loop. It ends earlier as soon as CloseMessageBox reports that no
    // box was closed.
    for (int box = 0; box < 20 && CloseMessageBox(); ++box) {
    }
    // The handles are collected first and closed afterwards, because closing a window during the
    // enumeration could change the thread's window list.
    std::vector<HWND> open;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window) && win32::Win32Window::FromHandle(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&open));
    // A window may already be gone because closing an earlier one closed it too; IsWindow skips
    // those.
    for (HWND window : open)
        if (IsWindow(window)) SendMessageW(window, WM_CLOSE, 0, 0);
    // The layer destroys closed windows from the event loop.
    HandleWaitingMessages();
    // A second pass handles what the first one posted while the windows were closing.
    HandleWaitingMessages();
}

// Returns the pixels of the whole client area, or of one control's rectangle as the window draws
// it. The result is empty if the window or the control is unknown.
Picture Grab(std::string_view window, std::string_view control) {
    const win32::Win32Window* view = WindowView(window);
    if (!view) return {};
    // The lists learn of appended rows from the event loop, before anything is drawn.
    for (const auto& [name, shown] : Application::Instance().FindWindow(window)->Controls())
        if (auto* list = dynamic_cast<win32::ListView*>(shown->View())) list->SyncRowCount();
    // An empty control name means the whole client area.
    if (control.empty()) return PixelsOf(view->Handle(), ClientArea(view->Handle()));
    const win32::ControlWindow* shown = ControlView(window, control);
    if (!shown) return {};
    // What the window shows where the control lies, its border included.
    return PixelsOf(view->Handle(), PlaceIn(shown->Handle(), view->Handle()));
}

// Returns false for an unknown window, because its empty picture makes WritePng fail.
bool SaveWindowPicture(std::string_view window, const std::string& path) {
    return WritePng(Grab(window), Wide(path));
}

// ---- Controls -------------------------------------------------------------------------------

ControlState Control(std::string_view window, std::string_view control) {
    // The kind comes from the layer's control and everything else from its Win32 window. A control
    // without a window reports only that it exists and its kind.
    const smsdock::Control* found =
        WindowView(window) ? Application::Instance().FindControl(window, control) : nullptr;
    if (!found) return {};
    ControlState state{.exists = true, .kind = found->Kind()};
    const win32::ControlWindow* view = ControlView(window, control);
    if (!view) return state;  // a timer
    HWND handle = view->Handle();
    HWND top = GetAncestor(handle, GA_ROOT);
    HWND parent = GetParent(handle);
    // Controls placed directly in the top-level window report no parent.
    if (parent != top) state.parent = ControlNamed(window, parent);
    // `place` is relative to the parent and `inWindow` to the top-level window. Both are unscaled
    // with the top-level window's DPI, and they share the same size.
    const RECT place = PlaceIn(handle, parent);
    state.place = {Unscaled(place.left, top), Unscaled(place.top, top),
                   Unscaled(place.right - place.left, top),
                   Unscaled(place.bottom - place.top, top)};
    const RECT inWindow = PlaceIn(handle, top);
    state.inWindow = {Unscaled(inWindow.left, top), Unscaled(inWindow.top, top), state.place.width,
                      state.place.height};
    state.shown = view->Visible();
    LOGFONTW font{};
    if (GetObjectW(view->Font(), sizeof font, &font)) {
        // lfHeight may be negative (a character height) or positive (a cell height), so only its
        // magnitude is kept.
        state.fontHeight = Unscaled(std::abs(font.lfHeight), top);
        // FW_BOLD is 700, so a semibold weight such as 600 does not count as bold.
        state.bold = font.lfWeight >= FW_BOLD;
    }
    // A control with no colour of its own reports the system window-text colour. Its back colour
    // is the system window colour unless it is a list view, which overrides both colours below.
    state.textColour = view->TextColour().value_or(ColourOf(GetSysColor(COLOR_WINDOWTEXT)));
    state.backColour = ColourOf(GetSysColor(COLOR_WINDOW));
    if (const auto* label = dynamic_cast<const win32::Label*>(view)) {
        state.text = Utf8(Lines(label->Text()));
    } else if (dynamic_cast<const win32::ListView*>(view)) {
        // A list view keeps its own text and background colours, so they are asked from the
        // control itself.
        state.textColour =
            ColourOf(static_cast<COLORREF>(SendMessageW(handle, LVM_GETTEXTCOLOR, 0, 0)));
        state.backColour =
            ColourOf(static_cast<COLORREF>(SendMessageW(handle, LVM_GETBKCOLOR, 0, 0)));
    } else if (found->Kind() == ControlKind::Button || found->Kind() == ControlKind::RadioButton ||
               found->Kind() == ControlKind::GroupBox) {
        // Besides labels, only buttons, radio buttons and group boxes report text; every other
        // kind leaves it empty.
        state.text = Utf8(Shown(WindowText(handle)));
    }
    return state;
}

// `at` is in the window's client coordinates, and each step down maps the point into the child
// that was found.
std::string ControlAt(std::string_view window, Point at) {
    const win32::Win32Window* view = WindowView(window);
    if (!view) return {};
    // The deepest visible child at the point; a control's own parts (a list's header) are the
    // control's.
    POINT point{at.x, at.y};
    HWND found = view->Handle();
    for (;;) {
        // The walk stops when no child lies at the point, or when the window itself comes back,
        // which means no deeper child covers it.
        HWND child = ChildWindowFromPointEx(found, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == found) break;
        MapWindowPoints(found, child, &point, 1);
        found = child;
    }
    // Climbs back up to the first window the layer knows by name. The top-level window itself is
    // never returned.
    for (HWND handle = found; handle && handle != view->Handle(); handle = GetParent(handle))
        if (std::string name = ControlNamed(window, handle); !name.empty()) return name;
    return {};
}

bool Above(std::string_view window, std::string_view upper, std::string_view lower) {
    const win32::ControlWindow* up = ControlView(window, upper);
    const win32::ControlWindow* down = ControlView(window, lower);
    // Only siblings are compared. Unknown controls, or controls under different parents, are never
    // above one another.
    if (!up || !down || GetParent(up->Handle()) != GetParent(down->Handle())) return false;
    // The z order runs from the top: the upper one comes first.
    for (HWND sibling = GetWindow(up->Handle(), GW_HWNDNEXT); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT))
        if (sibling == down->Handle()) return true;
    return false;
}

void SetPlace(std::string_view window, std::string_view control, const Rect& place) {
    const win32::ControlWindow* view = ControlView(window, control);
    if (!view) return;
    const UINT dpi = GetDpiForWindow(view->Handle());
    // `place` is in unscaled units and is scaled with the control's own DPI.
    SetWindowPos(view->Handle(), nullptr, win32::Scaled(place.left, dpi),
                 win32::Scaled(place.top, dpi), win32::Scaled(place.width, dpi),
                 win32::Scaled(place.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    // The move and resize messages that SetWindowPos causes are handled before returning.
    HandleWaitingMessages();
}

void SendToBack(std::string_view window, std::string_view control) {
    if (win32::ControlWindow* view = ControlView(window, control)) view->SendToBack();
}

// ---- List views -----------------------------------------------------------------------------

ListState List(std::string_view window, std::string_view list) {
    HWND handle = ListHandle(window, list);
    // A list that can't be found as a list view gives a default state.
    if (!handle) return {};
    const auto extended =
        static_cast<DWORD>(SendMessageW(handle, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    const LONG_PTR style = Style(handle);
    HWND header = reinterpret_cast<HWND>(SendMessageW(handle, LVM_GETHEADER, 0, 0));
    ListState state{
        .rows = static_cast<int>(SendMessageW(handle, LVM_GETITEMCOUNT, 0, 0)),
        .wholeRowSelection = (extended & LVS_EX_FULLROWSELECT) != 0,
        .singleSelection = (style & LVS_SINGLESEL) != 0,
        .gridLines = (extended & LVS_EX_GRIDLINES) != 0,
        .sortable = (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) != 0 ||
                    (style & LVS_NOSORTHEADER) == 0,
        .headerShown = (style & LVS_NOCOLUMNHEADER) == 0 && header && IsWindowVisible(header),
        .rowNumbersShown = false,  // a Windows list view has no row numbers
    };
    // The column count comes from the header; without a header, no columns are reported.
    const int columns = header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    for (int column = 0; column < columns; ++column) {
        // A title longer than 255 characters comes back cut to fit this buffer.
        std::array<wchar_t, 256> title{};
        LVCOLUMNW read{};
        read.mask = LVCF_TEXT | LVCF_WIDTH;
        read.pszText = title.data();
        read.cchTextMax = static_cast<int>(title.size());
        SendMessageW(handle, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&read));
        // Column widths are unscaled with the list's DPI.
        state.columns.push_back({Utf8(title.data()), Unscaled(read.cx, handle)});
    }
    return state;
}

std::string ShownCell(std::string_view window, std::string_view list, int row, int column) {
    HWND handle = ListHandle(window, list);
    // A row out of range gives an empty string, and a text longer than 4095 characters comes back
    // cut.
    if (!handle || row < 0 || row >= SendMessageW(handle, LVM_GETITEMCOUNT, 0, 0)) return {};
    std::wstring text(4096, L'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    const auto length = static_cast<std::size_t>(
        SendMessageW(handle, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
    // LVM_GETITEMTEXTW returns the number of characters it copied, so the buffer is cut to that
    // length; the min keeps the resize within the buffer.
    text.resize(std::min(length, text.size()));
    return Utf8(text);
}

// Returns nullopt when the row is out of range or the parent's handler writes no tip.
std::optional<std::string> RowToolTip(std::string_view window, std::string_view list, int row) {
    HWND handle = ListHandle(window, list);
    if (!handle || row < 0 || row >= SendMessageW(handle, LVM_GETITEMCOUNT, 0, 0))
        return std::nullopt;
    // What the list asks its parent for when the pointer rests on the row.
    std::array<wchar_t, INFOTIPSIZE> text{};
    NMLVGETINFOTIPW tip{};
    tip.hdr.hwndFrom = handle;
    // The control id travels both in the header and as WPARAM, just as in a WM_NOTIFY the list
    // sends itself.
    tip.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(handle));
    tip.hdr.code = LVN_GETINFOTIPW;
    tip.pszText = text.data();
    tip.cchTextMax = static_cast<int>(text.size());
    tip.iItem = row;
    SendMessageW(GetParent(handle), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    // The buffer starts all zero, so an empty first character means the handler wrote nothing.
    if (text[0] == L'\0') return std::nullopt;
    return Utf8(text.data());
}

// True only if the parent's custom-draw handler sets a text colour for the row's first cell, and
// that colour is kMarkedRowColour.
bool RowMarked(std::string_view window, std::string_view list, int row) {
    HWND handle = ListHandle(window, list);
    if (!handle || row < 0 || row >= SendMessageW(handle, LVM_GETITEMCOUNT, 0, 0)) return false;
    // The colour the list is told to draw the row's first cell in, as it asks its parent before
    // drawing it.
    win32::WindowDc screen(handle);
    // A memory DC compatible with the list's own, so anything the handler draws lands off screen.
    win32::MemoryDc dc(screen.get());
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = handle;
    draw.nmcd.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(handle));
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
    draw.nmcd.hdc = dc.get();
    draw.iSubItem = 0;
    // Starts at CLR_DEFAULT, so a handler that leaves the colour alone reads as not marked.
    draw.clrText = CLR_DEFAULT;
    SendMessageW(GetParent(handle), WM_NOTIFY, draw.nmcd.hdr.idFrom,
                 reinterpret_cast<LPARAM>(&draw));
    return draw.clrText != CLR_DEFAULT && ColourOf(draw.clrText) == kMarkedRowColour;
}

// Returns the cell's rectangle in the list's own window pixels, border included, as left, top,
// width and height. Gives a default Rect when the list or the cell can't be found.
Rect CellPlace(std::string_view window, std::string_view list, int row, int column) {
    HWND handle = ListHandle(window, list);
    if (!handle) return {};
    RECT cell{};
    // LVM_GETSUBITEMRECT takes the subitem index in `top` and the part wanted in `left`.
    cell.top = column;
    // For column 0, LVIR_BOUNDS would give the whole row, so the label part is asked for instead.
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    if (!SendMessageW(handle, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell))) return {};
    // From the list's client area to the list's own pixels, its border included.
    RECT frame{};
    GetWindowRect(handle, &frame);
    POINT origin{0, 0};
    ClientToScreen(handle, &origin);
    // dx and dy are the border widths. For example, a client origin at screen (102, 52) inside a
    // frame starting at (100, 50) shifts the cell by (2, 2).
    const int dx = origin.x - frame.left;
    const int dy = origin.y - frame.top;
    return {cell.left + dx, cell.top + dy, cell.right - cell.left, cell.bottom - cell.top};
}

void SelectRow(std::string_view window, std::string_view list, int row) {
    HWND handle = ListHandle(window, list);
    if (!handle) return;
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // A negative row becomes item -1, which clears selection and focus from every row. Otherwise
    // only the given row's state is set.
    item.state = row < 0 ? 0 : LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(handle, LVM_SETITEMSTATE, row < 0 ? static_cast<WPARAM>(-1) : row,
                 reinterpret_cast<LPARAM>(&item));
}

// ---- Other kinds ----------------------------------------------------------------------------

ComboState Combo(std::string_view window, std::string_view combo) {
    const auto* view = dynamic_cast<const win32::ComboBox*>(ControlView(window, combo));
    if (!view) return {};
    // The low two style bits hold the combo type (CBS_SIMPLE 1, CBS_DROPDOWN 2, CBS_DROPDOWNLIST
    // 3), so the flag is true for every type except the drop-down list.
    return {static_cast<int>(SendMessageW(view->Handle(), CB_GETCOUNT, 0, 0)),
            (Style(view->Handle()) & 3) != CBS_DROPDOWNLIST};
}

TimerState Timer(std::string_view window, std::string_view timer) {
    const win32::Timer* found = TimerView(window, timer);
    if (!found) return {};
    // Running state, interval and remaining time all come from the backend's timer object.
    return {found->Running(), found->Interval(), found->Remaining()};
}

// Reports the size of the picture the box holds, not the size of the box. Gives a default Size
// when the control is not a picture box.
Size PictureSize(std::string_view window, std::string_view box) {
    const auto* view = dynamic_cast<const win32::PictureBox*>(ControlView(window, box));
    if (!view) return {};
    const SIZE held = view->HeldPictureSize();
    return {static_cast<int>(held.cx), static_cast<int>(held.cy)};
}

// ---- The desktop ----------------------------------------------------------------------------

namespace {

// Puts a block on the clipboard after emptying it, as another program does.
void PutOnClipboard(UINT format, HANDLE data) {
    // The clipboard is opened with no owner window. If it can't be opened or emptied, nothing
    // changes, and a null `data` leaves it empty.
    win32::OpenedClipboard clipboard(nullptr);
    if (!clipboard.opened() || !EmptyClipboard()) return;
    if (data) SetClipboardData(format, data);
}

}  // namespace

// Empty when the clipboard can't be opened or holds no Unicode text.
std::string ClipboardText() {
    win32::OpenedClipboard clipboard(nullptr);
    if (!clipboard.opened()) return {};
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return {};
    win32::GlobalLockScope<const wchar_t> locked(data);
    if (!locked.get()) return {};
    // The block may be larger than the text, so the view spans the whole block and is cut at the
    // first null. A block with no null is taken whole.
    const std::wstring_view text(locked.get(), GlobalSize(data) / sizeof(wchar_t));
    return Utf8(text.substr(0, text.find(L'\0')));
}

void SetClipboardText(std::string_view utf8) {
    const std::wstring text = Wide(utf8);
    // Makes room for the terminating null as well: "ab" needs 3 wide characters, which is 6 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    win32::GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!block) return;
    {
        win32::GlobalLockScope<wchar_t> locked(block.get());
        if (!locked.get()) return;
        std::copy_n(text.c_str(), text.size() + 1, locked.get());
    }
    win32::OpenedClipboard clipboard(nullptr);
    if (!clipboard.opened() || !EmptyClipboard()) return;
    // The clipboard owns the block once SetClipboardData succeeds, so only then is the block
    // released from its holder.
    if (SetClipboardData(CF_UNICODETEXT, block.get())) (void)block.release();
}

void ClearClipboard() {
    // Format 0 with no data: the clipboard is opened and emptied, and nothing is put on it.
    PutOnClipboard(0, nullptr);
}

// Puts a 2-by-2 bitmap compatible with the screen on the clipboard, so the clipboard holds a
// picture and no text.
void PutPictureOnClipboard() {
    win32::WindowDc screen(nullptr);
    win32::BitmapHandle picture(CreateCompatibleBitmap(screen.get(), 2, 2));
    win32::OpenedClipboard clipboard(nullptr);
    if (!picture || !clipboard.opened() || !EmptyClipboard()) return;
    // As with text, the bitmap is handed over only when SetClipboardData accepts it.
    if (SetClipboardData(CF_BITMAP, picture.get())) (void)picture.release();
}

Cursor CursorShown() {
    win32::Win32Toolkit* toolkit = Toolkit();
    // With no toolkit at all, the cursor counts as normal.
    if (!toolkit) return Cursor::kNormal;
    // Asks a window of the program which cursor it shows, as Windows does when the pointer
    // moves over it; without a window, what the backend would have them show.
    HWND shown = nullptr;
    // The first visible backend window the enumeration reaches is the one asked; returning FALSE
    // stops the walk there.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            if (!IsWindowVisible(window) || !win32::Win32Window::FromHandle(window)) return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&shown));
    // The toolkit's busy flag is used only when no visible backend window exists.
    if (!shown) return toolkit->Busy() ? Cursor::kBusy : Cursor::kNormal;
    HCURSOR before = GetCursor();
    // Sending WM_SETCURSOR as if the mouse had moved over the client area lets the window's
    // handler call SetCursor, and the cursor seen afterwards is the answer.
    SendMessageW(shown, WM_SETCURSOR, reinterpret_cast<WPARAM>(shown),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    HCURSOR now = GetCursor();
    // The real cursor is put back, so asking the question leaves the screen unchanged.
    SetCursor(before);
    // Shared system cursors load as the same handle every time, so comparing handles identifies
    // them; any other cursor is reported as kOther.
    if (now == LoadCursorW(nullptr, IDC_WAIT)) return Cursor::kBusy;
    if (now == LoadCursorW(nullptr, IDC_ARROW)) return Cursor::kNormal;
    return Cursor::kOther;
}

}  // namespace smsdock::driver
