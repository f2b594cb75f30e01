// Whole radio operations against a simulated radio whose replies the input
// spoils: Upload, Download, the radio data recovery and the return of the
// alignment to default, each from the power-on handshake to its end, over a
// pseudo-terminal. The input picks the operation, the radio model, a kind of
// damage of the radio's stored data and the service mode, then any number of
// faults: which frames lose or garble their echo, are refused, answer with a
// wrong checksum or other data, are answered with the input's own bytes
// instead, or meet a radio gone dead.
//
// Promises, against the same operation on the same radio with no fault:
//  - no write reaches the radio after a read whose reply failed its checks,
//    until that read has been answered soundly;
//  - every byte of the radio ends as it was or as the sound operation leaves
//    it; a radio left between the two is marked incomplete (word 511 FF FF);
//  - a failed operation leaves the caller's image byte for byte and reports a
//    result; a successful one gives the sound operation's image and result.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "RadioSim.h"
#include "TestHost.h"
#include "image/CloneImage.h"
#include "image/Model.h"
#include "serial/LinkTiming.h"
#include "serial/OperationRunner.h"
#include "serial/OperationView.h"
#include "serial/RadioFrame.h"
#include "serial/RadioRecovery.h"

namespace {

using RadioSim::FaultKind;

constexpr RadioOperation Operations[] = {RadioOperation::Upload, RadioOperation::Download,
                                         RadioOperation::RadioDataRecovery, RadioOperation::AdjReturn};
constexpr FaultKind Kinds[] = {FaultKind::EchoLost,      FaultKind::EchoCorrupted, FaultKind::Nak,
                               FaultKind::BadChecksum,   FaultKind::Stall,         FaultKind::WriteMismatch,
                               FaultKind::Replaced,      FaultKind::NoBeacon};
constexpr std::uint8_t Commands[] = {0,
                                     RadioFrame::EepromReadCode,
                                     RadioFrame::EepromWriteCode,
                                     RadioFrame::FlashReadCode,
                                     RadioFrame::FlashWriteCode,
                                     RadioFrame::EndCode};
constexpr std::size_t MarkerByte = 2 * 511;

// Answers every question of an operation with OK.
class AgreeingView : public HeadlessOperationView {
  public:
    int ShowResultNow(int) override { return MsgAnswer::Ok; }
    int ShowMessage(int, std::string_view, unsigned) override { return MsgAnswer::Ok; }
};

struct Setup {
    RadioOperation operation = RadioOperation::Upload;
    int model = 0;
    int damage = 0;  // 0: none, else DamageNames[damage - 1]
    int serviceMode = 0;
    auto Key() const { return std::make_tuple(operation, model, damage, serviceMode); }
};

struct Outcome {
    bool ok = false;
    int result = 0;
    CloneImage radio;
    CloneImage image;
    std::vector<RadioSim::Record> log;
};

TestHost& FuzzHost() {
    static TestHost* host = [] {
        auto* h = new TestHost;
        h->programFolder = Fuzz::ScratchFolder();
        // The default data files a repair may take areas from.
        for (int model = 0; model < 2; ++model) {
            const CloneImage file = RadioSim::MakeSoundRadioImage(model);
            const std::string name = Model::DefaultDataFileName(Model::VariantCodeFromImage(file), false);
            std::ofstream out(h->programFolder / name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(CloneImage::Size));
        }
        RadioRecovery::Register();
        return h;
    }();
    return *host;
}

CloneImage RadioOf(const Setup& s) {
    CloneImage radio = RadioSim::MakeSoundRadioImage(s.model);
    if (s.damage > 0) RadioSim::ApplyDamage(radio, RadioSim::DamageNames[s.damage - 1].damage);
    return radio;
}

// The caller's image: new for Upload, the radio's with channel edits for
// Download, another model's for the repairs (which must never touch it).
CloneImage DocumentOf(const Setup& s) {
    if (s.operation == RadioOperation::Upload) return CloneImage{};
    if (s.operation == RadioOperation::Download) {
        CloneImage image = RadioSim::MakeSoundRadioImage(s.model);
        image[CloneImage::BlockOffset(0, 0x10)] ^= 0x5A;
        image[CloneImage::BlockOffset(3, 0x200)] ^= 0x33;
        image[2 * 100] ^= 0x0F;
        return image;
    }
    return RadioSim::MakeRadioImage(1 - s.model);
}

Outcome Run(const Setup& s, std::vector<RadioSim::Fault> faults, const LinkTiming& timing) {
    TestHost& host = FuzzHost();
    host.serviceMode = s.serviceMode;
    host.messages.clear();
    host.log.clear();
    RadioSim::Options options;
    options.beaconIntervalMs = 5.0;
    options.rebootMs = 5.0;
    RadioSim::Simulator sim(options);
    sim.LoadImage(RadioOf(s));
    ZT_FUZZ_PROMISE(sim.Start());
    sim.SetFaults(std::move(faults));
    Outcome out;
    out.image = DocumentOf(s);
    AgreeingView view;
    {
        OperationRunner runner(sim.PortPath(), 38400, timing);
        out.ok = runner.Run(OperationRequest(s.operation, out.image), view);
        out.result = runner.Result();
    }
    sim.Stop();
    out.radio = sim.Memory();
    out.log = sim.Log();
    return out;
}

// Waits a hundredth of the radio's own; budgets long enough for a loaded machine.
LinkTiming SoundTiming() {
    LinkTiming t = LinkTiming::Scaled(0.01, 50.0);
    t.charTimeoutMs = 0.3;
    t.firstWindowMs = 400.0;
    t.retryWindowMs = 500.0;
    return t;
}
// Spoilt replies cost their whole budget: shorter ones keep a run quick.
LinkTiming FaultTiming() {
    LinkTiming t = LinkTiming::Scaled(0.01, 10.0);
    t.charTimeoutMs = 0.05;
    t.firstWindowMs = 60.0;
    t.retryWindowMs = 60.0;
    return t;
}

bool Same(const Outcome& a, const Outcome& b) {
    return a.ok == b.ok && a.result == b.result && a.radio == b.radio && a.image == b.image;
}

// The operation without faults, once per set-up: taken when two runs agree,
// so that a run slowed down by a loaded machine is not taken for the norm.
const Outcome& Sound(const Setup& s) {
    static std::map<decltype(s.Key()), Outcome> cache;
    auto found = cache.find(s.Key());
    if (found == cache.end()) {
        Outcome last = Run(s, {}, SoundTiming());
        for (int tries = 0;; ++tries) {
            ZT_FUZZ_PROMISE(tries < 4);
            Outcome next = Run(s, {}, SoundTiming());
            if (Same(last, next)) break;
            last = std::move(next);
        }
        found = cache.emplace(s.Key(), std::move(last)).first;
    }
    return found->second;
}

// A reply the program must refuse: neither an ACK nor a frame of a transfer
// command leads it, so no reply the program waits for can start with it.
std::vector<std::uint8_t> Refusable(std::vector<std::uint8_t> bytes) {
    if (!bytes.empty() && (bytes[0] == RadioFrame::Ack || (bytes[0] & 0xF0) == 0xF0)) bytes[0] ^= 0x80;
    return bytes;
}

std::vector<RadioSim::Fault> FaultsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<RadioSim::Fault> faults;
    std::size_t at = 0;
    while (at + 5 <= size && faults.size() < 16) {
        RadioSim::Fault f;
        f.kind = Kinds[data[at] % std::size(Kinds)];
        f.command = Commands[data[at + 1] % std::size(Commands)];
        f.fromFrame = ((data[at + 2] << 8) | data[at + 3]) % 700;
        f.count = (data[at + 4] & 0x80) ? -1 : 1 + (data[at + 4] & 0x03);
        at += 5;
        if (f.kind == FaultKind::Replaced && at < size) {
            const std::size_t wanted = data[at++];
            const std::size_t length = std::min(wanted, size - at);
            f.bytes = Refusable({data + at, data + at + length});
            at += length;
        }
        faults.push_back(std::move(f));
    }
    return faults;
}

