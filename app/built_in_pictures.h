#pragma once

// The program's built-in pictures: the files in assets/ that the window descriptions show, named
// in app/branding.h. The build compiles them into the program as plain bytes; this one function
// reads them, so that a platform may keep them elsewhere (an executable's resources, say).

#include <cstdint>
#include <span>
#include <string_view>

namespace smsdock {

// The bytes of the built-in picture with that file name ("support.png"); empty for any other
// name.
std::span<const std::uint8_t> BuiltInPicture(std::string_view name);

}  // namespace smsdock
