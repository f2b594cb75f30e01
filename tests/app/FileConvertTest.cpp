// File Convert's region table and the copy of areas from the default data.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/FileConvert.h"

using namespace FileConvert;

namespace {
// The tests give the user's image 0x11 and the default 0x22, so after a copy the value of a byte
// tells which image it came from.
CloneImage Filled(std::uint8_t value) {
    CloneImage image;
    std::fill(image.data(), image.data() + CloneImage::Size, value);
    return image;
}
// The range is half open, `end` itself is not looked at. Nothing here checks the bounds, so `end`
// may be at most CloneImage::Size, and an empty range counts as a match.
bool AreaIs(const CloneImage& image, std::uint32_t begin, std::uint32_t end, std::uint8_t value) {
    return std::all_of(image.data() + begin, image.data() + end, [value](std::uint8_t b) { return b == value; });
}
}  // namespace

TEST(FileConvert, RegionTableKeepsTheWalkAndStaysInsideTheImage) {
    // Held in one local object, because the iterators below are compared with and subtracted from
    // each other and so must belong to the same container.
    const auto table = RegionTable();
    // 19 EEPROM ranges and 51 memory ranges, each area closed by its end row.
    const auto memoryStart = std::find_if(table.begin(), table.end(), [](const Region& r) { return r.position == 0x50000; });
    // Stops the test when the row is absent: the checks below step back from this iterator and
    // count from it.
    ASSERT_NE(memoryStart, table.end());
    // 19 ranges and their end row come first, so the memory part begins at index 20; 51 ranges and
    // their end row make the other 52.
    EXPECT_EQ(memoryStart - table.begin(), 20);
    EXPECT_EQ(table.end() - memoryStart, 52);
    EXPECT_EQ((memoryStart - 1)->position, 0xE1000u);
    EXPECT_EQ(table.back().position, 0x6B000u);
    for (auto it = table.begin() + 1; it != table.end(); ++it) {
        // Positions must rise strictly within each part, which also rules out duplicates. The one
        // step exempt is the seam, where the position falls from 0xE1000 to 0x50000.
        if (it != memoryStart) {
            EXPECT_LT((it - 1)->position, it->position) << std::hex << it->position;
        }
    }

    // Every mapped area lies inside the image and no two overlap.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> areas;
    for (const Region& r : table) {
        // A row marked NoArea has no place in the image, so its begin and end take no part in the
        // checks.
        if (r.begin == NoArea) continue;
        EXPECT_LT(r.begin, r.end) << std::hex << r.position;
        EXPECT_LE(r.end, CloneImage::Size) << std::hex << r.position;
        areas.emplace_back(r.begin, r.end);
    }
    // Sorted by begin, an overlap anywhere also shows up between two neighbours, so comparing
    // adjacent pairs is enough. Areas may touch, since an end is exclusive.
    std::sort(areas.begin(), areas.end());
    for (std::size_t i = 1; i < areas.size(); ++i) EXPECT_LE(areas[i - 1].second, areas[i].first) << i;

    // The rules of a few ranges that decide what a user keeps.
    auto rule = [&](std::uint32_t position) {
        // The result is dereferenced without a comparison with end(), so ask only for positions
        // that the table holds.
        return std::find_if(table.begin(), table.end(), [&](const Region& r) { return r.position == position; })->rule;
    };
    EXPECT_EQ(rule(0xE04E0), Rule::ChannelBox);
    EXPECT_EQ(rule(0xE0FF8), Rule::Never);
    EXPECT_EQ(rule(0x502A0), Rule::CommonBox);
    EXPECT_EQ(rule(0x50368), Rule::ChannelBox);
    EXPECT_EQ(rule(0x52A00), Rule::SignalingBox);
    EXPECT_EQ(rule(0x53000), Rule::Always);
    EXPECT_EQ(rule(0x5A200), Rule::Never);
    EXPECT_EQ(rule(0x5B000), Rule::ChannelBox);
}

