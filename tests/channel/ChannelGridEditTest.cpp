// The channel grid's rules without a window: cell texts, typed text into
// stored bytes, cycling, the DCS polarity swap, and, through the grid-view
// framework's model of the grid, the editor's key filter, how edits begin,
// what an edit stores, which dialog a cell opens, and the clipboard forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ChannelGridFixture.h"
#include "channel/ChannelEditorRules.h"
#include "channel/ChannelFields.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelGridEditRules.h"
#include "channel/ChannelTables.h"
#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/ItemAccessors.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/RadioFixture.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "language/LanguageFixtures.h"
#include "ui/GridLogic.h"
#include "ui/GridViewModel.h"

using namespace ChannelGridEdit;
using ChannelGridCells::FormatCellText;
namespace Col = ChannelGridCells::Col;
using ChannelGridFixture::CopyFirstChannel;
using ChannelGridFixture::LoadDefault;

namespace {

// GoogleTest builds a new fixture object for each TEST_F, so each test starts from a freshly
// loaded default image and may overwrite it freely. Nothing carries over from one test to the
// next, but within a test the edits add up.
class ChannelGridRules : public ::testing::Test {
  protected:
    // Declared before the image, so it is constructed first and already exists while LoadDefault
    // runs. Tests look at its messages to show that an edit raised none.
    TestHost host;
    CloneImage image = LoadDefault();

    // The array index is the column index, so an expected array must list its texts in column
    // order 0 to 28. The texts come straight from the image and not from a grid model, so no
    // refresh is needed after a write.
    std::array<std::string, 29> Row(int channel) const {
        std::array<std::string, 29> row;
        for (int c = 0; c < 29; ++c) row[c] = FormatCellText(image, c, channel);
        return row;
    }
    // The grid on the framework, showing group 1.
    GridView::GridViewModel View() {
        // The model works on the fixture's own image: a commit through it shows up in the image
        // the test reads. It also holds cell texts of its own, so after a direct write to the
        // image a test has to refresh the row or the grid before it relies on those texts.
        GridView::GridViewModel view(ChannelGridSpec(), image);
        view.Refresh();
        return view;
    }
};

// The grid row of a channel of group 1.
int GridRow(int channel) {
    // Channels are counted from 0 here and in all image calls, while the model counts its heading
    // rows too. With group 1 shown, the offset alone is enough, as channel and position in the
    // group are the same number.
    return ChannelGridCells::FixedRows + channel;
}

// Reads the stored number of one entry of the channel item table, past any text formatting. It
// serves fields where the cell text alone would not prove what was stored, such as the flag that
// switches transmit on.
std::uint32_t Field(const CloneImage& image, int item, int channel) {
    return ItemMap::ReadChannelField(ItemMap::ChannelItems[item], image, channel);
}

}  // namespace

TEST_F(ChannelGridRules, CellTextOfEveryColumnForKnownChannels) {
    // Channel 1 of the default file as it is.
    const std::array<std::string, 29> first = {"1",
                                               "-",
                                               "N",
                                               "CH 1",
                                               FormatCellText(image, 4, 0),
                                               FormatCellText(image, 5, 0),
                                               "------",
                                               "------",
                                               "-",
                                               "-",
                                               "H",
                                               " ",
                                               "-",
                                               "-",
                                               "0",
                                               "-",
                                               "-",
                                               "-",
                                               "-",
                                               "-",
                                               "-",
                                               "-",
                                               "-",
                                               "-",
                                               "-",
                                               "Low",
                                               "Low",
                                               "Low",
                                               "Low"};
    // Columns 4 and 5 took their expected text from the same formatter, so this comparison says
    // nothing about the frequencies themselves. The check against the empty frequency text below
    // covers the receive cell.
    auto row = Row(0);
    row[3] = row[3].substr(0, 4);  // the tag is padded to 8 characters
    EXPECT_EQ(row, first);
    // Row 3 was cut to "CH 1" for the comparison, so the full width of the tag cell is checked on
    // its own.
    EXPECT_EQ(FormatCellText(image, 3, 0).size(), 8u);
    EXPECT_NE(FormatCellText(image, 4, 0), ChannelTables::EmptyFrequencyText);

    // Channel 2 made from it and then given a value in every column.
    CopyFirstChannel(image, {1});
    // The order matters. Typing a decode tone also writes the encode side, so decode comes before
    // encode, and the signalling type comes before the number because the number is checked
    // against the type. Number, Auto Scan and ANI are not typed and keep the text copied from
    // channel 1. Several texts are deliberately not in display form, such as "145.5", "146,125"
    // and "ab<>".
    const std::vector<std::pair<int, std::string>> typed = {
        {Col::RxFrequency, "145.5"},
        {Col::TxFrequency, "146,125"},
        {Col::Priority, " "},
        {Col::Bandwidth, "W4"},
        {Col::Tag, "ab<>"},
        {Col::DecodeSubAudio, "D-023B"},
        {Col::EncodeSubAudio, "C-100.0"},
        {Col::RxPowerSave, " "},
        {Col::TxPowerSave, "-"},
        {Col::TxPower, "L"},
        {Col::Scan, "-"},
        {Col::TimeOutTimer, "2.5"},
        {Col::Squelch, "7"},
        {Col::RxClockShift, " "},
        {Col::TxClockShift, " "},
        {Col::Vox, "2"},
        {Col::Encryption, "3"},
        {Col::LockOut, "INV"},
        {Col::SignalingType, "2T"},
        {Col::SignalingNumber, "8"},
        {Col::TxFlat, " "},
        {Col::TxHpf, "Up"},
        {Col::RxHpf, "Low"},
        {Col::TxSpl, "Up"},
        {Col::RxLpf, "Up"},
        {Col::Olta, " "},
    };
    for (const auto& [column, text] : typed) ParseCellText(image, 1, column, text);
    // The display form differs from what was typed: "145.5" comes back with five decimals, the
    // decimal comma as a point, and the tag in capitals, filled with blanks to 8 characters.
    const std::array<std::string, 29> second = {
        "2",   " ", "W4", "AB<>    ", "145.50000", "146.12500", "D-023B", "C-100.0", " ", "-",
        "L",   "-", "-",  "2.5",      "7",         " ",         " ",      "-",       "2", "3",
        "INV", " ", "2T", "8",        " ",         "Up",        "Low",    "Up",      "Up"};
    EXPECT_EQ(Row(1), second);
    EXPECT_TRUE(host.messages.empty());

    // ANI shows through check list A; a value without a row gives an empty cell.
    ItemMap::SetChannelAniType(image, 1, 2);
    // "10.0" is stored as 20, so 21 lies one step past the longest time the list has. Writing the
    // field directly is the way to get there, since typed text picks a row of the list.
    ItemMap::SetChannelTotTimer(image, 1, 21);
    // The bandwidth rows are "W5", "W4" and "N" with the values 0, 1 and 2, so 3 has no row and
    // the cell has to stay empty instead of showing a neighbour.
    ItemMap::SetChannelWideNarrow(image, 1, 3);
    EXPECT_EQ(FormatCellText(image, Col::Ani, 1), " ");
    EXPECT_EQ(FormatCellText(image, Col::TimeOutTimer, 1), "");
    EXPECT_EQ(FormatCellText(image, Col::Bandwidth, 1), "");
}

