/*
 * Searches item lists by value or by text and sorts them in place. The lookups share one notion of
 * length, the rows before the end row, so the end row is never a match. Both name lookups build on
 * the value search and differ only in what they return when it fails.
 */
#include "image/ItemListLookup.h"

#include <algorithm>

namespace {

std::string_view TextOf(const ST_DISPDATA& row) {
    // A row without text counts as empty, since a string_view must not be built from a null
    // pointer.
    return row.text ? std::string_view(row.text) : std::string_view();
}

// Number of rows before the end row.
std::size_t RowCount(ItemList list) {
    std::size_t n = 0;
    while (n < list.size() && list[n].value != ItemListEnd) ++n;
    return n;
}

}  // namespace

// Rows before the end row cannot hold -1, so -1 clearly means not found.
std::int32_t FindIdByName(ItemList list, std::string_view text) {
    const int row = FindTableRow(list, text);
    return row >= 0 ? list[static_cast<std::size_t>(row)].value : -1;
}

std::string FindNameById(ItemList list, std::int32_t value) {
    const int index = FindIndexInTable12(list, value);
    if (index >= 0) return std::string(TextOf(list[static_cast<std::size_t>(index)]));
    return list.empty() ? std::string() : std::string(TextOf(list[0]));
}

std::string FindNameByIdOrEmpty(ItemList list, std::int32_t value) {
    const int index = FindIndexInTable12(list, value);
    return index >= 0 ? std::string(TextOf(list[static_cast<std::size_t>(index)])) : std::string();
}

int FindIndexInTable12(ItemList list, std::int32_t value) {
    const std::size_t n = RowCount(list);
    for (std::size_t i = 0; i < n; ++i)
        if (list[i].value == value) return static_cast<int>(i);
    return -1;
}

int FindTableRow(ItemList list, std::string_view text) {
    const std::size_t n = RowCount(list);
    for (std::size_t i = 0; i < n; ++i)
        if (TextOf(list[i]) == text) return static_cast<int>(i);
    return -1;
}

void SortTableByValue(std::span<ST_DISPDATA> list) {
    // Sorting the end row too would move its -1 ahead of the non-negative values, and lookups
    // would stop there.
    const std::size_t n = RowCount(ItemList(list.data(), list.size()));
    std::stable_sort(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const ST_DISPDATA& a, const ST_DISPDATA& b) { return a.value < b.value; });
}
