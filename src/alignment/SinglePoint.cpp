/*
 * Aligns one deviation or frequency value at a single point, with the radio transmitting while the
 * user adjusts it. The constructor takes the starting value from the image, SetValue changes it
 * and, during transmission, sends it to the radio, and OnPtt switches between transmit and
 * receive. SendCommands turns flags into the radio commands for these steps. The value reaches the
 * image only in Finish, after the radio has confirmed that it stopped; transmitting_ records the
 * last confirmed state.
 */
#include "alignment/SinglePoint.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "alignment/AlignmentData.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "serial/RadioCommands.h"

namespace {

using AlignmentData::Copy;

constexpr int kToneItem = 5;  // live item of DTMF and sequential-tone deviation

}  // namespace

SinglePoint::Spec SinglePoint::For(Kind kind) {
    switch (kind) {
        case Kind::Frequency:
            return {kind, ChannelAdjust::DialogClass::Frequency, 235, "Frequency Alignment", 10, 0x39, 0x289,
                    RadioOperation::AlignItemsWithReference};
        case Kind::SeqTone:
            return {kind, ChannelAdjust::DialogClass::SeqTone, 235, "Sequential Tone Deviation Alignment", 8,
                    0x37, 0x287, RadioOperation::AlignItems};
        // An unlisted kind is stored as Dtmf too, so the later tests on the kind agree with the
        // bytes chosen here.
        case Kind::Dtmf:
        default:
            return {Kind::Dtmf, ChannelAdjust::DialogClass::DTMF, 235, "DTMF Alignment", 7, 0x36, 0x286,
                    RadioOperation::AlignItems};
    }
}

SinglePoint::SinglePoint(CloneImage& image, Kind kind, RadioCommands* radio, int point)
    : image_(image), spec_(For(kind)), radio_(radio), point_(point) {
    const auto& item =
        ItemMap::ChooseLayout(image_, ItemMap::AlignItemsA[spec_.maxItem], ItemMap::AlignItemsB[spec_.maxItem]);
    // The mask also serves as the largest value: a mask of 0x0F gives a range of 0 to 15. The
    // stored value is clamped into it.
    maximum_ = static_cast<int>(item.valueMask ? item.valueMask : item.mask);
    value_ = std::clamp(HeaderValue(), 0, maximum_);
}

int SinglePoint::DialogNumber() const {
    return ChannelAdjust::ClassifyDialog(spec_.dialogClass, 0, spec_.templateId);
}

std::array<int, 5> SinglePoint::Scale() const {
    // A maximum of 15 gives 0, 4, 8, 12, 15 and one of 255 gives 0, 64, 128, 192, 255. The last
    // mark is the maximum itself, because four steps would overshoot it by one.
    const int s = (maximum_ + 1) / 4;
    return {0, s, 2 * s, 3 * s, maximum_};
}

double SinglePoint::Frequency() const {
    return CalcPLLFrequency::TxFrequency(image_, point_);
}

int SinglePoint::HeaderValue() const {
    return static_cast<int>(AlignmentData::ReadHeaderByte(image_, spec_.headerByte));
}

int SinglePoint::DefaultValue() const {
    const int value = image_[CloneImage::BlockOffset(15, static_cast<std::size_t>(spec_.defaultByte))];
    // Layout A keeps the deviations in the low four bits.
    return maximum_ == 15 ? (value & 0x0F) : value;
}

// The flags are handled in the fixed order stop, receive, transmit, live value, however they are
// combined, and the first failure skips the rest. Without a radio the result is false even for no
// flags.
bool SinglePoint::SendCommands(int flags) {
    if (!radio_) return false;
    RadioCommands& cmd = *radio_;
    const bool frequency = spec_.kind == Kind::Frequency;
    bool ok = true;
    // Frequency alignment starts no tone on transmit, so it has none to stop.
    if ((flags & Stop) && !frequency) ok = cmd.Command36Retry(0, 0);
    if (ok && (flags & Receive)) ok = cmd.ReceiveRetry();
    if (ok && (flags & Transmit)) {
        ok = cmd.TransmitRetry();
        const int setting = spec_.kind == Kind::SeqTone ? image_[0x47]
                                                        : static_cast<int>(ItemMap::GetChannelItem(image_, point_));
        if (ok) ok = cmd.SetAdjustValueRetry(setting);
        if (ok && spec_.kind == Kind::Dtmf) ok = cmd.Command36Retry(0xFF0A, 8);
        if (ok && spec_.kind == Kind::SeqTone) ok = cmd.Command36Retry(1000, 0);
    }
    if (ok && (flags & LiveValue)) {
        // The radio needs a moment after key-up or the last value.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (frequency) {
            ok = cmd.Command3CRetry(static_cast<std::uint8_t>(value_));
        } else {
            const int code = ChannelAdjust::ItemCodeForImage(kToneItem, image_);
            // An image whose type has no code for the tone item fails here without sending the
            // value.
            ok = code >= 0 && cmd.Command33Retry(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(value_));
        }
    }
    return ok;
}

bool SinglePoint::SetValue(int value) {
    value_ = std::clamp(value, 0, maximum_);
    // While the radio is not transmitting the value is only kept, and the next key-up sends it. A
    // failed send does not undo the change to value_.
    return open_ && transmitting_ ? SendCommands(LiveValue) : true;
}

SinglePoint::Ptt SinglePoint::OnPtt() {
    if (!transmitting_) {
        if (!SendCommands(Transmit | LiveValue)) {
            // The radio may have keyed up before the failure: make sure it did not stay so.
            SendCommands(Stop | Receive);
            return Ptt::Failed;
        }
        transmitting_ = true;
        return Ptt::Keyed;
    }
    // On failure transmitting_ stays true, so the next press tries to stop again instead of keying
    // up.
    if (!SendCommands(Stop | Receive)) return Ptt::Failed;
    transmitting_ = false;
    return Ptt::Stopped;
}

bool SinglePoint::StopTransmit() {
    // Sent even when transmitting_ is false, so a missing or silent radio makes this fail, and
    // Finish with it.
    if (!SendCommands(Stop | Receive)) return false;
    transmitting_ = false;
    return true;
}

bool SinglePoint::StopForCancel() {
    // A receiving radio is left as it is: a radio that no longer answers
    // must not keep the dialog from closing.
    return !transmitting_ || StopTransmit();
}

bool SinglePoint::Finish() {
    // A radio that cannot be stopped leaves the image untouched.
    if (!StopTransmit()) return false;
    AlignmentData::WriteHeaderByte(image_, spec_.headerByte, static_cast<std::uint32_t>(value_));
    // The frequency's operation also writes flash page 14, so that page takes the EEPROM copy
    // after the new value is in place. The tone kinds use an operation that leaves page 14 out.
    if (spec_.kind == Kind::Frequency) {
        AlignmentData::CopyBlockAndTable(image_, Copy::Page14, image_, Copy::Eeprom);
        AlignmentData::UpdateAlignChecksum(image_, Copy::Page14);
    }
    // The checksum comes last because it has to cover the value just written.
    AlignmentData::UpdateAlignChecksum(image_, Copy::Eeprom);
    return true;
}
