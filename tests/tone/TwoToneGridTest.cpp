// The grid-view framework on the three 2-tone views, without windows.
#include <gtest/gtest.h>

#include "ToneFixture.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsSystem.h"
#include "image/ItemsTone.h"
#include "image/Model.h"
#include "image/RadioFixture.h"
#include "tone/ToneTables.h"
#include "tone/TwoToneViews.h"

using namespace GridView;
using namespace TwoToneViews;
using ToneFixture::B10;

namespace {

// Record n sits on grid row kHeadRows + n. The view's methods take grid rows, while Sys and B10
// address stored records, so mixing the two shifts a check by three.
constexpr int kHeadRows = 3;  // header rows

// System s's record byte.
std::uint8_t& Sys(CloneImage& image, int s, int byte) {
    // Records are 16 bytes apart: system 3, byte 6 is 0x120 + 48 + 6 = 0x156. The result is a
    // reference into the image, so a test can write through it, but the cells show the new value
    // after a refresh.
    return B10(image, 0x120 + 16 * s + byte);
}

// The view works on this very image, so image has to stay declared first: members are built in
// declaration order.
struct SystemGrid : ::testing::Test {
    CloneImage image = ToneFixture::ClearedImage();
    GridViewModel view{SystemSpec(), image};
    void SetUp() override { view.Refresh(); }
};

}  // namespace

TEST_F(SystemGrid, EditedCellsReachTheirFieldsAndShowAgain) {
    struct Case {
        int system, col;
        const char* typed;
        int byte;
        std::uint8_t mask, expected;
        const char* shown;
    };
    // Periods are stored in steps of 50 ms: "1,5" is 1.5 s, so 30 steps. "20" would need 400 steps
    // and is held at 255, which is 12.75 s. List cells share bytes with other fields, hence the
    // masks: the call code uses the low four bits of byte 0 and counts from 0, Moni SW the top two
    // bits of byte 3.
    const Case cases[] = {
        {1, SystemCol::CallCode, "Enc Code-3", 0, 0x0F, 2, "Enc Code-3"},
        {0, SystemCol::Period1st, "1,5", 4, 0xFF, 30, "1.50 sec"},
        {0, SystemCol::Period2nd, "20", 5, 0xFF, 255, "12.75 sec"},
        {0, SystemCol::PeriodGroup, "0.5 sec", 6, 0xFF, 10, "0.50 sec"},
        {2, SystemCol::PeriodGroup, "------", 6, 0xFF, 0, "------"},
        {3, SystemCol::MoniSw, "Both", 3, 0xC0, 0xC0, "Both"},
    };
    for (const auto& c : cases) {
        const int row = kHeadRows + c.system;
        view.SetText(row, c.col, c.typed);
        // The commit turns the typed text into the field's value and also rewrites the cell in its
        // normal form, which is why "1,5" comes back as "1.50 sec".
        EXPECT_TRUE(view.CommitCell(row, c.col)) << c.typed;
        EXPECT_EQ(Sys(image, c.system, c.byte) & c.mask, c.expected) << c.typed;
        EXPECT_EQ(view.Text(row, c.col), c.shown);
    }
}

TEST_F(SystemGrid, ChecksCopyAsVAndPasteFromVOnly) {
    // The two checks have opposite polarity: duty is bit 1 and ticked when set, sync mute is bit 4
    // and ticked when clear. A ticked cell's text is a single space, so a copy has to translate it
    // to "v".
    Sys(image, 0, 1) = 0x02;  // duty ticked (1), sync mute ticked (0)
    view.Refresh();
    EXPECT_EQ(view.Text(kHeadRows, SystemCol::Duty), " ");
    EXPECT_EQ(view.CopyCellText(kHeadRows, SystemCol::Duty), "v");
    EXPECT_EQ(view.CopyCellText(kHeadRows, SystemCol::SyncMute), "v");

    Sys(image, 1, 1) = 0x10;  // sync mute not ticked
    view.Refresh();
    // Text other than the "v" a copy produces is refused and the byte stays as it was; "v" ticks
    // the cell, which here means clearing bit 4.
    EXPECT_FALSE(view.PasteCell(kHeadRows + 1, SystemCol::SyncMute, "x"));
    EXPECT_EQ(Sys(image, 1, 1), 0x10);
    EXPECT_TRUE(view.PasteCell(kHeadRows + 1, SystemCol::SyncMute, "v"));
    EXPECT_EQ(Sys(image, 1, 1), 0x00);
    EXPECT_EQ(view.Text(kHeadRows + 1, SystemCol::SyncMute), " ");
}

