// Writes the six default data files the program starts a new document from,
// one per model variant: zt_datagen <output folder>.
//
// Each file is an erased image with the variant's identity, the model's
// capacities, a hardware description for its band and channel 1 in use. The
// image is written only through the image library, like any document.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "alignment/AlignmentData.h"
#include "alignment/AlignmentFiles.h"
#include "image/Image.h"
#include "image/RadioImagePrep.h"

namespace {

// ---------------------------------------------------------------------------
// SYNTHETIC hardware descriptions. These are NOT factory data of any real
// radio. They are chosen to be plausible and self-consistent:
//  * a 16.8 MHz reference crystal (the value the radio's hardware marker
//    holds) divided by 105 or 210 gives comparison steps of 160 and 80 kHz;
//    one 2^-18 fraction of each divides 1.25 kHz (2,048 and 4,096 of them),
//    so every frequency on any channel-step grid is held exactly by the
//    synthesiser words;
//  * the 50.85 MHz first IF is a multiple of 1.25 kHz, so receive frequencies
//    are exact too; VHF injects above the channel (local offset 1), UHF below;
//  * the 1.25 kHz step is not offered (CH Step mask bit 8);
//  * both tone reference clocks run at 11.0592 MHz.
// ---------------------------------------------------------------------------
struct BandHardware {
    const char* name;
    std::uint32_t min100kHz;  // band limits, units of 100 kHz
    std::uint32_t max100kHz;
    std::uint32_t xtalKHz;      // reference crystal
    std::uint32_t firstIfKHz;   // first IF
    std::uint32_t localOffset;  // 1: receive synthesiser above the channel
    std::uint32_t dividers[8];  // PLL REF 0-7
    std::uint32_t stepMask;     // CH Step: a set bit withdraws a step
    std::uint32_t toneClockHz;  // 2-tone and 5-tone reference clocks
    double channel1MHz;         // channel 1, receive and transmit
};

// clang-format off
constexpr BandHardware kBands[] = {
//   name     min   max   xtal   IF     LO  dividers                                  step  tone clock  CH 1
    {"VHF",   1360, 1740, 16800, 50850, 1, {105, 210, 105, 210, 105, 210, 105, 210}, 0x8, 11059200, 150.000},
    {"UHF a", 4000, 4400, 16800, 50850, 0, {105, 210, 105, 210, 105, 210, 105, 210}, 0x8, 11059200, 420.000},
    {"UHF d", 4400, 4700, 16800, 50850, 0, {105, 210, 105, 210, 105, 210, 105, 210}, 0x8, 11059200, 450.000},
};
// clang-format on

// The variant rows: identity comes from the model table, the band from here.
struct VariantFile {
    int variantCode;
    std::uint32_t radioTypeCode;
    std::uint32_t modelCode;  // page 8 0x106-0x107, high byte first
    int band;                 // index into kBands
};
constexpr std::uint32_t kModelCodeZT610 = 0x1128, kModelCodeZT640 = 0x1127;
constexpr VariantFile kFiles[] = {
    {0, Model::TypeCodeZT610, kModelCodeZT610, 0}, {1, Model::TypeCodeZT610, kModelCodeZT610, 1},
    {2, Model::TypeCodeZT610, kModelCodeZT610, 2}, {3, Model::TypeCodeZT640, kModelCodeZT640, 0},
    {4, Model::TypeCodeZT640, kModelCodeZT640, 1}, {5, Model::TypeCodeZT640, kModelCodeZT640, 2},
};

// Firmware 1.90.00.00 (BCD bytes): the newest version any feature gate asks
// for, so every firmware-dependent screen and item is offered.
constexpr std::uint32_t kFirmware[4] = {0x01, 0x90, 0x00, 0x00};

constexpr const char* kChannel1Name = "CH 1";

// Fixed date, normal mode; any message is a generator fault.
class GeneratorHost : public ImageHost {
  public:
    std::tm Now() const override {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mday = 1;
        return t;
    }
    int Message(int rid, std::string_view builtin, std::string_view suffix, unsigned style) override {
        ++messages;
        return ImageHost::Message(rid, builtin, suffix, style);
    }
    int messages = 0;
};

const Model::VariantRow* VariantRowOf(int code) {
    for (const auto& row : Model::VariantTable)
        if (row.code == code) return &row;
    return nullptr;
}

void WriteIdentity(CloneImage& image, const Model::VariantRow& row, std::uint32_t typeCode,
                   std::uint32_t modelCode) {
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion1, image, kFirmware[0]);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion2, image, kFirmware[1]);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::RadioTypeCode, image, typeCode);
    ItemMap::SetVariantByte(image, 0);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion3, image, kFirmware[2]);
    ItemMap::SetSingle(ItemMap::HeaderInfoItem::FirmwareVersion4, image, kFirmware[3]);

    ItemMap::SetProductType(image, static_cast<std::uint32_t>(row.productType));
    ItemMap::SetSingle(ItemMap::HardwareItem::VariantNibble, image,
                       static_cast<std::uint32_t>(row.byte2401Low));
    ItemMap::SetBandType(image, static_cast<std::uint32_t>(row.bandType));
    ItemMap::SetFrequencyType(image, static_cast<std::uint32_t>(row.frequencyType));
    ItemMap::SetKeypadType(image, static_cast<std::uint32_t>(row.keypadType));
    ItemMap::SetDisplayType(image, static_cast<std::uint32_t>(row.displayType));
    ItemMap::SetWideBandPermit(image, 0);
    // The model code the radio answers with (its upper nibble and the 12-bit
    // product name); the serial number after it belongs to one radio and
    // stays erased.
    ItemMap::SetSingle(ItemMap::SystemItem::ModelCodeHigh, image, modelCode >> 12);
    ItemMap::SetSingle(ItemMap::SystemItem::ProductName, image, modelCode & 0xFFF);
}

void WriteHardware(CloneImage& image, const BandHardware& hw) {
    ItemMap::SetMinFrequency(image, hw.min100kHz);
    ItemMap::SetMaxFrequency(image, hw.max100kHz);
    ItemMap::SetReferenceXtalFrequency(image, hw.xtalKHz);
    ItemMap::SetFirstIfFrequency(image, hw.firstIfKHz);
    ItemMap::SetLocalOffset(image, hw.localOffset);
    for (int k = 0; k < 8; ++k)
        ItemMap::SetSingle(ItemMap::HardwareItem::SynthesiserReferences[k], image, hw.dividers[k]);
    ItemMap::SetStandardRxPllRef(image, 0);
    ItemMap::SetStandardTxPllRef(image, 0);
    ItemMap::SetChannelStep(image, hw.stepMask);
    ItemMap::SetTone2ReferenceClock(image, hw.toneClockHz);
    ItemMap::SetTone5ReferenceClock(image, hw.toneClockHz);
}

