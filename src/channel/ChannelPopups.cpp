/*
 * Holds the small dialogs that complete a channel cell: ANI, the VOX or encryption list, and the
 * sub-audio code. Each loads its controls from the image when it is built and writes to the image
 * only when it is confirmed. The ANI dialog can also end with a result that carries the chosen
 * type, which ScreenForAniResult turns into a settings screen; the registry here knows which of
 * those screens can be opened. List rows carry their stored value as client data, so translated
 * texts never affect what is saved.
 */
#include "channel/ChannelPopups.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "channel/ChannelTables.h"
#include "image/ItemListLookup.h"
#include "image/ItemsChannel.h"
#include "image/Model.h"
#include "language/Language.h"
#include "ui/ListChoice.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiUtil.h"

namespace ChannelPopups {

namespace {
ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}
// Built on first use, so a screen can be registered during static initialisation, whatever the
// order of the source files.
std::map<AniScreen, ScreenOpener>& Screens() {
    static std::map<AniScreen, ScreenOpener> screens;
    return screens;
}
}  // namespace

void SetModalRunner(ModalRunner runner) {
    Runner() = std::move(runner);
}

int RunModal(wxDialog& dialog) {
    return Runner() ? Runner()(dialog) : dialog.ShowModal();
}

void RegisterAniScreen(AniScreen screen, ScreenOpener opener) {
    // An empty opener removes the entry instead of being stored, so a found entry can always be
    // called by OpenAniScreen.
    if (opener)
        Screens()[screen] = std::move(opener);
    else
        Screens().erase(screen);
}

bool IsAniScreenAvailable(AniScreen screen) {
    return Screens().count(screen) != 0;
}

int OpenAniScreen(AniScreen screen, wxWindow* parent, CloneImage& image) {
    auto it = Screens().find(screen);
    // Gives -1 when the screen is not registered, otherwise the opener's own result.
    return it == Screens().end() ? -1 : it->second(parent, image);
}

}  // namespace ChannelPopups

namespace {

using namespace ChannelTables;

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}

// Ends the dialog with `code`, whether it runs modally or not (tests drive
// dialogs without a modal loop).
void CloseDialog(wxDialog& dialog, int code) {
    if (dialog.IsModal())
        dialog.EndModal(code);
    else
        dialog.SetReturnCode(code);
}

// F1 answers for the control that has the focus (the list, OK, Cancel),
// else for the window.
void BindHelp(wxDialog& dialog, int dialogId) {
    // The dialog is captured by reference, so the handler must not outlive it.
    UiUtil::OnF1(dialog, [&dialog, dialogId] { UiUtil::ShowHelpForFocus(&dialog, dialogId); });
}

// The list box of the two list popups, with OK and Cancel under it.
wxListBox* BuildListLayout(wxDialog& dialog, int listId, wxButton*& ok) {
    auto* list = new wxListBox(&dialog, listId, wxDefaultPosition, wxSize(160, 220), 0, nullptr, wxLB_SINGLE);
    ok = new wxButton(&dialog, wxID_OK, "OK");
    auto* cancel = new wxButton(&dialog, wxID_CANCEL, "Cancel");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(cancel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list, wxSizerFlags(1).Expand().Border(wxALL, 8));
    column->Add(buttons, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    dialog.SetSizerAndFit(column);
    return list;
}

// Gives the chosen row's value, or -1 for no selection. The values in these lists must therefore
// not be negative; 0 is a valid one, although it is stored as a null pointer.
long SelectedData(const wxListBox* list) {
    const int selection = list->GetSelection();
    if (selection == wxNOT_FOUND) return -1;
    return static_cast<long>(reinterpret_cast<std::intptr_t>(list->GetClientData(selection)));
}

// The rows with their values, in the language in force (the list's rows are
// remembered for a later change of language; the values stay the rows' data).
void FillRows(wxListBox* list, const std::vector<std::pair<std::string, long>>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows) texts.push_back(row.first);
    const std::vector<std::string> shown = ScreenTranslation::RowsForControl(list, texts);
    // The value travels in the untyped client pointer, which the list box neither owns nor frees.
    // A row without a translated text falls back to its original one.
    for (std::size_t i = 0; i < rows.size(); ++i)
        list->Append(Wx(i < shown.size() ? shown[i] : rows[i].first),
                     reinterpret_cast<void*>(static_cast<std::intptr_t>(rows[i].second)));
}

