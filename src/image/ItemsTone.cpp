/*
 * Reads and writes the 2-tone and 5-tone signalling settings held in a CloneImage. An accessor
 * names one item and hands it, with the image and where needed an index, to the shared helpers, so
 * this code keeps no state of its own. Settings come as single values, table words, numbered
 * records, or tag text that is converted between characters and stored codes. The per-tone and
 * per-format arrays of the 5-tone table take another path: they are picked by position in
 * Tone5TableItems after a range check, and thin wrappers fix the tone or format number. Values
 * that belong together are written by separate calls.
 */
#include "image/ItemsTone.h"

#include "image/ItemAccessors.h"
#include "image/TagCharRule.h"

namespace ItemMap {

namespace {
// 5-tone systems 0-31, decode records 0-8 (8 the group record) and encode
// records 0-31.
constexpr RecordTable kTone5SystemRecords{16, 32};
// The eight 2-tone systems, decode records and encode records.
constexpr RecordTable kTone2Records{16, 8};
// The count is 9 because the group record follows the eight ordinary decode records, so 8 is still
// a valid n for the decode accessors and 9 is the first one outside. This is also the only table
// of the four whose first number is 32, so decode and encode accessors must not swap tables even
// though both use Tone5CodeItem.
constexpr RecordTable kTone5DecodeRecords{32, 9};
// Holds the same two numbers as kTone5SystemRecords but goes with the encode entries of
// Tone5CodeItem, while the other goes with Tone5SystemItem. A change to the encode records can be
// made here without altering how the systems are reached.
constexpr RecordTable kTone5EncodeRecords{16, 32};
}  // namespace

namespace {

// Number of words that GetPackBytesLE and SetPackBytesLE accept, so their n runs from 0 to 15. The
// scalar entries of the 2-tone table are not counted in it.
constexpr std::uint32_t Tone2TableSize = 16;
// Record size used for both the low and the high register words, which lets a low and a high word
// of one format share the same step. It is twice Tone5ValueRecord, matching two register words per
// tone against one tone value.
constexpr std::uint32_t Tone5RegisterRecord = 64;
// Record size for the tone value array. With the register size in its place, format 0 would still
// be found because its index is zero, but from format 1 on the wrong word would be reached. A base
// and its record size therefore have to be changed as a pair.
constexpr std::uint32_t Tone5ValueRecord = 32;
// Result for a tone, format or table index outside its range. A stored word of 0xFFFF would read
// the same, so a caller that must tell the two apart has to check the index before the call.
constexpr std::uint32_t NoTone = 0xFFFF;
// Start positions in Tone5TableItems. The tone arrays have 16 places each: 5 to 20 for low words,
// 21 to 36 for high words, 37 to 52 for tone values. The tone periods have 14 places, 53 to 66,
// and the gap periods start at 67. The numbers depend on the order of that table: an entry
// inserted there shifts each base behind it, and a larger tone or format count would make one
// array run into the next.
constexpr int RegisterLowBase = 5, RegisterHighBase = 21, ToneValueBase = 37, TonePeriodBase = 53,
              GapPeriodBase = 67;

// Both numbers are tested at both ends because the tone is later added to a base. Unchecked, tone
// -1 in the high array would give 21 - 1 = 20, the low word of tone 15, and tone 16 in the low
// array would give 5 + 16 = 21, the high word of tone 0. A bad tone would hit another real entry
// instead of failing.
bool IsToneOfFormat(int format, int tone) {
    return format >= 0 && format < Tone5FormatCount && tone >= 0 && tone < Tone5ToneCount;
}
// Serves the period accessors, where there is one value per format and no tone to test. It repeats
// the format half of IsToneOfFormat, so a new rule for valid formats has to be made in both places
// unless it is only a change of Tone5FormatCount.
bool IsFormat(int format) {
    return format >= 0 && format < Tone5FormatCount;
}

// Tone k of every format has its own descriptor; the format is the record.
std::uint32_t GetFormatTone(int base, std::uint32_t record, const CloneImage& image, int format, int tone) {
    // The test has to come before the lookup below, since base + tone is used directly as an array
    // index. A rejected pair touches neither the descriptor table nor the image.
    if (!IsToneOfFormat(format, tone)) return NoTone;
    // The tone picks the descriptor and the format picks the record. For the high word of tone 3
    // in format 2, base 21 gives descriptor 21 + 3 = 24, and index 2 with record size 64 selects
    // the entry of that format.
    return GetTableWord(Tone5TableItems[base + tone], image, format, record);
}
// Counterpart of GetFormatTone: it reaches the same word only when it is given the same base and
// record size. The value is handed on unchanged, with no range check at this level.
int SetFormatTone(int base, std::uint32_t record, CloneImage& image, int format, int tone,
                  std::uint32_t value) {
    // An invalid format or tone skips the write, so the image stays as it was. The caller gets no
    // sign of this, because the return below does not depend on the test.
    if (IsToneOfFormat(format, tone))
        SetTableWord(Tone5TableItems[base + tone], image, format, record, value);
    // The result is 1 for a written word and for a skipped one, and whatever SetTableWord returns
    // is dropped. The result must not be read as proof that the value was stored.
    return 1;
}

}  // namespace

// Works on its arguments alone and touches no image: the value goes through ReverseBytes with the
// given width. It shares its name with an overload that reads the 2-tone table, and the compiler
// chooses between them by the argument types, so passing a CloneImage as the second argument gives
// a different operation.
std::uint32_t PackBytesLE(std::uint32_t value, std::uint32_t width) {
    return ReverseBytes(value, width);
}

// Same read as GetPackBytesLE with the two arguments in the opposite order. It inherits the range
// rule from there, so an index below 0 or above 15 gives 0xFFFF. No byte order is changed at this
// level, unlike in the overload that takes a value and a width.
std::uint32_t PackBytesLE(int index, const CloneImage& image) {
    return GetPackBytesLE(image, index);
}

// Reads one word of a 16-entry array in the 2-tone table. Despite its name it does not call the
// value and width overload of PackBytesLE; the word comes back as GetTableWord delivers it.
std::uint32_t GetPackBytesLE(const CloneImage& image, int n) {
    // The table size is unsigned, so it is cast to int to keep the comparison signed on both
    // sides. The lower bound needs its own test: n = -1 is less than 16 and would pass the upper
    // one.
    if (n < 0 || n >= static_cast<int>(Tone2TableSize)) return NoTone;
    // The last two arguments are the index and the record size. With n = 3 and a record size of 2
    // this selects the fourth word, and n = 15 selects the last one. SetPackBytesLE has to use the
    // same size to reach the same word.
    return GetTableWord(Tone2TableItem::PackBytesLE, image, n, 2);
}
// Follows the rule of SetFormatTone: an n outside 0 to 15 leaves the image unchanged, and 1 is
// returned either way. The scalar setters of the same table differ, because they pass on the
// result of their helper.
int SetPackBytesLE(CloneImage& image, int n, std::uint32_t value) {
    if (n >= 0 && n < static_cast<int>(Tone2TableSize)) SetTableWord(Tone2TableItem::PackBytesLE, image, n, 2, value);
    return 1;
}
// A table word that exists once, so neither index nor record size is given. The stored number is
// returned as it is, without being applied to the words of the array above.
std::uint32_t GetTone2ReferenceValue(const CloneImage& image) {
    return GetTableWord(Tone2TableItem::Tone2ReferenceValue, image);
}
int SetTone2ReferenceValue(CloneImage& image, std::uint32_t value) {
    // The two zeros are the index and the record size, which have to be written out because the
    // value comes last in the argument list. Index 0 with record size 0 means the place of the
    // item itself, the same one the getter reaches by leaving both out.
    return SetTableWord(Tone2TableItem::Tone2ReferenceValue, image, 0, 0, value);
}
// Read on its own through the word helper. Tone2TableByte74 and Tone2TableByte75 are separate
// items with their own accessors, so reading or setting this word does not go through them.
std::uint32_t GetTone2TableWord72(const CloneImage& image) {
    return GetTableWord(Tone2TableItem::Tone2TableWord72, image);
}
int SetTone2TableWord72(CloneImage& image, std::uint32_t value) {
    return SetTableWord(Tone2TableItem::Tone2TableWord72, image, 0, 0, value);
}
// This entry uses GetSingle, whereas the word entries of the same table use GetTableWord. Getter
// and setter have to stay in the same family of helpers, or a value might not come back as it was
// written.
std::uint32_t GetTone2TableByte74(const CloneImage& image) {
    return GetSingle(Tone2TableItem::Tone2TableByte74, image);
}
// The result of SetSingle is passed back to the caller, so unlike in SetPackBytesLE the return
// value here comes from the helper and not from a constant.
int SetTone2TableByte74(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone2TableItem::Tone2TableByte74, image, value);
}
std::uint32_t GetTone2TableByte75(const CloneImage& image) {
    return GetSingle(Tone2TableItem::Tone2TableByte75, image);
}
int SetTone2TableByte75(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone2TableItem::Tone2TableByte75, image, value);
}
// Gives the stored clock number without scaling. Code that needs a frequency or a period from the
// tone words has to combine the values itself, because the accessors for the words and for the
// clock do not use each other. The 5-tone table has its own clock entry, read by
// GetTone5ReferenceClock.
std::uint32_t GetTone2ReferenceClock(const CloneImage& image) {
    return GetTableWord(Tone2TableItem::Tone2ReferenceClock, image);
}
int SetTone2ReferenceClock(CloneImage& image, std::uint32_t value) {
    return SetTableWord(Tone2TableItem::Tone2ReferenceClock, image, 0, 0, value);
}