// SYNTHETIC alignment, not factory data of any radio: the values sit in the
// middle of their ranges so that every alignment screen can move them both
// ways.
//  * Block (48 bytes; checksum, then data bytes 2-34): the five-bit items 16,
//    the four-bit items 8, the whole-byte items 128; the bytes after them stay
//    erased.
//  * Table (16 rows of 16 bytes): row k at frequency point k, spread evenly
//    over the band in whole 100 kHz; TX power High 160 and Low 60, maximum
//    deviation 128, the sub-audio deviations 16 (of 0-31), receiver tuning
//    rising from 40 to 190 over the band, the stepwise kinds 8.
//  * The EEPROM, page-14 and page-15 copies are equal, each with its checksum:
//    a new radio's tuned values are its factory values.
constexpr int kAlignmentPoints = 16;
std::uint32_t AlignmentPoint100kHz(const BandHardware& hw, int k) {
    const std::uint32_t low = hw.min100kHz + 10, high = hw.max100kHz - 10;  // 1 MHz inside the band
    return low + (high - low) * static_cast<std::uint32_t>(k) / (kAlignmentPoints - 1);
}

void WriteAlignment(CloneImage& image, const BandHardware& hw) {
    using AlignmentData::Copy;
    const std::size_t block = AlignmentData::BlockOffset(Copy::Page14);
    for (std::size_t i = 2; i <= 0x22; ++i) {
        const bool fiveBits = (i >= 2 && i <= 4) || (i >= 0x1C && i <= 0x1F);
        const bool fourBits = (i >= 6 && i <= 8) || i == 0x14;
        if (i == 0x15) continue;  // no item
        image[block + i] = fiveBits ? 16 : fourBits ? 8 : 128;
    }
    // Table columns by byte: 2-3 TX power, 4-7 deviation, 8-11 sub-audio
    // deviation, 12 receiver tuning, 13-14 stepwise kinds; 15 is not used.
    constexpr std::uint8_t kColumns[16] = {0, 0, 160, 60, 128, 128, 128, 128, 16, 16, 16, 16, 0, 8, 8, 0xFF};
    const std::size_t table = AlignmentData::TableOffset(Copy::Page14);
    for (int k = 0; k < kAlignmentPoints; ++k) {
        const std::size_t row = table + 16 * static_cast<std::size_t>(k);
        for (std::size_t b = 2; b < 16; ++b) image[row + b] = kColumns[b];
        image[row + 12] = static_cast<std::uint8_t>(40 + 10 * k);
        ItemMap::SetAlignTablePoint(image, k, AlignmentPoint100kHz(hw, k));
    }
    AlignmentData::CopyBlockAndTable(image, Copy::Eeprom, image, Copy::Page14);
    AlignmentData::CopyBlockAndTable(image, Copy::Page15, image, Copy::Page14);
    AlignmentData::UpdateAllChecksums(image);
}

// The signal generator settings the alignment dialogs show (page 8
// 0xE8-0xFA; RF levels sign-magnitude dBuV, deviation and modulation in
// 0.1 kHz): receiver tuning at 10 dBuV with 3.0 kHz deviation of a 1.0 kHz
// tone; the squelch levels at -4, -8, -2 and -6 dBuV, wide items with 3.0 kHz
// and narrow items with 1.5 kHz deviation. SYNTHETIC.
void WriteSignalGenerator(CloneImage& image) {
    constexpr std::uint8_t kMinus = 0x80;
    constexpr std::uint8_t kBytes[19] = {
        10, 30, 10,                      // 0xE8-0xEA receiver tuning: RF level, deviation, modulation
        kMinus | 8, 30, 10,              // 0xEB-0xED squelch item 1
        kMinus | 8, 15, 10,              // 0xEE-0xF0 squelch item 5
        kMinus | 4, 30, 10,              // 0xF1-0xF3 squelch item 0
        kMinus | 4, 15, 10,              // 0xF4-0xF6 squelch item 4
        kMinus | 2, kMinus | 2,          // 0xF7-0xF8 squelch items 2 and 6
        kMinus | 6, kMinus | 6,          // 0xF9-0xFA squelch items 3 and 7
    };
    for (std::size_t i = 0; i < std::size(kBytes); ++i)
        ItemMap::SetSingle(ItemMap::RadioInfoItems[i], image, kBytes[i]);
}

// The sub-audio filter area of page 15 (0x100-0x27F, up to the factory
// alignment block): SYNTHETIC filter coefficients, a smooth sequence that is
// never 0xFF, so that a radio whose area was erased can get it back.
void WriteSubAudioFilter(CloneImage& image) {
    const std::size_t first = CloneImage::BlockOffset(15, 0x100), last = CloneImage::BlockOffset(15, 0x280);
    for (std::size_t i = first; i < last; ++i)
        image[i] = static_cast<std::uint8_t>(0x10 + ((i - first) * 5) % 0x60);
}

// What a radio that completed its last write holds: the header's copy of the
// band limits (0x24-0x27) equal to page 8's, and EEPROM word 511 marked.
void WriteCompletedRadioMarks(CloneImage& image) {
    const std::size_t page8Limits = CloneImage::BlockOffset(8, 0x0C);
    for (std::size_t i = 0; i < 4; ++i) image[0x24 + i] = image[page8Limits + i];
    image[2 * 511] = 0x5A;
    image[2 * 511 + 1] = 0xA5;
}

// Radio-wide settings that the built screens read, each with its choice:
//  * One Group Mode (block 8, 0x128 bit 1) = 0 "Disable": the radio uses the
//    whole group table. Erased (1) it would lock CH Status and Scan Group in
//    the channel editor and withdraw "Scan" from Auto Scan.
// The other radio-wide settings stay erased until a screen that shows them
// gives them a choice here.
void WriteRadioSettings(CloneImage& image) {
    ItemMap::SetOneGroupMode(image, 0);
}

