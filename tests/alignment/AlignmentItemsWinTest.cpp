// Every item of the alignment main dialog with real mouse input against the
// simulated radio: each button opens its dialog, the squelch and automatic
// tuning runs from "Start"/"Auto" to the stored value, a second OK without
// edits changes nothing, a failed write keeps the dialog open.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include "AlignmentFixture.h"
#include "AlignmentScript.h"
#include "alignment/ui/AlignmentMainDlg.h"
#include "alignment/ui/SignalGeneratorDlg.h"
#include "alignment/ui/SinglePointDlg.h"
#include "alignment/ui/SixteenPointDlg.h"
#include "alignment/ui/SquelchDlg.h"
#include "image/Model.h"
#include "language/Language.h"
#include "language/LanguageFixtures.h"
#include "profile/SettingsFile.h"
#include "ui/MessageService.h"
#include "ui/WinTestUtil.h"

namespace {

using RadioSim::Fault;
using RadioSim::FaultKind;

// A missing id or a control of another class gives an empty string, so the caller's comparison
// fails with a readable text instead of dereferencing null.
std::string Label(wxWindow* dialog, int id) {
    auto* text = dynamic_cast<wxStaticText*>(dialog->FindWindow(id));
    return text ? std::string(text->GetLabel().utf8_str()) : std::string();
}

// Joins the simulated radio link of the base fixture with a parent window and scripted message
// answers. The tests build an AlignmentMainDlg on this state, hand a list of steps to a Script and
// enter ShowModal. The steps run inside that modal loop, and one that returns false is tried
// again, so "return false" means "the window is not there yet".
class AlignmentItemsWin : public AlignedLinkTest {
  protected:
    // Counts the operations begun and ended.
    class CountingView : public RecordingView {
      public:
        // The count is a reference into the fixture, so a view has to be gone before the fixture
        // is. Counting in the destructor marks the moment the dialog lets go of its view, which
        // the failed-write test takes as the end of the operation.
        explicit CountingView(int& ended) : ended_(ended) {}
        ~CountingView() override { ++ended_; }

      private:
        int& ended_;
    };
    // The returned factory holds the fixture pointer and counts on each call, so zero views after
    // a dialog run means that no operation asked for one. The parent window it is handed is not
    // used.
    AlignmentMainDlg::ViewFactory Views() {
        return [this](wxWindow*) -> std::unique_ptr<OperationView> {
            ++views;
            return std::make_unique<CountingView>(viewsEnded);
        };
    }
    int views = 0, viewsEnded = 0;
    ScriptedMessageService messages;
    // Has to stay below messages: members are built in this order and destroyed in reverse, so the
    // service exists before the scope refers to it and outlives it.
    ScopedMessageService scoped{messages};
    TestFrame top;
};

// Two steps are queued per item: one clicks the button in the main dialog, the next notes the
// title of the dialog that opened and cancels it. With the final closing step that makes 27 steps
// for the 13 items.
TEST_F(AlignmentItemsWin, EveryItemButtonOpensItsDialogAndCancelKeepsTheImage) {
    const CloneImage before = working;
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    const std::pair<int, const char*> items[] = {
        {2403, "RX Sensitivity Alignment"},
        {2420, "SQL Alignment"},
        {2405, "TX Power Alignment (High)"},
        {2407, "TX Power Alignment (Low)"},
        {2409, "Max Deviation Alignment (Wide)"},
        {2410, "Max Deviation Alignment (Narrow)"},
        {2413, "CTCSS Deviation Alignment (Wide)"},
        {2414, "CTCSS Deviation Alignment (Narrow)"},
        {2415, "DCS Deviation Alignment (Wide)"},
        {2416, "DCS Deviation Alignment (Narrow)"},
        {2423, "Frequency Alignment"},
        {2424, "Sequential Tone Deviation Alignment"},
        {2425, "DTMF Alignment"},
    };
    std::vector<std::string> titles;
    std::vector<std::function<bool()>> steps;
    for (const auto& [id, title] : items) {
        // The id is copied into the step because the steps run long after this loop has moved on;
        // the rest is captured by reference and lives until the end of the test.
        steps.push_back([&, id = id] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(id));
            return true;
        });
        steps.push_back([&] {
            wxDialog* sub = Top();
            // While the main dialog is still on top the click has not been handled yet, so the
            // step waits. Without this test it would cancel the main dialog itself.
            if (!sub || sub == &dialog) return false;
            titles.push_back(std::string(sub->GetTitle().utf8_str()));
            Click(sub->FindWindow(wxID_CANCEL));
            return true;
        });
    }
    steps.push_back([&] {
        if (Top() != &dialog) return false;
        dialog.EndModal(wxID_CANCEL);
        return true;
    });
    Script script(steps);
    dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    // Comparing the whole lists catches a wrong dialog, a missing one and a wrong order in one
    // check.
    std::vector<std::string> expected;
    for (const auto& item : items) expected.push_back(item.second);
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(dialog.Image(), before);
    // Opening and cancelling must start no operation and leave the radio receiving, even for the
    // items that can transmit.
    EXPECT_EQ(views, 0);
    EXPECT_FALSE(sim.Alignment().transmitting);
}