void SelectData(wxListBox* list, long data) {
    // Compares values and not row numbers, and stops at the first match.
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (reinterpret_cast<std::intptr_t>(list->GetClientData(i)) == data) {
            list->SetSelection(static_cast<int>(i));
            return;
        }
    // A stored value the list does not hold: nothing is chosen until the user
    // chooses, and OK keeps the stored value.
    UiUtil::KeepNoSelectionOnFocus(*list);
}

}  // namespace

// ---- ChannelAniDlg ----------------------------------------------------------------

namespace {
// All fifteen states are the same, so whichever entry is looked up, the control is checked.
constexpr std::uint8_t kCheckEverywhere[15] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
// Every control is decided by the rule object; restrict 1 so that state 2
// is applied when the dialog opens.
constexpr ControlRuleRow kAniRules[] = {
    {ChannelAniDlg::IDC_TYPE, 1, kCheckEverywhere},
    {ChannelAniDlg::IDC_TABLE, 1, kCheckEverywhere},
    {ChannelAniDlg::IDC_MONITOR, 1, kCheckEverywhere},
    {ChannelAniDlg::IDC_SETTING, 1, kCheckEverywhere},
    {-1, 0, nullptr},
};
}  // namespace

ChannelAniDlg::ChannelAniDlg(wxWindow* parent, CloneImage& image, int channel)
    : AppDialog(parent, wxID_ANY, "ANI"), image_(image), channel_(channel) {
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->Add(new wxStaticText(this, wxID_ANY, "CH"), wxSizerFlags().CenterVertical());
    grid->Add(new wxStaticText(this, IDC_CHANNEL, wxString::Format("%d", channel + 1)),
              wxSizerFlags().CenterVertical());
    // The caption gets its own id, so that CheckControl can hide it together with its combo box.
    auto addCombo = [&](int captionId, const char* caption, int comboId) {
        grid->Add(new wxStaticText(this, captionId, caption), wxSizerFlags().CenterVertical());
        auto* combo = new ListChoice(this, comboId, wxSize(140, -1));
        grid->Add(combo, wxSizerFlags().Expand());
        return combo;
    };
    type_ = addCombo(IDC_TYPE_CAPTION, "ANI Type", IDC_TYPE);
    table_ = addCombo(IDC_TABLE_CAPTION, "ANI Table", IDC_TABLE);
    monitor_ = addCombo(IDC_MONITOR_CAPTION, "ANI Monitor", IDC_MONITOR);
    setting_ = new wxButton(this, IDC_SETTING, "ANI Setting");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(setting_, wxSizerFlags().Border(wxRIGHT, 16));
    buttons->Add(new wxButton(this, wxID_OK, "OK"), wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, wxSizerFlags().Border(wxALL, 10));
    column->Add(buttons, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizerAndFit(column);

    TranslateTexts(IDD);
    UiUtil::FillComboFromTable(*type_, AniTypeList,
                               static_cast<std::int32_t>(ItemMap::GetChannelAniType(image_, channel_)));
    UiUtil::FillComboFromTable(*table_, AniTableList,
                               static_cast<std::int32_t>(ItemMap::GetChannelMdc1200Ani(image_, channel_)));
    UiUtil::FillComboFromTable(*monitor_, DisableEnableList,
                               static_cast<std::int32_t>(ItemMap::GetChannelAniMonitor(image_, channel_)));
    // The order matters: the states that follow from the ANI type come first, because they may
    // enable a control that the channel's restrictions must then disable.
    ApplyDependentStates();
    ChannelAniRestriction rules(this, channel_, image_);
    ApplyRestriction(kAniRules, Model::GetBandSelection(image_), rules);
    // Taken after the states are applied. A channel whose type is not 2 already shows row 0 for
    // table and monitor here, so that reset belongs to the opening values and not to the user's
    // changes.
    opened_ = ShownFields();

    type_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTypeChanged(); });
    setting_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseSetting(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Confirm(); }, wxID_OK);
    BindHelp(*this, IDD);
}

// Only ANI type 2 uses the table and the monitor; for any other type both are disabled and put
// back to row 0. Going from type 2 to 1 and back therefore does not bring the earlier choices
// back.
void ChannelAniDlg::ApplyDependentStates() {
    const int type = UiUtil::GetComboValue(*type_, AniTypeList);
    const bool mdc = type == 2;
    table_->Enable(mdc);
    if (!mdc) table_->SetSelection(0);
    monitor_->Enable(mdc);
    if (!mdc) monitor_->SetSelection(0);
    // "ANI Setting" leads to the type's own settings screen, where one exists.
    const ChannelPopups::AniScreen screen =
        ChannelPopups::ScreenForAniResult(image_, ChannelPopups::AniSettingResultBase + std::max(type, 0));
    // A combo box without a valid value counts as type 0 in the lookup, and the test for type > 0
    // keeps the button off in that case.
    setting_->Enable(type > 0 && ChannelPopups::IsAniScreenAvailable(screen));
}

