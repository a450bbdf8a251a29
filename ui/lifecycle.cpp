/*
 * Maps the window layer's public entry points onto Application. Most of them wrap their work in
 * Application::Call with the default value to return, so that work runs on the window thread. The
 * program ends either through the shutdown or, when the layer was never initialised, by flushing
 * stdio and exiting at once.
 */
#include "ui/lifecycle.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "ui/application.h"

namespace smsdock {

namespace {

Application& App() {
    return Application::Instance();
}

[[noreturn]] void EndWithoutWindowLayer(int exitCode) {
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors and need not flush streams, so the flush
    // comes first.
    std::_Exit(exitCode);
}

}  // namespace

void RunWindowLayerProgram(int argc, char** argv, const std::function<int()>& startRoutine) {
    App().SetArguments(argc, argv);
    const int exitCode = startRoutine();
    // A start routine that never called InitialiseWindowLayer ends here with its own exit code.
    if (!App().Initialised()) EndWithoutWindowLayer(exitCode);
    App().ShutDown(exitCode, true);
}

void InitialiseWindowLayer() {
    App().Initialise();
}

void RegisterWindow(WindowDescription description, std::vector<EventBinding> events) {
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
    return App().Call(false, [&] { return App().Load(window, owner, modal); });
}

void LoadStartWindow(std::string_view window) {
    App().Call(0, [&] {
        App().LoadStart(window);
        return 0;
    });
}

int RunMessageLoop() {
    if (!App().Initialised() || !App().OnWindowThread()) return 0;
    return App().RunLoop();
}

void EndProgram(int exitCode) {
    if (!App().Initialised()) EndWithoutWindowLayer(exitCode);
    if (App().OnWindowThread()) App().ShutDown(exitCode, true);
    App().Dispatch([exitCode](const auto&) { App().ShutDown(exitCode, true); });
    // The shutdown ends the process from the window thread; this thread waits there for good.
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace smsdock
