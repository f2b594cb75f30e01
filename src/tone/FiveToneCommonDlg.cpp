/*
 * Builds, links and prints the three-page dialog of the common 5-tone settings. MakeDialog creates
 * the pages and gives them a shared table of page pointers, through which a setup mode chosen on
 * one page reaches the others and page 2's Last Gap limits a list on page 1. Most controls are
 * bound to image items through getter and setter pairs, while page 1 moves its digit boxes itself.
 * After the rule tables have set what is hidden or disabled, AfterRules notes those restrictions
 * and then applies the setup mode on top. CommonPrint reuses the same model with separate row
 * tables.
 */
#include "tone/FiveToneCommonDlg.h"

#include <string>
#include <vector>

#include "image/ItemMap.h"
#include "image/ItemsTone.h"
#include "image/ToneRegisters.h"
#include "settings/ItemBinding.h"
#include "settings/SettingsDlg.h"
#include "settings/SettingsPrint.h"
#include "tone/FiveToneCommonLists.h"

using namespace Settings;
using namespace FiveToneCommonLists;
using Dlg = FiveToneCommonDlg;

namespace {

// Short names that keep the state tables below readable; a 0 in a table means neither hidden nor
// disabled.
constexpr std::uint8_t H = RestrictionState::Hide;
constexpr std::uint8_t D = RestrictionState::Disable;
// The 15 states are five variants of three modes each, so an entry sits at variant * 3 + mode:
// variant 0 fills 0 to 2 and variant 3 fills 9 to 11.
constexpr std::uint8_t kHidden[15] = {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H};
// Hidden in variant 0 in normal mode, disabled in its service modes and in
// variant 3.
constexpr std::uint8_t kDigits[15] = {H, D, D, 0, 0, 0, 0, 0, 0, D, D, D, 0, 0, 0};
// Holds the same values as kDigits, yet must stay an array of its own, as must kAniDisplay:
// sharing one would put the two check boxes into a single print group.
constexpr std::uint8_t kTagDisplay[15] = {H, D, D, 0, 0, 0, 0, 0, 0, D, D, D, 0, 0, 0};
constexpr std::uint8_t kAniDisplay[15] = {H, D, D, 0, 0, 0, 0, 0, 0, D, D, D, 0, 0, 0};
// One state array per caption-and-control group: the printout puts a group
// on one line.
constexpr std::uint8_t kP1[7][15] = {};
// All zero, so no group here is restricted in any variant; the twelve arrays exist to keep the
// twelve groups apart.
constexpr std::uint8_t kP2[12][15] = {};
constexpr std::uint8_t kP3[7][15] = {};

// In these rule tables the middle number is 0 for a caption and 1 for its control, and the row
// with -1 ends the table. Captions 2009 and 2014 are hidden here with their empty combos. The
// other unused controls of the page have no row and are hidden in AfterRules.
constexpr ControlRuleRow kPage1Rules[] = {
    {2002, 0, kDigits},    {2201, 1, kDigits},   {2202, 1, kDigits},   {2203, 1, kDigits},
    {2204, 1, kDigits},    {2205, 1, kDigits},   {2206, 1, kDigits},   {2207, 1, kDigits},
    {2208, 1, kDigits},    {2003, 0, kP1[0]},    {2209, 1, kP1[0]},    {2210, 1, kP1[0]},
    {2211, 1, kP1[0]},     {2212, 1, kP1[0]},    {2213, 1, kP1[0]},    {2214, 1, kP1[0]},
    {2215, 1, kP1[0]},     {2216, 1, kP1[0]},    {2005, 0, kP1[1]},    {2105, 1, kP1[1]},
    {2006, 0, kP1[2]},     {2106, 1, kP1[2]},    {2010, 0, kP1[3]},    {2110, 1, kP1[3]},
    {2014, 0, kHidden},    {2111, 1, kHidden},   {2009, 0, kHidden},   {2109, 1, kHidden},
    {-1, 0, nullptr},
};

// Caption 2016 and its combo are hidden in every variant, although Build still creates and binds
// the emergency code.
constexpr ControlRuleRow kPage2Rules[] = {
    {2002, 0, kP2[0]},  {2102, 1, kP2[0]},  {2003, 0, kP2[1]},  {2103, 1, kP2[1]},  {2004, 0, kP2[2]},
    {2104, 1, kP2[2]},  {2005, 0, kP2[3]},  {2105, 1, kP2[3]},  {2006, 0, kP2[4]},  {2106, 1, kP2[4]},
    {2007, 0, kP2[5]},  {2107, 1, kP2[5]},  {2008, 0, kP2[6]},  {2108, 1, kP2[6]},  {2009, 0, kP2[7]},
    {2109, 1, kP2[7]},  {2010, 0, kP2[8]},  {2110, 1, kP2[8]},  {2011, 0, kP2[9]},  {2111, 1, kP2[9]},
    {2012, 0, kP2[10]}, {2112, 1, kP2[10]}, {2013, 0, kP2[11]}, {2113, 1, kP2[11]}, {2016, 0, kHidden},
    {2116, 1, kHidden}, {-1, 0, nullptr},
};

// The check boxes 2202 and 2203 stand without a caption row, as their text is part of the control.
// Caption 2016 pairs with 2117 here, not with 2116 as on page 2.
constexpr ControlRuleRow kPage3Rules[] = {
    {2202, 1, kTagDisplay}, {2203, 1, kAniDisplay}, {2006, 0, kP3[0]},  {2106, 1, kP3[0]},
    {2008, 0, kP3[1]},      {2108, 1, kP3[1]},      {2009, 0, kP3[2]},  {2109, 1, kP3[2]},
    {2010, 0, kP3[3]},      {2110, 1, kP3[3]},      {2011, 0, kP3[4]},  {2111, 1, kP3[4]},
    {2012, 0, kP3[5]},      {2112, 1, kP3[5]},      {2015, 0, kHidden}, {2115, 1, kHidden},
    {2016, 0, kP3[6]},      {2117, 1, kP3[6]},      {-1, 0, nullptr},
};

// The lines the printout writes as one cell across the page's table: page
// 1's two rows of digit boxes and page 2's call key codes, each as a small
// table of its own.
constexpr int kDisplayDigitsLine = -2, kCompareDigitsLine = -3, kCallKeyCodesLine = -4;
// No restriction in any variant, so the call key line is printed whatever the variant or mode.
constexpr std::uint8_t kAlways[15] = {};

// The negative ids belong to no form control; CommonPrint recognises them and writes the tables.
// They start at -2 because -1 already ends a row table.
constexpr ControlRuleRow kPage1Print[] = {
    {kDisplayDigitsLine, 0, kDigits}, {kCompareDigitsLine, 0, kP1[0]},
    {2005, 0, kP1[1]},                {2105, 1, kP1[1]},
    {2006, 0, kP1[2]},                {2106, 1, kP1[2]},
    {2010, 0, kP1[3]},                {2110, 1, kP1[3]},
    {-1, 0, nullptr},
};

// Page 2's first nine settings, then its call key codes in one line.
constexpr ControlRuleRow kPage2Print[] = {
    {2002, 0, kP2[0]}, {2102, 1, kP2[0]}, {2003, 0, kP2[1]}, {2103, 1, kP2[1]},
    {2004, 0, kP2[2]}, {2104, 1, kP2[2]}, {2005, 0, kP2[3]}, {2105, 1, kP2[3]},
    {2006, 0, kP2[4]}, {2106, 1, kP2[4]}, {2007, 0, kP2[5]}, {2107, 1, kP2[5]},
    {2008, 0, kP2[6]}, {2108, 1, kP2[6]}, {2009, 0, kP2[7]}, {2109, 1, kP2[7]},
    {2010, 0, kP2[8]}, {2110, 1, kP2[8]}, {kCallKeyCodesLine, 0, kAlways}, {-1, 0, nullptr},
};
// These rows are printed inside the cell of kCallKeyCodesLine, so they are left out of
// kPage2Print; listing them there too would print the codes twice.
constexpr ControlRuleRow kCallKeyCodeRows[] = {
    {2011, 0, kP2[9]},  {2111, 1, kP2[9]},  {2012, 0, kP2[10]}, {2112, 1, kP2[10]},
    {2013, 0, kP2[11]}, {2113, 1, kP2[11]}, {-1, 0, nullptr},
};

// Page 3's check boxes have no caption of their own: each is listed twice,
// so that it prints its caption, then its state.
constexpr ControlRuleRow kPage3Print[] = {
    {2202, 1, kTagDisplay}, {2202, 1, kTagDisplay}, {2203, 1, kAniDisplay}, {2203, 1, kAniDisplay},
    {2006, 0, kP3[0]},      {2106, 1, kP3[0]},      {2008, 0, kP3[1]},      {2108, 1, kP3[1]},
    {2009, 0, kP3[2]},      {2109, 1, kP3[2]},      {2010, 0, kP3[3]},      {2110, 1, kP3[3]},
    {2011, 0, kP3[4]},      {2111, 1, kP3[4]},      {2012, 0, kP3[5]},      {2112, 1, kP3[5]},
    {2016, 0, kP3[6]},      {2117, 1, kP3[6]},      {-1, 0, nullptr},
};

// Adds the full-width lines to the ordinary printout. A full-row id first passes through
// ControlValueHtml, which remembers it, and ExtraHtml then writes the table belonging to it.
class CommonPrint : public SettingsPrint {
  public:
    using SettingsPrint::SettingsPrint;

