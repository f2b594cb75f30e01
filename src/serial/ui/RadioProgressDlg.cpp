/*
 * Shows a running operation to the user and lets its worker thread drive the window. Open arms the
 * cancel flag and RunModal holds the user-interface thread in the modal loop, while worker calls
 * are queued there by OnUiThread and block until handled. Progress goes into steps_, from which
 * the timer moves the bar. Close shows the recorded result and ends the loop. mutex_ guards the
 * handshake between the threads, and ended_ releases a worker that would otherwise wait for a loop
 * no longer running.
 */
#include "serial/ui/RadioProgressDlg.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>

#include <algorithm>
#include <memory>

#include "language/Language.h"
#include "serial/CommResult.h"
#include "ui/MessageService.h"
#include "ui/UiUtil.h"

namespace {

// One hook serves all dialogs. While it is empty, ShowResult goes straight on to its own message
// box.
RadioProgressDlg::ResultHook& Hook() {
    static RadioProgressDlg::ResultHook hook;
    return hook;
}

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}

}  // namespace

void RadioProgressDlg::SetResultHook(ResultHook hook) {
    Hook() = std::move(hook);
}

RadioProgressDlg::RadioProgressDlg(wxWindow* parent, PasswordPrompt prompt)
    : AppDialog(parent, wxID_ANY, "Writing", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      prompt_(std::move(prompt)),
      timer_(this) {
    message_ =
        new wxStaticText(this, IDC_MESSAGE, "", wxDefaultPosition, wxSize(360, 40), wxST_NO_AUTORESIZE);
    progress_ = new wxGauge(this, IDC_PROGRESS, 100, wxDefaultPosition, wxSize(360, 20),
                            wxGA_HORIZONTAL | wxGA_SMOOTH);
    cancel_ = new wxButton(this, IDC_CANCEL, "Cancel");
    // Holds the focus out of sight, so that no key reaches Cancel.
    auto* dummy = new wxButton(this, IDC_DUMMY_FOCUS, "Dummy Focus", wxPoint(-400, -400));

    // The bar and the button keep their places while hidden.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(message_, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 14));
    column->Add(progress_, wxSizerFlags().Expand().Border(wxALL, 14).ReserveSpaceEvenIfHidden());
    column->Add(cancel_,
                wxSizerFlags().Center().Border(wxLEFT | wxRIGHT | wxBOTTOM, 12).ReserveSpaceEvenIfHidden());
    SetSizer(column);

    TranslateTexts(IDD);
    Fit();
    dummy->Move(-400, -400);
    // Without this wxDialog would look for a button to press on Escape by itself; OnCharHook
    // decides about that key.
    SetEscapeId(wxID_NONE);

    // The title stays blank until the worker names the operation through SetTitle.
    wxDialog::SetTitle("");
    progress_->SetValue(0);
    progress_->Hide();
    progress_->Disable();
    dummy->SetFocus();

    cancel_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressCancel(); });
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { DrainTick(); }, timer_.GetId());
    Bind(wxEVT_CLOSE_WINDOW, &RadioProgressDlg::OnCloseBox, this);
    Bind(wxEVT_CHAR_HOOK, &RadioProgressDlg::OnCharHook, this);
}

// Wakes a worker still waiting in OnUiThread before the mutex and the condition variable are
// destroyed.
RadioProgressDlg::~RadioProgressDlg() {
    timer_.Stop();
    MarkEnded();
}

// ---- runner side ----------------------------------------------------------------

void RadioProgressDlg::Open(CancelFlag& cancel) {
    {
        std::lock_guard lock(mutex_);
        ended_ = false;
    }
    // Only the pointer is kept, so the flag must outlive its use by this dialog. Clearing it keeps
    // an earlier cancel from stopping the new operation.
    cancelFlag_ = &cancel;
    cancel.store(false);
    closeRequested_ = false;
    cancel_->Show();
    cancel_->Enable();
}

