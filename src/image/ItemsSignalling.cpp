/*
 * Typed getters and setters for the signalling settings held in a CloneImage: DTMF codes and
 * paging, MDC1200 systems, call keys and calls, and FleetLink. Each function names one item and
 * hands the work to a shared accessor: GetSingle and SetSingle for a lone setting, GetRecord and
 * SetRecord for one that repeats at a fixed spacing, and the Text8 and Raw8 forms for tags and
 * byte strings. Getters take the image as const, setters change it in place and pass back the
 * accessor's int result. The image is the only state, so the functions need no set order between
 * them.
 */
#include "image/ItemsSignalling.h"

#include "image/ItemAccessors.h"
#include "image/TagCharRule.h"

namespace ItemMap {

namespace {
// MDC1200 systems 0-2 (the call keys follow them) and calls 0-15 (the DTMF
// paging area follows them).
constexpr RecordTable kMdc1200SystemRecords{16, 3};
// The first number is the distance in bytes between records and the second is how many there are.
// Call 5 therefore starts 5 * 16 = 80 bytes after call 0, and all sixteen calls span 256 bytes. An
// index of 16 would land on the paging area, just as system 3, at 3 * 16 = 48, would land on the
// call keys, so the counts must not grow without a change of layout.
constexpr RecordTable kMdc1200CallRecords{16, 16};
// FleetLink records 0-7 (the MDC1200 calls follow at 0x2980) and the ten DTMF
// page codes, two bytes apart.
constexpr RecordTable kFleetLinkRecords{16, 8};
// Code 9 starts 9 * 2 = 18 bytes after code 0, and the whole list spans 20 bytes. Three digit
// items repeat at this two-byte spacing, so the digits of one code cannot each have a whole byte
// to themselves without running into the next code. The FleetLink table above spans 8 * 16 = 128
// (0x80) bytes, which puts its start at 0x2900 if it ends where the calls begin at 0x2980.
constexpr RecordTable kDtmfPageCodes{2, 10};
}  // namespace

// This is the pattern for the settings that exist once per image: the item alone tells GetSingle
// where to look, so there is no index. The stored number is returned as it is, without a separate
// status, unlike the setters.
std::uint32_t GetDtmfKeypad(const CloneImage& image) {
    return GetSingle(DtmfItem::DtmfKeypad, image);
}
// The value goes to SetSingle unchanged, so any limit on it has to come from there or from the
// caller. The int result is passed on untouched and is the only report a caller gets about the
// write.
int SetDtmfKeypad(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfItem::DtmfKeypad, image, value);
}
std::uint32_t GetDtmfSideToneMonitor(const CloneImage& image) {
    return GetSingle(DtmfItem::DtmfSideToneMonitor, image);
}
int SetDtmfSideToneMonitor(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfItem::DtmfSideToneMonitor, image, value);
}
// Times and speeds come back as the raw stored number. No unit is applied here, so a caller that
// shows a duration has to do the conversion, and has to reverse it before calling the setter.
std::uint32_t GetDtmfPauseTime(const CloneImage& image) {
    return GetSingle(DtmfItem::DtmfPauseTime, image);
}
int SetDtmfPauseTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfItem::DtmfPauseTime, image, value);
}
std::uint32_t GetDtmfDelayTime(const CloneImage& image) {
    return GetSingle(DtmfItem::DtmfDelayTime, image);
}
int SetDtmfDelayTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfItem::DtmfDelayTime, image, value);
}
std::uint32_t GetDtmfSpeed(const CloneImage& image) {
    return GetSingle(DtmfItem::DtmfSpeed, image);
}
int SetDtmfSpeed(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfItem::DtmfSpeed, image, value);
}
// The tag text is returned just as GetText8 delivers it, with no step through TagCodesToText. That
// differs from the MDC1200 call tags further down, so the two kinds of tag must not be copied
// across as raw bytes on the assumption that they share a character coding. The result is a
// std::string by value, so the caller's copy does not change when the image does.
std::string GetDtmfCode1Tag(const CloneImage& image) {
    return GetText8(DtmfItem::DtmfCode1Tag, image);
}
// Counterpart of the getter: the text is stored without passing through TagTextToCodes. Adding
// that conversion on this side only would make a tag read back differently from what was written.
int SetDtmfCode1Tag(CloneImage& image, std::string_view text) {
    return SetText8(DtmfItem::DtmfCode1Tag, image, text);
}
// The code itself is handled as bytes through a caller-owned buffer, not as text. No length goes
// with the pointer, so the buffer must have room for everything GetRaw8 writes; the helper's name
// points to eight bytes. The int result reports on the call, while the data arrives in the buffer.
int GetDtmfCode1(const CloneImage& image, std::uint8_t* buffer) {
    return GetRaw8(DtmfItem::DtmfCode1, image, buffer);
}
// The buffer is only read, and again no length is passed, so it must hold a full item even when
// the code is shorter. The tag is a separate item, so replacing both code and tag takes two calls.
int SetDtmfCode1(CloneImage& image, const std::uint8_t* buffer) {
    return SetRaw8(DtmfItem::DtmfCode1, image, buffer);
}
// Codes 1 to 5 are separate items instead of records in a table, so there is no index to loop
// over. A sixth code would need its own tag and code items and four more functions.
std::string GetDtmfCode2Tag(const CloneImage& image) {
    return GetText8(DtmfItem::DtmfCode2Tag, image);
}
int SetDtmfCode2Tag(CloneImage& image, std::string_view text) {
    return SetText8(DtmfItem::DtmfCode2Tag, image, text);
}
int GetDtmfCode2(const CloneImage& image, std::uint8_t* buffer) {
    return GetRaw8(DtmfItem::DtmfCode2, image, buffer);
}
int SetDtmfCode2(CloneImage& image, const std::uint8_t* buffer) {
    return SetRaw8(DtmfItem::DtmfCode2, image, buffer);
}
std::string GetDtmfCode3Tag(const CloneImage& image) {
    return GetText8(DtmfItem::DtmfCode3Tag, image);
}
int SetDtmfCode3Tag(CloneImage& image, std::string_view text) {
    return SetText8(DtmfItem::DtmfCode3Tag, image, text);
}
int GetDtmfCode3(const CloneImage& image, std::uint8_t* buffer) {
    return GetRaw8(DtmfItem::DtmfCode3, image, buffer);
}
int SetDtmfCode3(CloneImage& image, const std::uint8_t* buffer) {
    return SetRaw8(DtmfItem::DtmfCode3, image, buffer);
}
std::string GetDtmfCode4Tag(const CloneImage& image) {
    return GetText8(DtmfItem::DtmfCode4Tag, image);
}
int SetDtmfCode4Tag(CloneImage& image, std::string_view text) {
    return SetText8(DtmfItem::DtmfCode4Tag, image, text);
}
int GetDtmfCode4(const CloneImage& image, std::uint8_t* buffer) {
    return GetRaw8(DtmfItem::DtmfCode4, image, buffer);
}
int SetDtmfCode4(CloneImage& image, const std::uint8_t* buffer) {
    return SetRaw8(DtmfItem::DtmfCode4, image, buffer);
}
std::string GetDtmfCode5Tag(const CloneImage& image) {
    return GetText8(DtmfItem::DtmfCode5Tag, image);
}
int SetDtmfCode5Tag(CloneImage& image, std::string_view text) {
    return SetText8(DtmfItem::DtmfCode5Tag, image, text);
}
int GetDtmfCode5(const CloneImage& image, std::uint8_t* buffer) {
    return GetRaw8(DtmfItem::DtmfCode5, image, buffer);
}
int SetDtmfCode5(CloneImage& image, const std::uint8_t* buffer) {
    return SetRaw8(DtmfItem::DtmfCode5, image, buffer);
}
// The ANI settings here belong to the same DtmfItem group as the codes above. The ANI type is the
// exception: it sits in the paging group and is reached through GetDtmfAniType.
std::uint32_t GetDtmfAniTransmit(const CloneImage& image) {
    return GetSingle(DtmfItem::DtmfAniTransmit, image);
}
int SetDtmfAniTransmit(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfItem::DtmfAniTransmit, image, value);
}
std::uint32_t GetDtmfAniDelayTime(const CloneImage& image) {
    return GetSingle(DtmfItem::DtmfAniDelayTime, image);
}
int SetDtmfAniDelayTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfItem::DtmfAniDelayTime, image, value);
}
std::uint32_t GetDtmfAniSpeed(const CloneImage& image) {
    return GetSingle(DtmfItem::DtmfAniSpeed, image);
}
int SetDtmfAniSpeed(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfItem::DtmfAniSpeed, image, value);
}
// The ANI code uses the same raw buffer form as codes 1 to 5, so the same buffer size rule
// applies. It has no tag of its own.
int GetDtmfAniCode(const CloneImage& image, std::uint8_t* buffer) {
    return GetRaw8(DtmfItem::DtmfAniCode, image, buffer);
}
int SetDtmfAniCode(CloneImage& image, const std::uint8_t* buffer) {
    return SetRaw8(DtmfItem::DtmfAniCode, image, buffer);
}

