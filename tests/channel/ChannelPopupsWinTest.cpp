// The per-channel popups as windows: what they show when they open, what OK
// stores and that anything but OK leaves the channel alone.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>


#include "ChannelGridFixture.h"
#include "WinTestUtil.h"
#include "channel/ChannelPopups.h"
#include "image/ChannelOps.h"
#include "image/ItemsChannel.h"
#include "image/TestHost.h"
#include "language/LanguageFixtures.h"
#include "ui/RealInput.h"
#include "ui/UiHooks.h"

using ChannelGridFixture::LoadDefault;

namespace {

// The dialogs in these tests write to the image they were given, and they are locals of the test
// bodies, so they are gone before the frame and the image are destroyed.
struct PopupFixture : ::testing::Test {
    TestHost host;
    TestFrame frame;
    CloneImage image = LoadDefault();

    static std::string Selected(const wxListBox* list) {
        const int i = list->GetSelection();
        // wxNOT_FOUND is -1, which is no valid row for GetString, so a list without a selection is
        // reported as an empty string.
        return i == wxNOT_FOUND ? "" : list->GetString(i).utf8_string();
    }
    static std::string Selected(const wxChoice* combo) {
        const int i = combo->GetSelection();
        return i == wxNOT_FOUND ? "" : combo->GetString(i).utf8_string();
    }
};

}  // namespace

// Runs the same choice twice, first dropping the dialog and then confirming it, to show that
// Confirm and not OnTypeChanged is what writes to the channel.
TEST_F(PopupFixture, AniDialogStoresTheChosenTypeOnlyOnOk) {
    const CloneImage before = image;
    {
        ChannelAniDlg dialog(frame.frame, image, 0);
        EXPECT_EQ(dialog.FindWindow(ChannelAniDlg::IDC_CHANNEL)->GetLabel(), "1");
        EXPECT_EQ(Selected(dialog.TypeCombo()), "Disable");
        // With the type at "Disable" there is no table, monitor or settings screen to choose, so
        // the other controls start disabled.
        EXPECT_FALSE(dialog.TableCombo()->IsEnabled());
        EXPECT_FALSE(dialog.MonitorCombo()->IsEnabled());
        EXPECT_FALSE(dialog.SettingButton()->IsEnabled());
        dialog.TypeCombo()->SetSelection(3);  // FleetLink, then left without OK
        // SetSelection sends no event in wxWidgets, so the handler a user's click would trigger
        // has to be called by hand.
        dialog.OnTypeChanged();
    }
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0);

    ChannelAniDlg dialog(frame.frame, image, 0);
    dialog.TypeCombo()->SetSelection(3);
    dialog.OnTypeChanged();
    dialog.Confirm();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(ItemMap::GetChannelAniType(image, 0), 3u);
    EXPECT_EQ(ItemMap::GetChannelMdc1200Ani(image, 0), 128u);
}

