// The operation runner and its power-on step, and the command object driven
// directly (the way the alignment dialogs use it).
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "SimFixture.h"
#include "serial/CommResult.h"
#include "serial/RadioCommands.h"
#include "serial/RadioFrame.h"

namespace {

using Runner = RadioLinkTest;

int Handshakes(const std::vector<RadioSim::Record>& log) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const RadioSim::Record& r) {
        return r.kind == RadioSim::Record::Kind::Handshake;
    }));
}

// Nothing runs for an operation the runner does not offer, nor for a request
// to go on over another operation's connection: the runner starts its own.
// A request without the image it works on cannot even be made.
TEST_F(Runner, UnknownOperationRunsNothing) {
    static_assert(!std::is_default_constructible_v<OperationRequest>);
    static_assert(!std::is_constructible_v<OperationRequest, RadioOperation>);
    static_assert(!std::is_constructible_v<OperationRequest, RadioOperation, std::nullptr_t>);
    static_assert(!std::is_constructible_v<OperationRequest, RadioOperation, CloneImage*>);
    static_assert(!std::is_constructible_v<OperationRequest, RadioOperation, CloneImage&&>);  // a temporary
    static_assert(!std::is_constructible_v<OperationRequest, int, CloneImage&>);
    CloneImage image;
    RecordingView view;
    EXPECT_FALSE(RunOp(5, image, view));
    OperationRunner runner(sim.PortPath(), 38400, FastTiming());
    for (const RadioOperation operation : {RadioOperation::Upload, RadioOperation::Download})
        for (const Continuation continuation : {Continuation::Continued, Continuation::ContinuedNoPassword}) {
            OperationRequest request(operation, image);
            request.continuation = continuation;
            EXPECT_FALSE(runner.Run(request, view)) << Number(operation);
        }
    EXPECT_EQ(view.closes, 0);
    EXPECT_TRUE(sim.Log().empty());
    EXPECT_EQ(image, CloneImage{});
}

TEST_F(Runner, MissingPortIsAPortOpenError) {
    TestHost localHost;
    OperationRunner runner("/dev/zt-no-such-port", 38400, FastTiming());
    CloneImage image;
    RecordingView view;
    EXPECT_FALSE(runner.Run(OperationRequest(RadioOperation::Upload, image), view));
    EXPECT_EQ(runner.Result(), CommResult::PortOpenError);
    EXPECT_EQ(view.results, std::vector<int>{CommResult::PortOpenError});
    EXPECT_NE(view.detail.find("/dev/zt-no-such-port does not exist."), std::string::npos) << view.detail;
    EXPECT_EQ(view.closes, 1);
}

TEST_F(Runner, NoBeaconUsesAllFourPowerOnWindows) {
    sim.SetFaults({{RadioSim::FaultKind::NoBeacon}});
    CloneImage image;
    RecordingView view;
    EXPECT_FALSE(RunOp(0, image, view));
    EXPECT_EQ(result, CommResult::TimeOutError);
    const LinkTiming t = FastTiming();
    EXPECT_GE(elapsedMs, t.firstWindowMs + 3 * t.retryWindowMs);
    // Attempt 0 asks to switch on; each later attempt asks again.
    EXPECT_EQ(view.states, (std::vector<int>{10, 1, 1, 1}));
    EXPECT_EQ(Handshakes(sim.Log()), 0);
}

TEST_F(Runner, WrongModelEndsAfterTheFirstHandshake) {
    sim.SetFaults({{RadioSim::FaultKind::WrongModelCode}});
    CloneImage image;
    RecordingView view;
    EXPECT_FALSE(RunOp(1, image, view));
    EXPECT_EQ(result, CommResult::ProductTypeError);
    EXPECT_EQ(Handshakes(sim.Log()), 1);
}

