// The yardstick of the start-up benchmark: an empty wxFrame that reports its
// first paint ("first-paint", what the program's "painted" is held to) and its
// first idle the way the program does, and ends at the later of the two
// ("painted", what the program's "ready" is held to).
#include <gtk/gtk.h>
#include <time.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdio>

namespace {

long long idleAt = 0, paintAt = 0;

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

void EndWhenDone() {
    if (!idleAt || !paintAt) return;
    std::printf("first-paint %lld\nfirst-idle %lld\npainted %lld\n", paintAt, idleAt, std::max(idleAt, paintAt));
    std::fflush(stdout);
    _exit(0);
}

void AfterPaint(GtkWidget*, cairo_t*, gpointer) {
    if (paintAt) return;
    paintAt = NowNs();
    EndWhenDone();
}

}  // namespace

class EmptyFrameApp : public wxApp {
  public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Empty");
        g_signal_connect_after(frame->GetHandle(), "draw", G_CALLBACK(AfterPaint), nullptr);
        frame->Show();
        frame->Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
            event.Skip();
            if (idleAt) return;
            idleAt = NowNs();
            EndWhenDone();
        });
        return true;
    }
};

wxIMPLEMENT_APP(EmptyFrameApp);
