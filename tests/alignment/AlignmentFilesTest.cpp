// Names, places and loading of the alignment files.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "AlignmentFixture.h"
#include "TestHost.h"
#include "image/FileUtil.h"
#include "image/ItemsSystem.h"

namespace {

using namespace AlignmentFiles;

TEST(SpecFileName, FollowsProductFrequencyAndSubType) {
    struct Case {
        int product, frequency, sub, model;
        const char* name;
    };
    const Case cases[] = {
        {0, 1, 0, 0, "mva.vdx"},  {2, 4, 3, 0, "hud.vdx"}, {2, 2, 2, 1, "hvcn.vdx"}, {0, 2, 1, 0, "m.vdx"},
        {0, 4, 10, 1, "muk.vdx"}, {2, 4, 1, 1, "hn.vdx"},  {1, 1, 0, 0, ""},         {3, 1, 0, 0, ""},
        {0, 0, 0, 0, ""},         {2, 5, 0, 0, ""},        {0, 3, 2, 1, "mvc.vdx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpecFileName(c.product, c.frequency, c.sub, c.model), c.name)
            << c.product << " " << c.frequency << " " << c.sub << " " << c.model;
    // From the image's hardware page.
    EXPECT_EQ(SpecFileName(MakeAlignRadio()), "mua.vdx");
}

TEST(BackupFileName, SerialNumberAndMinute) {
    const CloneImage radio = MakeAlignRadio();
    EXPECT_EQ(BackupFileName(radio, TestHost::MakeTime(2026, 3, 2, 14, 7)), "AC051234_20260302_1407.adx");
}

TEST(AlignmentFilesOnDisk, BackupsNeverReplaceEachOtherAndLoadOnlyWhole) {
    TestHost host;
    TempDir folder;
    host.programFolder = folder.path();
    const CloneImage radio = MakeAlignRadio();
    EXPECT_EQ(UniqueName(folder.path(), "a.adx"), "a.adx");
    ASSERT_TRUE(SaveBackup(folder.path(), "a.adx", radio));
    EXPECT_EQ(UniqueName(folder.path(), "a.adx"), "a_2.adx");
    ASSERT_TRUE(SaveBackup(folder.path(), "a_2.adx", radio));
    EXPECT_EQ(UniqueName(folder.path(), "a.adx"), "a_3.adx");

    CloneImage loaded;
    ASSERT_TRUE(LoadBackup("a.adx", loaded));
    EXPECT_EQ(loaded, radio);
    // Anything but a whole image is refused and leaves the image as it was.
    WriteFile(folder.path() / "short.adx", radio.data(), radio.size() - 1);
    std::vector<std::uint8_t> longer(radio.data(), radio.data() + radio.size());
    longer.push_back(0);
    WriteFile(folder.path() / "long.adx", longer.data(), longer.size());
    std::filesystem::create_directory(folder.path() / "folder.adx");
    for (const char* name : {"", "missing.adx", "short.adx", "long.adx", "folder.adx"}) {
        CloneImage untouched;
        EXPECT_FALSE(LoadBackup(name, untouched)) << name;
        EXPECT_EQ(untouched, CloneImage{}) << name;
    }
    // A retired backup's name is taken too.
    std::filesystem::create_directory(folder.path() / RetiredFolderName);
    ASSERT_TRUE(SaveBackup(folder.path() / RetiredFolderName, "a_3.adx", radio));
    EXPECT_EQ(UniqueName(folder.path(), "a.adx"), "a_4.adx");
    EXPECT_TRUE(DeleteBackup("a.adx"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.adx"));
    EXPECT_FALSE(DeleteBackup(""));
    // A folder that cannot be written fails the save instead of pretending.
    EXPECT_FALSE(SaveBackup(folder.path() / "no" / "such", "b.adx", radio));
}

// The backup a radio data recovery names for a radio: one read from this very
// radio (model code, band and serial number), none for a radio whose serial
// number is erased, the newest of several, and none made on a day before the
// radio's last write.
TEST(AlignmentFilesOnDisk, FindsTheNewestBackupOfThisRadioSinceItsLastWrite) {
    TestHost host;
    TempDir folder;
    host.programFolder = folder.path();
    const std::size_t page8 = CloneImage::BlockOffset(8);
    CloneImage radio = MakeAlignRadio();
    ItemMap::SetProductionDate(radio, 0x261205);  // last written on 5 December 2026
    CloneImage otherModel = radio, otherBand = radio, otherSubType = radio, otherProduct = radio,
               otherSerial = radio;
    otherModel[page8 + 0x107] = 0x27;
    otherBand[page8 + 0x002] = 0x40;     // frequency type 2 instead of 4
    otherSubType[page8 + 0x002] = 0x83;  // band sub-type 3 instead of 0
    otherProduct[page8 + 0x000] = 0x20;  // product type 2 instead of 0
    otherSerial[page8 + 0x111] ^= 0x01;
    const auto named = [&](const std::string& name) { return (folder.path() / name).string(); };
    const auto save = [&](const std::string& name, const CloneImage& image) {
        ASSERT_TRUE(SaveBackup(folder.path(), name, image)) << name;
    };
    // Each step adds a file; the radio's backup is then the one named.
    const struct {
        const char* file;
        const CloneImage& image;
        const char* found;
    } steps[] = {
        {"AC051234_20261206_0800.adx", otherModel, ""},
        {"AC051234_20261206_0801.adx", otherBand, ""},
        {"AC051234_20261206_0803.adx", otherSubType, ""},
        {"AC051234_20261206_0804.adx", otherProduct, ""},
        {"AC051235_20261206_0802.adx", otherSerial, ""},
        {"AC051234_20261204_0900.adx", radio, ""},  // before the radio's last write
        {"AC051234_20261205_0900.adx", radio, "AC051234_20261205_0900.adx"},
        {"AC051234_20261206_0700.adx", radio, "AC051234_20261206_0700.adx"},
        {"AC051234_20261206_0700_2.adx", radio, "AC051234_20261206_0700_2.adx"},
        {"AC051234_20261206_0700_10.adx", radio, "AC051234_20261206_0700_10.adx"},
        {"AC051234_20261206_0659.adx", radio, "AC051234_20261206_0700_10.adx"},
        // Renamed: made when it was last modified, on 7 December 2026.
        {"radio before the repair.adx", radio, "radio before the repair.adx"},
    };
    EXPECT_EQ(FindBackupOf(radio), "");
    for (const auto& step : steps) {
        save(step.file, step.image);
        std::tm modified = TestHost::MakeTime(2026, 12, 7, 10, 0);
        modified.tm_isdst = -1;
        std::filesystem::last_write_time(named(step.file),
                                         std::chrono::file_clock::from_sys(
                                             std::chrono::system_clock::from_time_t(std::mktime(&modified))));
        EXPECT_EQ(FindBackupOf(radio), *step.found ? named(step.found) : "") << "after " << step.file;
    }
    // Other radios of those files find their own only.
    EXPECT_EQ(FindBackupOf(otherBand), named("AC051234_20261206_0801.adx"));
    EXPECT_EQ(FindBackupOf(otherSubType), named("AC051234_20261206_0803.adx"));
    EXPECT_EQ(FindBackupOf(otherProduct), named("AC051234_20261206_0804.adx"));
    // An erased serial number (all ones, or all zeros) tells the radio from
    // no other.
    for (const std::uint8_t erasedByte : {0xFF, 0x00}) {
        CloneImage erased = radio;
        std::fill_n(erased.data() + page8 + 0x10E, 4, erasedByte);
        save(erasedByte ? "FSFFFFFF_20261206_0900.adx" : "0B000000_20261206_0900.adx", erased);
        EXPECT_EQ(FindBackupOf(erased), "") << int{erasedByte};
    }
    // Written again on a later day: every backup before it is spent.
    ItemMap::SetProductionDate(radio, 0x261207);
    EXPECT_EQ(FindBackupOf(radio), named("radio before the repair.adx"));
}

// Once a write into a radio succeeded, its backups are moved aside, never
// deleted: those of other radios stay, and a name taken among the retired
// ones gives the next free one.
TEST(AlignmentFilesOnDisk, RetiresOnlyTheBackupsOfTheRadioWritten) {
    TestHost host;
    TempDir folder;
    host.programFolder = folder.path();
    const CloneImage radio = MakeAlignRadio();
    CloneImage other = radio;
    other[CloneImage::BlockOffset(8, 0x111)] ^= 0x01;
    const std::filesystem::path retired = folder.path() / RetiredFolderName;
    for (const char* name : {"AC051234_20261206_0700.adx", "copy.adx"})
        ASSERT_TRUE(SaveBackup(folder.path(), name, radio));
    ASSERT_TRUE(SaveBackup(folder.path(), "AC051235_20261206_0700.adx", other));
    EXPECT_EQ(RetireBackupsOf(radio), 2);
    EXPECT_EQ(FindBackupOf(radio), "");
    EXPECT_EQ(FindBackupOf(other), (folder.path() / "AC051235_20261206_0700.adx").string());
    CloneImage kept;
    ASSERT_EQ(FileUtil::OpenRead(kept, (retired / "AC051234_20261206_0700.adx").string()), 1);
    EXPECT_EQ(kept, radio);
    EXPECT_TRUE(std::filesystem::exists(retired / "copy.adx"));
    // The same name again: retired beside the first.
    ASSERT_TRUE(SaveBackup(folder.path(), "copy.adx", radio));
    EXPECT_EQ(RetireBackupsOf(radio), 1);
    EXPECT_TRUE(std::filesystem::exists(retired / "copy_2.adx"));
    EXPECT_EQ(RetireBackupsOf(radio), 0);
}

}  // namespace
