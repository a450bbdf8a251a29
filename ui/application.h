#pragma once

// The window layer's one application object: the toolkit underneath (backend/toolkit.h), the
// hand-over of calls from other threads (hand_over.h), the registered window descriptions, the
// open windows and their owners, the exit handlers, the shutdown, the URL opener, and the counts
// the busy cursor and the threads keep. Internal to the window layer: application.cpp holds the
// start, the windows and the shutdown; message_box.cpp the message boxes; url_opener.cpp the URL
// opener.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "text/text.h"
#include "ui/backend/toolkit.h"
#include "ui/hand_over.h"
#include "ui/layer_window.h"
#include "ui/url_opener.h"
#include "ui/window_description.h"

namespace smsdock {

// The opener that hands a URL to the desktop's browser; the application's opener at start.
UrlOpener DesktopUrlOpener();

class Application {
  public:
    static Application& Instance();
    ~Application();

    void SetArguments(int argc, char** argv);
    void Initialise();
    bool Initialised() const { return initialised_.load(std::memory_order_acquire); }
    bool OnWindowThread() const;

    // Runs `f` on the window thread and returns its result; `fallback` when the shutdown has
    // begun before `f` could run. On the window thread itself, or before the window layer is
    // initialised, `f` runs at once.
    template <class R, class F>
    R Call(R fallback, F&& f) {
        if (!Initialised() || OnWindowThread()) return f();
        auto result = std::make_shared<R>(std::move(fallback));
        Dispatch([result, &f](const HandOver::Call& call) {
            *result = f();
            Instance().Finish(call);
        });
        return *result;
    }

    // See HandOver::Dispatch and HandOver::Finish.
    bool Dispatch(HandOver::Start start) { return handOver_.Dispatch(std::move(start)); }
    void Finish(const HandOver::Call& call) { handOver_.Finish(call); }

    // ---- Window thread only ----

    // The toolkit, from Initialise until the shutdown ends it; null outside that time.
    backend::Toolkit* Toolkit() const { return toolkit_.get(); }

    void Register(WindowDescription description, std::vector<EventBinding> events);
    void AddExitHandler(void (*handler)());
    bool Load(std::string_view window, std::string_view owner, bool modal);
    void LoadStart(std::string_view window);
    int RunLoop();
    [[noreturn]] void ShutDown(int exitCode, bool runExitHandlers);

    LayerWindow* FindWindow(std::string_view window) const;
    Control* FindControl(std::string_view window, std::string_view control) const;

    // Runs a nested event loop until it is quit. While one runs the toolkit is not ended.
    void RunNested(backend::EventLoop& loop);

    // ---- Message boxes (message_box.cpp); window thread only ----

    // Shows a message box and returns at once; `done` receives the result when the box is
    // closed, or 0 when it goes away without a button.
    void StartMessageBox(const Text& text, int flags, const std::optional<Text>& caption,
                         std::string_view owner, bool forWindowThread,
                         std::function<void(int)> done);
    // Shows a message box and waits in a nested event loop until it is closed.
    int ShowMessageAndWait(const Text& text, int flags, const std::optional<Text>& caption,
                           std::string_view owner);

    // How many BusyCursors live, on any thread, and on the window thread (busy_cursor.cpp).
    std::atomic<int> requestsUnderWay{0};
    int busyCursorsShown = 0;  // window thread only
    // How many threads of StartThread and StartWorkerThread still run their routine
    // (threads.cpp).
    std::atomic<int> workerThreadsRunning{0};

    // ---- URL opener (url_opener.cpp); window thread only ----
    void OpenUrl(const Text& url);
    UrlOpener SetUrlOpener(UrlOpener opener);

  private:
    Application();

    void WindowClosed(LayerWindow* window);
    void DestroyClosedWindows();

    struct Registered {
        WindowDescription description;
        std::vector<EventBinding> events;
    };

    // Shared with other threads.
    std::atomic<bool> initialised_{false};
    std::thread::id windowThread_;  // written once, before any other thread can call in
    // Wakes the window thread through the toolkit, which is made before any other thread can
    // call in and ended only after the hand-over has refused new calls.
    HandOver handOver_;
    std::unique_ptr<backend::Toolkit> toolkit_;

    // Window thread only.
    int argc_ = 1;
    char programName_[8] = "smsdock";
    char* defaultArgv_[2] = {programName_, nullptr};
    char** argv_ = defaultArgv_;
    std::map<std::string, Registered, std::less<>> registry_;
    std::map<std::string, std::shared_ptr<LayerWindow>, std::less<>> windows_;
    std::vector<std::shared_ptr<LayerWindow>> closing_;
    std::vector<void (*)()> exitHandlers_;
    UrlOpener urlOpener_;
    bool mainLoopRunning_ = false;
    int loopDepth_ = 0;
    bool shutdownRunning_ = false;
};

}  // namespace smsdock
