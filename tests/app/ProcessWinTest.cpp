// The built program as real processes: each test runs its own copy in a
// private program folder (its own settings, lock and socket), finds its main
// window on the X display by process id and ends the processes it started;
// and the hand-over link between two instances of the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <wx/uiaction.h>

#include "Fixtures.h"
#include "ProgramIcon.h"
#include "XWindowTitles.h"
#include "image/TestHost.h"
#include "BuildPaths.h"
#include "app/SingleInstance.h"
#include "ui/RealInput.h"
#include "ShellCommand.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class ProgramCopy {
  public:
    ProgramCopy() {
        fs::copy_file(BuildPaths::ProgramExe(), exe);
        CopyDefaults();
    }
    // An installed program, started where it lies.
    explicit ProgramCopy(const fs::path& installedExe) : exe(installedExe) {}

    // The build's default data files when they lie beside the program,
    // otherwise a fixture of the fallback default.
    void CopyDefaults() {
        const fs::path built = fs::path(BuildPaths::ProgramExe()).parent_path();
        for (const auto& row : Model::VariantTable)
            if (fs::exists(built / row.fileName))
                fs::copy_file(built / row.fileName, dir.path() / row.fileName);
        if (!fs::exists(dir.path() / "default640ud.PDX")) Fixtures::WriteDefaults(dir.path(), {5});
    }
    ~ProgramCopy() {
        for (pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    pid_t Start(const std::vector<std::string>& args, const fs::path& folder) {
        std::vector<std::string> words{exe.string()};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return -1;
        pids_.push_back(pid);
        return pid;
    }

    // Waits for `pid` to end; its exit status, or -1 after the timeout.
    int Wait(pid_t pid, std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(pids_, pid);
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

    // Waits until a window of `pid` carries `title`.
    bool WaitForTitle(pid_t pid, const std::string& title, std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& t : WindowTitles(pid))
                if (t == title) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // Waits until the windows of `pid`, bottom to top, satisfy `seen`; the
    // last windows looked at.
    std::vector<StackedWindow> WaitForStack(pid_t pid, const std::function<bool(const std::vector<StackedWindow>&)>& seen,
                                            std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        std::vector<StackedWindow> windows = StackedWindows(pid);
        while (!seen(windows) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(50ms);
            windows = StackedWindows(pid);
        }
        return windows;
    }

    // Waits until `pid` shows a window whose title is not among `before`.
    bool WaitForNewWindow(pid_t pid, const std::vector<std::string>& before,
                          std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& t : WindowTitles(pid))
                if (std::find(before.begin(), before.end(), t) == before.end()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    TempDir dir;
    fs::path exe = dir.path() / "pardex";

  private:
    std::vector<pid_t> pids_;
};

const std::string kAppTitle = " - Pardex for ZT-610/640 Series";

// How long a test waits for a started program to do what it must: a wait
// ends as soon as it has, so only a program that never does waits it out. A
// sanitizer build started on a machine busy on every processor took more
// than 15 seconds to hand its file over and end.
constexpr auto kProgramRoom = 120s;

}  // namespace

TEST(Program, StartsOnTheDefaultDataFileAndShowsItsTitle) {
    ProgramCopy program;
    const pid_t pid = program.Start({}, program.dir.path());
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(program.WaitForTitle(pid, "<none>" + kAppTitle, kProgramRoom));
    EXPECT_TRUE(fs::exists(program.dir.path() / "pardex.xml"));  // the settings file lies beside the program
}

// A message the program shows as it starts (here: the stored language file
// cannot be read) comes up over the main window once the window manager has
// that window on screen: stacked above it, with the keyboard, so that the
// user sees it and a key answers it. Shown before, the window manager put
// the main window over it and the program seemed frozen.
TEST(Program, AStartUpMessageShowsAboveTheMainWindowAndTakesTheKeys) {
    const struct {
        const char* name;
        int key;
    } keys[] = {{"Enter", WXK_RETURN}, {"Escape", WXK_ESCAPE}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        ProgramCopy program;
        const fs::path broken = program.dir.path() / "broken.xml";
        Fixtures::WriteBytes(broken, "<L xml:lang=\"de\"><G>");
        Fixtures::WriteBytes(program.dir.path() / "pardex.xml",
                             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<InitialFile><LanguageFilePath><Language>" +
                                 broken.string() + "</Language></LanguageFilePath></InitialFile>\n");
        const pid_t pid = program.Start({}, program.dir.path());
        ASSERT_GT(pid, 0);
        const std::string main = "<none>" + kAppTitle;
        auto at = [](const std::vector<StackedWindow>& windows, const std::string& title) {
            return std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return w.title == title; }) -
                   windows.begin();
        };
        // Both on screen, the box above the window and active.
        const auto shown = program.WaitForStack(
            pid,
            [&](const std::vector<StackedWindow>& windows) {
                const auto box = at(windows, "Language"), frame = at(windows, main);
                const auto n = static_cast<std::ptrdiff_t>(windows.size());
                return box < n && frame < n && box > frame && windows[box].active;
            },
            kProgramRoom);
        std::string seen;
        for (const auto& w : shown) seen += "\n  " + w.title + (w.active ? " (active)" : "");
        const auto box = at(shown, "Language"), frame = at(shown, main);
        ASSERT_LT(frame, static_cast<std::ptrdiff_t>(shown.size())) << "no main window, bottom to top:" << seen;
        ASSERT_LT(box, static_cast<std::ptrdiff_t>(shown.size())) << "no message, bottom to top:" << seen;
        ASSERT_GT(box, frame) << "the message is under the main window, bottom to top:" << seen;
        ASSERT_TRUE(shown[box].active) << "the message has not the keyboard, bottom to top:" << seen;

        wxUIActionSimulator().Char(k.key);
        const auto after = program.WaitForStack(
            pid, [&](const std::vector<StackedWindow>& windows) { return windows.size() == 1; }, kProgramRoom);
        ASSERT_EQ(after.size(), 1u) << k.name << " left the message open";
        EXPECT_EQ(after.front().title, main);
    }
}

