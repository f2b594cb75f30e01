// The marketing page without windows: the serial number in its two copies,
// the texts it only shows, the version, the factory's serial step and the
// custom type code fields.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "PageActions.h"
#include "image/TestHost.h"
#include "settings/Marketing.h"
#include "settings/SettingsFlags.h"
#include "ui/MessageService.h"

using namespace Settings;
using SettingsTest::Changes;
using SettingsTest::Diff;

namespace {

// Offsets below count from here: date at 0x100 to 0x102, version at 0x103 and 0x104, the FCC
// narrow byte at 0x105, model code at 0x10C and 0x10D, and the second copy of the serial at 0x10E
// to 0x111.
constexpr std::size_t kBlock8 = CloneImage::BlockOffset(8);

struct MarketingModel : ::testing::Test {
    TestHost host;
    ScriptedMessageService messages;
    // Declared after messages, so it is destroyed first, while the service it was given still
    // exists.
    ScopedMessageService scoped{messages};
    CloneImage image = SettingsTest::DefaultImage();
    // The document's choices besides the image.
    ImageChoices choices;
    MarketingDlg page;

    void SetUp() override {
        // Tests set serialWriteCheck after this call and Open still sees it, so the page must work
        // on this very object, not on a copy; choices is declared before page and so outlives it.
        page.SetChoices(choices);
        SerialStepFlag() = 0;
    }
    // The flag outlives the fixture, so a test that sets it must not leave it on for the next one.
    void TearDown() override { SerialStepFlag() = 0; }
    bool Ok(CloneImage& saved) { return SettingsTest::Ok(page, saved); }
};

}  // namespace

TEST_F(MarketingModel, LoadsTheIdentification) {
    // The first serial byte packs a digit and a letter: 0x1D reads as 1 and Q. The other three are
    // plain digit pairs, 23 45 67.
    const std::uint8_t bytes[] = {0x04, 0x19, 0x1D, 0x23, 0x45, 0x67};  // model code, serial
    for (std::size_t i = 0; i < 6; ++i) image[kBlock8 + 0x10C + i] = bytes[i];
    // Date and version are BCD: 0x15 0x07 0x31 reads 2015/07/31, and 0x01 0x15 reads 1.15.
    image[kBlock8 + 0x100] = 0x15, image[kBlock8 + 0x101] = 0x07, image[kBlock8 + 0x102] = 0x31;
    image[kBlock8 + 0x103] = 0x01, image[kBlock8 + 0x104] = 0x15, image[kBlock8 + 0x105] = 0;
    page.Open(image, 0);
    const SettingsForm& form = page.Form();
    EXPECT_EQ(form.Text(MarketingDlg::IDC_SERIAL), "1Q234567");
    EXPECT_EQ(form.Text(MarketingDlg::IDC_MODEL_CODE), "4P");
    EXPECT_EQ(form.Text(MarketingDlg::IDC_DATE), "2015/07/31");
    EXPECT_EQ(form.Text(MarketingDlg::IDC_VERSION), "1.15");
    EXPECT_TRUE(form.IsVisible(MarketingDlg::IDC_FCC_NARROW));
    EXPECT_EQ(form.Text(MarketingDlg::IDC_FCC_NARROW), "Correspond");
    EXPECT_FALSE(form.IsVisible(MarketingDlg::IDC_SERIAL_WRITE));
    EXPECT_FALSE(form.IsEnabled(MarketingDlg::IDC_SERIAL)) << "serial writing is off";

    // A second byte of 0x20 makes the whole model code show as two asterisks, and a 1 at 0x105
    // hides the FCC box that 0 showed.
    image[kBlock8 + 0x10D] = 0x20;
    image[kBlock8 + 0x105] = 1;
    MarketingDlg other;
    other.Open(image, 0);
    EXPECT_EQ(other.Form().Text(MarketingDlg::IDC_MODEL_CODE), "**");
    EXPECT_FALSE(other.Form().IsVisible(MarketingDlg::IDC_FCC_NARROW));
}

