// The per-channel popups' rules: tone lists, what each popup stores, and the
// screen an "ANI Setting" result leads to.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChannelGridFixture.h"
#include "channel/ChannelPopupsRules.h"
#include "image/ChannelOps.h"
#include "image/ItemsChannel.h"
#include "image/TestHost.h"

using namespace ChannelPopups;
using ChannelGridFixture::LoadDefault;

// Tones are whole tenths of a hertz, so 670 reads "67.0". DCS codes are plain integers whose text
// is three octal digits: 19 is octal 023 and 492 is 7*64 + 5*8 + 4, octal 754.
TEST(ChannelPopupsRules, ToneListsAndTheirTexts) {
    EXPECT_EQ(CtcssTones.front(), 670);
    EXPECT_EQ(CtcssTones[12], 1000);
    EXPECT_EQ(CtcssTones[38], 2503);
    EXPECT_EQ(CtcssTones[39], 1598) << "the later tones follow the first 39";
    EXPECT_EQ(CtcssTones.back(), 2541);
    // Each entry is checked because the tones are not in ascending order: 2503 at index 38 is
    // followed by 1598, so the two ends alone would not prove the range.
    for (int t : CtcssTones) EXPECT_TRUE(t >= CtcssMin && t <= CtcssMax) << t;
    EXPECT_TRUE(std::is_sorted(DcsCodes.begin(), DcsCodes.end()));
    EXPECT_EQ(DcsCodes.front(), 19);  // 023
    EXPECT_EQ(DcsCodes.back(), 492);  // 754
    EXPECT_EQ(DcsCodes[16], 76);      // 114
    EXPECT_EQ(CtcssText(670), "67.0");
    EXPECT_EQ(CtcssText(1000), "100.0");
    EXPECT_EQ(DcsText(19), "023");
    EXPECT_EQ(DcsText(492), "754");
}

TEST(ChannelPopupsRules, SubAudioCodeGoesToItsSideOnly) {
    TestHost host;
    CloneImage image = LoadDefault();
    // The encode code is expected to read 885 further down, so a store that wrote both sides would
    // turn it into 1000 and fail there.
    Channel::SetRxSubAudio(image, 0, {1, 885, 0});
    EXPECT_TRUE(StoreSubAudioCode(image, 0, Direction::Decode, 1000));
    EXPECT_EQ(ItemMap::GetChannelSubAudioDecCode(image, 0), 1000u);
    EXPECT_EQ(ItemMap::GetChannelSubAudioEncCode(image, 0), 885u) << "the encode code is left as it was";
    // A tone above the range is clamped, not refused: 3000 is stored as 2541 and the call still
    // returns true.
    EXPECT_TRUE(StoreSubAudioCode(image, 0, Direction::Encode, 3000));
    EXPECT_EQ(ItemMap::GetChannelSubAudioEncCode(image, 0), 2541u);
    const CloneImage before = image;
    EXPECT_FALSE(StoreSubAudioCode(image, 0, Direction::Decode, -1)) << "nothing chosen";
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0);

    Channel::SetRxSubAudio(image, 0, {3, 19, 0});
    EXPECT_EQ(SubAudioType(image, 0, Direction::Decode), 3);
    // For a DCS type the upper limit is 511, octal 777. The code is clamped and not masked, since
    // 600 & 511 would give 88.
    EXPECT_TRUE(StoreSubAudioCode(image, 0, Direction::Decode, 600));
    EXPECT_EQ(SubAudioCode(image, 0, Direction::Decode), 511);
    // With type 0 there is no tone or code to replace, so even a listed value such as 670 is
    // refused.
    Channel::SetRxSubAudio(image, 0, {0, 0, 0});
    EXPECT_FALSE(StoreSubAudioCode(image, 0, Direction::Decode, 670)) << "no tone";
}

