/*
 * Keeps an editable copy of which channel sits where in each group, with tags and marks, and turns
 * grid cells into reads and edits of it. FillFromImage loads the copy with a snapshot;
 * StoreToImage compares the two and writes the differences. In between, Classify maps a row and
 * column to a cell, and the edit methods check it, change the copy and report whether anything
 * changed. AllocationGridSpec wires this to the grid framework. Tags and in-use states of members
 * belong to the channel and show wherever it sits; scan and priority marks belong to the position.
 */
#include "channel/GroupAllocationModel.h"

#include <algorithm>
#include <cstdio>

#include "channel/ChannelTables.h"
#include "image/ChannelOps.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/TagCharRule.h"
#include "ui/GridViewModel.h"

namespace GroupAllocationModel {

// Each group takes five columns after the title column: four cells and a separator. Column 8 gives
// (8 - 1) / 5 = 1 and (8 - 1) % 5 = 2, the Scan cell of group index 1. Titles, separators and
// groups from groupCount up yield an empty Cell.
Cell Classify(int row, int col, int groupCount) {
    if (row < 1 || row >= GridRows || col < 1 || col >= GridCols) return {};
    const int group = (col - 1) / 5;
    const int within = (col - 1) % 5;
    if (group >= groupCount || group >= Groups || within == 4) return {};
    // The tag and Group Scan rows answer only in a group's first column, where the spanning cell
    // starts. Position -1 marks a cell that belongs to the whole group.
    if (row == TagRow) return within == 0 ? Cell{CellKind::GroupTag, group, -1} : Cell{};
    if (row == GroupScanRow) return within == 0 ? Cell{CellKind::GroupScan, group, -1} : Cell{};
    if (row < FirstPositionRow) return {};
    constexpr CellKind kinds[] = {CellKind::ChannelNo, CellKind::Tag, CellKind::Scan, CellKind::Priority};
    return {kinds[within], group, row - FirstPositionRow};
}

// The inverse of Classify for columns: Scan of group index 2 is 5 * 2 + 1 + 2 = 13. The group's
// own cells and the channel number share its first column, hence the default.
int ColumnOf(int group, CellKind kind) {
    const int first = 5 * group + 1;
    switch (kind) {
        case CellKind::Tag:
            return first + 1;
        case CellKind::Scan:
            return first + 2;
        case CellKind::Priority:
            return first + 3;
        default:
            return first;
    }
}

// `member` is written only when the text is accepted. Empty text is accepted and means an empty
// position, so failure needs the separate bool.
bool ParseChannelNoText(std::string_view text, int channelCount, int& member) {
    if (text.empty()) {
        member = NoMember;
        return true;
    }
    // Nine digits reach at most 999999999, which an int holds, so stoi cannot overflow. Signs and
    // spaces are refused as well.
    if (text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Also keeps the upper bound of the clamp below from falling under its lower bound.
    if (channelCount <= 0) return false;
    const int number = std::stoi(std::string(text));
    // The typed number counts from 1, the member from 0. With 128 channels "5" gives 4, "0" gives
    // 0 and "300" is pulled back to 127.
    member = std::clamp(number - 1, 0, channelCount - 1);
    return true;
}

// Folds refused text and empty text into NoMember; a caller that must tell them apart uses
// ParseChannelNoText.
int ParseChannelNo(std::string_view text, int channelCount) {
    int member = NoMember;
    return ParseChannelNoText(text, channelCount, member) ? member : NoMember;
}

}  // namespace GroupAllocationModel

using namespace GroupAllocationModel;

namespace {

// Name and GroupTag return a reference to this for an index out of range, so it has to outlive the
// call.
const std::string kEmpty;

bool ValidGroup(int g) {
    return g >= 0 && g < Groups;
}
bool ValidPosition(int p) {
    return p >= 0 && p < Positions;
}
bool ValidChannel(int c) {
    return c >= 0 && c < Channels;
}

// The text a tag cell keeps: what the radio will show for the typed text.
std::string NormalisedTag(std::string_view text) {
    // Edits compare and keep this form, so retyping a tag that normalises to the present one
    // counts as no change.
    return KXTagString(text, 8).GetText();
}

}  // namespace

// Replaces the whole state. The group count and ordinary_ are set before the group loop because
// IsGroupEnabled, used there, reads both.
void GroupAllocationGrid::FillFromImage(const CloneImage& image) {
    groupCount_ = std::clamp(static_cast<int>(ItemMap::GetMaxGroup(image)), 0, Groups);
    // Clamped before it serves as a bound. A value of 2 gives 8 * 2 = 16 channels and as many
    // positions, each then limited by its array size.
    const int maxCh = std::clamp(static_cast<int>(ItemMap::GetMaxCh(image)), 0, 16);
    channelCount_ = std::min(8 * maxCh, Channels);
    positions_ = std::min(8 * maxCh, Positions);
    displayType_ = static_cast<int>(ItemMap::GetDisplayType(image));
    // The lock needs both an image version of at least 1.10 and group mode 1. It then stops
    // priority edits in the whole grid.
    priorityLocked_ = Version::Compare(image, 1, 10, 0, 0) >= 0 && Model::GroupMode(image) == 1;

    const bool older = Version::Compare(image, 1, 9, 0, 0) < 0;
    for (int g = 0; g < Groups; ++g) {
        const auto kind = ItemMap::ReadHeaderField(ItemMap::HeaderOptionItem::OptionField, image,
                                                   static_cast<std::uint32_t>(g), 1);
        // Below version 1.9 every group counts as ordinary. From there on the stored kind decides,
        // and a group of a kind other than these three is disabled.
        ordinary_[g] = older || kind == 0 || kind == 4 || kind == 15;
    }

    // A second load would otherwise append to the places of the first.
    for (auto& list : locations_) list.clear();
    for (int c = 0; c < Channels; ++c) {
        // A stored 0 means in use. The current value and its snapshot are set together.
        inUse_[c] = inUseRead_[c] = ItemMap::ReadBit(image, c) == 0;
        names_[c] = namesRead_[c] = Channel::GetTag(image, c);
    }
    for (int g = 0; g < Groups; ++g) {
        for (int p = 0; p < Positions; ++p) {
            int member = NoMember;
            if (g < groupCount_) {
                // A value outside the channel range becomes NoMember, so a member found in slots_
                // can index names_ and inUse_ without another test. The snapshot gets NoMember
                // too, so the stored value stays in the image unless the slot changes.
                const auto stored = static_cast<int>(ItemMap::ReadIndexedItem(image, g, p));
                if (ValidChannel(stored)) member = stored;
            }
            slots_[g][p] = member;
            if (member != NoMember) locations_[member].push_back({g, p});
        }
        const bool enabled = IsGroupEnabled(g);
        // A disabled group gets a blank tag and cleared marks in place of what the image holds.
        // StoreToImage skips such groups, so their stored data survives.
        tags_[g] = tagsRead_[g] = enabled ? TagCodesToText(ItemMap::GetGroupTag(image, g)) : " ";
        groupScan_[g] = enabled && ItemMap::GetGroupScanFlag(image, g) == 0;
        // The scan bits are numbered with 16 per group: group index 2, position 3 is bit 35. A 0
        // means on, as for the group flag.
        for (int p = 0; p < Positions; ++p)
            scan_[g][p] = enabled && ItemMap::GetChannelScanGroupBit(image, 16 * g + p) == 0;
        const auto stored = static_cast<int>(ItemMap::GetPriorityChannel(image, g));
        // -1 stands for no priority position; a stored value past the last position loads as that.
        priority_[g] = enabled && stored < Positions ? stored : -1;
    }
    // StoreToImage writes where a value and its snapshot differ, so the two must be equal when
    // loading ends.
    slotsRead_ = slots_;
    groupScanRead_ = groupScan_;
    scanRead_ = scan_;
    priorityRead_ = priority_;
}

bool GroupAllocationGrid::IsOrdinary(int group) const {
    return ValidGroup(group) && ordinary_[group];
}

// Also guards the index: after this test a caller may use `group` to index the arrays.
bool GroupAllocationGrid::IsGroupEnabled(int group) const {
    return IsOrdinary(group) && group < groupCount_;
}

int GroupAllocationGrid::Member(int group, int position) const {
    return ValidGroup(group) && ValidPosition(position) ? slots_[group][position] : NoMember;
}

const std::vector<regist_loc>& GroupAllocationGrid::Locations(int channel) const {
    static const std::vector<regist_loc> none;
    return ValidChannel(channel) ? locations_[channel] : none;
}

const std::string& GroupAllocationGrid::Name(int channel) const {
    return ValidChannel(channel) ? names_[channel] : kEmpty;
}

const std::string& GroupAllocationGrid::GroupTag(int group) const {
    return ValidGroup(group) ? tags_[group] : kEmpty;
}

bool GroupAllocationGrid::GroupScanOn(int group) const {
    return ValidGroup(group) && groupScan_[group];
}

bool GroupAllocationGrid::ScanOn(int group, int position) const {
    return ValidGroup(group) && ValidPosition(position) && scan_[group][position];
}

int GroupAllocationGrid::Priority(int group) const {
    return ValidGroup(group) ? priority_[group] : -1;
}

bool GroupAllocationGrid::InUse(int channel) const {
    return ValidChannel(channel) && inUse_[channel];
}

// An empty position and one whose channel is out of use both refuse edits. The second opens again
// once ToggleInUse puts the channel back in use.
bool GroupAllocationGrid::IsPositionEditable(int group, int position) const {
    if (!IsGroupEnabled(group) || position < 0 || position >= positions_) return false;
    const int member = slots_[group][position];
    return member != NoMember && InUse(member);
}

bool GroupAllocationGrid::IsShown(const Cell& cell) const {
    if (cell.kind == CellKind::None || !ValidGroup(cell.group) || IsColumnHidden(ColumnOf(cell.group, cell.kind)))
        return false;
    // The group tag sits in a group's first column, which is not a tag column, so the column test
    // does not catch it when tags are hidden.
    return cell.kind != CellKind::GroupTag || !IsRowHidden(TagRow);
}

// Governs pasting and the read-only look, but not the in-use toggle: a ChannelNo cell whose
// channel is out of use answers false here and can still be activated.
bool GroupAllocationGrid::IsEditable(const Cell& cell) const {
    if (!IsShown(cell)) return false;
    switch (cell.kind) {
        case CellKind::GroupTag:
        case CellKind::GroupScan:
            return IsGroupEnabled(cell.group);
        case CellKind::Priority:
            return !priorityLocked_ && IsPositionEditable(cell.group, cell.position);
        case CellKind::ChannelNo:
        case CellKind::Tag:
        case CellKind::Scan:
            return IsPositionEditable(cell.group, cell.position);
        default:
            return false;
    }
}

// ---- the grid ---------------------------------------------------------------------------

std::string GroupAllocationGrid::CellText(int row, int col) const {
    if (row < 0 || row >= GridRows || col < 0 || col >= GridCols) return {};
    if (col == 0) {
        static const char* titles[] = {"Group No.", "Group TAG", "Group Scan", "Position"};
        if (row < FirstPositionRow) return titles[row];
        return numberWord_ + std::to_string(row - FirstPositionRow + 1);
    }
    const int within = (col - 1) % 5;
    if (within == 4) return {};
    const int g = (col - 1) / 5;
    if (row == 0) return "Group-" + std::to_string(g + 1);
    if (row == TagRow) return tags_[g];
    if (row == GroupScanRow) return groupScan_[g] ? GroupScanOnText : MarkOffText;
    if (row == HeadingRow) {
        static const char* headings[] = {"CH No.", "TAG", "SC", "P"};
        return headings[within];
    }
    const int p = row - FirstPositionRow;
    // Disabled groups and positions past the limit stay blank, marks included.
    if (!IsGroupEnabled(g) || p >= positions_) return {};
    const int member = slots_[g][p];
    switch (within) {
        case 0:
            return member == NoMember ? std::string() : std::to_string(member + 1);
        case 1:
            return member == NoMember ? std::string() : names_[member];
        // Marks are kept by position, so they show even where no channel sits.
        case 2:
            return scan_[g][p] ? MarkOnText : MarkOffText;
        default:
            return priority_[g] == p ? MarkOnText : MarkOffText;
    }
}

// The background starts from the group's state, and the later tests can only turn it to
// DisabledBack, for an empty position or a locked priority cell. The picture flag follows the same
// marks as CellText, so text and picture agree.
GroupAllocationGrid::Look GroupAllocationGrid::CellLook(int row, int col) const {
    Look look;
    if (row <= 0 || row == HeadingRow || col <= 0 || row >= GridRows || col >= GridCols) return look;
    const int within = (col - 1) % 5;
    if (within == 4) return look;
    const int g = (col - 1) / 5;
    const bool enabled = IsGroupEnabled(g);
    look.back = enabled ? EnabledBack : DisabledBack;
    if (row == GroupScanRow) look.picture = enabled && groupScan_[g];
    if (row < FirstPositionRow || !enabled) return look;

    const int p = row - FirstPositionRow;
    const int member = p < positions_ ? slots_[g][p] : NoMember;
    if (member == NoMember) look.back = DisabledBack;
    if (within == 3 && priorityLocked_) look.back = DisabledBack;
    // Grey text sets a channel out of use apart from an empty position, which gets the disabled
    // background.
    if (member != NoMember && !InUse(member)) look.greyText = true;
    if (p < positions_) {
        if (within == 2) look.picture = scan_[g][p];
        if (within == 3) look.picture = priority_[g] == p;
    }
    return look;
}

bool GroupAllocationGrid::IsColumnHidden(int col) const {
    // Display type 0 hides everything from column 5 on, leaving the titles and the first group.
    // The tag columns 2, 7, 12 and so on, where col % 5 is 2, are hidden too unless the type is 2,
    // 5 or 6.
    if (displayType_ == 0 && col >= 5) return true;
    const bool tagsShown = displayType_ == 2 || displayType_ == 5 || displayType_ == 6;
    return !tagsShown && col > 0 && col % 5 == 2;
}

bool GroupAllocationGrid::IsRowHidden(int row) const {
    // Has to name the same display types as IsColumnHidden, or group tags and channel tags would
    // stop appearing together.
    const bool tagsShown = displayType_ == 2 || displayType_ == 5 || displayType_ == 6;
    return row == TagRow && !tagsShown;
}

// ---- edits ------------------------------------------------------------------------------

void GroupAllocationGrid::SetMember(int group, int position, int member) {
    const int previous = slots_[group][position];
    if (previous == member) return;
    if (previous != NoMember) std::erase(locations_[previous], regist_loc{group, position});
    slots_[group][position] = member;
    if (member != NoMember) locations_[member].push_back({group, position});
}

// As with the other edits below, true means the model changed; false covers both a refusal and an
// unchanged value.
bool GroupAllocationGrid::SetGroupTag(int group, std::string_view text) {
    if (!IsGroupEnabled(group)) return false;
    std::string tag = NormalisedTag(text);
    if (tag == tags_[group]) return false;
    tags_[group] = std::move(tag);
    return true;
}

// Empty text clears the position. Its scan and priority marks stay as they are, since they are
// kept apart from the member.
bool GroupAllocationGrid::EndChannelNoEdit(int group, int position, std::string_view text) {
    if (!IsPositionEditable(group, position)) return false;
    int member = NoMember;
    if (!ParseChannelNoText(text, channelCount_, member)) return false;
    if (member == slots_[group][position]) return false;
    SetMember(group, position, member);
    return true;
}

bool GroupAllocationGrid::RenameMember(int group, int position, std::string_view text) {
    if (!IsPositionEditable(group, position)) return false;
    const int member = slots_[group][position];
    std::string name = NormalisedTag(text);
    if (name == names_[member]) return false;
    names_[member] = std::move(name);
    return true;
}

bool GroupAllocationGrid::ToggleGroupScan(int group) {
    if (!IsGroupEnabled(group)) return false;
    groupScan_[group] = !groupScan_[group];
    return true;
}

bool GroupAllocationGrid::ToggleScan(int group, int position) {
    if (!IsPositionEditable(group, position)) return false;
    scan_[group][position] = !scan_[group][position];
    return true;
}

bool GroupAllocationGrid::TogglePriority(int group, int position) {
    if (priorityLocked_ || !IsPositionEditable(group, position)) return false;
    // A group has at most one priority position. With 3 set, toggling 5 moves it to 5, and
    // toggling 5 again clears it to -1.
    priority_[group] = priority_[group] == position ? -1 : position;
    return true;
}

// Does not ask IsPositionEditable, which refuses a channel out of use and would make it impossible
// to turn one back on.
bool GroupAllocationGrid::ToggleInUse(int group, int position) {
    if (!IsGroupEnabled(group) || position < 0 || position >= positions_) return false;
    // The first position of the first group is refused whatever channel it holds.
    if (group == 0 && position == 0) return false;
    const int member = slots_[group][position];
    if (member == NoMember) return false;
    // Channel index 0 can be put in use but not taken out, at any position.
    if (member == 0 && inUse_[0]) return false;
    inUse_[member] = !inUse_[member];
    return true;
}

// The 8 matches the length NormalisedTag works with. 0 means the cell has no text editor, and
// adjustEdit then disallows the edit.
int GroupAllocationGrid::EditorLength(const Cell& cell) const {
    switch (cell.kind) {
        case CellKind::GroupTag:
        case CellKind::Tag:
            return 8;
        case CellKind::ChannelNo:
            return 4;
        default:
            return 0;
    }
}

bool GroupAllocationGrid::Activate(const Cell& cell) {
    // Visibility is the only test here, because each toggle applies its own rule.
    if (!IsShown(cell)) return false;
    switch (cell.kind) {
        case CellKind::GroupScan:
            return ToggleGroupScan(cell.group);
        case CellKind::Scan:
            return ToggleScan(cell.group, cell.position);
        case CellKind::Priority:
            return TogglePriority(cell.group, cell.position);
        case CellKind::ChannelNo:
            return ToggleInUse(cell.group, cell.position);
        default:
            return false;
    }
}

// Text for a mark cell is refused; marks change through Activate or Paste.
bool GroupAllocationGrid::EndEdit(const Cell& cell, std::string_view text) {
    if (!IsShown(cell)) return false;
    switch (cell.kind) {
        case CellKind::GroupTag:
            return SetGroupTag(cell.group, text);
        case CellKind::ChannelNo:
            return EndChannelNoEdit(cell.group, cell.position, text);
        case CellKind::Tag:
            return RenameMember(cell.group, cell.position, text);
        default:
            return false;
    }
}

// Mark cells copy a text chosen through the list and its clipboard twin, and Paste reads it back
// with the same pair. Other cells copy what they show.
std::string GroupAllocationGrid::CopyText(int row, int col) const {
    const Cell cell = Classify(row, col, groupCount_);
    const bool mark = cell.kind == CellKind::Scan || cell.kind == CellKind::Priority;
    // Positions past the limit go on to CellText and copy as empty text, not as a mark that is
    // off.
    if (mark && IsGroupEnabled(cell.group) && cell.position < positions_) {
        const bool on = cell.kind == CellKind::Scan ? ScanOn(cell.group, cell.position)
                                                    : Priority(cell.group) == cell.position;
        return GridView::CheckCopyText(MarkList, ChannelTables::CheckTwinList(MarkList), on ? MarkOnText : MarkOffText);
    }
    return CellText(row, col);
}

bool GroupAllocationGrid::Paste(const Cell& cell, std::string_view text) {
    if (!IsEditable(cell)) return false;
    switch (cell.kind) {
        case CellKind::GroupTag:
            return SetGroupTag(cell.group, text);
        case CellKind::ChannelNo: {
            int member = NoMember;
            // Empty text is refused here although EndChannelNoEdit accepts it: pasting an empty
            // clipboard would otherwise remove the channel from its position.
            if (!ParseChannelNoText(text, channelCount_, member) || member == NoMember) return false;
            return EndChannelNoEdit(cell.group, cell.position, text);
        }
        case CellKind::Tag:
            return RenameMember(cell.group, cell.position, text);
        case CellKind::Scan:
        case CellKind::Priority: {
            const auto shown = GridView::CheckPasteText(MarkList, ChannelTables::CheckTwinList(MarkList), text);
            if (!shown) return false;
            const bool want = *shown == MarkOnText;
            const bool on = cell.kind == CellKind::Scan ? ScanOn(cell.group, cell.position)
                                                        : Priority(cell.group) == cell.position;
            // The pasted text names a state while the model offers toggles, so a toggle runs only
            // when the two differ. Pasting "on" over a set mark changes nothing; pasting it on
            // another position's priority cell moves the priority there.
            if (on == want) return false;
            return cell.kind == CellKind::Scan ? ToggleScan(cell.group, cell.position)
                                               : TogglePriority(cell.group, cell.position);
        }
        default:
            return false;
    }
}

void GroupAllocationGrid::StoreToImage(CloneImage& image) const {
    // Only what the user changed is written: the image may hold members or
    // flags the grid cannot show (an image from another program, or damaged),
    // and OK without an edit changes none of them. The valid bits follow the
    // member lists, as after every load.
    for (int g = 0; g < Groups; ++g) {
        if (!IsGroupEnabled(g)) continue;
        if (tags_[g] != tagsRead_[g]) ItemMap::SetGroupTag(image, g, TagTextToCodes(tags_[g], 8));
        if (groupScan_[g] != groupScanRead_[g]) ItemMap::SetGroupScanFlag(image, g, groupScan_[g] ? 0 : 1);
    }
    for (int c = 0; c < channelCount_; ++c)
        if (names_[c] != namesRead_[c]) Channel::SetTag(image, c, names_[c]);
    for (int g = 0; g < Groups; ++g) {
        if (!IsGroupEnabled(g)) continue;
        for (int p = 0; p < positions_; ++p) {
            const int member = slots_[g][p];
            if (member != slotsRead_[g][p]) {
                // An emptied position is stored as 0xFF, and so is a missing priority below.
                ItemMap::WriteIndexedItem(image, g, p,
                                          member == NoMember ? 0xFFu : static_cast<std::uint32_t>(member));
            }
            if (scan_[g][p] != scanRead_[g][p])
                ItemMap::SetChannelScanGroupBit(image, 16 * g + p, scan_[g][p] ? 0 : 1);
        }
        if (priority_[g] != priorityRead_[g]) {
            const int priority = priority_[g] >= 0 && priority_[g] < positions_ ? priority_[g] : 0xFF;
            ItemMap::SetPriorityChannel(image, g, static_cast<std::uint32_t>(priority));
        }
    }
    // In-use bits belong to channels, not groups, so they are compared whatever state the groups
    // are in.
    for (int c = 0; c < Channels; ++c)
        if (inUse_[c] != inUseRead_[c])
            ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, image, c, inUse_[c] ? 0 : 1);
    // Comes last because it depends on the member lists written above, and runs even when nothing
    // was changed.
    GroupOps::RefreshValidBits(image);
}

