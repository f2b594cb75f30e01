// What each data-signalling dialog puts into the printed document of the
// default data file: its title, its shown controls as caption and value, and
// nothing of its hidden ones.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "PrintCases.h"
#include "image/TestHost.h"
#include "settings/SettingsPrint.h"
#include "signalling/DtmfAni.h"
#include "signalling/DtmfDialing.h"
#include "signalling/DtmfPage.h"
#include "signalling/FleetLinkAni.h"
#include "signalling/Mdc1200Settings.h"
#include "signalling/SignallingScreens.h"

using namespace Settings;

TEST(SignallingPrint, EveryDialogPrintsItsShownControls) {
    // Each case names the function that makes the dialog, then texts its page must contain, then
    // captions of hidden controls that must be absent. Caption and value are matched as one piece
    // across both cells, because a bare "Disable" could come from another row of the same page.
    const SettingsTest::PrintCase cases[] = {
        {&DtmfDialingDlg::MakeDialog,
         {"[DTMF Dialing]", "<td>DTMF Pause Code:</td>\n<td>Disable</td>", "<td>DTMF Speed:</td>\n<td>50 mS</td>"},
         {"DTMF Keypad"}},
        {&DtmfAniDlg::MakeDialog,
         {"[DTMF ANI]", "<td>DTMF ANI Speed:</td>\n<td>50 mS (10 dig)</td>",
          "<td>DTMF ANI Transmit:</td>\n<td>Disable</td>"},
         {}},
        {&DtmfPageDlg::MakeDialog,
         {"[DTMF Page]", "<td>DTMF Auto Reset Time:</td>\n<td>Endless</td>",
          "<td>DTMF Separate Code:</td>\n<td>*</td>"},
         {"Page Decode LED", "Answer Back"}},
        {&FleetLinkAniDlg::MakeDialog,
         {"[Fleetlink ANI - 1(ID)]", "<td>ID:</td>\n<td>1000</td>", "<td>Fleet:</td>\n<td>100</td>"},
         {}},
    };
    TestHost host;
    SettingsTest::ExpectFirstPages(cases);
}

// A SettingsPrint remembers how far it has printed: the same call repeated on one object gives
// system 1, then system 2, then the error text. The order of the three calls therefore matters,
// and a fresh object is needed to start again at the first page.
TEST(SignallingPrint, Mdc1200DialogsPrintOnePagePerSystemThenNothing) {
    TestHost host;
    const CloneImage image = SettingsTest::DefaultImage();
    SettingsPrint common(Mdc1200CommonDlg::MakeDialog(), image);
    std::string first, second, third;
    common.RenderPage(first, &image);
    common.RenderPage(second, &image);
    common.RenderPage(third, &image);
    EXPECT_NE(first.find("[MDC1200 Common - 1(Primary ID)]"), std::string::npos) << first;
    EXPECT_NE(first.find("<td>ANI Trans:</td>\n<td>Disable</td>"), std::string::npos) << first;
    EXPECT_NE(first.find("<td>Lead In Delay Time (msec):</td>\n<td>200</td>"), std::string::npos) << first;
    EXPECT_NE(second.find("[MDC1200 Common - 2(Secondary ID)]"), std::string::npos) << second;
    EXPECT_NE(second.find("<td>0002</td>"), std::string::npos) << second;
    // Compared whole, not searched, so nothing of a page may surround the error text.
    EXPECT_EQ(third, SettingsPrint::InvalidPageText);

    // The system dialog never shows nor prints its hidden fields.
    SettingsPrint system(Mdc1200SystemDlg::MakeDialog(), image);
    std::string page;
    // Only the first system's page is rendered here, so the ID looked for is 0001.
    system.RenderPage(page, &image);
    EXPECT_NE(page.find("[MDC1200 ANI - 1(Primary ID)]"), std::string::npos) << page;
    EXPECT_NE(page.find("<td>0001</td>"), std::string::npos) << page;
    for (const char* hidden : {"Group ID", "Message Value", "Wild Card", "Sub-Audio"})
        EXPECT_EQ(page.find(hidden), std::string::npos) << hidden << "\n" << page;
}

TEST(SignallingPrint, DtmfCodesPrintInATableOfTheirOwnUnderCodeAndTagHeads) {
    TestHost host;
    CloneImage image = SettingsTest::DefaultImage();
    // These two bytes give code 1 a single digit, so its row has a known value to search for. They
    // must be set before the print object is made from the image.
    image[0x2818] = 0x11;  // code 1: "1"
    image[0x2819] = 0x00;
    std::string dialing;
    SignallingScreens::DtmfDialingPrint(image)->RenderPage(dialing, &image);
    const std::size_t settings = dialing.find("<td>DTMF Speed:</td>");
    const std::size_t heads = dialing.find("<th>Code</th>\n<th>TAG</th>");
    const std::size_t code1 = dialing.find("<td>DTMF Code 1:</td>\n<td>1</td>");
    // All three positions must be found before they are compared: npos is the largest size_t, so a
    // missing later text would satisfy EXPECT_LT.
    ASSERT_NE(settings, std::string::npos) << dialing;
    ASSERT_NE(heads, std::string::npos) << dialing;
    ASSERT_NE(code1, std::string::npos) << dialing;
    // The order shows that the codes follow the settings under their own heads, all on the one
    // rendered page.
    EXPECT_LT(settings, heads);
    EXPECT_LT(heads, code1);

    std::string page;
    SignallingScreens::DtmfPagePrint(image)->RenderPage(page, &image);
    EXPECT_NE(page.find("<th>Code</th>"), std::string::npos) << page;
    // Page codes have no tag column, so this table carries the Code head alone.
    EXPECT_EQ(page.find("<th>TAG</th>"), std::string::npos) << page;
    // Two page codes a line.
    EXPECT_NE(page.find("<td>Page Code 1:</td>\n<td>"), std::string::npos) << page;
    const std::size_t one = page.find("Page Code 1:"), two = page.find("Page Code 2"), three = page.find("Page Code 3");
    ASSERT_NE(three, std::string::npos) << page;
    // No new table row may start between codes 1 and 2, which puts them on the same line.
    EXPECT_EQ(page.substr(one, two - one).find("<tr>"), std::string::npos) << page;
    // A new row has to start between codes 2 and 3, so a line ends after two codes.
    EXPECT_NE(page.substr(two, three - two).find("<tr>"), std::string::npos) << page;
}
