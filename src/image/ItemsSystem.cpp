/*
 * Gives named read and write access to the settings held in a CloneImage, so that callers need not
 * know the item constant or the encoding behind a setting. Each getter passes its item and the
 * image to a helper and returns what it decodes; each setter passes the same item with the new
 * value and hands the helper's int result back unchanged. The helper is chosen by storage form:
 * single values, low/high pairs, inline little-endian values, and 8 or 32 length text. The
 * functions keep no state of their own, so the image is the one thing they share, and a setter's
 * effect shows up through the getter that names the same item.
 */
#include "image/ItemsSystem.h"

#include "image/ItemAccessors.h"

namespace ItemMap {

// The item constant alone decides which setting is read, so it must stay identical to the one in
// the matching setter. The image is taken by const reference because reading needs no write access
// to it.
std::uint32_t GetProductType(const CloneImage& image) {
    return GetSingle(HardwareItem::ProductType, image);
}
// The value goes to SetSingle exactly as given, so limits on it are a matter for SetSingle and the
// caller. The returned int is SetSingle's own, and its meaning is defined there; a caller that
// drops it loses the outcome of the write.
int SetProductType(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::ProductType, image, value);
}

std::uint32_t GetSafetyType(const CloneImage& image) {
    return GetSingle(HardwareItem::SafetyType, image);
}
int SetSafetyType(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::SafetyType, image, value);
}

// The result is the stored number, not an enum. Code that needs a readable band name has to map
// the number itself.
std::uint32_t GetBandType(const CloneImage& image) {
    return GetSingle(HardwareItem::BandType, image);
}
int SetBandType(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::BandType, image, value);
}

// Returns a type code through GetSingle, whereas the frequencies further down use the pair and
// inline helpers. The two kinds of item are not interchangeable, because the helper has to match
// the way the item is stored.
std::uint32_t GetFrequencyType(const CloneImage& image) {
    return GetSingle(HardwareItem::FrequencyType, image);
}
int SetFrequencyType(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::FrequencyType, image, value);
}

std::uint32_t GetMaxCh(const CloneImage& image) {
    return GetSingle(HardwareItem::MaxCh, image);
}
// Writes this one item. Channel numbers already stored by SetPowerOnChannel, SetEmergencyChannel
// or SetEmergencySelectChannel are not revisited here, so a caller that lowers the maximum must
// check those itself.
int SetMaxCh(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::MaxCh, image, value);
}

std::uint32_t GetMaxGroup(const CloneImage& image) {
    return GetSingle(HardwareItem::MaxGroup, image);
}
// Works like SetMaxCh, but for groups: the group numbers written by SetPowerOnGroup and
// SetEmergencySelectGroup are separate items and are not adjusted by this call.
int SetMaxGroup(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::MaxGroup, image, value);
}

std::uint32_t GetKeypadType(const CloneImage& image) {
    return GetSingle(HardwareItem::KeypadType, image);
}
int SetKeypadType(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::KeypadType, image, value);
}

// This is a HardwareItem. The similarly named ChSelectorChMode is a SystemItem with its own
// accessors, so changing one does not go through the other.
std::uint32_t GetChSelectorType(const CloneImage& image) {
    return GetSingle(HardwareItem::ChSelectorType, image);
}
int SetChSelectorType(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::ChSelectorType, image, value);
}

std::uint32_t GetDisplayType(const CloneImage& image) {
    return GetSingle(HardwareItem::DisplayType, image);
}
int SetDisplayType(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::DisplayType, image, value);
}

// Read separately from DisplayType; a caller that needs the full description of the display has to
// fetch both items.
std::uint32_t GetDisplayDigit(const CloneImage& image) {
    return GetSingle(HardwareItem::DisplayDigit, image);
}
int SetDisplayDigit(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::DisplayDigit, image, value);
}

std::uint32_t GetOptionBoard(const CloneImage& image) {
    return GetSingle(HardwareItem::OptionBoard, image);
}
int SetOptionBoard(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::OptionBoard, image, value);
}

// Returns the number as stored. No conversion to a frequency unit takes place here, so arithmetic
// that mixes it with the minimum or maximum frequency must settle the units first.
std::uint32_t GetChannelStep(const CloneImage& image) {
    return GetSingle(HardwareItem::ChannelStep, image);
}
int SetChannelStep(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::ChannelStep, image, value);
}

// The stability, release and attack times and the hysteresis are four separate items. Each is
// returned as a raw number with no scaling to a time unit, so display code has to do any scaling.
std::uint32_t GetSqlStabilityTime(const CloneImage& image) {
    return GetSingle(HardwareItem::SqlStabilityTime, image);
}
int SetSqlStabilityTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::SqlStabilityTime, image, value);
}

