// The window tests' display servers (scripts/own-display.sh) kept in a pool:
// a command that passed leaves its server to the next command, which finds
// it as a new one would be (pointer at the centre); a failed command's
// server is never handed on; commands at the same time get servers of their
// own; stopping the pool stops its servers; a record whose processes are
// gone stops nothing, though their ids have come round to other processes;
// a display outlives a client that leaves before its window manager comes.
#include <gtest/gtest.h>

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
#include "ShellCommand.h"

namespace {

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

    // Runs `script` through sh on a display of the pool; "--stop-pool" stops
    // it. `env` sets variables for the script.
    ShellCommand Run(const std::string& script, const std::string& env = "") const {
        std::string command = env + " ZT_DISPLAY_POOL=" + Quote(pool_) + " " +
                              Quote(std::string(BuildPaths::SourceDir())) + "/scripts/own-display.sh ";
        command += script == "--stop-pool" ? script : "sh -c " + Quote(script);
        return ShellCommand::Run(command);
    }

    std::string pool_;
};

TEST_F(OwnDisplayPool, APassedCommandsServerGoesToTheNextAsANewOneWouldBe) {
    const ShellCommand first = Run("xprop -root -f ZT_MARK 8s -set ZT_MARK kept && xdotool mousemove 5 7 && echo $DISPLAY");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const ShellCommand second = Run("xprop -root ZT_MARK; xdotool getmouselocation --shell; echo $DISPLAY");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("ZT_MARK(STRING) = \"kept\""), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("X=683\nY=384\n"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find(first.output), std::string::npos) << "first on " << first.output << second.output;
}

TEST_F(OwnDisplayPool, AFailedCommandsServerIsNeverHandedOn) {
    const ShellCommand failed = Run("xprop -root -f ZT_MARK 8s -set ZT_MARK left && exit 3");
    EXPECT_EQ(failed.exitCode, 3) << failed.output;
    const ShellCommand next = Run("xprop -root ZT_MARK");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.output.find("left"), std::string::npos) << next.output;
}

TEST_F(OwnDisplayPool, CommandsAtTheSameTimeGetServersOfTheirOwn) {
    const std::string fifo = pool_ + "/go";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ShellCommand held;
    // The first command holds its server until the fifo is written.
    std::thread first([&] { held = Run("echo $DISPLAY; read line < " + Quote(fifo)); });
    const ShellCommand second = Run("echo $DISPLAY > " + Quote(pool_ + "/second") + "; echo x > " + Quote(fifo));
    first.join();
    ASSERT_EQ(held.exitCode, 0) << held.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    std::ifstream in(pool_ + "/second");
    std::string secondDisplay;
    std::getline(in, secondDisplay);
    EXPECT_FALSE(secondDisplay.empty());
    EXPECT_NE(held.output, secondDisplay + "\n");
}

// The kept server is known by a mark on its root window, not by its display
// number: once it has stopped, a server another program starts may take the
// number at once (seen with test runs side by side on one machine).
TEST_F(OwnDisplayPool, StoppingThePoolStopsItsServers) {
    const std::string mark = "kept-in-" + std::filesystem::path(pool_).filename().string();
    const ShellCommand used = Run("xprop -root -f ZT_MARK 8s -set ZT_MARK " + mark + " && echo $DISPLAY");
    ASSERT_EQ(used.exitCode, 0) << used.output;
    const std::string display = used.output.substr(0, used.output.find('\n'));
    const auto served = [&display, &mark] {
        const ShellCommand root = ShellCommand::Run("xprop -display " + display + " -root ZT_MARK 2>&1");
        return root.exitCode == 0 && root.output.find('"' + mark + '"') != std::string::npos;
    };
    EXPECT_TRUE(served()) << display;
    ASSERT_EQ(Run("--stop-pool").exitCode, 0);
    EXPECT_FALSE(served()) << display;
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
    const ShellCommand used = Run("echo $DISPLAY");
    EXPECT_EQ(used.exitCode, 0) << used.output;
    EXPECT_NE(used.output, ":97\n");
    EXPECT_EQ(kill(other, 0), 0) << "the pool stopped a process that was not its server";
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}

// A server that ends before it serves fails the command at once, with what
// the server said, and leaves nothing for the next command.
TEST_F(OwnDisplayPool, AServerThatEndsBeforeItServesSaysWhy) {
    const std::string fake = pool_ + "/fake";
    std::filesystem::create_directory(fake);
    {
        std::ofstream server(fake + "/Xvfb");
        server << "#!/bin/sh\necho 'Fatal server error: no screens found' >&2\nexit 1\n";
    }
    std::filesystem::permissions(fake + "/Xvfb", std::filesystem::perms::owner_all);
    const ShellCommand failed = Run("echo has-run", "PATH=" + Quote(fake) + ":\"$PATH\"");
    EXPECT_EQ(failed.exitCode, 1) << failed.output;
    EXPECT_NE(failed.output.find("own-display: the display server did not start"), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("no screens found"), std::string::npos) << failed.output;
    EXPECT_EQ(failed.output.find("has-run"), std::string::npos) << failed.output;
    const ShellCommand next = Run("echo $DISPLAY");
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

// A server resets when its last client leaves, unless told not to: a check
// that connected and left before the window manager came in once made the
// window manager's own connection fail during the reset. Here a client sets
// a mark and leaves just before the window manager starts; the display keeps
// the mark.
TEST_F(OwnDisplayPool, AClientLeavingBeforeTheWindowManagerDoesNotResetTheDisplay) {
    const ShellCommand real = ShellCommand::Run("command -v openbox");
    ASSERT_EQ(real.exitCode, 0) << real.output;
    const std::string fake = pool_ + "/fake";
    std::filesystem::create_directory(fake);
    {
        std::ofstream wm(fake + "/openbox");
        wm << "#!/bin/sh\nxprop -root -f ZT_MARK 8s -set ZT_MARK early\nexec "
           << real.output.substr(0, real.output.find('\n')) << " \"$@\"\n";
    }
    std::filesystem::permissions(fake + "/openbox", std::filesystem::perms::owner_all);
    const ShellCommand used = Run("xprop -root ZT_MARK", "PATH=" + Quote(fake) + ":\"$PATH\"");
    ASSERT_EQ(used.exitCode, 0) << used.output;
    EXPECT_NE(used.output.find("\"early\""), std::string::npos) << used.output;
}

// A display offers no GLX, so neither its server nor a GTK program on it
// loads the software GL renderer, whose start moves its thread onto every
// processor in turn: a loaded machine once left a server for minutes on a
// busy processor outside its own set. Kept servers are checked too.
TEST_F(OwnDisplayPool, ADisplayOffersNoGlx) {
    for (const char* server : {"new", "kept"}) {
        const ShellCommand listed = Run("xdpyinfo");
        ASSERT_EQ(listed.exitCode, 0) << server << ": " << listed.output;
        EXPECT_NE(listed.output.find("RANDR"), std::string::npos) << server << ": " << listed.output;
        EXPECT_EQ(listed.output.find("GLX"), std::string::npos) << server << ": " << listed.output;
    }
}

}  // namespace
