/*
 * Builds a wxWidgets pane of combo boxes, edits and check boxes for one channel and keeps it in
 * step with the clone image. Constant tables describe the layout; the build step turns them into
 * controls and fills the maps, keyed by control id, that the other methods work from. A user
 * action reaches a handler that passes the value to the ChannelEditor rule functions, which write
 * the image, and the pane is then loaded again so that side effects on other fields show. Controls
 * must be built before the lists are filled, and the lists filled before a channel is shown, since
 * selections are looked up among the stored rows.
 */
#include "channel/ChannelEditor.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "channel/ChannelPopups.h"
#include "image/ImageHost.h"
#include "image/Model.h"
#include "ui/FieldEdit.h"
#include "ui/ListChoice.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiUtil.h"

using namespace ChannelEditor;

namespace {

wxString Wx(const std::string& s) {
    return wxString::FromUTF8(s.c_str());
}

// One row of the pane's layout: a caption (id 0: none) and its control.
enum class Kind { Combo, Edit, Check };
struct Field {
    // With id 0 the grid gets an empty cell in place of the caption, so the control still lands in
    // the second column.
    int captionId;
    const char* caption;
    int controlId;
    Kind kind;
    // Read only for Kind::Check; combos and edits take their label from the caption alone.
    const char* checkText = nullptr;
};
struct Box {
    int boxId;
    const char* title;
    // An initializer_list only refers to its array. The array lives as long as the Box here
    // because each box is a namespace constant initialised directly from braces; a copy of a
    // shorter-lived Box would keep dangling rows.
    std::initializer_list<Field> fields;
};

// clang-format off
const Box kGeneral{1047, "", {
    {Id::ListNoCaption, "List No.", Id::ChannelCombo, Kind::Combo},
    {1100, "CH Status", Id::Status, Kind::Combo},
    {1101, "W/N", Id::Bandwidth, Kind::Combo},
    {Id::TagCaption, "TAG", Id::Tag, Kind::Edit},
    {1108, "Power(H)", Id::TxPower, Kind::Combo},
    {1110, "Power(L)", Id::PowerLow, Kind::Combo},
    {1111, "Standard TX Power", Id::StandardTxPower, Kind::Combo},
    {Id::PowerSaveCaption, "Power Save", Id::RxPowerSave, Kind::Check, "Power Save(RX)"},
    {0, "", Id::TxPowerSave, Kind::Check, "Power Save(TX)"},
    {1122, "SQL Level", Id::SqlLevel, Kind::Combo},
    {1123, "VOX", Id::Vox, Kind::Combo},
    {Id::EncryptionCaption, "Encryption", Id::Encryption, Kind::Combo},
    {1124, "Lock Out", Id::LockOut, Kind::Combo},
    {1125, "OLTA", Id::Olta, Kind::Combo},
    {Id::AnnounceCaption, "Announce", Id::Announce, Kind::Combo},
}};
const Box kTot{1034, "TOT", {
    {1112, "Time Out Timer", Id::TimeOutTimer, Kind::Combo},
    {1113, "Penalty Timer", Id::PenaltyTimer, Kind::Combo},
    {1114, "Release Timer", Id::ReleaseTimer, Kind::Combo},
}};
const Box kAni{1037, "ANI", {
    {Id::AniTypeCaption, "ANI Type", Id::AniType, Kind::Combo},
    {Id::AniMonitorCaption, "ANI Monitor", Id::AniMonitor, Kind::Combo},
    {Id::Mdc1200AniCaption, "MDC1200 ANI", Id::Mdc1200Ani, Kind::Combo},
}};
const Box kSignaling{1046, "Signaling", {
    {1115, "Signaling Type", Id::SignalingType, Kind::Combo},
    {1116, "Signaling", Id::SignalingButtonNumber, Kind::Combo},
    {1119, "System No.", Id::SystemNo, Kind::Combo},
    {Id::SelectableToneCaption, "Selectable Tone", Id::SelectableTone, Kind::Combo},
}};
const Box kScan{1035, "Scan", {
    {Id::ScanGroupCaption, "Scan Group", Id::ScanGroup, Kind::Combo},
    {1120, "Auto Scan", Id::AutoScan, Kind::Combo},
}};
const Box kSurveillance{1048, "Surveillance", {
    {Id::LightCaption, "Light", Id::Light, Kind::Combo},
    {Id::BeepAnnounceCaption, "Beep/Announce", Id::BeepAnnounce, Kind::Combo},
    {1126, "Surveil.<Audio>", Id::SurveilAudio, Kind::Combo},
}};
const Box kAdvance1{1062, "Advance Setup", {
    {Id::PreEmphasisCaption, "Pre-Emphasis", Id::PreEmphasis, Kind::Combo},
    {1127, "De-Emphasis", Id::DeEmphasis, Kind::Combo},
    {Id::FlatAfTxCaption, "Flat AF(TX)", Id::TxFlatAf, Kind::Combo},
    {1129, "Flat AF(RX)", Id::RxFlatAf, Kind::Combo},
    {1130, "TX HPF", Id::TxHpf, Kind::Combo},
    {1131, "TX SPL", Id::TxSpl, Kind::Combo},
    {1134, "RX HPF", Id::RxHpf, Kind::Combo},
    {1136, "RX SPL", Id::RxSpl, Kind::Combo},
    {0, "", Id::Compander, Kind::Check, "Compander"},
}};
// The D-SUB mic row has no caption and sits right below Priority Mic. RuleRows gives the two
// opposite states: 0 and 4 for variants 0 to 2, 4 and 0 for variants 3 and 4.
const Box kAdvance2{1063, "Advance Setup", {
    {Id::TxPllRefCaption, "TX PLL REF", Id::TxPllRef, Kind::Combo},
    {Id::RxPllRefCaption, "RX PLL REF", Id::RxPllRef, Kind::Combo},
    {1137, "Priority Mic", Id::PriorityMic, Kind::Combo},
    {0, "", Id::DsubMic, Kind::Combo},
    {Id::DsubAfInputCaption, "D-SUB AF Input Level", Id::DsubAfInput, Kind::Combo},
    {Id::DsubAfOutputCaption, "D-SUB AF Output", Id::DsubAfOutput, Kind::Combo},
}};
// clang-format on

bool IsSubAudio(int id) {
    // These two edits differ from the others in three ways: a double click or Enter opens a list,
    // Space and F3 step the stored value, and leaving them while that list is open stores nothing.
    return id == Id::DecodeSubAudio || id == Id::EncodeSubAudio;
}

// The sub-audio list of one side, written only when confirmed.
void OpenSubAudioList(wxWindow* parent, CloneImage& image, int channel, int direction) {
    ChannelSubAudioDlg popup(parent, image, channel, direction);
    ChannelPopups::RunModal(popup);
}

// One hook serves every pane. It is returned by reference so that SetSubAudioPopup can assign to
// it, and as a function-local static it is ready at its first use.
ChannelEditorPane::SubAudioPopup& PopupHook() {
    static ChannelEditorPane::SubAudioPopup popup = OpenSubAudioList;
    return popup;
}

}  // namespace

