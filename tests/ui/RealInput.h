#pragma once
// Real keyboard and mouse input for the window tests: the events go through
// the X server (wxUIActionSimulator), so the program's own key and mouse
// handling runs exactly as it does for a user.
#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/ctrlsub.h>
#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "WinTestUtil.h"

namespace RealInput {

// Lets the X server deliver what was sent and the program handle it.
inline void Settle(int ms = 120) {
    wxStopWatch watch;
    do {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    } while (watch.Time() < ms);
}

// Runs what is queued `rounds` times, 5 ms apart, without waiting for the
// X server.
inline void Pump(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

// Waits until `done` holds; answers whether it did. The default limit only
// ends the wait for what never comes; a test that waits to see that
// something does not happen names its own, short limit.
inline bool WaitFor(const std::function<bool()>& done, int ms = kHangGuardMs,
                    const std::source_location& where = std::source_location::current()) {
    return PumpUntil(done, "WaitFor", ms, where);
}

// Resizes a top-level window without menu or tool bar and waits until the
// window manager has done it: wx takes the new size at once, but the
// manager's configure comes later and lays the window out again when it
// comes, on a busy display after a test has measured. Waits until the X
// server holds the window at its new size, then until the program has
// handled all the server sent before.
inline bool ResizeSettled(wxTopLevelWindow& window, const wxSize& size,
                          const std::source_location& where = std::source_location::current()) {
    window.SetSize(size);
    const wxSize client = window.GetClientSize();
    GdkWindow* gdk = gtk_widget_get_window(window.GetHandle());
    if (!gdk) return false;
    const bool resized = WaitFor(
        [&] {
            int width = 0, height = 0;
            gdk_window_get_geometry(gdk, nullptr, nullptr, &width, &height);  // asks the server
            return wxSize(width, height) == client;
        },
        kHangGuardMs, where);
    if (!resized) return false;
    gdk_display_sync(gdk_window_get_display(gdk));
    return WaitFor([&] { return !gdk_events_pending() && window.GetSize() == size; }, kHangGuardMs, where);
}

enum class FocusOn { Window, WindowOrChild };

inline bool HoldsFocus(wxWindow* window, FocusOn on) {
    if (on == FocusOn::Window) return wxWindow::FindFocus() == window;
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == window) return true;
    return false;
}

// Asks for the keyboard focus again and again, pumping `rounds` in between
// and pausing `pauseMs` while the window lacks it: another test program on a
// shared display may hold the keyboard for a moment.
inline bool AskFocus(wxWindow* window, FocusOn on, int rounds, int pauseMs = 0) {
    // Keys go to the top-level window the window manager has made active,
    // whatever the toolkit says of the focus inside a window not yet active.
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window)); top && !WaitActive(*top))
        return false;
    for (int i = 0; i < 40 && !HoldsFocus(window, on); ++i) {
        wxGetTopLevelParent(window)->Raise();
        window->SetFocus();
        Pump(rounds);
        if (pauseMs > 0 && !HoldsFocus(window, on)) wxMilliSleep(pauseMs);
    }
    return HoldsFocus(window, on);
}

// Brings the window's top-level window up and gives the window the keyboard
// focus; the pointer rests over it so a focus-follows-pointer server agrees.
inline bool Focus(wxWindow* window) {
    wxWindow* top = wxGetTopLevelParent(window);
    top->Raise();
    Settle(50);
    wxUIActionSimulator sim;
    const wxRect r = window->GetScreenRect();
    sim.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
    Settle(50);
    window->SetFocus();
    return WaitFor([window] { return HoldsFocus(window, FocusOn::WindowOrChild); });
}

// One key, with modifiers (wxMOD_CONTROL, wxMOD_SHIFT).
inline void Key(int keyCode, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator sim;
    sim.Char(keyCode, modifiers);
    Settle();
}

inline void Type(const std::string& text) {
    wxUIActionSimulator sim;
    for (char c : text) {
        sim.Char(static_cast<unsigned char>(c));
        Settle(30);
    }
    Settle();
}

// The text on the clipboard ("" when it holds none), and a text put there.
inline std::string ClipboardText() {
    std::string text;
    if (!wxTheClipboard->Open()) return text;
    wxTextDataObject data;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
        wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return data.GetText().utf8_string();
}
inline bool SetClipboardText(const std::string& text) {
    if (!wxTheClipboard->Open()) return false;
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    wxTheClipboard->Close();
    return true;
}

