/*
 * Checks that the tone accessors and item tables reach the right bytes and bits of a CloneImage,
 * with the expected addresses written out here as literals. Row and case tables feed the shared
 * AccessorChecks helpers for single-byte fields, while words, the 5-tone tables and text tags have
 * their own tests. Those tests start from a fresh image, which holds 0xFF throughout, write
 * through a setter, then look at the raw bytes and at the getter's answer. Comparing whole images
 * also catches stray writes beside the field. The tag test alone switches the shared current tag
 * rule, and a guard puts the default back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <span>

#include "ItemAccessorCases.h"
#include "image/ItemsTone.h"
#include "image/TagCharRule.h"

namespace {

using AccessorCase = AccessorChecks::Case;
using AccessorChecks::TableRow;

// The two addresses are the first and last byte a table describes, and for repeated records only
// record 0 counts. Tone5TableItems ends at 0x35FB, the gap period of format 13 (0x35E1 + 2 * 13).
// Tone5CodeItems ends at 0x394F, the last tag byte of encode record 0, although record 31 has its
// tag at 0x3B38.
const TableRow kToneTables[] = {
    {"Tone2TableItems", ItemMap::Tone2TableItems, 12, 0x2C00, 0x2C82},
    {"Tone2Items", ItemMap::Tone2Items, 54, 0x2D01, 0x2E2F},
    {"Tone5TableItems", ItemMap::Tone5TableItems, 81, 0x3000, 0x35FB},
    {"Tone5SystemItems", ItemMap::Tone5SystemItems, 54, 0x3600, 0x3818},
    {"Tone5CodeItems", ItemMap::Tone5CodeItems, 96, 0x3820, 0x394F},
};

// Both helpers walk the same rows, so an item added to one of the five tables needs its new count
// here, and a new address too if it moves either end.
TEST(ToneItemTables, CountsShapesAndNoValueMasks) {
    AccessorChecks::ExpectCountsAndShapes(kToneTables);
    AccessorChecks::ExpectNoValueMasks(kToneTables);
}

// This goes through the tables' descriptors, whereas ToneAccessorTest goes through the named
// accessors, so the two routes to the same bytes are checked independently.
TEST(ToneItemTables, EveryDescriptorWritesOnlyItsBits) {
    AccessorChecks::ExpectEveryWriteChangesOnlyItsBits(kToneTables);
}

// Every plain numeric accessor and the field it addresses: buffer position of
// record 0, width, mask, record size (0: a single item).
const AccessorCase kToneCases[] = {
    ACCESSOR_ONE(Tone2TableByte74, 0x2C74, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone2TableByte75, 0x2C75, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone2DecodePrecision, 0x2D01, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone2BeepRepeatInterval, 0x2D05, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone2CallBeepLevel, 0x2D06, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone2Call1To5EncodeCode, 0x2D0A, 1, 0xFF, 0),
    ACCESSOR_REC(Tone2SystemDecodeCode1, 0x2D2E, 1, 0x1, 16),
    ACCESSOR_REC(Tone2SystemDecodeCode2, 0x2D2E, 1, 0x2, 16),
    ACCESSOR_REC(Tone2SystemDecodeCode3, 0x2D2E, 1, 0x4, 16),
    ACCESSOR_REC(Tone2SystemDecodeCode4, 0x2D2E, 1, 0x8, 16),
    ACCESSOR_REC(Tone2SystemDecodeCode5, 0x2D2E, 1, 0x10, 16),
    ACCESSOR_REC(Tone2SystemDecodeCode6, 0x2D2E, 1, 0x20, 16),
    ACCESSOR_REC(Tone2SystemDecodeCode7, 0x2D2E, 1, 0x40, 16),
    ACCESSOR_REC(Tone2SystemDecodeCode8, 0x2D2E, 1, 0x80, 16),
    ACCESSOR_REC(Tone2DecodeAlertRepeat, 0x2DA5, 1, 0xFF, 16),
    ACCESSOR_ONE(Tone5TableByte04, 0x3004, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5TableByte05, 0x3005, 1, 0xFF, 0),
    ACCESSOR_REC(Tone5CtcssDcsComplement, 0x3600, 1, 0x2, 16),
    ACCESSOR_REC(Tone5AutoResetBeep, 0x3602, 1, 0x20, 16),
    ACCESSOR_REC(Tone5RepeaterCode, 0x3604, 1, 0xFF, 16),
    ACCESSOR_REC(Tone5CallEncodeCode, 0x3605, 1, 0xFF, 16),
    ACCESSOR_REC(Tone5IdEncodeCode, 0x3606, 1, 0xFF, 16),
    ACCESSOR_REC(Tone5DecodeCode1, 0x3607, 1, 0x80, 16),
    ACCESSOR_REC(Tone5DecodeCode2, 0x3607, 1, 0x40, 16),
    ACCESSOR_REC(Tone5DecodeCode3, 0x3607, 1, 0x20, 16),
    ACCESSOR_REC(Tone5DecodeCode4, 0x3607, 1, 0x10, 16),
    ACCESSOR_REC(Tone5DecodeCode5, 0x3607, 1, 0x8, 16),
    ACCESSOR_REC(Tone5DecodeCode6, 0x3607, 1, 0x4, 16),
    ACCESSOR_REC(Tone5DecodeCode7, 0x3607, 1, 0x2, 16),
    ACCESSOR_REC(Tone5DecodeCode8, 0x3607, 1, 0x1, 16),
    ACCESSOR_ONE(Tone5Setup, 0x3800, 1, 0x3, 0),
    ACCESSOR_ONE(Tone5TagDisplay, 0x3801, 1, 0x80, 0),
    ACCESSOR_ONE(Tone5AniDisplay, 0x3801, 1, 0x40, 0),
    ACCESSOR_ONE(Tone5PttCall, 0x3801, 1, 0x20, 0),
    ACCESSOR_ONE(Tone5SideTone, 0x3801, 1, 0x2, 0),
    ACCESSOR_ONE(Tone5MinimumDecodeDigit, 0x3802, 1, 0xE0, 0),
    ACCESSOR_ONE(Tone5SignalingMonitorMode, 0x3802, 1, 0xC, 0),
    ACCESSOR_ONE(Tone5RepeatTone, 0x3803, 1, 0xF0, 0),
    ACCESSOR_ONE(Tone5GroupTone, 0x3803, 1, 0xF, 0),
    ACCESSOR_ONE(Tone5LastGapTone, 0x3804, 1, 0x1F, 0),
    ACCESSOR_ONE(Tone5ClearToTranspond, 0x3805, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5AutoTxTime, 0x3806, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5LeadInDelay, 0x3807, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5Extend1stToneTime, 0x3808, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5SecondLastGapTime, 0x3809, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5LastGapTime, 0x380A, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5LeadOutDelay, 0x380B, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5AckDecodeTime, 0x380C, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5TranspondAckRetry, 0x380D, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5Call1EncodeCode, 0x380E, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5Call2EncodeCode, 0x380F, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5Call3EncodeCode, 0x3810, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5EmergencyEncodeCode, 0x3811, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5BeepRepeatInterval, 0x3814, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5CallBeepLevel, 0x3815, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5Tp40LeadInToneTime, 0x3816, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5DecodePrecision, 0x3817, 1, 0xFF, 0),
    ACCESSOR_ONE(Tone5TranspondDelayTime, 0x3818, 1, 0xFF, 0),
    ACCESSOR_REC(Tone5DecodeDigit1, 0x3821, 1, 0xF0, 32),
    ACCESSOR_REC(Tone5DecodeDigit2, 0x3821, 1, 0xF, 32),
    ACCESSOR_REC(Tone5DecodeDigit3, 0x3822, 1, 0xF0, 32),
    ACCESSOR_REC(Tone5DecodeDigit4, 0x3822, 1, 0xF, 32),
    ACCESSOR_REC(Tone5DecodeDigit5, 0x3823, 1, 0xF0, 32),
    ACCESSOR_REC(Tone5DecodeDigit6, 0x3823, 1, 0xF, 32),
    ACCESSOR_REC(Tone5DecodeDigit7, 0x3824, 1, 0xF0, 32),
    ACCESSOR_REC(Tone5DecodeDigit8, 0x3824, 1, 0xF, 32),
    ACCESSOR_REC(Tone5DecodeScan, 0x3826, 1, 0xC0, 32),
    ACCESSOR_REC(Tone5DecodeLedColorHigh, 0x3827, 1, 0x2, 32),
    ACCESSOR_REC(Tone5DecodeLedColorLow, 0x3827, 1, 0x1, 32),
    ACCESSOR_REC(Tone5DecodeAlertRepeat, 0x3829, 1, 0xFF, 32),
    ACCESSOR_REC(Tone5DecodeAccControl1, 0x382B, 1, 0xC0, 32),
    ACCESSOR_REC(Tone5DecodeAccControl2, 0x382B, 1, 0x30, 32),
    ACCESSOR_REC(Tone5DecodeAccControl3, 0x382B, 1, 0xC, 32),
    ACCESSOR_REC(Tone5DecodeAccControl4, 0x382B, 1, 0x3, 32),
    ACCESSOR_REC(Tone5EncodeDigitCount, 0x3940, 1, 0xF0, 16),
    ACCESSOR_REC(Tone5EncodeDigit1, 0x3941, 1, 0xF0, 16),
    ACCESSOR_REC(Tone5EncodeDigit2, 0x3941, 1, 0xF, 16),
    ACCESSOR_REC(Tone5EncodeDigit3, 0x3942, 1, 0xF0, 16),
    ACCESSOR_REC(Tone5EncodeDigit4, 0x3942, 1, 0xF, 16),
    ACCESSOR_REC(Tone5EncodeDigit5, 0x3943, 1, 0xF0, 16),
    ACCESSOR_REC(Tone5EncodeDigit6, 0x3943, 1, 0xF, 16),
    ACCESSOR_REC(Tone5EncodeDigit7, 0x3944, 1, 0xF0, 16),
    ACCESSOR_REC(Tone5EncodeDigit8, 0x3944, 1, 0xF, 16),
    ACCESSOR_REC(Tone5EncodeInputDigit1, 0x3945, 1, 0x80, 16),
    ACCESSOR_REC(Tone5EncodeInputDigit2, 0x3945, 1, 0x40, 16),
    ACCESSOR_REC(Tone5EncodeInputDigit3, 0x3945, 1, 0x20, 16),
    ACCESSOR_REC(Tone5EncodeInputDigit4, 0x3945, 1, 0x10, 16),
    ACCESSOR_REC(Tone5EncodeInputDigit5, 0x3945, 1, 0x8, 16),
    ACCESSOR_REC(Tone5EncodeInputDigit6, 0x3945, 1, 0x4, 16),
    ACCESSOR_REC(Tone5EncodeInputDigit7, 0x3945, 1, 0x2, 16),
    ACCESSOR_REC(Tone5EncodeInputDigit8, 0x3945, 1, 0x1, 16),
};

// An empty fixture is enough because the cases carry everything a run needs. One test per case
// means a failure names the accessor and the remaining cases still run.
class ToneAccessorTest : public ::testing::TestWithParam<AccessorCase> {};

// Many fields share a byte, so a write has to keep its neighbours' bits: Tone5GroupTone (mask 0xF)
// and Tone5RepeatTone (mask 0xF0) both live at 0x3803. Bit order also differs between groups:
// Tone2SystemDecodeCode1 is mask 0x1, but Tone5DecodeCode1 is mask 0x80, so masks can't be copied
// from one group to the other.
TEST_P(ToneAccessorTest, WritesExactlyItsFieldAndReadsItBack) {
    AccessorChecks::ExpectAccessorAddressesItsField(GetParam());
}

// The generator turns the case name into the test name. GoogleTest accepts only letters, digits
// and underscores there and requires the names to be unique within the suite, so listing an
// accessor twice is an error.
INSTANTIATE_TEST_SUITE_P(Blocks10To13, ToneAccessorTest, ::testing::ValuesIn(kToneCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Tone words and clocks kept low byte first.
struct WordCase {
    const char* name;
    // Both accessors take just the image (and the value), so an accessor that also needs a format,
    // tone or code number is wrapped in a lambda that fixes it.
    ItemMap::ItemSetter set;
    ItemMap::ItemGetter get;
    // Address of the lowest-order byte; the higher bytes follow at rising addresses.
    std::size_t position;
    // Size in bytes, 2 or 4. It selects the test value as well as the number of bytes expected to
    // change.
    std::uint32_t width;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WordCase. Without it a failing case would be printed as a raw byte dump of the struct.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

class ToneWordTest : public ::testing::TestWithParam<WordCase> {};

// The expected image is built by hand with shifts rather than with the library's own packing, so a
// byte-order mistake there can't hide by being made twice.
TEST_P(ToneWordTest, StoresTheValueLowByteFirstAndNothingElse) {
    const WordCase& c = GetParam();
    // Neither value reads the same with its bytes reversed, so a wrong order shows. 0x1234 must
    // land as 34 12, and 0x00A8C000 as 00 C0 A8 00; its zero bytes also differ from the 0xFF
    // already in the image, so a skipped byte is noticed.
    const std::uint32_t value = c.width == 4 ? 0x00A8C000u : 0x1234u;  // 11,059,200 Hz / a 16-bit word
    CloneImage image;
    CloneImage expected;
    for (std::uint32_t i = 0; i < c.width; ++i)
        expected[c.position + i] = static_cast<std::uint8_t>(value >> (8 * i));
    // The setter reports 1 for a write that was carried out; the refusal test further down shows
    // that 1 comes back for out-of-range indices as well, so the result alone doesn't prove a
    // write.
    EXPECT_EQ(c.set(image, value), 1);
    EXPECT_TRUE(image == expected) << AccessorChecks::FirstDifference(image, expected);
    EXPECT_EQ(c.get(image), value);
}

// Builds the case from the common part of the accessor names, pasting Get and Set in front of it.
// Pasting also makes 16FromPair usable: it is no identifier by itself, but Set16FromPair is.
// Accessors with an extra index don't fit this pattern and are spelled out as WordCase below.
#define WORD(X, pos, width)                                                                                  \
    WordCase {                                                                                               \
#X, [](CloneImage & i,                                                                               \
               std::uint32_t v) { return ItemMap::Set##X(i, v); },                                           \
                                                                [](const CloneImage&                         \
                                                                       i) { return ItemMap::Get##X(i); },    \
                                                                                                       pos,  \
                                                                                                       width \
    }

// The indexed cases pin down the address arithmetic. Two-tone word n is at 0x2C20 + 2n, so word 3
// is at 0x2C26. A register pair is at 0x3040 + 64 * format + 4 * tone, so format 1 tone 2 has its
// low word at 0x3088 and its high word at 0x308A. A tone value is at 0x3400 + 32 * format + 2 *
// tone, which gives 0x35BE for format 13 tone 15.
INSTANTIATE_TEST_SUITE_P(
    LittleEndian, ToneWordTest,
    ::testing::Values(
        WordCase{"Tone2ToneWord3",
                 [](CloneImage& i, std::uint32_t v) { return ItemMap::SetPackBytesLE(i, 3, v); },
                 [](const CloneImage& i) { return ItemMap::PackBytesLE(3, i); }, 0x2C26, 2},
        WORD(Tone2ReferenceValue, 0x2C70, 2), WORD(Tone2TableWord72, 0x2C72, 2),
        WORD(Tone2ReferenceClock, 0x2C76, 4), WORD(16FromPair, 0x3000, 2), WORD(Tone5TableWord02, 0x3002, 2),
        WORD(Tone5ReferenceClock, 0x3006, 4),
        WordCase{"Tone5RegisterLowF1T2",
                 [](CloneImage& i, std::uint32_t v) { return ItemMap::SetTone5RegisterLow(i, 1, 2, v); },
                 [](const CloneImage& i) { return ItemMap::GetTone5RegisterLow(i, 1, 2); }, 0x3088, 2},
        WordCase{"Tone5RegisterHighF1T2",
                 [](CloneImage& i, std::uint32_t v) { return ItemMap::SetTone5RegisterHigh(i, 1, 2, v); },
                 [](const CloneImage& i) { return ItemMap::GetTone5RegisterHigh(i, 1, 2); }, 0x308A, 2},
        WordCase{"Tone5ToneValueF13T15",
                 [](CloneImage& i, std::uint32_t v) { return ItemMap::SetTone5ToneValue(i, 13, 15, v); },
                 [](const CloneImage& i) { return ItemMap::GetTone5ToneValue(i, 13, 15); }, 0x35BE, 2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ToneTable, PackBytesLEReversesBytesAndReadsTheTwoToneTable) {
    // PackBytesLE is overloaded: a value with a byte count reverses that many bytes, while a code
    // with an image reads a table word. The second argument decides which one is called.
    EXPECT_EQ(ItemMap::PackBytesLE(0x1234u, 2u), 0x3412u);
    EXPECT_EQ(ItemMap::PackBytesLE(0x00A8C000u, 4u), 0x00C0A800u);
    EXPECT_EQ(ItemMap::PackBytesLE(0xABu, 1u), 0xABu);

    // A fresh image is needed here because the next check relies on word 0 still being erased.
    CloneImage image;
    EXPECT_EQ(ItemMap::PackBytesLE(0, image), 0xFFFFu);  // not set
    ItemMap::SetPackBytesLE(image, 15, 10000);           // 1,000.0 Hz
    // 10000 is 0x2710, so 0x10 comes first. Code 15 is the last one in the table: 0x2C20 + 2 * 15
    // = 0x2C3E.
    EXPECT_EQ(image[0x2C3E], 0x10);
    EXPECT_EQ(image[0x2C3F], 0x27);
    EXPECT_EQ(ItemMap::PackBytesLE(15, image), 10000u);

    // Codes outside the table: no tone, and the bytes after it stay.
    const CloneImage before = image;
    // Zero is written because it would show up against the erased bytes. Unchecked, code 16 would
    // hit 0x2C40 and code -1 would hit 0x2C1E, just after and just before the table.
    ItemMap::SetPackBytesLE(image, 16, 0);
    ItemMap::SetPackBytesLE(image, -1, 0);
    EXPECT_TRUE(image == before);
    // Refused reads return the same 0xFFFF as an erased word, so a caller can't tell the two
    // apart.
    EXPECT_EQ(ItemMap::PackBytesLE(16, image), 0xFFFFu);
    EXPECT_EQ(ItemMap::GetPackBytesLE(image, -1), 0xFFFFu);
}

// The 5-tone tables: 14 formats of 16 tones. Every register pair and tone
// value of every format is its own word: writing them all and reading them
// back must give each its own value (formats 14-15 would put register pairs
// over the tone values of formats 0-1).
TEST(FiveToneTable, RegisterPairsAndToneValuesOfAllFormatsAndTonesAreDistinct) {
    CloneImage image;
    // Packs family, format and tone into separate bit fields, so no two words are equal and a
    // wrong value tells where it came from. Format 13 tone 15 of family 2 gives 0x20DF. Formats
    // and tones must stay below 16 for the fields not to overlap.
    auto word = [](int family, int f, int t) {
        return static_cast<std::uint32_t>(family << 12 | f << 4 | t);
    };
    // All writes finish before the first read. Reading each word straight after writing it would
    // miss a later write that lands on top of it.
    for (int f = 0; f < ItemMap::Tone5FormatCount; ++f)
        for (int t = 0; t < ItemMap::Tone5ToneCount; ++t) {
            ItemMap::SetTone5RegisterLow(image, f, t, word(1, f, t));
            ItemMap::SetTone5RegisterHigh(image, f, t, word(2, f, t));
            ItemMap::SetTone5ToneValue(image, f, t, word(3, f, t));
        }
    // The limits are literals here, unlike in the writing loop, so lowering Tone5FormatCount or
    // Tone5ToneCount leaves words unwritten and fails the test.
    for (int f = 0; f < 14; ++f)
        for (int t = 0; t < 16; ++t) {
            SCOPED_TRACE(testing::Message() << "format " << f << " tone " << t);
            EXPECT_EQ(ItemMap::GetTone5RegisterLow(image, f, t), word(1, f, t));
            EXPECT_EQ(ItemMap::GetTone5RegisterHigh(image, f, t), word(2, f, t));
            EXPECT_EQ(ItemMap::GetTone5ToneValue(image, f, t), word(3, f, t));
        }
    // The register pairs end at 0x33BF; the tone values begin at 0x3400 and
    // end at 0x35BF; the scale, clock and period bytes are untouched.
    EXPECT_EQ(image[0x33BC], 0xDF);
    // The last pair checks both ends of its four bytes: low word 0x10DF starts with 0xDF at
    // 0x33BC, and high word 0x20DF ends with 0x20 at 0x33BF.
    EXPECT_EQ(image[0x33BF], 0x20);
    // These 64 bytes lie between the two tables, exactly where the register pairs of a format 14
    // would go.
    for (std::size_t b = 0x33C0; b < 0x3400; ++b) EXPECT_EQ(image[b], 0xFF) << std::hex << b;
    EXPECT_EQ(image[0x3400], 0x00);
    EXPECT_EQ(image[0x3401], 0x30);
    for (std::size_t b = 0x35C0; b < 0x3600; ++b) EXPECT_EQ(image[b], 0xFF) << std::hex << b;
    for (std::size_t b = 0x3000; b < 0x3040; ++b) EXPECT_EQ(image[b], 0xFF) << std::hex << b;
}

TEST(FiveToneTable, FormatsAndTonesOutsideTheTableAreRefused) {
    CloneImage image;
    const CloneImage erased = image;
    // Each index is tried just past its limits, also in pairs that would reach live data if
    // unchecked. Format 15 tone 13 would put its register pair at 0x3434, over the tone values of
    // format 1 tones 10 and 11. Format 0 tone 16 would be format 1 tone 0.
    const std::pair<int, int> outside[] = {{14, 0}, {15, 0}, {15, 13}, {-1, 0}, {0, 16}, {0, -1}, {13, 16}};
    for (const auto& [f, t] : outside) {
        SCOPED_TRACE(testing::Message() << "format " << f << " tone " << t);
        // A refused write still returns 1, so only the image comparison below proves that nothing
        // was stored.
        EXPECT_EQ(ItemMap::SetTone5RegisterLow(image, f, t, 0), 1);
        EXPECT_EQ(ItemMap::SetTone5RegisterHigh(image, f, t, 0), 1);
        EXPECT_EQ(ItemMap::SetTone5ToneValue(image, f, t, 0), 1);
        EXPECT_TRUE(image == erased) << AccessorChecks::FirstDifference(image, erased);
        // On an erased image 0xFFFF would come back even from an unchecked read. With zeros
        // everywhere it can only be the refusal value.
        image.Fill(0);
        EXPECT_EQ(ItemMap::GetTone5RegisterLow(image, f, t), 0xFFFFu);
        EXPECT_EQ(ItemMap::GetTone5ToneValue(image, f, t), 0xFFFFu);
        // Back to the erased state, which the comparison in the next round and the one after the
        // loops depend on.
        image.Fill(0xFF);
    }
    // Period bytes have a format but no tone. Without a range check, format 14 would write at
    // 0x35FC and format -1 at 0x35DE, which the final whole-image comparison would reveal.
    for (const int f : {14, 15, -1}) {
        ItemMap::SetTone5TonePeriod(image, f, 0);
        ItemMap::SetTone5GapPeriod(image, f, 0);
        EXPECT_EQ(ItemMap::GetTone5TonePeriod(image, f), 0xFFu);
    }
    EXPECT_TRUE(image == erased) << AccessorChecks::FirstDifference(image, erased);
}

TEST(FiveToneTable, PeriodBytesOfEachFormat) {
    CloneImage image;
    // Tone and gap periods alternate, two bytes per format, so all are written before any is read.
    // The ranges 100 to 113 and 200 to 213 don't meet and fit in a byte, so a swapped pair or a
    // wrong stride shows.
    for (int f = 0; f < 14; ++f) {
        ItemMap::SetTone5TonePeriod(image, f, 100 + f);
        ItemMap::SetTone5GapPeriod(image, f, 200 + f);
    }
    for (int f = 0; f < 14; ++f) {
        EXPECT_EQ(image[0x35E0 + 2 * f], 100 + f);
        EXPECT_EQ(image[0x35E1 + 2 * f], 200 + f);
        EXPECT_EQ(ItemMap::GetTone5TonePeriod(image, f), 100u + f);
        EXPECT_EQ(ItemMap::GetTone5GapPeriod(image, f), 200u + f);
    }
    // First byte after format 13, whose two periods are at 0x35FA and 0x35FB.
    EXPECT_EQ(image[0x35FC], 0xFF);
}

// The fixed-tone wrappers reach the tone of their number.
TEST(FiveToneTable, EachWrapperAddressesItsTone) {
    using ItemMap::RecordAccessorPair;
    // The array index is the tone number, so the entries must stay in order. These wrappers fix
    // the tone in their name and still take the format as the record argument.
    const RecordAccessorPair low[16] = {
        {ItemMap::GetTone5RegisterLow0, ItemMap::SetTone5RegisterLow0},
        {ItemMap::GetTone5RegisterLow1, ItemMap::SetTone5RegisterLow1},
        {ItemMap::GetTone5RegisterLow2, ItemMap::SetTone5RegisterLow2},
        {ItemMap::GetTone5RegisterLow3, ItemMap::SetTone5RegisterLow3},
        {ItemMap::GetTone5RegisterLow4, ItemMap::SetTone5RegisterLow4},
        {ItemMap::GetTone5RegisterLow5, ItemMap::SetTone5RegisterLow5},
        {ItemMap::GetTone5RegisterLow6, ItemMap::SetTone5RegisterLow6},
        {ItemMap::GetTone5RegisterLow7, ItemMap::SetTone5RegisterLow7},
        {ItemMap::GetTone5RegisterLow8, ItemMap::SetTone5RegisterLow8},
        {ItemMap::GetTone5RegisterLow9, ItemMap::SetTone5RegisterLow9},
        {ItemMap::GetTone5RegisterLow10, ItemMap::SetTone5RegisterLow10},
        {ItemMap::GetTone5RegisterLow11, ItemMap::SetTone5RegisterLow11},
        {ItemMap::GetTone5RegisterLow12, ItemMap::SetTone5RegisterLow12},
        {ItemMap::GetTone5RegisterLow13, ItemMap::SetTone5RegisterLow13},
        {ItemMap::GetTone5RegisterLow14, ItemMap::SetTone5RegisterLow14},
        {ItemMap::GetTone5RegisterLow15, ItemMap::SetTone5RegisterLow15},
    };
    const RecordAccessorPair high[16] = {
        {ItemMap::GetTone5RegisterHigh0, ItemMap::SetTone5RegisterHigh0},
        {ItemMap::GetTone5RegisterHigh1, ItemMap::SetTone5RegisterHigh1},
        {ItemMap::GetTone5RegisterHigh2, ItemMap::SetTone5RegisterHigh2},
        {ItemMap::GetTone5RegisterHigh3, ItemMap::SetTone5RegisterHigh3},
        {ItemMap::GetTone5RegisterHigh4, ItemMap::SetTone5RegisterHigh4},
        {ItemMap::GetTone5RegisterHigh5, ItemMap::SetTone5RegisterHigh5},
        {ItemMap::GetTone5RegisterHigh6, ItemMap::SetTone5RegisterHigh6},
        {ItemMap::GetTone5RegisterHigh7, ItemMap::SetTone5RegisterHigh7},
        {ItemMap::GetTone5RegisterHigh8, ItemMap::SetTone5RegisterHigh8},
        {ItemMap::GetTone5RegisterHigh9, ItemMap::SetTone5RegisterHigh9},
        {ItemMap::GetTone5RegisterHigh10, ItemMap::SetTone5RegisterHigh10},
        {ItemMap::GetTone5RegisterHigh11, ItemMap::SetTone5RegisterHigh11},
        {ItemMap::GetTone5RegisterHigh12, ItemMap::SetTone5RegisterHigh12},
        {ItemMap::GetTone5RegisterHigh13, ItemMap::SetTone5RegisterHigh13},
        {ItemMap::GetTone5RegisterHigh14, ItemMap::SetTone5RegisterHigh14},
        {ItemMap::GetTone5RegisterHigh15, ItemMap::SetTone5RegisterHigh15},
    };
    const RecordAccessorPair value[16] = {
        {ItemMap::GetTone5ToneValue0, ItemMap::SetTone5ToneValue0},
        {ItemMap::GetTone5ToneValue1, ItemMap::SetTone5ToneValue1},
        {ItemMap::GetTone5ToneValue2, ItemMap::SetTone5ToneValue2},
        {ItemMap::GetTone5ToneValue3, ItemMap::SetTone5ToneValue3},
        {ItemMap::GetTone5ToneValue4, ItemMap::SetTone5ToneValue4},
        {ItemMap::GetTone5ToneValue5, ItemMap::SetTone5ToneValue5},
        {ItemMap::GetTone5ToneValue6, ItemMap::SetTone5ToneValue6},
        {ItemMap::GetTone5ToneValue7, ItemMap::SetTone5ToneValue7},
        {ItemMap::GetTone5ToneValue8, ItemMap::SetTone5ToneValue8},
        {ItemMap::GetTone5ToneValue9, ItemMap::SetTone5ToneValue9},
        {ItemMap::GetTone5ToneValue10, ItemMap::SetTone5ToneValue10},
        {ItemMap::GetTone5ToneValue11, ItemMap::SetTone5ToneValue11},
        {ItemMap::GetTone5ToneValue12, ItemMap::SetTone5ToneValue12},
        {ItemMap::GetTone5ToneValue13, ItemMap::SetTone5ToneValue13},
        {ItemMap::GetTone5ToneValue14, ItemMap::SetTone5ToneValue14},
        {ItemMap::GetTone5ToneValue15, ItemMap::SetTone5ToneValue15},
    };
    // Writing through the wrapper and reading through the general getter ties the number in the
    // wrapper's name to the real tone. Format 7 is an arbitrary valid format, and the leading
    // digit 1, 2 or 3 keeps the three kinds of word apart.
    for (int t = 0; t < 16; ++t) {
        SCOPED_TRACE(testing::Message() << "tone " << t);
        // A new image for each tone: a wrapper aimed at another tone would leave the expected word
        // at 0xFFFF, with no value from an earlier round to confuse matters.
        CloneImage image;
        low[t].set(image, 7, 0x1000u + t);
        high[t].set(image, 7, 0x2000u + t);
        value[t].set(image, 7, 0x3000u + t);
        EXPECT_EQ(ItemMap::GetTone5RegisterLow(image, 7, t), 0x1000u + t);
        EXPECT_EQ(ItemMap::GetTone5RegisterHigh(image, 7, t), 0x2000u + t);
        EXPECT_EQ(ItemMap::GetTone5ToneValue(image, 7, t), 0x3000u + t);
        EXPECT_EQ(low[t].get(image, 7), 0x1000u + t);
        EXPECT_EQ(value[t].get(image, 14), 0xFFFFu);  // format 14 is refused here too
    }
    using ItemMap::ItemAccessorPair;
    // Here the format is what the wrapper's name fixes, so the pairs take no record argument and
    // the array index is the format number.
    const ItemAccessorPair period[14] = {
        {ItemMap::GetTone5TonePeriod0, ItemMap::SetTone5TonePeriod0},
        {ItemMap::GetTone5TonePeriod1, ItemMap::SetTone5TonePeriod1},
        {ItemMap::GetTone5TonePeriod2, ItemMap::SetTone5TonePeriod2},
        {ItemMap::GetTone5TonePeriod3, ItemMap::SetTone5TonePeriod3},
        {ItemMap::GetTone5TonePeriod4, ItemMap::SetTone5TonePeriod4},
        {ItemMap::GetTone5TonePeriod5, ItemMap::SetTone5TonePeriod5},
        {ItemMap::GetTone5TonePeriod6, ItemMap::SetTone5TonePeriod6},
        {ItemMap::GetTone5TonePeriod7, ItemMap::SetTone5TonePeriod7},
        {ItemMap::GetTone5TonePeriod8, ItemMap::SetTone5TonePeriod8},
        {ItemMap::GetTone5TonePeriod9, ItemMap::SetTone5TonePeriod9},
        {ItemMap::GetTone5TonePeriod10, ItemMap::SetTone5TonePeriod10},
        {ItemMap::GetTone5TonePeriod11, ItemMap::SetTone5TonePeriod11},
        {ItemMap::GetTone5TonePeriod12, ItemMap::SetTone5TonePeriod12},
        {ItemMap::GetTone5TonePeriod13, ItemMap::SetTone5TonePeriod13},
    };
    const ItemAccessorPair gap[14] = {
        {ItemMap::GetTone5GapPeriod0, ItemMap::SetTone5GapPeriod0},
        {ItemMap::GetTone5GapPeriod1, ItemMap::SetTone5GapPeriod1},
        {ItemMap::GetTone5GapPeriod2, ItemMap::SetTone5GapPeriod2},
        {ItemMap::GetTone5GapPeriod3, ItemMap::SetTone5GapPeriod3},
        {ItemMap::GetTone5GapPeriod4, ItemMap::SetTone5GapPeriod4},
        {ItemMap::GetTone5GapPeriod5, ItemMap::SetTone5GapPeriod5},
        {ItemMap::GetTone5GapPeriod6, ItemMap::SetTone5GapPeriod6},
        {ItemMap::GetTone5GapPeriod7, ItemMap::SetTone5GapPeriod7},
        {ItemMap::GetTone5GapPeriod8, ItemMap::SetTone5GapPeriod8},
        {ItemMap::GetTone5GapPeriod9, ItemMap::SetTone5GapPeriod9},
        {ItemMap::GetTone5GapPeriod10, ItemMap::SetTone5GapPeriod10},
        {ItemMap::GetTone5GapPeriod11, ItemMap::SetTone5GapPeriod11},
        {ItemMap::GetTone5GapPeriod12, ItemMap::SetTone5GapPeriod12},
        {ItemMap::GetTone5GapPeriod13, ItemMap::SetTone5GapPeriod13},
    };
    // Offsets 10 and 50 keep the tone and gap values apart over all 14 formats, so a wrapper wired
    // to the wrong kind or the wrong format reads back a different number.
    for (int f = 0; f < 14; ++f) {
        SCOPED_TRACE(testing::Message() << "format " << f);
        CloneImage image;
        period[f].set(image, 10u + f);
        gap[f].set(image, 50u + f);
        EXPECT_EQ(ItemMap::GetTone5TonePeriod(image, f), 10u + f);
        EXPECT_EQ(ItemMap::GetTone5GapPeriod(image, f), 50u + f);
        EXPECT_EQ(period[f].get(image), 10u + f);
        EXPECT_EQ(gap[f].get(image), 50u + f);
    }
}

// The current tag rule outlives a test, so a changed rule would leak into whatever runs next in
// the same process. A destructor restores it even when the test is left early.
class ToneRuleGuard {
  public:
    // Puts back the default rule, not the one that was active when the guard was made.
    ~ToneRuleGuard() { SetCurrentTagCharRule(DefaultTagCharRule::Instance()); }
};

using TagGetter = std::string (*)(const CloneImage&, int);
using TagSetter = int (*)(CloneImage&, int, std::string_view);

// Tone tags are display text through the current rule, 8 codes per record.
TEST(ToneTags, ConvertThroughTheCurrentRuleAndFillExactlyEightBytes) {
    // One row per tag kind. The records are non-zero so that the stride is tested too: encode
    // records of 16 bytes starting at 0x3940 put record 31 at 0x3B30, with its tag 8 bytes in at
    // 0x3B38.
    struct Tag {
        const char* name;
        TagGetter get;
        TagSetter set;
        int record;
        std::size_t position;  // of that record's tag
    };
    const Tag tags[] = {
        {"Tone2DecodeTag", ItemMap::GetTone2DecodeTag, ItemMap::SetTone2DecodeTag, 1, 0x2DB8},
        {"Tone2EncodeTag", ItemMap::GetTone2EncodeTag, ItemMap::SetTone2EncodeTag, 2, 0x2E48},
        {"Tone5DecodeTag", ItemMap::GetTone5DecodeTag, ItemMap::SetTone5DecodeTag, 8, 0x3930},
        {"Tone5EncodeTag", ItemMap::GetTone5EncodeTag, ItemMap::SetTone5EncodeTag, 31, 0x3B38},
    };
    // Declared before the rule is changed, so there is no moment when the changed rule could be
    // left behind.
    ToneRuleGuard guard;
    SetCurrentTagCharRule(CyrillicTagCharRule::Instance());
    for (const Tag& t : tags) {
        SCOPED_TRACE(t.name);
        CloneImage image;
        CloneImage expected;
        // The image holds one code per character. Latin A keeps its ASCII code while the Cyrillic
        // letter that looks the same is 0x80, so the two stay distinct.
        const std::uint8_t codes[8] = {'A', 0x8B, 0x80, '-', '9', 0xA0, 0x86, 'Z'};
        std::memcpy(expected.data() + t.position, codes, 8);
        // The input has nine characters, and the second z is dropped. The limit counts characters,
        // not input bytes: the four Cyrillic letters take two bytes each in UTF-8, so cutting the
        // text at 8 bytes would lose far more.
        EXPECT_EQ(t.set(image, t.record, "aка-9яёzz"), 1);  // cut at 8
        // The tag fills the last 8 bytes of its record, so a ninth code would spill into the next
        // one; comparing the whole image catches that.
        EXPECT_TRUE(image == expected) << AccessorChecks::FirstDifference(image, expected);
        // Lower case isn't kept: the letters were stored as capitals, so the text read back
        // differs from the text that was set.
        EXPECT_EQ(t.get(image, t.record), "AКА-9ЯЁZ");
    }
}

}  // namespace