// ---- rule object -----------------------------------------------------------------------------

void ChannelEditorRestriction::CheckControl(int controlId) {
    wxWindow* control = dialog_ ? dialog_->FindWindow(controlId) : nullptr;
    // Without a selected channel there is nothing to decide from, so the control keeps the state
    // it has.
    if (!control || channel_ < 0) return;
    // CheckDecision also feeds PlanControlStates, so a single control checked here follows the
    // same rule as a full reload. Only the control changes; the image is held const.
    switch (CheckDecision(image_, channel_, controlId)) {
        case Check::Enable:
            control->Enable();
            break;
        case Check::Disable:
            control->Disable();
            break;
        case Check::DisableClear:
            ApplyRestrictionToControl(control);
            break;
        case Check::Keep:
            break;
    }
}

// The result depends on the id alone: 0 for the selectable tone and its caption, 1 for any other
// id, even when the dialog has no such control.
int ChannelEditorRestriction::CheckControlUnconditional(int controlId) {
    wxWindow* control = dialog_ ? dialog_->FindWindow(controlId) : nullptr;
    const bool hide = controlId == Id::SelectableTone || controlId == Id::SelectableToneCaption;
    if (control) {
        control->Show(!hide);
        control->Enable(!hide);
    }
    return hide ? 0 : 1;
}

