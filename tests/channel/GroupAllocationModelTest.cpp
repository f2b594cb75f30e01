// The group allocation model: what it reads, which cells may be edited, the
// edits, and the bytes OK stores.
#include <gtest/gtest.h>

#include <random>

#include <vector>

#include "GroupAllocationFixture.h"
#include "channel/GroupAllocationModel.h"
#include "channel/GroupAllocationPrint.h"
#include "image/TagCharRule.h"
#include "image/TestHost.h"

using namespace GroupAllocationModel;
using Kind = GroupAllocationModel::CellKind;

namespace {

// Each test gets a new fixture image and a model that has read nothing yet. Tests first change the
// image, then call Fill(), then edit the model and look at Stored().
struct AllocationModel : ::testing::Test {
    TestHost host;
    CloneImage image = GroupFixture::MakeImage();
    GroupAllocationGrid model;

    // The model does not follow later changes of the image, so a test that writes to the image
    // afterwards has to call this again.
    void Fill() { model.FillFromImage(image); }
    // The image as OK would leave it.
    CloneImage Stored() const {
        // Stores into a copy, so a test can call this several times and still compare the result
        // with the untouched image.
        CloneImage out = image;
        model.StoreToImage(out);
        return out;
    }
    // Cells that belong to a whole group, its tag and its group scan, have no position and carry
    // -1, the same as Classify returns for them.
    static Cell At(Kind kind, int g, int p = -1) { return {kind, g, p}; }
};

// Offsets of the bytes OK may touch.
std::size_t MemberByte(int g, int p) {
    // Each group has 16 member bytes in a row, one per position: group 5, position 2 is 0x3C00 +
    // 80 + 2 = 0x3C52. A byte holds the zero-based channel, 0xFF an empty position.
    return 0x3C00 + 16 * g + p;
}

// Returns the offsets instead of a plain yes or no, so a failed comparison prints which bytes
// differ.
std::vector<std::size_t> Differences(const CloneImage& a, const CloneImage& b) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < CloneImage::Size; ++i)
        if (a[i] != b[i]) at.push_back(i);
    return at;
}

}  // namespace

// Numbers outside the radio's channels are moved to the nearest one: "0" becomes channel 1 (member
// 0), "200" of 64 becomes member 63. Empty text is valid and means no member. A sign, a leading
// space or a trailing letter is refused, and with no channels at all even "5" is.
TEST(GroupAllocationParse, ChannelNumberTexts) {
    struct Case {
        const char* text;
        int channels;
        bool parsed;
        int member;
    } cases[] = {
        {"", 128, true, NoMember}, {"1", 128, true, 0}, {"0", 128, true, 0},   {"12", 128, true, 11},
        {"200", 64, true, 63},     {"9", 8, true, 7},   {"3x", 128, false, 0}, {"-1", 128, false, 0},
        {" 3", 128, false, 0},     {"5", 0, false, 0},
    };
    for (const Case& c : cases) {
        // The start value is none of the expected members, so a call that reports success without
        // setting member is noticed.
        int member = -7;
        EXPECT_EQ(ParseChannelNoText(c.text, c.channels, member), c.parsed) << c.text;
        if (c.parsed) {
            EXPECT_EQ(member, c.member) << c.text;
        }
        // ParseChannelNo returns NoMember both for empty text and for text it cannot read. Code
        // that must tell clearing a cell from a typing error needs ParseChannelNoText.
        EXPECT_EQ(ParseChannelNo(c.text, c.channels), c.parsed ? c.member : NoMember) << c.text;
    }
}

