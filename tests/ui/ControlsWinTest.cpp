// Window tests of the edit controls, item combo boxes and restriction
// objects on a small page built from the same kind of tables the settings
// pages use.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "WinTestUtil.h"
#include "image/ImageHost.h"
#include "image/ItemMap.h"
#include "image/TagCharRule.h"
#include "ui/FieldEdit.h"
#include "ui/ItemCombo.h"
#include "ui/Restriction.h"
#include "ui/UiUtil.h"

namespace {

// Sends the keys one by one through the edit's typing filter. SetText is used where a test needs
// text the filter would refuse, such as the "x" given to the DTMF edit.
void Type(FieldEdit* edit, std::u32string_view keys) {
    for (char32_t c : keys) edit->TypeChar(c);
}

// One edit per kind, as a page's edit table gives them.
constexpr PageControlSpec kEdits[] = {
    {2301, 3, 0, 255, EditKind::Decimal, 0},
    {2302, 4, 0, 65535, EditKind::Hex, 0},
    {2303, 10, 136, 174, EditKind::Frequency, 0},
    {2304, 5, -99.9, 99.9, EditKind::DecimalNumber, 0},
    {2305, 8, 0, 0, EditKind::Dtmf, 0},
    {2306, 7, 0, 0, EditKind::SubAudio, 0},
    {2307, 10, 0, 0, EditKind::FirmwareVersion, 0},
    {2308, 8, 0, 0, EditKind::NameTag, 0},
    {2309, 8, 0, 0, EditKind::SerialNumber, 0},
    {2310, 6, 0, 0, EditKind::Ascii, 0},
};

// Finds a control by id and checks its class with dynamic_cast. It uses EXPECT because gtest's
// ASSERT macros return without a value and do not compile in a function that returns one; after a
// mismatch the caller gets null.
template <class T>
T* Edit(wxWindow* page, int id) {
    auto* e = dynamic_cast<T*>(page->FindWindow(id));
    EXPECT_NE(e, nullptr) << id;
    return e;
}

}  // namespace

TEST(EditControlsWin, PageTableMakesTheRightControls) {
    TestFrame f;
    auto* page = new wxPanel(f.frame);
    for (const auto& spec : kEdits) CreateEditForSpec(page, spec);
    EXPECT_NE(Edit<MhzFrequencyEdit>(page, 2303), nullptr);
    EXPECT_NE(Edit<DecimalEdit>(page, 2304), nullptr);
    EXPECT_NE(Edit<DtmfEdit>(page, 2305), nullptr);
    EXPECT_NE(Edit<SubAudioEdit>(page, 2306), nullptr);
    EXPECT_NE(Edit<FirmwareVersionEdit>(page, 2307), nullptr);
    EXPECT_NE(Edit<NameTagEdit>(page, 2308), nullptr);
    EXPECT_NE(Edit<SerialNumberEdit>(page, 2309), nullptr);
    // The second column of the table is the length limit, 3 for this edit.
    EXPECT_EQ(Edit<FieldEdit>(page, 2301)->EditConfig().digits, 3u);
}

