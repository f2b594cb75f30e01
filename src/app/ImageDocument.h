#pragma once
// The single document: the clone image every screen edits, the copy last
// loaded or saved, the data file path and the file commands. Plain code: the
// windows around it answer through DocumentView, messages go through the
// application host.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "image/CloneImage.h"
#include "image/ImageChoices.h"

// What a change notice names. A command that changes several things sends
// one notice that names them all.
struct DocumentChange {
    enum What : unsigned {
        // Bytes of the image that the panes show.
        Image = 1u,
        // Bytes only the signalling screens show; no pane shows them.
        SignallingData = 2u,
        // The file the image belongs to: its path, or a file command that
        // settled the image against its file (also when it failed).
        File = 4u,
        // The service or application mode.
        Modes = 8u,
        // The settings of one channel, `channel`; the panes show its rows
        // again. Two channels' notices merged name the whole image.
        Channel = 16u,
    };
    unsigned what = 0;
    int channel = -1;
    bool Names(unsigned kinds) const { return (what & kinds) != 0; }
};

// What the document asks of the windows around it.
class DocumentView {
  public:
    virtual ~DocumentView() = default;
    // The file dialogs; nullopt when the user cancelled.
    virtual std::optional<std::string> AskOpenPath(const std::string& startFolder) = 0;
    virtual std::optional<std::string> AskSavePath(const std::string& startFolder) = 0;
    // The document changed: the views show what the notice names again.
    virtual void DocumentChanged(DocumentChange /*change*/) {}
    // The channel grid pane takes the focus back: on its first channel once
    // another image was loaded (Restore), with its cursor where it is after
    // the same image was saved (Return).
    virtual void RestoreGridFocus() {}
    virtual void ReturnGridFocus() {}
    virtual void ScrollGridToFirstColumn() {}
    virtual void TitleChanged(const std::string& /*title*/) {}
    virtual void AddToRecentFiles(const std::string& /*path*/) {}
};

// Image rules of the channel library that the document applies at load and
// save. Unset members do nothing.
struct DocumentImageRules {
    std::function<void(CloneImage&)> refreshGroupValid;
    // True when channel `channel`'s transmit frequency lies in a narrowband band.
    std::function<bool(const CloneImage&, int channel)> txInNarrowband;
};

// What the radio commands keep for the open image between operations.
struct RadioRoadState {
    // The alignment backup file chosen last.
    std::string backupPath;
    // Set by the ship mode once it has written a model information file's
    // identity into the image: a write of this image also covers the
    // serial-number and alignment words. Any other image forgets it.
    bool unattendedPrepared = false;
};

class ImageDocument {
  public:
    static constexpr const char* NoTitle = "<none>";
    static constexpr const char* FallbackDefaultName = "default640ud.PDX";

    // `dataFolders`: where the shipped default data files are looked for, in
    // order. `programFolder`: where the file dialogs start.
    ImageDocument(DocumentView& view, std::vector<std::filesystem::path> dataFolders,
                    std::filesystem::path programFolder, DocumentImageRules rules = {});

    // The image every screen shows. Readers take the const view; whoever
    // changes its bytes goes through EditImage(), or hands a whole new image
    // to ReplaceImage() (a radio read, a dialog's working copy put back).
    // The views learn of a replacement at once (or at the end of the
    // ChangeScope around it); whoever changes bytes through EditImage()
    // outside the pane that shows them says so with Changed().
    const CloneImage& Image() const { return image_; }
    CloneImage& EditImage() { return image_; }
    void ReplaceImage(const CloneImage& image, DocumentChange::What what = DocumentChange::Image);

    // Tells the views that `what` changed (DocumentChange::What, or'ed).
    void Changed(unsigned what);
    // Tells the views that the settings of `channel` changed.
    void ChannelChanged(int channel);
    // While one is open, the notices of the document wait and merge; when
    // the outermost ends, the views get one notice naming everything that
    // changed meanwhile. A command opens one around its changes and ends it
    // where its views are to show them.
    class ChangeScope {
      public:
        explicit ChangeScope(ImageDocument& document);
        ~ChangeScope() { End(); }
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;
        // Ends the scope before its end of life.
        void End();

      private:
        ImageDocument* document_;
    };

    CloneImage SavedImage;

    // The start-up load: the command-line file, else the default data file of
    // the variant the settings name, else the fallback default. A default
    // file gives an image without a path. False (with the message) when no
    // default data file can be read at all.
    bool LoadStartupImage(const std::string& commandLineFile);
    bool IsUsable() const { return usable_; }

