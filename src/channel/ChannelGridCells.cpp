/*
 * Turns channel data from the image into the texts of the channel grid and decides which columns
 * appear on screen and in print. Column visibility starts from a state computed from the image's
 * band selection and the host's service mode, and the View menu groups then narrow it. Cell text
 * first tries the field table shared with the channel editor, then per-column rules that look
 * stored values up in translated lists. The image is only read here, and nothing is cached between
 * calls.
 */
#include "channel/ChannelGridCells.h"

#include <algorithm>
#include <cstdio>

#include "channel/ChannelFields.h"
#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/ImageHost.h"
#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "language/Language.h"
#include "ui/GridViewModel.h"
#include "ui/MainItems.h"

namespace ChannelGridCells {

using namespace ChannelTables;

// clang-format off
const std::array<HeaderTexts, ColumnCount> Headers = {{
    {"CH \nNo.", "CH \nNo."}, {"Pri", "Pri"}, {"W/N", "W/N"}, {"TAG", "TAG"},
    {"Frequency", "RX"}, {"Frequency", "TX"}, {"Sub-Audio", "DEC"}, {"Sub-Audio", "ENC"},
    {"Save", " RX "}, {"Save", " TX "}, {"TX\nPWR", "TX\nPWR"}, {"Scan", "Scan"},
    {"Auto\nScan", "Auto\nScan"}, {"TOT", "TOT"}, {"SQL", "SQL"}, {"Clock Shift", " RX "},
    {"Clock Shift", " TX "}, {"ANI", "ANI"}, {"VOX", "VOX"}, {"Encr", "Encr"},
    {"Lock\nOut", "Lock\nOut"}, {"OLTA", "OLTA"}, {"Signaling", "Type"}, {"Signaling", "Number"},
    {"TX\nFlat", "TX\nFlat"}, {"HPF", "TX"}, {"HPF", "RX"}, {"SPL", "TX"}, {"SPL", "RX"},
}};

// The bounds test comes before the table is indexed, so a row or column outside the header gives
// an empty text.
std::string HeaderText(int row, int col) {
    if (col < 0 || col >= ColumnCount || row < 0 || row >= FixedRows) return {};
    const std::string_view base = row == 0 ? Headers[col].top : Headers[col].bottom;
    return LangTable::TranslateRow(MakeRID(0, DialogId, GridControlId), base);
}

ItemList ShownList(ItemList list) {
    // Lists are matched by the address of their rows, not by content. A copied list, or one built
    // at run time, therefore comes back untranslated even when its rows are equal.
    for (const ListKey& k : ChannelGridListKeys)
        if (k.list->data() == list.data()) return GridView::TranslatedList(list, MakeRID(0, DialogId, k.key));
    return list;
}

std::string ClearedMarkText(int column) {
    // The first row of the column's list serves as the unticked text. ANI takes the blank mark
    // list instead of its own, and a list that is empty or holds only its end marker falls back to
    // "-".
    const ItemList list = column == Col::Ani ? GridBlankMarkList : Spec(column).list;
    if (list.empty() || list[0].value == ItemListEnd) return "-";
    return ShownList(list)[0].text;
}

// The ampersand marks the letter the menu underlines as its keyboard mnemonic.
const std::array<MainItemText, 21> MainItemMenuTexts = {{
    {32785, "&Pri"}, {32786, "&W/N"}, {32787, "&TAG"}, {32788, "&Frequency"}, {32789, "&Sub Audio"},
    {32790, "Power Sa&ve"}, {32791, "&Power"}, {32792, "&Scan"}, {32793, "&Dial Scan"}, {32794, "T&OT"},
    {32795, "S&quelch"}, {32796, "&Clock Shift"}, {32797, "&ANI"}, {32798, "VO&X"}, {32799, "&Encr"},
    {32800, "&Lock Out"}, {32801, "O&LTA"}, {32802, "Si&gnaling"}, {32803, "&TX Flat"}, {32804, "&HPF"},
    {32805, "&SPL"},
}};
// clang-format on

namespace {

// Record fields without a setter of their own in the channel operations.

std::uint32_t Field(const CloneImage& image, int item, int channel) {
    // The item number indexes the table unchecked, so pass only item constants that exist there.
    return ItemMap::ReadChannelField(ItemMap::ChannelItems[item], image, channel);
}

std::string Printf(const char* format, double value) {
    char buffer[64];
    // The result is cut at 63 characters rather than overrunning the buffer.
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Lookup(ItemList list, std::uint32_t value) {
    return FindNameByIdOrEmpty(list, static_cast<std::int32_t>(value));
}

// Type 1 holds a tone in tenths, so code 885 gives "88.5" after the type's name. Types 2 and 3
// hold a number printed as three octal digits, so code 19 gives "023" and then a polarity letter.
// Any other type shows the list's text for 0.
std::string SubAudioText(const Channel::SubAudio& s, bool decode) {
    switch (s.type) {
        case 1:
            return FindNameById(SubAudioTypeList, 1) + Printf("%.1f", s.code / 10.0);
        case 2:
        case 3: {
            // Type 3 is always "I". "B" can appear only on the decode side of type 2 with a
            // nonzero polarity; the encode side shows "N" whatever its polarity field holds.
            const char* polarity = s.type == 3 ? "I" : (decode && s.polarity != 0 ? "B" : "N");
            char code[32];
            std::snprintf(code, sizeof code, "%03o%s", static_cast<unsigned>(s.code), polarity);
            return FindNameById(SubAudioTypeList, 2) + code;
        }
        default:
            return FindNameById(SubAudioTypeList, 0);
    }
}

}  // namespace

// A negative column gets the entry of column 0 instead of failing, so a caller that must reject a
// bad column has to test it first.
const GridView::GridColumnSpec& Spec(int column) {
    return ChannelGridColumns[std::clamp(column, 0, ColumnCount)];
}

int ColumnState(const CloneImage& image, int column) {
    // Both inputs are read on each call; a caller that keeps the result must ask again after the
    // band selection or service mode changes.
    return ChannelTables::ColumnState(column, Model::GetBandSelection(image), Host().ServiceMode());
}

bool IsColumnRestricted(const CloneImage& image, int column) {
    const int state = ColumnState(image, column);
    if (state == 3 || state == 4) return true;
    return state == 5 && column == Col::Tag && Model::IsPlainKind(image);
}

std::array<bool, ColumnCount> ShownColumns(const CloneImage& image) {
    std::array<bool, ColumnCount> shown{};
    for (int c = 0; c < ColumnCount; ++c) shown[c] = !IsColumnRestricted(image, c);
    // Menu groups can only switch columns off, so turning a group on never brings back a
    // restricted column. The row with command -1 ends the table.
    for (const MainItemRow& row : MainItems::Table()) {
        if (row.commandId == -1) break;
        if (row.visible) continue;
        // Column 0 is skipped, so no menu group can hide the channel number; entries outside the
        // grid are ignored too.
        for (int c : row.columns)
            if (c > 0 && c < ColumnCount) shown[c] = false;
    }
    return shown;
}

// This is a separate rule from the on-screen one: the tag column in state 5 on a plain-display
// radio is hidden in the grid yet still counts as printable.
bool IsColumnPrintable(const CloneImage& image, int column) {
    const int state = ColumnState(image, column);
    return state == 0 || state == 1 || state == 2 || state == 5;
}

int BindingCount(const CloneImage& image) {
    // The cap is applied while the value is still unsigned, so a huge stored value cannot turn
    // negative in the cast. A maximum of 0 or 1 gives 16 rows, 3 gives 24, and 16 or more gives
    // 128.
    const int maxCh = static_cast<int>(std::min<std::uint32_t>(ItemMap::GetMaxCh(image), 16));
    return std::clamp(8 * maxCh, 16, 128);
}

bool IsChannelInUse(const CloneImage& image, int channel) {
    return Channel::IsInUse(image, channel);
}

RowList SignalingNumberRows(const CloneImage& image, int channel, bool forCell, bool shown) {
    const int type = static_cast<int>(ItemMap::GetChannelSignalingType(image, channel));
    const ItemList numbers = shown ? ShownList(SignalingNumberList) : ItemList(SignalingNumberList);
    RowList rows;
    // Copies a run of rows by position without a bounds check, so the number list must keep its
    // row order and reach at least row 39, the last one used below.
    auto take = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) rows.push_back(numbers[i]);
    };
    switch (type) {
        case 0:
            rows.push_back(GridBlankMarkList[0]);
            break;  // {0, "-"}
        case 1:
            take(0, 8);
            break;
        case 2:
            take(0, Model::IndexFromTypeCode(image) == 1 ? 16 : 32);
            break;
        case 3:
            take(0, 10);
            break;
        case 4:
            take(0, 2);
            break;
        case 5:
        case 6:
            take(0, 16);
            break;
        // Any type outside 0 to 6 lands here, not just 7. Rows 32 to 35 carry the names, and rows
        // 36 to 39 are their short forms for the cell.
        default:
            // The named rows; the cell shows them by their number alone,
            // which the list's digit rows ("0".."3") hold.
            take(forCell ? 36 : 32, 4);
            break;
    }
    // The end marker is needed because list lookups stop at it rather than at a row count.
    rows.push_back({ItemListEnd, "", ""});
    return rows;
}

