// The column choice dialog with real clicks and keys, and "Auto Grid Width"
// over every grid screen of the program.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/panel.h>

#include "app/ItemVisibleDlg.h"
#include "app/ScreenRegistry.h"
#include "image/FileUtil.h"
#include "image/TestHost.h"
#include "profile/SettingsFile.h"
#include "ui/PaneFramework.h"
#include "ui/RealInput.h"
#include "ui/WinTestUtil.h"
#include "BuildPaths.h"

using namespace RealInput;

namespace {

// Drives the column choice dialog through real input while it is modal, then runs the automatic
// grid widths over the registered screens. A test passes its column list and a callback to the
// fixture's helper, which shows the dialog, lets the callback click and type, and returns the
// modal result; the test then reads the outcome from the same list. Settings go to a profile in a
// temporary folder, so a test starts with none stored and can tell what the code under test wrote.
class ItemVisibleWin : public ::testing::Test {
  protected:
    void SetUp() override { SetProfilePath(dir.path() / "pardex.xml"); }
    // Runs before the members are destroyed, so the profile path is dropped while the temporary
    // folder still exists.
    void TearDown() override { SetProfilePath({}); }

    // Runs the dialog on `columns`; `user` acts on it.
    int Run(std::vector<ItemVisibleDlg::Column>& columns, const std::function<void(ItemVisibleDlg&)>& user) {
        // Set up before ShowModal, which blocks until the dialog ends: the callback has to run
        // from inside the modal loop.
        const auto watch = WhenModal<ItemVisibleDlg>([&](ItemVisibleDlg& dialog) {
            Settle();
            user(dialog);
            // A callback that leaves the dialog open would hang the test; wxID_ABORT ends it with
            // a result that matches neither OK nor Cancel.
            if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
        });
        ItemVisibleDlg dialog(frame.frame, columns);
        return dialog.ShowModal();
    }

    TempDir dir;
    TestFrame frame;
};

std::vector<ItemVisibleDlg::Column> ThreeColumns() {
    // One ticked, one unticked, and one ticked but greyed by its third value, 0.
    return {{"&RX Freq", 1, 1, 32785}, {"&Crypt", 0, 1, 32799}, {"&W/N", 1, 0, 32786}};
}

TEST_F(ItemVisibleWin, OkTakesTheTicksAndTheGreyedBoxKeepsItsState) {
    auto columns = ThreeColumns();
    const int result = Run(columns, [](ItemVisibleDlg& dialog) {
        EXPECT_EQ(dialog.Box(1)->GetLabel(), "Encryption") << "the feature name, whatever the menu says";
        EXPECT_EQ(dialog.Box(0)->GetLabel(), "&RX Freq");
        EXPECT_FALSE(dialog.Box(2)->IsEnabled());
        // Three columns fill rows 0 to 2; the dialog's remaining boxes stay hidden.
        for (int row = 3; row < ItemVisibleDlg::RowCount; ++row)
            EXPECT_FALSE(dialog.Box(row)->IsShown()) << row;
        Click(dialog.Box(1));  // tick "Encryption"
        Click(dialog.Box(0));  // untick the first
        Click(dialog.Box(2));  // greyed: nothing happens
        EXPECT_TRUE(dialog.Box(2)->GetValue());
        // Enter on a check box does not close the dialog.
        ASSERT_TRUE(Focus(dialog.Box(1)));
        Key(WXK_RETURN);
        EXPECT_TRUE(dialog.IsModal());
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    // The shown values go from 1, 0, 1 to 0, 1, 1: two clicks took effect, the greyed box kept its
    // 1.
    EXPECT_EQ(columns[0].shown, 0);
    EXPECT_EQ(columns[1].shown, 1);
    EXPECT_EQ(columns[2].shown, 1);
}

TEST_F(ItemVisibleWin, CancelAndAnEmptyListChangeNothing) {
    auto columns = ThreeColumns();
    EXPECT_EQ(Run(columns,
                  [](ItemVisibleDlg& dialog) {
                      Click(dialog.Box(0));
                      Click(dialog.FindWindow(wxID_CANCEL));
                  }),
              wxID_CANCEL);
    // The box was unticked before Cancel, yet the list still holds 1: ticks reach it only through
    // OK.
    EXPECT_EQ(columns[0].shown, 1);

    std::vector<ItemVisibleDlg::Column> none;
    EXPECT_EQ(Run(none,
                  [](ItemVisibleDlg& dialog) {
                      for (int row = 0; row < ItemVisibleDlg::RowCount; ++row)
                          EXPECT_FALSE(dialog.Box(row)->IsShown());
                      Click(dialog.FindWindow(wxID_OK));
                  }),
              wxID_OK);
}

TEST_F(ItemVisibleWin, AutoGridWidthWritesTheWidthsOfEveryGridScreen) {
    Screens::ClearAll();
    RegisterScreens();
    CloneImage image;
    ASSERT_EQ(FileUtil::OpenRead(image, (std::filesystem::path(BuildPaths::ProgramExe()).parent_path() / "default640ua.PDX").string()), 1);
    const char* sections[] = {"CHSetting",    "ZoneList",     "Tone2_System", "Tone2_Encode", "Tone2_Decode",
                              "Tone5_System", "Tone5_Encode", "Tone5_Decode", "Tone5_Table"};
    // Empty beforehand, so a width found later must come from CreateAllPages.
    for (const char* section : sections) EXPECT_EQ(GetProfileString(section, "Grid_Width", ""), "") << section;
    auto* host = new wxPanel(frame.frame);
    host->Hide();
    AutoGridWidth::CreateAllPages(host, image);
    host->Destroy();
    Settle();
    for (const char* section : sections) EXPECT_NE(GetProfileString(section, "Grid_Width", ""), "") << section;
    // The tone table is a dialog: building it for the widths leaves where the user put it alone.
    EXPECT_EQ(GetProfileString("Tone5_Table", "Position", ""), "");
    EXPECT_EQ(GetProfileString("Tone5_Table", "Size", ""), "");
    // The registry outlives the test, so the screens are taken out again for whichever test
    // follows.
    Screens::ClearAll();
}

}  // namespace
