// The Miscellaneous dialog on a default data file, driven by keys and
// clicks across both tabs: what OK writes byte for byte, Cancel, and the
// power-on condition refused when no group has a priority channel.
#include "SettingsWinFixture.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsSystem.h"
#include "settings/Miscellaneous.h"

using namespace SettingsTest;

namespace {

using MiscWin = DialogWin<&MiscellaneousDlg::MakeDialog>;

// Byte that holds the Olta mode. The expected value below replaces only bits 2 and 3 (mask 0x0C)
// and must keep the other six.
constexpr std::size_t kOlta = CloneImage::BlockOffset(8, 0x12A);

}  // namespace

// Mode 0 is stored first so that picking "RX" is a real change. The two edits sit on different
// tabs, so one OK has to gather both pages.
TEST_F(MiscWin, OkWritesTheSplitAndTheOltaModeOnly) {
    ItemMap::SetOltaMode(document, 0);
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), "Miscellaneous");
    EXPECT_EQ(dialog->Tabs()->GetPageText(0), "Misc 1");
    EXPECT_EQ(dialog->Tabs()->GetPageText(1), "Misc 2");
    Type(MiscellaneousPage1::IDC_DEFAULT_SPLIT, "-1.5");
    ShowTab(1);
    Pick(MiscellaneousPage2::IDC_OLTA_MODE, "RX", 1);
    ClickOk();
    // Taken after the click but before Finish, because the document still holds the old bytes here
    // and receives the result in Finish. A copy taken later would make the diff empty.
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    // The split is kept in tenths as a magnitude with a separate sign: -1.5 becomes 15, so 0x0F
    // goes into the lowest byte and the sign is bit 7 of the fourth byte.
    Changes expected{{0x4400, 0x0F}, {0x4401, 0x00}, {0x4402, 0x00}, {0x4403, 0x80}};
    // Diff lists only bytes that differ, so expected bytes the file already held are dropped. The
    // loop header has no increment because erase already returns the next iterator.
    for (auto it = expected.begin(); it != expected.end();)
        it = before[it->first] == it->second ? expected.erase(it) : std::next(it);
    expected[kOlta] = static_cast<std::uint8_t>((before[kOlta] & ~0x0C) | 0x04);
    EXPECT_EQ(Diff(before, document), expected);
    EXPECT_EQ(ItemMap::GetSignMagnitude(document), -15);

    OpenDialog();
    ExpectOkChangesNothing();
}

TEST_F(MiscWin, CancelLeavesTheDocument) {
    // Both tabs are edited before Cancel, so neither page may have written early.
    const CloneImage before = document;
    OpenDialog();
    Type(MiscellaneousPage1::IDC_DEFAULT_SPLIT, "12.5");
    Pick(MiscellaneousPage1::IDC_KEY_BEEP, "Disable");
    ShowTab(1);
    Pick(MiscellaneousPage2::IDC_BELL, "Disable", 1);
    ClickCancel();
    EXPECT_EQ(Finish(), wxID_CANCEL);
    EXPECT_EQ(Diff(before, document), Changes{});
}

// A split stored beyond the field's range opens as it is and survives OK;
// leaving the field after typing clamps what was typed.
TEST_F(MiscWin, AStoredSplitIsKeptUntilEdited) {
    // 1500 tenths is 150.0, above the 99.9 that the field accepts from typing.
    ItemMap::SetSignMagnitude(document, 1500);
    OpenDialog();
    auto* split = wxDynamicCast(Control(MiscellaneousPage1::IDC_DEFAULT_SPLIT), wxTextCtrl);
    EXPECT_EQ(split->GetValue(), "150.0");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(Diff(before, document), Changes{});

    OpenDialog();
    Type(MiscellaneousPage1::IDC_DEFAULT_SPLIT, "150");
    // Moving the focus away is what triggers the clamp: the typed 150 becomes 99.9, stored as 999.
    ASSERT_TRUE(Focus(Control(MiscellaneousPage1::IDC_KEY_BEEP)));
    Settle();
    // Looked up again because the second OpenDialog built new controls.
    split = wxDynamicCast(Control(MiscellaneousPage1::IDC_DEFAULT_SPLIT), wxTextCtrl);
    EXPECT_EQ(split->GetValue(), "99.9");
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(ItemMap::GetSignMagnitude(document), 999);
}

TEST_F(MiscWin, PriorityChannelConditionNeedsAPriorityChannel) {
    document = DefaultImage("default610v.PDX");  // a model offering PRI CH
    // 255 in all eight groups means none has a priority channel, which is the condition for the
    // refusal.
    for (int g = 0; g < 8; ++g) ItemMap::SetPriorityChannel(document, g, 255);
    ItemMap::SetPowerOnCondition(document, 0);
    OpenDialog();
    auto* combo = wxDynamicCast(Control(MiscellaneousPage1::IDC_POWER_ON), wxChoice);
    ASSERT_EQ(combo->GetStringSelection(), "Backup");
    // "PRI CH" must be the row right below "Backup", since a single Down key is used to choose it.
    ASSERT_EQ(combo->GetString(1), "PRI CH");
    ASSERT_TRUE(Focus(combo));
    Key(WXK_DOWN);
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().text.find("No Priority CH!"), std::string::npos) << messages.Last().text;
    // The refused choice goes back to the earlier row, so the OK that follows has nothing to
    // write.
    EXPECT_EQ(combo->GetStringSelection(), "Backup");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(Diff(before, document), Changes{});
}
