/*
 * Carries the block transfers of the programming connection and builds the two whole transfers,
 * Upload and Download, from them. A step that fails records its result in the runner and returns
 * false, so its caller has only to stop and clean up. Upload checks the radio's model and password
 * and then reads. Download checks that the radio fits the image, merges in what it reads from the
 * radio, checks the channel frequencies and writes between two completion markers. Both work on a
 * copy that replaces the request's image on success; power-on, closing and the final result are
 * left out when another operation holds the connection.
 */
#include "serial/RadioTransfer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "image/Frequency.h"
#include "image/ImageHost.h"
#include "image/ItemMap.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "serial/AlignmentBlock.h"
#include "serial/CommResult.h"
#include "serial/OperationRunner.h"
#include "serial/RadioItems.h"

namespace RadioTransfer {

namespace {

// A value of the runner's app mode; the service mode is a separate number, tested against 0 and 2
// below.
constexpr int UnattendedShipMode = 4;
constexpr int UploadRetryState = 1, UploadFirstState = 10;
constexpr int DownloadRetryState = 2, DownloadFirstState = 11;
constexpr int AnswerDefault = 2;
constexpr int RecoverySerialQuestion = 33007;
constexpr const char* RecoverySerialText = "Serial No. Error! Do you continue recovery?";

// The first channel in use whose frequency the prepared image does not hold
// (the radio's synthesiser cannot reach it, so its words would stand for
// another frequency), as "CH No. 12: RX 141.49000 MHz"; empty when every
// channel keeps its frequency.
std::string ChannelNotHeld(const CloneImage& prepared, const CloneImage& user) {
    // The wanted frequency comes from the untouched user image and the held one from the prepared
    // image, so a change made while preparing shows up as a difference.
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        if (ItemMap::ReadBit(prepared, c) != 0) continue;  // not in use
        for (int direction : {DirectionRx, DirectionTx}) {
            const double wanted = CalcPLLFrequency::ChannelFrequency(&user, c, direction);
            const double held = CalcPLLFrequency::ChannelFrequency(&prepared, c, direction);
            // The frequencies are in MHz, so the factor turns their difference into Hz before it
            // meets the tolerance: 141.49000 wanted and 141.49250 held differ by 2500 Hz.
            if (std::abs(held - wanted) * 1000000.0 <= CalcPLLFrequency::Tolerance) continue;
            char text[64];
            // Channels count from 0 here and from 1 for the user: c = 11 is reported as CH No. 12.
            std::snprintf(text, sizeof text, "CH No. %d: %s %.5f MHz", c + 1,
                          direction == DirectionRx ? "RX" : "TX", wanted);
            return text;
        }
    }
    return {};
}

// EEPROM addresses count 16-bit words while the image counts bytes: word 288 starts at byte 576
// (0x240).
std::uint8_t* WordPtr(CloneImage& image, unsigned word) {
    return image.data() + 2 * word;
}
const std::uint8_t* WordPtr(const CloneImage& image, unsigned word) {
    return image.data() + 2 * word;
}
std::uint8_t* PagePtr(CloneImage& image, unsigned page) {
    return image.data() + CloneImage::BlockOffset(page);
}
const std::uint8_t* PagePtr(const CloneImage& image, unsigned page) {
    return image.data() + CloneImage::BlockOffset(page);
}

// The end command has to go out before this, because the port is closed afterwards. After a failed
// power-on Upload calls it without one.
void CloseLine(RadioCommands& cmd) {
    cmd.Drain();
    cmd.PurgeOutput();
    cmd.PortClose();
}

// Two conditions: radio and image carry the same product code, and that code is in the ship list.
// Equal codes outside the list are refused.
bool ShipProductCodeMatches(const CloneImage& radio, const CloneImage& image) {
    const auto code = ItemMap::ReadImageField(RadioItems::ProductCode, radio);
    if (code != ItemMap::ReadImageField(RadioItems::ProductCode, image)) return false;
    return std::find(std::begin(RadioItems::ShipProductCodes), std::end(RadioItems::ShipProductCodes),
                     code) != std::end(RadioItems::ShipProductCodes);
}

std::string DefaultFileOf(const CloneImage& image) {
    return Model::DefaultDataFileName(Model::VariantCodeFromImage(image), false);
}

// Download step 5: the radio must fit the image. Records the result.
bool CheckIdentity(OperationRunner& runner, const CloneImage& radio, const CloneImage& user,
                   bool recovery) {
    // The service mode decides how strict the check is: mode 2 skips the type code, and mode 0
    // alone adds the variant byte, the band and the frequency range. The ship test follows the app
    // mode, and the recovery question is asked in any service mode.
    const int mode = runner.Modes().service;
    if (runner.Modes().app == UnattendedShipMode && !ShipProductCodeMatches(radio, user)) {
        runner.CommErrorEvent(CommResult::ProductTypeError);
        return false;
    }
    if (mode != 2 && Model::IndexFromTypeCode(radio) < 0) {
        runner.CommErrorEvent(CommResult::ProductMismatch1);
        return false;
    }
    if (mode == 0 && ItemMap::ReadHeaderField(RadioItems::VariantByte, radio) > 1) {
        runner.CommErrorEvent(CommResult::ProductMismatch2);
        return false;
    }
    if (recovery && DefaultFileOf(radio) != DefaultFileOf(user)) {
        const int answer = runner.View().ShowMessage(RecoverySerialQuestion,
                                                     Host().Text(RecoverySerialQuestion, RecoverySerialText),
                                                     MsgStyle::OkCancel | MsgStyle::IconWarning);
        if (answer != MsgAnswer::Ok) {
            // A refusal by the user is not an error: result 0 replaces anything recorded earlier.
            runner.SetResult(0);
            return false;
        }
    }
    // The band goes before the range, so a radio that fails both is reported as a band mismatch.
    if (mode == 0 && !BandCheck(radio, user)) {
        runner.CommErrorEvent(CommResult::BandMismatch);
        return false;
    }
    if (mode == 0 && !RangeCheck(radio, user)) {
        runner.CommErrorEvent(CommResult::RangeMismatch);
        return false;
    }
    return true;
}

// What an alignment's read writes into the radio besides the channel pages:
// words 20-47 and 288-415 and flash page 14.
const TransferList::Lists& AlignmentReadAreas() {
    static const TransferList::Lists areas{TransferList::SplitWords({{20, 47}, {288, 415}}), {{14, 14}}};
    return areas;
}

// Ranges include their last entry: words 288 to 415 are 128 words, or 256 bytes. A range of
// several pages is copied in one go, which relies on consecutive pages lying next to each other in
// the image.
void CopyAreas(CloneImage& to, const CloneImage& from, const TransferList::Lists& areas) {
    for (const auto& r : areas.words)
        std::copy_n(WordPtr(from, r.first), 2 * (r.last - r.first + 1), WordPtr(to, r.first));
    for (const auto& r : areas.pages)
        std::copy_n(PagePtr(from, r.first), (r.last - r.first + 1) * CloneImage::BlockSize, PagePtr(to, r.first));
}

// The hook lives in a local static, created at the first call, so it can be set at any point of
// start-up. It is empty until then, and Download tests it before calling.
WrittenHook& Written() {
    static WrittenHook hook;
    return hook;
}

// Writes a single word, so `data` must point to at least two bytes.
bool WriteWords(OperationRunner& runner, std::uint16_t word, const std::uint8_t* data) {
    if (!runner.Command().EepromWriteRetry(word, 1, data)) {
        runner.CommErrorEvent(CommResult::CommunicationError);
        return false;
    }
    return true;
}

}  // namespace

