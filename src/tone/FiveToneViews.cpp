/*
 * Builds the descriptions of the 5-tone system, encode and decode grids: their columns, headers,
 * visibility rules, key filters and the bindings between cells and the image. A grid cell reads
 * its fields from the CloneImage and writes them back through those bindings, so related columns
 * affect each other only through the stored record. Public functions pick record counts and lists
 * for the image at hand, then call the builders in the unnamed namespace. The rest serves the
 * views around the grids: popup captions, dragging encode or decode numbers onto a system,
 * adjusting a cell before it is edited and finding a beep's sample file. Rows and records differ
 * in the decode grid, whose last row stands for GroupRecord, so code holding a row must convert it
 * first.
 */
#include "tone/FiveToneViews.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsTone.h"
#include "image/Model.h"
#include "image/RadioImagePrep.h"
#include "image/TagCharRule.h"
#include "language/Language.h"
#include "tone/FiveToneLists.h"
#include "tone/ToneTables.h"
#include "tone/TwoToneViews.h"

namespace FiveToneViews {

using namespace GridView;
using namespace FiveToneLists;
using ToneTables::CheckMarkList;
using ToneTables::CheckMarkListActiveLow;

namespace {

// The stride is the distance between two records of the same kind. Decode and encode fields share
// one item table but not one stride, so every access to a code field must pass the stride of its
// own kind.
constexpr std::uint32_t SystemStride = 16, DecodeStride = 32, EncodeStride = 16;

// Fields of a system record (stride 16).
namespace Sys {
// These are indexes into Tone5SystemItems, not offsets in the image. DecodeCode1 is the first of
// eight consecutive entries, 15 to 22, reached as DecodeCode1 + k; AutoResetTime follows at 23.
constexpr int MoniSw = 0, ChSw = 1, PttSw = 2, CdComp = 3, SprImp = 4, IdFlow = 5, AniTrans = 6, Backup = 7,
              Duty = 8, AutoResetBeep = 9, RepeaterFormat = 10, CallIdFormat = 11, RepeaterCode = 12,
              CallCode = 13, IdCode = 14, DecodeCode1 = 15, AutoResetTime = 23;
}
// Fields of a decode record (stride 32) and of an encode record (stride 16).
namespace Dec {
// Indexes into Tone5CodeItems, to be used with DecodeStride. Digit1 starts a run of eight (1 to 8)
// and Acc1 a run of four (23 to 26), so nothing else may be given a number inside those runs.
constexpr int Count = 0, Digit1 = 1, DecIdDisp = 9, CallDisp = 10, MuteMode = 11, Scan = 12, Stun = 13,
              AutoTx = 14, EmgOff = 15, LedMode = 16, LedColorHigh = 17, LedColorLow = 18, AlertMode = 20,
              AlertRepeat = 21, Beep = 22, Acc1 = 23, TranspondType = 27, Type7Low = 28, Type7High = 29,
              TranspondTxLed = 30, TranspondEncode = 31;
}
namespace Enc {
// Indexes into the same Tone5CodeItems table as the decode fields, but starting at 64 and to be
// used with EncodeStride. Digit1 covers 65 to 72 and InputDigit1 covers 73 to 80.
constexpr int Count = 64, Digit1 = 65, InputDigit1 = 73, Ext1st = 81, Sel = 82, MuteMode = 83, OverWrt = 84,
              GrpDgt = 85, TransDec = 86, TransBeep = 87;
}

std::uint32_t ReadSys(int field, const CloneImage& image, int r) {
    return ItemMap::ReadImageField(ItemMap::Tone5SystemItems[field], image, static_cast<std::uint32_t>(r),
                                   SystemStride);
}
void WriteSys(int field, CloneImage& image, int r, std::uint32_t v) {
    ItemMap::WriteImageField(ItemMap::Tone5SystemItems[field], image, static_cast<std::uint32_t>(r), SystemStride, v);
}
// The caller passes the stride because the field index alone does not carry it; a decode field
// read with the encode stride would land in the wrong record for any r above 0.
std::uint32_t ReadCode(int field, const CloneImage& image, int r, std::uint32_t stride) {
    return ItemMap::ReadImageField(ItemMap::Tone5CodeItems[field], image, static_cast<std::uint32_t>(r), stride);
}
void WriteCode(int field, CloneImage& image, int r, std::uint32_t stride, std::uint32_t v) {
    ItemMap::WriteImageField(ItemMap::Tone5CodeItems[field], image, static_cast<std::uint32_t>(r), stride, v);
}

// Binds a column whose list values are exactly the stored values. Columns that need a translation
// or a condition start from this and replace single functions, or set their own from the
// beginning.
ColumnBinding SysField(ItemList list, int field) {
    return ListBinding(
        list, [field](const CloneImage& image, int r) { return ReadSys(field, image, r); },
        [field](CloneImage& image, int r, std::uint32_t v) { WriteSys(field, image, r, v); });
}

// The counterpart of SysField for decode and encode records; the stride is captured with the field
// so that the two stay together.
ColumnBinding CodeField(ItemList list, int field, std::uint32_t stride) {
    return ListBinding(
        list, [field, stride](const CloneImage& image, int r) { return ReadCode(field, image, r, stride); },
        [field, stride](CloneImage& image, int r, std::uint32_t v) { WriteCode(field, image, r, stride, v); });
}

// The record numbers; the group record shows its caption.
ColumnBinding Number(std::string groupText = {}, int groupRecord = -1) {
    // The capture copies the stock format before the assignment replaces it, so the new function
    // calls the old one and not itself. With the default groupRecord of -1 no record matches, and
    // every row shows its number.
    ColumnBinding b = RecordNumberBinding();
    b.format = [groupText, groupRecord, number = b.format](const CloneImage& image, int r) {
        return r == groupRecord ? CellValue{groupText, false} : number(image, r);
    };
    return b;
}

// The digit code of a decode or encode record.
ColumnBinding DigitCode(int countField, int digit1, std::uint32_t stride) {
    // The code is one cell but nine stored fields: a digit count and eight digits. It therefore
    // has a store function that takes the whole text instead of a write function for a single
    // value.
    ColumnBinding b;
    b.format = [=](const CloneImage& image, int r) {
        std::array<std::uint32_t, 8> digits{};
        for (int k = 0; k < 8; ++k) digits[static_cast<std::size_t>(k)] = ReadCode(digit1 + k, image, r, stride);
        return CellValue{CodeText(ReadCode(countField, image, r, stride), digits), false};
    };
    b.store = [=](CloneImage& image, int r, std::string_view text) {
        // Nothing is written when ParseCode gives no result, which happens for more than eight
        // valid digits. Text with an invalid character gives an empty list instead, which is
        // stored as a code of length 0.
        const auto digits = ParseCode(text);
        if (!digits) return false;
        WriteCode(countField, image, r, stride, static_cast<std::uint32_t>(digits->size()));
        // Only the digits in use are written. Typing "12" over "12345" stores count 2 and digits 1
        // and 2, while the old 3, 4 and 5 stay in the record; they do not show because CodeText
        // stops at the count.
        for (std::size_t k = 0; k < digits->size(); ++k)
            WriteCode(digit1 + static_cast<int>(k), image, r, stride, (*digits)[k]);
        return true;
    };
    return b;
}

// Gives the key as it should appear in a code cell, or 0 for one that a code cannot hold. Letters
// a to e become capitals, so 'c' gives 'C'; F is refused here just as ParseCode refuses it.
char32_t CodeKey(char32_t key) {
    if (key >= 'a' && key <= 'e') return key - 'a' + 'A';
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'E')) return key;
    return 0;
}
char32_t TagKey(char32_t key) {
    return CurrentTagCharRule().NormalizeChar(key);
}

