/*
 * Turns what is typed, pasted or stepped through in a channel cell into fields of the clone image,
 * and decides which cells, keys, list rows and dialogs are offered. Text enters through
 * ParseCellText, which looks list texts up with ListValue, reads tone codes with ParseSubAudio and
 * hands the result to the field setters. CycleCellValue works out a list cell's next text and
 * sends it the same way, so stepping and typing store alike. ChannelGridSpec binds these functions
 * to the columns as callbacks for the grid framework. Channels count from 0, and priority
 * positions count inside their group.
 */
#include "channel/ChannelGridEditRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "channel/ChannelFields.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelTables.h"
#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/TagCharRule.h"
#include "language/Language.h"
#include "language/StringTable.h"

namespace ChannelGridEdit {

using namespace ChannelTables;
using GridView::EditStart;
using GridView::KeyFilter;
namespace CellKind = GridView::CellKind;
namespace Col = ChannelGridCells::Col;

namespace {

constexpr int kNoPriority = 0xFF;
constexpr int kCtcssMin = 600, kCtcssMax = 2541;  // 60.0 - 254.1 Hz
// DCS codes are held as the number their octal digits make: 777 is 7*64 + 7*8 + 7 = 511.
constexpr int kDcsMax = 511;                      // octal 777
constexpr int kCtcssStart = 670;                  // 67.0 Hz
constexpr int kDcsStart = 19;                     // octal 023

void WriteField(CloneImage& image, int item, int channel, std::uint32_t value) {
    ItemMap::WriteChannelField(ItemMap::ChannelItems[item], image, channel, value);
}
std::uint32_t ReadField(const CloneImage& image, int item, int channel) {
    return ItemMap::ReadChannelField(ItemMap::ChannelItems[item], image, channel);
}

int ListLength(ItemList list) {
    int n = 0;
    while (n < static_cast<int>(list.size()) && list[n].value != ItemListEnd) ++n;
    return n;
}

// The list a column reads and writes through, in the texts the grid shows;
// column 23 uses the numbers of the channel's signalling type.
RowList ColumnRows(const CloneImage& image, int channel, int column, bool forCell) {
    // This list depends on the channel's signalling type, so it is built per channel instead of
    // being taken from the column's Spec. forCell chooses between the texts of the cell and the
    // full names.
    if (column == Col::SignalingNumber)
        return ChannelGridCells::SignalingNumberRows(image, channel, forCell, true);
    RowList rows;
    if (const ItemList spec = ChannelGridCells::Spec(column).list; !spec.empty()) {
        const ItemList list = ChannelGridCells::ShownList(spec);
        rows.assign(list.begin(), list.begin() + ListLength(list));
    }
    rows.push_back({ItemListEnd, "", ""});
    return rows;
}

// The value of the row with `text`; row 0's value when none has it.
int ListValue(const CloneImage& image, int channel, int column, std::string_view text) {
    RowList rows = ColumnRows(image, channel, column, false);
    if (rows.size() <= 1) return 0;
    int row = FindTableRow(AsItemList(rows), text);
    // CycleCellValue sends texts in the cell's form, which may not be among the full names, so a
    // second search goes through that form.
    if (row < 0 && column == Col::SignalingNumber) {
        rows = ColumnRows(image, channel, column, true);
        row = FindTableRow(AsItemList(rows), text);
    }
    // A failed search gives a negative row, raised to 0 here, so an unknown text stores the first
    // entry; AcceptsPaste keeps such texts out of pastes.
    return rows[std::max(row, 0)].value;
}

std::string CommaToDot(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

bool HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whole tenths of a decimal text, truncated ("67.05" -> 670); leading digits
// only, like a C conversion.
long Tenths(std::string_view text) {
    long whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        whole = std::min(whole * 10 + (text[i] - '0'), 100000L);
    long tenth = 0;
    if (i < text.size() && text[i] == '.' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')
        tenth = text[i + 1] - '0';
    return whole * 10 + tenth;
}

// Stops at the first character that is no octal digit: in "023N" the value goes 0, 2, 2*8 + 3 =
// 19, and the N ends it. No digits give 0.
long Octal(std::string_view text) {
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '7') break;
        value = std::min(value * 8 + (c - '0'), 100000L);
    }
    return value;
}

int SubAudioTypeOfText(std::string_view text) {
    int type = FindIdByName(SubAudioTypeList, text);
    // The whole text is tried first, then its first two characters, which are the type's prefix in
    // front of a code. A text that matches neither way counts as type 0.
    if (type < 0 && text.size() >= 2) type = FindIdByName(SubAudioTypeList, text.substr(0, 2));
    return type < 0 ? 0 : type;
}

// Reads a two-character type prefix, a code and, for DCS, a closing letter. Type 1 is a tone, 2 is
// DCS and 3 is inverted DCS.
void ParseSubAudio(CloneImage& image, int channel, int column, std::string_view rawText) {
    const std::string text = CommaToDot(rawText);
    Channel::SubAudio value;
    value.type = SubAudioTypeOfText(text);
    // substr(2) would throw on a text of fewer than two characters, so short texts get an empty
    // code.
    const std::string_view code = text.size() > 2 ? std::string_view(text).substr(2) : std::string_view();
    if (value.type == 1) {
        // A code of "67.05" gives 670, "300" gives 3000 and is cut to 2541, and an empty code
        // gives 0 and is raised to 600.
        value.code = static_cast<int>(
            std::clamp(Tenths(code), static_cast<long>(kCtcssMin), static_cast<long>(kCtcssMax)));
    } else if (value.type == 2) {
        value.code = static_cast<int>(std::min(Octal(code), static_cast<long>(kDcsMax)));
        const char last = text.empty() ? '\0' : text.back();
        // A code of "023B" keeps type 2 and gets polarity 1; "023I" changes to type 3, which
        // carries the inversion in the type itself.
        if (last == 'B') value.polarity = 1;
        if (last == 'I') value.type = 3;
    } else {
        value = {};
    }
    // The transmit side is given type and code alone, so a closing B is dropped there.
    // FilterEditKey matches this by letting B in just for the decode column.
    if (column == Col::DecodeSubAudio)
        Channel::SetRxSubAudio(image, channel, value);
    else
        Channel::SetTxSubAudio(image, channel, value.type, value.code);
}

void SetInUse(CloneImage& image, int channel, bool inUse) {
    // The bitmap is inverted: 0 marks a channel in use, 1 a free one. RefreshValidBits has to
    // follow the write, so that it works from the new bit.
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, image, channel, inUse ? 0 : 1);
    GroupOps::RefreshValidBits(image);
}

}  // namespace