// ---- the pane ----------------------------------------------------------------------------------

void ChannelEditorPane::SetSubAudioPopup(SubAudioPopup popup) {
    // The replacement holds for all panes until the next call. An empty function puts the built-in
    // dialog back instead of leaving the hook empty.
    PopupHook() = popup ? std::move(popup) : OpenSubAudioList;
}

// The rule object gets its own copy of the channel. Later changes must go through SelectChannel,
// which updates both copies; setting channel_ alone would leave the rules judging the old channel.
ChannelEditorPane::ChannelEditorPane(CloneImage& image, int channel)
    : image_(image), channel_(channel), rules_(this, image, channel) {}

ChannelEditorPane::~ChannelEditorPane() = default;

// Creates the controls first and binds events last, by walking the three maps. A control that is
// not entered in its map gets no handler and is not loaded by LoadChannel either.
void ChannelEditorPane::BuildControls() {
    auto addBox = [this](const Box& box) {
        auto* staticBox = new wxStaticBox(this, box.boxId, box.title);
        auto* sizer = new wxStaticBoxSizer(staticBox, wxVERTICAL);
        auto* grid = new wxFlexGridSizer(2, 4, 8);
        grid->AddGrowableCol(1);
        for (const Field& field : box.fields) {
            if (field.captionId)
                grid->Add(new wxStaticText(staticBox, field.captionId, field.caption), 0,
                          wxALIGN_CENTER_VERTICAL);
            else
                grid->AddSpacer(0);
            wxWindow* control = nullptr;
            switch (field.kind) {
                case Kind::Combo: {
                    auto* combo = new ListChoice(staticBox, field.controlId);
                    // The map holds a plain pointer. The window belongs to its wxWidgets parent,
                    // so the maps must not delete it.
                    combos_[field.controlId] = combo;
                    control = combo;
                    break;
                }
                case Kind::Edit:
                    // MakeEdit enters the edit in edits_ itself. The id needs an entry in
                    // EditSpecs, as MakeEdit returns null for any other id.
                    control = MakeEdit(staticBox, field.controlId);
                    break;
                case Kind::Check: {
                    auto* check = new wxCheckBox(staticBox, field.controlId, field.checkText);
                    checks_[field.controlId] = check;
                    control = check;
                    break;
                }
            }
            grid->Add(control, 1, wxEXPAND);
        }
        sizer->Add(grid, 1, wxEXPAND | wxALL, 4);
        return sizer;
    };

    // The frequency block: a column for RX and one for TX.
    auto* frequencies = new wxFlexGridSizer(3, 4, 8);
    auto* rxHead = new wxStaticText(this, Id::RxHead, "RX");
    auto* txHead = new wxStaticText(this, Id::TxHead, "TX");
    wxFont bold = GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    rxHead->SetFont(bold);
    txHead->SetFont(bold);
    frequencies->AddSpacer(0);
    // A head takes its column's width, so a translated head is not cut off.
    frequencies->Add(rxHead, 0, wxEXPAND);
    frequencies->Add(txHead, 0, wxEXPAND);
    auto edit = [this](int id, bool) { return MakeEdit(this, id); };
    frequencies->Add(new wxStaticText(this, 1104, "Frequency (MHz)"), 0, wxALIGN_CENTER_VERTICAL);
    frequencies->Add(edit(Id::RxFrequency, false));
    frequencies->Add(edit(Id::TxFrequency, false));
    frequencies->AddSpacer(0);
    frequencies->Add(new wxStaticText(this, 1105, "Sub Audio(Dec)"));
    frequencies->Add(new wxStaticText(this, 1107, "Sub Audio(Enc)"));
    frequencies->AddSpacer(0);
    frequencies->Add(edit(Id::DecodeSubAudio, false));
    frequencies->Add(edit(Id::EncodeSubAudio, true));
    const std::pair<int, const char*> clockShifts[] = {{Id::RxClockShift, "Clock Shift(RX)"},
                                                       {Id::TxClockShift, "Clock Shift(TX)"},
                                                       {Id::ClockShiftOption, "Clock Shift(Option)"}};
    frequencies->AddSpacer(0);
    for (int i = 0; i < 3; ++i) {
        // The grid has three cells to a row. The spacer before the loop and the RX and TX boxes
        // fill one row; these two spacers then push the third box below the TX box.
        if (i == 2) {
            frequencies->AddSpacer(0);
            frequencies->AddSpacer(0);
        }
        auto* check = new wxCheckBox(this, clockShifts[i].first, clockShifts[i].second);
        checks_[clockShifts[i].first] = check;
        frequencies->Add(check);
    }
    frequencies->AddSpacer(0);

    auto* first = new wxBoxSizer(wxVERTICAL);
    first->Add(addBox(kGeneral), 0, wxEXPAND | wxALL, 4);
    auto* second = new wxBoxSizer(wxVERTICAL);
    second->Add(frequencies, 0, wxEXPAND | wxALL, 8);
    second->Add(addBox(kTot), 0, wxEXPAND | wxALL, 4);
    second->Add(addBox(kAni), 0, wxEXPAND | wxALL, 4);
    second->Add(addBox(kSignaling), 0, wxEXPAND | wxALL, 4);
    auto* third = new wxBoxSizer(wxVERTICAL);
    third->Add(addBox(kScan), 0, wxEXPAND | wxALL, 4);
    third->Add(addBox(kSurveillance), 0, wxEXPAND | wxALL, 4);
    third->Add(addBox(kAdvance1), 0, wxEXPAND | wxALL, 4);
    third->Add(addBox(kAdvance2), 0, wxEXPAND | wxALL, 4);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(first, 0, wxEXPAND);
    columns->Add(second, 0, wxEXPAND);
    columns->Add(third, 0, wxEXPAND);
    SetSizer(columns);

    for (auto& [id, combo] : combos_) {
        // A structured binding cannot be captured by a lambda before C++20, and the handler needs
        // its own copy of the id once the loop has ended.
        const int controlId = id;
        combo->Bind(wxEVT_CHOICE, [this, controlId](wxCommandEvent&) { OnCombo(controlId); });
    }
    for (auto& [id, check] : checks_) {
        const int controlId = id;
        check->Bind(wxEVT_CHECKBOX, [this, controlId](wxCommandEvent&) { OnCheck(controlId); });
    }
    for (auto& [id, control] : edits_) {
        const int controlId = id;
        control->Bind(wxEVT_KILL_FOCUS, [this, controlId](wxFocusEvent& event) {
            // The control's own focus handling must still run, so the event is passed on before
            // the text is stored.
            event.Skip();
            LeaveEdit(controlId);
        });
        if (IsSubAudio(controlId))
            control->Bind(wxEVT_LEFT_DCLICK,
                          [this, controlId](wxMouseEvent&) { OpenSubAudioPopup(controlId); });
    }
    // The hook event arrives before the focused control handles the key, so Space in a sub-audio
    // edit can step the type instead of being typed.
    Bind(wxEVT_CHAR_HOOK, &ChannelEditorPane::OnCharHook, this);
    // The help and related-items panes follow the focused control.
    Bind(wxEVT_CHILD_FOCUS, [](wxChildFocusEvent& event) {
        event.Skip();
        wxWindow* focused = event.GetWindow();
        // Ids that wxWidgets assigns by itself are negative, so controls without a fixed id do not
        // ask for help.
        if (PaneHost* host = MainPaneHost(); host && focused && focused->GetId() > 0)
            host->ShowHelpForRID(IDD, focused->GetId());
    });
    Bind(wxEVT_HELP, [this](wxHelpEvent&) { UiUtil::ShowHelpForFocus(this, IDD); });
}

