// The value rules of the data-signalling dialogs on an image: the pause code
// with its off flag, the three-digit page codes and the FleetLink clamps.
#include <gtest/gtest.h>

#include "image/CloneImage.h"
#include "signalling/SignallingRules.h"

namespace {
// Base of the offsets in the pause code and page code tests; the FleetLink test writes its
// addresses in full, from 0x2901 to 0x2904.
constexpr std::size_t kPage9 = 0x2800;
}

TEST(DtmfPauseCode, OffFlagAndDigitShareOneByteWithOtherBitsKept) {
    CloneImage image;
    // 0xE5 is 1110 0101: the foreign bits 7-5 are set, the off flag in bit 4 is clear, and the
    // digit in bits 3-0 is 5.
    image[kPage9 + 1] = 0xE5;  // bits 7-5 belong to nothing here
    EXPECT_EQ(DtmfPauseCode::Get(image), 5);
    DtmfPauseCode::Set(image, 255);
    // Off sets bit 4 and clears the digit, while 0xE0 stays: 0xE0 + 0x10 = 0xF0.
    EXPECT_EQ(image[kPage9 + 1], 0xF0);
    EXPECT_EQ(DtmfPauseCode::Get(image), 255);
    DtmfPauseCode::Set(image, 15);
    // Choosing a digit must clear the off flag again, or Get would go on answering 255.
    EXPECT_EQ(image[kPage9 + 1], 0xEF);
    DtmfPauseCode::Set(image, -1);  // no selection writes nothing
    EXPECT_EQ(image[kPage9 + 1], 0xEF);
}

// "#" is the filler of an unused digit, stored as 15: "12#" is a code.
TEST(DtmfPageCode, OnlyCompleteThreeDigitCodesAreAccepted) {
    using D = DtmfPageCode::Digits;
    // Letters are taken in either case, with "*" as 14. Empty text is valid and means no code,
    // stored as three fillers, yet typing "###" is refused although it would give the same digits.
    const struct {
        const char* text;
        std::optional<D> digits;
    } cases[] = {
        {"", D{15, 15, 15}},   {"123", D{1, 2, 3}},    {"a*D", D{10, 14, 13}}, {"12", std::nullopt},
        {"7", std::nullopt},   {"1234", std::nullopt}, {"12#", D{1, 2, 15}},   {"#1#", D{15, 1, 15}},
        {"###", std::nullopt}, {"1x3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DtmfPageCode::Parse(c.text), c.digits) << c.text;
    using P = DtmfPageCode::Problem;
    EXPECT_EQ(DtmfPageCode::Check("###"), P::NoCode);
    EXPECT_EQ(DtmfPageCode::Check("12#"), P::None);
    // Length is judged before content: "1#" is incomplete, while "###" has its three characters
    // but no real digit.
    EXPECT_EQ(DtmfPageCode::Check("1#"), P::Incomplete);
    EXPECT_EQ(DtmfPageCode::Check(""), P::None);
    // Three fillers read back as empty text, so an unused code shows as blank and not as "###".
    EXPECT_EQ(DtmfPageCode::Text({15, 15, 15}), "");
    EXPECT_EQ(DtmfPageCode::Text({1, 2, 15}), "12#");
    EXPECT_EQ(DtmfPageCode::Text({10, 14, 0}), "A*0");
}

TEST(DtmfPageCode, DigitsLieInNibblesOfTwoBytesPerCode) {
    CloneImage image;
    image[kPage9 + 0x292] = 0xA0;  // high nibble of the first byte is not a digit
    DtmfPageCode::Set(image, 1, {1, 2, 3});
    // The first digit goes into the low nibble and the high nibble 0xA survives; the other two
    // digits share the next byte as 0x23.
    EXPECT_EQ(image[kPage9 + 0x292], 0xA1);
    EXPECT_EQ(image[kPage9 + 0x293], 0x23);
    EXPECT_EQ(DtmfPageCode::Get(image, 1), (DtmfPageCode::Digits{1, 2, 3}));
}

TEST(FleetLink, ValuesAreClampedBothWays) {
    CloneImage image;
    image[0x2902] = 0x01;
    image[0x2903] = 0x00;
    // The ID is stored low byte first, less 999: a stored 1 reads 1000, and 4999 is stored as
    // 4000, which is 0x0FA0.
    EXPECT_EQ(FleetLink::OwnIdGet(image), 1000);
    FleetLink::OwnIdSet(image, 4999);
    EXPECT_EQ(image[0x2902], 0xA0);
    EXPECT_EQ(image[0x2903], 0x0F);
    FleetLink::OwnIdSet(image, 99999);
    EXPECT_EQ(FleetLink::OwnIdGet(image), 4999);
    image[0x2902] = 0xFF;
    image[0x2903] = 0xFF;
    // 0xFFFF would read far above the range, so Get clamps as well as Set.
    EXPECT_EQ(FleetLink::OwnIdGet(image), 4999);

    image[0x2901] = 0;
    EXPECT_EQ(FleetLink::FleetGet(image), 100);
    image[0x2901] = 251;
    // The fleet is the byte plus 99, so 251 would be 350 and is held at 349.
    EXPECT_EQ(FleetLink::FleetGet(image), 349);
    FleetLink::FleetSet(image, 100);
    EXPECT_EQ(image[0x2901], 1);

    FleetLink::LeadInDelaySet(image, 1234);
    // The delay is kept in steps of 10, rounded down: 1234 becomes 123 and reads back as 1230. The
    // byte's limit of 255 gives the maximum of 2550.
    EXPECT_EQ(image[0x2904], 123);
    image[0x2904] = 0;
    EXPECT_EQ(FleetLink::LeadInDelayGet(image), 10);
    EXPECT_EQ(FleetLink::LeadInDelayOnLeave(1234), 1230);
    EXPECT_EQ(FleetLink::LeadInDelayOnLeave(0), 10);
    EXPECT_EQ(FleetLink::LeadInDelayOnLeave(9999), 2550);
    EXPECT_EQ(FleetLink::OwnIdOnLeave(9999), 4999);
    EXPECT_EQ(FleetLink::OwnIdOnLeave(5), 1000);
    EXPECT_EQ(FleetLink::FleetOnLeave(500), 349);
    EXPECT_EQ(FleetLink::FleetOnLeave(0), 100);
}
