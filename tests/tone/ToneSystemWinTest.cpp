// The 2-tone system window on a default data file, driven with real key and
// mouse input: edits in each view reach the working copy, OK hands them over,
// Cancel and an OK without edits leave the document byte for byte.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "RealInput.h"
#include "ToneWinUtil.h"
#include "WinTestUtil.h"
#include "help/HelpFrame.h"
#include "help/HelpTopics.h"
#include "image/FileUtil.h"
#include "image/ItemsTone.h"
#include "image/TestHost.h"
#include "language/LanguageFixtures.h"
#include "profile/SettingsFile.h"
#include "tone/ToneSystemWindow.h"
#include "tone/TwoToneCodeSelectPopup.h"
#include "tone/TwoToneSystemViews.h"
#include "ui/GridText.h"
#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"

using namespace TwoToneViews;
using namespace ToneWin;

namespace {

constexpr int H = 3;

constexpr std::size_t B10 = CloneImage::BlockOffset(10);

using ToneSystemWin = SystemWindowTest<ToneSystemWindow::Window2Tone>;

}  // namespace

TEST_F(ToneSystemWin, EditsInEachViewReachTheDocumentOnOk) {
    const CloneImage before = document;
    const int result = Run([](ToneSystemWindow& window) {
        GridViewPanel& systems = *window.View(0);
        GridViewPanel& encode = *window.View(1);
        GridViewPanel& decode = *window.View(2);
        auto cell = [](GridViewPanel& v, int row, int col) { return CellText(v.Grid(), row, col); };
        // Systems: Space toggles the Duty check of system 2.
        Key(systems, H + 1, SystemCol::Duty, WXK_SPACE, [&] { return cell(systems, H + 1, SystemCol::Duty) == " "; });
        // A tone period typed with a decimal comma.
        Key(systems, H + 1, SystemCol::Period1st, WXK_RETURN, [&] { return systems.Grid().IsCellEditControlShown(); });
        Type(systems, "1,5");
        Key(systems, H + 1, SystemCol::Period1st, WXK_RETURN, [&] { return !systems.Grid().IsCellEditControlShown(); });
        Pump();
        EXPECT_EQ(cell(systems, H + 1, SystemCol::Period1st), "1.50 sec");
        // Encode: Enter opens the TAG editor; typed text is stored on Enter.
        Key(encode, H, EncodeCol::Tag, WXK_RETURN, [&] { return encode.Grid().IsCellEditControlShown(); });
        Type(encode, "AB1");
        Key(encode, H, EncodeCol::Tag, WXK_RETURN, [&] { return !encode.Grid().IsCellEditControlShown(); });
        Pump();
        EXPECT_EQ(cell(encode, H, EncodeCol::Tag), "AB1     ");
        // Decode: Space cycles AF Mute of record 3 from Close to Open.
        Key(decode, H + 2, DecodeCol::AfMute, WXK_SPACE, [&] { return cell(decode, H + 2, DecodeCol::AfMute) == "Open"; });
        Press(Button(window, wxID_OK), [&] { return window.GetReturnCode() != 0; });
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(document[B10 + 0x131] & 0x02, 0x02);  // duty of system 2
    EXPECT_EQ(document[B10 + 0x134], 30);           // its 1st tone period
    EXPECT_EQ(ItemMap::GetTone2EncodeTag(document, 0), "AB1     ");
    EXPECT_EQ(document[B10 + 0x1A2 + 32] & 0x03, 0x03);  // AF mute of decode record 3
    for (std::size_t at : Differences(before, document)) {
        const bool expected =
            at == B10 + 0x131 || at == B10 + 0x134 || (at >= B10 + 0x228 && at < B10 + 0x230) || at == B10 + 0x1C2;
        EXPECT_TRUE(expected) << "byte " << at << " changed";
    }
}

TEST_F(ToneSystemWin, CancelLeavesTheDocumentByteForByte) {
    const CloneImage before = document;
    const int result = Run([](ToneSystemWindow& window) {
        GridViewPanel& systems = *window.View(0);
        GridViewPanel& decode = *window.View(2);
        Key(systems, H, SystemCol::MoniSw, WXK_SPACE,
            [&] { return CellText(systems.Grid(), H, SystemCol::MoniSw) == "Open"; });
        Key(decode, H, DecodeCol::AlertMode, WXK_SPACE,
            [&] { return CellText(decode.Grid(), H, DecodeCol::AlertMode) == "Single"; });
        Press(Button(window, ToneSystemWindow::IDC_CANCEL), [&] { return window.GetReturnCode() != 0; });
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(document, before);
}

TEST_F(ToneSystemWin, OkWithoutEditsChangesNothing) {
    const CloneImage before = document;
    for (int pass = 0; pass < 2; ++pass) {
        const int result = Run([](ToneSystemWindow& window) {
            Press(Button(window, wxID_OK), [&] { return window.GetReturnCode() != 0; });
        });
        ASSERT_EQ(result, wxID_OK);
        EXPECT_TRUE(Differences(before, document).empty()) << "pass " << pass;
    }
}

// Periods, tones and lists of a random image: OK without edits leaves every
// byte, the registers derived from them included.
TEST_F(ToneSystemWin, OkWithoutEditsChangesNoByteOfRandomImages) {
    std::mt19937 random(404);
    const CloneImage base = document;
    for (int n = 0; n < 4; ++n) {
        document = RandomImage(base, random);
        const CloneImage before = document;
        ASSERT_EQ(Run([](ToneSystemWindow& window) {
                      Press(Button(window, wxID_OK), [&] { return window.GetReturnCode() != 0; });
                  }),
                  wxID_OK);
        EXPECT_TRUE(document == before) << "image " << n << ": " << ChangedBytes(before, document);
    }
    // After an edit the header copies of the call codes follow the records.
    document = RandomImage(base, random);
    ASSERT_EQ(Run([](ToneSystemWindow& window) {
                  GridViewPanel& systems = *window.View(0);
                  const std::string duty = CellText(systems.Grid(), H + 1, SystemCol::Duty);
                  Key(systems, H + 1, SystemCol::Duty, WXK_SPACE,
                      [&] { return CellText(systems.Grid(), H + 1, SystemCol::Duty) != duty; });
                  Press(Button(window, wxID_OK), [&] { return window.GetReturnCode() != 0; });
              }),
              wxID_OK);
    CloneImage copied = document;
    CopyCallCodesToHeader(copied);
    EXPECT_TRUE(copied == document) << ChangedBytes(document, copied);
}

TEST_F(ToneSystemWin, HelpButtonTogglesTheHelpPaneAndTheWindowKeepsItsMinimum) {
    // Both windows share the help row: it opens below the button bar at its
    // height (never below 160), taken from the middle row, and gives it back.
    for (int id : {ToneSystemWindow::Window5Tone, ToneSystemWindow::Window2Tone}) {
        RunSystemWindow(frame.frame, document, id, "/nonexistent", [&](ToneSystemWindow& window) {
            auto row = [&](int r) {
                int current = 0, minimum = 0;
                window.Frame()->Outer()->GetRowInfo(r, current, minimum);
                return current;
            };
            ASSERT_NE(window.HelpTopics(), nullptr);
            // The rows are measured at the window's own size: on a loaded
            // display the window manager names its frame late, and the window
            // may lose the frame's height after it came up.
            WaitManaged(window);
            WaitLaidOut(&window);
            EXPECT_FALSE(window.HelpVisible());
            EXPECT_FALSE(window.HelpTopics()->IsShownOnScreen());
            const int middle = row(ToneSystemWindow::MiddleRow);
            wxWindow* help = Button(window, ToneSystemWindow::IDC_HELP);
            Press(help, [&] { return window.HelpVisible(); });
            Pump();
            EXPECT_TRUE(window.HelpTopics()->IsShownOnScreen()) << id;
            EXPECT_GE(row(ToneSystemWindow::HelpRow), 160) << id;
            EXPECT_GE(window.HelpTopics()->GetScreenPosition().y,
                      help->GetScreenPosition().y + help->GetSize().y) << id;
            EXPECT_EQ(row(ToneSystemWindow::MiddleRow) + row(ToneSystemWindow::HelpRow), middle) << id;
            Press(help, [&] { return !window.HelpVisible(); });
            Pump();
            EXPECT_FALSE(window.HelpTopics()->IsShownOnScreen()) << id;
            EXPECT_EQ(row(ToneSystemWindow::MiddleRow), middle) << id;
            Press(Button(window, ToneSystemWindow::IDC_CANCEL), [&] { return window.GetReturnCode() != 0; });
        });
    }
    Run([](ToneSystemWindow& window) {
        EXPECT_FALSE(window.HelpVisible());
        wxWindow* help = Button(window, ToneSystemWindow::IDC_HELP);
        Press(help, [&] { return window.HelpVisible(); });
        EXPECT_TRUE(window.HelpVisible());
        Press(help, [&] { return !window.HelpVisible(); });
        EXPECT_FALSE(window.HelpVisible());
        window.SetSize(300, 200);
        Pump();
        EXPECT_GE(window.GetSize().x, 800);
        EXPECT_GE(window.GetSize().y, 600);
        Press(Button(window, ToneSystemWindow::IDC_CANCEL), [&] { return window.GetReturnCode() != 0; });
    });
}

// A window made taller and back keeps the height it gained in its top row
// and gives it back from the middle row, so the help row, opening at its
// 160, leaves the middle row shorter than the grids' scroll bars need: the
// grids keep that least height (cut off by their row) and GTK lays out no
// bar it cannot draw.
TEST_F(ToneSystemWin, HelpOpenedAfterTheWindowGrewAndShrankLeavesTheMiddleGridsTheirScrollBars) {
    Run([](ToneSystemWindow& window) {
        auto row = [&](int r) {
            int current = 0, minimum = 0;
            window.Frame()->Outer()->GetRowInfo(r, current, minimum);
            return current;
        };
        // The rows at each step, for a failure's report.
        std::string steps;
        auto note = [&](const char* step) {
            steps += std::string(" ") + step + ": height " + std::to_string(window.GetSize().y) + ", rows " +
                     std::to_string(row(ToneSystemWindow::TopRow)) + "/" +
                     std::to_string(row(ToneSystemWindow::MiddleRow)) + "/" +
                     std::to_string(row(ToneSystemWindow::HelpRow)) + ";";
        };
        const wxSize size = window.GetSize();
        note("opened");
        ASSERT_TRUE(RealInput::ResizeSettled(window, wxSize(size.x, size.y + 25)));
        Pump();
        note("taller");
        ASSERT_TRUE(RealInput::ResizeSettled(window, size));
        Pump();
        note("back");
        const int middle = row(ToneSystemWindow::MiddleRow);
        Press(Button(window, ToneSystemWindow::IDC_HELP), [&] { return window.HelpVisible(); });
        Pump();
        note("help");
        ASSERT_EQ(row(ToneSystemWindow::MiddleRow), middle - row(ToneSystemWindow::HelpRow)) << steps;
        for (int view : {1, 2}) {
            wxGrid& grid = window.View(view)->Grid();
            EXPECT_LT(row(ToneSystemWindow::MiddleRow), UiUtil::ScrollBarsLeast(grid).y) << "not squeezed";
            EXPECT_GE(grid.GetSize().y, UiUtil::ScrollBarsLeast(grid).y) << view;
        }
        Press(Button(window, ToneSystemWindow::IDC_CANCEL), [&] { return window.GetReturnCode() != 0; });
    });
}

// Every decode row shows its play mark as the window opens, before any row
// is drawn again.
TEST_F(ToneSystemWin, DecodeRowsShowThePlayMarkFromTheStart) {
    Run([&](ToneSystemWindow& window) {
        GridViewPanel& decode = *window.View(2);
        for (int row = H; row < decode.Model().Rows(); ++row)
            EXPECT_NE(decode.Grid().GetCellPicture(row, DecodeCol::Play), nullptr) << "row " << row;
        window.EndModal(wxID_CANCEL);
    });
}

// The titles of the columns that show ticks and play marks show their own
// texts only, in every view.
TEST_F(ToneSystemWin, TitlesShowNoPicture) {
    Run([&](ToneSystemWindow& window) {
        for (int v = 0; v < 3; ++v) {
            GridViewPanel& view = *window.View(v);
            for (int row = 0; row < view.Model().HeaderRows(); ++row)
                for (int col = 0; col < view.Model().Cols(); ++col)
                    EXPECT_EQ(view.Grid().GetCellPicture(row, col), nullptr)
                        << "view " << v << " title " << row << "," << col << " \"" << view.Model().Text(row, col)
                        << "\"";
        }
        window.EndModal(wxID_CANCEL);
    });
}

TEST_F(ToneSystemWin, PlayWithoutASampleFileSaysWhichFileIsMissing) {
    ScriptedMessageService messages;
    ScopedMessageService scope(messages);
    document[B10 + 0x1A6] = 0x30;  // decode record 1 beeps "C"
    Run([&](ToneSystemWindow& window) {
        Key(*window.View(2), H, DecodeCol::Play, WXK_SPACE, [&] { return messages.Count() > 0; });
        Press(Button(window, ToneSystemWindow::IDC_CANCEL), [&] { return window.GetReturnCode() != 0; });
    });
    ASSERT_GE(messages.Count(), 1u);
    EXPECT_NE(messages.Last().text.find("File not found"), std::string::npos);
    EXPECT_NE(messages.Last().text.find("/nonexistent/Tone_sample/C.wav"), std::string::npos);
}

namespace {

// Acts in the code select popup once it runs modally. A timer looks for it:
// timers run inside the popup's modal loop.
void WhenPopupShows(std::function<void(TwoToneCodeSelectPopup&)> act) {
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, act](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* popup = dynamic_cast<TwoToneCodeSelectPopup*>(w); popup && popup->IsModal()) {
                timer->Stop();
                wxTheApp->CallAfter([timer] { delete timer; });
                act(*popup);
                return;
            }
    });
    timer->Start(20);
}

// Moves the list's selection to `row` with the arrow keys.
void ChooseRow(wxListBox* list, int row) {
    for (int attempt = 0; attempt < 20 && list->GetSelection() != row; ++attempt) {
        ASSERT_TRUE(Focus(list));
        wxUIActionSimulator sim;
        sim.Char(list->GetSelection() == wxNOT_FOUND || list->GetSelection() < row ? WXK_DOWN : WXK_UP);
        Pump();
    }
    EXPECT_EQ(list->GetSelection(), row);
}

int RowOfCode(wxListBox* list, std::intptr_t code) {
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (reinterpret_cast<std::intptr_t>(list->GetClientData(i)) == code) return static_cast<int>(i);
    return wxNOT_FOUND;
}

}  // namespace

TEST_F(ToneSystemWin, EnterOnAToneCellOpensTheCodePopupAndOnlyItsOkWrites) {
    ItemMap::SetPackBytesLE(document, 3, 10000);  // code 3 is 1000.0 Hz
    document[B10 + 0x220] = 12;                    // encode record 1's 1st tone: outside the list
    const int result = Run([](ToneSystemWindow& window) {
        GridViewPanel& encode = *window.View(1);
        int popups = 0;
        auto enter = [&](std::function<void(TwoToneCodeSelectPopup&)> act) {
            const int before = popups;
            WhenPopupShows([&, act](TwoToneCodeSelectPopup& popup) {
                ++popups;
                act(popup);
            });
            Key(encode, H, EncodeCol::Tone1st, WXK_RETURN, [&] { return popups > before; });
        };
        // No row is selected for code 12: OK keeps the stored code.
        enter([](TwoToneCodeSelectPopup& popup) {
            EXPECT_EQ(popup.List()->GetString(4).utf8_string(), "3 : 1000.0");
            Press(popup.FindWindow(wxID_OK), [&] { return popup.GetReturnCode() != 0; });
        });
        EXPECT_EQ(window.View(1)->Model().Image()[B10 + 0x220], 12);
        // A choice and Cancel: nothing.
        enter([](TwoToneCodeSelectPopup& popup) {
            ChooseRow(popup.List(), RowOfCode(popup.List(), 3));
            Press(popup.FindWindow(wxID_CANCEL), [&] { return popup.GetReturnCode() != 0; });
        });
        EXPECT_EQ(CellText(encode.Grid(), H, EncodeCol::Tone1st), "-");
        // A choice and OK: the code, shown as its tone.
        enter([](TwoToneCodeSelectPopup& popup) {
            ChooseRow(popup.List(), RowOfCode(popup.List(), 3));
            Press(popup.FindWindow(wxID_OK), [&] { return popup.GetReturnCode() != 0; });
        });
        EXPECT_EQ(CellText(encode.Grid(), H, EncodeCol::Tone1st), "1000.0");
        Press(Button(window, wxID_OK), [&] { return window.GetReturnCode() != 0; });
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(document[B10 + 0x220], 3);
}

// "Auto Grid Width" from a view's context menu fits the columns of every grid
// of the window, not only the one clicked.
TEST_F(ToneSystemWin, AutoGridWidthFromTheContextMenuFitsEveryGrid) {
    Run([](ToneSystemWindow& window) {
        GridViewPanel& systems = *window.View(0);
        GridControl& encode = window.View(1)->Grid();
        encode.SetDesignColWidth(EncodeCol::Tag, 400);
        Pump();
        ASSERT_GE(encode.GetDesignColWidth(EncodeCol::Tag), 400);
        // The last item, picked by keys once the menu is open.
        RealInput::KeysWhenMenuOpens keys([](wxUIActionSimulator& sim) {
            sim.Char(WXK_UP);
            sim.Char(WXK_RETURN);
        });
        for (int attempt = 0; attempt < 5 && encode.GetDesignColWidth(EncodeCol::Tag) >= 400; ++attempt) {
            Aim(systems, H, SystemCol::CallCode);
            wxUIActionSimulator sim;
            sim.MouseMove(RealInput::CellCentre(systems.Grid(), H, SystemCol::CallCode));
            Pump();
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            for (int i = 0; i < 10 && encode.GetDesignColWidth(EncodeCol::Tag) >= 400; ++i) Pump();
        }
        EXPECT_LT(encode.GetDesignColWidth(EncodeCol::Tag), 400);
        Press(Button(window, ToneSystemWindow::IDC_CANCEL), [&] { return window.GetReturnCode() != 0; });
    });
}

// The popup's record name and codes read as its column kind's texts (the
// kind is the sub-index); F1 asks for the focused list's topic of that kind,
// or the popup's own when the help has none.
TEST_F(ToneSystemWin, CodePopupTextsAndHelpFollowTheColumnKind) {
    const LanguageFixtures::ScopedLanguage german(R"(  <Dialog227>
    <RID_82273901><base>No.3</base><string>Nr. 3</string></RID_82273901>
    <RID_82273902><base>Off</base><string>Aus</string></RID_82273902>
  </Dialog227>
)");
    ASSERT_TRUE(german.Loaded());
    auto& hooks = UiHooks::Current();
    const UiHooks::Hooks saved = hooks;
    std::vector<int> asked;
    hooks.hasHelpTopic = [](int rid) { return rid == MakeRID(8, 227, TwoToneCodeSelectPopup::IDC_LIST); };
    hooks.openHelp = [&asked](wxWindow*, int rid) { asked.push_back(rid); };
    for (int kind : {7, 8}) {
        TwoToneCodeSelectPopup popup(frame.frame, document, 2, kind);
        const bool translated = kind == 8;
        EXPECT_TRUE(popup.GetTitle().utf8_string().ends_with(translated ? "(Nr. 3)" : "(No.3)")) << popup.GetTitle();
        EXPECT_EQ(popup.List()->GetString(0).utf8_string(), translated ? "Aus" : "Off");
        popup.Show();
        ASSERT_TRUE(RealInput::Focus(popup.List()));
        RealInput::Key(WXK_F1);
        popup.Hide();
    }
    hooks = saved;
    EXPECT_EQ(asked,
              (std::vector<int>{MakeRID(7, 227, 0), MakeRID(8, 227, TwoToneCodeSelectPopup::IDC_LIST)}));
}

namespace {

// German texts of the lists the keys below reach, longer than their columns.
constexpr const char* kGermanLists = R"(  <Dialog167>
    <RID_1673303><base>-----</base><string>keine Überwachung</string></RID_1673303>
    <RID_1673303><base>Open</base><string>Offen beim Ruf</string></RID_1673303>
    <RID_1673303><base>Close</base><string>Geschlossen beim Ruf</string></RID_1673303>
    <RID_1673303><base>Both</base><string>Offen und geschlossen</string></RID_1673303>
    <RID_1673305><base>sec</base><string>Sekunden</string></RID_1673305>
  </Dialog167>
  <Dialog169>
    <RID_1693303><base>-----</base><string>unverändert</string></RID_1693303>
    <RID_1693303><base>Close</base><string>stumm</string></RID_1693303>
    <RID_1693303><base>Open</base><string>hörbar</string></RID_1693303>
    <RID_1693307><base>Endless</base><string>endlos</string></RID_1693307>
    <RID_1693307><base>3 times</base><string>dreimal</string></RID_1693307>
    <RID_1693307><base>10 times</base><string>zehnmal</string></RID_1693307>
    <RID_1693307><base>15 times</base><string>fünfzehnmal</string></RID_1693307>
  </Dialog169>
)";

}  // namespace

// A language loaded while the window is open shows at once in its cells,
// drop-down rows and copies, and a column its texts outgrow widens to them;
// the same keys then store the very bytes they store in the program's own
// texts, a pasted translated text included. OK without edits under the
// language changes nothing.
TEST_F(ToneSystemWin, ALanguageShowsInTheOpenWindowAndKeysStoreWhatTheyStoreInEnglish) {
    document[B10 + 0x1A0 + 4] |= 0x30;  // decode record 1 alerts in Repeat mode
    // AF Mute of decode record 3 "Close", of record 5 "-----".
    document[B10 + 0x1A0 + 32 + 2] = static_cast<std::uint8_t>((document[B10 + 0x1A0 + 32 + 2] & 0xFC) | 1);
    document[B10 + 0x1A0 + 64 + 2] &= 0xFC;
    const CloneImage start = document;
    std::string copied[2];
    // The same keys in each language: Space steps Moni SW and AF Mute, a
    // tone period is typed, an AF Mute cell is copied and pasted below.
    auto edit = [&](ToneSystemWindow& window, int pass) {
        GridViewPanel& systems = *window.View(0);
        GridViewPanel& decode = *window.View(2);
        auto cell = [](GridViewPanel& v, int row, int col) { return CellText(v.Grid(), row, col); };
        const std::string moni = cell(systems, H + 1, SystemCol::MoniSw);
        Key(systems, H + 1, SystemCol::MoniSw, WXK_SPACE, [&] { return cell(systems, H + 1, SystemCol::MoniSw) != moni; });
        Key(systems, H, SystemCol::Period1st, WXK_RETURN, [&] { return systems.Grid().IsCellEditControlShown(); });
        Type(systems, "1,5");
        Key(systems, H, SystemCol::Period1st, WXK_RETURN, [&] { return !systems.Grid().IsCellEditControlShown(); });
        Pump();
        EXPECT_EQ(cell(systems, H, SystemCol::Period1st), pass == 0 ? "1.50 sec" : "1.50 Sekunden");
        const std::string mute = cell(decode, H + 2, DecodeCol::AfMute);
        Key(decode, H + 2, DecodeCol::AfMute, WXK_SPACE, [&] { return cell(decode, H + 2, DecodeCol::AfMute) != mute; });
        for (int attempt = 0; attempt < 5 && RealInput::ClipboardText() != cell(decode, H + 2, DecodeCol::AfMute); ++attempt) {
            Aim(decode, H + 2, DecodeCol::AfMute);
            RealInput::Key('C', wxMOD_CONTROL);
            Pump();
        }
        copied[pass] = RealInput::ClipboardText();
        for (int attempt = 0; attempt < 5 && cell(decode, H + 4, DecodeCol::AfMute) != copied[pass]; ++attempt) {
            Aim(decode, H + 4, DecodeCol::AfMute);
            RealInput::Key('V', wxMOD_CONTROL);
            Pump();
        }
        EXPECT_EQ(cell(decode, H + 4, DecodeCol::AfMute), copied[pass]);
        Press(Button(window, wxID_OK), [&] { return window.GetReturnCode() != 0; });
    };

    // The program's own texts.
    ASSERT_EQ(Run([&](ToneSystemWindow& window) { edit(window, 0); }), wxID_OK);
    const CloneImage english = document;
    EXPECT_NE(english, start);

    // The language, loaded once the window shows.
    document = start;
    const int result = Run([&](ToneSystemWindow& window) {
        GridViewPanel& systems = *window.View(0);
        GridViewPanel& decode = *window.View(2);
        GridControl& grid = systems.Grid();
        const std::string moni = CellText(grid, H, SystemCol::MoniSw);
        const int width = grid.GetColSize(SystemCol::MoniSw);
        const LanguageFixtures::ScopedLanguage german(kGermanLists);
        ASSERT_TRUE(german.Loaded());
        Pump();
        const std::map<std::string, std::string> shown{{"-----", "keine Überwachung"}, {"Open", "Offen beim Ruf"},
                                                       {"Close", "Geschlossen beim Ruf"}, {"Both", "Offen und geschlossen"}};
        ASSERT_TRUE(shown.count(moni)) << moni;
        EXPECT_EQ(CellText(grid, H, SystemCol::MoniSw), shown.at(moni));
        EXPECT_GT(grid.GetColSize(SystemCol::MoniSw), width);
        for (int row = H; row < systems.Model().Rows(); ++row) {
            wxFont font = grid.GetCellFont(row, SystemCol::MoniSw);
            int w = 0, h = 0;
            grid.GetTextExtent(wxString::FromUTF8(CellText(grid, row, SystemCol::MoniSw)), &w, &h, nullptr,
                               nullptr, &font);
            EXPECT_LE(w, grid.GetColSize(SystemCol::MoniSw)) << "row " << row << " cut off";
        }
        // The drop-down offers the rows as the cells show them.
        Key(decode, H, DecodeCol::AlertRepeat, WXK_RETURN, [&] { return decode.Grid().IsCellEditControlShown(); });
        EXPECT_EQ(decode.Grid().GetComboList(), "endlos|dreimal|zehnmal|fünfzehnmal");
        Key(decode, H, DecodeCol::AlertRepeat, WXK_ESCAPE, [&] { return !decode.Grid().IsCellEditControlShown(); });
        edit(window, 1);
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(copied[0], "Open");
    EXPECT_EQ(copied[1], "hörbar");
    EXPECT_EQ(english[B10 + 0x1A0 + 64 + 2] & 0x03, 3) << "pasted";
    EXPECT_EQ(document, english) << "the translated texts stored other bytes";

    // OK without edits under the language. Of the stored widths, a Moni SW
    // column wider than its texts stays as the user left it; a Call Code
    // column too narrow for its texts grows to them.
    const LanguageFixtures::ScopedLanguage german(kGermanLists);
    ASSERT_TRUE(german.Loaded());
    std::string widths;
    for (int c = 0; c < 19; ++c)
        widths += std::string(c == SystemCol::MoniSw ? "6000" : c == SystemCol::CallCode ? "300" : "600") + ",";
    WriteProfileString("Tone2_System", "Grid_Width", widths);
    document = start;
    ASSERT_EQ(Run([](ToneSystemWindow& window) {
                  GridControl& grid = window.View(0)->Grid();
                  EXPECT_NEAR(grid.GetDesignColWidth(SystemCol::MoniSw), 400, 1);
                  EXPECT_GT(grid.GetDesignColWidth(SystemCol::CallCode), 40);
                  for (int row = H; row < window.View(0)->Model().Rows(); ++row) {
                      wxFont font = grid.GetCellFont(row, SystemCol::CallCode);
                      int w = 0, h = 0;
                      grid.GetTextExtent(wxString::FromUTF8(CellText(grid, row, SystemCol::CallCode)), &w, &h,
                                         nullptr, nullptr, &font);
                      EXPECT_LE(w, grid.GetColSize(SystemCol::CallCode)) << "row " << row << " cut off";
                  }
                  Press(Button(window, wxID_OK), [&] { return window.GetReturnCode() != 0; });
              }),
              wxID_OK);
    EXPECT_EQ(document, start);
}
