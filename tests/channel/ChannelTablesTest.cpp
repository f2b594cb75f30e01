// The channel screens' constant tables and their lookups.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "channel/ChannelTables.h"
#include "image/ItemListLookup.h"
#include "ui/GridViewModel.h"

using namespace ChannelTables;

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

// The rows before the end row; the end row itself must be {-1, "", ""}.
Rows RowsOf(ItemList list) {
    Rows rows;
    std::size_t i = 0;
    // The search stops at the first row whose value is ItemListEnd, or at the end of the storage
    // if there is none. A list without an end row is thus reported below instead of being read
    // past its last element.
    for (; i < list.size() && list[i].value != ItemListEnd; ++i)
        rows.emplace_back(list[i].value, list[i].text);
    EXPECT_LT(i, list.size()) << "no end row";
    // EXPECT_LT lets the function run on after a failure, so the end row is read only once i is
    // known to lie inside the list.
    if (i < list.size()) {
        EXPECT_STREQ(list[i].text, "");
        EXPECT_STREQ(list[i].text2, "");
        // The end row must also be the last element: with three rows before it, i is 3 and size()
        // has to be 4. A marker in the middle would hide the rows behind it from code that stops
        // at the marker.
        EXPECT_EQ(i + 1, list.size()) << "rows after the end row";
    }
    return rows;
}

// Builds count rows with consecutive values from firstValue on. The text function receives the
// zero-based n, not the row's value, so callers add their own offset: the PLL rows below run from
// {0, "REF 1"} to {7, "REF 8"}.
Rows Numbered(int count, int firstValue, auto text) {
    Rows rows;
    for (int n = 0; n < count; ++n) rows.emplace_back(firstValue + n, text(n));
    return rows;
}

// The list is held by address because one test compares where the lists store their rows. The
// expected rows leave out the end row, which RowsOf checks by itself.
struct ListCase {
    const char* name;
    const ItemList* list;
    Rows rows;
};

// Gives 46 rows in three blocks whose values start again at 0: the numbers "1" to "32", four named
// rows, and the digits "0" to "9". Neither column identifies a row: value 2 belongs to "3",
// "2:MDC1200" and "2", and the text "1" occurs with value 0 and again with value 1.
Rows SignalingNumberRows() {
    Rows rows = Numbered(32, 0, [](int n) { return std::to_string(n + 1); });
    rows.insert(rows.end(), {{0, "0:OFF"}, {1, "1:GE-Star"}, {2, "2:MDC1200"}, {3, "3:DTMF"}});
    Rows digits = Numbered(10, 0, [](int n) { return std::to_string(n); });
    rows.insert(rows.end(), digits.begin(), digits.end());
    return rows;
}