// Runs the same open-and-OK pair twice and takes a copy of the image in between. The reference is
// that copy and not the starting image, because the first OK is allowed to change something.
TEST_F(AlignmentItemsWin, MaxDeviationOkTwiceWithoutEditsChangesNothingTheSecondTime) {
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    CloneImage afterFirst;
    // Appends to the list it is given. Both queued steps refer to the dialog of this test by
    // reference, so the helper can be called again to queue a second identical round.
    auto openAndOk = [&](std::vector<std::function<bool()>>& steps) {
        steps.push_back([&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(2409));
            return true;
        });
        steps.push_back([&] {
            auto* maxDev = Top<MaxDeviationDlg>();
            if (!maxDev) return false;
            Click(maxDev->FindWindow(wxID_OK));
            return true;
        });
    };
    std::vector<std::function<bool()>> steps;
    openAndOk(steps);
    steps.push_back([&] {
        // The main dialog is on top again only after the OK has closed the item dialog, so the
        // image copied here already holds the result of the first round.
        if (Top() != &dialog) return false;
        afterFirst = dialog.Image();
        return true;
    });
    openAndOk(steps);
    steps.push_back([&] {
        if (Top() != &dialog) return false;
        dialog.EndModal(wxID_CANCEL);
        return true;
    });
    Script script(steps);
    dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    // One operation for each OK: the second one still runs, although it has nothing new to store.
    EXPECT_EQ(views, 2);
    EXPECT_EQ(dialog.Image(), afterFirst);
}

// Follows one squelch item through four nested dialogs: SQL, generator settings, result, and back
// to SQL. Twenty status replies are prepared with noise 90, 10 and eighteen times 50. Without the
// highest and the lowest, 900 / 18 gives the level 50.
TEST_F(AlignmentItemsWin, SquelchStartMeasuresStoresTheLevelAndOkWritesIt) {
    std::vector<std::array<std::uint8_t, 6>> readings;
    for (int i = 0; i < 20; ++i)
        readings.push_back({0, static_cast<std::uint8_t>(i == 0 ? 90 : i == 1 ? 10 : 50), 77, 0, 0, 0});
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    std::string current, measured, shown;
    Script script({
        [&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(2420));
            return true;
        },
        [&] {  // "Start" of TI NSQ(W)
            auto* sql = Top<SquelchDlg>();
            if (!sql) return false;
            Click(sql->FindWindow(SquelchDlg::IDC_START));
            return true;
        },
        [&] {  // the generator settings: OK measures
            auto* sg = Top<SquelchTuneDlg>();
            if (!sg) return false;
            // "Start" has already moved the radio to the item's alignment point when the generator
            // settings appear; the measurement itself has not begun.
            EXPECT_EQ(sim.Alignment().point, 7);
            // Queued directly before the OK that measures, so that the twenty replies go to the
            // measurement and not to an earlier status read.
            sim.QueueStatus(readings);
            Click(sg->FindWindow(wxID_OK));
            return true;
        },
        [&] {
            auto* resultDlg = Top<SquelchResultDlg>();
            if (!resultDlg) return false;
            // Both labels have to be read before the click, because OK closes the result dialog
            // and its controls go with it.
            current = Label(resultDlg, ResultDlg::IDC_CURRENT);
            measured = Label(resultDlg, ResultDlg::IDC_NEW);
            Click(resultDlg->FindWindow(wxID_OK));
            return true;
        },
        [&] {
            auto* sql = Top<SquelchDlg>();
            if (!sql) return false;
            // Accepting the result only changes the row. The text is taken here, before this
            // dialog's own OK sends the level to the radio.
            shown = std::string(sql->Data(0)->GetLabel().utf8_str());
            Click(sql->FindWindow(wxID_OK));
            return true;
        },
        EndStep(dialog),
    });
    dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    EXPECT_EQ(current, std::to_string(working[0x3C]));
    EXPECT_EQ(measured, "50");
    EXPECT_EQ(shown, "50");
    // The level is followed to both of its destinations, the image held by the main dialog and the
    // memory of the simulated radio. A write that reached just one of them would fail here.
    EXPECT_EQ(dialog.Image()[0x3C], 50);
    EXPECT_EQ(sim.Memory()[0x3C], 50);  // operation 21
    // Measuring and accepting the result ask for no view; the single one belongs to the write
    // behind the OK of the SQL dialog.
    EXPECT_EQ(views, 1);
}

