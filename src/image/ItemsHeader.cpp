/*
 * Connects each named setting of the header area to its place in a CloneImage, with one Get and
 * one Set function per setting. A function picks the descriptor or descriptors of its item and
 * hands them with the image to a shared helper, whose result it returns unchanged. Plain items use
 * one descriptor, split 16-bit numbers a low and a high one, alignment items one per layout, and
 * table items add an index and a stride. No state is kept here between calls: the data lives in
 * the caller's image. Indexed items also carry an element limit, tested here or passed to the
 * bitmap helper.
 */
#include "image/ItemsHeader.h"

#include "image/ItemAccessors.h"

namespace ItemMap {

// The item is the whole byte at 0x003 (mask 0xFF), so values 0 to 255 fit. Its neighbours are the
// radio-type code at 0x002 and the third firmware version field at 0x004, so a wrong offset here
// would hit identity data.
std::uint32_t GetVariantByte(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::VariantByte, image);
}
// The setters take the image by non-const reference and change it in place. The value parameter is
// 32 bits wide for all items, far wider than most fields, so the caller must know the item's
// range. The int returned is the helper's own result, passed on untouched.
int SetVariantByte(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::VariantByte, image, value);
}

std::uint32_t GetHeader0A(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header0A, image);
}
int SetHeader0A(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header0A, image, value);
}

// Byte 0x00B holds three items with masks 0xF0, 0x08 and 0x07. The masks do not overlap and add up
// to 0xFF, so the three accessor pairs together cover the byte completely.
std::uint32_t GetHeader0BBits4To7(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header0BBits4To7, image);
}
int SetHeader0BBits4To7(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header0BBits4To7, image, value);
}

// A one-bit item (mask 0x08), which leaves room for two values only.
std::uint32_t GetHeader0BBit3(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header0BBit3, image);
}
int SetHeader0BBit3(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header0BBit3, image, value);
}

// Three bits (mask 0x07) give a range of 0 to 7.
std::uint32_t GetHeader0BBits0To2(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header0BBits0To2, image);
}
int SetHeader0BBits0To2(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header0BBits0To2, image, value);
}

// The serial number is spread over four items: 4 bits, 4 bits, 8 bits and 16 bits, in the bytes
// 0x00E to 0x011. Parts 1 and 2 are the high and low halves of byte 0x00E.
std::uint32_t GetSerialPart1(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::SerialPart1, image);
}
// There is no call that stores the serial number in one go. A caller changing it has to set all
// four parts, and between those calls the image holds a mix of old and new parts.
int SetSerialPart1(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::SerialPart1, image, value);
}

std::uint32_t GetSerialPart2(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::SerialPart2, image);
}
int SetSerialPart2(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::SerialPart2, image, value);
}

std::uint32_t GetSerialPart3(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::SerialPart3, image);
}
int SetSerialPart3(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::SerialPart3, image, value);
}

// Unlike parts 1 to 3 this item is two bytes long (0x010-0x011, mask 0xFFFF), yet it is still read
// through a single descriptor and not through a low/high pair as HeaderWord24 is.
std::uint32_t GetSerialPart4(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::SerialPart4, image);
}
int SetSerialPart4(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::SerialPart4, image, value);
}

std::uint32_t GetHeader1C(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header1C, image);
}
int SetHeader1C(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header1C, image, value);
}

std::uint32_t GetHeader1D(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header1D, image);
}
int SetHeader1D(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header1D, image, value);
}

// Byte 0x01E is divided into two halves of 4 bits, each with its own accessor pair. Byte 0x01F
// below is divided in the same way.
std::uint32_t GetHeader1EBits4To7(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header1EBits4To7, image);
}
int SetHeader1EBits4To7(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header1EBits4To7, image, value);
}

std::uint32_t GetHeader1EBits0To3(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header1EBits0To3, image);
}
int SetHeader1EBits0To3(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header1EBits0To3, image, value);
}

std::uint32_t GetHeader1FBits4To7(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header1FBits4To7, image);
}
int SetHeader1FBits4To7(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header1FBits4To7, image, value);
}

std::uint32_t GetHeader1FBits0To3(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header1FBits0To3, image);
}
int SetHeader1FBits0To3(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header1FBits0To3, image, value);
}

