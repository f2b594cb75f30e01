// The group grid's rules: rows, key filter and the edits that are stored.
#include <gtest/gtest.h>

#include <vector>

#include "GroupAllocationFixture.h"
#include "channel/GroupGridRules.h"
#include "image/Frequency.h"
#include "image/TestHost.h"

// A namespace of its own: the group grid's columns (GroupGridRules::Col) stay apart
// from the channel grid's, which other sources of this program name Col.
namespace GroupGridRulesTests {

using namespace GroupGridRules;
namespace Col = GroupGridRules::Col;

namespace {

// GoogleTest builds a new fixture for each test, so edits to image never carry over from one test
// to the next. The host is not passed to the rules, yet its settings reach them: raising
// serviceMode changes what CycleBandwidth allows.
struct GroupGrid : ::testing::Test {
    TestHost host;
    CloneImage image = GroupFixture::MakeImage();

    // Reads the stored byte itself, past the rules under test. A slot holds the channel number
    // less one, and 0xFF when empty. Slot 2 of group 1 is at 0x3C00 + 18 and starts out as 18,
    // which is channel 19.
    int Slot(int group, int slot) const { return image[0x3C00 + 16 * group + slot]; }
    bool GroupValid(int group) const {
        // The bitmap is inverted: a clear bit marks a valid group.
        return ItemMap::ReadBitmapBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, group) == 0;
    }
};

}  // namespace

// The channel setting is not always a plain count: 1 gives 8 rows and 2 gives 16. Larger values
// are capped, so 40 still gives 16 rows and 12 groups give 8. Zero leaves no rows and no groups.
TEST_F(GroupGrid, RowsFollowTheChannelAndGroupCounts) {
    struct Case {
        int maxCh, maxGroup, rows, groups;
    } cases[] = {{16, 8, 16, 8}, {1, 8, 8, 8}, {0, 0, 0, 0}, {40, 12, 16, 8}, {2, 3, 16, 3}};
    for (const Case& c : cases) {
        ItemMap::SetMaxCh(image, static_cast<std::uint32_t>(c.maxCh));
        ItemMap::SetMaxGroup(image, static_cast<std::uint32_t>(c.maxGroup));
        EXPECT_EQ(RowCount(image), c.rows) << c.maxCh;
        EXPECT_EQ(GroupCount(image), c.groups) << c.maxGroup;
    }
}

TEST_F(GroupGrid, RowTextsShowTheMemberChannel) {
    ItemMap::SetMaxCh(image, 1);
    // Slots 1 and 2 cover the two ways a row shows no member: an empty slot, and a stored channel
    // index past the capacity, since 8 channels allow only 0 to 7.
    ItemMap::WriteIndexedItem(image, 0, 1, 0xFF);
    ItemMap::WriteIndexedItem(image, 0, 2, 8);  // beyond 8 channels
    Channel::SetBandwidth(image, 3, 2);
    ASSERT_TRUE(Channel::SetRxFrequency(image, 3, 150.0));
    // With the transmit flag cleared, the TX cell shows dashes in place of a frequency.
    ItemMap::WriteChannelField(ItemMap::ChannelItems[ItemMap::ChannelTxSetItem], image, 3, 0);

    const auto filled = RowTexts(image, 0, 3);
    EXPECT_EQ(filled[Col::Number], "4");
    EXPECT_EQ(filled[Col::Channel], "4");
    EXPECT_EQ(filled[Col::Bandwidth], "N");
    EXPECT_EQ(filled[Col::Tag], "CH4     ");
    EXPECT_EQ(filled[Col::Rx], "150.00000");
    EXPECT_EQ(filled[Col::Tx], "---.-----");
    EXPECT_EQ(filled[Col::Info], "");
    for (int slot : {1, 2}) {
        const auto empty = RowTexts(image, 0, slot);
        EXPECT_EQ(empty[Col::Number], std::to_string(slot + 1));
        // Starts at column 1 because the slot number stays visible in a row without a member.
        for (int col = 1; col < ColumnCount; ++col) EXPECT_EQ(empty[col], "") << slot << "," << col;
    }
}