// Uses the "Start" of row 5 and has the radio refuse command 0x31, the status read, during the
// measurement. The generator dialog must report the error and stay, with no result dialog on top
// of it.
TEST_F(AlignmentItemsWin, AFailedSquelchReadReportsAndStoresNothing) {
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    Script script({
        [&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(2420));
            return true;
        },
        [&] {
            auto* sql = Top<SquelchDlg>();
            if (!sql) return false;
            Click(sql->FindWindow(SquelchDlg::IDC_START + 5));
            return true;
        },
        [&] {
            auto* sg = Top<SquelchTuneDlg>();
            if (!sg) return false;
            sim.SetFaults({Fault{FaultKind::Nak, 3, -1, 0x31}});
            Click(sg->FindWindow(wxID_OK));
            return true;
        },
        [&] {  // the error, and the generator dialog still open
            // The message is the sign that the measurement has given up, so the window checks wait
            // for it. Made earlier, they would pass while readings were still being taken.
            if (messages.Count() < 1) return false;
            EXPECT_EQ(messages.Last().text, "Cmd Request Error!");
            EXPECT_EQ(Top<SquelchResultDlg>(), nullptr);
            auto* sg = Top<SquelchTuneDlg>();
            if (!sg) return false;
            // The refusals end before the dialogs are cancelled, so nothing sent while closing can
            // bring up a second error.
            sim.ClearFaults();
            Click(sg->FindWindow(wxID_CANCEL));
            return true;
        },
        CancelStep<SquelchDlg>(),
        EndStep(dialog),
    });
    // Still the starting image: the steps cannot run until ShowModal starts the event loop.
    const CloneImage before = working;
    dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    EXPECT_EQ(dialog.Image(), before);
}

// The simulated signal peaks at tuning value 120 with level 200 and falls by 1 for each value away
// from it. In steps of 10 the search meets 120 exactly, reads 190 at 130 and stops there, so 120
// is what it offers.
TEST_F(AlignmentItemsWin, AutoTuneOffersThePeakAndTheRowTakesIt) {
    sim.SetRssiCurve({120, 200, 1, 90});
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    int row0 = -1;
    std::string current, offered;
    Script script({
        [&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(2403));
            return true;
        },
        [&] {  // "Auto" on row 0, step 10
            auto* rx = Top<RxSensitivityDlg>();
            if (!rx) return false;
            // ChangeValue sets the text without raising a text event. The step therefore has to be
            // taken from the field when "Auto" is clicked.
            dynamic_cast<wxTextCtrl*>(rx->FindWindow(SixteenPointDlg::IDC_STEP))->ChangeValue("10");
            Click(rx->Ptt(0));
            return true;
        },
        [&] {
            auto* search = Top<RxTuneSearchDlg>();
            if (!search) return false;
            Click(search->FindWindow(wxID_OK));
            return true;
        },
        [&] {
            auto* confirm = Top<RxTuneResultDlg>();
            // A failed search shows a message and no result dialog, which would look like a script
            // that merely got stuck. Its text is added to the test output to tell the two apart.
            if (messages.Count() > 0) ADD_FAILURE() << messages.Last().text;
            if (!confirm) return false;
            current = Label(confirm, ResultDlg::IDC_CURRENT);
            offered = Label(confirm, ResultDlg::IDC_NEW);
            Click(confirm->FindWindow(wxID_OK));
            return true;
        },
        [&] {
            auto* rx = Top<RxSensitivityDlg>();
            if (!rx) return false;
            // Read from the open dialog, because the Cancel that follows drops the row's value
            // without storing it.
            row0 = rx->Frame().Value(0);
            Click(rx->FindWindow(wxID_CANCEL));
            return true;
        },
        EndStep(dialog),
    });
    dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    EXPECT_EQ(offered, "120");
    EXPECT_EQ(row0, 120);
    // The search leaves the radio at the last value it tried, 130. Finding 120 here shows that
    // accepting the offer sent the value again.
    EXPECT_EQ(sim.Alignment().adjustValue, 120);  // the row's new value went out
}

