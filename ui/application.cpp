#include "ui/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/gbk_literal.h"
#include "ui/message_box.h"
#include "ui/qt/icon_files.h"

namespace smsdock {

namespace {

// The window's default font: the character height of the classic 9-point dialog font, in a
// face that has the Chinese characters. When none of the preferred faces is installed, the
// first face the font database knows to cover simplified Chinese stands in for them; when there
// is no such face at all, the program carries on with what it has and says so once.
QFont DefaultFont() {
    QStringList families = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                            QStringLiteral("WenQuanYi Micro Hei"),
                            QStringLiteral("Droid Sans Fallback")};
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    const bool preferredInstalled = std::any_of(
        families.begin(), families.end(),
        [&](const QString& family) { return chinese.contains(family, Qt::CaseInsensitive); });
    if (!preferredInstalled) {
        if (chinese.isEmpty()) {
            std::fprintf(stderr,
                         "smsdock: no font with Chinese characters is installed, Chinese text may "
                         "show as boxes (Debian: apt-get install fonts-noto-cjk)\n");
        } else {
            families.append(chinese.front());
        }
    }
    families.append(QStringLiteral("sans-serif"));
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(12);
    return font;
}

// The program's icon in every size the desktop asks for; the window manager picks the one that
// fits its title bar or task switcher, at any device pixel ratio.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const auto png = qt::IconFile("smsdock-" + std::to_string(size) + ".png");
        QPixmap pixmap;
        if (pixmap.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG"))
            icon.addPixmap(pixmap);
    }
    return icon;
}

[[noreturn]] void EndProcess(int exitCode) {
    std::fflush(nullptr);
    // Static objects are left alone: a worker thread that is still running may be using them.
    std::_Exit(exitCode);
}

}  // namespace

// Receives the wake-up events posted by other threads and runs the queued calls on the window
// thread. The event itself carries nothing: the calls travel through pending_ under mutex_, so
// every hand-over is ordered by that one mutex, which ThreadSanitizer sees (it cannot see the
// locks inside the distribution's Qt, so a payload handed over through Qt's own queue, such as
// a functor posted with QMetaObject::invokeMethod, would read as a race).
class Application::WakeReceiver : public QObject {
  public:
    WakeReceiver(Application& application, QObject* parent)
        : QObject(parent), application_(application) {}

  protected:
    void customEvent(QEvent*) override { application_.RunPending(); }

  private:
    Application& application_;
};

Application& Application::Instance() {
    static Application application;
    return application;
}

Application::Application() : urlOpener_(DesktopUrlOpener()) {}

// The program itself ends through ShutDown and never gets here. A process that returns from
// main with the window layer still up (a test, say) reaches this after main: Qt can no longer be
// torn down then, so whatever Qt objects are left go with the process. A thread still waiting
// for the window thread is let go first, with the default result, as the shutdown would.
Application::~Application() {
    CancelCalls();
    for (auto& box : boxes_)
        (void)box.release();
    for (auto& window : closing_)
        (void)window.release();
    for (auto& [name, window] : windows_)
        (void)window.release();
    (void)qt_.release();
}

void Application::SetArguments(int argc, char** argv) {
    if (Initialised() || argc < 1 || !argv) return;
    argc_ = argc;
    argv_ = argv;
}

void Application::Initialise() {
    if (Initialised()) return;
    windowThread_ = std::this_thread::get_id();
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    wakeReceiver_ = new WakeReceiver(*this, qt_.get());  // owned by the Qt application
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Ties the windows to the installed desktop entry, smsdock.desktop, and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("smsdock"));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setFont(DefaultFont());
    initialised_.store(true, std::memory_order_release);
}

bool Application::OnWindowThread() const {
    return std::this_thread::get_id() == windowThread_;
}

// ---- Calls from other threads ---------------------------------------------------------------

