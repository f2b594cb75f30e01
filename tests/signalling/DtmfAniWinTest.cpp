// The DTMF ANI dialog on the default data file, driven by keys and clicks.
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "SettingsWinFixture.h"
#include "signalling/DtmfAni.h"

using namespace SettingsTest;

namespace {

// Offsets into the image; the code takes the eight bytes from kCode on.
constexpr std::size_t kTransmit = 0x2870, kCode = 0x2873, kSpeed = 0x2872;

using DtmfAniWin = DialogWin<&DtmfAniDlg::MakeDialog>;

}  // namespace

TEST_F(DtmfAniWin, OkChangesExactlyTheChosenBytes) {
    document[kTransmit] = 0x8A;  // bits 7-6 and 3-0 belong to other settings
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), "DTMF ANI");
    Pick(DtmfAniDlg::IDC_TRANSMIT, "PTT Pressed");
    Type(DtmfAniDlg::IDC_CODE, "a*0");
    ASSERT_TRUE(Focus(Control(DtmfAniDlg::IDC_SPEED)));  // leaving the edit upper-cases it
    EXPECT_EQ(wxDynamicCast(Control(DtmfAniDlg::IDC_CODE), wxTextCtrl)->GetValue(), "A*0");
    ClickOk();
    // OK has edited only the working copy so far; Finish() copies it over the document, so this
    // copy still holds the old bytes.
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);

    // The choice sits in bits 5-4, where "PTT Pressed" is 2: 0x8A with 0x20 set gives 0xAA.
    Changes expected{{kTransmit, 0xAA}};
    // The first nibble is the digit count, then one nibble a digit with "*" as 0xE: "A*0" packs to
    // 3, A, E, 0.
    const std::uint8_t code[8] = {0x3A, 0xE0, 0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 8; ++i)
        if (before[kCode + i] != code[i]) expected[kCode + i] = code[i];
    EXPECT_EQ(Diff(before, document), expected);

    OpenDialog();
    ExpectOkChangesNothing();
}

TEST_F(DtmfAniWin, CancelLeavesTheDocumentAndOutOfListValuesSurviveOk) {
    const CloneImage unchanged = document;
    OpenDialog();
    Pick(DtmfAniDlg::IDC_DELAY_TIME, "500 mS");
    ExpectCancelLeaves(unchanged);

    // Set before opening, which copies the document. No row stands for 40, so none is selected and
    // OK must keep the byte.
    document[kSpeed] = 40;
    OpenDialog();
    auto* speed = wxDynamicCast(Control(DtmfAniDlg::IDC_SPEED), wxChoice);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->GetSelection(), wxNOT_FOUND);
    const CloneImage before = document;
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(document, before);
}
