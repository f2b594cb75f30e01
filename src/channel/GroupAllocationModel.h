#pragma once
// The working model of the group allocation dialog: which channel sits at
// which of the 16 positions of each of the 8 groups, with the groups' tags
// and Group Scan flags, the members' scan ("SC") flags, each group's priority
// ("P") position, the channel names and the channels' in-use state. It is
// filled from an image when the dialog opens, edited cell by cell, and
// written back only by StoreToImage (the dialog's OK); until then the image
// is never touched, so Cancel leaves it as it was.
//
// The model also knows the dialog's 20 x 41 grid: which cell shows what, how
// it looks and whether it may be edited. Row 0 and column 0 are titles; group
// g uses columns 5g+1 .. 5g+4 ("CH No.", "TAG", "SC", "P") and column 5g+5
// separates it from the next group. AllocationGridSpec describes the grid to
// the grid-view framework.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "image/CloneImage.h"
#include "image/ItemList.h"
#include "ui/GridViewModel.h"

// One place where a channel is a member.
struct regist_loc {
    int group;
    int position;
    bool operator==(const regist_loc&) const = default;
};

namespace GroupAllocationModel {

inline constexpr int Groups = 8;
inline constexpr int Positions = 16;
inline constexpr int Channels = 128;
inline constexpr int NoMember = 0xFFFF;

// The dialog's template and its grid: the RIDs of its texts.
inline constexpr int DialogId = 601, GridId = 1013;
inline constexpr int GridRows = 20;
inline constexpr int GridCols = 41;
inline constexpr int TagRow = 1;
inline constexpr int GroupScanRow = 2;
inline constexpr int HeadingRow = 3;
inline constexpr int FirstPositionRow = 4;

inline constexpr GridView::Rgb DisabledBack{170, 170, 170};
inline constexpr GridView::Rgb EnabledBack = GridView::White;

// Texts of the mark cells: on shows the check picture.
inline constexpr const char* MarkOffText = " - ";
inline constexpr const char* MarkOnText = "";
inline constexpr const char* GroupScanOnText = " ";

// "SC" and "P": 0 off, 1 on. Group Scan: 0 on, 1 off.
inline constexpr ST_DISPDATA MarkList[] = {{0, " - ", ""}, {1, "", ""}, {-1, "", ""}};
inline constexpr ST_DISPDATA GroupScanMarkList[] = {{0, " ", ""}, {1, " - ", ""}, {-1, "", ""}};

// The column after each group's four columns separates it from the next.
constexpr bool IsSeparator(int col) {
    return col > 0 && (col - 1) % 5 == 4;
}
// Column table: the title column, then per group "CH No." (Enter, Space and
// a double click switch the channel in or out of use, or edit the group's
// tag or switch its Group Scan in the rows above), "TAG" (edited), "SC" and
// "P" (switched) and the separator.
constexpr GridView::GridColumnSpec ColumnAt(int col) {
    namespace Kind = GridView::CellKind;
    namespace Action = GridView::CellAction;
    constexpr int Own = Action::Own, Edit = Action::Edit, Toggle = Action::Toggle;
    // clang-format off
    if (col == 0) return {0, 0, 80, {}, Kind::ReadOnly, 0, 0, 0, 0, 0};
    switch ((col - 1) % 5) {
        case 0: return {col, 0, 48, {}, Kind::Text, 4, Own, Own, Own, 0};
        case 1: return {col, 0, 100, {}, Kind::Text, 8, Edit, Edit, Edit, 0};
        case 2:
        case 3: return {col, 0, 32, MarkList, Kind::Check, 0, Toggle, Toggle, Toggle, 0};
        default: return {col, 0, 0, {}, Kind::ReadOnly, 0, 0, 0, 0, 0};
    }
    // clang-format on
}

enum class CellKind { None, GroupTag, GroupScan, ChannelNo, Tag, Scan, Priority };
struct Cell {
    CellKind kind = CellKind::None;
    int group = -1;
    int position = -1;  // position rows only
    bool operator==(const Cell&) const = default;
};

// The allocation cell at (row, col); groups at or above `groupCount` hold
// none.
Cell Classify(int row, int col, int groupCount);
// The help key of a cell (the sub-index of its help topic): the row says
// what the title rows hold, the column within the group what the heading
// and position rows hold. Every group asks the same topics.
inline constexpr int HelpKeyCount = 7;
constexpr int HelpKey(int row, int col) {
    if (row == TagRow) return 1;
    if (row == GroupScanRow) return 2;
    if (row >= HeadingRow && row < GridRows && col > 0 && col < GridCols && (col - 1) % 5 < 4)
        return 3 + (col - 1) % 5;
    return 0;
}
// A cell whose title names the cells of help key `key`: the row title of
// the title rows, the heading of the columns ("CH No." ... "P"); the grid's
// corner for the rest.
struct TitleCell {
    int row, col;
};
constexpr TitleCell HelpKeyTitle(int key) {
    if (key == 1) return {TagRow, 0};
    if (key == 2) return {GroupScanRow, 0};
    if (key >= 3 && key < HelpKeyCount) return {HeadingRow, key - 2};
    return {0, 0};
}
// The grid column of a group's cell kind (ChannelNo, Tag, Scan, Priority;
// GroupTag and GroupScan use the first column of the group).
int ColumnOf(int group, CellKind kind);
inline int RowOf(int position) {
    return FirstPositionRow + position;
}
// Whether the cell shows one of the program's titles (row 0, the
// "Position" row and the row titles of column 0), which follow the
// language, rather than the radio's data.
inline bool IsTitleCell(int row, int col) {
    return row == 0 || row == HeadingRow || (col == 0 && row < FirstPositionRow);
}

// A "CH No." text: empty gives NoMember; whole decimal digits give the
// number - 1 clamped to 0 .. channelCount - 1; anything else NoMember.
int ParseChannelNo(std::string_view text, int channelCount);
// As above, but tells an empty text (true, NoMember) from a text that is no
// number at all (false).
bool ParseChannelNoText(std::string_view text, int channelCount, int& member);

}  // namespace GroupAllocationModel

