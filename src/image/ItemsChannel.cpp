/*
 * Gives each channel setting a typed getter and setter, so callers name a setting instead of a
 * byte and mask. Most accessors hand one descriptor of the ChannelItems table to ReadChannelField
 * or WriteChannelField, which find the channel's record and work on the bits the descriptor
 * selects. The sub-audio codes differ: each spans two byte items, joined and split by a pair of
 * local helpers. Nothing is cached here, as all state lives in the CloneImage passed in, so a
 * getter sees whatever the last write left there. Setters can run in any order because each
 * touches its own bits.
 */
#include "image/ItemsChannel.h"

#include "image/ItemMap.h"

namespace ItemMap {
namespace {

// A 16-bit code from its low and high byte items.
std::uint32_t ReadCode(const CloneImage& image, int channel, int lowItem) {
    // Relies on the table listing the high byte directly after the low byte. With 0x34 in the low
    // item and 0x12 in the high item the result is 0x12 * 256 + 0x34 = 0x1234. A channel outside
    // 0-127 reads 0 for both bytes and so gives code 0.
    return ReadChannelField(ChannelItems[lowItem + 1], image, channel) * 256 +
           ReadChannelField(ChannelItems[lowItem], image, channel);
}
// Counterpart of ReadCode, with the same demand that lowItem + 1 is the high byte. Bits above the
// low 16 are dropped without notice: 0x12345 stores 0x45 and 0x23, and reads back as 0x2345.
int WriteCode(CloneImage& image, int channel, int lowItem, std::uint32_t code) {
    WriteChannelField(ChannelItems[lowItem], image, channel, code & 0xFF);
    WriteChannelField(ChannelItems[lowItem + 1], image, channel, (code >> 8) & 0xFF);
    // The result is constant and the two byte writes' own results are not passed on, so a caller
    // cannot learn from it whether the channel number was in range.
    return 1;
}

// These four are positions in ChannelItems, not byte offsets. An entry inserted or removed ahead
// of them shifts the positions, and the code would still compile while addressing other bytes.
// Item 46 is record byte 0x10, and its high byte is item 47 at 0x11.
constexpr int EncodeCodeLowItem = 46;
// Item 48 is record byte 0x12, with the high byte in item 49 at 0x13.
constexpr int DecodeCodeLowItem = 48;
// Has to stay equal to the index behind ChannelItem::ChannelAdjustKind1, since
// GetChannelFieldByKind reads through this number while the named accessors use the reference.
constexpr int AdjustKind1Item = 64;
constexpr int AdjustKind2Item = 65;

}  // namespace

// Mask 0x60 of record byte 0x00, two bits wide. A result of 0 can be a stored 0 or a channel
// number out of range; the same holds for the other numeric getters.
std::uint32_t GetChannelWideNarrow(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelWideNarrow, image, channel);
}

// Byte 0x00 also holds the same-frequency, power-save, TX-present and TX power bits, so the write
// must go through the descriptor's mask rather than replace the byte.
int SetChannelWideNarrow(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelWideNarrow, image, channel, value);
}

std::uint32_t GetChannelTxPowerHigh(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelTxPowerHigh, image, channel);
}

int SetChannelTxPowerHigh(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelTxPowerHigh, image, channel, value);
}

// Takes the whole of byte 0x02, so values 0-255 fit.
std::uint32_t GetChannelTotTimer(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelTotTimer, image, channel);
}

int SetChannelTotTimer(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelTotTimer, image, channel, value);
}

// The penalty and release timers are two-bit fields in byte 0x03 (masks 0xC0 and 0x30), which
// leaves four settings for each. The low two bits of that byte are the RX and TX clock shifts,
// used by the channel arithmetic.
std::uint32_t GetChannelPenaltyTimer(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelPenaltyTimer, image, channel);
}

int SetChannelPenaltyTimer(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelPenaltyTimer, image, channel, value);
}

std::uint32_t GetChannelReleaseTimer(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelReleaseTimer, image, channel);
}

int SetChannelReleaseTimer(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelReleaseTimer, image, channel, value);
}

// Shares byte 0x04 with the lock-out: encryption is mask 0xC, lock-out mask 0x3.
std::uint32_t GetChannelEncryption(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelEncryption, image, channel);
}

int SetChannelEncryption(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelEncryption, image, channel, value);
}

std::uint32_t GetChannelLockOut(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelLockOut, image, channel);
}

int SetChannelLockOut(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelLockOut, image, channel, value);
}

