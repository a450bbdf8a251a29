// Properties and control operations of the window layer, on real widgets.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <set>

#include "tests/ui/gui_harness.h"
#include "tests/ui/test_windows.h"
#include "text/gbk_literal.h"
#include "ui/controls.h"
#include "ui/list_operations.h"
#include "ui/pictures.h"
#include "ui/properties.h"

namespace smsdock {
namespace {

using gui::Find;
using gui::kTestWindow;

Bytes EncodedPicture(const char* format, QSize size, Qt::GlobalColor colour = Qt::red) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Bytes(data.begin(), data.end());
}

// The distinct colours of the image's pixels inside rect.
std::set<QRgb> ColoursIn(const QImage& image, QRect rect) {
    std::set<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { gui::LoadTestWindow(); }
    void TearDown() override { gui::CloseAllWindows(); }
};

TEST_F(ControlsTest, CaptionsReadBackByteForByteAndShowAsPlainText) {
    // Markup, an ampersand and every kind of line break, as a page might deliver them.
    const Text written = Gbk("<b>粗体</b> & <a href=x>链</a>\r\n二\r三\n四");
    for (const char* control : {"标签", "透明", "链接", "按钮", "甲", "分组"}) {
        SCOPED_TRACE(control);
        SetCaption(kTestWindow, control, written);
        EXPECT_EQ(Caption(kTestWindow, control), written);
    }
    EXPECT_EQ(Find<TextLabel>(kTestWindow, "透明")->ShownText(),
              QString::fromUtf8("<b>粗体</b> & <a href=x>链</a>\u2028二\u2028三\u2028四"));
    // The ampersand is shown, not taken as a shortcut mark.
    EXPECT_TRUE(Find<QPushButton>(kTestWindow, "按钮")->text().contains("&&"));

    SetCaption(kTestWindow, "", Gbk("新标题"));
    EXPECT_EQ(Caption(kTestWindow, ""), Gbk("新标题"));
    EXPECT_EQ(gui::OpenWindow(kTestWindow)->windowTitle(), QString::fromUtf8("新标题"));
}

TEST_F(ControlsTest, TextColourIsReadBackAndDrawn) {
    EXPECT_EQ(TextColour(kTestWindow, "透明"), Rgb(255, 0, 0));
    SetCaption(kTestWindow, "标签", Gbk("████"));
    SetTextColour(kTestWindow, "标签", Rgb(18, 52, 86));
    EXPECT_EQ(TextColour(kTestWindow, "标签"), 0x563412u);

    const QImage drawn = Find(kTestWindow, "标签")->grab().toImage();
    bool found = false;
    for (int y = 0; y < drawn.height() && !found; ++y)
        for (int x = 0; x < drawn.width() && !found; ++x)
            found = drawn.pixelColor(x, y) == QColor(18, 52, 86);
    EXPECT_TRUE(found);
}

TEST_F(ControlsTest, PicturesDecodePngAndJpegAndEmptyBytesLeaveAnEmptyBox) {
    auto* box = Find<PictureBox>(kTestWindow, "图片");
    ASSERT_NE(box, nullptr);
    SetPicture(kTestWindow, "图片", EncodedPicture("PNG", {30, 20}));
    EXPECT_EQ(box->Picture().size(), QSize(30, 20));
    SetPicture(kTestWindow, "图片", EncodedPicture("JPEG", {40, 10}));
    EXPECT_EQ(box->Picture().size(), QSize(40, 10));

    SetPicture(kTestWindow, "图片", Bytes{});
    EXPECT_TRUE(box->Picture().isNull());
    EXPECT_TRUE(Visible(kTestWindow, "图片"));

    SetPicture(kTestWindow, "图片", EncodedPicture("PNG", {5, 5}));
    SetPicture(kTestWindow, "图片", ToBytes("<html>not a picture</html>"));
    EXPECT_TRUE(box->Picture().isNull());
}

TEST_F(ControlsTest, AShownPictureBoxHidesTheLabelBeneathItWholly) {
    QWidget* window = gui::OpenWindow(kTestWindow);
    QWidget* box = Find(kTestWindow, "图片");
    const QRect place = box->geometry();
    // The transparent label, filled with red blocks, lies exactly under the picture box.
    Find(kTestWindow, "透明")->setGeometry(place);
    std::string blocks;
    for (int i = 0; i < 80; ++i)
        blocks += "█";
    SetCaption(kTestWindow, "透明", Gbk(blocks));
    BringToTop(kTestWindow, "图片");
    const QRgb background = window->palette().color(QPalette::Window).rgb();

    SetVisible(kTestWindow, "图片", false);
    ASSERT_GT(ColoursIn(window->grab().toImage(), place).count(qRgb(255, 0, 0)), 0u)
        << "the label is drawn where the box lies";
    SetVisible(kTestWindow, "图片", true);

    SetPicture(kTestWindow, "图片", Bytes{});
    EXPECT_EQ(ColoursIn(window->grab().toImage(), place), std::set<QRgb>{background});

    // A wide picture is scaled down to 100 x 25 and centred: 37 rows of margin above and below.
    SetPicture(kTestWindow, "图片", EncodedPicture("PNG", {400, 100}, Qt::blue));
    const QImage shown = window->grab().toImage();
    const int margin = 30;
    EXPECT_EQ(ColoursIn(shown, QRect(place.left(), place.top(), place.width(), margin)),
              std::set<QRgb>{background});
    EXPECT_EQ(
        ColoursIn(shown, QRect(place.left(), place.bottom() - margin + 1, place.width(), margin)),
        std::set<QRgb>{background});
    EXPECT_EQ(shown.pixel(place.center()), qRgb(0, 0, 255));
}

TEST_F(ControlsTest, VisibleIsTheControlsOwnStateAndBringToTopRaisesIt) {
    SetVisible(kTestWindow, "图片", false);
    EXPECT_FALSE(Visible(kTestWindow, "图片"));
    SetVisible(kTestWindow, "图片", true);
    EXPECT_TRUE(Visible(kTestWindow, "图片"));

    // The list (left 0 to 300) and the picture box (from 300) meet; move the box over the list.
    QWidget* window = gui::OpenWindow(kTestWindow);
    QWidget* box = Find(kTestWindow, "图片");
    box->move(250, 80);
    box->lower();
    const QPoint overlap(270, 120);
    EXPECT_NE(window->childAt(overlap), box);
    BringToTop(kTestWindow, "图片");
    EXPECT_EQ(window->childAt(overlap), box);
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
    auto* timer = Find<QTimer>(kTestWindow, "时钟");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.written);
        SetPeriod(kTestWindow, "时钟", c.before);
        SetPeriod(kTestWindow, "时钟", c.written);
        EXPECT_EQ(Period(kTestWindow, "时钟"), c.period);
        EXPECT_EQ(timer->isActive(), c.running);
        if (c.running) {
            EXPECT_EQ(timer->interval(), c.period);
        }
    }

    // Writing the period the timer already has does not restart it: the time left to the next
    // tick goes on shrinking. (No event is processed between the two reads, so no tick can
    // come between them.)
    SetPeriod(kTestWindow, "时钟", 400);
    ASSERT_TRUE(gui::WaitUntil([&] { return timer->remainingTime() < 350; }));
    const int left = timer->remainingTime();
    SetPeriod(kTestWindow, "时钟", 400);
    EXPECT_LE(timer->remainingTime(), left);
    SetPeriod(kTestWindow, "时钟", 0);
}

