/*
 * Reads and changes the member slots of a group in the image and describes the grid that shows
 * them. GroupGridSpec ties the functions together: the framework hands over a record number, which
 * the bindings split into group and slot (record 37 is group 2, slot 5) before they call Member,
 * RowTexts or CommitChannelNumber. The image holds 0-based channels, while texts, edits and drags
 * use 1-based numbers. Slots are written through StoreSlot, and GroupOps::RefreshValidBits has to
 * follow.
 */
#include "channel/GroupGridRules.h"

#include <algorithm>
#include <cstdio>

#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "language/Language.h"
#include "language/StringTable.h"

namespace GroupGridRules {

using ChannelTables::BandwidthList;
using ChannelTables::GridBlankMarkInvertedList;
using ChannelTables::GridBlankMarkList;

// clang-format off
const std::array<GridView::GridColumnSpec, ColumnCount + 1> GroupGridColumns = {{
    {0, 0, 32, {}, 1, 0, 1, 1, 1, 0},
    {1, 0, 32, {}, 2, 3, 2, 2, 2, 0},
    {2, 0, 32, BandwidthList, 1, 0, 4, 4, 4, 0},
    {3, 0, 100, {}, 2, 12, 2, 2, 2, 0},
    {4, 0, 36, {}, 1, 0, 6, 6, 6, 0},
    {5, 0, 80, {}, 2, 9, 2, 2, 2, 0},
    {6, 0, 80, {}, 2, 9, 4, 2, 2, 0},
    {7, 0, 27, GridBlankMarkInvertedList, 5, 0, 5, 5, 5, 0},
    {8, 0, 27, GridBlankMarkList, 5, 0, 5, 5, 5, 0},
    {-1, -1, 0, {}, 0, 0, 0, 0, 0, 0},
}};
// clang-format on

std::string HeaderText(int headerRow, int column) {
    static const char* const titles[ColumnCount][HeaderRows] = {
        {nullptr, nullptr},  {nullptr, nullptr},  {"W/N", "W/N"}, {"TAG", "TAG"}, {"Info", "Info"},
        {"Frequency", "RX"}, {"Frequency", "TX"}, {"SC", "SC"},   {"P", "P"},
    };
    if (column < 0 || column >= ColumnCount || headerRow < 0 || headerRow >= HeaderRows) return {};
    // The first two columns have only null entries in the table above and must leave here, as
    // making a string from a null pointer is undefined behaviour.
    if (column <= Col::Channel) return ChannelTables::GroupGridHeaderList[column].text;
    return titles[column][headerRow];
}

int GroupCount(const CloneImage& image) {
    return std::clamp(static_cast<int>(ItemMap::GetMaxGroup(image)), 0, 8);
}

int ChannelCount(const CloneImage& image) {
    // The item counts channels in eights: 4 gives 32, and the clamp at 16 limits the result to
    // 128, the length of DragRecord::channels.
    return std::min(8 * std::clamp(static_cast<int>(ItemMap::GetMaxCh(image)), 0, 16), 128);
}

int RowCount(const CloneImage& image) {
    return std::min(ChannelCount(image), Slots);
}

namespace {

bool ValidSlot(int group, int slot) {
    // Checks against the 16 slots of a group, not against RowCount, so slots without a row on
    // screen pass too. WriteChannels and AssignChannel test RowCount themselves.
    return group >= 0 && group < 8 && slot >= 0 && slot < Slots;
}

std::string Frequency(double mhz) {
    char text[32];
    // 145.5 becomes "145.50000", nine characters, which is also the maximum editor length of both
    // frequency columns.
    std::snprintf(text, sizeof text, "%.5f", mhz);
    return text;
}

void StoreSlot(CloneImage& image, int group, int slot, int value) {
    // Leaves the valid bits alone, so a caller that moves several slots can refresh them once at
    // the end.
    ItemMap::WriteIndexedItem(image, group, slot, static_cast<std::uint32_t>(value));
}

}  // namespace

int Member(const CloneImage& image, int group, int slot) {
    if (!ValidSlot(group, slot)) return -1;
    const auto member = static_cast<int>(ItemMap::ReadIndexedItem(image, group, slot));
    // ChannelCount is at most 128, so EmptySlot (255) fails this test as well and needs no case of
    // its own.
    return member < ChannelCount(image) ? member : -1;
}

std::array<std::string, ColumnCount> RowTexts(const CloneImage& image, int group, int slot) {
    std::array<std::string, ColumnCount> texts;
    texts[Col::Number] = std::to_string(slot + 1);
    const int channel = Member(image, group, slot);
    if (channel < 0) return texts;
    texts[Col::Channel] = std::to_string(channel + 1);
    texts[Col::Bandwidth] = FindNameByIdOrEmpty(
        BandwidthList, static_cast<std::int32_t>(ItemMap::GetChannelWideNarrow(image, channel)));
    texts[Col::Tag] = Channel::GetTag(image, channel);
    texts[Col::Rx] = Frequency(CalcPLLFrequency::RxFrequency(image, channel));
    const bool transmits =
        ItemMap::ReadChannelField(ItemMap::ChannelItems[ItemMap::ChannelTxSetItem], image, channel) != 0;
    texts[Col::Tx] = transmits ? Frequency(CalcPLLFrequency::TxFrequency(image, channel))
                               : ChannelTables::EmptyFrequencyText;
    return texts;
}

int ColumnState(int column) {
    return column == Col::Tag ? 2 : 0;
}

bool IsGreyColumn(const CloneImage& image, int column) {
    const int state = ColumnState(column);
    if (state == 3 || state == 4) return true;
    // ColumnState gives only 0 or 2, so just the tag column can turn grey, and only where
    // IsPlainKind holds.
    return state == 2 && Model::IsPlainKind(image);
}

char32_t FilterEditKey(int column, char32_t key) {
    const bool digit = key >= '0' && key <= '9';
    switch (column) {
        case Col::Channel:
            return digit ? key : 0;
        case Col::Rx:
        case Col::Tx:
            return digit || key == '.' || key == ',' ? key : 0;
        default:
            return key;
    }
}

bool CanStartEdit(int column) {
    return column == Col::Channel;
}

bool IsChannelNumberText(std::string_view text) {
    // all_of is true for an empty text, which lets CommitChannelNumber reach the branch that
    // empties the slot.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Commit CommitChannelNumber(CloneImage& image, int group, int slot, std::string_view text) {
    if (!IsChannelNumberText(text)) return Commit::LeftAsTyped;
    if (!ValidSlot(group, slot)) return Commit::Unchanged;
    if (text.empty()) {
        StoreSlot(image, group, slot, EmptySlot);
    } else {
        const std::string digits(text.substr(0, std::min<std::size_t>(text.size(), 6)));
        // The length test keeps std::stoi from overflowing. Seven or more digits count as 0 and
        // are refused, so "000005" stores channel 5 but "0000005" stores nothing.
        const int number = text.size() > 6 ? 0 : std::stoi(digits);
        if (number < 1 || number > ChannelCount(image)) return Commit::Unchanged;
        StoreSlot(image, group, slot, number - 1);
    }
    GroupOps::RefreshValidBits(image);
    return Commit::Stored;
}

int WriteChannels(CloneImage& image, int group, int first, std::span<const int> channelNumbers) {
    int written = 0;
    for (int number : channelNumbers) {
        const int slot = first + written;
        if (slot < 0 || slot >= RowCount(image)) break;
        // A refused number still uses up its slot and is counted, and the slot keeps its old
        // member. Three numbers written from slot 14 of 16 reach slots 14 and 15, and the answer
        // is 2.
        CommitChannelNumber(image, group, slot, std::to_string(number));
        ++written;
    }
    return written;
}

bool AssignChannel(CloneImage& image, int group, int slot, int channel) {
    if (Version::HasFeatureFlag(image)) return false;
    if (slot < 0 || slot >= RowCount(image)) return false;
    return CommitChannelNumber(image, group, slot, std::to_string(channel + 1)) == Commit::Stored;
}

void RowCopy(CloneImage& image, int group, int first, int last) {
    if (!ValidSlot(group, first) || !ValidSlot(group, last)) return;
    // Runs from the bottom so that each member is read before it is overwritten: 5, 8, 9 becomes
    // 5, 5, 8, and the last member is lost. From the top it would become 5, 5, 5. Raw values move,
    // so empty slots shift too.
    for (int r = last - 1; r >= first; --r)
        StoreSlot(image, group, r + 1, static_cast<int>(ItemMap::ReadIndexedItem(image, group, r)));
    GroupOps::RefreshValidBits(image);
}

void RowPaste(CloneImage& image, int group, int first, int last) {
    if (!ValidSlot(group, first) || !ValidSlot(group, last)) return;
    // Runs from the top for the same reason: 5, 8, 9 becomes 8, 9, 9. From the bottom it would
    // become 9, 9, 9.
    for (int r = first; r < last; ++r)
        StoreSlot(image, group, r, static_cast<int>(ItemMap::ReadIndexedItem(image, group, r + 1)));
    GroupOps::RefreshValidBits(image);
}

void CycleBandwidth(CloneImage& image, int channel) {
    const auto current = static_cast<std::int32_t>(ItemMap::GetChannelWideNarrow(image, channel));
    const int row = FindIndexInTable12(BandwidthList, current);
    // Counts the entries before the end marker, so the step below wraps from the last bandwidth to
    // the first and does not land on the marker.
    const int rows =
        static_cast<int>(std::find_if(BandwidthList.begin(), BandwidthList.end(),
                                      [](const ST_DISPDATA& r) { return r.value == ItemListEnd; }) -
                         BandwidthList.begin());
    const int next = rows > 0 ? (row + 1) % rows : 0;
    Channel::SetBandwidth(image, channel, BandwidthList[next].value);
}

void ToggleTransmit(CloneImage& image, int channel) {
    const auto& flag = ItemMap::ChannelItems[ItemMap::ChannelTxSetItem];
    ItemMap::WriteChannelField(flag, image, channel, ItemMap::ReadChannelField(flag, image, channel) ? 0 : 1);
}

DragRecord& SharedDrag() {
    // One record for the whole program, made at the first call; the returned reference lets the
    // source and the target of a drag work on the same data.
    static DragRecord drag;
    return drag;
}

std::vector<int> DroppedChannelNumbers(const DragRecord& drag) {
    std::vector<int> numbers;
    // Flag 0 stands for channel 1, so flags 0 and 4 give 1 and 5. In mode 2 the unused places of
    // -1 are passed over, and any other mode gives an empty list.
    if (drag.mode == 1) {
        for (int c = 0; c < 128; ++c)
            if (drag.channels[c]) numbers.push_back(c + 1);
    } else if (drag.mode == 2) {
        for (int n : drag.numbers)
            if (n > 0) numbers.push_back(n);
    }
    return numbers;
}

GridView::ViewSpec GroupGridSpec() {
    using namespace GridView;
    static const std::array<ColumnStates, ColumnCount> states = [] {
        std::array<ColumnStates, ColumnCount> s{};
        for (int c = 0; c < ColumnCount; ++c)
            s[static_cast<std::size_t>(c)] = StatesInVariants(static_cast<std::uint8_t>(ColumnState(c)));
        return s;
    }();
    ViewSpec v;
    v.columns = std::span(GroupGridColumns).first(ColumnCount);
    v.states = states;
    v.headerRows = HeaderRows;
    // Only a starting value; the pane sets RowCount when it rebuilds.
    v.records = Slots;
    v.headerCols = 1;
    v.mergedHeaderRows = HeaderRows;
    v.mergeHeaderColumns = true;
    v.headers.resize(HeaderRows);
    for (int row = 0; row < HeaderRows; ++row)
        for (int col = 0; col < ColumnCount; ++col) v.headers[static_cast<std::size_t>(row)].push_back(HeaderText(row, col));
    v.bindings.resize(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c)
        v.bindings[static_cast<std::size_t>(c)].format = [c](const CloneImage& image, int record) {
            return CellValue{RowTexts(image, record / Slots, record % Slots)[static_cast<std::size_t>(c)]};
        };
    v.bindings[Col::Channel].store = [](CloneImage& image, int record, std::string_view text) {
        return CommitChannelNumber(image, record / Slots, record % Slots, text) == Commit::Stored;
    };
    v.bindings[Col::Channel].takes = [](const CloneImage& image, int) {
        constexpr int rid = 33414;
        return FillMessage(TextByRid(rid, BuiltinText(rid)), {std::to_string(ChannelCount(image))});
    };
    v.bindings[Col::Bandwidth].cycle = [](CloneImage& image, int record, std::string_view) {
        CycleBandwidth(image, Member(image, record / Slots, record % Slots));
    };
    v.bindings[Col::Tx].cycle = [](CloneImage& image, int record, std::string_view) {
        ToggleTransmit(image, Member(image, record / Slots, record % Slots));
    };
    v.takesInput = [](const CloneImage& image, int record, int col) {
        // Columns right of the channel number act on the member channel. CycleBandwidth and
        // ToggleTransmit do not check for -1 and depend on this answer to keep empty slots away
        // from them.
        return col <= Col::Channel || Member(image, record / Slots, record % Slots) >= 0;
    };
    v.keyFilter = ByCharacter(FilterEditKey);
    v.adjustEdit = [](const GridViewModel&, int, int col, EditStart& start) {
        if (!CanStartEdit(col)) start.allowed = false;
    };
    return v;
}

std::vector<std::vector<std::string>> PrintCells(const CloneImage& image, int group) {
    std::vector<std::vector<std::string>> cells;
    for (int row = 0; row < HeaderRows; ++row) {
        // The reference holds only until the next emplace_back, which may move the rows, so the
        // header is filled at once.
        auto& header = cells.emplace_back();
        for (int col = 0; col < ColumnCount; ++col) header.push_back(HeaderText(row, col));
    }
    for (int slot = 0; slot < RowCount(image); ++slot) {
        auto texts = RowTexts(image, group, slot);
        // RowTexts leaves the mark columns empty, as the grid draws pictures there, so the printed
        // marks are filled in here.
        texts[Col::Scan] = texts[Col::Priority] = Member(image, group, slot) >= 0 ? "v" : "-";
        cells.emplace_back(texts.begin(), texts.end());
    }
    return cells;
}

}  // namespace GroupGridRules