TEST_F(ChannelGridRules, TypedTextBecomesStoredValues) {
    CopyFirstChannel(image, {1});
    ParseCellText(image, 1, Col::RxFrequency, "145.5");
    // Starting from row 0 makes the first case below, "N" stored as 2, a real change.
    ParseCellText(image, 1, Col::Bandwidth, "W5");
    // The stored value is read back through a function and not through the cell text, so a parser
    // and a formatter with the same mistake cannot cancel out. Where two parts matter, read packs
    // them into one number: "D-023I" has type 3 and code 19 (octal 023), giving 3 * 1000 + 19 =
    // 3019. DCS codes end at 511, so the parts cannot overlap.
    struct Case {
        int column;
        const char* text;
        std::function<int(const CloneImage&)> read;
        int expected;
    };
    auto dec = [](const CloneImage& i) { return Channel::GetRxSubAudio(i, 1); };
    auto enc = [](const CloneImage& i) { return Channel::GetTxSubAudio(i, 1); };
    // The cases run in this order on one channel, and some rely on the one before. Number "9" is
    // refused under type "2T" and leaves 0; "8" is stored as 7, one less than shown; setting the
    // type back to "-" then brings the number to 0. Text that matches no row of a plain list falls
    // back to row 0, so "?" as power stores 1, the value of "L". For DCS, "754" is octal and gives
    // 7 * 64 + 5 * 8 + 4 = 492.
    const std::vector<Case> cases = {
        {Col::Bandwidth, "N", [](auto& i) { return (int)ItemMap::GetChannelWideNarrow(i, 1); }, 2},
        {Col::Bandwidth, "X", [](auto& i) { return (int)ItemMap::GetChannelWideNarrow(i, 1); }, 0},  // row 0
        {Col::TxPower, "H", [](auto& i) { return (int)ItemMap::GetChannelTxPowerHigh(i, 1); }, 0},
        {Col::TxPower, "?", [](auto& i) { return (int)ItemMap::GetChannelTxPowerHigh(i, 1); },
         1},  // row 0 "L"
        {Col::TimeOutTimer, "10.0", [](auto& i) { return (int)ItemMap::GetChannelTotTimer(i, 1); }, 20},
        {Col::Squelch, "15", [](auto& i) { return (int)ItemMap::GetChannelSqlLevel(i, 1); }, 15},
        {Col::LockOut, "BT", [](auto& i) { return (int)ItemMap::GetChannelLockOut(i, 1); }, 2},
        {Col::Scan, " ", [](auto& i) { return (int)ItemMap::GetChannelScanGroupBit(i, 1); }, 0},
        {Col::Scan, "-", [](auto& i) { return (int)ItemMap::GetChannelScanGroupBit(i, 1); }, 1},
        {Col::RxPowerSave, " ", [](auto& i) { return (int)Field(i, 2, 1); }, 1},
        {Col::TxPowerSave, " ", [](auto& i) { return (int)Field(i, 3, 1); }, 1},
        // Sub-audio: CTCSS in tenths clamped to 60.0-254.1 Hz, DCS octal up to 777.
        {Col::DecodeSubAudio, "C-300.0", [&](auto& i) { return dec(i).code; }, 2541},
        {Col::DecodeSubAudio, "C-10", [&](auto& i) { return dec(i).code; }, 600},
        {Col::DecodeSubAudio, "C-71,9", [&](auto& i) { return dec(i).code; }, 719},
        {Col::DecodeSubAudio, "C-67.05", [&](auto& i) { return dec(i).code; }, 670},
        {Col::DecodeSubAudio, "D-023N", [&](auto& i) { return dec(i).type * 1000 + dec(i).code; }, 2019},
        {Col::DecodeSubAudio, "D-023I", [&](auto& i) { return dec(i).type * 1000 + dec(i).code; }, 3019},
        {Col::DecodeSubAudio, "D-754B", [&](auto& i) { return dec(i).polarity * 1000 + dec(i).code; }, 1492},
        {Col::DecodeSubAudio, "X-12", [&](auto& i) { return dec(i).type * 1000 + dec(i).code; }, 0},
        {Col::DecodeSubAudio, "------", [&](auto& i) { return dec(i).type; }, 0},
        {Col::EncodeSubAudio, "D-777B", [&](auto& i) { return enc(i).type * 1000 + enc(i).code; }, 2511},
        {Col::EncodeSubAudio, "D-777B", [&](auto& i) { return dec(i).type; }, 0},  // decode side untouched
        // Signalling numbers are checked against the type.
        {Col::SignalingType, "2T", [](auto& i) { return (int)ItemMap::GetChannelSignalingType(i, 1); }, 1},
        {Col::SignalingNumber, "9", [](auto& i) { return Channel::GetSignalingNumber(i, 1); },
         0},  // not offered
        {Col::SignalingNumber, "8", [](auto& i) { return Channel::GetSignalingNumber(i, 1); }, 7},
        {Col::SignalingType, "-", [](auto& i) { return Channel::GetSignalingNumber(i, 1); }, 0},
    };
    // The image is not reset between cases, so a new case must either set up what it needs or be
    // placed after one that does.
    for (const Case& c : cases) {
        ParseCellText(image, 1, c.column, c.text);
        EXPECT_EQ(c.read(image), c.expected) << "column " << c.column << " text \"" << c.text << "\"";
    }
}

