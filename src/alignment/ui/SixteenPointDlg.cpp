/*
 * Runs the alignment dialogs that show one row per point, for transmit members and the receiver
 * alike. A row handler passes its row number and input to frame_, reports a failed command and
 * calls ShowModel, which redraws the rows from the frame. The member's dialogClass decides which
 * target and receiver controls AddTarget creates. OK finishes the frame, calls OnStored, writes to
 * the radio and then copies edited_ back to the caller. RxSensitivityDlg swaps the row button for
 * a search and keeps its step in the settings.
 */
#include "alignment/ui/SixteenPointDlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

#include "alignment/AlignmentMain.h"
#include "alignment/AlignmentOperations.h"
#include "alignment/Tuning.h"
#include "alignment/ui/AlignmentDialogParts.h"
#include "alignment/ui/SignalGeneratorDlg.h"
#include "image/ImageHost.h"
#include "image/Model.h"
#include "profile/SettingsFile.h"
#include "serial/OperationView.h"
#include "ui/MessageService.h"
#include "ui/SignalLevel.h"
#include "ui/UiUtil.h"
#include "ui/UpDownCtrl.h"

namespace {

using Frame = AlignmentFrame;

}  // namespace

using namespace AlignmentDialogParts;

SixteenPointDlg::SixteenPointDlg(wxWindow* parent, CloneImage& working, const AlignmentFrame::Member& member,
                               RadioCommands* radio, ViewFactory makeView)
    : AppDialog(parent, wxID_ANY, member.title),
      working_(working),
      edited_(working),
      frame_(edited_, member, radio),
      radio_(radio),
      makeView_(std::move(makeView)) {
    wxFlexGridSizer* grid = MakeValueGrid(this, frame_.Scale(), IDC_SCALE);

    // Affects the button caption only; what the button does is decided by the virtual OnRowButton.
    const bool receiver = member.sequence == Frame::Sequence::Receiver;
    for (int r = 0; r < Frame::Rows; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        row.label = new wxStaticText(this, IDC_LABEL + r, Number(frame_.Label(r)));
        row.frequency =
            new wxStaticText(this, IDC_FREQUENCY + r, wxString::Format("%.5f", frame_.Frequency(r)));
        row.scroll = MakeValueBar(this, IDC_SCROLL + r, frame_.Value(r), frame_.Maximum());
        row.edit = new wxTextCtrl(this, IDC_EDIT + r, Number(frame_.Value(r)), wxDefaultPosition,
                                  wxSize(56, -1), wxTE_PROCESS_ENTER | wxTE_RIGHT);
        row.edit->SetMaxLength(3);
        row.spin = new UpDownCtrl(this, IDC_SPIN + r);
        // The spin button stops at the row's own limit, while the bar above spans the maximum
        // common to the rows.
        row.spin->SetRange(0, frame_.RowLimit(r));
        row.spin->SetValue(frame_.Value(r));
        row.ptt = new wxButton(this, IDC_PTT + r, receiver ? "Auto" : "PTT", wxDefaultPosition, wxSize(56, -1));
        // A negative factory value means there is none to show, and the text stays blank.
        const int factory = frame_.DefaultValue(r);
        row.defaultValue = new wxStaticText(this, IDC_DEFAULT + r, factory < 0 ? wxString() : Number(factory));
        grid->Add(row.label, wxSizerFlags().CenterVertical());
        grid->Add(row.frequency, wxSizerFlags().CenterVertical());
        grid->Add(row.scroll, wxSizerFlags().Expand().CenterVertical());
        grid->Add(row.edit, wxSizerFlags().CenterVertical());
        grid->Add(row.spin, wxSizerFlags().CenterVertical());
        grid->Add(row.ptt, wxSizerFlags().CenterVertical());
        grid->Add(row.defaultValue, wxSizerFlags().CenterVertical());

        // The row number is captured by value, so each handler keeps its own row after the loop
        // has moved on. OnRowButton is virtual, and a derived class can replace the PTT action.
        row.ptt->Bind(wxEVT_BUTTON, [this, r](wxCommandEvent&) { OnRowButton(r); });
        row.scroll->Bind(wxEVT_SCROLL_LINEUP, [this, r](wxScrollEvent& e) { OnScroll(r, e); });
        row.scroll->Bind(wxEVT_SCROLL_LINEDOWN, [this, r](wxScrollEvent& e) { OnScroll(r, e); });
        row.scroll->Bind(wxEVT_SCROLL_PAGEUP, [this, r](wxScrollEvent& e) { OnScroll(r, e); });
        row.scroll->Bind(wxEVT_SCROLL_PAGEDOWN, [this, r](wxScrollEvent& e) { OnScroll(r, e); });
        row.scroll->Bind(wxEVT_SCROLL_THUMBTRACK, [this, r](wxScrollEvent& e) { OnScroll(r, e); });
        row.scroll->Bind(wxEVT_SCROLL_THUMBRELEASE, [this, r](wxScrollEvent& e) { OnScroll(r, e); });
        row.spin->Bind(wxEVT_SPIN, [this, r](wxSpinEvent& e) {
            Report(frame_.ApplyRowValue(r, e.GetPosition()));
            ShowModel();
        });
        row.edit->Bind(wxEVT_TEXT_ENTER, [this, r](wxCommandEvent&) { CommitEdit(r); });
        row.edit->Bind(wxEVT_KILL_FOCUS, [this, r](wxFocusEvent& e) {
            CommitEdit(r);
            e.Skip();
        });
        // Entering a row through its edit or its bar makes it the frame's current row.
        for (wxWindow* w : {static_cast<wxWindow*>(row.edit), static_cast<wxWindow*>(row.scroll)})
            w->Bind(wxEVT_SET_FOCUS, [this, r](wxFocusEvent& e) {
                // Focus events that arrive while the window is being built must not select a row,
                // because the frame has not been opened yet.
                if (!opening_) {
                    Report(frame_.SelectRow(r));
                    ShowModel();
                }
                e.Skip();
            });
    }

    auto* side = new wxBoxSizer(wxVERTICAL);
    indicator_ = MakeIndicator(this, IDC_INDICATOR);
    side->Add(indicator_, wxSizerFlags().Expand().Border(wxALL, 6));
    auto* types = new wxStaticBoxSizer(wxVERTICAL, this, "ADJ Type");
    types->GetStaticBox()->SetId(1104);
    const char* typeNames[3] = {"Basic", "All Freq", "Single"};
    // The index serves as the control id offset, the caption index and the AdjType value, so the
    // captions must keep the order of that enum: index 2 gives id 1072, "Single" and the AdjType
    // with value 2. The first button carries wxRB_GROUP, which ties the three into one exclusive
    // group.
    for (int i = 0; i < 3; ++i) {
        types_[i] = new wxRadioButton(types->GetStaticBox(), IDC_BASIC + i, typeNames[i], wxDefaultPosition,
                                      wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        types_[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            frame_.OnAdjType(static_cast<Frame::AdjType>(i));
            ShowModel();
        });
        types->Add(types_[i], wxSizerFlags().Border(wxALL, 3));
    }
    side->Add(types, wxSizerFlags().Expand().Border(wxALL, 6));
    AddTarget(side);
    side->AddStretchSpacer();
    ok_ = AddFoot(this, side, IDC_HELP, frame_.DialogNumber(), [this] { OnOk(); }, [this] { OnCancel(); });
    LayOut(this, grid, side);
    Bind(wxEVT_CHAR_HOOK, &SixteenPointDlg::OnCharHook, this);
    AlignmentDialogParts::TranslateTexts(this, frame_.DialogNumber());
    SetTitle(member.title);

    // Setting a radio button from code sends no event, so OnAdjType is not called here. The frame
    // is opened next, and opening_ is cleared only after that; from then on a focus change selects
    // its row.
    types_[0]->SetValue(true);
    Report(frame_.Open());
    opening_ = false;
    ShowModel();
}

