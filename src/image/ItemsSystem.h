/*
 * Describes fields of a radio's memory image as constexpr tables of bit fields and declares free
 * functions that read and write them by name. A row gives the block, the byte offset in it, the
 * width in bytes and the mask, and ends with its own position in the table. Offset 0x000 is
 * address 0x2400, so offset 0x118 is 0x2518. Named references pick rows by position, so a table
 * and the list after it have to change together. Getters take a const image, setters change the
 * image passed in. Some rows overlay the same bytes, so writing one item can change what another
 * reads.
 */
#pragma once
// Items of block 8 (image bytes 0x2400-0x27FF) and their accessors: the
// radio's hardware description (set at production, changed only in the
// service modes or by a model conversion), the radio-information values shown
// with the alignment, and the radio-wide settings of the settings dialogs.
// Multi-byte numbers the radio keeps low byte first are composed from their
// byte items or read natively as little-endian words.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "image/CloneImage.h"
#include "image/ItemDescriptor.h"

namespace ItemMap {

// clang-format off
// Hardware description of block 8 (0x2400-0x24AE).
inline constexpr ImageItemDescriptor HardwareItems[] = {
    {8, 0x000, 1, 0x30, 0, 0},  // ProductType
    {8, 0x000, 1, 0xF, 0, 1},  // SafetyType
    {8, 0x001, 1, 0xF, 0, 2},  // variant nibble
    {8, 0x002, 1, 0xE0, 0, 3},  // BandType
    {8, 0x002, 1, 0x1F, 0, 4},  // FrequencyType
    {8, 0x004, 1, 0xFF, 0, 5},  // MaxGroup
    {8, 0x005, 1, 0xFF, 0, 6},  // MaxCh
    {8, 0x006, 1, 0xF0, 0, 7},
    {8, 0x006, 1, 0xF, 0, 8},  // KeypadType
    {8, 0x007, 1, 0xF0, 0, 9},  // ChSelectorType
    {8, 0x007, 1, 0xF, 0, 10},  // DisplayType
    {8, 0x008, 1, 0xC0, 0, 11},
    {8, 0x008, 1, 0x30, 0, 12},
    {8, 0x008, 1, 0xF, 0, 13},  // DisplayDigit
    {8, 0x00B, 1, 0x8, 0, 14},
    {8, 0x00B, 1, 0x1, 0, 15},  // OptionBoard
    {8, 0x00C, 1, 0xFF, 0, 16},  // MinFrequency (low byte)
    {8, 0x00D, 1, 0xFF, 0, 17},  // MinFrequency (high byte)
    {8, 0x00E, 1, 0xFF, 0, 18},  // MaxFrequency (low byte)
    {8, 0x00F, 1, 0xFF, 0, 19},  // MaxFrequency (high byte)
    {8, 0x018, 1, 0xF0, 0, 20},  // ChannelStep
    {8, 0x018, 1, 0x3, 0, 21},
    {8, 0x019, 1, 0xFF, 0, 22},  // SqlStabilityTime
    {8, 0x01A, 1, 0xFF, 0, 23},  // SqlReleaseTime
    {8, 0x01B, 1, 0xFF, 0, 24},  // SqlAttackTime
    {8, 0x01C, 1, 0xFF, 0, 25},  // SqlHysteresis
    {8, 0x01D, 1, 0xFF, 0, 26},  // VoxOffsetStep
    {8, 0x01E, 1, 0xFF, 0, 27},  // VoxHysteresis
    {8, 0x022, 1, 0x4, 0, 28},
    {8, 0x023, 1, 0xFF, 0, 29},  // TailEliminationTime
    {8, 0x024, 1, 0xFF, 0, 30},
    {8, 0x025, 1, 0xFF, 0, 31},
    {8, 0x026, 1, 0xFF, 0, 32},
    {8, 0x027, 1, 0xFF, 0, 33},
    {8, 0x028, 1, 0xFF, 0, 34},
    {8, 0x029, 1, 0xFF, 0, 35},
    {8, 0x02A, 1, 0xFF, 0, 36},
    {8, 0x038, 1, 0xFF, 0, 37},
    {8, 0x039, 1, 0xFF, 0, 38},
    {8, 0x03A, 1, 0xFF, 0, 39},
    {8, 0x03B, 1, 0xFF, 0, 40},
    {8, 0x03C, 1, 0xFF, 0, 41},
    {8, 0x03D, 1, 0xFF, 0, 42},
    {8, 0x03E, 1, 0xFF, 0, 43},
    {8, 0x03F, 1, 0xFF, 0, 44},
    {8, 0x040, 1, 0xFF, 0, 45},
    {8, 0x041, 1, 0xFF, 0, 46},
    {8, 0x042, 1, 0xFF, 0, 47},
    {8, 0x043, 1, 0xFF, 0, 48},
    {8, 0x044, 1, 0xFF, 0, 49},
    {8, 0x045, 1, 0xFF, 0, 50},
    {8, 0x046, 1, 0xFF, 0, 51},
    {8, 0x047, 1, 0xFF, 0, 52},
    {8, 0x048, 1, 0xFF, 0, 53},
    {8, 0x049, 1, 0xFF, 0, 54},
    {8, 0x04A, 1, 0xFF, 0, 55},
    {8, 0x04B, 1, 0xFF, 0, 56},
    {8, 0x04C, 1, 0xFF, 0, 57},
    {8, 0x04D, 1, 0xFF, 0, 58},
    {8, 0x04E, 1, 0xFF, 0, 59},
    {8, 0x04F, 1, 0xFF, 0, 60},
    {8, 0x050, 1, 0xFF, 0, 61},
    {8, 0x051, 1, 0xFF, 0, 62},
    {8, 0x052, 1, 0xFF, 0, 63},
    {8, 0x053, 1, 0xFF, 0, 64},
    {8, 0x054, 1, 0xFF, 0, 65},
    {8, 0x055, 1, 0xFF, 0, 66},
    {8, 0x056, 1, 0xFF, 0, 67},
    {8, 0x057, 1, 0xFF, 0, 68},
    {8, 0x058, 1, 0xFF, 0, 69},
    {8, 0x059, 1, 0xFF, 0, 70},
    {8, 0x05A, 1, 0xFF, 0, 71},
    {8, 0x05B, 1, 0xFF, 0, 72},
    {8, 0x05C, 1, 0xFF, 0, 73},
    {8, 0x05D, 1, 0xFF, 0, 74},
    {8, 0x05E, 1, 0xFF, 0, 75},
    {8, 0x05F, 1, 0xFF, 0, 76},
    {8, 0x060, 1, 0xFF, 0, 77},
    {8, 0x061, 1, 0xFF, 0, 78},
    {8, 0x068, 1, 0x80, 0, 79},  // RxDcsData
    {8, 0x068, 1, 0x40, 0, 80},  // TxDcsData
    {8, 0x068, 1, 0x1, 0, 81},  // LocalOffset
    {8, 0x069, 4, 0xFFFFFFFF, 0, 82},  // FirstIfFrequency
    {8, 0x06D, 2, 0xFFFF, 0, 83},  // ReferenceXtalFrequency
    {8, 0x06F, 1, 0xF0, 0, 84},  // StandardRxPllRef
    {8, 0x06F, 1, 0xF, 0, 85},  // StandardTxPllRef
    {8, 0x071, 2, 0xFF0, 0, 86},  // synthesiser reference 0
    {8, 0x077, 2, 0xFF0, 0, 87},  // synthesiser reference 1
    {8, 0x07D, 2, 0xFF0, 0, 88},  // synthesiser reference 2
    {8, 0x083, 2, 0xFF0, 0, 89},  // synthesiser reference 3
    {8, 0x089, 2, 0xFF0, 0, 90},  // synthesiser reference 4
    {8, 0x08F, 2, 0xFF0, 0, 91},  // synthesiser reference 5
    {8, 0x095, 2, 0xFF0, 0, 92},  // synthesiser reference 6
    {8, 0x09B, 2, 0xFF0, 0, 93},  // synthesiser reference 7
    {8, 0x070, 1, 0xF0, 0, 94},
    {8, 0x070, 1, 0x8, 0, 95},
    {8, 0x070, 1, 0x4, 0, 96},
    {8, 0x070, 1, 0x3, 0, 97},
    {8, 0x071, 1, 0x80, 0, 98},
    {8, 0x071, 1, 0x40, 0, 99},
    {8, 0x071, 1, 0x30, 0, 100},
    {8, 0x071, 2, 0xFF0, 0, 101},
    {8, 0x072, 1, 0xF, 0, 102},
    {8, 0x073, 1, 0xE0, 0, 103},
    {8, 0x073, 1, 0x10, 0, 104},
    {8, 0x073, 1, 0xE, 0, 105},
    {8, 0x073, 3, 0x1FFF0, 0, 106},
    {8, 0x075, 1, 0xF, 0, 107},
    {8, 0x0A8, 1, 0xC0, 0, 108},
    {8, 0x0A8, 1, 0x20, 0, 109},
    {8, 0x0A9, 1, 0xFF, 0, 110},
    {8, 0x0AA, 1, 0xFF, 0, 111},
    {8, 0x0AB, 1, 0xFF, 0, 112},
    {8, 0x0AC, 1, 0xFF, 0, 113},
    {8, 0x0AD, 1, 0xFF, 0, 114},
    {8, 0x0AE, 1, 0xFF, 0, 115},
};

// The descriptors of HardwareItems the accessors use, by name.
namespace HardwareItem {
// The references bind to rows by number, at compile time. An index past the end of the table does
// not compile, but a wrong index inside it does: inserting a row near the top would silently move
// each later name to its neighbour's field. Add new rows at the end, or renumber the references
// and the last column together. As inline constexpr objects, the table and the names are the same
// objects in each source file that includes the header.
inline constexpr const ImageItemDescriptor& ProductType = HardwareItems[0];
// Shares byte 0x2400 with ProductType: mask 0x30 is the product type and 0x0F the safety type. A
// byte of 0x25 thus holds 2 in the first field and 5 in the second. The top two bits, 0xC0, belong
// to no row of the table.
inline constexpr const ImageItemDescriptor& SafetyType = HardwareItems[1];
inline constexpr const ImageItemDescriptor& VariantNibble = HardwareItems[2];
// Byte 0x2402 is split three bits to five, so there is room for 8 band types and 32 frequency
// types. A byte of 0x43 is 010 00011 in binary: band type 2, frequency type 3.
inline constexpr const ImageItemDescriptor& BandType = HardwareItems[3];
inline constexpr const ImageItemDescriptor& FrequencyType = HardwareItems[4];
// The group limit lies at 0x2404, just before the channel limit at 0x2405. Both are whole bytes
// with the same mask, so nothing but the index tells them apart.
inline constexpr const ImageItemDescriptor& MaxGroup = HardwareItems[5];
inline constexpr const ImageItemDescriptor& MaxCh = HardwareItems[6];
// Named after its address, 0x2406, and the half of the byte it covers. KeypadType is the low half
// of the same byte, so the two have to be written through their masks to leave each other alone.
inline constexpr const ImageItemDescriptor& Byte2406High = HardwareItems[7];
inline constexpr const ImageItemDescriptor& KeypadType = HardwareItems[8];
// Byte 0x2407 holds two items: the channel selector type in the high nibble and the display type
// in the low one. A byte of 0x31 means selector type 3 and display type 1.
inline constexpr const ImageItemDescriptor& ChSelectorType = HardwareItems[9];
inline constexpr const ImageItemDescriptor& DisplayType = HardwareItems[10];
// The index jumps from 10 to 13 because rows 11 and 12 are the unnamed upper bits (0xC0 and 0x30)
// of the same byte, 0x2408. The digit field is the low nibble, 0 to 15.
inline constexpr const ImageItemDescriptor& DisplayDigit = HardwareItems[13];
// Bit 0 of 0x240B. Row 14, which is skipped here, is bit 3 of the same byte.
inline constexpr const ImageItemDescriptor& OptionBoard = HardwareItems[15];
// Each frequency limit is described as two byte rows instead of one 16-bit row, because the low
// byte comes first. The low bytes are at 0x240C and 0x240E, the high bytes at 0x240D and 0x240F. A
// limit is complete only when both of its rows are used: low 0x34 and high 0x12 make 0x1234, or
// 4660.
inline constexpr const ImageItemDescriptor& MinFrequencyLow = HardwareItems[16];
inline constexpr const ImageItemDescriptor& MinFrequencyHigh = HardwareItems[17];
inline constexpr const ImageItemDescriptor& MaxFrequencyLow = HardwareItems[18];
inline constexpr const ImageItemDescriptor& MaxFrequencyHigh = HardwareItems[19];
// High nibble of 0x2418, giving 16 possible steps. Row 21, the two lowest bits of the same byte,
// has no name, which is why the next reference continues at 22.
inline constexpr const ImageItemDescriptor& ChannelStep = HardwareItems[20];
// The four squelch values follow each other in the bytes 0x2419 to 0x241C, in the order stability,
// release, attack, hysteresis. Release comes before attack here, unlike the VOX times of
// SystemItem, where attack comes first.
inline constexpr const ImageItemDescriptor& SqlStabilityTime = HardwareItems[22];
inline constexpr const ImageItemDescriptor& SqlReleaseTime = HardwareItems[23];
inline constexpr const ImageItemDescriptor& SqlAttackTime = HardwareItems[24];
inline constexpr const ImageItemDescriptor& SqlHysteresis = HardwareItems[25];
inline constexpr const ImageItemDescriptor& VoxOffsetStep = HardwareItems[26];
inline constexpr const ImageItemDescriptor& VoxHysteresis = HardwareItems[27];
inline constexpr const ImageItemDescriptor& TailEliminationTime = HardwareItems[29];
// Three one-bit flags share byte 0x2468: 0x80 for receive, 0x40 for transmit and 0x01 for the
// local offset. The 32-bit first IF starts in the very next byte, so a write here must not be
// wider than one byte.
inline constexpr const ImageItemDescriptor& RxDcsData = HardwareItems[79];
inline constexpr const ImageItemDescriptor& TxDcsData = HardwareItems[80];
inline constexpr const ImageItemDescriptor& LocalOffset = HardwareItems[81];
// Covers 0x2469 to 0x246C, which starts at an odd offset. A native 32-bit access therefore has to
// copy the four bytes and cannot rely on the alignment of an integer.
inline constexpr const ImageItemDescriptor& FirstIfFrequency = HardwareItems[82];
// Covers 0x246D and 0x246E, directly between the first IF and the byte with the two standard PLL
// references. A 32-bit write at this place would overwrite 0x246F and 0x2470 as well.
inline constexpr const ImageItemDescriptor& ReferenceXtalFrequency = HardwareItems[83];
inline constexpr const ImageItemDescriptor& StandardRxPllRef = HardwareItems[84];
// Low nibble of 0x246F. The next row, 86, is where the synthesiser span starts, and that 86 is a
// literal too, so it has to move with the table. The 0xFF0 mask of those rows, taken high byte
// first, covers the low nibble of the first byte and the high nibble of the second. The outer
// nibbles at 0x2471 and 0x2472 belong to rows 98 to 100 and 102, while row 101 describes the same
// bits as row 86.
inline constexpr const ImageItemDescriptor& StandardTxPllRef = HardwareItems[85];
// The synthesiser reference table: eight dividers, one every 6 bytes.
inline constexpr std::span<const ImageItemDescriptor, 8> SynthesiserReferences{HardwareItems + 86, 8};
}  // namespace HardwareItem

// The radio-information values (0x24E8-0x24FA), one byte each.
inline constexpr ImageItemDescriptor RadioInfoItems[] = {
    {8, 0x0E8, 1, 0xFF, 0, 0},  // RadioInfo0
    {8, 0x0E9, 1, 0xFF, 0, 1},  // RadioInfo1
    {8, 0x0EA, 1, 0xFF, 0, 2},  // RadioInfo2
    {8, 0x0EB, 1, 0xFF, 0, 3},  // RadioInfo3
    {8, 0x0EC, 1, 0xFF, 0, 4},  // RadioInfo4
    {8, 0x0ED, 1, 0xFF, 0, 5},  // RadioInfo5
    {8, 0x0EE, 1, 0xFF, 0, 6},  // RadioInfo6
    {8, 0x0EF, 1, 0xFF, 0, 7},  // RadioInfo7
    {8, 0x0F0, 1, 0xFF, 0, 8},  // RadioInfo8
    {8, 0x0F1, 1, 0xFF, 0, 9},  // RadioInfo9
    {8, 0x0F2, 1, 0xFF, 0, 10},  // RadioInfo10
    {8, 0x0F3, 1, 0xFF, 0, 11},  // RadioInfo11
    {8, 0x0F4, 1, 0xFF, 0, 12},  // RadioInfo12
    {8, 0x0F5, 1, 0xFF, 0, 13},  // RadioInfo13
    {8, 0x0F6, 1, 0xFF, 0, 14},  // RadioInfo14
    {8, 0x0F7, 1, 0xFF, 0, 15},  // RadioInfo15
    {8, 0x0F8, 1, 0xFF, 0, 16},  // RadioInfo16
    {8, 0x0F9, 1, 0xFF, 0, 17},  // RadioInfo17
    {8, 0x0FA, 1, 0xFF, 0, 18},  // RadioInfo18
};

// The descriptors of RadioInfoItems the accessors use, by name.
namespace RadioInfoItem {
// The number in the name, the row index and the offset run in step: value n is at 0x24E8 + n.
// RadioInfo10, for example, is row 10 at 0x24F2. Keeping this unbroken lets a reader find a value
// in an image dump without the table.
inline constexpr const ImageItemDescriptor& RadioInfo0 = RadioInfoItems[0];
inline constexpr const ImageItemDescriptor& RadioInfo1 = RadioInfoItems[1];
inline constexpr const ImageItemDescriptor& RadioInfo2 = RadioInfoItems[2];
inline constexpr const ImageItemDescriptor& RadioInfo3 = RadioInfoItems[3];
inline constexpr const ImageItemDescriptor& RadioInfo4 = RadioInfoItems[4];
inline constexpr const ImageItemDescriptor& RadioInfo5 = RadioInfoItems[5];
inline constexpr const ImageItemDescriptor& RadioInfo6 = RadioInfoItems[6];
inline constexpr const ImageItemDescriptor& RadioInfo7 = RadioInfoItems[7];
inline constexpr const ImageItemDescriptor& RadioInfo8 = RadioInfoItems[8];
inline constexpr const ImageItemDescriptor& RadioInfo9 = RadioInfoItems[9];
inline constexpr const ImageItemDescriptor& RadioInfo10 = RadioInfoItems[10];
inline constexpr const ImageItemDescriptor& RadioInfo11 = RadioInfoItems[11];
inline constexpr const ImageItemDescriptor& RadioInfo12 = RadioInfoItems[12];
inline constexpr const ImageItemDescriptor& RadioInfo13 = RadioInfoItems[13];
inline constexpr const ImageItemDescriptor& RadioInfo14 = RadioInfoItems[14];
inline constexpr const ImageItemDescriptor& RadioInfo15 = RadioInfoItems[15];
inline constexpr const ImageItemDescriptor& RadioInfo16 = RadioInfoItems[16];
inline constexpr const ImageItemDescriptor& RadioInfo17 = RadioInfoItems[17];
// Last of the 19 values, at 0x24E8 + 18 = 0x24FA. The following settings table starts at 0x2500,
// so the bytes in between belong to no row here.
inline constexpr const ImageItemDescriptor& RadioInfo18 = RadioInfoItems[18];
}  // namespace RadioInfoItem

// Radio-wide settings (0x2500-0x2620).
inline constexpr ImageItemDescriptor SystemItems[] = {
    {8, 0x100, 3, 0xFFFFFF, 0, 0},  // ProductionDate
    {8, 0x100, 1, 0xFF, 0, 1},  // ProductionYear
    {8, 0x101, 1, 0xFF, 0, 2},  // ProductionMonth
    {8, 0x102, 1, 0xFF, 0, 3},  // ProductionDay
    {8, 0x103, 1, 0xFF, 0, 4},  // ProgramVersionMajor
    {8, 0x104, 1, 0xFF, 0, 5},  // ProgramVersionMinor
    {8, 0x105, 1, 0xFF, 0, 6},  // WideBandPermit
    {8, 0x106, 4, 0xFFFFFFFF, 0, 7},  // serial number, whole word
    {8, 0x106, 1, 0xF0, 0, 8},  // ModelCodeHigh
    {8, 0x106, 2, 0xFFF, 0, 9},  // ProductName
    {8, 0x108, 1, 0xF0, 0, 10},
    {8, 0x108, 2, 0xFFF, 0, 11},
    {8, 0x10A, 1, 0xFF, 0, 12},
    {8, 0x10B, 1, 0xF0, 0, 13},
    {8, 0x10B, 1, 0x8, 0, 14},
    {8, 0x10B, 1, 0x7, 0, 15},
    {8, 0x10C, 2, 0xFFFF, 0, 16},  // SerialNumberWord
    {8, 0x10E, 1, 0xF0, 0, 17},  // SerialNumber1
    {8, 0x10E, 1, 0xF, 0, 18},  // SerialNumber2
    {8, 0x10F, 1, 0xFF, 0, 19},  // SerialNumber3
    {8, 0x110, 2, 0xFFFF, 0, 20},  // SerialNumber4
    {8, 0x118, 1, 0xC0, 0, 21},
    {8, 0x118, 1, 0x30, 0, 22},  // RotarySwAction
    {8, 0x118, 1, 0x3, 0, 23},  // CtcssTailElimination
    {8, 0x119, 1, 0xFF, 0, 24},  // VoxAttackTime
    {8, 0x11A, 1, 0xFF, 0, 25},  // VoxReleaseTime
    {8, 0x120, 1, 0xFF, 0, 26},  // PowerOnCondition
    {8, 0x121, 1, 0xFF, 0, 27},  // PowerOnGroup
    {8, 0x122, 1, 0xFF, 0, 28},  // PowerOnChannel
    {8, 0x123, 1, 0x80, 0, 29},  // SystemSave
    {8, 0x123, 1, 0x8, 0, 30},  // LowBatteryAlert
    {8, 0x123, 1, 0x4, 0, 31},  // TxLowBatteryAlert
    {8, 0x123, 1, 0x3, 0, 32},  // LowBatteryAlertInterval
    {8, 0x124, 1, 0xFF, 0, 33},  // RxSaveOnTime
    {8, 0x125, 1, 0xFF, 0, 34},  // RxSaveMode
    {8, 0x126, 1, 0x10, 0, 35},  // HookFunction
    {8, 0x126, 1, 0x8, 0, 36},  // OffHookScan
    {8, 0x126, 1, 0x4, 0, 37},  // OffHookSignaling
    {8, 0x126, 1, 0x2, 0, 38},  // OffHookCall4
    {8, 0x126, 1, 0x1, 0, 39},  // OnHookCall5
    {8, 0x127, 1, 0xFF, 0, 40},  // LcdTimer
    {8, 0x128, 1, 0x80, 0, 41},  // BusyAlert
    {8, 0x128, 1, 0x40, 0, 42},  // LcdKeyBacklight
    {8, 0x128, 1, 0x30, 0, 43},  // RxLcdKeyLighting
    {8, 0x128, 1, 0x8, 0, 44},  // KeyBeep
    {8, 0x128, 1, 0x4, 0, 45},  // PriorityChannelBeep
    {8, 0x128, 1, 0x2, 0, 46},  // OneGroupMode
    {8, 0x128, 1, 0x1, 0, 47},  // VoxTalkPermitTone
    {8, 0x129, 1, 0xFF, 0, 48},  // KeyHoldingTime
    {8, 0x12A, 1, 0xC0, 0, 49},  // RotarySelectorMode
    {8, 0x12A, 1, 0x20, 0, 50},  // ChSelectorChMode
    {8, 0x12A, 1, 0x10, 0, 51},  // ExternalPtt
    {8, 0x12A, 1, 0xC, 0, 52},  // OltaMode
    {8, 0x12A, 1, 0x2, 0, 53},  // OltaTxTime
    {8, 0x12A, 1, 0x1, 0, 54},  // OltaBeep
    {8, 0x12B, 1, 0xFF, 0, 55},  // HornAlertTime
    {8, 0x12C, 1, 0xFF, 0, 56},  // InternalMicGain
    {8, 0x12D, 1, 0xFF, 0, 57},  // ExtMicGain
    {8, 0x12E, 1, 0xFF, 0, 58},  // ExtMicGain2
    {8, 0x12F, 1, 0xF, 0, 59},
    {8, 0x130, 1, 0x80, 0, 60},  // IgnitionSense
    {8, 0x130, 1, 0x40, 0, 61},  // HornAlertOneTime
    {8, 0x130, 1, 0x10, 0, 62},  // VoxMicSelect
    {8, 0x130, 1, 0x8, 0, 63},  // RadioToRadioClone
    {8, 0x130, 1, 0x4, 0, 64},
    {8, 0x130, 1, 0x2, 0, 65},
    {8, 0x130, 1, 0x1, 0, 66},  // FmScanPriorityOverwrite
    {8, 0x131, 1, 0xFF, 0, 67},
    {8, 0x132, 1, 0xFF, 0, 68},
    {8, 0x133, 1, 0xFF, 0, 69},  // UserLedOnTime
    {8, 0x134, 1, 0xFF, 0, 70},  // UserLedOffTime
    {8, 0x140, 1, 0xFF, 0, 71},
    {8, 0x170, 1, 0xFF, 0, 72},  // LedColorLowBattery
    {8, 0x171, 1, 0xFF, 0, 73},  // LedColorTx
    {8, 0x172, 1, 0xFF, 0, 74},  // LedColorSqlOpenBusy
    {8, 0x173, 1, 0xFF, 0, 75},  // LedColorMonitor
    {8, 0x174, 1, 0xFF, 0, 76},  // LedColorScan
    {8, 0x175, 1, 0xFF, 0, 77},  // LedColorGroup2
    {8, 0x176, 1, 0xFF, 0, 78},  // LedColorLowPower
    {8, 0x177, 1, 0xFF, 0, 79},  // LedColorEncryption
    {8, 0x178, 1, 0xFF, 0, 80},  // LedColorVox
    {8, 0x179, 1, 0xFF, 0, 81},  // PanelLedA
    {8, 0x17A, 1, 0xFF, 0, 82},  // PanelLedB
    {8, 0x180, 1, 0xFF, 0, 83},
    {8, 0x181, 1, 0xFF, 0, 84},
    {8, 0x182, 1, 0xFF, 0, 85},
    {8, 0x183, 1, 0xFF, 0, 86},
    {8, 0x184, 1, 0xFF, 0, 87},
    {8, 0x185, 1, 0xFF, 0, 88},
    {8, 0x186, 1, 0xFF, 0, 89},
    {8, 0x187, 1, 0xFF, 0, 90},
    {8, 0x188, 1, 0xFF, 0, 91},
    {8, 0x189, 1, 0xFF, 0, 92},
    {8, 0x18A, 1, 0xFF, 0, 93},
    {8, 0x18B, 1, 0xFF, 0, 94},
    {8, 0x18C, 1, 0xFF, 0, 95},
    {8, 0x18D, 1, 0xFF, 0, 96},
    {8, 0x18E, 1, 0xFF, 0, 97},
    {8, 0x18F, 1, 0xFF, 0, 98},
    {8, 0x190, 1, 0xFF, 0, 99},
    {8, 0x191, 1, 0xFF, 0, 100},
    {8, 0x192, 1, 0xFF, 0, 101},
    {8, 0x193, 1, 0xFF, 0, 102},
    {8, 0x194, 1, 0xFF, 0, 103},
    {8, 0x195, 1, 0xFF, 0, 104},
    {8, 0x196, 1, 0xFF, 0, 105},
    {8, 0x197, 1, 0xFF, 0, 106},
    {8, 0x198, 1, 0xFF, 0, 107},
    {8, 0x199, 1, 0xFF, 0, 108},
    {8, 0x19A, 1, 0xFF, 0, 109},
    {8, 0x19B, 1, 0xFF, 0, 110},
    {8, 0x19C, 1, 0xFF, 0, 111},
    {8, 0x19D, 1, 0xFF, 0, 112},
    {8, 0x19E, 1, 0xFF, 0, 113},
    {8, 0x19F, 1, 0xFF, 0, 114},
    {8, 0x1A0, 1, 0xFF, 0, 115},
    {8, 0x1A1, 1, 0xFF, 0, 116},
    {8, 0x1A2, 1, 0xFF, 0, 117},
    {8, 0x1A3, 1, 0xFF, 0, 118},
    {8, 0x1A4, 1, 0xFF, 0, 119},
    {8, 0x1A5, 1, 0xFF, 0, 120},
    {8, 0x1A6, 1, 0xFF, 0, 121},
    {8, 0x1A7, 1, 0xFF, 0, 122},
    {8, 0x1A8, 1, 0xFF, 0, 123},
    {8, 0x1A9, 1, 0xFF, 0, 124},
    {8, 0x1AA, 1, 0xFF, 0, 125},
    {8, 0x1AB, 1, 0xFF, 0, 126},
    {8, 0x1AD, 1, 0x2, 0, 127},
    {8, 0x1B0, 1, 0xF0, 0, 128},  // EmergencyRevertCh
    {8, 0x1B0, 1, 0x7, 0, 129},  // EmergencyChannel
    {8, 0x1B1, 1, 0xFF, 0, 130},  // EmergencySelectGroup
    {8, 0x1B2, 1, 0xFF, 0, 131},  // EmergencySelectChannel
    {8, 0x1B3, 1, 0xFF, 0, 132},  // EmergencyKeyHoldTime
    {8, 0x1B4, 1, 0xFF, 0, 133},  // EmergencyContinuousTime
    {8, 0x1B5, 1, 0xFF, 0, 134},  // EmergencyTxTime
    {8, 0x1B6, 1, 0xFF, 0, 135},  // EmergencyRxTime
    {8, 0x1B7, 1, 0x80, 0, 136},  // EmergencySilentMode
    {8, 0x1B7, 1, 0x70, 0, 137},  // EmergencyLed
    {8, 0x1B7, 1, 0x2, 0, 138},  // EmergencyColourHigh
    {8, 0x1B7, 1, 0x1, 0, 139},  // EmergencyColourLow
    {8, 0x1B8, 1, 0xC0, 0, 140},  // EmergencyAf
    {8, 0x1B8, 1, 0x20, 0, 141},  // EmergencyKeyInhibit
    {8, 0x1B8, 1, 0x10, 0, 142},  // EmergencyReceiveFlash
    {8, 0x1B8, 1, 0xC, 0, 143},  // EmergencyLcdBacklight
    {8, 0x1B8, 1, 0x3, 0, 144},  // EmergencyDisplay
    {8, 0x1B9, 1, 0xFF, 0, 145},  // LoneWorkerTimer
    {8, 0x1BA, 1, 0xC, 0, 146},  // EmergencyAlertTone
    {8, 0x1BA, 1, 0x2, 0, 147},  // EmergencyAlertDisable
    {8, 0x1BA, 1, 0x1, 0, 148},  // EmergencyMicLevel
    {8, 0x1C0, 1, 0xFF, 0, 149},  // EmergencyTag
    {8, 0x1C1, 1, 0xFF, 0, 150},
    {8, 0x1C2, 1, 0xFF, 0, 151},
    {8, 0x1C3, 1, 0xFF, 0, 152},
    {8, 0x1C4, 1, 0xFF, 0, 153},
    {8, 0x1C5, 1, 0xFF, 0, 154},
    {8, 0x1C6, 1, 0xFF, 0, 155},
    {8, 0x1C7, 1, 0xFF, 0, 156},
    {8, 0x1D0, 1, 0x4, 0, 157},  // ProgrammingPasswordOn
    {8, 0x1D1, 1, 0xF0, 0, 158},  // ProgrammingPasswordDigit1
    {8, 0x1D1, 1, 0xF, 0, 159},  // ProgrammingPasswordDigit2
    {8, 0x1D2, 1, 0xF0, 0, 160},  // ProgrammingPasswordDigit3
    {8, 0x1D2, 1, 0xF, 0, 161},  // ProgrammingPasswordDigit4
    {8, 0x1D3, 1, 0xF0, 0, 162},  // ProgrammingPasswordDigit5
    {8, 0x1D3, 1, 0xF, 0, 163},  // ProgrammingPasswordDigit6
    {8, 0x200, 1, 0xFF, 0, 164},  // Text2600
    {8, 0x220, 1, 0xFF, 0, 165},  // InfoText
};

// The descriptors of SystemItems the accessors use, by name.
namespace SystemItem {
// One three-byte item laid over the three single-byte rows that follow it in the table. Writing
// the whole date replaces year, month and day at once, and writing one of the parts changes what
// the whole date reads.
inline constexpr const ImageItemDescriptor& ProductionDate = SystemItems[0];
// Year, month and day are the bytes 0x2500, 0x2501 and 0x2502. Being BCD, a year byte of 0x24
// means 24 and not its binary value 36, so the parts need decoding before any arithmetic.
inline constexpr const ImageItemDescriptor& ProductionYear = SystemItems[1];
inline constexpr const ImageItemDescriptor& ProductionMonth = SystemItems[2];
inline constexpr const ImageItemDescriptor& ProductionDay = SystemItems[3];
// The version is kept as two separate bytes, major at 0x2503 and minor at 0x2504. To compare
// versions, compare the major bytes first and the minor bytes only when those are equal.
inline constexpr const ImageItemDescriptor& ProgramVersionMajor = SystemItems[4];
inline constexpr const ImageItemDescriptor& ProgramVersionMinor = SystemItems[5];
inline constexpr const ImageItemDescriptor& WideBandPermit = SystemItems[6];
// Covers the four bytes 0x2506 to 0x2509 and so includes ModelCodeHigh, ProductName and the
// unnamed rows 10 and 11. It is not the same storage as SerialNumberWord, which is at 0x250C:
// writing this word changes the model code and the product name.
inline constexpr const ImageItemDescriptor& SerialWord = SystemItems[7];
// High nibble of 0x2506. The remaining nibble of that byte is the top of ProductName.
inline constexpr const ImageItemDescriptor& ModelCodeHigh = SystemItems[8];
// A 12-bit number in spite of its name, not a text. Taken high byte first, it is the low nibble of
// 0x2506 followed by the whole of 0x2507. Bytes 0x31 0x23 give model code 3 and product name
// 0x123.
inline constexpr const ImageItemDescriptor& ProductName = SystemItems[9];
// The index jumps from 9 to 16 over the unnamed rows for 0x2508 to 0x250B. From here to row 20 the
// items cover the six bytes 0x250C to 0x2511 without a gap or an overlap.
inline constexpr const ImageItemDescriptor& SerialNumberWord = SystemItems[16];
// Pieces of unequal width: SerialNumber1 and 2 are the high and low nibble of 0x250E,
// SerialNumber3 is the byte 0x250F and SerialNumber4 the two bytes 0x2510 and 0x2511. Their ranges
// are therefore 0 to 15, 0 to 15, 0 to 255 and 0 to 65535.
inline constexpr const ImageItemDescriptor& SerialNumber1 = SystemItems[17];
inline constexpr const ImageItemDescriptor& SerialNumber2 = SystemItems[18];
inline constexpr const ImageItemDescriptor& SerialNumber3 = SystemItems[19];
inline constexpr const ImageItemDescriptor& SerialNumber4 = SystemItems[20];
// Byte 0x2518 holds this two-bit field at 0x30, the CTCSS one at 0x03 and the unnamed row 21 at
// 0xC0. Bits 0x0C belong to no row, so a write should go through the mask and not replace the
// byte.
inline constexpr const ImageItemDescriptor& RotarySwAction = SystemItems[22];
inline constexpr const ImageItemDescriptor& CtcssTailElimination = SystemItems[23];
// The VOX times at 0x2519 and 0x251A are radio-wide settings, whereas the VOX offset step and
// hysteresis are part of the hardware description at 0x241D and 0x241E. Code that handles VOX as a
// whole needs items from both tables.
inline constexpr const ImageItemDescriptor& VoxAttackTime = SystemItems[24];
inline constexpr const ImageItemDescriptor& VoxReleaseTime = SystemItems[25];
// Condition, group and channel are three consecutive bytes from 0x2520. Each has a whole byte, so
// group and channel can take any value from 0 to 255 in the image, whatever MaxGroup and MaxCh
// say.
inline constexpr const ImageItemDescriptor& PowerOnCondition = SystemItems[26];
inline constexpr const ImageItemDescriptor& PowerOnGroup = SystemItems[27];
inline constexpr const ImageItemDescriptor& PowerOnChannel = SystemItems[28];
// Byte 0x2523 combines this flag at 0x80 with the two battery alert flags at 0x08 and 0x04 and the
// interval at 0x03. A byte of 0x8A means system save on, low battery alert on, transmit alert off
// and interval 2.
inline constexpr const ImageItemDescriptor& SystemSave = SystemItems[29];
inline constexpr const ImageItemDescriptor& LowBatteryAlert = SystemItems[30];
inline constexpr const ImageItemDescriptor& TxLowBatteryAlert = SystemItems[31];
inline constexpr const ImageItemDescriptor& LowBatteryAlertInterval = SystemItems[32];
inline constexpr const ImageItemDescriptor& RxSaveOnTime = SystemItems[33];
inline constexpr const ImageItemDescriptor& RxSaveMode = SystemItems[34];
// The five hook items are the five lowest bits of 0x2526, from 0x10 down to 0x01. They are
// independent bits, so several can be set at once: 0x18 is the hook function together with the
// off-hook scan.
inline constexpr const ImageItemDescriptor& HookFunction = SystemItems[35];
inline constexpr const ImageItemDescriptor& OffHookScan = SystemItems[36];
inline constexpr const ImageItemDescriptor& OffHookSignaling = SystemItems[37];
inline constexpr const ImageItemDescriptor& OffHookCall4 = SystemItems[38];
inline constexpr const ImageItemDescriptor& OnHookCall5 = SystemItems[39];
inline constexpr const ImageItemDescriptor& LcdTimer = SystemItems[40];
// Byte 0x2528 is fully used by seven items: six flags and the two-bit RxLcdKeyLighting at 0x30.
// Replacing the byte instead of masking it would disturb unrelated alert, backlight, beep, group
// and VOX settings.
inline constexpr const ImageItemDescriptor& BusyAlert = SystemItems[41];
inline constexpr const ImageItemDescriptor& LcdKeyBacklight = SystemItems[42];
inline constexpr const ImageItemDescriptor& RxLcdKeyLighting = SystemItems[43];
inline constexpr const ImageItemDescriptor& KeyBeep = SystemItems[44];
inline constexpr const ImageItemDescriptor& PriorityChannelBeep = SystemItems[45];
inline constexpr const ImageItemDescriptor& OneGroupMode = SystemItems[46];
inline constexpr const ImageItemDescriptor& VoxTalkPermitTone = SystemItems[47];
inline constexpr const ImageItemDescriptor& KeyHoldingTime = SystemItems[48];
// Byte 0x252A is fully used too. This item and OltaMode have two bits each, at 0xC0 and 0x0C, and
// the other four items one bit each. A byte of 0x64 splits into rotary mode 1, channel mode 1,
// external PTT 0, OLTA mode 1, transmit time 0 and beep 0.
inline constexpr const ImageItemDescriptor& RotarySelectorMode = SystemItems[49];
inline constexpr const ImageItemDescriptor& ChSelectorChMode = SystemItems[50];
inline constexpr const ImageItemDescriptor& ExternalPtt = SystemItems[51];
inline constexpr const ImageItemDescriptor& OltaMode = SystemItems[52];
inline constexpr const ImageItemDescriptor& OltaTxTime = SystemItems[53];
inline constexpr const ImageItemDescriptor& OltaBeep = SystemItems[54];
inline constexpr const ImageItemDescriptor& HornAlertTime = SystemItems[55];
inline constexpr const ImageItemDescriptor& InternalMicGain = SystemItems[56];
inline constexpr const ImageItemDescriptor& ExtMicGain = SystemItems[57];
inline constexpr const ImageItemDescriptor& ExtMicGain2 = SystemItems[58];
// Byte 0x2530 holds flags only. Rows 64 and 65, bits 0x04 and 0x02, are not named, so the
// references go from 63 to 66, and bit 0x20 has no row.
inline constexpr const ImageItemDescriptor& IgnitionSense = SystemItems[60];
inline constexpr const ImageItemDescriptor& HornAlertOneTime = SystemItems[61];
inline constexpr const ImageItemDescriptor& VoxMicSelect = SystemItems[62];
inline constexpr const ImageItemDescriptor& RadioToRadioClone = SystemItems[63];
inline constexpr const ImageItemDescriptor& FmScanPriorityOverwrite = SystemItems[66];
// On time and off time are whole bytes next to each other, 0x2533 and 0x2534. The skipped rows 67
// and 68 are the two bytes before them.
inline constexpr const ImageItemDescriptor& UserLedOnTime = SystemItems[69];
inline constexpr const ImageItemDescriptor& UserLedOffTime = SystemItems[70];
// The row describes the single byte at 0x2540, and the table has nothing between it and 0x2570.
// The row itself carries no count or spacing for anything that follows that byte.
inline constexpr const ImageItemDescriptor& KeySlot = SystemItems[71];
// The colour and panel rows are one byte each in an unbroken run, so row r is at 0x2570 + (r -
// 72). LedColorVox, row 80, is at 0x2578, and the two panel LEDs end the run at 0x257A.
inline constexpr const ImageItemDescriptor& LedColorLowBattery = SystemItems[72];
inline constexpr const ImageItemDescriptor& LedColorTx = SystemItems[73];
inline constexpr const ImageItemDescriptor& LedColorSqlOpenBusy = SystemItems[74];
inline constexpr const ImageItemDescriptor& LedColorMonitor = SystemItems[75];
inline constexpr const ImageItemDescriptor& LedColorScan = SystemItems[76];
inline constexpr const ImageItemDescriptor& LedColorGroup2 = SystemItems[77];
inline constexpr const ImageItemDescriptor& LedColorLowPower = SystemItems[78];
inline constexpr const ImageItemDescriptor& LedColorEncryption = SystemItems[79];
inline constexpr const ImageItemDescriptor& LedColorVox = SystemItems[80];
inline constexpr const ImageItemDescriptor& PanelLedA = SystemItems[81];
inline constexpr const ImageItemDescriptor& PanelLedB = SystemItems[82];
// The index jumps from 82 to 128 over the unnamed rows for 0x2580 to 0x25AD. Byte 0x25B0 holds
// this item in its high nibble and EmergencyChannel in its three lowest bits, with bit 0x08 in no
// row.
inline constexpr const ImageItemDescriptor& EmergencyRevertCh = SystemItems[128];
inline constexpr const ImageItemDescriptor& EmergencyChannel = SystemItems[129];
inline constexpr const ImageItemDescriptor& EmergencySelectGroup = SystemItems[130];
inline constexpr const ImageItemDescriptor& EmergencySelectChannel = SystemItems[131];
inline constexpr const ImageItemDescriptor& EmergencyKeyHoldTime = SystemItems[132];
inline constexpr const ImageItemDescriptor& EmergencyContinuousTime = SystemItems[133];
inline constexpr const ImageItemDescriptor& EmergencyTxTime = SystemItems[134];
inline constexpr const ImageItemDescriptor& EmergencyRxTime = SystemItems[135];
// Byte 0x25B7 holds this flag at 0x80, the three-bit LED field at 0x70 and the two colour bits. A
// byte of 0xA1 means silent mode on, LED value 2, colour high 0 and colour low 1.
inline constexpr const ImageItemDescriptor& EmergencySilentMode = SystemItems[136];
inline constexpr const ImageItemDescriptor& EmergencyLed = SystemItems[137];
// The two colour bits are adjacent, 0x02 and 0x01, so together they make a number from 0 to 3:
// high times 2 plus low. They are separate items, so changing the colour takes a write to both.
inline constexpr const ImageItemDescriptor& EmergencyColourHigh = SystemItems[138];
inline constexpr const ImageItemDescriptor& EmergencyColourLow = SystemItems[139];
// Byte 0x25B8 is fully used: two bits here, one flag each for key inhibit and receive flash, then
// two bits each for backlight and display. A byte of 0x96 is AF 2, inhibit 0, flash 1, backlight 1
// and display 2.
inline constexpr const ImageItemDescriptor& EmergencyAf = SystemItems[140];
inline constexpr const ImageItemDescriptor& EmergencyKeyInhibit = SystemItems[141];
inline constexpr const ImageItemDescriptor& EmergencyReceiveFlash = SystemItems[142];
inline constexpr const ImageItemDescriptor& EmergencyLcdBacklight = SystemItems[143];
inline constexpr const ImageItemDescriptor& EmergencyDisplay = SystemItems[144];
inline constexpr const ImageItemDescriptor& LoneWorkerTimer = SystemItems[145];
// Two bits at 0x0C of 0x25BA, above the alert disable flag at 0x02 and the microphone level bit at
// 0x01. The high nibble of the byte belongs to no row.
inline constexpr const ImageItemDescriptor& EmergencyAlertTone = SystemItems[146];
inline constexpr const ImageItemDescriptor& EmergencyAlertDisable = SystemItems[147];
inline constexpr const ImageItemDescriptor& EmergencyMicLevel = SystemItems[148];
// Points at the first of eight bytes. Rows 149 to 156 describe 0x25C0 to 0x25C7 one byte at a
// time, so code that handles the whole tag has to go on from this offset and stop after eight.
inline constexpr const ImageItemDescriptor& EmergencyTag = SystemItems[149];
// The switch is bit 0x04 of 0x25D0, and the digits are in the three bytes after it. Turning the
// password off and clearing its digits are therefore two separate changes.
inline constexpr const ImageItemDescriptor& ProgrammingPasswordOn = SystemItems[157];
// Two digits to a byte, from 0x25D1 to 0x25D3. The digits 1, 2, 3, 4, 5 and 6 are stored as 0x12,
// 0x34 and 0x56. A nibble can also hold 10 to 15, which are not decimal digits.
inline constexpr const ImageItemDescriptor& ProgrammingPasswordDigit1 = SystemItems[158];
inline constexpr const ImageItemDescriptor& ProgrammingPasswordDigit2 = SystemItems[159];
inline constexpr const ImageItemDescriptor& ProgrammingPasswordDigit3 = SystemItems[160];
inline constexpr const ImageItemDescriptor& ProgrammingPasswordDigit4 = SystemItems[161];
inline constexpr const ImageItemDescriptor& ProgrammingPasswordDigit5 = SystemItems[162];
inline constexpr const ImageItemDescriptor& ProgrammingPasswordDigit6 = SystemItems[163];
// The one-byte row marks where the text begins, not how long it is. InfoText begins 0x20 bytes
// later, so 32 characters fill the whole space and leave no byte for an end mark before the next
// text.
inline constexpr const ImageItemDescriptor& Text2600 = SystemItems[164];
// Last row of the table, again only the start of a text. Its 32 characters take up 0x2620 to
// 0x263F, beyond the last address that the table itself names.
inline constexpr const ImageItemDescriptor& InfoText = SystemItems[165];
}  // namespace SystemItem
// clang-format on

// Hardware description.
std::uint32_t GetProductType(const CloneImage& image);
// The mask has two bits, so the field has room for the values 0 to 3 while the parameter is a full
// 32-bit number. The same gap between parameter and field exists for the other narrow items, so
// the mask in the table is the place to look up a range.
int SetProductType(CloneImage& image, std::uint32_t value);
std::uint32_t GetSafetyType(const CloneImage& image);
int SetSafetyType(CloneImage& image, std::uint32_t value);
std::uint32_t GetBandType(const CloneImage& image);
int SetBandType(CloneImage& image, std::uint32_t value);
std::uint32_t GetFrequencyType(const CloneImage& image);
int SetFrequencyType(CloneImage& image, std::uint32_t value);
std::uint32_t GetMaxCh(const CloneImage& image);
// Declared before the group limit although it is stored after it. The two setters have identical
// signatures, so calling one for the other compiles without a word.
int SetMaxCh(CloneImage& image, std::uint32_t value);
std::uint32_t GetMaxGroup(const CloneImage& image);
int SetMaxGroup(CloneImage& image, std::uint32_t value);
std::uint32_t GetKeypadType(const CloneImage& image);
int SetKeypadType(CloneImage& image, std::uint32_t value);
std::uint32_t GetChSelectorType(const CloneImage& image);
int SetChSelectorType(CloneImage& image, std::uint32_t value);
std::uint32_t GetDisplayType(const CloneImage& image);
int SetDisplayType(CloneImage& image, std::uint32_t value);
std::uint32_t GetDisplayDigit(const CloneImage& image);
int SetDisplayDigit(CloneImage& image, std::uint32_t value);
std::uint32_t GetOptionBoard(const CloneImage& image);
int SetOptionBoard(CloneImage& image, std::uint32_t value);
std::uint32_t GetChannelStep(const CloneImage& image);
// Has to keep the unnamed bits 0x03 of 0x2418, which share the byte with the step in the high
// nibble.
int SetChannelStep(CloneImage& image, std::uint32_t value);
std::uint32_t GetSqlStabilityTime(const CloneImage& image);
int SetSqlStabilityTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetSqlReleaseTime(const CloneImage& image);
int SetSqlReleaseTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetSqlAttackTime(const CloneImage& image);
int SetSqlAttackTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetSqlHysteresis(const CloneImage& image);
int SetSqlHysteresis(CloneImage& image, std::uint32_t value);
std::uint32_t GetVoxOffsetStep(const CloneImage& image);
int SetVoxOffsetStep(CloneImage& image, std::uint32_t value);
std::uint32_t GetVoxHysteresis(const CloneImage& image);
int SetVoxHysteresis(CloneImage& image, std::uint32_t value);
std::uint32_t GetTailEliminationTime(const CloneImage& image);
int SetTailEliminationTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetRxDcsData(const CloneImage& image);
int SetRxDcsData(CloneImage& image, std::uint32_t value);
std::uint32_t GetTxDcsData(const CloneImage& image);
int SetTxDcsData(CloneImage& image, std::uint32_t value);
std::uint32_t GetLocalOffset(const CloneImage& image);
int SetLocalOffset(CloneImage& image, std::uint32_t value);
std::uint32_t GetStandardRxPllRef(const CloneImage& image);
int SetStandardRxPllRef(CloneImage& image, std::uint32_t value);
std::uint32_t GetStandardTxPllRef(const CloneImage& image);
int SetStandardTxPllRef(CloneImage& image, std::uint32_t value);
// Frequency limits: 16-bit numbers kept low byte first.
std::uint32_t GetMinFrequency(const CloneImage& image);
// A limit is a number from 0 to 65535 spread over two byte items, and both have to be written.
// Going from 0x00FF to 0x0100 changes the low byte to 0x00 and the high byte to 0x01; with just
// one of them written the limit would read 0x0000 or 0x01FF.
int SetMinFrequency(CloneImage& image, std::uint32_t value);
std::uint32_t GetMaxFrequency(const CloneImage& image);
// Works on 0x240E and 0x240F, independently of the lower limit. The signature takes one limit at a
// time, so while a range is being moved the image can briefly hold a minimum above the maximum.
int SetMaxFrequency(CloneImage& image, std::uint32_t value);
// Read and written natively: the first IF as a 32-bit little-endian word,
// the reference crystal as a 16-bit one (its neighbours keep their bytes).
std::uint32_t GetFirstIfFrequency(const CloneImage& image);
// The value 0x40302010 is stored as the bytes 0x10, 0x20, 0x30, 0x40 from 0x2469 on. Read high
// byte first, the same bytes would give 0x10203040, so this number must not be mixed with accesses
// that use the other byte order.
int SetFirstIfFrequency(CloneImage& image, std::uint32_t value);
std::uint32_t GetReferenceXtalFrequency(const CloneImage& image);
// The field has 16 bits, so 65535 is the largest value that fits. The parameter is wider, and its
// upper half has no place in the image.
int SetReferenceXtalFrequency(CloneImage& image, std::uint32_t value);

// Radio-information values, one byte each.
std::uint32_t GetRadioInfo0(const CloneImage& image);
// Each value fills its byte, with a range of 0 to 255 and no neighbouring bits to preserve. The
// number in the function name is also the distance from 0x24E8.
int SetRadioInfo0(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo1(const CloneImage& image);
int SetRadioInfo1(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo2(const CloneImage& image);
int SetRadioInfo2(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo3(const CloneImage& image);
int SetRadioInfo3(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo4(const CloneImage& image);
int SetRadioInfo4(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo5(const CloneImage& image);
int SetRadioInfo5(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo6(const CloneImage& image);
int SetRadioInfo6(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo7(const CloneImage& image);
int SetRadioInfo7(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo8(const CloneImage& image);
int SetRadioInfo8(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo9(const CloneImage& image);
int SetRadioInfo9(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo10(const CloneImage& image);
int SetRadioInfo10(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo11(const CloneImage& image);
int SetRadioInfo11(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo12(const CloneImage& image);
int SetRadioInfo12(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo13(const CloneImage& image);
int SetRadioInfo13(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo14(const CloneImage& image);
int SetRadioInfo14(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo15(const CloneImage& image);
int SetRadioInfo15(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo16(const CloneImage& image);
int SetRadioInfo16(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo17(const CloneImage& image);
int SetRadioInfo17(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioInfo18(const CloneImage& image);
int SetRadioInfo18(CloneImage& image, std::uint32_t value);

// Radio-wide settings. The production date is BCD year, month, day; the
// serial number is the word at 0x250C and the items of 0x250E-0x2511.
std::uint32_t GetProductionDate(const CloneImage& image);
// The value is BCD and not a day count. With the bytes 0x24, 0x03, 0x15 for 15 March of year 24,
// the three bytes taken high byte first are 0x240315, and such numbers sort by date within one
// century. A plain decimal 240315 would be a different bit pattern, 0x03AAbb in shape, and not a
// valid date.
int SetProductionDate(CloneImage& image, std::uint32_t value);
std::uint32_t GetProgramVersionMajor(const CloneImage& image);
int SetProgramVersionMajor(CloneImage& image, std::uint32_t value);
std::uint32_t GetProgramVersionMinor(const CloneImage& image);
int SetProgramVersionMinor(CloneImage& image, std::uint32_t value);
std::uint32_t GetWideBandPermit(const CloneImage& image);
int SetWideBandPermit(CloneImage& image, std::uint32_t value);
std::uint32_t GetSerialNumberWord(const CloneImage& image);
// Sets the first two bytes of the serial number only. A complete serial number needs this call and
// those for parts 1 to 4, and the parts can be written in any order because their bits do not
// overlap.
int SetSerialNumberWord(CloneImage& image, std::uint32_t value);
std::uint32_t GetSerialNumber1(const CloneImage& image);
int SetSerialNumber1(CloneImage& image, std::uint32_t value);
std::uint32_t GetSerialNumber2(const CloneImage& image);
int SetSerialNumber2(CloneImage& image, std::uint32_t value);
std::uint32_t GetSerialNumber3(const CloneImage& image);
int SetSerialNumber3(CloneImage& image, std::uint32_t value);
std::uint32_t GetSerialNumber4(const CloneImage& image);
// The last part is two bytes wide, unlike parts 1 to 3, so it takes values up to 65535.
int SetSerialNumber4(CloneImage& image, std::uint32_t value);
std::uint32_t GetRotarySwAction(const CloneImage& image);
int SetRotarySwAction(CloneImage& image, std::uint32_t value);
std::uint32_t GetCtcssTailElimination(const CloneImage& image);
int SetCtcssTailElimination(CloneImage& image, std::uint32_t value);
std::uint32_t GetVoxAttackTime(const CloneImage& image);
int SetVoxAttackTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetVoxReleaseTime(const CloneImage& image);
int SetVoxReleaseTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetPowerOnCondition(const CloneImage& image);
int SetPowerOnCondition(CloneImage& image, std::uint32_t value);
std::uint32_t GetPowerOnGroup(const CloneImage& image);
int SetPowerOnGroup(CloneImage& image, std::uint32_t value);
std::uint32_t GetPowerOnChannel(const CloneImage& image);
int SetPowerOnChannel(CloneImage& image, std::uint32_t value);
std::uint32_t GetSystemSave(const CloneImage& image);
int SetSystemSave(CloneImage& image, std::uint32_t value);
std::uint32_t GetLowBatteryAlert(const CloneImage& image);
int SetLowBatteryAlert(CloneImage& image, std::uint32_t value);
std::uint32_t GetTxLowBatteryAlert(const CloneImage& image);
int SetTxLowBatteryAlert(CloneImage& image, std::uint32_t value);
std::uint32_t GetLowBatteryAlertInterval(const CloneImage& image);
// Two bits, so the interval is one of four codes, 0 to 3, rather than a free time. It is stored
// separately from the two alert flags and keeps its value while they are off.
int SetLowBatteryAlertInterval(CloneImage& image, std::uint32_t value);
std::uint32_t GetRxSaveOnTime(const CloneImage& image);
int SetRxSaveOnTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetRxSaveMode(const CloneImage& image);
int SetRxSaveMode(CloneImage& image, std::uint32_t value);
std::uint32_t GetHookFunction(const CloneImage& image);
int SetHookFunction(CloneImage& image, std::uint32_t value);
std::uint32_t GetOffHookScan(const CloneImage& image);
int SetOffHookScan(CloneImage& image, std::uint32_t value);
std::uint32_t GetOffHookSignaling(const CloneImage& image);
int SetOffHookSignaling(CloneImage& image, std::uint32_t value);
std::uint32_t GetOffHookCall4(const CloneImage& image);
int SetOffHookCall4(CloneImage& image, std::uint32_t value);
std::uint32_t GetOnHookCall5(const CloneImage& image);
int SetOnHookCall5(CloneImage& image, std::uint32_t value);
std::uint32_t GetBusyAlert(const CloneImage& image);
int SetBusyAlert(CloneImage& image, std::uint32_t value);
std::uint32_t GetLcdKeyBacklight(const CloneImage& image);
int SetLcdKeyBacklight(CloneImage& image, std::uint32_t value);
std::uint32_t GetRxLcdKeyLighting(const CloneImage& image);
int SetRxLcdKeyLighting(CloneImage& image, std::uint32_t value);
std::uint32_t GetKeyBeep(const CloneImage& image);
int SetKeyBeep(CloneImage& image, std::uint32_t value);
std::uint32_t GetOneGroupMode(const CloneImage& image);
int SetOneGroupMode(CloneImage& image, std::uint32_t value);
std::uint32_t GetVoxTalkPermitTone(const CloneImage& image);
int SetVoxTalkPermitTone(CloneImage& image, std::uint32_t value);
std::uint32_t GetKeyHoldingTime(const CloneImage& image);
int SetKeyHoldingTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetRotarySelectorMode(const CloneImage& image);
// The field holds 0 to 3 and sits in the top two bits of 0x252A, the byte that also holds the
// external PTT flag and the OLTA settings.
int SetRotarySelectorMode(CloneImage& image, std::uint32_t value);
std::uint32_t GetChSelectorChMode(const CloneImage& image);
int SetChSelectorChMode(CloneImage& image, std::uint32_t value);
std::uint32_t GetExternalPtt(const CloneImage& image);
int SetExternalPtt(CloneImage& image, std::uint32_t value);
std::uint32_t GetOltaMode(const CloneImage& image);
int SetOltaMode(CloneImage& image, std::uint32_t value);
std::uint32_t GetOltaTxTime(const CloneImage& image);
int SetOltaTxTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetOltaBeep(const CloneImage& image);
int SetOltaBeep(CloneImage& image, std::uint32_t value);
std::uint32_t GetHornAlertTime(const CloneImage& image);
int SetHornAlertTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetInternalMicGain(const CloneImage& image);
int SetInternalMicGain(CloneImage& image, std::uint32_t value);
std::uint32_t GetExtMicGain(const CloneImage& image);
int SetExtMicGain(CloneImage& image, std::uint32_t value);
std::uint32_t GetExtMicGain2(const CloneImage& image);
int SetExtMicGain2(CloneImage& image, std::uint32_t value);
std::uint32_t GetIgnitionSense(const CloneImage& image);
int SetIgnitionSense(CloneImage& image, std::uint32_t value);
std::uint32_t GetHornAlertOneTime(const CloneImage& image);
int SetHornAlertOneTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetVoxMicSelect(const CloneImage& image);
int SetVoxMicSelect(CloneImage& image, std::uint32_t value);
std::uint32_t GetRadioToRadioClone(const CloneImage& image);
int SetRadioToRadioClone(CloneImage& image, std::uint32_t value);
std::uint32_t GetUserLedOnTime(const CloneImage& image);
int SetUserLedOnTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetUserLedOffTime(const CloneImage& image);
int SetUserLedOffTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorLowBattery(const CloneImage& image);
// The colour is a whole byte, so the image can hold 0 to 255 for it. The same goes for the other
// LED colours and the two panel LEDs.
int SetLedColorLowBattery(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorTx(const CloneImage& image);
int SetLedColorTx(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorSqlOpenBusy(const CloneImage& image);
int SetLedColorSqlOpenBusy(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorMonitor(const CloneImage& image);
int SetLedColorMonitor(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorScan(const CloneImage& image);
int SetLedColorScan(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorGroup2(const CloneImage& image);
int SetLedColorGroup2(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorLowPower(const CloneImage& image);
int SetLedColorLowPower(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorEncryption(const CloneImage& image);
int SetLedColorEncryption(CloneImage& image, std::uint32_t value);
std::uint32_t GetLedColorVox(const CloneImage& image);
int SetLedColorVox(CloneImage& image, std::uint32_t value);
std::uint32_t GetPanelLedA(const CloneImage& image);
int SetPanelLedA(CloneImage& image, std::uint32_t value);
std::uint32_t GetPanelLedB(const CloneImage& image);
int SetPanelLedB(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyRevertCh(const CloneImage& image);
int SetEmergencyRevertCh(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyChannel(const CloneImage& image);
// Three bits give 0 to 7, a smaller range than the whole bytes of EmergencySelectGroup and
// EmergencySelectChannel. The two kinds of channel item are stored separately, so setting one
// leaves the other as it is.
int SetEmergencyChannel(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencySelectGroup(const CloneImage& image);
int SetEmergencySelectGroup(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencySelectChannel(const CloneImage& image);
int SetEmergencySelectChannel(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyKeyHoldTime(const CloneImage& image);
int SetEmergencyKeyHoldTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyContinuousTime(const CloneImage& image);
int SetEmergencyContinuousTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyTxTime(const CloneImage& image);
int SetEmergencyTxTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyRxTime(const CloneImage& image);
int SetEmergencyRxTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencySilentMode(const CloneImage& image);
int SetEmergencySilentMode(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyLed(const CloneImage& image);
// Three bits, 0 to 7, at 0x70 of 0x25B7. The colour bits in the same byte are items of their own
// and are not part of this value.
int SetEmergencyLed(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyAf(const CloneImage& image);
int SetEmergencyAf(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyKeyInhibit(const CloneImage& image);
int SetEmergencyKeyInhibit(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyReceiveFlash(const CloneImage& image);
int SetEmergencyReceiveFlash(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyLcdBacklight(const CloneImage& image);
int SetEmergencyLcdBacklight(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyDisplay(const CloneImage& image);
int SetEmergencyDisplay(CloneImage& image, std::uint32_t value);
std::uint32_t GetLoneWorkerTimer(const CloneImage& image);
int SetLoneWorkerTimer(CloneImage& image, std::uint32_t value);
std::uint32_t GetEmergencyMicLevel(const CloneImage& image);
int SetEmergencyMicLevel(CloneImage& image, std::uint32_t value);
// Raw: 8 radio codes, zero-padded (TagCodesToText shows them).
std::string GetEmergencyTag(const CloneImage& image);
// Takes a string_view, so the length travels with the text and a zero code inside it is possible.
// A view made from a plain C string would end at the first zero. Eight codes are the limit, as the
// tag ends at 0x25C7.
int SetEmergencyTag(CloneImage& image, std::string_view text);
std::uint32_t GetProgrammingPasswordOn(const CloneImage& image);
int SetProgrammingPasswordOn(CloneImage& image, std::uint32_t value);
// The six programming password digits, high nibble first.
std::uint32_t GetProgrammingPasswordDigit1(const CloneImage& image);
// One call per digit: each digit is a nibble of its own, and its partner in the same byte has to
// survive the write. To replace 0x12 in 0x25D1 by 0x92, only this digit is set to 9.
int SetProgrammingPasswordDigit1(CloneImage& image, std::uint32_t value);
std::uint32_t GetProgrammingPasswordDigit2(const CloneImage& image);
int SetProgrammingPasswordDigit2(CloneImage& image, std::uint32_t value);
std::uint32_t GetProgrammingPasswordDigit3(const CloneImage& image);
int SetProgrammingPasswordDigit3(CloneImage& image, std::uint32_t value);
std::uint32_t GetProgrammingPasswordDigit4(const CloneImage& image);
int SetProgrammingPasswordDigit4(CloneImage& image, std::uint32_t value);
std::uint32_t GetProgrammingPasswordDigit5(const CloneImage& image);
int SetProgrammingPasswordDigit5(CloneImage& image, std::uint32_t value);
std::uint32_t GetProgrammingPasswordDigit6(const CloneImage& image);
int SetProgrammingPasswordDigit6(CloneImage& image, std::uint32_t value);
// Texts of up to 32 characters ended (and padded) by 0xFF; the text at
// 0x2600 is only read.
std::string GetText2600(const CloneImage& image);
std::string GetInfoText(const CloneImage& image);
// The stored text ends at the first 0xFF, so that code cannot be part of it. Padding the remainder
// with 0xFF also removes the tail of a longer earlier text: after a 10-character text, a
// 4-character one would otherwise leave old characters behind its end mark.
int SetInfoText(CloneImage& image, std::string_view text);

}  // namespace ItemMap
