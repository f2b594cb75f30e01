#include "Monkey.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statline.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "DialogPlaces.h"
#include "ImageDifferences.h"
#include "app/FileConvDlg.h"
#include "app/FileNewDlg.h"
#include "ui/CallStack.h"
#include "ui/RealInput.h"
#include "ui/ToolkitDiagnostics.h"
#include "ui/UnicodeKey.h"
#include "ui/WindowsReport.h"

namespace Monkey {
namespace {

constexpr int kTickMs = 40;
// Ticks a step waits at most for the input of the last one to be read.
constexpr int kUnreadTicks = 25;
// Ticks a window may take to become active, or to close once told to. A
// window manager held up on a loaded machine took over six seconds to
// activate a dialog: becoming active has the common hang guard.
constexpr int kActivateTicks = kHangGuardMs / kTickMs, kCloseTicks = 200;

// The endings of a dialog, and what each counts as.
enum Ending { Escape, CancelButton, CloseBox, OkButton, EndingCount };
const char* const kEndingNames[] = {"Escape", "Cancel", "Alt+F4", "OK"};

bool IsCancelButton(const wxWindow& w) {
    const int id = w.GetId();
    return id == wxID_CANCEL || id == 2 || id == 1096 || w.GetLabel() == "Cancel" || w.GetLabel() == "&Cancel";
}
bool IsOkButton(const wxWindow& w) {
    const int id = w.GetId();
    return id == wxID_OK || id == 1 || w.GetLabel() == "OK" || w.GetLabel() == "&OK";
}

wxWindow* FindButton(wxWindow& parent, bool (*which)(const wxWindow&)) {
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (dynamic_cast<wxButton*>(child) && child->IsShownOnScreen() && child->IsEnabled() && which(*child))
            return child;
        if (wxWindow* found = FindButton(*child, which)) return found;
    }
    return nullptr;
}

// The shown, enabled windows a click can reach, but the buttons that end the
// dialog (its own ending gestures do that).
void Clickable(wxWindow& parent, std::vector<wxWindow*>& out) {
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled()) continue;
        const bool passive = dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxStaticBox*>(child) ||
                             dynamic_cast<wxStaticLine*>(child);
        const bool ending = dynamic_cast<wxButton*>(child) && (IsOkButton(*child) || IsCancelButton(*child));
        const wxSize size = child->GetSize();
        if (!passive && !ending && size.x > 2 && size.y > 2 && child->GetChildren().empty()) out.push_back(child);
        Clickable(*child, out);
    }
}

wxDialog* TopModal() {
    wxDialog* found = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShown()) found = d;
    return found;
}

std::string Title(wxTopLevelWindow& w) {
    std::string title = w.GetTitle().utf8_string();
    return title.empty() ? "(untitled)" : title;
}

int Pick(std::mt19937& random, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

struct KeyChoice {
    int key;
    int modifiers;
    const char* name;
};
const KeyChoice kDialogKeys[] = {
    {WXK_TAB, wxMOD_NONE, "Tab"},       {WXK_TAB, wxMOD_SHIFT, "Shift+Tab"}, {WXK_UP, wxMOD_NONE, "Up"},
    {WXK_DOWN, wxMOD_NONE, "Down"},     {WXK_LEFT, wxMOD_NONE, "Left"},      {WXK_RIGHT, wxMOD_NONE, "Right"},
    {WXK_SPACE, wxMOD_NONE, "Space"},   {WXK_PAGEUP, wxMOD_NONE, "PgUp"},    {WXK_PAGEDOWN, wxMOD_NONE, "PgDn"},
    {WXK_HOME, wxMOD_NONE, "Home"},     {WXK_END, wxMOD_NONE, "End"},        {WXK_BACK, wxMOD_NONE, "Backspace"},
    {WXK_DELETE, wxMOD_NONE, "Delete"}, {WXK_F2, wxMOD_NONE, "F2"},
};

}  // namespace

RunSettings FromEnvironment(unsigned defaultSeed, int defaultSteps) {
    RunSettings s;
    s.seed = defaultSeed;
    s.steps = defaultSteps;
    if (const char* seed = std::getenv("ZT_MONKEY_SEED"); seed && *seed)
        s.seed = static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) + defaultSeed;
    if (const char* steps = std::getenv("ZT_MONKEY_STEPS"); steps && *steps) s.steps = std::atoi(steps);
    if (const char* minutes = std::getenv("ZT_MONKEY_MINUTES"); minutes && *minutes)
        s.minutes = std::atof(minutes);
    return s;
}

