// The alignment data operations end to end against the simulated radio:
// what each reads and writes, the backup file, the alignment connection,
// and power lost in the middle of each write.
#include "AlignmentFixture.h"
#include "ImageDifferences.h"
#include "image/FileUtil.h"
#include "serial/CommResult.h"
#include "serial/RadioFrame.h"
#include "serial/RadioRecovery.h"

namespace {

using AlignmentData::Copy;
using namespace AlignmentOperations;
using RadioSim::Fault;
using RadioSim::FaultKind;

bool SameRange(const CloneImage& a, const CloneImage& b, std::size_t from, std::size_t count) {
    return std::equal(a.data() + from, a.data() + from + count, b.data() + from);
}
bool SamePages(const CloneImage& a, const CloneImage& b, int first, int last) {
    return SameRange(a, b, CloneImage::BlockOffset(first),
                     static_cast<std::size_t>(last - first + 1) * CloneImage::BlockSize);
}
bool SameWords(const CloneImage& a, const CloneImage& b, int first, int last) {
    return SameRange(a, b, 2 * static_cast<std::size_t>(first),
                     2 * static_cast<std::size_t>(last - first + 1));
}
// Channel names of records 0-127: what the alignment values never touch.
bool SameChannelNames(const CloneImage& a, const CloneImage& b) {
    for (int c = 0; c < ItemMap::ChannelCount; ++c)
        if (ItemMap::ReadChannelName(a, c) != ItemMap::ReadChannelName(b, c)) return false;
    return true;
}

TEST(AlignmentChecksum, IsTheLittleEndianSumOfTheLast46Bytes) {
    CloneImage image;  // all FF
    AlignmentData::UpdateAlignChecksum(image, Copy::Eeprom);
    EXPECT_EQ(image[0x30], 0xD2);
    EXPECT_EQ(image[0x31], 0x2D);
    image[CloneImage::BlockOffset(14, 0x282)] = 0x01;
    std::fill_n(image.data() + CloneImage::BlockOffset(14, 0x283), 45, 0);
    AlignmentData::UpdateAlignChecksum(image, Copy::Page14);
    EXPECT_EQ(image[CloneImage::BlockOffset(14, 0x280)], 0x01);
    EXPECT_EQ(image[CloneImage::BlockOffset(14, 0x281)], 0x00);
    // The other copies are left alone.
    EXPECT_EQ(image[CloneImage::BlockOffset(15, 0x280)], 0xFF);
}

TEST(AlignmentLists, EachOperationWritesItsRanges) {
    using TransferList::Range;
    const auto pages = [](RadioOperation op) { return WriteLists(op).pages; };
    EXPECT_EQ(pages(RadioOperation::AlignmentRead), (std::vector<Range>{{14, 14}, {0, 7}}));
    EXPECT_EQ(pages(RadioOperation::AlignmentWrite), (std::vector<Range>{{8, 8}, {14, 14}, {0, 7}}));
    EXPECT_EQ(pages(RadioOperation::AlignmentRestore), (std::vector<Range>{{14, 14}, {0, 7}}));
    EXPECT_EQ(pages(RadioOperation::AlignItemsWithPage14), (std::vector<Range>{{14, 14}}));
    EXPECT_TRUE(pages(RadioOperation::AlignItems).empty());
    // Restore puts words 20-23 back as well; the item writes leave them.
    EXPECT_EQ(WriteLists(RadioOperation::AlignmentRestore).words.front(), (Range{20, 23}));
    EXPECT_EQ(WriteLists(RadioOperation::AlignItems).words.front(), (Range{24, 39}));
    EXPECT_EQ(WriteLists(RadioOperation::AlignmentWrite).words, (std::vector<Range>{{20, 23}}));
}

TEST_F(AlignmentLinkTest, ReadSavesTheBackupAndLoadsTheSpecificationChannels) {
    CloneImage working;
    RecordingView view;
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, view)) << "result " << result;
    // The backup: the radio as read, under its serial number and the time.
    EXPECT_EQ(status, "AC051234_20261210_0930.adx");
    CloneImage backup;
    ASSERT_EQ(FileUtil::OpenRead(backup, (folder.path() / status).string()), 1);
    EXPECT_TRUE(SameWords(backup, radio, 0, 415));
    EXPECT_TRUE(SamePages(backup, radio, 0, 15));
    // The radio: the specification's channels and words 20-23, its own hardware page.
    const CloneImage memory = sim.Memory();
    EXPECT_TRUE(SameChannelNames(memory, spec));
    EXPECT_TRUE(SameWords(memory, spec, 20, 23));
    EXPECT_TRUE(SamePages(memory, radio, 8, 8));
    EXPECT_EQ(Word511(), 0x5AA5);
    EXPECT_EQ(AlignmentData::Checksum(memory, Copy::Eeprom), memory[0x30] | (memory[0x31] << 8));
    // Reconnected in the alignment connection ('0') on the first channel in use.
    std::vector<std::uint8_t> answers;
    for (const auto& r : sim.Log())
        if (r.kind == RadioSim::Record::Kind::Handshake) answers.push_back(r.command);
    EXPECT_EQ(answers, (std::vector<std::uint8_t>{'@', '0'}));
    const auto state = sim.Alignment();
    EXPECT_TRUE(state.alignmentConnection);
    EXPECT_EQ(state.point, 3);
    EXPECT_FALSE(state.transmitting);
    EXPECT_TRUE(shared->IsOpen());
    // The working image is what the radio holds, with the radio's identity bytes.
    EXPECT_TRUE(SameChannelNames(working, spec));
    EXPECT_EQ(working[0x02], radio[0x02]);
    EXPECT_TRUE(view.results.empty());
}

