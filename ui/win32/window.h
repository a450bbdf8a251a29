#pragma once

// A program window on Win32: an overlapped window of the described client size at the described
// place, not resizable, scaled to the DPI of the monitor it is on (and again when it moves to
// another), the parent of its controls. Window thread only.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/backend/views.h"
#include "ui/win32/handles.h"
#include "ui/win32/window_classes.h"
#include "ui/window_description.h"

namespace smsdock::win32 {

class Win32Toolkit;

class Win32Window final : public backend::WindowView, private MessageTarget {
  public:
    Win32Window(Win32Toolkit& toolkit, const WindowDescription& description,
                backend::WindowEvents& events);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    backend::ControlView* CreateControl(const ControlDescription& description,
                                        backend::ControlView* group, backend::ControlEvents& events,
                                        const ListRows* rows) override;
    void SetCaption(std::u16string_view caption) override;
    void SetOwner(backend::WindowView& owner) override;
    void SetModal() override { modal_ = true; }
    void Show() override;
    void BringForward() override;
    void Close() override;
    void RequestAttention() override;

    // The program window behind a window handle; null for any other window.
    static Win32Window* FromHandle(HWND handle);
    HWND Handle() const { return handle_.get(); }
    // The name its description gives it.
    const std::string& Name() const { return name_; }
    bool Modal() const { return modal_; }
    UINT Dpi() const { return dpi_; }
    HFONT DefaultFont() const { return defaultFont_.get(); }
    Win32Toolkit& Toolkit() const { return toolkit_; }

  private:
    std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM w, LPARAM l) override;
    void FitToClientSize();
    void ApplyDpi(UINT dpi, const RECT* suggested);
    void SetIcons();
    void DisableOtherWindows();
    void EnableOtherWindows();

    Win32Toolkit& toolkit_;
    backend::WindowEvents& events_;
    std::string name_;
    int clientWidth_;
    int clientHeight_;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    bool modal_ = false;
    bool closed_ = false;
    std::vector<HWND> disabled_;  // the windows a modal window disabled while it is open
    FontHandle defaultFont_;
    WindowHandle handle_;
    // Before the window: each control takes its own window down first.
    std::vector<std::unique_ptr<backend::ControlView>> controls_;
};

}  // namespace smsdock::win32
