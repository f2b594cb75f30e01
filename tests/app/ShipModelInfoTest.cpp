// The model information file of the ship mode: line checks in their order,
// the identity code's validation and its places in the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/ShipModelInfo.h"
#include "image/FileUtil.h"
#include "image/TestHost.h"

using namespace ShipModelInfo;

namespace {
// The predicate accepts exactly one path, so C:/data/b.pdx fails the data file check without
// touching the disk. A quoted path passes only once its quotes have been removed.
Environment Env() {
    return {{"1.20", ""}, [](const std::string& path) { return path == "C:/data/a.pdx"; }};
}
}  // namespace

TEST(ShipModelInfo, LinesAreCheckedInOrderAndTheFirstFailureCounts) {
    struct Case {
        const char* line;
        int check;
    };
    // Five fields are the minimum, and the last row shows that a sixth is tolerated, that the
    // fourth may be empty and that the identity may be in lower case. The third row breaks the
    // version, path, identity and result text at once, so its expected value pins down the order
    // of the checks.
    const Case cases[] = {
        {"1.20,C:/data/a.pdx,12AC34BEEF,x", TooFewFields},
        {"1.21,C:/data/a.pdx,12AC34BEEF,x,ok", VersionMismatch},
        {"1.21,,bad,x,", VersionMismatch},  // the version is checked first
        {"1.20,,12AC34BEEF,x,ok", NoDataFile},
        {"1.20,C:/data/b.pdx,12AC34BEEF,x,ok", NoDataFile},
        {"1.20,C:/data/a.pdx,12AC34BEE,x,ok", BadIdentity},
        {"1.20,C:/data/a.pdx,12AR34BEEF,x,ok", BadIdentity},
        {"1.20,C:/data/a.pdx,12AC34BEEF,x,", NoResultText},
        {"1.20,C:/data/a.pdx,12AC34BEEF,x,ok", Valid},
        {"1.20,\"C:/data/a.pdx\",12AC34BEEF,x,ok\r", Valid},  // quotes and CR removed
        {"1.20,C:/data/a.pdx,12ac34beef,,ok,extra", Valid},
    };
    for (const auto& c : cases) {
        // A fresh Line for each case keeps fields parsed from one row out of the next.
        Line line;
        EXPECT_EQ(CheckLine(c.line, Env(), line), c.check) << c.line;
    }
    Line line;
    ASSERT_EQ(CheckLine("1.20,\"C:/data/a.pdx\",12AC34BEEF,x,ok", Env(), line), Valid);
    EXPECT_EQ(line.dataFile, "C:/data/a.pdx");
}

// The letters B to Q stand for the sixteen values of a half byte, counted from B: O is 13 places
// after B, hence 13. A and R are the neighbours just outside the range and give -1, as digits and
// signs do.
TEST(ShipModelInfo, IdentityLettersFollowTheSerialLetterTable) {
    EXPECT_EQ(SerialLetterValue('B'), 0);
    EXPECT_EQ(SerialLetterValue('O'), 13);
    EXPECT_EQ(SerialLetterValue('Q'), 15);
    EXPECT_EQ(SerialLetterValue('c'), 1);
    for (char bad : {'A', 'R', 'S', 'Z', 'a', 'r', '1', '@'}) EXPECT_EQ(SerialLetterValue(bad), -1) << bad;
    EXPECT_TRUE(IsValidIdentity("24AQ34BEEF"));
    EXPECT_FALSE(IsValidIdentity("24AS34BEEF"));
    // A digit in the place of the serial letter is refused, and so is an eleventh character in the
    // next check.
    EXPECT_FALSE(IsValidIdentity("24A334BEEF"));
    EXPECT_FALSE(IsValidIdentity("24AC34BEEF0"));
}

// Every letter the line may send comes back unchanged in the result file,
// and the code that comes back is accepted again.
TEST(ShipModelInfo, EveryIdentityLetterRoundTripsThroughTheResultFile) {
    TempDir dir;
    // The result folder and the model information text are shared state reached through
    // references, so the test clears both at its end to keep later tests from inheriting them.
    ResultLog::ResultFolder() = dir.path().string() + "/";
    ResultLog::ModelInfoText() = "LINE";
    for (char letter = FirstSerialLetter; letter <= LastSerialLetter; ++letter) {
        const std::string code = std::string("26A") + letter + "34BEEF";
        CloneImage image;
        ASSERT_TRUE(WriteIdentity(image, code)) << code;
        ASSERT_TRUE(ResultLog::AppendDetailed(image, 1, "", 0));
        std::ifstream in(ResultLog::ResultFilePath(), std::ios::binary);
        std::string line;
        // Only the first line is read on each pass, so the test expects every AppendDetailed call
        // to replace the previous result.
        std::getline(in, line);
        const std::string printed = line.substr(0, line.find(','));
        EXPECT_EQ(printed, code);
        EXPECT_TRUE(IsValidIdentity(printed)) << printed;
    }
    ResultLog::ResultFolder().clear();
    ResultLog::ModelInfoText().clear();
}

