// The other members of the alignment frame, the single-point dialogs, the
// automatic receiver tuning and the squelch measurement: what each sends to
// the simulated radio, what OK stores, and the limits of each layout.
#include "AlignmentFixture.h"
#include "alignment/AlignmentFrame.h"
#include "alignment/SinglePoint.h"
#include "alignment/Tuning.h"
#include "image/Frequency.h"
#include "image/ItemsChannel.h"
#include "image/Model.h"

namespace {

using Frame = AlignmentFrame;
using Cmds = std::vector<std::vector<int>>;
using RadioSim::Fault;
using RadioSim::FaultKind;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class MemberTest : public AlignedLinkTest {};

// Channel record byte `offset` of point `point`.
std::uint8_t& RecordByte(CloneImage& image, int point, int offset) {
    // A block holds 16 records of 64 bytes. Point 68 is therefore record 4 of block 4, and byte 36
    // of it lies at 4 * 64 + 36 = 292 in that block. The reference points into the image, so
    // writing through it changes the image.
    return image[CloneImage::BlockOffset(point / 16, (point % 16) * 64 + offset)];
}

// Takes one row through its whole life and compares the complete command list at each stage: open,
// key up, change, stop. The log is cleared between the stages so that each list starts empty.
TEST_F(MemberTest, EachMemberOpensKeysUpSendsAndStopsWithItsOwnCommands) {
    const int item9 = 16;  // live item 9 on model 0
    struct Case {
        const char* name;
        Frame::Member member;
        bool channelSetting;  // key-up sends the point's channel setting with 0x32
        Cmds afterSetting;    // what key-up sends between the setting and the value
        std::vector<int> value;  // the value command without the value byte
        // The order counts: DCS switches its modulation off with 0x37 before 0x35 ends the
        // transmission.
        Cmds stop;
    } cases[] = {
        {"CTCSS narrow", Frame::Ctcss(1), true, {}, {0x33, item9}, {{0x35}}},
        {"DCS wide", Frame::Dcs(0), true, {{0x37, 1}}, {0x33, item9}, {{0x37, 0}, {0x35}}},
        {"TX power high", Frame::TxPower(0, false), false, {}, {0x32}, {{0x35}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.ClearLog();
        Frame frame(working, c.member, shared.get());
        ASSERT_TRUE(frame.Open());
        const int first = c.member.firstPoint;
        // Opening selects the member's first point as block and record, then sends 0x35 to have
        // the radio receive.
        EXPECT_EQ(AlignCommands(sim), (Cmds{{0x30, first / 16, first % 16}, {0x35}}));

        sim.ClearLog();
        const int point = first + 3;
        ASSERT_EQ(frame.OnPtt(3), Frame::Ptt::Keyed);
        // The expected list is built in sending order: select the point, transmit with 0x34, the
        // channel setting if the member has one, the member's own commands, and the row's value
        // last.
        Cmds keyUp{{0x30, point / 16, point % 16}, {0x34}};
        if (c.channelSetting) keyUp.push_back({0x32, static_cast<int>(ItemMap::GetChannelItem(working, point))});
        keyUp.insert(keyUp.end(), c.afterSetting.begin(), c.afterSetting.end());
        auto value = c.value;
        value.push_back(frame.Value(3));
        keyUp.push_back(value);
        EXPECT_EQ(AlignCommands(sim), keyUp);
        EXPECT_TRUE(sim.Alignment().transmitting);

        sim.ClearLog();
        // While the row transmits a scroll sends the value command alone; neither the point nor
        // the channel setting is repeated.
        ASSERT_TRUE(frame.ScrollRow(3, Frame::Scroll::LineLeft, 0));
        value = c.value;
        value.push_back(frame.Value(3));
        EXPECT_EQ(AlignCommands(sim), (Cmds{value}));

        sim.ClearLog();
        // A second press on the row that is transmitting stops it, where the first one keyed it
        // up.
        ASSERT_EQ(frame.OnPtt(3), Frame::Ptt::Stopped);
        EXPECT_EQ(AlignCommands(sim), c.stop);
        EXPECT_FALSE(sim.Alignment().transmitting);
    }
}

// The simulated signal peaks at value 100 with level 180, and 77 is the noise it reports. Unlike
// the transmit members, this one sends its value and reads the status with 0x31 as soon as it
// opens.
TEST_F(MemberTest, ReceiverSensitivityReadsTheSignalAfterEveryChange) {
    sim.SetRssiCurve({100, 180, 2, 77});
    Frame frame(working, Frame::RxTune(), shared.get());
    EXPECT_EQ(frame.DialogNumber(), 284);
    ASSERT_TRUE(frame.Open());
    EXPECT_EQ(AlignCommands(sim), (Cmds{{0x30, 0, 0}, {0x35}, {0x32, frame.Value(0)}, {0x31}}));
    EXPECT_EQ(frame.Vcv(), 77);

    frame.OnAdjType(Frame::AdjType::Single);
    sim.ClearLog();
    ASSERT_TRUE(frame.ApplyRowValue(0, 100));
    // The point stays selected, so a new value costs two commands: set it, then read the signal it
    // gives. At 100 the reading is the peak, 180.
    EXPECT_EQ(AlignCommands(sim), (Cmds{{0x32, 100}, {0x31}}));
    EXPECT_EQ(frame.Rssi(), 180);
    EXPECT_EQ(frame.OnPtt(0), Frame::Ptt::Failed);  // the row buttons never key up
    EXPECT_FALSE(sim.Alignment().transmitting);

    sim.ClearLog();
    ASSERT_TRUE(frame.SelectRow(5));
    // Another row is another point, so the full sequence of opening is sent again with that row's
    // value.
    EXPECT_EQ(AlignCommands(sim), (Cmds{{0x30, 0, 5}, {0x35}, {0x32, frame.Value(5)}, {0x31}}));
    // The sensitivity is aligned at the receive frequencies.
    EXPECT_DOUBLE_EQ(frame.Frequency(2), CalcPLLFrequency::RxFrequency(working, 2));
}

TEST_F(MemberTest, OkStoresRow7WithTheMembersHeaderByteAndTheRadioTakesIt) {
    struct Case {
        const char* name;
        Frame::Member member;
        // Where the value of row 7 ends up in the image header. The other fifteen rows have no
        // part in this byte.
        int headerByte;  // -1: nothing stored
    } cases[] = {
        {"CTCSS wide", Frame::Ctcss(0), 0x4C}, {"DCS narrow", Frame::Dcs(1), 0x4F},
        {"TX power low", Frame::TxPower(2, false), 0x47}, {"TX power low3", Frame::TxPower(1, false), -1},
        {"RX tune", Frame::RxTune(), 0x50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from its own copy, so the bytes stored by one member cannot satisfy
        // the check of the next.
        CloneImage image = working;
        const CloneImage before = image;
        Frame frame(image, c.member, shared.get());
        ASSERT_TRUE(frame.Open());
        frame.OnAdjType(Frame::AdjType::Single);
        ASSERT_TRUE(frame.ApplyRowValue(7, 23));
        ASSERT_TRUE(frame.Finish());
        if (c.headerByte >= 0) {
            EXPECT_EQ(image[static_cast<std::size_t>(c.headerByte)], 23);
        } else {
            // The range covers header bytes 0x46 to 0x50, which include the bytes of all the other
            // cases here. A value stored under the wrong member would show up in it.
            EXPECT_TRUE(std::equal(image.data() + 0x46, image.data() + 0x51, before.data() + 0x46));
        }
        // The sum is kept low byte first at 0x30 and 0x31. It has to match after every OK,
        // including the one that stores no header byte.
        EXPECT_EQ(AlignmentData::Checksum(image, AlignmentData::Copy::Eeprom), image[0x30] | (image[0x31] << 8));
        // These 256 bytes must have an identical copy in block 14, so Finish has to bring both up
        // to date.
        EXPECT_TRUE(std::equal(image.data() + 0x240, image.data() + 0x340,
                               image.data() + CloneImage::BlockOffset(14, 0x300)));
        RecordingView items;
        // Storing in the image does not reach the radio. The member's own items operation carries
        // it over, and only then is the radio's memory compared.
        ASSERT_TRUE(AlignmentOperations::RunAlignItemsWrite(c.member.itemsOperation, image, *shared, items));
        if (c.headerByte >= 0) {
            EXPECT_EQ(sim.Memory()[static_cast<std::size_t>(c.headerByte)], 23);
        }
    }
}

TEST_F(MemberTest, DcsOkKeepsTheTransmitSubAudioTypeOfTheAlignmentChannels) {
    // The type sits in the top two bits. The rows cycle through 0x15, 0x55 and 0x95, so three
    // types occur above the same low bits, and a type overwritten by OK would be noticed.
    for (int r = 0; r < 16; ++r)
        RecordByte(working, 64 + r, 0x0F) = static_cast<std::uint8_t>((r % 3) << 6 | 0x15);
    CloneImage before = working;
    Frame frame(working, Frame::Dcs(0), shared.get());
    ASSERT_TRUE(frame.Open());
    ASSERT_TRUE(frame.Finish());
    for (int r = 0; r < 16; ++r) EXPECT_EQ(RecordByte(working, 64 + r, 0x0F), RecordByte(before, 64 + r, 0x0F)) << r;
    EXPECT_EQ(sim.Alignment().byte37, 0);  // the DCS modulation is off again
}

TEST_F(MemberTest, CtcssTargetShowsTheTransmitToneOfTheCurrentPoint) {
    RecordByte(working, 32, 0x0F) = 0x40;  // CTCSS
    RecordByte(working, 32, 0x10) = 0x75;  // 88.5 Hz = 885 = 0x375
    RecordByte(working, 32, 0x11) = 0x03;
    RecordByte(working, 33, 0x0F) = 0x80;  // DCS
    // No radio is needed: the target comes from the image alone. Row 0 of this member is point 32,
    // the record prepared above.
    Frame frame(working, Frame::Ctcss(0), nullptr);
    EXPECT_EQ(frame.TargetTone(0), "88.5");
    // A point whose type is DCS has no CTCSS tone to show, so the text is dashes.
    EXPECT_EQ(frame.TargetTone(1), "-----");
}

// Receiver status replies with the given noise readings.
std::vector<std::array<std::uint8_t, 6>> Readings(const std::vector<int>& noise, int rssi) {
    std::vector<std::array<std::uint8_t, 6>> out;
    for (const int n : noise)
        out.push_back({0, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(rssi), 0, 0, 0});
    return out;
}

// The sum of the twenty readings is 90 + 10 + 18 * 50 = 1000. Taking off 90 and 10 leaves 900, and
// 900 / 18 is 50. The signal level is 33 in all of them and comes out unchanged.
TEST_F(MemberTest, SquelchLevelDropsTheHighestAndLowestOfTwentyReadings) {
    std::vector<int> noise{90, 10};
    noise.resize(20, 50);
    sim.QueueStatus(Readings(noise, 33));
    const auto levels = Squelch::Measure(*shared);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->noise, 50);
    EXPECT_EQ(levels->rssi, 33);
    // One status command for each reading and nothing else, so measuring leaves the point and the
    // values of the radio alone.
    EXPECT_EQ(AlignCommands(sim).size(), 20u);

    // A failed read ends the measurement: no level is made of it.
    sim.ClearLog();
    sim.SetFaults({Fault{FaultKind::Nak, 4, -1, 0x31}});
    EXPECT_FALSE(Squelch::Measure(*shared));
    sim.ClearFaults();

    // The sum is 26. Without the 7 and the 0 it is 19, and 19 / 18 gives 1: the division drops the
    // remainder.
    const std::array<int, 20> truncates{7, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    EXPECT_EQ(Squelch::Level(truncates), 19 / 18);
}

TEST_F(MemberTest, SquelchStoresTheMeasuredLevelInItsOwnHeaderByte) {
    for (int i = 0; i < 8; ++i) {
        // A different level for each item, so that a value left behind by the item before cannot
        // pass for its own.
        Squelch::Store(working, i, 100 + i);
        EXPECT_EQ(working[static_cast<std::size_t>(Squelch::Items[i].headerByte)], 100 + i);
        EXPECT_EQ(Squelch::Stored(working, i), 100 + i);
    }
    EXPECT_EQ(Squelch::Items[4].point, 23);
}

// The search begins at 0 and not at the 55 of the request: 0, 10 and so on to 130 are 14 values.
// It goes past the peak at 120 until the level has dropped by ten, and keeps the best value seen.
TEST_F(MemberTest, AutoTuneFindsThePeakAndStopsTenBelowIt) {
    sim.SetRssiCurve({120, 200, 1, 0});
    Tuning::Request request{55, 10, 0, 0};
    std::vector<int> tried;
    EXPECT_EQ(Tuning::AutoTune(*shared, request, [&](int tune, int) { tried.push_back(tune); }),
              Tuning::AutoTuneResult::Found);
    EXPECT_EQ(request.bestValue, 120);
    EXPECT_EQ(request.bestLevel, 200);
    EXPECT_EQ(tried.back(), 130);  // 190: ten below the peak
    EXPECT_EQ(tried.size(), 14u);
    // The radio is left at the last value tried. Sending the best one is up to the caller.
    EXPECT_EQ(sim.Alignment().adjustValue, 130);
    // The radio is switched to receive first, since the level readings need a receiver.
    EXPECT_EQ(AlignCommands(sim).front(), (std::vector<int>{0x35}));
}

// With a peak level of 0 no reading ever counts as a signal, so the search runs to the end of the
// range. After 250 the next step would be 260, beyond a byte.
TEST_F(MemberTest, AutoTuneWithoutSignalOrWithAFailureOffersNothing) {
    sim.SetRssiCurve({120, 0, 1, 0});
    Tuning::Request request{55, 10, 0, 0};
    std::vector<int> tried;
    EXPECT_EQ(Tuning::AutoTune(*shared, request, [&](int tune, int) { tried.push_back(tune); }),
              Tuning::AutoTuneResult::NoSignal);
    EXPECT_EQ(tried.size(), 26u);  // 0, 10 ... 250

    // A usable signal is put back, so the results below come from the refused commands and not
    // from a missing signal.
    sim.SetRssiCurve({120, 200, 1, 0});
    struct Case {
        std::uint8_t command;
        // Refusing the value command 0x32 has a result of its own; refusing 0x35 or the status
        // read 0x31 gives the general command error.
        Tuning::AutoTuneResult result;
    } cases[] = {{0x35, Tuning::AutoTuneResult::CmdError},
                 {0x32, Tuning::AutoTuneResult::TuneSetError},
                 {0x31, Tuning::AutoTuneResult::CmdError}};
    for (const auto& c : cases) {
        sim.SetFaults({Fault{FaultKind::Nak, 0, -1, c.command}});
        // No progress callback is passed here: the search has to work without one.
        EXPECT_EQ(Tuning::AutoTune(*shared, request), c.result) << int(c.command);
        sim.ClearFaults();
    }
}

TEST_F(MemberTest, AutoTuneKeepsTheFirstOfEqualPeaksAndStopsExactlyTenBelow) {
    // Readings at 0, 10, 20, 30, 40: 41 is nine below the peak, 40 ten.
    sim.QueueStatus({{0, 0, 5, 0, 0, 0}, {0, 0, 50, 0, 0, 0}, {0, 0, 50, 0, 0, 0}, {0, 0, 41, 0, 0, 0},
                     {0, 0, 40, 0, 0, 0}, {0, 0, 99, 0, 0, 0}});
    Tuning::Request request{0, 10, 0, 0};
    EXPECT_EQ(Tuning::AutoTune(*shared, request), Tuning::AutoTuneResult::Found);
    // Value 20 reads the same 50 and does not replace 10. The sixth reply, 99, would become the
    // new peak if the search went on to 50, so this also shows that it stopped at 40.
    EXPECT_EQ(request.bestValue, 10);
    EXPECT_EQ(sim.Alignment().adjustValue, 40);
}

// Each kind goes through a change while receiving, key-up, a change while transmitting, and OK.
// The value command is built from the case with the value byte added at the end.
TEST_F(MemberTest, SinglePointDialogsSendTheirOwnTransmitAndValueCommands) {
    // DTMF and frequency send this setting of point 7 with 0x32. The sequential tone sends header
    // byte 0x47 instead, which is where the low TX power is stored.
    const int setting = static_cast<int>(ItemMap::GetChannelItem(working, 7));
    struct Case {
        SinglePoint::Kind kind;
        Cmds keyUp;  // without the value command
        std::vector<int> value;
        Cmds stop;
        int headerByte;
        RadioOperation operation;
    } cases[] = {
        {SinglePoint::Kind::Dtmf, {{0x34}, {0x32, setting}, {0x36, 0xFF, 0x0A, 8}}, {0x33, 14},
         {{0x36, 0, 0, 0}, {0x35}}, 0x36, RadioOperation::AlignItems},
        {SinglePoint::Kind::Frequency, {{0x34}, {0x32, setting}}, {0x3C}, {{0x35}}, 0x39,
         RadioOperation::AlignItemsWithReference},
        {SinglePoint::Kind::SeqTone, {{0x34}, {0x32, working[0x47]}, {0x36, 0x03, 0xE8, 0}}, {0x33, 14},
         {{0x36, 0, 0, 0}, {0x35}}, 0x37, RadioOperation::AlignItems},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CloneImage image = working;
        SinglePoint dialog(image, c.kind, shared.get());
        dialog.Open();
        sim.ClearLog();
        ASSERT_TRUE(dialog.SetValue(9));  // receiving: nothing goes out
        EXPECT_TRUE(AlignCommands(sim).empty());
        // The 9 set while receiving was only remembered. Key-up now sends it as its last command.
        ASSERT_EQ(dialog.OnPtt(), SinglePoint::Ptt::Keyed);
        Cmds keyUp = c.keyUp;
        auto value = c.value;
        value.push_back(9);
        keyUp.push_back(value);
        EXPECT_EQ(AlignCommands(sim), keyUp);

        sim.ClearLog();
        ASSERT_TRUE(dialog.SetValue(11));
        value.back() = 11;
        EXPECT_EQ(AlignCommands(sim), (Cmds{value}));
        // OK is not offered during transmission. Finish is still called directly below, to show
        // that it stops the radio before it stores.
        EXPECT_FALSE(dialog.OkEnabled());

        sim.ClearLog();
        ASSERT_TRUE(dialog.Finish());
        EXPECT_EQ(AlignCommands(sim), c.stop);
        EXPECT_EQ(image[static_cast<std::size_t>(c.headerByte)], 11);
        EXPECT_EQ(dialog.Info().operation, c.operation);
        EXPECT_EQ(AlignmentData::Checksum(image, AlignmentData::Copy::Eeprom), image[0x30] | (image[0x31] << 8));
        // Only the reference frequency goes to page 14 as well.
        EXPECT_EQ(image[CloneImage::BlockOffset(14, 0x280) + static_cast<std::size_t>(c.headerByte - 0x30)] == 11,
                  c.kind == SinglePoint::Kind::Frequency);
        RecordingView items;
        ASSERT_TRUE(AlignmentOperations::RunAlignItemsWrite(c.operation, image, *shared, items));
        EXPECT_EQ(sim.Memory()[static_cast<std::size_t>(c.headerByte)], 11);
    }
}

// Finish has to stop the radio before it touches the image. With 0x35 refused it returns false,
// still counts as transmitting and stores nothing, so it can be called again.
TEST_F(MemberTest, AFailedSinglePointStopKeepsTransmitAndTheImage) {
    SinglePoint dialog(working, SinglePoint::Kind::Dtmf, shared.get());
    dialog.Open();
    ASSERT_EQ(dialog.OnPtt(), SinglePoint::Ptt::Keyed);
    const CloneImage before = working;
    sim.SetFaults({Fault{FaultKind::Nak, 0, -1, 0x35}});
    EXPECT_FALSE(dialog.Finish());
    EXPECT_TRUE(dialog.Transmitting());
    EXPECT_EQ(working, before);
    // With the fault gone the same call succeeds, which shows that the failed attempt left the
    // dialog usable.
    sim.ClearFaults();
    EXPECT_TRUE(dialog.Finish());
    EXPECT_FALSE(sim.Alignment().transmitting);
}

// Model 0 (layout A) or 1 (layout B) without a radio.
CloneImage ModelImage(int index) {
    CloneImage image = RadioSim::MakeRadioImage(index);
    return image;
}

TEST(AlignmentLimits, EachLayoutBoundsTheValuesAndTheScale) {
    struct Case {
        const char* name;
        int model;
        int maximum;
        // The marks are quarters of the number of values, with the maximum itself as the last one.
        // For 0 to 31 that is 32 / 4 = 8, giving 0, 8, 16, 24 and then 31.
        std::array<int, 5> scale;
    };
    const Case frames[] = {
        {"CTCSS A", 0, 31, {0, 8, 16, 24, 31}}, {"CTCSS B", 1, 255, {0, 64, 128, 192, 255}},
        {"DCS A", 0, 31, {0, 8, 16, 24, 31}},   {"DCS B", 1, 255, {0, 64, 128, 192, 255}},
        {"Power A", 0, 255, {0, 64, 128, 192, 255}}, {"RX tune A", 0, 255, {0, 64, 128, 192, 255}},
    };
    for (const auto& c : frames) {
        SCOPED_TRACE(c.name);
        CloneImage image = ModelImage(c.model);
        const std::string name = c.name;
        // A search with rfind limited to position 0 tests for a prefix, so the member follows from
        // the case's name. A new case needs a name that begins with one of these words, or it is
        // taken as RX tune.
        const Frame::Member member = name.rfind("CTCSS", 0) == 0 ? Frame::Ctcss(0)
                                     : name.rfind("DCS", 0) == 0 ? Frame::Dcs(0)
                                     : name.rfind("Power", 0) == 0 ? Frame::TxPower(0, false)
                                                                   : Frame::RxTune();
        Frame frame(image, member, nullptr);
        EXPECT_EQ(frame.Maximum(), c.maximum);
        EXPECT_EQ(frame.Scale(), c.scale);
    }
    const Case singles[] = {
        {"DTMF A", 0, 15, {0, 4, 8, 12, 15}}, {"DTMF B", 1, 255, {0, 64, 128, 192, 255}},
        {"Seq A", 0, 15, {0, 4, 8, 12, 15}},  {"Frequency A", 0, 255, {0, 64, 128, 192, 255}},
    };
    for (const auto& c : singles) {
        SCOPED_TRACE(c.name);
        CloneImage image = ModelImage(c.model);
        const std::string name = c.name;
        const auto kind = name[0] == 'D'   ? SinglePoint::Kind::Dtmf
                          : name[0] == 'S' ? SinglePoint::Kind::SeqTone
                                           : SinglePoint::Kind::Frequency;
        SinglePoint dialog(image, kind, nullptr);
        EXPECT_EQ(dialog.Maximum(), c.maximum);
        EXPECT_EQ(dialog.Scale(), c.scale);
        // A value above the range is accepted and cut to the maximum, so 300 becomes 15 or 255
        // depending on the layout.
        EXPECT_TRUE(dialog.SetValue(300));
        EXPECT_EQ(dialog.Value(), c.maximum);
    }
}

TEST(AlignmentLimits, UnsetSubAudioFactoryBytesShow31OnEveryLayout) {
    CloneImage image = ModelImage(1);
    // The factory bytes of the rows are 16 apart, so 0x308 belongs to row 0 and 0x318 to row 1. A
    // byte of 255 counts as unset and gives 31, although this layout allows values up to 255; the
    // 17 is taken as it stands.
    image[CloneImage::BlockOffset(15, 0x308)] = 255;
    image[CloneImage::BlockOffset(15, 0x318)] = 17;
    Frame frame(image, Frame::Ctcss(0), nullptr);
    EXPECT_EQ(frame.DefaultValue(0), 31);
    EXPECT_EQ(frame.DefaultValue(1), 17);
    Frame low3(image, Frame::TxPower(1, false), nullptr);
    // This power level stores nothing: -1 stands for "no default", and its rows start at 0.
    EXPECT_EQ(low3.DefaultValue(0), -1);
    EXPECT_EQ(low3.Value(5), 0);
}

// The special variant: model 0, product 0, band 4, frequency type 3, byte 3 = 2, 0x2406 high nibble 5.
CloneImage SpecialVariant() {
    CloneImage image = ModelImage(0);
    image[0x2400] = static_cast<std::uint8_t>(image[0x2400] & ~0x30);
    image[0x2402] = 0x83;
    image[0x03] = 2;
    image[0x2406] = static_cast<std::uint8_t>((image[0x2406] & 0x0F) | 0x50);
    return image;
}

// The limit is the reference plus 10, and never more than 255. The reference is the factory byte
// of the row or, where that is 255, the value stored for the point.
TEST(AlignmentLimits, SpecialVariantPowerRisesAtMostTenAboveItsReference) {
    CloneImage image = SpecialVariant();
    ASSERT_TRUE(Model::IsSpecialVariant(image));
    image[CloneImage::BlockOffset(15, 0x303 + 16 * 2)] = 120;  // row 2: factory 120
    image[CloneImage::BlockOffset(15, 0x303 + 16 * 4)] = 255;  // row 4: unset, stored value counts
    RecordByte(image, 4, 38) = 200;  // Low, point 4
    RecordByte(image, 64 + 4, 36) = 250;  // High, point 68
    struct Case {
        // Row 2 gives 120 + 10 = 130 for both Low and High. Row 4 falls back to the stored values:
        // 200 + 10 = 210 for Low, and 250 + 10 is cut to 255 for High. Kinds 1 and 3 store
        // nothing, so they count from 0 and end at 10.
        int kind, row, limit;
    } cases[] = {{2, 2, 130}, {2, 4, 210}, {1, 4, 10}, {3, 4, 10}, {0, 4, 255}, {0, 2, 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " row " << c.row);
        Frame frame(image, Frame::TxPower(c.kind, true), nullptr);
        EXPECT_EQ(frame.RowLimit(c.row), c.limit);
        // A request above the limit is cut and not refused, so the row ends up exactly at its
        // limit.
        frame.SetRowValue(c.row, 255);
        EXPECT_EQ(frame.Value(c.row), c.limit);
    }
    EXPECT_STREQ(Frame::TxPower(1, true).title, "TX Power Alignment (High)");
    // Elsewhere the power takes the whole range.
    CloneImage other = ModelImage(0);
    Frame open(other, Frame::TxPower(2, false), nullptr);
    EXPECT_EQ(open.RowLimit(2), 255);
}

TEST(AlignmentLimits, TargetPowerFollowsThePowerClass) {
    CloneImage image = ModelImage(0);
    // With this bit set, High and Low have targets of their own, 5.0 and 1.0. With the higher
    // class prepared below, all four kinds show the same 25.0.
    image[CloneImage::BlockOffset(8, 0)] = 0x10;  // not the higher class
    EXPECT_EQ(Frame(image, Frame::TxPower(0, false), nullptr).TargetPower(), "5.0");
    EXPECT_EQ(Frame(image, Frame::TxPower(2, false), nullptr).TargetPower(), "1.0");
    image[CloneImage::BlockOffset(8, 0)] = 0x00;
    image[CloneImage::BlockOffset(8, 6)] = 0x30;
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(Frame(image, Frame::TxPower(kind, false), nullptr).TargetPower(), "25.0");
}

TEST(SignalGenerator, RowsShowTheScaledByteWithItsUnit) {
    CloneImage image;
    image[CloneImage::BlockOffset(8, 0xEA)] = 10;
    image[CloneImage::BlockOffset(8, 0xE9)] = 0;
    // The top bit is the sign and the lower seven bits are the amount: 0x85 is -5. Read as a two's
    // complement byte it would be -123.
    image[CloneImage::BlockOffset(8, 0xE8)] = 0x85;
    EXPECT_EQ(Tuning::SgText(Tuning::RxTuneSg[1], image), "1.0 kHz");
    EXPECT_EQ(Tuning::SgText(Tuning::AutoTuneSg[1], image), "1.0 kHz");
    // A byte of 0 is a valid value and is shown with its unit; the dashes are kept for rows that
    // have no value.
    EXPECT_EQ(Tuning::SgText(Tuning::AutoTuneSg[0], image), "0.0 kHz");
    EXPECT_EQ(Tuning::SgText(Tuning::AutoTuneSg[2], image), "-5 dBuV");
    // The first two rows of these squelch items have no setting in the image, so they show dashes
    // whatever the bytes hold.
    for (const int item : {2, 3, 6, 7}) {
        EXPECT_EQ(Tuning::SgText(Squelch::SgTable(item)[0], image), "----") << item;
        EXPECT_EQ(Tuning::SgText(Squelch::SgTable(item)[1], image), "----") << item;
    }
    image[CloneImage::BlockOffset(8, 0xF2)] = 30;
    // The byte counts tenths, so 30 reads as 3.0 kHz, just as the 10 above reads as 1.0 kHz.
    EXPECT_EQ(Tuning::SgText(Squelch::SgTable(0)[0], image), "3.0 kHz");
}

}  // namespace
