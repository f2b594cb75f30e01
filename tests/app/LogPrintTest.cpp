/*
 * Tests the log from outside: each test writes an ini file into a scratch folder, starts the log
 * from it, prints lines and reads the resulting files back. InitLog must come first, since it sets
 * each channel's level and file, and its result of 1 or 0 tells whether logging started. Printing
 * goes through static functions, so the settings are shared by the whole process and have to be
 * reset between tests. The checks cover level filtering, the exact line format, separate channel
 * files, names that lead out of the log folder, and printing from several threads.
 */
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "Fixtures.h"
#include "Version.h"
#include "app/LogPrint.h"
#include "app/VersionText.h"
#include "image/TestHost.h"

namespace fs = std::filesystem;

namespace {

class LogTest : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so the log lets go of its settings while
    // the scratch folder still exists.
    void TearDown() override { LogPrint::Reset(); }
    int Init(const std::string& ini) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // InitLog reads it. Binary mode keeps \n and \r\n as each test wrote them. An empty `ini`
        // writes nothing and leaves a file from an earlier call in place.
        if (!ini.empty()) std::ofstream(dir.path() / "PX_LOG.ini", std::ios::binary) << ini;
        return LogPrint::InitLog(dir.path() / "PX_LOG.ini", dir.path());
    }
    std::string Log(const std::string& name = "px.log") { return Fixtures::ReadBytes(dir.path() / name); }
    static int Lines(const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    TempDir dir;
};

}  // namespace

TEST_F(LogTest, SilentWithoutConfiguration) {
    // No ini file, a level without a file name, and a file name without a level: a channel needs
    // both to write.
    const char* configs[] = {"", "[LOG_INFO]\r\nLOG_LEVEL0=3\r\n", "[LOG_INFO]\r\nDEF_LOG_NAME=px.log\r\n"};
    for (const char* ini : configs) {
        fs::remove(dir.path() / "PX_LOG.ini");
        Init(ini);
        PX_LOG("hello %d", 1);
        EXPECT_TRUE(fs::is_empty(dir.path()) || !fs::exists(dir.path() / "px.log")) << ini;
    }
    fs::remove(dir.path() / "PX_LOG.ini");
    EXPECT_EQ(Init(""), 0);
}

TEST_F(LogTest, LevelsDecideWhatAChannelRecords) {
    // Lower-case names, spaces around the equals sign and bare \n line ends must be accepted too.
    ASSERT_EQ(Init("[log_info]\ndef_log_name = px.log\nLOG_LEVEL0=2\n"), 1);
    EXPECT_EQ(Log(), "");  // the first line is a [D1] line: not recorded at level 2
    LogPrint::Printf(0, 3, "f.cpp", 1, "F", "debug");
    LogPrint::Printf(0, 2, "f.cpp", 2, "F", "warning");
    LogPrint::Printf(0, 1, "f.cpp", 3, "F", "error");
    // Level 2 admits 1 and 2 only; 7 and 0 lie outside the range of levels and are dropped, which
    // leaves two lines.
    LogPrint::Printf(0, 7, "f.cpp", 4, "F", "beyond");
    LogPrint::Printf(0, 0, "f.cpp", 5, "F", "below");
    const auto text = Log();
    EXPECT_EQ(Lines(text), 2);
    EXPECT_NE(text.find("[WR] warning"), std::string::npos);
    EXPECT_NE(text.find("[ER] error"), std::string::npos);
}