bool AcceptsInput(const CloneImage& image, int channel, int column) {
    if (column < 0 || column >= ChannelGridCells::ColumnCount) return false;
    if (channel < 0 || channel >= ItemMap::ChannelCount) return false;
    // The number column stays open on an unused channel, because stepping it is how the channel is
    // taken into use.
    return column == Col::Number || Channel::IsInUse(image, channel);
}

void ParseCellText(CloneImage& image, int channel, int column, std::string_view text) {
    if (channel < 0 || channel >= ItemMap::ChannelCount) return;
    const int value =
        !ChannelGridCells::Spec(column).list.empty() ? ListValue(image, channel, column, text) : 0;
    // The fields the grid shares with the channel editor.
    if (const auto* field = ChannelFields::ForColumn(column)) {
        field->set(image, channel, value);
        return;
    }
    switch (column) {
        case Col::Priority: {
            const int group = channel / ChannelGridCells::RowsPerGroup;
            const int position = channel % ChannelGridCells::RowsPerGroup;
            // Any value but 1 clears the priority only if this channel holds it; otherwise the
            // mark of another channel in the group would be lost.
            if (value == 1)
                SetPriorityChannel(image, group, position);
            else if (PriorityPosition(image, group) == position)
                CancelPriorityChannel(image, group);
            break;
        }
        case Col::Tag:
            Channel::SetTag(image, channel, text);
            break;
        case Col::RxFrequency:
            // A text without digits would convert to 0, so the receive frequency is left as it
            // was.
            if (HasDigit(text))
                Channel::SetRxFrequency(image, channel, std::strtod(CommaToDot(text).c_str(), nullptr));
            break;
        case Col::TxFrequency:
            // Here a text without digits has a meaning of its own: it clears the transmit flag,
            // and the frequency itself is not written.
            if (HasDigit(text))
                Channel::SetTxFrequency(image, channel, std::strtod(CommaToDot(text).c_str(), nullptr));
            else
                WriteField(image, ItemMap::ChannelTxSetItem, channel, 0);  // transmit off
            break;
        case Col::DecodeSubAudio:
        case Col::EncodeSubAudio:
            ParseSubAudio(image, channel, column, text);
            break;
        case Col::Scan:
            ItemMap::SetChannelScanGroupBit(image, channel, value);
            break;
        case Col::Ani:
            break;  // only through its dialog
        default:
            break;
    }
}

