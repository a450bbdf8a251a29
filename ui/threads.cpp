#include "ui/threads.h"

#include <system_error>
#include <thread>

#include "ui/application.h"

namespace smsdock {

bool StartThread(void (*routine)()) {
    if (!routine) return false;
    try {
        std::thread(routine).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool OnWindowThread() {
    const Application& app = Application::Instance();
    return app.Initialised() && app.OnWindowThread();
}

void RunAsOneUnit(const std::function<void()>& steps) {
    Application::Instance().Call(0, [&] {
        steps();
        return 0;
    });
}

}  // namespace smsdock