void ChannelAniDlg::OnTypeChanged() {
    ApplyDependentStates();
    // The channel's own restrictions hold whatever type is chosen.
    ChannelAniRestriction rules(this, channel_, image_);
    // Must run after ApplyDependentStates. With signalling type 7, choosing ANI type 2 first
    // enables the table, and this call disables it again.
    ApplyRestriction(kAniRules, Model::GetBandSelection(image_), rules);
}

// Reads the values behind the chosen rows through the same tables that filled the combo boxes, so
// the fields hold stored values and not row numbers.
ChannelPopups::AniFields ChannelAniDlg::ShownFields() const {
    ChannelPopups::AniFields fields;
    fields.type = UiUtil::GetComboValue(*type_, AniTypeList);
    fields.monitor = UiUtil::GetComboValue(*monitor_, DisableEnableList);
    fields.table = UiUtil::GetComboValue(*table_, AniTableList);
    return fields;
}

void ChannelAniDlg::SaveFields() {
    // Passes the shown fields together with those at opening, so the two can be compared.
    ChannelPopups::SaveAniFields(image_, channel_, ShownFields(), opened_);
}

void ChannelAniDlg::Finish(int code) {
    CloseDialog(*this, code);
}

void ChannelAniDlg::Confirm() {
    SaveFields();
    Finish(wxID_OK);
}

// Leaves by way of the settings screen. The fields are saved as with OK, and the type is added to
// the result base: type 2 ends the dialog with base + 2, from which the caller can find the
// screen. The test for an enabled button also covers a direct call.
void ChannelAniDlg::ChooseSetting() {
    if (!setting_->IsEnabled()) return;
    SaveFields();
    const int type = UiUtil::GetComboValue(*type_, AniTypeList);
    Finish(ChannelPopups::AniSettingResultBase + std::max(type, 0));
}

// For the type, table and setting controls this only ever disables, so a state set earlier by
// ApplyDependentStates is never loosened. The monitor is different: it is set both ways from the
// signalling type and the ANI type. A missing dialog or control is passed over.
void ChannelAniRestriction::CheckControl(int controlId) {
    wxWindow* control = dialog_ ? dialog_->FindWindow(controlId) : nullptr;
    if (!control) return;
    const auto signalingType = ItemMap::GetChannelSignalingType(image_, channel_);
    switch (controlId) {
        case ChannelAniDlg::IDC_TYPE:
            if (signalingType == 2 || signalingType == 4) control->Disable();
            break;
        case ChannelAniDlg::IDC_MONITOR:
            if (!Version::HasFeature_1_90(image_)) {
                // The caption goes with the combo box; otherwise a label without a control would
                // remain.
                if (wxWindow* caption = dialog_->FindWindow(ChannelAniDlg::IDC_MONITOR_CAPTION))
                    caption->Hide();
                control->Hide();
            } else {
                auto* type = dynamic_cast<wxChoice*>(dialog_->FindWindow(ChannelAniDlg::IDC_TYPE));
                // Without a type control the value is -1, which leaves the monitor disabled.
                const int aniType = type ? UiUtil::GetComboValue(*type, AniTypeList) : -1;
                // Example: ANI type 2 alone enables the monitor, but with signalling type 2 it
                // stays disabled.
                control->Enable(signalingType != 2 && aniType == 2);
            }
            break;
        case ChannelAniDlg::IDC_TABLE:
        case ChannelAniDlg::IDC_SETTING:
            if (signalingType == 7) control->Disable();
            break;
        default:
            break;
    }
}

// ---- ChannelListPopup ------------------------------------------------------------

