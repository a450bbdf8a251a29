// The inbox beside the described window: the code of a message emphasized and copied on a
// double-click, the menus of the two lists, and the watch of a number that copies a code
// arriving later. Against a loopback number site (e2e/number_sites.h), through the test driver.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/windows.h"
#include "retrieval/number_listing.h"
#include "state/control_names.h"
#include "state/window_names.h"
#include "tests/e2e/fixture_pages.h"
#include "tests/e2e/main_window_fixture.h"
#include "tests/e2e/number_sites.h"
#include "tests/support/test_server.h"
#include "tests/ui/gui_harness.h"
#include "text/gbk_literal.h"
#include "ui/lifecycle.h"
#include "ui/list_operations.h"
#include "ui/properties.h"
#include "ui/test_driver.h"
#include "ui/threads.h"

namespace smsdock::e2e {
namespace {

using namespace std::chrono_literals;
using driver::MouseButton;
using smsdock::testing::Route;

const char* const kCodeMessage = "【示例网】您的验证码是 482913，5分钟内有效。";
const char* const kChatMessage = "周末一起吃饭吗？";
const char* const kArrivedMessage = "【示例网】验证码 775533，请勿泄露。";

std::string MessagePage(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string page = "<html><body><table>\n";
    for (const auto& [text, time] : rows)
        page += "<tr>\n  <td style=\"\">" + text + "</td>\n  <td style=\"text-align: center\">" +
                time + "</td>\n</tr>\n";
    return page + "</table></body></html>\n";
}

const std::string kFirstPage = MessagePage({{kCodeMessage, "10:00"}, {kChatMessage, "09:58"}});
const std::string kArrivedPage =
    MessagePage({{kArrivedMessage, "10:03"}, {kCodeMessage, "10:00"}, {kChatMessage, "09:58"}});
const std::string kWatchedPath = "/message/12345678901.html";
const std::string kOtherPath = "/message/16712345678.html";

class InboxTest : public MainWindowTest {
  protected:
    void SetUp() override {
        Sites().primary.Set(kWatchedPath, Route::Content(kFirstPage));
        Sites().primary.Set(kOtherPath, Route::Content(kNoMessages));
        Sites().primary.Set("/dl/1.html", Route::Content(kDomesticPage1));
        Sites().primary.Set("/gw/1.html", Route::Content(kForeignPage1));
        Sites().secondary.Set("/dl/-1.html", Route::Content(kDomesticPage1));
        watchTiming_ = Timing();
        MainWindowTest::SetUp();
        // Two numbers, as a listing writes them.
        for (const char* cell : {" 12345678901 ", " 16712345678 "}) {
            const int row = InsertRow(kMainWindow, kNumberList);
            SetCellText(kMainWindow, kNumberList, row, 0, Gbk(std::to_string(row + 1)));
            SetCellText(kMainWindow, kNumberList, row, 1, Gbk(cell));
        }
    }

    void TearDown() override {
        driver::CloseMenu();
        MainWindowTest::TearDown();
        // Dropping the test's event table ends a watch that still runs.
        RegisterWindow(MainWindowDescription(), {});
    }

    // Reads a few times a second, so that a test sees several of them.
    virtual WatchTiming Timing() const {
        return {.interval = 300ms,
                .jitter = 0ms,
                .minimumGap = 250ms,
                .duration = 60s,
                .tick = 50ms,
                .statusHold = 5s};
    }

    static void RightClickRow(std::string_view list, int row) {
        driver::ClickCell(kMainWindow, list, row, 1, MouseButton::kRight);
    }

    // The open menu's items; none when no menu is open.
    static std::vector<driver::MenuItemState> Menu() {
        return driver::OpenMenu().value_or(std::vector<driver::MenuItemState>{});
    }
    static std::vector<std::string> MenuTexts() {
        std::vector<std::string> texts;
        for (const driver::MenuItemState& item : Menu())
            texts.push_back(item.text);
        return texts;
    }
    // Chooses the item with a click, as a user would, and lets its action run.
    static void Choose(const char* utf8) {
        ASSERT_TRUE(driver::OpenMenu().has_value());
        ASSERT_TRUE(driver::ChooseMenuItem(utf8)) << "no item " << utf8;
        ASSERT_FALSE(driver::OpenMenu().has_value());
    }