TEST(EditControlsWin, TypingFiltersAndLimits) {
    TestFrame f;
    auto* page = new wxPanel(f.frame);
    for (const auto& spec : kEdits) CreateEditForSpec(page, spec);
    // Keys typed into a fresh edit and the text that must remain. A refused key is dropped and
    // typing goes on: "1a2-34" loses "a" and "-", takes 1, 2 and 3, and has no room for 4. A typed
    // comma stays in a frequency until the field is corrected.
    struct Case {
        int id;
        std::u32string keys;
        const char* text;
    } cases[] = {
        {2301, U"1a2-34", "123"},  // digits only, three at most
        {2302, U"fg1Z", "f1"},        {2303, U"146,5x2", "146,52"},     {2304, U"-12.5", "12.5"},
        {2305, U"12e*#ab", "12*#ab"}, {2306, U"d8023n", "D-023N"},  // "d" at the start makes "D-"; 8 is no
                                                                    // octal digit
        {2307, U"1.2a.3", "1.2.3"},   {2309, U"1bo234567", "1B234567"},  // the serial letter in the second
                                                                         // place, upper-cased
        {2310, U"aé~", "a~"},
    };
    for (const auto& c : cases) {
        auto* e = Edit<FieldEdit>(page, c.id);
        Type(e, c.keys);
        EXPECT_EQ(e->GetText(), c.text) << c.id;
    }
    // Backspace always works; a minus only with the signed flag.
    auto* dec = Edit<FieldEdit>(page, 2301);
    // The edit still holds "123", its full three digits, so this also shows that the length limit
    // does not block Backspace.
    dec->TypeChar(EditRules::Backspace);
    EXPECT_EQ(dec->GetText(), "12");
    dec->SetText("");
    dec->SetSigned(true);
    Type(dec, U"-5");
    EXPECT_EQ(dec->GetText(), "-5");
}

TEST(EditControlsWin, CorrectionWhenLeftOrRead) {
    TestFrame f;
    auto* page = new wxPanel(f.frame);
    for (const auto& spec : kEdits) CreateEditForSpec(page, spec);

    auto* freq = Edit<MhzFrequencyEdit>(page, 2303);
    freq->SetText("");
    Type(freq, U"146,52");  // typed: only the user's text is corrected when left
    // The event is made by hand and sent straight to the edit, so the test does not depend on the
    // window really having the focus.
    wxFocusEvent leave(wxEVT_KILL_FOCUS, freq->GetId());
    leave.SetEventObject(freq);
    freq->ProcessWindowEvent(leave);  // the field is left
    // Correction turns the comma into a point and fills up to five decimals.
    EXPECT_EQ(freq->GetText(), "146.52000");
    freq->SetText("200");
    freq->Correct();
    // 200 lies above the range of 136 to 174 and is pulled to the upper end.
    EXPECT_EQ(freq->GetText(), "174.00000");

    auto* dec = Edit<FieldEdit>(page, 2301);
    dec->SetText("300");
    // False tells that the value was out of range and has been replaced by the limit. "007" below
    // is in range, so the result is true and its leading zeros stay.
    EXPECT_FALSE(dec->FormatNumber());
    EXPECT_EQ(dec->GetText(), "255");
    dec->SetText("007");
    EXPECT_TRUE(dec->FormatNumber());
    EXPECT_EQ(dec->GetText(), "007");

    auto* hex = Edit<FieldEdit>(page, 2302);
    hex->SetText("1a");
    hex->FormatNumber();
    // Formatting pads to the field's four digits and also turns the letters to upper case.
    EXPECT_EQ(hex->GetText(), "001A");
    hex->SetText("1F");
    hex->PadWithZeros();
    EXPECT_EQ(hex->GetText(), "001F");

    auto* fw = Edit<FirmwareVersionEdit>(page, 2307);
    fw->SetText("1.2.345");
    fw->Correct();
    // The third part, 345, is limited to 99, the single 2 gets a leading zero, and the absent
    // fourth part becomes 00.
    EXPECT_EQ(fw->GetText(), "1.02.99.00");

    auto* dtmf = Edit<DtmfEdit>(page, 2305);
    dtmf->SetText("12ab*x9");
    dtmf->CorrectOnLeave();
    // The text is cut at the first invalid character, so the 9 after the "x" is lost too, whereas
    // typing drops just the refused key.
    EXPECT_EQ(dtmf->GetText(), "12AB*");
    dtmf->SetText("12*");
    // The high half of the first byte is the number of digits and the digits follow, one per half
    // byte, with "*" stored as 0xE. "12*" gives count 3, then 1, 2 and E: 0x31, 0x2E. Eight digits
    // and the count need nine halves, hence five bytes.
    EXPECT_EQ(dtmf->GetDigits(), (std::vector<std::uint8_t>{0x31, 0x2E, 0, 0, 0}));
    // Count 4, then 9, 8, 7 and E for "*". The last half byte, F, lies beyond the count and is not
    // read.
    const std::uint8_t packed[] = {0x49, 0x87, 0xEF};
    dtmf->SetDigits(packed);
    EXPECT_EQ(dtmf->GetText(), "987*");
}

