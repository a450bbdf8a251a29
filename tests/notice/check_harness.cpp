/*
 * Test helpers that load the main window without its created event, record URL openings, and run
 * the start-up check on a worker thread. While the worker runs, this thread pumps the window layer
 * and answers each message box with OK. RunCheck installs a UrlLog for its own duration and shares
 * a completion flag with the worker.
 */
#include "tests/notice/check_harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/events.h"
#include "app/windows.h"
#include "notice/startup_check.h"
#include "state/window_names.h"
#include "tests/ui/gui_harness.h"
#include "ui/lifecycle.h"
#include "ui/message_box.h"
#include "ui/url_opener.h"

namespace smsdock::testing {

namespace {

// The shutdown runs the exit handlers; a test process must never get there.
void FailOnEndProgram() {
    std::fprintf(stderr, "EndProgram was called inside the test process\n");
    // std::_Exit ends the process at once, without running exit handlers; stderr is unbuffered, so
    // the message above is still written.
    std::_Exit(1);
}

constexpr auto kCheckTimeout = std::chrono::milliseconds(driver::kGenerousWaitMs);

}  // namespace

void LoadMainWindowWithoutWorker() {
    // Creating the notice sites here starts their server and sets the site variables before the
    // main window loads.
    NoticeSites::Get();
    gui::UseWindowLayer();
    RegisterExitHandler(&FailOnEndProgram);
    std::vector<EventBinding> events = MainWindowEvents();
    // Dropping every Created binding keeps loading the window from starting the check; RunCheck
    // starts it instead.
    std::erase_if(events, [](const EventBinding& b) { return b.event == Event::Created; });
    RegisterWindow(MainWindowDescription(), std::move(events));
    RegisterWindow(UpdatePopupDescription(), {});
    ASSERT_TRUE(LoadWindow(kMainWindow));
    ASSERT_TRUE(driver::WaitForWindow(kMainWindow));
}

void CloseWindows() {
    driver::CloseAllWindows();
}

// The lambda appends "open <url>" to the caller's vector, which it holds by reference, so the
// vector must outlive this log. The opener that was in place before is kept for the destructor.
UrlLog::UrlLog(std::vector<std::string>& events)
    : previous_(SetUrlOpener(
          [&events](const Text& url) { events.push_back("open " + gui::Utf8(url)); })) {}

// Restores the opener that was in place before this log was made.
UrlLog::~UrlLog() {
    SetUrlOpener(previous_);
}

std::vector<std::string> RunCheck(
    const std::function<void(const driver::MessageBoxState&)>& whileBoxOpen) {
    std::vector<std::string> events;
    UrlLog urls(events);
    // Held in a shared_ptr so that a detached worker can still write the flag after RunCheck
    // returns.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread worker([done] {
        RunStartupCheck();
        done->store(true);
    });

    const auto deadline = std::chrono::steady_clock::now() + kCheckTimeout;
    while (!done->load() && std::chrono::steady_clock::now() < deadline) {
        // Each box is recorded, handed to the callback and then answered with OK. Each pass pumps
        // events for 5 ms so the boxes get shown and closed.
        if (const auto box = driver::OpenMessageBox()) {
            events.push_back("box " + box->caption + "|" + box->text);
            if (whileBoxOpen) whileBoxOpen(*box);
            driver::PressMessageBoxButton(kIdOk);
        }
        driver::ProcessEventsFor(5);
    }
    // On timeout, closes every box still open and waits up to 2000 ms more for the worker to
    // finish.
    if (!done->load()) {
        ADD_FAILURE() << "the start-up check did not end";
        while (driver::CloseMessageBox()) {
        }
        driver::WaitUntil([&] { return done->load(); }, 2000);
    }
    if (done->load()) {
        worker.join();
    } else {
        worker.detach();  // it only holds the shared flag
    }
    return events;
}

}  // namespace smsdock::testing
