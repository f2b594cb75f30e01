/*
 * Checks that copying one numbered region between two clone images moves that region's bytes and
 * nothing else. FillDistinct makes the images differ at every position, so ChangedPositions after
 * a copy yields exactly the bytes written, and kRegions says which bytes those should be. Each
 * test keeps a TestHost alive, and the copy's log line, one per region copied, lands in it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestHost.h"
#include "image/RegionCopy.h"

namespace {

// The regions as the radio's flash map gives them: {block, first, end}.
struct RegionBounds {
    // Offsets count within a 1,024-byte block and end is exclusive: {8, 0x000, 0x018} is 24 bytes
    // long and the next region starts at 0x018. The row's index is the region number given to
    // CopyRegion.
    std::uint32_t block, first, end;
};
constexpr RegionBounds kRegions[ItemMap::RegionCount] = {
    {8, 0x000, 0x018},  {8, 0x018, 0x068},  {8, 0x068, 0x0A8},  {8, 0x0A8, 0x0B8},  {8, 0x0B8, 0x0E8},
    {8, 0x0E8, 0x100},  {8, 0x100, 0x106},  {8, 0x106, 0x10C},  {8, 0x10C, 0x118},  {8, 0x118, 0x120},
    {8, 0x120, 0x140},  {8, 0x140, 0x1AC},  {8, 0x1AC, 0x1B0},  {8, 0x1B0, 0x1D0},  {8, 0x1D0, 0x200},
    {8, 0x200, 0x400},  {9, 0x000, 0x070},  {9, 0x070, 0x080},  {9, 0x080, 0x0B0},  {9, 0x0B0, 0x100},
    {9, 0x100, 0x180},  {9, 0x180, 0x280},  {9, 0x280, 0x2B0},  {10, 0x000, 0x070}, {10, 0x070, 0x080},
    {10, 0x080, 0x100}, {10, 0x100, 0x120}, {10, 0x120, 0x1A0}, {10, 0x1A0, 0x220}, {10, 0x220, 0x2A0},
    {11, 0x000, 0x040}, {11, 0x040, 0x400}, {12, 0x000, 0x200}, {12, 0x200, 0x400}, {13, 0x000, 0x020},
    {13, 0x020, 0x140}, {13, 0x140, 0x340}, {14, 0x000, 0x080}, {14, 0x080, 0x120}, {14, 0x120, 0x180},
    {14, 0x180, 0x190}, {14, 0x190, 0x280}, {14, 0x280, 0x300}, {14, 0x300, 0x400}, {15, 0x000, 0x100},
    {15, 0x100, 0x280}, {15, 0x280, 0x300}, {15, 0x300, 0x400},
};

// Two images that differ in every byte.
void FillDistinct(CloneImage& source, CloneImage& destination) {
    for (std::size_t i = 0; i < CloneImage::Size; ++i) {
        // Since 7 is odd, the values run through all 256 bytes before repeating, so a copy taken 1
        // to 255 bytes off its place shows as wrong values. The complement differs at each
        // position: i = 0 gives 0x03 and 0xFC.
        source[i] = static_cast<std::uint8_t>(i * 7 + 3);
        destination[i] = static_cast<std::uint8_t>(~source[i]);
    }
}

// Positions come out in ascending order, so the result can be compared directly with a list built
// in that order.
std::vector<std::size_t> ChangedPositions(const CloneImage& before, const CloneImage& after) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < CloneImage::Size; ++i)
        if (before[i] != after[i]) changed.push_back(i);
    return changed;
}

class RegionCopyTest : public ::testing::TestWithParam<int> {};

TEST_P(RegionCopyTest, CopiesExactlyTheRegionsBytes) {
    TestHost host;
    const int region = GetParam();
    const RegionBounds& e = kRegions[region];
    CloneImage source, destination;
    FillDistinct(source, destination);
    const CloneImage before = destination;

    EXPECT_EQ(ItemMap::CopyRegion(destination, source, region), 1);

    std::vector<std::size_t> expected;
    for (std::uint32_t o = e.first; o < e.end; ++o) expected.push_back(CloneImage::BlockOffset(e.block, o));
    EXPECT_EQ(ChangedPositions(before, destination), expected);
    // The comparison above settles where bytes changed; this one settles that they took the
    // source's values.
    for (std::size_t pos : expected) EXPECT_EQ(destination[pos], source[pos]) << pos;
    ASSERT_EQ(host.log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(AllRegions, RegionCopyTest, ::testing::Range(0, ItemMap::RegionCount));

// Flash address = 0xEF000 + block x 0x400 + offset; the end is inclusive.
TEST(RegionCopy, LogsFirstAndLastFlashAddress) {
    TestHost host;
    CloneImage source, destination;
    FillDistinct(source, destination);
    // Region 47 is the last row, {15, 0x300, 0x400}: 0xEF000 + 15 x 0x400 + 0x300 = 0xF2F00. In
    // the image the block starts one block later, at 16 x 0x400, hence offset 0x4300.
    ASSERT_EQ(ItemMap::CopyRegion(destination, source, 47), 1);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0], "  memcpy staddr=xF2F00, edaddr=xF2FFF");
    EXPECT_EQ(destination[0x4300], source[0x4300]);
    EXPECT_EQ(destination[0x43FF], source[0x43FF]);
    // The neighbours on either side must keep the destination's values, which FillDistinct made
    // unlike the source's.
    EXPECT_NE(destination[0x42FF], source[0x42FF]);
    EXPECT_NE(destination[0x4400], source[0x4400]);

    // The log keeps growing, so this second copy is entry 1.
    ASSERT_EQ(ItemMap::CopyRegion(destination, source, 0), 1);
    EXPECT_EQ(host.log[1], "  memcpy staddr=xF1000, edaddr=xF1017");
}

TEST(RegionCopy, NumbersOutsideTheTableCopyNothing) {
    TestHost host;
    // 48 is the first number past the table. A refused number returns 0 and leaves both
    // destination and log untouched.
    for (int region : {48, 100, -1, -2}) {
        CloneImage source, destination;
        FillDistinct(source, destination);
        const CloneImage before = destination;
        EXPECT_EQ(ItemMap::CopyRegion(destination, source, region), 0) << region;
        EXPECT_EQ(destination, before) << region;
    }
    EXPECT_TRUE(host.log.empty());
}

TEST(RegionCopy, AllRegionsTogetherLeaveTheUnmappedTailsAlone) {
    TestHost host;
    CloneImage source, destination;
    FillDistinct(source, destination);
    const CloneImage before = destination;
    for (int r = 0; r < ItemMap::RegionCount; ++r) ItemMap::CopyRegion(destination, source, r);

    std::vector<std::size_t> expected;
    for (std::size_t pos = CloneImage::BlockOffset(8); pos < CloneImage::BlockOffset(16); ++pos) {
        // Undoes BlockOffset: 0x2400 / 1024 = 9, less 1 is block 8, offset 0. The regions of
        // blocks 9, 10 and 13 stop short of 0x400, so the bytes after them belong to no region.
        const std::size_t block = pos / 1024 - 1, offset = pos % 1024;
        const bool unmapped = (block == 9 && offset >= 0x2B0) || (block == 10 && offset >= 0x2A0) ||
                              (block == 13 && offset >= 0x340);
        if (!unmapped) expected.push_back(pos);
    }
    EXPECT_EQ(ChangedPositions(before, destination), expected);
}

}  // namespace