// Groups below the model's group count list their 16 channels in order.
void WriteGroups(CloneImage& image) {
    const int groups = static_cast<int>(ItemMap::GetMaxGroup(image));
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 16; ++k)
            ItemMap::WriteIndexedItem(image, g, k,
                                      g < groups ? static_cast<std::uint32_t>(16 * g + k) : 0xFF);
}

bool WriteChannel1(CloneImage& image, double mhz) {
    for (const auto& item : ItemMap::ChannelItems) ItemMap::WriteChannelField(item, image, 0, 0);
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, image, 0, 0);
    ItemMap::SetChannelScanGroupBit(image, 0, 0);
    Channel::SetTag(image, 0, kChannel1Name);
    Channel::SetBandwidth(image, 0, 2);
    return Channel::SetRxFrequency(image, 0, mhz) && Channel::SetTxFrequency(image, 0, mhz);
}

// The other channels hold channel 1's settings without a name and stay out of
// use, so that a channel taken into use starts from sensible values instead
// of erased memory.
void WriteUnusedChannels(CloneImage& image) {
    for (int c = 1; c < ItemMap::ChannelCount; ++c) {
        for (const auto& item : ItemMap::ChannelItems)
            ItemMap::WriteChannelField(item, image, c, ItemMap::ReadChannelField(item, image, 0));
        Channel::SetTag(image, c, "");
    }
}

