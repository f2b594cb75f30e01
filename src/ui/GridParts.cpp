/*
 * Sets up and serves a grid for the screens that hold one, through free functions that keep no
 * state and work on the grid, menu or window handed in. Three of them make up the context menu:
 * BindContextMenu pops up what its fill function builds, AppendClipboardItems puts the entries in,
 * and BindClipboardCommands ties the same ids to handlers. The menu's events start at the window
 * that pops it up, so the commands must be bound on that window or on a parent they propagate to.
 */
#include "ui/GridParts.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/UiHooks.h"

namespace GridParts {

GridControl* FillWithGrid(wxWindow* parent, int gridId, const wxSize& minSize) {
    auto* grid = new GridControl(parent, gridId, wxDefaultPosition, minSize);
    if (minSize != wxDefaultSize) grid->SetMinSize(minSize);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND);
    // The parent owns the sizer from here on. GridViewPanel::AddAboveGrid later inserts its
    // controls into it at index 0, above the grid.
    parent->SetSizer(sizer);
    return grid;
}

int AllRowsHeight(const GridControl& grid) {
    int height = grid.GetColLabelSize();
    for (int r = 0; r < grid.GetNumberRows(); ++r)
        if (grid.IsRowShown(r)) height += grid.GetRowSize(r);
    int stepX = 0, stepY = 0;
    grid.GetScrollPixelsPerUnit(&stepX, &stepY);
    // With a height of 107 and steps of 15 the remainder is 2, so 13 is added and the result is
    // 120. A step of 0 skips the rounding and the division with it.
    if (stepY > 0 && height % stepY) height += stepY - height % stepY;
    return height;
}

std::vector<int> SelectedRowsIn(const GridControl& grid, int firstRow, int endRow) {
    std::vector<int> rows;
    for (int row : grid.SelectedRows())
        if (row >= firstRow && row < endRow) rows.push_back(row);
    return rows;
}

void EditCellAt(GridControl& grid, int row, int col) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.EditCell();
}

void OpenHelpTopic(wxWindow* owner, int rid, int formId) {
    const auto& hooks = UiHooks::Current();
    if (!hooks.openHelp) return;
    if (hooks.hasHelpTopic && !hooks.hasHelpTopic(rid)) rid = MakeRID(0, formId, 0);
    hooks.openHelp(owner, rid);
}

void FitColumnWidths(GridControl& grid, std::string_view section) {
    grid.AutoSizeColumns(0);
    WindowPlacement::SaveGridWidths(grid, section);
}

void AppendClipboardItems(wxMenu& menu, bool rowItemsEnabled) {
    menu.Append(RowCopyMenuId, "Row Cop&y\tCtrl+Y")->Enable(rowItemsEnabled);
    menu.Append(RowPasteMenuId, "Row Pas&te\tCtrl+T")->Enable(rowItemsEnabled);
    menu.Append(wxID_COPY, "&Copy\tCtrl+C");
    menu.Append(wxID_PASTE, "&Paste\tCtrl+V");
}

void BindClipboardCommands(wxWindow& owner, const ClipboardCommands& commands) {
    const std::pair<int, const std::function<void()>*> bindings[] = {{RowCopyMenuId, &commands.rowCopy},
                                                                     {RowPasteMenuId, &commands.rowPaste},
                                                                     {wxID_COPY, &commands.copy},
                                                                     {wxID_PASTE, &commands.paste}};
    for (const auto& [id, command] : bindings)
        if (*command)
            owner.Bind(
                wxEVT_MENU, [run = *command](wxCommandEvent&) { run(); }, id);
}

void BindContextMenu(GridControl& grid, wxWindow& owner, std::function<void(wxMenu&)> fill) {
    // Grid and owner are held by reference, so both have to live as long as the binding.
    grid.Bind(wxEVT_CONTEXT_MENU, [&grid, &owner, fill = std::move(fill)](wxContextMenuEvent&) {
        grid.SetFocus();
        wxMenu menu;
        fill(menu);
        owner.PopupMenu(&menu);
    });
}

wxBitmap DrawCellPicture(const std::function<void(wxDC&)>& draw, bool whiteTransparent) {
    wxBitmap picture(12, 12);
    {
        // The inner block ends the drawing context, which releases the bitmap before the mask is
        // made from it.
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    if (whiteTransparent) picture.SetMask(new wxMask(picture, *wxWHITE));
    return picture;
}

void DrawCheckMark(wxDC& dc, const wxColour& colour) {
    dc.SetPen(wxPen(colour, 2));
    dc.DrawLine(2, 6, 5, 9);
    dc.DrawLine(5, 9, 10, 3);
}

}  // namespace GridParts
