/*
 * Describes the system, encode and decode views as tables and closures, and holds the rules that
 * move tone data between them. A view gets its spec once from SystemSpec, EncodeSpec or
 * DecodeSpec; from then on each binding turns an image field into cell text and, where the cell
 * can be edited, turns the text back into a field. The fields are reached by item number through
 * Read and Write, so the binding tables, the drop code and the edit rules must agree on those
 * numbers. The drag functions pass record numbers between the views, and a separate part at the
 * end sizes the window's rows.
 */
#include "tone/TwoToneViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsSystem.h"
#include "image/ItemsTone.h"
#include "image/Model.h"
#include "image/TagCharRule.h"
#include "language/Language.h"
#include "tone/ToneTables.h"

namespace TwoToneViews {

using namespace GridView;
using namespace ToneTables;

namespace {

// Handed to ItemMap with the zero-based record number, so the same item of the next record is
// found one stride further on.
constexpr std::uint32_t RecordStride = 16;
// Starts at header byte 200. CopyCallCodesToHeader passes a stride of 1, so system index 3 lands
// on byte 203.
constexpr HeaderItemDescriptor kCallCodeCopy{200, 1, 0xFF, 0, 0};

// The ordinal is used as an index without a range check, so the numbers written in this file must
// stay inside Tone2Items and follow its order.
const ImageItemDescriptor& Item(int ordinal) {
    return ItemMap::Tone2Items[ordinal];
}
std::uint32_t Read(int ordinal, const CloneImage& image, int record) {
    return ItemMap::ReadImageField(Item(ordinal), image, static_cast<std::uint32_t>(record), RecordStride);
}
void Write(int ordinal, CloneImage& image, int record, std::uint32_t value) {
    ItemMap::WriteImageField(Item(ordinal), image, static_cast<std::uint32_t>(record), RecordStride, value);
}

// A column bound to one field through its list.
ColumnBinding ListField(ItemList list, int ordinal) {
    // The closures hold the ordinal by value, because they are called long after this function has
    // returned.
    return ListBinding(
        list, [ordinal](const CloneImage& image, int r) { return Read(ordinal, image, r); },
        [ordinal](CloneImage& image, int r, std::uint32_t v) { Write(ordinal, image, r, v); });
}

// Tone period: steps of 50 ms, shown in seconds; typed as seconds.
ColumnBinding Period(int ordinal) {
    ColumnBinding b;
    b.format = [ordinal](const CloneImage& image, int r) {
        const std::uint32_t v = Read(ordinal, image, r);
        const ItemList rows = ListRows(TwoTonePeriodUnitList);
        // Row 0 of the unit list is the text for a zero period and row 1 is the unit put after a
        // number. A stored 30 shows as 1.50 and the unit.
        if (v == 0) return CellValue{rows[0].text, false};
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f %s", v / 20.0, rows[1].text);
        return CellValue{buf, false};
    };
    b.parse = [](const CloneImage&, std::string_view text) -> std::optional<std::uint32_t> {
        std::string t(text);
        for (char& c : t)
            if (c == ',') c = '.';
        // strtod stops at the first character that is not part of a number, so a unit left behind
        // the digits does no harm, and a text without a number gives 0.
        const double seconds = std::strtod(t.c_str(), nullptr);
        // Cut down, not rounded: 1.27 seconds is 25.4 steps, stored as 25 and shown again as 1.25.
        const double steps = std::trunc(seconds * 20.0);
        if (!(steps > 0)) return 0u;  // also NaN
        // The limit is the largest value of one byte, 12.75 seconds; 13 seconds would be 260 steps
        // and becomes 255.
        return steps > 255 ? 255u : static_cast<std::uint32_t>(steps);
    };
    b.write = [ordinal](CloneImage& image, int r, std::uint32_t v) { Write(ordinal, image, r, v); };
    return b;
}

// The cell stores a code, not a frequency. Format looks the tone up in the image's tone table and
// parse searches the same table for the text, so a changed table changes what the cell shows while
// its code stays.
ColumnBinding ToneCode(int ordinal) {
    ColumnBinding b;
    b.format = [ordinal](const CloneImage& image, int r) {
        return CellValue{ToneCodeText(image, Read(ordinal, image, r)), false};
    };
    b.parse = [](const CloneImage& image, std::string_view text) { return ToneCodeOf(image, text); };
    b.write = [ordinal](CloneImage& image, int r, std::uint32_t v) { Write(ordinal, image, r, v); };
    return b;
}

// The rule is fetched again for each key, so a change of the current rule applies from the next
// key on.
char32_t TagKey(char32_t key) {
    return CurrentTagCharRule().NormalizeChar(key);
}

// ---- the system view ----------------------------------------------------------
// clang-format off
constexpr GridColumnSpec kSystemColumns[] = {
    {0, 0, 34, {}, CellKind::ReadOnly, 0, 0, 0, 0, 0},
    {1, 0, 83, {}, CellKind::DropDown, 0, 3, 3, 3, 0},
    {2, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {3, 0, 41, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {4, 0, 41, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {5, 0, 48, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {6, 0, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {7, 1, 34, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {8, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {9, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {10, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {11, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {12, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {13, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {14, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {15, 0, 20, {}, CellKind::Check, 0, 5, 5, 5, 0},
    {16, 0, 69, {}, CellKind::Text, 5, 2, 2, 2, 0},
    {17, 0, 69, {}, CellKind::Text, 5, 2, 2, 2, 0},
    {18, 0, 69, {}, CellKind::Text, 5, 2, 2, 2, 0},
};
// clang-format on

constexpr ColumnStates kAllStates(std::uint8_t s) {
    return StatesInVariants(s);
}
constexpr ColumnStates kVariant0(std::uint8_t s) {
    return StatesInVariants(s, 0, 0);
}

// Lists are matched to columns by position alone, so an entry inserted in one table needs its
// partner in the other. Columns beyond the end of the list vector keep what the table gave them,
// and surplus lists are ignored.
std::vector<GridColumnSpec> WithLists(std::span<const GridColumnSpec> table, std::vector<ItemList> lists) {
    std::vector<GridColumnSpec> out(table.begin(), table.end());
    for (std::size_t i = 0; i < out.size() && i < lists.size(); ++i) out[i].list = lists[i];
    return out;
}

// Starts with {0, 0} in each header cell, which stands for a cell lying under another one's span.
// The callers then fill in just the cells where a span begins, as {rows, columns}.
HeaderSpanRows Covered(int rows, int cols) {
    return HeaderSpanRows(static_cast<std::size_t>(rows),
                          std::vector<HeaderSpan>(static_cast<std::size_t>(cols), HeaderSpan{0, 0}));
}

ViewSpec MakeSystemSpec() {
    // Static, so the table lives as long as the spec that is set from it; a local vector would be
    // gone once this function returns.
    static const std::vector<GridColumnSpec> columns = WithLists(
        kSystemColumns, {{},
                         TwoToneSystemCallCodeList,
                         CheckMarkListActiveLow,
                         CheckMarkList,
                         TwoToneMonitorSwitchList,
                         TwoToneChannelSwitchList,
                         CheckMarkList,
                         CheckMarkListActiveLow,
                         CheckMarkListActiveLow,
                         CheckMarkListActiveLow,
                         CheckMarkListActiveLow,
                         CheckMarkListActiveLow,
                         CheckMarkListActiveLow,
                         CheckMarkListActiveLow,
                         CheckMarkListActiveLow,
                         CheckMarkListActiveLow,
                         TwoTonePeriodUnitList,
                         TwoTonePeriodUnitList,
                         TwoTonePeriodUnitList});
    // A column's state decides which test in the shown closure applies to it. State 5 goes to
    // column 7, and state 3 to columns 13 to 15, which are decode codes 6 to 8.
    static const std::vector<ColumnStates> states = [] {
        std::vector<ColumnStates> s(19, ColumnStates{});
        s[7] = kAllStates(5);
        s[13] = s[14] = s[15] = kVariant0(3);
        return s;
    }();
    ViewSpec v;
    v.columns = columns;
    v.states = states;
    v.headerRows = 3;
    v.records = 8;
    // Each header row needs one text per column. The eight fixed titles, eight decode codes and
    // three periods pushed below add up to 19.
    std::vector<std::string> r0(19, "2-Tone System"), r1, r2;
    r0[0] = "";
    r1 = {"Sys\nNo.", "Call\nCode", "Sync\nMute", "Duty", "Moni\nSW", "CH\nSW", "PTT\nSW", "C/D\nComp"};
    // The first eight titles span both lower header rows, so the third row repeats the same texts
    // beneath them.
    r2 = r1;
    for (int k = 1; k <= 8; ++k) {
        r1.push_back("Decode Code");
        r2.push_back(std::to_string(k));
    }
    for (const char* t : {"1st", "2nd", "Grp"}) {
        r1.push_back("Tone Period Time");
        r2.push_back(t);
    }
    v.headers = {r0, r1, r2};
    HeaderSpanRows spans = Covered(3, 19);
    spans[0][0] = {1, 1};
    // One title over columns 1 to 18; the number column keeps its own corner cell.
    spans[0][1] = {1, 18};
    for (int c = 0; c < 8; ++c) spans[1][static_cast<std::size_t>(c)] = {2, 1};
    spans[1][8] = {1, 8};
    spans[1][16] = {1, 3};
    for (int c = 8; c < 19; ++c) spans[2][static_cast<std::size_t>(c)] = {1, 1};
    v.headerSpans = spans;

    // Sized first, since the bindings are then set by column index. The second argument of
    // ListField is an item number and differs from the column.
    v.bindings.resize(19);
    v.bindings[0] = RecordNumberBinding();
    v.bindings[1] = ListField(TwoToneSystemCallCodeList, 6);
    v.bindings[2] = ListField(CheckMarkListActiveLow, 7);
    v.bindings[3] = ListField(CheckMarkList, 8);
    v.bindings[4] = ListField(TwoToneMonitorSwitchList, 11);
    v.bindings[5] = ListField(TwoToneChannelSwitchList, 12);
    v.bindings[6] = ListField(CheckMarkList, 13);
    v.bindings[7] = ListField(CheckMarkListActiveLow, 14);
    // Decode code k + 1 sits in column 8 + k and item 18 + k, so code 3 is column 10 and item 20.
    // DropOnSystem counts on the same base of 18.
    for (int k = 0; k < 8; ++k) v.bindings[static_cast<std::size_t>(8 + k)] = ListField(CheckMarkListActiveLow, 18 + k);
    // Columns 16 to 18 take items 15 to 17, an offset that AdjustSystemEdit repeats.
    for (int k = 0; k < 3; ++k) v.bindings[static_cast<std::size_t>(16 + k)] = Period(15 + k);

    v.shown = [](const CloneImage& image, int col, int state) {
        if (GridView::StateHides(state)) return false;
        // State 5 in this view depends on the firmware: model index 0 is compared with 2, 1, 1, 0
        // and any other model with 1, 7, 1, 0. An equal version already shows the column.
        if (state == 5 && col == SystemCol::CdComp) {
            const bool modelA = Model::IndexFromTypeCode(image) == 0;
            return modelA ? Version::Compare(image, 2, 1, 1, 0) >= 0 : Version::Compare(image, 1, 7, 1, 0) >= 0;
        }
        return true;
    };
    v.printListOf = CheckPrintTwin;
    v.listRids = {{TwoToneSystemCallCodeList, MakeRID(0, SystemFormId, 3301)},
                  {TwoToneMonitorSwitchList, MakeRID(0, SystemFormId, 3303)},
                  {TwoToneChannelSwitchList, MakeRID(0, SystemFormId, 3304)},
                  {TwoTonePeriodUnitList, MakeRID(0, SystemFormId, 3305)}};
    // Period cells take digits and both decimal marks, because their parser reads ',' as '.'. Any
    // other character, a minus sign included, turns into 0; the remaining columns get their keys
    // unchanged.
    v.keyFilter = ByCharacter([](int col, char32_t key) -> char32_t {
        if (col >= SystemCol::Period1st && col <= SystemCol::PeriodGroup)
            return (key >= '0' && key <= '9') || key == '.' || key == ',' ? key : 0;
        return key;
    });
    v.adjustEdit = AdjustSystemEdit;
    return v;
}

// ---- the encode view ----------------------------------------------------------
constexpr GridColumnSpec kEncodeColumns[] = {
    {0, 0, 34, {}, CellKind::ReadOnly, 0, 0, 0, 0, 0},
    {1, 0, 69, {}, CellKind::Text, 8, 2, 2, 2, 0},
    {2, 0, 41, {}, CellKind::Value, 0, 0, 6, 6, 0},
    {3, 0, 41, {}, CellKind::Value, 0, 0, 6, 6, 0},
};

ViewSpec MakeEncodeSpec() {
    static const std::vector<GridColumnSpec> columns =
        WithLists(kEncodeColumns, {{}, {}, TwoToneEncodeToneList, TwoToneEncodeToneList});
    static const std::vector<ColumnStates> states = {ColumnStates{}, kAllStates(5), ColumnStates{},
                                                     ColumnStates{}};
    ViewSpec v;
    v.columns = columns;
    v.states = states;
    const std::vector<std::string> r0{"", "2-Tone Encode", "2-Tone Encode", "2-Tone Encode"};
    const std::vector<std::string> r1{"Enc\nNo.", "TAG", "1st\nTone", "2nd\nTone"};
    // The titles fill two rows through their {2, 1} spans, so the same texts serve for both.
    v.headers = {r0, r1, r1};
    HeaderSpanRows spans = Covered(3, 4);
    spans[0][0] = {1, 1};
    spans[0][1] = {1, 3};
    for (int c = 0; c < 4; ++c) spans[1][static_cast<std::size_t>(c)] = {2, 1};
    v.headerSpans = spans;
    v.bindings.resize(4);
    v.bindings[0] = RecordNumberBinding();
    v.bindings[1].format = [](const CloneImage& image, int r) {
        return CellValue{ItemMap::GetTone2EncodeTag(image, r), false};
    };
    // A tag is text and not a coded value, so it has a store function in place of parse and write.
    // A result of 0 from the setter is reported as false.
    v.bindings[1].store = [](CloneImage& image, int r, std::string_view text) {
        return ItemMap::SetTone2EncodeTag(image, r, text) != 0;
    };
    v.bindings[2] = ToneCode(44);
    v.bindings[3] = ToneCode(45);
    v.shown = [](const CloneImage& image, int col, int state) {
        if (GridView::StateHides(state)) return false;
        // Goes by the column and the image, whatever the state number, so plain kinds lose the tag
        // column while the tones stay.
        if (col == EncodeCol::Tag) return !Model::IsPlainKind(image);
        return true;
    };
    v.listRids = {{TwoToneEncodeToneList, MakeRID(0, EncodeFormId, 3301)}};
    v.keyFilter = ByCharacter([](int col, char32_t key) { return col == EncodeCol::Tag ? TagKey(key) : key; });
    return v;
}

// ---- the decode view ----------------------------------------------------------
// Action 3 passes the key on to the grid; 1 plays the sample.
constexpr GridColumnSpec kDecodeColumns[] = {
    {0, 0, 34, {}, CellKind::ReadOnly, 0, 3, 3, 3, 0},
    {1, 0, 69, {}, CellKind::Text, 8, 2, 2, 2, 0},
    {2, 0, 41, {}, CellKind::Value, 0, 3, 6, 6, 0},
    {3, 0, 41, {}, CellKind::Value, 0, 3, 6, 6, 0},
    {4, 0, 48, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {5, 0, 48, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {6, 0, 55, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {7, 0, 55, {}, CellKind::Value, 0, 4, 4, 4, 0},
    {8, 0, 55, {}, CellKind::DropDown, 0, 3, 3, 3, 0},
    {9, 0, 41, {}, CellKind::DropDown, 0, 3, 3, 3, 0},
    {10, 0, 41, {}, CellKind::Value, 0, 1, 1, 1, 0},
};

constexpr int kLedMode = 30, kLedA = 31, kLedB = 32, kAlertMode = 33;

// The value 255 exists for display only and is never stored: it stands for mode, A and B all being
// 0. Any other value changes the mode alone and leaves A and B as they were.
void WriteLed(CloneImage& image, int r, std::uint32_t value) {
    if (value == 255) {
        Write(kLedA, image, r, 0);
        Write(kLedB, image, r, 0);
        Write(kLedMode, image, r, 0);
    } else {
        Write(kLedMode, image, r, value);
    }
}

void WriteAlertMode(CloneImage& image, int r, std::uint32_t value) {
    // Choosing mode 3 starts the repeat at 0, even when the mode was 3 before, so a leftover
    // repeat value never shows up again.
    if (value == 3) ItemMap::SetTone2DecodeAlertRepeat(image, r, 0);
    Write(kAlertMode, image, r, value);
}

ViewSpec MakeDecodeSpec() {
    static const std::vector<GridColumnSpec> columns =
        WithLists(kDecodeColumns, {{}, {}, TwoToneDecodeToneList, TwoToneDecodeToneList, TwoToneCallDisplayList,
                                   TwoToneAfMuteList, TwoToneDecodeLedList, TwoToneAlertModeList,
                                   TwoToneAlertRepeatList, TwoToneBeepList, {}});
    static const std::vector<ColumnStates> states = [] {
        // State 5 goes to the tag and call display columns, which the shown closure below ties to
        // the display type.
        std::vector<ColumnStates> s(11, ColumnStates{});
        s[1] = s[4] = kAllStates(5);
        return s;
    }();
    ViewSpec v;
    v.columns = columns;
    v.states = states;
    std::vector<std::string> r0(11, "2-Tone Decode"), r1, r2;
    r0[0] = "";
    r1 = {"Dec\nNo.", "TAG", "1st\nTone", "2nd\nTone", "Call\nDisp", "AF\nMute", "Decode\nLED",
          "Alert", "Alert", "Alert", "Alert"};
    r2 = {"Dec\nNo.", "TAG", "1st\nTone", "2nd\nTone", "Call\nDisp", "AF\nMute", "Decode\nLED",
          "Mode", "Repeat", "Beep", "Play"};
    v.headers = {r0, r1, r2};
    HeaderSpanRows spans = Covered(3, 11);
    spans[0][0] = {1, 1};
    spans[0][1] = {1, 10};
    for (int c = 0; c < 7; ++c) spans[1][static_cast<std::size_t>(c)] = {2, 1};
    spans[1][7] = {1, 4};
    for (int c = 7; c < 11; ++c) spans[2][static_cast<std::size_t>(c)] = {1, 1};
    v.headerSpans = spans;

    v.bindings.resize(11);
    v.bindings[0] = RecordNumberBinding();
    v.bindings[1].format = [](const CloneImage& image, int r) {
        return CellValue{ItemMap::GetTone2DecodeTag(image, r), false};
    };
    v.bindings[1].store = [](CloneImage& image, int r, std::string_view text) {
        return ItemMap::SetTone2DecodeTag(image, r, text) != 0;
    };
    v.bindings[2] = ToneCode(26);
    v.bindings[3] = ToneCode(27);
    v.bindings[4] = ListField(TwoToneCallDisplayList, 28);
    v.bindings[5] = ListField(TwoToneAfMuteList, 29);
    auto& led = v.bindings[6];
    // A mode other than 0 is shown as it is. With mode 0 the two further fields decide: both 0
    // reads as 255, while A = 1 and B = 0 reads as 0.
    led.format = [](const CloneImage& image, int r) {
        const std::uint32_t a = Read(kLedMode, image, r);
        const std::uint32_t value =
            a != 0 ? a : (Read(kLedA, image, r) == 0 && Read(kLedB, image, r) == 0 ? 255u : 0u);
        return ListCell(TwoToneDecodeLedList, value);
    };
    led.write = WriteLed;
    led.cycle = [](CloneImage& image, int r, std::string_view text) {
        const auto next = NextListValue(TwoToneDecodeLedList, text);
        // No next value for the present text leaves the record untouched.
        if (!next) return;
        const auto value = static_cast<std::uint32_t>(*next);
        // Moving on from the list's second row to a value other than 0 and 255 sets A and B to 1.
        // A later return to mode 0 then reads as 0 and not as 255.
        if (value != 0 && value != 255 && text == ListRows(TwoToneDecodeLedList)[1].text) {
            Write(kLedA, image, r, 1);
            Write(kLedB, image, r, 1);
        }
        WriteLed(image, r, value);
    };
    v.bindings[7] = ListField(TwoToneAlertModeList, kAlertMode);
    // Replaces just the write function of the list binding, so that a choice of mode also resets
    // the repeat; text and list handling stay as ListField made them.
    v.bindings[7].write = WriteAlertMode;
    auto& repeat = v.bindings[8];
    repeat.format = [](const CloneImage& image, int r) {
        // The repeat counts only in alert mode 3. In other modes the cell shows the not-applicable
        // text, the write below does nothing, and AdjustDecodeEdit looks for this same text to
        // refuse the editor.
        if (Read(kAlertMode, image, r) != 3) return CellValue{TwoToneNotApplicableText, false};
        return ListCell(TwoToneAlertRepeatList, ItemMap::GetTone2DecodeAlertRepeat(image, r));
    };
    repeat.write = [](CloneImage& image, int r, std::uint32_t value) {
        if (Read(kAlertMode, image, r) == 3) ItemMap::SetTone2DecodeAlertRepeat(image, r, value);
    };
    v.bindings[9] = ListField(TwoToneBeepList, 35);
    // No text here, since the view puts a picture in this column.
    v.bindings[10].format = [](const CloneImage&, int) { return CellValue{}; };

    v.shown = [](const CloneImage& image, int col, int state) {
        if (GridView::StateHides(state)) return false;
        // These two columns appear only for display types 2, 5 and 6. Other columns stay visible
        // unless StateHides has already ruled them out.
        if ((state == 2 || state == 5) && (col == DecodeCol::Tag || col == DecodeCol::CallDisp)) {
            const std::uint32_t display = ItemMap::GetDisplayType(image);
            return display == 2 || display == 5 || display == 6;
        }
        return true;
    };
    v.listRids = {{TwoToneDecodeToneList, MakeRID(0, DecodeFormId, 3301)},
                  {TwoToneCallDisplayList, MakeRID(0, DecodeFormId, 3302)},
                  {TwoToneAfMuteList, MakeRID(0, DecodeFormId, 3303)},
                  {TwoToneDecodeLedList, MakeRID(0, DecodeFormId, 3304)},
                  {TwoToneAlertModeList, MakeRID(0, DecodeFormId, 3306)},
                  {TwoToneAlertRepeatList, MakeRID(0, DecodeFormId, 3307)},
                  {TwoToneBeepList, MakeRID(0, DecodeFormId, 3308)}};
    v.keyFilter = ByCharacter([](int col, char32_t key) { return col == DecodeCol::Tag ? TagKey(key) : key; });
    v.adjustEdit = AdjustDecodeEdit;
    return v;
}

}  // namespace

// Built at the first call and then shared, so the returned reference stays valid until the program
// ends. The other two accessors work alike.
const ViewSpec& SystemSpec() {
    static const ViewSpec spec = MakeSystemSpec();
    return spec;
}
const ViewSpec& EncodeSpec() {
    static const ViewSpec spec = MakeEncodeSpec();
    return spec;
}
const ViewSpec& DecodeSpec() {
    static const ViewSpec spec = MakeDecodeSpec();
    return spec;
}

std::string ToneText(std::uint32_t word) {
    // Without this an empty slot would show as 6553.5. A word of 2885 gives 288.5.
    if (word == 0xFFFF) word = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", word / 10.0);
    return buf;
}

std::string ToneCodeText(const CloneImage& image, std::uint32_t code) {
    // Keeps the lookup inside the ten table entries; 255, the code for no tone, therefore shows as
    // a dash.
    if (code > 9) return "-";
    return ToneText(ItemMap::GetPackBytesLE(image, static_cast<int>(code)));
}

std::optional<std::uint32_t> ToneCodeOf(const CloneImage& image, std::string_view text) {
    if (text == "-") return 255u;
    // Compares shown texts, so the match must be exact: 288.5 is found but 288.50 is not. If codes
    // 2 and 5 hold the same tone, the answer is 2, and a cell that had 5 gets 2 when its text is
    // parsed again.
    for (std::uint32_t code = 0; code <= 9; ++code)
        if (ToneCodeText(image, code) == text) return code;
    return std::nullopt;
}

// Item 6 is the field behind the Call Code column, so this must run after the edits are in the
// image, or the header keeps the earlier codes.
void CopyCallCodesToHeader(CloneImage& image) {
    for (int s = 0; s < 8; ++s)
        ItemMap::WriteHeaderField(kCallCodeCopy, image, static_cast<std::uint32_t>(s), 1, Read(6, image, s));
}

// Places are taken from the record and not from the order of selection. Selecting numbers 5 and
// then 3 gives records[2] = 3 and records[4] = 5, with 0xFF in the other places, so a drop handles
// 3 first.
DragPayload MakeDragPayload(const GridViewModel& view, int kind, const std::vector<int>& rows) {
    DragPayload p;
    p.kind = kind;
    for (int row : rows) {
        if (!view.IsDataRow(row)) continue;
        const std::string number = view.Text(row, 0);
        if (number.empty()) continue;
        const int record = view.RecordOf(row);
        // The array has eight places, so later records are left out.
        if (record < 8) p.records[static_cast<std::size_t>(record)] = static_cast<std::uint8_t>(std::atoi(number.c_str()));
    }
    return p;
}

bool DropOnSystem(GridViewModel& system, const DragPayload& payload, int row, int col) {
    if (payload.kind == 0 || !system.IsDataRow(row)) return false;
    bool changed = false;
    if (payload.kind == 2) {
        if (col != SystemCol::CallCode) return false;
        // Gaps in the payload take up no system: numbers 3 and 5 dropped on system 7 go to systems
        // 7 and 8. The loop ends when the target runs past the data rows.
        int target = row;
        for (std::uint8_t b : payload.records) {
            if (b == 0xFF) continue;
            if (!system.IsDataRow(target)) break;
            // List values start at 0 and record numbers at 1, so number 3 looks up value 2.
            const std::string text =
                FindNameByIdOrEmpty(ListRows(TwoToneSystemCallCodeList), static_cast<std::int32_t>(b) - 1);
            if (!text.empty()) {
                // Goes through the cell's text and commit, the same way as typed input, which is
                // why the list name is first turned into its shown form.
                system.SetText(target, SystemCol::CallCode, system.ShownText(SystemCol::CallCode, text));
                changed |= system.CommitCell(target, SystemCol::CallCode);
            }
            // Moves on even when the lookup found no name, so the records that follow keep their
            // places.
            ++target;
        }
    } else if (payload.kind == 3) {
        for (std::uint8_t b : payload.records) {
            // Drops the 0xFF filler and any number that would reach an item outside the eight
            // decode codes. The drop column is not checked for this kind.
            if (b < 1 || b > 8) continue;
            // Ticked is the stored 0 of the decode-code bits.
            Write(18 + b - 1, system.Image(), system.RecordOf(row), 0);
            changed = true;
        }
        // The writes above went straight to the image, so the row's texts must be read again.
        // Ticks already set on the system remain, as the drop only adds to them.
        system.RefreshRow(row);
    }
    return changed;
}

// The version needed depends on the product: type 2 is compared with 1, 10, 2, 5 and type 0 with
// 1, 10, 2, 0. Other products get the short list whatever their version.
bool AllBeepsAllowed(const CloneImage& image) {
    const std::uint32_t product = ItemMap::GetProductType(image);
    if (product == 2) return Version::Compare(image, 1, 10, 2, 5) >= 0;
    if (product == 0) return Version::Compare(image, 1, 10, 2, 0) >= 0;
    return false;
}

std::filesystem::path SampleFile(const CloneImage& image, int record, const std::filesystem::path& programFolder) {
    const std::uint32_t beep = Read(35, image, record);
    // 0 means no beep. The values 1 to 10 become the letters A to J, so 3 gives C.wav; whether
    // that file exists is not checked here.
    if (beep < 1 || beep > 10) return {};
    const std::string name(1, static_cast<char>('A' + beep - 1));
    return programFolder / "Tone_sample" / (name + ".wav");
}

void AdjustSystemEdit(const GridViewModel& view, int row, int col, GridViewModel::EditStart& e) {
    if (col < SystemCol::Period1st || col > SystemCol::PeriodGroup || !view.IsDataRow(row)) return;
    char buf[32];
    // Reads the stored steps and not the cell text, so a zero period opens as 0.00 and 30 as 1.50.
    // Column 17 maps to item 15 + 17 - 16 = 16.
    std::snprintf(buf, sizeof buf, "%.2f", Read(15 + col - SystemCol::Period1st, view.Image(), view.RecordOf(row)) / 20.0);
    e.text = buf;
}

void AdjustDecodeEdit(const GridViewModel& view, int row, int col, GridViewModel::EditStart& e) {
    if (col == DecodeCol::AlertRepeat && view.Text(row, col) == TwoToneNotApplicableText) {
        e.allowed = false;
        return;
    }
    // With all beeps allowed the combo list is left as it came; otherwise it is built again from
    // the rows with values below 8.
    if (col == DecodeCol::Beep && !AllBeepsAllowed(view.Image())) {
        e.comboList.clear();
        for (const auto& r : ListRows(TwoToneBeepList)) {
            if (r.value >= 8) continue;
            // The separator goes in front of each entry but the first, so the list has no empty
            // entry at its end.
            if (!e.comboList.empty()) e.comboList += '|';
            e.comboList += view.ShownText(col, r.text);
        }
    }
}

}  // namespace TwoToneViews

namespace ToneWindowLayout {

Rows FromProportions(int height, double top, double middle) {
    auto part = [height](double p) {
        // A saved proportion may be anything, so infinity and NaN become 0 and the rest is clamped
        // before the cast, which is undefined for a double beyond the range of int.
        const double v = std::trunc(p * height);
        return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0, 1e6)) : 0;
    };
    Rows r{std::max(part(top), 140), std::max(part(middle), 100)};
    const int excess = r.top + r.middle - (height - 65);
    // One row takes the whole cut, even below its minimum but not below 0. Height 400 with 0.5 and
    // 0.5 gives 200 and 200, 65 too many for 335, so the middle becomes 135. Height 200 starts
    // from the minimums 140 and 100, 105 too many, and the top drops to 35.
    if (excess > 0) {
        if (r.middle >= r.top)
            r.middle = std::max(r.middle - excess, 0);
        else
            r.top = std::max(r.top - excess, 0);
    }
    return r;
}

// A saved height of 0 or less also ends up as the minimum.
int HelpHeight(int saved) {
    return std::max(saved, 160);
}

}  // namespace ToneWindowLayout