// A group takes five columns from 1 + 5g: number, tag, scan, priority and a gap. Positions start
// at row 4. Column 38 is 1 + 5 * 7 + 2, the scan column of group 7, and row 19 is position 15.
// Group tag and group scan answer only in the group's first column, and groups at or above the
// count give the empty cell.
TEST(GroupAllocationClassify, CellsOfGroupsBelowTheCount) {
    struct Case {
        int row, col, groups;
        Cell cell;
    } cases[] = {
        {1, 1, 8, {Kind::GroupTag, 0, -1}},
        {1, 2, 8, {}},
        {2, 6, 8, {Kind::GroupScan, 1, -1}},
        {4, 1, 8, {Kind::ChannelNo, 0, 0}},
        {4, 2, 8, {Kind::Tag, 0, 0}},
        {19, 38, 8, {Kind::Scan, 7, 15}},
        {5, 39, 8, {Kind::Priority, 7, 1}},
        {4, 5, 8, {}},
        {3, 1, 8, {}},
        {0, 1, 8, {}},
        {4, 0, 8, {}},
        {4, 6, 1, {}},
        {1, 1, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Classify(c.row, c.col, c.groups), c.cell) << c.row << "," << c.col;
}

TEST_F(AllocationModel, FillsTheModelAndTheGridFromTheImage) {
    // Each change departs from the fixture in one place, so the checks below can compare a changed
    // group or position with an unchanged one.
    ItemMap::SetPriorityChannel(image, 2, 5);
    ItemMap::SetGroupScanFlag(image, 1, 0);
    ItemMap::SetChannelScanGroupBit(image, 16 * 0 + 3, 0);
    ItemMap::WriteIndexedItem(image, 0, 6, 0xFF);
    ItemMap::WriteIndexedItem(image, 4, 0, 0);  // channel 1 also in group 5
    Fill();

    EXPECT_EQ(model.GroupCount(), 8);
    EXPECT_EQ(model.PositionsPerGroup(), 16);
    EXPECT_EQ(model.Member(0, 6), NoMember);
    EXPECT_EQ(model.Priority(2), 5);
    // The image holds 0xFF for a group without priority; the model reports it as -1.
    EXPECT_EQ(model.Priority(0), -1);
    // The stored flags are inverted: 0 means on. Group 1 was set to 0 above and is on, group 0
    // keeps the fixture's 1 and is off. The scan bit of a position works the same way.
    EXPECT_TRUE(model.GroupScanOn(1));
    EXPECT_FALSE(model.GroupScanOn(0));
    EXPECT_TRUE(model.ScanOn(0, 3));
    // The places come in group order, each as group and position, both zero-based.
    EXPECT_EQ(model.Locations(0), (std::vector<regist_loc>{{0, 0}, {4, 0}}));

    EXPECT_EQ(model.CellText(0, 6), "Group-2");
    EXPECT_EQ(model.CellText(1, 1), "GROUP1  ");
    EXPECT_EQ(model.CellText(2, 6), GroupScanOnText);
    EXPECT_EQ(model.CellText(2, 1), MarkOffText);
    // Grid row 5 is position 1, so its heading is one higher: "No.2". The number beside it is
    // likewise the zero-based member plus one.
    EXPECT_EQ(model.CellText(5, 0), "No.2");
    EXPECT_EQ(model.CellText(5, 1), "2");
    EXPECT_EQ(model.CellText(5, 2), "CH2     ");
    EXPECT_EQ(model.CellText(7, 3), MarkOnText);
    EXPECT_EQ(model.CellText(RowOf(6), 1), "");
    EXPECT_EQ(model.CellLook(RowOf(6), 1).back, DisabledBack);
    EXPECT_TRUE(model.CellLook(RowOf(5), ColumnOf(2, Kind::Priority)).picture);
}

TEST_F(AllocationModel, StoresNothingButTheValidBitsWhenNothingWasEdited) {
    Fill();
    // Storing always works out the valid bits again, so the expected image gets the same
    // treatment; any other byte that differs is an error.
    CloneImage expected = image;
    GroupOps::RefreshValidBits(expected);
    EXPECT_EQ(Differences(Stored(), expected), std::vector<std::size_t>{});
}

TEST_F(AllocationModel, OkStoresEveryKindOfEdit) {
    Fill();
    // The tag is typed in small letters and is expected back in capitals, filled up with blanks to
    // eight characters.
    EXPECT_TRUE(model.EndEdit(At(Kind::GroupTag, 1), "north"));
    EXPECT_TRUE(model.Activate(At(Kind::GroupScan, 2)));
    EXPECT_TRUE(model.Activate(At(Kind::Scan, 0, 4)));
    EXPECT_TRUE(model.Activate(At(Kind::Priority, 3, 7)));
    // Typed numbers count from 1 and the stored byte from 0, so "100" is expected as 99.
    EXPECT_TRUE(model.EndEdit(At(Kind::ChannelNo, 5, 2), "100"));
    EXPECT_TRUE(model.EndEdit(At(Kind::Tag, 6, 1), "fire"));
    EXPECT_TRUE(model.Activate(At(Kind::ChannelNo, 7, 3)));  // channel 116 no longer in use
    const CloneImage before = image;
    const CloneImage out = Stored();
    EXPECT_EQ(image, before) << "the model writes only into the image it is given";

    EXPECT_EQ(TagCodesToText(ItemMap::GetGroupTag(out, 1)), "NORTH   ");
    EXPECT_EQ(ItemMap::GetGroupScanFlag(out, 2), 0u);
    EXPECT_EQ(ItemMap::GetChannelScanGroupBit(out, 4), 0u);
    EXPECT_EQ(ItemMap::GetPriorityChannel(out, 3), 7u);
    EXPECT_EQ(out[MemberByte(5, 2)], 99);
    EXPECT_EQ(Channel::GetTag(out, 16 * 6 + 1), "FIRE    ");
    // In this bitmap 1 means not in use; the fixture sets all 128 bits to 0.
    EXPECT_EQ(ItemMap::ReadBit(out, 16 * 7 + 3), 1);
    // Every other group, member, flag and name stays as it was.
    EXPECT_EQ(TagCodesToText(ItemMap::GetGroupTag(out, 0)), "GROUP1  ");
    // The neighbour of the edited position still has the fixture's 16 * 5 + 1 = 81, so the edit
    // wrote a single member.
    EXPECT_EQ(out[MemberByte(5, 1)], 81);
    EXPECT_EQ(ItemMap::GetPriorityChannel(out, 2), 0xFFu);
    EXPECT_EQ(Channel::GetTag(out, 5), "CH6     ");
}

TEST_F(AllocationModel, EditsOfTheModelChangeNoImageBeforeOk) {
    const CloneImage before = image;
    Fill();
    model.Activate(At(Kind::ChannelNo, 1, 1));
    model.EndEdit(At(Kind::ChannelNo, 0, 1), "");
    model.SetGroupTag(0, "X");
    EXPECT_EQ(image, before);
    // Position 1 of group 1 lists channel 17 (zero-based), so this shows that the model took the
    // edit although the image did not change.
    EXPECT_FALSE(model.InUse(17));
}

TEST_F(AllocationModel, GroupCountZeroDisablesEveryGroup) {
    ItemMap::SetMaxGroup(image, 0);
    Fill();
    for (int g = 0; g < Groups; ++g) {
        EXPECT_FALSE(model.IsGroupEnabled(g));
        EXPECT_EQ(model.CellLook(RowOf(0), ColumnOf(g, Kind::ChannelNo)).back, DisabledBack);
        EXPECT_FALSE(model.Activate(At(Kind::GroupScan, g)));
    }
    // With no group enabled nothing may be written from the grid; the valid bits are still worked
    // out again.
    CloneImage expected = image;
    GroupOps::RefreshValidBits(expected);
    EXPECT_EQ(Stored(), expected);
}

TEST_F(AllocationModel, EightChannelsLeaveEightPositions) {
    // The first argument counts blocks of eight channels, so 1 gives eight channels. A group
    // cannot list more positions than there are channels, which leaves rows 0 to 7 usable and
    // greys out the rest.
    image = GroupFixture::MakeImage(1, 8);
    Fill();
    EXPECT_EQ(model.PositionsPerGroup(), 8);
    EXPECT_EQ(model.CellText(RowOf(8), ColumnOf(0, Kind::ChannelNo)), "");
    EXPECT_EQ(model.CellLook(RowOf(8), ColumnOf(0, Kind::Scan)).back, DisabledBack);
    EXPECT_FALSE(model.IsEditable(At(Kind::ChannelNo, 0, 8)));
    // Group 2 lists channels 17-32, beyond the radio: shown grey, not editable.
    EXPECT_TRUE(model.CellLook(RowOf(0), ColumnOf(1, Kind::ChannelNo)).greyText == !model.InUse(16));
    EXPECT_TRUE(model.EndEdit(At(Kind::ChannelNo, 0, 2), "20"));
    // "20" is above the eight channels and is cut to channel 8, member 7.
    EXPECT_EQ(model.Member(0, 2), 7);
    // Positions 9-16 are never written.
    ItemMap::WriteIndexedItem(image, 0, 12, 0x33);
    // The new byte is read in before storing, so its survival shows that OK skips the positions
    // beyond the eighth, not merely that the model had never seen it.
    Fill();
    EXPECT_EQ(Stored()[MemberByte(0, 12)], 0x33);
}

// The cases run one after another on the same cell, so their order matters: "3x" is refused and
// leaves the 0 set before it, and the second "40" reports no change because the first already
// stored 39.
TEST_F(AllocationModel, ChannelNumberEditsAndTheirFailures) {
    Fill();
    struct Case {
        const char* text;
        bool changed;
        int member;
    } cases[] = {
        {"0", true, 0}, {"3x", false, 0}, {"40", true, 39}, {"40", false, 39}, {"", true, NoMember},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model.EndChannelNoEdit(2, 9, c.text), c.changed) << c.text;
        EXPECT_EQ(model.Member(2, 9), c.member) << c.text;
    }
    // The emptied position is stored as empty and edits it no more.
    EXPECT_EQ(Stored()[MemberByte(2, 9)], 0xFF);
    // Once empty, the position takes no number through this edit, not even a valid one.
    EXPECT_FALSE(model.EndChannelNoEdit(2, 9, "5"));
    // The position passed through members 0 and 39 on its way to empty. Both channels must be back
    // to the single place the fixture gave them, with no stale entry for group 2, position 9.
    EXPECT_EQ(model.Locations(39), (std::vector<regist_loc>{{2, 7}})) << "only its own place is left";
    EXPECT_EQ(model.Locations(0), (std::vector<regist_loc>{{0, 0}}));
}