bool ChannelEditorPane::OnInitDialog() {
    UiUtil::TranslateWindowTexts(this, IDD);
    // The rows must exist before SelectChannel, because LoadChannel finds each selection by its
    // value among them.
    FillLists();
    SelectChannel(channel_);
    return PaneBaseDlg::OnInitDialog();
}

// Searches EditSpecs for the id, creates the matching kind of edit and enters it in edits_, which
// later gives it its focus handler and its text.
FieldEdit* ChannelEditorPane::MakeEdit(wxWindow* parent, int id) {
    for (const PageControlSpec& spec : EditSpecs) {
        if (static_cast<int>(spec.controlId) != id) continue;
        FieldEdit* edit = CreateEditForSpec(parent, spec, wxDefaultPosition, wxSize(110, -1));
        // Only the decode side has the "B" polarity.
        if (auto* subAudio = dynamic_cast<SubAudioEdit*>(edit))
            subAudio->SetForbidB(id == Id::EncodeSubAudio);
        edits_[id] = edit;
        return edit;
    }
    return nullptr;
}

wxChoice* ChannelEditorPane::Combo(int id) const {
    auto it = combos_.find(id);
    return it == combos_.end() ? nullptr : it->second;
}

FieldEdit* ChannelEditorPane::Edit(int id) const {
    auto it = edits_.find(id);
    return it == edits_.end() ? nullptr : it->second;
}

