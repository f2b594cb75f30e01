// Window tests of the dialog utilities: combo boxes from item lists,
// clearing controls, the clipboard, window placement and the grid's popup
// point and key filter.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "DisplayKeyboard.h"
#include "GridText.h"
#include "RealInput.h"
#include "ShellCommand.h"
#include "WinTestUtil.h"
#include "image/TestHost.h"
#include "profile/SettingsFile.h"
#include "ui/GridControl.h"
#include "ui/PrintSurface.h"
#include "ui/ToolkitDiagnostics.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

namespace {
const ST_DISPDATA kList[] = {{1, "Disable", ""}, {0, "Enable", ""}, {-1, "", ""}};
}

TEST(UiUtilWin, ComboFillAndValueOnChoiceAndComboBox) {
    TestFrame f;
    auto* choice = new wxChoice(f.frame, 2103);
    auto* combo =
        new wxComboBox(f.frame, 2104, "", wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
    for (wxItemContainer* box :
         {static_cast<wxItemContainer*>(choice), static_cast<wxItemContainer*>(combo)}) {
        UiUtil::FillComboFromTable(*box, kList, 0);
        EXPECT_EQ(box->GetCount(), 2u);
        EXPECT_EQ(UiUtil::GetComboText(*box), "Enable");
        EXPECT_EQ(UiUtil::GetComboValue(*box, kList), 0);
        UiUtil::FillComboFromTable(*box, kList, 7);  // no row has it: the first item
        EXPECT_EQ(UiUtil::GetComboValue(*box, kList), 1);
        box->SetSelection(wxNOT_FOUND);
        EXPECT_EQ(UiUtil::GetComboText(*box), "");
        EXPECT_EQ(UiUtil::GetComboValue(*box, kList), -1);
    }
    const ST_DISPDATA endFirst[] = {{-1, "", ""}};
    UiUtil::FillComboFromTable(*choice, endFirst, 0);
    EXPECT_EQ(choice->GetCount(), 0u);
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

// A gesture's steps run in their order even when a step's time comes while
// the one before it is still starting (making a simulator lets the program
// run): a press never comes before the move to its place.
TEST(RealInputWin, MouseStepsRunInTheirOrderWhenTheirTimesComeTogether) {
    TestFrame frame;
    for (int round = 0; round < 5; ++round) {
        std::vector<int> order;
        std::vector<RealInput::MouseSteps::Step> steps;
        for (int i = 0; i < 8; ++i) steps.push_back([&order, i](wxUIActionSimulator&) { order.push_back(i); });
        RealInput::MouseSteps gesture(std::move(steps), 1);
        ASSERT_TRUE(RealInput::WaitFor([&] { return gesture.Started(); }));
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "round " << round;
    }
}

// A click sent again lands twice on a button that toggles, so a click is
// sent again only when the button never saw its press: not when the press
// was read and the toolkit kept the release (here the button is disabled by
// its press), but when the click landed on a window put over the button for
// a moment.
TEST(RealInputWin, AClickIsSentAgainOnlyWhenTheWindowNeverSawItsPress) {
    TestFrame frame;
    auto* button = new wxButton(frame.frame, wxID_ANY, "Toggle", wxPoint(100, 100), wxSize(120, 40));
    int presses = 0, clicks = 0;
    button->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
        ++presses;
        event.Skip();
    });
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    RealInput::Settle();

    {  // the press read, the release not
        bool disable = true;
        auto disableOnPress = [&](wxMouseEvent& event) {
            if (disable) button->Disable();
            event.Skip();
        };
        button->Bind(wxEVT_LEFT_DOWN, disableOnPress);
        RealInput::SentClick click(button);
        EXPECT_TRUE(click.Wait());
        EXPECT_EQ(click.Sends(), 1);
        EXPECT_EQ(presses, 1);
        disable = false;
        button->Enable();
        button->Unbind(wxEVT_LEFT_DOWN, disableOnPress);
    }

    {  // a window of another client over the button took the first click
        presses = clicks = 0;
        const wxRect r = button->GetScreenRect();
        GtkWidget* cover = gtk_window_new(GTK_WINDOW_POPUP);
        gtk_window_move(GTK_WINDOW(cover), r.x - 10, r.y - 10);
        gtk_window_resize(GTK_WINDOW(cover), r.width + 20, r.height + 20);
        gtk_widget_show(cover);
        ASSERT_TRUE(RealInput::WaitFor([cover] { return gtk_widget_get_mapped(cover); }));
        RealInput::Settle(200);
        wxTimer uncover;
        uncover.Bind(wxEVT_TIMER, [cover](wxTimerEvent&) { gtk_widget_hide(cover); });
        RealInput::SentClick click(button);
        uncover.StartOnce(500);
        EXPECT_TRUE(click.Wait());
        EXPECT_EQ(click.Sends(), 2);
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(clicks, 1);
        gtk_widget_destroy(cover);
    }
}