TEST_F(AllocationModel, RenamingAMemberOfThreeGroupsShowsEverywhereAndStoresOnce) {
    ItemMap::WriteIndexedItem(image, 3, 4, 9);
    ItemMap::WriteIndexedItem(image, 6, 15, 9);
    Fill();
    // Without this the loop below would pass for an empty list. Channel index 9 has its own place
    // in group 0 and the two written above.
    ASSERT_EQ(model.Locations(9).size(), 3u);
    EXPECT_TRUE(model.EndEdit(At(Kind::Tag, 3, 4), "base"));
    // The name belongs to the channel, not to the cell, so an edit in one group must show in every
    // group that lists the channel.
    for (const regist_loc& at : model.Locations(9))
        EXPECT_EQ(model.CellText(RowOf(at.position), ColumnOf(at.group, Kind::Tag)), "BASE    ");
    EXPECT_EQ(Channel::GetTag(Stored(), 9), "BASE    ");
    // A tag cell of an empty position renames nobody.
    ItemMap::WriteIndexedItem(image, 1, 1, 0xFF);
    Fill();
    EXPECT_FALSE(model.EndEdit(At(Kind::Tag, 1, 1), "none"));
}

TEST_F(AllocationModel, PriorityIsOnePositionPerGroup) {
    Fill();
    EXPECT_TRUE(model.Activate(At(Kind::Priority, 0, 2)));
    // Marking a second position moves the mark; the earlier one is cleared without an action of
    // its own.
    EXPECT_TRUE(model.Activate(At(Kind::Priority, 0, 5)));
    EXPECT_EQ(model.Priority(0), 5);
    EXPECT_EQ(model.CellText(RowOf(2), ColumnOf(0, Kind::Priority)), MarkOffText);
    EXPECT_EQ(ItemMap::GetPriorityChannel(Stored(), 0), 5u);
    // Activating the marked position again removes the mark, and the group is stored with 0xFF, no
    // priority.
    EXPECT_TRUE(model.Activate(At(Kind::Priority, 0, 5)));
    EXPECT_EQ(ItemMap::GetPriorityChannel(Stored(), 0), 0xFFu);
}

