/*
 * Shows one group's member slots in a grid and turns typing, keys, menu commands, pasted text and
 * drags into changes of the image. BuildControls hooks the grid's events to the handlers; these
 * subtract the header rows to get a slot, ask Group() for the group, and leave the storing to the
 * functions of GroupGridRules. Afterwards the row or the whole grid is read from the image again,
 * and Changed() tells the registered handler. A drag passes its channel numbers through the one
 * shared DragRecord, whose mode is 0 when no drag is running.
 */
#include "channel/GroupGrid.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>

#include <algorithm>

#include "channel/ChannelInfoDlg.h"
#include "image/ImageHost.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/GridParts.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

using namespace GroupGridRules;

namespace {

constexpr double kFontPoints = 8.25;
constexpr GridView::Rgb kGrey{170, 170, 170};
}  // namespace

const wxBitmap& GroupCheckPicture() { return UiUtil::TickPicture(); }

GroupListGrid::GroupListGrid(CloneImage& image)
    : PrintableScreen(IDD), GridViewControl(GroupGridSpec(), image), image_(image) {
    // The group is asked for at each call, so the model follows the pane selector without being
    // told. Group 2 (0-based) starts at record 32.
    model_.firstRecord = [this] { return GroupGridRules::RecordOf(Group(), 0); };
    model_.look = [this](int row, int col, GridView::CellLook& look) {
        if (model_.IsDataRow(row) && col >= 1) look.back = IsGreyColumn(image_, col) ? kGrey : GridView::White;
    };
}

GroupListGrid::~GroupListGrid() {
    // While the auto-width flag is set the widths are not written, so the stored ones stay as they
    // were.
    if (grid_ && !AutoGridWidth::AutoWidthFlag()) WindowPlacement::SaveGridWidths(*grid_, SettingsSection);
}

void GroupListGrid::BuildControls() {
    AttachGrid(*GridParts::FillWithGrid(this, IDC_GRID));

    GridHooks& hooks = grid_->Hooks();
    // EndEdit gets only a row and a column, so the key is noted here for it to tell Enter from
    // other ways of leaving the editor.
    hooks.editorKeyDown = [this](int, int, int key) { lastEditKey_ = key; };
    hooks.selectionChanged = [this](int, int) { OnSelChange(); };
    hooks.pressing = [this](const GridPress& press) {
        TellHelp();
        // A press on the channel cell of an already selected row is taken
        // from the grid, so the selection stays, and moved on with the button
        // held it drags the selected rows; unless the radio's rotary switch
        // or a type-4 group forbids it.
        const bool forbidden =
            ItemMap::GetRotarySwAction(image_) == 1 || Version::HasFeature_1_9(image_, Group());
        if (press.button == 1 && press.col == Col::Channel && press.row >= HeaderRows &&
            grid_->IsRowSelected(press.row) && !forbidden) {
            grid_->ArmRowDrag();
            return true;
        }
        return false;
    };
    hooks.dragStarting = [this] {
        OnStartDrag();
        return DragEffect::CopyOrMove;
    };
    hooks.dropped = [this](int row, int, DragEffect offered) {
        DropOn(row);
        return offered;
    };
    // A drag that ends, dropped or not, leaves mode 0, and DropOn ignores a record in that mode.
    hooks.dragEnded = [](DragEffect) { SharedDrag().mode = 0; };
    grid_->Bind(wxEVT_KEY_DOWN, &GroupListGrid::OnGridKey, this);
    // The program's row command ids are above what the toolkit takes for a
    // menu item: the menu's entries have ids of their own.
    GridParts::BindContextMenu(*grid_, *this, [](wxMenu& menu) {
        menu.Append(GridParts::RowCopyMenuId, "Row &Copy\tCtrl+C");
        menu.Append(GridParts::RowPasteMenuId, "Row &Paste\tCtrl+V");
    });
    GridParts::BindClipboardCommands(
        *this, {[this] { RowCopy(); }, [this] { RowPaste(); }, [this] { Copy(); }, [this] { Paste(); }});
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { RowCopy(); }, ID_ROW_COPY);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { RowPaste(); }, ID_ROW_PASTE);
    Bind(wxEVT_HELP, [this](wxHelpEvent&) {
        GridParts::OpenHelpTopic(this, MakeRID(std::max(grid_->GetCol(), 0), IDD, IDC_GRID), IDD);
    });
}