// Radio-wide settings, one documented choice per item that a settings
// dialog shows, so that every dialog opens with a value in each control.
void WriteRadioWideSettings(CloneImage& image) {
    // Power Saving.
    ItemMap::SetSystemSave(image, 0);                        // "Enable"
    ItemMap::SetRxSaveMode(image, 2);                        // "1:2"
    ItemMap::SetRxSaveOnTime(image, 4);                      // "100 msec"
    ItemMap::SetSingle(ItemMap::SystemItem::LcdTimer, image, 5);  // backlight timer 5 s (1-15: timed)
    ItemMap::SetLcdKeyBacklight(image, 1);                   // "All Key ON"
    ItemMap::SetDimmerLevel(image, 2);                       // "ON", or "2" on a display with steps
    ItemMap::SetRxLcdKeyLighting(image, 0);                  // "Enable"
    ItemMap::SetTrxLedLighting(image, 0);                    // "Enable"
    ItemMap::SetLowBatteryAlert(image, 0);                   // "Enable"
    ItemMap::SetTxLowBatteryAlert(image, 0);                 // "Enable"
    ItemMap::SetLowBatteryAlertInterval(image, 1);           // "2 sec"
    ItemMap::SetText4000(image, TagTextToCodes("WELCOME"));  // power-on tag
    // TOT Penalty and Release Timer are channel fields: 0 ("0 sec") with
    // channel 1's settings.

    // Password: switched off ("Disable"), digits "000000".
    ItemMap::SetProgrammingPasswordOn(image, 1);
    for (auto set : {ItemMap::SetProgrammingPasswordDigit1, ItemMap::SetProgrammingPasswordDigit2,
                     ItemMap::SetProgrammingPasswordDigit3, ItemMap::SetProgrammingPasswordDigit4,
                     ItemMap::SetProgrammingPasswordDigit5, ItemMap::SetProgrammingPasswordDigit6})
        set(image, 0);

    // Scanning: the eight scan records and the group-scan record alike. The
    // radio scans its groups: one-group mode off, else the scan settings
    // could not be changed.
    ItemMap::SetOneGroupMode(image, 0);
    for (int n = 0; n < 8; ++n) {
        ItemMap::SetScanType(image, n, 1);                // "Scan"
        ItemMap::SetScanTalkBack(image, n, 1);            // off
        ItemMap::SetScanRevertCh(image, n, 2);            // "Start CH" ("CH Position" where offered)
        ItemMap::SetScanPriorityCheckTime(image, n, 10);  // "1.0 sec"
        ItemMap::SetScanSelectCh1(image, n, 0);           // group 1
        ItemMap::SetScanSelectCh2(image, n, 0);           // its first channel
        ItemMap::SetScanPriorityCh2Scan(image, n, 1);     // off
        ItemMap::SetScanBeep(image, n, 0);                // on
        ItemMap::SetScanEdit(image, n, 1);                // off
        ItemMap::SetScanDisplay(image, n, 0);             // "-SCAN-"
        ItemMap::SetScanResumeTime1(image, n, 4);         // "1.0 sec" (value: quarter seconds)
        ItemMap::SetScanResumeTime2(image, n, 10);        // "2.5 sec"
    }
    ItemMap::SetGroupScanTalkBack(image, 1);
    ItemMap::SetGroupScanRevertCh(image, 2);
    ItemMap::SetGroupScanPriorityCheckTime(image, 10);
    ItemMap::SetGroupScanSelectCh1(image, 0);
    ItemMap::SetGroupScanSelectCh2(image, 0);
    ItemMap::SetGroupScanPriorityCh2Scan(image, 1);
    ItemMap::SetGroupScanBeep(image, 0);
    ItemMap::SetGroupScanEdit(image, 1);
    ItemMap::SetGroupScanDisplay(image, 0);
    ItemMap::SetGroupScanResumeTime1(image, 4);
    ItemMap::SetGroupScanResumeTime2(image, 10);
    ItemMap::SetDualWatchTime(image, 10);                    // "1.0 sec"
    ItemMap::SetSingle(ItemMap::SystemItem::FmScanPriorityOverwrite, image,
                       1);  // FM Scan PRI Overwrite "Disable"
    ItemMap::SetSingle(ItemMap::SystemItem::PriorityChannelBeep, image, 0);  // PRI CH Beep "Enable"

    // Marketing: programmed 2026/01/01 (BCD YYMMDD) by version 1.00; the
    // FCC narrow-band note is the wide-band permit above. The serial number
    // stays erased: it belongs to one radio and the factory writes it.
    ItemMap::SetSingle(ItemMap::SystemItem::ProductionYear, image, 0x26);
    ItemMap::SetSingle(ItemMap::SystemItem::ProductionMonth, image, 0x01);
    ItemMap::SetSingle(ItemMap::SystemItem::ProductionDay, image, 0x01);
    ItemMap::SetSingle(ItemMap::SystemItem::ProgramVersionMajor, image, 0x01);
    ItemMap::SetSingle(ItemMap::SystemItem::ProgramVersionMinor, image, 0x00);

    // Front Panel: no lock; each microphone gain at its aligned reference
    // ("Standard"); one-group mode off (above).
    ItemMap::SetPttLock(image, 1);                  // "Disable"
    ItemMap::SetDialLock(image, 1);                 // "Disable"
    ItemMap::SetKeyLock(image, 1);                  // "Disable"
    ItemMap::SetInternalMicGain(image, ItemMap::GetAlignIntMicGain(image));
    ItemMap::SetExtMicGain(image, ItemMap::GetAlignExtMicGain(image));
    ItemMap::SetExtMicGain2(image, ItemMap::GetAlignExtMicGain2(image));
    ItemMap::SetRotarySelectorMode(image, 0);       // "Channel"
    ItemMap::SetChSelectorChMode(image, 0);         // "Group"
    ItemMap::SetVoxMicSelect(image, 0);             // "Front MIC"
    ItemMap::SetRotarySwAction(image, 1);           // "SW"
    ItemMap::SetPanelLedA(image, 0);                // "None"
    ItemMap::SetPanelLedB(image, 0);                // "None"
    ItemMap::SetLcdContrast(image, 8);              // "8"
    ItemMap::SetKeyHoldingTime(image, 15);          // "150 msec"
    ItemMap::SetUserLedOnTime(image, 50);           // 500 msec
    ItemMap::SetUserLedOffTime(image, 50);          // 500 msec
    ItemMap::SetVoxAttackTime(image, 10);           // 100 msec
    ItemMap::SetVoxReleaseTime(image, 50);          // 500 msec
    ItemMap::SetLedColorLowBattery(image, 1);       // "Red"
    ItemMap::SetLedColorTx(image, 1);               // "Red"
    for (auto set : {ItemMap::SetLedColorSqlOpenBusy, ItemMap::SetLedColorMonitor, ItemMap::SetLedColorScan,
                     ItemMap::SetLedColorGroup2, ItemMap::SetLedColorEncryption, ItemMap::SetLedColorLowPower,
                     ItemMap::SetLedColorVox})
        set(image, 2);                              // "Green"

    // Hardware: squelch and VOX timing a radio can use, normal DCS data,
    // safety type "Normal", no option board, channel selection by up/down
    // key. Product Name (0x106-0x107) is the model code (identity above).
    ItemMap::SetSqlStabilityTime(image, 10);   // 10 msec
    ItemMap::SetSqlReleaseTime(image, 8);      // 40 msec (units of 5)
    ItemMap::SetSqlAttackTime(image, 4);       // 20 msec (units of 5)
    ItemMap::SetSqlHysteresis(image, 5);       // 5
    ItemMap::SetVoxHysteresis(image, 3);       // "3"
    ItemMap::SetVoxOffsetStep(image, 0);       // "1"
    ItemMap::SetRxDcsData(image, 0);           // "Normal"
    ItemMap::SetTxDcsData(image, 0);           // "Normal"
    ItemMap::SetSafetyType(image, 0);          // "Normal"
    ItemMap::SetOptionBoard(image, 0);         // "None"
    ItemMap::SetChSelectorType(image, 1);      // "Up/Down Key"
    ItemMap::SetDisplayDigit(image, 7);        // "8"

    // Emergency: sent on the current channel, back to the start channel;
    // group 1 position 1 preset for "Select CH"; key held 1 sec, no limit,
    // 10 sec TX and RX; silent mode off; normal audio, keys and MIC level,
    // alert "Tone1", backlight "ON", display "Emergency TAG", LED "Blink"
    // green, receive flash on, lone worker 10 min; no DTMF code; tag
    // "EMG CALL".
    ItemMap::SetEmergencyRevertCh(image, 3);          // "Start CH"
    ItemMap::SetEmergencyChannel(image, 0);           // "Current CH"
    ItemMap::SetEmergencySelectGroup(image, 0);        // group 1
    ItemMap::SetEmergencySelectChannel(image, 0);     // position 1
    ItemMap::SetEmergencyKeyHoldTime(image, 10);      // "1 sec"
    ItemMap::SetEmergencyContinuousTime(image, 0);    // "No Limit"
    ItemMap::SetEmergencyTxTime(image, 10);           // "10 sec"
    ItemMap::SetEmergencyRxTime(image, 10);           // "10 sec"
    ItemMap::SetEmergencySilentMode(image, 0);        // "Disable"
    ItemMap::SetEmergencyMicLevel(image, 0);          // "Normal"
    ItemMap::SetSingle(ItemMap::SystemItem::EmergencyAlertDisable, image, 0);  // alert on ...
    ItemMap::SetSingle(ItemMap::SystemItem::EmergencyAlertTone, image, 0);     // ... "Tone1"
    ItemMap::SetEmergencyAf(image, 0);                // "Normal"
    ItemMap::SetEmergencyLcdBacklight(image, 3);      // "ON"
    ItemMap::SetEmergencyKeyInhibit(image, 0);        // "Disable"
    ItemMap::SetEmergencyDisplay(image, 1);           // "Emergency TAG"
    ItemMap::SetEmergencyLed(image, 3);               // "Blink" ...
    ItemMap::SetSingle(ItemMap::SystemItem::EmergencyColourHigh, image, 1);  // ... colour 2 "Green"
    ItemMap::SetSingle(ItemMap::SystemItem::EmergencyColourLow, image, 0);
    ItemMap::SetEmergencyReceiveFlash(image, 0);      // "Enable"
    ItemMap::SetLoneWorkerTimer(image, 20);           // "10 min"
    const std::uint8_t noCode[8] = {};                // no digits
    ItemMap::WriteRaw8(ItemMap::DtmfItem::DtmfEmergencyCode, image, noCode);
    ItemMap::SetEmergencyTag(image, TagTextToCodes("EMG CALL", 8));
}

// Miscellaneous: power on at "Backup" (0) in group 1 at its first position
// (channel 1, the one channel in use); VOX offset "0"; dual watch resume
// times "1.0 sec" (4) and revert to "Start CH" (2); OLTA "RX" (1: a channel
// taken to OLTA gets DCS forced on its receive side only); tail
// elimination time "150 msec" (15); horn alert "No Limit" (0). The erased
// bytes (0xFF) are no row of these lists.
void WriteMiscellaneous(CloneImage& image) {
    ItemMap::SetPowerOnCondition(image, 0);
    ItemMap::SetPowerOnGroup(image, 0);
    ItemMap::SetPowerOnChannel(image, 0);
    ItemMap::SetVoxOffsetData(image, 0);
    ItemMap::SetDualWatchResumeTime1(image, 4);
    ItemMap::SetDualWatchResumeTime2(image, 4);
    ItemMap::SetDualWatchRevertCh(image, 2);
    ItemMap::SetOltaMode(image, 1);
    ItemMap::SetTailEliminationTime(image, 15);
    ItemMap::SetHornAlertTime(image, 0);
}