// From here the index n picks one of the three MDC1200 systems, counted from 0, so 0, 1 and 2 are
// the valid values. The item gives the field and the table gives the spacing: system 2 is read 2 *
// 16 = 32 bytes past the same field of system 0.
std::uint32_t GetMdc1200PrimaryId(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200PrimaryId, image, n, kMdc1200SystemRecords);
}
// Every table has the type RecordTable, so the compiler does not notice when an item is paired
// with the wrong one. With kFleetLinkRecords the spacing would still be 16, but the count of 8
// would admit systems 3 to 7, which lie beyond the last system record.
int SetMdc1200PrimaryId(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200PrimaryId, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200Wildcard(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200Wildcard, image, n, kMdc1200SystemRecords);
}
int SetMdc1200Wildcard(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200Wildcard, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200GroupId(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200GroupId, image, n, kMdc1200SystemRecords);
}
int SetMdc1200GroupId(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200GroupId, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200AniTrans(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200AniTrans, image, n, kMdc1200SystemRecords);
}
int SetMdc1200AniTrans(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200AniTrans, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200PlTransmit(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200PlTransmit, image, n, kMdc1200SystemRecords);
}
int SetMdc1200PlTransmit(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200PlTransmit, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200DisplayDecodeId(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200DisplayDecodeId, image, n, kMdc1200SystemRecords);
}
int SetMdc1200DisplayDecodeId(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200DisplayDecodeId, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200CallAlertType(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200CallAlertType, image, n, kMdc1200SystemRecords);
}
int SetMdc1200CallAlertType(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200CallAlertType, image, n, kMdc1200SystemRecords, value);
}
// Like the other fields of this group, this one is kept per system. Reading it for one n says
// nothing about the other two, so a caller that wants the same setting everywhere has to write it
// for 0, 1 and 2.
std::uint32_t GetMdc1200CtcssDcsComplement(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200CtcssDcsComplement, image, n, kMdc1200SystemRecords);
}
int SetMdc1200CtcssDcsComplement(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200CtcssDcsComplement, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200BasicSelCall(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200BasicSelCall, image, n, kMdc1200SystemRecords);
}
int SetMdc1200BasicSelCall(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200BasicSelCall, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200TranspondLed(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200TranspondLed, image, n, kMdc1200SystemRecords);
}
int SetMdc1200TranspondLed(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200TranspondLed, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200DecodeLedMode(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200DecodeLedMode, image, n, kMdc1200SystemRecords);
}
int SetMdc1200DecodeLedMode(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200DecodeLedMode, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200AlertMode(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200AlertMode, image, n, kMdc1200SystemRecords);
}
int SetMdc1200AlertMode(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200AlertMode, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200Duty(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200Duty, image, n, kMdc1200SystemRecords);
}
int SetMdc1200Duty(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200Duty, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200PttSideTone(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200PttSideTone, image, n, kMdc1200SystemRecords);
}
int SetMdc1200PttSideTone(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200PttSideTone, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200CourtesyTone(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200CourtesyTone, image, n, kMdc1200SystemRecords);
}
int SetMdc1200CourtesyTone(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200CourtesyTone, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200ReleaseAniDisp(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200ReleaseAniDisp, image, n, kMdc1200SystemRecords);
}
int SetMdc1200ReleaseAniDisp(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200ReleaseAniDisp, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200PreambleBitSync(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200PreambleBitSync, image, n, kMdc1200SystemRecords);
}
int SetMdc1200PreambleBitSync(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200PreambleBitSync, image, n, kMdc1200SystemRecords, value);
}
// The lead-in time is returned as stored, and so are the other MDC1200 durations below; no common
// unit is implied between them.
std::uint32_t GetMdc1200LeadInDelayTime(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200LeadInDelayTime, image, n, kMdc1200SystemRecords);
}
int SetMdc1200LeadInDelayTime(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200LeadInDelayTime, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200DosAutoMuteDuration(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200DosAutoMuteDuration, image, n, kMdc1200SystemRecords);
}
int SetMdc1200DosAutoMuteDuration(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200DosAutoMuteDuration, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200DosCoastDuration(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200DosCoastDuration, image, n, kMdc1200SystemRecords);
}
int SetMdc1200DosCoastDuration(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200DosCoastDuration, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200AckDecodeTime(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200AckDecodeTime, image, n, kMdc1200SystemRecords);
}
int SetMdc1200AckDecodeTime(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200AckDecodeTime, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200TranspondDelayTime(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200TranspondDelayTime, image, n, kMdc1200SystemRecords);
}
int SetMdc1200TranspondDelayTime(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200TranspondDelayTime, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200AniLockoutPeriod(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200AniLockoutPeriod, image, n, kMdc1200SystemRecords);
}
int SetMdc1200AniLockoutPeriod(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200AniLockoutPeriod, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200ClearToTranspond(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200ClearToTranspond, image, n, kMdc1200SystemRecords);
}
int SetMdc1200ClearToTranspond(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200ClearToTranspond, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200BeepToneType(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200BeepToneType, image, n, kMdc1200SystemRecords);
}
int SetMdc1200BeepToneType(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200BeepToneType, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200AutoResetBeep(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200AutoResetBeep, image, n, kMdc1200SystemRecords);
}
int SetMdc1200AutoResetBeep(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200AutoResetBeep, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200AlertRepeatTime(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200AlertRepeatTime, image, n, kMdc1200SystemRecords);
}
int SetMdc1200AlertRepeatTime(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200AlertRepeatTime, image, n, kMdc1200SystemRecords, value);
}
std::uint32_t GetMdc1200AutoResetTime(const CloneImage& image, int n) {
    return GetRecord(Mdc1200SystemItem::Mdc1200AutoResetTime, image, n, kMdc1200SystemRecords);
}
int SetMdc1200AutoResetTime(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200SystemItem::Mdc1200AutoResetTime, image, n, kMdc1200SystemRecords, value);
}