// The transmit indicator and the frequency unit are common words: a loaded
// language names them.
TEST_F(AlignmentItemsWin, TheIndicatorAndTheFrequencyUnitSpeakTheLoadedLanguage) {
    SetProfilePath(folder.path() / "settings.xml");
    const auto language = folder.path() / "ja.xml";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadLanguage opens it.
    std::ofstream(language) << R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="ja">
  <Common>
    <RID_70008><base>MHz</base><string>メガヘルツ</string></RID_70008>
    <RID_70015><base>RX</base><string>受信</string></RID_70015>
    <RID_70016><base>TX</base><string>送信</string></RID_70016>
  </Common>
</Language>
)";
    ASSERT_TRUE(Lang::LoadLanguage(language));
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    // Kept across several steps: the pointer is set once the dialog is on top and is used only
    // until the step that cancels it.
    MaxDeviationDlg* maxDev = nullptr;
    std::vector<std::string> indicator;
    std::string frequency;
    Script script({
        [&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(2409));  // "Max Dev(W)"
            return true;
        },
        [&] {
            maxDev = Top<MaxDeviationDlg>();
            if (!maxDev) return false;
            indicator.push_back(Label(maxDev, SixteenPointDlg::IDC_INDICATOR));
            Click(maxDev->FindWindow(MaxDeviationDlg::IDC_SINGLE));
            return true;
        },
        [&] {
            // The switch to single adjustment has to take effect before a row button is clicked.
            if (maxDev->Frame().Type() != AlignmentFrame::AdjType::Single) return false;
            Click(maxDev->Ptt(3));
            return true;
        },
        [&] {
            // The same button keys up and stops. Each step waits for the transmit state to change
            // before it reads the indicator, otherwise it could still see the text of the state
            // before.
            if (!maxDev->Frame().Transmitting()) return false;
            indicator.push_back(Label(maxDev, SixteenPointDlg::IDC_INDICATOR));
            Click(maxDev->Ptt(3));
            return true;
        },
        [&] {
            if (maxDev->Frame().Transmitting()) return false;
            indicator.push_back(Label(maxDev, SixteenPointDlg::IDC_INDICATOR));
            Click(maxDev->FindWindow(wxID_CANCEL));
            return true;
        },
        [&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(2403));  // "RX Sensitivity"
            return true;
        },
        [&] {  // "Auto" on row 0 opens the generator settings
            auto* rx = Top<RxSensitivityDlg>();
            if (!rx) return false;
            Click(rx->Ptt(0));
            return true;
        },
        [&] {
            auto* search = Top<RxTuneSearchDlg>();
            if (!search) return false;
            frequency = Label(search, SgSettingDlg::IDC_FREQUENCY);
            Click(search->FindWindow(wxID_CANCEL));
            return true;
        },
        CancelStep<RxSensitivityDlg>(),
        EndStep(dialog),
    });
    dialog.ShowModal();
    // Language and settings path apply to the whole process. They are reset ahead of the checks so
    // that the tests that follow do not run with them.
    Lang::LoadLanguage({});
    SetProfilePath({});
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    EXPECT_EQ(indicator, (std::vector<std::string>{"受信", "送信", "受信"}));
    // The sizes are UTF-8 bytes: one space and five katakana of three bytes each make 16. More
    // than 17 bytes in total means that at least two characters of the number stand in front of
    // the unit.
    EXPECT_TRUE(frequency.size() > 17 && frequency.substr(frequency.size() - 16) == " メガヘルツ") << frequency;
}