// The expected contents are written out here or built by small loops, never read from the tables,
// so a changed value, text or order shows up as a difference. Rows that several lists have in
// common, such as modes and pll, are built once.
std::vector<ListCase> AllLists() {
    const Rows modes = {{0, "-:OFF"}, {1, "1:Key ON"}, {2, "2:Power ON"}, {3, "3:ON"}};
    const Rows pll = Numbered(8, 0, [](int n) { return "REF " + std::to_string(n + 1); });
    Rows tot = {{0, "-"}};
    const char* halves[] = {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
                            "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10.0"};
    // The text is half the value: value 3 takes halves[2], "1.5", and value 20 takes halves[19],
    // "10.0". Value 0 has no number, only the dash.
    for (int n = 1; n <= 20; ++n) tot.emplace_back(n, halves[n - 1]);
    Rows announce = {{0, "CH No."}};
    // The number in the text is the value minus 128, so 144 reads "No.16". Values 1 to 127 and 145
    // to 158 have no row; the lookup test relies on that with 1 and 145.
    for (int n = 0; n <= 16; ++n) announce.emplace_back(128 + n, "No." + std::to_string(n));
    announce.emplace_back(159, "--");
    Rows scanGroups = {{255, "CurrentGrp"}};
    // The value is one less than the number shown: Group-1 is 0 and Group-32 is 31. The row for
    // the current group uses 255, outside that range, and comes first.
    for (int n = 1; n <= 32; ++n) scanGroups.emplace_back(n - 1, "Group-" + std::to_string(n));
    Rows shortNumbers = SignalingNumberRows();
    // Keeps the 32 numbers and the four named rows and drops the ten digits, so value 0 has two
    // rows here instead of three.
    shortNumbers.resize(36);
    Rows groups = Numbered(32, 0, [](int n) {
        char b[12];
        // A leading zero pads to two digits: value 0 reads "01" and value 31 reads "32". Twelve
        // bytes hold any 32-bit int with its sign and the closing null.
        std::snprintf(b, sizeof b, "%02d", n + 1);
        return std::string(b);
    });
    // Row order is part of the expectation, and several lists are not sorted by value: TxPowerList
    // has 1 before 0, LockOutList runs 0, 1, 3, 2, and AlignmentFileLetterList has 0 between 12
    // and 13. Sorting a table would change the row index of a text and the first row that failed
    // lookups fall back to.
    return {
        {"GridBlankMarkList", &GridBlankMarkList, {{0, "-"}, {1, " "}}},
        {"GridBlankMarkInvertedList", &GridBlankMarkInvertedList, {{1, "-"}, {0, " "}}},
        {"AutoScanMarkList", &AutoScanMarkList, {{0, "-"}, {2, " "}}},
        {"GridCheckMarkList", &GridCheckMarkList, {{0, "-"}, {1, "v"}}},
        {"GridCheckMarkInvertedList", &GridCheckMarkInvertedList, {{1, "-"}, {0, "v"}}},
        {"BandwidthList", &BandwidthList, {{0, "W5"}, {1, "W4"}, {2, "N"}}},
        {"SubAudioTypeList", &SubAudioTypeList, {{0, "------"}, {1, "C-"}, {2, "D-"}}},
        {"TxPowerList", &TxPowerList, {{1, "L"}, {0, "H"}}},
        {"TimeOutTimerList", &TimeOutTimerList, tot},
        {"SquelchLevelList", &SquelchLevelList, Numbered(16, 0, [](int n) { return std::to_string(n); })},
        {"VoxList", &VoxList, {{0, "-"}, {1, "1"}, {2, "2"}, {3, "3"}}},
        {"EncryptionList", &EncryptionList, {{0, "-"}, {1, "1"}, {2, "2"}, {3, "3"}}},
        {"LockOutList", &LockOutList, {{0, "-"}, {1, "BC"}, {3, "INV"}, {2, "BT"}}},
        {"SelectableToneList", &SelectableToneList, {{0, "-"}, {2, "A"}, {3, "B"}}},
        {"SignalingTypeMarkList",
         &SignalingTypeMarkList,
         {{0, "-"}, {1, "2T"}, {2, "5T"}, {3, "Page"}, {4, "MDC"}}},
        {"SignalingNumberList", &SignalingNumberList, SignalingNumberRows()},
        {"FilterUpLowList", &FilterUpLowList, {{1, "Up"}, {0, "Low"}}},
        {"TxSplLevelList", &TxSplLevelList, {{0, "Low"}, {1, "Up"}}},
        {"RxLpfLevelList", &RxLpfLevelList, {{0, "Low"}, {1, "Up"}}},
        {"DsubAfInputLevelList", &DsubAfInputLevelList, {{0, "Hi"}, {1, "MIC"}}},
        {"SurveillanceList", &SurveillanceList, {{0, "Surveil"}, {1, "Normal"}}},
        {"ChannelStatusList", &ChannelStatusList, {{1, "Not Used"}, {0, "Used"}}},
        {"OltaModeList", &OltaModeList, {{0, "---"}, {1, "DCS"}}},
        {"VoxModeList", &VoxModeList, modes},
        {"EncryptionModeList", &EncryptionModeList, modes},
        {"SignalingTypeList",
         &SignalingTypeList,
         {{0, "-------"},
          {1, "2-Tone"},
          {2, "5-Tone"},
          {3, "DTMF Page"},
          {4, "MDC1200"},
          {7, "Option"},
          {6, "MSK"}}},
        {"LockOutModeList", &LockOutModeList, {{0, "-"}, {1, "BCLO"}, {3, "Invert BCLO"}, {2, "BTLO"}}},
        {"AutoScanList", &AutoScanList, {{0, "-"}, {2, "Scan"}, {3, "Group Scan"}}},
        {"AnnouncementList", &AnnouncementList, announce},
        {"StandardRefLabelList", &StandardRefLabelList, {{3901, "Standard"}}},
        {"PreEmphasisList", &PreEmphasisList, {{0, "Disable"}, {1, "Enable"}}},
        {"DeEmphasisList", &DeEmphasisList, {{0, "Disable"}, {1, "Enable"}}},
        {"TxFlatAfList", &TxFlatAfList, {{0, "Normal"}, {1, "Flat"}}},
        {"RxFlatAfList", &RxFlatAfList, {{0, "Normal"}, {1, "Flat"}}},
        {"TxHpfList", &TxHpfList, {{0, "280 Hz"}, {1, "300 Hz"}}},
        {"RxHpfList", &RxHpfList, {{0, "280 Hz"}, {1, "300 Hz"}}},
        {"TxSplList", &TxSplList, {{0, "2.55 kHz"}, {1, "3.3 kHz"}}},
        {"RxSplList", &RxSplList, {{0, "3 kHz"}, {1, "4 kHz"}}},
        {"TxPllRefList", &TxPllRefList, pll},
        {"RxPllRefList", &RxPllRefList, pll},
        {"MicSelectList", &MicSelectList, {{0, "Internal"}, {1, "External"}}},
        {"DsubMicSelectList", &DsubMicSelectList, {{0, "Front Mic"}, {1, "D-Sub Mic"}}},
        {"AniTypeList", &AniTypeList, {{0, "Disable"}, {1, "DTMF"}, {2, "MDC1200"}, {3, "FleetLink"}}},
        {"AniTableList", &AniTableList, {{0, "Primary"}, {1, "Secondary"}}},
        {"DisableEnableList", &DisableEnableList, {{0, "Disable"}, {1, "Enable"}}},
        {"ScanGroupSelectList", &ScanGroupSelectList, scanGroups},
        {"VoxPopupList", &VoxPopupList, modes},
        {"EncryptionPopupList", &EncryptionPopupList, modes},
        {"SubAudioPopupTitleList",
         &SubAudioPopupTitleList,
         {{0, "CTCSS Frequency(Decode)"},
          {1, "CTCSS Frequency(Encode)"},
          {2, "DCS Code(Decode)"},
          {3, "DCS Code(Encode)"}}},
        {"PenaltyTimerList", &PenaltyTimerList, {{0, "0 sec"}, {1, "6 sec"}, {2, "20 sec"}, {3, "60 sec"}}},
        {"ReleaseTimerList", &ReleaseTimerList, {{0, "0 sec"}, {1, "2 sec"}, {2, "3 sec"}, {3, "5 sec"}}},
        {"SignalingNumberShortList", &SignalingNumberShortList, shortNumbers},
        {"GroupNumberList", &GroupNumberList, groups},
        {"ZoneGridHeaderList", &GroupGridHeaderList, {{0, "CH\nNo."}, {1, "List\nNo."}}},
        {"EnableDisableList", &EnableDisableList, {{0, "Enable"}, {1, "Disable"}}},
        {"AlignmentFileLetterList",
         &AlignmentFileLetterList,
         {{1, "C"},
          {2, "D"},
          {3, "E"},
          {4, "F"},
          {5, "G"},
          {6, "H"},
          {7, "I"},
          {8, "J"},
          {9, "K"},
          {10, "L"},
          {11, "M"},
          {12, "N"},
          {0, "B"},
          {13, "Q"},
          {14, "R"},
          {15, "S"}}},
    };
}

}  // namespace