// A line error on the model probe after the handshake: the radio stays in
// its programming connection and beacons no more, so the later attempts ask
// it again at once instead of waiting for a beacon (and ending with "Time Out
// Error"); a line that stays bad is a communication error.
TEST_F(Runner, ALineErrorOnTheModelProbeAsksTheConnectedRadioAgain) {
    using RadioSim::FaultKind;
    constexpr std::uint8_t kF6 = RadioFrame::FlashReadCode;
    // The radio answers every probe here, if only with a refusal: the probe's
    // reply gets room for a loaded machine, where a late refusal would count
    // as no answer at all and rightly send the runner back to the beacons.
    // The room is every budget, and the reply's is also the pause after a
    // spoilt echo. A radio that refuses or spoils every probe is at last
    // asked once more and waits that reply out (the room and about 40 ms in
    // all): there the room is the pages' one, which keeps a waited-out
    // power-on window (500 ms) over the limit below.
    const struct {
        const char* name;
        RadioSim::Fault fault;
        int result;
        double replyRoomMs;
    } cases[] = {
        {"probe refused once", {FaultKind::Nak, 0, 1, kF6}, 0, kSureAnswerRoomMs},
        {"probe reply spoilt once", {FaultKind::BadChecksum, 0, 1, kF6}, 0, kSureAnswerRoomMs},
        {"probe echo spoilt twice", {FaultKind::EchoCorrupted, 0, 2, kF6}, 0, kSureAnswerRoomMs},
        {"probe always refused", {FaultKind::Nak, 0, -1, kF6}, CommResult::CommunicationError, kPageRoomMs},
        {"probe reply always spoilt", {FaultKind::BadChecksum, 0, -1, kF6}, CommResult::CommunicationError,
         kPageRoomMs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The probe reads a page: its reply gets the same room.
        const LinkTiming t = FastTiming(c.replyRoomMs, c.replyRoomMs);
        RadioSim::Simulator radio(FastSimOptions());
        radio.LoadImage(RadioSim::MakeRadioImage(0));
        ASSERT_TRUE(radio.Start());
        radio.SetFaults({c.fault});
        OperationRunner runner(radio.PortPath(), 38400, t);
        CloneImage image;
        RecordingView view;
        EXPECT_EQ(runner.Run(OperationRequest(RadioOperation::Upload, image), view), c.result == 0);
        EXPECT_EQ(runner.Result(), c.result);
        // One handshake, and no attempt waited for a beacon or asked to
        // switch the radio on again.
        EXPECT_EQ(Handshakes(radio.Log()), 1);
        EXPECT_EQ(std::count(view.states.begin(), view.states.end(), 1), 0);
        if (c.result == 0)
            EXPECT_EQ(image[CloneImage::BlockOffset(8, 0x106)], 0x11);
        else
            EXPECT_LT(runner.Command().Stats().mandatedMs, t.firstWindowMs + t.retryWindowMs);
    }
}

// A radio that falls silent after the handshake (power lost) is waited for
// with its beacon again, and ends as a time-out when it does not come back.
TEST_F(Runner, ARadioSilentAfterTheHandshakeIsWaitedForAgain) {
    sim.SetFaults({{RadioSim::FaultKind::Stall, 0}});
    CloneImage image;
    RecordingView view;
    EXPECT_FALSE(RunOp(0, image, view));
    EXPECT_EQ(result, CommResult::TimeOutError);
    EXPECT_EQ(std::count(view.states.begin(), view.states.end(), 1), 3);
}

// A handshake answer that never reached the radio leaves it beaconing: the
// model probe then hears only beacons, and a later attempt answers one again
// instead of asking a radio that is not connected until every attempt is
// spent. Upload and Download alike.
TEST_F(Runner, AHandshakeAnswerLostOnTheLineIsGivenAgain) {
    for (int operation : {0, 1}) {
        SCOPED_TRACE(operation);
        sim.LoadImage(RadioSim::MakeRadioImage(0));
        sim.PowerOn();
        sim.ClearLog();
        sim.SetFaults({{RadioSim::FaultKind::AnswerLost, 0, 1}});
        CloneImage image = RadioSim::MakeRadioImage(0);
        RecordingView view;
        EXPECT_TRUE(RunOp(operation, image, view));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Handshakes(sim.Log()), 1);
        EXPECT_EQ(view.results, std::vector<int>{operation == 0 ? CommResult::UploadCompleted
                                                                : CommResult::DownloadCompleted});
    }
}

// Beacons that cross the first exchanges: the radio was beaconing, so each
// upload still answers a beacon in its first window, with one handshake.
// - A beacon that goes out while the first model probe does comes back with
//   the probe's echo: the radio is not connected, as if the probe had gone
//   unanswered.
// - The radio takes the handshake answer in only a while after it was sent,
//   beaconing on meanwhile: a beacon comes back where the answer's echo was
//   expected. The next request purges what has not left yet; the answer
//   must have left before, or the radio never hears it.
TEST_F(Runner, BeaconsCrossingTheProbeOrTheAnswerLeaveOneHandshakeInTheFirstWindow) {
    const struct {
        const char* name;
        RadioSim::Fault fault;
    } cases[] = {
        {"a beacon ahead of the probe's echo", {RadioSim::FaultKind::BeaconAhead, 0, 1}},
        {"a beacon within the probe's echo", {RadioSim::FaultKind::BeaconAhead, 3, 1}},
        {"the answer taken 150 ms late", {RadioSim::FaultKind::AnswerTakenLate, 0, 1, 0, 150.0}},
        {"every answer taken 150 ms late", {RadioSim::FaultKind::AnswerTakenLate, 0, -1, 0, 150.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.PowerOn();
        sim.ClearLog();
        sim.SetFaults({c.fault});
        CloneImage image;
        RecordingView view;
        EXPECT_TRUE(RunOp(0, image, view));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(view.states, (std::vector<int>{10, 0, 3, 3}));
        EXPECT_EQ(Handshakes(sim.Log()), 1);
    }
}

class Command : public ::testing::Test {
  protected:
    void SetUp() override {
        RadioSim::Options options = FastSimOptions();
        options.startConnected = true;
        sim = std::make_unique<RadioSim::Simulator>(options);
        sim->LoadImage(RadioSim::MakeRadioImage(0));
        ASSERT_TRUE(sim->Start());
        cmd = std::make_unique<RadioCommands>(sim->PortPath(), 115200, FastTiming());
        ASSERT_TRUE(cmd->PortOpen());
        ASSERT_TRUE(cmd->InitializePort());
    }
    std::vector<RadioSim::Record> Frames() const { return sim->Log(); }

    TestHost host;
    std::unique_ptr<RadioSim::Simulator> sim;
    std::unique_ptr<RadioCommands> cmd;
};

TEST_F(Command, AlignmentCommandsCarryTheirBytes) {
    EXPECT_TRUE(cmd->SelectAlignChannelRetry(37));
    EXPECT_TRUE(cmd->Command36Retry(0x1234, 0x56));
    EXPECT_TRUE(cmd->Command3DOnRetry());
    EXPECT_TRUE(cmd->Command3CRetry(0x07));
    int pumps = 0;
    EXPECT_TRUE(cmd->Command3ERetry(0x0102, 0, [&] { ++pumps; }));
    const auto log = Frames();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].data, (std::vector<std::uint8_t>{2, 5}));
    EXPECT_EQ(log[1].data, (std::vector<std::uint8_t>{0x12, 0x34, 0x56}));
    EXPECT_EQ(log[2].data, (std::vector<std::uint8_t>{0x01}));
    EXPECT_EQ(log[3].command, 0x3C);
    EXPECT_EQ(log[4].data, (std::vector<std::uint8_t>{0x01, 0x02, 0x00, 0x00}));
}