void RadioProgressDlg::RunModal() {
    timer_.Start(TimerMs);
    // If Close was handled before the modal loop began, ShowModal would wait for an ending that
    // has already come.
    if (!closeRequested_) ShowModal();
    timer_.Stop();
    // From here on worker calls return at once instead of queueing work for a loop that has ended.
    MarkEnded();
}

void RadioProgressDlg::MarkEnded() {
    std::lock_guard lock(mutex_);
    ended_ = true;
    handled_.notify_all();
}

bool RadioProgressDlg::OnUiThread(std::function<void()> work) {
    // On the user-interface thread the work runs directly; queueing it and waiting would block the
    // very thread that has to run it.
    if (wxThread::IsMain()) {
        if (ended_) return false;  // ended_ changes on this thread only
        work();
        return true;
    }
    // Shared with the queued call, which can still exist after the worker has stopped waiting and
    // left this function.
    auto done = std::make_shared<bool>(false);
    std::unique_lock lock(mutex_);
    if (ended_) return false;
    CallAfter([this, done, work = std::move(work)] {
        {
            // The worker stopped waiting when the dialog ended: what `work`
            // refers to may be gone.
            std::lock_guard guard(mutex_);
            if (ended_) return;
        }
        // Runs without mutex_: the work may keep a message box open for long, and a MarkEnded on
        // this same thread meanwhile would block on the mutex.
        work();
        std::lock_guard guard(mutex_);
        *done = true;
        handled_.notify_all();
    });
    // The wait releases mutex_. As the queued call needs that mutex to report, its notification
    // cannot slip in before the wait begins.
    handled_.wait(lock, [&] { return *done || ended_; });
    return *done;
}

// ---- worker side ----------------------------------------------------------------

void RadioProgressDlg::SetState(int stateId) {
    OnUiThread([this, stateId] {
        // A repeated state leaves the label alone. NoState as the starting value lets the first
        // real state through.
        if (stateId == currentState_) return;
        currentState_ = stateId;
        message_->SetLabel(Wx(CommResult::StateText(stateId)));
    });
}

void RadioProgressDlg::SetResult(int resultId) {
    // Only recorded here; EndOperation shows it. A later call replaces an earlier one, and the
    // initial -1 shows nothing.
    OnUiThread([this, resultId] { resultId_ = resultId; });
}

void RadioProgressDlg::SetResultDetail(const std::string& detail) {
    OnUiThread([this, detail] { resultDetail_ = detail; });
}

int RadioProgressDlg::PendingSteps() {
    // A dialog closed without a veto while the worker writes draws no more
    // steps, and the worker that waited for them would keep the program
    // waiting for it for ever.
    std::lock_guard lock(mutex_);
    return ended_ ? 0 : steps_.Pending();
}

void RadioProgressDlg::ShowCancel(bool show) {
    OnUiThread([this, show] {
        cancel_->Show(show);
        cancel_->Enable(show);
    });
}

void RadioProgressDlg::ShowProgress(bool show) {
    OnUiThread([this, show] {
        progress_->Show(show);
        progress_->Enable(show);
    });
}

void RadioProgressDlg::SetRange(int units) {
    OnUiThread([this, units] {
        // The bar has ten positions per unit so that it can move in small steps: 24 units give a
        // range of 240. Zero units still give a range of 1.
        progress_->SetRange(std::max(1, units * 10));
        steps_.Reset();
    });
}

void RadioProgressDlg::SetPosition(int units) {
    OnUiThread([this, units] {
        // With a range of 240, 30 units would be 300 and are held at 240; negative units become 0.
        progress_->SetValue(std::clamp(units * 10, 0, progress_->GetRange()));
        steps_.Reset();
    });
}

void RadioProgressDlg::AddSteps(int units) {
    // The bar does not move here; DrainTick draws the steps on later ticks.
    OnUiThread([this, units] { steps_.Add(units * 10); });
}

