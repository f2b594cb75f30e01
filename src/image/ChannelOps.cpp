/*
 * Edits the channels, groups and image-wide settings held in a clone image. Column setters store
 * one value and then adjust the fields that depend on it, so the order of calls matters: a
 * signalling type, for example, has to be set before its number. Record moves copy whole channels
 * together with their in-use and scan bits, and end in FinishMove, which brings the group valid
 * bits back in line. The image-wide functions compare and merge images, reset selections and
 * rework an image after a model conversion.
 */
#include "image/ChannelOps.h"

#include <algorithm>
#include <cstring>

#include "image/Frequency.h"
#include "image/ImageHost.h"
#include "image/ItemAccessors.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/ItemsTone.h"
#include "image/Model.h"
#include "image/Modes.h"
#include "image/TagCharRule.h"

namespace {

constexpr int kTagLength = 8;
constexpr int kGroupCount = 8;
constexpr int kGroupSlots = 16;
// Marks a group slot without a member; other values are read as channel numbers counted from 0.
constexpr std::uint32_t kEmptySlot = 0xFF;
// The channel record as sixteen 4-byte words, for whole-record copies.
constexpr int kRecordWords = ItemMap::ChannelRecordSize / 4;

const ImageItemDescriptor& InUseBitmap() {
    return ItemMap::ChannelBitmapItem::InUseBitmap;
}
const ImageItemDescriptor& GroupValidBitmap() {
    return ItemMap::ChannelBitmapItem::GroupValidBitmap;
}

// Checks against the size of the image's channel table, not against Capacity, which may be smaller
// for the radio at hand.
bool ValidChannel(int channel) {
    return channel >= 0 && channel < ItemMap::ChannelCount;
}

std::uint32_t TxSetFlag(const CloneImage& image, int channel) {
    return ItemMap::ReadChannelField(ItemMap::ChannelItems[ItemMap::ChannelTxSetItem], image, channel);
}
void SetTxSetFlag(CloneImage& image, int channel, std::uint32_t value) {
    ItemMap::WriteChannelField(ItemMap::ChannelItems[ItemMap::ChannelTxSetItem], image, channel, value);
}

// The clamp to 8 keeps a larger count in the image from driving loops past the group table.
int GroupCountOf(const CloneImage& image) {
    return static_cast<int>(std::min<std::uint32_t>(ItemMap::GetMaxGroup(image), 8));
}

// Types 2 and 3 both count as DCS; SetOltaMode and SetTxSubAudio rely on this test.
bool IsDcs(std::uint32_t type) {
    return type == 2 || type == 3;
}

// Stores one direction's frequency and decides its clock-shift bit.
bool StoreFrequency(CloneImage& image, int channel, int direction, double mhz) {
    // The clock shift is decided only after the frequency is stored; a refused frequency returns
    // first and leaves the clock-shift bit alone.
    if (!CalcPLLFrequency::UpdateChannelFrequency(image, direction, channel,
                                                  CalcPLLFrequency::ReadReference(image), mhz))
        return false;
    CalcClockShift shift(image);
    if (direction == DirectionRx)
        shift.UpdateRxClockShift(channel);
    else
        shift.UpdateTxClockShift(channel);
    return true;
}

// A frequency the synthesiser cannot produce is refused, not stored wrong.
void ReportUnstorable(const CloneImage& image, int channel, double mhz, bool showMessage) {
    Host().Log("channel " + std::to_string(channel + 1) + ": " + std::to_string(mhz) +
               " MHz cannot be set with this radio's synthesiser");
    // Out of the band the snap has already said so.
    if (showMessage && Channel::IsFrequencyInBand(image, mhz))
        Host().Message(Channel::RidOutOfRange, Channel::TextOutOfRange, "",
                       MsgStyle::Ok | MsgStyle::IconWarning);
}

// Copies the 64-byte record of channel `from` of `source` onto channel `to`.
void CopyRecord(const CloneImage& source, int from, CloneImage& image, int to) {
    for (int w = 0; w < kRecordWords; ++w) {
        // The full mask with no shift moves each word unchanged. Offsets run from 0 to 60 in steps
        // of 4, which covers the 64 bytes of the record.
        const ImageItemDescriptor word{0, static_cast<std::uint32_t>(4 * w), 4, 0xFFFFFFFFu, 0, 0};
        ItemMap::WriteChannelField(word, image, to, ItemMap::ReadChannelField(word, source, from));
    }
}

// Copies a channel: its record, its in-use bit and its scan bit.
void CopyChannel(const CloneImage& source, int from, CloneImage& image, int to) {
    // A channel outside the table makes the copy a no-op, so callers can pass positions from a
    // clipboard or selection without checking them.
    if (!ValidChannel(from) || !ValidChannel(to)) return;
    CopyRecord(source, from, image, to);
    // The in-use and scan bits lie outside the 64-byte record, so without these two writes a moved
    // channel would take on the state of whatever stood at its new position.
    ItemMap::WriteBit(InUseBitmap(), image, to, static_cast<std::uint32_t>(ItemMap::ReadBit(source, from)));
    ItemMap::SetChannelScanGroupBit(image, to, ItemMap::GetChannelScanGroupBit(source, from));
}

// After every move: channel 1 cannot be unused, and group validity follows
// the in-use bits.
void FinishMove(CloneImage& image) {
    // The bit is inverted: 0 means in use. It has to be written before the refresh, which reads it
    // to judge groups that hold channel 1. Group slots hold channel numbers and are not changed by
    // a move, so a slot may now refer to a different channel.
    ItemMap::WriteBit(InUseBitmap(), image, 0, 0);
    GroupOps::RefreshValidBits(image);
}

// Holds a copy of the whole image along with the channel numbers, so later edits to the source
// image do not change what a paste delivers.
struct ClipboardStore {
    CloneImage image;
    std::vector<int> channels;
};
ClipboardStore& Clipboard() {
    // One store for the whole program, created on first use; this is what lets channels be copied
    // from one image and pasted into another.
    static ClipboardStore store;
    return store;
}

}  // namespace

