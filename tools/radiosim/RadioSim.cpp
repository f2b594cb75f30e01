/*
 * Plays the radio's side of the programming cable on a pseudo-terminal, so that a program can open
 * the slave port and talk to it as to a serial line. A thread started by Start runs Serve, which
 * sends beacons, hands received bytes through OnByte and TakeByte to OnFrame, and writes out
 * queued bytes when they fall due. Memory, faults, queues, state and log are shared with the
 * callers' threads under mutex_; helpers such as Queue and Flush take no lock and count on their
 * caller holding it. Faults set beforehand spoil chosen handshakes, echoes or replies. The
 * functions at the end build memory images to load, sound or deliberately damaged.
 */
#include "RadioSim.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "image/ItemAccessors.h"
#include "image/ItemsSystem.h"

namespace RadioSim {

namespace {

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kBeacon = 'P';  // the power-on beacon
constexpr std::uint8_t kNotAck = 0x16;
constexpr std::size_t kPage = 1024;
constexpr std::size_t kMaxFrameLength = kPage + 3;  // page write: page number, data, checksum
// A longer silence inside a frame makes TakeByte drop the part received so far.
constexpr auto kResyncGap = std::chrono::milliseconds(100);
// The model code of page 8 and the value a wrong radio shows there.
constexpr std::size_t kModelCodeOffset = CloneImage::BlockOffset(8, 0x106);
constexpr std::uint8_t kWrongModel[2] = {0x12, 0x34};

// The sum wraps at 256: 0xF0 and 0x20 give 0x110, returned as 0x10.
std::uint8_t Sum(const std::uint8_t* data, std::size_t count) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += data[i];
    return static_cast<std::uint8_t>(sum);
}

// Builds command, length (high byte first), data and checksum. The length counts the data plus the
// checksum: 2 data bytes give length 3 and a frame of 6 bytes, and a page of 1024 gives 0x0401 and
// 1028 bytes. The spare last byte is removed before summing, so the checksum lands right behind
// the data and covers the command and length too.
std::vector<std::uint8_t> Reply(std::uint8_t command, const std::uint8_t* data, std::size_t count) {
    std::vector<std::uint8_t> frame(count + 4);
    frame[0] = command;
    frame[1] = static_cast<std::uint8_t>((count + 1) >> 8);
    frame[2] = static_cast<std::uint8_t>((count + 1) & 0xFF);
    std::copy(data, data + count, frame.begin() + 3);
    frame.pop_back();
    frame.push_back(Sum(frame.data(), frame.size()));
    return frame;
}

// Decides on the first byte alone, so that TakeByte can refuse a frame before its length arrives.
// A code accepted here without a case of its own in OnFrame ends in the default branch there.
bool KnownCommand(std::uint8_t c) {
    return c == 0xF0 || c == 0xF1 || c == 0xF6 || c == 0xF7 || (c >= 0x30 && c <= 0x3E);
}

// Faults that describe the radio rather than one frame.
bool IsStanding(FaultKind kind) {
    // FaultActive finds these by their mere presence in the list, so their fromFrame and count
    // have no effect.
    return kind == FaultKind::NoBeacon || kind == FaultKind::WrongModelCode;
}

// Counted per handshake answer or byte heard while beaconing, not per frame.
bool IsPerEvent(FaultKind kind) {
    // TakeByte skips these when it picks a frame's faults; otherwise ordinary frames would use up
    // their counts.
    return kind == FaultKind::AnswerLost || kind == FaultKind::BeaconAhead ||
           kind == FaultKind::AnswerTakenLate;
}

}  // namespace

// With both options set, startOff wins because it is applied last.
Simulator::Simulator(const Options& options) : options_(options) {
    if (options_.startConnected) state_ = State::Programming;
    if (options_.startOff) state_ = State::Off;
}

Simulator::~Simulator() {
    Stop();
}

// The master is made non-blocking because Flush writes to it with mutex_ held: a full line must
// give an error there, not stall the callers waiting for the lock. PortPath has the slave's name
// once this has succeeded.
bool Simulator::Start() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) return false;
    char name[128];
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, name, sizeof name) != 0) {
        ::close(master_);
        // Keeps Stop from closing the same descriptor again.
        master_ = -1;
        return false;
    }
    path_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Make the line raw at once (a cooked line would echo the beacon back
    // to us); the setting outlives this open. The slave is not held: the
    // master then sees a hang-up whenever no program holds the port.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave >= 0) {
        termios t{};
        if (::tcgetattr(slave, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(slave, TCSANOW, &t);
        }
        ::close(slave);
    }
    // The fields from here on are set without the lock, which is sound only because the thread
    // does not run yet.
    portHeld_ = false;
    start_ = Clock::now();
    nextBeacon_ = start_;
    lineFree_ = start_;
    stop_ = false;
    thread_ = std::thread([this] { Serve(); });
    return true;
}

