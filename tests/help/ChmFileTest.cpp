#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "help/ChmFile.h"

namespace {

TEST(InnerPath, NormalisedForLookup) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"pardex\\Main\\Ch\\CH_CHANNEL.htm", "/pardex/Main/Ch/CH_CHANNEL.htm"},
        {"/pardex/Main/Ch/../Zone/ZONELIST.htm", "/pardex/Main/Zone/ZONELIST.htm"},
        {"pardex/Main/Ch/../../../../BMP/pic.bmp", "/BMP/pic.bmp"},
        {"./a//b/./c.htm#part", "/a/b/c.htm"},
        {"a.htm?x=1", "/a.htm"},
        {"/#SYSTEM", "/#SYSTEM"},
        {"p\\#STRINGS", "/p/#STRINGS"},
        {"", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeInnerPath(c.in), c.out) << c.in;
}

TEST(ChmFile, ReadsPagesAndPicturesByPath) {
    auto file = ChmFile::Open(ZT_HELP_FIXTURE);
    ASSERT_TRUE(file);
    const auto page = file->Read("pardex\\Main\\Ch\\CH_CHANNEL.htm");
    ASSERT_TRUE(page);
    EXPECT_NE(page->find("number of each channel"), std::string::npos);
    // Letter case of the path does not matter.
    EXPECT_TRUE(file->Contains("/PARDEX/main/zone/zonelist.HTM"));
    const auto picture = file->Read("/BMP/pic.bmp");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), 102u);
    EXPECT_EQ(picture->substr(0, 2), "BM");
    EXPECT_FALSE(file->Read("pardex\\nothing.htm"));
    EXPECT_EQ(NormalizeInnerPath(file->DefaultTopic()), "/pardex/Help/GETSTARTED.htm");
}

TEST(ChmFile, MissingEmptyOrForeignFilesAreRefused) {
    const auto dir = std::filesystem::temp_directory_path() / ("zt_chm_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(ChmFile::Open(dir / "none.chm"));
    EXPECT_FALSE(ChmFile::Open(dir));  // a folder
    std::ofstream(dir / "empty.chm").close();
    EXPECT_FALSE(ChmFile::Open(dir / "empty.chm"));
    std::ofstream(dir / "text.chm") << std::string(4096, 'x');
    EXPECT_FALSE(ChmFile::Open(dir / "text.chm"));
    // A help file cut short opens no more than it can read whole.
    {
        std::ifstream in(ZT_HELP_FIXTURE, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(dir / "cut.chm", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    if (auto cut = ChmFile::Open(dir / "cut.chm")) {
        const auto page = cut->Read("pardex\\Main\\Ch\\CH_CHANNEL.htm");
        if (page) {
            EXPECT_NE(page->find("channel"), std::string::npos);
        }
    }
    std::filesystem::remove_all(dir);
}

std::string FixtureBytes() {
    std::ifstream in(ZT_HELP_FIXTURE, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// Damage that chmlib would act on while it opens the file: the file is
// refused before chmlib sees it, and the program goes on.
TEST(ChmFile, DamagedHeadersDirectoryOrControlDataAreRefused) {
    const std::string sound = FixtureBytes();
    ASSERT_GT(sound.size(), 0x60u);
    // The directory header (its offset in the file header) and its first chunk.
    std::uint64_t directory = 0;
    for (int i = 7; i >= 0; --i) directory = directory << 8 | static_cast<unsigned char>(sound[0x48 + i]);
    const std::size_t chunk = directory + 0x54;
    const std::size_t controlData = sound.find("LZXC");
    ASSERT_EQ(sound.compare(directory, 4, "ITSP"), 0);
    ASSERT_EQ(sound.compare(chunk, 4, "PMGL"), 0);
    ASSERT_NE(controlData, std::string::npos);
    // The reset table: version 2, block count, entry size 8, table offset 0x28.
    std::size_t resetTable = 0;
    while ((resetTable = sound.find(std::string("\x02\0\0\0", 4), resetTable)) != std::string::npos &&
           sound.compare(resetTable + 8, 8, std::string("\x08\0\0\0\x28\0\0\0", 8)) != 0)
        ++resetTable;
    ASSERT_NE(resetTable, std::string::npos);

    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        // chmlib divides by half the window size as it opens the file.
        {"window size zero", [&](std::string& b) { Put32(b, controlData + 12, 0); }},
        // Counted in 32 KiB units, 128 Ki units overflow chmlib's 32 bits to zero.
        {"window size overflowing", [&](std::string& b) { Put32(b, controlData + 12, 0x20000); }},
        // Counted in bytes from another version on: a window the decompressor
        // does not have, which chmlib finds out only on the first page it reads.
        {"window of two bytes", [&](std::string& b) { Put32(b, controlData + 4, 3); }},
        // chmlib allocates a buffer of the block length for each block it keeps.
        {"compressed blocks of 2 GiB", [&](std::string& b) { Put32(b, resetTable + 0x20, 0x80000000u); }},
        {"directory chunk larger than the file", [&](std::string& b) { Put32(b, directory + 0x10, 0x7FFFFFFF); }},
        {"listing entries past the chunk's used part",
         [&](std::string& b) { Put32(b, chunk + 4, 4096 - 0x14 - 2); }},
        {"index root outside the directory", [&](std::string& b) { Put32(b, directory + 0x1C, 5); }},
        {"listing linked to itself", [&](std::string& b) { Put32(b, chunk + 0x10, 0); }},
        {"directory header of another kind", [&](std::string& b) { b[directory + 3] = 'X'; }},
        {"file header version 4", [&](std::string& b) { Put32(b, 4, 4); }},
        {"directory beyond the end", [&](std::string& b) { Put32(b, 0x48, static_cast<std::uint32_t>(b.size())); }},
    };
    const auto dir = std::filesystem::temp_directory_path() / ("zt_chm_damage_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const auto& c : cases) {
        std::string bytes = sound;
        c.damage(bytes);
        const auto path = dir / "damaged.chm";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(ChmFile::Open(path)) << c.name;
    }
    // The same file undamaged opens.
    std::ofstream(dir / "sound.chm", std::ios::binary | std::ios::trunc) << sound;
    EXPECT_TRUE(ChmFile::Open(dir / "sound.chm"));
    std::filesystem::remove_all(dir);
}

}  // namespace
