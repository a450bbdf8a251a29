#pragma once

// A pop-up menu of the Win32 backend: built for a control from the layer's items, then tracked
// (TrackPopupMenuEx's loop) until the user chooses an item or dismisses it. The chosen item's
// action runs from the event loop once the menu has gone. Window thread only.

#include <windows.h>

#include <memory>
#include <vector>

#include "ui/backend/views.h"
#include "ui/win32/handles.h"

namespace smsdock::win32 {

class Win32Toolkit;

class PopupMenu {
  public:
    // `at`: on the screen. `alive` goes with the control that asked for the menu.
    PopupMenu(Win32Toolkit& toolkit, std::weak_ptr<const bool> alive, HWND owner, POINT at,
              std::vector<backend::MenuEntry> entries);

    HMENU Handle() const { return menu_.get(); }
    HWND Owner() const { return owner_; }
    const std::vector<backend::MenuEntry>& Entries() const { return entries_; }
    // Whether the control that asked for it is still there.
    bool Wanted() const { return !alive_.expired(); }

    // Tracks the menu and hands the chosen item's action to the event loop. Once only.
    void Track();

  private:
    Win32Toolkit& toolkit_;
    std::weak_ptr<const bool> alive_;
    HWND owner_;
    POINT at_;
    std::vector<backend::MenuEntry> entries_;
    MenuHandle menu_;
};

}  // namespace smsdock::win32
