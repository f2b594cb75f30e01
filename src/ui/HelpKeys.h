#pragma once
// Which help topic F1 asks for where the keyboard is. A control is known by
// the RID of the translated screen that holds it (ScreenTranslation::
// ControlRID), the same RID the help census records and the help map
// holds, so F1 finds the control's own section wherever the screen lies
// (a pane of its own template inside a window, OK and Cancel made with the
// toolkit's ids). A grid adds the help key of its current cell: its column,
// unless the grid has a rule of its own because its rows hold different
// things.
#include <functional>
#include <string>
#include <vector>

class wxWindow;
class GridControl;

namespace HelpKeys {

// The help key of a grid cell.
using CellRule = std::function<int(int row, int col)>;
// A key the rule gives, with the name of the cells that give it.
struct Named {
    int key;
    std::string name;
};

// Gives `grid` its own help keys: `names` lists every key `rule` can give.
void SetGridKeys(GridControl& grid, CellRule rule, std::vector<Named> names);
// The help key of a cell: the grid's rule, else the column.
int GridKey(const GridControl& grid, int row, int col);
// The keys of a grid with a rule of its own; null for a grid whose keys are
// its columns.
const std::vector<Named>* GridKeyNames(const GridControl& grid);

// The RID the help knows a grid cell by: the grid's RID on the translated
// screen that holds it, with the cell's help key as the sub-index; 0 when
// no translated screen holds the grid.
int CellRid(const GridControl& grid, int row, int col);

// The window that stands for the focus inside `top`: the grid the focus is
// in, else the nearest window from the focus up that has an id of its own;
// null when the focus is elsewhere or on nothing but `top` and its frames.
wxWindow* ControlOfFocus(wxWindow* focus, const wxWindow* top);

// The RID that F1 opens for the focus inside `top`, whose own topic is
// (sub, dialogId, 0): the first of these that `hasTopic` knows: the focused
// control as its screen knows it, the same control under `dialogId`; else
// the window's own RID (whether it has a topic or not).
int RidForFocus(wxWindow* top, int dialogId, int sub, const std::function<bool(int rid)>& hasTopic);

}  // namespace HelpKeys
