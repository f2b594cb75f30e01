#pragma once
// Shared pieces of the radio link tests: scaled-down timing, a view that
// records what the worker shows, and a fixture with a simulated radio on its
// own pseudo-terminal (so tests can run in parallel).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "RadioSim.h"
#include "TestHost.h"
#include "image/CloneImage.h"
#include "serial/LinkTiming.h"
#include "serial/OperationRunner.h"
#include "serial/OperationView.h"
#include "serial/Serialport.h"

// Room for an answer that is sure to come. On a machine busy on every
// processor the simulator's answer now and then comes 200-300 ms after the
// question (seen in the sanitizer build and beside stress-ng), which would
// turn it into a retry the tests do not expect, or end an exchange that may
// not be retried. An answer that comes ends the wait at once, so the room
// costs only where a test waits a budget out on purpose: a lost echo or
// reply, and the back-off after a spoilt echo, which is as long as the reply
// budget.
inline constexpr double kSureAnswerRoomMs = 1000.0;

// A short room, for the few tests whose limits are set for it: a fault
// test's lost echoes and replies, and an alignment's dead radio, are waited
// out at their budgets again and again.
inline constexpr double kLoadRoomMs = 200.0;

// The room of the page answers where a test does not say. Many tests wait
// page answers out (every recovery, every radio that does not answer its
// model probe yet, and others) and pay it at each; on two processors beside
// stress-ng the model probe's page answer came after more than 200 ms now
// and then, and the operation then went back to the beacons.
inline constexpr double kPageRoomMs = 400.0;

// The budget floor and the budgets of the word transfers, the alignment
// commands and every echo no shorter than `roomMs`; the page reads and the
// page write acknowledgement no shorter than `pageRoomMs` (at most `roomMs`):
// kPageRoomMs by default. Tests that wait none out give the pages the whole
// room. The beacon reads and the power-on windows stay as they are.
// The drain's limit gets the room too: a drain ends at the first silent read,
// but a beaconing radio's next beacon is always in when the reading thread
// was held off for a beacon interval, and on two processors beside stress-ng
// it was held off so at every read for the scaled-down 50 ms.
inline LinkTiming RoomForLoad(LinkTiming t, double roomMs = kSureAnswerRoomMs,
                              double pageRoomMs = kPageRoomMs) {
    if (t.budgetFloorMs < roomMs) t.budgetFloorMs = roomMs;
    for (double* budget : {&t.eepromReadReplyMs, &t.eepromWriteReplyMs, &t.shortCommandMs, &t.handshakeEchoMs,
                           &t.drainLimitMs})
        if (*budget < roomMs) *budget = roomMs;
    pageRoomMs = std::min(roomMs, pageRoomMs);
    for (double* budget : {&t.flashReadReplyMs, &t.flashWriteAckMs})
        if (*budget < pageRoomMs) *budget = pageRoomMs;
    return t;
}

// Every wait scaled down; budgets stay long enough for a loaded machine.
inline LinkTiming FastTiming(double roomMs = kSureAnswerRoomMs, double pageRoomMs = kPageRoomMs) {
    LinkTiming t = RoomForLoad(LinkTiming::Scaled(0.02, 50.0), roomMs, pageRoomMs);
    t.charTimeoutMs = 0.3;
    t.firstWindowMs = 400.0;
    t.retryWindowMs = 500.0;
    return t;
}

inline RadioSim::Options FastSimOptions() {
    RadioSim::Options o;
    o.beaconIntervalMs = 20.0;
    o.rebootMs = 20.0;
    return o;
}

// What a radio test that failed on a busy machine only prints, to be read
// from its output: the link's own log (which wait ran out, what was retried)
// and, given the simulated radio, the last exchanges it heard.
inline std::string LinkReport(const std::vector<std::string>& linkLog,
                              const RadioSim::Simulator* radio = nullptr) {
    std::string text = "the link's log:";
    for (const std::string& line : linkLog) text += "\n  " + line;
    if (!radio) return text;
    text += "\nthe radio heard last:";
    const auto heard = radio->Log();
    char row[96];
    for (std::size_t i = heard.size() > 40 ? heard.size() - 40 : 0; i < heard.size(); ++i) {
        const RadioSim::Record& r = heard[i];
        const bool isFrame = r.kind == RadioSim::Record::Kind::Frame;
        std::snprintf(row, sizeof row, "\n  %9.1f ms %s %02X %04X%s%s", r.atMs, isFrame ? "frame" : "answer",
                      r.command, r.address, r.answered ? "" : " unanswered", r.spoilt ? " spoilt" : "");
        text += row;
    }
    return text;
}

