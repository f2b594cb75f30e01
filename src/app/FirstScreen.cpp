#include "app/FirstScreen.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

FirstScreen::FirstScreen(wxTopLevelWindow& window) : window_(window) {
    window_.Bind(wxEVT_IDLE, &FirstScreen::OnIdle, this);
}

FirstScreen::~FirstScreen() {
    StopWaiting();
    ReleaseInput(false);
    if (frozen_)
        if (GtkWidget* widget = window_.GetHandle(); widget && gtk_widget_get_window(widget))
            gdk_window_thaw_updates(gtk_widget_get_window(widget));
    window_.Unbind(wxEVT_IDLE, &FirstScreen::OnIdle, this);
}

void FirstScreen::Hold() {
    if (held_ || built_ || done_) return;
    held_ = true;
    // Every event passes here first until the work is done.
    gdk_event_handler_set(&FirstScreen::HoldInput, this, nullptr);
    holdingInput_ = true;
    GtkWidget* widget = window_.GetHandle();
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!gdkWindow) return;
    gdk_window_freeze_updates(gdkWindow);
    frozen_ = true;
}

void FirstScreen::Built() {
    if (built_) return;
    built_ = true;
    GtkWidget* widget = window_.GetHandle();
    if (!widget) return;
    if (!done_) drawHandler_ = g_signal_connect_after(widget, "draw", G_CALLBACK(&FirstScreen::AfterDraw), this);
    if (frozen_) {
        frozen_ = false;
        if (GdkWindow* gdkWindow = gtk_widget_get_window(widget)) gdk_window_thaw_updates(gdkWindow);
    }
}

void FirstScreen::Later(std::function<void()> work) {
    if (done_) {
        work();
        return;
    }
    work_.push_back(std::move(work));
}

void FirstScreen::Finish() {
    if (done_ || running_) return;
    running_ = true;
    StopWaiting();
    // Work may add work.
    for (std::size_t i = 0; i < work_.size(); ++i) {
        auto work = std::move(work_[i]);
        work();
    }
    work_.clear();
    running_ = false;
    done_ = true;
    ReleaseInput(true);
}

void FirstScreen::HoldInput(GdkEvent* event, void* self) {
    auto* screen = static_cast<FirstScreen*>(self);
    switch (event->type) {
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE:
        case GDK_BUTTON_PRESS:
        case GDK_2BUTTON_PRESS:
        case GDK_3BUTTON_PRESS:
        case GDK_BUTTON_RELEASE:
        case GDK_SCROLL:
        case GDK_TOUCH_BEGIN:
        case GDK_TOUCH_UPDATE:
        case GDK_TOUCH_END:
        case GDK_TOUCH_CANCEL: {
            GtkWidget* widget = screen->window_.GetHandle();
            GdkWindow* own = widget ? gtk_widget_get_window(widget) : nullptr;
            if (own && event->any.window && gdk_window_get_toplevel(event->any.window) == own) {
                screen->heldInput_.push_back(gdk_event_copy(event));
                return;
            }
            break;
        }
        default:
            break;
    }
    gtk_main_do_event(event);
}

void FirstScreen::ReleaseInput(bool replay) {
    if (!holdingInput_) return;
    holdingInput_ = false;
    // The toolkit's own handler again.
    gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
    // Handled now, in the order they came: before anything the server has
    // sent since.
    std::vector<GdkEvent*> held;
    held.swap(heldInput_);
    for (GdkEvent* event : held) {
        if (replay) gtk_main_do_event(event);
        gdk_event_free(event);
    }
}

void FirstScreen::AfterDraw(GtkWidget*, cairo_t*, void* self) {
    auto* screen = static_cast<FirstScreen*>(self);
    if (screen->scheduled_ || screen->done_) return;
    // Before the events that wait meanwhile, input among them: the draw ends
    // before the work begins, and the work before the user's first key.
    screen->scheduled_ = g_idle_add_full(G_PRIORITY_HIGH, &FirstScreen::RunScheduled, self, nullptr);
}

int FirstScreen::RunScheduled(void* self) {
    auto* screen = static_cast<FirstScreen*>(self);
    screen->scheduled_ = 0;
    screen->Finish();
    return G_SOURCE_REMOVE;
}

bool FirstScreen::Drawable() const {
    // Shown, even while the toolkit waits for the window manager to map it.
    return window_.IsShown() && !window_.IsIconized();
}

void FirstScreen::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (done_) return;
    // A window the start-up does not hold works as before: at its first idle
    // time. A held one waits for its first screen, and for its draw while it
    // can be drawn.
    if (!held_ || (built_ && !Drawable())) Finish();
}

void FirstScreen::StopWaiting() {
    GtkWidget* widget = window_.GetHandle();
    if (drawHandler_ && widget) g_signal_handler_disconnect(widget, drawHandler_);
    drawHandler_ = 0;
    if (scheduled_) g_source_remove(scheduled_);
    scheduled_ = 0;
}