constexpr ColumnStates AllStates(std::uint8_t s) {
    return StatesInVariants(s);
}
constexpr ColumnStates Variant0(std::uint8_t s) {
    return StatesInVariants(s, 0, 0);
}

// Starts every header cell as {0, 0}, meaning covered by a neighbour. The builders then give the
// top left cell of each visible header its {rows, columns}; a cell left at {0, 0} must lie inside
// one of those areas.
HeaderSpanRows Covered(int rows, int cols) {
    return HeaderSpanRows(static_cast<std::size_t>(rows),
                          std::vector<HeaderSpan>(static_cast<std::size_t>(cols), HeaderSpan{0, 0}));
}

// The keys of the lists the system view's form translates (its columns' and
// those of the popup captions and the decode view's group row) and of the
// decode view's columns.
constexpr int SystemRid(int control) {
    return MakeRID(0, SystemFormId, control);
}
constexpr int DecodeRid(int control) {
    return MakeRID(0, DecodeFormId, control);
}
// The rows that name a system in a popup's caption, and the decode view's
// group row.
constexpr int GroupCaptionRid = SystemRid(3901), FormatCaptionRid = SystemRid(3902), CodeCaptionRid = SystemRid(3903),
              TranspondCaptionRid = SystemRid(3904), SystemNoRid = SystemRid(3905);

bool HiddenState(int state) {
    return GridView::StateHides(state);
}

// The unit is passed even when the format uses only the number, as in "%.1f"; printf-style
// functions ignore surplus arguments. Results longer than 63 characters are cut off.
std::string Sprintf(const char* format, double value, const char* unit = "") {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value, unit);
    return buf;
}