std::uint32_t GetSqlReleaseTime(const CloneImage& image) {
    return GetSingle(HardwareItem::SqlReleaseTime, image);
}
int SetSqlReleaseTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::SqlReleaseTime, image, value);
}

std::uint32_t GetSqlAttackTime(const CloneImage& image) {
    return GetSingle(HardwareItem::SqlAttackTime, image);
}
int SetSqlAttackTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::SqlAttackTime, image, value);
}

std::uint32_t GetSqlHysteresis(const CloneImage& image) {
    return GetSingle(HardwareItem::SqlHysteresis, image);
}
// Changes the hysteresis alone. Tuning the whole Sql group takes four setter calls, each with its
// own result to look at.
int SetSqlHysteresis(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::SqlHysteresis, image, value);
}

// The Vox settings are split between two item groups: the offset step and hysteresis are
// HardwareItem entries, while the attack time, release time, permit tone and microphone choice are
// SystemItem entries. Keep the qualifier when copying one of these accessors.
std::uint32_t GetVoxOffsetStep(const CloneImage& image) {
    return GetSingle(HardwareItem::VoxOffsetStep, image);
}
int SetVoxOffsetStep(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::VoxOffsetStep, image, value);
}

std::uint32_t GetVoxHysteresis(const CloneImage& image) {
    return GetSingle(HardwareItem::VoxHysteresis, image);
}
int SetVoxHysteresis(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::VoxHysteresis, image, value);
}

// Holds a HardwareItem value that is distinct from the SystemItem CtcssTailElimination. Both must
// be read to see everything stored about tail elimination.
std::uint32_t GetTailEliminationTime(const CloneImage& image) {
    return GetSingle(HardwareItem::TailEliminationTime, image);
}
int SetTailEliminationTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::TailEliminationTime, image, value);
}

// Receive and transmit data sit under separate items, so they can differ. A caller that wants the
// same data in both directions has to call both setters.
std::uint32_t GetRxDcsData(const CloneImage& image) {
    return GetSingle(HardwareItem::RxDcsData, image);
}
int SetRxDcsData(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::RxDcsData, image, value);
}

std::uint32_t GetTxDcsData(const CloneImage& image) {
    return GetSingle(HardwareItem::TxDcsData, image);
}
int SetTxDcsData(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::TxDcsData, image, value);
}

// The result type is unsigned, so this function gives no sign to the offset. Code that treats the
// item as signed must do that interpretation after the call.
std::uint32_t GetLocalOffset(const CloneImage& image) {
    return GetSingle(HardwareItem::LocalOffset, image);
}
int SetLocalOffset(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::LocalOffset, image, value);
}

// The receive and transmit references have one item each; reading one tells nothing about the
// other.
std::uint32_t GetStandardRxPllRef(const CloneImage& image) {
    return GetSingle(HardwareItem::StandardRxPllRef, image);
}
int SetStandardRxPllRef(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::StandardRxPllRef, image, value);
}

std::uint32_t GetStandardTxPllRef(const CloneImage& image) {
    return GetSingle(HardwareItem::StandardTxPllRef, image);
}
int SetStandardTxPllRef(CloneImage& image, std::uint32_t value) {
    return SetSingle(HardwareItem::StandardTxPllRef, image, value);
}

// The value is spread over two items, which GetLEPair joins into one number. The low item is
// passed first and the high item second; exchanging them would give the halves the wrong weight.
std::uint32_t GetMinFrequency(const CloneImage& image) {
    return GetLEPair(HardwareItem::MinFrequencyLow, HardwareItem::MinFrequencyHigh, image);
}
// Splits the value over the same two items, in the same low then high order as GetMinFrequency.
// Both calls have to change together, or a written frequency would not read back as the same
// number. The maximum is not looked at here, so keeping the minimum below it is up to the caller.
int SetMinFrequency(CloneImage& image, std::uint32_t value) {
    return SetLEPair(HardwareItem::MinFrequencyLow, HardwareItem::MinFrequencyHigh, image, value);
}

// Uses its own low and high items, so it shares no item with the minimum. All four constants look
// alike, and mixing a Min item with a Max item would build a number from two unrelated settings.
std::uint32_t GetMaxFrequency(const CloneImage& image) {
    return GetLEPair(HardwareItem::MaxFrequencyLow, HardwareItem::MaxFrequencyHigh, image);
}
// One call covers both halves, so callers should not try to update the low and high items
// separately. When moving a whole range, the minimum and maximum still need two calls, and the
// image holds a mix of old and new limits between them.
int SetMaxFrequency(CloneImage& image, std::uint32_t value) {
    return SetLEPair(HardwareItem::MaxFrequencyLow, HardwareItem::MaxFrequencyHigh, image, value);
}