Monkey::Monkey(Target& target, RunSettings settings, std::string name)
    : target_(target), settings_(settings), name_(std::move(name)), random_(settings.seed) {
    wxEvtHandler::AddFilter(this);
}

Monkey::~Monkey() {
    wxEvtHandler::RemoveFilter(this);
}

int Monkey::FilterEvent(wxEvent& event) {
    if (event.GetEventType() == wxEVT_MENU_HIGHLIGHT) {
        highlighted_ = static_cast<wxMenuEvent&>(event).GetMenuId();
    }
    return Event_Skip;
}

void Monkey::Run() {
    std::printf("[monkey %s] seed %u, %d steps%s\n", name_.c_str(), settings_.seed, settings_.steps,
                settings_.minutes > 0 ? (", " + std::to_string(settings_.minutes) + " minutes").c_str() : "");
    std::fflush(stdout);
    ToolkitDiagnostics::Install([this](const ToolkitDiagnostics::Complaint& complaint) {
        if (complaint.critical)
            Fail(complaint.source + " critical: " + complaint.text + "\n" + TopLevelWindowsReport() + "\n" +
                 CallStack());
    });
    clock_.Start();
    ScheduleTick();
    // A hang shows as no step for two minutes (a window that stays open is
    // reported long before). A window that opens after the end (input of the
    // last step still on its way) is closed, so that the run can end.
    lastStep_.Start();
    watchdog_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (!done_ && lastStep_.Time() > 120000) {
            Fail("no step for two minutes: something kept the monkey waiting");
            done_ = true;
        }
        if (!done_) return;
        if (wxDialog* dialog = TopModal()) {
            std::printf("[monkey %s] \"%s\" opened after the last step: closed\n", name_.c_str(),
                        dialog->GetTitle().utf8_str().data());
            dialog->EndModal(wxID_CANCEL);
        }
    });
    watchdog_.Start(1000);
    RealInput::WaitFor([this] { return done_; }, 24 * 3600 * 1000);
    watchdog_.Stop();
    done_ = true;
    ToolkitDiagnostics::Install([](const ToolkitDiagnostics::Complaint& complaint) {
        if (complaint.critical) ADD_FAILURE() << complaint.source << " critical: " << complaint.text;
    });
    std::printf("[monkey %s] %d steps, %d dialogs (%d ended after edits), %zu message boxes in %.1f s\n",
                name_.c_str(), steps_, dialogs_, placesChecked_, messages_.size(), clock_.Time() / 1000.0);
    std::fflush(stdout);
    // The timers of ticks that have ended.
    RealInput::Settle(3 * kTickMs);
    timers_.clear();
}

// Each tick has a timer of its own: a tick whose step opened a modal window
// waits inside that window's loop, and the next tick must still come.
void Monkey::ScheduleTick() {
    if (done_) return;
    while (timers_.size() > 64 && !timers_.front()->IsRunning() && acting_.empty()) timers_.pop_front();
    auto timer = std::make_unique<wxTimer>();
    timer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    timer->StartOnce(kTickMs);
    timers_.push_back(std::move(timer));
}

// A menu that is open holds GTK's grab and is on the screen; a command run
// from it may start while the grab is still held.
bool Monkey::MenuOpen() {
    GtkWidget* grab = gtk_grab_get_current();
    return grab && GTK_IS_MENU_SHELL(grab) && gtk_widget_get_mapped(grab);
}

// A window of GTK's own in front (the file chooser, the print dialog): the
// toolkit does not list it among its windows.
GtkWindow* Monkey::ForeignWindow() {
    GtkWindow* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* it = all; it; it = it->next) {
        auto* w = GTK_WINDOW(it->data);
        if (gtk_window_get_window_type(w) != GTK_WINDOW_TOPLEVEL || !gtk_widget_get_mapped(GTK_WIDGET(w))) continue;
        bool ours = false;
        for (wxWindow* t : wxTopLevelWindows)
            ours = ours || t->GetHandle() == GTK_WIDGET(w);
        if (!ours) found = w;
    }
    g_list_free(all);
    return found;
}

