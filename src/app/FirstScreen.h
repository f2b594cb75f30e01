#pragma once
// The main window's first screen, drawn once and whole, and the start-up work
// it does not show, done right after it.
//
// While the window's panes are still being made (the pane selector, the grid
// and the help page come from events after the window is shown), the window
// draws nothing: without a window manager it would otherwise be drawn half
// made and then again. Built() lets it draw. The work added with Later() runs
// right after that first draw: the user sees the window sooner. Keys, clicks
// and scrolls that reach the window meanwhile wait, and reach it once the
// work is done, in their order: nothing the user does can meet a half-made
// window. The work runs at the first idle time instead when the window is not
// drawn (hidden, iconified) or was never held, and at once by Finish() for
// whatever needs it earlier.
#include <functional>
#include <vector>

class wxIdleEvent;
class wxTopLevelWindow;
typedef struct _GtkWidget GtkWidget;
typedef struct _cairo cairo_t;
typedef union _GdkEvent GdkEvent;

class FirstScreen {
  public:
    explicit FirstScreen(wxTopLevelWindow& window);
    ~FirstScreen();
    FirstScreen(const FirstScreen&) = delete;
    FirstScreen& operator=(const FirstScreen&) = delete;

    // The window draws nothing until Built(). Called once the window is
    // shown and before the program goes back to its event loop.
    void Hold();
    // The first screen is complete: the window draws it, and the work
    // follows that draw.
    void Built();
    // Work the first screen does not show; run at once when the work is done.
    void Later(std::function<void()> work);
    // Runs the work that is left now.
    void Finish();
    bool Done() const { return done_; }

  private:
    static void AfterDraw(GtkWidget*, cairo_t*, void* self);
    static int RunScheduled(void* self);
    static void HoldInput(GdkEvent* event, void* self);
    // Hands the held input on: to the window (`replay`) or to nobody.
    void ReleaseInput(bool replay);
    void OnIdle(wxIdleEvent& event);
    bool Drawable() const;
    void StopWaiting();

    wxTopLevelWindow& window_;
    std::vector<std::function<void()>> work_;
    std::vector<GdkEvent*> heldInput_;
    bool holdingInput_ = false;
    bool held_ = false, frozen_ = false, built_ = false, done_ = false, running_ = false;
    unsigned long drawHandler_ = 0;
    unsigned scheduled_ = 0;
};