// Each case changes the channel first and then builds a new dialog, because the checks are about
// the state the controls have at opening. Only the switch to type 1 is made in an open dialog.
TEST_F(PopupFixture, AniDialogStatesByTypeAndSignalling) {
    Channel::SetSignalingType(image, 0, 4);
    {
        ChannelAniDlg dialog(frame.frame, image, 0);
        EXPECT_FALSE(dialog.TypeCombo()->IsEnabled()) << "signalling type 4";
    }
    Channel::SetSignalingType(image, 0, 1);
    ItemMap::SetChannelAniType(image, 0, 2);
    // The stored table number is the row in the list: 0 shows as "Primary" and 1 as "Secondary".
    ItemMap::SetChannelMdc1200Ani(image, 0, 1);
    {
        ChannelAniDlg dialog(frame.frame, image, 0);
        EXPECT_TRUE(dialog.TypeCombo()->IsEnabled());
        EXPECT_TRUE(dialog.TableCombo()->IsEnabled());
        EXPECT_EQ(Selected(dialog.TableCombo()), "Secondary");
        EXPECT_TRUE(dialog.MonitorCombo()->IsShown());
        EXPECT_TRUE(dialog.MonitorCombo()->IsEnabled());
        // Leaving type 2 puts the table list back to its first row as well as disabling it, so the
        // "Secondary" shown before does not linger.
        dialog.TypeCombo()->SetSelection(1);
        dialog.OnTypeChanged();
        EXPECT_FALSE(dialog.TableCombo()->IsEnabled());
        EXPECT_EQ(Selected(dialog.TableCombo()), "Primary");
    }
    Channel::SetSignalingType(image, 0, 7);
    // ANI type 2 had the table list enabled under signalling type 1, so only the signalling type
    // can be what disables it here.
    ItemMap::SetChannelAniType(image, 0, 2);
    {
        ChannelAniDlg dialog(frame.frame, image, 0);
        EXPECT_FALSE(dialog.TableCombo()->IsEnabled()) << "signalling type 7";
        EXPECT_FALSE(dialog.SettingButton()->IsEnabled());
    }
    // Without the firmware feature the monitor is not offered at all.
    CloneImage zt610 = LoadDefault("default610v.PDX");
    ChannelAniDlg dialog(frame.frame, zt610, 0);
    EXPECT_FALSE(dialog.MonitorCombo()->IsShown());
    EXPECT_FALSE(dialog.FindWindow(ChannelAniDlg::IDC_MONITOR_CAPTION)->IsShown());
}

TEST_F(PopupFixture, AniSettingClosesWithTheTypeOnceItsScreenExists) {
    ItemMap::SetChannelAniType(image, 0, 1);  // DTMF
    {
        ChannelAniDlg dialog(frame.frame, image, 0);
        EXPECT_FALSE(dialog.SettingButton()->IsEnabled()) << "no DTMF ANI screen yet";
    }
    // The checks need only an entry for this screen to be present; what the stub returns plays no
    // part in them.
    ChannelPopups::RegisterAniScreen(ChannelPopups::AniScreen::DtmfAni,
                                     [](wxWindow*, CloneImage&) { return 0; });
    {
        ChannelAniDlg dialog(frame.frame, image, 0);
        ASSERT_TRUE(dialog.SettingButton()->IsEnabled());
        dialog.ChooseSetting();
        // 1024 plus type 1, the form in which ScreenForAniResult expects the chosen type.
        EXPECT_EQ(dialog.GetReturnCode(), 1025);
    }
    // The registry is not part of the fixture and outlives the test. Left in place, the entry
    // would break tests that count on this screen being absent, such as the first check above.
    ChannelPopups::RegisterAniScreen(ChannelPopups::AniScreen::DtmfAni, nullptr);
    EXPECT_FALSE(ChannelPopups::IsAniScreenAvailable(ChannelPopups::AniScreen::DtmfAni));

    // MDC1200 on a channel of signalling type 4 clears that signalling.
    Channel::SetSignalingType(image, 0, 4);
    Channel::SetSignalingNumber(image, 0, 1);
    ItemMap::SetChannelAniType(image, 0, 0);
    ChannelAniDlg dialog(frame.frame, image, 0);
    // The type list is disabled for signalling type 4, but SetSelection also works on a disabled
    // control, which lets the test reach the rule applied on OK.
    dialog.TypeCombo()->SetSelection(2);
    dialog.OnTypeChanged();
    dialog.Confirm();
    EXPECT_EQ(ItemMap::GetChannelSignalingType(image, 0), 0u);
    EXPECT_EQ(ItemMap::GetChannelSignalingNo(image, 0), 0u);
}