// The text shown here starts with a letter, which OK refuses in a typed serial; with the field
// disabled it must pass without a message.
TEST_F(MarketingModel, ABlankSerialDoesNotBlockOkWhenNobodyMayTypeOne) {
    page.Open(image, 0);
    EXPECT_EQ(page.Form().Text(MarketingDlg::IDC_SERIAL), "FSFFFFFF");
    CloneImage saved = image;
    EXPECT_TRUE(Ok(saved));
    EXPECT_EQ(saved, image);
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(MarketingModel, ATypedSerialGoesIntoBothCopies) {
    choices.serialWriteCheck = true;
    page.Open(image, 0);
    ASSERT_TRUE(page.Form().IsEnabled(MarketingDlg::IDC_SERIAL));
    // The lower-case q is accepted and stored like Q, as 0x1D. Comparing the whole image also
    // proves that no byte outside the two copies changes.
    page.Form().SetText(MarketingDlg::IDC_SERIAL, "1q234567");
    CloneImage saved = image;
    ASSERT_TRUE(Ok(saved));
    EXPECT_EQ(Diff(image, saved), (Changes{{0x0E, 0x1D},
                                           {0x0F, 0x23},
                                           {0x10, 0x45},
                                           {0x11, 0x67},
                                           {kBlock8 + 0x10E, 0x1D},
                                           {kBlock8 + 0x10F, 0x23},
                                           {kBlock8 + 0x110, 0x45},
                                           {kBlock8 + 0x111, 0x67}}));
    EXPECT_TRUE(choices.serialWriteCheck);
}

TEST_F(MarketingModel, AnInvalidSerialIsRefusedAndEmptied) {
    choices.serialWriteCheck = true;
    page.Open(image, 0);
    // In turn: O and P are not accepted as the letter, seven characters are too few, and the first
    // character must be a digit.
    for (const char* text : {"1O234567", "1P234567", "1Q23456", "AQ234567"}) {
        SCOPED_TRACE(text);
        page.Form().SetText(MarketingDlg::IDC_SERIAL, text);
        CloneImage saved = image;
        EXPECT_FALSE(Ok(saved));
        EXPECT_EQ(saved, image);
        EXPECT_EQ(messages.Last().text, "Invalid No.\nRetry to input No.");
        EXPECT_EQ(messages.Last().caption, "Error");
        // A refusal clears the field, so each round types its text anew.
        EXPECT_EQ(page.Form().Text(MarketingDlg::IDC_SERIAL), "");
    }
}

TEST_F(MarketingModel, VersionBytesThatAreNotBcdStayUnlessEdited) {
    // The low half of 0x1A is no decimal digit, so the version box stays empty, and OK must not
    // take that emptiness for an edit.
    image[kBlock8 + 0x103] = 0x1A;
    page.Open(image, 0);
    EXPECT_EQ(page.Form().Text(MarketingDlg::IDC_VERSION), "");
    CloneImage saved = image;
    ASSERT_TRUE(Ok(saved));
    EXPECT_EQ(saved, image);
    page.Form().SetText(MarketingDlg::IDC_VERSION, "2.05");
    ASSERT_TRUE(Ok(saved));
    EXPECT_EQ(Diff(image, saved), (Changes{{kBlock8 + 0x103, 0x02}, {kBlock8 + 0x104, 0x05}}));
}

TEST_F(MarketingModel, TheFactoryStepAsksOnlyForTheSerialAndConfirmsItself) {
    host.appMode = 4;
    // Both the mode and the flag are set before Open, which here enables the serial field although
    // serialWriteCheck is off.
    SerialStepFlag() = 1;
    page.Open(image, 0);
    SettingsForm& form = page.Form();
    EXPECT_EQ(form.Text(MarketingDlg::IDC_SERIAL), "");
    EXPECT_TRUE(form.IsEnabled(MarketingDlg::IDC_SERIAL));
    for (const int id : {2003, 2310, 2004, 2311}) EXPECT_FALSE(form.IsVisible(id)) << id;
    form.SetText(MarketingDlg::IDC_SERIAL, "2B00001");
    page.Edited(MarketingDlg::IDC_SERIAL);
    // Seven characters do not ask for confirmation yet; the eighth does.
    EXPECT_FALSE(form.TakeConfirmRequest());
    form.SetText(MarketingDlg::IDC_SERIAL, "2B000012");
    page.Edited(MarketingDlg::IDC_SERIAL);
    EXPECT_TRUE(form.TakeConfirmRequest());
}

TEST_F(MarketingModel, CustomCodeFieldsAndValues) {
    page.Open(image, 0);
    page.Form().SetText(MarketingDlg::IDC_CUSTOM_FIRST, "1aF");
    // Each field gives eight values, padded with zeros on the left. The x is no hex digit and
    // comes out as 2, the value of the digit before it.
    page.Form().SetText(MarketingDlg::IDC_CUSTOM_FIRST + 1, "12x4");
    const auto values = page.ReadCustomCode();
    EXPECT_EQ((std::vector<int>(values.begin(), values.begin() + 16)),
              (std::vector<int>{0, 0, 0, 0, 0, 1, 10, 15, 0, 0, 0, 0, 1, 2, 2, 4}));
    auto changed = values;
    changed[63] = 12;
    // 20 does not fit one hex digit and is written as 0, while 12 in the last of the 64 places
    // becomes the final C.
    changed[0] = 20;
    page.WriteCustomCode(changed);
    EXPECT_EQ(page.Form().Text(MarketingDlg::IDC_CUSTOM_FIRST), "000001AF");
    EXPECT_EQ(page.Form().Text(MarketingDlg::IDC_CUSTOM_LAST), "0000000C");
}