// The screen point at the centre of a grid cell, scrolled into view. Frozen
// rows and columns do not scroll; the others move by the scroll position.
// The grid is read before the pause that lets it repaint: the program runs
// in that pause and may delete it.
inline wxPoint CellCentre(wxGrid& grid, int row, int col) {
    grid.MakeCellVisible(row, col);
    const wxRect cell = grid.CellToRect(row, col);
    int ppuX = 0, ppuY = 0, startX = 0, startY = 0;
    grid.GetScrollPixelsPerUnit(&ppuX, &ppuY);
    grid.GetViewStart(&startX, &startY);
    wxPoint p(cell.x + cell.width / 2, cell.y + cell.height / 2);
    if (col >= grid.GetNumberFrozenCols()) p.x -= startX * ppuX;
    if (row >= grid.GetNumberFrozenRows()) p.y -= startY * ppuY;
    p += wxPoint(grid.GetRowLabelSize(), grid.GetColLabelSize());
    p = grid.ClientToScreen(p);
    Settle(30);
    return p;
}

// Notes whether the program has read an event of one of `types`, in any of
// its windows (or only in `on` and its children), since it was made.
class Arrival : public wxEventFilter {
  public:
    explicit Arrival(std::vector<wxEventType> types, wxWindow* on = nullptr) : types_(std::move(types)), on_(on) {
        wxEvtHandler::AddFilter(this);
    }
    ~Arrival() override { wxEvtHandler::RemoveFilter(this); }
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;
    int FilterEvent(wxEvent& event) override {
        if (on_ && !Inside(dynamic_cast<wxWindow*>(event.GetEventObject()))) return Event_Skip;
        for (const wxEventType type : types_)
            if (event.GetEventType() == type) seen_ = true;
        return Event_Skip;
    }
    bool Seen() const { return seen_; }

  private:
    // `on_` or one of its child windows (a grid reads clicks in its own).
    bool Inside(wxWindow* window) const {
        for (; window; window = window->IsTopLevel() ? nullptr : window->GetParent())
            if (window == on_) return true;
        return false;
    }

    std::vector<wxEventType> types_;
    wxWindow* on_;
    bool seen_ = false;
};

// Tells when an input the program has not read may be sent again: once
// kResendMs have passed since it was sent, a round trip to the X server has
// brought in all the server sent us before, and the program has handled
// that. An input that was only slow must not be sent twice: on a button that
// toggles (a transmitter's PTT) the second click undoes the first.
class ResendGate {
  public:
    static constexpr long kResendMs = 3000;

    void Sent() {
        since_.Start();
        synced_ = false;
    }
    // Look again at what the program has read first while this says false.
    bool Overdue() {
        if (since_.Time() <= kResendMs) return false;
        if (!synced_) {
            // Whatever the server sent us before this lands in our queue;
            // the event loop hands it to the program before the next look.
            gdk_display_sync(gdk_display_get_default());
            synced_ = true;
            return false;
        }
        return !gdk_events_pending();
    }

  private:
    wxStopWatch since_;
    bool synced_ = false;
};

// A click (or a double click) on a grid cell. Each simulator has a
// connection of its own to the X server, and on a loaded machine the
// program may read a click only after a key sent later on another
// connection: so the click has arrived before the next input is sent. A
// click the grid has not read is sent again where the cell is then, once
// the gate says so and the grid has still not seen its press.
inline void ClickCell(wxGrid& grid, int row, int col, int button = wxMOUSE_BTN_LEFT, bool twice = false,
                      const std::source_location& where = std::source_location::current()) {
    const wxEventType press = button == wxMOUSE_BTN_RIGHT ? (twice ? wxEVT_RIGHT_DCLICK : wxEVT_RIGHT_DOWN)
                                                          : (twice ? wxEVT_LEFT_DCLICK : wxEVT_LEFT_DOWN);
    Arrival arrived({press}, &grid);
    ResendGate gate;
    auto send = [&] {
        const wxPoint p = CellCentre(grid, row, col);
        {
            wxUIActionSimulator sim;
            sim.MouseMove(p);
            Settle(50);
            if (twice)
                sim.MouseDblClick(button);
            else
                sim.MouseClick(button);
        }  // the connection's close sends the release
        gate.Sent();
    };
    send();
    PumpUntil(
        [&] {
            if (arrived.Seen()) return true;
            if (!gate.Overdue()) return false;
            std::fprintf(stderr, "click on grid cell %d,%d not read in %ld ms: sent again\n", row, col,
                         ResendGate::kResendMs);
            send();
            return false;
        },
        "ClickCell", kHangGuardMs, where);
    Settle();
}