TEST(EditControlsWin, NameTagFollowsTheCurrentRule) {
    TestFrame f;
    auto* page = new wxPanel(f.frame);
    auto* tag = static_cast<NameTagEdit*>(CreateEditForSpec(page, {2301, 4, 0, 0, EditKind::NameTag, 0}));
    Type(tag, U"ab=[c");
    EXPECT_EQ(tag->GetText(), "AB=C");  // "[" is no default-rule sign
    tag->TypeChar('d');                 // four codes already: full
    EXPECT_EQ(tag->GetText(), "AB=C");

    // The rule is shared by all name tags, and an edit made before the switch follows it too. The
    // default has to be put back at the end, or later tests would run under the Cyrillic rule.
    SetCurrentTagCharRule(CyrillicTagCharRule::Instance());
    tag->SetText("");
    Type(tag, U"жё=");
    // "=" is accepted by the default rule but refused by this one.
    EXPECT_EQ(tag->GetText(), "ЖЁ");
    tag->SetText("ж:a");
    tag->CorrectOnLeave();
    // Correction replaces the invalid ":" with a space and so keeps the places of the other
    // characters, unlike typing, which drops a refused key.
    EXPECT_EQ(tag->GetText(), "Ж A");
    SetCurrentTagCharRule(DefaultTagCharRule::Instance());
}

TEST(EditControlsWin, SerialPastePageAndMdc1200) {
    TestFrame f;
    auto* page = new wxPanel(f.frame);
    auto* serial =
        static_cast<SerialNumberEdit*>(CreateEditForSpec(page, {2309, 8, 0, 0, EditKind::SerialNumber, 0}));
    serial->SetText("1B000000");
    serial->PasteText("1O234567\r\n");
    // "O" is not accepted as the serial letter, so the whole paste is refused and the old number
    // stays. The second paste is valid, and its line end is removed.
    EXPECT_EQ(serial->GetText(), "1B000000");
    serial->PasteText("1C234567\r\n");
    EXPECT_EQ(serial->GetText(), "1C234567");

    auto* pageCode = new PageCodeEdit(page, 2320);
    pageCode->SetEditConfig({2320, 6, 0, 0, EditKind::Decimal, 0});  // the kind does not matter
    Type(pageCode, U"1fPzq9");
    // Of the letters typed, "f" and "P" pass while "z" and "q" do not, and the case stays as
    // typed.
    EXPECT_EQ(pageCode->GetText(), "1fP9");

    auto* id = new Mdc1200IdEdit(page, 2321);
    id->SetEditConfig({2321, 4, 1, 0xDEEE, EditKind::Hex, 0});
    Type(id, U"1fF2e");  // kind 2 filters as hexadecimal
    EXPECT_EQ(id->GetText(), "1fF2");
    // This number is no kind the common filter handles, so the edit falls back to its own rule.
    id->SetEditConfig({2321, 4, 1, 0xDEEE, EditKind::Any + 99, 0});
    id->SetText("");
    Type(id, U"1fF2e");  // its own rule: no F
    EXPECT_EQ(id->GetText(), "12e");
    id->SetText("e000");
    id->SetAllowF(true);
    id->CorrectOnLeave();
    // E000 is above the limit 0xDEEE. The result is D000, not the limit itself, and allowing F
    // does not change that.
    EXPECT_EQ(id->GetText(), "D000");
}

