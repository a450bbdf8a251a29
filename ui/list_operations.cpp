/*
 * Each list-view and combo-box operation looks up the named control of the named window and hands
 * the work to that Control's own method. OnControl serves calls with no result and WithControl
 * calls that return one. The value given to WithControl before the lambda is the result when there
 * is no such control. That is how RowsDeletedCount reports 0, InsertRow -1, and the text getters
 * an empty Text.
 */
#include "ui/list_operations.h"

#include "ui/control_access.h"

namespace smsdock {

void DeleteAllRows(std::string_view window, std::string_view list) {
    OnControl(window, list, [](Control& c) { c.DeleteAllRows(); });
}

std::uint64_t RowsDeletedCount(std::string_view window, std::string_view list) {
    return WithControl(window, list, std::uint64_t{0},
                       [](Control& c) { return c.RowsDeletedCount(); });
}

int InsertRow(std::string_view window, std::string_view list) {
    return WithControl(window, list, -1, [](Control& c) { return c.InsertRow(); });
}

void AppendRows(std::string_view window, std::string_view list,
                const std::vector<std::vector<Text>>& rows) {
    OnControl(window, list, [&](Control& c) { c.AppendRows(rows); });
}

void SetCellText(std::string_view window, std::string_view list, int row, int column,
                 const Text& text) {
    OnControl(window, list, [&](Control& c) { c.SetCellText(row, column, text); });
}

Text GetCellText(std::string_view window, std::string_view list, int row, int column) {
    return WithControl(window, list, Text(), [&](Control& c) { return c.CellText(row, column); });
}

void SetRowMarks(std::string_view window, std::string_view list, int row, const RowMarks& marks) {
    OnControl(window, list, [&](Control& c) { c.SetRowMarks(row, marks); });
}

void ClearItems(std::string_view window, std::string_view combo) {
    OnControl(window, combo, [](Control& c) { c.ClearItems(); });
}

void AddItem(std::string_view window, std::string_view combo, const Text& text, int value) {
    OnControl(window, combo, [&](Control& c) { c.AddItem(text, value); });
}

Text GetItemText(std::string_view window, std::string_view combo, int index) {
    return WithControl(window, combo, Text(), [&](Control& c) { return c.ItemText(index); });
}

int GetItemValue(std::string_view window, std::string_view combo, int index) {
    // -1 is both the answer for a missing combo box and, per the header, for an index outside the
    // items, so a stored item value of -1 cannot be told apart from either case.
    return WithControl(window, combo, -1, [&](Control& c) { return c.ItemValue(index); });
}

}  // namespace smsdock
