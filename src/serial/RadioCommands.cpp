/*
 * Repeats the single exchanges of RadioCommandLink until one succeeds or the tries run out. The
 * EEPROM and flash transfers each have a loop that checks the cancel flag first, while most other
 * commands share ShortCommand, which builds the frame once and resends it until an ACK comes.
 * ReadValueRetry and ReadFlashValue loop for themselves because their answers carry data. A try
 * can fail after the radio has acted, for instance when the ACK is lost, so a command may reach
 * the radio more than once.
 */
#include "serial/RadioCommands.h"

#include <vector>

#include "image/CloneImage.h"
#include "image/ItemMap.h"
#include "serial/RadioFrame.h"

bool RadioCommands::EepromReadRetry(std::uint16_t first, int count, std::uint8_t* words) {
    for (int t = 0; t < ReadTries; ++t) {
        if (Cancelled()) return false;
        if (EepromReadWords(first, count, words)) return true;
    }
    return false;
}

// The tries count for the whole run of words, not for each word. If the third of four words fails,
// the inner loop stops and the next try writes all four again, so true means that one pass
// confirmed every word.
bool RadioCommands::EepromWriteRetry(std::uint16_t first, int count, const std::uint8_t* words) {
    for (int t = 0; t < WriteTries; ++t) {
        if (Cancelled()) return false;
        bool ok = true;
        for (int i = 0; i < count && ok; ++i)
            ok = EepromWrite(static_cast<std::uint16_t>(first + i), words + 2 * i);
        if (ok) return true;
    }
    return false;
}

bool RadioCommands::FlashPageReadRetry(std::uint16_t page, std::uint8_t* buffer) {
    for (int t = 0; t < ReadTries; ++t) {
        if (Cancelled()) return false;
        if (FlashPageRead(page, buffer)) return true;
    }
    return false;
}

bool RadioCommands::FlashPageWriteRetry(std::uint16_t page, const std::uint8_t* buffer) {
    for (int t = 0; t < WriteTries; ++t) {
        if (Cancelled()) return false;
        if (FlashPageWrite(page, buffer)) return true;
    }
    return false;
}

// `waitMs` applies to each try, so three silent tries take about three times as long. The cancel
// flag is not looked at.
bool RadioCommands::ShortCommand(std::uint8_t code, std::initializer_list<std::uint8_t> payload,
                                     int tries, double waitMs, const std::function<void()>& pump) {
    const auto frame = RadioFrame::Build(code, payload);
    for (int t = 0; t < tries; ++t)
        if (SendCommandAck(frame.data(), static_cast<int>(frame.size()), waitMs, pump)) return true;
    return false;
}

bool RadioCommands::SelectAlignPointRetry(std::uint8_t a, std::uint8_t b) {
    return ShortCommand(0x30, {a, b}, CommandTries, Timing().shortCommandMs);
}

// Splits the channel into two bytes: channel 37 is sent as 2 and 5. The range is not checked here.
bool RadioCommands::SelectAlignChannelRetry(int channel) {
    return SelectAlignPointRetry(static_cast<std::uint8_t>(channel / 16),
                                 static_cast<std::uint8_t>(channel % 16));
}

// The reply is 10 bytes: command, length (2), six values and the checksum. `six` is filled only
// from a reply that passed the check.
bool RadioCommands::ReadValueRetry(std::uint8_t* six) {
    const auto frame = RadioFrame::Build(0x31, {});
    for (int t = 0; t < CommandTries; ++t) {
        if (!CmdSend(frame.data(), static_cast<int>(frame.size()), Timing().shortCommandMs)) continue;
        std::uint8_t reply[10] = {};
        if (ReadBufferTimeout(reply, sizeof reply, Timing().shortCommandMs) != sizeof reply) {
            Diagnostic("ReadBuffer() error. receive");
            continue;
        }
        if (!RadioFrame::IsValidReply(reply, sizeof reply, 0x31)) {
            Diagnostic("check sum error.");
            continue;
        }
        for (int i = 0; i < 6; ++i) six[i] = reply[3 + i];
        return true;
    }
    return false;
}