// Serve looks at stop_ once a round and waits at most about 10 ms in each, so the join is short.
// The thread must end before the descriptor is closed, since Serve polls and reads it without the
// lock. A second call, or one without Start, does nothing.
void Simulator::Stop() {
    if (thread_.joinable()) {
        stop_ = true;
        thread_.join();
    }
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

std::string Simulator::PortPath() const {
    return path_;
}

// Serve holds the lock while it handles a whole chunk of input, so the new image comes in between
// chunks and never during a frame's execution.
void Simulator::LoadImage(const CloneImage& image) {
    std::lock_guard lock(mutex_);
    memory_ = image;
}

CloneImage Simulator::Memory() const {
    std::lock_guard lock(mutex_);
    return memory_;
}

// Accepts a file of exactly the image's size. A shorter one fails the read, and the radio's memory
// is replaced only after both checks.
bool Simulator::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    CloneImage image;
    if (!in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size())))
        return false;
    // Reading exactly the image's bytes does not set the end-of-file flag; looking one byte
    // further does, unless more follows.
    in.peek();
    if (!in.eof()) return false;  // longer than an image
    LoadImage(image);
    return true;
}

// Writes from a copy, so that the lock is not held during the file access.
bool Simulator::DumpFile(const std::string& path) const {
    const CloneImage image = Memory();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(out);
}

// Each fault has a counter at the same index in faultSeen_, and a new list starts them all at
// zero. Faults already picked for a frame in progress stay in frameFaults_ until the next frame
// begins.
void Simulator::SetFaults(std::vector<Fault> faults) {
    std::lock_guard lock(mutex_);
    faults_ = std::move(faults);
    faultSeen_.assign(faults_.size(), 0);
}

void Simulator::ClearFaults() {
    SetFaults({});
}

// Packs two digits into each of the three bytes behind the flag: "123456" becomes 0x12 0x34 0x56.
// A text of any other length sets the bit for no password and leaves the stored digits alone. A
// character that is no hex digit counts as 0.
void Simulator::SetRadioPassword(const std::string& digits) {
    std::lock_guard lock(mutex_);
    const std::size_t flag = CloneImage::BlockOffset(8, 0x1D0);
    if (digits.size() != 6) {
        memory_[flag] |= 0x04;
        return;
    }
    memory_[flag] &= static_cast<std::uint8_t>(~0x04);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto hi =
            static_cast<std::uint8_t>(std::strtoul(std::string(1, digits[2 * i]).c_str(), nullptr, 16));
        const auto lo =
            static_cast<std::uint8_t>(std::strtoul(std::string(1, digits[2 * i + 1]).c_str(), nullptr, 16));
        memory_[flag + 1 + i] = static_cast<std::uint8_t>((hi << 4) | lo);
    }
}

void Simulator::SetStatus(const std::uint8_t (&status)[6]) {
    std::lock_guard lock(mutex_);
    std::copy(std::begin(status), std::end(status), status_);
}

// Memory stays, and the cable goes on echoing: TakeByte queues the echo before it looks at the
// state. A half-received frame is forgotten.
void Simulator::PowerOff() {
    std::lock_guard lock(mutex_);
    state_ = State::Off;
    frame_.clear();
}

// The first beacon is due at once, unlike after a reboot by command, where Serve waits a full
// interval.
void Simulator::PowerOn() {
    std::lock_guard lock(mutex_);
    state_ = State::Booting;
    frame_.clear();
    nextBeacon_ = Clock::now();
}

bool Simulator::InProgramming() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Programming;
}

bool Simulator::PortHeld() const {
    std::lock_guard lock(mutex_);
    return portHeld_;
}

std::vector<Record> Simulator::Log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

// Mixes units: bytes waiting on the line, plus one for each delayed reply whatever its length.
// Zero means that nothing is waiting in either queue.
std::size_t Simulator::Pending() const {
    std::lock_guard lock(mutex_);
    return out_.size() + held_.size();
}

void Simulator::ClearLog() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

