// ChannelList: the cell dialogs and the Edit commands.
#include <wx/dialog.h>

#include <algorithm>

#include "channel/ChannelGrid.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelPopups.h"
#include "channel/ChannelTables.h"
#include "image/ChannelOps.h"
#include "ui/PopupDlg.h"
#include "ui/UiUtil.h"

namespace Col = ChannelGridCells::Col;
using ChannelGridCells::FixedRows;
using ChannelGridEdit::CellDialog;

namespace {
constexpr const char* kSignalingNumberCaption = "Signaling No.";
}  // namespace

// ---- cell dialogs ----------------------------------------------------------------------

void ChannelList::OpenCellDialog(int row, int column) {
    // The row must hold a channel and the model must take input for the cell. DialogForCell may
    // still answer None; OpenDialog then ends a running cell edit and shows nothing.
    const int channel = ChannelOfRow(row);
    if (channel < 0 || !model_.TakesInput(row, column)) return;
    OpenDialog(ChannelGridEdit::DialogForCell(image_, channel, column), row);
}

// The dialog edits a copy; its OK writes only the bytes it changed, so a
// change the document took meanwhile (a grid edit committed when the dialog
// took the focus) is kept.
int ChannelList::RunOnCopy(int row, const std::function<std::unique_ptr<wxDialog>(CloneImage& copy)>& make) {
    // opened stays as it was while the dialog works on copy, so the difference between the two is
    // what was done there. If the grid turns a byte from 1 into 2 meanwhile and the dialog leaves
    // its 1 alone, the 2 stays.
    const CloneImage opened = image_;
    CloneImage copy = image_;
    int result;
    {
        std::unique_ptr<wxDialog> dialog = make(copy);
        result = ChannelPopups::RunModal(*dialog);
    }
    if (result == wxID_OK) {
        CloneImageOps::ApplyChanges(image_, opened, copy);
        RefreshRow(row);
        RepaintSelection();
        NotifyChanged();
    }
    return result;
}

// The sub-audio and list dialogs go through RunOnCopy. The signalling number is written here as
// one field, and ANI has its own path because it can lead on to a further screen.
void ChannelList::OpenDialog(CellDialog dialog, int row) {
    const int channel = ChannelOfRow(row);
    if (channel < 0) return;
    // A cell still being edited is stored before the dialog takes the focus,
    // so the dialog starts from the document the user sees.
    grid_->FinishEdit();
    switch (dialog) {
        case CellDialog::DecodeSubAudio:
        case CellDialog::EncodeSubAudio: {
            const int direction = dialog == CellDialog::DecodeSubAudio ? ChannelPopups::Direction::Decode
                                                                       : ChannelPopups::Direction::Encode;
            RunOnCopy(row, [&](CloneImage& copy) {
                return std::make_unique<ChannelSubAudioDlg>(this, copy, channel, direction);
            });
            return;
        }
        case CellDialog::Vox:
        case CellDialog::Encryption: {
            const int kind = dialog == CellDialog::Vox ? ChannelPopups::PopupKind::Vox
                                                       : ChannelPopups::PopupKind::Encryption;
            RunOnCopy(row, [&](CloneImage& copy) {
                return std::make_unique<ChannelListPopup>(this, copy, channel, kind);
            });
            return;
        }
        case CellDialog::SignalingNumber: {
            // The numbers the channel's signalling type allows, by their full names.
            ChannelTables::RowList rows;
            for (const auto& r : ChannelGridCells::SignalingNumberRows(image_, channel, false))
                if (r.value != ItemListEnd && Channel::IsValidSignalingNumber(image_, channel, r.value))
                    rows.push_back(r);
            rows.push_back({ItemListEnd, "", ""});
            const int shown = Channel::GetSignalingNumber(image_, channel);
            PopupDlg popup(this, kSignalingNumberCaption, ChannelTables::AsItemList(rows), shown);
            const int chosen = ChannelPopups::RunModal(popup) == wxID_OK ? popup.Chosen() : -1;
            // The end row counts in rows.size() but is no choice: with three numbers the size is 4
            // and the highest index let through is 2. A cancelled popup arrives as -1 and leaves
            // here too.
            if (chosen < 0 || chosen + 1 >= static_cast<int>(rows.size())) return;
            // The number shown kept: a stored number the list cannot show stays.
            if (rows[chosen].value == shown) return;
            // The popup is given the list and not the image, so this one field goes straight into
            // the document, without the copy and merge the other dialogs need.
            Channel::SetSignalingNumber(image_, channel, rows[chosen].value);
            RefreshRow(row);
            RepaintSelection();
            NotifyChanged();
            return;
        }
        case CellDialog::Ani:
            OpenAniDialog(row);
            return;
        case CellDialog::None:
            return;
    }
}

