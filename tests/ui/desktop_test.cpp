// The busy cursor and the clipboard as plain text.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "tests/ui/gui_harness.h"
#include "tests/ui/test_windows.h"
#include "text/gbk_literal.h"
#include "ui/busy_cursor.h"
#include "ui/clipboard.h"
#include "ui/desktop_alert.h"
#include "ui/test_driver.h"

namespace smsdock {
namespace {

using driver::Cursor;

class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override { gui::UseWindowLayer(); }
};

TEST_F(DesktopTest, BusyCursorShowsWhileItLivesAndNestsOnTheWindowThread) {
    ASSERT_EQ(driver::CursorShown(), Cursor::kNormal);
    {
        const BusyCursor outer;
        EXPECT_EQ(driver::CursorShown(), Cursor::kBusy);
        EXPECT_TRUE(RequestUnderWay());
        { const BusyCursor inner; }
        EXPECT_EQ(driver::CursorShown(), Cursor::kBusy);
    }
    EXPECT_EQ(driver::CursorShown(), Cursor::kNormal);
}

// On another thread the windows stay responsive, so no busy cursor shows; but while it lives it
// counts as a request under way, on the window thread's side too.
TEST_F(DesktopTest, BusyCursorOnAnotherThreadShowsNothingButCountsAsARequest) {
    EXPECT_FALSE(RequestUnderWay());
    std::promise<void> made;
    std::promise<void> release;
    std::thread worker([&] {
        const BusyCursor busy;
        made.set_value();
        release.get_future().wait();
    });
    made.get_future().wait();
    EXPECT_EQ(driver::CursorShown(), Cursor::kNormal);
    EXPECT_TRUE(RequestUnderWay());
    release.set_value();
    worker.join();
    EXPECT_EQ(driver::CursorShown(), Cursor::kNormal);
    EXPECT_FALSE(RequestUnderWay());
}

// A watch tells the user from its worker thread: neither the taskbar's call for attention nor
// the notification keeps the worker waiting or the window from its events.
TEST(DesktopAlertTest, AlertsFromAWorkerNeitherWaitNorBlockTheWindow) {
    gui::LoadTestWindow();
    std::atomic<bool> told{false};
    std::thread worker([&] {
        RequestAttention(gui::kTestWindow);
        RequestAttention("NoSuchWindow");
        NotifyDesktop(Gbk("验证码已复制"), Gbk("482913"));
        told = true;
    });
    EXPECT_TRUE(driver::WaitUntil([&] { return told.load(); }));
    worker.join();
    driver::Click(gui::kTestWindow, "按钮", {10, 10});
    EXPECT_EQ(gui::EventLog().size(), 1u);
    driver::CloseAllWindows();
}

Bytes Utf16Block(std::u16string_view units) {
    Bytes block;
    for (char16_t unit : units) {
        block.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        block.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    block.insert(block.end(), {0, 0});
    return block;
}

TEST_F(DesktopTest, AnsiTextGoesOutUpToItsFirstZeroAndComesBackAsAUnicodeBlock) {
    // "验证码 42" in GBK, its zero byte, then bytes that are not part of the text.
    const Bytes block = {0xD1, 0xE9, 0xD6, 0xA4, 0xC2, 0xEB, ' ', '4', '2', 0, 'x', 'y'};
    PutClipboardAnsiText(block);
    EXPECT_EQ(driver::ClipboardText(), "验证码 42");
    EXPECT_EQ(ClipboardUnicodeText(), Utf16Block(u"验证码 42"));

    PutClipboardAnsiText(Bytes{0});
    EXPECT_EQ(driver::ClipboardText(), "");
    EXPECT_EQ(ClipboardUnicodeText(), Utf16Block(u""));
}

TEST_F(DesktopTest, NoUnicodeBlockWithoutText) {
    driver::ClearClipboard();
    EXPECT_EQ(ClipboardUnicodeText(), Bytes());

    driver::PutPictureOnClipboard();
    EXPECT_EQ(ClipboardUnicodeText(), Bytes());
}

}  // namespace
}  // namespace smsdock
