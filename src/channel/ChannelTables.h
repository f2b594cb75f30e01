#pragma once
// The constant data of the channel screens: the channel grid's column table
// and column availability, the item lists that turn a stored channel value
// into the words of a cell, a combo box or a popup, the information pane's
// control-to-list map, and the few program-wide objects the channel and
// group grids share. Plain data with the lookups that read it; no window.
//
// Item lists end with a row of value -1 and empty texts. Lists with equal
// rows are separate objects: each screen keeps to its own.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/ItemList.h"
#include "ui/GridColumnSpec.h"

namespace ChannelTables {

// ---- channel grid lists ------------------------------------------------------

extern const ItemList GridBlankMarkList;          // 0 "-", 1 " "
extern const ItemList GridBlankMarkInvertedList;  // 1 "-", 0 " "
extern const ItemList AutoScanMarkList;           // 0 "-", 2 " "
extern const ItemList GridCheckMarkList;          // clipboard twin of GridBlankMarkList
extern const ItemList GridCheckMarkInvertedList;  // clipboard twin of every other check list
extern const ItemList BandwidthList;
extern const ItemList SubAudioTypeList;  // 0 "------", 1 "C-", 2 "D-"
extern const ItemList TxPowerList;
extern const ItemList TimeOutTimerList;
extern const ItemList SquelchLevelList;
extern const ItemList VoxList;
extern const ItemList EncryptionList;
extern const ItemList LockOutList;
extern const ItemList SelectableToneList;
extern const ItemList SignalingTypeMarkList;
extern const ItemList SignalingNumberList;  // 46 rows: "1".."32", the four type-7 rows, "0".."9"
extern const ItemList FilterUpLowList;
extern const ItemList TxSplLevelList;
extern const ItemList RxLpfLevelList;

// Shown in the transmit-frequency cell of a channel that does not transmit.
inline constexpr const char* EmptyFrequencyText = "---.-----";

// ---- per-channel dialog lists ----------------------------------------------

extern const ItemList DsubAfInputLevelList;
extern const ItemList SurveillanceList;
extern const ItemList ChannelStatusList;
extern const ItemList OltaModeList;
extern const ItemList VoxModeList;
extern const ItemList EncryptionModeList;
extern const ItemList SignalingTypeList;
extern const ItemList LockOutModeList;
extern const ItemList AutoScanList;
extern const ItemList AnnouncementList;
extern const ItemList StandardRefLabelList;
extern const ItemList PreEmphasisList;
extern const ItemList DeEmphasisList;
extern const ItemList TxFlatAfList;
extern const ItemList RxFlatAfList;
extern const ItemList TxHpfList;
extern const ItemList RxHpfList;
extern const ItemList TxSplList;
extern const ItemList RxSplList;
extern const ItemList TxPllRefList;
extern const ItemList RxPllRefList;
extern const ItemList MicSelectList;
extern const ItemList DsubMicSelectList;
extern const ItemList AniTypeList;
extern const ItemList AniTableList;
extern const ItemList DisableEnableList;  // 0 "Disable", 1 "Enable"
extern const ItemList ScanGroupSelectList;
extern const ItemList VoxPopupList;
extern const ItemList EncryptionPopupList;
extern const ItemList SubAudioPopupTitleList;
extern const ItemList PenaltyTimerList;
extern const ItemList ReleaseTimerList;
extern const ItemList SignalingNumberShortList;

// ---- lists shared by the channel and group grids ---------------------------

extern const ItemList GroupNumberList;          // 0-31 as "01".."32"
extern const ItemList GroupGridHeaderList;       // the group grid's two-line headers
extern const ItemList EnableDisableList;        // 0 "Enable", 1 "Disable"
extern const ItemList AlignmentFileLetterList;  // 0-15 as B..S without O and P

// ---- the channel grid's column table -----------------------------------------

// Edit kinds of text cells; each is also the editor's maximum length.
namespace CellEditKind {
inline constexpr int None = 0, SubAudio = 7, NameTag = 8, Frequency = 9;
}

inline constexpr int ChannelGridColumnCount = 29;
// Row n describes grid column n (its first field is the setting shown); row
// 29 is the end row.
extern const std::array<GridView::GridColumnSpec, ChannelGridColumnCount + 1> ChannelGridColumns;

// Availability of a column by band selection and service mode: 0 shown, 3
// and 4 hidden, 5 hidden under the column's own rule.
extern const std::array<GridView::ColumnStates, ChannelGridColumnCount> ChannelGridColumnStates;
// The state byte; 0 for a column, band selection or mode outside the table.
int ColumnState(int column, int bandSelection, int serviceMode);

// The lists the channel grid translates, each under its control number of
// dialog 134, in key order.
struct ListKey {
    int key;
    const ItemList* list;
};
extern const std::array<ListKey, 10> ChannelGridListKeys;

// ---- check cells and the clipboard ---------------------------------------------

// The clipboard twin of a check column's list: GridCheckMarkList for
// GridBlankMarkList, GridCheckMarkInvertedList for every other list.
const ItemList& CheckTwinList(ItemList columnList);

// ---- the information pane's combo boxes ----------------------------------------

struct ControlItemListPair {
    std::int32_t controlId;
    const ItemList* list;
};
inline constexpr int ChannelInfoControlCount = 38;
// Ascending control ids, no end row. The rows of 2128 and 2129 may lead to
// the information pane's own copies while it exists (RedirectPllRefLists).
extern std::array<ControlItemListPair, ChannelInfoControlCount> ChannelInfoControlLists;
// The list of a combo box; null for a control without a row.
const ItemList* FindControlList(int controlId);
// Leads the TX and RX PLL reference rows to the given lists; null restores
// the shared lists.
void RedirectPllRefLists(const ItemList* tx, const ItemList* rx);

// A list built at run time from the rows of constant lists, closed by an end
// row. Its texts point into the constant lists.
using RowList = std::vector<ST_DISPDATA>;
inline ItemList AsItemList(const RowList& rows) {
    return ItemList(rows.data(), rows.size());
}

// "System No." rows of the information pane by signalling type: type 0 the
// single "-" row, 7 the four named rows, 3 rows "1".."10", 1 rows "1".."16",
// 4 "1".."16" with the extended MDC1200 setup else "1" alone, any other
// "1".."32".
RowList InfoPaneSignalingNumberRows(int signalingType, int mdc1200SetupType);
// "CurrentGrp" and the rows of groups 1..g, g the group count limited to 0-8.
RowList ScanGroupRows(int groupCount);
// The PLL reference rows with the row of the radio's standard reference
// labelled `label` (the "Standard" text).
RowList PllRefRowsWithStandard(ItemList list, int standardValue, const char* label);
// The SubAudioPopupTitleList value of a side: CTCSS 0 / 1, DCS 2 / 3 for
// direction 0 (decode) / 1 (encode); 0 for any other type.
int SubAudioPopupTitleValue(int subAudioType, int direction);

// ---- a cell of a grid ------------------------------------------------------------

struct ST_CELL {
    std::int32_t row;
    std::int32_t col;
    bool operator==(const ST_CELL&) const = default;
};

}  // namespace ChannelTables
