#include "demo/options.h"

namespace smsdock::demo {

// The temporary folder is the user's own on Windows (%TEMP%, under the user's profile).
std::filesystem::path DefaultStateDir() {
    return std::filesystem::temp_directory_path() / L"smsdock-demo";
}

}  // namespace smsdock::demo