void CycleCellValue(CloneImage& image, int channel, int column, std::string_view currentText) {
    if (channel < 0 || channel >= ItemMap::ChannelCount) return;
    switch (column) {
        case Col::Number: {
            const bool inUse = Channel::IsInUse(image, channel);
            if (channel == 0 && inUse) return;  // channel 1 stays in use
            SetInUse(image, channel, !inUse);
            return;
        }
        case Col::TxFrequency:
            // Just the flag flips; the frequency is not written, so a second step brings it back.
            WriteField(image, ItemMap::ChannelTxSetItem, channel,
                       ReadField(image, ItemMap::ChannelTxSetItem, channel) ? 0 : 1);
            return;
        case Col::DecodeSubAudio:
        case Col::EncodeSubAudio: {
            const int count = ListLength(SubAudioTypeList);
            // The step starts from the text handed in, not from the image. A type that is not in
            // the list counts as row 0, and the last row wraps to the first.
            const int row =
                std::max(0, FindIndexInTable12(SubAudioTypeList, SubAudioTypeOfText(currentText)));
            const int type = SubAudioTypeList[(row + 1) % count].value;
            const int code = type == 1 ? kCtcssStart : type == 2 ? kDcsStart : 0;
            if (column == Col::DecodeSubAudio)
                Channel::SetRxSubAudio(image, channel, {type, code, 0});
            else
                Channel::SetTxSubAudio(image, channel, type, code);
            return;
        }
        default:
            break;
    }
    const RowList rows = ColumnRows(image, channel, column, true);
    const int count = static_cast<int>(rows.size()) - 1;
    if (count <= 0) return;
    const ItemList list = AsItemList(rows);
    // With three choices, row 2 leads to (2 + 1) % 3 = 0. A text that is not found, as -1, leads
    // to row 0 too.
    int next = (FindTableRow(list, currentText) + 1) % count;
    if (column == Col::TxPower && Model::IsSpecialVariant(image) && rows[next].value == 1)
        next = (next + 1) % count;
    // Stored through ParseCellText, so a step has the same side effects as typing, such as moving
    // the group's priority mark.
    ParseCellText(image, channel, column, rows[next].text);
}

