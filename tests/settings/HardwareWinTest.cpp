// The Hardware dialog on the default data file in Engineer Mode, driven by
// keys and clicks on both tabs: OK changes exactly the chosen bytes, a
// reference change keeps every channel's frequency, a second OK changes
// nothing, Cancel leaves the document.
#include "SettingsWinFixture.h"
#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Modes.h"
#include "language/LanguageFixtures.h"
#include "settings/Hardware.h"

using namespace SettingsTest;

namespace {

using P1 = HardwarePage1;
using P2 = HardwarePage2;

struct HardwareWin : DialogWin<&HardwareDlg::MakeDialog> {
    HardwareWin() { host.serviceMode = ServiceModes::Engineer; }
    wxString Shown(int id, std::size_t page) {
        auto* edit = wxDynamicCast(Control(id, page), wxTextCtrl);
        return edit ? edit->GetValue() : wxString();
    }
};

}  // namespace

TEST_F(HardwareWin, OkChangesExactlyTheChosenBytes) {
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), "Hardware");
    Pick(P1::IDC_CH_STEP, "10/12.5 kHz");
    Type(P1::IDC_SQL_ATTACK, "57");
    Key(WXK_TAB);
    EXPECT_EQ(Shown(P1::IDC_SQL_ATTACK, 0), "55");
    ShowTab(1);
    Type(P2::IDC_MAX_CHANNEL, "37", 1);
    Key(WXK_TAB);
    EXPECT_EQ(Shown(P2::IDC_MAX_CHANNEL, 1), "32");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);

    const std::size_t step = CloneImage::BlockOffset(8, 0x018);
    EXPECT_EQ(Diff(before, document),
              (Changes{{CloneImage::BlockOffset(8, 0x005), 4},
                       {step, static_cast<std::uint8_t>((before[step] & 0x0F) | 0xE0)},
                       {CloneImage::BlockOffset(8, 0x01B), 11}}));

    OpenDialog();
    ExpectOkChangesNothing();
}

// The channel step rows have no entries of their own: each shows its unit
// by the common word, and the row picked in the language stores its value.
TEST_F(HardwareWin, ChannelStepRowsShowTheCommonWordInTheLanguage) {
    const LanguageFixtures::ScopedLanguage german(R"(  <Common>
    <RID_70007><base>kHz</base><string>Kilohertz</string></RID_70007>
  </Common>
)");
    ASSERT_TRUE(german.Loaded());
    OpenDialog();
    auto* step = wxDynamicCast(Control(P1::IDC_CH_STEP), wxChoice);
    ASSERT_NE(step, nullptr);
    std::vector<std::string> rows;
    for (unsigned i = 0; i < step->GetCount(); ++i) rows.push_back(step->GetString(i).utf8_string());
    EXPECT_EQ(rows, (std::vector<std::string>{"5/6.25 Kilohertz", "2.5/5/6.25 Kilohertz",
                                              "1.25/2.5/5/6.25 Kilohertz", "10/12.5 Kilohertz"}));
    Pick(P1::IDC_CH_STEP, "10/12.5 Kilohertz");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    const std::size_t offset = CloneImage::BlockOffset(8, 0x018);
    EXPECT_EQ(Diff(before, document),
              (Changes{{offset, static_cast<std::uint8_t>((before[offset] & 0x0F) | 0xE0)}}));
}

TEST_F(HardwareWin, ReferenceChangeKeepsEveryChannelFrequency) {
    for (int c : {3, 9}) {
        ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, document, c, 0);
        ASSERT_TRUE(Channel::SetRxFrequency(document, c, 150.0125 + c));
        ASSERT_TRUE(Channel::SetTxFrequency(document, c, 151.0250 + c));
    }
    const CloneImage before = document;
    OpenDialog();
    Type(P1::IDC_REF_XTAL, "12.8");
    Key(WXK_TAB);
    EXPECT_EQ(Shown(P1::IDC_REF_XTAL, 0), "12.800");
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);

    EXPECT_EQ(ItemMap::GetReferenceXtalFrequency(document), 12800u);
    for (int c = 0; c < Channel::Capacity(document); ++c) {
        EXPECT_NEAR(CalcPLLFrequency::RxFrequency(document, c), CalcPLLFrequency::RxFrequency(before, c), 1e-4) << c;
        EXPECT_NEAR(CalcPLLFrequency::TxFrequency(document, c), CalcPLLFrequency::TxFrequency(before, c), 1e-4) << c;
    }
    EXPECT_NE(CalcPLLFrequency::ReadWords(document, 3, DirectionRx), CalcPLLFrequency::ReadWords(before, 3, DirectionRx));
    // Outside the channel records only the crystal's two bytes changed.
    for (const auto& [offset, value] : Diff(before, document)) {
        if (offset < CloneImage::BlockOffset(8, 0)) continue;
        EXPECT_TRUE(offset == CloneImage::BlockOffset(8, 0x06D) || offset == CloneImage::BlockOffset(8, 0x06E))
            << std::hex << offset;
    }
}

TEST_F(HardwareWin, CancelLeavesTheDocument) {
    const CloneImage before = document;
    OpenDialog();
    Type(P1::IDC_FIRST_IF, "45.1");
    Pick(P1::IDC_LOCAL_OFFSET, "Lower");
    ShowTab(1);
    Pick(P2::IDC_DISPLAY_TYPE, "Other", 1);
    ExpectCancelLeaves(before);
}

// OK clicked while a value is still being typed: the field's correction
// runs first (a click on OK takes no focus from the field), so what is
// stored is what leaving the field would have shown.
TEST_F(HardwareWin, OkAppliesTheCorrectionOfTheFieldBeingTyped) {
    struct Case {
        int id;
        const char* typed;
    };
    for (const Case& c : {Case{P1::IDC_MIN_FREQUENCY, "600"}, Case{P1::IDC_SQL_RELEASE, "50"}}) {
        OpenDialog();
        Type(c.id, c.typed);
        ASSERT_EQ(wxWindow::FindFocus(), Control(c.id, 0)) << c.typed;
        ClickOk();
        ASSERT_EQ(Finish(), wxID_OK) << c.typed;
        OpenDialog();
        if (c.id == P1::IDC_MIN_FREQUENCY)
            EXPECT_EQ(Shown(P1::IDC_MIN_FREQUENCY, 0), Shown(P1::IDC_MAX_FREQUENCY, 0)) << "Min never passes Max";
        else
            EXPECT_EQ(Shown(P1::IDC_SQL_RELEASE, 0), "40") << "rounded down to its 40-ms step";
        Close();
    }
}