TEST_F(AlignmentLinkTest, WriteBringsBackTheUsersChannelsWithTheTunedTable) {
    CloneImage working;
    RecordingView read;
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, read));
    // Tuning changes the radio's EEPROM table (row 2, kind 3) live.
    CloneImage tuned = sim.Memory();
    tuned[0x264] = 0x77;
    sim.LoadImage(tuned);
    CloneImage backup;
    ASSERT_TRUE(AlignmentFiles::LoadBackup(status, backup));
    RecordingView write;
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentWrite, backup, write)) << "result " << result;
    EXPECT_EQ(write.results, (std::vector<int>{ResultCompleted}));
    const CloneImage memory = sim.Memory();
    EXPECT_TRUE(SameChannelNames(memory, radio));
    EXPECT_TRUE(SameWords(memory, radio, 20, 23));
    EXPECT_TRUE(SamePages(memory, radio, 8, 8));
    EXPECT_EQ(memory[CloneImage::BlockOffset(14, 0x324)], 0x77);  // page 14 holds the tuned table
    EXPECT_EQ(memory[0x264], 0x77);                               // the EEPROM keeps it
    EXPECT_EQ(Word511(), 0x5AA5);
    EXPECT_FALSE(shared->IsOpen());
    EXPECT_FALSE(sim.Alignment().alignmentConnection);
}

TEST_F(AlignmentLinkTest, RestorePutsEverythingBackIncludingWords20To23) {
    CloneImage working;
    RecordingView read;
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, read));
    CloneImage tuned = sim.Memory();
    tuned[0x264] = 0x77;
    tuned[0x48] = 0x55;
    sim.LoadImage(tuned);
    CloneImage backup;
    ASSERT_TRUE(AlignmentFiles::LoadBackup(status, backup));
    RecordingView restore;
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRestore, backup, restore)) << "result " << result;
    CloneImage expected = radio;
    AlignmentData::UpdateAllChecksums(expected);
    const CloneImage memory = sim.Memory();
    EXPECT_TRUE(SameWords(memory, expected, 20, 47));
    EXPECT_TRUE(SameWords(memory, expected, 288, 415));
    EXPECT_TRUE(SamePages(memory, expected, 0, 7));
    EXPECT_TRUE(SamePages(memory, expected, 14, 14));
    EXPECT_EQ(Word511(), 0x5AA5);
}

