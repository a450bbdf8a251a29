#pragma once

// The process's environment variables, as UTF-8 on both platforms (on Windows they are read as
// UTF-16, so that a path with Chinese characters survives whatever the ANSI code page is).

#include <optional>
#include <string>

namespace smsdock {

// The variable's value; nothing when it is not set.
std::optional<std::string> EnvironmentVariable(const char* name);

}  // namespace smsdock
