/*
 * Works out what the channel editor shows, what each input writes and which controls are usable,
 * all from the clone image and without touching a window. The reading functions turn stored fields
 * into row values, texts and row lists; the change functions check the input, write the image and
 * mostly report whether anything was stored. Controls without a case of their own go through the
 * ChannelFields table. Callers should read values and states again after a change, because one
 * write can alter several fields.
 */
#include "channel/ChannelEditorRules.h"

#include <algorithm>
#include <cstdlib>

#include "channel/ChannelFields.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelInfoDlgRoutines.h"
#include "image/Frequency.h"
#include "image/ImageHost.h"
#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"

namespace ChannelEditor {

using namespace ChannelTables;

namespace {

// Record items without an accessor of their own.
constexpr int kDsubAfFieldItem = 39;

// CTCSS codes count tenths, so 670 stands for 67.0. DCS codes are read as octal, and 511 is octal
// 777, the largest number with three octal digits.
constexpr int kCtcssDefault = 670, kCtcssMin = 600, kCtcssMax = 2541, kDcsMax = 511;

// clang-format off
// States per variant 0-4 and service mode: variants 0-2, 3 and 4.
constexpr std::uint8_t S000_444_444[15] = {0,0,0, 0,0,0, 0,0,0, 4,4,4, 4,4,4};
constexpr std::uint8_t S444_000_000[15] = {4,4,4, 4,4,4, 4,4,4, 0,0,0, 0,0,0};
// Varies by service mode but not by variant: the same three entries repeat five times.
constexpr std::uint8_t S200_200_200[15] = {2,0,0, 2,0,0, 2,0,0, 2,0,0, 2,0,0};
constexpr std::uint8_t S555_555_555[15] = {5,5,5, 5,5,5, 5,5,5, 5,5,5, 5,5,5};
constexpr std::uint8_t S222_222_222[15] = {2,2,2, 2,2,2, 2,2,2, 2,2,2, 2,2,2};
constexpr std::uint8_t S000_111_111[15] = {0,0,0, 0,0,0, 0,0,0, 1,1,1, 1,1,1};
constexpr std::uint8_t S333_222_222[15] = {3,3,3, 3,3,3, 3,3,3, 2,2,2, 2,2,2};
constexpr std::uint8_t S333_000_000[15] = {3,3,3, 3,3,3, 3,3,3, 0,0,0, 0,0,0};
constexpr std::uint8_t S300_300_300[15] = {3,0,0, 3,0,0, 3,0,0, 3,0,0, 3,0,0};
// clang-format on

}  // namespace

// The row with id -1 must stay last, as PlanControlStates stops there and its states pointer is
// null. The array size has to follow the number of rows. Encryption is listed twice with the same
// states, so applying it again gives the same result.
const std::array<ControlRuleRow, 37> RuleRows = {{
    {Id::PriorityMic, 1, S000_444_444},
    {Id::DsubMic, 1, S444_000_000},
    {Id::Bandwidth, 1, S200_200_200},
    {Id::SelectableToneCaption, 0, S555_555_555},
    {Id::SelectableTone, 1, S555_555_555},
    {Id::TagCaption, 0, S222_222_222},
    {Id::Tag, 1, S222_222_222},
    {Id::PowerSaveCaption, 0, S000_111_111},
    {Id::RxPowerSave, 1, S000_111_111},
    {Id::Mdc1200AniCaption, 0, S222_222_222},
    {Id::Mdc1200Ani, 1, S222_222_222},
    {Id::LightCaption, 0, S000_111_111},
    {Id::Light, 1, S000_111_111},
    {Id::BeepAnnounceCaption, 0, S000_111_111},
    {Id::BeepAnnounce, 1, S000_111_111},
    {Id::DsubAfInputCaption, 0, S333_222_222},
    {Id::DsubAfInput, 1, S333_222_222},
    {Id::DsubAfOutputCaption, 0, S333_000_000},
    {Id::DsubAfOutput, 1, S333_000_000},
    {Id::Encryption, 1, S222_222_222},
    {Id::TxPllRefCaption, 0, S300_300_300},
    {Id::TxPllRef, 1, S300_300_300},
    {Id::RxPllRefCaption, 0, S300_300_300},
    {Id::RxPllRef, 1, S300_300_300},
    {Id::AnnounceCaption, 0, S222_222_222},
    {Id::Announce, 1, S222_222_222},
    {Id::ScanGroupCaption, 0, S222_222_222},
    {Id::ScanGroup, 1, S222_222_222},
    {Id::PreEmphasisCaption, 0, S222_222_222},
    {Id::PreEmphasis, 1, S222_222_222},
    {Id::EncryptionCaption, 0, S222_222_222},
    {Id::Encryption, 1, S222_222_222},
    {Id::AniTypeCaption, 0, S222_222_222},
    {Id::AniType, 1, S222_222_222},
    {Id::AniMonitorCaption, 0, S222_222_222},
    {Id::AniMonitor, 1, S222_222_222},
    {-1, 0, nullptr},
}};

namespace {

const ItemList::element_type* End() {
    static constexpr ST_DISPDATA end{ItemListEnd, "", ""};
    return &end;
}

// Copies up to the first end mark and then adds one, so the result is closed whether or not the
// source list was.
RowList RowsOf(ItemList list) {
    RowList rows;
    for (const ST_DISPDATA& row : list) {
        if (row.value == ItemListEnd) break;
        rows.push_back(row);
    }
    rows.push_back(*End());
    return rows;
}

// Keeps the source order. The predicate does not get to see the end mark, which is added again at
// the end.
template <class Keep>
RowList Filtered(ItemList list, Keep keep) {
    RowList rows;
    for (const ST_DISPDATA& row : list) {
        if (row.value == ItemListEnd) break;
        if (keep(row)) rows.push_back(row);
    }
    rows.push_back(*End());
    return rows;
}

// The item number indexes ChannelItems directly and nothing is checked here; callers validate the
// channel first.
std::uint32_t Item(const CloneImage& image, int item, int channel) {
    return ItemMap::ReadChannelField(ItemMap::ChannelItems[item], image, channel);
}

void WriteItem(CloneImage& image, int item, int channel, std::uint32_t value) {
    ItemMap::WriteChannelField(ItemMap::ChannelItems[item], image, channel, value);
}

// Tests against the fixed maximum of 128, not the count of the image. The pane limits itself to
// ChannelCount in SelectChannel.
bool ValidChannel(int channel) {
    return channel >= 0 && channel < 128;
}

// The bitmap is inverted: a 0 bit means the channel is in use. The range is tested first so that
// no bit outside the 128 channels is read.
bool InUse(const CloneImage& image, int channel) {
    return ValidChannel(channel) && ItemMap::ReadBit(image, channel) == 0;
}

bool OfferBtlo(const CloneImage& image) {
    const int bandMode = Model::ProductType(image);
    return (bandMode != 2 || Version::Compare(image, 1, 13, 4, 0) >= 0) &&
           (bandMode != 0 || Version::Compare(image, 1, 14, 4, 0) >= 0);
}

// The "Standard" label of the reference rows: its text lives for the run.
const char* StandardLabel() {
    return StandardRefLabelList[0].text;
}

}  // namespace

// ---- reading -------------------------------------------------------------------------------

int ChannelCount(const CloneImage& image) {
    // The stored maximum counts blocks of eight channels. It is capped at 16 while still unsigned,
    // so a huge raw value cannot overflow the cast or the product: 4 gives 32, and 200 is cut to
    // 16 and gives 128.
    return std::min(8 * static_cast<int>(std::min<std::uint32_t>(ItemMap::GetMaxCh(image), 16)), 128);
}

int NextChannel(int index, int count) {
    if (count <= 0) return -1;
    // Wraps at the end and starts at the front when no channel is selected. With 16 channels, 15
    // and -1 both give 0.
    return index + 1 >= count || index < 0 ? 0 : index + 1;
}

int PreviousChannel(int index, int count) {
    if (count <= 0) return -1;
    // Wraps to the last channel from the first, from no selection and from an index beyond the
    // count. With 16 channels, 0 and -1 both give 15.
    return index <= 0 || index > count ? count - 1 : index - 1;
}

// When this holds, one row of the TX flat AF combo carries two record fields. ComboValue and
// ApplyComboChange must both ask it, or values would be packed one way and unpacked another.
bool FlatAfTxCombined(const CloneImage& image) {
    return Model::IsBandModeZero(image) && Version::Compare(image, 1, 13, 3, 0) >= 0;
}

int ComboValue(const CloneImage& image, int channel, int controlId) {
    if (!ValidChannel(channel)) return -1;
    switch (controlId) {
        case Id::Status:
            // This is the raw bitmap bit, so 0 is the value of a channel in use.
            return ItemMap::ReadBit(image, channel);
        case Id::TxFlatAf: {
            // The flat bit takes the lowest place and the D-SUB AF field the places above it: flat
            // 1 with field 2 gives 1 + 2 * 2 = 5.
            const int flat = static_cast<int>(ItemMap::GetChannelTxFlatAf(image, channel));
            return FlatAfTxCombined(image)
                       ? flat + 2 * static_cast<int>(Item(image, kDsubAfFieldItem, channel))
                       : flat;
        }
        default:
            break;
    }
    // A control without a field gives -1, which the pane shows as an empty combo.
    const auto* field = ChannelFields::ForControl(controlId);
    return field ? field->get(image, channel) : -1;
}

bool CheckValue(const CloneImage& image, int channel, int controlId) {
    if (!ValidChannel(channel)) return false;
    const auto* field = ChannelFields::ForControl(controlId);
    // Only a stored 1 counts as checked; any other value shows as unchecked.
    return field && field->get(image, channel) == 1;
}

std::string EditText(const CloneImage& image, int channel, int controlId) {
    // An invalid channel gives an empty text, which empties the edits when nothing is selected.
    if (!ValidChannel(channel)) return {};
    namespace Col = ChannelGridCells::Col;
    switch (controlId) {
        case Id::Tag:
            return Channel::GetTag(image, channel);
        case Id::RxFrequency:
            return ChannelGridCells::FormatCellText(image, Col::RxFrequency, channel);
        case Id::TxFrequency:
            return ChannelGridCells::FormatCellText(image, Col::TxFrequency, channel);
        case Id::DecodeSubAudio:
            return ChannelGridCells::FormatCellText(image, Col::DecodeSubAudio, channel);
        case Id::EncodeSubAudio:
            return ChannelGridCells::FormatCellText(image, Col::EncodeSubAudio, channel);
        default:
            return {};
    }
}

RowList ComboRows(const CloneImage& image, int channel, int controlId) {
    switch (controlId) {
        case Id::ChannelCombo:
            // The pane builds the channel numbers itself from ChannelCount, so just the end mark
            // is returned.
            return {*End()};
        case Id::SignalingType:
            // Leaving a value out can move later rows away from the position equal to their value,
            // so callers must look values up and not use positions. A channel that stores 6 shows
            // no selection.
            return Filtered(SignalingTypeList, [](const ST_DISPDATA& r) { return r.value != 6; });
        case Id::SystemNo:
            // One list of signalling numbers serves the grid and this pane.
            if (!ValidChannel(channel)) return RowsOf(ItemList(GridBlankMarkList.data(), 1));
            return ChannelGridCells::SignalingNumberRows(image, channel, false);
        case Id::ScanGroup:
            return ScanGroupRows(ReadGroupCount(image));
        case Id::AutoScan: {
            // Row 2 goes when the feature flag is set, row 3 when there are fewer than two groups.
            // The same flag, or a stored value 3, makes CheckDecision lock the scan group.
            const bool noScan = Version::HasFeatureFlag(image);
            const bool noGroupScan = ItemMap::GetMaxGroup(image) < 2;
            return Filtered(AutoScanList, [&](const ST_DISPDATA& r) {
                return !(r.value == 2 && noScan) && !(r.value == 3 && noGroupScan);
            });
        }
        case Id::LockOut: {
            // The row is recognised by its text, not its value. The string_view compares the
            // characters; comparing the bare pointers would not.
            const bool btlo = OfferBtlo(image);
            return Filtered(LockOutModeList,
                            [&](const ST_DISPDATA& r) { return btlo || std::string_view(r.text) != "BTLO"; });
        }
        case Id::TxPllRef:
            // The standard reference is passed in from the image, so these rows have to be built
            // again once that setting changes.
            return PllRefRowsWithStandard(TxPllRefList, static_cast<int>(ItemMap::GetStandardTxPllRef(image)),
                                          StandardLabel());
        case Id::RxPllRef:
            return PllRefRowsWithStandard(RxPllRefList, static_cast<int>(ItemMap::GetStandardRxPllRef(image)),
                                          StandardLabel());
        default: {
            const ItemList* list = FindControlList(controlId);
            // An id without a list gives the end mark alone, which leaves the combo empty.
            return list ? RowsOf(*list) : RowList{*End()};
        }
    }
}

// ---- changes ---------------------------------------------------------------------------------

namespace {

double FrequencyOf(const CloneImage& image, int channel, int which) {
    return CalcPLLFrequency::ChannelFrequency(&image, channel, which);
}

void ChangePllRef(CloneImage& image, int channel, int which, int value) {
    const int before = ComboValue(image, channel, which == DirectionTx ? Id::TxPllRef : Id::RxPllRef);
    // Choosing the reference already stored must not convert the frequency again.
    if (before == value) return;
    // The frequency is taken before the reference changes and handed to the conversion afterwards.
    // Read after the switch, it would be computed with the new reference and the old value would
    // be lost.
    const double shown = FrequencyOf(image, channel, which);
    if (which == DirectionTx) {
        ItemMap::SetChannelTxPllRefType(image, channel, static_cast<std::uint32_t>(value));
        FrequencyConvertA(image, channel, which, shown);
    } else {
        ItemMap::SetChannelRxPllRefType(image, channel, static_cast<std::uint32_t>(value));
        FrequencyConvertB(image, channel, which, shown);
    }
}

}  // namespace

bool ApplyComboChange(CloneImage& image, int channel, int controlId, int value) {
    // The pane passes -1 when no row is selected, and this is where that is turned away. False
    // means nothing was written.
    if (!ValidChannel(channel) || value < 0) return false;
    switch (controlId) {
        case Id::Status:
            // Channel 1 is always in use.
            if (channel == 0 && value != 0) return false;
            // Any non-zero value is stored as 1, which marks the channel as not in use. The valid
            // bits are refreshed afterwards because that call gets only the image and must find
            // the new bit there.
            ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, image, channel, value != 0 ? 1 : 0);
            GroupOps::RefreshValidBits(image);
            return true;
        case Id::TxFlatAf:
            // Undoes the packing of ComboValue: 5 stores 5 & 1 = 1 here and (5 >> 1) & 3 = 2 in
            // the D-SUB AF field.
            ItemMap::SetChannelTxFlatAf(image, channel, static_cast<std::uint32_t>(value) & 1);
            // Only a row that stands for a D-SUB AF value changes that field.
            if (FlatAfTxCombined(image) && value > 1)
                WriteItem(image, kDsubAfFieldItem, channel, (static_cast<std::uint32_t>(value) >> 1) & 3);
            return true;
        case Id::TxPllRef:
            ChangePllRef(image, channel, DirectionTx, value);
            return true;
        case Id::RxPllRef:
            ChangePllRef(image, channel, DirectionRx, value);
            return true;
        default:
            break;
    }
    const auto* field = ChannelFields::ForControl(controlId);
    // A field may be readable without having a setter; a choice for it is refused like an unknown
    // control.
    if (!field || !field->set) return false;
    field->set(image, channel, value);
    return true;
}

