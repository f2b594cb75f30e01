/*
 * Keeps one radio image together with the file it belongs to, loads and saves it, asks about
 * unsaved changes and tells the view what changed. A file is read into a scratch image, and Adopt
 * puts it in place only after a successful read, so a failed read leaves the document as it was.
 * Notices gather in pending_ while a ChangeScope is open and go out as one when the outermost
 * scope ends. New, open and save finish in AfterFileCommand, which ends the scope before it puts
 * the focus back. Unsaved changes are found by comparing image_ with SavedImage.
 */
#include "app/ImageDocument.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/AppState.h"
#include "app/AppTables.h"
#include "app/LogPrint.h"
#include "app/ProgramFolders.h"
#include "image/FileUtil.h"
#include "image/ImageHost.h"
#include "image/ItemDescriptor.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/Modes.h"
#include "language/Language.h"
#include "language/StringTable.h"
#include "profile/SettingsFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRidSaveChanges = 102;
constexpr int kRidSwitchRadioOff = 114;
constexpr int kRidNarrowbandCaution = 33025;
constexpr int kRidSaveChangesTo = 33061;
constexpr int kRidNoDefaultFile = 33304;
constexpr int kRidNotOfTheSeries = 33423;
constexpr int kRidNotSeriesModelCode = 33424;
constexpr int kRidNotSeriesBand = 33425;

constexpr const char* kCannotOpen = "The file cannot be opened.\nFile Name = ";
constexpr const char* kDefaultDataFile =
    "This is a default data file of the program; it is never overwritten.\nSave the data under another "
    "name.\nFile Name = ";

constexpr int kNarrowCode = 2;
// The low nibble of block-8 byte 1, part of the variant key.
const ImageItemDescriptor& kVariantNibble = ItemMap::HardwareItem::VariantNibble;

// Gives a file one spelling so that paths can be compared: relative parts, dots and links are
// resolved as far as the path exists. A file that does not exist yet is accepted too, as when
// saving under a new name. On a file system error the path is only tidied as text.
fs::path Normal(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::path(path).lexically_normal() : p;
}

// lastFolder_ holds either a folder or the file chosen last. A trailing slash marks a folder
// without a look at the disk; otherwise "/data/a.x" gives "/data", unless it is itself a
// directory.
std::string Folder(const std::string& lastFolder) {
    if (lastFolder.empty()) return lastFolder;
    if (lastFolder.back() == '/') return lastFolder;
    std::error_code ec;
    if (fs::is_directory(lastFolder, ec)) return lastFolder;
    return fs::path(lastFolder).parent_path().string();
}

}  // namespace

ImageDocument::ImageDocument(DocumentView& view, std::vector<fs::path> dataFolders,
                                 fs::path programFolder, DocumentImageRules rules)
    : view_(view), dataFolders_(std::move(dataFolders)), rules_(std::move(rules)) {
    lastFolder_ = ProgramFolders::DocumentFolder(programFolder).string();
    // The slash makes Folder() take this as a folder even when it does not exist; without it the
    // parent folder would be used.
    if (!lastFolder_.empty() && lastFolder_.back() != '/') lastFolder_ += '/';
}

ImageDocument::ChangeScope::ChangeScope(ImageDocument& document) : document_(&document) {
    ++document.openScopes_;
}

// Works once: a second call finds document_ null and does nothing. With scopes nested, an inner
// one only lowers the count, and the notice waits for the outermost.
void ImageDocument::ChangeScope::End() {
    if (!document_) return;
    ImageDocument& document = *std::exchange(document_, nullptr);
    if (--document.openScopes_ == 0 && document.pending_ != 0) document.Changed(0);
}

void ImageDocument::Changed(unsigned what) {
    pending_ |= what;
    if (openScopes_ > 0 || pending_ == 0) return;
    // The pending state is emptied before the view is called, so a change the view makes while
    // handling the notice starts a new one instead of repeating this one.
    DocumentChange change{std::exchange(pending_, 0u), std::exchange(pendingChannel_, -1)};
    // A notice that names the whole image covers any one channel in it.
    if (change.Names(DocumentChange::Image)) change.what &= ~unsigned{DocumentChange::Channel};
    if (!change.Names(DocumentChange::Channel)) change.channel = -1;
    view_.DocumentChanged(change);
}