TEST_F(ChannelGridRules, FrequencyTexts) {
    CopyFirstChannel(image, {1});
    ParseCellText(image, 1, Col::RxFrequency, "145,25");  // decimal comma
    EXPECT_EQ(FormatCellText(image, Col::RxFrequency, 1), "145.25000");
    ParseCellText(image, 1, Col::TxFrequency, "146.0");
    EXPECT_EQ(FormatCellText(image, Col::TxFrequency, 1), "146.00000");

    // Text without a number: the receive frequency stays, transmit goes off.
    const CloneImage before = image;
    ParseCellText(image, 1, Col::RxFrequency, "");
    // A lone decimal point contains no digit and counts as no number, just like empty text.
    ParseCellText(image, 1, Col::RxFrequency, ".");
    // Comparing the whole image, where 0 means equal, also catches a stray write to another field
    // or channel.
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0);
    ParseCellText(image, 1, Col::TxFrequency, "");
    // Transmit off is a flag of its own, not a frequency of zero. The cycling test relies on this
    // when it switches transmit back on and gets the old frequency.
    EXPECT_EQ(Field(image, ItemMap::ChannelTxSetItem, 1), 0u);
    EXPECT_EQ(FormatCellText(image, Col::TxFrequency, 1), ChannelTables::EmptyFrequencyText);
    // Transmit has to be on again here, otherwise the next check would pass without the empty
    // frequency text having done anything.
    ParseCellText(image, 1, Col::TxFrequency, "146.0");
    ParseCellText(image, 1, Col::TxFrequency, ChannelTables::EmptyFrequencyText);
    EXPECT_EQ(Field(image, ItemMap::ChannelTxSetItem, 1), 0u);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ChannelGridRules, PriorityFollowsTheTickNotAToggle) {
    // Groups hold 16 channels and the priority is stored as a position inside the group. Channel
    // index 20 is 1 * 16 + 4, so it is position 4 of group index 1, and index 17 is position 1 of
    // the same group. 0xFF stands for no priority channel.
    CopyFirstChannel(image, {17, 20});
    ParseCellText(image, 20, Col::Priority, " ");
    EXPECT_EQ(ItemMap::GetPriorityChannel(image, 1), 4u);
    ParseCellText(image, 20, Col::Priority, " ");  // a second tick keeps it
    EXPECT_EQ(ItemMap::GetPriorityChannel(image, 1), 4u);
    ParseCellText(image, 17, Col::Priority, "-");  // clearing another channel leaves it
    EXPECT_EQ(ItemMap::GetPriorityChannel(image, 1), 4u);
    EXPECT_EQ(FormatCellText(image, Col::Priority, 20), " ");
    EXPECT_EQ(FormatCellText(image, Col::Priority, 17), "-");
    // Cycling twice sets and then clears it.
    CycleCellValue(image, 17, Col::Priority, "-");
    // The tick moves straight from position 4 to position 1. A group stores a single position, so
    // channel 20 loses its tick without being cleared first.
    EXPECT_EQ(ItemMap::GetPriorityChannel(image, 1), 1u);
    // The text passed in tells the cycle where it starts, so the cell's current text is fetched
    // again. The "-" used for the first step would no longer match the cell.
    CycleCellValue(image, 17, Col::Priority, FormatCellText(image, Col::Priority, 17));
    EXPECT_EQ(ItemMap::GetPriorityChannel(image, 1), 0xFFu);
    EXPECT_EQ(ItemMap::GetPriorityChannel(image, 0), 0xFFu) << "other groups untouched";
}

TEST_F(ChannelGridRules, CyclingByColumn) {
    CopyFirstChannel(image, {1});
    ParseCellText(image, 1, Col::RxFrequency, "145.5");
    // Feeds the cell its own current text, as a step in the grid would, and returns the text it
    // shows afterwards. Each expectation therefore starts from the result of the one before, and
    // inserting or reordering lines changes the later results.
    auto cycle = [&](int column) {
        CycleCellValue(image, 1, column, FormatCellText(image, column, 1));
        return FormatCellText(image, column, 1);
    };
    // Lists wrap after their last row.
    ParseCellText(image, 1, Col::Bandwidth, "W5");
    EXPECT_EQ(cycle(Col::Bandwidth), "W4");
    EXPECT_EQ(cycle(Col::Bandwidth), "N");
    EXPECT_EQ(cycle(Col::Bandwidth), "W5");
    EXPECT_EQ(cycle(Col::TxHpf), "Up");
    EXPECT_EQ(cycle(Col::TxHpf), "Low");
    // Auto scan "Scan" (2) is stored as 0 where the firmware's group mode
    // does without it.
    ItemMap::SetOneGroupMode(image, 0);
    // The cell goes from "-" (0) to the tick (1). The next step would be "Scan" (2), which is
    // stored as 0 in this mode, so the cell reads "-" again and "Scan" never shows.
    EXPECT_EQ(cycle(Col::AutoScan), " ");
    EXPECT_EQ(cycle(Col::AutoScan), "-");
    ItemMap::SetOneGroupMode(image, 1);
    // The results of this group mode depend on the firmware feature, so the test stops here if the
    // default file should lack it.
    ASSERT_TRUE(Version::HasFeatureFlag(image));
    EXPECT_EQ(cycle(Col::AutoScan), "-");
    EXPECT_EQ(cycle(Col::Scan), "-");
    EXPECT_EQ(cycle(Col::Scan), " ");
    // Sub-audio: no tone -> CTCSS 67.0 -> DCS 023 -> no tone with code 0.
    EXPECT_EQ(cycle(Col::DecodeSubAudio), "C-67.0");
    EXPECT_EQ(cycle(Col::DecodeSubAudio), "D-023N");
    // "B" sets the polarity field, which "D-023N" would leave at 0. The step to no tone then has
    // to clear type, code and polarity, and the comparison with {0, 0, 0} below can tell if one of
    // them is left behind.
    ParseCellText(image, 1, Col::DecodeSubAudio, "D-023B");
    EXPECT_EQ(cycle(Col::DecodeSubAudio), "------");
    EXPECT_EQ(Channel::GetRxSubAudio(image, 1), (Channel::SubAudio{0, 0, 0}));
    EXPECT_EQ(cycle(Col::EncodeSubAudio), "C-67.0");
    // The link between the two sides goes one way: cycling the encode side to a tone leaves decode
    // without one.
    EXPECT_EQ(Channel::GetRxSubAudio(image, 1).type, 0);
    // Transmit off (empty cell) and on again (the stored frequency).
    ParseCellText(image, 1, Col::TxFrequency, "146.0");
    EXPECT_EQ(cycle(Col::TxFrequency), ChannelTables::EmptyFrequencyText);
    // Nothing was typed between the two steps, so 146 MHz must have stayed in the channel while
    // transmit was off.
    EXPECT_EQ(cycle(Col::TxFrequency), "146.00000");
    // Power: the special variant never offers "L".
    EXPECT_EQ(cycle(Col::TxPower), "L");
    // On this ordinary model the power cell has both rows and alternates between them. The next
    // test runs the same cycle on the special variant.
    EXPECT_EQ(cycle(Col::TxPower), "H");
}

TEST_F(ChannelGridRules, TxPowerCyclingOnTheSpecialVariant) {
    CopyFirstChannel(image, {1});
    // The variant is recognised from several header and hardware fields together, so they are all
    // set here and the assertion checks that the combination is accepted. Without it, a failure in
    // the loop could not be told from a wrong setup.
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::VariantByte, image, 2);
    ItemMap::SetProductType(image, 0);
    ItemMap::SetBandType(image, 4);
    ItemMap::SetFrequencyType(image, 3);
    ItemMap::SetSingle(ItemMap::HardwareItem::Byte2406High, image, 5);  // byte 0x006 high nibble
    ASSERT_TRUE(Model::IsSpecialVariant(image));
    // More than one round shows that the cell stays at "H" each time and does not reach "L" on a
    // later step.
    for (int i = 0; i < 3; ++i) {
        CycleCellValue(image, 1, Col::TxPower, FormatCellText(image, Col::TxPower, 1));
        EXPECT_EQ(FormatCellText(image, Col::TxPower, 1), "H");
    }
}

