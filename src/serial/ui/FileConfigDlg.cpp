/*
 * Offers the serial ports found at opening together with the baud rates that suit the port in the
 * box, and stores the pair on OK. The constructor enumerates the ports, hands them to the model
 * and fills both boxes. From then on each change of the port text passes through PortText and
 * ApplyBaudRestriction, which refills the rate box. The model decides which rates fit, what is
 * refused and when to caution; the dialog shows its answers and writes the accepted configuration.
 */
#include "serial/ui/FileConfigDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "language/Language.h"
#include "language/StringTable.h"
#include "profile/SettingsFile.h"
#include "ui/ListChoice.h"
#include "ui/MessageService.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiUtil.h"

namespace {

// FromUTF8 gives an empty string for bytes that are not valid UTF-8, so a damaged text shows as
// nothing.
wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}
std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

constexpr const char* kCautionCaption = "Caution";
constexpr const char* kCautionText =
    "This baud rate is not recommended.\nWhen this setting is used, the programming may not be able to "
    "complete "
    "successfully.\nIn the worst case, the programming data may be damaged and broken.";

}  // namespace

// Works on a copy of `current`, so the caller's configuration stays as it was; the caller reads
// the outcome from Config().
FileConfigDlg::FileConfigDlg(wxWindow* parent, const PortConfig& current, const PortSources& sources,
                               bool rateChosen)
    : AppDialog(parent, wxID_ANY, "Configuration"), config_(current), rateChosen_(rateChosen) {
    auto* box = new wxStaticBox(this, IDC_GROUP, "Select Com Port");
    auto* portCaption = new wxStaticText(box, IDC_PORT_CAPTION, "COM &Port");
    port_ = new wxComboBox(box, IDC_PORT, "", wxDefaultPosition, wxSize(330, -1), 0, nullptr, wxCB_DROPDOWN);
    UiUtil::OneTabStop(*port_);
    auto* baudCaption = new wxStaticText(box, IDC_BAUD_CAPTION, "&BaudRate");
    baud_ = new ListChoice(box, IDC_BAUD, wxSize(120, -1));
    auto* help = new wxButton(this, IDC_HELP, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    ok_ = new wxButton(this, IDC_OK, "OK");
    auto* cancel = new wxButton(this, IDC_CANCEL, "Cancel");

    auto* grid = new wxFlexGridSizer(2, 8, 8);
    grid->AddGrowableCol(1);
    grid->Add(portCaption, wxSizerFlags().CenterVertical());
    grid->Add(port_, wxSizerFlags().Expand());
    grid->Add(baudCaption, wxSizerFlags().CenterVertical());
    grid->Add(baud_);
    auto* group = new wxStaticBoxSizer(box, wxVERTICAL);
    group->Add(grid, wxSizerFlags(1).Expand().Border(wxALL, 8));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(help);
    buttons->AddStretchSpacer();
    buttons->Add(ok_, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(cancel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, wxSizerFlags(1).Expand().Border(wxALL, 10));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizer(column);

    TranslateTexts(IDD);
    // A caption with no entry in the language table keeps the label it was created with.
    for (wxWindow* w : {static_cast<wxWindow*>(portCaption), static_cast<wxWindow*>(baudCaption)}) {
        std::string text;
        if (LangTable::LookupRID(MakeRID(0, IDD, w->GetId()), Utf8(w->GetLabel()), text))
            w->SetLabel(Wx(text));
    }

    // The ports as they are now: a cable plugged in since the last opening shows.
    ComPortTable table;
    EnumComPorts(table, sources);
    // The model must exist before the boxes are filled: PortRows, InitialRow and
    // ApplyBaudRestriction all go through it.
    model_ = std::make_unique<PortConfiguration::Model>(std::move(table), config_);
    for (const std::string& row : ScreenTranslation::RowsForControl(port_, model_->PortRows())) port_->Append(Wx(row));
    // A row number counts in the order the rows were appended above. A negative one means that the
    // configured port is not a listed row, so its text goes into the edit field instead.
    if (model_->InitialRow() >= 0)
        port_->SetSelection(model_->InitialRow());
    else
        port_->ChangeValue(Wx(model_->InitialText()));
    // Fills the box from the full default list first. With an empty port text ApplyBaudRestriction
    // returns early, and this list is what remains on offer.
    UiUtil::FillComboFromTable(*baud_, baudList_, config_.baudRate);
    ApplyBaudRestriction();

    Fit();

    // Bound only after the boxes are filled, so setting the first values runs no handler. Picking
    // a row and typing a path both lead to the same refill.
    port_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelChangePort(); });
    port_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnSelChangePort(); });
    // From the first pick on, ApplyBaudRestriction starts from the rate in the box and no longer
    // from config_.baudRate.
    baud_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { rateChosen_ = true; });
    ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { UiUtil::ShowContextHelp(this, IDD); });
    Bind(wxEVT_HELP, [this](wxHelpEvent&) { UiUtil::ShowHelpForFocus(this, IDD); });
    Bind(wxEVT_CHAR_HOOK, &FileConfigDlg::OnCharHook, this);
}

