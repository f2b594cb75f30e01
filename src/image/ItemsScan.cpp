/*
 * Gives typed read and write access to the scan, group-scan, dual-watch, group-tag, alignment and
 * power-on-tag values held in a CloneImage. Apart from the indexed item pair, which checks and
 * flattens a group and position first, the functions are thin: they name the item and, for tables,
 * its record layout, then hand the work to the helpers included from ItemAccessors.h. Getters take
 * the image by const reference and setters change the caller's image directly, so no state is kept
 * between calls and no call order is needed. A getter and its setter must name the same item and
 * table, or a written value would not read back.
 */
#include "image/ItemsScan.h"

#include "image/ItemAccessors.h"

namespace ItemMap {

namespace {
// Scan records 0-7 (the group-scan record follows them) and the eight group tags.
constexpr RecordTable kScanRecords{16, 8};
// Kept apart from kScanRecords although both tables hold eight entries: the first number differs,
// 8 here against 16 there, so using one in place of the other would address the wrong bytes for
// entries after the first.
constexpr RecordTable kGroupTags{8, 8};
// The alignment table's 16 frequency points; the power-on tag follows.
constexpr RecordTable kAlignTableRows{16, 16};
}  // namespace

// Looks up one entry by group and position after checking both. A bad coordinate gives 0xFF
// instead of an error status, so a caller that must tell a rejected lookup from a stored value
// should check the coordinates itself.
std::uint32_t ReadIndexedItem(const CloneImage& image, int group, int position) {
    // Each coordinate is tested separately because the flat index alone would hide some mistakes.
    // Position GroupSlotCount in group 0 would produce the same index as position 0 in group 1,
    // and position -1 in group 1 would land on the last slot of group 0. Testing before the
    // multiplication also keeps extreme arguments out of the arithmetic.
    if (group < 0 || group >= GroupCount || position < 0 || position >= GroupSlotCount) return 0xFF;
    // Groups lie one after another in the index, with the positions of a group consecutive. If
    // GroupSlotCount were 16, group 2 position 3 would become 2 * 16 + 3 = 35. WriteIndexedItem
    // has to use the same formula, or writes would go to a different entry than reads.
    return GetRecord(ScanItem::IndexedItem, image, group * GroupSlotCount + position, 1);
}
// Counterpart of ReadIndexedItem with the same limits. A coordinate out of range returns 1 before
// SetRecord is reached, so the image stays unchanged; otherwise the status of SetRecord is
// returned as it is.
int WriteIndexedItem(CloneImage& image, int group, int position, std::uint32_t value) {
    if (group < 0 || group >= GroupCount || position < 0 || position >= GroupSlotCount) return 1;
    return SetRecord(ScanItem::IndexedItem, image, group * GroupSlotCount + position, 1, value);
}

// Record accessors from here to the resume times share one pattern: n picks the scan record, the
// item picks the field inside it, and kScanRecords describes the table. n is passed on as given,
// so what happens to an index outside 0-7 is decided by GetRecord. The group-scan record is
// reached through the GroupScan functions, not by passing 8.
std::uint32_t GetScanType(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanType, image, n, kScanRecords);
}
// Returns the status of SetRecord untouched, so the caller has to look at it to learn whether the
// write was accepted. The value is also passed on without a range test or conversion here, which
// holds for the other record setters too.
int SetScanType(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanType, image, n, kScanRecords, value);
}
std::uint32_t GetScanTalkBack(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanTalkBack, image, n, kScanRecords);
}
int SetScanTalkBack(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanTalkBack, image, n, kScanRecords, value);
}
// Revert channel is kept separately for scan records, group scan and dual watch, each under its
// own item. Changing it for one record therefore needs this accessor's setter with that n, and the
// other two modes have setters of their own.
std::uint32_t GetScanRevertCh(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanRevertCh, image, n, kScanRecords);
}
int SetScanRevertCh(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanRevertCh, image, n, kScanRecords, value);
}
// The number is returned just as GetRecord delivers it. No scaling to a time unit takes place
// here, so callers that show or accept a duration must convert on both the read and the write
// side.
std::uint32_t GetScanPriorityCheckTime(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanPriorityCheckTime, image, n, kScanRecords);
}
int SetScanPriorityCheckTime(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanPriorityCheckTime, image, n, kScanRecords, value);
}
// Select channels 1 and 2 are two items with their own accessors. Nothing here compares them or
// updates them together, so code that needs a consistent combination has to write both and check
// both statuses.
std::uint32_t GetScanSelectCh1(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanSelectCh1, image, n, kScanRecords);
}
int SetScanSelectCh1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanSelectCh1, image, n, kScanRecords, value);
}
std::uint32_t GetScanSelectCh2(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanSelectCh2, image, n, kScanRecords);
}
int SetScanSelectCh2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanSelectCh2, image, n, kScanRecords, value);
}
// Scan records have a priority scan accessor here for channel 2, while group scan has one for each
// of channels 1 and 2. Code that copies settings between the two kinds of record cannot map them
// one to one.
std::uint32_t GetScanPriorityCh2Scan(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanPriorityCh2Scan, image, n, kScanRecords);
}
int SetScanPriorityCh2Scan(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanPriorityCh2Scan, image, n, kScanRecords, value);
}
std::uint32_t GetScanBeep(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanBeep, image, n, kScanRecords);
}
int SetScanBeep(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanBeep, image, n, kScanRecords, value);
}
std::uint32_t GetScanEdit(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanEdit, image, n, kScanRecords);
}
int SetScanEdit(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanEdit, image, n, kScanRecords, value);
}
std::uint32_t GetScanDisplay(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanDisplay, image, n, kScanRecords);
}
int SetScanDisplay(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanDisplay, image, n, kScanRecords, value);
}
// Resume times 1 and 2 are separate fields of the same record, so both calls need the same n to
// describe one scan record. As with the priority check time, the raw stored number is returned.
std::uint32_t GetScanResumeTime1(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanResumeTime1, image, n, kScanRecords);
}
int SetScanResumeTime1(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanResumeTime1, image, n, kScanRecords, value);
}
std::uint32_t GetScanResumeTime2(const CloneImage& image, int n) {
    return GetRecord(ScanItem::ScanResumeTime2, image, n, kScanRecords);
}
int SetScanResumeTime2(CloneImage& image, int n, std::uint32_t value) {
    return SetRecord(ScanItem::ScanResumeTime2, image, n, kScanRecords, value);
}
// Group scan exists once per image, so these accessors take no index and no RecordTable: the item
// alone tells GetSingle where to look. The fields largely mirror those of a scan record but use
// their own GroupScan items.
std::uint32_t GetGroupScanType(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanType, image);
}
// Like the record setters, passes the value on unchanged and returns the helper's status, here
// that of SetSingle. Writing it does not touch the type of scan records 0-7, which go through
// SetScanType.
int SetGroupScanType(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanType, image, value);
}
std::uint32_t GetGroupScanTalkBack(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanTalkBack, image);
}
int SetGroupScanTalkBack(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanTalkBack, image, value);
}
std::uint32_t GetGroupScanRevertCh(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanRevertCh, image);
}
int SetGroupScanRevertCh(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanRevertCh, image, value);
}
std::uint32_t GetGroupScanPriorityCheckTime(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanPriorityCheckTime, image);
}
int SetGroupScanPriorityCheckTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanPriorityCheckTime, image, value);
}
std::uint32_t GetGroupScanSelectCh1(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanSelectCh1, image);
}
int SetGroupScanSelectCh1(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanSelectCh1, image, value);
}
std::uint32_t GetGroupScanSelectCh2(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanSelectCh2, image);
}
int SetGroupScanSelectCh2(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanSelectCh2, image, value);
}
// The channel 1 and channel 2 priority settings are read and written separately. Turning both on
// or off takes two setter calls, and a failure of the second leaves the first already applied.
std::uint32_t GetGroupScanPriorityCh1Scan(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanPriorityCh1Scan, image);
}
int SetGroupScanPriorityCh1Scan(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanPriorityCh1Scan, image, value);
}
std::uint32_t GetGroupScanPriorityCh2Scan(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanPriorityCh2Scan, image);
}
int SetGroupScanPriorityCh2Scan(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanPriorityCh2Scan, image, value);
}
std::uint32_t GetGroupScanBeep(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanBeep, image);
}
int SetGroupScanBeep(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanBeep, image, value);
}
std::uint32_t GetGroupScanEdit(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanEdit, image);
}
int SetGroupScanEdit(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanEdit, image, value);
}
std::uint32_t GetGroupScanDisplay(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanDisplay, image);
}
int SetGroupScanDisplay(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanDisplay, image, value);
}
std::uint32_t GetGroupScanResumeTime1(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanResumeTime1, image);
}
int SetGroupScanResumeTime1(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanResumeTime1, image, value);
}
std::uint32_t GetGroupScanResumeTime2(const CloneImage& image) {
    return GetSingle(ScanItem::GroupScanResumeTime2, image);
}
int SetGroupScanResumeTime2(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::GroupScanResumeTime2, image, value);
}
// Dual watch has a single set of values, read with GetSingle like group scan. It carries its own
// talk-back, revert channel, beep and resume times, so edits made to the scan settings do not
// carry over.
std::uint32_t GetDualWatchTalkBack(const CloneImage& image) {
    return GetSingle(ScanItem::DualWatchTalkBack, image);
}
int SetDualWatchTalkBack(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::DualWatchTalkBack, image, value);
}
std::uint32_t GetDualWatchRevertCh(const CloneImage& image) {
    return GetSingle(ScanItem::DualWatchRevertCh, image);
}
int SetDualWatchRevertCh(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::DualWatchRevertCh, image, value);
}
// Returns the stored number without conversion. This is a separate item from the two dual-watch
// resume times below, and writing one does not adjust the others here.
std::uint32_t GetDualWatchTime(const CloneImage& image) {
    return GetSingle(ScanItem::DualWatchTime, image);
}
int SetDualWatchTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::DualWatchTime, image, value);
}
// Priority 1 and priority 2 dual watch are independent items. No rule linking them is applied in
// these accessors, so a caller that wants one to exclude the other has to enforce it.
std::uint32_t GetPri1DualWatch(const CloneImage& image) {
    return GetSingle(ScanItem::Pri1DualWatch, image);
}
int SetPri1DualWatch(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::Pri1DualWatch, image, value);
}
std::uint32_t GetPri2DualWatch(const CloneImage& image) {
    return GetSingle(ScanItem::Pri2DualWatch, image);
}
int SetPri2DualWatch(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::Pri2DualWatch, image, value);
}
std::uint32_t GetDualWatchBeep(const CloneImage& image) {
    return GetSingle(ScanItem::DualWatchBeep, image);
}
int SetDualWatchBeep(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::DualWatchBeep, image, value);
}
std::uint32_t GetDualWatchResumeTime1(const CloneImage& image) {
    return GetSingle(ScanItem::DualWatchResumeTime1, image);
}
int SetDualWatchResumeTime1(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::DualWatchResumeTime1, image, value);
}
std::uint32_t GetDualWatchResumeTime2(const CloneImage& image) {
    return GetSingle(ScanItem::DualWatchResumeTime2, image);
}
int SetDualWatchResumeTime2(CloneImage& image, std::uint32_t value) {
    return SetSingle(ScanItem::DualWatchResumeTime2, image, value);
}
// Returns the tag of group n as a std::string of its own, so the result stays valid after the
// image is changed or destroyed. It does not follow later edits; call again after SetGroupTag to
// see the new text.
std::string GetGroupTag(const CloneImage& image, int n) {
    return GetText8(ScanItem::GroupTag, image, n, kGroupTags);
}
// The string_view does not own its characters, so the buffer behind it must stay alive until the
// call returns. Length and character handling are left to SetText8, whose status is returned, so
// check it rather than assuming the text was stored as given.
int SetGroupTag(CloneImage& image, int n, std::string_view text) {
    return SetText8(ScanItem::GroupTag, image, n, kGroupTags, text);
}