TEST(ChannelTables, EveryListHoldsItsRowsInOrderWithAnEndRow) {
    for (const ListCase& c : AllLists()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowsOf(*c.list), c.rows);
        // This loop runs over the whole list, not over the result of RowsOf, so it covers the end
        // row as well.
        for (const auto& row : *c.list)
            EXPECT_STREQ(row.text2, "") << "second texts are empty until translated";
    }
}

// Several lists hold the same rows, for example TxSplLevelList and RxLpfLevelList. The column test
// tells lists apart by the address of their data, which works only while no two share storage.
// insert() reports false in .second when an address is already in the set.
TEST(ChannelTables, ListsWithEqualRowsAreSeparateObjects) {
    std::set<const void*> data;
    for (const ListCase& c : AllLists()) EXPECT_TRUE(data.insert(c.list->data()).second) << c.name;
}

// The two lookups by value differ only when no row matches: FindNameById falls back to the text of
// the first row, FindNameByIdOrEmpty gives an empty string. TxPowerList has no value 7, so the
// first returns "L" and the second "".
TEST(ChannelTables, LookupsByValueAndText) {
    struct Case {
        const ItemList* list;
        int value;
        const char* byId;
        const char* byIdOrEmpty;
    };
    // The cases sit at the edges of the value ranges. In AlignmentFileLetterList 0 and 12 to 15
    // are found although 0 is not the first row, while 16 is one past the last value and falls
    // back to "C", the text of value 1.
    const Case cases[] = {
        {&AutoScanMarkList, 1, "-", ""},  // no row: the first row's text
        {&TxPowerList, 7, "L", ""},
        {&SignalingNumberList, 0, "1", "1"},  // value 0 three times: the first wins
        {&AlignmentFileLetterList, 0, "B", "B"},
        {&AlignmentFileLetterList, 12, "N", "N"},
        {&AlignmentFileLetterList, 13, "Q", "Q"},
        {&AlignmentFileLetterList, 15, "S", "S"},
        {&AlignmentFileLetterList, 16, "C", ""},
        {&GroupNumberList, 0, "01", "01"},
        {&GroupNumberList, 31, "32", "32"},
        {&AnnouncementList, 159, "--", "--"},
        {&AnnouncementList, 1, "CH No.", ""},
        {&AnnouncementList, 145, "CH No.", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindNameById(*c.list, c.value), c.byId) << c.value;
        EXPECT_EQ(FindNameByIdOrEmpty(*c.list, c.value), c.byIdOrEmpty) << c.value;
    }
    // The result is the row's value, not its position: "BT" is the fourth row but has value 2, and
    // "INV" is the third with value 3.
    EXPECT_EQ(FindIdByName(LockOutList, "BT"), 2);
    EXPECT_EQ(FindIdByName(LockOutList, "INV"), 3);
    // This text is at row index 35, behind the 32 numbers, yet its value is 3.
    EXPECT_EQ(FindIdByName(SignalingNumberList, "3:DTMF"), 3);
    // The same word has opposite values in these two lists, so a value found in one must not be
    // used with the other.
    EXPECT_EQ(FindIdByName(EnableDisableList, "Enable"), 0);
    EXPECT_EQ(FindIdByName(DisableEnableList, "Enable"), 1);
    // The comparison is case-sensitive: "W5" exists with value 0, "w5" matches nothing and gives
    // -1.
    EXPECT_EQ(FindIdByName(BandwidthList, "w5"), -1);
    // FindTableRow returns the row index, where FindIdByName returns the value: "H" has value 0
    // but is in row 1.
    EXPECT_EQ(FindTableRow(TxPowerList, "H"), 1);
}

