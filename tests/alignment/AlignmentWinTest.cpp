// The alignment dialogs with real mouse input against the simulated radio:
// the maximum deviation sequence from the PTT toggle to the store on OK, and
// the main dialog's OK and Cancel with their writes and the backup file.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "AlignmentFixture.h"
#include "AlignmentScript.h"
#include "alignment/ui/AlignmentMainDlg.h"
#include "alignment/ui/SixteenPointDlg.h"
#include "ui/MessageService.h"
#include "ui/WinTestUtil.h"

namespace {

// Runs each test's main dialog modally while a Script, driven by a timer inside that modal loop,
// clicks through it and waits for the effect of each click. The steps save what the simulated
// radio logged into local variables, and the main checks follow once ShowModal has returned. The
// fixture supplies the scripted answers to message boxes, a parent frame and a count of the views
// the dialogs asked for. An answer has to be queued before the click that raises its question.
class AlignmentWin : public AlignedLinkTest {
  protected:
    // The factory captures this fixture, so it may only be called while the fixture lives. Each
    // call raises `views`, which lets a test check how many operations were opened.
    AlignmentMainDlg::ViewFactory Views() {
        return [this](wxWindow*) -> std::unique_ptr<OperationView> {
            auto view = std::make_unique<RecordingView>();
            ++views;
            return view;
        };
    }
    int views = 0;
    ScriptedMessageService messages;
    // Declared after `messages`, since it takes a reference to it: members are built in this order
    // and destroyed in reverse.
    ScopedMessageService scoped{messages};
    TestFrame top;
};

TEST_F(AlignmentWin, MaxDeviationSequenceThenOkWritesTheRadioAndDeletesTheBackup) {
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    // Filled by the steps and checked after the dialog has closed. A step returns bool, so it
    // can't use the ASSERT macros, which return void.
    std::vector<std::vector<int>> keyUp, scrolled, stopped;
    int storedRow7 = -1;
    // Set by the "Single" step and used up to the click on OK there; the last step looks for an
    // open dialog instead of using this pointer.
    MaxDeviationDlg* maxDev = nullptr;
    TroughClick trough;
    Script script({
        [&] {  // "Max Dev(W)"
            if (!dialog.IsShownOnScreen()) return false;
            Click(dialog.Button(2409));
            return true;
        },
        [&] {  // "Single"
            maxDev = Open<MaxDeviationDlg>();
            if (!maxDev) return false;
            Click(maxDev->FindWindow(MaxDeviationDlg::IDC_SINGLE));
            return true;
        },
        [&] {  // PTT on row 3
            // The click on "Single" is handled after its step returned, so wait for the mode to
            // change. Clearing the log then leaves only the commands of the PTT click.
            if (maxDev->Frame().Type() != AlignmentFrame::AdjType::Single) return false;
            sim.ClearLog();
            Click(maxDev->Ptt(3));
            return true;
        },
        [&] {  // a click in the scroll bar's trough moves the value
            if (!maxDev->Frame().Transmitting()) return false;
            keyUp = AlignCommands(sim);
            sim.ClearLog();
            // Click the trough on the side away from the thumb: a click on the
            // thumb itself moves nothing.
            const int width = maxDev->ScrollBar(3)->GetSize().x;
            // With a width of 200, a value above 127 is clicked at x = 20, any other at x = 180.
            trough.Send(maxDev->ScrollBar(3), maxDev->Frame().Value(3) > 127 ? width / 10 : width * 9 / 10);
            return true;
        },
        [&] {  // PTT again stops
            // Read afresh on each tick: the first command in the log is the sign that the click
            // worked, and until then Done() may send it again.
            scrolled = AlignCommands(sim);
            if (!trough.Done(!scrolled.empty())) return false;
            sim.ClearLog();
            Click(maxDev->Ptt(3));
            return true;
        },
        [&] {  // OK stores and writes
            if (maxDev->Frame().Transmitting()) return false;
            stopped = AlignCommands(sim);
            // Read before the click on OK closes the dialog; the byte in the radio is compared
            // with it at the end.
            storedRow7 = maxDev->Frame().Value(7);
            Click(maxDev->FindWindow(wxID_OK));
            return true;
        },
        [&] {  // back in the main dialog: OK, confirmed
            if (Open<MaxDeviationDlg>()) return false;
            messages.QueueAnswer(MsgAnswer::Ok);
            Click(dialog.FindWindow(wxID_OK));
            return true;
        },
    });
    const int rc = dialog.ShowModal();
    // Fails when the dialog closed before the last step was done, and names the step it was
    // waiting in.
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    ASSERT_GE(keyUp.size(), 5u);
    std::vector<int> codes;
    for (const auto& c : keyUp) codes.push_back(c[0]);
    // The whole list is compared, so a missing, extra or reordered command fails, not just a wrong
    // one.
    EXPECT_EQ(codes, (std::vector<int>{0x30, 0x34, 0x32, 0x36, 0x33}));
    EXPECT_EQ(keyUp[0], (std::vector<int>{0x30, 0, 3}));
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(scrolled.empty());
    for (const auto& c : scrolled) EXPECT_EQ(c[0], 0x33);
    EXPECT_EQ(stopped, (std::vector<std::vector<int>>{{0x36, 0, 0, 0}, {0x35}}));
    EXPECT_EQ(rc, wxID_OK);
    EXPECT_EQ(views, 2);  // operation 19, then operation 9
    EXPECT_FALSE(std::filesystem::exists(folder.path() / backup));
    const CloneImage memory = sim.Memory();
    EXPECT_TRUE(SameChannelNamesAs(memory, radio));
    EXPECT_EQ(memory[0x48], storedRow7);  // operation 19 wrote the EEPROM item
    EXPECT_EQ(Word511(), 0x5AA5);
    EXPECT_FALSE(sim.Alignment().alignmentConnection);
}

TEST_F(AlignmentWin, SubDialogCancelChangesNothingAndMainCancelRestores) {
    // A copy from before the dialog opens, to compare with the dialog's image after the sub-dialog
    // was cancelled.
    const CloneImage before = working;
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    Script script({
        [&] {
            if (!dialog.IsShownOnScreen()) return false;
            Click(dialog.Button(2410));  // "Max Dev(N)"
            return true;
        },
        [&] {
            auto* maxDev = Open<MaxDeviationDlg>();
            if (!maxDev) return false;
            Click(maxDev->FindWindow(wxID_CANCEL));
            return true;
        },
        [&] {
            if (Open<MaxDeviationDlg>()) return false;
            EXPECT_EQ(dialog.Image(), before);
            // Cancel asked, answered Cancel: nothing happens.
            messages.QueueAnswer(MsgAnswer::Cancel);
            Click(dialog.FindWindow(wxID_CANCEL));
            return true;
        },
        [&] {
            // The question must have been asked first: checked too early, the dialog would still
            // be open merely because the click had not been handled.
            if (messages.Count() < 1) return false;
            EXPECT_TRUE(dialog.IsShownOnScreen());
            EXPECT_TRUE(std::filesystem::exists(folder.path() / backup));
            // The same click as before, now answered with Ok, is what ends ShowModal; the dialog's
            // own result is still wxID_CANCEL.
            messages.QueueAnswer(MsgAnswer::Ok);
            Click(dialog.FindWindow(wxID_CANCEL));
            return true;
        },
    });
    const int rc = dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    EXPECT_EQ(rc, wxID_CANCEL);
    EXPECT_EQ(views, 1);  // operation 10 only
    EXPECT_FALSE(std::filesystem::exists(folder.path() / backup));
    EXPECT_TRUE(SameChannelNamesAs(sim.Memory(), radio));
    EXPECT_TRUE(SameChannelNamesAs(dialog.Image(), radio));
    EXPECT_EQ(Word511(), 0x5AA5);
}

TEST_F(AlignmentWin, PowerLimitSaysNoSpecificationAndSendsNothing) {
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    Script script({
        [&] {
            if (!dialog.IsShownOnScreen()) return false;
            Click(dialog.Button(2422));
            return true;
        },
        [&] {
            if (messages.Count() < 1) return false;
            EXPECT_EQ(messages.Last().text, "no specification");
            // Ends the dialog directly rather than by its Cancel button, so no question comes up
            // that would need a queued answer.
            dialog.EndModal(wxID_CANCEL);
            return true;
        },
    });
    dialog.ShowModal();
    EXPECT_TRUE(script.Done());
    // This test never clears the log, so opening the main dialog must not have sent a command
    // either.
    EXPECT_TRUE(sim.Log().empty());
}

}  // namespace
