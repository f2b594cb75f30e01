#pragma once
// Item lists: constant arrays that map a stored value to the words shown for
// it. Combo boxes, grid column lists and the printout all use them. A list
// used by a combo box ends with a row whose value is -1.
#include <cstdint>
#include <span>

struct ST_DISPDATA {
    std::int32_t value;
    const char* text;
    const char* text2;
};

using ItemList = std::span<const ST_DISPDATA>;

inline constexpr std::int32_t ItemListEnd = -1;

// The two-row switch lists many items share. Which stored value means
// "Disable" is each item's own: some store 0, others 1.
inline constexpr ST_DISPDATA DisableZeroEnableOneList[] = {{0, "Disable", ""}, {1, "Enable", ""}, {ItemListEnd, "", ""}};
inline constexpr ST_DISPDATA DisableOneEnableZeroList[] = {{1, "Disable", ""}, {0, "Enable", ""}, {ItemListEnd, "", ""}};
inline constexpr ST_DISPDATA EnableZeroDisableOneList[] = {{0, "Enable", ""}, {1, "Disable", ""}, {ItemListEnd, "", ""}};
