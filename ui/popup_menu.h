#pragma once

// A pop-up menu beside a control, for the handler of its MenuRequested event. Window thread
// only: the handler that asks for the menu runs there.

#include <functional>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace smsdock {

struct MenuItem {
    Text caption;
    // Runs on the window thread once the menu has closed, when the user chose the item.
    std::function<void()> action;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

// Shows the items at `x`, `y` inside the control and returns at once; the window keeps
// handling its events while the menu is open. An empty list shows nothing.
void ShowPopupMenu(std::string_view window, std::string_view control, int x, int y,
                   std::vector<MenuItem> items);

}  // namespace smsdock
