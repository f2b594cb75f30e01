// The index of the help file: which titles make keywords, the sections of a
// hand-written page, and the index file the help window reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "HelpIndex.h"

namespace {

// The names and targets of the index file's entries, in its order.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& hhk) {
    // Matches a Name parameter only when the Local parameter follows it directly, both in double
    // quotes. If the writer put anything between the two, the entry would be missing from the
    // result. Being static, the expression is compiled once.
    static const std::regex entry(
        R"re(<param name="Name" value="([^"]*)"><param name="Local" value="([^"]*)">)re");
    std::vector<std::pair<std::string, std::string>> entries;
    // The default-constructed iterator marks the end. Groups 1 and 2 are taken as they stand in
    // the file, so escapes such as &lt; and the backslashes of a target are still there for the
    // tests to compare.
    for (auto it = std::sregex_iterator(hhk.begin(), hhk.end(), entry); it != std::sregex_iterator(); ++it)
        entries.emplace_back((*it)[1], (*it)[2]);
    return entries;
}

// Digits and punctuation do not rule a title out: "16 CH" and "CH 1, Data" are keywords. "+0A",
// "10(A)" and the empty title are not, and neither are OK, Cancel and Help, although these are
// words.
TEST(HelpIndex, KeywordsAreWordsOtherThanTheButtonsOfEveryWindow) {
    const struct {
        const char* title;
        bool keyword;
    } cases[] = {
        {"BaudRate", true}, {"Min Frequency (MHz)", true}, {"16 CH", true}, {"CH 1, Data", true},
        {"OK", false},      {"Cancel", false},             {"Help", false}, {"?", false},
        {"+0A", false},     {"10(A)", false},              {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpIndex::IsKeyword(c.title), c.keyword) << c.title;
}

// Of the four headings below the h1, two give a section. One is dropped for want of an anchor, and
// "OK" is dropped despite its anchor because it is no keyword. The H3 shows that tags match in
// either case, that &quot; is decoded and that the inner b tags are removed.
TEST(HelpIndex, AHandWrittenPageGivesItsHeadingsThatHaveAnAnchor) {
    const std::string page =
        "<h1>Radio operations</h1>\n<h2><a name=\"upload\"></a>Upload</h2><p>x</p>\n"
        "<h2>Without an anchor</h2>\n<H3><A NAME=\"baud\"></A>The &quot;baud&quot; <b>rate</b></H3>\n"
        "<h2><a name=\"ok\"></a>OK</h2>\n";
    const auto sections = HelpIndex::PageSections(page, "pardex/Help/RADIOOPS.htm", "Radio operations");
    // An ASSERT, since the lines below index the first two elements and must not run on a shorter
    // vector.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].keyword, "Upload");
    EXPECT_EQ(sections[0].target, "pardex/Help/RADIOOPS.htm#upload");
    EXPECT_EQ(sections[1].keyword, "The \"baud\" rate");
    EXPECT_EQ(sections[1].target, "pardex/Help/RADIOOPS.htm#baud");
    EXPECT_EQ(sections[1].where, "Radio operations");
}

// A message of a table is found by its words: the row's anchor leads to it.
TEST(HelpIndex, ATableRowWithAnAnchorGivesItsMessage) {
    // The header row and the "Time Out Error" row have no anchor and so give nothing. In the
    // others the quotes around the message go while the decoded ones inside it stay, and the line
    // break in the last message becomes a space.
    const std::string page =
        "<h1>Messages</h1>\n<table>\n<tr><th>Message</th><th>Cause</th></tr>\n"
        "<tr><td><a name=\"portopen\"></a>\"Port Open Error!\"</td><td>x</td></tr>\n"
        "<tr><td>\"Time Out Error\"</td><td>no anchor</td></tr>\n"
        "<tr><td><a name=\"ask\"></a>\"It starts to check the &quot;Error Code&quot;.\"</td><td>y</td></tr>\n"
        "<tr><td><a name=\"two\"></a>\"Radio Information was broken.\nRadio Data Recovery Complete !\"</td></tr>\n"
        "</table>\n<h2><a name=\"after\"></a>After the table</h2>\n";
    const auto sections = HelpIndex::PageSections(page, "pardex/Help/MESSAGES.htm", "Messages");
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& s : sections) found.emplace_back(s.keyword, s.target);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Port Open Error!", "pardex/Help/MESSAGES.htm#portopen"},
        {"It starts to check the \"Error Code\".", "pardex/Help/MESSAGES.htm#ask"},
        {"Radio Information was broken. Radio Data Recovery Complete !", "pardex/Help/MESSAGES.htm#two"},
        {"After the table", "pardex/Help/MESSAGES.htm#after"},
    };
    // Comparing whole vectors also fixes the order: table rows and headings come as they stand in
    // the page.
    EXPECT_EQ(found, expected);
}