// Byte 0x05 packs the ANI type (0xC0), the ANI monitor bit (0x20) and the OLTA field (0x3).
std::uint32_t GetChannelAniType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelAniType, image, channel);
}

int SetChannelAniType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAniType, image, channel, value);
}

std::uint32_t GetChannelAniMonitor(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelAniMonitor, image, channel);
}

int SetChannelAniMonitor(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAniMonitor, image, channel, value);
}

std::uint32_t GetChannelOlta(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelOlta, image, channel);
}

int SetChannelOlta(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelOlta, image, channel, value);
}

// Uses item 18, a full byte at 0x06. Item 19 describes the same byte, so a write through either
// one changes both.
std::uint32_t GetChannelMdc1200Ani(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelMdc1200Ani, image, channel);
}

int SetChannelMdc1200Ani(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelMdc1200Ani, image, channel, value);
}

std::uint32_t GetChannelAutoScan(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelAutoScan, image, channel);
}

int SetChannelAutoScan(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAutoScan, image, channel, value);
}

std::uint32_t GetChannelScanGroup(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelScanGroup, image, channel);
}

int SetChannelScanGroup(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelScanGroup, image, channel, value);
}

// Two bits (mask 0x18) of byte 0x09; the microphone, pre-emphasis and de-emphasis flags are the
// three single bits below them.
std::uint32_t GetChannelVox(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelVox, image, channel);
}

int SetChannelVox(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelVox, image, channel, value);
}

std::uint32_t GetChannelExtMicSelect(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelExtMicSelect, image, channel);
}

int SetChannelExtMicSelect(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelExtMicSelect, image, channel, value);
}

std::uint32_t GetChannelPreEmphasis(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelPreEmphasis, image, channel);
}

int SetChannelPreEmphasis(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelPreEmphasis, image, channel, value);
}

std::uint32_t GetChannelDeEmphasis(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelDeEmphasis, image, channel);
}

int SetChannelDeEmphasis(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelDeEmphasis, image, channel, value);
}

// First of six one-bit flags in byte 0x0A, from mask 0x20 here down to 0x1 for the TX splatter
// type. The two top bits, compander and a reserved one, have no accessor in this group.
std::uint32_t GetChannelRxFlatAf(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelRxFlatAf, image, channel);
}

int SetChannelRxFlatAf(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelRxFlatAf, image, channel, value);
}

std::uint32_t GetChannelTxFlatAf(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelTxFlatAf, image, channel);
}

int SetChannelTxFlatAf(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelTxFlatAf, image, channel, value);
}

std::uint32_t GetChannelRxHpfType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelRxHpfType, image, channel);
}

int SetChannelRxHpfType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelRxHpfType, image, channel, value);
}

std::uint32_t GetChannelRxLpfType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelRxLpfType, image, channel);
}

int SetChannelRxLpfType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelRxLpfType, image, channel, value);
}

std::uint32_t GetChannelTxHpfType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelTxHpfType, image, channel);
}

int SetChannelTxHpfType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelTxHpfType, image, channel, value);
}

std::uint32_t GetChannelTxSplType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelTxSplType, image, channel);
}

int SetChannelTxSplType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelTxSplType, image, channel, value);
}

// Type and number split byte 0x0C: the top three bits (0xE0) select the type and the low five
// (0x1F) the number. A byte of 0x45 therefore holds the type bits 0x40 and the number 5. Writing
// the type leaves the number as it was, so a caller changing the type has to set a fitting number
// itself.
std::uint32_t GetChannelSignalingType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelSignalingType, image, channel);
}

int SetChannelSignalingType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelSignalingType, image, channel, value);
}

std::uint32_t GetChannelSignalingNo(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelSignalingNo, image, channel);
}

int SetChannelSignalingNo(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelSignalingNo, image, channel, value);
}

std::uint32_t GetChannelSqlLevel(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelSqlLevel, image, channel);
}

int SetChannelSqlLevel(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelSqlLevel, image, channel, value);
}

// The encode type (0xC0), decode type (0xC) and decode flag (0x1) lie in byte 0x0F, apart from the
// codes in bytes 0x10-0x13. Setting a type does not clear or convert the code, so the caller
// updates both when they must agree.
std::uint32_t GetChannelSubAudioEncType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelSubAudioEncType, image, channel);
}

int SetChannelSubAudioEncType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelSubAudioEncType, image, channel, value);
}

std::uint32_t GetChannelSubAudioDecType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelSubAudioDecType, image, channel);
}

