/*
 * Carries out one try of each exchange with the radio. A transfer builds its frame, hands it to
 * CmdSend, which clears the line, writes the frame and compares the echo, and then reads either a
 * checked reply frame through ReadReply or a lone ACK byte. The flag lastReadUnanswered_ links
 * these steps: a read clears it, CmdSend or ReadReply may set it, and ProbeModel uses it to tell
 * silence from a spoilt answer. PowerOnHandshake comes before the transfers, since a radio that is
 * still beaconing does not answer requests.
 */
#include "serial/RadioCommandLink.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "image/CloneImage.h"
#include "image/ImageHost.h"
#include "image/ItemMap.h"
#include "image/Model.h"
#include "serial/RadioFrame.h"
#include "serial/RadioItems.h"

namespace {

using Clock = std::chrono::steady_clock;

// Addresses travel high byte first: word 0x01FF goes out as 01 FF.
std::uint8_t Hi(unsigned v) {
    return static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
std::uint8_t Lo(unsigned v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}

// The echo read as `got` bytes: the frame's first bytes with one or more
// beacons ahead of them or among them.
bool BeaconsInEcho(const std::uint8_t* echo, int got, const std::uint8_t* frame, int length) {
    // Each byte is first tried as the next frame byte, so a 'P' that belongs to the frame is not
    // counted as a beacon. For a frame F0 00 05, an echo of 50 F0 50 gives one match and two
    // beacons, hence true.
    int matched = 0, beacons = 0;
    for (int i = 0; i < got; ++i) {
        if (matched < length && echo[i] == frame[matched])
            ++matched;
        else if (echo[i] == RadioFrame::Beacon)
            ++beacons;
        else
            return false;
    }
    // The whole frame need not have matched: the echo is read only up to the frame's length, so
    // each beacon pushes one frame byte out of what was read.
    return beacons > 0;
}

}  // namespace

void RadioCommandLink::Diagnostic(const char* text) const {
    Host().Log(text);
}

bool RadioCommandLink::CmdSend(const std::uint8_t* frame, int length, double backoffMs, bool cancellable) {
    // Bytes left from an earlier exchange would be taken for this frame's echo, so the line is
    // cleared before writing.
    if (!Drain()) return false;
    PurgeOutput();
    if (WriteBuffer(frame, length) < length) {
        Diagnostic("WriteBuffer() error.");
        return false;
    }
    // Sized for the longest frame built here, a flash page write of 1,030 bytes.
    std::array<std::uint8_t, RadioFrame::PageWriteFrameSize> echo{};
    if (length > static_cast<int>(echo.size())) return false;
    const double budget = Timing().Budget(Timing().echoMsPerByte * length);
    const int got = ReadEcho(echo.data(), length, budget, CancelFor(cancellable));
    if (got != length || std::memcmp(echo.data(), frame, static_cast<std::size_t>(length)) != 0) {
        Diagnostic("ReadBuffer() error. echoback");
        // Beacons in the echo: the radio was beaconing as the frame went out,
        // so it is not in a programming connection and does not answer.
        if (BeaconsInEcho(echo.data(), got, frame, length)) lastReadUnanswered_ = true;
        // The retry loops call again at once, so this pause spaces the tries after a bad echo.
        Pause(backoffMs, CancelFor(cancellable));
        return false;
    }
    return true;
}

// `waitMs` serves twice: as the back-off after a bad echo and as the limit for the ACK. `pump` is
// handed to the ACK wait only, not to the echo check. A NAK or other byte fails without a
// diagnostic.
bool RadioCommandLink::SendCommandAck(const std::uint8_t* frame, int length, double waitMs,
                                  const std::function<void()>& pump) {
    if (!CmdSend(frame, length, waitMs)) return false;
    std::uint8_t ack = 0;
    if (ReadBufferTimeout(&ack, 1, waitMs, pump) != 1) {
        Diagnostic("ReadBuffer() error. receive");
        return false;
    }
    return ack == RadioFrame::Ack;
}

// Takes a reply of exactly `length` bytes. When nothing arrives, the test for beacons runs over an
// empty range and is true, so silence counts as unanswered just as a few beacons do; a single
// other byte makes it a spoilt reply instead.
bool RadioCommandLink::ReadReply(std::uint8_t* reply, int length, double budgetMs, std::uint8_t command,
                             bool cancellable) {
    const int got = ReadBufferTimeout(reply, length, budgetMs, {}, CancelFor(cancellable));
    // Beacons are no answer either: the radio never took the handshake
    // answer and still waits for one.
    lastReadUnanswered_ = got < length && std::all_of(reply, reply + got, [](std::uint8_t b) {
        return b == RadioFrame::Beacon;
    });
    if (got != length) {
        char line[64];
        std::snprintf(line, sizeof line, "ReadBuffer() error. receive. len=%d", got);
        Diagnostic(line);
        return false;
    }
    if (!RadioFrame::IsValidReply(reply, static_cast<std::size_t>(length), command)) {
        Diagnostic("check sum error.");
        return false;
    }
    return true;
}

bool RadioCommandLink::EepromRead(std::uint16_t word, std::uint8_t* data) {
    const auto frame = RadioFrame::Build(RadioFrame::EepromReadCode, {Hi(word), Lo(word), 0x00, 0x00});
    // CmdSend only ever sets this flag, so a true left by an earlier read would survive an echo
    // failure in this one.
    lastReadUnanswered_ = false;
    Pause(Timing().preReadPauseMs, &cancel_);
    if (!CmdSend(frame.data(), static_cast<int>(frame.size()), Timing().eepromReadReplyMs, true)) {
        char line[48];
        std::snprintf(line, sizeof line, "CmdSend() error. eeprom addr=%04X", word);
        Diagnostic(line);
        return false;
    }
    std::uint8_t reply[RadioFrame::WordReplySize];
    if (!ReadReply(reply, sizeof reply, Timing().eepromReadReplyMs, RadioFrame::EepromReadCode, true))
        return false;
    // Bytes 0 to 2 of the reply are the command and the length; the word follows, and the checksum
    // ends it. `data` stays untouched when the read fails.
    data[0] = reply[3];
    data[1] = reply[4];
    return true;
}

// Success takes three checks in turn: the echo matches, the reply has the right code and checksum,
// and the word it carries equals the one sent.
bool RadioCommandLink::EepromWrite(std::uint16_t word, const std::uint8_t* data) {
    const auto frame = RadioFrame::Build(RadioFrame::EepromWriteCode, {Hi(word), Lo(word), data[0], data[1]});
    if (!CmdSend(frame.data(), static_cast<int>(frame.size()), Timing().eepromWriteReplyMs, true)) {
        char line[48];
        std::snprintf(line, sizeof line, "CmdSend() error. eeprom addr=%04X", word);
        Diagnostic(line);
        return false;
    }
    std::uint8_t reply[RadioFrame::WordReplySize];
    if (!ReadReply(reply, sizeof reply, Timing().eepromWriteReplyMs, RadioFrame::EepromWriteCode, true))
        return false;
    // The radio answers with what it stored: anything else is a failed write.
    return reply[3] == data[0] && reply[4] == data[1];
}

// `data` must have room for 1,024 bytes. The reply is collected in a buffer of its own and copied
// only after its checksum holds, so a failed try leaves the caller's page as it was.
bool RadioCommandLink::FlashPageRead(std::uint16_t page, std::uint8_t* data, bool cancellable) {
    const auto frame = RadioFrame::Build(RadioFrame::FlashReadCode, {Hi(page), Lo(page)});
    lastReadUnanswered_ = false;
    Pause(Timing().preReadPauseMs, CancelFor(cancellable));
    if (!CmdSend(frame.data(), static_cast<int>(frame.size()), Timing().flashReadReplyMs, cancellable)) {
        char line[48];
        std::snprintf(line, sizeof line, "CmdSend() error. flash Page=%02X", page);
        Diagnostic(line);
        return false;
    }
    std::vector<std::uint8_t> reply(RadioFrame::PageReplySize);
    if (!ReadReply(reply.data(), static_cast<int>(reply.size()), Timing().flashReadReplyMs,
                   RadioFrame::FlashReadCode, cancellable))
        return false;
    std::memcpy(data, reply.data() + 3, RadioFrame::PageSize);
    return true;
}

// The payload is the page number and 1,024 data bytes, 1,026 in all; with the checksum the length
// field is 1,027, sent as 04 03. The radio answers with one ACK byte and not a frame, so the
// stored data is not compared as it is in EepromWrite.
bool RadioCommandLink::FlashPageWrite(std::uint16_t page, const std::uint8_t* data) {
    std::vector<std::uint8_t> payload(2 + RadioFrame::PageSize);
    payload[0] = Hi(page);
    payload[1] = Lo(page);
    std::memcpy(payload.data() + 2, data, RadioFrame::PageSize);
    const auto frame = RadioFrame::Build(RadioFrame::FlashWriteCode, payload.data(), payload.size());
    if (!CmdSend(frame.data(), static_cast<int>(frame.size()), Timing().flashWriteBackoffMs, true)) {
        char line[48];
        std::snprintf(line, sizeof line, "CmdSend() error. flash Page=%02X", page);
        Diagnostic(line);
        return false;
    }
    std::uint8_t ack = 0;
    if (ReadBufferTimeout(&ack, 1, Timing().flashWriteAckMs, {}, &cancel_) != 1) {
        Diagnostic("ReadBuffer() error. receive");
        return false;
    }
    return ack == RadioFrame::Ack;
}

// Word first + i lands at data + 2 * i, so `data` needs 2 * count bytes. Words read before a
// failure remain in it.
bool RadioCommandLink::EepromReadWords(std::uint16_t first, int count, std::uint8_t* data) {
    for (int i = 0; i < count; ++i)
        if (!EepromRead(static_cast<std::uint16_t>(first + i), data + 2 * i)) return false;
    return true;
}

// Reads exactly one page, and the cancel flag applies.
bool RadioCommandLink::FlashReadPages(std::uint16_t page, std::uint8_t* data) {
    return FlashPageRead(page, data);
}

bool RadioCommandLink::PowerOnHandshake(int answerMode, double waitMs) {
    std::uint8_t answer = 0;
    if (answerMode == 0 || answerMode == 2)
        answer = '@';
    else if (answerMode == 1)
        answer = '0';
    else
        return false;
    if (!Drain()) return false;
    PurgeOutput();
    const auto start = Clock::now();
    // The wait is cut into slices of handshakeByteMs so that the time limit and the cancel flag
    // are looked at in between. Bytes other than the beacon are dropped.
    while (std::chrono::duration<double, std::milli>(Clock::now() - start).count() < waitMs) {
        std::uint8_t byte = 0;
        const int got = ReadBufferTimeout(&byte, 1, Timing().handshakeByteMs, {}, &cancel_);
        if (got == 1 && byte == RadioFrame::Beacon) {
            if (WriteBuffer(&answer, 1) != 1) return false;
            if (stateSink_) stateSink_(0);
            // The answer's own echo shows it has left: the next request
            // purges what is still unsent. Beacons the radio sent before it
            // took the answer may come first.
            const auto sent = Clock::now();
            // One time limit covers all the beacons skipped here, so a radio that keeps beaconing
            // cannot hold the loop. The handshake counts as done even if the echo is not seen.
            double left = Timing().handshakeEchoMs;
            std::uint8_t echo = 0;
            while (left > 0 && ReadEcho(&echo, 1, left) == 1 && echo == RadioFrame::Beacon)
                left = Timing().handshakeEchoMs -
                       std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
            return true;
        }
        if (Cancelled()) return false;
    }
    return false;
}

// Sent without the cancel flag, so that a cancelled operation can still end the connection. The
// frame is 38 00 01 39, and no back-off follows a bad echo.
bool RadioCommandLink::SendEnd() {
    const auto frame = RadioFrame::Build(RadioFrame::EndCode, {});
    return CmdSend(frame.data(), static_cast<int>(frame.size()), 0.0);
}

bool RadioCommandLink::IsSeriesModelCode(std::uint32_t field) {
    return Model::IsSeriesModelCode(field >> 16);
}

// The page is read into its own place in a scratch image, so that the item map finds the model
// code at its usual offset. There is one try only.
RadioCommandLink::ProbeResult RadioCommandLink::ProbeModel() {
    CloneImage scratch;
    std::uint8_t* page8 = scratch.data() + CloneImage::BlockOffset(8);
    if (!FlashReadPages(8, page8))
        return LastReadUnanswered() ? ProbeResult::NoAnswer : ProbeResult::ReadFailed;
    return IsSeriesModelCode(ItemMap::ReadImageField(RadioItems::ModelCodeField, scratch))
               ? ProbeResult::Ok
               : ProbeResult::WrongModel;
}