// Fills `image` in place: after a failure the blocks already read stay in it. Callers that must
// keep their data pass a working copy.
bool ReadBlocks(OperationRunner& runner, CloneImage& image, const TransferList::Lists& lists) {
    RadioCommands& cmd = runner.Command();
    for (const auto& entry : lists.words) {
        if (!cmd.EepromReadRetry(entry.first, entry.last - entry.first + 1, WordPtr(image, entry.first))) {
            runner.CommErrorEvent(CommResult::CommunicationError);
            return false;
        }
        runner.View().AddSteps(1);
    }
    for (const auto& range : lists.pages)
        for (unsigned page = range.first; page <= range.last; ++page) {
            if (!cmd.FlashPageReadRetry(static_cast<std::uint16_t>(page), PagePtr(image, page))) {
                runner.CommErrorEvent(CommResult::CommunicationError);
                return false;
            }
            runner.View().AddSteps(3);
        }
    return true;
}

bool WriteBlocksNoMarker(OperationRunner& runner, const CloneImage& image,
                         const TransferList::Lists& lists) {
    RadioCommands& cmd = runner.Command();
    for (const auto& entry : lists.words) {
        // A cancel is noticed between blocks and ends as a communication error. The blocks written
        // before it stay in the radio.
        if (cmd.Cancelled() ||
            !cmd.EepromWriteRetry(entry.first, entry.last - entry.first + 1, WordPtr(image, entry.first))) {
            runner.CommErrorEvent(CommResult::CommunicationError);
            return false;
        }
        runner.View().AddSteps(1);
    }
    for (const auto& range : lists.pages)
        for (unsigned page = range.first; page <= range.last; ++page) {
            if (cmd.Cancelled() ||
                !cmd.FlashPageWriteRetry(static_cast<std::uint16_t>(page), PagePtr(image, page))) {
                runner.CommErrorEvent(CommResult::CommunicationError);
                return false;
            }
            runner.View().AddSteps(3);
        }
    return true;
}

