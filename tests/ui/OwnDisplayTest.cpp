// The window tests' display servers (scripts/own-display.sh) kept in a pool:
// a command that passed leaves its server to the next command, which finds
// it as a new one would be (pointer at the centre); a failed command's
// server is never handed on; commands at the same time get servers of their
// own; stopping the pool stops its servers; a record whose processes are
// gone stops nothing, though their ids have come round to other processes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "BuildPaths.h"

namespace {

struct Result {
    int status = -1;
    std::string out;
};

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class OwnDisplayPool : public ::testing::Test {
  protected:
    void SetUp() override {
        char dir[] = "/tmp/zt-pool-test.XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        pool_ = dir;
    }
    void TearDown() override {
        Run("--stop-pool");
        std::filesystem::remove_all(pool_);
    }

    // Runs `script` through sh on a display of the pool; "--stop-pool" stops it.
    Result Run(const std::string& script) const {
        std::string command = "ZT_DISPLAY_POOL=" + Quote(pool_) + " " + Quote(std::string(BuildPaths::SourceDir())) +
                              "/scripts/own-display.sh ";
        command += script == "--stop-pool" ? script : "sh -c " + Quote(script);
        Result result;
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (!pipe) return result;
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::string pool_;
};

TEST_F(OwnDisplayPool, APassedCommandsServerGoesToTheNextAsANewOneWouldBe) {
    const Result first = Run("xprop -root -f ZT_MARK 8s -set ZT_MARK kept && xdotool mousemove 5 7 && echo $DISPLAY");
    ASSERT_EQ(first.status, 0) << first.out;
    const Result second = Run("xprop -root ZT_MARK; xdotool getmouselocation --shell; echo $DISPLAY");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find("ZT_MARK(STRING) = \"kept\""), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("X=683\nY=384\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find(first.out), std::string::npos) << "first on " << first.out << second.out;
}

TEST_F(OwnDisplayPool, AFailedCommandsServerIsNeverHandedOn) {
    const Result failed = Run("xprop -root -f ZT_MARK 8s -set ZT_MARK left && exit 3");
    EXPECT_EQ(failed.status, 3) << failed.out;
    const Result next = Run("xprop -root ZT_MARK");
    ASSERT_EQ(next.status, 0) << next.out;
    EXPECT_EQ(next.out.find("left"), std::string::npos) << next.out;
}

TEST_F(OwnDisplayPool, CommandsAtTheSameTimeGetServersOfTheirOwn) {
    const std::string fifo = pool_ + "/go";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Result held;
    // The first command holds its server until the fifo is written.
    std::thread first([&] { held = Run("echo $DISPLAY; read line < " + Quote(fifo)); });
    const Result second = Run("echo $DISPLAY > " + Quote(pool_ + "/second") + "; echo x > " + Quote(fifo));
    first.join();
    ASSERT_EQ(held.status, 0) << held.out;
    ASSERT_EQ(second.status, 0) << second.out;
    std::ifstream in(pool_ + "/second");
    std::string secondDisplay;
    std::getline(in, secondDisplay);
    EXPECT_FALSE(secondDisplay.empty());
    EXPECT_NE(held.out, secondDisplay + "\n");
}

TEST_F(OwnDisplayPool, StoppingThePoolStopsItsServers) {
    const Result used = Run("echo $DISPLAY");
    ASSERT_EQ(used.status, 0) << used.out;
    const std::string display = used.out.substr(0, used.out.find('\n'));
    EXPECT_EQ(std::system(("xprop -display " + display + " -root >/dev/null 2>&1").c_str()), 0);
    ASSERT_EQ(Run("--stop-pool").status, 0);
    EXPECT_NE(std::system(("xprop -display " + display + " -root >/dev/null 2>&1").c_str()), 0);
}

// Process ids come round again within a long test run: a kept server that
// died may have left its ids to other processes, which are not the pool's
// to stop, and its display to nobody.
TEST_F(OwnDisplayPool, AServerWhoseIdsWentToOtherProcessesIsReplacedAndTheyAreLeftRunning) {
    pid_t other = -1;
    char sleepName[] = "sleep", seconds[] = "300";
    char* argv[] = {sleepName, seconds, nullptr};
    ASSERT_EQ(posix_spawnp(&other, "sleep", nullptr, nullptr, argv, environ), 0);
    {
        // As a dead server's record would name them, on a display none serves.
        std::ofstream record(pool_ + "/0.display");
        record << other << ' ' << other << " :97 1366x768 1 1\n";
    }
    const Result used = Run("echo $DISPLAY");
    EXPECT_EQ(used.status, 0) << used.out;
    EXPECT_NE(used.out, ":97\n");
    EXPECT_EQ(kill(other, 0), 0) << "the pool stopped a process that was not its server";
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}

}  // namespace
