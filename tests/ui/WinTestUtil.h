#pragma once
// Helpers of the window tests: a top-level frame per test and a way to let
// queued events run without sleeping.
#include <wx/app.h>
#include <wx/frame.h>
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

// Shows a top-level window and waits until the window manager has mapped it
// at its size: until then GTK lays it out at a few pixels, and a late resize
// would undo what a test set up.
inline void ShowAndWaitMapped(wxWindow* top, int ms = 3000) {
    top->Show();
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