// A notice can name only one channel. If channel 3 and then channel 7 change within one scope, the
// second call adds Image, and Changed then drops the single channel. The same channel twice stays
// a channel notice.
void ImageDocument::ChannelChanged(int channel) {
    if ((pending_ & DocumentChange::Channel) != 0 && pendingChannel_ != channel)
        pending_ |= DocumentChange::Image;
    pendingChannel_ = channel;
    Changed(DocumentChange::Channel);
}

void ImageDocument::ReplaceImage(const CloneImage& image, DocumentChange::What what) {
    image_ = image;
    roads_.unattendedPrepared = false;
    Changed(what);
}

// Without a path the document counts as modified even when nothing was edited, unless it came from
// a default file. Otherwise only the content decides, so an edit that is put back by hand no
// longer counts.
bool ImageDocument::IsModified() const {
    return (path_.empty() && !fromDefault_) || !(image_ == SavedImage);
}

// A title that is not empty gives way to path_ when there is one, so path_ must be set first.
// fileName_ ends at the first dot: "a.b.dat" gives "a", and a name without a dot gives an empty
// string.
void ImageDocument::SetTitle(const std::string& title) {
    title_ = (title.empty() || title == NoTitle) ? std::string(NoTitle) : (path_.empty() ? title : path_);
    const std::string name = fs::path(title_).filename().string();
    const auto dot = name.find('.');
    fileName_ = dot == std::string::npos ? std::string() : name.substr(0, dot);
    view_.TitleChanged(title_);
}

void ImageDocument::ForgetEditState() {
    editState_.fill(0);
    choices_.powerSavingOverWrite = false;
    choices_.serialWriteCheck = false;
}

// Clears fromDefault_ each time, so a caller that wants it set must do so afterwards, as
// LoadDefault does.
void ImageDocument::SetPath(const std::string& path, bool addToRecent) {
    path_ = path;
    fromDefault_ = false;
    if (addToRecent && !path.empty()) view_.AddToRecentFiles(path);
    SetTitle(path);
    Changed(DocumentChange::File);
}

fs::path ImageDocument::FindDataFile(const std::string& name) const {
    std::error_code ec;
    for (const auto& folder : dataFolders_)
        if (fs::exists(folder / name, ec)) return folder / name;
    // When no folder has the file, the result is still a full path, in the first folder, and the
    // caller's read is what fails.
    return dataFolders_.empty() ? fs::path(name) : dataFolders_.front() / name;
}

// Compares resolved paths, so a relative spelling or a link to a default file is recognised. The
// files need not exist: the name of a missing default file is reserved as well.
bool ImageDocument::IsShippedDefaultFile(const std::string& path) const {
    const fs::path target = Normal(path);
    for (const auto& folder : dataFolders_)
        for (const auto& row : FileUtil::DefaultFileTable)
            if (Normal((folder / row.name).string()) == target) return true;
    return false;
}

int ImageDocument::LoadFile(const std::string& path, bool addToRecent) {
    CloneImage scratch;
    const int result = FileUtil::LoadImageFile(scratch, path);
    if (result != 1) return result;
    return Adopt(scratch, path, addToRecent);
}

// The group data are refreshed before SavedImage is taken; otherwise a file just opened could look
// modified. The scope joins the image notice and the file notice into one.
int ImageDocument::Adopt(const CloneImage& read, const std::string& path, bool addToRecent) {
    CloneImage scratch = read;
    if (rules_.refreshGroupValid) rules_.refreshGroupValid(scratch);
    const ChangeScope load(*this);
    ReplaceImage(scratch);
    SetPath(Normal(path).string(), addToRecent);
    modifiedFlag_ = false;
    SavedImage = image_;
    return 1;
}

// Empty when there is no doubt. Both checks run, so the user sees both reasons at once, one to a
// line. The code is padded to four hex digits: 0x12 is shown as 0012.
std::string ImageDocument::SeriesDoubts(const CloneImage& image) {
    std::string doubts;
    if (const std::uint32_t code = Model::ModelCode(image); !Model::IsSeriesModelCode(code)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(code));
        doubts += FillMessage(Host().Text(kRidNotSeriesModelCode, BuiltinText(kRidNotSeriesModelCode)), {hex});
    }
    if (!Model::IsSeriesBand(image)) {
        if (!doubts.empty()) doubts += '\n';
        doubts += FillMessage(Host().Text(kRidNotSeriesBand, BuiltinText(kRidNotSeriesBand)),
                              {std::to_string(Model::BandType(image)), std::to_string(Model::FrequencyType(image))});
    }
    return doubts;
}

