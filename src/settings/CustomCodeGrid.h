#pragma once
// The grid of "Custom Code Edit": the marketing dialog's custom type code as
// 256 numbered on/off functions over a block of 64 values, one per
// hexadecimal digit of the code. Function i is bit i mod 4 of value i / 4;
// in the grid of 32 rows and 16 columns it stands in row i mod 32, its label
// in column 2 (i / 32) and its flag beside it. A switched-on flag has no
// text and shows a mark; a switched-off one reads " - ". Window-free: the
// dialog shows this view on the grid-view framework.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "image/ItemList.h"
#include "ui/GridColumnSpec.h"
#include "ui/GridViewModel.h"

namespace CustomCode {

inline constexpr int Functions = 256, Rows = 32, Cols = 16;
using Block = std::array<std::uint8_t, 64>;

inline constexpr const char* OffText = " - ";
// The flag column's list: the text of each state.
inline constexpr ST_DISPDATA FlagList[] = {{0, " - ", ""}, {1, "", ""}, {ItemListEnd, "", ""}};

constexpr int RowOf(int function) {
    return function % Rows;
}
constexpr int FlagColOf(int function) {
    return 2 * (function / Rows) + 1;
}
// The function of a cell; a label cell names the function beside it.
constexpr int FunctionAt(int row, int col) {
    return (col / 2) * Rows + row;
}
constexpr bool IsOn(const Block& block, int function) {
    return (block[static_cast<std::size_t>(function / 4)] >> (function % 4)) & 1;
}
// Sets one function's bit; the upper four bits of each value are kept.
constexpr void SetOn(Block& block, int function, bool on) {
    auto& value = block[static_cast<std::size_t>(function / 4)];
    const auto bit = static_cast<std::uint8_t>(1u << (function % 4));
    value = static_cast<std::uint8_t>(on ? value | bit : value & ~bit);
}
// `prefix` ("function-" in the language) and the function's number counted from 1.
std::string Label(int function, const std::string& prefix = "function-");

// The grid's columns: label and flag of each of the eight column pairs.
std::span<const GridView::GridColumnSpec> Columns();
// The grid over `block`: switching a function (by its flag or its label)
// changes its bit there. `prefix` is the labels' word.
GridView::ViewSpec MakeSpec(Block& block, std::string prefix);

}  // namespace CustomCode