// Records every call of the worker; answers password prompts from a script.
class RecordingView : public HeadlessOperationView {
  public:
    void SetState(int state) override {
        Note([&] { states.push_back(state); });
    }
    void SetResult(int result) override {
        Note([&] { results.push_back(result); });
    }
    void SetResultDetail(const std::string& text) override {
        Note([&] { detail = text; });
    }
    void ShowCancel(bool show) override {
        Note([&] { cancelShown.push_back(show); });
    }
    void ShowProgress(bool show) override {
        Note([&] { progressShown = show; });
    }
    void SetRange(int units) override {
        Note([&] {
            range = units;
            steps = 0;
        });
    }
    void SetPosition(int) override {}
    void AddSteps(int units) override {
        Note([&] { steps += units; });
        if (onSteps) onSteps(steps);
    }
    void SetTitle(int name) override {
        Note([&] { title = name; });
    }
    int ShowResultNow(int resultId) override {
        Note([&] { shownNow.push_back(resultId); });
        return resultNowAnswer;
    }
    int ShowMessage(int rid, std::string_view text, unsigned) override {
        Note([&] {
            messages.push_back(rid);
            messageTexts.emplace_back(text);
        });
        return messageAnswer;
    }
    int AskPassword(std::string& entry) override {
        Note([&] { ++prompts; });
        if (onPrompt) onPrompt();
        std::lock_guard lock(mutex_);
        if (passwords.empty()) return 2;
        entry = passwords.front();
        passwords.pop_front();
        return entry == "<cancel>" ? 2 : 1;
    }
    void FinishSteps() override {
        Note([&] { finished = true; });
    }
    void AbandonSteps() override {
        Note([&] { abandoned = true; });
    }
    void Close() override {
        Note([&] { ++closes; });
        HeadlessOperationView::Close();
    }

    std::vector<int> states, results;
    std::vector<bool> cancelShown;
    std::vector<int> messages;
    std::vector<std::string> messageTexts;
    std::vector<int> shownNow;  // results shown while the operation runs
    int resultNowAnswer = MsgAnswer::Ok;
    std::string detail;
    std::deque<std::string> passwords;  // "<cancel>" cancels that prompt
    bool progressShown = false, finished = false, abandoned = false;
    int range = 0, steps = 0, title = 0, prompts = 0, closes = 0;
    int messageAnswer = MsgAnswer::Ok;
    std::function<void(int)> onSteps;
    std::function<void()> onPrompt;

    // Waits until the worker has shown what `seen` looks for (read under the
    // view's lock).
    void WaitUntil(const std::function<bool(const RecordingView&)>& seen) {
        std::unique_lock lock(mutex_);
        noted_.wait(lock, [&] { return seen(*this); });
    }

  private:
    template <class F>
    void Note(F f) {
        std::lock_guard lock(mutex_);
        f();
        noted_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable noted_;
};

class RadioLinkTest : public ::testing::Test {
  protected:
    explicit RadioLinkTest(RadioSim::Options options = FastSimOptions()) : sim(options) {}

    void SetUp() override {
        sim.LoadImage(RadioSim::MakeRadioImage(0));
        ASSERT_TRUE(sim.Start()) << "no pseudo-terminal";
    }
    // A link test that fails on a busy machine only must be read from its
    // output: the link's own log says which wait ran out and what was retried.
    void TearDown() override {
        if (HasFailure()) std::cout << LinkReport(host.log, &sim) << std::endl;
    }

    // Runs one operation against the simulator; returns Run's answer.
    // `setup` may change the runner and the request before the run.
    bool RunOp(RadioOperation operation, CloneImage& image, RecordingView& view,
               const std::function<void(OperationRunner&, OperationRequest&)>& setup = {}) {
        OperationRunner runner(sim.PortPath(), 38400, timing);
        OperationRequest request(operation, image);
        if (setup) setup(runner, request);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = runner.Run(request, view);
        elapsedMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        result = runner.Result();
        link = runner.Command().Stats();
        return ok;
    }
    // The same with the operation by its number.
    bool RunOp(int operation, CloneImage& image, RecordingView& view,
               const std::function<void(OperationRunner&, OperationRequest&)>& setup = {}) {
        return RunOp(static_cast<RadioOperation>(operation), image, view, setup);
    }

    // The addresses of the frames of `command` in the simulator's log.
    std::vector<int> Addresses(std::uint8_t command) const {
        std::vector<int> out;
        for (const auto& r : sim.Log())
            if (r.kind == RadioSim::Record::Kind::Frame && r.command == command) out.push_back(r.address);
        return out;
    }
    std::vector<std::uint8_t> Commands() const {
        std::vector<std::uint8_t> out;
        for (const auto& r : sim.Log()) out.push_back(r.command);
        return out;
    }

    TestHost host;
    RadioSim::Simulator sim;
    LinkTiming timing = FastTiming();  // RunOp's
    int result = -1;
    double elapsedMs = 0.0;
    LinkStats link;  // what the line spent in RunOp's operation
};

// Word ranges as the list of word addresses, in order.
inline std::vector<int> Words(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> out;
    for (const auto& [first, last] : ranges)
        for (int w = first; w <= last; ++w) out.push_back(w);
    return out;
}