int ImageDocument::LoadFileReporting(const std::string& path, bool addToRecent) {
    CloneImage read;
    if (FileUtil::LoadImageFile(read, path) != 1) {
        std::string why = FileUtil::ReadProblem(path);
        if (why.empty()) why = "The file cannot be read.";
        Host().Message(FileUtil::RidNone, kCannotOpen, path + "\n" + why, MsgStyle::Ok | MsgStyle::IconError);
        return 0;
    }
    // Any 17,664 bytes read as an image: what shows that they belong to a
    // radio of the series is checked, and a file that fails it is opened
    // only on the user's word.
    if (const std::string doubts = SeriesDoubts(read); !doubts.empty()) {
        const std::string text =
            FillMessage(Host().Text(kRidNotOfTheSeries, BuiltinText(kRidNotOfTheSeries)), {path, doubts});
        // The second button, No, is preselected, and any answer but Yes leaves the current
        // document in place.
        const int answer = Host().Message(FileUtil::RidNone, text, "",
                                          MsgStyle::YesNo | MsgStyle::IconWarning | MsgStyle::DefaultButton2);
        if (answer != MsgAnswer::Yes) return 0;
    }
    return Adopt(read, path, addToRecent);
}

int ImageDocument::LoadDefault(const std::string& name) {
    if (name.empty()) return 0;
    const fs::path file = FindDataFile(name);
    // Holds back DocumentChanged until the path is cleared again, so the view gets no such notice
    // while the document is tied to the default file. TitleChanged is not held back and goes out
    // with each SetPath.
    const ChangeScope load(*this);
    const int result = LoadFile(file.string(), false);
    // A shipped default is a starting point, never the file to save into.
    if (result == 1) {
        PX_LOG("App Default File = %s", file.c_str());
        SetPath("", false);
        fromDefault_ = true;
    }
    return result;
}

// The default file's name depends on the hardware variant. A blank image is filled with the
// hardware settings, 0 where one is missing, only so that the variant code can be computed from
// it; it is never loaded. If that file fails, the fallback name is tried.
bool ImageDocument::LoadStartupDefault() {
    const int freqBand = GetProfileInt("Hardware", "FreqBand", 0);
    const int productType = GetProfileInt("Hardware", "ProductType", 0);
    const int keyType = GetProfileInt("Hardware", "KeyType", 0);
    const int lcdType = GetProfileInt("Hardware", "LCDType", 0);
    const auto& band = AppTables::FindBand(freqBand);

    CloneImage header;
    ItemMap::SetProductType(header, static_cast<std::uint32_t>(productType));
    ItemMap::WriteImageField(kVariantNibble, header, 0, 0, 0);
    ItemMap::SetBandType(header, static_cast<std::uint32_t>(band.bandType));
    ItemMap::SetFrequencyType(header, static_cast<std::uint32_t>(band.frequencyType));
    ItemMap::SetKeypadType(header, static_cast<std::uint32_t>(keyType));
    ItemMap::SetDisplayType(header, static_cast<std::uint32_t>(lcdType));
    const std::string name = Model::DefaultDataFileName(Model::VariantCodeFromImage(header), false);

    if (LoadDefault(name) == 1) return true;
    return LoadDefault(FallbackDefaultName) == 1;
}

bool ImageDocument::ProbeDefaultFiles() const {
    CloneImage scratch;
    // The probe of last resort: any shipped default data file at all.
    for (const auto& row : FileUtil::DefaultFileTable)
        if (FileUtil::OpenRead(scratch, FindDataFile(row.name).string()) == 1) return true;
    return false;
}

// If neither default loads but some default file can be read, the result is still true and the
// document keeps the image it had. Only when none can be read does usable_ become false.
bool ImageDocument::LoadStartupImage(const std::string& commandLineFile) {
    usable_ = true;
    // A command-line file that cannot be read is reported; the default follows.
    if (!commandLineFile.empty() && LoadFileReporting(commandLineFile, true) == 1) return true;
    if (LoadStartupDefault()) return true;
    if (!ProbeDefaultFiles()) {
        Host().Message(kRidNoDefaultFile, BuiltinText(kRidNoDefaultFile), "", MsgStyle::Ok);
        usable_ = false;
    }
    return usable_;
}