TEST_F(ChannelGridRules, InUseToggleKeepsChannelOneAndGroupValidity) {
    EXPECT_EQ(ItemMap::ReadBitmapBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 1), 1)
        << "group 2 starts invalid";
    // The arguments are group index 1, position 0 and channel index 16. Listing an unused channel
    // does not make the group valid; that changes with the toggle below.
    ItemMap::WriteIndexedItem(image, 1, 0, 16);  // group 2 lists channel 17
    CycleCellValue(image, 16, Col::Number, "17");
    EXPECT_TRUE(Channel::IsInUse(image, 16));
    // The bit is inverted: 0 marks a valid group and 1 an invalid one. Taking channel 17 into use
    // gives group 2 a usable member, so the toggle has to clear the bit as well.
    EXPECT_EQ(ItemMap::ReadBitmapBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 1), 0);
    CycleCellValue(image, 16, Col::Number, "17");
    EXPECT_FALSE(Channel::IsInUse(image, 16));
    // Channel 17 was the group's only channel in use, so taking it out makes the group invalid
    // again. A toggle that changed just the channel's own bit would leave the two bitmaps
    // contradicting each other.
    EXPECT_EQ(ItemMap::ReadBitmapBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 1), 1);
    CycleCellValue(image, 0, Col::Number, "1");
    EXPECT_TRUE(Channel::IsInUse(image, 0)) << "channel 1 cannot be made unused";
}

TEST_F(ChannelGridRules, DcsPolaritySwap) {
    CopyFirstChannel(image, {1});
    // The encode side is "------" in the copied channel and gets a DCS code from this decode
    // entry, which is why it can be swapped further down without being typed.
    ParseCellText(image, 1, Col::DecodeSubAudio, "D-023N");
    // Decode has three polarities and comes back to the start after three swaps. Encode has no
    // "B", so its circle is just "N" and "I".
    const char* decode[] = {"D-023I", "D-023B", "D-023N"};
    for (const char* next : decode) {
        EXPECT_TRUE(SwapDcsPolarity(image, 1, Col::DecodeSubAudio));
        EXPECT_EQ(FormatCellText(image, Col::DecodeSubAudio, 1), next);
    }
    EXPECT_TRUE(SwapDcsPolarity(image, 1, Col::EncodeSubAudio));
    EXPECT_EQ(FormatCellText(image, Col::EncodeSubAudio, 1), "D-023I");
    EXPECT_TRUE(SwapDcsPolarity(image, 1, Col::EncodeSubAudio));
    EXPECT_EQ(FormatCellText(image, Col::EncodeSubAudio, 1), "D-023N");
    // A CTCSS tone has no polarity to swap, so the call must report false and leave the image as
    // it is. The same goes for a column without sub-audio and for an unused channel.
    ParseCellText(image, 1, Col::EncodeSubAudio, "C-67.0");
    const CloneImage before = image;
    EXPECT_FALSE(SwapDcsPolarity(image, 1, Col::EncodeSubAudio));
    EXPECT_FALSE(SwapDcsPolarity(image, 1, Col::Tag));
    EXPECT_FALSE(SwapDcsPolarity(image, 5, Col::DecodeSubAudio)) << "unused channel";
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0);
}

TEST(ChannelGridKeys, FilterByColumnAndCaret) {
    constexpr char32_t KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyEscape = 27;
    // The expected result names the key to pass on, then a text that replaces the cell's content,
    // then a flag for a key swallowed without a word. {0, "D-"} drops the key and puts in the
    // prefix, and {} simply refuses it.
    struct Case {
        int column;
        char32_t key;
        const char* text;
        int caret, selection;
        GridView::KeyFilter expected;
    };
    // The same key can give different results by caret and selection. "N" after "D-023N" would be
    // a seventh character and is refused, while "I" at caret 5 with one character selected
    // replaces the "N" and passes. Letters may come back changed: "n" after the code becomes "N",
    // and a tag turns "a" into "A" and "#" into a blank.
    const Case cases[] = {
        {Col::DecodeSubAudio, 'd', "", 0, 0, {0, "D-"}},
        {Col::DecodeSubAudio, 'c', "D-0", 1, 0, {0, "C-"}},
        {Col::DecodeSubAudio, 'x', "", 0, 0, {}},
        {Col::DecodeSubAudio, '0', "D-", 2, 0, {'0', {}}},
        {Col::DecodeSubAudio, '8', "D-", 2, 0, {}},   // not octal
        {Col::DecodeSubAudio, 'N', "D-0", 3, 0, {}},  // a letter among the digits
        {Col::DecodeSubAudio, 'n', "D-023", 5, 0, {'N', {}}},
        {Col::DecodeSubAudio, 'b', "D-023", 5, 0, {'B', {}}},
        {Col::EncodeSubAudio, 'b', "D-023", 5, 0, {}},   // no "both" on the encode side
        {Col::DecodeSubAudio, '1', "D-023", 5, 0, {}},   // a digit after the code
        {Col::DecodeSubAudio, 'N', "D-023N", 6, 0, {}},  // a seventh character
        {Col::DecodeSubAudio, 'I', "D-023N", 5, 1, {'I', {}}},
        {Col::EncodeSubAudio, '.', "C-67", 4, 0, {'.', {}}},
        {Col::EncodeSubAudio, '.', "C-", 2, 0, {}},
        {Col::EncodeSubAudio, '-', "C-", 2, 0, {0, {}, true}},  // the prefix's own dash: no word
        {Col::DecodeSubAudio, '-', "D-0", 3, 0, {}},
        {Col::EncodeSubAudio, '5', "C-67.", 6, 0, {'5', {}}},
        {Col::EncodeSubAudio, '.', "C-67.", 6, 0, {}},
        {Col::EncodeSubAudio, 0xE9, "C-", 2, 0, {}},
        {Col::RxFrequency, '5', "", 0, 0, {'5', {}}},
        {Col::RxFrequency, ',', "1", 1, 0, {',', {}}},
        {Col::TxFrequency, 'a', "", 0, 0, {}},
        {Col::TxFrequency, '-', "", 0, 0, {}},
        {Col::TxFrequency, 0x663, "", 0, 0, {}},  // a digit of another script
        {Col::Tag, 'a', "", 0, 0, {'A', {}}},
        {Col::Tag, '#', "", 0, 0, {' ', {}}},
        {Col::Bandwidth, 'x', "", 0, 0, {'x', {}}},
        {Col::Tag, KeyBackspace, "", 0, 0, {KeyBackspace, {}}},
        {Col::RxFrequency, KeyEnter, "", 0, 0, {KeyEnter, {}}},
        {Col::DecodeSubAudio, KeyEscape, "", 0, 0, {KeyEscape, {}}},
        {Col::Bandwidth, KeyTab, "", 0, 0, {}},
    };
    CloneImage image = LoadDefault();
    // The model is never refreshed here. The filter judges the text, caret and selection handed to
    // it with each key, not the cell texts of the grid.
    const GridView::GridViewModel view(ChannelGridSpec(), image);
    for (const Case& c : cases)
        EXPECT_EQ(view.FilterKey(c.column, c.key, {c.text, c.caret, c.selection}), c.expected)
            << "column " << c.column << " key " << static_cast<int>(c.key) << " text \"" << c.text
            << "\" caret " << c.caret;
}