double Simulator::MsSinceStart(Clock::time_point t) const {
    return std::chrono::duration<double, std::milli>(t - start_).count();
}

// Gives each byte the moment its last bit has passed, at 10 bits a byte: at 9600 baud a byte takes
// about 1.04 ms, so a 6-byte reply on an idle line falls due from 1.04 to 6.25 ms from now. With
// baud 0 the bytes are due at once. Returns the due times of the first and last byte.
std::pair<Simulator::Clock::time_point, Simulator::Clock::time_point> Simulator::Queue(
    const std::uint8_t* bytes, std::size_t count, Clock::time_point notBefore) {
    const auto byteTime =
        options_.baud
            ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(10.0 / options_.baud))
            : Clock::duration::zero();
    std::pair<Clock::time_point, Clock::time_point> due{lineFree_, lineFree_};
    // The bytes are queued at one moment: a thread stopped partway through
    // the loop would otherwise leave a gap in the middle of the reply.
    const auto now = Clock::now();
    for (std::size_t i = 0; i < count; ++i) {
        // A byte starts after the one before it, not before notBefore and not in the past. This
        // also keeps out_ sorted by due time, which QueueEcho's search and Flush's stop at the
        // first byte not yet due rely on.
        const auto begin = std::max({lineFree_, notBefore, now});
        lineFree_ = begin + byteTime;
        out_.push_back({bytes[i], lineFree_});
        if (i == 0) due.first = lineFree_;
        due.second = lineFree_;
    }
    return due;
}

void Simulator::QueueEcho(std::uint8_t byte, Clock::time_point now) {
    // The cable loops the program's line back by itself: the echo does not
    // wait for the radio, it only keeps the order of what is already due.
    const auto at = std::upper_bound(out_.begin(), out_.end(), now,
                                     [](Clock::time_point t, const Out& o) { return t < o.due; });
    // The search puts the byte behind those due at the same moment, so the echoes of one chunk
    // keep their order. lineFree_ is left alone: an echo takes no time from the replies.
    out_.insert(at, {byte, now});
}

// Moves delayed replies that have come due onto the line. Their bytes are paced only from here on,
// behind whatever the line is still sending.
void Simulator::ReleaseHeld(Clock::time_point now) {
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->due <= now) {
            Queue(it->bytes.data(), it->bytes.size(), it->due);
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

void Simulator::DropPending() {
    out_.clear();
    held_.clear();
    lateAnswer_.reset();
    // Otherwise a dropped reply would still hold up the next one: a page answer of 1028 bytes at
    // 9600 baud occupies the line for over a second.
    lineFree_ = Clock::now();
}

// Writes the bytes already due, in chunks. The write may take fewer than offered, so just those it
// took are removed and the rest stay in order for the next round.
void Simulator::Flush(Clock::time_point now) {
    std::uint8_t chunk[4096];
    while (!out_.empty() && out_.front().due <= now) {
        std::size_t n = 0;
        while (n < sizeof chunk && n < out_.size() && out_[n].due <= now) chunk[n] = out_[n].byte, ++n;
        const ssize_t w = ::write(master_, chunk, n);
        if (w <= 0) return;  // the line is full: try again later
        bytesSent_ += static_cast<std::uint64_t>(w);
        out_.erase(out_.begin(), out_.begin() + w);
    }
}

// Counts on each call, so it must be called once per event. With fromFrame 2 and count 1, the
// calls see 0, 1, 2, 3 and only the third applies; a negative count applies from fromFrame on
// without end.
bool Simulator::CountFault(std::size_t index) {
    const Fault& f = faults_[index];
    const int seen = faultSeen_[index]++;
    return seen >= f.fromFrame && (f.count < 0 || seen < f.fromFrame + f.count);
}

// Does not stop at the first match: each fault of the kind has to count this event, or its window
// would shift.
bool Simulator::Counted(FaultKind kind) {
    bool applies = false;
    for (std::size_t i = 0; i < faults_.size(); ++i)
        if (faults_[i].kind == kind && CountFault(i)) applies = true;
    return applies;
}

// Counts nothing, so it can be asked repeatedly within a frame. Apart from the standing faults it
// answers from the choice made at the frame's first byte.
bool Simulator::FaultActive(FaultKind kind) const {
    if (IsStanding(kind))
        return std::any_of(faults_.begin(), faults_.end(), [&](const Fault& f) { return f.kind == kind; });
    return std::find(frameFaults_.begin(), frameFaults_.end(), kind) != frameFaults_.end();
}

// The state and the byte are tested before Counted, so bytes that are no handshake answer leave
// the counts of these faults untouched. A late answer is not even echoed until Serve passes it to
// TakeByte after the delay.
void Simulator::OnByte(std::uint8_t byte, Clock::time_point now) {
    // A lost byte reaches neither the cable's loop-back nor the radio.
    if (state_ == State::Booting && (byte == '@' || byte == '0') && Counted(FaultKind::AnswerLost)) return;
    // Bytes behind an answer still in the line: the program purged it.
    lateAnswer_.reset();
    if (state_ == State::Booting && (byte == '@' || byte == '0') && Counted(FaultKind::AnswerTakenLate)) {
        double delayMs = 0.0;
        for (const Fault& f : faults_)
            if (f.kind == FaultKind::AnswerTakenLate) delayMs = f.delayMs;
        lateAnswer_ = LateAnswer{byte, now + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double, std::milli>(delayMs))};
        return;
    }
    TakeByte(byte, now);
}

