#pragma once

// How the public routines reach a control: on the window thread (Application::Call), by window
// and control name, with the routine's default when there is no such control. Internal to the
// window layer.

#include <string_view>

#include "ui/application.h"

namespace smsdock {

// Runs `action` on the control on the window thread and returns its result, or gives `fallback`
// when there is no such control or the shutdown has begun.
template <class R, class F>
R WithControl(std::string_view window, std::string_view control, R fallback, F&& action) {
    Application& app = Application::Instance();
    return app.Call(fallback, [&]() -> R {
        Control* found = app.FindControl(window, control);
        return found ? action(*found) : fallback;
    });
}

// Runs `action` on the control on the window thread, if there is such a control.
template <class F>
void OnControl(std::string_view window, std::string_view control, F&& action) {
    WithControl(window, control, 0, [&](Control& found) {
        action(found);
        return 0;
    });
}

}  // namespace smsdock
