// The file dialogs of the File menu as the user meets them: each is titled by
// the command that opened it, as the window manager shows the title.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainFrameFixture.h"
#include "XWindowTitles.h"
#include "app/CommandIds.h"
#include "app/MenuCommands.h"

namespace {

class FileDialogsTest : public MainFrameFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        ShowFrame(wxSize(1000, 700));
    }
    // The titles the X server holds for this process's windows once the
    // dialog that menu command `id` opens is up; Escape then closes it.
    std::vector<std::string> TitlesWhileOpen(int id) {
        std::vector<std::string> titles;
        // The dialog runs its own loop: a timer inside it watches for it.
        wxTimer watch;
        watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const auto now = WindowTitles(::getpid());
            if (now.size() < 2 || !titles.empty()) return;
            titles = now;
            watch.Stop();
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        watch.Start(100);
        wxCommandEvent menu(wxEVT_MENU, id);
        menu.SetEventObject(frame);
        frame->GetEventHandler()->AddPendingEvent(menu);
        RealInput::WaitFor([&] { return !titles.empty() && WindowTitles(::getpid()).size() == 1; }, 10000);
        watch.Stop();
        RealInput::Settle(200);
        EXPECT_FALSE(titles.empty()) << "no dialog opened";
        return titles;
    }
};

}  // namespace

TEST_F(FileDialogsTest, EachFileDialogIsTitledByItsCommand) {
    struct Case {
        int id;
        const char* title;
    };
    const Case cases[] = {{CMainFrame::ID_FILE_OPEN, "Open"},
                          {CMainFrame::ID_FILE_SAVE_AS, "Save As"},
                          {WxCommandId(Cmd::Export), "Export to File"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto titles = TitlesWhileOpen(c.id);
        EXPECT_NE(std::find(titles.begin(), titles.end(), c.title), titles.end())
            << ::testing::PrintToString(titles);
        EXPECT_EQ(std::find(titles.begin(), titles.end(), "Select a file"), titles.end());
    }
}
