/*
 * Runs one alignment session over sixteen points: it loads their stored values from the radio
 * image, sends changes to the radio live, and writes the result back to the image. The factory
 * functions build a Member, whose settings choose the points, record byte, command sequence and
 * recalculation, so the rest of the code is shared by the alignments. Open selects row 0, the
 * scroll and row setters edit values_, and SendPointCommands turns step flags into radio commands.
 * Finish completes the interpolated rows, stops the transmitter and then calls Store. Image,
 * values, current row and transmit state are shared by the methods, and radio state is recorded
 * after the commands succeed.
 */
#include "alignment/AlignmentFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "alignment/AlignmentData.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "serial/RadioCommands.h"

namespace {

using AlignmentData::Copy;

// These two are Member::itemNumber values. SendPointCommands translates them with ItemCodeForImage
// into the model's code for command 0x33, so they are not themselves sent to the radio.
constexpr int kMaxDevItem = 2;
constexpr int kSubAudioItem = 9;
// Channel record byte 0x0F bits 6-7: the transmit sub-audio type (1 CTCSS, 2 DCS).
constexpr ImageItemDescriptor kTxSubAudioType{0, 0x0F, 1, 0xC0, 0, 0};

}  // namespace

// Wide covers points 0-15 and narrow 16-31; a kind other than 1 gives wide. The settings not
// listed here keep the Member defaults: Stop36, Raw, Recalc::MaxDev and AlignItemsWithPage14.
// Transmit mode 1 makes key-up end with 0x36 (0, 0).
AlignmentFrame::Member AlignmentFrame::MaxDev(int kind) {
    const bool narrow = kind == 1;
    return {ChannelAdjust::DialogClass::MaxDev,
            narrow ? 1 : 0,
            narrow ? 16 : 0,
            1,
            kMaxDevItem,
            24,
            40,
            CloneImage::BlockOffset(15, narrow ? 0x305 : 0x304),
            narrow ? 0x49 : 0x48,
            narrow ? 4 : 3,
            636,
            narrow ? "Max Deviation Alignment (Narrow)" : "Max Deviation Alignment (Wide)"};
}

// Transmit mode and item number are -1 because the Receiver sequence never keys up and sends its
// value with 0x32, not with an item code.
AlignmentFrame::Member AlignmentFrame::RxTune() {
    Member m{ChannelAdjust::DialogClass::RXTune1, 0, 0, -1, -1, 32, 43, CloneImage::BlockOffset(15, 0x30C),
             0x50, 11, 241, "RX Sensitivity Alignment"};
    m.sequence = Sequence::Receiver;
    m.recalc = Recalc::Kind;
    m.receiveFrequency = true;
    return m;
}

// Wide covers points 32-47 and narrow 48-63. The transmit mode of -1 is never read, since only
// Stop36 looks at it.
AlignmentFrame::Member AlignmentFrame::Ctcss(int kind) {
    const bool narrow = kind == 1;
    Member m{ChannelAdjust::DialogClass::SubAudioCTCSS,
             narrow ? 1 : 0,
             narrow ? 48 : 32,
             -1,
             kSubAudioItem,
             28,
             42,
             CloneImage::BlockOffset(15, narrow ? 0x309 : 0x308),
             narrow ? 0x4D : 0x4C,
             narrow ? 8 : 7,
             636,
             narrow ? "CTCSS Deviation Alignment (Narrow)" : "CTCSS Deviation Alignment (Wide)"};
    m.sequence = Sequence::NoStop;
    m.defaults = Defaults::UnsetShows31;
    m.recalc = Recalc::SubAudio;
    m.itemsOperation = RadioOperation::AlignItems;
    return m;
}

// Wide covers points 64-79 and narrow 112-127, so the two ranges are not adjacent as they are for
// CTCSS.
AlignmentFrame::Member AlignmentFrame::Dcs(int kind) {
    const bool narrow = kind == 1;
    Member m{ChannelAdjust::DialogClass::SubAudioDCS,
             narrow ? 1 : 0,
             narrow ? 112 : 64,
             -1,
             kSubAudioItem,
             30,
             42,
             CloneImage::BlockOffset(15, narrow ? 0x30B : 0x30A),
             narrow ? 0x4F : 0x4E,
             narrow ? 10 : 9,
             636,
             narrow ? "DCS Deviation Alignment (Narrow)" : "DCS Deviation Alignment (Wide)"};
    m.sequence = Sequence::Dcs37;
    m.defaults = Defaults::UnsetShows31;
    m.recalc = Recalc::DcsSubAudio;
    m.itemsOperation = RadioOperation::AlignItems;
    return m;
}

