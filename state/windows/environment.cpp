#include "state/environment.h"

#include <windows.h>

#include <cstdlib>
#include <string_view>

namespace smsdock {

namespace {

std::string Utf8Of(std::wstring_view wide) {
    if (wide.empty()) return std::string();
    const int length = static_cast<int>(wide.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed > 0 ? needed : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

}  // namespace

std::optional<std::string> EnvironmentVariable(const char* name) {
    // The names are ASCII.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
    if (!value) return std::nullopt;
    return Utf8Of(value);
}

}  // namespace smsdock