TEST(ItemComboWin, RebuildKeepsTheSelectedValue) {
    TestFrame f;
    // The row with value -1 ends the table and is not offered, so four entries remain.
    static const ST_DISPDATA dimmer[] = {
        {0, "OFF", ""}, {1, "1", ""}, {2, "2", ""}, {3, "3", ""}, {-1, "", ""}};
    auto* combo = new DynamicItemChangeComboBox(f.frame, 2107);
    combo->SetItemList(dimmer);
    EXPECT_EQ(combo->GetCount(), 4u);
    EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);
    combo->SelectByValue(2);
    EXPECT_EQ(combo->GetSelectedValue(), 2);

    // This only marks the row; the visible list changes with Rebuild or RefreshList. With "1"
    // gone, "2" moves from position 2 to position 1, and the selection must follow the value, not
    // the position.
    combo->Rows().SetOffered(1, false);
    combo->Rebuild();
    EXPECT_EQ(combo->GetCount(), 3u);
    EXPECT_EQ(UiUtil::GetComboText(*combo), "2");  // still selected at its new place
    EXPECT_EQ(combo->GetSelection(), 1);

    combo->Rows().SetOffered(2, false);
    combo->RefreshList();
    EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);  // no longer offered: nothing selected
    combo->Rows().SetOffered(2, true);
    combo->Rebuild();
    EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);  // and not restored by itself

    static const ST_DISPDATA endOnly[] = {{-1, "", ""}};
    combo->SetItemList(endOnly);
    EXPECT_EQ(combo->GetCount(), 0u);
}

TEST(ItemComboWin, ChannelListsOfferUsedChannelsOnly) {
    TestFrame f;
    auto* ch = new ChListCombo(f.frame, 2104);
    ch->SetChannelRow(0, 0, 0, "CH01");
    ch->SetChannelRow(0, 2, 2, "CH03");
    ch->SetChannelRow(1, 0, 0, "CH17");
    EXPECT_TRUE(ch->LoadList(0, false));
    EXPECT_EQ(ch->GetCount(), 2u);  // the "Not Used" rows are never offered
    EXPECT_EQ(ch->GetSelection(), wxNOT_FOUND);
    // Position 1 is the second offered entry, CH03, whose value is 2. SelectValue stores that
    // value, and the LoadList calls below keep or drop it.
    ch->SetSelection(1);
    ch->SelectValue();
    EXPECT_EQ(ch->RememberedValue(), 2);

    EXPECT_TRUE(ch->LoadList(1, true));  // keeps the remembered value over the switch
    // Group 1 offers only CH17, so the remembered value is kept even though the new list has no
    // entry for it.
    EXPECT_EQ(ch->RememberedValue(), 2);
    EXPECT_EQ(ch->GetCount(), 1u);
    EXPECT_TRUE(ch->LoadList(1, false));
    // Without the keep flag the remembered value goes back to -1, meaning none.
    EXPECT_EQ(ch->RememberedValue(), -1);

    EXPECT_FALSE(ch->LoadList(5, false));  // all "Not Used"
    EXPECT_EQ(ch->GetCount(), 0u);
    // Fills the list again, so that the empty list after group -1 is the work of that call and not
    // left over from group 5.
    EXPECT_TRUE(ch->LoadList(0, false));
    EXPECT_FALSE(ch->LoadList(-1, false));
    EXPECT_EQ(ch->GetCount(), 0u);

    // Binding reads the channel limit and, from firmware 1.9 on, the group types.
    CloneImage image;
    image[CloneImage::BlockOffset(8, 0x005)] = 20;  // clamped to 16
    image[0x00] = 0x01;
    image[0x01] = 0x09;
    image[0x04] = 0x00;
    image[0x05] = 0x00;
    image[0x228 + 1] = 0x10;
    image[0x228 + 2] = 0x2F;
    ch->BindGroups({}, &image);
    // The clamped 16 times eight gives 128; an unclamped 20 would give 160.
    EXPECT_EQ(ch->ChannelLimit(), 128);
    EXPECT_EQ(ch->GroupType(0), 0);  // 15 counts as 0
    EXPECT_EQ(ch->Prefix(1), "LTR");
    EXPECT_EQ(ch->Prefix(2), "PPT");
    image[0x01] = 0x08;  // older firmware: no group types
    ch->BindGroups({}, &image);
    // The group type bytes are still in the image. Only the version byte changed, and group 1,
    // "LTR" a moment ago, has type 0.
    EXPECT_EQ(ch->GroupType(1), 0);
}