TEST(ChannelPopupsRules, AniFields) {
    TestHost host;
    CloneImage image = LoadDefault();
    // The fields are type, monitor and table, in that order. The chosen table 1 is ignored for
    // type 3, which stores 128 instead.
    SaveAniFields(image, 0, {3, 0, 1});  // FleetLink
    EXPECT_EQ(ItemMap::GetChannelAniType(image, 0), 3u);
    EXPECT_EQ(ItemMap::GetChannelMdc1200Ani(image, 0), 128u);

    Channel::SetSignalingType(image, 0, 4);
    Channel::SetSignalingNumber(image, 0, 1);
    SaveAniFields(image, 0, {2, 1, 1});  // MDC1200 turns MDC1200 signalling off
    EXPECT_EQ(ItemMap::GetChannelAniType(image, 0), 2u);
    EXPECT_EQ(ItemMap::GetChannelSignalingType(image, 0), 0u);
    EXPECT_EQ(ItemMap::GetChannelSignalingNo(image, 0), 0u);
    EXPECT_EQ(ItemMap::GetChannelAniMonitor(image, 0), 1u);
    EXPECT_EQ(ItemMap::GetChannelMdc1200Ani(image, 0), 1u);

    // With no type chosen the table is not written either, although 0 is a valid table: the stored
    // 1 stays.
    SaveAniFields(image, 0, {-1, -1, 0});  // nothing selected: nothing stored
    EXPECT_EQ(ItemMap::GetChannelAniType(image, 0), 2u);
    EXPECT_EQ(ItemMap::GetChannelMdc1200Ani(image, 0), 1u);
}

// OK without an edit: values the lists cannot show (a damaged image) and a
// FleetLink channel's table stay as they are; a changed type still brings
// its table.
TEST(ChannelPopupsRules, AniFieldsStoreOnlyWhatChanged) {
    TestHost host;
    CloneImage image = LoadDefault();
    ItemMap::SetChannelAniType(image, 0, 3);
    ItemMap::SetChannelMdc1200Ani(image, 0, 77);
    ItemMap::SetChannelAniMonitor(image, 0, 1);
    const CloneImage before = image;
    const AniFields shown{3, 0, 0};  // FleetLink shows the first table and monitor
    // The fourth argument is what the dialog showed at its opening. Fields equal to it are not
    // written, so the stored 77 and monitor 1 survive although the lists showed 0 for both.
    SaveAniFields(image, 0, shown, shown);
    EXPECT_EQ(image, before);
    // The monitor field is 0 in both sets, yet the stored 1 becomes 0: a changed type writes the
    // monitor as well.
    SaveAniFields(image, 0, {2, 0, 5}, shown);
    EXPECT_EQ(ItemMap::GetChannelAniType(image, 0), 2u);
    EXPECT_EQ(ItemMap::GetChannelMdc1200Ani(image, 0), 5u);
    EXPECT_EQ(ItemMap::GetChannelAniMonitor(image, 0), 0u);
    SaveAniFields(image, 0, {3, 0, 0}, {2, 0, 5});
    EXPECT_EQ(ItemMap::GetChannelMdc1200Ani(image, 0), 128u);
}

// The result is 1024 plus the ANI type, so 1026 means type 2. Type 2 alone is checked on both
// images, because its screen depends on the radio data; a result below 1024 leads nowhere.
TEST(ChannelPopupsRules, ScreenOfAnAniSettingResult) {
    TestHost host;
    const CloneImage zt640 = LoadDefault();                   // firmware 1.90 with a display
    const CloneImage zt610 = LoadDefault("default610v.PDX");  // no display
    EXPECT_EQ(ScreenForAniResult(zt640, 1024), AniScreen::None);
    EXPECT_EQ(ScreenForAniResult(zt640, 1025), AniScreen::DtmfAni);
    EXPECT_EQ(ScreenForAniResult(zt640, 1026), AniScreen::Mdc1200Common);
    EXPECT_EQ(ScreenForAniResult(zt610, 1026), AniScreen::Mdc1200System);
    EXPECT_EQ(ScreenForAniResult(zt640, 1027), AniScreen::FleetLinkAni);
    EXPECT_EQ(ScreenForAniResult(zt640, 1), AniScreen::None);
}

TEST(ChannelPopupsRules, ListPopupValues) {
    TestHost host;
    CloneImage image = LoadDefault();
    StorePopupValue(image, 0, PopupKind::Vox, 2);
    EXPECT_EQ(PopupValue(image, 0, PopupKind::Vox), 2);
    StorePopupValue(image, 0, PopupKind::Encryption, 3);
    EXPECT_EQ(PopupValue(image, 0, PopupKind::Encryption), 3);
    // Neither the 3 stored before the type change nor the 1 stored after it may be read back under
    // type 7.
    Channel::SetSignalingType(image, 0, 7);
    StorePopupValue(image, 0, PopupKind::Encryption, 1);
    EXPECT_EQ(PopupValue(image, 0, PopupKind::Encryption), 0) << "type 7 keeps encryption off";
}
