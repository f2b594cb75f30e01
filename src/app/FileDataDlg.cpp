/*
 * Shows the radio image as an editable hexadecimal dump and moves through it by page, by arrow or
 * by address. EditImage runs the dialog on a copy; a finished cell edit goes into that copy
 * through the grid view, and Close ends a pending edit before the dialog returns its code. Page
 * text and arrows both pass through OnPageText to SelectPage, while the jump dialog turns its
 * choice into an address and places the same grid's cursor itself. The jump choices sit in one
 * static record shared by successive jump dialogs.
 */
#include "app/FileDataDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdio>

#include "app/AppTables.h"
#include "app/FileDataMap.h"
#include "profile/SettingsFile.h"
#include "ui/EditRules.h"
#include "ui/FieldEdit.h"
#include "ui/GridControl.h"
#include "ui/GridView.h"
#include "ui/ListChoice.h"
#include "ui/UiUtil.h"
#include "ui/UpDownCtrl.h"
#include "ui/WindowPlacement.h"

namespace {
constexpr int kHeaderRows = FileDataMap::GridHeaderRows, kHeaderCols = FileDataMap::FirstByteColumn;
constexpr PageControlSpec kPageSpec{FileDataDlg::IDC_PAGE, 2, 8.0, 15.0, EditKind::Frequency, 0};
// The number 995327 is 0xF2FFF, the highest address PlaceAddress takes; addresses in the gaps
// below it are turned away there.
constexpr PageControlSpec kAddressSpec{FileDataJumpDlg::IDC_ADDRESS, 5, 0, 995327, EditKind::Hex, 0};

// The grid's cursor and top row on a data row and byte column.
void PlaceCursor(GridControl& grid, int dataRow, int byteCol) {
    // Grid positions count the header row and the address column, so data row 64, byte 0 is grid
    // row 65, column 1.
    grid.SetCol(kHeaderCols + byteCol);
    grid.SetTopRow(kHeaderRows + dataRow);
    grid.SetRow(kHeaderRows + dataRow);
}
}  // namespace

// The dump on the grid-view framework: typed digits, the byte stored as the
// edit ends.
class FileDataDlg::ByteGrid : public GridViewControl {
  public:
    ByteGrid(GridControl& grid, CloneImage& image) : GridViewControl(FileDataMap::MakeSpec(), image) {
        AttachGrid(grid);
    }
};

// ---- FileDataDlg ------------------------------------------------------------------