int ImageDocument::LoadDefaultFile(const std::string& name) {
    return LoadDefault(name);
}

int ImageDocument::OpenDocument(const std::string& path) {
    view_.ScrollGridToFirstColumn();
    ChangeScope command(*this);
    const int result = LoadFileReporting(path, true);
    // After a failed load the edit state and the choices stay, since the old document is still
    // there.
    if (result == 1) AfterFileCommand(command);
    return result;
}

void ImageDocument::AfterFileCommand(ChangeScope& command, bool sameImage) {
    // The views show the document as the command left its file, also after
    // a load or a write that failed.
    Changed(DocumentChange::File);
    // The scope ends here, not when the caller returns, so that the views have been told of the
    // change before the focus goes back into the grid.
    command.End();
    if (sameImage)
        view_.ReturnGridFocus();
    else
        view_.RestoreGridFocus();
    ForgetEditState();
    // A new document keeps the radio's own MDC1200 IDs until asked again.
    ForgetMdc1200OverWrite();
}

void ImageDocument::OnFileNew() {
    // Asked before the scope opens: a save made here has its own scope, whose notice would
    // otherwise be held back until this command ends.
    if (!SaveModified()) return;
    ChangeScope command(*this);
    if (!LoadStartupDefault()) {
        Host().Message(kRidNoDefaultFile, BuiltinText(kRidNoDefaultFile), "", MsgStyle::Ok);
        return;
    }
    AfterFileCommand(command);
}

void ImageDocument::OnFileOpen() {
    const auto chosen = view_.AskOpenPath(Folder(lastFolder_));
    if (!chosen) return;
    // Remembered even if the load is then given up or fails, so the next dialog starts in this
    // folder.
    lastFolder_ = *chosen;
    // The document is replaced only once its changes are saved or given up.
    if (!SaveModified()) return;
    view_.ScrollGridToFirstColumn();
    ChangeScope command(*this);
    LoadFileReporting(*chosen, true);
    AfterFileCommand(command);
}

// Applies only in the normal service mode, to an image without the wide band permit, and from 2013
// on by the host's clock; tm_year counts from 1900, so 113 is the first year that passes.
void ImageDocument::ApplyNarrowbandRule() {
    if (AppState::ServiceMode() != ServiceModes::Normal || !rules_.txInNarrowband) return;
    if (ItemMap::GetWideBandPermit(image_) != 0) return;
    if (Host().Now().tm_year + 1900 < 2013) return;
    // The stored maximum counts in steps of eight channels: 2 gives 16 channels, and anything
    // above 16 is cut to 128.
    const int capacity = 8 * std::clamp(static_cast<int>(ItemMap::GetMaxCh(image_)), 0, 16);
    // Collected first, so that one caution covers all the channels and appears before any is
    // changed. It offers only OK; the change follows in any case.
    std::vector<int> wide;
    for (int ch = 0; ch < capacity && ch < ItemMap::ChannelCount; ++ch) {
        const auto code = ItemMap::GetChannelWideNarrow(image_, ch);
        if ((code == 0 || code == 1) && rules_.txInNarrowband(image_, ch)) wide.push_back(ch);
    }
    if (wide.empty()) return;
    Host().Message(kRidNarrowbandCaution, BuiltinText(kRidNarrowbandCaution), "",
                   MsgStyle::Ok | MsgStyle::IconWarning);
    for (int ch : wide) {
        ItemMap::SetChannelWideNarrow(image_, ch, kNarrowCode);
        ItemMap::SetChannelTxSplType(image_, ch, 0);
    }
    Changed(DocumentChange::Image);
}

void ImageDocument::RefreshGroupValid() {
    if (!rules_.refreshGroupValid) return;
    // The copy lets a refresh that altered nothing pass without an image notice.
    const CloneImage before = image_;
    rules_.refreshGroupValid(image_);
    if (!(image_ == before)) Changed(DocumentChange::Image);
}