// On any failure after the first marker the closing one is not sent, so the radio keeps its
// incomplete mark. The radio data recovery recognises such a cut-off write by that word (its error
// code 2).
bool WriteBlocks(OperationRunner& runner, const CloneImage& image, const TransferList::Lists& lists) {
    // Until the final marker is in, the radio counts its data as incomplete.
    if (!WriteWords(runner, RadioItems::CompletionWord, RadioItems::IncompleteMarker)) return false;
    if (!WriteBlocksNoMarker(runner, image, lists)) return false;
    // The loops test for a cancel before each block, so one that arrives during the last block is
    // caught here, before the radio is marked complete.
    if (runner.Command().Cancelled()) {
        runner.CommErrorEvent(CommResult::CommunicationError);
        return false;
    }
    return WriteWords(runner, RadioItems::CompletionWord, RadioItems::CompletionMarker);
}

// The read comes before the mode test, so mode 2, which accepts any model, still finds out about a
// dead line.
bool CheckRadioModel(OperationRunner& runner) {
    CloneImage scratch;
    if (!runner.Command().EepromReadRetry(0, 6, scratch.data())) {
        // A line failure is not a wrong radio.
        runner.CommErrorEvent(CommResult::CommunicationError);
        return false;
    }
    const int mode = runner.Modes().service;
    if (mode == 2) return true;
    const bool known = Model::IndexFromTypeCode(scratch) >= 0;
    // Outside mode 0 the variant byte is not looked at; in mode 0 it must be 0 or 1.
    const bool variantOk = mode != 0 || ItemMap::ReadHeaderField(RadioItems::VariantByte, scratch) <= 1;
    if (!known || !variantOk) {
        runner.CommErrorEvent(CommResult::ProductTypeError);
        return false;
    }
    return true;
}

bool BandCheck(const CloneImage& radio, const CloneImage& image) {
    return Model::BandType(radio) == Model::BandType(image) &&
           Model::FrequencyType(radio) == Model::FrequencyType(image);
}

// The radio's range must contain the image's, so the arguments cannot be swapped: a radio from 136
// to 174 takes an image from 136 to 150, but not the reverse.
bool RangeCheck(const CloneImage& radio, const CloneImage& image) {
    return ItemMap::GetMinFrequency(radio) <= ItemMap::GetMinFrequency(image) &&
           ItemMap::GetMaxFrequency(radio) >= ItemMap::GetMaxFrequency(image);
}