void RadioProgressDlg::SetTitle(int operationName) {
    OnUiThread([this, operationName] {
        const std::string name = CommResult::OperationName(operationName);
        std::string translated;
        // All operation names share one table id, so the name itself goes along to find its
        // translation; without one it is shown as it is.
        const bool found = LangTable::LookupRID(MakeRID(0, IDD, IDC_OPERATION_NAMES), name, translated);
        wxDialog::SetTitle(Wx(found ? translated : name));
    });
}

// Blocks the worker until the user has answered. resultId_ stays as it was, so Close still shows
// the recorded result. The answer is 0 if the dialog has ended.
int RadioProgressDlg::ShowResultNow(int resultId) {
    int answer = 0;
    OnUiThread([&] { answer = ShowResult(resultId); });
    return answer;
}

int RadioProgressDlg::ShowMessage(int /*rid*/, std::string_view text, unsigned style) {
    int answer = 0;
    OnUiThread([&] { answer = Messages().Show(text, {}, style); });
    return answer;
}

int RadioProgressDlg::AskPassword(std::string& entry) {
    // Stays 2, which is not the confirming 1, when there is no prompt or the dialog has ended.
    int code = 2;
    OnUiThread([&] {
        if (prompt_) code = prompt_(this, entry);
    });
    return code;
}

void RadioProgressDlg::FinishSteps() {
    OnUiThread([this] { steps_.Finish(); });
}

void RadioProgressDlg::AbandonSteps() {
    OnUiThread([this] { steps_.Abandon(); });
}

void RadioProgressDlg::Close() {
    // The worker resumes only after the result box has been answered.
    OnUiThread([this] { EndOperation(); });
}

// ---- user-interface thread ------------------------------------------------------

void RadioProgressDlg::DrainTick() {
    const int step = steps_.Tick();
    // A step past the end stops at the range: 235 plus 10 gives 240, not 245.
    if (step > 0) progress_->SetValue(std::min(progress_->GetValue() + step, progress_->GetRange()));
}

void RadioProgressDlg::EndOperation() {
    // A cancelled operation ends quietly, whatever result was recorded.
    if (!(cancelFlag_ && cancelFlag_->load())) ShowResult(resultId_);
    timer_.Stop();
    // Outside the modal loop there is nothing to end yet, so the request is left for RunModal to
    // find.
    if (IsModal())
        EndModal(2);
    else
        closeRequested_ = true;
}

int RadioProgressDlg::ShowResult(int resultId) {
    if (resultId < 1) return 0;
    std::string text = CommResult::MessageText(resultId);
    if (!text.empty() && !resultDetail_.empty())
        text += "\n\n" + resultDetail_;
    // The hook comes before the test for empty text, so it also sees results without a message and
    // may supply one.
    if (Hook())
        if (const auto answer = Hook()(this, resultId, text)) return *answer;
    Raise();
    if (text.empty()) return 0;
    return Messages().Show(text, CommResult::CaptionText(resultId),
                           static_cast<unsigned>(CommResult::Style(resultId)));
}

void RadioProgressDlg::PressCancel() {
    // Only raises the flag. The dialog stays open until the worker calls Close, where EndOperation
    // reads the flag and leaves out the result.
    if (cancelFlag_) cancelFlag_->store(true);
}

void RadioProgressDlg::OnCloseBox(wxCloseEvent& event) {
    // The worker still owns the port: the box cancels where Cancel would,
    // and the dialog waits for the worker to close it.
    if (cancel_->IsShown() && cancel_->IsEnabled()) PressCancel();
    if (event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

void RadioProgressDlg::OnCharHook(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
            // Cancel's key while Cancel is offered; the dialog still waits
            // for the worker to close it.
            if (cancel_->IsShown() && cancel_->IsEnabled()) PressCancel();
            return;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            return;  // neither ends nor cancels the operation
        default:
            // Other keys go on to their normal handling; the cases above return without Skip and
            // so swallow theirs.
            event.Skip();
    }
}
