// The rows a list view draws from: an emphasized part given in GBK bytes, counted again in the
// UTF-16 units the backends draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/code_page.h"
#include "text/gbk_literal.h"
#include "ui/list_rows.h"

namespace smsdock {
namespace {

// Each case is traced from GBK bytes to UTF-16 units. The 8 bytes of 【网站】 are 4 units and the 12
// bytes of 您的验证码是 are 6 units, so the digits at byte 20 start at unit 10. All 28 bytes make 17
// units.
TEST(ListRowsTest, EmphasisBytesBecomeUnitsOfTheShownText) {
    // "【网站】您的验证码是123456。" : 8 GBK bytes before "您", 20 before the digits.
    const Text message = Gbk("【网站】您的验证码是123456。");
    struct Case {
        const char* name;
        int column, start, length;
        int expectedColumn;  // -1: no emphasis
        ShownPart expected;
    };
    const std::vector<Case> cases = {
        {"digits after Chinese", 1, 20, 6, 1, {10, 6}},
        {"Chinese part", 1, 8, 4, 1, {4, 2}},
        {"whole text", 1, 0, 28, 1, {0, 17}},
        {"length past the end stops there", 1, 20, 100, 1, {10, 7}},
        {"start at the end", 1, 28, 2, -1, {}},
        {"negative start", 1, -1, 4, -1, {}},
        {"empty length", 1, 20, 0, -1, {}},
        {"column outside the row", 2, 0, 4, -1, {}},
        {"no column", -1, 0, 4, -1, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh list, so no case sees another case's marks.
        ListRows rows(2);
        rows.AppendRows({{Gbk("13800138000"), message}});
        // These earlier marks put an emphasis in column 1. The cases expecting -1 show that the
        // second SetMarks clears it rather than keeping the old emphasis.
        rows.SetMarks(0, {.emphasisColumn = 1, .emphasisStart = 0, .emphasisLength = 2});
        rows.SetMarks(0, {.marked = true,
                          .toolTip = Gbk("验证码"),
                          .emphasisColumn = c.column,
                          .emphasisStart = c.start,
                          .emphasisLength = c.length});
        const ListRows::Row& row = rows.At(0);
        // New marks replace the old ones entirely.
        EXPECT_EQ(row.emphasisColumn, c.expectedColumn) << c.name;
        EXPECT_EQ(row.emphasis, c.expected) << c.name;
        EXPECT_TRUE(row.marked) << c.name;
        EXPECT_EQ(row.toolTip, u"验证码") << c.name;
        // Emphasis changes only the marks, never the cell's own GBK bytes.
        EXPECT_EQ(rows.CellText(0, 1), message) << c.name;
    }
}

TEST(ListRowsTest, CellsKeepTheirBytesAndOutOfRangeWritesChangeNothing) {
    ListRows rows(2);
    // A missing cell stays empty, an extra one is dropped.
    rows.AppendRows({{Gbk("甲")}, {Gbk("乙"), Gbk("丙"), Gbk("丁")}});
    // AppendRow returns the new row's index, which is 2 after the two rows above.
    EXPECT_EQ(rows.AppendRow(), 2);
    // The ampersand, line break and angle brackets are stored as given, with no escaping.
    rows.SetCell(2, 1, Text("a&b\r\n<i>"));
    // Row -1, row 3 past the last row, and column 2 past the two columns are all out of range.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {0, 2}})
        rows.SetCell(row, column, Gbk("错"));
    // Row 3 does not exist, so no row may end up marked.
    rows.SetMarks(3, {.marked = true});

    const std::vector<std::vector<Text>> expected = {
        {Gbk("甲"), Text()}, {Gbk("乙"), Gbk("丙")}, {Text(), Text("a&b\r\n<i>")}};
    ASSERT_EQ(rows.RowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Text& text =
                expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            EXPECT_EQ(rows.CellText(row, column), text) << row << "," << column;
            // Each cell's shown UTF-16 string is the conversion of its GBK bytes, empty cells
            // included.
            EXPECT_EQ(rows.At(row).cells[static_cast<std::size_t>(column)].shown,
                      GbkToUtf16String(text))
                << row << "," << column;
        }
        EXPECT_FALSE(rows.At(row).marked);
    }
    // Reads outside the row's columns or the list's rows give an empty Text.
    EXPECT_EQ(rows.CellText(0, 2), Text());
    EXPECT_EQ(rows.CellText(3, 0), Text());
}

}  // namespace
}  // namespace smsdock
