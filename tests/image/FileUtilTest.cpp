/*
 * Exercises saving and loading of clone images, the names built from an image's serial bytes, HTML
 * export and the result log, with real files in a temporary folder. A fixture points the test
 * host's program folder at that folder, and the tests compare file bytes, return values (1 for
 * success, 0 for refusal) and the messages the host recorded. Cases that need another user, a size
 * limit that kills, or private mounts run in a forked child. Expectations in a child would not
 * reach the parent's test run, so the child reports through its exit status or a results file and
 * leaves with _exit.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "TestHost.h"
#include "image/FileUtil.h"
#include "image/ItemMap.h"

namespace {

// Reads in binary so that sizes and CR LF pairs compare exactly. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Byte i is i * 7 + seed modulo 256, the formula Patterned uses too; seed 5 gives 5, 12, 19. Two
// different seeds below 256 differ in every byte, so a single overwritten byte shows. Size 0 still
// creates the file.
void WriteBytes(const std::string& path, std::size_t size, std::uint8_t seed) {
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < size; ++i) out.put(static_cast<char>((i * 7 + seed) & 0xFF));
}

// As 7 is odd, the pattern runs through all 256 byte values before it repeats, so data that is cut
// or shifted by less than 256 bytes does not compare equal.
CloneImage Patterned(std::uint8_t seed) {
    CloneImage image;
    for (std::size_t i = 0; i < CloneImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 7 + seed) & 0xFF);
    return image;
}

class FileUtilTest : public ::testing::Test {
  protected:
    TestHost host;
    TempDir dir;
    // ModuleDirectoryWithSlash and the result log take their folder from the host, so this has to
    // be set before a test body runs.
    void SetUp() override { host.programFolder = dir.path(); }
};

TEST_F(FileUtilTest, SaveAndLoadRoundTripByteForByte) {
    const CloneImage image = Patterned(3);
    const std::string path = dir / "radio.PDX";
    ASSERT_EQ(FileUtil::SaveImageFile(image, path), 1);
    // The size is checked apart from the content: a file holds exactly one image, with no header
    // or trailer that loading might quietly skip.
    EXPECT_EQ(ReadAll(path).size(), CloneImage::Size);
    CloneImage loaded;
    ASSERT_EQ(FileUtil::LoadImageFile(loaded, path), 1);
    EXPECT_EQ(loaded, image);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FileUtilTest, RefusedFilesLeaveTheImageUnchanged) {
    // One byte either side of the only accepted length, so a check for "at least" or "at most" the
    // size would fail one of the two.
    WriteBytes(dir / "short.PDX", CloneImage::Size - 1, 1);
    WriteBytes(dir / "long.PDX", CloneImage::Size + 1, 1);
    WriteBytes(dir / "empty.PDX", 0, 1);
    std::filesystem::create_directory(dir / "folder.PDX");
    const std::string cases[] = {dir / "short.PDX",  dir / "long.PDX",    dir / "empty.PDX",
                                 dir / "folder.PDX", dir / "missing.PDX", ""};
    // The files are written with seed 1 and the image with seed 9, so even a partial read into the
    // image would change it.
    const CloneImage original = Patterned(9);
    for (const auto& path : cases) {
        // Each case starts from a fresh copy; otherwise damage done by one path would be blamed on
        // the following ones too.
        CloneImage image = original;
        EXPECT_EQ(FileUtil::LoadImageFile(image, path), 0) << path;
        EXPECT_EQ(image, original) << path;
    }
    EXPECT_TRUE(host.messages.empty()) << "loading reports nothing itself";
}

TEST_F(FileUtilTest, DefaultFileNamesForceTheirModelsCapacity) {
    CloneImage stored;
    // 3 and 5 match neither forced pair, 1 and 2 or 8 and 16, so a result of 3 and 5 proves that
    // the stored bytes came through. The upper-case name expects them as well: the names are
    // matched with regard to case.
    stored[0x2404] = 3;
    stored[0x2405] = 5;
    const struct {
        const char* name;
        std::uint8_t zone, channel;
    } cases[] = {{"default610v.PDX", 1, 2},   {"default610ud.PDX", 1, 2}, {"default640ua.PDX", 8, 16},
                 {"default640ud.PDX", 8, 16}, {"DEFAULT640UA.PDX", 3, 5}, {"copy.PDX", 3, 5}};
    for (const auto& c : cases) {
        const std::string path = dir / c.name;
        ASSERT_EQ(FileUtil::SaveImageFile(stored, path), 1);
        CloneImage image;
        ASSERT_EQ(FileUtil::LoadImageFile(image, path), 1);
        EXPECT_EQ(image[0x2404], c.zone) << c.name;
        EXPECT_EQ(image[0x2405], c.channel) << c.name;
    }
}

TEST_F(FileUtilTest, SavingOverAReadOnlyFileIsRefusedAndLeavesItUnchanged) {
    const std::string path = dir / "locked.PDX";
    WriteBytes(path, CloneImage::Size, 5);
    // The test is not skipped for root, whom the system would let write a 0444 file, so the
    // refusal has to rest on the mode bits and not on a trial opening.
    chmod(path.c_str(), 0444);
    const std::string before = ReadAll(path);
    EXPECT_EQ(FileUtil::SaveImageFile(Patterned(1), path), 0);
    EXPECT_EQ(ReadAll(path), before);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rid, 106);
    EXPECT_EQ(host.messages[0].text, "The File's attribute is Read_Only.\nFile Name = " + path);
}

TEST_F(FileUtilTest, SaveKeepsTheModeAndWritesThroughALink) {
    const std::string target = dir / "real.PDX";
    const std::string link = dir / "link.PDX";
    WriteBytes(target, CloneImage::Size, 5);
    // 0640 is unlike the modes new files usually get, 0600 or 0644, so a replacement file that
    // does not take over the old mode is noticed.
    chmod(target.c_str(), 0640);
    // The link's text is relative and resolves from the link's own folder, so a save that follows
    // it has to join the two.
    std::filesystem::create_symlink("real.PDX", link);

    ASSERT_EQ(FileUtil::SaveImageFile(Patterned(9), link), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link was replaced by a file";
    EXPECT_EQ(ReadAll(target), ReadAll(link));
    // Byte 1 is 7 + 9 = 16 after the save and was 7 + 5 = 12 before, which shows that the target
    // itself received the new data.
    EXPECT_EQ(static_cast<std::uint8_t>(ReadAll(target)[1]), Patterned(9)[1]);
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the permission, set-id
    // and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FileUtilTest, NeverReplacesAFileTheUserMayNotWrite) {
    // A file of another user in a folder anyone may write: the rename would
    // succeed, but the file is not this user's to replace.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    const std::string path = dir / "theirs.PDX";
    WriteBytes(path, CloneImage::Size, 5);
    chmod(path.c_str(), 0644);
    // The child must be able to create and rename files here; otherwise the save would fail over
    // the folder, with another message, and the file's own permission would go untested.
    chmod(dir.path().c_str(), 0777);
    const std::string before = ReadAll(path);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Status 99 tells a failed set-up from a failed check.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        const int saved = FileUtil::SaveImageFile(Patterned(1), path);
        const bool told = host.messages.size() == 1 &&
                          host.messages[0].text ==
                              "You have no permission to write this file.\nFile Name = " + path;
        // _exit ends the child at once, so it neither goes on with the remaining tests nor flushes
        // output buffers copied from the parent a second time.
        _exit(saved == 0 && told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(path), before);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // A file put in place by the child would belong to user 65534, so the owner still being 0
    // rules out a replacement with equal bytes.
    EXPECT_EQ(st.st_uid, 0u);
}

TEST_F(FileUtilTest, AFailedWriteKeepsTheOldFileIntact) {
    const std::string path = dir / "keep.PDX";
    WriteBytes(path, CloneImage::Size, 5);
    const std::string before = ReadAll(path);

    // Limit the file size so that the write fails part way, even as root.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which is the error the save has to report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit goes down. The hard limit stays, so the old value can be restored
    // without privileges.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = FileUtil::SaveImageFile(Patterned(1), path);
    // Limit and handler go back before the first check, because a failing ASSERT leaves the test
    // at once and the rest of the program would keep running under the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadAll(path), before);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rid, 110);
    EXPECT_EQ(host.messages[0].text, "Problem writing to file.\nFile Name = " + path +
                                         "\nThe file would be larger than this system allows.");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "keep.PDX") << "temporary file left behind";
}

// A failed save names the file and says why, so the user knows what to
// mend: a folder that is not there, a folder for a file, a folder the user
// may not write in.
TEST_F(FileUtilTest, SaveFailuresNameTheFileAndTheReason) {
    std::filesystem::create_directory(dir / "folder.PDX");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir / "no/such/folder.PDX", "The folder does not exist."},
        {dir / "folder.PDX", "It is a folder, not a file."},
    };
    for (const auto& c : cases) {
        // The host collects messages over the whole test, so they are cleared for each case to
        // make the count of one meaningful.
        host.messages.clear();
        EXPECT_EQ(FileUtil::SaveImageFile(Patterned(1), c.path), 0) << c.path;
        ASSERT_EQ(host.messages.size(), 1u) << c.path;
        EXPECT_EQ(host.messages[0].rid, 110);
        EXPECT_EQ(host.messages[0].text, "Problem writing to file.\nFile Name = " + c.path + "\n" + c.reason);
    }

    // A folder of another user, or one without write permission.
    const std::string path = dir / "locked/radio.PDX";
    std::filesystem::create_directory(dir / "locked");
    chmod((dir / "locked").c_str(), 0555);
    // The other user has to pass through the outer folder to reach the locked one; without search
    // permission here the lookup would already fail a level too early.
    chmod(dir.path().c_str(), 0755);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root ignores the 0555 mode, so a root child first becomes an ordinary user. Any other
        // user is already bound by the mode and stays as it is.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
        // The child inherits a copy of the host that still holds the message of the last case
        // above, which would make the count 2.
        host.messages.clear();
        const int saved = FileUtil::SaveImageFile(Patterned(1), path);
        const bool told = host.messages.size() == 1 &&
                          host.messages[0].text == "Problem writing to file.\nFile Name = " + path +
                                                       "\nYou have no permission to write in this folder.";
        _exit(saved == 0 && told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Write permission returns before the checks, so it is back even when an ASSERT leaves the
    // test.
    chmod((dir / "locked").c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// What a save says for each cause the system gives: a full disk (or a full
// quota) is never called read-only, nor a read-only disk a matter of
// permission. The causes are met for real where the system lets a child
// process mount small file systems of its own.
TEST_F(FileUtilTest, SaveFailureTextsNameTheirCause) {
    const struct {
        int error;
        const char* text;
    } texts[] = {
        {ENOSPC, "The disk is full."},
        {EDQUOT, "The disk is full."},
        {EROFS, "The disk is read-only."},
        {EACCES, "You have no permission to write in this folder."},
    };
    for (const auto& t : texts) EXPECT_EQ(FileUtil::WriteErrorText(t.error), t.text) << t.error;

    // The results file lies outside both mount points. The mounts exist only in the child's
    // namespace, so the parent could not see a file written onto one of them.
    const std::string full = dir / "full", readOnly = dir / "readonly", results = dir / "results.txt";
    std::filesystem::create_directory(full);
    std::filesystem::create_directory(readOnly);
    const struct {
        const char* name;
        std::string path;
        std::string says;
    } saves[] = {
        {"a full disk", full + "/radio.PDX",
         "Problem writing to file.\nFile Name = " + full + "/radio.PDX\nThe disk is full."},
        {"a read-only disk, a new file", readOnly + "/new.PDX",
         "Problem writing to file.\nFile Name = " + readOnly + "/new.PDX\nThe disk is read-only."},
        {"a read-only disk, a file there", readOnly + "/there.PDX",
         "Problem writing to file.\nFile Name = " + readOnly + "/there.PDX\nThe disk is read-only."},
    };
    // A status of its own for "mounting is not possible here", kept apart from 0 and 1 so that the
    // parent can skip instead of fail.
    constexpr int kNoMounts = 77;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A mount namespace of its own: as root, or as the root of a user
        // namespace of its own.
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER) != 0) _exit(kNoMounts);
        if (uid != 0) {
            // An unprivileged process may write gid_map only after setgroups has been denied, so
            // this order matters. The map lines give one id each: user 1000 writes "0 1000 1" and
            // becomes root inside the namespace only.
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        // Making every mount private first keeps the new ones from spreading back to the parent's
        // namespace. The 16k disk has to be too small for a save, while the 64k one has to hold a
        // whole image for the file written next.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", full.c_str(), "tmpfs", 0, "size=16k") != 0 ||
            mount("tmpfs", readOnly.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(kNoMounts);
        // The existing file has to be written while the disk still accepts writes; the remount
        // that follows makes it read-only.
        WriteBytes(readOnly + "/there.PDX", CloneImage::Size, 5);
        if (mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(kNoMounts);
        std::ofstream out(results, std::ios::binary);
        for (const auto& save : saves) {
            host.messages.clear();
            const int saved = FileUtil::SaveImageFile(Patterned(1), save.path);
            // One record is the return value, a tab, the message and a form feed. The messages
            // contain line breaks, so a newline could not separate the records.
            out << saved << '\t' << (host.messages.empty() ? std::string() : host.messages[0].text) << '\f';
        }
        // _exit runs no destructors, so the stream is closed by hand to get its buffer into the
        // file. A failed flush shows in the stream state and turns into status 1.
        out.close();
        _exit(out ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoMounts) GTEST_SKIP() << "this system lets no process mount a file system";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::istringstream said(ReadAll(results));
    for (const auto& save : saves) {
        std::string line;
        ASSERT_TRUE(std::getline(said, line, '\f')) << save.name;
        // The leading 0 also checks that the save was refused, and not only that it said the right
        // thing.
        EXPECT_EQ(line, "0\t" + save.says) << save.name;
    }
}

// A save killed while it writes leaves its hidden temporary file behind; the
// next save into that folder removes it once it is old. A younger one (a
// save that may still run) and another program's hidden file stay.
TEST_F(FileUtilTest, TemporaryFilesOfAKilledSaveGoWithTheNextSave) {
    const std::string path = dir / "radio.PDX";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit small {};
        // Soft and hard limit both drop, as this child never needs to raise them again.
        small.rlim_cur = small.rlim_max = 4096;
        // An ignored signal is inherited across fork, so the default action is set here to make
        // sure that passing the limit kills the child in the middle of its write.
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &small);
        FileUtil::SaveImageFile(Patterned(1), path);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed";
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path());
    // Only the temporary file may exist: radio.PDX itself must not appear before its content is
    // complete.
    ASSERT_EQ(left.size(), 1u);
    const std::filesystem::path killed = left[0];
    ASSERT_EQ(killed.filename().string().rfind(".radio.PDX.", 0), 0u) << killed;
    const auto hoursAgo = [](int hours) {
        return std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours);
    };
    std::filesystem::last_write_time(killed, hoursAgo(2));
    // Another save's file of a minute ago, and another program's old one.
    std::string name = killed.filename().string();
    // Changes just the last character, so the name keeps the form of a real temporary file but
    // cannot be the killed one: an ending of "Cd" becomes "Ca", and "Ca" becomes "Cb".
    name.back() = name.back() == 'a' ? 'b' : 'a';
    const std::filesystem::path running = dir.path() / name;
    // Has the leading dot, a file name and a six-character ending, and is as old as the killed
    // file, so neither age nor that shape alone may decide on removal.
    const std::filesystem::path foreign = dir.path() / ".notes.txt.Ab12Cd";
    for (const auto& file : {running, foreign}) std::ofstream(file) << "x";
    // The times are set after the files are written, since writing would bring them back to the
    // present.
    std::filesystem::last_write_time(running, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    std::filesystem::last_write_time(foreign, hoursAgo(2));

    // Saves under another name than the killed save did, so the clean-up has to cover the folder
    // and not just leftovers of the same file.
    ASSERT_EQ(FileUtil::SaveImageFile(Patterned(2), dir / "other.PDX"), 1);
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(foreign));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FileUtilTest, FileExistsWithSize) {
    WriteBytes(dir / "a", 10, 0);
    EXPECT_TRUE(FileUtil::FileExistsWithSize(dir / "a", FileUtil::AnySize));
    EXPECT_TRUE(FileUtil::FileExistsWithSize(dir / "a", 10));
    EXPECT_FALSE(FileUtil::FileExistsWithSize(dir / "a", 11));
    // A file that does not exist fails even when any size will do.
    EXPECT_FALSE(FileUtil::FileExistsWithSize(dir / "b", FileUtil::AnySize));
}

TEST_F(FileUtilTest, PathHelpers) {
    EXPECT_EQ(FileUtil::FileNameOfPath("/x/y/radio.PDX"), "radio.PDX");
    EXPECT_EQ(FileUtil::ModuleDirectoryWithSlash(), dir.path().string() + "/");
}

TEST_F(FileUtilTest, HtmlExportUsesCrLf) {
    const std::string path = dir / "out.html";
    // Lone line feeds gain a carriage return, while the CR LF already in the text must not become
    // CR CR LF.
    ASSERT_EQ(FileUtil::WriteHtmlFile(path, [] { return std::string("<html>\n<body>\r\n</body>\n"); }), 1);
    EXPECT_EQ(ReadAll(path), "<html>\r\n<body>\r\n</body>\r\n");
}

// Lays the serial fields out in the image: a and e with the high byte first, b and c sharing one
// byte. For 0x0419, 3, 0, 0x0A, 0x1234 the six bytes from 0x250C are 04 19 30 0A 12 34. b and c
// have to stay below 16 to fit their halves.
CloneImage WithSerial(std::uint16_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint16_t e) {
    CloneImage image;
    image[0x250C] = a >> 8;
    image[0x250D] = a & 0xFF;
    image[0x250E] = static_cast<std::uint8_t>(b << 4 | c);
    image[0x250F] = d;
    image[0x2510] = e >> 8;
    image[0x2511] = e & 0xFF;
    return image;
}

TEST_F(FileUtilTest, SerialNumberNames) {
    // The low byte of a reads like a base 36 digit: 0x19 = 25 is P and 0x1A = 26 is Q; 0x0999 has
    // no name and gives two underscores. The letter for c counts up from B, so 12 is N, but 13 is
    // Q and 15 is S: O and P are left out.
    const struct {
        std::uint16_t a;
        std::uint8_t c;
        const char* name;
    } cases[] = {{0x0419, 0, "4P3B0A1234"},
                 {0x041A, 12, "4Q3N0A1234"},
                 {0x0204, 13, "243Q0A1234"},
                 {0x0207, 15, "273S0A1234"},
                 {0x0999, 1, "__3C0A1234"}};
    for (const auto& c : cases)
        EXPECT_EQ(FileUtil::DefaultFileName(WithSerial(c.a, 3, c.c, 0x0A, 0x1234)), c.name);
    EXPECT_EQ(FileUtil::DatedFileName(WithSerial(0x0419, 3, 0, 0x0A, 0x1234)), "4P3B0A1234_20261210_0930");

    CloneImage image = WithSerial(0x0419, 3, 0, 0x0A, 0x1234);
    // The result name takes its first two characters from the word at 0x2506, high byte first, and
    // not from 0x0419, which would give 4P. 0x205 gives "25"; the 0x995 tried afterwards is
    // unknown and gives two asterisks.
    for (int i = 0; i < 4; ++i) image[0x2506 + i] = 0;
    image[0x2507] = 0x20;
    image[0x2508] = 0x50;  // 0x00205000 >> 12 = 0x205
    EXPECT_EQ(FileUtil::ResultSerialName(image), "253B0A1234");
    image[0x2507] = 0x99;
    EXPECT_EQ(FileUtil::ResultSerialName(image), "**3B0A1234");
}

// The two information texts of the result line: a text ends at its 0x00 or
// at erased flash; an erased text is an empty field, never 0xFF bytes.
TEST_F(FileUtilTest, ResultTextsEndAtErasedFlash) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;  // the rest of the 32 bytes stay 0xFF
        std::string text;
    };
    const Case cases[] = {
        {"erased", {}, ""},
        {"ended by 0xFF", {'S', 'T', 'A', 'T', 'I', 'O', 'N'}, "STATION"},
        {"ended by 0x00", {'A', 'B', 0x00, 'C'}, "AB"},
        {"32 characters", std::vector<std::uint8_t>(32, 'x'), std::string(32, 'x')},
    };
    for (const Case& c : cases) {
        CloneImage image;
        image.Fill(0xFF);
        std::copy(c.bytes.begin(), c.bytes.end(), image.data() + 0x2600);
        // The two 32-byte fields lie side by side. In the last case the first is full and has no
        // end mark, so a reader not bound to 32 bytes would run on into the second.
        std::copy(c.bytes.begin(), c.bytes.end(), image.data() + 0x2620);
        EXPECT_EQ(ResultLog::GetText2600(image), c.text) << c.name;
        EXPECT_EQ(ResultLog::GetText2620(image), c.text) << c.name;
    }
}

TEST_F(FileUtilTest, ResultFileHoldsOnlyTheLastLine) {
    // The accessor returns a reference to state that outlives the test, as ResultFolder does, so
    // both are cleared at the end for the tests that follow.
    ResultLog::ModelInfoText() = "INFO";
    const CloneImage image = WithSerial(0x0419, 3, 13, 0x0A, 0x1234);
    ASSERT_TRUE(ResultLog::AppendDetailed(image, 0, "", 2));
    // Code 0 here means failure: F, the number in four digits and its text. Code 1 below gives P
    // and then the caller's text as it stands, leading comma included. The serial differs from the
    // file name form: 0x19 appears as decimal 25, and 13 is the letter O.
    EXPECT_EQ(ReadAll(dir / "result.txt"), "4253O0A1234,INFO,F,0002,Communication error");
    ASSERT_TRUE(ResultLog::AppendDetailed(image, 1, ",x,y,Firmware Ver.1", 0));
    EXPECT_EQ(ReadAll(dir / "result.txt"), "4253O0A1234,INFO,P,x,y,Firmware Ver.1");
    ASSERT_TRUE(ResultLog::Append(9, "T"));
    EXPECT_EQ(ReadAll(dir / "result.txt"), "T,INFO,F,0009,Time Out Error");

    // The folder is given with its closing slash. While it is empty, as in the checks above, the
    // file goes to the program folder.
    ResultLog::ResultFolder() = (dir.path() / "res").string() + "/";
    std::filesystem::create_directory(dir.path() / "res");
    ASSERT_TRUE(ResultLog::Append(0, "X"));
    EXPECT_EQ(ReadAll(dir / "res/result.txt"), "X,INFO,F,0000,Port open error");
    ResultLog::ResultFolder().clear();
    ResultLog::ModelInfoText().clear();
}

}  // namespace