// From here on the 2-tone accessors use Tone2Item instead of Tone2TableItem. This item and the
// next three hold one value for the whole image, so they take no n. The 5-tone side has a separate
// precision setting, and changing one leaves the other alone.
std::uint32_t GetTone2DecodePrecision(const CloneImage& image) {
    return GetSingle(Tone2Item::Tone2DecodePrecision, image);
}
int SetTone2DecodePrecision(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone2Item::Tone2DecodePrecision, image, value);
}
std::uint32_t GetTone2BeepRepeatInterval(const CloneImage& image) {
    return GetSingle(Tone2Item::Tone2BeepRepeatInterval, image);
}
// The value is not checked or converted on its way to SetSingle. A caller that works in seconds or
// in another unit has to produce the stored number first, and has to undo the same step after
// reading it.
int SetTone2BeepRepeatInterval(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone2Item::Tone2BeepRepeatInterval, image, value);
}
std::uint32_t GetTone2CallBeepLevel(const CloneImage& image) {
    return GetSingle(Tone2Item::Tone2CallBeepLevel, image);
}
int SetTone2CallBeepLevel(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone2Item::Tone2CallBeepLevel, image, value);
}
// One value for the whole image, although the name carries the numbers 1 to 5. There is no index
// to choose among them, so a change here cannot be limited to one of the five. On the 5-tone side
// the call items 1, 2 and 3 are separate and can be set one by one.
std::uint32_t GetTone2Call1To5EncodeCode(const CloneImage& image) {
    return GetSingle(Tone2Item::Tone2Call1To5EncodeCode, image);
}
int SetTone2Call1To5EncodeCode(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone2Item::Tone2Call1To5EncodeCode, image, value);
}
// Two numbers find a value here: the code number, fixed by the function name and counted from 1,
// and the system n, counted from 0. Code 1 of the third system is therefore read with n = 2. n is
// not tested in this function; the limit of 8 records travels along in kTone2Records.
std::uint32_t GetTone2SystemDecodeCode1(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2SystemDecodeCode1, image, n, kTone2Records);
}
// Writes one code of one system. The other seven codes of that system are separate items, so
// filling a whole system takes eight calls, which can be made in any order.
int SetTone2SystemDecodeCode1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2SystemDecodeCode1, image, n, kTone2Records, value);
}
std::uint32_t GetTone2SystemDecodeCode2(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2SystemDecodeCode2, image, n, kTone2Records);
}
int SetTone2SystemDecodeCode2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2SystemDecodeCode2, image, n, kTone2Records, value);
}
std::uint32_t GetTone2SystemDecodeCode3(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2SystemDecodeCode3, image, n, kTone2Records);
}
int SetTone2SystemDecodeCode3(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2SystemDecodeCode3, image, n, kTone2Records, value);
}
std::uint32_t GetTone2SystemDecodeCode4(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2SystemDecodeCode4, image, n, kTone2Records);
}
int SetTone2SystemDecodeCode4(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2SystemDecodeCode4, image, n, kTone2Records, value);
}
// Code 5 is an item of its own, not an offset from code 1. A loop over the eight codes therefore
// cannot compute the item from a code number here; it has to call the eight named functions or
// keep a list of them.
std::uint32_t GetTone2SystemDecodeCode5(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2SystemDecodeCode5, image, n, kTone2Records);
}
int SetTone2SystemDecodeCode5(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2SystemDecodeCode5, image, n, kTone2Records, value);
}
std::uint32_t GetTone2SystemDecodeCode6(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2SystemDecodeCode6, image, n, kTone2Records);
}
int SetTone2SystemDecodeCode6(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2SystemDecodeCode6, image, n, kTone2Records, value);
}
std::uint32_t GetTone2SystemDecodeCode7(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2SystemDecodeCode7, image, n, kTone2Records);
}
int SetTone2SystemDecodeCode7(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2SystemDecodeCode7, image, n, kTone2Records, value);
}
std::uint32_t GetTone2SystemDecodeCode8(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2SystemDecodeCode8, image, n, kTone2Records);
}
// Last of the eight code setters. The eight items with eight systems each make 64 separate values,
// and this one reaches those of code 8 only.
int SetTone2SystemDecodeCode8(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2SystemDecodeCode8, image, n, kTone2Records, value);
}
// Here n is a decode record and not a system. Both kinds use kTone2Records because both have eight
// entries, so the compiler cannot catch a system number passed by mistake.
std::uint32_t GetTone2DecodeAlertRepeat(const CloneImage& image, int n) {
    return GetRecord(Tone2Item::Tone2DecodeAlertRepeat, image, n, kTone2Records);
}
int SetTone2DecodeAlertRepeat(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone2Item::Tone2DecodeAlertRepeat, image, n, kTone2Records, value);
}
// Tags are kept in the image as tag codes, not as plain characters, so the raw field from GetText8
// has to pass through TagCodesToText before it can be shown. Reading the field without that step
// would give codes that need not match the characters.
std::string GetTone2DecodeTag(const CloneImage& image, int n) {
    return TagCodesToText(GetText8(Tone2Item::Tone2DecodeTag, image, n, kTone2Records));
}
// Runs the path of the getter backwards: characters are turned into codes first, and the codes are
// then stored. Storing the text directly would put characters where the getter expects codes, and
// the tag would be converted wrongly on the next read.
int SetTone2DecodeTag(CloneImage& image, int n, std::string_view text) {
    return SetText8(Tone2Item::Tone2DecodeTag, image, n, kTone2Records, TagTextToCodes(text));
}
// Decode and encode tags are separate items with the same record table. The same n in both
// functions reads two different names, one from the decode list and one from the encode list.
std::string GetTone2EncodeTag(const CloneImage& image, int n) {
    return TagCodesToText(GetText8(Tone2Item::Tone2EncodeTag, image, n, kTone2Records));
}
// Changes only the name of encode record n. The result comes from SetText8, so it tells nothing
// about whether TagTextToCodes could represent each character of the text.
int SetTone2EncodeTag(CloneImage& image, int n, std::string_view text) {
    return SetText8(Tone2Item::Tone2EncodeTag, image, n, kTone2Records, TagTextToCodes(text));
}

