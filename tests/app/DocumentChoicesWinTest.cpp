// The document's choices besides the image, as the main window's screens
// show and set them: the MDC1200 Common dialog, opened from the menu with
// real keys, shows the document's Over Write choice of each system, and its
// OK sets the choice the next write into the radio follows.
#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <functional>
#include <utility>

#include "MainFrameFixture.h"
#include "image/Model.h"
#include "settings/PowerSaving.h"
#include "settings/SettingsDlg.h"
#include "signalling/Mdc1200Settings.h"
#include "ui/MessageService.h"

namespace {

using Common = Mdc1200CommonPage1;

class DocumentChoicesWin : public MainFrameFixture {
  protected:
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};

    // Signaling > MDC1200 > Common, by the menus' letters.
    bool OpenMdc1200Common() {
        if (!RealInput::Focus(frame)) return false;
        int menusOpened = 0;
        RealInput::KeysWhenMenuOpens keys([&](wxUIActionSimulator& input) {
            const int key = ++menusOpened == 1 ? 'm' : menusOpened == 2 ? 'c' : 0;
            if (key) input.Char(key);
        });
        RealInput::Key('s', wxMOD_ALT);
        return RealInput::WaitFor([&] { return menusOpened >= 2; }, 10000);
    }
    // Common > Power Saving, by the menus' letters.
    bool OpenPowerSaving() {
        if (!RealInput::Focus(frame)) return false;
        bool sent = false;
        RealInput::KeysWhenMenuOpens keys([&](wxUIActionSimulator& input) {
            if (!std::exchange(sent, true)) input.Char('p');
        });
        RealInput::Key('c', wxMOD_ALT);
        return RealInput::WaitFor([&] { return sent; }, 10000);
    }
};

}  // namespace

TEST_F(DocumentChoicesWin, Mdc1200CommonShowsAndSetsTheDocumentsOverWriteChoice) {
    OpenFrame();
    ShowFrame({1000, 700});
    ASSERT_TRUE(Version::HasFeature_1_90(frame->Document().Image()))
        << "the start-up image has no MDC1200 Common";

    struct Step {
        const char* name;
        std::array<bool, 2> before;
        // The user clicks the first system's check box.
        bool click;
        std::array<bool, 2> after;
    } steps[] = {
        {"ShowsTheFirstAndClearsIt", {true, false}, true, {false, false}},
        {"ShowsTheSecondAndKeepsIt", {false, true}, false, {false, true}},
        {"SetsTheFirstAndKeepsTheSecond", {false, true}, true, {true, true}},
    };
    for (const Step& step : steps) {
        frame->Document().Choices().mdc1200OverWrite = step.before;
        std::array<int, 2> shown{-1, -1};
        bool confirmed = false;
        const auto watch = RealInput::WhenModal<SettingsDlg>(
            [&](SettingsDlg& dialog) {
                WaitActive(dialog);
                for (std::size_t page = 0; page < 2; ++page)
                    if (auto* box = wxDynamicCast(dialog.Control(Common::IDC_OVER_WRITE, page), wxCheckBox))
                        shown[page] = box->GetValue() ? 1 : 0;
                if (step.click) RealInput::Click(dialog.Control(Common::IDC_OVER_WRITE, 0));
                RealInput::Click(dialog.FindWindow(SettingsDlg::IDC_OK));
                confirmed = RealInput::WaitFor([&] { return !dialog.IsModal(); });
                if (!confirmed) dialog.EndModal(wxID_CANCEL);
            });
        ASSERT_TRUE(OpenMdc1200Common()) << step.name;
        ASSERT_TRUE(RealInput::WaitFor([&] { return confirmed; }, 10000)) << step.name;
        EXPECT_EQ(shown, (std::array<int, 2>{step.before[0], step.before[1]})) << step.name;
        EXPECT_EQ(frame->Document().Choices().mdc1200OverWrite, step.after) << step.name;
    }
}

// The image changes while a settings dialog is open (the next radio's data
// arrive, and with them no choices): its OK is refused with a message, and
// the check boxes the image does not hold go with it, whether the user
// changed them (MDC1200 Common's Over Write) or they only show what the
// dialog opened on (Power Saving's Over Write, hidden on these radios).
TEST_F(DocumentChoicesWin, ARefusedOkKeepsNoChoiceOfTheDialog) {
    OpenFrame();
    ShowFrame({1000, 700});
    ImageChoices overWrite;
    overWrite.powerSavingOverWrite = true;
    struct Case {
        const char* name;
        std::function<bool()> open;
        ImageChoices atOpening;
        int click;  // the check box the user clicks; 0 for none
    } cases[] = {
        {"Mdc1200CommonOverWrite", [this] { return OpenMdc1200Common(); }, {}, Common::IDC_OVER_WRITE},
        {"PowerSavingOverWrite", [this] { return OpenPowerSaving(); }, overWrite, 0},
    };
    for (const Case& c : cases) {
        frame->Document().Choices() = c.atOpening;
        CloneImage next = frame->Document().Image();
        next[0x250F] ^= 0xFF;  // the next radio's identity
        messages.Clear();
        bool clicked = c.click == 0, ended = false;
        const auto watch = RealInput::WhenModal<SettingsDlg>([&](SettingsDlg& dialog) {
            WaitActive(dialog);
            frame->Document().ReplaceImage(next);
            frame->Document().Choices() = ImageChoices{};
            if (auto* box = c.click ? wxDynamicCast(dialog.Control(c.click, 0), wxCheckBox) : nullptr) {
                RealInput::Click(box);
                clicked = RealInput::WaitFor([&] { return box->GetValue(); });
            }
            RealInput::Click(dialog.FindWindow(SettingsDlg::IDC_OK));
            ended = RealInput::WaitFor([&] { return !dialog.IsModal(); });
            if (!ended) dialog.EndModal(wxID_CANCEL);
        });
        ASSERT_TRUE(c.open()) << c.name;
        ASSERT_TRUE(RealInput::WaitFor([&] { return ended; }, 10000)) << c.name;
        ASSERT_TRUE(clicked) << c.name << ": the check box did not take the click";
        EXPECT_TRUE(frame->Document().Image() == next) << c.name;
        ASSERT_EQ(messages.Count(), 1u) << c.name;
        EXPECT_NE(messages.Last().text.find("The dialog's changes are not applied"), std::string::npos) << c.name;
        EXPECT_TRUE(frame->Document().Choices() == ImageChoices{}) << c.name << ": a choice of the refused OK was kept";
    }
}
