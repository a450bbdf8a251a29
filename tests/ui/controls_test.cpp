// Properties and control operations of the window layer, on the backend's real controls.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "demo/pictures.h"
#include "tests/ui/gui_harness.h"
#include "tests/ui/test_windows.h"
#include "text/gbk_literal.h"
#include "ui/list_operations.h"
#include "ui/pictures.h"
#include "ui/properties.h"
#include "ui/test_driver.h"

namespace smsdock {
namespace {

using demo::PictureFormat;
using gui::kTestWindow;

Bytes EncodedPicture(PictureFormat format, driver::Size size, Colour colour = Rgb(255, 0, 0)) {
    return demo::PlainPicture(format, size.width, size.height, colour);
}

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { gui::LoadTestWindow(); }
    void TearDown() override { driver::CloseAllWindows(); }
};

TEST_F(ControlsTest, CaptionsReadBackByteForByteAndShowAsPlainText) {
    // Markup, an ampersand and every kind of line break, as a page might deliver them.
    const Text written = Gbk("<b>粗体</b> & <a href=x>链</a>\r\n二\r三\n四");
    for (const char* control : {"标签", "透明", "链接", "按钮", "甲", "分组"}) {
        SCOPED_TRACE(control);
        SetCaption(kTestWindow, control, written);
        EXPECT_EQ(Caption(kTestWindow, control), written);
    }
    EXPECT_EQ(driver::Control(kTestWindow, "透明").text,
              "<b>粗体</b> & <a href=x>链</a>\n二\n三\n四");
    // The ampersand is shown, not taken as a shortcut mark.
    EXPECT_NE(driver::Control(kTestWindow, "按钮").text.find("</b> & <a"), std::string::npos);

    SetCaption(kTestWindow, "", Gbk("新标题"));
    EXPECT_EQ(Caption(kTestWindow, ""), Gbk("新标题"));
    EXPECT_EQ(driver::Window(kTestWindow).caption, "新标题");
}

TEST_F(ControlsTest, TextColourIsReadBackAndDrawn) {
    EXPECT_EQ(TextColour(kTestWindow, "透明"), Rgb(255, 0, 0));
    SetCaption(kTestWindow, "标签", Gbk("████"));
    SetTextColour(kTestWindow, "标签", Rgb(18, 52, 86));
    EXPECT_EQ(TextColour(kTestWindow, "标签"), 0x563412u);

    const driver::Picture drawn = driver::Grab(kTestWindow, "标签");
    EXPECT_TRUE(drawn.ColoursIn({0, 0, drawn.width, drawn.height}).count(Rgb(18, 52, 86)));
}

TEST_F(ControlsTest, PicturesDecodePngAndJpegAndEmptyBytesLeaveAnEmptyBox) {
    SetPicture(kTestWindow, "图片", EncodedPicture(PictureFormat::kPng, {30, 20}));
    EXPECT_EQ(driver::PictureSize(kTestWindow, "图片"), (driver::Size{30, 20}));
    SetPicture(kTestWindow, "图片", EncodedPicture(PictureFormat::kJpeg, {40, 10}));
    EXPECT_EQ(driver::PictureSize(kTestWindow, "图片"), (driver::Size{40, 10}));

    SetPicture(kTestWindow, "图片", Bytes{});
    EXPECT_EQ(driver::PictureSize(kTestWindow, "图片"), driver::Size{});
    EXPECT_TRUE(Visible(kTestWindow, "图片"));

    SetPicture(kTestWindow, "图片", EncodedPicture(PictureFormat::kPng, {5, 5}));
    SetPicture(kTestWindow, "图片", ToBytes("<html>not a picture</html>"));
    EXPECT_EQ(driver::PictureSize(kTestWindow, "图片"), driver::Size{});
}

TEST_F(ControlsTest, AShownPictureBoxHidesTheLabelBeneathItWholly) {
    const driver::Rect place = driver::Control(kTestWindow, "图片").place;
    // The transparent label, filled with red blocks, lies exactly under the picture box.
    driver::SetPlace(kTestWindow, "透明", place);
    std::string blocks;
    for (int i = 0; i < 80; ++i)
        blocks += "█";
    SetCaption(kTestWindow, "透明", Gbk(blocks));
    BringToTop(kTestWindow, "图片");
    const Colour background = driver::Window(kTestWindow).background;

    SetVisible(kTestWindow, "图片", false);
    ASSERT_GT(driver::Grab(kTestWindow).ColoursIn(place).count(Rgb(255, 0, 0)), 0u)
        << "the label is drawn where the box lies";
    SetVisible(kTestWindow, "图片", true);

    SetPicture(kTestWindow, "图片", Bytes{});
    EXPECT_EQ(driver::Grab(kTestWindow).ColoursIn(place), std::set<Colour>{background});

    // A wide picture is scaled down to 100 x 25 and centred: 37 rows of margin above and below.
    SetPicture(kTestWindow, "图片",
               EncodedPicture(PictureFormat::kPng, {400, 100}, Rgb(0, 0, 255)));
    const driver::Picture shown = driver::Grab(kTestWindow);
    const int margin = 30;
    EXPECT_EQ(shown.ColoursIn({place.left, place.top, place.width, margin}),
              std::set<Colour>{background});
    EXPECT_EQ(shown.ColoursIn({place.left, place.Bottom() - margin, place.width, margin}),
              std::set<Colour>{background});
    EXPECT_EQ(shown.At(place.Centre().x, place.Centre().y), Rgb(0, 0, 255));
}

TEST_F(ControlsTest, ATransparentLabelShowsWhatChangesBeneathIt) {
    const driver::Rect place = driver::Control(kTestWindow, "图片").place;
    driver::SetPlace(kTestWindow, "透明", place);
    SetCaption(kTestWindow, "透明", Gbk("x"));
    BringToTop(kTestWindow, "透明");
    const driver::Size size{place.width, place.height};
    // Each change beneath the label: a new picture, the box hidden, the box shown again.
    SetPicture(kTestWindow, "图片", EncodedPicture(PictureFormat::kPng, size, Rgb(0, 0, 255)));
    ASSERT_GT(driver::Grab(kTestWindow).ColoursIn(place).count(Rgb(0, 0, 255)), 0u);

    SetPicture(kTestWindow, "图片", EncodedPicture(PictureFormat::kPng, size, Rgb(0, 255, 0)));
    std::set<Colour> shown = driver::Grab(kTestWindow).ColoursIn(place);
    EXPECT_TRUE(shown.count(Rgb(0, 255, 0)));
    EXPECT_FALSE(shown.count(Rgb(0, 0, 255))) << "the old picture stays under the label";

    SetVisible(kTestWindow, "图片", false);
    EXPECT_FALSE(driver::Grab(kTestWindow).ColoursIn(place).count(Rgb(0, 255, 0)));
    SetVisible(kTestWindow, "图片", true);
    EXPECT_TRUE(driver::Grab(kTestWindow).ColoursIn(place).count(Rgb(0, 255, 0)));
}

TEST_F(ControlsTest, VisibleIsTheControlsOwnStateAndBringToTopRaisesIt) {
    SetVisible(kTestWindow, "图片", false);
    EXPECT_FALSE(Visible(kTestWindow, "图片"));
    SetVisible(kTestWindow, "图片", true);
    EXPECT_TRUE(Visible(kTestWindow, "图片"));

    // The list (left 0 to 300) and the picture box (from 300) meet; move the box over the list.
    driver::Rect place = driver::Control(kTestWindow, "图片").place;
    place.left = 250;
    driver::SetPlace(kTestWindow, "图片", place);
    driver::SendToBack(kTestWindow, "图片");
    const driver::Point overlap{270, 120};
    EXPECT_NE(driver::ControlAt(kTestWindow, overlap), "图片");
    BringToTop(kTestWindow, "图片");
    EXPECT_EQ(driver::ControlAt(kTestWindow, overlap), "图片");
}

TEST_F(ControlsTest, PeriodWritesFollowTheirRules) {
    struct Case {
        int before;
        int written;
        int period;
        bool running;
    };
    const Case cases[] = {
        {0, 150, 150, true}, {150, 0, 0, false},  {150, -5, 0, false},
        {0, -5, 0, false},   {150, 90, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.written);
        SetPeriod(kTestWindow, "时钟", c.before);
        SetPeriod(kTestWindow, "时钟", c.written);
        EXPECT_EQ(Period(kTestWindow, "时钟"), c.period);
        const driver::TimerState timer = driver::Timer(kTestWindow, "时钟");
        EXPECT_EQ(timer.running, c.running);
        if (c.running) {
            EXPECT_EQ(timer.interval, c.period);
        }
    }

    // Writing the period the timer already has does not restart it: the time left to the next
    // tick goes on shrinking. (No event is processed between the two reads, so no tick can
    // come between them.)
    SetPeriod(kTestWindow, "时钟", 400);
    ASSERT_TRUE(
        driver::WaitUntil([] { return driver::Timer(kTestWindow, "时钟").remaining < 350; }));
    const int left = driver::Timer(kTestWindow, "时钟").remaining;
    SetPeriod(kTestWindow, "时钟", 400);
    EXPECT_LE(driver::Timer(kTestWindow, "时钟").remaining, left);
    SetPeriod(kTestWindow, "时钟", 0);
}

TEST_F(ControlsTest, ComboKeepsInsertionOrderAndValuesAndSelectsNothingByItself) {
    EXPECT_FALSE(driver::Combo(kTestWindow, "组合").editable);
    // The described 40 includes the dropped list.
    EXPECT_LT(driver::Control(kTestWindow, "组合").place.height, 40);
    EXPECT_EQ(CurrentSelection(kTestWindow, "组合"), -1);
    SetCurrentSelection(kTestWindow, "组合", 0);
    EXPECT_EQ(CurrentSelection(kTestWindow, "组合"), -1);

    AddItem(kTestWindow, "组合", Gbk("第3页"), 3);
    AddItem(kTestWindow, "组合", Gbk("第1页"), 1);
    AddItem(kTestWindow, "组合", Gbk("第2页"), 2);
    EXPECT_EQ(CurrentSelection(kTestWindow, "组合"), -1);
    EXPECT_EQ(GetItemText(kTestWindow, "组合", 0), Gbk("第3页"));
    EXPECT_EQ(GetItemText(kTestWindow, "组合", 2), Gbk("第2页"));
    EXPECT_EQ(GetItemValue(kTestWindow, "组合", 1), 1);
    for (int outside : {-1, 3}) {
        EXPECT_EQ(GetItemText(kTestWindow, "组合", outside), Text());
        EXPECT_EQ(GetItemValue(kTestWindow, "组合", outside), -1);
    }

    SetCurrentSelection(kTestWindow, "组合", 2);
    EXPECT_EQ(CurrentSelection(kTestWindow, "组合"), 2);
    SetCurrentSelection(kTestWindow, "组合", 7);
    EXPECT_EQ(CurrentSelection(kTestWindow, "组合"), -1);

    ClearItems(kTestWindow, "组合");
    EXPECT_EQ(driver::Combo(kTestWindow, "组合").items, 0);
    EXPECT_EQ(CurrentSelection(kTestWindow, "组合"), -1);
}

TEST_F(ControlsTest, ListRowsAndCells) {
    EXPECT_EQ(InsertRow(kTestWindow, "列表"), 0);
    EXPECT_EQ(InsertRow(kTestWindow, "列表"), 1);
    SetCellText(kTestWindow, "列表", 1, 2, Gbk("12:00"));
    SetCellText(kTestWindow, "列表", 0, 1, Gbk(" 12345678901 "));
    SetCellText(kTestWindow, "列表", 5, 0, Gbk("ignored"));
    SetCellText(kTestWindow, "列表", 0, 3, Gbk("ignored"));
    EXPECT_EQ(GetCellText(kTestWindow, "列表", 0, 1), Gbk(" 12345678901 "));
    EXPECT_EQ(GetCellText(kTestWindow, "列表", 1, 2), Gbk("12:00"));
    EXPECT_EQ(GetCellText(kTestWindow, "列表", 1, 0), Text());
    EXPECT_EQ(GetCellText(kTestWindow, "列表", -1, 1), Text());
    EXPECT_EQ(driver::List(kTestWindow, "列表").rows, 2);
    EXPECT_EQ(driver::ShownCell(kTestWindow, "列表", 0, 1), " 12345678901 ");

    driver::SelectRow(kTestWindow, "列表", 1);
    EXPECT_EQ(SelectedRow(kTestWindow, "列表"), 1);
    DeleteAllRows(kTestWindow, "列表");
    EXPECT_EQ(driver::List(kTestWindow, "列表").rows, 0);
    EXPECT_EQ(SelectedRow(kTestWindow, "列表"), -1);
    EXPECT_EQ(InsertRow(kTestWindow, "列表"), 0);
}

TEST_F(ControlsTest, ListIsAReportViewWithItsColumns) {
    const driver::ListState list = driver::List(kTestWindow, "列表");
    EXPECT_TRUE(list.wholeRowSelection);
    EXPECT_TRUE(list.singleSelection);
    EXPECT_TRUE(list.gridLines);
    EXPECT_FALSE(list.sortable);
    EXPECT_TRUE(list.headerShown);
    EXPECT_FALSE(list.rowNumbersShown);
    EXPECT_EQ(list.columns,
              (std::vector<driver::ListColumnState>{{"序号", 40}, {"内容", 150}, {"时间", 90}}));
    const driver::ControlState look = driver::Control(kTestWindow, "列表");
    EXPECT_EQ(look.textColour, Rgb(255, 128, 0));
    EXPECT_EQ(look.backColour, Rgb(255, 255, 255));
}

TEST_F(ControlsTest, ListHoldsThousandsOfRowsInOrder) {
    const int kRows = 5000;
    for (int i = 0; i < kRows; ++i) {
        const int row = InsertRow(kTestWindow, "列表");
        SetCellText(kTestWindow, "列表", row, 0, Gbk(std::to_string(i + 1)));
        SetCellText(kTestWindow, "列表", row, 1, Gbk("短信内容 123456"));
        SetCellText(kTestWindow, "列表", row, 2, Gbk("2024-01-01 12:00"));
    }
    driver::ProcessEvents();
    EXPECT_EQ(driver::List(kTestWindow, "列表").rows, kRows);
    int misplaced = 0;
    for (int row = 0; row < kRows; ++row)
        misplaced += GetCellText(kTestWindow, "列表", row, 0) != Gbk(std::to_string(row + 1));
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(GetCellText(kTestWindow, "列表", kRows - 1, 2), Gbk("2024-01-01 12:00"));
    EXPECT_EQ(driver::ShownCell(kTestWindow, "列表", kRows - 1, 0), std::to_string(kRows));
}

TEST_F(ControlsTest, UnknownNamesAndMissingPropertiesGiveDefaults) {
    SetCaption("NoSuchWindow", "标签", Gbk("x"));
    SetPeriod(kTestWindow, "标签", 100);
    AddItem(kTestWindow, "列表", Gbk("x"), 1);
    EXPECT_EQ(Caption(kTestWindow, "无此控件"), Text());
    EXPECT_EQ(Period(kTestWindow, "标签"), 0);
    EXPECT_EQ(SelectedRow(kTestWindow, "组合"), -1);
    EXPECT_EQ(CurrentSelection("NoSuchWindow", "组合"), -1);
    EXPECT_EQ(InsertRow(kTestWindow, "组合"), -1);
    EXPECT_EQ(GetItemValue(kTestWindow, "列表", 0), -1);
    EXPECT_FALSE(Visible(kTestWindow, "时钟"));
    EXPECT_FALSE(Checked(kTestWindow, "按钮"));
}

}  // namespace
}  // namespace smsdock
