/*
 * Lets the user view and change the radio's hardware limits and types on two pages. Combos move
 * their values through getters and setters given in Build, while the number edits are converted
 * from stored units to text in LoadOwn, corrected in Left when the user leaves them, and converted
 * back in SaveOwn if their text changed. The pages share the image copy that page 1 takes at the
 * start of its Save; page 2 compares against it and then updates the channels and groups. Page 1
 * must therefore be saved before page 2.
 */
#include "settings/Hardware.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/ItemAccessors.h"
#include "image/ItemMap.h"
#include "image/ItemsSystem.h"
#include "settings/ItemBinding.h"
#include "settings/RuleStates.h"

using namespace Settings;

namespace {

using P1 = HardwarePage1;
using P2 = HardwarePage2;

// Page 1: the frequencies at the resolution they are stored in (Ref Xtal and
// 1st IF in kHz), the times in milliseconds.
constexpr PageControlSpec kPage1Edits[] = {
    {P1::IDC_MIN_FREQUENCY, 5, 100.0, 555.0, EditKind::Frequency, 0},
    {P1::IDC_MAX_FREQUENCY, 5, 100.0, 555.0, EditKind::Frequency, 0},
    {P1::IDC_REF_XTAL, 6, 0.0, 65.535, EditKind::Frequency, 0},
    {P1::IDC_FIRST_IF, 7, 0.0, 999.999, EditKind::Frequency, 0},
    {P1::IDC_SQL_STABILITY, 2, 2, 30, EditKind::Decimal, 0},
    {P1::IDC_SQL_RELEASE, 4, 0, 280, EditKind::Decimal, 0},
    {P1::IDC_SQL_ATTACK, 3, 0, 100, EditKind::Decimal, 0},
    {P1::IDC_SQL_HYSTERESIS, 3, 0, 255, EditKind::Decimal, 0},
    {P1::IDC_VOX_RELEASE, 4, 100, 1600, EditKind::Decimal, 0},
    {P1::IDC_VOX_ATTACK, 4, 50, 800, EditKind::Decimal, 0},
};

using Get = std::uint32_t (*)(const CloneImage&);
using Set = int (*)(CloneImage&, std::uint32_t);

// A time edit: stored in units of `unit` ms; leaving it rounds the entry
// down to a multiple of `round` ms.
struct TimeEdit {
    int id;
    Get get;
    Set set;
    // LoadOwn multiplies by this and SaveOwn divides by it: a stored 24 with unit 5 shows as 120
    // ms.
    int unit;
    // A multiple of `unit`, so a rounded entry divides without remainder when it is saved.
    int round;
};
// The limits of these edits in kPage1Edits are multiples of `round` too, so rounding a value down
// after it was limited cannot push it below the minimum. SQL release, for instance, runs from 0 to
// 280 in steps of 40.
constexpr TimeEdit kTimes[] = {
    {P1::IDC_SQL_STABILITY, ItemMap::GetSqlStabilityTime, ItemMap::SetSqlStabilityTime, 1, 2},
    {P1::IDC_SQL_RELEASE, ItemMap::GetSqlReleaseTime, ItemMap::SetSqlReleaseTime, 5, 40},
    {P1::IDC_SQL_ATTACK, ItemMap::GetSqlAttackTime, ItemMap::SetSqlAttackTime, 5, 5},
    {P1::IDC_SQL_HYSTERESIS, ItemMap::GetSqlHysteresis, ItemMap::SetSqlHysteresis, 1, 1},
    {P1::IDC_VOX_RELEASE, ItemMap::GetVoxReleaseTime, ItemMap::SetVoxReleaseTime, 10, 100},
    {P1::IDC_VOX_ATTACK, ItemMap::GetVoxAttackTime, ItemMap::SetVoxAttackTime, 10, 50},
};

struct FrequencyEdit {
    int id;
    Get get;
    Set set;
    double perMHz;  // stored units per MHz
    // Shows as many decimals as `perMHz` can store: one for 10, three for 1000. With fewer, a
    // shown value would not convert back to the stored one.
    const char* format;
};
constexpr FrequencyEdit kFrequencies[] = {
    {P1::IDC_MIN_FREQUENCY, ItemMap::GetMinFrequency, ItemMap::SetMinFrequency, 10.0, "%.1f"},
    {P1::IDC_MAX_FREQUENCY, ItemMap::GetMaxFrequency, ItemMap::SetMaxFrequency, 10.0, "%.1f"},
    {P1::IDC_REF_XTAL, ItemMap::GetReferenceXtalFrequency, ItemMap::SetReferenceXtalFrequency, 1000.0, "%.3f"},
    {P1::IDC_FIRST_IF, ItemMap::GetFirstIfFrequency, ItemMap::SetFirstIfFrequency, 1000.0, "%.3f"},
};

// Null means that the control is not a frequency edit; Left relies on this to go on to the time
// edits.
const FrequencyEdit* FrequencyOf(int id) {
    for (const auto& f : kFrequencies)
        if (f.id == id) return &f;
    return nullptr;
}
// An id without a row gets the first row's limits, so callers should pass ids from kPage1Edits.
// FrequencyValue looks its id up in kFrequencies before it calls this.
const PageControlSpec& SpecOf(int id) {
    for (const auto& s : kPage1Edits)
        if (static_cast<int>(s.controlId) == id) return s;
    return kPage1Edits[0];
}

// The first number is the value stored in the image, and the rows stand in display order, not in
// the order of those values. Changing a number changes what is written to the radio.
constexpr ST_DISPDATA kChStep[] = {{12, "5/6.25 kHz", ""},
                                   {8, "2.5/5/6.25 kHz", ""},
                                   {0, "1.25/2.5/5/6.25 kHz", ""},
                                   {14, "10/12.5 kHz", ""},
                                   {-1, "", ""}};
constexpr ST_DISPDATA kLocalOffset[] = {{1, "Upper", ""}, {0, "Lower", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kDcsData[] = {{0, "Normal", ""}, {1, "Invert", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kProductName[] = {{295, "ZT-640", ""}, {296, "ZT-610", ""}, {-1, "", ""}};
// Must equal the value of the "Other" row below: the getter on page 2 returns it to select that
// row, and the setter compares with it to skip the write.
constexpr std::int32_t kSafetyOther = 255;
constexpr ST_DISPDATA kSafetyType[] = {{0, "Normal", ""}, {9, "IS", ""},    {10, "FM", ""},      {11, "ATEX", ""},
                                       {12, "CQST", ""},  {255, "Other", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kBandType[] = {
    {1, "VHF-Low", ""}, {2, "VHF-Mid", ""}, {3, "VHF", ""}, {4, "UHF", ""}, {-1, "", ""}};
// Also the value of the "Other" row below. Unlike the safety type's 255, it has no check in the
// setter, so picking "Other" stores 15.
constexpr std::int32_t kDisplayOther = 15;
constexpr ST_DISPDATA kDisplayType[] = {{0, "None", ""}, {3, "7seg", ""},    {2, "13seg", ""},      {5, "Dot", ""},
                                        {6, "Fulldot", ""}, {15, "Other", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kKeypad[] = {
    {0, "None", ""}, {1, "4 Key", ""}, {2, "16 Key", ""}, {3, "Simple", ""}, {4, "DTMF", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kChSelector[] = {
    {0, "None", ""}, {1, "Up/Down Key", ""}, {2, "Position SW", ""}, {3, "Rotary Encoder", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kOptionBoard[] = {{0, "None", ""}, {1, "Possible", ""}, {-1, "", ""}};

// Rows "prefix + (value + offset)" for the values 0..last.
std::vector<ListRow> Numbered(int last, const char* prefix, int offset) {
    // The value stays zero-based while the label is shifted: Numbered(7, "REF", 1) gives value 0
    // as "REF1" up to value 7 as "REF8".
    std::vector<ListRow> rows;
    for (int v = 0; v <= last; ++v) rows.push_back({v, prefix + std::to_string(v + offset)});
    return rows;
}
std::vector<ListRow> Letters(int last) {
    // Value 0 is "A", so Letters(10) ends with "K"; `last` may not go above 25, where the alphabet
    // ends.
    std::vector<ListRow> rows;
    for (int v = 0; v <= last; ++v) rows.push_back({v, std::string(1, static_cast<char>('A' + v))});
    return rows;
}

// Tells the page 2 getters whether a stored value can be shown as itself or has to appear as
// "Other".
bool HasRow(ItemList list, std::int32_t value) {
    for (const ListRow& row : RowsOf(list))
        if (row.value == value) return true;
    return false;
}

constexpr std::uint8_t D = RestrictionState::Disable, H = RestrictionState::Hide;
// Fifteen entries in five runs of three, with the first entry of each run set. kNormalHidden has
// the same pattern but hides instead of disabling.
constexpr std::uint8_t kNormalDisabled[15] = {D, 0, 0, D, 0, 0, D, 0, 0, D, 0, 0, D, 0, 0};
constexpr std::uint8_t kNormalHidden[15] = {H, 0, 0, H, 0, 0, H, 0, 0, H, 0, 0, H, 0, 0};
constexpr std::uint8_t kAlwaysHidden[15] = {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H};

// The first id of a pair is the one Build passes ahead of the caption. The 18 pairs cover the ten
// edits and eight combos of page 1, so a control added in Build needs a pair here and a larger
// array size.
constexpr std::array<RulePair, 18> kPage1Pairs = {{
    {2001, 2301, kNormalDisabled}, {2002, 2302, kNormalDisabled}, {2003, 2303, kNormalDisabled},
    {2004, 2104, kNormalDisabled}, {2005, 2105, kNormalDisabled}, {2006, 2309, kNormalDisabled},
    {2009, 2304, kNormalDisabled}, {2010, 2305, kNormalDisabled}, {2011, 2306, kNormalDisabled},
    {2012, 2310, kNormalDisabled}, {2013, 2307, kNormalDisabled}, {2014, 2308, kNormalDisabled},
    {2015, 2115, kNormalDisabled}, {2016, 2116, kNormalDisabled}, {2007, 2107, kNormalHidden},
    {2008, 2108, kNormalHidden},   {2018, 2118, kNormalHidden},   {2017, 2117, kNormalHidden},
}};
// The rows on the next line are built from these states, so this order is needed. Both tables live
// as long as the program, which matters because Build hands over a bare pointer to the rows.
constexpr auto kPage1States = PairStates(kPage1Pairs);
constexpr auto kPage1Rules = PairRows(kPage1Pairs, kPage1States);

// Five of these pairs use kAlwaysHidden. Build still creates their controls, so their ids and
// bindings have to stay valid.
constexpr std::array<RulePair, 12> kPage2Pairs = {{
    {2001, 2101, kNormalDisabled}, {2004, 2104, kNormalDisabled}, {2007, 2301, kNormalDisabled},
    {2008, 2302, kNormalDisabled}, {2009, 2109, kNormalDisabled}, {2010, 2110, kNormalDisabled},
    {2005, 2105, kNormalHidden},   {2014, 2114, kAlwaysHidden},   {2002, 2102, kAlwaysHidden},
    {2003, 2103, kAlwaysHidden},   {2012, 2112, kAlwaysHidden},   {2013, 2113, kAlwaysHidden},
}};
constexpr auto kPage2States = PairStates(kPage2Pairs);
constexpr auto kPage2Rules = PairRows(kPage2Pairs, kPage2States);

constexpr PageControlSpec kMaxGroupSpec{P2::IDC_MAX_GROUP, 2, 1, 8, EditKind::Decimal, 0};
// Limits in channels, although the image counts in eights: 8 to 128 here is 1 to 16 stored.
constexpr PageControlSpec kMaxChannelSpec{P2::IDC_MAX_CHANNEL, 4, 8, 128, EditKind::Decimal, 0};

std::optional<long long> Whole(const std::string& text) {
    return EditRules::ParseWholeDecimal(text);
}

}  // namespace

namespace HardwareRules {

// Divides by the stored units per MHz: 1364 at 10 per MHz becomes "136.4", and 12800 at 1000 per
// MHz becomes "12.800". A control that is not a frequency edit gives an empty text.
std::string FrequencyText(int controlId, std::uint32_t stored) {
    const FrequencyEdit* f = FrequencyOf(controlId);
    if (!f) return {};
    return EditRules::FormatDouble(f->format, stored / f->perMHz);
}

// The reverse of FrequencyText, but it also limits the entry, so Left and SaveOwn get the same
// result from the same text. Nothing is returned for text that is not a number or for a control
// that is not a frequency edit.
std::optional<std::uint32_t> FrequencyValue(int controlId, const std::string& text) {
    const FrequencyEdit* f = FrequencyOf(controlId);
    const auto mhz = EditRules::ParseWholeDouble(text);
    if (!f || !mhz) return std::nullopt;
    const PageControlSpec& spec = SpecOf(controlId);
    // Limiting before the conversion keeps a negative or huge entry from reaching the unsigned
    // cast: "600" for Min Frequency becomes 555.0 and is stored as 5550.
    const double bounded = std::clamp(*mhz, spec.min, spec.max);
    // Rounded, not cut off, because a product can land just below the whole number it stands for.
    // An entry of 136.46 gives 1364.6 and is stored as 1365.
    return static_cast<std::uint32_t>(RoundHalfUp(bounded * f->perMHz));
}

void AfterSave(CloneImage& image, const CloneImage& before) {
    // Takes the image from before the OK as well as the new one. The capacity is read from the new
    // image, so a changed Max Channel already counts here.
    CalcPLLFrequency::ReencodeChannels(image, before, Channel::Capacity(image));
    GroupOps::RefreshValidBits(image);
}

}  // namespace HardwareRules

std::unique_ptr<SettingsDialogModel> HardwareDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    auto page1 = std::make_unique<HardwarePage1>();
    // Page 2 keeps a reference to page 1. Moving the unique_ptr into the vector below does not
    // move the page itself, so the reference stays good.
    auto page2 = std::make_unique<HardwarePage2>(*page1);
    // Page 1 goes in first; its Save has to take the image copy before page 2's Save uses it.
    pages.push_back(std::move(page1));
    pages.push_back(std::move(page2));
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, true}, std::move(pages));
}

// ---- page 1 -----------------------------------------------------------------

void HardwarePage1::Build() {
    SetRuleRows(kPage1Rules.data());
    using namespace ItemMap;
    // One pair of variables serves all combos on this page: BindItem fills both just before the
    // AddCombo that uses them. Keep the two calls together, or a combo gets the item of its
    // neighbour.
    Getter get;
    Setter set;
    // The edits get no getter or setter here; LoadOwn and SaveOwn move their values with the
    // tables kFrequencies and kTimes.
    AddEdit(2001, "Mi&n Frequency (MHz)", SpecOf(IDC_MIN_FREQUENCY));
    AddEdit(2002, "Ma&x Frequency (MHz)", SpecOf(IDC_MAX_FREQUENCY));
    AddEdit(2003, "Re&f Xtal (MHz)", SpecOf(IDC_REF_XTAL));
    BindItem<GetChannelStep, SetChannelStep>(get, set);
    AddCombo(2004, "&CH Step", IDC_CH_STEP, kChStep, get, set);
    BindItem<GetLocalOffset, SetLocalOffset>(get, set);
    AddCombo(2005, "Local &Offset", IDC_LOCAL_OFFSET, kLocalOffset, get, set);
    AddEdit(2006, "&1st IF Frequency (MHz)", SpecOf(IDC_FIRST_IF));
    AddEdit(2009, "SQL &Stability Time (msec)", SpecOf(IDC_SQL_STABILITY));
    AddEdit(2010, "SQL R&elease Time (msec)", SpecOf(IDC_SQL_RELEASE));
    AddEdit(2011, "SQL &Attack Time (msec)", SpecOf(IDC_SQL_ATTACK));
    AddEdit(2012, "SQL &Hysteresis", SpecOf(IDC_SQL_HYSTERESIS));
    AddEdit(2013, "VOX Release Ti&me (msec)", SpecOf(IDC_VOX_RELEASE));
    AddEdit(2014, "&VOX Attack Time (msec)", SpecOf(IDC_VOX_ATTACK));
    BindItem<GetVoxHysteresis, SetVoxHysteresis>(get, set);
    // Labels equal the stored values 0 to 15 here, while the next combo shows them one higher, so
    // a stored 0 reads "1" there.
    AddCombo(2015, "VOX H&ysteresis", IDC_VOX_HYSTERESIS, Numbered(15, "", 0), get, set);
    BindItem<GetVoxOffsetStep, SetVoxOffsetStep>(get, set);
    AddCombo(2016, "VOX Offset Ste&p", IDC_VOX_OFFSET_STEP, Numbered(15, "", 1), get, set);
    BindItem<GetRxDcsData, SetRxDcsData>(get, set);
    AddCombo(2007, "&RX DCS Data", IDC_RX_DCS, kDcsData, get, set);
    BindItem<GetTxDcsData, SetTxDcsData>(get, set);
    AddCombo(2008, "&TX DCS Data", IDC_TX_DCS, kDcsData, get, set);
    BindItem<GetStandardRxPllRef, SetStandardRxPllRef>(get, set);
    AddCombo(2018, "Standard RX PL&L REF", IDC_RX_PLL_REF, Numbered(7, "REF", 1), get, set);
    BindItem<GetStandardTxPllRef, SetStandardTxPllRef>(get, set);
    AddCombo(2017, "Standar&d TX PLL REF", IDC_TX_PLL_REF, Numbered(7, "REF", 1), get, set);
}

void HardwarePage1::LoadOwn(const CloneImage& image) {
    loaded_.clear();
    // The texts are kept as well as shown: SaveOwn compares with them to find out which edits were
    // changed.
    for (const auto& f : kFrequencies) loaded_[f.id] = HardwareRules::FrequencyText(f.id, f.get(image));
    for (const auto& t : kTimes) loaded_[t.id] = std::to_string(t.get(image) * static_cast<std::uint32_t>(t.unit));
    for (const auto& [id, text] : loaded_) Form().SetText(id, text);
}

void HardwarePage1::Left(int controlId) {
    const std::string text = Form().Text(controlId);
    if (FrequencyOf(controlId)) {
        auto value = HardwareRules::FrequencyValue(controlId, text);
        // Text that is not a number stays in the box as typed; SaveOwn gets no value from it
        // either and writes nothing.
        if (!value) return;
        // Min and Max Frequency limit each other.
        auto other = [&](int id) { return HardwareRules::FrequencyValue(id, Form().Text(id)); };
        if (controlId == IDC_MIN_FREQUENCY) {
            // With Max at 470.0, leaving Min at "480" compares 4800 with 4700 and puts 470.0 into
            // Min. If the other box holds no number, there is no limit from it.
            if (auto max = other(IDC_MAX_FREQUENCY); max && *value > *max) value = max;
        } else if (controlId == IDC_MAX_FREQUENCY) {
            if (auto min = other(IDC_MIN_FREQUENCY); min && *value < *min) value = min;
        }
        // Also rewrites a valid entry in the standard form: "136" becomes "136.0", which matches
        // the loaded text again if the value is the same.
        Form().SetText(controlId, HardwareRules::FrequencyText(controlId, *value));
        return;
    }
    for (const auto& t : kTimes) {
        if (t.id != controlId) continue;
        // The limits are applied before the rounding, so the multiple is taken from a value
        // already in range.
        const auto corrected = EditRules::FormatNumber(text, SpecOf(controlId));
        // Integer division drops the rest: 135 ms of SQL release is 135 / 40 * 40 = 120.
        if (const auto v = Whole(corrected.text)) Form().SetText(controlId, std::to_string(*v / t.round * t.round));
    }
}

// Each edit is written only when its text changed, so that a value the
// dialog cannot show exactly is never rewritten by an OK without edits.
void HardwarePage1::SaveOwn(CloneImage& image) {
    for (const auto& f : kFrequencies) {
        const std::string text = Form().Text(f.id);
        if (text == loaded_[f.id]) continue;
        if (const auto value = HardwareRules::FrequencyValue(f.id, text)) f.set(image, *value);
    }
    for (const auto& t : kTimes) {
        const std::string text = Form().Text(t.id);
        const auto v = Whole(text);
        if (text == loaded_[t.id] || !v) continue;
        const PageControlSpec& spec = SpecOf(t.id);
        // Limited again, since the text may not have passed through Left. It also keeps a negative
        // number from turning into a huge unsigned one in the cast below.
        const long long ms = std::clamp<long long>(*v, static_cast<long long>(spec.min), static_cast<long long>(spec.max));
        // An entry that was not rounded is still cut to whole units: 137 ms at 5 ms per unit is
        // stored as 27, which loads as 135.
        t.set(image, static_cast<std::uint32_t>(ms / t.unit));
    }
}

void HardwarePage1::Save(CloneImage& image) {
    // Has to come before the base class writes the page; afterwards the old settings could no
    // longer be compared with the new ones.
    before_ = image;
    SettingsPage::Save(image);
}

// ---- page 2 -----------------------------------------------------------------

void HardwarePage2::Build() {
    SetRuleRows(kPage2Rules.data());
    using namespace ItemMap;
    Getter get;
    Setter set;
    AddCombo(
        2001, "&Product Name", IDC_PRODUCT_NAME, kProductName,
        [](const CloneImage& image) {
            // The null setter after this getter leaves the combo without a way to write, so the
            // product name is for display.
            return static_cast<std::int32_t>(GetSingle(SystemItem::ProductName, image));
        },
        nullptr);
    // A safety type without a row shows "Other", which is never written.
    AddCombo(
        2002, "&Safety Type", IDC_SAFETY_TYPE, kSafetyType,
        [](const CloneImage& image) {
            const auto v = static_cast<std::int32_t>(GetSafetyType(image));
            // The replacement exists in the form alone: a stored 7 shows as 255, and the setter's
            // check keeps that 255 out of the image.
            return HasRow(kSafetyType, v) ? v : kSafetyOther;
        },
        [](CloneImage& image, std::int32_t value) {
            if (value != kSafetyOther) SetSafetyType(image, static_cast<std::uint32_t>(value));
        });
    AddEmptyCombo(2003, "&Operation Mode", IDC_OPERATION_MODE);
    BindItem<GetBandType, SetBandType>(get, set);
    AddCombo(2004, "&Band Type", IDC_BAND_TYPE, kBandType, get, set);
    BindItem<GetFrequencyType, SetFrequencyType>(get, set);
    AddCombo(2005, "&Frequency Type", IDC_FREQUENCY_TYPE, Letters(10), get, set);
    AddEmptyCombo(2006, "D&estination", IDC_DESTINATION);
    AddEdit(2007, "Max &Group", kMaxGroupSpec);
    AddEdit(2008, "&Max Channel", kMaxChannelSpec);
    // A display type without a row shows "Other"; as the loaded value it is
    // written only when the user picks it.
    AddCombo(
        2009, "&Display Type", IDC_DISPLAY_TYPE, kDisplayType,
        [](const CloneImage& image) {
            const auto v = static_cast<std::int32_t>(GetDisplayType(image));
            return HasRow(kDisplayType, v) ? v : kDisplayOther;
        },
        [](CloneImage& image, std::int32_t value) { SetDisplayType(image, static_cast<std::uint32_t>(value)); });
    BindItem<GetKeypadType, SetKeypadType>(get, set);
    AddCombo(2010, "&Keypad", IDC_KEYPAD, kKeypad, get, set);
    BindItem<GetChSelectorType, SetChSelectorType>(get, set);
    AddCombo(2012, "&CH Selector", IDC_CH_SELECTOR, kChSelector, get, set);
    BindItem<GetOptionBoard, SetOptionBoard>(get, set);
    AddCombo(2013, "Optio&n Board", IDC_OPTION_BOARD, kOptionBoard, get, set);
    BindItem<GetDisplayDigit, SetDisplayDigit>(get, set);
    AddCombo(2014, "Display Digit", IDC_DISPLAY_DIGIT, Numbered(15, "", 1), get, set);
}

void HardwarePage2::LoadOwn(const CloneImage& image) {
    const std::uint32_t groups = ItemMap::GetMaxGroup(image);
    // Needed because the box shows 8 for a stored 12: the text alone would not tell SaveOwn that
    // the image holds something else.
    groupsAboveEight_ = groups > 8;
    loadedGroups_ = std::to_string(std::min<std::uint32_t>(groups, 8));
    // The image counts channels in eights, so a stored 16 is shown as 128.
    loadedChannels_ = std::to_string(ItemMap::GetMaxCh(image) * 8);
    Form().SetText(IDC_MAX_GROUP, loadedGroups_);
    Form().SetText(IDC_MAX_CHANNEL, loadedChannels_);
}

void HardwarePage2::Left(int controlId) {
    if (controlId == IDC_MAX_GROUP) {
        Form().SetText(controlId, EditRules::FormatNumber(Form().Text(controlId), kMaxGroupSpec).text);
    } else if (controlId == IDC_MAX_CHANNEL) {
        const auto corrected = EditRules::FormatNumber(Form().Text(controlId), kMaxChannelSpec);
        // Rounds down to a full block of eight, the smallest amount that can be stored: 100
        // becomes 96. The minimum of 8 keeps the result from reaching 0.
        if (const auto v = Whole(corrected.text)) Form().SetText(controlId, std::to_string(*v / 8 * 8));
    }
}

// Every reader takes at most eight groups: a larger stored count is stored
// as the eight shown.
void HardwarePage2::SaveOwn(CloneImage& image) {
    const std::string groups = Form().Text(IDC_MAX_GROUP);
    // An unchanged text is still written when the stored count was above eight, provided Writes
    // allows it for this control.
    if (const auto v = Whole(groups); v && Writes(IDC_MAX_GROUP) && (groups != loadedGroups_ || groupsAboveEight_))
        ItemMap::SetMaxGroup(image, static_cast<std::uint32_t>(std::clamp<long long>(*v, 1, 8)));
    const std::string channels = Form().Text(IDC_MAX_CHANNEL);
    // After limiting, 96 is stored as 12. The lower limit of 8 means at least one block is
    // written.
    if (const auto v = Whole(channels); v && channels != loadedChannels_)
        ItemMap::SetMaxCh(image, static_cast<std::uint32_t>(std::clamp<long long>(*v, 8, 128) / 8));
}

void HardwarePage2::Save(CloneImage& image) {
    // Page 2's own values go in first, so that the comparison below sees the changes of both pages
    // and AfterSave works with the final limits.
    SettingsPage::Save(image);
    // An OK without edits changes nothing: the channels follow only a change.
    if (image != page1_.Before()) HardwareRules::AfterSave(image, page1_.Before());
}
