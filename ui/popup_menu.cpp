/*
 * Opens a pop-up menu on a named control; calls made off the window thread, or with no items,
 * return without effect.
 */
#include "ui/popup_menu.h"

#include "ui/application.h"

namespace smsdock {

void ShowPopupMenu(std::string_view window, std::string_view control, int x, int y,
                   std::vector<MenuItem> items) {
    Application& app = Application::Instance();
    if (!app.OnWindowThread() || items.empty()) return;
    if (Control* found = app.FindControl(window, control)) found->ShowMenu(x, y, std::move(items));
}

}  // namespace smsdock
