// Pop-up menus on Win32: shown from the event loop, after the event that asked for one, since
// TrackPopupMenuEx runs a loop of its own until the menu goes; the chosen item's action runs
// from the event loop again, once the menu is gone.

#include "ui/win32/popup_menu.h"

#include "ui/win32/control_window.h"
#include "ui/win32/event_loop.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/window.h"

namespace smsdock::win32 {

namespace {

MenuHandle BuildMenu(const std::vector<backend::MenuEntry>& entries) {
    MenuHandle menu(CreatePopupMenu());
    if (!menu) return menu;
    UINT id = 1;  // 0 is TrackPopupMenuEx's "nothing chosen"
    for (const backend::MenuEntry& entry : entries) {
        UINT flags = MF_STRING;
        if (entry.checkable && entry.checked) flags |= MF_CHECKED;
        if (!entry.enabled) flags |= MF_GRAYED;
        const std::wstring caption = Wide(entry.caption);
        AppendMenuW(menu.get(), flags, id++, caption.c_str());
    }
    return menu;
}

}  // namespace

PopupMenu::PopupMenu(Win32Toolkit& toolkit, std::weak_ptr<const bool> alive, HWND owner, POINT at,
                     std::vector<backend::MenuEntry> entries)
    : toolkit_(toolkit),
      alive_(std::move(alive)),
      owner_(owner),
      at_(at),
      entries_(std::move(entries)),
      menu_(BuildMenu(entries_)) {}

void PopupMenu::Track() {
    if (!menu_ || !Wanted()) return;
    // The menu goes when the user clicks elsewhere only while its owner is in front.
    SetForegroundWindow(owner_);
    UINT chosen = 0;
    {
        const LoopScope counted(toolkit_.LoopLevelCounter());
        const Win32Toolkit::TrackedMenu tracked(toolkit_, *this);
        chosen = static_cast<UINT>(TrackPopupMenuEx(menu_.get(),
                                                    TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                    at_.x, at_.y, owner_, nullptr));
    }
    PostMessageW(owner_, WM_NULL, 0, 0);
    menu_.reset();
    if (chosen == 0 || chosen > entries_.size()) return;
    if (auto& action = entries_[chosen - 1].action) toolkit_.Defer(std::move(action));
}

void ControlWindow::ShowMenu(int x, int y, std::vector<backend::MenuEntry> entries) {
    if (entries.empty()) return;
    Win32Toolkit& toolkit = Window().Toolkit();
    toolkit.Defer([&toolkit, alive = Alive(), control = Handle(), owner = Window().Handle(), x, y,
                   entries = std::move(entries)]() mutable {
        if (alive.expired()) return;
        POINT at{x, y};
        ClientToScreen(control, &at);
        toolkit.PresentMenu(
            std::make_shared<PopupMenu>(toolkit, std::move(alive), owner, at, std::move(entries)));
    });
}

}  // namespace smsdock::win32