// The three call keys are single items, not a table, so the key number is part of the function
// name and no n is taken. They lie directly after the three system records.
std::uint32_t GetMdc1200CallKey1Type(const CloneImage& image) {
    return GetSingle(Mdc1200CallKeyItem::Mdc1200CallKey1Type, image);
}
// Type and ID are separate items written by separate calls. If the second call fails, nothing here
// undoes the first, so a caller that changes both should check both results.
int SetMdc1200CallKey1Type(CloneImage& image, std::uint32_t value) {
    return SetSingle(Mdc1200CallKeyItem::Mdc1200CallKey1Type, image, value);
}
std::uint32_t GetMdc1200CallKey1Id(const CloneImage& image) {
    return GetSingle(Mdc1200CallKeyItem::Mdc1200CallKey1Id, image);
}
int SetMdc1200CallKey1Id(CloneImage& image, std::uint32_t value) {
    return SetSingle(Mdc1200CallKeyItem::Mdc1200CallKey1Id, image, value);
}
std::uint32_t GetMdc1200CallKey2Type(const CloneImage& image) {
    return GetSingle(Mdc1200CallKeyItem::Mdc1200CallKey2Type, image);
}
int SetMdc1200CallKey2Type(CloneImage& image, std::uint32_t value) {
    return SetSingle(Mdc1200CallKeyItem::Mdc1200CallKey2Type, image, value);
}
std::uint32_t GetMdc1200CallKey2Id(const CloneImage& image) {
    return GetSingle(Mdc1200CallKeyItem::Mdc1200CallKey2Id, image);
}
int SetMdc1200CallKey2Id(CloneImage& image, std::uint32_t value) {
    return SetSingle(Mdc1200CallKeyItem::Mdc1200CallKey2Id, image, value);
}
std::uint32_t GetMdc1200CallKey3Type(const CloneImage& image) {
    return GetSingle(Mdc1200CallKeyItem::Mdc1200CallKey3Type, image);
}
int SetMdc1200CallKey3Type(CloneImage& image, std::uint32_t value) {
    return SetSingle(Mdc1200CallKeyItem::Mdc1200CallKey3Type, image, value);
}
std::uint32_t GetMdc1200CallKey3Id(const CloneImage& image) {
    return GetSingle(Mdc1200CallKeyItem::Mdc1200CallKey3Id, image);
}
int SetMdc1200CallKey3Id(CloneImage& image, std::uint32_t value) {
    return SetSingle(Mdc1200CallKeyItem::Mdc1200CallKey3Id, image, value);
}

