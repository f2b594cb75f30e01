// The programming password page without windows: the six digits, the
// on/off switch with its warning and the radio-to-radio clone item, and the
// check that keeps a partial password out of the image.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "PageActions.h"
#include "image/ItemsSystem.h"
#include "image/TestHost.h"
#include "settings/Password.h"
#include "ui/MessageService.h"

using namespace Settings;
using SettingsTest::Changes;
using SettingsTest::Diff;

namespace {

// First of three bytes that hold the password, two hex digits to a byte: "1a2b3c" is stored as
// 0x1A, 0x2B, 0x3C.
constexpr std::size_t kDigits = CloneImage::BlockOffset(8, 0x1D1);
constexpr int kDisableRow = 0, kEnableRow = 1;  // rows of the on/off list

// Members are built in the order declared, so the scripted message service exists before the
// scoped object refers to it, and outlives it at the end.
struct PasswordModel : ::testing::Test {
    TestHost host;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
    CloneImage image = SettingsTest::DefaultImage();
    PasswordPage2 page;

    // The stored switch is inverted: 1 means disabled and 0 means enabled. Starting with it
    // disabled and cloning at 0 lets the switching-on test see both bits change.
    void SetUp() override {
        ItemMap::SetProgrammingPasswordOn(image, 1);  // "Disable"
        ItemMap::SetRadioToRadioClone(image, 0);
    }
    // Selecting the row only changes the box. Changed must follow, as it runs the page's rules:
    // the warning and the enabling of the digits.
    void Switch(int row) {
        page.Form().SelectIndex(PasswordPage2::IDC_ON_OFF, row);
        page.Changed(PasswordPage2::IDC_ON_OFF);
    }
    // OK as the dialog runs it: the check, then the save.
    bool Ok(CloneImage& saved) { return SettingsTest::Ok(page, saved); }
};

}  // namespace

TEST_F(PasswordModel, SwitchingOnWarnsWritesTheDigitsAndAllowsCloning) {
    page.Open(image, 0);
    EXPECT_FALSE(page.Form().IsEnabled(PasswordPage2::IDC_DIGITS))
        << "a switched-off password is not edited";
    Switch(kEnableRow);
    ASSERT_EQ(messages.Count(), 1u);
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(messages.Last().text.rfind("The \"Programming Password\" is required", 0), 0u);
    EXPECT_TRUE(page.Form().IsEnabled(PasswordPage2::IDC_DIGITS));

    page.Form().SetText(PasswordPage2::IDC_DIGITS, "1a2b3c");
    CloneImage saved = image;
    ASSERT_TRUE(Ok(saved));
    // Besides the three digit bytes, switching on clears bit 2 of the switch byte and sets bit 3
    // of the clone byte. The other bits of both must stay as they were.
    const Changes expected{
        {kDigits, 0x1A},
        {kDigits + 1, 0x2B},
        {kDigits + 2, 0x3C},
        {CloneImage::BlockOffset(8, 0x1D0), std::uint8_t(image[CloneImage::BlockOffset(8, 0x1D0)] & ~0x04)},
        {CloneImage::BlockOffset(8, 0x130), std::uint8_t(image[CloneImage::BlockOffset(8, 0x130)] | 0x08)}};
    EXPECT_EQ(Diff(image, saved), expected);
    EXPECT_EQ(messages.Last().text, "Programming password have been set to 1A2B3C");
}

// The rejected texts are one digit short, empty, with a letter beyond F, one digit too long, and
// six characters with a blank among them.
TEST_F(PasswordModel, OnlyExactlySixHexDigitsPass) {
    ItemMap::SetProgrammingPasswordOn(image, 0);
    page.Open(image, 0);
    EXPECT_TRUE(page.Form().IsEnabled(PasswordPage2::IDC_DIGITS));
    for (const char* text : {"12345", "", "12G456", "1234567", "12 456"}) {
        SCOPED_TRACE(text);
        page.Form().SetText(PasswordPage2::IDC_DIGITS, text);
        CloneImage saved = image;
        // Emptied in each round so that the last message belongs to this text and not to the one
        // before.
        messages.Clear();
        EXPECT_FALSE(Ok(saved));
        EXPECT_EQ(saved, image);
        EXPECT_EQ(messages.Last().text, "Enter 6 digits!");
    }
    page.Form().SetText(PasswordPage2::IDC_DIGITS, "00000a");
    CloneImage saved = image;
    EXPECT_TRUE(Ok(saved));
    EXPECT_EQ(Diff(image, saved), (Changes{{kDigits + 2, 0x0A}})) << "the default file's digits are 000000";
}

// The two digits typed here would fail the check with the password on. Once it is off, they are
// neither checked nor stored.
TEST_F(PasswordModel, SwitchingOffWritesOnlyTheSwitch) {
    ItemMap::SetProgrammingPasswordOn(image, 0);
    ItemMap::SetRadioToRadioClone(image, 0);
    page.Open(image, 0);
    page.Form().SetText(PasswordPage2::IDC_DIGITS, "12");
    Switch(kDisableRow);
    EXPECT_FALSE(page.Form().IsEnabled(PasswordPage2::IDC_DIGITS));
    CloneImage saved = image;
    ASSERT_TRUE(Ok(saved)) << "a switched-off password needs no digits";
    const std::size_t onOff = CloneImage::BlockOffset(8, 0x1D0);
    EXPECT_EQ(Diff(image, saved), (Changes{{onOff, std::uint8_t(image[onOff] | 0x04)}}));
    // Switching off gives no warning, and no confirmation of a set password follows the save.
    EXPECT_EQ(messages.Count(), 0u);
}

// The stored digits differ from zero and include letters, so this also covers how bytes are shown:
// 0x12, 0xAB, 0xEF open as "12ABEF". Saving the same digits must stay silent.
TEST_F(PasswordModel, UnchangedDigitsAreNotRewrittenNorConfirmed) {
    ItemMap::SetProgrammingPasswordOn(image, 0);
    image[kDigits] = 0x12;
    image[kDigits + 1] = 0xAB;
    image[kDigits + 2] = 0xEF;
    page.Open(image, 0);
    EXPECT_EQ(page.Form().Text(PasswordPage2::IDC_DIGITS), "12ABEF");
    CloneImage saved = image;
    ASSERT_TRUE(Ok(saved));
    EXPECT_EQ(saved, image);
    EXPECT_EQ(messages.Count(), 0u);
}
