/*
 * Turns the command line into a running demo site and an exit status: help goes to standard output
 * with 0, a parse error to standard error with 2, and a failed start with 1. Without a program to
 * run, it prints the settings and serves until a stop request. With one, it serves while that
 * program runs and returns the program's status, or 127 when the program cannot be run.
 */
#include "demo/demo_main.h"

#include <exception>

#include "demo/demo_site.h"
#include "demo/options.h"
#include "demo/stop_requests.h"
#include "text/console.h"

namespace smsdock::demo {

int RunDemoSite(const std::string& program, const std::vector<std::string>& args) {
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (parsed.help) {
        WriteUtf8(StandardStream::kOut, HelpText(program));
        return 0;
    }
    if (!parsed.error.empty()) {
        WriteUtf8(StandardStream::kError,
                  program + ": " + parsed.error + "\nTry '" + program + " --help'.\n");
        return 2;
    }

    // Made before Start, so stop requests are already handled by the time the role threads begin.
    StopRequests stopRequests;  // before the sites' threads
    DemoSite site(parsed.options);
    try {
        site.Start();
    } catch (const std::exception& e) {
        WriteUtf8(StandardStream::kError, program + ": " + e.what() + "\n");
        return 1;
    }

    if (parsed.run.empty()) {
        WriteUtf8(StandardStream::kOut, site.EnvLines());
        WriteUtf8(StandardStream::kError, program + ": serving; stop with Ctrl+C\n");
        stopRequests.Wait();
        site.Stop();
        return 0;
    }

    WriteUtf8(StandardStream::kError,
              program + ": serving until " + parsed.run.front() + " ends; stop with Ctrl+C\n");
    try {
        // A stop request ends the serving; the program is left to end by itself.
        const std::optional<int> status = stopRequests.RunUntilEnd(parsed.run, site.Settings());
        // A missing status gives exit status 0.
        return status.value_or(0);
    } catch (const std::exception& e) {
        WriteUtf8(StandardStream::kError, program + ": " + e.what() + "\n");
        return 127;  // as a shell answers a command it cannot run
    }
}

}  // namespace smsdock::demo