bool Application::Dispatch(std::function<void(const std::shared_ptr<PendingCall>&)> start) {
    auto call = std::make_shared<PendingCall>();
    call->start = std::move(start);
    std::unique_lock lock(mutex_);
    if (shuttingDown_) return false;
    pending_.push_back(call);
    // Wakes the window thread through its own event queue: the event reaches RunPending in
    // whichever event loop the window thread runs, the main one or a modal one. Posting is
    // thread-safe, and it happens under the lock before the shutdown can begin, so the receiver
    // is still there; the shutdown removes it only after it has refused new calls.
    QCoreApplication::postEvent(wakeReceiver_, new QEvent(QEvent::User));  // Qt owns it
    finished_.wait(lock, [&] { return call->finished; });
    return !call->cancelled;
}

void Application::Finish(const std::shared_ptr<PendingCall>& call) {
    {
        std::lock_guard lock(mutex_);
        if (call->finished) return;
        call->finished = true;
        running_.erase(call);
    }
    finished_.notify_all();
}

void Application::RunPending() {
    for (;;) {
        std::shared_ptr<PendingCall> call;
        {
            std::lock_guard lock(mutex_);
            if (shuttingDown_ || pending_.empty()) return;
            call = std::move(pending_.front());
            pending_.pop_front();
            running_.insert(call);
        }
        call->start(call);
    }
}

void Application::CancelCalls() {
    std::deque<std::shared_ptr<PendingCall>> dropped;
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
        for (const auto& call : pending_)
            call->finished = call->cancelled = true;
        for (const auto& call : running_)
            call->finished = call->cancelled = true;
        dropped.swap(pending_);
        running_.clear();
    }
    finished_.notify_all();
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
    if (!qt_) return false;
    if (LayerWindow* open = FindWindow(window)) {
        if (open->isMinimized()) {
            open->showNormal();
        } else {
            open->raise();
            open->activateWindow();
        }
        return true;
    }
    const auto registered = registry_.find(window);
    if (registered == registry_.end()) return false;
    std::string error;
    std::unique_ptr<LayerWindow> built =
        LayerWindow::Build(registered->second.description, registered->second.events, error);
    if (!built) return false;

    LayerWindow* loaded = built.get();
    LayerWindow* ownerWindow = owner.empty() ? nullptr : FindWindow(owner);
    windows_.emplace(std::string(window), std::move(built));
    QObject::connect(loaded, &LayerWindow::Closed, loaded,
                     [this, loaded] { WindowClosed(loaded); });
    if (ownerWindow) {
        loaded->SetOwner(ownerWindow->Name());
        loaded->winId();
        loaded->windowHandle()->setTransientParent(ownerWindow->windowHandle());
    }
    if (modal) loaded->setWindowModality(Qt::ApplicationModal);
    loaded->show();

    const QPointer<LayerWindow> alive(loaded);
    loaded->RaiseCreated();
    if (modal && alive && FindWindow(window) == loaded) {
        QEventLoop loop;
        QObject::connect(loaded, &LayerWindow::Closed, &loop, &QEventLoop::quit);
        ++loopDepth_;
        loop.exec();
        --loopDepth_;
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
        child->close();
    QTimer::singleShot(0, qt_.get(), [this] { DestroyClosedWindows(); });
}

void Application::DestroyClosedWindows() {
    if (closing_.empty()) return;
    closing_.clear();
    if (windows_.empty() && mainLoopRunning_) QCoreApplication::exit(0);
}

int Application::RunLoop() {
    if (!qt_ || windows_.empty()) return 0;
    mainLoopRunning_ = true;
    ++loopDepth_;
    const int result = QApplication::exec();
    --loopDepth_;
    mainLoopRunning_ = false;
    return result;
}

void Application::ShutDown(int exitCode, bool runExitHandlers) {
    // An exit handler that ends the program itself ends it at once.
    if (shutdownRunning_) EndProcess(exitCode);
    shutdownRunning_ = true;
    CancelCalls();
    if (runExitHandlers) {
        const std::vector<void (*)()> handlers = std::move(exitHandlers_);
        exitHandlers_.clear();
        for (auto handler : handlers)
            handler();
    }
    boxes_.clear();
    closing_.clear();
    windows_.clear();
    // The Qt application goes only when no event loop of it is still on the stack.
    if (loopDepth_ == 0) {
        wakeReceiver_ = nullptr;  // goes with the Qt application
        qt_.reset();
    }
    EndProcess(exitCode);
}

}  // namespace smsdock
