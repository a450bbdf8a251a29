#pragma once

// The rows of a list view as the window layer keeps them: each cell's text exactly as written
// and the form that is shown, and each row's marks, with the emphasized part counted again in
// the units of the shown text. A backend's view draws from these. Internal to the window layer;
// window thread only.

#include <string>
#include <vector>

#include "text/text.h"
#include "ui/list_operations.h"
#include "ui/window_description.h"

namespace smsdock {

// The text colour of a marked row, and of an emphasized part outside the selection; inside the
// selection the emphasized part takes the selection's own text colour, made bold.
inline constexpr Colour kMarkedRowColour = 0x008000;  // 0, 128, 0
inline constexpr Colour kEmphasisColour = 0xCD0000;   // 0, 0, 205
// A list's colours unless its description gives others.
inline constexpr Colour kListTextColour = 0x000000;
inline constexpr Colour kListBackColour = 0xFFFFFF;

// Where the emphasized bytes [start, start + length) of a GBK text fall in its UTF-16 form:
// {start, length} in UTF-16 units. A length that runs past the end stops there.
struct ShownPart {
    int start = 0;
    int length = 0;
    friend bool operator==(const ShownPart&, const ShownPart&) = default;
};
ShownPart ShownPartOf(const Text& text, int start, int length);

class ListRows {
  public:
    struct Cell {
        Text text{};
        std::u16string shown{};
    };
    struct Row {
        std::vector<Cell> cells{};
        bool marked = false;
        std::u16string toolTip{};
        int emphasisColumn = -1;  // -1: no emphasized part
        ShownPart emphasis{};
    };

    explicit ListRows(int columns) : columns_(columns) {}

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return columns_; }
    bool Holds(int row, int column) const {
        return row >= 0 && row < RowCount() && column >= 0 && column < columns_;
    }
    // A row that Holds(row, 0).
    const Row& At(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    void Clear() { rows_.clear(); }
    // Appends an empty row; its index.
    int AppendRow();
    // Appends the rows, cells in column order (missing cells empty, extra cells dropped).
    void AppendRows(const std::vector<std::vector<Text>>& rows);
    // Outside the rows nothing changes.
    void SetCell(int row, int column, const Text& text);
    Text CellText(int row, int column) const;
    // Replaces the row's marks; an emphasis outside the cell's text leaves none.
    void SetMarks(int row, const RowMarks& marks);

  private:
    int columns_;
    std::vector<Row> rows_;
};

}  // namespace smsdock