class GroupAllocationGrid;

namespace GroupAllocationModel {

// The allocation grid on the grid-view framework: the title row as the
// header, then rows 1-19 as records 0-18. `grid` answers the working model
// (the image is not read: the dialog edits its model); `heading` gives a
// title its text in the language (the title row and column, the headings
// row).
GridView::ViewSpec AllocationGridSpec(std::function<GroupAllocationGrid&()> grid,
                                      std::function<std::string(const std::string&)> heading);

}  // namespace GroupAllocationModel

class GroupAllocationGrid {
  public:
    using Cell = GroupAllocationModel::Cell;
    using CellKind = GroupAllocationModel::CellKind;

    // How a cell looks.
    struct Look {
        GridView::Rgb back = GroupAllocationModel::EnabledBack;
        bool greyText = false;
        bool picture = false;  // the check mark
    };

    void FillFromImage(const CloneImage& image);

    int GroupCount() const { return groupCount_; }
    int ChannelCount() const { return channelCount_; }
    int PositionsPerGroup() const { return positions_; }
    int DisplayType() const { return displayType_; }
    bool IsOrdinary(int group) const;
    // Ordinary and below the group count: shown, edited and written.
    bool IsGroupEnabled(int group) const;
    // No priority can be marked (newer firmware in One Group Mode).
    bool PriorityLocked() const { return priorityLocked_; }

    int Member(int group, int position) const;
    const std::vector<regist_loc>& Locations(int channel) const;
    const std::string& Name(int channel) const;
    const std::string& GroupTag(int group) const;
    bool GroupScanOn(int group) const;
    bool ScanOn(int group, int position) const;
    // The marked priority position, -1 for none.
    int Priority(int group) const;
    // The dialog's view of the channel's in-use state (toggles included).
    bool InUse(int channel) const;

    // A position that can be edited: enabled group, within the positions of
    // the radio, with a member that is in use.
    bool IsPositionEditable(int group, int position) const;
    // Whether the grid shows the cell: the radio's Display Type hides the
    // tags (the Group TAG row and the TAG columns) and, at 0, every group
    // but the first. A cell it hides takes no edit, toggle or paste.
    bool IsShown(const Cell& cell) const;
    bool IsEditable(const Cell& cell) const;

    // ---- the grid -------------------------------------------------------
    std::string CellText(int row, int col) const;
    Look CellLook(int row, int col) const;
    bool IsColumnHidden(int col) const;
    bool IsRowHidden(int row) const;
    // Replaces the word "No." of the position titles (its translation).
    void SetNumberWord(std::string word) { numberWord_ = std::move(word); }

    // ---- edits (each answers whether the model changed) ------------------
    bool SetGroupTag(int group, std::string_view text);
    // The end of a "CH No." edit: an empty text empties the position; a
    // number sets the member; anything else changes nothing.
    bool EndChannelNoEdit(int group, int position, std::string_view text);
    bool RenameMember(int group, int position, std::string_view text);
    bool ToggleGroupScan(int group);
    bool ToggleScan(int group, int position);
    bool TogglePriority(int group, int position);
    // Switches the member channel between in use and not in use. Group 1
    // position 1, empty positions and channel 1 (which must stay in use) are
    // left alone.
    bool ToggleInUse(int group, int position);

    // What the cell's editor may hold; 0 when the cell opens no editor.
    int EditorLength(const Cell& cell) const;
    // Enter, Space or a double click on the cell: toggles what it toggles.
    // Tag cells answer false and want their editor opened (see EditorLength).
    bool Activate(const Cell& cell);
    // The end of an edit of the cell with `text`.
    bool EndEdit(const Cell& cell, std::string_view text);
    // The clipboard text of a cell, and a paste into it.
    std::string CopyText(int row, int col) const;
    bool Paste(const Cell& cell, std::string_view text);

    // Writes what was changed into `image`: group tags and names, Group Scan
    // flags, members, "SC" flags and the priority position of every enabled
    // group, the in-use toggles; then the group valid bits.
    void StoreToImage(CloneImage& image) const;

  private:
    void SetMember(int group, int position, int member);

    int groupCount_ = 0;
    int channelCount_ = 0;
    int positions_ = 0;
    int displayType_ = 0;
    bool priorityLocked_ = false;
    std::array<bool, GroupAllocationModel::Groups> ordinary_{};
    std::array<std::array<int, GroupAllocationModel::Positions>, GroupAllocationModel::Groups> slots_{},
        slotsRead_{};
    std::array<std::vector<regist_loc>, GroupAllocationModel::Channels> locations_;
    std::array<std::string, GroupAllocationModel::Channels> names_, namesRead_;
    std::array<std::string, GroupAllocationModel::Groups> tags_, tagsRead_;
    std::array<bool, GroupAllocationModel::Groups> groupScan_{}, groupScanRead_{};
    std::array<std::array<bool, GroupAllocationModel::Positions>, GroupAllocationModel::Groups> scan_{},
        scanRead_{};
    std::array<int, GroupAllocationModel::Groups> priority_{}, priorityRead_{};
    std::array<bool, GroupAllocationModel::Channels> inUse_{}, inUseRead_{};
    std::string numberWord_ = "No.";
};
