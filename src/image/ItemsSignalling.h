/*
 * Maps the signalling settings of a radio clone image to byte positions and bit masks, and
 * declares the typed functions that read and write them. Six constexpr tables hold one row per
 * stored field: block, byte offset, width in bytes, mask, a further value that is zero throughout,
 * and the row's own position in its table. A namespace after each table binds names to rows by
 * index, so a table and its names have to change together. Getters take the image by const
 * reference and setters by mutable reference, so the image is the state they share. For systems,
 * calls and page codes the offsets are those of record 0, and n shifts them.
 */
#pragma once
// Items of block 9, the data signalling: DTMF settings, codes and tags, the
// MDC1200 system records (16 bytes each), call keys and call records (16
// bytes, 8-character tag at +8), FleetLink ANI and DTMF paging.
//
// Record accessors take the record number n (system, call, page code).
// DTMF code tags are the 8 stored bytes as they are; MDC1200 call tags are
// display text, converted through the current tag character rule.
#include <cstdint>
#include <string>
#include <string_view>

#include "image/CloneImage.h"
#include "image/ItemDescriptor.h"

namespace ItemMap {

// clang-format off
inline constexpr ImageItemDescriptor DtmfItems[] = {
    {9, 0x000, 1, 0x80, 0x00, 0},  // DtmfKeypad
    {9, 0x000, 1, 0x40, 0x00, 1},  // DtmfSideToneMonitor
    {9, 0x001, 1, 0x10, 0x00, 2},  // DtmfPauseCodeOff
    {9, 0x001, 1, 0x0F, 0x00, 3},  // DtmfPauseCode
    {9, 0x002, 1, 0xFF, 0x00, 4},  // DtmfPauseTime
    {9, 0x004, 1, 0xFF, 0x00, 5},  // DtmfDelayTime
    {9, 0x005, 1, 0xFF, 0x00, 6},  // DtmfSpeed
    {9, 0x010, 1, 0xFF, 0x00, 7},  // DtmfCode1Tag
    {9, 0x018, 1, 0x0F, 0x00, 8},  // DtmfCode1
    {9, 0x020, 1, 0xFF, 0x00, 9},  // DtmfCode2Tag
    {9, 0x028, 1, 0x0F, 0x00, 10},  // DtmfCode2
    {9, 0x030, 1, 0xFF, 0x00, 11},  // DtmfCode3Tag
    {9, 0x038, 1, 0x0F, 0x00, 12},  // DtmfCode3
    {9, 0x040, 1, 0xFF, 0x00, 13},  // DtmfCode4Tag
    {9, 0x048, 1, 0x0F, 0x00, 14},  // DtmfCode4
    {9, 0x050, 1, 0xFF, 0x00, 15},  // DtmfCode5Tag
    {9, 0x058, 1, 0x0F, 0x00, 16},  // DtmfCode5
    {9, 0x060, 1, 0xFF, 0x00, 17},  // DtmfEmergencyCode
    {9, 0x070, 1, 0x30, 0x00, 18},  // DtmfAniTransmit
    {9, 0x071, 1, 0xFF, 0x00, 19},  // DtmfAniDelayTime
    {9, 0x072, 1, 0xFF, 0x00, 20},  // DtmfAniSpeed
    {9, 0x073, 1, 0xFF, 0x00, 21},  // DtmfAniCode
};

// The descriptors of DtmfItems the accessors use, by name.
namespace DtmfItem {
// These names are references to table rows picked by a literal index, so nothing but row order
// ties a name to its field. A row inserted before DtmfSpeed, for example, would become
// DtmfItems[6], and the name DtmfSpeed would address the new field while still compiling. Add rows
// at the end, or renumber the later indexes and the last column together.
inline constexpr const ImageItemDescriptor& DtmfKeypad = DtmfItems[0];
inline constexpr const ImageItemDescriptor& DtmfSideToneMonitor = DtmfItems[1];
// Shares byte 0x001 with DtmfPauseCode: this flag is bit 0x10 and the code is the low nibble. The
// masks do not overlap, so either can change while the other keeps its value, provided the write
// is masked.
inline constexpr const ImageItemDescriptor& DtmfPauseCodeOff = DtmfItems[2];
inline constexpr const ImageItemDescriptor& DtmfPauseCode = DtmfItems[3];
inline constexpr const ImageItemDescriptor& DtmfPauseTime = DtmfItems[4];
inline constexpr const ImageItemDescriptor& DtmfDelayTime = DtmfItems[5];
inline constexpr const ImageItemDescriptor& DtmfSpeed = DtmfItems[6];
// The five code slots are 16 bytes apart, and slot k starts at 0x010 * k with the tag at +0 and
// the code at +8. Code 3 therefore has its tag at 0x030 and its digits at 0x038. Eight bytes of
// each fill the slot exactly, so a longer tag would run into its own code.
inline constexpr const ImageItemDescriptor& DtmfCode1Tag = DtmfItems[7];
// The row gives the start of the code and not its extent. Width 1 and mask 0x0F cover only the low
// nibble of the first byte, while GetDtmfCode1 and SetDtmfCode1 move eight raw bytes from here.
// The other four code rows are laid out the same way.
inline constexpr const ImageItemDescriptor& DtmfCode1 = DtmfItems[8];
inline constexpr const ImageItemDescriptor& DtmfCode2Tag = DtmfItems[9];
inline constexpr const ImageItemDescriptor& DtmfCode2 = DtmfItems[10];
inline constexpr const ImageItemDescriptor& DtmfCode3Tag = DtmfItems[11];
inline constexpr const ImageItemDescriptor& DtmfCode3 = DtmfItems[12];
inline constexpr const ImageItemDescriptor& DtmfCode4Tag = DtmfItems[13];
inline constexpr const ImageItemDescriptor& DtmfCode4 = DtmfItems[14];
inline constexpr const ImageItemDescriptor& DtmfCode5Tag = DtmfItems[15];
inline constexpr const ImageItemDescriptor& DtmfCode5 = DtmfItems[16];
// Not a sixth tag and code slot, although 0x060 continues the 16-byte spacing: the code itself
// starts at +0, where the numbered slots hold their tag. The next item begins at 0x070.
inline constexpr const ImageItemDescriptor& DtmfEmergencyCode = DtmfItems[17];
// Two bits, 0x30, so there are four possible settings. The other bits of byte 0x070 belong to no
// row in this table.
inline constexpr const ImageItemDescriptor& DtmfAniTransmit = DtmfItems[18];
inline constexpr const ImageItemDescriptor& DtmfAniDelayTime = DtmfItems[19];
inline constexpr const ImageItemDescriptor& DtmfAniSpeed = DtmfItems[20];
// Starts at 0x073, right after the three ANI settings, and not on an 8-byte boundary like the
// numbered codes. Its eight bytes end at 0x07A, ahead of the first MDC1200 system at 0x080.
inline constexpr const ImageItemDescriptor& DtmfAniCode = DtmfItems[21];
}  // namespace DtmfItem

// System n at +16n.
inline constexpr ImageItemDescriptor Mdc1200SystemItems[] = {
    {9, 0x080, 2, 0xFFFF, 0x00, 0},  // Mdc1200PrimaryId
    {9, 0x082, 1, 0x80, 0x00, 1},  // Mdc1200Wildcard
    {9, 0x082, 2, 0x0FFF, 0x00, 2},  // Mdc1200GroupId
    {9, 0x084, 1, 0xC0, 0x00, 3},  // Mdc1200AniTrans
    {9, 0x084, 1, 0x20, 0x00, 4},  // Mdc1200PlTransmit
    {9, 0x084, 1, 0x10, 0x00, 5},  // Mdc1200DisplayDecodeId
    {9, 0x084, 1, 0x08, 0x00, 6},  // Mdc1200CallAlertType
    {9, 0x084, 1, 0x04, 0x00, 7},  // Mdc1200CtcssDcsComplement
    {9, 0x084, 1, 0x02, 0x00, 8},  // Mdc1200BasicSelCall
    {9, 0x084, 1, 0x01, 0x00, 9},  // Mdc1200TranspondLed
    {9, 0x085, 1, 0xC0, 0x00, 10},  // Mdc1200DecodeLedMode
    {9, 0x085, 1, 0x30, 0x00, 11},  // Mdc1200AlertMode
    {9, 0x085, 1, 0x08, 0x00, 12},  // Mdc1200Duty
    {9, 0x085, 1, 0x04, 0x00, 13},  // Mdc1200PttSideTone
    {9, 0x085, 1, 0x02, 0x00, 14},  // Mdc1200CourtesyTone
    {9, 0x085, 1, 0x01, 0x00, 15},  // Mdc1200ReleaseAniDisp
    {9, 0x086, 1, 0xFF, 0x00, 16},  // Mdc1200PreambleBitSync
    {9, 0x087, 1, 0xFF, 0x00, 17},  // Mdc1200LeadInDelayTime
    {9, 0x088, 1, 0xFF, 0x00, 18},  // Mdc1200DosAutoMuteDuration
    {9, 0x089, 1, 0xFF, 0x00, 19},  // Mdc1200DosCoastDuration
    {9, 0x08A, 1, 0xFF, 0x00, 20},  // Mdc1200AckDecodeTime
    {9, 0x08B, 1, 0xFF, 0x00, 21},  // Mdc1200TranspondDelayTime
    {9, 0x08C, 1, 0xFF, 0x00, 22},  // Mdc1200AniLockoutPeriod
    {9, 0x08D, 1, 0xFF, 0x00, 23},  // Mdc1200ClearToTranspond
    {9, 0x08E, 1, 0xF0, 0x00, 24},  // Mdc1200BeepToneType
    {9, 0x08E, 1, 0x04, 0x00, 25},  // Mdc1200AutoResetBeep
    {9, 0x08E, 1, 0x03, 0x00, 26},  // Mdc1200AlertRepeatTime
    {9, 0x08F, 1, 0xFF, 0x00, 27},  // Mdc1200AutoResetTime
};

// The descriptors of Mdc1200SystemItems the accessors use, by name.
namespace Mdc1200SystemItem {
// The offset is that of system 0, so system 2 has its id at 0x080 + 32 = 0x0A0. A system number of
// 3 would give 0x0B0, which is the type of call key 1, so only 0 to 2 stay inside the space before
// the call keys.
inline constexpr const ImageItemDescriptor& Mdc1200PrimaryId = Mdc1200SystemItems[0];
inline constexpr const ImageItemDescriptor& Mdc1200Wildcard = Mdc1200SystemItems[1];
// Overlaps the byte of Mdc1200Wildcard, since both start at 0x082. With the high byte first, the
// wildcard bit is 0x8000 of the word and lies outside 0x0FFF. With the low byte first the two
// would collide, so the byte order matters to this pair.
inline constexpr const ImageItemDescriptor& Mdc1200GroupId = Mdc1200SystemItems[2];
// First of seven fields packed into byte 0x084. Their masks, 0xC0, 0x20, 0x10, 0x08, 0x04, 0x02
// and 0x01, add up to 0xFF, so there is no spare bit for another flag, and an unmasked write would
// change all seven.
inline constexpr const ImageItemDescriptor& Mdc1200AniTrans = Mdc1200SystemItems[3];
inline constexpr const ImageItemDescriptor& Mdc1200PlTransmit = Mdc1200SystemItems[4];
inline constexpr const ImageItemDescriptor& Mdc1200DisplayDecodeId = Mdc1200SystemItems[5];
inline constexpr const ImageItemDescriptor& Mdc1200CallAlertType = Mdc1200SystemItems[6];
inline constexpr const ImageItemDescriptor& Mdc1200CtcssDcsComplement = Mdc1200SystemItems[7];
inline constexpr const ImageItemDescriptor& Mdc1200BasicSelCall = Mdc1200SystemItems[8];
inline constexpr const ImageItemDescriptor& Mdc1200TranspondLed = Mdc1200SystemItems[9];
// Byte 0x085 is fully used as well: two 2-bit modes in the high nibble and four single flags in
// the low nibble.
inline constexpr const ImageItemDescriptor& Mdc1200DecodeLedMode = Mdc1200SystemItems[10];
inline constexpr const ImageItemDescriptor& Mdc1200AlertMode = Mdc1200SystemItems[11];
inline constexpr const ImageItemDescriptor& Mdc1200Duty = Mdc1200SystemItems[12];
inline constexpr const ImageItemDescriptor& Mdc1200PttSideTone = Mdc1200SystemItems[13];
inline constexpr const ImageItemDescriptor& Mdc1200CourtesyTone = Mdc1200SystemItems[14];
inline constexpr const ImageItemDescriptor& Mdc1200ReleaseAniDisp = Mdc1200SystemItems[15];
// From here to Mdc1200ClearToTranspond each field owns a whole byte, 0x086 to 0x08D, so it ranges
// over 0 to 255 and has no neighbour to preserve.
inline constexpr const ImageItemDescriptor& Mdc1200PreambleBitSync = Mdc1200SystemItems[16];
inline constexpr const ImageItemDescriptor& Mdc1200LeadInDelayTime = Mdc1200SystemItems[17];
inline constexpr const ImageItemDescriptor& Mdc1200DosAutoMuteDuration = Mdc1200SystemItems[18];
inline constexpr const ImageItemDescriptor& Mdc1200DosCoastDuration = Mdc1200SystemItems[19];
inline constexpr const ImageItemDescriptor& Mdc1200AckDecodeTime = Mdc1200SystemItems[20];
inline constexpr const ImageItemDescriptor& Mdc1200TranspondDelayTime = Mdc1200SystemItems[21];
inline constexpr const ImageItemDescriptor& Mdc1200AniLockoutPeriod = Mdc1200SystemItems[22];
inline constexpr const ImageItemDescriptor& Mdc1200ClearToTranspond = Mdc1200SystemItems[23];
// Takes the high nibble of byte 0x08E, which gives 16 values. Mdc1200AutoResetBeep is bit 0x04 and
// Mdc1200AlertRepeatTime the lowest two bits, while bit 0x08 belongs to no row.
inline constexpr const ImageItemDescriptor& Mdc1200BeepToneType = Mdc1200SystemItems[24];
inline constexpr const ImageItemDescriptor& Mdc1200AutoResetBeep = Mdc1200SystemItems[25];
inline constexpr const ImageItemDescriptor& Mdc1200AlertRepeatTime = Mdc1200SystemItems[26];
// The byte at +15, the last one of the 16-byte system record. Anything added after it would fall
// on the primary id of the next system.
inline constexpr const ImageItemDescriptor& Mdc1200AutoResetTime = Mdc1200SystemItems[27];
}  // namespace Mdc1200SystemItem

// Three pairs of type and id stored back to back, directly after the space of system 2. Key k
// starts at 0x0B0 + 2 * (k - 1), so key 3 has its type at 0x0B4 and its id at 0x0B5. Each key has
// its own rows, and no record number is involved.
inline constexpr ImageItemDescriptor Mdc1200CallKeyItems[] = {
    {9, 0x0B0, 1, 0xFF, 0x00, 0},  // Mdc1200CallKey1Type
    {9, 0x0B1, 1, 0xFF, 0x00, 1},  // Mdc1200CallKey1Id
    {9, 0x0B2, 1, 0xFF, 0x00, 2},  // Mdc1200CallKey2Type
    {9, 0x0B3, 1, 0xFF, 0x00, 3},  // Mdc1200CallKey2Id
    {9, 0x0B4, 1, 0xFF, 0x00, 4},  // Mdc1200CallKey3Type
    {9, 0x0B5, 1, 0xFF, 0x00, 5},  // Mdc1200CallKey3Id
};

// The descriptors of Mdc1200CallKeyItems the accessors use, by name.
namespace Mdc1200CallKeyItem {
inline constexpr const ImageItemDescriptor& Mdc1200CallKey1Type = Mdc1200CallKeyItems[0];
// One byte wide, unlike the 16-bit Mdc1200PrimaryId and Mdc1200CallId. A value such as 0x1234 does
// not fit here.
inline constexpr const ImageItemDescriptor& Mdc1200CallKey1Id = Mdc1200CallKeyItems[1];
inline constexpr const ImageItemDescriptor& Mdc1200CallKey2Type = Mdc1200CallKeyItems[2];
inline constexpr const ImageItemDescriptor& Mdc1200CallKey2Id = Mdc1200CallKeyItems[3];
inline constexpr const ImageItemDescriptor& Mdc1200CallKey3Type = Mdc1200CallKeyItems[4];
inline constexpr const ImageItemDescriptor& Mdc1200CallKey3Id = Mdc1200CallKeyItems[5];
}  // namespace Mdc1200CallKeyItem

// Byte 0x100 holds two fields, the top two bits for the transmit mode and bit 0x20 for the side
// tone; its low five bits belong to no row. The remaining rows take whole bytes.
inline constexpr ImageItemDescriptor FleetLinkItems[] = {
    {9, 0x100, 1, 0xC0, 0x00, 0},  // FleetLinkAniTransmit
    {9, 0x100, 1, 0x20, 0x00, 1},  // FleetLinkPttSideTone
    {9, 0x101, 1, 0xFF, 0x00, 2},  // FleetLinkFleet
    {9, 0x102, 2, 0xFFFF, 0x00, 3},  // FleetLinkOwnId
    {9, 0x104, 1, 0xFF, 0x00, 4},  // FleetLinkLeadInDelay
};

// The descriptors of FleetLinkItems the accessors use, by name.
namespace FleetLinkItem {
inline constexpr const ImageItemDescriptor& FleetLinkAniTransmit = FleetLinkItems[0];
inline constexpr const ImageItemDescriptor& FleetLinkPttSideTone = FleetLinkItems[1];
inline constexpr const ImageItemDescriptor& FleetLinkFleet = FleetLinkItems[2];
// Two bytes, 0x102 and 0x103, which is why the following row starts at 0x104.
inline constexpr const ImageItemDescriptor& FleetLinkOwnId = FleetLinkItems[3];
inline constexpr const ImageItemDescriptor& FleetLinkLeadInDelay = FleetLinkItems[4];
}  // namespace FleetLinkItem

// Call record n at +16n.
inline constexpr ImageItemDescriptor Mdc1200CallItems[] = {
    {9, 0x180, 2, 0xFFFF, 0x00, 0},  // Mdc1200CallId
    {9, 0x182, 1, 0x80, 0x00, 1},  // Mdc1200CallNotInUse
    {9, 0x182, 1, 0x60, 0x00, 2},  // Mdc1200CallType
    {9, 0x182, 1, 0x10, 0x00, 3},  // Mdc1200CallAckExp
    {9, 0x182, 1, 0x0F, 0x00, 4},  // Mdc1200CallRingTone
    {9, 0x188, 1, 0xFF, 0x00, 5},  // Mdc1200CallTag, Mdc1200CallTagByte0
    {9, 0x189, 1, 0xFF, 0x00, 6},  // Mdc1200CallTagByte1
    {9, 0x18A, 1, 0xFF, 0x00, 7},  // Mdc1200CallTagByte2
    {9, 0x18B, 1, 0xFF, 0x00, 8},  // Mdc1200CallTagByte3
    {9, 0x18C, 1, 0xFF, 0x00, 9},  // Mdc1200CallTagByte4
    {9, 0x18D, 1, 0xFF, 0x00, 10},  // Mdc1200CallTagByte5
    {9, 0x18E, 1, 0xFF, 0x00, 11},  // Mdc1200CallTagByte6
    {9, 0x18F, 1, 0xFF, 0x00, 12},  // Mdc1200CallTagByte7
};

// The descriptors of Mdc1200CallItems the accessors use, by name.
namespace Mdc1200CallItem {
// Call n starts at 0x180 + 16n, so call 15 occupies 0x270 to 0x27F. A call number of 16 would
// reach 0x280 and the paging settings that follow, where DtmfAniType is at 0x281.
inline constexpr const ImageItemDescriptor& Mdc1200CallId = Mdc1200CallItems[0];
// Byte +2 is divided among four fields with no bit left over. A stored 0x35, for example, has this
// flag clear, 0x20 under the type mask 0x60, the 0x10 flag set and ring tone 5.
inline constexpr const ImageItemDescriptor& Mdc1200CallNotInUse = Mdc1200CallItems[1];
inline constexpr const ImageItemDescriptor& Mdc1200CallType = Mdc1200CallItems[2];
inline constexpr const ImageItemDescriptor& Mdc1200CallAckExp = Mdc1200CallItems[3];
inline constexpr const ImageItemDescriptor& Mdc1200CallRingTone = Mdc1200CallItems[4];
// This row serves two purposes: it is the start of the 8-character tag and also its first byte.
// That is why no separate name for byte 0 follows and the byte names begin at 1.
inline constexpr const ImageItemDescriptor& Mdc1200CallTag = Mdc1200CallItems[5];
// Bytes 1 to 7 have a row each, so a single tag character can be addressed by itself. Byte 3 of
// call 2 is at 0x18B + 32 = 0x1AB.
inline constexpr const ImageItemDescriptor& Mdc1200CallTagByte1 = Mdc1200CallItems[6];
inline constexpr const ImageItemDescriptor& Mdc1200CallTagByte2 = Mdc1200CallItems[7];
inline constexpr const ImageItemDescriptor& Mdc1200CallTagByte3 = Mdc1200CallItems[8];
inline constexpr const ImageItemDescriptor& Mdc1200CallTagByte4 = Mdc1200CallItems[9];
inline constexpr const ImageItemDescriptor& Mdc1200CallTagByte5 = Mdc1200CallItems[10];
inline constexpr const ImageItemDescriptor& Mdc1200CallTagByte6 = Mdc1200CallItems[11];
inline constexpr const ImageItemDescriptor& Mdc1200CallTagByte7 = Mdc1200CallItems[12];
}  // namespace Mdc1200CallItem

// Page code n's digits at +2n.
inline constexpr ImageItemDescriptor DtmfPageItems[] = {
    {9, 0x281, 1, 0x01, 0x00, 0},  // DtmfAniType
    {9, 0x284, 1, 0x01, 0x00, 1},  // DtmfAutoResetBeep
    {9, 0x285, 1, 0xFF, 0x00, 2},  // DtmfAutoResetTime
    {9, 0x287, 1, 0xF0, 0x00, 3},  // DtmfSeparateCode
    {9, 0x290, 1, 0x0F, 0x00, 4},  // DtmfPageCodeDigit1
    {9, 0x291, 1, 0xF0, 0x00, 5},  // DtmfPageCodeDigit2
    {9, 0x291, 1, 0x0F, 0x00, 6},  // DtmfPageCodeDigit3
};

// The descriptors of DtmfPageItems the accessors use, by name.
namespace DtmfPageItem {
// This row and the next three are single settings at fixed offsets. The 2-byte step applies only
// to the digit rows below them.
inline constexpr const ImageItemDescriptor& DtmfAniType = DtmfPageItems[0];
inline constexpr const ImageItemDescriptor& DtmfAutoResetBeep = DtmfPageItems[1];
inline constexpr const ImageItemDescriptor& DtmfAutoResetTime = DtmfPageItems[2];
inline constexpr const ImageItemDescriptor& DtmfSeparateCode = DtmfPageItems[3];
// A page code is three nibbles over two bytes: digit 1 in the low nibble of the first, digits 2
// and 3 in the high and low nibbles of the second. Code 123 at n = 0 puts 1 in the low nibble of
// 0x290 and 0x23 in 0x291. The high nibble of the first byte belongs to no row. Code 9 lies at
// 0x2A2 and 0x2A3.
inline constexpr const ImageItemDescriptor& DtmfPageCodeDigit1 = DtmfPageItems[4];
inline constexpr const ImageItemDescriptor& DtmfPageCodeDigit2 = DtmfPageItems[5];
inline constexpr const ImageItemDescriptor& DtmfPageCodeDigit3 = DtmfPageItems[6];
}  // namespace DtmfPageItem
// clang-format on

// ---- DTMF: settings, five codes with tags, ANI ----------------------------------------
// The codes are packed digit strings moved as 8 raw bytes.
std::uint32_t GetDtmfKeypad(const CloneImage& image);
// One bit, 0x80 of byte 0x000, next to the side tone monitor at 0x40. Setting one has to leave the
// other as it was.
int SetDtmfKeypad(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfSideToneMonitor(const CloneImage& image);
int SetDtmfSideToneMonitor(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfPauseTime(const CloneImage& image);
// The field is a single byte, so only 0 to 255 can be stored although the parameter is 32 bits
// wide. The same holds for the delay time and the speed.
int SetDtmfPauseTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfDelayTime(const CloneImage& image);
int SetDtmfDelayTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfSpeed(const CloneImage& image);
int SetDtmfSpeed(CloneImage& image, std::uint32_t value);
// Raw: the five DTMF code tags are radio codes (TagCodesToText shows them).
std::string GetDtmfCode1Tag(const CloneImage& image);
// The argument holds radio codes and not display text, because no character conversion applies to
// these tags. That differs from SetMdc1200CallTag, so text cannot simply be passed from one kind
// of tag to the other.
int SetDtmfCode1Tag(CloneImage& image, std::string_view text);
// The digits come back through the buffer and not as the return value. No length is passed, so the
// caller has to provide room for eight bytes.
int GetDtmfCode1(const CloneImage& image, std::uint8_t* buffer);
// Takes eight bytes from the buffer however few digits the code has, so the whole buffer must be
// filled before the call, including the part after the last digit.
int SetDtmfCode1(CloneImage& image, const std::uint8_t* buffer);
std::string GetDtmfCode2Tag(const CloneImage& image);
int SetDtmfCode2Tag(CloneImage& image, std::string_view text);
int GetDtmfCode2(const CloneImage& image, std::uint8_t* buffer);
int SetDtmfCode2(CloneImage& image, const std::uint8_t* buffer);
std::string GetDtmfCode3Tag(const CloneImage& image);
int SetDtmfCode3Tag(CloneImage& image, std::string_view text);
int GetDtmfCode3(const CloneImage& image, std::uint8_t* buffer);
int SetDtmfCode3(CloneImage& image, const std::uint8_t* buffer);
std::string GetDtmfCode4Tag(const CloneImage& image);
int SetDtmfCode4Tag(CloneImage& image, std::string_view text);
int GetDtmfCode4(const CloneImage& image, std::uint8_t* buffer);
int SetDtmfCode4(CloneImage& image, const std::uint8_t* buffer);
std::string GetDtmfCode5Tag(const CloneImage& image);
int SetDtmfCode5Tag(CloneImage& image, std::string_view text);
int GetDtmfCode5(const CloneImage& image, std::uint8_t* buffer);
int SetDtmfCode5(CloneImage& image, const std::uint8_t* buffer);
std::uint32_t GetDtmfAniTransmit(const CloneImage& image);
int SetDtmfAniTransmit(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfAniDelayTime(const CloneImage& image);
int SetDtmfAniDelayTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfAniSpeed(const CloneImage& image);
int SetDtmfAniSpeed(CloneImage& image, std::uint32_t value);
int GetDtmfAniCode(const CloneImage& image, std::uint8_t* buffer);
// Follows the same 8-byte buffer convention as the numbered codes, although this code has no tag.
int SetDtmfAniCode(CloneImage& image, const std::uint8_t* buffer);

// ---- MDC1200 systems (n = system) -----------------------------------------------------
std::uint32_t GetMdc1200PrimaryId(const CloneImage& image, int n);
// Uses the full 16 bits, 0 to 0xFFFF. The system number selects the record, as in all the
// functions of this group.
int SetMdc1200PrimaryId(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200Wildcard(const CloneImage& image, int n);
int SetMdc1200Wildcard(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200GroupId(const CloneImage& image, int n);
// Only 12 bits are available, so the largest group id is 0x0FFF, or 4095. The wildcard bit in the
// same first byte has its own setter and is not part of this value.
int SetMdc1200GroupId(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200AniTrans(const CloneImage& image, int n);
int SetMdc1200AniTrans(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200PlTransmit(const CloneImage& image, int n);
int SetMdc1200PlTransmit(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200DisplayDecodeId(const CloneImage& image, int n);
int SetMdc1200DisplayDecodeId(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallAlertType(const CloneImage& image, int n);
int SetMdc1200CallAlertType(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CtcssDcsComplement(const CloneImage& image, int n);
int SetMdc1200CtcssDcsComplement(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200BasicSelCall(const CloneImage& image, int n);
int SetMdc1200BasicSelCall(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200TranspondLed(const CloneImage& image, int n);
int SetMdc1200TranspondLed(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200DecodeLedMode(const CloneImage& image, int n);
// Two bits, so four modes, as with the ANI transmit and alert mode fields. The other fields in the
// same byte have setters of their own.
int SetMdc1200DecodeLedMode(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200AlertMode(const CloneImage& image, int n);
int SetMdc1200AlertMode(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200Duty(const CloneImage& image, int n);
int SetMdc1200Duty(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200PttSideTone(const CloneImage& image, int n);
int SetMdc1200PttSideTone(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CourtesyTone(const CloneImage& image, int n);
int SetMdc1200CourtesyTone(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200ReleaseAniDisp(const CloneImage& image, int n);
int SetMdc1200ReleaseAniDisp(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200PreambleBitSync(const CloneImage& image, int n);
int SetMdc1200PreambleBitSync(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200LeadInDelayTime(const CloneImage& image, int n);
int SetMdc1200LeadInDelayTime(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200DosAutoMuteDuration(const CloneImage& image, int n);
int SetMdc1200DosAutoMuteDuration(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200DosCoastDuration(const CloneImage& image, int n);
int SetMdc1200DosCoastDuration(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200AckDecodeTime(const CloneImage& image, int n);
int SetMdc1200AckDecodeTime(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200TranspondDelayTime(const CloneImage& image, int n);
int SetMdc1200TranspondDelayTime(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200AniLockoutPeriod(const CloneImage& image, int n);
int SetMdc1200AniLockoutPeriod(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200ClearToTranspond(const CloneImage& image, int n);
int SetMdc1200ClearToTranspond(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200BeepToneType(const CloneImage& image, int n);
int SetMdc1200BeepToneType(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200AutoResetBeep(const CloneImage& image, int n);
int SetMdc1200AutoResetBeep(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200AlertRepeatTime(const CloneImage& image, int n);
// Two bits, so this is one of four choices and not a free count like the full-byte times.
int SetMdc1200AlertRepeatTime(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200AutoResetTime(const CloneImage& image, int n);
int SetMdc1200AutoResetTime(CloneImage& image, int n, std::uint32_t value);

// ---- MDC1200 call keys 1-3 ------------------------------------------------------------
std::uint32_t GetMdc1200CallKey1Type(const CloneImage& image);
// The key number is part of the function name, so code that goes through the keys has to choose
// the function for each one. Type and id are separate bytes and take two calls to change together.
int SetMdc1200CallKey1Type(CloneImage& image, std::uint32_t value);
std::uint32_t GetMdc1200CallKey1Id(const CloneImage& image);
int SetMdc1200CallKey1Id(CloneImage& image, std::uint32_t value);
std::uint32_t GetMdc1200CallKey2Type(const CloneImage& image);
int SetMdc1200CallKey2Type(CloneImage& image, std::uint32_t value);
std::uint32_t GetMdc1200CallKey2Id(const CloneImage& image);
int SetMdc1200CallKey2Id(CloneImage& image, std::uint32_t value);
std::uint32_t GetMdc1200CallKey3Type(const CloneImage& image);
int SetMdc1200CallKey3Type(CloneImage& image, std::uint32_t value);
std::uint32_t GetMdc1200CallKey3Id(const CloneImage& image);
int SetMdc1200CallKey3Id(CloneImage& image, std::uint32_t value);

// ---- FleetLink ANI; the Alt forms address record n ------------------------------------
std::uint32_t GetFleetLinkAniTransmit(const CloneImage& image);
int SetFleetLinkAniTransmit(CloneImage& image, std::uint32_t value);
// Reads the same kind of field as the plain form but takes a record number, so the caller chooses
// which record is addressed.
std::uint32_t GetFleetLinkAniTransmitAlt(const CloneImage& image, int n);
int SetFleetLinkAniTransmitAlt(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetFleetLinkPttSideTone(const CloneImage& image);
int SetFleetLinkPttSideTone(CloneImage& image, std::uint32_t value);
std::uint32_t GetFleetLinkPttSideToneAlt(const CloneImage& image, int n);
int SetFleetLinkPttSideToneAlt(CloneImage& image, int n, std::uint32_t value);

// ---- MDC1200 call records (n = call 0-15) ---------------------------------------------
// The tag bytes one by one, for copying records item by item.
std::uint32_t GetMdc1200CallId(const CloneImage& image, int n);
// Copying a record through the accessors takes this id, the four fields of byte +2 and the eight
// tag bytes. Bytes +3 to +7 have no item and so are not carried over by such a copy.
int SetMdc1200CallId(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallNotInUse(const CloneImage& image, int n);
int SetMdc1200CallNotInUse(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallType(const CloneImage& image, int n);
int SetMdc1200CallType(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallAckExp(const CloneImage& image, int n);
int SetMdc1200CallAckExp(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallRingTone(const CloneImage& image, int n);
int SetMdc1200CallRingTone(CloneImage& image, int n, std::uint32_t value);
// Text: converted through the current tag character rule both ways.
std::string GetMdc1200CallTag(const CloneImage& image, int n);
// The stored bytes depend on the tag character rule in force as well as on the text. Writing under
// one rule and reading under another can therefore show a different tag, so keep the rule the same
// across both calls.
int SetMdc1200CallTag(CloneImage& image, int n, std::string_view text);
std::uint32_t GetMdc1200CallTagByte0(const CloneImage& image, int n);
// Works on one stored tag byte as a number. Copying a tag this way moves the codes themselves,
// whereas GetMdc1200CallTag followed by SetMdc1200CallTag passes them through the character rule
// twice.
int SetMdc1200CallTagByte0(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallTagByte1(const CloneImage& image, int n);
int SetMdc1200CallTagByte1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallTagByte2(const CloneImage& image, int n);
int SetMdc1200CallTagByte2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallTagByte3(const CloneImage& image, int n);
int SetMdc1200CallTagByte3(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallTagByte4(const CloneImage& image, int n);
int SetMdc1200CallTagByte4(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallTagByte5(const CloneImage& image, int n);
int SetMdc1200CallTagByte5(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallTagByte6(const CloneImage& image, int n);
int SetMdc1200CallTagByte6(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetMdc1200CallTagByte7(const CloneImage& image, int n);
// Ends the tag and the record: the byte at +15 of call n, with call n + 1 starting right after it.
int SetMdc1200CallTagByte7(CloneImage& image, int n, std::uint32_t value);

// ---- DTMF paging (page code digits: n = page code 0-9) --------------------------------
std::uint32_t GetDtmfAniType(const CloneImage& image);
// A single bit, so two types, and one setting shared by all page codes, which is why there is no
// n.
int SetDtmfAniType(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfAutoResetBeep(const CloneImage& image);
int SetDtmfAutoResetBeep(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfAutoResetTime(const CloneImage& image);
int SetDtmfAutoResetTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfSeparateCode(const CloneImage& image);
// One digit in the high nibble of byte 0x287, so the range is 0 to 15.
int SetDtmfSeparateCode(CloneImage& image, std::uint32_t value);
std::uint32_t GetDtmfPageCodeDigit1(const CloneImage& image, int n);
// The three digits of a page code are set one at a time, so a complete change takes three calls
// with the same n, and in between the image holds a mix of old and new digits.
int SetDtmfPageCodeDigit1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetDtmfPageCodeDigit2(const CloneImage& image, int n);
// Shares its byte with digit 3, so the low nibble has to survive this write. With 0x23 stored,
// changing digit 2 to 7 should give 0x73.
int SetDtmfPageCodeDigit2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetDtmfPageCodeDigit3(const CloneImage& image, int n);
int SetDtmfPageCodeDigit3(CloneImage& image, int n, std::uint32_t value);

}  // namespace ItemMap
