// The emergency page and its channel selection without windows: the rows
// the group and channel boxes list, the priority test, the fall-backs and
// their message, the LED and its colour, the alert bits and the silent mode.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "PageActions.h"
#include "image/ChannelOps.h"
#include "image/ItemAccessors.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSignalling.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/RadioFixture.h"
#include "image/TestHost.h"
#include "settings/Emergency.h"
#include "ui/MessageService.h"

using namespace Settings;
using SettingsTest::Changes;
using SettingsTest::Diff;
using Page = EmergencyDlg;

namespace {

// Bit 7 of this byte is the silent mode, the bits from 4 up are the LED field and bits 0 and 1 the
// colour. The mask 0x73 used below takes the LED field and the colour without the silent mode.
constexpr std::size_t kByte1B7 = CloneImage::BlockOffset(8, 0x1B7);
// Bits 2 and 3 of this byte hold the alert tone.
constexpr std::size_t kByte1BA = CloneImage::BlockOffset(8, 0x1BA);

// The scripted message service stands in for real boxes, so a warning is recorded instead of
// waiting for a user. It must be declared before the scope that refers to it: members are built in
// this order and destroyed in reverse.
struct EmergencyModel : ::testing::Test {
    TestHost host;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
    CloneImage image = SettingsTest::DefaultImage("default640v.PDX");
    std::unique_ptr<Page> page = std::make_unique<Page>();

    // A new page is made each time, so no pick or warning state of an earlier opening leaks into
    // the next. Changes to the image must come before this call to be shown.
    void Open() {
        page = std::make_unique<Page>();
        page->Open(image, 0);
    }
    // Gives the image as an OK would leave it. Tests compare it with the fixture's image to see
    // exactly which bytes a confirmation changes.
    CloneImage Saved() { return SettingsTest::SavedBy(*page, image); }
    // The page is told of the pick, as with a user's choice. Without that the warnings, fall-backs
    // and refilled lists would not happen.
    void Pick(int id, const std::string& text) { SettingsTest::Pick(*page, id, text, SettingsTest::Tell::Page); }
    // The id must exist on the form, since the found control is used without a check.
    std::vector<std::string> Texts(int id) {
        std::vector<std::string> texts;
        for (const auto& row : page->Form().Find(id)->rows) texts.push_back(row.text);
        return texts;
    }
    // 0xFF means that a group has no priority channel. The run of 16 also covers 0x228 to 0x22F,
    // the group kinds, so a test that needs certain kinds must write them after this call.
    void ClearPriorities() {
        for (int g = 0; g < 16; ++g) image[0x220 + static_cast<std::size_t>(g)] = 0xFF;
    }
};

}  // namespace

TEST_F(EmergencyModel, TheDefaultFilesOpenFullAndSaveNothing) {
    for (const char* file : {"default610v.PDX", "default610ua.PDX", "default610ud.PDX", "default640v.PDX",
                             "default640ua.PDX", "default640ud.PDX"}) {
        image = SettingsTest::DefaultImage(file);
        Open();
        for (const FormControl& c : page->Form().Controls()) {
            // The two selectors are left out because their rows depend on the chosen emergency
            // channel and a list can be empty, as the channel list is under "PRI CH".
            if (!c.visible || c.kind != ControlKind::Combo || c.id == Page::IDC_SELECT_GROUP ||
                c.id == Page::IDC_SELECT_CHANNEL)
                continue;
            // A visible box without a selection would mean a stored value that its list does not
            // offer.
            EXPECT_NE(c.selection, -1) << file << " " << c.id;
        }
        EXPECT_EQ(Diff(image, Saved()), Changes{}) << file;
    }
}

// Group g's rows name its tag, channel rows the channel's name, on display
// types 2, 5 and 6 only.
TEST_F(EmergencyModel, SelectorRowsByDisplayType) {
    RadioFixture::SetTypeCode(image, 0x35);
    // These bitmaps are inverted: 0 marks a channel in use or a group valid. With 16 channels to a
    // group, indices 16 and 18 are CH17 and CH19, positions 0 and 2 of the group with index 1,
    // which is selected below.
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, image, 16, 0);
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, image, 18, 0);
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 1, 0);
    Channel::SetTag(image, 16, "NORTH");
    ItemMap::SetGroupTag(image, 0, "ONE");
    ItemMap::SetEmergencyChannel(image, 3);  // "Select CH"
    ItemMap::SetEmergencySelectGroup(image, 1);
    struct Case {
        std::uint32_t display;
        const char* group;
        const char* channel;
    };
    for (const Case& c : {Case{0, "Group01", "CH17"}, Case{5, "Group01 :ONE", "CH17 :NORTH"}}) {
        ItemMap::SetDisplayType(image, c.display);
        Open();
        EXPECT_EQ(Texts(Page::IDC_SELECT_GROUP).at(0), c.group);
        const auto channels = Texts(Page::IDC_SELECT_CHANNEL);
        ASSERT_EQ(channels.size(), 2u) << "positions whose channel is in use";
        // A search from the end limited to position 0 is a test for a prefix. The full text may go
        // on with padding.
        EXPECT_EQ(channels[0].rfind(c.channel, 0), 0u) << channels[0];
        // "NORTH" has 5 characters and is filled to 8, so "CH17 :NORTH" grows from 11 to 14. On
        // display type 0 the row is just "CH17", with nothing to fill.
        EXPECT_EQ(channels[0].size(), std::string(c.channel).size() + (c.display ? 3 : 0)) << "names fill 8";
        EXPECT_EQ(channels[1].substr(0, 4), "CH19");
    }
}

