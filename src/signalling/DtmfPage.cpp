/*
 * Edits the DTMF auto reset settings, the separate code and ten page codes, and stores the page
 * codes that were changed. Build binds the shown combo boxes to image items and adds the hidden
 * ones without a getter or setter. LoadOwn keeps each code's text in loaded_, which Validate and
 * SaveOwn compare with, so it must run before both. Validate has to come before SaveOwn, which
 * passes over a text it cannot parse without telling the user. Type and Action are never read from
 * the image: ShowTypeOf derives them from the code's text.
 */
#include "signalling/DtmfPage.h"

#include <cstdint>

#include "image/ItemMap.h"
#include "image/ItemsSignalling.h"
#include "language/Language.h"
#include "settings/ItemBinding.h"
#include "signalling/SignallingLists.h"
#include "signalling/SignallingRules.h"
#include "ui/EditRules.h"
#include "ui/MessageService.h"

using namespace Settings;
using namespace SignallingLists;

namespace {

constexpr std::uint8_t H = RestrictionState::Hide;
constexpr std::uint8_t kHidden[15] = {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H};
// One state array per printed line.
constexpr std::uint8_t kBeep[15] = {}, kTime[15] = {}, kSeparate[15] = {};
// The entries are all zero; what tells the codes apart in printing is which of the ten arrays
// their two rows point to.
constexpr std::uint8_t kCodes[10][15] = {};

// Rows 0 to 27 are the settings, two for each caption id from 2001 to 2014. From row 28 on, page
// code i has its caption at 28 + 2 * i and its edit one row later, and CodeTableRows counts on
// that spacing.
constexpr ControlRuleRow kRules[] = {
    {2001, 0, kHidden},     {2101, 1, kHidden},     {2002, 0, kHidden},     {2102, 1, kHidden},
    {2003, 0, kHidden},     {2103, 1, kHidden},     {2004, 0, kHidden},     {2104, 1, kHidden},
    {2005, 0, kHidden},     {2105, 1, kHidden},     {2006, 0, kHidden},     {2106, 1, kHidden},
    {2007, 0, kHidden},     {2107, 1, kHidden},     {2008, 0, kBeep},       {2108, 1, kBeep},
    {2009, 0, kTime},       {2109, 1, kTime},       {2010, 0, kHidden},     {2110, 1, kHidden},
    {2011, 0, kHidden},     {2111, 1, kHidden},     {2012, 0, kSeparate},   {2112, 1, kSeparate},
    {2013, 0, kHidden},     {2113, 1, kHidden},     {2014, 0, kHidden},     {2114, 1, kHidden},
    {2015, 0, kCodes[0]},   {2301, 1, kCodes[0]},   {2016, 0, kCodes[1]},   {2302, 1, kCodes[1]},
    {2017, 0, kCodes[2]},   {2303, 1, kCodes[2]},   {2018, 0, kCodes[3]},   {2304, 1, kCodes[3]},
    {2019, 0, kCodes[4]},   {2305, 1, kCodes[4]},   {2020, 0, kCodes[5]},   {2306, 1, kCodes[5]},
    {2021, 0, kCodes[6]},   {2307, 1, kCodes[6]},   {2022, 0, kCodes[7]},   {2308, 1, kCodes[7]},
    {2023, 0, kCodes[8]},   {2309, 1, kCodes[8]},   {2024, 0, kCodes[9]},   {2310, 1, kCodes[9]},
    {-1, 0, nullptr},
};
// The settings table prints the first 28 rows; the code table the page codes.
constexpr std::size_t kSettingsRows = 28;
constexpr std::uint8_t kFullRowStates[15] = {};
// One array for two page codes, since the printed code table puts two codes on a line.
constexpr std::uint8_t kCodePairs[5][15] = {};


// The list values that ShowTypeOf selects in the Type and Action boxes of a code that is not
// empty.
constexpr std::int32_t kEncode = 1, kNormal = 0;

}  // namespace

std::unique_ptr<SettingsDialogModel> DtmfPageDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<DtmfPageDlg>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, false}, std::move(pages));
}

