/*
 * Fills two pages of radio-wide settings from a CloneImage and writes the user's changes back to
 * it. Build declares the rows and ties each combo to an ItemMap getter and setter, while the split
 * and volume edits have no such tie and travel through LoadOwn and SaveOwn. On the first page
 * Build also creates selector_ and powerOn_, which the loading and change handlers dereference, so
 * it has to run before them. FilterLists trims the power-on list and sets two flags that Loaded
 * consults, and AfterLoad starts the power-on logic once the values are in place. The second page
 * needs only one rule, which greys out the hook settings.
 */
#include "settings/Miscellaneous.h"

#include <cmath>
#include <cstdio>

#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "language/Language.h"
#include "settings/ItemBinding.h"
#include "ui/EditRules.h"

using namespace Settings;

namespace {

// Each row pairs a stored value with its text, and -1 ends the table. The values are not row
// numbers: they jump from 5 to 16, so code must compare values and not positions. FilterLists
// offers only a part of these rows.
constexpr ST_DISPDATA kPowerOnCondition[] = {
    {0, "Backup", ""}, {1, "CH Position", ""}, {2, "PRI-1 CH", ""}, {3, "PRI CH", ""}, {4, "Power ON CH", ""},
    {5, "Group01", ""}, {16, "Scan", ""},      {17, "Group Scan", ""}, {18, "DW", ""},  {-1, "", ""}};
// Negative offsets are stored as 16 plus their size, so 17 stands for -1 and 18 for -2.
constexpr ST_DISPDATA kVoxOffset[] = {{2, "2", ""},   {1, "1", ""},   {0, "0", ""},
                                      {17, "-1", ""}, {18, "-2", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kVoxMic[] = {{1, "EXT MIC", ""}, {0, "Front MIC", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kRevertCh[] = {{0, "PRI-1", ""}, {1, "PRI CH", ""}, {2, "Start CH", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kBusyAlert[] = {{0, "Single", ""}, {1, "Continuous", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kOltaMode[] = {{0, "TRX", ""}, {1, "RX", ""}, {2, "TX", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kOltaTxTime[] = {{0, "25 sec", ""}, {1, "55 sec", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kTailElimination[] = {
    {0, "Disable", ""}, {1, "No Tone", ""}, {2, "120 deg", ""}, {3, "180 deg", ""}, {-1, "", ""}};
constexpr ST_DISPDATA kOffHookScan[] = {{0, "Scan Enable", ""}, {1, "Scan Disable", ""}, {-1, "", ""}};
// The polarity is the reverse of the scan table above: here 1 enables and 0 switches off.
constexpr ST_DISPDATA kOffHookSignaling[] = {{1, "Sig. Enable", ""}, {0, "Sig. Off", ""}, {-1, "", ""}};

// The condition's row values the radio models leave out.
constexpr std::int32_t kBackup = 0, kPriCh = 3, kGroup01 = 5, kScan = 16;

// Rows built from a value range and a text format.
std::vector<ListRow> NumberRows(int first, int last, int step, const char* format, double scale) {
    std::vector<ListRow> rows;
    // The sign of step picks the end test, so a list can count up or down with last included. A
    // step of 0 would never leave the loop when first is at or above last.
    for (int v = first; step > 0 ? v <= last : v >= last; v += step) {
        char text[32];
        // The product is a double, so format must hold a floating-point conversion even for whole
        // numbers. With a scale of 0.1, v = 5 gives "0.5 sec". Text beyond 31 characters is cut.
        std::snprintf(text, sizeof text, format, v * scale);
        rows.push_back({v, text});
    }
    return rows;
}

std::vector<ListRow> BeepLevelRows() {
    std::vector<ListRow> rows;
    for (int v = 0; v <= 15; ++v) rows.push_back({v, std::to_string(v)});
    return rows;
}

// 15 .. 0, then 17 .. 31 as -1 .. -15 (16 is no value).
std::vector<ListRow> SqlOffsetRows() {
    std::vector<ListRow> rows;
    for (int v = 15; v >= 0; --v) rows.push_back({v, std::to_string(v)});
    // 16 - v turns the stored value into the signed offset: 17 gives -1 and 31 gives -15.
    for (int v = 17; v <= 31; ++v) rows.push_back({v, std::to_string(16 - v)});
    return rows;
}

// The value counts tenths of a second, with 0 set apart as "Disable". The other rows run from 5,
// shown as "0.5 sec", to 75, shown as "7.5 sec".
std::vector<ListRow> DualWatchTimeRows() {
    std::vector<ListRow> rows{{0, "Disable"}};
    for (const ListRow& row : NumberRows(5, 75, 5, "%.1f sec", 0.1)) rows.push_back(row);
    return rows;
}

// 2 "0.5 sec", 4 "1.0 sec" ... 240 "60.0 sec".
std::vector<ListRow> ResumeTimeRows() {
    return NumberRows(2, 240, 2, "%2.1f sec", 0.25);
}

// The value is the number of seconds itself, except that 0 means no limit. The steps are uneven up
// to 10 and then go by tens to 150.
std::vector<ListRow> HornAlertRows() {
    std::vector<ListRow> rows{{0, "No Limit"}, {1, "1 sec"}, {2, "2 sec"}, {5, "5 sec"}};
    for (int v = 10; v <= 150; v += 10) rows.push_back({v, std::to_string(v) + " sec"});
    return rows;
}

// Expands to two arguments, the Read and Write functions of one binding, so a single ZT_ITEM fills
// the last two parameters of AddCombo. The name must match both a Get and a Set function in
// ItemMap.
#define ZT_ITEM(name) \
    &ItemBinding<&ItemMap::Get##name, &ItemMap::Set##name>::Read, \
        &ItemBinding<&ItemMap::Get##name, &ItemMap::Set##name>::Write

// Build gives this range to the edit and CorrectSplit clamps with it, so the field and the
// correction cannot drift apart.
constexpr PageControlSpec kSplitSpec{
    MiscellaneousPage1::IDC_DEFAULT_SPLIT, 5, -99.9, 99.9, EditKind::Frequency, 0};
// Shared by the edit, by Left and by SaveOwn, so a volume is corrected the same way on leaving the
// field and on saving.
constexpr PageControlSpec kVolumeSpec{MiscellaneousPage1::IDC_AF_MIN_VOLUME, 3, 0, 255, EditKind::Decimal, 0};

// Every printed caption-and-control pair has a state array of its own (the
// printout puts the rows of one array on one line); the hidden ones share one.
constexpr std::uint8_t H = RestrictionState::Hide, D = RestrictionState::Disable;
// All zeros means neither Hide nor Disable in any of the fifteen columns.
constexpr std::uint8_t kShown1[8][15] = {};
constexpr std::uint8_t kHidden[15] = {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H};

// Each row names a control id, a 0 for captions, the unit label and the group frame or a 1 for
// input controls, and a state array. The ids must match those used in Build, and -1 ends the
// table. The split's caption, edit and "MHz" label share kShown1[0], which puts all three on one
// printed line.
constexpr ControlRuleRow kPage1Rules[] = {
    {2001, 0, kShown1[0]}, {2301, 1, kShown1[0]}, {3101, 0, kShown1[0]}, {2002, 0, kShown1[1]},
    {2101, 1, kShown1[1]}, {2005, 0, kShown1[2]}, {2104, 1, kShown1[2]}, {2006, 0, kShown1[3]},
    {2105, 1, kShown1[3]}, {2011, 0, kShown1[4]}, {2109, 1, kShown1[4]}, {2023, 0, kShown1[5]},
    {2120, 1, kShown1[5]}, {2026, 0, kShown1[6]}, {2123, 1, kShown1[6]}, {2025, 0, kShown1[7]},
    {2122, 1, kShown1[7]}, {2010, 0, kHidden},    {2108, 1, kHidden},    {2024, 0, kHidden},
    {2121, 1, kHidden},    {2003, 0, kHidden},    {2102, 1, kHidden},    {2004, 0, kHidden},
    {2103, 1, kHidden},    {2007, 0, kHidden},    {2302, 1, kHidden},    {2012, 0, kHidden},
    {2106, 1, kHidden},    {2013, 0, kHidden},    {2110, 1, kHidden},    {2014, 0, kHidden},
    {2111, 1, kHidden},    {2015, 0, kHidden},    {2112, 1, kHidden},    {2016, 0, kHidden},
    {2113, 1, kHidden},    {2017, 0, kHidden},    {2114, 1, kHidden},    {2018, 0, kHidden},
    {2115, 1, kHidden},    {2021, 0, kHidden},    {2118, 1, kHidden},    {2022, 0, kHidden},
    {2119, 1, kHidden},    {3202, 0, kHidden},    {-1, 0, nullptr},
};

constexpr std::uint8_t kShown2[5][15] = {};
// Tail Elimination Time: disabled in the normal service mode only.
constexpr std::uint8_t kServiceOnly[15] = {D, 0, 0, D, 0, 0, D, 0, 0, D, 0, 0, D, 0, 0};

// Control ids count only within their own page: 2110 is the OLTA mode here but the PRI-2 dual
// watch on the first page. Rows must therefore not be copied between the two tables without
// checking the ids.
constexpr ControlRuleRow kPage2Rules[] = {
    {2009, 0, kShown2[0]}, {2110, 1, kShown2[0]}, {2017, 0, kShown2[1]}, {2119, 1, kShown2[1]},
    {2020, 0, kShown2[2]}, {2120, 1, kShown2[2]}, {2021, 0, kShown2[3]}, {2121, 1, kShown2[3]},
    {2022, 0, kServiceOnly}, {2122, 1, kServiceOnly}, {2023, 0, kShown2[4]}, {2123, 1, kShown2[4]},
    {2010, 0, kHidden},    {2107, 1, kHidden},    {2008, 0, kHidden},    {2111, 1, kHidden},
    {2012, 0, kHidden},    {2112, 1, kHidden},    {2013, 0, kHidden},    {2113, 1, kHidden},
    {2014, 0, kHidden},    {2114, 1, kHidden},    {2015, 0, kHidden},    {2115, 1, kHidden},
    {2016, 0, kHidden},    {2116, 1, kHidden},    {2018, 0, kHidden},    {2117, 1, kHidden},
    {2019, 0, kHidden},    {2118, 1, kHidden},    {3203, 0, kHidden},    {-1, 0, nullptr},
};

// The buffer holds 63 characters and the end mark; longer text is cut, not overrun.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

namespace MiscRules {

std::vector<ListRow> PriorityChannelRows(const CloneImage& image, const std::string& disableText) {
    std::vector<ListRow> rows{{65535, disableText}};
    // One flag per channel: a channel listed by several groups sets the same flag again and so
    // gets one row, and reading the flags from 0 upward gives the channel order.
    bool marked[128] = {};
    // Before firmware 1.09 the kind field is not consulted and every group counts.
    const bool groupKinds = Version::Compare(image, 1, 9, 0, 0) >= 0;
    for (int g = 0; g < ItemMap::GroupCount; ++g) {
        if (groupKinds) {
            const std::uint32_t kind = ItemMap::ReadHeaderField(ItemMap::HeaderOptionItem::OptionField, image,
                                                                static_cast<std::uint32_t>(g), 1);
            // Groups of kind 0, 4 or 15 contribute their channels; the others are passed over.
            if (kind != 0 && kind != 15 && kind != 4) continue;
        }
        for (int k = 0; k < ItemMap::GroupSlotCount; ++k) {
            const std::uint32_t channel = ItemMap::ReadIndexedItem(image, g, k);
            // The test also protects the array, since an empty slot's 255 would index past its 128
            // flags.
            if (channel < 128) marked[channel] = true;
        }
    }
    const std::uint32_t display = ItemMap::GetDisplayType(image);
    // Only these display types get the name tag added to the row.
    const bool withName = display == 2 || display == 5 || display == 6;
    for (int n = 0; n < 128; ++n) {
        if (!marked[n]) continue;
        char text[16];
        // The row's value stays zero-based while its text counts from one: n = 0 reads "CH-001"
        // and n = 127 reads "CH-128".
        std::snprintf(text, sizeof text, "CH-%03d", n + 1);
        std::string row = text;
        if (withName) row += " :" + ItemMap::GetChannelName(image, n);
        rows.push_back({n, row});
    }
    return rows;
}

// Dividing by 10.0 keeps the fraction: -125 becomes "-12.5".
std::string SplitText(std::int32_t tenths) {
    return Format("%3.1f", tenths / 10.0);
}

// The clamped text goes through tenths and back so that it ends in the spelling LoadOwn gives the
// same value. SaveOwn compares texts, so a different spelling of an unchanged split would count as
// an edit.
std::string CorrectSplit(const std::string& text) {
    if (text.empty()) return text;
    const std::string clamped = EditRules::CorrectFrequency(text, kSplitSpec, "%3.1f");
    return SplitText(SplitTenths(clamped));
}

std::int32_t SplitTenths(const std::string& text) {
    std::string dotted = text;
    // A comma is accepted as the decimal separator, so "1,5" is read as "1.5".
    for (char& c : dotted)
        if (c == ',') c = '.';
    if (dotted.empty()) return 0;
    // lround takes the nearest tenth, where a bare cast would cut toward zero: "12.37" gives 123.7
    // and is stored as 124. Text that does not start with a number yields 0, which is why callers
    // correct typed text first.
    return static_cast<std::int32_t>(std::lround(std::strtod(dotted.c_str(), nullptr) * 10.0));
}

}  // namespace MiscRules

// ---- page 1 ------------------------------------------------------------------------------

void MiscellaneousPage1::Build() {
    // The split and its unit on one line.
    BeginRow(2001, "&Default Split");
    // The id 0 and the empty caption are there because BeginRow has already supplied both.
    AddEdit(0, {}, kSplitSpec);
    AddLabel(IDC_SPLIT_UNIT, "MHz");
    EndRow();
    // The result of Find is dereferenced at once, so the edit must have been added before. The
    // sign has to be allowed because the range reaches down to -99.9.
    Form().Find(IDC_DEFAULT_SPLIT)->format = "%3.1f";
    Form().Find(IDC_DEFAULT_SPLIT)->signedText = true;
    AddCombo(2002, "Po&wer ON Condition", IDC_POWER_ON, kPowerOnCondition, ZT_ITEM(PowerOnCondition));
    AddCombo(2005, "&Key Beep", IDC_KEY_BEEP, DisableOneEnableZeroList, ZT_ITEM(KeyBeep));
    AddCombo(2006, "Beep &Level", IDC_BEEP_LEVEL, BeepLevelRows(), ZT_ITEM(BeepLevel));
    AddCombo(2011, "&Radio to Radio Clone", IDC_RADIO_CLONE, DisableOneEnableZeroList, ZT_ITEM(RadioToRadioClone));
    AddCombo(2023, "&VOX Offset Data", IDC_VOX_OFFSET, kVoxOffset, ZT_ITEM(VoxOffsetData));
    AddCombo(2026, "V&OX Anti Trip", IDC_VOX_ANTI_TRIP, DisableOneEnableZeroList, ZT_ITEM(VoxAntiTrip));
    AddCombo(2025, "VO&X Talk Permit Tone", IDC_VOX_TPT, DisableOneEnableZeroList, ZT_ITEM(VoxTalkPermitTone));
    // Hidden on these radios, still loaded and saved.
    AddCombo(2003, "Pwr ON(Group)", IDC_POWER_ON_GROUP, std::vector<ListRow>{}, ZT_ITEM(PowerOnGroup));
    // This list and the group list above start without rows; both controls are handed to selector_
    // further down.
    AddCombo(2004, "Pwr ON(CH)", IDC_POWER_ON_CHANNEL, std::vector<ListRow>{}, ZT_ITEM(PowerOnChannel));
    AddCombo(2010, "VOX &MIC Select", 2108, kVoxMic, ZT_ITEM(VoxMicSelect));
    AddCombo(2024, "&SQL Offset Data", 2121, SqlOffsetRows(), ZT_ITEM(SqlOffsetData));
    // No getter or setter is given here, so LoadOwn and SaveOwn carry the value.
    AddEdit(2007, "A&F Minimum Volume", kVolumeSpec);
    BeginGroup(3202, "Dual Watch");
    AddCombo(2012, "PRI-&1 DW", 2106, DisableOneEnableZeroList, ZT_ITEM(Pri1DualWatch));
    AddCombo(2013, "PRI-&2 DW", 2110, DisableOneEnableZeroList, ZT_ITEM(Pri2DualWatch));
    AddCombo(2014, "&Dual Watch Time", 2111, DualWatchTimeRows(), ZT_ITEM(DualWatchTime));
    AddCombo(2015, "Dual Watch &Resume Time 1", 2112, ResumeTimeRows(), ZT_ITEM(DualWatchResumeTime1));
    AddCombo(2016, "Dual Watch Resume &Time 2", 2113, ResumeTimeRows(), ZT_ITEM(DualWatchResumeTime2));
    AddCombo(2017, "Dual Watch Talk &Back", 2114, DisableOneEnableZeroList, ZT_ITEM(DualWatchTalkBack));
    AddCombo(2018, "Dual Watch Re&vert CH", 2115, kRevertCh, ZT_ITEM(DualWatchRevertCh));
    AddCombo(2021, "Dual Watch B&eep", 2118, DisableOneEnableZeroList, ZT_ITEM(DualWatchBeep));
    EndGroup();
    AddCombo(2022, "Busy &Alert", 2119, kBusyAlert, ZT_ITEM(BusyAlert));
    SetRuleRows(kPage1Rules);
    // Created after the two combos whose ids it takes, and before powerOn_, whose callback reaches
    // it through ApplyMode.
    selector_ = std::make_unique<GroupChannelSelector>(Form(), IDC_POWER_ON_GROUP, IDC_POWER_ON_CHANNEL);
    // A condition the power-on channel cannot satisfy ends at "Backup"; an
    // empty box (a stored condition not offered) is nothing to go back to.
    powerOn_ = std::make_unique<ModeChoice>(
        Form(), IDC_POWER_ON, kBackup, [this](std::int32_t condition, bool keep) { return ApplyMode(condition, keep); },
        ModeChoice::Empty::Ignored);
}

void MiscellaneousPage1::FilterLists(const CloneImage& image) {
    // One model offers backup, scan and dual watch only.
    const bool plain = Model::IndexFromTypeCode(image) == 1;
    std::vector<ListRow> offered;
    for (const ListRow& row : RowsOf(kPowerOnCondition)) {
        // Values 1, 2, 4 and 17 are dropped for every model, which leaves 0, 3, 5, 16 and 18. The
        // plain model also loses 3 and 5 and keeps 0, 16 and 18.
        const bool withdrawn = row.value == 1 || row.value == 2 || row.value == 4 || row.value == 17 ||
                               (plain && (row.value == kPriCh || row.value == kGroup01));
        if (!withdrawn) offered.push_back(row);
    }
    Form().SetRows(IDC_POWER_ON, std::move(offered));
    // The version test comes first, so the one-group field is read only on firmware 1.10 and
    // later.
    oneGroupLocked_ = Version::Compare(image, 1, 10, 0, 0) >= 0 && ItemMap::GetOneGroupMode(image) == 1;
    passwordOff_ = ItemMap::GetProgrammingPasswordOn(image) == 0;
    // Warnings stay off from here until AfterLoad, so that selections made by loading do not raise
    // them.
    selector_->SetWarnings(false);
    selector_->Bind(image);
}

void MiscellaneousPage1::Loaded(int controlId) {
    // The selector sees each control first, and a true result means that nothing more is to be
    // done here.
    if (selector_->Picked(controlId)) return;
    switch (controlId) {
        case IDC_POWER_ON: {
            // In the one-group mode the radio has no priority channel, group or scan to power on at.
            const std::int32_t value = Form().Value(IDC_POWER_ON);
            // Backup and DW stay selectable in this mode, so a stored 0 or 18 is left alone.
            if (oneGroupLocked_ && (value == kPriCh || value == kGroup01 || value == kScan))
                Form().SelectValue(IDC_POWER_ON, kBackup);
            break;
        }
        case IDC_RADIO_CLONE:
            // Without a programming password the radio refuses cloning.
            if (passwordOff_) Form().SelectValue(IDC_RADIO_CLONE, 1);
            break;
        default:
            break;
    }
}

// The shown texts are kept as the reference by which SaveOwn tells an edit from an untouched
// field. They must be exactly what is put into the form.
void MiscellaneousPage1::LoadOwn(const CloneImage& image) {
    loadedSplit_ = MiscRules::SplitText(ItemMap::GetSignMagnitude(image));
    Form().SetText(IDC_DEFAULT_SPLIT, loadedSplit_);
    loadedVolume_ = std::to_string(ItemMap::GetAfMinimumVolume(image));
    Form().SetText(IDC_AF_MIN_VOLUME, loadedVolume_);
}

void MiscellaneousPage1::AfterLoad() {
    // Start comes while the warnings are still off; turning them on first could greet the user
    // with a message about a stored setting.
    powerOn_->Start();
    selector_->SetWarnings(true);
}

// Translates a power-on condition into a selector mode. The result tells powerOn_ whether the
// condition can be met, and false leads back to kBackup.
bool MiscellaneousPage1::ApplyMode(std::int32_t condition, bool keep) {
    using Mode = GroupChannelSelector::Mode;
    switch (condition) {
        case kPriCh:
            return selector_->SetMode(Mode::Priority, keep);
        case kGroup01:
            // The first group only, its channels to choose from.
            if (!selector_->SetMode(Mode::Select, keep) && keep) return false;
            // With keep false, a failed SetMode does not end the case, and the answer comes from
            // GroupPicked. The group must be selected before that call, which then works with
            // group 0.
            Form().SelectValue(IDC_POWER_ON_GROUP, 0);
            return selector_->GroupPicked();
        default:
            // Backup, Scan and DW need no group or channel.
            return selector_->SetMode(Mode::Off, keep);
    }
}

void MiscellaneousPage1::Changed(int controlId) {
    if (selector_->Picked(controlId)) return;
    if (controlId == IDC_POWER_ON) powerOn_->Follow();
}

// Typing is not corrected until the field is left, so half-entered text is not changed under the
// user's hands.
void MiscellaneousPage1::Left(int controlId) {
    if (controlId == IDC_DEFAULT_SPLIT)
        Form().SetText(controlId, MiscRules::CorrectSplit(Form().Text(controlId)));
    else if (controlId == IDC_AF_MIN_VOLUME)
        Form().SetText(controlId, EditRules::FormatNumber(Form().Text(controlId), kVolumeSpec).text);
}

// The edits write only what the user changed: a stored split outside the
// field's range (or an erased one) stays as it is until edited.
void MiscellaneousPage1::SaveOwn(CloneImage& image) {
    const std::string split = Form().Text(IDC_DEFAULT_SPLIT);
    // The correction is repeated because the text may not have passed through Left. A stored 1200
    // loads as "120.0" and stays 1200 while untouched; edited to "120.5" it is clamped to "99.9"
    // and stored as 999. An emptied field stores 0.
    if (split != loadedSplit_) ItemMap::SetSignMagnitude(image, MiscRules::SplitTenths(MiscRules::CorrectSplit(split)));
    const std::string volume = Form().Text(IDC_AF_MIN_VOLUME);
    if (volume != loadedVolume_) {
        const std::string corrected = EditRules::FormatNumber(volume, kVolumeSpec).text;
        // An emptied field is stored as 0; the test is needed because stoul throws on an empty
        // string.
        ItemMap::SetAfMinimumVolume(image, corrected.empty() ? 0u : static_cast<std::uint32_t>(std::stoul(corrected)));
    }
}

// ---- page 2 ------------------------------------------------------------------------------

void MiscellaneousPage2::Build() {
    BeginGroup(3202, "Sub Audio/Signaling");
    AddCombo(2009, "&OLTA Mode", IDC_OLTA_MODE, kOltaMode, ZT_ITEM(OltaMode));
    AddCombo(2017, "OLTA Bee&p", IDC_OLTA_BEEP, DisableOneEnableZeroList, ZT_ITEM(OltaBeep));
    AddCombo(2020, "OLTA T&X Time", IDC_OLTA_TX_TIME, kOltaTxTime, ZT_ITEM(OltaTxTime));
    AddCombo(2021, "&CTCSS Tail Elimination", IDC_TAIL_ELIMINATION, kTailElimination,
             ZT_ITEM(CtcssTailElimination));
    // The value counts units of 10 msec: 10 reads "100 msec" and 25 reads "250 msec".
    AddCombo(2022, "Tail &Elimination Time", IDC_TAIL_TIME, NumberRows(10, 25, 1, "%.0f msec", 10.0),
             ZT_ITEM(TailEliminationTime));
    AddCombo(2023, "&Bell", IDC_BELL, DisableOneEnableZeroList, ZT_ITEM(Bell));
    EndGroup();
    // The mobile installation: hidden on these radios, still loaded and saved.
    BeginGroup(3203, "Mobile");
    AddCombo(2010, "External PT&T", 2107, DisableOneEnableZeroList, ZT_ITEM(ExternalPtt));
    // HookRule watches this combo, where 1 is "Disable", and governs the four off- and on-hook
    // rows below it.
    AddCombo(2008, "Hoo&k Function", IDC_HOOK_FUNCTION, DisableOneEnableZeroList, ZT_ITEM(HookFunction));
    AddCombo(2012, "O&FF Hook Scan", 2112, kOffHookScan, ZT_ITEM(OffHookScan));
    AddCombo(2013, "OFF Hook Si&gnaling", 2113, kOffHookSignaling, ZT_ITEM(OffHookSignaling));
    AddCombo(2014, "OFF Hook Call &4", 2114, DisableOneEnableZeroList, ZT_ITEM(OffHookCall4));
    AddCombo(2015, "ON Hook Call &5", 2115, DisableOneEnableZeroList, ZT_ITEM(OnHookCall5));
    AddCombo(2016, "&Ignition Sense", 2116, DisableOneEnableZeroList, ZT_ITEM(IgnitionSense));
    AddCombo(2018, "&Horn Alert Time", 2117, HornAlertRows(), ZT_ITEM(HornAlertTime));
    AddCombo(2019, "Horn Alert &One Time", 2118, DisableOneEnableZeroList, ZT_ITEM(HornAlertOneTime));
    EndGroup();
    SetRuleRows(kPage2Rules);
}
#undef ZT_ITEM

// With the hook function off, the on- and off-hook settings do nothing.
void MiscellaneousPage2::HookRule() {
    const std::int32_t hook = Form().Value(IDC_HOOK_FUNCTION);
    // -1 means no selection, and the four controls then keep their present state.
    if (hook == -1) return;
    for (const int id : {2112, 2113, 2114, 2115}) Form().Enable(id, hook != 1);
}

void MiscellaneousPage2::AfterRules() {
    // Runs after the rule states are applied, so that the hook's own enabling has the last word.
    HookRule();
}

void MiscellaneousPage2::Changed(int controlId) {
    if (controlId == IDC_HOOK_FUNCTION) HookRule();
}

// The order of the calls is the order of the pages, and the dialog model takes over their
// ownership.
std::unique_ptr<SettingsDialogModel> MiscellaneousDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<MiscellaneousPage1>());
    pages.push_back(std::make_unique<MiscellaneousPage2>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, true}, std::move(pages));
}
