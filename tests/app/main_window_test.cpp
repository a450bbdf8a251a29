// The program's two windows as they are built from their descriptions, against one table of
// the described controls (kind, place, size, text, font, colour, initial state, columns), the
// status line's timer at work, and a rendering of the main window for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/events.h"
#include "app/windows.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "tests/ui/gui_harness.h"
#include "text/gbk_literal.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/properties.h"
#include "ui/test_driver.h"

namespace smsdock {
namespace {

// The main window's event table without its created event, so no start-up worker runs.
std::vector<EventBinding> EventsWithoutWorker(
    std::vector<EventBinding> events = MainWindowEvents()) {
    std::erase_if(events, [](const EventBinding& b) { return b.event == Event::Created; });
    return events;
}

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gui::UseWindowLayer();
        RegisterWindow(UpdatePopupDescription(), {});
    }
    void TearDown() override { driver::CloseAllWindows(); }

    // Whether the main window opened.
    static bool LoadMain(std::vector<EventBinding> events = EventsWithoutWorker()) {
        RegisterWindow(MainWindowDescription(), std::move(events));
        EXPECT_TRUE(LoadWindow(kMainWindow));
        return driver::WaitForWindow(kMainWindow);
    }
};

const char* kUsageNotesText =
    "\r\n在使用前你应该知晓上面的电话号码短信内容所有人都可以查看\r\n\r\n"
    "请不要用这些电话号码接收重要内容\r\n\r\n上面的电话号码只用于注册一些网站，防止被骚扰\r\n\r\n"
    "他人可以通过此电话号码找回密码，所以注册时应注意个人信息\r\n\r\n由此造成经济损失概不负责\r\n\r"
    "\n"
    "在使用时即代表以上条款已同意";
const char* kPrivacyHintText =
    "\r\n保护您的隐私\r\n\r\n防止信息泄露\r\n\r\n使用须知必看\r\n\r\n\r\n\r\n↓↓↓↓↓↓";

// One control of the two windows as the windows are described: its kind, its place in its
// parent (the client area, or the group box for the radio buttons), its initial text and state,
// its font and colours, and for a list its columns. Every value is stated here and nowhere else
// in this file.
struct Described {
    std::string_view window;
    std::string_view name;
    ControlKind kind;
    // left, top, width, height; a timer has none, a combo box's height is its list's
    driver::Rect place{};
    const char* text = "";
    int fontHeight = 0;  // 0: the window's default, 12 pixels
    bool bold = false;
    std::optional<Colour> colour{};
    std::optional<Colour> background{};
    bool visible = true;
    bool checked = false;
    int period = 0;                                      // timers; running when above 0
    std::vector<std::pair<const char*, int>> columns{};  // list views: title and width
    driver::Size picture{};                              // picture boxes: the built-in picture
};

const Colour kRed = Rgb(255, 0, 0);