// Steps the DCS form and keeps the code. Encode flips between types 2 and 3; decode goes round N,
// I, B. False means the cell holds no DCS code or takes no input, and nothing was written.
bool SwapDcsPolarity(CloneImage& image, int channel, int column) {
    if (!AcceptsInput(image, channel, column)) return false;
    if (column == Col::EncodeSubAudio) {
        const Channel::SubAudio tx = Channel::GetTxSubAudio(image, channel);
        if (tx.type != 2 && tx.type != 3) return false;
        Channel::SetTxSubAudio(image, channel, tx.type == 2 ? 3 : 2, tx.code);
        return true;
    }
    if (column == Col::DecodeSubAudio) {
        Channel::SubAudio rx = Channel::GetRxSubAudio(image, channel);
        // With code 19, {2, 19, 0} becomes {3, 19, 0}, then {2, 19, 1}, then {2, 19, 0} again. The
        // last test for type 2 catches B because polarity 0 has already been dealt with here.
        if (rx.type == 2 && rx.polarity == 0)
            rx = {3, rx.code, 0};  // N -> I
        else if (rx.type == 3)
            rx = {2, rx.code, 1};  // I -> B
        else if (rx.type == 2)
            rx = {2, rx.code, 0};  // B -> N
        else
            return false;
        Channel::SetRxSubAudio(image, channel, rx);
        return true;
    }
    return false;
}

