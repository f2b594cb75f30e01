/*
 * Owns the radio connection for one alignment session: the operation reads the radio into the
 * working copy, then the main dialog edits its own copy, which is taken back however the dialog
 * was closed.
 */
#include "alignment/ui/AlignmentCommand.h"

#include "alignment/AlignmentLink.h"
#include "alignment/AlignmentOperations.h"
#include "alignment/ui/AlignmentMainDlg.h"
#include "serial/OperationRunner.h"
#include "serial/OperationView.h"

namespace AlignmentCommand {

bool Run(wxWindow* parent, CloneImage& working, const Link& link) {
    if (!link.makeView) return false;
    AlignmentOperations::Register();
    RadioCommands command(link.port, link.baudRate, link.timing);
    {
        OperationRunner runner(command);
        const auto view = link.makeView(parent);
        if (!view || !runner.Run(OperationRequest(RadioOperation::AlignmentRead, working), *view))
            return false;
        AlignmentLink::Shared() = &command;
        AlignmentMainDlg dialog(parent, working, runner.StatusText(), &command, link.makeView);
        dialog.ShowModal();
        working = dialog.Image();
        // The shared pointer refers to a local object, so it is cleared before that object goes
        // out of scope.
        AlignmentLink::Shared() = nullptr;
    }
    command.PortClose();
    return true;
}

}  // namespace AlignmentCommand
