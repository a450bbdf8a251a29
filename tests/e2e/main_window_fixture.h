#pragma once

// The program's main window, loaded with its own event table (all but the created event, so no
// start-up worker runs), driven through the test driver against loopback number sites.
//
// The site settings are read once per process, so each test program points them at its sites
// in a global environment, before any test can make the program read them.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "retrieval/message_watch.h"
#include "text/text.h"
#include "ui/test_driver.h"

namespace smsdock {

// Texts in failure messages: quoted, in UTF-8.
void PrintTo(const Text& text, std::ostream* out);

}  // namespace smsdock

namespace smsdock::e2e {

// Points SMSDOCK_PRIMARY_SITE and SMSDOCK_SECONDARY_SITE at the given origins, then
// initialises the window layer on the calling thread (offscreen unless told otherwise).
void UseSites(const std::string& primary, const std::string& secondary);

// Closes the update pop-up whenever it is open, from a repeating action that also runs inside a
// modal load of it, so that the load returns. `onShown` runs first, each time, while the pop-up
// is still open.
class PopupCloser {
  public:
    PopupCloser();
    void OnShown(std::function<void()> onShown) { onShown_ = std::move(onShown); }
    // A paused closer leaves the pop-up open.
    void Pause() { closer_.Stop(); }
    void Resume() { closer_.Start(); }
    int Shown() const { return shown_; }

  private:
    std::function<void()> onShown_;
    int shown_ = 0;
    driver::RepeatingAction closer_;
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks a control of the main window the way a user would.
    static void ClickControl(std::string_view control);
    // Clicks, double-clicks row `row` of a list in its number column; row -1 means the empty
    // area below the rows.
    static void ClickRow(std::string_view list, int row);
    static void DoubleClickRow(std::string_view list, int row);

    // Every cell of a list, row by row.
    static std::vector<std::vector<Text>> ListRows(std::string_view list);
    // The selector's items as text and value.
    static std::vector<std::pair<Text, int>> Items();
    // Runs `routine` on a thread of its own while this thread dispatches events; whether it
    // ended in time.
    static bool RunOnWorker(void (*routine)(), int timeoutMs = driver::kGenerousWaitMs);

    // Whether an error or information box is open.
    static bool MessageBoxShown();

    PopupCloser popups_;
    // The clock of a watch started in the window; a test may shorten it before SetUp runs.
    WatchTiming watchTiming_;
};

}  // namespace smsdock::e2e
