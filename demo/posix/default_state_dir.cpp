#include <unistd.h>

#include <string>

#include "demo/options.h"

namespace smsdock::demo {

// /tmp is shared by every user, so each gets a folder of their own.
std::filesystem::path DefaultStateDir() {
    return std::filesystem::temp_directory_path() / ("smsdock-demo-" + std::to_string(::getuid()));
}

}  // namespace smsdock::demo
