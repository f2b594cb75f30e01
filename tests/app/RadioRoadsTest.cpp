// The radio commands of the main window without a window or a radio: what
// each asks, when it writes, and when the document takes the working copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <functional>

#include "Fixtures.h"
#include "app/AppState.h"
#include "app/ImageDocument.h"
#include "app/MenuCommands.h"
#include "app/RadioRoads.h"
#include "image/ChannelOps.h"
#include "image/FileUtil.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsScan.h"
#include "image/TestHost.h"
#include "ui/MessageService.h"

namespace fs = std::filesystem;

namespace {

fs::path ProgramFolder() {
    char buffer[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return fs::path(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0))
               .parent_path()
               .parent_path() /
           "bin";
}

// The VHF default data file with channel 1 in use.
CloneImage DefaultVhf() {
    CloneImage image;
    EXPECT_EQ(FileUtil::LoadImageFile(image, (ProgramFolder() / "default640v.PDX").string()), 1);
    image[0x003] = 0;   // destination: plain
    image[0x2505] = 0;  // no wide-band permit
    return image;
}

struct Run {
    RadioOperation operation;
    CloneImage image;
    int serviceMode, appMode;
    RadioItems::Password password;
    bool recovery;
    std::array<bool, 2> mdc1200OverWrite;
    bool unattendedPrepared;
};

// Counts the path clearings (each titles the document "<none>") and the
// document's change notices (each refreshes the panes).
class CountingView : public DocumentView {
  public:
    int pathCleared = 0, refreshed = 0;
    std::optional<std::string> AskOpenPath(const std::string&) override { return std::nullopt; }
    std::optional<std::string> AskSavePath(const std::string&) override { return std::nullopt; }
    void TitleChanged(const std::string& title) override { pathCleared += title == ImageDocument::NoTitle; }
    void DocumentChanged(DocumentChange) override { ++refreshed; }
};

class FakeRoadHost : public RoadHost {
  public:
    CountingView view;
    ImageDocument doc{view, {}, {}};
    CloneImage& current = doc.EditImage();
    std::deque<int> results;                 // answers of the radio operations, 1 when empty
    std::function<void(CloneImage&)> radio;  // what the operation does to the image
    std::vector<Run> runs;
    int& pathCleared = view.pathCleared;
    int& refreshed = view.refreshed;
    int paneFocus = 0, rememberedFocus = 0;
    std::optional<std::string> backupFile;
    std::vector<std::string> askedFolders;
    bool openResult = true;
    std::vector<std::string> opened;

    ImageDocument& Document() override { return doc; }
    void RestorePaneFocus() override { ++paneFocus; }
    void RestoreRememberedFocus() override { ++rememberedFocus; }
    OperationOutcome RunOperation(const OperationRequest& request) override {
        runs.push_back({request.operation, request.image, AppState::ServiceMode(), AppState::AppMode(),
                        request.password, request.options.recovery, request.options.mdc1200OverWrite,
                        request.options.unattendedPrepared});
        if (radio) radio(request.image);
        int result = 1;
        if (!results.empty()) {
            result = results.front();
            results.pop_front();
        }
        return {result == 1};
    }
    std::optional<std::string> AskBackupFile(const std::string& folder) override {
        askedFolders.push_back(folder);
        return backupFile;
    }
    bool OpenHandedOver(const std::string& path) override {
        opened.push_back(path);
        return openResult;
    }
};

class RadioRoadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
        host.current = DefaultVhf();
        ASSERT_TRUE(Channel::IsInUse(host.current, 0));
    }
    void TearDown() override {
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
    }
    // A wide channel 1 at 160 MHz.
    void MakeWideNarrowbandChannel() {
        ASSERT_TRUE(Channel::SetTxFrequency(host.current, 0, 160.0, false));
        ItemMap::SetChannelWideNarrow(host.current, 0, 0);
        ASSERT_EQ(RadioRoads::WideChannelsInNarrowbandBands(host.current), std::vector<int>{0});
    }

    TestHost image;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
    FakeRoadHost host;
};

}  // namespace

TEST_F(RadioRoadsTest, EnabledChannelMeansInUseWithinTheCapacity) {
    CloneImage copy = host.current;
    copy[0x2405] = 1;  // 8 channels
    EXPECT_TRUE(RadioRoads::HasEnabledChannel(copy));
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, copy, 0, 1);
    EXPECT_FALSE(RadioRoads::HasEnabledChannel(copy));
    // In use, but beyond the capacity.
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, copy, 20, 0);
    EXPECT_FALSE(RadioRoads::HasEnabledChannel(copy));
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, copy, 7, 0);
    EXPECT_TRUE(RadioRoads::HasEnabledChannel(copy));
}

