// smsdock-snapshot: runs SmsDock exactly as the smsdock executable does, waits for its first
// listing, saves a picture of the main window and ends the program. For machines without a
// display (run it on the offscreen platform); scripts/run.sh uses it there. It watches the window
// from outside through the test driver, as the GUI tests do.
//
//   smsdock-snapshot PICTURE.png [TIMEOUT_SECONDS]
//
// The first listing counts as done once the number list has rows and has not changed for a
// moment. Prints the picture's path. Exit code 0 when the listing came, 1 when the time ran out
// first (the picture is saved all the same), 2 for a bad command line.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/shell.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "ui/lifecycle.h"
#include "ui/test_driver.h"

namespace {

// Saves the picture and ends the program with exitCode.
void SaveAndEnd(const std::string& path, int exitCode) {
    if (!smsdock::driver::SaveWindowPicture(smsdock::kMainWindow, path)) {
        std::fprintf(stderr, "smsdock-snapshot: could not save %s\n", path.c_str());
        smsdock::EndProgram(1);
    }
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);
    smsdock::EndProgram(exitCode);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: smsdock-snapshot PICTURE.png [TIMEOUT_SECONDS]\n");
        return 2;
    }
    const std::string path = argv[1];
    const auto timeout = std::chrono::seconds(argc == 3 ? std::atoi(argv[2]) : 30);
    constexpr int kPollMs = 100;
    constexpr int kSteadyPolls = 4;  // unchanged for this many polls: the listing is complete

    smsdock::RunWindowLayerProgram(argc, argv, [&] {
        smsdock::InitialiseWindowLayer();
        const auto start = std::chrono::steady_clock::now();
        // Polls until the program ends, which SaveAndEnd brings about.
        smsdock::driver::RepeatingAction poll(kPollMs, [=, rows = 0, steady = 0]() mutable {
            const int now = smsdock::driver::List(smsdock::kMainWindow, smsdock::kNumberList).rows;
            steady = now > 0 && now == rows ? steady + 1 : 0;
            rows = now;
            if (steady >= kSteadyPolls) {
                SaveAndEnd(path, 0);
            } else if (std::chrono::steady_clock::now() - start > timeout) {
                std::fprintf(stderr, "smsdock-snapshot: no numbers listed within %lld s\n",
                             static_cast<long long>(timeout.count()));
                SaveAndEnd(path, 1);
            }
        });
        return smsdock::StartRoutine();
    });
}