int Monkey::Depth() const {
    int depth = (MenuOpen() ? 1 : 0) + (ForeignWindow() ? 1 : 0);
    wxWindow* main = target_.Window() ? wxGetTopLevelParent(target_.Window()) : nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (w != main && w->IsShown()) ++depth;
    return depth;
}

void Monkey::Tick() {
    ScheduleTick();
    if (done_) return;
    const int depth = Depth();
    if (!acting_.empty() && depth <= acting_.back()->depth) {
        // The step under way waits for something that is no window of the
        // toolkit's (GTK's print dialog): a user closes it with Escape.
        if (acting_.back()->since.Time() > 3000) {
            Step("a window outside the toolkit's list: Escape");
            sim_.Char(WXK_ESCAPE);
            acting_.back()->since.Start();
        }
        return;
    }
    Acting now{depth, {}};
    acting_.push_back(&now);
    Act();
    acting_.pop_back();
}

void Monkey::Step(const std::string& what) {
    lastStep_.Start();
    ++steps_;
    if (target_.Sweeping()) ++sweepSteps_;
    std::ostringstream line;
    line << "#" << steps_ << " " << what;
    recent_.push_back(line.str());
    if (recent_.size() > 40) recent_.pop_front();
    std::printf("[monkey %s] %s\n", name_.c_str(), line.str().c_str());
    std::fflush(stdout);
}

void Monkey::Fail(const std::string& what) {
    std::ostringstream out;
    out << "monkey " << name_ << ", seed " << settings_.seed << ", at step " << steps_ << ": " << what
        << "\nthe last steps:\n";
    for (const std::string& step : recent_) out << "  " << step << "\n";
    out << "replay: ZT_MONKEY_STEPS=" << steps_ << " with the seed above (ZT_MONKEY_SEED adds to each test's own)";
    ADD_FAILURE() << out.str();
}

bool Monkey::Active(wxTopLevelWindow& window, int& ticks, const std::string& title) {
    if (window.IsActive()) {
        ticks = 0;
        return true;
    }
    if (++ticks % 25 == 1) window.Raise();
    if (ticks == kActivateTicks) {
        std::string state;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* t = dynamic_cast<wxTopLevelWindow*>(w); t && t->IsShown())
                state += "\n  \"" + Title(*t) + "\"" + (t->IsActive() ? " active" : "") +
                         (dynamic_cast<wxDialog*>(t) && dynamic_cast<wxDialog*>(t)->IsModal() ? " modal" : "");
        Fail("\"" + title + "\" never became the active window: the keyboard cannot reach it; shown:" + state);
    }
    return false;
}