// ---- the system view ------------------------------------------------------------------
// clang-format off
constexpr GridColumnSpec kSystemColumns[] = {
    {0, 0, 34, {}, CellKind::ReadOnly, 0, 0, 0, 0, 0},
    {1, 0, 48, {}, CellKind::Value, 0, 0, 6, 6, 0},
    {2, 0, 41, {}, CellKind::Value, 0, 0, 6, 6, 0},
    {3, 0, 48, {}, CellKind::Value, 0, 0, 6, 6, 0},
    {4, 0, 41, {}, CellKind::Value, 0, 0, 6, 6, 0},
    {5, 0, 27, {}, CellKind::Value, 0, 0, 6, 6, 0},
    {6, 0, 41, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {7, 0, 48, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {8, 0, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {9, 0, 41, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {10, 0, 62, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {11, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {12, 0, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {13, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {14, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {15, 0, 76, {}, CellKind::Text, 5, 2, 2, 2, 0},
    {16, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {17, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {18, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {19, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {20, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {21, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {22, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {23, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {24, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
};
// clang-format on

std::vector<GridColumnSpec> SystemColumns(ItemList formats) {
    std::vector<GridColumnSpec> out(std::begin(kSystemColumns), std::end(kSystemColumns));
    // One entry for each of columns 0 to 16. The eight decode code columns, 17 to 24, lie past the
    // end of this array and get the active-low check list in the loop below, so a column inserted
    // before them needs an entry here.
    const ItemList lists[] = {{},
                              formats,
                              FiveToneRepeaterCodeList,
                              formats,
                              FiveToneEncodeCodeList,
                              FiveToneEncodeCodeList,
                              FiveToneMonitorSwitchList,
                              FiveToneChannelSwitchList,
                              CheckMarkList,
                              FiveToneIdFlowList,
                              FiveToneAniTransmitList,
                              CheckMarkListActiveLow,
                              CheckMarkListActiveLow,
                              CheckMarkList,
                              CheckMarkListActiveLow,
                              FiveToneAutoResetTimeList,
                              CheckMarkListActiveLow};
    for (std::size_t i = 0; i < out.size(); ++i) out[i].list = i < std::size(lists) ? lists[i] : CheckMarkListActiveLow;
    return out;
}

// Only 0 to 31 count as a repeater code, one for each of the 32 encode records. 255 and any other
// value above 31 mean the system has none, which blanks and locks its repeater format.
bool HasRepeaterCode(const CloneImage& image, int r) {
    const std::uint32_t code = ReadSys(Sys::RepeaterCode, image, r);
    return code != 255 && code <= 31;
}

ViewSpec MakeSystemSpec(bool tp40) {
    // The two column sets differ only in the format list of columns 1 and 3. Each is built on the
    // first call and reused by later specs.
    static const std::vector<GridColumnSpec> withTp40 = SystemColumns(FiveToneFormatList);
    static const std::vector<GridColumnSpec> withoutTp40 = SystemColumns(FiveToneFormatListNoTp40);
    static const std::vector<ColumnStates> states = [] {
        std::vector<ColumnStates> s(SystemCol::Count, ColumnStates{});
        s[SystemCol::Backup] = AllStates(3);
        // These are the columns for Decode Code 6 to 8. They are treated apart from codes 1 to 5
        // because a type with six decode rows has only five ordinary decode records, as
        // DecodeRowCount shows.
        s[22] = s[23] = s[24] = Variant0(3);
        return s;
    }();
    const ItemList formats = tp40 ? FiveToneFormatList : FiveToneFormatListNoTp40;
    ViewSpec v;
    v.columns = tp40 ? withTp40 : withoutTp40;
    v.states = states;
    v.headerRows = 3;
    // The first row repeats the title in each column and the second repeats each group caption;
    // the spans below merge the repeats into one cell. The three rows must each end up with one
    // entry per column.
    std::vector<std::string> r0(SystemCol::Count, "5-Tone System"), r1, r2;
    r0[0] = "";
    r1 = {"Sys\nNo.", "Repeater", "Repeater", "Call/ID Code", "Call/ID Code", "Call/ID Code", "Moni\nSW",
          "CH\nSW", "PTT\nSW", "ID\nFlow", "ANI\nTrans", "C/D\nComp", "Spr\nimp", "Duty", "Back\nup",
          "Auto Reset", "Auto Reset"};
    r2 = {"Sys\nNo.", "Table", "Code", "Table", "Call", "ID", "Moni\nSW", "CH\nSW", "PTT\nSW", "ID\nFlow",
          "ANI\nTrans", "C/D\nComp", "Spr\nimp", "Duty", "Back\nup", "Time", "Beep"};
    // Adds columns 17 to 24 to the 17 captions already listed, which makes 25 in both rows.
    for (int k = 1; k <= 8; ++k) {
        r1.push_back("Decode Code");
        r2.push_back(std::to_string(k));
    }
    v.headers = {r0, r1, r2};
    // Spans are {rows, columns}. For example, {1, 3} at column 3 of the second row puts "Call/ID
    // Code" over "Table", "Call" and "ID", while {2, 1} lets "Moni SW" fill the second and third
    // rows.
    HeaderSpanRows spans = Covered(3, SystemCol::Count);
    spans[0][0] = {1, 1};
    spans[0][1] = {1, 24};
    spans[1][0] = {2, 1};
    spans[1][1] = {1, 2};
    spans[1][3] = {1, 3};
    for (int c = 6; c <= 14; ++c) spans[1][static_cast<std::size_t>(c)] = {2, 1};
    spans[1][15] = {1, 2};
    spans[1][17] = {1, 8};
    // Only columns with a caption of their own in the third row are opened here. Columns 0 and 6
    // to 14 stay covered, since their second-row cell already reaches down.
    for (int c : {1, 2, 3, 4, 5}) spans[2][static_cast<std::size_t>(c)] = {1, 1};
    for (int c = 15; c < SystemCol::Count; ++c) spans[2][static_cast<std::size_t>(c)] = {1, 1};
    v.headerSpans = spans;

    v.bindings.resize(SystemCol::Count);
    v.bindings[0] = Number();
    auto& repeaterTable = v.bindings[1];
    // The format is stored in the record even when no repeater code is set, but it has no effect
    // on the cell then: the cell is blank, and the write below leaves the stored value alone.
    repeaterTable.format = [formats](const CloneImage& image, int r) {
        if (!HasRepeaterCode(image, r)) return CellValue{};
        return ListCell(formats, ReadSys(Sys::RepeaterFormat, image, r));
    };
    repeaterTable.write = [](CloneImage& image, int r, std::uint32_t value) {
        if (HasRepeaterCode(image, r)) WriteSys(Sys::RepeaterFormat, image, r, value);
    };
    v.bindings[2] = SysField(FiveToneRepeaterCodeList, Sys::RepeaterCode);
    v.bindings[3] = SysField(formats, Sys::CallIdFormat);
    v.bindings[4] = SysField(FiveToneEncodeCodeList, Sys::CallCode);
    v.bindings[5] = SysField(FiveToneEncodeCodeList, Sys::IdCode);
    v.bindings[6] = SysField(FiveToneMonitorSwitchList, Sys::MoniSw);
    v.bindings[7] = SysField(FiveToneChannelSwitchList, Sys::ChSw);
    v.bindings[8] = SysField(CheckMarkList, Sys::PttSw);
    auto& idFlow = v.bindings[9];
    // Only format and cycle are replaced below; the write function from SysField stays in place
    // and stores the value it is given, whatever the call format is.
    idFlow = SysField(FiveToneIdFlowList, Sys::IdFlow);
    // With TP40 the radio always sends call and ID: the cell says so and
    // stepping it changes nothing; the stored bits stay as they are.
    idFlow.format = [](const CloneImage& image, int r) {
        // 11 is the call format value treated as TP40 here and in the cycle function; both tests
        // must change together, or the cell would show a fixed text and still step the stored
        // value.
        const bool isTp40 = ReadSys(Sys::CallIdFormat, image, r) == 11;
        return ListCell(FiveToneIdFlowList, isTp40 ? 1u : ReadSys(Sys::IdFlow, image, r));
    };
    idFlow.cycle = [](CloneImage& image, int r, std::string_view text) {
        if (ReadSys(Sys::CallIdFormat, image, r) == 11) return;
        // The next value is looked up from the text in the cell, not from the stored field. When
        // the lookup gives nothing, the record is left unchanged.
        if (auto next = NextListValue(FiveToneIdFlowList, text))
            WriteSys(Sys::IdFlow, image, r, static_cast<std::uint32_t>(*next));
    };
    v.bindings[10] = SysField(FiveToneAniTransmitList, Sys::AniTrans);
    v.bindings[11] = SysField(CheckMarkListActiveLow, Sys::CdComp);
    auto& sprImp = v.bindings[12];
    sprImp = SysField(CheckMarkListActiveLow, Sys::SprImp);
    // Complement needs superimpose: unticking it unticks C/D Comp too.
    sprImp.cycle = [](CloneImage& image, int r, std::string_view text) {
        const auto next = NextListValue(CheckMarkListActiveLow, text);
        if (!next) return;
        // The list is active low, so 0 is ticked and 1 is unticked. Stepping to 1 therefore also
        // sets CdComp to 1, while stepping back to 0 leaves CdComp unticked until the user ticks
        // it.
        WriteSys(Sys::SprImp, image, r, static_cast<std::uint32_t>(*next));
        if (*next == 1) WriteSys(Sys::CdComp, image, r, 1);
    };
    v.bindings[13] = SysField(CheckMarkList, Sys::Duty);
    v.bindings[14] = SysField(CheckMarkListActiveLow, Sys::Backup);
    auto& resetTime = v.bindings[15];
    // The time is stored in steps of half a second: 3 shows as 1.5 followed by the unit, which is
    // the text of the list's second row. 0 has a text of its own, the list's first row.
    resetTime.format = [](const CloneImage& image, int r) {
        const std::uint32_t value = ReadSys(Sys::AutoResetTime, image, r);
        const ItemList rows = ListRows(FiveToneAutoResetTimeList);
        if (value == 0) return CellValue{rows[0].text, false};
        return CellValue{Sprintf("%.1f %s", value * 0.5, rows[1].text), false};
    };
    // Turns what the user typed back into half-second steps. The text for 0 is compared first
    // because it need not be a number; after that a comma counts as a decimal point.
    resetTime.parse = [](const CloneImage&, std::string_view text) -> std::optional<std::uint32_t> {
        const ItemList rows = ListRows(FiveToneAutoResetTimeList);
        if (text == rows[0].text) return 0u;
        std::string t(text);
        for (char& c : t)
            if (c == ',') c = '.';
        // Reading stops at the first character that is not part of a number, so a trailing unit
        // does no harm. Half steps round towards zero: "1.7" gives 3.4, is stored as 3 and shows
        // as 1.5.
        const double steps = std::trunc(std::strtod(t.c_str(), nullptr) * 2.0);
        // The test is written as a negation because every comparison with NaN is false. Text
        // without a number reads as 0 and ends here too, as do negative times.
        if (!(steps > 0)) return 0u;  // also NaN
        // 255 is the upper limit, which is 127.5 seconds; a longer time is cut to it instead of
        // wrapping round.
        return steps > 255 ? 255u : static_cast<std::uint32_t>(steps);
    };
    resetTime.write = [](CloneImage& image, int r, std::uint32_t value) { WriteSys(Sys::AutoResetTime, image, r, value); };
    v.bindings[16] = SysField(CheckMarkListActiveLow, Sys::AutoResetBeep);
    for (int k = 0; k < 8; ++k)
        v.bindings[static_cast<std::size_t>(SystemCol::DecodeCode1 + k)] =
            SysField(CheckMarkListActiveLow, Sys::DecodeCode1 + k);

    v.printListOf = ToneTables::CheckPrintTwin;
    v.keyFilter = ByCharacter([](int col, char32_t key) -> char32_t {
        // Both decimal marks are let through because parse accepts either one. The conditional
        // applies to the whole chain of tests, so any other key gives 0.
        if (col == SystemCol::AutoResetTime) return (key >= '0' && key <= '9') || key == '.' || key == ',' ? key : 0;
        return key < 0x80 ? key : 0;
    });
    // The repeater format is written only while the system has a repeater
    // code: a pasted row sets the code first.
    v.pasteLastColumn = SystemCol::RepeaterTable;
    // Ties each list to the key under which its texts are translated. The format list must be the
    // variant chosen above, the same one the columns carry; the check mark lists have no entry.
    v.listRids = {{formats, SystemRid(3301)},
                  {FiveToneRepeaterCodeList, SystemRid(3302)},
                  {FiveToneEncodeCodeList, SystemRid(3303)},
                  {FiveToneMonitorSwitchList, SystemRid(3304)},
                  {FiveToneChannelSwitchList, SystemRid(3305)},
                  {FiveToneIdFlowList, SystemRid(3306)},
                  {FiveToneAniTransmitList, SystemRid(3307)},
                  {FiveToneAutoResetTimeList, SystemRid(3310)}};
    v.adjustEdit = AdjustSystemEdit;
    return v;
}

// ---- the encode view ------------------------------------------------------------------
// clang-format off
constexpr GridColumnSpec kEncodeColumns[] = {
    {0, 0, 34, {}, CellKind::ReadOnly, 0, 0, 0, 0, 0},
    {1, 0, 55, {}, CellKind::Text, 8, 2, 2, 2, 0},
    {2, 0, 69, {}, CellKind::Text, 8, 2, 2, 2, 0},
    {3, 0, 41, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {4, 0, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {5, 0, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {6, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {7, 0, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {8, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {9, 0, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {10, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {11, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {12, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {13, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {14, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {15, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {16, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {17, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
};
// clang-format on

ViewSpec MakeEncodeSpec() {
    static const std::vector<GridColumnSpec> columns = [] {
        std::vector<GridColumnSpec> out(std::begin(kEncodeColumns), std::end(kEncodeColumns));
        // The lists set here must agree with those in the bindings further down: columns 4 to 9
        // are active low, where 0 is a tick, and the input digits 10 to 17 use the other check
        // list. A mismatch would make a tick mean opposite things in the column and in its
        // binding.
        out[3].list = FiveToneEncodeMuteModeList;
        for (int c = 4; c <= 9; ++c) out[static_cast<std::size_t>(c)].list = CheckMarkListActiveLow;
        for (int c = 10; c <= 17; ++c) out[static_cast<std::size_t>(c)].list = CheckMarkList;
        return out;
    }();
    static const std::vector<ColumnStates> states = [] {
        std::vector<ColumnStates> s(EncodeCol::Count, ColumnStates{});
        // These are the tag, the Sel column and the eight input digits, the same columns the shown
        // function below tests for. A column added to one place needs adding to the other.
        for (int c : {2, 5, 10, 11, 12, 13, 14, 15, 16, 17}) s[static_cast<std::size_t>(c)] = AllStates(5);
        s[6] = Variant0(3);
        return s;
    }();
    ViewSpec v;
    v.columns = columns;
    v.states = states;
    // Fixed at 32 for every image, which is why HasRepeaterCode takes 0 to 31 as valid.
    v.records = 32;
    std::vector<std::string> r0(EncodeCol::Count, "5-Tone Encode"), r1, r2;
    r0[0] = "";
    r1 = {"Enc\nNo.", "Encode\nCode", "TAG", "Mute\nMode", "Ext\n1st", "Sel", "Over\nWrt", "Trans", "Trans",
          "Grp\nDgt"};
    r2 = {"Enc\nNo.", "Encode\nCode", "TAG", "Mute\nMode", "Ext\n1st", "Sel", "Over\nWrt", "Dec", "Beep",
          "Grp\nDgt"};
    for (int k = 1; k <= 8; ++k) {
        r1.push_back("Input Digit");
        r2.push_back(std::to_string(k));
    }
    v.headers = {r0, r1, r2};
    HeaderSpanRows spans = Covered(3, EncodeCol::Count);
    spans[0][0] = {1, 1};
    spans[0][1] = {1, 17};
    // These headers have no second level and reach down two rows. The others sit under "Trans" or
    // "Input Digit" and are opened one by one in the third row.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 9}) spans[1][static_cast<std::size_t>(c)] = {2, 1};
    spans[1][7] = {1, 2};
    spans[1][10] = {1, 8};
    for (int c : {7, 8, 10, 11, 12, 13, 14, 15, 16, 17}) spans[2][static_cast<std::size_t>(c)] = {1, 1};
    v.headerSpans = spans;

    v.bindings.resize(EncodeCol::Count);
    v.bindings[0] = Number();
    v.bindings[1] = DigitCode(Enc::Count, Enc::Digit1, EncodeStride);
    v.bindings[2].format = [](const CloneImage& image, int r) {
        return CellValue{ItemMap::GetTone5EncodeTag(image, r), false};
    };
    v.bindings[2].store = [](CloneImage& image, int r, std::string_view text) {
        return ItemMap::SetTone5EncodeTag(image, r, text) != 0;
    };
    v.bindings[3] = CodeField(FiveToneEncodeMuteModeList, Enc::MuteMode, EncodeStride);
    v.bindings[4] = CodeField(CheckMarkListActiveLow, Enc::Ext1st, EncodeStride);
    v.bindings[5] = CodeField(CheckMarkListActiveLow, Enc::Sel, EncodeStride);
    v.bindings[6] = CodeField(CheckMarkListActiveLow, Enc::OverWrt, EncodeStride);
    v.bindings[7] = CodeField(CheckMarkListActiveLow, Enc::TransDec, EncodeStride);
    v.bindings[8] = CodeField(CheckMarkListActiveLow, Enc::TransBeep, EncodeStride);
    v.bindings[9] = CodeField(CheckMarkListActiveLow, Enc::GrpDgt, EncodeStride);
    for (int k = 0; k < 8; ++k)
        v.bindings[static_cast<std::size_t>(EncodeCol::InputDigit1 + k)] =
            CodeField(CheckMarkList, Enc::InputDigit1 + k, EncodeStride);
    // A state that hides the column is decided first. In states 2 and 5 the tag, Sel and input
    // digits depend on the image as well: they disappear when it is of the plain kind. All
    // remaining columns are shown.
    v.shown = [](const CloneImage& image, int col, int state) {
        if (HiddenState(state)) return false;
        if (state == 2 || state == 5)
            if (col == EncodeCol::Tag || col == EncodeCol::Sel || col >= EncodeCol::InputDigit1)
                return !Model::IsPlainKind(image);
        return true;
    };
    v.printListOf = ToneTables::CheckPrintTwin;
    v.listRids = {{FiveToneEncodeMuteModeList, MakeRID(0, EncodeFormId, 3301)}};
    v.keyFilter = ByCharacter([](int col, char32_t key) -> char32_t {
        // Code and tag are the only text columns, so only their keys are checked or converted;
        // keys in the other columns pass unchanged.
        if (col == EncodeCol::Code) return CodeKey(key);
        if (col == EncodeCol::Tag) return TagKey(key);
        return key;
    });
    return v;
}

// ---- the decode view ------------------------------------------------------------------
// clang-format off
constexpr GridColumnSpec kDecodeColumns[] = {
    {0, 0, 34, {}, CellKind::ReadOnly, 0, 0, 0, 0, 0},
    {1, 0, 55, {}, CellKind::Text, 8, 2, 2, 2, 0},
    {2, 0, 69, {}, CellKind::Text, 8, 2, 2, 2, 0},
    {3, 0, 55, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {4, 0, 83, {}, CellKind::Value, 0, 0, 6, 6, 0},
    {5, 0, 55, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {6, 0, 48, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {7, 0, 48, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {8, 0, 48, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {9, 0, 55, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {10, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {11, 0, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {12, 0, 86, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {13, 0, 55, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {14, 0, 55, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {15, 0, 55, {}, CellKind::DropDown, 0, 3, 3, 3, 0},
    {16, 0, 41, {}, CellKind::DropDown, 0, 3, 3, 3, 3},
    {17, 0, 41, {}, CellKind::Value, 0, 1, 1, 1, 0},
    {18, 0, 41, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {19, 0, 41, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {20, 0, 41, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {21, 0, 41, {}, CellKind::Value, 0, 4, 4, 4, 0},
};
// clang-format on

std::uint32_t LedColour(const CloneImage& image, int rec) {
    // The colour is split over two separate fields. High 1 and low 0 give colour 2, and both set
    // give 3; 0 stands for no colour.
    return 2 * ReadCode(Dec::LedColorHigh, image, rec, DecodeStride) + ReadCode(Dec::LedColorLow, image, rec, DecodeStride);
}
void WriteLedColour(CloneImage& image, int rec, std::uint32_t colour) {
    // The reverse of LedColour: colour 2 stores high 1 and low 0. Bits above the lowest two are
    // dropped.
    WriteCode(Dec::LedColorHigh, image, rec, DecodeStride, (colour >> 1) & 1);
    WriteCode(Dec::LedColorLow, image, rec, DecodeStride, colour & 1);
}
void WriteLedMode(CloneImage& image, int rec, std::uint32_t v) {
    // 255 is the list value for no LED and is not stored as a mode. It is stored as mode 0 with
    // colour 0, the pair that the column's format turns back into 255. Mode 0 with another colour
    // remains a setting of its own.
    if (v == 255) {
        WriteLedColour(image, rec, 0);
        WriteCode(Dec::LedMode, image, rec, DecodeStride, 0);
    } else {
        WriteCode(Dec::LedMode, image, rec, DecodeStride, v);
    }
}
// In the one-group mode a stored "Start" means "Group": the cell shows it so,
// and a "Start" chosen there is stored as "Drop".
std::uint32_t ScanShown(const CloneImage& image, std::uint32_t stored) {
    return Version::HasFeatureFlag(image) && stored == 2 ? 3u : stored;
}
std::uint32_t ScanStored(const CloneImage& image, std::uint32_t chosen) {
    // This does not mirror ScanShown: with the flag set, a chosen 2 is stored as 1 and a chosen 3
    // stays 3. A 2 that was already in the image still shows as 3.
    return Version::HasFeatureFlag(image) && chosen == 2 ? 1u : chosen;
}
// Beeps H-J only where the firmware plays them: elsewhere a stored H-J shows
// and is written as no beep.
std::uint32_t BeepShown(const CloneImage& image, std::uint32_t stored) {
    // Only 8 to 10 are replaced, so a stored 9 becomes 0 and a stored 7 stays 7. The function
    // serves display, writing and the sample file alike, which keeps the three in step.
    return !TwoToneViews::AllBeepsAllowed(image) && stored >= 8 && stored <= 10 ? 0u : stored;
}

// Packs the type and its parameter into one number that can match a list row: the type goes above
// the low byte, the parameter into it. Type 3 with encode record 5 gives 0x305, type 7 with high 2
// and low 4 gives 0x724, and type 1 gives 0x100.
std::uint32_t TranspondValue(const CloneImage& image, int rec) {
    const std::uint32_t type = ReadCode(Dec::TranspondType, image, rec, DecodeStride);
    if (type == 3) return 0x300 + ReadCode(Dec::TranspondEncode, image, rec, DecodeStride);
    if (type == 7)
        return 0x700 + 16 * ReadCode(Dec::Type7High, image, rec, DecodeStride) +
               ReadCode(Dec::Type7Low, image, rec, DecodeStride);
    return type * 256;
}
void WriteTranspond(CloneImage& image, int rec, std::uint32_t v) {
    // Takes apart what TranspondValue packs: 0x724 gives type 7 and low byte 0x24, which is stored
    // as high 2 and low 4. Parameters that belong to another type keep their stored values.
    const std::uint32_t type = (v >> 8) & 7, low = v & 0xFF;
    WriteCode(Dec::TranspondType, image, rec, DecodeStride, type);
    if (type == 3) WriteCode(Dec::TranspondEncode, image, rec, DecodeStride, low);
    if (type == 7) {
        WriteCode(Dec::Type7High, image, rec, DecodeStride, low >> 4);
        WriteCode(Dec::Type7Low, image, rec, DecodeStride, low & 0xF);
    }
}

// The cells that the group record does not have. Bindings, takesInput and the edit check all come
// back to this one list, directly or through the spec.
bool GroupHides(int col) {
    return col == DecodeCol::Code || col == DecodeCol::TranspondTxLed || col == DecodeCol::TranspondCode ||
           col == DecodeCol::AutoTx;
}

// Maps the row's record index to the decode record (the last row is the
// group record) and keeps the group row's hidden cells empty and unwritten.
ColumnBinding ForDecodeRow(ColumnBinding b, int col, int rows) {
    // With six rows, rows 0 to 4 map to records 0 to 4 and row 5 maps to GroupRecord, whatever the
    // row count. The functions inside the wrapped binding thus receive record numbers and need not
    // know about rows.
    auto rec = [rows](int r) { return r == rows - 1 ? GroupRecord : r; };
    auto hidden = [col, rec](int r) { return rec(r) == GroupRecord && GroupHides(col); };
    // Each function is wrapped only if the original has it, so a column without, say, a store
    // function still has none afterwards. Parse is passed on as it is because it takes no row.
    ColumnBinding out;
    if (b.format)
        out.format = [=](const CloneImage& image, int r) { return hidden(r) ? CellValue{} : b.format(image, rec(r)); };
    out.parse = b.parse;
    if (b.write)
        out.write = [=](CloneImage& image, int r, std::uint32_t v) {
            if (!hidden(r)) b.write(image, rec(r), v);
        };
    if (b.cycle)
        out.cycle = [=](CloneImage& image, int r, std::string_view text) {
            if (!hidden(r)) b.cycle(image, rec(r), text);
        };
    if (b.store)
        out.store = [=](CloneImage& image, int r, std::string_view text) {
            return !hidden(r) && b.store(image, rec(r), text);
        };
    return out;
}

// Which radios show each column of the decode grid.
const std::vector<ColumnStates>& DecodeStates() {
    static const std::vector<ColumnStates> states = [] {
        std::vector<ColumnStates> s(DecodeCol::Count, ColumnStates{});
        // Tag and the two display columns; the shown function in MakeDecodeSpec names the same
        // three and hides them for the plain kind.
        for (int c : {2, 5, 6}) s[static_cast<std::size_t>(c)] = AllStates(5);
        for (int c : {13, 18, 19, 20, 21}) s[static_cast<std::size_t>(c)] = AllStates(3);
        return s;
    }();
    return states;
}

// The decode grid's columns with their lists, made once.
const std::vector<GridColumnSpec>& DecodeColumns(ItemList transpond) {
    static const std::vector<GridColumnSpec> columns = [transpond] {
        std::vector<GridColumnSpec> out(std::begin(kDecodeColumns), std::end(kDecodeColumns));
        const ItemList lists[] = {{},
                                  {},
                                  {},
                                  CheckMarkListActiveLow,
                                  transpond,
                                  FiveToneDecodeIdDisplayList,
                                  FiveToneDecodeCallDisplayList,
                                  FiveToneDecodeMuteModeList,
                                  FiveToneDecodeScanList,
                                  FiveToneDecodeStunList,
                                  CheckMarkListActiveLow,
                                  CheckMarkListActiveLow,
                                  FiveToneDecodeLedModeList,
                                  FiveToneDecodeLedColorList,
                                  FiveToneDecodeAlertModeList,
                                  FiveToneDecodeAlertRepeatList,
                                  FiveToneDecodeBeepList,
                                  {},
                                  FiveToneDecodeAccControlList,
                                  FiveToneDecodeAccControlList,
                                  FiveToneDecodeAccControlList,
                                  FiveToneDecodeAccControlList};
        // Unlike the system columns there is no fallback list, so the array above must have an
        // entry for each of the 22 columns, an empty one where the column has no list.
        for (std::size_t i = 0; i < out.size(); ++i) out[i].list = lists[i];
        return out;
    }();
    return columns;
}

// The decode grid's three header rows and the cells each header spans.
void SetDecodeHeaders(ViewSpec& v) {
    std::vector<std::string> r0(DecodeCol::Count, "5-Tone Decode"), r1, r2;
    r0[0] = "";
    r1 = {"Dec\nNo.", "Decode\nCode", "TAG", "Transpond", "Transpond", "Dec/ID\nDisp", "Call\nDisp", "Mute\nMode",
          "Scan", "Stun", "Auto\nTX", "Emg\nOFF", "Decode LED", "Decode LED", "Alert", "Alert", "Alert", "Alert",
          "ACC Control", "ACC Control", "ACC Control", "ACC Control"};
    r2 = {"Dec\nNo.", "Decode\nCode", "TAG", "TX LED", "Code", "Dec/ID\nDisp", "Call\nDisp", "Mute\nMode", "Scan",
          "Stun", "Auto\nTX", "Emg\nOFF", "Mode", "Color", "Mode", "Repeat", "Beep", "Play", "1", "2", "3", "4"};
    v.headers = {r0, r1, r2};
    // Built like the system spans: everything starts covered, and then the top left cells are
    // opened. "Alert" at column 14, for instance, spans the four columns Mode, Repeat, Beep and
    // Play.
    HeaderSpanRows spans = Covered(3, DecodeCol::Count);
    spans[0][0] = {1, 1};
    spans[0][1] = {1, 21};
    for (int c : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11}) spans[1][static_cast<std::size_t>(c)] = {2, 1};
    spans[1][3] = {1, 2};
    spans[1][12] = {1, 2};
    spans[1][14] = {1, 4};
    spans[1][18] = {1, 4};
    for (int c : {3, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) spans[2][static_cast<std::size_t>(c)] = {1, 1};
    v.headerSpans = spans;
}

// The LED columns: a mode without a colour shows none, and a colour only
// follows a lit mode.
void BindDecodeLed(std::vector<ColumnBinding>& b) {
    // Mode 0 stands for two rows of the list, and the colour decides between them: with colour 0
    // the cell shows the row for 255, otherwise the row for 0.
    b[12].format = [](const CloneImage& image, int r) {
        const std::uint32_t mode = ReadCode(Dec::LedMode, image, r, DecodeStride);
        // Modes 2 and 4-7 have no row: such a cell stays invalid (and unwritten).
        return ListCell(FiveToneDecodeLedModeList, mode == 0 && LedColour(image, r) == 0 ? 255u : mode);
    };
    b[12].write = WriteLedMode;
    b[12].cycle = [](CloneImage& image, int r, std::string_view text) {
        const auto next = NextListValue(FiveToneDecodeLedModeList, text);
        if (!next) return;
        const auto value = static_cast<std::uint32_t>(*next);
        // Stepping on from the list's second row to a mode other than 0 and 255 first sets the
        // colour to 3, so the new mode starts with a colour. From any other row the stored colour
        // is kept.
        if (value != 0 && value != 255 && text == ListRows(FiveToneDecodeLedModeList)[1].text) WriteLedColour(image, r, 3);
        WriteLedMode(image, r, value);
    };
    b[13].format = [](const CloneImage& image, int r) {
        const std::uint32_t mode = ReadCode(Dec::LedMode, image, r, DecodeStride), colour = LedColour(image, r);
        // Either zero is enough for the text that says there is no colour. With mode 0 a stored
        // colour stays in the record but does not show here.
        if (mode == 0 || colour == 0) return CellValue{ListRows(FiveToneDecodeLedColorNoneList)[0].text, false};
        return ListCell(FiveToneDecodeLedColorList, colour);
    };
    b[13].write = [](CloneImage& image, int r, std::uint32_t value) {
        // A record with colour 0 ignores the write, so a colour coming in together with "no LED"
        // cannot turn the pair back into a setting with a colour.
        if (LedColour(image, r) != 0) WriteLedColour(image, r, value);
    };
    b[13].cycle = [](CloneImage& image, int r, std::string_view text) {
        const std::uint32_t mode = ReadCode(Dec::LedMode, image, r, DecodeStride);
        // The colour can be stepped only when the mode is not 0 and has a row in the mode list.
        // Modes 2 and 4 to 7 have none, so their colour stays as stored.
        const bool lit = !(mode == 0 && LedColour(image, r) == 0) &&
                         !FindNameByIdOrEmpty(ListRows(FiveToneDecodeLedModeList), static_cast<std::int32_t>(mode)).empty() &&
                         mode != 0;
        if (!lit) return;
        if (auto next = NextListValue(FiveToneDecodeLedColorList, text))
            WriteLedColour(image, r, static_cast<std::uint32_t>(*next));
    };
}

// The alert columns: the repeat applies to mode 3 only.
void BindDecodeAlert(std::vector<ColumnBinding>& b) {
    b[14] = CodeField(FiveToneDecodeAlertModeList, Dec::AlertMode, DecodeStride);
    b[14].write = [](CloneImage& image, int r, std::uint32_t value) {
        // Writing mode 3 resets the repeat to 0, even if the mode was 3 already. A repeat that is
        // to be set along with the mode must therefore be written after it.
        if (value == 3) WriteCode(Dec::AlertRepeat, image, r, DecodeStride, 0);
        WriteCode(Dec::AlertMode, image, r, DecodeStride, value);
    };
    b[15].format = [](const CloneImage& image, int r) {
        // Outside mode 3 the stored repeat is hidden behind a fixed text but not erased.
        // AdjustDecodeEdit compares the cell with this same text to refuse editing.
        if (ReadCode(Dec::AlertMode, image, r, DecodeStride) != 3)
            return CellValue{FiveToneDecodeNotApplicableText, false};
        return ListCell(FiveToneDecodeAlertRepeatList, ReadCode(Dec::AlertRepeat, image, r, DecodeStride));
    };
    b[15].write = [](CloneImage& image, int r, std::uint32_t value) {
        // The counterpart of the format above: while the cell shows the fixed text, a write leaves
        // the record untouched.
        if (ReadCode(Dec::AlertMode, image, r, DecodeStride) == 3) WriteCode(Dec::AlertRepeat, image, r, DecodeStride, value);
    };
    b[16].format = [](const CloneImage& image, int r) {
        return ListCell(FiveToneDecodeBeepList, BeepShown(image, ReadCode(Dec::Beep, image, r, DecodeStride)));
    };
    b[16].write = [](CloneImage& image, int r, std::uint32_t value) {
        // The value is limited on the way in as well, so writing 9 where these beeps are not
        // played stores 0.
        WriteCode(Dec::Beep, image, r, DecodeStride, BeepShown(image, value));
    };
}

// How each decode column reads and writes the image; the group row's cells
// as ForDecodeRow says.
std::vector<ColumnBinding> DecodeBindings(int rows) {
    std::vector<ColumnBinding> b(DecodeCol::Count);
    // The number column compares against GroupRecord rather than the last row because it, too, is
    // wrapped by ForDecodeRow at the end and sees record numbers.
    b[0] = Number(ListRows(FiveToneGroupCaptionList)[0].text, GroupRecord);
    b[1] = DigitCode(Dec::Count, Dec::Digit1, DecodeStride);
    b[2].format = [](const CloneImage& image, int r) { return CellValue{ItemMap::GetTone5DecodeTag(image, r), false}; };
    b[2].store = [](CloneImage& image, int r, std::string_view text) {
        return ItemMap::SetTone5DecodeTag(image, r, text) != 0;
    };
    b[3] = CodeField(CheckMarkListActiveLow, Dec::TranspondTxLed, DecodeStride);
    // The list is fetched each time the cell is formatted instead of being captured when the spec
    // is built.
    b[4].format = [](const CloneImage& image, int r) {
        return ListCell(FiveToneTranspondCodeList(), TranspondValue(image, r));
    };
    b[4].write = WriteTranspond;
    b[5] = CodeField(FiveToneDecodeIdDisplayList, Dec::DecIdDisp, DecodeStride);
    b[6] = CodeField(FiveToneDecodeCallDisplayList, Dec::CallDisp, DecodeStride);
    b[7] = CodeField(FiveToneDecodeMuteModeList, Dec::MuteMode, DecodeStride);
    b[8].format = [](const CloneImage& image, int r) {
        return ListCell(FiveToneDecodeScanList, ScanShown(image, ReadCode(Dec::Scan, image, r, DecodeStride)));
    };
    b[8].write = [](CloneImage& image, int r, std::uint32_t value) {
        WriteCode(Dec::Scan, image, r, DecodeStride, ScanStored(image, value));
    };
    b[9] = CodeField(FiveToneDecodeStunList, Dec::Stun, DecodeStride);
    b[10] = CodeField(CheckMarkListActiveLow, Dec::AutoTx, DecodeStride);
    b[11] = CodeField(CheckMarkListActiveLow, Dec::EmgOff, DecodeStride);
    BindDecodeLed(b);
    BindDecodeAlert(b);
    // The Play column has no stored field. It shows nothing and has no function that writes.
    b[17].format = [](const CloneImage&, int) { return CellValue{}; };
    for (int k = 0; k < 4; ++k)
        b[static_cast<std::size_t>(DecodeCol::Acc1 + k)] =
            CodeField(FiveToneDecodeAccControlList, Dec::Acc1 + k, DecodeStride);
    // This has to come last: it wraps whatever is set at that moment, and a binding assigned
    // afterwards would get row numbers instead of records and miss the group row.
    for (int c = 0; c < DecodeCol::Count; ++c)
        b[static_cast<std::size_t>(c)] = ForDecodeRow(std::move(b[static_cast<std::size_t>(c)]), c, rows);
    return b;
}

ViewSpec MakeDecodeSpec(int rows, ItemList transpond) {
    ViewSpec v;
    v.states = DecodeStates();
    v.columns = DecodeColumns(transpond);
    v.records = rows;
    SetDecodeHeaders(v);
    v.bindings = DecodeBindings(rows);

    v.shown = [](const CloneImage& image, int col, int state) {
        if (HiddenState(state)) return false;
        // The brackets matter: the image is asked only for these three columns and only in states
        // 2 and 5. Elsewhere the column is shown.
        if ((state == 2 || state == 5) && (col == DecodeCol::Tag || col == DecodeCol::DecIdDisp || col == DecodeCol::CallDisp))
            return !Model::IsPlainKind(image);
        return true;
    };
    v.listRids = {{transpond, DecodeRid(3301)},
                  {FiveToneDecodeIdDisplayList, DecodeRid(3302)},
                  {FiveToneDecodeCallDisplayList, DecodeRid(3303)},
                  {FiveToneDecodeMuteModeList, DecodeRid(3304)},
                  {FiveToneDecodeScanList, DecodeRid(3305)},
                  {FiveToneDecodeStunList, DecodeRid(3306)},
                  {FiveToneDecodeLedModeList, DecodeRid(3307)},
                  {FiveToneDecodeLedColorList, DecodeRid(3308)},
                  {FiveToneDecodeAlertModeList, DecodeRid(3309)},
                  {FiveToneDecodeAlertRepeatList, DecodeRid(3310)},
                  {FiveToneDecodeBeepList, DecodeRid(3311)},
                  {FiveToneDecodeAccControlList, DecodeRid(3312)},
                  {FiveToneGroupCaptionList, GroupCaptionRid, 0}};  // the group row's number
    // Closes the group row's hidden cells to input. IsDecodeCellShown asks the view for this, and
    // AdjustDecodeEdit uses the answer to refuse an edit before it starts.
    v.takesInput = [rows](const CloneImage&, int r, int col) { return !(r == rows - 1 && GroupHides(col)); };
    v.printListOf = ToneTables::CheckPrintTwin;
    v.keyFilter = ByCharacter([](int col, char32_t key) -> char32_t {
        if (col == DecodeCol::Code) return CodeKey(key);
        if (col == DecodeCol::Tag) return TagKey(key);
        return key;
    });
    v.adjustEdit = AdjustDecodeEdit;
    return v;
}

}  // namespace

int SystemCount(const CloneImage& image) {
    return Model::IndexFromTypeCode(image) == 1 ? 16 : 32;
}

// The count includes the group row, so it leaves five ordinary decode codes for type index 1 and
// eight for the others. Eight is also the number of decode code columns in the system view.
int DecodeRowCount(const CloneImage& image) {
    return Model::IndexFromTypeCode(image) == 1 ? 6 : 9;
}

bool Tp40Offered(const CloneImage& image, int serviceMode) {
    return serviceMode != 0 || image[3] == 2;
}

ViewSpec SystemSpec(const CloneImage& image, int serviceMode) {
    ViewSpec v = MakeSystemSpec(Tp40Offered(image, serviceMode));
    // MakeSystemSpec leaves the record count open because it depends on the image; it has to be
    // set here before the spec is used.
    v.records = SystemCount(image);
    return v;
}

ViewSpec EncodeSpec() {
    return MakeEncodeSpec();
}

ViewSpec DecodeSpec(const CloneImage& image) {
    return MakeDecodeSpec(DecodeRowCount(image), BuildTranspondCodeList(image));
}

std::string CodeText(std::uint32_t count, const std::array<std::uint32_t, 8>& digits) {
    // The count comes from the image and may exceed the eight digits there are, so it is limited
    // before it is used as an index. Count 3 with digits 1, 10 and 4 gives "1A4".
    const std::uint32_t n = std::min<std::uint32_t>(count, 8);
    std::string text;
    for (std::uint32_t k = 0; k < n; ++k) text += "0123456789ABCDEF"[digits[k] & 0xF];
    return text;
}

std::optional<std::vector<std::uint8_t>> ParseCode(std::string_view text) {
    std::vector<std::uint8_t> digits;
    for (char c : text) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'A' && c <= 'E') d = c - 'A' + 10;
        if (c >= 'a' && c <= 'e') d = c - 'a' + 10;
        // One invalid character empties the whole code: "12F" gives no digits, not 1 and 2. This
        // happens before the length check, so a long text with a bad character also counts as an
        // empty code and not as a failure.
        if (d < 0) return std::vector<std::uint8_t>{};
        digits.push_back(static_cast<std::uint8_t>(d));
    }
    // Nine or more valid digits are the only case without a result. Callers must tell it apart
    // from an empty list, which is a valid code of length 0.
    if (digits.size() > 8) return std::nullopt;
    return digits;
}

void UpdateDerivedItems(CloneImage& image) {
    CloneImageOps::Copy5ToneSystemBytes(image);
    CloneImageOps::CopyItemList(image);
}

std::string SystemPopupCaption(int col, int record) {
    const ItemList formats = ListRows(FiveToneFormatCaptionList), codes = ListRows(FiveToneCodeCaptionList);
    std::string caption;
    switch (col) {
        case SystemCol::RepeaterTable: caption = LangTable::TranslateRow(FormatCaptionRid, formats[0].text); break;
        case SystemCol::CallIdTable: caption = LangTable::TranslateRow(FormatCaptionRid, formats[1].text); break;
        case SystemCol::RepeaterCode: caption = LangTable::TranslateRow(CodeCaptionRid, codes[0].text); break;
        case SystemCol::CallCode: caption = LangTable::TranslateRow(CodeCaptionRid, codes[1].text); break;
        case SystemCol::IdCode: caption = LangTable::TranslateRow(CodeCaptionRid, codes[2].text); break;
        // Other columns have no such popup, and the empty caption is returned without the system
        // number.
        default: return {};
    }
    // Records count from 0 and the list of system numbers from 1, so record 0 looks up id 1.
    return caption + " (" + LangTable::TranslateRow(SystemNoRid, FindNameById(ListRows(FiveToneSystemNoList), record + 1)) + ")";
}

std::string TranspondPopupCaption(int record) {
    return LangTable::TranslateRow(TranspondCaptionRid, ListRows(FiveToneTranspondCaptionList)[0].text) + " (" +
           LangTable::TranslateRow(SystemNoRid, FindNameById(ListRows(FiveToneSystemNoList), record + 1)) + ")";
}

// Makes the same conversion as ForDecodeRow, for callers that start from a row of the grid. It
// relies on the group record being the last one in the spec.
int DecodeRecordOf(const GridViewModel& decode, int row) {
    const int r = decode.RecordOf(row);
    return r == decode.Spec().records - 1 ? GroupRecord : r;
}

// Collects the numbers shown in column 0 of the selected rows, not record indexes, so they start
// at 1. Rows beyond the available slots are left out.
DragState MakeDrag(const GridViewModel& view, int kind, const std::vector<int>& rows) {
    DragState d;
    d.kind = kind;
    std::size_t slot = 0;
    for (int row : rows) {
        if (slot == d.items.size()) break;
        if (!view.IsDataRow(row)) continue;
        // The group row shows a caption instead of a number and has no decode code column in the
        // system view to drop it on.
        if (kind == 3 && DecodeRecordOf(view, row) == GroupRecord) continue;
        const std::string number = view.Text(row, 0);
        if (number.empty()) continue;
        const int n = std::atoi(number.c_str());
        // Text that is not a number reads as 0 and is skipped here. The limit of 254 keeps 255
        // free, which DropOnSystem takes as an empty slot.
        if (n < 1 || n > 254) continue;
        d.items[slot++] = static_cast<std::uint8_t>(n);
    }
    return d;
}

bool DropOnSystem(GridViewModel& system, const DragState& drag, int row, int col) {
    if (drag.kind == 0 || !system.IsDataRow(row)) return false;
    bool changed = false;
    if (drag.kind == 2) {
        if (col != SystemCol::RepeaterCode && col != SystemCol::CallCode && col != SystemCol::IdCode) return false;
        const ItemList list = ListRows(system.Column(col).list);
        // Encode numbers fill the column downwards from the row they were dropped on. Items 4 and
        // 7 on one row store 3 there and 6 in the row below, since list values start at 0; numbers
        // past the last row are dropped.
        int target = row;
        for (std::uint8_t item : drag.items) {
            if (item == 0xFF) continue;
            if (!system.IsDataRow(target)) break;
            std::string text = FindNameByIdOrEmpty(list, static_cast<std::int32_t>(item) - 1);
            // A number without a row in the list falls back to the list's first entry.
            if (text.empty()) text = list[0].text;
            // The cell gets the text as the grid would show it and is then committed, so the value
            // reaches the image through the column's own binding. The result says whether any of
            // the commits reported a change.
            system.SetText(target, col, system.ShownText(col, text));
            changed |= system.CommitCell(target, col);
            ++target;
        }
    } else if (drag.kind == 3) {
        // Decode numbers all go to the one system they were dropped on, whichever column was hit.
        // Each ticks its flag, so item 3 sets DecodeCode1 + 2; flags that are not among the items
        // keep their state.
        for (std::uint8_t item : drag.items) {
            if (item < 1 || item > 8) continue;
            WriteSys(Sys::DecodeCode1 + item - 1, system.Image(), system.RecordOf(row), 0);  // 0 is ticked
            changed = true;
        }
        // The flags were written straight into the image, past the cells, so the row must be read
        // again to show the new ticks.
        system.RefreshRow(row);
    }
    return changed;
}

std::filesystem::path SampleFile(const CloneImage& image, int record, const std::filesystem::path& programFolder) {
    // Takes an image record, not a grid row. Going through BeepShown means that a stored H to J
    // gives an empty path where those beeps are not played, in line with what the cell shows.
    const std::uint32_t beep = BeepShown(image, ReadCode(Dec::Beep, image, record, DecodeStride));
    if (beep < 1 || beep > 10) return {};
    // Beep 1 is A and beep 10 is J. The range check above keeps the letter within that span.
    const std::string name(1, static_cast<char>('A' + beep - 1));
    return programFolder / "Tone_sample" / (name + ".wav");
}

bool IsDecodeCellShown(const GridViewModel& view, int row, int col) {
    return view.TakesInput(row, col);
}

void AdjustSystemEdit(const GridViewModel& view, int row, int col, GridViewModel::EditStart& e) {
    if (col != SystemCol::AutoResetTime || !view.IsDataRow(row)) return;
    // The editor starts with the bare number, without the unit that the cell shows: a stored 3
    // opens as "1.5". A stored 0 opens as "0.0" instead of its text, and parse turns that back
    // into 0.
    e.text = Sprintf("%.1f", ReadSys(Sys::AutoResetTime, view.Image(), view.RecordOf(row)) * 0.5);
}

void AdjustDecodeEdit(const GridViewModel& view, int row, int col, GridViewModel::EditStart& e) {
    // This covers the group row's hidden cells. Refusing the edit here keeps an editor from
    // opening on a cell whose binding would discard the input.
    if (!IsDecodeCellShown(view, row, col)) {
        e.allowed = false;
        return;
    }
    if (col == DecodeCol::AlertRepeat && view.Text(row, col) == FiveToneDecodeNotApplicableText) {
        e.allowed = false;
        return;
    }
    if (col == DecodeCol::Beep && !TwoToneViews::AllBeepsAllowed(view.Image())) {
        // The ready-made choices are replaced by a list joined with '|' that ends before the beeps
        // this image does not allow.
        e.comboList.clear();
        for (const auto& r : ListRows(FiveToneDecodeBeepList)) {
            // Stopping here instead of skipping depends on the list being sorted by value; an
            // entry below 8 placed after H to J would be lost.
            if (r.value >= 8) break;
            if (!e.comboList.empty()) e.comboList += '|';
            e.comboList += view.ShownText(col, r.text);
        }
    }
}

}  // namespace FiveToneViews