// A button, check box or radio button that takes clicks: it acts when the
// program reads the release, which it gets itself. A list box opens its list
// on the press and the list, not the program, reads the release.
inline bool ActsOnRelease(wxWindow* window) {
    return window->IsEnabled() && (dynamic_cast<wxAnyButton*>(window) || dynamic_cast<wxCheckBox*>(window) ||
                                   dynamic_cast<wxRadioButton*>(window));
}

// A left click in the middle of a window (or `x` pixels into it), sent at
// once. A button, check box or radio button acts on the release, so what it
// did is looked at only once Arrived() says the program has read it. On a
// loaded display a click now and then goes astray (sent while the window
// manager still placed the dialog, or while another window held the
// pointer): one not read is sent again where the window is then, once the
// gate says so and the program has still not seen the press on the window.
// A press read without its release (the toolkit may take the release
// itself) counts as read. Arrived() does not yield; Wait() does.
class SentClick {
  public:
    static constexpr long kResendMs = ResendGate::kResendMs;

    explicit SentClick(wxWindow* window, int x = -1)
        : target_(window), x_(x), checked_(ActsOnRelease(window)), pressed_({wxEVT_LEFT_DOWN}, window) {
        Send();
    }
    bool Arrived() {
        if (!checked_ || released_.Seen()) return true;
        // Gone or hidden: the click closed its dialog.
        if (!target_ || !target_->IsShownOnScreen()) return true;
        if (!gate_.Overdue()) return false;
        if (pressed_.Seen()) {
            std::fprintf(stderr, "click on a %s: press read, release not seen\n", typeid(*target_.get()).name());
            return true;
        }
        // A report only: a failed test's log then shows its clicks went astray.
        std::fprintf(stderr, "click on a %s not read in %ld ms: sent again\n", typeid(*target_.get()).name(),
                     kResendMs);
        Send();
        return false;
    }
    bool Wait(const std::source_location& where = std::source_location::current()) {
        return WaitFor([this] { return Arrived(); }, kHangGuardMs, where);
    }
    // How many times the click was sent.
    int Sends() const { return sends_; }

  private:
    void Send() {
        wxUIActionSimulator sim;
        const wxRect r = target_->GetScreenRect();
        sim.MouseMove(r.GetLeft() + (x_ < 0 ? r.GetWidth() / 2 : x_), r.GetTop() + r.GetHeight() / 2);
        sim.MouseClick();
        ++sends_;
        gate_.Sent();
    }

    wxWeakRef<wxWindow> target_;
    int x_;
    bool checked_;
    Arrival released_{{wxEVT_LEFT_UP}};
    Arrival pressed_;
    ResendGate gate_;
    int sends_ = 0;
};

// A left click at the centre of a window (a button, a radio button); returns
// once the program has read it.
inline void Click(wxWindow* window) {
    wxGetTopLevelParent(window)->Raise();
    Settle(50);
    {
        wxUIActionSimulator sim;
        const wxRect r = window->GetScreenRect();
        sim.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
    }
    Settle(50);
    SentClick(window).Wait();
    Settle();
}

// Keys for a pop-up menu, sent once it is open. The menu runs its own loop,
// so the keys come from a timer; the menu's opening starts that timer, never
// the click: on a slow run, keys sent before the menu is open go to the window
// below and leave the menu waiting for ever.
class KeysWhenMenuOpens : public wxEventFilter {
  public:
    explicit KeysWhenMenuOpens(std::function<void(wxUIActionSimulator&)> keys) : keys_(std::move(keys)) {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            wxUIActionSimulator sim;
            keys_(sim);
        });
        wxEvtHandler::AddFilter(this);
    }
    ~KeysWhenMenuOpens() override { wxEvtHandler::RemoveFilter(this); }
    KeysWhenMenuOpens(const KeysWhenMenuOpens&) = delete;
    KeysWhenMenuOpens& operator=(const KeysWhenMenuOpens&) = delete;

    int FilterEvent(wxEvent& event) override {
        // Once the menu has the keyboard.
        if (event.GetEventType() == wxEVT_MENU_OPEN) {
            if (!timer_.IsRunning()) timer_.StartOnce(200);
            opened_ = true;
        }
        return Event_Skip;
    }
    bool Opened() const { return opened_; }

  private:
    std::function<void(wxUIActionSimulator&)> keys_;
    wxTimer timer_;
    bool opened_ = false;
};

