/*
 * Maps named radio settings to positions in blocks 14 and 15 of a clone image and declares the
 * functions that read and write them. A table row holds the block, byte offset, width in bytes,
 * bit mask, a fifth value that varies with the layout, and last its own index in the table. Nested
 * namespaces give names to selected rows. Getters take the image as const and setters change the
 * image passed in, so the settings live in the image and this header adds only constants. Repeated
 * records have one row, for record 0, and the record number adds a fixed stride.
 */
#pragma once
// Items of blocks 14 and 15: the group member lists and group tags, the scan,
// group-scan and dual-watch settings, the channel in-use and group valid
// bitmaps, the two flash copies of the alignment bytes (layout A for model
// index 0, B otherwise, chosen on every call), the flash alignment table, the
// power-on tag, radio-link bookkeeping bytes and the tuning values.
//
// Group tags and the power-on tag are the 8 stored radio codes as they are.
#include <cstdint>
#include <string>
#include <string_view>

#include "image/CloneImage.h"
#include "image/ItemDescriptor.h"

namespace ItemMap {

// clang-format off
// Member slot k of group g at +16g+k; scan record n at +16n; group tag g at +8g.
inline constexpr ImageItemDescriptor ScanItems[] = {
    {14, 0x000, 1, 0xFF, 0x00, 0},  // ReadIndexedItem, WriteIndexedItem
    {14, 0x080, 1, 0xC0, 0x00, 1},  // ScanType
    {14, 0x080, 1, 0x08, 0x00, 2},  // ScanTalkBack
    {14, 0x080, 1, 0x07, 0x00, 3},  // ScanRevertCh
    {14, 0x081, 1, 0xFF, 0x00, 4},  // ScanPriorityCheckTime
    {14, 0x082, 1, 0xFF, 0x00, 5},  // ScanSelectCh1
    {14, 0x083, 1, 0xFF, 0x00, 6},  // ScanSelectCh2
    {14, 0x084, 1, 0x20, 0x00, 7},  // ScanPriorityCh2Scan
    {14, 0x084, 1, 0x08, 0x00, 8},  // ScanBeep
    {14, 0x084, 1, 0x04, 0x00, 9},  // ScanEdit
    {14, 0x084, 1, 0x03, 0x00, 10},  // ScanDisplay
    {14, 0x085, 1, 0xFF, 0x00, 11},  // ScanResumeTime1
    {14, 0x086, 1, 0xFF, 0x00, 12},  // ScanResumeTime2
    {14, 0x100, 1, 0xC0, 0x00, 13},  // GroupScanType (bits 7-6, as in the scan records)
    {14, 0x100, 1, 0x08, 0x00, 14},  // GroupScanTalkBack
    {14, 0x100, 1, 0x07, 0x00, 15},  // GroupScanRevertCh
    {14, 0x101, 1, 0xFF, 0x00, 16},  // GroupScanPriorityCheckTime
    {14, 0x102, 1, 0xFF, 0x00, 17},  // GroupScanSelectCh1
    {14, 0x103, 1, 0xFF, 0x00, 18},  // GroupScanSelectCh2
    {14, 0x104, 1, 0x40, 0x00, 19},  // GroupScanPriorityCh1Scan
    {14, 0x104, 1, 0x20, 0x00, 20},  // GroupScanPriorityCh2Scan
    {14, 0x104, 1, 0x08, 0x00, 21},  // GroupScanBeep
    {14, 0x104, 1, 0x04, 0x00, 22},  // GroupScanEdit
    {14, 0x104, 1, 0x03, 0x00, 23},  // GroupScanDisplay
    {14, 0x105, 1, 0xFF, 0x00, 24},  // GroupScanResumeTime1
    {14, 0x106, 1, 0xFF, 0x00, 25},  // GroupScanResumeTime2
    {14, 0x107, 1, 0xFF, 0x00, 26},
    {14, 0x110, 1, 0x08, 0x00, 27},  // DualWatchTalkBack
    {14, 0x110, 1, 0x07, 0x00, 28},  // DualWatchRevertCh
    {14, 0x111, 1, 0xFF, 0x00, 29},  // DualWatchTime
    {14, 0x114, 1, 0x40, 0x00, 30},  // Pri1DualWatch
    {14, 0x114, 1, 0x20, 0x00, 31},  // Pri2DualWatch
    {14, 0x114, 1, 0x08, 0x00, 32},  // DualWatchBeep
    {14, 0x115, 1, 0xFF, 0x00, 33},  // DualWatchResumeTime1
    {14, 0x116, 1, 0xFF, 0x00, 34},  // DualWatchResumeTime2
    {14, 0x120, 1, 0xFF, 0x00, 35},  // GroupTag
    {14, 0x121, 1, 0xFF, 0x00, 36},
    {14, 0x122, 1, 0xFF, 0x00, 37},
    {14, 0x123, 1, 0xFF, 0x00, 38},
    {14, 0x124, 1, 0xFF, 0x00, 39},
    {14, 0x125, 1, 0xFF, 0x00, 40},
    {14, 0x126, 1, 0xFF, 0x00, 41},
    {14, 0x127, 1, 0xFF, 0x00, 42},
};

// The descriptors of ScanItems the accessors use, by name.
namespace ScanItem {
// A name here is bound to an array position, not to an offset. Inserting or removing a row in
// ScanItems silently moves the names after it to other settings, so the indexes must be changed
// together with the table. An index past the end does not compile, but a wrong index inside the
// table does. The last field of a row repeats its position and helps to check this.
inline constexpr const ImageItemDescriptor& IndexedItem = ScanItems[0];
// ScanType, ScanTalkBack and ScanRevertCh share one byte, at 0x080+16n. With 0x8D in that byte,
// mask 0xC0 selects 0x80, mask 0x08 selects 0x08 and mask 0x07 selects 0x05. A write to one of
// them has to keep the bits of the other two, and also bits 0x30, which no row covers.
inline constexpr const ImageItemDescriptor& ScanType = ScanItems[1];
inline constexpr const ImageItemDescriptor& ScanTalkBack = ScanItems[2];
inline constexpr const ImageItemDescriptor& ScanRevertCh = ScanItems[3];
inline constexpr const ImageItemDescriptor& ScanPriorityCheckTime = ScanItems[4];
inline constexpr const ImageItemDescriptor& ScanSelectCh1 = ScanItems[5];
inline constexpr const ImageItemDescriptor& ScanSelectCh2 = ScanItems[6];
// First of four fields packed into the byte at 0x084+16n, with masks 0x20, 0x08, 0x04 and 0x03.
// Bit 0x40 has no row in the scan records, although the group scan byte at 0x104 uses that bit for
// priority channel 1.
inline constexpr const ImageItemDescriptor& ScanPriorityCh2Scan = ScanItems[7];
inline constexpr const ImageItemDescriptor& ScanBeep = ScanItems[8];
inline constexpr const ImageItemDescriptor& ScanEdit = ScanItems[9];
inline constexpr const ImageItemDescriptor& ScanDisplay = ScanItems[10];
inline constexpr const ImageItemDescriptor& ScanResumeTime1 = ScanItems[11];
inline constexpr const ImageItemDescriptor& ScanResumeTime2 = ScanItems[12];
// The group scan settings are a single record at 0x100, laid out like a scan record: the same
// masks at the same distance from the start. Scan record 0 has its revert field at 0x080 and the
// group scan has it at 0x100, both under mask 0x07.
inline constexpr const ImageItemDescriptor& GroupScanType = ScanItems[13];
inline constexpr const ImageItemDescriptor& GroupScanTalkBack = ScanItems[14];
inline constexpr const ImageItemDescriptor& GroupScanRevertCh = ScanItems[15];
inline constexpr const ImageItemDescriptor& GroupScanPriorityCheckTime = ScanItems[16];
inline constexpr const ImageItemDescriptor& GroupScanSelectCh1 = ScanItems[17];
inline constexpr const ImageItemDescriptor& GroupScanSelectCh2 = ScanItems[18];
// The two priority flags are separate bits, 0x40 and 0x20, so both can be set at once, which puts
// 0x60 into the byte at 0x104. The byte also carries the beep, edit and display fields.
inline constexpr const ImageItemDescriptor& GroupScanPriorityCh1Scan = ScanItems[19];
inline constexpr const ImageItemDescriptor& GroupScanPriorityCh2Scan = ScanItems[20];
inline constexpr const ImageItemDescriptor& GroupScanBeep = ScanItems[21];
inline constexpr const ImageItemDescriptor& GroupScanEdit = ScanItems[22];
inline constexpr const ImageItemDescriptor& GroupScanDisplay = ScanItems[23];
inline constexpr const ImageItemDescriptor& GroupScanResumeTime1 = ScanItems[24];
inline constexpr const ImageItemDescriptor& GroupScanResumeTime2 = ScanItems[25];
// The index goes from 25 to 27 because row 26, the byte at 0x107, has no name. The dual-watch
// record starts at 0x110 and keeps the talk-back and revert masks of the scan records, but has no
// row for the type bits 0xC0.
inline constexpr const ImageItemDescriptor& DualWatchTalkBack = ScanItems[27];
inline constexpr const ImageItemDescriptor& DualWatchRevertCh = ScanItems[28];
inline constexpr const ImageItemDescriptor& DualWatchTime = ScanItems[29];
// Uses the same bits as the group scan priority flags, 0x40 for the first and 0x20 for the second,
// but in the byte at 0x114. The beep flag at 0x08 shares that byte.
inline constexpr const ImageItemDescriptor& Pri1DualWatch = ScanItems[30];
inline constexpr const ImageItemDescriptor& Pri2DualWatch = ScanItems[31];
inline constexpr const ImageItemDescriptor& DualWatchBeep = ScanItems[32];
// The resume times sit at +5 and +6 from the start of the record, as they do for scan and group
// scan, here 0x115 and 0x116. Each takes a whole byte, so no neighbouring bits are involved.
inline constexpr const ImageItemDescriptor& DualWatchResumeTime1 = ScanItems[33];
inline constexpr const ImageItemDescriptor& DualWatchResumeTime2 = ScanItems[34];
// Names only the first byte of the first tag; rows 36 to 42 describe the other seven bytes. Tags
// are 8 bytes apart, so group 3 has its tag at 0x120+24 = 0x138, up to 0x13F. Group 7 ends at
// 0x15F, below the bitmaps at 0x180.
inline constexpr const ImageItemDescriptor& GroupTag = ScanItems[35];
}  // namespace ScanItem

// Bit n at byte n/8, bit 7-(n mod 8).
inline constexpr ImageItemDescriptor ChannelBitmapItems[] = {
    {14, 0x180, 1, 0x01, 0x00, 0},  // channel in-use bitmap (bit 0 = in use)
    {14, 0x190, 1, 0x01, 0x00, 1},  // group valid bitmap (bit 0 = valid)
};

// The descriptors of ChannelBitmapItems the accessors use, by name.
namespace ChannelBitmapItem {
// The row gives the start of the bitmap; its mask 0x01 is not the mask for a given channel.
// Channel 10 is in byte 10/8 = 1, at 0x181, under bit 7-2 = 5, mask 0x20. The sense is inverted: a
// clear bit means in use, so a byte of 0xFF marks eight free channels and a byte of 0x00 marks
// eight used ones.
inline constexpr const ImageItemDescriptor& InUseBitmap = ChannelBitmapItems[0];
// Inverted like the in-use bitmap: a clear bit means the group is valid. Eight groups fit into the
// one byte at 0x190, with group 0 at mask 0x80 and group 7 at mask 0x01. The base lies 16 bytes
// after the channel bitmap, which leaves that one room for 128 channels.
inline constexpr const ImageItemDescriptor& GroupValidBitmap = ChannelBitmapItems[1];
}  // namespace ChannelBitmapItem

// Layout A of the alignment bytes. Row 0 is a two-byte view of the same bytes as rows 1 and 2, so
// a write through one view changes what the other reads. The offsets and masks equal those of
// layout B; only the fifth value differs, in rows 3 to 5, 7 to 9, 21 and 28 to 31. No row covers
// offset 0x295.
inline constexpr ImageItemDescriptor AlignItemsA[] = {
    {14, 0x280, 2, 0xFFFF, 0x00, 0},
    {14, 0x280, 1, 0xFF, 0x00, 1},
    {14, 0x281, 1, 0xFF, 0x00, 2},
    {14, 0x282, 1, 0xFF, 0x1F, 3},  // AlignIntMicGain
    {14, 0x283, 1, 0xFF, 0x1F, 4},  // AlignExtMicGain
    {14, 0x284, 1, 0xFF, 0x1F, 5},  // AlignExtMicGain2
    {14, 0x285, 1, 0xFF, 0x00, 6},
    {14, 0x286, 1, 0xFF, 0x0F, 7},
    {14, 0x287, 1, 0xFF, 0x0F, 8},
    {14, 0x288, 1, 0xFF, 0x0F, 9},
    {14, 0x289, 1, 0xFF, 0x00, 10},
    {14, 0x28A, 1, 0xFF, 0x00, 11},
    {14, 0x28B, 1, 0xFF, 0x00, 12},
    {14, 0x28C, 1, 0xFF, 0x00, 13},
    {14, 0x28D, 1, 0xFF, 0x00, 14},
    {14, 0x28E, 1, 0xFF, 0x00, 15},
    {14, 0x28F, 1, 0xFF, 0x00, 16},
    {14, 0x290, 1, 0xFF, 0x00, 17},
    {14, 0x291, 1, 0xFF, 0x00, 18},
    {14, 0x292, 1, 0xFF, 0x00, 19},
    {14, 0x293, 1, 0xFF, 0x00, 20},
    {14, 0x294, 1, 0xFF, 0x0F, 21},
    {14, 0x296, 1, 0xFF, 0x00, 22},  // AlignBaseKind1
    {14, 0x297, 1, 0xFF, 0x00, 23},  // AlignBaseKind2
    {14, 0x298, 1, 0xFF, 0x00, 24},  // AlignBaseKind3
    {14, 0x299, 1, 0xFF, 0x00, 25},  // AlignBaseKind4
    {14, 0x29A, 1, 0xFF, 0x00, 26},  // AlignBaseKind5
    {14, 0x29B, 1, 0xFF, 0x00, 27},  // AlignBaseKind6
    {14, 0x29C, 1, 0xFF, 0x1F, 28},  // AlignBaseKind7
    {14, 0x29D, 1, 0xFF, 0x1F, 29},  // AlignBaseKind8
    {14, 0x29E, 1, 0xFF, 0x1F, 30},  // AlignBaseKind9
    {14, 0x29F, 1, 0xFF, 0x1F, 31},  // AlignBaseKind10
    {14, 0x2A0, 1, 0xFF, 0x00, 32},  // AlignBaseKind11
    {14, 0x2A1, 1, 0xFF, 0x00, 33},
    {14, 0x2A2, 1, 0xFF, 0x00, 34},
};

// The descriptors of AlignItemsA the accessors use, by name.
namespace AlignItemA {
// AlignItemA and AlignItemB use the same names for the same positions, so a caller picks the
// namespace by model and then the same name. The three microphone rows carry 0x1F in this layout
// and 0x00 in B, so taking the row from the wrong layout finds the right byte with the wrong fifth
// value.
inline constexpr const ImageItemDescriptor& AlignIntMicGain = AlignItemsA[3];
inline constexpr const ImageItemDescriptor& AlignExtMicGain = AlignItemsA[4];
inline constexpr const ImageItemDescriptor& AlignExtMicGain2 = AlignItemsA[5];
// Base kind k is row 21+k at offset 0x295+k. Kind 1 is therefore row 22 at 0x296, and kind 11 is
// row 32 at 0x2A0.
inline constexpr const ImageItemDescriptor& AlignBaseKind1 = AlignItemsA[22];
inline constexpr const ImageItemDescriptor& AlignBaseKind2 = AlignItemsA[23];
inline constexpr const ImageItemDescriptor& AlignBaseKind3 = AlignItemsA[24];
inline constexpr const ImageItemDescriptor& AlignBaseKind4 = AlignItemsA[25];
inline constexpr const ImageItemDescriptor& AlignBaseKind5 = AlignItemsA[26];
inline constexpr const ImageItemDescriptor& AlignBaseKind6 = AlignItemsA[27];
// Kinds 7 to 10 are the base kinds whose fifth value is 0x1F in this layout. The table rows for
// the same kinds, AlignTableKind7 to AlignTableKind10, carry 0x1F in layout A as well, so base and
// table entries of a kind agree.
inline constexpr const ImageItemDescriptor& AlignBaseKind7 = AlignItemsA[28];
inline constexpr const ImageItemDescriptor& AlignBaseKind8 = AlignItemsA[29];
inline constexpr const ImageItemDescriptor& AlignBaseKind9 = AlignItemsA[30];
inline constexpr const ImageItemDescriptor& AlignBaseKind10 = AlignItemsA[31];
// The last base kind with a name. Rows 33 and 34 follow it at 0x2A1 and 0x2A2 without names, and
// the alignment table goes on to kind 13, so the two sets of kinds do not have the same length.
inline constexpr const ImageItemDescriptor& AlignBaseKind11 = AlignItemsA[32];
}  // namespace AlignItemA

// Layout B: the same 35 rows in the same order as AlignItemsA, with 0x00 as the fifth value
// throughout. Keep both tables in step when a row is added or moved, because the name lists of A
// and B use identical indexes.
inline constexpr ImageItemDescriptor AlignItemsB[] = {
    {14, 0x280, 2, 0xFFFF, 0x00, 0},
    {14, 0x280, 1, 0xFF, 0x00, 1},
    {14, 0x281, 1, 0xFF, 0x00, 2},
    {14, 0x282, 1, 0xFF, 0x00, 3},  // AlignIntMicGain
    {14, 0x283, 1, 0xFF, 0x00, 4},  // AlignExtMicGain
    {14, 0x284, 1, 0xFF, 0x00, 5},  // AlignExtMicGain2
    {14, 0x285, 1, 0xFF, 0x00, 6},
    {14, 0x286, 1, 0xFF, 0x00, 7},
    {14, 0x287, 1, 0xFF, 0x00, 8},
    {14, 0x288, 1, 0xFF, 0x00, 9},
    {14, 0x289, 1, 0xFF, 0x00, 10},
    {14, 0x28A, 1, 0xFF, 0x00, 11},
    {14, 0x28B, 1, 0xFF, 0x00, 12},
    {14, 0x28C, 1, 0xFF, 0x00, 13},
    {14, 0x28D, 1, 0xFF, 0x00, 14},
    {14, 0x28E, 1, 0xFF, 0x00, 15},
    {14, 0x28F, 1, 0xFF, 0x00, 16},
    {14, 0x290, 1, 0xFF, 0x00, 17},
    {14, 0x291, 1, 0xFF, 0x00, 18},
    {14, 0x292, 1, 0xFF, 0x00, 19},
    {14, 0x293, 1, 0xFF, 0x00, 20},
    {14, 0x294, 1, 0xFF, 0x00, 21},
    {14, 0x296, 1, 0xFF, 0x00, 22},  // AlignBaseKind1
    {14, 0x297, 1, 0xFF, 0x00, 23},  // AlignBaseKind2
    {14, 0x298, 1, 0xFF, 0x00, 24},  // AlignBaseKind3
    {14, 0x299, 1, 0xFF, 0x00, 25},  // AlignBaseKind4
    {14, 0x29A, 1, 0xFF, 0x00, 26},  // AlignBaseKind5
    {14, 0x29B, 1, 0xFF, 0x00, 27},  // AlignBaseKind6
    {14, 0x29C, 1, 0xFF, 0x00, 28},  // AlignBaseKind7
    {14, 0x29D, 1, 0xFF, 0x00, 29},  // AlignBaseKind8
    {14, 0x29E, 1, 0xFF, 0x00, 30},  // AlignBaseKind9
    {14, 0x29F, 1, 0xFF, 0x00, 31},  // AlignBaseKind10
    {14, 0x2A0, 1, 0xFF, 0x00, 32},  // AlignBaseKind11
    {14, 0x2A1, 1, 0xFF, 0x00, 33},
    {14, 0x2A2, 1, 0xFF, 0x00, 34},
};

// The descriptors of AlignItemsB the accessors use, by name.
namespace AlignItemB {
// The indexes from here on must match those in AlignItemA name by name. If they drift apart, the
// same accessor would reach different bytes depending on the model.
inline constexpr const ImageItemDescriptor& AlignIntMicGain = AlignItemsB[3];
inline constexpr const ImageItemDescriptor& AlignExtMicGain = AlignItemsB[4];
inline constexpr const ImageItemDescriptor& AlignExtMicGain2 = AlignItemsB[5];
inline constexpr const ImageItemDescriptor& AlignBaseKind1 = AlignItemsB[22];
inline constexpr const ImageItemDescriptor& AlignBaseKind2 = AlignItemsB[23];
inline constexpr const ImageItemDescriptor& AlignBaseKind3 = AlignItemsB[24];
inline constexpr const ImageItemDescriptor& AlignBaseKind4 = AlignItemsB[25];
inline constexpr const ImageItemDescriptor& AlignBaseKind5 = AlignItemsB[26];
inline constexpr const ImageItemDescriptor& AlignBaseKind6 = AlignItemsB[27];
// For kinds 7 to 10 the choice of layout matters, since A has 0x1F where these rows have 0x00. For
// the other base kinds the rows of A and B are identical.
inline constexpr const ImageItemDescriptor& AlignBaseKind7 = AlignItemsB[28];
inline constexpr const ImageItemDescriptor& AlignBaseKind8 = AlignItemsB[29];
inline constexpr const ImageItemDescriptor& AlignBaseKind9 = AlignItemsB[30];
inline constexpr const ImageItemDescriptor& AlignBaseKind10 = AlignItemsB[31];
inline constexpr const ImageItemDescriptor& AlignBaseKind11 = AlignItemsB[32];
}  // namespace AlignItemB

// Alignment table row n (frequency point n) at +16n: the point (little-endian,
// 100 kHz units), then the value of adjustment kind k at byte 1+k.
inline constexpr ImageItemDescriptor AlignExtraItemsA[] = {
    {14, 0x300, 2, 0xFFFF, 0x00, 0},
    {14, 0x300, 1, 0xFF, 0x00, 1},  // AlignTablePoint (low byte)
    {14, 0x301, 1, 0xFF, 0x00, 2},  // AlignTablePoint (high byte)
    {14, 0x302, 1, 0xFF, 0x00, 3},  // AlignTableKind1
    {14, 0x303, 1, 0xFF, 0x00, 4},  // AlignTableKind2
    {14, 0x304, 1, 0xFF, 0x00, 5},  // AlignTableKind3
    {14, 0x305, 1, 0xFF, 0x00, 6},  // AlignTableKind4
    {14, 0x306, 1, 0xFF, 0x00, 7},  // AlignTableKind5
    {14, 0x307, 1, 0xFF, 0x00, 8},  // AlignTableKind6
    {14, 0x308, 1, 0xFF, 0x1F, 9},  // AlignTableKind7
    {14, 0x309, 1, 0xFF, 0x1F, 10},  // AlignTableKind8
    {14, 0x30A, 1, 0xFF, 0x1F, 11},  // AlignTableKind9
    {14, 0x30B, 1, 0xFF, 0x1F, 12},  // AlignTableKind10
    {14, 0x30C, 1, 0xFF, 0x00, 13},  // AlignTableKind11
    {14, 0x30D, 1, 0xFF, 0x0F, 14},  // AlignTableKind12
    {14, 0x30E, 1, 0xFF, 0x0F, 15},  // AlignTableKind13
};

// The descriptors of AlignExtraItemsA the accessors use, by name.
namespace AlignExtraItemA {
// Low byte of the frequency point, with the high byte at the next offset. A point of 146.0 MHz is
// 1460 in 100 kHz units, or 0x05B4, which is stored as 0xB4 at 0x300 and 0x05 at 0x301 in table
// row 0.
inline constexpr const ImageItemDescriptor& AlignTablePointLow = AlignExtraItemsA[1];
// The pair forms one value: high byte times 256 plus low byte, so 0x05 and 0xB4 give 1460. Both
// bytes have to be written, since changing one alone leaves a frequency mixed from the old and new
// values.
inline constexpr const ImageItemDescriptor& AlignTablePointHigh = AlignExtraItemsA[2];
// Table kind k is descriptor row 2+k at byte 1+k of a 16-byte record. Kind 5 at frequency point 3
// is thus at 0x300+48+6 = 0x336. The descriptor gives the place for point 0 only.
inline constexpr const ImageItemDescriptor& AlignTableKind1 = AlignExtraItemsA[3];
inline constexpr const ImageItemDescriptor& AlignTableKind2 = AlignExtraItemsA[4];
inline constexpr const ImageItemDescriptor& AlignTableKind3 = AlignExtraItemsA[5];
inline constexpr const ImageItemDescriptor& AlignTableKind4 = AlignExtraItemsA[6];
inline constexpr const ImageItemDescriptor& AlignTableKind5 = AlignExtraItemsA[7];
inline constexpr const ImageItemDescriptor& AlignTableKind6 = AlignExtraItemsA[8];
// Kinds 7 to 10 are the entries on which the two table layouts disagree: 0x1F here, 0x00 in
// AlignExtraItemsB.
inline constexpr const ImageItemDescriptor& AlignTableKind7 = AlignExtraItemsA[9];
inline constexpr const ImageItemDescriptor& AlignTableKind8 = AlignExtraItemsA[10];
inline constexpr const ImageItemDescriptor& AlignTableKind9 = AlignExtraItemsA[11];
inline constexpr const ImageItemDescriptor& AlignTableKind10 = AlignExtraItemsA[12];
inline constexpr const ImageItemDescriptor& AlignTableKind11 = AlignExtraItemsA[13];
// Kinds 12 and 13 carry 0x0F in both layouts and exist only in the table; there is no base kind
// for them in AlignItemsA or AlignItemsB.
inline constexpr const ImageItemDescriptor& AlignTableKind12 = AlignExtraItemsA[14];
inline constexpr const ImageItemDescriptor& AlignTableKind13 = AlignExtraItemsA[15];
}  // namespace AlignExtraItemA

// Layout B of the alignment table. It differs from AlignExtraItemsA only in rows 9 to 12, kinds 7
// to 10. Rows 14 and 15 keep 0x0F here, so this table is not all 0x00 in the fifth field as
// AlignItemsB is.
inline constexpr ImageItemDescriptor AlignExtraItemsB[] = {
    {14, 0x300, 2, 0xFFFF, 0x00, 0},
    {14, 0x300, 1, 0xFF, 0x00, 1},
    {14, 0x301, 1, 0xFF, 0x00, 2},
    {14, 0x302, 1, 0xFF, 0x00, 3},  // AlignTableKind1
    {14, 0x303, 1, 0xFF, 0x00, 4},  // AlignTableKind2
    {14, 0x304, 1, 0xFF, 0x00, 5},  // AlignTableKind3
    {14, 0x305, 1, 0xFF, 0x00, 6},  // AlignTableKind4
    {14, 0x306, 1, 0xFF, 0x00, 7},  // AlignTableKind5
    {14, 0x307, 1, 0xFF, 0x00, 8},  // AlignTableKind6
    {14, 0x308, 1, 0xFF, 0x00, 9},  // AlignTableKind7
    {14, 0x309, 1, 0xFF, 0x00, 10},  // AlignTableKind8
    {14, 0x30A, 1, 0xFF, 0x00, 11},  // AlignTableKind9
    {14, 0x30B, 1, 0xFF, 0x00, 12},  // AlignTableKind10
    {14, 0x30C, 1, 0xFF, 0x00, 13},  // AlignTableKind11
    {14, 0x30D, 1, 0xFF, 0x0F, 14},  // AlignTableKind12
    {14, 0x30E, 1, 0xFF, 0x0F, 15},  // AlignTableKind13
};

// The descriptors of AlignExtraItemsB the accessors use, by name.
namespace AlignExtraItemB {
// The names start at kind 1 and leave out the frequency point. Its two byte rows are identical in
// both layouts, so the pair named in AlignExtraItemA describes the right bytes for either model.
inline constexpr const ImageItemDescriptor& AlignTableKind1 = AlignExtraItemsB[3];
inline constexpr const ImageItemDescriptor& AlignTableKind2 = AlignExtraItemsB[4];
inline constexpr const ImageItemDescriptor& AlignTableKind3 = AlignExtraItemsB[5];
inline constexpr const ImageItemDescriptor& AlignTableKind4 = AlignExtraItemsB[6];
inline constexpr const ImageItemDescriptor& AlignTableKind5 = AlignExtraItemsB[7];
inline constexpr const ImageItemDescriptor& AlignTableKind6 = AlignExtraItemsB[8];
// Same index as in AlignExtraItemA, but the row holds 0x00 where that one holds 0x1F. The layout
// therefore has to be settled before a value of kinds 7 to 10 is read or written.
inline constexpr const ImageItemDescriptor& AlignTableKind7 = AlignExtraItemsB[9];
inline constexpr const ImageItemDescriptor& AlignTableKind8 = AlignExtraItemsB[10];
inline constexpr const ImageItemDescriptor& AlignTableKind9 = AlignExtraItemsB[11];
inline constexpr const ImageItemDescriptor& AlignTableKind10 = AlignExtraItemsB[12];
inline constexpr const ImageItemDescriptor& AlignTableKind11 = AlignExtraItemsB[13];
// Identical to the layout A row, 0x0F included, so kind 12 and kind 13 do not depend on the layout
// chosen.
inline constexpr const ImageItemDescriptor& AlignTableKind12 = AlignExtraItemsB[14];
inline constexpr const ImageItemDescriptor& AlignTableKind13 = AlignExtraItemsB[15];
}  // namespace AlignExtraItemB

// One row for each of the eight codes of the tag, at consecutive bytes 0x000 to 0x007 of block 15.
// Unlike the group tags in block 14, there is a single tag and no stride.
inline constexpr ImageItemDescriptor PowerOnTagItems[] = {
    {15, 0x000, 1, 0xFF, 0x00, 0},  // GetPowerOnTag, SetText4000
    {15, 0x001, 1, 0xFF, 0x00, 1},
    {15, 0x002, 1, 0xFF, 0x00, 2},
    {15, 0x003, 1, 0xFF, 0x00, 3},
    {15, 0x004, 1, 0xFF, 0x00, 4},
    {15, 0x005, 1, 0xFF, 0x00, 5},
    {15, 0x006, 1, 0xFF, 0x00, 6},
    {15, 0x007, 1, 0xFF, 0x00, 7},
};

// The descriptors of PowerOnTagItems the accessors use, by name.
namespace PowerOnTagItem {
// Stands for the start of the tag; code i is i bytes further on, so the last is at 0x007.
inline constexpr const ImageItemDescriptor& PowerOnTag = PowerOnTagItems[0];
}  // namespace PowerOnTagItem

// Bookkeeping bytes scattered over block 15, not a packed record: the offsets jump from 0x100 to
// 0x172 and on to 0x1F3, and the bytes between them have no row here. Row 0 is two bytes wide, and
// row 2 covers only bit 0 of 0x173, so the other seven bits of that byte belong to no row.
inline constexpr ImageItemDescriptor FlashInfoItems[] = {
    {15, 0x100, 2, 0xFFFF, 0x00, 0},
    {15, 0x172, 1, 0xFF, 0x00, 1},
    {15, 0x173, 1, 0x01, 0x00, 2},
    {15, 0x174, 1, 0xFF, 0x00, 3},
    {15, 0x180, 1, 0xFF, 0x00, 4},
    {15, 0x1F3, 1, 0xFF, 0x00, 5},
};

// The block 15 counterpart of AlignItemsA: same offsets, masks and fifth values, only the block
// number differs. Row i here and row i there describe the same alignment byte in the two blocks,
// so a change to one table needs the same change in the other. Row 0 again overlaps rows 1 and 2.
inline constexpr ImageItemDescriptor AlignFlashItemsA[] = {
    {15, 0x280, 2, 0xFFFF, 0x00, 0},
    {15, 0x280, 1, 0xFF, 0x00, 1},
    {15, 0x281, 1, 0xFF, 0x00, 2},
    {15, 0x282, 1, 0xFF, 0x1F, 3},
    {15, 0x283, 1, 0xFF, 0x1F, 4},
    {15, 0x284, 1, 0xFF, 0x1F, 5},
    {15, 0x285, 1, 0xFF, 0x00, 6},
    {15, 0x286, 1, 0xFF, 0x0F, 7},
    {15, 0x287, 1, 0xFF, 0x0F, 8},
    {15, 0x288, 1, 0xFF, 0x0F, 9},
    {15, 0x289, 1, 0xFF, 0x00, 10},
    {15, 0x28A, 1, 0xFF, 0x00, 11},
    {15, 0x28B, 1, 0xFF, 0x00, 12},
    {15, 0x28C, 1, 0xFF, 0x00, 13},
    {15, 0x28D, 1, 0xFF, 0x00, 14},
    {15, 0x28E, 1, 0xFF, 0x00, 15},
    {15, 0x28F, 1, 0xFF, 0x00, 16},
    {15, 0x290, 1, 0xFF, 0x00, 17},
    {15, 0x291, 1, 0xFF, 0x00, 18},
    {15, 0x292, 1, 0xFF, 0x00, 19},
    {15, 0x293, 1, 0xFF, 0x00, 20},
    {15, 0x294, 1, 0xFF, 0x0F, 21},
    {15, 0x296, 1, 0xFF, 0x00, 22},
    {15, 0x297, 1, 0xFF, 0x00, 23},
    {15, 0x298, 1, 0xFF, 0x00, 24},
    {15, 0x299, 1, 0xFF, 0x00, 25},
    {15, 0x29A, 1, 0xFF, 0x00, 26},
    {15, 0x29B, 1, 0xFF, 0x00, 27},
    {15, 0x29C, 1, 0xFF, 0x1F, 28},
    {15, 0x29D, 1, 0xFF, 0x1F, 29},
    {15, 0x29E, 1, 0xFF, 0x1F, 30},
    {15, 0x29F, 1, 0xFF, 0x1F, 31},
    {15, 0x2A0, 1, 0xFF, 0x00, 32},
    {15, 0x2A1, 1, 0xFF, 0x00, 33},
    {15, 0x2A2, 1, 0xFF, 0x00, 34},
};

// The block 15 counterpart of AlignItemsB, with 0x00 as the fifth value in all rows. Against
// AlignFlashItemsA it differs in rows 3 to 5, 7 to 9, 21 and 28 to 31, the same rows that separate
// the two layouts in block 14.
inline constexpr ImageItemDescriptor AlignFlashItemsB[] = {
    {15, 0x280, 2, 0xFFFF, 0x00, 0},
    {15, 0x280, 1, 0xFF, 0x00, 1},
    {15, 0x281, 1, 0xFF, 0x00, 2},
    {15, 0x282, 1, 0xFF, 0x00, 3},
    {15, 0x283, 1, 0xFF, 0x00, 4},
    {15, 0x284, 1, 0xFF, 0x00, 5},
    {15, 0x285, 1, 0xFF, 0x00, 6},
    {15, 0x286, 1, 0xFF, 0x00, 7},
    {15, 0x287, 1, 0xFF, 0x00, 8},
    {15, 0x288, 1, 0xFF, 0x00, 9},
    {15, 0x289, 1, 0xFF, 0x00, 10},
    {15, 0x28A, 1, 0xFF, 0x00, 11},
    {15, 0x28B, 1, 0xFF, 0x00, 12},
    {15, 0x28C, 1, 0xFF, 0x00, 13},
    {15, 0x28D, 1, 0xFF, 0x00, 14},
    {15, 0x28E, 1, 0xFF, 0x00, 15},
    {15, 0x28F, 1, 0xFF, 0x00, 16},
    {15, 0x290, 1, 0xFF, 0x00, 17},
    {15, 0x291, 1, 0xFF, 0x00, 18},
    {15, 0x292, 1, 0xFF, 0x00, 19},
    {15, 0x293, 1, 0xFF, 0x00, 20},
    {15, 0x294, 1, 0xFF, 0x00, 21},
    {15, 0x296, 1, 0xFF, 0x00, 22},
    {15, 0x297, 1, 0xFF, 0x00, 23},
    {15, 0x298, 1, 0xFF, 0x00, 24},
    {15, 0x299, 1, 0xFF, 0x00, 25},
    {15, 0x29A, 1, 0xFF, 0x00, 26},
    {15, 0x29B, 1, 0xFF, 0x00, 27},
    {15, 0x29C, 1, 0xFF, 0x00, 28},
    {15, 0x29D, 1, 0xFF, 0x00, 29},
    {15, 0x29E, 1, 0xFF, 0x00, 30},
    {15, 0x29F, 1, 0xFF, 0x00, 31},
    {15, 0x2A0, 1, 0xFF, 0x00, 32},
    {15, 0x2A1, 1, 0xFF, 0x00, 33},
    {15, 0x2A2, 1, 0xFF, 0x00, 34},
};

// Uses offsets 0x300 to 0x30E like the alignment table, but in block 15, so the block number is
// what keeps the two apart. There is one set of rows for all models, with 0x00 as the fifth value.
// Row 0 is the two-byte view of the bytes in rows 1 and 2.
inline constexpr ImageItemDescriptor TuneItems[] = {
    {15, 0x300, 2, 0xFFFF, 0x00, 0},
    {15, 0x300, 1, 0xFF, 0x00, 1},
    {15, 0x301, 1, 0xFF, 0x00, 2},
    {15, 0x302, 1, 0xFF, 0x00, 3},
    {15, 0x303, 1, 0xFF, 0x00, 4},
    {15, 0x304, 1, 0xFF, 0x00, 5},
    {15, 0x305, 1, 0xFF, 0x00, 6},
    {15, 0x306, 1, 0xFF, 0x00, 7},
    {15, 0x307, 1, 0xFF, 0x00, 8},
    {15, 0x308, 1, 0xFF, 0x00, 9},
    {15, 0x309, 1, 0xFF, 0x00, 10},
    {15, 0x30A, 1, 0xFF, 0x00, 11},
    {15, 0x30B, 1, 0xFF, 0x00, 12},
    {15, 0x30C, 1, 0xFF, 0x00, 13},
    {15, 0x30D, 1, 0xFF, 0x00, 14},
    {15, 0x30E, 1, 0xFF, 0x00, 15},
};
// clang-format on

// ---- Group member lists ---------------------------------------------------------------
inline constexpr int GroupCount = 8;
// Eight groups of 16 slots take 128 bytes, 0x000 to 0x07F, and so fill the space up to the first
// scan record at 0x080. Raising either count would make the member lists run into the scan
// records.
inline constexpr int GroupSlotCount = 16;
// The channel index in slot `position` of group `group`, 0xFF for an empty
// slot; a group or slot outside the table reads 0xFF and writes nothing.
std::uint32_t ReadIndexedItem(const CloneImage& image, int group, int position);
// The slot is at 16*group+position, so position 5 of group 2 is byte 0x25. A slot is one byte and
// 0xFF marks it as empty, which leaves 0 to 0xFE for channel indexes; writing 0xFF clears the
// slot. A read of 0xFF does not tell an empty slot from a group or position outside the table.
int WriteIndexedItem(CloneImage& image, int group, int position, std::uint32_t value);

// ---- Scan records (n = scan record 0-7), group scan, dual watch -----------------------
std::uint32_t GetScanType(const CloneImage& image, int n);
// Record n starts at 0x080+16n, so record 7 is at 0x0F0. Record 8 would fall on 0x100, the group
// scan settings, and record 9 on 0x110, the dual-watch settings, which is why n ends at 7. The
// type has two bits, room for four settings.
int SetScanType(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanTalkBack(const CloneImage& image, int n);
int SetScanTalkBack(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanRevertCh(const CloneImage& image, int n);
// The field is three bits wide, mask 0x07, so it can hold eight different choices. It names a way
// of reverting and is too narrow for a channel index.
int SetScanRevertCh(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanPriorityCheckTime(const CloneImage& image, int n);
int SetScanPriorityCheckTime(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanSelectCh1(const CloneImage& image, int n);
// The channel selections take a full byte each, at +2 and +3 of the record, unlike the flags
// packed into +0 and +4.
int SetScanSelectCh1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanSelectCh2(const CloneImage& image, int n);
int SetScanSelectCh2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanPriorityCh2Scan(const CloneImage& image, int n);
// Applies to the second priority channel only; the scan records have no accessor for the first,
// while group scan has one for each.
int SetScanPriorityCh2Scan(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanBeep(const CloneImage& image, int n);
int SetScanBeep(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanEdit(const CloneImage& image, int n);
int SetScanEdit(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanDisplay(const CloneImage& image, int n);
// Two bits at the bottom of the byte at +4, so four settings fit. Edit, beep and the priority flag
// lie directly above them in the same byte.
int SetScanDisplay(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanResumeTime1(const CloneImage& image, int n);
int SetScanResumeTime1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetScanResumeTime2(const CloneImage& image, int n);
int SetScanResumeTime2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetGroupScanType(const CloneImage& image);
// The group scan functions take no record number, because the image holds one such record for all
// groups.
int SetGroupScanType(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanTalkBack(const CloneImage& image);
int SetGroupScanTalkBack(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanRevertCh(const CloneImage& image);
int SetGroupScanRevertCh(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanPriorityCheckTime(const CloneImage& image);
int SetGroupScanPriorityCheckTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanSelectCh1(const CloneImage& image);
int SetGroupScanSelectCh1(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanSelectCh2(const CloneImage& image);
int SetGroupScanSelectCh2(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanPriorityCh1Scan(const CloneImage& image);
// Changes bit 0x40 alone; the second priority channel has its own setter on bit 0x20, so turning
// one on does not choose between them.
int SetGroupScanPriorityCh1Scan(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanPriorityCh2Scan(const CloneImage& image);
int SetGroupScanPriorityCh2Scan(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanBeep(const CloneImage& image);
int SetGroupScanBeep(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanEdit(const CloneImage& image);
int SetGroupScanEdit(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanDisplay(const CloneImage& image);
int SetGroupScanDisplay(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanResumeTime1(const CloneImage& image);
int SetGroupScanResumeTime1(CloneImage& image, std::uint32_t value);
std::uint32_t GetGroupScanResumeTime2(const CloneImage& image);
int SetGroupScanResumeTime2(CloneImage& image, std::uint32_t value);
std::uint32_t GetDualWatchTalkBack(const CloneImage& image);
// The dual-watch record, like the group scan record, exists once per image, so these functions
// take no index.
int SetDualWatchTalkBack(CloneImage& image, std::uint32_t value);
std::uint32_t GetDualWatchRevertCh(const CloneImage& image);
int SetDualWatchRevertCh(CloneImage& image, std::uint32_t value);
std::uint32_t GetDualWatchTime(const CloneImage& image);
// A whole byte at 0x111, the place where the scan records keep their priority check time. The two
// bytes after it, where those records keep the selected channels, have no row for dual watch.
int SetDualWatchTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetPri1DualWatch(const CloneImage& image);
int SetPri1DualWatch(CloneImage& image, std::uint32_t value);
std::uint32_t GetPri2DualWatch(const CloneImage& image);
int SetPri2DualWatch(CloneImage& image, std::uint32_t value);
std::uint32_t GetDualWatchBeep(const CloneImage& image);
int SetDualWatchBeep(CloneImage& image, std::uint32_t value);
std::uint32_t GetDualWatchResumeTime1(const CloneImage& image);
int SetDualWatchResumeTime1(CloneImage& image, std::uint32_t value);
std::uint32_t GetDualWatchResumeTime2(const CloneImage& image);
int SetDualWatchResumeTime2(CloneImage& image, std::uint32_t value);
// Raw: the group's 8-byte tag as radio codes; TagCodesToText and
// TagTextToCodes convert it for a screen.
std::string GetGroupTag(const CloneImage& image, int n);
// The text is the stored form, so screen text has to go through TagTextToCodes first. The length
// comes from the view: one made from a plain char pointer ends at the first zero byte, so codes
// that may contain zero need a view with an explicit length.
int SetGroupTag(CloneImage& image, int n, std::string_view text);

// ---- Alignment bytes of block 14, in the image's layout -------------------------------
// Reference levels of the three microphone gains, and the base values of
// adjustment kinds 1-11.
std::uint32_t GetAlignIntMicGain(const CloneImage& image);
// The layout is picked anew on each call, from the model index of the image. If that index changes
// between a set and a get, the same byte is handled with the other layout's row.
int SetAlignIntMicGain(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignExtMicGain(const CloneImage& image);
int SetAlignExtMicGain(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignExtMicGain2(const CloneImage& image);
int SetAlignExtMicGain2(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind1(const CloneImage& image);
// A base kind is one value for the whole image, while the table function of the same kind number
// holds one value per frequency point. Changing the base leaves the 16 table bytes of that kind at
// other addresses, so the two are set separately.
int SetAlignBaseKind1(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind2(const CloneImage& image);
int SetAlignBaseKind2(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind3(const CloneImage& image);
int SetAlignBaseKind3(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind4(const CloneImage& image);
int SetAlignBaseKind4(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind5(const CloneImage& image);
int SetAlignBaseKind5(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind6(const CloneImage& image);
int SetAlignBaseKind6(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind7(const CloneImage& image);
// Kinds 7 to 10 are the base kinds for which the layouts have different rows, so these are the
// ones to test with both model index 0 and another index after a change here.
int SetAlignBaseKind7(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind8(const CloneImage& image);
int SetAlignBaseKind8(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind9(const CloneImage& image);
int SetAlignBaseKind9(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind10(const CloneImage& image);
int SetAlignBaseKind10(CloneImage& image, std::uint32_t value);
std::uint32_t GetAlignBaseKind11(const CloneImage& image);
int SetAlignBaseKind11(CloneImage& image, std::uint32_t value);

// ---- Alignment table of block 14 (n = frequency point 0-15) ---------------------------
std::uint32_t GetAlignTablePoint(const CloneImage& image, int n);
// The value is in units of 100 kHz, so 1460 means 146.0 MHz. Two bytes hold it, which limits it to
// 65535. Point n is stored at 0x300+16n, and point 15 at 0x3F0.
int SetAlignTablePoint(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind1(const CloneImage& image, int n);
// Addresses one byte inside the record of point n, so the frequency and the other kinds of that
// point are separate bytes. For n = 15 kind 1 is at 0x3F2.
int SetAlignTableKind1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind2(const CloneImage& image, int n);
int SetAlignTableKind2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind3(const CloneImage& image, int n);
int SetAlignTableKind3(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind4(const CloneImage& image, int n);
int SetAlignTableKind4(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind5(const CloneImage& image, int n);
int SetAlignTableKind5(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind6(const CloneImage& image, int n);
int SetAlignTableKind6(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind7(const CloneImage& image, int n);
// As with the base kinds, 7 to 10 are the table kinds whose rows depend on the model.
int SetAlignTableKind7(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind8(const CloneImage& image, int n);
int SetAlignTableKind8(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind9(const CloneImage& image, int n);
int SetAlignTableKind9(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind10(const CloneImage& image, int n);
int SetAlignTableKind10(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind11(const CloneImage& image, int n);
int SetAlignTableKind11(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind12(const CloneImage& image, int n);
int SetAlignTableKind12(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetAlignTableKind13(const CloneImage& image, int n);
// The last kind, at byte 14 of the record; for point 15 that is 0x3FE. Byte 15 of each record has
// no row.
int SetAlignTableKind13(CloneImage& image, int n, std::uint32_t value);

// ---- Power-on tag ---------------------------------------------------------------------
// Raw: radio codes (TagCodesToText shows them).
std::string GetPowerOnTag(const CloneImage& image);
// The counterpart of GetPowerOnTag: the table assigns both to the bytes from 0x000 of block 15.
// The text is in radio codes, as for SetGroupTag, so screen text must be converted before the
// call.
int SetText4000(CloneImage& image, std::string_view text);

}  // namespace ItemMap
