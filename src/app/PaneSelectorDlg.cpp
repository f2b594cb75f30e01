/*
 * Runs the strip above the channel panes where a channel group is chosen and its tag and scan flag
 * are edited. The list selection is the one record of the current group: list, spin button and the
 * next/previous commands all change it, then ShowGroup reloads the fields and refreshes the active
 * pane. Edits go straight into the shared image. Opening fills the list before anything is
 * selected, and a changed image comes back through RefreshFromImage, which keeps the selection
 * where it can.
 */
#include "app/PaneSelectorDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/AppTables.h"
#include "app/MainPaneView.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/TagCharRule.h"
#include "language/Language.h"
#include "ui/FieldEdit.h"
#include "ui/GridControl.h"
#include "ui/HighlightedTabCtrl.h"
#include "ui/ListChoice.h"
#include "ui/Restriction.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiUtil.h"
#include "ui/UpDownCtrl.h"

namespace {

constexpr PageControlSpec kTagEdit{PaneSelectorDialog::IDC_TAG, 8, 0, 0, EditKind::NameTag, 0};

// Variant 0 (no keypad) has no groups to choose; the tab row is never shown.
constexpr std::uint8_t kGroupStates[15] = {3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t kTabStates[15] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
// Controls looked up by ApplyVisibility and VisibilityOf. A control missing here keeps its default
// state, shown and editable.
constexpr ControlRuleRow kVisibility[] = {
    {PaneSelectorDialog::IDC_GROUP_CAPTION, 0, kGroupStates},
    {PaneSelectorDialog::IDC_GROUP, 0, kGroupStates},
    {PaneSelectorDialog::IDC_SPIN, 0, kGroupStates},
    {PaneSelectorDialog::IDC_TAG_CAPTION, 0, kGroupStates},
    {PaneSelectorDialog::IDC_TAG, 0, kGroupStates},
    {PaneSelectorDialog::IDC_GROUP_SCAN, 0, kGroupStates},
    {PaneSelectorDialog::IDC_TAB, 0, kTabStates},
};

// The position matters twice: it is the first part of the translation key, and position plus one
// is stored as the tab's item data. "LTR Group" at position 2 therefore carries 3.
constexpr const char* kTabTexts[] = {"Conventional", "LTR RF CH",      "LTR Group",
                                     "LTR System",   "Passport Group", "Passport System"};
constexpr int kTabTextControl = 3901;

}  // namespace

// Turns a rule state into shown, enabled and read-only. State 0 is fully editable, 1 and 2 are
// visible but read-only, 3 to 5 are hidden and disabled. An unknown state or an unlisted control
// ends at the final return, so it stays usable.
PaneSelectorDialog::Visibility PaneSelectorDialog::VisibilityOf(int controlId, int variant, int serviceMode) {
    for (const ControlRuleRow& row : kVisibility) {
        if (row.controlId != controlId) continue;
        switch (RuleState(row, variant, serviceMode)) {
            case 0:
                return {true, true, false};
            case 1:
            case 2:
                return {true, true, true};
            case 3:
            case 4:
            case 5:
                return {false, false, false};
            default:
                break;
        }
    }
    return {true, true, false};
}

// The image's value is clamped, so a damaged or erased image cannot ask for a negative number of
// groups or more than 8.
int PaneSelectorDialog::GroupCount(const CloneImage& image) {
    return std::clamp(static_cast<int>(ItemMap::GetMaxGroup(image)), 0, 8);
}

void PaneSelectorDialog::BuildControls() {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto center = [] { return wxSizerFlags().CenterVertical(); };
    row->Add(new wxStaticText(this, IDC_GROUP_CAPTION, "Group"), center().Border(wxLEFT | wxRIGHT, 6));
    groups_ = new ListChoice(this, IDC_GROUP);
    row->Add(groups_, center());
    // With wrapping, stepping past the last group arrives at the first, as SelectNext and
    // SelectPrevious do.
    spin_ = new UpDownCtrl(this, IDC_SPIN, wxSP_WRAP);
    row->Add(spin_, center().Border(wxRIGHT, 8));
    row->Add(new wxStaticText(this, IDC_TAG_CAPTION, "TAG"), center().Border(wxRIGHT, 4));
    tag_ = new NameTagEdit(this, IDC_TAG);
    tag_->SetEditConfig(kTagEdit);
    row->Add(tag_, center().Border(wxRIGHT, 8));
    groupScan_ = new wxCheckBox(this, IDC_GROUP_SCAN, "Group Scan");
    row->Add(groupScan_, center().Border(wxRIGHT, 6));
    tabs_ = new HighlightedTabCtrl(this, IDC_TAB);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, wxSizerFlags().Border(wxTOP | wxBOTTOM, 3));
    column->Add(tabs_, wxSizerFlags().Expand());
    SetSizer(column);