// Only 0x220 + g for the configured groups names a priority channel; the
// bytes from 0x228 are the group kinds.
TEST_F(EmergencyModel, PriorityTestReadsOnlyTheGroupsPriorityBytes) {
    ClearPriorities();
    // Two groups leave only 0x220 and 0x221 to be read. A scan over all 16 bytes would take the 3
    // at 0x222 or the kinds for priority channels and answer true.
    ItemMap::SetMaxGroup(image, 2);
    for (std::size_t g = 0; g < 8; ++g) image[0x228 + g] = 0x0F;  // kinds: not a priority channel
    image[0x222] = 3;                                                // group 3: beyond the count
    EXPECT_FALSE(EmergencyRules::AnyPriorityChannel(image));
    // Index 1 is the last configured group, so this also checks that the scan does not stop one
    // too early.
    image[0x221] = 3;
    EXPECT_TRUE(EmergencyRules::AnyPriorityChannel(image));

    // A stored "PRI CH" without a priority channel opens as "Start CH"; an
    // OK without edits keeps the stored value.
    image[0x221] = 0xFF;
    ItemMap::SetEmergencyRevertCh(image, 2);
    Open();
    EXPECT_EQ(page->Form().SelectedText(Page::IDC_REVERT), "Start CH");
    EXPECT_EQ(ItemMap::GetEmergencyRevertCh(Saved()), 2u);
}

TEST_F(EmergencyModel, PriChWithoutAPriorityChannelWarnsAndFallsBack) {
    ClearPriorities();
    Open();
    // Opening must be silent, so that the counts below come from the picks alone.
    EXPECT_EQ(messages.Count(), 0u);
    Pick(Page::IDC_REVERT, "PRI CH");
    EXPECT_EQ(messages.Last().text, "No Priority CH!");
    EXPECT_EQ(page->Form().SelectedText(Page::IDC_REVERT), "Start CH");

    // An accepted pick comes first, so that the fall-back can be told from a return to the first
    // row or to the value shown on opening.
    Pick(Page::IDC_EMERGENCY_CHANNEL, "Select CH");
    Pick(Page::IDC_EMERGENCY_CHANNEL, "PRI CH");
    // One warning for each refused pick; "Select CH" in between adds none.
    EXPECT_EQ(messages.Count(), 2u);
    EXPECT_EQ(messages.Last().text, "No Priority CH!");
    EXPECT_EQ(page->Form().SelectedText(Page::IDC_EMERGENCY_CHANNEL), "Select CH") << "the last accepted value";
    // 3 is the value of "Select CH": the refused "PRI CH" does not reach the saved image.
    EXPECT_EQ(ItemMap::GetEmergencyChannel(Saved()), 3u);
}

TEST_F(EmergencyModel, PriChListsOnlyGroupsWithAPriorityChannelInUse) {
    RadioFixture::SetTypeCode(image, 0x35);
    ClearPriorities();
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 1, 0);
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 2, 0);
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, image, 33, 0);
    ItemMap::SetDisplayType(image, 0);
    // A priority channel is a position within its group: 1 * 16 + 4 = 20 and 2 * 16 + 1 = 33. Only
    // bit 33 was cleared above, so of the two groups only index 2, shown as "Group03", may be
    // listed.
    ItemMap::SetPriorityChannel(image, 1, 4);  // channel 20: not in use
    ItemMap::SetPriorityChannel(image, 2, 1);  // channel 33: in use
    Open();
    Pick(Page::IDC_EMERGENCY_CHANNEL, "PRI CH");
    EXPECT_EQ(Texts(Page::IDC_SELECT_GROUP), (std::vector<std::string>{"Group03"}));
    // Under "PRI CH" only the group is chosen, so the channel box is emptied and disabled.
    EXPECT_TRUE(page->Form().Find(Page::IDC_SELECT_CHANNEL)->rows.empty());
    EXPECT_FALSE(page->Form().IsEnabled(Page::IDC_SELECT_CHANNEL));

    Pick(Page::IDC_EMERGENCY_CHANNEL, "Current CH");
    EXPECT_FALSE(page->Form().IsEnabled(Page::IDC_SELECT_GROUP));
    // The detour over "PRI CH" must not leave a changed group or channel behind.
    EXPECT_EQ(Diff(image, Saved()), (Changes{}));
}

