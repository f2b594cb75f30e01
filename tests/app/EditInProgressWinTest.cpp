// A channel cell still in edit when the user runs a command that copies the
// document: the typed text is stored first. The toolbar's buttons take no
// focus, so the editor hears of nothing before the command runs; a menu
// command on a busy machine can come before the editor's own end too.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/grid.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "MainFrameFixture.h"
#include "app/CommandIds.h"
#include "app/MainPaneView.h"
#include "app/PaneSelectorDlg.h"
#include "channel/ChannelGridCells.h"
#include "image/ChannelOps.h"
#include "image/ItemsScan.h"
#include "image/TagCharRule.h"
#include "ui/MessageService.h"

#include <functional>
#include <optional>
#include <string>

namespace {

class EditInProgressWin : public MainFrameFixture {
  protected:
    // The middle of the toolbar's button for `commandId`, on the screen.
    std::optional<wxPoint> ToolCentre(int commandId) const {
        wxToolBar* bar = frame->GetToolBar();
        const int pos = bar ? bar->GetToolPos(WxCommandId(commandId)) : wxNOT_FOUND;
        if (pos == wxNOT_FOUND) return std::nullopt;
        GtkToolItem* item = gtk_toolbar_get_nth_item(bar->GTKGetToolbar(), pos);
        if (!item) return std::nullopt;
        GtkAllocation box;
        gtk_widget_get_allocation(GTK_WIDGET(item), &box);
        int x = 0, y = 0;
        if (!gtk_widget_translate_coordinates(GTK_WIDGET(item), bar->GetHandle(), box.width / 2, box.height / 2, &x,
                                              &y))
            return std::nullopt;
        return bar->GetScreenPosition() + wxPoint(x, y);
    }

    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
};

}  // namespace

static std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// What the user is typing in: where, how the edit starts before "T" is
// typed, and what the image holds there before and after.
struct Typing {
    const char* what;
    std::function<void(MainFrame&)> start;
    std::function<std::string(const CloneImage&)> value;
    const char* before;
    const char* after;
};

TEST_F(EditInProgressWin, TheToolbarsPrintGetsTheTextStillBeingTyped) {
    const Typing cases[] = {
        {"channel 1's tag cell",
         [](MainFrame& window) {
             auto* grid = dynamic_cast<wxGrid*>(window.MainView()->ActivePane()->FindWindow(ChannelGridControlId));
             ASSERT_NE(grid, nullptr);
             ASSERT_TRUE(RealInput::Focus(grid));
             RealInput::ClickCell(*grid, 2, ChannelGridCells::Col::Tag);
             RealInput::Key(WXK_RETURN);
             ASSERT_TRUE(RealInput::WaitFor([&] { return grid->IsCellEditControlShown(); }));
             RealInput::Key(WXK_END);
         },
         [](const CloneImage& image) { return TrimmedRight(Channel::GetTag(image, 0)); }, "CH 1", "CH 1T"},
        {"group 1's tag field",
         [](MainFrame& window) {
             wxWindow* tag = window.MainView()->PaneSelector()->FindWindow(PaneSelectorDialog::IDC_TAG);
             ASSERT_NE(tag, nullptr);
             ASSERT_TRUE(tag->IsShown() && tag->IsEnabled());
             RealInput::Click(tag);
             ASSERT_TRUE(RealInput::WaitFor([&] { return wxWindow::FindFocus() == tag; }));
             // The field holds eight blanks: all of them are replaced.
             RealInput::Key(WXK_HOME);
             RealInput::Key(WXK_END, wxMOD_SHIFT);
         },
         [](const CloneImage& image) { return TrimmedRight(TagCodesToText(ItemMap::GetGroupTag(image, 0))); }, "",
         "T"},
    };
    for (const Typing& typing : cases) {
        SCOPED_TRACE(typing.what);
        OpenFrame();
        int prints = 0;
        std::string printed;
        Screens::RegisterPrint([&](wxWindow*, const CloneImage& snapshot, int) {
            ++prints;
            printed = typing.value(snapshot);
        });
        ShowFrame({1000, 700});
        const CloneImage& image = frame->Document().Image();
        ASSERT_EQ(typing.value(image), typing.before);

        typing.start(*frame);
        if (HasFatalFailure()) return;
        RealInput::Type("T");

        const std::optional<wxPoint> print = ToolCentre(Cmd::Print);
        ASSERT_TRUE(print);
        wxUIActionSimulator sim;
        sim.MouseMove(*print);
        sim.MouseClick();
        ASSERT_TRUE(RealInput::WaitFor([&] { return prints == 1; }));
        RealInput::Settle();

        EXPECT_EQ(printed, typing.after) << "the print shows what the window shows";
        EXPECT_EQ(typing.value(image), typing.after);
        EXPECT_EQ(messages.Count(), 0u) << messages.Last().text;
        frame->Destroy();
        frame = nullptr;
        RealInput::Settle();
    }
}
