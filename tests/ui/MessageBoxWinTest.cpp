// The program's message boxes as the user sees them: each kind shows its
// icon beside the text.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>

#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/WinTestUtil.h"

namespace {

// The shown icons (picture controls with a picture) among `window`'s children.
int ShownIcons(wxWindow& window) {
    int icons = 0;
    for (wxWindow* child : window.GetChildren()) {
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child);
            picture && picture->IsShownOnScreen() && picture->GetBitmap().IsOk() && picture->GetSize().x >= 16)
            ++icons;
        icons += ShownIcons(*child);
    }
    return icons;
}

}  // namespace

TEST(MessageBox, EveryKindShowsItsIcon) {
    const unsigned kinds[] = {MsgStyle::IconError, MsgStyle::IconWarning, MsgStyle::IconQuestion,
                              MsgStyle::IconInformation};
    for (unsigned kind : kinds) {
        SCOPED_TRACE(kind);
        int icons = -1;
        // The box runs its own loop: a timer inside it looks at the box.
        wxTimer watch;
        int ticks = 0;
        watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // A box the program cannot look into is closed as the user would.
            if (++ticks > 60) {
                watch.Stop();
                wxUIActionSimulator().Char(WXK_RETURN);
                return;
            }
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* box = dynamic_cast<wxDialog*>(window); box && box->IsShownOnScreen() && box->IsModal()) {
                    watch.Stop();
                    RealInput::Settle(100);
                    icons = ShownIcons(*box);
                    box->EndModal(wxID_OK);
                    return;
                }
        });
        watch.Start(50);
        WxMessageService().Show("The file cannot be opened.", "Pardex", MsgStyle::Ok | kind);
        watch.Stop();
        EXPECT_EQ(icons, 1);
    }
}

// A reflex Escape, or the window manager's close box (Alt+F4), never answers
// a question with Yes or OK: it is the cautious answer of the box, so a
// question that guards a write ("replace the file?", "start downloading?")
// writes nothing.
TEST(MessageBox, EscapeAndTheCloseBoxGiveTheCautiousAnswer) {
    struct Case {
        unsigned style;
        int answer;
    };
    const Case cases[] = {
        {MsgStyle::YesNo | MsgStyle::IconWarning, MsgAnswer::No},
        {MsgStyle::YesNo | MsgStyle::IconInformation, MsgAnswer::No},
        {MsgStyle::YesNoCancel | MsgStyle::IconQuestion, MsgAnswer::Cancel},
        {MsgStyle::OkCancel | MsgStyle::IconWarning, MsgAnswer::Cancel},
        {MsgStyle::Ok | MsgStyle::IconError, MsgAnswer::Ok},
    };
    struct Gesture {
        const char* name;
        int key;
        int modifiers;
    };
    const Gesture gestures[] = {{"Escape", WXK_ESCAPE, wxMOD_NONE}, {"Alt+F4", WXK_F4, wxMOD_ALT}};
    TestFrame top;
    for (const Gesture& gesture : gestures)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << gesture.name << " style " << c.style);
            bool sent = false;
            const auto watch = RealInput::WhenModal<wxDialog>([&](wxDialog& box) {
                WaitActive(box);
                wxUIActionSimulator().Char(gesture.key, gesture.modifiers);
                sent = true;
            });
            const int answer = WxMessageService(top.frame).Show("Do you start downloading?", "Pardex", c.style);
            EXPECT_TRUE(sent);
            EXPECT_EQ(answer, c.answer);
        }
}