TEST(ChannelTables, ColumnTableRows) {
    struct Row {
        int field, width;
        const ItemList* list;
        int kind, edit, space, dbl, enter;
    };
    // The position in the table is not the field number: fields 5 and 4 are swapped, at indexes 4
    // and 5, and differ only in their space action. The kind does not settle the actions either:
    // kind 1 occurs with actions 1, 4 and 6. A nonzero edit length is found exactly in the kind 2
    // rows.
    const Row rows[29] = {
        {0, 34, nullptr, 1, 0, 1, 1, 1},
        {1, 34, &GridBlankMarkList, 5, 0, 5, 5, 5},
        {2, 34, &BandwidthList, 1, 0, 4, 4, 4},
        {3, 69, nullptr, 2, 8, 2, 2, 2},
        {5, 76, nullptr, 2, 9, 2, 2, 2},
        {4, 76, nullptr, 2, 9, 4, 2, 2},
        {6, 62, &SubAudioTypeList, 2, 7, 4, 6, 6},
        {7, 62, &SubAudioTypeList, 2, 7, 4, 6, 6},
        {8, 41, &GridBlankMarkList, 5, 0, 5, 5, 5},
        {9, 41, &GridBlankMarkList, 5, 0, 5, 5, 5},
        {10, 34, &TxPowerList, 1, 0, 4, 4, 4},
        {11, 41, &GridBlankMarkInvertedList, 5, 0, 5, 5, 5},
        {12, 41, &AutoScanMarkList, 5, 0, 5, 5, 5},
        {13, 34, &TimeOutTimerList, 3, 0, 3, 3, 3},
        {14, 34, &SquelchLevelList, 3, 0, 3, 3, 3},
        {15, 41, &GridBlankMarkList, 5, 0, 5, 5, 5},
        {16, 41, &GridBlankMarkList, 5, 0, 5, 5, 5},
        {17, 34, nullptr, 1, 0, 6, 6, 6},
        {18, 34, &VoxList, 1, 0, 6, 6, 6},
        {19, 41, &EncryptionList, 1, 0, 6, 6, 6},
        {20, 41, &LockOutList, 3, 0, 3, 3, 3},
        {21, 41, &GridBlankMarkList, 5, 0, 5, 5, 5},
        {22, 41, &SignalingTypeMarkList, 3, 0, 3, 3, 3},
        {23, 55, &SignalingNumberList, 1, 0, 6, 6, 6},
        {24, 41, &GridBlankMarkList, 5, 0, 5, 5, 5},
        {25, 48, &FilterUpLowList, 1, 0, 4, 4, 4},
        {26, 48, &FilterUpLowList, 1, 0, 4, 4, 4},
        {27, 48, &TxSplLevelList, 1, 0, 4, 4, 4},
        {28, 48, &RxLpfLevelList, 1, 0, 4, 4, 4},
    };
    for (int c = 0; c < 29; ++c) {
        SCOPED_TRACE(c);
        const GridView::GridColumnSpec& s = ChannelGridColumns[c];
        EXPECT_EQ(s.column, rows[c].field);
        EXPECT_EQ(s.widthGroup, 0);
        EXPECT_EQ(s.width, rows[c].width);
        // Lists are compared by address, so a column pointing to another list with equal rows
        // fails. A column without a list must hold an empty one, with null data and size 0.
        EXPECT_EQ(s.list.data(), rows[c].list ? rows[c].list->data() : nullptr);
        EXPECT_EQ(s.list.size(), rows[c].list ? rows[c].list->size() : 0);
        EXPECT_EQ(s.kind, rows[c].kind);
        EXPECT_EQ(s.maxLength, rows[c].edit);
        EXPECT_EQ(s.spaceAction, rows[c].space);
        EXPECT_EQ(s.doubleClickAction, rows[c].dbl);
        EXPECT_EQ(s.enterAction, rows[c].enter);
        EXPECT_EQ(s.clickAction, 0);
    }
    // The entry behind the 29 columns is the end marker, with -1 in both members; the real columns
    // have widthGroup 0.
    EXPECT_EQ(ChannelGridColumns[29].column, -1);
    EXPECT_EQ(ChannelGridColumns[29].widthGroup, -1);
}

