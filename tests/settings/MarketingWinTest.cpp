// The Marketing dialog on the default data file, driven by keys and clicks.
#include "SettingsWinFixture.h"
#include "settings/Marketing.h"

using namespace SettingsTest;

namespace {

struct MarketingWin : SettingsWin {
    void SetUp() override { choices.serialWriteCheck = true; }
    void OpenDialog() { Open(&MarketingDlg::MakeDialog); }
};

}  // namespace

TEST_F(MarketingWin, OkWritesTheTypedSerialIntoBothCopies) {
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), "Marketing");
    Type(MarketingDlg::IDC_SERIAL, "1Q234567");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    const std::size_t block8 = CloneImage::BlockOffset(8);
    EXPECT_EQ(Diff(before, document), (Changes{{0x0E, 0x1D},
                                               {0x0F, 0x23},
                                               {0x10, 0x45},
                                               {0x11, 0x67},
                                               {block8 + 0x10E, 0x1D},
                                               {block8 + 0x10F, 0x23},
                                               {block8 + 0x110, 0x45},
                                               {block8 + 0x111, 0x67}}));

    OpenDialog();
    ExpectOkChangesNothing();
}

TEST_F(MarketingWin, AnInvalidSerialKeepsTheDialogOpenAndCancelWritesNothing) {
    const CloneImage before = document;
    OpenDialog();
    Type(MarketingDlg::IDC_SERIAL, "1Q23");
    ClickOk();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(messages.Last().text, "Invalid No.\nRetry to input No.");
    ExpectCancelLeaves(before);
}

// The model code and FCC Narrow boxes only show what the radio holds:
// the focus opens on the serial number, and a click and keys on them change
// nothing.
TEST_F(MarketingWin, ShownOnlyBoxesTakeNoKeysAndTheSerialHasTheFocus) {
    document[CloneImage::BlockOffset(8) + 0x105] = 0;  // FCC narrow: its box is shown
    const CloneImage before = document;
    OpenDialog();
    dialog->Raise();
    EXPECT_TRUE(
        RealInput::WaitFor([&] { return RealInput::HoldsFocus(dialog, RealInput::FocusOn::WindowOrChild); }));
    EXPECT_EQ(wxWindow::FindFocus(), Control(MarketingDlg::IDC_SERIAL));
    for (const int id : {MarketingDlg::IDC_MODEL_CODE, MarketingDlg::IDC_FCC_NARROW}) {
        auto* box = wxDynamicCast(Control(id), wxTextCtrl);
        ASSERT_NE(box, nullptr);
        const wxString shown = box->GetValue();
        EXPECT_FALSE(shown.empty()) << id;
        Click(box);
        sim.Char(WXK_BACK);
        sim.Text("9");
        Settle();
        EXPECT_NE(wxWindow::FindFocus(), box) << id;
        EXPECT_EQ(box->GetValue(), shown) << id;
    }
    ExpectCancelLeaves(before);
}