FileDataDlg::FileDataDlg(wxWindow* parent, CloneImage& image)
    : AppDialog(parent, wxID_ANY, "File Data", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      image_(image) {
    grid_ = new GridControl(this, IDC_GRID, wxDefaultPosition, wxSize(-1, 420));
    // The view attaches to the grid in its constructor and SetupGrid reads the view's model, so
    // grid, view and setup must come in this order.
    bytes_ = std::make_unique<ByteGrid>(*grid_, image_);
    SetupGrid();

    auto* jump = new wxButton(this, IDC_JUMP, "Jump(&G)");
    pageEdit_ = new PageCodeEdit(this, IDC_PAGE, wxDefaultPosition, wxSize(40, -1));
    pageEdit_->SetEditConfig(kPageSpec);
    upDown_ = new UpDownCtrl(this, IDC_UPDOWN);
    // The up arrow goes towards the header area: the position is the page negated.
    upDown_->SetRange(-FileDataMap::LastPage, -FileDataMap::HeaderPage);
    ok_ = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(jump, wxSizerFlags().CenterVertical().Border(wxRIGHT, 8));
    buttons->Add(pageEdit_, wxSizerFlags().CenterVertical());
    buttons->Add(upDown_, wxSizerFlags().CenterVertical().Border(wxRIGHT, 8));
    buttons->AddStretchSpacer();
    buttons->Add(ok_, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(cancel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid_, wxSizerFlags(1).Expand().Border(wxALL, 8));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    SetSizer(column);
    TranslateTexts(IDD);
    Fit();
    // The width is the template's; only the height grows.
    initialSize_ = GetSize();
    SetMinSize(initialSize_);
    SetMaxSize(wxSize(initialSize_.x, -1));
    WindowPlacement::SetStoredSize(this, initialSize_.x, GetProfileInt(SettingsSection, "Y", initialSize_.y),
                                   initialSize_.x, initialSize_.y);

    bytes_->RefreshGrid();
    upDown_->SetValue(-currentPage_);
    if (currentPage_ >= 0) {
        pageEdit_->SetText(FileDataMap::PageText(currentPage_));
        SelectPage(currentPage_);
    }

    jump->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenJump(); });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenJump(); }, ID_JUMP_COMMAND);
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'G', ID_JUMP_COMMAND}};
    // The accelerator arrives as a menu event, so Ctrl+G reaches OpenJump through the menu binding
    // and not through the button.
    SetAcceleratorTable(wxAcceleratorTable(1, keys));
    pageEdit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnPageText(); });
    upDown_->Bind(wxEVT_SPIN, &FileDataDlg::OnSpin, this);
    // OK is a button only: Enter pressed elsewhere does not close the editor.
    ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(wxID_OK); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(wxID_CANCEL); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Close(wxID_CANCEL); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // While a cell editor is open, Escape is passed on, so that it does not close the whole
        // dialog.
        if (event.GetKeyCode() == WXK_ESCAPE && !grid_->IsCellEditControlShown())
            Close(wxID_CANCEL);
        else
            event.Skip();
    });
}

bool FileDataDlg::EditImage(wxWindow* parent, CloneImage& image) {
    // The dialog keeps a reference to the copy, so the copy is declared first and outlives it.
    CloneImage working = image;
    FileDataDlg dialog(parent, working);
    if (dialog.ShowModal() != wxID_OK) return false;
    image = working;
    return true;
}

// Defined here, where ByteGrid is a complete type, because the unique_ptr member needs that to
// delete it.
FileDataDlg::~FileDataDlg() = default;

void FileDataDlg::SetupGrid() {
    const auto& model = bytes_->Model();
    // A fixed-width face keeps the bytes in columns.
    grid_->SetDefaultCellFont(wxFont(wxFontInfo(GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE)));
    for (int c = 0; c < model.Cols(); ++c) grid_->SetDesignColWidth(c, model.Column(c).width);
}

// Page 3 goes to data row 256 (64 + 64 * 3) with the arrows at -3. The page edit is not rewritten,
// so text still being typed stays as it is. Expects a page from -1 to 15.
void FileDataDlg::SelectPage(int newPage) {
    currentPage_ = newPage;
    PlaceCursor(*grid_, FileDataMap::FirstRowOfPage(newPage), 0);
    upDown_->SetValue(-newPage);
}

// Follows the typing: "0" selects page 0 and "0C" then page 12. Text that names no page leaves the
// grid where it is, and so does a change while the dialog is not shown.
void FileDataDlg::OnPageText() {
    if (!IsShown()) return;
    std::string text = pageEdit_->GetText();
    if (text == "p") text = "P";
    if (const auto newPage = FileDataMap::PageFromText(text)) SelectPage(*newPage);
}

void FileDataDlg::OnSpin(wxSpinEvent& event) {
    // The text change selects the page.
    pageEdit_->SetText(FileDataMap::PageText(-event.GetPosition()));
    // Called directly so that the page is selected whether or not setting the text raises an
    // event; running twice for one step selects the same page again.
    OnPageText();
}

void FileDataDlg::OpenJump() {
    FileDataJumpDlg jump(this, *grid_);
    jump.ShowModal();
}

void FileDataDlg::Close(int code) {
    // Ending the edit stores the typed byte in the image; without this, OK pressed while a cell is
    // open could lose that byte.
    if (grid_->IsCellEditControlShown()) grid_->DisableCellEditControl();
    const wxSize size = GetSize();
    WriteProfileInt(SettingsSection, "X", size.x);
    WriteProfileInt(SettingsSection, "Y", size.y);
    EndModal(code);
}