// Byte 0x020 is divided into 2, 2 and 4 bits (masks 0xC0, 0x30 and 0x0F), so the first two items
// can hold four values each and the last one sixteen.
std::uint32_t GetHeader20Bits6To7(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header20Bits6To7, image);
}
int SetHeader20Bits6To7(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header20Bits6To7, image, value);
}

std::uint32_t GetHeader20Bits4To5(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header20Bits4To5, image);
}
int SetHeader20Bits4To5(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header20Bits4To5, image, value);
}

std::uint32_t GetHeader20Bits0To3(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header20Bits0To3, image);
}
int SetHeader20Bits0To3(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header20Bits0To3, image, value);
}

// Only bits 3 and 0 of byte 0x023 have descriptors. The other six bits cannot be reached through
// these accessors.
std::uint32_t GetHeader23Bit3(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header23Bit3, image);
}
int SetHeader23Bit3(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header23Bit3, image, value);
}

std::uint32_t GetHeader23Bit0(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header23Bit0, image);
}
int SetHeader23Bit0(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header23Bit0, image, value);
}

// The date is handled as one number of three bytes, 0x028 to 0x02A. Splitting it into its parts is
// left to the caller.
std::uint32_t GetHeaderProductionDate(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::HeaderProductionDate, image);
}
// The mask 0xFFFFFF leaves 24 bits, so a value above 16777215 does not fit the item.
int SetHeaderProductionDate(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::HeaderProductionDate, image, value);
}

// Major and minor are separate bytes, 0x02B and 0x02C, so a caller that needs the full version has
// to make both calls. They are not the firmware version, which has its own fields at 0x000, 0x001,
// 0x004 and 0x005.
std::uint32_t GetHeaderProgramVersionMajor(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::HeaderProgramVersionMajor, image);
}
int SetHeaderProgramVersionMajor(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::HeaderProgramVersionMajor, image, value);
}

std::uint32_t GetHeaderProgramVersionMinor(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::HeaderProgramVersionMinor, image);
}
int SetHeaderProgramVersionMinor(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::HeaderProgramVersionMinor, image, value);
}

std::uint32_t GetHeader2D(const CloneImage& image) {
    return GetSingle(HeaderInfoItem::Header2D, image);
}
int SetHeader2D(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderInfoItem::Header2D, image, value);
}

std::uint32_t GetHeaderWord24(const CloneImage& image) {
    // The two bytes are joined low byte first: 0x34 at 0x024 and 0x12 at 0x025 give 0x1234.
    // Swapping the two descriptor arguments would return 0x3412.
    return GetLEPair(HeaderInfoItem::HeaderWord24Low, HeaderInfoItem::HeaderWord24High, image);
}
int SetHeaderWord24(CloneImage& image, std::uint32_t value) {
    // The argument order must match the getter, or a value written here would come back with its
    // bytes swapped.
    return SetLEPair(HeaderInfoItem::HeaderWord24Low, HeaderInfoItem::HeaderWord24High, image, value);
}

// Same scheme as HeaderWord24, two bytes further on: low byte at 0x026, high byte at 0x027.
std::uint32_t GetHeaderWord26(const CloneImage& image) {
    return GetLEPair(HeaderInfoItem::HeaderWord26Low, HeaderInfoItem::HeaderWord26High, image);
}
int SetHeaderWord26(CloneImage& image, std::uint32_t value) {
    return SetLEPair(HeaderInfoItem::HeaderWord26Low, HeaderInfoItem::HeaderWord26High, image, value);
}

// Both descriptors are passed because the layout depends on the image's model, which the caller
// does not have to know. For the eight level items from here to TxSaveLevelNarrow the rows of the
// two tables are equal, whole bytes from 0x03A to 0x041, so the choice does not change where the
// value lies.
std::uint32_t GetThresholdNsqLevelWide(const CloneImage& image) {
    return GetLayout(AlignHeaderItemA::ThresholdNsqLevelWide, AlignHeaderItemB::ThresholdNsqLevelWide, image);
}
// Getter and setter must name the same item in both layouts. A mismatch would show up only on
// images of one layout and would be easy to miss in a test with the other.
int SetThresholdNsqLevelWide(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignHeaderItemA::ThresholdNsqLevelWide, AlignHeaderItemB::ThresholdNsqLevelWide, image, value);
}