TEST_F(ChannelGridRules, HowEditsBegin) {
    CopyFirstChannel(image, {1});
    ParseCellText(image, 1, Col::TxFrequency, "");  // transmit off
    GridView::GridViewModel view = View();
    const int row = GridRow(1);
    EXPECT_FALSE(view.BeginEdit(GridRow(5), Col::Tag).allowed) << "unused channel";
    // Columns run from 0 to 28, so 29 is the first one past the end and must be refused, not
    // looked up.
    EXPECT_FALSE(view.BeginEdit(row, 29).allowed);
    // Number and priority cells change by cycling, so they open no text editor even on a channel
    // in use.
    EXPECT_FALSE(view.BeginEdit(row, Col::Number).allowed);
    EXPECT_FALSE(view.BeginEdit(row, Col::Priority).allowed);
    const GridView::EditStart tag = view.BeginEdit(row, Col::Tag);
    EXPECT_TRUE(tag.allowed);
    EXPECT_EQ(tag.maxLength, 8);
    EXPECT_EQ(tag.text, "CH 1") << "without the blanks that fill the tag";
    EXPECT_TRUE(tag.comboList.empty());
    // The flag is set while transmit is off and the cell holds no frequency. Once a frequency is
    // stored it is no longer set, as the check after the refresh shows.
    EXPECT_TRUE(view.BeginEdit(row, Col::TxFrequency).stepFirst);
    ParseCellText(image, 1, Col::TxFrequency, "146.0");
    // The line above wrote to the image behind the model's back, so the row's texts have to be
    // read again before the next edit begins.
    view.RefreshRow(row);
    EXPECT_FALSE(view.BeginEdit(row, Col::TxFrequency).stepFirst);
    // The limits fit the longest display forms: "C-100.0" has 7 characters and "145.50000" has 9.
    EXPECT_EQ(view.BeginEdit(row, Col::EncodeSubAudio).maxLength, 7);
    EXPECT_EQ(view.BeginEdit(row, Col::RxFrequency).maxLength, 9);
    // The editor receives its rows as one string joined with "|". Squelch has 16 of them, for the
    // levels 0 to 15.
    EXPECT_EQ(GridLogic::SplitComboList(view.BeginEdit(row, Col::Squelch).comboList).size(), 16u);

    using Rows = std::vector<std::string>;
    EXPECT_EQ(DropDownRows(image, Col::LockOut), (Rows{"-", "BC", "INV", "BT"}));
    EXPECT_EQ(DropDownRows(image, Col::SignalingType), (Rows{"-", "2T", "5T", "Page", "MDC"}));
    RadioFixture::SetFirmware(image, 0x01, 0x13, 0x03, 0x00);  // before 1.13.4.0
    EXPECT_EQ(DropDownRows(image, Col::LockOut), (Rows{"-", "BC", "INV"}));
    EXPECT_EQ(DropDownRows(image, Col::SignalingType), (Rows{"-", "2T", "5T"}));
    // This is exactly the first version that offers the longer lists, so together with the one
    // just below it the boundary is tested from both sides.
    RadioFixture::SetFirmware(image, 0x01, 0x13, 0x04, 0x00);
    EXPECT_EQ(DropDownRows(image, Col::LockOut).size(), 4u);
    // The firmware stays at 1.13.4.0. Product type 0 asks for a later version, so "BT" disappears
    // again although nothing else changed.
    ItemMap::SetProductType(image, 0);  // needs 1.14.4.0 too
    EXPECT_EQ(DropDownRows(image, Col::LockOut).size(), 3u);

    CloneImage small = LoadDefault("default610v.PDX");  // no "Page" or "MDC" without the display
    EXPECT_EQ(DropDownRows(small, Col::SignalingType), (Rows{"-", "2T", "5T"}));
    // The view was last refreshed before the firmware and product type changed, yet the list is
    // the short one. The rows are therefore worked out from the image when the edit begins.
    EXPECT_EQ(view.BeginEdit(row, Col::LockOut).comboList, "-|BC|INV") << "the editor offers those rows";
}

TEST_F(ChannelGridRules, DialogOfEachCell) {
    CopyFirstChannel(image, {1});
    EXPECT_EQ(DialogForCell(image, 1, Col::DecodeSubAudio), CellDialog::None);
    // The decode cell had no dialog while it held no tone. One typed tone is enough for both
    // sides, as the entry also fills the encode side.
    ParseCellText(image, 1, Col::DecodeSubAudio, "C-67.0");
    EXPECT_EQ(DialogForCell(image, 1, Col::DecodeSubAudio), CellDialog::DecodeSubAudio);
    EXPECT_EQ(DialogForCell(image, 1, Col::EncodeSubAudio), CellDialog::EncodeSubAudio);
    EXPECT_EQ(DialogForCell(image, 1, Col::Ani), CellDialog::Ani);
    EXPECT_EQ(DialogForCell(image, 1, Col::Vox), CellDialog::Vox);
    EXPECT_EQ(DialogForCell(image, 1, Col::Encryption), CellDialog::Encryption);
    EXPECT_EQ(DialogForCell(image, 1, Col::SignalingNumber), CellDialog::None);
    // With type "-" there is no number to choose and so no dialog. The type has to be set before
    // the cell opens one.
    ParseCellText(image, 1, Col::SignalingType, "5T");
    EXPECT_EQ(DialogForCell(image, 1, Col::SignalingNumber), CellDialog::SignalingNumber);
    // Type 7 takes the dialog away from the encryption cell, which had one a few lines above with
    // the cell itself unchanged.
    Channel::SetSignalingType(image, 1, 7);
    EXPECT_EQ(DialogForCell(image, 1, Col::Encryption), CellDialog::None);
    EXPECT_EQ(DialogForCell(image, 1, Col::Bandwidth), CellDialog::None);
    EXPECT_EQ(DialogForCell(image, 5, Col::Ani), CellDialog::None) << "unused channel";
}

