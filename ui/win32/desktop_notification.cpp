/*
 * Shows desktop notifications through one notification-area icon held by the toolkit, made on the
 * first notification and kept from then on. Every call to the shell starts from Data(), which
 * names the icon by its owner window and a fixed id, so adding, modifying and deleting all refer
 * to the same icon. The destructor removes the icon only if the add succeeded.
 */
#include "ui/win32/desktop_notification.h"

#include <shellapi.h>

#include <algorithm>
#include <span>

#include "ui/win32/toolkit.h"

namespace smsdock::win32 {

namespace {

constexpr UINT kIconId = 1;

// Copies as much of `text` as fits, always ending with a zero.
void CopyCut(std::span<wchar_t> target, std::u16string_view text) {
    // For the 128-unit tip buffer and a 200-unit text, 127 units are copied and the zero goes at
    // index 127; the target must hold at least one unit.
    const std::size_t count = std::min(text.size(), target.size() - 1);
    std::copy_n(text.begin(), count, target.begin());
    target[count] = L'\0';
}

}  // namespace

NotificationIcon::NotificationIcon(HWND owner, HICON icon) : owner_(owner), icon_(icon) {
    NOTIFYICONDATAW data = Data();
    data.uFlags = NIF_ICON | NIF_TIP;
    CopyCut(data.szTip, u"SmsDock");
    // A failed add leaves added_ false, so no balloon is ever shown from this icon and the
    // destructor deletes nothing.
    added_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    if (added_) {
        // The version is set only once the icon exists, because the call names that icon through
        // the same data.
        data.uVersion = NOTIFYICON_VERSION_4;
        Shell_NotifyIconW(NIM_SETVERSION, &data);
    }
}

NotificationIcon::~NotificationIcon() {
    if (!added_) return;
    NOTIFYICONDATAW data = Data();
    Shell_NotifyIconW(NIM_DELETE, &data);
}

NOTIFYICONDATAW NotificationIcon::Data() const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = kIconId;
    data.hIcon = icon_;
    return data;
}

void NotificationIcon::ShowBalloon(std::u16string_view title, std::u16string_view body) {
    NOTIFYICONDATAW data = Data();
    // Only NIF_INFO is given, so the icon and tip set at the add stay as they were and only the
    // balloon text changes.
    data.uFlags = NIF_INFO;
    data.dwInfoFlags = NIIF_INFO;
    CopyCut(data.szInfoTitle, title);
    CopyCut(data.szInfo, body);
    Shell_NotifyIconW(NIM_MODIFY, &data);
}

void Win32Toolkit::NotifyDesktop(std::u16string_view title, std::u16string_view body) {
    if (!notificationIcon_) {
        notificationIcon_ = std::make_unique<NotificationIcon>(
            messageWindow_.get(), ProgramIcon(GetSystemMetrics(SM_CXSMICON)));
    }
    // Without a notification area (no shell running) the notification goes nowhere.
    if (notificationIcon_->Added()) notificationIcon_->ShowBalloon(title, body);
}

}  // namespace smsdock::win32