ChannelListPopup::ChannelListPopup(wxWindow* parent, CloneImage& image, int channel, int kind)
    : AppDialog(parent, wxID_ANY, kind == ChannelPopups::PopupKind::Vox ? "VOX" : "Encryption"),
      image_(image),
      channel_(channel),
      kind_(kind) {
    // Needed only for the layout call. OK stays enabled in this popup, and Confirm itself deals
    // with a missing selection.
    wxButton* ok = nullptr;
    list_ = BuildListLayout(*this, IDC_LIST, ok);
    TranslateTexts(IDD);
    const ItemList& rows = kind == ChannelPopups::PopupKind::Vox ? VoxPopupList : EncryptionPopupList;
    std::vector<std::pair<std::string, long>> listed;
    for (const auto& row : rows) {
        // The end marker is a row of the table too; without this stop it would be listed as a
        // choice.
        if (row.value == ItemListEnd) break;
        listed.emplace_back(row.text, row.value);
    }
    FillRows(list_, listed);
    SelectData(list_, ChannelPopups::PopupValue(image_, channel_, kind_));
    // A double click confirms like OK. Cancel needs no handler, since wxDialog ends itself on
    // wxID_CANCEL.
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Confirm(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Confirm(); }, wxID_OK);
    BindHelp(*this, IDD);
}

void ChannelListPopup::Confirm() {
    const long value = SelectedData(list_);
    // With nothing chosen the popup stays open and the stored value is untouched.
    if (value < 0) return;
    ChannelPopups::StorePopupValue(image_, channel_, kind_, static_cast<int>(value));
    CloseDialog(*this, wxID_OK);
}

// ---- ChannelSubAudioDlg -------------------------------------------------------------

namespace {
constexpr int kSubAudioTitleSub = 77, kSubAudioTitleControl = 3901;
}

ChannelSubAudioDlg::ChannelSubAudioDlg(wxWindow* parent, CloneImage& image, int channel, int direction)
    : AppDialog(parent, wxID_ANY, ""),
      image_(image),
      channel_(channel),
      direction_(direction),
      type_(ChannelPopups::SubAudioType(image, channel, direction)) {
    // The sub-audio type was read once in the initialisers and decides the list, the title and the
    // way Confirm ends. Type 1 lists the CTCSS tones, types 2 and 3 share the DCS codes, and any
    // other type leaves the list empty.
    list_ = BuildListLayout(*this, IDC_LIST, ok_);
    TranslateTexts(IDD);
    // The captions are a list of their own, translated under sub-index 77.
    SetTitle(Wx(LangTable::TranslateRow(MakeRID(kSubAudioTitleSub, IDD, kSubAudioTitleControl),
                                        FindNameById(SubAudioPopupTitleList,
                                                     SubAudioPopupTitleValue(type_, direction_)))));
    const int code = ChannelPopups::SubAudioCode(image_, channel_, direction_);
    if (type_ == 1) {
        std::vector<std::pair<std::string, long>> listed;
        for (int tone : ChannelPopups::CtcssTones) listed.emplace_back(ChannelPopups::CtcssText(tone), tone);
        FillRows(list_, listed);
        // A code outside the range is moved to the nearest end, so a row can still be offered. A
        // code within the range that the list does not hold leaves nothing selected.
        SelectData(list_, std::clamp(code, ChannelPopups::CtcssMin, ChannelPopups::CtcssMax));
    } else if (type_ == 2 || type_ == 3) {
        std::vector<std::pair<std::string, long>> listed;
        for (int dcs : ChannelPopups::DcsCodes) listed.emplace_back(ChannelPopups::DcsText(dcs), dcs);
        FillRows(list_, listed);
        SelectData(list_, std::clamp(code, ChannelPopups::DcsMin, ChannelPopups::DcsMax));
    }
    // Remembers the row shown, not the stored code. If a code below CtcssMin is shown as CtcssMin,
    // OK without another choice finds both values equal and writes nothing, so merely opening the
    // popup does not alter the channel.
    opened_ = SelectedData(list_);
    // Selecting a row from code sends no list box event, so the button's first state has to be set
    // by hand.
    UpdateOk();
    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateOk(); });
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Confirm(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Confirm(); }, wxID_OK);
    BindHelp(*this, IDD);
}

void ChannelSubAudioDlg::UpdateOk() {
    ok_->Enable(SelectedData(list_) >= 0);
}

void ChannelSubAudioDlg::Confirm() {
    // A channel side without a tone or code type has nothing to store, so OK ends the popup as
    // cancelled.
    if (type_ < 1 || type_ > 3) {
        CloseDialog(*this, wxID_CANCEL);
        return;
    }
    const long code = SelectedData(list_);
    if (code < 0) return;  // nothing chosen: the stored code stays
    // The code is written only when the choice differs from the one at opening; the popup ends
    // with OK either way.
    if (code != opened_) ChannelPopups::StoreSubAudioCode(image_, channel_, direction_, static_cast<int>(code));
    CloseDialog(*this, wxID_OK);
}