// Starts from the deviation caption, with 2.1 kHz for kind 1 and 4.2 kHz for other kinds, and lets
// the dialog class override it. It has to run before the first ShowModel, which writes to target_
// without a null check for CTCSS.
void SixteenPointDlg::AddTarget(wxSizer* side) {
    const auto& member = frame_.Spec();
    const char* caption = "Target Deviation";
    std::string value = member.kind == 1 ? "2.1" : "4.2";
    const char* unit = "kHz";
    bool shown = true;
    switch (member.dialogClass) {
        case ChannelAdjust::DialogClass::SubAudioCTCSS:
            caption = "CTCSS Freq.";
            // Row 0's tone is only the starting text; ShowModel replaces it with the tone of the
            // current row.
            value = frame_.TargetTone(0);
            unit = "Hz";
            break;
        case ChannelAdjust::DialogClass::SubAudioDCS:
            caption = "DCS Code";
            shown = false;
            break;
        case ChannelAdjust::DialogClass::TxPower:
            caption = "Target Power";
            value = frame_.TargetPower();
            unit = "Watt";
            break;
        case ChannelAdjust::DialogClass::RXTune1:
            caption = "VCV A/D";
            value.clear();
            shown = false;
            break;
        default:
            break;
    }
    auto* captionText = new wxStaticText(this, IDC_TARGET_CAPTION, caption);
    side->Add(captionText, wxSizerFlags().Border(wxLEFT, 6));
    auto* target = new wxBoxSizer(wxHORIZONTAL);
    target_ = new wxStaticText(this, IDC_TARGET, value, wxDefaultPosition, wxSize(60, -1));
    target->Add(target_, wxSizerFlags().Border(wxRIGHT, 4));
    auto* unitText = new wxStaticText(this, IDC_UNIT, unit);
    target->Add(unitText);
    side->Add(target, wxSizerFlags().Border(wxALL, 6));
    for (wxWindow* w : {static_cast<wxWindow*>(captionText), static_cast<wxWindow*>(target_),
                        static_cast<wxWindow*>(unitText)})
        w->Show(shown);
    // For the other classes rssi_ and step_ stay null, so code that uses them must check first or
    // belong to the receiver.
    if (member.dialogClass != ChannelAdjust::DialogClass::RXTune1) return;
    // The receiver: its signal strength, the auto step and the signal generator settings.
    auto* rssi = new wxBoxSizer(wxHORIZONTAL);
    rssi->Add(new wxStaticText(this, IDC_RSSI_CAPTION, "RSSI"), wxSizerFlags().Border(wxRIGHT, 6));
    rssi_ = new wxStaticText(this, IDC_RSSI, "", wxDefaultPosition, wxSize(40, -1));
    rssi->Add(rssi_);
    side->Add(rssi, wxSizerFlags().Border(wxALL, 6));
    auto* step = new wxBoxSizer(wxHORIZONTAL);
    step->Add(new wxStaticText(this, IDC_STEP_CAPTION, "Auto Step"), wxSizerFlags().CenterVertical().Border(wxRIGHT, 6));
    // The "1" is a placeholder; the RxSensitivityDlg constructor puts the saved step in its place.
    step_ = new wxTextCtrl(this, IDC_STEP, "1", wxDefaultPosition, wxSize(40, -1), wxTE_PROCESS_ENTER | wxTE_RIGHT);
    step_->SetMaxLength(2);
    step->Add(step_);
    side->Add(step, wxSizerFlags().Border(wxALL, 6));
    auto* sg = new wxStaticBoxSizer(wxVERTICAL, this, "Setting Your SG as followings!");
    sg->GetStaticBox()->SetId(IDC_SG_BOX);
    const char* captions[3] = {"Deviation", "Modulation", "RF level"};
    const int captionIds[3] = {3204, 3205, 3206};
    // Captions, caption ids and Tuning::RxTuneSg are matched by index, so a new line needs an
    // entry in each. The texts are read from edited_ once, while the dialog is built, and
    // ShowModel does not refresh them.
    for (int i = 0; i < 3; ++i) {
        const auto& row = Tuning::RxTuneSg[i];
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(new wxStaticText(sg->GetStaticBox(), captionIds[i], captions[i], wxDefaultPosition, wxSize(80, -1)));
        std::string text = Tuning::SgText(row, edited_);
        // A sign-and-magnitude setting is shown as a level made from its raw value, in place of
        // the general text.
        if (row.signMagnitude) text = SgLevelText(Tuning::SgRaw(row, edited_));
        line->Add(new wxStaticText(sg->GetStaticBox(), row.controlId, wxString::FromUTF8(text)));
        sg->Add(line, wxSizerFlags().Border(wxALL, 2));
    }
    // The box is at least as wide as its caption.
    sg->SetMinSize(wxSize(sg->GetStaticBox()->GetTextExtent(sg->GetStaticBox()->GetLabel()).x + 24, -1));
    side->Add(sg, wxSizerFlags().Expand().Border(wxALL, 6));
}

