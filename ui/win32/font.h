#pragma once

// Fonts as the descriptions give them: a character height in pixels at 96 dots per inch (a
// negative LOGFONT height), a weight, the simplified-Chinese character set; scaled to the
// window's DPI.

#include <windows.h>

#include "ui/win32/handles.h"

namespace smsdock::win32 {

// The window's default font: the character height of the classic 9-point dialog font.
inline constexpr int kDefaultFontHeight = 12;

struct FontSpec {
    int pixelHeight = kDefaultFontHeight;
    bool bold = false;
    bool underline = false;
};

FontHandle MakeFont(const FontSpec& style, UINT dpi);

// A length in pixels at 96 DPI, at `dpi`.
inline int Scaled(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

// A font's character height in pixels as drawn (its em height without internal leading).
int CharacterHeight(HDC dc, HFONT font);

}  // namespace smsdock::win32
