// Calls into the window layer from a worker thread while the window thread handles input.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "tests/ui/gui_harness.h"
#include "tests/ui/test_windows.h"
#include "text/gbk_literal.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/message_box.h"
#include "ui/properties.h"
#include "ui/test_driver.h"
#include "ui/threads.h"
#include "ui/url_opener.h"

namespace smsdock {
namespace {

using gui::EventLog;
using gui::kTestPopup;
using gui::kTestWindow;

class ThreadsTest : public ::testing::Test {
  protected:
    // Every test starts from the loaded test window with an empty event log, and TearDown closes
    // all windows.
    void SetUp() override { gui::LoadTestWindow(); }
    void TearDown() override { driver::CloseAllWindows(); }

    // Runs `work` on a worker while the window thread keeps handling events.
    static void OnWorker(const std::function<void()>& work) {
        // The test thread stays the window thread here. driver::WaitUntil keeps it handling
        // events, because the worker's calls are handed to it and would never run if it simply
        // joined.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            work();
            done = true;
        });
        EXPECT_TRUE(driver::WaitUntil([&] { return done.load(); }));
        worker.join();
    }
};

TEST_F(ThreadsTest, AWorkersCallsRunOnTheWindowThreadAndReturnTheirResults) {
    const std::thread::id windowThread = std::this_thread::get_id();
    std::thread::id openerThread;
    // The previous opener is kept and restored below, so later tests get it back.
    UrlOpener previous =
        SetUrlOpener([&](const Text&) { openerThread = std::this_thread::get_id(); });

    // The value -2 differs from any row index, so a call that never returned would show.
    int row = -2;
    Text cell, caption;
    bool onWindowThread = true;
    OnWorker([&] {
        // This is read on the worker, so it must be false even though the calls below run on the
        // window thread.
        onWindowThread = OnWindowThread();
        row = InsertRow(kTestWindow, "列表");
        SetCellText(kTestWindow, "列表", row, 1, Gbk("来自工作线程"));
        cell = GetCellText(kTestWindow, "列表", row, 1);
        caption = Caption(kTestWindow, "透明");
        OpenUrl(Gbk("http://example.invalid/"));
        // The pop-up is created by the window thread, not by the worker.
        LoadWindow(kTestPopup);
    });
    SetUrlOpener(previous);

    EXPECT_FALSE(onWindowThread);
    // The list starts empty, so the first inserted row is 0.
    EXPECT_EQ(row, 0);
    EXPECT_EQ(cell, Gbk("来自工作线程"));
    EXPECT_EQ(caption, Gbk("透明文字"));
    // The opener ran on the window thread, not on the worker that called OpenUrl.
    EXPECT_EQ(openerThread, windowThread);
    ASSERT_TRUE(driver::WindowOpen(kTestPopup));
    EXPECT_TRUE(driver::Window(kTestPopup).onThisThread);
}

TEST_F(ThreadsTest, AWorkersMessageBoxBlocksOnlyTheWorker) {
    struct Case {
        const char* owner;
        driver::Modality modality;
        bool windowUsable;
    };
    // Without an owner the box is not modal and the window still takes the button's click. With
    // the test window as owner the box is owner-modal and the click logs nothing.
    for (const Case& c : {Case{"", driver::Modality::kNone, true},
                          Case{kTestWindow, driver::Modality::kOwner, false}}) {
        SCOPED_TRACE(c.owner);
        EventLog().clear();
        // -1 marks "not yet returned", since the worker is still blocked in ShowMessage.
        std::atomic<int> result{-1};
        std::thread worker([&] { result = ShowMessage(Gbk("公告"), kMbOk, {}, c.owner); });
        // The worker's call reaches the window thread asynchronously, so the box is waited for
        // rather than expected at once.
        ASSERT_TRUE(driver::WaitUntil([] { return driver::OpenMessageBox().has_value(); }));
        const auto box = driver::OpenMessageBox();
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->modality, c.modality);
        EXPECT_EQ(box->caption, "信息：");

        driver::Click(kTestWindow, "按钮", {10, 10});
        EXPECT_EQ(!EventLog().empty(), c.windowUsable);
        // After more events the result is still -1, which shows the worker stays blocked until a
        // button is pressed.
        driver::ProcessEventsFor(20);
        EXPECT_EQ(result.load(), -1);  // the worker still waits

        EXPECT_TRUE(driver::PressMessageBoxButton(kIdOk));
        EXPECT_TRUE(driver::WaitUntil([&] { return result.load() != -1; }));
        worker.join();
        EXPECT_EQ(result.load(), kIdOk);
    }
}