TEST_F(RadioRoadsTest, GroupTableBeyondTheCapacityDoesNotBlockTheWrite) {
    // Every member slot names a channel at or above the capacity.
    for (int g = 0; g < 8; ++g)
        for (int s = 0; s < 16; ++s) ItemMap::WriteIndexedItem(host.current, g, s, 0xFE);
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(RadioRoads::Download(host), 1);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].operation, RadioOperation::Download);
}

TEST_F(RadioRoadsTest, NoChannelInUseRefusesTheWrite) {
    ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, host.current, 0, 1);
    const CloneImage empty = host.current;
    EXPECT_EQ(RadioRoads::Download(host), 0);
    EXPECT_TRUE(host.runs.empty());
    EXPECT_EQ(messages.Last().text, "There is no enable CH.");
    EXPECT_EQ(messages.Last().caption, "Error");
    EXPECT_TRUE(host.current == empty);
    EXPECT_EQ(host.rememberedFocus, 1);
}

TEST_F(RadioRoadsTest, ConfirmationAndModelChecks) {
    struct Case {
        int serviceMode, appMode;
        int typeCode, destination;
        int confirm;  // answer to "Do you start downloading?"
        bool written;
        const char* last;  // the last message, "" when none but the confirmation
    };
    const Case cases[] = {
        {0, 0, 0x36, 0, MsgAnswer::No, false, "Do you start downloading?"},
        {0, 0, 0x36, 0, MsgAnswer::Yes, true, "Do you start downloading?"},
        {0, 0, 0x99, 0, MsgAnswer::Yes, false, "Product Type mismatched (1)"},
        {0, 0, 0x36, 2, MsgAnswer::Yes, false, "Product Type mismatched (2)"},
        {1, 0, 0x36, 2, MsgAnswer::Yes, true, "Do you start downloading?"},
        {1, 0, 0x99, 0, MsgAnswer::Yes, false, "Product Type mismatched (1)"},
        {2, 0, 0x99, 2, MsgAnswer::Yes, true, "Do you start downloading?"},
        // The unattended mode asks nothing.
        {0, 4, 0x36, 0, MsgAnswer::No, true, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        messages.Clear();
        host.runs.clear();
        AppState::ServiceMode() = c.serviceMode;
        AppState::AppMode() = c.appMode;
        host.current[0x002] = static_cast<std::uint8_t>(c.typeCode);
        host.current[0x003] = static_cast<std::uint8_t>(c.destination);
        if (c.appMode != 4) messages.QueueAnswer(c.confirm);
        EXPECT_EQ(RadioRoads::Download(host), c.written ? 1 : 0) << c.serviceMode << " " << c.typeCode;
        EXPECT_EQ(host.runs.size(), c.written ? 1u : 0u);
        EXPECT_EQ(messages.Last().text, c.last);
    }
}

TEST_F(RadioRoadsTest, SuccessReplacesTheImageAndFailureLeavesIt) {
    const CloneImage before = host.current;
    host.radio = [](CloneImage& radio) { radio[0x3FF] = 0x42; };
    host.results = {0};
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(RadioRoads::Download(host), 0);
    EXPECT_TRUE(host.current == before);
    EXPECT_EQ(host.refreshed, 0);

    host.doc.EditStateFlags().fill(1);
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(RadioRoads::Download(host), 1);
    EXPECT_EQ(host.current[0x3FF], 0x42);
    EXPECT_EQ(host.refreshed, 1);
    EXPECT_EQ(host.paneFocus, 1);
    EXPECT_EQ(host.pathCleared, 0);  // a write keeps the file name
    EXPECT_EQ(host.doc.EditStateFlags(), (std::array<int, 4>{}));
}

TEST_F(RadioRoadsTest, NarrowbandQuestionBeforeTheMandatoryYear) {
    MakeWideNarrowbandChannel();
    image.now = TestHost::MakeTime(2012, 6, 1, 12, 0);
    messages.QueueAnswer(MsgAnswer::Yes);  // download?
    messages.QueueAnswer(MsgAnswer::No);   // narrow them?
    EXPECT_EQ(RadioRoads::Download(host), 1);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(ItemMap::GetChannelWideNarrow(host.runs[0].image, 0), 0u);
    EXPECT_EQ(messages.Last().caption, "Download");
    EXPECT_NE(messages.Last().text.find("No : It will start downloading"), std::string::npos);

    host.runs.clear();
    messages.QueueAnswer(MsgAnswer::Yes);
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(RadioRoads::Download(host), 1);
    EXPECT_EQ(ItemMap::GetChannelWideNarrow(host.runs[0].image, 0), 2u);
    EXPECT_EQ(ItemMap::GetChannelWideNarrow(host.current, 0), 2u);
}

TEST_F(RadioRoadsTest, DecliningTheMandatoryNarrowingCancelsTheWrite) {
    MakeWideNarrowbandChannel();
    image.now = TestHost::MakeTime(2014, 1, 2, 8, 0);
    const CloneImage before = host.current;
    messages.QueueAnswer(MsgAnswer::Yes);
    messages.QueueAnswer(MsgAnswer::No);
    EXPECT_EQ(RadioRoads::Download(host), 0);
    EXPECT_TRUE(host.runs.empty());
    EXPECT_TRUE(host.current == before);
    EXPECT_NE(messages.Last().text.find("Do you start downloading them?"), std::string::npos);
    EXPECT_NE(messages.Last().text.find("was changed to Narrow"), std::string::npos);

    messages.QueueAnswer(MsgAnswer::Yes);
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(RadioRoads::Download(host), 1);
    EXPECT_EQ(ItemMap::GetChannelWideNarrow(host.runs.at(0).image, 0), 2u);
}

TEST_F(RadioRoadsTest, NarrowbandQuestionOnlyInNormalModeWithoutPermit) {
    MakeWideNarrowbandChannel();
    image.now = TestHost::MakeTime(2014, 1, 2, 8, 0);
    struct Case {
        int serviceMode;
        std::uint8_t permit;
        int year;
    };
    for (const Case& c : {Case{0, 1, 2014}, Case{1, 0, 2014}, Case{2, 0, 2014}, Case{0, 0, 2010}}) {
        AppState::ServiceMode() = c.serviceMode;
        host.current[0x2505] = c.permit;
        image.now = TestHost::MakeTime(c.year, 3, 1, 8, 0);
        host.runs.clear();
        messages.Clear();
        messages.QueueAnswer(MsgAnswer::Yes);
        EXPECT_EQ(RadioRoads::Download(host), 1) << c.serviceMode;
        EXPECT_EQ(messages.Count(), 1u) << c.serviceMode;
        EXPECT_EQ(ItemMap::GetChannelWideNarrow(host.runs.at(0).image, 0), 0u);
    }
}

TEST_F(RadioRoadsTest, ManufactureModeDownloadRunsWithNormalModes) {
    AppState::ServiceMode() = 2;
    AppState::AppMode() = 1;
    host.current[0x002] = 0x99;  // unknown model: only the relaxed checks pass it
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(RadioRoads::DownloadCommand(host), 0);
    EXPECT_EQ(messages.Last().text, "Product Type mismatched (1)");
    EXPECT_EQ(host.refreshed, 1);
    EXPECT_EQ(AppState::ServiceMode(), 2);
    EXPECT_EQ(AppState::AppMode(), 1);

    host.current[0x002] = 0x36;
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(RadioRoads::DownloadCommand(host), 1);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].serviceMode, 0);
    EXPECT_EQ(host.runs[0].appMode, 0);
    EXPECT_EQ(host.refreshed, 2);

    host.current[0x002] = 0x99;
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(RadioRoads::DownloadManuCommand(host), 1);
    EXPECT_EQ(host.runs.back().serviceMode, 2);

    AppState::ServiceMode() = 1;
    EXPECT_EQ(RadioRoads::DownloadManuCommand(host), 0);
    EXPECT_EQ(host.runs.size(), 2u);
}

