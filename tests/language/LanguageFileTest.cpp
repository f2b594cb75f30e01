/*
 * Checks the way of a language from an XML file to the shown text, the stored choice, the fonts,
 * the tag character rule and the code pages. Lang::LoadLanguage reads a file, fills the table that
 * the lookups ask and stores the path in the settings; at start-up Lang::ApplyThreadLocale loads
 * the stored path, which Lang::StartReadingStoredLanguage may have begun to read. Language and
 * settings path are shared by the whole program, so the fixture resets both around each test. The
 * CodePages tests need no language file.
 */
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>

#include "image/TagCharRule.h"
#include "image/TestHost.h"
#include "language/LangTable.h"
#include "language/Language.h"
#include "language/LanguageFile.h"
#include "language/LanguageFixtures.h"
#include "profile/SettingsFile.h"

namespace {

namespace fs = std::filesystem;
using LanguageFixtures::Write;

std::string Shown(int rid, std::string_view base) {
    std::string out = "<none>";
    LangTable::LookupRID(rid, base, out);
    return out;
}

// The entries go into the file unescaped, so a test can also pass broken markup. The default
// attributes name a language because a file without one is refused.
std::string Wrapped(const std::string& entries, const std::string& rootAttributes = "xml:lang=\"de\"") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<L " + rootAttributes + "><G>" + entries +
           "</G></L>\n";
}

// Gives each test a folder and a settings file of its own and starts it with the program's own
// texts. The tests write their language files to the same folder.
class LanguageFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings path comes first: LoadLanguage stores its choice, even the empty one, and
        // would otherwise write it to the settings of whoever ran before.
        SetProfilePath(dir.path() / "settings.xml");
        Lang::LoadLanguage({});
    }
    void TearDown() override {
        // Runs while `dir` still exists, as members are destroyed after TearDown. The language is
        // reset before the path is cleared, so this write still goes to the test's own settings.
        Lang::LoadLanguage({});
        SetProfilePath({});
    }
    // The default "<unset>" tells a choice that was never stored from the stored empty one.
    std::string StoredPath() const { return GetProfileString("LanguageFilePath", "Language", "<unset>"); }

    wxInitializer wx;
    TempDir dir;
};

TEST_F(LanguageFileTest, JapaneseFileTranslatesDialogsListsHeadersMenusAndCommonWords) {
    const fs::path path = Write(dir.path(), "ja.xml", LanguageFixtures::Japanese);
    std::string error;
    ASSERT_TRUE(Lang::LoadLanguage(path, &error)) << error;
    // The file holds the base "Language File" under 6213202 and 6212802 with different texts, so
    // the RID has to decide.
    EXPECT_EQ(Shown(MakeRID(0, 621, 2802), "Language File"), "言語ファイル名");
    EXPECT_EQ(GetRIDText(32907), "アップロード中です。");
    EXPECT_EQ(LangTable::TranslateRow(MakeRID(0, 603, 2101), "VHF"), "VHF帯");
    EXPECT_EQ(LangTable::TranslateRow(MakeRID(0, 603, 2101), "UHF A"), "UHF帯 A");
    // The band list has no entry for "UHF D", and an entry for "UHF A" does not help: rows match
    // whole.
    EXPECT_EQ(LangTable::TranslateRow(MakeRID(0, 603, 2101), "UHF D"), "UHF D");
    EXPECT_EQ(Shown(MakeRID(0, 134, 1063), "TAG"), "タグ");
    EXPECT_EQ(Shown(MakeRID(0, 134, 1063), "Pri"), "優先");  // one RID, two header cells
    // The base keeps its '&', which the file writes as "&amp;". The same RID also carries
    // "&Open...", so the base picks the entry.
    EXPECT_EQ(Shown(66010, "&Language"), "言語(&L)");
    // This list has no entries in the file; the translation comes from the common word "Hz" at the
    // row's end.
    EXPECT_EQ(LangTable::TranslateRow(MakeRID(0, 300, 2101), "67.0 Hz"), "67.0 ヘルツ");
    EXPECT_EQ(LangTable::TranslateRow(MakeRID(0, 300, 2101), "12.5 kHz"), "12.5 キロヘルツ");
    {
        ScopedPrintTextMode printing;
        EXPECT_EQ(LangTable::TranslateCommonWord("Enable"), "有効(印刷)");
    }
    EXPECT_EQ(Lang::LanguageIndex(), 1);
    EXPECT_EQ(Lang::ScreenFontName(), "Sans");
    EXPECT_EQ(Lang::PrintFontName(), "Serif");
    EXPECT_EQ(Lang::CurrentLanguageFile(), path);
    // A successful load also stores the path, which is what the next start reads.
    EXPECT_EQ(StoredPath(), path.string());
    EXPECT_EQ(Lang::ReadXmlLang(path), "ja");

    // A second language replaces the first whole.
    ASSERT_TRUE(Lang::LoadLanguage(Write(dir.path(), "ru.xml", LanguageFixtures::Russian)));
    // The Russian file has no entry for this RID. The built-in text shows, not the Japanese one
    // left from before.
    EXPECT_EQ(GetRIDText(32907), "Now, Uploading... Please Wait.");
    EXPECT_EQ(GetRIDText(57344), "Пардекс");
    EXPECT_EQ(Lang::ScreenFontName(), "Sans");  // the file names none: the last face stays
}