// An unknown id or a field without a setter is ignored and not reported to the caller.
void ApplyCheck(CloneImage& image, int channel, int controlId, bool checked) {
    if (!ValidChannel(channel)) return;
    if (const auto* field = ChannelFields::ForControl(controlId); field && field->set)
        field->set(image, channel, checked ? 1 : 0);
}

// There is no refused case: a changed text goes to SetTag as it is, an empty one included.
Leave LeaveTag(CloneImage& image, int channel, std::string_view text, std::string_view shown) {
    if (!ValidChannel(channel) || text == shown) return Leave::Unchanged;
    Channel::SetTag(image, channel, text);
    return Leave::Stored;
}

Leave LeaveFrequency(CloneImage& image, int channel, int controlId, std::string_view text,
                     std::string_view shown) {
    if (!ValidChannel(channel) || text == shown) return Leave::Unchanged;
    std::string number(text);
    // A decimal comma is accepted too, so "145,5" is read as 145.5.
    std::replace(number.begin(), number.end(), ',', '.');
    const auto mhz = EditRules::ParseWholeDouble(number);
    // Nothing has been written yet, so the pane can reload and show the old frequency.
    if (!mhz) return Leave::Refused;
    if (controlId == Id::RxFrequency) {
        // RX has to be stored first, because the TX frequency is then worked out from the image.
        // If RX is refused, TX stays untouched.
        if (!Channel::SetRxFrequency(image, channel, *mhz)) return Leave::Refused;
        // The editor's RX also switches transmitting on, at RX plus the offset.
        Channel::SetTxFrequency(image, channel, CalcPLLFrequency::TxFrequency(image, channel), false);
    } else {
        if (!Channel::SetTxFrequency(image, channel, *mhz, true)) return Leave::Refused;
    }
    // Comes after the write so that the wide-band test sees the new frequency. Bandwidth is forced
    // only in service mode 0, and only when wide band is not allowed and the code is plain.
    if (Host().ServiceMode() == 0 && !Pll::WideBandAllowed(image, channel) &&
        Channel::BandwidthCodeIsPlain(image, channel))
        Channel::ForceNarrowBandwidth(image, channel);
    return Leave::Stored;
}