// Works in a fixed order: drop a stale frame, pick the faults at a frame's first byte, queue the
// echo, then act on the byte. With the echo queued first, the program reads it ahead of the reply
// to the same byte.
void Simulator::TakeByte(std::uint8_t byte, Clock::time_point now) {
    // Without this, a program that gave up partway through a frame would have its next command
    // taken as length or data of the old one.
    if (!frame_.empty() && now - lastByte_ > kResyncGap) frame_.clear();
    lastByte_ = now;
    const bool frameStart = state_ == State::Programming && frame_.empty();
    if (frameStart) {
        frameFaults_.clear();
        frameDelayMs_ = 0.0;
        for (std::size_t i = 0; i < faults_.size(); ++i) {
            // A command of 0 matches each frame; otherwise only frames with that command count. A
            // fault for 0xF7 with fromFrame 1 thus hits the second page write, however many reads
            // come between.
            const Fault& f = faults_[i];
            if (IsStanding(f.kind) || IsPerEvent(f.kind) || (f.command != 0 && f.command != byte))
                continue;
            if (CountFault(i)) {
                frameFaults_.push_back(f.kind);
                if (f.kind == FaultKind::DelayedReply) frameDelayMs_ = f.delayMs;
                if (f.kind == FaultKind::Replaced) frameReplacement_ = f.bytes;
            }
        }
        if (FaultActive(FaultKind::Stall)) {
            // Power lost: from here on only the cable answers.
            state_ = State::Off;
            // Logged now because OnFrame will not see this frame: with the state Off, its
            // remaining bytes are merely echoed.
            log_.push_back({Record::Kind::Frame, byte, 0, {}, false, MsSinceStart(now), true});
        }
    }
    // Queued before the byte's own echo, so the program reads a beacon where it expects that echo.
    if (state_ == State::Booting && Counted(FaultKind::BeaconAhead)) QueueEcho(kBeacon, now);
    // The cable returns what the program sends.
    const bool inFrame = state_ == State::Programming;
    if (!(inFrame && FaultActive(FaultKind::EchoLost))) {
        std::uint8_t echo = byte;
        // frame_ is still empty only at the frame's first byte, so just that echo changes: 0xF0
        // comes back as 0xF1.
        if (inFrame && frame_.empty() && FaultActive(FaultKind::EchoCorrupted)) echo ^= 0x01;
        QueueEcho(echo, now);
    }
    switch (state_) {
        case State::Booting:
            // Either byte opens programming; '0' also marks the connection as one for alignment.
            // The alignment state starts afresh, so nothing carries over from an earlier
            // connection.
            if (byte == '@' || byte == '0') {
                align_ = AlignState{};
                align_.alignmentConnection = byte == '0';
                state_ = State::Programming;
                frame_.clear();
                log_.push_back({Record::Kind::Handshake, byte, 0, {}, true, MsSinceStart(now)});
            }
            break;
        case State::Programming:
            frame_.push_back(byte);
            if (frame_.size() == 1 && !KnownCommand(byte)) {
                log_.push_back({Record::Kind::Frame, byte, 0, {}, false, MsSinceStart(now)});
                frame_.clear();
                Queue(&kNak, 1, now);
            } else if (frame_.size() == 3) {
                // The length counts payload and checksum, so the whole frame has 3 bytes more. A
                // word read sends 0x0005 (4 payload bytes and the checksum) and is complete at 8
                // bytes; a page write sends 0x0403, which is the largest length accepted.
                frameLength_ = (std::size_t{frame_[1]} << 8) | frame_[2];
                // A length of 0 must not get through: OnFrame subtracts the checksum's byte, and
                // the unsigned payload size would wrap.
                if (frameLength_ == 0 || frameLength_ > kMaxFrameLength) {
                    log_.push_back({Record::Kind::Frame, frame_[0], 0, {}, false, MsSinceStart(now)});
                    frame_.clear();
                    Queue(&kNak, 1, now);
                }
            } else if (frame_.size() > 3 && frame_.size() == 3 + frameLength_) {
                OnFrame(now);
                frame_.clear();
            }
            break;
        default:
            break;
    }
}

