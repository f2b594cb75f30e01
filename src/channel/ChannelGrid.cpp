/*
 * Shows one group of channels as the rows of a grid and turns keys, clicks, drags and menu
 * commands into changes of the clone image. The row-to-channel mapping starts at the shown group's
 * first channel, and texts, pictures and grey rows follow from it. After a change the affected
 * rows are shown again, the selection is repainted and the cached printout is dropped.
 * BuildControls must have attached the grid before OnInitDialog fills it. Dragged channels travel
 * to the group grid through a shared record that is filled when the drag starts and closed when it
 * ends.
 */
#include "channel/ChannelGrid.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>

#include "channel/ChannelGridCells.h"
#include "channel/ChannelTables.h"
#include "channel/GroupGridRules.h"
#include "image/ItemsSystem.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/GridParts.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

namespace Col = ChannelGridCells::Col;
using ChannelGridCells::ColumnCount;
using ChannelGridCells::FixedRows;
using ChannelGridCells::RowsPerGroup;
namespace CellKind = GridView::CellKind;

namespace {

constexpr double kFontPoints = 8.25;
// Group indexes run from 0 to 7. ShownGroup and ShowGroup clamp to this range, whatever number of
// groups the image has.
constexpr int kGroups = 8;

// The four cell pictures, drawn once: the ANI column's off and on marks, and
// the check mark of a channel in use and of one that is not.
class GridCellPictures {
  public:
    // The numbers start at 1 and follow the order in which Attach adds the pictures. A new picture
    // must take the same place in both, as Get finds it at its number minus one.
    enum { AniOff = 1, AniOn = 2, Check = 3, CheckGrey = 4 };

    // Gives null for a number outside the enum. The pointer leads into a vector that is filled
    // once and not changed afterwards, so it stays valid.
    static const wxBitmap* Get(int picture) {
        Attach();
        return picture >= AniOff && picture <= CheckGrey ? &Pictures()[picture - 1] : nullptr;
    }

