// The Power Saving page without windows: its items, the backlight composite,
// the per-channel timers, the dimmer filter, the low-battery rule and what
// each radio variant hides.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "PageActions.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/TagCharRule.h"
#include "image/TestHost.h"
#include "settings/PowerSaving.h"

using namespace Settings;
using SettingsTest::Changes;
using SettingsTest::Diff;

namespace {

// The timer byte decides whether the backlight box shows anything; the choice itself is a bit in
// the next byte.
constexpr std::size_t kLcdTimer = CloneImage::BlockOffset(8, 0x127);
// Bit 6 (0x40) of this byte is the backlight choice: set for "All Key ON", clear for "Lamp Key
// ON".
constexpr std::size_t kLightingByte = CloneImage::BlockOffset(8, 0x128);

// Saved writes over a copy, so image stays as the page opened it and can be compared with the
// result as often as needed. Pick does not tell the page, so a test that needs the dependent rules
// calls Changed itself.
struct PowerSavingModel : ::testing::Test {
    TestHost host;
    CloneImage image = SettingsTest::DefaultImage();
    PowerSavingDlg page;

    void Open() { page.Open(image, 0); }
    CloneImage Saved() { return SettingsTest::SavedBy(page, image); }
    void Pick(int id, const std::string& text) { SettingsTest::Pick(page, id, text, SettingsTest::Tell::Nobody); }
};

}  // namespace

// The row "1:3" is stored as 3 in a byte of its own, and one pick may touch nothing else.
TEST_F(PowerSavingModel, RxSaveModeWritesItsByte) {
    Open();
    Pick(PowerSavingDlg::IDC_RX_SAVE_MODE, "1:3");
    EXPECT_EQ(Diff(image, Saved()), (Changes{{0x2525, 3}}));
}

TEST_F(PowerSavingModel, PenaltyTimerGoesIntoEveryChannelOnlyWhenChanged) {
    // Channels that differ from channel 1 keep their own value until the user
    // picks one.
    ItemMap::SetChannelPenaltyTimer(image, 0, 0);
    // Channel 91 now differs from channel 1, whose value the box shows. A save without a pick must
    // not level the two.
    ItemMap::SetChannelPenaltyTimer(image, 90, 3);
    Open();
    EXPECT_EQ(Saved(), image);

    Pick(PowerSavingDlg::IDC_TOT_PENALTY, "20 sec");
    const CloneImage saved = Saved();
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        EXPECT_EQ(ItemMap::GetChannelPenaltyTimer(saved, c), 2u) << "channel " << c;
        // The release timer of each channel is compared with the old image, because a write to all
        // records could easily disturb its neighbours.
        EXPECT_EQ(ItemMap::GetChannelReleaseTimer(saved, c), ItemMap::GetChannelReleaseTimer(image, c));
    }
    // Channel records are 64 bytes long and start at block 0, so the remainder is the position
    // inside a record. For the second channel, 64 + 3 leaves 3.
    for (const auto& [offset, value] : Diff(image, saved))
        EXPECT_EQ((offset - CloneImage::BlockOffset(0)) % 64, 3u) << "only byte 3 of channel records";
}

// With the timer at 0, 127 or 50 the box opens empty (-1), and an empty box must not write. The
// stored bit alone would otherwise show as "Lamp Key ON".
TEST_F(PowerSavingModel, BacklightTimerOffOrOnShowsNothingAndWritesOnlyThePickedBit) {
    for (const std::uint8_t timer : {std::uint8_t{0}, std::uint8_t{127}, std::uint8_t{50}}) {
        SCOPED_TRACE(int(timer));
        image[kLcdTimer] = timer;
        ItemMap::SetLcdKeyBacklight(image, 0);
        // A new page for each timer keeps the selection of one round out of the next.
        PowerSavingDlg fresh;
        fresh.Open(image, 0);
        EXPECT_EQ(fresh.Form().Value(PowerSavingDlg::IDC_LCD_BACKLIGHT), -1);
        CloneImage saved = image;
        fresh.Save(saved);
        EXPECT_EQ(saved, image);

        // A pick changes the lighting bit alone. The timer byte keeps its value, so the box would
        // open empty again.
        fresh.Form().SelectIndex(PowerSavingDlg::IDC_LCD_BACKLIGHT, 0);  // "All Key ON"
        fresh.Save(saved);
        EXPECT_EQ(Diff(image, saved), (Changes{{kLightingByte, std::uint8_t(image[kLightingByte] | 0x40)}}));
    }
}

// A timer of 5 is within the range, so the stored bit is shown: 1 reads "All Key ON", and picking
// the other row clears it.
TEST_F(PowerSavingModel, BacklightTimerInRangeShowsTheBit) {
    image[kLcdTimer] = 5;
    ItemMap::SetLcdKeyBacklight(image, 1);
    Open();
    EXPECT_EQ(page.Form().SelectedText(PowerSavingDlg::IDC_LCD_BACKLIGHT), "All Key ON");
    Pick(PowerSavingDlg::IDC_LCD_BACKLIGHT, "Lamp Key ON");
    EXPECT_EQ(Diff(image, Saved()), (Changes{{kLightingByte, std::uint8_t(image[kLightingByte] & ~0x40)}}));
}