    bool IsFullRowControl(int controlId) override {
        return controlId == kDisplayDigitsLine || controlId == kCompareDigitsLine ||
               controlId == kCallKeyCodesLine;
    }
    // A full-row id has no control behind it, so it must not reach the base class. Its value cell
    // stays empty here and line_ tells ExtraHtml what to write.
    std::string& ControlValueHtml(std::string& out, int controlId) override {
        if (!IsFullRowControl(controlId)) return SettingsPrint::ControlValueHtml(out, controlId);
        line_ = controlId;
        return out;
    }
    std::string& ExtraHtml(std::string& out, PrintContext context) override {
        switch (line_) {
            case kDisplayDigitsLine:
                return DigitTable(out, 2002, Dlg::IDC_DISPLAY_DIGIT1);
            case kCompareDigitsLine:
                return DigitTable(out, 2003, Dlg::IDC_COMPARE_DIGIT1);
            case kCallKeyCodesLine: {
                // The tag object outlives the return expression below, so the rows are written
                // before it goes out of scope.
                HtmlTag table(out, "table", "width=\"100%\"");
                Heading(out, 2, Dlg::IDC_CALL_KEY_GROUP);
                return FormRowsHtml(out, context, 2, kCallKeyCodeRows);
            }
            default:
                return out;
        }
    }

