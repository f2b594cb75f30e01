#include "tone/FiveToneTableDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "image/ImageHost.h"
#include "image/ItemsTone.h"
#include "image/ToneRegisters.h"
#include "language/Language.h"
#include "tone/ToneGridPrint.h"
#include "ui/GridControl.h"
#include "ui/GridView.h"
#include "ui/MessageService.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

using namespace FiveToneTable;

namespace {
constexpr GridView::Rgb ReadOnlyBack{224, 255, 255};

bool SameTones(const CloneImage& a, const CloneImage& b) {
    for (int f = 0; f < ItemMap::Tone5FormatCount; ++f)
        for (int t = 0; t < ItemMap::Tone5ToneCount; ++t)
            if (ItemMap::GetTone5ToneValue(a, f, t) != ItemMap::GetTone5ToneValue(b, f, t)) return false;
    return true;
}

// The table on the grid-view framework: its row captions in the language,
// the cells that take no input shaded, no row commands.
class TableView : public GridViewPanel {
  public:
    TableView(wxWindow* parent, CloneImage& working, int serviceMode)
        : GridViewPanel(parent, MakeSpec(serviceMode), working, FiveToneTableDlg::IDC_GRID,
                        FiveToneTableDlg::Section, FiveToneTableDlg::IDD,
                        {.rowCommands = false, .widenToHeaders = false}),
          serviceMode_(serviceMode) {
        model_.look = [this](int row, int col, GridView::CellLook& look) {
            if (!model_.IsDataRow(row) || col < 1) return;
            look.back = IsEditable(model_.Image(), serviceMode_, row, col) ? GridView::White : ReadOnlyBack;
            if (const auto it = textColours_.find({row, col}); it != textColours_.end()) look.text = it->second;
        };
        grid_->SetMinDesignColWidth(20);
        // The rows again, now with their captions in the language and their
        // shades (the base showed them while this view was not yet built).
        model_.SetCaptionRid(MakeRID(0, FiveToneTableDlg::IDD, FiveToneTableDlg::IDC_GRID));
        RefreshGrid();
    }

    // The USER tones whose decode bands overlap another's show in red; the
    // others in black.
    void MarkCollidingTones(const std::vector<int>& tones) {
        for (int row = 1; row <= 16; ++row) textColours_[{row, UserColumn}] = GridView::Black;
        for (int t : tones) textColours_[{t + 1, UserColumn}] = GridView::Red;
        ShowRowsFromModel();
    }

  protected:
    // A cell typed again loses the red of a band collision.
    void EndEdit(int row, int col) override {
        GridViewPanel::EndEdit(row, col);
        textColours_[{row, col}] = GridView::Black;
        ShowRowFromModel(row);
    }

  private:
    int serviceMode_;
    std::map<std::pair<int, int>, GridView::Rgb> textColours_;  // cells with a text colour of their own
};
}  // namespace

bool FiveToneTableDlg::Edit(wxWindow* parent, CloneImage& working) {
    FiveToneTableDlg dialog(parent, working, Host().ServiceMode());
    return dialog.ShowModal() == wxID_OK;
}

FiveToneTableDlg::FiveToneTableDlg(wxWindow* parent, CloneImage& working, int serviceMode)
    : AppDialog(parent, IDD, "5-Tone Table", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxCLOSE_BOX) {
    view_ = new TableView(this, working, serviceMode);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IDC_HELP, "Help"), 0, wxALL, 6);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 6);
    buttons->Add(new wxButton(this, IDC_CANCEL, "Cancel"), 0, wxALL, 6);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(view_, 1, wxEXPAND | wxALL, 6);
    column->Add(buttons, 0, wxEXPAND);
    SetSizer(column);
    TranslateTexts(IDD);
    Fit();
    SetMinSize(GetSize());  // never smaller than first shown
    KeepSavedPlacement(Section);
    WindowPlacement::RestoreWindow(this, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, GetSize().x,
                                   GetSize().y, Section);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryOk(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        SavePlacement();
        EndModal(wxID_CANCEL);
    }, IDC_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        SavePlacement();
        EndModal(wxID_CANCEL);
    });
    // Auto Grid Width of the context menu fits this grid only and keeps
    // nothing until the dialog closes.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { view_->AutoGridWidth(); }, GridViewPanel::ID_AUTO_GRID_WIDTH);
}

GridControl& FiveToneTableDlg::Grid() {
    return view_->Grid();
}

GridView::GridViewModel& FiveToneTableDlg::Model() {
    return view_->Model();
}

FiveToneTableDlg::~FiveToneTableDlg() {
    SavePlacement();
}

void FiveToneTableDlg::SavePlacement() {
    if (saved_) return;
    saved_ = true;
    WindowPlacement::Save(this, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, Section);
    view_->SaveWidths();
}

void FiveToneTableDlg::FitColumnWidths() {
    view_->AutoGridWidth();
    view_->SaveWidths();
    saved_ = true;
}

bool FiveToneTableDlg::TryOk() {
    const auto colliding = CollidingUserTones(Model());
    static_cast<TableView*>(view_)->MarkCollidingTones(colliding);
    if (!colliding.empty()) {
        ShowMessage(GetRIDText(61205), {}, MsgStyle::Ok | MsgStyle::IconWarning);
        return false;
    }
    const CloneImage before = Model().Image();
    view_->CommitAllCells();
    // The registers follow the tones; untouched tones keep the stored ones.
    if (!SameTones(before, Model().Image())) FiveTone::RecalcToneRegisters(Model().Image());
    SavePlacement();
    EndModal(wxID_OK);
    return true;
}

namespace {

// The table in the printed document: the title, then the grid in parts of
// 30 rows (all 18 fit in one).
class TablePrintScreen : public PrintableScreen {
  public:
    explicit TablePrintScreen(const CloneImage& image)
        : PrintableScreen(FiveToneTable::DialogId),
          image_(image),
          model_(MakeSpec(Host().ServiceMode()), image_) {
        model_.Refresh();
    }
    std::string& GetHtml(std::string& out, PrintContext, bool* moreToCome, bool) override {
        if (part_ == 0) out += PrintTitleTable(PrintTitle());
        // The headings (top row, left column) in the language, as the dialog shows them.
        const int gridRid = MakeRID(0, FiveToneTable::DialogId, FiveToneTable::GridId);
        std::vector<std::vector<std::string>> cells(Rows, std::vector<std::string>(Cols));
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c) {
                const std::string text = model_.Text(r, c);
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    r == 0 || c == 0 ? LangTable::TranslateRow(gridRid, text) : text;
            }
        TextPrintGrid grid(1, cells);
        for (int c = 0; c < Cols; ++c) grid.SetColHidden(c, model_.IsColumnHidden(c));
        const int total = Rows - 1, first = std::min(part_ * 30, total), count = std::min(30, total - first);
        GridTableHtml(out, grid, first, count, true);
        ++part_;
        if (moreToCome) *moreToCome = first + count < total;
        return out;
    }
    std::string WindowText() const override { return "5-Tone Table"; }
    bool IsDialog() const override { return true; }

  protected:
    PrintCache& ClassCache() override {
        static PrintCache cache;
        return cache;
    }

  private:
    CloneImage image_;
    GridView::GridViewModel model_;
    int part_ = 0;
};

}  // namespace

std::unique_ptr<PrintableScreen> FiveToneTableDlg::Print(const CloneImage& image) {
    return std::make_unique<TablePrintScreen>(image);
}