// Unlike the minimum and maximum, this frequency is named by one item, and GetInlineLE decodes it
// from there as a little-endian value. GetSingle also takes one item, but it stands for a
// different storage form and should not be substituted.
std::uint32_t GetFirstIfFrequency(const CloneImage& image) {
    return GetInlineLE(HardwareItem::FirstIfFrequency, image);
}
// SetInlineLE is the counterpart of GetInlineLE, and the two must stay paired so that the byte
// order used for writing is also used for reading.
int SetFirstIfFrequency(CloneImage& image, std::uint32_t value) {
    return SetInlineLE(HardwareItem::FirstIfFrequency, image, value);
}

// Stored in the same inline little-endian form as the first IF frequency, but under its own item.
// The number is returned without unit conversion.
std::uint32_t GetReferenceXtalFrequency(const CloneImage& image) {
    return GetInlineLE(HardwareItem::ReferenceXtalFrequency, image);
}
int SetReferenceXtalFrequency(CloneImage& image, std::uint32_t value) {
    return SetInlineLE(HardwareItem::ReferenceXtalFrequency, image, value);
}

// From here on the items come from RadioInfoItem rather than HardwareItem. The entries run from 0
// to 18, nineteen in all, and each has a function pair of its own, so a caller that wants to loop
// over them needs its own table of functions or items.
std::uint32_t GetRadioInfo0(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo0, image);
}
// The index appears both in the function name and in the item constant. The compiler cannot notice
// if the two disagree, so check both when adding or copying a pair: SetRadioInfo0 must name
// RadioInfo0.
int SetRadioInfo0(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo0, image, value);
}

std::uint32_t GetRadioInfo1(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo1, image);
}
int SetRadioInfo1(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo1, image, value);
}

std::uint32_t GetRadioInfo2(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo2, image);
}
int SetRadioInfo2(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo2, image, value);
}

std::uint32_t GetRadioInfo3(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo3, image);
}
int SetRadioInfo3(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo3, image, value);
}

std::uint32_t GetRadioInfo4(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo4, image);
}
int SetRadioInfo4(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo4, image, value);
}

std::uint32_t GetRadioInfo5(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo5, image);
}
int SetRadioInfo5(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo5, image, value);
}

std::uint32_t GetRadioInfo6(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo6, image);
}
int SetRadioInfo6(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo6, image, value);
}

std::uint32_t GetRadioInfo7(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo7, image);
}
int SetRadioInfo7(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo7, image, value);
}

std::uint32_t GetRadioInfo8(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo8, image);
}
int SetRadioInfo8(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo8, image, value);
}

std::uint32_t GetRadioInfo9(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo9, image);
}
int SetRadioInfo9(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo9, image, value);
}

// Numbering is decimal and carries straight on from 9 to 10. RadioInfo1 and RadioInfo10 differ by
// one character, which makes this an easy place to pick the wrong item.
std::uint32_t GetRadioInfo10(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo10, image);
}
int SetRadioInfo10(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo10, image, value);
}

std::uint32_t GetRadioInfo11(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo11, image);
}
int SetRadioInfo11(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo11, image, value);
}

std::uint32_t GetRadioInfo12(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo12, image);
}
int SetRadioInfo12(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo12, image, value);
}

std::uint32_t GetRadioInfo13(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo13, image);
}
int SetRadioInfo13(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo13, image, value);
}

std::uint32_t GetRadioInfo14(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo14, image);
}
int SetRadioInfo14(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo14, image, value);
}

std::uint32_t GetRadioInfo15(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo15, image);
}
int SetRadioInfo15(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo15, image, value);
}

std::uint32_t GetRadioInfo16(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo16, image);
}
int SetRadioInfo16(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo16, image, value);
}

std::uint32_t GetRadioInfo17(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo17, image);
}
int SetRadioInfo17(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo17, image, value);
}

// Last of the numbered entries, since the numbering starts at 0 and ends at 18. An additional
// entry would need a new RadioInfoItem constant as well as a new getter and setter.
std::uint32_t GetRadioInfo18(const CloneImage& image) {
    return GetSingle(RadioInfoItem::RadioInfo18, image);
}
int SetRadioInfo18(CloneImage& image, std::uint32_t value) {
    return SetSingle(RadioInfoItem::RadioInfo18, image, value);
}