// Whether a key pressed with Alt has reached the program, at the first
// handler it meets; once the events queued with it are handled, so is it.
class AltKeySeen : public wxEventFilter {
  public:
    AltKeySeen() { wxEvtHandler::AddFilter(this); }
    ~AltKeySeen() override { wxEvtHandler::RemoveFilter(this); }
    AltKeySeen(const AltKeySeen&) = delete;
    AltKeySeen& operator=(const AltKeySeen&) = delete;
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_CHAR_HOOK && static_cast<wxKeyEvent&>(event).AltDown()) seen_ = true;
        return Event_Skip;
    }
    bool Seen() const { return seen_; }

  private:
    bool seen_ = false;
};

// Calls `seen` with each menu opening, before any handler of the opening
// runs.
class MenuOpenWatch : public wxEventFilter {
  public:
    explicit MenuOpenWatch(std::function<void(wxMenuEvent&)> seen) : seen_(std::move(seen)) {
        wxEvtHandler::AddFilter(this);
    }
    ~MenuOpenWatch() override { wxEvtHandler::RemoveFilter(this); }
    MenuOpenWatch(const MenuOpenWatch&) = delete;
    MenuOpenWatch& operator=(const MenuOpenWatch&) = delete;
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_MENU_OPEN) seen_(static_cast<wxMenuEvent&>(event));
        return Event_Skip;
    }

  private:
    std::function<void(wxMenuEvent&)> seen_;
};

// Alt and `letter`, which must open a menu of the bar, and once it is open
// Escape twice, which closes its drop-down and then the bar. Answers whether
// `opened` came; once it has, the Escapes have been sent too.
inline bool AltOpensMenuThenEscape(int letter, const std::function<bool()>& opened) {
    bool escaped = false;
    KeysWhenMenuOpens close([&escaped](wxUIActionSimulator& sim) {
        sim.Char(WXK_ESCAPE);
        sim.Char(WXK_ESCAPE);
        escaped = true;
    });
    Key(letter, wxMOD_ALT);
    if (!WaitFor(opened)) return false;
    WaitFor([&escaped] { return escaped; });
    return true;
}

// Alt and the bar's letter open a drop-down of the menu bar of `frame`; the
// entry's letter runs it. Returns once the command has ended (with every
// window it opened); false when the drop-down did not open. The entry's key
// goes to the drop-down once it is open, however long the bar takes on a
// loaded machine; a bar key that went astray there (the drop-down not open
// after ten seconds) is pressed again.
inline bool MenuCommand(wxWindow* frame, int barKey, int entryKey) {
    bool sent = false;
    KeysWhenMenuOpens entry([&](wxUIActionSimulator& input) {
        if (sent) return;  // once, even if the command opens a menu of its own
        sent = true;
        input.Char(entryKey);
    });
    for (int attempt = 0; attempt < 3 && !entry.Opened(); ++attempt) {
        if (!Focus(frame)) return false;
        Key(barKey, wxMOD_ALT);
        WaitFor([&] { return entry.Opened(); }, 10000);
    }
    if (!entry.Opened() || !WaitFor([&] { return sent; })) return false;
    Settle(200);
    return true;
}

// A mouse gesture sent step by step from timers: a drag runs the toolkit's
// own loop, so the moves and the release after the press must come from
// inside it. The input simulator lets the program handle each event before
// it returns, so the drag loop runs inside the step that starts it; each
// step has a timer of its own, as a timer does not fire again while its own
// step is still running. Each step starts the next one's timer as it runs:
// on a loaded machine the program may be held up past several steps' times,
// and steps due together would reach it as one burst. The steps share one
// simulator, made before the first: making one lets the program run, and a
// step's timer could fire in there before the step before it had sent
// anything (a press before the move to its place).
class MouseSteps {
  public:
    using Step = std::function<void(wxUIActionSimulator&)>;
    MouseSteps(std::vector<Step> steps, int intervalMs) : steps_(std::move(steps)), timers_(steps_.size()) {
        for (std::size_t i = 0; i < steps_.size(); ++i)
            timers_[i].Bind(wxEVT_TIMER, [this, i, intervalMs](wxTimerEvent&) {
                if (i + 1 < steps_.size()) timers_[i + 1].StartOnce(intervalMs);
                ++started_;
                steps_[i](sim_);
            });
        if (!steps_.empty()) timers_[0].StartOnce(intervalMs);
    }
    bool Started() const { return started_ == steps_.size(); }

