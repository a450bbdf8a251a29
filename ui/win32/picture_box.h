#pragma once

// A picture box on Win32: a window of the backend's own class that shows its picture scaled
// down to fit (when it is decoded), never enlarged, centred. The whole box is opaque: where there
// is no picture it shows the window's background, never the controls beneath it (it clips its lower
// siblings). A left press raises LeftButtonDown.

#include "ui/win32/control_window.h"
#include "ui/win32/picture_decoder.h"

namespace smsdock::win32 {

class PictureBox final : public ControlWindow {
  public:
    PictureBox(const ControlDescription& description, Win32Window& window, HWND parent,
               backend::ControlEvents& events);

    bool SetPicture(const Bytes& picture) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM w, LPARAM l) override;
    // Decodes the picture again for the box's new size.
    void ApplyDpi(UINT dpi) override;
    // The size of the picture it holds, as its file gives it; 0 x 0 for none.
    SIZE HeldPictureSize() const { return picture_ ? picture_.source : SIZE{}; }

  private:
    bool Decode();
    void Paint();
    // Draws the box into `dc`: on screen, or for a transparent label above it.
    void Render(HDC dc, const RECT& area);

    Bytes file_;              // as given, to decode again at another size
    DecodedPicture picture_;  // fitted to the box
};

}  // namespace smsdock::win32