TEST_F(ChannelGridRules, SignalingNumbersOfAChannel) {
    CopyFirstChannel(image, {1});
    // ItemListEnd marks the end of a list and is not a row to choose, so it is left out before
    // texts are compared or counted. The flag selects the short form for cells or the long form.
    auto texts = [&](bool forCell) {
        std::vector<std::string> t;
        for (const auto& row : ChannelGridCells::SignalingNumberRows(image, 1, forCell))
            if (row.value != ItemListEnd) t.push_back(row.text);
        return t;
    };
    using Rows = std::vector<std::string>;
    EXPECT_EQ(texts(true), Rows{"-"});
    // Each pair is a signalling type and the number of rows it offers. The counts hold for this
    // default file; another model may offer more for the same type, as the last check of this test
    // shows.
    const std::pair<int, std::size_t> counts[] = {{1, 8}, {2, 16}, {3, 10}, {4, 2}, {5, 16}, {6, 16}};
    for (auto [type, count] : counts) {
        ItemMap::SetChannelSignalingType(image, 1, type);
        EXPECT_EQ(texts(true).size(), count) << type;  // type 2 on a ZT-640: 16
    }
    ItemMap::SetChannelSignalingType(image, 1, 7);
    // For type 7 the long form carries a name after the number, while the cell shows the bare
    // digit.
    EXPECT_EQ(texts(false), (Rows{"0:OFF", "1:GE-Star", "2:MDC1200", "3:DTMF"}));
    EXPECT_EQ(texts(true), (Rows{"0", "1", "2", "3"}));
    ItemMap::SetChannelSignalingNo(image, 1, 3);
    EXPECT_EQ(FormatCellText(image, Col::SignalingNumber, 1), "3");
    // Both forms are accepted as typed text and lead to the same kind of value: "2:MDC1200" stores
    // 2 and "1" stores 1.
    ParseCellText(image, 1, Col::SignalingNumber, "2:MDC1200");
    EXPECT_EQ(Channel::GetSignalingNumber(image, 1), 2);
    ParseCellText(image, 1, Col::SignalingNumber, "1");
    EXPECT_EQ(Channel::GetSignalingNumber(image, 1), 1);

    CloneImage zt610 = LoadDefault("default610v.PDX");
    ItemMap::SetChannelSignalingType(zt610, 0, 2);
    // This is the raw size of the list, without the filter that the helper above applies to
    // ItemListEnd, so it should not be set directly against the counts in the table.
    EXPECT_EQ(ChannelGridCells::SignalingNumberRows(zt610, 0, true).size(), 33u);
}

TEST_F(ChannelGridRules, CommitOfAnOltaCellAsksForItsDialog) {
    CopyFirstChannel(image, {1});
    struct Case {
        int radioWide;
        CellDialog followUp;
    };
    const Case cases[] = {{0, CellDialog::DecodeSubAudio},
                          {1, CellDialog::DecodeSubAudio},
                          {2, CellDialog::EncodeSubAudio},
                          {3, CellDialog::None}};
    GridView::GridViewModel view = View();
    const int row = GridRow(1);
    for (const Case& c : cases) {
        // Each round needs a real change. The cell is put back to "-" and the row refreshed, so
        // that the model's old text is "-" and the tick that follows is not taken for an unchanged
        // edit.
        ItemMap::SetOltaMode(image, c.radioWide);
        ParseCellText(image, 1, Col::Olta, "-");
        view.RefreshRow(row);
        view.SetText(row, Col::Olta, " ");
        EXPECT_TRUE(view.CommitEdit(row, Col::Olta)) << c.radioWide;
        // The dialog is worked out from the image after the commit has stored the tick, and it
        // depends on the radio-wide mode: 0 and 1 lead to decode, 2 to encode and 3 to none.
        EXPECT_EQ(FollowUpDialog(image, 1, Col::Olta), c.followUp) << c.radioWide;
        EXPECT_EQ(ItemMap::GetChannelOlta(image, 1), 1u);
        view.SetText(row, Col::Olta, " ");
        EXPECT_FALSE(view.CommitEdit(row, Col::Olta)) << "unchanged text: nothing stored, no dialog follows";
    }
    // The radio-wide mode is still 3 from the last round, which gave no dialog for a tick. A
    // channel value of 2 asks for the ANI dialog all the same.
    ItemMap::SetChannelOlta(image, 1, 2);
    EXPECT_EQ(FollowUpDialog(image, 1, Col::Olta), CellDialog::Ani);
    EXPECT_EQ(FollowUpDialog(image, 1, Col::Bandwidth), CellDialog::None);
}

// An edit that ends with the text the cell showed, or with the text its
// editor started from, writes nothing: storing it again would rewrite the
// other sub-audio side or fill the tag anew.
TEST_F(ChannelGridRules, AnEditThatChangesNothingWritesNothing) {
    CopyFirstChannel(image, {1, 3});
    ParseCellText(image, 1, Col::DecodeSubAudio, "D-023B");
    ParseCellText(image, 1, Col::EncodeSubAudio, "C-67.0");
    GridView::GridViewModel view = View();
    const int row = GridRow(1);
    const CloneImage before = image;
    for (int col : {Col::Tag, Col::DecodeSubAudio, Col::EncodeSubAudio, Col::RxFrequency, Col::Scan}) {
        // Puts back the very text the cell already shows, as when an editor is opened and closed
        // without typing.
        view.SetText(row, col, view.Text(row, col));
        EXPECT_FALSE(view.CommitEdit(row, col)) << col;
    }
    // The cell shows the tag filled up to 8 characters, but its editor starts with "CH 1" without
    // the blanks. The two texts differ, and both have to count as unchanged.
    view.SetText(row, Col::Tag, "CH 1");
    EXPECT_FALSE(view.CommitEdit(row, Col::Tag)) << "the tag as its editor starts";
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0);

    // A changed priority tick moves the group's priority channel.
    ParseCellText(image, 1, Col::Priority, " ");
    // The tick was written directly to the image, so the model has to read it before the next
    // edit. Otherwise it would not know that channel index 1 holds the priority.
    view.Refresh();
    view.SetText(GridRow(3), Col::Priority, " ");
    EXPECT_TRUE(view.CommitEdit(GridRow(3), Col::Priority));
    // Group index 0 now stores position 3. Since there is one position per group, the old
    // channel's cell reads "-" without an edit of its own.
    EXPECT_EQ(PriorityPosition(image, 0), 3);
    EXPECT_EQ(FormatCellText(image, Col::Priority, 1), "-");
}

TEST_F(ChannelGridRules, ShowingAChannelNeverChangesIt) {
    CopyFirstChannel(image, {1});
    // These setters write the fields directly, so the channel can hold values that a cell would
    // not store by itself: an Olta value without a row, and Auto Scan "Scan", which this
    // firmware's rule may turn into 0.
    ItemMap::SetChannelOlta(image, 1, 2);
    ItemMap::SetChannelSignalingType(image, 1, 2);
    ItemMap::SetChannelAutoScan(image, 1, 2);
    const CloneImage before = image;
    const auto row = Row(1);
    // A value of 2 has no row in this column's list, so the cell is empty. Showing it must not
    // tidy the value up, which the comparison with the earlier image proves.
    EXPECT_EQ(row[Col::Olta], "");
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0);
}

