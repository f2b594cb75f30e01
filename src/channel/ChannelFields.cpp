/*
 * Maps channel settings to the functions that read and write them, as one constant table of plain
 * function pointers. Small templates bring differing accessors to the table's common int
 * signature, some of them adding a rule of their own on the way. A caller looks up a row by grid
 * column or by editor control and then calls its get or set with the image and the channel.
 * Nothing is kept here between calls; the values live in the image passed in. Some rows have no
 * setter or no text list, so a caller must test those pointers before using them.
 */
#include "channel/ChannelFields.h"

#include "channel/ChannelEditorRules.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelTables.h"
#include "image/ChannelOps.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"

namespace ChannelFields {

namespace {

namespace Col = ChannelGridCells::Col;
namespace Id = ChannelEditor::Id;
using namespace ChannelTables;

// Record items without an accessor of their own.
constexpr int kRxPowerSaveItem = 2, kTxPowerSaveItem = 3, kCompanderItem = 26, kDsubAfInputItem = 34,
              kDsubAfOutputItem = 38;

// The item number is a template argument because a Field holds a bare function pointer, which has
// no room for extra data. Each number gives a separate function with exactly the signature the
// table needs.
template <int Item>
int ReadRecordItem(const CloneImage& image, int channel) {
    return static_cast<int>(ItemMap::ReadChannelField(ItemMap::ChannelItems[Item], image, channel));
}
// Passes the value on without a range check, so the caller has to supply one that fits the item.
// The D-sub AF rows use it directly; the check box rows come through WriteFlag, which narrows the
// value first.
template <int Item>
void WriteRecordItem(CloneImage& image, int channel, int value) {
    ItemMap::WriteChannelField(ItemMap::ChannelItems[Item], image, channel,
                               static_cast<std::uint32_t>(value));
}
// A check field: on is 1, anything else 0.
template <int Item>
void WriteFlag(CloneImage& image, int channel, int value) {
    // The comparison happens before the conversion to unsigned, so a negative value stores 0
    // rather than a huge number.
    WriteRecordItem<Item>(image, channel, value == 1 ? 1 : 0);
}

// Turns an unsigned getter into the table's int form. The getter is a template argument, so every
// one used yields its own function whose address can stand in a row.
template <std::uint32_t (*Get)(const CloneImage&, int)>
int Read(const CloneImage& image, int channel) {
    return static_cast<int>(Get(image, channel));
}
// The setter's int result is dropped, since Field::set returns nothing. A caller that must know
// what was stored has to read the field again.
template <int (*Set)(CloneImage&, int, std::uint32_t)>
void Write(CloneImage& image, int channel, int value) {
    Set(image, channel, static_cast<std::uint32_t>(value));
}

void WriteSignalingType(CloneImage& image, int channel, int value) {
    // The type is stored first, then types 2 and 4 also reset the ANI mode to 0. Changing back
    // from 2 to another type does not bring the earlier ANI mode back, as it is not remembered
    // here.
    Channel::SetSignalingType(image, channel, value);
    // 5-tone and MDC1200 signalling carry no ANI of their own.
    if (value == 2 || value == 4) Channel::SetAniMode(image, channel, 0);
}

// Writes the one TX flat field and nothing else. Its row has control id -1, so ForControl cannot
// return it and this setter is reached by column.
void WriteTxFlat(CloneImage& image, int channel, int value) {
    ItemMap::SetChannelTxFlatAf(image, channel, value == 1 ? 1 : 0);
}

using namespace ItemMap;

// clang-format off
const Field kFields[] = {
    {Col::Bandwidth, Id::Bandwidth, Read<GetChannelWideNarrow>, Channel::SetBandwidth, &BandwidthList},
    {Col::RxPowerSave, Id::RxPowerSave, ReadRecordItem<kRxPowerSaveItem>, WriteFlag<kRxPowerSaveItem>, &GridBlankMarkList},
    {Col::TxPowerSave, Id::TxPowerSave, ReadRecordItem<kTxPowerSaveItem>, WriteFlag<kTxPowerSaveItem>, &GridBlankMarkList},
    {Col::TxPower, Id::TxPower, Read<GetChannelTxPowerHigh>, Write<SetChannelTxPowerHigh>, &TxPowerList},
    {Col::AutoScan, Id::AutoScan, Channel::GetAutoScan, Channel::SetAutoScan, &AutoScanMarkList},
    {Col::TimeOutTimer, Id::TimeOutTimer, Read<GetChannelTotTimer>, Write<SetChannelTotTimer>, &TimeOutTimerList},
    {Col::Squelch, Id::SqlLevel, Read<GetChannelSqlLevel>, Write<SetChannelSqlLevel>, &SquelchLevelList},
    {Col::RxClockShift, Id::RxClockShift, ReadRecordItem<ChannelRxClockShiftItem>, WriteFlag<ChannelRxClockShiftItem>, &GridBlankMarkList},
    {Col::TxClockShift, Id::TxClockShift, ReadRecordItem<ChannelTxClockShiftItem>, WriteFlag<ChannelTxClockShiftItem>, &GridBlankMarkList},
    {Col::Vox, Id::Vox, Read<GetChannelVox>, Write<SetChannelVox>, &VoxList},
    {Col::Encryption, Id::Encryption, Channel::GetEncryption, Channel::SetEncryption, &EncryptionList},
    {Col::LockOut, Id::LockOut, Read<GetChannelLockOut>, Write<SetChannelLockOut>, &LockOutList},
    {Col::Olta, Id::Olta, Read<GetChannelOlta>, Channel::SetOltaMode, &GridBlankMarkList},
    {Col::SignalingType, Id::SignalingType, Read<GetChannelSignalingType>, WriteSignalingType, &SignalingTypeMarkList},
    {Col::SignalingNumber, Id::SystemNo, Channel::GetSignalingNumber, Channel::SetSignalingNumber, nullptr},
    // The editor's Flat AF(TX) may stand for two fields: it keeps its own rule.
    {Col::TxFlat, -1, Read<GetChannelTxFlatAf>, WriteTxFlat, &GridBlankMarkList},
    {Col::TxHpf, Id::TxHpf, Read<GetChannelTxHpfType>, Write<SetChannelTxHpfType>, &FilterUpLowList},
    {Col::RxHpf, Id::RxHpf, Read<GetChannelRxHpfType>, Write<SetChannelRxHpfType>, &FilterUpLowList},
    {Col::TxSpl, Id::TxSpl, Read<GetChannelTxSplType>, Write<SetChannelTxSplType>, &TxSplLevelList},
    {Col::RxLpf, Id::RxSpl, Read<GetChannelRxLpfType>, Write<SetChannelRxLpfType>, &RxLpfLevelList},
    // Fields only the editor shows.
    {-1, Id::PenaltyTimer, Read<GetChannelPenaltyTimer>, Write<SetChannelPenaltyTimer>, nullptr},
    {-1, Id::ReleaseTimer, Read<GetChannelReleaseTimer>, Write<SetChannelReleaseTimer>, nullptr},
    {-1, Id::AniType, Read<GetChannelAniType>, Channel::SetAniMode, nullptr},
    {-1, Id::AniMonitor, Read<GetChannelAniMonitor>, Write<SetChannelAniMonitor>, nullptr},
    {-1, Id::Mdc1200Ani, Read<GetChannelMdc1200Ani>, Write<SetChannelMdc1200Ani>, nullptr},
    {-1, Id::ScanGroup, Read<GetChannelScanGroup>, Write<SetChannelScanGroup>, nullptr},
    {-1, Id::PreEmphasis, Read<GetChannelPreEmphasis>, Write<SetChannelPreEmphasis>, nullptr},
    {-1, Id::DeEmphasis, Read<GetChannelDeEmphasis>, Write<SetChannelDeEmphasis>, nullptr},
    {-1, Id::RxFlatAf, Read<GetChannelRxFlatAf>, Write<SetChannelRxFlatAf>, nullptr},
    {-1, Id::PriorityMic, Read<GetChannelExtMicSelect>, Write<SetChannelExtMicSelect>, nullptr},
    {-1, Id::DsubMic, Read<GetChannelExtMicSelect>, Write<SetChannelExtMicSelect>, nullptr},
    {-1, Id::DsubAfInput, ReadRecordItem<kDsubAfInputItem>, WriteRecordItem<kDsubAfInputItem>, nullptr},
    {-1, Id::DsubAfOutput, ReadRecordItem<kDsubAfOutputItem>, WriteRecordItem<kDsubAfOutputItem>, nullptr},
    {-1, Id::Compander, ReadRecordItem<kCompanderItem>, WriteFlag<kCompanderItem>, nullptr},
    // The PLL references change the synthesiser words too: the editor's own rule.
    {-1, Id::TxPllRef, Read<GetChannelTxPllRefType>, nullptr, nullptr},
    {-1, Id::RxPllRef, Read<GetChannelRxPllRefType>, nullptr, nullptr},
};
// clang-format on

}  // namespace

// The span covers a constant array that lives as long as the program, so row pointers handed out
// by the two lookups stay valid and may be kept.
std::span<const Field> Fields() {
    return kFields;
}

const Field* ForColumn(int column) {
    // Rows that only the editor shows have column -1. Without this test a search for -1 would
    // match the first of them, the penalty timer, instead of finding nothing.
    if (column < 0) return nullptr;
    for (const Field& f : Fields())
        if (f.column == column) return &f;
    return nullptr;
}

const Field* ForControl(int controlId) {
    // Needed for the same reason as in ForColumn: the TX flat row carries control id -1 and would
    // be the answer for -1. Two ids may also lead to one field: PriorityMic and DsubMic share a
    // getter and a setter, so a change through either shows in both.
    if (controlId < 0) return nullptr;
    for (const Field& f : Fields())
        if (f.controlId == controlId) return &f;
    return nullptr;
}

}  // namespace ChannelFields