// First of the scalar entries of the 5-tone table. In spite of the name, no second value is passed
// in or joined here; it is one table word read like the others. These scalars are named through
// Tone5TableItem, while the arrays are reached by position from 5 upward.
std::uint32_t Get16FromPair(const CloneImage& image) {
    return GetTableWord(Tone5TableItem::Word16FromPair, image);
}
int Set16FromPair(CloneImage& image, std::uint32_t value) {
    return SetTableWord(Tone5TableItem::Word16FromPair, image, 0, 0, value);
}
std::uint32_t GetTone5TableWord02(const CloneImage& image) {
    return GetTableWord(Tone5TableItem::Tone5TableWord02, image);
}
// Uses index 0 and record size 0, as the other scalar word setters do, and passes back what
// SetTableWord returns. The array setters of this table behave differently and return 1 in every
// case.
int SetTone5TableWord02(CloneImage& image, std::uint32_t value) {
    return SetTableWord(Tone5TableItem::Tone5TableWord02, image, 0, 0, value);
}
// The byte entries of the 5-tone table go through the single-value helpers, as in the 2-tone
// table. Moving one of the two accessors to the word helpers without the other would break the
// match between reading and writing.
std::uint32_t GetTone5TableByte04(const CloneImage& image) {
    return GetSingle(Tone5TableItem::Tone5TableByte04, image);
}
int SetTone5TableByte04(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5TableItem::Tone5TableByte04, image, value);
}
std::uint32_t GetTone5TableByte05(const CloneImage& image) {
    return GetSingle(Tone5TableItem::Tone5TableByte05, image);
}
int SetTone5TableByte05(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5TableItem::Tone5TableByte05, image, value);
}
// The clock is one entry for the whole 5-tone table and takes no format. Setting it does not
// recompute the register words or tone values already stored, so a caller that changes the clock
// has to rewrite any words that depend on it.
std::uint32_t GetTone5ReferenceClock(const CloneImage& image) {
    return GetTableWord(Tone5TableItem::Tone5ReferenceClock, image);
}
int SetTone5ReferenceClock(CloneImage& image, std::uint32_t value) {
    return SetTableWord(Tone5TableItem::Tone5ReferenceClock, image, 0, 0, value);
}

// Pairs base 5 with the register record size, so tone k is found at descriptor 5 + k. The low and
// the high word are read by separate calls and are not joined into one number. An invalid format
// or tone gives 0xFFFF.
std::uint32_t GetTone5RegisterLow(const CloneImage& image, int format, int tone) {
    return GetFormatTone(RegisterLowBase, Tone5RegisterRecord, image, format, tone);
}
// Updates only the low word. A change to a full register pair also needs SetTone5RegisterHigh with
// the same format and tone; between the two calls the image holds one new and one old half.
int SetTone5RegisterLow(CloneImage& image, int format, int tone, std::uint32_t value) {
    return SetFormatTone(RegisterLowBase, Tone5RegisterRecord, image, format, tone, value);
}
// Differs from the low-word getter in the base alone: 21 in place of 5, which moves the descriptor
// by 16. For tone 4 that is descriptor 25 instead of 9, with the same format index and the same
// record size.
std::uint32_t GetTone5RegisterHigh(const CloneImage& image, int format, int tone) {
    return GetFormatTone(RegisterHighBase, Tone5RegisterRecord, image, format, tone);
}
int SetTone5RegisterHigh(CloneImage& image, int format, int tone, std::uint32_t value) {
    return SetFormatTone(RegisterHighBase, Tone5RegisterRecord, image, format, tone, value);
}
// This array has its own base, 37, and the smaller record size of 32. Tone 4 of format 1 uses
// descriptor 37 + 4 = 41 with index 1 and record size 32. The value is stored apart from the
// register words and is not worked out from them.
std::uint32_t GetTone5ToneValue(const CloneImage& image, int format, int tone) {
    return GetFormatTone(ToneValueBase, Tone5ValueRecord, image, format, tone);
}
// Stores the tone value and leaves the low and high register words of the same tone as they are.
// Keeping the three in step is up to the caller.
int SetTone5ToneValue(CloneImage& image, int format, int tone, std::uint32_t value) {
    return SetFormatTone(ToneValueBase, Tone5ValueRecord, image, format, tone, value);
}

