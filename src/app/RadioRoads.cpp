#include "app/RadioRoads.h"

#include <filesystem>
#include <system_error>

#include "app/AppState.h"
#include "app/ImageDocument.h"
#include "app/MenuCommands.h"
#include "app/ScreenRegistry.h"
#include "image/ChannelOps.h"
#include "image/ImageHost.h"
#include "image/ItemsHeader.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/Modes.h"
#include "image/RadioImagePrep.h"
#include "language/Language.h"
#include "serial/CommResult.h"
#include "ui/MessageService.h"

namespace RadioRoads {

namespace {

// The radio operations.
using Operation = ::RadioOperation;

constexpr int kResultNoEnabledChannel = 14;
constexpr int kResultConfirmDownload = 9;
constexpr int kResultModelUnknown = 10;
constexpr int kResultModelMismatch = 11;
constexpr int kResultRadioDataRecovery = 15;
constexpr int kResultAdjReturn = 34;

constexpr int kRidNarrowbandAsk = 33024;
constexpr int kRidNarrowbandQuestion = 33026;
constexpr int kRidNarrowbandCaption = 33027;
constexpr int kRidAlignmentRecovery = 33206;

// The first year of the narrowband rule, and the year from which wide
// channels are narrowed whatever the answer.
constexpr int kNarrowbandFirstYear = 2011;
constexpr int kNarrowbandMandatoryYear = 2013;

int ShowResult(int resultId) {
    return ShowMessage(CommResult::MessageText(resultId), CommResult::CaptionText(resultId),
                       static_cast<unsigned>(CommResult::Style(resultId)));
}

// Both modes normal for the length of one write; the document notes both
// changes.
class NormalModes {
  public:
    explicit NormalModes(ImageDocument& document)
        : document_(document), service_(AppState::ServiceMode()), app_(AppState::AppMode()) {
        AppState::ServiceMode() = ServiceModes::Normal;
        AppState::AppMode() = AppModes::Normal;
        document_.Changed(DocumentChange::Modes);
    }
    ~NormalModes() {
        AppState::ServiceMode() = service_;
        AppState::AppMode() = app_;
        document_.Changed(DocumentChange::Modes);
    }
    NormalModes(const NormalModes&) = delete;
    NormalModes& operator=(const NormalModes&) = delete;