// This form takes no index and reads the item at its own position. The Alt form below uses the
// same item with a record number.
std::uint32_t GetFleetLinkAniTransmit(const CloneImage& image) {
    return GetSingle(FleetLinkItem::FleetLinkAniTransmit, image);
}
int SetFleetLinkAniTransmit(CloneImage& image, std::uint32_t value) {
    return SetSingle(FleetLinkItem::FleetLinkAniTransmit, image, value);
}
// Same item as GetFleetLinkAniTransmit, but repeated over the eight FleetLink records, so n runs
// from 0 to 7. Record 0 adds no spacing and so names the same field as the form without an index;
// record 3 lies 3 * 16 = 48 bytes further on.
std::uint32_t GetFleetLinkAniTransmitAlt(const CloneImage& image, int n) {
    return GetRecord(FleetLinkItem::FleetLinkAniTransmit, image, n, kFleetLinkRecords);
}
// Because both forms share one item, writing record 0 here also changes what
// GetFleetLinkAniTransmit returns. An n of 8 would be 128 bytes on, where the MDC1200 calls begin.
int SetFleetLinkAniTransmitAlt(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(FleetLinkItem::FleetLinkAniTransmit, image, n, kFleetLinkRecords, value);
}
std::uint32_t GetFleetLinkPttSideTone(const CloneImage& image) {
    return GetSingle(FleetLinkItem::FleetLinkPttSideTone, image);
}
int SetFleetLinkPttSideTone(CloneImage& image, std::uint32_t value) {
    return SetSingle(FleetLinkItem::FleetLinkPttSideTone, image, value);
}
// Follows the same scheme as the ANI transmit pair: one item, reached with or without a record
// number.
std::uint32_t GetFleetLinkPttSideToneAlt(const CloneImage& image, int n) {
    return GetRecord(FleetLinkItem::FleetLinkPttSideTone, image, n, kFleetLinkRecords);
}
int SetFleetLinkPttSideToneAlt(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(FleetLinkItem::FleetLinkPttSideTone, image, n, kFleetLinkRecords, value);
}