namespace Channel {

int Capacity(const CloneImage& image) {
    // The image counts channels in blocks of eight: a stored 4 gives 32 channels. The clamp to 16
    // blocks caps the result at 128.
    return 8 * static_cast<int>(std::min<std::uint32_t>(ItemMap::GetMaxCh(image), 16));
}

// ---- Column setters ----------------------------------------------------------

void SetBandwidth(CloneImage& image, int channel, int value) {
    if (!ValidChannel(channel)) return;
    // Read before the write below, because the split type changes only when the channel crosses
    // between wide (0 or 1) and narrow (2).
    const std::uint32_t old = ItemMap::GetChannelWideNarrow(image, channel);
    // Where wide band is not allowed the request is overridden, so the stored code may differ from
    // the one passed in.
    if (!Pll::WideBandAllowed(image, channel)) value = 2;
    ItemMap::SetChannelWideNarrow(image, channel, static_cast<std::uint32_t>(value));
    // Going from 0 or 1 to 2 clears the split type and going from 2 to 0 or 1 sets it to 1. A
    // change between 0 and 1 leaves it as it was.
    if (old <= 1 && value == 2) ItemMap::SetChannelTxSplType(image, channel, 0);
    if (old == 2 && (value == 0 || value == 1)) ItemMap::SetChannelTxSplType(image, channel, 1);
}

void ForceNarrowBandwidth(CloneImage& image, int channel) {
    // Unlike SetBandwidth, this writes both fields whatever the old code was and does not check
    // the channel, so the caller must pass a valid one.
    ItemMap::SetChannelWideNarrow(image, channel, 2);
    ItemMap::SetChannelTxSplType(image, channel, 0);
}

bool BandwidthCodeIsPlain(const CloneImage& image, int channel) {
    return Pll::InNarrowbandRange(image, channel) && ItemMap::GetChannelWideNarrow(image, channel) <= 1;
}

void SetTag(CloneImage& image, int channel, std::string_view text) {
    ItemMap::SetChannelName(image, channel, KXTagString(text, kTagLength).CodeBytes());
}

std::string GetTag(const CloneImage& image, int channel) {
    return TagCodesToText(ItemMap::GetChannelName(image, channel));
}

bool SetRxFrequency(CloneImage& image, int channel, double mhz) {
    if (!ValidChannel(channel)) return false;
    const double snapped = SnapFrequency(image, mhz, true);
    // Outside the radio's band the frequency is refused (the snap has said
    // so) and the channel keeps what it had.
    if (!IsFrequencyInBand(image, snapped)) return false;
    // SetTxFrequency sets this flag to 1. The old value is kept so that a transmit frequency
    // merely derived from the receive one does not count as set.
    const std::uint32_t txSetBefore = TxSetFlag(image, channel);
    if (!StoreFrequency(image, channel, DirectionRx, snapped)) {
        ReportUnstorable(image, channel, snapped, true);
        return false;
    }
    // The trailer's transmit offset is in tenths of MHz.
    const double tx = CalcPLLFrequency::RxFrequency(image, channel) + ItemMap::GetSignMagnitude(image) / 10.0;
    // Starts from the receive frequency as stored, not as typed: 150.0 with an offset of -15 gives
    // 148.5. The result is ignored on purpose of the return value, which speaks for the receive
    // side only; a refused transmit frequency leaves the old one in place, without a message box.
    SetTxFrequency(image, channel, tx, false);
    if (txSetBefore == 0) SetTxSetFlag(image, channel, 0);
    return true;
}

bool SetTxFrequency(CloneImage& image, int channel, double mhz, bool showMessage) {
    if (!ValidChannel(channel)) return false;
    // The snapped value is the one checked and stored, so the band test applies to what the radio
    // would really get.
    const double snapped = SnapFrequency(image, mhz, showMessage);
    if (!IsFrequencyInBand(image, snapped)) return false;
    if (!StoreFrequency(image, channel, DirectionTx, snapped)) {
        ReportUnstorable(image, channel, snapped, showMessage);
        return false;
    }
    if (TxSetFlag(image, channel) == 0) SetTxSetFlag(image, channel, 1);
    // Checked after the store, so that the test sees the channel with its new frequency; a channel
    // that may no longer be wide drops to narrow along with its split type.
    if (!Pll::WideBandAllowed(image, channel)) SetBandwidth(image, channel, 2);
    return true;
}

void SetRxSubAudio(CloneImage& image, int channel, SubAudio value) {
    ItemMap::SetChannelSubAudioDecType(image, channel, static_cast<std::uint32_t>(value.type));
    ItemMap::SetChannelSubAudioDecCode(image, channel, static_cast<std::uint32_t>(value.code));
    ItemMap::SetChannelSubAudioDecFlag(image, channel, static_cast<std::uint32_t>(value.polarity));
    // Setting the receive side also overwrites the transmit side with the same type and code. To
    // give the two sides different values, call SetTxSubAudio afterwards.
    SetTxSubAudio(image, channel, value.type, value.code);
}

void SetTxSubAudio(CloneImage& image, int channel, int type, int code) {
    ItemMap::SetChannelSubAudioEncType(image, channel, static_cast<std::uint32_t>(type));
    ItemMap::SetChannelSubAudioEncCode(image, channel, static_cast<std::uint32_t>(code));
    // OLTA mode 1 depends on DCS, so a transmit type other than 2 or 3 switches it off.
    if (!IsDcs(static_cast<std::uint32_t>(type)) && ItemMap::GetChannelOlta(image, channel) == 1)
        ItemMap::SetChannelOlta(image, channel, 0);
}

SubAudio GetRxSubAudio(const CloneImage& image, int channel) {
    return {static_cast<int>(ItemMap::GetChannelSubAudioDecType(image, channel)),
            static_cast<int>(ItemMap::GetChannelSubAudioDecCode(image, channel)),
            static_cast<int>(ItemMap::GetChannelSubAudioDecFlag(image, channel))};
}

SubAudio GetTxSubAudio(const CloneImage& image, int channel) {
    // The transmit side has no polarity of its own here, so the third member is a fixed 0.
    return {static_cast<int>(ItemMap::GetChannelSubAudioEncType(image, channel)),
            static_cast<int>(ItemMap::GetChannelSubAudioEncCode(image, channel)), 0};
}

void SetAutoScan(CloneImage& image, int channel, int value) {
    // Value 3 needs at least two groups and value 2 is not available with the feature flag; both
    // fall back to 0 rather than being refused.
    if (value == 3 && ItemMap::GetMaxGroup(image) < 2) value = 0;
    if (value == 2 && Version::HasFeatureFlag(image)) value = 0;
    ItemMap::SetChannelAutoScan(image, channel, static_cast<std::uint32_t>(value));
}

int GetAutoScan(const CloneImage& image, int channel) {
    const auto stored = static_cast<int>(ItemMap::GetChannelAutoScan(image, channel));
    // A stored 2 can come from an image that did not pass through SetAutoScan. It reads as 0 under
    // the feature flag, and the image itself is not changed.
    return (stored == 2 && Version::HasFeatureFlag(image)) ? 0 : stored;
}

void SetEncryption(CloneImage& image, int channel, int value) {
    // Signalling type 7 excludes encryption: SetSignalingType clears it on entry, and this return
    // keeps it from being set again.
    if (ItemMap::GetChannelSignalingType(image, channel) == 7) return;
    ItemMap::SetChannelEncryption(image, channel, static_cast<std::uint32_t>(value));
}

int GetEncryption(const CloneImage& image, int channel) {
    return static_cast<int>(ItemMap::GetChannelEncryption(image, channel));
}

void SetOltaMode(CloneImage& image, int channel, int mode) {
    ItemMap::SetChannelOlta(image, channel, static_cast<std::uint32_t>(mode));
    if (mode == 2) SetAniMode(image, channel, 2);
    if (mode != 1) return;
    // The radio-wide OLTA mode names the sides that must carry DCS.
    const std::uint32_t radioMode = ItemMap::GetOltaMode(image);
    // Radio mode 0 demands DCS on both sides, 1 on the receive side and 2 on the transmit side. A
    // side that already has a DCS type keeps its own code; only the others get the forced one.
    if ((radioMode == 0 || radioMode == 1) && !IsDcs(ItemMap::GetChannelSubAudioDecType(image, channel))) {
        ItemMap::SetChannelSubAudioDecType(image, channel, SubAudioDcs);
        ItemMap::SetChannelSubAudioDecCode(image, channel, OltaForcedDcsCode);
    }
    if ((radioMode == 0 || radioMode == 2) && !IsDcs(ItemMap::GetChannelSubAudioEncType(image, channel))) {
        ItemMap::SetChannelSubAudioEncType(image, channel, SubAudioDcs);
        ItemMap::SetChannelSubAudioEncCode(image, channel, OltaForcedDcsCode);
    }
}

void SetSignalingType(CloneImage& image, int channel, int type) {
    ItemMap::SetChannelSignalingType(image, channel, static_cast<std::uint32_t>(type));
    // OLTA mode 2 does not survive a change to a signalling type other than 4.
    if (type != 4 && ItemMap::GetChannelOlta(image, channel) == 2) ItemMap::SetChannelOlta(image, channel, 0);
    // The valid range of the number depends on the type, so the old number cannot be carried over;
    // 0 is valid for each type.
    ItemMap::SetChannelSignalingNo(image, channel, 0);
    // Signalling type 4 and ANI type 2 exclude each other. Here the ANI type gives way; in
    // SetAniMode the signalling type does.
    if (type == 4 && ItemMap::GetChannelAniType(image, channel) == 2)
        ItemMap::SetChannelAniType(image, channel, 0);
    // Type 7 leaves no room for encryption or the ANI settings, so they are cleared together with
    // the change.
    if (type == 7) {
        ItemMap::SetChannelEncryption(image, channel, 0);
        ItemMap::SetChannelAniType(image, channel, 0);
        ItemMap::SetChannelAniMonitor(image, channel, 0);
        ItemMap::SetChannelMdc1200Ani(image, channel, 0);
    }
}

bool IsValidSignalingNumber(const CloneImage& image, int channel, int number) {
    if (number < 0) return false;
    // One range per signalling type, the same the channel grid offers in its
    // number list, so the grid, the editor and this check never disagree.
    switch (ItemMap::GetChannelSignalingType(image, channel)) {
        case 0:
            return number == 0;
        case 1:
            return number < 8;
        case 2:
            // The only range that depends on the model: index 1 has 16 entries, the others 32.
            return number < (Model::IndexFromTypeCode(image) == 1 ? 16 : 32);
        case 3:
            return number < 10;
        case 4:
            return number < 2;
        case 5:
        case 6:
            return number < 16;
        case 7:
            return number < 4;
        default:
            return number < 32;
    }
}

void SetSignalingNumber(CloneImage& image, int channel, int number) {
    // An invalid number becomes 0 instead of being refused: with type 3, a 12 is stored as 0 and a
    // 9 as 9. The type must already be set, since it decides the range.
    const int stored = IsValidSignalingNumber(image, channel, number) ? number : 0;
    ItemMap::SetChannelSignalingNo(image, channel, static_cast<std::uint32_t>(stored));
}

int GetSignalingNumber(const CloneImage& image, int channel) {
    const auto stored = static_cast<int>(ItemMap::GetChannelSignalingNo(image, channel));
    // The same check as on writing, so a stored number that does not fit the current type reads as
    // 0 while the image keeps it.
    return IsValidSignalingNumber(image, channel, stored) ? stored : 0;
}

void SetAniMode(CloneImage& image, int channel, int mode) {
    ItemMap::SetChannelAniType(image, channel, static_cast<std::uint32_t>(mode));
    // Mode 2 cannot stand beside signalling type 4, so the type goes back to 0. OLTA mode 2 and
    // the signalling number belonged to the old type and are reset with it.
    if (mode == 2 && ItemMap::GetChannelSignalingType(image, channel) == 4) {
        ItemMap::SetChannelSignalingType(image, channel, 0);
        if (ItemMap::GetChannelOlta(image, channel) == 2) ItemMap::SetChannelOlta(image, channel, 0);
        ItemMap::SetChannelSignalingNo(image, channel, 0);
    }
}

int GetScanFlag(const CloneImage& image, int channel) {
    return static_cast<int>(ItemMap::GetChannelScanGroupBit(image, channel));
}

bool IsInUse(const CloneImage& image, int channel) {
    // A clear bit means in use. NoChannel and numbers outside the table answer false before the
    // bitmap is read.
    return channel != NoChannel && ValidChannel(channel) && ItemMap::ReadBit(image, channel) == 0;
}

// ---- Record moves ----------------------------------------------------------------

void StoreClipboard(const CloneImage& image, std::span<const int> channels) {
    Clipboard().image = image;
    Clipboard().channels.assign(channels.begin(), channels.end());
}

int ClipboardCount() {
    return static_cast<int>(Clipboard().channels.size());
}

void PasteClipboard(CloneImage& image, std::span<const int> targets) {
    const ClipboardStore& kept = Clipboard();
    if (kept.channels.empty()) return;
    // A single kept channel fills each target. Several are paired in order up to the shorter list:
    // three kept channels and five targets change only the first three.
    if (kept.channels.size() == 1) {
        for (int target : targets) CopyChannel(kept.image, kept.channels[0], image, target);
    } else {
        const std::size_t n = std::min(kept.channels.size(), targets.size());
        for (std::size_t k = 0; k < n; ++k) CopyChannel(kept.image, kept.channels[k], image, targets[k]);
    }
    FinishMove(image);
}

void InsertClipboardRecords(CloneImage& image, int row) {
    const ClipboardStore& kept = Clipboard();
    const int capacity = Capacity(image);
    const int count = static_cast<int>(kept.channels.size());
    if (count == 0 || row < 0 || row >= capacity) return;
    // Runs from the top down so that each record is read before it is overwritten. With capacity
    // 32, row 4 and two kept channels, 29 goes to 31 and so on down to 4 to 6; the old 30 and 31
    // are lost, and 4 and 5 are free for the loop below.
    for (int c = capacity - 1; c >= row + count; --c) CopyChannel(image, c - count, image, c);
    for (int k = 0; k < count && row + k < capacity; ++k)
        CopyChannel(kept.image, kept.channels[k], image, row + k);
    FinishMove(image);
}

void InsertEmptyRecord(CloneImage& image, int row) {
    const int capacity = Capacity(image);
    if (row < 0 || row >= capacity) return;
    // Top down for the same reason as in InsertClipboardRecords; going up would spread the record
    // at `row` over all the positions after it. The last record within the capacity is lost.
    for (int c = capacity - 1; c > row; --c) CopyChannel(image, c - 1, image, c);
    SetTag(image, row, "");
    FinishMove(image);
}

void DeleteRecord(CloneImage& image, int row) {
    const int capacity = Capacity(image);
    if (row < 0 || row >= capacity) return;
    // Runs upwards, the opposite of an insert, because here each record moves one place down and
    // its source must not be overwritten first.
    for (int c = row; c + 1 < capacity; ++c) CopyChannel(image, c + 1, image, c);
    // The last position's record moved down: it holds no channel now.
    const int last = capacity - 1;
    SetTag(image, last, "");
    // The loop leaves a second copy of the last channel behind; setting the bit marks that
    // position as unused.
    ItemMap::WriteBit(InUseBitmap(), image, last, 1);
    ItemMap::SetChannelScanGroupBit(image, last, 0);
    FinishMove(image);
}

void MarkBeyondCapacity(CloneImage& image) {
    // Sets the bit to 1, unused, from the first position past the capacity to the end of the
    // table. Group valid bits are not refreshed here; RefreshValidBits is a separate call.
    for (int c = Capacity(image); c < ItemMap::ChannelCount; ++c)
        ItemMap::WriteBit(InUseBitmap(), image, c, 1);
}

}  // namespace Channel