    static void ListMessagesOfRow(int row) { DoubleClickRow(kNumberList, row); }
    static std::string Clipboard() { return driver::ClipboardText(); }
    static Text Status() { return Caption(kMainWindow, kStatusLine); }
    static std::size_t Reads(const std::string& path) {
        std::size_t n = 0;
        for (const auto& request : Sites().primary.Requests())
            n += request.target == path;
        return n;
    }
    void StartWatchOfRow(int row) {
        RightClickRow(kNumberList, row);
        Choose("自动刷新短信（每20秒）");
    }
    // Whether the status line shows the watch's count-down for `number`.
    static bool CountdownShown(const char* number) {
        const std::string prefix =
            Gbk("正在自动刷新 ").str() + number + Gbk(" 的短信，剩余 ").str();
        return Status().str().rfind(prefix, 0) == 0;
    }
    // Waits until no watch's thread runs any more: from then on no read can start.
    static bool WatchThreadsFinished() {
        return driver::WaitUntil([] { return RunningWorkerThreads() == 0; });
    }
};

// ---- Codes in the message list ------------------------------------------------------------

TEST_F(InboxTest, ADoubleClickOnAMessageWithACodeCopiesTheCodeAlone) {
    ListMessagesOfRow(0);
    ASSERT_EQ(GetCellText(kMainWindow, kMessageList, 0, 1), Gbk(kCodeMessage));

    DoubleClickRow(kMessageList, 0);
    EXPECT_EQ(Clipboard(), "482913");
    EXPECT_EQ(Status(), Gbk("已复制验证码：482913"));

    // Without a code, the double-click adds nothing to what its first press copied.
    DoubleClickRow(kMessageList, 1);
    EXPECT_EQ(Clipboard(), kChatMessage);
    EXPECT_EQ(Status(), Gbk("当前短信内容已成功复制"));
    DoubleClickRow(kMessageList, -1);
    EXPECT_EQ(Clipboard(), "");
    EXPECT_EQ(Status(), Gbk("当前短信内容已成功复制"));
}

TEST_F(InboxTest, AMessageWithACodeShowsItEmphasizedWithAHintAndKeepsItsText) {
    ListMessagesOfRow(0);
    EXPECT_EQ(driver::RowToolTip(kMainWindow, kMessageList, 0), "双击复制验证码 482913");
    EXPECT_EQ(driver::RowToolTip(kMainWindow, kMessageList, 1), std::nullopt);
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 0, 1), Gbk(kCodeMessage));

    // The emphasis colour appears in the code's cell and nowhere else.
    const auto emphasized = [&](int row) {
        const driver::Picture shot = driver::Grab(kMainWindow, kMessageList);
        const driver::Rect cell = driver::CellPlace(kMainWindow, kMessageList, row, 1);
        int pixels = 0;
        for (int y = cell.top; y < cell.Bottom(); ++y)
            for (int x = cell.left; x < cell.Right(); ++x) {
                const Colour c = shot.At(x, y);
                const int red = c & 0xFF, green = c >> 8 & 0xFF, blue = c >> 16 & 0xFF;
                pixels += blue > 150 && red < 80 && green < 80;
            }
        return pixels;
    };
    EXPECT_GT(emphasized(0), 20);
    EXPECT_EQ(emphasized(1), 0);
}

// ---- Menus --------------------------------------------------------------------------------