// The index now selects one of sixteen calls, 0 to 15, instead of a system. Both tables use a
// spacing of 16, so mixing them up would still give plausible results for 0 to 2 and only differ
// in the permitted range.
std::uint32_t GetMdc1200CallId(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallId, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallId(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallId, image, n, kMdc1200CallRecords, value);
}
// The flag is handed over without inversion, so its sense stays negative, as the name says.
// Callers that think in terms of "in use" have to flip it themselves.
std::uint32_t GetMdc1200CallNotInUse(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallNotInUse, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallNotInUse(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallNotInUse, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallType(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallType, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallType(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallType, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallAckExp(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallAckExp, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallAckExp(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallAckExp, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallRingTone(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallRingTone, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallRingTone(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallRingTone, image, n, kMdc1200CallRecords, value);
}
// Call tags are stored as character codes, so the eight-character field is read first and then
// turned into text by TagCodesToText. Returning the GetText8 result directly would give the caller
// codes instead of readable characters.
std::string GetMdc1200CallTag(const CloneImage& image, int n) {
    return TagCodesToText(GetText8(Mdc1200CallItem::Mdc1200CallTag, image, n, kMdc1200CallRecords));
}
// The reverse order applies: the text is converted to codes before SetText8 stores it. The
// converted value is a temporary that lives until the end of the full expression, so it is still
// there while SetText8 works on it.
int SetMdc1200CallTag(CloneImage& image, int n, std::string_view text) {
    return SetText8(Mdc1200CallItem::Mdc1200CallTag, image, n, kMdc1200CallRecords, TagTextToCodes(text));
}
// There is no separate item for byte 0. The item of the whole tag is read as a single number
// instead, so moving or redefining Mdc1200CallTag affects both this function and the text form.
std::uint32_t GetMdc1200CallTagByte0(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallTag, image, n, kMdc1200CallRecords);
}
// Writes a raw character code with no TagTextToCodes step, so the caller must pass a code and not
// a text character. It changes the same field that SetMdc1200CallTag fills, so whichever is called
// last decides the first character.
int SetMdc1200CallTagByte0(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallTag, image, n, kMdc1200CallRecords, value);
}
// Bytes 1 to 7 have items of their own, unlike byte 0. The value is again the stored code, not the
// character that GetMdc1200CallTag would show.
std::uint32_t GetMdc1200CallTagByte1(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallTagByte1, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallTagByte1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallTagByte1, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallTagByte2(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallTagByte2, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallTagByte2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallTagByte2, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallTagByte3(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallTagByte3, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallTagByte3(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallTagByte3, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallTagByte4(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallTagByte4, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallTagByte4(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallTagByte4, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallTagByte5(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallTagByte5, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallTagByte5(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallTagByte5, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallTagByte6(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallTagByte6, image, n, kMdc1200CallRecords);
}
int SetMdc1200CallTagByte6(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallTagByte6, image, n, kMdc1200CallRecords, value);
}
std::uint32_t GetMdc1200CallTagByte7(const CloneImage& image, int n) {
    return GetRecord(Mdc1200CallItem::Mdc1200CallTagByte7, image, n, kMdc1200CallRecords);
}
// Changing a whole tag this way takes eight calls, each with its own result, and a failure part
// way leaves the earlier bytes changed. SetMdc1200CallTag does it in one call and converts the
// text as well.
int SetMdc1200CallTagByte7(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Mdc1200CallItem::Mdc1200CallTagByte7, image, n, kMdc1200CallRecords, value);
}

// Despite its name, this item is part of the DtmfPageItem group, apart from the other ANI settings
// in DtmfItem. It is a single setting and takes no index.
std::uint32_t GetDtmfAniType(const CloneImage& image) {
    return GetSingle(DtmfPageItem::DtmfAniType, image);
}
int SetDtmfAniType(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfPageItem::DtmfAniType, image, value);
}
std::uint32_t GetDtmfAutoResetBeep(const CloneImage& image) {
    return GetSingle(DtmfPageItem::DtmfAutoResetBeep, image);
}
int SetDtmfAutoResetBeep(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfPageItem::DtmfAutoResetBeep, image, value);
}
std::uint32_t GetDtmfAutoResetTime(const CloneImage& image) {
    return GetSingle(DtmfPageItem::DtmfAutoResetTime, image);
}
int SetDtmfAutoResetTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfPageItem::DtmfAutoResetTime, image, value);
}
std::uint32_t GetDtmfSeparateCode(const CloneImage& image) {
    return GetSingle(DtmfPageItem::DtmfSeparateCode, image);
}
int SetDtmfSeparateCode(CloneImage& image, std::uint32_t value) {
    return SetSingle(DtmfPageItem::DtmfSeparateCode, image, value);
}
// Each digit of a page code is its own item, repeated over the ten codes, so n runs from 0 to 9
// and selects the code, not the digit. Digit 1 of code 4 is read 4 * 2 = 8 bytes past digit 1 of
// code 0.
std::uint32_t GetDtmfPageCodeDigit1(const CloneImage& image, int n) {
    return GetRecord(DtmfPageItem::DtmfPageCodeDigit1, image, n, kDtmfPageCodes);
}
// Only one digit is written per call, so a new three-digit code takes three calls with the same n.
// Until the last one is done, the image holds a mix of old and new digits.
int SetDtmfPageCodeDigit1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(DtmfPageItem::DtmfPageCodeDigit1, image, n, kDtmfPageCodes, value);
}
std::uint32_t GetDtmfPageCodeDigit2(const CloneImage& image, int n) {
    return GetRecord(DtmfPageItem::DtmfPageCodeDigit2, image, n, kDtmfPageCodes);
}
int SetDtmfPageCodeDigit2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(DtmfPageItem::DtmfPageCodeDigit2, image, n, kDtmfPageCodes, value);
}
// The digits come back as separate numbers. Nothing here joins them into one code, so the caller
// assembles them in the order 1, 2, 3.
std::uint32_t GetDtmfPageCodeDigit3(const CloneImage& image, int n) {
    return GetRecord(DtmfPageItem::DtmfPageCodeDigit3, image, n, kDtmfPageCodes);
}
int SetDtmfPageCodeDigit3(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(DtmfPageItem::DtmfPageCodeDigit3, image, n, kDtmfPageCodes, value);
}

}  // namespace ItemMap