// OK and Cancel carry the toolkit's ids; their texts are those the
// language gives the template's OK (1) and Cancel (2) of each dialog's text
// number.
TEST_F(AlignmentItemsWin, OkAndCancelSpeakTheLanguageOfTheirDialogNumber) {
    using Open = std::function<std::unique_ptr<wxDialog>()>;
    const Tuning::Request request{};
    // Each case holds a function and not a dialog, because this table is set up before the
    // language is loaded, while the dialogs have to be built after it.
    const struct {
        const char* dialog;
        int number;
        Open open;
    } cases[] = {
        {"alignment main", 205,
         [&] {
             return std::make_unique<AlignmentMainDlg>(top.frame, working, backup, shared.get(), Views());
         }},
        {"DTMF (single point)", 298,
         [&] { return std::make_unique<DtmfDeviationDlg>(top.frame, working, shared.get(), Views()); }},
        {"Max Dev narrow (sixteen points)", 276,
         [&] { return std::make_unique<MaxDeviationDlg>(top.frame, working, 1, shared.get(), Views()); }},
        {"SQL", 233, [&] { return std::make_unique<SquelchDlg>(top.frame, working, shared.get(), Views()); }},
        {"SQL generator settings, TI NSQ(N)", 286,
         [&] { return std::make_unique<SquelchTuneDlg>(top.frame, working, 1, shared.get()); }},
        {"Auto Tuning result", 307, [&] { return std::make_unique<RxTuneResultDlg>(top.frame, request); }},
    };
    // These are the template's ids used in the text keys. The controls themselves are looked up by
    // wxID_OK and wxID_CANCEL further down.
    const std::pair<int, std::string> buttons[] = {{1, "OK"}, {2, "Cancel"}};
    std::string entries;
    for (const auto& c : cases)
        for (const auto& [id, base] : buttons) {
            // Every text ends in the number of its dialog, for example "OK 205" for the main
            // dialog. A dialog that asks for another dialog's text then shows the wrong number.
            const std::string rid = "RID_" + std::to_string(MakeRID(0, c.number, id));
            entries += "    <" + rid + "><base>" + base + "</base><string>" + base + " " +
                       std::to_string(c.number) + "</string></" + rid + ">\n";
        }
    const LanguageFixtures::ScopedLanguage language("  <Alignment>\n" + entries + "  </Alignment>\n");
    ASSERT_TRUE(language.Loaded());
    for (const auto& c : cases) {
        const auto dialog = c.open();
        // A button that does not exist gives "(none)", so the check fails with the dialog's name
        // and the loop goes on to the next case.
        const auto caption = [&](int id) {
            wxWindow* button = dialog->FindWindow(id);
            return button ? std::string(button->GetLabel().utf8_str()) : std::string("(none)");
        };
        const std::string number = std::to_string(c.number);
        EXPECT_EQ(caption(wxID_OK), "OK " + number) << c.dialog;
        EXPECT_EQ(caption(wxID_CANCEL), "Cancel " + number) << c.dialog;
    }
}

// Two rounds of three steps: type a value, click into another field, read what is left. They show
// both ends of the range, 11 becoming 10 and 0 becoming 1.
TEST_F(AlignmentItemsWin, TheAutoStepIsClampedWhenItsFieldIsLeft) {
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    std::vector<std::string> left;
    wxTextCtrl* step = nullptr;
    auto typeThenLeave = [&](const char* text) {
        // The text is copied because the helper's parameter is gone when the step runs; step and
        // the other locals of the test are shared by reference with the steps that follow.
        return [&, text] {
            auto* rx = Top<RxSensitivityDlg>();
            if (!rx) return false;
            step = dynamic_cast<wxTextCtrl*>(rx->FindWindow(SixteenPointDlg::IDC_STEP));
            // The click gives the field the focus it is to lose later. ChangeValue raises no text
            // event, so a corrected value can only come from leaving the field.
            Click(step);
            step->ChangeValue(text);
            return true;
        };
    };
    auto leave = [&] {
        return [&] {
            // Focus may arrive some time after the click. Clicking elsewhere before that would not
            // leave the field, and nothing would be clamped.
            if (wxWindow::FindFocus() != step) return false;
            Click(Top<RxSensitivityDlg>()->Edit(0));
            return true;
        };
    };
    auto read = [&] {
        return [&] {
            // As long as the field has the focus its text is still the typed one, so reading waits
            // until the focus has moved.
            if (wxWindow::FindFocus() == step) return false;
            left.push_back(std::string(step->GetValue().utf8_str()));
            return true;
        };
    };
    Script script({
        [&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(2403));
            return true;
        },
        typeThenLeave("11"), leave(), read(), typeThenLeave("0"), leave(), read(),
        [&] {
            auto* rx = Top<RxSensitivityDlg>();
            Click(rx->FindWindow(wxID_CANCEL));
            return true;
        },
        EndStep(dialog),
    });
    dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    EXPECT_EQ(left, (std::vector<std::string>{"10", "1"}));
}