TEST_F(AllocationModel, PriorityCannotBeMarkedInOneGroupMode) {
    ItemMap::SetOneGroupMode(image, 1);
    ItemMap::SetPriorityChannel(image, 0, 3);
    Fill();
    EXPECT_TRUE(model.PriorityLocked());
    EXPECT_EQ(model.CellLook(RowOf(3), ColumnOf(0, Kind::Priority)).back, DisabledBack);
    // The lock works in both directions: no new mark can be set, and the paste of "-" below cannot
    // clear the mark the image already has. OK therefore leaves the 3 in place.
    EXPECT_FALSE(model.Activate(At(Kind::Priority, 0, 4)));
    EXPECT_FALSE(model.Paste(At(Kind::Priority, 0, 3), "-"));
    EXPECT_EQ(ItemMap::GetPriorityChannel(Stored(), 0), 3u);
}

TEST_F(AllocationModel, InUseTogglesStayInTheModelUntilOk) {
    Fill();
    EXPECT_FALSE(model.Activate(At(Kind::ChannelNo, 0, 0))) << "group 1 position 1";
    // Puts the first channel into another group as well. The refusal must follow the channel and
    // not just the place it had in group 1.
    ItemMap::WriteIndexedItem(image, 2, 0, 0);
    Fill();
    EXPECT_FALSE(model.Activate(At(Kind::ChannelNo, 2, 0))) << "channel 1 stays in use";

    EXPECT_TRUE(model.Activate(At(Kind::ChannelNo, 1, 4)));  // channel 21
    EXPECT_TRUE(model.CellLook(RowOf(4), ColumnOf(1, Kind::ChannelNo)).greyText);
    // A member that is out of use keeps its place, but its tag, scan and other cells take no edit
    // or paste until the channel is switched on again.
    EXPECT_FALSE(model.IsEditable(At(Kind::Tag, 1, 4)));
    EXPECT_FALSE(model.Paste(At(Kind::Scan, 1, 4), "v"));
    // Channel 21 has bit 20. It is still 0, in use, in the image and becomes 1 only in the stored
    // copy.
    EXPECT_EQ(ItemMap::ReadBit(image, 20), 0);
    EXPECT_EQ(ItemMap::ReadBit(Stored(), 20), 1);
    EXPECT_EQ(Stored()[0x3D90] & 0x40, 0) << "group 2 stays valid through its other members";

    // A greyed member's number still toggles it back.
    EXPECT_TRUE(model.Activate(At(Kind::ChannelNo, 1, 4)));
    EXPECT_FALSE(model.CellLook(RowOf(4), ColumnOf(1, Kind::ChannelNo)).greyText);
    EXPECT_EQ(ItemMap::ReadBit(Stored(), 20), 0);
    // An empty position toggles nothing.
    model.EndChannelNoEdit(1, 5, "");
    // The position was emptied just before, so there is no channel whose use could be switched.
    EXPECT_FALSE(model.Activate(At(Kind::ChannelNo, 1, 5)));
}