// The rows of a table give one entry between them, or none for the channel
// rows of an alignment window; a few numbered titles are each their own.
TEST(HelpIndex, NumberedRowsOfATableShareOneKeyword) {
    // The three channel patterns give 16 titles each, 48 in all, which is the count expected under
    // the empty keyword.
    std::vector<std::string> titles;
    for (int n = 1; n <= 16; ++n)
        for (const char* row : {"CH %d", "CH %d, Data", "PTT, CH %d"}) {
            char title[32];
            std::snprintf(title, sizeof title, row, n);
            titles.push_back(title);
        }
    for (int n = 1; n <= 8; ++n) titles.push_back("Decode Code " + std::to_string(n));
    for (int n = 0; n <= 9; ++n) titles.push_back("2-Tone Table, tone " + std::to_string(n));
    for (const char* range : {"1-32", "33-64", "65-96", "97-128", "129-160", "161-192", "193-224", "225-256"})
        titles.push_back(std::string("Functions ") + range + ", names");
    for (int n = 1; n <= 4; ++n) titles.push_back("ACC Control " + std::to_string(n));
    titles.push_back("2-Tone Setting");
    std::map<std::string, std::size_t> families;  // keyword -> rows
    // Sizes are added up per keyword because several families may share one, as the channel rows
    // may under the empty keyword. The test therefore fixes the number of rows, not of families.
    for (const auto& family : HelpIndex::NumberedRows(titles)) families[family.keyword] += family.titles.size();
    // Eight rows are enough for a family and four are not, so "ACC Control" must be absent, as
    // must the single "2-Tone Setting". A number inside a title is cut out where it stands:
    // "Functions 1-32, names" becomes "Functions, names".
    const std::map<std::string, std::size_t> expected = {
        {"", 48}, {"Decode Code", 8}, {"2-Tone Table, tone", 10}, {"Functions, names", 8}};
    EXPECT_EQ(families, expected);
}

// One entry per name: the help window would merge entries of one name.
TEST(HelpIndex, AKeywordOfSeveralTopicsIsNamedWithEachTopicAndSortedAlphabetically) {
    // Each entry holds the keyword, the title of its topic and the target, in no sorted order.
    // Three entries share "Group" and two share "Configuration"; "BaudRate" stands alone and so
    // needs no topic after it.
    const std::vector<HelpIndex::Entry> entries = {
        {"Group", "Group Allocation", "pardex/Channel/GroupAllocation.htm#c1001"},
        {"group list", "Group list", "pardex/Main/Zone/ZONELIST.htm"},
        {"Configuration", "Configuration", "pardex/Radio/Configuration.htm"},
        {"BaudRate", "Configuration", "pardex/Radio/Configuration.htm#c2102"},
        {"Group", "Main window", "pardex/Main/GROUPSEL.htm#c2101"},
        {"Group", "Main window", "pardex/Main/GROUPSEL.htm#c2102"},  // the first section of a topic stays
        {"Configuration", "File Convert", "pardex/File/FileConvert.htm#c1"},
        {"A <b> & \"c\"", "X", "x.htm"},
    };
    const std::string hhk = HelpIndex::Write(entries);
    // "Configuration" stays bare for the topic of that very title, while the other one gets "(File
    // Convert)". Sorting ignores case, so "group list" follows both "Group (" names, and the
    // slashes of the targets become backslashes.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"A &lt;b&gt; &amp; &quot;c&quot;", "x.htm"},
        {"BaudRate", "pardex\\Radio\\Configuration.htm#c2102"},
        {"Configuration", "pardex\\Radio\\Configuration.htm"},
        {"Configuration (File Convert)", "pardex\\File\\FileConvert.htm#c1"},
        {"Group (Group Allocation)", "pardex\\Channel\\GroupAllocation.htm#c1001"},
        {"Group (Main window)", "pardex\\Main\\GROUPSEL.htm#c2101"},
        {"group list", "pardex\\Main\\Zone\\ZONELIST.htm"},
    };
    EXPECT_EQ(Entries(hhk), expected);
    // Entries() reads nothing but the parameters, so the declared character set needs a check of
    // its own.
    EXPECT_NE(hhk.find("charset=utf-8"), std::string::npos);
}

}  // namespace
