#include "ui/application.h"

#include <cstdio>
#include <cstdlib>

#include "text/gbk_literal.h"
#include "ui/message_box.h"

namespace smsdock {

namespace {

[[noreturn]] void EndProcess(int exitCode) {
    std::fflush(nullptr);
    // Static objects are left alone: a worker thread that is still running may be using them.
    std::_Exit(exitCode);
}

}  // namespace

Application& Application::Instance() {
    static Application application;
    return application;
}

Application::Application()
    : handOver_([this] { toolkit_->WakeWindowThread(); }), urlOpener_(DesktopUrlOpener()) {}

// The program itself ends through ShutDown and never gets here. A process that returns from
// main with the window layer still up (a test, say) reaches this after main: the toolkit can no
// longer be torn down then, so its objects, the windows' views among them, are left to the
// process. A thread still waiting for the window thread is let go first, with the default
// result, as the shutdown would.
Application::~Application() {
    handOver_.CancelAll();
    if (!toolkit_) return;
    for (auto& window : closing_)
        window->LeaveViewToTheProcess();
    for (auto& [name, window] : windows_)
        window->LeaveViewToTheProcess();
    toolkit_->Abandon();
}

void Application::SetArguments(int argc, char** argv) {
    if (Initialised() || argc < 1 || !argv) return;
    argc_ = argc;
    argv_ = argv;
}

void Application::Initialise() {
    if (Initialised()) return;
    windowThread_ = std::this_thread::get_id();
    toolkit_ = backend::StartToolkit(argc_, argv_, [this] { handOver_.RunPending(); });
    initialised_.store(true, std::memory_order_release);
}

bool Application::OnWindowThread() const {
    return std::this_thread::get_id() == windowThread_;
}

// ---- Windows --------------------------------------------------------------------------------

void Application::Register(WindowDescription description, std::vector<EventBinding> events) {
    std::string name = description.name;
    registry_.insert_or_assign(std::move(name),
                               Registered{std::move(description), std::move(events)});
}

void Application::AddExitHandler(void (*handler)()) {
    if (!handler) return;
    for (auto registered : exitHandlers_)
        if (registered == handler) return;
    exitHandlers_.push_back(handler);
}

LayerWindow* Application::FindWindow(std::string_view window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second.get();
}

Control* Application::FindControl(std::string_view window, std::string_view control) const {
    LayerWindow* found = FindWindow(window);
    return found ? found->Find(control) : nullptr;
}

bool Application::Load(std::string_view window, std::string_view owner, bool modal) {
    if (!toolkit_) return false;
    if (LayerWindow* open = FindWindow(window)) {
        open->View().BringForward();
        return true;
    }
    const auto registered = registry_.find(window);
    if (registered == registry_.end()) return false;
    std::string error;
    std::shared_ptr<LayerWindow> built = LayerWindow::Build(
        registered->second.description, registered->second.events, *toolkit_, error);
    if (!built) return false;

    LayerWindow* ownerWindow = owner.empty() ? nullptr : FindWindow(owner);
    windows_.emplace(std::string(window), built);
    built->OnClosed([this, loaded = built.get()] { WindowClosed(loaded); });
    if (ownerWindow) {
        built->SetOwner(ownerWindow->Name());
        built->View().SetOwner(ownerWindow->View());
    }
    if (modal) built->View().SetModal();
    built->View().Show();

    // The created event may close the window, and a nested loop may then destroy it.
    const std::weak_ptr<LayerWindow> alive = built;
    LayerWindow* loaded = built.get();
    built.reset();
    loaded->RaiseCreated();
    if (modal && !alive.expired() && FindWindow(window) == loaded) {
        const std::unique_ptr<backend::EventLoop> loop = toolkit_->NewEventLoop();
        loaded->SetModalLoop(loop.get());
        RunNested(*loop);
        if (const std::shared_ptr<LayerWindow> still = alive.lock()) still->SetModalLoop(nullptr);
    }
    return true;
}

void Application::LoadStart(std::string_view window) {
    if (Load(window, {}, false)) return;
    exitHandlers_.clear();
    ShowMessageAndWait(Gbk("载入启动窗口失败"), kMbIconError, Gbk("运行时出错!"), {});
    ShutDown(-1, false);
}

void Application::WindowClosed(LayerWindow* window) {
    std::vector<LayerWindow*> owned;
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (it->second.get() == window) {
            closing_.push_back(std::move(it->second));
            it = windows_.erase(it);
        } else {
            if (it->second->Owner() == window->Name()) owned.push_back(it->second.get());
            ++it;
        }
    }
    // Windows it owns close with it.
    for (LayerWindow* child : owned)
        child->View().Close();
    // A modal load of it returns.
    if (backend::EventLoop* loop = window->ModalLoop()) {
        window->SetModalLoop(nullptr);
        loop->Quit();
    }
    toolkit_->Defer([this] { DestroyClosedWindows(); });
}

void Application::DestroyClosedWindows() {
    if (closing_.empty()) return;
    closing_.clear();
    if (windows_.empty() && mainLoopRunning_) toolkit_->QuitMainLoop(0);
}

void Application::RunNested(backend::EventLoop& loop) {
    ++loopDepth_;
    loop.Run();
    --loopDepth_;
}

int Application::RunLoop() {
    if (!toolkit_ || windows_.empty()) return 0;
    mainLoopRunning_ = true;
    ++loopDepth_;
    const int result = toolkit_->RunMainLoop();
    --loopDepth_;
    mainLoopRunning_ = false;
    return result;
}

void Application::ShutDown(int exitCode, bool runExitHandlers) {
    // An exit handler that ends the program itself ends it at once.
    if (shutdownRunning_) EndProcess(exitCode);
    shutdownRunning_ = true;
    handOver_.CancelAll();
    if (runExitHandlers) {
        const std::vector<void (*)()> handlers = std::move(exitHandlers_);
        exitHandlers_.clear();
        for (auto handler : handlers)
            handler();
    }
    if (toolkit_) toolkit_->CloseMessageBoxes();
    closing_.clear();
    windows_.clear();
    // The toolkit goes only when no event loop of it is still on the stack.
    if (loopDepth_ == 0) toolkit_.reset();
    EndProcess(exitCode);
}

}  // namespace smsdock