// Periods are laid out differently from tones: each format has a descriptor of its own, so the
// format is added to the base and no record index is passed. Format 2 uses descriptor 53 + 2 = 55.
// An invalid format gives 0xFF, not the 0xFFFF of the tone arrays, so a check for a bad index must
// use the right one.
std::uint32_t GetTone5TonePeriod(const CloneImage& image, int format) {
    return IsFormat(format) ? GetSingle(Tone5TableItems[TonePeriodBase + format], image) : 0xFF;
}
// The result of SetSingle is dropped and 1 is returned, also when the format is invalid and the
// write is skipped. A caller that needs to know whether the period was stored has to check the
// format first or read the value back.
int SetTone5TonePeriod(CloneImage& image, int format, std::uint32_t value) {
    if (IsFormat(format)) SetSingle(Tone5TableItems[TonePeriodBase + format], image, value);
    return 1;
}
// Same scheme as the tone periods from base 67, so the gap of format 2 is at 67 + 2 = 69. The tone
// period of the same format lies 14 places before it, which is why more than 14 formats would make
// the two ranges overlap. An invalid format gives 0xFF here too.
std::uint32_t GetTone5GapPeriod(const CloneImage& image, int format) {
    return IsFormat(format) ? GetSingle(Tone5TableItems[GapPeriodBase + format], image) : 0xFF;
}
// Sets the gap of one format without touching its tone period. Since the check comes first, an
// invalid format never forms an index into Tone5TableItems.
int SetTone5GapPeriod(CloneImage& image, int format, std::uint32_t value) {
    if (IsFormat(format)) SetSingle(Tone5TableItems[GapPeriodBase + format], image, value);
    return 1;
}