// The value has to be changed first, since an unchanged image proves nothing if there was nothing
// to store. Only then is the write refused, and the dialog must survive it with the image as it
// was.
TEST_F(AlignmentItemsWin, AFailedItemWriteKeepsTheSinglePointDialogOpenAndTheImage) {
    const CloneImage before = working;
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    bool stayedOpen = false;
    int initial = -1;
    TroughClick trough;
    Script script({
        [&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(2425));  // DTMF
            return true;
        },
        [&] {  // a click in the trough moves the value
            auto* dtmf = Top<DtmfDeviationDlg>();
            if (!dtmf) return false;
            initial = dtmf->Model().Value();
            const int width = dtmf->ScrollBar()->GetSize().x;
            // Clicks on the side that has room: above 7 near the left end, otherwise near the
            // right end. A value already at its limit, such as 15 of 0 to 15, would not move if
            // clicked towards that limit.
            trough.Send(dtmf->ScrollBar(), initial > 7 ? width / 10 : width * 9 / 10);
            return true;
        },
        [&] {
            auto* dtmf = Top<DtmfDeviationDlg>();
            if (!dtmf || !trough.Done(dtmf->Model().Value() != initial)) return false;
            // Set this late so that opening the dialog and moving the value still work; the
            // refusal meets the write started by OK.
            sim.SetFaults({Fault{FaultKind::Nak, 0, -1, 0xF1}});
            Click(dtmf->FindWindow(wxID_OK));
            return true;
        },
        [&] {  // the write has failed
            // The destroyed view shows that the operation is over. Looking at the dialog sooner
            // would find it open simply because the write was still running.
            if (viewsEnded < 1) return false;
            auto* dtmf = Top<DtmfDeviationDlg>();
            stayedOpen = dtmf != nullptr;
            sim.ClearFaults();
            if (dtmf) Click(dtmf->FindWindow(wxID_CANCEL));
            return true;
        },
        EndStep(dialog),
    });
    dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialog.Image(), before);
}

// A radio that stops answering must not hold an alignment dialog open:
// Cancel and the close box send nothing to a receiving radio and close; a
// transmitting one is sent the stop, and when that fails the dialog says the
// radio may still be in test mode, and closes.
struct DeadRadioCase {
    // Becomes the end of the test's name, so it has to be unique and may hold only letters, digits
    // and underscores.
    const char* name;
    int button;
    bool transmitting;
    bool closeBox;
};
const DeadRadioCase kDeadRadioCases[] = {
    {"sixteen_receiving_cancel", 2409, false, false}, {"sixteen_receiving_close_box", 2409, false, true},
    {"sixteen_transmitting_cancel", 2409, true, false}, {"sixteen_transmitting_close_box", 2409, true, true},
    {"single_receiving_cancel", 2425, false, false},   {"single_transmitting_close_box", 2425, true, true},
};
class DeadRadioWin : public AlignmentItemsWin, public ::testing::WithParamInterface<DeadRadioCase> {};

