#pragma once

// The program's icon (assets/icons/, drawn by assets/make_icon.sh) in every size the desktop
// asks for, compiled into the Qt backend as plain bytes; cmake/Packaging.cmake installs the same
// files for the desktop.

#include <cstdint>
#include <span>
#include <string_view>

namespace smsdock::qt {

// The PNG file of that name ("smsdock-16.png" … "smsdock-256.png"); empty for any other name.
std::span<const std::uint8_t> IconFile(std::string_view name);

}  // namespace smsdock::qt