  protected:
    PrintCache& ClassCache() override { return CacheOf<CommonPrint>(); }

  private:
    // The column group and one heading cell across the columns: the caption.
    void Heading(std::string& out, int columns, int captionId) {
        // The braces on the next line end the colgroup before the row opens. The row and heading
        // tags last until the function returns and are destroyed in reverse order, heading first.
        const std::string n = std::to_string(columns);
        { HtmlTag colgroup(out, "colgroup", "span=\"" + n + "\""); }
        HtmlTag tr(out, "tr");
        HtmlTag th(out, "th", "colspan=\"" + n + "\"");
        out += HtmlEscape(ControlForPrint(captionId).text);
    }
    // The digits 1-8 as column heads over a check mark each: "v" for a
    // checked box, "-" for a cleared one.
    std::string& DigitTable(std::string& out, int captionId, int firstBox) {
        // Both vectors get eight entries in step, one per digit. With only boxes 1 and 3 ticked,
        // marks becomes v - v - - - - -. The box ids must be consecutive from firstBox.
        std::vector<std::string> digits, marks;
        for (int k = 0; k < 8; ++k) {
            digits.push_back(std::to_string(k + 1));
            marks.push_back(ControlForPrint(firstBox + k).checked ? "v" : "-");
        }
        // The digits are the head row, so row 0 in the GridRowHtml call below is the row of marks.
        TextPrintGrid grid(1, {digits, marks});
        HtmlTag table(out, "table", "width=\"100%\"");
        Heading(out, 8, captionId);
        GridHeaderHtml(out, grid);
        return GridRowHtml(out, grid, 0);
    }