// Only the low 8 bits are sent: -1 goes out as FF and 256 as 00.
bool RadioCommands::SetAdjustValueRetry(int value) {
    return ShortCommand(0x32, {static_cast<std::uint8_t>(value & 0xFF)}, CommandTries,
                        Timing().shortCommandMs);
}

bool RadioCommands::TransmitRetry() {
    return ShortCommand(0x34, {}, CommandTries, Timing().shortCommandMs);
}

bool RadioCommands::ReceiveRetry() {
    return ShortCommand(0x35, {}, ReceiveTries, Timing().shortCommandMs);
}

bool RadioCommands::Command36Retry(std::uint16_t value, std::uint8_t byte) {
    return ShortCommand(
        0x36, {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF), byte},
        CommandTries, Timing().shortCommandMs);
}

bool RadioCommands::Command37Retry(std::uint8_t byte) {
    return ShortCommand(0x37, {byte}, CommandTries, Timing().shortCommandMs);
}

bool RadioCommands::Command33Retry(std::uint8_t a, std::uint8_t b) {
    return ShortCommand(0x33, {a, b}, CommandTries, Timing().shortCommandMs);
}

bool RadioCommands::ReadFlashValue(int kind, int& value, int channel) {
    value = 0;
    int recordByte = 0;
    switch (kind) {
        case 2:
            recordByte = 40;
            break;
        case 3:
            recordByte = 41;
            break;
        case 9:
            recordByte = 42;
            break;
        default:
            return false;
    }
    if (channel < 0 || channel >= ItemMap::ChannelCount) return false;
    // Channel records lie back to back from page 0, so the record's byte offset divided by 1,024
    // gives its page.
    const int page = channel * ItemMap::ChannelRecordSize / static_cast<int>(RadioFrame::PageSize);
    CloneImage scratch;
    // The page goes to its own offset in the scratch image because ReadChannelField works out the
    // record's position from the channel number.
    std::uint8_t* buffer = scratch.data() + CloneImage::BlockOffset(static_cast<std::size_t>(page));
    for (int t = 0; t < CommandTries; ++t) {
        // Passing false keeps a cancel flag left set by an earlier operation from stopping this
        // read.
        if (!FlashPageRead(static_cast<std::uint16_t>(page), buffer, false)) continue;
        const ImageItemDescriptor field{0, static_cast<std::uint32_t>(recordByte), 1, 0xFF, 0, 0};
        value = static_cast<int>(ItemMap::ReadChannelField(field, scratch, channel));
        return true;
    }
    return false;
}

// The result of Drain is not used here: CmdSend drains again at every try and fails that try if it
// cannot.
bool RadioCommands::Command3CRetry(std::uint8_t byte) {
    // The radio may still be sending from the previous step: start clean.
    Drain();
    PurgeOutput();
    return ShortCommand(0x3C, {byte}, CommandTries, Timing().shortCommandMs);
}

bool RadioCommands::Command3DOnRetry() {
    return ShortCommand(0x3D, {0x01}, CommandTries, Timing().shortCommandMs);
}

bool RadioCommands::Command3DOffRetry() {
    return ShortCommand(0x3D, {0x00}, CommandTries, Timing().shortCommandMs);
}

bool RadioCommands::Command3ERetry(std::uint16_t value, std::uint16_t count,
                                       const std::function<void()>& pump) {
    // The wait grows with `count`: 100 gives 750 units, or 6,000 ms at 8 ms each, before Budget is
    // applied. It is also the back-off after a bad echo.
    const double wait = Timing().Budget((count * 5.0 + 250.0) * Timing().longCommandUnitMs);
    return ShortCommand(0x3E,
                        {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF),
                         static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count & 0xFF)},
                        CommandTries, wait, pump);
}