// Works in two rounds: the dialog's changes are merged into the document first, then the screen it
// asked for, if there is one, runs on a second copy with a merge of its own.
void ChannelList::OpenAniDialog(int row) {
    const int channel = ChannelOfRow(row);
    const CloneImage opened = image_;
    CloneImage copy = image_;
    int result;
    {
        ChannelAniDlg dialog(this, copy, channel);
        result = ChannelPopups::RunModal(dialog);
    }
    // "ANI Setting" has saved the dialog's fields too: they are kept.
    if (result != wxID_OK && result < ChannelPopups::AniSettingResultBase) return;
    // Must come before the second copy is taken below, or the screen would open without what the
    // dialog has just stored.
    CloneImageOps::ApplyChanges(image_, opened, copy);
    RefreshRow(row);
    RepaintSelection();
    NotifyChanged();
    const auto screen = ChannelPopups::ScreenForAniResult(image_, result);
    if (screen == ChannelPopups::AniScreen::None || !ChannelPopups::IsAniScreenAvailable(screen)) return;
    const CloneImage beforeScreen = image_;
    CloneImage fresh = image_;
    if (ChannelPopups::OpenAniScreen(screen, this, fresh) == wxID_OK) {
        CloneImageOps::ApplyChanges(image_, beforeScreen, fresh);
        RefreshAllRows();
        NotifyChanged();
    }
}

// ---- Edit commands -------------------------------------------------------------------------

int ChannelList::CommandOfMenuId(int menuId) {
    // A command with id 0x8123 is found both as 0x8123 and as 0x0123, the shifted form. The answer
    // is the unshifted id, as ExecuteCommand expects it, or 0 when the menu item is none of these.
    static constexpr int kCommands[] = {Command::Copy,        Command::Paste,         Command::Cut,
                                        Command::ChCopy,      Command::ChPaste,       Command::ChCut,
                                        Command::ChInsert,    Command::ChNew,         Command::AssignToGroup,
                                        Command::SetPriority, Command::CancelPriority};
    // Menus take ids below 0x8000: the program's ids above it come shifted
    // down by 0x8000.
    for (int command : kCommands)
        if (menuId == command || menuId == command - 0x8000) return command;
    return 0;
}

// The first switch settles whether the command belongs to this list, which is all the result
// tells: true comes back even when the grid lacks the focus or the command finds nothing to do. A
// new command has to go into both switches, and into kCommands to be found from a menu.
bool ChannelList::ExecuteCommand(int commandId) {
    switch (commandId) {
        case Command::Copy:
        case Command::Paste:
        case Command::Cut:
        case Command::ChCopy:
        case Command::ChPaste:
        case Command::ChCut:
        case Command::ChInsert:
        case Command::ChNew:
        case Command::AssignToGroup:
        case Command::SetPriority:
        case Command::CancelPriority:
            break;
        default:
            return false;
    }
    if (!grid_ || !HasGridFocus()) return true;
    // With the cursor in the number column, Copy and Paste mean whole channels; in other columns
    // they mean the cell's text.
    const bool wholeChannels = grid_->GetCol() == Col::Number;
    switch (commandId) {
        case Command::Copy:
            wholeChannels ? CopyChannels() : CopyCell();
            break;
        case Command::Paste:
            wholeChannels ? PasteChannels() : PasteCell();
            break;
        case Command::ChCopy:
            CopyChannels();
            break;
        case Command::ChPaste:
            PasteChannels();
            break;
        // A single cell cannot be cut: Cut takes whole channels in whichever column the cursor
        // stands.
        case Command::Cut:
        case Command::ChCut:
            CutChannels();
            break;
        case Command::ChInsert:
            InsertChannels();
            break;
        case Command::ChNew:
            NewChannel();
            break;
        case Command::SetPriority:
            SetPriority();
            break;
        case Command::CancelPriority:
            CancelPriority();
            break;
        default:
            break;  // "Assign to Current Group" has nothing to do here
    }
    return true;
}