TEST_F(SystemGrid, RowCopyAndRowPasteNeedEveryField) {
    Sys(image, 0, 0) = 4;
    Sys(image, 0, 4) = 20;
    Sys(image, 0, 6) = 10;  // the last field: group period 0.50 sec
    view.Refresh();
    const std::string two = view.CopyRows({kHeadRows, kHeadRows + 1});
    ASSERT_EQ(std::count(two.begin(), two.end(), '\n'), 1);
    EXPECT_NE(two.back(), '\n');
    const std::string line = two.substr(0, two.find('\n'));
    // 18 tabs separate 19 columns: the row number and 18 data fields.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 18);

    // One line onto three selected rows writes all three (the row number
    // column is read-only).
    view.PasteRows(line, kHeadRows + 2, {kHeadRows + 2, kHeadRows + 3, kHeadRows + 4});
    for (int s : {2, 3, 4}) {
        EXPECT_EQ(Sys(image, s, 0) & 0x0F, 4) << s;
        EXPECT_EQ(Sys(image, s, 4), 20) << s;
    }
    // 18 fields change nothing.
    const CloneImage before = image;
    // Cutting at the last tab drops the group period. A line one field short is refused whole, so
    // neither selected row is partly written.
    view.PasteRows(line.substr(0, line.rfind('\t')), kHeadRows + 5, {kHeadRows + 5, kHeadRows + 6});
    EXPECT_EQ(image, before);
    // Lines from a Windows clipboard end in CR LF; the last one too.
    view.PasteRows(line + "\r\n" + line + "\r\n", kHeadRows + 5, {});
    // With no rows selected, the lines run downwards from the given row. Byte 6 is checked because
    // the last field is the one a left-over CR would spoil.
    for (int s : {5, 6}) {
        EXPECT_EQ(Sys(image, s, 0) & 0x0F, 4) << s;
        EXPECT_EQ(Sys(image, s, 4), 20) << s;
        EXPECT_EQ(Sys(image, s, 6), 10) << s;
    }
    const std::string pasted = view.CopyRows({kHeadRows + 6});
    // The comparison starts at the first tab because the row number differs between the two lines.
    EXPECT_EQ(pasted.substr(pasted.find('\t')), line.substr(line.find('\t')))
        << "every field, the last one too";
    // Several lines go to consecutive rows and stop at the last row.
    view.PasteRows(line + "\n" + line, kHeadRows + 7, {});
    EXPECT_EQ(Sys(image, 7, 0) & 0x0F, 4);
    // System 7 is the last, so the second line has no row. Written anyway, its call code 4 would
    // land at 0x120 + 128 = 0x1A0, the first byte of the decode records.
    EXPECT_EQ(image[ToneFixture::Block10 + 0x120 + 16 * 8], 0);  // the decode area after the systems
}

