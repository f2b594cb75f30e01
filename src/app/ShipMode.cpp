#include "app/ShipMode.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "app/AppState.h"
#include "app/ImageDocument.h"
#include "app/MainFrame.h"
#include "app/MenuCommands.h"
#include "app/ProgramFolders.h"
#include "app/ScreenRegistry.h"
#include "app/ShipMessageBox.h"
#include "app/ShipModelInfo.h"
#include "app/VersionText.h"
#include "image/FileUtil.h"
#include "image/Model.h"
#include "image/PowerMarker.h"
#include "language/Language.h"
#include "serial/CommResult.h"
#include "serial/ui/RadioProgressDlg.h"
#include "ui/HtmlPrinter.h"
#include "ui/MessageService.h"

namespace ShipMode {

namespace {
using namespace std::chrono_literals;

// The kind of the line's own failure texts in its box: red, as the link errors.
constexpr int kLineErrorKind = 118;

FrameGetter& Frame() {
    static FrameGetter getter;
    return getter;
}

struct Workers {
    std::thread sequence, watcher;
    std::atomic<bool> stopping{false};
    CloneImageOps::PowerMarkerWriter power;
};

Workers& W() {
    static Workers workers;
    return workers;
}

// A write that succeeded, until its records are kept: the extra text of its
// result line and the text of its box.
struct PendingPass {
    std::string extra, text;
};
std::optional<PendingPass>& Pending() {
    static std::optional<PendingPass> pending;
    return pending;
}

// Runs `work` on the user-interface thread and waits for it; false when the
// program is stopping before it ran.
template <class T>
std::optional<T> OnUi(std::function<T()> work) {
    auto promise = std::make_shared<std::promise<T>>();
    auto future = promise->get_future();
    wxTheApp->CallAfter([promise, work] { promise->set_value(work()); });
    while (future.wait_for(20ms) != std::future_status::ready)
        if (W().stopping) return std::nullopt;
    return future.get();
}

// Every modal dialog and message box that is open. The main window is not
// disabled under every kind of modal window (native message boxes leave it
// enabled), so the watcher asks this as well before it acts.
class OpenModals : public wxModalDialogHook {
  public:
    bool Any() {
        std::erase_if(open_, [](const wxWeakRef<wxDialog>& d) { return !d; });
        return !open_.empty();
    }

  protected:
    int Enter(wxDialog* dialog) override {
        open_.emplace_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override {
        // A dialog that another hook answered without showing it never
        // comes here; it is forgotten when it is destroyed.
        std::erase_if(open_, [dialog](const wxWeakRef<wxDialog>& d) { return !d || d.get() == dialog; });
    }

  private:
    std::vector<wxWeakRef<wxDialog>> open_;
};
OpenModals& Modals() {
    // Never destroyed: dialogs may still close while the program ends.
    static OpenModals* modals = new OpenModals;
    return *modals;
}

// The messages of the line's own steps: nobody waits at the line, so each
// is shown in the line's self-closing box and answered the cautious way.
class LineMessages : public MessageService {
  public:
    explicit LineMessages(wxWindow* owner) : owner_(owner) {}
    int Show(std::string_view text, std::string_view caption, unsigned style) override {
        ShipMessageBox box(owner_, std::string(caption), std::string(text), ModelInfoPath(), kLineErrorKind);
        box.ShowModal();
        return DefaultAnswer(style);
    }