const Described kDescribed[] = {
    // The main window, in the order of creation.
    {.window = kMainWindow,
     .name = kStallHint,
     .kind = ControlKind::TransparentLabel,
     .place = {10, 503, 590, 24},
     .text = "获取短信时会有一点点卡顿属于正常现象   耐心等待即可",
     .fontHeight = 16,
     .bold = true,
     .colour = kRed},
    {.window = kMainWindow,
     .name = kContactHyperlink,
     .kind = ControlKind::HyperlinkLabel,
     .place = {456, 13, 141, 24},
     .text = "点击联系作者",
     .fontHeight = 16,
     .bold = true},
    {.window = kMainWindow,
     .name = kPlatformGroup,
     .kind = ControlKind::GroupBox,
     .place = {7, 3, 200, 40},
     .text = "选择号码类型"},
    {.window = kMainWindow,
     .name = kForeignRadio,
     .kind = ControlKind::RadioButton,
     .place = {112, 13, 80, 24},
     .text = "国外平台"},
    {.window = kMainWindow,
     .name = kDomesticRadio,
     .kind = ControlKind::RadioButton,
     .place = {9, 13, 80, 24},
     .text = "国内平台",
     .checked = true},
    {.window = kMainWindow,
     .name = kPlatformStatus,
     .kind = ControlKind::TransparentLabel,
     .place = {7, 238, 344, 24},
     .text = "请勿频繁双击列表获取短信，会被拉黑！",
     .fontHeight = 16,
     .bold = true,
     .colour = kRed},
    {.window = kMainWindow,
     .name = kRecolourTimer,
     .kind = ControlKind::Timer,
     .visible = false,
     .period = 200},
    {.window = kMainWindow,
     .name = kAdvertTimer,
     .kind = ControlKind::Timer,
     .visible = false,
     .period = 0},
    {.window = kMainWindow,
     .name = kVersionLabel,
     .kind = ControlKind::TransparentLabel,
     .place = {528, 699, 80, 28},
     .text = "版本号：1.8",
     .colour = Rgb(0, 0, 0)},
    {.window = kMainWindow,
     .name = kUsageHeading,
     .kind = ControlKind::TransparentLabel,
     .place = {8, 538, 592, 26},
     .text = "使用须知",
     .fontHeight = 20,
     .bold = true,
     .colour = kRed},
    {.window = kMainWindow,
     .name = kUsageNotes,
     .kind = ControlKind::TransparentLabel,
     .place = {0, 553, 608, 192},
     .text = kUsageNotesText,
     .fontHeight = 14,
     .colour = Rgb(255, 0, 255)},
    {.window = kMainWindow,
     .name = kPageSelectorLabel,
     .kind = ControlKind::Label,
     .place = {208, 12, 70, 24},
     .text = "选择页数：",
     .fontHeight = 16},
    {.window = kMainWindow,
     .name = kPageSelector,
     .kind = ControlKind::ComboBox,
     .place = {282, 11, 80, 40},
     .fontHeight = 20},
    {.window = kMainWindow,
     .name = kFetchButton,
     .kind = ControlKind::Button,
     .place = {363, 9, 80, 30},
     .text = "获取号码"},
    {.window = kMainWindow,
     .name = kMessageList,
     .kind = ControlKind::ListView,
     .place = {0, 301, 608, 203},
     .fontHeight = 12,
     .colour = Rgb(255, 128, 0),
     .background = Rgb(255, 255, 255),
     .columns = {{"序号", 36}, {"最近的短信内容", 416}, {"时间", 135}}},
    {.window = kMainWindow,
     .name = kStatusLine,
     .kind = ControlKind::Label,
     .place = {1, 268, 607, 33},
     .fontHeight = 16},
    {.window = kMainWindow,
     .name = kNumberList,
     .kind = ControlKind::ListView,
     .place = {0, 48, 348, 189},
     .fontHeight = 12,
     .colour = Rgb(255, 128, 0),
     .background = Rgb(255, 255, 255),
     .columns = {{"序号", 36}, {"电话号码", 100}, {"说明", 200}}},
    {.window = kMainWindow,
     .name = kNoticePicture,
     .kind = ControlKind::PictureBox,
     .place = {347, 48, 260, 220},
     .picture = {260, 220}},
    {.window = kMainWindow,
     .name = kAdvertPicture,
     .kind = ControlKind::PictureBox,
     .place = {0, 530, 608, 200},
     .visible = false,
     .picture = {608, 200}},
    {.window = kMainWindow,
     .name = kNoticeLabel,
     .kind = ControlKind::TransparentLabel,
     .place = {352, 48, 256, 216},
     .text = kPrivacyHintText,
     .fontHeight = 19,
     .colour = kRed},
    // The update pop-up window.
    {.window = kUpdatePopup,
     .name = kPopupText,
     .kind = ControlKind::TransparentLabel,
     .place = {0, 224, 296, 60},
     .text = "加微信第一时间获得软件更新",
     .fontHeight = 20,
     .bold = true,
     .colour = kRed},
    {.window = kUpdatePopup,
     .name = kPopupPicture,
     .kind = ControlKind::PictureBox,
     .place = {0, 0, 304, 240},
     .picture = {430, 430}},
};

