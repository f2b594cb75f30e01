#include "app/MainInfoDlg.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/AppState.h"
#include "app/AppTables.h"
#include "app/ScreenRegistry.h"
#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/Modes.h"
#include "ui/EditRules.h"
#include "ui/FieldEdit.h"
#include "ui/Restriction.h"
#include "ui/UiUtil.h"

namespace MainInfo {

namespace {

// The four firmware-version bytes of the header area, in field order.
const HeaderItemDescriptor* const kVersionFields[4] = {
    &ItemMap::HeaderInfoItem::FirmwareVersion1, &ItemMap::HeaderInfoItem::FirmwareVersion2,
    &ItemMap::HeaderInfoItem::FirmwareVersion3, &ItemMap::HeaderInfoItem::FirmwareVersion4};

constexpr PageControlSpec kFirmwareEdit{MainInfoDlg::IDC_FIRMWARE_EDIT, 11, 0, 0,
                                        EditKind::FirmwareVersion,       0};

// Pane rules: per band variant, normal / Engineer / Manufacture.
constexpr std::uint8_t kEditStates[15] = {3, 3, 0, 3, 3, 0, 3, 3, 0, 3, 3, 0, 3, 3, 0};
constexpr std::uint8_t kTextStates[15] = {0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 3};
constexpr std::uint8_t kDestinationStates[15] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr ControlRuleRow kPaneRules[] = {
    {MainInfoDlg::IDC_FIRMWARE_EDIT, 1, kEditStates},
    {MainInfoDlg::IDC_FIRMWARE_TEXT, 0, kTextStates},
    {MainInfoDlg::IDC_DESTINATION_CAPTION, 1, kDestinationStates},
    {MainInfoDlg::IDC_DESTINATION, 1, kDestinationStates},
};

// Serial letters skip "O" and "P".
char SerialLetter(int n) {
    static constexpr char kHigh[] = {'Q', 'R', 'S'};
    return n <= 12 ? static_cast<char>('B' + n) : kHigh[std::clamp(n - 13, 0, 2)];
}

}  // namespace

std::string SerialNumberText(const CloneImage& image) {
    const auto code = static_cast<std::int32_t>(ItemMap::GetSerialNumberWord(image));
    std::string prefix = FindNameByIdOrEmpty(AppTables::VersionCodeList, code);
    if (FindIndexInTable12(AppTables::VersionCodeList, code) < 0)
        prefix = FindNameById(AppTables::PlaceholderList, 0);
    char text[64];
    std::snprintf(text, sizeof text, "%s %X%c%02X%04X", prefix.c_str(), ItemMap::GetSerialNumber1(image),
                  SerialLetter(static_cast<int>(ItemMap::GetSerialNumber2(image))),
                  ItemMap::GetSerialNumber3(image), ItemMap::GetSerialNumber4(image));
    return text;
}

std::string BandText(const CloneImage& image) {
    const int key = Model::BandType(image) * 32 + Model::FrequencyType(image);
    std::string name;
    for (const auto& row : AppTables::BandTable)
        if (row.key == key) name = row.name;
    char range[48];
    std::snprintf(range, sizeof range, " (%d-%d)", static_cast<int>(ItemMap::GetMinFrequency(image) / 10),
                  static_cast<int>(ItemMap::GetMaxFrequency(image) / 10));
    return name + range;
}

std::string ProductTypeText(const CloneImage& image) {
    const int product = Model::ProductType(image);
    const int display = Model::DisplayType(image);
    int index = 0;
    if (Model::Byte2401Low(image) == 0) {
        if (product == 0 && display == 3) index = 1;
        if (product == 0 && display == 2) index = 2;
        if (product == 2 && display == 0) index = 3;
        if (product == 2 && display == 2) index = 4;
    }
    return FindNameByIdOrEmpty(AppTables::RadioTypeList, index);
}

std::string DestinationText(const CloneImage& image) {
    int variant = static_cast<int>(ItemMap::GetVariantByte(image));
    if (variant < 0 || variant > 3) variant = 0;
    // Value 3 is the list's end row, whose text is empty.
    std::string text = variant == 3 ? std::string() : FindNameByIdOrEmpty(AppTables::VariantList, variant);
    if (ItemMap::GetWideBandPermit(image) == 0) {
        if (!text.empty()) text += " / ";
        text += "USA";
    }
    return text;
}

std::string FirmwareText(const CloneImage& image) {
    return Version::Format(image);
}

std::string ChannelText(const CloneImage& image) {
    const int maxChannel = std::clamp(static_cast<int>(ItemMap::GetMaxCh(image)), 0, 16);
    return std::to_string(maxChannel * 8);
}

void WriteFirmwareVersion(CloneImage& image, std::string_view text) {
    int fields[4] = {0, 0, 0, 0};
    std::size_t pos = 0;
    for (int& field : fields) {
        if (pos >= text.size()) break;
        // A number runs to the first character that is not a digit; the next
        // one starts one character later.
        bool negative = false;
        if (text[pos] == '-' || text[pos] == '+') negative = text[pos++] == '-';
        long value = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && value < 1000)
            value = value * 10 + (text[pos++] - '0');
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
        field = negative ? 0 : static_cast<int>(std::min(value, 99L));
        ++pos;
    }
    for (int i = 0; i < 4; ++i)
        ItemMap::WriteHeaderField(*kVersionFields[i], image, 0, 0,
                                  static_cast<std::uint32_t>(fields[i] / 10 * 16 + fields[i] % 10));
}