bool GroupListGrid::OnInitDialog() {
    grid_->SetFontSize(kFontPoints * WindowPlacement::LoadFontSize());
    UiUtil::TranslateWindowTexts(this, IDD);
    RebuildGrid();
    PaneBaseDlg::OnInitDialog();
    // The ship mode's automation keeps the focus where it is.
    return Host().AppMode() != 4;
}

int GroupListGrid::Group() const {
    // The selector counts only while this pane is the active one; otherwise the group last given
    // to SetGroup holds. The clamp to 0-7 keeps records within 0-127, as group 7, slot 15 is 7 x
    // 16 + 15 = 127.
    if (PaneHost* host = MainPaneHost(); host && host->ActivePane() == this)
        return std::clamp(host->SelectedGroup(), 0, 7);
    return group_;
}

void GroupListGrid::SetGroup(int group) {
    group_ = std::clamp(group, 0, 7);
    RebuildGrid();
}

void GroupListGrid::RebuildGrid() {
    if (!grid_) return;
    grid_->SetRedraw(false);
    // The record count has to be set before the loop below, which model_.Rows() bounds. With 8
    // channels in the image only 8 of the 16 slots get a row.
    model_.SetRecords(RowCount(image_));
    ShowShape();
    ShowHeaderIn(MakeRID(0, IDD, IDC_GRID));
    WindowPlacement::LoadGridWidths(*grid_, SettingsSection,
                                    GridParts::WidthDefaults(std::span(GroupGridColumns).first(ColumnCount)));
    model_.Refresh();
    for (int row = HeaderRows; row < model_.Rows(); ++row) ShowRowFromModel(row);
    grid_->SetRedraw(true);
}

void GroupListGrid::RefreshFromImage() {
    RebuildGrid();
}

// The mark columns show the check on every filled slot.
const wxBitmap* GroupListGrid::PictureOf(int row, int col, const std::string&) const {
    if (col != Col::Scan && col != Col::Priority) return nullptr;
    return Member(image_, Group(), SlotOfRow(row)) >= 0 ? &GroupCheckPicture() : nullptr;
}

void GroupListGrid::UpdateGridRow(int row, int) {
    if (model_.IsDataRow(row)) RefreshRow(row);
}

int GroupListGrid::GetRowIndex(int gridRow) const {
    if (!grid_ || gridRow < HeaderRows || gridRow >= model_.Rows()) return -1;
    // Goes by the text on screen, not by the slot in the image, and turns the 1-based number into
    // a 0-based index: "12" answers 11. An empty or non-numeric cell answers -1.
    const std::string text = model_.DisplayText(gridRow, Col::Channel);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(text) - 1;
}

int GroupListGrid::GetCurrentIndex() const {
    return grid_ ? GetRowIndex(grid_->GetRow()) : -1;
}

std::vector<int> GroupListGrid::SortedSelectedRows() const {
    if (!grid_) return {};
    auto rows = GridParts::SelectedRowsIn(*grid_, HeaderRows, model_.Rows());
    // Ranges joins only neighbours, and callers take front() as the topmost row, so both need
    // ascending order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool GroupListGrid::IsFirstSelectedChannelEmpty() const {
    const auto rows = SortedSelectedRows();
    return !rows.empty() && model_.DisplayText(rows.front(), Col::Channel).empty();
}

void GroupListGrid::AssignChannelToSelection(int channel) {
    const auto rows = SortedSelectedRows();
    if (rows.empty()) return;
    // The channel is 0-based, and only the topmost selected slot receives it, however many rows
    // are selected. The row is redrawn even if the assignment is refused.
    if (AssignChannel(image_, Group(), SlotOfRow(rows.front()), channel)) Changed();
    RefreshRow(rows.front());
}