    static void Attach() {
        auto& pictures = Pictures();
        // Only the first call draws; later ones return here, which makes it cheap to call from
        // several places.
        if (!pictures.empty()) return;
        pictures.push_back(Draw([](wxDC& dc) {
            dc.SetPen(wxPen(wxColour(96, 96, 96)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawCircle(6, 6, 4);
        }));
        pictures.push_back(Draw([](wxDC& dc) {
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(wxBrush(wxColour(0, 128, 0)));
            dc.DrawCircle(6, 6, 4);
        }));
        pictures.push_back(Draw([](wxDC& dc) { GridParts::DrawCheckMark(dc, *wxBLACK); }));
        pictures.push_back(Draw([](wxDC& dc) {
            GridParts::DrawCheckMark(dc, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        }));
    }

  private:
    // A static inside the function is created at first use. Bitmaps made during static
    // initialisation would come before wxWidgets is ready for them.
    static std::vector<wxBitmap>& Pictures() {
        static std::vector<wxBitmap> pictures;
        return pictures;
    }
    static wxBitmap Draw(const std::function<void(wxDC&)>& draw) {
        return GridParts::DrawCellPicture(draw, true);
    }
};

}  // namespace

ChannelList::ChannelList(CloneImage& image)
    : GridViewControl(ChannelGridEdit::ChannelGridSpec(), image), image_(image) {
    // A function rather than a fixed number, so that the model can follow a change of group
    // without being set up again.
    model_.firstRecord = [this] { return FirstChannel(); };
    // A channel not in use shows its row in grey, its check marks too.
    model_.look = [this](int row, int, GridView::CellLook& look) {
        // Header rows are left with the look they already have; ChannelOfRow would give them -1,
        // which is no channel to ask about.
        if (!model_.IsDataRow(row)) return;
        look.back = GridView::White;
        look.tone = ChannelGridCells::IsChannelInUse(image_, ChannelOfRow(row)) ? GridView::TextTone::Normal
                                                                                : GridView::TextTone::Grey;
    };
}

ChannelList::~ChannelList() {
    // A pane destroyed before its controls were built has no grid and so no widths or visible
    // columns to save.
    if (grid_) SaveSettings();
}

void ChannelList::BuildControls() {
    SetLabel(ChannelGridCells::Caption);
    AttachGrid(*GridParts::FillWithGrid(this, IDC_GRID, wxSize(640, 360)));

    GridHooks& hooks = grid_->Hooks();
    hooks.selectionChanged = [this](int, int) { OnSelectionChanged(); };
    hooks.cursorMoved = [this](const GridCursorMove& move) { OnCursorMoved(move); };
    hooks.pressing = [this](const GridPress& press) { return OnPress(press); };
    // The shared drag record is filled before the effect is returned, so that it is complete by
    // the time a drop target can look at it.
    hooks.dragStarting = [this] {
        OnStartDrag();
        return DragEffect::CopyOrMove;
    };
    hooks.dragEnded = [this](DragEffect) { OnCompleteDrag(); };
    grid_->Bind(wxEVT_KEY_DOWN, &ChannelList::OnGridKeyDown, this);
    grid_->Bind(wxEVT_CONTEXT_MENU, &ChannelList::OnContextMenu, this);
    Bind(wxEVT_HELP, &ChannelList::OnHelp, this);
    // The main window forwards the Edit commands as menu events to the grid
    // or the pane.
    auto onMenu = [this](wxCommandEvent& event) {
        // Command 0 stands for a menu id that is not an edit command. Such an event, or a command
        // that ExecuteCommand does not carry out, is skipped so that other handlers still get it.
        const int command = CommandOfMenuId(event.GetId());
        if (command == 0 || !ExecuteCommand(command)) event.Skip();
    };
    grid_->Bind(wxEVT_MENU, onMenu);
    Bind(wxEVT_MENU, onMenu);
}

// The order matters: header texts and the screen font must be in place before FitTitles, because
// the width a column needs depends on both.
bool ChannelList::OnInitDialog() {
    PaneBaseDlg::OnInitDialog();
    BuildGrid();
    WriteHeaders();
    UiUtil::TranslateWindowTexts(this, IDD);
    // Set again after the translation pass, so that the pane's label ends up as Caption whatever
    // that pass made of it.
    SetLabel(ChannelGridCells::Caption);
    if (auto& font = UiHooks::Current().applyScreenFont) font(*grid_);
    FitTitles();
    RefreshAllRows();
    return true;
}

// ---- grid --------------------------------------------------------------------------

void ChannelList::BuildGrid() {
    ++builds_;
    grid_->SetFontSize(kFontPoints * WindowPlacement::LoadFontSize());
    // Painting is held back while columns change shape, width and visibility. Each
    // SetRedraw(false) needs its matching true, or the grid stays frozen.
    grid_->SetRedraw(false);
    ShowShape();
    grid_->SetMinDesignColWidth(ChannelGridCells::MinColumnWidth);
    WindowPlacement::LoadGridWidths(
        *grid_, ChannelGridCells::SettingsSection,
        GridParts::WidthDefaults(std::span(ChannelTables::ChannelGridColumns).first(ColumnCount)));
    ApplyColumnVisibility();
    GridCellPictures::Attach();
    grid_->SetRedraw(true);
}

void ChannelList::ApplyColumnVisibility() {
    for (int c = 0; c < ColumnCount; ++c) grid_->SetColHidden(c, model_.IsColumnHidden(c));
    // The cursor must not stay in a column that has just been hidden, so it goes to column 0.
    if (grid_->GetCol() >= 0 && model_.IsColumnHidden(grid_->GetCol())) grid_->SetCol(0);
    // The leading columns up to the name tag stay in view.
    int frozen = model_.Spec().headerCols;
    // Ends one past the last visible column up to the name tag. If the tag were column 5 and
    // hidden while column 4 is visible, 5 columns would be frozen; a hidden column in between does
    // not end the search.
    for (int c = model_.Spec().headerCols; c <= Col::Tag; ++c)
        if (!model_.IsColumnHidden(c)) frozen = c + 1;
    grid_->SetFrozenCols(frozen);
}

void ChannelList::FitTitles() {
    // Widths kept for shorter texts (the program's own, another language's)
    // cut none: a column is as wide as its title and its list's rows in the
    // language's font.
    grid_->WidenColumnsToRows(0, FixedRows - 1);
    WidenColumnsToLists();
}

void ChannelList::WriteHeaders() {
    std::vector<std::vector<std::string>> texts(FixedRows);
    for (int r = 0; r < FixedRows; ++r)
        for (int c = 0; c < ColumnCount; ++c) texts[static_cast<std::size_t>(r)].push_back(ChannelGridCells::HeaderText(r, c));
    ShowHeader(std::move(texts));
}

// The host's selected group takes precedence, and group_ counts only when there is no host. An
// index outside the range is clamped, so -1 shows group 0.
int ChannelList::ShownGroup() const {
    int group = group_;
    if (PaneHost* host = MainPaneHost()) group = host->SelectedGroup();
    return std::clamp(group, 0, kGroups - 1);
}

void ChannelList::ShowGroup(int group) {
    group_ = std::clamp(group, 0, kGroups - 1);
    RefreshAllRows();
}

// Channels and groups count from 0. With 16 rows per group, for example, group 2 would begin at
// channel 32.
int ChannelList::FirstChannel() const {
    return ShownGroup() * RowsPerGroup;
}

// Answers -1 for header rows and other rows without data. Callers rely on this to tell that there
// is no channel to act on.
int ChannelList::ChannelOfRow(int row) const {
    return model_.IsDataRow(row) ? model_.RecordOf(row) : -1;
}

int ChannelList::GetCurrentIndex() const {
    return grid_ ? ChannelOfRow(grid_->GetRow()) : -1;
}

void ChannelList::RefreshAllRows() {
    if (!grid_) return;
    grid_->SetRedraw(false);
    // The model takes in the image first, then the grid takes its rows from the model. The
    // selection marks come last, on top of the new rows.
    model_.Refresh();
    ShowRowsFromModel();
    RepaintSelection();
    grid_->SetRedraw(true);
}

// The ANI column has a picture for either state, decided from a freshly formatted text and not
// from the text passed in. A check column has one only while its text is neither empty nor the
// cleared mark, and the grey version goes to channels not in use.
const wxBitmap* ChannelList::PictureOf(int row, int col, const std::string& text) const {
    const int channel = ChannelOfRow(row);
    if (col == Col::Ani) {
        const bool on = ChannelGridCells::FormatCellText(image_, Col::Ani, channel) != "-";
        return GridCellPictures::Get(on ? GridCellPictures::AniOn : GridCellPictures::AniOff);
    }
    if (ChannelGridCells::Spec(col).kind != CellKind::Check || text.empty() ||
        text == ChannelGridCells::ClearedMarkText(col))
        return nullptr;
    const bool inUse = ChannelGridCells::IsChannelInUse(image_, channel);
    return GridCellPictures::Get(inUse ? GridCellPictures::Check : GridCellPictures::CheckGrey);
}

void ChannelList::RepaintSelection() {
    // Selecting rows below can raise selectionChanged, whose handler calls this method again; the
    // flag stops that recursion.
    if (repainting_ || !grid_) return;
    repainting_ = true;
    // Selects the dragged rows again after a drag has disturbed the selection. The request is
    // cleared first, so it is served once.
    if (dragRestorePending_) {
        dragRestorePending_ = false;
        for (int row : dragRows_) grid_->SetRowSelected(row, true);
    }
    grid_->MarkSelectedRows();
    repainting_ = false;
}

// ---- pane operations -------------------------------------------------------------------

void ChannelList::RefreshFromImage() {
    if (!grid_) return;
    // BuildGrid loads the widths from the settings, so the current ones must be saved before it or
    // the user's changes would be lost. Automatic widths are not the user's and are not saved.
    if (!AutoGridWidth::AutoWidthFlag())
        WindowPlacement::SaveGridWidths(*grid_, ChannelGridCells::SettingsSection);
    printout_.reset();
    BuildGrid();
    FitTitles();
    RefreshAllRows();
}

void ChannelList::ChannelChanged(int channel) {
    if (!grid_) return;
    // Dropped before the rows are searched, so a change to a channel of another group discards the
    // printout as well.
    printout_.reset();
    bool shown = false;
    for (int row = FixedRows; row < FixedRows + RowsPerGroup; ++row)
        if (ChannelOfRow(row) == channel) {
            RefreshRow(row);
            shown = true;
        }
    if (shown) RepaintSelection();
}

void ChannelList::OnSelectionChanged() {
    GridCellPictures::Attach();
    if (PaneHost* host = MainPaneHost()) host->ShowHelpForRID(IDD, IDC_GRID, grid_->GetCol());
    RepaintSelection();
}

int ChannelList::GetColumnState(int column) const {
    return ChannelGridCells::ColumnState(image_, column);
}

bool ChannelList::IsColumnEditable(int column) const {
    return ChannelGridCells::IsColumnRestricted(image_, column);
}

bool ChannelList::IsColumnHidden(int column) const {
    return ChannelGridCells::IsColumnRestricted(image_, column);
}

bool ChannelList::HasGridFocus() const {
    // The focus may sit in a child window of the grid, such as an open cell editor, so the chain
    // of parents is followed upwards.
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == grid_) return true;
    return false;
}

bool ChannelList::IsGridFocused() const {
    return grid_ && HasGridFocus() && grid_->GetCol() == Col::Number && !grid_->IsCellEditControlShown();
}

void ChannelList::AddPaneMenuItems(std::vector<PaneMenuItem>& items) const {
    for (const auto& item : ChannelGridCells::MainItemMenuTexts) items.push_back({item.commandId, item.text});
}

// Moves the cursor to the first data cell, whereas ReturnFocus leaves it where it was.
void ChannelList::RestoreFocus() {
    if (!grid_) return;
    grid_->SetRow(model_.HeaderRows());
    grid_->SetCol(model_.Spec().headerCols);
    grid_->SetFocus();
}

void ChannelList::ReturnFocus() {
    if (grid_) grid_->SetFocus();
}

void ChannelList::FitColumnWidths() {
    if (grid_) GridParts::FitColumnWidths(*grid_, ChannelGridCells::SettingsSection);
}

void ChannelList::RegisterGridPage() {
    AutoGridWidth::RegisterPane<ChannelList>();
}

// Uses the grid without testing it, so the caller must make sure it exists. The visible columns
// are saved in either width mode, the widths only when they are not automatic.
void ChannelList::SaveSettings() {
    bool shown[ColumnCount];
    for (int c = 0; c < ColumnCount; ++c) shown[c] = !grid_->GetColHidden(c);
    WriteProfileString(ChannelGridCells::SettingsSection, ChannelGridCells::EntryGridVisible,
                       ChannelGridCells::GridVisibleText(shown));
    if (!AutoGridWidth::AutoWidthFlag())
        WindowPlacement::SaveGridWidths(*grid_, ChannelGridCells::SettingsSection);
}

// The next GetHtml finds no printout and builds one from the changed image.
void ChannelList::NotifyChanged() {
    printout_.reset();
}

// ---- gestures ------------------------------------------------------------------------

bool ChannelList::RunAction(int action, int row, int col) {
    switch (action) {
        case GridView::CellAction::None:
            return false;
        case GridView::CellAction::Own:
            // The channel number takes its channel in or out of use.
            if (col == Col::Number && model_.CycleCell(row, col)) {
                ShowRowFromModel(row);
                NotifyChanged();
            }
            // The gesture counts as used even when the cell did not change.
            return true;
        case GridView::CellAction::GridList:
            // Any gesture opens the list the grid offers for the column.
            GridParts::EditCellAt(*grid_, row, col);
            return true;
        case GridView::CellAction::Popup:
            OpenCellDialog(row, col);
            return true;
        default:
            return GridViewControl::RunAction(action, row, col);
    }
}

void ChannelList::CellsChanged(const std::vector<int>& rows, int col, bool committed) {
    if (col == Col::Priority) {
        PriorityChanged();
    } else {
        RepaintSelection();
        NotifyChanged();
    }
    // An edit that is not committed opens no dialog. When several rows changed together, only the
    // first one is followed up.
    if (!committed || rows.empty()) return;
    // The dialog that completes a new OLTA mode opens once the editor has closed.
    const int row = rows.front();
    const auto followUp = ChannelGridEdit::FollowUpDialog(image_, ChannelOfRow(row), col);
    if (followUp != ChannelGridEdit::CellDialog::None)
        CallAfter([this, row, followUp] { OpenDialog(followUp, row); });
}

void ChannelList::PriorityChanged() {
    // A priority change can show in rows other than the edited one, so the whole page is refreshed
    // and not just that row.
    for (int r = FixedRows; r < FixedRows + RowsPerGroup; ++r) RefreshRow(r);
    RepaintSelection();
    NotifyChanged();
}

// Header rows, cells that take no input and values without a polarity to swap end early, so the
// printout is kept unless something really changed.
void ChannelList::SwapDcsPolarity(int row, int column) {
    const int channel = ChannelOfRow(row);
    if (channel < 0 || !model_.TakesInput(row, column)) return;
    if (!ChannelGridEdit::SwapDcsPolarity(image_, channel, column)) return;
    RefreshRow(row);
    RepaintSelection();
    NotifyChanged();
}

void ChannelList::OnGridKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int row = grid_->GetRow(), col = grid_->GetCol();
    // While a cell editor is open only Tab is taken here. Every other key is passed on, so F2, F3
    // and the gesture keys do nothing to the grid during an edit.
    if (grid_->IsCellEditControlShown()) {
        if (key == WXK_TAB) {
            grid_->DisableCellEditControl();  // ends the edit where it is
            return;
        }
        event.Skip();
        return;
    }
    // Shift counts as a modifier too, so Shift+F3 or Ctrl+F2 falls through to the final Skip.
    const bool plain = !event.HasAnyModifiers();
    if (plain && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_SPACE)) {
        if (!GestureKey(event)) event.Skip();
        return;
    }
    // The event is built with the default position, which OnContextMenu recognises as a keyboard
    // request and replaces with a point at the current cell.
    if ((plain && key == WXK_WINDOWS_MENU) || (key == WXK_F10 && event.GetModifiers() == wxMOD_SHIFT)) {
        // The context menu asked for from the keyboard opens at the current cell.
        wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, grid_->GetId(), wxDefaultPosition);
        menu.SetEventObject(grid_);
        grid_->ProcessWindowEvent(menu);
        return;
    }
    if (plain && key == WXK_F3) {
        SwapDcsPolarity(row, col);
        return;
    }
    if (plain && (key == WXK_F2 || key == WXK_F4)) {
        PaneHost* host = MainPaneHost();
        PaneBaseDlg* selector = host ? host->PaneSelector() : nullptr;
        if (selector) {
            if (key == WXK_F2)
                selector->SelectNext();
            else
                selector->SelectPrevious();
        } else {
            // Without the pane selector: the image's groups in turn.
            const int groups = std::clamp(static_cast<int>(ItemMap::GetMaxGroup(image_)), 1, kGroups);
            // Adding groups - 1 steps back by one without going negative. With 4 groups, F2 on
            // group 3 gives (3 + 1) % 4 = 0 and F4 on group 0 gives (0 + 3) % 4 = 3. The min first
            // brings a stored group beyond the image's count back into range.
            ShowGroup((std::min(group_, groups - 1) + (key == WXK_F2 ? 1 : groups - 1)) % groups);
        }
        return;
    }
    event.Skip();
}

