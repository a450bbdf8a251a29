/*
 * Widens the ASCII name, looks it up with _wgetenv and converts the UTF-16 value; a set but empty
 * variable gives an empty string.
 */
#include "state/environment.h"

#include <windows.h>

#include <cstdlib>
#include <string_view>

#include "text/code_page.h"

namespace smsdock {

std::optional<std::string> EnvironmentVariable(const char* name) {
    // The names are ASCII.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
    if (!value) return std::nullopt;
    return Utf16StringToUtf8(reinterpret_cast<const char16_t*>(value));
}

}  // namespace smsdock
