// How a list draws a row beyond its texts: marked in the second colour, a tooltip, an
// emphasized part of a cell that stays readable on the selection.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "tests/ui/gui_harness.h"
#include "tests/ui/test_windows.h"
#include "text/gbk_literal.h"
#include "ui/list_operations.h"
#include "ui/list_rows.h"
#include "ui/properties.h"
#include "ui/test_driver.h"

namespace smsdock {
namespace {

using gui::kTestWindow;

class RowMarksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gui::LoadTestWindow();
        for (int i = 0; i < 3; ++i)
            SetCellText(kTestWindow, "列表", InsertRow(kTestWindow, "列表"), 1, Gbk("█████"));
    }
    void TearDown() override { driver::CloseAllWindows(); }

    static std::set<Colour> CellColours(int row, int column) {
        return driver::Grab(kTestWindow, "列表")
            .ColoursIn(driver::CellPlace(kTestWindow, "列表", row, column));
    }
};

TEST_F(RowMarksTest, AMarkedRowIsDrawnInTheSecondColourWithItsTooltipUntilTheRowsGo) {
    SetRowMarks(kTestWindow, "列表", 1, {.marked = true, .toolTip = Gbk("号码已下架")});
    EXPECT_TRUE(driver::RowMarked(kTestWindow, "列表", 1));
    EXPECT_FALSE(driver::RowMarked(kTestWindow, "列表", 0));
    EXPECT_EQ(driver::RowToolTip(kTestWindow, "列表", 1), "号码已下架");
    EXPECT_EQ(driver::RowToolTip(kTestWindow, "列表", 0), std::nullopt);
    EXPECT_TRUE(CellColours(1, 1).count(kMarkedRowColour));
    EXPECT_FALSE(CellColours(0, 1).count(kMarkedRowColour));

    DeleteAllRows(kTestWindow, "列表");
    InsertRow(kTestWindow, "列表");
    InsertRow(kTestWindow, "列表");
    EXPECT_FALSE(driver::RowMarked(kTestWindow, "列表", 1));
    EXPECT_EQ(driver::RowToolTip(kTestWindow, "列表", 1), std::nullopt);
}

TEST_F(RowMarksTest, TheEmphasizedPartHasItsColourExceptOnTheSelection) {
    // The part is three full blocks, 6 bytes from byte 7 of the GBK text, so that its colour
    // shows unblended by the edges of the glyphs.
    SetCellText(kTestWindow, "列表", 1, 1, Gbk("验证码 ███"));
    SetRowMarks(kTestWindow, "列表", 1,
                {.emphasisColumn = 1, .emphasisStart = 7, .emphasisLength = 6});
    EXPECT_TRUE(CellColours(1, 1).count(kEmphasisColour));
    EXPECT_FALSE(CellColours(0, 1).count(kEmphasisColour));

    // On the selection's colour the part is drawn as the rest of the row's text is.
    driver::ClickCell(kTestWindow, "列表", 1, 0);
    ASSERT_EQ(SelectedRow(kTestWindow, "列表"), 1);
    EXPECT_FALSE(CellColours(1, 1).count(kEmphasisColour));
}

}  // namespace
}  // namespace smsdock