    // Modified: the image differs from the one last loaded or saved, or it
    // has no path and did not come from a default data file (a radio read).
    bool IsModified() const;
    void SetModifiedFlag(bool flag) { modifiedFlag_ = flag; }
    bool ModifiedFlag() const { return modifiedFlag_; }

    const std::string& PathName() const { return path_; }
    const std::string& Title() const { return title_; }
    // The full path, or "<none>" for an empty title or "<none>"; also sets
    // the file name.
    void SetTitle(const std::string& title);
    // The file name of the title up to its first "." (empty when none).
    const std::string& FileName() const { return fileName_; }
    const std::string& LastFolder() const { return lastFolder_; }
    // The export of the HTML document keeps its chosen path here too.
    std::string& LastFolderRef() { return lastFolder_; }

    // 1 on success, else the reader's result; a failure changes nothing.
    int LoadFile(const std::string& path, bool addToRecent);
    // LoadFile for a file the user names; a failure tells the user why. A
    // file whose model code or band is not the series' is loaded only when
    // the user answers Yes to the warning that names what does not match.
    int LoadFileReporting(const std::string& path, bool addToRecent);
    // Why `image` may not be a radio of the series, a line for each reason
    // in the user's language; empty when its model code and band are the
    // series'.
    static std::string SeriesDoubts(const CloneImage& image);
    int LoadFileByName(const std::string& path, bool addToRecent) { return LoadFile(path, addToRecent); }
    // Shell open and recent files: 1 on success.
    int OpenDocument(const std::string& path);

    // A shipped default data file by name, loaded without a path (New).
    int LoadDefaultFile(const std::string& name);
    // Where a shipped data file of that name lies (the first data folder
    // that holds it).
    std::filesystem::path DataFilePath(const std::string& name) const { return FindDataFile(name); }
    // The image no longer comes from the file (a radio read, an alignment, a
    // conversion): no path, title "<none>".
    void ClearPath() { SetPath("", false); }
    // True while the image is a default data file loaded without a path.
    bool FromDefaultFile() const { return fromDefault_; }

    // The file commands. Save and SaveAs return true only when the image was
    // written.
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    // The save-changes question before the document is closed or replaced:
    // true when the caller may go on.
    bool SaveModified();
    // A file handed over by a second start. `windowEnabled` is false while a
    // modal dialog is open; nothing is opened then.
    bool HandOver(const std::string& path, bool windowEnabled);

    // 1 a file was chosen in the last Save As, 2 it was cancelled.
    int SaveAsResult = 0;

    // Set by settings screens when the user set their values; consulted when
    // the image is prepared for the radio.
    std::array<int, 4>& EditStateFlags() { return editState_; }
    const std::array<int, 4>& EditStateFlags() const { return editState_; }
    // After every load, save, New, radio read or write: the edit-state flags
    // and the settings screens' check boxes of the image are forgotten.
    void ForgetEditState();

    // What the user chose for the image besides its bytes; the screens that
    // show a choice are given these.
    ImageChoices& Choices() { return choices_; }
    const ImageChoices& Choices() const { return choices_; }
    // After the file commands, an alignment, a radio read or write: the
    // radio's own MDC1200 primary ids are kept until the user asks again.
    void ForgetMdc1200OverWrite() { choices_.mdc1200OverWrite.fill(false); }

    RadioRoadState& Roads() { return roads_; }

  private:
    // The image read from `path` becomes the document's.
    int Adopt(const CloneImage& read, const std::string& path, bool addToRecent);
    int LoadDefault(const std::string& name);
    bool LoadStartupDefault();
    bool ProbeDefaultFiles() const;
    std::filesystem::path FindDataFile(const std::string& name) const;
    bool IsShippedDefaultFile(const std::string& path) const;
    void ApplyNarrowbandRule();
    void RefreshGroupValid();
    bool WriteTo(const std::string& path);
    // `sameImage`: the command saved the image the panes show (the cursor
    // stays where the user left it).
    // Sends the file command's notice by ending `command`.
    void AfterFileCommand(ChangeScope& command, bool sameImage = false);
    void SetPath(const std::string& path, bool addToRecent);

    DocumentView& view_;
    CloneImage image_;
    std::vector<std::filesystem::path> dataFolders_;
    DocumentImageRules rules_;
    std::string path_;
    std::string title_ = NoTitle;
    std::string lastFolder_;
    std::string fileName_;
    std::array<int, 4> editState_{};
    RadioRoadState roads_;
    ImageChoices choices_;
    bool modifiedFlag_ = false;
    bool usable_ = true;
    bool fromDefault_ = false;
    int openScopes_ = 0;
    unsigned pending_ = 0;
    int pendingChannel_ = -1;  // the channel a pending Channel notice names
};
