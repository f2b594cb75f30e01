// The group selector's spin button beside a channel cell still in edit: the
// text typed goes into the channel of the group it was typed in, before the
// grid shows the next group.
#include <gtest/gtest.h>
#include <wx/grid.h>

#include "MainFrameFixture.h"
#include "app/MainPaneView.h"
#include "app/PaneSelectorDlg.h"
#include "channel/ChannelGridCells.h"
#include "image/ChannelOps.h"
#include "ui/MessageService.h"

namespace {

class GroupSpinWin : public MainFrameFixture {
  protected:
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
};

}  // namespace

TEST_F(GroupSpinWin, ACellInEditIsStoredInItsGroupBeforeTheSpinShowsTheNext) {
    OpenFrame();
    ShowFrame({1000, 700});
    auto* selector = dynamic_cast<PaneSelectorDialog*>(frame->MainView()->PaneSelector());
    auto* grid = dynamic_cast<wxGrid*>(frame->MainView()->ActivePane()->FindWindow(ChannelGridControlId));
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(grid, nullptr);
    const CloneImage& image = frame->Document().Image();
    ASSERT_EQ(Channel::GetTag(image, 0), "CH 1    ");
    ASSERT_EQ(selector->SelectedGroup(), 0);

    // Channel 1's tag, the first row under the two header rows.
    ASSERT_TRUE(RealInput::Focus(grid));
    RealInput::ClickCell(*grid, 2, ChannelGridCells::Col::Tag);
    RealInput::Key(WXK_RETURN);
    ASSERT_TRUE(RealInput::WaitFor([&] { return grid->IsCellEditControlShown(); }));
    RealInput::Key(WXK_END);
    RealInput::Type("T");

    // The spin's upper arrow: the next group.
    wxWindow* spin = selector->FindWindow(PaneSelectorDialog::IDC_SPIN);
    ASSERT_NE(spin, nullptr);
    const wxRect arrows = spin->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(wxPoint(arrows.x + arrows.width / 2, arrows.y + arrows.height / 4));
    sim.MouseClick();
    ASSERT_TRUE(RealInput::WaitFor([&] { return selector->SelectedGroup() == 1; }));
    RealInput::Settle();

    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(Channel::GetTag(image, 0), "CH 1T   ") << "the tag typed in group 1";
    EXPECT_TRUE(frame->Document().IsModified());
    EXPECT_EQ(grid->GetCellValue(2, ChannelGridCells::Col::Tag).Strip(wxString::both), "")
        << "group 2's first channel shows its own tag";
}