// The items now come from SystemItem. The date is returned as one packed or plain number just as
// GetSingle delivers it; no splitting into year, month or day happens here.
std::uint32_t GetProductionDate(const CloneImage& image) {
    return GetSingle(SystemItem::ProductionDate, image);
}
int SetProductionDate(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProductionDate, image, value);
}

// Major and minor are separate items. To compare versions, read both and compare the major number
// first, then the minor: 2 and 1 rank above 1 and 9.
std::uint32_t GetProgramVersionMajor(const CloneImage& image) {
    return GetSingle(SystemItem::ProgramVersionMajor, image);
}
// Writes the major number and leaves the minor one as it was. Going from 1 and 9 to 2 and 0
// therefore takes two calls, and after the first the image reads 2 and 9.
int SetProgramVersionMajor(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgramVersionMajor, image, value);
}

std::uint32_t GetProgramVersionMinor(const CloneImage& image) {
    return GetSingle(SystemItem::ProgramVersionMinor, image);
}
int SetProgramVersionMinor(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgramVersionMinor, image, value);
}

std::uint32_t GetWideBandPermit(const CloneImage& image) {
    return GetSingle(SystemItem::WideBandPermit, image);
}
int SetWideBandPermit(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::WideBandPermit, image, value);
}

// This item is separate from SerialNumber1 to SerialNumber4. Nothing here joins the five into one
// serial number, so the caller has to know how they belong together.
std::uint32_t GetSerialNumberWord(const CloneImage& image) {
    return GetSingle(SystemItem::SerialNumberWord, image);
}
int SetSerialNumberWord(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::SerialNumberWord, image, value);
}

std::uint32_t GetSerialNumber1(const CloneImage& image) {
    return GetSingle(SystemItem::SerialNumber1, image);
}
// Updates one part of the serial number. The other parts keep their old contents until their own
// setters run, so a complete change needs the result of each call checked.
int SetSerialNumber1(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::SerialNumber1, image, value);
}

std::uint32_t GetSerialNumber2(const CloneImage& image) {
    return GetSingle(SystemItem::SerialNumber2, image);
}
int SetSerialNumber2(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::SerialNumber2, image, value);
}

std::uint32_t GetSerialNumber3(const CloneImage& image) {
    return GetSingle(SystemItem::SerialNumber3, image);
}
int SetSerialNumber3(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::SerialNumber3, image, value);
}

std::uint32_t GetSerialNumber4(const CloneImage& image) {
    return GetSingle(SystemItem::SerialNumber4, image);
}
int SetSerialNumber4(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::SerialNumber4, image, value);
}

// Not to be confused with RotarySelectorMode further down, which is another SystemItem with its
// own pair of accessors.
std::uint32_t GetRotarySwAction(const CloneImage& image) {
    return GetSingle(SystemItem::RotarySwAction, image);
}
int SetRotarySwAction(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::RotarySwAction, image, value);
}

std::uint32_t GetCtcssTailElimination(const CloneImage& image) {
    return GetSingle(SystemItem::CtcssTailElimination, image);
}
int SetCtcssTailElimination(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::CtcssTailElimination, image, value);
}

// The attack and release times are SystemItem entries, although the Vox hysteresis and offset step
// are read from HardwareItem. Both times come back unscaled.
std::uint32_t GetVoxAttackTime(const CloneImage& image) {
    return GetSingle(SystemItem::VoxAttackTime, image);
}
int SetVoxAttackTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::VoxAttackTime, image, value);
}

std::uint32_t GetVoxReleaseTime(const CloneImage& image) {
    return GetSingle(SystemItem::VoxReleaseTime, image);
}
int SetVoxReleaseTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::VoxReleaseTime, image, value);
}

// Condition, group and channel are three independent items. This getter does not consult the other
// two, so it is for the caller to decide whether the stored group and channel matter under the
// condition it reads.
std::uint32_t GetPowerOnCondition(const CloneImage& image) {
    return GetSingle(SystemItem::PowerOnCondition, image);
}
int SetPowerOnCondition(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::PowerOnCondition, image, value);
}

std::uint32_t GetPowerOnGroup(const CloneImage& image) {
    return GetSingle(SystemItem::PowerOnGroup, image);
}
int SetPowerOnGroup(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::PowerOnGroup, image, value);
}

