// The keyboard between the panes of the tone system windows: Tab in a view's
// grid moves to the next pane and Shift+Tab to the previous one, in the
// 2-tone and the 5-tone window alike (the 5-tone systems view holds its
// setup buttons above the grid).
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/uiaction.h>

#include <string>

#include "ToneWinUtil.h"
#include "WinTestUtil.h"
#include "tone/ToneSystemWindow.h"
#include "ui/GridView.h"
#include "ui/RealInput.h"

using namespace ToneWin;

namespace {

using ToneKeyboardWin = ToneWindowTest;

// Where the keyboard is: the view (0-2) holding the focus, 3 for the
// window's button bar, -1 elsewhere.
int FocusedPane(ToneSystemWindow& window) {
    for (int key = 0; key < 3; ++key)
        if (HasFocusIn(window.View(key))) return key;
    wxWindow* focus = wxWindow::FindFocus();
    if (dynamic_cast<wxButton*>(focus) && window.IsDescendant(focus)) return 3;
    return -1;
}

}  // namespace

TEST_F(ToneKeyboardWin, TabInAViewsGridMovesToTheNextPaneAndShiftTabBack) {
    struct Case {
        int window;
        const char* name;
    };
    const Case windows[] = {{ToneSystemWindow::Window2Tone, "2-Tone System"},
                            {ToneSystemWindow::Window5Tone, "5-Tone System"}};
    for (const Case& c : windows) {
        RunSystemWindow(frame.frame, document, c.window, "/nonexistent", [&](ToneSystemWindow& window) {
            for (int from = 0; from < 3; ++from) {
                for (const bool back : {false, true}) {
                    if (back && from == 0) continue;  // before the first view lies the button bar
                    const int want = back ? from - 1 : from + 1;
                    GridViewPanel& view = *window.View(from);
                    const int row = view.Model().HeaderRows(), col = view.Model().Spec().headerCols + 1;
                    const int modifiers = back ? wxMOD_SHIFT : wxMOD_NONE;
                    // Another program on the display may take the keyboard
                    // for a moment: a Tab that went nowhere is sent again.
                    for (int attempt = 0; attempt < 3 && FocusedPane(window) != want; ++attempt) {
                        Aim(view, row, col);
                        wxUIActionSimulator().Char(WXK_TAB, modifiers);
                        Pump();
                        RealInput::WaitFor([&] { return FocusedPane(window) != from; }, 500);
                    }
                    EXPECT_EQ(FocusedPane(window), want)
                        << c.name << ": " << (back ? "Shift+Tab" : "Tab") << " from view " << from
                        << "; the grid's cursor is in column " << view.Grid().GetCol() << " (was " << col << ")";
                }
            }
            window.EndModal(wxID_CANCEL);
        });
    }
}