  private:
    ImageDocument& document_;
    int service_, app_;
};

// The request of a radio command: the working copy with the document's
// password, whether it is an alignment backup being written back
// (`recovery`), whether the ship mode applied a model information file and
// which MDC1200 primary ids a write overwrites.
OperationRequest RequestFor(RoadHost& host, Operation operation, CloneImage& working, bool recovery = false) {
    OperationRequest request(operation, working);
    request.password = RadioItems::PasswordOf(working);
    request.options.recovery = recovery;
    request.options.unattendedPrepared = host.Document().Roads().unattendedPrepared;
    request.options.mdc1200OverWrite = host.Document().Choices().mdc1200OverWrite;
    return request;
}

void AfterRead(RoadHost& host, const CloneImage& working) {
    {
        const ImageDocument::ChangeScope read(host.Document());
        host.Document().ReplaceImage(working);
        host.Document().ClearPath();
    }
    host.RestorePaneFocus();
    host.Document().ForgetEditState();
}

// The write road; `recovery` when the document is an alignment backup
// being written back. Refused or declined, it fails.
OperationOutcome Write(RoadHost& host, bool recovery) {
    CloneImage working = host.Document().Image();
    if (!HasEnabledChannel(working)) {
        ShowResult(kResultNoEnabledChannel);
        host.RestoreRememberedFocus();
        return {};
    }
    if (AppState::AppMode() != AppModes::Ship && ShowResult(kResultConfirmDownload) != MsgAnswer::Yes) {
        host.RestoreRememberedFocus();
        return {};
    }
    const int serviceMode = AppState::ServiceMode();
    if (serviceMode != ServiceModes::Manufacture) {
        const bool known = Model::IndexFromTypeCode(working) != -1;
        if (!known || (serviceMode == ServiceModes::Normal && ItemMap::GetVariantByte(working) > 1)) {
            ShowResult(known ? kResultModelMismatch : kResultModelUnknown);
            host.RestoreRememberedFocus();
            return {};
        }
    }
    const int year = Host().Now().tm_year + 1900;
    if (serviceMode == ServiceModes::Normal && ItemMap::GetWideBandPermit(working) == 0 &&
        year >= kNarrowbandFirstYear) {
        const auto wide = WideChannelsInNarrowbandBands(working);
        if (!wide.empty()) {
            const bool mandatory = year >= kNarrowbandMandatoryYear;
            const std::string text =
                mandatory ? GetRIDText(CloneImageOps::RidWideBandCaution) + GetRIDText(kRidNarrowbandQuestion)
                          : GetRIDText(kRidNarrowbandAsk);
            const int answer = ShowMessage(text, GetRIDText(kRidNarrowbandCaption), MsgStyle::YesNo);
            if (mandatory || answer == MsgAnswer::Yes)
                for (int channel : wide) Channel::ForceNarrowBandwidth(working, channel);
            if (mandatory && answer != MsgAnswer::Yes) {
                // Declined: nothing is written, nothing counts as written.
                host.RestoreRememberedFocus();
                return {};
            }
        }
    }

    const OperationOutcome outcome =
        host.RunOperation(RequestFor(host, Operation::Download, working, recovery));
    const auto& ship = Screens::Ship();
    if (outcome.succeeded) {
        host.Document().ReplaceImage(working);
        if (AppState::AppMode() == AppModes::Ship && ship.afterDownload) ship.afterDownload(true);
        host.RestorePaneFocus();
        host.Document().ForgetEditState();
        // The write has used the over-write choice (keeping the radio's own
        // Primary IDs where it was off); the next write asks again.
        host.Document().ForgetMdc1200OverWrite();
        return outcome;
    }
    if (AppState::AppMode() == AppModes::Ship && ship.sequenceRunning && ship.sequenceRunning() &&
        ship.afterDownload)
        ship.afterDownload(false);
    host.RestoreRememberedFocus();
    return outcome;
}

// "Download": in Manufacture Mode the write runs with both modes normal.
OperationOutcome WriteCommand(RoadHost& host, bool recovery) {
    if (AppState::ServiceMode() != ServiceModes::Manufacture) return Write(host, recovery);
    // One notice once the modes are back, whatever the write did.
    const ImageDocument::ChangeScope command(host.Document());
    const NormalModes normal(host.Document());
    return Write(host, recovery);
}

}  // namespace

bool HasEnabledChannel(const CloneImage& image) {
    // The in-use bitmap decides; the group member table is rebuilt by the
    // write preparation anyway.
    const int capacity = Channel::Capacity(image);
    for (int channel = 0; channel < capacity; ++channel)
        if (Channel::IsInUse(image, channel)) return true;
    return false;
}

std::vector<int> WideChannelsInNarrowbandBands(const CloneImage& image) {
    std::vector<int> channels;
    const int capacity = Channel::Capacity(image);
    for (int channel = 0; channel < capacity; ++channel)
        if (Channel::BandwidthCodeIsPlain(image, channel)) channels.push_back(channel);
    return channels;
}

int Upload(RoadHost& host) {
    // The radio's data takes the document's place: its changes are saved or
    // given up first.
    if (!host.Document().SaveModified()) {
        host.RestoreRememberedFocus();
        return 0;
    }
    CloneImage working = host.Document().Image();
    if (!host.RunOperation(RequestFor(host, Operation::Upload, working)).succeeded) {
        host.RestoreRememberedFocus();
        return 0;
    }
    AfterRead(host, working);
    // The document holds the radio's own MDC1200 IDs now.
    host.Document().ForgetMdc1200OverWrite();
    return 1;
}

int Download(RoadHost& host) {
    return Write(host, false).succeeded ? 1 : 0;
}

int DownloadCommand(RoadHost& host) {
    return WriteCommand(host, false).succeeded ? 1 : 0;
}

int DownloadManuCommand(RoadHost& host) {
    if (AppState::ServiceMode() != ServiceModes::Manufacture) return 0;
    return Download(host);
}

int RadioRecoveryCommand(RoadHost& host, int commandId) {
    const bool recovery = commandId == Cmd::RadioDataRecovery;
    if (ShowResult(recovery ? kResultRadioDataRecovery : kResultAdjReturn) != MsgAnswer::Ok) return 0;
    CloneImage erased;
    erased.Fill(0xFF);
    const Operation operation = recovery ? Operation::RadioDataRecovery : Operation::AdjReturn;
    return host.RunOperation(RequestFor(host, operation, erased)).succeeded ? 1 : 0;
}

int AlignmentRecovery(RoadHost& host) {
    // OK leads to a write of the backup over what the radio holds.
    if (ShowMessage(GetRIDText(kRidAlignmentRecovery), {},
                    MsgStyle::OkCancel | MsgStyle::IconInformation | MsgStyle::DefaultButton2) !=
        MsgAnswer::Ok)
        return 0;
    RadioRoadState& roads = host.Document().Roads();
    const std::string folder = std::filesystem::path(roads.backupPath).parent_path().string();
    const auto chosen = host.AskBackupFile(folder);
    if (!chosen) return 0;
    roads.backupPath = *chosen;
    if (!host.OpenHandedOver(*chosen)) return 0;
    const OperationOutcome written = WriteCommand(host, true);
    if (SettleRecoveryBackup(*chosen, written) != BackupFate::Kept) host.Document().ClearPath();
    return written.succeeded ? 1 : 0;
}

BackupFate SettleRecoveryBackup(const std::string& path, const OperationOutcome& write) {
    // A backup is never deleted: a write into its own radio (also past the
    // serial-number question) retires it, and one into another radio leaves
    // it the only record of its own radio's alignment.
    std::error_code ec;
    if (write.succeeded && !std::filesystem::exists(path, ec)) return BackupFate::Retired;
    return BackupFate::Kept;
}

}  // namespace RadioRoads
