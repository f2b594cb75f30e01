// The DTMF Page dialog on the default data file, driven by keys and clicks:
// page codes must be complete, OK changes exactly the chosen bytes, a second
// OK changes nothing and Cancel leaves the document.
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "SettingsWinFixture.h"
#include "signalling/DtmfPage.h"

using namespace SettingsTest;

namespace {

constexpr std::size_t kResetTime = 0x2A85, kCode1 = 0x2A90, kCode2 = 0x2A92, kCode3 = 0x2A94;

using DtmfPageWin = DialogWin<&DtmfPageDlg::MakeDialog>;

}  // namespace

TEST_F(DtmfPageWin, AnIncompleteCodeIsRefusedAndACompleteOneStored) {
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), "DTMF Page");
    EXPECT_FALSE(Control(2101)->IsShown());  // decode LED: hidden on every radio
    Pick(DtmfPageDlg::IDC_AUTO_RESET_TIME, "1.5 sec");
    Type(DtmfPageDlg::IDC_CODE1, "12");
    // A code gets Type "Encode" and Action "Normal"; neither can be changed.
    auto* type = wxDynamicCast(Control(DtmfPageDlg::IDC_TYPE1), wxChoice);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetStringSelection(), "Encode");
    EXPECT_FALSE(type->IsEnabled());
    EXPECT_FALSE(Control(DtmfPageDlg::IDC_ACTION1)->IsEnabled());

    ClickOk();
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().text.find("Page Code 1"), std::string::npos) << messages.Last().text;
    EXPECT_NE(messages.Last().text.find("three digits"), std::string::npos) << messages.Last().text;
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(working, document) << "nothing is written while a code is refused";

    Type(DtmfPageDlg::IDC_CODE1, "###");
    ClickOk();
    ASSERT_EQ(messages.Count(), 2u);
    EXPECT_NE(messages.Last().text.find("###"), std::string::npos) << messages.Last().text;
    EXPECT_TRUE(dialog->IsShown());

    // "#" marks an unused digit: stored as 15.
    Type(DtmfPageDlg::IDC_CODE1, "123");
    Type(DtmfPageDlg::IDC_CODE1 + 2, "4#6");
    ClickOk();
    EXPECT_EQ(messages.Count(), 2u);
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    Changes expected{{kResetTime, 3}, {kCode1 + 1, 0x23}, {kCode3 + 1, 0xF6}};
    for (const auto& [at, digit] : {std::pair{kCode1, 0x01}, std::pair{kCode3, 0x04}}) {
        const auto first = static_cast<std::uint8_t>((before[at] & 0xF0) | digit);
        if (first != before[at]) expected[at] = first;
    }
    EXPECT_EQ(Diff(before, document), expected);

    OpenDialog();
    EXPECT_EQ(wxDynamicCast(Control(DtmfPageDlg::IDC_CODE1), wxTextCtrl)->GetValue(), "123");
    EXPECT_EQ(wxDynamicCast(Control(DtmfPageDlg::IDC_CODE1 + 2), wxTextCtrl)->GetValue(), "4#6");
    ExpectOkChangesNothing();
}

TEST_F(DtmfPageWin, CancelLeavesTheDocumentAndAStoredShortCodeSurvivesOk) {
    const CloneImage unchanged = document;
    OpenDialog();
    Type(DtmfPageDlg::IDC_CODE1, "456");
    Pick(DtmfPageDlg::IDC_SEPARATE_CODE, "#");
    ExpectCancelLeaves(unchanged);

    // Digits 1, 2, 15 as the radio may hold them: shown "12#", kept untouched.
    document[kCode2] = 0xF1;
    document[kCode2 + 1] = 0x2F;
    OpenDialog();
    EXPECT_EQ(wxDynamicCast(Control(DtmfPageDlg::IDC_CODE1 + 1), wxTextCtrl)->GetValue(), "12#");
    const CloneImage before = document;
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(document, before);
    EXPECT_EQ(messages.Count(), 0u);
}

// A page code, its Type and its Action share one line, so the ten codes fit
// a dialog that fits the screen.
TEST_F(DtmfPageWin, EachCodeShowsItsTypeAndActionBesideIt) {
    OpenDialog();
    for (int i = 0; i < DtmfPageDlg::CodeCount; ++i) {
        wxWindow* code = Control(DtmfPageDlg::IDC_CODE1 + i);
        wxWindow* type = Control(DtmfPageDlg::IDC_TYPE1 + i);
        wxWindow* action = Control(DtmfPageDlg::IDC_ACTION1 + i);
        ASSERT_TRUE(code && type && action);
        const int middle = code->GetPosition().y + code->GetSize().y / 2;
        EXPECT_NEAR(type->GetPosition().y + type->GetSize().y / 2, middle, 3) << i;
        EXPECT_NEAR(action->GetPosition().y + action->GetSize().y / 2, middle, 3) << i;
        EXPECT_LT(code->GetRect().GetRight(), type->GetPosition().x) << i;
        EXPECT_LT(type->GetRect().GetRight(), action->GetPosition().x) << i;
    }
    // The column captions head the three columns, above the first code.
    const struct {
        int caption, column;
        const char* text;
    } heads[] = {{DtmfPageDlg::IDC_CODE_CAPTION, DtmfPageDlg::IDC_CODE1, "Code"},
                 {DtmfPageDlg::IDC_TYPE_CAPTION, DtmfPageDlg::IDC_TYPE1, "Type"},
                 {DtmfPageDlg::IDC_ACTION_CAPTION, DtmfPageDlg::IDC_ACTION1, "Action"}};
    for (const auto& head : heads) {
        wxWindow* caption = Control(head.caption);
        wxWindow* column = Control(head.column);
        ASSERT_TRUE(caption && column) << head.text;
        EXPECT_EQ(caption->GetLabel(), head.text);
        EXPECT_TRUE(caption->IsShown()) << head.text;
        EXPECT_EQ(caption->GetPosition().x, column->GetPosition().x) << head.text;
        EXPECT_LT(caption->GetRect().GetBottom(), column->GetPosition().y) << head.text;
    }
    EXPECT_LT(dialog->GetSize().y, 700);
}
