/*
 * Turns UTF-16 strings into Windows' wide strings and back by reusing the same units, and builds
 * wide text from UTF-8 through the program's code-page conversion.
 */
#include "ui/win32/wide_text.h"

#include "text/code_page.h"

namespace smsdock::win32 {

std::wstring Wide(std::u16string_view text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

std::wstring WideFromUtf8(std::string_view utf8) {
    // UTF-16LE units ending with a zero unit; Windows is little-endian.
    const Bytes units = TextToUtf16(Text(utf8), kCodePageUtf8);
    std::wstring wide;
    // Takes the bytes in pairs, low byte first, and stops at the first zero unit or at an odd last
    // byte.
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        const auto unit = static_cast<wchar_t>(units[i] | (units[i + 1] << 8));
        if (unit == 0) break;
        wide += unit;
    }
    return wide;
}

std::u16string Utf16(std::wstring_view text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

}  // namespace smsdock::win32
