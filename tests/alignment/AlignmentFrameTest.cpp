// The sixteen-point frame with the maximum deviation member: the live
// command sequences against the simulated radio, All Freq, Basic and the
// store on OK.
#include "AlignmentFixture.h"
#include "alignment/AlignmentFrame.h"
#include "alignment/AlignmentMain.h"
#include "image/ItemsChannel.h"

namespace {

using Frame = AlignmentFrame;
using RadioSim::Fault;
using RadioSim::FaultKind;

class FrameTest : public AlignedLinkTest {};

// Follows one row through opening, keying, a change and stopping. Whole command lists are
// compared, so an extra, missing or reordered command fails the test.
TEST_F(FrameTest, MaxDeviationKeysUpSendsValuesAndStops) {
    Frame frame(working, Frame::MaxDev(0), shared.get());
    EXPECT_EQ(frame.DialogNumber(), 277);
    EXPECT_EQ(frame.Maximum(), 255);
    // The marks stand 64 apart; the last would be 256 and is held at the maximum, 255.
    EXPECT_EQ(frame.Scale(), (std::array<int, 5>{0, 64, 128, 192, 255}));
    ASSERT_TRUE(frame.Open());
    EXPECT_EQ(AlignCommands(sim), (std::vector<std::vector<int>>{{0x30, 0, 0}, {0x35}}));

    sim.ClearLog();
    // The expected key-up commands are built from the image and the row, so both are read before
    // the frame sends anything.
    const int setting = static_cast<int>(ItemMap::GetChannelItem(working, 3));
    const int value = frame.Value(3);
    ASSERT_EQ(frame.OnPtt(3), Frame::Ptt::Keyed);
    EXPECT_EQ(AlignCommands(sim),
              (std::vector<std::vector<int>>{
                  {0x30, 0, 3}, {0x34}, {0x32, setting}, {0x36, 0, 0, 0}, {0x33, 11, value}}));
    EXPECT_TRUE(sim.Alignment().transmitting);
    EXPECT_TRUE(frame.Transmitting());
    EXPECT_FALSE(frame.OkEnabled());
    EXPECT_FALSE(frame.RowEnabled(7));  // only the keyed row takes input

    // Every change goes out at once while transmitting.
    sim.ClearLog();
    ASSERT_TRUE(frame.ScrollRow(3, Frame::Scroll::LineRight, 0));
    // A step of one resends only the value; the point is not selected again and the radio is not
    // keyed again.
    EXPECT_EQ(AlignCommands(sim), (std::vector<std::vector<int>>{{0x33, 11, (value + 1) & 0xFF}}));

    sim.ClearLog();
    ASSERT_EQ(frame.OnPtt(3), Frame::Ptt::Stopped);
    EXPECT_EQ(AlignCommands(sim), (std::vector<std::vector<int>>{{0x36, 0, 0, 0}, {0x35}}));
    EXPECT_FALSE(sim.Alignment().transmitting);
}

TEST_F(FrameTest, AFailedStopKeepsTransmitShownUntilARetrySucceeds) {
    Frame frame(working, Frame::MaxDev(1), shared.get());
    ASSERT_TRUE(frame.Open());
    EXPECT_EQ(sim.Alignment().point, 16);  // narrow starts at point 16
    ASSERT_EQ(frame.OnPtt(0), Frame::Ptt::Keyed);
    // The refusal of 0x35 lasts until ClearFaults, so both the second press and StopForCancel
    // fail. The frame must go on reporting transmit meanwhile, because the radio has not confirmed
    // that it stopped.
    sim.SetFaults({Fault{FaultKind::Nak, 0, -1, 0x35}});
    EXPECT_EQ(frame.OnPtt(0), Frame::Ptt::Failed);
    EXPECT_TRUE(frame.Transmitting());
    EXPECT_FALSE(frame.StopForCancel());
    sim.ClearFaults();
    EXPECT_EQ(frame.OnPtt(0), Frame::Ptt::Stopped);
    EXPECT_FALSE(frame.Transmitting());
    EXPECT_FALSE(sim.Alignment().transmitting);
}

TEST_F(FrameTest, AKeyUpThatFailsLeavesTheRadioReceiving) {
    Frame frame(working, Frame::MaxDev(0), shared.get());
    ASSERT_TRUE(frame.Open());
    // 0x33 is the last command of the key-up sequence, so the refusal comes after the earlier ones
    // were sent. The frame has to undo what they started, or the radio would stay keyed while the
    // dialog shows it receiving.
    sim.SetFaults({Fault{FaultKind::Nak, 0, -1, 0x33}});
    EXPECT_EQ(frame.OnPtt(2), Frame::Ptt::Failed);
    EXPECT_FALSE(frame.Transmitting());
    EXPECT_FALSE(sim.Alignment().transmitting);
}

TEST_F(FrameTest, AnItemWithoutCodeIsRefusedAndNothingIsSent) {
    auto member = Frame::MaxDev(0);
    member.itemNumber = 4;  // no code on model 1
    working[0x02] = 0x36;
    Frame frame(working, member, shared.get());
    ASSERT_TRUE(frame.Open());
    // Open sends commands of its own; without this clearing the check for an empty log would fail.
    sim.ClearLog();
    // The missing code must be noticed before the first command goes out, not halfway through the
    // sequence.
    EXPECT_FALSE(frame.SendPointCommands(Frame::LiveValue, 0));
    EXPECT_TRUE(AlignCommands(sim).empty());
}

TEST_F(FrameTest, OkStoresRow7AndTheTableAndTheImageIsWrittenByOperation19) {
    Frame frame(working, Frame::MaxDev(0), shared.get());
    ASSERT_TRUE(frame.Open());
    // Open puts the frame into Basic, where row 2 is locked, so Single is chosen after it. In
    // Single, the later change of row 2 also leaves the 99 in row 7 alone.
    frame.OnAdjType(Frame::AdjType::Single);
    ASSERT_TRUE(frame.ApplyRowValue(7, 99));
    ASSERT_TRUE(frame.ApplyRowValue(2, 40));
    ASSERT_TRUE(frame.Finish());
    EXPECT_EQ(working[0x48], 99);  // row 7 even though row 2 changed last
    // The 256 bytes from 0x240 must equal those at 0x300 of page 14: the table is kept in both
    // places, and a store has to update them together.
    EXPECT_TRUE(std::equal(working.data() + 0x240, working.data() + 0x340,
                           working.data() + CloneImage::BlockOffset(14, 0x300)));
    // The checksum lies low byte first and must match the data after the store, so it has to be
    // recomputed once the new values are in.
    EXPECT_EQ(AlignmentData::Checksum(working, AlignmentData::Copy::Eeprom),
              working[0x30] | (working[0x31] << 8));
    RecordingView items;
    ASSERT_TRUE(AlignmentOperations::RunAlignItemsWrite(RadioOperation::AlignItemsWithPage14, working,
                                                        *shared, items));
    EXPECT_EQ(sim.Memory()[0x48], 99);
}

// All rows move by the same amount, so their differences survive, and the row nearest the limit
// decides how far.
TEST(FrameModel, AllFreqMovesEveryRowByWhatTheExtremeRowAllows) {
    CloneImage image = MakeAlignRadio();
    Frame frame(image, Frame::MaxDev(0), nullptr);
    frame.Open();  // no radio: only the rows
    frame.OnAdjType(Frame::AdjType::Single);
    for (int r = 0; r < 16; ++r) frame.ApplyRowValue(r, 100 + r);
    frame.ApplyRowValue(15, 252);  // the highest row: maximum - 3
    frame.OnAdjType(Frame::AdjType::AllFreq);
    // Row 4 is at 104 and asks for 114, but row 15 at 252 has room for only 3. So every row rises
    // by 3: row 4 to 107, row 0 from 100 to 103.
    frame.ApplyRowValue(4, frame.Value(4) + 10);
    EXPECT_EQ(frame.Value(15), 255);
    EXPECT_EQ(frame.Value(4), 107);
    EXPECT_EQ(frame.Value(0), 103);
    // Down: stops when the lowest row reaches 0.
    frame.ApplyRowValue(9, frame.Value(9) - 500);
    // Row 9 asks for 500 less, but row 0 at 103 allows only 103, so row 15 goes from 255 to 152.
    EXPECT_EQ(frame.Value(0), 0);
    EXPECT_EQ(frame.Value(15), 152);
}

TEST(FrameModel, BasicLocksAllButThreeRowsAndLeavingItRescalesTheOthers) {
    CloneImage image = MakeAlignRadio();
    Frame frame(image, Frame::MaxDev(0), nullptr);
    // Set before Open to show that Open returns the frame to Basic whatever was chosen earlier.
    frame.OnAdjType(Frame::AdjType::Single);
    frame.Open();
    EXPECT_EQ(frame.Type(), Frame::AdjType::Basic);
    // The first Basic row is either 0 or 1, so the test asks the frame; the other two are 7 and
    // 14.
    const int b = frame.IsBasicRow(1) ? 1 : 0;
    for (int r = 0; r < 16; ++r) EXPECT_EQ(frame.RowEnabled(r), r == b || r == 7 || r == 14) << r;
    const auto before = [&] {
        std::array<int, 16> v{};
        for (int r = 0; r < 16; ++r) v[static_cast<std::size_t>(r)] = frame.Value(r);
        return v;
    }();
    // Writing the three rows' own values back gives the rescaling nothing to move, so leaving
    // Basic must return all sixteen rows exactly, with no rounding drift.
    for (const int r : {b, 7, 14}) frame.ApplyRowValue(r, frame.Value(r));  // Basic rows unchanged
    frame.OnAdjType(Frame::AdjType::Single);
    for (int r = 0; r < 16; ++r) EXPECT_EQ(frame.Value(r), before[static_cast<std::size_t>(r)]) << r;
    for (int r = 0; r < 16; ++r) EXPECT_TRUE(frame.RowEnabled(r));
}

TEST(MainModel, ButtonsAndPreparation) {
    const auto* maxDev = AlignmentMain::FindButton(2410);
    ASSERT_NE(maxDev, nullptr);
    EXPECT_EQ(maxDev->action, AlignmentMain::Action::MaxDev);
    EXPECT_EQ(maxDev->kind, 1);
    EXPECT_EQ(AlignmentMain::FindButton(2422)->action, AlignmentMain::Action::NoSpecification);
    EXPECT_EQ(AlignmentMain::FindButton(2423)->point, 7);
    EXPECT_EQ(AlignmentMain::FindButton(9999), nullptr);
    // Without a command object the preparation reports failure and must not use the null pointer.
    EXPECT_FALSE(AlignmentMain::PrepareAlignment(nullptr, AlignmentMain::PrepareReceive, 0));
}

TEST_F(FrameTest, PreparationSelectsRecord7ForTheSinglePointDialogs) {
    // Both flags in one call: the record is selected first, then the radio is set to receive, the
    // same order Open uses.
    ASSERT_TRUE(AlignmentMain::PrepareAlignment(
        shared.get(), AlignmentMain::PrepareSelect | AlignmentMain::PrepareReceive, 7));
    EXPECT_EQ(AlignCommands(sim), (std::vector<std::vector<int>>{{0x30, 0, 7}, {0x35}}));
}

// Three endings in a row on one backup file: radio gone, backup cut short, and success. Each step
// relies on the state the one before it left.
TEST_F(FrameTest, EndDeletesTheBackupOnlyAfterTheRadioTookIt) {
    // A copy, because each RunShared overwrites `status` with the runner's text, and the name is
    // needed to the end.
    const std::string backupFile = status;
    const auto run = [&](RadioOperation op, CloneImage& image) {
        RecordingView view;
        return RunShared(op, image, view);
    };
    // The radio is gone: Cancel fails, the image falls back to the backup, the file stays.
    sim.SetFaults({Fault{FaultKind::NoBeacon}});
    // End replaces the image's contents on the way, so it gets a copy and `working` stays as read.
    CloneImage image = working;
    EXPECT_EQ(AlignmentMain::End(false, image, backupFile, run), AlignmentMain::Finish::Failed);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / backupFile));
    EXPECT_TRUE(SameChannelNamesAs(image, radio));
    sim.ClearFaults();
    // An unreadable backup: nothing is sent.
    std::filesystem::resize_file(folder.path() / backupFile, 1000);
    // At 1000 bytes the file is no longer a whole image. The cleared log then shows that End
    // checks the backup before it talks to the radio, even for OK.
    sim.ClearLog();
    EXPECT_EQ(AlignmentMain::End(true, image, backupFile, run), AlignmentMain::Finish::BackupUnreadable);
    EXPECT_TRUE(sim.Log().empty());
    // A good backup: OK writes and deletes it.
    ASSERT_TRUE(AlignmentFiles::SaveBackup(folder.path(), backupFile, radio));
    // The backup was saved whole again under the same name, so only now may End write and then
    // delete the file.
    EXPECT_EQ(AlignmentMain::End(true, image, backupFile, run), AlignmentMain::Finish::Done);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / backupFile));
    // Read from the simulator's memory, not from `image`: byte 1022 is 0x5A and byte 1023 is 0xA5.
    EXPECT_EQ(Word511(), 0x5AA5);
}

}  // namespace