  private:
    wxUIActionSimulator sim_;
    std::vector<Step> steps_;
    std::vector<wxTimer> timers_;
    std::size_t started_ = 0;
};

// Press at screen point `from`, move with the button held to `to` in small
// steps, release there; returns once the release was sent and handled.
inline void DragMouse(wxPoint from, wxPoint to) {
    std::vector<MouseSteps::Step> steps;
    steps.push_back([=](wxUIActionSimulator& sim) { sim.MouseMove(from); });
    steps.push_back([](wxUIActionSimulator& sim) { sim.MouseDown(); });
    constexpr int Moves = 12;
    for (int i = 1; i <= Moves; ++i)
        steps.push_back([=](wxUIActionSimulator& sim) { sim.MouseMove(from + (to - from) * i / Moves); });
    // Hold at the end, moving by a pixel: a drop lands where the target was
    // last told the pointer is, and on a slow display those messages lag
    // behind the pointer.
    for (int i = 0; i < 8; ++i)
        steps.push_back([=](wxUIActionSimulator& sim) { sim.MouseMove(to + wxPoint(i % 2, 0)); });
    // A drag loop that took its pointer grab only after the release was
    // handled waits for a release that never comes; the test would hang. If
    // control has not come back a while after the release, press and release
    // again where the pointer is: the drop lands where the gesture ended.
    wxTimer rescue;
    int rescues = 0;
    rescue.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        std::fprintf(stderr, "drag not back 3 s after its release: pressed and released again\n");
        wxUIActionSimulator sim;
        sim.MouseDown();
        sim.MouseUp();
        if (++rescues < 3) rescue.StartOnce(3000);
    });
    steps.push_back([&rescue](wxUIActionSimulator& sim) {
        sim.MouseUp();
        rescue.StartOnce(3000);
    });
    MouseSteps gesture(std::move(steps), 60);
    WaitFor([&] { return gesture.Started(); });
    rescue.Stop();
    Settle();
}

// Picks row `target` of a focused choice or combo box with the arrow keys.
inline bool PickRow(wxControlWithItems* box, int target) {
    if (!Focus(box)) return false;
    wxUIActionSimulator sim;
    for (int i = 0; i < 100 && box->GetSelection() != target; ++i) {
        sim.Char(box->GetSelection() == wxNOT_FOUND || box->GetSelection() < target ? WXK_DOWN : WXK_UP);
        Settle(60);
    }
    return box->GetSelection() == target;
}

// Keeps a WhenModal watch going while it lives.
class ModalWatch {
  public:
    explicit ModalWatch(std::unique_ptr<wxTimer> timer) : timer_(std::move(timer)) {}
    ModalWatch(ModalWatch&&) = default;
    ModalWatch& operator=(ModalWatch&&) = default;
    ~ModalWatch() {
        if (timer_) timer_->Stop();
    }

  private:
    std::unique_ptr<wxTimer> timer_;
};

// Answers a modal dialog that a click or key is about to open: a timer looks
// for the first shown modal window of type T and runs `act` on it (inside
// the dialog's own modal loop), once. The watch lasts as long as the handle
// it returns: keep the handle over the action that opens the dialog. (A
// watch that gave up after a fixed time left a dialog that came late, when a
// loaded machine had the menu key pressed again, open with nobody to answer
// it, and the test program waiting in its modal loop.)
template <class T>
[[nodiscard]] ModalWatch WhenModal(std::function<void(T&)> act) {
    struct Watch : wxTimer {
        std::function<void(T&)> act;
        explicit Watch(std::function<void(T&)> a) : act(std::move(a)) {}
        void Notify() override {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<T*>(w); dialog && dialog->IsShown() && dialog->IsModal()) {
                    Stop();
                    // Input goes where the dialog is once the window manager
                    // has placed it, and keys to it once it is active.
                    WaitManaged(*dialog);
                    WaitActive(*dialog);
                    act(*dialog);
                    return;
                }
        }
    };
    auto watch = std::make_unique<Watch>(std::move(act));
    watch->Start(30);
    return ModalWatch(std::move(watch));
}

}  // namespace RealInput