// Start of the wrappers that fix the tone, here 0, and leave only the format open. That gives them
// the same shape as the record accessors, image and one number. The range check still happens
// below them, so an invalid format returns 0xFFFF.
std::uint32_t GetTone5RegisterLow0(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 0);
}
// The tone is a constant, so only the format can be out of range. In that case nothing is written
// and the result is still 1, as decided in SetFormatTone.
int SetTone5RegisterLow0(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 0, value);
}
std::uint32_t GetTone5RegisterLow1(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 1);
}
int SetTone5RegisterLow1(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 1, value);
}
std::uint32_t GetTone5RegisterLow2(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 2);
}
int SetTone5RegisterLow2(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 2, value);
}
std::uint32_t GetTone5RegisterLow3(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 3);
}
int SetTone5RegisterLow3(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 3, value);
}
std::uint32_t GetTone5RegisterLow4(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 4);
}
int SetTone5RegisterLow4(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 4, value);
}
std::uint32_t GetTone5RegisterLow5(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 5);
}
int SetTone5RegisterLow5(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 5, value);
}
std::uint32_t GetTone5RegisterLow6(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 6);
}
int SetTone5RegisterLow6(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 6, value);
}
std::uint32_t GetTone5RegisterLow7(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 7);
}
int SetTone5RegisterLow7(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 7, value);
}
std::uint32_t GetTone5RegisterLow8(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 8);
}
int SetTone5RegisterLow8(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 8, value);
}
std::uint32_t GetTone5RegisterLow9(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 9);
}
int SetTone5RegisterLow9(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 9, value);
}
// The number at the end of the name is decimal and equals the tone argument. Tone 10 leads to
// descriptor 5 + 10 = 15.
std::uint32_t GetTone5RegisterLow10(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 10);
}
int SetTone5RegisterLow10(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 10, value);
}
std::uint32_t GetTone5RegisterLow11(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 11);
}
int SetTone5RegisterLow11(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 11, value);
}
std::uint32_t GetTone5RegisterLow12(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 12);
}
int SetTone5RegisterLow12(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 12, value);
}
std::uint32_t GetTone5RegisterLow13(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 13);
}
int SetTone5RegisterLow13(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 13, value);
}
std::uint32_t GetTone5RegisterLow14(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 14);
}
int SetTone5RegisterLow14(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 14, value);
}
// Last of the low words, at descriptor 5 + 15 = 20. The next position, 21, already belongs to the
// high word of tone 0.
std::uint32_t GetTone5RegisterLow15(const CloneImage& image, int format) {
    return GetTone5RegisterLow(image, format, 15);
}
int SetTone5RegisterLow15(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterLow(image, format, 15, value);
}
// The high words repeat the wrappers with base 21. This one reaches descriptor 21, and together
// with GetTone5RegisterLow0 it covers both register words of tone 0 for the same format.
std::uint32_t GetTone5RegisterHigh0(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 0);
}
// Writes the high half only. The partner call is SetTone5RegisterLow0, and the order of the two
// does not matter for the final content of the image.
int SetTone5RegisterHigh0(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 0, value);
}
std::uint32_t GetTone5RegisterHigh1(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 1);
}
int SetTone5RegisterHigh1(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 1, value);
}
std::uint32_t GetTone5RegisterHigh2(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 2);
}
int SetTone5RegisterHigh2(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 2, value);
}
std::uint32_t GetTone5RegisterHigh3(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 3);
}
int SetTone5RegisterHigh3(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 3, value);
}
std::uint32_t GetTone5RegisterHigh4(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 4);
}
int SetTone5RegisterHigh4(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 4, value);
}
std::uint32_t GetTone5RegisterHigh5(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 5);
}
int SetTone5RegisterHigh5(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 5, value);
}
std::uint32_t GetTone5RegisterHigh6(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 6);
}
int SetTone5RegisterHigh6(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 6, value);
}
std::uint32_t GetTone5RegisterHigh7(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 7);
}
int SetTone5RegisterHigh7(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 7, value);
}
std::uint32_t GetTone5RegisterHigh8(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 8);
}
int SetTone5RegisterHigh8(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 8, value);
}
std::uint32_t GetTone5RegisterHigh9(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 9);
}
int SetTone5RegisterHigh9(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 9, value);
}
std::uint32_t GetTone5RegisterHigh10(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 10);
}
int SetTone5RegisterHigh10(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 10, value);
}
std::uint32_t GetTone5RegisterHigh11(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 11);
}
int SetTone5RegisterHigh11(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 11, value);
}
std::uint32_t GetTone5RegisterHigh12(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 12);
}
int SetTone5RegisterHigh12(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 12, value);
}
std::uint32_t GetTone5RegisterHigh13(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 13);
}
int SetTone5RegisterHigh13(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 13, value);
}
std::uint32_t GetTone5RegisterHigh14(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 14);
}
int SetTone5RegisterHigh14(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 14, value);
}
// Ends the high words at descriptor 21 + 15 = 36, directly before the tone values, which begin at
// 37.
std::uint32_t GetTone5RegisterHigh15(const CloneImage& image, int format) {
    return GetTone5RegisterHigh(image, format, 15);
}
int SetTone5RegisterHigh15(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5RegisterHigh(image, format, 15, value);
}
// The tone value wrappers start here, at descriptor 37. Their functions look like those of the
// register words, but the record size underneath is 32 instead of 64, so the two groups cannot be
// merged by changing only the base.
std::uint32_t GetTone5ToneValue0(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 0);
}
// Changes the stored value of tone 0 for one format. The same tone in the other formats is a
// different record of the same descriptor and keeps its content.
int SetTone5ToneValue0(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 0, value);
}
std::uint32_t GetTone5ToneValue1(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 1);
}
int SetTone5ToneValue1(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 1, value);
}
std::uint32_t GetTone5ToneValue2(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 2);
}
int SetTone5ToneValue2(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 2, value);
}
std::uint32_t GetTone5ToneValue3(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 3);
}
int SetTone5ToneValue3(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 3, value);
}
std::uint32_t GetTone5ToneValue4(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 4);
}
int SetTone5ToneValue4(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 4, value);
}
std::uint32_t GetTone5ToneValue5(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 5);
}
int SetTone5ToneValue5(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 5, value);
}
std::uint32_t GetTone5ToneValue6(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 6);
}
int SetTone5ToneValue6(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 6, value);
}
std::uint32_t GetTone5ToneValue7(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 7);
}
int SetTone5ToneValue7(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 7, value);
}
std::uint32_t GetTone5ToneValue8(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 8);
}
int SetTone5ToneValue8(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 8, value);
}
std::uint32_t GetTone5ToneValue9(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 9);
}
int SetTone5ToneValue9(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 9, value);
}
std::uint32_t GetTone5ToneValue10(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 10);
}
int SetTone5ToneValue10(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 10, value);
}
std::uint32_t GetTone5ToneValue11(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 11);
}
int SetTone5ToneValue11(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 11, value);
}
std::uint32_t GetTone5ToneValue12(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 12);
}
int SetTone5ToneValue12(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 12, value);
}
std::uint32_t GetTone5ToneValue13(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 13);
}
int SetTone5ToneValue13(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 13, value);
}
std::uint32_t GetTone5ToneValue14(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 14);
}
int SetTone5ToneValue14(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 14, value);
}
// Descriptor 37 + 15 = 52, the last one addressed with a tone number. From 53 on the table is
// addressed with a format number instead.
std::uint32_t GetTone5ToneValue15(const CloneImage& image, int format) {
    return GetTone5ToneValue(image, format, 15);
}
int SetTone5ToneValue15(CloneImage& image, int format, std::uint32_t value) {
    return SetTone5ToneValue(image, format, 15, value);
}
// In the period wrappers the number in the name is the format, not a tone, so nothing is left to
// choose but the image. Format 0 uses descriptor 53. With a constant format the 0xFF result can
// appear for a bad index only if Tone5FormatCount were made smaller.
std::uint32_t GetTone5TonePeriod0(const CloneImage& image) {
    return GetTone5TonePeriod(image, 0);
}
// Returns 1 through SetTone5TonePeriod. Should Tone5FormatCount ever be lowered, the wrappers for
// the formats beyond it would still compile and return 1, but would no longer write anything.
int SetTone5TonePeriod0(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 0, value);
}
std::uint32_t GetTone5TonePeriod1(const CloneImage& image) {
    return GetTone5TonePeriod(image, 1);
}
int SetTone5TonePeriod1(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 1, value);
}
std::uint32_t GetTone5TonePeriod2(const CloneImage& image) {
    return GetTone5TonePeriod(image, 2);
}
int SetTone5TonePeriod2(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 2, value);
}
std::uint32_t GetTone5TonePeriod3(const CloneImage& image) {
    return GetTone5TonePeriod(image, 3);
}
int SetTone5TonePeriod3(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 3, value);
}
std::uint32_t GetTone5TonePeriod4(const CloneImage& image) {
    return GetTone5TonePeriod(image, 4);
}
int SetTone5TonePeriod4(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 4, value);
}
std::uint32_t GetTone5TonePeriod5(const CloneImage& image) {
    return GetTone5TonePeriod(image, 5);
}
int SetTone5TonePeriod5(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 5, value);
}
std::uint32_t GetTone5TonePeriod6(const CloneImage& image) {
    return GetTone5TonePeriod(image, 6);
}
int SetTone5TonePeriod6(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 6, value);
}
std::uint32_t GetTone5TonePeriod7(const CloneImage& image) {
    return GetTone5TonePeriod(image, 7);
}
int SetTone5TonePeriod7(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 7, value);
}
std::uint32_t GetTone5TonePeriod8(const CloneImage& image) {
    return GetTone5TonePeriod(image, 8);
}
int SetTone5TonePeriod8(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 8, value);
}
std::uint32_t GetTone5TonePeriod9(const CloneImage& image) {
    return GetTone5TonePeriod(image, 9);
}
int SetTone5TonePeriod9(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 9, value);
}
std::uint32_t GetTone5TonePeriod10(const CloneImage& image) {
    return GetTone5TonePeriod(image, 10);
}
int SetTone5TonePeriod10(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 10, value);
}
std::uint32_t GetTone5TonePeriod11(const CloneImage& image) {
    return GetTone5TonePeriod(image, 11);
}
int SetTone5TonePeriod11(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 11, value);
}
std::uint32_t GetTone5TonePeriod12(const CloneImage& image) {
    return GetTone5TonePeriod(image, 12);
}
int SetTone5TonePeriod12(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 12, value);
}
// Format 13 is the last one with a wrapper and uses descriptor 53 + 13 = 66, the place just before
// the gap periods. A new format would need more wrappers, and GapPeriodBase would have to move
// along with the table.
std::uint32_t GetTone5TonePeriod13(const CloneImage& image) {
    return GetTone5TonePeriod(image, 13);
}
int SetTone5TonePeriod13(CloneImage& image, std::uint32_t value) {
    return SetTone5TonePeriod(image, 13, value);
}
// The gap periods repeat the 14 format wrappers from descriptor 67. Swapping a gap function for
// the tone period function of the same number would compile without complaint, since both take the
// same arguments.
std::uint32_t GetTone5GapPeriod0(const CloneImage& image) {
    return GetTone5GapPeriod(image, 0);
}
int SetTone5GapPeriod0(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 0, value);
}
std::uint32_t GetTone5GapPeriod1(const CloneImage& image) {
    return GetTone5GapPeriod(image, 1);
}
int SetTone5GapPeriod1(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 1, value);
}
std::uint32_t GetTone5GapPeriod2(const CloneImage& image) {
    return GetTone5GapPeriod(image, 2);
}
int SetTone5GapPeriod2(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 2, value);
}
std::uint32_t GetTone5GapPeriod3(const CloneImage& image) {
    return GetTone5GapPeriod(image, 3);
}
int SetTone5GapPeriod3(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 3, value);
}
std::uint32_t GetTone5GapPeriod4(const CloneImage& image) {
    return GetTone5GapPeriod(image, 4);
}
int SetTone5GapPeriod4(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 4, value);
}
std::uint32_t GetTone5GapPeriod5(const CloneImage& image) {
    return GetTone5GapPeriod(image, 5);
}
int SetTone5GapPeriod5(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 5, value);
}
std::uint32_t GetTone5GapPeriod6(const CloneImage& image) {
    return GetTone5GapPeriod(image, 6);
}
int SetTone5GapPeriod6(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 6, value);
}
std::uint32_t GetTone5GapPeriod7(const CloneImage& image) {
    return GetTone5GapPeriod(image, 7);
}
int SetTone5GapPeriod7(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 7, value);
}
std::uint32_t GetTone5GapPeriod8(const CloneImage& image) {
    return GetTone5GapPeriod(image, 8);
}
int SetTone5GapPeriod8(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 8, value);
}
std::uint32_t GetTone5GapPeriod9(const CloneImage& image) {
    return GetTone5GapPeriod(image, 9);
}
int SetTone5GapPeriod9(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 9, value);
}
std::uint32_t GetTone5GapPeriod10(const CloneImage& image) {
    return GetTone5GapPeriod(image, 10);
}
int SetTone5GapPeriod10(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 10, value);
}
std::uint32_t GetTone5GapPeriod11(const CloneImage& image) {
    return GetTone5GapPeriod(image, 11);
}
int SetTone5GapPeriod11(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 11, value);
}
std::uint32_t GetTone5GapPeriod12(const CloneImage& image) {
    return GetTone5GapPeriod(image, 12);
}
int SetTone5GapPeriod12(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 12, value);
}
// Descriptor 67 + 13 = 80, the highest position used by these wrappers, so Tone5TableItems needs
// at least 81 entries for format 13 to be read.
std::uint32_t GetTone5GapPeriod13(const CloneImage& image) {
    return GetTone5GapPeriod(image, 13);
}
int SetTone5GapPeriod13(CloneImage& image, std::uint32_t value) {
    return SetTone5GapPeriod(image, 13, value);
}