std::uint32_t GetPowerOnChannel(const CloneImage& image) {
    return GetSingle(SystemItem::PowerOnChannel, image);
}
// Stores the channel number without comparing it with MaxCh or with the power-on group. A caller
// that needs a consistent start-up position should read those first.
int SetPowerOnChannel(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::PowerOnChannel, image, value);
}

std::uint32_t GetSystemSave(const CloneImage& image) {
    return GetSingle(SystemItem::SystemSave, image);
}
int SetSystemSave(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::SystemSave, image, value);
}

// The general alert, the Tx alert and the alert interval are separate items. Turning one of the
// alerts on or off through its setter leaves the interval untouched.
std::uint32_t GetLowBatteryAlert(const CloneImage& image) {
    return GetSingle(SystemItem::LowBatteryAlert, image);
}
int SetLowBatteryAlert(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LowBatteryAlert, image, value);
}

std::uint32_t GetTxLowBatteryAlert(const CloneImage& image) {
    return GetSingle(SystemItem::TxLowBatteryAlert, image);
}
int SetTxLowBatteryAlert(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::TxLowBatteryAlert, image, value);
}

std::uint32_t GetLowBatteryAlertInterval(const CloneImage& image) {
    return GetSingle(SystemItem::LowBatteryAlertInterval, image);
}
int SetLowBatteryAlertInterval(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LowBatteryAlertInterval, image, value);
}

// On time and save mode are stored apart, so a change of mode does not reset the time.
std::uint32_t GetRxSaveOnTime(const CloneImage& image) {
    return GetSingle(SystemItem::RxSaveOnTime, image);
}
int SetRxSaveOnTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::RxSaveOnTime, image, value);
}

std::uint32_t GetRxSaveMode(const CloneImage& image) {
    return GetSingle(SystemItem::RxSaveMode, image);
}
int SetRxSaveMode(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::RxSaveMode, image, value);
}

std::uint32_t GetHookFunction(const CloneImage& image) {
    return GetSingle(SystemItem::HookFunction, image);
}
int SetHookFunction(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::HookFunction, image, value);
}

std::uint32_t GetOffHookScan(const CloneImage& image) {
    return GetSingle(SystemItem::OffHookScan, image);
}
int SetOffHookScan(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::OffHookScan, image, value);
}

std::uint32_t GetOffHookSignaling(const CloneImage& image) {
    return GetSingle(SystemItem::OffHookSignaling, image);
}
int SetOffHookSignaling(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::OffHookSignaling, image, value);
}

// OffHookCall4 and OnHookCall5 differ in the hook state as well as in the digit. Keep both parts
// of the name in step with the item when editing either pair.
std::uint32_t GetOffHookCall4(const CloneImage& image) {
    return GetSingle(SystemItem::OffHookCall4, image);
}
int SetOffHookCall4(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::OffHookCall4, image, value);
}

std::uint32_t GetOnHookCall5(const CloneImage& image) {
    return GetSingle(SystemItem::OnHookCall5, image);
}
int SetOnHookCall5(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::OnHookCall5, image, value);
}

std::uint32_t GetBusyAlert(const CloneImage& image) {
    return GetSingle(SystemItem::BusyAlert, image);
}
int SetBusyAlert(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::BusyAlert, image, value);
}

// LcdKeyBacklight and RxLcdKeyLighting are separate settings despite the similar names; writing
// one does not write the other.
std::uint32_t GetLcdKeyBacklight(const CloneImage& image) {
    return GetSingle(SystemItem::LcdKeyBacklight, image);
}
int SetLcdKeyBacklight(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LcdKeyBacklight, image, value);
}

std::uint32_t GetRxLcdKeyLighting(const CloneImage& image) {
    return GetSingle(SystemItem::RxLcdKeyLighting, image);
}
int SetRxLcdKeyLighting(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::RxLcdKeyLighting, image, value);
}

// On/off style settings use the same std::uint32_t form as the rest and are not turned into bool,
// so a caller can see a stored number other than 0 or 1.
std::uint32_t GetKeyBeep(const CloneImage& image) {
    return GetSingle(SystemItem::KeyBeep, image);
}
int SetKeyBeep(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::KeyBeep, image, value);
}

std::uint32_t GetOneGroupMode(const CloneImage& image) {
    return GetSingle(SystemItem::OneGroupMode, image);
}
int SetOneGroupMode(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::OneGroupMode, image, value);
}

std::uint32_t GetVoxTalkPermitTone(const CloneImage& image) {
    return GetSingle(SystemItem::VoxTalkPermitTone, image);
}
int SetVoxTalkPermitTone(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::VoxTalkPermitTone, image, value);
}