void ChannelList::CopyCell() {
    const int row = grid_->GetRow(), column = grid_->GetCol();
    if (ChannelOfRow(row) < 0) return;
    Clipboard::CopyText(this, model_.CopyCellText(row, column));
}

// The cell's clipboard text goes into the column of every selected row.
void ChannelList::PasteCell() {
    const int column = grid_->GetCol();
    const std::string clip = Clipboard::PasteText(this);
    for (int row : SelectedDataRows()) {
        // The row is shown from the model either way, so a refused paste leaves the stored text on
        // view; CellsChanged follows just for rows that took the text.
        const bool stored = model_.PasteCell(row, column, clip);
        ShowRowFromModel(row);
        if (stored) CellsChanged({row}, column, true);
    }
}

void ChannelList::CopyChannels() {
    std::vector<int> channels;
    for (int row : SelectedDataRows()) channels.push_back(ChannelOfRow(row));
    if (!channels.empty()) Channel::StoreClipboard(image_, channels);
}

void ChannelList::PasteChannels() {
    std::vector<int> targets;
    for (int row : SelectedDataRows()) targets.push_back(ChannelOfRow(row));
    if (targets.empty() || Channel::ClipboardCount() == 0) return;
    Channel::PasteClipboard(image_, targets);
    AfterChannelMove();
}

void ChannelList::CutChannels() {
    std::vector<int> channels;
    for (int row : SelectedDataRows()) channels.push_back(ChannelOfRow(row));
    if (channels.empty()) return;
    // Copied before anything is deleted, and before the sort, so the channels are handed to the
    // clipboard in the order of the selection.
    Channel::StoreClipboard(image_, channels);
    // From the highest channel down, so that each deletion leaves the
    // channels still to be deleted where they were.
    std::sort(channels.begin(), channels.end(), std::greater<>());
    // unique drops only neighbouring repeats, so it relies on the sort. With channels 4 and 7
    // selected, 7 goes first; a repeat of 4 would delete the channel that had moved up into its
    // place.
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    for (int channel : channels) Channel::DeleteRecord(image_, channel);
    AfterChannelMove();
}

void ChannelList::InsertChannels() {
    const auto rows = SelectedDataRows();
    if (rows.empty() || Channel::ClipboardCount() == 0) return;
    // Only the first selected row counts: it gives the place of insertion, and the rest of the
    // selection is ignored.
    Channel::InsertClipboardRecords(image_, ChannelOfRow(rows.front()));
    AfterChannelMove();
}

void ChannelList::NewChannel() {
    const auto rows = SelectedDataRows();
    if (rows.empty()) return;
    Channel::InsertEmptyRecord(image_, ChannelOfRow(rows.front()));
    AfterChannelMove();
}

// Common end of paste, cut, insert and new. Deleting and inserting can move records beyond the
// selection, so all rows are reloaded, not just the selected ones.
void ChannelList::AfterChannelMove() {
    RefreshAllRows();
    grid_->Refresh();
    grid_->Update();
    NotifyChanged();
}

void ChannelList::SetPriority() {
    const int row = grid_->GetRow();
    // Header rows have no channel. For a data row, row - FixedRows is the position inside the
    // group shown, so the first one gives 0.
    if (!model_.IsDataRow(row)) return;
    ChannelGridEdit::SetPriorityChannel(image_, ShownGroup(), row - FixedRows);
    PriorityChanged();
}

void ChannelList::CancelPriority() {
    // No row is looked at: a group keeps one priority position, so it is cleared wherever the
    // cursor stands.
    ChannelGridEdit::CancelPriorityChannel(image_, ShownGroup());
    PriorityChanged();
}