// Applies the faults that spoil an answer. A replacement goes first and excludes the others; an
// empty one means silence. A refusal or bad checksum can still be delayed as well. frameReply_ is
// set only for a reply queued right away, so replaced and delayed ones leave no reply times in the
// log.
void Simulator::QueueReply(std::vector<std::uint8_t> reply, Clock::time_point notBefore) {
    if (FaultActive(FaultKind::Replaced)) {
        if (!frameReplacement_.empty()) Queue(frameReplacement_.data(), frameReplacement_.size(), notBefore);
        return;
    }
    if (FaultActive(FaultKind::Nak))
        reply.assign(1, kNak);
    else if (FaultActive(FaultKind::BadChecksum)) {
        // A one-byte answer has no checksum to spoil, so another byte takes its place.
        if (reply.size() == 1)
            reply[0] = kNotAck;
        else
            reply.back() = static_cast<std::uint8_t>(reply.back() + 1);
    }
    if (FaultActive(FaultKind::DelayedReply)) {
        // The radio answers late; the line stays free for the echo meanwhile.
        const auto due = std::max(notBefore, lineFree_) +
                         std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double, std::milli>(frameDelayMs_));
        held_.push_back({std::move(reply), due});
        return;
    }
    frameReply_ = Queue(reply.data(), reply.size(), notBefore);
}

// Checks checksum, payload size and address before it touches memory_, so a refused frame changes
// nothing. Most faults spoil the answer and not the action: after a word write with a false answer
// the memory still holds the right word.
void Simulator::OnFrame(Clock::time_point now) {
    const std::uint8_t command = frame_[0];
    const std::uint8_t* payload = frame_.data() + 3;
    const std::size_t payloadSize = frameLength_ - 1;
    // Other data in the answer spoils only a word write's answer.
    const bool spoilt = std::any_of(frameFaults_.begin(), frameFaults_.end(), [&](FaultKind kind) {
        return kind != FaultKind::WriteMismatch || command == 0xF1;
    });
    Record record{Record::Kind::Frame, command, 0, {}, true, MsSinceStart(now), spoilt};
    frameReply_.reset();
    // Uses Queue directly, so the faults in QueueReply do not alter a genuine refusal.
    auto refuse = [&] {
        record.answered = false;
        Queue(&kNak, 1, now);
        log_.push_back(record);
    };
    if (frame_.back() != Sum(frame_.data(), frame_.size() - 1)) return refuse();
    // A refused transfer is logged with the word or page it asked for.
    if ((command & 0xF0) == 0xF0 && payloadSize >= 2)
        record.address = static_cast<std::uint16_t>((payload[0] << 8) | payload[1]);
    // Stands before the switch, so a command refused by this fault is not carried out: nothing is
    // written and 0x38 does not restart the radio.
    if (FaultActive(FaultKind::Nak)) {
        record.answered = false;
        log_.push_back(record);
        QueueReply({kNak}, now);
        return;
    }
    // Evaluated only when called, since a frame may carry fewer than 2 payload bytes; each case
    // checks the size first.
    const auto address = [&] { return static_cast<std::uint16_t>((payload[0] << 8) | payload[1]); };
    switch (command) {
        case 0xF0: {
            if (payloadSize != 4) return refuse();
            record.address = address();
            // The address counts words of 2 bytes: 511 is the last one, at bytes 1022 and 1023.
            if (record.address > 511) return refuse();
            QueueReply(Reply(0xF0, memory_.data() + 2 * record.address, 2), now);
            break;
        }
        case 0xF1: {
            if (payloadSize != 4) return refuse();
            record.address = address();
            if (record.address > 511) return refuse();
            record.data.assign(payload + 2, payload + 4);
            std::copy(payload + 2, payload + 4, memory_.data() + 2 * record.address);
            std::uint8_t answer[2] = {payload[2], payload[3]};
            // Changes the answer alone; the word was stored above.
            if (FaultActive(FaultKind::WriteMismatch)) answer[1] ^= 0xFF;
            QueueReply(Reply(0xF1, answer, 2), now);
            break;
        }
        case 0xF6: {
            if (payloadSize != 2) return refuse();
            record.address = address();
            if (record.address > 15) return refuse();
            // A copy, so that the wrong model code shows in the answer without entering the
            // memory.
            std::vector<std::uint8_t> data(memory_.data() + CloneImage::BlockOffset(record.address),
                                           memory_.data() + CloneImage::BlockOffset(record.address) + kPage);
            if (record.address == 8 && FaultActive(FaultKind::WrongModelCode))
                std::copy(std::begin(kWrongModel), std::end(kWrongModel),
                          data.begin() + static_cast<long>(kModelCodeOffset - CloneImage::BlockOffset(8)));
            QueueReply(Reply(0xF6, data.data(), data.size()), now);
            break;
        }
        case 0xF7: {
            if (payloadSize != 2 + kPage) return refuse();
            record.address = address();
            if (record.address > 15) return refuse();
            std::copy(payload + 2, payload + 2 + kPage,
                      memory_.data() + CloneImage::BlockOffset(record.address));
            QueueReply({kAck}, now);
            break;
        }
        case 0x31: {
            const auto status = StatusBytes();
            QueueReply(Reply(0x31, status.data(), status.size()), now);
            break;
        }
        case 0x38:
            // Programming ends; the radio restarts and beacons again.
            state_ = State::Rebooting;
            // No answer is queued for this command; the program gets its echo alone. Serve returns
            // to beaconing once this time has passed.
            rebootEnd_ = now + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double, std::milli>(options_.rebootMs));
            break;
        default:
            record.data.assign(payload, payload + payloadSize);
            OnAlignCommand(command, payload, payloadSize);
            QueueReply({kAck}, now);
            break;
    }
    if (frameReply_) {
        record.replyFirstMs = MsSinceStart(frameReply_->first);
        record.replyLastMs = MsSinceStart(frameReply_->second);
    }
    log_.push_back(record);
}

