/*
 * Drives the main window in end-to-end tests through the test driver. UseSites points the
 * application at the given sites and an offscreen platform. MainWindowTest::SetUp registers the
 * main window with event bindings built from watchTiming_, then loads it, so watchTiming_ must be
 * set before SetUp runs. The click and read helpers act on the loaded window's controls.
 * PopupCloser closes the update popup whenever it finds it open and counts each showing. TearDown
 * checks that no busy cursor or message box is left behind before closing every window.
 */
#include "tests/e2e/main_window_fixture.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/events.h"
#include "app/windows.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "tests/support/environment.h"
#include "tests/ui/gui_harness.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"

namespace smsdock {

// Lets gtest print a Text in failure messages as quoted UTF-8.
void PrintTo(const Text& text, std::ostream* out) {
    *out << '"' << gui::Utf8(text) << '"';
}

}  // namespace smsdock

namespace smsdock::e2e {

void UseSites(const std::string& primary, const std::string& secondary) {
    // This is only a default: a platform already chosen in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) testing::SetEnvironment("QT_QPA_PLATFORM", "offscreen");
    testing::SetEnvironment("SMSDOCK_PRIMARY_SITE", primary);
    testing::SetEnvironment("SMSDOCK_SECONDARY_SITE", secondary);
    gui::UseWindowLayer();
}

PopupCloser::PopupCloser()
    : closer_(10, [this] {
          if (!driver::WindowOpen(kUpdatePopup)) return;
          ++shown_;
          // The hook runs while the popup is still open, so it can inspect the popup before it is
          // closed.
          if (onShown_) onShown_();
          driver::CloseWindow(kUpdatePopup);
      }) {}

void MainWindowTest::SetUp() {
    std::vector<EventBinding> events = MainWindowEvents(watchTiming_);
    // Created bindings are removed, so loading the window in a test runs no creation handler.
    std::erase_if(events, [](const EventBinding& b) { return b.event == Event::Created; });
    RegisterWindow(MainWindowDescription(), std::move(events));
    RegisterWindow(UpdatePopupDescription(), {});
    ASSERT_TRUE(LoadWindow(kMainWindow));
    ASSERT_TRUE(driver::WaitForWindow(kMainWindow));
    driver::ClearClipboard();
}

void MainWindowTest::TearDown() {
    // No handler leaves the busy cursor behind.
    EXPECT_EQ(driver::CursorShown(), driver::Cursor::kNormal);
    EXPECT_FALSE(MessageBoxShown());
    driver::CloseAllWindows();
}

void MainWindowTest::ClickControl(std::string_view control) {
    const driver::ControlState state = driver::Control(kMainWindow, control);
    ASSERT_TRUE(state.exists) << control;
    // Clicks 8 pixels in from the control's left edge, halfway down its height.
    driver::Click(kMainWindow, control, {8, state.place.height / 2});
}

void MainWindowTest::ClickRow(std::string_view list, int row) {
    ASSERT_TRUE(driver::Control(kMainWindow, list).exists) << list;
    driver::ClickCell(kMainWindow, list, row);
}

void MainWindowTest::DoubleClickRow(std::string_view list, int row) {
    ASSERT_TRUE(driver::Control(kMainWindow, list).exists) << list;
    driver::DoubleClickCell(kMainWindow, list, row);
}

std::vector<std::vector<Text>> MainWindowTest::ListRows(std::string_view list) {
    std::vector<std::vector<Text>> rows;
    const int count = driver::List(kMainWindow, list).rows;
    for (int r = 0; r < count; ++r)
        rows.push_back({GetCellText(kMainWindow, list, r, 0), GetCellText(kMainWindow, list, r, 1),
                        GetCellText(kMainWindow, list, r, 2)});
    return rows;
}

std::vector<std::pair<Text, int>> MainWindowTest::Items() {
    std::vector<std::pair<Text, int>> items;
    const int count = driver::Combo(kMainWindow, kPageSelector).items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(GetItemText(kMainWindow, kPageSelector, i),
                           GetItemValue(kMainWindow, kPageSelector, i));
    return items;
}

bool MainWindowTest::RunOnWorker(void (*routine)(), int timeoutMs) {
    // The flag is shared rather than kept on the stack, so a detached worker that finishes after
    // this returns still writes to live memory.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread worker([routine, done] {
        routine();
        done->store(true);
    });
    const bool ended = driver::WaitUntil([&] { return done->load(); }, timeoutMs);
    // A worker that hangs is left behind rather than hanging the test with it.
    if (ended) {
        worker.join();
    } else {
        worker.detach();
    }
    return ended;
}

bool MainWindowTest::MessageBoxShown() {
    return driver::OpenMessageBox().has_value();
}

}  // namespace smsdock::e2e