// The worker writes and reads properties and runs list and combo operations as fast as it can
// while the window thread clicks the list, the radio buttons and the button.
TEST_F(ThreadsTest, AWorkerHammeringTheControlsMeetsTheWindowThreadsClicks) {
    // Three rows give ClickCell's rows 0 to 2 something to hit from the start.
    for (int i = 0; i < 3; ++i)
        InsertRow(kTestWindow, "列表");

    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::atomic<int> mismatches{0};
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        while (!stop) {
            // Each round writes a caption built from its number and reads it back at once. Only
            // the worker writes it, so any mismatch means a write or read was lost or reordered on
            // the way.
            const int n = rounds.load();
            const Text caption = Gbk("第" + std::to_string(n) + "轮");
            SetCaption(kTestWindow, "透明", caption);
            if (Caption(kTestWindow, "透明") != caption) ++mismatches;
            const int row = InsertRow(kTestWindow, "列表");
            SetCellText(kTestWindow, "列表", row, 1, caption);
            if (GetCellText(kTestWindow, "列表", row, 1) != caption) ++mismatches;
            AddItem(kTestWindow, "组合", caption, n);
            SetCurrentSelection(kTestWindow, "组合", 0);
            (void)GetItemValue(kTestWindow, "组合", 0);
            SetTextColour(kTestWindow, "标签", Rgb(n, n, n));
            SetVisible(kTestWindow, "图片", n % 2 == 0);
            SetPeriod(kTestWindow, "时钟", n % 3 == 0 ? 0 : 1000);
            (void)SelectedRow(kTestWindow, "列表");
            (void)Checked(kTestWindow, "甲");
            // On rounds 39, 79, 119 and so on, the rows and combo items are cleared and three rows
            // are put back. This keeps the list bounded and makes the window thread's clicks meet
            // deletions.
            if (n % 40 == 39) {
                DeleteAllRows(kTestWindow, "列表");
                ClearItems(kTestWindow, "组合");
                for (int i = 0; i < 3; ++i)
                    InsertRow(kTestWindow, "列表");
            }
            ++rounds;
        }
        finished = true;
    });

    int clicks = 0;
    // The loop ends after 200 worker rounds or 1000 click rounds, whichever comes first. If it
    // ends by the click cap, the check on rounds below fails.
    while (rounds.load() < 200 && clicks < 1000) {
        // A click is made only while more than two rows exist, because the worker may have just
        // deleted them.
        if (driver::List(kTestWindow, "列表").rows > 2)
            driver::ClickCell(kTestWindow, "列表", clicks % 3, 0);
        // Odd rounds click 甲 and even rounds click 乙.
        driver::Click(kTestWindow, clicks % 2 ? "甲" : "乙", {8, 12});
        driver::Click(kTestWindow, "按钮", {10, 10});
        ++clicks;
    }
    stop = true;
    // The worker's last call needs the window thread.
    EXPECT_TRUE(driver::WaitUntil([&] { return finished.load(); }));
    worker.join();
    EXPECT_GE(rounds.load(), 200);
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_GT(EventLog().size(), 0u);
    // After all the clicks, exactly one of the two radio buttons is checked.
    EXPECT_TRUE(Checked(kTestWindow, "甲") != Checked(kTestWindow, "乙"));
}

TEST_F(ThreadsTest, StartThreadRunsTheRoutineDetached) {
    // The unary + turns the captureless lambda into a plain function pointer, which cannot
    // capture. The flag is therefore static, and it is reset here for each run.
    static std::atomic<bool> ran;
    ran = false;
    EXPECT_TRUE(StartThread(+[] { ran = true; }));
    EXPECT_TRUE(driver::WaitUntil([] { return ran.load(); }));
    // A null routine and an empty worker routine are refused with false.
    EXPECT_FALSE(StartThread(nullptr));
    EXPECT_FALSE(StartWorkerThread({}));
}

// A thread counts as running until its routine has returned, not merely until it started.
TEST_F(ThreadsTest, AWorkerThreadCountsAsRunningUntilItsRoutineReturns) {
    // Worker threads from earlier tests may still be finishing, so the count is first awaited at
    // zero.
    ASSERT_TRUE(driver::WaitUntil([] { return RunningWorkerThreads() == 0; }));
    std::promise<void> finish;
    std::atomic<bool> started{false};
    // A shared_future is captured because it can be copied along with the lambda; a plain future
    // cannot.
    ASSERT_TRUE(StartWorkerThread([&started, until = finish.get_future().share()] {
        started = true;
        until.wait();
    }));
    ASSERT_TRUE(driver::WaitUntil([&] { return started.load(); }));
    // The routine is blocked in until.wait(), so it still counts as running after having started.
    EXPECT_EQ(RunningWorkerThreads(), 1);
    finish.set_value();
    EXPECT_TRUE(driver::WaitUntil([] { return RunningWorkerThreads() == 0; }));
}

}  // namespace
}  // namespace smsdock
