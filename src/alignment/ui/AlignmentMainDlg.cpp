/*
 * Shows the alignment menu and holds the session's image. An item button puts the radio on the
 * item's alignment point, then opens that item's dialog on a copy of the image, and the copy
 * replaces the session's image when the dialog ends with OK. Every way of leaving the menu goes
 * through one confirmation and then through End, which gets a callback for running radio
 * operations. The radio object is borrowed and must outlive the dialog.
 */
#include "alignment/ui/AlignmentMainDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <memory>

#include "alignment/AlignmentFiles.h"
#include "alignment/AlignmentMain.h"
#include "alignment/ui/AlignmentDialogParts.h"
#include "alignment/ui/SinglePointDlg.h"
#include "alignment/ui/SixteenPointDlg.h"
#include "alignment/ui/SquelchDlg.h"
#include "image/ImageHost.h"
#include "image/Model.h"
#include "profile/SettingsFile.h"
#include "serial/OperationRunner.h"
#include "serial/OperationView.h"
#include "ui/ListChoice.h"
#include "ui/MessageService.h"
#include "ui/SignalLevel.h"
#include "ui/UiUtil.h"

namespace {

using namespace AlignmentMain;

struct Group {
    int id;
    const char* caption;
    std::initializer_list<int> buttons;
};
// The constructor uses the row FindButton returns for each of these ids without a null check, so
// an id added here needs a row there too.
const Group kGroups[] = {
    {1102, "RX", {2403, 2420}},
    {1103, "TX Power", {2405, 2406, 2407, 2408, 2422}},
    {1104, "Modulation", {2409, 2410, 2411, 2412, 2423, 2424, 2425}},
    {1105, "Sub-Audio", {2413, 2414, 2415, 2416}},
    {1106, "Mic Gain", {2417, 2418, 2419, 2426}},
};

// The buttons that open something: every alignment item but those with
// nothing behind them and the power levels whose values would not be stored.
bool Offered(const AlignmentMain::Button& button, const CloneImage& image) {
    return button.action != Action::None && AlignmentMain::Stores(button, image);
}

std::string Text(int rid, const char* builtin) {
    return Host().Text(rid, builtin);
}

}  // namespace

// The image is copied, so the caller's image does not change while the dialog runs; the caller
// fetches the result through Image().
AlignmentMainDlg::AlignmentMainDlg(wxWindow* parent, const CloneImage& image, std::string backupName,
                               RadioCommands* radio, ViewFactory makeView)
    : AppDialog(parent, wxID_ANY, "Alignment"),
      image_(image),
      backupName_(std::move(backupName)),
      radio_(radio),
      makeView_(std::move(makeView)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, IDC_CAPTION, "Select the alignment menu."),
                wxSizerFlags().Border(wxALL, 8));
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& group : kGroups) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, group.caption);
        box->GetStaticBox()->SetId(group.id);
        for (const int id : group.buttons) {
            const AlignmentMain::Button* row = FindButton(id);
            auto* button = new wxButton(box->GetStaticBox(), id, row->text);
            // The state is set once, from the image the dialog opened with. OnItemButton tests
            // again, because an item dialog may have changed the image since.
            button->Enable(Offered(*row, image_));
            button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnItemButton(id); });
            buttons_[id] = button;
            box->Add(button, wxSizerFlags().Expand().Border(wxALL, 3));
        }
        groups->Add(box, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 4));
    }
    column->Add(groups, wxSizerFlags(1).Expand().Border(wxALL, 4));

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(new wxStaticText(this, IDC_UNIT_CAPTION, "UNIT"),
                wxSizerFlags().CenterVertical().Border(wxRIGHT, 6));
    unit_ = new ListChoice(this, IDC_UNIT);
    for (const auto& row : SignalLevel::UnitList) {
        // A negative value ends the unit list and is not shown as a choice.
        if (row.value < 0) break;
        unit_->Append(wxString::FromUTF8(row.text));
    }
    const int unit = GetProfileInt(UnitSection, UnitKey, 0);
    // A stored number outside the list selects the first entry. The list has to be filled before
    // this, since its count is the upper bound.
    unit_->SetSelection(unit >= 0 && unit < static_cast<int>(unit_->GetCount()) ? unit : 0);
    unit_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // Written as soon as the choice changes, so a later Cancel does not bring the old unit
        // back.
        WriteProfileInt(UnitSection, UnitKey, SignalLevel::UnitList[unit_->GetSelection()].value);
    });
    bottom->Add(unit_);
    bottom->AddStretchSpacer();
    auto* help = new wxButton(this, IDC_HELP, "Help");
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { UiUtil::ShowContextHelp(this, IDD); });
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    bottom->Add(help, wxSizerFlags().Border(wxRIGHT, 6));
    bottom->Add(ok, wxSizerFlags().Border(wxRIGHT, 6));
    bottom->Add(cancel);
    column->Add(bottom, wxSizerFlags().Expand().Border(wxALL, 8));
    SetSizerAndFit(column);

    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEnd(true); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEnd(false); });
    // The close box is Cancel: the radio must get its data back either way.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnEnd(false); });
    // Without a Cancel id for Escape, a stray key press does not start the finishing sequence.
    SetEscapeId(wxID_NONE);
    // Comes last because it works on the controls that exist by then.
    AlignmentDialogParts::TranslateTexts(this, IDD);
}