TEST_F(AllocationModel, GroupsOfOtherKindsAreGreyAndNeverWritten) {
    // Changes the option field of group index 3, which makes the model treat that group as
    // disabled. The count of eight groups stays as it is, so here it is the kind and not the count
    // that disables it.
    ItemMap::WriteHeaderField(ItemMap::HeaderOptionItem::OptionField, image, 3, 1, 2);
    Fill();
    EXPECT_FALSE(model.IsGroupEnabled(3));
    EXPECT_EQ(model.CellLook(1, ColumnOf(3, Kind::ChannelNo)).back, DisabledBack);
    EXPECT_EQ(model.CellText(1, ColumnOf(3, Kind::ChannelNo)), " ");
    EXPECT_FALSE(model.SetGroupTag(3, "X"));
    // These values differ from the fixture's, so the two checks after storing show that the
    // disabled group's bytes came through unchanged.
    ItemMap::SetGroupScanFlag(image, 3, 0);
    ItemMap::WriteIndexedItem(image, 3, 0, 0x55);
    Fill();
    const CloneImage out = Stored();
    EXPECT_EQ(ItemMap::GetGroupScanFlag(out, 3), 0u);
    EXPECT_EQ(out[MemberByte(3, 0)], 0x55);
    // Older firmware treats every kind as ordinary.
    RadioFixture::SetFirmware(image, 0x01, 0x08, 0, 0);
    Fill();
    // The option field still holds the value written at the start; only the firmware bytes
    // changed, and the group is enabled again.
    EXPECT_TRUE(model.IsGroupEnabled(3));
}

