// The file dialogs of the File menu as the user meets them: each is titled by
// the command that opened it, as the window manager shows the title.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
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
#include "ui/RealInput.h"

namespace {

// The file chooser as a user meets it before pressing a key: active, with
// the keyboard in it, and done reading its folder (it shows the busy cursor
// while it does). One closed while it still fills its lists upsets GTK.
bool ChooserReady() {
    bool ready = false;
    GList* all = gtk_window_list_toplevels();
    for (GList* it = all; it; it = it->next) {
        auto* window = GTK_WINDOW(it->data);
        if (!GTK_IS_FILE_CHOOSER_DIALOG(window) || !gtk_widget_get_mapped(GTK_WIDGET(window))) continue;
        GdkWindow* drawn = gtk_widget_get_window(GTK_WIDGET(window));
        ready = gtk_window_is_active(window) && gtk_window_get_focus(window) != nullptr && drawn &&
                gdk_window_get_cursor(drawn) == nullptr;
    }
    g_list_free(all);
    return ready;
}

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
            RealInput::WaitFor(ChooserReady, 20000);
            RealInput::Settle();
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
    const Case cases[] = {{MainFrame::ID_FILE_OPEN, "Open"},
                          {MainFrame::ID_FILE_SAVE_AS, "Save As"},
                          {WxCommandId(Cmd::Export), "Export to File"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto titles = TitlesWhileOpen(c.id);
        EXPECT_NE(std::find(titles.begin(), titles.end(), c.title), titles.end())
            << ::testing::PrintToString(titles);
        EXPECT_EQ(std::find(titles.begin(), titles.end(), "Select a file"), titles.end());
    }
}