std::string FileConfigDlg::PortText() const {
    const std::string shown = Utf8(port_->GetValue());
    // The row number goes along with the shown text because a listed row may be displayed in
    // translation, while the model expects the program's own wording.
    return ScreenTranslation::BaseOfRow(port_, port_->GetSelection(), shown);
}

void FileConfigDlg::OnSelChangePort() {
    ApplyBaudRestriction();
}

void FileConfigDlg::ApplyBaudRestriction() {
    // Until a rate is chosen, each port change starts again from config_.baudRate; reading the box
    // would carry the rate selected for the previous port over to the next. The box must be read
    // here, while baudList_ is still the list it was filled from.
    const int current = rateChosen_ ? UiUtil::GetComboValue(*baud_, baudList_) : config_.baudRate;
    const std::string portText = PortText();
    // An emptied port field names no cable to judge by, so the list and the selection stay.
    if (portText.empty()) return;
    const auto baud = model_->BaudFor(portText, current, rateChosen_);
    // baudList_ and the box change together, since GetComboValue reads the selection through this
    // list.
    baudList_ = baud.list;
    UiUtil::FillComboFromTable(*baud_, baudList_, baud.selected);
}

void FileConfigDlg::OnOK() {
    const std::string portText = PortText();
    // A refused port leaves config_ and the settings file untouched and keeps the dialog open with
    // the focus on the port box.
    if (const std::string refusal = model_->Refusal(portText); !refusal.empty()) {
        ShowMessage(refusal, {}, MsgStyle::Ok | MsgStyle::IconWarning);
        port_->SetFocus();
        return;
    }
    const auto outcome = model_->Ok(portText, UiUtil::GetComboValue(*baud_, baudList_));
    config_ = outcome.config;
    WriteProfileString(PortConfiguration::Section, PortConfiguration::PortKey, config_.port);
    WriteProfileInt(PortConfiguration::Section, PortConfiguration::BaudRateKey, config_.baudRate);
    WriteProfileInt(PortConfiguration::Section, PortConfiguration::CableTypeKey, config_.cableType);
    // The caution comes after the settings are written and offers only OK: it informs the user but
    // does not hold the choice back.
    if (outcome.caution)
        ShowMessage(TextByRid(CautionTextId, kCautionText) + "\n\n" +
                        TextByRid(RecommendedRatesId, BuiltinText(RecommendedRatesId)),
                    TextByRid(CautionCaptionId, kCautionCaption), MsgStyle::Ok | MsgStyle::IconWarning);
    // EndModal is valid only in a modal run; otherwise just the return code is set and the window
    // stays open.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

void FileConfigDlg::OnCancel() {
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        SetReturnCode(wxID_CANCEL);
}

void FileConfigDlg::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Enter takes the choice only from the OK button; in a box it does nothing.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && wxWindow::FindFocus() != ok_) return;
    if (key == WXK_F1) {
        UiUtil::ShowHelpForFocus(this, IDD);
        return;
    }
    event.Skip();
}