void GroupListGrid::OnIndexChanged(int) {
    RebuildGrid();
}

bool GroupListGrid::IsGridFocused() const {
    wxWindow* focus = wxWindow::FindFocus();
    // A nonzero editing state answers false, even with the focus inside the grid.
    return grid_ && grid_->EditingState() == 0 && focus && (focus == grid_ || grid_->IsDescendant(focus));
}

void GroupListGrid::AddPaneMenuItems(std::vector<PaneMenuItem>& items) const {
    items.push_back({ID_ROW_COPY, "Row &Copy\tCtrl+C"});
    items.push_back({ID_ROW_PASTE, "Row &Paste\tCtrl+V"});
}

void GroupListGrid::RestoreFocus() {
    if (grid_) grid_->SetFocus();
}

void GroupListGrid::FitColumnWidths() {
    if (grid_) GridParts::FitColumnWidths(*grid_, SettingsSection);
}

void GroupListGrid::RegisterGridPage() {
    AutoGridWidth::RegisterPane<GroupListGrid>();
}

void GroupListGrid::Changed() {
    if (changed_) changed_();
}

// ---- editing ------------------------------------------------------------------------

void GroupListGrid::EndEdit(int row, int col) {
    // A text that is no channel number stays as typed; nothing is stored.
    if (col == Col::Channel && !IsChannelNumberText(model_.DisplayText(row, col))) return;
    GridViewControl::EndEdit(row, col);
    // On the last row the cursor stays, as there is no row below it.
    if (lastEditKey_ == WXK_RETURN && row + 1 < model_.Rows()) grid_->SetRow(row + 1);
    // Cleared so that a later edit left by other means is not taken for one ended with Enter.
    lastEditKey_ = 0;
}

void GroupListGrid::CellsChanged(const std::vector<int>&, int, bool) {
    Changed();
}

bool GroupListGrid::RunAction(int action, int row, int col) {
    if (action == GridView::CellAction::Popup) {
        OpenInfo(row);
        return true;
    }
    return GridViewControl::RunAction(action, row, col);
}

void GroupListGrid::OpenInfo(int row) {
    const int channel = Member(image_, Group(), SlotOfRow(row));
    if (channel < 0) return;
    if (!ChannelInfoDlg::EditChannel(this, image_, channel)) return;
    RefreshRow(row);
    // A channel may sit in several slots, as storing does not look for duplicates, so redrawing
    // this row alone could leave others with old texts. The host is told which channel changed;
    // without a host the whole grid is rebuilt.
    if (PaneHost* host = MainPaneHost())
        host->ChannelChanged(channel);
    else
        RebuildGrid();
}

void GroupListGrid::OnGridKey(wxKeyEvent& event) {
    const int row = grid_->GetRow(), col = grid_->GetCol();
    // A key handled here returns without Skip(), which ends its processing; only keys of the
    // default branch go on to the grid's own handling.
    switch (event.GetKeyCode()) {
        case WXK_SPACE:
            Gesture(GridView::Gesture::Space, row, col);
            return;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            Gesture(GridView::Gesture::Enter, row, col);
            return;
        case WXK_DELETE:
            DeleteRows();
            return;
        case WXK_F2:
        case WXK_F4:
            if (row >= HeaderRows && CanStartEdit(col)) grid_->EditCell();
            return;
        default:
            event.Skip();
    }
}

// ---- rows and clipboard ------------------------------------------------------------------

namespace {

// Runs of consecutive rows.
std::vector<std::pair<int, int>> Ranges(const std::vector<int>& rows) {
    // Expects ascending rows: 2, 3, 5 becomes the runs 2-3 and 5-5.
    std::vector<std::pair<int, int>> ranges;
    for (int row : rows) {
        if (!ranges.empty() && ranges.back().second + 1 == row)
            ranges.back().second = row;
        else
            ranges.push_back({row, row});
    }
    return ranges;
}

}  // namespace