// Finds the row from the control id: an edit with id 2306 is 2306 - 2301, row 5. Only bars and
// edits count as being on a row; a spin button, a row button or no window gives -1, so OnCharHook
// does not treat Space there as the row button.
int SixteenPointDlg::RowOf(const wxWindow* window) const {
    if (!window) return -1;
    const int id = window->GetId();
    if (id >= IDC_SCROLL && id < IDC_SCROLL + Frame::Rows) return id - IDC_SCROLL;
    if (id >= IDC_EDIT && id < IDC_EDIT + Frame::Rows) return id - IDC_EDIT;
    return -1;
}

void SixteenPointDlg::Report(bool ok) {
    if (!ok) ShowCmdError();
}

// Brings the controls in line with the frame after each action, including failed ones. Values are
// compared before they are set, and ChangeValue keeps the edit from sending a text event.
void SixteenPointDlg::ShowModel() {
    const bool tx = frame_.Transmitting();
    for (int r = 0; r < Frame::Rows; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const int value = frame_.Value(r);
        if (row.scroll->GetThumbPosition() != value) row.scroll->SetThumbPosition(value);
        if (row.spin->GetValue() != value) row.spin->SetValue(value);
        if (row.edit->GetValue() != Number(value)) row.edit->ChangeValue(Number(value));
        // The bar needs both conditions, the edit, spin and button only RowEnabled, and the label
        // and frequency only ScrollEnabled. A row can therefore have a grey bar and a normal
        // label.
        const bool enabled = frame_.RowEnabled(r);
        row.edit->Enable(enabled);
        row.spin->Enable(enabled);
        row.ptt->Enable(enabled);
        row.scroll->Enable(frame_.ScrollEnabled(r) && enabled);
        row.label->Enable(frame_.ScrollEnabled(r));
        row.frequency->Enable(frame_.ScrollEnabled(r));
    }
    // Each row has its own tone. Before a row is selected CurrentRow can be negative, and row 0 is
    // used instead.
    if (frame_.Spec().dialogClass == ChannelAdjust::DialogClass::SubAudioCTCSS)
        target_->SetLabel(frame_.TargetTone(std::max(frame_.CurrentRow(), 0)));
    // A negative reading means there is no value yet, and the text already shown is kept.
    if (rssi_ && frame_.Rssi() >= 0) rssi_->SetLabel(Number(frame_.Rssi()));
    if (target_ && frame_.Spec().dialogClass == ChannelAdjust::DialogClass::RXTune1 && frame_.Vcv() >= 0)
        target_->SetLabel(Number(frame_.Vcv()));
    ShowTransmitting(indicator_, tx);
    ok_->Enable(frame_.OkEnabled());
    // The adjustment type cannot be changed while the radio transmits.
    for (auto* type : types_) type->Enable(!tx);
}

