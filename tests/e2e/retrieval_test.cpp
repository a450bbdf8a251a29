// Listing numbers, retrieving messages and copying, through the main window's own controls and
// handlers, against two loopback number sites (e2e/number_sites.h).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string_view>
#include <thread>

#include "retrieval/number_listing.h"
#include "state/control_names.h"
#include "state/globals.h"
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

namespace smsdock::e2e {
namespace {

using smsdock::testing::Route;
using smsdock::testing::TestServer;

const char* const kSwitchHint = "单击号码复制，双击号码获取短信";
const char* const kFetchHint = "单击号码即可复制，双击号码获取短信";
const char* const kMessageStatus = "当前号码最近的短信获取成功-部分平台的短信无法获取";

using Table = std::vector<std::vector<Text>>;

Table GbkRows(const std::vector<std::vector<const char*>>& utf8) {
    Table rows;
    for (const auto& row : utf8) {
        rows.emplace_back();
        for (const char* cell : row)
            rows.back().push_back(Gbk(cell));
    }
    return rows;
}

const Table& DomesticRows() {
    static const Table rows = GbkRows({{"1", " 12345678901 ", kSwitchHint},
                                       {"2", " 16712345678 ", kSwitchHint},
                                       {"3", " 16712345678 ", kSwitchHint}});
    return rows;
}

// "第1页" … "第<count>页" with the values 1 … count.
std::vector<std::pair<Text, int>> PageItems(int count) {
    std::vector<std::pair<Text, int>> items;
    for (int j = 1; j <= count; ++j)
        items.emplace_back(Gbk("第" + std::to_string(j) + "页"), j);
    return items;
}

class RetrievalTest : public MainWindowTest {
  protected:
    void SetUp() override {
        TestServer& primary = Sites().primary;
        primary.Set("/dl/1.html", Route::Content(kDomesticPage1));
        primary.Set("/gw/1.html", Route::Content(kForeignPage1));
        primary.Set("/message/12345678901.html", Route::Content(kMessages12345678901));
        primary.Set("/message/5550100.html", Route::Content(kMessages5550100));
        primary.Set("/message/16712345678.html", Route::Content(kNoMessages));
        Sites().secondary.Set("/gw/3.html", Route::Content(kForeignPage3));
        primarySeen_ = primary.Requests().size();
        secondarySeen_ = Sites().secondary.Requests().size();
        MainWindowTest::SetUp();
    }

    // The request targets a site received since the last look.
    std::vector<std::string> NewRequests(TestServer& site) {
        std::size_t& seen = &site == &Sites().primary ? primarySeen_ : secondarySeen_;
        const auto requests = site.Requests();
        std::vector<std::string> targets;
        for (std::size_t i = seen; i < requests.size(); ++i)
            targets.push_back(requests[i].target);
        seen = requests.size();
        return targets;
    }

    static Text Status() { return Caption(kMainWindow, kStatusLine); }
    static std::string Clipboard() { return driver::ClipboardText(); }