// Types 2 and 5 show everything, 3 hides the tag columns and the tag row, and 0 hides these and
// every group after the first. The number column of the first group stays visible in all four
// cases.
TEST_F(AllocationModel, DisplayTypeHidesColumnsAndTheTagRow) {
    struct Case {
        int displayType;
        bool tagHidden, group2Hidden;
    } cases[] = {{2, false, false}, {5, false, false}, {3, true, false}, {0, true, true}};
    for (const Case& c : cases) {
        ItemMap::SetDisplayType(image, static_cast<std::uint32_t>(c.displayType));
        Fill();
        EXPECT_EQ(model.IsColumnHidden(ColumnOf(0, Kind::Tag)), c.tagHidden) << c.displayType;
        EXPECT_EQ(model.IsRowHidden(TagRow), c.tagHidden) << c.displayType;
        EXPECT_EQ(model.IsColumnHidden(ColumnOf(1, Kind::ChannelNo)), c.group2Hidden) << c.displayType;
        EXPECT_FALSE(model.IsColumnHidden(ColumnOf(0, Kind::ChannelNo)));
    }
}

// What the grid hides takes nothing: the tags of a radio that shows none
// (Display Type 3) and every group but the first (Display Type 0) neither
// open an editor, switch nor take a paste, and OK stores none of them.
TEST_F(AllocationModel, CellsTheGridHidesTakeNoEdit) {
    // Each hidden cell is paired with one that the same display type shows. The shown cell must be
    // editable, so the refusal of the hidden one comes from being hidden and not from a general
    // lock.
    struct Case {
        int displayType;
        Cell hidden, shown;
    } cases[] = {
        {3, At(Kind::GroupTag, 1), At(Kind::GroupScan, 1)},
        {3, At(Kind::Tag, 2, 0), At(Kind::ChannelNo, 2, 0)},
        {0, At(Kind::GroupTag, 0), At(Kind::GroupScan, 0)},
        {0, At(Kind::GroupScan, 1), At(Kind::GroupScan, 0)},
        {0, At(Kind::Scan, 3, 2), At(Kind::Scan, 0, 2)},
        {0, At(Kind::Priority, 7, 5), At(Kind::Priority, 0, 5)},
        {0, At(Kind::ChannelNo, 1, 4), At(Kind::ChannelNo, 0, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Display Type " << c.displayType << ", kind "
                                        << static_cast<int>(c.hidden.kind) << " of group " << c.hidden.group + 1);
        ItemMap::SetDisplayType(image, static_cast<std::uint32_t>(c.displayType));
        Fill();
        EXPECT_FALSE(model.IsShown(c.hidden));
        EXPECT_TRUE(model.IsShown(c.shown));
        EXPECT_TRUE(model.IsEditable(c.shown));
        EXPECT_FALSE(model.IsEditable(c.hidden));
        EXPECT_FALSE(model.EndEdit(c.hidden, "CD"));
        EXPECT_FALSE(model.Activate(c.hidden));
        // "9" would be accepted by a number or tag cell and "v" by a scan or priority cell, so the
        // refusals are not caused by unsuitable text.
        EXPECT_FALSE(model.Paste(c.hidden, "9"));
        EXPECT_FALSE(model.Paste(c.hidden, "v"));
        // This compares with the image itself, without refreshing the valid bits first, because
        // the fixture has already brought them up to date.
        EXPECT_EQ(Differences(image, Stored()), std::vector<std::size_t>{});
    }
}

TEST_F(AllocationModel, CopyAndPasteOfMarkCells) {
    ItemMap::SetChannelScanGroupBit(image, 2, 0);
    Fill();
    const int row = RowOf(2), sc = ColumnOf(0, Kind::Scan), p = ColumnOf(0, Kind::Priority);
    EXPECT_EQ(model.CopyText(row, sc), "v");
    EXPECT_EQ(model.CopyText(row, p), "-");
    EXPECT_EQ(model.CopyText(row, ColumnOf(0, Kind::ChannelNo)), "3");

    // The cases share one model and build on each other. Position 2 starts ticked, so "v" changes
    // nothing and "-" then clears it. Group scan is off, yet "v" does not switch it on. Pasting
    // empty text leaves a number alone, although typing it empties the position.
    struct Case {
        Cell cell;
        const char* text;
        bool changed;
    } cases[] = {
        {At(Kind::Scan, 0, 2), "x", false},     {At(Kind::Scan, 0, 2), "v", false},
        {At(Kind::Scan, 0, 2), "-", true},      {At(Kind::Priority, 0, 2), "v", true},
        {At(Kind::Priority, 0, 2), "v", false}, {At(Kind::GroupScan, 0), "v", false},
        {At(Kind::ChannelNo, 0, 3), "", false}, {At(Kind::ChannelNo, 0, 3), "9", true},
        {At(Kind::GroupTag, 0), "main", true},  {At(Kind::Tag, 0, 3), "nine", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.Paste(c.cell, c.text), c.changed) << static_cast<int>(c.cell.kind) << " " << c.text;
    EXPECT_FALSE(model.ScanOn(0, 2));
    EXPECT_EQ(model.Priority(0), 2);
    EXPECT_EQ(model.Member(0, 3), 8);
    // The paste of "9" came before the paste of "nine", so the name went to channel 9, the new
    // member of position 3, and not to channel 4.
    EXPECT_EQ(model.Name(8), "NINE    ");
}

TEST_F(AllocationModel, PrintoutPagesEveryPositionRowOfFourGroups) {
    ItemMap::WriteIndexedItem(image, 0, 15, 0x40);
    // The scan bit goes with the place, 16 * group + position, and not with the member. Position
    // 15 of group 0 now lists channel 65, and its printed row must show "v" because of bit 15.
    ItemMap::SetChannelScanGroupBit(image, 15, 0);
    Fill();
    GroupAllocationPrinter printer(model, image);
    std::string first, second;
    // The result says whether more pages follow: eight groups at four to a page make two pages, so
    // page 0 returns true and page 1 false.
    EXPECT_TRUE(printer.GetHtml(first, 0, true));
    EXPECT_FALSE(printer.GetHtml(second, 1, false));

    // Position 0 means the page begins with the title table, not merely that it contains one.
    EXPECT_EQ(first.find("<table width=\"100%\"><colgroup span=\"1\"></colgroup>\n<tr><th colspan=\"1\">"
                         "[Group Allocation]</th>\n</tr>\n</table>\n"),
              0u);
    EXPECT_NE(first.find("<table width=\"100%\">"), std::string::npos);
    EXPECT_NE(first.find("<th  colspan=\"4\">Group-4</th>"), std::string::npos);
    EXPECT_EQ(first.find("Group-5"), std::string::npos);
    EXPECT_NE(second.find("Group-8"), std::string::npos);
    // Three title rows, the heading row and all 16 position rows.
    auto count = [](const std::string& s, const std::string& what) {
        std::size_t n = 0;
        for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
        return n;
    };
    // Counted on the second page, which is requested without the title table; that table's own row
    // would raise the count of 20.
    EXPECT_EQ(count(second, "<tr>"), 3u + 1u + 16u);
    EXPECT_NE(first.find("<td>No.16</td>\n<td>65</td>\n<td>CH65    </td>\n<td>v</td>\n<td>-</td>"),
              std::string::npos);
    EXPECT_NE(first.find("<th>Group Scan</th>"), std::string::npos);
}

TEST_F(AllocationModel, PrintoutLeavesOutGroupsThatAreNotValid) {
    for (int k = 0; k < 16; ++k) ItemMap::WriteIndexedItem(image, 1, k, 0xFF);
    // The printer leaves out groups by the valid bits, so they must be worked out again after the
    // members of group 2 were emptied.
    GroupOps::RefreshValidBits(image);
    ItemMap::SetDisplayType(image, 3);
    GroupAllocationPrinter printer(image);
    std::string page;
    EXPECT_TRUE(printer.GetHtml(page, 0, false));
    EXPECT_EQ(page.find("Group-2"), std::string::npos);
    // Groups left out take no space: the first page holds groups 1, 3, 4 and 5, and the other
    // three follow on the next page.
    EXPECT_NE(page.find("Group-5"), std::string::npos);
    EXPECT_EQ(page.find("Group TAG"), std::string::npos);
    // Display Type 3 drops the tag column, so a group heading spans three columns instead of four.
    EXPECT_NE(page.find("<th  colspan=\"3\">Group-1</th>"), std::string::npos);
}

// "<" and ">" are tag characters: a tag or channel name holding them must
// not open or close elements of the printed document.
TEST_F(AllocationModel, PrintoutEscapesTagsAndChannelNames) {
    ItemMap::SetGroupTag(image, 0, "A<B>");
    Channel::SetTag(image, 0, "<CH1>");
    GroupAllocationPrinter printer(image);
    std::string page;
    printer.GetHtml(page, 0, true, "Groups & <Tags>");
    // The title passed by the caller is escaped like the tags, and its "&" becomes "&amp;" once,
    // without the "&" of the other entities being replaced again.
    EXPECT_NE(page.find("[Groups &amp; &lt;Tags&gt;]</th>"), std::string::npos);
    EXPECT_NE(page.find("\">A&lt;B&gt;</th>"), std::string::npos);
    EXPECT_NE(page.find("<td>&lt;CH1&gt;"), std::string::npos);
    EXPECT_EQ(page.find("<B>"), std::string::npos);
    EXPECT_EQ(page.find("<CH1>"), std::string::npos);
}

// An image holding members beyond the channels, flags of empty positions and
// priorities out of range (another program's, or damaged): OK without an edit
// writes none of them back in the grid's own terms.
TEST_F(AllocationModel, OkWithoutAnEditRewritesNothingOnRandomImages) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        // Only the first six bytes keep the fixture's values. Everything behind them is random, so
        // counts, modes, members and priorities may take any stored value.
        for (std::size_t i = 6; i < CloneImage::Size; ++i) image[i] = static_cast<std::uint8_t>(byte(random));
        Fill();
        // Taken after the random fill and changed only in the valid bits, so the comparison covers
        // each byte of the image. The seed in the message lets a failing image be built again.
        CloneImage expected = image;
        GroupOps::RefreshValidBits(expected);
        EXPECT_EQ(Stored(), expected) << "seed " << seed;
    }
}