int SetChannelSubAudioDecType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelSubAudioDecType, image, channel, value);
}

std::uint32_t GetChannelSubAudioDecFlag(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelSubAudioDecFlag, image, channel);
}

int SetChannelSubAudioDecFlag(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelSubAudioDecFlag, image, channel, value);
}

// The RX reference type is the high nibble of byte 0x01 and the TX one the low nibble, so each has
// sixteen possible values.
std::uint32_t GetChannelRxPllRefType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelRxPllRefType, image, channel);
}

int SetChannelRxPllRefType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelRxPllRefType, image, channel, value);
}

std::uint32_t GetChannelTxPllRefType(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelTxPllRefType, image, channel);
}

int SetChannelTxPllRefType(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelTxPllRefType, image, channel, value);
}

// Assembled from two separate byte reads, because the code is stored low byte first.
std::uint32_t GetChannelSubAudioEncCode(const CloneImage& image, int channel) {
    return ReadCode(image, channel, EncodeCodeLowItem);
}
int SetChannelSubAudioEncCode(CloneImage& image, int channel, std::uint32_t code) {
    return WriteCode(image, channel, EncodeCodeLowItem, code);
}
std::uint32_t GetChannelSubAudioDecCode(const CloneImage& image, int channel) {
    return ReadCode(image, channel, DecodeCodeLowItem);
}
int SetChannelSubAudioDecCode(CloneImage& image, int channel, std::uint32_t code) {
    return WriteCode(image, channel, DecodeCodeLowItem, code);
}

std::uint32_t GetChannelAdjustKind1(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelAdjustKind1, image, channel);
}

int SetChannelAdjustKind1(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAdjustKind1, image, channel, value);
}

std::uint32_t GetChannelAdjustKind2(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItem::ChannelAdjustKind2, image, channel);
}

int SetChannelAdjustKind2(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAdjustKind2, image, channel, value);
}

// Kinds 3 and 4 share the single byte 0x28, so a value set for one is also the value of the other.
int SetChannelAdjustKind3And4(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAdjustKind3And4, image, channel, value);
}

int SetChannelAdjustKind5And6(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAdjustKind5And6, image, channel, value);
}

// One byte, 0x2A, serves all four kinds from 7 to 10; a change made for one of them applies to the
// rest.
int SetChannelAdjustKind7To10(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAdjustKind7To10, image, channel, value);
}

int SetChannelAdjustKind11(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAdjustKind11, image, channel, value);
}

// Unlike kinds 1 to 11, which have full bytes, this is a four-bit field: mask 0x78 of byte 0x17.
// The three bits below it are the top of the RX synthesiser integer N (item 55), so overwriting
// the whole byte would disturb the receive frequency data.
int SetChannelAdjustKind12(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAdjustKind12, image, channel, value);
}

// Same arrangement as kind 12 on the transmit side: mask 0x78 of byte 0x1D, directly above the top
// bits of the TX integer N (item 62).
int SetChannelAdjustKind13(CloneImage& image, int channel, std::uint32_t value) {
    return WriteChannelField(ChannelItem::ChannelAdjustKind13, image, channel, value);
}

// Reads the same item as GetChannelAdjustKind2, reached by index instead of by name.
std::uint32_t GetChannelItem(const CloneImage& image, int channel) {
    return ReadChannelField(ChannelItems[AdjustKind2Item], image, channel);
}

// The kind passed here does not match the numbers in the accessor names: 0 selects the AdjustKind1
// item and 2 the AdjustKind2 item, while 1 falls to the default. The 0 returned there looks the
// same as a stored 0.
std::uint32_t GetChannelFieldByKind(int kind, const CloneImage& image, int channel) {
    switch (kind) {
        case 0:
            return ReadChannelField(ChannelItems[AdjustKind1Item], image, channel);
        case 2:
            return ReadChannelField(ChannelItems[AdjustKind2Item], image, channel);
        default:
            return 0;
    }
}

// The codes are handed over unconverted, so the result is not ready for display. A full 8-byte tag
// has no terminating zero, and its length is then set by the field size.
std::string GetChannelName(const CloneImage& image, int channel) {
    return ReadChannelName(image, channel);
}
// Zero-filling keeps the tail of a longer old name from showing: storing three codes over an
// eight-code name clears bytes 0x33-0x37, and reading then stops after three. The text must
// already be in radio codes.
int SetChannelName(CloneImage& image, int channel, std::string_view text) {
    return WriteChannelName(image, channel, text);
}

}  // namespace ItemMap
