/*
 * Checks lookups and sorting over ST_DISPDATA lists, which end at a row with value -1, and the
 * small text conversions of TextUtil. The lookup tests mostly share two constant lists, while the
 * sort works in place on an array of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/ItemListLookup.h"
#include "image/TextUtil.h"

namespace {

// Two rows share the text "Low", and value 5 sits at index 2, so a mix-up of value and index
// shows.
constexpr ST_DISPDATA kPower[] = {{0, "High", "H"}, {1, "Low", "L"}, {5, "Low", "L2"}, {-1, "End", ""}};
constexpr ST_DISPDATA kOnlyEnd[] = {{-1, "None", ""}};

TEST(ItemListLookup, FindsByTextAndValueUpToTheEndRow) {
    EXPECT_EQ(FindIdByName(kPower, "Low"), 1) << "first matching row wins";
    EXPECT_EQ(FindIdByName(kPower, "low"), -1) << "case-sensitive";
    EXPECT_EQ(FindIdByName(kPower, "End"), -1) << "the end row is not a row";
    EXPECT_EQ(FindNameById(kPower, 5), "Low");
    EXPECT_EQ(FindNameById(kPower, 7), "High") << "unknown value shows the first row";
    EXPECT_EQ(FindNameById(kOnlyEnd, 0), "None") << "a list of only the end row gives its text";
    EXPECT_EQ(FindNameById(ItemList{}, 0), "");
    // The strict variant of the lookup: an unknown value gives "" here, not the first row's text.
    EXPECT_EQ(FindNameByIdOrEmpty(kPower, 7), "");
    EXPECT_EQ(FindNameByIdOrEmpty(kPower, 1), "Low");
    EXPECT_EQ(FindIndexInTable12(kPower, 5), 2);
    EXPECT_EQ(FindIndexInTable12(kPower, -1), -1);
    EXPECT_EQ(FindTableRow(kPower, "Low"), 1);
    EXPECT_EQ(FindTableRow(kPower, "End"), -1);
}

TEST(ItemListLookup, NullTextsAreEmpty) {
    // A null text counts as "", both when it is searched for and when it is returned.
    constexpr ST_DISPDATA list[] = {{3, nullptr, nullptr}, {-1, nullptr, nullptr}};
    EXPECT_EQ(FindIdByName(list, ""), 3);
    EXPECT_EQ(FindNameById(list, 3), "");
}

TEST(ItemListSort, SortsStablyBeforeTheEndRowOnly) {
    // The row with value 0 lies behind the end row: sorting the whole array would move it to the
    // front.
    ST_DISPDATA list[] = {{3, "c", ""},  {1, "a1", ""},   {2, "b", ""},
                          {1, "a2", ""}, {-1, "end", ""}, {0, "after", ""}};
    SortTableByValue(list);
    const std::vector<std::string> texts = {list[0].text, list[1].text, list[2].text,
                                            list[3].text, list[4].text, list[5].text};
    EXPECT_EQ(texts, (std::vector<std::string>{"a1", "a2", "b", "c", "end", "after"}));
}

TEST(TextUtil, Split) {
    using V = std::vector<std::string>;
    EXPECT_EQ(TextUtil::Split("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(TextUtil::Split("abc", ','), (V{"abc"}));
    EXPECT_EQ(TextUtil::Split("", ','), V{});
}

TEST(TextUtil, SmallConversions) {
    // The closing "\n\r" is two line breaks, not one, so it becomes "\r\n\r\n".
    EXPECT_EQ(TextUtil::NormalizeNewlines("a\nb\rc\r\nd\n\r"), "a\r\nb\r\nc\r\nd\r\n\r\n");
    EXPECT_EQ(TextUtil::DashesIfBlank("  "), "--");
    EXPECT_EQ(TextUtil::DashesIfBlank(" a "), " a ");
    EXPECT_EQ(TextUtil::DashesIfBlank(""), "");
    EXPECT_EQ(TextUtil::HexDigitToUpper('b'), 'B');
    EXPECT_EQ(TextUtil::HexDigitToUpper('7'), '7');
    EXPECT_EQ(TextUtil::HexDigitToUpper('g'), 0);
    // The text is cut at the 'E', so the '9' behind it goes too.
    std::string dtmf = "12ab*#cdE9";
    TextUtil::NormalizeDtmfString(dtmf);
    EXPECT_EQ(dtmf, "12AB*#CD");
    std::string empty;
    TextUtil::NormalizeDtmfString(empty);
    EXPECT_EQ(empty, "");
}

}  // namespace