// Key functions: every key slot (block 8, 0x140-0x16F) "None" (0), but the
// portable's Side-1 press "Monitor" (1) and Side-2 press "Low Power" (4),
// which every portable key list offers. The default files are portables:
// from 0x170 their bytes hold the LED colours, not key slots.
void WriteKeyFunctions(CloneImage& image) {
    constexpr const ImageItemDescriptor& kKeySlot =
        ItemMap::SystemItem::KeySlot;  // slot n: index 1, stride n
    for (std::uint32_t slot = 0; slot < 0x30; ++slot) ItemMap::WriteImageField(kKeySlot, image, 1, slot, 0);
    ItemMap::WriteImageField(kKeySlot, image, 1, 0, 1);
    ItemMap::WriteImageField(kKeySlot, image, 1, 1, 4);
}

// The 2-tone settings and records. Every value is one the 2-tone screens
// offer, so that no cell or combo box of a new document shows empty:
//  * tone table: tones 0-9 empty (0xFFFF, shown 0.0); the user fills them;
//  * decode precision 1.0%, lead in/out 0 ms, beep repeat "Endless", call
//    beep level "AF Level", call key encode code "Disable";
//  * system s calls with encode record s ("Enc Code-s+1"), sync mute, duty,
//    PTT SW and C/D Comp not ticked, monitor and channel switch "-----", no
//    decode code ticked, tone periods 1.00 s, 1.00 s and none ("------"),
//    auto reset beep "Disable", auto reset time "Endless"; the header keeps
//    each call code (bytes 200-207) as the radio expects;
//  * encode and decode records: no tones ("-"), empty tags; decode: call
//    display OFF, AF mute Close, decode LED OFF, alert OFF (repeat Endless),
//    no beep.
void WriteTwoTone(CloneImage& image) {
    using ItemMap::Tone2Items;
    auto put = [&image](int ordinal, int record, std::uint32_t value) {
        ItemMap::WriteImageField(Tone2Items[ordinal], image, static_cast<std::uint32_t>(record), 16, value);
    };
    for (int k = 0; k < 16; ++k) ItemMap::SetPackBytesLE(image, k, 0xFFFF);
    ItemMap::SetTone2DecodePrecision(image, 10);
    put(1, 0, 0);
    put(2, 0, 0);
    ItemMap::SetTone2BeepRepeatInterval(image, 0);
    ItemMap::SetTone2CallBeepLevel(image, 255);
    ItemMap::SetTone2Call1To5EncodeCode(image, 255);
    constexpr HeaderItemDescriptor kCallCodeCopy{200, 1, 0xFF, 0, 0};
    for (int s = 0; s < 8; ++s) {
        put(6, s, static_cast<std::uint32_t>(s));  // call code
        put(7, s, 1);                              // sync mute: 1 = not ticked
        put(8, s, 0);                              // duty
        put(9, s, 1);                              // auto reset beep "Disable"
        put(10, s, 0);                             // auto reset time "Endless"
        put(11, s, 0);
        put(12, s, 0);
        put(13, s, 0);
        put(14, s, 1);  // C/D Comp: 1 = not ticked
        put(15, s, 20);
        put(16, s, 20);
        put(17, s, 0);
        for (int k = 0; k < 8; ++k) put(18 + k, s, 1);  // decode codes: 1 = not ticked
        ItemMap::WriteHeaderField(kCallCodeCopy, image, static_cast<std::uint32_t>(s), 1,
                                  static_cast<std::uint32_t>(s));
    }
    for (int n = 0; n < 8; ++n) {
        put(26, n, 255);
        put(27, n, 255);
        put(28, n, 1);  // call display OFF
        put(29, n, 1);  // AF mute Close
        put(30, n, 0);  // decode LED OFF: mode 0 with both companion bits 0
        put(31, n, 0);
        put(32, n, 0);
        put(33, n, 0);  // alert OFF
        put(34, n, 0);
        put(35, n, 0);  // no beep
        ItemMap::SetTone2DecodeTag(image, n, "");
        put(44, n, 255);
        put(45, n, 255);
        ItemMap::SetTone2EncodeTag(image, n, "");
    }
    TwoTone::RecalcToneRegisters(image);
}

