#include <windows.h>

#include <string>

#include "state/settings_file.h"

namespace smsdock {

// Beside the executable: a portable program keeps its settings with itself.
std::filesystem::path SettingsFileLocation() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(2 * name.size());  // a long path: try again with more room
    }
    return std::filesystem::path(name).parent_path() / L"smsdock.ini";
}

}  // namespace smsdock
