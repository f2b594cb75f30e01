/*
 * Connects the front panel settings to a dialog of two pages, the second for LED colours and the
 * first for the rest. Microphone gains are stored as absolute levels but chosen in dB, so their
 * boxes convert through ScaleOf, CodeOfLevel and LevelOfCode, relative to an alignment value in
 * the same image. Four times are edited in milliseconds and stored in tens of them. The first page
 * must be saved before the second: it keeps the image as it was, and the second compares against
 * that to decide whether the one-group clean-up runs.
 */
#include "settings/FrontPanel.h"

#include <charconv>
#include <cmath>
#include <string>

#include "image/ChannelOps.h"
#include "image/ItemAccessors.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "settings/ItemBinding.h"
#include "settings/RuleStates.h"

using namespace Settings;

namespace {

// The values are codes, not levels. LevelOfCode also accepts 3 and 6, which have no row here, and
// CodeOfLevel may return them on a stepped scale.
constexpr ST_DISPDATA kGain[] = {{5, "-6 dB", ""},   {4, "-3 dB", ""}, {0, "Standard", ""},
                                 {1, "+3 dB", ""},   {2, "+6 dB", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kRotarySelectorMode[] = {{0, "Channel", ""}, {3, "Group", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kChSelectorChMode[] = {{0, "Group", ""}, {1, "All Group", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kVoxMicSelect[] = {{0, "Front MIC", ""}, {1, "EXT MIC", ""}, {-1, "", ""}};
// FilterLists picks between this list and the longer one below.
constexpr ST_DISPDATA kRotarySw2[] = {{1, "SW", ""}, {2, "Encoder", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kRotarySw3[] = {{0, "Default", ""}, {1, "SW", ""}, {2, "Encoder", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kLedFunction[] = {
    {0, "None", ""},       {1, "Moni", ""},        {2, "Scan CH", ""}, {4, "Low Power", ""},
    {5, "TA", ""},         {6, "Encryption", ""},  {7, "Emergency", ""}, {8, "PRI-1", ""},
    {9, "Horn Alert", ""}, {10, "PA", ""},         {12, "Lock", ""},   {13, "ACC2", ""},
    {14, "REC/PLAY", ""},  {15, "RFC", ""},        {-1, "", ""}};
constexpr ST_DISPDATA kLcdContrast[] = {
    {0, "0", ""},   {1, "1", ""},   {2, "2", ""},   {3, "3", ""},   {4, "4", ""},   {5, "5", ""},
    {6, "6", ""},   {7, "7", ""},   {8, "8", ""},   {9, "9", ""},   {10, "10", ""}, {11, "11", ""},
    {12, "12", ""}, {13, "13", ""}, {14, "14", ""}, {15, "15", ""}, {-1, "", ""}};
// The values count units of 10 msec, so 65 is 650 msec.
constexpr ST_DISPDATA kKeyHoldingTime[] = {
    {5, "50 msec", ""}, {15, "150 msec", ""}, {30, "300 msec", ""}, {65, "650 msec", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kRed[] = {{0, "OFF", ""}, {1, "Red", ""}, {-1, "", ""}};
// Green is stored as 2 where red is stored as 1, so the two lists cannot stand in for each other.
constexpr ST_DISPDATA kGreen[] = {{0, "OFF", ""}, {2, "Green", ""}, {-1, "", ""}};

// The four times in units of 10 ms.
constexpr PageControlSpec kTimeSpecs[] = {
    {FrontPanelPage1::IDC_USER_LED_ON, 4, 10, 2550, EditKind::Decimal, 0},
    {FrontPanelPage1::IDC_USER_LED_OFF, 4, 10, 2550, EditKind::Decimal, 0},
    {FrontPanelPage1::IDC_VOX_ATTACK, 4, 50, 800, EditKind::Decimal, 0},
    {FrontPanelPage1::IDC_VOX_RELEASE, 4, 100, 1600, EditKind::Decimal, 0},
};
using TimeGet = std::uint32_t (*)(const CloneImage&);
using TimeSet = int (*)(CloneImage&, std::uint32_t);
// The getters and setters follow the order of kTimeSpecs; one index reaches all three tables and
// the loaded texts, so an entry has to be added or moved in each of them together.
constexpr TimeGet kTimeGet[] = {ItemMap::GetUserLedOnTime, ItemMap::GetUserLedOffTime,
                                ItemMap::GetVoxAttackTime, ItemMap::GetVoxReleaseTime};
constexpr TimeSet kTimeSet[] = {ItemMap::SetUserLedOnTime, ItemMap::SetUserLedOffTime,
                                ItemMap::SetVoxAttackTime, ItemMap::SetVoxReleaseTime};

constexpr std::uint8_t H = RestrictionState::Hide;
constexpr std::uint8_t kShown[15] = {};
// Hides a pair in the first three entries and shows it in the other twelve.
constexpr std::uint8_t kVariant0Hidden[15] = {H, H, H, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t kHidden[15] = {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H};

// The unit captions beside the hidden times are hidden with them.
constexpr std::array<RulePair, 19> kPage1Pairs = {{
    {2001, 2101, kShown},          {2002, 2102, kShown},          {2003, 2103, kShown},
    {2004, 2104, kShown},          {2005, 2105, kShown},          {2010, 2114, kShown},
    {2007, 2107, kVariant0Hidden}, {2008, 2108, kVariant0Hidden}, {2006, 2106, kHidden},
    {2009, 2109, kHidden},         {2020, 2320, kHidden},         {2021, 2321, kHidden},
    {2011, 2111, kHidden},         {2012, 2112, kHidden},         {2013, 2311, kHidden},
    {2014, 2313, kHidden},         {2017, 2113, kHidden},         {2018, 2115, kHidden},
    {2019, 2110, kHidden},
}};
constexpr auto kPage1States = PairStates(kPage1Pairs);
constexpr auto kPage1Rules = PairRows(kPage1Pairs, kPage1States);

// Caption and box ids start again at 2001 and 2101 on this page, so it needs a table of its own:
// 2001 is the PTT lock on the first page and the low battery colour here.
constexpr std::array<RulePair, 9> kPage2Pairs = {{
    {2001, 2101, kShown}, {2002, 2102, kShown}, {2003, 2103, kShown}, {2004, 2104, kShown},  {2005, 2105, kShown},
    {2008, 2108, kShown}, {2009, 2109, kShown}, {2006, 2106, kHidden}, {2007, 2107, kHidden},
}};
constexpr auto kPage2States = PairStates(kPage2Pairs);
constexpr auto kPage2Rules = PairRows(kPage2Pairs, kPage2States);

using GainGet = std::uint32_t (*)(const CloneImage&);
using GainSet = int (*)(CloneImage&, std::uint32_t);
// Index 0 is the internal microphone and 1 and 2 the external ones, the same order as in
// kGainCaptions and ScaleOf.
constexpr GainGet kGainGet[] = {ItemMap::GetInternalMicGain, ItemMap::GetExtMicGain, ItemMap::GetExtMicGain2};
constexpr GainSet kGainSet[] = {ItemMap::SetInternalMicGain, ItemMap::SetExtMicGain, ItemMap::SetExtMicGain2};

std::int32_t Clamp(std::int32_t v, std::int32_t upper) {
    return v < 0 ? 0 : v > upper ? upper : v;
}

// A whole decimal number and nothing after it.
bool ParseNumber(const std::string& text, int& value) {
    // The standard parser used here takes no leading space or plus sign and reports an error for
    // empty text or a number too large for int. A minus sign is accepted, which is why SaveOwn
    // tests for negative values itself.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

namespace FrontPanelRules {

// Gives the level to store for a gain code. Code 0 and codes the scale does not know give the
// reference itself.
std::int32_t LevelOfCode(const GainScale& scale, std::int32_t code) {
    const std::int32_t r = scale.reference;
    std::int32_t level = r;
    if (scale.steps) {
        constexpr std::int32_t kDelta[] = {0, 2, 4, 7, -2, -4, -7};
        // On a stepped scale the code adds a fixed difference: with reference 10, code 2 gives 14,
        // code 3 gives 17 and code 6 gives 3.
        if (code >= 1 && code <= 6) level = r + kDelta[code];
    } else if (code == 1) {
        // Without steps the gain is a ratio: with reference 100, code 1 gives 141, code 2 gives
        // 200, code 4 gives 70 and code 5 gives 50. Fractions are cut off, not rounded.
        level = static_cast<std::int32_t>(r * std::sqrt(2.0));
    } else if (code == 2) {
        level = 2 * r;
    } else if (code == 4) {
        level = static_cast<std::int32_t>(r / std::sqrt(2.0));
    } else if (code == 5) {
        level = r / 2;
    }
    // Keeps the result within what the item is meant to hold: reference 200 doubled is 400 and
    // ends at 255 on the large scale.
    return Clamp(level, scale.upper);
}

// Finds the gain code for a stored level by testing which code would have produced it. A level
// between the known ones gives 255, which has no row in kGain.
std::int32_t CodeOfLevel(const GainScale& scale, std::int32_t level) {
    const std::int32_t s = Clamp(level, scale.upper), r = Clamp(scale.reference, scale.upper);
    if (scale.steps) {
        // With reference 10, a stored 14 differs by 4 and gives code 2; 13 matches no step and
        // gives 255.
        switch (s - r) {
            case -7: return 6;
            case -4: return 5;
            case -2: return 4;
            case 0: return 0;
            case 2: return 1;
            case 4: return 2;
            case 7: return 3;
            default: return 255;
        }
    }
    // The order decides when small references make several results equal: with reference 1, level
    // 1 is taken as code 0 although code 1 would also give 1.
    if (s == r) return 0;
    // The cut to a whole number must be the same as in LevelOfCode, or a level written there, such
    // as 141 for reference 100, would not be recognised here.
    if (s == static_cast<std::int32_t>(r * std::sqrt(2.0))) return 1;
    if (s == 2 * r) return 2;
    if (s == static_cast<std::int32_t>(r / std::sqrt(2.0))) return 4;
    if (s == r / 2) return 5;
    return 255;
}

GainScale ScaleOf(const CloneImage& image, int which) {
    // The alignment accessors read the low five bits on the first model and
    // the whole byte on the others.
    constexpr GainGet kReference[] = {ItemMap::GetAlignIntMicGain, ItemMap::GetAlignExtMicGain,
                                      ItemMap::GetAlignExtMicGain2};
    const bool small = Model::IndexFromTypeCode(image) == 0;
    // Images that are not of the plain kind use the stepped scale, where 2 steps stand for 3 dB
    // and 4 for 6 dB. The index must be 0 to 2, as it goes unchecked into the table.
    return {!Model::IsPlainKind(image), static_cast<std::int32_t>(kReference[which](image)), small ? 31 : 255};
}

void OneGroupCleanUp(CloneImage& image) {
    // Does nothing before firmware 1.10 or while one-group mode is off, so callers need not test
    // for either.
    if (Version::Compare(image, 1, 10, 0, 0) < 0 || ItemMap::GetOneGroupMode(image) != 1) return;
    const int groups = static_cast<int>(std::min<std::uint32_t>(ItemMap::GetMaxGroup(image), 8));
    for (int g = 0; g < groups; ++g) {
        // 0xFF means that the group has no priority channel.
        ItemMap::SetPriorityChannel(image, g, 0xFF);
        ItemMap::SetRecord(ItemMap::HeaderOptionItem::OptionField, image, g, 1, 0);
        // The flag is kept inverted: 1 scans no group.
        ItemMap::SetGroupScanFlag(image, g, 1);
    }
}

}  // namespace FrontPanelRules

std::unique_ptr<SettingsDialogModel> FrontPanelDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    auto page1 = std::make_unique<FrontPanelPage1>();
    // The second page keeps a reference to the first. Moving the pointer into the list below does
    // not move the page itself, so the reference stays good as long as the dialog owns both.
    auto page2 = std::make_unique<FrontPanelPage2>(*page1);
    pages.push_back(std::move(page1));
    pages.push_back(std::move(page2));
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, true}, std::move(pages));
}

void FrontPanelPage1::Build() {
    SetRuleRows(kPage1Rules.data());
    using namespace ItemMap;
    Getter get;
    Setter set;
    AddCombo(2018, "1 &Group Mode", IDC_ONE_GROUP_MODE, DisableOneEnableZeroList, [](const CloneImage& image) { return static_cast<std::int32_t>(GetOneGroupMode(image)); },
             [](CloneImage& image, std::int32_t value) {
                 SetOneGroupMode(image, static_cast<std::uint32_t>(value));
                 // Comes after the mode is stored, because the call is given only the image and
                 // has to find the new mode there.
                 if (value == 1) CloneImageOps::ResetUnavailableSelections(image);
             });
    BindItem<GetPttLock, SetPttLock>(get, set);
    AddCombo(2001, "PT&T Lock", IDC_PTT_LOCK, DisableOneEnableZeroList, get, set);
    BindItem<GetDialLock, SetDialLock>(get, set);
    AddCombo(2002, "&Dial Lock", IDC_DIAL_LOCK, DisableOneEnableZeroList, get, set);
    BindItem<GetKeyLock, SetKeyLock>(get, set);
    AddCombo(2003, "&Key Lock", IDC_KEY_LOCK, DisableOneEnableZeroList, get, set);
    constexpr const char* kGainCaptions[] = {"&Internal MIC Gain", "&Ext MIC Gain", "Ext MIC Gain&2 (Flat)"};
    // One pass per microphone: index 2 makes caption 2006 and box 2106, the pair that kPage1Pairs
    // hides. The three box ids must therefore stay consecutive.
    for (int g = 0; g < 3; ++g) {
        AddCombo(
            2004 + g, kGainCaptions[g], IDC_INT_MIC_GAIN + g, kGain,
            [g](const CloneImage& image) {
                // The stored level becomes a code only in relation to the alignment value, so the
                // same level can show a different gain in another image.
                return FrontPanelRules::CodeOfLevel(FrontPanelRules::ScaleOf(image, g),
                                                    static_cast<std::int32_t>(kGainGet[g](image)));
            },
            [g](CloneImage& image, std::int32_t code) {
                // The scale is read again from the image being written, so the level fits that
                // image's own alignment value.
                kGainSet[g](image, static_cast<std::uint32_t>(
                                       FrontPanelRules::LevelOfCode(FrontPanelRules::ScaleOf(image, g), code)));
            });
    }
    // The ZT-640 has no rotary selector: its mode stays "Channel".
    AddCombo(2007, "&Rotary Selector Mode", IDC_ROTARY_SELECTOR_MODE, kRotarySelectorMode,
             [](const CloneImage& image) { return static_cast<std::int32_t>(GetRotarySelectorMode(image)); }, [](CloneImage& image, std::int32_t value) {
                 SetRotarySelectorMode(image, Model::IndexFromTypeCode(image) == 1 ? 0u
                                                                                   : static_cast<std::uint32_t>(value));
             });
    BindItem<GetChSelectorChMode, SetChSelectorChMode>(get, set);
    AddCombo(2008, "&CH Selector CH Mode", IDC_CH_SELECTOR_CH_MODE, kChSelectorChMode, get, set);
    BindItem<GetVoxMicSelect, SetVoxMicSelect>(get, set);
    AddCombo(2009, "&VOX MIC Select", IDC_VOX_MIC_SELECT, kVoxMicSelect, get, set);
    BindItem<GetPanelLedA, SetPanelLedA>(get, set);
    AddCombo(2011, "Panel LED &A", IDC_PANEL_LED_A, kLedFunction, get, set);
    BindItem<GetPanelLedB, SetPanelLedB>(get, set);
    AddCombo(2012, "Panel LED &B", IDC_PANEL_LED_B, kLedFunction, get, set);
    BindItem<GetLcdContrast, SetLcdContrast>(get, set);
    AddCombo(2017, "&LCD Contrast", IDC_LCD_CONTRAST, kLcdContrast, get, set);
    BindItem<GetKeyHoldingTime, SetKeyHoldingTime>(get, set);
    AddCombo(2010, "Key &Holding Time", IDC_KEY_HOLDING_TIME, kKeyHoldingTime, get, set);
    BindItem<GetRotarySwAction, SetRotarySwAction>(get, set);
    AddCombo(2019, "R&otary SW Action", IDC_ROTARY_SW_ACTION, kRotarySw2, get, set);
    // The four times have no getter or setter here; LoadOwn fills them and SaveOwn writes them.
    AddEdit(2013, "User LED ON Time", kTimeSpecs[0]);
    AddEdit(2014, "User LED OFF Time", kTimeSpecs[1]);
    AddEdit(2020, "VOX Attac&k Time", kTimeSpecs[2]);
    AddEdit(2021, "&VOX Release Time", kTimeSpecs[3]);
}

// Newer firmware of product type 2 also knows the switch's own default.
void FrontPanelPage1::FilterLists(const CloneImage& image) {
    const std::uint32_t stored = ItemMap::GetRotarySwAction(image);
    // The third choice appears only while the stored action is neither 1 nor 2. An image already
    // set to "SW" or "Encoder" gets the short list even on firmware 1.13.2 and later.
    const bool three = stored != 1 && stored != 2 && Version::Compare(image, 1, 13, 2, 0) >= 0 &&
                       ItemMap::GetProductType(image) == 2;
    Form().SetRows(IDC_ROTARY_SW_ACTION, three ? RowsOf(kRotarySw3) : RowsOf(kRotarySw2));
}

void FrontPanelPage1::LoadOwn(const CloneImage& image) {
    for (int i = 0; i < 4; ++i) {
        // A stored 25 is shown as "250". The text is kept so that SaveOwn can recognise an entry
        // nobody changed.
        loaded_[i] = std::to_string(kTimeGet[i](image) * 10);
        Form().SetText(static_cast<int>(kTimeSpecs[i].controlId), loaded_[i]);
    }
}

// A 10-ms time shows whole units: the entry is rounded toward zero.
void FrontPanelPage1::Left(int controlId) {
    for (const auto& spec : kTimeSpecs) {
        if (static_cast<int>(spec.controlId) != controlId) continue;
        int value = 0;
        // 257 becomes 25 and then 250. Text that is not a number stays as typed, and no range is
        // applied here.
        if (ParseNumber(Form().Text(controlId), value)) Form().SetText(controlId, std::to_string(value / 10 * 10));
    }
}

void FrontPanelPage1::SaveOwn(CloneImage& image) {
    // An empty or malformed entry, or one left as loaded, writes nothing.
    for (int i = 0; i < 4; ++i) {
        const std::string text = Form().Text(static_cast<int>(kTimeSpecs[i].controlId));
        int value = 0;
        // Comparing the text first means an untouched time is not written at all, even if writing
        // it would change its stored form.
        if (text == loaded_[i] || !ParseNumber(text, value) || value < 0) continue;
        // Divides back to units of 10 ms and stops at 255, so an entry of 3000 is stored as 255,
        // or 2550 ms.
        kTimeSet[i](image, static_cast<std::uint32_t>(std::min(value / 10, 255)));
    }
}

void FrontPanelPage1::Save(CloneImage& image) {
    // The copy must be taken before the base class writes this page's values; afterwards the
    // second page could no longer see what the first one changed.
    before_ = image;
    SettingsPage::Save(image);
}

// An OK without edits changes nothing, so the clean-up follows only an OK
// that wrote the pages.
void FrontPanelPage2::Save(CloneImage& image) {
    SettingsPage::Save(image);
    // By now both pages have been written, so a difference on either of them starts the clean-up.
    // It has to come last, since it reads the one-group mode that the first page may just have
    // stored.
    if (image != page1_.Before()) FrontPanelRules::OneGroupCleanUp(image);
}

void FrontPanelPage2::Build() {
    SetRuleRows(kPage2Rules.data());
    using namespace ItemMap;
    // As on the first page, the pair is refilled for each box and belongs to the AddCombo right
    // after it.
    Getter get;
    Setter set;
    BindItem<GetLedColorLowBattery, SetLedColorLowBattery>(get, set);
    AddCombo(2001, "&Low Battery", IDC_LOW_BATTERY, kRed, get, set);
    BindItem<GetLedColorTx, SetLedColorTx>(get, set);
    AddCombo(2002, "&TX", IDC_TX, kRed, get, set);
    BindItem<GetLedColorSqlOpenBusy, SetLedColorSqlOpenBusy>(get, set);
    AddCombo(2003, "S&QL Open / Busy", IDC_SQL_OPEN_BUSY, kGreen, get, set);
    BindItem<GetLedColorMonitor, SetLedColorMonitor>(get, set);
    AddCombo(2004, "&Monitor", IDC_MONITOR, kGreen, get, set);
    BindItem<GetLedColorScan, SetLedColorScan>(get, set);
    AddCombo(2005, "&Scan", IDC_SCAN, kGreen, get, set);
    BindItem<GetLedColorGroup2, SetLedColorGroup2>(get, set);
    // This box and the encryption one are hidden by kPage2Pairs but still bound to their items
    // like the visible ones.
    AddCombo(2006, "Group-&2", IDC_GROUP2, kGreen, get, set);
    BindItem<GetLedColorEncryption, SetLedColorEncryption>(get, set);
    AddCombo(2007, "&Encryption", IDC_ENCRYPTION, kGreen, get, set);
    BindItem<GetLedColorLowPower, SetLedColorLowPower>(get, set);
    AddCombo(2008, "Low &Power", IDC_LOW_POWER, kGreen, get, set);
    BindItem<GetLedColorVox, SetLedColorVox>(get, set);
    AddCombo(2009, "&VOX", IDC_VOX, kGreen, get, set);
}
