/*
 * Carries out the View menu's operations and passes the screens' requests on to the document and
 * the panes. Construction reads the two stored visibility flags and registers the view as the pane
 * host; the owner then fills the pane slots, and a method whose pane is still missing does
 * nothing, gives a neutral answer or keeps the request for later. The visible flags of the
 * MainItems rows are shared state: ToggleMainItem changes them and applies them to the grid, and
 * UpdateMainItemCommand reads them back for the menu.
 */
#include "app/MainPaneView.h"

#include <wx/menu.h>

#include "app/CommandIds.h"
#include "app/ImageDocument.h"
#include "app/ScreenRegistry.h"
#include "image/Model.h"
#include "profile/SettingsFile.h"
#include "ui/GridControl.h"
#include "ui/MainItems.h"
#include "ui/Restriction.h"

namespace {

// Shown within its frame: the window and every parent below the top level.
bool VisibleInFrame(const wxWindow* window) {
    // The climb stops at the top-level window without testing it, so a hidden frame does not make
    // its children count as hidden. A null window, or one with no top-level parent, runs out of
    // the loop as null and counts as not visible.
    for (; window && !window->IsTopLevel(); window = window->GetParent())
        if (!window->IsShown()) return false;
    return window != nullptr;
}

// The View menu's column choice reads at most this many entries.
constexpr std::size_t kMaxVisibleEntries = 30;

}  // namespace

MainPaneView::MainPaneView(wxWindow* parent, ImageDocument& document, const wxSize& initialSize)
    : PaneBaseView(parent, wxID_ANY, initialSize), document_(document) {
    HelpScreenVisible = GetProfileInt("HelpScreen", "Visible", 1);
    RelatedScreenVisible = GetProfileInt("RelatedScreen", "Visible", 0);
    SetMainPaneHost(this);
}

MainPaneView::~MainPaneView() {
    // Another view may have registered since; clearing the host without this test would cut that
    // one off.
    if (MainPaneHost() == this) SetMainPaneHost(nullptr);
}

void MainPaneView::SetSideViews(wxWindow* helpView, wxWindow* relatedView) {
    helpView_ = helpView;
    relatedView_ = relatedView;
}

CloneImage& MainPaneView::Image() {
    return document_.EditImage();
}

ImageChoices& MainPaneView::Choices() {
    return document_.Choices();
}

int MainPaneView::SelectedGroup() const {
    return SelectedGroupSource ? SelectedGroupSource() : 0;
}

bool MainPaneView::IsFontCommandChecked(int commandId) const {
    // The leading :: reaches the free function of MenuCommands, which this member of the same name
    // hides.
    return ::IsFontCommandChecked(GetProfileString("FontSize", "SizeRate", ""), commandId);
}

GridControl* MainPaneView::ChannelGrid() const {
    if (!active_) return nullptr;
    // Gives null as well when the pane has no control with that id or the control is of another
    // type, so callers test the result.
    return dynamic_cast<GridControl*>(active_->FindWindow(ChannelGridControlId));
}

bool MainPaneView::IsColumnLocked(int column) const {
    if (!active_ || active_->GetPaneKind() != PaneKind::ChannelGrid) return false;
    const int state = active_->GetColumnState(column);
    if (state == RestrictionState::Hide || state == RestrictionState::HideToo) return true;
    // The name tag column under its rule: hidden for radios without a display.
    return column == 3 && state == RestrictionState::CheckUnconditional &&
           Model::IsPlainKind(document_.Image());
}

// Fills in just the column callback, which is all the main-item branch of CommandStateOf reads
// from the context. An id that gets no answer there is shown disabled and unchecked.
CommandState MainPaneView::UpdateMainItemCommand(int commandId) const {
    CommandContext context;
    context.columnLocked = [this](int column) { return IsColumnLocked(column); };
    return CommandStateOf(commandId, context).value_or(CommandState{false, false});
}

