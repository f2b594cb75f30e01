// The Power Saving dialog on the default data file, driven by keys and
// clicks: OK changes exactly the chosen bytes, a second OK changes nothing,
// Cancel and Escape leave the document, Enter never confirms.
#include <wx/choice.h>
#include <wx/stattext.h>

#include <algorithm>
#include <map>
#include <vector>

#include "SettingsWinFixture.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/TagCharRule.h"
#include "language/Language.h"
#include "settings/PowerSaving.h"
#include "ui/UiHooks.h"

using namespace SettingsTest;

namespace {

using PowerSavingWin = DialogWin<&PowerSavingDlg::MakeDialog>;

}  // namespace

TEST_F(PowerSavingWin, OkChangesExactlyTheChosenBytes) {
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), "Power Saving");
    Pick(PowerSavingDlg::IDC_RX_SAVE_MODE, "1:3");
    Pick(PowerSavingDlg::IDC_TOT_PENALTY, "20 sec");
    Type(PowerSavingDlg::IDC_TAG, "home");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);

    Changes expected{{0x2525, 3}};
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        const std::size_t at = CloneImage::BlockOffset(0) + 64 * c + 3;
        const std::uint8_t value = static_cast<std::uint8_t>((before[at] & 0x3F) | 0x80);
        if (value != before[at]) expected[at] = value;
    }
    const std::string codes = TagTextToCodes("HOME");
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = CloneImage::BlockOffset(15, i);
        if (before[at] != static_cast<std::uint8_t>(codes[i]))
            expected[at] = static_cast<std::uint8_t>(codes[i]);
    }
    EXPECT_EQ(Diff(before, document), expected);

    // Opened again on the result, OK without edits changes no byte.
    OpenDialog();
    ExpectOkChangesNothing();
}

// The Power ON TAG box holds the tag without its filling blanks: End and a
// letter add to it; stored, the tag is filled to 8 again.
TEST_F(PowerSavingWin, PowerOnTagTakesLettersAtItsEnd) {
    OpenDialog();
    auto* tag = wxDynamicCast(Control(PowerSavingDlg::IDC_TAG), wxTextCtrl);
    ASSERT_NE(tag, nullptr);
    std::string shown = TagCodesToText(ItemMap::GetPowerOnTag(document));
    shown.erase(shown.find_last_not_of(' ') + 1);
    ASSERT_LT(shown.size(), 8u);
    EXPECT_EQ(tag->GetValue().utf8_string(), shown);
    ASSERT_TRUE(Focus(tag));
    Key(WXK_END);
    sim.Text("s");
    Settle();
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(ItemMap::GetPowerOnTag(document), TagTextToCodes(shown + "S"));
}

TEST_F(PowerSavingWin, CancelAndEscapeLeaveTheDocument) {
    const CloneImage before = document;
    OpenDialog();
    Pick(PowerSavingDlg::IDC_LOW_BATTERY_ALERT, "Disable");
    Pick(PowerSavingDlg::IDC_TOT_RELEASE, "5 sec");
    ExpectCancelLeaves(before);

    OpenDialog();
    Pick(PowerSavingDlg::IDC_RX_SAVE_MODE, "1:7");
    Key(WXK_ESCAPE);
    EXPECT_EQ(Finish(), wxID_CANCEL);
    EXPECT_EQ(document, before);
}

TEST_F(PowerSavingWin, EnterNeverConfirmsAndOpensAComboList) {
    const CloneImage before = document;
    OpenDialog();
    ASSERT_TRUE(Focus(Control(PowerSavingDlg::IDC_TAG)));
    Key(WXK_RETURN);
    EXPECT_TRUE(dialog->IsShown());

    // Enter on a combo box opens its list; a row is then chosen with the
    // keys of the list.
    auto* combo = wxDynamicCast(Control(PowerSavingDlg::IDC_RX_SAVE_MODE), wxChoice);
    ASSERT_TRUE(Focus(combo));
    const int start = combo->GetSelection();
    Key(WXK_RETURN);
    Key(WXK_DOWN);
    Key(WXK_RETURN);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(combo->GetSelection(), start + 1);
    EXPECT_EQ(working, before) << "nothing is written before OK";
}

