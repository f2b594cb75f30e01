// The 5-tone tone table on the grid-view framework, without windows: tone
// and period cells from the image, what an edit, a paste and the OK pass
// store, which cells take input, and the USER decode band check.
#include <gtest/gtest.h>

#include <algorithm>

#include "image/ItemsTone.h"
#include "tone/FiveToneTable.h"

using namespace FiveToneTable;
using GridView::GridViewModel;

namespace {

// A tone area of zeros with the reference 10000 (10000 x raw / 10000 = raw Hz).
CloneImage ToneImage() {
    CloneImage image;
    for (std::size_t i = 0x3000; i < 0x3C00; ++i) image[i] = 0;
    image[0x3000] = 0x10;  // little-endian
    image[0x3001] = 0x27;
    return image;
}

GridViewModel Table(CloneImage& image, int serviceMode) {
    GridViewModel table(MakeSpec(serviceMode), image);
    table.Refresh();
    return table;
}

constexpr std::size_t UserTone0 = 0x3400 + 32 * 13, UserTonePeriod = 0x35FA, UserGapPeriod = 0x35FB;

}  // namespace

TEST(FiveToneTableModel, ToneValuesScaleByTheReference) {
    EXPECT_EQ(ToneHz(1060, 10000), 1060u);
    EXPECT_EQ(ToneHz(0xFFFF, 10000), 0u);
    EXPECT_EQ(ToneHz(1000, 11059), 1106u);
    EXPECT_EQ(ToneHz(0xFFFE, 0xFFFF), 429477u);  // no 32-bit overflow
    EXPECT_EQ(RawOfHz(250, 10000), 300u);
    EXPECT_EQ(RawOfHz(0, 10000), 0xFFFFu);
    EXPECT_EQ(RawOfHz(3000, 1), 0xFFFEu);
    EXPECT_FALSE(ParseNumber("99999999999999999999999"));
    EXPECT_FALSE(ParseNumber("12a"));
}

TEST(FiveToneTableModel, GridShowsCaptionsFormatsAndTheImagesNumbers) {
    CloneImage image = ToneImage();
    ItemMap::SetTone5ToneValue(image, 12, 15, 1060);  // NATEL, tone F
    ItemMap::SetTone5ToneValue(image, 11, 0, 0xFFFF);  // TP40, tone 0: none
    ItemMap::SetTone5TonePeriod(image, 13, 70);
    ItemMap::SetTone5GapPeriod(image, 13, 21);
    GridViewModel table = Table(image, 0);
    EXPECT_EQ(table.Rows(), Rows);
    EXPECT_EQ(table.Cols(), Cols);
    EXPECT_EQ(table.Text(0, 0), "No.");
    EXPECT_EQ(table.Text(0, 12), "NATEL");
    EXPECT_EQ(table.Text(0, Tp40Column), "TP40");
    EXPECT_EQ(table.Text(0, UserColumn), "USER");
    EXPECT_EQ(table.Text(1, 0), "0");
    EXPECT_EQ(table.Text(16, 0), "F");
    EXPECT_EQ(table.Text(TonePeriodRow, 0), "Tone Prd(ms)");
    EXPECT_EQ(table.Text(GapPeriodRow, 0), "Gap Prd(ms)");
    EXPECT_EQ(table.Text(16, 12), "1060");
    EXPECT_EQ(table.Text(1, Tp40Column), "0");
    EXPECT_EQ(table.Text(TonePeriodRow, UserColumn), "70");
    EXPECT_EQ(table.Text(GapPeriodRow, UserColumn), "105");
}

TEST(FiveToneTableModel, PeriodsAndUserTonesAreWrittenOnlyWhereEditable) {
    CloneImage image = ToneImage();
    GridViewModel table = Table(image, 0);
    const int user = UserColumn;
    table.SetText(TonePeriodRow, user, "70");
    EXPECT_TRUE(table.CommitCell(TonePeriodRow, user));
    EXPECT_EQ(image[UserTonePeriod], 70);
    EXPECT_EQ(image[UserGapPeriod], 21);
    EXPECT_EQ(table.Text(GapPeriodRow, user), "105");
    EXPECT_EQ(table.FollowingRows(TonePeriodRow, user), std::vector<int>{GapPeriodRow});
    table.SetText(GapPeriodRow, user, "103");
    table.CommitCell(GapPeriodRow, user);
    EXPECT_EQ(image[UserGapPeriod], 20);
    EXPECT_EQ(table.Text(GapPeriodRow, user), "100");

    table.SetText(1, user, "1000");
    table.CommitCell(1, user);
    EXPECT_EQ(image[UserTone0], 0xE8);
    EXPECT_EQ(image[UserTone0 + 1], 0x03);
    // Out of range: clamped, never refused; 0 is no tone.
    table.SetText(1, user, "250");
    EXPECT_TRUE(table.CommitCell(1, user));
    EXPECT_EQ(table.Text(1, user), "300");
    table.SetText(1, user, "0");
    EXPECT_TRUE(table.CommitCell(1, user));
    EXPECT_EQ(ItemMap::GetTone5ToneValue(image, 13, 0), 0xFFFFu);

    // Standard formats: periods only; TP40 hidden in the normal mode.
    EXPECT_FALSE(IsEditable(image, 0, 1, 1));
    EXPECT_TRUE(IsEditable(image, 0, TonePeriodRow, 1));
    EXPECT_TRUE(table.IsColumnHidden(Tp40Column));
    EXPECT_TRUE(IsEditable(image, 2, 1, 1));
    EXPECT_FALSE(Table(image, 2).IsColumnHidden(Tp40Column));
    image[3] = 2;
    EXPECT_FALSE(Table(image, 0).IsColumnHidden(Tp40Column));
    // The framework keeps to it: no editor, no commit, no paste.
    const CloneImage before = image;
    EXPECT_FALSE(table.BeginEdit(1, 1).allowed);
    table.SetText(1, 1, "1500");
    EXPECT_FALSE(table.CommitCell(1, 1));
    EXPECT_FALSE(table.PasteCell(1, 1, "1500"));
    EXPECT_EQ(image, before);

    // Without a reference no tone can be edited.
    image[0x3000] = image[0x3001] = 0;
    GridViewModel zero = Table(image, 0);
    EXPECT_EQ(zero.Text(1, user), "0");
    EXPECT_FALSE(IsEditable(image, 0, 1, user));
    EXPECT_FALSE(zero.BeginEdit(1, user).allowed);
}