TEST_P(DeadRadioWin, CancelAndTheCloseBoxCloseTheDialogWhenTheRadioStopsAnswering) {
    const DeadRadioCase& c = GetParam();
    const CloneImage before = working;
    AlignmentMainDlg dialog(top.frame, working, backup, shared.get(), Views());
    wxDialog* sub = nullptr;
    // Asks the frame or the model behind whichever kind of dialog is open, so that one test body
    // serves both kinds. Before a dialog is open the casts give null and the answer is false.
    const auto transmitting = [&] {
        if (auto* sixteen = dynamic_cast<SixteenPointDlg*>(sub)) return sixteen->Frame().Transmitting();
        if (auto* single = dynamic_cast<SinglePointDlg*>(sub)) return single->Model().Transmitting();
        return false;
    };
    std::chrono::steady_clock::time_point closedAt;
    bool closed = false;
    std::vector<std::vector<int>> heard;
    Script script({
        [&] {
            if (Top() != &dialog) return false;
            Click(dialog.Button(c.button));
            return true;
        },
        [&] {
            sub = Top();
            if (!sub || sub == &dialog) return false;
            if (c.transmitting) {
                auto* sixteen = dynamic_cast<SixteenPointDlg*>(sub);
                Click(sixteen ? sixteen->Ptt(7) : static_cast<SinglePointDlg*>(sub)->Ptt());
            }
            return true;
        },
        [&] {
            // For a transmitting case this waits until the key-up is complete; a receiving case
            // passes at once. The fault must not hit the key-up itself.
            if (transmitting() != c.transmitting) return false;
            // Power lost at the next frame: the radio hears it, then nothing.
            sim.SetFaults({Fault{FaultKind::Stall, 0, -1, 0}});
            // The commands of opening and keying up are dropped here, so the log and the message
            // count describe the closing alone.
            sim.ClearLog();
            messages.Clear();
            closedAt = std::chrono::steady_clock::now();
            // Close raises the same close event as the box in the title bar, while the button goes
            // through a real click.
            if (c.closeBox)
                sub->Close();
            else
                Click(sub->FindWindow(wxID_CANCEL));
            return true;
        },
        [&] {
            closed = Top() == &dialog;
            // The close waits the dead radio's budgets out: room for a busy machine.
            if (!closed && std::chrono::steady_clock::now() - closedAt < std::chrono::seconds(60)) return false;
            heard = AlignCommands(sim);
            // After 60 seconds the dialog is ended by force, so that the test fails on closed
            // instead of hanging in the modal loop.
            if (!closed) static_cast<wxDialog*>(Top())->EndModal(wxID_CANCEL);
            return true;
        },
        EndStep(dialog),
    });
    dialog.ShowModal();
    EXPECT_TRUE(script.Done()) << "stopped at step " << script.Step();
    EXPECT_TRUE(closed) << "the dialog stayed open";
    EXPECT_EQ(dialog.Image(), before);
    if (c.transmitting) {
        EXPECT_FALSE(heard.empty()) << "no stop was sent to the transmitting radio";
        // Stops the test when there is not exactly one message, because the next line reads the
        // last one.
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_NE(messages.Last().text.find("test mode"), std::string::npos) << messages.Last().text;
    } else {
        EXPECT_TRUE(heard.empty()) << "a command was sent to a receiving radio";
        // The message text is evaluated only when the comparison fails, that is, when there is a
        // message to read.
        EXPECT_EQ(messages.Count(), 0u) << messages.Last().text;
    }
}
INSTANTIATE_TEST_SUITE_P(Radio, DeadRadioWin, ::testing::ValuesIn(kDeadRadioCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Low3 and Low1 keep no value on any variant: their buttons are disabled
// everywhere (the special variant's TX Power(H) opens Low3).
TEST_F(AlignmentItemsWin, NoVariantOffersAPowerLevelItCannotStore) {
    // A copy of the working image is turned into the special variant. The masks touch just the
    // bits concerned: the last one sets the high nibble to 5 and keeps the low one.
    CloneImage special = working;
    special[0x2400] = static_cast<std::uint8_t>(special[0x2400] & ~0x30);
    special[0x2402] = 0x83;
    special[0x03] = 2;
    special[0x2406] = static_cast<std::uint8_t>((special[0x2406] & 0x0F) | 0x50);
    ASSERT_TRUE(Model::IsSpecialVariant(special));
    // Neither dialog is shown; the buttons already have their enabled state after construction.
    // Having both at once lets one table compare the variants.
    AlignmentMainDlg onSpecial(top.frame, special, backup, shared.get(), Views());
    AlignmentMainDlg onOther(top.frame, working, backup, shared.get(), Views());
    struct Case {
        int id;
        bool onSpecial, onOther;
    };
    // Only 2405 differs between the two: disabled on the special variant and enabled elsewhere.
    const Case cases[] = {{2405, false, true}, {2406, false, false}, {2407, true, true}, {2408, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(onSpecial.Button(c.id)->IsEnabled(), c.onSpecial) << c.id;
        EXPECT_EQ(onOther.Button(c.id)->IsEnabled(), c.onOther) << c.id;
    }
}

}  // namespace