// The data-signalling settings, each a value its dialog offers:
//  * DTMF dialing: keypad and side tone monitor "Enable", pause code
//    "Disable" with pause time 0 (the blank row that goes with it), delay
//    "100 mS", speed "50 mS", five empty codes (8 zero bytes) with blank tags;
//  * DTMF ANI: type "Page", transmit "Disable", delay "100 mS", speed
//    "50 mS (10 dig)", an empty code;
//  * DTMF paging: auto reset beep "Disable", auto reset time "Endless",
//    separate code "*", ten empty page codes (digits 15, 15, 15);
//  * FleetLink ANI: transmit "Disable", PTT side tone "Enable", fleet 100,
//    own ID 1000, lead-in delay 200 ms.
void WriteSignalling(CloneImage& image) {
    ItemMap::SetDtmfKeypad(image, 0);
    ItemMap::SetDtmfSideToneMonitor(image, 0);
    ItemMap::WriteImageField(ItemMap::DtmfItem::DtmfPauseCodeOff, image, 0, 0, 1);  // pause code off
    ItemMap::WriteImageField(ItemMap::DtmfItem::DtmfPauseCode, image, 0, 0, 0);
    ItemMap::SetDtmfPauseTime(image, 0);
    ItemMap::SetDtmfDelayTime(image, 2);
    ItemMap::SetDtmfSpeed(image, 50);
    const std::uint8_t empty[8] = {};
    const std::string blankTag = TagTextToCodes("", 8);
    ItemMap::SetDtmfCode1(image, empty);
    ItemMap::SetDtmfCode2(image, empty);
    ItemMap::SetDtmfCode3(image, empty);
    ItemMap::SetDtmfCode4(image, empty);
    ItemMap::SetDtmfCode5(image, empty);
    ItemMap::SetDtmfCode1Tag(image, blankTag);
    ItemMap::SetDtmfCode2Tag(image, blankTag);
    ItemMap::SetDtmfCode3Tag(image, blankTag);
    ItemMap::SetDtmfCode4Tag(image, blankTag);
    ItemMap::SetDtmfCode5Tag(image, blankTag);

    ItemMap::SetDtmfAniType(image, 0);
    ItemMap::SetDtmfAniTransmit(image, 0);
    ItemMap::SetDtmfAniDelayTime(image, 2);
    ItemMap::SetDtmfAniSpeed(image, 50);
    ItemMap::SetDtmfAniCode(image, empty);

    ItemMap::SetDtmfAutoResetBeep(image, 1);
    ItemMap::SetDtmfAutoResetTime(image, 0);
    ItemMap::SetDtmfSeparateCode(image, 14);
    for (int n = 0; n < 10; ++n) {
        ItemMap::SetDtmfPageCodeDigit1(image, n, 15);
        ItemMap::SetDtmfPageCodeDigit2(image, n, 15);
        ItemMap::SetDtmfPageCodeDigit3(image, n, 15);
    }

    ItemMap::SetFleetLinkAniTransmit(image, 0);
    ItemMap::SetFleetLinkPttSideTone(image, 0);
    ItemMap::WriteImageField(ItemMap::FleetLinkItem::FleetLinkFleet, image, 0, 0, 1);    // fleet 100
    ItemMap::WriteImageFieldLE(ItemMap::FleetLinkItem::FleetLinkOwnId, image, 0, 0, 1);  // own ID 1000
    ItemMap::WriteImageField(ItemMap::FleetLinkItem::FleetLinkLeadInDelay, image, 0, 0,
                             20);  // lead-in 200 ms
}

// The MDC1200 settings as a new radio leaves the factory:
//  * both systems (Primary, Secondary): IDs 0001 and 0002, Group ID 000, Wild
//    Card clear; ANI Trans "Disable"; PTT Side Tone and Courtesy Tone
//    "Enable"; Call Alert Type "Normal"; Release ANI Disp "Key ON"; Decode LED
//    Mode "-----"; Alert Mode "Single" with Repeat Time "Endless" kept for
//    "Repeat"; Duty "OFF Duty"; Beep Tone "None"; Display Decode ID ticked,
//    the other boxes clear (stored 1); Preamble Bit Sync 24; Lead In Delay
//    200 ms; Transpond Delay, DOS Auto Mute and DOS Coast 100 ms; ACK Decode
//    Time, ANI Lockout, Clear to Transpond and Auto Reset Time "Disable";
//  * call keys 1-3 "Disable" on Call-1, Call-2 and Call-3;
//  * call records: Individual IDs 0001-0010, no ACK expected, Ring Tone "-",
//    blank tags; only Call-1 in use.
void WriteMdc1200(CloneImage& image) {
    using namespace ItemMap;
    for (int s = 0; s < 2; ++s) {
        SetMdc1200PrimaryId(image, s, static_cast<std::uint32_t>(s + 1));
        SetMdc1200Wildcard(image, s, 1);
        SetMdc1200GroupId(image, s, 0);
        SetMdc1200AniTrans(image, s, 0);
        SetMdc1200PlTransmit(image, s, 1);
        SetMdc1200DisplayDecodeId(image, s, 0);
        SetMdc1200CallAlertType(image, s, 0);
        SetMdc1200CtcssDcsComplement(image, s, 1);
        SetMdc1200BasicSelCall(image, s, 1);
        SetMdc1200TranspondLed(image, s, 1);
        SetMdc1200DecodeLedMode(image, s, 0);
        SetMdc1200AlertMode(image, s, 1);
        SetMdc1200Duty(image, s, 0);
        SetMdc1200PttSideTone(image, s, 0);
        SetMdc1200CourtesyTone(image, s, 0);
        SetMdc1200ReleaseAniDisp(image, s, 0);
        SetMdc1200PreambleBitSync(image, s, 24);
        SetMdc1200LeadInDelayTime(image, s, 20);
        SetMdc1200DosAutoMuteDuration(image, s, 10);
        SetMdc1200DosCoastDuration(image, s, 10);
        SetMdc1200AckDecodeTime(image, s, 0);
        SetMdc1200TranspondDelayTime(image, s, 10);
        SetMdc1200AniLockoutPeriod(image, s, 0);
        SetMdc1200ClearToTranspond(image, s, 0);
        SetMdc1200BeepToneType(image, s, 0);
        SetMdc1200AutoResetBeep(image, s, 1);
        SetMdc1200AlertRepeatTime(image, s, 0);
        SetMdc1200AutoResetTime(image, s, 0);
    }
    SetMdc1200CallKey1Type(image, 0);
    SetMdc1200CallKey1Id(image, 0);
    SetMdc1200CallKey2Type(image, 0);
    SetMdc1200CallKey2Id(image, 1);
    SetMdc1200CallKey3Type(image, 0);
    SetMdc1200CallKey3Id(image, 2);
    for (int n = 0; n < 16; ++n) {
        SetMdc1200CallId(image, n, static_cast<std::uint32_t>(n + 1));
        SetMdc1200CallNotInUse(image, n, n == 0 ? 0 : 1);
        SetMdc1200CallType(image, n, 0);
        SetMdc1200CallAckExp(image, n, 1);
        SetMdc1200CallRingTone(image, n, 0);
        SetMdc1200CallTag(image, n, "");
    }
}