std::uint32_t GetKeyHoldingTime(const CloneImage& image) {
    return GetSingle(SystemItem::KeyHoldingTime, image);
}
int SetKeyHoldingTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::KeyHoldingTime, image, value);
}

std::uint32_t GetRotarySelectorMode(const CloneImage& image) {
    return GetSingle(SystemItem::RotarySelectorMode, image);
}
int SetRotarySelectorMode(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::RotarySelectorMode, image, value);
}

// Reads the mode from SystemItem, while the selector's type is the HardwareItem read by
// GetChSelectorType. The mode is returned without regard to that type.
std::uint32_t GetChSelectorChMode(const CloneImage& image) {
    return GetSingle(SystemItem::ChSelectorChMode, image);
}
int SetChSelectorChMode(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ChSelectorChMode, image, value);
}

std::uint32_t GetExternalPtt(const CloneImage& image) {
    return GetSingle(SystemItem::ExternalPtt, image);
}
int SetExternalPtt(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ExternalPtt, image, value);
}

// Mode, transmit time and beep are three items, and this getter reports the mode alone. The time
// and beep can hold values whatever the mode is.
std::uint32_t GetOltaMode(const CloneImage& image) {
    return GetSingle(SystemItem::OltaMode, image);
}
int SetOltaMode(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::OltaMode, image, value);
}

std::uint32_t GetOltaTxTime(const CloneImage& image) {
    return GetSingle(SystemItem::OltaTxTime, image);
}
int SetOltaTxTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::OltaTxTime, image, value);
}

std::uint32_t GetOltaBeep(const CloneImage& image) {
    return GetSingle(SystemItem::OltaBeep, image);
}
int SetOltaBeep(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::OltaBeep, image, value);
}

// HornAlertTime and HornAlertOneTime, which follows a little further down, are two different
// items. The names differ by one word, so check which of them a caller means.
std::uint32_t GetHornAlertTime(const CloneImage& image) {
    return GetSingle(SystemItem::HornAlertTime, image);
}
int SetHornAlertTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::HornAlertTime, image, value);
}

// The internal gain and the two external gains are stored under three items. The numbers are gain
// settings as stored, with no conversion to decibels here.
std::uint32_t GetInternalMicGain(const CloneImage& image) {
    return GetSingle(SystemItem::InternalMicGain, image);
}
int SetInternalMicGain(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::InternalMicGain, image, value);
}

std::uint32_t GetExtMicGain(const CloneImage& image) {
    return GetSingle(SystemItem::ExtMicGain, image);
}
int SetExtMicGain(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ExtMicGain, image, value);
}

// The trailing 2 selects a second item, not a second reading of ExtMicGain.
std::uint32_t GetExtMicGain2(const CloneImage& image) {
    return GetSingle(SystemItem::ExtMicGain2, image);
}
int SetExtMicGain2(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ExtMicGain2, image, value);
}

std::uint32_t GetIgnitionSense(const CloneImage& image) {
    return GetSingle(SystemItem::IgnitionSense, image);
}
int SetIgnitionSense(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::IgnitionSense, image, value);
}

std::uint32_t GetHornAlertOneTime(const CloneImage& image) {
    return GetSingle(SystemItem::HornAlertOneTime, image);
}
int SetHornAlertOneTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::HornAlertOneTime, image, value);
}

std::uint32_t GetVoxMicSelect(const CloneImage& image) {
    return GetSingle(SystemItem::VoxMicSelect, image);
}
int SetVoxMicSelect(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::VoxMicSelect, image, value);
}

std::uint32_t GetRadioToRadioClone(const CloneImage& image) {
    return GetSingle(SystemItem::RadioToRadioClone, image);
}
int SetRadioToRadioClone(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::RadioToRadioClone, image, value);
}

// On and off times are a pair of independent items. A full blink period is the sum of both,
// provided they use the same unit, so changing one alters the period as well as the share of time
// the LED is on.
std::uint32_t GetUserLedOnTime(const CloneImage& image) {
    return GetSingle(SystemItem::UserLedOnTime, image);
}
int SetUserLedOnTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::UserLedOnTime, image, value);
}

std::uint32_t GetUserLedOffTime(const CloneImage& image) {
    return GetSingle(SystemItem::UserLedOffTime, image);
}
int SetUserLedOffTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::UserLedOffTime, image, value);
}

// The nine LedColor accessors share one pattern: one item per condition, each holding a numeric
// color code. The code is not translated into a color name here, and two conditions may hold the
// same code.
std::uint32_t GetLedColorLowBattery(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorLowBattery, image);
}
int SetLedColorLowBattery(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorLowBattery, image, value);
}