TEST(UiUtilWin, ClearControlsAndGridCells) {
    TestFrame f;
    auto* page = new wxPanel(f.frame);
    auto* choice = new wxChoice(page, 2101);
    UiUtil::FillComboFromTable(*choice, kList, 0);
    auto* edit = new wxTextCtrl(page, 2301, "TAG");
    auto* check = new wxCheckBox(page, 2201, "Over Write");
    check->SetValue(true);
    auto* label = new wxStaticText(page, 2001, "Caption");
    const int ids[] = {2101, 2301, 2201, 2001, 4999};
    UiUtil::ClearControls(page, ids);
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(edit->GetValue(), "");
    EXPECT_FALSE(check->GetValue());
    EXPECT_EQ(label->GetLabel(), "Caption");
    EXPECT_TRUE(UiUtil::IsComboBox(choice));
    EXPECT_TRUE(UiUtil::IsEditControl(edit));
    EXPECT_TRUE(UiUtil::IsButtonControl(check));
    EXPECT_FALSE(UiUtil::IsButtonControl(label));

    UiUtil::SetDlgItemInt(page, 2301, -42);
    EXPECT_EQ(edit->GetValue(), "-42");
}

TEST(UiUtilWin, TextsAndHelpWithoutLanguageOrHelpFile) {
    TestFrame f;
    auto* page = new wxPanel(f.frame, 354);
    auto* label = new wxStaticText(page, 2001, "Power ON TA&G");
    auto* edit = new wxTextCtrl(page, 2301, "ABC");
    UiUtil::TranslateWindowTexts(page, 354);
    EXPECT_EQ(label->GetLabel(), "Power ON TA&G");  // built-in text stays
    EXPECT_EQ(edit->GetValue(), "ABC");

    std::vector<int> opened;
    auto& hooks = UiHooks::Current();
    hooks.openHelp = [&](wxWindow*, int rid) { opened.push_back(rid); };
    hooks.hasHelpTopic = [](int rid) { return rid == 3542301; };
    edit->SetFocus();
    ProcessQueued();
    ASSERT_EQ(wxWindow::FindFocus(), edit);
    UiUtil::ShowHelpForFocus(page, 354);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], 3542301);
    UiUtil::ShowContextHelp(page, 354);  // focus not on Help: nothing
    EXPECT_EQ(opened.size(), 1u);
    label->SetFocus();
    UiUtil::ShowHelpForFocus(page, 354);  // no topic of its own: the dialog's
    EXPECT_EQ(opened.back(), 3540000);
    hooks = {};
}

TEST(UiUtilWin, ClipboardRoundTrip) {
    TestFrame f;
    ASSERT_TRUE(Clipboard::CopyText(f.frame, "146.52000\t-\r\nCH01"));
    EXPECT_EQ(Clipboard::PasteText(f.frame), "146.52000\t-\r\nCH01");
    ASSERT_TRUE(Clipboard::CopyText(f.frame, "ЖЁЛТЫЙ"));
    EXPECT_EQ(Clipboard::PasteText(f.frame), "ЖЁЛТЫЙ");
}