// The lists the grid translates (dialog 134, one RID per list) speak the
// language in cells, drop-down rows, typed and cycled texts, check cells
// and the printout; the stored values stay, and the firmware's rule still
// leaves out the rows it does not offer.
TEST_F(ChannelGridRules, ListsFollowTheLanguageUnderTheirKeys) {
    // The language stays loaded until the end of the test, when the object goes out of scope. A
    // text is found by its list's RID together with the base text, so "BC" under the other dialog
    // must not turn up. The empty base entry cannot be left out: it is the tick of a check cell.
    const LanguageFixtures::ScopedLanguage german(R"(  <Dialog134>
    <RID_1343309><base>-</base><string>Aus</string></RID_1343309>
    <RID_1343309><base>BC</base><string>Belegt</string></RID_1343309>
    <RID_1343309><base>INV</base><string>Umkehr</string></RID_1343309>
    <RID_1343309><base>BT</base><string>Besetzt</string></RID_1343309>
    <RID_1343301><base>N</base><string>Schmal</string><print>Schmal (Druck)</print></RID_1343301>
    <RID_1343312><base>Page</base><string>Ruf</string></RID_1343312>
    <RID_1343305><base>-</base><string>nein</string></RID_1343305>
    <RID_1343305><base/><string>ja</string></RID_1343305>
  </Dialog134>
  <Other>
    <RID_1420001><base>BC</base><string>never under another dialog</string></RID_1420001>
  </Other>
)");
    // If the language text did not load, each comparison below would fail for the wrong reason, so
    // the test ends here.
    ASSERT_TRUE(german.Loaded());
    CopyFirstChannel(image, {1});
    // Lock-out values do not follow the order of the rows: "INV" is the third row but has the
    // value 3, and "BT" is the fourth row with the value 2. Looking the text up by position would
    // show "Besetzt" here instead of "Umkehr".
    ItemMap::SetChannelLockOut(image, 1, 3);
    ItemMap::SetChannelWideNarrow(image, 1, 2);
    Channel::SetAutoScan(image, 1, 0);
    EXPECT_EQ(FormatCellText(image, Col::LockOut, 1), "Umkehr");
    EXPECT_EQ(FormatCellText(image, Col::Bandwidth, 1), "Schmal");
    EXPECT_EQ(FormatCellText(image, Col::AutoScan, 1), "nein");
    EXPECT_EQ(ChannelGridCells::ClearedMarkText(Col::AutoScan), "nein");
    {
        // The print text applies while this object lives. The same cell is checked again after the
        // block to show that the normal text returns.
        ScopedPrintTextMode printing;
        EXPECT_EQ(FormatCellText(image, Col::Bandwidth, 1), "Schmal (Druck)");
    }
    EXPECT_EQ(FormatCellText(image, Col::Bandwidth, 1), "Schmal");

    using Rows = std::vector<std::string>;
    EXPECT_EQ(DropDownRows(image, Col::LockOut), (Rows{"Aus", "Belegt", "Umkehr", "Besetzt"}));
    EXPECT_EQ(DropDownRows(image, Col::SignalingType), (Rows{"-", "2T", "5T", "Ruf", "MDC"}));
    RadioFixture::SetFirmware(image, 0x01, 0x13, 0x03, 0x00);  // before 1.13.4.0: no "BT", "Page", "MDC"
    EXPECT_EQ(DropDownRows(image, Col::LockOut), (Rows{"Aus", "Belegt", "Umkehr"}));
    EXPECT_EQ(DropDownRows(image, Col::SignalingType), (Rows{"-", "2T", "5T"}));

    // The firmware set above no longer offers "BT" in the drop-down, but typed text is still
    // matched against the complete list and stores 2.
    ParseCellText(image, 1, Col::LockOut, "Besetzt");
    EXPECT_EQ(ItemMap::GetChannelLockOut(image, 1), 2u);
    CycleCellValue(image, 1, Col::LockOut, "Besetzt");
    EXPECT_EQ(ItemMap::GetChannelLockOut(image, 1), 0u);  // wraps to "Aus"
    GridView::GridViewModel view = View();
    view.SetText(GridRow(1), Col::AutoScan, "ja");
    // The clipboard form of a tick is "v" in any language. Pasting turns it back into the text the
    // current language uses for a tick, here "ja", so copied cells do not depend on the language.
    EXPECT_EQ(view.CopyCellText(GridRow(1), Col::AutoScan), "v");
    EXPECT_EQ(view.PasteText(GridRow(1), Col::AutoScan, "v"), std::optional<std::string>("ja"));
    EXPECT_EQ(view.PasteText(GridRow(1), Col::LockOut, "Belegt"), std::optional<std::string>("Belegt"));
}

TEST_F(ChannelGridRules, ClipboardFormsOfCells) {
    CopyFirstChannel(image, {1, 2});
    GridView::GridViewModel view = View();
    // The text is only placed in the model and never committed. The copy is made from the cell's
    // text, so the image does not change while the forms are checked.
    auto copy = [&](int column, const char* cellText) {
        view.SetText(GridRow(1), column, cellText);
        return view.CopyCellText(GridRow(1), column);
    };
    EXPECT_EQ(copy(Col::Scan, " "), "v");
    EXPECT_EQ(copy(Col::Priority, "-"), "-");
    EXPECT_EQ(copy(Col::Bandwidth, "N"), "N");
    EXPECT_EQ(copy(Col::TxFrequency, ChannelTables::EmptyFrequencyText), ChannelTables::EmptyFrequencyText);

    using Opt = std::optional<std::string>;
    // An empty optional means that the paste is refused. Otherwise the value is the text to enter
    // into the cell, which for a tick differs from the clipboard text: "v" becomes a blank.
    struct Case {
        int channel, column;
        const char* clip;
        Opt expected;
    };
    // Type 7 offers the numbers 0 to 3, so "3" is accepted on this channel and "12" is not, while
    // channel index 1 keeps type 0 and its single row "-".
    ItemMap::SetChannelSignalingType(image, 2, 7);
    // An empty text means something different in each column: it is refused for the receive
    // frequency, which a channel needs, but accepted for transmit, where it means off, and for the
    // tag. Sub-audio takes any text at this stage, because the parser deals with it later and
    // stores no tone for something like "X-12".
    const Case cases[] = {
        {1, Col::Priority, "v", Opt(" ")},
        {1, Col::Scan, "v", Opt(" ")},
        {1, Col::AutoScan, "-", Opt("-")},
        {1, Col::RxPowerSave, "x", std::nullopt},
        {1, Col::Bandwidth, "N", Opt("N")},
        {1, Col::Bandwidth, "Q", std::nullopt},
        {1, Col::Squelch, "12", Opt("12")},
        {1, Col::RxFrequency, "145.5", Opt("145.5")},
        {1, Col::RxFrequency, "14a.5", std::nullopt},
        {1, Col::RxFrequency, "", std::nullopt},
        {1, Col::TxFrequency, "", Opt("")},
        {1, Col::TxFrequency, ChannelTables::EmptyFrequencyText, Opt(ChannelTables::EmptyFrequencyText)},
        {1, Col::Tag, "", Opt("")},
        {1, Col::DecodeSubAudio, "anything", Opt("anything")},
        {1, Col::Ani, "x", std::nullopt},
        {1, Col::Number, "5", std::nullopt},
        {5, Col::Bandwidth, "N", std::nullopt},  // unused channel
        {1, Col::SignalingNumber, "-", Opt("-")},
        {1, Col::SignalingNumber, "2", std::nullopt},  // type 0 offers "-" only
        {2, Col::SignalingNumber, "3", Opt("3")},
        {2, Col::SignalingNumber, "12", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.PasteText(GridRow(c.channel), c.column, c.clip), c.expected)
            << "channel " << c.channel << " column " << c.column << " clip \"" << c.clip << "\"";
}

TEST_F(ChannelGridRules, PriorityCommands) {
    SetPriorityChannel(image, 3, 4);
    EXPECT_EQ(ItemMap::GetPriorityChannel(image, 3), 4u);
    EXPECT_EQ(PriorityPosition(image, 3), 4);
    CancelPriorityChannel(image, 3);
    EXPECT_EQ(ItemMap::GetPriorityChannel(image, 3), 0xFFu);
    // A group without a priority channel stores 0xFF, but the position is reported as -1, which
    // can never be mistaken for one of the positions 0 to 15.
    EXPECT_EQ(PriorityPosition(image, 3), -1);
    const CloneImage before = image;
    // Groups run from 0 to 7 and positions from 0 to 15. A group past the end, a position past the
    // end and a negative group are ignored, and the comparison shows that no neighbouring byte was
    // hit.
    SetPriorityChannel(image, 8, 0);
    SetPriorityChannel(image, 0, 16);
    CancelPriorityChannel(image, -1);
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0);
}