// The -1 entries of a level switch off the matching steps later: StoredValue returns 0, Store
// skips the header byte and the table, and Defaults::None hides the factory column. The default
// offset of 0 used for those levels is therefore never read.
AlignmentFrame::Member AlignmentFrame::TxPower(int kind, bool specialVariant) {
    struct Level {
        int firstPoint, recordByte, defaultByte, headerByte, calculatorKind;
        const char* title;
    };
    // Low3 and Low1 have no stored value: their rows start at 0 and OK keeps no value.
    static constexpr Level kLevels[4] = {
        {64, 36, 0x302, 0x46, 1, "TX Power Alignment (High)"},
        {16, -1, -1, -1, -1, "TX Power Alignment (Low3)"},
        {0, 38, 0x303, 0x47, 2, "TX Power Alignment (Low)"},
        {0, -1, -1, -1, -1, "TX Power Alignment (Low1)"},
    };
    // An out-of-range kind is pulled to the nearest level, so the table is never indexed outside
    // its four rows; the same clamp is applied to the kind stored in the member.
    const Level& level = kLevels[std::clamp(kind, 0, 3)];
    Member m{ChannelAdjust::DialogClass::TxPower,
             std::clamp(kind, 0, 3),
             level.firstPoint,
             -1,
             -1,
             22,
             level.recordByte,
             level.defaultByte < 0 ? 0 : CloneImage::BlockOffset(15, static_cast<std::size_t>(level.defaultByte)),
             level.headerByte,
             level.calculatorKind,
             636,
             specialVariant && kind == 1 ? "TX Power Alignment (High)" : level.title};
    m.sequence = Sequence::Power;
    m.defaults = level.defaultByte < 0 ? Defaults::None : Defaults::Raw;
    m.recalc = Recalc::TxPower;
    m.itemsOperation = RadioOperation::AlignItems;
    return m;
}

// The image is held by reference and the radio by pointer, so both must outlive the frame. A null
// radio is accepted here, but SendPointCommands then returns false.
AlignmentFrame::AlignmentFrame(CloneImage& image, const Member& member, RadioCommands* radio)
    : image_(image), member_(member), radio_(radio) {
    const auto& item = ItemMap::ChooseLayout(image_, ItemMap::AlignItemsA[member_.maxItem],
                                             ItemMap::AlignItemsB[member_.maxItem]);
    // valueMask takes precedence and mask is the fallback when it is zero. The result serves as a
    // largest value, for example 0x1F gives rows from 0 to 31.
    maximum_ = static_cast<int>(item.valueMask ? item.valueMask : item.mask);
    powerLimits_ = member_.recalc == Recalc::TxPower && Model::IsSpecialVariant(image_);
    for (int r = 0; r < Rows; ++r)
        values_[static_cast<std::size_t>(r)] = std::clamp(StoredValue(r), 0, maximum_);
}

int AlignmentFrame::DialogNumber() const {
    return ChannelAdjust::ClassifyDialog(member_.dialogClass, member_.kind, member_.templateId);
}

// With a maximum of 255 the step is 64 and the labels are 0, 64, 128, 192, 255; with 31 they are
// 0, 8, 16, 24, 31. The last label is the maximum itself, not four steps.
std::array<int, 5> AlignmentFrame::Scale() const {
    const int s = (maximum_ + 1) / 4;
    return {0, s, 2 * s, 3 * s, maximum_};
}

double AlignmentFrame::Frequency(int row) const {
    return member_.receiveFrequency ? CalcPLLFrequency::RxFrequency(image_, Point(row))
                                    : CalcPLLFrequency::TxFrequency(image_, Point(row));
}

// Also returns -1 for a row outside 0-15, so callers can treat -1 as nothing to show.
int AlignmentFrame::DefaultValue(int row) const {
    if (member_.defaults == Defaults::None || row < 0 || row >= Rows) return -1;
    const int value = image_[member_.defaultOffset + 16 * static_cast<std::size_t>(row)];
    // An unset factory byte shows as the layout-A maximum on every layout.
    return member_.defaults == Defaults::UnsetShows31 && value == 255 ? 31 : value;
}

