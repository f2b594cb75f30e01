#include "help/RelatedItemPane.h"

#include <wx/sizer.h>

#include <algorithm>

#include "help/HelpTopics.h"
#include "help/RelatedItemGrid.h"
#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/GridView.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"

namespace {
constexpr int kGridKeyBase = 4000, kControlKeyBase = 5000;
constexpr int kRidFileNotRead = 33422;
}

// The grid's cells come from the view of the shown item; it has no action
// of its own, so clicks, keys and edits stay the grid's.
class RelatedItemPane::ItemGrid : public GridViewControl {
  public:
    ItemGrid(GridControl& grid, const RelatedItem& shown)
        : GridViewControl(RelatedItemGrid::MakeSpec(&shown)) {
        // A line of a message spans both columns.
        model_.span = [this](int row, int col) -> GridView::CellSpan {
            return col == 0 && row <= messageRows_ ? GridView::CellSpan{1, 2} : GridView::CellSpan{};
        };
        AttachGrid(grid);
    }
    // The item shown again; its first `messageRows` rows are lines of a message.
    void Show(int messageRows) {
        messageRows_ = messageRows;
        ShowShape();
        RefreshGrid();
    }
    // The titles under the grid's RID.
    void ShowTitles(int rid) {
        std::vector<std::string> titles;
        for (int col = 0; col < model_.Cols(); ++col) titles.push_back(TextByRid(rid, model_.Text(0, col)));
        ShowHeader({titles});
    }

  private:
    int messageRows_ = 0;
};

RelatedItemPane::RelatedItemPane(std::shared_ptr<RelatedItemsFile> file) : file_(std::move(file)) {}

RelatedItemPane::~RelatedItemPane() = default;

std::shared_ptr<RelatedItemsFile> RelatedItemPane::ProgramFile(const std::filesystem::path& path) {
    static std::shared_ptr<RelatedItemsFile> file;
    if (!file || file->Path() != path) file = std::make_shared<RelatedItemsFile>(path);
    return file;
}

void RelatedItemPane::BuildControls() {
    grid_ = new GridControl(this, IDC_GRID);
    items_ = std::make_unique<ItemGrid>(*grid_, shown_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid_, 1, wxEXPAND);
    sizer->SetMinSize(wxSize(120, 80));
    SetSizer(sizer);
    Bind(wxEVT_CHAR_HOOK, &RelatedItemPane::OnCharHook, this);
}

bool RelatedItemPane::OnInitDialog() {
    PaneBaseDlg::OnInitDialog();
    grid_->SetRedraw(false);
    items_->ShowTitles(MakeRID(0, IDD, IDC_GRID));
    grid_->SetRedraw(true);
    if (const auto& font = UiHooks::Current().applyScreenFont) {
        font(*this);
        font(*grid_);
    }
    UiUtil::TranslateWindowTexts(this, IDD);
    return true;
}

void RelatedItemPane::ShowForControl(std::string_view elementName, int dialogId) {
    ShowForRID(dialogId, RelatedKey(IDC_GRID, kControlKeyBase, 0), elementName, 0);
}

void RelatedItemPane::ShowForGridColumn(int dialogId, int column) {
    ShowForRID(dialogId, RelatedKey(IDC_GRID, kGridKeyBase, column), RelatedElementName(dialogId, column), 0);
}

void RelatedItemPane::ShowForRID(int dialogId, int controlKey, std::string_view elementName, int sub) {
    const int rid = MakeRID(sub, dialogId, controlKey);
    shown_ = file_ ? file_->ForRID(rid, elementName) : RelatedItem{};
    // A file that is there but refused says so in place of the items it
    // cannot give: a line of the message a row, each across both columns.
    int messageRows = 0;
    if (file_ && file_->Refused()) {
        std::string said = FillMessage(GetRIDText(kRidFileNotRead), {file_->Path().filename().string()});
        std::replace(said.begin(), said.end(), '\n', ',');
        shown_ = {said, {}};
        messageRows = static_cast<int>(std::count(said.begin(), said.end(), ',')) + 1;
    }
    // Empty rows merge into one cell: the whole grid is drawn again.
    if (items_) items_->Show(messageRows);
}

void RelatedItemPane::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE) && !event.HasAnyModifiers())
        return;
    if (Help::HandlePaneKey(event, this)) return;
    event.Skip();
}
