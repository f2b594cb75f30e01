// The scan setting page without windows: the records a change goes into,
// the one-group lock, the group and channel selector, the Vote layout and
// what the page leaves alone.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "PageActions.h"
#include "image/ChannelOps.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/RadioFixture.h"
#include "image/TestHost.h"
#include "settings/ScanSetting.h"
#include "settings/SettingsPrint.h"
#include "ui/MessageService.h"

using namespace Settings;
using SettingsTest::Changes;
using SettingsTest::Diff;
using ScanPage = ScanSettingBasicPage1;

namespace {

// Sets the main firmware version and leaves the last two fields at 0. The page compares this
// version when it decides on the one-group lock.
void SetFirmware(CloneImage& image, std::uint32_t major, std::uint32_t minor) {
    RadioFixture::SetFirmware(image, major, minor, 0, 0);
}

// The image is that of a ZT-610 without a display, and tests that need another radio replace it
// before opening the page. Pick tells the page about each choice, so dependent rules run as in the
// dialog; Saved writes over a copy and leaves image as the reference.
struct ScanModel : ::testing::Test {
    TestHost host;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
    CloneImage image = SettingsTest::DefaultImage("default610v.PDX");
    ScanPage page;

    CloneImage Saved() { return SettingsTest::SavedBy(page, image); }
    void Pick(int id, const std::string& text) { SettingsTest::Pick(page, id, text, SettingsTest::Tell::Page); }
    // Returns the rows in list order, so a test can check both which rows are offered and where
    // they stand.
    std::vector<std::string> Texts(int id) {
        std::vector<std::string> texts;
        for (const auto& row : page.Form().Find(id)->rows) texts.push_back(row.text);
        return texts;
    }
};

}  // namespace

// A value of -1 would mean that the stored value has no row. The listed boxes must all find theirs
// in the default file.
TEST_F(ScanModel, TheDefaultFileOpensFullAndSavesNothing) {
    page.Open(image, 0);
    for (const int id : {ScanPage::IDC_PRI_CHECK_TIME, ScanPage::IDC_REVERT, ScanPage::IDC_RESUME_TIME_1,
                         ScanPage::IDC_RESUME_TIME_2, ScanPage::IDC_DUAL_WATCH_TIME,
                         ScanPage::IDC_FM_PRI_OVERWRITE, ScanPage::IDC_PRI_CH_BEEP})
        EXPECT_NE(page.Form().Value(id), -1) << id;
    // Returning to the channel position, the scan chooses no channel.
    EXPECT_FALSE(page.Form().IsEnabled(ScanPage::IDC_SELECT_GROUP));
    EXPECT_FALSE(page.Form().IsEnabled(ScanPage::IDC_SELECT_CHANNEL));
    EXPECT_EQ(Saved(), image);
}

// The page shows one revert choice, but the image holds it nine times: in eight scan records and
// in the group scan record. "Last Busy CH" is stored as 3 in each.
TEST_F(ScanModel, ARevertChangeGoesIntoEveryScanRecordAndTheGroupScanRecord) {
    page.Open(image, 0);
    Pick(ScanPage::IDC_REVERT, "Last Busy CH");
    const CloneImage saved = Saved();
    for (int n = 0; n < 8; ++n) EXPECT_EQ(ItemMap::GetScanRevertCh(saved, n), 3u) << n;
    EXPECT_EQ(ItemMap::GetGroupScanRevertCh(saved), 3u);
    EXPECT_EQ(Diff(image, saved).size(), 9u) << "one byte per record";
}

// The lock needs both one-group mode and new enough firmware. Version 1.10 locks the page, while
// the same image with 1.09 leaves it open.
TEST_F(ScanModel, OneGroupModeOnNewFirmwareKeepsEverythingAndSaysSo) {
    SetFirmware(image, 0x01, 0x10);
    ItemMap::SetOneGroupMode(image, 1);
    page.Open(image, 0);
    EXPECT_TRUE(page.Form().IsVisible(ScanPage::IDC_ONE_GROUP_NOTE));
    EXPECT_FALSE(page.Form().IsEnabled(ScanPage::IDC_RESUME_TIME_1));
    const auto revert = Texts(ScanPage::IDC_REVERT);
    EXPECT_EQ(std::count(revert.begin(), revert.end(), "CH Position"), 0);
    // Selects a row in code although the box is disabled, to show that the save itself holds back
    // and does not rely on the box being locked.
    page.Form().SelectIndex(ScanPage::IDC_RESUME_TIME_1, 9);
    EXPECT_EQ(Saved(), image);

    SetFirmware(image, 0x01, 0x09);
    // A second page, because the firmware is read from the image when a page opens.
    ScanPage older;
    older.Open(image, 0);
    EXPECT_FALSE(older.Form().IsVisible(ScanPage::IDC_ONE_GROUP_NOTE));
    EXPECT_TRUE(older.Form().IsEnabled(ScanPage::IDC_RESUME_TIME_1));
}