// ---- Groups ----------------------------------------------------------------------

namespace GroupOps {

void RefreshValidBits(CloneImage& image) {
    const int zones = GroupCountOf(image);
    for (int g = 0; g < kGroupCount; ++g) {
        bool valid = false;
        // A group is valid as soon as one slot holds a channel in use, and the search stops there.
        // Groups at or past the radio's group count skip the loop and end up invalid.
        for (int k = 0; g < zones && k < kGroupSlots && !valid; ++k) {
            const std::uint32_t member = ItemMap::ReadIndexedItem(image, g, k);
            valid = member != kEmptySlot && Channel::IsInUse(image, static_cast<int>(member));
        }
        // Inverted like the in-use bitmap: 0 marks a valid group.
        ItemMap::WriteBit(GroupValidBitmap(), image, g, valid ? 0 : 1);
    }
}

bool ContainsChannel(const CloneImage& image, int channel) {
    if (channel == Channel::NoChannel) return false;
    const int zones = GroupCountOf(image);
    // Looks at no more slots than the radio has channels, and at most 16 per group. Unlike
    // RefreshValidBits, it does not ask whether the channel is in use.
    const int members = std::min(Channel::Capacity(image), kGroupSlots);
    for (int g = 0; g < zones; ++g)
        for (int k = 0; k < members; ++k)
            if (ItemMap::ReadIndexedItem(image, g, k) == static_cast<std::uint32_t>(channel)) return true;
    return false;
}

}  // namespace GroupOps

