#pragma once

// Runs a program as a child process with extra environment variables and collects its exit
// status and both output streams: process_runner_posix.cpp on Linux, process_runner_windows.cpp
// on Windows.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace smsdock::testing {

struct ProcessResult {
    int exitStatus = -1;  // its low eight bits on Windows too; -1 when it did not exit normally
    int signal = 0;       // the signal that ended it, 0 when none did
    std::string out;
    std::string err;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Checked now and then while the child runs; the first time it returns true the child's process
// group gets SIGINT, as a terminal sends it on Ctrl-C. On Windows the child is ended instead
// (TerminateProcess), and the result says signal SIGINT.
using InterruptCondition = std::function<bool()>;

// argv[0] is the program's path. The child inherits this process's environment with `extra`
// set on top, gets an empty standard input and (on Linux) a process group of its own.
ProcessResult RunProcess(const std::vector<std::string>& argv, const Environment& extra,
                         const InterruptCondition& interruptWhen = nullptr);

}  // namespace smsdock::testing