TEST_F(SystemGrid, VariantZeroHidesDecodeCodes6To8InGridAndPrint) {
    ASSERT_EQ(Model::GetBandSelection(image), 0);
    // Firmware 1.00.00.00: older than both C/D Comp thresholds.
    RadioFixture::SetFirmware(image, 0x01, 0x00, 0x00, 0x00);
    // "Decode Code" starts at column 8, so codes 6 to 8 are columns 13 to 15.
    for (int c = 0; c < view.Cols(); ++c)
        EXPECT_EQ(view.IsColumnHidden(c), (c >= 13 && c <= 15) || c == SystemCol::CdComp) << c;
    // Spans are indexed by header row, then column. Hidden columns are taken out of the colspan of
    // the heading above them, and a rowspan of 0 marks a heading that is left out.
    const HeaderSpanRows spans = view.PrintHeaderSpans();
    EXPECT_EQ(spans[0][1].colspan, 14);  // 18 data columns less C/D Comp and 3 decode codes
    EXPECT_EQ(spans[1][8].colspan, 5);   // "Decode Code" over 1-5
    EXPECT_EQ(spans[1][7].rowspan, 0);   // the hidden C/D Comp heading is not written
    EXPECT_EQ(spans[2][13].rowspan, 0);

    ItemMap::SetKeypadType(image, 1);  // variant 1 shows them
    ASSERT_EQ(Model::GetBandSelection(image), 1);
    // No refresh comes before this: column visibility follows the image's current model and
    // firmware settings.
    EXPECT_FALSE(view.IsColumnHidden(13));
    EXPECT_EQ(view.PrintHeaderSpans()[1][8].colspan, 8);
    // Firmware 2.01.01.00 shows C/D Comp on every model.
    RadioFixture::SetFirmware(image, 0x02, 0x01, 0x01, 0x00);
    EXPECT_FALSE(view.IsColumnHidden(SystemCol::CdComp));
    EXPECT_EQ(view.PrintHeaderSpans()[0][1].colspan, 18);
}

// C/D Comp came with firmware 2.01.01.00 on the ZT-610 and 1.07.01.00 on the
// ZT-640: each model is held to its own threshold.
TEST_F(SystemGrid, CdCompFollowsTheFirmwareThresholdOfEachModel) {
    struct Case {
        int typeCode;
        std::uint8_t version[4];
        bool shown;
    };
    const Case cases[] = {
        {Model::TypeCodeZT610, {0x02, 0x01, 0x01, 0x00}, true},
        {Model::TypeCodeZT610, {0x02, 0x01, 0x00, 0x99}, false},
        {Model::TypeCodeZT610, {0x01, 0x07, 0x01, 0x00}, false},
        {Model::TypeCodeZT640, {0x01, 0x07, 0x01, 0x00}, true},
        {Model::TypeCodeZT640, {0x01, 0x07, 0x00, 0x99}, false},
        {Model::TypeCodeZT640, {0x01, 0x10, 0x00, 0x00}, true},
    };
    for (const Case& c : cases) {
        RadioFixture::SetTypeCode(image, c.typeCode);
        RadioFixture::SetFirmware(image, c.version[0], c.version[1], c.version[2], c.version[3]);
        EXPECT_EQ(view.IsColumnHidden(SystemCol::CdComp), !c.shown)
            << std::hex << c.typeCode << " " << int(c.version[0]) << "." << int(c.version[1]) << "."
            << int(c.version[2]) << "." << int(c.version[3]);
    }
}

TEST_F(SystemGrid, OutOfListCallCodeStaysThroughOkAndIsCopiedToTheHeader) {
    // 0x0B names no entry of the call code list, so the cell is empty and is reported as invalid
    // under its grid row and column.
    Sys(image, 5, 0) = 0x0B;
    view.Refresh();
    EXPECT_EQ(view.Text(kHeadRows + 5, SystemCol::CallCode), "");
    EXPECT_TRUE(view.InvalidCells().count({kHeadRows + 5, SystemCol::CallCode}));
    const CloneImage before = image;
    // Cells the user has not changed must be skipped here; writing the empty text back would
    // destroy the stored 0x0B.
    view.CommitChangedCells();
    EXPECT_EQ(image, before);
    CopyCallCodesToHeader(image);
    // The header keeps one byte per system from image offset 200 on, and the code is copied even
    // though the list doesn't know it.
    EXPECT_EQ(image[200 + 5], 0x0B);
    EXPECT_EQ(image[200 + 0], 0x00);
}