TEST_F(EmergencyModel, NoWarningWhileThePageOpens) {
    RadioFixture::SetTypeCode(image, 0x35);
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, 1,
                      0);  // group 2 listed, no channel in use
    // The stored choice is one that would warn if a user made it: "Select CH" with a group that
    // has no channel in use.
    ItemMap::SetEmergencyChannel(image, 3);
    ItemMap::SetEmergencySelectGroup(image, 1);
    Open();
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_FALSE(page->Form().IsEnabled(Page::IDC_SELECT_CHANNEL));
    // The row must be given in full: an unset tag still takes its 8 characters, here as blanks.
    Pick(Page::IDC_SELECT_GROUP, "Group02 :        ");
    EXPECT_EQ(messages.Last().text, "No Active CH!") << "warnings are on once the page is open";
}

TEST(EmergencyAlert, DisableKeepsTheTone) {
    CloneImage image;
    EmergencyRules::SetEmergencyAlert(image, 4);  // "Tone3"
    EXPECT_EQ(EmergencyRules::GetEmergencyAlert(image), 4);
    EmergencyRules::SetEmergencyAlert(image, 1);  // "Disable"
    EXPECT_EQ(EmergencyRules::GetEmergencyAlert(image), 1);
    // "Tone3" is value 4 and is stored as tone 2. Disabling must leave these bits, so the tone
    // survives while the alert is off.
    EXPECT_EQ((image[kByte1BA] >> 2) & 3, 2) << "tone bits kept";
    EmergencyRules::SetEmergencyAlert(image, 6);
    // Value 6 sets both tone bits and leaves bit 1 clear, hence 0x0C under the mask 0x0E.
    EXPECT_EQ(image[kByte1BA] & 0x0E, 0x0C);
}

TEST_F(EmergencyModel, LedAndColour) {
    // LED field 3 without a colour is "OFF", and no colour shows none; OK
    // keeps both.
    const std::uint8_t stored = image[kByte1B7];
    // Only the silent bit of the stored byte is kept; 0x30 is LED field 3 with both colour bits 0.
    image[kByte1B7] = static_cast<std::uint8_t>((stored & 0x80) | 0x30);
    Open();
    EXPECT_EQ(page->Form().SelectedText(Page::IDC_LED), "OFF");
    // -1 is a box without a selection. The unchanged save below shows that the page does not put a
    // default colour in its place.
    EXPECT_EQ(page->Form().Value(Page::IDC_LED_COLOR), -1);
    EXPECT_FALSE(page->Form().IsEnabled(Page::IDC_LED_COLOR));
    EXPECT_EQ(Diff(image, Saved()), Changes{});

    Pick(Page::IDC_LED, "Blink");
    EXPECT_EQ(Texts(Page::IDC_LED_COLOR), (std::vector<std::string>{"Green", "Orange"}));
    EXPECT_TRUE(page->Form().IsEnabled(Page::IDC_LED_COLOR));
    Pick(Page::IDC_LED_COLOR, "Orange");
    // 0x30 for "Blink" and 0x03 for "Orange" give 0x33.
    EXPECT_EQ(Saved()[kByte1B7] & 0x73, 0x33);

    // "OFF" chosen is the LED on without a colour (the default is "Blink"
    // green).
    image[kByte1B7] = stored;
    Open();
    Pick(Page::IDC_LED, "OFF");
    EXPECT_EQ(Texts(Page::IDC_LED_COLOR), (std::vector<std::string>{"Red"}));
    EXPECT_FALSE(page->Form().IsEnabled(Page::IDC_LED_COLOR));
    // Two patterns show as "OFF": the 0x30 opened above and this 0x10, LED field 1 without a
    // colour, which is what a pick writes. So a stored 0x30 must not be rewritten unless the user
    // picks.
    EXPECT_EQ(Saved()[kByte1B7] & 0x73, 0x10);
}

