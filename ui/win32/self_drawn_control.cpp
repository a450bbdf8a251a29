/*
 * Draws a self-drawn control through its Render: WM_PAINT renders into an off-screen bitmap that
 * is copied to the screen in one BitBlt, WM_PRINTCLIENT renders straight into the DC it carries,
 * and other messages go to ControlWindow.
 */
#include "ui/win32/self_drawn_control.h"

namespace smsdock::win32 {

std::optional<LRESULT> SelfDrawnControl::OnMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers the whole control
        case WM_PAINT:
            Paint();
            return 0;
        case WM_PRINTCLIENT: {
            RECT area{};
            GetClientRect(Handle(), &area);
            Render(reinterpret_cast<HDC>(w), area);
            return 0;
        }
        default:
            return ControlWindow::OnMessage(message, w, l);
    }
}

void SelfDrawnControl::Paint() {
    PaintScope paint(Handle());
    RECT area{};
    GetClientRect(Handle(), &area);
    MemoryDc buffer(paint.dc());
    BitmapHandle canvas(CreateCompatibleBitmap(paint.dc(), area.right, area.bottom));
    // If either the buffer or the bitmap can't be made, nothing is drawn this time.
    if (!buffer.get() || !canvas) return;
    SelectedObject selected(buffer.get(), canvas.get());
    Render(buffer.get(), area);
    BitBlt(paint.dc(), 0, 0, area.right, area.bottom, buffer.get(), 0, 0, SRCCOPY);
}

}  // namespace smsdock::win32
