/*
 * Turns a block of flag bits into the column layout and cell callbacks of a grid view. The column
 * table is built at compile time, and MakeSpec adds one binding per column in the same order, with
 * even columns as labels and odd ones as flags. Nothing is cached: a callback works out its
 * function from row and column and goes straight to the block.
 */
#include "settings/CustomCodeGrid.h"

#include <utility>

namespace CustomCode {

using GridView::CellAction::None;
using GridView::CellAction::Toggle;
using GridView::CellKind::Check;
using GridView::CellKind::ReadOnly;

namespace {

constexpr int kLabelWidth = 96, kFlagWidth = 32;

// Enter, Space and a double click switch the function of the cell, a label
// the function beside it.
constexpr GridView::GridColumnSpec LabelColumn(int col) {
    return {col, 0, kLabelWidth, {}, ReadOnly, 0, Toggle, Toggle, Toggle, None};
}
constexpr GridView::GridColumnSpec FlagColumn(int col) {
    return {col, 0, kFlagWidth, FlagList, Check, 0, Toggle, Toggle, Toggle, None};
}

constexpr auto kColumns = [] {
    std::array<GridView::GridColumnSpec, Cols> columns{};
    for (int c = 0; c < Cols; ++c)
        columns[static_cast<std::size_t>(c)] = c % 2 == 0 ? LabelColumn(c) : FlagColumn(c);
    return columns;
}();

}  // namespace

std::string Label(int function, const std::string& prefix) {
    return prefix + std::to_string(function + 1);
}

std::span<const GridView::GridColumnSpec> Columns() {
    return kColumns;
}

GridView::ViewSpec MakeSpec(Block& block, std::string prefix) {
    GridView::ViewSpec v;
    v.columns = Columns();
    v.headerRows = 0;
    v.records = Rows;
    v.typing = false;  // cells switch, they are not typed into
    v.dataAlign = GridView::CellAlign::Left;
    v.markAlign = GridView::CellAlign::Centre;
    // The callbacks keep this pointer after MakeSpec has returned, so the block must outlive the
    // view and stay at its address.
    Block* data = &block;
    for (int c = 0; c < Cols; ++c) {
        GridView::ColumnBinding b;
        if (c % 2 == 0) {
            b.format = [c, prefix](const CloneImage&, int row) {
                return GridView::CellValue{Label(FunctionAt(row, c), prefix)};
            };
            b.cycle = [c, data](CloneImage&, int row, std::string_view) {
                // Row 5 of column 2 gives function 37, which is bit 1 of value 9; the flag in
                // column 3 leads to the same bit.
                const int function = FunctionAt(row, c);
                SetOn(*data, function, !IsOn(*data, function));
            };
        } else {
            b.format = [c, data](const CloneImage&, int row) {
                return GridView::CellValue{IsOn(*data, FunctionAt(row, c)) ? FlagList[1].text : FlagList[0].text};
            };
            b.write = [c, data](CloneImage&, int row, std::uint32_t on) { SetOn(*data, FunctionAt(row, c), on != 0); };
        }
        v.bindings.push_back(std::move(b));
    }
    return v;
}

}  // namespace CustomCode