bool ImageDocument::WriteTo(const std::string& path) {
    if (IsShippedDefaultFile(path)) {
        Host().Message(FileUtil::RidNone, kDefaultDataFile, path, MsgStyle::Ok | MsgStyle::IconError);
        return false;
    }
    return FileUtil::SaveImageFile(image_, path) == 1;
}

bool ImageDocument::OnFileSave() {
    if (path_.empty()) return OnFileSaveAs();
    ChangeScope command(*this);
    // Both steps may change image_, so they come before the write; the file and SavedImage then
    // hold the same data. If the write fails their changes stay in image_, while SavedImage keeps
    // the earlier state.
    RefreshGroupValid();
    ApplyNarrowbandRule();
    const bool written = WriteTo(path_);
    if (written) {
        modifiedFlag_ = false;
        SavedImage = image_;
    }
    AfterFileCommand(command, true);
    return written;
}

bool ImageDocument::OnFileSaveAs() {
    const auto chosen = view_.AskSavePath(Folder(lastFolder_));
    if (!chosen) {
        // SaveModified reads this value: 2 means the dialog was cancelled, 1 that a file was
        // chosen, whether or not the write succeeded.
        SaveAsResult = 2;
        return false;
    }
    // A cancelled dialog leaves the image as it was.
    ChangeScope command(*this);
    ApplyNarrowbandRule();
    RefreshGroupValid();
    lastFolder_ = *chosen;
    const bool written = WriteTo(*chosen);
    if (written) {
        // The document moves to the new path only after a successful write; a failed one leaves it
        // with its former path.
        SetPath(Normal(*chosen).string(), true);
        modifiedFlag_ = false;
        SavedImage = image_;
    }
    AfterFileCommand(command, true);
    SaveAsResult = 1;
    return written;
}

// True means the caller may replace or close the document: nothing was changed, the changes were
// saved, or the user answered No and gives them up.
bool ImageDocument::SaveModified() {
    if (!IsModified()) return true;
    std::string name = path_.empty() ? title_ : fs::path(path_).filename().string();
    if (name.empty()) name = "Untitled";
    const int answer = Host().Message(kRidSaveChangesTo, BuiltinText(kRidSaveChangesTo), " " + name + "?",
                                      MsgStyle::YesNoCancel | MsgStyle::IconQuestion);
    if (answer == MsgAnswer::Cancel) return false;
    if (answer == MsgAnswer::Yes) {
        // Reset because OnFileSave does not touch it when the document has a path; a 2 left from
        // an earlier dialog would be taken for a cancel now.
        SaveAsResult = 0;
        // Only an image actually written lets the caller go on. At close
        // (the modified flag set) a save that failed offers another file.
        if (!OnFileSave()) {
            if (!modifiedFlag_ || SaveAsResult == 2) return false;
            SaveAsResult = 0;
            if (!OnFileSaveAs()) return false;
        }
    }
    // Reached after a save or a No; an unmodified document has already returned above, without
    // this reminder.
    const int cable = AppState::Link().cableType;
    if (Model::ProductType(image_) == 0 && (cable == 2 || cable == 3))
        Host().Message(kRidSwitchRadioOff, BuiltinText(kRidSwitchRadioOff), "",
                       MsgStyle::Ok | MsgStyle::IconInformation);
    return true;
}

// True only when the new file has taken the document's place. A cancel, a failed save or a refused
// file leaves the current image open.
bool ImageDocument::HandOver(const std::string& path, bool windowEnabled) {
    if (path.empty() || !windowEnabled) return false;
    if (IsModified()) {
        const int answer = Host().Message(kRidSaveChanges, BuiltinText(kRidSaveChanges), "",
                                          MsgStyle::YesNoCancel | MsgStyle::IconWarning);
        if (answer == MsgAnswer::Cancel) return false;
        if (answer == MsgAnswer::Yes && !OnFileSave()) return false;
    }
    ChangeScope command(*this);
    if (LoadFileReporting(path, true) != 1) return false;
    // Ended before the resets below, so the view is told of the new image first. Unlike
    // AfterFileCommand, this clears only the first entry of editState_ and does not move the
    // focus.
    command.End();
    editState_[0] = 0;
    // What was chosen for the image before (keep or overwrite the radio's
    // own MDC1200 IDs, the settings' check boxes) is asked again.
    choices_ = ImageChoices{};
    return true;
}
