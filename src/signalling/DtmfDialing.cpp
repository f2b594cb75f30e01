/*
 * Shows and edits the DTMF dialing settings of a radio image, including five stored codes with
 * their tags. The combo boxes are tied to image items by the getters and setters given in Build;
 * the code and tag edits have none, so LoadOwn fills them and SaveOwn writes them back through the
 * kCodes table. LoadOwn has to run before SaveOwn, because the texts it keeps in loadedCodes_ and
 * loadedTags_ decide what is written. One rule table, kRules, drives the form and is cut in two
 * for printing.
 */
#include "signalling/DtmfDialing.h"

#include <cstdint>

#include "image/ItemMap.h"
#include "image/ItemsSignalling.h"
#include "image/ItemsSystem.h"
#include "image/TagCharRule.h"
#include "settings/ItemBinding.h"
#include "signalling/DtmfCodeText.h"
#include "signalling/SignallingLists.h"
#include "signalling/SignallingRules.h"
#include "ui/EditRules.h"

using namespace Settings;
using namespace SignallingLists;

namespace {

constexpr std::uint8_t H = RestrictionState::Hide, C = RestrictionState::CheckUnconditional;
constexpr std::uint8_t kHidden[15] = {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H};
// In the first three states the choice is left to CheckUnconditional, which accepts the caption
// and the code at once and lets the tag depend on the display type.
constexpr std::uint8_t kCode1[15] = {C, C, C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// One state array per printed line: a caption with its combo box, or a code's
// caption, code and tag.
constexpr std::uint8_t kSideTone[15] = {}, kPauseCode[15] = {}, kPauseTime[15] = {}, kDelay[15] = {},
                       kSpeed[15] = {};
// Codes 2 to 5 are hidden outright in the three states where code 1 is still asked about.
constexpr std::uint8_t kCode2[15] = {H, H, H, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                       kCode3[15] = {H, H, H, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                       kCode4[15] = {H, H, H, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                       kCode5[15] = {H, H, H, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// A caption row (second value 0) comes before the rows of its controls (second value 1). The order
// matters, because PrintRowsOf and CodeTableRows cut this table by position; the -1 row ends it.
constexpr ControlRuleRow kRules[] = {
    {2001, 0, kHidden},    {2101, 1, kHidden},    {2002, 0, kSideTone},  {2102, 1, kSideTone},
    {2003, 0, kPauseCode}, {2103, 1, kPauseCode}, {2004, 0, kPauseTime}, {2104, 1, kPauseTime},
    {2006, 0, kDelay},     {2106, 1, kDelay},     {2007, 0, kSpeed},     {2107, 1, kSpeed},
    {2008, 0, kCode1},     {2308, 1, kCode1},     {2318, 1, kCode1},     {2009, 0, kCode2},
    {2309, 1, kCode2},     {2319, 1, kCode2},     {2010, 0, kCode3},     {2310, 1, kCode3},
    {2320, 1, kCode3},     {2011, 0, kCode4},     {2311, 1, kCode4},     {2321, 1, kCode4},
    {2012, 0, kCode5},     {2312, 1, kCode5},     {2322, 1, kCode5},     {-1, 0, nullptr},
};
// The settings table prints the first twelve rows, the code table the rest.
constexpr std::size_t kSettingsRows = 12;
constexpr std::uint8_t kFullRowStates[15] = {};
// The rows are built once and never changed afterwards, so the bare pointer that PrintRows hands
// out stays valid.
const std::vector<ControlRuleRow>& PrintRowsOf() {
    static const std::vector<ControlRuleRow> rows = [] {
        // Copies the rows from 2001 to 2107; the caption 2008 of the first code is the first row
        // left out.
        std::vector<ControlRuleRow> out(kRules, kRules + kSettingsRows);
        // The id -2 stands for the full-width row and belongs to no control.
        out.push_back({-2, 0, kFullRowStates});
        // The copied range stops before the end row of kRules, so the list needs one of its own.
        out.push_back({-1, 0, nullptr});
        return out;
    }();
    return rows;
}



using CodeGet = int (*)(const CloneImage&, std::uint8_t*);
using CodeSet = int (*)(CloneImage&, const std::uint8_t*);
using TagGet = std::string (*)(const CloneImage&);
using TagSet = int (*)(CloneImage&, std::string_view);
// The four image functions of one code, held as plain pointers so that LoadOwn and SaveOwn can
// treat the five codes in a loop.
struct CodeAccess {
    CodeGet getCode;
    CodeSet setCode;
    TagGet getTag;
    TagSet setTag;
};
// Entry k serves the controls IDC_CODE1 + k and IDC_TAG1 + k, so the order here must follow the
// control ids.
constexpr CodeAccess kCodes[DtmfDialingDlg::CodeCount] = {
    {ItemMap::GetDtmfCode1, ItemMap::SetDtmfCode1, ItemMap::GetDtmfCode1Tag, ItemMap::SetDtmfCode1Tag},
    {ItemMap::GetDtmfCode2, ItemMap::SetDtmfCode2, ItemMap::GetDtmfCode2Tag, ItemMap::SetDtmfCode2Tag},
    {ItemMap::GetDtmfCode3, ItemMap::SetDtmfCode3, ItemMap::GetDtmfCode3Tag, ItemMap::SetDtmfCode3Tag},
    {ItemMap::GetDtmfCode4, ItemMap::SetDtmfCode4, ItemMap::GetDtmfCode4Tag, ItemMap::SetDtmfCode4Tag},
    {ItemMap::GetDtmfCode5, ItemMap::SetDtmfCode5, ItemMap::GetDtmfCode5Tag, ItemMap::SetDtmfCode5Tag},
};

// Asked both for the tag of code 1 and for the TAG caption, so that the two follow the same
// display types.
bool ShowsTags(const CloneImage& image) {
    const std::uint32_t type = ItemMap::GetDisplayType(image);
    return type == 2 || type == 5 || type == 6;
}

}  // namespace

std::unique_ptr<SettingsDialogModel> DtmfDialingDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<DtmfDialingDlg>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, false}, std::move(pages));
}

const ControlRuleRow* DtmfDialingDlg::PrintRows() const {
    return PrintRowsOf().data();
}

std::vector<ControlRuleRow> DtmfDialingDlg::CodeTableRows() {
    std::vector<ControlRuleRow> rows;
    // Starts at the caption 2008 and stops before the end row, which gives three rows a code and
    // 15 in all. The caller gets no -1 row and must go by the size of the vector.
    for (const ControlRuleRow* row = kRules + kSettingsRows; row->controlId != -1; ++row) rows.push_back(*row);
    return rows;
}

void DtmfDialingDlg::Build() {
    SetRuleRows(kRules);
    Getter get;
    Setter set;
    // The same get and set are refilled for one combo box after the other, so each BindItem has to
    // stay directly before the AddCombo that uses it; swapping lines would tie a box to another
    // item.
    BindItem<ItemMap::GetDtmfKeypad, ItemMap::SetDtmfKeypad>(get, set);
    AddCombo(2001, "DTMF &Keypad", IDC_KEYPAD, EnableZeroDisableOneList, get, set);
    BindItem<ItemMap::GetDtmfSideToneMonitor, ItemMap::SetDtmfSideToneMonitor>(get, set);
    AddCombo(2002, "DTMF &Side Tone Monitor", IDC_SIDE_TONE, EnableZeroDisableOneList, get, set);
    // The pause code goes through its own pair of functions instead of BindItem. It is added
    // before the pause time, whose rows depend on it.
    AddCombo(2003, "DTMF Pause &Code", IDC_PAUSE_CODE, DtmfPauseCodeList, &DtmfPauseCode::Get,
             &DtmfPauseCode::Set);
    BindItem<ItemMap::GetDtmfPauseTime, ItemMap::SetDtmfPauseTime>(get, set);
    AddCombo(2004, "DTMF &Pause Time", IDC_PAUSE_TIME, DtmfPauseTimeList, get, set);
    BindItem<ItemMap::GetDtmfDelayTime, ItemMap::SetDtmfDelayTime>(get, set);
    AddCombo(2006, "DTMF &Delay Time", IDC_DELAY_TIME, DtmfDelayTimeList, get, set);
    BindItem<ItemMap::GetDtmfSpeed, ItemMap::SetDtmfSpeed>(get, set);
    AddCombo(2007, "DTMF S&peed", IDC_SPEED, DtmfSpeedList, get, set);
    // The column captions over each code and its tag.
    BeginRow();
    AddLabel(IDC_CODE_CAPTION, "Code");
    AddLabel(IDC_TAG_CAPTION, "TAG");
    EndRow();
    for (int k = 0; k < CodeCount; ++k) {
        // The ids run in step with the rule rows: k = 4 gives code 2312, tag 2322 and caption
        // 2012.
        const auto code = static_cast<std::uint32_t>(IDC_CODE1 + k);
        const auto tag = static_cast<std::uint32_t>(IDC_TAG1 + k);
        BeginRow(2008 + k, "DTMF Code " + std::to_string(k + 1));
        // The caption belongs to the row, so both edits are added with caption id 0 and an empty
        // text.
        AddEdit(0, {}, {code, DtmfCodeText::MaxDigits, 0, 0, EditKind::Dtmf, 0});
        AddEdit(0, {}, {tag, 8, 0, 0, EditKind::NameTag, 0});
        EndRow();
    }
}

void DtmfDialingDlg::Loaded(int controlId) {
    // The pause time offers its rows by the pause code loaded just before it.
    if (controlId == IDC_PAUSE_CODE) PauseRule();
}

void DtmfDialingDlg::Changed(int controlId) {
    if (controlId == IDC_PAUSE_CODE) PauseRule();
}

void DtmfDialingDlg::Left(int controlId) {
    // Takes the ids 2308 to 2312 only; a tag keeps the letters as they were typed.
    if (controlId >= IDC_CODE1 && controlId < IDC_CODE1 + CodeCount)
        Form().SetText(controlId, EditRules::NormalizeDtmf(Form().Text(controlId)));
}

// Runs when the pause code is loaded and again when it changes, so the pause time gets its rows
// back as soon as a code other than off is chosen.
void DtmfDialingDlg::PauseRule() {
    const bool off = Form().Value(IDC_PAUSE_CODE) == PauseCodeOff;
    // Off offers only the blank row, which a combo box cannot list: the
    // pause time shows nothing and keeps its stored byte.
    Form().SetRows(IDC_PAUSE_TIME, off ? std::vector<ListRow>{} : RowsOf(DtmfPauseTimeList));
    Form().Enable(IDC_PAUSE_TIME, !off);
}

// Answers for the controls whose state is CheckUnconditional; true lets the control be offered. Of
// those in kRules only the tag of code 1 needs a closer look.
bool DtmfDialingDlg::CheckUnconditional(int controlId) {
    if (controlId != IDC_TAG1) return true;
    const CloneImage* image = OpeningImage();
    // Without an opening image the display type is unknown and the tag counts as not shown.
    const bool shown = image && ShowsTags(*image);
    // A tag the display cannot show has no box at all.
    if (!shown) Form().Show(controlId, false);
    return shown;
}

// The TAG column goes with the tags: a display that cannot show tags has none.
void DtmfDialingDlg::AfterRules() {
    // The image can be null here as well, and the caption is then hidden.
    const CloneImage* image = OpeningImage();
    Form().Show(IDC_TAG_CAPTION, image && ShowsTags(*image));
}

void DtmfDialingDlg::LoadOwn(const CloneImage& image) {
    for (int k = 0; k < CodeCount; ++k) {
        // The text is kept exactly as it is put into the edit, so that an untouched code compares
        // equal in SaveOwn.
        loadedCodes_[k] = DtmfCodeText::Load(kCodes[k].getCode, image);
        Form().SetText(IDC_CODE1 + k, loadedCodes_[k]);
        // The stored tag is in radio codes and is turned into text for the edit; SaveOwn goes the
        // other way with TagTextToCodes.
        loadedTags_[k] = TagCodesToText(kCodes[k].getTag(image));
        Form().SetText(IDC_TAG1 + k, loadedTags_[k]);
    }
}

void DtmfDialingDlg::SaveOwn(CloneImage& image) {
    // Only what the user changed is written: the text shown is a normal form
    // of the stored bytes, which need not pack back to the same bytes.
    for (int k = 0; k < CodeCount; ++k) {
        const std::string code = Form().Text(IDC_CODE1 + k);
        // Code and tag are compared separately, so editing a tag does not rewrite the code beside
        // it.
        if (code != loadedCodes_[k]) DtmfCodeText::Store(kCodes[k].setCode, image, code);
        const std::string tag = Form().Text(IDC_TAG1 + k);
        if (tag != loadedTags_[k]) {
            // At most 8 radio codes, blank-padded to the field's 8 bytes.
            kCodes[k].setTag(image, TagTextToCodes(tag, 8));
        }
    }
}