// With toggle false the row's flag stays as it is and is merely applied to the grid again. The
// flag changes before the grid is looked up, so the choice is kept even when the active pane has
// no channel grid.
void MainPaneView::ToggleMainItem(int commandId, bool toggle) {
    if (!active_ || !active_->IsShown()) return;
    MainItemRow* row = MainItems::Row(commandId);
    if (!row) return;
    if (toggle) row->visible = row->visible ? 0 : 1;
    GridControl* grid = ChannelGrid();
    if (!grid) return;
    // A column hidden by its restriction state stays hidden whatever the row says. Column 0 is
    // otherwise left alone, so switching an item off cannot hide it.
    for (int column : row->columns) {
        const int state = active_->GetColumnState(column);
        if (state == RestrictionState::Hide || state == RestrictionState::HideToo)
            grid->SetColHidden(column, true);
        else if (column != 0)
            grid->SetColHidden(column, row->visible == 0);
    }
    // The leading columns up to the name tag stay in view while scrolling.
    int frozen = grid->GetFixedCols();
    // Finds the last shown column up to 3 and freezes everything before and including it. With one
    // fixed column, and column 2 hidden, columns 1 and 3 set frozen to 2 and then 4.
    if (active_->GetPaneKind() == PaneKind::ChannelGrid)
        for (int column = grid->GetFixedCols(); column <= 3 && column < grid->GetCols(); ++column)
            if (!grid->GetColHidden(column)) frozen = column + 1;
    grid->SetFrozenCols(frozen);
}

void MainPaneView::ShowVisibleItemsDialog(wxMenu* mainItems) {
    const auto& dialog = Screens::VisibleItems();
    if (!mainItems || !dialog) return;
    std::vector<Screens::VisibleEntry> entries;
    // Starts at 2 to pass over the "Visible" entry and the separator that open the sub-menu.
    for (std::size_t i = 2; i < mainItems->GetMenuItemCount() && entries.size() < kMaxVisibleEntries; ++i) {
        const wxMenuItem* item = mainItems->FindItemByPosition(i);
        if (!item || item->IsSeparator() || item->IsSubMenu()) continue;
        entries.push_back({std::string(item->GetItemLabel().utf8_str()), item->IsChecked(),
                           ProgramCommandId(item->GetId()), item->IsEnabled()});
    }
    // The dialog edits the entries in place. They are compared with this copy by index, so the
    // dialog must keep their number and order.
    const auto before = entries;
    dialog(this, entries);
    // Unchanged entries go through ToggleMainItem too, with toggle false, which applies their
    // columns to the grid again.
    for (std::size_t i = 0; i < entries.size(); ++i)
        ToggleMainItem(entries[i].id, entries[i].checked != before[i].checked);
}

void MainPaneView::ToggleHelpScreen() {
    const bool show = HelpScreenVisible != 1;
    if (helpPane_) helpPane_->Show(show);
    HelpScreenVisible = show ? 1 : 0;
    WriteProfileInt("HelpScreen", "Visible", HelpScreenVisible);
}

PaneBaseDlg* MainPaneView::EnsureRelatedPane() {
    if (relatedPane_ || !makeRelated_) return relatedPane_;
    relatedPane_ = makeRelated_();
    // relatedPane_ is already set at this point; otherwise ShowRelatedItems would store the
    // request again and show nothing.
    if (relatedPane_ && pendingRelated_) ShowRelatedItems(pendingRelated_->dialogId, pendingRelated_->column);
    pendingRelated_.reset();
    return relatedPane_;
}

void MainPaneView::ToggleRelatedScreen() {
    // The related pane goes by what is on the screen, not by its flag.
    const bool shown = relatedView_ ? VisibleInFrame(relatedView_) : RelatedScreenVisible == 1;
    // The pane must exist before Show below, since the first toggle may be what builds it.
    if (!shown) EnsureRelatedPane();
    if (relatedPane_) relatedPane_->Show(!shown);
    RelatedScreenVisible = shown ? 0 : 1;
    WriteProfileInt("RelatedScreen", "Visible", RelatedScreenVisible);
}

void MainPaneView::ShowHelpForRID(int dialogId, int controlId, int sub) {
    const auto& show = Screens::Side().showTopic;
    if (helpPane_ && show) show(helpPane_, dialogId, controlId, sub);
}

void MainPaneView::ShowRelatedItems(int dialogId, int column) {
    if (!relatedPane_) {
        pendingRelated_ = RelatedRequest{dialogId, column};
        return;
    }
    const auto& show = Screens::Side().showRelated;
    if (show) show(relatedPane_, dialogId, column);
}

void MainPaneView::ImageChanged() {
    document_.Changed(DocumentChange::Image);
}

void MainPaneView::ChannelChanged(int channel) {
    document_.ChannelChanged(channel);
}
