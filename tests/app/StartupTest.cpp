// The start-up's pieces: command line, settings read at start-up, recent
// files and the program's folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Fixtures.h"
#include "app/AppSettings.h"
#include "app/AppState.h"
#include "app/CommandLine.h"
#include "app/ProgramFolders.h"
#include "app/RecentFileList.h"
#include "image/FileUtil.h"
#include "image/TestHost.h"
#include "profile/SettingsFile.h"
#include "ui/MainItems.h"

namespace fs = std::filesystem;

TEST(CommandLine, FileNameAndFolderOptionsByMode) {
    struct Case {
        std::vector<std::string> words;
        int appMode, serviceMode;
        std::string file, cxx, html, modelInfo, result;
    };
    // Only the rows in mode 4 take name=folder words as options; in mode 0 "MODELINFO=/tmp/mi" is
    // simply the file name. Words with a leading dash are passed over and the first other word
    // becomes the file, so "/p" wins over both .PDX names. Option names match in any case and also
    // inside a word: "cxx=modelinfo=/m" sets the cxx folder to all that follows its "=" and the
    // model info folder to "/m".
    const Case cases[] = {
        {{}, 0, 0, "", "", "", "", ""},
        {{"radio.PDX"}, 0, 0, "radio.PDX", "", "", "", ""},
        {{"-unknown", "/p", "radio.PDX", "second.PDX"}, 0, 0, "/p", "", "", "", ""},
        {{"-dde", "a.PDX"}, 0, 0, "a.PDX", "", "", "", ""},
        {{"MODELINFO=/tmp/mi"}, 0, 0, "MODELINFO=/tmp/mi", "", "", "", ""},
        {{"MODELINFO=/tmp/mi", "data.PDX"}, 4, 0, "data.PDX", "", "", "/tmp/mi", ""},
        {{"cxx=/tmp/cx", "Html=/h", "result=/r/"}, 4, 0, "", "/tmp/cx", "/h", "", "/r/"},
        {{"cxx=modelinfo=/m"}, 4, 0, "", "modelinfo=/m", "", "/m", ""},
        {{"-flag", "x.PDX"}, 4, 1, "x.PDX", "", "", "", ""},
    };
    for (const auto& c : cases) {
        CommandLineInfo info;
        info.Parse(c.words, c.appMode, c.serviceMode);
        // The first word tells the rows apart in a failure message. An empty list has no front()
        // to ask for.
        const std::string label = c.words.empty() ? "(none)" : c.words.front();
        EXPECT_EQ(info.FileName, c.file) << label;
        // The command is FileOpen exactly when a file name was found.
        EXPECT_EQ(info.Command == CommandLineInfo::ShellCommand::FileOpen, !c.file.empty()) << label;
        EXPECT_EQ(info.CxxFolder, c.cxx) << label;
        EXPECT_EQ(info.HtmlFolder, c.html) << label;
        EXPECT_EQ(info.ModelInfoFolder, c.modelInfo) << label;
        EXPECT_EQ(info.ResultFolder, c.result) << label;
    }
}