TEST_F(AlignmentLinkTest, ItemWritesStayInTheAlignmentConnection) {
    CloneImage working;
    RecordingView read;
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, read));
    sim.ClearLog();
    working[0x48] = 0x42;
    working[CloneImage::BlockOffset(14, 0x298)] = 0x43;
    RecordingView items;
    ASSERT_TRUE(RunAlignItemsWrite(RadioOperation::AlignItems, working, *shared, items));
    EXPECT_EQ(sim.Memory()[0x48], 0x42);
    EXPECT_NE(sim.Memory()[CloneImage::BlockOffset(14, 0x298)], 0x43);  // 21 writes no page
    EXPECT_TRUE(Addresses(RadioFrame::FlashWriteCode).empty());
    RecordingView withPage;
    ASSERT_TRUE(RunAlignItemsWrite(RadioOperation::AlignItemsWithPage14, working, *shared, withPage));
    EXPECT_EQ(sim.Memory()[CloneImage::BlockOffset(14, 0x298)], 0x43);
    EXPECT_EQ(Addresses(RadioFrame::FlashWriteCode), (std::vector<int>{14}));
    // No new connection was made and the radio still aligns.
    for (const auto& r : sim.Log()) EXPECT_NE(r.kind, RadioSim::Record::Kind::Handshake);
    EXPECT_TRUE(sim.InProgramming());
    EXPECT_EQ(Word511(), 0x5AA5);
    EXPECT_TRUE(items.results.empty());
    EXPECT_FALSE(
        RunAlignItemsWrite(RadioOperation::AlignmentWrite, working, *shared, items));  // not an item write
}

TEST_F(AlignmentLinkTest, MissingOrMalformedSpecificationStopsBeforeAnyWrite) {
    const std::vector<std::uint8_t> shortFile(100, 0xAB);
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "truncated file" : "no file");
        std::filesystem::remove(SpecPath());
        if (present) WriteFile(SpecPath(), shortFile.data(), shortFile.size());
        sim.ClearLog();
        CloneImage working;
        RecordingView view;
        EXPECT_FALSE(RunShared(RadioOperation::AlignmentRead, working, view));
        EXPECT_EQ(view.messages, (std::vector<int>{RidSpecMissing}));
        if (!present) {
            // Told before the whole radio is read: only the hardware page was.
            const auto pages = Addresses(RadioFrame::FlashReadCode);
            EXPECT_TRUE(std::all_of(pages.begin(), pages.end(), [](int p) { return p == 8; }))
                << pages.size() << " page reads";
        }
        EXPECT_TRUE(Addresses(RadioFrame::EepromWriteCode).empty());
        EXPECT_TRUE(Addresses(RadioFrame::FlashWriteCode).empty());
        EXPECT_EQ(sim.Memory(), radio);
        EXPECT_TRUE(Backups().empty());
        EXPECT_FALSE(shared->IsOpen());
    }
}

TEST_F(AlignmentLinkTest, ASecondBackupInTheSameMinuteGetsANewName) {
    CloneImage working;
    RecordingView first, end, second;
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, first));
    CloneImage backup;
    ASSERT_TRUE(AlignmentFiles::LoadBackup(status, backup));
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRestore, backup, end));
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, second));
    // The first, retired by the restore, keeps its name.
    EXPECT_EQ(status, "AC051234_20261210_0930_2.adx");
    EXPECT_EQ(Backups(), std::vector{folder.path() / status});
    EXPECT_TRUE(std::filesystem::exists(folder.path() / AlignmentFiles::RetiredFolderName /
                                        "AC051234_20261210_0930.adx"));
}

TEST_F(AlignmentLinkTest, WrongModelIsRefusedBeforeTheBackup) {
    CloneImage other = radio;
    other[0x02] = 0x99;
    sim.LoadImage(other);
    CloneImage working;
    RecordingView view;
    EXPECT_FALSE(RunShared(RadioOperation::AlignmentRead, working, view));
    EXPECT_EQ(view.results, (std::vector<int>{CommResult::ProductMismatch1}));
    EXPECT_TRUE(Backups().empty());
    EXPECT_TRUE(Addresses(RadioFrame::EepromWriteCode).empty());
}

