// Pop-up menus beside a list, asked for with a right press on a row or with the keyboard's menu
// key, as the handlers of the list's MenuRequested event show them.

#include "ui/popup_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/gui_harness.h"
#include "tests/ui/test_windows.h"
#include "text/gbk_literal.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/properties.h"
#include "ui/test_driver.h"

namespace smsdock {
namespace {

using driver::MenuItemState;
using driver::MouseButton;
using gui::EventLog;
using gui::kTestWindow;

// What the menu's actions did, each with the row selected when the menu was asked for.
std::vector<std::string>& Chosen() {
    // This is a function-local static, so the menu lambdas reach it without capturing it. SetUp
    // clears it before each test.
    static std::vector<std::string> chosen;
    return chosen;
}

void OfferMenu(const EventArgs& args) {
    // The row is read before the menu opens and captured by value. 复制 therefore records the row
    // selected at the request, even if the selection changes later.
    const int row = SelectedRow(kTestWindow, "列表");
    // The first test reads the second item back as checkable and checked, and the third as
    // disabled; the first item is plain.
    ShowPopupMenu(kTestWindow, "列表", args.x, args.y,
                  {{Gbk("复制"), [row] { Chosen().push_back("复制 " + std::to_string(row)); }},
                   {Gbk("自动刷新"), [] { Chosen().push_back("自动刷新"); }, true, true},
                   {Gbk("下架"), [] { Chosen().push_back("下架"); }, false, false, false}});
}

class PopupMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gui::UseWindowLayer();
        std::vector<EventBinding> events = gui::TestWindowEvents();
        // The menu handler is added to the test window's usual logging bindings, so the log still
        // shows whether a right press also raised a click.
        events.push_back({"列表", Event::MenuRequested, OfferMenu});
        RegisterWindow(gui::TestWindowDescription(), events);
        ASSERT_TRUE(LoadWindow(kTestWindow));
        ASSERT_TRUE(driver::WaitForWindow(kTestWindow));
        for (int i = 0; i < 3; ++i)
            SetCellText(kTestWindow, "列表", InsertRow(kTestWindow, "列表"), 1, Gbk("行"));
        // Both logs are cleared after loading and inserting rows, so only what each test does is
        // recorded.
        EventLog().clear();
        Chosen().clear();
    }
    void TearDown() override {
        // A menu left open by a failing test is closed before its window goes.
        driver::CloseMenu();
        driver::CloseAllWindows();
    }
};

TEST_F(PopupMenuTest, ARightPressOnARowSelectsItAndTheChosenItemRunsOnce) {
    // The right press selects row 2, which is the row 复制 captures, hence the expected "复制 2".
    driver::ClickCell(kTestWindow, "列表", 2, 1, MouseButton::kRight);
    EXPECT_EQ(SelectedRow(kTestWindow, "列表"), 2);
    const auto items = driver::OpenMenu();
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].text, "复制");
    EXPECT_FALSE((*items)[0].checkable);
    EXPECT_TRUE((*items)[1].checkable);
    EXPECT_TRUE((*items)[1].checked);
    EXPECT_TRUE((*items)[1].enabled);
    EXPECT_FALSE((*items)[2].enabled);

    EXPECT_TRUE(driver::ChooseMenuItem("复制"));
    // Choosing an item closes the menu.
    EXPECT_FALSE(driver::OpenMenu().has_value());
    EXPECT_EQ(Chosen(), std::vector<std::string>{"复制 2"});
    EXPECT_TRUE(EventLog().empty()) << "a right press raises no click";
}

TEST_F(PopupMenuTest, NoMenuOnTheEmptyAreaAndAClosedMenuRunsNothing) {
    // Row -1 is the list's empty area below the rows.
    driver::ClickCell(kTestWindow, "列表", -1, 1, MouseButton::kRight);
    EXPECT_FALSE(driver::OpenMenu().has_value());

    driver::ClickCell(kTestWindow, "列表", 0, 1, MouseButton::kRight);
    ASSERT_TRUE(driver::OpenMenu().has_value());
    EXPECT_FALSE(driver::ChooseMenuItem("没有这一项"));
    driver::CloseMenu();
    // Events are processed after the close, so a deferred action would show up in Chosen.
    driver::ProcessEventsFor(20);
    EXPECT_FALSE(driver::OpenMenu().has_value());
    EXPECT_TRUE(Chosen().empty());
}

TEST_F(PopupMenuTest, TheMenuKeyOffersTheMenuOfTheSelectedRowOnly) {
    // No row is selected yet, so the menu key offers nothing.
    driver::PressMenuKey(kTestWindow, "列表");
    EXPECT_FALSE(driver::OpenMenu().has_value());

    driver::SelectRow(kTestWindow, "列表", 1);
    driver::PressMenuKey(kTestWindow, "列表");
    ASSERT_TRUE(driver::OpenMenu().has_value());
    EXPECT_TRUE(driver::ChooseMenuItem("自动刷新"));
    EXPECT_EQ(Chosen(), std::vector<std::string>{"自动刷新"});
}

}  // namespace
}  // namespace smsdock