// ---- Image-wide operations ---------------------------------------------------

namespace CloneImageOps {

namespace {

// The key-assignment table of block 8, one byte per key slot.
const ImageItemDescriptor& KeySlot() {
    return ItemMap::SystemItem::KeySlot;
}
void ClearKeySlot(CloneImage& image, int slot) {
    ItemMap::SetRecord(KeySlot(), image, slot, 1, 0);
}

// The second line repeats the first with 16 added, so the table is two halves with the same
// layout; a slot added to one half needs its partner in the other.
constexpr int kSelectableKeySlots[] = {0,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15,
                                       16, 18, 19, 20, 21, 26, 27, 28, 29, 30, 31};
// The 5-tone decode records that exist (the encode records follow them).
constexpr int kTone5DecodeRecords = 9;

}  // namespace

int Compare(const CloneImage& a, const CloneImage& b) {
    const int r = std::memcmp(a.data(), b.data(), CloneImage::Size);
    // memcmp promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return r == 0 ? 0 : (r < 0 ? -1 : 1);
}

// Carries an edit over to another image byte by byte. If a byte went from 5 to 7, the target gets
// 7; where before and after agree, the target keeps its own byte, even if it differs from both.
void ApplyChanges(CloneImage& target, const CloneImage& before, const CloneImage& after) {
    for (std::size_t i = 0; i < CloneImage::Size; ++i)
        if (after[i] != before[i]) target[i] = after[i];
}

void ClearKeySlots(CloneImage& image, int mode) {
    // Mode 1 clears two slots in each half of the table, mode 0 six in each half; any other mode
    // clears nothing.
    if (mode == 1) {
        for (int slot : {14, 15, 30, 31}) ClearKeySlot(image, slot);
    } else if (mode == 0) {
        for (int slot = 10; slot <= 15; ++slot) ClearKeySlot(image, slot);
        for (int slot = 26; slot <= 31; ++slot) ClearKeySlot(image, slot);
    }
}

void ResetUnavailableSelections(CloneImage& image) {
    for (int slot : kSelectableKeySlots) {
        const std::uint32_t function = ItemMap::GetRecord(KeySlot(), image, slot, 1);
        // Functions 48 and 51 are cleared to 0; other assignments stay as they are.
        if (function == 48 || function == 51) ClearKeySlot(image, slot);
    }
    const std::uint32_t condition = ItemMap::GetPowerOnCondition(image);
    if (condition == 3 || condition == 5 || condition == 16) ItemMap::SetPowerOnCondition(image, 0);
    // Depends on the same feature flag that rules out value 2 in SetAutoScan, but the replacement
    // here is 3, not 0.
    if (Version::HasFeatureFlag(image))
        for (int n = 0; n < kTone5DecodeRecords; ++n)
            if (ItemMap::GetTone5DecodeScan(image, n) == 2) ItemMap::SetTone5DecodeScan(image, n, 3);
    if (ItemMap::GetEmergencyRevertCh(image) == 2) ItemMap::SetEmergencyRevertCh(image, 3);
}

void CopyAdjustPoint7ToBase(CloneImage& image) {
    constexpr ItemMap::RecordGetter kPoint[] = {
        ItemMap::GetAlignTableKind1,  ItemMap::GetAlignTableKind2, ItemMap::GetAlignTableKind3,
        ItemMap::GetAlignTableKind4,  ItemMap::GetAlignTableKind5, ItemMap::GetAlignTableKind6,
        ItemMap::GetAlignTableKind7,  ItemMap::GetAlignTableKind8, ItemMap::GetAlignTableKind9,
        ItemMap::GetAlignTableKind10, ItemMap::GetAlignTableKind11};
    constexpr ItemMap::ItemSetter kBase[] = {
        ItemMap::SetAlignBaseKind1,  ItemMap::SetAlignBaseKind2, ItemMap::SetAlignBaseKind3,
        ItemMap::SetAlignBaseKind4,  ItemMap::SetAlignBaseKind5, ItemMap::SetAlignBaseKind6,
        ItemMap::SetAlignBaseKind7,  ItemMap::SetAlignBaseKind8, ItemMap::SetAlignBaseKind9,
        ItemMap::SetAlignBaseKind10, ItemMap::SetAlignBaseKind11};
    // Getter and setter are paired by index, so both tables must list the kinds in the same order
    // and have the same length. Each base value is overwritten with the value at point 7.
    for (std::size_t k = 0; k < std::size(kPoint); ++k) kBase[k](image, kPoint[k](image, 7));
}

void FixUpAfterModelConversion(CloneImage& image, const CloneImage& before) {
    // The channels as they are now, read with the hardware they were made for:
    // until they are re-encoded, the converted image's words do not give the
    // channels' frequencies under its new synthesiser parameters.
    CloneImage reference = before;
    // Copies the whole channel table, not just the part within the capacity. The result pairs the
    // old image's parameters with the current channel records.
    for (int c = 0; c < ItemMap::ChannelCount; ++c) CopyRecord(image, c, reference, c);

    // The narrowband rule holds only in normal service mode, without a wide-band permit, and from
    // 2013 on by the host's clock; tm_year counts from 1900.
    const bool ruleApplies = Host().ServiceMode() == ServiceModes::Normal &&
                             ItemMap::GetWideBandPermit(image) == 0 && Host().Now().tm_year + 1900 >= 2013;
    if (ruleApplies) {
        std::vector<int> wide;
        // The test reads `reference`, where the frequencies can still be decoded, while the change
        // below goes to `image`. Collecting the channels first allows one message for all of them.
        for (int c = 0; c < Channel::Capacity(image); ++c)
            if (Channel::BandwidthCodeIsPlain(reference, c)) wide.push_back(c);
        if (!wide.empty()) {
            Host().Message(RidWideBandCaution, TextWideBandCaution, "", MsgStyle::Ok | MsgStyle::IconWarning);
            for (int c : wide) Channel::ForceNarrowBandwidth(image, c);
        }
    }
    // Frequencies are read from `reference` and written to `image`, so this has to come before
    // anything that reads the channels in `image`.
    const int failures = CalcPLLFrequency::ReencodeChannels(image, reference);
    if (failures > 0)
        Host().Log("model conversion: " + std::to_string(failures) +
                   " channel frequencies could not be re-encoded for the new synthesiser and were left as "
                   "they were");
    // The derived values are recalculated last, once bandwidths and frequencies are final; run
    // earlier, they would be based on channel words of the old synthesiser.
    CalcPLLFrequency::RecalcTxPowerAll(image);
    CalcPLLFrequency::RecalcMaxDevAll(image);
    CalcPLLFrequency::RecalcKind5And6All(image);
    CalcPLLFrequency::ApplyChannelAdjustment(image);
    for (int kind : {11, 12, 13}) CalcPLLFrequency::RecalcKindAll(image, kind);
}

}  // namespace CloneImageOps

namespace Password {

bool DigitsMatch(const CloneImage& image, std::span<const std::int32_t, 6> digits) {
    constexpr ItemMap::ItemGetter kDigit[6] = {
        ItemMap::GetProgrammingPasswordDigit1, ItemMap::GetProgrammingPasswordDigit2,
        ItemMap::GetProgrammingPasswordDigit3, ItemMap::GetProgrammingPasswordDigit4,
        ItemMap::GetProgrammingPasswordDigit5, ItemMap::GetProgrammingPasswordDigit6};
    // Entry i is compared with stored digit i + 1, and all six must agree. The span's fixed length
    // of 6 matches the getter table, so no length check is needed.
    for (int i = 0; i < 6; ++i)
        if (digits[i] != static_cast<std::int32_t>(kDigit[i](image))) return false;
    return true;
}

}  // namespace Password