// Once the radio reads back its own data, the backup that held it is spent:
// kept, a later radio data recovery would offer it over newer data. It is
// retired, never deleted.
TEST_F(AlignmentLinkTest, AFailedReadWritesTheRadiosOwnDataBackAndRetiresTheBackup) {
    RadioRecovery::Register();
    // The radio refuses every try of the second channel page, then recovers.
    sim.SetFaults({Fault{FaultKind::Nak, 2, RadioCommands::WriteTries, RadioFrame::FlashWriteCode}});
    CloneImage working;
    RecordingView view;
    EXPECT_FALSE(RunShared(RadioOperation::AlignmentRead, working, view));
    EXPECT_EQ(view.results, (std::vector<int>{CommResult::CommunicationError}));
    EXPECT_NE(view.detail.find("written back"), std::string::npos) << view.detail;
    CloneImage expected = radio;
    AlignmentData::UpdateAllChecksums(expected);
    const CloneImage memory = sim.Memory();
    EXPECT_TRUE(SamePages(memory, expected, 0, 7));
    EXPECT_TRUE(SameWords(memory, expected, 20, 47));
    EXPECT_EQ(Word511(), 0x5AA5);
    EXPECT_FALSE(shared->IsOpen());
    EXPECT_TRUE(Backups().empty());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / AlignmentFiles::RetiredFolderName / status));

    RecordingView recovery;
    CloneImage image;
    RunOp(RadioOperation::RadioDataRecovery, image, recovery);
    EXPECT_TRUE(recovery.messageTexts.empty()) << recovery.messageTexts.front();
}

// Power lost at the n-th write frame of each operation: the radio is left
// marked incomplete, the operation reports it, and once the radio is back
// the same operation succeeds.
TEST_F(AlignmentLinkTest, PowerLossDuringEachWriteLeavesTheRadioMarkedIncomplete) {
    struct Case {
        const char* name;
        RadioOperation operation;
        std::uint8_t command;
        int frame;
    };
    const Case cases[] = {
        {"read: EEPROM words", RadioOperation::AlignmentRead, RadioFrame::EepromWriteCode, 3},
        {"read: channel pages", RadioOperation::AlignmentRead, RadioFrame::FlashWriteCode, 2},
        {"write: pages", RadioOperation::AlignmentWrite, RadioFrame::FlashWriteCode, 1},
        {"restore: table words", RadioOperation::AlignmentRestore, RadioFrame::EepromWriteCode, 20},
        {"items: page 14", RadioOperation::AlignItemsWithPage14, RadioFrame::FlashWriteCode, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.ClearFaults();
        sim.LoadImage(radio);
        sim.PowerOn();
        shared->PortClose();
        CloneImage working;
        CloneImage backup = radio;
        std::string backupName;
        if (c.operation != RadioOperation::AlignmentRead) {
            RecordingView read;
            ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, read));
            backupName = status;
            ASSERT_TRUE(AlignmentFiles::LoadBackup(backupName, backup));
        }
        sim.SetFaults({Fault{FaultKind::Stall, c.frame, -1, c.command}});
        CloneImage& parameter = c.operation == RadioOperation::AlignmentRead ||
                                        c.operation == RadioOperation::AlignItemsWithPage14
                                    ? working
                                    : backup;
        // The dead radio's retries wait their budgets out: the short room.
        shared->SetTiming(FastTiming(kLoadRoomMs));
        RecordingView failing;
        EXPECT_FALSE(RunShared(c.operation, parameter, failing, backupName));
        shared->SetTiming(FastTiming());
        EXPECT_EQ(Word511(), 0xFFFF);
        ASSERT_FALSE(failing.results.empty());
        EXPECT_NE(failing.results.back(), 0);
        if (c.operation == RadioOperation::AlignmentRead || c.operation == RadioOperation::AlignmentWrite ||
            c.operation == RadioOperation::AlignmentRestore) {
            // The failure names the backup that holds the radio's own data,
            // and the way to write it back; the backup stays.
            const std::string name = c.operation == RadioOperation::AlignmentRead ? status : backupName;
            EXPECT_NE(failing.detail.find(name), std::string::npos) << failing.detail;
            EXPECT_TRUE(std::filesystem::exists(folder.path() / name));
            if (c.operation != RadioOperation::AlignmentRead) {
                EXPECT_NE(failing.detail.find("Data recovery in case of alignment failure"), std::string::npos)
                    << failing.detail;
            }
        }
        // The radio comes back: the same operation succeeds.
        sim.ClearFaults();
        sim.PowerOn();
        if (c.operation == RadioOperation::AlignItemsWithPage14) {
            shared->PortClose();
            RecordingView reread;
            ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, reread));
        }
        RecordingView retry;
        EXPECT_TRUE(RunShared(c.operation, parameter, retry)) << "result " << result;
        EXPECT_EQ(Word511(), 0x5AA5);
    }
}