    // The id of the last full-row line met; the initial 0 matches no case in ExtraHtml, which then
    // adds nothing.
    int line_ = 0;
};

// Pastes the item name onto Get and Set, so ZT_ITEM(Tone5Setup) yields the pair
// ItemMap::GetTone5Setup and ItemMap::SetTone5Setup. The callers unpack it in that order, getter
// first.
#define ZT_ITEM(name) ItemAccess<ItemMap::Get##name, ItemMap::Set##name>()

std::vector<ListRow> Rows(const std::vector<Row>& rows) {
    std::vector<ListRow> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.push_back({row.value, row.text});
    return out;
}

// Digit k of a mask byte (offset 0x12 display, 0x13 compare): bit k-1, set
// when the digit's box is cleared.
constexpr ImageItemDescriptor DigitBit(std::uint32_t offset, int k) {
    // k must be 1 to 8: digit 3 gives the mask 0x04 and digit 8 gives 0x80, while 0 would be an
    // invalid shift and 9 would fall outside the byte.
    return {13, offset, 1, 1u << (k - 1), 0x00, offset == 0x12 ? 47u : 48u};
}
// Rebuilds the mask byte from eight one-bit reads. Each read is tested for non-zero, and the bit
// is then set at its own place.
std::uint8_t ReadMask(const CloneImage& image, std::uint32_t offset) {
    std::uint8_t mask = 0;
    for (int k = 1; k <= 8; ++k)
        if (ItemMap::ReadImageField(DigitBit(offset, k), image)) mask |= static_cast<std::uint8_t>(1u << (k - 1));
    return mask;
}

// Returns -1 when the form has no such control. The callers compare the row with 1, so a missing
// combo counts as not advanced.
int SelectedRow(const SettingsForm& form, int id) {
    const FormControl* control = form.Find(id);
    return control ? control->selection : -1;
}

// The three pages of one dialog, each knowing the others.
class CommonModel : public SettingsDialogModel {
  public:
    // The raw pointers in links stay valid when the unique_ptrs are moved into the base class,
    // because moving a unique_ptr does not move the page it owns.
    CommonModel(std::vector<std::unique_ptr<SettingsPage>> pages, const FiveToneCommonPage::Pages& links)
        : SettingsDialogModel(DialogSpec{Dlg::IDD, Dlg::Caption, Dlg::Section, true}, std::move(pages)),
          links_(links) {
        // The pages get the address of the member, not of the constructor's argument, which may be
        // gone after construction. The model must therefore stay at its address while its pages
        // are in use.
        for (auto* page : links_) page->SetPages(&links_);
    }

  private:
    // Page pointers in page order, without ownership; the pages reach one another through this
    // table.
    FiveToneCommonPage::Pages links_;
};

}  // namespace

// ---- the container -----------------------------------------------------------------

std::unique_ptr<SettingsDialogModel> FiveToneCommonDlg::MakeDialog() {
    auto page1 = std::make_unique<FiveToneCommonPage1>();
    auto page2 = std::make_unique<FiveToneCommonPage2>();
    auto page3 = std::make_unique<FiveToneCommonPage3>();
    // Must be taken before the pages are moved below, which empties page1 to page3. The order
    // matters as well: page 2 casts entry 0 to FiveToneCommonPage1.
    const FiveToneCommonPage::Pages links{page1.get(), page2.get(), page3.get()};
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::move(page1));
    pages.push_back(std::move(page2));
    pages.push_back(std::move(page3));
    return std::make_unique<CommonModel>(std::move(pages), links);
}

bool FiveToneCommonDlg::Edit(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, MakeDialog());
}

std::unique_ptr<PrintableScreen> FiveToneCommonDlg::Print(const CloneImage& image) {
    return std::make_unique<CommonPrint>(MakeDialog(), image);
}

// ---- what the pages share -------------------------------------------------------------

void FiveToneCommonPage::SelectSetupMode(int row) {
    // Brings this page's own setup combo to the row chosen elsewhere, then applies the mode
    // directly, without calling Changed and so without telling the siblings again.
    Form().SelectIndex(Dlg::IDC_SETUP, row);
    ApplySetupMode(row == 1);
}

// Each page has its own setup combo bound to the same image item. Copying a new choice to the
// siblings keeps the three equal, so that no page saves an outdated row. Row 1 is the advanced
// mode; other rows, including -1 for no selection, are not.
void FiveToneCommonPage::Changed(int controlId) {
    if (controlId != Dlg::IDC_SETUP) return;
    const int row = SelectedRow(Form(), Dlg::IDC_SETUP);
    for (int i = 0; i < 3; ++i) {
        FiveToneCommonPage* page = Sibling(i);
        if (page && page != this) page->SelectSetupMode(row);
    }
    ApplySetupMode(row == 1);
}

// The page overrides call this last, once their restrictions are noted, because applying the mode
// changes the enabled states they read.
void FiveToneCommonPage::AfterRules() { ApplySetupMode(SelectedRow(Form(), Dlg::IDC_SETUP) == 1); }

// Remembers which of the given controls the rules have disabled. It has to run before
// ApplySetupMode: a control switched off by the mode would otherwise be taken for restricted and
// stay off when the mode is left. The old set is cleared first, so restrictions from an earlier
// variant do not linger.
void FiveToneCommonPage::NoteRestricted(std::initializer_list<int> ids) {
    restricted_.clear();
    for (int id : ids)
        if (!Form().IsEnabled(id)) restricted_.insert(id);
}

// ---- page 1 ------------------------------------------------------------------------------

