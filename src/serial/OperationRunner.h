#pragma once
// The operation runner: runs one radio operation on a worker thread while the
// caller's view runs on the calling thread, and starts every programming
// connection with the radio (power-on step). The worker reports only through
// the view; the view's Cancel sets the command object's cancel flag, which
// every wait of the worker polls.
#include <functional>
#include <memory>
#include <string>

#include "image/CloneImage.h"
#include "serial/LinkTiming.h"
#include "serial/OperationView.h"
#include "serial/RadioCommands.h"
#include "serial/RadioOperation.h"

// The service mode (0 normal, 1 engineer, 2 manufacture) and application mode
// (0 normal, 4 the unattended ship mode) an operation runs under. A runner
// takes the host's modes when it is made, on the user-interface thread; the
// worker reads them only from its runner, so an operation that runs part of
// its work under other modes changes its runner's, never the program's.
struct OperationModes {
    int service = 0;
    int app = 0;
    static OperationModes OfHost();
};

// The image side of a write into the radio: `prepare` turns the image to send
// (the user's image with the radio's own areas read into it) into the image
// that is written, given the user's image as it was and the write's options;
// `recalculate` refreshes the derived adjustment values afterwards. Either
// may be empty.
struct DownloadPreparation {
    std::function<void(CloneImage& toSend, const CloneImage& user, const OperationModes& modes,
                       const OperationRequest::Options& options)>
        prepare;
    std::function<void(CloneImage& toSend)> recalculate;

    // What every runner starts with: the image library's preparation for
    // writing (plus the user's serial number in the unattended ship mode)
    // and the recalculation of the channels' adjustment values.
    static DownloadPreparation Standard();
};

class OperationRunner {
  public:
    // A runner with its own command object on `portName`.
    OperationRunner(const std::string& portName, unsigned baudRate,
                         const LinkTiming& timing = LinkTiming{});
    // A runner on a command object that outlives it.
    explicit OperationRunner(RadioCommands& shared);
    ~OperationRunner();
    OperationRunner(const OperationRunner&) = delete;
    OperationRunner& operator=(const OperationRunner&) = delete;

    // Runs the operation `request` asks for and returns true on success.
    // An operation that is not offered, or a request to continue another
    // operation's connection, returns false without opening the view.
    bool Run(const OperationRequest& request, OperationView& view);

    // Starts a programming connection: opens the port, waits for the radio
    // and identifies it. 1 on success, 0 on failure (Result() says why).
    int cmd_PowerOn(int retryState, int answerMode, int firstState);
    // Records a failure; a cancelled operation records 0 (no message).
    void CommErrorEvent(int resultId);

    // Operations beyond Upload and Download, added by the folders that own
    // them (the alignment operations, the recoveries): the request as Run
    // was given it; true on success. Registered once at start-up.
    using OperationFn = std::function<bool(OperationRunner& runner, const OperationRequest& request)>;
    static void RegisterOperation(RadioOperation operation, OperationFn fn);
    static bool HasOperation(RadioOperation operation);

    // A text an operation leaves for its caller (the alignment read leaves
    // the name of its backup file).
    const std::string& StatusText() const { return statusText_; }
    void SetStatusText(std::string text) { statusText_ = std::move(text); }

    RadioCommands& Command() { return *command_; }
    OperationView& View() { return *view_; }
    // Closes the view once.
    void CloseView();
    // Waits until the view has drawn its pending progress steps.
    void WaitForPendingSteps();

    int Result() const { return result_; }
    void SetResult(int resultId) { result_ = resultId; }

    const OperationModes& Modes() const { return modes_; }
    void SetModes(const OperationModes& modes) { modes_ = modes; }

    // DownloadPreparation::Standard() unless replaced.
    void SetDownloadPreparation(DownloadPreparation preparation) { preparation_ = std::move(preparation); }
    const DownloadPreparation& GetDownloadPreparation() const { return preparation_; }

  private:
    // Asks a radio that may still hold a programming connection who it is:
    // 1 connected, 0 stop (the result says why), AskSilent it sent nothing
    // (switched off or waiting to hand-shake), AskAgain it answered spoilt.
    static constexpr int AskSilent = 2, AskAgain = 3;
    int AskConnectedRadio();
    bool RunOperation(const OperationRequest& request);

    std::unique_ptr<RadioCommands> owned_;
    RadioCommands* command_;
    int result_ = 0;
    OperationModes modes_ = OperationModes::OfHost();
    DownloadPreparation preparation_ = DownloadPreparation::Standard();
    HeadlessOperationView idleView_;
    OperationView* view_ = &idleView_;
    bool closeSent_ = false;
    std::string statusText_;
};
