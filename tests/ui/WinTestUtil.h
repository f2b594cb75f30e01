#pragma once
// Helpers of the window tests: a top-level frame per test and a way to let
// queued events run without sleeping.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <memory>
#include <string>

// Runs the events already queued (CallAfter, posted events) a few times.
inline void ProcessQueued() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// Waits until a shown window has its real size: until the window manager
// has mapped a top-level window, or the toolkit has laid out a child made in
// a shown frame, GTK has it at a few pixels, and a late resize would undo
// what a test set up.
inline void WaitLaidOut(wxWindow* top, int ms = 3000) {
    wxStopWatch watch;
    wxSize last;
    int same = 0;
    while (watch.Time() < ms) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        const wxSize now = top->GetClientSize();
        same = (top->IsShownOnScreen() && now == last && now.x > 50 && now.y > 20) ? same + 1 : 0;
        if (same >= 6) return;
        last = now;
        wxMilliSleep(5);
    }
}

// Waits until the window manager has made `top` the active window, raising
// it while it is not: keys go to the active window, and a loaded display may
// activate a new one late, so a key sent before then reaches the window
// below.
inline bool WaitActive(wxTopLevelWindow& top, int ms = 3000) {
    wxStopWatch watch;
    while (!(top.IsShownOnScreen() && top.IsActive())) {
        if (watch.Time() > ms) return false;
        if (top.IsShownOnScreen()) top.Raise();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

// Shows a top-level window and waits until it is mapped at its size and
// active.
inline void ShowAndWaitMapped(wxWindow* top, int ms = 3000) {
    top->Show();
    WaitLaidOut(top, ms);
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(top)) WaitActive(*window, ms);
}

// A frame that is destroyed with the test.
struct TestFrame {
    wxFrame* frame;
    TestFrame() : frame(new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(800, 600))) {
        ShowAndWaitMapped(frame);
    }
    ~TestFrame() {
        frame->Destroy();
        ProcessQueued();
    }
    wxFrame* operator->() const { return frame; }
};