wxCheckBox* ChannelEditorPane::CheckBox(int id) const {
    auto it = checks_.find(id);
    return it == checks_.end() ? nullptr : it->second;
}

// Translates a row position into the value stored for that row. The two differ as soon as a list
// skips a value: with rows for 0, 1 and 3, position 2 gives 3.
int ChannelEditorPane::SelectedValue(int id) const {
    wxChoice* combo = Combo(id);
    auto rows = rows_.find(id);
    if (!combo || rows == rows_.end()) return -1;
    const int selection = combo->GetSelection();
    // The position is checked against the stored rows, not the combo, because the value is read
    // from there.
    if (selection == wxNOT_FOUND || selection >= static_cast<int>(rows->second.size())) return -1;
    return rows->second[selection].value;
}

// Rebuilds one combo and keeps its rows in rows_. Entry i of the combo must stay row i of rows_,
// since SelectedValue and LoadChannel convert between them by position.
void ChannelEditorPane::FillCombo(int id) {
    wxChoice* combo = Combo(id);
    if (!combo) return;
    ChannelTables::RowList rows;
    if (id == Id::ChannelCombo) {
        // The rows point into these strings, so the strings have to outlive the call. All numbers
        // are appended before the first row takes a pointer, as growing the vector can move them.
        // Index 0 shows as "1".
        static std::vector<std::string> numbers;
        const int count = ChannelEditor::ChannelCount(image_);
        for (int n = static_cast<int>(numbers.size()); n < count; ++n)
            numbers.push_back(std::to_string(n + 1));
        for (int n = 0; n < count; ++n) rows.push_back({n, numbers[n].c_str(), ""});
    } else {
        // The end mark only closes a list and must not become an entry the user can choose.
        for (const ST_DISPDATA& row : ComboRows(image_, channel_, id))
            if (row.value != ItemListEnd) rows.push_back(row);
    }
    combo->Freeze();
    combo->Clear();
    std::vector<std::string> texts;
    for (const ST_DISPDATA& row : rows) texts.push_back(row.text);
    // Translation changes the displayed texts only; the values kept in rows_ stay the same in
    // every language.
    for (const std::string& text : ScreenTranslation::RowsForControl(combo, texts))
        combo->Append(wxString::FromUTF8(text));
    combo->Thaw();
    rows_[id] = std::move(rows);
}

void ChannelEditorPane::FillLists() {
    for (auto& [id, combo] : combos_) FillCombo(id);
}

void ChannelEditorPane::RefreshFromImage() {
    FillLists();
    // The image may now hold fewer channels. With index 100 shown and 64 channels left, the pane
    // falls back to no channel.
    SelectChannel(channel_ < ChannelEditor::ChannelCount(image_) ? channel_ : -1);
}

void ChannelEditorPane::OnIndexChanged(int index) {
    // Reloads only when the reported channel is the one on display; the pane does not move to
    // another channel here.
    if (index == channel_) SelectChannel(channel_);
}

void ChannelEditorPane::RestoreFocus() {
    // Looks at direct children only. Controls inside a static box are children of that box and are
    // not tried themselves.
    for (wxWindow* child : GetChildren())
        if (child->IsShown() && child->IsEnabled() && child->CanAcceptFocus()) {
            child->SetFocus();
            return;
        }
}

// An index outside the image becomes -1, which empties the pane. A text still being typed is not
// stored here, so callers that can interrupt typing commit it first.
void ChannelEditorPane::SelectChannel(int index) {
    channel_ = index >= 0 && index < ChannelEditor::ChannelCount(image_) ? index : -1;
    rules_.SetChannel(channel_);
    LoadChannel();
}