std::vector<ControlShow> PaneRules(const CloneImage& image, int serviceMode) {
    const int variant = Model::GetBandSelection(image);
    const bool wideBandPermit = ItemMap::GetWideBandPermit(image) != 0;
    const auto destination = ItemMap::GetVariantByte(image);
    std::vector<ControlShow> result;
    for (const ControlRuleRow& row : kPaneRules) {
        ControlShow show{row.controlId, true, true, false};
        switch (OpeningState(row, variant, serviceMode)) {
            case RestrictionState::Disable:
                show.readOnly = true;
                break;
            case RestrictionState::Check:
                show.enabled = false;
                break;
            case RestrictionState::Hide:
            case RestrictionState::HideToo:
                show.shown = show.enabled = false;
                break;
            case RestrictionState::CheckUnconditional:
                if (wideBandPermit) {
                    const bool isDestination = row.controlId == MainInfoDlg::IDC_DESTINATION_CAPTION ||
                                               row.controlId == MainInfoDlg::IDC_DESTINATION;
                    show.shown = show.enabled = isDestination && destination != 0 && destination != 1;
                }
                break;
            default:
                break;
        }
        result.push_back(show);
    }
    return result;
}

}  // namespace MainInfo

// ---- the pane ------------------------------------------------------------------------

namespace {

struct Field {
    int caption;
    const char* captionText;
    int value;
};
constexpr Field kFields[] = {
    {MainInfoDlg::IDC_SERIAL_CAPTION, " Serial No.", MainInfoDlg::IDC_SERIAL},
    {MainInfoDlg::IDC_BAND_CAPTION, " Freq. Band", MainInfoDlg::IDC_BAND},
    {MainInfoDlg::IDC_PRODUCT_CAPTION, " Product Type", MainInfoDlg::IDC_PRODUCT},
    {MainInfoDlg::IDC_FIRMWARE_CAPTION, " FW Version", MainInfoDlg::IDC_FIRMWARE_TEXT},
    {MainInfoDlg::IDC_CHANNEL_CAPTION, " Radio Channel", MainInfoDlg::IDC_CHANNEL},
    {MainInfoDlg::IDC_DESTINATION_CAPTION, " Destination", MainInfoDlg::IDC_DESTINATION},
};

}  // namespace

void MainInfoDlg::BuildControls() {
    // One caption band and its value under it per item: the pane is a narrow
    // column at the left of the main window.
    auto* column = new wxBoxSizer(wxVERTICAL);
    const wxColour band = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour bandText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    for (const Field& field : kFields) {
        // The band's colours are given before the caption is made, so the
        // toolkit styles it once instead of once per colour.
        auto* caption = new wxStaticText;
        caption->SetBackgroundColour(band);
        caption->SetForegroundColour(bandText);
        caption->Create(this, field.caption, field.captionText, wxDefaultPosition, wxDefaultSize,
                        wxST_NO_AUTORESIZE);
        column->Add(caption,
                    wxSizerFlags().Expand().Border(wxTOP, field.caption == IDC_SERIAL_CAPTION ? 4 : 8));
        // A value is a box to read, not to type into: a click or Tab puts
        // the keyboard there (its text shows selected), so that F1 answers
        // for that item and its text can be copied.
        auto* value = new wxTextCtrl(this, field.value, "", wxDefaultPosition, wxDefaultSize,
                                     wxTE_READONLY | wxBORDER_NONE);
        value->SetBackgroundColour(GetBackgroundColour());
        value->Bind(wxEVT_SET_FOCUS, [value](wxFocusEvent& event) {
            event.Skip();
            // After the click that gave the focus has placed the caret.
            value->CallAfter([value] { value->SelectAll(); });
        });
        // A click on the caption band goes to its value.
        caption->Bind(wxEVT_LEFT_DOWN, [value](wxMouseEvent&) { value->SetFocus(); });
        column->Add(value, wxSizerFlags().Border(wxLEFT | wxTOP, 2));
    }
    column_ = column;
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 4));
    SetSizer(outer);
    Bind(wxEVT_CHAR_HOOK, &MainInfoDlg::OnCharHook, this);
}