// The first two characters select the type and the rest is the code. An unknown prefix gives a
// default value and no error, so the callers have no refused case for it.
Channel::SubAudio ParseSubAudio(std::string_view raw) {
    std::string text(raw);
    std::replace(text.begin(), text.end(), ',', '.');
    Channel::SubAudio value;
    const std::string prefix = text.substr(0, std::min<std::size_t>(2, text.size()));
    const int type = FindIdByName(SubAudioTypeList, prefix);
    const std::string rest = text.size() > 2 ? text.substr(2) : std::string();
    if (type == 1) {
        value.type = 1;
        // Converts to tenths and limits the range: "88.5" gives 885, while 10.0 gives 100 and is
        // raised to 600. A rest that is no number reads as 0 and also ends at 600.
        value.code = static_cast<int>(
            std::clamp(std::strtod(rest.c_str(), nullptr) * 10.0, double(kCtcssMin), double(kCtcssMax)));
    } else if (type == 2) {
        value.type = 2;
        // Octal reading stops at the first character that is not an octal digit, so a trailing
        // letter does no harm: "023" and "023I" both give 19.
        value.code = static_cast<int>(std::clamp(std::strtol(rest.c_str(), nullptr, 8), 0L, long(kDcsMax)));
        const char last = text.back();
        if (last == 'B') value.polarity = 1;
        if (last == 'I') value.type = 3;
    }
    return value;
}

