#pragma once

// What every control of the Win32 backend that is a window shares (all kinds but the timer):
// its window, found again from its handle; its place and font at the window's DPI; shown or
// hidden; its place among its siblings; its pop-up menu; and the messages it receives itself or
// its parent receives about it. Window thread only.

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "ui/backend/views.h"
#include "ui/win32/font.h"
#include "ui/win32/handles.h"
#include "ui/window_description.h"

namespace smsdock::win32 {

class Win32Window;

class ControlWindow : public backend::ControlView {
  public:
    // `parent`: the window's or the group box's window.
    ControlWindow(const ControlDescription& description, Win32Window& window, HWND parent,
                  backend::ControlEvents& events);
    ~ControlWindow() override;
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    // The control behind a window handle; null for any other window.
    static ControlWindow* FromHandle(HWND handle);
    HWND Handle() const { return handle_.get(); }

    bool Visible() const override;
    void SetVisible(bool visible) override;
    void BringToTop() override;
    void SendToBack() override;
    void ShowMenu(int x, int y, std::vector<backend::MenuEntry> entries) override;

    // A message to the control's own window; none for the default handling.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM w, LPARAM l);
    // A message its parent received about it (window_classes.h).
    virtual std::optional<LRESULT> OnReflected(UINT, WPARAM, LPARAM) { return std::nullopt; }
    // Places the control and sets its font for the window's DPI.
    virtual void ApplyDpi(UINT dpi);

    // What it is drawn with, for the test driver: its font, and the colour of its text where the
    // backend chooses it (none where the system's or the theme's colour is used).
    HFONT Font() const;
    virtual std::optional<Colour> TextColour() const { return std::nullopt; }

  protected:
    // Takes over the window just made for the control: a common control is subclassed, a window
    // of the backend's own classes is found through its handle alone. Then placed, given its
    // font, shown as described.
    void Adopt(HWND made, bool subclass);
    // The default handling of a message to the control's own window.
    LRESULT Default(UINT message, WPARAM w, LPARAM l);

    HWND ParentHandle() const { return parent_; }
    Win32Window& Window() const { return window_; }
    backend::ControlEvents& Events() const { return events_; }
    const FontSpec& FontStyle() const { return fontSpec_; }
    UINT Dpi() const { return dpi_; }
    // Gone once the control is: a handler the control raised may destroy it.
    std::weak_ptr<const bool> Alive() const { return alive_; }
    // The pointer, modifier keys included, of a mouse message's parameters.
    static EventArgs PointerArgs(WPARAM w, LPARAM l);

  private:
    Win32Window& window_;
    backend::ControlEvents& events_;
    HWND parent_;
    RECT place_;  // at 96 DPI, inside the parent
    bool ownFont_;
    FontSpec fontSpec_;
    bool visible_;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    FontHandle font_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    bool subclassed_ = false;
    WindowHandle handle_;
};

}  // namespace smsdock::win32
