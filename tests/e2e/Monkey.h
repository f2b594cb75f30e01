#pragma once
// A monkey at the keyboard and mouse: random real keys and clicks, seeded and
// replayable, over whatever window is in front: the menus, every dialog and
// message box they open, the windows beside the main window, and the target
// the test gives it (the main window's grids and panes, or a grid window of
// its own). It answers what comes up as a user would, closes what it opened
// and checks after every step:
// - the program is alive and raised no toolkit assertion or GTK critical
//   (the test program's toolkit report fails the test; the monkey adds its
//   seed and last steps);
// - a dialog closed by Escape, Cancel or the close box, or OK without an
//   edit, left the document byte for byte as it found it; one that took
//   the user's edits changed only the places of its own controls and of
//   the dialogs it opened (DialogPlaces.h);
// - a dialog or window that stays open after Escape, Cancel and the close
//   box, or never takes the keyboard, is a fault.
// Every step is written out with its number, so a failing run names the seed
// and the steps that replay it.
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <deque>
#include <list>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "image/CloneImage.h"

typedef struct _GtkWindow GtkWindow;

namespace Monkey {

// The run: seed and length, from ZT_MONKEY_SEED, ZT_MONKEY_STEPS and
// ZT_MONKEY_MINUTES (a run by time ignores the steps) over the defaults.
struct RunSettings {
    unsigned seed = 1;
    int steps = 100;
    double minutes = 0;
};
RunSettings FromEnvironment(unsigned defaultSeed, int defaultSteps);

// What the monkey works on when no other window is in front.
class Target {
  public:
    virtual ~Target() = default;
    // The window the target's input goes to; null when it is gone (the main
    // window closed by File > Exit): the monkey then asks for it again.
    virtual wxWindow* Window() = 0;
    virtual void Reopen() {}
    // One random step on the target with real input; its description.
    virtual std::string Act(std::mt19937& random) = 0;
    // Steps of a planned walk (every menu entry) that the run's length
    // does not count.
    virtual bool Sweeping() const { return false; }
    // Whether the last step asked for a drop-down of the menu bar (cleared
    // by the asking).
    virtual bool OpenedMenu() { return false; }
    // The document the dialogs are checked against; null when none.
    virtual const CloneImage* Document() { return nullptr; }
    // A plan of the target's own for a dialog that opens: that many inputs
    // (0: the monkey plans its own), each offered to DialogStep first, and
    // then OK, so that every dialog is checked after edits.
    virtual int PlannedInputs(wxDialog& /*dialog*/) { return 0; }
    // The `done`-th planned input on `dialog`, sent; its description, or
    // empty to leave the input to the monkey.
    virtual std::string DialogStep(wxDialog& /*dialog*/, int /*done*/, std::mt19937& /*random*/) { return {}; }
};

class Monkey : public wxEventFilter {
  public:
    Monkey(Target& target, RunSettings settings, std::string name);
    ~Monkey() override;
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs the steps, then closes what is open; returns when done. Faults
    // are test failures.
    void Run();

    int FilterEvent(wxEvent& event) override;

    // Asked after each step on the target: the command the drop-down it
    // opened should reach (0: none); the monkey walks the drop-down to it
    // with the arrow keys and presses Enter.
    void SetMenuGoal(std::function<int()> goal) { menuGoalSource_ = std::move(goal); }

    // Counts for the report.
    int Steps() const { return steps_; }
    int DialogsSeen() const { return dialogs_; }
    int PlacesChecked() const { return placesChecked_; }
    const std::vector<std::string>& Messages() const { return messages_; }

  private:
    struct Session {
        wxWeakRef<wxDialog> dialog;
        std::string title;
        bool outermost = false;
        bool newDocument = false;  // its OK makes a new document
        CloneImage before;
        int planned = 0, done = 0;
        bool targetPlan = false;  // the target planned its inputs
        bool accepting = false;  // an input that may have accepted it was sent
        int ending = -1;         // the gesture that should end it; -1 none yet
        int endTicks = 0, inactiveTicks = 0;
        std::set<int> controls;  // RIDs of its controls and its inner dialogs'
    };
    struct Pending {
        std::string title;
        CloneImage before;
        std::string how;
        int step;
        // Checked against these controls' places; byte for byte without.
        std::set<int> controls;
        bool places = false;
    };

    void ScheduleTick();
    void Tick();
    int Depth() const;
    void Act();
    void ActInDialog(wxDialog& dialog);
    void AnswerMessageBox(wxDialog& box);
    void RandomDialogInput(wxDialog& dialog, Session& session);
    void EndSession(wxDialog& dialog, Session& session);
    void ActInMenu();
    static bool MenuOpen();
    static GtkWindow* ForeignWindow();
    void ActInWindow(wxTopLevelWindow& window);
    Session& SessionOf(wxDialog& dialog);
    void NoteControls(wxDialog& dialog);
    void CloseSessions();
    void CheckPending();
    void Step(const std::string& what);
    void Fail(const std::string& what);
    bool Active(wxTopLevelWindow& window, int& ticks, const std::string& title);

    Target& target_;
    RunSettings settings_;
    std::string name_;
    std::mt19937 random_;
    wxUIActionSimulator sim_;
    std::deque<std::unique_ptr<wxTimer>> timers_;
    // A list: a step may run a nested dialog's ticks (a button that opens a
    // modal window), which open sessions of their own while the outer step
    // still holds its session.
    std::list<Session> sessions_;
    std::vector<Pending> pending_;
    std::deque<std::string> recent_;
    std::vector<std::string> messages_;
    struct Acting {
        int depth;
        wxStopWatch since;
    };
    std::vector<Acting*> acting_;
    wxStopWatch clock_, lastStep_;
    std::function<int()> menuGoalSource_;
    int menuGoal_ = 0, highlighted_ = 0, mainTicks_ = 0, windowInactive_ = 0, awaitMenu_ = 0, menuEntered_ = 0,
        foreignTicks_ = 0, foreignReady_ = -1;
    int steps_ = 0, sweepSteps_ = 0, dialogs_ = 0, placesChecked_ = 0, menuKeys_ = 0, windowTicks_ = 0, windowEnding_ = 0;
    wxWeakRef<wxTopLevelWindow> window_;
    bool finishing_ = false, done_ = false;
    // Ticks at the end that found nothing open after the program had read
    // all the input sent to it.
    int quietTicks_ = 0;
    // Ticks in a row that found input not yet read.
    int unreadTicks_ = 0;
    // Looks after the steps from outside them: a step may wait inside a
    // window's own loop, where the test's own wait never looks again.
    wxTimer watchdog_;
};

}  // namespace Monkey