TEST(ChannelGridColumns, HiddenAndPrintableByVariantAndMode) {
    TestHost host;
    // Collects the column numbers in rising order, so a test can state the whole set. A column
    // hidden by mistake shows up just as a missing one does.
    auto hidden = [](const CloneImage& image) {
        std::vector<int> cols;
        for (int c = 0; c < 29; ++c)
            if (ChannelGridCells::IsColumnRestricted(image, c)) cols.push_back(c);
        return cols;
    };
    const CloneImage zt610 = LoadDefault("default610v.PDX");  // band 0, plain display
    EXPECT_EQ(hidden(zt610), (std::vector<int>{3, 19, 25, 26, 27, 28}));
    CloneImage zt640 = LoadDefault("default640v.PDX");  // band 1, display 2
    EXPECT_TRUE(hidden(zt640).empty());
    ItemMap::SetProductType(zt640, 0);  // band selection 4
    // The result below depends on this band selection, so it is confirmed first instead of
    // trusting that the product type alone leads to it.
    ASSERT_EQ(Model::GetBandSelection(zt640), 4);
    EXPECT_EQ(hidden(zt640), std::vector<int>{8});
    // The columns are checked in each service mode, because the limits set by the model must not
    // be lifted by the mode.
    for (int mode = 0; mode < 3; ++mode) {
        host.serviceMode = mode;
        EXPECT_EQ(ChannelGridCells::ColumnState(zt610, 19), 3);
        EXPECT_FALSE(ChannelGridCells::IsColumnPrintable(zt610, 19));
        // Column 3 is in the hidden list above and is printable all the same, while the hidden
        // column 19 is not. Printing therefore follows a rule of its own and cannot be derived
        // from the hidden columns.
        EXPECT_TRUE(ChannelGridCells::IsColumnPrintable(zt610, 3));
        EXPECT_FALSE(ChannelGridCells::IsColumnPrintable(zt640, 8));
    }
}

TEST(ChannelGridColumns, BindingCountAndVisibleText) {
    CloneImage image = LoadDefault();
    const std::pair<int, int> counts[] = {{0, 16},   {1, 16},   {2, 16},   {4, 32},
                                          {16, 128}, {17, 128}, {255, 128}};
    // The pairs fit 8 channels per unit, kept between 16 and 128: 4 gives 32, 1 would give 8 and
    // is raised to 16, and 17 would give 136 and stays at 128.
    for (auto [maxCh, bound] : counts) {
        ItemMap::SetMaxCh(image, maxCh);
        EXPECT_EQ(ChannelGridCells::BindingCount(image), bound) << maxCh;
    }
    std::array<bool, 29> shown;
    shown.fill(true);
    shown[19] = false;
    const std::string text = ChannelGridCells::GridVisibleText(shown);
    // Each column takes two characters, a digit and a comma, and the last one has its comma too:
    // 29 * 2 = 58. Column 19 therefore starts at 19 * 2 = 38.
    EXPECT_EQ(text.size(), 58u);
    EXPECT_EQ(text.substr(0, 6), "1,1,1,");
    EXPECT_EQ(text.substr(38, 2), "0,");
}

// A field the grid and the channel editor share reads and writes the same
// stored value from either screen: after each row of the grid's list is
// typed into the cell, the editor's control shows the value whose text the
// cell shows, and after the editor writes that row's value the cell shows
// the text of what the editor then shows (the store may refuse a value, as
// Auto Scan "Scan" on this firmware: both screens then agree on the old one).
TEST_F(ChannelGridRules, SharedFieldsReadTheSameValueInGridAndEditor) {
    const int channel = 0;
    // A value without a row gives an empty text, just as the cell does, so grid and editor can
    // still be compared when the stored value is not in the list.
    auto textOf = [](ItemList list, int value) {
        for (const auto& row : list)
            if (row.value == ItemListEnd) break;
            else if (row.value == value) return std::string(row.text);
        return std::string();
    };
    // Counts the typed rows that were really stored. Both screens would also agree if each value
    // were refused and the old one kept, so the final check demands more than 40 real changes.
    int taken = 0;
    for (const ChannelFields::Field& field : ChannelFields::Fields()) {
        // A field counts as shared when it has a grid column, an editor control and a list of
        // rows. Fields lacking one of these have nothing to compare here.
        if (field.column < 0 || field.controlId < 0 || !field.list) continue;
        const bool isCheck = std::find(std::begin(ChannelEditor::CheckIds), std::end(ChannelEditor::CheckIds),
                                       field.controlId) != std::end(ChannelEditor::CheckIds);
        // Captures by reference and reads the image at each call, so it gives the editor's value
        // after the latest write. Check boxes and combo boxes have separate readers, which are
        // brought to one int type here.
        auto editorValue = [&] {
            return isCheck ? int(ChannelEditor::CheckValue(image, channel, field.controlId))
                           : ChannelEditor::ComboValue(image, channel, field.controlId);
        };
        for (const auto& row : *field.list) {
            if (row.value == ItemListEnd) break;
            ChannelGridEdit::ParseCellText(image, channel, field.column, row.text);
            EXPECT_EQ(FormatCellText(image, field.column, channel), textOf(*field.list, editorValue()))
                << field.column << " typed " << row.text;
            // Counted before the editor writes the same row below, so that the number reflects
            // what the typed text achieved.
            if (editorValue() == row.value) ++taken;
            if (isCheck)
                ChannelEditor::ApplyCheck(image, channel, field.controlId, row.value == 1);
            else
                ChannelEditor::ApplyComboChange(image, channel, field.controlId, row.value);
            EXPECT_EQ(FormatCellText(image, field.column, channel), textOf(*field.list, editorValue()))
                << field.column << " chosen " << row.value;
        }
    }
    EXPECT_GT(taken, 40);
}