// Runs on Enter and on each loss of focus, so a value equal to the stored one is not sent again.
// ShowModel still follows, to put back a text that does not match the frame.
void SixteenPointDlg::CommitEdit(int row) {
    const int value = ReadValue(rows_[static_cast<std::size_t>(row)].edit, frame_.Maximum());
    if (value != frame_.Value(row)) Report(frame_.ApplyRowValue(row, value));
    ShowModel();
}

void SixteenPointDlg::OnPtt(int row) {
    // Read before the command, since ShowModel may disable the button and so take its focus. The
    // bar gets the focus afterwards, and Space there operates the same row through OnCharHook.
    const bool hadFocus = FindFocus() == rows_[static_cast<std::size_t>(row)].ptt;
    Report(frame_.OnPtt(row) != Frame::Ptt::Failed);
    ShowModel();
    if (hadFocus) rows_[static_cast<std::size_t>(row)].scroll->SetFocus();
}

// Only translates the event; the frame works out the new value from the code and, for a thumb
// move, the position. SinglePointDlg computes its steps itself.
void SixteenPointDlg::OnScroll(int row, wxScrollEvent& event) {
    const auto type = event.GetEventType();
    Frame::Scroll code = Frame::Scroll::Other;
    if (type == wxEVT_SCROLL_LINEUP)
        code = Frame::Scroll::LineLeft;
    else if (type == wxEVT_SCROLL_LINEDOWN)
        code = Frame::Scroll::LineRight;
    else if (type == wxEVT_SCROLL_PAGEUP)
        code = Frame::Scroll::PageLeft;
    else if (type == wxEVT_SCROLL_PAGEDOWN)
        code = Frame::Scroll::PageRight;
    else if (type == wxEVT_SCROLL_THUMBTRACK || type == wxEVT_SCROLL_THUMBRELEASE)
        code = Frame::Scroll::Thumb;
    Report(frame_.ScrollRow(row, code, event.GetPosition()));
    ShowModel();
}

