#pragma once

// The optional settings file, smsdock.ini: the same names as the environment variables, one
// per line, for a user who sets no environment variables (on Windows, where a portable program
// keeps its settings beside itself). The environment wins over the file.
//
//   # the demo site on this machine
//   SMSDOCK_PRIMARY_SITE = https://localhost:18441
//   SMSDOCK_CA_FILE = demo-ca.pem
//
// The file is UTF-8 (a byte-order mark is skipped). Blank lines, lines starting with "#" or ";"
// and "[section]" lines are skipped; blanks around names and values are dropped. A line that is
// no NAME=value line, or names none of the settings, is ignored with one line on stderr.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace smsdock {

// The names a settings file (and the environment) may set.
inline constexpr const char* kSettingNames[] = {
    "SMSDOCK_PRIMARY_SITE", "SMSDOCK_SECONDARY_SITE", "SMSDOCK_NOTICE_SITE",
    "SMSDOCK_ARTICLE_SITE", "SMSDOCK_CA_FILE",
};

struct SettingsFile {
    std::filesystem::path path;  // where it was read from; empty when there was none
    std::map<std::string, std::string, std::less<>> values;
};

// Where the file is looked for: beside the executable on Windows, and on Linux
// $XDG_CONFIG_HOME/smsdock/smsdock.ini (~/.config/smsdock/smsdock.ini when that is not set).
std::filesystem::path SettingsFileLocation();

// The settings a file with this text holds.
SettingsFile ParseSettingsFile(std::string_view text, const std::filesystem::path& path);

// The file at path; no values (and an empty path) when there is none or it cannot be read.
SettingsFile ReadSettingsFile(const std::filesystem::path& path);

// The file of this process, read once, on first use.
const SettingsFile& ProcessSettingsFile();

// A path as UTF-8, for messages and settings.
std::string Utf8Of(const std::filesystem::path& path);

}  // namespace smsdock