namespace {

// A page with a label and a control per row, as the settings pages lay them out.
struct RestrictedPage {
    wxPanel* page;
    wxChoice* combo;
    wxCheckBox* check;
    FieldEdit* edit;
    wxStaticText* label;
    // Belongs to the table row after the end row, so it must stay enabled in every case.
    wxChoice* other;
    // Each control starts with content, a selection, a tick or a text, so that a restriction which
    // clears it can be told from one which only disables it. The controls are children of the
    // page, which wxWidgets destroys together with its parent.
    explicit RestrictedPage(wxWindow* parent) : page(new wxPanel(parent)) {
        static const ST_DISPDATA list[] = {{0, "Enable", ""}, {1, "Disable", ""}, {-1, "", ""}};
        combo = new wxChoice(page, 2101);
        UiUtil::FillComboFromTable(*combo, list, 1);
        check = new wxCheckBox(page, 2201, "O&ver Write");
        check->SetValue(true);
        edit = CreateEditForSpec(page, {2301, 8, 0, 0, EditKind::Ascii, 0});
        edit->SetText("TAG");
        label = new wxStaticText(page, 2001, "&Dimmer Level");
        other = new wxChoice(page, 2102);
        UiUtil::FillComboFromTable(*other, list, 0);
    }
};

// States per variant (0-4) and service mode (0-2).
constexpr std::uint8_t kComboStates[15] = {0, 0, 0, 1, 1, 0, 3, 3, 3, 6, 6, 0, 2, 5, 5};
// The index is variant * 3 + mode. Variant 3 in mode 1 reads entry 10: 1 here, which disables the
// check box and keeps its tick, and 6 for the combo box, which disables and clears it. States 3
// and 4 take the control off the page.
constexpr std::uint8_t kCheckStates[15] = {6, 0, 0, 0, 0, 0, 4, 0, 0, 1, 1, 1, 0, 0, 0};
// The middle column says whether a control obeys the states that disable it. With 0, states 1 and
// 6 leave it enabled, as the edit shows, but the hiding states still apply: the caption vanishes
// with its combo box. The row with id -1 ends the table.
constexpr ControlRuleRow kRules[] = {
    {2001, 0, kComboStates},  // the caption shares the combo's states
    {2101, 1, kComboStates}, {2201, 1, kCheckStates}, {2301, 0, kCheckStates},
    {-1, 0, nullptr},        {2102, 1, kCheckStates},  // after the end row: never read
};

// Stands in for a page's own checks and makes their calls visible: CheckControl notes the id,
// while the unconditional check disables the control and leaves no entry in the list.
class PageRules : public RestrictionRules {
  public:
    using RestrictionRules::RestrictionRules;
    std::vector<int> checked;
    void CheckControl(int id) override { checked.push_back(id); }
    int CheckControlUnconditional(int id) override {
        Dialog()->FindWindow(id)->Disable();
        return 0;
    }
};

}  // namespace