// From here to the last decode code the accessors work per system: n is 0 to 31, and
// kTone5SystemRecords carries the count of 32. n is not checked in these functions but passed on
// together with that table.
std::uint32_t GetTone5CtcssDcsComplement(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5CtcssDcsComplement, image, n, kTone5SystemRecords);
}
int SetTone5CtcssDcsComplement(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5CtcssDcsComplement, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5AutoResetBeep(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5AutoResetBeep, image, n, kTone5SystemRecords);
}
int SetTone5AutoResetBeep(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5AutoResetBeep, image, n, kTone5SystemRecords, value);
}
// Read for one system at a time, as are the call and ID encode codes. They are separate items, so
// two systems can hold different codes, and copying a system means copying each of its items.
std::uint32_t GetTone5RepeaterCode(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5RepeaterCode, image, n, kTone5SystemRecords);
}
int SetTone5RepeaterCode(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5RepeaterCode, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5CallEncodeCode(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5CallEncodeCode, image, n, kTone5SystemRecords);
}
int SetTone5CallEncodeCode(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5CallEncodeCode, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5IdEncodeCode(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5IdEncodeCode, image, n, kTone5SystemRecords);
}
int SetTone5IdEncodeCode(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5IdEncodeCode, image, n, kTone5SystemRecords, value);
}
// As with the 2-tone codes, the code number is part of the name and starts at 1, while the system
// n starts at 0. Code 1 of the last system is read with n = 31. The values sit in the system
// record, apart from the digits and tags of the decode records.
std::uint32_t GetTone5DecodeCode1(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5DecodeCode1, image, n, kTone5SystemRecords);
}
int SetTone5DecodeCode1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5DecodeCode1, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5DecodeCode2(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5DecodeCode2, image, n, kTone5SystemRecords);
}
int SetTone5DecodeCode2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5DecodeCode2, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5DecodeCode3(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5DecodeCode3, image, n, kTone5SystemRecords);
}
int SetTone5DecodeCode3(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5DecodeCode3, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5DecodeCode4(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5DecodeCode4, image, n, kTone5SystemRecords);
}
int SetTone5DecodeCode4(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5DecodeCode4, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5DecodeCode5(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5DecodeCode5, image, n, kTone5SystemRecords);
}
int SetTone5DecodeCode5(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5DecodeCode5, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5DecodeCode6(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5DecodeCode6, image, n, kTone5SystemRecords);
}
int SetTone5DecodeCode6(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5DecodeCode6, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5DecodeCode7(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5DecodeCode7, image, n, kTone5SystemRecords);
}
int SetTone5DecodeCode7(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5DecodeCode7, image, n, kTone5SystemRecords, value);
}
std::uint32_t GetTone5DecodeCode8(const CloneImage& image, int n) {
    return GetRecord(Tone5SystemItem::Tone5DecodeCode8, image, n, kTone5SystemRecords);
}
// Completes the eight decode codes of a system. With 32 systems that makes 256 values, written one
// per call.
int SetTone5DecodeCode8(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5SystemItem::Tone5DecodeCode8, image, n, kTone5SystemRecords, value);
}
// From here to the transpond delay the items exist once for the whole image. They belong to the
// same Tone5SystemItem group as the per-system items above but go through GetSingle, so no system
// number is given and a change applies to all systems together.
std::uint32_t GetTone5Setup(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5Setup, image);
}
int SetTone5Setup(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5Setup, image, value);
}
std::uint32_t GetTone5TagDisplay(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5TagDisplay, image);
}
int SetTone5TagDisplay(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5TagDisplay, image, value);
}
std::uint32_t GetTone5AniDisplay(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5AniDisplay, image);
}
int SetTone5AniDisplay(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5AniDisplay, image, value);
}
std::uint32_t GetTone5PttCall(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5PttCall, image);
}
int SetTone5PttCall(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5PttCall, image, value);
}
std::uint32_t GetTone5SideTone(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5SideTone, image);
}
int SetTone5SideTone(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5SideTone, image, value);
}
// Returned as stored. It is not compared here with the digit count of the encode records or with
// the digits of the decode records, so a caller that wants these to agree has to check them
// itself.
std::uint32_t GetTone5MinimumDecodeDigit(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5MinimumDecodeDigit, image);
}
int SetTone5MinimumDecodeDigit(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5MinimumDecodeDigit, image, value);
}
std::uint32_t GetTone5SignalingMonitorMode(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5SignalingMonitorMode, image);
}
int SetTone5SignalingMonitorMode(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5SignalingMonitorMode, image, value);
}
std::uint32_t GetTone5RepeatTone(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5RepeatTone, image);
}
int SetTone5RepeatTone(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5RepeatTone, image, value);
}
std::uint32_t GetTone5GroupTone(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5GroupTone, image);
}
int SetTone5GroupTone(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5GroupTone, image, value);
}
std::uint32_t GetTone5LastGapTone(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5LastGapTone, image);
}
int SetTone5LastGapTone(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5LastGapTone, image, value);
}
std::uint32_t GetTone5ClearToTranspond(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5ClearToTranspond, image);
}
int SetTone5ClearToTranspond(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5ClearToTranspond, image, value);
}
std::uint32_t GetTone5AutoTxTime(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5AutoTxTime, image);
}
int SetTone5AutoTxTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5AutoTxTime, image, value);
}
std::uint32_t GetTone5LeadInDelay(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5LeadInDelay, image);
}
int SetTone5LeadInDelay(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5LeadInDelay, image, value);
}
// The timing settings around here are independent numbers without conversion. Changing this one
// leaves the tone periods of the formats in the 5-tone table untouched, as those are separate
// entries reached by GetTone5TonePeriod.
std::uint32_t GetTone5Extend1stToneTime(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5Extend1stToneTime, image);
}
int SetTone5Extend1stToneTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5Extend1stToneTime, image, value);
}
std::uint32_t GetTone5SecondLastGapTime(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5SecondLastGapTime, image);
}
int SetTone5SecondLastGapTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5SecondLastGapTime, image, value);
}
// The last gap time, the second last gap time and the last gap tone are three separate items.
// Reading one gives no hint about the others, and setting one does not adjust them.
std::uint32_t GetTone5LastGapTime(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5LastGapTime, image);
}
int SetTone5LastGapTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5LastGapTime, image, value);
}
std::uint32_t GetTone5LeadOutDelay(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5LeadOutDelay, image);
}
int SetTone5LeadOutDelay(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5LeadOutDelay, image, value);
}
std::uint32_t GetTone5AckDecodeTime(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5AckDecodeTime, image);
}
int SetTone5AckDecodeTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5AckDecodeTime, image, value);
}
std::uint32_t GetTone5TranspondAckRetry(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5TranspondAckRetry, image);
}
int SetTone5TranspondAckRetry(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5TranspondAckRetry, image, value);
}
// Calls 1, 2 and 3 each have an item of their own, valid for the whole image. This differs from
// GetTone5CallEncodeCode, which takes a system number and reads a value stored per system.
std::uint32_t GetTone5Call1EncodeCode(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5Call1EncodeCode, image);
}
int SetTone5Call1EncodeCode(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5Call1EncodeCode, image, value);
}
std::uint32_t GetTone5Call2EncodeCode(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5Call2EncodeCode, image);
}
int SetTone5Call2EncodeCode(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5Call2EncodeCode, image, value);
}
std::uint32_t GetTone5Call3EncodeCode(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5Call3EncodeCode, image);
}
int SetTone5Call3EncodeCode(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5Call3EncodeCode, image, value);
}
std::uint32_t GetTone5EmergencyEncodeCode(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5EmergencyEncodeCode, image);
}
int SetTone5EmergencyEncodeCode(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5EmergencyEncodeCode, image, value);
}
std::uint32_t GetTone5BeepRepeatInterval(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5BeepRepeatInterval, image);
}
int SetTone5BeepRepeatInterval(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5BeepRepeatInterval, image, value);
}
std::uint32_t GetTone5CallBeepLevel(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5CallBeepLevel, image);
}
int SetTone5CallBeepLevel(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5CallBeepLevel, image, value);
}
std::uint32_t GetTone5Tp40LeadInToneTime(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5Tp40LeadInToneTime, image);
}
int SetTone5Tp40LeadInToneTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5Tp40LeadInToneTime, image, value);
}
// The 5-tone precision is kept apart from Tone2DecodePrecision. A caller that wants the same
// precision for both kinds of signalling has to set both.
std::uint32_t GetTone5DecodePrecision(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5DecodePrecision, image);
}
int SetTone5DecodePrecision(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5DecodePrecision, image, value);
}
std::uint32_t GetTone5TranspondDelayTime(const CloneImage& image) {
    return GetSingle(Tone5SystemItem::Tone5TranspondDelayTime, image);
}
int SetTone5TranspondDelayTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(Tone5SystemItem::Tone5TranspondDelayTime, image, value);
}

