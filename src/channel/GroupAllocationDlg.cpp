/*
 * Edits the allocation of channels to groups in a grid window. The constructor loads a model from
 * the image, and the grid asks that model for texts, looks and spans as it draws. Typed text
 * reaches the model through the column bindings, while marks and the clipboard go through
 * Activate, CopyCell and PasteCell. The image is written in OnOK, so edits stay in the model until
 * then. Create has to run before the grid methods are used, because it makes the window and
 * attaches the grid.
 */
#include "channel/GroupAllocationDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "channel/GroupGrid.h"
#include "image/TagCharRule.h"
#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/GridParts.h"
#include "ui/HelpKeys.h"
#include "ui/ListChoice.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

using namespace GroupAllocationModel;

namespace {

// A function-local static exists by the time it is first asked for. It starts empty, which Run
// takes as the sign to use ShowModal.
GroupAllocationDlg::ModalRunner& Runner() {
    static GroupAllocationDlg::ModalRunner runner;
    return runner;
}

}  // namespace

namespace {

// The grid's titles in the language, under the grid's RID.
std::string Heading(const std::string& text) {
    return LangTable::TranslateRow(MakeRID(0, GroupAllocationDlg::IDD, GroupAllocationDlg::IDC_GRID), text);
}

}  // namespace

// The spec is built before allocation_ exists, since base classes are initialised ahead of
// members. This works because AllocationGridSpec only stores the accessor for later; calling it
// while building would read a pointer that is not yet constructed.
GroupAllocationDlg::GroupAllocationDlg(CloneImage& image)
    : GroupAllocationPrintScreen(image),
      GridViewControl(AllocationGridSpec([this]() -> GroupAllocationGrid& { return *allocation_; }, Heading),
                      image),
      image_(image),
      allocation_(std::make_unique<GroupAllocationGrid>()) {
    allocation_->FillFromImage(image_);
    model_.look = [this](int row, int col, GridView::CellLook& look) {
        // Row 0, column 0 and the separators keep the look they came with.
        if (row < 1 || col < 1 || IsSeparator(col)) return;
        const auto cell = allocation_->CellLook(row, col);
        look.back = cell.back;
        look.tone = cell.greyText ? GridView::TextTone::Grey : GridView::TextTone::Normal;
        look.readOnly = !allocation_->IsEditable(CellAt(row, col));
    };
    // Each group's title, tag and Group Scan cells span its four columns.
    model_.span = [](int row, int col) -> GridView::CellSpan {
        // Column 6, the first of group index 1, passes because (6 - 1) % 5 is 0, and its span
        // takes in columns 6 to 9. Column 10 is the separator and stays outside.
        if (row < TagRow || row > GroupScanRow || col < 1 || (col - 1) % 5 != 0) return {};
        return {1, 4};
    };
    model_.rowHidden = [this](int row) { return allocation_->IsRowHidden(row); };
}

GroupAllocationDlg::~GroupAllocationDlg() = default;

void GroupAllocationDlg::SetModalRunner(ModalRunner runner) {
    Runner() = std::move(runner);
}

bool GroupAllocationDlg::Create(wxWindow* parent) {
    if (!wxDialog::Create(parent, wxID_ANY, "Group Allocation", wxDefaultPosition, wxSize(900, 520),
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER))
        return false;
    AttachGrid(*new GridControl(this, IDC_GRID));
    // One Group Mode stays hidden: the box is never filled, and OK writes
    // nothing from it.
    auto* caption = new wxStaticText(this, IDC_ONE_GROUP_CAPTION, "&One Group Mode");
    auto* oneGroup = new ListChoice(this, IDC_ONE_GROUP_MODE);
    caption->Hide();
    oneGroup->Hide();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(caption, 0, wxALIGN_CENTER_VERTICAL);
    buttons->Add(oneGroup);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, IDC_CANCEL, "Cancel"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, IDC_HELP, "Help"), 0, wxALL, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid_, 1, wxEXPAND | wxALL, 4);
    column->Add(buttons, 0, wxEXPAND);
    SetSizer(column);

    // The number word goes in before the first render, because CellText puts it in front of the
    // position numbers in column 0.
    allocation_->SetNumberWord(LangTable::TranslateCommonWord("No."));
    TranslateTexts(IDD);
    BuildGrid();
    RenderGrid();
    // Follows the render, so the title rows already hold their translated texts.
    grid_->WidenColumnsToRows(0, FirstPositionRow - 1);
    // F1 asks a cell's topic by what the cell holds, not by its column.
    std::vector<HelpKeys::Named> keys;
    for (int key = 0; key < HelpKeyCount; ++key) {
        const TitleCell title = HelpKeyTitle(key);
        keys.push_back({key, model_.DisplayText(title.row, title.col)});
    }
    HelpKeys::SetGridKeys(*grid_, &HelpKey, std::move(keys));

    // Tall enough to show every position at once where the screen has the
    // room (the work area caps it as the dialog opens); a stored size wins.
    const int rowsHeight =
        GridParts::AllRowsHeight(*grid_) + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, grid_) + 2 * 4 + 4;
    const int wanted = rowsHeight + buttons->GetMinSize().y;
    // Only the height grows; the width stays as created.
    if (GetClientSize().y < wanted) SetClientSize(GetClientSize().x, wanted);
    WindowPlacement::RestoreWindow(this, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, 600, 400,
                                   SettingsSection);
    // Set after the restore, so the size the dialog opens with becomes the smallest it can be
    // dragged to.
    SetMinSize(GetSize());
    KeepSavedPlacement(SettingsSection);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    // The Cancel button has an id of its own and needs this binding. The close box below takes the
    // same path, so both save the placement.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDC_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    grid_->Bind(wxEVT_KEY_DOWN, &GroupAllocationDlg::OnGridKey, this);
    GridParts::BindContextMenu(*grid_, *this,
                               [](wxMenu& menu) { GridParts::AppendClipboardItems(menu, false); });
    GridParts::BindClipboardCommands(*this, {{}, {}, [this] { CopyCell(); }, [this] { PasteCell(); }});
    return true;
}

