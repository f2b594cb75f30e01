#include "serial/RadioRecovery.h"

#include <algorithm>
#include <optional>

#include "image/FileUtil.h"
#include "image/ImageHost.h"
#include "image/Model.h"
#include "serial/CommResult.h"
#include "serial/OperationRunner.h"
#include "serial/RadioItems.h"
#include "serial/RadioTransfer.h"
#include "serial/TransferList.h"

namespace RadioRecovery {

namespace {

// The identity items the link checks lie in the bytes a repair keeps.
constexpr bool Kept(std::size_t offset, std::size_t width) {
    for (const Span own : Page8OwnBytes)
        if (offset >= own.first && offset + width <= own.first + own.size) return true;
    return false;
}
static_assert(Kept(CloneImage::BlockOffset(8, RadioItems::ModelCodeField.offset), RadioItems::ModelCodeField.width));
static_assert(Kept(CloneImage::BlockOffset(8, RadioItems::ProductCode.offset), RadioItems::ProductCode.width));

using TransferList::Lists;
using TransferList::Range;

constexpr int RetryState = 2, AnswerProgramming = 2, FirstState = 5;
constexpr int StateWorking = 4;

Lists MakeLists(std::vector<Range> words, std::vector<Range> pages) {
    return {TransferList::SplitWords(words), std::move(pages)};
}

unsigned Word(const CloneImage& image, std::size_t offset) {
    return image[offset] | static_cast<unsigned>(image[offset + 1]) << 8;
}
void SetWord(CloneImage& image, std::size_t offset, unsigned value) {
    image[offset] = static_cast<std::uint8_t>(value & 0xFF);
    image[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

bool Erased(const CloneImage& image, Span span) {
    return std::all_of(image.data() + static_cast<std::ptrdiff_t>(span.first),
                       image.data() + static_cast<std::ptrdiff_t>(span.first + span.size),
                       [](std::uint8_t b) { return b == 0xFF; });
}
template <std::size_t N>
bool Erased(const CloneImage& image, const Span (&spans)[N]) {
    return std::all_of(std::begin(spans), std::end(spans), [&](Span s) { return Erased(image, s); });
}
// True when the copy `area` differs from `copy` and is erased from its first
// difference on: what a repair that copies `copy` into an erased `area`
// leaves when it is cut off, before its first byte or anywhere after.
template <std::size_t N>
bool ErasedPart(const CloneImage& image, const Span (&area)[N], const Span (&copy)[N]) {
    bool differs = false;
    for (std::size_t s = 0; s < N; ++s)
        for (std::size_t i = 0; i < area[s].size; ++i) {
            const std::uint8_t value = image[area[s].first + i];
            differs = differs || value != image[copy[s].first + i];
            if (differs && value != 0xFF) return false;
        }
    return differs;
}
// A copy of the alignment is broken when it is erased, whole or in part.
bool EepromAlignmentBroken(const CloneImage& image) {
    return Erased(image, EepromAlignment) || ErasedPart(image, EepromAlignment, Page15Alignment);
}
bool Page15AlignmentBroken(const CloneImage& image) {
    return Erased(image, Page15Alignment) || ErasedPart(image, Page15Alignment, EepromAlignment);
}

void CopySpan(CloneImage& target, std::size_t to, const CloneImage& source, std::size_t from, std::size_t size) {
    std::copy_n(source.data() + static_cast<std::ptrdiff_t>(from), size,
                target.data() + static_cast<std::ptrdiff_t>(to));
}
void CopySpan(CloneImage& target, const CloneImage& source, Span span) {
    CopySpan(target, span.first, source, span.first, span.size);
}
bool SameSpan(const CloneImage& image, std::size_t a, std::size_t b, std::size_t size) {
    return std::equal(image.data() + static_cast<std::ptrdiff_t>(a),
                      image.data() + static_cast<std::ptrdiff_t>(a + size),
                      image.data() + static_cast<std::ptrdiff_t>(b));
}

std::uint16_t BlockChecksum(const CloneImage& image, std::size_t block) {
    unsigned sum = 0;
    for (std::size_t i = 2; i < AlignBlockSize; ++i) sum += image[block + i];
    return static_cast<std::uint16_t>(sum);
}

// How the radio information can be mended.
enum class InfoRepair { None, HeaderFromPage8, Page8FromHeader, Impossible };
InfoRepair RadioInformationRepair(const CloneImage& image) {
    const unsigned header = Word(image, HeaderMinFrequency), page8 = Word(image, Page8MinFrequency);
    const bool headerValid = header != 0xFFFF, page8Valid = page8 != 0xFFFF;
    if (headerValid && page8Valid) return header == page8 ? InfoRepair::None : InfoRepair::Impossible;
    if (page8Valid) return InfoRepair::HeaderFromPage8;
    if (headerValid) return InfoRepair::Page8FromHeader;
    return InfoRepair::Impossible;
}

// One run of an operation: its runner, its request, the image it works on
// (a copy of the request's) and the result it ends with on success.
class Run {
  public:
    Run(OperationRunner& runner, const OperationRequest& request, int title)
        : runner_(runner),
          cmd_(runner.Command()),
          view_(runner.View()),
          request_(request),
          work_(request.image),
          title_(title) {
        view_.SetTitle(title);
    }

    CloneImage& Work() { return work_; }
    OperationRunner& Runner() { return runner_; }

    bool Connect() {
        if (runner_.cmd_PowerOn(RetryState, AnswerProgramming, FirstState) != 1) return false;
        view_.SetState(StateWorking);
        view_.ShowCancel(false);
        return true;
    }

    bool Read(const Lists& lists) { return RadioTransfer::ReadBlocks(runner_, work_, lists); }

    // Ends the operation with `resultId` as its failure.
    bool Fail(int resultId) {
        runner_.CommErrorEvent(resultId);
        return false;
    }
    bool Succeed(int resultId) {
        success_ = resultId;
        return true;
    }

    // The radio's programming password, once per run, before the first write.
    bool Authorised() {
        if (!authorised_) authorised_ = RadioTransfer::CheckRadioPassword(runner_, request_.password);
        return authorised_;
    }

    // Writes `lists` of `image` with the progress bar, between the completion
    // markers unless `noMarker`.
    bool Write(const CloneImage& image, const Lists& lists, bool noMarker = false) {
        if (!Authorised()) return false;
        view_.SetRange(lists.Units() + 1);
        view_.SetPosition(0);
        view_.ShowProgress(true);
        const bool ok = noMarker ? RadioTransfer::WriteBlocksNoMarker(runner_, image, lists)
                                 : RadioTransfer::WriteBlocks(runner_, image, lists);
        if (ok)
            view_.FinishSteps();
        else
            view_.AbandonSteps();
        runner_.WaitForPendingSteps();
        return ok;
    }
    // A repair write that ends the run with `resultId` when it succeeds.
    bool Repair(const CloneImage& image, const Lists& lists, int resultId, bool noMarker = false) {
        return Write(image, lists, noMarker) && Succeed(resultId);
    }

    // Upload and Download of the work image over this run's connection; the
    // password was checked before the first write.
    bool UploadWork() {
        return RadioTransfer::Upload(runner_,
                                     Continuing(RadioOperation::Upload, Continuation::ContinuedNoPassword));
    }
    bool DownloadWork() {
        return RadioTransfer::Download(runner_,
                                       Continuing(RadioOperation::Download, Continuation::Continued));
    }

    // Work under both modes normal; the runner's own modes come back after.
    template <class Fn>
    bool WithNormalModes(Fn work) {
        const OperationModes kept = runner_.Modes();
        runner_.SetModes({});
        const bool ok = work();
        runner_.SetModes(kept);
        view_.SetTitle(title_);
        return ok;
    }

    // Ends the programming connection, closes the line and the view. The end
    // goes out whenever the line is open: a radio refused after it answered
    // the power-on (another model) is in its programming connection too.
    bool Finish(bool ok) {
        if (cmd_.IsOpen()) cmd_.SendEnd();
        cmd_.Drain();
        cmd_.PurgeOutput();
        cmd_.PortClose();
        view_.SetResult(ok ? success_ : runner_.Result());
        runner_.CloseView();
        return ok;
    }

  private:
    OperationRequest Continuing(RadioOperation operation, Continuation continuation) {
        OperationRequest inner(operation, work_);
        inner.password = request_.password;
        inner.continuation = continuation;
        inner.options = request_.options;
        return inner;
    }

    OperationRunner& runner_;
    RadioCommands& cmd_;
    OperationView& view_;
    const OperationRequest& request_;
    CloneImage work_;
    int title_;
    int success_ = 0;
    bool authorised_ = false;
};

// The default data file of the radio's variant with `span` of it checked to
// mend `area`: the working image takes the span, or the area's unrepairable
// result ends the run.
bool MendFromDefaultFile(Run& run, Area area, Span span) {
    CloneImage defaults;
    defaults.Fill(0xFF);
    const int broken = RowOf(area).unrepairableResult;
    if (!FileUtil::LoadModelDefaultFile(run.Work(), defaults)) return run.Fail(broken);
    CopySpan(run.Work(), defaults, span);
    // A file whose own copy is erased would mend nothing.
    if (!IsSound(run.Work(), area)) return run.Fail(broken);
    return true;
}

// The alignment copy that is erased (whole or in part) takes the other one;
// both erased cannot be mended.
bool MendAlignmentBackup(Run& run) {
    CloneImage& work = run.Work();
    const bool eepromBroken = EepromAlignmentBroken(work), page15Broken = Page15AlignmentBroken(work);
    const int backupRepaired = RowOf(Area::AlignmentBackup).repairedResult;
    if (eepromBroken && page15Broken) return run.Fail(RowOf(Area::AlignmentBackup).unrepairableResult);
    for (std::size_t i = 0; i < std::size(EepromAlignment); ++i) {
        const Span eeprom = EepromAlignment[i], page15 = Page15Alignment[i];
        if (eepromBroken)
            CopySpan(work, eeprom.first, work, page15.first, eeprom.size);
        else
            CopySpan(work, page15.first, work, eeprom.first, eeprom.size);
    }
    return eepromBroken ? run.Repair(work, MakeLists({{24, 87}, {288, 415}}, {}), backupRepaired)
                        : run.Repair(work, MakeLists({}, {{15, 15}}), backupRepaired);
}

BackupFinder& Finder() {
    static BackupFinder finder;
    return finder;
}

// An alignment that failed left the radio with the specification's channels
// and its own in a backup file: repairing it here would mark it complete with
// the wrong channels. The user hears of the backup first.
bool NoForgottenBackup(Run& run) {
    if (!Finder()) return true;
    if (!run.Read(MakeLists({}, {{8, 8}}))) return false;
    const std::string backup = Finder()(run.Work());
    if (backup.empty()) return true;
    // OK marks the radio complete with whatever channels it holds: Enter
    // must not choose it.
    if (run.Runner().View().ShowMessage(
            0, BackupExistsText(backup),
            MsgStyle::OkCancel | MsgStyle::IconWarning | MsgStyle::DefaultButton2) == MsgAnswer::Ok)
        return true;
    run.Runner().SetResult(0);
    return false;
}

bool Recover(Run& run) {
    CloneImage& work = run.Work();
    OperationRunner& runner = run.Runner();
    if (!run.Connect()) return false;
    if (!run.Read(MakeLists({{0, 19}, {88, 95}, {511, 511}}, {{14, 14}}))) return false;
    if (Model::IndexFromTypeCode(work) < 0) return run.Fail(CommResult::RecoveryProductTypeError);
    if (!NoForgottenBackup(run)) return false;

    if (!IsSound(work, Area::ErrorCode1)) {
        SetWord(work, Page14Block, BlockChecksum(work, Page14Block));
        return run.Repair(work, MakeLists({}, {{14, 14}}), RowOf(Area::ErrorCode1).repairedResult);
    }
    if (!IsSound(work, Area::ErrorCode2)) {
        // A write was cut off. When it was a repair of the alignment, the
        // radio is not complete before that repair is: the marker alone would
        // call a half-written alignment sound.
        if (!run.Read(MakeLists({{24, 87}, {288, 415}}, {{15, 15}}))) return false;
        if (!IsSound(work, Area::AlignmentBackup)) return MendAlignmentBackup(run);
        std::copy_n(RadioItems::CompletionMarker, 2, work.data() + 2 * RadioItems::CompletionWord);
        return run.Repair(work, MakeLists({{RadioItems::CompletionWord, RadioItems::CompletionWord}}, {}),
                          RowOf(Area::ErrorCode2).repairedResult, true);
    }
    if (!IsSound(work, Area::ErrorCode4)) {
        work[KillStunBytes] = work[KillStunBytes + 1] = 0xFF;
        return run.Repair(work, MakeLists({{88, 95}}, {}), RowOf(Area::ErrorCode4).repairedResult);
    }
    if (runner.View().ShowResultNow(CommResult::NoErrorCodeContinue) != MsgAnswer::Ok) {
        runner.SetResult(0);
        return false;
    }

    if (!run.Read(MakeLists({{0, 87}, {288, 415}}, {{8, 8}, {15, 15}}))) return false;
    const int infoRepaired = RowOf(Area::RadioInformation).repairedResult;
    switch (RadioInformationRepair(work)) {
        case InfoRepair::None:
            break;
        case InfoRepair::HeaderFromPage8:
            CopySpan(work, HeaderMinFrequency, work, Page8MinFrequency, 4);
            return run.Repair(work, MakeLists({{12, 19}}, {}), infoRepaired);
        case InfoRepair::Page8FromHeader:
            CopySpan(work, Page8MinFrequency, work, HeaderMinFrequency, 4);
            return run.Repair(work, MakeLists({}, {{8, 8}}), infoRepaired);
        case InfoRepair::Impossible:
            return run.Fail(RowOf(Area::RadioInformation).unrepairableResult);
    }

    if (!IsSound(work, Area::AlignmentBackup)) return MendAlignmentBackup(run);

    if (!IsSound(work, Area::HardwareData)) {
        CloneImage defaults;
        defaults.Fill(0xFF);
        const int broken = RowOf(Area::HardwareData).unrepairableResult;
        if (!FileUtil::LoadModelDefaultFile(work, defaults)) return run.Fail(broken);
        for (const Span own : Page8OwnBytes) CopySpan(defaults, work, own);
        if (!IsSound(defaults, Area::HardwareData)) return run.Fail(broken);
        // The radio stays marked incomplete from the new page on until the
        // write of the whole radio below has put in everything derived from
        // it: that write sets the completion marker last.
        std::copy_n(RadioItems::IncompleteMarker, 2, defaults.data() + 2 * RadioItems::CompletionWord);
        if (!run.Write(defaults,
                       MakeLists({{RadioItems::CompletionWord, RadioItems::CompletionWord}}, {{8, 8}}), true))
            return false;
        // Read the radio whole and write it back, so that everything derived
        // from the hardware page follows the new one.
        const bool rewritten = run.WithNormalModes([&] { return run.UploadWork() && run.DownloadWork(); });
        return rewritten && run.Succeed(RowOf(Area::HardwareData).repairedResult);
    }
    for (const auto& [area, span] : {std::pair{Area::SubAudioFilter, SubAudioFilterData},
                                     std::pair{Area::LcdTag, LcdTagData}}) {
        if (IsSound(work, area)) continue;
        if (!MendFromDefaultFile(run, area, span)) return false;
        return run.Repair(work, MakeLists({}, {{15, 15}}), RowOf(area).repairedResult);
    }
    return run.Succeed(CommResult::DataNotBroken);
}

bool ReturnToDefault(Run& run) {
    CloneImage& work = run.Work();
    if (!run.Connect()) return false;
    if (!run.Read(MakeLists({{0, 5}}, {}))) return false;
    if (Model::IndexFromTypeCode(work) < 0) return run.Fail(CommResult::AdjReturnProductTypeError);
    if (!run.Read(MakeLists({}, {{8, 8}}))) return false;
    if (!run.Authorised()) return false;
    // Page 15 too: the factory copy is what the check and the copy below need.
    if (!run.Read(MakeLists({{24, 87}, {288, 415}}, {{14, 15}}))) return false;

    const std::size_t eepromBlock = EepromAlignment[0].first, eepromTable = EepromAlignment[1].first;
    const std::size_t page15Table = Page15Alignment[1].first;
    const bool backupSound =
        SameSpan(work, eepromBlock + 2, Page15Block + 2, 0x7E) && SameSpan(work, eepromTable, page15Table, 0x100) &&
        !(Erased(work, Span{Page15Block + 2, AlignBlockSize - 2}) && Erased(work, Page15Alignment[1]));
    if (!backupSound) return run.Fail(CommResult::AdjBackupBroken);

    CloneImage factory = work;
    CopySpan(factory, Page14Block, work, Page15Block, AlignBlockSize);
    // The radio stays marked incomplete from the new block on until the
    // write that follows has put in everything derived from it: that write
    // sets the completion marker last.
    std::copy_n(RadioItems::IncompleteMarker, 2, factory.data() + 2 * RadioItems::CompletionWord);
    const auto newBlock = MakeLists({{RadioItems::CompletionWord, RadioItems::CompletionWord}}, {{14, 14}});
    const bool ok = run.WithNormalModes(
        [&] { return run.UploadWork() && run.Write(factory, newBlock, true) && run.DownloadWork(); });
    return ok && run.Succeed(CommResult::AdjReturnCompleted);
}

}  // namespace

const AreaRow& RowOf(Area area) {
    for (const auto& row : Areas)
        if (row.area == area) return row;
    return Areas[0];
}

bool IsSound(const CloneImage& image, Area area) {
    switch (area) {
        case Area::ErrorCode1:
            return Word(image, Page14Block) == BlockChecksum(image, Page14Block);
        case Area::ErrorCode2:
            return image[2 * RadioItems::CompletionWord] == RadioItems::CompletionMarker[0] &&
                   image[2 * RadioItems::CompletionWord + 1] == RadioItems::CompletionMarker[1];
        case Area::ErrorCode4:
            return image[KillStunBytes] == 0xFF && image[KillStunBytes + 1] == 0xFF;
        case Area::RadioInformation:
            return RadioInformationRepair(image) == InfoRepair::None;
        case Area::AlignmentBackup:
            return !EepromAlignmentBroken(image) && !Page15AlignmentBroken(image);
        case Area::HardwareData:
            return Word(image, HardwareMarker) == HardwareMarkerValue;
        case Area::SubAudioFilter:
            return image[SubAudioFilterData.first] != 0xFF;
        case Area::LcdTag:
            return image[LcdTagData.first] != 0xFF;
    }
    return false;
}

bool RadioDataRecovery(OperationRunner& runner, const OperationRequest& request) {
    Run run(runner, request, CommResult::RecoveryName);
    return run.Finish(Recover(run));
}

bool AdjDataReturnToDefault(OperationRunner& runner, const OperationRequest& request) {
    Run run(runner, request, CommResult::AdjReturnName);
    return run.Finish(ReturnToDefault(run));
}

std::string BackupExistsText(const std::string& backup) {
    return "An alignment backup file of this radio exists:\n\"" + backup +
           "\"\nThe radio may hold the alignment's channels instead of its own: write the backup back with "
           "\"Data recovery in case of alignment failure\" first.\nContinue the Radio Data Recovery?";
}

void SetAlignmentBackupFinder(BackupFinder finder) {
    Finder() = std::move(finder);
}

void Register() {
    OperationRunner::RegisterOperation(RadioOperation::RadioDataRecovery, &RadioDataRecovery);
    OperationRunner::RegisterOperation(RadioOperation::AdjReturn, &AdjDataReturnToDefault);
}

}  // namespace RadioRecovery
