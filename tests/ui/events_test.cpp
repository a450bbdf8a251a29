// Events as the handlers rely on them, driven with real mouse and keyboard input.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/ui/gui_harness.h"
#include "tests/ui/test_windows.h"
#include "text/gbk_literal.h"
#include "ui/list_operations.h"
#include "ui/properties.h"
#include "ui/test_driver.h"
#include "ui/url_opener.h"

namespace smsdock {
namespace {

using driver::MouseButton;
using gui::EventLog;
using gui::kTestWindow;

class EventsTest : public ::testing::Test {
  protected:
    void SetUp() override { gui::LoadTestWindow(); }
    void TearDown() override { driver::CloseAllWindows(); }

    // Three rows.
    static void FillList() {
        for (int i = 0; i < 3; ++i) {
            const int row = InsertRow(kTestWindow, "列表");
            SetCellText(kTestWindow, "列表", row, 1, Gbk("行"));
        }
    }
    static std::vector<std::pair<Event, int>> Logged() {
        std::vector<std::pair<Event, int>> seen;
        for (const auto& e : EventLog())
            seen.emplace_back(e.event, e.selectedRow);
        return seen;
    }
};

using Seen = std::vector<std::pair<Event, int>>;

// What each gesture on a list of three rows raises, with the selection the handler saw, and
// where the selection ends up. A click is reported after the selection moved, on the empty area
// too; a double click raises the click of its first press and the double click on its second,
// and its release nothing; keys, right clicks and the header raise nothing.
TEST_F(EventsTest, ListGesturesRaiseTheirEventsWithTheSelectionTheyLeave) {
    struct Case {
        const char* name;
        int selectedBefore;  // -1: none
        std::function<void()> gesture;
        Seen raised;
        std::optional<int> selectedAfter;  // nullopt: not the gesture's business
    };
    const Case cases[] = {
        {"click on a row",
         -1,
         [] { driver::ClickCell(kTestWindow, "列表", 1); },
         {{Event::Clicked, 1}},
         1},
        {"click on another row",
         1,
         [] { driver::ClickCell(kTestWindow, "列表", 2); },
         {{Event::Clicked, 2}},
         2},
        {"click on the empty area",
         0,
         [] { driver::ClickCell(kTestWindow, "列表", -1); },
         {{Event::Clicked, -1}},
         -1},
        {"double click on a row",
         -1,
         [] { driver::DoubleClickCell(kTestWindow, "列表", 2); },
         {{Event::Clicked, 2}, {Event::DoubleClicked, 2}},
         2},
        // The list handles that second press as a plain one: still no second click.
        {"double click on the empty area",
         2,
         [] { driver::DoubleClickCell(kTestWindow, "列表", -1); },
         {{Event::Clicked, -1}, {Event::DoubleClicked, -1}},
         -1},
        {"arrow key", 0, [] { driver::PressKey(kTestWindow, "列表", driver::Key::kDown); }, {}, 1},
        {"right click on a row",
         0,
         [] { driver::ClickCell(kTestWindow, "列表", 2, 1, MouseButton::kRight); },
         {},
         std::nullopt},
        {"click on the header", 0, [] { driver::ClickHeader(kTestWindow, "列表"); }, {}, 0},
    };
    FillList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver::SelectRow(kTestWindow, "列表", c.selectedBefore);
        ASSERT_EQ(SelectedRow(kTestWindow, "列表"), c.selectedBefore);
        EventLog().clear();

        c.gesture();

        EXPECT_EQ(Logged(), c.raised);
        if (c.selectedAfter) {
            EXPECT_EQ(SelectedRow(kTestWindow, "列表"), *c.selectedAfter);
        }
    }
}

TEST_F(EventsTest, RadioButtonsAreOneGroupAndEveryClickCounts) {
    EXPECT_TRUE(Checked(kTestWindow, "甲"));
    EXPECT_FALSE(Checked(kTestWindow, "乙"));
    driver::Click(kTestWindow, "乙", {8, 12});
    EXPECT_TRUE(Checked(kTestWindow, "乙"));
    EXPECT_FALSE(Checked(kTestWindow, "甲"));
    driver::Click(kTestWindow, "乙", {8, 12});
    EXPECT_TRUE(Checked(kTestWindow, "乙"));
    driver::Click(kTestWindow, "甲", {8, 12});
    EXPECT_TRUE(Checked(kTestWindow, "甲"));
    EXPECT_FALSE(Checked(kTestWindow, "乙"));
    ASSERT_EQ(EventLog().size(), 3u);
    EXPECT_EQ(EventLog()[0].control, "乙");
    EXPECT_EQ(EventLog()[1].control, "乙");
    EXPECT_EQ(EventLog()[2].control, "甲");
}

TEST_F(EventsTest, ButtonClickAndPicturePressRaiseTheirEvents) {
    driver::Click(kTestWindow, "按钮", {10, 10});
    driver::Click(kTestWindow, "图片", {7, 9}, MouseButton::kRight);
    driver::Press(kTestWindow, "图片", {7, 9});
    ASSERT_EQ(EventLog().size(), 2u);
    EXPECT_EQ(EventLog()[0].control, "按钮");
    EXPECT_EQ(EventLog()[0].event, Event::Clicked);
    EXPECT_EQ(EventLog()[1].event, Event::LeftButtonDown);
    EXPECT_EQ(EventLog()[1].args.x, 7);
    EXPECT_EQ(EventLog()[1].args.y, 9);
}

TEST_F(EventsTest, HyperlinkPressOpensItsTarget) {
    gui::OpenedUrls opened;
    driver::Click(kTestWindow, "链接", {5, 5}, MouseButton::kRight);
    EXPECT_TRUE(opened.urls().empty());
    driver::Press(kTestWindow, "链接", {5, 5});
    EXPECT_EQ(opened.urls(), std::vector<Text>{Text(gui::kLinkTarget)});
}

// Links reach the program in a document fetched over plain HTTP: only web pages go to the
// browser, from the hyperlink as from every other caller.
TEST(OpenUrlTest, HandsOnlyHttpAndHttpsUrlsToTheOpener) {
    gui::UseWindowLayer();
    const std::pair<const char*, bool> cases[] = {
        {"http://a.example/", true},
        {"HTTPS://a.example/x?y=1", true},
        {"", false},
        {"\xCE\xDE", false},  // "无"
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"C:\\Windows\\notepad.exe", false},
        {"ftp://a.example/", false},
        {" http://a.example/", false},
    };
    for (const auto& [url, opens] : cases) {
        gui::OpenedUrls opened;
        OpenUrl(url);
        EXPECT_EQ(opened.urls().size(), opens ? 1u : 0u) << url;
    }
}

TEST_F(EventsTest, TimerTicksOnlyWhileItsPeriodIsPositive) {
    driver::ProcessEventsFor(120);
    EXPECT_TRUE(EventLog().empty());
    SetPeriod(kTestWindow, "时钟", 30);
    EXPECT_TRUE(driver::WaitUntil([] { return EventLog().size() >= 3; }));
    SetPeriod(kTestWindow, "时钟", -1);
    const std::size_t ticks = EventLog().size();
    driver::ProcessEventsFor(100);
    EXPECT_EQ(EventLog().size(), ticks);
}

}  // namespace
}  // namespace smsdock