    groups_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowGroup(); });
    // The position is checked because an empty list still leaves the spin button with the range 0
    // to 0, and position 0 then names no group.
    spin_->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) {
        const int count = static_cast<int>(groups_->GetCount());
        if (event.GetPosition() >= 0 && event.GetPosition() < count) SelectGroup(event.GetPosition());
    });
    groupScan_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        const int group = SelectedGroup();
        // The stored flag is inverted: 0 is Group Scan on, as the group
        // allocation shows it.
        if (group >= 0) ItemMap::SetGroupScanFlag(image_, group, groupScan_->GetValue() ? 0 : 1);
    });
    tag_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        // The focus event must go on to the native control, which needs it to finish losing the
        // focus.
        event.Skip();
        CommitTag();
    });
}

bool PaneSelectorDialog::OnInitDialog() {
    for (int i = 0; i < static_cast<int>(std::size(kTabTexts)); ++i)
        tabs_->InsertItem(i, TextByRid(MakeRID(i, IDD, kTabTextControl), kTabTexts[i]), i + 1);
    UiUtil::TranslateWindowTexts(this, IDD);
    // Eight wide letters of a tag, in the screen font the translation gave.
    tag_->SetMinSize(wxSize(tag_->GetTextExtent("WWWWWWWW").x + 12, -1));
    // Setting the selection from code raises no choice event, so ShowGroup is called explicitly to
    // load the first group's fields.
    RebuildList(GroupCount(image_));
    if (groups_->GetCount() > 0) groups_->SetSelection(0);
    ShowGroup();
    PrepareTabs();
    // The pane's size is what the visible controls need.
    ApplyVisibility();
    return PaneBaseDlg::OnInitDialog();
}

// Refills the list with at most count rows, stopping earlier at the table's end mark. Clearing
// drops the selection, so callers must select a group again afterwards.
void PaneSelectorDialog::RebuildList(int count) {
    groups_->Clear();
    std::vector<std::string> rows;
    for (const ST_DISPDATA& row : AppTables::GroupNumberList) {
        if (row.value == ItemListEnd || static_cast<int>(rows.size()) >= count) break;
        rows.emplace_back(row.text);
    }
    for (const std::string& row : ScreenTranslation::RowsForControl(groups_, rows))
        groups_->Append(wxString::FromUTF8(row));
    // Remembers the requested count, which RefreshFromImage compares to decide whether the list
    // must be rebuilt.
    listed_ = count;
    spin_->SetRange(0, std::max(0, count - 1));
}

// Gives -1 when nothing is selected or the list does not exist yet; callers test for a negative
// group before touching the image.
int PaneSelectorDialog::SelectedGroup() const {
    const int selection = groups_ ? groups_->GetSelection() : wxNOT_FOUND;
    return selection == wxNOT_FOUND ? -1 : selection;
}

void PaneSelectorDialog::SelectGroup(int group) {
    if (group < 0 || group >= static_cast<int>(groups_->GetCount())) return;
    // The spin button takes no focus, so a cell still in edit would not end
    // before the grid shows the other group, and the typed text was lost.
    // It ends here, stored in the group it was typed in.
    if (PaneHost* host = MainPaneHost())
        if (PaneBaseDlg* pane = host->ActivePane())
            if (auto* grid = dynamic_cast<GridControl*>(pane->FindWindow(ChannelGridControlId)))
                grid->FinishEdit();
    groups_->SetSelection(group);
    ShowGroup();
}