TEST_F(InboxTest, TheMessageMenuCopiesTheCodeOrTheMessageAndARightPressCopiesNothing) {
    ListMessagesOfRow(0);
    ClickRow(kMessageList, 1);
    driver::SetClipboardText("before");

    RightClickRow(kMessageList, 0);
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"复制验证码 482913", "复制短信"}));
    EXPECT_EQ(SelectedRow(kMainWindow, kMessageList), 0);
    EXPECT_EQ(Clipboard(), "before");  // no click was raised
    EXPECT_EQ(Status(), Gbk("当前短信内容已成功复制"));
    Choose("复制验证码 482913");
    EXPECT_EQ(Clipboard(), "482913");
    EXPECT_EQ(Status(), Gbk("已复制验证码：482913"));

    RightClickRow(kMessageList, 1);
    EXPECT_EQ(MenuTexts(), std::vector<std::string>{"复制短信"});
    Choose("复制短信");
    EXPECT_EQ(Clipboard(), kChatMessage);
    EXPECT_EQ(Status(), Gbk("当前短信内容已成功复制"));

    RightClickRow(kMessageList, -1);
    EXPECT_FALSE(driver::OpenMenu().has_value());
    EXPECT_EQ(SelectedRow(kMainWindow, kMessageList), 1);
}

TEST_F(InboxTest, TheNumberMenuCopiesTheNumberListsItsMessagesAndOffersTheWatch) {
    RightClickRow(kNumberList, 1);
    EXPECT_EQ(MenuTexts(),
              (std::vector<std::string>{"复制号码", "获取短信", "自动刷新短信（每20秒）"}));
    ASSERT_EQ(Menu().size(), 3u);
    EXPECT_TRUE(Menu()[2].checkable);
    EXPECT_FALSE(Menu()[2].checked);
    EXPECT_EQ(SelectedRow(kMainWindow, kNumberList), 1);
    EXPECT_EQ(Clipboard(), "");
    Choose("复制号码");
    EXPECT_EQ(Clipboard(), " 16712345678 ");
    EXPECT_EQ(Status(), Gbk("所选号码 16712345678 已复制"));

    RightClickRow(kNumberList, 0);
    const std::size_t before = Reads(kWatchedPath);
    Choose("获取短信");
    EXPECT_EQ(Reads(kWatchedPath), before + 1);
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 1, 1), Gbk(kChatMessage));
    EXPECT_EQ(Status(), Gbk("当前号码最近的短信获取成功-部分平台的短信无法获取"));
}

TEST_F(InboxTest, TheMenuKeyOpensTheMenuOfTheSelectedRowOnly) {
    driver::PressMenuKey(kMainWindow, kNumberList);
    EXPECT_FALSE(driver::OpenMenu().has_value());

    ClickRow(kNumberList, 0);
    driver::PressMenuKey(kMainWindow, kNumberList);
    EXPECT_EQ(MenuTexts().size(), 3u);
    Choose("复制号码");
    EXPECT_EQ(Clipboard(), " 12345678901 ");
}

// ---- Watching a number ----------------------------------------------------------------------

TEST_F(InboxTest, AWatchListsAtOnceThenCopiesTheCodeOfAMessageThatArrivesLater) {
    StartWatchOfRow(0);
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 0, 1), Gbk(kCodeMessage));
    EXPECT_TRUE(driver::WaitUntil([] { return CountdownShown("12345678901"); })) << Status().str();

    // A read that fails leaves the list as it was; the watch goes on.
    Route unavailable;
    unavailable.status = 503;
    Sites().primary.Set(kWatchedPath, unavailable);
    const std::size_t failedFrom = Reads(kWatchedPath);
    ASSERT_TRUE(driver::WaitUntil([&] { return Reads(kWatchedPath) >= failedFrom + 2; }));
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 0, 1), Gbk(kCodeMessage));

    Sites().primary.Set(kWatchedPath, Route::Content(kArrivedPage));
    ASSERT_TRUE(driver::WaitUntil([] { return Clipboard() == "775533"; }));
    EXPECT_EQ(Status(), Gbk("收到新验证码：775533（已复制）"));
    EXPECT_EQ(ListRows(kMessageList),
              (std::vector<std::vector<Text>>{{Gbk("新1"), Gbk(kArrivedMessage), Gbk("10:03")},
                                              {Gbk("2"), Gbk(kCodeMessage), Gbk("10:00")},
                                              {Gbk("3"), Gbk(kChatMessage), Gbk("09:58")}}));
    EXPECT_TRUE(driver::RowMarked(kMainWindow, kMessageList, 0));
    EXPECT_FALSE(driver::RowMarked(kMainWindow, kMessageList, 1));

    // The code is copied once: what the user copies next stays on the clipboard.
    driver::SetClipboardText("mine");
    const std::size_t after = Reads(kWatchedPath);
    ASSERT_TRUE(driver::WaitUntil([&] { return Reads(kWatchedPath) >= after + 2; }));
    EXPECT_EQ(Clipboard(), "mine");

    RightClickRow(kNumberList, 0);
    ASSERT_EQ(Menu().size(), 3u);
    EXPECT_TRUE(Menu()[2].checked);
    Choose("自动刷新短信（每20秒）");
    EXPECT_EQ(Status(), Gbk("已停止自动刷新 12345678901"));
}

