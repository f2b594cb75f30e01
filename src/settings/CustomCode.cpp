#include "settings/CustomCode.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>

#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/GridView.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

using namespace CustomCode;

namespace {

// The mark of a switched-on function: a tick.
wxBitmap MakeMark() {
    wxBitmap bitmap(14, 14);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.DrawLine(2, 7, 5, 11);
    dc.DrawLine(5, 11, 12, 3);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace

// The functions on the grid-view framework: a switched-on flag (empty text)
// shows the mark, and a gesture switches the function of its own cell only.
class CustomCodeEditDlg::FlagGrid : public GridViewControl {
  public:
    FlagGrid(GridControl& grid, Block& working, std::string prefix)
        : GridViewControl(MakeSpec(working, std::move(prefix))), mark_(MakeMark()) {
        AttachGrid(grid);
    }
    void Show() { RefreshGrid(); }

  protected:
    bool RunAction(int action, int row, int col) override {
        if (action != GridView::CellAction::Toggle) return GridViewControl::RunAction(action, row, col);
        model_.CycleCell(row, col);
        ShowRowFromModel(row);
        return true;
    }
    const wxBitmap* PictureOf(int, int col, const std::string& text) const override {
        return model_.Column(col).kind == GridView::CellKind::Check && text.empty() ? &mark_ : nullptr;
    }

  private:
    wxBitmap mark_;
};

CustomCodeEditDlg::CustomCodeEditDlg(wxWindow* parent, Block& block)
    : AppDialog(parent, wxID_ANY, "Custom Code Edit", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      block_(block),
      working_(block) {
    grid_ = new GridControl(this, IDC_GRID);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid_, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, IDC_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, IDC_CANCEL, "Cancel"), 0);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(top);

    SetupGrid();
    TranslateTexts(IDD);

    SetAffirmativeId(wxID_NONE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDC_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDC_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    // Enter, Space and a double click switch the function of the current
    // cell; Enter never confirms the dialog.
    grid_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (!flags_->GestureKey(event)) event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (key == WXK_F1) {
            UiUtil::ShowHelpForFocus(this, IDD);
            return;
        }
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && wxWindow::FindFocus() != grid_ &&
            !grid_->IsDescendant(wxWindow::FindFocus()))
            return;
        event.Skip();
    });

    // The whole grid where the screen has room for it; on a smaller screen
    // the grid scrolls and OK and Cancel stay on the screen.
    const wxSize full = top->ComputeFittingWindowSize(this);
    grid_->SetMinSize(wxSize(grid_->GetBestSize().x, 200));
    top->SetSizeHints(this);
    SetSize(wxSize(std::min(full.x, 1100), std::max(full.y, 520)));
}

CustomCodeEditDlg::~CustomCodeEditDlg() = default;

void CustomCodeEditDlg::SetupGrid() {
    std::string prefix = "function-";
    std::string translated;
    if (LangTable::LookupRID(MakeRID(0, IDD, IDC_PREFIX), prefix, translated)) prefix = translated;
    flags_ = std::make_unique<FlagGrid>(*grid_, working_, prefix);
    const auto& model = flags_->Model();
    grid_->SetRedraw(false);
    for (int c = 0; c < model.Cols(); ++c) grid_->SetDesignColWidth(c, model.Column(c).width);
    if (const auto& font = UiHooks::Current().applyScreenFont) font(*grid_);
    grid_->SetRedraw(true);
    flags_->Show();
}

bool CustomCodeEditDlg::FlagOn(int function) const {
    return flags_->Model().Text(RowOf(function), FlagColOf(function)).empty();
}

void CustomCodeEditDlg::OnOK() {
    // The switched functions' bits; the upper four bits of each value are
    // the block's own.
    block_ = working_;
    Finish(wxID_OK);
}

void CustomCodeEditDlg::OnCancel() {
    Finish(wxID_CANCEL);
}

void CustomCodeEditDlg::Finish(int code) {
    WindowPlacement::Save(this, WindowPlacement::FlagPosition, Section);
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
}