void SixteenPointDlg::OnCharHook(wxKeyEvent& event) {
    wxWindow* focus = FindFocus();
    const int row = RowOf(focus);
    const int key = event.GetKeyCode();
    // Goes through the virtual call, so Space on a receiver row starts the automatic search and on
    // other rows toggles PTT.
    if (row >= 0 && key == WXK_SPACE) {
        OnRowButton(row);
        return;
    }
    const bool onScroll = focus && focus->GetId() >= IDC_SCROLL && focus->GetId() < IDC_SCROLL + Frame::Rows;
    if (onScroll && (key == WXK_UP || key == WXK_DOWN)) {
        // Moving the focus would select another row, so the keys do nothing while transmitting.
        if (frame_.Transmitting()) return;
        const int step = key == WXK_UP ? -1 : 1;
        for (int n = 1; n < Frame::Rows; ++n) {
            // Walks away from the row and wraps at the ends, passing over disabled bars. Adding
            // Rows keeps the remainder from going negative: with 16 rows, Up from row 0 gives (0 -
            // 1 + 16) % 16 = 15, and Down from row 15 gives 32 % 16 = 0. If no other bar is
            // enabled, the focus stays.
            const int next = (row + step * n + Frame::Rows) % Frame::Rows;
            if (rows_[static_cast<std::size_t>(next)].scroll->IsEnabled()) {
                rows_[static_cast<std::size_t>(next)].scroll->SetFocus();
                break;
            }
        }
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        // Enter in a value commits it; it never closes the dialog.
        if (RowOf(focus) >= 0) CommitEdit(RowOf(focus));
        if (focus == ok_) OnOk();
        return;
    }
    event.Skip();
}