void ChannelList::OnCursorMoved(const GridCursorMove& move) {
    // Related items are asked for only when the cursor enters a different valid column, so moving
    // up and down does not repeat the request. The selection is handled on every move.
    if (move.col != move.oldCol && move.col >= 0 && move.col < ColumnCount && move.col != lastHelpColumn_) {
        lastHelpColumn_ = move.col;
        if (PaneHost* host = MainPaneHost()) host->ShowRelatedItems(IDD, move.col);
    }
    OnSelectionChanged();
}

bool ChannelList::OnPress(const GridPress& press) {
    // A press on the number of a row already selected keeps the selection
    // and lets a drag of the selected rows begin.
    if (press.button == 1 && press.col == Col::Number && model_.IsDataRow(press.row) &&
        grid_->IsSelection() && grid_->IsRowSelected(press.row)) {
        grid_->StartRowDrag();
        return true;
    }
    return false;
}

void ChannelList::OnStartDrag() {
    dragRows_.clear();
    // The group grid takes a drop of these channels from the shared record.
    GroupGridRules::DragRecord& drag = GroupGridRules::SharedDrag();
    // The whole record is reset first, so that no channels of an earlier drag remain marked.
    drag = GroupGridRules::DragRecord{};
    for (int row : SelectedDataRows()) {
        if (dragRows_.size() < 128) dragRows_.push_back(row);
        const int channel = ChannelOfRow(row);
        if (channel >= 0 && channel < static_cast<int>(drag.channels.size())) drag.channels[channel] = true;
    }
    // Mode 1 announces a drag with channels in it, 0 means there is nothing to drop. A drag
    // without data rows also asks for no restoring of the selection.
    drag.mode = dragRows_.empty() ? 0 : 1;
    dragRestorePending_ = !dragRows_.empty();
}