std::uint32_t GetThresholdNsqLevelNarrow(const CloneImage& image) {
    return GetLayout(AlignHeaderItemA::ThresholdNsqLevelNarrow, AlignHeaderItemB::ThresholdNsqLevelNarrow, image);
}
int SetThresholdNsqLevelNarrow(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignHeaderItemA::ThresholdNsqLevelNarrow, AlignHeaderItemB::ThresholdNsqLevelNarrow, image, value);
}

// Wide and narrow versions of a level are neighbouring bytes, here 0x03C and 0x03D. They are set
// independently, so changing one leaves its partner for a separate call.
std::uint32_t GetTightNsqLevelWide(const CloneImage& image) {
    return GetLayout(AlignHeaderItemA::TightNsqLevelWide, AlignHeaderItemB::TightNsqLevelWide, image);
}
int SetTightNsqLevelWide(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignHeaderItemA::TightNsqLevelWide, AlignHeaderItemB::TightNsqLevelWide, image, value);
}

std::uint32_t GetTightNsqLevelNarrow(const CloneImage& image) {
    return GetLayout(AlignHeaderItemA::TightNsqLevelNarrow, AlignHeaderItemB::TightNsqLevelNarrow, image);
}
int SetTightNsqLevelNarrow(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignHeaderItemA::TightNsqLevelNarrow, AlignHeaderItemB::TightNsqLevelNarrow, image, value);
}

std::uint32_t GetTightRssiLevelWide(const CloneImage& image) {
    return GetLayout(AlignHeaderItemA::TightRssiLevelWide, AlignHeaderItemB::TightRssiLevelWide, image);
}
int SetTightRssiLevelWide(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignHeaderItemA::TightRssiLevelWide, AlignHeaderItemB::TightRssiLevelWide, image, value);
}

std::uint32_t GetTightRssiLevelNarrow(const CloneImage& image) {
    return GetLayout(AlignHeaderItemA::TightRssiLevelNarrow, AlignHeaderItemB::TightRssiLevelNarrow, image);
}
int SetTightRssiLevelNarrow(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignHeaderItemA::TightRssiLevelNarrow, AlignHeaderItemB::TightRssiLevelNarrow, image, value);
}

std::uint32_t GetTxSaveLevelWide(const CloneImage& image) {
    return GetLayout(AlignHeaderItemA::TxSaveLevelWide, AlignHeaderItemB::TxSaveLevelWide, image);
}
int SetTxSaveLevelWide(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignHeaderItemA::TxSaveLevelWide, AlignHeaderItemB::TxSaveLevelWide, image, value);
}

std::uint32_t GetTxSaveLevelNarrow(const CloneImage& image) {
    return GetLayout(AlignHeaderItemA::TxSaveLevelNarrow, AlignHeaderItemB::TxSaveLevelNarrow, image);
}
int SetTxSaveLevelNarrow(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignHeaderItemA::TxSaveLevelNarrow, AlignHeaderItemB::TxSaveLevelNarrow, image, value);
}

// This is the top bit (0x80) of byte 0x0B0. The other seven bits of that byte are separate
// switches with their own descriptors.
std::uint32_t GetVoxAntiTrip(const CloneImage& image) {
    return GetSingle(HeaderMiscItem::VoxAntiTrip, image);
}
int SetVoxAntiTrip(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderMiscItem::VoxAntiTrip, image, value);
}

std::uint32_t GetHeaderMiscB0Bit3(const CloneImage& image) {
    return GetSingle(HeaderMiscItem::HeaderMiscB0Bit3, image);
}
int SetHeaderMiscB0Bit3(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderMiscItem::HeaderMiscB0Bit3, image, value);
}

// Five bits (mask 0x1F) hold 32 different values. VoxOffsetData in the next byte has the same
// width.
std::uint32_t GetSqlOffsetData(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::SqlOffsetData, image);
}
int SetSqlOffsetData(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::SqlOffsetData, image, value);
}

std::uint32_t GetVoxOffsetData(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::VoxOffsetData, image);
}
int SetVoxOffsetData(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::VoxOffsetData, image, value);
}

// A whole byte, unlike the offsets before it, so the full range 0 to 255 can be stored.
std::uint32_t GetAfMinimumVolume(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::AfMinimumVolume, image);
}
int SetAfMinimumVolume(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::AfMinimumVolume, image, value);
}

// The beep level is the upper half of byte 0x0C3 and the LCD contrast the lower half, so both are
// limited to 4 bits, or sixteen values.
std::uint32_t GetBeepLevel(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::BeepLevel, image);
}
int SetBeepLevel(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::BeepLevel, image, value);
}

