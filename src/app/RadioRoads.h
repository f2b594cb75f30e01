#pragma once
// The radio commands of the main window, without a window: Upload, Download
// (both forms), the radio data recovery and the ADJ return, and the
// recovery from an alignment backup. Each works on a working copy of the
// document's image and replaces the document's image only when the radio
// operation succeeded.
#include <optional>
#include <string>
#include <vector>

#include "image/CloneImage.h"
#include "serial/RadioOperation.h"

class ImageDocument;

// What the run of a radio operation tells the road that asked for it.
struct OperationOutcome {
    bool succeeded = false;
};

// What the roads need of the main window.
class RoadHost {
  public:
    virtual ~RoadHost() = default;
    // The open document: its image is read and replaced, its path cleared
    // after a radio read. Its views learn of the changes from it.
    virtual ImageDocument& Document() = 0;
    // The active pane takes the focus back after a success.
    virtual void RestorePaneFocus() = 0;
    // The window that had the focus when the command began gets it back.
    virtual void RestoreRememberedFocus() = 0;
    // Runs the radio operation `request` asks for.
    virtual OperationOutcome RunOperation(const OperationRequest& request) = 0;
    // The recovery road: the backup file to load ("*.adx"), and opening it as
    // a hand-over does (save question, load); true when it was loaded.
    virtual std::optional<std::string> AskBackupFile(const std::string& startFolder) = 0;
    virtual bool OpenHandedOver(const std::string& path) = 0;
};

namespace RadioRoads {

// A channel within the image's capacity is in use.
bool HasEnabledChannel(const CloneImage& image);
// Channels within the capacity that are wide in a narrowband band.
std::vector<int> WideChannelsInNarrowbandBands(const CloneImage& image);

// Upload: 1 when the radio was read into the document. Changed data is
// saved or given up first (the document's save-changes question).
int Upload(RoadHost& host);
// The write road. The result of the command: 1 success, 0 anything else
// (refused, declined, failed).
int Download(RoadHost& host);
// "Download": in Manufacture Mode the write runs with both modes normal and
// the document's views hear of it once the modes are back.
int DownloadCommand(RoadHost& host);
// "Download(Manu)": the write road with the modes as they are, in
// Manufacture Mode only.
int DownloadManuCommand(RoadHost& host);
// "Radio Data Recovery" (operation 11) and "ADJ-Data Return to Default"
// (operation 12), after their question, on an erased image; the document is
// not changed.
int RadioRecoveryCommand(RoadHost& host, int commandId);
// "Data recovery in case of alignment failure": the chosen backup file is
// loaded and written as "Download" writes, as a recovery.
int AlignmentRecovery(RoadHost& host);

// Where the backup file a recovery wrote back ends.
enum class BackupFate {
    // In its place: the write failed, or it went into another radio, which
    // keeps its own alignment; the backup is still the only record of its
    // own radio's.
    Kept,
    // Gone from its place before it was settled: the write into its own
    // radio moved it into the retired backups.
    Retired,
};
// Settles backup file `path` by the outcome of its write. A file that is no
// longer in its place is no longer the document's: a Save would bring it
// back.
BackupFate SettleRecoveryBackup(const std::string& path, const OperationOutcome& write);

}  // namespace RadioRoads