std::uint32_t GetLedColorTx(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorTx, image);
}
int SetLedColorTx(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorTx, image, value);
}

std::uint32_t GetLedColorSqlOpenBusy(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorSqlOpenBusy, image);
}
int SetLedColorSqlOpenBusy(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorSqlOpenBusy, image, value);
}

std::uint32_t GetLedColorMonitor(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorMonitor, image);
}
int SetLedColorMonitor(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorMonitor, image, value);
}

std::uint32_t GetLedColorScan(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorScan, image);
}
int SetLedColorScan(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorScan, image, value);
}

std::uint32_t GetLedColorGroup2(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorGroup2, image);
}
int SetLedColorGroup2(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorGroup2, image, value);
}

std::uint32_t GetLedColorLowPower(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorLowPower, image);
}
int SetLedColorLowPower(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorLowPower, image, value);
}

std::uint32_t GetLedColorEncryption(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorEncryption, image);
}
int SetLedColorEncryption(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorEncryption, image, value);
}

std::uint32_t GetLedColorVox(const CloneImage& image) {
    return GetSingle(SystemItem::LedColorVox, image);
}
int SetLedColorVox(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LedColorVox, image, value);
}

// Panel LEDs A and B have their own items and are not part of the LedColor settings above.
std::uint32_t GetPanelLedA(const CloneImage& image) {
    return GetSingle(SystemItem::PanelLedA, image);
}
int SetPanelLedA(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::PanelLedA, image, value);
}

std::uint32_t GetPanelLedB(const CloneImage& image) {
    return GetSingle(SystemItem::PanelLedB, image);
}
int SetPanelLedB(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::PanelLedB, image, value);
}

// Revert channel, emergency channel, select group and select channel are four separate items. They
// are easily mistaken for each other, so follow the item constant rather than the wording of a
// label when connecting them to a user interface.
std::uint32_t GetEmergencyRevertCh(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyRevertCh, image);
}
int SetEmergencyRevertCh(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyRevertCh, image, value);
}

std::uint32_t GetEmergencyChannel(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyChannel, image);
}
int SetEmergencyChannel(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyChannel, image, value);
}

std::uint32_t GetEmergencySelectGroup(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencySelectGroup, image);
}
int SetEmergencySelectGroup(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencySelectGroup, image, value);
}

std::uint32_t GetEmergencySelectChannel(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencySelectChannel, image);
}
// Stores the channel alone. The group it goes with is written by SetEmergencySelectGroup, and
// until both calls are made the image can hold a new channel beside an old group.
int SetEmergencySelectChannel(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencySelectChannel, image, value);
}

// The hold, continuous, Tx and Rx times are independent numbers in stored form. No unit is applied
// here, and none of the four is derived from another.
std::uint32_t GetEmergencyKeyHoldTime(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyKeyHoldTime, image);
}
int SetEmergencyKeyHoldTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyKeyHoldTime, image, value);
}

std::uint32_t GetEmergencyContinuousTime(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyContinuousTime, image);
}
int SetEmergencyContinuousTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyContinuousTime, image, value);
}

std::uint32_t GetEmergencyTxTime(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyTxTime, image);
}
int SetEmergencyTxTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyTxTime, image, value);
}

std::uint32_t GetEmergencyRxTime(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyRxTime, image);
}
int SetEmergencyRxTime(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyRxTime, image, value);
}

// The settings from here to EmergencyDisplay are independent items. Reading silent mode does not
// take the LED, audio or backlight items into account, so a caller that shows the combined
// behavior must read them one by one.
std::uint32_t GetEmergencySilentMode(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencySilentMode, image);
}
int SetEmergencySilentMode(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencySilentMode, image, value);
}

std::uint32_t GetEmergencyLed(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyLed, image);
}
int SetEmergencyLed(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyLed, image, value);
}

std::uint32_t GetEmergencyAf(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyAf, image);
}
int SetEmergencyAf(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyAf, image, value);
}

std::uint32_t GetEmergencyKeyInhibit(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyKeyInhibit, image);
}
int SetEmergencyKeyInhibit(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyKeyInhibit, image, value);
}

std::uint32_t GetEmergencyReceiveFlash(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyReceiveFlash, image);
}
int SetEmergencyReceiveFlash(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyReceiveFlash, image, value);
}

std::uint32_t GetEmergencyLcdBacklight(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyLcdBacklight, image);
}
int SetEmergencyLcdBacklight(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyLcdBacklight, image, value);
}

