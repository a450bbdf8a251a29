// The program's two windows as they are built from their descriptions: every control's kind,
// place, size, text, font, colour and initial state, the two timers, and a rendering of the
// main window for a person to look at.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <optional>

#include "app/events.h"
#include "app/windows.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "tests/ui/gui_harness.h"
#include "text/gbk_literal.h"
#include "ui/controls.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/properties.h"

namespace smsdock {
namespace {

using gui::Find;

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
    void TearDown() override { gui::CloseAllWindows(); }

    static QWidget* LoadMain(std::vector<EventBinding> events = EventsWithoutWorker()) {
        RegisterWindow(MainWindowDescription(), std::move(events));
        EXPECT_TRUE(LoadWindow(kMainWindow));
        QWidget* window = gui::OpenWindow(kMainWindow);
        if (window) (void)QTest::qWaitForWindowExposed(window);
        return window;
    }
};

struct Expected {
    std::string_view name;
    ControlKind kind;
    QRect place;  // in the parent: the client area, or the group box for the radio buttons
    const char* text;
    int fontHeight;  // 0: the window's default of 12
    bool bold;
    std::optional<Colour> colour;
};

const char* kUsageNotesText =
    "\r\n在使用前你应该知晓上面的电话号码短信内容所有人都可以查看\r\n\r\n"
    "请不要用这些电话号码接收重要内容\r\n\r\n上面的电话号码只用于注册一些网站，防止被骚扰\r\n\r\n"
    "他人可以通过此电话号码找回密码，所以注册时应注意个人信息\r\n\r\n由此造成经济损失概不负责\r\n\r"
    "\n"
    "在使用时即代表以上条款已同意";
const char* kPrivacyHintText =
    "\r\n保护您的隐私\r\n\r\n防止信息泄露\r\n\r\n使用须知必看\r\n\r\n\r\n\r\n↓↓↓↓↓↓";

const Expected kMainControls[] = {
    {kStallHint,
     ControlKind::TransparentLabel,
     {10, 503, 590, 24},
     "获取短信时会有一点点卡顿属于正常现象   耐心等待即可",
     16,
     true,
     Rgb(255, 0, 0)},
    {kContactHyperlink,
     ControlKind::HyperlinkLabel,
     {456, 13, 141, 24},
     "点击联系作者",
     16,
     true,
     {}},
    {kPlatformGroup, ControlKind::GroupBox, {7, 3, 200, 40}, "选择号码类型", 0, false, {}},
    {kForeignRadio, ControlKind::RadioButton, {112, 13, 80, 24}, "国外平台", 0, false, {}},
    {kDomesticRadio, ControlKind::RadioButton, {9, 13, 80, 24}, "国内平台", 0, false, {}},
    {kPlatformStatus,
     ControlKind::TransparentLabel,
     {7, 238, 344, 24},
     "请勿频繁双击列表获取短信，会被拉黑！",
     16,
     true,
     Rgb(255, 0, 0)},
    {kVersionLabel,
     ControlKind::TransparentLabel,
     {528, 699, 80, 28},
     "版本号：1.8",
     0,
     false,
     Rgb(0, 0, 0)},
    {kUsageHeading,
     ControlKind::TransparentLabel,
     {8, 538, 592, 26},
     "使用须知",
     20,
     true,
     Rgb(255, 0, 0)},
    {kUsageNotes,
     ControlKind::TransparentLabel,
     {0, 553, 608, 192},
     kUsageNotesText,
     14,
     false,
     Rgb(255, 0, 255)},
    {kPageSelectorLabel, ControlKind::Label, {208, 12, 70, 24}, "选择页数：", 16, false, {}},
    {kPageSelector, ControlKind::ComboBox, {282, 11, 80, 0}, "", 20, false, {}},
    {kFetchButton, ControlKind::Button, {363, 9, 80, 30}, "获取号码", 0, false, {}},
    {kMessageList, ControlKind::ListView, {0, 301, 608, 203}, "", 12, false, Rgb(255, 128, 0)},
    {kStatusLine, ControlKind::Label, {1, 268, 607, 33}, "", 16, false, {}},
    {kNumberList, ControlKind::ListView, {0, 48, 348, 189}, "", 12, false, Rgb(255, 128, 0)},
    {kNoticePicture, ControlKind::PictureBox, {347, 48, 260, 220}, "", 0, false, {}},
    {kAdvertPicture, ControlKind::PictureBox, {0, 530, 608, 200}, "", 0, false, {}},
    {kNoticeLabel,
     ControlKind::TransparentLabel,
     {352, 48, 256, 216},
     kPrivacyHintText,
     19,
     false,
     Rgb(255, 0, 0)},
};

TEST_F(MainWindowTest, EveryControlStartsAsDescribed) {
    QWidget* window = LoadMain();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().contains(QString::fromUtf8("短信码头")));
    EXPECT_EQ(window->size(), QSize(608, 745));
    EXPECT_EQ(window->pos(), QPoint(50, 50));