TEST_F(RadioRoadsTest, UploadReplacesTheDocumentOnlyOnSuccess) {
    const CloneImage before = host.current;
    host.radio = [](CloneImage& radio) { radio[0x100] = 0x33; };
    host.results = {0, 1};
    EXPECT_EQ(RadioRoads::Upload(host), 0);
    EXPECT_TRUE(host.current == before);
    EXPECT_EQ(host.pathCleared, 0);
    EXPECT_EQ(host.rememberedFocus, 1);

    host.doc.EditStateFlags().fill(1);
    EXPECT_EQ(RadioRoads::Upload(host), 1);
    EXPECT_EQ(host.current[0x100], 0x33);
    EXPECT_EQ(host.pathCleared, 1);
    EXPECT_EQ(host.refreshed, 1);
    EXPECT_EQ(host.paneFocus, 1);
    EXPECT_EQ(host.doc.EditStateFlags(), (std::array<int, 4>{}));
    EXPECT_EQ(host.runs.at(0).operation, RadioOperation::Upload);
}

// The radio's data takes the place of changed data only once the user said
// so, at the same question Open and New ask: Cancel, and Yes with a save
// that did not happen, start nothing; Yes saves first, No gives the changes
// up. Unchanged data is not asked about.
TEST_F(RadioRoadsTest, UploadAsksBeforeItReplacesChangedData) {
    TempDir dir;
    const fs::path file = dir.path() / "radio.PDX";
    Fixtures::WriteImage(file, host.current);
    ASSERT_EQ(host.doc.OpenDocument(file.string()), 1);
    const auto edit = [&](std::uint8_t mark) {
        host.current[0x100] = mark;
        return host.current;
    };
    host.radio = [](CloneImage& radio) { radio[0x100] = 0x33; };
    struct Case {
        const char* name;
        bool withPath;  // the document still names its file
        int answer;
        bool started;
    };
    const Case cases[] = {
        {"Cancel", true, MsgAnswer::Cancel, false},
        {"Yes, Save As cancelled", false, MsgAnswer::Yes, false},
        {"Yes", true, MsgAnswer::Yes, true},
        {"No", true, MsgAnswer::No, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withPath) {
            ASSERT_EQ(host.doc.OpenDocument(file.string()), 1);
        } else {
            host.doc.ClearPath();
        }
        host.runs.clear();
        image.messages.clear();
        image.answer = c.answer;
        const CloneImage edited = edit(static_cast<std::uint8_t>(0x40 + (&c - cases)));
        EXPECT_EQ(RadioRoads::Upload(host), c.started ? 1 : 0);
        ASSERT_EQ(image.messages.size(), 1u);
        EXPECT_EQ(image.messages[0].text, c.withPath ? "Save changes to radio.PDX?" : "Save changes to <none>?");
        EXPECT_EQ(host.runs.size(), c.started ? 1u : 0u);
        EXPECT_EQ(host.current[0x100], c.started ? 0x33 : edited[0x100]);
        CloneImage saved;
        ASSERT_EQ(FileUtil::OpenRead(saved, file.string()), 1);
        EXPECT_EQ(saved[0x100] == edited[0x100], c.answer == MsgAnswer::Yes && c.withPath);
    }
    // Unchanged data of a file is replaced without a question.
    ASSERT_EQ(host.doc.OpenDocument(file.string()), 1);
    image.messages.clear();
    host.runs.clear();
    EXPECT_EQ(RadioRoads::Upload(host), 1);
    EXPECT_TRUE(image.messages.empty());
    EXPECT_EQ(host.runs.size(), 1u);
}

