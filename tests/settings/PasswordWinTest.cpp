// The Password dialog on the default data file, driven by keys and clicks.
#include <wx/notebook.h>

#include "SettingsWinFixture.h"
#include "image/ItemsSystem.h"
#include "language/Language.h"
#include "settings/Password.h"
#include "ui/UiHooks.h"

using namespace SettingsTest;

namespace {

using PasswordWin = DialogWin<&PasswordDlg::MakeDialog>;

}  // namespace

// Cloning is already allowed here, so its byte does not appear among the changes. Only the switch
// bit and the three digit bytes are expected.
TEST_F(PasswordWin, OkWritesTheTypedPasswordOnce) {
    ItemMap::SetProgrammingPasswordOn(document, 1);
    ItemMap::SetRadioToRadioClone(document, 1);
    OpenDialog();
    ASSERT_NE(dialog->Tabs(), nullptr);
    EXPECT_EQ(dialog->Tabs()->GetPageText(0), "Programming");
    EXPECT_FALSE(Control(PasswordPage2::IDC_DIGITS)->IsEnabled());
    Pick(PasswordPage2::IDC_ON_OFF, "Enable");
    EXPECT_EQ(messages.Count(), 1u) << "the warning of a switched-on password";
    Type(PasswordPage2::IDC_DIGITS, "1a2b3c");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    const std::size_t onOff = CloneImage::BlockOffset(8, 0x1D0), digits = CloneImage::BlockOffset(8, 0x1D1);
    EXPECT_EQ(Diff(before, document), (Changes{{onOff, std::uint8_t(before[onOff] & ~0x04)},
                                               {digits, 0x1A},
                                               {digits + 1, 0x2B},
                                               {digits + 2, 0x3C}}));
    EXPECT_EQ(messages.Last().text, "Programming password have been set to 1A2B3C");

    // The password is now on and its digits are shown as stored, so the digits can be edited at
    // once and a second OK has nothing to write.
    OpenDialog();
    EXPECT_TRUE(Control(PasswordPage2::IDC_DIGITS)->IsEnabled());
    ExpectOkChangesNothing();
}

// A failed check must leave the dialog open with the working copy equal to the document. Escape is
// then needed to close it, so that Finish can report a result.
TEST_F(PasswordWin, FiveDigitsKeepTheDialogOpen) {
    ItemMap::SetProgrammingPasswordOn(document, 0);
    OpenDialog();
    Type(PasswordPage2::IDC_DIGITS, "12345");
    ClickOk();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(messages.Last().text, "Enter 6 digits!");
    EXPECT_EQ(working, document);
    Key(WXK_ESCAPE);
    EXPECT_EQ(Finish(), wxID_CANCEL);
}

// The key is sent while the focus is in a control of the page, not on a dialog button, and must
// still cancel the whole dialog.
TEST_F(PasswordWin, EscapeInsideThePageCancels) {
    const CloneImage before = document;
    OpenDialog();
    Pick(PasswordPage2::IDC_ON_OFF, "Enable");
    Type(PasswordPage2::IDC_DIGITS, "abcdef");
    Key(WXK_ESCAPE);
    EXPECT_EQ(Finish(), wxID_CANCEL);
    EXPECT_EQ(document, before);
}

TEST_F(PasswordWin, HelpInsideThePageUsesThePagesTopicsAndTheButtonTheDialogs) {
    auto& hooks = UiHooks::Current();
    // The hooks are shared by the whole program, so they are copied here and put back before the
    // results are compared.
    const UiHooks::Hooks saved = hooks;
    std::vector<int> opened;
    // No control has a topic of its own, so F1 falls back to the topic of the page, 362. The Help
    // button opens the topic of the dialog, 360.
    hooks.hasHelpTopic = [](int) { return false; };
    hooks.openHelp = [&opened](wxWindow*, int rid) { opened.push_back(rid); };
    OpenDialog();
    ASSERT_TRUE(Focus(Control(PasswordPage2::IDC_ON_OFF)));
    Key(WXK_F1);
    Click(dialog->FindWindow(SettingsDlg::IDC_HELP));
    hooks = saved;
    EXPECT_EQ(opened, (std::vector<int>{MakeRID(0, 362, 0), MakeRID(0, 360, 0)}));
}