// Each round does the timed work under the lock, waits without it so that other threads can get
// in, then takes in what has arrived.
void Simulator::Serve() {
    // Pacing wakes up once per byte or two: keep each wake-up on time.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::uint8_t buffer[4096];
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(options_.beaconIntervalMs));
    while (!stop_) {
        auto now = Clock::now();
        // The longest wait; it bounds how late a stop or a PowerOn from another thread is noticed.
        auto wake = now + std::chrono::milliseconds(10);
        {
            std::lock_guard lock(mutex_);
            if (state_ == State::Rebooting && now >= rebootEnd_) {
                state_ = State::Booting;
                nextBeacon_ = now + interval;
            }
            if (state_ == State::Booting && !FaultActive(FaultKind::NoBeacon)) {
                if (now >= nextBeacon_) {
                    // A beacon is skipped while other bytes wait, and the next is timed from now,
                    // so missed beacons do not pile up into a burst.
                    if (out_.empty()) Queue(&kBeacon, 1, now);
                    nextBeacon_ = now + interval;
                }
                wake = std::min(wake, nextBeacon_);
            }
            if (state_ == State::Rebooting) wake = std::min(wake, rebootEnd_);
            if (lateAnswer_) {
                if (now >= lateAnswer_->due) {
                    const std::uint8_t answer = lateAnswer_->byte;
                    lateAnswer_.reset();
                    // Past the line's faults: those were counted when it was sent.
                    TakeByte(answer, now);
                } else {
                    wake = std::min(wake, lateAnswer_->due);
                }
            }
            // Must come before Flush and the wake-up times below, so that a reply released now is
            // sent or waited for in this same round.
            ReleaseHeld(Clock::now());
            if (portHeld_)
                Flush(Clock::now());
            else
                DropPending();
            if (!out_.empty()) wake = std::min(wake, out_.front().due);
            for (const Held& h : held_) wake = std::min(wake, h.due);
        }
        // The wake-up time may already have passed, and ppoll rejects a negative timeout.
        const auto wait = std::max(wake - Clock::now(), Clock::duration::zero());
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
        timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        pollfd p{master_, POLLIN, 0};
        const int r = ::ppoll(&p, 1, &ts, nullptr);
        // The master reports a hang-up while nobody has the slave open; a plain timeout therefore
        // means that the port is held.
        const bool held = !(r > 0 && (p.revents & POLLHUP));
        // Read without the lock because no other thread writes it once this one runs; the change
        // itself needs the lock for PortHeld.
        if (held != portHeld_) {
            std::lock_guard lock(mutex_);
            portHeld_ = held;
            // The port was let go: what the line still held for it is gone.
            if (!held) FlushPortInput();
        }
        if (r > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) {
                std::lock_guard lock(mutex_);
                // The whole chunk gets one time, so the resync gap is measured between reads, not
                // between bytes of one read.
                const auto at = Clock::now();
                for (ssize_t i = 0; i < n; ++i) OnByte(buffer[i], at);
            }
        } else if (r > 0) {
            // No program on the other side: nothing to read until one opens.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

// Called with mutex_ held, as DropPending needs. Flushing the slave's input discards what the
// master wrote and no program read.
void Simulator::FlushPortInput() {
    // Only a holder of the port can empty its input queue: hold it for a
    // moment. A program that opens it meanwhile finds it as empty.
    const int slave = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) return;
    ::tcflush(slave, TCIFLUSH);
    ::close(slave);
    DropPending();
}