// A settings file the program refuses (not XML, nested too deep, too large)
// leaves every setting at its default: the user is told so once the main
// window is on screen, with the file kept as "pardex.xml.bad".
TEST(Program, ARefusedSettingsFileIsReportedWithWhereItIsKept) {
    std::string deep;
    for (int i = 0; i < 12; ++i) deep += "<S" + std::to_string(i) + ">";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not XML", "<?xml version=\"1.0\"?>\n<InitialFile><Configure><ComPort>3</Configure>"},
        {"nested too deep", "<InitialFile>" + deep + "</InitialFile>"},
        {"too large", "<InitialFile><Note>" + std::string((1u << 20) + 16, 'x') + "</Note></InitialFile>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy program;
        const fs::path settings = program.dir.path() / "pardex.xml";
        Fixtures::WriteBytes(settings, c.bytes);
        const pid_t pid = program.Start({}, program.dir.path());
        ASSERT_GT(pid, 0);
        const std::string main = "<none>" + kAppTitle;
        const auto shown = program.WaitForStack(
            pid,
            [&](const std::vector<StackedWindow>& windows) {
                return windows.size() == 2 && windows[0].title == main && windows[1].title == "Pardex" &&
                       windows[1].active;
            },
            kProgramRoom);
        std::string seen;
        for (const auto& w : shown) seen += "\n  " + w.title + (w.active ? " (active)" : "");
        ASSERT_EQ(shown.size(), 2u) << "bottom to top:" << seen;
        ASSERT_EQ(shown[1].title, "Pardex") << "bottom to top:" << seen;
        EXPECT_EQ(Fixtures::ReadBytes(program.dir.path() / "pardex.xml.bad"), c.bytes);
        wxUIActionSimulator().Char(WXK_RETURN);
        const auto after = program.WaitForStack(
            pid, [&](const std::vector<StackedWindow>& windows) { return windows.size() == 1; }, kProgramRoom);
        ASSERT_EQ(after.size(), 1u) << "Return left the message open";
        EXPECT_EQ(after.front().title, main);
    }
}

