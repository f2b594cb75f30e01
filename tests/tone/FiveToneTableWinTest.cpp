// The 5-Tone Table dialog with real key input: typed tones and periods reach
// the working copy, OK writes exactly them (and the registers of the changed
// tone), overlapping USER decode bands keep the dialog open, Cancel and an OK
// without edits leave the document byte for byte.
#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

#include "RealInput.h"
#include "ToneWinUtil.h"
#include "WinTestUtil.h"
#include "image/FileUtil.h"
#include "image/ItemsTone.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "tone/FiveToneTableDlg.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"
#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiHooks.h"

using namespace ToneWin;
using namespace FiveToneTable;

namespace {

constexpr std::size_t UserTones = 0x3400 + 32 * 13, UserPeriod = 0x35FA, UserRegisters = 0x3040 + 64 * 13;

struct FiveToneTableWin : ToneWindowTest {
    // Runs the dialog over a working copy as the main window does.
    int Run(const std::function<void(FiveToneTableDlg&)>& user) {
        CloneImage working = document;
        int result;
        {
            FiveToneTableDlg dialog(frame.frame, working, 0);
            std::function<void()> act = [&] {
                if (!dialog.IsModal()) return dialog.CallAfter(act);
                Pump();
                user(dialog);
                if (dialog.GetReturnCode() == 0) dialog.EndModal(wxID_ABORT);
            };
            dialog.CallAfter(act);
            result = dialog.ShowModal();
        }
        if (result == wxID_OK) document = working;
        return result;
    }
};

// Enter opens the cell's editor; the text typed is stored on Enter.
void TypeInto(FiveToneTableDlg& dialog, int row, int col, const char* text) {
    GridControl& grid = dialog.Grid();
    for (int attempt = 0; attempt < 5 && CellText(grid, row, col) != text; ++attempt) {
        grid.SetRow(row);
        grid.SetCol(col);
        ASSERT_TRUE(Focus(&grid));
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        Pump();
        if (!grid.IsCellEditControlShown()) continue;
        sim.Text(text);
        sim.Char(WXK_RETURN);
        Pump();
    }
}

// `key` with `modifiers` (Ctrl unless told) on a cell until `done` holds.
void KeyOn(FiveToneTableDlg& dialog, int row, int col, int key, const std::function<bool()>& done,
               int modifiers = wxMOD_CONTROL) {
    GridControl& grid = dialog.Grid();
    for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
        grid.SetRow(row);
        grid.SetCol(col);
        ASSERT_TRUE(Focus(&grid));
        RealInput::Key(key, modifiers);
        Pump();
    }
}

void Ok(FiveToneTableDlg& dialog, const std::function<bool()>& done) {
    Press(dialog.FindWindow(wxID_OK), done);
}

}  // namespace

TEST_F(FiveToneTableWin, TypedUserToneAndPeriodReachTheDocumentOnOk) {
    const CloneImage before = document;
    ASSERT_EQ(Run([](FiveToneTableDlg& dialog) {
                  TypeInto(dialog, TonePeriodRow, UserColumn, "80");
                  EXPECT_EQ(CellText(dialog.Grid(), GapPeriodRow, UserColumn), "120");
                  // Letters are not typed; a standard format's tone takes no editor.
                  TypeInto(dialog, 1, UserColumn, "1000");
                  dialog.Grid().SetRow(1);
                  dialog.Grid().SetCol(1);
                  ASSERT_TRUE(Focus(&dialog.Grid()));
                  wxUIActionSimulator sim;
                  sim.Char(WXK_RETURN);
                  Pump();
                  EXPECT_FALSE(dialog.Grid().IsCellEditControlShown());
                  Ok(dialog, [&] { return dialog.GetReturnCode() != 0; });
              }),
              wxID_OK);
    EXPECT_EQ(document[UserPeriod], 80);
    EXPECT_EQ(document[UserPeriod + 1], 24);
    const std::uint32_t reference = ItemMap::Get16FromPair(document);
    EXPECT_EQ(ItemMap::GetTone5ToneValue(document, 13, 0), RawOfHz(1000, reference));
    for (std::size_t at : Differences(before, document)) {
        const bool expected = at == UserPeriod || at == UserPeriod + 1 || at == UserTones || at == UserTones + 1 ||
                              (at >= UserRegisters && at < UserRegisters + 4);
        EXPECT_TRUE(expected) << "byte " << at << " changed";
    }
}

// The caption row and the row names stay in sight while the table scrolls,
// divided from the tones by the grid's frozen edge.
TEST_F(FiveToneTableWin, TheCaptionsStayFrozen) {
    Run([&](FiveToneTableDlg& dialog) {
        EXPECT_EQ(dialog.Grid().GetNumberFrozenRows(), 1);
        EXPECT_EQ(dialog.Grid().GetNumberFrozenCols(), 1);
    });
}