// Index 1 gives the ZT-640, any other the ZT-610. The fill must come first, as the items overwrite
// parts of it. Its i / 251 term keeps the pattern from repeating every 256 bytes, so that a block
// stored in the wrong place shows: byte 0 is 0x03, byte 256 is 0x04.
CloneImage MakeRadioImage(int index) {
    CloneImage image;
    // Recognisable content everywhere, so that a transfer can be checked byte
    // for byte; then the items that identify the radio.
    for (std::size_t i = 0; i < CloneImage::TrailerOffset; ++i)
        image[i] = static_cast<std::uint8_t>((i * 7 + i / 251 + 3) & 0xFF);
    image[0x02] = static_cast<std::uint8_t>(index == 1 ? 0x36 : 0x35);  // radio-type code
    image[0x03] = 0x00;                                                 // variant
    const std::size_t page8 = CloneImage::BlockOffset(8);
    image[page8 + 0x002] = 0x80;  // band type 4, frequency type 0
    image[page8 + 0x00C] = 0x00;  // minimum frequency 0x1000, low byte first
    image[page8 + 0x00D] = 0x10;
    image[page8 + 0x00E] = 0x00;  // maximum frequency 0x2000
    image[page8 + 0x00F] = 0x20;
    image[page8 + 0x106] = 0x11;  // model code of the series: 0x127 ZT-640, 0x128 ZT-610
    image[page8 + 0x107] = static_cast<std::uint8_t>(index == 1 ? 0x27 : 0x28);
    // A synthesiser of its own (15.36 MHz crystal, 50.85 MHz IF below the
    // channel, dividers 3 to 24); the default data files hold another one, so
    // a write of theirs recomputes the channel words for this radio.
    ItemMap::SetReferenceXtalFrequency(image, 15360);
    ItemMap::SetFirstIfFrequency(image, 50850);
    ItemMap::SetLocalOffset(image, 0);
    constexpr std::uint32_t kDividers[8] = {3, 6, 12, 24, 3, 6, 12, 24};
    for (int k = 0; k < 8; ++k)
        ItemMap::SetSingle(ItemMap::HardwareItem::SynthesiserReferences[k], image, kDividers[k]);
    image[page8 + 0x1D0] |= 0x04;  // no programming password
    image[2 * 511] = 0x5A;         // the last write completed
    image[2 * 511 + 1] = 0xA5;
    return image;
}

