// The Front Panel pages without windows: the gain codes against the aligned
// reference, the 10-ms times, the one-group clean-up and what variant 0
// hides.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "PageActions.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/RadioFixture.h"
#include "image/TestHost.h"
#include "settings/FrontPanel.h"

using namespace Settings;
using namespace FrontPanelRules;
using SettingsTest::Changes;
using SettingsTest::Diff;

namespace {

using Panel1 = FrontPanelPage1;

// One dialog serves the whole test, so a further Open must reload every control from the image.
// Saving confirms the dialog as a whole, not a single page, which lets the tests see work that
// follows the pages' own writes, such as the one-group clean-up.
struct FrontPanelModel : ::testing::Test {
    TestHost host;
    CloneImage image = SettingsTest::DefaultImage();
    std::unique_ptr<SettingsDialogModel> dialog = FrontPanelDlg::MakeDialog();

    SettingsPage& Page1() { return dialog->Page(0); }
    void Open() { dialog->Open(image, 0); }
    CloneImage Saved() { return SettingsTest::ConfirmedBy(*dialog, image); }
    // The page is not told of the pick; the value just stands in the form until the save. A test
    // that needs a reaction must call the page itself, as the times test does with Left.
    void Pick(int id, const std::string& text) { SettingsTest::Pick(Page1(), id, text, SettingsTest::Tell::Nobody); }
};

}  // namespace

TEST(FrontPanelGain, CodesAndLevelsOfBothFamilies) {
    struct Case {
        GainScale scale;
        std::int32_t code, level;
    };
    // A scale holds the family, the reference and the upper limit. Without steps the codes are
    // decibels: +3 dB on 20 gives 28, +6 dB gives 40, cut to 31 by the limit. With steps they add
    // or subtract: code 1 gives 20 + 2 = 22, code 5 gives 20 - 4 = 16. A level never falls below
    // 0, and code -1 gives the reference.
    const Case cases[] = {
        {{false, 20, 31}, 0, 20}, {{false, 20, 31}, 1, 28}, {{false, 20, 31}, 2, 31},  // 40 limited
        {{false, 20, 31}, 4, 14}, {{false, 20, 31}, 5, 10}, {{false, 20, 255}, 2, 40},
        {{true, 20, 31}, 1, 22},  {{true, 20, 31}, 2, 24},  {{true, 20, 31}, 4, 18},
        {{true, 20, 31}, 5, 16},  {{true, 3, 31}, 6, 0},    {{true, 20, 31}, -1, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelOfCode(c.scale, c.code), c.level) << c.scale.steps << " code " << c.code;
        // Only unambiguous levels are turned back into codes. A level at a limit may have been
        // cut, so its code is lost, and code -1 gives the same level as code 0.
        if (c.level != c.scale.upper && c.level != 0 && c.code >= 0) {
            EXPECT_EQ(CodeOfLevel(c.scale, c.level), c.code) << c.scale.steps << " level " << c.level;
        }
    }
    // A level none of the codes gives has no code; with reference 0 every
    // code gives 0, which reads back as "Standard".
    EXPECT_EQ(CodeOfLevel({false, 20, 31}, 21), 255);
    EXPECT_EQ(CodeOfLevel({true, 20, 31}, 27), 3);  // +7 steps: a code the list does not offer
    EXPECT_EQ(LevelOfCode({false, 0, 31}, 2), 0);
    EXPECT_EQ(CodeOfLevel({false, 0, 31}, 0), 0);
}

TEST_F(FrontPanelModel, GainOfReferenceTwentyPlusThreeDecibels) {
    ItemMap::SetAlignIntMicGain(image, 20);
    // A level equal to the reference is code 0, shown as "Standard".
    ItemMap::SetInternalMicGain(image, 20);
    // The expected byte is computed from the image's own scale, so the test holds for either
    // family: with a limit of 31 it is 28 in decibels or 22 in steps.
    const GainScale scale = ScaleOf(image, 0);
    Open();
    EXPECT_EQ(Page1().Form().SelectedText(Panel1::IDC_INT_MIC_GAIN), "Standard");
    Pick(Panel1::IDC_INT_MIC_GAIN, "+3 dB");
    EXPECT_EQ(Diff(image, Saved()),
              (Changes{{CloneImage::BlockOffset(8, 0x12C), static_cast<std::uint8_t>(LevelOfCode(scale, 1))}}));
}

TEST_F(FrontPanelModel, AnUnknownGainLevelShowsNothingAndIsKept) {
    ItemMap::SetAlignIntMicGain(image, 20);
    // Against a reference of 20 no code gives 21 in either family. The box stays empty, and an OK
    // must keep the 21 instead of writing some nearby code.
    ItemMap::SetInternalMicGain(image, 21);
    Open();
    EXPECT_EQ(Page1().Form().Value(Panel1::IDC_INT_MIC_GAIN), -1);
    EXPECT_EQ(Saved(), image);
}

