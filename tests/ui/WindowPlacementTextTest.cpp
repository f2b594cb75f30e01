// The text forms of window placement and the work-area rule, without windows.
#include <gtest/gtest.h>

#include <vector>

#include "ui/WindowPlacementText.h"

namespace {

// Pins down how number lists, pairs and font sizes are written as text and read back, and how
// stored text becomes a rectangle again. The parsers write over values the caller has already set
// or take a fallback, so each test starts from known defaults and checks which of them survive bad
// text. The last test combines parsing with the minimum size and the work-area limits.
TEST(WindowPlacementText, ListsRoundTripAndBadPiecesKeepDefaults) {
    // These fractions are exact in binary and fit four decimals, so the values read back can be
    // compared with plain equality.
    const double bars[] = {0.25, 0.5, 0.125};
    EXPECT_EQ(WindowPlacement::FormatDoubleList(bars), "0.2500,0.5000,0.1250,");
    double back[3] = {9, 9, 9};
    WindowPlacement::ParseDoubleList(WindowPlacement::FormatDoubleList(bars), back);
    EXPECT_EQ(back[0], 0.25);
    EXPECT_EQ(back[2], 0.125);

    const int widths[] = {40, -1, 300};
    EXPECT_EQ(WindowPlacement::FormatIntList(widths), "40,-1,300,");

    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"10,20", {10, 20, 7, 7}},       // missing pieces keep defaults
        {"10,2x,30,40", {10, 7, 7, 7}},  // a bad piece and all after it
        {"10,,30", {10, 7, 7, 7}},       // an empty piece is not a number
        {"", {7, 7, 7, 7}},
        {"1,2,3,4,5,", {1, 2, 3, 4}},  // extra pieces ignored
    };
    for (const auto& c : cases) {
        // No input contains a 7, so a 7 in the result is a slot the parser left alone.
        std::vector<int> values(4, 7);
        WindowPlacement::ParseIntList(c.text, values);
        EXPECT_EQ(values, c.expected) << c.text;
    }
}

TEST(WindowPlacementText, PairsAndFontSize) {
    EXPECT_EQ(WindowPlacement::FormatPair(-5, 12), "-5,12");
    int a = 1, b = 2;
    EXPECT_FALSE(WindowPlacement::ParsePair("15", a, b));
    // One number is no pair, and the failed parse must not have stored the 15.
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(WindowPlacement::ParsePair("-5,12", a, b));
    EXPECT_EQ(a, -5);
    EXPECT_EQ(b, 12);
    EXPECT_EQ(WindowPlacement::FormatFontSize(9.0), "9.00");
    EXPECT_EQ(WindowPlacement::FormatFontSize(1.25), "1.25");
    EXPECT_DOUBLE_EQ(WindowPlacement::ParseFontSize("1.25", 1.0), 1.25);
    EXPECT_DOUBLE_EQ(WindowPlacement::ParseFontSize("big", 1.0), 1.0);
}

TEST(WindowPlacementRestore, AppliesStoredValuesMinimumAndWorkArea) {
    using WindowPlacement::Rect;
    struct Case {
        const char* name;
        unsigned flags;
        const char* position;
        const char* size;
        Rect expected;
    };
    const Rect start{10, 20, 300, 200};
    // Flag 1 applies the position, 2 the size, 3 both. The size is settled before the position: at
    // left 900 a width of 300 would end at 1200, so left becomes 1024 - 300 = 724, and a width cut
    // to 1024 leaves only left 0. This holds even when just the size is restored.
    const Case cases[] = {
        {"NoFlagsKeepsRect", 0, "50,60", "400,300", {10, 20, 300, 200}},
        {"PositionKeepsSize", 1, "50,60", "", {50, 60, 300, 200}},
        {"SizeKeepsPosition", 2, "", "400,300", {10, 20, 400, 300}},
        {"BelowMinimumRaised", 2, "", "50,40", {10, 20, 100, 80}},
        {"BeyondRightEdgeAligned", 1, "900,10", "", {724, 10, 300, 200}},
        {"NegativeClampedToZero", 1, "-40,-3", "", {0, 0, 300, 200}},
        // A stored size is cut to the work area: no window larger than the screen.
        {"LargerThanWorkAreaCutToIt", 3, "30,30", "2000,1000", {0, 0, 1024, 768}},
        {"AbsurdSizeCutToTheWorkArea", 2, "", "99999999,99999999", {0, 0, 1024, 768}},
        {"UnparsableIgnored", 3, "x", "1,", {10, 20, 300, 200}},
    };
    for (const auto& c : cases) {
        const Rect r = WindowPlacement::Restore(start, c.flags, 100, 80, c.position, c.size, 1024, 768);
        EXPECT_EQ(r, c.expected) << c.name << " got " << r.left << "," << r.top << " " << r.width << "x"
                                 << r.height;
    }
}

}  // namespace
