#pragma once

// The operations on the rows of a list view and on the items of a combo box (a drop-down list
// whose every item carries an integer value). Any thread may call these (see lifecycle.h).

#include <cstdint>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace smsdock {

// ---- List views -----------------------------------------------------------------------------

void DeleteAllRows(std::string_view window, std::string_view list);
// How many times DeleteAllRows has emptied the list since its window was built (0 when there is
// no such list): a listing that notes it right after emptying the list can tell later whether
// another listing has emptied it since.
std::uint64_t RowsDeletedCount(std::string_view window, std::string_view list);
// Appends an empty row and returns its 0-based index; -1 when there is no such list.
int InsertRow(std::string_view window, std::string_view list);
// Appends rows of cell texts in column order, as InsertRow and SetCellText for each cell would,
// in one step.
void AppendRows(std::string_view window, std::string_view list,
                const std::vector<std::vector<Text>>& rows);
void SetCellText(std::string_view window, std::string_view list, int row, int column,
                 const Text& text);
// The cell's text; "" for a row or column outside the list (row -1 included).
Text GetCellText(std::string_view window, std::string_view list, int row, int column);

// How a row is drawn beyond its texts. Emptying the list drops the marks with the rows.
struct RowMarks {
    bool marked = false;  // drawn in the list's second colour
    Text toolTip{};       // shown when the pointer rests on the row; "" for none
    // A part of one cell drawn emphasized (bold, in a colour that stays readable on the
    // selection): `emphasisLength` bytes of the cell's text from byte `emphasisStart`.
    int emphasisColumn = -1;
    int emphasisStart = 0;
    int emphasisLength = 0;
};
// Replaces the marks of a row; the cell texts stay as they are.
void SetRowMarks(std::string_view window, std::string_view list, int row, const RowMarks& marks);

// ---- Combo boxes ----------------------------------------------------------------------------

void ClearItems(std::string_view window, std::string_view combo);
void AddItem(std::string_view window, std::string_view combo, const Text& text, int value);
// "" for an index outside the items.
Text GetItemText(std::string_view window, std::string_view combo, int index);
// -1 for an index outside the items.
int GetItemValue(std::string_view window, std::string_view combo, int index);

}  // namespace smsdock