std::uint32_t GetLcdContrast(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::LcdContrast, image);
}
int SetLcdContrast(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::LcdContrast, image, value);
}

// The three locks are single bits of byte 0x0C4: 0x40 for the keys, 0x20 for the dial and 0x10 for
// PTT. They can be combined freely, because no accessor looks at another lock.
std::uint32_t GetKeyLock(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::KeyLock, image);
}
int SetKeyLock(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::KeyLock, image, value);
}

std::uint32_t GetDialLock(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::DialLock, image);
}
int SetDialLock(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::DialLock, image, value);
}

std::uint32_t GetPttLock(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::PttLock, image);
}
int SetPttLock(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::PttLock, image, value);
}

// Bit 0x04 of the same byte as the locks. The bit above it, 0x08, has a descriptor but no accessor
// pair here, so the masks do not simply count down from PttLock.
std::uint32_t GetBell(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::Bell, image);
}
int SetBell(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::Bell, image, value);
}

std::uint32_t GetTrxLedLighting(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::TrxLedLighting, image);
}
int SetTrxLedLighting(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::TrxLedLighting, image, value);
}

// Two bits, mask 0x30 in byte 0x0C5, give four possible levels.
std::uint32_t GetDimmerLevel(const CloneImage& image) {
    return GetSingle(HeaderPanelItem::DimmerLevel, image);
}
int SetDimmerLevel(CloneImage& image, std::uint32_t value) {
    return SetSingle(HeaderPanelItem::DimmerLevel, image, value);
}

// Records lie 8 bytes apart, so the count of record 2 is at 0x103 + 2 * 8 = 0x113, in the upper
// half of that byte. The count and the digits are independent items: nothing here checks that the
// count agrees with the digits stored.
std::uint32_t GetHeaderCodeDigitCount(const CloneImage& image, int record) {
    // Record 32 would land at 0x203, inside the group and scan tables, so it is refused. The 0
    // returned can also be a stored value, and a caller that must tell the two apart has to check
    // the record number itself.
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigitCount, image, record, 8);
}
int SetHeaderCodeDigitCount(CloneImage& image, int record, std::uint32_t value) {
    // A refused record gives 1 and leaves the image untouched, because the function returns before
    // the helper is called. The digit setters below follow the same rule.
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigitCount, image, record, 8, value);
}

// Digits are packed two to a byte, with odd digits in the upper half and even digits in the lower
// half. Digit 1 of record 3 is therefore the upper half of byte 0x104 + 3 * 8 = 0x11C, and digit 2
// is the lower half.
std::uint32_t GetHeaderCodeDigit1(const CloneImage& image, int record) {
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigit1, image, record, 8);
}
int SetHeaderCodeDigit1(CloneImage& image, int record, std::uint32_t value) {
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigit1, image, record, 8, value);
}

std::uint32_t GetHeaderCodeDigit2(const CloneImage& image, int record) {
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigit2, image, record, 8);
}
int SetHeaderCodeDigit2(CloneImage& image, int record, std::uint32_t value) {
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigit2, image, record, 8, value);
}

// Digit n lies in byte 0x104 + (n - 1) / 2 of record 0, rounded down. For digit 3 that is 0x105,
// upper half.
std::uint32_t GetHeaderCodeDigit3(const CloneImage& image, int record) {
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigit3, image, record, 8);
}
int SetHeaderCodeDigit3(CloneImage& image, int record, std::uint32_t value) {
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigit3, image, record, 8, value);
}

std::uint32_t GetHeaderCodeDigit4(const CloneImage& image, int record) {
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigit4, image, record, 8);
}
int SetHeaderCodeDigit4(CloneImage& image, int record, std::uint32_t value) {
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigit4, image, record, 8, value);
}

std::uint32_t GetHeaderCodeDigit5(const CloneImage& image, int record) {
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigit5, image, record, 8);
}
// Writing a digit does not change HeaderCodeDigitCount. A caller that makes a code longer or
// shorter must set the count as well.
int SetHeaderCodeDigit5(CloneImage& image, int record, std::uint32_t value) {
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigit5, image, record, 8, value);
}

std::uint32_t GetHeaderCodeDigit6(const CloneImage& image, int record) {
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigit6, image, record, 8);
}
int SetHeaderCodeDigit6(CloneImage& image, int record, std::uint32_t value) {
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigit6, image, record, 8, value);
}