// ---- FileDataJumpDlg ---------------------------------------------------------------

FileDataJumpDlg::Remembered& FileDataJumpDlg::Choices() {
    static Remembered choices;
    return choices;
}

FileDataJumpDlg::FileDataJumpDlg(wxWindow* parent, GridControl& grid)
    : AppDialog(parent, wxID_ANY, "Jump"), grid_(grid) {
    auto* caption = new wxStaticText(this, IDC_CAPTION, "Address Jump");
    selectBlock_ = new wxRadioButton(this, IDC_SELECT_BLOCK, "Select Block", wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
    area_ = new ListChoice(this, IDC_AREA, wxSize(260, -1));
    addressMode_ = new wxRadioButton(this, IDC_ADDRESS_MODE, "Address");
    address_ = new FieldEdit(this, IDC_ADDRESS, wxDefaultPosition, wxSize(80, -1));
    address_->SetEditConfig(kAddressSpec);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");

    auto* choices = new wxFlexGridSizer(2, wxSize(10, 6));
    choices->Add(selectBlock_, wxSizerFlags().CenterVertical());
    choices->Add(area_, wxSizerFlags().Expand());
    choices->Add(addressMode_, wxSizerFlags().CenterVertical());
    choices->Add(address_);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(cancel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(caption, wxSizerFlags().Border(wxALL, 10));
    column->Add(choices, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 10));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 10));
    SetSizer(column);
    TranslateTexts(IDD);

    // The table ends at the ItemListEnd row. Rows are appended in table order because OnOk uses
    // the selected row as an index into JumpList.
    for (const auto& row : AppTables::JumpList) {
        if (row.value == ItemListEnd) break;
        area_->Append(wxString::FromUTF8(row.text));
    }
    const Remembered& kept = Choices();
    if (kept.areaRow >= 0 && kept.areaRow < static_cast<int>(area_->GetCount()))
        area_->SetSelection(kept.areaRow);
    // Zero is a valid address, so only a negative value means that none was kept.
    if (kept.address >= 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%05X", static_cast<unsigned>(kept.address));
        address_->SetText(text);
    }
    (kept.mode == 1 ? selectBlock_ : addressMode_)->SetValue(true);
    // Setting a radio button from code raises no event, so the matching field is enabled by hand.
    ApplyMode(kept.mode);
    Fit();

    selectBlock_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ApplyMode(1); });
    addressMode_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ApplyMode(0); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
}

void FileDataJumpDlg::ApplyMode(int mode) {
    area_->Enable(mode == 1);
    address_->Enable(mode == 0);
}

// Both modes end in one address. With 2D010 typed, PlaceAddress gives data row 65, byte 0, and the
// cursor goes to grid row 66, column 1. No selected area, or text that is not hexadecimal, returns
// with the remembered choices untouched.
void FileDataJumpDlg::OnOk() {
    Remembered& choices = Choices();
    const int mode = selectBlock_->GetValue() ? 1 : 0;
    std::optional<std::uint32_t> address;
    if (mode == 1) {
        const int row = area_->GetSelection();
        if (row == wxNOT_FOUND) return;
        address = static_cast<std::uint32_t>(AppTables::JumpList[static_cast<std::size_t>(row)].value);
        choices.areaRow = row;
    } else {
        address = FileDataMap::ParseAddress(address_->GetText());
        if (!address) return;
        choices.address = *address;
    }
    // Kept before the address is placed, so a hexadecimal address outside the dump is still
    // offered the next time.
    choices.mode = mode;
    const auto place = FileDataMap::PlaceAddress(*address);
    // An address outside the shown areas leaves the dialog open.
    if (!place) return;
    PlaceCursor(grid_, place->row, place->col);
    EndModal(wxID_OK);
}