TEST(Program, SecondStartHandsItsFileToTheFirstAndEnds) {
    ProgramCopy program;
    const fs::path work = program.dir.path() / "work";
    fs::create_directories(work);
    Fixtures::WriteImage(work / "first.PDX", Fixtures::VariantImage(4, 1));
    Fixtures::WriteImage(work / "second.PDX", Fixtures::VariantImage(4, 2));

    const pid_t first = program.Start({(work / "first.PDX").string()}, program.dir.path());
    ASSERT_GT(first, 0);
    ASSERT_TRUE(program.WaitForTitle(first, (work / "first.PDX").string() + kAppTitle, kProgramRoom));

    // A relative name: the first instance must get it with the second's folder.
    const pid_t second = program.Start({"second.PDX"}, work);
    ASSERT_GT(second, 0);
    EXPECT_EQ(program.Wait(second, kProgramRoom), 0);
    EXPECT_TRUE(program.WaitForTitle(first, (work / "second.PDX").string() + kAppTitle, kProgramRoom));

    // A second start without a file changes nothing. Hand-overs are taken in
    // turn: once the next one, of a missing file, is refused on screen, the
    // empty one has been taken.
    const pid_t third = program.Start({}, work);
    EXPECT_EQ(program.Wait(third, kProgramRoom), 0);
    const std::vector<std::string> shown = WindowTitles(first);
    const pid_t fourth = program.Start({"missing.PDX"}, work);
    EXPECT_EQ(program.Wait(fourth, kProgramRoom), 0);
    EXPECT_TRUE(program.WaitForNewWindow(first, shown, kProgramRoom));
    EXPECT_TRUE(program.WaitForTitle(first, (work / "second.PDX").string() + kAppTitle, 1s));
}

// A lock left by an instance that was killed names a process id that the
// system may have given to another program since: it never keeps the
// program from starting, and the new instance holds the lock from then on.
TEST(Program, AStaleLockNeverKeepsTheProgramFromStarting) {
    ProgramCopy program;
    const fs::path lock = program.dir.path() / ".pardex.lock";
    // This test is a live process that is not the program, and holds no lock.
    const std::string pid = std::to_string(::getpid());
    Fixtures::WriteBytes(lock, pid + '\0');
    const pid_t started = program.Start({}, program.dir.path());
    ASSERT_GT(started, 0);
    EXPECT_TRUE(program.WaitForTitle(started, "<none>" + kAppTitle, kProgramRoom));
    EXPECT_EQ(Fixtures::ReadBytes(lock), std::to_string(started) + "\n");
}

namespace {

// Listens on the hand-over's socket, takes every connection and never
// answers, as anything else that took the socket's name might.
class SilentListener {
  public:
    explicit SilentListener(const fs::path& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(fd_, 8) == 0;
        if (listening_)
            thread_ = std::thread([this] {
                for (int taken; (taken = ::accept(fd_, nullptr, nullptr)) >= 0;) taken_.push_back(taken);
            });
    }
    ~SilentListener() {
        ::shutdown(fd_, SHUT_RDWR);  // ends the accept
        if (thread_.joinable()) thread_.join();
        for (int fd : taken_) ::close(fd);
        if (fd_ >= 0) ::close(fd_);
    }
    bool Listening() const { return listening_; }

  private:
    int fd_ = -1;
    bool listening_ = false;
    std::vector<int> taken_;
    std::thread thread_;
};

}  // namespace