void Monkey::Act() {
    CloseSessions();
    const bool over = settings_.minutes > 0 ? clock_.Time() > settings_.minutes * 60000
                                            : steps_ - sweepSteps_ >= settings_.steps;
    if (over) finishing_ = true;
    // Counts on only while every tick at the end finds nothing open.
    const int quiet = std::exchange(quietTicks_, 0);
    // Input of the last step the program has not read yet may open a window
    // (on a loaded machine the simulator stops waiting for it to be read):
    // the next step waits for it, so that its keys go to that window as that
    // window's own input and not as the main window's.
    gdk_display_sync(gdk_display_get_default());
    if (gdk_events_pending() && ++unreadTicks_ <= kUnreadTicks) return;
    unreadTicks_ = 0;
    // A menu, or the list a choice box drops down, takes the keys first.
    if (MenuOpen()) {
        awaitMenu_ = 0;
        ActInMenu();
        return;
    }
    if (GtkWindow* foreign = ForeignWindow()) {
        // Left with Escape as a user leaves a file chooser: no file is touched.
        // A user reads it first: the chooser fills its lists once it has the
        // focus, and one closed in the middle of that upsets the toolkit.
        ++foreignTicks_;
        if (!gtk_window_is_active(foreign) && foreignTicks_ < kActivateTicks) return;
        if (foreignReady_ < 0) foreignReady_ = foreignTicks_;
        const int since = foreignTicks_ - foreignReady_ - 10;
        if (since >= 0 && since % 25 == 0) {
            const char* title = gtk_window_get_title(foreign);
            Step(std::string("window \"") + (title ? title : "(untitled)") + "\" of the toolkit: Escape");
            sim_.Char(WXK_ESCAPE);
        }
        if (since > kCloseTicks) {
            Fail("a window of the toolkit stays open after Escape");
            foreignReady_ = foreignTicks_;
        }
        return;
    }
    foreignReady_ = -1;
    foreignTicks_ = 0;
    if (wxDialog* dialog = TopModal()) {
        if (awaitMenu_ > 0) {
            --awaitMenu_;
            return;
        }
        ActInDialog(*dialog);
        return;
    }
    menuKeys_ = 0;
    menuEntered_ = 0;
    // A drop-down asked for opens in its own time.
    if (awaitMenu_ > 0) {
        --awaitMenu_;
        return;
    }
    wxWindow* mainWindow = target_.Window();
    wxWindow* main = mainWindow ? wxGetTopLevelParent(mainWindow) : nullptr;
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (auto* other = dynamic_cast<wxTopLevelWindow*>(*it); other && other != main && other->IsShown()) {
            ActInWindow(*other);
            return;
        }
    window_ = nullptr;
    CheckPending();
    if (finishing_) {
        // The last step's keys or clicks may still be on their way and open
        // a window that has to be closed first: the end comes at the second
        // tick in a row that finds nothing open after a round trip to the
        // display server has brought the program everything sent to it.
        gdk_display_sync(gdk_display_get_default());
        quietTicks_ = quiet + 1;
        if (quietTicks_ >= 2) done_ = true;
        return;
    }
    if (!mainWindow) {
        Step("the window is gone: opened again");
        target_.Reopen();
        return;
    }
    auto* top = dynamic_cast<wxTopLevelWindow*>(main);
    if (top && !Active(*top, mainTicks_, Title(*top))) return;
    highlighted_ = 0;
    Step(target_.Act(random_));
    if (menuGoalSource_) menuGoal_ = menuGoalSource_();
    if (target_.OpenedMenu()) awaitMenu_ = 25;
}

Monkey::Session& Monkey::SessionOf(wxDialog& dialog) {
    for (Session& s : sessions_)
        if (s.dialog.get() == &dialog) return s;
    Session s;
    s.dialog = &dialog;
    s.title = Title(dialog);
    const bool box = dynamic_cast<wxGenericMessageDialog*>(&dialog) != nullptr;
    bool below = false;
    for (const Session& other : sessions_) below = below || !dynamic_cast<wxGenericMessageDialog*>(other.dialog.get());
    s.outermost = !box && !below;
    // Known while it is open: a closed dialog may be gone before its check.
    s.newDocument = dynamic_cast<FileNewDlg*>(&dialog) || dynamic_cast<FileConvModelDlg*>(&dialog) ||
                    dynamic_cast<FileConvDataDlg*>(&dialog);
    if (s.outermost) {
        // The dialogs closed before it answer for what they wrote.
        CheckPending();
        if (wxWindow* main = target_.Window()) AddCursorCellsOf(*main, s.controls);
    }
    if (const CloneImage* document = target_.Document()) s.before = *document;
    // A fifth of the dialogs are closed without an edit; the others after
    // up to a dozen random inputs (half that while every menu entry is
    // walked).
    s.planned = box || Pick(random_, 5) == 0 ? 0 : 1 + Pick(random_, target_.Sweeping() ? 6 : 12);
    if (const int own = box ? 0 : target_.PlannedInputs(dialog); own > 0) {
        s.planned = own;
        s.targetPlan = true;
        // Checked by places whatever its inputs do (an Enter may accept it).
        s.accepting = true;
    }
    if (!box) ++dialogs_;
    sessions_.push_back(std::move(s));
    Step("\"" + sessions_.back().title + "\" opened" + (sessions_.back().outermost ? "" : " (inside another)"));
    if (!box) NoteControls(dialog);
    return sessions_.back();
}

// The dialog's controls count for it and for the dialogs under it, which
// answer for what it writes.
void Monkey::NoteControls(wxDialog& dialog) {
    std::set<int> controls;
    AddControlsOf(dialog, controls);
    for (Session& s : sessions_) {
        s.controls.insert(controls.begin(), controls.end());
        if (s.dialog.get() == &dialog) break;
    }
}

