// The custom code grid on the grid-view framework, without windows: where
// each function stands, which bit a flag or a label switches, and that
// switching keeps every other bit.
#include <gtest/gtest.h>

#include "settings/CustomCodeGrid.h"

using namespace CustomCode;
using GridView::GridViewModel;

namespace {

GridViewModel Grid(Block& block, const std::string& prefix = "function-") {
    GridViewModel grid(MakeSpec(block, prefix));
    grid.Refresh();
    return grid;
}

}  // namespace

TEST(CustomCodeGrid, LabelsAndFlagsStandWhereTheirFunctionIs) {
    Block block{};
    block[8] = 0x01;   // function 33
    block[63] = 0x08;  // function 256
    const GridViewModel grid = Grid(block);
    EXPECT_EQ(grid.HeaderRows(), 0);
    EXPECT_EQ(grid.Rows(), Rows);
    EXPECT_EQ(grid.Cols(), Cols);
    const struct {
        int row, col;
        const char* text;
    } cells[] = {
        {0, 0, "function-1"},   {0, 1, OffText},         {0, 2, "function-33"}, {0, 3, ""},
        {31, 0, "function-32"}, {1, 2, "function-34"},   {31, 14, "function-256"}, {31, 15, ""},
        {30, 15, OffText},
    };
    for (const auto& c : cells) EXPECT_EQ(grid.Text(c.row, c.col), c.text) << c.row << "," << c.col;
    EXPECT_EQ(Grid(block, "Funktion-").Text(4, 6), "Funktion-101");

    for (int c = 0; c < Cols; ++c) {
        const auto& column = grid.Column(c);
        EXPECT_EQ(column.width, c % 2 == 0 ? 96 : 32) << c;
        EXPECT_EQ(column.kind, c % 2 == 0 ? GridView::CellKind::ReadOnly : GridView::CellKind::Check) << c;
        for (auto gesture : {GridView::Gesture::Space, GridView::Gesture::DoubleClick, GridView::Gesture::Enter})
            EXPECT_EQ(grid.ActionOf(c, gesture), GridView::CellAction::Toggle) << c;
        EXPECT_EQ(grid.ActionOf(c, GridView::Gesture::Click), GridView::CellAction::None) << c;
        EXPECT_FALSE(grid.BeginEdit(0, c).allowed) << c;
    }
}

// A flag switches its own function, a label the function beside it: one
// bit of one value changes, the upper four bits of every value stay.
TEST(CustomCodeGrid, SwitchingChangesOneBit) {
    const struct {
        int row, col;
        std::size_t value;
        std::uint8_t bit;
    } cases[] = {
        {0, 1, 0, 0x01},    // function 1 by its flag
        {0, 2, 8, 0x01},    // function 33 by its label
        {5, 15, 57, 0x02},  // function 230
        {31, 14, 63, 0x08}, // function 256 by its label
        {3, 0, 0, 0x08},    // function 4
    };
    for (const auto& c : cases) {
        Block block;
        block.fill(0xF0);
        GridViewModel grid = Grid(block);
        const int flagRow = c.row, flagCol = c.col | 1;
        grid.CycleCell(c.row, c.col);
        Block expected;
        expected.fill(0xF0);
        expected[c.value] |= c.bit;
        EXPECT_EQ(block, expected) << c.row << "," << c.col;
        EXPECT_EQ(grid.Text(flagRow, flagCol), "") << c.row << "," << c.col;
        grid.CycleCell(c.row, c.col);
        expected[c.value] &= static_cast<std::uint8_t>(~c.bit);
        EXPECT_EQ(block, expected) << c.row << "," << c.col;
        EXPECT_EQ(grid.Text(flagRow, flagCol), OffText) << c.row << "," << c.col;
    }
}