TEST_F(LanguageFileTest, EntriesJoinRepeatedChildrenAndTakeTheirRidFromTheName) {
    // Repeated <string> children are joined by "\r\n", and an empty one adds no line break. The
    // RID is the number after "RID_", read up to the first other character: "RID_12abc" gives 12,
    // and a name without a number gives 0. A child counts by its name without the namespace
    // prefix, and an unknown child such as <note> is passed over.
    const fs::path path =
        Write(dir.path(), "de.xml",
              Wrapped("<RID_100><base>One</base><string>Eins</string><string>Zwei</string></RID_100>"
                      "<RID_101><base>Two</base><string></string><string>Nur</string></RID_101>"
                      "<RID_12abc><base>X</base><string>Zwoelf</string></RID_12abc>"
                      "<Other><base>Y</base><string>Null</string></Other>"
                      "<RID_7><x:base xmlns:x=\"urn:x\">P</x:base><string>Q</string><note>n</note>"
                      "</RID_7><RID_8/>"));
    ASSERT_TRUE(Lang::LoadLanguage(path));
    EXPECT_EQ(Shown(100, "One"), "Eins\r\nZwei");
    EXPECT_EQ(Shown(101, "Two"), "Nur");
    EXPECT_EQ(Shown(12, "X"), "Zwoelf");
    EXPECT_EQ(Shown(0, "Y"), "Null");
    EXPECT_EQ(Shown(7, "P"), "Q");
    EXPECT_EQ(Shown(8, ""), "<none>");  // an entry without texts translates nothing

    EXPECT_EQ(LanguageFile::RidOfEntryName("RID_6212802"), 6212802);
    EXPECT_EQ(LanguageFile::RidOfEntryName("RID_RID_5"), 5);
    EXPECT_EQ(LanguageFile::RidOfEntryName("Entry"), 0);
}

TEST_F(LanguageFileTest, FailedLoadsKeepTheLanguageInForceAndTheStoredChoice) {
    // The good file sets the state that each refused file below has to leave as it was.
    const fs::path good = Write(dir.path(), "ja.xml", LanguageFixtures::Japanese);
    ASSERT_TRUE(Lang::LoadLanguage(good));
    Write(dir.path(), "secret.txt", "SECRET");
    // `says` is a part of the expected message. An empty one marks the case that may either load
    // or fail.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"broken.xml", Wrapped("<RID_1><base>a</base>"), "could not be read"},
        {"nolang.xml", Wrapped("<RID_1><base>a</base><string>b</string></RID_1>", "screenfont=\"X\""),
         "names no language"},
        {"empty.xml", "", "could not be read"},
        {"missing.xml", "", "does not exist"},
        {"external.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE L [<!ENTITY ext SYSTEM \"secret.txt\">]>"
         "<L xml:lang=\"de\"><G><RID_1><base>a</base><string>&ext;</string></RID_1></G></L>",
         ""},
    };
    for (const auto& c : cases) {
        const fs::path path = dir.path() / c.name;
        if (std::string(c.name) != "missing.xml") Write(dir.path(), c.name, c.text);
        std::string error;
        const bool loaded = Lang::LoadLanguage(path, &error);
        if (*c.says == '\0') {
            // External entities are never read: the file loads without them, or fails.
            if (loaded) {
                EXPECT_EQ(Shown(1, "a").find("SECRET"), std::string::npos);
            }
            // The file with the entity may have replaced the language, so the starting state is
            // put back before the next case.
            ASSERT_TRUE(Lang::LoadLanguage(good));
            continue;
        }
        EXPECT_FALSE(loaded) << c.name;
        // The message has to name the file as well as the reason.
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(Shown(MakeRID(0, 621, 2802), "Language File"), "言語ファイル名") << c.name;
        EXPECT_EQ(Lang::CurrentLanguageFile(), good);
        EXPECT_EQ(StoredPath(), good.string());
        // Even broken.xml, whose root says "de", gives "": a file that cannot be read whole names
        // no language.
        EXPECT_EQ(Lang::ReadXmlLang(path), "") << c.name;
    }
}