namespace GroupAllocationModel {

// The callbacks keep the accessor `grid` and call it on each use. A caller can therefore build the
// spec before its grid exists, provided the grid is there once the framework asks for a cell.
GridView::ViewSpec AllocationGridSpec(std::function<GroupAllocationGrid&()> grid,
                                      std::function<std::string(const std::string&)> heading) {
    static const std::array<GridView::GridColumnSpec, GridCols> columns = [] {
        std::array<GridView::GridColumnSpec, GridCols> out{};
        for (int c = 0; c < GridCols; ++c) out[static_cast<std::size_t>(c)] = ColumnAt(c);
        return out;
    }();
    auto cellOf = [grid](int row, int col) { return Classify(row, col, grid().GroupCount()); };
    GridView::ViewSpec v;
    v.columns = columns;
    v.headerRows = 1;
    v.headerCols = 1;
    // Record n is grid row n + 1, below the single header row. Callbacks that get a record add 1
    // before asking the model; adjustEdit and keyFilter use the row as given.
    v.records = GridRows - 1;
    v.mergedHeaderRows = 1;
    v.dataAlign = GridView::CellAlign::Left;
    v.markAlign = GridView::CellAlign::Centre;
    // The separators never show; the radio's Display Type hides the tags.
    v.shown = [grid](const CloneImage&, int col, int) { return !IsSeparator(col) && !grid().IsColumnHidden(col); };
    // A default grid is enough for row 0, whose titles do not depend on an image, and it avoids
    // calling `grid` while the spec is being built.
    const GroupAllocationGrid titles;
    v.headers.resize(1);
    for (int c = 0; c < GridCols; ++c) v.headers[0].push_back(heading(titles.CellText(0, c)));
    v.bindings.resize(GridCols);
    for (int c = 0; c < GridCols; ++c) {
        GridView::ColumnBinding& b = v.bindings[static_cast<std::size_t>(c)];
        b.format = [grid, heading, c](const CloneImage&, int record) {
            const int row = record + 1;
            const std::string text = grid().CellText(row, c);
            // Only title cells are translated; a tag that happens to equal a title word has to
            // show as it is.
            return GridView::CellValue{IsTitleCell(row, c) ? heading(text) : text};
        };
        if (ColumnAt(c).kind == GridView::CellKind::Text)
            b.store = [grid, cellOf, c](CloneImage&, int record, std::string_view text) {
                return grid().EndEdit(cellOf(record + 1, c), text);
            };
    }
    v.takesInput = [grid, cellOf](const CloneImage&, int record, int col) {
        return grid().IsEditable(cellOf(record + 1, col));
    };
    v.adjustEdit = [grid, cellOf](const GridView::GridViewModel&, int row, int col,
                                  GridView::EditStart& start) {
        const int length = grid().EditorLength(cellOf(row, col));
        if (length == 0) start.allowed = false;
        start.maxLength = length;
    };
    // Tags take the tag characters, channel numbers digits, other cells nothing.
    v.keyFilter = [cellOf](int col, char32_t key,
                           const GridView::EditorState& editor) -> GridView::KeyFilter {
        // The row matters as well as the column, since a group's first column holds its tag in
        // TagRow and channel numbers further down.
        switch (cellOf(editor.row, col).kind) {
            case CellKind::GroupTag:
            case CellKind::Tag:
                return {CurrentTagCharRule().NormalizeChar(key), std::nullopt};
            case CellKind::ChannelNo:
                return {key >= '0' && key <= '9' ? key : 0, std::nullopt};
            default:
                return {};
        }
    };
    return v;
}

}  // namespace GroupAllocationModel