void MainInfoDlg::BuildFirmwareEdit() {
    // Only Manufacture Mode shows the edit: it is made when first shown, under
    // the version text it replaces.
    firmwareEdit_ = new FirmwareVersionEdit(this, IDC_FIRMWARE_EDIT);
    firmwareEdit_->SetEditConfig(MainInfo::kFirmwareEdit);
    const wxWindow* versionText = FindWindow(IDC_FIRMWARE_TEXT);
    std::size_t index = 0;
    while (index < column_->GetItemCount() && column_->GetItem(index)->GetWindow() != versionText) ++index;
    column_->Insert(std::min(index + 1, column_->GetItemCount()), firmwareEdit_,
                    wxSizerFlags().Expand().Border(wxLEFT | wxTOP | wxRIGHT, 2));
    // Tab reaches it where it stands, not after the last value.
    if (versionText) firmwareEdit_->MoveAfterInTabOrder(const_cast<wxWindow*>(versionText));
    firmwareEdit_->ChangeValue(wxString::FromUTF8(MainInfo::FirmwareText(image_)));
    firmwareEdit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFirmwareVersionChange(); });
    firmwareEdit_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        OnFirmwareVersionKillFocus();
    });
}

bool MainInfoDlg::OnInitDialog() {
    UiUtil::TranslateWindowTexts(this, IDD);
    RefreshFields();
    FitCaptions();
    return true;
}

void MainInfoDlg::FitCaptions() {
    // Measured in the pane's font as it is now, the language's screen font
    // included: every value is as wide as the longest product type (the
    // values share the font, so one measure serves them all).
    int valueWidth = -1;
    for (const Field& field : kFields) {
        if (wxWindow* caption = FindWindow(field.caption))
            caption->SetMinSize(wxSize(caption->GetTextExtent(caption->GetLabel()).x + 4, -1));
        if (wxWindow* value = FindWindow(field.value)) {
            // The box's own margins take a few pixels beside the text.
            if (valueWidth < 0) valueWidth = value->GetTextExtent("ZT-640 (Portable)").x + 8;
            value->SetMinSize(wxSize(valueWidth, -1));
        }
    }
    PaneBaseDlg::OnInitDialog();
}

void MainInfoDlg::RefreshFields() {
    UiUtil::SetDlgItemString(this, IDC_SERIAL, MainInfo::SerialNumberText(image_));
    UiUtil::SetDlgItemString(this, IDC_BAND, MainInfo::BandText(image_));
    UiUtil::SetDlgItemString(this, IDC_PRODUCT, MainInfo::ProductTypeText(image_));
    UiUtil::SetDlgItemString(this, IDC_DESTINATION, MainInfo::DestinationText(image_));
    const std::string firmware = MainInfo::FirmwareText(image_);
    if (firmwareEdit_) firmwareEdit_->ChangeValue(wxString::FromUTF8(firmware));
    UiUtil::SetDlgItemString(this, IDC_FIRMWARE_TEXT, firmware);
    UiUtil::SetDlgItemString(this, IDC_CHANNEL, MainInfo::ChannelText(image_));
    ApplyRules();
}

void MainInfoDlg::ApplyRules() {
    for (const auto& show : MainInfo::PaneRules(image_, AppState::ServiceMode())) {
        if (show.controlId == IDC_FIRMWARE_EDIT && show.shown && !firmwareEdit_) BuildFirmwareEdit();
        wxWindow* control = FindWindow(show.controlId);
        if (!control) continue;
        control->Show(show.shown);
        control->Enable(show.enabled);
        if (control == firmwareEdit_) firmwareEdit_->SetEditable(!show.readOnly);
    }
    Layout();
}

void MainInfoDlg::OnFirmwareVersionChange() {
    if (!firmwareEdit_ || wxWindow::FindFocus() != firmwareEdit_ || !firmwareEdit_->IsEditable()) return;
    // A text half typed that reads as no version ("", ".") writes nothing.
    if (!firmwareEdit_->IsEditedByUser() || !firmwareEdit_->Parses()) return;
    MainInfo::WriteFirmwareVersion(image_, firmwareEdit_->GetText());
}

void MainInfoDlg::OnFirmwareVersionKillFocus() {
    if (!IsShown() || !firmwareEdit_ || !firmwareEdit_->IsEditable()) return;
    if (firmwareEdit_->FinishEdit()) {
        firmwareEdit_->Correct();
        return;
    }
    // Untouched, or refused and shown as before the edit: what was typed on
    // the way is undone.
    const std::string shown = firmwareEdit_->GetText();
    if (MainInfo::FirmwareText(image_) != shown) MainInfo::WriteFirmwareVersion(image_, shown);
}

void MainInfoDlg::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_F9 || !event.ShiftDown() || AppState::AppMode() == AppModes::Normal ||
        !Screens::ImageEditor()) {
        event.Skip();
        return;
    }
    wxWeakRef<wxWindow> focus(wxWindow::FindFocus());
    // The editor works on a copy; on OK every pane shows what it wrote.
    if (Screens::ImageEditor()(this, image_))
        if (PaneHost* host = MainPaneHost()) host->ImageChanged();
    if (focus) focus->SetFocus();
}
