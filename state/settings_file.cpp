/*
 * Turns the settings file into name–value pairs. ReadSettingsFile reads the raw bytes and hands
 * them to ParseSettingsFile. That function walks them line by line, trims each line, skips
 * comments and sections, and keeps only known NAME=value pairs, warning on stderr about the rest.
 * ProcessSettingsFile keeps the first result for the whole process.
 */
#include "state/settings_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "text/console.h"

namespace smsdock {

namespace {

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool IsSettingName(std::string_view name) {
    return std::any_of(std::begin(kSettingNames), std::end(kSettingNames),
                       [name](const char* known) { return name == known; });
}

void Warn(const std::string& line) {
    WriteUtf8(StandardStream::kError, "smsdock: " + line + "\n");
}

}  // namespace

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

SettingsFile ParseSettingsFile(std::string_view text, const std::filesystem::path& path) {
    SettingsFile file;
    file.path = path;
    // Drops a UTF-8 byte-order mark so that the first line's name still matches a known setting.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // The counter has already moved, so line numbers in warnings count skipped lines too.
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            Warn("ignoring line " + std::to_string(number) + " of " + Utf8Of(path) +
                 " (expected NAME=value)");
            continue;
        }
        const std::string_view name = Trimmed(line.substr(0, equals));
        if (!IsSettingName(name)) {
            Warn("ignoring " + std::string(name) + " in " + Utf8Of(path) + " (no such setting)");
            continue;
        }
        // A repeated name keeps its last value; an empty value is stored, and the lookups in
        // site_settings.cpp then treat it as unset.
        file.values[std::string(name)] = std::string(Trimmed(line.substr(equals + 1)));
    }
    return file;
}

SettingsFile ReadSettingsFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file, including the empty path, gives no values and an empty path.
    if (!in) return SettingsFile{};
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseSettingsFile(text, path);
}

const SettingsFile& ProcessSettingsFile() {
    // A function-local static: read once, thread-safely, on the first call, even if that file
    // changes later.
    static const SettingsFile file = ReadSettingsFile(SettingsFileLocation());
    return file;
}

}  // namespace smsdock