// Acts only while the OK button has the focus. OnStored runs before the write, so the receiver's
// step is saved even when the write then fails.
void SixteenPointDlg::OnOk() {
    if (FindFocus() != ok_) return;
    if (!frame_.Finish()) {
        Report(false);
        ShowModel();
        return;
    }
    // The values reach the radio's memory with the alignment items.
    OnStored();
    // Stays false without a radio, a view factory or a view, which is treated like a failed write.
    bool written = false;
    if (radio_ && makeView_)
        if (auto view = makeView_(this))
            written = AlignmentOperations::RunAlignItemsWrite(frame_.Spec().itemsOperation, edited_, *radio_, *view);
    if (!written) {
        ShowModel();
        return;  // stays open: OK again retries the write
    }
    // The caller's image changes only here, after the radio has accepted the values.
    working_ = edited_;
    EndModal(wxID_OK);
}

void SixteenPointDlg::OnCancel() {
    // The dialog closes whatever the radio does; a radio that would not stop
    // transmitting is reported.
    if (!frame_.StopForCancel()) ShowStillInTestMode();
    EndModal(wxID_CANCEL);
}

// The variant is read from the caller's image because edited_ does not exist until the base
// constructor runs.
TxPowerDlg::TxPowerDlg(wxWindow* parent, CloneImage& working, int kind, RadioCommands* radio,
                               ViewFactory makeView)
    : SixteenPointDlg(parent, working, AlignmentFrame::TxPower(kind, Model::IsSpecialVariant(working)), radio,
                     std::move(makeView)) {}

// Depends on RxTune() having the dialog class RXTune1, since step_ is created only for that class
// and is used here without a check.
RxSensitivityDlg::RxSensitivityDlg(wxWindow* parent, CloneImage& working, RadioCommands* radio,
                               ViewFactory makeView)
    : SixteenPointDlg(parent, working, AlignmentFrame::RxTune(), radio, std::move(makeView)) {
    // The saved number is clamped because the settings may hold one outside the range; with none
    // saved the minimum applies.
    const int step = GetProfileInt(Tuning::StepSection, Tuning::StepKey, Tuning::StepMin);
    step_->ChangeValue(Number(std::clamp(step, Tuning::StepMin, Tuning::StepMax)));
    step_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        SaveStep();
        e.Skip();
    });
    step_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { SaveStep(); });
}

// Takes the leading digits, so "7a" gives 7, and falls back to the minimum when there are none.
// The result is clamped as a long before the cast to int: with limits of 1 and 10, "25" becomes 10
// and "0" becomes 1. The edit is corrected to match what is saved.
int RxSensitivityDlg::SaveStep() {
    const std::string text(step_->GetValue().utf8_str());
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str()) value = Tuning::StepMin;
    const int step = static_cast<int>(std::clamp<long>(value, Tuning::StepMin, Tuning::StepMax));
    if (step_->GetValue() != Number(step)) step_->ChangeValue(Number(step));
    WriteProfileInt(Tuning::StepSection, Tuning::StepKey, step);
    return step;
}

// Puts the radio on the row's point in receive mode before the search opens; if that fails, no
// search is started. The found value is applied only when the search ends with OK, otherwise the
// row keeps its value.
void RxSensitivityDlg::OnRowButton(int row) {
    Tuning::Request request;
    request.current = Frame().Value(row);
    // Reads the edit afresh, so the search uses the clamped step that is also saved.
    request.step = SaveStep();
    if (!Frame().SendPointCommands(AlignmentFrame::Select | AlignmentFrame::Receive, row)) {
        Report(false);
        return;
    }
    RxTuneSearchDlg search(this, Edited(), Frame().Point(row), request, Radio());
    if (search.ShowModal() == wxID_OK) Report(Frame().ApplyRowValue(row, request.bestValue));
    ShowModel();
}
