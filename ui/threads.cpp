/*
 * Starts detached worker threads while keeping a count of the unfinished ones in the Application
 * singleton, and passes window-thread checks and batched calls on to that singleton.
 */
#include "ui/threads.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "ui/application.h"

namespace smsdock {

bool StartThread(void (*routine)()) {
    if (!routine) return false;
    return StartWorkerThread(routine);
}

bool StartWorkerThread(std::function<void()> routine) {
    if (!routine) return false;
    std::atomic<int>& running = Application::Instance().workerThreadsRunning;
    running.fetch_add(1);
    try {
        std::thread([&running, routine = std::move(routine)] {
            routine();
            running.fetch_sub(1);
        }).detach();
        return true;
    } catch (const std::system_error&) {
        running.fetch_sub(1);
        return false;
    }
}

int RunningWorkerThreads() {
    return Application::Instance().workerThreadsRunning.load();
}

bool OnWindowThread() {
    const Application& app = Application::Instance();
    // Before the application is initialised, no thread counts as the window thread.
    return app.Initialised() && app.OnWindowThread();
}

void RunAsOneUnit(const std::function<void()>& steps) {
    Application::Instance().Call(0, [&] {
        steps();
        return 0;
    });
}

}  // namespace smsdock