void PrintTo(const Described& d, std::ostream* out) {
    *out << d.window << "/" << d.name;
}

// Every control of both windows against its row of the table.
TEST_F(MainWindowTest, EveryControlStartsAsDescribed) {
    ASSERT_TRUE(LoadMain());
    ASSERT_TRUE(LoadWindow(kUpdatePopup));
    for (const Described& d : kDescribed) {
        SCOPED_TRACE(::testing::PrintToString(d));
        const driver::ControlState control = driver::Control(d.window, d.name);
        ASSERT_TRUE(control.exists);
        EXPECT_EQ(control.kind, d.kind);
        EXPECT_EQ(Visible(d.window, d.name), d.visible);
        EXPECT_EQ(Caption(d.window, d.name), Gbk(d.text));
        EXPECT_EQ(Checked(d.window, d.name), d.checked);
        if (d.colour) {
            EXPECT_EQ(TextColour(d.window, d.name), *d.colour);
        }
        if (d.kind == ControlKind::Timer) {
            EXPECT_EQ(Period(d.window, d.name), d.period);
            EXPECT_EQ(driver::Timer(d.window, d.name).running, d.period > 0);
            continue;
        }
        const driver::Rect place = control.place;
        EXPECT_EQ(place.left, d.place.left);
        EXPECT_EQ(place.top, d.place.top);
        EXPECT_EQ(place.width, d.place.width);
        // A drop-down list's described height includes its dropped list.
        if (d.kind == ControlKind::ComboBox) {
            EXPECT_LT(place.height, d.place.height);
        } else {
            EXPECT_EQ(place.height, d.place.height);
        }
        EXPECT_EQ(control.fontHeight, d.fontHeight ? d.fontHeight : 12);
        EXPECT_EQ(control.bold, d.bold);
        if (d.background) {
            EXPECT_EQ(control.backColour, *d.background);
        }
        if (!d.columns.empty()) {
            const driver::ListState list = driver::List(d.window, d.name);
            ASSERT_EQ(list.columns.size(), d.columns.size());
            for (std::size_t c = 0; c < d.columns.size(); ++c) {
                EXPECT_EQ(list.columns[c].title, d.columns[c].first);
                EXPECT_EQ(list.columns[c].width, d.columns[c].second);
            }
        }
        if (d.kind == ControlKind::PictureBox) {
            EXPECT_EQ(driver::PictureSize(d.window, d.name), d.picture);
        }
        // Wholly inside the window's client area.
        const driver::Size client = driver::Window(d.window).clientSize;
        EXPECT_TRUE((driver::Rect{0, 0, client.width, client.height}.Contains(control.inWindow)));
    }
    // The radio buttons sit inside the group box.
    EXPECT_EQ(driver::Control(kMainWindow, kDomesticRadio).parent, kPlatformGroup);
    EXPECT_EQ(driver::Control(kMainWindow, kForeignRadio).parent, kPlatformGroup);
}

TEST_F(MainWindowTest, BothWindowsCarryTheProductsNameAndTheMainWindowItsPlaceAndSize) {
    ASSERT_TRUE(LoadMain());
    const driver::WindowState window = driver::Window(kMainWindow);
    EXPECT_NE(window.caption.find("短信码头"), std::string::npos) << window.caption;
    EXPECT_EQ(window.position, (driver::Point{50, 50}));
    // The client area ends where the lowest control, the usage notes, ends.
    EXPECT_EQ(window.clientSize, (driver::Size{608, 745}));
    ASSERT_TRUE(LoadWindow(kUpdatePopup));
    const driver::WindowState popup = driver::Window(kUpdatePopup);
    ASSERT_TRUE(popup.open);
    EXPECT_NE(popup.caption.find("短信码头"), std::string::npos) << popup.caption;
}