void FiveToneCommonPage1::Build() {
    SetRuleRows(kPage1Rules);
    // The eight digit boxes side by side after their caption.
    BeginRow(2002, "&Display Digit");
    // These boxes have no getter or setter; LoadOwn and SaveOwn carry their state. Their ids must
    // run on without a gap from the first, as the offsets k - 1 and the printout rely on it.
    for (int k = 1; k <= 8; ++k) AddCheck(Dlg::IDC_DISPLAY_DIGIT1 + k - 1, std::to_string(k));
    EndRow();
    BeginRow(2003, "&Compare Digit");
    for (int k = 1; k <= 8; ++k) AddCheck(Dlg::IDC_COMPARE_DIGIT1 + k - 1, std::to_string(k));
    EndRow();
    auto [beepGet, beepSet] = ZT_ITEM(Tone5BeepRepeatInterval);
    AddCombo(2005, "Beep Repeat &Interval", Dlg::IDC_BEEP_INTERVAL, BeepRepeatIntervalList, beepGet, beepSet);
    auto [levelGet, levelSet] = ZT_ITEM(Tone5CallBeepLevel);
    AddCombo(2006, "Call Beep &Level", Dlg::IDC_BEEP_LEVEL, CallBeepLevelList, levelGet, levelSet);
    auto [precGet, precSet] = ZT_ITEM(Tone5DecodePrecision);
    AddCombo(2010, "5-Tone Decode &Precision", Dlg::IDC_DECODE_PRECISION, DecodePrecisionList, precGet, precSet);
    auto [setupGet, setupSet] = ZT_ITEM(Tone5Setup);
    // Hidden on this page and on page 2, but still needed: AfterRules reads the setup mode from
    // the page's own combo.
    AddCombo(2001, "5-Tone &Setup", Dlg::IDC_SETUP, SetupList, setupGet, setupSet);
    auto [tpGet, tpSet] = ZT_ITEM(Tone5Tp40LeadInToneTime);
    AddCombo(2012, "TP40 1&st Lead In Tone", Dlg::IDC_TP40_LEAD_IN, Rows(GapTimeRows()), tpGet, tpSet);
    // Not stored: it only follows the Last Gap of page 2.
    AddCombo(2016, "Lead In &Tone Gap Time", Dlg::IDC_LEAD_IN_GAP, Rows(GapTimeRows()), nullptr, nullptr);
    // These four combos have no list and no image item. The first two are hidden by kPage1Rules,
    // the other two by AfterRules.
    AddEmptyCombo(2009, "&Auto Reset Time", 2109);
    AddEmptyCombo(2014, "&Auto Reset Beep", 2111);
    AddEmptyCombo(2011, "5-Tone ID &Record", 2113);
    AddEmptyCombo(2013, "TP40 Status &Gap Time", 2114);
}

const ControlRuleRow* FiveToneCommonPage1::PrintRows() const { return kPage1Print; }

void FiveToneCommonPage1::LoadOwn(const CloneImage& image) {
    // Kept after loading as the baseline against which SaveOwn detects changes, so LoadOwn must
    // run before a save.
    displayMask_ = ReadMask(image, 0x12);
    compareMask_ = ReadMask(image, 0x13);
    for (int k = 1; k <= 8; ++k) {
        const std::uint8_t bit = static_cast<std::uint8_t>(1u << (k - 1));
        // A set bit means a cleared box: a mask of 0x05 leaves boxes 1 and 3 empty and ticks the
        // other six.
        Form().SetChecked(Dlg::IDC_DISPLAY_DIGIT1 + k - 1, (displayMask_ & bit) == 0);
        Form().SetChecked(Dlg::IDC_COMPARE_DIGIT1 + k - 1, (compareMask_ & bit) == 0);
    }
}

void FiveToneCommonPage1::SaveOwn(CloneImage& image) {
    // Only the bit of a box the user changed is written.
    for (int k = 1; k <= 8; ++k) {
        const std::uint8_t bit = static_cast<std::uint8_t>(1u << (k - 1));
        const bool display = Form().Checked(Dlg::IDC_DISPLAY_DIGIT1 + k - 1);
        // The right side is the box as loaded. With a loaded mask of 0x05, ticking box 1 differs
        // from it and writes 0 to bit 0, while an untouched box 3 is skipped.
        if (display != ((displayMask_ & bit) == 0))
            ItemMap::WriteImageField(DigitBit(0x12, k), image, 0, 0, display ? 0 : 1);
        const bool compare = Form().Checked(Dlg::IDC_COMPARE_DIGIT1 + k - 1);
        if (compare != ((compareMask_ & bit) == 0))
            ItemMap::WriteImageField(DigitBit(0x13, k), image, 0, 0, compare ? 0 : 1);
    }
}