// The password is read from the radio itself. Flag 1 there lets everyone pass; otherwise the
// document's password is tried silently, if its own flag is 0, before the user gets three
// attempts.
bool CheckRadioPassword(OperationRunner& runner, const RadioItems::Password& document) {
    CloneImage radio;
    if (!runner.Command().FlashReadPages(8, PagePtr(radio, 8))) {
        runner.CommErrorEvent(CommResult::CommunicationError);
        return false;
    }
    const auto password = RadioItems::PasswordOf(radio);
    if (password.flag == 1) return true;
    const auto& digits = password.digits;
    if (document.flag == 0 && digits == document.digits) return true;
    for (int ask = 0; ask < 3; ++ask) {
        std::string entry;
        if (runner.View().AskPassword(entry) != 1) {
            // The user withdrew: no message, whatever an earlier try recorded.
            runner.SetResult(0);
            return false;
        }
        // A shorter entry fails at once, which also keeps the index below inside the string.
        // Characters after the sixth are not compared.
        bool match = entry.size() >= 6;
        for (int i = 0; i < 6 && match; ++i) {
            char hex[4];
            // Each digit is compared as one upper-case hex character: a stored 11 matches B or b.
            std::snprintf(hex, sizeof hex, "%X", digits[static_cast<std::size_t>(i)]);
            match = std::toupper(static_cast<unsigned char>(entry[static_cast<std::size_t>(i)])) == hex[0];
        }
        if (match) return true;
        runner.CommErrorEvent(CommResult::PasswordMismatch);
    }
    return false;
}

bool Upload(OperationRunner& runner, const OperationRequest& request) {
    RadioCommands& cmd = runner.Command();
    OperationView& view = runner.View();
    CloneImage& image = request.image;
    const bool fresh = request.continuation == Continuation::None;
    view.SetTitle(CommResult::UploadName);
    // Read into a copy: the caller's image changes only on success.
    CloneImage work = image;
    bool ok = false;
    if (fresh && !runner.cmd_PowerOn(UploadRetryState, AnswerDefault, UploadFirstState)) {
        CloseLine(cmd);
    } else {
        view.SetState(3);
        bool started = false;
        const bool askPassword = request.continuation != Continuation::ContinuedNoPassword;
        if (CheckRadioModel(runner) && (!askPassword || CheckRadioPassword(runner, request.password))) {
            // These 24 words are read before the progress bar appears. If they fail, `started`
            // stays false and there are no progress steps to finish or abandon.
            TransferList::Lists first{{{0, 15}, {16, 23}}, {}};
            if (ReadBlocks(runner, work, first)) {
                const auto lists = TransferList::UploadLists(runner.Modes().service);
                view.SetRange(lists.Units() + 1);
                view.SetPosition(0);
                view.ShowProgress(true);
                started = true;
                ok = ReadBlocks(runner, work, lists);
            }
        }
        if (started) {
            if (ok)
                view.FinishSteps();
            else
                view.AbandonSteps();
            // The pending steps are waited for before the line and the view are closed.
            runner.WaitForPendingSteps();
        }
        if (fresh) {
            // A radio left connected after a good read stays ready for the
            // next operation; otherwise end its programming mode.
            const int model = Model::IndexFromTypeCode(work);
            // After a failed read the end command always goes out: `work` may still hold the
            // caller's own header then, and its model would say nothing about the radio.
            if (!ok || (model != 0 && model != 1)) cmd.SendEnd();
            CloseLine(cmd);
        }
    }
    if (ok) {
        // `image` refers to the request's image, so this is where the caller sees the new data.
        // Result 0 also clears a password mismatch left by an earlier wrong try.
        image = work;
        runner.SetResult(0);
    }
    if (fresh) {
        view.SetResult(ok ? CommResult::UploadCompleted : runner.Result());
        runner.CloseView();
    }
    return ok;
}

