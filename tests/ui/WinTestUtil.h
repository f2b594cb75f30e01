#pragma once
// Helpers of the window tests: a top-level frame per test and a way to let
// queued events run without sleeping.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <source_location>
#include <string>

// Runs the events already queued (CallAfter, posted events) a few times.
inline void ProcessQueued() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// How long the window tests wait for what must come (a window mapped by the
// window manager, a click reaching the program, a paint) before they go on
// without it: a hang guard for a loaded machine, not a time a test expects.
inline constexpr int kHangGuardMs = 30000;

// A wait that ran out for `ms`: when that was the hang guard, it cost its
// whole length even where the test then passes, so it is named on the test's
// output. A wait with a short limit of its own expects to run out.
inline void ReportRanOut(const char* wait, int ms, const std::source_location& where) {
    if (ms < kHangGuardMs) return;
    std::fprintf(stderr, "%s:%u: %s waited %d ms for what never came\n", where.file_name(),
                 static_cast<unsigned>(where.line()), wait, ms);
}

// Runs events until `done` holds; answers whether it did. `wait` names the
// wait on the test's output when it ran out (ReportRanOut).
inline bool PumpUntil(const std::function<bool()>& done, const char* wait, int ms,
                      const std::source_location& where) {
    wxStopWatch watch;
    while (!done()) {
        if (watch.Time() > ms) {
            ReportRanOut(wait, ms, where);
            return false;
        }
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

// Waits until a shown window has its real size: until the window manager
// has mapped a top-level window, or the toolkit has laid out a child made in
// a shown frame, GTK has it at a few pixels, and a late resize would undo
// what a test set up.
inline void WaitLaidOut(wxWindow* top, int ms = kHangGuardMs,
                        const std::source_location& where = std::source_location::current()) {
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
    ReportRanOut("WaitLaidOut", ms, where);
}

// Waits until the window manager has made `top` the active window, raising
// it while it is not: keys go to the active window, and a loaded display may
// activate a new one late, so a key sent before then reaches the window
// below.
inline bool WaitActive(wxTopLevelWindow& top, int ms = kHangGuardMs,
                       const std::source_location& where = std::source_location::current()) {
    wxStopWatch watch;
    // The toolkit's own file chooser is no window the toolkit tracks the
    // activation of, so GTK is asked as well.
    auto active = [&top] {
        GtkWidget* widget = top.GetHandle();
        return top.IsActive() || (widget && GTK_IS_WINDOW(widget) && gtk_window_is_active(GTK_WINDOW(widget)));
    };
    while (!(top.IsShownOnScreen() && active())) {
        if (watch.Time() > ms) {
            ReportRanOut("WaitActive", ms, where);
            return false;
        }
        if (top.IsShownOnScreen()) top.Raise();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

// Waits until the window manager manages `top` (it marks a window it
// manages with WM_STATE) and the program has handled what the server sent
// before. wx sizes a new top-level window from a guess of the manager's frame
// and corrects the size when the manager names the frame (_NET_FRAME_EXTENTS,
// here 1, 1, 20, 5 pixels); a guess left over from an earlier window, or a
// name the manager corrects while it takes the window on, moves the window's
// size by the frame's border after the test may have measured it.
inline bool WaitManaged(wxTopLevelWindow& top, int ms = kHangGuardMs,
                        const std::source_location& where = std::source_location::current()) {
    wxStopWatch watch;
    const GdkAtom state = gdk_atom_intern_static_string("WM_STATE");
    auto managed = [&top, state] {
        GtkWidget* widget = top.GetHandle();
        GdkWindow* gdk = widget ? gtk_widget_get_window(widget) : nullptr;
        if (!gdk) return false;
        GdkAtom type;
        gint format = 0, length = 0;
        guchar* data = nullptr;
        const bool marked = gdk_property_get(gdk, state, GDK_NONE, 0, 2, FALSE, &type, &format, &length, &data) &&
                            length > 0;  // asks the server
        g_free(data);
        return marked;
    };
    if (!PumpUntil(managed, "WaitManaged", ms, where)) return false;
    gdk_display_sync(gdk_window_get_display(gtk_widget_get_window(top.GetHandle())));
    while (gdk_events_pending() && watch.Time() <= ms) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
    return true;
}

// Shows a top-level window and waits until the window manager manages it,
// and it is laid out at its size and active.
inline void ShowAndWaitMapped(wxWindow* top, int ms = kHangGuardMs,
                              const std::source_location& where = std::source_location::current()) {
    top->Show();
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(top)) WaitManaged(*window, ms, where);
    WaitLaidOut(top, ms, where);
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(top)) WaitActive(*window, ms, where);
}

// Waits until GTK has laid out and drawn the window `inside` lies in once
// more: a size set through the toolkit reaches GTK's widgets only at the
// next layout of their window, and what GTK says of it comes then.
inline bool WaitToolkitLayout(wxWindow* inside, int ms = kHangGuardMs,
                              const std::source_location& where = std::source_location::current()) {
    GtkWidget* widget = inside->GetHandle();
    GdkFrameClock* clock = widget ? gtk_widget_get_frame_clock(widget) : nullptr;
    if (!clock) return false;
    bool painted = false;
    auto onPaint = +[](GdkFrameClock*, gpointer done) { *static_cast<bool*>(done) = true; };
    const gulong handler = g_signal_connect(clock, "after-paint", G_CALLBACK(onPaint), &painted);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
    wxStopWatch watch;
    while (!painted && watch.Time() < ms) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        if (!painted) wxMilliSleep(1);
    }
    g_signal_handler_disconnect(clock, handler);
    ProcessQueued();
    if (!painted) ReportRanOut("WaitToolkitLayout", ms, where);
    return painted;
}

// Where the window manager has put the top-level window `top`, its frame
// included, as the X server has it. The toolkit's own record of a new
// window's place trails the window manager: on a loaded display it may still
// hold the place of the bare window before the frame was put round it. Waits
// for the frame; the limit only ends the wait for a window never framed,
// which gives the toolkit's rect.
inline wxRect ManagedScreenRect(wxWindow* top, int ms = kHangGuardMs) {
    GtkWidget* widget = top->GetHandle();
    wxStopWatch watch;
    while (watch.Time() < ms) {
        GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
        if (window && gdk_window_is_viewable(window)) {
            GdkRectangle frame{};
            gdk_window_get_frame_extents(window, &frame);
            int x = 0, y = 0;
            gdk_window_get_origin(window, &x, &y);
            if (frame.x != x || frame.y != y) return wxRect(frame.x, frame.y, frame.width, frame.height);
        }
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return top->GetScreenRect();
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
