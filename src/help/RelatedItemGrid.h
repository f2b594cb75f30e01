#pragma once
// The related-items pane's grid as a grid view: the header row ("Name",
// "Value") over one row per part of the shown item's lists, names in column
// 0 and values in column 1. Nothing in it takes input: no gesture has an
// action and no cell an editor.
#include <span>

#include "help/RelatedItems.h"
#include "ui/GridViewModel.h"

namespace RelatedItemGrid {

inline constexpr int NameColumn = 0, ValueColumn = 1;

std::span<const GridView::GridColumnSpec> Columns();
// The view of the item at `shown`, read again at every refresh (the pane
// keeps it and changes it when the user moves on).
GridView::ViewSpec MakeSpec(const RelatedItem* shown);

}  // namespace RelatedItemGrid