TEST_F(PopupFixture, VoxAndEncryptionLists) {
    // The stored VOX value is also the row number, so 2 selects the third row, "2:Power ON".
    ItemMap::SetChannelVox(image, 0, 2);
    {
        ChannelListPopup popup(frame.frame, image, 0, ChannelPopups::PopupKind::Vox);
        EXPECT_EQ(popup.GetTitle(), "VOX");
        EXPECT_EQ(popup.List()->GetCount(), 4u);
        EXPECT_EQ(Selected(popup.List()), "2:Power ON");
        // Moves the selection without Confirm; the stored value must still be 2 once the popup is
        // gone.
        popup.List()->SetSelection(3);
    }
    EXPECT_EQ(ItemMap::GetChannelVox(image, 0), 2u) << "closed without OK";
    ChannelListPopup popup(frame.frame, image, 0, ChannelPopups::PopupKind::Encryption);
    EXPECT_EQ(popup.GetTitle(), "Encryption");
    EXPECT_EQ(Selected(popup.List()), "-:OFF");
    popup.List()->SetSelection(1);
    popup.Confirm();
    EXPECT_EQ(popup.GetReturnCode(), wxID_OK);
    EXPECT_EQ(Channel::GetEncryption(image, 0), 1);
}

// The two sides get different types and codes, so a dialog that used the wrong side would show it
// in its title, its row count or its selected row. Type 1 lists tones, type 2 lists DCS codes.
TEST_F(PopupFixture, SubAudioListsByTypeAndSide) {
    Channel::SetRxSubAudio(image, 0, {1, 885, 0});
    Channel::SetTxSubAudio(image, 0, 2, 19);
    {
        ChannelSubAudioDlg decode(frame.frame, image, 0, ChannelPopups::Direction::Decode);
        EXPECT_EQ(decode.GetTitle(), "CTCSS Frequency(Decode)");
        EXPECT_EQ(decode.List()->GetCount(), 50u);
        EXPECT_EQ(decode.List()->GetString(0), "67.0");
        EXPECT_EQ(Selected(decode.List()), "88.5");
        // Rows follow the order of CtcssTones, where index 12 holds 1000.
        decode.List()->SetSelection(12);  // 100.0
        decode.Confirm();
        EXPECT_EQ(decode.GetReturnCode(), wxID_OK);
    }
    EXPECT_EQ(ItemMap::GetChannelSubAudioDecCode(image, 0), 1000u);
    EXPECT_EQ(ItemMap::GetChannelSubAudioEncCode(image, 0), 19u) << "the encode code is left as it was";

    ChannelSubAudioDlg encode(frame.frame, image, 0, ChannelPopups::Direction::Encode);
    EXPECT_EQ(encode.GetTitle(), "DCS Code(Encode)");
    EXPECT_EQ(encode.List()->GetCount(), 106u);
    EXPECT_EQ(Selected(encode.List()), "023");
}

// Covers the ways a stored code can fail to match a row: a tone between listed ones, a DCS code
// outside the list, a tone above the last one, and no tone at all. In none of them may OK replace
// the stored value.
TEST_F(PopupFixture, SubAudioOkWithoutAChoiceKeepsTheStoredCode) {
    Channel::SetRxSubAudio(image, 0, {1, 1234, 0});  // 123.4 Hz: not a listed tone
    const CloneImage before = image;
    ChannelSubAudioDlg popup(frame.frame, image, 0, ChannelPopups::Direction::Decode);
    EXPECT_EQ(popup.List()->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(popup.OkButton()->IsEnabled());
    // Confirm is called directly, past the disabled button, so the method itself has to hold back
    // when no row is selected.
    popup.Confirm();
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0) << "neither 60.0 Hz nor anything else is written";

    // Octal 0777 is 511, the largest code StoreSubAudioCode keeps, while the list ends at octal
    // 754.
    Channel::SetRxSubAudio(image, 0, {3, 0777, 0});  // a DCS code outside the list
    ChannelSubAudioDlg dcs(frame.frame, image, 0, ChannelPopups::Direction::Decode);
    EXPECT_EQ(dcs.GetTitle(), "DCS Code(Decode)");
    EXPECT_FALSE(dcs.OkButton()->IsEnabled());
    dcs.Confirm();
    EXPECT_EQ(ItemMap::GetChannelSubAudioDecCode(image, 0), 0777u);

    // A tone past the list's end shows as its last row; OK on that row,
    // clicked as a user does, writes nothing.
    Channel::SetRxSubAudio(image, 0, {1, 3000, 0});
    const CloneImage high = image;
    {
        ChannelSubAudioDlg past(frame.frame, image, 0, ChannelPopups::Direction::Decode);
        // A simulated click goes to what is on the screen, so the dialog must be mapped before the
        // button can receive it.
        ShowAndWaitMapped(&past);
        EXPECT_EQ(Selected(past.List()), "254.1");
        RealInput::Click(past.OkButton());
        EXPECT_EQ(past.GetReturnCode(), wxID_OK);
    }
    // Here a row is selected and OK is enabled, unlike the cases above. Storing that row would
    // turn 3000 into 2541, so the dialog has to tell an untouched row from a chosen one.
    EXPECT_EQ(CloneImageOps::Compare(image, high), 0) << "OK without a choice rewrote the tone";

    Channel::SetRxSubAudio(image, 0, {0, 0, 0});
    ChannelSubAudioDlg none(frame.frame, image, 0, ChannelPopups::Direction::Decode);
    none.Confirm();
    // With type 0 there is nothing to list, and Confirm ends the popup as a cancel.
    EXPECT_EQ(none.GetReturnCode(), wxID_CANCEL);
}