TEST(FileConvert, BoxesAndTheChangeLevelDecideWhatIsReplaced) {
    struct Case {
        Rule rule;
        Boxes boxes;
        int level;
        bool replaced;
    };
    // The flags of Boxes stand in the order common, signalling, channels, and a set flag keeps its
    // kind of area. The channel flag counts only below level 3: with it set, level 2 keeps and
    // level 3 replaces. Never holds even at level 4 with no box set.
    const Case cases[] = {
        {Rule::Always, {true, true, true}, 1, true},        {Rule::Never, {}, 4, false},
        {Rule::CommonBox, {}, 1, true},                     {Rule::CommonBox, {true, false, false}, 1, false},
        {Rule::SignalingBox, {false, true, false}, 3, false}, {Rule::SignalingBox, {true, false, true}, 1, true},
        {Rule::ChannelBox, {false, false, true}, 2, false}, {Rule::ChannelBox, {false, false, true}, 3, true},
        {Rule::ChannelBox, {}, 1, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Replaces(c.rule, c.boxes, c.level), c.replaced) << int(c.rule) << c.level;
    // The level packs two flags as 1 + 2 * first + second, so 3 and 4 both mean that the first one
    // is set. That is the threshold at which the channel box stops counting.
    EXPECT_EQ(ChangeLevel(false, false), 1);
    EXPECT_EQ(ChangeLevel(false, true), 2);
    EXPECT_EQ(ChangeLevel(true, false), 3);
    EXPECT_EQ(ChangeLevel(true, true), 4);
}

TEST(FileConvert, SignalingKeptTakesChannelsFromTheDefaultByArea) {
    CloneImage user = Filled(0x11);
    const CloneImage defaults = Filled(0x22);
    // Only the signalling box is set, at the lowest level, so channels and common settings must
    // turn to 0x22. The first image is changed in place. Bytes that no replaced area covers, such
    // as the alignment and the trailer, stay 0x11.
    ApplyRegions(user, defaults, {false, true, false}, 1);
    EXPECT_TRUE(AreaIs(user, 0x0400, 0x2400, 0x22)) << "channel records";
    EXPECT_TRUE(AreaIs(user, 0x3C00, 0x3E80, 0x22)) << "groups and scan lists";
    EXPECT_TRUE(AreaIs(user, 0x2520, 0x2800, 0x22)) << "common settings";
    EXPECT_TRUE(AreaIs(user, 0x2800, 0x3C00, 0x11)) << "signalling";
    EXPECT_TRUE(AreaIs(user, 0x3E80, 0x4000, 0x11)) << "alignment";
    EXPECT_TRUE(AreaIs(user, 0x4400, 0x4500, 0x11)) << "trailer";

    // Keeping channels holds only while the band stays.
    CloneImage kept = Filled(0x11);
    ApplyRegions(kept, defaults, {false, false, true}, 2);
    EXPECT_TRUE(AreaIs(kept, 0x0400, 0x2400, 0x11));
    // Runs on the same image again, which works because the pass at level 2 left these bytes at
    // 0x11. Only the level differs, so it alone causes the replacement.
    ApplyRegions(kept, defaults, {false, false, true}, 3);
    EXPECT_TRUE(AreaIs(kept, 0x0400, 0x2400, 0x22));
}

TEST(FileConvert, CopyAreaRefusesARangeBeyondTheImage) {
    CloneImage to = Filled(0x11);
    const CloneImage from = Filled(0x22);
    // The end is one more than the 0x4500 accepted below. The next call passes a position of the
    // region table instead of an image offset, and the third an empty range, which is refused as
    // well.
    EXPECT_FALSE(CopyArea(to, from, 0x4400, 0x4501));
    EXPECT_FALSE(CopyArea(to, from, 0x50000, 0x50050));
    EXPECT_FALSE(CopyArea(to, from, 0x20, 0x20));
    // A refused copy writes nothing at all, not even the part of 0x4400 to 0x4501 that would have
    // fitted.
    EXPECT_TRUE(AreaIs(to, 0, CloneImage::Size, 0x11));
    EXPECT_TRUE(CopyArea(to, from, 0x4400, 0x4500));
    EXPECT_TRUE(AreaIs(to, 0x4400, 0x4500, 0x22));
}

namespace {

// The rule of every range by its first position, as the conversion table
// gives it; the two end rows begin no range.
struct RuleRows {
    Rule rule;
    std::vector<std::uint32_t> positions;
};
// Written out by hand and not derived from RegionTable(), so a changed rule there fails the tests
// until its position is moved here too. Each position stands in one row only: 25 + 8 + 18 + 16 + 3
// = 70, the 19 EEPROM and 51 memory ranges.
const RuleRows kRuleRows[] = {
    {Rule::Always, {0xE0000, 0xE0040, 0xE0200, 0xE0220, 0xE0230, 0xE0240, 0xE0280, 0xE02B0, 0xE03B0,
                    0xE0430, 0xE0450, 0xE0870, 0xE0880, 0x50000, 0x50050, 0x500B0, 0x500F0, 0x50100,
                    0x50200, 0x50250, 0x50280, 0x503E0, 0x53000, 0x59E00, 0x5A000}},
    {Rule::CommonBox, {0x502A0, 0x502C0, 0x50300, 0x50320, 0x50370, 0x50384, 0x503B0, 0x503C0}},
    {Rule::SignalingBox,
     {0x50400, 0x50520, 0x50530, 0x50600, 0x50800, 0x50880, 0x50900, 0x50A00, 0x50E00, 0x50F00, 0x51000,
      0x51200, 0x51400, 0x51600, 0x51A00, 0x51E00, 0x52200, 0x52A00}},
    {Rule::ChannelBox,
     {0xE04E0, 0xE06E0, 0xE0720, 0xE0820, 0xE0830, 0x50368, 0x57000, 0x57200, 0x58000, 0x58600, 0x59400,
      0x59800, 0x59C00, 0x59C80, 0x59D00, 0x5B000}},
    {Rule::Never, {0xE0FF8, 0x5A200, 0x5A400}},
};
constexpr std::uint32_t kEndRows[] = {0xE1000, 0x6B000};

}  // namespace

TEST(FileConvert, EveryRangeHasTheRuleOfItsRow) {
    std::size_t ranges = 0;
    for (const Region& r : RegionTable()) {
        if (std::find(std::begin(kEndRows), std::end(kEndRows), r.position) != std::end(kEndRows)) continue;
        ++ranges;
        const auto row = std::find_if(std::begin(kRuleRows), std::end(kRuleRows), [&](const RuleRows& rows) {
            return std::find(rows.positions.begin(), rows.positions.end(), r.position) !=
                   rows.positions.end();
        });
        // Has to be an ASSERT, as the next line dereferences `row`.
        ASSERT_NE(row, std::end(kRuleRows)) << std::hex << r.position << " is no range of the table";
        EXPECT_EQ(r.rule, row->rule) << std::hex << r.position;
    }
    std::size_t listed = 0;
    for (const RuleRows& rows : kRuleRows) listed += rows.positions.size();
    // The loop proved that each range of the table is listed; equal totals add the reverse, that
    // the list names no position the table lacks.
    EXPECT_EQ(ranges, listed);
}

// Each rule kind seen through the copy: with the boxes and level of a case,
// every image area of a rule is either all taken from the default or all
// kept.
TEST(FileConvert, EachRuleKindDecidesTheCopyOfItsAreas) {
    struct Case {
        const char* name;
        Boxes boxes;
        int level;
        // The rules whose areas must come from the default. Rules left out, Never in each case,
        // must keep the user's bytes.
        std::vector<Rule> replaced;
    };
    // "every box" and the last case set the same boxes and differ in level: going from 1 to 3 adds
    // ChannelBox, while common and signalling areas stay kept.
    const Case cases[] = {
        {"no box", {}, 1, {Rule::Always, Rule::CommonBox, Rule::SignalingBox, Rule::ChannelBox}},
        {"every box", {true, true, true}, 1, {Rule::Always}},
        {"common kept", {true, false, false}, 2, {Rule::Always, Rule::SignalingBox, Rule::ChannelBox}},
        {"signalling kept", {false, true, false}, 1, {Rule::Always, Rule::CommonBox, Rule::ChannelBox}},
        {"channels kept", {false, false, true}, 2, {Rule::Always, Rule::CommonBox, Rule::SignalingBox}},
        {"channels kept, band changed", {true, true, true}, 3, {Rule::Always, Rule::ChannelBox}},
    };
    const CloneImage defaults = Filled(0x22);
    for (const Case& c : cases) {
        // A fresh image for each case, since ApplyRegions would otherwise leave 0x22 behind from
        // the case before.
        CloneImage image = Filled(0x11);
        ApplyRegions(image, defaults, c.boxes, c.level);
        for (const RuleRows& rows : kRuleRows) {
            const bool replaced =
                std::find(c.replaced.begin(), c.replaced.end(), rows.rule) != c.replaced.end();
            for (const Region& r : RegionTable()) {
                // Passes over rows without an image area and rows that belong to another rule.
                if (r.begin == NoArea || std::find(rows.positions.begin(), rows.positions.end(),
                                                   r.position) == rows.positions.end())
                    continue;
                EXPECT_TRUE(AreaIs(image, r.begin, r.end, replaced ? 0x22 : 0x11))
                    << c.name << " " << std::hex << r.position;
            }
        }
    }
}