// The row must be valid for the power limit to apply; otherwise the plain maximum is returned. The
// base comes from page-15 offset 0x303 plus 16 per row, whatever the member's own defaultOffset
// is.
int AlignmentFrame::RowLimit(int row) const {
    if (!powerLimits_ || row < 0 || row >= Rows) return maximum_;
    // The special variant's power may rise at most 10 above its factory value,
    // or above the stored value where the factory byte is unset.
    int base = image_[CloneImage::BlockOffset(15, 0x303) + 16 * static_cast<std::size_t>(row)];
    if (base == 255)
        base = static_cast<int>(ItemMap::GetChannelFieldByKind(member_.kind, image_, Point(row)));
    // A base of 120 gives a limit of 130, while a base of 250 gives 255 because 260 would not fit
    // the byte. The item's own maximum still wins when it is lower.
    return std::min({base + 10, 255, maximum_});
}

// The descriptor is built on the spot to read one whole byte at the member's record offset.
int AlignmentFrame::StoredValue(int row) const {
    if (member_.recordByte < 0) return 0;
    const ImageItemDescriptor field{0, static_cast<std::uint32_t>(member_.recordByte), 1, 0xFF, 0, 0};
    return static_cast<int>(ItemMap::ReadChannelField(field, image_, Point(row)));
}

// Rows 7 and 14 are Basic points on each band; the lowest point is row 1 for band types 1 to 3 and
// row 0 otherwise.
bool AlignmentFrame::IsBasicRow(int row) const {
    const auto band = ItemMap::GetBandType(image_);
    const int b = band >= 1 && band <= 3 ? 1 : 0;
    return row == b || row == 7 || row == 14;
}

// While transmitting, the current row alone stays enabled, so its toggle can still stop the
// transmitter.
bool AlignmentFrame::RowEnabled(int row) const {
    if (type_ == AdjType::Basic && !IsBasicRow(row)) return false;
    return !transmitting_ || row == currentRow_;
}

bool AlignmentFrame::ScrollEnabled(int row) const {
    return !(type_ == AdjType::Basic && !IsBasicRow(row));
}

// The receiver has no key-up step that would send its value, so selecting a row must also send the
// value and read the status back.
int AlignmentFrame::SelectFlags() const {
    return member_.sequence == Sequence::Receiver ? Select | Receive | LiveValue | Status : Select | Receive;
}

bool AlignmentFrame::Open() {
    // Starting from Single makes the next call a real change into Basic, which takes the snapshot.
    // If type_ were already Basic, OnAdjType would return early and a later interpolation would
    // use old snapshot data.
    type_ = AdjType::Single;
    OnAdjType(AdjType::Basic);
    visible_ = true;
    currentRow_ = 0;
    return SendPointCommands(SelectFlags(), 0);
}

// Steps run in a fixed order, and the first failure skips the rest and returns false. The method
// does not touch transmitting_ or currentRow_; callers update those from the result.
bool AlignmentFrame::SendPointCommands(int flags, int row) {
    if (!radio_ || row < 0 || row >= Rows) return false;
    RadioCommands& cmd = *radio_;
    const Sequence seq = member_.sequence;
    bool ok = true;
    if (flags & Stop) {
        if (seq == Sequence::Stop36) ok = cmd.Command36Retry(0, 0);
        if (seq == Sequence::Dcs37) ok = cmd.Command37Retry(0);
        // A stop always continues into the receive command, which is what ends transmission for
        // the sequences that have no stop command of their own.
        flags |= Receive;
    }
    if (ok && (flags & Select)) ok = cmd.SelectAlignChannelRetry(Point(row));
    if (ok && (flags & Receive)) ok = cmd.ReceiveRetry();
    if (ok && (flags & Transmit) && seq != Sequence::Receiver) {
        ok = cmd.TransmitRetry();
        // Power is left out because it uses the same command 0x32 for the row's live value in the
        // next step, not for the channel setting.
        if (ok && seq != Sequence::Power)
            ok = cmd.SetAdjustValueRetry(static_cast<int>(ItemMap::GetChannelItem(image_, Point(row))));
        if (ok && seq == Sequence::Stop36 && member_.transmitMode == 0) ok = cmd.Command36Retry(1000, 2);
        if (ok && seq == Sequence::Stop36 && member_.transmitMode == 1) ok = cmd.Command36Retry(0, 0);
        if (ok && seq == Sequence::Dcs37) ok = cmd.Command37Retry(1);
    }
    if (ok && (flags & LiveValue)) {
        if (seq == Sequence::Power || seq == Sequence::Receiver) {
            ok = cmd.SetAdjustValueRetry(Value(row));
        } else {
            const int code = ChannelAdjust::ItemCodeForImage(member_.itemNumber, image_);
            // An item this model has no code for is never sent.
            ok = code >= 0 &&
                 cmd.Command33Retry(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(Value(row)));
        }
    }
    if (ok && (flags & Status)) {
        // The receiver needs a moment to settle on the new value.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::uint8_t status[6] = {};
        ok = cmd.ReadValueRetry(status);
        // A failed read keeps the previous readings, so vcv_ and rssi_ are replaced together or
        // not at all.
        if (ok) {
            vcv_ = status[1];
            rssi_ = status[2];
        }
    }
    return ok;
}