// The sub-audio captions are a list of their own, translated under
// sub-index 77 of the popup's RIDs (not under the popup's caption); F1 in a
// popup asks for the popup's topic.
TEST_F(PopupFixture, SubAudioCaptionsInTheLanguageAndF1) {
    {
        // The first id is 77 followed by the digits of the second, 2273901. The second entry has
        // the right base text for the encode caption but lacks that prefix, so it shows whether
        // the lookup goes by id or by text alone.
        const LanguageFixtures::ScopedLanguage german(R"(  <Dialog227>
    <RID_772273901><base>CTCSS Frequency(Decode)</base><string>CTCSS-Ton (Empfang)</string></RID_772273901>
    <RID_2273901><base>DCS Code(Encode)</base><string>not this one</string></RID_2273901>
  </Dialog227>
)");
        ASSERT_TRUE(german.Loaded());
        Channel::SetRxSubAudio(image, 0, {1, 885, 0});
        Channel::SetTxSubAudio(image, 0, 2, 19);
        EXPECT_EQ(ChannelSubAudioDlg(frame.frame, image, 0, ChannelPopups::Direction::Decode)
                      .GetTitle()
                      .utf8_string(),
                  "CTCSS-Ton (Empfang)");
        // No entry with the prefix 77 exists for this caption, so it must stay in its base text
        // and not become "not this one".
        EXPECT_EQ(ChannelSubAudioDlg(frame.frame, image, 0, ChannelPopups::Direction::Encode)
                      .GetTitle()
                      .utf8_string(),
                  "DCS Code(Encode)");
    }

    auto& hooks = UiHooks::Current();
    // `hooks` refers to the shared hook table, so the test keeps a copy to put back after
    // replacing openHelp.
    const UiHooks::Hooks saved = hooks;
    std::vector<int> asked;
    hooks.openHelp = [&asked](wxWindow*, int rid) { asked.push_back(rid); };
    ChannelListPopup vox(frame.frame, image, 0, ChannelPopups::PopupKind::Vox);
    ShowAndWaitMapped(&vox);
    // Key presses go to the focused control. Pressing F1 in the list also shows that the request
    // gets from a child control to the popup's help topic.
    ASSERT_TRUE(RealInput::Focus(vox.List()));
    RealInput::Key(WXK_F1);
    // The replaced hook captures the local `asked` by reference, so it must be gone before this
    // test returns.
    hooks = saved;
    // Comparing the whole vector also proves that one key press asks for help just once.
    EXPECT_EQ(asked, std::vector<int>{MakeRID(0, ChannelListPopup::IDD, 0)});
}