  private:
    wxWindow* owner_;
};

// Sends a menu command to the main window and waits until it has ended. The
// watcher's commands show their messages in the line's own box.
bool SendCommand(int id, bool lineMessages = false) {
    return OnUi<bool>([id, lineMessages] {
               MainFrame* frame = Frame() ? Frame()() : nullptr;
               if (!frame) return false;
               if (!lineMessages) {
                   frame->RunCommand(id);
                   return true;
               }
               LineMessages line(frame);
               const ScopedMessageService scoped(line);
               frame->RunCommand(id);
               return true;
           })
        .value_or(false);
}

bool Sleep(std::chrono::milliseconds total) {
    for (auto waited = 0ms; waited < total; waited += 20ms) {
        if (W().stopping) return false;
        std::this_thread::sleep_for(20ms);
    }
    return !W().stopping;
}

void SequenceThread() {
    // The sequence begins once the main window exists.
    while (!W().stopping && !OnUi<bool>([] { return Frame() && Frame()() != nullptr; }).value_or(false))
        std::this_thread::sleep_for(20ms);
    SequenceFlag() = 1;
    if (!SendCommand(Cmd::Configure)) return;
    while (SequenceFlag() != 0 && !W().stopping) {
        if (!SendCommand(Cmd::MarketingShip)) break;
        if (SequenceFlag() == 0) break;
        if (!SendCommand(Cmd::Download)) break;
        SequenceFlag() = 1;
    }
    SequenceFlag() = 0;
}

void WatcherThread() {
    WatcherState() = Idle;
    while (WatcherState() != Stopped && Sleep(WatchInterval())) {
        // Nothing is sent while a modal dialog or message box is open: the
        // dialog would put its copy of the old radio's image back over the
        // new one.
        const bool found = OnUi<bool>([] {
                               MainFrame* frame = Frame() ? Frame()() : nullptr;
                               std::error_code ec;
                               const bool exists = std::filesystem::exists(ModelInfoPath(), ec);
                               // A file that could not be deleted holds the
                               // line until someone removes it.
                               int held = Held;
                               if (!exists) WatcherState().compare_exchange_strong(held, Idle);
                               return exists && WatcherState() == Idle && frame && frame->IsEnabled() &&
                                      !ModalWindowOpen();
                           }).value_or(false);
        if (!found) continue;
        WatcherState() = Processing;
        if (SendCommand(Cmd::ModelInfoImport, true) && WatcherState() == Processing)
            SendCommand(Cmd::Download, true);
        OnUi<bool>([] {
            if (MainFrame* frame = Frame() ? Frame()() : nullptr) frame->Iconize(true);
            return true;
        });
        int processing = Processing;
        WatcherState().compare_exchange_strong(processing, Idle);
    }
    WatcherState() = Stopped;
}

bool SequenceRunning() {
    return SequenceFlag() != 0;
}

void BeginSequence() {
    Workers& w = W();
    if (w.sequence.joinable()) {
        if (SequenceFlag() != 0) return;
        w.sequence.join();
    }
    w.stopping = false;
    SequenceFlag() = 1;
    w.sequence = std::thread(SequenceThread);
}

void StartWatcher() {
    Workers& w = W();
    if (w.watcher.joinable()) {
        if (WatcherState() != Stopped) return;
        w.watcher.join();
    }
    w.stopping = false;
    WatcherState() = Idle;
    w.watcher = std::thread(WatcherThread);
}

// Deletes the model information file; why it is still there, in words for
// the line, when it cannot be deleted.
std::string RemoveModelInfo(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (!ec && !std::filesystem::exists(path, ec)) return {};
    return "The model information file cannot be deleted (" +
           (ec ? ec.message() : std::string("it is still there")) +
           ").\nThe line stops until the file is removed, so that no other radio gets its identity.\nFile Name = " +
           path.string();
}

std::string Folder(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

std::string UnwrittenResultText() {
    return GetRIDText(FileUtil::RidWriteProblem) + ResultLog::ResultFilePath();
}

// A result line that could not be written is said in a message, so the
// line never takes the previous result for this radio's.
void ReportUnwrittenResult(bool written) {
    if (!written) ShowMessage(UnwrittenResultText(), {}, MsgStyle::Ok | MsgStyle::IconError);
}

// The box of a result: the line's own self-closing box while a model
// information file is being processed, else the ordinary result box.
void ShowLineResult(wxWindow* owner, int resultId, const std::string& text, int kind) {
    if (WatcherState() == Processing) {
        ShipMessageBox box(owner, "", text, ModelInfoPath(), kind);
        box.ShowModal();
    } else {
        ShowMessage(text, CommResult::CaptionText(resultId), static_cast<unsigned>(CommResult::Style(resultId)));
    }
}

// After a good write: the written image kept as a data file and as an HTML
// document, then the result line, the power marker and the result box, in
// this order, so that the fixture never sees a pass whose records are
// missing. A record that cannot be written (its save has said why) turns
// the result line into a failure.
void AfterDownload(bool success) {
    MainFrame* frame = Frame() ? Frame()() : nullptr;
    if (!frame) return;
    const auto& folders = AppState::Folders();
    if (success) {
        const std::optional<PendingPass> pass = std::exchange(Pending(), std::nullopt);
        const CloneImage& image = frame->Document().Image();
        const std::string base = FileUtil::DatedFileName(image);
        bool saved = true;
        if (!folders.cxx.empty())
            saved = FileUtil::SaveImageFile(image, Folder(folders.cxx) + base + ".pdx") == 1;
        if (!folders.html.empty())
            saved =
                HtmlPrinter::Instance().ExportToPath(frame, image, Folder(folders.html) + base + ".html") &&
                saved;
        if (!saved) {
            ReportUnwrittenResult(ResultLog::AppendForDocument(image, ResultLog::RecordsNotSavedRow, 0, ""));
            W().power.Start();
            return;
        }
        if (!pass) return;
        const bool written = ResultLog::AppendForDocument(image, 0, 1, pass->extra);
        W().power.Start();
        // Without its result line a good write is no success for the line.
        if (written)
            ShowLineResult(frame, CommResult::DownloadCompleted, pass->text, ShipMessageBox::KindOfText);
        else
            ShowLineResult(frame, CommResult::DownloadCompleted, UnwrittenResultText(), kLineErrorKind);
        return;
    }
    // The next radio begins from the command line's data again (the load
    // tells the panes).
    const std::string& file = AppState::CommandLineDataFile();
    if (!file.empty()) frame->Document().LoadFileByName(file, false);
}

// The result of every radio operation in the ship mode: a line in the
// result file and the power marker after a write, and the self-closing box
// for the results it knows. A good write waits for its records: the write
// road ends it (AfterDownload).
std::optional<int> OnResult(wxWindow* owner, int resultId, std::string& text) {
    if (AppState::AppMode() != AppModes::Ship) return std::nullopt;
    MainFrame* frame = Frame() ? Frame()() : nullptr;
    static constexpr int kWriteResults[] = {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 39};
    Pending().reset();
    if (frame && std::find(std::begin(kWriteResults), std::end(kWriteResults), resultId) != std::end(kWriteResults)) {
        const CloneImage& image = frame->Document().Image();
        if (resultId == CommResult::DownloadCompleted) {
            Pending() = PendingPass{
                FillMessage(GetRIDText(61209),
                            {ResultLog::GetText2600(image), ResultLog::GetText2620(image), Version::Format(image)}),
                FillMessage(GetRIDText(61208), {FileUtil::ResultSerialName(image)})};
            return 1;
        }
        const bool written = ResultLog::AppendForDocument(image, ShipResultRowOf(resultId), 0, "");
        W().power.Start();
        if (!written) {
            text += "\n\n" + UnwrittenResultText();
            if (WatcherState() != Processing) return std::nullopt;
            ShipMessageBox box(owner, "", text, ModelInfoPath(), kLineErrorKind);
            return box.ShowModal() == wxID_OK ? 1 : 2;
        }
    }
    if (WatcherState() != Processing || ShipMessageBox::MessageKind(text) == 0) return std::nullopt;
    ShipMessageBox box(owner, "", text, ModelInfoPath());
    return box.ShowModal() == wxID_OK ? 1 : 2;
}

}  // namespace

std::atomic<int>& WatcherState() {
    static std::atomic<int> state{Stopped};
    return state;
}

bool ModalWindowOpen() {
    return Modals().Any();
}

std::atomic<int>& SequenceFlag() {
    static std::atomic<int> flag{0};
    return flag;
}

std::chrono::milliseconds& WatchInterval() {
    static std::chrono::milliseconds interval{1000};
    return interval;
}

std::filesystem::path ModelInfoPath() {
    const std::string& folder = AppState::Folders().modelInfo;
    if (!folder.empty()) return std::filesystem::path(folder + ShipModelInfo::FileName);
    return ProgramFolders::ProgramFolder() / ShipModelInfo::FileName;
}

int ShipResultRowOf(int resultId) {
    switch (resultId) {
        case 1:
            return 0;  // port open error
        case 5:
        case 10:
        case 11:
            return 1;  // product type error
        case 12:
        case 13:
            return 7;  // wrong model
        case 2:
            return 9;  // time-out
        default:
            return 2;  // communication error
    }
}

bool OnBatchModelInfo(MainFrame& frame) {
    const std::filesystem::path program = ProgramFolders::ProgramFolder();
    ShipModelInfo::Environment env;
    env.versions = {ProgramVersionText(), FileVersionText(program / "TQ6.exe")};
    env.fileExists = [](const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec);
    };
    const std::filesystem::path path = ModelInfoPath();
    const ShipModelInfo::FileResult read = ShipModelInfo::ReadFile(path, env);
    bool download = false, held = false;
    if (read.opened) {
        ResultLog::ModelInfoText() = read.resultText;
        const std::string identity = read.line.fields.size() > 2 ? read.line.fields[2] : std::string();
        if (read.check != ShipModelInfo::Valid) wxMilliSleep(1000);
        if (const std::string kept = RemoveModelInfo(path); !kept.empty()) {
            // A file that stays would be taken for the next radio's, again
            // and again: the line stops instead.
            ReportUnwrittenResult(ResultLog::Append(ResultLog::ModelInfoNotDeletedRow, identity));
            ShowMessage(kept, {}, MsgStyle::Ok | MsgStyle::IconError);
            held = true;
        } else if (read.check == ShipModelInfo::Valid) {
            // A data file that cannot be loaded is a failure: the previous
            // radio's data is never written into this one.
            ImageDocument::ChangeScope load(frame.Document());
            if (frame.Document().LoadFileReporting(read.line.dataFile, false) == 1) {
                ShipModelInfo::WriteIdentity(frame.Document().EditImage(), read.line.identity);
                frame.Document().Roads().unattendedPrepared = true;
                frame.Document().Changed(DocumentChange::Image);
                load.End();
                download = true;
            } else {
                ReportUnwrittenResult(ResultLog::Append(ShipModelInfo::NoDataFile, read.line.identity));
            }
        } else {
            ReportUnwrittenResult(ResultLog::Append(read.check, identity));
        }
    }
    frame.Iconize(false);
    frame.Raise();
    WatcherState() = held ? Held : download ? Processing : Idle;
    return download;
}

void StopAll() {
    Workers& w = W();
    WatcherState() = Stopped;
    w.stopping = true;
    if (w.watcher.joinable()) w.watcher.join();
    if (w.sequence.joinable()) w.sequence.join();
    w.power.Stop();
    SequenceFlag() = 0;
}

void Register(FrameGetter frame) {
    Frame() = std::move(frame);
    static const bool hooked = (Modals().Register(), true);
    (void)hooked;
    Screens::RegisterShipMode({&BeginSequence, &StartWatcher, &StopAll, &AfterDownload,
                               [] {
                                   if (MainFrame* f = Frame() ? Frame()() : nullptr) OnBatchModelInfo(*f);
                               },
                               &SequenceRunning});
    RadioProgressDlg::SetResultHook(&OnResult);
}

}  // namespace ShipMode