// Tries all 29 * 5 * 3 = 435 combinations. The expected state depends on the column and, for some
// columns, on the second argument; the third argument never changes it.
TEST(ChannelTables, ColumnStatesByBandSelectionAndServiceMode) {
    for (int c = 0; c < 29; ++c)
        for (int b = 0; b < 5; ++b)
            for (int m = 0; m < 3; ++m) {
                // The conditions name different columns, so at most one applies and their order
                // does not matter. Column 8 with b = 3 gives 4, column 25 with b = 0 gives 3, and
                // column 25 with b = 1 stays 0.
                int expected = 0;
                if (c == 3) expected = 5;
                if (c == 8 && b >= 3) expected = 4;
                if ((c == 19 || (c >= 25 && c <= 28)) && b == 0) expected = 3;
                EXPECT_EQ(ColumnState(c, b, m), expected) << c << " " << b << " " << m;
            }
    // One past the end in each argument gives 0. The last two calls use column 3, which would give
    // 5 for any valid pair, so the 0 can only come from the range check.
    EXPECT_EQ(ColumnState(29, 0, 0), 0);
    EXPECT_EQ(ColumnState(3, 5, 0), 0);
    EXPECT_EQ(ColumnState(3, 0, 3), 0);
}

// The keys rise but are not consecutive: 3303, 3304 and 3310 have no entry, so a list's key cannot
// be worked out from its index.
TEST(ChannelTables, TranslationKeysInKeyOrder) {
    const std::pair<int, const ItemList*> expected[] = {
        {3301, &BandwidthList},
        {3302, &TxPowerList},
        {3305, &AutoScanMarkList},
        {3306, &SquelchLevelList},
        {3307, &VoxList},
        {3308, &EncryptionList},
        {3309, &LockOutList},
        {3311, &SelectableToneList},
        {3312, &SignalingTypeMarkList},
        {3313, &SignalingNumberList},
    };
    for (std::size_t i = 0; i < ChannelGridListKeys.size(); ++i) {
        EXPECT_EQ(ChannelGridListKeys[i].key, expected[i].first);
        EXPECT_EQ(ChannelGridListKeys[i].list, expected[i].second);
    }
}