TEST(UiUtilWin, PlacementSavedAndRestoredStaysInTheWorkArea) {
    TempDir dir;
    SetProfilePath(dir.path() / "settings.xml");
    TestFrame f;
    const wxRect area = wxDisplay(0u).GetClientArea();
    f->SetSize(area.x + 40, area.y + 30, 300, 200);
    WindowPlacement::Save(f.frame, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, "Emergency");
    const std::string saved = GetProfileString("Emergency", "Position", "");
    EXPECT_FALSE(saved.empty());

    WindowPlacement::Rect rect{0, 0, 100, 100};
    WindowPlacement::Restore(rect, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, 150, 120,
                             "Emergency");
    EXPECT_EQ(rect.width, 300);
    EXPECT_EQ(rect.height, 200);
    int x = 0, y = 0;
    ASSERT_TRUE(WindowPlacement::ParsePair(saved, x, y));
    EXPECT_EQ(rect.left, x);
    EXPECT_EQ(rect.top, y);

    // A position far beyond the screen comes back inside the work area.
    WriteProfileString("Emergency", "Position", "100000,100000");
    WindowPlacement::RestoreWindow(f.frame, WindowPlacement::FlagPosition, 0, 0, "Emergency");
    const wxRect r = f->GetRect();
    EXPECT_LE(r.GetRight(), area.GetRight());
    EXPECT_LE(r.GetBottom(), area.GetBottom());
    EXPECT_GE(r.x, area.x);
    EXPECT_GE(r.y, area.y);

    auto* grid = new GridControl(f.frame, 1013, wxDefaultPosition, wxSize(300, 200));
    grid->SetCols(3);
    grid->SetRows(2);
    const WindowPlacement::WidthDefault table[] = {{0, 34}, {0, 83}, {1, 20}};
    WindowPlacement::LoadGridWidths(*grid, "Tone2_System", table);
    EXPECT_EQ(grid->GetDesignColWidth(1), 83);
    grid->SetDesignColWidth(1, 60);
    WindowPlacement::SaveGridWidths(*grid, "Tone2_System");
    EXPECT_EQ(GetProfileString("Tone2_System", "Grid_Width", ""), "510,900,300,");
    grid->SetDesignColWidth(1, 20);
    WindowPlacement::LoadGridWidths(*grid, "Tone2_System", table);
    EXPECT_EQ(grid->GetDesignColWidth(1), 60);
    SetProfilePath({});
}

TEST(UiUtilWin, PopupPointIsTheCurrentCellsCorner) {
    TestFrame f;
    // On a panel: a frame sizes its only child to its client area, also late.
    auto* panel = new wxPanel(f.frame);
    auto* grid = new GridControl(panel, 1013, wxPoint(0, 0), wxSize(300, 300));
    grid->SetCols(4);
    grid->SetRows(6);
    grid->SetFixedRows(1);
    for (int c = 0; c < 4; ++c) grid->SetDesignColWidth(c, 100);
    for (int r = 0; r < 6; ++r) grid->SetDesignRowHeight(r, 20);
    grid->SetRow(2);
    grid->SetCol(1);
    WaitLaidOut(grid);
    const wxRect rect = grid->GetScreenRect();
    wxPoint p = UiUtil::GridPopupPoint(*grid);
    EXPECT_EQ(p.x, rect.x + 200);
    EXPECT_EQ(p.y, rect.y + 60);
    grid->SetColHidden(0, true);
    p = UiUtil::GridPopupPoint(*grid);
    EXPECT_EQ(p.x, rect.x + 100);
    // Wider than the grid: the right edge.
    grid->SetColHidden(0, false);
    grid->SetDesignColWidth(0, 400);
    p = UiUtil::GridPopupPoint(*grid);
    EXPECT_EQ(p.x, rect.x + rect.width);
}

