#include "serial/OperationRunner.h"

#include <sys/prctl.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "image/Frequency.h"
#include "image/ImageHost.h"
#include "image/RadioImagePrep.h"
#include "serial/CommResult.h"
#include "serial/PortOpenAdvice.h"
#include "serial/RadioTransfer.h"

namespace {

// Power-on states that name the work once the radio has answered.
int WorkingState(int retryState) {
    if (retryState == 1) return 3;
    if (retryState == 7) return 14;
    return 4;
}

constexpr int UnattendedShipMode = 4;

// Retry state 13 (writing alignment data) never takes a radio that is
// already connected: the write must start from a fresh connection.
constexpr int NoPreconnectedState = 13;

std::mutex& OperationsMutex() {
    static std::mutex mutex;
    return mutex;
}
std::map<RadioOperation, OperationRunner::OperationFn>& Operations() {
    static std::map<RadioOperation, OperationRunner::OperationFn> operations;
    return operations;
}
OperationRunner::OperationFn FindOperation(RadioOperation operation) {
    std::lock_guard lock(OperationsMutex());
    const auto it = Operations().find(operation);
    return it == Operations().end() ? OperationRunner::OperationFn{} : it->second;
}

}  // namespace

void OperationRunner::RegisterOperation(RadioOperation operation, OperationFn fn) {
    std::lock_guard lock(OperationsMutex());
    Operations()[operation] = std::move(fn);
}

bool OperationRunner::HasOperation(RadioOperation operation) {
    return static_cast<bool>(FindOperation(operation));
}

OperationModes OperationModes::OfHost() {
    return {Host().ServiceMode(), Host().AppMode()};
}

DownloadPreparation DownloadPreparation::Standard() {
    return {[](CloneImage& toSend, const CloneImage& user, const OperationModes& modes,
               const OperationRequest::Options& options) {
                CloneImageOps::PrepareForWriting(toSend, user, modes.service, modes.app,
                                                 options.mdc1200OverWrite);
                // A production run programs each radio with its own serial
                // number from the data it was given.
                if (modes.app == UnattendedShipMode)
                    CloneImageOps::CopySerialNumberItems(toSend, user);
            },
            [](CloneImage& toSend) { CalcPLLFrequency::RecalcAllAdjustments(toSend); }};
}

OperationRunner::OperationRunner(const std::string& portName, unsigned baudRate,
                                           const LinkTiming& timing)
    : owned_(std::make_unique<RadioCommands>(portName, baudRate, timing)), command_(owned_.get()) {}

OperationRunner::OperationRunner(RadioCommands& shared) : command_(&shared) {}

OperationRunner::~OperationRunner() = default;

void OperationRunner::CommErrorEvent(int resultId) {
    char line[96];
    std::snprintf(line, sizeof line, "PXCommunicationEvent::CommErrorEvent [IN](ErrorID=%d) ", resultId);
    Host().Log(line);
    result_ = command_->Cancelled() ? 0 : resultId;
    Host().Log("PXCommunicationEvent::CommErrorEvent [OUT]");
}

void OperationRunner::CloseView() {
    if (closeSent_) return;
    closeSent_ = true;
    view_->Close();
}

void OperationRunner::WaitForPendingSteps() {
    while (view_->PendingSteps() > 0) command_->Pause(command_->Timing().pendingPollMs);
}

bool OperationRunner::Run(const OperationRequest& request, OperationView& view) {
    result_ = 0;
    const RadioOperation operation = request.operation;
    const bool offered = operation == RadioOperation::Upload || operation == RadioOperation::Download ||
                         HasOperation(operation);
    if (!offered || request.continuation != Continuation::None) return false;
    view_ = &view;
    closeSent_ = false;
    view.Open(command_->Cancel());
    int slot = -1;
    std::thread worker([&] {
        // The link's waits are short and many: keep the kernel from
        // stretching each one by its default 50 us of timer slack.
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        slot = RunOperation(request) ? 0 : -1;
        CloseView();  // every operation closes the view; this only guards against a missed close
    });
    view.RunModal();
    worker.join();
    view_ = &idleView_;
    return slot == 0;
}