// A language file nested hundreds of thousands of levels deep once crashed
// the program when its tree was freed, on every start while it was the
// stored choice: it is refused before a tree is built, with the reason.
TEST_F(LanguageFileTest, AFileNestedTooDeepIsRefusedWithTheReason) {
    std::string deep;
    for (int i = 0; i < 300000; ++i) deep += "<a>";
    for (int i = 0; i < 300000; ++i) deep += "</a>";
    const fs::path path = Write(dir.path(), "deep.xml", Wrapped("<RID_1><base>a</base>" + deep + "</RID_1>"));
    std::string error;
    EXPECT_FALSE(Lang::LoadLanguage(path, &error));
    EXPECT_NE(error.find("\"deep.xml\" could not be read"), std::string::npos) << error;
    // An ordinary file needs four levels: root, group, entry and text. The limit is met long
    // before the 300000 levels here.
    EXPECT_NE(error.find("deeper than 8 levels"), std::string::npos) << error;
    EXPECT_EQ(Lang::CurrentLanguageFile(), fs::path());
}

TEST_F(LanguageFileTest, EmptyPathBringsBackTheProgramsOwnTextsAndFonts) {
    ASSERT_TRUE(Lang::LoadLanguage(Write(dir.path(), "ja.xml", LanguageFixtures::Japanese)));
    // Listeners stay for the run: the count outlives the test.
    static int told;
    told = 0;
    // The listener is added after the Japanese file is loaded, so the count covers the reset
    // alone.
    Lang::AddLanguageListener([] { ++told; });
    const int generation = Lang::LanguageGeneration();
    ASSERT_TRUE(Lang::LoadLanguage({}));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Lang::LanguageGeneration(), generation + 1);
    EXPECT_EQ(GetRIDText(32907), "Now, Uploading... Please Wait.");
    EXPECT_EQ(Lang::ScreenFontName(), "");
    // PrintFaceName has a fallback face, whereas ScreenFontName above is simply empty without a
    // language.
    EXPECT_EQ(Lang::PrintFaceName(), "Courier New");
    EXPECT_EQ(Lang::LanguageIndex(), 255);
    // Going back to the program's own texts is a choice too: it is stored as "", not left at the
    // old path.
    EXPECT_EQ(StoredPath(), "");
    EXPECT_EQ(Lang::ReadXmlLang({}), "en-us");
}

TEST_F(LanguageFileTest, StartUpLoadsTheStoredFileAndKeepsTheChoiceOfOneThatFails) {
    const fs::path good = Write(dir.path(), "ja.xml", LanguageFixtures::Japanese);
    // The path is written straight to the settings, so the Japanese text can only come from
    // ApplyThreadLocale reading it there.
    WriteProfileString("LanguageFilePath", "Language", good.string());
    Lang::ApplyThreadLocale();
    EXPECT_EQ(GetRIDText(32907), "アップロード中です。");

    const fs::path broken = Write(dir.path(), "broken.xml", "<L xml:lang=\"de\">");
    // This reset stores "" as the choice, so the path of the broken file has to be written after
    // it.
    ASSERT_TRUE(Lang::LoadLanguage({}));
    WriteProfileString("LanguageFilePath", "Language", broken.string());
    Lang::ApplyThreadLocale();
    EXPECT_EQ(GetRIDText(32907), "Now, Uploading... Please Wait.");
    EXPECT_EQ(Lang::CurrentLanguageFile(), fs::path());
    // The failed file stays the stored choice and is tried again at the next start.
    EXPECT_EQ(StoredPath(), broken.string());
}

