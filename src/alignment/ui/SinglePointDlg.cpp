/*
 * Edits a single alignment value through a bar, a text field and a spin button that all show one
 * model. Input from the three meets in Apply, which clamps it and hands a changed value to the
 * model; ShowModel then reads the model back into the controls. Edits stay in edited_ until OK,
 * where the model has to finish first and the radio write has to succeed before the caller's image
 * is replaced. Cancel leaves that image as it was.
 */
#include "alignment/ui/SinglePointDlg.h"

#include <wx/button.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

#include "alignment/AlignmentMain.h"
#include "alignment/AlignmentOperations.h"
#include "alignment/ui/AlignmentDialogParts.h"
#include "image/ImageHost.h"
#include "serial/OperationView.h"
#include "ui/MessageService.h"
#include "ui/UiUtil.h"
#include "ui/UpDownCtrl.h"

using namespace AlignmentDialogParts;

SinglePointDlg::SinglePointDlg(wxWindow* parent, CloneImage& working, SinglePoint::Kind kind,
                             RadioCommands* radio, ViewFactory makeView)
    : AppDialog(parent, wxID_ANY, SinglePoint::For(kind).title),
      working_(working),
      edited_(working),
      model_(edited_, kind, radio),
      radio_(radio),
      makeView_(std::move(makeView)) {
    wxFlexGridSizer* grid = MakeValueGrid(this, model_.Scale(), IDC_SCALE);

    // The point number stays hidden: the dialog aligns a radio-wide value.
    auto* label = new wxStaticText(this, IDC_LABEL, Number(model_.Point() % 16 + 1));
    label->Hide();
    scroll_ = MakeValueBar(this, IDC_SCROLL, model_.Value(), model_.Maximum());
    edit_ = new wxTextCtrl(this, IDC_EDIT, Number(model_.Value()), wxDefaultPosition, wxSize(56, -1),
                           wxTE_PROCESS_ENTER | wxTE_RIGHT);
    edit_->SetMaxLength(3);
    spin_ = new UpDownCtrl(this, IDC_SPIN);
    spin_->SetRange(0, model_.Maximum());
    spin_->SetValue(model_.Value());
    ptt_ = new wxButton(this, IDC_PTT, "PTT", wxDefaultPosition, wxSize(56, -1));
    grid->Add(label, wxSizerFlags().CenterVertical());
    grid->Add(new wxStaticText(this, IDC_FREQUENCY, wxString::Format("%.5f", model_.Frequency())),
              wxSizerFlags().CenterVertical());
    grid->Add(scroll_, wxSizerFlags().Expand().CenterVertical());
    grid->Add(edit_, wxSizerFlags().CenterVertical());
    grid->Add(spin_, wxSizerFlags().CenterVertical());
    grid->Add(ptt_, wxSizerFlags().CenterVertical());
    grid->Add(new wxStaticText(this, IDC_DEFAULT, Number(model_.DefaultValue())), wxSizerFlags().CenterVertical());

    ptt_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPtt(); });
    for (const auto type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                            wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE})
        scroll_->Bind(type, &SinglePointDlg::OnScroll, this);
    spin_->Bind(wxEVT_SPIN, [this](wxSpinEvent& e) { Apply(e.GetPosition()); });
    edit_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { CommitEdit(); });
    // Leaving the field commits it as Enter does, so a typed value is taken before another control
    // is used. Skip lets the native control finish its own focus handling.
    edit_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        CommitEdit();
        e.Skip();
    });

    auto* side = new wxBoxSizer(wxVERTICAL);
    indicator_ = MakeIndicator(this, IDC_INDICATOR);
    side->Add(indicator_, wxSizerFlags().Expand().Border(wxALL, 6));
    side->AddStretchSpacer();
    ok_ = AddFoot(this, side, IDC_HELP, model_.DialogNumber(), [this] { OnOk(); }, [this] { OnCancel(); });
    LayOut(this, grid, side);
    Bind(wxEVT_CHAR_HOOK, &SinglePointDlg::OnCharHook, this);
    // The title is set after the translation pass, so the model's title is the one that stays.
    AlignmentDialogParts::TranslateTexts(this, model_.DialogNumber());
    SetTitle(model_.Info().title);
    model_.Open();
    ShowModel();
}

