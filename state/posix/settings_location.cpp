/*
 * Picks the Linux settings path: an absolute XDG_CONFIG_HOME wins, else a non-empty HOME plus
 * .config; otherwise the empty path means no file is read.
 */
#include "state/environment.h"
#include "state/settings_file.h"

namespace smsdock {

std::filesystem::path SettingsFileLocation() {
    std::filesystem::path folder;
    if (const auto config = EnvironmentVariable("XDG_CONFIG_HOME");
        config && std::filesystem::path(*config).is_absolute()) {
        folder = *config;
    } else if (const auto home = EnvironmentVariable("HOME"); home && !home->empty()) {
        folder = std::filesystem::path(*home) / ".config";
    } else {
        return {};
    }
    return folder / "smsdock" / "smsdock.ini";
}

}  // namespace smsdock