TEST_F(FiveToneTableWin, CancelAndOkWithoutEditsLeaveTheDocument) {
    const CloneImage before = document;
    EXPECT_EQ(Run([](FiveToneTableDlg& dialog) {
                  TypeInto(dialog, TonePeriodRow, 1, "40");
                  Press(dialog.FindWindow(FiveToneTableDlg::IDC_CANCEL),
                        [&] { return dialog.GetReturnCode() != 0; });
              }),
              wxID_CANCEL);
    EXPECT_EQ(document, before);

    // Tones that do not round-trip through the shown Hz, registers that do not
    // follow the tones: nothing is rewritten without an edit.
    document[0x3000] = 0x33;  // reference 11059
    document[0x3001] = 0x2B;
    for (std::size_t i = 0; i < 14 * 32; ++i) document[0x3400 + i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (std::size_t i = 0; i < 64; ++i) document[UserRegisters + i] = static_cast<std::uint8_t>(i);
    const CloneImage odd = document;
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(
            Run([](FiveToneTableDlg& dialog) { Ok(dialog, [&] { return dialog.GetReturnCode() != 0; }); }),
            wxID_OK);
        EXPECT_TRUE(Differences(odd, document).empty()) << "pass " << pass;
    }
}

// Ctrl+V pastes a whole number into a cell that takes input (a tone period
// with its gap), nothing else; Ctrl+C copies a cell; the table has no row
// commands.
TEST_F(FiveToneTableWin, CellsCopyAndPasteThroughTheClipboard) {
    const CloneImage before = document;
    Run([](FiveToneTableDlg& dialog) {
        GridControl& grid = dialog.Grid();
        ASSERT_TRUE(RealInput::SetClipboardText("80"));
        KeyOn(dialog, TonePeriodRow, UserColumn, 'V',
              [&] { return CellText(grid, TonePeriodRow, UserColumn) == "80"; });
        EXPECT_EQ(CellText(grid, TonePeriodRow, UserColumn), "80");
        EXPECT_EQ(CellText(grid, GapPeriodRow, UserColumn), "120");
        EXPECT_EQ(ItemMap::GetTone5TonePeriod(dialog.Model().Image(), 13), 80u);

        KeyOn(dialog, GapPeriodRow, UserColumn, 'C', [] { return RealInput::ClipboardText() == "120"; });
        EXPECT_EQ(RealInput::ClipboardText(), "120");

        // Not a whole number; a shaded standard tone; a row command.
        const CloneImage working = dialog.Model().Image();
        const std::string tone = CellText(grid, 1, UserColumn), standard = CellText(grid, 1, 1);
        const auto pasteOn = [&](int row, int col, const char* text) {
            ASSERT_TRUE(RealInput::SetClipboardText(text));
            grid.SetRow(row);
            grid.SetCol(col);
            ASSERT_TRUE(Focus(&grid));
            RealInput::Key('V', wxMOD_CONTROL);
            Pump();
        };
        pasteOn(1, UserColumn, "12a");
        pasteOn(1, 1, "1500");
        // A whole row of numbers, as a row command would take it.
        std::string row = "x";
        for (int c = 1; c < Cols; ++c) row += "\t99";
        ASSERT_TRUE(RealInput::SetClipboardText(row));
        grid.SetRow(TonePeriodRow);
        grid.SetCol(2);
        ASSERT_TRUE(Focus(&grid));
        RealInput::Key('T', wxMOD_CONTROL);
        Pump();
        EXPECT_EQ(CellText(grid, 1, UserColumn), tone);
        EXPECT_EQ(CellText(grid, 1, 1), standard);
        EXPECT_TRUE(dialog.Model().Image() == working);
        Press(dialog.FindWindow(FiveToneTableDlg::IDC_CANCEL), [&] { return dialog.GetReturnCode() != 0; });
    });
    EXPECT_EQ(document, before);
}