  private:
    std::size_t primarySeen_ = 0;
    std::size_t secondarySeen_ = 0;
};

using Targets = std::vector<std::string>;

// ---- Platform switches ------------------------------------------------------------------------

TEST_F(RetrievalTest, DomesticSwitchListsPageOneRebuildsTheSelectorAndWaitsForThePopup) {
    AddItem(kMainWindow, kPageSelector, Gbk("旧的一页"), 99);
    struct AtPopup {
        Table rows;
        Text platformStatus;
        bool busyCursor;
    };
    std::vector<AtPopup> atPopup;
    popups_.OnShown([&] {
        atPopup.push_back({ListRows(kNumberList), Caption(kMainWindow, kPlatformStatus),
                           driver::CursorShown() != driver::Cursor::kNormal});
    });

    ClickControl(kDomesticRadio);  // already checked; the click still counts

    EXPECT_EQ(ListRows(kNumberList), DomesticRows());
    EXPECT_EQ(Items(), PageItems(57));
    EXPECT_EQ(CurrentSelection(kMainWindow, kPageSelector), 0);
    EXPECT_EQ(PageCount.load(), 57);
    EXPECT_EQ(Caption(kMainWindow, kPlatformStatus), Gbk("已切换至国内号码"));
    EXPECT_EQ(Status(), Text());
    EXPECT_EQ(NewRequests(Sites().primary), Targets{"/dl/1.html"});
    EXPECT_EQ(NewRequests(Sites().secondary), Targets{});
    // The pop-up came last, after the rows and the status, with the busy cursor gone.
    ASSERT_EQ(atPopup.size(), 1u);
    EXPECT_EQ(atPopup[0].rows, DomesticRows());
    EXPECT_EQ(atPopup[0].platformStatus, Gbk("已切换至国内号码"));
    EXPECT_FALSE(atPopup[0].busyCursor);
}

TEST_F(RetrievalTest, EveryDomesticClickListsAgainOnlyAfterThePreviousPopupClosed) {
    std::vector<std::size_t> requestsAtPopup;
    popups_.OnShown([&] { requestsAtPopup.push_back(NewRequests(Sites().primary).size()); });
    ClickControl(kDomesticRadio);
    ClickControl(kDomesticRadio);
    EXPECT_EQ(requestsAtPopup, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(ListRows(kNumberList), DomesticRows());
}

TEST_F(RetrievalTest, DomesticSwitchGoesOnAtOnceWhenThePopupIsAlreadyOpen) {
    popups_.Pause();
    ASSERT_TRUE(LoadWindow(kUpdatePopup));  // modeless, as the start-up check shows it
    // Should the switch wait for the pop-up after all, it waits in an event loop of its own (the
    // test itself runs none): this closes the pop-up from inside that loop, and the test fails.
    bool closedByTest = false;
    driver::RepeatingAction rescue(10, [&] {
        if (driver::EventLoopLevel() == 0) return;
        closedByTest = true;
        driver::CloseWindow(kUpdatePopup);
    });

    ClickControl(kDomesticRadio);
    rescue.Stop();

    EXPECT_FALSE(closedByTest);
    EXPECT_TRUE(driver::WindowOpen(kUpdatePopup));
    EXPECT_EQ(ListRows(kNumberList), DomesticRows());
    popups_.Resume();
}

TEST_F(RetrievalTest, ForeignSwitchListsPageOneWithoutPaginationAndShowsNoPopup) {
    ClickControl(kDomesticRadio);
    ASSERT_EQ(Items().size(), 57u);
    ClickControl(kForeignRadio);

    EXPECT_TRUE(Checked(kMainWindow, kForeignRadio));
    EXPECT_EQ(ListRows(kNumberList),
              GbkRows({{"1", "+1 5550100 ", kSwitchHint}, {"2", "+15550100 ", kSwitchHint}}));
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(CurrentSelection(kMainWindow, kPageSelector), -1);
    EXPECT_EQ(PageCount.load(), 0);
    EXPECT_EQ(Caption(kMainWindow, kPlatformStatus), Gbk("已切换至国外号码"));
    EXPECT_EQ(popups_.Shown(), 1);  // the domestic switch's only
    EXPECT_EQ(NewRequests(Sites().primary), (Targets{"/dl/1.html", "/gw/1.html"}));
}

TEST_F(RetrievalTest, PageCountComesFromTheLastPaginationLinkAndStopsAt9999) {
    struct Case {
        const char* links;
        int pages;
    };
    const Case cases[] = {
        {"<li><a>1</a></li><li><a>2</a></li><li><a>99</a></li><li><a>4</a></li>", 4},
        {"<li><a>1</a></li><li><a>10000</a></li>", 9999},
        {"<li><a>99999999999</a></li>", 9999},
        {"<li><span>1</span></li>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.links);
        Sites().primary.Set("/gw/1.html", Route::Content(ForeignPageWithLinks(c.links)));
        ClickControl(kForeignRadio);
        EXPECT_EQ(PageCount.load(), c.pages);
        EXPECT_EQ(Items(), PageItems(c.pages));
        EXPECT_EQ(CurrentSelection(kMainWindow, kPageSelector), c.pages > 0 ? 0 : -1);
        EXPECT_EQ(ListRows(kNumberList), GbkRows({{"1", "+44 7700900123 ", kSwitchHint}}));
    }
}

// ---- The fetch button ---------------------------------------------------------------------

TEST_F(RetrievalTest, FetchButtonListsTheChosenForeignPageFromTheSecondarySite) {
    Sites().primary.Set("/gw/1.html", Route::Content(ForeignPageWithLinks(
                                          "<li><a>1</a></li><li><a>2</a></li><li><a>5</a></li>")));
    ClickControl(kForeignRadio);
    SetCurrentSelection(kMainWindow, kPageSelector, 2);
    NewRequests(Sites().primary);

    ClickControl(kFetchButton);

    EXPECT_EQ(NewRequests(Sites().secondary), Targets{"/gw/3.html"});
    EXPECT_EQ(NewRequests(Sites().primary), Targets{});
    EXPECT_EQ(ListRows(kNumberList), GbkRows({{"1", "+44 7700900123 ", kFetchHint}}));
    EXPECT_EQ(Status(), Gbk("已成功获取到第3页的号码"));
    // The fetched page's own pagination changes nothing.
    EXPECT_EQ(Items(), PageItems(5));
    EXPECT_EQ(CurrentSelection(kMainWindow, kPageSelector), 2);
    EXPECT_EQ(PageCount.load(), 5);
    EXPECT_EQ(Caption(kMainWindow, kPlatformStatus), Gbk("已切换至国外号码"));
}

TEST_F(RetrievalTest, FetchButtonWithAnEmptySelectorRequestsPageMinusOne) {
    const int row = InsertRow(kMainWindow, kNumberList);
    SetCellText(kMainWindow, kNumberList, row, 1, Gbk(" 10000000000 "));

    ClickControl(kFetchButton);  // the domestic radio button is checked at start

    EXPECT_EQ(NewRequests(Sites().secondary), Targets{"/dl/-1.html"});
    EXPECT_TRUE(ListRows(kNumberList).empty());
    EXPECT_EQ(Status(), Gbk("已成功获取到的号码"));
    EXPECT_EQ(popups_.Shown(), 0);
}

// ---- The start-up listing -------------------------------------------------------------------

TEST_F(RetrievalTest, StartupListingFromTheWorkerAddsPagesWithoutClearingAndWritesNoStatus) {
    AddItem(kMainWindow, kPageSelector, Gbk("旧的一页"), 99);
    const Text warning = Caption(kMainWindow, kPlatformStatus);

    ASSERT_TRUE(RunOnWorker(&LoadFirstDomesticPage));

    EXPECT_EQ(ListRows(kNumberList), DomesticRows());
    auto expected = PageItems(57);
    expected.insert(expected.begin(), {Gbk("旧的一页"), 99});
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(CurrentSelection(kMainWindow, kPageSelector), 0);
    EXPECT_EQ(PageCount.load(), 57);
    EXPECT_EQ(Caption(kMainWindow, kPlatformStatus), warning);
    EXPECT_EQ(Status(), Text());
    EXPECT_EQ(popups_.Shown(), 0);
    EXPECT_EQ(NewRequests(Sites().primary), Targets{"/dl/1.html"});
}

// The user switches to the foreign platform while the worker's listing waits for its slow
// page: the switch emptied the list last, so its rows and pages stand and the worker's arrive
// to nothing (no rows appended, no second "第1页", no page count of its own).
TEST_F(RetrievalTest, AListingTheUserStartsWhileTheWorkerListsIsNeverMixedWithIt) {
    Route slow = Route::Content(kDomesticPage1);
    slow.delay = std::chrono::milliseconds(800);
    Sites().primary.Set("/dl/1.html", slow);
    const Table foreignRows =
        GbkRows({{"1", "+1 5550100 ", kSwitchHint}, {"2", "+15550100 ", kSwitchHint}});

    std::atomic<bool> done = false;
    std::thread worker([&] {
        LoadFirstDomesticPage();
        done = true;
    });
    ASSERT_TRUE(driver::WaitUntil([&] { return !NewRequests(Sites().primary).empty(); }));
    ClickControl(kForeignRadio);
    EXPECT_EQ(ListRows(kNumberList), foreignRows);
    ASSERT_TRUE(driver::WaitUntil([&] { return done.load(); }));
    worker.join();
    driver::ProcessEvents();

    EXPECT_EQ(ListRows(kNumberList), foreignRows);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(PageCount.load(), 0);
}

// The start-up check notes the listings made before it; a switch the user makes before its
// listing begins takes the listing's place, the selector keeps only the switch's pages.
TEST_F(RetrievalTest, TheStartupListingStepsAsideForAListingTheUserMadeDuringTheCheck) {
    static std::uint64_t listingsBefore = 0;
    listingsBefore = NumberListingsSoFar();
    ClickControl(kDomesticRadio);
    ClickControl(kForeignRadio);
    ClickControl(kDomesticRadio);
    ASSERT_EQ(Items(), PageItems(57));
    NewRequests(Sites().primary);

    ASSERT_TRUE(RunOnWorker([] { LoadFirstDomesticPage(listingsBefore); }));

    EXPECT_EQ(ListRows(kNumberList), DomesticRows());
    EXPECT_EQ(Items(), PageItems(57)) << "no page twice";

    // With no listing since the check began, the start-up listing lists as usual.
    ClearItems(kMainWindow, kPageSelector);
    listingsBefore = NumberListingsSoFar();
    ASSERT_TRUE(RunOnWorker([] { LoadFirstDomesticPage(listingsBefore); }));
    EXPECT_EQ(Items(), PageItems(57));
}

// ---- Messages -------------------------------------------------------------------------------

TEST_F(RetrievalTest, DoubleClickListsTheMessagesOfTheNumberBetweenTheFirstTwoSpaces) {
    struct Case {
        std::string_view platform;  // the radio button clicked first
        int row;                    // -1: the empty area below the rows
        const char* path;
        const char* number;
        Table messages;
    };
    const Case cases[] = {
        {kDomesticRadio, 0, "/message/12345678901.html", "12345678901",
         // Cells exactly as matched: the entity and the tag stay.
         GbkRows({{"1", "【示例网】您的验证码是 482913，5分钟内有效。", "2024-05-01 10:00:00"},
                  {"2", "Tom &amp; Jerry: code <b>7731</b>", "3分钟前"},
                  {"3", "Your code is 5566", "1小时前"}})},
        {kForeignRadio, 0, "/message/5550100.html", "5550100",
         GbkRows({{"1", "G-204481 is your verification code.", "刚刚"}})},
        {kForeignRadio, 1, "/message/.html", "", {}},
        {kForeignRadio, -1, "/message/.html", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string(" row ") + std::to_string(c.row));
        ClickControl(c.platform);
        NewRequests(Sites().primary);
        DoubleClickRow(kNumberList, c.row);
        const Targets requests = NewRequests(Sites().primary);
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back(), c.path);
        EXPECT_EQ(CurrentNumber.Get(), Gbk(c.number));
        EXPECT_EQ(ListRows(kMessageList), c.messages);
        EXPECT_EQ(Status(), Gbk(kMessageStatus));
    }
}

TEST_F(RetrievalTest, EachRetrievalReplacesTheMessagesOfTheLast) {
    ClickControl(kDomesticRadio);
    DoubleClickRow(kNumberList, 0);
    ASSERT_EQ(ListRows(kMessageList).size(), 3u);

    Sites().primary.Set("/message/16712345678.html", Route::Content(kMessages5550100));
    DoubleClickRow(kNumberList, 1);
    EXPECT_EQ(ListRows(kMessageList),
              GbkRows({{"1", "G-204481 is your verification code.", "刚刚"}}));
    // The double-click's first press copied the number; the retrieval's status replaced the
    // confirmation.
    EXPECT_EQ(Clipboard(), " 16712345678 ");
    EXPECT_EQ(Status(), Gbk(kMessageStatus));

    Sites().primary.Set("/message/16712345678.html", Route::Content(kNoMessages));
    DoubleClickRow(kNumberList, 1);
    EXPECT_TRUE(ListRows(kMessageList).empty());
    EXPECT_EQ(Status(), Gbk(kMessageStatus));
    EXPECT_EQ(NewRequests(Sites().primary),
              (Targets{"/dl/1.html", "/message/12345678901.html", "/message/16712345678.html",
                       "/message/16712345678.html"}));
}

// ---- Copy actions ---------------------------------------------------------------------------

// A click on either list copies the clicked row's cell whole (the number's cell with its blanks,
// the message as matched) and confirms it; a click below the rows copies the empty text.
TEST_F(RetrievalTest, ClickingARowCopiesItsCellAndConfirmsWhatTheClipboardHolds) {
    ClickControl(kDomesticRadio);
    DoubleClickRow(kNumberList, 0);
    struct Case {
        std::string_view list;
        int row;  // -1: the empty area below the rows
        const char* clipboard;
        const char* status;
    };
    const Case cases[] = {
        {kNumberList, 0, " 12345678901 ", "所选号码 12345678901 已复制"},
        {kNumberList, -1, "", "所选号码已复制"},
        {kMessageList, 1, "Tom &amp; Jerry: code <b>7731</b>", "当前短信内容已成功复制"},
        {kMessageList, -1, "", "当前短信内容已成功复制"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " row " + std::to_string(c.row));
        driver::SetClipboardText("before");
        SetCaption(kMainWindow, kStatusLine, Text());

        ClickRow(c.list, c.row);

        EXPECT_EQ(Clipboard(), c.clipboard);
        EXPECT_EQ(Status(), Gbk(c.status));
    }
}

}  // namespace
}  // namespace smsdock::e2e
