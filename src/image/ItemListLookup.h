#pragma once
// Lookups in item lists: a stored value to the words shown for it and back,
// and the row a text or value sits in.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "image/ItemList.h"

// Item lists end at their first row of value -1 (or at the end of the span).
// Value of the first row whose display text equals `text` exactly, -1 if none.
std::int32_t FindIdByName(ItemList list, std::string_view text);
// Display text of the first row with `value`; when none has it, the text of
// the list's first row (the end row's text when the list starts with it).
std::string FindNameById(ItemList list, std::int32_t value);
// As FindNameById, but "" when no row has the value.
std::string FindNameByIdOrEmpty(ItemList list, std::int32_t value);
// Position of the first row with `value`, -1 when none.
int FindIndexInTable12(ItemList list, std::int32_t value);
// Position of the first row whose display text equals `text`, -1 when none.
int FindTableRow(ItemList list, std::string_view text);
// Sorts the rows before the end row by ascending value; rows of equal value
// keep their order.
void SortTableByValue(std::span<ST_DISPDATA> list);