bool Download(OperationRunner& runner, const OperationRequest& request) {
    RadioCommands& cmd = runner.Command();
    OperationView& view = runner.View();
    CloneImage& image = request.image;
    const bool fresh = request.continuation == Continuation::None;
    // Three images are in play: `user` stays as the caller gave it, `work` takes in the radio's
    // data and is sent, and `radio` holds what was read for the identity check.
    const CloneImage user = image;
    // The image to send; it replaces the caller's image only on success.
    CloneImage work = image;
    view.SetTitle(CommResult::DownloadName);
    bool ok = false;
    const bool connected =
        !fresh || runner.cmd_PowerOn(DownloadRetryState, AnswerDefault, DownloadFirstState);
    if (connected) {
        view.SetState(4);
        view.ShowCancel(false);
        const int mode = runner.Modes().service;
        CloneImage radio;
        bool checked = false;
        // Twenty words are bytes 0x00 to 0x27, which just takes in the header's maximum frequency
        // at 0x26.
        if (!cmd.EepromReadRetry(0, 20, radio.data()) || !cmd.FlashPageReadRetry(8, PagePtr(radio, 8)))
            runner.CommErrorEvent(CommResult::CommunicationError);
        else
            checked = CheckIdentity(runner, radio, user, request.options.recovery);
        // The pre-read overwrites parts of `work` with the radio's own contents, so the write puts
        // those back unless the preparation changes them. `user` still has the document's version
        // of the same places.
        if (checked && ReadBlocks(runner, work, TransferList::DownloadPreReadLists(mode))) {
            const auto& preparation = runner.GetDownloadPreparation();
            if (preparation.prepare) preparation.prepare(work, user, runner.Modes(), request.options);
            // The radio's own alignment comes back only from its own backup.
            const bool ownBackup = request.options.recovery && RadioItems::SameRadio(radio, user);
            // This must follow the pre-read and the preparation, or they would overwrite the
            // backup's alignment in `work`.
            if (ownBackup) CopyAreas(work, user, AlignmentReadAreas());
            // Nothing is written when a channel would reach the radio as
            // another frequency than the user gave it.
            const std::string notHeld = ChannelNotHeld(work, user);
            if (!notHeld.empty()) {
                view.SetResultDetail(notHeld);
                runner.CommErrorEvent(CommResult::ChannelNotHeld);
            } else {
                // Words 24-47 and 288-415 go with the unattended preparation
                // and with a backup written back into its radio.
                const auto lists =
                    TransferList::DownloadWriteLists(mode, request.options.unattendedPrepared || ownBackup);
                // Checksums and derived values are computed last, once nothing else changes
                // `work`, so that they match the bytes sent.
                AlignmentBlock::RefreshChecksums(work);
                if (preparation.recalculate) preparation.recalculate(work);
                view.SetRange(lists.Units() + 1);
                view.SetPosition(0);
                view.ShowProgress(true);
                ok = WriteBlocks(runner, work, lists);
                if (ok)
                    view.FinishSteps();
                else
                    view.AbandonSteps();
                runner.WaitForPendingSteps();
            }
        }
        // Sent after a refusal or a failed write as well, since the radio answered the power-on
        // and is still in its programming connection.
        if (fresh) cmd.SendEnd();
        // The user's data is in the radio now: anything kept of the radio
        // before is older. (A continued write puts back what its operation
        // has just read.)
        if (ok && fresh && Written()) Written()(radio);
    }
    if (ok) {
        // The caller's image becomes what was sent, including the parts taken over from the radio.
        image = work;
        runner.SetResult(0);
    }
    if (fresh) {
        CloseLine(cmd);
        view.SetResult(ok ? CommResult::DownloadCompleted : runner.Result());
        runner.CloseView();
    }
    return ok;
}

// The hook runs after a successful Download that made its own connection, before the line and view
// are closed. Its image holds words 0 to 19 and page 8 as they stood before the write; nothing
// else in it was read from the radio. A new hook replaces the old one, and an empty one turns the
// call off.
void SetRadioWrittenHook(WrittenHook hook) {
    Written() = std::move(hook);
}

}  // namespace RadioTransfer
