/*
 * Describes a read-only, two-column grid by joining a constant column table with one formatting
 * callback per column; the callbacks hold only the item's address, so cell text is worked out when
 * asked for.
 */
#include "help/RelatedItemGrid.h"

#include <array>
#include <string>

namespace RelatedItemGrid {

using GridView::CellAction::None;
using GridView::CellKind::ReadOnly;

namespace {
// The pane keeps the grid's own widths: the columns carry none.
constexpr std::array<GridView::GridColumnSpec, 2> kColumns{{
    {NameColumn, 0, 0, {}, ReadOnly, 0, None, None, None, None},
    {ValueColumn, 0, 0, {}, ReadOnly, 0, None, None, None, None},
}};
}  // namespace

std::span<const GridView::GridColumnSpec> Columns() {
    return kColumns;
}

GridView::ViewSpec MakeSpec(const RelatedItem* shown) {
    GridView::ViewSpec v;
    v.columns = Columns();
    v.headerRows = 1;
    v.records = RelatedRows;
    v.headers = {{"Name", "Value"}};
    v.mergedHeaderRows = 1;
    v.mergeHeaderColumns = true;
    v.typing = false;
    // Name goes first, then value: the bindings are added in the order of kColumns.
    for (std::string RelatedItem::*list : {&RelatedItem::name, &RelatedItem::value}) {
        GridView::ColumnBinding b;
        // The item must outlive the view. The list is split anew for each cell and record is not
        // range-checked here: record 1 takes the second part.
        b.format = [shown, list](const CloneImage&, int record) {
            return GridView::CellValue{SplitRelatedList(shown->*list)[static_cast<std::size_t>(record)]};
        };
        v.bindings.push_back(std::move(b));
    }
    return v;
}

}  // namespace RelatedItemGrid