std::uint32_t GetEmergencyDisplay(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyDisplay, image);
}
int SetEmergencyDisplay(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyDisplay, image, value);
}

// A timer value amid the emergency settings; it has its own item and is not one of the emergency
// times above.
std::uint32_t GetLoneWorkerTimer(const CloneImage& image) {
    return GetSingle(SystemItem::LoneWorkerTimer, image);
}
int SetLoneWorkerTimer(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::LoneWorkerTimer, image, value);
}

std::uint32_t GetEmergencyMicLevel(const CloneImage& image) {
    return GetSingle(SystemItem::EmergencyMicLevel, image);
}
int SetEmergencyMicLevel(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::EmergencyMicLevel, image, value);
}

// Text goes through GetText8 instead of GetSingle. The result is a std::string that owns its
// characters, so it stays usable after the image is changed or destroyed.
std::string GetEmergencyTag(const CloneImage& image) {
    return GetText8(SystemItem::EmergencyTag, image);
}
// The string_view does not own its characters, so the caller's buffer has to stay alive until this
// call returns. SetText8 must be kept as the partner of GetText8; the handling of text of other
// lengths is left to that helper, and its int result is returned.
int SetEmergencyTag(CloneImage& image, std::string_view text) {
    return SetText8(SystemItem::EmergencyTag, image, text);
}

// The switch is stored apart from the six digits. Turning it off does not clear them, and writing
// digits does not turn it on.
std::uint32_t GetProgrammingPasswordOn(const CloneImage& image) {
    return GetSingle(SystemItem::ProgrammingPasswordOn, image);
}
int SetProgrammingPasswordOn(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgrammingPasswordOn, image, value);
}

// One digit per item, numbered from 1. The number is returned as stored, with no conversion
// between a digit's value and its character code.
std::uint32_t GetProgrammingPasswordDigit1(const CloneImage& image) {
    return GetSingle(SystemItem::ProgrammingPasswordDigit1, image);
}
// Writes a single position. Replacing the whole entry takes six calls, and each one takes effect
// in the image by itself, so if a later call fails the earlier positions already hold the new
// digits.
int SetProgrammingPasswordDigit1(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgrammingPasswordDigit1, image, value);
}

std::uint32_t GetProgrammingPasswordDigit2(const CloneImage& image) {
    return GetSingle(SystemItem::ProgrammingPasswordDigit2, image);
}
int SetProgrammingPasswordDigit2(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgrammingPasswordDigit2, image, value);
}

std::uint32_t GetProgrammingPasswordDigit3(const CloneImage& image) {
    return GetSingle(SystemItem::ProgrammingPasswordDigit3, image);
}
int SetProgrammingPasswordDigit3(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgrammingPasswordDigit3, image, value);
}

std::uint32_t GetProgrammingPasswordDigit4(const CloneImage& image) {
    return GetSingle(SystemItem::ProgrammingPasswordDigit4, image);
}
int SetProgrammingPasswordDigit4(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgrammingPasswordDigit4, image, value);
}

std::uint32_t GetProgrammingPasswordDigit5(const CloneImage& image) {
    return GetSingle(SystemItem::ProgrammingPasswordDigit5, image);
}
int SetProgrammingPasswordDigit5(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgrammingPasswordDigit5, image, value);
}

std::uint32_t GetProgrammingPasswordDigit6(const CloneImage& image) {
    return GetSingle(SystemItem::ProgrammingPasswordDigit6, image);
}
// Sixth and last position. The six calls do not depend on each other, so their order does not
// affect the outcome once all have succeeded.
int SetProgrammingPasswordDigit6(CloneImage& image, std::uint32_t value) {
    return SetSingle(SystemItem::ProgrammingPasswordDigit6, image, value);
}

// Uses the 32 length text helper rather than the 8 length one used for the emergency tag. No
// setter accompanies this getter here, unlike InfoText below, so treat the item as read-only when
// working through these functions.
std::string GetText2600(const CloneImage& image) {
    return GetText32(SystemItem::Text2600, image);
}

// Reads its own item in the same text form as Text2600. Each call builds a new std::string, so
// keep the result if it is needed repeatedly.
std::string GetInfoText(const CloneImage& image) {
    return GetText32(SystemItem::InfoText, image);
}
// SetText32 has to match GetText32 in the getter; using the 8 length helper on this item would
// treat it as a differently sized field. As with the emergency tag, the viewed characters must
// remain valid for the duration of the call.
int SetInfoText(CloneImage& image, std::string_view text) {
    return SetText32(SystemItem::InfoText, image, text);
}

}  // namespace ItemMap