TEST(CommandLine, ModeOptions) {
    struct Case {
        std::vector<std::string> words;
        int appMode, serviceMode;
        std::vector<std::string> rest;
        bool wrong;
    };
    // Mode words are taken out in any order and the others stay in `rest` in their order. A value
    // that is missing or out of range leaves its mode at 0 and sets the error, but the words after
    // it are still read: "--app-mode=" followed by "x" leaves "x" in `rest`. An unknown word with
    // a dash is kept and is an error as well, except in the row with app mode 4 and service mode
    // 1; with app mode 4 alone "-flag" is wrong.
    const Case cases[] = {
        {{}, 0, 0, {}, false},
        {{"--app-mode=1", "a.PDX"}, 1, 0, {"a.PDX"}, false},
        {{"--service-mode=2", "--app-mode=3"}, 3, 2, {}, false},
        {{"--app-mode=4", "cxx=/c", "--service-mode=1", "-line-tool-flag"},
         4,
         1,
         {"cxx=/c", "-line-tool-flag"},
         false},
        {{"--app-mode=5"}, 0, 0, {}, true},
        {{"--service-mode=3"}, 0, 0, {}, true},
        {{"--app-mode=", "x"}, 0, 0, {"x"}, true},
        {{"--app-mode=-1"}, 0, 0, {}, true},
        {{"--appmode=1"}, 0, 0, {"--appmode=1"}, true},
        {{"-dde", "a.PDX"}, 0, 0, {"-dde", "a.PDX"}, true},
        {{"--app-mode=4", "-flag"}, 4, 0, {"-flag"}, true},
    };
    for (const auto& c : cases) {
        const ModeOptions m = ParseModeOptions(c.words);
        const std::string label = c.words.empty() ? "(none)" : c.words.front();
        EXPECT_EQ(m.appMode, c.appMode) << label;
        EXPECT_EQ(m.serviceMode, c.serviceMode) << label;
        EXPECT_EQ(m.rest, c.rest) << label;
        // The error text is printed with the label, so a row that fails unexpectedly says what the
        // parser objected to.
        EXPECT_EQ(!m.error.empty(), c.wrong) << label << ": " << m.error;
    }
    // Only these phrases are looked for, so the rest of the usage text can be reworded freely.
    const std::string usage = UsageText("pardex");
    for (const char* word :
         {"--app-mode=N", "--service-mode=N", "4 the unattended ship mode", "2 Manufacture Mode"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(CommandLine, FolderOptionsGetTheirSeparators) {
    CommandLineInfo info;
    // Two of the four folders are given a closing slash: "/tmp/mi" gains one and "/tmp/res/" keeps
    // the one it has. The cxx and html folders are stored as they were typed.
    info.Parse({"modelinfo=/tmp/mi", "result=/tmp/res/", "cxx=/tmp/cx", "html=/tmp/h"}, 4, 0);
    ApplyFolderOptions(info);
    EXPECT_EQ(AppState::Folders().modelInfo, "/tmp/mi/");
    EXPECT_EQ(AppState::Folders().result, "/tmp/res/");
    EXPECT_EQ(AppState::Folders().cxx, "/tmp/cx");
    EXPECT_EQ(AppState::Folders().html, "/tmp/h");
    EXPECT_EQ(ResultLog::ResultFolder(), "/tmp/res/");
    // The folders live in the shared application state. Applying an empty command line clears what
    // was set above, so the paths do not reach later tests.
    ApplyFolderOptions(CommandLineInfo{});
    EXPECT_EQ(AppState::Folders().modelInfo, "");
}

// Gives each test a settings file of its own in a temporary folder, so that nothing is read from
// or written to the user's settings.
class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override { SetProfilePath(dir.path() / "pardex.xml"); }
    // Runs before the members are destroyed, so the settings path is dropped while the temporary
    // folder still exists.
    void TearDown() override { SetProfilePath({}); }
    TestHost host;
    TempDir dir;
};

TEST_F(ProfileTest, AppSettingsWithTheirFallbacks) {
    // The settings file is still empty here, so the values below are the fallbacks.
    AppSettings::LoadAppSettings();
    EXPECT_EQ(AppState::Link().baudRate, 230400);
    EXPECT_EQ(AppState::Link().cableType, 1);
    EXPECT_EQ(AppState::Link().port, "");
    // No rate kept yet: the one in force is the cable's.
    EXPECT_FALSE(AppState::Link().rateChosen);
    // The stored fallback is 230400, yet the rate in force is 38400: as long as no rate has been
    // chosen, the cable type decides.
    EXPECT_EQ(AppState::Link().RateInForce(), 38400);
    // The default passed here is empty, so this text must have been stored by loading the
    // settings.
    EXPECT_EQ(GetProfileString("Spl21", "SplitterPosition", ""), "506,275,");

    // 9600 is not a listed rate. Loading turns it into 38400, and it still counts as a chosen
    // rate.
    WriteProfileInt("Configure", "BaudRate", 9600);
    WriteProfileInt("Configure", "ComType", 3);
    WriteProfileString("Configure", "ComPort", "/dev/ttyUSB1");
    // This position replaces the one the first load stored under Spl21, as the check below the
    // next load shows.
    WriteProfileString("Spl3A", "SplitterPosition", "400,300,");
    AppSettings::LoadAppSettings();
    EXPECT_EQ(AppState::Link().baudRate, 38400);
    EXPECT_TRUE(AppState::Link().rateChosen);
    EXPECT_EQ(AppState::Link().RateInForce(), 38400);
    EXPECT_EQ(AppState::Link().cableType, 3);
    EXPECT_EQ(AppState::Link().port, "/dev/ttyUSB1");
    EXPECT_EQ(GetProfileString("Spl21", "SplitterPosition", ""), "400,300,");

    WriteProfileString("Configure", "ComPort", "1");  // an old port number names no device
    // A listed rate passes through unchanged, unlike the 9600 above.
    WriteProfileInt("Configure", "BaudRate", 115200);
    AppSettings::LoadAppSettings();
    EXPECT_EQ(AppState::Link().port, "");
    EXPECT_EQ(AppState::Link().baudRate, 115200);
    EXPECT_EQ(AppSettings::PreviewPageCount(), 0);
}

TEST_F(ProfileTest, ColumnGroupsWrittenAtExitAreReadBackAtStartUp) {
    // The visible flags sit in a table shared by the whole program. They are reset before the test
    // so that the two zeros stand out, and again after it so that no later test finds columns
    // hidden.
    MainItems::ResetVisible();
    // Item_CONV1 (W/N) and Item_CONV6 (Power) hidden at the last exit.
    WriteProfileInt("MainItem", "Item_CONV1", 0);
    WriteProfileInt("MainItem", "Item_CONV6", 0);
    AppSettings::LoadAppSettings();
    for (const MainItemRow& row : MainItems::Table()) {
        // A row with command -1 closes the table.
        if (row.commandId == -1) break;
        if (MainItems::LastColumn(row) == 0) continue;
        // Counted from the first command, so 1 and 6 are the numbers in the two Item_CONV keys
        // written above.
        const int n = row.commandId - MainItems::FirstCommand;
        EXPECT_EQ(row.visible, (n == 1 || n == 6) ? 0 : 1) << n;
    }
    MainItems::ResetVisible();
}

TEST_F(ProfileTest, RecentFilesKeepFourAndForgetRemovedEntries) {
    RecentFileList list;
    // The newest path goes to the front and the fifth pushes out the oldest, leaving 5, 4, 3, 2.
    // Adding 3 again moves it instead of doubling it: 3, 5, 4, 2.
    for (const char* path : {"/d/1.PDX", "/d/2.PDX", "/d/3.PDX", "/d/4.PDX", "/d/5.PDX", "/d/3.PDX"})
        list.Add(path);
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(list[0], "/d/3.PDX");
    EXPECT_EQ(list[1], "/d/5.PDX");
    EXPECT_EQ(list[3], "/d/2.PDX");
    list.WriteList();

    RecentFileList read;
    read.ReadList();
    ASSERT_EQ(read.Count(), 4u);
    EXPECT_EQ(read[0], "/d/3.PDX");

    // A removed (dead) entry must not come back at the next start.
    read.Remove(3);
    // Removed from the back, because taking out entry 2 first would move the last entry down to
    // its place. The paths ending in 3 and 5 remain.
    read.Remove(2);
    read.WriteList();
    // The keys count from 1, so entry 0 is File1. Writing the shorter list must also empty the
    // keys past its end, or the next read would bring the old paths back.
    EXPECT_EQ(GetProfileString("RecentFileList", "File4", ""), "");
    EXPECT_EQ(GetProfileString("RecentFileList", "File1", ""), "/d/3.PDX");
    RecentFileList again;
    again.ReadList();
    EXPECT_EQ(again.Count(), 2u);
}

TEST(RecentFiles, DisplayNamesFitThirtyCharacters) {
    struct Case {
        std::string path, expected;
    };
    // A path that fits is left alone. A longer one keeps its first folder and as many of the last
    // ones as fit: "/home/.../site/radio.PDX" has 24 characters, and "/radios" would make it 31.
    // In the last case "/home/.../" before the 25 characters of the name would make 35, so the
    // name stands alone.
    const Case cases[] = {
        {"/home/u/radio.PDX", "/home/u/radio.PDX"},
        {"/home/user/projects/radios/site/radio.PDX", "/home/.../site/radio.PDX"},
        {"/home/user/a/b/c/averyveryverylongname.PDX", "averyveryverylongname.PDX"},
    };
    for (const auto& c : cases) {
        const auto shown = RecentFileList::Abbreviate(c.path, 30);
        EXPECT_EQ(shown, c.expected);
        EXPECT_LE(shown.size(), 30u);
    }
}

namespace {

// The variables that choose the folders a program writes into, put back as
// they were when the test ends, also when it ends at a failed assertion.
class FolderVariables {
  public:
    // The values are copied, since the text getenv points to may change with the next setenv. A
    // variable that is not set keeps an empty optional, which is not the same as one set to an
    // empty text.
    FolderVariables() {
        for (Saved& v : saved_)
            if (const char* value = std::getenv(v.name)) v.value = value;
    }
    // A variable that was missing is removed again and not set to an empty text, because a program
    // can tell the two apart.
    ~FolderVariables() {
        for (const Saved& v : saved_)
            if (v.value)
                setenv(v.name, v.value->c_str(), 1);
            else
                unsetenv(v.name);
    }
    // Not copyable: a second object would put the variables back a second time, at the end of its
    // own life.
    FolderVariables(const FolderVariables&) = delete;
    FolderVariables& operator=(const FolderVariables&) = delete;

  private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    Saved saved_[3] = {{"XDG_CONFIG_HOME", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
};

}  // namespace

TEST(ProgramFolders, WrittenFilesGoBesideTheProgramOrIntoXdgFolders) {
    TempDir dir;
    // A program folder that does not exist cannot be written into, which forces the choice of the
    // XDG folders below.
    const fs::path missing = dir.path() / "not-there";
    const FolderVariables saved;

    using ProgramFolders::Purpose;
    // A writable program folder is used as it is, with no "pardex" folder added to it.
    EXPECT_EQ(ProgramFolders::WritableFolder(Purpose::Settings, dir.path(), "pardex"), dir.path());

    setenv("XDG_CONFIG_HOME", (dir.path() / "cfg").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    EXPECT_EQ(ProgramFolders::WritableFolder(Purpose::Settings, missing, "pardex"),
              dir.path() / "cfg/pardex");
    EXPECT_EQ(ProgramFolders::WritableFolder(Purpose::Data, missing, "pardex"), dir.path() / "data/pardex");
    // Asking for the folder also creates it, together with the missing "cfg" above it.
    EXPECT_TRUE(fs::is_directory(dir.path() / "cfg/pardex"));

    // The XDG rules accept absolute paths only, so a relative value counts as not set. Both
    // purposes then fall back to their usual places under HOME, one because its value is ignored
    // and the other because it is unset.
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (dir.path() / "home").c_str(), 1);
    EXPECT_EQ(ProgramFolders::WritableFolder(Purpose::Settings, missing, "pardex"),
              dir.path() / "home/.config/pardex");
    EXPECT_EQ(ProgramFolders::WritableFolder(Purpose::Data, missing, "pardex"),
              dir.path() / "home/.local/share/pardex");
}

// An installed program (its data in <prefix>/share/pardex) writes into the
// XDG folders and opens its file dialogs at home even when its bin folder is
// writable; a program run from a folder of its own (a build folder, its bin
// folder too) writes beside itself.
TEST(ProgramFolders, AnInstalledProgramWritesIntoTheXdgFoldersAndOpensAtHome) {
    TempDir dir;
    const fs::path installed = dir.path() / "prefix/bin", build = dir.path() / "build",
                   buildBin = dir.path() / "build/bin";
    // The share/pardex folder next to "prefix/bin" is what marks that program as installed.
    // "build/bin" has the same folder name but no such neighbour.
    for (const fs::path& folder : {installed, dir.path() / "prefix/share/pardex", buildBin})
        fs::create_directories(folder);
    const FolderVariables saved;
    setenv("XDG_CONFIG_HOME", (dir.path() / "cfg").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    fs::create_directories(dir.path() / "home");
    setenv("HOME", (dir.path() / "home").c_str(), 1);

    using ProgramFolders::Purpose;
    const struct {
        fs::path program;
        bool installed;
        fs::path settings, data, documents;
    } cases[] = {
        {installed, true, dir.path() / "cfg/pardex", dir.path() / "data/pardex", dir.path() / "home"},
        {build, false, build, build, build},
        {buildBin, false, buildBin, buildBin, buildBin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.string());
        // Makes sure that even the installed program's folder can be written into; otherwise the
        // XDG folders could be chosen for lack of permission, and the case would prove nothing.
        ASSERT_TRUE(ProgramFolders::IsWritableFolder(c.program));
        EXPECT_EQ(ProgramFolders::IsInstalled(c.program), c.installed);
        EXPECT_EQ(ProgramFolders::WritableFolder(Purpose::Settings, c.program, "pardex"), c.settings);
        EXPECT_EQ(ProgramFolders::WritableFolder(Purpose::Data, c.program, "pardex"), c.data);
        EXPECT_EQ(ProgramFolders::DocumentFolder(c.program), c.documents);
    }
}

TEST(ProgramFolders, ShippedDataBesideTheProgramOrInTheShareFolder) {
    // A program in a "bin" folder gets share/pardex beside that folder as a second place, after
    // its own. One in a folder of another name gets its own folder only. The comparison covers the
    // order too.
    EXPECT_EQ(ProgramFolders::ShippedDataFolders("/opt/x/bin"),
              (std::vector<fs::path>{"/opt/x/bin", "/opt/x/share/pardex"}));
    EXPECT_EQ(ProgramFolders::ShippedDataFolders("/build/tests"), std::vector<fs::path>{"/build/tests"});
}