TEST_F(MainWindowTest, InitialStateOfTheWorkingControls) {
    ASSERT_TRUE(LoadMain());
    EXPECT_EQ(driver::Combo(kMainWindow, kPageSelector).items, 0);
    EXPECT_EQ(CurrentSelection(kMainWindow, kPageSelector), -1);
    EXPECT_FALSE(driver::Combo(kMainWindow, kPageSelector).editable);
    for (std::string_view list : {kNumberList, kMessageList}) {
        EXPECT_EQ(driver::List(kMainWindow, list).rows, 0) << list;
        EXPECT_EQ(SelectedRow(kMainWindow, list), -1) << list;
    }
    // Where they overlap at start, the notice picture covers the privacy hint.
    EXPECT_EQ(driver::ControlAt(kMainWindow, {480, 150}), kNoticePicture);
}

TEST_F(MainWindowTest, StatusLineTimerKeepsTickingAndTheAdvertTimerNever) {
    using Clock = std::chrono::steady_clock;
    static std::vector<long long> fast, slow;
    static Clock::time_point start;
    static const auto elapsed = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    fast.clear();
    slow.clear();
    auto events = EventsWithoutWorker();
    for (EventBinding& b : events) {
        if (b.control == kRecolourTimer)
            b.handler = [](const EventArgs&) { fast.push_back(elapsed()); };
        if (b.control == kAdvertTimer)
            b.handler = [](const EventArgs&) { slow.push_back(elapsed()); };
    }
    start = Clock::now();
    LoadMain(events);
    ASSERT_TRUE(driver::WaitUntil([] { return fast.size() >= 5; })) << fast.size();
    EXPECT_TRUE(slow.empty());
    // A timer is never early, so however late a busy machine makes some ticks (Qt then hurries
    // the next one, so a single gap says little), the k-th tick comes k periods after the
    // window was made at the soonest: a shorter period would show here.
    const auto described =
        std::find_if(std::begin(kDescribed), std::end(kDescribed),
                     [](const Described& d) { return d.name == kRecolourTimer; });
    ASSERT_NE(described, std::end(kDescribed));
    const int period = described->period;
    for (std::size_t k = 1; k <= fast.size(); ++k)
        EXPECT_GE(fast[k - 1], static_cast<long long>(period * k) - 10) << "tick " << k;
}

// Writes main_window.png into the build's test folder for a person to compare with the
// description.
TEST_F(MainWindowTest, RendersTheMainWindowToAPicture) {
    ASSERT_TRUE(LoadMain());
    for (int row = 0; row < 3; ++row) {
        const int r = InsertRow(kMainWindow, kNumberList);
        SetCellText(kMainWindow, kNumberList, r, 0, Gbk(std::to_string(row + 1)));
        SetCellText(kMainWindow, kNumberList, r, 1, Gbk(" 1700000000" + std::to_string(row) + " "));
        SetCellText(kMainWindow, kNumberList, r, 2, Gbk("单击号码复制，双击号码获取短信"));
    }
    AddItem(kMainWindow, kPageSelector, Gbk("第1页"), 1);
    SetCurrentSelection(kMainWindow, kPageSelector, 0);
    SetCaption(kMainWindow, kStatusLine, Gbk("已成功获取到第1页的号码"));
    const std::string path = SMSDOCK_RENDER_DIR "/main_window.png";
    ASSERT_TRUE(driver::SaveWindowPicture(kMainWindow, path));
    const driver::Picture picture = driver::Grab(kMainWindow);
    EXPECT_EQ((driver::Size{picture.width, picture.height}), (driver::Size{608, 745}));
    std::printf("main window rendered to %s\n", path.c_str());
}

}  // namespace
}  // namespace smsdock