bool OperationRunner::RunOperation(const OperationRequest& request) {
    switch (request.operation) {
        case RadioOperation::Upload:
            return RadioTransfer::Upload(*this, request);
        case RadioOperation::Download:
            return RadioTransfer::Download(*this, request);
        default: {
            const OperationFn fn = FindOperation(request.operation);
            return fn && fn(*this, request);
        }
    }
}

int OperationRunner::AskConnectedRadio() {
    RadioCommands& cmd = *command_;
    std::uint8_t word[2];
    const auto probe = cmd.ProbeModel();
    if (probe == RadioCommandLink::ProbeResult::Ok && cmd.EepromRead(0, word)) {
        result_ = 0;
        return 1;
    }
    if (probe == RadioCommandLink::ProbeResult::WrongModel) {
        CommErrorEvent(CommResult::ProductTypeError);
        return 0;
    }
    if (cmd.Cancelled()) {
        result_ = 0;
        return 0;
    }
    if (cmd.LastReadUnanswered()) return AskSilent;
    CommErrorEvent(CommResult::CommunicationError);
    return AskAgain;
}

int OperationRunner::cmd_PowerOn(int retryState, int answerMode, int firstState) {
    RadioCommands& cmd = *command_;
    const LinkTiming& timing = cmd.Timing();
    cmd.SetStateSink([this](int state) { view_->SetState(state); });
    // Set once the radio has answered a handshake: it is then in its
    // programming connection and beacons no more until it restarts.
    bool radioConnected = false;
    // What to do is said at once: opening the port and asking a radio that
    // is off whether it is connected take seconds.
    const bool askConnected = answerMode == 2 && retryState != NoPreconnectedState;
    if (askConnected && firstState != 0) view_->SetState(firstState);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (cmd.Cancelled()) {
            result_ = 0;
            return 0;
        }
        if (attempt > 0) {
            cmd.PortClose();
            char line[32];
            std::snprintf(line, sizeof line, "retry=%d", attempt);
            Host().Log(line);
        }
        bool opened = cmd.PortOpen();
        if (opened) {
            cmd.SetTimeouts();
            opened = cmd.InitializePort();
        }
        if (!opened) {
            view_->SetResultDetail(PortOpenAdvice(cmd.PortName(), cmd.LastError()));
            CommErrorEvent(CommResult::PortOpenError);
            return 0;
        }
        double window = timing.retryWindowMs;
        if (attempt == 0) {
            window = timing.firstWindowMs;
            if (askConnected) {
                // A radio still in a programming connection answers at once.
                // One whose answer came spoilt is connected and sends no
                // beacon: it is asked again at the next attempt.
                const int asked = AskConnectedRadio();
                if (asked == AskAgain) {
                    radioConnected = true;
                    continue;
                }
                if (asked != AskSilent) return asked;
            }
        } else {
            if (radioConnected) {
                // After a line error the radio still holds its connection:
                // ask it before waiting for a beacon that will not come.
                const int asked = AskConnectedRadio();
                if (asked == AskAgain) continue;
                if (asked != AskSilent) return asked;
                // Silent: switched off or restarted, it beacons when back;
                // beaconing: it never took the handshake answer.
            }
            view_->SetState(retryState);
        }
        if (!cmd.PowerOnHandshake(answerMode, window)) {
            CommErrorEvent(CommResult::TimeOutError);
            continue;
        }
        radioConnected = true;
        const auto probe = cmd.ProbeModel();
        if (probe == RadioCommandLink::ProbeResult::WrongModel) {
            CommErrorEvent(CommResult::ProductTypeError);
            return 0;
        }
        if (probe != RadioCommandLink::ProbeResult::Ok) {
            // The line failed, not the model: worth another attempt.
            CommErrorEvent(CommResult::CommunicationError);
            continue;
        }
        view_->SetState(WorkingState(retryState));
        cmd.Pause(timing.afterHandshakeMs, &cmd.Cancel());
        std::uint8_t word[2];
        if (!cmd.EepromReadRetry(0, 1, word)) {
            CommErrorEvent(CommResult::CommunicationError);
            continue;
        }
        result_ = 0;
        return 1;
    }
    return 0;
}