// The lock holds over the restriction table's "ask the page" rows: on a
// radio that shows Scan Display, the box is locked with the others.
TEST_F(ScanModel, OneGroupModeLocksEveryControlScanDisplayToo) {
    SetFirmware(image, 0x01, 0x10);
    ItemMap::SetOneGroupMode(image, 1);
    // Display type 2 is one that offers Scan Display. Without it the box would be disabled anyway
    // and would prove nothing about the lock.
    ItemMap::SetDisplayType(image, 2);
    page.Open(image, 0);
    for (const FormControl& control : page.Form().Controls()) {
        // Labels are left out, as the lock concerns the controls that take input.
        if (control.kind == ControlKind::Label) continue;
        EXPECT_FALSE(page.Form().IsEnabled(control.id)) << control.id;
    }
    EXPECT_NE(page.Form().Value(ScanPage::IDC_DISPLAY), -1) << "the stored value is shown";
    EXPECT_EQ(Saved(), image);
}

// Scan Display goes into all eight scan records and the group-scan record.
TEST_F(ScanModel, AScanDisplayChangeGoesIntoEveryScanRecordAndTheGroupScanRecord) {
    ItemMap::SetDisplayType(image, 2);
    // All nine stored values start at 0, so the pick, stored as 2, changes every record and the
    // count of nine differing bytes is exact.
    for (int n = 0; n < 8; ++n) ItemMap::SetScanDisplay(image, n, 0);
    ItemMap::SetGroupScanDisplay(image, 0);
    page.Open(image, 0);
    ASSERT_TRUE(page.Form().IsEnabled(ScanPage::IDC_DISPLAY));
    Pick(ScanPage::IDC_DISPLAY, "Revert CH");
    const CloneImage saved = Saved();
    for (int n = 0; n < 8; ++n) EXPECT_EQ(ItemMap::GetScanDisplay(saved, n), 2u) << n;
    EXPECT_EQ(ItemMap::GetGroupScanDisplay(saved), 2u);
    EXPECT_EQ(Diff(image, saved).size(), 9u) << "one byte per record";
}

TEST_F(ScanModel, RevertRowsFollowTheRadio) {
    // A ZT-610 portable without a display returns to its channel position;
    // others to the start channel.
    page.Open(image, 0);
    EXPECT_EQ(Texts(ScanPage::IDC_REVERT),
              (std::vector<std::string>{"PRI CH", "CH Position", "Last Busy CH", "Select CH"}));
    // A separate page on a radio with a display: the same stored setting is offered under the row
    // "Start CH" there.
    ScanPage withDisplay;
    withDisplay.Open(SettingsTest::DefaultImage("default640v.PDX"), 0);
    EXPECT_EQ(withDisplay.Form().SelectedText(ScanPage::IDC_REVERT), "Start CH");
}

TEST_F(ScanModel, SelectChListsGroupsAndChannelsInUse) {
    image = SettingsTest::DefaultImage("default640v.PDX");  // display type 2: names shown
    // In these bitmaps a cleared bit means in use. Channels count from 0 and groups hold 16, so 16
    // and 17 are CH17 and CH18, the first two of group 2.
    for (int c = 16; c < 18; ++c) ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, image, c, 0);
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 1, 0);  // group 2 listed
    RadioFixture::SetTypeCode(image, 0x35);                          // a ZT-610 code: the group is chosen
    Channel::SetTag(image, 16, "NORTH");
    ItemMap::SetGroupTag(image, 1, "TWO");
    // The revert choice must be "Select CH", since other choices leave the group and channel boxes
    // disabled.
    ItemMap::SetScanRevertCh(image, 0, 4);  // "Select CH"
    ItemMap::SetScanSelectCh1(image, 0, 1);
    ItemMap::SetScanSelectCh2(image, 0, 1);
    page.Open(image, 0);
    // Row 1 is group 2, as rows count from 0. Only the start of the text is compared, so blanks
    // that fill the tag do not matter.
    EXPECT_EQ(Texts(ScanPage::IDC_SELECT_GROUP).at(1).rfind("Group02 :TWO", 0), 0u);
    EXPECT_EQ(Texts(ScanPage::IDC_SELECT_CHANNEL).size(), 2u) << "only the channels in use";
    EXPECT_EQ(Texts(ScanPage::IDC_SELECT_CHANNEL).at(0).rfind("CH17 :NORTH", 0), 0u);
    // The group box opens on the stored selection, value 1, which is group 2.
    EXPECT_EQ(page.Form().Value(ScanPage::IDC_SELECT_GROUP), 1);

    // A ZT-640 does not choose the group: it shows group 1, disabled.
    RadioFixture::SetTypeCode(image, 0x36);
    // The image is the same except for the type code, so the difference in the group box comes
    // from the radio type alone.
    ScanPage zt640;
    zt640.Open(image, 0);
    EXPECT_EQ(zt640.Form().Value(ScanPage::IDC_SELECT_GROUP), 0);
    EXPECT_FALSE(zt640.Form().IsEnabled(ScanPage::IDC_SELECT_GROUP));
}

