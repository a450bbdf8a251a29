// Message boxes, from the call to the result. A box shown for the window thread waits in a nested
// event loop (ShowMessageAndWait). A box shown for another thread is started on the window thread
// through the cross-thread hand-over (Application::Dispatch), which keeps the calling thread
// waiting until the box's result finishes the call (StartMessageBox). The toolkit only shows the
// box the rules (message_box_rules.h) describe.

#include "ui/message_box.h"

#include <atomic>
#include <memory>

#include "text/code_page.h"
#include "text/gbk_literal.h"
#include "ui/application.h"
#include "ui/message_box_rules.h"

namespace smsdock {

int ShowMessage(const Text& text, int flags, const std::optional<Text>& caption,
                std::string_view owner) {
    Application& app = Application::Instance();
    if (!app.Initialised() || app.OnWindowThread())
        return app.ShowMessageAndWait(text, flags, caption, owner);
    // Shown for another thread: the box is shown without blocking the window thread, and this
    // thread waits until it is closed.
    auto result = std::make_shared<std::atomic<int>>(0);
    app.Dispatch([&, result](const HandOver::Call& call) {
        // The box may outlive this call (the shutdown drops the call first), so the result
        // callback holds nothing of this frame.
        app.StartMessageBox(text, flags, caption, owner, false, [result, call](int pressed) {
            result->store(pressed);
            Application::Instance().Finish(call);
        });
    });
    return result->load();
}

void Application::StartMessageBox(const Text& text, int flags, const std::optional<Text>& caption,
                                  std::string_view owner, bool forWindowThread,
                                  std::function<void(int)> done) {
    // Whatever ends the box, `done` runs once.
    auto pending = std::make_shared<std::function<void(int)>>(std::move(done));
    auto finish = [pending](int result) {
        if (!*pending) return;
        const std::function<void(int)> once = std::move(*pending);
        *pending = nullptr;
        once(result);
    };
    if (!toolkit_) {
        finish(0);
        return;
    }
    LayerWindow* ownerWindow = owner.empty() ? nullptr : FindWindow(owner);
    const backend::MessageBoxRequest request{
        .text = GbkToUtf16String(text),
        .caption = GbkToUtf16String(caption.value_or(Gbk("信息："))),
        .icon = BoxIconOf(flags),
        .buttons = BoxButtonsOf(flags),
        .modality = BoxModalityOf(flags, ownerWindow != nullptr, forWindowThread),
        .onTop = BoxStaysOnTop(flags),
        .forWindowThread = forWindowThread,
    };
    toolkit_->StartMessageBox(request, ownerWindow ? &ownerWindow->View() : nullptr, finish);
}

int Application::ShowMessageAndWait(const Text& text, int flags, const std::optional<Text>& caption,
                                    std::string_view owner) {
    struct Waiting {
        int result = 0;
        bool over = false;
        backend::EventLoop* loop = nullptr;
    };
    auto waiting = std::make_shared<Waiting>();
    const std::unique_ptr<backend::EventLoop> loop = toolkit_ ? toolkit_->NewEventLoop() : nullptr;
    waiting->loop = loop.get();
    StartMessageBox(text, flags, caption, owner, true, [waiting](int result) {
        waiting->result = result;
        waiting->over = true;
        if (waiting->loop) waiting->loop->Quit();
    });
    if (!waiting->over && loop) RunNested(*loop);
    waiting->loop = nullptr;
    return waiting->result;
}

}  // namespace smsdock