void FiveToneCommonPage1::AfterRules() {
    // Controls this page keeps out of sight in every variant.
    for (int id : std::initializer_list<int>{2001, Dlg::IDC_SETUP, 2012, Dlg::IDC_TP40_LEAD_IN, 2016, Dlg::IDC_LEAD_IN_GAP, 2011, 2113, 2013,
                   2114}) {
        // These ids have no row in kPage1Rules, so their state is set here. They are disabled as
        // well as hidden.
        Form().Show(id, false);
        Form().Enable(id, false);
    }
    FiveToneCommonPage::AfterRules();
}

void FiveToneCommonPage1::LimitLeadInGap(std::int32_t limit) {
    // A negative limit leaves the list as it is.
    if (limit < 0) return;
    // Starts from the full list each time, so raising the limit brings back rows that a lower one
    // removed.
    auto rows = Rows(GapTimeRows());
    // The selection is lowered while the old rows are still there. With limit 3 and 5 selected, 3
    // is chosen first and then the values above 3 leave the list.
    if (Form().Value(Dlg::IDC_LEAD_IN_GAP) > limit) Form().SelectValue(Dlg::IDC_LEAD_IN_GAP, limit);
    std::erase_if(rows, [limit](const ListRow& row) { return row.value > limit; });
    Form().SetRows(Dlg::IDC_LEAD_IN_GAP, std::move(rows));
}

// ---- page 2 ------------------------------------------------------------------------------

void FiveToneCommonPage2::Build() {
    SetRuleRows(kPage2Rules);
    // One list serves the five gap and delay combos. Last Gap and page 1's lead-in gap both draw
    // on GapTimeRows, so a chosen Last Gap is itself a row of the list it limits.
    const auto gaps = Rows(GapTimeRows());
    const auto codes = Rows(EncodeCodeRows());
    auto [setupGet, setupSet] = ZT_ITEM(Tone5Setup);
    AddCombo(2001, "5-Tone &Setup", Dlg::IDC_SETUP, SetupList, setupGet, setupSet);
    auto [txGet, txSet] = ZT_ITEM(Tone5AutoTxTime);
    AddCombo(2002, "Auto T&X Time", Dlg::IDC_AUTO_TX, AutoTxTimeList, txGet, txSet);
    auto [inGet, inSet] = ZT_ITEM(Tone5LeadInDelay);
    AddCombo(2003, "Lead &In Delay", Dlg::IDC_LEAD_IN_DELAY, gaps, inGet, inSet);
    auto [extGet, extSet] = ZT_ITEM(Tone5Extend1stToneTime);
    AddCombo(2004, "&Extend 1st", Dlg::IDC_EXTEND_1ST, gaps, extGet, extSet);
    auto [slGet, slSet] = ZT_ITEM(Tone5SecondLastGapTime);
    AddCombo(2005, "2n&d Last Gap", Dlg::IDC_SECOND_LAST_GAP, gaps, slGet, slSet);
    auto [lastGet, lastSet] = ZT_ITEM(Tone5LastGapTime);
    AddCombo(2006, "&Last Gap", Dlg::IDC_LAST_GAP, gaps, lastGet, lastSet);
    auto [outGet, outSet] = ZT_ITEM(Tone5LeadOutDelay);
    AddCombo(2007, "Lead &Out Delay", Dlg::IDC_LEAD_OUT_DELAY, gaps, outGet, outSet);
    auto [ackGet, ackSet] = ZT_ITEM(Tone5AckDecodeTime);
    AddCombo(2008, "&ACK Decode Time", Dlg::IDC_ACK_DECODE, AckDecodeTimeList, ackGet, ackSet);
    auto [retryGet, retrySet] = ZT_ITEM(Tone5TranspondAckRetry);
    AddCombo(2009, "&Transpond ACK Re-Try", Dlg::IDC_TRANSPOND_RETRY, TranspondAckRetryList, retryGet, retrySet);
    auto [pttGet, pttSet] = ZT_ITEM(Tone5PttCall);
    AddCombo(2010, "&PTT Call", Dlg::IDC_PTT_CALL, PttCallList, pttGet, pttSet);
    // The caption of this group also heads the call key table in the printout, where CommonPrint
    // looks it up by this id.
    BeginGroup(Dlg::IDC_CALL_KEY_GROUP, "Call Key Code");
    auto [c1Get, c1Set] = ZT_ITEM(Tone5Call1EncodeCode);
    AddCombo(2011, "Call &1 Encode Code", Dlg::IDC_CALL1_CODE, codes, c1Get, c1Set);
    auto [c2Get, c2Set] = ZT_ITEM(Tone5Call2EncodeCode);
    AddCombo(2012, "Call &2 Encode Code", Dlg::IDC_CALL2_CODE, codes, c2Get, c2Set);
    auto [c3Get, c3Set] = ZT_ITEM(Tone5Call3EncodeCode);
    AddCombo(2013, "Call &3 Encode Code", Dlg::IDC_CALL3_CODE, codes, c3Get, c3Set);
    auto [emGet, emSet] = ZT_ITEM(Tone5EmergencyEncodeCode);
    // Bound like the other codes but hidden in every variant by kPage2Rules, and missing from the
    // print tables.
    AddCombo(2016, "E&mergency Encode Code", Dlg::IDC_EMERGENCY_CODE, codes, emGet, emSet);
    AddEmptyCombo(2014, "Call &4 Encode Code", 2114);
    AddEmptyCombo(2015, "Call &5 Encode Code", 2115);
    EndGroup();
}