TEST_F(SystemGrid, SpaceCyclesListsAndTogglesChecks) {
    Sys(image, 0, 3) = 0xC0;  // Moni SW "Both"
    view.Refresh();
    EXPECT_EQ(view.ActionOf(SystemCol::MoniSw, Gesture::Space), CellAction::Cycle);
    // "Both" is 3 in the top two bits; cycling on from it wraps round to "-----", stored as 0.
    view.CycleCell(kHeadRows, SystemCol::MoniSw);
    EXPECT_EQ(view.Text(kHeadRows, SystemCol::MoniSw), "-----");
    EXPECT_EQ(Sys(image, 0, 3) & 0xC0, 0);
    // Check cells cycle too, by flipping their bit: decode code 1 is bit 0 of byte 14.
    view.CycleCell(kHeadRows, SystemCol::DecodeCode1);  // ticked (0) -> not ticked (1)
    EXPECT_EQ(Sys(image, 0, 14) & 0x01, 1);
    EXPECT_EQ(view.ActionOf(SystemCol::CallCode, Gesture::Enter), CellAction::GridList);
    EXPECT_EQ(view.ActionOf(0, Gesture::Space), CellAction::None);
}

TEST_F(SystemGrid, EditorsFollowTheColumnKinds) {
    auto e = view.BeginEdit(kHeadRows, SystemCol::CallCode);
    EXPECT_TRUE(e.allowed);
    // Entries are joined by '|', so the first two take 10 + 1 + 10 = 21 characters.
    EXPECT_EQ(e.comboList.substr(0, 21), "Enc Code-1|Enc Code-2");
    e = view.BeginEdit(kHeadRows, SystemCol::Period1st);
    EXPECT_TRUE(e.allowed);
    // Five characters are enough for the longest period, "12.75".
    EXPECT_EQ(e.maxLength, 5);
    // Checks and the row number have no text editor; a check changes through CycleCell or a paste.
    EXPECT_FALSE(view.BeginEdit(kHeadRows, SystemCol::Duty).allowed);
    EXPECT_FALSE(view.BeginEdit(kHeadRows, 0).allowed);
    // A returned key of 0 means the key is swallowed. The comma passes unchanged because the
    // commit accepts it as a decimal point.
    EXPECT_EQ(view.FilterKey(SystemCol::Period1st, U'a').key, 0u);
    EXPECT_EQ(view.FilterKey(SystemCol::Period1st, U',').key, U',');
    EXPECT_EQ(view.FilterKey(SystemCol::Period1st, 9).key, 0u);  // Tab
    EXPECT_EQ(view.FilterKey(SystemCol::Period1st, 8).key, 8u);  // Backspace
}

// ---- encode and decode views ---------------------------------------------------

namespace {
void SetTone(CloneImage& image, int code, std::uint32_t tenths) {
    ItemMap::SetPackBytesLE(image, code, tenths);
}
}  // namespace

TEST(EncodeGrid, ToneCellsShowFrequenciesAndOkLeavesUntouchedCodes) {
    CloneImage image = ToneFixture::ClearedImage();
    // 0xFFFF marks a tone code as empty; such a code shows as "0.0".
    for (int c = 0; c < 10; ++c) SetTone(image, c, 0xFFFF);
    SetTone(image, 2, 10000);
    // Codes 2 and 5 hold the same tone, so the text "1000.0" alone can't tell which of them a
    // record uses.
    SetTone(image, 5, 10000);
    B10(image, 0x220) = 5;         // record 0: 1st tone code 5
    B10(image, 0x222) = 12;        // 2nd tone outside the list
    B10(image, 0x220 + 16) = 7;    // record 1: an empty entry
    GridViewModel view(EncodeSpec(), image);
    view.Refresh();
    EXPECT_EQ(view.Text(kHeadRows, EncodeCol::Tone1st), "1000.0");
    EXPECT_EQ(view.Text(kHeadRows, EncodeCol::Tone2nd), "-");
    EXPECT_EQ(view.Text(kHeadRows + 1, EncodeCol::Tone1st), "0.0");
    const CloneImage before = image;
    // Writing every cell back from its text would turn code 5 into 2, the first match, and 12 into
    // 255, the value of "-".
    view.CommitChangedCells();
    EXPECT_EQ(image, before);  // duplicates, empty entries and 12 stay as stored

    // A typed or pasted frequency picks the first code with that tone.
    EXPECT_TRUE(view.PasteCell(kHeadRows + 2, EncodeCol::Tone1st, "1000.0"));
    EXPECT_EQ(B10(image, 0x220 + 32), 2);
    EXPECT_TRUE(view.PasteCell(kHeadRows + 2, EncodeCol::Tone2nd, "-"));
    EXPECT_EQ(B10(image, 0x222 + 32), 255);
    // A tone that no code holds can't be stored, so the paste is refused.
    EXPECT_FALSE(view.PasteCell(kHeadRows + 2, EncodeCol::Tone2nd, "999.0"));
    EXPECT_EQ(view.ActionOf(EncodeCol::Tone1st, Gesture::DoubleClick), CellAction::Popup);
    EXPECT_EQ(view.ActionOf(EncodeCol::Tone1st, Gesture::Space), CellAction::None);
}

