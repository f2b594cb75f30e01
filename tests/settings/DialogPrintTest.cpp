// What each settings dialog puts into the printed document of the default
// data file: its title, its shown controls as caption and value, and
// nothing of its hidden ones.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "PrintCases.h"
#include "image/TestHost.h"
#include "settings/Emergency.h"
#include "settings/FrontPanel.h"
#include "settings/Hardware.h"
#include "image/ItemsSystem.h"
#include "settings/KeyFunction.h"
#include "settings/Marketing.h"
#include "settings/Password.h"
#include "settings/PowerSaving.h"
#include "settings/ScanSetting.h"
#include "settings/SettingsPrint.h"

using namespace Settings;

// A row names the dialog factory, the fragments its printed first page must contain and the
// fragments it must not. The unwanted ones belong to controls that stay hidden with the default
// data.
TEST(DialogPrint, EveryDialogPrintsItsShownControls) {
    // Most fragments span the caption cell, the line break and the value cell, so a right value
    // printed beside the wrong caption does not match. An empty last list, as for the password
    // page, means nothing is checked for absence.
    const SettingsTest::PrintCase cases[] = {
        {&PowerSavingDlg::MakeDialog,
         {"[Power Saving]", "<td>Power ON TAG:</td>\n<td>WELCOME", "<td>RX Save Mode:</td>\n<td>1:2</td>",
          "<td>TOT Penalty Timer:</td>\n<td>0 sec</td>"},
         {"Over Write", "System Save", "Dimmer"}},
        {&PasswordDlg::MakeDialog,
         {"[Password - 1(Programming)]", "<td>Programming Password:</td>\n<td>Disable</td>",
          "<td>Programming Password Edit:</td>\n<td>000000</td>"},
         {}},
        {&ScanSettingBasicDlg::MakeDialog,
         {"[Scanning - 1(Common)]", "<td>Scan Resume Time 1:</td>\n<td>1.0 sec</td>"},
         {"Scan Type", "PRI Scan"}},
        {&MarketingDlg::MakeDialog,
         {"[Marketing]", "<td>Serial Number:</td>\n<td>** FSFFFFFF</td>",
          "<td>Programmed Date:</td>\n<td>2026/01/01</td>"},
         {"Custom Type Code", "FCC", "Serial Write"}},
        {&HardwareDlg::MakeDialog,
         {"[Hardware - 1(Hardware)]", "<td>Ref Xtal (MHz):</td>\n<td>16.800</td>"},
         {"RX DCS Data", "PLL REF", "Safety Type", "Display Digit"}},
        {&FrontPanelDlg::MakeDialog,
         {"[Front Panel - 1(Front Panel)]", "<td>PTT Lock:</td>\n<td>Disable</td>",
          "<td>Key Holding Time:</td>\n<td>150 msec</td>"},
         {"Panel LED", "VOX MIC", "User LED"}},
        {&EmergencyDlg::MakeDialog,
         {"[Emergency]", "<td>EMG Revert CH:</td>\n<td>Start CH</td>", "<td>EMG LED Color:</td>\n<td>Green</td>"},
         {"EMG TAG", "MIC Level", "EMG AF", "Receive Flash", "LCD Backlight"}},
    };
    TestHost host;
    SettingsTest::ExpectFirstPages(cases);
}

// The key functions print the page the menu opens for the product type: a
// repeater edits and prints the portable keys, only a mobile the mobile ones.
TEST(DialogPrint, KeyFunctionsPrintThePageTheMenuOpens) {
    TestHost host;
    struct Case {
        std::uint32_t productType;
        int idd;
        const char* present;
        const char* absent;
    };
    // Types 2 and 1 must both lead to the KeyFunctionDlg page and type 0 to the mobile one. The
    // absent text is part of a key caption of the other page, so a print of the wrong page fails
    // twice.
    const Case cases[] = {
        {2, KeyFunctionDlg::IDD, "<td>Side-1 Key:</td>\n<td>Monitor</td>\n<td>None</td>", "MIC"},
        {1, KeyFunctionDlg::IDD, "<td>Side-2 Key:</td>\n<td>Low Power</td>\n<td>None</td>", "MIC"},
        {0, KeyFunctionMobileDlg::IDD, "<td>MIC A:</td>\n<td>None</td>\n<td>None</td>", "Side-1"}};
    for (const Case& c : cases) {
        CloneImage image = SettingsTest::DefaultImage();
        ItemMap::SetProductType(image, c.productType);
        // Slots 32 to 63 are cleared before any dialog is built, so what the default data stores
        // there cannot reach the print. The expected rows all end in "None".
        for (int slot = 32; slot < 64; ++slot) image[Settings::KeyFunctions::SlotOffset(slot)] = 0;
        // The product type must already be in the image here, because the factory chooses the page
        // by it. SettingsPrint gets a second dialog of its own below.
        EXPECT_EQ(KeyFunctionScreens::MakeDialogFor(image)->Spec().idd, c.idd);
        SettingsPrint print(KeyFunctionScreens::MakeDialogFor(image), image);
        std::string out;
        print.RenderPage(out, &image);
        // The title spans the three columns of key name, press and hold. The ampersand of the last
        // heading must come out escaped.
        EXPECT_NE(out.find("<th colspan=\"3\">[Key Function]</th>\n</tr>\n<tr><th>Key Name</th>\n"
                           "<th>Press</th>\n<th>Press &amp; Hold</th>"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find(c.present), std::string::npos) << c.productType << "\n" << out;
        EXPECT_EQ(out.find(c.absent), std::string::npos) << c.productType << "\n" << out;
    }
}
