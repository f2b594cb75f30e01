// A port that will not open tells the user why and how to fix it.
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

#include "SimFixture.h"
#include "serial/CommResult.h"
#include "serial/PortOpenAdvice.h"

namespace {

TEST(PortOpenAdvice, NamesTheOwningGroupAndTheNewLogin) {
    TempDir dir;
    const std::string node = dir / "ttyUSB0";
    // An ordinary file stands in for the device node, since only its path and owning group matter
    // to the text.
    std::ofstream(node).put('x');
    // Whatever group owns the node is the one to join.
    const group* g = ::getgrgid(::getgid());
    // Stops here if the group has no entry, because its name is read through this pointer below.
    ASSERT_NE(g, nullptr);
    for (int error : {EACCES, EPERM}) {
        const std::string text = PortOpenAdvice(node, error);
        EXPECT_NE(text.find(node), std::string::npos) << text;
        EXPECT_NE(text.find("\"" + std::string(g->gr_name) + "\""), std::string::npos) << text;
        EXPECT_NE(text.find("log out and log in again"), std::string::npos) << text;
    }
    // A node that cannot be examined still names the usual group.
    EXPECT_NE(PortOpenAdvice(dir / "gone", EACCES).find("\"dialout\""), std::string::npos);
}

TEST(PortOpenAdvice, SaysWhatHoldsOrLacksThePortAndNothingForOtherCauses) {
    const struct {
        std::string port;
        int error;
        const char* says;  // "" for no advice
    } cases[] = {
        {"/dev/ttyUSB1", EBUSY, "/dev/ttyUSB1 is in use by another program"},
        {"/dev/ttyUSB1", ENOENT, "/dev/ttyUSB1 does not exist."},
        {"/dev/ttyUSB1", ENXIO, "File > Configure"},
        {"", ENOENT, "No serial port is chosen."},
        {"", 0, "File > Configure"},
        {"/dev/ttyUSB1", EIO, ""},
        {"/dev/ttyUSB1", 0, ""},
    };
    for (const auto& c : cases) {
        const std::string text = PortOpenAdvice(c.port, c.error);
        // find("") succeeds on any text, so cases without advice need an exact comparison. An
        // empty port with error 0 still gets advice, while a named port with error 0 gets none.
        if (*c.says == '\0')
            EXPECT_EQ(text, "") << c.port << " " << c.error;
        else
            EXPECT_NE(text.find(c.says), std::string::npos) << c.port << " " << c.error << ": " << text;
    }
}

using PortInUse = RadioLinkTest;

TEST_F(PortInUse, AnOperationOnAHeldPortEndsWithThePortOpenErrorAndItsAdvice) {
    const int fd = ::open(sim.PortPath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    // A flock() lock belongs to the open file description, so it conflicts with a second open of
    // the port even within this same process. LOCK_NB makes the call fail at once instead of
    // waiting.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    CloneImage image = RadioSim::MakeRadioImage(0);
    const CloneImage before = image;
    RecordingView view;
    EXPECT_FALSE(RunOp(0, image, view));
    EXPECT_EQ(result, CommResult::PortOpenError);
    // The view must receive the error exactly once, and the image must come back as it was.
    EXPECT_EQ(view.results, std::vector<int>{CommResult::PortOpenError});
    EXPECT_NE(view.detail.find("in use by another program"), std::string::npos) << view.detail;
    EXPECT_EQ(image, before);
    ::close(fd);

    // Released, the same port works again.
    RecordingView next;
    // Closing the descriptor dropped the lock, so success here shows that the lock alone caused
    // the failure above.
    EXPECT_TRUE(RunOp(0, image, next));
    EXPECT_EQ(next.detail, "");
}

}  // namespace