void ChannelEditorPane::SelectNext() {
    // F2 and F5 do not move the focus, so no focus event stores the text being typed; without this
    // call the reload would overwrite it.
    CommitFocusedEdit();
    SelectChannel(NextChannel(channel_, ChannelEditor::ChannelCount(image_)));
}

void ChannelEditorPane::SelectPrevious() {
    CommitFocusedEdit();
    SelectChannel(PreviousChannel(channel_, ChannelEditor::ChannelCount(image_)));
}

void ChannelEditorPane::LoadChannel() {
    // While this is set, OnCombo, OnCheck and LeaveEdit return at once. Setting, hiding or
    // disabling a control can raise events, for instance when the focused edit is disabled, and
    // these must not write the image.
    loading_ = true;
    FillCombo(Id::SystemNo);  // its rows follow the signalling type
    for (auto& [id, combo] : combos_) {
        // Row position and channel index are equal in this combo, so no search by value is needed.
        if (id == Id::ChannelCombo) {
            combo->SetSelection(
                channel_ >= 0 && channel_ < static_cast<int>(combo->GetCount()) ? channel_ : wxNOT_FOUND);
            continue;
        }
        // Without a channel the value is -1, the loop does not run and the combo stays blank. A
        // stored value that has no row also shows blank.
        const int value = ComboValue(image_, channel_, id);
        int selection = wxNOT_FOUND;
        const auto& rows = rows_[id];
        for (std::size_t i = 0; i < rows.size() && value >= 0; ++i)
            if (rows[i].value == value) {
                selection = static_cast<int>(i);
                break;
            }
        combo->SetSelection(selection);
    }
    for (auto& [id, edit] : edits_) {
        // The text is remembered as loaded. LeaveEdit compares against it, so an edit that was
        // merely passed through writes nothing.
        shown_[id] = EditText(image_, channel_, id);
        edit->ChangeValue(Wx(shown_[id]));
    }
    for (auto& [id, check] : checks_) check->SetValue(CheckValue(image_, channel_, id));
    // Runs after the values are set, because it empties some of the controls again.
    ApplyStates();
    loading_ = false;
}

void ChannelEditorPane::ApplyStates() {
    bool shownChanged = false;
    for (const auto& [id, state] : PlanControlStates(image_, channel_, Host().ServiceMode())) {
        wxWindow* control = FindWindow(id);
        // The plan is keyed by id and may name a control this pane lacks; such an id is skipped.
        if (!control) continue;
        if (control->IsShown() != state.shown) {
            control->Show(state.shown);
            // Hidden controls give up their place in the sizers, so the layout is done again, once
            // after the loop and only if a control appeared or vanished.
            shownChanged = true;
        }
        control->Enable(state.enabled);
        if (!state.cleared) continue;
        if (auto* edit = Edit(id)) {
            edit->ChangeValue(wxString());
            // The remembered text is emptied together with the edit so that the two still match.
            // Clearing affects the display only; the image keeps its value.
            shown_[id].clear();
        } else {
            UiUtil::ClearControl(control);
        }
    }
    if (shownChanged) Layout();
}

void ChannelEditorPane::Changed() {
    // The pane is reloaded before the handler is told, so a handler that looks at the pane finds
    // the new state.
    LoadChannel();
    if (changed_) changed_(channel_);
}

void ChannelEditorPane::OnCombo(int id) {
    if (loading_) return;
    if (id == Id::ChannelCombo) {
        wxChoice* combo = Combo(id);
        // Choosing a channel only moves the pane. Nothing is written and the change handler is not
        // called.
        SelectChannel(combo->GetSelection() == wxNOT_FOUND ? -1 : combo->GetSelection());
        return;
    }
    // A selection that matches no row writes nothing.
    if (ApplyComboChange(image_, channel_, id, SelectedValue(id)))
        Changed();
    else
        LoadChannel();
}

void ChannelEditorPane::OnCheck(int id) {
    if (loading_ || channel_ < 0) return;
    // ApplyCheck gives no result, so the change handler is told after each click on a selected
    // channel.
    ApplyCheck(image_, channel_, id, CheckBox(id)->GetValue());
    Changed();
}