void SinglePointDlg::Report(bool ok) {
    if (!ok) ShowCmdError();
}

// Copies the model into the controls, so a refused or clamped input is replaced by the value
// really held. Each control is touched only when it differs, and ChangeValue is used because,
// unlike SetValue, it sends no text event.
void SinglePointDlg::ShowModel() {
    const int value = model_.Value();
    if (scroll_->GetThumbPosition() != value) scroll_->SetThumbPosition(value);
    if (spin_->GetValue() != value) spin_->SetValue(value);
    if (edit_->GetValue() != Number(value)) edit_->ChangeValue(Number(value));
    ShowTransmitting(indicator_, model_.Transmitting());
    ok_->Enable(model_.OkEnabled());
}

// An unchanged value is not sent to the model, which matters because every loss of focus in the
// edit ends up here. ShowModel runs even then, to tidy a text that differs from the stored number.
void SinglePointDlg::Apply(int value) {
    value = std::clamp(value, 0, model_.Maximum());
    if (value != model_.Value()) Report(model_.SetValue(value));
    ShowModel();
}

void SinglePointDlg::CommitEdit() {
    Apply(ReadValue(edit_, model_.Maximum()));
}

void SinglePointDlg::OnPtt() {
    // The focus is read before the model and the controls change. After a press on the button it
    // moves to the bar, where OnCharHook turns the next Space into PTT again.
    const bool hadFocus = FindFocus() == ptt_;
    Report(model_.OnPtt() != SinglePoint::Ptt::Failed);
    ShowModel();
    if (hadFocus) scroll_->SetFocus();
}

void SinglePointDlg::OnScroll(wxScrollEvent& event) {
    const auto type = event.GetEventType();
    // Steps start from the model's value, not from the bar's position, and may leave the range:
    // with a maximum of 255, a page down at 250 gives 260, which Apply brings back to 255.
    int value = model_.Value();
    if (type == wxEVT_SCROLL_LINEUP) value -= 1;
    else if (type == wxEVT_SCROLL_LINEDOWN) value += 1;
    else if (type == wxEVT_SCROLL_PAGEUP) value -= 10;
    else if (type == wxEVT_SCROLL_PAGEDOWN) value += 10;
    else value = event.GetPosition();
    Apply(value);
}

void SinglePointDlg::OnCharHook(wxKeyEvent& event) {
    wxWindow* focus = FindFocus();
    const int key = event.GetKeyCode();
    const bool onRow = focus == scroll_ || focus == edit_;
    if (onRow && key == WXK_SPACE) {
        OnPtt();
        return;
    }
    // With one row there is nowhere to move, so Up and Down on the bar are swallowed and do not
    // change the value.
    if (focus == scroll_ && (key == WXK_UP || key == WXK_DOWN)) return;
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        // Enter in the value commits it; it never closes the dialog.
        if (focus == edit_) CommitEdit();
        if (focus == ok_) OnOk();
        return;
    }
    event.Skip();
}

void SinglePointDlg::OnOk() {
    if (FindFocus() != ok_) return;
    if (!model_.Finish()) {
        Report(false);  // still transmitting: OK again retries
        ShowModel();
        return;
    }
    // A missing radio, view factory or view leaves this false and counts as a failed write, so the
    // dialog cannot end with OK.
    bool written = false;
    if (radio_ && makeView_)
        if (auto view = makeView_(this))
            written = AlignmentOperations::RunAlignItemsWrite(model_.Info().operation, edited_, *radio_, *view);
    if (!written) {
        ShowModel();
        return;  // stays open: OK again retries the write
    }
    working_ = edited_;
    EndModal(wxID_OK);
}

void SinglePointDlg::OnCancel() {
    // The dialog closes whatever the radio does; a radio that would not stop
    // transmitting is reported.
    if (!model_.StopForCancel()) ShowStillInTestMode();
    EndModal(wxID_CANCEL);
}