// The value is clamped first and the difference taken afterwards, so in All Freq the other rows
// move by what this row really moved. Each of them is clamped to its own limit. Before Open sets
// visible_, only the one row changes and nothing is sent.
bool AlignmentFrame::SetRowValue(int row, int value) {
    if (row < 0 || row >= Rows) return true;
    value = std::clamp(value, 0, RowLimit(row));
    const int delta = value - Value(row);
    values_[static_cast<std::size_t>(row)] = value;
    if (!visible_) return true;
    if (type_ == AdjType::AllFreq)
        for (int j = 0; j < Rows; ++j)
            if (j != row) values_[static_cast<std::size_t>(j)] = std::clamp(Value(j) + delta, 0, RowLimit(j));
    // The value sent is that of the keyed row, which in All Freq may have moved although another
    // row was edited.
    return transmitting_ ? SendPointCommands(LiveValue, currentRow_) : true;
}

// In All Freq the move is made through the row that would hit its limit first, which keeps the
// spacing between rows when they share one limit. With rows at 100 and 250 and a maximum of 255,
// raising the first by 10 moves the 250 row to 255, so both rise by 5 and the first ends at 105.
bool AlignmentFrame::ApplyRowValue(int row, int value) {
    if (row < 0 || row >= Rows) return true;
    bool ok = true;
    if (type_ != AdjType::AllFreq) {
        ok = SetRowValue(row, value);
    } else {
        const int delta = value - Value(row);
        const int reference = delta > 0 ? HighestRow() : LowestRow();
        ok = SetRowValue(reference, std::clamp(Value(reference) + delta, 0, RowLimit(reference)));
    }
    // The receiver shows at once what the new value brings in.
    if (ok && visible_ && member_.sequence == Sequence::Receiver)
        ok = SendPointCommands(LiveValue | Status, row);
    return ok;
}

// Rows other than the current one are ignored unless All Freq is active. Line steps move by 1,
// page steps by 10, and a thumb move takes the position as the new value.
bool AlignmentFrame::ScrollRow(int row, Scroll code, int position) {
    if (row < 0 || row >= Rows) return true;
    if (type_ != AdjType::AllFreq && row != currentRow_) return true;
    int target = Value(row);
    switch (code) {
        case Scroll::LineLeft:
            target -= 1;
            break;
        case Scroll::LineRight:
            target += 1;
            break;
        case Scroll::PageLeft:
            target -= 10;
            break;
        case Scroll::PageRight:
            target += 10;
            break;
        case Scroll::Thumb:
            target = position;
            break;
        default:
            return true;
    }
    target = std::clamp(target, 0, RowLimit(row));
    // Without this check a scroll against the end of the range would send the same value to the
    // radio again.
    if (row == currentRow_ && target == Value(row)) return true;
    return ApplyRowValue(row, target);
}

// currentRow_ changes only after the radio accepted the selection, so a failure leaves the old row
// current. Selection is ignored while transmitting, which counts as success.
bool AlignmentFrame::SelectRow(int row) {
    if (transmitting_ || row == currentRow_ || row < 0 || row >= Rows) return true;
    if (!SendPointCommands(SelectFlags(), row)) return false;
    currentRow_ = row;
    return true;
}

