/*
 * Drives a document through start-up, New, Open, Save, Save As and the hand-over of a file, and
 * checks the image, path, title, modified state, messages and change notices that result. A
 * scripted host answers the message boxes and a fake view answers the file dialogs, both from
 * queues that a test fills before the command, and both record what they were asked. Temporary
 * folders stand for the program's folder with its shipped defaults and for the user's own. Byte
 * 0x3FF of a fixture image carries a mark that tells which file was loaded.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "Fixtures.h"
#include "app/AppState.h"
#include "app/ImageDocument.h"
#include "image/FileUtil.h"
#include "image/TestHost.h"
#include "profile/SettingsFile.h"

namespace fs = std::filesystem;

namespace {

// Answers messages from a queue (then with `answer`).
class ScriptedHost : public TestHost {
  public:
    std::deque<int> answers;
    int Message(int rid, std::string_view builtin, std::string_view suffix, unsigned style) override {
        // The base class still handles the message, so its text, style and id land in `messages`;
        // only its return value is dropped in favour of the queue's.
        TestHost::Message(rid, builtin, suffix, style);
        if (answers.empty()) return answer;
        const int next = answers.front();
        answers.pop_front();
        return next;
    }
    // The ids alone, in the order the messages came, for tests that check which questions were
    // asked rather than their wording.
    std::vector<int> Rids() const {
        std::vector<int> rids;
        for (const auto& m : messages) rids.push_back(m.rid);
        return rids;
    }
};

// Stands in for the window: it replays queued answers to the file dialogs and logs what the
// document tells it. The logs grow over the whole test, so a test that makes several documents on
// this one view clears them before each check.
class FakeView : public DocumentView {
  public:
    // One entry per expected dialog. An entry of nullopt is a cancelled dialog, and so is an empty
    // queue, so a test that queues nothing cancels.
    std::deque<std::optional<std::string>> openAnswers, saveAnswers;
    // The change notices, each as the kinds it names.
    std::vector<unsigned> notices;
    // The channel each notice names (-1: none).
    std::vector<int> channels;
    // Each title and each recent-file entry in the order sent; the last title is the one a window
    // would show now.
    std::vector<std::string> titles, recent;

    std::vector<std::string> openFolders, saveFolders;  // where each dialog started

    std::optional<std::string> AskOpenPath(const std::string& folder) override {
        openFolders.push_back(folder);
        return Next(openAnswers);
    }
    std::optional<std::string> AskSavePath(const std::string& folder) override {
        saveFolders.push_back(folder);
        return Next(saveAnswers);
    }
    // Stores both parts of the notice at the same index, so notices[i] and channels[i] belong
    // together.
    void DocumentChanged(DocumentChange change) override {
        notices.push_back(change.what);
        channels.push_back(change.channel);
    }
    void TitleChanged(const std::string& title) override { titles.push_back(title); }
    void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }

  private:
    // Takes the front answer off the queue, so an answer serves one dialog only and a queue left
    // non-empty means that a dialog was not shown.
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto next = queue.front();
        queue.pop_front();
        return next;
    }
};

class DocumentTest : public ::testing::Test {
  protected:
    // The profile path, the service mode and the link settings are global state. They are set anew
    // here so that a test which changes them, such as the cable type, does not change the outcome
    // of the next one.
    void SetUp() override {
        fs::create_directories(program);
        fs::create_directories(work);
        SetProfilePath(dir.path() / "pardex.xml");
        AppState::ServiceMode() = 0;
        AppState::Link() = {};
    }
    // The profile lies in the temporary folder, which goes away with the fixture, so the global
    // path must not go on pointing there.
    void TearDown() override { SetProfilePath({}); }

    // Each call gives a fresh document on the shared view, with `program` both as the one folder
    // searched for defaults and as the program folder. No image is loaded yet; the test does that
    // itself.
    ImageDocument MakeDoc(DocumentImageRules rules = {}) {
        return ImageDocument(view, {program}, program, rules);
    }

    // Writes an image of variant 4 with `mark` in byte 0x3FF and returns its path. Tests give each
    // file its own mark, so that reading that byte back shows which file the document holds.
    std::string UserFile(const std::string& name, std::uint8_t mark) {
        const auto path = work / name;
        Fixtures::WriteImage(path, Fixtures::VariantImage(4, mark));
        return path.string();
    }

    ScriptedHost host;
    // Must stay above `program` and `work`: members are initialised in the order they are
    // declared, and both paths are built from this folder.
    TempDir dir;
    fs::path program = dir.path() / "bin";
    fs::path work = dir.path() / "work";
    FakeView view;
};

}  // namespace

// A file named at the start becomes the document's own: it gives the path and the title, enters
// the recent files and counts as unmodified.
TEST_F(DocumentTest, StartsOnTheCommandLineFileWithItsPath) {
    Fixtures::WriteDefaults(program, {5});
    const auto file = UserFile("radio.PDX", 0x77);
    auto doc = MakeDoc();
    ASSERT_TRUE(doc.LoadStartupImage(file));
    EXPECT_EQ(doc.PathName(), file);
    EXPECT_EQ(doc.Title(), file);
    EXPECT_EQ(doc.Image()[0x3FF], 0x77);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.recent, std::vector<std::string>{file});
    // The bare name, without folder and extension.
    EXPECT_EQ(doc.FileName(), "radio");
}

// All six defaults are present, each marked 0x10 plus its variant's index, so the mark names the
// variant that was chosen. Band 128 with key type 1 and LCD type 2 must give 0x14, variant 4,
// while the same band with key and LCD type 0 must give 0x11, variant 1.
TEST_F(DocumentTest, DefaultSelectionFollowsTheHardwareSettings) {
    Fixtures::WriteDefaults(program, {0, 1, 2, 3, 4, 5});
    struct Case {
        int freqBand, productType, keyType, lcdType;
        std::uint8_t expectedMark;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0x15},    // no settings: no variant matches, the fallback default640ud
        {98, 2, 0, 0, 0x10},   // VHF ZT-610
        {128, 2, 0, 0, 0x11},  // UHF A ZT-610
        {131, 2, 1, 2, 0x15},  // UHF D ZT-640
        {128, 2, 1, 2, 0x14},  // UHF A ZT-640
        {7, 2, 1, 2, 0x13},    // unknown band: the first row (VHF)
    };
    for (const auto& c : cases) {
        // Written before the document is made and loaded, since the start-up choice reads these
        // settings from the profile. Each case sets all four, so nothing is left over from the
        // case before.
        WriteProfileInt("Hardware", "FreqBand", c.freqBand);
        WriteProfileInt("Hardware", "ProductType", c.productType);
        WriteProfileInt("Hardware", "KeyType", c.keyType);
        WriteProfileInt("Hardware", "LCDType", c.lcdType);
        auto doc = MakeDoc();
        ASSERT_TRUE(doc.LoadStartupImage(""));
        EXPECT_EQ(doc.Image()[0x3FF], c.expectedMark) << c.freqBand << "/" << c.keyType;
        // A shipped default is never the document's file, but it is not a
        // change of the user's either.
        EXPECT_EQ(doc.PathName(), "");
        EXPECT_EQ(doc.Title(), "<none>");
        EXPECT_FALSE(doc.IsModified());
    }
    // Falling back to another default, for an unknown band or for missing settings, is silent.
    EXPECT_TRUE(host.messages.empty());
}

// Start-up does not stop at a bad file: it names the reason in one message and then loads the
// default as if no file had been given. The size must match exactly, so one byte too many (17664 +
// 1 = 17665) is refused just as the 9 bytes of "too short" are.
TEST_F(DocumentTest, UnreadableCommandLineFileIsReportedThenTheDefaultLoads) {
    Fixtures::WriteDefaults(program, {5});
    std::ofstream(work / "short.PDX") << "too short";
    fs::create_directories(work / "folder.PDX");
    std::ofstream(work / "long.PDX") << std::string(CloneImage::Size + 1, 'x');
    const struct {
        fs::path file;
        const char* why;
    } cases[] = {
        {work / "short.PDX", "The file holds 9 bytes; a data file holds exactly 17664 bytes."},
        {work / "long.PDX", "The file holds 17665 bytes; a data file holds exactly 17664 bytes."},
        {work / "folder.PDX", "It is a folder, not a data file."},
        {work / "missing.PDX", "The file does not exist."},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        auto doc = MakeDoc();
        // True although the given file failed: the result tells whether the document has an image
        // to start on, and the default supplies one.
        ASSERT_TRUE(doc.LoadStartupImage(c.file.string()));
        EXPECT_EQ(doc.Image()[0x3FF], 0x15) << c.file;
        EXPECT_EQ(doc.Title(), "<none>");
        ASSERT_EQ(host.messages.size(), 1u) << c.file;
        EXPECT_EQ(host.messages[0].text,
                  "The file cannot be opened.\nFile Name = " + c.file.string() + "\n" + c.why);
        EXPECT_EQ(host.messages[0].style, MsgStyle::Ok | MsgStyle::IconError);
    }
}

// LoadFile itself shows no message; the commands built on it do. The three ways in used here must
// each report the missing file once and leave the good document in place.
TEST_F(DocumentTest, FailedOpenAndHandOverSayWhy) {
    Fixtures::WriteDefaults(program, {5});
    const auto good = UserFile("good.PDX", 3);
    const auto missing = (work / "gone.PDX").string();
    auto doc = MakeDoc();
    ASSERT_EQ(doc.LoadFile(good, true), 1);

    view.openAnswers = {missing};
    doc.OnFileOpen();
    EXPECT_EQ(doc.PathName(), good);
    EXPECT_EQ(doc.OpenDocument(missing), 0);
    EXPECT_FALSE(doc.HandOver(missing, true));
    EXPECT_EQ(doc.PathName(), good);
    // Three commands, three messages: neither a silent failure nor a double report passes.
    ASSERT_EQ(host.messages.size(), 3u);
    for (const auto& m : host.messages)
        EXPECT_EQ(m.text, "The file cannot be opened.\nFile Name = " + missing + "\nThe file does not exist.");
}

// Any 17,664 bytes read as an image; what the file says of its radio is
// checked: a model code or a band that no radio of the series has is named
// in a warning, and the file is opened only when the user answers Yes. The
// command line, the hand-over and Open go the same way.
TEST_F(DocumentTest, AFileNotOfTheSeriesOpensOnlyOnTheUsersWord) {
    Fixtures::WriteDefaults(program, {5});
    // The model code is stored with its high byte first: 0x501A puts 0x50 into byte 0x2506 and
    // 0x1A into byte 0x2507.
    const auto withModel = [](CloneImage image, std::uint32_t code) {
        image[0x2506] = static_cast<std::uint8_t>(code >> 8);
        image[0x2507] = static_cast<std::uint8_t>(code);
        return image;
    };
    // One byte carries both numbers of the band message; 0x4A is the value that reads as band type
    // 2 and frequency type 10.
    const auto withBand = [](CloneImage image, std::uint8_t byte2402) {
        image[0x2402] = byte2402;
        return image;
    };
    CloneImage random;
    // A fixed seed makes the same bytes on each run, so a failure can be repeated. The top byte of
    // each 32-bit step is taken, because the low bits of such a generator repeat after short
    // periods.
    std::uint32_t seed = 89;
    for (std::size_t i = 0; i < CloneImage::Size; ++i)
        random[i] = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    // Both codes of the series begin with 0x11, so a high byte of 0x50 can match neither, and the
    // warning is certain to come.
    random[0x2506] = 0x50;  // kept off the series' codes, whatever the seed
    const CloneImage series = Fixtures::VariantImage(4, 1);
    const std::string modelLine = "Its model code is 501A; the radios of the series have 1128 (ZT-610) or 1127 (ZT-640).";
    const std::string bandLine =
        "Its frequency band (band type 2, frequency type 10) is none of the series' bands (VHF, UHF A, UHF D).";
    const struct {
        const char* name;
        CloneImage image;
        // Several doubts are joined by a line break, the model code before the band.
        std::string doubts;  // empty: opens without a word
    } cases[] = {
        {"the series' model code and band", series, ""},
        {"a ZT-610 VHF file", Fixtures::VariantImage(0, 2), ""},
        {"another model code", withModel(series, 0x501A), modelLine},
        {"another band", withBand(series, 0x4A), bandLine},
        {"both", withBand(withModel(series, 0x501A), 0x4A), modelLine + "\n" + bandLine},
    };
    for (const auto& c : cases) EXPECT_EQ(ImageDocument::SeriesDoubts(c.image), c.doubts) << c.name;

    const std::string path = (work / "random.PDX").string();
    Fixtures::WriteImage(path, random);
    // rfind with position 0 matches at the start of the text only, so this asks whether the doubts
    // begin with the model code line. The code's last two digits come from the random bytes and
    // are left open.
    ASSERT_EQ(ImageDocument::SeriesDoubts(random).rfind("Its model code is 50", 0), 0u);
    // Built from SeriesDoubts rather than spelled out, since it depends on the random bytes
    // whether a band line follows the model code line.
    const std::string warning = "The file " + path + " may not hold the data of a ZT-610/640 Series radio:\n" +
                                ImageDocument::SeriesDoubts(random) + "\n\nOpen it anyway?";
    const struct {
        const char* name;
        std::function<void(ImageDocument&)> open;
    } roads[] = {
        {"Open", [&](ImageDocument& doc) { view.openAnswers = {path}; doc.OnFileOpen(); }},
        {"a recent file", [&](ImageDocument& doc) { doc.OpenDocument(path); }},
        {"the hand-over", [&](ImageDocument& doc) { doc.HandOver(path, true); }},
        {"the command line", [&](ImageDocument& doc) { doc.LoadStartupImage(path); }},
    };
    for (const auto& road : roads) {
        // Each way in is tried with both answers, eight runs in all, each on a new document.
        for (const int answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            SCOPED_TRACE(std::string(road.name) + (answer == MsgAnswer::Yes ? ", Yes" : ", No"));
            auto doc = MakeDoc();
            // Starting on an unmodified default keeps the Save changes question away, so the one
            // message counted below can only be the series warning.
            ASSERT_TRUE(doc.LoadStartupImage(""));
            const CloneImage before = doc.Image();
            host.messages.clear();
            host.answers = {answer};
            road.open(doc);
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, warning);
            // The second button of a Yes/No box is No, so pressing Enter without reading does not
            // open the file.
            EXPECT_EQ(host.messages[0].style, MsgStyle::YesNo | MsgStyle::IconWarning | MsgStyle::DefaultButton2);
            if (answer == MsgAnswer::Yes) {
                EXPECT_TRUE(doc.Image() == random);
                EXPECT_EQ(doc.PathName(), path);
            } else {
                // Refused as an unreadable file is: the start-up goes on with its default.
                EXPECT_TRUE(doc.Image() == before);
                EXPECT_EQ(doc.PathName(), "");
            }
        }
    }
}

// Being modified is a comparison with the saved image, not a flag that an edit sets, but an image
// that has neither a file nor a default behind it counts as modified even when the two are equal.
TEST_F(DocumentTest, DefaultDataFileIsUnmodifiedUntilEdited) {
    Fixtures::WriteDefaults(program, {0, 1, 2, 3, 4, 5});
    auto doc = MakeDoc();
    ASSERT_TRUE(doc.LoadStartupImage(""));
    EXPECT_FALSE(doc.IsModified());
    // New, Open, Exit and the hand-over ask nothing before an edit.
    EXPECT_TRUE(doc.SaveModified());
    // The hand-over succeeds without an answer queued, and the check after it shows that no
    // question was asked.
    EXPECT_TRUE(doc.HandOver(UserFile("x.PDX", 1), true));
    EXPECT_TRUE(host.messages.empty());

    ASSERT_EQ(doc.LoadDefaultFile("default610v.PDX"), 1);
    EXPECT_FALSE(doc.IsModified());
    // Flipping all bits of one byte is sure to change it, and flipping them again restores it, so
    // the document must go from modified back to unmodified.
    doc.EditImage()[0x100] ^= 0xFF;
    EXPECT_TRUE(doc.IsModified());
    doc.EditImage()[0x100] ^= 0xFF;
    EXPECT_FALSE(doc.IsModified());
    // An image from the radio has no file: it is worth saving.
    doc.ClearPath();
    EXPECT_TRUE(doc.IsModified());
}

// With no hardware settings the wanted file is default640ud, variant 5, and only variant 0 is
// there. Finding some default is enough to start, but on an erased image instead of the other
// variant's data.
TEST_F(DocumentTest, AnotherDefaultPresentStartsErasedWithoutMessage) {
    Fixtures::WriteDefaults(program, {0});
    auto doc = MakeDoc();
    ASSERT_TRUE(doc.LoadStartupImage(""));
    EXPECT_TRUE(doc.IsUsable());
    EXPECT_EQ(doc.Image(), CloneImage());
    EXPECT_EQ(doc.Title(), "<none>");
    EXPECT_TRUE(host.messages.empty());
}

// Here the folder holds no default at all, which is what separates this from the erased start:
// start-up fails with a message and the document must not be used.
TEST_F(DocumentTest, NoDefaultFileAtAllIsReportedAndUnusable) {
    auto doc = MakeDoc();
    EXPECT_FALSE(doc.LoadStartupImage(""));
    EXPECT_FALSE(doc.IsUsable());
    EXPECT_EQ(host.Rids(), std::vector<int>{33304});
    EXPECT_EQ(host.messages[0].text,
              "There is no corresponding default file.\nIt needs to update the Pardex programming software.");
}

TEST_F(DocumentTest, ModifiedAndTitleRules) {
    Fixtures::WriteDefaults(program, {5});
    const auto file = UserFile("a.b.PDX", 1);
    auto doc = MakeDoc();
    ASSERT_TRUE(doc.LoadStartupImage(""));
    // No path (and not a default file) counts as modified even with equal images.
    doc.ClearPath();
    // Equal images show that the modified state checked next comes from the missing path alone.
    EXPECT_EQ(doc.Image(), doc.SavedImage);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.FileName(), "");

    ASSERT_EQ(doc.LoadFile(file, true), 1);
    EXPECT_FALSE(doc.IsModified());
    // The name is cut at the first dot, not the last: "a.b.PDX" gives "a".
    EXPECT_EQ(doc.FileName(), "a");
    doc.EditImage()[0x100] ^= 0xFF;
    EXPECT_TRUE(doc.IsModified());
    doc.EditImage()[0x100] ^= 0xFF;
    EXPECT_FALSE(doc.IsModified());

    doc.SetTitle("");
    EXPECT_EQ(doc.Title(), "<none>");
    doc.SetTitle("anything");
    EXPECT_EQ(doc.Title(), file);  // the title shows the full path
    EXPECT_EQ(view.titles.back(), file);
}

// A file that is too long, a folder and a missing file each have to be refused before the document
// is touched, so image and path stay those of the good file. LoadFile reports through its result,
// where 1 is success, and leaves the message to its caller.
TEST_F(DocumentTest, FailedLoadLeavesTheDocumentAsItWas) {
    Fixtures::WriteDefaults(program, {5});
    const auto good = UserFile("good.PDX", 3);
    std::ofstream(work / "long.PDX") << std::string(CloneImage::Size + 1, 'x');
    auto doc = MakeDoc();
    ASSERT_EQ(doc.LoadFile(good, true), 1);
    const CloneImage before = doc.Image();
    for (const auto& bad : {work / "long.PDX", work, work / "none.PDX"}) {
        EXPECT_NE(doc.LoadFile(bad.string(), true), 1) << bad;
        EXPECT_EQ(doc.Image(), before);
        EXPECT_EQ(doc.PathName(), good);
    }
    EXPECT_TRUE(host.messages.empty());
}

// A default start has no path, so Save turns into Save As. The steps build on one another: the
// refused and the cancelled attempt must leave the path empty, or the next Save would not ask
// again.
TEST_F(DocumentTest, SaveWithoutPathRunsSaveAsAndNeverWritesADefaultFile) {
    Fixtures::WriteDefaults(program, {5});
    const auto defaultFile = program / "default640ud.PDX";
    // The file's bytes are kept to prove after the refusal that nothing was written.
    const std::string shipped = Fixtures::ReadBytes(defaultFile);
    auto doc = MakeDoc();
    ASSERT_TRUE(doc.LoadStartupImage(""));
    doc.EditImage()[0x100] = 0x42;

    // Save As onto the shipped file is refused, saying what the file is.
    view.saveAnswers = {defaultFile.string()};
    EXPECT_FALSE(doc.OnFileSave());
    EXPECT_EQ(Fixtures::ReadBytes(defaultFile), shipped);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "This is a default data file of the program; it is never overwritten.\nSave the data under "
              "another name.\nFile Name = " +
                  defaultFile.string());
    EXPECT_EQ(doc.PathName(), "");

    // Cancelled Save As.
    EXPECT_FALSE(doc.OnFileSave());
    // The result tells a cancelled dialog (2) from a written file (1), which the plain false of
    // OnFileSave does not.
    EXPECT_EQ(doc.SaveAsResult, 2);

    const auto target = (work / "mine.PDX").string();
    view.saveAnswers = {target};
    EXPECT_TRUE(doc.OnFileSave());
    EXPECT_EQ(doc.SaveAsResult, 1);
    EXPECT_EQ(doc.PathName(), target);
    EXPECT_FALSE(doc.IsModified());
    // The file is the bare image, byte for byte, with nothing before or after it.
    EXPECT_EQ(Fixtures::ReadBytes(target),
              std::string(reinterpret_cast<const char*>(doc.Image().data()), CloneImage::Size));

    // With a path, Save writes there without asking.
    doc.EditImage()[0x101] = 0x43;
    // No answer is queued, so if this asked for a name, the dialog would count as cancelled and
    // the save would fail.
    EXPECT_TRUE(doc.OnFileSave());
    EXPECT_EQ(static_cast<std::uint8_t>(Fixtures::ReadBytes(target)[0x101]), 0x43);
    EXPECT_EQ(doc.EditStateFlags(), (std::array<int, 4>{}));
}

// An installed program lies in a folder the user cannot write (<prefix>/bin):
// Save As and Open start in the user's home folder; from a writable program
// folder (a build tree) they start there. Export shares the same folder.
TEST_F(DocumentTest, FileDialogsStartInTheUsersFolderWhenTheProgramFolderIsNotWritable) {
    const char* oldHome = std::getenv("HOME");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string savedHome = oldHome ? oldHome : "";
    const fs::path home = dir.path() / "home";
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    const fs::path installed = dir.path() / "usr/bin";  // not there: not writable
    for (const auto& [programFolder, expected] : {std::pair{installed, home}, std::pair{program, program}}) {
        ImageDocument doc(view, {program}, programFolder, {});
        view.saveFolders.clear();
        view.openFolders.clear();
        // With nothing queued both dialogs are cancelled; the calls serve only to record the
        // folder each would have started in.
        EXPECT_FALSE(doc.OnFileSaveAs());
        doc.OnFileOpen();
        ASSERT_EQ(view.saveFolders.size(), 1u);
        // Appending an empty part ends both paths with a separator, so a folder compares equal
        // whether or not it was given with one.
        EXPECT_EQ(fs::path(view.saveFolders[0]) / "", expected / "") << programFolder;
        ASSERT_EQ(view.openFolders.size(), 1u);
        EXPECT_EQ(fs::path(view.openFolders[0]) / "", expected / "") << programFolder;
        EXPECT_EQ(fs::path(doc.LastFolderRef()) / "", expected / "") << "the export's start";
    }
    // An unset HOME is not the same as an empty one, so it is removed again if it was not there.
    // The environment belongs to the whole process and would otherwise reach later tests.
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

// The result of SaveModified tells the caller whether it may replace the document. Only Cancel and
// a Yes whose save did not succeed stop it; No goes on and writes nothing.
TEST_F(DocumentTest, SaveChangesQuestionGoesOnOnlyWhenTheImageWasWritten) {
    Fixtures::WriteDefaults(program, {5});
    struct Case {
        const char* name;
        std::vector<int> answers;
        std::optional<std::string> saveAs;
        bool expectGoOn;
        bool expectWritten;
    };
    const auto target = (work / "saved.PDX").string();
    const Case cases[] = {
        {"cancel", {MsgAnswer::Cancel}, std::nullopt, false, false},
        {"no", {MsgAnswer::No}, std::nullopt, true, false},
        {"yes, save as cancelled", {MsgAnswer::Yes}, std::nullopt, false, false},
        {"yes, save failed", {MsgAnswer::Yes}, (work / "no-such-folder" / "x.PDX").string(), false, false},
        {"yes, saved", {MsgAnswer::Yes}, target, true, true},
    };
    for (const auto& c : cases) {
        // Removed each time so that a file found after the question was written by this case.
        fs::remove(target);
        host.messages.clear();
        host.answers.assign(c.answers.begin(), c.answers.end());
        view.saveAnswers.clear();
        // Cases without a path leave the queue empty, which the view answers as a cancelled
        // dialog.
        if (c.saveAs) view.saveAnswers.push_back(c.saveAs);
        auto doc = MakeDoc();
        ASSERT_TRUE(doc.LoadStartupImage(""));
        doc.EditImage()[0x100] = 0x42;
        const CloneImage edited = doc.Image();
        EXPECT_EQ(doc.SaveModified(), c.expectGoOn) << c.name;
        EXPECT_EQ(fs::exists(target), c.expectWritten) << c.name;
        // Answering does not alter the image, not even with No: dropping the changes is left to
        // the command that then replaces it.
        EXPECT_EQ(doc.Image(), edited) << c.name;
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages[0].rid, 33061);
        EXPECT_EQ(host.messages[0].text, "Save changes to <none>?");
    }
}

// The warning depends on the cable type: of the four, 2 and 3 bring it up and 1 and 4 do not. It
// comes even when the changes are not saved, as the answer here is No.
TEST_F(DocumentTest, SaveChangesWarnsToSwitchTheRadioOffForTheSerialCables) {
    Fixtures::WriteDefaults(program, {5});
    const auto file = UserFile("p0.PDX", 1);
    for (int cable : {1, 2, 3, 4}) {
        AppState::Link().cableType = cable;
        host.messages.clear();
        host.answers = {MsgAnswer::No};
        auto doc = MakeDoc();
        ASSERT_EQ(doc.LoadFile(file, false), 1);
        doc.EditImage()[CloneImage::BlockOffset(8)] &= ~0x30;  // product type 0
        EXPECT_TRUE(doc.SaveModified());
        // The warning follows the Save changes question, so it is the last message when it comes;
        // otherwise the question itself is last.
        const bool warned = host.Rids().back() == 114;
        EXPECT_EQ(warned, cable == 2 || cable == 3) << cable;
    }
}

// The steps share one document and build on one another: the second file is opened cleanly, then
// edited, then kept by Cancel, then given up by No.
TEST_F(DocumentTest, OpenAsksBeforeReplacingAModifiedDocument) {
    Fixtures::WriteDefaults(program, {5});
    const auto first = UserFile("first.PDX", 1);
    const auto second = UserFile("second.PDX", 2);
    auto doc = MakeDoc();
    ASSERT_EQ(doc.LoadFile(first, true), 1);

    // Unmodified: no question.
    view.openAnswers = {second};
    doc.OnFileOpen();
    EXPECT_EQ(doc.PathName(), second);
    EXPECT_TRUE(host.messages.empty());
    // Despite its name it holds the full path of the file last opened, not just its folder.
    EXPECT_EQ(doc.LastFolder(), second);

    // Modified and the question cancelled: nothing is replaced.
    doc.EditImage()[0x100] = 0x55;
    host.answers = {MsgAnswer::Cancel};
    view.openAnswers = {first};
    doc.OnFileOpen();
    EXPECT_EQ(doc.PathName(), second);
    EXPECT_EQ(doc.Image()[0x100], 0x55);

    // Answered No: the other file replaces the changes.
    host.answers = {MsgAnswer::No};
    view.openAnswers = {first};
    doc.OnFileOpen();
    EXPECT_EQ(doc.PathName(), first);
    EXPECT_EQ(doc.Image()[0x3FF], 1);

    // The dialog cancelled: nothing asked, nothing changed.
    host.messages.clear();
    doc.EditImage()[0x100] = 0x56;
    // The document is modified here, yet no message appears: the file dialog comes first, and the
    // question follows only when a file was chosen.
    doc.OnFileOpen();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(doc.Image()[0x100], 0x56);
}

// New leaves the user's file for the default that start-up would choose, here variant 5 with mark
// 0x15, and drops the path with it.
TEST_F(DocumentTest, NewLoadsTheStartupDefaultAfterTheQuestion) {
    Fixtures::WriteDefaults(program, {5});
    const auto file = UserFile("mine.PDX", 9);
    auto doc = MakeDoc();
    ASSERT_EQ(doc.LoadFile(file, true), 1);
    doc.OnFileNew();
    EXPECT_EQ(doc.Image()[0x3FF], 0x15);
    EXPECT_EQ(doc.Title(), "<none>");
    EXPECT_TRUE(host.messages.empty());

    // A modified document whose save is cancelled stays.
    doc.EditImage()[0x100] = 0x99;
    // Yes needs a path, which a default lacks, so Save As opens; with no answer queued it is
    // cancelled, and New must then keep the edited image.
    host.answers = {MsgAnswer::Yes};
    doc.OnFileNew();
    EXPECT_EQ(doc.Image()[0x100], 0x99);
}

// The second argument says whether the program can take a file now. A refused hand-over returns
// false and leaves the document as it is, so whoever hands the file over learns that it was not
// opened.
TEST_F(DocumentTest, HandOverOpensTheFileUnlessRefused) {
    Fixtures::WriteDefaults(program, {5});
    const auto first = UserFile("first.PDX", 1);
    const auto second = UserFile("second.PDX", 2);
    auto doc = MakeDoc();
    ASSERT_EQ(doc.LoadFile(first, true), 1);
    // Set so that the check after the hand-over can show that loading a new file clears it.
    doc.EditStateFlags()[0] = 1;

    EXPECT_FALSE(doc.HandOver("", true));
    EXPECT_FALSE(doc.HandOver(second, false));  // a modal dialog is open
    EXPECT_EQ(doc.PathName(), first);

    EXPECT_TRUE(doc.HandOver(second, true));  // no changes: no question
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(doc.PathName(), second);
    EXPECT_EQ(doc.EditStateFlags()[0], 0);

    doc.EditImage()[0x100] = 0x11;
    host.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(doc.HandOver(first, true));
    // The hand-over asks with a message of its own, 102, not with the 33061 of the Save changes
    // question.
    EXPECT_EQ(host.Rids(), std::vector<int>{102});
    EXPECT_EQ(doc.PathName(), second);

    // Yes saves first; the file then opens.
    host.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(doc.HandOver(first, true));
    EXPECT_EQ(doc.PathName(), first);
    // The edit went into the file that was open before, not into the one handed over, so saving
    // came before loading.
    EXPECT_EQ(static_cast<std::uint8_t>(Fixtures::ReadBytes(second)[0x100]), 0x11);
}

// Each command tells the views once, after all of its changes, naming them;
// a command that changed nothing tells nothing, except that a file command
// always ends with one notice.
TEST_F(DocumentTest, ACommandSendsOneNoticeNamingWhatItChanged) {
    using C = DocumentChange;
    Fixtures::WriteDefaults(program, {5});
    const auto first = UserFile("first.PDX", 1);
    const auto second = UserFile("second.PDX", 2);
    const auto missing = (work / "gone.PDX").string();
    struct Case {
        const char* name;
        std::function<void(ImageDocument&)> command;
        // One entry per notice, each the kinds it names joined as bits; an empty list means that
        // the command must send nothing.
        std::vector<unsigned> notices;
    };
    const Case cases[] = {
        {"load", [&](ImageDocument& doc) { doc.LoadFile(second, false); }, {C::Image | C::File}},
        {"failed load", [&](ImageDocument& doc) { doc.LoadFile(missing, false); }, {}},
        {"default file",
         [&](ImageDocument& doc) { doc.LoadDefaultFile(ImageDocument::FallbackDefaultName); },
         {C::Image | C::File}},
        {"open",
         [&](ImageDocument& doc) {
             view.openAnswers = {second};
             doc.OnFileOpen();
         },
         {C::Image | C::File}},
        {"failed open", [&](ImageDocument& doc) { doc.OpenDocument(missing); }, {}},
        {"open of a file that cannot be read",
         [&](ImageDocument& doc) {
             // The same missing file sends no notice through OpenDocument. Here it goes through
             // the Open command, which ends with a file notice even though nothing was loaded.
             view.openAnswers = {missing};
             doc.OnFileOpen();
         },
         {C::File}},
        {"save unchanged", [&](ImageDocument& doc) { doc.OnFileSave(); }, {C::File}},
        {"hand-over", [&](ImageDocument& doc) { doc.HandOver(second, true); }, {C::Image | C::File}},
        {"failed hand-over", [&](ImageDocument& doc) { doc.HandOver(missing, true); }, {}},
        {"replace", [&](ImageDocument& doc) { doc.ReplaceImage(doc.Image()); }, {C::Image}},
        {"signalling screen",
         [&](ImageDocument& doc) { doc.ReplaceImage(doc.Image(), C::SignallingData); },
         {C::SignallingData}},
        {"radio read in nested scopes",
         [&](ImageDocument& doc) {
             // Notices are held back while a scope is open. The inner scope's end must send
             // nothing, as the outer one is still open; End then sends the image and the file
             // change as one notice.
             ImageDocument::ChangeScope outer(doc);
             {
                 const ImageDocument::ChangeScope inner(doc);
                 doc.ReplaceImage(doc.Image());
             }
             doc.ClearPath();
             EXPECT_TRUE(view.notices.empty()) << "a notice went out before the outer scope ended";
             outer.End();
             EXPECT_EQ(view.notices.size(), 1u);
             doc.Changed(C::Modes);  // after its end the scope holds nothing back
         },
         {C::Image | C::File, C::Modes}},
    };
    for (const auto& c : cases) {
        auto doc = MakeDoc();
        ASSERT_EQ(doc.LoadFile(first, true), 1);
        // Loading the first file sends a notice of its own, which must not count toward the
        // command's.
        view.notices.clear();
        host.messages.clear();
        c.command(doc);
        EXPECT_EQ(view.notices, c.notices) << c.name;
    }
}

// One channel's notice names its channel; within a scope it merges with a
// notice of the same channel, and with anything that names the image, or
// with another channel's, into a notice of the whole image.
TEST_F(DocumentTest, OneChannelsNoticeNamesItsChannelUnlessMoreChanged) {
    using C = DocumentChange;
    // `what` and `channel` describe the one merged notice. A channel number goes out only while a
    // single channel covers all image changes; otherwise it is -1.
    struct Case {
        const char* name;
        std::function<void(ImageDocument&)> changes;
        unsigned what;
        int channel;
    };
    const Case cases[] = {
        {"one channel", [](ImageDocument& doc) { doc.ChannelChanged(5); }, C::Channel, 5},
        {"the same channel twice",
         [](ImageDocument& doc) {
             doc.ChannelChanged(5);
             doc.ChannelChanged(5);
         },
         C::Channel, 5},
        {"two channels",
         [](ImageDocument& doc) {
             doc.ChannelChanged(5);
             doc.ChannelChanged(6);
         },
         C::Image, -1},
        {"a channel and the image",
         [](ImageDocument& doc) {
             doc.ChannelChanged(5);
             doc.Changed(C::Image);
         },
         C::Image, -1},
        {"a channel and the file",
         [](ImageDocument& doc) {
             doc.ChannelChanged(5);
             doc.Changed(C::File);
         },
         C::Channel | C::File, 5},
    };
    for (const auto& c : cases) {
        auto doc = MakeDoc();
        view.notices.clear();
        view.channels.clear();
        {
            // The inner braces end the scope before the checks, since the merged notice goes out
            // only when the scope is destroyed.
            const ImageDocument::ChangeScope scope(doc);
            c.changes(doc);
        }
        // Comparing with a list of one entry checks the count as well as the kinds.
        EXPECT_EQ(view.notices, std::vector<unsigned>{c.what}) << c.name;
        EXPECT_EQ(view.channels, std::vector<int>{c.channel}) << c.name;
    }
    // Without a scope each notice goes out at once, the next one on its own.
    auto doc = MakeDoc();
    view.notices.clear();
    view.channels.clear();
    doc.ChannelChanged(5);
    doc.ChannelChanged(6);
    EXPECT_EQ(view.notices, (std::vector<unsigned>{C::Channel, C::Channel}));
    EXPECT_EQ(view.channels, (std::vector<int>{5, 6}));
}

// Saving narrows the channels that the rule names when three things hold together: the date is
// late enough (2026 does, 2012 does not), the image does not allow wide band, and the program is
// not in engineer mode. Each of the last three cases breaks one of them.
TEST_F(DocumentTest, NarrowbandRuleAtSave) {
    Fixtures::WriteDefaults(program, {5});
    const auto file = UserFile("nb.PDX", 1);
    const std::size_t maxChannel = CloneImage::BlockOffset(8, 0x005);
    const std::size_t wideAllowed = CloneImage::BlockOffset(8, 0x105);
    // A channel takes 64 bytes and a block holds 16 of them, so channel 2 starts at offset 128 of
    // block 0 and channel 17 at offset 64 of block 1.
    auto channelByte = [](int ch, std::size_t offset) {
        return CloneImage::BlockOffset(ch / 16, (ch % 16) * 64 + offset);
    };
    // Channels 0 and 2 transmit in a narrowband band; channel 1 does not.
    DocumentImageRules rules;
    rules.txInNarrowband = [](const CloneImage&, int ch) { return ch == 0 || ch == 2; };

    struct Case {
        const char* name;
        int year, serviceMode;
        std::uint8_t wideAllowedByte;
        bool expectNarrowed;
    };
    const Case cases[] = {
        {"2026", 2026, 0, 0, true},
        {"2012", 2012, 0, 0, false},
        {"wide band allowed", 2026, 0, 1, false},
        {"engineer mode", 2026, 1, 0, false},
    };
    for (const auto& c : cases) {
        host.now = TestHost::MakeTime(c.year, 6, 1, 12, 0);
        AppState::ServiceMode() = c.serviceMode;
        host.messages.clear();
        auto doc = MakeDoc(rules);
        ASSERT_EQ(doc.LoadFile(file, false), 1);
        // Every byte the rule depends on is set again in each case, because the cases save into
        // the same file and the first one leaves narrowed channels in it.
        doc.EditImage()[maxChannel] = 1;  // 8 channels
        doc.EditImage()[wideAllowed] = c.wideAllowedByte;
        for (int ch = 0; ch < 3; ++ch) {
            doc.EditImage()[channelByte(ch, 0)] = 0x20;     // wide/narrow code 1
            doc.EditImage()[channelByte(ch, 0x0A)] = 0x01;  // wide transmit filter
        }
        ASSERT_TRUE(doc.OnFileSave()) << c.name;
        // Read back from the disk, so the check covers what was written and not just the image in
        // memory.
        const auto saved = Fixtures::ReadBytes(file);
        for (int ch = 0; ch < 3; ++ch) {
            const bool narrowed = c.expectNarrowed && ch != 1;
            // Narrowing turns 0x20 into 0x40, code 1 into code 2 of the same bits, and the filter
            // byte from 1 into 0. Channel 1 keeps both, as the rule does not name it.
            EXPECT_EQ(static_cast<std::uint8_t>(saved[channelByte(ch, 0)]), narrowed ? 0x40 : 0x20)
                << c.name << ch;
            EXPECT_EQ(static_cast<std::uint8_t>(saved[channelByte(ch, 0x0A)]), narrowed ? 0 : 1)
                << c.name << ch;
        }
        // One message covers the whole save, although two channels were narrowed.
        EXPECT_EQ(host.messages.size(), c.expectNarrowed ? 1u : 0u) << c.name;
        if (c.expectNarrowed) {
            EXPECT_EQ(host.messages[0].rid, 33025);
        }
    }

    // Save As narrows only once its dialog was confirmed.
    host.now = TestHost::MakeTime(2026, 6, 1, 12, 0);
    AppState::ServiceMode() = 0;
    host.messages.clear();
    auto doc = MakeDoc(rules);
    ASSERT_EQ(doc.LoadFile(file, false), 1);
    doc.EditImage()[wideAllowed] = 0;
    doc.EditImage()[channelByte(0, 0)] = 0x20;
    const CloneImage edited = doc.Image();
    EXPECT_FALSE(doc.OnFileSaveAs());  // cancelled
    // If the image were narrowed before the dialog, a cancelled Save As would leave the user with
    // changed channels and no file.
    EXPECT_EQ(doc.Image(), edited);
    EXPECT_TRUE(host.messages.empty());
    view.saveAnswers = {(work / "nb2.PDX").string()};
    EXPECT_TRUE(doc.OnFileSaveAs());
    EXPECT_EQ(host.Rids(), std::vector<int>{33025});
    // The document's own image is narrowed along with the file, so the two agree after the save.
    EXPECT_EQ(doc.Image()[channelByte(0, 0)], 0x40);
}

// Save to a read-only file fails, and Save As is then offered in its place. Closing may go on only
// if that second way wrote the data; otherwise the document stays modified and open.
TEST_F(DocumentTest, FailedSaveAtCloseOffersSaveAs) {
    Fixtures::WriteDefaults(program, {5});
    const auto file = UserFile("locked.PDX", 1);
    const auto other = (work / "other.PDX").string();
    struct Case {
        const char* name;
        std::optional<std::string> saveAs;
        bool expectGoOn;
    };
    const Case cases[] = {
        {"save as cancelled", std::nullopt, false},
        {"save as failed", (work / "no-such-folder" / "x.PDX").string(), false},
        {"saved elsewhere", other, true},
    };
    for (const auto& c : cases) {
        fs::remove(other);
        // Readable so that the document can load it, but not writable, so that saving to its own
        // path fails.
        fs::permissions(file, fs::perms::owner_read);
        host.messages.clear();
        host.answers = {MsgAnswer::Yes};
        view.saveAnswers.clear();
        // A cancelled dialog is queued here as an explicit nullopt. An empty queue would be
        // answered the same way, but then the check that the entry was used up could not show that
        // Save As was offered.
        view.saveAnswers.push_back(c.saveAs);
        auto doc = MakeDoc();
        ASSERT_EQ(doc.LoadFile(file, true), 1);
        doc.EditImage()[0x100] = 0x42;
        doc.SetModifiedFlag(true);  // the question asked at close
        EXPECT_EQ(doc.SaveModified(), c.expectGoOn) << c.name;
        // Message 0 is the Save changes question and message 1 the report of the read-only file;
        // at() fails the test if the second never came.
        EXPECT_EQ(host.Rids().at(1), FileUtil::RidReadOnly) << c.name;
        EXPECT_TRUE(view.saveAnswers.empty()) << c.name << ": Save As was not offered";
        EXPECT_EQ(fs::exists(other), c.expectGoOn) << c.name;
        EXPECT_EQ(doc.IsModified(), !c.expectGoOn) << c.name;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(DocumentTest, GroupValidityIsRecomputedAtLoadAndSave) {
    Fixtures::WriteDefaults(program, {5});
    const auto file = UserFile("g.PDX", 1);
    int calls = 0;
    DocumentImageRules rules;
    // Stands in for the real rule: it counts its calls and leaves 0x7F in one byte, which shows
    // that the document's own image was passed to it.
    rules.refreshGroupValid = [&](CloneImage& image) {
        ++calls;
        image[0x3D90] = 0x7F;
    };
    auto doc = MakeDoc(rules);
    ASSERT_EQ(doc.LoadFile(file, false), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(doc.Image()[0x3D90], 0x7F);
    // This holds only because the rule runs before the saved copy is taken; the other way round,
    // each file would look modified right after loading.
    EXPECT_FALSE(doc.IsModified());  // the recomputed image is the saved one
    ASSERT_TRUE(doc.OnFileSave());
    EXPECT_EQ(calls, 2);
}

// The choices live beside the image and are not part of a file, so each command that brings in
// another image has to reset them, or the next write into the radio would follow choices made for
// different data.
TEST_F(DocumentTest, NewOpenAndAHandedOverFileForgetTheChoicesMadeForTheImageBefore) {
    Fixtures::WriteDefaults(program, {5});
    const auto file = UserFile("mine.PDX", 9);
    auto doc = MakeDoc();
    ASSERT_EQ(doc.LoadFile(file, true), 1);
    // A reference into the document, so the checks below read its current choices and not a copy
    // made before the reset.
    auto& flags = doc.Choices().mdc1200OverWrite;
    flags[0] = true;
    flags[1] = true;
    doc.OnFileNew();
    EXPECT_FALSE(flags[0]);
    EXPECT_FALSE(flags[1]);

    flags[1] = true;
    view.openAnswers = {file};
    doc.OnFileOpen();
    EXPECT_EQ(doc.PathName(), file);
    EXPECT_FALSE(flags[1]);

    // A file a second start hands over is a new image too.
    doc.Choices() = {true, true, {true, true}};
    const auto second = UserFile("second.PDX", 3);
    EXPECT_TRUE(doc.HandOver(second, true));
    EXPECT_EQ(doc.PathName(), second);
    // Compares the whole set, so the choices other than the MDC1200 pair must be back at their
    // defaults as well.
    EXPECT_EQ(doc.Choices(), ImageChoices{});
}