TEST(ChannelTables, CheckCellsCopyAndPasteThroughTheirTwinRowByRow) {
    // The list reaches CheckTwinList as a copy, so finding the twin cannot depend on the address
    // of the ItemList object itself. The twin has the same row order, with "v" where the grid list
    // has a blank.
    auto CheckCopyText = [](ItemList list, std::string_view text) {
        return GridView::CheckCopyText(list, CheckTwinList(list), text);
    };
    auto CheckPasteText = [](ItemList list, std::string_view text) {
        return GridView::CheckPasteText(list, CheckTwinList(list), text);
    };
    // Copy: ticked blank becomes "v", "-" stays "-"; by row index, not value.
    EXPECT_EQ(CheckCopyText(GridBlankMarkInvertedList, " "), "v");  // column 11 ticked
    EXPECT_EQ(CheckCopyText(GridBlankMarkInvertedList, "-"), "-");
    EXPECT_EQ(CheckCopyText(GridBlankMarkList, " "), "v");
    EXPECT_EQ(CheckCopyText(AutoScanMarkList, " "), "v");  // value 2 row -> "v"
    EXPECT_EQ(CheckCopyText(AutoScanMarkList, "-"), "-");
    EXPECT_EQ(&CheckTwinList(GridBlankMarkList), &GridCheckMarkList);
    // The values of this pair do not agree: AutoScanMarkList has 0 and 2, its twin 1 and 0. Only
    // the row positions correspond, which is why copy and paste go by row index.
    EXPECT_EQ(&CheckTwinList(AutoScanMarkList), &GridCheckMarkInvertedList);
    // Paste: "v" ticks, "-" clears, anything else changes nothing.
    EXPECT_EQ(CheckPasteText(GridBlankMarkList, "v"), std::optional<std::string>(" "));
    // The result is the grid's own text for the ticked state, a blank, and not the "v" that was
    // pasted.
    EXPECT_EQ(CheckPasteText(GridBlankMarkInvertedList, "v"), std::optional<std::string>(" "));
    EXPECT_EQ(CheckPasteText(AutoScanMarkList, "-"), std::optional<std::string>("-"));
    // No result means the cell keeps its state, which differs from pasting "-", where the cell is
    // cleared. Empty text is treated like any other unknown text.
    EXPECT_EQ(CheckPasteText(GridBlankMarkList, "x"), std::nullopt);
    EXPECT_EQ(CheckPasteText(GridBlankMarkList, ""), std::nullopt);
}

// The map has 38 entries for the ids 2101 to 2140 because 2103 and 2104 are left out. Several
// controls may share one list: 2132 to 2134 use SurveillanceList, 2131 and 2136 use
// DisableEnableList.
TEST(ChannelTables, InformationPaneControlMap) {
    const std::pair<int, const ItemList*> expected[38] = {
        {2101, &BandwidthList},
        {2102, &TxPowerList},
        {2105, &TimeOutTimerList},
        {2106, &PenaltyTimerList},
        {2107, &ReleaseTimerList},
        {2108, &AniTypeList},
        {2109, &AniTableList},
        {2110, &SignalingTypeList},
        {2111, &SignalingNumberShortList},
        {2112, &SignalingNumberList},
        {2113, &ScanGroupSelectList},
        {2114, &AutoScanList},
        {2115, &SquelchLevelList},
        {2116, &VoxModeList},
        {2117, &EncryptionModeList},
        {2118, &LockOutModeList},
        {2119, &SelectableToneList},
        {2120, &PreEmphasisList},
        {2121, &DeEmphasisList},
        {2122, &TxFlatAfList},
        {2123, &RxFlatAfList},
        {2124, &TxHpfList},
        {2125, &TxSplList},
        {2126, &RxHpfList},
        {2127, &RxSplList},
        {2128, &TxPllRefList},
        {2129, &RxPllRefList},
        {2130, &MicSelectList},
        {2131, &DisableEnableList},
        {2132, &SurveillanceList},
        {2133, &SurveillanceList},
        {2134, &SurveillanceList},
        {2135, &OltaModeList},
        {2136, &DisableEnableList},
        {2137, &DsubAfInputLevelList},
        {2138, &DsubMicSelectList},
        {2139, &ChannelStatusList},
        {2140, &AnnouncementList},
    };
    for (int i = 0; i < 38; ++i) {
        EXPECT_EQ(ChannelInfoControlLists[i].controlId, expected[i].first);
        EXPECT_EQ(ChannelInfoControlLists[i].list, expected[i].second);
    }
    EXPECT_EQ(FindControlList(2103), nullptr);
    EXPECT_EQ(FindControlList(2104), nullptr);
    EXPECT_EQ(FindControlList(2105), &TimeOutTimerList);
    EXPECT_EQ(FindControlList(2107), &ReleaseTimerList);

    RowList tx = PllRefRowsWithStandard(TxPllRefList, 2, "Standard");
    const ItemList txList = AsItemList(tx);
    // Null for one of the two lists means its default stays in force, so 2129 still finds
    // RxPllRefList while 2128 finds the list made above.
    RedirectPllRefLists(&txList, nullptr);
    EXPECT_EQ(FindControlList(2128), &txList);
    EXPECT_EQ(FindControlList(2129), &RxPllRefList);
    // The redirection outlives the call and keeps the address of txList, a local variable. It has
    // to be undone before the test returns, or later lookups of 2128 would yield a dangling
    // pointer.
    RedirectPllRefLists(nullptr, nullptr);
    EXPECT_EQ(FindControlList(2128), &TxPllRefList);
}