TEST_F(LogTest, LineFormatAndFirstLine) {
    ASSERT_EQ(Init("[LOG_INFO]\r\nDEF_LOG_NAME=px.log\r\nLOG_LEVEL0=6\r\n"), 1);
    LogPrint::Printf(0, 6, "/src/radio.cpp", 42, "Radio::Read", "value %s=%d", "x", 7);
    const auto text = Log();
    ASSERT_EQ(Lines(text), 2);
    // The first line names the program's version, as the About box shows it,
    // and the whole version of the build.
    const std::string header = "[Ver." + ProgramVersionText() + "][Inner Ver." ZT_VERSION_TEXT "]";
    ASSERT_NE(text.find(header), std::string::npos) << text;
    // regex_match must consume the whole text, so an extra line or a missing \r fails. The
    // versions are matched by shape only; the search above checks their values.
    const std::regex line(
        R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3} \[D1\] \*{14}The log output begins\.\[Ver\.[0-9.]+\]\[Inner Ver\.[0-9.]+\] \*{17} )"
        R"(\(File:\[[^\]]*\] Line:\[\d+\]\) HLogPrint::InitLog\r\n)"
        R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3} \[D4\] value x=7 \(File:\[/src/radio\.cpp\] Line:\[42\]\) Radio::Read\r\n)");
    EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST_F(LogTest, ChannelsHaveTheirOwnFilesAndOutOfRangeChannelsAreIgnored) {
    ASSERT_EQ(Init("[LOG_INFO]\nDEF_LOG_NAME=px.log\nLOG_LEVEL0=3\nLOG_LEVEL7=3\nLOG_NAME7=seven.log\n"), 1);
    LogPrint::Printf(7, 3, "f", 1, "F", "to seven");
    LogPrint::Printf(3, 3, "f", 1, "F", "channel without level");
    LogPrint::Printf(-1, 3, "f", 1, "F", "negative");
    LogPrint::Printf(100, 3, "f", 1, "F", "hundred");
    LogPrint::Print(12345, 3, "f", 1, "F", "far");
    // The opening line goes to channel 0 alone, so seven.log holds just its own message.
    EXPECT_EQ(Lines(Log()), 1);  // only the first line
    EXPECT_EQ(Lines(Log("seven.log")), 1);
    EXPECT_NE(Log("seven.log").find("to seven"), std::string::npos);
    EXPECT_EQ(LogPrint::ChannelFile(7), dir.path() / "seven.log");
    EXPECT_EQ(LogPrint::ChannelFile(3), fs::path());
    EXPECT_EQ(LogPrint::ChannelFile(100), fs::path());
}

TEST_F(LogTest, NamesLeadingOutOfTheLogFolderLeaveTheirChannelSilent) {
    // The log folder lies one level below the scratch folder, so "../parent.log" and
    // "sub/../../climb.log" would both land in the scratch folder, where the test can look for
    // them.
    const fs::path logs = dir.path() / "logs";
    fs::create_directories(logs);
    const std::string absolute = (dir.path() / "absolute.log").string();
    std::ofstream(dir.path() / "PX_LOG.ini", std::ios::binary)
        << "[LOG_INFO]\nDEF_LOG_NAME=px.log\nLOG_LEVEL0=3\nLOG_LEVEL1=3\nLOG_LEVEL2=3\nLOG_LEVEL3=3\n"
        << "LOG_LEVEL4=3\nLOG_NAME1=../parent.log\nLOG_NAME2=" << absolute
        << "\nLOG_NAME3=sub/../../climb.log\nLOG_NAME4=.\n";
    // Refused names do not make the start fail: channel 0 still opens and gets its first line.
    ASSERT_EQ(LogPrint::InitLog(dir.path() / "PX_LOG.ini", logs), 1);
    EXPECT_EQ(LogPrint::ChannelFile(0), logs / "px.log");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(LogPrint::ChannelFile(n), fs::path()) << n;
        LogPrint::Printf(n, 3, "f", 1, "F", "channel %d", n);
    }
    EXPECT_FALSE(fs::exists(dir.path() / "parent.log"));
    EXPECT_FALSE(fs::exists(dir.path() / "absolute.log"));
    EXPECT_FALSE(fs::exists(dir.path() / "climb.log"));
    EXPECT_EQ(Lines(Log("logs/px.log")), 1);
}

TEST_F(LogTest, LinesOfThreadsStayWhole) {
    ASSERT_EQ(Init("[LOG_INFO]\nDEF_LOG_NAME=px.log\nLOG_LEVEL0=3\n"), 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                PX_LOG("thread %d line %d %s", t, i, std::string(200, 'a' + t).c_str());
        });
    // All writers must have finished before the file is read, or the count could fall short.
    for (auto& thread : threads) thread.join();
    const auto text = Log();
    // 4 threads with 50 lines each, plus the opening line.
    EXPECT_EQ(Lines(text), 201);
    std::istringstream lines(text);
    std::string line;
    // The back-reference demands 199 more of the first letter, 200 in all, so a line mixed with
    // another thread's text or cut short fails. getline strips only \n, hence the final \r.
    const std::regex whole(R"(.* \[D1\] (thread \d line \d+ ([a-d])\2{199}|\*+The log.*) \(File:.*\r)");
    while (std::getline(lines, line)) EXPECT_TRUE(std::regex_match(line, whole)) << line;
}