TEST_F(LanguageFileTest, StartUpReadsTheStoredFileBesideTheWindowAndTakesItsResult) {
    // The program's own log target: what the parser says on the reading
    // thread is kept for the failure message, never shown.
    struct CountingLog : wxLog {
        int messages = 0;
        void DoLogTextAtLevel(wxLogLevel, const wxString&) override { ++messages; }
    } log;
    // `log` lives on the stack, so the previous target is kept here and put back before the test
    // ends.
    wxLog* previous = wxLog::SetActiveTarget(&log);
    const fs::path japanese = Write(dir.path(), "ja.xml", LanguageFixtures::Japanese);
    const fs::path russian = Write(dir.path(), "ru.xml", LanguageFixtures::Russian);
    const fs::path broken = Write(dir.path(), "broken.xml", "<L xml:lang=\"de\">");

    // The setting has to be written before the read begins, since the reading takes its path from
    // there. ApplyThreadLocale then puts the result into force.
    WriteProfileString("LanguageFilePath", "Language", japanese.string());
    Lang::StartReadingStoredLanguage();
    Lang::ApplyThreadLocale();
    EXPECT_EQ(GetRIDText(32907), "アップロード中です。");
    EXPECT_EQ(Lang::CurrentLanguageFile(), japanese);

    // A broken file read beside the window: own texts, the choice kept.
    WriteProfileString("LanguageFilePath", "Language", broken.string());
    Lang::StartReadingStoredLanguage();
    // The Japanese file is still in force at this point. A failed LoadLanguage would keep it, but
    // a failed start-up load goes back to the program's own texts.
    Lang::ApplyThreadLocale();
    EXPECT_EQ(GetRIDText(32907), "Now, Uploading... Please Wait.");
    EXPECT_EQ(StoredPath(), broken.string());

    // The choice changed after the read began: the chosen file is loaded,
    // and the early read is not kept for a later load of its file.
    WriteProfileString("LanguageFilePath", "Language", japanese.string());
    Lang::StartReadingStoredLanguage();
    WriteProfileString("LanguageFilePath", "Language", russian.string());
    Lang::ApplyThreadLocale();
    EXPECT_EQ(Lang::CurrentLanguageFile(), russian);
    // The file on disk now names no language. The load below can fail only if it reads the disk
    // again; a kept early read would still hold the Japanese texts.
    Write(dir.path(), "ja.xml", "<L/>");
    EXPECT_FALSE(Lang::LoadLanguage(japanese));
    EXPECT_EQ(Lang::CurrentLanguageFile(), russian);

    // wxLog holds back messages from other threads until the main thread flushes them. Without
    // this call, a message from the reading thread could be missing from the count.
    wxLog::FlushActive();
    wxLog::SetActiveTarget(previous);
    EXPECT_EQ(log.messages, 0);
}

TEST_F(LanguageFileTest, FaceNamesAreCutTo31BytesWithoutSplittingACharacter) {
    const std::string longName(40, 'F');
    // The name has 33 bytes. A cut at 31 would leave one byte of the three-byte character, so the
    // cut moves back to 30.
    const std::string kana = std::string(30, 'K') + "ゴ";  // 30 + 3 bytes
    ASSERT_TRUE(Lang::LoadLanguage(
        Write(dir.path(), "f.xml",
              Wrapped("", "xml:lang=\"de\" screenfont=\"" + longName + "\" printfont=\"" + kana + "\""))));
    EXPECT_EQ(Lang::ScreenFontName(), std::string(31, 'F'));
    EXPECT_EQ(Lang::PrintFontName(), std::string(30, 'K'));
}

