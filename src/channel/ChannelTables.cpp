/*
 * Pairs the values stored for a channel with the texts shown for them, and cuts out the rows that
 * fit the state of other fields. The row arrays feed the public lists and the grid columns, and
 * the key and control tables point to those lists. The functions near the end copy rows into a new
 * RowList, so a caller can change its copy without touching the shared tables. The one table that
 * changes at run time is ChannelInfoControlLists: RedirectPllRefLists swaps two of its pointers
 * and FindControlList reads the result. Several functions select rows by position, so the order of
 * rows matters as much as their values.
 */
#include "channel/ChannelTables.h"

#include <algorithm>

#include "image/ItemListLookup.h"

namespace ChannelTables {

namespace {

// Closes each row array below. ListLength stops at this value, so a real row must not use
// ItemListEnd as its value, or the rows after it would be cut off.
constexpr ST_DISPDATA kEnd{ItemListEnd, "", ""};

// clang-format off
constexpr ST_DISPDATA kGridBlankMark[] = {{0, "-", ""}, {1, " ", ""}, kEnd};
// Same texts in the same order as kGridBlankMark with the values swapped, for a field where 1
// means off. Row 0 is the dash in both, so a row position has the same meaning whichever polarity
// the field has.
constexpr ST_DISPDATA kGridBlankMarkInverted[] = {{1, "-", ""}, {0, " ", ""}, kEnd};
// The second row stores 2, not 1: a row position must be turned into the row's value before it is
// stored.
constexpr ST_DISPDATA kAutoScanMark[] = {{0, "-", ""}, {2, " ", ""}, kEnd};
// The "v" twins of the two blank mark lists; CheckTwinList picks between them. Values must match
// the blank list they stand for, or a cell would show the opposite state.
constexpr ST_DISPDATA kGridCheckMark[] = {{0, "-", ""}, {1, "v", ""}, kEnd};
constexpr ST_DISPDATA kGridCheckMarkInverted[] = {{1, "-", ""}, {0, "v", ""}, kEnd};
constexpr ST_DISPDATA kBandwidth[] = {{0, "W5", ""}, {1, "W4", ""}, {2, "N", ""}, kEnd};
constexpr ST_DISPDATA kSubAudioType[] = {{0, "------", ""}, {1, "C-", ""}, {2, "D-", ""}, kEnd};
// Low power comes first but is stored as 1, so position and value are opposite here.
constexpr ST_DISPDATA kTxPower[] = {{1, "L", ""}, {0, "H", ""}, kEnd};
// The value counts half steps: value 7 shows "3.5" and value 20 shows "10.0", with 0 as off.
constexpr ST_DISPDATA kTimeOutTimer[] = {
    {0, "-", ""}, {1, "0.5", ""}, {2, "1.0", ""}, {3, "1.5", ""}, {4, "2.0", ""}, {5, "2.5", ""}, {6, "3.0", ""},
    {7, "3.5", ""}, {8, "4.0", ""}, {9, "4.5", ""}, {10, "5.0", ""}, {11, "5.5", ""}, {12, "6.0", ""},
    {13, "6.5", ""}, {14, "7.0", ""}, {15, "7.5", ""}, {16, "8.0", ""}, {17, "8.5", ""}, {18, "9.0", ""},
    {19, "9.5", ""}, {20, "10.0", ""}, kEnd};
constexpr ST_DISPDATA kSquelchLevel[] = {
    {0, "0", ""}, {1, "1", ""}, {2, "2", ""}, {3, "3", ""}, {4, "4", ""}, {5, "5", ""}, {6, "6", ""},
    {7, "7", ""}, {8, "8", ""}, {9, "9", ""}, {10, "10", ""}, {11, "11", ""}, {12, "12", ""}, {13, "13", ""},
    {14, "14", ""}, {15, "15", ""}, kEnd};
constexpr ST_DISPDATA kVox[] = {{0, "-", ""}, {1, "1", ""}, {2, "2", ""}, {3, "3", ""}, kEnd};
constexpr ST_DISPDATA kEncryption[] = {{0, "-", ""}, {1, "1", ""}, {2, "2", ""}, {3, "3", ""}, kEnd};
// Sorted for display, not by value: row 2 holds 3 and row 3 holds 2. kLockOutMode has the same
// order with longer texts, so the two must change together.
constexpr ST_DISPDATA kLockOut[] = {{0, "-", ""}, {1, "BC", ""}, {3, "INV", ""}, {2, "BT", ""}, kEnd};
// Value 1 has no row; A and B are stored as 2 and 3.
constexpr ST_DISPDATA kSelectableTone[] = {{0, "-", ""}, {2, "A", ""}, {3, "B", ""}, kEnd};
constexpr ST_DISPDATA kSignalingTypeMark[] = {
    {0, "-", ""}, {1, "2T", ""}, {2, "5T", ""}, {3, "Page", ""}, {4, "MDC", ""}, kEnd};
// Three runs lie one after another: rows 0-31 are the numbers 1 to 32, rows 32-35 the choices from
// OFF to DTMF, and rows 36-45 the digits 0 to 9. Values repeat between the runs (0 is at rows 0,
// 32 and 36), so a value alone does not identify a row. InfoPaneSignalingNumberRows cuts by
// position; adding or removing a row in the first two runs would shift what it returns.
constexpr ST_DISPDATA kSignalingNumber[] = {
    {0, "1", ""}, {1, "2", ""}, {2, "3", ""}, {3, "4", ""}, {4, "5", ""}, {5, "6", ""}, {6, "7", ""},
    {7, "8", ""}, {8, "9", ""}, {9, "10", ""}, {10, "11", ""}, {11, "12", ""}, {12, "13", ""}, {13, "14", ""},
    {14, "15", ""}, {15, "16", ""}, {16, "17", ""}, {17, "18", ""}, {18, "19", ""}, {19, "20", ""},
    {20, "21", ""}, {21, "22", ""}, {22, "23", ""}, {23, "24", ""}, {24, "25", ""}, {25, "26", ""},
    {26, "27", ""}, {27, "28", ""}, {28, "29", ""}, {29, "30", ""}, {30, "31", ""}, {31, "32", ""},
    {0, "0:OFF", ""}, {1, "1:GE-Star", ""}, {2, "2:MDC1200", ""}, {3, "3:DTMF", ""},
    {0, "0", ""}, {1, "1", ""}, {2, "2", ""}, {3, "3", ""}, {4, "4", ""}, {5, "5", ""}, {6, "6", ""},
    {7, "7", ""}, {8, "8", ""}, {9, "9", ""}, kEnd};
// Up is listed first here, while kTxSplLevel and kRxLpfLevel list Low first. In all three, 1 is Up
// and 0 is Low.
constexpr ST_DISPDATA kFilterUpLow[] = {{1, "Up", ""}, {0, "Low", ""}, kEnd};
constexpr ST_DISPDATA kTxSplLevel[] = {{0, "Low", ""}, {1, "Up", ""}, kEnd};
constexpr ST_DISPDATA kRxLpfLevel[] = {{0, "Low", ""}, {1, "Up", ""}, kEnd};

constexpr ST_DISPDATA kDsubAfInputLevel[] = {{0, "Hi", ""}, {1, "MIC", ""}, kEnd};
// Zero is the active state, Surveil, and 1 is Normal. Controls 2132, 2133 and 2134 share these
// rows, so a new text shows in all three.
constexpr ST_DISPDATA kSurveillance[] = {{0, "Surveil", ""}, {1, "Normal", ""}, kEnd};
// The flag is inverted: a channel in use stores 0.
constexpr ST_DISPDATA kChannelStatus[] = {{1, "Not Used", ""}, {0, "Used", ""}, kEnd};
constexpr ST_DISPDATA kOltaMode[] = {{0, "---", ""}, {1, "DCS", ""}, kEnd};
// The same values as kVox, with full texts instead of the narrow grid marks; kVoxPopup repeats
// these rows. A new value has to go into all three lists to show the same way everywhere.
constexpr ST_DISPDATA kVoxMode[] = {{0, "-:OFF", ""}, {1, "1:Key ON", ""}, {2, "2:Power ON", ""}, {3, "3:ON", ""}, kEnd};
constexpr ST_DISPDATA kEncryptionMode[] = {
    {0, "-:OFF", ""}, {1, "1:Key ON", ""}, {2, "2:Power ON", ""}, {3, "3:ON", ""}, kEnd};
// Option (7) stands before MSK (6) and 5 has no row, so position and value part from row 5 on.
// InfoPaneSignalingNumberRows switches on these values, not on the positions.
constexpr ST_DISPDATA kSignalingType[] = {
    {0, "-------", ""}, {1, "2-Tone", ""}, {2, "5-Tone", ""}, {3, "DTMF Page", ""}, {4, "MDC1200", ""},
    {7, "Option", ""}, {6, "MSK", ""}, kEnd};
constexpr ST_DISPDATA kLockOutMode[] = {{0, "-", ""}, {1, "BCLO", ""}, {3, "Invert BCLO", ""}, {2, "BTLO", ""}, kEnd};
constexpr ST_DISPDATA kAutoScan[] = {{0, "-", ""}, {2, "Scan", ""}, {3, "Group Scan", ""}, kEnd};
// The numbered entries store 128 plus the number: 130 is No.2 and 144 is No.16. The two ends are
// special: 0 means the channel number and 159 shows "--".
constexpr ST_DISPDATA kAnnouncement[] = {
    {0, "CH No.", ""}, {128, "No.0", ""}, {129, "No.1", ""}, {130, "No.2", ""}, {131, "No.3", ""},
    {132, "No.4", ""}, {133, "No.5", ""}, {134, "No.6", ""}, {135, "No.7", ""}, {136, "No.8", ""},
    {137, "No.9", ""}, {138, "No.10", ""}, {139, "No.11", ""}, {140, "No.12", ""}, {141, "No.13", ""},
    {142, "No.14", ""}, {143, "No.15", ""}, {144, "No.16", ""}, {159, "--", ""}, kEnd};
constexpr ST_DISPDATA kStandardRefLabel[] = {{3901, "Standard", ""}, kEnd};
constexpr ST_DISPDATA kPreEmphasis[] = {{0, "Disable", ""}, {1, "Enable", ""}, kEnd};
constexpr ST_DISPDATA kDeEmphasis[] = {{0, "Disable", ""}, {1, "Enable", ""}, kEnd};
constexpr ST_DISPDATA kTxFlatAf[] = {{0, "Normal", ""}, {1, "Flat", ""}, kEnd};
constexpr ST_DISPDATA kRxFlatAf[] = {{0, "Normal", ""}, {1, "Flat", ""}, kEnd};
constexpr ST_DISPDATA kTxHpf[] = {{0, "280 Hz", ""}, {1, "300 Hz", ""}, kEnd};
constexpr ST_DISPDATA kRxHpf[] = {{0, "280 Hz", ""}, {1, "300 Hz", ""}, kEnd};
constexpr ST_DISPDATA kTxSpl[] = {{0, "2.55 kHz", ""}, {1, "3.3 kHz", ""}, kEnd};
constexpr ST_DISPDATA kRxSpl[] = {{0, "3 kHz", ""}, {1, "4 kHz", ""}, kEnd};
// The texts count from 1 and the values from 0: value 2 is REF 3. These are the lists
// RedirectPllRefLists goes back to when it is given null.
constexpr ST_DISPDATA kTxPllRef[] = {
    {0, "REF 1", ""}, {1, "REF 2", ""}, {2, "REF 3", ""}, {3, "REF 4", ""}, {4, "REF 5", ""}, {5, "REF 6", ""},
    {6, "REF 7", ""}, {7, "REF 8", ""}, kEnd};
constexpr ST_DISPDATA kRxPllRef[] = {
    {0, "REF 1", ""}, {1, "REF 2", ""}, {2, "REF 3", ""}, {3, "REF 4", ""}, {4, "REF 5", ""}, {5, "REF 6", ""},
    {6, "REF 7", ""}, {7, "REF 8", ""}, kEnd};
constexpr ST_DISPDATA kMicSelect[] = {{0, "Internal", ""}, {1, "External", ""}, kEnd};
constexpr ST_DISPDATA kDsubMicSelect[] = {{0, "Front Mic", ""}, {1, "D-Sub Mic", ""}, kEnd};
constexpr ST_DISPDATA kAniType[] = {{0, "Disable", ""}, {1, "DTMF", ""}, {2, "MDC1200", ""}, {3, "FleetLink", ""}, kEnd};
constexpr ST_DISPDATA kAniTable[] = {{0, "Primary", ""}, {1, "Secondary", ""}, kEnd};
// Row 0 is the current group, stored as 255; after it, Group-n is stored as n - 1. ScanGroupRows
// takes a run from the top, so CurrentGrp must stay first and the groups in ascending order.
constexpr ST_DISPDATA kScanGroupSelect[] = {
    {255, "CurrentGrp", ""}, {0, "Group-1", ""}, {1, "Group-2", ""}, {2, "Group-3", ""}, {3, "Group-4", ""},
    {4, "Group-5", ""}, {5, "Group-6", ""}, {6, "Group-7", ""}, {7, "Group-8", ""}, {8, "Group-9", ""},
    {9, "Group-10", ""}, {10, "Group-11", ""}, {11, "Group-12", ""}, {12, "Group-13", ""}, {13, "Group-14", ""},
    {14, "Group-15", ""}, {15, "Group-16", ""}, {16, "Group-17", ""}, {17, "Group-18", ""}, {18, "Group-19", ""},
    {19, "Group-20", ""}, {20, "Group-21", ""}, {21, "Group-22", ""}, {22, "Group-23", ""}, {23, "Group-24", ""},
    {24, "Group-25", ""}, {25, "Group-26", ""}, {26, "Group-27", ""}, {27, "Group-28", ""}, {28, "Group-29", ""},
    {29, "Group-30", ""}, {30, "Group-31", ""}, {31, "Group-32", ""}, kEnd};
constexpr ST_DISPDATA kVoxPopup[] = {{0, "-:OFF", ""}, {1, "1:Key ON", ""}, {2, "2:Power ON", ""}, {3, "3:ON", ""}, kEnd};
constexpr ST_DISPDATA kEncryptionPopup[] = {
    {0, "-:OFF", ""}, {1, "1:Key ON", ""}, {2, "2:Power ON", ""}, {3, "3:ON", ""}, kEnd};
// The value is 0 or 2 for CTCSS or DCS, plus 1 for encode. SubAudioPopupTitleValue computes these
// numbers, so they cannot be renumbered here alone.
constexpr ST_DISPDATA kSubAudioPopupTitle[] = {
    {0, "CTCSS Frequency(Decode)", ""}, {1, "CTCSS Frequency(Encode)", ""}, {2, "DCS Code(Decode)", ""},
    {3, "DCS Code(Encode)", ""}, kEnd};
// The values are codes, not seconds: 2 stands for 20 sec here and for 3 sec in kReleaseTimer.
constexpr ST_DISPDATA kPenaltyTimer[] = {{0, "0 sec", ""}, {1, "6 sec", ""}, {2, "20 sec", ""}, {3, "60 sec", ""}, kEnd};
constexpr ST_DISPDATA kReleaseTimer[] = {{0, "0 sec", ""}, {1, "2 sec", ""}, {2, "3 sec", ""}, {3, "5 sec", ""}, kEnd};
// The first 36 rows of kSignalingNumber without the digits 0 to 9 at the end. Control 2111 takes
// this list and 2112 the full one.
constexpr ST_DISPDATA kSignalingNumberShort[] = {
    {0, "1", ""}, {1, "2", ""}, {2, "3", ""}, {3, "4", ""}, {4, "5", ""}, {5, "6", ""}, {6, "7", ""},
    {7, "8", ""}, {8, "9", ""}, {9, "10", ""}, {10, "11", ""}, {11, "12", ""}, {12, "13", ""}, {13, "14", ""},
    {14, "15", ""}, {15, "16", ""}, {16, "17", ""}, {17, "18", ""}, {18, "19", ""}, {19, "20", ""},
    {20, "21", ""}, {21, "22", ""}, {22, "23", ""}, {23, "24", ""}, {24, "25", ""}, {25, "26", ""},
    {26, "27", ""}, {27, "28", ""}, {28, "29", ""}, {29, "30", ""}, {30, "31", ""}, {31, "32", ""},
    {0, "0:OFF", ""}, {1, "1:GE-Star", ""}, {2, "2:MDC1200", ""}, {3, "3:DTMF", ""}, kEnd};

// Zero-based group numbers, padded to two digits: value 0 shows "01" and value 31 shows "32".
constexpr ST_DISPDATA kGroupNumber[] = {
    {0, "01", ""}, {1, "02", ""}, {2, "03", ""}, {3, "04", ""}, {4, "05", ""}, {5, "06", ""}, {6, "07", ""},
    {7, "08", ""}, {8, "09", ""}, {9, "10", ""}, {10, "11", ""}, {11, "12", ""}, {12, "13", ""}, {13, "14", ""},
    {14, "15", ""}, {15, "16", ""}, {16, "17", ""}, {17, "18", ""}, {18, "19", ""}, {19, "20", ""},
    {20, "21", ""}, {21, "22", ""}, {22, "23", ""}, {23, "24", ""}, {24, "25", ""}, {25, "26", ""},
    {26, "27", ""}, {27, "28", ""}, {28, "29", ""}, {29, "30", ""}, {30, "31", ""}, {31, "32", ""}, kEnd};
constexpr ST_DISPDATA kGroupGridHeader[] = {{0, "CH\nNo.", ""}, {1, "List\nNo.", ""}, kEnd};
// Here 0 is Enable, the reverse of kPreEmphasis and kDeEmphasis, so the lists cannot stand in for
// each other.
constexpr ST_DISPDATA kEnableDisable[] = {{0, "Enable", ""}, {1, "Disable", ""}, kEnd};
// Letters run in alphabetical order from row 0 (C) to row 11 (N), then comes B, stored as 0, and
// then Q to S. O and P have no row: value 12 is N and 13 is Q.
constexpr ST_DISPDATA kAlignmentFileLetter[] = {
    {1, "C", ""}, {2, "D", ""}, {3, "E", ""}, {4, "F", ""}, {5, "G", ""}, {6, "H", ""}, {7, "I", ""},
    {8, "J", ""}, {9, "K", ""}, {10, "L", ""}, {11, "M", ""}, {12, "N", ""}, {0, "B", ""}, {13, "Q", ""},
    {14, "R", ""}, {15, "S", ""}, kEnd};
// clang-format on

int ListLength(ItemList list) {
    // Counts the rows before the end row, or all of them when the list has none, since the loop
    // also ends with the list itself.
    int n = 0;
    for (const auto& row : list) {
        if (row.value == ItemListEnd) break;
        ++n;
    }
    return n;
}

}  // namespace

// CheckTwinList recognises this list by the address of its rows. The grid columns use the same
// array, so both must keep referring to kGridBlankMark and not to a copy of it.
const ItemList GridBlankMarkList{kGridBlankMark};
const ItemList GridBlankMarkInvertedList{kGridBlankMarkInverted};
const ItemList AutoScanMarkList{kAutoScanMark};
const ItemList GridCheckMarkList{kGridCheckMark};
const ItemList GridCheckMarkInvertedList{kGridCheckMarkInverted};
const ItemList BandwidthList{kBandwidth};
const ItemList SubAudioTypeList{kSubAudioType};
const ItemList TxPowerList{kTxPower};
const ItemList TimeOutTimerList{kTimeOutTimer};
const ItemList SquelchLevelList{kSquelchLevel};
const ItemList VoxList{kVox};
const ItemList EncryptionList{kEncryption};
const ItemList LockOutList{kLockOut};
const ItemList SelectableToneList{kSelectableTone};
const ItemList SignalingTypeMarkList{kSignalingTypeMark};
const ItemList SignalingNumberList{kSignalingNumber};
const ItemList FilterUpLowList{kFilterUpLow};
const ItemList TxSplLevelList{kTxSplLevel};
const ItemList RxLpfLevelList{kRxLpfLevel};

const ItemList DsubAfInputLevelList{kDsubAfInputLevel};
const ItemList SurveillanceList{kSurveillance};
const ItemList ChannelStatusList{kChannelStatus};
const ItemList OltaModeList{kOltaMode};
const ItemList VoxModeList{kVoxMode};
const ItemList EncryptionModeList{kEncryptionMode};
const ItemList SignalingTypeList{kSignalingType};
const ItemList LockOutModeList{kLockOutMode};
const ItemList AutoScanList{kAutoScan};
const ItemList AnnouncementList{kAnnouncement};
const ItemList StandardRefLabelList{kStandardRefLabel};
const ItemList PreEmphasisList{kPreEmphasis};
const ItemList DeEmphasisList{kDeEmphasis};
const ItemList TxFlatAfList{kTxFlatAf};
const ItemList RxFlatAfList{kRxFlatAf};
const ItemList TxHpfList{kTxHpf};
const ItemList RxHpfList{kRxHpf};
const ItemList TxSplList{kTxSpl};
const ItemList RxSplList{kRxSpl};
const ItemList TxPllRefList{kTxPllRef};
const ItemList RxPllRefList{kRxPllRef};
const ItemList MicSelectList{kMicSelect};
const ItemList DsubMicSelectList{kDsubMicSelect};
const ItemList AniTypeList{kAniType};
const ItemList AniTableList{kAniTable};
// Takes its rows from the shared DisableZeroEnableOneList instead of an array above, so an edit to
// that list also shows in controls 2131 and 2136.
const ItemList DisableEnableList{DisableZeroEnableOneList};
const ItemList ScanGroupSelectList{kScanGroupSelect};
const ItemList VoxPopupList{kVoxPopup};
const ItemList EncryptionPopupList{kEncryptionPopup};
const ItemList SubAudioPopupTitleList{kSubAudioPopupTitle};
const ItemList PenaltyTimerList{kPenaltyTimer};
const ItemList ReleaseTimerList{kReleaseTimer};
const ItemList SignalingNumberShortList{kSignalingNumberShort};

const ItemList GroupNumberList{kGroupNumber};
const ItemList GroupGridHeaderList{kGroupGridHeader};
const ItemList EnableDisableList{kEnableDisable};
const ItemList AlignmentFileLetterList{kAlignmentFileLetter};

// clang-format off
const std::array<GridView::GridColumnSpec, ChannelGridColumnCount + 1> ChannelGridColumns = {{
    {0, 0, 34, {}, 1, 0, 1, 1, 1, 0},
    {1, 0, 34, kGridBlankMark, 5, 0, 5, 5, 5, 0},
    {2, 0, 34, kBandwidth, 1, 0, 4, 4, 4, 0},
    {3, 0, 69, {}, 2, 8, 2, 2, 2, 0},
    {5, 0, 76, {}, 2, 9, 2, 2, 2, 0},
    {4, 0, 76, {}, 2, 9, 4, 2, 2, 0},
    {6, 0, 62, kSubAudioType, 2, 7, 4, 6, 6, 0},
    {7, 0, 62, kSubAudioType, 2, 7, 4, 6, 6, 0},
    {8, 0, 41, kGridBlankMark, 5, 0, 5, 5, 5, 0},
    {9, 0, 41, kGridBlankMark, 5, 0, 5, 5, 5, 0},
    {10, 0, 34, kTxPower, 1, 0, 4, 4, 4, 0},
    {11, 0, 41, kGridBlankMarkInverted, 5, 0, 5, 5, 5, 0},
    {12, 0, 41, kAutoScanMark, 5, 0, 5, 5, 5, 0},
    {13, 0, 34, kTimeOutTimer, 3, 0, 3, 3, 3, 0},
    {14, 0, 34, kSquelchLevel, 3, 0, 3, 3, 3, 0},
    {15, 0, 41, kGridBlankMark, 5, 0, 5, 5, 5, 0},
    {16, 0, 41, kGridBlankMark, 5, 0, 5, 5, 5, 0},
    {17, 0, 34, {}, 1, 0, 6, 6, 6, 0},
    {18, 0, 34, kVox, 1, 0, 6, 6, 6, 0},
    {19, 0, 41, kEncryption, 1, 0, 6, 6, 6, 0},
    {20, 0, 41, kLockOut, 3, 0, 3, 3, 3, 0},
    {21, 0, 41, kGridBlankMark, 5, 0, 5, 5, 5, 0},
    {22, 0, 41, kSignalingTypeMark, 3, 0, 3, 3, 3, 0},
    {23, 0, 55, kSignalingNumber, 1, 0, 6, 6, 6, 0},
    {24, 0, 41, kGridBlankMark, 5, 0, 5, 5, 5, 0},
    {25, 0, 48, kFilterUpLow, 1, 0, 4, 4, 4, 0},
    {26, 0, 48, kFilterUpLow, 1, 0, 4, 4, 4, 0},
    {27, 0, 48, kTxSplLevel, 1, 0, 4, 4, 4, 0},
    {28, 0, 48, kRxLpfLevel, 1, 0, 4, 4, 4, 0},
    {-1, -1, 0, {}, 0, 0, 0, 0, 0, 0},
}};
// clang-format on

namespace {
// Builds the per-column states as a constant expression. The columns not named in the body keep
// the value-initialized entry from the braces.
constexpr std::array<GridView::ColumnStates, ChannelGridColumnCount> MakeColumnStates() {
    using GridView::StatesInVariants;
    std::array<GridView::ColumnStates, ChannelGridColumnCount> t{};
    t[3] = StatesInVariants(5);
    t[8] = StatesInVariants(4, 3, 4);
    // Column 19 (encryption) and the four Up/Low columns 25 to 28 share one set of states.
    for (int c : {19, 25, 26, 27, 28}) t[c] = StatesInVariants(3, 0, 0);
    return t;
}
}  // namespace

// Has an entry for each column but none for the -1 row that closes ChannelGridColumns, so that
// row's position must not be used as an index.
const std::array<GridView::ColumnStates, ChannelGridColumnCount> ChannelGridColumnStates = MakeColumnStates();

// Binds this grid's own table to the general lookup, so callers pass just the column and the two
// settings.
int ColumnState(int column, int bandSelection, int serviceMode) {
    return GridView::ColumnState(ChannelGridColumnStates, column, bandSelection, serviceMode);
}

// Points to the same list objects the information pane uses for several fields, such as
// BandwidthList for 3301 here and 2101 there. Lock-out differs: 3309 takes the short marks and
// 2118 the long texts.
const std::array<ListKey, 10> ChannelGridListKeys = {{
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
}};

// ---- check cells ---------------------------------------------------------------

const ItemList& CheckTwinList(ItemList columnList) {
    // Compares the address of the rows, not their contents: a copy of the blank marks would not
    // match. Whatever is not GridBlankMarkList gets the inverted twin, in which 0 shows "v".
    return columnList.data() == GridBlankMarkList.data() ? GridCheckMarkList : GridCheckMarkInvertedList;
}

// ---- information pane --------------------------------------------------------------

std::array<ControlItemListPair, ChannelInfoControlCount> ChannelInfoControlLists = {{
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
}};

// Returns the list in force at the time of the call, or null for an id without a list, which the
// caller has to check. A pointer obtained before RedirectPllRefLists still leads to the earlier
// list, so fetch it again after a redirect.
const ItemList* FindControlList(int controlId) {
    for (const auto& pair : ChannelInfoControlLists)
        if (pair.controlId == controlId) return pair.list;
    return nullptr;
}

// Sets both sides on every call: passing null for one puts its default list back, even if an
// earlier call had redirected it. The table keeps the pointers and is shared by all callers, so a
// list passed in must live until the next redirect replaces it.
void RedirectPllRefLists(const ItemList* tx, const ItemList* rx) {
    for (auto& pair : ChannelInfoControlLists) {
        if (pair.controlId == 2128) pair.list = tx ? tx : &TxPllRefList;
        if (pair.controlId == 2129) pair.list = rx ? rx : &RxPllRefList;
    }
}

namespace {
// Copies up to `count` rows from position `first` and adds an end row, so the result can be walked
// like a fixed list. A range past the end is cut short, and a count of 0 gives just the end row.
// `first` must not be negative, since only the upper bound is tested.
RowList Rows(ItemList list, int first, int count) {
    RowList rows;
    const int length = ListLength(list);
    for (int i = first; i < first + count && i < length; ++i) rows.push_back(list[i]);
    rows.push_back(kEnd);
    return rows;
}
}  // namespace

// Chooses the rows by signalling type and returns positions of SignalingNumberList, apart from
// type 0, which gets the blank mark rows. The MDC1200 setup type matters for type 4 alone.
RowList InfoPaneSignalingNumberRows(int signalingType, int mdc1200SetupType) {
    switch (signalingType) {
        case 0:
            return Rows(GridBlankMarkList, 0, ListLength(GridBlankMarkList));
        case 7:
            // The second run of the list: rows 32 to 35, "0:OFF" to "3:DTMF", with values 0 to 3.
            return Rows(SignalingNumberList, 32, 4);
        case 3:
            return Rows(SignalingNumberList, 0, 10);
        case 1:
            return Rows(SignalingNumberList, 0, 16);
        case 4:
            // Setup type 1 offers the numbers 1 to 16; another setup type leaves "1" as the sole
            // choice, stored as 0.
            return Rows(SignalingNumberList, 0, mdc1200SetupType == 1 ? 16 : 1);
        default:
            // Covers 5-Tone (2), MSK (6) and unknown types with the numbers 1 to 32.
            return Rows(SignalingNumberList, 0, 32);
    }
}

RowList ScanGroupRows(int groupCount) {
    // At most 8 groups are offered although the list holds 32, and a negative count becomes 0.
    // With 3 the result is CurrentGrp and Group-1 to Group-3; with 0 it is CurrentGrp alone.
    const int g = std::clamp(groupCount, 0, 8);
    return Rows(ScanGroupSelectList, 0, 1 + g);
}

// Works on a copy, so the label does not appear in the shared list. With the default list,
// standardValue 2 replaces the text "REF 3"; a value found in no row leaves the texts as they are.
RowList PllRefRowsWithStandard(ItemList list, int standardValue, const char* label) {
    RowList rows = Rows(list, 0, ListLength(list));
    for (auto& row : rows)
        if (row.value == standardValue && row.value != ItemListEnd) row.text = label;
    return rows;
}

// Gives a value of kSubAudioPopupTitle. Type 1 with direction 1 gives 1, "CTCSS
// Frequency(Encode)"; type 3 with direction 0 gives 2, "DCS Code(Decode)". Types 2 and 3 share the
// DCS titles, and another type gives 0 whatever the direction.
int SubAudioPopupTitleValue(int subAudioType, int direction) {
    const int side = direction == 1 ? 1 : 0;
    if (subAudioType == 1) return side;
    if (subAudioType == 2 || subAudioType == 3) return 2 + side;
    return 0;
}

}  // namespace ChannelTables