int GroupAllocationDlg::Run(wxWindow* parent) {
    // A caller may have run Create already; the handle test keeps the window from being built
    // twice. A failed creation reads as Cancel, so Edit reports false.
    if (!GetHandle() && !Create(parent)) return wxID_CANCEL;
    if (Runner()) return Runner()(*this);
    return ShowModal();
}

bool GroupAllocationDlg::Edit(wxWindow* parent, CloneImage& working) {
    GroupAllocationDlg dialog(working);
    return dialog.Run(parent) == wxID_OK;
}

void GroupAllocationDlg::SavePlacement() {
    WindowPlacement::Save(this, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, SettingsSection);
    if (grid_) WindowPlacement::SaveGridWidths(*grid_, SettingsSection);
}

void GroupAllocationDlg::OnOK() {
    // An open editor is committed first; its text would otherwise miss the store below and be lost
    // on closing.
    if (grid_ && grid_->EditingState()) grid_->SaveEditControlValue();
    allocation_->StoreToImage(image_);
    SavePlacement();
    // EndModal is valid only while the dialog runs modally. A runner may drive it without that,
    // and then the return code alone carries the result.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

// Neither commits an open editor nor stores the model, yet keeps the window placement and column
// widths just as OnOK does.
void GroupAllocationDlg::OnCancel() {
    SavePlacement();
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        SetReturnCode(wxID_CANCEL);
}

// ---- the grid ----------------------------------------------------------------------------

void GroupAllocationDlg::BuildGrid() {
    grid_->SetRedraw(false);
    // A column gets the wider of its table width and the width it already has, so this step cannot
    // narrow one.
    for (int col = 0; col < GridCols; ++col)
        if (!IsSeparator(col))
            grid_->SetDesignColWidth(
                col, std::max(static_cast<int>(ColumnAt(col).width), grid_->GetDesignColWidth(col)));
    grid_->SetRedraw(true);
}

void GroupAllocationDlg::RenderGrid() {
    if (grid_) RefreshGrid();
}

// The text is ignored: the model's picture flag decides whether the check picture is drawn.
const wxBitmap* GroupAllocationDlg::PictureOf(int row, int col, const std::string&) const {
    if (col == 0 || IsSeparator(col)) return nullptr;
    return allocation_->CellLook(row, col).picture ? &GroupCheckPicture() : nullptr;
}


// Passes the model's group count, so the columns of groups the image does not have classify as no
// cell.
Cell GroupAllocationDlg::CellAt(int row, int col) const {
    return Classify(row, col, allocation_->GroupCount());
}

void GroupAllocationDlg::EndEdit(int row, int col) {
    GridViewControl::EndEdit(row, col);
    // Whatever was typed, the grid shows the model: a name shows in every
    // position of its channel.
    CallAfter([this] { RenderGrid(); });
}

bool GroupAllocationDlg::RunAction(int action, int row, int col) {
    if (action == GridView::CellAction::None) return false;
    Activate(row, col);
    return true;
}

// Tag cells open the editor and return without a redraw, since the model has not changed yet and
// EndEdit redraws later. The other kinds act on the model at once and end in RenderGrid.
void GroupAllocationDlg::Activate(int row, int col) {
    const Cell cell = CellAt(row, col);
    switch (cell.kind) {
        case CellKind::GroupTag:
        case CellKind::Tag:
            if (allocation_->IsEditable(cell)) {
                grid_->SetRow(row);
                grid_->SetCol(col);
                grid_->EditCell();
            }
            return;
        case CellKind::ChannelNo: {
            // Every selected row of the column, or the cell alone.
            std::vector<int> rows;
            // Title rows in the selection are dropped, as they have no position. With fewer than
            // two position rows left, the activated cell counts instead, even if the one selected
            // row is another.
            for (int r : grid_->SelectedRows())
                if (r >= FirstPositionRow) rows.push_back(r);
            if (rows.size() < 2) rows = {row};
            for (int r : rows) allocation_->ToggleInUse(cell.group, r - FirstPositionRow);
            break;
        }
        default:
            allocation_->Activate(cell);
            break;
    }
    RenderGrid();
}

void GroupAllocationDlg::CopyCell() {
    Clipboard::CopyText(this, allocation_->CopyText(grid_->GetRow(), grid_->GetCol()));
}

void GroupAllocationDlg::PasteCell() {
    // Paste answers false for a refused or unchanged value, and the redraw is then skipped.
    if (allocation_->Paste(CellAt(grid_->GetRow(), grid_->GetCol()), Clipboard::PasteText(this)))
        RenderGrid();
}

void GroupAllocationDlg::OnGridKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // The grid has no row commands.
    switch (ClipboardKeyOf(event)) {
        case GridClipboardKey::Copy:
            CopyCell();
            return;
        case GridClipboardKey::Paste:
            PasteCell();
            return;
        default:
            break;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_SPACE) {
        // The key goes on to the default handling only when the gesture handler declines it.
        if (!GestureKey(event)) event.Skip();
        return;
    }
    event.Skip();
}

