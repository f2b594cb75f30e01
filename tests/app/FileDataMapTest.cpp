// The image editor's dump layout, page list, address jump and cell input.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/FileDataMap.h"

using namespace FileDataMap;

TEST(FileDataMap, RowsShowTheHeaderAndBothFlashHalvesUnderTheirAddresses) {
    struct Case {
        int row;
        const char* address;
        int offset;
    };
    // Each row holds 16 bytes. Rows 0 to 63 are the header, 64 to 575 and 576 to 1087 the flash
    // halves. Row 65 is one row into the first half: address 2D000 + 10, offset 0x0400 + 0x10.
    // Header text is not the image offset: row 2 shows 00010 but lies at 0x0020.
    const Case cases[] = {
        {0, "00000", 0x0000},    {1, "", 0x0010},          {2, "00010", 0x0020},
        {63, "", 0x03F0},        {64, "2D000", 0x0400},    {65, "2D010", 0x0410},
        {575, "2EFF0", 0x23F0},  {576, "F1000", 0x2400},   {1087, "F2FF0", 0x43F0},
        {1088, "", 0x4400},  // the trailer is not shown
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddressText(c.row), c.address) << c.row;
        EXPECT_EQ(ImageOffsetOfRow(c.row), c.offset) << c.row;
    }
    // Every shown byte lies inside the image, the last row ends at the trailer.
    EXPECT_EQ(ImageOffsetOfRow(DataRows - 1) + BytesPerRow, 0x4400);
}

