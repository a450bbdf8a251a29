#pragma once

// The program's icon (assets/icons/) in every size it is drawn in, compiled into the Win32
// backend as plain bytes: Windows makes icons from PNG data directly.

#include <cstdint>
#include <span>
#include <string_view>

namespace smsdock::win32 {

// The PNG file of that name ("smsdock-16.png" … "smsdock-256.png"); empty for any other name.
std::span<const std::uint8_t> IconFile(std::string_view name);

}  // namespace smsdock::win32