TEST_F(Command, StatusReadReturnsTheSixBytes) {
    const std::uint8_t status[6] = {1, 2, 3, 4, 5, 0xFE};
    sim->SetStatus(status);
    std::uint8_t six[6] = {};
    ASSERT_TRUE(cmd->ReadValueRetry(six));
    EXPECT_TRUE(std::equal(std::begin(six), std::end(six), std::begin(status)));
}

TEST_F(Command, RefusedShortCommandIsTriedItsNumberOfTimes) {
    sim->SetFaults({{RadioSim::FaultKind::Nak}});
    EXPECT_FALSE(cmd->TransmitRetry());
    EXPECT_FALSE(cmd->ReceiveRetry());
    const auto log = Frames();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& r) { return r.command == 0x34; }), 3);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& r) { return r.command == 0x35; }), 10);
}

TEST_F(Command, FlashValueByKind) {
    CloneImage radio = RadioSim::MakeRadioImage(0);
    const int channel = 21;  // page 1, record 5
    const std::size_t record = CloneImage::BlockOffset(1, 5 * 64);
    radio[record + 40] = 0x2A;
    radio[record + 41] = 0x3B;
    radio[record + 42] = 0x9C;
    sim->LoadImage(radio);
    struct Case {
        int kind;
        bool ok;
        int value;
    };
    for (const Case& c : {Case{2, true, 0x2A}, Case{3, true, 0x3B}, Case{9, true, 0x9C}, Case{4, false, 0}}) {
        int value = -1;
        EXPECT_EQ(cmd->ReadFlashValue(c.kind, value, channel), c.ok) << c.kind;
        EXPECT_EQ(value, c.value) << c.kind;
    }
    EXPECT_EQ(Frames().back().address, 1);
}

TEST_F(Command, MismatchedWordWriteRestartsTheRunFromItsFirstWord) {
    sim->SetFaults({{RadioSim::FaultKind::WriteMismatch, 1, 1, RadioFrame::EepromWriteCode}});
    const std::uint8_t words[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(cmd->EepromWriteRetry(100, 3, words));
    std::vector<int> addresses;
    for (const auto& r : Frames()) addresses.push_back(r.address);
    EXPECT_EQ(addresses, (std::vector<int>{100, 101, 100, 101, 102}));
    EXPECT_EQ(sim->Memory()[200], 1);
    EXPECT_EQ(sim->Memory()[205], 6);
}

TEST_F(Command, CancelStopsTransfersButNotAlignmentCommands) {
    cmd->Cancel() = true;
    std::uint8_t word[2];
    std::vector<std::uint8_t> page(1024);
    EXPECT_FALSE(cmd->EepromReadRetry(0, 1, word));
    EXPECT_FALSE(cmd->FlashPageWriteRetry(0, page.data()));
    EXPECT_TRUE(Frames().empty());
    EXPECT_TRUE(cmd->TransmitRetry());
}

TEST(Handshake, OtherBytesThanTheBeaconKeepItWaitingUntilItsWindowEnds) {
    TestHost host;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    RadioCommands cmd(ptsname(master), 38400, FastTiming());
    ASSERT_TRUE(cmd.PortOpen());
    ASSERT_TRUE(cmd.InitializePort());
    // The noise ends after 10,000 bytes: a handshake still waiting then was
    // not going to end with its window.
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread noise([&] {
        while (!stop && sent < 10000) {
            const std::uint8_t x = 'X';
            if (write(master, &x, 1) == 1) ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(cmd.PowerOnHandshake(0, 200.0));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, 200.0);
    EXPECT_LT(sent.load(), 10000) << "the noise ended before the window did";
    EXPECT_FALSE(cmd.PowerOnHandshake(3, 200.0));  // no such answer mode
    stop = true;
    noise.join();
    cmd.PortClose();
    close(master);
}

}  // namespace