void ChannelEditorPane::LeaveEdit(int id) {
    if (loading_ || channel_ < 0) return;
    // Opening the list takes the focus away from the edit. Without this test the typed text would
    // be stored while the list works on the same fields.
    if (IsSubAudio(id) && popupActive_) return;
    FieldEdit* edit = Edit(id);
    // The text of a disabled edit may have been emptied by ApplyStates and is not user input, so
    // it is not stored.
    if (!edit || !edit->IsEnabled()) return;
    const std::string text = edit->GetText();
    Leave result;
    if (id == Id::Tag)
        result = LeaveTag(image_, channel_, text, shown_[id]);
    else if (IsSubAudio(id))
        result = LeaveSubAudio(image_, channel_, id, text, shown_[id]);
    else
        result = LeaveFrequency(image_, channel_, id, text, shown_[id]);
    // Stored reloads and reports, Refused reloads to bring the old text back, and Unchanged does
    // neither.
    if (result == Leave::Stored)
        Changed();
    else if (result == Leave::Refused)
        LoadChannel();
}

// When the edit really loses the focus later, its text equals the remembered one, so nothing is
// stored twice.
void ChannelEditorPane::CommitFocusedEdit() {
    wxWindow* focus = wxWindow::FindFocus();
    for (auto& [id, edit] : edits_)
        if (edit == focus) LeaveEdit(id);
}

void ChannelEditorPane::OpenSubAudioPopup(int id) {
    if (channel_ < 0 || !Edit(id)->IsEnabled() || !PopupHook()) return;
    popupActive_ = true;
    PopupHook()(this, image_, channel_, id == Id::DecodeSubAudio ? 0 : 1);
    popupActive_ = false;
    // The hook returns nothing, so the pane cannot tell whether the list was confirmed. It reloads
    // and reports in either case, which also drops text typed but not stored.
    Changed();
}

// F2 and F5 work whatever has the focus. The other keys count only when the target is an enabled
// sub-audio edit and a channel is selected.
bool ChannelEditorPane::HandleKey(int keyCode, wxWindow* target) {
    if (keyCode == WXK_F2) {
        SelectNext();
        return true;
    }
    if (keyCode == WXK_F5) {
        SelectPrevious();
        return true;
    }
    for (auto& [id, edit] : edits_) {
        if (edit != target || !IsSubAudio(id) || channel_ < 0 || !edit->IsEnabled()) continue;
        switch (keyCode) {
            case WXK_SPACE:
                // Steps from the value in the image, not from the typed text, and the reload in
                // Changed replaces that text.
                StepSubAudioType(image_, channel_, id);
                Changed();
                return true;
            case WXK_F3:
                StepDcsPolarity(image_, channel_, id);
                Changed();
                return true;
            case WXK_RETURN:
            case WXK_NUMPAD_ENTER:
                OpenSubAudioPopup(id);
                return true;
            default:
                // A target matches one edit at most, so the search can end here and the key goes
                // on to the edit.
                return false;
        }
    }
    return false;
}

void ChannelEditorPane::OnCharHook(wxKeyEvent& event) {
    // With any modifier held, Shift included, the key is not taken and goes its normal way.
    if (event.HasAnyModifiers() || !HandleKey(event.GetKeyCode(), wxWindow::FindFocus())) event.Skip();
}

// Setting a selection in code raises no event, so OnCombo is called directly. A value without a
// row leaves no selection: a setting is then not written and shows its stored value again, while
// the channel combo changes to no channel.
void ChannelEditorPane::ChooseValue(int id, int value) {
    wxChoice* combo = Combo(id);
    if (!combo) return;
    const auto& rows = rows_[id];
    int selection = wxNOT_FOUND;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].value == value) selection = static_cast<int>(i);
    combo->SetSelection(selection);
    OnCombo(id);
}

// Goes through LeaveEdit, so the same checks apply as for the user: a disabled edit stores
// nothing, and a refused text is replaced by the stored one.
void ChannelEditorPane::EnterText(int id, const std::string& text) {
    if (FieldEdit* edit = Edit(id)) {
        edit->ChangeValue(Wx(text));
        LeaveEdit(id);
    }
}

void ChannelEditorPane::SetCheck(int id, bool checked) {
    if (wxCheckBox* check = CheckBox(id)) {
        check->SetValue(checked);
        OnCheck(id);
    }
}
