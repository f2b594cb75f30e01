// The main frame's Radio menu: its commands, and the view of the frame the
// radio roads (RadioRoads.h) work through.
#include <wx/filedlg.h>

#include "app/AppState.h"
#include "app/MainFrame.h"
#include "app/RadioRoads.h"
#include "app/ScreenRegistry.h"
#include "serial/OperationRunner.h"
#include "ui/MessageService.h"

// Carries out the Radio menu's commands by building a short-lived adapter on the stack and passing
// it to the RadioRoads functions, which can call back through it for the document, the focus, a
// backup file and the run on the serial port. The adapter holds only a reference to the frame, so
// it must not outlive it. The alignment messages, the alignment itself and the firmware tool are
// started straight from the dispatch, without the adapter.
class MainFrame::Roads : public RoadHost {
  public:
    explicit Roads(MainFrame& frame) : frame_(frame) {}

    ImageDocument& Document() override { return *frame_.doc_; }
    void RestorePaneFocus() override { frame_.RestoreGridFocus(); }
    void RestoreRememberedFocus() override {
        if (frame_.commandFocus_) frame_.commandFocus_->SetFocus();
    }

    OperationOutcome RunOperation(const OperationRequest& request) override {
        const auto& link = Screens::Radio();
        // An operation that is not registered, or one for which no view can be made, ends with a
        // default outcome before a runner exists.
        if (!Screens::HasRadioOperation(request.operation)) return {};
        std::unique_ptr<OperationView> view = link.makeView(&frame_);
        if (!view) return {};
        const auto& port = AppState::Link();
        // The view is made before the runner and so destroyed after it, which keeps the reference
        // given to Run valid.
        OperationRunner runner(port.port, static_cast<unsigned>(port.RateInForce()), link.timing);
        // The configured cable decides how a write is cut into chunks.
        runner.Command().SetPortType(port.cableType);
        const bool ok = runner.Run(request, *view);
        return {ok};
    }

    std::optional<std::string> AskBackupFile(const std::string& startFolder) override {
        // A chooser that is set replaces the dialog, and its answer is returned as it is, nothing
        // included.
        if (frame_.backupChooser_) return frame_.backupChooser_(startFolder);
        wxFileDialog dialog(&frame_, wxFileSelectorPromptStr, wxString::FromUTF8(startFolder), wxEmptyString,
                            "adx Files(*.adx)|*.adx", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return std::string(dialog.GetPath().utf8_str());
    }

    bool OpenHandedOver(const std::string& path) override { return frame_.doc_->HandOver(path, true); }

  private:
    MainFrame& frame_;
};

void MainFrame::RunRadioFamily(CommandKind kind, int id) {
    Roads roads(*this);
    switch (kind) {
        case CommandKind::Upload:
            RadioRoads::Upload(roads);
            break;
        case CommandKind::Download:
            RadioRoads::DownloadCommand(roads);
            break;
        case CommandKind::DownloadManu:
            RadioRoads::DownloadManuCommand(roads);
            break;
        case CommandKind::AlignmentMessage:
            // Any id of this kind other than BasicAlignment gets the fine alignment text.
            ShowMessage(id == Cmd::BasicAlignment ? "Basic Alignment" : "CH Fine Alignment", {},
                        MsgStyle::Ok);
            break;
        case CommandKind::Alignment:
            RunAlignment();
            break;
        case CommandKind::AlignmentRecovery:
            RadioRoads::AlignmentRecovery(roads);
            break;
        case CommandKind::RadioOperation:
            RadioRoads::RadioRecoveryCommand(roads, id);
            break;
        case CommandKind::FirmwareUpdate:
            LaunchFirmwareTool();
            break;
        default:
            break;
    }
}