// Alignment values are named by two items, one from AlignItemA and one from AlignItemB. GetLayout
// receives both together with the image, so callers ask for the value without having to know which
// layout applies.
std::uint32_t GetAlignIntMicGain(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignIntMicGain, AlignItemB::AlignIntMicGain, image);
}
// Must pass the same A and B items in the same order as the getter. A mismatch in just one of them
// would show up only with images using that layout, which makes it easy to miss in testing.
int SetAlignIntMicGain(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignIntMicGain, AlignItemB::AlignIntMicGain, image, value);
}
std::uint32_t GetAlignExtMicGain(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignExtMicGain, AlignItemB::AlignExtMicGain, image);
}
int SetAlignExtMicGain(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignExtMicGain, AlignItemB::AlignExtMicGain, image, value);
}
// A separate item from AlignExtMicGain, with its own entry in both layouts. Writing one external
// gain does not update the other.
std::uint32_t GetAlignExtMicGain2(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignExtMicGain2, AlignItemB::AlignExtMicGain2, image);
}
int SetAlignExtMicGain2(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignExtMicGain2, AlignItemB::AlignExtMicGain2, image, value);
}
// The base kinds are numbered 1 to 11, with one getter and setter for each instead of an index
// argument. Adding another needs an entry in both AlignItemA and AlignItemB, since the pair is
// resolved when the code is compiled.
std::uint32_t GetAlignBaseKind1(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind1, AlignItemB::AlignBaseKind1, image);
}
int SetAlignBaseKind1(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind1, AlignItemB::AlignBaseKind1, image, value);
}
std::uint32_t GetAlignBaseKind2(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind2, AlignItemB::AlignBaseKind2, image);
}
int SetAlignBaseKind2(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind2, AlignItemB::AlignBaseKind2, image, value);
}
std::uint32_t GetAlignBaseKind3(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind3, AlignItemB::AlignBaseKind3, image);
}
int SetAlignBaseKind3(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind3, AlignItemB::AlignBaseKind3, image, value);
}
std::uint32_t GetAlignBaseKind4(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind4, AlignItemB::AlignBaseKind4, image);
}
int SetAlignBaseKind4(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind4, AlignItemB::AlignBaseKind4, image, value);
}
std::uint32_t GetAlignBaseKind5(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind5, AlignItemB::AlignBaseKind5, image);
}
int SetAlignBaseKind5(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind5, AlignItemB::AlignBaseKind5, image, value);
}
std::uint32_t GetAlignBaseKind6(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind6, AlignItemB::AlignBaseKind6, image);
}
int SetAlignBaseKind6(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind6, AlignItemB::AlignBaseKind6, image, value);
}
std::uint32_t GetAlignBaseKind7(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind7, AlignItemB::AlignBaseKind7, image);
}
int SetAlignBaseKind7(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind7, AlignItemB::AlignBaseKind7, image, value);
}
std::uint32_t GetAlignBaseKind8(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind8, AlignItemB::AlignBaseKind8, image);
}
int SetAlignBaseKind8(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind8, AlignItemB::AlignBaseKind8, image, value);
}
std::uint32_t GetAlignBaseKind9(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind9, AlignItemB::AlignBaseKind9, image);
}
int SetAlignBaseKind9(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind9, AlignItemB::AlignBaseKind9, image, value);
}
std::uint32_t GetAlignBaseKind10(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind10, AlignItemB::AlignBaseKind10, image);
}
int SetAlignBaseKind10(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind10, AlignItemB::AlignBaseKind10, image, value);
}
// Last of the base kinds. The table kinds further down run to 13, and nothing in these accessors
// ties a base kind to the table kind with the same number.
std::uint32_t GetAlignBaseKind11(const CloneImage& image) {
    return GetLayout(AlignItemA::AlignBaseKind11, AlignItemB::AlignBaseKind11, image);
}
int SetAlignBaseKind11(CloneImage& image, std::uint32_t value) {
    return SetLayout(AlignItemA::AlignBaseKind11, AlignItemB::AlignBaseKind11, image, value);
}

