/*
 * Checks the items of a channel's 64-byte record in the clone image, from their descriptors up to
 * the named getters and setters. A typical test fills a CloneImage, writes through one accessor
 * and compares the whole image with an expected one, so a change to a neighbouring field or record
 * fails too. Positions come from RecordPosition plus an offset inside the record, apart from the
 * accessors under test. The later tests cover what a plain bit mask does not show: byte order,
 * text, channel numbers out of range and a field spread over three bytes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <span>
#include <string>

#include "ItemTableChecks.h"
#include "image/ItemAccessors.h"
#include "image/ItemsChannel.h"

namespace {

using ItemTableChecks::Expected;
using ItemTableChecks::FirstDifference;

// Records lie 64 bytes apart from 0x400, so channel 127 starts at 0x400 + 0x1FC0 = 0x23C0. Nothing
// is range-checked and a negative channel would wrap in the cast, so pass only 0-127.
constexpr std::size_t RecordPosition(int channel) {
    return 0x400 + 64 * static_cast<std::size_t>(channel);
}

TEST(ChannelItems, CountShapeAndWidths) {
    const std::span<const ImageItemDescriptor> table = ItemMap::ChannelItems;
    EXPECT_EQ(table.size(), 79u);
    // Record-relative: block 0, within bytes 0x00-0x37 of channel 0's record.
    ItemTableChecks::ExpectWellFormed(table, RecordPosition(0), RecordPosition(0) + 0x38);
    // Indexed by item width in bytes, 0 to 4. The two counts expected below add up to the table's
    // 79 items, which leaves no room for an item of width 0, 2 or 4.
    std::size_t widths[5] = {};
    for (const auto& d : table) {
        EXPECT_EQ(d.block, 0u);
        EXPECT_EQ(d.valueMask, 0u);
        ++widths[d.width];
    }
    EXPECT_EQ(widths[1], 75u);
    EXPECT_EQ(widths[3], 4u);  // the two synthesiser words of each side
}

// Each descriptor is written in both directions, ones into a zeroed image and zeros into an image
// of 0xFF. One direction alone would not show a stray write that happens to equal the background.
TEST(ChannelItems, EveryItemWritesOnlyItsBitsInItsChannelsRecord) {
    for (const auto& d : ItemMap::ChannelItems) {
        for (const int channel : {0, 17, 127}) {
            for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
                CloneImage image;
                image.Fill(fill);
                // The value is the inverse of the fill and wider than the item, so a write that
                // did not mask it would spill into the neighbouring bits.
                EXPECT_EQ(ItemMap::WriteChannelField(d, image, channel, fill ? 0u : 0xFFFFFFFFu), 1);
                // The offset comes from the descriptor itself, so this comparison catches a wrong
                // record start or step, not a wrong offset in the table. The literal offsets in
                // kFields cover that.
                const CloneImage expected =
                    Expected(fill, RecordPosition(channel) + d.offset, d.width, d.mask, d.valueMask);
                EXPECT_TRUE(image == expected) << "ordinal " << d.ordinal << " channel " << channel << ": "
                                               << FirstDifference(image, expected);
            }
        }
    }
}

// ---- per-field accessors, against the field's record byte and bits -------

struct ChannelFieldCase {
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    ItemMap::RecordGetter get;
    ItemMap::RecordSetter set;
    // Counted from the start of the channel's record, not of the image.
    std::size_t offset;
    // The field's bits in place within its byte: WideNarrow's 0x60 is bits 5 and 6. It must not be
    // 0, because the test shifts by its number of trailing zeros.
    std::uint32_t mask;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChannelFieldCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ChannelFieldCase& c, std::ostream* os) {
    *os << c.name;
}

// Offsets and masks are literals, independent of the descriptor table, so an item moved there by
// mistake fails here. Several rows share a byte: at 0x09 Vox has 0x18 and the next three rows 0x4,
// 0x2 and 0x1. The label is free text; ScanZone runs the ScanGroup accessors.
const ChannelFieldCase kFields[] = {
    {"WideNarrow", ItemMap::GetChannelWideNarrow, ItemMap::SetChannelWideNarrow, 0x00, 0x60},
    {"TxPowerHigh", ItemMap::GetChannelTxPowerHigh, ItemMap::SetChannelTxPowerHigh, 0x00, 0x1},
    {"TotTimer", ItemMap::GetChannelTotTimer, ItemMap::SetChannelTotTimer, 0x02, 0xFF},
    {"PenaltyTimer", ItemMap::GetChannelPenaltyTimer, ItemMap::SetChannelPenaltyTimer, 0x03, 0xC0},
    {"ReleaseTimer", ItemMap::GetChannelReleaseTimer, ItemMap::SetChannelReleaseTimer, 0x03, 0x30},
    {"Encryption", ItemMap::GetChannelEncryption, ItemMap::SetChannelEncryption, 0x04, 0xC},
    {"LockOut", ItemMap::GetChannelLockOut, ItemMap::SetChannelLockOut, 0x04, 0x3},
    {"AniType", ItemMap::GetChannelAniType, ItemMap::SetChannelAniType, 0x05, 0xC0},
    {"AniMonitor", ItemMap::GetChannelAniMonitor, ItemMap::SetChannelAniMonitor, 0x05, 0x20},
    {"Olta", ItemMap::GetChannelOlta, ItemMap::SetChannelOlta, 0x05, 0x3},
    {"Mdc1200Ani", ItemMap::GetChannelMdc1200Ani, ItemMap::SetChannelMdc1200Ani, 0x06, 0xFF},
    {"AutoScan", ItemMap::GetChannelAutoScan, ItemMap::SetChannelAutoScan, 0x07, 0x3},
    {"ScanZone", ItemMap::GetChannelScanGroup, ItemMap::SetChannelScanGroup, 0x08, 0xFF},
    {"Vox", ItemMap::GetChannelVox, ItemMap::SetChannelVox, 0x09, 0x18},
    {"ExtMicSelect", ItemMap::GetChannelExtMicSelect, ItemMap::SetChannelExtMicSelect, 0x09, 0x4},
    {"PreEmphasis", ItemMap::GetChannelPreEmphasis, ItemMap::SetChannelPreEmphasis, 0x09, 0x2},
    {"DeEmphasis", ItemMap::GetChannelDeEmphasis, ItemMap::SetChannelDeEmphasis, 0x09, 0x1},
    {"RxFlatAf", ItemMap::GetChannelRxFlatAf, ItemMap::SetChannelRxFlatAf, 0x0A, 0x20},
    {"TxFlatAf", ItemMap::GetChannelTxFlatAf, ItemMap::SetChannelTxFlatAf, 0x0A, 0x10},
    {"RxHpfType", ItemMap::GetChannelRxHpfType, ItemMap::SetChannelRxHpfType, 0x0A, 0x8},
    {"RxLpfType", ItemMap::GetChannelRxLpfType, ItemMap::SetChannelRxLpfType, 0x0A, 0x4},
    {"TxHpfType", ItemMap::GetChannelTxHpfType, ItemMap::SetChannelTxHpfType, 0x0A, 0x2},
    {"TxSplType", ItemMap::GetChannelTxSplType, ItemMap::SetChannelTxSplType, 0x0A, 0x1},
    {"SignalingType", ItemMap::GetChannelSignalingType, ItemMap::SetChannelSignalingType, 0x0C, 0xE0},
    {"SignalingNo", ItemMap::GetChannelSignalingNo, ItemMap::SetChannelSignalingNo, 0x0C, 0x1F},
    {"SqlLevel", ItemMap::GetChannelSqlLevel, ItemMap::SetChannelSqlLevel, 0x0E, 0xFF},
    {"SubAudioEncType", ItemMap::GetChannelSubAudioEncType, ItemMap::SetChannelSubAudioEncType, 0x0F, 0xC0},
    {"SubAudioDecType", ItemMap::GetChannelSubAudioDecType, ItemMap::SetChannelSubAudioDecType, 0x0F, 0xC},
    {"SubAudioDecFlag", ItemMap::GetChannelSubAudioDecFlag, ItemMap::SetChannelSubAudioDecFlag, 0x0F, 0x1},
    {"RxPllRefType", ItemMap::GetChannelRxPllRefType, ItemMap::SetChannelRxPllRefType, 0x01, 0xF0},
    {"TxPllRefType", ItemMap::GetChannelTxPllRefType, ItemMap::SetChannelTxPllRefType, 0x01, 0xF},
};

class ChannelFieldTest : public ::testing::TestWithParam<ChannelFieldCase> {};

TEST_P(ChannelFieldTest, WritesExactlyItsBitsAndReadsThemBack) {
    const ChannelFieldCase& c = GetParam();
    // A wrong record start shows at channel 0 already, a wrong record step only at 5 and 127.
    for (const int channel : {0, 5, 127}) {
        for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
            CloneImage image;
            image.Fill(fill);
            EXPECT_EQ(c.set(image, channel, fill ? 0u : 0xFFFFFFFFu), 1);
            const CloneImage expected = Expected(fill, RecordPosition(channel) + c.offset, 1, c.mask, 0);
            EXPECT_TRUE(image == expected)
                << "channel " << channel << ": " << FirstDifference(image, expected);
            // The getter returns the field shifted down to bit 0. WideNarrow's mask 0x60 has five
            // trailing zeros, so all ones read back as 0x60 >> 5 = 3.
            EXPECT_EQ(c.get(image, channel), fill ? 0u : c.mask >> std::countr_zero(c.mask));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ChannelFieldTest, ::testing::ValuesIn(kFields),
                         [](const auto& test) { return test.param.name; });

struct AdjustCase {
    const char* name;
    ItemMap::RecordSetter set;
    std::size_t offset;
    std::uint32_t mask;
};

// Kinds 12 and 13 occupy bits 3 to 6 (0x78) of their byte; the other rows fill a whole byte.
const AdjustCase kAdjustSetters[] = {
    {"AdjustKind1", ItemMap::SetChannelAdjustKind1, 0x24, 0xFF},
    {"AdjustKind2", ItemMap::SetChannelAdjustKind2, 0x26, 0xFF},
    {"AdjustKind3And4", ItemMap::SetChannelAdjustKind3And4, 0x28, 0xFF},
    {"AdjustKind5And6", ItemMap::SetChannelAdjustKind5And6, 0x29, 0xFF},
    {"AdjustKind7To10", ItemMap::SetChannelAdjustKind7To10, 0x2A, 0xFF},
    {"AdjustKind11", ItemMap::SetChannelAdjustKind11, 0x2B, 0xFF},
    {"AdjustKind12", ItemMap::SetChannelAdjustKind12, 0x17, 0x78},
    {"AdjustKind13", ItemMap::SetChannelAdjustKind13, 0x1D, 0x78},
};

// Channel 33 starts at 0x400 + 0x840 = 0xC40, so kind 1, for example, is expected at 0xC64.
TEST(ChannelAccessors, AdjustmentSettersWriteTheirValueOnly) {
    for (const AdjustCase& c : kAdjustSetters) {
        CloneImage image;
        image.Fill(0x00);
        EXPECT_EQ(c.set(image, 33, 0xFFFFFFFF), 1);
        const CloneImage expected = Expected(0x00, RecordPosition(33) + c.offset, 1, c.mask, 0);
        EXPECT_TRUE(image == expected) << c.name << ": " << FirstDifference(image, expected);
    }
    CloneImage image;
    // The two values are complements, so setters that shared or swapped their bytes would not read
    // back correctly. GetChannelItem has to return the same value as the kind 2 getter.
    ItemMap::SetChannelAdjustKind1(image, 9, 0x5A);
    ItemMap::SetChannelAdjustKind2(image, 9, 0xA5);
    EXPECT_EQ(ItemMap::GetChannelAdjustKind1(image, 9), 0x5Au);
    EXPECT_EQ(ItemMap::GetChannelAdjustKind2(image, 9), 0xA5u);
    EXPECT_EQ(ItemMap::GetChannelItem(image, 9), 0xA5u);
}

TEST(ChannelAccessors, FieldByKindGivesOnlyKindsZeroAndTwo) {
    // Bytes not set below keep the 0xFF of a new image, so a result of 0 for kind 1 or 3 cannot
    // come from reading a nearby byte.
    CloneImage image;
    image[RecordPosition(3) + 0x24] = 0x11;
    image[RecordPosition(3) + 0x26] = 0x22;
    const struct {
        int kind;
        std::uint32_t expected;
    } cases[] = {{0, 0x11}, {2, 0x22}, {1, 0}, {3, 0}, {4, 0}, {13, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemMap::GetChannelFieldByKind(c.kind, image, 3), c.expected) << c.kind;
}

TEST(ChannelAccessors, SubAudioCodesAreLittleEndian) {
    struct Case {
        ItemMap::RecordGetter get;
        ItemMap::RecordSetter set;
        // Record offset of the low byte; the high byte follows at low + 1.
        std::size_t low;
    };
    // Each element names Case explicitly because a bare nested brace list would leave the loop no
    // type to deduce.
    for (const Case& c :
         {Case{ItemMap::GetChannelSubAudioEncCode, ItemMap::SetChannelSubAudioEncCode, 0x10},
          Case{ItemMap::GetChannelSubAudioDecCode, ItemMap::SetChannelSubAudioDecCode, 0x12}}) {
        CloneImage image;
        image.Fill(0);
        EXPECT_EQ(c.set(image, 100, 0x51234), 1);  // bits above 16 are dropped
        CloneImage expected;
        expected.Fill(0);
        // For the encode code of channel 100 this is 0x1D00 + 0x10 = 0x1D10, with the high byte at
        // 0x1D11.
        expected[RecordPosition(100) + c.low] = 0x34;
        expected[RecordPosition(100) + c.low + 1] = 0x12;
        EXPECT_TRUE(image == expected) << FirstDifference(image, expected);
        EXPECT_EQ(c.get(image, 100), 0x1234u);
    }
}

TEST(ChannelAccessors, NamesLieAtBytes30To37OfTheRecord) {
    struct Case {
        int channel;
        // Absolute position of the name, written out instead of computed: channel 64 gives 0x400 +
        // 0x1000 + 0x30 = 0x1430.
        std::size_t position;
        // The stored form has exactly eight bytes, padded with zeros or cut. Its strings are built
        // with an explicit length, since a plain literal would end at the first zero.
        std::string text, stored, readBack;
    };
    const Case cases[] = {
        {0, 0x430, "CH-1", std::string("CH-1\0\0\0\0", 8), "CH-1"},
        {127, 0x23F0, "ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGH"},
        {64, 0x1430, "", std::string(8, '\0'), ""},
    };
    for (const Case& c : cases) {
        CloneImage image;
        EXPECT_EQ(ItemMap::SetChannelName(image, c.channel, c.text), 1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data() + c.position), 8), c.stored);
        // The bytes on either side of the name must keep their initial 0xFF, so the ten-letter
        // name may not run on into byte 0x38.
        EXPECT_EQ(image[c.position + 8], 0xFF);
        EXPECT_EQ(image[c.position - 1], 0xFF);
        EXPECT_EQ(ItemMap::GetChannelName(image, c.channel), c.readBack);
    }
}

// Setters return 1 even when they refuse the channel, so their result does not tell whether
// anything was written. Channel -1 would otherwise land at 0x3C0 and channel 128 at 0x2400.
TEST(ChannelAccessors, ChannelsOutsideTheRadioReadZeroAndWriteNothing) {
    CloneImage image;
    const CloneImage before = image;
    for (const int channel : {-1, 128, 100000}) {
        // The zeros written here would stand out against the 0xFF of a new image.
        EXPECT_EQ(ItemMap::SetChannelSqlLevel(image, channel, 0), 1);
        EXPECT_EQ(ItemMap::SetChannelSubAudioEncCode(image, channel, 0), 1);
        EXPECT_EQ(ItemMap::SetChannelAdjustKind12(image, channel, 0), 1);
        EXPECT_EQ(ItemMap::SetChannelName(image, channel, "X"), 1);
        EXPECT_EQ(ItemMap::GetChannelSqlLevel(image, channel), 0u);
        EXPECT_EQ(ItemMap::GetChannelSubAudioDecCode(image, channel), 0u);
        EXPECT_EQ(ItemMap::GetChannelFieldByKind(0, image, channel), 0u);
        EXPECT_EQ(ItemMap::GetChannelName(image, channel), "");
    }
    EXPECT_TRUE(image == before) << FirstDifference(image, before);
}

TEST(ChannelAccessors, SynthesiserWordsKeepTheirEdgeBits) {
    // The 18-bit fraction spans 0x14-0x16 without its two top and four low bits.
    CloneImage image;
    // The item constant serves as an index into the table, so the table's order has to match it.
    const ImageItemDescriptor& fraction = ItemMap::ChannelItems[ItemMap::ChannelRxFractionItem];
    ItemMap::WriteChannelField(fraction, image, 2, 0);
    // Byte 0x14 holds the most significant part, unlike the little-endian codes. Writing 0 clears
    // 0x3FFFF0 of the 24 bits and leaves 0xC0, 0x00, 0x0F.
    EXPECT_EQ(image[RecordPosition(2) + 0x14], 0xC0);
    EXPECT_EQ(image[RecordPosition(2) + 0x15], 0x00);
    EXPECT_EQ(image[RecordPosition(2) + 0x16], 0x0F);
    // Shifted up by four bits, 0x2ABCD becomes 0x2ABCD0; with the kept edge bits the bytes are
    // 0xEA, 0xBC, 0xDF. The two edge items must still read all ones.
    ItemMap::WriteChannelField(fraction, image, 2, 0x2ABCD);
    EXPECT_EQ(ItemMap::ReadChannelField(fraction, image, 2), 0x2ABCDu);
    EXPECT_EQ(ItemMap::ReadChannelField(ItemMap::ChannelItem::ChannelRxSynthesiserHighBits, image, 2), 0x3u);
    EXPECT_EQ(ItemMap::ReadChannelField(ItemMap::ChannelItem::ChannelRxSynthesiserLowNibble, image, 2), 0xFu);
}

}  // namespace