// Ctrl+Insert copies a cell and Shift+Insert pastes into one, as Ctrl+C and
// Ctrl+V do.
TEST_F(FiveToneTableWin, InsertKeysCopyAndPasteCells) {
    const CloneImage before = document;
    Run([](FiveToneTableDlg& dialog) {
        GridControl& grid = dialog.Grid();
        const std::string gap = CellText(grid, GapPeriodRow, UserColumn);
        ASSERT_FALSE(gap.empty());
        ASSERT_TRUE(RealInput::SetClipboardText("before"));
        KeyOn(dialog, GapPeriodRow, UserColumn, WXK_INSERT, [&] { return RealInput::ClipboardText() == gap; });
        EXPECT_EQ(RealInput::ClipboardText(), gap);

        ASSERT_NE(CellText(grid, TonePeriodRow, UserColumn), "80");
        ASSERT_TRUE(RealInput::SetClipboardText("80"));
        KeyOn(
            dialog, TonePeriodRow, UserColumn, WXK_INSERT,
            [&] { return CellText(grid, TonePeriodRow, UserColumn) == "80"; }, wxMOD_SHIFT);
        EXPECT_EQ(CellText(grid, TonePeriodRow, UserColumn), "80");
        EXPECT_EQ(CellText(grid, GapPeriodRow, UserColumn), "120");
        Press(dialog.FindWindow(FiveToneTableDlg::IDC_CANCEL), [&] { return dialog.GetReturnCode() != 0; });
    });
    EXPECT_EQ(document, before);
}

// Escape in an open cell editor drops that cell's edit only; Escape on the
// grid is Cancel, never OK, whatever was typed before.
TEST_F(FiveToneTableWin, EscapeCancelsTheCellEditThenTheDialog) {
    const CloneImage before = document;
    EXPECT_EQ(Run([](FiveToneTableDlg& dialog) {
                  GridControl& grid = dialog.Grid();
                  TypeInto(dialog, TonePeriodRow, UserColumn, "80");
                  ASSERT_EQ(CellText(grid, TonePeriodRow, UserColumn), "80");
                  wxUIActionSimulator sim;
                  for (int attempt = 0; attempt < 5 && !grid.IsCellEditControlShown(); ++attempt) {
                      grid.SetRow(TonePeriodRow);
                      grid.SetCol(UserColumn);
                      ASSERT_TRUE(Focus(&grid));
                      sim.Char(WXK_RETURN);
                      Pump();
                  }
                  ASSERT_TRUE(grid.IsCellEditControlShown());
                  sim.Text("99");
                  sim.Char(WXK_ESCAPE);
                  RealInput::Settle();
                  EXPECT_FALSE(grid.IsCellEditControlShown());
                  EXPECT_EQ(dialog.GetReturnCode(), 0) << "Escape in the editor closed the dialog";
                  EXPECT_EQ(CellText(grid, TonePeriodRow, UserColumn), "80");
                  for (int attempt = 0; attempt < 5 && dialog.GetReturnCode() == 0; ++attempt) {
                      ASSERT_TRUE(Focus(&grid));
                      sim.Char(WXK_ESCAPE);
                      RealInput::Settle();
                  }
              }),
              wxID_CANCEL);
    EXPECT_EQ(document, before);
}

TEST_F(FiveToneTableWin, OverlappingUserBandsKeepTheDialogOpen) {
    ScriptedMessageService messages;
    ScopedMessageService scope(messages);
    ItemMap::SetTone5DecodePrecision(document, 20);
    document[0x3000] = 0x10;  // reference 10000
    document[0x3001] = 0x27;
    const CloneImage before = document;
    EXPECT_EQ(Run([&](FiveToneTableDlg& dialog) {
                  TypeInto(dialog, 1, UserColumn, "1000");
                  TypeInto(dialog, 2, UserColumn, "1019");
                  Ok(dialog, [&] { return messages.Count() > 0; });
                  EXPECT_EQ(dialog.GetReturnCode(), 0);
                  EXPECT_EQ(Rgb(dialog.Grid().GetCellTextColour(1, UserColumn)), "#FF0000");
                  EXPECT_EQ(Rgb(dialog.Grid().GetCellTextColour(2, UserColumn)), "#FF0000");
                  Press(dialog.FindWindow(FiveToneTableDlg::IDC_CANCEL),
                        [&] { return dialog.GetReturnCode() != 0; });
              }),
              wxID_CANCEL);
    ASSERT_GE(messages.Count(), 1u);
    EXPECT_NE(messages.Last().text.find("Decode band width are duplicated"), std::string::npos);
    EXPECT_EQ(document, before);
}