TEST(DecodeGrid, LedAlertAndRepeatRules) {
    CloneImage image = ToneFixture::ClearedImage();
    GridViewModel view(DecodeSpec(), image);
    view.Refresh();
    // This is byte 3 of decode record 0, held by reference, so each direct write below needs a
    // RefreshRow before the cell is read.
    std::uint8_t& led = B10(image, 0x1A3);
    EXPECT_EQ(view.Text(kHeadRows, DecodeCol::DecodeLed), "OFF");  // mode 0, both bits 0
    // The mode is in the high four bits and two flags are in bits 0 and 1. Mode 0 with just one
    // flag set is neither OFF nor ON, so the cell shows dashes.
    led = 0x02;
    view.RefreshRow(kHeadRows);
    EXPECT_EQ(view.Text(kHeadRows, DecodeCol::DecodeLed), "------");
    led = 0x00;
    view.RefreshRow(kHeadRows);
    view.CycleCell(kHeadRows, DecodeCol::DecodeLed);  // OFF -> ON sets both bits and mode 1
    EXPECT_EQ(led, 0x13);
    EXPECT_EQ(view.Text(kHeadRows, DecodeCol::DecodeLed), "ON");
    view.CycleCell(kHeadRows, DecodeCol::DecodeLed);
    view.CycleCell(kHeadRows, DecodeCol::DecodeLed);  // Blink -> ------
    EXPECT_EQ(view.Text(kHeadRows, DecodeCol::DecodeLed), "------");
    view.CycleCell(kHeadRows, DecodeCol::DecodeLed);  // ------ -> OFF clears everything
    EXPECT_EQ(led, 0x00);

    B10(image, 0x1A4) = 0x10;  // Single
    B10(image, 0x1A5) = 10;
    // While the alert mode is Single the stored repeat of 10 is neither shown nor editable.
    view.RefreshRow(kHeadRows);
    EXPECT_EQ(view.Text(kHeadRows, DecodeCol::AlertRepeat), "------");
    EXPECT_FALSE(view.BeginEdit(kHeadRows, DecodeCol::AlertRepeat).allowed);
    // Cycling the mode also writes the neighbouring byte: the old 10 is replaced by 0 and doesn't
    // reappear, and the repeat cell opens for editing.
    view.CycleCell(kHeadRows, DecodeCol::AlertMode);  // Single -> Repeat: repeat becomes Endless
    EXPECT_EQ(B10(image, 0x1A4), 0x30);
    EXPECT_EQ(B10(image, 0x1A5), 0);
    EXPECT_EQ(view.Text(kHeadRows, DecodeCol::AlertRepeat), "Endless");
    EXPECT_TRUE(view.BeginEdit(kHeadRows, DecodeCol::AlertRepeat).allowed);
}