TEST(FlexGridWin, EditorKeyFilterDropsAndChangesKeys) {
    TestFrame f;
    auto* grid = new GridControl(f.frame, 1013, wxDefaultPosition, wxSize(400, 300));
    grid->SetCols(3);
    grid->SetRows(4);
    grid->SetFixedRows(1);
    SetCellText(*grid, 2, 1, "");
    std::vector<int> keys;
    grid->Hooks().editStarting = [&](int, int) {
        grid->SetEditMaxLength(4);
        return true;
    };
    grid->Hooks().editorChar = [&](int, int, int key) {
        keys.push_back(key);
        if (key >= 'a' && key <= 'f') return key - ('a' - 'A');  // hexadecimal, upper case
        if (!(key >= '0' && key <= '9') && !(key >= 'A' && key <= 'F') && key != WXK_BACK) return 0;
        return key;
    };
    grid->SetRow(2);
    grid->SetCol(1);
    grid->EditCell();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    wxGridCellEditorPtr cellEditor(grid->GetCellEditor(2, 1));
    wxWindow* editor = cellEditor->GetControl();
    ASSERT_NE(editor, nullptr);
    auto* text = dynamic_cast<wxTextCtrl*>(editor);
    ASSERT_NE(text, nullptr);
    for (int key : {'a', 'x', 'B'}) {
        wxKeyEvent ev(wxEVT_CHAR);
        ev.m_keyCode = key;
        ev.m_uniChar = key;
        ev.SetEventObject(text);
        text->ProcessWindowEvent(ev);
    }
    EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 'B'}));
    // The changed key was typed by the grid; the dropped one left no trace.
    // (An unchanged key is typed by the native control, which a synthetic
    // event does not reach.)
    EXPECT_EQ(grid->EditorText(), "A");
    grid->DisableCellEditControl();
}

// What the toolkit logs reaches the diagnostics, never a box of its own that
// waits for the program to idle or end: an error counts as a complaint, a
// warning is written out, information stays quiet.
TEST(ToolkitDiagnosticsWin, TheToolkitsLoggedErrorsAreComplaints) {
    std::vector<ToolkitDiagnostics::Complaint> heard;
    ToolkitDiagnostics::Install([&](const ToolkitDiagnostics::Complaint& complaint) { heard.push_back(complaint); });
    wxLogError("no browser for %s", "an address");
    wxLogWarning("a warning");
    wxLogMessage("for information");
    wxLog::FlushActive();
    ToolkitDiagnostics::Install([](const ToolkitDiagnostics::Complaint& complaint) {
        if (complaint.critical) ADD_FAILURE() << complaint.source << " critical: " << complaint.text;
    });
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].source, "wx-log");
    EXPECT_EQ(heard[0].text, "no browser for an address");
    EXPECT_TRUE(heard[0].critical);
    EXPECT_EQ(heard[1].text, "a warning");
    EXPECT_FALSE(heard[1].critical);
    EXPECT_EQ(dynamic_cast<wxLogGui*>(wxLog::GetActiveTarget()), nullptr);
}

// A window that refreshes a rectangle of negative width: pixman, under GTK's
// drawing, only prints of it; the window tests hear it as a complaint.
TEST(ToolkitDiagnosticsWin, ARefreshOfANegativeRectangleIsAComplaint) {
    TestFrame frame;
    auto* panel = new wxPanel(frame.frame);
    frame->SendSizeEvent();
    ProcessQueued();
    std::vector<ToolkitDiagnostics::Complaint> heard;
    ToolkitDiagnostics::Install([&](const ToolkitDiagnostics::Complaint& complaint) { heard.push_back(complaint); });
    panel->RefreshRect(wxRect(40, 10, 20, 30));
    panel->RefreshRect(wxRect(40, 10, -20, 30));
    ProcessQueued();
    ToolkitDiagnostics::Install([](const ToolkitDiagnostics::Complaint& complaint) {
        if (complaint.critical) ADD_FAILURE() << complaint.source << " critical: " << complaint.text;
    });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].source, "pixman");
    EXPECT_NE(heard[0].text.find("40,10 -20x30"), std::string::npos) << heard[0].text;
    EXPECT_TRUE(heard[0].critical);
}

