#pragma once

// A file name held as UTF-8 (as the settings hold it) as a path the platform opens: the same
// bytes on Linux, the same characters in UTF-16 on Windows, never the ANSI code page. Internal
// to http/.

#include <filesystem>
#include <string>
#include <string_view>

namespace smsdock {

inline std::filesystem::path Utf8Path(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace smsdock