TEST_F(EmergencyModel, SilentModeBlanksAndThenShowsTheStoredValues) {
    ItemMap::SetDisplayType(image, 5);
    Open();
    const std::vector<int> treated = {Page::IDC_AF,  Page::IDC_KEY_INHIBIT, Page::IDC_DISPLAY,
                                      Page::IDC_LED, Page::IDC_LED_COLOR,   Page::IDC_ALERT};
    // This differs from the stored "Disable", so the check after the silent mode can tell a reload
    // from the image from a restored pick.
    Pick(Page::IDC_KEY_INHIBIT, "Enable");
    Pick(Page::IDC_SILENT_MODE, "Enable");
    for (int id : treated) EXPECT_EQ(page->Form().Value(id), -1) << id;
    const Changes silent = Diff(image, Saved());
    // Only bit 7 is set. The blanked boxes write nothing, and the "Enable" picked before is
    // dropped with them.
    EXPECT_EQ(silent, (Changes{{kByte1B7, static_cast<std::uint8_t>(image[kByte1B7] | 0x80)}}));

    Pick(Page::IDC_SILENT_MODE, "Disable");
    EXPECT_EQ(page->Form().SelectedText(Page::IDC_KEY_INHIBIT), "Disable") << "the stored value, not the pick";
    for (int id : treated) EXPECT_NE(page->Form().Value(id), -1) << id;
    EXPECT_EQ(Diff(image, Saved()), Changes{});
}

TEST_F(EmergencyModel, DtmfCodeFillsItsEightBytes) {
    Open();
    page->Form().SetText(Page::IDC_DTMF_CODE, "0123456789abcd*");
    // Leaving the field is what turns the letters into capitals; setting the text alone does not.
    page->Left(Page::IDC_DTMF_CODE);
    EXPECT_EQ(page->Form().Text(Page::IDC_DTMF_CODE), "0123456789ABCD*");
    const CloneImage saved = Saved();
    std::uint8_t bytes[8];
    ItemMap::ReadRaw8(ItemMap::DtmfItem::DtmfEmergencyCode, saved, bytes);
    // Eight bytes have 16 halves and the code has 15 characters. The half left over, the upper one
    // of the first byte, holds 15 for this code.
    EXPECT_EQ(bytes[0] >> 4, 15);
    EXPECT_EQ(EditRules::UnpackDtmf(bytes), "0123456789ABCD*");
    EXPECT_EQ(Diff(image, saved).size(), 8u);
}

// Each colour has its own bit pattern (Green 0x02, Orange 0x03 under the LED
// field): shown from the image and written back by the user's pick.
TEST_F(EmergencyModel, EachLedColourReadsAndWritesItsOwnBits) {
    struct Case {
        std::uint8_t storedBits;
        const char* shown;
        const char* picked;
        std::uint8_t savedBits;
    };
    const std::uint8_t stored = image[kByte1B7];
    // Both LED fields that take these colours are covered, 1 (0x1x) and 3 (0x3x). Changing 0x12 to
    // orange must give 0x13, with the LED field untouched.
    for (const Case& c : {Case{0x12, "Green", "Orange", 0x13}, Case{0x13, "Orange", "Green", 0x12},
                          Case{0x32, "Green", "Orange", 0x33}, Case{0x33, "Orange", "Green", 0x32}}) {
        // 0x8C keeps bits 7, 3 and 2 and clears the LED field and the colour, so the case alone
        // decides every bit that 0x73 compares later.
        image[kByte1B7] = static_cast<std::uint8_t>((stored & 0x8C) | c.storedBits);
        Open();
        EXPECT_EQ(page->Form().SelectedText(Page::IDC_LED_COLOR), c.shown) << int(c.storedBits);
        EXPECT_EQ(Diff(image, Saved()), Changes{});
        Pick(Page::IDC_LED_COLOR, c.picked);
        EXPECT_EQ(Saved()[kByte1B7] & 0x73, c.savedBits) << int(c.storedBits);
    }
}

// Variant 0 has no EMG Display; the other variants show it.
TEST_F(EmergencyModel, EmgDisplayIsHiddenOnVariantZeroOnly) {
    ItemMap::SetProductType(image, 1);
    for (const std::uint32_t keypad : {0u, 1u, 2u}) {
        ItemMap::SetKeypadType(image, keypad);
        // The test needs the variant to follow the keypad type, which it does with product type 1
        // set above. If that stopped being so, the visibility checks would say nothing, so the
        // test ends here.
        ASSERT_EQ(Model::GetBandSelection(image), static_cast<int>(keypad));
        Open();
        EXPECT_EQ(page->Form().IsVisible(Page::IDC_DISPLAY), keypad != 0) << "variant " << keypad;
        // Hidden or shown, the control must not alter its stored value on an OK without edits.
        EXPECT_EQ(Diff(image, Saved()), Changes{});
    }
}