void DtmfPageDlg::Build() {
    SetRuleRows(kRules);
    // Hidden on every radio: listed, never loaded or saved.
    AddCombo(2001, "Page Decode LED", 2101, DtmfPageDecodeLedList, nullptr, nullptr);
    AddCombo(2002, "Decode LED Color", 2102, DtmfPageLedColorList, nullptr, nullptr);
    AddCombo(2003, "Decode Alert Type", 2103, DtmfPageAlertTypeList, nullptr, nullptr);
    AddCombo(2004, "Decode Alert Mode", 2104, DtmfPageAlertModeList, nullptr, nullptr);
    AddCombo(2005, "Decode Alert Repeat Time", 2105, DtmfPageAlertRepeatList, nullptr, nullptr);
    AddCombo(2006, "Beep Tone Type", 2106, DtmfPageBeepToneList, nullptr, nullptr);
    AddCombo(2007, "Answer Back", 2107, DtmfPageAnswerBackList, nullptr, nullptr);
    Getter get;
    Setter set;
    // As get and set are filled anew for each shown combo box, a BindItem must stay directly
    // before its AddCombo.
    BindItem<ItemMap::GetDtmfAutoResetBeep, ItemMap::SetDtmfAutoResetBeep>(get, set);
    AddCombo(2008, "DTMF Auto Reset &Beep", IDC_AUTO_RESET_BEEP, EnableZeroDisableOneList, get, set);
    BindItem<ItemMap::GetDtmfAutoResetTime, ItemMap::SetDtmfAutoResetTime>(get, set);
    AddCombo(2009, "DTMF Auto Reset &Time", IDC_AUTO_RESET_TIME, DtmfPageAutoResetTimeList, get, set);
    AddCombo(2010, "DTMF Revive Code Type", 2110, DtmfPageReviveTypeList, nullptr, nullptr);
    AddCombo(2011, "DTMF Revive Code", 2111, DtmfPageDigitList, nullptr, nullptr);
    BindItem<ItemMap::GetDtmfSeparateCode, ItemMap::SetDtmfSeparateCode>(get, set);
    AddCombo(2012, "DTMF &Separate Code", IDC_SEPARATE_CODE, DtmfPageDigitList, get, set);
    AddCombo(2013, "DTMF Group Code", 2113, DtmfPageDigitList, nullptr, nullptr);
    AddCombo(2014, "DTMF Reset Code", 2114, DtmfPageDigitList, nullptr, nullptr);
    // The column captions over the page codes' three controls.
    BeginRow();
    AddLabel(IDC_CODE_CAPTION, "Code");
    AddLabel(IDC_TYPE_CAPTION, "Type");
    AddLabel(IDC_ACTION_CAPTION, "Action");
    EndRow();
    for (int i = 0; i < CodeCount; ++i) {
        // The four id ranges run in step: i = 9 gives caption 2024, code 2310, Type 2124 and
        // Action 2134.
        const auto code = static_cast<std::uint32_t>(IDC_CODE1 + i);
        // Code, Type and Action side by side.
        BeginRow(2015 + i, "Page Code " + std::to_string(i + 1));
        // The edit takes three characters at most, the full length of a page code; Check still has
        // to refuse a shorter one.
        AddEdit(0, {}, {code, 3, 0, 0, EditKind::Dtmf, 0});
        // Type and Action have no getter or setter, so loading and saving pass them by and
        // ShowTypeOf fills them.
        AddCombo(0, {}, IDC_TYPE1 + i, DtmfPageCodeTypeList, nullptr, nullptr);
        AddCombo(0, {}, IDC_ACTION1 + i, DtmfPageCodeActionList, nullptr, nullptr);
        EndRow();
    }
}

void DtmfPageDlg::LoadOwn(const CloneImage& image) {
    for (int i = 0; i < CodeCount; ++i) {
        // What is kept is the text form of the stored digits, the same form the user sees, so an
        // untouched code compares equal later.
        loaded_[i] = DtmfPageCode::Text(DtmfPageCode::Get(image, i));
        Form().SetText(IDC_CODE1 + i, loaded_[i]);
        // ShowTypeOf reads the code from the form, so the text has to be set first.
        ShowTypeOf(i);
    }
}

// Type and Action have no rows in kRules; this is where they are disabled, once the rules have
// been applied.
void DtmfPageDlg::AfterRules() {
    for (int i = 0; i < CodeCount; ++i) {
        Form().Enable(IDC_TYPE1 + i, false);
        Form().Enable(IDC_ACTION1 + i, false);
    }
}