// A result of 0 means the key is swallowed. The channel column takes digits, Backspace (8), Enter
// (13) and Escape (27), but neither letters nor Tab (9). The filter also answers for columns in
// which no edit can start.
TEST(GroupGridKeys, EditorFilterAndEditableColumns) {
    struct Case {
        int column;
        char32_t key, result;
    } cases[] = {
        {Col::Channel, '7', '7'}, {Col::Channel, 'a', 0}, {Col::Channel, 9, 0},  {Col::Channel, 8, 8},
        {Col::Channel, 13, 13},   {Col::Channel, 27, 27}, {Col::Rx, ',', ','},   {Col::Tx, '.', '.'},
        {Col::Rx, 'x', 0},        {Col::Tag, 'q', 'q'},   {Col::Info, '#', '#'},
    };
    CloneImage image = GroupFixture::MakeImage();
    const GridView::GridViewModel view(GroupGridSpec(), image);
    for (const Case& c : cases)
        EXPECT_EQ(view.FilterKey(c.column, c.key).key, c.result) << c.column << " " << int(c.key);
    for (int col = 0; col < ColumnCount; ++col) EXPECT_EQ(CanStartEdit(col), col == Col::Channel) << col;
    // The column table has one entry more than ColumnCount, and its column of -1 marks the end.
    EXPECT_EQ(GroupGridColumns[ColumnCount].column, -1);
    EXPECT_EQ(HeaderText(0, Col::Rx), "Frequency");
    EXPECT_EQ(HeaderText(1, Col::Tx), "TX");
    EXPECT_EQ(HeaderText(0, Col::Channel), HeaderText(1, Col::Channel));
}

TEST_F(GroupGrid, TheTagColumnIsGreyOnPlainDisplays) {
    EXPECT_EQ(ColumnState(Col::Tag), 2);
    EXPECT_FALSE(IsGreyColumn(image, Col::Tag));
    // The grey state depends on the display type held in the image, whereas ColumnState takes no
    // image and so cannot follow it.
    ItemMap::SetDisplayType(image, 3);
    EXPECT_TRUE(IsGreyColumn(image, Col::Tag));
    EXPECT_FALSE(IsGreyColumn(image, Col::Rx));
}

// The cases share one slot and run in order, so each expected value builds on the one before: 18
// survives "3x", "40" stores 39, and the out-of-range "0" and "129" leave that 39 in place.
// Reordering the cases breaks them.
TEST_F(GroupGrid, ChannelNumberEditsAreStored) {
    struct Case {
        const char* text;
        Commit result;
        int stored;
    } cases[] = {
        {"3x", Commit::LeftAsTyped, 18}, {"40", Commit::Stored, 39}, {"0", Commit::Unchanged, 39},
        {"129", Commit::Unchanged, 39},  {"", Commit::Stored, 0xFF}, {"3", Commit::Stored, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommitChannelNumber(image, 1, 2, c.text), c.result) << c.text;
        EXPECT_EQ(Slot(1, 2), c.stored) << c.text;
    }
}

TEST_F(GroupGrid, EmptyingAGroupRecomputesItsValidBit) {
    ASSERT_TRUE(GroupValid(3));
    // Each commit brings the valid bit up to date by itself. Once all 16 slots are empty the group
    // is invalid, and a single member in any slot, here slot 9, makes it valid again.
    for (int slot = 0; slot < 16; ++slot) CommitChannelNumber(image, 3, slot, "");
    EXPECT_FALSE(GroupValid(3));
    CommitChannelNumber(image, 3, 9, "5");
    EXPECT_TRUE(GroupValid(3));
}

TEST_F(GroupGrid, DropPasteAndAssignWriteConsecutiveSlots) {
    const std::vector<int> dropped = {7, 9, 11};
    // The result counts the slots written. From slot 14 only 7 and 9 fit, stored as 6 and 8, and
    // 11 is left out rather than running on into the next group.
    EXPECT_EQ(WriteChannels(image, 2, 14, dropped), 2) << "stops at the last data row";
    EXPECT_EQ(Slot(2, 14), 6);
    EXPECT_EQ(Slot(2, 15), 8);
    EXPECT_EQ(WriteChannels(image, 2, 0, dropped), 3);
    EXPECT_EQ(Slot(2, 2), 10);

    // AssignChannel takes the stored index, not the channel number: 99 goes in unchanged, whereas
    // WriteChannels subtracts one from its numbers.
    EXPECT_TRUE(AssignChannel(image, 4, 5, 99));
    EXPECT_EQ(Slot(4, 5), 99);
    ItemMap::SetOneGroupMode(image, 1);  // firmware 1.90: assigning is refused
    EXPECT_FALSE(AssignChannel(image, 4, 5, 3));
    EXPECT_EQ(Slot(4, 5), 99);
}

TEST_F(GroupGrid, RowCopyAndRowPasteMoveSlotsWithinTheRange) {
    // The range includes both ends. Slots 2 to 5 go from 2, 3, 4, 5 to 2, 2, 3, 4: the first keeps
    // its member and the last one's is lost. Slots 1 and 6 are checked to show that nothing
    // outside the range moves.
    RowCopy(image, 0, 2, 5);
    EXPECT_EQ((std::vector<int>{Slot(0, 1), Slot(0, 2), Slot(0, 3), Slot(0, 4), Slot(0, 5), Slot(0, 6)}),
              (std::vector<int>{1, 2, 2, 3, 4, 6}));
    // Moves the range up by one, with the last slot keeping its member. This does not fully undo
    // the copy: slot 5 ends as 4, because its 5 was already overwritten.
    RowPaste(image, 0, 2, 5);
    EXPECT_EQ((std::vector<int>{Slot(0, 1), Slot(0, 2), Slot(0, 3), Slot(0, 4), Slot(0, 5), Slot(0, 6)}),
              (std::vector<int>{1, 2, 3, 4, 4, 6}));
}

