#pragma once

// Runs a program as a child process with extra environment variables and collects its exit
// status and both output streams.

#include <string>
#include <utility>
#include <vector>

namespace smsdock::testing {

struct ProcessResult {
    int exitStatus = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// argv[0] is the program's path. The child inherits this process's environment with `extra`
// set on top, and gets an empty standard input.
ProcessResult RunProcess(const std::vector<std::string>& argv, const Environment& extra);

}  // namespace smsdock::testing