std::uint32_t GetHeaderCodeDigit7(const CloneImage& image, int record) {
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigit7, image, record, 8);
}
int SetHeaderCodeDigit7(CloneImage& image, int record, std::uint32_t value) {
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigit7, image, record, 8, value);
}

// The last digit of the last record is the lower half of byte 0x107 + 31 * 8 = 0x1FF, the final
// byte before the option tables at 0x200.
std::uint32_t GetHeaderCodeDigit8(const CloneImage& image, int record) {
    if (record >= HeaderCodeRecordCount) return 0;
    return GetRecord(HeaderCopyItem::HeaderCodeDigit8, image, record, 8);
}
int SetHeaderCodeDigit8(CloneImage& image, int record, std::uint32_t value) {
    if (record >= HeaderCodeRecordCount) return 1;
    return SetRecord(HeaderCopyItem::HeaderCodeDigit8, image, record, 8, value);
}

std::uint32_t GetGroupScanFlag(const CloneImage& image, int group) {
    // The element limit goes to the helper instead of being tested here, as it is for the channel
    // bitmap. Group 10 is in byte 0x208 + 10 / 8 = 0x209, and counting from the most significant
    // bit its mask is 0x80 >> 2 = 0x20.
    return GetBitmapBit(HeaderOptionItem::GroupScanFlag, image, group, GroupScanFlagCount);
}
int SetGroupScanFlag(CloneImage& image, int group, std::uint32_t value) {
    return SetBitmapBit(HeaderOptionItem::GroupScanFlag, image, group, GroupScanFlagCount, value);
}

// The same bit order as the group flags, but indexed by channel from 0x210: channel 0 is mask 0x80
// of that byte and channel 8 is mask 0x80 of 0x211.
std::uint32_t GetChannelScanGroupBit(const CloneImage& image, int channel) {
    return GetBitmapBit(HeaderOptionItem::ChannelScanGroupBit, image, channel, ChannelCount);
}
int SetChannelScanGroupBit(CloneImage& image, int channel, std::uint32_t value) {
    return SetBitmapBit(HeaderOptionItem::ChannelScanGroupBit, image, channel, ChannelCount, value);
}

std::uint32_t GetPriorityChannel(const CloneImage& image, int group) {
    // Group 8 would read byte 0x228, which belongs to the option field. The group numbers accepted
    // here are fewer than for GetGroupScanFlag, which has 64 flags.
    if (group >= PriorityChannelCount) return 0;
    return GetRecord(HeaderOptionItem::PriorityChannel, image, group, 1);
}
int SetPriorityChannel(CloneImage& image, int group, std::uint32_t value) {
    if (group >= PriorityChannelCount) return 1;
    // The stride is 1 because each group takes a single byte: group 3 is at 0x223.
    return SetRecord(HeaderOptionItem::PriorityChannel, image, group, 1, value);
}

std::uint32_t GetHeaderAlignPoint(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    // Only layout A descriptors are used, since the two point bytes have the same position and
    // mask in both layouts. With the stride of 16, row 2 has its low byte at 0x260 and its high
    // byte at 0x261.
    return GetLEPairRecord(HeaderModelItemA::HeaderAlignPointLow, HeaderModelItemA::HeaderAlignPointHigh, image, row, 16);
}
int SetHeaderAlignPoint(CloneImage& image, int row, std::uint32_t value) {
    // Row 16 would start at 0x340, past the last row, so it is turned away with 1 before anything
    // is written.
    if (row >= AlignRowCount) return 1;
    return SetLEPairRecord(HeaderModelItemA::HeaderAlignPointLow, HeaderModelItemA::HeaderAlignPointHigh, image, row, 16, value);
}

// Kinds 1 to 13 share one pattern: the row is checked, then both layout descriptors and the
// 16-byte stride go to the helper. Kinds 1 to 6 are whole bytes in both layouts. An invalid row
// reads as 0, which is also a possible stored value.
std::uint32_t GetHeaderAlignKind1(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind1, HeaderModelItemB::HeaderAlignKind1, image, row, 16);
}
int SetHeaderAlignKind1(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind1, HeaderModelItemB::HeaderAlignKind1, image, row, 16, value);
}

