/*
 * Finds the help RID for the window that has the focus. Views register a cell rule and names per
 * grid in one static map, which drops an entry when its grid is destroyed. RidForFocus climbs from
 * the focus to a control, builds candidate RIDs from it and returns the first that has a topic,
 * else the dialog's own.
 */
#include "ui/HelpKeys.h"

#include <wx/window.h>

#include <algorithm>
#include <unordered_map>

#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/ScreenTranslation.h"

namespace HelpKeys {

namespace {

struct GridKeys {
    CellRule rule;
    std::vector<Named> names;
};

std::unordered_map<const wxWindow*, GridKeys>& Grids() {
    static std::unordered_map<const wxWindow*, GridKeys> grids;
    return grids;
}

const GridKeys* KeysOf(const GridControl& grid) {
    const auto it = Grids().find(&grid);
    return it == Grids().end() ? nullptr : &it->second;
}

}  // namespace

void SetGridKeys(GridControl& grid, CellRule rule, std::vector<Named> names) {
    // `second` is true only for a new key, so registering a grid again replaces its rule without
    // binding a second destroy handler.
    const bool added = Grids().insert_or_assign(&grid, GridKeys{std::move(rule), std::move(names)}).second;
    if (!added) return;
    grid.Bind(wxEVT_DESTROY, [&grid](wxWindowDestroyEvent& event) {
        event.Skip();
        // Destroy events of child windows propagate up to the grid; without this test a closing
        // cell editor would erase the grid's keys.
        if (event.GetEventObject() == &grid) Grids().erase(&grid);
    });
}

int GridKey(const GridControl& grid, int row, int col) {
    const GridKeys* keys = KeysOf(grid);
    return keys && keys->rule ? keys->rule(row, col) : col;
}

const std::vector<Named>* GridKeyNames(const GridControl& grid) {
    const GridKeys* keys = KeysOf(grid);
    // The pointer holds until the grid is registered again or destroyed.
    return keys ? &keys->names : nullptr;
}

int CellRid(const GridControl& grid, int row, int col) {
    const int known = ScreenTranslation::ControlRID(&grid);
    if (known <= 0) return 0;
    // The grid's RID names the grid; its key names the cell.
    return MakeRID(std::max(GridKey(grid, row, col), 0), known / 10000 % 1000, known % 10000);
}

wxWindow* ControlOfFocus(wxWindow* focus, const wxWindow* top) {
    if (!focus || !top || !top->IsDescendant(focus)) return nullptr;
    // A grid's cell windows and editors have no ids of their own.
    for (wxWindow* w = focus; w && w != top; w = w->GetParent())
        if (dynamic_cast<GridControl*>(w)) return w;
    // Automatically assigned ids are negative, so the climb passes them; `top` itself is never
    // returned.
    for (wxWindow* w = focus; w && w != top; w = w->GetParent())
        if (w->GetId() > 0) return w;
    return nullptr;
}

int RidForFocus(wxWindow* top, int dialogId, int sub, const std::function<bool(int rid)>& hasTopic) {
    const int own = MakeRID(sub, dialogId, 0);
    wxWindow* control = ControlOfFocus(wxWindow::FindFocus(), top);
    if (!control || !hasTopic) return own;
    int key = sub;
    std::vector<int> candidates;
    if (auto* grid = dynamic_cast<GridControl*>(control)) {
        key = std::max(GridKey(*grid, grid->GetRow(), grid->GetCol()), 0);
        candidates.push_back(CellRid(*grid, grid->GetRow(), grid->GetCol()));
    } else {
        candidates.push_back(ScreenTranslation::ControlRID(control));
    }
    candidates.push_back(MakeRID(key, dialogId, ScreenTranslation::TemplateControlId(dialogId, control->GetId())));
    // Order matters: the control's own RID goes before the one built from the template id, and a 0
    // from CellRid is skipped.
    for (const int rid : candidates)
        if (rid > 0 && hasTopic(rid)) return rid;
    return own;
}

}  // namespace HelpKeys