TEST_F(ControlsTest, ComboKeepsInsertionOrderAndValuesAndSelectsNothingByItself) {
    auto* combo = Find<QComboBox>(kTestWindow, "组合");
    EXPECT_FALSE(combo->isEditable());
    EXPECT_LT(combo->height(), 40);  // the described 40 includes the dropped list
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
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(CurrentSelection(kTestWindow, "组合"), -1);
}

TEST_F(ControlsTest, ListRowsAndCells) {
    auto* view = Find<QTableView>(kTestWindow, "列表");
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
    EXPECT_EQ(view->model()->rowCount(), 2);
    EXPECT_EQ(view->model()->index(0, 1).data().toString(), QString::fromUtf8(" 12345678901 "));

    view->selectRow(1);
    EXPECT_EQ(SelectedRow(kTestWindow, "列表"), 1);
    DeleteAllRows(kTestWindow, "列表");
    EXPECT_EQ(view->model()->rowCount(), 0);
    EXPECT_EQ(SelectedRow(kTestWindow, "列表"), -1);
    EXPECT_EQ(InsertRow(kTestWindow, "列表"), 0);
}

TEST_F(ControlsTest, ListIsAReportViewWithItsColumns) {
    auto* view = Find<QTableView>(kTestWindow, "列表");
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(view->showGrid());
    EXPECT_FALSE(view->isSortingEnabled());
    EXPECT_TRUE(view->horizontalHeader()->isVisible());
    EXPECT_FALSE(view->verticalHeader()->isVisible());
    const QStringList titles = {"序号", "内容", "时间"};
    const int widths[] = {40, 150, 90};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(view->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        EXPECT_EQ(view->columnWidth(column), widths[column]);
    }
    EXPECT_EQ(view->palette().color(QPalette::Text), QColor(255, 128, 0));
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(ControlsTest, ListHoldsThousandsOfRowsInOrder) {
    const int kRows = 5000;
    for (int i = 0; i < kRows; ++i) {
        const int row = InsertRow(kTestWindow, "列表");
        SetCellText(kTestWindow, "列表", row, 0, Gbk(std::to_string(i + 1)));
        SetCellText(kTestWindow, "列表", row, 1, Gbk("短信内容 123456"));
        SetCellText(kTestWindow, "列表", row, 2, Gbk("2024-01-01 12:00"));
    }
    QCoreApplication::processEvents();
    auto* view = Find<QTableView>(kTestWindow, "列表");
    EXPECT_EQ(view->model()->rowCount(), kRows);
    int misplaced = 0;
    for (int row = 0; row < kRows; ++row)
        misplaced += GetCellText(kTestWindow, "列表", row, 0) != Gbk(std::to_string(row + 1));
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(GetCellText(kTestWindow, "列表", kRows - 1, 2), Gbk("2024-01-01 12:00"));
    EXPECT_EQ(view->model()->index(kRows - 1, 0).data().toString(), QString::number(kRows));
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
