#pragma once

// What the window layer asks of the toolkit beneath it, for the whole program: its start, the
// window thread's event loops and its wake-up, windows made from their descriptions, message
// boxes, the clipboard, the browser, the busy cursor and desktop notifications. Each platform
// has one backend, which CMake picks: Qt 6 Widgets on Linux (ui/qt/), the Win32 API on Windows
// (ui/win32/). Internal to the window layer; views.h holds the windows and controls.
//
// The shared part of the layer (ui/*.cpp) keeps the rules: which thread runs what (the
// hand-over), the open windows and their owners, the shutdown order, what a description may
// say, the message boxes' buttons, the rows of the lists, the texts as they are stored. A backend
// shows what it is told and reports what the user does; it keeps no state the handlers can read
// back except what only the toolkit knows (selections, checked buttons, what is shown).
//
// Threads. StartToolkit makes the calling thread the window thread. Everything here runs on that
// thread, except WakeWindowThread, which any thread may call.
//
// Texts reach a backend as UTF-16, converted once from the layer's GBK; descriptions carry their
// fixed texts (captions, column titles) as UTF-8.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/message_box_rules.h"
#include "ui/window_description.h"

namespace smsdock::backend {

class WindowEvents;
class WindowView;

// A nested event loop of the window thread: a modal window's wait, a message box's. Run returns
// once Quit has been called, from a handler that the loop ran.
class EventLoop {
  public:
    virtual ~EventLoop() = default;
    virtual void Run() = 0;
    virtual void Quit() = 0;
};

// A message box as the layer has decided it: the toolkit only shows it.
struct MessageBoxRequest {
    std::u16string text{};  // plain text, shown as it stands
    std::u16string caption{};
    BoxIcon icon = BoxIcon::kNone;
    std::vector<BoxChoice> buttons{};  // in the order offered; the first is the default
    BoxModality modality = BoxModality::kNone;
    bool onTop = false;  // stays above every other window
    // Whether the window thread waits for the answer; otherwise another thread does, and the
    // box must not keep the window thread from its events.
    bool forWindowThread = true;
};

class Toolkit {
  public:
    virtual ~Toolkit() = default;

    // Any thread: makes the window thread run the wake routine given to StartToolkit soon, from
    // whichever event loop it is in then (the main loop, a modal window's, a message box's, a
    // pop-up menu's). Several calls may be answered by one run. Called only while the toolkit
    // lives; the layer's hand-over makes sure of that.
    virtual void WakeWindowThread() = 0;
    // Runs `routine` from the event loop after the event being handled.
    virtual void Defer(std::function<void()> routine) = 0;

    // The main event loop: runs until QuitMainLoop, and returns its code.
    virtual int RunMainLoop() = 0;
    // Ends the main loop (and any nested one still running inside it).
    virtual void QuitMainLoop(int code) = 0;
    virtual std::unique_ptr<EventLoop> NewEventLoop() = 0;

    // A window built from its description (its place, client size and caption), not yet shown;
    // its controls come from WindowView::CreateControl. Its events go to `events`.
    virtual std::unique_ptr<WindowView> NewWindow(const WindowDescription& description,
                                                  WindowEvents& events) = 0;

    // Shows a message box and returns at once. `done` receives the result of the button that
    // closed it (BoxChoice::result), or 0 when the box went away without one; it may be called
    // again afterwards, which the layer ignores. With an owner the box belongs to that window.
    virtual void StartMessageBox(const MessageBoxRequest& request, WindowView* owner,
                                 std::function<void(int result)> done) = 0;
    // The shutdown: the message boxes without an owner go (their `done` gets 0).
    virtual void CloseMessageBoxes() = 0;

    virtual void SetClipboardText(std::u16string_view text) = 0;
    // The clipboard's plain text; none when it holds no text.
    virtual std::optional<std::u16string> ClipboardText() = 0;
    // Hands a web page's URL to the desktop's browser; failures are ignored.
    virtual void OpenUrl(std::u16string_view url) = 0;
    // Shows the busy cursor over the program's windows until called again with false; the
    // layer calls it once when the first busy cursor of the window thread is made and once when
    // its last goes.
    virtual void SetBusyCursor(bool busy) = 0;
    // A desktop notification, where the desktop offers them; nothing waits for it.
    virtual void NotifyDesktop(std::u16string_view title, std::u16string_view body) = 0;

    // The process ends without tearing the toolkit down (a test returning from main, while a
    // thread may still use it): its objects are left to the process, and destroying the toolkit
    // afterwards touches none of them.
    virtual void Abandon() = 0;
};

// Starts the toolkit on the calling thread, which becomes the window thread, with the process
// arguments (which it may change, and which must outlive it), the program's default font and
// its icon. `wake` is the routine WakeWindowThread has the window thread run.
std::unique_ptr<Toolkit> StartToolkit(int& argc, char** argv, std::function<void()> wake);

}  // namespace smsdock::backend
