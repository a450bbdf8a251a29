#pragma once

// Texts at the Win32 edge: Windows' wide strings are the UTF-16 the window layer hands over.

#include <string>
#include <string_view>

namespace smsdock::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

std::wstring Wide(std::u16string_view text);
// The descriptions' fixed texts (captions, column titles) are UTF-8.
std::wstring WideFromUtf8(std::string_view utf8);
std::u16string Utf16(std::wstring_view text);

}  // namespace smsdock::win32