// A table point is stored in two parts, so the low and high items are read together for row n and
// joined into one value. Both items come from AlignExtraItemA, unlike the table kinds below, which
// supply an item for each layout.
std::uint32_t GetAlignTablePoint(const CloneImage& image, int n) {
    return GetLEPairRecord(AlignExtraItemA::AlignTablePointLow, AlignExtraItemA::AlignTablePointHigh, image, n, kAlignTableRows);
}
// Splits the value back into the same low and high items. The low item comes first in both
// functions; swapping the order in one of them would return a different number than was written.
int SetAlignTablePoint(CloneImage& image, int n, std::uint32_t value) {
    return SetLEPairRecord(AlignExtraItemA::AlignTablePointLow, AlignExtraItemA::AlignTablePointHigh, image, n, kAlignTableRows, value);
}
// Table kinds act as columns of the alignment table, with n as the row. They share kAlignTableRows
// with GetAlignTablePoint, so the same n refers to the same row: point 5 goes with
// GetAlignTableKind1(image, 5). With 16 rows the last valid n is 15.
std::uint32_t GetAlignTableKind1(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind1, AlignExtraItemB::AlignTableKind1, image, n, kAlignTableRows);
}
// Changes one column in one row. Filling a whole column takes a call for each n from 0 to 15, and
// since each call returns its own status, a failure midway leaves the earlier rows already
// written.
int SetAlignTableKind1(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind1, AlignExtraItemB::AlignTableKind1, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind2(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind2, AlignExtraItemB::AlignTableKind2, image, n, kAlignTableRows);
}
int SetAlignTableKind2(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind2, AlignExtraItemB::AlignTableKind2, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind3(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind3, AlignExtraItemB::AlignTableKind3, image, n, kAlignTableRows);
}
int SetAlignTableKind3(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind3, AlignExtraItemB::AlignTableKind3, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind4(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind4, AlignExtraItemB::AlignTableKind4, image, n, kAlignTableRows);
}
int SetAlignTableKind4(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind4, AlignExtraItemB::AlignTableKind4, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind5(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind5, AlignExtraItemB::AlignTableKind5, image, n, kAlignTableRows);
}
int SetAlignTableKind5(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind5, AlignExtraItemB::AlignTableKind5, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind6(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind6, AlignExtraItemB::AlignTableKind6, image, n, kAlignTableRows);
}
int SetAlignTableKind6(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind6, AlignExtraItemB::AlignTableKind6, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind7(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind7, AlignExtraItemB::AlignTableKind7, image, n, kAlignTableRows);
}
int SetAlignTableKind7(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind7, AlignExtraItemB::AlignTableKind7, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind8(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind8, AlignExtraItemB::AlignTableKind8, image, n, kAlignTableRows);
}
int SetAlignTableKind8(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind8, AlignExtraItemB::AlignTableKind8, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind9(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind9, AlignExtraItemB::AlignTableKind9, image, n, kAlignTableRows);
}
int SetAlignTableKind9(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind9, AlignExtraItemB::AlignTableKind9, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind10(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind10, AlignExtraItemB::AlignTableKind10, image, n, kAlignTableRows);
}
int SetAlignTableKind10(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind10, AlignExtraItemB::AlignTableKind10, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind11(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind11, AlignExtraItemB::AlignTableKind11, image, n, kAlignTableRows);
}
int SetAlignTableKind11(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind11, AlignExtraItemB::AlignTableKind11, image, n, kAlignTableRows, value);
}
std::uint32_t GetAlignTableKind12(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind12, AlignExtraItemB::AlignTableKind12, image, n, kAlignTableRows);
}
int SetAlignTableKind12(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind12, AlignExtraItemB::AlignTableKind12, image, n, kAlignTableRows, value);
}
// Last of the 13 columns. Copying a complete row means the point plus kinds 1 to 13, which is 14
// getter and setter pairs called with the same n.
std::uint32_t GetAlignTableKind13(const CloneImage& image, int n) {
    return GetLayoutRecord(AlignExtraItemA::AlignTableKind13, AlignExtraItemB::AlignTableKind13, image, n, kAlignTableRows);
}
int SetAlignTableKind13(CloneImage& image, int n, std::uint32_t value) {
    return SetLayoutRecord(AlignExtraItemA::AlignTableKind13, AlignExtraItemB::AlignTableKind13, image, n, kAlignTableRows, value);
}

// An image has one power-on tag, so no index or RecordTable is passed, unlike the group tags. The
// returned string is independent of the image.
std::string GetPowerOnTag(const CloneImage& image) {
    return GetText8(PowerOnTagItem::PowerOnTag, image);
}
// Writes the PowerOnTag item that GetPowerOnTag reads, so the two belong together despite their
// different names. As with SetGroupTag, the text buffer must outlive the call and the result is
// the status from SetText8.
int SetText4000(CloneImage& image, std::string_view text) {
    return SetText8(PowerOnTagItem::PowerOnTag, image, text);
}

}  // namespace ItemMap
