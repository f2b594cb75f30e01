#pragma once
// Window-test helpers of the alignment dialogs: a script of steps run from a
// timer (also inside the modal loops the steps open) and real clicks.
#include <wx/dialog.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ui/RealInput.h"

// A shown modal dialog of type T (any of them).
template <class T>
T* Open() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<T*>(w); d && d->IsModal() && d->IsShownOnScreen()) return d;
    return nullptr;
}

// The modal dialog on top (the newest shown), when it is of type T.
template <class T = wxDialog>
T* Top() {
    wxDialog* found = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShownOnScreen()) found = d;
    return dynamic_cast<T*>(found);
}

// Runs the steps one after the other; a step returns true when it is done.
// A step runs only once the program has read the last step's click, and the
// modal dialog on top has stood still for a few ticks and been made active:
// a dialog just shown may still be mapped and placed by the window manager,
// and a click sent at its first position is lost (the script would then
// wait for ever for a dialog that never closes).
class Script {
  public:
    explicit Script(std::vector<std::function<bool()>> steps) : steps_(std::move(steps)) {
        Running() = this;
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (busy_ || next_ >= steps_.size()) return;
            ReportWhenStuck();
            if (click_ && !click_->Arrived()) return;
            click_.reset();
            if (!TopSettled()) return;
            busy_ = true;
            if (std::getenv("ZT_SCRIPT_TRACE")) std::fprintf(stderr, "step %zu\n", next_);
            if (steps_[next_]()) {
                ++next_;
                stepWatch_.Start();
                stuckReported_ = false;
            }
            busy_ = false;
        });
        timer_.Start(40);
    }
    ~Script() {
        if (Running() == this) Running() = nullptr;
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    bool Done() const { return next_ >= steps_.size(); }
    std::size_t Step() const { return next_; }

    // The script whose steps are running: their clicks are its to check.
    static Script*& Running() {
        static Script* running = nullptr;
        return running;
    }
    void Sent(std::unique_ptr<RealInput::SentClick> click) { click_ = std::move(click); }

  private:
    // A click that was lost leaves the script waiting for ever, until the
    // test program's own time limit ends it; the log then names the step and
    // the dialog on top instead of nothing. Only a report: a slow machine
    // may take this long and still go on.
    void ReportWhenStuck() {
        if (stuckReported_ || stepWatch_.Time() < kStuckReportMs) return;
        stuckReported_ = true;
        wxDialog* top = Top();
        const std::string title = top ? top->GetTitle().utf8_string() : "";
        std::fprintf(stderr, "script: step %zu has waited %ld s; on top: %s \"%s\"\n", next_,
                     stepWatch_.Time() / 1000, top ? typeid(*top).name() : "no dialog", title.c_str());
    }

    // A window manager that never makes the dialog active is not waited
    // for past kActiveTicks.
    bool TopSettled() {
        wxDialog* top = Top();
        const wxRect rect = top ? top->GetScreenRect() : wxRect();
        if (top != top_ || rect != rect_) {
            top_ = top;
            rect_ = rect;
            still_ = 0;
        }
        ++still_;
        return still_ > 3 && (!top || top->IsActive() || still_ > kActiveTicks);
    }

    static constexpr long kStuckReportMs = 120000;
    static constexpr int kActiveTicks = 50;
    std::unique_ptr<RealInput::SentClick> click_;
    std::vector<std::function<bool()>> steps_;
    std::size_t next_ = 0;
    wxStopWatch stepWatch_;
    bool stuckReported_ = false;
    bool busy_ = false;
    wxTimer timer_;
    wxDialog* top_ = nullptr;
    wxRect rect_;
    int still_ = 0;
};

// A real click in the middle of `window` (or at `x` within it). No yield:
// a click that opens a modal dialog must run after the step has returned,
// so that the script goes on inside that dialog. A running script checks
// that the program read it before its next step.
inline void Click(wxWindow* window, int x = -1) {
    auto click = std::make_unique<RealInput::SentClick>(window, x);
    if (Script* script = Script::Running()) script->Sent(std::move(click));
}

// A click in a scroll bar's trough. The program does not tell when it has
// read one, so the step that waits for what it does asks Done(), which sends
// it again where the bar is then while that has not happened for
// SentClick::kResendMs: one that went astray on a loaded display would leave
// the script waiting for ever.
class TroughClick {
  public:
    void Send(wxWindow* bar, int x) {
        bar_ = bar;
        x_ = x;
        Click(bar, x);
        since_.Start();
    }
    bool Done(bool happened) {
        if (!happened && bar_ && since_.Time() > RealInput::SentClick::kResendMs) {
            std::fprintf(stderr, "click in a scroll bar's trough had no effect in %ld ms: sent again\n",
                         RealInput::SentClick::kResendMs);
            Send(bar_, x_);
        }
        return happened;
    }

  private:
    wxWeakRef<wxWindow> bar_;
    int x_ = 0;
    wxStopWatch since_;
};

// A step: Cancel in the dialog of type T once it is on top.
template <class T>
std::function<bool()> CancelStep() {
    return [] {
        auto* dialog = Top<T>();
        if (!dialog) return false;
        Click(dialog->FindWindow(wxID_CANCEL));
        return true;
    };
}

// A step: `main` ends (as cancelled) once it is on top again.
inline std::function<bool()> EndStep(wxDialog& main) {
    return [&main] {
        if (Top() != &main) return false;
        main.EndModal(wxID_CANCEL);
        return true;
    };
}