TEST_F(GroupGrid, BandwidthCyclesThroughTheChannelRules) {
    // 155 MHz lies in a narrowband band; from 2013 on wide is refused there.
    ASSERT_TRUE(Channel::SetRxFrequency(image, 5, 155.0));
    ASSERT_TRUE(Channel::SetTxFrequency(image, 5, 155.0));
    // Starts from narrow (2) with TX SPL 0, so that the refused step can be told from one that
    // changes either field.
    ItemMap::SetChannelWideNarrow(image, 5, 2);
    ItemMap::SetChannelTxSplType(image, 5, 0);
    CycleBandwidth(image, 5);
    EXPECT_EQ(ItemMap::GetChannelWideNarrow(image, 5), 2u) << "wide is refused in the narrowband band";
    EXPECT_EQ(ItemMap::GetChannelTxSplType(image, 5), 0u);

    host.serviceMode = 1;  // a service mode allows wide: N steps to W5, and TX SPL follows
    CycleBandwidth(image, 5);
    EXPECT_EQ(ItemMap::GetChannelWideNarrow(image, 5), 0u);
    EXPECT_EQ(ItemMap::GetChannelTxSplType(image, 5), 1u);
    // The full cycle is 2, 0, 1, 2, and returning to narrow also puts TX SPL back to 0.
    CycleBandwidth(image, 5);
    EXPECT_EQ(ItemMap::GetChannelWideNarrow(image, 5), 1u);
    CycleBandwidth(image, 5);
    EXPECT_EQ(ItemMap::GetChannelWideNarrow(image, 5), 2u);
    EXPECT_EQ(ItemMap::GetChannelTxSplType(image, 5), 0u);
}

TEST_F(GroupGrid, TransmitSwitchToggles) {
    const auto& flag = ItemMap::ChannelItems[ItemMap::ChannelTxSetItem];
    ItemMap::WriteChannelField(flag, image, 7, 1);
    // The argument is a channel index, not a slot. Row 7 of group 0 shows the change because that
    // slot holds channel index 7.
    ToggleTransmit(image, 7);
    EXPECT_EQ(ItemMap::ReadChannelField(flag, image, 7), 0u);
    EXPECT_EQ(RowTexts(image, 0, 7)[Col::Tx], "---.-----");
    ToggleTransmit(image, 7);
    EXPECT_EQ(ItemMap::ReadChannelField(flag, image, 7), 1u);
}

TEST_F(GroupGrid, PrintedCellsHaveBothHeaderRowsAndEveryDataRow) {
    ItemMap::WriteIndexedItem(image, 0, 4, 0xFF);
    const auto cells = PrintCells(image, 0);
    // Data rows come after the two header rows, so slot 4 is found at cells[6].
    ASSERT_EQ(cells.size(), 2u + 16u);
    EXPECT_EQ(cells[0][Col::Rx], "Frequency");
    EXPECT_EQ(cells[1][Col::Rx], "RX");
    EXPECT_EQ(cells[2][Col::Channel], "1");
    EXPECT_EQ(cells[2][Col::Scan], "v");
    EXPECT_EQ(cells[2][Col::Priority], "v");
    EXPECT_EQ(cells[6][Col::Number], "5");
    EXPECT_EQ(cells[6][Col::Channel], "");
    // An empty slot prints a dash under Scan, where RowTexts gives an empty text.
    EXPECT_EQ(cells[6][Col::Scan], "-");
}

// The mode picks the source, and both are filled here to show that the other is ignored. Mode 1
// turns set flags into numbers in ascending order, index 2 becoming channel 3. Mode 2 takes the
// listed numbers as they are and skips each -1.
TEST(GroupGridDrag, DroppedNumbersByMode) {
    DragRecord drag;
    EXPECT_TRUE(DroppedChannelNumbers(drag).empty());
    drag.channels[9] = drag.channels[2] = drag.channels[127] = true;
    drag.numbers = {5, -1, 7, -1, -1, -1, -1, -1};
    drag.mode = 1;
    EXPECT_EQ(DroppedChannelNumbers(drag), (std::vector<int>{3, 10, 128}));
    drag.mode = 2;
    EXPECT_EQ(DroppedChannelNumbers(drag), (std::vector<int>{5, 7}));
}

}  // namespace GroupGridRulesTests