// The decode records start here, with Tone5CodeItem and the nine-record table. n = 0 to 7 are the
// ordinary records and n = 8 is the group record, read through the same function. The digit number
// is fixed by the name and counted from 1.
std::uint32_t GetTone5DecodeDigit1(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeDigit1, image, n, kTone5DecodeRecords);
}
// Stores one digit as a number, with no check that it is a valid digit and no conversion from a
// character. The other digits of the record stay unchanged, so a full code of eight digits takes
// eight calls.
int SetTone5DecodeDigit1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeDigit1, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeDigit2(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeDigit2, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeDigit2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeDigit2, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeDigit3(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeDigit3, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeDigit3(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeDigit3, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeDigit4(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeDigit4, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeDigit4(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeDigit4, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeDigit5(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeDigit5, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeDigit5(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeDigit5, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeDigit6(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeDigit6, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeDigit6(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeDigit6, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeDigit7(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeDigit7, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeDigit7(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeDigit7, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeDigit8(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeDigit8, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeDigit8(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeDigit8, image, n, kTone5DecodeRecords, value);
}
// Scan, LED colour, alert repeat, ACC control and tag belong to the same nine decode records as
// the digits. The n used for a code therefore also selects how that code is handled, including n =
// 8 for the group record.
std::uint32_t GetTone5DecodeScan(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeScan, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeScan(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeScan, image, n, kTone5DecodeRecords, value);
}
// The colour is split into a high and a low item, and the two are not joined here. A caller that
// wants the full value has to read both with the same n, and has to write both when it changes the
// colour.
std::uint32_t GetTone5DecodeLedColorHigh(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeLedColorHigh, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeLedColorHigh(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeLedColorHigh, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeLedColorLow(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeLedColorLow, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeLedColorLow(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeLedColorLow, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeAlertRepeat(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeAlertRepeat, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeAlertRepeat(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeAlertRepeat, image, n, kTone5DecodeRecords, value);
}
// The four ACC controls are four items of one decode record. Setting one leaves the other three as
// they are, so clearing all of them for a record takes four calls.
std::uint32_t GetTone5DecodeAccControl1(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeAccControl1, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeAccControl1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeAccControl1, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeAccControl2(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeAccControl2, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeAccControl2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeAccControl2, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeAccControl3(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeAccControl3, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeAccControl3(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeAccControl3, image, n, kTone5DecodeRecords, value);
}
std::uint32_t GetTone5DecodeAccControl4(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5DecodeAccControl4, image, n, kTone5DecodeRecords);
}
int SetTone5DecodeAccControl4(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5DecodeAccControl4, image, n, kTone5DecodeRecords, value);
}
// Uses the decode record table, so the group record has a tag as well, at n = 8. As with the
// 2-tone tags, the stored codes are turned into characters before they are returned.
std::string GetTone5DecodeTag(const CloneImage& image, int n) {
    return TagCodesToText(GetText8(Tone5CodeItem::Tone5DecodeTag, image, n, kTone5DecodeRecords));
}
int SetTone5DecodeTag(CloneImage& image, int n, std::string_view text) {
    return SetText8(Tone5CodeItem::Tone5DecodeTag, image, n, kTone5DecodeRecords, TagTextToCodes(text));
}
// The encode records start here. They use kTone5EncodeRecords, so n runs from 0 to 31, where the
// decode accessors end at 8. The count is a stored item of its own and is not worked out from the
// digits.
std::uint32_t GetTone5EncodeDigitCount(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigitCount, image, n, kTone5EncodeRecords);
}
// Changing the count neither clears nor fills any digit. When a code is shortened from 8 to 5
// digits, digits 6 to 8 keep their old numbers until they are set, so readers have to go by the
// count.
int SetTone5EncodeDigitCount(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigitCount, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeDigit1(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigit1, image, n, kTone5EncodeRecords);
}
// Does not raise the digit count when a digit is added. The caller writes the digits and then sets
// the count with SetTone5EncodeDigitCount; either order leaves the same content in the image.
int SetTone5EncodeDigit1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigit1, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeDigit2(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigit2, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeDigit2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigit2, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeDigit3(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigit3, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeDigit3(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigit3, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeDigit4(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigit4, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeDigit4(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigit4, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeDigit5(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigit5, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeDigit5(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigit5, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeDigit6(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigit6, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeDigit6(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigit6, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeDigit7(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigit7, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeDigit7(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigit7, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeDigit8(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeDigit8, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeDigit8(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeDigit8, image, n, kTone5EncodeRecords, value);
}
// The input digits are a second set of eight items in the same encode record, separate from the
// encode digits above. The two sets are not copied into each other, so reading digit 1 here can
// give another number than GetTone5EncodeDigit1 for the same n.
std::uint32_t GetTone5EncodeInputDigit1(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeInputDigit1, image, n, kTone5EncodeRecords);
}
// Writes only to the input set. A caller that wants both sets to hold the same code has to call
// the setter of each set for each digit.
int SetTone5EncodeInputDigit1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeInputDigit1, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeInputDigit2(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeInputDigit2, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeInputDigit2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeInputDigit2, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeInputDigit3(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeInputDigit3, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeInputDigit3(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeInputDigit3, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeInputDigit4(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeInputDigit4, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeInputDigit4(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeInputDigit4, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeInputDigit5(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeInputDigit5, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeInputDigit5(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeInputDigit5, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeInputDigit6(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeInputDigit6, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeInputDigit6(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeInputDigit6, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeInputDigit7(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeInputDigit7, image, n, kTone5EncodeRecords);
}
int SetTone5EncodeInputDigit7(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeInputDigit7, image, n, kTone5EncodeRecords, value);
}
std::uint32_t GetTone5EncodeInputDigit8(const CloneImage& image, int n) {
    return GetRecord(Tone5CodeItem::Tone5EncodeInputDigit8, image, n, kTone5EncodeRecords);
}
// Last of the input digits. Like its seven neighbours it has no link to the digit count, which has
// to be set separately.
int SetTone5EncodeInputDigit8(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(Tone5CodeItem::Tone5EncodeInputDigit8, image, n, kTone5EncodeRecords, value);
}
// Same conversion as for the other tags, with the encode records: n up to 31 is covered by the
// table. An n above 8 is normal here but lies outside the decode tags, so the two getters need
// separate loop limits.
std::string GetTone5EncodeTag(const CloneImage& image, int n) {
    return TagCodesToText(GetText8(Tone5CodeItem::Tone5EncodeTag, image, n, kTone5EncodeRecords));
}
// Turns the text into tag codes before storing it, which keeps it readable for the getter above.
// Only the name of the record changes; its digit count, digits and input digits stay as they are.
int SetTone5EncodeTag(CloneImage& image, int n, std::string_view text) {
    return SetText8(Tone5CodeItem::Tone5EncodeTag, image, n, kTone5EncodeRecords, TagTextToCodes(text));
}

}  // namespace ItemMap