namespace {

// The three fields are written together, so a polarity left from an earlier code cannot stay
// behind with a new one.
void WriteDecode(CloneImage& image, int channel, const Channel::SubAudio& value) {
    ItemMap::SetChannelSubAudioDecType(image, channel, static_cast<std::uint32_t>(value.type));
    ItemMap::SetChannelSubAudioDecCode(image, channel, static_cast<std::uint32_t>(value.code));
    ItemMap::SetChannelSubAudioDecFlag(image, channel, static_cast<std::uint32_t>(value.polarity));
}

}  // namespace

Leave LeaveSubAudio(CloneImage& image, int channel, int controlId, std::string_view text,
                    std::string_view shown) {
    if (!ValidChannel(channel) || text == shown) return Leave::Unchanged;
    // Only the decode side stores the polarity. The encode side passes type and code, so a B at
    // the end of its text has no effect.
    const Channel::SubAudio value = ParseSubAudio(text);
    if (controlId == Id::DecodeSubAudio)
        WriteDecode(image, channel, value);
    else
        Channel::SetTxSubAudio(image, channel, value.type, value.code);
    return Leave::Stored;
}

void StepSubAudioType(CloneImage& image, int channel, int controlId) {
    if (!ValidChannel(channel)) return;
    const bool decode = controlId == Id::DecodeSubAudio;
    const Channel::SubAudio now =
        decode ? Channel::GetRxSubAudio(image, channel) : Channel::GetTxSubAudio(image, channel);
    // Type 0 steps to CTCSS 67.0, type 1 to DCS with a fixed code, and types 2 and 3 to this
    // default value. The old code is not carried over.
    Channel::SubAudio next;
    if (now.type == 0)
        next = {1, kCtcssDefault, 0};
    else if (now.type == 1)
        next = {2, Channel::OltaForcedDcsCode, 0};
    if (decode)
        WriteDecode(image, channel, next);
    else
        Channel::SetTxSubAudio(image, channel, next.type, next.code);
}