enum class Ending { kUnchecked, kAnotherNumberListed, kPlatformSwitched, kPageFetched };

struct EndCase {
    const char* name;
    Ending ending;
    const char* status;  // what the end writes to the status line; null for nothing of its own
    friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }
};

class WatchEnd : public InboxTest, public ::testing::WithParamInterface<EndCase> {
  protected:
    void End(Ending ending) {
        switch (ending) {
            case Ending::kUnchecked:
                RightClickRow(kNumberList, 0);
                Choose("自动刷新短信（每20秒）");
                break;
            case Ending::kAnotherNumberListed:
                DoubleClickRow(kNumberList, 1);
                break;
            case Ending::kPlatformSwitched:
                ClickControl(kForeignRadio);
                break;
            case Ending::kPageFetched:
                ClickControl(kFetchButton);
                break;
        }
    }
};

// The watch's next read is held at the site, carrying a new code, so that it is still under way
// when the watch ends. Its answer, arriving after the end, writes nothing; and once the watch's
// thread has finished, the site has seen every read there will ever be.
TEST_P(WatchEnd, NoReadStartsAfterTheEndAndAReadUnderWayWritesNothing) {
    StartWatchOfRow(0);
    std::promise<void> answer;
    Route held = Route::Content(kArrivedPage);
    held.heldUntil = answer.get_future().share();
    Sites().primary.Set(kWatchedPath, held);
    const std::size_t started = Reads(kWatchedPath);
    ASSERT_TRUE(driver::WaitUntil([&] { return Reads(kWatchedPath) > started; }));

    End(GetParam().ending);
    if (GetParam().status) {
        EXPECT_EQ(Status(), Gbk(GetParam().status));
    }
    const Text status = Status();
    const auto rows = ListRows(kMessageList);
    const std::size_t ended = Reads(kWatchedPath);
    answer.set_value();
    ASSERT_TRUE(WatchThreadsFinished());

    EXPECT_EQ(Reads(kWatchedPath), ended);
    EXPECT_EQ(ListRows(kMessageList), rows);
    EXPECT_EQ(Status(), status);  // neither the code nor a count-down
    EXPECT_NE(Clipboard(), "775533");
    RightClickRow(kNumberList, 0);
    ASSERT_EQ(Menu().size(), 3u);
    EXPECT_FALSE(Menu()[2].checked);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WatchEnd,
    ::testing::Values(EndCase{"Unchecked", Ending::kUnchecked, "已停止自动刷新 12345678901"},
                      EndCase{"AnotherNumbersMessagesListed", Ending::kAnotherNumberListed,
                              nullptr},
                      EndCase{"PlatformSwitched", Ending::kPlatformSwitched, nullptr},
                      EndCase{"PageFetched", Ending::kPageFetched, "已成功获取到的号码"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InboxTest, ListingTheWatchedNumberAgainKeepsTheWatchAndItsMarks) {
    StartWatchOfRow(0);
    Sites().primary.Set(kWatchedPath, Route::Content(kArrivedPage));
    ASSERT_TRUE(driver::WaitUntil([] { return Clipboard() == "775533"; }));

    ListMessagesOfRow(0);
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 0, 0), Gbk("新1"));
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 1, 0), Gbk("2"));
    const std::size_t listed = Reads(kWatchedPath);
    ASSERT_TRUE(driver::WaitUntil([&] { return Reads(kWatchedPath) > listed; }));
}