std::uint32_t GetHeaderAlignKind2(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind2, HeaderModelItemB::HeaderAlignKind2, image, row, 16);
}
int SetHeaderAlignKind2(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind2, HeaderModelItemB::HeaderAlignKind2, image, row, 16, value);
}

std::uint32_t GetHeaderAlignKind3(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind3, HeaderModelItemB::HeaderAlignKind3, image, row, 16);
}
int SetHeaderAlignKind3(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind3, HeaderModelItemB::HeaderAlignKind3, image, row, 16, value);
}

std::uint32_t GetHeaderAlignKind4(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind4, HeaderModelItemB::HeaderAlignKind4, image, row, 16);
}
int SetHeaderAlignKind4(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind4, HeaderModelItemB::HeaderAlignKind4, image, row, 16, value);
}

// Example for a row other than the first: kind 5 of row 1 is at 0x246 + 16 = 0x256.
std::uint32_t GetHeaderAlignKind5(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind5, HeaderModelItemB::HeaderAlignKind5, image, row, 16);
}
int SetHeaderAlignKind5(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind5, HeaderModelItemB::HeaderAlignKind5, image, row, 16, value);
}

std::uint32_t GetHeaderAlignKind6(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind6, HeaderModelItemB::HeaderAlignKind6, image, row, 16);
}
int SetHeaderAlignKind6(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind6, HeaderModelItemB::HeaderAlignKind6, image, row, 16, value);
}

// Kinds 7 to 10 are where the layouts differ. Layout A limits the value to 5 bits (0x1F, so 0 to
// 31), while layout B uses the whole byte.
std::uint32_t GetHeaderAlignKind7(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind7, HeaderModelItemB::HeaderAlignKind7, image, row, 16);
}
// A value such as 40 fits this item in layout B but not in the 5 bits of layout A. Callers that
// copy values between images of different models have to allow for that.
int SetHeaderAlignKind7(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind7, HeaderModelItemB::HeaderAlignKind7, image, row, 16, value);
}

std::uint32_t GetHeaderAlignKind8(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind8, HeaderModelItemB::HeaderAlignKind8, image, row, 16);
}
int SetHeaderAlignKind8(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind8, HeaderModelItemB::HeaderAlignKind8, image, row, 16, value);
}

std::uint32_t GetHeaderAlignKind9(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind9, HeaderModelItemB::HeaderAlignKind9, image, row, 16);
}
int SetHeaderAlignKind9(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind9, HeaderModelItemB::HeaderAlignKind9, image, row, 16, value);
}

std::uint32_t GetHeaderAlignKind10(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind10, HeaderModelItemB::HeaderAlignKind10, image, row, 16);
}
int SetHeaderAlignKind10(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind10, HeaderModelItemB::HeaderAlignKind10, image, row, 16, value);
}

// Back to a whole byte in both layouts, between the 5-bit kinds before it and the 4-bit kinds
// after it.
std::uint32_t GetHeaderAlignKind11(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind11, HeaderModelItemB::HeaderAlignKind11, image, row, 16);
}
int SetHeaderAlignKind11(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind11, HeaderModelItemB::HeaderAlignKind11, image, row, 16, value);
}

// Kinds 12 and 13 carry the 4-bit limit 0xF in layout A and in layout B alike, so 15 is the
// largest value whatever the model.
std::uint32_t GetHeaderAlignKind12(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind12, HeaderModelItemB::HeaderAlignKind12, image, row, 16);
}
int SetHeaderAlignKind12(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind12, HeaderModelItemB::HeaderAlignKind12, image, row, 16, value);
}

// The last value of a row, at offset 14. Byte 15 of the row has no descriptor, so for row 15 the
// last byte reached is 0x24E + 15 * 16 = 0x33E.
std::uint32_t GetHeaderAlignKind13(const CloneImage& image, int row) {
    if (row >= AlignRowCount) return 0;
    return GetLayoutRecord(HeaderModelItemA::HeaderAlignKind13, HeaderModelItemB::HeaderAlignKind13, image, row, 16);
}
int SetHeaderAlignKind13(CloneImage& image, int row, std::uint32_t value) {
    if (row >= AlignRowCount) return 1;
    return SetLayoutRecord(HeaderModelItemA::HeaderAlignKind13, HeaderModelItemB::HeaderAlignKind13, image, row, 16, value);
}

}  // namespace ItemMap