TEST_F(PowerSavingModel, DimmerRowsFollowTheDisplayType) {
    struct Case {
        std::uint32_t display, stored;
        std::vector<std::string> rows;
        std::string shown;
    };
    // Display type 2 offers four steps, types 0 and 3 only two. A stored 2 reads "ON" on a two-row
    // list, while a stored 1 has no row there and opens empty.
    const Case cases[] = {
        {2, 2, {"OFF", "1", "2", "3"}, "2"},
        {0, 2, {"OFF", "ON"}, "ON"},
        {3, 1, {"OFF", "ON"}, ""},  // a step the display cannot show: empty, kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        ItemMap::SetDisplayType(image, c.display);
        ItemMap::SetDimmerLevel(image, c.stored);
        PowerSavingDlg fresh;
        fresh.Open(image, 0);
        std::vector<std::string> rows;
        for (const auto& row : fresh.Form().Find(PowerSavingDlg::IDC_DIMMER_LEVEL)->rows)
            rows.push_back(row.text);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(fresh.Form().SelectedText(PowerSavingDlg::IDC_DIMMER_LEVEL), c.shown);
        CloneImage saved = image;
        // Saving without an edit must keep the stored level, even when the box is empty.
        fresh.Save(saved);
        EXPECT_EQ(saved, image);
    }
}

TEST_F(PowerSavingModel, LowBatteryDisableSwitchesOffItsSettingsWhichStillSave) {
    ItemMap::SetLowBatteryAlert(image, 1);
    Open();
    EXPECT_FALSE(page.Form().IsEnabled(PowerSavingDlg::IDC_TX_LOW_BATTERY_ALERT));
    EXPECT_FALSE(page.Form().IsEnabled(PowerSavingDlg::IDC_LOW_BATTERY_INTERVAL));
    Pick(PowerSavingDlg::IDC_LOW_BATTERY_ALERT, "Enable");
    // The pick alone does not reach the page, so the boxes are switched on or off only by this
    // call.
    page.Changed(PowerSavingDlg::IDC_LOW_BATTERY_ALERT);
    EXPECT_TRUE(page.Form().IsEnabled(PowerSavingDlg::IDC_TX_LOW_BATTERY_ALERT));
    Pick(PowerSavingDlg::IDC_LOW_BATTERY_INTERVAL, "10 sec");
    Pick(PowerSavingDlg::IDC_LOW_BATTERY_ALERT, "Disable");
    page.Changed(PowerSavingDlg::IDC_LOW_BATTERY_ALERT);
    EXPECT_FALSE(page.Form().IsEnabled(PowerSavingDlg::IDC_LOW_BATTERY_INTERVAL));
    // The interval was picked while its box was enabled and the box was then disabled. Its row "10
    // sec" is still saved, as 3.
    EXPECT_EQ(ItemMap::GetLowBatteryAlertInterval(Saved()), 3u);
}

TEST_F(PowerSavingModel, VariantZeroHidesTagBacklightAndLighting) {
    const CloneImage image610 = SettingsTest::DefaultImage("default610v.PDX");
    page.Open(image610, 0);
    const SettingsForm& form = page.Form();
    // The ids are written as numbers. This first group depends on the variant, while the next one
    // is hidden in all of them.
    for (const int id : {2301, 2106, 2109, 2001}) EXPECT_FALSE(form.IsVisible(id)) << id;
    for (const int id : {2201, 2105, 2108, 2114, 2107, 2102, 2103})
        EXPECT_FALSE(form.IsVisible(id)) << id << " is hidden in every variant";
    for (const int id : {2104, 2110, 2111, 2112, 2113, 2115, 2116}) EXPECT_TRUE(form.IsVisible(id)) << id;
}

TEST_F(PowerSavingModel, TagIsWrittenOnlyWhenEdited) {
    Open();
    EXPECT_EQ(Saved(), image);
    page.Form().SetText(PowerSavingDlg::IDC_TAG, "HELLO");
    const CloneImage saved = Saved();
    // The tag is stored with a fixed length of eight, so the five letters come back followed by
    // three blanks.
    EXPECT_EQ(TagCodesToText(ItemMap::GetPowerOnTag(saved)), "HELLO   ");
    // The tag takes the first eight bytes of block 15. The end of the range is exclusive, so a
    // change at the ninth byte would fail.
    for (const auto& [offset, value] : Diff(image, saved))
        EXPECT_TRUE(offset >= CloneImage::BlockOffset(15) && offset < CloneImage::BlockOffset(15, 8))
            << offset;
}