const ControlRuleRow* FiveToneCommonPage2::PrintRows() const { return kPage2Print; }

void FiveToneCommonPage2::AfterRules() {
    for (int id : std::initializer_list<int>{2001, Dlg::IDC_SETUP, 2014, 2114, 2015, 2115}) {
        Form().Show(id, false);
        Form().Enable(id, false);
    }
    // Has to cover the controls that ApplySetupMode switches. One left out would not count as
    // restricted and would be enabled even where the rules disable it.
    NoteRestricted({2102, 2103, 2104, 2105, 2106, 2107, 2108, 2109});
    FiveToneCommonPage::AfterRules();
    // The Last Gap bounds page 1's lead-in tone gap from the start.
    if (auto* page1 = static_cast<FiveToneCommonPage1*>(Sibling(0)))
        page1->LimitLeadInGap(Form().Value(Dlg::IDC_LAST_GAP));
}

void FiveToneCommonPage2::Changed(int controlId) {
    if (controlId == Dlg::IDC_LAST_GAP) {
        // The cast relies on MakeDialog putting page 1 at index 0. Without a sibling there, the
        // limit is skipped.
        if (auto* page1 = static_cast<FiveToneCommonPage1*>(Sibling(0)))
            page1->LimitLeadInGap(Form().Value(Dlg::IDC_LAST_GAP));
        return;
    }
    FiveToneCommonPage::Changed(controlId);
}

void FiveToneCommonPage2::ApplySetupMode(bool advanced) {
    // Walks a run of ids, so the controls from Auto TX Time to Transpond ACK Re-Try must keep
    // consecutive numbers, and a control numbered between them would follow the mode too. PTT Call
    // and the call key codes lie outside the loop and stay usable in advanced mode.
    for (int id = Dlg::IDC_AUTO_TX; id <= Dlg::IDC_TRANSPOND_RETRY; ++id)
        Form().Enable(id, !advanced && !Restricted(id));
}

// ---- page 3 ------------------------------------------------------------------------------