void DtmfPageDlg::Edited(int controlId) {
    // The distance from the first code's id is the index: control 2305 is index 4, the fifth page
    // code.
    if (controlId >= IDC_CODE1 && controlId < IDC_CODE1 + CodeCount) ShowTypeOf(controlId - IDC_CODE1);
}

void DtmfPageDlg::Left(int controlId) {
    // Only the page codes are normalized; leaving a combo box changes nothing.
    if (controlId >= IDC_CODE1 && controlId < IDC_CODE1 + CodeCount)
        Form().SetText(controlId, EditRules::NormalizeDtmf(Form().Text(controlId)));
}

// A code is sent as a plain encode: Type "Encode", Action "Normal"; an empty
// code has neither.
void DtmfPageDlg::ShowTypeOf(int code) {
    if (Form().Text(IDC_CODE1 + code).empty()) {
        // Clearing leaves the boxes with no choice at all, so an emptied code does not keep the
        // Type and Action of its former digits.
        Form().ClearValue(IDC_TYPE1 + code);
        Form().ClearValue(IDC_ACTION1 + code);
        return;
    }
    Form().SelectValue(IDC_TYPE1 + code, kEncode);
    Form().SelectValue(IDC_ACTION1 + code, kNormal);
}

namespace {
// Why a page code is refused, after the code's name.
constexpr int kRidThreeDigits = 33401, kRidNoCode = 33402;
}  // namespace

const ControlRuleRow* DtmfPageDlg::PrintRows() const {
    // Built on the first call and kept, so that the returned pointer stays valid between calls.
    static const std::vector<ControlRuleRow> rows = [] {
        std::vector<ControlRuleRow> out(kRules, kRules + kSettingsRows);
        out.push_back({-2, 0, kFullRowStates});
        // The copy ends before the end row of kRules, so the list is closed here.
        out.push_back({-1, 0, nullptr});
        return out;
    }();
    return rows.data();
}

std::vector<ControlRuleRow> DtmfPageDlg::CodeTableRows() {
    std::vector<ControlRuleRow> rows;
    for (int i = 0; i < CodeCount; ++i) {
        // Points at the caption row, with the edit's row right behind it. For i = 3 this is row
        // 34, caption 2018, followed by code 2304.
        const ControlRuleRow* code = kRules + kSettingsRows + 2 * i;
        // Halving the index pairs the codes: 0 and 1 share the first array, 2 and 3 the second.
        // The arrays in kRules would give each code a line of its own.
        rows.push_back({code[0].controlId, code[0].restrict, kCodePairs[i / 2]});
        rows.push_back({code[1].controlId, code[1].restrict, kCodePairs[i / 2]});
    }
    return rows;
}

// Stops at the first code that is refused, so the user sees one message at a time, with the focus
// on the edit it speaks of.
bool DtmfPageDlg::Validate() {
    for (int i = 0; i < CodeCount; ++i) {
        const std::string text = Form().Text(IDC_CODE1 + i);
        // A code the user did not touch is accepted as it is, so an odd value already in the image
        // does not block saving the other settings.
        if (text == loaded_[i]) continue;
        const DtmfPageCode::Problem problem = DtmfPageCode::Check(text);
        if (problem == DtmfPageCode::Problem::None) continue;
        const std::string name = "Page Code " + std::to_string(i + 1);
        // The reason is joined to the name without a space of its own. NoCode has its own text;
        // any other problem is reported as a matter of three digits.
        ShowMessage(name + GetRIDText(problem == DtmfPageCode::Problem::NoCode ? kRidNoCode : kRidThreeDigits),
                    Caption, MsgStyle::Ok | MsgStyle::IconError);
        Form().RequestFocus(IDC_CODE1 + i);
        return false;
    }
    return true;
}

void DtmfPageDlg::SaveOwn(CloneImage& image) {
    for (int i = 0; i < CodeCount; ++i) {
        const std::string text = Form().Text(IDC_CODE1 + i);
        if (text == loaded_[i]) continue;
        // Parse gives nothing for a text that is not a valid code, and the stored digits then stay
        // as they were.
        if (const auto digits = DtmfPageCode::Parse(text)) DtmfPageCode::Set(image, i, *digits);
    }
}
