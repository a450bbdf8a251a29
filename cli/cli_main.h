#pragma once

#include <string>
#include <vector>

namespace smsdock::cli {

// Runs smsdock-cli with its arguments (the program name excluded) and returns the exit status.
int RunCli(const std::vector<std::string>& args);

}  // namespace smsdock::cli