TEST(FiveToneTableModel, EditorsTakeDigitsUpToTheRowsLength) {
    CloneImage image = ToneImage();
    GridViewModel table = Table(image, 0);
    const struct {
        int row, length;
    } rows[] = {{1, 5}, {16, 5}, {TonePeriodRow, 3}, {GapPeriodRow, 4}};
    for (const auto& r : rows) {
        const auto start = table.BeginEdit(r.row, UserColumn);
        EXPECT_TRUE(start.allowed) << r.row;
        EXPECT_EQ(start.maxLength, r.length) << r.row;
        EXPECT_EQ(start.text, table.Text(r.row, UserColumn)) << r.row;
    }
    for (char32_t key : {U'0', U'9', char32_t{8}, char32_t{13}, char32_t{27}})
        EXPECT_EQ(table.FilterKey(UserColumn, key).key, key);
    for (char32_t key : {U'a', U'-', U'.', U' ', char32_t{9}, char32_t{0xE4}}) EXPECT_EQ(table.FilterKey(UserColumn, key).key, 0u);
}

// Paste takes a whole decimal number into a cell that takes input, nothing
// else.
TEST(FiveToneTableModel, PasteStoresOnlyAWholeNumber) {
    CloneImage image = ToneImage();
    GridViewModel table = Table(image, 0);
    const CloneImage before = image;
    for (const char* text : {"", "12a", "-5", "1 000", "1.5"}) {
        EXPECT_FALSE(table.PasteCell(1, UserColumn, text)) << text;
        EXPECT_EQ(image, before) << text;
        EXPECT_EQ(table.Text(1, UserColumn), "0") << text;
    }
    EXPECT_TRUE(table.PasteCell(TonePeriodRow, UserColumn, "80"));
    EXPECT_EQ(image[UserTonePeriod], 80);
    EXPECT_EQ(table.Text(GapPeriodRow, UserColumn), "120");
}

TEST(FiveToneTableModel, OkPassRewritesNothingUntouched) {
    CloneImage image = ToneImage();
    image[0x3000] = 0x33;  // reference 11059: values do not round-trip
    image[0x3001] = 0x2B;
    for (int i = 0; i < 14 * 32; ++i) image[0x3400 + i] = static_cast<std::uint8_t>(i * 7);
    const CloneImage before = image;
    GridViewModel table = Table(image, 2);
    table.CommitChangedCells();
    EXPECT_TRUE(std::equal(before.data(), before.data() + CloneImage::Size, image.data()));
}

// The OK pass stores a typed tone period first: a gap period typed with it
// survives the gap that follows the tone period, an untyped one follows.
TEST(FiveToneTableModel, OkPassKeepsATypedGapPeriod) {
    CloneImage image = ToneImage();
    GridViewModel table = Table(image, 0);
    table.SetText(TonePeriodRow, UserColumn, "70");
    table.SetText(GapPeriodRow, UserColumn, "200");
    table.SetText(TonePeriodRow, 1, "40");
    table.CommitChangedCells();
    EXPECT_EQ(image[UserTonePeriod], 70);
    EXPECT_EQ(image[UserGapPeriod], 40);
    EXPECT_EQ(ItemMap::GetTone5TonePeriod(image, 0), 40u);
    EXPECT_EQ(ItemMap::GetTone5GapPeriod(image, 0), 12u);
    EXPECT_EQ(table.Text(GapPeriodRow, UserColumn), "200");
    EXPECT_EQ(table.Text(GapPeriodRow, 1), "60");
}

TEST(FiveToneTableModel, UserDecodeBandsMustNotOverlap) {
    CloneImage image = ToneImage();
    image[0x3817] = 20;  // 2 %
    GridViewModel table = Table(image, 0);
    table.SetText(1, UserColumn, "1000");
    table.SetText(2, UserColumn, "1019");
    EXPECT_EQ(CollidingUserTones(table), (std::vector<int>{0, 1}));
    table.SetText(2, UserColumn, "1041");
    EXPECT_TRUE(CollidingUserTones(table).empty());
}
