#include "ui/win32/font.h"

#include <cwchar>

namespace smsdock::win32 {

FontHandle MakeFont(const FontSpec& style, UINT dpi) {
    LOGFONTW font{};
    font.lfHeight = -Scaled(style.pixelHeight, dpi);  // negative: the character height
    font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = style.underline ? TRUE : FALSE;
    font.lfCharSet = GB2312_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = CLEARTYPE_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // SimSun has every GB2312 character on every Chinese Windows; the font mapper picks a face
    // of the character set where it is missing.
    std::wcsncpy(font.lfFaceName, L"SimSun", LF_FACESIZE - 1);
    return FontHandle(CreateFontIndirectW(&font));
}

int CharacterHeight(HDC dc, HFONT font) {
    SelectedObject selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

}  // namespace smsdock::win32