// Works as a toggle. When idle it keys up on the row; when transmitting it stops, and if another
// row was pressed it then selects that row in receive. Moving transmission to a new row therefore
// takes two presses.
AlignmentFrame::Ptt AlignmentFrame::OnPtt(int row) {
    if (member_.sequence == Sequence::Receiver) return Ptt::Failed;  // the receiver never keys up
    if (!transmitting_) {
        if (!SendPointCommands(Select | Transmit | LiveValue, row)) {
            // The radio may have keyed up before the failure: make sure it did not stay so.
            SendPointCommands(Stop, row);
            return Ptt::Failed;
        }
        transmitting_ = true;
        currentRow_ = row;
        return Ptt::Keyed;
    }
    if (!SendPointCommands(Stop, row)) return Ptt::Failed;
    // Cleared before the selection below, so if that fails the frame still knows that the
    // transmitter has stopped.
    transmitting_ = false;
    if (row != currentRow_) {
        if (!SendPointCommands(Select | Receive, row)) return Ptt::Failed;
        currentRow_ = row;
    }
    return Ptt::Stopped;
}

// On equal values the first such row is returned; HighestRow does the same.
int AlignmentFrame::LowestRow() const {
    return static_cast<int>(std::min_element(values_.begin(), values_.end()) - values_.begin());
}

int AlignmentFrame::HighestRow() const {
    return static_cast<int>(std::max_element(values_.begin(), values_.end()) - values_.begin());
}

// Only entering or leaving Basic has an effect on the rows: entering records the starting points,
// leaving interpolates from them. Switching between All Freq and Single just stores the type.
void AlignmentFrame::OnAdjType(AdjType type) {
    if (type == type_ || (type != AdjType::Basic && type_ != AdjType::Basic)) {
        type_ = type;
        return;
    }
    if (type == AdjType::Basic) {
        SnapshotPoints();
        type_ = type;
        return;
    }
    // Leaving Basic: the other rows follow the Basic points, without the All Freq shift.
    type_ = AdjType::Single;
    InterpolateFromBasic();
    type_ = type;
}

// Keeps the frequencies and values as they were on entering Basic. They are the old curve against
// which the edited Basic points are compared later.
void AlignmentFrame::SnapshotPoints() {
    for (int r = 0; r < Rows; ++r) {
        snapshotFrequency_[static_cast<std::size_t>(r)] = Frequency(r);
        snapshotValue_[static_cast<std::size_t>(r)] = Value(r);
    }
}

// Each point carries its old value, and the three Basic rows also carry their present value and
// are marked known. InterpolateKnownPoints supplies newValue for the others, and the Basic rows
// themselves are not rewritten.
void AlignmentFrame::InterpolateFromBasic() {
    std::array<InterpPoint, 16> points{};
    for (int r = 0; r < Rows; ++r) {
        auto& p = points[static_cast<std::size_t>(r)];
        p.frequency = snapshotFrequency_[static_cast<std::size_t>(r)];
        p.oldValue = snapshotValue_[static_cast<std::size_t>(r)];
        if (IsBasicRow(r)) {
            p.newValue = Value(r);
            p.known = true;
        }
    }
    Util::InterpolateKnownPoints(points);
    for (int r = 0; r < Rows; ++r)
        if (!IsBasicRow(r)) {
            // Rounds halves upward, so 17.5 becomes 18. The clamp is done on the double before the
            // cast, and SetRowValue then applies the row's own limit, which may be lower.
            const double v = std::floor(points[static_cast<std::size_t>(r)].newValue + 0.5);
            SetRowValue(r, static_cast<int>(std::clamp(v, 0.0, static_cast<double>(maximum_))));
        }
}

bool AlignmentFrame::StopTransmit() {
    // currentRow_ is -1 until Open has run, and SendPointCommands rejects negative rows, so row 0
    // stands in.
    if (!transmitting_) return SendPointCommands(Stop, std::max(currentRow_, 0));
    if (!SendPointCommands(Stop, currentRow_)) return false;
    transmitting_ = false;
    return true;
}

bool AlignmentFrame::StopForCancel() {
    // A receiving radio is left as it is: a radio that no longer answers
    // must not keep the dialog from closing.
    return !transmitting_ || StopTransmit();
}