TEST_F(LanguageFileTest, RussianSelectsTheCyrillicTagRuleByTheWholeName) {
    // Case does not matter, but the region does: "ru-RU" is not "ru" and keeps the default rule.
    const struct {
        const char* lang;
        bool cyrillic;
    } cases[] = {{"ru", true}, {"RU", true}, {"ru-RU", false}, {"ja", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Lang::LoadLanguage(
            Write(dir.path(), "l.xml", Wrapped("", std::string("xml:lang=\"") + c.lang + "\""))));
        // Each rule is a single shared instance, so comparing addresses tells which one is in
        // force.
        EXPECT_EQ(&CurrentTagCharRule() == &CyrillicTagCharRule::Instance(), c.cyrillic) << c.lang;
    }
    ASSERT_TRUE(Lang::LoadLanguage(Write(dir.path(), "ru.xml", LanguageFixtures::Russian)));
    // The Cyrillic rule turns small letters into capitals on the way to codes and back.
    EXPECT_EQ(TagCodesToText(TagTextToCodes("жук", 3)), "ЖУК");
    ASSERT_TRUE(Lang::LoadLanguage({}));
    EXPECT_EQ(&CurrentTagCharRule(), &DefaultTagCharRule::Instance());
}

TEST(CodePages, CulturesAndCodePagesFollowTheTables) {
    // A culture matches the code page its table names, without regard to case: "ja" fits 932 and
    // not 1252. An unknown name such as "xx" does not match, while "en-us" fits both pages tried
    // here.
    const struct {
        const char* name;
        int codePage;
        bool matches;
    } cases[] = {
        {"ja", 1252, false},    {"ja", 932, true},     {"de-DE", 1252, true}, {"DE-de", 1252, true},
        {"sr-SP", 1251, false}, {"sr-SP", 1250, true}, {"hi", 0, true},       {"hi", 1252, false},
        {"xx", 1252, false},    {"en-us", 932, true},  {"EN-US", 1252, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lang::MatchesSystemCodePage(c.name, c.codePage), c.matches) << c.name << " " << c.codePage;
    EXPECT_EQ(Lang::NameForCodePage(1200), "Windows-1252");
    EXPECT_EQ(Lang::NameForCodePage(949), "EUC-KR");
    EXPECT_EQ(Lang::AltNameForCodePage(1257), "Simplified Arabic Fixed");
    EXPECT_EQ(Lang::AltNameForCodePage(932), "MS ゴシック");
    // No fixture runs here, so the settings path is cleared by hand before the current names are
    // asked for.
    SetProfilePath({});
    EXPECT_EQ(Lang::CurrentCodePageName(), "Windows-1252");
    EXPECT_EQ(Lang::CurrentAltCodePageName(), "Courier New");
}

TEST(CodePages, UnderAUtf8LocaleEveryCultureWithACodePageSuits) {
    const char* saved = std::getenv("LC_ALL");
    // The text is copied because setenv may invalidate the pointer from getenv. After that `saved`
    // serves only to tell whether the variable was set.
    const std::string keep = saved ? saved : "";
    // Under UTF-8, "ja" suits even a German system, but "hi", whose code page is 0, and the
    // unknown "xx" do not. Under another encoding the culture has to fit the system: "fr" suits
    // de_DE.ISO-8859-1 and "ja" does not.
    const struct {
        const char* locale;
        const char* lang;
        bool suits;
    } cases[] = {
        {"de_DE.UTF-8", "ja", true},       {"de_DE.UTF-8", "hi", false},
        {"de_DE.utf8", "xx", false},       {"de_DE.UTF-8", "en-us", true},
        {"de_DE.ISO-8859-1", "ja", false}, {"de_DE.ISO-8859-1", "fr", true},
        {"ja_JP.eucJP", "ja", true},       {"C", "ru", false},
    };
    for (const auto& c : cases) {
        // LC_ALL outranks LC_CTYPE and LANG, so the result does not depend on the machine's other
        // locale settings.
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(Lang::LanguageSuitsSystem(c.lang), c.suits) << c.locale << " " << c.lang;
    }
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // The code page follows the language part of the locale, even though its encoding is UTF-8.
    EXPECT_EQ(Lang::SystemAnsiCodePage(), 932);
    // A variable that was not set is removed again, since an empty value is not the same as none.
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