void FiveToneCommonPage3::Build() {
    SetRuleRows(kPage3Rules);
    auto [setupGet, setupSet] = ZT_ITEM(Tone5Setup);
    // Unlike pages 1 and 2, this page does not hide its setup combo, so a mode chosen here spreads
    // to the others through Changed.
    AddCombo(2001, "5-Tone &Setup", Dlg::IDC_SETUP, SetupList, setupGet, setupSet);
    auto [tagGet, tagSet] = ZT_ITEM(Tone5TagDisplay);
    AddCheck(Dlg::IDC_TAG_DISPLAY, "&TAG Display", tagGet, tagSet, 0, 1);
    auto [aniGet, aniSet] = ZT_ITEM(Tone5AniDisplay);
    AddCheck(Dlg::IDC_ANI_DISPLAY, "&ANI Display", aniGet, aniSet, 0, 1);
    BeginGroup(Dlg::IDC_SIDE_TONE_GROUP, "Side Tone");
    auto [sideGet, sideSet] = ZT_ITEM(Tone5SideTone);
    AddCombo(2006, "&Side Tone", Dlg::IDC_SIDE_TONE, SideToneList, sideGet, sideSet);
    EndGroup();
    auto [minGet, minSet] = ZT_ITEM(Tone5MinimumDecodeDigit);
    AddCombo(2008, "Minimum Decode &Digit", Dlg::IDC_MIN_DECODE_DIGIT, MinimumDecodeDigitList, minGet, minSet);
    auto [monGet, monSet] = ZT_ITEM(Tone5SignalingMonitorMode);
    AddCombo(2009, "Signaling &Monitor Mode", Dlg::IDC_MONITOR_MODE, SignalingMonitorModeList, monGet, monSet);
    auto [repGet, repSet] = ZT_ITEM(Tone5RepeatTone);
    AddCombo(2010, "&Repeat Tone", Dlg::IDC_REPEAT_TONE, RepeatToneList, repGet, repSet);
    auto [grpGet, grpSet] = ZT_ITEM(Tone5GroupTone);
    AddCombo(2011, "Gro&up Tone", Dlg::IDC_GROUP_TONE, GroupToneList, grpGet, grpSet);
    auto [lgGet, lgSet] = ZT_ITEM(Tone5LastGapTone);
    AddCombo(2012, "Last &Gap Tone", Dlg::IDC_LAST_GAP_TONE, LastGapToneList, lgGet, lgSet);
    // The two ANI times have no place in the image: shown, never stored.
    AddCombo(2013, "&Periodic ANI Time", Dlg::IDC_PERIODIC_ANI, Rows(PeriodicAniTimeRows()), nullptr, nullptr);
    AddCombo(2014, "ANI &Lockout Period Time", Dlg::IDC_ANI_LOCKOUT, Rows(AniLockoutPeriodRows()), nullptr, nullptr);
    auto [tdGet, tdSet] = ZT_ITEM(Tone5TranspondDelayTime);
    // kPage3Rules hides this combo with its caption in every variant, and kPage3Print leaves it
    // out.
    AddCombo(2015, "Transpond Dela&y Time", Dlg::IDC_TRANSPOND_DELAY, TranspondDelayTimeList, tdGet, tdSet);
    auto [ctGet, ctSet] = ZT_ITEM(Tone5ClearToTranspond);
    AddCombo(2016, "Clear to Tra&nspond Time", Dlg::IDC_CLEAR_TO_TRANSPOND, Rows(ClearToTranspondRows()), ctGet,
             ctSet);
}

const ControlRuleRow* FiveToneCommonPage3::PrintRows() const { return kPage3Print; }

void FiveToneCommonPage3::AfterRules() {
    // A value typed here would go nowhere: shown read-only.
    Form().Enable(Dlg::IDC_PERIODIC_ANI, false);
    Form().Enable(Dlg::IDC_ANI_LOCKOUT, false);
    // The same ten ids as in ApplySetupMode; the two lists must be changed together. The two ANI
    // times are in neither, so a change of mode does not enable them again.
    NoteRestricted({Dlg::IDC_TAG_DISPLAY, Dlg::IDC_ANI_DISPLAY, Dlg::IDC_SIDE_TONE, Dlg::IDC_MIN_DECODE_DIGIT,
                    Dlg::IDC_MONITOR_MODE, Dlg::IDC_REPEAT_TONE, Dlg::IDC_GROUP_TONE, Dlg::IDC_LAST_GAP_TONE,
                    Dlg::IDC_TRANSPOND_DELAY, Dlg::IDC_CLEAR_TO_TRANSPOND});
    FiveToneCommonPage::AfterRules();
}

// A control is enabled only if the mode is not advanced and the rules did not disable it. In
// variant 3, TAG Display is restricted, so it stays off even after advanced mode is left.
void FiveToneCommonPage3::ApplySetupMode(bool advanced) {
    for (int id : {Dlg::IDC_TAG_DISPLAY, Dlg::IDC_ANI_DISPLAY, Dlg::IDC_SIDE_TONE, Dlg::IDC_MIN_DECODE_DIGIT,
                   Dlg::IDC_MONITOR_MODE, Dlg::IDC_REPEAT_TONE, Dlg::IDC_GROUP_TONE, Dlg::IDC_LAST_GAP_TONE,
                   Dlg::IDC_TRANSPOND_DELAY, Dlg::IDC_CLEAR_TO_TRANSPOND})
        Form().Enable(id, !advanced && !Restricted(id));
}

// The tone registers follow an OK that wrote; an OK without edits changes nothing.
void FiveToneCommonPage3::AfterSave(CloneImage& image, const CloneImage& before) {
    // Whole images are compared, so the difference need not come from this page's own controls.
    if (image != before) FiveTone::RecalcToneRegisters(image);
}