// Tab steps through the dialog one control at a time: a list is one stop,
// like a check box or a text box, so a round takes as many Tabs as there
// are controls to stop at.
TEST_F(PowerSavingWin, TabStopsOnceAtEachControl) {
    OpenDialog();
    std::vector<wxWindow*> controls;
    for (const Settings::FormControl& control : dialog->Model().Page(0).Form().Controls())
        if (wxWindow* window = dialog->Control(control.id);
            window && window->IsShown() && window->IsEnabled() && window->CanAcceptFocus())
            controls.push_back(window);
    ASSERT_GE(controls.size(), 10u);
    const std::size_t stops = controls.size() + 3;  // OK, Cancel, Help
    wxWindow* first = wxWindow::FindFocus();
    ASSERT_NE(first, nullptr);
    std::vector<wxWindow*> visited{first};
    for (std::size_t i = 1; i < stops; ++i) {
        Key(WXK_TAB);
        wxWindow* now = wxWindow::FindFocus();
        EXPECT_NE(now, visited.back()) << "Tab " << i << " stayed on control " << (now ? now->GetId() : 0);
        EXPECT_EQ(std::count(visited.begin(), visited.end(), now), 0) << "Tab " << i;
        visited.push_back(now);
    }
    Key(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), first) << "a round of Tabs comes back to the first control";
}

// A page too tall for the screen flows into columns of about as many shown
// lines each; the lines the page hides count for none.
TEST_F(PowerSavingWin, ColumnsShareTheShownLinesEvenly) {
    OpenDialog();
    std::map<int, int> linesAt;  // left edge of a column: its shown captions
    for (wxWindow* child : dialog->PagePanel(0)->GetChildren())
        if (dynamic_cast<wxStaticText*>(child) && child->IsShown()) ++linesAt[child->GetPosition().x];
    ASSERT_GE(linesAt.size(), 1u);
    int fewest = 1000, most = 0;
    for (const auto& [x, count] : linesAt) {
        fewest = std::min(fewest, count);
        most = std::max(most, count);
    }
    EXPECT_LE(most - fewest, 1);
}

TEST_F(PowerSavingWin, LowBatteryDisableDisablesItsSettings) {
    OpenDialog();
    Pick(PowerSavingDlg::IDC_LOW_BATTERY_ALERT, "Disable");
    EXPECT_FALSE(Control(PowerSavingDlg::IDC_TX_LOW_BATTERY_ALERT)->IsEnabled());
    EXPECT_FALSE(Control(PowerSavingDlg::IDC_LOW_BATTERY_INTERVAL)->IsEnabled());
    Pick(PowerSavingDlg::IDC_LOW_BATTERY_ALERT, "Enable");
    EXPECT_TRUE(Control(PowerSavingDlg::IDC_LOW_BATTERY_INTERVAL)->IsEnabled());
    EXPECT_FALSE(Control(PowerSavingDlg::IDC_RX_SAVE_ON_TIME)->IsShown());
}

TEST_F(PowerSavingWin, F1OpensTheFocusedControlsTopicOrTheDialogs) {
    auto& hooks = UiHooks::Current();
    const UiHooks::Hooks saved = hooks;
    std::vector<int> opened;
    hooks.hasHelpTopic = [](int rid) {
        return rid == MakeRID(0, PowerSavingDlg::IDD, PowerSavingDlg::IDC_RX_SAVE_MODE);
    };
    hooks.openHelp = [&opened](wxWindow*, int rid) { opened.push_back(rid); };
    OpenDialog();
    ASSERT_TRUE(Focus(Control(PowerSavingDlg::IDC_RX_SAVE_MODE)));
    Key(WXK_F1);
    ASSERT_TRUE(Focus(Control(PowerSavingDlg::IDC_TOT_PENALTY)));
    Key(WXK_F1);
    hooks = saved;
    EXPECT_EQ(opened, (std::vector<int>{MakeRID(0, 354, 2104), MakeRID(0, 354, 0)}));
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(PowerSavingWin, AnOutOfListValueOpensEmptyAndIsKept) {
    ItemMap::SetRxSaveMode(document, 9);
    OpenDialog();
    auto* combo = wxDynamicCast(Control(PowerSavingDlg::IDC_RX_SAVE_MODE), wxChoice);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(combo->GetStringSelection(), "");
    const CloneImage before = document;
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(document, before);
}