    for (const Expected& e : kMainControls) {
        SCOPED_TRACE(e.name);
        QWidget* widget = Find(kMainWindow, e.name);
        ASSERT_NE(widget, nullptr);
        auto* control = dynamic_cast<Control*>(widget);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Kind(), e.kind);
        const QRect place = widget->geometry();
        EXPECT_EQ(place.topLeft(), e.place.topLeft());
        EXPECT_EQ(place.width(), e.place.width());
        if (e.kind != ControlKind::ComboBox) {
            EXPECT_EQ(place.height(), e.place.height());
        }
        EXPECT_EQ(Visible(kMainWindow, e.name), e.name != kAdvertPicture);
        EXPECT_EQ(Caption(kMainWindow, e.name), Gbk(e.text));
        EXPECT_EQ(widget->font().pixelSize(), e.fontHeight ? e.fontHeight : 12);
        EXPECT_EQ(widget->font().bold(), e.bold);
        if (e.colour) {
            EXPECT_EQ(control->TextColour(), *e.colour);
        }
    }
    // The radio buttons sit inside the group box.
    EXPECT_EQ(Find(kMainWindow, kDomesticRadio)->parentWidget(), Find(kMainWindow, kPlatformGroup));
    EXPECT_EQ(Find(kMainWindow, kForeignRadio)->parentWidget(), Find(kMainWindow, kPlatformGroup));
}

TEST_F(MainWindowTest, InitialStateOfTheWorkingControls) {
    LoadMain();
    EXPECT_TRUE(Checked(kMainWindow, kDomesticRadio));
    EXPECT_FALSE(Checked(kMainWindow, kForeignRadio));
    EXPECT_EQ(Find<QComboBox>(kMainWindow, kPageSelector)->count(), 0);
    EXPECT_EQ(CurrentSelection(kMainWindow, kPageSelector), -1);
    EXPECT_FALSE(Find<QComboBox>(kMainWindow, kPageSelector)->isEditable());
    EXPECT_EQ(Caption(kMainWindow, kStatusLine), Text());

    struct Timer {
        std::string_view name;
        int period;
        bool running;
    };
    for (const Timer& t : {Timer{kRecolourTimer, 200, true}, Timer{kAdvertTimer, 0, false}}) {
        EXPECT_EQ(Period(kMainWindow, t.name), t.period);
        EXPECT_EQ(Find<QTimer>(kMainWindow, t.name)->isActive(), t.running);
    }

    struct List {
        std::string_view name;
        QStringList titles;
        std::vector<int> widths;
    };
    const List lists[] = {
        {kNumberList, {"序号", "电话号码", "说明"}, {36, 100, 200}},
        {kMessageList, {"序号", "最近的短信内容", "时间"}, {36, 416, 135}},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.name);
        auto* view = Find<QTableView>(kMainWindow, l.name);
        EXPECT_EQ(view->model()->rowCount(), 0);
        EXPECT_EQ(SelectedRow(kMainWindow, l.name), -1);
        ASSERT_EQ(view->model()->columnCount(), 3);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(view->model()->headerData(c, Qt::Horizontal).toString(), l.titles[c]);
            EXPECT_EQ(view->columnWidth(c), l.widths[c]);
        }
        EXPECT_EQ(view->palette().color(QPalette::Base), QColor(Qt::white));
    }

    EXPECT_EQ(Find<PictureBox>(kMainWindow, kNoticePicture)->Picture().size(), QSize(260, 220));
    EXPECT_EQ(Find<PictureBox>(kMainWindow, kAdvertPicture)->Picture().size(), QSize(608, 200));
    // Where they overlap at start, the notice picture covers the privacy hint.
    EXPECT_EQ(gui::OpenWindow(kMainWindow)->childAt(480, 150), Find(kMainWindow, kNoticePicture));
}