// Group 2 is listed but has no channel in use, so it can be chosen and then leaves the channel
// list with nothing to offer.
TEST_F(ScanModel, AGroupWithoutChannelsWarnsAfterOpening) {
    image = SettingsTest::DefaultImage("default640v.PDX");
    RadioFixture::SetTypeCode(image, 0x35);                          // a ZT-610 code: the group is chosen
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 1,
                      0);  // group 2 listed, no channel in use
    ItemMap::SetScanRevertCh(image, 0, 4);
    page.Open(image, 0);
    ASSERT_TRUE(page.Form().IsEnabled(ScanPage::IDC_SELECT_GROUP));
    // Opening the page must stay silent. The warning belongs to a choice by the user, which is
    // made next.
    EXPECT_EQ(messages.Count(), 0u) << "no warning while the page opens";
    page.Form().SelectValue(ScanPage::IDC_SELECT_GROUP, 1);  // no channel of group 2 is in use
    // SelectValue only sets the box. This call makes the page follow the new group, give the
    // warning and disable the channel box.
    page.Changed(ScanPage::IDC_SELECT_GROUP);
    EXPECT_EQ(messages.Last().text, "No Active CH!");
    EXPECT_FALSE(page.Form().IsEnabled(ScanPage::IDC_SELECT_CHANNEL));
}

// The stored revert choice is "Select CH", yet on this variant the group box stays disabled.
// Emptying the channel box in code shows that the save skips the selection altogether.
TEST_F(ScanModel, VariantZeroNeverWritesTheSelectedChannel) {
    ItemMap::SetScanRevertCh(image, 0, 4);
    page.Open(image, 0);
    ASSERT_EQ(page.Variant(), 0);
    EXPECT_FALSE(page.Form().IsEnabled(ScanPage::IDC_SELECT_GROUP));
    page.Form().SelectIndex(ScanPage::IDC_SELECT_CHANNEL, -1);
    EXPECT_EQ(Saved(), image);
}

// Two ways to have no row: 61 is not in the list of resume times, and display type 0 has no Scan
// Display. Both boxes open empty, and an empty box keeps what is stored.
TEST_F(ScanModel, ValuesWithoutARowOpenEmptyAndStay) {
    ItemMap::SetScanResumeTime1(image, 0, 61);
    ItemMap::SetDisplayType(image, 0);  // Scan Display only on displays 2, 5 and 6
    ItemMap::SetScanDisplay(image, 0, 2);
    page.Open(image, 0);
    EXPECT_EQ(page.Form().Value(ScanPage::IDC_RESUME_TIME_1), -1);
    EXPECT_EQ(page.Form().Value(ScanPage::IDC_DISPLAY), -1);
    EXPECT_FALSE(page.Form().IsEnabled(ScanPage::IDC_DISPLAY));
    EXPECT_EQ(Saved(), image);
}

// Scan type 2 is Vote. Its layout disables the revert box, leaves "Disable" as the only check time
// and ticks Talk Back. These are shown values only, so opening and saving must not write them.
TEST_F(ScanModel, StoredVoteOpensTheVoteLayoutWithoutWritingHiddenBoxes) {
    ItemMap::SetScanType(image, 0, 2);
    ItemMap::SetScanPriorityCh2Scan(image, 0, 0);  // PRI Scan on: the layout clears it, but it is hidden
    page.Open(image, 0);
    EXPECT_FALSE(page.Form().IsEnabled(ScanPage::IDC_REVERT));
    EXPECT_EQ(Texts(ScanPage::IDC_PRI_CHECK_TIME), std::vector<std::string>{"Disable"});
    EXPECT_TRUE(page.Form().Checked(ScanPage::IDC_TALK_BACK));
    const Changes changes = Diff(image, Saved());
    // Checked by itself before the full comparison, so that a write of this hidden box is named in
    // the failure.
    for (const auto& [offset, value] : changes)
        EXPECT_NE(offset, CloneImage::BlockOffset(14, 0x084)) << "PRI Scan is hidden and never written";
    EXPECT_EQ(changes, Changes{}) << "the layout's values are shown, and written only with a change of layout";
}

// A check box prints as two neighbouring table cells, its caption and then "Enable" or "Disable".
// The scan type and scan edit captions must not appear at all.
TEST_F(ScanModel, PrintsCheckBoxesAsCaptionAndState) {
    SettingsPrint print(ScanSettingBasicDlg::MakeDialog(), image);
    std::string out;
    print.RenderPage(out, &image);
    EXPECT_NE(out.find("[Scanning - 1(Common)]"), std::string::npos) << out;
    EXPECT_NE(out.find("<td>Scan Beep:</td>\n<td>Enable</td>"), std::string::npos) << out;
    EXPECT_NE(out.find("<td>Talk Back:</td>\n<td>Disable</td>"), std::string::npos) << out;
    EXPECT_EQ(out.find("Scan Type"), std::string::npos) << out;
    EXPECT_EQ(out.find("Scan Edit"), std::string::npos) << out;
    std::string past;
    // Each call renders the next page. This dialog has just one, so the second call gives the text
    // for an invalid page.
    print.RenderPage(past, &image);
    EXPECT_EQ(past, SettingsPrint::InvalidPageText);
}