// For a change of group by the user: the strip's own fields first, then the active pane, if there
// is one.
void PaneSelectorDialog::ShowGroup() {
    ShowGroupFields();
    if (PaneHost* host = MainPaneHost())
        if (PaneBaseDlg* grid = host->ActivePane()) grid->RefreshFromImage();
}

// Loads the strip alone and leaves the panes untouched. Without a group the fields are blanked, so
// no values of an earlier group stay visible.
void PaneSelectorDialog::ShowGroupFields() {
    const int group = SelectedGroup();
    if (group >= 0) {
        tag_->SetText(TagCodesToText(ItemMap::GetGroupTag(image_, group)));
        groupScan_->SetValue(ItemMap::GetGroupScanFlag(image_, group) == 0);
        spin_->SetValue(group);
    } else {
        tag_->SetText("");
        groupScan_->SetValue(false);
    }
}

// Runs when the tag field loses the focus. A hidden or read-only field is left alone, since
// ApplyVisibility may have disabled it for this model.
void PaneSelectorDialog::CommitTag() {
    const int group = SelectedGroup();
    if (group < 0 || !tag_->IsEnabled() || !tag_->IsEditable()) return;
    // Only a tag the user changed is stored: an erased tag shows blank and
    // would come back as blanks.
    if (!tag_->FinishEdit()) return;
    ItemMap::SetGroupTag(image_, group, TagTextToCodes(tag_->GetText(), 8));
    tag_->AcceptText();
}

// Depends on the image's band selection and the service mode, so it must run again whenever the
// image is replaced. Layout follows because hidden controls give up their space.
void PaneSelectorDialog::ApplyVisibility() {
    const int variant = Model::GetBandSelection(image_);
    for (const ControlRuleRow& row : kVisibility) {
        wxWindow* control = FindWindow(row.controlId);
        if (!control) continue;
        const Visibility v = VisibilityOf(row.controlId, variant, AppState::ServiceMode());
        control->Show(v.shown);
        control->Enable(v.enabled);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) edit->SetEditable(!v.readOnly);
    }
    Layout();
}

void PaneSelectorDialog::RefreshFromImage() {
    // Read before the rebuild, which clears the selection. With group 5 selected and the count
    // falling from 8 to 3, index 5 no longer exists and group 0 is selected instead.
    const int group = SelectedGroup();
    const int count = GroupCount(image_);
    if (count != listed_) RebuildList(count);
    if (group >= 0 && group < static_cast<int>(groups_->GetCount()))
        groups_->SetSelection(group);
    else if (groups_->GetCount() > 0)
        groups_->SetSelection(0);
    // The main view shows the image again in every pane; the active pane's
    // own refresh follows, so it is not built twice.
    ShowGroupFields();
    ApplyVisibility();
}

void PaneSelectorDialog::SelectNext() {
    const int count = static_cast<int>(groups_->GetCount());
    if (count == 0) return;
    // With no selection, -1 + 1 gives group 0. With 8 groups, 7 + 1 wraps to 0.
    SelectGroup((SelectedGroup() + 1) % count);
}

void PaneSelectorDialog::SelectPrevious() {
    const int count = static_cast<int>(groups_->GetCount());
    if (count == 0) return;
    const int group = SelectedGroup();
    // Both the first group and no selection lead to the last one, which also keeps a negative
    // index out of SelectGroup.
    SelectGroup(group <= 0 ? count - 1 : group - 1);
}

void inner_ConvDlg::PrepareTabs() {
    while (tabs_->GetItemCount() > 1) tabs_->DeleteItem(tabs_->GetItemCount() - 1);
    for (int i = 0; i < tabs_->GetItemCount(); ++i)
        if (tabs_->GetItemData(i) == paneKind_) tabs_->SetCurSel(i);
    // The event carries the tab's position, but the main window is sent the tab's item data, which
    // is the value compared with paneKind_ above.
    tabs_->Bind(EVT_TAB_SELCHANGE, [this](wxCommandEvent& event) {
        PostToMainWindow(this, EVT_PANE_REPLACE_ACTIVE, static_cast<int>(tabs_->GetItemData(event.GetInt())));
    });
}
