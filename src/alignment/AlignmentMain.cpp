/*
 * Answers what a button of the alignment main dialog needs from the radio and the image, and
 * closes the alignment at the end. Buttons are looked up by id, and the entry found supplies the
 * preparation flags and power level used by the other functions. End works on a copy with the
 * backup loaded over it and passes that copy to the caller's operation. The caller's image changes
 * only after that operation has succeeded or failed.
 */
#include "alignment/AlignmentMain.h"

#include "alignment/AlignmentData.h"
#include "alignment/AlignmentFiles.h"
#include "alignment/AlignmentFrame.h"
#include "image/Model.h"
#include "serial/RadioCommands.h"

namespace AlignmentMain {

const Button* FindButton(int id) {
    for (const auto& button : Buttons)
        if (button.id == id) return &button;
    return nullptr;
}

int TxPowerLevel(const Button& button, const CloneImage& image) {
    if (button.id == 2405 && Model::IsSpecialVariant(image)) return 1;
    return button.kind;
}

bool Stores(const Button& button, const CloneImage& image) {
    if (button.action != Action::TxPower) return true;
    const auto member = AlignmentFrame::TxPower(TxPowerLevel(button, image), Model::IsSpecialVariant(image));
    return member.headerByte >= 0 || member.calculatorKind >= 0;
}

bool PrepareAlignment(RadioCommands* radio, int preparation, int point) {
    if (!radio) return false;
    // Selection comes before receive, and a failed selection leaves the receive command unsent.
    // With preparation 0 nothing is sent, but a null radio still fails.
    if ((preparation & PrepareSelect) && !radio->SelectAlignChannelRetry(point)) return false;
    if ((preparation & PrepareReceive) && !radio->ReceiveRetry()) return false;
    return true;
}

Finish End(bool accept, CloneImage& image, const std::string& backupName,
           const std::function<bool(RadioOperation operation, CloneImage& working)>& run) {
    CloneImage working = image;
    // Without the whole backup the radio would get the wrong channels back.
    if (!AlignmentFiles::LoadBackup(backupName, working)) return Finish::BackupUnreadable;
    // Only a restore needs the checksums here: the accepted write recomputes them after it has
    // read the tuned values from the radio.
    if (!accept) {
        AlignmentData::UpdateAlignChecksum(working, AlignmentData::Copy::Eeprom);
        AlignmentData::UpdateAlignChecksum(working, AlignmentData::Copy::Page14);
    }
    const RadioOperation operation =
        accept ? RadioOperation::AlignmentWrite : RadioOperation::AlignmentRestore;
    if (run && run(operation, working)) {
        image = working;
        AlignmentFiles::DeleteBackup(backupName);
        return Finish::Done;
    }
    // The operation may have altered the working copy, so the backup is read afresh. If that read
    // fails, the image stays as the caller passed it.
    CloneImage backup;
    if (AlignmentFiles::LoadBackup(backupName, backup)) image = backup;
    return Finish::Failed;
}

}  // namespace AlignmentMain
