// The program's message boxes under real keys: the button a box's style makes
// its default is the one Enter chooses, and a long text is broken into lines
// that fit the screen.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <functional>
#include <string>

#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/WinTestUtil.h"

namespace {

// Shows a box of `style` and, once it is up and active, runs `inside` on it;
// returns the box's answer.
int ShowAndAct(const std::string& text, unsigned style, const std::function<void(wxDialog&)>& inside) {
    wxTimer watch;
    bool acted = false;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* box = dynamic_cast<wxDialog*>(window);
                !acted && box && box->IsShownOnScreen() && box->IsModal()) {
                acted = true;
                watch.Stop();
                RealInput::Settle(100);
                WaitActive(*box);
                inside(*box);
                return;
            }
    });
    watch.Start(50);
    const int answer = WxMessageService().Show(text, "Pardex", style);
    watch.Stop();
    return answer;
}

TEST(MessageBoxDefault, EnterChoosesTheDefaultButtonOfTheStyle) {
    struct Case {
        unsigned style;
        int answer;
    };
    const Case cases[] = {
        {MsgStyle::OkCancel, MsgAnswer::Ok},
        {MsgStyle::OkCancel | MsgStyle::DefaultButton2, MsgAnswer::Cancel},
        {MsgStyle::YesNo, MsgAnswer::Yes},
        {MsgStyle::YesNo | MsgStyle::DefaultButton2, MsgAnswer::No},
        {MsgStyle::YesNoCancel | MsgStyle::DefaultButton2, MsgAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const int answer = ShowAndAct("Write the backup into the radio?", c.style | MsgStyle::IconWarning,
                                      [](wxDialog&) { RealInput::Key(WXK_RETURN); });
        EXPECT_EQ(answer, c.answer);
    }
}

// A text of long lines wraps at half the screen's width: every line shows
// whole, and the box stays on the screen.
TEST(MessageBoxDefault, LongLinesAreBrokenToFitTheScreen) {
    const std::string sentence = "The radio holds the channels of the alignment instead of its own. ";
    std::string text;
    for (int i = 0; i < 6; ++i) text += sentence;
    text += "\nDo you want to continue?";
    const wxRect screen = wxDisplay(0u).GetClientArea();
    wxRect shown;
    int lines = 0, widest = 0;
    const int answer = ShowAndAct(text, MsgStyle::OkCancel | MsgStyle::IconInformation, [&](wxDialog& box) {
        shown = ManagedScreenRect(&box);
        for (wxWindow* child : box.GetChildren())
            if (auto* line = dynamic_cast<wxStaticText*>(child)) {
                ++lines;
                widest = std::max(widest, line->GetBestSize().x);
                EXPECT_GE(line->GetSize().x, line->GetBestSize().x) << line->GetLabel();
            }
        RealInput::Click(box.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(answer, MsgAnswer::Cancel);
    EXPECT_GE(lines, 4);
    EXPECT_LE(widest, screen.width / 2);
    EXPECT_TRUE(screen.Contains(shown));
}

}  // namespace