void GroupListGrid::ForEachSelectedRun(void (*operation)(CloneImage&, int group, int first, int last)) {
    const auto ranges = Ranges(SortedSelectedRows());
    // Grid rows become slots here, so rows 2-4 reach the operation as slots 0-2. Row Copy and Row
    // Paste read and write only inside their own run, so one run does not disturb another.
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
        operation(image_, Group(), SlotOfRow(it->first), SlotOfRow(it->second));
    if (!ranges.empty()) {
        RebuildGrid();
        Changed();
    }
}

void GroupListGrid::RowCopy() {
    ForEachSelectedRun(GroupGridRules::RowCopy);
}

void GroupListGrid::RowPaste() {
    ForEachSelectedRun(GroupGridRules::RowPaste);
}

void GroupListGrid::DeleteRows() {
    RowPaste();
    // Comes last because RowPaste takes its rows from the selection.
    grid_->ClearSelection();
}

void GroupListGrid::Copy() {
    if (!grid_) return;
    Clipboard::CopyText(this, model_.DisplayText(grid_->GetRow(), grid_->GetCol()));
}

void GroupListGrid::Paste() {
    const std::string text = Clipboard::PasteText(this);
    bool changed = false;
    for (int row : SortedSelectedRows()) {
        // The text is taken as a channel number whichever column the cursor is in, so "7" puts
        // channel 7 into each selected slot if the image has that many channels. One notice after
        // the loop serves all rows.
        if (CommitChannelNumber(image_, Group(), SlotOfRow(row), text) == Commit::Stored) changed = true;
        RefreshRow(row);
    }
    if (changed) Changed();
}

// ---- drag and drop ---------------------------------------------------------------------------

void GroupListGrid::OnStartDrag() {
    DragRecord& drag = SharedDrag();
    // Clears what an earlier drag left, channel flags and result included, and sets the numbers
    // back to -1.
    drag = DragRecord{};
    drag.mode = 2;
    int n = 0;
    for (int row : SortedSelectedRows()) {
        // The record has room for 8 numbers; further rows are left out. Rows without a channel
        // number take no place in it, so 3, empty, 7 is recorded as 3, 7.
        if (n >= static_cast<int>(drag.numbers.size())) break;
        const int channel = GetRowIndex(row);
        if (channel >= 0) drag.numbers[n++] = channel + 1;
    }
}

void GroupListGrid::DropOn(int row) {
    DragRecord& drag = SharedDrag();
    if (row < HeaderRows || drag.mode == 0) return;
    const auto numbers = DroppedChannelNumbers(drag);
    // The numbers were copied into the record when the drag started, so a drop over the dragged
    // rows themselves does not alter them midway. The source slots are not emptied here.
    if (WriteChannels(image_, Group(), SlotOfRow(row), numbers) > 0) Changed();
    drag.result = drag.mode == 2 ? 2 : 3;
    RebuildGrid();
}

void GroupListGrid::OnSelChange() {
    // The host calls in TellHelp could bring about another selection change; the flag drops such a
    // nested call.
    if (inSelChange_) return;
    inSelChange_ = true;
    Host().Log("SelChangeZoneList\n");
    TellHelp();
    inSelChange_ = false;
}

void GroupListGrid::TellHelp() {
    PaneHost* host = MainPaneHost();
    if (!host || !grid_) return;
    host->ShowHelpForRID(IDD, IDC_GRID, std::max(grid_->GetCol(), 0));
    host->ShowRelatedItems(IDD, std::max(grid_->GetCol(), 0));
}

// ---- printing ------------------------------------------------------------------------

std::string& GroupListGrid::GetHtml(std::string& out, PrintContext context, bool*, bool) {
    // A context brings its own image to print; without one the pane's image is used. The group is
    // the pane's in both cases.
    const CloneImage& image = context ? *context : image_;
    TextPrintGrid table(HeaderRows, PrintCells(image, Group()));
    std::string page;
    GridTableHtml(page, table, 0, table.Rows() - HeaderRows, true);
    // The cache keeps this page alone, while the output string is appended to and may already hold
    // other text.
    ClassCache().html = page;
    out += page;
    return out;
}