TEST(ChannelTables, RowsChosenForTheInformationPaneAndPopups) {
    // Returns the texts without the end row and checks that the end row comes last, so the sizes
    // expected below count only real rows.
    auto texts = [](const RowList& rows) {
        std::vector<std::string> t;
        for (const auto& r : rows)
            if (r.value != ItemListEnd) t.push_back(r.text);
        EXPECT_EQ(rows.back().value, ItemListEnd);
        return t;
    };
    EXPECT_EQ(texts(InfoPaneSignalingNumberRows(0, 0)), (std::vector<std::string>{"-", " "}));
    EXPECT_EQ(texts(InfoPaneSignalingNumberRows(7, 0)),
              (std::vector<std::string>{"0:OFF", "1:GE-Star", "2:MDC1200", "3:DTMF"}));
    const auto type3 = texts(InfoPaneSignalingNumberRows(3, 0));
    // ASSERT ends the test here if the size is wrong, because front() and back() must not be
    // called on an empty vector.
    ASSERT_EQ(type3.size(), 10u);
    EXPECT_EQ(type3.front(), "1");
    EXPECT_EQ(type3.back(), "10");
    EXPECT_EQ(texts(InfoPaneSignalingNumberRows(1, 0)).size(), 16u);
    // The second argument matters for type 4: 1 gives 16 rows, 0 leaves the single row "1".
    EXPECT_EQ(texts(InfoPaneSignalingNumberRows(4, 1)).size(), 16u);
    EXPECT_EQ(texts(InfoPaneSignalingNumberRows(4, 0)), (std::vector<std::string>{"1"}));
    EXPECT_EQ(texts(InfoPaneSignalingNumberRows(2, 0)).size(), 32u);

    EXPECT_EQ(texts(ScanGroupRows(3)),
              (std::vector<std::string>{"CurrentGrp", "Group-1", "Group-2", "Group-3"}));
    // A count above eight is cut to eight: 12 gives the current group plus Group-1 to Group-8,
    // nine rows in all.
    EXPECT_EQ(texts(ScanGroupRows(12)).size(), 9u);
    // A negative count adds no groups, but the row for the current group remains.
    EXPECT_EQ(texts(ScanGroupRows(-1)), (std::vector<std::string>{"CurrentGrp"}));

    const RowList pll = PllRefRowsWithStandard(RxPllRefList, 0, "Standard");
    EXPECT_STREQ(pll[0].text, "Standard");
    EXPECT_STREQ(pll[1].text, "REF 2");
    EXPECT_STREQ(RxPllRefList[0].text, "REF 1") << "the shared list is untouched";

    // Each entry holds the two arguments and the expected value in SubAudioPopupTitleList. Type 1
    // gives 0 or 1, types 2 and 3 give 2 or 3, with the second argument choosing decode or encode.
    // For types 0 and 5 the result is 0, even when type 0 comes with a second argument of 1.
    const int titles[][3] = {{1, 0, 0}, {1, 1, 1}, {2, 0, 2}, {2, 1, 3},
                             {3, 0, 2}, {3, 1, 3}, {0, 1, 0}, {5, 0, 0}};
    for (const auto& t : titles) EXPECT_EQ(SubAudioPopupTitleValue(t[0], t[1]), t[2]) << t[0] << "," << t[1];
}
