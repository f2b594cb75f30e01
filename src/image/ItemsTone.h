/*
 * Maps the 2-tone and 5-tone signalling settings held in a CloneImage and declares the functions
 * that read and write them. Each descriptor row gives an item's block, offset, width in bytes, bit
 * mask and row number, and nested namespaces give selected rows a name by reference. A getter
 * takes the image as const and a setter takes it as a mutable reference, so the image is the state
 * they share. For repeated records the row describes record 0, and a further record is reached by
 * adding the stride times its number. Tag functions also depend on the tag character rule in force
 * when they run.
 */
#pragma once
// Items of blocks 10-13, the tone signalling: the 2-tone tone table with its
// decoder registers and reference clock, the 2-tone settings and decode and
// encode records, the 5-tone tone tables of the formats with their decoder
// registers, the 5-tone common settings and system records, and the 5-tone
// decode (32-byte) and encode (16-byte) code records.
//
// The radio keeps multi-byte tone values little-endian; their accessors
// reverse the bytes of the field. Tags are display text, converted through the
// current tag character rule.
#include <cstdint>
#include <string>
#include <string_view>

#include "image/CloneImage.h"
#include "image/ItemDescriptor.h"

namespace ItemMap {

// clang-format off
// Tone word i at +2i.
inline constexpr ImageItemDescriptor Tone2TableItems[] = {
    {10, 0x000, 2, 0xFFFF, 0x00, 0},  // decoder register table
    {10, 0x020, 2, 0xFFFF, 0x00, 1},  // PackBytesLE
    {10, 0x020, 1, 0xFF, 0x00, 2},
    {10, 0x021, 1, 0xFF, 0x00, 3},
    {10, 0x040, 2, 0xFFFF, 0x00, 4},
    {10, 0x070, 2, 0xFFFF, 0x00, 5},  // Tone2ReferenceValue
    {10, 0x072, 2, 0xFFFF, 0x00, 6},  // Tone2TableWord72
    {10, 0x074, 1, 0xFF, 0x00, 7},  // Tone2TableByte74
    {10, 0x075, 1, 0xFF, 0x00, 8},  // Tone2TableByte75
    {10, 0x076, 4, 0xFFFFFFFF, 0x00, 9},  // Tone2ReferenceClock
    {10, 0x080, 2, 0xFFFF, 0x00, 10},  // decoder register low of tone i at +4i
    {10, 0x082, 2, 0xFFFF, 0x00, 11},  // decoder register high of tone i at +4i
};

// The descriptors of Tone2TableItems the accessors use, by name.
namespace Tone2TableItem {
// The names in this namespace bind by position, not by offset. A row inserted in the middle of the
// array moves each later row by one, and a reference left unchanged would then silently name its
// neighbour. Insert a row only together with the indexes here and the row number in the last
// column, which equals the array position. The array has to stay above the references, because a
// constexpr reference needs an object that is already defined.
inline constexpr const ImageItemDescriptor& Tone2DecoderRegisterTable = Tone2TableItems[0];
// The row describes code 0; code i lies at 0x020 + 2i, so code 5 is at 0x02A and code 15 takes
// 0x03E and 0x03F, right below the next item at 0x040. Rows 2 and 3 cover the same word byte by
// byte, so a write through either of them changes this value too.
inline constexpr const ImageItemDescriptor& PackBytesLE = Tone2TableItems[1];
// Starts a packed run from 0x070 to 0x079: two words, two single bytes and a four-byte clock with
// no padding between them. A plain C++ struct with the same members would normally move the clock
// up to a multiple of four, to 0x078 instead of 0x076, so the run can't be overlaid with such a
// struct.
inline constexpr const ImageItemDescriptor& Tone2ReferenceValue = Tone2TableItems[5];
inline constexpr const ImageItemDescriptor& Tone2TableWord72 = Tone2TableItems[6];
// One byte wide, as is the item at 0x075, so the byte reversal used for the words around it does
// not apply here and the range is 0 to 255.
inline constexpr const ImageItemDescriptor& Tone2TableByte74 = Tone2TableItems[7];
inline constexpr const ImageItemDescriptor& Tone2TableByte75 = Tone2TableItems[8];
// Four bytes from 0x076 to 0x079, least significant first: the bytes 01 02 03 04 in the image
// stand for 0x04030201. A reversal of width 2 would handle just half of the field.
inline constexpr const ImageItemDescriptor& Tone2ReferenceClock = Tone2TableItems[9];
// The two register words of a tone sit side by side, low word first, and the next pair follows
// four bytes on. Tone 3 has its low word at 0x08C and its high word at 0x08E; tone 15 has them at
// 0x0BC and 0x0BE. Stepping by two, as the tone words do, would land on the high word of the same
// tone.
inline constexpr const ImageItemDescriptor& DecoderRegisterLow = Tone2TableItems[10];
inline constexpr const ImageItemDescriptor& DecoderRegisterHigh = Tone2TableItems[11];
}  // namespace Tone2TableItem

// System, decode and encode record n at +16n.
inline constexpr ImageItemDescriptor Tone2Items[] = {
    {10, 0x101, 1, 0xFF, 0x00, 0},  // Tone2DecodePrecision
    {10, 0x102, 1, 0xFF, 0x00, 1},  // Tone2LeadInDelay
    {10, 0x103, 1, 0xFF, 0x00, 2},  // Tone2LeadOutDelay
    {10, 0x105, 1, 0xFF, 0x00, 3},  // Tone2BeepRepeatInterval
    {10, 0x106, 1, 0xFF, 0x00, 4},  // Tone2CallBeepLevel
    {10, 0x10A, 1, 0xFF, 0x00, 5},  // Tone2Call1To5EncodeCode
    {10, 0x120, 1, 0x0F, 0x00, 6},
    {10, 0x121, 1, 0x10, 0x00, 7},
    {10, 0x121, 1, 0x02, 0x00, 8},
    {10, 0x121, 1, 0x01, 0x00, 9},  // Tone2AutoResetBeep
    {10, 0x122, 1, 0xFF, 0x00, 10},  // Tone2AutoResetTime
    {10, 0x123, 1, 0xC0, 0x00, 11},
    {10, 0x123, 1, 0x30, 0x00, 12},
    {10, 0x123, 1, 0x08, 0x00, 13},
    {10, 0x123, 1, 0x02, 0x00, 14},
    {10, 0x124, 1, 0xFF, 0x00, 15},
    {10, 0x125, 1, 0xFF, 0x00, 16},
    {10, 0x126, 1, 0xFF, 0x00, 17},
    {10, 0x12E, 1, 0x01, 0x00, 18},  // Tone2SystemDecodeCode1
    {10, 0x12E, 1, 0x02, 0x00, 19},  // Tone2SystemDecodeCode2
    {10, 0x12E, 1, 0x04, 0x00, 20},  // Tone2SystemDecodeCode3
    {10, 0x12E, 1, 0x08, 0x00, 21},  // Tone2SystemDecodeCode4
    {10, 0x12E, 1, 0x10, 0x00, 22},  // Tone2SystemDecodeCode5
    {10, 0x12E, 1, 0x20, 0x00, 23},  // Tone2SystemDecodeCode6
    {10, 0x12E, 1, 0x40, 0x00, 24},  // Tone2SystemDecodeCode7
    {10, 0x12E, 1, 0x80, 0x00, 25},  // Tone2SystemDecodeCode8
    {10, 0x1A0, 1, 0xFF, 0x00, 26},  // Tone2DecodeFirstTone
    {10, 0x1A1, 1, 0xFF, 0x00, 27},  // Tone2DecodeSecondTone
    {10, 0x1A2, 1, 0x30, 0x00, 28},
    {10, 0x1A2, 1, 0x03, 0x00, 29},
    {10, 0x1A3, 1, 0x70, 0x00, 30},
    {10, 0x1A3, 1, 0x02, 0x00, 31},
    {10, 0x1A3, 1, 0x01, 0x00, 32},
    {10, 0x1A4, 1, 0x30, 0x00, 33},
    {10, 0x1A5, 1, 0xFF, 0x00, 34},  // Tone2DecodeAlertRepeat
    {10, 0x1A6, 1, 0xF0, 0x00, 35},
    {10, 0x1A8, 1, 0xFF, 0x00, 36},  // Tone2DecodeTag
    {10, 0x1A9, 1, 0xFF, 0x00, 37},
    {10, 0x1AA, 1, 0xFF, 0x00, 38},
    {10, 0x1AB, 1, 0xFF, 0x00, 39},
    {10, 0x1AC, 1, 0xFF, 0x00, 40},
    {10, 0x1AD, 1, 0xFF, 0x00, 41},
    {10, 0x1AE, 1, 0xFF, 0x00, 42},
    {10, 0x1AF, 1, 0xFF, 0x00, 43},
    {10, 0x220, 1, 0xFF, 0x00, 44},  // Tone2EncodeFirstTone
    {10, 0x222, 1, 0xFF, 0x00, 45},  // Tone2EncodeSecondTone
    {10, 0x228, 1, 0xFF, 0x00, 46},  // Tone2EncodeTag
    {10, 0x229, 1, 0xFF, 0x00, 47},
    {10, 0x22A, 1, 0xFF, 0x00, 48},
    {10, 0x22B, 1, 0xFF, 0x00, 49},
    {10, 0x22C, 1, 0xFF, 0x00, 50},
    {10, 0x22D, 1, 0xFF, 0x00, 51},
    {10, 0x22E, 1, 0xFF, 0x00, 52},
    {10, 0x22F, 1, 0xFF, 0x00, 53},
};

// The descriptors of Tone2Items the accessors use, by name.
namespace Tone2Item {
// The items from 0x101 to 0x10A exist once in the image and take no record number. Their offsets
// have gaps (0x104 and 0x107 to 0x109 have no row), so an offset can't be worked out from the row
// number.
inline constexpr const ImageItemDescriptor& Tone2DecodePrecision = Tone2Items[0];
inline constexpr const ImageItemDescriptor& Tone2LeadInDelay = Tone2Items[1];
inline constexpr const ImageItemDescriptor& Tone2LeadOutDelay = Tone2Items[2];
inline constexpr const ImageItemDescriptor& Tone2BeepRepeatInterval = Tone2Items[3];
inline constexpr const ImageItemDescriptor& Tone2CallBeepLevel = Tone2Items[4];
inline constexpr const ImageItemDescriptor& Tone2Call1To5EncodeCode = Tone2Items[5];
// First item that repeats per system: system n has it at 0x120 + 16n. The mask takes in the low
// four bits, giving a range of 0 to 15, and leaves the upper four bits of the byte outside the
// item.
inline constexpr const ImageItemDescriptor& Tone2SystemByte0Low = Tone2Items[6];
// Shares byte 0x121 with the fields under masks 0x10 and 0x02, so a write has to change bit 0x01
// alone and carry the rest of the byte over.
inline constexpr const ImageItemDescriptor& Tone2AutoResetBeep = Tone2Items[9];
inline constexpr const ImageItemDescriptor& Tone2AutoResetTime = Tone2Items[10];
// The eight decode code flags of a system fill one byte, code 1 in the lowest bit: code k has mask
// 1 << (k - 1), so code 3 is 0x04. The 5-tone flags run in the opposite direction, so the byte
// can't be copied from one signalling type to the other without mirroring its bits.
inline constexpr const ImageItemDescriptor& Tone2SystemDecodeCode1 = Tone2Items[18];
inline constexpr const ImageItemDescriptor& Tone2SystemDecodeCode2 = Tone2Items[19];
inline constexpr const ImageItemDescriptor& Tone2SystemDecodeCode3 = Tone2Items[20];
inline constexpr const ImageItemDescriptor& Tone2SystemDecodeCode4 = Tone2Items[21];
inline constexpr const ImageItemDescriptor& Tone2SystemDecodeCode5 = Tone2Items[22];
inline constexpr const ImageItemDescriptor& Tone2SystemDecodeCode6 = Tone2Items[23];
inline constexpr const ImageItemDescriptor& Tone2SystemDecodeCode7 = Tone2Items[24];
// Highest bit of the flag byte at 0x12E + 16n. System 7 has its flags at 0x19E, the last position
// before the decode records at 0x1A0; an n of 8 would give 0x1AE, which is inside the tag of
// decode record 0.
inline constexpr const ImageItemDescriptor& Tone2SystemDecodeCode8 = Tone2Items[25];
// From here n counts decode records, at 0x1A0 + 16n, and no longer systems. The encode records
// begin at 0x220, which leaves room for n = 0 to 7, one record for each of the eight decode code
// flags of a system.
inline constexpr const ImageItemDescriptor& Tone2DecodeFirstTone = Tone2Items[26];
inline constexpr const ImageItemDescriptor& Tone2DecodeSecondTone = Tone2Items[27];
// A whole byte at 0x1A5 + 16n. It has no bits in common with another row, unlike the bytes at
// 0x1A2 to 0x1A4, where the masks cover parts of a byte.
inline constexpr const ImageItemDescriptor& Tone2DecodeAlertRepeat = Tone2Items[34];
// Names just the first character of the tag. The tag spans eight one-byte rows, 36 to 43, at 0x1A8
// to 0x1AF, which are the last eight bytes of the 16-byte record. A ninth character would fall on
// the first tone of the next record.
inline constexpr const ImageItemDescriptor& Tone2DecodeTag = Tone2Items[36];
// The two tones of an encode record lie two bytes apart, at 0x220 and 0x222, while those of a
// decode record are adjacent at 0x1A0 and 0x1A1. Code that handles both record kinds can't reuse
// one offset for the second tone.
inline constexpr const ImageItemDescriptor& Tone2EncodeFirstTone = Tone2Items[44];
inline constexpr const ImageItemDescriptor& Tone2EncodeSecondTone = Tone2Items[45];
// First of eight character rows, 46 to 53, at 0x228 to 0x22F. The tag starts eight bytes into the
// record, as in the decode record, so encode record 2 has it at 0x248 to 0x24F.
inline constexpr const ImageItemDescriptor& Tone2EncodeTag = Tone2Items[46];
}  // namespace Tone2Item

// Per format n (0-13): register pair of tone k at +64n+4k, tone value k at
// +32n+2k; tone and gap period bytes of format n at +2n.
inline constexpr ImageItemDescriptor Tone5TableItems[] = {
    {11, 0x000, 2, 0xFFFF, 0x00, 0},  // 16FromPair
    {11, 0x002, 2, 0xFFFF, 0x00, 1},  // Tone5TableWord02
    {11, 0x004, 1, 0xFF, 0x00, 2},  // Tone5TableByte04
    {11, 0x005, 1, 0xFF, 0x00, 3},  // Tone5TableByte05
    {11, 0x006, 4, 0xFFFFFFFF, 0x00, 4},  // Tone5ReferenceClock
    {11, 0x040, 2, 0xFFFF, 0x00, 5},  // Tone5RegisterLow, tone 0
    {11, 0x044, 2, 0xFFFF, 0x00, 6},  // Tone5RegisterLow, tone 1
    {11, 0x048, 2, 0xFFFF, 0x00, 7},  // Tone5RegisterLow, tone 2
    {11, 0x04C, 2, 0xFFFF, 0x00, 8},  // Tone5RegisterLow, tone 3
    {11, 0x050, 2, 0xFFFF, 0x00, 9},  // Tone5RegisterLow, tone 4
    {11, 0x054, 2, 0xFFFF, 0x00, 10},  // Tone5RegisterLow, tone 5
    {11, 0x058, 2, 0xFFFF, 0x00, 11},  // Tone5RegisterLow, tone 6
    {11, 0x05C, 2, 0xFFFF, 0x00, 12},  // Tone5RegisterLow, tone 7
    {11, 0x060, 2, 0xFFFF, 0x00, 13},  // Tone5RegisterLow, tone 8
    {11, 0x064, 2, 0xFFFF, 0x00, 14},  // Tone5RegisterLow, tone 9
    {11, 0x068, 2, 0xFFFF, 0x00, 15},  // Tone5RegisterLow, tone 10
    {11, 0x06C, 2, 0xFFFF, 0x00, 16},  // Tone5RegisterLow, tone 11
    {11, 0x070, 2, 0xFFFF, 0x00, 17},  // Tone5RegisterLow, tone 12
    {11, 0x074, 2, 0xFFFF, 0x00, 18},  // Tone5RegisterLow, tone 13
    {11, 0x078, 2, 0xFFFF, 0x00, 19},  // Tone5RegisterLow, tone 14
    {11, 0x07C, 2, 0xFFFF, 0x00, 20},  // Tone5RegisterLow, tone 15
    {11, 0x042, 2, 0xFFFF, 0x00, 21},  // Tone5RegisterHigh, tone 0
    {11, 0x046, 2, 0xFFFF, 0x00, 22},  // Tone5RegisterHigh, tone 1
    {11, 0x04A, 2, 0xFFFF, 0x00, 23},  // Tone5RegisterHigh, tone 2
    {11, 0x04E, 2, 0xFFFF, 0x00, 24},  // Tone5RegisterHigh, tone 3
    {11, 0x052, 2, 0xFFFF, 0x00, 25},  // Tone5RegisterHigh, tone 4
    {11, 0x056, 2, 0xFFFF, 0x00, 26},  // Tone5RegisterHigh, tone 5
    {11, 0x05A, 2, 0xFFFF, 0x00, 27},  // Tone5RegisterHigh, tone 6
    {11, 0x05E, 2, 0xFFFF, 0x00, 28},  // Tone5RegisterHigh, tone 7
    {11, 0x062, 2, 0xFFFF, 0x00, 29},  // Tone5RegisterHigh, tone 8
    {11, 0x066, 2, 0xFFFF, 0x00, 30},  // Tone5RegisterHigh, tone 9
    {11, 0x06A, 2, 0xFFFF, 0x00, 31},  // Tone5RegisterHigh, tone 10
    {11, 0x06E, 2, 0xFFFF, 0x00, 32},  // Tone5RegisterHigh, tone 11
    {11, 0x072, 2, 0xFFFF, 0x00, 33},  // Tone5RegisterHigh, tone 12
    {11, 0x076, 2, 0xFFFF, 0x00, 34},  // Tone5RegisterHigh, tone 13
    {11, 0x07A, 2, 0xFFFF, 0x00, 35},  // Tone5RegisterHigh, tone 14
    {11, 0x07E, 2, 0xFFFF, 0x00, 36},  // Tone5RegisterHigh, tone 15
    {12, 0x000, 2, 0xFFFF, 0x00, 37},  // Tone5ToneValue, tone 0
    {12, 0x002, 2, 0xFFFF, 0x00, 38},  // Tone5ToneValue, tone 1
    {12, 0x004, 2, 0xFFFF, 0x00, 39},  // Tone5ToneValue, tone 2
    {12, 0x006, 2, 0xFFFF, 0x00, 40},  // Tone5ToneValue, tone 3
    {12, 0x008, 2, 0xFFFF, 0x00, 41},  // Tone5ToneValue, tone 4
    {12, 0x00A, 2, 0xFFFF, 0x00, 42},  // Tone5ToneValue, tone 5
    {12, 0x00C, 2, 0xFFFF, 0x00, 43},  // Tone5ToneValue, tone 6
    {12, 0x00E, 2, 0xFFFF, 0x00, 44},  // Tone5ToneValue, tone 7
    {12, 0x010, 2, 0xFFFF, 0x00, 45},  // Tone5ToneValue, tone 8
    {12, 0x012, 2, 0xFFFF, 0x00, 46},  // Tone5ToneValue, tone 9
    {12, 0x014, 2, 0xFFFF, 0x00, 47},  // Tone5ToneValue, tone 10
    {12, 0x016, 2, 0xFFFF, 0x00, 48},  // Tone5ToneValue, tone 11
    {12, 0x018, 2, 0xFFFF, 0x00, 49},  // Tone5ToneValue, tone 12
    {12, 0x01A, 2, 0xFFFF, 0x00, 50},  // Tone5ToneValue, tone 13
    {12, 0x01C, 2, 0xFFFF, 0x00, 51},  // Tone5ToneValue, tone 14
    {12, 0x01E, 2, 0xFFFF, 0x00, 52},  // Tone5ToneValue, tone 15
    {12, 0x1E0, 1, 0xFF, 0x00, 53},  // Tone5TonePeriod, format 0
    {12, 0x1E2, 1, 0xFF, 0x00, 54},  // Tone5TonePeriod, format 1
    {12, 0x1E4, 1, 0xFF, 0x00, 55},  // Tone5TonePeriod, format 2
    {12, 0x1E6, 1, 0xFF, 0x00, 56},  // Tone5TonePeriod, format 3
    {12, 0x1E8, 1, 0xFF, 0x00, 57},  // Tone5TonePeriod, format 4
    {12, 0x1EA, 1, 0xFF, 0x00, 58},  // Tone5TonePeriod, format 5
    {12, 0x1EC, 1, 0xFF, 0x00, 59},  // Tone5TonePeriod, format 6
    {12, 0x1EE, 1, 0xFF, 0x00, 60},  // Tone5TonePeriod, format 7
    {12, 0x1F0, 1, 0xFF, 0x00, 61},  // Tone5TonePeriod, format 8
    {12, 0x1F2, 1, 0xFF, 0x00, 62},  // Tone5TonePeriod, format 9
    {12, 0x1F4, 1, 0xFF, 0x00, 63},  // Tone5TonePeriod, format 10
    {12, 0x1F6, 1, 0xFF, 0x00, 64},  // Tone5TonePeriod, format 11
    {12, 0x1F8, 1, 0xFF, 0x00, 65},  // Tone5TonePeriod, format 12
    {12, 0x1FA, 1, 0xFF, 0x00, 66},  // Tone5TonePeriod, format 13
    {12, 0x1E1, 1, 0xFF, 0x00, 67},  // Tone5GapPeriod, format 0
    {12, 0x1E3, 1, 0xFF, 0x00, 68},  // Tone5GapPeriod, format 1
    {12, 0x1E5, 1, 0xFF, 0x00, 69},  // Tone5GapPeriod, format 2
    {12, 0x1E7, 1, 0xFF, 0x00, 70},  // Tone5GapPeriod, format 3
    {12, 0x1E9, 1, 0xFF, 0x00, 71},  // Tone5GapPeriod, format 4
    {12, 0x1EB, 1, 0xFF, 0x00, 72},  // Tone5GapPeriod, format 5
    {12, 0x1ED, 1, 0xFF, 0x00, 73},  // Tone5GapPeriod, format 6
    {12, 0x1EF, 1, 0xFF, 0x00, 74},  // Tone5GapPeriod, format 7
    {12, 0x1F1, 1, 0xFF, 0x00, 75},  // Tone5GapPeriod, format 8
    {12, 0x1F3, 1, 0xFF, 0x00, 76},  // Tone5GapPeriod, format 9
    {12, 0x1F5, 1, 0xFF, 0x00, 77},  // Tone5GapPeriod, format 10
    {12, 0x1F7, 1, 0xFF, 0x00, 78},  // Tone5GapPeriod, format 11
    {12, 0x1F9, 1, 0xFF, 0x00, 79},  // Tone5GapPeriod, format 12
    {12, 0x1FB, 1, 0xFF, 0x00, 80},  // Tone5GapPeriod, format 13
};

// The descriptors of Tone5TableItems the accessors use, by name.
namespace Tone5TableItem {
// A C++ identifier can't begin with a digit, so the row called 16FromPair gets the prefix Word
// here. Its functions, Get16FromPair and Set16FromPair, need no such prefix because Get and Set
// already come first.
inline constexpr const ImageItemDescriptor& Word16FromPair = Tone5TableItems[0];
inline constexpr const ImageItemDescriptor& Tone5TableWord02 = Tone5TableItems[1];
inline constexpr const ImageItemDescriptor& Tone5TableByte04 = Tone5TableItems[2];
inline constexpr const ImageItemDescriptor& Tone5TableByte05 = Tone5TableItems[3];
// Follows the two single bytes without padding and takes 0x006 to 0x009 of block 11. Together with
// the items before it, it belongs to the table as a whole, so no format number enters the offset;
// the per-format registers start at 0x040.
inline constexpr const ImageItemDescriptor& Tone5ReferenceClock = Tone5TableItems[4];
}  // namespace Tone5TableItem

// System record n at +16n.
inline constexpr ImageItemDescriptor Tone5SystemItems[] = {
    {12, 0x200, 1, 0xC0, 0x00, 0},
    {12, 0x200, 1, 0x30, 0x00, 1},
    {12, 0x200, 1, 0x08, 0x00, 2},
    {12, 0x200, 1, 0x02, 0x00, 3},  // Tone5CtcssDcsComplement
    {12, 0x200, 1, 0x01, 0x00, 4},
    {12, 0x201, 1, 0xC0, 0x00, 5},
    {12, 0x201, 1, 0x30, 0x00, 6},
    {12, 0x201, 1, 0x08, 0x00, 7},
    {12, 0x202, 1, 0x80, 0x00, 8},
    {12, 0x202, 1, 0x20, 0x00, 9},  // Tone5AutoResetBeep
    {12, 0x203, 1, 0xF0, 0x00, 10},
    {12, 0x203, 1, 0x0F, 0x00, 11},
    {12, 0x204, 1, 0xFF, 0x00, 12},  // Tone5RepeaterCode
    {12, 0x205, 1, 0xFF, 0x00, 13},  // Tone5CallEncodeCode
    {12, 0x206, 1, 0xFF, 0x00, 14},  // Tone5IdEncodeCode
    {12, 0x207, 1, 0x80, 0x00, 15},  // Tone5DecodeCode1
    {12, 0x207, 1, 0x40, 0x00, 16},  // Tone5DecodeCode2
    {12, 0x207, 1, 0x20, 0x00, 17},  // Tone5DecodeCode3
    {12, 0x207, 1, 0x10, 0x00, 18},  // Tone5DecodeCode4
    {12, 0x207, 1, 0x08, 0x00, 19},  // Tone5DecodeCode5
    {12, 0x207, 1, 0x04, 0x00, 20},  // Tone5DecodeCode6
    {12, 0x207, 1, 0x02, 0x00, 21},  // Tone5DecodeCode7
    {12, 0x207, 1, 0x01, 0x00, 22},  // Tone5DecodeCode8
    {12, 0x208, 1, 0xFF, 0x00, 23},
    {13, 0x000, 1, 0x03, 0x00, 24},  // Tone5Setup
    {13, 0x001, 1, 0x80, 0x00, 25},  // Tone5TagDisplay
    {13, 0x001, 1, 0x40, 0x00, 26},  // Tone5AniDisplay
    {13, 0x001, 1, 0x20, 0x00, 27},  // Tone5PttCall
    {13, 0x001, 1, 0x02, 0x00, 28},  // Tone5SideTone
    {13, 0x002, 1, 0xE0, 0x00, 29},  // Tone5MinimumDecodeDigit
    {13, 0x002, 1, 0x0C, 0x00, 30},  // Tone5SignalingMonitorMode
    {13, 0x003, 1, 0xF0, 0x00, 31},  // Tone5RepeatTone
    {13, 0x003, 1, 0x0F, 0x00, 32},  // Tone5GroupTone
    {13, 0x004, 1, 0x1F, 0x00, 33},  // Tone5LastGapTone
    {13, 0x005, 1, 0xFF, 0x00, 34},  // Tone5ClearToTranspond
    {13, 0x006, 1, 0xFF, 0x00, 35},  // Tone5AutoTxTime
    {13, 0x007, 1, 0xFF, 0x00, 36},  // Tone5LeadInDelay
    {13, 0x008, 1, 0xFF, 0x00, 37},  // Tone5Extend1stToneTime
    {13, 0x009, 1, 0xFF, 0x00, 38},  // Tone5SecondLastGapTime
    {13, 0x00A, 1, 0xFF, 0x00, 39},  // Tone5LastGapTime
    {13, 0x00B, 1, 0xFF, 0x00, 40},  // Tone5LeadOutDelay
    {13, 0x00C, 1, 0xFF, 0x00, 41},  // Tone5AckDecodeTime
    {13, 0x00D, 1, 0xFF, 0x00, 42},  // Tone5TranspondAckRetry
    {13, 0x00E, 1, 0xFF, 0x00, 43},  // Tone5Call1EncodeCode
    {13, 0x00F, 1, 0xFF, 0x00, 44},  // Tone5Call2EncodeCode
    {13, 0x010, 1, 0xFF, 0x00, 45},  // Tone5Call3EncodeCode
    {13, 0x011, 1, 0xFF, 0x00, 46},  // Tone5EmergencyEncodeCode
    {13, 0x012, 1, 0x01, 0x00, 47},
    {13, 0x013, 1, 0x01, 0x00, 48},
    {13, 0x014, 1, 0xFF, 0x00, 49},  // Tone5BeepRepeatInterval
    {13, 0x015, 1, 0xFF, 0x00, 50},  // Tone5CallBeepLevel
    {13, 0x016, 1, 0xFF, 0x00, 51},  // Tone5Tp40LeadInToneTime
    {13, 0x017, 1, 0xFF, 0x00, 52},  // Tone5DecodePrecision
    {13, 0x018, 1, 0xFF, 0x00, 53},  // Tone5TranspondDelayTime
};

// The descriptors of Tone5SystemItems the accessors use, by name.
namespace Tone5SystemItem {
// Bit 0x02 of the first byte of a system record, at 0x200 + 16n, so 0x230 for system 3. The same
// byte holds four more fields under masks 0xC0, 0x30, 0x08 and 0x01, and a write has to leave
// those bits as they are.
inline constexpr const ImageItemDescriptor& Tone5CtcssDcsComplement = Tone5SystemItems[3];
// A single bit, 0x20, of the third record byte. Bit 0x80 of that byte is a separate field, so the
// byte can't be stored as a plain 0 or 1.
inline constexpr const ImageItemDescriptor& Tone5AutoResetBeep = Tone5SystemItems[9];
// This item and the two after it are whole bytes at 0x204, 0x205 and 0x206 of system 0, so none of
// them shares bits with another row.
inline constexpr const ImageItemDescriptor& Tone5RepeaterCode = Tone5SystemItems[12];
inline constexpr const ImageItemDescriptor& Tone5CallEncodeCode = Tone5SystemItems[13];
inline constexpr const ImageItemDescriptor& Tone5IdEncodeCode = Tone5SystemItems[14];
// The flags run from the top bit down: decode code k has mask 0x80 >> (k - 1), so code 1 is 0x80,
// code 3 is 0x20 and code 8 is 0x01. The 2-tone system record has code 1 in 0x01 instead, so a
// loop over the codes needs its own shift direction for each signalling type.
inline constexpr const ImageItemDescriptor& Tone5DecodeCode1 = Tone5SystemItems[15];
inline constexpr const ImageItemDescriptor& Tone5DecodeCode2 = Tone5SystemItems[16];
inline constexpr const ImageItemDescriptor& Tone5DecodeCode3 = Tone5SystemItems[17];
inline constexpr const ImageItemDescriptor& Tone5DecodeCode4 = Tone5SystemItems[18];
inline constexpr const ImageItemDescriptor& Tone5DecodeCode5 = Tone5SystemItems[19];
inline constexpr const ImageItemDescriptor& Tone5DecodeCode6 = Tone5SystemItems[20];
inline constexpr const ImageItemDescriptor& Tone5DecodeCode7 = Tone5SystemItems[21];
inline constexpr const ImageItemDescriptor& Tone5DecodeCode8 = Tone5SystemItems[22];
// Here the table leaves the system records of block 12 for the common settings at the start of
// block 13. They exist once, so no system number is added to their offsets. The two-bit mask gives
// the setup four possible values.
inline constexpr const ImageItemDescriptor& Tone5Setup = Tone5SystemItems[24];
// Byte 0x001 of block 13 carries four separate one-bit settings: tag display in 0x80, ANI display
// in 0x40, PTT call in 0x20 and side tone in 0x02. They are not adjacent throughout, so the byte
// does not form one number.
inline constexpr const ImageItemDescriptor& Tone5TagDisplay = Tone5SystemItems[25];
inline constexpr const ImageItemDescriptor& Tone5AniDisplay = Tone5SystemItems[26];
inline constexpr const ImageItemDescriptor& Tone5PttCall = Tone5SystemItems[27];
inline constexpr const ImageItemDescriptor& Tone5SideTone = Tone5SystemItems[28];
// Three bits wide under mask 0xE0, which leaves room for eight different values. The signalling
// monitor mode has two bits of the same byte under mask 0x0C, so the two settings have to be
// changed independently of each other.
inline constexpr const ImageItemDescriptor& Tone5MinimumDecodeDigit = Tone5SystemItems[29];
inline constexpr const ImageItemDescriptor& Tone5SignalingMonitorMode = Tone5SystemItems[30];
// Repeat tone and group tone share byte 0x003, the repeat tone in the upper four bits and the
// group tone in the lower four. Four bits cover the 16 tones exactly, so with repeat tone 0xE and
// group tone 0xA the byte is 0xEA.
inline constexpr const ImageItemDescriptor& Tone5RepeatTone = Tone5SystemItems[31];
inline constexpr const ImageItemDescriptor& Tone5GroupTone = Tone5SystemItems[32];
// Five bits wide, one more than the repeat and group tones, so it can hold 0 to 31 and has room
// for values beyond the 16 tone digits. Narrowing it to four bits would lose the upper half of
// that range.
inline constexpr const ImageItemDescriptor& Tone5LastGapTone = Tone5SystemItems[33];
// From this item to the end of the table a row number is its offset in block 13 plus 29: row 34 is
// at 0x005 and row 53 is at 0x018. The time and delay settings among them are whole bytes and so
// end at 255.
inline constexpr const ImageItemDescriptor& Tone5ClearToTranspond = Tone5SystemItems[34];
inline constexpr const ImageItemDescriptor& Tone5AutoTxTime = Tone5SystemItems[35];
inline constexpr const ImageItemDescriptor& Tone5LeadInDelay = Tone5SystemItems[36];
inline constexpr const ImageItemDescriptor& Tone5Extend1stToneTime = Tone5SystemItems[37];
inline constexpr const ImageItemDescriptor& Tone5SecondLastGapTime = Tone5SystemItems[38];
inline constexpr const ImageItemDescriptor& Tone5LastGapTime = Tone5SystemItems[39];
inline constexpr const ImageItemDescriptor& Tone5LeadOutDelay = Tone5SystemItems[40];
inline constexpr const ImageItemDescriptor& Tone5AckDecodeTime = Tone5SystemItems[41];
inline constexpr const ImageItemDescriptor& Tone5TranspondAckRetry = Tone5SystemItems[42];
inline constexpr const ImageItemDescriptor& Tone5Call1EncodeCode = Tone5SystemItems[43];
inline constexpr const ImageItemDescriptor& Tone5Call2EncodeCode = Tone5SystemItems[44];
inline constexpr const ImageItemDescriptor& Tone5Call3EncodeCode = Tone5SystemItems[45];
inline constexpr const ImageItemDescriptor& Tone5EmergencyEncodeCode = Tone5SystemItems[46];
// Rows 47 and 48, one-bit items at 0x012 and 0x013, lie between this one and the emergency code,
// which is why the index jumps from 46 to 49.
inline constexpr const ImageItemDescriptor& Tone5BeepRepeatInterval = Tone5SystemItems[49];
inline constexpr const ImageItemDescriptor& Tone5CallBeepLevel = Tone5SystemItems[50];
inline constexpr const ImageItemDescriptor& Tone5Tp40LeadInToneTime = Tone5SystemItems[51];
inline constexpr const ImageItemDescriptor& Tone5DecodePrecision = Tone5SystemItems[52];
// Last of the common settings, at 0x018. The first decode record starts at 0x020 in the same
// block, so the common area can't grow past 0x01F without running into it.
inline constexpr const ImageItemDescriptor& Tone5TranspondDelayTime = Tone5SystemItems[53];
}  // namespace Tone5SystemItem

// Decode record n at +32n, encode record n at +16n.
inline constexpr ImageItemDescriptor Tone5CodeItems[] = {
    {13, 0x020, 1, 0xF0, 0x00, 0},
    {13, 0x021, 1, 0xF0, 0x00, 1},  // Tone5DecodeDigit1
    {13, 0x021, 1, 0x0F, 0x00, 2},  // Tone5DecodeDigit2
    {13, 0x022, 1, 0xF0, 0x00, 3},  // Tone5DecodeDigit3
    {13, 0x022, 1, 0x0F, 0x00, 4},  // Tone5DecodeDigit4
    {13, 0x023, 1, 0xF0, 0x00, 5},  // Tone5DecodeDigit5
    {13, 0x023, 1, 0x0F, 0x00, 6},  // Tone5DecodeDigit6
    {13, 0x024, 1, 0xF0, 0x00, 7},  // Tone5DecodeDigit7
    {13, 0x024, 1, 0x0F, 0x00, 8},  // Tone5DecodeDigit8
    {13, 0x025, 1, 0xC0, 0x00, 9},
    {13, 0x025, 1, 0x30, 0x00, 10},
    {13, 0x025, 1, 0x03, 0x00, 11},
    {13, 0x026, 1, 0xC0, 0x00, 12},  // Tone5DecodeScan
    {13, 0x026, 1, 0x30, 0x00, 13},
    {13, 0x026, 1, 0x08, 0x00, 14},
    {13, 0x026, 1, 0x02, 0x00, 15},
    {13, 0x027, 1, 0x70, 0x00, 16},
    {13, 0x027, 1, 0x02, 0x00, 17},  // Tone5DecodeLedColorHigh
    {13, 0x027, 1, 0x01, 0x00, 18},  // Tone5DecodeLedColorLow
    {13, 0x028, 1, 0xC0, 0x00, 19},
    {13, 0x028, 1, 0x30, 0x00, 20},
    {13, 0x029, 1, 0xFF, 0x00, 21},  // Tone5DecodeAlertRepeat
    {13, 0x02A, 1, 0xF0, 0x00, 22},
    {13, 0x02B, 1, 0xC0, 0x00, 23},  // Tone5DecodeAccControl1
    {13, 0x02B, 1, 0x30, 0x00, 24},  // Tone5DecodeAccControl2
    {13, 0x02B, 1, 0x0C, 0x00, 25},  // Tone5DecodeAccControl3
    {13, 0x02B, 1, 0x03, 0x00, 26},  // Tone5DecodeAccControl4
    {13, 0x02C, 1, 0xE0, 0x00, 27},
    {13, 0x02C, 1, 0x1C, 0x00, 28},
    {13, 0x02C, 1, 0x03, 0x00, 29},
    {13, 0x02D, 1, 0x80, 0x00, 30},
    {13, 0x02D, 1, 0x1F, 0x00, 31},
    {13, 0x030, 1, 0xFF, 0x00, 32},  // Tone5DecodeTag
    {13, 0x031, 1, 0xFF, 0x00, 33},
    {13, 0x032, 1, 0xFF, 0x00, 34},
    {13, 0x033, 1, 0xFF, 0x00, 35},
    {13, 0x034, 1, 0xFF, 0x00, 36},
    {13, 0x035, 1, 0xFF, 0x00, 37},
    {13, 0x036, 1, 0xFF, 0x00, 38},
    {13, 0x037, 1, 0xFF, 0x00, 39},
    {13, 0x125, 1, 0xC0, 0x00, 40},
    {13, 0x125, 1, 0x30, 0x00, 41},
    {13, 0x125, 1, 0x03, 0x00, 42},
    {13, 0x126, 1, 0xC0, 0x00, 43},
    {13, 0x126, 1, 0x30, 0x00, 44},
    {13, 0x126, 1, 0x02, 0x00, 45},
    {13, 0x127, 1, 0x70, 0x00, 46},
    {13, 0x127, 1, 0x02, 0x00, 47},
    {13, 0x127, 1, 0x01, 0x00, 48},
    {13, 0x128, 1, 0x30, 0x00, 49},
    {13, 0x129, 1, 0xFF, 0x00, 50},
    {13, 0x12A, 1, 0xF0, 0x00, 51},
    {13, 0x12B, 1, 0xC0, 0x00, 52},
    {13, 0x12B, 1, 0x30, 0x00, 53},
    {13, 0x12B, 1, 0x0C, 0x00, 54},
    {13, 0x12B, 1, 0x03, 0x00, 55},
    {13, 0x130, 1, 0xFF, 0x00, 56},
    {13, 0x131, 1, 0xFF, 0x00, 57},
    {13, 0x132, 1, 0xFF, 0x00, 58},
    {13, 0x133, 1, 0xFF, 0x00, 59},
    {13, 0x134, 1, 0xFF, 0x00, 60},
    {13, 0x135, 1, 0xFF, 0x00, 61},
    {13, 0x136, 1, 0xFF, 0x00, 62},
    {13, 0x137, 1, 0xFF, 0x00, 63},
    {13, 0x140, 1, 0xF0, 0x00, 64},  // Tone5EncodeDigitCount
    {13, 0x141, 1, 0xF0, 0x00, 65},  // Tone5EncodeDigit1
    {13, 0x141, 1, 0x0F, 0x00, 66},  // Tone5EncodeDigit2
    {13, 0x142, 1, 0xF0, 0x00, 67},  // Tone5EncodeDigit3
    {13, 0x142, 1, 0x0F, 0x00, 68},  // Tone5EncodeDigit4
    {13, 0x143, 1, 0xF0, 0x00, 69},  // Tone5EncodeDigit5
    {13, 0x143, 1, 0x0F, 0x00, 70},  // Tone5EncodeDigit6
    {13, 0x144, 1, 0xF0, 0x00, 71},  // Tone5EncodeDigit7
    {13, 0x144, 1, 0x0F, 0x00, 72},  // Tone5EncodeDigit8
    {13, 0x145, 1, 0x80, 0x00, 73},  // Tone5EncodeInputDigit1
    {13, 0x145, 1, 0x40, 0x00, 74},  // Tone5EncodeInputDigit2
    {13, 0x145, 1, 0x20, 0x00, 75},  // Tone5EncodeInputDigit3
    {13, 0x145, 1, 0x10, 0x00, 76},  // Tone5EncodeInputDigit4
    {13, 0x145, 1, 0x08, 0x00, 77},  // Tone5EncodeInputDigit5
    {13, 0x145, 1, 0x04, 0x00, 78},  // Tone5EncodeInputDigit6
    {13, 0x145, 1, 0x02, 0x00, 79},  // Tone5EncodeInputDigit7
    {13, 0x145, 1, 0x01, 0x00, 80},  // Tone5EncodeInputDigit8
    {13, 0x146, 1, 0x80, 0x00, 81},
    {13, 0x146, 1, 0x40, 0x00, 82},
    {13, 0x146, 1, 0x30, 0x00, 83},
    {13, 0x146, 1, 0x08, 0x00, 84},
    {13, 0x146, 1, 0x04, 0x00, 85},
    {13, 0x146, 1, 0x02, 0x00, 86},
    {13, 0x146, 1, 0x01, 0x00, 87},
    {13, 0x148, 1, 0xFF, 0x00, 88},  // Tone5EncodeTag
    {13, 0x149, 1, 0xFF, 0x00, 89},
    {13, 0x14A, 1, 0xFF, 0x00, 90},
    {13, 0x14B, 1, 0xFF, 0x00, 91},
    {13, 0x14C, 1, 0xFF, 0x00, 92},
    {13, 0x14D, 1, 0xFF, 0x00, 93},
    {13, 0x14E, 1, 0xFF, 0x00, 94},
    {13, 0x14F, 1, 0xFF, 0x00, 95},
};

// The descriptors of Tone5CodeItems the accessors use, by name.
namespace Tone5CodeItem {
// Digits are packed two to a byte from the second byte of the record, odd digits in the upper four
// bits and even ones in the lower. Digit d is in byte 0x021 + (d - 1) / 2, so digit 5 is the upper
// half of 0x023. With the 32-byte stride, digit 5 of record 2 is in 0x063.
inline constexpr const ImageItemDescriptor& Tone5DecodeDigit1 = Tone5CodeItems[1];
// Same byte as digit 1, lower half. With digit 1 = 3 and digit 2 = 7 the byte is 0x37, so the
// digits read left to right in a hex dump.
inline constexpr const ImageItemDescriptor& Tone5DecodeDigit2 = Tone5CodeItems[2];
inline constexpr const ImageItemDescriptor& Tone5DecodeDigit3 = Tone5CodeItems[3];
inline constexpr const ImageItemDescriptor& Tone5DecodeDigit4 = Tone5CodeItems[4];
inline constexpr const ImageItemDescriptor& Tone5DecodeDigit5 = Tone5CodeItems[5];
inline constexpr const ImageItemDescriptor& Tone5DecodeDigit6 = Tone5CodeItems[6];
inline constexpr const ImageItemDescriptor& Tone5DecodeDigit7 = Tone5CodeItems[7];
inline constexpr const ImageItemDescriptor& Tone5DecodeDigit8 = Tone5CodeItems[8];
// Top two bits of byte 0x026, with room for four values. Three more fields lie below it under
// masks 0x30, 0x08 and 0x02.
inline constexpr const ImageItemDescriptor& Tone5DecodeScan = Tone5CodeItems[12];
// The LED colour is split over two one-bit items of byte 0x027, the high bit under 0x02 and the
// low bit under 0x01. Neither bit gives the colour alone; a caller has to read both, and has to
// set both to move from one of the four combinations to another.
inline constexpr const ImageItemDescriptor& Tone5DecodeLedColorHigh = Tone5CodeItems[17];
inline constexpr const ImageItemDescriptor& Tone5DecodeLedColorLow = Tone5CodeItems[18];
inline constexpr const ImageItemDescriptor& Tone5DecodeAlertRepeat = Tone5CodeItems[21];
// Byte 0x02B holds four controls of two bits each, the first in the top pair and the fourth in the
// bottom pair. With control 1 at 2, control 3 at 1 and the other two at 0 the byte is 0x80 + 0x04
// = 0x84.
inline constexpr const ImageItemDescriptor& Tone5DecodeAccControl1 = Tone5CodeItems[23];
inline constexpr const ImageItemDescriptor& Tone5DecodeAccControl2 = Tone5CodeItems[24];
inline constexpr const ImageItemDescriptor& Tone5DecodeAccControl3 = Tone5CodeItems[25];
inline constexpr const ImageItemDescriptor& Tone5DecodeAccControl4 = Tone5CodeItems[26];
// First of eight character rows, 32 to 39. The tag starts 16 bytes into the 32-byte record, so
// record 8, the group record, has its tag at 0x130 to 0x137, the bytes that rows 56 to 63 describe
// directly.
inline constexpr const ImageItemDescriptor& Tone5DecodeTag = Tone5CodeItems[32];
// Upper four bits of the first byte of an encode record, at 0x140 + 16n. The nibble could hold up
// to 15, but the record has places for eight digits. Decode record 9 would also start at 0x140,
// which is why the decode records end at n = 8; encode record 31 starts at 0x330.
inline constexpr const ImageItemDescriptor& Tone5EncodeDigitCount = Tone5CodeItems[64];
// The digits are packed as in a decode record, from the second byte on and odd digits in the upper
// half, but the stride is 16 and not 32. Digit 4 of encode record 2 is the lower half of 0x142 +
// 0x20 = 0x162.
inline constexpr const ImageItemDescriptor& Tone5EncodeDigit1 = Tone5CodeItems[65];
inline constexpr const ImageItemDescriptor& Tone5EncodeDigit2 = Tone5CodeItems[66];
inline constexpr const ImageItemDescriptor& Tone5EncodeDigit3 = Tone5CodeItems[67];
inline constexpr const ImageItemDescriptor& Tone5EncodeDigit4 = Tone5CodeItems[68];
inline constexpr const ImageItemDescriptor& Tone5EncodeDigit5 = Tone5CodeItems[69];
inline constexpr const ImageItemDescriptor& Tone5EncodeDigit6 = Tone5CodeItems[70];
inline constexpr const ImageItemDescriptor& Tone5EncodeDigit7 = Tone5CodeItems[71];
inline constexpr const ImageItemDescriptor& Tone5EncodeDigit8 = Tone5CodeItems[72];
// One flag per digit position, digit 1 in the top bit: digit d has mask 0x80 >> (d - 1). Flags for
// digits 1 and 8 alone make the byte 0x81. The flag is stored apart from the digit nibble, so
// setting one does not change the other.
inline constexpr const ImageItemDescriptor& Tone5EncodeInputDigit1 = Tone5CodeItems[73];
inline constexpr const ImageItemDescriptor& Tone5EncodeInputDigit2 = Tone5CodeItems[74];
inline constexpr const ImageItemDescriptor& Tone5EncodeInputDigit3 = Tone5CodeItems[75];
inline constexpr const ImageItemDescriptor& Tone5EncodeInputDigit4 = Tone5CodeItems[76];
inline constexpr const ImageItemDescriptor& Tone5EncodeInputDigit5 = Tone5CodeItems[77];
inline constexpr const ImageItemDescriptor& Tone5EncodeInputDigit6 = Tone5CodeItems[78];
inline constexpr const ImageItemDescriptor& Tone5EncodeInputDigit7 = Tone5CodeItems[79];
inline constexpr const ImageItemDescriptor& Tone5EncodeInputDigit8 = Tone5CodeItems[80];
// First of eight character rows, 88 to 95, at 0x148 to 0x14F. The tag fills the second half of the
// 16-byte record; in a decode record it starts at byte 16 instead, so the two tag offsets are not
// interchangeable.
inline constexpr const ImageItemDescriptor& Tone5EncodeTag = Tone5CodeItems[88];
}  // namespace Tone5CodeItem
// clang-format on

// ---- 2-tone tone table ----------------------------------------------------------------
// Reverses the byte order of the low `width` (1-4) bytes of a value.
std::uint32_t PackBytesLE(std::uint32_t value, std::uint32_t width);
// The tone word of 2-tone code `index` (0-15) in tenths of Hz, 0xFFFF when not
// set or when the index lies outside the table.
std::uint32_t PackBytesLE(int index, const CloneImage& image);
// The same word through the record accessor pair (n = code 0-15).
std::uint32_t GetPackBytesLE(const CloneImage& image, int n);
// Writes the tone word of code n, in tenths of Hz like the getter. A tone of 100.0 Hz is passed as
// 1000, or 0x03E8, and lies in the image as the bytes E8 03. The value 0xFFFF marks the code as
// not set, so it can't stand for a frequency.
int SetPackBytesLE(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone2ReferenceValue(const CloneImage& image);
// Numeric setters take a 32-bit value so that their signatures match, whatever the width of the
// item. This item has 16 bits, so a meaningful value lies between 0 and 0xFFFF.
int SetTone2ReferenceValue(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone2TableWord72(const CloneImage& image);
int SetTone2TableWord72(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone2TableByte74(const CloneImage& image);
// The item is a single byte, so values are meaningful from 0 to 255 and no byte order is involved.
int SetTone2TableByte74(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone2TableByte75(const CloneImage& image);
int SetTone2TableByte75(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone2ReferenceClock(const CloneImage& image);
// Uses the full 32 bits of the parameter, because the item is four bytes wide. The clock is
// separate from the tone words: changing it leaves the words and the register pairs of the table
// as they were stored.
int SetTone2ReferenceClock(CloneImage& image, std::uint32_t value);

// ---- 2-tone settings and records (n = system, decode or encode record) ----------------
std::uint32_t GetTone2DecodePrecision(const CloneImage& image);
// One setting for the whole image, hence no record number. The same holds for the beep interval,
// the beep level and the encode code for calls 1 to 5 below.
int SetTone2DecodePrecision(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone2BeepRepeatInterval(const CloneImage& image);
int SetTone2BeepRepeatInterval(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone2CallBeepLevel(const CloneImage& image);
int SetTone2CallBeepLevel(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone2Call1To5EncodeCode(const CloneImage& image);
int SetTone2Call1To5EncodeCode(CloneImage& image, std::uint32_t value);
// For the eight flags that follow, n is the system number and the digit in the name is the decode
// code. The flags of one system share a byte, so testing codes 1 to 8 of system 2 reads byte 0x14E
// eight times under different masks.
std::uint32_t GetTone2SystemDecodeCode1(const CloneImage& image, int n);
// Changes the flag of one decode code in one system. To let a system use codes 1 and 4 only, a
// caller has to clear the other six flags as well, since each setter covers a single bit.
int SetTone2SystemDecodeCode1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone2SystemDecodeCode2(const CloneImage& image, int n);
int SetTone2SystemDecodeCode2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone2SystemDecodeCode3(const CloneImage& image, int n);
int SetTone2SystemDecodeCode3(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone2SystemDecodeCode4(const CloneImage& image, int n);
int SetTone2SystemDecodeCode4(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone2SystemDecodeCode5(const CloneImage& image, int n);
int SetTone2SystemDecodeCode5(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone2SystemDecodeCode6(const CloneImage& image, int n);
int SetTone2SystemDecodeCode6(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone2SystemDecodeCode7(const CloneImage& image, int n);
int SetTone2SystemDecodeCode7(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone2SystemDecodeCode8(const CloneImage& image, int n);
int SetTone2SystemDecodeCode8(CloneImage& image, int n, std::uint32_t value);
// From this function on n is a decode record and not a system, although the parameter looks the
// same. Passing a system number here compiles and reaches a different record.
std::uint32_t GetTone2DecodeAlertRepeat(const CloneImage& image, int n);
int SetTone2DecodeAlertRepeat(CloneImage& image, int n, std::uint32_t value);
std::string GetTone2DecodeTag(const CloneImage& image, int n);
// The view does not have to end in a null character, so part of a longer string can be passed. The
// tag has eight bytes in the record. Reading the same text back relies on the character rule being
// the same for both calls.
int SetTone2DecodeTag(CloneImage& image, int n, std::string_view text);
// Here n is an encode record. The text comes back as a std::string of its own, so it stays valid
// and unchanged when the image is modified later.
std::string GetTone2EncodeTag(const CloneImage& image, int n);
int SetTone2EncodeTag(CloneImage& image, int n, std::string_view text);

// ---- 5-tone tone table ----------------------------------------------------------------
// 16FromPair is the scale of the tone values (16 bits); the reference clock is a
// 32-bit number of Hz (0xFFFFFFFF: the default clock).
std::uint32_t Get16FromPair(const CloneImage& image);
// The item has 16 bits and scales the tone values of the 5-tone table. Changing it alters what the
// stored values stand for without rewriting them, so the values of the 14 formats have to be
// considered along with it.
int Set16FromPair(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TableWord02(const CloneImage& image);
int SetTone5TableWord02(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TableByte04(const CloneImage& image);
int SetTone5TableByte04(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TableByte05(const CloneImage& image);
int SetTone5TableByte05(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5ReferenceClock(const CloneImage& image);
// Writing 0xFFFFFFFF puts the table back on the default clock; other values are taken as Hz. As a
// 32-bit item it is stored lowest byte first.
int SetTone5ReferenceClock(CloneImage& image, std::uint32_t value);

// The tables of the 14 formats. Each format has 16 tones (digits 0-F): a
// decoder register pair and a tone value per tone. Formats outside 0-13 and
// tones outside 0-15 read 0xFFFF (no tone) and write nothing: the register
// pairs of a format 14 or 15 would lie over the tone values of formats 0 and 1.
inline constexpr int Tone5FormatCount = 14;
// The record strides depend on this count: 16 tones of four bytes make the 64-byte step between
// the register tables of two formats, and 16 tones of two bytes make the 32-byte step between the
// value tables. A tone number of 16 would name tone 0 of the next format, so the limit can't be
// raised without moving the tables.
inline constexpr int Tone5ToneCount = 16;
// The low register of a tone is at 0x040 + 64 * format + 4 * tone in block 11. Format 2, tone 5
// gives 0x040 + 0x080 + 0x014 = 0x0D4. The format comes before the tone, and since both are int
// the compiler accepts them swapped.
std::uint32_t GetTone5RegisterLow(const CloneImage& image, int format, int tone);
// Low and high words are written by separate calls, so between the two the pair mixes an old half
// with a new one. Write both before the pair is used.
int SetTone5RegisterLow(CloneImage& image, int format, int tone, std::uint32_t value);
// Two bytes above the low word of the same tone, so 0x0D6 for format 2, tone 5. A result of 0xFFFF
// can come from an index out of range as well as from the stored word.
std::uint32_t GetTone5RegisterHigh(const CloneImage& image, int format, int tone);
int SetTone5RegisterHigh(CloneImage& image, int format, int tone, std::uint32_t value);
// Tone values lie in block 12, at 32 * format + 2 * tone: format 2, tone 5 is at 0x04A and format
// 13 ends at 0x1BF. The format limit matters here as well, because a format 15 would start at
// 0x1E0, where the tone and gap periods are kept.
std::uint32_t GetTone5ToneValue(const CloneImage& image, int format, int tone);
int SetTone5ToneValue(CloneImage& image, int format, int tone, std::uint32_t value);
// Tone period (ms) and gap period (5 ms units) of a format; outside 0-13 they
// read 0xFF and write nothing.
std::uint32_t GetTone5TonePeriod(const CloneImage& image, int format);
// The period is one byte, so the longest tone is 255 ms. Because 0xFF is also what the getter
// returns for a format outside the table, a reading of 0xFF alone does not show whether the format
// was valid.
int SetTone5TonePeriod(CloneImage& image, int format, std::uint32_t value);
// Tone and gap periods alternate byte by byte: format n has its tone period at 0x1E0 + 2n and its
// gap period one byte above. Format 4 has them at 0x1E8 and 0x1E9.
std::uint32_t GetTone5GapPeriod(const CloneImage& image, int format);
// The unit differs from the tone period: a gap of 20 ms is passed as 4, while a tone of 20 ms is
// passed as 20. Passing milliseconds here would make the gap five times too long.
int SetTone5GapPeriod(CloneImage& image, int format, std::uint32_t value);

// One wrapper per tone (per format for the periods), of the uniform accessor
// forms, for tables of accessor pairs.
std::uint32_t GetTone5RegisterLow0(const CloneImage& image, int format);
int SetTone5RegisterLow0(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow1(const CloneImage& image, int format);
int SetTone5RegisterLow1(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow2(const CloneImage& image, int format);
int SetTone5RegisterLow2(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow3(const CloneImage& image, int format);
int SetTone5RegisterLow3(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow4(const CloneImage& image, int format);
int SetTone5RegisterLow4(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow5(const CloneImage& image, int format);
int SetTone5RegisterLow5(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow6(const CloneImage& image, int format);
int SetTone5RegisterLow6(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow7(const CloneImage& image, int format);
int SetTone5RegisterLow7(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow8(const CloneImage& image, int format);
int SetTone5RegisterLow8(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow9(const CloneImage& image, int format);
int SetTone5RegisterLow9(CloneImage& image, int format, std::uint32_t value);
// The number in the name is decimal, while the tones are digits 0 to F. Tone 10 is digit A, and so
// on up to tone 15 for digit F.
std::uint32_t GetTone5RegisterLow10(const CloneImage& image, int format);
int SetTone5RegisterLow10(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow11(const CloneImage& image, int format);
int SetTone5RegisterLow11(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow12(const CloneImage& image, int format);
int SetTone5RegisterLow12(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow13(const CloneImage& image, int format);
int SetTone5RegisterLow13(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow14(const CloneImage& image, int format);
int SetTone5RegisterLow14(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterLow15(const CloneImage& image, int format);
int SetTone5RegisterLow15(CloneImage& image, int format, std::uint32_t value);
// High register words, tone by tone. Their rows start at 21, so tone k has row 21 + k, and its
// offset is two above that of the low word. A table of accessor pairs needs both the low and the
// high wrapper of a tone to cover its register pair.
std::uint32_t GetTone5RegisterHigh0(const CloneImage& image, int format);
int SetTone5RegisterHigh0(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh1(const CloneImage& image, int format);
int SetTone5RegisterHigh1(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh2(const CloneImage& image, int format);
int SetTone5RegisterHigh2(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh3(const CloneImage& image, int format);
int SetTone5RegisterHigh3(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh4(const CloneImage& image, int format);
int SetTone5RegisterHigh4(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh5(const CloneImage& image, int format);
int SetTone5RegisterHigh5(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh6(const CloneImage& image, int format);
int SetTone5RegisterHigh6(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh7(const CloneImage& image, int format);
int SetTone5RegisterHigh7(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh8(const CloneImage& image, int format);
int SetTone5RegisterHigh8(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh9(const CloneImage& image, int format);
int SetTone5RegisterHigh9(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh10(const CloneImage& image, int format);
int SetTone5RegisterHigh10(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh11(const CloneImage& image, int format);
int SetTone5RegisterHigh11(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh12(const CloneImage& image, int format);
int SetTone5RegisterHigh12(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh13(const CloneImage& image, int format);
int SetTone5RegisterHigh13(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5RegisterHigh14(const CloneImage& image, int format);
int SetTone5RegisterHigh14(CloneImage& image, int format, std::uint32_t value);
// Last tone of a format: in format 0 its high word is at 0x07E, and the next two bytes already
// belong to tone 0 of format 1.
std::uint32_t GetTone5RegisterHigh15(const CloneImage& image, int format);
int SetTone5RegisterHigh15(CloneImage& image, int format, std::uint32_t value);
// Tone values by digit, in block 12 and not in block 11 like the registers. Their rows start at
// 37, and each tone steps by two bytes, so tone 15 of format 0 is at 0x01E.
std::uint32_t GetTone5ToneValue0(const CloneImage& image, int format);
int SetTone5ToneValue0(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue1(const CloneImage& image, int format);
int SetTone5ToneValue1(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue2(const CloneImage& image, int format);
int SetTone5ToneValue2(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue3(const CloneImage& image, int format);
int SetTone5ToneValue3(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue4(const CloneImage& image, int format);
int SetTone5ToneValue4(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue5(const CloneImage& image, int format);
int SetTone5ToneValue5(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue6(const CloneImage& image, int format);
int SetTone5ToneValue6(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue7(const CloneImage& image, int format);
int SetTone5ToneValue7(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue8(const CloneImage& image, int format);
int SetTone5ToneValue8(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue9(const CloneImage& image, int format);
int SetTone5ToneValue9(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue10(const CloneImage& image, int format);
int SetTone5ToneValue10(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue11(const CloneImage& image, int format);
int SetTone5ToneValue11(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue12(const CloneImage& image, int format);
int SetTone5ToneValue12(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue13(const CloneImage& image, int format);
int SetTone5ToneValue13(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue14(const CloneImage& image, int format);
int SetTone5ToneValue14(CloneImage& image, int format, std::uint32_t value);
std::uint32_t GetTone5ToneValue15(const CloneImage& image, int format);
int SetTone5ToneValue15(CloneImage& image, int format, std::uint32_t value);
// For the periods the wrapper fixes the format, the only index there is, so the image is the one
// thing left to pass. These functions therefore have the shape of the common settings, not that of
// the record accessors. Rows 53 to 66 describe formats 0 to 13 directly.
std::uint32_t GetTone5TonePeriod0(const CloneImage& image);
int SetTone5TonePeriod0(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod1(const CloneImage& image);
int SetTone5TonePeriod1(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod2(const CloneImage& image);
int SetTone5TonePeriod2(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod3(const CloneImage& image);
int SetTone5TonePeriod3(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod4(const CloneImage& image);
int SetTone5TonePeriod4(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod5(const CloneImage& image);
int SetTone5TonePeriod5(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod6(const CloneImage& image);
int SetTone5TonePeriod6(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod7(const CloneImage& image);
int SetTone5TonePeriod7(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod8(const CloneImage& image);
int SetTone5TonePeriod8(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod9(const CloneImage& image);
int SetTone5TonePeriod9(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod10(const CloneImage& image);
int SetTone5TonePeriod10(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod11(const CloneImage& image);
int SetTone5TonePeriod11(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TonePeriod12(const CloneImage& image);
int SetTone5TonePeriod12(CloneImage& image, std::uint32_t value);
// Format 13 is the last one, with its tone period at 0x1FA and its gap period at 0x1FB. The system
// records begin shortly after, at 0x200.
std::uint32_t GetTone5TonePeriod13(const CloneImage& image);
int SetTone5TonePeriod13(CloneImage& image, std::uint32_t value);
// Gap periods by format, described by rows 67 to 80. The values are in the 5 ms units of
// GetTone5GapPeriod, so they can't be compared directly with the tone period wrappers above.
std::uint32_t GetTone5GapPeriod0(const CloneImage& image);
int SetTone5GapPeriod0(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod1(const CloneImage& image);
int SetTone5GapPeriod1(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod2(const CloneImage& image);
int SetTone5GapPeriod2(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod3(const CloneImage& image);
int SetTone5GapPeriod3(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod4(const CloneImage& image);
int SetTone5GapPeriod4(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod5(const CloneImage& image);
int SetTone5GapPeriod5(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod6(const CloneImage& image);
int SetTone5GapPeriod6(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod7(const CloneImage& image);
int SetTone5GapPeriod7(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod8(const CloneImage& image);
int SetTone5GapPeriod8(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod9(const CloneImage& image);
int SetTone5GapPeriod9(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod10(const CloneImage& image);
int SetTone5GapPeriod10(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod11(const CloneImage& image);
int SetTone5GapPeriod11(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod12(const CloneImage& image);
int SetTone5GapPeriod12(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GapPeriod13(const CloneImage& image);
int SetTone5GapPeriod13(CloneImage& image, std::uint32_t value);

// ---- 5-tone system records (n = system 0-31) and common settings ----------------------
std::uint32_t GetTone5CtcssDcsComplement(const CloneImage& image, int n);
// System n has its record at 0x200 + 16n of block 12. System 31 is at 0x3F0 and ends at 0x3FF, so
// the 32 records fill the range from 0x200 up to 0x400.
int SetTone5CtcssDcsComplement(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5AutoResetBeep(const CloneImage& image, int n);
int SetTone5AutoResetBeep(CloneImage& image, int n, std::uint32_t value);
// The three code items of a system that follow are separate bytes, so the repeater, call and ID
// codes can be set in any order without affecting each other.
std::uint32_t GetTone5RepeaterCode(const CloneImage& image, int n);
int SetTone5RepeaterCode(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5CallEncodeCode(const CloneImage& image, int n);
int SetTone5CallEncodeCode(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5IdEncodeCode(const CloneImage& image, int n);
int SetTone5IdEncodeCode(CloneImage& image, int n, std::uint32_t value);
// Reads one flag of the byte at 0x207 + 16n; for system 3 that is 0x237. Unlike the 2-tone flags,
// code 1 is the top bit, but the functions hide this, so a caller picks the code by name in both
// cases.
std::uint32_t GetTone5DecodeCode1(const CloneImage& image, int n);
int SetTone5DecodeCode1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeCode2(const CloneImage& image, int n);
int SetTone5DecodeCode2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeCode3(const CloneImage& image, int n);
int SetTone5DecodeCode3(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeCode4(const CloneImage& image, int n);
int SetTone5DecodeCode4(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeCode5(const CloneImage& image, int n);
int SetTone5DecodeCode5(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeCode6(const CloneImage& image, int n);
int SetTone5DecodeCode6(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeCode7(const CloneImage& image, int n);
int SetTone5DecodeCode7(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeCode8(const CloneImage& image, int n);
int SetTone5DecodeCode8(CloneImage& image, int n, std::uint32_t value);
// From here to the delay time below the settings are common to the 32 systems and take no n. A
// change made through them therefore applies whichever system is in use.
std::uint32_t GetTone5Setup(const CloneImage& image);
int SetTone5Setup(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TagDisplay(const CloneImage& image);
int SetTone5TagDisplay(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5AniDisplay(const CloneImage& image);
int SetTone5AniDisplay(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5PttCall(const CloneImage& image);
int SetTone5PttCall(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5SideTone(const CloneImage& image);
int SetTone5SideTone(CloneImage& image, std::uint32_t value);
// The item has three bits, so values above 7 don't fit. It shares its byte with the signalling
// monitor mode.
std::uint32_t GetTone5MinimumDecodeDigit(const CloneImage& image);
int SetTone5MinimumDecodeDigit(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5SignalingMonitorMode(const CloneImage& image);
int SetTone5SignalingMonitorMode(CloneImage& image, std::uint32_t value);
// Holds a tone as a four-bit digit, 0 to 15, where 10 to 15 stand for A to F. The group tone below
// has the same range and takes the other half of the same byte.
std::uint32_t GetTone5RepeatTone(const CloneImage& image);
int SetTone5RepeatTone(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5GroupTone(const CloneImage& image);
int SetTone5GroupTone(CloneImage& image, std::uint32_t value);
// Takes a five-bit value, so unlike the repeat and group tones it may go beyond 15, up to 31.
std::uint32_t GetTone5LastGapTone(const CloneImage& image);
int SetTone5LastGapTone(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5ClearToTranspond(const CloneImage& image);
int SetTone5ClearToTranspond(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5AutoTxTime(const CloneImage& image);
int SetTone5AutoTxTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5LeadInDelay(const CloneImage& image);
int SetTone5LeadInDelay(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5Extend1stToneTime(const CloneImage& image);
int SetTone5Extend1stToneTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5SecondLastGapTime(const CloneImage& image);
int SetTone5SecondLastGapTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5LastGapTime(const CloneImage& image);
int SetTone5LastGapTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5LeadOutDelay(const CloneImage& image);
int SetTone5LeadOutDelay(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5AckDecodeTime(const CloneImage& image);
int SetTone5AckDecodeTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TranspondAckRetry(const CloneImage& image);
int SetTone5TranspondAckRetry(CloneImage& image, std::uint32_t value);
// The three call codes and the emergency code are single bytes at consecutive offsets, 0x00E to
// 0x011, with the emergency code last.
std::uint32_t GetTone5Call1EncodeCode(const CloneImage& image);
int SetTone5Call1EncodeCode(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5Call2EncodeCode(const CloneImage& image);
int SetTone5Call2EncodeCode(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5Call3EncodeCode(const CloneImage& image);
int SetTone5Call3EncodeCode(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5EmergencyEncodeCode(const CloneImage& image);
int SetTone5EmergencyEncodeCode(CloneImage& image, std::uint32_t value);
// The beep interval and the beep level are stored apart from the 2-tone items of similar name:
// these are at 0x014 and 0x015 of block 13, those at 0x105 and 0x106 of block 10. Setting one pair
// does not change the other.
std::uint32_t GetTone5BeepRepeatInterval(const CloneImage& image);
int SetTone5BeepRepeatInterval(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5CallBeepLevel(const CloneImage& image);
int SetTone5CallBeepLevel(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5Tp40LeadInToneTime(const CloneImage& image);
int SetTone5Tp40LeadInToneTime(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5DecodePrecision(const CloneImage& image);
int SetTone5DecodePrecision(CloneImage& image, std::uint32_t value);
std::uint32_t GetTone5TranspondDelayTime(const CloneImage& image);
int SetTone5TranspondDelayTime(CloneImage& image, std::uint32_t value);

// ---- 5-tone decode records (n = 0-8, 8 the group record) and encode records (n = 0-31) ----
std::uint32_t GetTone5DecodeDigit1(const CloneImage& image, int n);
// Changes half a byte, since digits 1 and 2 of the record share one. A digit is 0 to 15; a full
// code takes one call per position, and positions not written keep their earlier digits.
int SetTone5DecodeDigit1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeDigit2(const CloneImage& image, int n);
int SetTone5DecodeDigit2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeDigit3(const CloneImage& image, int n);
int SetTone5DecodeDigit3(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeDigit4(const CloneImage& image, int n);
int SetTone5DecodeDigit4(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeDigit5(const CloneImage& image, int n);
int SetTone5DecodeDigit5(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeDigit6(const CloneImage& image, int n);
int SetTone5DecodeDigit6(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeDigit7(const CloneImage& image, int n);
int SetTone5DecodeDigit7(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeDigit8(const CloneImage& image, int n);
int SetTone5DecodeDigit8(CloneImage& image, int n, std::uint32_t value);
// Record 8 has the same layout as records 0 to 7: 0x026 + 8 * 32 = 0x126, which is the byte that
// row 43 describes directly. The group record therefore needs no functions of its own.
std::uint32_t GetTone5DecodeScan(const CloneImage& image, int n);
int SetTone5DecodeScan(CloneImage& image, int n, std::uint32_t value);
// Gives one half of the LED colour. Combine it with GetTone5DecodeLedColorLow of the same record;
// the two bits together tell four cases apart.
std::uint32_t GetTone5DecodeLedColorHigh(const CloneImage& image, int n);
int SetTone5DecodeLedColorHigh(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeLedColorLow(const CloneImage& image, int n);
int SetTone5DecodeLedColorLow(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeAlertRepeat(const CloneImage& image, int n);
int SetTone5DecodeAlertRepeat(CloneImage& image, int n, std::uint32_t value);
// Each of the four ACC controls has two bits and so four possible values. They share one byte but
// are read and written one at a time.
std::uint32_t GetTone5DecodeAccControl1(const CloneImage& image, int n);
int SetTone5DecodeAccControl1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeAccControl2(const CloneImage& image, int n);
int SetTone5DecodeAccControl2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeAccControl3(const CloneImage& image, int n);
int SetTone5DecodeAccControl3(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5DecodeAccControl4(const CloneImage& image, int n);
int SetTone5DecodeAccControl4(CloneImage& image, int n, std::uint32_t value);
std::string GetTone5DecodeTag(const CloneImage& image, int n);
// Eight bytes are kept for the tag, from byte 16 to byte 23 of the record, and the group record
// has a tag of its own as well. The text is subject to the character rule in force at the time of
// the call.
int SetTone5DecodeTag(CloneImage& image, int n, std::string_view text);
// From here n is an encode record, 0 to 31, and no longer a decode record, 0 to 8. The stride
// changes with it from 32 to 16 bytes, so a number valid for a decode record also compiles here
// but reaches unrelated data.
std::uint32_t GetTone5EncodeDigitCount(const CloneImage& image, int n);
// The count is stored apart from the digits. Writing digits does not change it, so a caller that
// shortens or lengthens a code has to set the count as well.
int SetTone5EncodeDigitCount(CloneImage& image, int n, std::uint32_t value);
// Digits are addressed from 1 to 8 by name, and those past the stored digit count still have a
// place in the record. Read the count first to know how many of them belong to the code.
std::uint32_t GetTone5EncodeDigit1(const CloneImage& image, int n);
int SetTone5EncodeDigit1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeDigit2(const CloneImage& image, int n);
int SetTone5EncodeDigit2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeDigit3(const CloneImage& image, int n);
int SetTone5EncodeDigit3(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeDigit4(const CloneImage& image, int n);
int SetTone5EncodeDigit4(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeDigit5(const CloneImage& image, int n);
int SetTone5EncodeDigit5(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeDigit6(const CloneImage& image, int n);
int SetTone5EncodeDigit6(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeDigit7(const CloneImage& image, int n);
int SetTone5EncodeDigit7(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeDigit8(const CloneImage& image, int n);
int SetTone5EncodeDigit8(CloneImage& image, int n, std::uint32_t value);
// Reads the flag for one digit position, not the digit itself, which comes from the
// GetTone5EncodeDigit function of the same number. The eight flags of record n share the byte at
// 0x145 + 16n, so record 1 has them at 0x155.
std::uint32_t GetTone5EncodeInputDigit1(const CloneImage& image, int n);
int SetTone5EncodeInputDigit1(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeInputDigit2(const CloneImage& image, int n);
int SetTone5EncodeInputDigit2(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeInputDigit3(const CloneImage& image, int n);
int SetTone5EncodeInputDigit3(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeInputDigit4(const CloneImage& image, int n);
int SetTone5EncodeInputDigit4(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeInputDigit5(const CloneImage& image, int n);
int SetTone5EncodeInputDigit5(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeInputDigit6(const CloneImage& image, int n);
int SetTone5EncodeInputDigit6(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeInputDigit7(const CloneImage& image, int n);
int SetTone5EncodeInputDigit7(CloneImage& image, int n, std::uint32_t value);
std::uint32_t GetTone5EncodeInputDigit8(const CloneImage& image, int n);
int SetTone5EncodeInputDigit8(CloneImage& image, int n, std::uint32_t value);
std::string GetTone5EncodeTag(const CloneImage& image, int n);
// The tag takes the last eight bytes of the record, 0x148 + 16n to 0x14F + 16n. The next encode
// record begins directly after it, so the text has no room to grow within this layout.
int SetTone5EncodeTag(CloneImage& image, int n, std::string_view text);

}  // namespace ItemMap