bool IsRead(std::uint8_t command) {
    return command == RadioFrame::EepromReadCode || command == RadioFrame::FlashReadCode;
}
bool IsWrite(std::uint8_t command) {
    return command == RadioFrame::EepromWriteCode || command == RadioFrame::FlashWriteCode;
}

// A write goes out only while every read whose reply was spoilt has since
// been answered soundly, or the connection has been started afresh.
void CheckNoWriteAfterSpoiltRead(const std::vector<RadioSim::Record>& log) {
    std::set<std::pair<std::uint8_t, std::uint16_t>> unresolved;
    for (const auto& r : log) {
        // A new programming connection: what is needed is read again.
        if (r.kind == RadioSim::Record::Kind::Handshake) unresolved.clear();
        if (r.kind != RadioSim::Record::Kind::Frame) continue;
        const auto read = std::make_pair(r.command, r.address);
        if (IsRead(r.command)) {
            if (r.spoilt || !r.answered)
                unresolved.insert(read);
            else
                unresolved.erase(read);
        } else if (IsWrite(r.command) && !unresolved.empty()) {
            std::fprintf(stderr, "write %02X %u after a spoilt read %02X %u\n", r.command, r.address,
                         unresolved.begin()->first, unresolved.begin()->second);
            ZT_FUZZ_PROMISE(unresolved.empty());
        }
    }
}

