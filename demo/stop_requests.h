#pragma once

// How smsdock-demo-site waits while its sites serve: until it is asked to stop (Ctrl+C; on Linux
// also SIGTERM and SIGHUP, posix/; on Windows also Ctrl+Break and the closing of its console
// window, windows/), or, with --run, until the program it started ends.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace smsdock::demo {

// Environment variables, as UTF-8 names and values.
using EnvironmentValues = std::vector<std::pair<std::string, std::string>>;

class StopRequests {
  public:
    // From here on, for the rest of the process, a stop request ends the waits below instead of
    // the process. Make this before any other thread starts: on Linux the threads inherit the
    // signal mask this sets.
    StopRequests();
    // Tells a closing console that the demo site has stopped (on Windows the process ends as
    // soon as its console handler returns).
    ~StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

    // Blocks until a stop request arrives.
    void Wait();

    // Starts command[0], found as the system's shell finds a program (on Windows first beside
    // this program, then in the current folder and on PATH; on Linux on PATH), with the rest as
    // its arguments and environment added to this process's environment; then blocks until the
    // program ends or a stop request arrives. Returns the program's exit status (128 + the
    // signal's number for a program a signal ended), or nothing when a stop request came first;
    // the program is then left to itself. Throws std::runtime_error when it cannot be started.
    std::optional<int> RunUntilEnd(const std::vector<std::string>& command,
                                   const EnvironmentValues& environment);
};

}  // namespace smsdock::demo
