#include "app/RadioRoads.h"

#include <filesystem>
#include <system_error>

#include "app/AppState.h"
#include "app/CloneEditorDoc.h"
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

// The radio operations (RadioOperation here is the command below).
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
    explicit NormalModes(CCloneEditorDoc& document)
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
    CCloneEditorDoc& document_;
    int service_, app_;
};

// The request of a radio command: the working copy with the document's
// password, whether an alignment backup is being written back, whether the
// ship mode applied a model information file and which MDC1200 primary ids a
// write overwrites.
OperationRequest RequestFor(RoadHost& host, Operation operation, CloneImage& working) {
    OperationRequest request(operation, working);
    request.password = RadioItems::PasswordOf(working);
    request.options.recovery = host.Document().Roads().recovery;
    request.options.unattendedPrepared = host.Document().Roads().unattendedPrepared;
    request.options.mdc1200OverWrite = host.Document().Choices().mdc1200OverWrite;
    return request;
}

void AfterRead(RoadHost& host, const CloneImage& working) {
    {
        const CCloneEditorDoc::ChangeScope read(host.Document());
        host.Document().ReplaceImage(working);
        host.Document().ClearPath();
    }
    host.RestorePaneFocus();
    host.Document().ForgetEditState();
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
    if (host.RunOperation(RequestFor(host, Operation::Upload, working)) != 1) {
        host.RestoreRememberedFocus();
        return 0;
    }
    AfterRead(host, working);
    // The document holds the radio's own MDC1200 IDs now.
    host.Document().ForgetMdc1200OverWrite();
    return 1;
}

int Download(RoadHost& host) {
    CloneImage working = host.Document().Image();
    if (!HasEnabledChannel(working)) {
        ShowResult(kResultNoEnabledChannel);
        host.RestoreRememberedFocus();
        return 0;
    }
    if (AppState::AppMode() != AppModes::Ship && ShowResult(kResultConfirmDownload) != MsgAnswer::Yes) {
        host.RestoreRememberedFocus();
        return 0;
    }
    const int serviceMode = AppState::ServiceMode();
    if (serviceMode != ServiceModes::Manufacture) {
        const bool known = Model::IndexFromTypeCode(working) != -1;
        if (!known || (serviceMode == ServiceModes::Normal && ItemMap::GetVariantByte(working) > 1)) {
            ShowResult(known ? kResultModelMismatch : kResultModelUnknown);
            host.RestoreRememberedFocus();
            return 0;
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
                return 0;
            }
        }
    }

    const int result = host.RunOperation(RequestFor(host, Operation::Download, working));
    host.Document().Roads().lastDownloadResult = result;
    const auto& ship = Screens::Ship();
    if (result == 1) {
        host.Document().ReplaceImage(working);
        if (AppState::AppMode() == AppModes::Ship && ship.afterDownload) ship.afterDownload(true);
        host.RestorePaneFocus();
        host.Document().ForgetEditState();
        // The write has used the over-write choice (keeping the radio's own
        // Primary IDs where it was off); the next write asks again.
        host.Document().ForgetMdc1200OverWrite();
        return 1;
    }
    if (AppState::AppMode() == AppModes::Ship && ship.sequenceRunning && ship.sequenceRunning() &&
        ship.afterDownload)
        ship.afterDownload(false);
    host.RestoreRememberedFocus();
    return 0;
}

int DownloadCommand(RoadHost& host) {
    if (AppState::ServiceMode() != ServiceModes::Manufacture) return Download(host);
    // One notice once the modes are back, whatever the write did.
    const CCloneEditorDoc::ChangeScope command(host.Document());
    const NormalModes normal(host.Document());
    return Download(host);
}

int DownloadManuCommand(RoadHost& host) {
    if (AppState::ServiceMode() != ServiceModes::Manufacture) return 0;
    return Download(host);
}

int RadioOperation(RoadHost& host, int commandId) {
    const bool recovery = commandId == Cmd::RadioDataRecovery;
    if (ShowResult(recovery ? kResultRadioDataRecovery : kResultAdjReturn) != MsgAnswer::Ok) return 0;
    CloneImage erased;
    erased.Fill(0xFF);
    return host.RunOperation(
        RequestFor(host, recovery ? Operation::RadioDataRecovery : Operation::AdjReturn, erased));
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
    roads.recovery = true;
    roads.keepBackup = false;
    roads.lastDownloadResult = 0;
    DownloadCommand(host);
    if (roads.lastDownloadResult == 1 && !roads.keepBackup) {
        // Written into its radio, the backup was retired; otherwise it is
        // deleted here. Gone from its place, the file is no longer the
        // document's: a Save would bring it back.
        std::error_code ec;
        std::filesystem::remove(*chosen, ec);
        if (!std::filesystem::exists(*chosen, ec)) host.Document().ClearPath();
    }
    roads.recovery = false;
    return roads.lastDownloadResult == 1 ? 1 : 0;
}
}  // namespace RadioRoads
