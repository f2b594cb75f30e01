// The three 5-tone views on the grid-view framework, without windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "image/ItemListLookup.h"
#include "image/ItemsTone.h"
#include "tone/FiveToneLists.h"
#include "tone/FiveToneViews.h"

// A namespace of its own: the five-tone views' names (FiveToneViews) stay
// apart from the two-tone views' of the other sources of this program.
namespace FiveToneGridTests {

using namespace GridView;
using namespace FiveToneViews;

namespace {

// Record n sits in grid row H + n, so system 1 is row 3. Tests address cells by row but bytes by
// zero-based record, and mixing the two up checks the wrong record.
constexpr int H = 3;  // header rows
// Records are 16 bytes for systems and encode codes and 32 for decode codes. Nine decode records
// take 0x120 bytes and end at 0x3940, exactly where the encode codes begin, so an index one too
// high lands in the next table.
constexpr std::size_t SystemBase = 0x3600, DecodeBase = 0x3820, EncodeBase = 0x3940;

// A tone area of zeros: every list column holds its value-0 row.
CloneImage ZeroedImage(std::uint8_t typeCode = 0x35) {
    CloneImage image;
    // The zeroed range must cover the three record tables. The last of them ends at 0x3B40, after
    // 32 encode records of 16 bytes.
    for (std::size_t i = 0x3000; i < 0x3C00; ++i) image[i] = 0;
    // Byte 2 picks the radio model. With 0x35 the views have 32 systems and 9 decode rows, with
    // 0x36 they have 16 and 6.
    image[2] = typeCode;
    return image;
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline yields no part after a final separator, so the empty last field is added by hand:
    // "a\tb\t" gives three parts. Without this a row whose last cell is empty would be counted one
    // field short. An empty text gives no parts.
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

}  // namespace

TEST(FiveToneViewsShape, RowsAndTranspondCodesFollowTheRadioModel) {
    // The decode row count includes the group row: 9 rows are codes 1 to 8 and "Grp", so the last
    // row but one must read "8".
    for (auto [type, systems, decodeRows, encCodes] : {std::tuple{0x35, 32, 9, 8}, std::tuple{0x36, 16, 6, 5}}) {
        CloneImage image = ZeroedImage(static_cast<std::uint8_t>(type));
        GridViewModel system(SystemSpec(image, 0), image);
        GridViewModel decode(DecodeSpec(image), image);
        decode.Refresh();
        EXPECT_EQ(system.Rows() - H, systems);
        EXPECT_EQ(decode.Rows() - H, decodeRows);
        EXPECT_EQ(decode.Text(decode.Rows() - 1, 0), "Grp");
        EXPECT_EQ(decode.Text(decode.Rows() - 2, 0), std::to_string(decodeRows - 1));
        // The list function takes no argument, yet its length must differ between the two models.
        // It is therefore read after this pass has built and refreshed the decode view for its
        // image.
        const ItemList transpond = ListRows(FiveToneLists::FiveToneTranspondCodeList());
        ASSERT_EQ(static_cast<int>(transpond.size()), 3 + encCodes);
        EXPECT_STREQ(transpond.back().text, ("ENC Code " + std::to_string(encCodes)).c_str());
    }
}

TEST(FiveToneLists, OrderValuesAndLookups) {
    using namespace FiveToneLists;
    EXPECT_EQ(ListRows(FiveToneFormatList).size(), 14u);
    EXPECT_EQ(ListRows(FiveToneFormatListNoTp40).size(), 13u);
    EXPECT_EQ(ListRows(FiveToneRepeaterCodeList).size(), 33u);
    EXPECT_EQ(ListRows(FiveToneTenthSecondsList).size(), 152u);
    // A name coming back does not prove that the value is in the list: the lookup answers "--" for
    // 40, while a cell holding 40 shows nothing and counts as invalid in the out-of-list test
    // below.
    EXPECT_EQ(FindNameById(ListRows(FiveToneRepeaterCodeList), 40), "--");
    EXPECT_EQ(FindNameById(FiveToneViewKeyList, 2), "Tone5_Encode");
    EXPECT_EQ(FiveToneViewKeyList.size(), 3u);
    EXPECT_EQ(FindNameById(ListRows(FiveToneTenthSecondsList), 150), "15.0 sec");
    // Indexes passed to the captions count from 0, the numbers shown count from 1.
    EXPECT_EQ(SystemPopupCaption(SystemCol::CallCode, 0), "Call Code No. (No.1)");
    EXPECT_EQ(TranspondPopupCaption(2), "Transpond ENC Code (No.3)");
    // A cell steps through the list in its order, not by value.
    std::string text = "ID", seen;
    for (int i = 0; i < 4; ++i) {
        // Each name found becomes the input of the next step. The result of NextListValue is
        // dereferenced unchecked, so the text must be one the list holds.
        text = FindNameById(ListRows(FiveToneIdFlowList), *NextListValue(FiveToneIdFlowList, text));
        seen += text + ",";
    }
    // Four steps from "ID" come back to "ID", which shows the wrap at the end. By value the order
    // would differ, as "Call+ID" is stored as 0 and "ID" as 3.
    EXPECT_EQ(seen, "Call+ID,ID+Call,Call,ID,");
}

// ---- system view -----------------------------------------------------------------------

struct SystemView : ::testing::Test {
    // The image must be declared before the view, because members are initialised in declaration
    // order and the view is built from it.
    CloneImage image = ZeroedImage();
    GridViewModel view{SystemSpec(image, 0), image};
    void SetUp() override {
        // A zero in byte 4 would mean repeater code 1, since codes are stored less one. 255 is
        // written so that each system starts at "--".
        for (int s = 0; s < 32; ++s) image[SystemBase + 16 * s + 4] = 255;  // no repeater code
        view.Refresh();
    }
    std::uint8_t& Sys(int s, int byte) { return image[SystemBase + 16 * s + byte]; }
};

TEST_F(SystemView, TypedAndChosenTextsReachTheirFields) {
    struct Case {
        // The system number counts from 0. The mask picks the field's own bits, because fields
        // share bytes: in byte 1 the ID flow has 0xC0 and the ANI setting 0x30.
        int system, col;
        const char* text;
        int byte;
        std::uint8_t mask, expected;
        const char* shown;
    };
    // Reset time is kept in half seconds: "2,5" becomes 5, and "200" would need 400, so it is
    // capped at 255, shown as 127.5 sec. Call and repeater codes are stored less one. A decode
    // code is ticked when its bit is clear, so "-" sets the bit, and code 8 is the lowest bit of
    // byte 7.
    const Case cases[] = {
        {0, SystemCol::AutoResetTime, "2,5", 8, 0xFF, 5, "2.5 sec"},
        {1, SystemCol::AutoResetTime, "200", 8, 0xFF, 255, "127.5 sec"},
        {2, SystemCol::AutoResetTime, "0", 8, 0xFF, 0, "Disable"},
        {3, SystemCol::CallCode, "3", 5, 0xFF, 2, "3"},
        {3, SystemCol::RepeaterCode, "32", 4, 0xFF, 31, "32"},
        {4, SystemCol::MoniSw, "Both", 0, 0xC0, 0xC0, "Both"},
        {4, SystemCol::IdFlow, "ID", 1, 0xC0, 0xC0, "ID"},
        {5, SystemCol::AniTrans, "Pressed", 1, 0x30, 0x20, "Pressed"},
        {6, SystemCol::CallIdTable, "User", 3, 0x0F, 13, "User"},
        {7, SystemCol::DecodeCode1 + 7, "-", 7, 0x01, 0x01, "-"},
    };
    for (const auto& c : cases) {
        view.SetText(H + c.system, c.col, c.text);
        EXPECT_TRUE(view.CommitCell(H + c.system, c.col)) << c.text;
        EXPECT_EQ(Sys(c.system, c.byte) & c.mask, c.expected) << c.text;
        EXPECT_EQ(view.Text(H + c.system, c.col), c.shown);
    }
}

TEST_F(SystemView, RepeaterFormatNeedsARepeaterCodeAndTp40ItsServiceMode) {
    // Byte 3 holds two formats: the repeater's in the high four bits and the call ID's in the low
    // four. The stored 5 must survive while its cell is blank.
    Sys(0, 3) = 0x50;  // repeater format 5 while the code is "--"
    view.RefreshRow(H);
    EXPECT_EQ(view.Text(H, SystemCol::RepeaterTable), "");
    view.SetText(H, SystemCol::RepeaterTable, "CCIR1");
    view.CommitCell(H, SystemCol::RepeaterTable);
    EXPECT_EQ(Sys(0, 3), 0x50);
    // Choosing a code shows the stored format unchanged.
    view.SetText(H, SystemCol::RepeaterCode, "1");
    // Code "1" is stored as 0 in byte 4, which ends the "--" state and lets the format cell show
    // the 5 that was there all along.
    view.CommitCell(H, SystemCol::RepeaterCode);
    EXPECT_EQ(view.Text(H, SystemCol::RepeaterTable), "PDZVEI");

    // TP40 is neither offered nor accepted in the normal mode.
    view.SetText(H, SystemCol::CallIdTable, "TP40");
    EXPECT_FALSE(view.CommitCell(H, SystemCol::CallIdTable));
    // The mode changes after the first view was built, so a new spec and model are made from the
    // changed image instead of expecting the old view to notice.
    image[3] = 2;
    GridViewModel offered(SystemSpec(image, 0), image);
    offered.SetText(H, SystemCol::CallIdTable, "TP40");
    EXPECT_TRUE(offered.CommitCell(H, SystemCol::CallIdTable));
    EXPECT_EQ(Sys(0, 3) & 0x0F, 11);
    // With TP40 the ID flow shows Call+ID and does not step.
    EXPECT_EQ(offered.Text(H, SystemCol::IdFlow), "Call+ID");
    offered.CycleCell(H, SystemCol::IdFlow);
    // A step would have moved the field from 0 (Call+ID) to ID+Call, so bits still at 0 prove that
    // the cell was locked.
    EXPECT_EQ(Sys(0, 1) & 0xC0, 0);
}

TEST_F(SystemView, UntickingSuperimposeUnticksComplementOnlyByToggle) {
    // Both ticks are stored inverted in byte 0, superimpose in bit 0x01 and complement in bit
    // 0x02. The toggle sets both bits, giving 0x03.
    view.CycleCell(H, SystemCol::SprImp);  // ticked (0) -> not ticked
    EXPECT_EQ(Sys(0, 0) & 0x03, 0x03);
    Sys(1, 0) = 0;
    view.Refresh();
    // Pasting "-" sets only the superimpose bit. A paste fills each cell from its own field, so
    // one cell must not alter its neighbour here.
    EXPECT_TRUE(view.PasteCell(H + 1, SystemCol::SprImp, "-"));
    EXPECT_EQ(Sys(1, 0) & 0x03, 0x01);
}

TEST_F(SystemView, RowsCopyAndPasteWithExactFieldCounts) {
    // Call codes 7 and 9 and the 0x40 in byte 0 make the two source rows distinct, so a swapped or
    // skipped line shows up.
    Sys(0, 5) = 7;
    Sys(1, 5) = 9;
    Sys(1, 0) = 0x40;
    view.Refresh();
    const std::string text = view.CopyRows({H, H + 1});
    const auto lines = Split(text, '\n');
    ASSERT_EQ(lines.size(), 2u);
    // A line carries the row number and 24 cells, 25 fields in all. PasteRows relies on this exact
    // count, as the loop over 24 and 26 fields shows.
    for (const auto& line : lines) EXPECT_EQ(Split(line, '\t').size(), 25u);
    EXPECT_NE(text.find('v'), std::string::npos);

    // Two lines go into the rows from H + 2 downward. The selected row H + 7 is not a target here,
    // and system 8 must stay at 0.
    view.PasteRows(text, H + 2, {H + 7});
    EXPECT_EQ(Sys(2, 5), 7);
    EXPECT_EQ(Sys(3, 5), 9);
    EXPECT_EQ(Sys(3, 0), 0x40);
    EXPECT_EQ(Sys(7, 5), 0);

    // Lines from a Windows clipboard end in CR LF.
    view.PasteRows(lines[0] + "\r\n" + lines[1] + "\r\n", H + 4, {});
    EXPECT_EQ(Sys(4, 5), 7);
    EXPECT_EQ(Sys(5, 5), 9);
    EXPECT_EQ(Sys(5, 0), 0x40);
    // Column 0 is left out because it holds the row's own number, which differs between source and
    // target.
    for (int c = 1; c < view.Cols(); ++c) {
        EXPECT_EQ(view.Text(H + 4, c), view.Text(H, c)) << c;
        EXPECT_EQ(view.Text(H + 5, c), view.Text(H + 1, c)) << c;
    }

    // A line one field short or one too long must be refused whole. The cells come from the row
    // with call code 9 and 0x40 in byte 0, so even a partial paste would leave a trace in record
    // 10.
    for (int fields : {24, 26}) {
        std::string line = "9";
        for (int c = 1; c < fields; ++c) line += "\t" + view.Text(H + 1, c);
        view.PasteRows(line, H + 10, {H + 10});
        EXPECT_EQ(Sys(10, 5), 0) << fields;
        EXPECT_EQ(Sys(10, 0), 0) << fields;
    }
    // A row with a repeater code and format: the code is pasted first.
    Sys(0, 4) = 3;
    Sys(0, 3) = 0x60;
    view.Refresh();
    // The target row still has "--" as its repeater code, and in that state the format cell takes
    // no text. Pasting strictly from left to right could therefore lose format 6.
    view.PasteRows(view.CopyRows({H}), H + 12, {H + 12});
    EXPECT_EQ(Sys(12, 4), 3);
    EXPECT_EQ(Sys(12, 3), 0x60);
}

TEST_F(SystemView, DecodeCodeColumnsHideForVariantZeroAndBackupAlways) {
    const auto hidden = view.HiddenColumns();
    EXPECT_TRUE(hidden[SystemCol::Backup]);
    // Column 21 is the last one before the hidden group, so both sides of the boundary are
    // checked.
    for (int c = 22; c <= 24; ++c) EXPECT_TRUE(hidden[static_cast<std::size_t>(c)]);
    EXPECT_FALSE(hidden[21]);
}

// ---- out-of-list values -------------------------------------------------------------------

// Every list column of every view holds a value its list lacks; the OK pass
// and edits of other cells must leave them alone.
TEST(FiveToneOutOfList, OkPassAndNeighbourEditsKeepEveryByte) {
    CloneImage image = ZeroedImage();
    for (int s = 0; s < 32; ++s) {
        image[SystemBase + 16 * s + 3] = 0xBB;  // TP40 / TP40 (not offered)
        image[SystemBase + 16 * s + 4] = 40;    // repeater code 40
        image[SystemBase + 16 * s + 5] = 200;
        image[SystemBase + 16 * s + 6] = 33;
    }
    for (int d = 0; d < 9; ++d) {
        const std::size_t r = DecodeBase + 32 * d;
        // The high four bits of byte 0 are the number of digits. Erased bytes give 15, more than
        // the eight a code can have, and the cell then shows eight F's.
        for (int k = 0; k < 5; ++k) image[r + k] = 0xFF;  // erased code: count 15
        image[r + 7] = 0x20;  // LED mode 2
        image[r + 8] = 0x30;  // alert Repeat
        image[r + 9] = 7;     // repeat 7 times
        image[r + 0x0A] = 0xC0;  // beep 12
        image[r + 0x0C] = 0xE0 | 0x05;  // transpond type 7
    }
    for (int e = 0; e < 32; ++e) image[EncodeBase + 16 * e + 6] = 0x00;  // mute mode 0
    // The copy is taken before any view exists, so a byte changed while building or refreshing a
    // view is caught as well as one changed by the commit.
    const CloneImage before = image;

    GridViewModel system(SystemSpec(image, 0), image);
    GridViewModel encode(EncodeSpec(), image);
    GridViewModel decode(DecodeSpec(image), image);
    // All three models work on the same image, so a stray write by one of them into another's
    // table would also fail the comparison.
    for (auto* v : {&system, &encode, &decode}) {
        v->Refresh();
        v->CommitChangedCells();
    }
    EXPECT_TRUE(std::equal(before.data(), before.data() + CloneImage::Size, image.data()));
    EXPECT_TRUE(system.InvalidCells().count({H, SystemCol::RepeaterCode}));
    EXPECT_TRUE(decode.InvalidCells().count({H, DecodeCol::LedMode}));
    EXPECT_TRUE(decode.InvalidCells().count({H, DecodeCol::TranspondCode}));
    EXPECT_EQ(decode.Text(H, DecodeCol::Code), "FFFFFFFF");

    // An edit in the row changes only its own field; the row stays invalid.
    system.SetText(H, SystemCol::MoniSw, "Open");
    // The edited field lies in byte 0, while the out-of-list values are in bytes 3 and 4. A commit
    // that rewrote the whole row from its texts would lose them, since their cells show no usable
    // text.
    system.CommitCell(H, SystemCol::MoniSw);
    decode.CycleCell(H, DecodeCol::Stun);
    encode.CycleCell(H, EncodeCol::Sel);
    EXPECT_EQ(image[SystemBase + 3], 0xBB);
    EXPECT_EQ(image[SystemBase + 4], 40);
    // 0xE5 is type 7 in the top three bits with 5 below. Stepping Stun touches byte 6 and must
    // leave both parts alone.
    EXPECT_EQ(image[DecodeBase + 0x0C], 0xE5);
    EXPECT_EQ(image[DecodeBase + 7], 0x20);
    EXPECT_EQ(image[DecodeBase], 0xFF);
    EXPECT_TRUE(system.InvalidCells().count({H, SystemCol::RepeaterCode}));
    EXPECT_EQ(system.Text(H, SystemCol::RepeaterCode), "");
}

// ---- encode view ---------------------------------------------------------------------------

struct EncodeView : ::testing::Test {
    CloneImage image = ZeroedImage();
    GridViewModel view{EncodeSpec(), image};
    void SetUp() override { view.Refresh(); }
};

TEST_F(EncodeView, CodesAreTypedAsHexDigitsWithoutF) {
    // The digit count goes into the high half of byte 0 and the digits follow two to a byte from
    // byte 1: "0a1" gives count 3, then 0x0A, then 1 in the high half of byte 2. The count is what
    // keeps the leading zero.
    view.SetText(H, EncodeCol::Code, "0a1");
    EXPECT_TRUE(view.CommitCell(H, EncodeCol::Code));
    EXPECT_EQ(image[EncodeBase] >> 4, 3);
    EXPECT_EQ(image[EncodeBase + 1], 0x0A);
    EXPECT_EQ(image[EncodeBase + 2] >> 4, 1);
    EXPECT_EQ(view.Text(H, EncodeCol::Code), "0A1");

    // More than eight digits never reach the record.
    view.SetText(H, EncodeCol::Code, "123456789");
    EXPECT_FALSE(view.CommitCell(H, EncodeCol::Code));
    EXPECT_EQ(image[EncodeBase] >> 4, 3);
    // Pasting a code with an F is accepted but empties the cell, setting the count to 0. Typing
    // too many digits is instead refused and keeps the old code.
    EXPECT_TRUE(view.PasteCell(H, EncodeCol::Code, "12F"));
    EXPECT_EQ(image[EncodeBase] >> 4, 0);
    EXPECT_EQ(view.Text(H, EncodeCol::Code), "");

    // Lower-case letters are turned into capitals while typing. A returned key of 0 means that the
    // key is dropped, which happens to F in either case.
    EXPECT_EQ(view.FilterKey(EncodeCol::Code, 'c').key, U'C');
    EXPECT_EQ(view.FilterKey(EncodeCol::Code, 'f').key, 0u);
    EXPECT_EQ(view.FilterKey(EncodeCol::Code, 'F').key, 0u);
}

TEST_F(EncodeView, ErasedRecordShowsAndChecksStepByTheirPolarity) {
    // The erased record is the second one, 16 bytes on, so the first stays all zeros for the steps
    // further down.
    for (int i = 0; i < 16; ++i) image[EncodeBase + 16 + i] = 0xFF;
    view.Refresh();
    EXPECT_EQ(view.Text(H + 1, EncodeCol::Code), "FFFFFFFF");
    EXPECT_EQ(view.Text(H + 1, EncodeCol::MuteMode), "-----");
    // The two kinds of tick have opposite polarity: with every bit set, Ext1st reads as not ticked
    // and InputDigit1 as ticked.
    EXPECT_EQ(view.CopyCellText(H + 1, EncodeCol::Ext1st), "-");
    EXPECT_EQ(view.CopyCellText(H + 1, EncodeCol::InputDigit1), "v");
    // Mute Mode from an empty cell (value 0) steps to "-----".
    view.CycleCell(H, EncodeCol::MuteMode);
    // The list order decides the step, not the number: the first step from 0 stores 3, the value
    // of "-----".
    EXPECT_EQ((image[EncodeBase + 6] >> 4) & 3, 3);
    view.CycleCell(H, EncodeCol::Ext1st);  // ticked (bit clear) -> set
    EXPECT_EQ(image[EncodeBase + 6] & 0x80, 0x80);
    EXPECT_TRUE(view.PasteCell(H, EncodeCol::InputDigit1, "v"));
    EXPECT_EQ(image[EncodeBase + 5] & 0x80, 0x80);
    EXPECT_FALSE(view.PasteCell(H, EncodeCol::InputDigit1 + 1, " "));
}

// ---- decode view ---------------------------------------------------------------------------

struct DecodeView : ::testing::Test {
    CloneImage image = ZeroedImage();
    GridViewModel view{DecodeSpec(image), image};
    void SetUp() override { view.Refresh(); }
    // Record 8 is the group row on the default model, records 0 to 7 are decode codes 1 to 8.
    std::uint8_t& Dec(int record, int byte) { return image[DecodeBase + 32 * record + byte]; }
};

TEST_F(DecodeView, LedModeAndColourMoveTogether) {
    EXPECT_EQ(view.Text(H, DecodeCol::LedMode), "OFF");
    EXPECT_EQ(view.Text(H, DecodeCol::LedColor), "------");
    view.CycleCell(H, DecodeCol::LedMode);  // OFF -> ON lights yellow
    // Byte 7 holds the mode from bit 4 up and the colour in the low bits. Switching on writes 1
    // and 3 (yellow) together, and OFF clears both, so no colour is left behind.
    EXPECT_EQ(Dec(0, 7), 0x13);
    EXPECT_EQ(view.Text(H, DecodeCol::LedColor), "Yellow");
    view.SetText(H, DecodeCol::LedMode, "OFF");
    view.CommitCell(H, DecodeCol::LedMode);
    EXPECT_EQ(Dec(0, 7), 0x00);
}

TEST_F(DecodeView, GroupRowHoldsNoCodeTranspondOrAutoTx) {
    const int grp = view.Rows() - 1;
    // The group record is given code bytes on purpose. Its code cell must be blank because of the
    // row, not because the record is empty.
    Dec(8, 0) = 0x21;
    Dec(8, 1) = 0x23;
    view.Refresh();
    for (int col : {DecodeCol::Code, DecodeCol::TranspondTxLed, DecodeCol::TranspondCode, DecodeCol::AutoTx}) {
        EXPECT_EQ(view.Text(grp, col), "") << col;
        EXPECT_FALSE(IsDecodeCellShown(view, grp, col));
    }
    EXPECT_FALSE(view.PasteCell(grp, DecodeCol::Code, "12"));
    EXPECT_FALSE(view.PasteCell(grp, DecodeCol::TranspondCode, "Call Code"));
    // The refused pastes must also leave the hidden bytes as they were.
    EXPECT_EQ(Dec(8, 0), 0x21);
    EXPECT_EQ(Dec(8, 0x0C), 0);
    // Its other cells are record 8's.
    view.CycleCell(grp, DecodeCol::Stun);
    // Stun steps from 0 to 2 in its two-bit field, so this list too is not in order of value.
    EXPECT_EQ(Dec(8, 6) & 0x30, 0x20);
}

TEST_F(DecodeView, AlertRepeatScanAndBeepShowOnlyWhatApplies) {
    EXPECT_EQ(view.Text(H, DecodeCol::AlertRepeat), "------");
    GridViewModel::EditStart e = view.BeginEdit(H, DecodeCol::AlertRepeat);
    // BeginEdit gives the general answer and AdjustDecodeEdit then narrows it for the row's state.
    // Here it forbids the edit, because no repeat applies while the alert mode is 0.
    AdjustDecodeEdit(view, H, DecodeCol::AlertRepeat, e);
    EXPECT_FALSE(e.allowed);
    // A leftover count of 5 is planted so that the reset is visible: choosing "Repeat" must store
    // 0, shown as "Endless".
    Dec(0, 9) = 5;
    view.SetText(H, DecodeCol::AlertMode, "Repeat");
    view.CommitCell(H, DecodeCol::AlertMode);
    EXPECT_EQ(Dec(0, 9), 0);
    EXPECT_EQ(view.Text(H, DecodeCol::AlertRepeat), "Endless");

    // Without the newer firmware beeps H-J are not offered and show "-".
    Dec(0, 0x0A) = 0x90;
    view.RefreshRow(H);
    EXPECT_EQ(view.Text(H, DecodeCol::Beep), "-");
    e = view.BeginEdit(H, DecodeCol::Beep);
    AdjustDecodeEdit(view, H, DecodeCol::Beep, e);
    EXPECT_EQ(e.comboList, "-|A|B|C|D|E|F|G");
    EXPECT_TRUE(SampleFile(image, 0, "/p").empty());
    Dec(0, 0x0A) = 0x30;
    // The high half of byte 0x0A numbers the beeps from 1, so 3 is C. Value 0 (no beep) and value
    // 9 (not offered here) give an empty path.
    EXPECT_EQ(SampleFile(image, 0, "/p"), std::filesystem::path("/p/Tone_sample/C.wav"));
    Dec(0, 0x0A) = 0x00;
    EXPECT_TRUE(SampleFile(image, 0, "/p").empty());
}

TEST_F(DecodeView, TranspondCodesByTypeAndParameter) {
    view.SetText(H + 1, DecodeCol::TranspondCode, "ENC Code 4");
    EXPECT_TRUE(view.CommitCell(H + 1, DecodeCol::TranspondCode));
    // The type sits in the top three bits of byte 0x0C and the ENC code number, less one, in the
    // low five bits of byte 0x0D: "ENC Code 4" is type 3 with parameter 3.
    EXPECT_EQ(Dec(1, 0x0C) >> 5, 3);
    EXPECT_EQ(Dec(1, 0x0D) & 0x1F, 3);
    view.SetText(H + 1, DecodeCol::TranspondCode, "ID Code");
    view.CommitCell(H + 1, DecodeCol::TranspondCode);
    EXPECT_EQ(Dec(1, 0x0C) >> 5, 2);
    view.SetText(H, DecodeCol::Code, "0a0");
    view.CommitCell(H, DecodeCol::Code);
    EXPECT_EQ(Dec(0, 0) >> 4, 3);
    EXPECT_EQ(Dec(0, 1), 0x0A);
    EXPECT_EQ(view.Text(H, DecodeCol::Code), "0A0");
}

// ---- drag and drop -------------------------------------------------------------------------

TEST(FiveToneDrag, EncodeRowsFillSystemsInSelectionOrder) {
    CloneImage image = ZeroedImage();
    GridViewModel system(SystemSpec(image, 0), image), encode(EncodeSpec(), image), decode(DecodeSpec(image), image);
    for (auto* v : {&system, &encode, &decode}) v->Refresh();

    DragState drag = MakeDrag(encode, 2, {H, H + 1, H + 2});
    // The drop row takes the first code and the rows below take the next ones. Systems 3 to 5 thus
    // get 0, 1 and 2 in byte 5, as items count from 1 and the record from 0.
    EXPECT_TRUE(DropOnSystem(system, drag, H + 2, SystemCol::CallCode));
    EXPECT_EQ(image[0x3625], 0);
    EXPECT_EQ(image[0x3635], 1);
    EXPECT_EQ(image[0x3645], 2);
    // Other columns take no encode codes.
    EXPECT_FALSE(DropOnSystem(system, drag, H, SystemCol::MoniSw));

    // Eight slots at most, in the order of selection; rows beyond 8 keep their
    // numbers.
    std::vector<int> rows;
    // Twelve rows are selected from the bottom up. Slots 0 to 7 take 32 down to 25, and the last
    // four rows find no slot.
    for (int r = 31; r >= 20; --r) rows.push_back(H + r);
    drag = MakeDrag(encode, 2, rows);
    EXPECT_EQ(drag.items[0], 32);
    EXPECT_EQ(drag.items[7], 25);

    // Decode rows tick the drop row's decode codes; the group row is left out.
    image[0x3600 + 16 * 5 + 7] = 0xFF;
    // The group row comes first in the selection, so leaving it out must also close the gap: code
    // 3 moves into slot 0. A slot without a row holds 0xFF.
    drag = MakeDrag(decode, 3, {decode.Rows() - 1, H + 2, H});
    EXPECT_EQ(drag.items[0], 3);
    EXPECT_EQ(drag.items[1], 1);
    EXPECT_EQ(drag.items[2], 0xFF);
    DropOnSystem(system, drag, H + 5, SystemCol::MoniSw);
    // Code n has bit 0x80 shifted right by n - 1, and a clear bit is a tick. Codes 1 and 3 clear
    // 0x80 and 0x20, leaving 0x5F. The drop counts for the row even on a column that takes no
    // encode codes.
    EXPECT_EQ(image[0x3600 + 16 * 5 + 7], 0xFF & ~0x80 & ~0x20);
}

}  // namespace FiveToneGridTests
