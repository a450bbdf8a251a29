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
    void SetClipboardText(std::u16string_view text) override;
    std::optional<std::u16string> ClipboardText() override;
    void OpenUrl(std::u16string_view url) override;
    void SetBusyCursor(bool busy) override;
    void NotifyDesktop(std::u16string_view title, std::u16string_view body) override;
    void Abandon() override;

    // ---- For the windows and controls ----
    bool Busy() const { return busy_; }
    // The program's icon at a size in pixels (the nearest drawn size, scaled by the system).
    HICON ProgramIcon(int size);

  private:
    // A message box waiting to be shown or on screen.
    struct PendingBox {
        int id = 0;
        backend::MessageBoxRequest request{};
        HWND owner = nullptr;
        std::function<void(int)> done{};
        bool closed = false;  // by the shutdown, before or while it was shown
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

    ComApartment com_;
    RegisteredClasses classes_;
    std::function<void()> wake_;
    std::deque<std::function<void()>> deferred_;
    int lastBoxId_ = 0;
    std::map<int, std::shared_ptr<PendingBox>> boxes_;  // by id, until closed
    bool busy_ = false;
    std::map<int, IconHandle> icons_;  // by size in pixels
    std::unique_ptr<NotificationIcon> notificationIcon_;
    // Made before any other thread can call in, gone after the hand-over refused new calls.
    WindowHandle messageWindow_;
};

}  // namespace smsdock::win32