TEST(DecodeGrid, BeepListAndSampleFiles) {
    CloneImage image = ToneFixture::ClearedImage();
    ItemMap::SetProductType(image, 1);
    GridViewModel view(DecodeSpec(), image);
    view.Refresh();
    EXPECT_EQ(view.BeginEdit(kHeadRows, DecodeCol::Beep).comboList, "-|A|B|C|D|E|F|G");

    // Firmware thresholds compare as decimal: 1.10.02.05 allows all ten.
    ItemMap::SetProductType(image, 2);
    // Just the last part differs between the two versions tried, so all four parts have to take
    // part in the comparison.
    RadioFixture::SetFirmware(image, 0x01, 0x10, 0x02, 0x04);
    EXPECT_FALSE(AllBeepsAllowed(image));
    RadioFixture::SetFirmware(image, 0x01, 0x10, 0x02, 0x05);
    EXPECT_TRUE(AllBeepsAllowed(image));

    // The beep is the high four bits of byte 6: 0x30 gives 3, the letter C. The list ends at 10
    // (J), so 0xB0 gives 11 and no path, as does 0 for "-".
    B10(image, 0x1A6 + 16) = 0x30;  // record 1: beep C
    EXPECT_EQ(SampleFile(image, 1, "/p"), std::filesystem::path("/p/Tone_sample/C.wav"));
    B10(image, 0x1A6 + 16) = 0xB0;  // 11: not a beep
    EXPECT_TRUE(SampleFile(image, 1, "/p").empty());
    EXPECT_TRUE(SampleFile(image, 0, "/p").empty());  // "-"
}

TEST(DecodeGrid, TagAndCallDisplayShowOnlyForDisplayTypes2_5_6) {
    CloneImage image = ToneFixture::ClearedImage();
    GridViewModel view(DecodeSpec(), image);
    // The accepted types have gaps, so 1 and 7 are tried as well: a plain "2 or more" test would
    // fail on 7.
    for (std::uint32_t type : {0u, 1u, 2u, 5u, 6u, 7u}) {
        ItemMap::SetDisplayType(image, type);
        const bool shown = type == 2 || type == 5 || type == 6;
        EXPECT_EQ(view.IsColumnHidden(DecodeCol::Tag), !shown) << type;
        EXPECT_EQ(view.IsColumnHidden(DecodeCol::CallDisp), !shown) << type;
        EXPECT_FALSE(view.IsColumnHidden(DecodeCol::AfMute));
    }
}

TEST(DragBetweenViews, EncodeRecordsAssignCallCodesAndDecodeRecordsTick) {
    CloneImage image = ToneFixture::ClearedImage();
    // All three views share one image, so a drop on the system view changes the same records the
    // other two read.
    GridViewModel encode(EncodeSpec(), image), decode(DecodeSpec(), image), system(SystemSpec(), image);
    encode.Refresh();
    decode.Refresh();
    system.Refresh();
    const DragPayload enc = MakeDragPayload(encode, 2, {kHeadRows + 0, kHeadRows + 2});
    // The payload has a slot per record: a dragged one holds its number counted from 1, the others
    // 0xFF.
    EXPECT_EQ(enc.records[0], 1);
    EXPECT_EQ(enc.records[1], 0xFF);
    EXPECT_EQ(enc.records[2], 3);
    // The column under the pointer decides whether a drop is taken; duty has no use for an encode
    // record.
    EXPECT_FALSE(DropOnSystem(system, enc, kHeadRows + 3, SystemCol::Duty));
    EXPECT_TRUE(DropOnSystem(system, enc, kHeadRows + 3, SystemCol::CallCode));
    EXPECT_EQ(system.Text(kHeadRows + 3, SystemCol::CallCode), "Enc Code-1");
    // The gap between the dragged records closes: records 1 and 3 go to the consecutive systems 3
    // and 4.
    EXPECT_EQ(system.Text(kHeadRows + 4, SystemCol::CallCode), "Enc Code-3");

    // A clear bit means ticked, so the cleared image starts with every decode code ticked and has
    // to be set to 0xFF first.
    B10(image, 0x120 + 14) = 0xFF;  // system 0: no decode code ticked
    system.Refresh();
    const DragPayload dec = MakeDragPayload(decode, 3, {kHeadRows + 1});
    EXPECT_TRUE(DropOnSystem(system, dec, kHeadRows, SystemCol::DecodeCode1));
    // The dragged record picks the bit, not the column it was dropped on: decode record 2 clears
    // bit 1, so 0xFF becomes 0xFD.
    EXPECT_EQ(B10(image, 0x120 + 14), 0xFD);  // code 2 ticked = 0
    EXPECT_EQ(system.Text(kHeadRows, SystemCol::DecodeCode1 + 1), " ");
}
