/*
 * Connects the emergency settings of a radio image to a dialog of one page. Most boxes read and
 * write their item through a getter and setter bound in Build. The revert channel, the LED with
 * its colour, the DTMF code and the tag go through LoadOwn and SaveOwn instead, which compare what
 * was loaded with what is shown at the end. AfterLoad relies on the image copy taken by
 * FilterLists and on the values kept by LoadOwn, so both must have run before it. The functions in
 * EmergencyRules hold the conversions that need no window.
 */
#include "settings/Emergency.h"

#include <algorithm>
#include <array>

#include "image/ImageHost.h"
#include "image/ItemAccessors.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsSignalling.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/TagCharRule.h"
#include "settings/ItemBinding.h"
#include "settings/RuleStates.h"
#include "ui/EditRules.h"

using namespace Settings;

namespace {

using Dlg = EmergencyDlg;

constexpr ST_DISPDATA kRevert[] = {{3, "Start CH", ""}, {2, "PRI CH", ""}, {0, "Emergency CH", ""}, {-1, "", ""}};
// Value 1 has no row here, though ModeOf still knows it.
constexpr ST_DISPDATA kEmergencyChannel[] = {
    {0, "Current CH", ""}, {2, "PRI CH", ""}, {3, "Select CH", ""}, {-1, "", ""}};
// The values count tenths of a second, so 5 is half a second and 50 is five.
constexpr ST_DISPDATA kKeyHold[] = {{0, "0 sec", ""},  {5, "0.5 sec", ""}, {10, "1 sec", ""}, {20, "2 sec", ""},
                                    {30, "3 sec", ""}, {40, "4 sec", ""},  {50, "5 sec", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kMicLevel[] = {{0, "Normal", ""}, {1, "Max", ""}, {-1, "", ""}};
// Odd value 1 is the disable bit; the even values are twice the tone number, as GetEmergencyAlert
// builds them.
constexpr ST_DISPDATA kAlert[] = {{1, "Disable", ""}, {0, "Tone1", ""}, {2, "Tone2", ""},
                                  {4, "Tone3", ""},   {6, "Tone4", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kAf[] = {
    {0, "Normal", ""}, {2, "AF Mute", ""}, {1, "Beep Mute", ""}, {3, "All Mute", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kBacklight[] = {{0, "OFF", ""}, {1, "-----", ""}, {2, "Flashing", ""}, {3, "ON", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kDisplay[] = {
    {1, "Emergency TAG", ""}, {2, "Emergency CH TAG", ""}, {0, "-----", ""}, {-1, "", ""}};
// 255 exists only in this box. SetLed turns it into a lit LED without colour and ShownLed turns
// that back into 255.
constexpr ST_DISPDATA kLed[] = {{0, "------", ""}, {255, "OFF", ""}, {1, "ON", ""}, {3, "Blink", ""}, {-1, "", ""}};
// The order matters: LedChanged removes the first row or keeps only that one, counting on Red
// being first.
constexpr ST_DISPDATA kColour[] = {{1, "Red", ""}, {2, "Green", ""}, {3, "Orange", ""}, {-1, "", ""}};

// `first` as its own text, then first+step.. last as "%d <unit>" of
// value / divisor.
std::vector<ListRow> Steps(std::string firstText, int first, int step, int last, int divisor, const char* unit) {
    // The first text always stands for value 0, and an empty one leaves that row out. The division
    // is whole, so the step should be a multiple of the divisor: first 10, step 10, last 160 and
    // divisor 2 give "5 min", "10 min" and so on up to "80 min".
    std::vector<ListRow> rows;
    if (!firstText.empty()) rows.push_back({0, std::move(firstText)});
    for (int v = first; v <= last; v += step) rows.push_back({v, std::to_string(v / divisor) + unit});
    return rows;
}

constexpr PageControlSpec kDtmfSpec{Dlg::IDC_DTMF_CODE, 15, 0.0, 0.0, EditKind::Dtmf, 0};
constexpr PageControlSpec kTagSpec{Dlg::IDC_TAG, 8, 0.0, 0.0, EditKind::NameTag, 0};
constexpr const ImageItemDescriptor& kDtmfCode = ItemMap::DtmfItem::DtmfEmergencyCode;

constexpr std::uint8_t H = RestrictionState::Hide;
constexpr std::uint8_t kShown[15] = {};
// Hides a pair in the first three entries and shows it in the other twelve.
constexpr std::uint8_t kVariant0Hidden[15] = {H, H, H, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t kHidden[15] = {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H};

// Each row joins a caption to its box, using the same two ids as the AddCombo and AddEdit calls in
// Build. The ids do not follow a fixed offset (2016 goes with 2118, 2020 with 2116), so a new
// control needs its own row with both numbers.
constexpr std::array<RulePair, 21> kPairs = {{
    {2002, 2102, kShown},          {2012, 2112, kShown},  {2003, 2103, kShown},  {2004, 2104, kShown},
    {2001, 2101, kShown},          {2005, 2105, kShown},  {2006, 2106, kShown},  {2007, 2107, kShown},
    {2008, 2108, kShown},          {2009, 2109, kShown},  {2013, 2113, kVariant0Hidden},
    {2014, 2114, kShown},          {2017, 2117, kShown},  {2018, 2318, kShown},  {2019, 2319, kHidden},
    {2016, 2118, kHidden},         {2021, 2119, kShown},  {2010, 2110, kHidden}, {2011, 2111, kHidden},
    {2015, 2115, kShown},          {2020, 2116, kHidden},
}};
// The rows are made from these states, and SetRuleRows receives a bare pointer to the rows, so
// both tables are constants that last as long as the program.
constexpr auto kStates = PairStates(kPairs);
constexpr auto kRules = PairRows(kPairs, kStates);

// The two colour bits and the alert's tone and disable bit.
constexpr const ImageItemDescriptor& kColourHigh = ItemMap::SystemItem::EmergencyColourHigh;
constexpr const ImageItemDescriptor& kColourLow = ItemMap::SystemItem::EmergencyColourLow;
constexpr const ImageItemDescriptor& kAlertTone = ItemMap::SystemItem::EmergencyAlertTone;
constexpr const ImageItemDescriptor& kAlertDisable = ItemMap::SystemItem::EmergencyAlertDisable;

// Decides whether silent mode also blanks and restores the display box.
bool NamedDisplay(const CloneImage& image) {
    return !Model::IsPlainKind(image);
}

}  // namespace

namespace EmergencyRules {

bool AnyPriorityChannel(const CloneImage& image) {
    // The limit of 8 keeps the loop inside the priority bytes when the image gives a larger group
    // count. With no groups at all the answer is false.
    const int groups = static_cast<int>(std::min<std::uint32_t>(ItemMap::GetMaxGroup(image), 8));
    for (int g = 0; g < groups; ++g)
        if (ItemMap::GetPriorityChannel(image, g) != 0xFF) return true;
    return false;
}

GroupChannelSelector::Mode ModeOf(std::int32_t emergencyChannel) {
    using Mode = GroupChannelSelector::Mode;
    // "Current CH" (0), an empty box (-1) and unknown values all end in the default, where the
    // group and channel boxes have nothing to choose.
    switch (emergencyChannel) {
        case 3:
            return Mode::Select;
        case 1:
            return Mode::Fixed;
        case 2:
            return Mode::Priority;
        default:
            return Mode::Off;
    }
}

bool PriorityRevertOffered(const CloneImage& image) {
    // Before firmware 1.10 the one-group item is ignored, so the choice is offered whatever that
    // item holds.
    return !(Version::Compare(image, 1, 10, 0, 0) >= 0 && ItemMap::GetOneGroupMode(image) == 1);
}

std::int32_t ShownRevert(const CloneImage& image, std::int32_t stored) {
    if (stored == 1) return RevertStartCh;
    if (stored == RevertPriCh && (!PriorityRevertOffered(image) || !AnyPriorityChannel(image)))
        return RevertStartCh;
    // Other values pass unchanged, even ones without a row; LoadOwn then marks the box invalid
    // instead of showing a wrong choice.
    return stored;
}

std::int32_t GetEmergencyAlert(const CloneImage& image) {
    // The disable bit wins over the tone. With the bit clear, tone 3 is returned as 6.
    if (ItemMap::GetSingle(kAlertDisable, image)) return 1;
    return 2 * static_cast<std::int32_t>(ItemMap::GetSingle(kAlertTone, image));
}

void SetEmergencyAlert(CloneImage& image, std::int32_t value) {
    const auto disabled = static_cast<std::uint32_t>(value & 1);
    ItemMap::SetSingle(kAlertDisable, image, disabled);
    // Value 6 clears the disable bit and stores tone 3. For "Disable" the tone is left alone, so
    // switching the alert on again finds the old one.
    if (!disabled) ItemMap::SetSingle(kAlertTone, image, static_cast<std::uint32_t>(value / 2));
}

std::int32_t LedColour(const CloneImage& image) {
    // The high bit counts 2 and the low bit 1, so orange (3) is both bits and red (1) only the low
    // one.
    return static_cast<std::int32_t>(2 * ItemMap::GetSingle(kColourHigh, image) + ItemMap::GetSingle(kColourLow, image));
}

std::int32_t ShownLed(const CloneImage& image) {
    const auto led = static_cast<std::int32_t>(ItemMap::GetEmergencyLed(image));
    // A stored LED of 1 or 3 with both colour bits clear is shown as 255. A stored 0 stays 0
    // whatever the colour bits hold.
    return led != 0 && LedColour(image) == 0 ? LedOff : led;
}

static void SetColour(CloneImage& image, std::int32_t colour) {
    // Green (2) sets the high bit and clears the low one; 0 clears both.
    ItemMap::SetSingle(kColourHigh, image, static_cast<std::uint32_t>(colour >> 1) & 1);
    ItemMap::SetSingle(kColourLow, image, static_cast<std::uint32_t>(colour) & 1);
}

void SetLed(CloneImage& image, std::int32_t shownLed, std::int32_t colour) {
    switch (shownLed) {
        case 0:
            ItemMap::SetEmergencyLed(image, 0);
            break;
        case LedOff:
            // LED 1 with colour 0 is the pair that ShownLed reads back as 255, so the choice
            // survives saving and loading.
            ItemMap::SetEmergencyLed(image, 1);
            SetColour(image, 0);
            break;
        case 1:
        case 3:
            ItemMap::SetEmergencyLed(image, static_cast<std::uint32_t>(shownLed));
            // SaveOwn passes -1 when the colour box is disabled or empty; the colour bits then
            // stay as they are.
            if (colour >= 1 && colour <= 3) SetColour(image, colour);
            break;
        default:
            // A value without a case, such as -1, writes nothing.
            break;
    }
}

}  // namespace EmergencyRules

std::unique_ptr<SettingsDialogModel> EmergencyDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<EmergencyDlg>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, false}, std::move(pages));
}

void EmergencyDlg::Build() {
    SetRuleRows(kRules.data());
    using namespace ItemMap;
    // BindItem refills this one pair for each box, so it has to stand directly before the AddCombo
    // that uses the pair. Moving one without the other would tie a box to a different item.
    Getter get;
    Setter set;
    BindItem<GetEmergencyChannel, SetEmergencyChannel>(get, set);
    AddCombo(2002, "Emergency &Channel", IDC_EMERGENCY_CHANNEL, kEmergencyChannel, get, set);
    BindItem<GetEmergencyKeyInhibit, SetEmergencyKeyInhibit>(get, set);
    AddCombo(2012, "EMG Key &Inhibit", IDC_KEY_INHIBIT, DisableZeroEnableOneList, get, set);
    BindItem<GetEmergencySelectGroup, SetEmergencySelectGroup>(get, set);
    // The group and channel boxes start without rows; they are handed to the selector made at the
    // end of Build.
    AddCombo(2003, "EMG Select &Group", IDC_SELECT_GROUP, std::vector<ListRow>{}, get, set);
    BindItem<GetEmergencySelectChannel, SetEmergencySelectChannel>(get, set);
    AddCombo(2004, "EMG &Select Channel", IDC_SELECT_CHANNEL, std::vector<ListRow>{}, get, set);
    // Revert CH: loaded and saved by the page (what it shows may differ
    // from what is stored).
    AddCombo(2001, "EMG Re&vert CH", IDC_REVERT, kRevert, nullptr, nullptr);
    BindItem<GetEmergencyKeyHoldTime, SetEmergencyKeyHoldTime>(get, set);
    AddCombo(2005, "EMG &Key Hold Time", IDC_KEY_HOLD_TIME, kKeyHold, get, set);
    BindItem<GetEmergencyContinuousTime, SetEmergencyContinuousTime>(get, set);
    // Value 0 reads "No Limit"; the others are whole minutes from 5 to 60.
    AddCombo(2006, "EMG Co&ntinuous Time", IDC_CONTINUOUS_TIME, Steps("No Limit", 5, 5, 60, 1, " min"), get, set);
    BindItem<GetEmergencyRxTime, SetEmergencyRxTime>(get, set);
    AddCombo(2007, "EMG &RX Time", IDC_RX_TIME, Steps("TX Only", 10, 10, 150, 1, " sec"), get, set);
    BindItem<GetEmergencyTxTime, SetEmergencyTxTime>(get, set);
    AddCombo(2008, "EMG &TX Time", IDC_TX_TIME, Steps("ANI", 5, 5, 75, 1, " sec"), get, set);
    BindItem<GetEmergencySilentMode, SetEmergencySilentMode>(get, set);
    AddCombo(2009, "EMG Silent &Mode", IDC_SILENT_MODE, DisableZeroEnableOneList, get, set);
    BindItem<GetEmergencyDisplay, SetEmergencyDisplay>(get, set);
    AddCombo(2013, "EMG &Display", IDC_DISPLAY, kDisplay, get, set);
    // LED and its colour: loaded and saved together by the page.
    AddCombo(2014, "EMG L&ED", IDC_LED, kLed, nullptr, nullptr);
    BindItem<GetLoneWorkerTimer, SetLoneWorkerTimer>(get, set);
    // This item counts half minutes, hence the divisor 2: a stored 10 reads "5 min". There is no
    // text for 0, so a stored 0 has no row.
    AddCombo(2017, "Lone &Worker Timer", IDC_LONE_WORKER, Steps("", 10, 10, 160, 2, " min"), get, set);
    AddEdit(2018, "DT&MF EMG Code", kDtmfSpec);
    AddEdit(2019, "EMG TA&G", kTagSpec);
    BindItem<GetEmergencyMicLevel, SetEmergencyMicLevel>(get, set);
    AddCombo(2016, "Emergenc&y MIC Level", IDC_MIC_LEVEL, kMicLevel, get, set);
    AddCombo(
        2021, "EMG Alert(&P)", IDC_ALERT, kAlert, [](const CloneImage& image) { return EmergencyRules::GetEmergencyAlert(image); },
        [](CloneImage& image, std::int32_t value) { EmergencyRules::SetEmergencyAlert(image, value); });
    BindItem<GetEmergencyAf, SetEmergencyAf>(get, set);
    AddCombo(2010, "EMG &AF", IDC_AF, kAf, get, set);
    BindItem<GetEmergencyLcdBacklight, SetEmergencyLcdBacklight>(get, set);
    AddCombo(2011, "EMG &LCD Backlight", IDC_LCD_BACKLIGHT, kBacklight, get, set);
    AddCombo(2015, "EMG LED C&olor", IDC_LED_COLOR, kColour, nullptr, nullptr);
    BindItem<GetEmergencyReceiveFlash, SetEmergencyReceiveFlash>(get, set);
    AddCombo(2020, "EMG Receive &Flash", IDC_RECEIVE_FLASH, DisableOneEnableZeroList, get, set);
    // The callback of the mode choice below calls this selector, so the selector must exist before
    // that choice is used.
    selector_ = std::make_unique<GroupChannelSelector>(Form(), IDC_SELECT_GROUP, IDC_SELECT_CHANNEL);
    // A choice the group and channel boxes cannot follow ends at "Current CH".
    emergencyChannel_ = std::make_unique<ModeChoice>(
        Form(), IDC_EMERGENCY_CHANNEL, 0,
        [this](std::int32_t value, bool keep) { return selector_->SetMode(EmergencyRules::ModeOf(value), keep); });
}

void EmergencyDlg::FilterLists(const CloneImage& image) {
    // A full copy, because ApplySilentMode reads it again whenever silent mode is switched off,
    // long after this call.
    stored_ = image;
    namedDisplay_ = NamedDisplay(image);
    anyPriority_ = EmergencyRules::AnyPriorityChannel(image);
    std::vector<ListRow> revert;
    // The row is dropped before LoadOwn selects a value. ShownRevert applies the same test, so it
    // does not return a "PRI CH" that is missing from the list.
    for (const ListRow& row : RowsOf(kRevert))
        if (row.value != EmergencyRules::RevertPriCh || EmergencyRules::PriorityRevertOffered(image))
            revert.push_back(row);
    Form().SetRows(IDC_REVERT, revert);
    // LedChanged may have shortened this list, so a new load starts again from all three colours.
    Form().SetRows(IDC_LED_COLOR, RowsOf(kColour));
    // Filling the boxes is not a user's choice, so the selector stays quiet until AfterLoad turns
    // its warnings on again.
    selector_->SetWarnings(false);
    selector_->Bind(image);
}

void EmergencyDlg::Loaded(int controlId) {
    // The selector looks first. Only when it does not take the control as its own is the emergency
    // channel box considered, and loading uses Start where a user's change uses Follow.
    if (selector_->Picked(controlId)) return;
    if (controlId == IDC_EMERGENCY_CHANNEL) emergencyChannel_->Start();
}

void EmergencyDlg::LoadOwn(const CloneImage& image) {
    std::array<std::uint8_t, 8> packed{};
    ItemMap::ReadRaw8(kDtmfCode, image, packed.data());
    // Kept as text so that SaveOwn can tell an edited code from an untouched one.
    loadedDtmf_ = EditRules::UnpackDtmf(packed);
    loadedTag_ = TagCodesToText(ItemMap::GetEmergencyTag(image));
    Form().SetText(IDC_DTMF_CODE, loadedDtmf_);
    Form().SetText(IDC_TAG, loadedTag_);

    storedRevert_ = static_cast<std::int32_t>(ItemMap::GetEmergencyRevertCh(image));
    // Both values are kept since they can differ: a stored 1 is shown as 3, and SaveOwn compares
    // the shown value with the stored one.
    loadedRevert_ = EmergencyRules::ShownRevert(image, storedRevert_);
    if (!Form().SelectValue(IDC_REVERT, loadedRevert_)) Form().MarkInvalid(IDC_REVERT);

    loadedLed_ = EmergencyRules::ShownLed(image);
    loadedColour_ = EmergencyRules::LedColour(image);
    if (!Form().SelectValue(IDC_LED, loadedLed_)) Form().MarkInvalid(IDC_LED);
    // A colour of none is no colour: the box shows nothing and keeps it.
    if (!Form().SelectValue(IDC_LED_COLOR, loadedColour_)) Form().MarkInvalid(IDC_LED_COLOR);
}

void EmergencyDlg::AfterLoad() {
    // Runs after the boxes are filled, because it reads the silent mode box and the LED values
    // kept by LoadOwn.
    ApplySilentMode();
    selector_->SetWarnings(true);
}

void EmergencyDlg::Changed(int controlId) {
    if (selector_->Picked(controlId)) return;
    switch (controlId) {
        case IDC_EMERGENCY_CHANNEL:
            emergencyChannel_->Follow();
            break;
        case IDC_REVERT:
            RevertChanged();
            break;
        case IDC_LED:
            LedChanged();
            break;
        case IDC_SILENT_MODE:
            // An empty silent mode box says neither on nor off, so the dependent boxes stay as
            // they are.
            if (Form().Value(IDC_SILENT_MODE) != -1) ApplySilentMode();
            break;
        default:
            break;
    }
}

void EmergencyDlg::RevertChanged() {
    const std::int32_t value = Form().Value(IDC_REVERT);
    // The priority test uses the answer found by FilterLists when the image was loaded. After the
    // message the box goes back to "Start CH", so the refused value does not remain to be saved.
    if (value == 1 || (value == EmergencyRules::RevertPriCh && !anyPriority_)) {
        ShowRidMessage(GroupChannelSelector::RidNoPriorityChannel, {}, MsgStyle::Ok | MsgStyle::IconWarning);
        Form().SelectValue(IDC_REVERT, EmergencyRules::RevertStartCh);
    }
}

// "OFF" and "------" have no colour to choose; "ON" and "Blink" light green
// or orange.
void EmergencyDlg::LedChanged() {
    const std::int32_t led = Form().Value(IDC_LED);
    std::vector<ListRow> rows = RowsOf(kColour);
    const bool coloured = led != EmergencyRules::LedOff && led != 0;
    if (coloured)
        rows.erase(rows.begin());
    else
        rows.resize(1);
    Form().SetRows(IDC_LED_COLOR, std::move(rows));
    // Disabling does more than grey the box: SaveOwn reads a disabled colour box as -1, so the Red
    // left in it is not written.
    Form().Enable(IDC_LED_COLOR, coloured);
}

// Silent mode on blanks what it overrides (nothing is then written for
// those); off shows the stored values again, not the earlier picks.
void EmergencyDlg::ApplySilentMode() {
    // The test is on the row's text. Anything but "Disable" counts as silent mode on, so a changed
    // text in that list would have to be changed here too.
    const bool off = Form().SelectedText(IDC_SILENT_MODE) == "Disable";
    std::vector<int> treated = {IDC_AF, IDC_KEY_INHIBIT, IDC_LED, IDC_LED_COLOR, IDC_ALERT};
    if (namedDisplay_) treated.push_back(IDC_DISPLAY);
    if (!off) {
        // Index -1 empties a box. For the LED this makes SaveOwn stop before it writes the LED or
        // its colour.
        for (const int id : treated) Form().SelectIndex(id, -1);
        return;
    }
    const CloneImage& image = stored_;
    Form().SelectValue(IDC_AF, static_cast<std::int32_t>(ItemMap::GetEmergencyAf(image)));
    Form().SelectValue(IDC_KEY_INHIBIT, static_cast<std::int32_t>(ItemMap::GetEmergencyKeyInhibit(image)));
    if (namedDisplay_) Form().SelectValue(IDC_DISPLAY, static_cast<std::int32_t>(ItemMap::GetEmergencyDisplay(image)));
    Form().SelectValue(IDC_ALERT, EmergencyRules::GetEmergencyAlert(image));
    // The full list must be back before the colour is selected, since LedChanged may have removed
    // the row of the stored colour.
    Form().SetRows(IDC_LED_COLOR, RowsOf(kColour));
    // The shown value is used, not the raw item, so that a lit LED without colour comes back as
    // "OFF".
    Form().SelectValue(IDC_LED, loadedLed_);
    Form().Enable(IDC_LED, true);
    Form().SelectValue(IDC_LED_COLOR, loadedColour_);
    Form().Enable(IDC_LED_COLOR, loadedLed_ != 0 && loadedLed_ != EmergencyRules::LedOff);
}

void EmergencyDlg::Left(int controlId) {
    // Tidies the code as soon as the box is left. SaveOwn does the same again, so saving does not
    // depend on this call.
    if (controlId == IDC_DTMF_CODE) Form().SetText(controlId, EditRules::NormalizeDtmf(Form().Text(controlId)));
}

void EmergencyDlg::SaveOwn(CloneImage& image) {
    const std::string dtmf = EditRules::NormalizeDtmf(Form().Text(IDC_DTMF_CODE));
    // An untouched code is not packed again, which leaves its stored bytes exactly as they were.
    if (dtmf != loadedDtmf_) {
        std::array<std::uint8_t, 8> packed{};
        const auto bytes = EditRules::PackDtmf(dtmf, kDtmfSpec.digits);
        // The array starts as zeros and the packed code fills it from the front, so the result of
        // PackDtmf must not exceed eight bytes.
        std::copy(bytes.begin(), bytes.end(), packed.begin());
        ItemMap::WriteRaw8(kDtmfCode, image, packed.data());
    }
    const std::string tag = Form().Text(IDC_TAG);
    if (tag != loadedTag_) ItemMap::SetEmergencyTag(image, TagTextToCodes(tag, 8));

    // Revert CH: a shown value other than the stored one is written (an
    // unusable "PRI CH" goes back to the radio as "Start CH").
    const std::int32_t revert = Form().Value(IDC_REVERT);
    if (Writes(IDC_REVERT) && revert != -1 && revert != storedRevert_) ItemMap::SetEmergencyRevertCh(image, static_cast<std::uint32_t>(revert));

    // The LED is written only when the LED or its colour was changed; an
    // empty LED box (silent mode) writes neither.
    const std::int32_t led = Form().Value(IDC_LED);
    const std::int32_t colour = Form().IsEnabled(IDC_LED_COLOR) ? Form().Value(IDC_LED_COLOR) : -1;
    // This leaves the whole method, so a step added below it would be skipped while silent mode
    // keeps the LED box empty.
    if (led == -1) return;
    // A disabled box or one without a choice does not count as a changed colour.
    const bool colourChanged = colour != -1 && colour != loadedColour_;
    if (led != loadedLed_ || colourChanged) EmergencyRules::SetLed(image, led, colour);
}