wxButton* AlignmentMainDlg::Button(int id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

// Returns false before anything is sent when there is no radio, no view factory or no view. The
// operation works on the image passed in, which need not be image_, so End decides what is read or
// written. Each call makes a fresh runner and view over this dialog; the radio connection stays
// the same throughout.
bool AlignmentMainDlg::RunOperation(RadioOperation operation, CloneImage& working) {
    if (!radio_ || !makeView_) return false;
    const auto view = makeView_(this);
    if (!view) return false;
    OperationRunner runner(*radio_);
    runner.SetStatusText(backupName_);  // a failure names the backup
    return runner.Run(OperationRequest(operation, working), *view);
}

void AlignmentMainDlg::OnItemButton(int id) {
    const AlignmentMain::Button* row = FindButton(id);
    if (!row) return;
    // Tested before Offered and before the radio is prepared: such an item just shows its message
    // and sends nothing.
    if (row->action == Action::NoSpecification) {
        ShowMessage(TextNoSpecification, {}, MsgStyle::Ok | MsgStyle::IconInformation);
        return;
    }
    if (!Offered(*row, image_)) return;
    // The item dialog edits this copy. Anything other than OK drops it and leaves image_ as it
    // was. It is declared before the dialog, so it outlives it.
    CloneImage working = image_;
    // Has to succeed before a dialog is built, because the item dialogs expect the radio to be on
    // their point already. On failure none opens and the image stays unchanged.
    if (!PrepareAlignment(radio_, row->preparation, row->point)) {
        ShowMessage(Text(RidCmdError, TextCmdError), Text(RidErrorCaption, TextErrorCaption),
                    MsgStyle::Ok | MsgStyle::IconWarning);
        return;
    }
    std::unique_ptr<wxDialog> dialog;
    switch (row->action) {
        case Action::RxTune:
            dialog = std::make_unique<RxSensitivityDlg>(this, working, radio_, makeView_);
            break;
        case Action::Squelch:
            dialog = std::make_unique<SquelchDlg>(this, working, radio_, makeView_);
            break;
        case Action::TxPower:
            // One dialog class serves all the power buttons; the level derived from the row and
            // the current image tells it which one to align.
            dialog =
                std::make_unique<TxPowerDlg>(this, working, TxPowerLevel(*row, image_), radio_, makeView_);
            break;
        case Action::MaxDev:
            dialog = std::make_unique<MaxDeviationDlg>(this, working, row->kind, radio_, makeView_);
            break;
        case Action::CtcssDev:
            dialog = std::make_unique<CtcssDeviationDlg>(this, working, row->kind, radio_, makeView_);
            break;
        case Action::DcsDev:
            dialog = std::make_unique<DcsDeviationDlg>(this, working, row->kind, radio_, makeView_);
            break;
        case Action::Frequency:
            dialog = std::make_unique<ReferenceFrequencyDlg>(this, working, radio_, makeView_);
            break;
        case Action::SeqTone:
            dialog = std::make_unique<SeqToneDeviationDlg>(this, working, radio_, makeView_);
            break;
        case Action::Dtmf:
            dialog = std::make_unique<DtmfDeviationDlg>(this, working, radio_, makeView_);
            break;
        default:
            return;
    }
    // The dialog's edits are read from the copy after it closes, so it must store them there
    // before it ends with OK.
    if (dialog->ShowModal() == wxID_OK) image_ = working;
}

// OK, Cancel and the close box all end here, and only `accept` tells them apart. Answering the
// question with anything but OK returns to the open menu with nothing sent.
void AlignmentMainDlg::OnEnd(bool accept) {
    if (ShowMessage(Text(RidFinishQuestion, TextFinishQuestion), {},
                    MsgStyle::OkCancel | MsgStyle::IconWarning) != MsgAnswer::Ok)
        return;
    // End chooses the operations and the image each one works on; this callback lends it the radio
    // and a progress view. It runs while this dialog is still open, so the view has a parent.
    const auto outcome = End(accept, image_, backupName_, [this](RadioOperation op, CloneImage& working) {
        return RunOperation(op, working);
    });
    if (outcome == Finish::BackupUnreadable)
        ShowMessage("The alignment backup file \"" + (AlignmentFiles::BackupFolder() / backupName_).string() +
                        "\" cannot be read in full.\nNothing was written into the radio; the file is kept.",
                    Text(RidErrorCaption, TextErrorCaption), MsgStyle::Ok | MsgStyle::IconWarning);
    // wxID_OK needs both the user's OK and a finish of Done. An accepted session whose finish did
    // not succeed therefore closes as cancelled, as does an unreadable backup after its message.
    EndModal(accept && outcome == Finish::Done ? wxID_OK : wxID_CANCEL);
}