void Monkey::CloseSessions() {
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        wxDialog* d = it->dialog.get();
        // Open as the steps see it: a dialog that has left the list of top
        // windows (destroyed, its deletion pending) is closed, and its check
        // comes before the next step in the main window.
        const bool open = d && d->IsShown() &&
                          std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), d) != wxTopLevelWindows.end();
        if (open) {
            ++it;
            continue;
        }
        if (it->outermost && target_.Document()) {
            const bool fileDialog = d && dynamic_cast<wxFileDialog*>(d);
            const bool newDocument = it->newDocument;
            const std::string ending = it->ending >= 0 ? kEndingNames[it->ending] : "itself";
            if (!it->accepting && !fileDialog)
                pending_.push_back({it->title, it->before, "closed by " + ending + " without OK", steps_, {}, false});
            else if (it->ending == OkButton && it->done == 0 && !newDocument)
                pending_.push_back({it->title, it->before, "OK without an edit", steps_, {}, false});
            else if (!fileDialog && !newDocument)
                pending_.push_back({it->title, it->before, "closed by " + ending + " after edits", steps_,
                                    it->controls, true});
        }
        it = sessions_.erase(it);
    }
}

void Monkey::CheckPending() {
    const CloneImage* document = target_.Document();
    for (const Pending& p : pending_) {
        if (!document) continue;
        if (p.places) {
            ++placesChecked_;
            if (const std::string outside = WritesOutside(p.controls, p.before, *document); !outside.empty())
                Fail("\"" + p.title + "\" " + p.how + " (step " + std::to_string(p.step) +
                     ") wrote outside the places of its controls: " + outside);
        } else if (!(*document == p.before)) {
            Fail("\"" + p.title + "\" " + p.how + " (step " + std::to_string(p.step) +
                 ") changed the document: " + DifferingRanges(p.before, *document));
        }
    }
    pending_.clear();
}

void Monkey::ActInDialog(wxDialog& dialog) {
    Session& s = SessionOf(dialog);
    if (!Active(dialog, s.inactiveTicks, s.title)) return;
    if (dynamic_cast<wxGenericMessageDialog*>(&dialog)) {
        AnswerMessageBox(dialog);
        return;
    }
    if (dynamic_cast<wxFileDialog*>(&dialog) && s.ending < 0) {
        // The toolkit's own file chooser: left with Escape, files stay as they are.
        s.ending = Escape;
        Step("file dialog \"" + s.title + "\": Escape");
        sim_.Char(WXK_ESCAPE);
        return;
    }
    if (s.ending >= 0) {
        // Told to close and still open (a refused OK, a message answered):
        // Escape, then Cancel, then the close box.
        ++s.endTicks;
        if (s.endTicks % 25 == 0) {
            const int next = s.endTicks / 25 % 3;
            s.ending = next == 0 ? Escape : next == 1 ? CancelButton : CloseBox;
            EndSession(dialog, s);
        }
        if (s.endTicks > kCloseTicks) {
            Fail("\"" + s.title + "\" stays open after Escape, Cancel and the close box\n" + TopLevelWindowsReport());
            s.endTicks = 0;
            dialog.EndModal(wxID_CANCEL);
        }
        return;
    }
    if (!finishing_ && s.done < s.planned) {
        const std::string own = s.targetPlan ? target_.DialogStep(dialog, s.done, random_) : std::string();
        if (!own.empty())
            Step("\"" + s.title + "\": " + own);
        else
            RandomDialogInput(dialog, s);
        ++s.done;
        return;
    }
    if (s.targetPlan)
        s.ending = finishing_ ? Escape : OkButton;
    else if (finishing_ || s.planned > 0)
        s.ending = finishing_ ? Escape : (Pick(random_, 10) < 3 ? OkButton : Pick(random_, 3));
    else
        s.ending = Pick(random_, 2) == 0 ? OkButton : Escape;
    if (s.ending == OkButton) s.accepting = true;
    EndSession(dialog, s);
}

void Monkey::EndSession(wxDialog& dialog, Session& session) {
    // Controls the edits may have brought up since it opened.
    if (!dynamic_cast<wxGenericMessageDialog*>(&dialog)) NoteControls(dialog);
    wxWindow* button = nullptr;
    if (session.ending == CancelButton) button = FindButton(dialog, IsCancelButton);
    if (session.ending == OkButton) button = FindButton(dialog, IsOkButton);
    if ((session.ending == CancelButton || session.ending == OkButton) && !button) session.ending = Escape;
    Step("\"" + session.title + "\": " + kEndingNames[session.ending]);
    switch (session.ending) {
        case CancelButton:
        case OkButton: {
            const wxRect r = button->GetScreenRect();
            sim_.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
            sim_.MouseClick();
            break;
        }
        case CloseBox:
            sim_.Char(WXK_F4, wxMOD_ALT);
            break;
        default:
            sim_.Char(WXK_ESCAPE);
            break;
    }
}

