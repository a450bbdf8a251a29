// With both number sites unreachable, every listing and retrieval still ends as it would on
// success, with empty lists and no message raised.

#include <gtest/gtest.h>

#include "retrieval/number_listing.h"
#include "state/control_names.h"
#include "state/globals.h"
#include "state/window_names.h"
#include "tests/e2e/main_window_fixture.h"
#include "tests/ui/gui_harness.h"
#include "text/gbk_literal.h"
#include "ui/list_operations.h"
#include "ui/properties.h"

namespace smsdock::e2e {
namespace {

// Nothing listens on port 1 of the loopback address, and no test can listen there: each
// connection is refused at once.
class UnreachableEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { UseSites("https://127.0.0.1:1", "https://127.0.0.1:1"); }
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new UnreachableEnvironment);

class UnreachableSitesTest : public MainWindowTest {
  protected:
    // Rows from an earlier listing and retrieval, and a page in the selector.
    static void FillLists() {
        for (std::string_view list : {kNumberList, kMessageList}) {
            const int row = InsertRow(kMainWindow, list);
            SetCellText(kMainWindow, list, row, 0, Text("1"));
            SetCellText(kMainWindow, list, row, 1, Gbk(" 12345678901 "));
        }
        AddItem(kMainWindow, kPageSelector, Gbk("第1页"), 1);
        SetCurrentSelection(kMainWindow, kPageSelector, 0);
    }
    static bool Empty(std::string_view list) { return ListRows(list).empty(); }
};

TEST_F(UnreachableSitesTest, ListingsEmptyTheListAndWriteTheirUsualTexts) {
    FillLists();
    ClickControl(kFetchButton);
    EXPECT_TRUE(Empty(kNumberList));
    EXPECT_EQ(Caption(kMainWindow, kStatusLine), Gbk("已成功获取到第1页的号码"));

    FillLists();
    ClickControl(kForeignRadio);
    EXPECT_TRUE(Empty(kNumberList));
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(PageCount.load(), 0);
    EXPECT_EQ(Caption(kMainWindow, kPlatformStatus), Gbk("已切换至国外号码"));

    FillLists();
    ClickControl(kDomesticRadio);
    EXPECT_TRUE(Empty(kNumberList));
    EXPECT_EQ(Caption(kMainWindow, kPlatformStatus), Gbk("已切换至国内号码"));
    EXPECT_EQ(popups_.Shown(), 1);  // still shown

    FillLists();
    ASSERT_TRUE(RunOnWorker(&LoadFirstDomesticPage));
    EXPECT_TRUE(Empty(kNumberList));
    EXPECT_EQ(CurrentSelection(kMainWindow, kPageSelector), 0);  // the old page stays
}

TEST_F(UnreachableSitesTest, RetrievalEmptiesTheMessagesAndWritesItsUsualStatus) {
    FillLists();
    DoubleClickRow(kNumberList, 0);
    EXPECT_TRUE(Empty(kMessageList));
    EXPECT_EQ(CurrentNumber.Get(), Text("12345678901"));
    EXPECT_EQ(Caption(kMainWindow, kStatusLine),
              Gbk("当前号码最近的短信获取成功-部分平台的短信无法获取"));
    EXPECT_FALSE(Empty(kNumberList));
}

}  // namespace
}  // namespace smsdock::e2e
