/*
 * Checks the arithmetic between frequencies in MHz and the synthesiser words of a channel, and
 * what is derived from a channel's frequency: the same-frequency flag, step snapping, band rules,
 * clock shift bits and alignment values. A typical test builds an image for given hardware, reads
 * the PLL reference from it, writes a channel with UpdateChannelFrequency and reads the result
 * back from the image. The reference has to be read after the hardware is set, since the words
 * mean a frequency only together with it. Derived fields such as clock shift and alignment are not
 * followed automatically here: the tests call their recalculation after tuning.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "RadioFixture.h"
#include "TestHost.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/ItemsScan.h"

namespace {

using RadioFixture::Hardware;
using RadioFixture::MakeImage;

// The tests store 0xFFFFFFFF as the image's clock to select this value, and expected hits are
// placed on its multiples.
constexpr double kClock = 11059200.0;  // the default reference clock

// Comparing whole hertz removes the tiny binary errors of values such as 151.0125, which no double
// holds exactly.
std::int64_t MhzToHz(double mhz) {
    return RoundHalfUp(mhz * 1e6);
}

PllWords Words(const CloneImage& image, int channel, int direction) {
    return CalcPLLFrequency::ReadWords(image, channel, direction);
}

// Halves go towards plus infinity and not away from zero: -2.5 gives -2, where std::round would
// give -3.
TEST(RoundHalfUp, RoundsHalvesUpward) {
    EXPECT_EQ(RoundHalfUp(2.5), 3);
    EXPECT_EQ(RoundHalfUp(-2.5), -2);
    EXPECT_EQ(RoundHalfUp(2.4999), 2);
    EXPECT_EQ(RoundHalfUp(-0.2), 0);
}

TEST(WordsToFrequency, SignedFractionAndIfSide) {
    PllReference ref;
    ref.referenceHz = 15360000.0;
    ref.firstIfHz = 50850000.0;
    ref.localOffset = 1;
    // A third of the 15.36 MHz reference, so the integer word 30 stands for 153.6 MHz. The
    // fraction is an 18-bit two's complement number: 0x10000 / 0x40000 is a quarter step, +1.28
    // MHz, and one unit is 5,120,000 / 262,144 = 19.53125 Hz.
    const double step = 5120000.0;
    EXPECT_DOUBLE_EQ(CalcPLLFrequency::WordsToFrequency({30, 0}, ref, DirectionTx, step), 153.6);
    EXPECT_DOUBLE_EQ(CalcPLLFrequency::WordsToFrequency({30, 0x20000}, ref, DirectionTx, step), 153.6 - 2.56)
        << "0x20000 is minus half a step";
    EXPECT_DOUBLE_EQ(CalcPLLFrequency::WordsToFrequency({30, 0x10000}, ref, DirectionTx, step), 153.6 + 1.28);
    EXPECT_DOUBLE_EQ(CalcPLLFrequency::WordsToFrequency({30, 0}, ref, DirectionRx, step), 153.6 - 50.85)
        << "local offset 1: the synthesiser runs one IF above the receive frequency";
    ref.localOffset = 0;
    EXPECT_DOUBLE_EQ(CalcPLLFrequency::WordsToFrequency({30, 0}, ref, DirectionRx, step), 153.6 + 50.85);
}

// One hardware set-up with the band and channel step to walk through; the name becomes part of the
// test's name.
struct RoundTripCase {
    const char* name;
    Hardware hw;
    double firstMHz;
    double lastMHz;
    double stepHz;
};

class FrequencyRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(FrequencyRoundTrip, EveryGridFrequencyComesBackExactly) {
    const RoundTripCase& c = GetParam();
    CloneImage image = MakeImage(c.hw);
    const PllReference ref = CalcPLLFrequency::ReadReference(image);
    // The walk counts in whole hertz, so no rounding error builds up from point to point.
    const std::int64_t first = MhzToHz(c.firstMHz), last = MhzToHz(c.lastMHz),
                       step = static_cast<std::int64_t>(c.stepHz);
    int checked = 0;
    for (std::int64_t hz = first; hz <= last; hz += step * 97) {  // a spread of grid points
        const double mhz = static_cast<double>(hz) / 1e6;
        for (int direction : {DirectionRx, DirectionTx}) {
            // Both directions go through the same channel, so writing one must not disturb the
            // words of the other in a way that the following read would show.
            ASSERT_TRUE(CalcPLLFrequency::UpdateChannelFrequency(image, direction, 5, ref, mhz)) << mhz;
            EXPECT_EQ(MhzToHz(CalcPLLFrequency::ChannelFrequency(&image, 5, direction)), hz)
                << mhz << " dir " << direction;
        }
        ++checked;
    }
    // Guards against a case whose limits or step let the loop end almost at once. The coarsest
    // walk, 12.5 kHz x 97 = 1.2125 MHz over 38 MHz, still checks 32 points.
    EXPECT_GT(checked, 10);
}

// The steps are whole multiples of the fraction unit, which is why an exact return can be asked
// for. With divider 6 the synthesiser step is 15.36 / 6 = 2.56 MHz and one unit 9.765625 Hz, so
// 1.25 kHz is 128 units. With the 12.8 MHz crystal and divider 2, 12.5 kHz is 512 units.
INSTANTIATE_TEST_SUITE_P(
    Bands, FrequencyRoundTrip,
    ::testing::Values(
        RoundTripCase{"Vhf12k5", {}, 136.0, 174.0, 12500}, RoundTripCase{"Vhf6k25", {}, 136.0, 174.0, 6250},
        RoundTripCase{"Vhf2k5LowSide", {.localOffset = 0}, 136.0, 174.0, 2500},
        RoundTripCase{"Uhf5k", {.localOffset = 0, .min100kHz = 4000, .max100kHz = 4700}, 400.0, 470.0, 5000},
        RoundTripCase{
            "Uhf1k25Divider6", {.divider = 6, .min100kHz = 4000, .max100kHz = 4700}, 400.0, 470.0, 1250},
        RoundTripCase{"Crystal12M8", {.xtalKHz = 12800, .divider = 2}, 136.0, 174.0, 12500}),
    [](const auto& test) { return test.param.name; });

TEST(UpdateChannelFrequency, SetsTheSameFrequencyFlag) {
    CloneImage image = MakeImage();
    const PllReference ref = CalcPLLFrequency::ReadReference(image);
    const auto& flag = ItemMap::ChannelItems[ItemMap::ChannelSameFrequencyItem];
    ASSERT_TRUE(CalcPLLFrequency::UpdateChannelFrequency(image, DirectionRx, 3, ref, 150.0125));
    ASSERT_TRUE(CalcPLLFrequency::UpdateChannelFrequency(image, DirectionTx, 3, ref, 150.0125));
    // Every update compares the channel's two directions again, so the flag is set by the second
    // write and falls again when TX moves by 12.5 kHz.
    EXPECT_EQ(ItemMap::ReadChannelField(flag, image, 3), 1u);
    ASSERT_TRUE(CalcPLLFrequency::UpdateChannelFrequency(image, DirectionTx, 3, ref, 150.025));
    EXPECT_EQ(ItemMap::ReadChannelField(flag, image, 3), 0u);
}

TEST(UpdateChannelFrequency, RefusesWhatTheSynthesiserCannotHold) {
    // Each case makes a different step of the conversion fail; pllRef selects the divider entry
    // that the channel uses.
    struct Case {
        const char* name;
        Hardware hw;
        int pllRef;
        int direction;
        double mhz;
    };
    // In the last case one fraction unit is 65,535,000 / 262,144, or about 250 Hz. The 125 Hz left
    // over fall half way between two units, so even the nearest word misses by about 125 Hz.
    const Case cases[] = {
        {"DividerZero", {.divider = 0}, 0, DirectionTx, 150.0},
        // 1 MHz / 255 = 3.9 kHz steps: 500 MHz needs N = 127,500 > 0x7FFF.
        {"IntegerWordTooLarge", {.xtalKHz = 1000, .divider = 255}, 0, DirectionTx, 500.0},
        // Local offset 0 with an IF above the channel: a negative synthesiser.
        {"IntegerWordNegative", {.ifKHz = 150000, .localOffset = 0}, 0, DirectionRx, 100.0},
        // PLL REF 8 divides by 1: 65.535 MHz steps leave 125 Hz.
        {"BeyondTolerance", {.xtalKHz = 65535}, 8, DirectionTx, 131.070125},
    };
    for (const auto& c : cases) {
        CloneImage image = MakeImage(c.hw);
        // Both directions get the reference type, so the case's direction finds it whichever it
        // is.
        ItemMap::SetChannelTxPllRefType(image, 2, static_cast<std::uint32_t>(c.pllRef));
        ItemMap::SetChannelRxPllRefType(image, 2, static_cast<std::uint32_t>(c.pllRef));
        // Puts recognisable words in place first, since only then can the test tell a refusal that
        // writes nothing from one that clears or half writes the channel.
        ASSERT_TRUE(CalcPLLFrequency::WriteWords(image, 2, c.direction, {1234, 0x00ABC}));
        EXPECT_FALSE(CalcPLLFrequency::UpdateChannelFrequency(image, c.direction, 2,
                                                              CalcPLLFrequency::ReadReference(image), c.mhz))
            << c.name;
        EXPECT_EQ(Words(image, 2, c.direction), (PllWords{1234, 0x00ABC})) << c.name << ": words must stay";
    }
}

TEST(WriteWords, RefusesAnIntegerWordOutsideItsField) {
    CloneImage image = MakeImage();
    // 0x7FFF and 0x3FFFF are the largest values of the 15-bit integer and the 18-bit fraction. The
    // refused call offers fraction 0, so the final check also shows that no part of it was stored.
    ASSERT_TRUE(CalcPLLFrequency::WriteWords(image, 0, DirectionTx, {0x7FFF, 0x3FFFF}));
    EXPECT_FALSE(CalcPLLFrequency::WriteWords(image, 0, DirectionTx, {0x8000, 0}));
    EXPECT_EQ(Words(image, 0, DirectionTx), (PllWords{0x7FFF, 0x3FFFF}));
}

TEST(ChannelFrequency, ZeroWithoutImageOrDividerAndHighRefsDivideByOne) {
    CloneImage image = MakeImage({.divider = 0});
    CalcPLLFrequency::WriteWords(image, 0, DirectionTx, {10, 0});
    EXPECT_EQ(CalcPLLFrequency::ChannelFrequency(nullptr, 0, DirectionTx), 0.0);
    // Direction 2 is neither RX nor TX and yields 0.0, just as a null image or a zero divider
    // does.
    EXPECT_EQ(CalcPLLFrequency::ChannelFrequency(&image, 0, 2), 0.0);
    EXPECT_EQ(CalcPLLFrequency::ChannelFrequency(&image, 0, DirectionTx), 0.0);
    // Types 0 to 7 have a divider entry in the image and higher ones divide by 1, so type 9 works
    // although the divider is 0: 10 x 15.36 MHz = 153.6 MHz.
    ItemMap::SetChannelTxPllRefType(image, 0, 9);
    EXPECT_DOUBLE_EQ(CalcPLLFrequency::ChannelFrequency(&image, 0, DirectionTx), 153.6);
}

TEST(SnapFrequency, ClampsTruncatesAndSnapsToTheOfferedSteps) {
    struct Case {
        const char* name;
        std::uint32_t stepMask;
        double typed;
        double expected;
    };
    // A set bit in stepMask takes steps away: 0 offers them all, 0xF none. A value off the grid
    // moves up, and the offered step with the nearest next point wins. Before that the input is
    // cut to whole hertz, so 144.4 - 1e-9 becomes 144.399999 and then snaps up to 144.4.
    const Case cases[] = {
        {"ExactStays", 0, 146.0125, 146.0125},
        {"OnlyWideStepsTakeNearest", 0xE, 146.001, 146.01},  // 10 kHz leaves 9 kHz, 12.5 kHz 11.5 kHz
        {"AboveRangeClamped", 0, 600.0, 555.0},
        {"BelowRangeClamped", 0, 50.0, 100.0},
        {"FinestStepNotOffered", 0x8, 146.00125, 146.0025},
        {"NoStepOffered", 0xF, 146.0011119, 146.001111},
        {"TruncatedThenSnappedUp", 0, 144.4 - 1e-9, 144.4},
    };
    for (const auto& c : cases) {
        TestHost host;
        // The band equals the limits of the clamp, 100 to 555 MHz, so a clamped value is still in
        // band and raises no message. The clamp itself does not follow the image's band: the next
        // test gets 180 MHz back from a 136-174 MHz image.
        CloneImage image = MakeImage({.min100kHz = 1000, .max100kHz = 5550, .stepMask = c.stepMask});
        EXPECT_NEAR(Channel::SnapFrequency(image, c.typed, true), c.expected, 1e-9) << c.name;
        EXPECT_TRUE(host.messages.empty()) << c.name;
    }
}

TEST(SnapFrequency, OutOfBandShowsTheMessageOnlyWhenAsked) {
    TestHost host;
    CloneImage image = MakeImage();  // 136-174 MHz
    EXPECT_DOUBLE_EQ(Channel::SnapFrequency(image, 180.0, false), 180.0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_DOUBLE_EQ(Channel::SnapFrequency(image, 180.0, true), 180.0) << "returned even out of band";
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rid, 109);
    EXPECT_EQ(host.messages[0].text, "Out of Frequency Range!");
    // Both edges belong to the band.
    EXPECT_TRUE(Channel::IsFrequencyInBand(image, 136.0));
    EXPECT_TRUE(Channel::IsFrequencyInBand(image, 174.0));
    EXPECT_FALSE(Channel::IsFrequencyInBand(image, 174.1));
    // This function takes units of 100 kHz, so 1500 is 150.0 MHz.
    EXPECT_TRUE(Band::IsFrequencyInRange(image, 1500));
}

TEST(Narrowband, BandEdgesAndTheWideBandRule) {
    EXPECT_TRUE(Pll::IsNarrowbandFrequency(150.0));
    EXPECT_TRUE(Pll::IsNarrowbandFrequency(174.0));
    EXPECT_FALSE(Pll::IsNarrowbandFrequency(174.0001));
    EXPECT_FALSE(Pll::IsNarrowbandFrequency(149.999));
    EXPECT_TRUE(Pll::IsNarrowbandFrequency(421.0));
    EXPECT_TRUE(Pll::IsNarrowbandFrequency(470.0));
    EXPECT_FALSE(Pll::IsNarrowbandFrequency(420.9));

    TestHost host;
    CloneImage image = MakeImage();
    const PllReference ref = CalcPLLFrequency::ReadReference(image);
    // Channel 0 lies inside the 150-174 MHz narrowband range and channel 1 below it, so only
    // channel 0 depends on the date, the service mode and the permit that follow.
    CalcPLLFrequency::UpdateChannelFrequency(image, DirectionTx, 0, ref, 155.0);
    CalcPLLFrequency::UpdateChannelFrequency(image, DirectionTx, 1, ref, 140.0);
    EXPECT_TRUE(Pll::InNarrowbandRange(image, 0));
    EXPECT_FALSE(Pll::InNarrowbandRange(image, 1));
    EXPECT_FALSE(Pll::WideBandAllowed(image, 0));
    EXPECT_TRUE(Pll::WideBandAllowed(image, 1));
    // The last minute before the limit and, below, the first one after it. The date then stays in
    // 2013, so the service mode and the permit each have to lift the ban by themselves.
    host.now = TestHost::MakeTime(2012, 12, 31, 23, 59);
    EXPECT_TRUE(Pll::WideBandAllowed(image, 0)) << "before 2013";
    host.now = TestHost::MakeTime(2013, 1, 1, 0, 0);
    EXPECT_FALSE(Pll::WideBandAllowed(image, 0));
    host.serviceMode = 1;
    EXPECT_TRUE(Pll::WideBandAllowed(image, 0)) << "service mode";
    // Service mode goes off again, as it would hide whether the permit byte has an effect.
    host.serviceMode = 0;
    ItemMap::SetWideBandPermit(image, 1);
    EXPECT_TRUE(Pll::WideBandAllowed(image, 0)) << "permit byte";
}

// ---- Clock shift ---------------------------------------------------------------

class ClockShiftTest : public ::testing::Test {
  protected:
    // ASSERT_TRUE inside a helper leaves only the helper. The failure is still recorded, but the
    // calling test goes on with the old words.
    void SetTx(double mhz) {
        ASSERT_TRUE(CalcPLLFrequency::UpdateChannelFrequency(image, DirectionTx, 0,
                                                             CalcPLLFrequency::ReadReference(image), mhz));
    }
    void SetRx(double mhz) {
        ASSERT_TRUE(CalcPLLFrequency::UpdateChannelFrequency(image, DirectionRx, 0,
                                                             CalcPLLFrequency::ReadReference(image), mhz));
    }
    // Recalculates before reading, so the bit belongs to the frequency, clock and type code set
    // last; tuning alone is not relied on to update it.
    std::uint32_t TxBit() {
        CalcClockShift(image).UpdateTxClockShift(0);
        return ItemMap::ReadChannelField(ItemMap::ChannelItems[ItemMap::ChannelTxClockShiftItem], image, 0);
    }
    std::uint32_t RxBit() {
        CalcClockShift(image).UpdateRxClockShift(0);
        return ItemMap::ReadChannelField(ItemMap::ChannelItems[ItemMap::ChannelRxClockShiftItem], image, 0);
    }
    // The type code stays at the fixture's default, for which the second clock applies; tests that
    // want the main clock alone switch to 0x36.
    CloneImage image = MakeImage({.min100kHz = 1000, .max100kHz = 5550});
};

TEST_F(ClockShiftTest, TxWindowAroundReferenceHarmonics) {
    // The deviation counts as harmonic minus channel, so a channel above the harmonic is negative.
    // 1.55 kHz above 154.8288 MHz is -10 ppm and hits, while 5 kHz below is +32 ppm and misses:
    // the window reaches much further to the negative side.
    const double harmonic = 14 * kClock / 1e6;  // 154.8288 MHz
    struct Case {
        double mhz;
        std::uint32_t bit;
    };
    const Case cases[] = {
        {harmonic, 1},
        {harmonic + 0.00155, 1},  // about -10 ppm
        {harmonic - 0.005, 0},    // about +32 ppm: above the window
        {harmonic + 0.025, 0},    // about -161 ppm: below it
    };
    ItemMap::SetTone2ReferenceClock(image, 0xFFFFFFFF);  // unset: the default clock
    // The ZT-640: its harmonics are also multiples of the ZT-610's 115,200 Hz.
    RadioFixture::SetTypeCode(image, 0x36);
    // 11,059,200 is 96 x 115,200, so with the second clock active each of these points would also
    // be measured against that clock's own window.
    for (const auto& c : cases) {
        SetTx(c.mhz);
        EXPECT_EQ(TxBit(), c.bit) << c.mhz;
    }
}

TEST_F(ClockShiftTest, SecondClockOnlyForTheZT610BelowTheHighBand) {
    // 149.76 MHz is about 13.54 times the reference clock, so a hit here can only come from the
    // 115,200 Hz clock.
    const double multiple = 1300 * 115200.0 / 1e6;  // 149.76 MHz, far from the reference harmonics
    SetTx(multiple + 0.005);                        // about -33 ppm
    EXPECT_EQ(TxBit(), 1u);
    SetTx(multiple + 0.010);  // about -67 ppm: outside +-50
    EXPECT_EQ(TxBit(), 0u);
    // Tunes exactly onto the multiple, where the deviation is 0, so the bit can only be 0 because
    // of the changed type code.
    SetTx(multiple);
    RadioFixture::SetTypeCode(image, 0x36);
    EXPECT_EQ(TxBit(), 0u) << "the ZT-640 has no second clock";
}

TEST_F(ClockShiftTest, RxTestsOffsetsAndTheImageFrequency) {
    SetRx(9 * kClock / 1e6 + 50.85);  // f - 50.85 MHz is the 9th harmonic
    EXPECT_EQ(RxBit(), 1u);
    // Here f - IF is 89.15 MHz, 8.06 clocks, and f + 2 IF is 241.7 MHz, 21.86 clocks: both are far
    // from a whole multiple.
    SetRx(140.0);
    EXPECT_EQ(RxBit(), 0u);
    // Gives 86.3064 MHz, below the image's 100 MHz limit. That works because
    // UpdateChannelFrequency does not hold a frequency to the band.
    SetRx(17 * kClock / 1e6 - 101.7);  // image frequency f + 2 IF on the 17th harmonic
    EXPECT_EQ(RxBit(), 1u);
}

// With the synthesiser below the channel (Local Offset 0) the image
// frequency lies 2 IF below, and its offset product can fall below zero: a
// negative product near a harmonic counts as well. At 141.49 MHz,
// 141.49 - 101.7 - 50.85 = -11.06 MHz lies 72 ppm from the first harmonic.
TEST_F(ClockShiftTest, NegativeMixingProductsCount) {
    // Has to come before SetRx: the words are computed for the side of the IF that is set at that
    // moment, and reading them under the other side would give a different frequency.
    ItemMap::SetLocalOffset(image, 0);
    ItemMap::SetTone2ReferenceClock(image, 0xFFFFFFFF);
    SetRx(141.49);
    EXPECT_EQ(RxBit(), 1u);
    SetRx(141.55);  // -11.11 MHz: 4,600 ppm away
    EXPECT_EQ(RxBit(), 0u);
    // The magnitude is what counts: 11,059,200 - 11,060,000 = -800 Hz, or -72 ppm, which lies
    // inside -150 to +20.
    EXPECT_TRUE(CalcClockShift::Hits(-11060000.0, kClock, {-150, 20}));
}

TEST_F(ClockShiftTest, ZeroClockOrZeroFrequencyGivesBitZero) {
    RadioFixture::SetTypeCode(image, 0x36);
    // A TX frequency right on a harmonic, so the bit is 0 only because the clock is 0. Restoring
    // the default clock below brings it back to 1 without tuning again.
    SetTx(14 * kClock / 1e6);
    SetRx(14 * kClock / 1e6);
    ItemMap::SetTone2ReferenceClock(image, 0);
    EXPECT_EQ(TxBit(), 0u);
    EXPECT_EQ(RxBit(), 0u);
    ItemMap::SetTone2ReferenceClock(image, 0xFFFFFFFF);
    EXPECT_EQ(TxBit(), 1u);
    for (int k = 0; k < 8; ++k)
        ItemMap::SetSingle(ItemMap::HardwareItem::SynthesiserReferences[k], image, 0);  // frequency 0.0
    EXPECT_EQ(TxBit(), 0u);
    EXPECT_EQ(RxBit(), 0u);
    EXPECT_FALSE(CalcClockShift::Hits(0.0, kClock, {-150, 20}));
    // The nearest multiple of the clock to 5 Hz is zero times the clock, which is no harmonic and
    // must not count as a hit.
    EXPECT_FALSE(CalcClockShift::Hits(-5.0, kClock, {-150, 20}));
}

// ---- Alignment values ------------------------------------------------------------

// A block-14 table with points 136.0, 138.5, ... MHz and, for kind k,
// value(i) = 10 k + 4 i (kind 13: i).
class AdjustmentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 16; ++i) {
            // Points are stored in units of 100 kHz: 1360 is 136.0 MHz, and the last one, 1360 +
            // 25 x 15 = 1735, is 173.5 MHz.
            ItemMap::SetAlignTablePoint(image, i, 1360 + 25 * i);
            for (int kind = 1; kind <= 13; ++kind) SetFlash(kind, i, Value(kind, i));
        }
    }
    // Kinds 12 and 13 hold just the index, because their channel fields, read with mask 0x78
    // below, are four bits wide and end at 15. The other kinds stay within a byte: the largest
    // value is 110 + 60 = 170 for kind 11.
    static int Value(int kind, int i) { return kind == 13 || kind == 12 ? i : 10 * kind + 4 * i; }
    void SetFlash(int kind, int i, int v) {
        using S = int (*)(CloneImage&, int, std::uint32_t);
        // Indexed by the kind itself, so the order must follow the kind numbers. Entry 0 is null
        // because kinds start at 1; calling SetFlash with kind 0 would call through it.
        static constexpr S kSet[] = {nullptr,
                                     ItemMap::SetAlignTableKind1,
                                     ItemMap::SetAlignTableKind2,
                                     ItemMap::SetAlignTableKind3,
                                     ItemMap::SetAlignTableKind4,
                                     ItemMap::SetAlignTableKind5,
                                     ItemMap::SetAlignTableKind6,
                                     ItemMap::SetAlignTableKind7,
                                     ItemMap::SetAlignTableKind8,
                                     ItemMap::SetAlignTableKind9,
                                     ItemMap::SetAlignTableKind10,
                                     ItemMap::SetAlignTableKind11,
                                     ItemMap::SetAlignTableKind12,
                                     ItemMap::SetAlignTableKind13};
        kSet[kind](image, i, static_cast<std::uint32_t>(v));
    }
    // Sets both directions, because some kinds follow the RX frequency and others the TX
    // frequency. It leaves the alignment fields as they are until a recalculation is called.
    void Tune(int channel, double rx, double tx) {
        const PllReference ref = CalcPLLFrequency::ReadReference(image);
        ASSERT_TRUE(CalcPLLFrequency::UpdateChannelFrequency(image, DirectionRx, channel, ref, rx));
        ASSERT_TRUE(CalcPLLFrequency::UpdateChannelFrequency(image, DirectionTx, channel, ref, tx));
    }
    // Reads a field by its offset in the channel record through a descriptor made on the spot. The
    // value comes back shifted down to bit 0: mask 0x78 over a byte of 0x70 gives 14.
    std::uint32_t Field(int channel, int offset, std::uint32_t mask = 0xFF) {
        return ItemMap::ReadChannelField({0, static_cast<std::uint32_t>(offset), 1, mask, 0, 0}, image,
                                         channel);
    }
    CloneImage image = MakeImage({.min100kHz = 1000, .max100kHz = 5550}, 0x36);  // layout B: whole bytes
};

TEST_F(AdjustmentTest, InterpolatesLinearlyOrStepwiseAndHoldsTheEnds) {
    struct Case {
        double tx;
        int kind;
        int expected;
    };
    const Case cases[] = {
        {130.0, 1, 10},   // below P0: value(0)
        {136.0, 1, 10},   // at P0
        {137.25, 1, 12},  // half way between 10 and 14
        {137.0, 1, 12},   // 10 + 4 x 0.4 = 11.6, rounded half up
        {173.5, 1, 70},   // exactly P15: value(15)
        {200.0, 1, 70},   // above
        {137.9, 13, 0},   // stepwise: the lower point's value
        {138.5, 13, 1},
    };
    for (const auto& c : cases) {
        // RX stays at 150.0 MHz, so the changing results for kinds 1 and 13 can only come from TX.
        Tune(0, 150.0, c.tx);
        EXPECT_EQ(CalcPLLFrequency::InterpolateAdjustment(image, c.kind, 0), c.expected)
            << c.tx << " kind " << c.kind;
    }
    // Swaps the two frequencies. RX at 137.25 MHz gives 110 + 4 x 0.5 = 112, whereas TX at 150.0
    // MHz would give 132.
    Tune(0, 137.25, 150.0);
    EXPECT_EQ(CalcPLLFrequency::InterpolateAdjustment(image, 11, 0), 112) << "kind 11 follows RX";
    // Valid kinds run from 1 to 13; the numbers on either side give -1, which no table value can
    // be.
    EXPECT_EQ(CalcPLLFrequency::InterpolateAdjustment(image, 0, 0), -1);
    EXPECT_EQ(CalcPLLFrequency::InterpolateAdjustment(image, 14, 0), -1);
}

TEST_F(AdjustmentTest, RecalculationFillsEveryChannelByBandwidthAndSubAudio) {
    // Channel 0 wide (W/N 1) with CTCSS, channel 1 narrow (W/N 3) with DCS,
    // channel 2 narrow (W/N 2) without TX sub-audio.
    for (int c = 0; c < 3; ++c) Tune(c, 137.25, 137.25);  // segment 0, half way
    ItemMap::SetChannelWideNarrow(image, 0, 1);
    ItemMap::SetChannelWideNarrow(image, 1, 3);
    ItemMap::SetChannelWideNarrow(image, 2, 2);
    ItemMap::SetChannelSubAudioEncType(image, 0, 1);
    ItemMap::SetChannelSubAudioEncType(image, 1, 2);
    ItemMap::SetChannelSubAudioEncType(image, 2, 0);
    // A recognisable value for the byte that the recalculation must leave alone on a channel
    // without TX sub-audio.
    ItemMap::SetChannelAdjustKind7To10(image, 2, 0x5A);

    EXPECT_TRUE(CalcPLLFrequency::RecalcAllAdjustments(image));
    // 137.25 MHz is half way between points 0 and 1, so each interpolated kind gives 10 k + 2:
    // kind 3 gives 32 and kind 4 gives 42.
    auto v = [](int kind) { return 10 * kind + 2; };  // value at half way
    EXPECT_EQ(Field(0, 0x24), static_cast<std::uint32_t>(v(1)));
    EXPECT_EQ(Field(0, 0x26), static_cast<std::uint32_t>(v(2)));
    // 32 x 0.8 = 25.6 is stored as 25: the scaled value is cut, although the interpolation before
    // it rounds.
    EXPECT_EQ(Field(0, 0x28), static_cast<std::uint32_t>(v(3) * 0.8)) << "W/N 1: kind 3 x 0.8, truncated";
    EXPECT_EQ(Field(1, 0x28), static_cast<std::uint32_t>(v(4) * 0.5)) << "W/N 3: kind 4 x 0.5";
    EXPECT_EQ(Field(2, 0x28), static_cast<std::uint32_t>(v(4)));
    EXPECT_EQ(Field(0, 0x29), static_cast<std::uint32_t>(v(5)));
    EXPECT_EQ(Field(1, 0x29), static_cast<std::uint32_t>(v(6)));
    // The shared byte at 0x2A takes one of kinds 7 to 10, chosen by bandwidth and sub-audio type:
    // 72 from kind 7 here, 102 from kind 10 for channel 1.
    EXPECT_EQ(Field(0, 0x2A), static_cast<std::uint32_t>(v(7))) << "wide CTCSS";
    EXPECT_EQ(Field(1, 0x2A), static_cast<std::uint32_t>(v(10))) << "narrow DCS";
    EXPECT_EQ(Field(2, 0x2A), 0x5Au) << "no TX sub-audio keeps the byte";
    EXPECT_EQ(Field(0, 0x2B), static_cast<std::uint32_t>(v(11)));
    EXPECT_EQ(Field(0, 0x17, 0x78), 0u) << "kind 12 stepwise: point 0";
    Tune(3, 140.0, 140.0);  // points 1 and 2: kind 12/13 values 1 and 2
    // 172.6 MHz lies between point 14 at 171.0 and point 15 at 173.5, so a stepwise kind gives 14.
    // The RX frequency of 150.0 MHz would give 5, which shows that kind 13 follows TX.
    Tune(4, 150.0, 172.6);
    // Recalculates a single kind for all channels. Without it the retuned channels 3 and 4 would
    // keep the fields from the full run above.
    CalcPLLFrequency::RecalcKindAll(image, 12);
    CalcPLLFrequency::RecalcKindAll(image, 13);
    EXPECT_EQ(Field(3, 0x17, 0x78), 1u);
    EXPECT_EQ(Field(4, 0x1D, 0x78), 14u);
}

TEST_F(AdjustmentTest, StoreAdjustmentTableResamplesOntoTheHeaderPoints) {
    // Header points every 5 MHz from 135 MHz; input rows every 2.5 MHz from
    // 140 MHz with values 0, 10, 20, ...
    for (int i = 0; i < 16; ++i) ItemMap::SetHeaderAlignPoint(image, i, 1350 + 50 * i);
    std::array<AdjustmentInput, 16> rows{};
    // The rows end at 177.5 MHz with value 150. Header points outside them take the nearest end
    // value: 135 MHz gets 0, and 180 MHz and above get 150.
    for (int i = 0; i < 16; ++i) rows[i] = {140.0 + 2.5 * i, 10 * i};
    ASSERT_TRUE(CalcPLLFrequency::StoreAdjustmentTable(rows, 1, image));
    // 135 -> below: 0; 140 -> 0; 145 -> 20; ... 175 -> 140; 180 and beyond: 150.
    const int expected[16] = {0, 0, 20, 40, 60, 80, 100, 120, 140, 150, 150, 150, 150, 150, 150, 150};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(ItemMap::GetHeaderAlignKind1(image, i), static_cast<std::uint32_t>(expected[i])) << i;

    // Row 3 is 147.5 MHz, exactly header point 3 of the new grid, so its 300 arrives without
    // interpolation and shows the limit of 255.
    rows[3].value = 300;  // clamped, and rounded half up between points
    // Moves point 1 from 142.5 to 143.7 MHz, between the rows 142.5 (10) and 145.0 (20), giving 10
    // + 10 x 0.48 = 14.8 and so 15. All other points coincide with rows.
    for (int i = 0; i < 16; ++i) ItemMap::SetHeaderAlignPoint(image, i, 1400 + 25 * i + (i == 1 ? 12 : 0));
    ASSERT_TRUE(CalcPLLFrequency::StoreAdjustmentTable(rows, 1, image));
    EXPECT_EQ(ItemMap::GetHeaderAlignKind1(image, 1), 15u) << "142.5 + 1.2 MHz: 10 + 10 x 0.48";
    EXPECT_EQ(ItemMap::GetHeaderAlignKind1(image, 3), 255u);
    // The same point as a stepwise kind takes the lower row's 10 and no blend.
    ASSERT_TRUE(CalcPLLFrequency::StoreAdjustmentTable(rows, 12, image));
    EXPECT_EQ(ItemMap::GetHeaderAlignKind12(image, 1), 10u) << "kind 12 stepwise";
}

TEST(ReencodeChannels, KeepsFrequenciesUnderNewHardwareAndSkipsEqualParameters) {
    CloneImage source = MakeImage();
    const PllReference ref = CalcPLLFrequency::ReadReference(source);
    CalcPLLFrequency::UpdateChannelFrequency(source, DirectionRx, 7, ref, 151.0125);
    CalcPLLFrequency::UpdateChannelFrequency(source, DirectionTx, 7, ref, 156.8);
    // With equal hardware parameters the words already mean the right frequencies, so the image
    // must come back byte for byte the same.
    CloneImage same = source;
    EXPECT_EQ(CalcPLLFrequency::ReencodeChannels(same, source), 0);
    EXPECT_EQ(same, source) << "equal parameters change nothing";

    CloneImage target = source;
    // Crystal, IF, IF side and divider all change, so the old words would now mean other
    // frequencies. The frequencies come from the source image under its own reference and are
    // encoded anew for the target: 156.8 MHz becomes 24.5 steps of 6.4 MHz.
    RadioFixture::SetHardware(target, {.xtalKHz = 12800, .ifKHz = 45100, .localOffset = 0, .divider = 2});
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, target, 7, 0);
    EXPECT_EQ(CalcPLLFrequency::ReencodeChannels(target, source), 0) << "erased records do not count";
    EXPECT_EQ(MhzToHz(CalcPLLFrequency::RxFrequency(target, 7)), 151012500);
    EXPECT_EQ(MhzToHz(CalcPLLFrequency::TxFrequency(target, 7)), 156800000);

    CloneImage coarse = target;  // 3.9 kHz steps: N does not fit its field
    // The step is now 1 MHz / 255, so 156.8 MHz would need 156.8 x 255 = 39,984 steps, more than
    // the 32,767 that the integer word holds.
    RadioFixture::SetHardware(coarse, {.xtalKHz = 1000, .divider = 255});
    const PllWords before = CalcPLLFrequency::ReadWords(coarse, 7, DirectionTx);
    // The return value counts the directions that could not be encoded, not the channels, and such
    // a direction keeps its old words.
    EXPECT_EQ(CalcPLLFrequency::ReencodeChannels(coarse, source), 2) << "TX and RX of channel 7";
    EXPECT_EQ(CalcPLLFrequency::ReadWords(coarse, 7, DirectionTx), before);
}

}  // namespace
