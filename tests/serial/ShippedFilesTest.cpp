// The default data files the build ships, as a radio meets them: a radio
// holding one answers with its model's code, passes every check of the radio
// data recovery and of the return to default, takes the same file in a
// Download, and is mended from the file for every kind of damage the
// recovery can repair, its identity kept.
#include <algorithm>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "ImageDifferences.h"
#include "SimFixture.h"
#include "image/FileUtil.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/Model.h"
#include "serial/AlignmentBlock.h"
#include "serial/CommResult.h"
#include "serial/RadioCommandLink.h"
#include "serial/RadioItems.h"
#include "serial/RadioRecovery.h"

namespace {

namespace R = RadioRecovery;
using RadioSim::Damage;

// One row drives both suites below: each test runs once per row, so a file added to the table is
// covered with no further code.
struct ShippedFile {
    const char* name;
    std::uint32_t modelCode;  // upper 16 bits of page 8 0x106
    double channel1MHz;
};
const ShippedFile kFiles[] = {
    {"default610v.PDX", 0x1128, 150.0}, {"default610ua.PDX", 0x1128, 420.0}, {"default610ud.PDX", 0x1128, 450.0},
    {"default640v.PDX", 0x1127, 150.0}, {"default640ua.PDX", 0x1127, 420.0}, {"default640ud.PDX", 0x1127, 450.0},
};

// The test framework finds this by argument-dependent lookup, so it must stay in the namespace of
// ShippedFile. Without it a failure would show the parameter as raw bytes.
void PrintTo(const ShippedFile& file, std::ostream* out) {
    *out << file.name;
}

// Test names may hold only letters, digits and underscores and must be unique within a suite, so
// the name is cut at its first dot: default610v.PDX gives default610v.
std::string FileName(const ::testing::TestParamInfo<ShippedFile>& info) {
    const std::string name = info.param.name;
    return name.substr(0, name.find('.'));
}

constexpr std::size_t kPage8 = CloneImage::BlockOffset(8);

bool SameRange(const CloneImage& a, const CloneImage& b, std::size_t first, std::size_t size) {
    return std::equal(a.data() + first, a.data() + first + size, b.data() + first);
}

// ASSERT macros cannot be used in a function that returns a value, so a failed load is recorded
// with the file's name and the test still goes on with the image.
CloneImage LoadShipped(const char* name) {
    CloneImage image;
    EXPECT_EQ(FileUtil::LoadImageFile(image, (std::filesystem::path(BuildPaths::DefaultDataDir()) / name).string()), 1)
        << name;
    return image;
}

class ShippedFileTest : public ::testing::TestWithParam<ShippedFile> {
  protected:
    // Members are built in declaration order, so the host exists before the image is loaded.
    TestHost host;
    CloneImage image = LoadShipped(GetParam().name);
};

TEST_P(ShippedFileTest, AnswersWithItsModelCode) {
    // The field is wider than the code compared: the upper half must match the table, so 0x1128
    // stands for any value from 0x11280000 to 0x1128FFFF.
    const std::uint32_t field = ItemMap::ReadImageField(RadioItems::ModelCodeField, image);
    EXPECT_EQ(field >> 16, GetParam().modelCode);
    EXPECT_TRUE(RadioCommandLink::IsSeriesModelCode(field));
    EXPECT_GE(Model::IndexFromTypeCode(image), 0);
    EXPECT_EQ(ItemMap::GetReferenceXtalFrequency(image), 16800u) << "16.8 MHz";
}

TEST_P(ShippedFileTest, PassesEveryCheckOfTheRecovery) {
    for (const auto& row : R::Areas) EXPECT_TRUE(R::IsSound(image, row.area)) << row.name;
}

TEST_P(ShippedFileTest, AlignmentCopiesAgreeAndCarryTheirChecksums) {
    // Each copy starts with its checksum, low byte first: bytes 0x34 0x12 read as 0x1234.
    for (const std::size_t block : AlignmentBlock::Copies)
        EXPECT_EQ(image[block] | image[block + 1] << 8, AlignmentBlock::Checksum(image, block)) << block;
    // What the return to default checks before it writes.
    EXPECT_TRUE(std::equal(image.data() + 0x32, image.data() + 0xB0, image.data() + R::Page15Block + 2));
    // Together with the range above this covers the whole 0x180-byte block except its first two
    // bytes: 0x7E bytes fill offsets 0x02 to 0x7F, and these 0x100 bytes fill 0x80 to 0x17F.
    EXPECT_TRUE(std::equal(image.data() + 0x240, image.data() + 0x340, image.data() + R::Page15Block + 0x80));
    EXPECT_TRUE(std::equal(image.data() + R::Page14Block, image.data() + R::Page14Block + 0x180,
                           image.data() + R::Page15Block));
    // Erased copies would also be equal to each other, so the block must hold at least one byte
    // other than 0xFF.
    EXPECT_FALSE(std::all_of(image.data() + R::Page15Block + 2, image.data() + R::Page15Block + 0x180,
                             [](std::uint8_t b) { return b == 0xFF; }));
}

// ---- against a simulated radio that holds the file -------------------------

class ShippedRadioTest : public RadioLinkTest, public ::testing::WithParamInterface<ShippedFile> {
  protected:
    void SetUp() override {
        RadioLinkTest::SetUp();
        RadioRecovery::Register();
        file = LoadShipped(GetParam().name);
        host.programFolder = BuildPaths::DefaultDataDir();
        sim.LoadImage(file);
    }
    CloneImage file;
};

TEST_P(ShippedRadioTest, UploadShowsTheFilesRadioAndADownloadOfTheFileSucceeds) {
    CloneImage uploaded;
    // Starting from all 0xFF means that the values checked after the upload cannot be left over
    // from the file.
    uploaded.Fill(0xFF);
    RecordingView up;
    ASSERT_TRUE(RunOp(0, uploaded, up)) << "result " << result;
    EXPECT_EQ(Model::VariantCodeFromImage(uploaded), Model::VariantCodeFromImage(file));
    EXPECT_NEAR(CalcPLLFrequency::RxFrequency(uploaded, 0), GetParam().channel1MHz, 1e-9);

    sim.PowerOn();
    // The operation works on a copy, so file stays the unchanged reference for the comparison.
    CloneImage document = file;
    RecordingView down;
    ASSERT_TRUE(RunOp(1, document, down)) << "result " << result;
    EXPECT_EQ(down.results, std::vector<int>{CommResult::DownloadCompleted});
    // The write stamps the day's date (year, month, day in BCD) into page 8
    // and the header's copy; every other byte is the file's.
    const CloneImage radio = sim.Memory();
    CloneImage expected = file;
    constexpr std::size_t kDate = kPage8 + 0x100, kHeaderDate = 0x28;
    // Both dates are taken from the radio's page 8, so the test does not depend on the day it
    // runs, and the comparison still fails if the header's date differs from page 8's.
    std::copy_n(radio.data() + kDate, 3, expected.data() + kDate);
    std::copy_n(radio.data() + kDate, 3, expected.data() + kHeaderDate);
    EXPECT_EQ(radio, expected) << DifferingRanges(radio, expected);
}

struct Repair {
    Damage damage;
    R::Area area;
};
constexpr Repair kRepairs[] = {
    {Damage::AlignChecksum, R::Area::ErrorCode1},
    {Damage::IncompleteMarker, R::Area::ErrorCode2},
    {Damage::Stunned, R::Area::ErrorCode4},
    {Damage::HeaderBandErased, R::Area::RadioInformation},
    {Damage::Page8BandErased, R::Area::RadioInformation},
    {Damage::EepromAlignmentErased, R::Area::AlignmentBackup},
    {Damage::Page15AlignmentErased, R::Area::AlignmentBackup},
    {Damage::HardwareData, R::Area::HardwareData},
    {Damage::SubAudioFilterErased, R::Area::SubAudioFilter},
    {Damage::LcdTagErased, R::Area::LcdTag},
};

// Every repair succeeds from the shipped file, leaves the radio sound in
// every area (a second run finds nothing broken) and keeps its identity.
TEST_P(ShippedRadioTest, EveryRepairSucceedsAndKeepsTheRadiosIdentity) {
    // Each pass damages a fresh copy of the file, so faults never add up and each repair is judged
    // alone.
    for (const Repair& repair : kRepairs) {
        const auto& row = R::RowOf(repair.area);
        SCOPED_TRACE(row.name);
        CloneImage damaged = file;
        RadioSim::ApplyDamage(damaged, repair.damage);
        // Proves that the damage really broke this area. Otherwise the repair could appear to
        // succeed with nothing to mend.
        ASSERT_FALSE(R::IsSound(damaged, repair.area));
        sim.LoadImage(damaged);
        sim.PowerOn();

        CloneImage work;
        work.Fill(0xFF);
        RecordingView view;
        EXPECT_TRUE(RunOp(RadioOperation::RadioDataRecovery, work, view)) << "result " << result;
        // The whole list is compared, so an extra or missing result fails as well as a wrong one.
        EXPECT_EQ(view.results, std::vector<int>{row.repairedResult});

        const CloneImage radio = sim.Memory();
        for (const auto& area : R::Areas) EXPECT_TRUE(R::IsSound(radio, area.area)) << area.name;
        EXPECT_TRUE(SameRange(radio, file, kPage8, 0x18)) << "identity bytes of page 8";
        // Twelve bytes, 0x106 to 0x111 of page 8, are compared with the undamaged file. Bytes
        // outside the three identity ranges may differ after a repair.
        EXPECT_TRUE(SameRange(radio, file, kPage8 + 0x106, 0x0C)) << "model code and serial number";
        EXPECT_TRUE(SameRange(radio, file, kPage8 + 0x1D0, 1)) << "password switch";

        sim.PowerOn();
        RecordingView again;
        work.Fill(0xFF);
        EXPECT_TRUE(RunOp(RadioOperation::RadioDataRecovery, work, again));
        EXPECT_EQ(again.results, std::vector<int>{CommResult::DataNotBroken});
    }
}

TEST_P(ShippedRadioTest, ReturnToDefaultSucceeds) {
    CloneImage work;
    work.Fill(0xFF);
    RecordingView view;
    EXPECT_TRUE(RunOp(RadioOperation::AdjReturn, work, view)) << "result " << result;
    EXPECT_EQ(view.results, std::vector<int>{CommResult::AdjReturnCompleted});
}

// The prefix and the name function give names such as
// Shipped/ShippedFileTest.PassesEveryCheckOfTheRecovery/default610v, which can be used to run one
// file alone.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedFileTest, ::testing::ValuesIn(kFiles), FileName);
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRadioTest, ::testing::ValuesIn(kFiles), FileName);

}  // namespace
