/*
 * Describes at compile time where each header setting lies, and declares the functions that reach
 * it. A call goes from the accessor to a named reference, from there to a table row, and from the
 * row to the image bytes. The last number of a row equals its index in the table, and the named
 * references use fixed indexes, so inserting or moving a row means renumbering the rows after it
 * and correcting the references. Tables and counts are inline constexpr, so several source files
 * can include them without clashing definitions.
 */
#pragma once
// Items of the header area, the radio's EEPROM (image bytes 0x000-0x3FF), and
// their accessors. The descriptor tables are in ordinal order; several
// descriptors may cover the same bytes (a word and each of its bytes).
// Alignment items exist in two layouts chosen from the image's model on every
// call (layout A keeps some values in 5 or 4 bits of their byte).
#include <cstdint>
#include <string>
#include <string_view>

#include "image/CloneImage.h"
#include "image/ItemDescriptor.h"

namespace ItemMap {

// Bits of the group-scan flag bitmap (0x208-0x20F, before the channel scan bitmap).
inline constexpr int GroupScanFlagCount = 64;
// Priority channel bytes, one per group (0x220-0x227; 0x228 is an option byte).
inline constexpr int PriorityChannelCount = 8;
// 5-tone code digit copies, one 8-byte record per code (0x103-0x1FF).
inline constexpr int HeaderCodeRecordCount = 32;
// Rows of the alignment table (16 bytes each from 0x240).
inline constexpr int AlignRowCount = 16;

// clang-format off
// Identity, firmware version, serial number and production bytes (0x000-0x02D).
inline constexpr HeaderItemDescriptor HeaderInfoItems[] = {
    {0x000, 1, 0xFF, 0, 0},  // firmware version, first field
    {0x001, 1, 0xFF, 0, 1},  // firmware version, second field
    {0x002, 1, 0xFF, 0, 2},  // radio-type code
    {0x003, 1, 0xFF, 0, 3},  // VariantByte
    {0x004, 1, 0xFF, 0, 4},  // firmware version, third field
    {0x005, 1, 0xFF, 0, 5},  // firmware version, fourth field
    {0x006, 4, 0xFFFFFFFF, 0, 6},
    {0x006, 1, 0xF0, 0, 7},
    {0x006, 2, 0xFFF, 0, 8},
    {0x008, 1, 0xF0, 0, 9},
    {0x008, 2, 0xFFF, 0, 10},
    {0x00A, 1, 0xFF, 0, 11},  // Header0A
    {0x00B, 1, 0xF0, 0, 12},  // Header0BBits4To7
    {0x00B, 1, 0x8, 0, 13},  // Header0BBit3
    {0x00B, 1, 0x7, 0, 14},  // Header0BBits0To2
    {0x00C, 2, 0xFFFF, 0, 15},
    {0x00E, 1, 0xF0, 0, 16},  // SerialPart1
    {0x00E, 1, 0xF, 0, 17},  // SerialPart2
    {0x00F, 1, 0xFF, 0, 18},  // SerialPart3
    {0x010, 2, 0xFFFF, 0, 19},  // SerialPart4
    {0x018, 1, 0x30, 0, 20},
    {0x018, 1, 0xF, 0, 21},
    {0x019, 1, 0xF, 0, 22},
    {0x01A, 1, 0xE0, 0, 23},
    {0x01A, 1, 0x1F, 0, 24},
    {0x01C, 1, 0xFF, 0, 25},  // Header1C
    {0x01D, 1, 0xFF, 0, 26},  // Header1D
    {0x01E, 1, 0xF0, 0, 27},  // Header1EBits4To7
    {0x01E, 1, 0xF, 0, 28},  // Header1EBits0To3
    {0x01F, 1, 0xF0, 0, 29},  // Header1FBits4To7
    {0x01F, 1, 0xF, 0, 30},  // Header1FBits0To3
    {0x020, 1, 0xC0, 0, 31},  // Header20Bits6To7
    {0x020, 1, 0x30, 0, 32},  // Header20Bits4To5
    {0x020, 1, 0xF, 0, 33},  // Header20Bits0To3
    {0x023, 1, 0x8, 0, 34},  // Header23Bit3
    {0x023, 1, 0x1, 0, 35},  // Header23Bit0
    {0x024, 2, 0xFFFF, 0, 36},
    {0x024, 1, 0xFF, 0, 37},  // HeaderWord24 (low byte)
    {0x025, 1, 0xFF, 0, 38},  // HeaderWord24 (high byte)
    {0x026, 2, 0xFFFF, 0, 39},
    {0x026, 1, 0xFF, 0, 40},  // HeaderWord26 (low byte)
    {0x027, 1, 0xFF, 0, 41},  // HeaderWord26 (high byte)
    {0x028, 3, 0xFFFFFF, 0, 42},  // HeaderProductionDate
    {0x028, 1, 0xFF, 0, 43},
    {0x029, 1, 0xFF, 0, 44},
    {0x02A, 1, 0xFF, 0, 45},
    {0x02B, 1, 0xFF, 0, 46},  // HeaderProgramVersionMajor
    {0x02C, 1, 0xFF, 0, 47},  // HeaderProgramVersionMinor
    {0x02D, 1, 0xFF, 0, 48},  // Header2D
};

// The descriptors of HeaderInfoItems the accessors use, by name.
namespace HeaderInfoItem {
// These names are references to table rows, not copies, so a change to a row reaches its users
// without further edits. The compiler does not check that an index fits its name: a wrong but
// valid index would quietly select another item.
inline constexpr const HeaderItemDescriptor& FirmwareVersion1 = HeaderInfoItems[0];
inline constexpr const HeaderItemDescriptor& FirmwareVersion2 = HeaderInfoItems[1];
// The firmware version is not contiguous. Its fields are at 0x000, 0x001, 0x004 and 0x005, with
// this code and VariantByte between them.
inline constexpr const HeaderItemDescriptor& RadioTypeCode = HeaderInfoItems[2];
inline constexpr const HeaderItemDescriptor& VariantByte = HeaderInfoItems[3];
inline constexpr const HeaderItemDescriptor& FirmwareVersion3 = HeaderInfoItems[4];
inline constexpr const HeaderItemDescriptor& FirmwareVersion4 = HeaderInfoItems[5];
// The index jumps from 5 to 11 because rows 6 to 10 describe the bytes 0x006 to 0x009 and have no
// names here. Some of those rows overlap, for example a 4-byte row and a 2-byte row both starting
// at 0x006.
inline constexpr const HeaderItemDescriptor& Header0A = HeaderInfoItems[11];
inline constexpr const HeaderItemDescriptor& Header0BBits4To7 = HeaderInfoItems[12];
inline constexpr const HeaderItemDescriptor& Header0BBit3 = HeaderInfoItems[13];
inline constexpr const HeaderItemDescriptor& Header0BBits0To2 = HeaderInfoItems[14];
// Row 15, a two-byte item at 0x00C, is skipped, so the index is 16 and does not follow on from
// Header0BBits0To2.
inline constexpr const HeaderItemDescriptor& SerialPart1 = HeaderInfoItems[16];
inline constexpr const HeaderItemDescriptor& SerialPart2 = HeaderInfoItems[17];
inline constexpr const HeaderItemDescriptor& SerialPart3 = HeaderInfoItems[18];
// The only two-byte row among the four serial parts, with mask 0xFFFF.
inline constexpr const HeaderItemDescriptor& SerialPart4 = HeaderInfoItems[19];
// Rows 20 to 24, which divide the bytes 0x018 to 0x01A into smaller fields, are left unnamed,
// hence the step from 19 to 25.
inline constexpr const HeaderItemDescriptor& Header1C = HeaderInfoItems[25];
inline constexpr const HeaderItemDescriptor& Header1D = HeaderInfoItems[26];
inline constexpr const HeaderItemDescriptor& Header1EBits4To7 = HeaderInfoItems[27];
inline constexpr const HeaderItemDescriptor& Header1EBits0To3 = HeaderInfoItems[28];
inline constexpr const HeaderItemDescriptor& Header1FBits4To7 = HeaderInfoItems[29];
inline constexpr const HeaderItemDescriptor& Header1FBits0To3 = HeaderInfoItems[30];
inline constexpr const HeaderItemDescriptor& Header20Bits6To7 = HeaderInfoItems[31];
inline constexpr const HeaderItemDescriptor& Header20Bits4To5 = HeaderInfoItems[32];
inline constexpr const HeaderItemDescriptor& Header20Bits0To3 = HeaderInfoItems[33];
// Mask 0x08, followed by Header23Bit0 with mask 0x01. The bits between them have no row in the
// table.
inline constexpr const HeaderItemDescriptor& Header23Bit3 = HeaderInfoItems[34];
inline constexpr const HeaderItemDescriptor& Header23Bit0 = HeaderInfoItems[35];
// Row 36 describes the same two bytes as one 16-bit word. The accessors use the byte rows 37 and
// 38 instead, which fixes the byte order by the order of the arguments.
inline constexpr const HeaderItemDescriptor& HeaderWord24Low = HeaderInfoItems[37];
inline constexpr const HeaderItemDescriptor& HeaderWord24High = HeaderInfoItems[38];
// Row 39 is the word view of these bytes and is skipped for the same reason.
inline constexpr const HeaderItemDescriptor& HeaderWord26Low = HeaderInfoItems[40];
inline constexpr const HeaderItemDescriptor& HeaderWord26High = HeaderInfoItems[41];
// This row spans three bytes. Rows 43 to 45 describe the same bytes one at a time, so a write
// through any of them would change the date as well.
inline constexpr const HeaderItemDescriptor& HeaderProductionDate = HeaderInfoItems[42];
// The index continues at 46, after the three single-byte views of the date.
inline constexpr const HeaderItemDescriptor& HeaderProgramVersionMajor = HeaderInfoItems[46];
inline constexpr const HeaderItemDescriptor& HeaderProgramVersionMinor = HeaderInfoItems[47];
inline constexpr const HeaderItemDescriptor& Header2D = HeaderInfoItems[48];
}  // namespace HeaderInfoItem

// EEPROM alignment bytes (0x030-0x052), layout A: some levels kept in 5 or 4 bits.
inline constexpr HeaderItemDescriptor AlignHeaderItemsA[] = {
    {0x030, 2, 0xFFFF, 0, 0},
    {0x030, 1, 0xFF, 0, 1},
    {0x031, 1, 0xFF, 0, 2},
    {0x032, 1, 0xFF, 0x1F, 3},
    {0x033, 1, 0xFF, 0x1F, 4},
    {0x034, 1, 0xFF, 0x1F, 5},
    {0x035, 1, 0xFF, 0, 6},
    {0x036, 1, 0xFF, 0xF, 7},
    {0x037, 1, 0xFF, 0xF, 8},
    {0x038, 1, 0xFF, 0xF, 9},
    {0x039, 1, 0xFF, 0, 10},
    {0x03A, 1, 0xFF, 0, 11},  // ThresholdNsqLevelWide
    {0x03B, 1, 0xFF, 0, 12},  // ThresholdNsqLevelNarrow
    {0x03C, 1, 0xFF, 0, 13},  // TightNsqLevelWide
    {0x03D, 1, 0xFF, 0, 14},  // TightNsqLevelNarrow
    {0x03E, 1, 0xFF, 0, 15},  // TightRssiLevelWide
    {0x03F, 1, 0xFF, 0, 16},  // TightRssiLevelNarrow
    {0x040, 1, 0xFF, 0, 17},  // TxSaveLevelWide
    {0x041, 1, 0xFF, 0, 18},  // TxSaveLevelNarrow
    {0x042, 1, 0xFF, 0, 19},
    {0x043, 1, 0xFF, 0, 20},
    {0x044, 1, 0xFF, 0xF, 21},
    {0x046, 1, 0xFF, 0, 22},
    {0x047, 1, 0xFF, 0, 23},
    {0x048, 1, 0xFF, 0, 24},
    {0x049, 1, 0xFF, 0, 25},
    {0x04A, 1, 0xFF, 0, 26},
    {0x04B, 1, 0xFF, 0, 27},
    {0x04C, 1, 0xFF, 0x1F, 28},
    {0x04D, 1, 0xFF, 0x1F, 29},
    {0x04E, 1, 0xFF, 0x1F, 30},
    {0x04F, 1, 0xFF, 0x1F, 31},
    {0x050, 1, 0xFF, 0, 32},
    {0x051, 1, 0xFF, 0, 33},
    {0x052, 1, 0xFF, 0, 34},
};

// The descriptors of AlignHeaderItemsA the accessors use, by name.
namespace AlignHeaderItemA {
// The eight named rows, 11 to 18, are whole bytes with 0 in the fourth column. The rows with a
// 5-bit or 4-bit limit in this table (0x1F or 0xF) are 3 to 5, 7 to 9, 21 and 28 to 31, and none
// of them is named here.
inline constexpr const HeaderItemDescriptor& ThresholdNsqLevelWide = AlignHeaderItemsA[11];
inline constexpr const HeaderItemDescriptor& ThresholdNsqLevelNarrow = AlignHeaderItemsA[12];
inline constexpr const HeaderItemDescriptor& TightNsqLevelWide = AlignHeaderItemsA[13];
inline constexpr const HeaderItemDescriptor& TightNsqLevelNarrow = AlignHeaderItemsA[14];
inline constexpr const HeaderItemDescriptor& TightRssiLevelWide = AlignHeaderItemsA[15];
inline constexpr const HeaderItemDescriptor& TightRssiLevelNarrow = AlignHeaderItemsA[16];
inline constexpr const HeaderItemDescriptor& TxSaveLevelWide = AlignHeaderItemsA[17];
// The item names must exist in both layout namespaces, because each accessor passes the pair.
// Adding a level therefore means adding a name here and in AlignHeaderItemB.
inline constexpr const HeaderItemDescriptor& TxSaveLevelNarrow = AlignHeaderItemsA[18];
}  // namespace AlignHeaderItemA

// EEPROM alignment bytes, layout B: the same positions, whole bytes.
inline constexpr HeaderItemDescriptor AlignHeaderItemsB[] = {
    {0x030, 2, 0xFFFF, 0, 0},
    {0x030, 1, 0xFF, 0, 1},
    {0x031, 1, 0xFF, 0, 2},
    {0x032, 1, 0xFF, 0, 3},
    {0x033, 1, 0xFF, 0, 4},
    {0x034, 1, 0xFF, 0, 5},
    {0x035, 1, 0xFF, 0, 6},
    {0x036, 1, 0xFF, 0, 7},
    {0x037, 1, 0xFF, 0, 8},
    {0x038, 1, 0xFF, 0, 9},
    {0x039, 1, 0xFF, 0, 10},
    {0x03A, 1, 0xFF, 0, 11},  // ThresholdNsqLevelWide
    {0x03B, 1, 0xFF, 0, 12},  // ThresholdNsqLevelNarrow
    {0x03C, 1, 0xFF, 0, 13},  // TightNsqLevelWide
    {0x03D, 1, 0xFF, 0, 14},  // TightNsqLevelNarrow
    {0x03E, 1, 0xFF, 0, 15},  // TightRssiLevelWide
    {0x03F, 1, 0xFF, 0, 16},  // TightRssiLevelNarrow
    {0x040, 1, 0xFF, 0, 17},  // TxSaveLevelWide
    {0x041, 1, 0xFF, 0, 18},  // TxSaveLevelNarrow
    {0x042, 1, 0xFF, 0, 19},
    {0x043, 1, 0xFF, 0, 20},
    {0x044, 1, 0xFF, 0, 21},
    {0x046, 1, 0xFF, 0, 22},
    {0x047, 1, 0xFF, 0, 23},
    {0x048, 1, 0xFF, 0, 24},
    {0x049, 1, 0xFF, 0, 25},
    {0x04A, 1, 0xFF, 0, 26},
    {0x04B, 1, 0xFF, 0, 27},
    {0x04C, 1, 0xFF, 0, 28},
    {0x04D, 1, 0xFF, 0, 29},
    {0x04E, 1, 0xFF, 0, 30},
    {0x04F, 1, 0xFF, 0, 31},
    {0x050, 1, 0xFF, 0, 32},
    {0x051, 1, 0xFF, 0, 33},
    {0x052, 1, 0xFF, 0, 34},
};

// The descriptors of AlignHeaderItemsB the accessors use, by name.
namespace AlignHeaderItemB {
// The indexes are the same as in AlignHeaderItemA because both tables list the same positions in
// the same order. A row added to one table has to be added at the same place in the other to keep
// that true.
inline constexpr const HeaderItemDescriptor& ThresholdNsqLevelWide = AlignHeaderItemsB[11];
inline constexpr const HeaderItemDescriptor& ThresholdNsqLevelNarrow = AlignHeaderItemsB[12];
inline constexpr const HeaderItemDescriptor& TightNsqLevelWide = AlignHeaderItemsB[13];
inline constexpr const HeaderItemDescriptor& TightNsqLevelNarrow = AlignHeaderItemsB[14];
inline constexpr const HeaderItemDescriptor& TightRssiLevelWide = AlignHeaderItemsB[15];
inline constexpr const HeaderItemDescriptor& TightRssiLevelNarrow = AlignHeaderItemsB[16];
inline constexpr const HeaderItemDescriptor& TxSaveLevelWide = AlignHeaderItemsB[17];
inline constexpr const HeaderItemDescriptor& TxSaveLevelNarrow = AlignHeaderItemsB[18];
}  // namespace AlignHeaderItemB

// Miscellaneous switches (0x0B0-0x0BF).
inline constexpr HeaderItemDescriptor HeaderMiscItems[] = {
    {0x0B0, 1, 0x80, 0, 0},  // VoxAntiTrip
    {0x0B0, 1, 0x40, 0, 1},
    {0x0B0, 1, 0x20, 0, 2},
    {0x0B0, 1, 0x10, 0, 3},
    {0x0B0, 1, 0x8, 0, 4},  // HeaderMiscB0Bit3
    {0x0B0, 1, 0x4, 0, 5},
    {0x0B0, 1, 0x2, 0, 6},
    {0x0B0, 1, 0x1, 0, 7},
    {0x0B1, 1, 0x80, 0, 8},
    {0x0B1, 1, 0x40, 0, 9},
    {0x0B1, 1, 0x20, 0, 10},
    {0x0B1, 1, 0x10, 0, 11},
    {0x0B1, 1, 0x8, 0, 12},
    {0x0B1, 1, 0x4, 0, 13},
    {0x0B1, 1, 0x2, 0, 14},
    {0x0B1, 1, 0x1, 0, 15},
    {0x0B5, 1, 0xC0, 0, 16},
    {0x0B8, 1, 0xFF, 0, 17},
    {0x0B9, 1, 0xFF, 0, 18},
    {0x0BA, 1, 0xFF, 0, 19},
    {0x0BB, 1, 0xFF, 0, 20},
    {0x0BC, 1, 0xFF, 0, 21},
    {0x0BD, 1, 0xFF, 0, 22},
    {0x0BE, 1, 0xFF, 0, 23},
    {0x0BF, 1, 0xFF, 0, 24},
};

// The descriptors of HeaderMiscItems the accessors use, by name.
namespace HeaderMiscItem {
// Bit 0x80 of byte 0x0B0. In this table the rows run from the highest bit to the lowest, so row n
// (0 to 7) of this byte has the mask 0x80 >> n.
inline constexpr const HeaderItemDescriptor& VoxAntiTrip = HeaderMiscItems[0];
// Row 4 gives 0x80 >> 4 = 0x08, which is bit 3 and agrees with the name.
inline constexpr const HeaderItemDescriptor& HeaderMiscB0Bit3 = HeaderMiscItems[4];
}  // namespace HeaderMiscItem

// Front-panel settings (0x0C0-0x0C5).
inline constexpr HeaderItemDescriptor HeaderPanelItems[] = {
    {0x0C0, 1, 0x1F, 0, 0},  // SqlOffsetData
    {0x0C1, 1, 0x1F, 0, 1},  // VoxOffsetData
    {0x0C2, 1, 0xFF, 0, 2},  // AfMinimumVolume
    {0x0C3, 1, 0xF0, 0, 3},  // BeepLevel
    {0x0C3, 1, 0xF, 0, 4},  // LcdContrast
    {0x0C4, 1, 0x40, 0, 5},  // KeyLock
    {0x0C4, 1, 0x20, 0, 6},  // DialLock
    {0x0C4, 1, 0x10, 0, 7},  // PttLock
    {0x0C4, 1, 0x8, 0, 8},
    {0x0C4, 1, 0x4, 0, 9},  // Bell
    {0x0C4, 1, 0x1, 0, 10},  // TrxLedLighting
    {0x0C5, 1, 0x30, 0, 11},  // DimmerLevel
};

// The descriptors of HeaderPanelItems the accessors use, by name.
namespace HeaderPanelItem {
// The row has the mask 0x1F, so the upper three bits of byte 0x0C0 are not part of the item.
inline constexpr const HeaderItemDescriptor& SqlOffsetData = HeaderPanelItems[0];
inline constexpr const HeaderItemDescriptor& VoxOffsetData = HeaderPanelItems[1];
inline constexpr const HeaderItemDescriptor& AfMinimumVolume = HeaderPanelItems[2];
// Shares byte 0x0C3 with LcdContrast. Masks 0xF0 and 0x0F keep the two apart.
inline constexpr const HeaderItemDescriptor& BeepLevel = HeaderPanelItems[3];
inline constexpr const HeaderItemDescriptor& LcdContrast = HeaderPanelItems[4];
inline constexpr const HeaderItemDescriptor& KeyLock = HeaderPanelItems[5];
inline constexpr const HeaderItemDescriptor& DialLock = HeaderPanelItems[6];
inline constexpr const HeaderItemDescriptor& PttLock = HeaderPanelItems[7];
// Index 8 is passed over: that row is bit 0x08 of the lock byte and has no name here. Using 8 for
// the bell would address the wrong switch.
inline constexpr const HeaderItemDescriptor& Bell = HeaderPanelItems[9];
// Bit 0x01 of byte 0x0C4. Bit 0x02 between it and the bell has no row, so the row number and the
// bit number do not move in step.
inline constexpr const HeaderItemDescriptor& TrxLedLighting = HeaderPanelItems[10];
inline constexpr const HeaderItemDescriptor& DimmerLevel = HeaderPanelItems[11];
}  // namespace HeaderPanelItem

// A 5-tone byte and flags (0x0D0, 0x0F1).
inline constexpr HeaderItemDescriptor HeaderTone5Items[] = {
    {0x0D0, 1, 0xFF, 0, 0},
    {0x0F1, 1, 0x10, 0, 1},
    {0x0F1, 1, 0x8, 0, 2},
    {0x0F1, 1, 0x4, 0, 3},
    {0x0F1, 1, 0x2, 0, 4},
    {0x0F1, 1, 0x1, 0, 5},
};

// The descriptors of HeaderTone5Items the accessors use, by name.
namespace HeaderTone5Item {
// Row 0, the full byte at 0x0D0. The other rows of the table are single flags in byte 0x0F1.
inline constexpr const HeaderItemDescriptor& Tone5SystemByte = HeaderTone5Items[0];
}  // namespace HeaderTone5Item

// Copies of the 5-tone code digit nibbles: 8-byte records from 0x103.
inline constexpr HeaderItemDescriptor HeaderCopyItems[] = {
    {0x103, 1, 0xF0, 0, 0},  // HeaderCodeDigitCount
    {0x104, 1, 0xF0, 0, 1},  // HeaderCodeDigit1
    {0x104, 1, 0xF, 0, 2},  // HeaderCodeDigit2
    {0x105, 1, 0xF0, 0, 3},  // HeaderCodeDigit3
    {0x105, 1, 0xF, 0, 4},  // HeaderCodeDigit4
    {0x106, 1, 0xF0, 0, 5},  // HeaderCodeDigit5
    {0x106, 1, 0xF, 0, 6},  // HeaderCodeDigit6
    {0x107, 1, 0xF0, 0, 7},  // HeaderCodeDigit7
    {0x107, 1, 0xF, 0, 8},  // HeaderCodeDigit8
};

// The descriptors of HeaderCopyItems the accessors use, by name.
namespace HeaderCopyItem {
// The rows give the addresses for record 0 only. The accessors add 8 bytes per record, so the
// table needs nine rows and not nine for each of the 32 codes.
inline constexpr const HeaderItemDescriptor& HeaderCodeDigitCount = HeaderCopyItems[0];
// From here on the row index equals the digit number, because row 0 is taken by the count. Odd
// digits have the mask 0xF0 and even digits 0x0F.
inline constexpr const HeaderItemDescriptor& HeaderCodeDigit1 = HeaderCopyItems[1];
inline constexpr const HeaderItemDescriptor& HeaderCodeDigit2 = HeaderCopyItems[2];
inline constexpr const HeaderItemDescriptor& HeaderCodeDigit3 = HeaderCopyItems[3];
inline constexpr const HeaderItemDescriptor& HeaderCodeDigit4 = HeaderCopyItems[4];
inline constexpr const HeaderItemDescriptor& HeaderCodeDigit5 = HeaderCopyItems[5];
inline constexpr const HeaderItemDescriptor& HeaderCodeDigit6 = HeaderCopyItems[6];
inline constexpr const HeaderItemDescriptor& HeaderCodeDigit7 = HeaderCopyItems[7];
inline constexpr const HeaderItemDescriptor& HeaderCodeDigit8 = HeaderCopyItems[8];
}  // namespace HeaderCopyItem

// Group and scan tables (0x200-0x228).
inline constexpr HeaderItemDescriptor HeaderOptionItems[] = {
    {0x200, 1, 0xFF, 0, 0},
    {0x208, 1, 0x1, 0, 1},  // GroupScanFlag
    {0x210, 1, 0x1, 0, 2},  // ChannelScanGroupBit
    {0x220, 1, 0xFF, 0, 3},  // PriorityChannel
    {0x228, 1, 0xF0, 0, 4},  // option field
};

// The descriptors of HeaderOptionItems the accessors use, by name.
namespace HeaderOptionItem {
inline constexpr const HeaderItemDescriptor& OptionByte = HeaderOptionItems[0];
// The mask 0x1 says that an element is one bit wide. It does not name the bit to use, which
// depends on the group number: group 0 is the top bit of 0x208, not the bottom one.
inline constexpr const HeaderItemDescriptor& GroupScanFlag = HeaderOptionItems[1];
// The bitmap starts right after the 8 bytes of group flags. There are 16 bytes up to the priority
// channels at 0x220, which is room for 128 channels.
inline constexpr const HeaderItemDescriptor& ChannelScanGroupBit = HeaderOptionItems[2];
// The row is the byte of group 0. Eight of them fill 0x220 to 0x227, right up to OptionField.
inline constexpr const HeaderItemDescriptor& PriorityChannel = HeaderOptionItems[3];
// Only the upper 4 bits of byte 0x228 belong to this item (mask 0xF0).
inline constexpr const HeaderItemDescriptor& OptionField = HeaderOptionItems[4];
}  // namespace HeaderOptionItem

// EEPROM alignment table: 16-byte rows from 0x240 (frequency point, kinds 1-13), layout A.
inline constexpr HeaderItemDescriptor HeaderModelItemsA[] = {
    {0x240, 2, 0xFFFF, 0, 0},
    {0x240, 1, 0xFF, 0, 1},  // HeaderAlignPoint (low byte)
    {0x241, 1, 0xFF, 0, 2},  // HeaderAlignPoint (high byte)
    {0x242, 1, 0xFF, 0, 3},  // HeaderAlignKind1
    {0x243, 1, 0xFF, 0, 4},  // HeaderAlignKind2
    {0x244, 1, 0xFF, 0, 5},  // HeaderAlignKind3
    {0x245, 1, 0xFF, 0, 6},  // HeaderAlignKind4
    {0x246, 1, 0xFF, 0, 7},  // HeaderAlignKind5
    {0x247, 1, 0xFF, 0, 8},  // HeaderAlignKind6
    {0x248, 1, 0xFF, 0x1F, 9},  // HeaderAlignKind7
    {0x249, 1, 0xFF, 0x1F, 10},  // HeaderAlignKind8
    {0x24A, 1, 0xFF, 0x1F, 11},  // HeaderAlignKind9
    {0x24B, 1, 0xFF, 0x1F, 12},  // HeaderAlignKind10
    {0x24C, 1, 0xFF, 0, 13},  // HeaderAlignKind11
    {0x24D, 1, 0xFF, 0xF, 14},  // HeaderAlignKind12
    {0x24E, 1, 0xFF, 0xF, 15},  // HeaderAlignKind13
};

// The descriptors of HeaderModelItemsA the accessors use, by name.
namespace HeaderModelItemA {
// Row 0 describes the frequency point as one word. The accessor joins rows 1 and 2 instead, and
// takes them from this namespace for both layouts.
inline constexpr const HeaderItemDescriptor& HeaderAlignPointLow = HeaderModelItemsA[1];
inline constexpr const HeaderItemDescriptor& HeaderAlignPointHigh = HeaderModelItemsA[2];
// The index is the kind number plus 2, since rows 0 to 2 belong to the frequency point. Kind 13 is
// therefore row 15.
inline constexpr const HeaderItemDescriptor& HeaderAlignKind1 = HeaderModelItemsA[3];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind2 = HeaderModelItemsA[4];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind3 = HeaderModelItemsA[5];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind4 = HeaderModelItemsA[6];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind5 = HeaderModelItemsA[7];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind6 = HeaderModelItemsA[8];
// Rows 9 to 12 have 0x1F in the fourth column, the 5-bit limit of layout A. The matching rows of
// layout B have 0 there.
inline constexpr const HeaderItemDescriptor& HeaderAlignKind7 = HeaderModelItemsA[9];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind8 = HeaderModelItemsA[10];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind9 = HeaderModelItemsA[11];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind10 = HeaderModelItemsA[12];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind11 = HeaderModelItemsA[13];
// This row and the next have 0xF in the fourth column, in this table and in the layout B table.
inline constexpr const HeaderItemDescriptor& HeaderAlignKind12 = HeaderModelItemsA[14];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind13 = HeaderModelItemsA[15];
}  // namespace HeaderModelItemA

// EEPROM alignment table, layout B.
inline constexpr HeaderItemDescriptor HeaderModelItemsB[] = {
    {0x240, 2, 0xFFFF, 0, 0},
    {0x240, 1, 0xFF, 0, 1},
    {0x241, 1, 0xFF, 0, 2},
    {0x242, 1, 0xFF, 0, 3},  // HeaderAlignKind1
    {0x243, 1, 0xFF, 0, 4},  // HeaderAlignKind2
    {0x244, 1, 0xFF, 0, 5},  // HeaderAlignKind3
    {0x245, 1, 0xFF, 0, 6},  // HeaderAlignKind4
    {0x246, 1, 0xFF, 0, 7},  // HeaderAlignKind5
    {0x247, 1, 0xFF, 0, 8},  // HeaderAlignKind6
    {0x248, 1, 0xFF, 0, 9},  // HeaderAlignKind7
    {0x249, 1, 0xFF, 0, 10},  // HeaderAlignKind8
    {0x24A, 1, 0xFF, 0, 11},  // HeaderAlignKind9
    {0x24B, 1, 0xFF, 0, 12},  // HeaderAlignKind10
    {0x24C, 1, 0xFF, 0, 13},  // HeaderAlignKind11
    {0x24D, 1, 0xFF, 0xF, 14},  // HeaderAlignKind12
    {0x24E, 1, 0xFF, 0xF, 15},  // HeaderAlignKind13
};

// The descriptors of HeaderModelItemsB the accessors use, by name.
namespace HeaderModelItemB {
// The point rows have no names in this namespace, because they are the same in layout A and are
// read from there. The kinds keep the index rule of HeaderModelItemA, kind number plus 2.
inline constexpr const HeaderItemDescriptor& HeaderAlignKind1 = HeaderModelItemsB[3];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind2 = HeaderModelItemsB[4];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind3 = HeaderModelItemsB[5];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind4 = HeaderModelItemsB[6];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind5 = HeaderModelItemsB[7];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind6 = HeaderModelItemsB[8];
// Kinds 7 to 10 are the only named rows whose contents differ from layout A: 0 instead of 0x1F in
// the fourth column, so the whole byte counts.
inline constexpr const HeaderItemDescriptor& HeaderAlignKind7 = HeaderModelItemsB[9];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind8 = HeaderModelItemsB[10];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind9 = HeaderModelItemsB[11];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind10 = HeaderModelItemsB[12];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind11 = HeaderModelItemsB[13];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind12 = HeaderModelItemsB[14];
inline constexpr const HeaderItemDescriptor& HeaderAlignKind13 = HeaderModelItemsB[15];
}  // namespace HeaderModelItemB
// clang-format on

// Identity and production items.
std::uint32_t GetVariantByte(const CloneImage& image);
// Getters take a const image and cannot change it; setters write into the image they are given.
// The rule holds for the functions below as well.
int SetVariantByte(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader0A(const CloneImage& image);
int SetHeader0A(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader0BBits4To7(const CloneImage& image);
int SetHeader0BBits4To7(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader0BBit3(const CloneImage& image);
int SetHeader0BBit3(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader0BBits0To2(const CloneImage& image);
int SetHeader0BBits0To2(CloneImage& image, std::uint32_t value);
// Widths of the four parts: 4, 4, 8 and 16 bits. The limits are 15, 15, 255 and 65535.
std::uint32_t GetSerialPart1(const CloneImage& image);
int SetSerialPart1(CloneImage& image, std::uint32_t value);
std::uint32_t GetSerialPart2(const CloneImage& image);
int SetSerialPart2(CloneImage& image, std::uint32_t value);
std::uint32_t GetSerialPart3(const CloneImage& image);
int SetSerialPart3(CloneImage& image, std::uint32_t value);
std::uint32_t GetSerialPart4(const CloneImage& image);
int SetSerialPart4(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader1C(const CloneImage& image);
int SetHeader1C(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader1D(const CloneImage& image);
int SetHeader1D(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader1EBits4To7(const CloneImage& image);
int SetHeader1EBits4To7(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader1EBits0To3(const CloneImage& image);
int SetHeader1EBits0To3(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader1FBits4To7(const CloneImage& image);
int SetHeader1FBits4To7(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader1FBits0To3(const CloneImage& image);
int SetHeader1FBits0To3(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader20Bits6To7(const CloneImage& image);
int SetHeader20Bits6To7(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader20Bits4To5(const CloneImage& image);
int SetHeader20Bits4To5(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader20Bits0To3(const CloneImage& image);
int SetHeader20Bits0To3(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader23Bit3(const CloneImage& image);
int SetHeader23Bit3(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader23Bit0(const CloneImage& image);
int SetHeader23Bit0(CloneImage& image, std::uint32_t value);
// A 24-bit number made of three bytes. The accessor gives no meaning to the single bytes.
std::uint32_t GetHeaderProductionDate(const CloneImage& image);
int SetHeaderProductionDate(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeaderProgramVersionMajor(const CloneImage& image);
int SetHeaderProgramVersionMajor(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeaderProgramVersionMinor(const CloneImage& image);
int SetHeaderProgramVersionMinor(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeader2D(const CloneImage& image);
int SetHeader2D(CloneImage& image, std::uint32_t value);
// 16-bit numbers kept low byte first in two byte items.
std::uint32_t GetHeaderWord24(const CloneImage& image);
int SetHeaderWord24(CloneImage& image, std::uint32_t value);
std::uint32_t GetHeaderWord26(const CloneImage& image);
int SetHeaderWord26(CloneImage& image, std::uint32_t value);

// Alignment levels, in the layout of the image's model.
std::uint32_t GetThresholdNsqLevelWide(const CloneImage& image);
int SetThresholdNsqLevelWide(CloneImage& image, std::uint32_t value);
std::uint32_t GetThresholdNsqLevelNarrow(const CloneImage& image);
int SetThresholdNsqLevelNarrow(CloneImage& image, std::uint32_t value);
std::uint32_t GetTightNsqLevelWide(const CloneImage& image);
int SetTightNsqLevelWide(CloneImage& image, std::uint32_t value);
std::uint32_t GetTightNsqLevelNarrow(const CloneImage& image);
int SetTightNsqLevelNarrow(CloneImage& image, std::uint32_t value);
std::uint32_t GetTightRssiLevelWide(const CloneImage& image);
int SetTightRssiLevelWide(CloneImage& image, std::uint32_t value);
std::uint32_t GetTightRssiLevelNarrow(const CloneImage& image);
int SetTightRssiLevelNarrow(CloneImage& image, std::uint32_t value);
std::uint32_t GetTxSaveLevelWide(const CloneImage& image);
int SetTxSaveLevelWide(CloneImage& image, std::uint32_t value);
std::uint32_t GetTxSaveLevelNarrow(const CloneImage& image);
int SetTxSaveLevelNarrow(CloneImage& image, std::uint32_t value);

// One bit, so the stored state is either set or clear.
std::uint32_t GetVoxAntiTrip(const CloneImage& image);
int SetVoxAntiTrip(CloneImage& image, std::uint32_t value);
// Miscellaneous switches and front-panel settings.
std::uint32_t GetHeaderMiscB0Bit3(const CloneImage& image);
int SetHeaderMiscB0Bit3(CloneImage& image, std::uint32_t value);

std::uint32_t GetSqlOffsetData(const CloneImage& image);
int SetSqlOffsetData(CloneImage& image, std::uint32_t value);
// Five bits wide, like SqlOffsetData.
std::uint32_t GetVoxOffsetData(const CloneImage& image);
int SetVoxOffsetData(CloneImage& image, std::uint32_t value);
std::uint32_t GetAfMinimumVolume(const CloneImage& image);
int SetAfMinimumVolume(CloneImage& image, std::uint32_t value);
// Four bits, so sixteen steps at most. The same holds for LcdContrast.
std::uint32_t GetBeepLevel(const CloneImage& image);
int SetBeepLevel(CloneImage& image, std::uint32_t value);
std::uint32_t GetLcdContrast(const CloneImage& image);
int SetLcdContrast(CloneImage& image, std::uint32_t value);
std::uint32_t GetKeyLock(const CloneImage& image);
int SetKeyLock(CloneImage& image, std::uint32_t value);
std::uint32_t GetDialLock(const CloneImage& image);
int SetDialLock(CloneImage& image, std::uint32_t value);
std::uint32_t GetPttLock(const CloneImage& image);
int SetPttLock(CloneImage& image, std::uint32_t value);
std::uint32_t GetBell(const CloneImage& image);
int SetBell(CloneImage& image, std::uint32_t value);
std::uint32_t GetTrxLedLighting(const CloneImage& image);
int SetTrxLedLighting(CloneImage& image, std::uint32_t value);
// Two bits, so four levels at most.
std::uint32_t GetDimmerLevel(const CloneImage& image);
int SetDimmerLevel(CloneImage& image, std::uint32_t value);

// Copies of 5-tone code record digits: record 0-31, 8 bytes each.
std::uint32_t GetHeaderCodeDigitCount(const CloneImage& image, int record);
// A record number of 32 or more makes the setter return 1 with the image unchanged, and makes the
// getter return 0.
int SetHeaderCodeDigitCount(CloneImage& image, int record, std::uint32_t value);
// Digits are raw 4-bit values from 0 to 15, not characters. Converting them to or from text is the
// caller's task.
std::uint32_t GetHeaderCodeDigit1(const CloneImage& image, int record);
int SetHeaderCodeDigit1(CloneImage& image, int record, std::uint32_t value);
std::uint32_t GetHeaderCodeDigit2(const CloneImage& image, int record);
int SetHeaderCodeDigit2(CloneImage& image, int record, std::uint32_t value);
std::uint32_t GetHeaderCodeDigit3(const CloneImage& image, int record);
int SetHeaderCodeDigit3(CloneImage& image, int record, std::uint32_t value);
std::uint32_t GetHeaderCodeDigit4(const CloneImage& image, int record);
int SetHeaderCodeDigit4(CloneImage& image, int record, std::uint32_t value);
std::uint32_t GetHeaderCodeDigit5(const CloneImage& image, int record);
int SetHeaderCodeDigit5(CloneImage& image, int record, std::uint32_t value);
std::uint32_t GetHeaderCodeDigit6(const CloneImage& image, int record);
int SetHeaderCodeDigit6(CloneImage& image, int record, std::uint32_t value);
std::uint32_t GetHeaderCodeDigit7(const CloneImage& image, int record);
int SetHeaderCodeDigit7(CloneImage& image, int record, std::uint32_t value);
std::uint32_t GetHeaderCodeDigit8(const CloneImage& image, int record);
int SetHeaderCodeDigit8(CloneImage& image, int record, std::uint32_t value);

// Bit per group from 0x208 and bit per channel from 0x210, most significant
// bit first; the priority channel byte of group g at 0x220 + g.
std::uint32_t GetGroupScanFlag(const CloneImage& image, int group);
// Groups run from 0 to 63 here but only from 0 to 7 for the priority channel, so a loop over
// groups cannot use one limit for both.
int SetGroupScanFlag(CloneImage& image, int group, std::uint32_t value);
std::uint32_t GetChannelScanGroupBit(const CloneImage& image, int channel);
// Channels are counted from 0: channel 10 is byte 0x211, mask 0x80 >> 2 = 0x20.
int SetChannelScanGroupBit(CloneImage& image, int channel, std::uint32_t value);
std::uint32_t GetPriorityChannel(const CloneImage& image, int group);
// For group 8 and above the setter returns 1 without writing, which keeps the option byte after
// the table intact.
int SetPriorityChannel(CloneImage& image, int group, std::uint32_t value);

// Alignment table row 0-15: its frequency point (low byte first, units of
// 100 kHz) and the value of adjustment kinds 1-13, in the model's layout.
std::uint32_t GetHeaderAlignPoint(const CloneImage& image, int row);
// Example: 145.0 MHz is passed as 1450, or 0x05AA, and is stored in row 0 as 0xAA at 0x240 and
// 0x05 at 0x241.
int SetHeaderAlignPoint(CloneImage& image, int row, std::uint32_t value);

// Kind k of row r is the byte at 0x241 + k + 16 * r, in both layouts. Kind 1 of row 0 is 0x242 and
// kind 4 of row 2 is 0x265.
std::uint32_t GetHeaderAlignKind1(const CloneImage& image, int row);
int SetHeaderAlignKind1(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind2(const CloneImage& image, int row);
int SetHeaderAlignKind2(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind3(const CloneImage& image, int row);
int SetHeaderAlignKind3(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind4(const CloneImage& image, int row);
int SetHeaderAlignKind4(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind5(const CloneImage& image, int row);
int SetHeaderAlignKind5(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind6(const CloneImage& image, int row);
int SetHeaderAlignKind6(CloneImage& image, int row, std::uint32_t value);
// For kinds 7 to 10 the largest value depends on the model: 31 in layout A and 255 in layout B.
// The same number may therefore fit one image and not another.
std::uint32_t GetHeaderAlignKind7(const CloneImage& image, int row);
int SetHeaderAlignKind7(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind8(const CloneImage& image, int row);
int SetHeaderAlignKind8(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind9(const CloneImage& image, int row);
int SetHeaderAlignKind9(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind10(const CloneImage& image, int row);
int SetHeaderAlignKind10(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind11(const CloneImage& image, int row);
int SetHeaderAlignKind11(CloneImage& image, int row, std::uint32_t value);
// Kinds 12 and 13 hold 0 to 15 in both layouts.
std::uint32_t GetHeaderAlignKind12(const CloneImage& image, int row);
int SetHeaderAlignKind12(CloneImage& image, int row, std::uint32_t value);
std::uint32_t GetHeaderAlignKind13(const CloneImage& image, int row);
// Rows from 16 on are refused with 1, as in the setters of the other kinds. The 1 comes before the
// layout is looked at, so it does not depend on the model.
int SetHeaderAlignKind13(CloneImage& image, int row, std::uint32_t value);

}  // namespace ItemMap
