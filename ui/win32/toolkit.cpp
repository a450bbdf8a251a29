#include "ui/win32/toolkit.h"

#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <string>

#include "ui/win32/desktop_notification.h"
#include "ui/win32/event_loop.h"
#include "ui/win32/icon_files.h"
#include "ui/win32/popup_menu.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/window.h"

namespace smsdock::win32 {

namespace {

// Posted to the message window: the wake-up of WakeWindowThread, and one per deferred routine.
constexpr UINT kWakeMessage = WM_APP + 1;
constexpr UINT kDeferredMessage = WM_APP + 2;
// Posted by a message box's own thread when the box closed: its id and the button pressed.
constexpr UINT kBoxClosedMessage = WM_APP + 3;

constexpr std::array kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

void UseCommonControls() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES;
    InitCommonControlsEx(&controls);
}

}  // namespace

Win32Toolkit::Win32Toolkit(std::function<void()> wake) : wake_(std::move(wake)) {
    // The manifest says so as well; this covers a program built without it. Before any window.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    UseCommonControls();
    messageWindow_.reset(
        CreateTargetWindow(kMessageWindowClass, 0, 0, L"", 0, 0, 0, 0, HWND_MESSAGE, *this));
}

Win32Toolkit::~Win32Toolkit() {
    // The balloon's icon leaves the notification area before its window goes.
    notificationIcon_.reset();
}

void Win32Toolkit::WakeWindowThread() {
    PostMessageW(messageWindow_.get(), kWakeMessage, 0, 0);
}

void Win32Toolkit::Defer(std::function<void()> routine) {
    deferred_.push_back(std::move(routine));
    PostMessageW(messageWindow_.get(), kDeferredMessage, 0, 0);
}

void Win32Toolkit::RunDeferred() {
    if (deferred_.empty()) return;
    std::function<void()> routine = std::move(deferred_.front());
    deferred_.pop_front();
    if (routine) routine();
}

std::optional<LRESULT> Win32Toolkit::OnMessage(HWND, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case kWakeMessage:
            wake_();
            return 0;
        case kDeferredMessage:
            RunDeferred();
            return 0;
        case kBoxClosedMessage:
            BoxClosed(static_cast<int>(w), static_cast<int>(l));
            return 0;
        default:
            return std::nullopt;
    }
}

int Win32Toolkit::RunMainLoop() {
    const LoopScope counted(loopLevel_);
    int code = 0;
    while (HandleOneMessage(code)) {
    }
    return code;
}

void Win32Toolkit::QuitMainLoop(int code) {
    PostQuitMessage(code);
}

std::unique_ptr<backend::EventLoop> Win32Toolkit::NewEventLoop() {
    return std::make_unique<NestedLoop>(loopLevel_);
}

std::unique_ptr<backend::WindowView> Win32Toolkit::NewWindow(const WindowDescription& description,
                                                             backend::WindowEvents& events) {
    auto window = std::make_unique<Win32Window>(*this, description, events);
    if (!window->Handle()) return nullptr;
    return window;
}

void Win32Toolkit::PresentMenu(std::shared_ptr<PopupMenu> menu) {
    if (holdMenus_) {
        held_ = std::move(menu);
    } else {
        menu->Track();
    }
}

void Win32Toolkit::OpenUrl(std::u16string_view url) {
    const std::wstring target = Wide(url);
    ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Toolkit::SetBusyCursor(bool busy) {
    busy_ = busy;
    // The pointer takes the new shape now, not at its next move: the window under it is asked
    // again which cursor it shows.
    POINT at{};
    GetCursorPos(&at);
    HWND under = WindowFromPoint(at);
    if (under && GetWindowThreadProcessId(under, nullptr) == GetCurrentThreadId()) {
        SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
}

HICON Win32Toolkit::ProgramIcon(int size) {
    if (auto known = icons_.find(size); known != icons_.end()) return known->second.get();
    // The smallest drawn size that is at least as large; the largest when none is.
    int drawn = kIconSizes.back();
    for (const int candidate : kIconSizes) {
        if (candidate >= size) {
            drawn = candidate;
            break;
        }
    }
    const auto png = IconFile("smsdock-" + std::to_string(drawn) + ".png");
    HICON icon = nullptr;
    if (!png.empty()) {
        icon =
            CreateIconFromResourceEx(const_cast<PBYTE>(png.data()), static_cast<DWORD>(png.size()),
                                     TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
    }
    return icons_.emplace(size, IconHandle(icon)).first->second.get();
}

void Win32Toolkit::Abandon() {
    // Left to the process: a thread may still post to the message window.
    for (auto& [size, icon] : icons_)
        (void)icon.release();
    SetWindowLongPtrW(messageWindow_.get(), GWLP_USERDATA, 0);  // leads to no toolkit now
    (void)messageWindow_.release();
    if (notificationIcon_) notificationIcon_->Abandon();

    classes_.Abandon();
    com_.Abandon();
}

}  // namespace smsdock::win32

namespace smsdock::backend {

std::unique_ptr<Toolkit> StartToolkit(int&, char**, std::function<void()> wake) {
    return std::make_unique<win32::Win32Toolkit>(std::move(wake));
}

}  // namespace smsdock::backend
