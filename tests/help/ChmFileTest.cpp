#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "help/ChmFile.h"
#include "help/ChmLayout.h"
#include "BuildPaths.h"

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
    auto file = ChmFile::Open(BuildPaths::HelpFixture());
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
    // What its project named: the help window's contents, index and title.
    const ChmProject project = file->Project();
    EXPECT_EQ(project.title, "Pardex test help");
    EXPECT_EQ(project.contents, "help.hhc");
    EXPECT_EQ(project.index, "help.hhk");
    EXPECT_TRUE(file->Contains(project.contents));
    EXPECT_TRUE(file->Contains(project.index));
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
        std::ifstream in(BuildPaths::HelpFixture(), std::ios::binary);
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
    std::ifstream in(BuildPaths::HelpFixture(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
// The directory's length in the file header.
std::uint64_t DirectoryLength(const std::string& bytes) {
    std::uint64_t length = 0;
    for (int i = 7; i >= 0; --i) length = length << 8 | static_cast<unsigned char>(bytes[0x50 + i]);
    return length;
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
        // Its chunks would run past the directory read into memory.
        {"directory shorter than its header says",
         [&](std::string& b) { Put32(b, 0x50, static_cast<std::uint32_t>(DirectoryLength(b) - 0x10)); }},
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

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
std::int32_t Get32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(value);
}

// chmcmd names its second listing chunk the first in the directory header: a
// listing of the file walks from there and misses every entry before it. The
// mend names the first and last chunks of the chain the chunks' links make; a
// file whose listing chunks make no one chain is left as it was.
TEST(ChmLayout, MendingTheListingEndsLetsAListingSeeEveryEntry) {
    // The program's help file has more entries than one chunk holds.
    const std::string built = Bytes(BuildPaths::ProgramHelp());
    ASSERT_GT(built.size(), 0x60u);
    std::uint64_t directory = 0;
    for (int i = 7; i >= 0; --i) directory = directory << 8 | static_cast<unsigned char>(built[0x48 + i]);
    const std::int32_t chunkSize = Get32(built, directory + 0x10), chunks = Get32(built, directory + 0x2C);
    auto chunk = [&](std::int32_t n) { return directory + 0x54 + static_cast<std::size_t>(n) * chunkSize; };
    std::int32_t head = -1, listings = 0;
    for (std::int32_t n = 0; n < chunks; ++n) {
        if (built.compare(chunk(n), 4, "PMGL") != 0) continue;
        ++listings;
        if (Get32(built, chunk(n) + 0x0C) == -1) head = n;
    }
    ASSERT_GE(listings, 2);
    ASSERT_NE(head, -1);
    const std::int32_t second = Get32(built, chunk(head) + 0x10);

    const auto dir = std::filesystem::temp_directory_path() / ("zt_chm_listing_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "help.chm";
    std::string compiled = built;
    Put32(compiled, directory + 0x20, static_cast<std::uint32_t>(second));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << compiled;
    std::vector<std::string> all;
    {
        const auto file = ChmFile::Open(path);
        ASSERT_TRUE(file);
        all = file->List();  // walks from the second chunk only
    }
    ASSERT_TRUE(ChmLayout::MendListingEnds(path));
    const std::string mended = Bytes(path);
    EXPECT_EQ(Get32(mended, directory + 0x20), head);
    {
        const auto file = ChmFile::Open(path);
        ASSERT_TRUE(file);
        EXPECT_GT(file->List().size(), all.size());
        all = file->List();
        for (const std::string& name : all) {
            if (name.ends_with(".htm")) {
                EXPECT_TRUE(file->Read(name)) << name;
            }
        }
    }
    EXPECT_EQ(std::count(all.begin(), all.end(), "/#SYSTEM"), 1);
    // Mending a mended file changes nothing.
    ASSERT_TRUE(ChmLayout::MendListingEnds(path));
    EXPECT_EQ(Bytes(path), mended);

    // Two chunks that both say they come first: no chain, no change.
    std::string twoHeads = compiled;
    Put32(twoHeads, chunk(second) + 0x0C, 0xFFFFFFFFu);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << twoHeads;
    EXPECT_FALSE(ChmLayout::MendListingEnds(path));
    EXPECT_EQ(Bytes(path), twoHeads);
    EXPECT_FALSE(ChmLayout::MendListingEnds(dir / "none.chm"));
    std::filesystem::remove_all(dir);
}

}  // namespace