// Answers for one typed character: a nonzero key goes in, perhaps changed, and 0 keeps it out. The
// second member can carry a text to be put in instead. AcceptsPaste runs frequency pastes through
// the same rule.
KeyFilter FilterEditKey(int column, char32_t key, const GridView::EditorState& editor) {
    const std::string_view editorText = editor.text;
    const int caret = editor.caret, selectionLength = editor.selection;
    switch (column) {
        case Col::Tag:
            return {CurrentTagCharRule().NormalizeChar(key), std::nullopt};
        case Col::RxFrequency:
        case Col::TxFrequency:
            if ((key >= '0' && key <= '9') || key == '.' || key == ',') return {key, std::nullopt};
            return {};
        case Col::DecodeSubAudio:
        case Col::EncodeSubAudio: {
            if (key >= 128) return {};
            // ParseSubAudio compares the closing letter with capital B and I, so lower case is
            // raised before it goes in.
            const char32_t upper = (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key;
            const std::string ctcss = FindNameById(SubAudioTypeList, 1),
                              dcs = FindNameById(SubAudioTypeList, 2);
            // At the start only the first letter of the tone or DCS type name is taken, and the
            // whole prefix goes in with it; the code then begins at caret 2.
            if (caret <= 1) {
                if (!ctcss.empty() && upper == static_cast<unsigned char>(ctcss[0])) return {0, ctcss};
                if (!dcs.empty() && upper == static_cast<unsigned char>(dcs[0])) return {0, dcs};
                return {};
            }
            // The prefix's own dash, typed after the letter that put it in.
            if (caret == 2 && editorText.size() >= 2 && upper == static_cast<unsigned char>(editorText[1]) &&
                (editorText.substr(0, 2) == ctcss || editorText.substr(0, 2) == dcs))
                return {0, std::nullopt, true};
            const bool isDigit = upper >= '0' && upper <= '9';
            if (!editorText.empty() && !dcs.empty() && editorText[0] == dcs[0]) {
                const std::string_view allowed = column == Col::DecodeSubAudio ? "01234567NIB" : "01234567NI";
                // Two characters of prefix, three octal digits and one letter make six. Selected
                // characters do not count, since typing replaces them.
                if (static_cast<int>(editorText.size()) - selectionLength >= 6) return {};
                const bool inSet = allowed.find(static_cast<char>(upper)) != std::string_view::npos;
                // Carets 2 to 4 take the octal digits, as in 0, 2, 3, and the letter is taken
                // elsewhere, which is caret 5 once they are in.
                const bool pass = caret >= 2 && caret <= 4 ? inSet && isDigit : inSet && !isDigit;
                return pass ? KeyFilter{upper, std::nullopt} : KeyFilter{};
            }
            // For 100.0 the first digits stand at carets 2 to 4, the dot at 5 and the tenth at 6,
            // so 2 and 6 refuse the dot; 67.0 has its dot at 4.
            const bool pass = caret == 2 || caret == 6 ? isDigit : isDigit || upper == '.';
            return pass ? KeyFilter{upper, std::nullopt} : KeyFilter{};
        }
        default:
            return {key, std::nullopt};
    }
}

std::vector<std::string> DropDownRows(const CloneImage& image, int column) {
    std::vector<std::string> rows;
    const ItemList spec = ChannelGridCells::Spec(column).list;
    if (spec.empty()) return rows;
    const ItemList list = ChannelGridCells::ShownList(spec);
    const int productType = Model::ProductType(image);
    const bool offerBt = (productType != 2 || Version::Compare(image, 1, 13, 4, 0) >= 0) &&
                         (productType != 0 || Version::Compare(image, 1, 14, 4, 0) >= 0);
    const bool offerPageMdc = Version::HasFeature_1_90(image);
    // By value: the texts follow the language.
    constexpr int kLockOutBt = 2, kSignalingPage = 3, kSignalingMdc = 4;
    // Rows left out close up, so an index into the result need not match the full list; a choice
    // has to be looked up by its text, as ListValue does.
    for (int i = 0; i < ListLength(list); ++i) {
        const int value = list[i].value;
        if (column == Col::LockOut && value == kLockOutBt && !offerBt) continue;
        if (column == Col::SignalingType && (value == kSignalingPage || value == kSignalingMdc) &&
            !offerPageMdc)
            continue;
        rows.emplace_back(list[i].text);
    }
    return rows;
}

CellDialog DialogForCell(const CloneImage& image, int channel, int column) {
    // On an unused channel only the number column gets past this, and it has no dialog, so nothing
    // opens there.
    if (!AcceptsInput(image, channel, column)) return CellDialog::None;
    const int signalingType = static_cast<int>(ItemMap::GetChannelSignalingType(image, channel));
    switch (column) {
        case Col::DecodeSubAudio:
            return Channel::GetRxSubAudio(image, channel).type != 0 ? CellDialog::DecodeSubAudio
                                                                    : CellDialog::None;
        case Col::EncodeSubAudio:
            return Channel::GetTxSubAudio(image, channel).type != 0 ? CellDialog::EncodeSubAudio
                                                                    : CellDialog::None;
        case Col::Ani:
            return CellDialog::Ani;
        case Col::Vox:
            return CellDialog::Vox;
        case Col::Encryption:
            return signalingType != 7 ? CellDialog::Encryption : CellDialog::None;
        case Col::SignalingNumber:
            return signalingType != 0 ? CellDialog::SignalingNumber : CellDialog::None;
        default:
            return CellDialog::None;
    }
}

// Names the dialog that goes with the Olta value just set. In mode 1 the radio-wide setting picks
// the side: 0 and 1 give decode, 2 gives encode. Mode 2 gives ANI, and other values give none.
CellDialog FollowUpDialog(const CloneImage& image, int channel, int column) {
    if (column != Col::Olta) return CellDialog::None;
    const std::uint32_t mode = ItemMap::GetChannelOlta(image, channel);
    if (mode == 1) {
        const std::uint32_t radioWide = ItemMap::GetOltaMode(image);
        if (radioWide == 0 || radioWide == 1) return CellDialog::DecodeSubAudio;
        if (radioWide == 2) return CellDialog::EncodeSubAudio;
    } else if (mode == 2) {
        return CellDialog::Ani;
    }
    return CellDialog::None;
}

// -1 stands both for a group out of range and for one with no priority channel. Real positions
// start at 0, so a comparison with a valid position cannot match it.
int PriorityPosition(const CloneImage& image, int group) {
    if (group < 0 || group >= ItemMap::PriorityChannelCount) return -1;
    const std::uint32_t position = ItemMap::GetPriorityChannel(image, group);
    return position < static_cast<std::uint32_t>(ChannelGridCells::RowsPerGroup) ? static_cast<int>(position)
                                                                                 : -1;
}

void SetPriorityChannel(CloneImage& image, int group, int position) {
    if (group < 0 || group >= ItemMap::PriorityChannelCount) return;
    if (position < 0 || position >= ChannelGridCells::RowsPerGroup) return;
    ItemMap::SetPriorityChannel(image, group, static_cast<std::uint32_t>(position));
}

void CancelPriorityChannel(CloneImage& image, int group) {
    if (group < 0 || group >= ItemMap::PriorityChannelCount) return;
    ItemMap::SetPriorityChannel(image, group, kNoPriority);
}

// ---- the grid on the framework -------------------------------------------------

namespace {

// How an edit begins beyond the column's kind: the name tag is edited
// without the blanks that fill it to its length, so typing at its end adds
// to it (the blanks come back when it is stored); a transmit frequency that
// is off is switched on first, so the editor starts from the frequency
// stored; a list cell offers the rows the firmware offers.
void AdjustEdit(const GridView::GridViewModel& view, int /*row*/, int column, EditStart& start) {
    if (!start.allowed) return;
    // For an all-blank tag find_last_not_of gives npos, and npos + 1 wraps to 0, so the editor
    // starts empty.
    if (column == Col::Tag) start.text = start.text.substr(0, start.text.find_last_not_of(' ') + 1);
    if (column == Col::TxFrequency && (start.text.empty() || start.text == EmptyFrequencyText))
        start.stepFirst = true;
    // The list prepared so far is replaced by the filtered one, joined with bars: three rows
    // become "A|B|C".
    if (view.Column(column).kind == CellKind::DropDown) {
        start.comboList.clear();
        for (const auto& text : DropDownRows(view.Image(), column))
            start.comboList += (start.comboList.empty() ? "" : "|") + text;
    }
}

constexpr int kRidNotInUse = 33410, kRidTakesFrequency = 33411, kRidTakesDecode = 33412, kRidTakesEncode = 33413;

std::string Said(int rid) {
    return TextByRid(rid, BuiltinText(rid));
}

std::string Number(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A frequency cell: the band's limits and the channel steps a typed
// frequency is snapped to.
std::string FrequencyTakes(const CloneImage& image) {
    std::string steps;
    // Steps come in hertz and are shown in kilohertz; %g leaves out needless zeros, so 12500 reads
    // 12.5 and 25000 reads 25.
    for (std::int64_t hz : Pll::OfferedSteps(image)) {
        if (!steps.empty()) steps += ", ";
        steps += Number("%g", static_cast<double>(hz) / 1000.0);
    }
    return FillMessage(Said(kRidTakesFrequency), {Number("%.1f", ItemMap::GetMinFrequency(image) / 10.0),
                                                  Number("%.1f", ItemMap::GetMaxFrequency(image) / 10.0), steps});
}

// What a paste may bring: a list cell a row of the list the channel offers,
// a frequency cell a number (a transmit frequency also nothing, which
// switches transmit off).
bool AcceptsPaste(const CloneImage& image, int channel, int column, std::string_view clip) {
    switch (ChannelGridCells::Spec(column).kind) {
        case CellKind::Value:
        case CellKind::DropDown:
            // A text outside the list is refused here, because ListValue would otherwise store the
            // first row for it.
            return FindTableRow(AsItemList(ColumnRows(image, channel, column, true)), clip) >= 0;
        case CellKind::Text:
            if (column != Col::RxFrequency && column != Col::TxFrequency) return true;
            if (column == Col::TxFrequency && (clip.empty() || clip == EmptyFrequencyText)) return true;
            // Each character must pass the typing rule; the cast to unsigned char keeps bytes
            // above 127 from turning into huge key values. An empty text is refused for the
            // receive frequency.
            return !clip.empty() && std::all_of(clip.begin(), clip.end(), [column](char c) {
                return FilterEditKey(column, static_cast<unsigned char>(c), {}).key != 0;
            });
        default:
            return false;
    }
}

}  // namespace

GridView::ViewSpec ChannelGridSpec() {
    using namespace GridView;
    constexpr int columns = ChannelGridCells::ColumnCount;
    ViewSpec v;
    v.columns = std::span(ChannelGridColumns).first(columns);
    v.states = ChannelGridColumnStates;
    v.headerRows = ChannelGridCells::FixedRows;
    v.records = ChannelGridCells::RowsPerGroup;
    v.shown = [](const CloneImage& image, int col, int) { return ChannelGridCells::ShownColumns(image)[col]; };
    v.mergedHeaderRows = 1;
    v.mergeHeaderColumns = true;
    v.headerAlign = v.dataAlign = CellAlign::Centre;
    v.selectedRowsBack = Rgb{224, 255, 255};
    v.bindings.resize(columns);
    for (int c = 0; c < columns; ++c) {
        // The callbacks capture the column number by value, since they are called after the loop
        // variable is gone.
        ColumnBinding& b = v.bindings[static_cast<std::size_t>(c)];
        // The ANI cell shows its state by a picture alone.
        b.format = [c](const CloneImage& image, int channel) {
            return CellValue{c == Col::Ani ? std::string()
                                           : ChannelGridCells::FormatCellText(image, c, channel)};
        };
        b.store = [c](CloneImage& image, int channel, std::string_view text) {
            ParseCellText(image, channel, c, text);
            // ParseCellText gives no verdict, so a store counts as done; texts that do not fit a
            // pasted cell are sorted out by accepts instead.
            return true;
        };
        b.cycle = [c](CloneImage& image, int channel, std::string_view text) {
            CycleCellValue(image, channel, c, text);
        };
        if (!ChannelGridCells::Spec(c).list.empty() || ChannelGridCells::Spec(c).kind == CellKind::Text)
            b.accepts = [c](const CloneImage& image, int channel, std::string_view clip) {
                return AcceptsPaste(image, channel, c, clip);
            };
    }
    // The cells are the channel grid's own, shared with the channel editor
    // and the printout, and come in the language; the model shows the lists
    // it offers itself (check copy and paste) under the same keys.
    for (const ListKey& k : ChannelGridListKeys)
        v.listRids.push_back({*k.list, MakeRID(0, ChannelGridCells::DialogId, k.key)});
    v.bindingsInLanguage = true;
    v.printListOf = [](ItemList list) -> ItemList { return CheckTwinList(list); };
    v.keyFilter = FilterEditKey;
    v.adjustEdit = AdjustEdit;
    v.takesInput = AcceptsInput;
    // The channel number takes a channel into use (Enter, Space, a double click).
    v.whyNoInput = [](const CloneImage& image, int channel, int column) -> std::string {
        // Empty when there is nothing to explain: the number column takes input on unused
        // channels, and a channel in use is not closed. The message counts from 1, so channel 0 is
        // named 1.
        if (column == Col::Number || channel < 0 || channel >= ItemMap::ChannelCount ||
            Channel::IsInUse(image, channel))
            return {};
        return FillMessage(Said(kRidNotInUse), {std::to_string(channel + 1)});
    };
    for (int c : {Col::RxFrequency, Col::TxFrequency})
        v.bindings[static_cast<std::size_t>(c)].takes = [](const CloneImage& image, int) {
            return FrequencyTakes(image);
        };
    v.bindings[Col::DecodeSubAudio].takes = [](const CloneImage&, int) { return Said(kRidTakesDecode); };
    v.bindings[Col::EncodeSubAudio].takes = [](const CloneImage&, int) { return Said(kRidTakesEncode); };
    // Parsing a decode code again would also overwrite the encode side.
    v.unchangedEditsStoreNothing = true;
    return v;
}

}  // namespace ChannelGridEdit