TEST(ShipModelInfo, IdentityIsWrittenIntoTheImageAndTheHeaderCopy) {
    CloneImage image;
    // Both halves of this preset byte differ from the expected 0xA1, so a write that merged with
    // the old value would show.
    image[0x250E] = 0x5A;
    ASSERT_TRUE(WriteIdentity(image, "12AC34BEEF"));
    // The two leading digits take a byte each (01, 02). The fourth character C has the value 1 and
    // shares a byte with the A before it, giving A1; the other six characters are packed in pairs.
    const std::uint8_t imageBytes[] = {0x01, 0x02, 0xA1, 0x34, 0xBE, 0xEF};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(image[0x250C + i], imageBytes[i]) << i;
    // The copy at 0x0E repeats the last four of those six bytes, without the two leading digits.
    const std::uint8_t header[] = {0xA1, 0x34, 0xBE, 0xEF};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(image[0x0E + i], header[i]) << i;
    // "Q" is serial letter 15.
    ASSERT_TRUE(WriteIdentity(image, "24AQ34BEEF"));
    EXPECT_EQ(image[0x250E], 0xAF);
    // An invalid code writes nothing.
    const CloneImage before = image;
    EXPECT_FALSE(WriteIdentity(image, "24AR34BEEF"));
    EXPECT_TRUE(image == before);
}

TEST(ShipModelInfo, TheFirstValidLineOfTheFileIsUsed) {
    TempDir dir;
    const auto path = dir.path() / "Model_info.txt";
    {
        std::ofstream out(path);
        // The first line has only four fields and is skipped. The third is valid too, so the text
        // "second" proves that a later valid line does not replace an earlier one.
        out << "1.20,C:/data/a.pdx,12AC34BEEF,x\n"
            << "1.20,C:/data/a.pdx,12AC34BEEF,x,second\n"
            << "1.20,C:/data/a.pdx,99AC34BEEF,x,third\n";
    }
    const FileResult read = ReadFile(path, Env());
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.check, Valid);
    EXPECT_EQ(read.resultText, "second");
    EXPECT_FALSE(ReadFile(dir.path() / "none.txt", Env()).opened);
}

// The result file is one line for the fixture: a carriage return or another
// control character inside a field of the model information file, or inside
// an information text of the image, never reaches it raw.
TEST(ShipModelInfo, ControlCharactersOfTheFileAndTheImageNeverReachTheResultLine) {
    TempDir dir;
    ResultLog::ResultFolder() = dir.path().string() + "/";
    const auto path = dir.path() / "Model_info.txt";
    {
        // Binary mode keeps the bytes exactly as given, since text mode on Windows would add a
        // carriage return before the line feed.
        std::ofstream out(path, std::ios::binary);
        out << "1.20,C:/data/a.pdx,12AC\r4BEEF,x,LINE\r7\x1B\r\n";
    }
    const FileResult read = ReadFile(path, Env());
    ASSERT_EQ(read.check, BadIdentity);
    // The result text is filled in even though the identity check failed, because the failure line
    // carries it as well.
    ResultLog::ModelInfoText() = read.resultText;
    struct Case {
        const char* name;
        // The write is held back in a function so that it runs just before its own output is read;
        // both cases go to the same file.
        std::function<bool()> write;
        std::string line;
    };
    CloneImage image;
    ASSERT_TRUE(WriteIdentity(image, "12AC34BEEF"));
    // The line feed and the DEL character must each come out as one space, giving "ST ATION " in
    // the pass line.
    const std::string info = "ST\nATION\x7F";
    std::copy(info.begin(), info.end(), image.data() + 0x2600);
    const Case cases[] = {
        {"failure line", [&] { return ResultLog::Append(read.check, read.line.fields[2]); },
         "12AC 4BEEF,LINE 7 ,F,0005,Wrong serial No."},
        {"pass line",
         [&] { return ResultLog::AppendDetailed(image, 1, "," + ResultLog::GetText2600(image), 0); },
         "12AC34BEEF,LINE 7 ,P,ST ATION "},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.write()) << c.name;
        // The whole file is compared byte for byte in binary mode, so a raw control character, a
        // leftover earlier line or a trailing line break would make the case fail.
        std::ifstream in(ResultLog::ResultFilePath(), std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(written, c.line) << c.name;
    }
    ResultLog::ResultFolder().clear();
    ResultLog::ModelInfoText().clear();
}