void StepDcsPolarity(CloneImage& image, int channel, int controlId) {
    if (!ValidChannel(channel)) return;
    if (controlId == Id::EncodeSubAudio) {
        const Channel::SubAudio now = Channel::GetTxSubAudio(image, channel);
        // The encode side has two forms, so the key swaps types 2 and 3 and keeps the code. Other
        // types have no polarity and are left alone.
        if (now.type == 2 || now.type == 3)
            Channel::SetTxSubAudio(image, channel, now.type == 2 ? 3 : 2, now.code);
        return;
    }
    Channel::SubAudio now = Channel::GetRxSubAudio(image, channel);
    if (now.type != 2 && now.type != 3) return;
    // Code 19 runs from {2, 19, 0} to {3, 19, 0} to {2, 19, 1} and back to the start. Type 3 is
    // tested first, so the polarity matters for type 2 only.
    if (now.type == 3)
        now = {2, now.code, 1};  // I -> B
    else if (now.polarity != 0)
        now = {2, now.code, 0};  // B -> N
    else
        now = {3, now.code, 0};  // N -> I
    WriteDecode(image, channel, now);
}

// ---- control states ---------------------------------------------------------------------------

Check CheckDecision(const CloneImage& image, int channel, int controlId) {
    // Keep leaves the state the caller already has, while Enable and Disable override it. For an
    // invalid channel the channel counts as unused and both values below are -1.
    const bool used = InUse(image, channel);
    const int aniType = ComboValue(image, channel, Id::AniType);
    const int signaling = ComboValue(image, channel, Id::SignalingType);
    switch (controlId) {
        case Id::ScanGroup:
            // Clearing concerns the display only. The image is const here, so the stored scan
            // group survives and shows again when the condition ends.
            return Version::HasFeatureFlag(image) || ComboValue(image, channel, Id::AutoScan) == 3
                       ? Check::DisableClear
                       : Check::Keep;
        case Id::AniType:
            return signaling == 2 || signaling == 4 ? Check::Disable : Check::Keep;
        case Id::Tag:
            return Model::IsPlainKind(image) ? Check::DisableClear : Check::Keep;
        case Id::Bandwidth:
            if (!used) return Check::Disable;
            // Either condition is enough to leave the choice open. A used channel is locked only
            // when wide band is not allowed and its code is not plain.
            return Pll::WideBandAllowed(image, channel) || Channel::BandwidthCodeIsPlain(image, channel)
                       ? Check::Enable
                       : Check::Disable;
        case Id::Mdc1200Ani:
            return aniType != 2 ? Check::Disable : Check::Keep;
        case Id::Encryption:
            return signaling == 7 ? Check::Disable : Check::Keep;
        case Id::AniMonitor:
            // Enable overrides the general rule that unused channels are disabled, so the use of
            // the channel has to be tested here as well.
            return used && aniType != 0 ? Check::Enable : Check::Disable;
        case Id::DsubAfInput:
            // Reads the field itself and not ComboValue, which can return a packed value such as 5
            // while the flat bit is 1.
            return ItemMap::GetChannelTxFlatAf(image, channel) == 1 ? Check::DisableClear : Check::Keep;
        default:
            return Check::Keep;
    }
}

