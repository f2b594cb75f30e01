/*
 * Edits the Fleetlink ANI settings on a single tab. The two combo boxes are bound to image items
 * in Build, while the three number edits are driven by the kFields table, which LoadOwn, Left and
 * SaveOwn all walk. LoadOwn formats each number and keeps the text in loaded_; SaveOwn needs that
 * text to see which fields were edited, so it must run later. A text that is not a whole number
 * never reaches the image.
 */
#include "signalling/FleetLinkAni.h"

#include <charconv>
#include <optional>
#include <cstdint>
#include <cstdio>

#include "image/ItemMap.h"
#include "image/ItemsSignalling.h"
#include "settings/ItemBinding.h"
#include "signalling/SignallingLists.h"
#include "signalling/SignallingRules.h"
#include "ui/EditRules.h"

using namespace Settings;
using namespace SignallingLists;

namespace {

constexpr std::uint8_t kFleet[15] = {}, kId[15] = {}, kTransmit[15] = {}, kSideTone[15] = {}, kLeadIn[15] = {};
constexpr ControlRuleRow kRules[] = {
    {2004, 0, kFleet},    {2302, 1, kFleet},    {2001, 0, kId},      {2301, 1, kId},
    {2003, 0, kTransmit}, {2102, 1, kTransmit}, {2006, 0, kSideTone}, {2103, 1, kSideTone},
    {2005, 0, kLeadIn},   {2303, 1, kLeadIn},   {-1, 0, nullptr},
};

// What the page needs for one number edit: its control, how the value is read and stored, and how
// it is written out. The onLeave function gives the value the edit shows after it is left.
struct Field {
    int id;
    int (*get)(const CloneImage&);
    void (*set)(CloneImage&, int);
    int (*onLeave)(int);  // the number the edit shows once left
    const char* format;
};
// The position in this table is also the index into loaded_, which has room for three texts; a
// further field needs a larger array there.
constexpr Field kFields[] = {
    {FleetLinkAniPage1::IDC_OWN_ID, FleetLink::OwnIdGet, FleetLink::OwnIdSet, FleetLink::OwnIdOnLeave,
     "%04d"},
    {FleetLinkAniPage1::IDC_FLEET, FleetLink::FleetGet, FleetLink::FleetSet, FleetLink::FleetOnLeave,
     "%03d"},
    {FleetLinkAniPage1::IDC_LEAD_IN, FleetLink::LeadInDelayGet, FleetLink::LeadInDelaySet,
     FleetLink::LeadInDelayOnLeave, "%d"},
};

// The format pads with zeros where the field asks for it: an ID of 7 becomes "0007", a fleet of 7
// "007". The buffer holds an int in these formats, and snprintf would cut a longer text.
std::string Format(const char* format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A whole decimal number; nothing for an empty text or any other character.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // All three failures are needed: ec covers a number too large for int or no digits at all, and
    // ptr short of the end covers "12a", where the 12 alone was read.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::unique_ptr<SettingsDialogModel> FleetLinkAniDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<FleetLinkAniPage1>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, true}, std::move(pages));
}

void FleetLinkAniPage1::Build() {
    SetRuleRows(kRules);
    // The number edits have no getter or setter here; their ids link them to kFields.
    AddEdit(2004, "&Fleet", {IDC_FLEET, 3, FleetLink::FleetMin, FleetLink::FleetMax, EditKind::Decimal, 0});
    AddEdit(2001, "&ID", {IDC_OWN_ID, 4, FleetLink::OwnIdMin, FleetLink::OwnIdMax, EditKind::Decimal, 0});
    Getter get;
    Setter set;
    BindItem<ItemMap::GetFleetLinkAniTransmit, ItemMap::SetFleetLinkAniTransmit>(get, set);
    AddCombo(2003, "&ANI Trans", IDC_ANI_TRANSMIT, FleetLinkAniTransmitList, get, set);
    BindItem<ItemMap::GetFleetLinkPttSideTone, ItemMap::SetFleetLinkPttSideTone>(get, set);
    AddCombo(2006, "&PTT Sidetone", IDC_PTT_SIDE_TONE, EnableZeroDisableOneList, get, set);
    AddEdit(2005, "&Lead in Delay Time",
            {IDC_LEAD_IN, 4, FleetLink::LeadInMin, FleetLink::LeadInMax, EditKind::Decimal, 0});
}

void FleetLinkAniPage1::LoadOwn(const CloneImage& image) {
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        loaded_[i] = Format(kFields[i].format, kFields[i].get(image));
        Form().SetText(kFields[i].id, loaded_[i]);
    }
}

// A number out of range shows the limit it is stored as; any other text is
// left for the user to mend.
void FleetLinkAniPage1::Left(int controlId) {
    // A control that is not in the table, such as a combo box, matches no field and is left alone.
    for (const Field& field : kFields)
        if (field.id == controlId)
            if (const auto value = Number(Form().Text(controlId)))
                Form().SetText(controlId, Format(field.format, field.onLeave(*value)));
}

// Only an edited field is written, and only a whole number (clamped by its
// setter); an empty or unreadable text keeps the stored value.
void FleetLinkAniPage1::SaveOwn(CloneImage& image) {
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const std::string text = Form().Text(kFields[i].id);
        // Texts are compared, not numbers: "5" in place of "0005" counts as edited and simply
        // stores 5 again.
        if (text == loaded_[i]) continue;
        if (const auto value = Number(text)) kFields[i].set(image, *value);
    }
}