TEST_F(FrontPanelModel, TimesAreTenMillisecondUnitsRoundedWhenLeft) {
    Open();
    EXPECT_EQ(Page1().Form().Text(Panel1::IDC_USER_LED_ON), "500");
    // 125 is 12.5 units and is cut to 12, so the field shows 120 after it is left and the byte
    // becomes 12.
    Page1().Form().SetText(Panel1::IDC_USER_LED_ON, "125");
    Page1().Left(Panel1::IDC_USER_LED_ON);
    EXPECT_EQ(Page1().Form().Text(Panel1::IDC_USER_LED_ON), "120");
    // An empty or malformed entry writes nothing.
    Page1().Form().SetText(Panel1::IDC_USER_LED_OFF, "");
    Page1().Form().SetText(Panel1::IDC_VOX_ATTACK, "30x");
    EXPECT_EQ(Diff(image, Saved()), (Changes{{CloneImage::BlockOffset(8, 0x133), 12}}));
}

// The clean-up follows an OK that writes, on new firmware only, and leaves
// no group scanned (the flag is kept inverted: 1 scans no group).
TEST_F(FrontPanelModel, OneGroupCleanUpOnNewFirmwareAfterAnEdit) {
    ItemMap::SetOneGroupMode(image, 1);
    // All eight groups get a priority channel, also those beyond the configured count, so that the
    // end can show which ones the clean-up reached.
    for (int g = 0; g < 8; ++g) {
        ItemMap::SetPriorityChannel(image, g, 3);
        ItemMap::SetGroupScanFlag(image, g, 1);
    }
    const int groups = static_cast<int>(ItemMap::GetMaxGroup(image));
    ASSERT_GT(groups, 0);
    const std::size_t holding = CloneImage::BlockOffset(8, 0x129);
    // Picks whichever of two times is not shown now. A pick of the stored value would write
    // nothing, and then no clean-up would follow.
    auto edit = [&] {
        Pick(Panel1::IDC_KEY_HOLDING_TIME,
             Page1().Form().SelectedText(Panel1::IDC_KEY_HOLDING_TIME) == "50 msec" ? "650 msec" : "50 msec");
    };

    RadioFixture::SetFirmware(image, 0x01, 0x09, 0, 0);
    Open();
    edit();
    const Changes changes = Diff(image, Saved());
    ASSERT_EQ(changes.size(), 1u) << "firmware 1.9 has no clean-up";
    EXPECT_EQ(changes.begin()->first, holding);

    // Firmware bytes 1 and 0x10 are the first pair tried here that has the clean-up; 1 and 0x09
    // above must still go without.
    RadioFixture::SetFirmware(image, 0x01, 0x10, 0, 0);
    Open();
    EXPECT_EQ(Saved(), image) << "an OK without edits changes nothing";
    // The dialog is opened again so that the edit starts from the image and not from the confirmed
    // state.
    Open();
    edit();
    const CloneImage saved = Saved();
    for (int g = 0; g < 8; ++g) {
        // Configured groups lose their priority channel (0xFF); those beyond the count keep the 3
        // from the setup.
        EXPECT_EQ(ItemMap::GetPriorityChannel(saved, g), g < groups ? 0xFFu : 3u) << g;
        EXPECT_EQ(ItemMap::GetGroupScanFlag(saved, g), 1u) << "group " << g << " is scanned";
    }
    // The channels' in-use bits (block 14 from 0x180) are the user's.
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(saved[CloneImage::BlockOffset(14, 0x180 + i)], image[CloneImage::BlockOffset(14, 0x180 + i)]);
}

TEST_F(FrontPanelModel, VariantZeroHidesTheSelectorModes) {
    Open();
    // The variant of the default image decides what to expect for the selector modes; the other
    // controls are checked against fixed answers.
    const bool hidden = Model::GetBandSelection(image) == 0;
    EXPECT_EQ(Page1().Form().IsVisible(Panel1::IDC_ROTARY_SELECTOR_MODE), !hidden);
    EXPECT_EQ(Page1().Form().IsVisible(Panel1::IDC_CH_SELECTOR_CH_MODE), !hidden);
    EXPECT_TRUE(Page1().Form().IsVisible(Panel1::IDC_KEY_HOLDING_TIME));
    EXPECT_FALSE(Page1().Form().IsVisible(Panel1::IDC_PANEL_LED_A));
    EXPECT_FALSE(dialog->Page(1).Form().IsVisible(FrontPanelPage2::IDC_GROUP2));
    EXPECT_TRUE(dialog->Page(1).Form().IsVisible(FrontPanelPage2::IDC_VOX));
}

// On a variant-0 image the selector modes are hidden; variants 1 and 2 show
// them.
TEST_F(FrontPanelModel, SelectorModesAreHiddenOnVariantZeroOnly) {
    ItemMap::SetProductType(image, 1);
    for (const std::uint32_t keypad : {0u, 1u, 2u}) {
        ItemMap::SetKeypadType(image, keypad);
        ASSERT_EQ(Model::GetBandSelection(image), static_cast<int>(keypad));
        Open();
        EXPECT_EQ(Page1().Form().IsVisible(Panel1::IDC_ROTARY_SELECTOR_MODE), keypad != 0)
            << "variant " << keypad;
        EXPECT_EQ(Page1().Form().IsVisible(Panel1::IDC_CH_SELECTOR_CH_MODE), keypad != 0)
            << "variant " << keypad;
        // Changing the visibility must not write anything, whichever variant is open.
        EXPECT_EQ(Saved(), image);
    }
}