TEST_F(MainWindowTest, EveryControlIsWhollyInsideTheClientArea) {
    QWidget* window = LoadMain();
    for (const Expected& e : kMainControls) {
        QWidget* widget = Find(kMainWindow, e.name);
        const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << e.name;
    }
}

TEST_F(MainWindowTest, UpdatePopupStartsAsDescribed) {
    ASSERT_TRUE(LoadWindow(kUpdatePopup));
    QWidget* popup = gui::OpenWindow(kUpdatePopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->windowTitle().contains(QString::fromUtf8("短信码头")));
    QWidget* label = Find(kUpdatePopup, kPopupText);
    EXPECT_EQ(label->geometry(), QRect(0, 224, 296, 60));
    EXPECT_EQ(Caption(kUpdatePopup, kPopupText), Gbk("加微信第一时间获得软件更新"));
    EXPECT_EQ(label->font().pixelSize(), 20);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(TextColour(kUpdatePopup, kPopupText), Rgb(255, 0, 0));
    auto* picture = Find<PictureBox>(kUpdatePopup, kPopupPicture);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 304, 240));
    EXPECT_EQ(picture->Picture().size(), QSize(430, 430));
    EXPECT_TRUE(popup->rect().contains(QRect(0, 0, 304, 284)));
}

TEST_F(MainWindowTest, StatusLineTimerTicksEvery200MillisecondsAndTheAdvertTimerNever) {
    static std::vector<qint64> fast, slow;
    static QElapsedTimer clock;
    fast.clear();
    slow.clear();
    auto events = EventsWithoutWorker();
    for (EventBinding& b : events) {
        if (b.control == kRecolourTimer)
            b.handler = [](const EventArgs&) { fast.push_back(clock.elapsed()); };
        if (b.control == kAdvertTimer)
            b.handler = [](const EventArgs&) { slow.push_back(clock.elapsed()); };
    }
    clock.start();
    LoadMain(events);
    EXPECT_EQ(Find<QTimer>(kMainWindow, kRecolourTimer)->interval(), 200);
    // Ten ticks take two seconds; a period of 800 ms or more could not give them within eight.
    ASSERT_TRUE(gui::WaitUntil([] { return fast.size() >= 10; }, 8000)) << fast.size();
    EXPECT_TRUE(slow.empty());
    // A timer is never early, so however late a busy machine makes some ticks (Qt then hurries
    // the next one, so a single gap says little), the k-th tick comes k periods after the
    // window was made at the soonest: never more ticks than the time allows.
    for (std::size_t k = 1; k <= fast.size(); ++k)
        EXPECT_GE(fast[k - 1], static_cast<qint64>(200 * k) - 10) << "tick " << k;
}

// Writes main_window.png into the build's test folder for a person to compare with the
// description.
TEST_F(MainWindowTest, RendersTheMainWindowToAPicture) {
    QWidget* window = LoadMain();
    for (int row = 0; row < 3; ++row) {
        const int r = InsertRow(kMainWindow, kNumberList);
        SetCellText(kMainWindow, kNumberList, r, 0, Gbk(std::to_string(row + 1)));
        SetCellText(kMainWindow, kNumberList, r, 1, Gbk(" 1700000000" + std::to_string(row) + " "));
        SetCellText(kMainWindow, kNumberList, r, 2, Gbk("单击号码复制，双击号码获取短信"));
    }
    AddItem(kMainWindow, kPageSelector, Gbk("第1页"), 1);
    SetCurrentSelection(kMainWindow, kPageSelector, 0);
    SetCaption(kMainWindow, kStatusLine, Gbk("已成功获取到第1页的号码"));
    const QImage picture = window->grab().toImage();
    const QString path = QStringLiteral(SMSDOCK_RENDER_DIR "/main_window.png");
    ASSERT_TRUE(picture.save(path));
    EXPECT_EQ(picture.size(), QSize(608, 745));
    std::printf("main window rendered to %s\n", qPrintable(path));
}

}  // namespace
}  // namespace smsdock