std::string FormatCellText(const CloneImage& image, int column, int channel) {
    // The fields the grid shares with the channel editor: their list text.
    if (const auto* field = ChannelFields::ForColumn(column); field && field->list)
        return Lookup(ShownList(*field->list), static_cast<std::uint32_t>(field->get(image, channel)));
    const ItemList list = ShownList(Spec(column).list);
    switch (column) {
        case Col::Number:
            return std::to_string(channel + 1);
        case Col::Priority: {
            // The priority channel is stored per group as a position, so the channel is split
            // first: channel 35 is position 3 of group 2, and is marked when that group's stored
            // value is 3.
            const int group = channel / RowsPerGroup, position = channel % RowsPerGroup;
            return Lookup(list,
                          ItemMap::GetPriorityChannel(image, group) == static_cast<std::uint32_t>(position));
        }
        case Col::Tag:
            return Channel::GetTag(image, channel);
        case Col::RxFrequency:
            return Printf("%.5f", CalcPLLFrequency::RxFrequency(image, channel));
        case Col::TxFrequency:
            // A channel with no transmit frequency set shows the placeholder, and the calculation
            // is not run for it.
            if (Field(image, ItemMap::ChannelTxSetItem, channel) == 0) return EmptyFrequencyText;
            return Printf("%.5f", CalcPLLFrequency::TxFrequency(image, channel));
        case Col::DecodeSubAudio:
            return SubAudioText(Channel::GetRxSubAudio(image, channel), true);
        case Col::EncodeSubAudio:
            return SubAudioText(Channel::GetTxSubAudio(image, channel), false);
        case Col::Scan:
            return Lookup(list, static_cast<std::uint32_t>(Channel::GetScanFlag(image, channel)));
        case Col::Ani:
            // Every nonzero ANI type shows the same mark; the cell does not tell the types apart.
            return Lookup(GridBlankMarkList, ItemMap::GetChannelAniType(image, channel) != 0 ? 1 : 0);
        case Col::SignalingNumber: {
            // The lookup is limited to the numbers the channel's current type offers, so a stored
            // number left over from a type with a longer range shows as an empty cell.
            const RowList rows = SignalingNumberRows(image, channel, true, true);
            return Lookup(AsItemList(rows),
                          static_cast<std::uint32_t>(Channel::GetSignalingNumber(image, channel)));
        }
        default:
            return {};
    }
}

std::string GridVisibleText(std::span<const bool> shown) {
    std::string text;
    // Each column adds its own comma, the last one included: shown, hidden, shown gives "1,0,1,".
    for (bool s : shown) text += s ? "1," : "0,";
    return text;
}

}  // namespace ChannelGridCells
