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
#include "app/CloneEditorView.h"
#include "app/CommandIds.h"
#include "channel/ChannelGridCells.h"
#include "image/ChannelOps.h"
#include "ui/MessageService.h"

#include <optional>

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

TEST_F(EditInProgressWin, TheToolbarsPrintGetsTheTextOfACellStillInEdit) {
    OpenFrame();
    int prints = 0;
    std::string printedTag;
    Screens::RegisterPrint([&](wxWindow*, const CloneImage& snapshot, int) {
        ++prints;
        printedTag = Channel::GetTag(snapshot, 0);
    });
    ShowFrame({1000, 700});
    auto* grid = dynamic_cast<wxGrid*>(frame->MainView()->ActivePane()->FindWindow(ChannelGridControlId));
    ASSERT_NE(grid, nullptr);
    const CloneImage& image = frame->Document().Image();
    ASSERT_EQ(Channel::GetTag(image, 0), "CH 1    ");

    ASSERT_TRUE(RealInput::Focus(grid));
    RealInput::ClickCell(*grid, 2, ChannelGridCells::Col::Tag);
    RealInput::Key(WXK_RETURN);
    ASSERT_TRUE(RealInput::WaitFor([&] { return grid->IsCellEditControlShown(); }));
    RealInput::Key(WXK_END);
    RealInput::Type("T");

    const std::optional<wxPoint> print = ToolCentre(Cmd::Print);
    ASSERT_TRUE(print);
    wxUIActionSimulator sim;
    sim.MouseMove(*print);
    sim.MouseClick();
    ASSERT_TRUE(RealInput::WaitFor([&] { return prints == 1; }));
    RealInput::Settle();

    EXPECT_EQ(printedTag, "CH 1T   ") << "the print shows what the grid shows";
    EXPECT_EQ(Channel::GetTag(image, 0), "CH 1T   ");
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(messages.Count(), 0u) << messages.Last().text;
}