// The settings every 5-tone system shares (block 13 offsets 0x00-0x18), as a
// new radio leaves the factory:
//  * 5-Tone Setup "Simple"; TAG and ANI Display on; PTT Call "Disable"; Side
//    Tone "Mute"; Minimum Decode Digit "5"; Signaling Monitor Mode "Disable";
//    Repeat Tone "E"; Group Tone "A"; Last Gap Tone "No Tone"; Clear to
//    Transpond Time "Disable";
//  * Auto TX Time "Endless"; Lead In Delay, Extend 1st, 2nd Last Gap and Last
//    Gap "Disable"; Lead Out Delay "Disable"; ACK Decode Time "Disable";
//    Transpond ACK Re-Try "Disable"; Call 1-3 and Emergency Encode Code
//    "Disable";
//  * every Display and Compare Digit box ticked (masks 0); Beep Repeat
//    Interval "Endless"; Call Beep Level "AF Level"; TP40 1st Lead In Tone
//    "Disable"; 5-Tone Decode Precision "2.0 %"; Transpond Delay Time "0 msec".
void WriteFiveToneCommon(CloneImage& image) {
    ItemMap::SetTone5Setup(image, 0);
    ItemMap::SetTone5TagDisplay(image, 0);
    ItemMap::SetTone5AniDisplay(image, 0);
    ItemMap::SetTone5PttCall(image, 1);
    ItemMap::SetTone5SideTone(image, 0);
    ItemMap::SetTone5MinimumDecodeDigit(image, 4);
    ItemMap::SetTone5SignalingMonitorMode(image, 0);
    ItemMap::SetTone5RepeatTone(image, 14);
    ItemMap::SetTone5GroupTone(image, 10);
    ItemMap::SetTone5LastGapTone(image, 16);
    ItemMap::SetTone5ClearToTranspond(image, 0);
    ItemMap::SetTone5AutoTxTime(image, 255);
    ItemMap::SetTone5LeadInDelay(image, 0);
    ItemMap::SetTone5Extend1stToneTime(image, 0);
    ItemMap::SetTone5SecondLastGapTime(image, 0);
    ItemMap::SetTone5LastGapTime(image, 0);
    ItemMap::SetTone5LeadOutDelay(image, 0);
    ItemMap::SetTone5AckDecodeTime(image, 0);
    ItemMap::SetTone5TranspondAckRetry(image, 0);
    ItemMap::SetTone5Call1EncodeCode(image, 255);
    ItemMap::SetTone5Call2EncodeCode(image, 255);
    ItemMap::SetTone5Call3EncodeCode(image, 255);
    ItemMap::SetTone5EmergencyEncodeCode(image, 255);
    for (std::uint32_t offset : {0x12u, 0x13u})
        ItemMap::WriteImageField(ImageItemDescriptor{13, offset, 1, 0xFF, 0x00, 47}, image, 0, 0, 0);
    ItemMap::SetTone5BeepRepeatInterval(image, 0);
    ItemMap::SetTone5CallBeepLevel(image, 255);
    ItemMap::SetTone5Tp40LeadInToneTime(image, 0);
    ItemMap::SetTone5DecodePrecision(image, 20);
    ItemMap::SetTone5TranspondDelayTime(image, 0);
}

// The 5-tone systems, encode and decode codes that the 5-Tone System window
// shows, as a new radio leaves the factory:
//  * system s (0-31): no repeater code ("--", its format ZVEI1 not shown),
//    call/ID format ZVEI1, call and ID code s+1; monitor and channel switch
//    "-----", PTT SW, duty, C/D Comp, Spr imp, back up and auto reset beep not
//    ticked; ID flow "Call", ANI "------"; auto reset time "Disable"; no
//    decode code ticked; the header keeps each call code (0xD0-0xEF);
//  * encode code e (0-31): no code, empty tag, mute mode "-----", no option
//    and no input digit ticked; the header copies of the digits follow;
//  * decode codes 1-8 and the group record: no code, empty tag, transpond
//    "------" with TX LED not ticked, displays, mute, scan and stun "-----",
//    auto TX and Emg OFF not ticked, decode LED "OFF", alert "OFF" (repeat
//    "Endless"), no beep, ACC control "----";
//  * 5-Tone Table: scale 10000 (a tone value is the tone in Hz), every tone of
//    every format "no tone" (shown 0), tone period 70 ms and gap 0 ms for every
//    format; the decoder registers follow the tones.
void WriteFiveToneSystem(CloneImage& image) {
    constexpr std::size_t kSystems = 0x3600, kDecode = 0x3820, kEncode = 0x3940;
    for (std::size_t s = 0; s < 32; ++s) {
        const std::uint8_t record[9] = {0x03, 0x08, 0x20, 0x00, 0xFF, static_cast<std::uint8_t>(s),
                                        static_cast<std::uint8_t>(s), 0xFF, 0x00};
        for (std::size_t k = 0; k < 9; ++k) image[kSystems + 16 * s + k] = record[k];
    }
    for (int e = 0; e < 32; ++e) {
        const std::size_t r = kEncode + 16 * static_cast<std::size_t>(e);
        for (std::size_t k = 0; k < 6; ++k) image[r + k] = 0;
        image[r + 6] = 0xFF;  // options not ticked (set), mute mode 3 "-----"
        ItemMap::SetTone5EncodeTag(image, e, "");
    }
    for (int d = 0; d <= 8; ++d) {
        const std::size_t r = kDecode + 32 * static_cast<std::size_t>(d);
        for (std::size_t k = 0; k < 16; ++k) image[r + k] = 0;
        image[r + 6] = 0x0A;   // auto TX and Emg OFF not ticked
        image[r + 13] = 0x80;  // transpond TX LED not ticked
        ItemMap::SetTone5DecodeTag(image, d, "");
    }
    CloneImageOps::Copy5ToneSystemBytes(image);
    CloneImageOps::CopyItemList(image);
    ItemMap::Set16FromPair(image, 10000);
    for (int f = 0; f < ItemMap::Tone5FormatCount; ++f) {
        for (int t = 0; t < ItemMap::Tone5ToneCount; ++t) ItemMap::SetTone5ToneValue(image, f, t, 0xFFFF);
        ItemMap::SetTone5TonePeriod(image, f, 70);
        ItemMap::SetTone5GapPeriod(image, f, 0);
    }
    FiveTone::RecalcToneRegisters(image);
}

