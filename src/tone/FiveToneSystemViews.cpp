/*
 * Connects the three grids of 5-tone settings to their popups, sample playback and drag and drop.
 * The encode and decode grids put their selected rows into one program-wide drag state when a drag
 * starts, and the systems grid uses that state when something is dropped on it. Popup choices in
 * the systems and decode grids go through ChooseFromPopup, which stores the chosen text in the
 * model and redraws the row. The systems grid also has two radio buttons that write the setup
 * value to the image and move the cursor.
 */
#include "tone/FiveToneSystemViews.h"

#include <wx/app.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "image/ItemListLookup.h"
#include "image/ItemsTone.h"
#include "language/Language.h"
#include "ui/MessageService.h"
#include "ui/PopupDlg.h"
#include "ui/UiUtil.h"

using namespace GridView;
using namespace FiveToneViews;

// Created on first use and kept until the program ends. Each new drag overwrites the selection
// left by the one before.
FiveToneViews::DragState& FiveToneDragState() {
    static FiveToneViews::DragState state;
    return state;
}

bool ChooseFromPopup(GridViewPanel& view, int row, int col, const std::string& caption, int key) {
    auto& model = view.Model();
    const ItemList rows = ListRows(model.Column(col).list);
    if (rows.empty()) return false;
    // The cell's text passes through ProgramText before the lookup, and the chosen text through
    // ShownText before it is stored. A text that is not in the list makes the current value -1.
    const int at = FindTableRow(rows, model.ProgramText(col, model.Text(row, col)));
    const std::int32_t current = at < 0 ? -1 : rows[static_cast<std::size_t>(at)].value;
    int chosen = -1;
    if (PopupDlg::Popup(&view, caption, model.Column(col).list, current, std::nullopt, chosen, key) !=
        wxID_OK)
        return false;
    // chosen is an index into rows, whereas current is a row's value; the two must not be mixed
    // up. An index outside the list leaves the cell unchanged.
    if (chosen < 0 || chosen >= static_cast<int>(rows.size())) return false;
    // The text has to be in the model first, as CommitCell is given only the position.
    model.SetText(row, col, model.ShownText(col, rows[static_cast<std::size_t>(chosen)].text));
    model.CommitCell(row, col);
    view.RefreshRow(row);
    return true;
}

// ---- systems -------------------------------------------------------------------------

FiveToneSystemsView::FiveToneSystemsView(wxWindow* parent, CloneImage& image, int serviceMode)
    : GridViewPanel(parent, SystemSpec(image, serviceMode), image, SystemGridId, "Tone5_System",
                    SystemFormId) {
    SetName("5-Tone System");
    // wxRB_GROUP opens a group that the next radio button joins, so choosing one clears the other.
    standard_ = new wxRadioButton(this, IDC_STANDARD, "Standard Setup Item", wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP);
    advanced_ = new wxRadioButton(this, IDC_ADVANCED, "Advanced Setup Item");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(standard_, 0, wxALL, 4);
    buttons->Add(advanced_, 0, wxALL, 4);
    AddAboveGrid(buttons);
    standard_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSetupButton(IDC_STANDARD); });
    advanced_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSetupButton(IDC_ADVANCED); });
    // The option buttons are the form's own texts.
    UiUtil::TranslateWindowTexts(this, SystemFormId);
    ApplySetupMode();
}

// Setup value 2 checks the advanced button, any other value the standard one. SetValue sends no
// radio button event, so showing the stored setup does not run OnSetupButton, which would write 2
// or 0 to the image.
void FiveToneSystemsView::ApplySetupMode() {
    const bool advanced = ItemMap::GetTone5Setup(model_.Image()) == 2;
    advanced_->SetValue(advanced);
    standard_->SetValue(!advanced);
    // The buttons only move the cursor to the settings of the chosen setup.
    grid_->SetCol(advanced ? SystemCol::DecodeCode1 : SystemCol::RepeaterTable);
}

void FiveToneSystemsView::OnSetupButton(int id) {
    ItemMap::SetTone5Setup(model_.Image(), id == IDC_ADVANCED ? 2 : 0);
    grid_->SetCol(id == IDC_ADVANCED ? SystemCol::DecodeCode1 : SystemCol::RepeaterTable);
}

// An empty repeater table cell opens no popup unless the model lists it as invalid; then the list
// still opens, so that a value can be picked for it.
bool FiveToneSystemsView::RunAction(int action, int row, int col) {
    if (action != CellAction::Popup) return GridViewPanel::RunAction(action, row, col);
    const std::string caption = SystemPopupCaption(col, model_.RecordOf(row));
    if (caption.empty()) return true;
    // No repeater format to choose while the system has no repeater code.
    if (col == SystemCol::RepeaterTable && model_.Text(row, col).empty() &&
        !model_.InvalidCells().count({row, col}))
        return true;
    ChooseFromPopup(*this, row, col, caption, MakeRID(0, WindowId, SystemGridId));
    return true;
}

// The two SetRedraw calls must stay paired, also when DropOnSystem returns false and no row is
// refreshed. The offered effect is ignored and the answer is Copy in either case.
DragEffect FiveToneSystemsView::OnDrop(int row, int col, DragEffect) {
    grid_->SetRedraw(false);
    if (DropOnSystem(model_, FiveToneDragState(), row, col))
        for (int r = model_.HeaderRows(); r < model_.Rows(); ++r) RefreshRow(r);
    grid_->SetRedraw(true);
    return DragEffect::Copy;
}

// ---- encode codes ---------------------------------------------------------------------

FiveToneEncodeView::FiveToneEncodeView(wxWindow* parent, CloneImage& image)
    : GridViewPanel(parent, EncodeSpec(), image, EncodeGridId, "Tone5_Encode", EncodeFormId) {}

// Replaces the whole drag state with the current selection, marked 2 for encode codes; the decode
// view marks its own with 3.
void FiveToneEncodeView::OnStartDrag() {
    FiveToneDragState() = MakeDrag(model_, 2, grid_->SelectedRows());
}

// ---- decode codes ---------------------------------------------------------------------

FiveToneDecodeView::FiveToneDecodeView(wxWindow* parent, CloneImage& image,
                                       std::filesystem::path programFolder)
    : SampleDecodeView(parent, DecodeSpec(image), image, DecodeGridId, "Tone5_Decode", DecodeFormId,
                       std::move(programFolder), DecodeCol::Play) {
    RefreshGrid();  // pictures of the play column
}

// The input check comes first, so a cell that takes no input neither plays a sample nor opens a
// list. Own returns false even after playing, while Popup returns true even in a column without a
// list.
bool FiveToneDecodeView::RunAction(int action, int row, int col) {
    if (!model_.TakesInput(row, col)) return false;
    switch (action) {
        case CellAction::Own:  // play
            if (col == DecodeCol::Play) PlayToneSample(row);
            return false;
        case CellAction::Popup:
            if (col == DecodeCol::TranspondCode)
                ChooseFromPopup(*this, row, col, TranspondPopupCaption(DecodeRecordOf(model_, row)),
                                MakeRID(4, WindowId, DecodeGridId));
            return true;
        default:
            return GridViewPanel::RunAction(action, row, col);
    }
}

std::filesystem::path FiveToneDecodeView::SampleOf(int row) const {
    return SampleFile(model_.Image(), DecodeRecordOf(model_, row), ProgramFolder());
}

void FiveToneDecodeView::OnStartDrag() {
    FiveToneDragState() = MakeDrag(model_, 3, grid_->SelectedRows());
}
