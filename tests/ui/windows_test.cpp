// Loading windows, modal and modeless, and message boxes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/ui/gui_harness.h"
#include "tests/ui/test_windows.h"
#include "text/gbk_literal.h"
#include "ui/lifecycle.h"
#include "ui/message_box.h"
#include "ui/test_driver.h"

namespace smsdock {
namespace {

using driver::Modality;
using gui::EventLog;
using gui::kTestPopup;
using gui::kTestWindow;

class WindowsTest : public ::testing::Test {
  protected:
    void SetUp() override { gui::LoadTestWindow(); }
    void TearDown() override { driver::CloseAllWindows(); }

    static int Count(const std::string& control, Event event) {
        int n = 0;
        for (const auto& e : EventLog())
            n += e.control == control && e.event == event;
        return n;
    }
    static void ClickTestButton() { driver::Click(kTestWindow, "按钮", {10, 10}); }
};

TEST_F(WindowsTest, ModelessLoadReturnsAtOnceAndAnOpenWindowIsOnlyActivated) {
    ASSERT_TRUE(LoadWindow(kTestPopup));
    ASSERT_TRUE(driver::WindowOpen(kTestPopup));
    EXPECT_EQ(driver::Window(kTestPopup).modality, Modality::kNone);
    EXPECT_EQ(Count("popup", Event::Created), 1);

    driver::MinimiseWindow(kTestPopup);
    ASSERT_TRUE(LoadWindow(kTestPopup));
    EXPECT_TRUE(driver::WindowOpen(kTestPopup));
    EXPECT_FALSE(driver::Window(kTestPopup).minimised);
    EXPECT_EQ(Count("popup", Event::Created), 1);

    // Once closed, loading it creates it again.
    driver::CloseWindow(kTestPopup);
    driver::ProcessEventsFor(1);
    ASSERT_TRUE(LoadWindow(kTestPopup));
    EXPECT_EQ(Count("popup", Event::Created), 2);
}

TEST_F(WindowsTest, ModalLoadBlocksTheOtherWindowsAndReturnsWhenClosed) {
    bool sawBlocked = false;
    driver::RunLater(50, [&] {
        ASSERT_TRUE(driver::WindowOpen(kTestPopup));
        EXPECT_EQ(driver::Window(kTestPopup).modality, Modality::kProgram);
        ClickTestButton();
        sawBlocked = Count("按钮", Event::Clicked) == 0;
        // Loading it again while it is open only activates it and returns at once.
        EXPECT_TRUE(LoadWindow(kTestPopup, {}, true));
        driver::CloseWindow(kTestPopup);
    });
    ASSERT_TRUE(LoadWindow(kTestPopup, {}, true));
    EXPECT_TRUE(sawBlocked);
    EXPECT_EQ(Count("popup", Event::Created), 1);
    driver::ProcessEventsFor(1);
    ClickTestButton();
    EXPECT_EQ(Count("按钮", Event::Clicked), 1);
}

TEST_F(WindowsTest, AWindowWithAnOwnerClosesWithIt) {
    ASSERT_TRUE(LoadWindow(kTestPopup, kTestWindow));
    driver::CloseWindow(kTestWindow);
    EXPECT_TRUE(driver::WaitUntil([] { return !driver::WindowOpen(kTestPopup); }));
}

TEST_F(WindowsTest, WindowsThatCannotBeBuiltAreNotLoaded) {
    EXPECT_FALSE(LoadWindow("NoSuchWindow"));
    auto broken = gui::TestPopupDescription();
    broken.name = "Broken";
    RegisterWindow(broken, {Bind(
                               "无此控件", Event::Clicked, +[] {})});
    EXPECT_FALSE(LoadWindow("Broken"));
    RegisterWindow(broken, {Bind(
                               "提示", Event::Tick, +[] {})});  // labels do not tick
    EXPECT_FALSE(LoadWindow("Broken"));
    broken.controls.push_back(broken.controls.front());  // a name used twice
    RegisterWindow(broken, {});
    EXPECT_FALSE(LoadWindow("Broken"));
    EXPECT_FALSE(driver::WindowOpen("Broken"));
}

// The buttons each set of flags asks for, in their order and with their captions, the icon, and
// the result of the button pressed.
TEST_F(WindowsTest, MessageBoxButtonsIconsAndResults) {
    struct Case {
        int flags;
        std::vector<std::string> buttons;
        int icon;
        int pressed;  // the result of the button pressed, which ShowMessage returns
    };
    const Case cases[] = {
        {kMbOk, {"确定"}, 0, kIdOk},
        {kMbOkCancel | kMbIconInformation, {"确定", "取消"}, kMbIconInformation, kIdCancel},
        {kMbYesNo | kMbIconQuestion, {"是", "否"}, kMbIconQuestion, kIdNo},
        {kMbYesNoCancel | kMbIconWarning, {"是", "否", "取消"}, kMbIconWarning, kIdYes},
        {kMbRetryCancel | kMbIconError, {"重试", "取消"}, kMbIconError, kIdRetry},
        {kMbAbortRetryIgnore, {"中止", "重试", "忽略"}, 0, kIdIgnore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        driver::RunLater(20, [&] {
            const auto box = driver::OpenMessageBox();
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(box->buttons, c.buttons);
            EXPECT_EQ(box->icon, c.icon);
            EXPECT_TRUE(driver::PressMessageBoxButton(c.pressed));
        });
        EXPECT_EQ(ShowMessage(Gbk("问题"), c.flags), c.pressed);
    }
}

// The caption, the text (shown as it stands, markup included), the owner and the modality of a
// box, each as the caller's flags, caption and owner decide.
TEST_F(WindowsTest, MessageBoxCaptionTextOwnerAndModality) {
    struct Case {
        const char* text;
        int flags;
        std::optional<const char*> caption;
        bool owned;  // by the test window
        const char* title;
        Modality modality;
    };
    const Case cases[] = {
        // Task modal for the window thread; no caption gives "信息：".
        {"<b>公告</b>", kMbOk, std::nullopt, false, "信息：", Modality::kProgram},
        {"有新版本", kMbOk, "更新提示", true, "更新提示", Modality::kOwner},
        {"x", kMbSystemModal, std::nullopt, false, "信息：", Modality::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        driver::MessageBoxState seen;
        driver::RunLater(20, [&] {
            const auto box = driver::OpenMessageBox();
            ASSERT_TRUE(box.has_value());
            seen = *box;
            driver::PressMessageBoxButton(kIdOk);
        });
        const std::optional<Text> caption =
            c.caption ? std::optional<Text>(Gbk(*c.caption)) : std::nullopt;
        EXPECT_EQ(ShowMessage(Gbk(c.text), c.flags, caption, c.owned ? kTestWindow : ""), kIdOk);
        EXPECT_EQ(seen.caption, c.title);
        EXPECT_EQ(seen.text, c.text);
        EXPECT_TRUE(seen.plainText);
        EXPECT_EQ(seen.modality, c.modality);
        EXPECT_EQ(seen.owner, c.owned ? kTestWindow : "");
    }
}

TEST_F(WindowsTest, AnOwnedMessageBoxBlocksItsOwner) {
    bool blocked = false;
    driver::RunLater(30, [&] {
        ClickTestButton();
        blocked = Count("按钮", Event::Clicked) == 0;
        driver::PressMessageBoxButton(kIdOk);
    });
    ShowMessage(Gbk("x"), kMbOk, {}, kTestWindow);
    EXPECT_TRUE(blocked);
}

}  // namespace
}  // namespace smsdock
