/*
 * Builds a user's image and a radio's memory from two different byte patterns, joins them the way
 * a write operation does, runs the preparation on the result and checks from which side each byte
 * came. Prepare is the common path: it calls ReadBack, then PrepareForWriting, and keeps both
 * inputs beside the result for comparison. The modes, clock, program version and program folder
 * come from the fixture's host, so a test must set them before it calls Prepare. The merge and the
 * two copy functions are also called directly, to check exactly which bytes they touch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <vector>

#include "TestHost.h"
#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/ItemAccessors.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSignalling.h"
#include "image/ItemsSystem.h"
#include "image/ItemsTone.h"
#include "image/RadioImagePrep.h"
#include "image/RegionCopy.h"

namespace {

// The third code belongs to no known model, which lets the group table tests reach the choice made
// by display type alone.
constexpr std::uint32_t kZT610 = 0x35, kZT640 = 0x36, kUnknownModel = 0x37;

// ---- constructed images -------------------------------------------------------------

// Distinct byte patterns: a user byte never equals the radio byte at the same place.
std::uint8_t UserPattern(std::size_t i) {
    // The two patterns differ by 16 * i + 72, which leaves 8 modulo 16 and so cannot be 0 modulo
    // 256. At i = 0 the bytes are 5 and 77, at i = 1 they are 18 and 106. Keep this property when
    // changing a factor: the tests tell the source of a byte by its value.
    return static_cast<std::uint8_t>(i * 13 + 5);
}
std::uint8_t RadioPattern(std::size_t i) {
    return static_cast<std::uint8_t>(i * 29 + 77);
}

// Both images use these defaults, so the channel words need no re-encoding unless a case gives the
// radio other values. SynthCase fills the fields by position, so their order matters.
struct HardwareFields {
    std::uint32_t xtalKHz = 12800;
    std::uint32_t ifKHz = 45100;
    std::uint32_t localOffset = 1;
    std::uint32_t divider = 128;  // 100 kHz step
};

// Overwrites pattern bytes with a valid identity, so it has to run after the pattern fill. Both
// images normally get the same identity, and these bytes then no longer tell user from radio. An
// unknown type code gets the ZT-610 keypad and display values.
void SetIdentity(CloneImage& image, std::uint32_t typeCode, std::uint32_t versionMinorBcd = 0x90) {
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::RadioTypeCode, image, typeCode);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion1, image, 0x01);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion2, image, versionMinorBcd);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion3, image, 0x00);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion4, image, 0x00);
    // The variant rows of the two models: v band, keypad and display by model.
    const bool zt640 = typeCode == kZT640;
    ItemMap::SetProductType(image, 2);
    ItemMap::SetSingle(ItemMap::HardwareItem::VariantNibble, image, 0);
    ItemMap::SetBandType(image, 3);
    ItemMap::SetFrequencyType(image, 2);
    ItemMap::SetKeypadType(image, zt640 ? 1 : 0);
    ItemMap::SetDisplayType(image, zt640 ? 2 : 0);
    // 16 channels in 8 groups give 128, so all channel records lie within the capacity unless a
    // test lowers it.
    ItemMap::SetMaxCh(image, 16);
    ItemMap::SetMaxGroup(image, 8);
}

void SetHardware(CloneImage& image, const HardwareFields& hw) {
    ItemMap::SetReferenceXtalFrequency(image, hw.xtalKHz);
    ItemMap::SetFirstIfFrequency(image, hw.ifKHz);
    ItemMap::SetLocalOffset(image, hw.localOffset);
    // All eight references get the same divider, so the step does not depend on which reference a
    // channel selects.
    for (int k = 0; k < 8; ++k)
        ItemMap::SetSingle(ItemMap::HardwareItem::SynthesiserReferences[k], image, hw.divider);
}

// Receive runs from 400.0125 to 404.775 MHz and transmit from 405.0125 to 409.775 MHz over the 128
// channels. The ranges do not overlap and each channel has its own value, so a mixed-up direction
// or channel shows in the result.
double ChannelRxMHz(int c) {
    return 400.0125 + 0.0375 * c;
}
double ChannelTxMHz(int c) {
    return ChannelRxMHz(c) + 5.0;
}

// The document's image: every byte set, every channel on a real frequency.
CloneImage MakeUser(std::uint32_t typeCode = kZT610, const HardwareFields& hw = {}) {
    CloneImage image;
    // The fill comes first because the later setters replace parts of it.
    for (std::size_t i = 0; i < CloneImage::Size; ++i) image[i] = UserPattern(i);
    SetIdentity(image, typeCode);
    SetHardware(image, hw);
    // The reference is read back from the image, so SetHardware must already have run; otherwise
    // the channel words would be encoded from pattern bytes.
    const PllReference reference = CalcPLLFrequency::ReadReference(image);
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        // The pattern leaves arbitrary reference types in the records, so both are set to 0 before
        // the frequencies are encoded.
        ItemMap::SetChannelRxPllRefType(image, c, 0);
        ItemMap::SetChannelTxPllRefType(image, c, 0);
        // EXPECT is used because the fatal ASSERT macros need a function that returns void. A
        // frequency that cannot be encoded is reported, and the image is still returned.
        EXPECT_TRUE(
            CalcPLLFrequency::UpdateChannelFrequency(image, DirectionTx, c, reference, ChannelTxMHz(c)));
        EXPECT_TRUE(
            CalcPLLFrequency::UpdateChannelFrequency(image, DirectionRx, c, reference, ChannelRxMHz(c)));
    }
    // Eight characters fill the tag area 0x4000-0x4007 completely.
    ItemMap::SetText4000(image, "POWERON1");
    return image;
}

// What the radio holds: its own calibration, clocks, serial and production values.
CloneImage MakeRadioMemory(std::uint32_t typeCode = kZT610, const HardwareFields& hw = {}) {
    // The channel records keep the raw pattern here and hold no meaningful frequencies. That does
    // no harm, because ReadBack does not take pages 0-7 from this image.
    CloneImage image;
    for (std::size_t i = 0; i < CloneImage::Size; ++i) image[i] = RadioPattern(i);
    SetIdentity(image, typeCode);
    SetHardware(image, hw);
    return image;
}

// The image to send as the write operation hands it over: the user's image
// with the radio's EEPROM and flash pages 8-15 read into it.
CloneImage ReadBack(const CloneImage& user, const CloneImage& radioMemory) {
    // Starting from the user's image leaves channel pages 0-7 and the trailer from 0x4400 on as
    // the user's. The preparation therefore finds them in place and must fetch the user's settings
    // only for the header and pages 8-15.
    CloneImage image = user;
    std::copy(radioMemory.data(), radioMemory.data() + CloneImage::HeaderSize, image.data());
    std::copy(radioMemory.data() + CloneImage::BlockOffset(8),
              radioMemory.data() + CloneImage::BlockOffset(16), image.data() + CloneImage::BlockOffset(8));
    return image;
}

struct Prepared {
    CloneImage user, radioMemory, result;
};

// The preparation changes p.result in place, while p.user and p.radioMemory stay available as the
// expected values. Both modes are read from the host at the moment of the call, so setting them
// afterwards has no effect.
Prepared Prepare(const CloneImage& user, const CloneImage& radioMemory,
                 const Mdc1200OverWrite& overWrite = {}) {
    Prepared p{user, radioMemory, ReadBack(user, radioMemory)};
    CloneImageOps::PrepareForWriting(p.result, p.user, Host().ServiceMode(), Host().AppMode(), overWrite);
    return p;
}

// Compares the half-open range from first to end and returns absolute image offsets, not offsets
// from first. Comparing the returned set with an empty one makes a failure print the positions
// that differ.
std::set<std::size_t> ChangedBytes(const CloneImage& a, const CloneImage& b, std::size_t first = 0,
                                   std::size_t end = CloneImage::Size) {
    std::set<std::size_t> changed;
    for (std::size_t i = first; i < end; ++i)
        if (a[i] != b[i]) changed.insert(i);
    return changed;
}

// The end is excluded, so Range(0x0E, 0x12) holds the four offsets 0x0E to 0x11.
std::set<std::size_t> Range(std::size_t first, std::size_t end) {
    std::set<std::size_t> s;
    for (std::size_t i = first; i < end; ++i) s.insert(i);
    return s;
}

// GoogleTest creates a new fixture for each test, so modes and versions set in one test do not
// reach the next.
class PrepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder starts empty, so no default data file is found unless a test writes one.
        host.programFolder = programDir.path();
        // The fixed clock makes the date stamp predictable: its three BCD bytes are 0x24, 0x03 and
        // 0x07.
        host.now = TestHost::MakeTime(2024, 3, 7, 10, 0);
        host.version[0] = 1;
        host.version[1] = 23;
        host.version[2] = 4;
    }

    TestHost host;
    TempDir programDir;
};

// ---- what the result holds, by service mode ------------------------------------------

enum class From { User, Radio };

// The range is half-open and mode is indexed by the service mode. Bytes that mix both sources or
// receive a stamp, such as 0x03, 0x23, 0xB0 and 0x28-0x2D, are left out of the table because they
// match neither side as a whole; other tests cover them.
struct Area {
    const char* name;
    std::size_t first, end;
    From mode[3];  // service modes 0, 1, 2
};

constexpr From U = From::User, R = From::Radio;

// clang-format off
constexpr Area kAreas[] = {
    {"ChannelRecords",          0x0400, 0x2400, {U, U, U}},
    {"HeaderVersionAndType",    0x0000, 0x0003, {R, R, R}},
    {"Header0AAnd0B",           0x000A, 0x000C, {R, U, U}},
    {"HeaderSerialNumber",      0x000E, 0x0012, {R, R, R}},
    {"Header1CTo20",            0x001C, 0x0021, {R, R, U}},
    {"HeaderWords24And26",      0x0024, 0x0028, {R, R, U}},
    {"HeaderAlignment",         0x0030, 0x0053, {R, R, R}},
    {"HeaderAlignmentTable",    0x0240, 0x0340, {R, R, R}},
    {"HardwareDescription",     0x2408, 0x24E8, {R, R, U}},
    {"RadioInformation",        0x24E8, 0x24FB, {R, R, U}},
    {"SerialWord",              0x250C, 0x250E, {R, U, R}},
    {"SerialNumberParts",       0x250E, 0x2518, {R, R, R}},
    {"ProductionBlock2506",     0x2506, 0x250C, {R, R, U}},
    {"SettingsBlock8",          0x2540, 0x25B0, {U, U, U}},
    {"Block8Texts",             0x2600, 0x2800, {R, R, R}},
    {"Dtmf",                    0x2800, 0x2880, {U, U, U}},
    {"Mdc1200Calls",            0x2980, 0x2AB0, {U, U, U}},
    {"Block9Tail",              0x2AB0, 0x2C00, {R, R, R}},
    {"Tone2Table",              0x2C00, 0x2C70, {U, U, U}},
    {"Tone2ReferenceClock",     0x2C70, 0x2C7A, {R, R, U}},
    {"Tone2ReferenceArea",      0x2C7A, 0x2C80, {R, R, R}},
    {"Tone2Settings",           0x2C80, 0x2EA0, {U, U, U}},
    {"Block10Tail",             0x2EA0, 0x3000, {R, R, R}},
    {"Tone5Reference",          0x3000, 0x300A, {R, R, U}},
    {"Tone5ReferenceArea",      0x300A, 0x3040, {R, R, R}},
    {"Tone5Tables",             0x3040, 0x3800, {U, U, U}},
    {"Tone5Codes",              0x3800, 0x3B40, {U, U, U}},
    {"Block13Tail",             0x3B40, 0x3C00, {R, R, R}},
    {"ScanSettings",            0x3C80, 0x3D80, {U, U, U}},
    {"FlashAlignment",          0x3E80, 0x4000, {R, R, R}},
    {"PowerOnTag",              0x4000, 0x4008, {U, U, U}},
    {"Block15Bookkeeping",      0x4008, 0x4100, {R, R, U}},
    {"Block15Region45",         0x4100, 0x4280, {R, R, U}},
    {"FlashAlignmentCopyTuning",0x4280, 0x4400, {R, R, R}},
    {"Trailer",                 0x4400, 0x4500, {U, U, U}},
};
// clang-format on

struct ModeCase {
    int mode;
    std::uint32_t typeCode;
};

// GoogleTest finds this overload through the argument's namespace and prints the case in readable
// form instead of as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << (c.typeCode == kZT610 ? "ZT-610" : "ZT-640") << " service mode " << c.mode;
}

class ServiceModeTest : public PrepTest, public ::testing::WithParamInterface<ModeCase> {};

// Each table row is compared with a single source. For SerialWord the row reads R, U, R, so the
// user's bytes are expected in mode 1 only, and the radio's in modes 0 and 2.
TEST_P(ServiceModeTest, EachAreaComesFromTheUserOrStaysTheRadios) {
    const ModeCase c = GetParam();
    host.serviceMode = c.mode;
    const Prepared p = Prepare(MakeUser(c.typeCode), MakeRadioMemory(c.typeCode));
    for (const Area& a : kAreas) {
        // The expected side is looked up by service mode; the type code changes the images but not
        // the table, so both models must obey the same rows.
        const CloneImage& source = a.mode[c.mode] == From::User ? p.user : p.radioMemory;
        EXPECT_EQ(ChangedBytes(p.result, source, a.first, a.end), std::set<std::size_t>{})
            << a.name << " should be the " << (a.mode[c.mode] == From::User ? "user's" : "radio's");
    }
}

TEST_P(ServiceModeTest, HeaderSwitchesTakeAFixedStateAndTheUsersOwnBits) {
    const ModeCase c = GetParam();
    host.serviceMode = c.mode;
    const Prepared p = Prepare(MakeUser(c.typeCode), MakeRadioMemory(c.typeCode));
    const CloneImage& r = p.result;
    // Variant byte: cleared in normal mode, the user's in the manufacture mode.
    const std::uint8_t variant[3] = {0x00, p.radioMemory[0x03], p.user[0x03]};
    EXPECT_EQ(r[0x03], variant[c.mode]);
    // Bits 3 and 7 come from the user and the other six are forced to 1: a user byte of 0xF5 gives
    // 0x77 | 0x80 = 0xF7.
    EXPECT_EQ(r[0xB0], 0x77 | (p.user[0xB0] & 0x88));
    EXPECT_EQ(r[0xB1], 0xFB);
    EXPECT_EQ(r[0xB8], 0xFF);
    EXPECT_EQ(r[0xB9], 0xFF);
    for (std::size_t i = 0xBA; i <= 0xBF; ++i) EXPECT_EQ(r[i], 0x00) << i;
    // Only the top two bits can change owner. In modes 0 and 1 both parts come from the radio, so
    // the expected value is the radio's whole byte.
    const std::uint8_t b5From = c.mode == 2 ? p.user[0xB5] : p.radioMemory[0xB5];
    EXPECT_EQ(r[0xB5], (b5From & 0xC0) | (p.radioMemory[0xB5] & 0x3F));
    const std::uint8_t from23 = c.mode == 2 ? p.user[0x23] : p.radioMemory[0x23];
    // Masks 0x09 and 0xF6 complement each other: bits 0 and 3 follow the mode and the remaining
    // six stay the radio's.
    EXPECT_EQ(r[0x23], (from23 & 0x09) | (p.radioMemory[0x23] & 0xF6));
}

INSTANTIATE_TEST_SUITE_P(Modes, ServiceModeTest,
                         ::testing::Values(ModeCase{0, kZT610}, ModeCase{1, kZT610}, ModeCase{2, kZT610},
                                           ModeCase{0, kZT640}, ModeCase{1, kZT640}, ModeCase{2, kZT640}),
                         [](const auto& test) {
                             return std::string(test.param.typeCode == kZT610 ? "ZT610" : "ZT640") + "Mode" +
                                    std::to_string(test.param.mode);
                         });

// Inside the regions that are always carried over, only the bytes the
// preparation derives may differ from the user's.
TEST_F(PrepTest, CarriedRegionsDifferFromTheUsersOnlyWhereThePreparationWrites) {
    // The ZT-640 is used because all eight groups of its member table are written, which exercises
    // the whole allowed range 0x3C00-0x3C7F.
    const Prepared p = Prepare(MakeUser(kZT640), MakeRadioMemory(kZT640));
    std::set<std::size_t> allowed = Range(0x3C00, 0x3C80);  // group member table
    allowed.insert(0x3D90);                                 // group valid bitmap
    for (std::size_t i : {0x252C, 0x252D, 0x252E, 0x25BA})
        allowed.insert(i);  // mic gains, emergency mic level
    // With user data of version 1.90 and no overwrite flag the radio keeps its own ids, so these
    // four bytes may differ from the user's.
    for (std::size_t i : {0x2880, 0x2881, 0x2890, 0x2891}) allowed.insert(i);  // MDC1200 primary ids
    // Regions 15, 24 and 30 are absent from this list. The merge test below repeats the list, so a
    // change in what is carried over has to be made in both.
    for (int region : {9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 25,
                       26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}) {
        ItemMap::RegionRange range{};
        // The check must be fatal: an unknown region would leave the range at zero, the comparison
        // would find no differences, and the test would pass without looking at anything.
        ASSERT_TRUE(ItemMap::FindRegion(region, range));
        const std::size_t first = CloneImage::BlockOffset(range.block, range.first);
        const std::size_t end = CloneImage::BlockOffset(range.block, range.end);
        for (std::size_t pos : ChangedBytes(p.result, p.user, first, end))
            EXPECT_TRUE(allowed.count(pos)) << "region " << region << " byte 0x" << std::hex << pos;
    }
}

// Calls the merge directly, without the stamps, gains and derived tables that PrepareForWriting
// adds, so a stray write cannot hide behind those later steps.
TEST_F(PrepTest, MergeAloneChangesOnlyTheCarriedRegionsAndItems) {
    const CloneImage user = MakeUser(kZT610);
    // The comparison is against the image as read back and not against the user's, so only bytes
    // that the merge itself changed are reported.
    const CloneImage before = ReadBack(user, MakeRadioMemory(kZT610));
    CloneImage radio = before;
    CloneImageOps::MergeIntoRadioImage(radio, user);

    std::set<std::size_t> allowed = {0x03, 0xB0, 0xB1, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF};
    for (int region : {9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 25,
                       26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}) {
        ItemMap::RegionRange range{};
        ASSERT_TRUE(ItemMap::FindRegion(region, range));
        for (std::uint32_t o = range.first; o < range.end; ++o)
            allowed.insert(CloneImage::BlockOffset(range.block, o));
    }
    for (std::size_t i = 0x4000; i < 0x4008; ++i) allowed.insert(i);  // power-on tag
    for (std::size_t pos : ChangedBytes(before, radio))
        EXPECT_TRUE(allowed.count(pos)) << "byte 0x" << std::hex << pos;
    // This is stricter than the loop above: the channel pages already hold the user's records and
    // must stay untouched even if a listed region were to cover them.
    EXPECT_EQ(ChangedBytes(before, radio, CloneImage::BlockOffset(0), CloneImage::BlockOffset(8)),
              std::set<std::size_t>{});
}

// ---- date and version stamps ----------------------------------------------------------------

struct StampCase {
    // The version holds plain decimal numbers while major and minor hold the BCD bytes expected
    // from them. When copyAll is set, the test returns before it reads dateStamped, major or
    // minor.
    const char* name;
    int serviceMode;
    int appMode;
    int version[2];
    bool dateStamped;           // 0x28-0x2A and 0x2500-0x2502 hold today
    std::uint8_t major, minor;  // expected version bytes; 0 with copyAll
    bool copyAll;               // the unattended run copies the user's stamps
};

void PrintTo(const StampCase& c, std::ostream* os) {
    *os << c.name;
}

class StampTest : public PrepTest, public ::testing::WithParamInterface<StampCase> {};

// Two stamps are checked, one in the header at 0x28 and one in block 8 at 0x2500. Both have the
// same layout: three date bytes, major, minor and one more byte.
TEST_P(StampTest, StampBytesHoldTheInjectedDateAndVersion) {
    const StampCase& c = GetParam();
    host.serviceMode = c.serviceMode;
    host.appMode = c.appMode;
    // Replaces the version given in SetUp. Only the last two decimal digits survive the BCD
    // packing, so 123 is stored as 0x23 and 7 as 0x07.
    host.version[0] = c.version[0];
    host.version[1] = c.version[1];
    const Prepared p = Prepare(MakeUser(), MakeRadioMemory());
    const CloneImage& r = p.result;
    // The unattended run takes all six bytes of both stamps from the user, so the checks on date
    // and version below do not apply.
    if (c.copyAll) {
        for (std::size_t i = 0x28; i <= 0x2D; ++i) EXPECT_EQ(r[i], p.user[i]) << i;
        for (std::size_t i = 0x2500; i <= 0x2505; ++i) EXPECT_EQ(r[i], p.user[i]) << i;
        return;
    }
    for (std::size_t base : {std::size_t{0x28}, std::size_t{0x2500}}) {
        if (c.dateStamped) {
            EXPECT_EQ(r[base], 0x24);
            EXPECT_EQ(r[base + 1], 0x03);
            EXPECT_EQ(r[base + 2], 0x07);
        }
        // The version is written even where the date is not, so this check stands outside the date
        // condition.
        EXPECT_EQ(r[base + 3], c.major);
        EXPECT_EQ(r[base + 4], c.minor);
    }
    if (!c.dateStamped) {
        // Engineer mode: the header keeps the radio's date; block 8 takes the user's.
        for (std::size_t i = 0x28; i <= 0x2A; ++i) EXPECT_EQ(r[i], p.radioMemory[i]) << i;
        for (std::size_t i = 0x2500; i <= 0x2502; ++i) EXPECT_EQ(r[i], p.user[i]) << i;
        // The sixth header byte follows the header date: the radio's in engineer mode and the
        // user's in the other stamped modes. Its counterpart at 0x2505 is the user's in each case.
        EXPECT_EQ(r[0x2D], p.radioMemory[0x2D]);
    } else {
        EXPECT_EQ(r[0x2D], p.user[0x2D]);
    }
    EXPECT_EQ(r[0x2505], p.user[0x2505]);
}

INSTANTIATE_TEST_SUITE_P(Modes, StampTest,
                         ::testing::Values(StampCase{"Normal", 0, 0, {1, 23}, true, 0x01, 0x23, false},
                                           StampCase{"Engineer", 1, 0, {1, 23}, false, 0x01, 0x23, false},
                                           StampCase{"Manufacture", 2, 0, {1, 23}, true, 0x01, 0x23, false},
                                           StampCase{
                                               "VersionAbove99", 0, 0, {123, 7}, true, 0x23, 0x07, false},
                                           StampCase{"Unattended", 0, 4, {1, 23}, false, 0, 0, true}),
                         [](const auto& test) { return test.param.name; });

// ---- group member tables ----------------------------------------------------------------------

struct GroupCase {
    // Groups is the number of member tables the preparation is expected to fill, either 1 or 8.
    const char* name;
    std::uint32_t typeCode;
    std::uint32_t displayType;
    int groups;
};

void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class GroupTableTest : public PrepTest, public ::testing::WithParamInterface<GroupCase> {};

// Each table byte holds a channel number. Group 3 slot 5 lies at 0x3C00 + 48 + 5 = 0x3C35 and must
// hold channel 53.
TEST_P(GroupTableTest, SlotKOfGroupGIsChannel16GPlusK) {
    const GroupCase& c = GetParam();
    CloneImage radioMemory = MakeRadioMemory(c.typeCode);
    // The display type is set in the radio's memory because the group count follows the hardware
    // that receives the image, not the user's document.
    ItemMap::SetDisplayType(radioMemory, c.displayType);
    const Prepared p = Prepare(MakeUser(c.typeCode), radioMemory);
    EXPECT_EQ(CloneImageOps::GroupTableCount(p.result), c.groups);
    for (int g = 0; g < 8; ++g) {
        for (int k = 0; k < 16; ++k) {
            const std::size_t pos = 0x3C00 + 16 * g + k;
            // Tables past the count are not cleared; they keep what the user's image held.
            if (g < c.groups)
                EXPECT_EQ(p.result[pos], 16 * g + k) << "group " << g << " slot " << k;
            else
                EXPECT_EQ(p.result[pos], p.user[pos]) << "group " << g << " slot " << k;
        }
    }
}

// For the two known models the counts are 1 and 8. The two unknown cases differ only in display
// type, which shows that it decides the count there: 2 gives eight tables and 0 gives one.
INSTANTIATE_TEST_SUITE_P(Models, GroupTableTest,
                         ::testing::Values(GroupCase{"ZT610", kZT610, 0, 1}, GroupCase{"ZT640", kZT640, 2, 8},
                                           GroupCase{"UnknownWithDisplay", kUnknownModel, 2, 8},
                                           GroupCase{"UnknownWithoutDisplay", kUnknownModel, 0, 1}),
                         [](const auto& test) { return test.param.name; });

// ---- derived header tables and resets --------------------------------------------------------

TEST_F(PrepTest, DerivedHeaderTablesFollowTheUsersSettings) {
    CloneImage radioMemory = MakeRadioMemory();
    // Lowers the radio's capacity to 2 x 8 = 16 channels, although the user's image describes 128.
    // The bitmap check at the end depends on this.
    ItemMap::SetMaxCh(radioMemory, 2);
    const Prepared p = Prepare(MakeUser(), radioMemory);
    const CloneImage& r = p.result;
    EXPECT_EQ(r[0xC0], 0x00);
    EXPECT_EQ(r[0xC1], 0x00);
    // Each header byte takes the low nibble of one 16-byte system record, with the high nibble
    // cleared. System 3 reads 0x2D50 and lands at 0xCB.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r[0xC8 + i], p.user[0x2D20 + 16 * i] & 0x0F) << "2-tone system " << i;
    for (int i = 0; i < 32; ++i) EXPECT_EQ(r[0xD0 + i], p.user[0x3605 + 16 * i]) << "5-tone system " << i;
    for (int i = 0; i < 32; ++i) {
        // The user's 16-byte code records are condensed into 8-byte header entries. Code 31 reads
        // from 0x3B30 and writes 0x1FB-0x1FF, just below the area cleared at 0x200.
        const std::size_t h = 0x103 + 8 * i, s = 0x3940 + 16 * i;
        // The first byte of an entry is shared: its high nibble comes from the user's code, while
        // the low nibble must survive as the radio's.
        EXPECT_EQ(r[h] & 0xF0, p.user[s] & 0xF0) << "code " << i;
        EXPECT_EQ(r[h] & 0x0F, p.radioMemory[h] & 0x0F) << "code " << i;
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(r[h + b], p.user[s + b]) << "code " << i << " byte " << b;
    }
    for (std::size_t i = 0x200; i < 0x208; ++i) EXPECT_EQ(r[i], 0x00) << i;
    EXPECT_EQ(ItemMap::GetEmergencyMicLevel(r), 1u);
    // Capacity 2 x 8 channels: channels 16-127 become empty, 0-15 keep their bits.
    for (int c = 16; c < 128; ++c) EXPECT_EQ(ItemMap::ReadBit(r, c), 1) << c;
    // Channels 0-15 take exactly these two bytes at eight channels per byte, so comparing them
    // whole proves that no channel within the capacity was changed.
    EXPECT_EQ(r[0x3D80], p.user[0x3D80]);
    EXPECT_EQ(r[0x3D81], p.user[0x3D81]);
}

// ---- microphone gains -----------------------------------------------------------------------

struct GainCase {
    // The result is userGain + radioAlign - userAlign, limited to the range of the radio's layout.
    // Each type decides how its own image is read, which is why the radio and the user have
    // separate types.
    const char* name;
    std::uint32_t radioType, userType;
    std::uint32_t userGain, userAlign, radioAlign;
    std::uint32_t expected;
};

void PrintTo(const GainCase& c, std::ostream* os) {
    *os << c.name;
}

class MicGainTest : public PrepTest, public ::testing::WithParamInterface<GainCase> {};

// Gains of 10 with user alignment 12 and radio alignment 15 become 13; with radio alignment 0 the
// sum is -2 and is stored as 0. Above the range, 250 + 20 becomes 255 on the ZT-640, and 40
// becomes 31 on the ZT-610.
TEST_P(MicGainTest, GainsFollowTheRadiosAlignment) {
    const GainCase& c = GetParam();
    CloneImage user = MakeUser(c.userType);
    CloneImage radioMemory = MakeRadioMemory(c.radioType);
    // The internal and both external gains get the same values, so one expected number serves all
    // three.
    for (auto set : {ItemMap::SetInternalMicGain, ItemMap::SetExtMicGain, ItemMap::SetExtMicGain2})
        set(user, c.userGain);
    for (auto set :
         {ItemMap::SetAlignIntMicGain, ItemMap::SetAlignExtMicGain, ItemMap::SetAlignExtMicGain2}) {
        set(user, c.userAlign);
        set(radioMemory, c.radioAlign);
    }
    const Prepared p = Prepare(user, radioMemory);
    EXPECT_EQ(ItemMap::GetInternalMicGain(p.result), c.expected);
    EXPECT_EQ(ItemMap::GetExtMicGain(p.result), c.expected);
    EXPECT_EQ(ItemMap::GetExtMicGain2(p.result), c.expected);
}

// In the last case the user's alignment of 40 gives 50 + 15 - 40 = 25. Read in 5 bits it would be
// 8, and the result would hit the cap of 31 instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, MicGainTest,
    ::testing::Values(GainCase{"RaisedByTheDifference", kZT610, kZT610, 10, 12, 15, 13},
                      GainCase{"NegativeStoredAsZero", kZT610, kZT610, 10, 12, 0, 0},
                      GainCase{"LayoutACapsAt31", kZT610, kZT610, 40, 5, 5, 31},
                      GainCase{"LayoutBCapsAt255", kZT640, kZT640, 250, 0, 20, 255},
                      // The user's alignment is read whole (layout B), the radio's in 5 bits.
                      GainCase{"EachImageInItsOwnLayout", kZT610, kZT640, 50, 40, 15, 25}),
    [](const auto& test) { return test.param.name; });

// ---- synthesiser words ------------------------------------------------------------------------

TEST_F(PrepTest, EqualSynthesiserParametersLeaveTheChannelWordsAlone) {
    // Both images carry the same hardware fields, so the user's words are already right for this
    // radio and must pass through byte for byte.
    const Prepared p = Prepare(MakeUser(), MakeRadioMemory());
    EXPECT_EQ(ChangedBytes(p.result, p.user, CloneImage::BlockOffset(0), CloneImage::BlockOffset(8)),
              std::set<std::size_t>{});
}

struct SynthCase {
    const char* name;
    HardwareFields radio;
};

void PrintTo(const SynthCase& c, std::ostream* os) {
    *os << c.name;
}

class SynthTest : public PrepTest, public ::testing::WithParamInterface<SynthCase> {};

// The words were encoded for the user's hardware, so on a radio with other parameters they would
// tune elsewhere. The test expects new words that decode to the original frequencies with the
// radio's parameters.
TEST_P(SynthTest, DifferentParametersReencodeTheWordsForTheSameFrequencies) {
    const Prepared p = Prepare(MakeUser(), MakeRadioMemory(kZT610, GetParam().radio));
    std::set<std::size_t> changedOffsets;
    for (std::size_t pos :
         ChangedBytes(p.result, p.user, CloneImage::BlockOffset(0), CloneImage::BlockOffset(8)))
        changedOffsets.insert((pos - CloneImage::BlockOffset(0)) % 64);
    // Without this check a preparation that changed nothing would pass the offset loop below,
    // which would have no entries to test.
    EXPECT_FALSE(changedOffsets.empty());
    for (std::size_t offset : changedOffsets)  // flags byte and the four synthesiser words only
        EXPECT_TRUE(offset == 0 || (offset >= 0x14 && offset <= 0x1F))
            << "record byte 0x" << std::hex << offset;
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        // The tolerance is in MHz, so 100e-6 allows an error of 100 Hz.
        EXPECT_NEAR(CalcPLLFrequency::TxFrequency(p.result, c), ChannelTxMHz(c), 100e-6) << c;
        EXPECT_NEAR(CalcPLLFrequency::RxFrequency(p.result, c), ChannelRxMHz(c), 100e-6) << c;
    }
}

// Each case changes one field from the user's 12800, 45100, 1, 128. Divider 64 doubles the step to
// 200 kHz, and the 19200 kHz crystal raises it to 150 kHz.
INSTANTIATE_TEST_SUITE_P(Parameters, SynthTest,
                         ::testing::Values(SynthCase{"Divider", {12800, 45100, 1, 64}},
                                           SynthCase{"ReferenceCrystal", {19200, 45100, 1, 128}},
                                           SynthCase{"FirstIf", {12800, 21400, 1, 128}},
                                           SynthCase{"LocalOffset", {12800, 45100, 0, 128}}),
                         [](const auto& test) { return test.param.name; });

// ---- MDC1200 primary ids and defaults ---------------------------------------------------------

struct IdCase {
    // The minor version is a BCD byte and goes into the user's image only; the radio stays at 1.90
    // in all cases.
    const char* name;
    std::uint32_t userVersionMinor;
    bool overWrite0;
    bool keepRadioId0, keepRadioId1;
};

void PrintTo(const IdCase& c, std::ostream* os) {
    *os << c.name;
}

class Mdc1200IdTest : public PrepTest, public ::testing::WithParamInterface<IdCase> {};

// The radio's ids survive when the user's data is of version 1.90 and the flag for that system is
// not set. With 1.89 both ids come from the user, even though no flag is set.
TEST_P(Mdc1200IdTest, RadioKeepsItsPrimaryIdsUnlessOverwritten) {
    const IdCase& c = GetParam();
    CloneImage user = MakeUser(kZT640);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion2, user, c.userVersionMinor);
    const Prepared p = Prepare(user, MakeRadioMemory(kZT640), {c.overWrite0, false});
    const auto id = [](const CloneImage& image, int s) { return ItemMap::GetMdc1200PrimaryId(image, s); };
    EXPECT_EQ(id(p.result, 0), id(c.keepRadioId0 ? p.radioMemory : p.user, 0));
    EXPECT_EQ(id(p.result, 1), id(c.keepRadioId1 ? p.radioMemory : p.user, 1));
    // Guards the test itself: if both images held the same id, the checks above could not tell
    // which one was kept.
    EXPECT_NE(id(p.user, 0), id(p.radioMemory, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, Mdc1200IdTest,
                         ::testing::Values(IdCase{"Firmware190KeepsBoth", 0x90, false, true, true},
                                           IdCase{"OverwriteFlagTakesTheUsers", 0x90, true, false, true},
                                           IdCase{"OlderFirmwareTakesTheUsers", 0x89, false, false, false}),
                         [](const auto& test) { return test.param.name; });

// The defaults file is read from the program folder during Prepare, so a test that wants it must
// call WriteDefaults first. The marker values in it show which bytes of the result were loaded
// from the file.
class Mdc1200DefaultsTest : public PrepTest {
  protected:
    // The default file of the ZT-640 v variant, with recognisable MDC1200 values.
    CloneImage WriteDefaults() {
        CloneImage defaults;
        defaults.Fill(0x00);
        for (int s = 0; s < 2; ++s) {
            // This id should not turn up in the result, because the radio keeps its own primary
            // ids even when defaults are loaded.
            ItemMap::SetRecord(ItemMap::Mdc1200SystemItem::Mdc1200PrimaryId, defaults, s, 16, 0x4242);
            for (std::size_t i = 2; i < 16; ++i)
                defaults[0x2880 + 16 * s + i] = static_cast<std::uint8_t>(0x60 + i);
        }
        for (std::size_t i = 0; i < 6; ++i) defaults[0x28B0 + i] = static_cast<std::uint8_t>(0x10 + i);
        for (std::size_t i = 0; i < 16 * 16; ++i) defaults[0x2980 + i] = static_cast<std::uint8_t>(i);
        for (std::size_t i = 0x2A80; i < 0x2AB0; ++i) defaults[i] = 0xA5;
        // The name must be the one looked up for this variant. Binary mode prevents newline
        // translation, and the stream is closed on return, before any preparation opens the file.
        std::ofstream out(programDir.path() / "default640v.PDX", std::ios::binary);
        out.write(reinterpret_cast<const char*>(defaults.data()), CloneImage::Size);
        return defaults;
    }
    // A ZT-640 radio whose call-key area will hold nothing after the merge.
    Prepared PrepareWithEmptyCallKeys(std::uint8_t userKeyByte = 0xFF) {
        CloneImage user = MakeUser(kZT640);
        // The first byte alone marks the call keys as absent when it is 0xFF; the following bytes
        // keep the user's pattern.
        user[0x28B0] = userKeyByte;
        return Prepare(user, MakeRadioMemory(kZT640));
    }
};

TEST_F(Mdc1200DefaultsTest, RadioWithoutCallKeysTakesTheVariantsDefaults) {
    const CloneImage defaults = WriteDefaults();
    const Prepared p = PrepareWithEmptyCallKeys();
    const CloneImage& r = p.result;
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(ItemMap::GetMdc1200PrimaryId(r, s), ItemMap::GetMdc1200PrimaryId(p.radioMemory, s));
        // Bits of the record that the default items cover (not the primary id,
        // the two tone bits of +5, the bytes +6, +7 and +0x0C and bit 3 of +0x0E).
        constexpr std::uint8_t kDefaultMask[16] = {0x00, 0x00, 0x8F, 0xFF, 0xFF, 0xF9, 0x00, 0x00,
                                                   0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xF7, 0xFF};
        for (std::size_t i = 0; i < 16; ++i) {
            const std::size_t pos = 0x2880 + 16 * s + i;
            // The id bytes are the radio's and were compared above, so the mix of defaults and
            // user does not apply to them.
            if (i < 2) continue;
            // Masked bits come from the defaults and the others stay the user's. For byte 2 the
            // default 0x62 & 0x8F contributes 0x02, while bits 4-6 are the user's.
            EXPECT_EQ(r[pos], (defaults[pos] & kDefaultMask[i]) | (p.user[pos] & ~kDefaultMask[i] & 0xFF))
                << "system " << s << " byte " << i;
        }
    }
    for (std::size_t i = 0x28B0; i < 0x28B6; ++i) EXPECT_EQ(r[i], defaults[i]) << i;
    for (std::size_t i = 0x2980; i < 0x2A80; ++i) {
        const std::size_t offset = (i - 0x2980) % 16;
        // Within each 16-byte call record, offsets 3 to 7 keep the user's bytes, while 0-2 and
        // 8-15 come from the defaults: 0x2983 is the user's and 0x2988 is a default.
        const CloneImage& from = (offset >= 2 && offset < 8 && offset != 2) ? p.user : defaults;
        EXPECT_EQ(r[i], from[i]) << std::hex << i;
    }
    EXPECT_EQ(r[0x2A81] & 0x01, defaults[0x2A81] & 0x01);
    EXPECT_EQ(r[0x2A81] & 0xFE, p.user[0x2A81] & 0xFE);
    EXPECT_EQ(r[0x2A85], defaults[0x2A85]);
    EXPECT_EQ(r[0x2A87] & 0xF0, defaults[0x2A87] & 0xF0);
    // Ten page codes of two bytes each, of which the defaults cover the low nibble of the first
    // byte and the whole second byte. With 0xA5 in the file these are 0x05 and 0xA5.
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(r[0x2A90 + 2 * n] & 0x0F, 0x05) << n;
        EXPECT_EQ(r[0x2A91 + 2 * n], 0xA5) << n;
    }
    EXPECT_EQ(r[0x2AA4], p.user[0x2AA4]);  // past the tenth page code
}

TEST_F(Mdc1200DefaultsTest, DefaultsAreNotLoadedWhenCallKeysExistOrTheFileIsMissing) {
    // This half has to run before WriteDefaults, since both halves use the same folder. A missing
    // file is no error: the empty marker and the user's bytes simply remain.
    const Prepared missing = PrepareWithEmptyCallKeys();
    EXPECT_EQ(missing.result[0x28B0], 0xFF);
    EXPECT_EQ(missing.result[0x28B1], missing.user[0x28B1]);

    WriteDefaults();
    // Any difference now has to come from the call keys, since the file exists: 0x01 in the first
    // byte counts as present, so nothing may be loaded.
    const Prepared present = PrepareWithEmptyCallKeys(0x01);
    for (std::size_t i = 0x2880; i < 0x2AB0; ++i) {
        if (i == 0x2880 || i == 0x2881 || i == 0x2890 || i == 0x2891) continue;  // primary ids: the radio's
        EXPECT_EQ(present.result[i], present.user[i]) << std::hex << i;
    }
}

// ---- rotary switch, serial numbers, alignment copy --------------------------------------------

struct RotaryCase {
    const char* name;
    std::uint32_t radioType, userType;
    int expected;  // -1: the user's value
};

void PrintTo(const RotaryCase& c, std::ostream* os) {
    *os << c.name;
}

class RotaryTest : public PrepTest, public ::testing::WithParamInterface<RotaryCase> {};

TEST_P(RotaryTest, ActionFollowsAModelChange) {
    const RotaryCase& c = GetParam();
    CloneImage user = MakeUser(c.userType);
    // The value 3 differs from both replacement values, 1 and 2, so an untouched action can be
    // told from a replaced one.
    ItemMap::SetRotarySwAction(user, 3);
    const Prepared p = Prepare(user, MakeRadioMemory(c.radioType));
    EXPECT_EQ(ItemMap::GetRotarySwAction(p.result),
              c.expected < 0 ? 3u : static_cast<std::uint32_t>(c.expected));
}

// The action is replaced only when the two type codes differ, and the direction decides the value:
// 1 for data going into a ZT-640 and 2 for data going into a ZT-610.
INSTANTIATE_TEST_SUITE_P(Models, RotaryTest,
                         ::testing::Values(RotaryCase{"ZT610DataIntoZT640", kZT640, kZT610, 1},
                                           RotaryCase{"ZT640DataIntoZT610", kZT610, kZT640, 2},
                                           RotaryCase{"SameModel", kZT640, kZT640, -1}),
                         [](const auto& test) { return test.param.name; });

// The copy function takes the destination first and is called without a service mode, so it moves
// the same bytes whatever mode is set.
TEST_F(PrepTest, SerialNumberCopyTakesExactlyTheSerialBytes) {
    const CloneImage user = MakeUser();
    const CloneImage before = ReadBack(user, MakeRadioMemory());
    CloneImage radio = before;
    CloneImageOps::CopySerialNumberItems(radio, user);
    std::set<std::size_t> expected = Range(0x0E, 0x12);
    for (std::size_t i = 0x250C; i < 0x2512; ++i) expected.insert(i);
    // Comparing the sets for equality catches both a missed byte and an extra one. It works
    // because the two patterns differ at each of these positions, so a copied byte always shows as
    // changed.
    EXPECT_EQ(ChangedBytes(before, radio), expected);
    for (std::size_t i : expected) EXPECT_EQ(radio[i], user[i]);
}

// The copied range is 19 bytes, 0x24E8 to 0x24FA. The calibration tables in the header and at
// 0x3E80 must stay as they were in the destination, and the set comparison would show any change
// there.
TEST_F(PrepTest, AlignmentCopyTakesExactlyTheRadioInformationBytes) {
    CloneImage source = MakeUser(), destination = MakeRadioMemory();
    const CloneImage before = destination;
    CloneImageOps::CopyAlignmentSettings(destination, source);
    EXPECT_EQ(ChangedBytes(before, destination), Range(0x24E8, 0x24FB));
}

}  // namespace