// A cut-off alignment write leaves the radio with the specification's
// channels and its own data in the backup file: the radio data recovery names
// that backup before it repairs anything, Cancel leaves the radio as it is,
// and a backup of another radio says nothing.
TEST_F(AlignmentLinkTest, RadioDataRecoveryNamesTheBackupOfAFailedAlignmentFirst) {
    RadioRecovery::Register();
    CloneImage working;
    RecordingView read;
    ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, read));
    const std::string backupName = status;
    CloneImage backup;
    ASSERT_TRUE(AlignmentFiles::LoadBackup(backupName, backup));
    sim.SetFaults({Fault{FaultKind::Stall, 1, -1, RadioFrame::FlashWriteCode}});
    RecordingView failing;
    ASSERT_FALSE(RunShared(RadioOperation::AlignmentWrite, backup, failing, backupName));
    sim.ClearFaults();
    sim.PowerOn();
    ASSERT_EQ(Word511(), 0xFFFF);
    const CloneImage left = sim.Memory();

    for (const int answer : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
        SCOPED_TRACE(answer);
        RecordingView view;
        view.messageAnswer = answer;
        CloneImage image;
        image.Fill(0xFF);
        const bool ok = RunOp(RadioOperation::RadioDataRecovery, image, view);
        ASSERT_EQ(view.messageTexts.size(), 1u);
        EXPECT_NE(view.messageTexts[0].find((folder.path() / backupName).string()), std::string::npos)
            << view.messageTexts[0];
        if (answer == MsgAnswer::Cancel) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(sim.Memory() == left) << "written after Cancel";
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(view.results, std::vector<int>{CommResult::ErrorCode2Recovered});
        }
    }

    // A backup of another radio says nothing, whatever its name.
    CloneImage other = backup;
    other[CloneImage::BlockOffset(8, 0x111)] ^= 0x01;
    ASSERT_TRUE(AlignmentFiles::SaveBackup(folder.path(), backupName, other));
    RecordingView view;
    CloneImage image;
    image.Fill(0xFF);
    RunOp(RadioOperation::RadioDataRecovery, image, view);
    EXPECT_TRUE(view.messageTexts.empty());
}

// A backup holds the radio as it was before an alignment. Once a write into
// that radio has succeeded since (a Download of the user's data, an alignment
// written or put back), the radio holds newer data: the backup, made on the
// same day as that write, is never offered again. It is retired, never
// deleted.
TEST_F(AlignmentLinkTest, ABackupIsNeverOfferedOnceAWriteIntoItsRadioSucceeded) {
    RadioRecovery::Register();
    const struct {
        const char* name;
        RadioOperation write;
    } cases[] = {
        {"Download", RadioOperation::Download},
        {"alignment write", RadioOperation::AlignmentWrite},
        {"alignment restore", RadioOperation::AlignmentRestore},
    };
    const auto recoveryMessages = [&] {
        RecordingView view;
        view.messageAnswer = MsgAnswer::Cancel;
        view.resultNowAnswer = MsgAnswer::Cancel;  // "There is not the Error Code": nothing more
        CloneImage erased;
        erased.Fill(0xFF);
        RunOp(RadioOperation::RadioDataRecovery, erased, view);
        return view.messageTexts;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path() / AlignmentFiles::RetiredFolderName);
        // Power lost while the alignment's read writes the channel pages:
        // the radio's own data stays in the backup.
        CutAlignmentRead(radio);
        const std::string kept = status;
        ASSERT_EQ(Backups(), std::vector{folder.path() / kept});
        ASSERT_EQ(recoveryMessages().size(), 1u) << "the backup is not offered while it is the newest data";

        if (c.write == RadioOperation::Download) {
            CloneImage user = radio;
            RecordingView view;
            ASSERT_TRUE(RunOp(RadioOperation::Download, user, view)) << "result " << result;
        } else {
            CloneImage working;
            RecordingView read;
            ASSERT_TRUE(RunShared(RadioOperation::AlignmentRead, working, read));
            CloneImage backup;
            ASSERT_TRUE(AlignmentFiles::LoadBackup(status, backup));
            RecordingView view;
            ASSERT_TRUE(RunShared(c.write, backup, view, status)) << "result " << result;
        }
        const auto texts = recoveryMessages();
        EXPECT_TRUE(texts.empty()) << texts.front();
        EXPECT_TRUE(Backups().empty());
        EXPECT_TRUE(std::filesystem::exists(folder.path() / AlignmentFiles::RetiredFolderName / kept));
    }
}