// F1 in the grid opens the section of the current column, the format the
// help tells of, on any row; on a button, that button's section.
TEST_F(FiveToneTableWin, F1InTheGridOpensTheSectionOfTheCurrentFormat) {
    std::vector<int> opened;
    const UiHooks::Hooks saved = UiHooks::Current();
    UiHooks::Current().openHelp = [&](wxWindow*, int rid) { opened.push_back(rid); };
    UiHooks::Current().hasHelpTopic = [](int) { return true; };
    auto pressF1 = [&](wxWindow* on, const std::function<void()>& place) {
        const std::size_t before = opened.size();
        for (int attempt = 0; attempt < 5 && opened.size() == before; ++attempt) {
            place();
            if (!Focus(on)) continue;
            wxUIActionSimulator sim;
            sim.Char(WXK_F1);
            Pump();
        }
        return opened.size() == before + 1;
    };
    Run([&](FiveToneTableDlg& dialog) {
        GridControl& grid = dialog.Grid();
        const struct {
            int row, col;
        } cells[] = {{1, 1}, {16, 1}, {1, UserColumn}, {TonePeriodRow, UserColumn}, {GapPeriodRow, 5}};
        for (const auto& cell : cells) {
            ASSERT_TRUE(pressF1(&grid, [&] {
                grid.SetRow(cell.row);
                grid.SetCol(cell.col);
            })) << cell.row << "," << cell.col;
            EXPECT_EQ(opened.back(), MakeRID(cell.col, FiveToneTableDlg::IDD, FiveToneTableDlg::IDC_GRID))
                << cell.row << "," << cell.col;
        }
        ASSERT_TRUE(pressF1(dialog.FindWindow(wxID_OK), [] {}));
        EXPECT_EQ(opened.back(), MakeRID(0, FiveToneTableDlg::IDD, ScreenTranslation::TemplateControlId(
                                                                       FiveToneTableDlg::IDD, wxID_OK)));
        Press(dialog.FindWindow(FiveToneTableDlg::IDC_CANCEL), [&] { return dialog.GetReturnCode() != 0; });
    });
    UiHooks::Current() = saved;
}

// The grid's context menu: "Auto Grid Width" fits the columns to their texts.
TEST_F(FiveToneTableWin, AutoGridWidthFromTheContextMenuFitsTheColumns) {
    Run([](FiveToneTableDlg& dialog) {
        GridControl& grid = dialog.Grid();
        grid.SetDesignColWidth(UserColumn, 400);
        Pump();
        ASSERT_GE(grid.GetDesignColWidth(UserColumn), 400);
        // The last item, picked by keys once the menu is open.
        RealInput::KeysWhenMenuOpens keys([](wxUIActionSimulator& sim) {
            sim.Char(WXK_UP);
            sim.Char(WXK_RETURN);
        });
        for (int attempt = 0; attempt < 5 && grid.GetDesignColWidth(UserColumn) >= 400; ++attempt) {
            wxUIActionSimulator sim;
            sim.MouseMove(RealInput::CellCentre(grid, 1, 1));
            Pump();
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            for (int i = 0; i < 10 && grid.GetDesignColWidth(UserColumn) >= 400; ++i) Pump();
        }
        EXPECT_LT(grid.GetDesignColWidth(UserColumn), 400);
        Press(dialog.FindWindow(FiveToneTableDlg::IDC_CANCEL), [&] { return dialog.GetReturnCode() != 0; });
    });
}

// Tab, Shift+Tab and Ctrl+Tab leave the grid as they leave any control, so
// the buttons are in reach: Tabs from the grid come to OK, and Enter there
// hands the edit over.
TEST_F(FiveToneTableWin, TabKeysLeaveTheGridAndReachOk) {
    EXPECT_EQ(Run([](FiveToneTableDlg& dialog) {
                  GridControl& grid = dialog.Grid();
                  TypeInto(dialog, TonePeriodRow, UserColumn, "80");
                  ASSERT_EQ(CellText(grid, TonePeriodRow, UserColumn), "80");
                  const struct {
                      int modifiers;
                      const char* name;
                  } keys[] = {{wxMOD_NONE, "Tab"}, {wxMOD_SHIFT, "Shift+Tab"}, {wxMOD_CONTROL, "Ctrl+Tab"}};
                  for (const auto& key : keys) {
                      for (int attempt = 0; attempt < 3 && HasFocusIn(&grid); ++attempt) {
                          grid.SetRow(1);
                          grid.SetCol(1);
                          ASSERT_TRUE(Focus(&grid));
                          wxUIActionSimulator().Char(WXK_TAB, key.modifiers);
                          Pump();
                      }
                      EXPECT_FALSE(HasFocusIn(&grid))
                          << key.name << " kept the keyboard in the grid (cursor in column " << grid.GetCol() << ")";
                  }
                  // From the grid, Tab by Tab to OK (the buttons lie after it).
                  wxWindow* ok = dialog.FindWindow(wxID_OK);
                  ASSERT_TRUE(Focus(&grid));
                  for (int tabs = 0; tabs < 6 && wxWindow::FindFocus() != ok; ++tabs) {
                      wxUIActionSimulator().Char(WXK_TAB);
                      Pump();
                  }
                  ASSERT_EQ(wxWindow::FindFocus(), ok) << "Tab never reached OK";
                  wxUIActionSimulator().Char(WXK_RETURN);
                  RealInput::WaitFor([&] { return dialog.GetReturnCode() != 0; });
              }),
              wxID_OK);
    EXPECT_EQ(document[UserPeriod], 80);
}
