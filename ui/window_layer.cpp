// The window layer's public routines: each one runs its work on the window thread (see
// Application::Call) and acts on the control found by window and control name.

#include "ui/window_layer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>

#include "http/picture_fetch.h"
#include "ui/application.h"

namespace smsdock {

namespace {

// Every routine below reaches the one Application instance through this shorthand.
Application& App() {
    return Application::Instance();
}

// Runs `action` on the control, or gives `fallback` when there is no such control.
template <class R, class F>
R WithControl(std::string_view window, std::string_view control, R fallback, F&& action) {
    // The fallback goes to Call as well as to the lookup, so the same default comes back when the
    // control is missing and when Call does not run the work, as happens for other threads once
    // the shutdown has begun. The lambda captures by reference, which relies on the caller waiting
    // for Call to finish.
    return App().Call(fallback, [&]() -> R {
        Control* found = App().FindControl(window, control);
        return found ? action(*found) : fallback;
    });
}

template <class F>
void OnControl(std::string_view window, std::string_view control, F&& action) {
    // Write operations reuse the read path, with 0 as a throwaway result, so lookup and thread
    // handling live in one place.
    WithControl(window, control, 0, [&](Control& found) {
        action(found);
        return 0;
    });
}

}  // namespace

// ---- Lifecycle ------------------------------------------------------------------------------

void RunWindowLayerProgram(int argc, char** argv, const std::function<int()>& startRoutine) {
    // The arguments are stored before the start routine runs so that InitialiseWindowLayer, called
    // from inside it, can use them.
    App().SetArguments(argc, argv);
    const int exitCode = startRoutine();
    // A start routine that never initialised the layer leaves no window thread to shut down. The
    // streams are flushed by hand because std::_Exit skips atexit handlers and stream flushing.
    if (!App().Initialised()) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    App().ShutDown(exitCode, true);
}

void InitialiseWindowLayer() {
    App().Initialise();
}

void RegisterWindow(WindowDescription description, std::vector<EventBinding> events) {
    // The description and events are moved inside the lambda. Call waits for it, so the referenced
    // parameters are still alive when it runs.
    App().Call(0, [&] {
        App().Register(std::move(description), std::move(events));
        return 0;
    });
}

void RegisterExitHandler(void (*handler)()) {
    App().Call(0, [&] {
        App().AddExitHandler(handler);
        return 0;
    });
}

bool LoadWindow(std::string_view window, std::string_view owner, bool modal) {
    // False also comes back when Call does not run the load.
    return App().Call(false, [&] { return App().Load(window, owner, modal); });
}

void LoadStartWindow(std::string_view window) {
    App().Call(0, [&] {
        App().LoadStart(window);
        return 0;
    });
}

int RunMessageLoop() {
    // Off the window thread, or before initialisation, no loop runs and 0 is returned at once.
    if (!App().Initialised() || !App().OnWindowThread()) return 0;
    return App().RunLoop();
}

void EndProgram(int exitCode) {
    if (!App().Initialised()) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    // On the window thread the shutdown ends the process here, so the Dispatch below is reached
    // only from other threads.
    if (App().OnWindowThread()) App().ShutDown(exitCode, true);
    // The dispatched call's handle is ignored; the shutdown never returns to finish it.
    App().Dispatch([exitCode](const auto&) { App().ShutDown(exitCode, true); });
    // The shutdown ends the process from the window thread; this thread waits there for good.
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

// ---- Properties -----------------------------------------------------------------------------

Text Caption(std::string_view window, std::string_view control) {
    // An empty control name addresses the window itself, looked up with FindWindow instead of
    // FindControl.
    if (control.empty()) {
        return App().Call(Text(), [&] {
            LayerWindow* found = App().FindWindow(window);
            return found ? found->Caption() : Text();
        });
    }
    return WithControl(window, control, Text(), [](Control& c) { return c.Caption(); });
}

void SetCaption(std::string_view window, std::string_view control, const Text& text) {
    if (control.empty()) {
        App().Call(0, [&] {
            if (LayerWindow* found = App().FindWindow(window)) found->SetCaption(text);
            return 0;
        });
        return;
    }
    OnControl(window, control, [&](Control& c) { c.SetCaption(text); });
}

Colour TextColour(std::string_view window, std::string_view control) {
    // A missing control reads as colour 0, which is the same value as black in 0x00BBGGRR.
    return WithControl(window, control, Colour{0}, [](Control& c) { return c.TextColour(); });
}

void SetTextColour(std::string_view window, std::string_view control, Colour colour) {
    OnControl(window, control, [&](Control& c) { c.SetTextColour(colour); });
}

bool Visible(std::string_view window, std::string_view control) {
    return WithControl(window, control, false, [](Control& c) {
        // isHidden reflects the widget's own hidden flag, not whether a hidden parent keeps it off
        // screen. A control without a widget reads as not visible.
        QWidget* widget = c.Widget();
        return widget != nullptr && !widget->isHidden();
    });
}

void SetVisible(std::string_view window, std::string_view control, bool visible) {
    OnControl(window, control, [&](Control& c) {
        // A control kind with no widget ignores the write.
        if (QWidget* widget = c.Widget()) widget->setVisible(visible);
    });
}

void SetPicture(std::string_view window, std::string_view control, const Bytes& picture) {
    OnControl(window, control, [&](Control& c) { c.SetPicture(picture); });
}

int Period(std::string_view window, std::string_view control) {
    return WithControl(window, control, 0, [](Control& c) { return c.Period(); });
}

void SetPeriod(std::string_view window, std::string_view control, int milliseconds) {
    OnControl(window, control, [&](Control& c) { c.SetPeriod(milliseconds); });
}

bool Checked(std::string_view window, std::string_view control) {
    return WithControl(window, control, false, [](Control& c) { return c.Checked(); });
}

int CurrentSelection(std::string_view window, std::string_view control) {
    // A missing combo box and a combo box with no selection both give -1, so the result cannot
    // tell them apart.
    return WithControl(window, control, -1, [](Control& c) { return c.CurrentSelection(); });
}

void SetCurrentSelection(std::string_view window, std::string_view control, int index) {
    OnControl(window, control, [&](Control& c) { c.SetCurrentSelection(index); });
}

int SelectedRow(std::string_view window, std::string_view control) {
    return WithControl(window, control, -1, [](Control& c) { return c.SelectedRow(); });
}

// ---- Control operations ---------------------------------------------------------------------

void DeleteAllRows(std::string_view window, std::string_view list) {
    OnControl(window, list, [](Control& c) { c.DeleteAllRows(); });
}

std::uint64_t RowsDeletedCount(std::string_view window, std::string_view list) {
    // The fallback is typed std::uint64_t because R is deduced from it. A plain 0 would make R int
    // and cut the count down to int.
    return WithControl(window, list, std::uint64_t{0},
                       [](Control& c) { return c.RowsDeletedCount(); });
}

int InsertRow(std::string_view window, std::string_view list) {
    // -1 cannot be a real row index, so it marks a missing list.
    return WithControl(window, list, -1, [](Control& c) { return c.InsertRow(); });
}

void AppendRows(std::string_view window, std::string_view list,
                const std::vector<std::vector<Text>>& rows) {
    // All rows are appended inside one Call, so no event handler or other thread's call runs
    // between them.
    OnControl(window, list, [&](Control& c) { c.AppendRows(rows); });
}

void SetCellText(std::string_view window, std::string_view list, int row, int column,
                 const Text& text) {
    OnControl(window, list, [&](Control& c) { c.SetCellText(row, column, text); });
}

Text GetCellText(std::string_view window, std::string_view list, int row, int column) {
    return WithControl(window, list, Text(), [&](Control& c) { return c.CellText(row, column); });
}

void ClearItems(std::string_view window, std::string_view combo) {
    OnControl(window, combo, [](Control& c) { c.ClearItems(); });
}

void AddItem(std::string_view window, std::string_view combo, const Text& text, int value) {
    OnControl(window, combo, [&](Control& c) { c.AddItem(text, value); });
}

Text GetItemText(std::string_view window, std::string_view combo, int index) {
    return WithControl(window, combo, Text(), [&](Control& c) { return c.ItemText(index); });
}

int GetItemValue(std::string_view window, std::string_view combo, int index) {
    return WithControl(window, combo, -1, [&](Control& c) { return c.ItemValue(index); });
}

// ---- Window-level operations ----------------------------------------------------------------

int ShowMessage(const Text& text, int flags, const std::optional<Text>& caption,
                std::string_view owner) {
    // Before initialisation, or on the window thread, the box is shown and waited for directly.
    if (!App().Initialised() || App().OnWindowThread())
        return App().ShowMessageAndWait(text, flags, caption, owner);
    // Shown for another thread: the box is shown without blocking the window thread, and this
    // thread waits until it is closed.
    auto result = std::make_shared<std::atomic<int>>(0);
    // The close callback stores the pressed button and then finishes the dispatched call, and this
    // thread resumes only after that. The load below therefore sees the stored value, or 0 if
    // nothing was stored.
    App().Dispatch([&, result](const auto& call) {
        App().StartMessageBox(text, flags, caption, owner, false, [result, call](int pressed) {
            result->store(pressed);
            App().Finish(call);
        });
    });
    return result->load();
}

namespace {

bool StartsWithLowered(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lowered = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lowered != prefix[i]) return false;
    }
    return true;
}

bool IsWebUrl(const Text& url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (StartsWithLowered(url.view(), scheme) && url.view().size() > scheme.size()) return true;
    return false;
}

}  // namespace

