#pragma once

// The toolkit on the Win32 API (ui/backend/toolkit.h): COM and the window classes for the window
// thread, a message-only window through which other threads wake it (a posted message reaches
// every loop the thread runs: its own, a message box's, a menu's), deferred routines, event
// loops, windows, message boxes, the clipboard, the shell's "open" verb, the busy cursor and a
// notification-area balloon.

#include <windows.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/backend/toolkit.h"
#include "ui/win32/handles.h"
#include "ui/win32/window_classes.h"

namespace smsdock::win32 {

class NotificationIcon;
class PopupMenu;

class Win32Toolkit final : public backend::Toolkit, private MessageTarget {
  public:
    explicit Win32Toolkit(std::function<void()> wake);
    ~Win32Toolkit() override;

    void WakeWindowThread() override;
    void Defer(std::function<void()> routine) override;
    int RunMainLoop() override;
    void QuitMainLoop(int code) override;
    std::unique_ptr<backend::EventLoop> NewEventLoop() override;
    std::unique_ptr<backend::WindowView> NewWindow(const WindowDescription& description,
                                                   backend::WindowEvents& events) override;
    void StartMessageBox(const backend::MessageBoxRequest& request, backend::WindowView* owner,
                         std::function<void(int result)> done) override;
    void CloseMessageBoxes() override;
    // The window `owner` goes: the boxes it owns on threads of their own go with it.
    void OwnerGoes(HWND owner);
    void SetClipboardText(std::u16string_view text) override;
    std::optional<std::u16string> ClipboardText() override;
    void OpenUrl(std::u16string_view url) override;
    void SetBusyCursor(bool busy) override;
    void NotifyDesktop(std::u16string_view title, std::u16string_view body) override;
    void Abandon() override;

    // ---- For the windows and controls ----
    bool Busy() const { return busy_; }
    // How many event loops run on the window thread: the main loop, the nested ones, a message
    // box's, a pop-up menu's.
    int LoopLevel() const { return loopLevel_; }
    int& LoopLevelCounter() { return loopLevel_; }
    // How many message boxes are shown, or about to be, on threads of their own (for the test
    // driver, which waits for them to come up as the user would).
    int BoxesOnTheirOwnThreads() const;

    // The program's icon at a size in pixels (the nearest drawn size, scaled by the system).
    HICON ProgramIcon(int size);

    // ---- Pop-up menus (popup_menu.h) ----
    // Tracks a menu made for a control, or holds it (HoldMenus).
    void PresentMenu(std::shared_ptr<PopupMenu> menu);
    // For the test driver, whose next step could not run while TrackPopupMenuEx's loop waits for
    // the user: from now on a menu waits, built, until the driver tracks it to choose an item
    // (a newer menu replaces it, as it would on screen).
    void HoldMenus() { holdMenus_ = true; }
    PopupMenu* HeldMenu() const { return held_.get(); }
    std::shared_ptr<PopupMenu> TakeHeldMenu() { return std::move(held_); }
    // The menu being tracked, for as long as it is; null when none is.
    PopupMenu* MenuTracked() const { return tracked_; }
    class TrackedMenu {
      public:
        TrackedMenu(Win32Toolkit& toolkit, PopupMenu& menu) : toolkit_(toolkit) {
            toolkit_.tracked_ = &menu;
        }
        ~TrackedMenu() { toolkit_.tracked_ = nullptr; }
        TrackedMenu(const TrackedMenu&) = delete;
        TrackedMenu& operator=(const TrackedMenu&) = delete;

      private:
        Win32Toolkit& toolkit_;
    };

  private:
    // A message box waiting to be shown or on screen.
    struct PendingBox {
        int id = 0;
        backend::MessageBoxRequest request{};
        HWND owner = nullptr;
        std::function<void(int)> done{};
        bool closed = false;  // by the shutdown, before or while it was shown
        bool onItsOwnThread = false;
        // Shared with the box's own thread: the thread it is shown on once it is (0 before), and
        // whether the shutdown came first.
        std::shared_ptr<std::atomic<DWORD>> shownOn = std::make_shared<std::atomic<DWORD>>(0);
        std::shared_ptr<std::atomic<bool>> dropped = std::make_shared<std::atomic<bool>>(false);
    };

    std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM w, LPARAM l) override;
    void RunDeferred();
    void ShowBoxHere(const std::shared_ptr<PendingBox>& box);
    void ShowBoxOnItsThread(const std::shared_ptr<PendingBox>& box);
    void BoxClosed(int id, int pressed);
    // Closes a box that is still to come or on screen, giving the layer 0.
    void Drop(PendingBox& box);

    ComApartment com_;
    RegisteredClasses classes_;
    std::function<void()> wake_;
    std::deque<std::function<void()>> deferred_;
    int lastBoxId_ = 0;
    std::map<int, std::shared_ptr<PendingBox>> boxes_;  // by id, until closed
    bool busy_ = false;
    int loopLevel_ = 0;
    bool holdMenus_ = false;
    std::shared_ptr<PopupMenu> held_;
    PopupMenu* tracked_ = nullptr;
    std::map<int, IconHandle> icons_;  // by size in pixels
    std::unique_ptr<NotificationIcon> notificationIcon_;
    // Made before any other thread can call in, gone after the hand-over refused new calls.
    WindowHandle messageWindow_;
};

}  // namespace smsdock::win32
