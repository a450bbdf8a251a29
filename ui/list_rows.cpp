/*
 * Keeps the cells and marks of a list view, with each cell holding its GBK text beside the UTF-16
 * form converted once when the cell is written. SetMarks turns an emphasis given in GBK bytes into
 * UTF-16 units through ShownPartOf, so drawing needs no further conversion.
 */
#include "ui/list_rows.h"

#include <string>

#include "text/code_page.h"

namespace smsdock {

namespace {

ListRows::Cell CellOf(const Text& text) {
    return {text, GbkToUtf16String(text)};
}

int Units(const std::string& gbk) {
    return static_cast<int>(GbkToUtf16String(Text(gbk)).size());
}

}  // namespace

// Take a text of two double-byte characters followed by "ab" (6 bytes), with start 4 and length 9.
// The 4-byte prefix gives 2 units, and since substr stops at the end the slice is "ab", giving 2
// units. The result is {2, 2}.
ShownPart ShownPartOf(const Text& text, int start, int length) {
    const std::string& bytes = text.str();
    const auto from = static_cast<std::size_t>(start);
    return {Units(bytes.substr(0, from)),
            Units(bytes.substr(from, static_cast<std::size_t>(length)))};
}

int ListRows::AppendRow() {
    rows_.push_back({.cells = std::vector<Cell>(static_cast<std::size_t>(columns_))});
    return RowCount() - 1;
}

void ListRows::AppendRows(const std::vector<std::vector<Text>>& rows) {
    rows_.reserve(rows_.size() + rows.size());
    for (const std::vector<Text>& texts : rows) {
        std::vector<Cell>& cells =
            rows_.emplace_back(Row{.cells = std::vector<Cell>(static_cast<std::size_t>(columns_))})
                .cells;
        for (std::size_t column = 0; column < cells.size() && column < texts.size(); ++column)
            cells[column] = CellOf(texts[column]);
    }
}

void ListRows::SetCell(int row, int column, const Text& text) {
    if (!Holds(row, column)) return;
    rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = CellOf(text);
}

Text ListRows::CellText(int row, int column) const {
    if (!Holds(row, column)) return {};
    return At(row).cells[static_cast<std::size_t>(column)].text;
}

void ListRows::SetMarks(int row, const RowMarks& marks) {
    if (!Holds(row, 0)) return;
    Row& target = rows_[static_cast<std::size_t>(row)];
    target.marked = marks.marked;
    target.toolTip = GbkToUtf16String(marks.toolTip);
    // The old emphasis is cleared before the new one is checked, so an invalid or empty emphasis
    // leaves the row with none rather than keeping the previous part.
    target.emphasisColumn = -1;
    target.emphasis = {};
    if (!Holds(row, marks.emphasisColumn) || marks.emphasisStart < 0 || marks.emphasisLength <= 0)
        return;
    const Text& text = target.cells[static_cast<std::size_t>(marks.emphasisColumn)].text;
    // A start at or past the text's end, including any start on an empty cell, is dropped here,
    // which also keeps substr in ShownPartOf from being given a position beyond the string.
    if (marks.emphasisStart >= text.size()) return;
    target.emphasisColumn = marks.emphasisColumn;
    target.emphasis = ShownPartOf(text, marks.emphasisStart, marks.emphasisLength);
}

}  // namespace smsdock