class ShortWatchTest : public InboxTest {
  protected:
    WatchTiming Timing() const override {
        WatchTiming timing = InboxTest::Timing();
        timing.duration = 1s;
        return timing;
    }
};

TEST_F(ShortWatchTest, AWatchEndsByItselfWhenItsTimeIsUp) {
    StartWatchOfRow(0);
    ASSERT_TRUE(driver::WaitUntil([] { return Status() == Gbk("已停止自动刷新 12345678901"); }));
    // The thread says so after its last read has ended.
    const std::size_t ended = Reads(kWatchedPath);
    ASSERT_TRUE(WatchThreadsFinished());
    EXPECT_EQ(Reads(kWatchedPath), ended);
    RightClickRow(kNumberList, 0);
    ASSERT_EQ(Menu().size(), 3u);
    EXPECT_FALSE(Menu()[2].checked);
}

class SlowWatchTest : public InboxTest {
  protected:
    WatchTiming Timing() const override {
        WatchTiming timing = InboxTest::Timing();
        timing.interval = timing.minimumGap = 1h;
        return timing;
    }
};

// The listing is the watch's first read; the watch's own reads begin an interval later. The
// thread writes its first count-down before it could read, so once the count-down shows, a read
// of its own at the start would have reached the site.
TEST_F(SlowWatchTest, StartingAWatchReadsThePageOnceTheListingsRead) {
    const std::size_t before = Reads(kWatchedPath);
    StartWatchOfRow(0);
    ASSERT_TRUE(driver::WaitUntil([] { return CountdownShown("12345678901"); })) << Status().str();
    EXPECT_EQ(Reads(kWatchedPath), before + 1);
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 0, 1), Gbk(kCodeMessage));
}

TEST_F(InboxTest, StartingAWatchOfAnotherNumberEndsTheFirst) {
    StartWatchOfRow(0);
    StartWatchOfRow(1);
    // The first watch's thread finishes; the second goes on reading its own number only.
    ASSERT_TRUE(driver::WaitUntil([] { return RunningWorkerThreads() == 1; }));
    const std::size_t first = Reads(kWatchedPath);
    const std::size_t other = Reads(kOtherPath);
    ASSERT_TRUE(driver::WaitUntil([&] { return Reads(kOtherPath) >= other + 2; }));
    EXPECT_EQ(Reads(kWatchedPath), first);
    EXPECT_TRUE(driver::WaitUntil([] { return CountdownShown("16712345678"); })) << Status().str();

    for (const auto& [row, watched] : {std::pair{0, false}, std::pair{1, true}}) {
        RightClickRow(kNumberList, row);
        ASSERT_EQ(Menu().size(), 3u);
        EXPECT_EQ(Menu()[2].checked, watched) << "row " << row;
        driver::CloseMenu();
    }
}

TEST_F(InboxTest, TheWatchItemIsDisabledOnACellWithoutANumber) {
    const int row = InsertRow(kMainWindow, kNumberList);
    SetCellText(kMainWindow, kNumberList, row, 1, Gbk("号码已下架"));
    RightClickRow(kNumberList, row);
    ASSERT_EQ(Menu().size(), 3u);
    EXPECT_TRUE(Menu()[0].enabled);
    EXPECT_TRUE(Menu()[1].enabled);
    EXPECT_FALSE(Menu()[2].enabled);
}

