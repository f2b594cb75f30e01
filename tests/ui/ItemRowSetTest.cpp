/*
 * Checks through the values read back from Rows() how an ItemRowSet withdraws rows, offers them
 * again and pads the list, with Rebuild called after each round of SetOffered.
 */
#include <gtest/gtest.h>

#include "ui/ItemCombo.h"

namespace {
// Values equal row positions here, and the -1 row ends the list, so five entries count as 4.
const ST_DISPDATA kOffToThree[] = {{0, "OFF", ""}, {1, "1", ""}, {2, "2", ""}, {3, "3", ""}, {-1, "", ""}};

std::vector<std::int32_t> Values(ItemList rows) {
    std::vector<std::int32_t> v;
    for (const auto& r : rows) v.push_back(r.value);
    return v;
}
}  // namespace

TEST(ItemRowSet, OffersEveryRowUntilFilteredAndKeepsTheRowCount) {
    ItemRowSet set;
    set.SetItemList(kOffToThree);
    EXPECT_EQ(set.Count(), 4u);
    EXPECT_EQ(Values(set.Rows()), (std::vector<std::int32_t>{0, 1, 2, 3, -1}));
    set.SetOffered(1, false);
    set.SetOffered(3, false);
    set.SetOffered(9, true);  // no such row: nothing happens
    set.Rebuild();
    // Offered rows first, in order, then end rows up to count + 1 rows.
    EXPECT_EQ(Values(set.Rows()), (std::vector<std::int32_t>{0, 2, -1, -1, -1}));
    // Row 1 returns between 0 and 2, not at the end, and one end row fewer keeps the total at
    // five.
    set.SetOffered(1, true);
    set.Rebuild();
    EXPECT_EQ(Values(set.Rows()), (std::vector<std::int32_t>{0, 1, 2, -1, -1}));
    EXPECT_FALSE(set.Offered(3));
    // A new list offers everything again.
    set.SetItemList(kOffToThree);
    EXPECT_TRUE(set.Offered(3));
}

TEST(ItemRowSet, ListEndingAtOnce) {
    // The end row comes first, so value 4 is not counted and Rows() keeps 0 + 1 rows.
    const ST_DISPDATA empty[] = {{-1, "x", ""}, {4, "after the end", ""}};
    ItemRowSet set;
    set.SetItemList(empty);
    EXPECT_EQ(set.Count(), 0u);
    set.Rebuild();
    EXPECT_EQ(Values(set.Rows()), (std::vector<std::int32_t>{-1}));
    ItemRowSet none;
    // Without even an end row, the count is still 0.
    none.SetItemList({});
    EXPECT_EQ(none.Count(), 0u);
}