TEST(RestrictionWin, EachVariantAndServiceMode) {
    // What one variant and mode must do to the page. Cleared means no selection for the combo box,
    // no tick for the check box and no text for the edit.
    struct Expect {
        int variant, mode;
        bool comboShown, comboEnabled, comboCleared;
        bool labelShown;
        bool checkShown, checkEnabled, checkCleared;
        bool editEnabled, editCleared;
        std::vector<int> checked;
    } cases[] = {
        // variant 0 normal: the check box is disabled and cleared; the edit
        // shares the states with restrict 0 and stays as it is.
        {0, 0, true, true, false, true, true, false, true, true, false, {}},
        {1, 0, true, false, false, true, true, true, false, true, false, {}},
        {1, 2, true, true, false, true, true, true, false, true, false, {}},
        {2, 0, false, false, false, false, false, false, false, false, false, {}},
        {3, 1, true, false, true, true, true, false, false, true, false, {}},
        {4, 0, true, true, false, true, true, true, false, true, false, {2101}},
        {4, 1, true, false, false, true, true, true, false, true, false, {}},
    };
    for (const auto& c : cases) {
        // Each case needs a new page, because a restriction changes the controls and a cleared one
        // would stay cleared in the next case.
        TestFrame f;
        RestrictedPage p(f.frame);
        PageRules rules(p.page);
        ApplyRestriction(kRules, c.variant, c.mode, rules);
        const std::string where = "variant " + std::to_string(c.variant) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(p.combo->IsShown(), c.comboShown) << where;
        EXPECT_EQ(p.combo->IsEnabled(), c.comboEnabled) << where;
        EXPECT_EQ(p.combo->GetSelection() == wxNOT_FOUND, c.comboCleared) << where;
        EXPECT_EQ(p.label->IsShown(), c.labelShown) << where;
        EXPECT_EQ(p.check->IsShown(), c.checkShown) << where;
        EXPECT_EQ(p.check->IsEnabled(), c.checkEnabled) << where;
        EXPECT_EQ(!p.check->GetValue(), c.checkCleared) << where;
        EXPECT_EQ(p.edit->IsEnabled(), c.editEnabled) << where;
        EXPECT_EQ(p.edit->GetText().empty(), c.editCleared) << where;
        // Only state 2 asks for a check: variant 4 in mode 0 reads entry 12 of the combo box's
        // states. The caption has the same state, but with 0 in its middle column it is not
        // reported.
        EXPECT_EQ(rules.checked, c.checked) << where;
        EXPECT_TRUE(p.other->IsEnabled()) << where;  // its row lies after the end row
    }
}

TEST(RestrictionWin, ServiceModeComesFromTheHostAndEmptyTablesChangeNothing) {
    struct ModeHost : ImageHost {
        int ServiceMode() const override { return 2; }
    } host;
    // The host is a local object, so it has to be unset again before the test ends, or later code
    // would reach a destroyed one.
    SetHost(&host);
    TestFrame f;
    RestrictedPage p(f.frame);
    PageRules rules(p.page);
    // Entry 3 * 3 + 2 = 11 is 0. In mode 0 entry 9 would be 6 and would disable and clear the
    // combo box, so its untouched state proves that the mode came from the host.
    ApplyRestriction(kRules, 3, rules);  // variant 3, mode 2: state 0 for the combo
    EXPECT_TRUE(p.combo->IsEnabled());
    EXPECT_FALSE(p.combo->GetSelection() == wxNOT_FOUND);
    SetHost(nullptr);

    // Two kinds of empty table: one holding just the end row, and below it one with no rows at
    // all, which must not be read for an end row.
    const ControlRuleRow empty[] = {{-1, 0, nullptr}};
    ApplyRestriction(empty, 0, 0, rules);
    ApplyRestriction({}, 0, 0, rules);
    // A row naming a control the page lacks is passed over.
    const ControlRuleRow missing[] = {{4999, 1, kCheckStates}, {2201, 1, kCheckStates}, {-1, 0, nullptr}};
    ApplyRestriction(missing, 0, 0, rules);
    // The row for 2201 comes after the one for the absent control. State 6 disabling the check box
    // shows that the walk went on instead of stopping there.
    EXPECT_FALSE(p.check->IsEnabled());
}