void ChannelList::OnCompleteDrag() {
    GroupGridRules::SharedDrag().mode = 0;
    // With fewer than two rows still selected the old selection is given up. This has to come
    // before RepaintSelection, which would otherwise select the dragged rows again.
    if (grid_->SelectedRowCount() < 2) dragRestorePending_ = false;
    RepaintSelection();
}

void ChannelList::OnContextMenu(wxContextMenuEvent& event) {
    // The main window shows its Edit menu; from the keyboard it opens at the
    // current cell.
    grid_->SetFocus();
    if (event.GetPosition() == wxDefaultPosition) event.SetPosition(UiUtil::GridPopupPoint(*grid_));
    event.Skip();
}

void ChannelList::OnHelp(wxHelpEvent&) {
    // Starts with the topic of the whole pane and narrows it to the grid's column or to the
    // focused child control. A grid without a current column counts as column 0.
    int rid = MakeRID(0, IDD, 0);
    if (HasGridFocus()) {
        rid = MakeRID(std::max(grid_->GetCol(), 0), IDD, IDC_GRID);
    } else if (wxWindow* focus = wxWindow::FindFocus(); focus && IsDescendant(focus) && focus->GetId() > 0) {
        rid = MakeRID(0, IDD, focus->GetId());
    }
    GridParts::OpenHelpTopic(this, rid, IDD);
}

// ---- printing ------------------------------------------------------------------------

bool ChannelList::GetHtml(std::string& out, bool withTitle) {
    // The printout is made on the first call and kept for the following ones, so the set of
    // visible columns is fixed at that point. A change to the image in between drops it, and the
    // next call starts from the beginning.
    if (!printout_) {
        std::array<bool, ColumnCount> shown{};
        for (int c = 0; c < ColumnCount; ++c) shown[c] = grid_ ? !grid_->GetColHidden(c) : true;
        printout_ = std::make_unique<ChannelGridPrint::Printout>(
            image_, ChannelGridPrint::PrintedColumns(image_, shown), GetLabel().utf8_string());
    }
    const bool more = printout_->GetHtml(out, withTitle);
    // After the last part the printout is released, so that a later print reads the image and the
    // visible columns anew. The caller repeats the call as long as the answer is true.
    if (!more) printout_.reset();
    return more;
}