void Monkey::AnswerMessageBox(wxDialog& box) {
    Session& s = SessionOf(box);
    if (s.ending >= 0) {
        if (++s.endTicks % 25 == 0) {
            s.ending = s.endTicks / 25 % 2 == 0 ? Escape : CloseBox;
            EndSession(box, s);
        }
        if (s.endTicks > kCloseTicks) {
            Fail("the message \"" + s.title + "\" stays open after Escape and the close box\n" +
                 TopLevelWindowsReport());
            s.endTicks = 0;
            box.EndModal(wxID_CANCEL);
        }
        return;
    }
    const std::string text = dynamic_cast<wxGenericMessageDialog&>(box).GetMessage().utf8_string();
    messages_.push_back(text);
    std::vector<wxWindow*> buttons;
    for (wxWindow* child : box.GetChildren())
        if (dynamic_cast<wxButton*>(child) && child->IsShownOnScreen() && child->IsEnabled())
            buttons.push_back(child);
    const int roll = Pick(random_, 20);
    std::string first = text.substr(0, text.find('\n'));
    if (roll < 14 || buttons.empty()) {
        s.ending = roll < 12 ? Escape : CloseBox;
        EndSession(box, s);
        return;
    }
    // A button chosen as a user may choose it.
    wxWindow* button = buttons[static_cast<std::size_t>(Pick(random_, static_cast<int>(buttons.size())))];
    s.ending = Escape;  // if the click goes astray
    Step("message \"" + first + "\": " + button->GetLabel().utf8_string());
    const wxRect r = button->GetScreenRect();
    sim_.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
    sim_.MouseClick();
}

void Monkey::RandomDialogInput(wxDialog& dialog, Session& session) {
    const int roll = Pick(random_, 100);
    if (roll < 30) {
        std::vector<wxWindow*> targets;
        Clickable(dialog, targets);
        if (!targets.empty()) {
            wxWindow* w = targets[static_cast<std::size_t>(Pick(random_, static_cast<int>(targets.size())))];
            const wxRect r = w->GetScreenRect();
            const wxPoint at(r.x + 1 + Pick(random_, std::max(1, r.width - 2)),
                             r.y + 1 + Pick(random_, std::max(1, r.height - 2)));
            const bool twice = Pick(random_, 6) == 0;
            const std::string kind = w->GetClassInfo() ? wxString(w->GetClassInfo()->GetClassName()).utf8_string() : "";
            Step("\"" + session.title + "\": " + (twice ? "double click " : "click ") + kind + " " +
                 std::to_string(w->GetId()) + " \"" + w->GetLabel().utf8_string() + "\"");
            // A button, or a double click that picks a list's row, may accept.
            if (dynamic_cast<wxButton*>(w) || twice) session.accepting = true;
            // A user waits for the list a choice drops down before the next
            // click (one sent sooner lands before the list takes the mouse).
            if (dynamic_cast<wxChoice*>(w) || dynamic_cast<wxComboBox*>(w)) awaitMenu_ = 25;
            sim_.MouseMove(at);
            if (twice)
                sim_.MouseDblClick();
            else
                sim_.MouseClick();
            return;
        }
    }
    if (roll < 33) {
        const char32_t letter = U'\u0430' + static_cast<char32_t>(Pick(random_, 32));
        Step("\"" + session.title + "\": a Cyrillic letter");
        RealInput::TypeUnicode(letter);
        return;
    }
    if (roll < 36) {
        Step("\"" + session.title + "\": Enter");
        session.accepting = true;
        sim_.Char(WXK_RETURN);
        return;
    }
    if (roll < 60) {
        const bool digit = Pick(random_, 2) == 0;
        const int key = digit ? '0' + Pick(random_, 10) : 'a' + Pick(random_, 26);
        Step("\"" + session.title + "\": " + std::string(1, static_cast<char>(key)));
        sim_.Char(key);
        return;
    }
    const KeyChoice& k = kDialogKeys[Pick(random_, static_cast<int>(std::size(kDialogKeys)))];
    // Space presses a button or picks a list's row.
    if (k.key == WXK_SPACE) session.accepting = true;
    Step("\"" + session.title + "\": " + k.name);
    sim_.Char(k.key, k.modifiers);
}