// The MDC1200 over-write choice lasts until the radio was read or written:
// the request of a write carries it, a failed command keeps it, a done one
// clears it.
TEST_F(RadioRoadsTest, OverWriteFlagsAreClearedOnlyByADoneReadOrWrite) {
    struct Case {
        const char* road;
        int (*run)(RoadHost&);
        bool asks;
    } cases[] = {{"Upload", &RadioRoads::Upload, false},
                 {"Download", &RadioRoads::DownloadCommand, true}};
    auto& flags = host.doc.Choices().mdc1200OverWrite;
    for (const Case& c : cases) {
        host.runs.clear();
        host.results = {0, 1};
        flags[0] = 1;
        flags[1] = 1;
        if (c.asks) messages.QueueAnswer(MsgAnswer::Yes);
        EXPECT_EQ(c.run(host), 0) << c.road;
        EXPECT_EQ(flags[0] + flags[1], 2) << c.road;
        if (c.asks) messages.QueueAnswer(MsgAnswer::Yes);
        EXPECT_EQ(c.run(host), 1) << c.road;
        ASSERT_EQ(host.runs.size(), 2u) << c.road;
        for (const auto& run : host.runs)
            EXPECT_EQ(run.mdc1200OverWrite, (std::array<bool, 2>{true, true})) << c.road;
        EXPECT_EQ(flags[0] + flags[1], 0) << c.road;
    }
}