void OpenUrl(const Text& url) {
    // Rejected text returns without involving the window thread at all.
    if (!IsWebUrl(url)) return;
    App().Call(0, [&] {
        App().OpenUrl(url);
        return 0;
    });
}

UrlOpener SetUrlOpener(UrlOpener opener) {
    // An empty UrlOpener comes back when Call does not run the swap.
    return App().Call(UrlOpener(), [&] { return App().SetUrlOpener(std::move(opener)); });
}

Bytes FetchPicture(const Text& url) {
    // Unlike the other routines this bypasses Call, so the fetch blocks whichever thread calls it,
    // including the window thread.
    return FetchPictureBytes(url);
}

void BringToTop(std::string_view window, std::string_view control) {
    OnControl(window, control, [](Control& c) {
        if (QWidget* widget = c.Widget()) widget->raise();
    });
}

bool StartThread(void (*routine)()) {
    // A null routine is refused before any thread is created.
    if (!routine) return false;
    try {
        // The std::thread constructor throws std::system_error when no thread can be started.
        // Detaching is needed because destroying a joinable std::thread terminates the program.
        std::thread(routine).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool OnWindowThread() {
    // Initialised is checked first: before initialisation there is no window thread, so the answer
    // is false.
    return App().Initialised() && App().OnWindowThread();
}

void RunAsOneUnit(const std::function<void()>& steps) {
    // Every step runs inside one Call, back to back on the window thread. Routines the steps call
    // from there run at once, per the header.
    App().Call(0, [&] {
        steps();
        return 0;
    });
}

}  // namespace smsdock
