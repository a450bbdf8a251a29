#pragma once

// A control of the backend's own window classes that draws itself whole (labels, picture boxes):
// on screen through an off-screen picture, so that a control redrawn several times a second does
// not flicker, and into a given DC when a transparent label above it asks for what lies beneath.

#include "ui/win32/control_window.h"

namespace smsdock::win32 {

class SelfDrawnControl : public ControlWindow {
  public:
    using ControlWindow::ControlWindow;

    std::optional<LRESULT> OnMessage(UINT message, WPARAM w, LPARAM l) override;

  protected:
    // Draws the whole control into `dc`; `area` is its client area.
    virtual void Render(HDC dc, const RECT& area) = 0;

  private:
    void Paint();
};

}  // namespace smsdock::win32