// A second start whose running copy holds the lock but never answers the
// hand-over (stopped, hung, or something else on the socket) says so within
// its patience and asks: No ends it (exit code 1) and leaves the running
// copy its lock; Yes starts it in that copy's place.
TEST(Program, ASecondStartWithoutAnAnswerSaysSoAndAsks) {
    enum class Holder { StoppedCopy, SilentListener, LockOnly };
    const struct {
        const char* name;
        Holder holder;
        int key;  // the answer: Return for Yes, Escape for No
    } cases[] = {
        {"a copy of the program stopped, answered No", Holder::StoppedCopy, WXK_ESCAPE},
        {"a listener that never answers, answered Yes", Holder::SilentListener, WXK_RETURN},
        {"a holder of the lock without a listener, answered Yes", Holder::LockOnly, WXK_RETURN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy program;
        const fs::path lock = program.dir.path() / ".pardex.lock";
        pid_t holder = ::getpid();
        int lockFd = -1;
        std::unique_ptr<SilentListener> listener;
        if (c.holder == Holder::StoppedCopy) {
            holder = program.Start({}, program.dir.path());
            ASSERT_GT(holder, 0);
            ASSERT_TRUE(program.WaitForTitle(holder, "<none>" + kAppTitle, kProgramRoom));
            ASSERT_EQ(::kill(holder, SIGSTOP), 0);
        } else {
            // This test holds the lock, as the running copy would.
            lockFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(lockFd, 0);
            const std::string pid = std::to_string(holder) + "\n";
            ASSERT_EQ(::write(lockFd, pid.c_str(), pid.size()), static_cast<ssize_t>(pid.size()));
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            ASSERT_EQ(::fcntl(lockFd, F_OFD_SETLK, &whole), 0);
            if (c.holder == Holder::SilentListener) {
                listener = std::make_unique<SilentListener>(program.dir.path() / ".pardex.ipc");
                ASSERT_TRUE(listener->Listening());
            }
        }

        const pid_t second = program.Start({}, program.dir.path());
        ASSERT_GT(second, 0);
        const auto asked = program.WaitForStack(
            second,
            [](const std::vector<StackedWindow>& windows) {
                return windows.size() == 1 && windows[0].title == "Pardex" && windows[0].active;
            },
            kProgramRoom);
        ASSERT_EQ(asked.size(), 1u) << "the second start asked nothing";
        ASSERT_TRUE(asked[0].title == "Pardex" && asked[0].active) << asked[0].title;
        wxUIActionSimulator().Char(c.key);
        if (c.key == WXK_ESCAPE) {
            EXPECT_EQ(program.Wait(second, kProgramRoom), 1);
            EXPECT_EQ(Fixtures::ReadBytes(lock), std::to_string(holder) + "\n") << "the lock changed hands";
        } else {
            EXPECT_TRUE(program.WaitForTitle(second, "<none>" + kAppTitle, kProgramRoom));
            EXPECT_EQ(Fixtures::ReadBytes(lock), std::to_string(second) + "\n");
        }
        if (c.holder == Holder::StoppedCopy) ::kill(holder, SIGCONT);
        if (lockFd >= 0) ::close(lockFd);
    }
}

// The hand-over's link itself, with a patience of the test's choosing: the
// sender's every wait ends within it, and the running instance's wait for a
// sender's message ends within its own, so that a sender that says nothing
// keeps no later one from handing over.
TEST(HandOverLink, EveryWaitEndsWithinTheSendersPatience) {
    TempDir folder;
    SilentListener silent(folder.path() / ".pardex.ipc");
    ASSERT_TRUE(silent.Listening());
    SingleInstance second("pardex", folder.path());
    auto sent = std::async(std::launch::async, [&] { return second.SendToRunning("a.PDX", 300); });
    ASSERT_TRUE(RealInput::WaitFor([&] { return sent.wait_for(0s) == std::future_status::ready; }))
        << "the sender still waits for an answer";
    EXPECT_FALSE(sent.get());
}

TEST(HandOverLink, ASenderThatSaysNothingKeepsNoOtherFromHandingOver) {
    TempDir folder;
    SingleInstance running("pardex", folder.path());
    ASSERT_FALSE(running.AnotherIsRunning());
    std::vector<std::string> received;
    ASSERT_TRUE(running.Listen([&](const std::string& path) { received.push_back(path); }));

    // Connected, and never a byte.
    const int mute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", running.SocketPath().c_str());
    ASSERT_EQ(::connect(mute, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    SingleInstance second("pardex", folder.path());
    ASSERT_TRUE(second.AnotherIsRunning());
    auto sent = std::async(std::launch::async,
                           [&] { return second.SendToRunning("/data/radio.PDX", SingleInstance::DefaultPatienceMs); });
    ASSERT_TRUE(RealInput::WaitFor([&] { return sent.wait_for(0s) == std::future_status::ready; }));
    EXPECT_TRUE(sent.get()) << "the running instance did not answer after the silent sender";
    EXPECT_TRUE(RealInput::WaitFor([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::string>{"/data/radio.PDX"});
    ::close(mute);
}

TEST(Program, ModeOptionsSetTheModeAndAWrongOneEndsAtOnce) {
    ProgramCopy program;
    const pid_t manufacture = program.Start({"--app-mode=2", "--service-mode=2"}, program.dir.path());
    ASSERT_GT(manufacture, 0);
    EXPECT_TRUE(program.WaitForTitle(manufacture, "<none> - Pardex for ZT-610/640 Series(M)", kProgramRoom));
    ::kill(manufacture, SIGTERM);
    program.Wait(manufacture, 5s);

    const pid_t wrong = program.Start({"--app-mode=7"}, program.dir.path());
    ASSERT_GT(wrong, 0);
    EXPECT_EQ(program.Wait(wrong, kProgramRoom), 1);
    EXPECT_TRUE(WindowTitles(wrong).empty());
}

// The usage text and a wrong option are answered before the toolkit starts,
// so they work without a display.
TEST(Program, HelpAndAWrongOptionNeedNoDisplay) {
    ProgramCopy program;
    struct Case {
        const char* option;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {{"--help", 0, "usage: pardex [--app-mode=N]"},
                          {"--colour=red", 1, "pardex: unknown option --colour=red\nusage: pardex"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY \"" + program.exe.string() + "\" " + c.option;
        const auto [exitCode, output] = ShellCommand::Run(command);
        EXPECT_EQ(exitCode, c.exitCode) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
        std::string lower = output;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(lower.find("gtk"), std::string::npos) << output;
    }
}

// Installed, the program lies in <prefix>/bin and finds what it ships in
// <prefix>/share/pardex; nothing of it is left beside the executable.
TEST(Program, InstalledUnderAPrefixFindsItsSharedDataAndStarts) {
    TempDir prefix;
    const std::string command = std::string("\"") + BuildPaths::CmakeCommand() + "\" --install \"" + BuildPaths::BinaryDir() +
                                "\" --prefix \"" + prefix.path().string() + "\" >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path share = prefix.path() / "share" / "pardex";
    for (const auto& row : Model::VariantTable) EXPECT_TRUE(fs::exists(share / row.fileName)) << row.fileName;
    EXPECT_FALSE(fs::is_empty(share / "Alignment Data"));
    EXPECT_TRUE(fs::is_directory(share / "language"));
    EXPECT_TRUE(fs::is_directory(share / "Tone_sample"));
    EXPECT_TRUE(fs::exists(prefix.path() / "share" / "applications" / "pardex.desktop"));
    EXPECT_FALSE(fs::exists(prefix.path() / "bin" / "default640ud.PDX"));
    // The menu entry names the program's own icon, which the icon theme folder holds.
    const std::string entry = Fixtures::ReadBytes(prefix.path() / "share" / "applications" / "pardex.desktop");
    EXPECT_NE(entry.find("\nIcon=pardex\n"), std::string::npos) << entry;
    const std::string icon =
        Fixtures::ReadBytes(prefix.path() / "share" / "icons" / "hicolor" / "48x48" / "apps" / "pardex.png");
    EXPECT_EQ(icon, std::string(reinterpret_cast<const char*>(ProgramIcon::kPardex), sizeof ProgramIcon::kPardex));

    ProgramCopy program(prefix.path() / "bin" / "pardex");
    const pid_t pid = program.Start({}, prefix.path());
    ASSERT_GT(pid, 0);
    // The default data file came from the share folder: no "no default file" message.
    EXPECT_TRUE(program.WaitForTitle(pid, "<none>" + kAppTitle, kProgramRoom));
}
