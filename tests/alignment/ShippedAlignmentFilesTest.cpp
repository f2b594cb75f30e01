// The alignment specification files the build ships ("Alignment Data/*.vdx"):
// every sixteen-point alignment screen finds its points at sixteen distinct
// frequencies rising over the variant's band, the sub-audio screens find
// their tone and code, and the signal generator settings the screens show
// are set.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "TestHost.h"
#include "alignment/AlignmentFiles.h"
#include "alignment/AlignmentFrame.h"
#include "image/ChannelOps.h"
#include "image/FileUtil.h"
#include "image/ItemAccessors.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"hvc.vdx", "hua.vdx", "hud.vdx", "hvcn.vdx", "huan.vdx", "hudn.vdx"};

struct MemberCase {
    const char* name;
    AlignmentFrame::Member member;
    bool narrow;
    int subAudioType;  // the points' transmit sub-audio type (0 none)
};

std::vector<MemberCase> Members() {
    return {
        {"MaxDev wide", AlignmentFrame::MaxDev(0), false, 0},
        {"MaxDev narrow", AlignmentFrame::MaxDev(1), true, 0},
        {"RxTune", AlignmentFrame::RxTune(), false, 0},
        {"CTCSS wide", AlignmentFrame::Ctcss(0), false, Channel::SubAudioCtcss},
        {"CTCSS narrow", AlignmentFrame::Ctcss(1), true, Channel::SubAudioCtcss},
        {"DCS wide", AlignmentFrame::Dcs(0), false, Channel::SubAudioDcs},
        {"DCS narrow", AlignmentFrame::Dcs(1), true, Channel::SubAudioDcs},
        {"TX Power High", AlignmentFrame::TxPower(0, false), false, Channel::SubAudioDcs},
        {"TX Power Low3", AlignmentFrame::TxPower(1, false), true, 0},
        {"TX Power Low", AlignmentFrame::TxPower(2, false), false, 0},
    };
}

class ShippedAlignmentFiles : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const fs::path path = fs::path(BuildPaths::DefaultDataDir()) / AlignmentFiles::SpecFolderName / GetParam();
        ASSERT_EQ(FileUtil::LoadImageFile(image, path.string()), 1) << path;
        ASSERT_EQ(AlignmentFiles::SpecFileName(image), GetParam()) << "the file names its own variant";
    }
    TestHost host;
    CloneImage image;
};

TEST_P(ShippedAlignmentFiles, EveryScreensPointsRiseOverTheBand) {
    const double low = ItemMap::GetMinFrequency(image) / 10.0, high = ItemMap::GetMaxFrequency(image) / 10.0;
    for (const MemberCase& c : Members()) {
        SCOPED_TRACE(c.name);
        AlignmentFrame frame(image, c.member, nullptr);
        double previous = 0.0;
        for (int row = 0; row < AlignmentFrame::Rows; ++row) {
            const double mhz = frame.Frequency(row);
            EXPECT_GT(mhz, previous) << "row " << row;
            EXPECT_GE(mhz, low) << "row " << row;
            EXPECT_LE(mhz, high) << "row " << row;
            previous = mhz;
            const int point = frame.Point(row);
            EXPECT_EQ(ItemMap::GetChannelWideNarrow(image, point) >= 2, c.narrow) << "point " << point;
            if (c.subAudioType != 0) {
                EXPECT_EQ(Channel::GetTxSubAudio(image, point).type, c.subAudioType) << "point " << point;
            }
        }
        if (c.subAudioType == Channel::SubAudioCtcss) {
            EXPECT_EQ(frame.TargetTone(0), "151.4");
        }
        // The screen's sixteen points are the alignment table's: a tuned
        // value is interpolated at each point's own frequency.
        std::set<double> distinct;
        for (int row = 0; row < AlignmentFrame::Rows; ++row) distinct.insert(frame.Frequency(row));
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(AlignmentFrame::Rows));
    }
}

// Page 8 0xE8-0xFA: what the receiver tuning and squelch screens tell the
// user to set on the signal generator (RF level, deviation, modulation).
TEST_P(ShippedAlignmentFiles, SignalGeneratorSettingsAreSet) {
    int zero = 0;
    for (const auto& item : ItemMap::RadioInfoItems) {
        const std::uint32_t value = ItemMap::GetSingle(item, image);
        EXPECT_NE(value, 0xFFu) << "page 8 0x" << std::hex << item.offset;
        if (value == 0) ++zero;
    }
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(ItemMap::GetSingle(ItemMap::RadioInfoItem::RadioInfo1, image), 30u)
        << "receiver tuning: 3.0 kHz deviation";
    EXPECT_EQ(ItemMap::GetSingle(ItemMap::RadioInfoItem::RadioInfo2, image), 10u)
        << "receiver tuning: 1.0 kHz tone";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedAlignmentFiles, ::testing::ValuesIn(kFiles), [](const auto& test) {
    const std::string name = test.param;
    return name.substr(0, name.find('.'));
});

}  // namespace