namespace {

// Low byte first, unlike the addresses and lengths on the line: 0x41A0 is stored as 0xA0 0x41.
void SetLe16(CloneImage& image, std::size_t offset, unsigned value) {
    image[offset] = static_cast<std::uint8_t>(value & 0xFF);
    image[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
void Erase(CloneImage& image, std::size_t first, std::size_t size) {
    std::fill_n(image.data() + static_cast<std::ptrdiff_t>(first), size, std::uint8_t{0xFF});
}
// Sums bytes 2 to 47 and stores the result in bytes 0 and 1, which are left out so that the sum
// does not depend on itself. The largest sum, 46 times 255 or 11730, fits the 16 bits.
void StoreBlockChecksum(CloneImage& image, std::size_t block) {
    unsigned sum = 0;
    for (std::size_t i = 2; i < 48; ++i) sum += image[block + i];
    SetLe16(image, block, sum & 0xFFFF);
}

constexpr std::size_t kPage8 = CloneImage::BlockOffset(8);
constexpr std::size_t kPage14Block = CloneImage::BlockOffset(14, 0x280);
constexpr std::size_t kPage15 = CloneImage::BlockOffset(15);

}  // namespace

// Starts from the plain image and makes its duplicated data agree: the band limits in header and
// page 8, and the alignment values in EEPROM and page 15. ApplyDamage then breaks one such
// relation at a time.
CloneImage MakeSoundRadioImage(int index) {
    CloneImage image = MakeRadioImage(index);
    // Variant 1 (ZT-610) or 4 (ZT-640): product type 2, band type 4, frequency
    // type 0; the ZT-640 with keypad 1 and display 2.
    ItemMap::SetProductType(image, 2);
    ItemMap::SetSingle(ItemMap::HardwareItem::VariantNibble, image, 0);
    ItemMap::SetBandType(image, 4);
    ItemMap::SetFrequencyType(image, 0);
    ItemMap::SetKeypadType(image, index == 1 ? 1 : 0);
    ItemMap::SetDisplayType(image, index == 1 ? 2 : 0);
    image[0xB8] = image[0xB9] = 0xFF;  // not stunned
    std::copy_n(image.data() + kPage8 + 0x0C, 4, image.data() + 0x24);
    SetLe16(image, kPage8 + 0x6D, 0x41A0);
    // The EEPROM holds the factory values of page 15 (block and table).
    std::copy_n(image.data() + kPage15 + 0x280, 0x80, image.data() + 0x30);
    std::copy_n(image.data() + kPage15 + 0x300, 0x100, image.data() + 0x240);
    StoreBlockChecksum(image, kPage15 + 0x280);
    // The block was copied before its checksum was stored, so the two checksum bytes have to
    // follow, or the copies would differ.
    std::copy_n(image.data() + kPage15 + 0x280, 2, image.data() + 0x30);
    StoreBlockChecksum(image, kPage14Block);
    image[kPage15 + 0x000] = 'W';  // the power-on tag's first letter
    image[kPage15 + 0x100] = 0x12;
    return image;
}

// Expects an image from MakeSoundRadioImage. Checksums are not recomputed afterwards, so that the
// damage stays detectable.
void ApplyDamage(CloneImage& image, Damage damage) {
    switch (damage) {
        case Damage::AlignChecksum:
            // The XOR changes the stored byte whatever its value, so the sum no longer matches;
            // applying it twice would restore it.
            image[kPage14Block] = static_cast<std::uint8_t>(image[kPage14Block] ^ 0x5A);
            break;
        case Damage::IncompleteMarker:
            image[2 * 511] = image[2 * 511 + 1] = 0xFF;
            break;
        case Damage::Stunned:
            image[0xB8] = 0x01;
            image[0xB9] = 0x00;
            break;
        case Damage::HeaderBandErased:
            Erase(image, 0x24, 4);
            break;
        case Damage::Page8BandErased:
            Erase(image, kPage8 + 0x0C, 4);
            break;
        case Damage::BandLimitsDisagree:
            // Replaces the header's minimum of 0x1000, while page 8 keeps it.
            SetLe16(image, 0x24, 0x1234);
            break;
        case Damage::BandLimitsErased:
            Erase(image, 0x24, 4);
            Erase(image, kPage8 + 0x0C, 4);
            break;
        case Damage::EepromAlignmentErased:
            Erase(image, 0x30, 0x80);
            Erase(image, 0x240, 0x100);
            break;
        case Damage::Page15AlignmentErased:
            // 0x180 bytes from 0x280 reach the end of the page: the block of 0x80 and the table of
            // 0x100. The EEPROM's copy stays.
            Erase(image, kPage15 + 0x280, 0x180);
            break;
        case Damage::AlignmentErased:
            Erase(image, 0x30, 0x80);
            Erase(image, 0x240, 0x100);
            Erase(image, kPage15 + 0x280, 0x180);
            break;
        case Damage::HardwareData:
            SetLe16(image, kPage8 + 0x6D, 0x3C00);
            break;
        case Damage::SubAudioFilterErased:
            // Ends at 0x27F, right before the alignment block, which stays intact.
            Erase(image, kPage15 + 0x100, 0x180);
            break;
        case Damage::LcdTagErased:
            Erase(image, kPage15, 0x80);
            break;
    }
}

}  // namespace RadioSim