// The ship mode's model information goes into the writes of the image it
// was applied to, a failed one and its retry, and no further.
TEST_F(RadioRoadsTest, TheShipModesPreparationGoesWithItsImageOnly) {
    AppState::AppMode() = 4;
    host.doc.Roads().unattendedPrepared = true;
    host.results = {0, 1, 1};
    EXPECT_EQ(RadioRoads::Download(host), 0);
    EXPECT_EQ(RadioRoads::Download(host), 1);
    EXPECT_EQ(RadioRoads::Download(host), 1);
    ASSERT_EQ(host.runs.size(), 3u);
    EXPECT_TRUE(host.runs[0].unattendedPrepared);
    EXPECT_TRUE(host.runs[1].unattendedPrepared);
    EXPECT_FALSE(host.runs[2].unattendedPrepared);
    // Another image forgets it.
    host.doc.Roads().unattendedPrepared = true;
    ASSERT_EQ(RadioRoads::Upload(host), 1);
    EXPECT_FALSE(host.doc.Roads().unattendedPrepared);
}

TEST_F(RadioRoadsTest, RecoveryAndAdjReturnRunOnAnErasedImageAfterTheirQuestion) {
    const CloneImage before = host.current;
    messages.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(RadioRoads::RadioRecoveryCommand(host, Cmd::RadioDataRecovery), 0);
    EXPECT_TRUE(host.runs.empty());
    EXPECT_EQ(messages.Last().text, "It starts to check the \"Error Code\".");
    EXPECT_EQ(messages.Last().caption, "Radio Data Recovery");

    messages.QueueAnswer(MsgAnswer::Ok);
    EXPECT_EQ(RadioRoads::RadioRecoveryCommand(host, Cmd::RadioDataRecovery), 1);
    messages.QueueAnswer(MsgAnswer::Ok);
    EXPECT_EQ(RadioRoads::RadioRecoveryCommand(host, Cmd::AdjReturnToDefault), 1);
    EXPECT_EQ(messages.Last().caption, "ADJ-Data Return to Default");
    ASSERT_EQ(host.runs.size(), 2u);
    EXPECT_EQ(host.runs[0].operation, RadioOperation::RadioDataRecovery);
    EXPECT_EQ(host.runs[1].operation, RadioOperation::AdjReturn);
    EXPECT_TRUE(host.runs[0].image == CloneImage{});
    EXPECT_TRUE(host.current == before);
}

// Each road asks for its operation with the programming password of the image
// the operation works on (the document's, or none for the erased image of a
// repair); only the write of an alignment backup goes as a recovery, not the
// write after it.
TEST_F(RadioRoadsTest, RequestsCarryTheirImagesPasswordAndOnlyTheBackupWriteIsARecovery) {
    host.current[CloneImage::BlockOffset(8, 0x1D0)] = 0xFB;  // bit 2 clear: a password is set
    host.current[CloneImage::BlockOffset(8, 0x1D1)] = 0x12;
    host.current[CloneImage::BlockOffset(8, 0x1D2)] = 0xAB;
    host.current[CloneImage::BlockOffset(8, 0x1D3)] = 0x3C;
    const std::array<int, 6> digits{1, 2, 0xA, 0xB, 3, 0xC};
    ASSERT_EQ(RadioRoads::Upload(host), 1);
    messages.QueueAnswer(MsgAnswer::Yes);
    ASSERT_EQ(RadioRoads::DownloadCommand(host), 1);
    messages.QueueAnswer(MsgAnswer::Ok);
    ASSERT_EQ(RadioRoads::RadioRecoveryCommand(host, Cmd::AdjReturnToDefault), 1);
    TempDir dir;
    const fs::path backup = dir.path() / "radio.adx";
    Fixtures::WriteImage(backup, host.current);
    host.backupFile = backup.string();
    messages.QueueAnswer(MsgAnswer::Ok);
    messages.QueueAnswer(MsgAnswer::Yes);
    ASSERT_EQ(RadioRoads::AlignmentRecovery(host), 1);
    messages.QueueAnswer(MsgAnswer::Yes);
    ASSERT_EQ(RadioRoads::DownloadCommand(host), 1);

    const struct {
        RadioOperation operation;
        bool password;
        bool recovery;
    } expected[] = {{RadioOperation::Upload, true, false},
                    {RadioOperation::Download, true, false},
                    {RadioOperation::AdjReturn, false, false},
                    {RadioOperation::Download, true, true},
                    {RadioOperation::Download, true, false}};
    ASSERT_EQ(host.runs.size(), std::size(expected));
    for (std::size_t i = 0; i < host.runs.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& run = host.runs[i];
        EXPECT_EQ(run.operation, expected[i].operation);
        EXPECT_EQ(run.password.flag, expected[i].password ? 0 : 1);
        if (expected[i].password) {
            EXPECT_EQ(run.password.digits, digits);
        }
        EXPECT_EQ(run.recovery, expected[i].recovery);
    }
}

