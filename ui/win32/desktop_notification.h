#pragma once

// The program's icon in the notification area, there from the first desktop notification on:
// Windows shows a notification as a balloon (a toast on Windows 10 and 11) from such an icon.

#include <windows.h>

#include <shellapi.h>

#include <string_view>

namespace smsdock::win32 {

class NotificationIcon {
  public:
    NotificationIcon(HWND owner, HICON icon);
    ~NotificationIcon();
    NotificationIcon(const NotificationIcon&) = delete;
    NotificationIcon& operator=(const NotificationIcon&) = delete;

    bool Added() const { return added_; }
    void ShowBalloon(std::u16string_view title, std::u16string_view body);
    // Leaves the icon to the process (Toolkit::Abandon).
    void Abandon() { added_ = false; }

  private:
    NOTIFYICONDATAW Data() const;

    HWND owner_;
    HICON icon_;
    bool added_ = false;
};

}  // namespace smsdock::win32
