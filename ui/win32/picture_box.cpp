/*
 * Keeps the picture file's bytes and a copy of them decoded to fit the box's client area.
 * SetPicture stores the bytes and decodes them, and ApplyDpi decodes again for the new size.
 * Render fills the background, then alpha-blends the fitted bitmap centred. A failed decode clears
 * the stored bytes, so later size changes do not retry them.
 */
#include "ui/win32/picture_box.h"

#include <algorithm>

#include "ui/win32/window_classes.h"

namespace smsdock::win32 {

namespace {

// The picture's place in the box: centred.
RECT Centred(int width, int height, const RECT& box) {
    // For a box from 0 to 100 and a 60-pixel-wide picture: left = 0 + (100 - 60) / 2 = 20, right =
    // 80.
    const int left = box.left + (box.right - box.left - width) / 2;
    const int top = box.top + (box.bottom - box.top - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace

PictureBox::PictureBox(const ControlDescription& description, Win32Window& window, HWND parent,
                       backend::ControlEvents& events)
    : SelfDrawnControl(description, window, parent, events) {
    Adopt(CreateWindowExW(0, kPictureClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                          nullptr, GetModuleHandleW(nullptr), nullptr),
          false);
}

bool PictureBox::SetPicture(const Bytes& picture) {
    file_ = picture;
    return Decode();
}

void PictureBox::ApplyDpi(UINT dpi) {
    SelfDrawnControl::ApplyDpi(dpi);
    // An empty `file_` means no picture, or one that failed to decode, so there is nothing to
    // redo.
    if (!file_.empty()) Decode();
}

bool PictureBox::Decode() {
    RECT area{};
    GetClientRect(Handle(), &area);
    // The bitmap is fitted to the client size here, so when Render gets an area of that size,
    // FittedSize keeps the bitmap's own size and nothing is stretched.
    picture_ = DecodePicture(file_, area.right - area.left, area.bottom - area.top);
    if (!picture_) file_.clear();
    Redraw();
    return static_cast<bool>(picture_);
}

std::optional<LRESULT> PictureBox::OnMessage(UINT message, WPARAM w, LPARAM l) {
    if (message != WM_LBUTTONDOWN) return SelfDrawnControl::OnMessage(message, w, l);
    Events().Raise(Event::LeftButtonDown, PointerArgs(w, l));
    // Handled here: the base class never sees the press.
    return 0;
}

void PictureBox::Render(HDC dc, const RECT& area) {
    // The window's background wherever the picture does not reach.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (!picture_) return;
    MemoryDc source(dc);
    SelectedObject selectedPicture(source.get(), picture_.bitmap.get());
    const SIZE shown =
        FittedSize(picture_.width, picture_.height, area.right - area.left, area.bottom - area.top);
    const RECT target = Centred(shown.cx, shown.cy, area);
    // Constant alpha 255 with AC_SRC_ALPHA blends by each pixel's own alpha, which expects the
    // premultiplied pixels the decoder makes.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // gdi32's own AlphaBlend: msimg32.dll only forwards to it.
    GdiAlphaBlend(dc, target.left, target.top, target.right - target.left,
                  target.bottom - target.top, source.get(), 0, 0, picture_.width, picture_.height,
                  blend);
}

}  // namespace smsdock::win32