// Switching to All Freq is what triggers the interpolation if the frame is still in Basic. Store
// must follow the stop, so that a radio that does not answer leaves the image untouched. After
// such a failure the rows stay completed, and a second call does not interpolate again.
bool AlignmentFrame::Finish() {
    OnAdjType(AdjType::AllFreq);
    if (!StopTransmit()) return false;
    Store();
    return true;
}

// The order matters: header byte and table are written first, then the copy between the page-14
// and EEPROM blocks, then the channel recalculation, and both checksums last. Members with no
// stored value skip the first two steps but still run the rest.
void AlignmentFrame::Store() {
    if (member_.headerByte >= 0) {
        // Row 7 is the middle Basic point, and its value alone represents the member in the header
        // byte.
        AlignmentData::WriteHeaderByte(image_, member_.headerByte, static_cast<std::uint32_t>(Value(7)));
    }
    if (member_.calculatorKind >= 0) {
        std::array<AdjustmentInput, 16> rows{};
        for (int r = 0; r < Rows; ++r) rows[static_cast<std::size_t>(r)] = {Frequency(r), Value(r)};
        CalcPLLFrequency::StoreAdjustmentTable(rows, member_.calculatorKind, image_);
    }
    AlignmentData::CopyBlockAndTable(image_, Copy::Page14, image_, Copy::Eeprom);
    switch (member_.recalc) {
        case Recalc::MaxDev:
            CalcPLLFrequency::RecalcMaxDevAll(image_);
            break;
        case Recalc::Kind:
            CalcPLLFrequency::RecalcKindAll(image_, member_.calculatorKind);
            break;
        case Recalc::SubAudio:
            CalcPLLFrequency::ApplyChannelAdjustment(image_);
            break;
        case Recalc::DcsSubAudio: {
            // The points' channels are computed as DCS channels, then keep the
            // transmit sub-audio type they had.
            std::array<std::uint32_t, Rows> types{};
            for (int r = 0; r < Rows; ++r) {
                types[static_cast<std::size_t>(r)] = ItemMap::ReadChannelField(kTxSubAudioType, image_, Point(r));
                ItemMap::WriteChannelField(kTxSubAudioType, image_, Point(r), 2);
            }
            CalcPLLFrequency::ApplyChannelAdjustment(image_);
            for (int r = 0; r < Rows; ++r)
                ItemMap::WriteChannelField(kTxSubAudioType, image_, Point(r), types[static_cast<std::size_t>(r)]);
            break;
        }
        case Recalc::TxPower:
            CalcPLLFrequency::RecalcTxPowerAll(image_);
            break;
    }
    AlignmentData::UpdateAlignChecksum(image_, Copy::Eeprom);
    AlignmentData::UpdateAlignChecksum(image_, Copy::Page14);
}

// An invalid row also gives the dashes. The tone is held in tenths of a hertz with the low byte at
// 0x10: high 3 and low 117 make 885, shown as "88.5".
std::string AlignmentFrame::TargetTone(int row) const {
    if (row < 0 || row >= Rows || ItemMap::ReadChannelField(kTxSubAudioType, image_, Point(row)) != 1)
        return "-----";
    const ImageItemDescriptor tone{0, 0x10, 1, 0xFF, 0, 0}, toneHigh{0, 0x11, 1, 0xFF, 0, 0};
    const double hz = (ItemMap::ReadChannelField(toneHigh, image_, Point(row)) * 256.0 +
                       ItemMap::ReadChannelField(tone, image_, Point(row))) /
                      10.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", hz);
    return text;
}

// Values are in tenths of a watt. Outside the higher class, kind 0 gives 50, shown as "5.0", and
// the other kinds give 10, shown as "1.0".
std::string AlignmentFrame::TargetPower() const {
    // Radios of the higher power class aim at 25 W on every level.
    const std::uint8_t hw0 = image_[CloneImage::BlockOffset(8, 0)], hw6 = image_[CloneImage::BlockOffset(8, 6)];
    const bool high = (hw0 & 0x30) == 0 && (hw6 >> 4) < 4;
    const int value = high ? 250 : member_.kind == 0 ? 50 : 10;
    char text[32];
    std::snprintf(text, sizeof text, "%0.1f", value * 0.1);
    return text;
}