TEST(FileDataMap, AddressesAndPagesPlaceTheCursor) {
    struct Case {
        std::uint32_t address;
        std::optional<Place> place;
    };
    // Both edges of each shown area are tried, with the nearest address outside. 0x2D012 is 0x12
    // past the start of its area, so one row below 64 and byte 2. In the header the address counts
    // as the image offset, 0x03FF being row 63, byte 15.
    const Case cases[] = {
        {0x0000, Place{0, 0}},      {0x03FF, Place{63, 15}},   {0x0400, std::nullopt},
        {0x2CFFF, std::nullopt},    {0x2D000, Place{64, 0}},   {0x2D012, Place{65, 2}},
        {0x2EFFF, Place{575, 15}},  {0x2F000, std::nullopt},   {0x30000, std::nullopt},
        {0xF0FFF, std::nullopt},    {0xF1000, Place{576, 0}},  {0xF2FFF, Place{1087, 15}},
        {0xF3000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceAddress(c.address), c.place) << std::hex << c.address;

    // Every row the jump places shows the address it was given.
    for (std::uint32_t address : {0x2D010u, 0x2EFF0u, 0xF1230u})
        EXPECT_EQ(AddressText(PlaceAddress(address)->row), (std::ostringstream() << std::uppercase << std::hex << address).str());

    struct PageCase {
        const char* text;
        std::optional<int> page;
    };
    // Pages are hexadecimal, 0 to F, and "P" is the header as page -1. "10" is 16, one past the
    // last page, and a text with any wrong character is refused whole.
    const PageCase pages[] = {{"P", -1}, {"00", 0}, {"0", 0}, {"0F", 15}, {"f", 15}, {"10", std::nullopt},
                              {"", std::nullopt}, {"0G", std::nullopt}, {"PP", std::nullopt}};
    for (const auto& c : pages) EXPECT_EQ(PageFromText(c.text), c.page) << c.text;
    // The rows follow 64 + 64 * page, so page 15 starts at 64 + 960 = 1024, and -1 gives 0 without
    // a special case.
    EXPECT_EQ(FirstRowOfPage(-1), 0);
    EXPECT_EQ(FirstRowOfPage(0), 64);
    EXPECT_EQ(FirstRowOfPage(15), 1024);
    EXPECT_EQ(PageText(-1), "P");
    EXPECT_EQ(PageText(10), "0A");
}

TEST(FileDataMap, CellInputTakesHexadecimalDigitsOnly) {
    EXPECT_EQ(FilterCellKey('a'), 'A');
    EXPECT_EQ(FilterCellKey('F'), 'F');
    EXPECT_EQ(FilterCellKey('7'), '7');
    // Backspace, Enter and Escape must get through for editing to work. Other control codes do
    // not, as 0x1F below shows; a result of 0 means the key is dropped.
    for (int passes : {8, 13, 27}) EXPECT_EQ(FilterCellKey(passes), passes);
    for (int dropped : {int('g'), int('G'), int(' '), int('-'), 0xE4, 0x1F}) EXPECT_EQ(FilterCellKey(dropped), 0) << dropped;

    // Reading stops at the first character that is no digit, so "1G" gives 1 and an empty text 0.
    // No input is an error here, unlike ParseAddress below, which refuses "2X" and an empty text.
    EXPECT_EQ(ParseCellByte("A"), 0x0A);
    EXPECT_EQ(ParseCellByte("ff"), 0xFF);
    EXPECT_EQ(ParseCellByte("1G"), 0x01);
    EXPECT_EQ(ParseCellByte(""), 0x00);
    EXPECT_EQ(ParseCellByte("123"), 0x23);  // low eight bits

    EXPECT_EQ(ParseAddress("2D012"), 0x2D012u);
    EXPECT_EQ(ParseAddress("2d012"), 0x2D012u);
    EXPECT_EQ(ParseAddress(""), std::nullopt);
    EXPECT_EQ(ParseAddress("2X"), std::nullopt);
}

// The grid's view of the image: each byte cell shows and stores the byte
// under its address, nothing else.
TEST(FileDataMap, ByteCellsShowAndStoreTheirOwnByte) {
    CloneImage image;
    // Multiplying by 7 gives 256 different values in any 256 successive bytes, so a cell that
    // reads from a neighbouring offset shows the wrong text.
    for (std::size_t i = 0; i < CloneImage::Size; ++i) image[i] = static_cast<std::uint8_t>(i * 7);
    GridView::GridViewModel grid(MakeSpec(), image);
    grid.Refresh();
    EXPECT_EQ(grid.Rows(), GridHeaderRows + DataRows);
    EXPECT_EQ(grid.Cols(), FirstByteColumn + BytesPerRow);
    EXPECT_EQ(grid.Text(0, FirstByteColumn), "+00");
    EXPECT_EQ(grid.Text(0, FirstByteColumn + 15), "+0F");
    EXPECT_EQ(grid.Column(AddressColumn).width, 68);
    EXPECT_EQ(grid.Column(FirstByteColumn).width, 32);

    struct Case {
        int row, col;  // data row, byte column
        const char* typed;
        std::uint8_t stored;
    };
    const Case cases[] = {{0, 0, "A", 0x0A}, {2, 15, "ff", 0xFF}, {64, 0, "1G", 0x01},
                          {576, 3, "C5", 0xC5}, {1087, 15, "", 0x00}};
    for (const auto& c : cases) {
        const int row = GridHeaderRows + c.row, col = FirstByteColumn + c.col;
        // Data row 576, column 3 gives 0x2400 + 3 = 0x2403. The header rows and the address column
        // are added only for the grid's own coordinates above.
        const std::size_t at = static_cast<std::size_t>(ImageOffsetOfRow(c.row) + c.col);
        EXPECT_EQ(grid.Text(row, AddressColumn), AddressText(c.row));
        char shown[3];
        std::snprintf(shown, sizeof shown, "%02X", image[at]);
        EXPECT_EQ(grid.Text(row, col), shown) << c.row;
        const auto start = grid.BeginEdit(row, col);
        EXPECT_TRUE(start.allowed);
        EXPECT_EQ(start.maxLength, 2);
        // Copied before the edit and changed in one byte, so comparing whole images also catches a
        // write to any other offset.
        CloneImage expected = image;
        expected[at] = c.stored;
        grid.SetText(row, col, c.typed);
        EXPECT_TRUE(grid.CommitCell(row, col));
        EXPECT_TRUE(image == expected) << c.row << " " << c.typed;
        std::snprintf(shown, sizeof shown, "%02X", c.stored);
        EXPECT_EQ(grid.Text(row, col), shown);
    }
    // Addresses are derived from the row, so their cells refuse editing.
    EXPECT_FALSE(grid.BeginEdit(GridHeaderRows, AddressColumn).allowed);
    EXPECT_EQ(grid.FilterKey(FirstByteColumn, U'a').key, U'A');
    EXPECT_EQ(grid.FilterKey(FirstByteColumn, U'g').key, 0u);
}