// Every frequency of the 1.25 kHz grid inside the band must come back exactly
// from the synthesiser words, in both directions and on every PLL REF 0-7.
bool GridRoundTrips(const CloneImage& image, const BandHardware& hw) {
    CloneImage scratch = image;
    const PllReference reference = CalcPLLFrequency::ReadReference(scratch);
    const std::int64_t first = std::int64_t{hw.min100kHz} * 100000,
                       last = std::int64_t{hw.max100kHz} * 100000;
    for (int pllRef = 0; pllRef < 8; ++pllRef) {
        ItemMap::SetChannelRxPllRefType(scratch, 0, static_cast<std::uint32_t>(pllRef));
        ItemMap::SetChannelTxPllRefType(scratch, 0, static_cast<std::uint32_t>(pllRef));
        // PLL REF 0 walks the whole grid, the others every 97th point.
        const std::int64_t stride = pllRef == 0 ? 1250 : 1250 * 97;
        for (std::int64_t hz = first; hz <= last; hz += stride) {
            for (int direction : {DirectionRx, DirectionTx}) {
                const double mhz = static_cast<double>(hz) / 1e6;
                if (!CalcPLLFrequency::UpdateChannelFrequency(scratch, direction, 0, reference, mhz) ||
                    RoundHalfUp(CalcPLLFrequency::ChannelFrequency(&scratch, 0, direction) * 1e6) != hz) {
                    std::fprintf(stderr, "%s: %.6f MHz does not round-trip (PLL REF %d, direction %d)\n",
                                 hw.name, mhz, pllRef, direction);
                    return false;
                }
            }
        }
    }
    return true;
}

// SYNTHETIC alignment specification file of a variant ("Alignment Data/
// <name>.vdx"): the variant's default image with every alignment point in
// use. The alignment screens read records in rows of sixteen (0-15 maximum
// deviation wide, TX power Low and receiver tuning; 16-31 the narrow points
// and TX power Low3; 32-47 and 48-63 CTCSS deviation wide and narrow; 64-79
// DCS deviation wide and TX power High; 112-127 DCS deviation narrow); record
// p lies at point p % 16 of the alignment table, named "APnnn". Narrow rows
// have the narrow bandwidth, CTCSS rows send 151.4 Hz and DCS rows code 023.
// Words 20-23 hold 0; the signal generator bytes of page 8 (0xE8-0xFA) are
// those of the default image. Not factory data.
bool WriteSpecification(const CloneImage& defaults, const BandHardware& hw,
                        const std::filesystem::path& folder) {
    constexpr int kCtcssTone = 1514;  // 151.4 Hz, in 0.1 Hz
    constexpr int kDcsCode = 19;      // octal 023
    CloneImage spec = defaults;
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        for (const auto& item : ItemMap::ChannelItems)
            ItemMap::WriteChannelField(item, spec, c, ItemMap::ReadChannelField(item, spec, 0));
        const int row = c / 16;  // a row of sixteen points
        const bool narrow = row == 1 || row == 3 || row == 7;
        const double mhz = AlignmentPoint100kHz(hw, c % 16) / 10.0;
        char name[16];
        std::snprintf(name, sizeof name, "AP%03d", c + 1);
        Channel::SetTag(spec, c, name);
        if (!Channel::SetRxFrequency(spec, c, mhz) || !Channel::SetTxFrequency(spec, c, mhz)) return false;
        // Wide points stay wide whatever the narrow-band rule of a user's
        // channel says: the radio is aligned on both bandwidths.
        ItemMap::SetChannelWideNarrow(spec, c, narrow ? 2 : 0);
        ItemMap::SetChannelTxSplType(spec, c, narrow ? 0 : 1);
        if (row == 2 || row == 3) Channel::SetTxSubAudio(spec, c, Channel::SubAudioCtcss, kCtcssTone);
        if (row == 4 || row == 7) Channel::SetTxSubAudio(spec, c, Channel::SubAudioDcs, kDcsCode);
        ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, spec, c, 0);
    }
    CalcPLLFrequency::RecalcAllAdjustments(spec);
    for (int w = 20; w <= 23; ++w)
        ItemMap::WriteHeaderField({static_cast<std::uint32_t>(2 * w), 2, 0xFFFF, 0, 0}, spec, 0, 0, 0);
    const std::string name = AlignmentFiles::SpecFileName(spec);
    if (name.empty()) return false;
    const auto specFolder = folder / AlignmentFiles::SpecFolderName;
    std::error_code ec;
    std::filesystem::create_directories(specFolder, ec);
    return FileUtil::SaveImageFile(spec, (specFolder / name).string()) == 1;
}

bool Generate(const VariantFile& file, const std::filesystem::path& folder, GeneratorHost& host) {
    const Model::VariantRow* row = VariantRowOf(file.variantCode);
    if (!row) return false;
    const BandHardware& hw = kBands[file.band];

    CloneImage image;
    WriteIdentity(image, *row, file.radioTypeCode, file.modelCode);
    WriteHardware(image, hw);
    WriteAlignment(image, hw);
    WriteSignalGenerator(image);
    WriteSubAudioFilter(image);
    WriteRadioSettings(image);
    FileUtil::FindModelCodeByName(row->fileName, image);  // the model's capacities
    WriteGroups(image);
    if (!WriteChannel1(image, hw.channel1MHz)) {
        std::fprintf(stderr, "%s: channel 1 cannot be set to %.4f MHz\n", row->fileName, hw.channel1MHz);
        return false;
    }
    WriteUnusedChannels(image);
    WriteRadioWideSettings(image);
    WriteTwoTone(image);
    WriteKeyFunctions(image);
    WriteSignalling(image);
    WriteMdc1200(image);
    WriteFiveToneCommon(image);
    WriteFiveToneSystem(image);
    WriteMiscellaneous(image);
    GroupOps::RefreshValidBits(image);
    Channel::MarkBeyondCapacity(image);
    // Each channel's alignment values follow the alignment table, as a
    // write into the radio would leave them.
    CalcPLLFrequency::RecalcAllAdjustments(image);
    // What a write into a radio stamps and copies (the programming date and
    // version, the header copies, the item resets), so that a radio holding
    // the file and written with it again differs only in that day's date.
    const CloneImage user = image;
    CloneImageOps::PrepareForWriting(image, user, 0, 0);
    WriteCompletedRadioMarks(image);

    if (!GridRoundTrips(image, hw) || host.messages != 0) return false;
    if (Model::VariantCodeFromImage(image) != file.variantCode) {
        std::fprintf(stderr, "%s: identity does not name its own variant\n", row->fileName);
        return false;
    }
    if (!WriteSpecification(image, hw, folder)) {
        std::fprintf(stderr, "%s: the alignment specification file cannot be made\n", row->fileName);
        return false;
    }
    return FileUtil::SaveImageFile(image, (folder / row->fileName).string()) == 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    GeneratorHost host;
    SetHost(&host);
    int failures = 0;
    for (const auto& file : kFiles)
        if (!Generate(file, folder, host)) ++failures;
    SetHost(nullptr);
    return failures == 0 ? 0 : 1;
}