// Without a first listing to compare with, the watch's first good read stands in for it: what
// the page shows then is not new, and its code is not copied; a message after it is.
TEST_F(InboxTest, AWatchWhoseFirstListingFailedTakesItsFirstGoodReadAsTheBaseline) {
    Route unavailable;
    unavailable.status = 503;
    Sites().primary.Set(kWatchedPath, unavailable);
    StartWatchOfRow(0);
    EXPECT_TRUE(ListRows(kMessageList).empty());

    Sites().primary.Set(kWatchedPath, Route::Content(kFirstPage));
    ASSERT_TRUE(driver::WaitUntil(
        [] { return GetCellText(kMainWindow, kMessageList, 0, 1) == Gbk(kCodeMessage); }));
    EXPECT_EQ(ListRows(kMessageList),
              (std::vector<std::vector<Text>>{{Gbk("1"), Gbk(kCodeMessage), Gbk("10:00")},
                                              {Gbk("2"), Gbk(kChatMessage), Gbk("09:58")}}));
    EXPECT_EQ(Clipboard(), "");

    Sites().primary.Set(kWatchedPath, Route::Content(kArrivedPage));
    ASSERT_TRUE(driver::WaitUntil([] { return Clipboard() == "775533"; }));
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 0, 0), Gbk("新1"));
    EXPECT_EQ(GetCellText(kMainWindow, kMessageList, 1, 0), Gbk("2"));
}

class HeldStatusTest : public InboxTest {
  protected:
    static constexpr std::chrono::milliseconds kHold{1500};
    WatchTiming Timing() const override {
        WatchTiming timing = InboxTest::Timing();
        timing.statusHold = kHold;
        return timing;
    }
};

// A text the count-down did not write (here a copy's confirmation) stays for the hold, however
// many ticks pass meanwhile, and then the count-down takes the line back.
TEST_F(HeldStatusTest, AnotherTextKeepsTheStatusLineForTheHold) {
    StartWatchOfRow(0);
    ASSERT_TRUE(driver::WaitUntil([] { return CountdownShown("12345678901"); })) << Status().str();

    ClickRow(kNumberList, 1);
    const auto copied = std::chrono::steady_clock::now();
    const Text confirmation = Gbk("所选号码 16712345678 已复制");
    ASSERT_EQ(Status(), confirmation);
    ASSERT_TRUE(driver::WaitUntil([&] { return Status() != confirmation; }));
    EXPECT_GE(std::chrono::steady_clock::now() - copied, kHold);
    EXPECT_TRUE(CountdownShown("12345678901")) << Status().str();
}

// ---- Threads --------------------------------------------------------------------------------

TEST_F(InboxTest, AReadWaitsForTheWorkersListingWhileTheUserClicks) {
    StartWatchOfRow(0);
    Route slow = Route::Content(kDomesticPage1);
    slow.delay = 1500ms;
    Sites().primary.Set("/dl/1.html", slow);
    std::atomic<bool> listing{true};
    std::thread worker([&] {
        LoadFirstDomesticPage();
        listing = false;
    });
    // Once the worker's request has arrived, no read of the watch starts until it is answered.
    ASSERT_TRUE(driver::WaitUntil([] {
        for (const auto& request : Sites().primary.Requests())
            if (request.target == "/dl/1.html") return true;
        return false;
    }));
    const std::size_t during = Reads(kWatchedPath);
    Sites().primary.Set(kWatchedPath, Route::Content(kArrivedPage));
    while (listing) {
        ClickRow(kMessageList, 0);
        ClickRow(kNumberList, 1);
        if (listing) {
            EXPECT_LE(Reads(kWatchedPath), during + 1);  // one may have begun before
        }
        driver::ProcessEventsFor(30);
    }
    worker.join();
    // Then the watch reads again, while the user goes on clicking, and the new message arrives.
    EXPECT_TRUE(driver::WaitUntil([] {
        ClickRow(kMessageList, 1);
        ClickRow(kNumberList, 1);
        return GetCellText(kMainWindow, kMessageList, 0, 0) == Gbk("新1");
    }));
    Sites().primary.Set("/dl/1.html", Route::Content(kDomesticPage1));
}

}  // namespace
}  // namespace smsdock::e2e