void CheckRadio(const CloneImage& before, const Outcome& sound, const Outcome& got) {
    bool between = false;
    for (std::size_t i = 0; i < CloneImage::Size; ++i) {
        const std::uint8_t b = got.radio[i];
        const bool marker = (i == MarkerByte || i == MarkerByte + 1) && b == 0xFF;
        if (b != before[i] && b != sound.radio[i] && !marker) {
            std::fprintf(stderr, "radio byte 0x%04zX: %02X, before %02X, sound %02X\n", i, b, before[i],
                         sound.radio[i]);
            ZT_FUZZ_PROMISE(b == before[i] || b == sound.radio[i]);
        }
        if (b != sound.radio[i]) between = true;
    }
    if (got.ok) ZT_FUZZ_PROMISE(got.radio == sound.radio);
    if (between && got.radio != before && !(got.radio[MarkerByte] == 0xFF && got.radio[MarkerByte + 1] == 0xFF)) {
        std::fprintf(stderr, "left between and marked complete; written:\n");
        for (std::size_t i = 0; i < CloneImage::Size; ++i)
            if (got.radio[i] != before[i])
                std::fprintf(stderr, "0x%04zX: %02X, before %02X, sound %02X\n", i, got.radio[i], before[i],
                             sound.radio[i]);
    }
    if (between && got.radio != before)
        ZT_FUZZ_PROMISE(got.radio[MarkerByte] == 0xFF && got.radio[MarkerByte + 1] == 0xFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Setup s;
    s.operation = Operations[data[0] & 0x03];
    s.model = (data[0] >> 2) & 0x01;
    s.serviceMode = ((data[0] >> 3) & 0x03) % 3;
    s.damage = data[1] % (std::size(RadioSim::DamageNames) + 1);

    const Outcome& sound = Sound(s);
    const Outcome got = Run(s, FaultsOf(data + 2, size - 2), FaultTiming());

    CheckNoWriteAfterSpoiltRead(got.log);
    CheckRadio(RadioOf(s), sound, got);
    if (got.ok) {
        ZT_FUZZ_PROMISE(got.image == sound.image);
        ZT_FUZZ_PROMISE(got.result == sound.result);
    } else {
        ZT_FUZZ_PROMISE(got.image == DocumentOf(s));
        ZT_FUZZ_PROMISE(got.result != 0);
    }
    return 0;
}