// Written back with "Data recovery in case of alignment failure" (a recovery
// Download of the backup), the backup gives the radio everything the
// alignment's read wrote into it, flash page 14 and the EEPROM alignment
// included: the radio is as it was before the alignment. Into another
// radio, a backup writes no alignment.
TEST_F(AlignmentLinkTest, TheBackupWrittenBackLeavesTheRadioAsItWasBeforeTheAlignment) {
    // The specification's page 14 differs from the radio's beside the
    // alignment block, and the radio's EEPROM alignment from its page-14
    // copy (the tuned values), as after an alignment written before.
    for (std::size_t i = 0; i < 0x50; ++i) spec[CloneImage::BlockOffset(14, 0x2B0) + i] = static_cast<std::uint8_t>(i);
    WriteFile(SpecPath(), spec.data(), spec.size());
    radio[0x264] ^= 0x3C;
    radio[0x48] ^= 0x11;
    AlignmentData::UpdateAllChecksums(radio);
    // The radio as a Download of the user's data leaves it.
    sim.LoadImage(radio);
    {
        CloneImage user = radio;
        RecordingView view;
        ASSERT_TRUE(RunOp(RadioOperation::Download, user, view)) << "result " << result;
    }
    const CloneImage before = sim.Memory();
    ASSERT_NE(before[0x264], before[CloneImage::BlockOffset(14, 0x324)]);

    struct Case {
        const char* name;
        bool ownRadio;
    };
    for (const Case& c : {Case{"its own radio", true}, Case{"another radio", false}}) {
        SCOPED_TRACE(c.name);
        CutAlignmentRead(before);
        const CloneImage left = sim.Memory();
        ASSERT_FALSE(SamePages(left, before, 14, 14));
        CloneImage backup;
        ASSERT_TRUE(AlignmentFiles::LoadBackup(status, backup));
        if (!c.ownRadio) backup[CloneImage::BlockOffset(8, 0x111)] ^= 0x01;
        sim.ClearLog();
        RecordingView view;
        ASSERT_TRUE(
            RunOp(RadioOperation::Download, backup, view,
                  [](OperationRunner&, OperationRequest& request) { request.options.recovery = true; }))
            << "result " << result;
        const CloneImage memory = sim.Memory();
        if (c.ownRadio) {
            EXPECT_TRUE(memory == before) << DifferingRanges(memory, before);
        } else {
            // That radio's alignment stays as it was.
            const auto written = Addresses(RadioFrame::EepromWriteCode);
            EXPECT_EQ(std::count_if(written.begin(), written.end(), [](int w) { return w >= 24 && w <= 47; }), 0);
            EXPECT_TRUE(SameWords(memory, left, 24, 47));
            EXPECT_TRUE(SameWords(memory, left, 288, 415));
            EXPECT_TRUE(SameRange(memory, left, CloneImage::BlockOffset(14, 0x280), 0x180));
        }
    }
}

}  // namespace