void Monkey::ActInMenu() {
    // After Enter the entry's command runs; the menu may hold the keyboard
    // until it has started.
    if (menuEntered_ > 0) {
        --menuEntered_;
        return;
    }
    ++menuKeys_;
    if (menuGoal_ != 0 && !finishing_ && menuKeys_ <= 40) {
        // Down to the entry wanted, Right into the sub-menu that holds it.
        auto* frame = dynamic_cast<wxFrame*>(target_.Window());
        wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
        wxMenuItem* item = bar && highlighted_ ? bar->FindItem(highlighted_) : nullptr;
        if (highlighted_ == menuGoal_) {
            Step("menu: Enter on the entry");
            menuGoal_ = 0;
            menuEntered_ = 50;
            sim_.Char(WXK_RETURN);
        } else if (item && item->GetSubMenu() && item->GetSubMenu()->FindItem(menuGoal_)) {
            Step("menu: Right into the sub-menu");
            sim_.Char(WXK_RIGHT);
        } else {
            Step("menu: Down");
            sim_.Char(WXK_DOWN);
        }
        return;
    }
    if (menuGoal_ != 0) {
        Step("menu: the entry was not reached");
        menuGoal_ = 0;
    }
    if (finishing_ || menuKeys_ > 16) {
        Step("menu: Escape");
        sim_.Char(WXK_ESCAPE);
        return;
    }
    const int roll = Pick(random_, 100);
    const KeyChoice keys[] = {{WXK_DOWN, 0, "Down"},   {WXK_UP, 0, "Up"},       {WXK_RIGHT, 0, "Right"},
                              {WXK_LEFT, 0, "Left"},   {WXK_RETURN, 0, "Enter"}, {WXK_ESCAPE, 0, "Escape"}};
    const KeyChoice& k = roll < 40   ? keys[0]
                         : roll < 50 ? keys[1]
                         : roll < 60 ? keys[2]
                         : roll < 65 ? keys[3]
                         : roll < 92 ? keys[4]
                                     : keys[5];
    Step(std::string("menu: ") + k.name);
    if (k.key == WXK_RETURN) menuEntered_ = 50;
    sim_.Char(k.key);
}

void Monkey::ActInWindow(wxTopLevelWindow& window) {
    if (window_.get() != &window) {
        window_ = &window;
        windowTicks_ = 0;
        windowEnding_ = 0;
        Step("window \"" + Title(window) + "\" in front");
    }
    if (!Active(window, windowInactive_, Title(window))) return;
    if (!finishing_ && windowEnding_ == 0 && ++windowTicks_ < 2 + Pick(random_, 6)) {
        const KeyChoice keys[] = {{WXK_PAGEDOWN, 0, "PgDn"}, {WXK_PAGEUP, 0, "PgUp"}, {WXK_DOWN, 0, "Down"},
                                  {WXK_UP, 0, "Up"},         {WXK_TAB, 0, "Tab"},     {WXK_HOME, 0, "Home"},
                                  {WXK_END, 0, "End"}};
        const KeyChoice& k = keys[Pick(random_, static_cast<int>(std::size(keys)))];
        Step("window \"" + Title(window) + "\": " + k.name);
        sim_.Char(k.key);
        return;
    }
    // Escape closes it; a window that ignores Escape is closed by its close
    // box, and is reported.
    if (windowEnding_ % 25 == 0) {
        const bool escape = windowEnding_ < 50;
        Step("window \"" + Title(window) + "\": " + (escape ? "Escape" : "Alt+F4"));
        if (escape)
            sim_.Char(WXK_ESCAPE);
        else
            sim_.Char(WXK_F4, wxMOD_ALT);
    }
    if (windowEnding_ == 50) Fail("window \"" + Title(window) + "\" does not close with Escape");
    if (++windowEnding_ > kCloseTicks) {
        Fail("window \"" + Title(window) + "\" does not close with Escape nor its close box");
        window.Destroy();
        windowEnding_ = 0;
    }
}

}  // namespace Monkey