// The printer surface runs an event loop of its own: no window takes input
// meanwhile, so none can be closed under the printout being laid out there.
TEST(PrintSurfaceWin, NoWindowTakesInputWhileThePrinterSurfaceRuns) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(300, 200));
    ShowAndWaitMapped(frame);
    bool enabledInside = true;
    EXPECT_TRUE(WithPrinterDC(wxSize(600, 800), 72, [&](wxDC&) { enabledInside = frame->IsEnabled(); }));
    EXPECT_FALSE(enabledInside) << "the window took input while the surface ran";
    EXPECT_TRUE(frame->IsEnabled());
    frame->Destroy();
}

// What a real key held for 1.5 s types into a new text field: well past
// the X server's repeat delay of 660 ms.
std::string HeldKeyTypes() {
    TestFrame f;
    auto* text = new wxTextCtrl(f.frame, wxID_ANY, "");
    WaitLaidOut(f.frame);
    if (!RealInput::Focus(text)) return "(no focus)";
    wxUIActionSimulator sim;
    sim.KeyDown('B');
    RealInput::Settle(1500);
    sim.KeyUp('B');
    RealInput::Settle();
    return std::string(text->GetValue().Upper().utf8_str());
}

// The displays of the window tests repeat no key: a test held up between a
// key's press and its release, as on a loaded machine, still types it once.
TEST(TestDisplay, AKeyHeldPastTheRepeatDelayTypesOnce) {
    EXPECT_TRUE(DisplayKeyboard::KeyboardsThatRepeat().empty());
    EXPECT_EQ(HeldKeyTypes(), "B");
}

// Tests that break what every window test must keep to; only the test below
// runs them, each in a program of its own.
TEST(HarnessFault, DISABLED_LeavesAWindowShown) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "left behind");
    frame->Show();
}
TEST(HarnessFault, DISABLED_LeavesKeyRepeatOn) { DisplayKeyboard::SetRepeat(true); }

// A program runs several window tests one after another, and a kept display
// serves one program after another: a test that leaves a window on the
// screen or the keys repeating fails its program, which names what was left
// and clears it.
TEST(TestDisplay, AProgramWhoseTestLeavesAWindowOrKeyRepeatFailsAndClearsIt) {
    const struct {
        const char* test;
        const char* says;
    } cases[] = {
        {"HarnessFault.DISABLED_LeavesAWindowShown", "DISABLED_LeavesAWindowShown left windows open"},
        {"HarnessFault.DISABLED_LeavesKeyRepeatOn", "repeating held keys"},
    };
    for (const auto& c : cases) {
        // Not the part of the tests this program was given to run.
        const std::string command = std::string("env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX /proc/") +
                                    std::to_string(getpid()) + "/exe --gtest_also_run_disabled_tests --gtest_filter=" +
                                    c.test;
        const auto [exitCode, output] = ShellCommand::Run(command);
        EXPECT_NE(exitCode, 0) << c.test << "\n" << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << c.test << "\n" << output;
        EXPECT_NE(output.find("[       OK ] " + std::string(c.test)), std::string::npos)
            << "the test itself passes; its program fails\n" << output;
    }
    EXPECT_EQ(DisplayKeyboard::KeyboardsThatRepeat(), std::vector<std::string>{});
}

// A kept display server serves one test program after another; repeat one
// of them switched on is what every program switches off when it starts,
// and what the check at its end finds.
TEST(TestDisplay, RepeatSwitchedOnIsSeenAndSwitchedOffAgain) {
    struct Off {
        ~Off() { DisplayKeyboard::SetRepeat(false); }
    } off;
    ASSERT_TRUE(DisplayKeyboard::SetRepeat(true));
    EXPECT_FALSE(DisplayKeyboard::KeyboardsThatRepeat().empty());
    EXPECT_GT(HeldKeyTypes().size(), 3u) << "repeat on, a held key types many times";
    ASSERT_TRUE(DisplayKeyboard::SetRepeat(false));
    EXPECT_EQ(DisplayKeyboard::KeyboardsThatRepeat(), std::vector<std::string>{});
    EXPECT_EQ(HeldKeyTypes(), "B");
}