std::map<int, ControlState> PlanControlStates(const CloneImage& image, int channel, int serviceMode) {
    // Built in layers, each changing what the earlier ones set: the general rule first, then the
    // exceptions, the rule table and at last the two timers. Moving a layer changes which rule
    // wins.
    std::map<int, ControlState> plan;
    const bool selected = ValidChannel(channel);
    const bool used = selected && InUse(image, channel);

    // Every control follows the channel: enabled while it is used.
    for (const auto& pair : ChannelInfoControlLists) plan[pair.controlId] = {true, used, !selected};
    // The three values are shown, enabled and cleared: an unused channel is disabled but keeps its
    // contents on display, and only a missing channel clears them.
    for (int id : UnlistedComboIds) plan[id] = {true, used, !selected};
    for (const auto& spec : EditSpecs) plan[static_cast<int>(spec.controlId)] = {true, used, !selected};
    for (int id : CheckIds) plan[id] = {true, used, !selected};
    // This combo must not follow the channel, since it is the way to pick one when none is
    // selected.
    plan[Id::ChannelCombo] = {};
    // Stays enabled for an unused channel, as it is the control that puts the channel back in use.
    plan[Id::Status] = {true, !(selected && Version::HasFeatureFlag(image)), !selected};
    // Captions and other ids from the table that have no entry yet get a default one. The count
    // test protects the states set above.
    for (const auto& row : RuleRows)
        if (row.controlId != -1 && !plan.count(row.controlId)) plan[row.controlId] = {};

    if (selected && ComboValue(image, channel, Id::SignalingType) == 0) plan[Id::SystemNo].enabled = false;

    const int variant = Model::GetBandSelection(image);
    auto apply = [&](const ControlRuleRow& row) {
        ControlState& state = plan[row.controlId];
        switch (OpeningState(row, variant, serviceMode)) {
            case RestrictionState::Disable:
                state.enabled = false;
                break;
            case RestrictionState::Hide:
            case RestrictionState::HideToo:
                // A hidden control is disabled too, so the pane does not enable a control that
                // cannot be seen.
                state.shown = false;
                state.enabled = false;
                break;
            case RestrictionState::DisableClear:
                state.enabled = false;
                state.cleared = true;
                break;
            case RestrictionState::CheckUnconditional:
                // The selectable tone and its caption have no place here.
                state.shown = state.enabled =
                    !(row.controlId == Id::SelectableTone || row.controlId == Id::SelectableToneCaption);
                break;
            case RestrictionState::Check:
                // Without a channel the general rule stands: disabled and cleared.
                if (!selected) break;
                switch (CheckDecision(image, channel, row.controlId)) {
                    case Check::Enable:
                        state.enabled = true;
                        break;
                    case Check::Disable:
                        state.enabled = false;
                        break;
                    case Check::DisableClear:
                        state.enabled = false;
                        state.cleared = true;
                        break;
                    case Check::Keep:
                        break;
                }
                break;
            default:
                break;
        }
    };
    for (const auto& row : RuleRows) {
        // The end row has no states, so the loop must stop before OpeningState is asked about it.
        if (row.controlId == -1) break;
        apply(row);
    }

    // A time-out timer of 0 makes the penalty and release timers unusable. Neither is in RuleRows,
    // so this assignment is their final state, and it must repeat the test for a used channel
    // because it replaces the general rule.
    const bool timer = selected && ComboValue(image, channel, Id::TimeOutTimer) != 0;
    plan[Id::PenaltyTimer].enabled = plan[Id::ReleaseTimer].enabled = timer && used;
    return plan;
}

}  // namespace ChannelEditor