// The backup leaves its place only when the write into its own radio
// retired it; the document then names it no more. Written into another
// radio, which keeps its own alignment, it stays: it is still the only
// record of its own radio's.
TEST_F(RadioRoadsTest, AlignmentRecoveryNeverDeletesTheBackupAndForgetsItsPathOnceRetired) {
    TempDir dir;
    const fs::path backup = dir.path() / "radio.adx";
    const fs::path retired = dir.path() / "Retired backups" / "radio.adx";
    struct Case {
        int question;  // the recovery question
        bool chosen;
        int confirm;  // "Do you start downloading?"
        int radioResult;
        bool retire;  // the write retires the file, as one into its own radio does
        bool gone;
    };
    const Case cases[] = {
        {MsgAnswer::Cancel, true, MsgAnswer::Yes, 1, false, false},
        {MsgAnswer::Ok, false, MsgAnswer::Yes, 1, false, false},
        {MsgAnswer::Ok, true, MsgAnswer::No, 1, false, false},
        {MsgAnswer::Ok, true, MsgAnswer::Yes, 0, false, false},
        {MsgAnswer::Ok, true, MsgAnswer::Yes, 1, false, false},
        {MsgAnswer::Ok, true, MsgAnswer::Yes, 1, true, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(retired.parent_path());
        Fixtures::WriteImage(backup, host.current);
        messages.QueueAnswer(c.question);
        messages.QueueAnswer(c.confirm);
        host.backupFile = c.chosen ? std::optional<std::string>(backup.string()) : std::nullopt;
        host.results = {c.radioResult};
        host.radio = [&](CloneImage&) {
            if (!c.retire) return;
            fs::create_directory(retired.parent_path());
            fs::rename(backup, retired);
        };
        host.runs.clear();
        host.pathCleared = 0;
        RadioRoads::AlignmentRecovery(host);
        EXPECT_EQ(!fs::exists(backup), c.gone) << c.question << c.chosen << c.confirm << c.radioResult << c.retire;
        EXPECT_EQ(fs::exists(retired), c.retire);
        // The document names no file that is gone.
        EXPECT_EQ(host.pathCleared, c.gone ? 1 : 0);
        const bool written = c.question == MsgAnswer::Ok && c.chosen && c.confirm == MsgAnswer::Yes;
        ASSERT_EQ(host.runs.size(), written ? 1u : 0u);
        if (written) {
            EXPECT_TRUE(host.runs[0].recovery);
        }
        messages.Clear();
    }
    EXPECT_EQ(host.askedFolders.back(), dir.path().string());
}

// Once its write ended, a recovery's backup file stays in its place, whole,
// unless the write into its own radio retired it (also past the
// serial-number question, the radio being of another data file now): a
// write into another radio leaves that radio's alignment alone, so the
// backup is still the only record of its own radio's.
TEST(RecoveryBackupRule, TheWritesOutcomeSettlesTheBackup) {
    using RadioRoads::BackupFate;
    struct Case {
        const char* name;
        bool succeeded;
        bool retiredByTheWrite;
        BackupFate fate;
    };
    const Case cases[] = {
        {"failed", false, false, BackupFate::Kept},
        {"into its own radio", true, true, BackupFate::Retired},
        {"into another radio", true, false, BackupFate::Kept},
    };
    CloneImage image;
    image.Fill(0x5A);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path backup = dir.path() / "AC051234_20260302_1407.adx";
        const fs::path retired = dir.path() / "Retired backups" / backup.filename();
        if (c.retiredByTheWrite) {
            fs::create_directory(retired.parent_path());
            Fixtures::WriteImage(retired, image);
        } else {
            Fixtures::WriteImage(backup, image);
        }
        EXPECT_EQ(RadioRoads::SettleRecoveryBackup(backup.string(), {c.succeeded}), c.fate);
        EXPECT_EQ(fs::exists(backup), c.fate == BackupFate::Kept);
        EXPECT_EQ(fs::exists(retired), c.retiredByTheWrite);
        if (c.fate == BackupFate::Kept) {
            CloneImage kept;
            ASSERT_EQ(FileUtil::OpenRead(kept, backup.string()), 1);
            EXPECT_TRUE(kept == image);
        }
    }
}
