// The instance lock: held by one process at a time, seen by every other, and
// given up with its holder's process however that ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/SingleInstance.h"
#include "image/TestHost.h"

namespace {

// A process that takes the lock in `folder`, answers whether it got it and
// holds it until End. With `crash` it then ends without removing the file.
struct Holder {
    Holder(const std::filesystem::path& folder, bool crash) {
        int up[2], down[2];
        EXPECT_EQ(pipe(up), 0);
        EXPECT_EQ(pipe(down), 0);
        pid = fork();
        if (pid == 0) {
            close(up[0]);
            close(down[1]);
            auto holder = std::make_unique<SingleInstance>("pardex", folder);
            const char answer = holder->AnotherIsRunning() ? 'n' : 'y';
            if (write(up[1], &answer, 1) != 1) _exit(2);
            char byte;
            while (read(down[0], &byte, 1) > 0) {
            }
            // A crash runs no destructor: the file stays behind.
            if (!crash) holder.reset();
            _exit(0);
        }
        close(up[1]);
        close(down[0]);
        release = down[1];
        char answer = 0;
        EXPECT_EQ(read(up[0], &answer, 1), 1);
        tookLock = answer == 'y';
        close(up[0]);
    }
    void End() {
        close(release);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    pid_t pid = 0;
    int release = -1;
    bool tookLock = false;
};

}  // namespace

TEST(SingleInstance, TheLockHoldersProcessKeepsEveryOtherStartOut) {
    TempDir dir;
    Holder first(dir.path(), false);
    ASSERT_TRUE(first.tookLock);
    // The file names the holder.
    std::string named;
    std::getline(std::ifstream(dir.path() / ".pardex.lock"), named, '\0');
    EXPECT_EQ(named, std::to_string(first.pid));
    {
        SingleInstance second("pardex", dir.path());
        EXPECT_TRUE(second.AnotherIsRunning());
    }
    // A start that was kept out leaves the holder's file alone.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ".pardex.lock"));
    first.End();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".pardex.lock"));
    SingleInstance next("pardex", dir.path());
    EXPECT_FALSE(next.AnotherIsRunning());
}

TEST(SingleInstance, ALockFileLeftByACrashKeepsNobodyOut) {
    TempDir dir;
    Holder crashed(dir.path(), true);
    ASSERT_TRUE(crashed.tookLock);
    crashed.End();
    ASSERT_TRUE(std::filesystem::exists(dir.path() / ".pardex.lock"));
    SingleInstance next("pardex", dir.path());
    EXPECT_FALSE(next.AnotherIsRunning());
    // Another program in that folder goes by its own lock.
    SingleInstance other("radiosim", dir.path());
    EXPECT_FALSE(other.AnotherIsRunning());
}
