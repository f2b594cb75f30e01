// The index of the help file: which titles make keywords, the sections of a
// hand-written page, and the index file the help window reads.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "HelpIndex.h"

namespace {

// The names and targets of the index file's entries, in its order.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& hhk) {
    static const std::regex entry(
        R"re(<param name="Name" value="([^"]*)"><param name="Local" value="([^"]*)">)re");
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto it = std::sregex_iterator(hhk.begin(), hhk.end(), entry); it != std::sregex_iterator(); ++it)
        entries.emplace_back((*it)[1], (*it)[2]);
    return entries;
}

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

TEST(HelpIndex, AHandWrittenPageGivesItsHeadingsThatHaveAnAnchor) {
    const std::string page =
        "<h1>Radio operations</h1>\n<h2><a name=\"upload\"></a>Upload</h2><p>x</p>\n"
        "<h2>Without an anchor</h2>\n<H3><A NAME=\"baud\"></A>The &quot;baud&quot; <b>rate</b></H3>\n"
        "<h2><a name=\"ok\"></a>OK</h2>\n";
    const auto sections = HelpIndex::PageSections(page, "pardex/Help/RADIOOPS.htm", "Radio operations");
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].keyword, "Upload");
    EXPECT_EQ(sections[0].target, "pardex/Help/RADIOOPS.htm#upload");
    EXPECT_EQ(sections[1].keyword, "The \"baud\" rate");
    EXPECT_EQ(sections[1].target, "pardex/Help/RADIOOPS.htm#baud");
    EXPECT_EQ(sections[1].where, "Radio operations");
}

// One entry per name: the help window would merge entries of one name.
TEST(HelpIndex, AKeywordOfSeveralTopicsIsNamedWithEachTopicAndSortedAlphabetically) {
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
    EXPECT_NE(hhk.find("charset=utf-8"), std::string::npos);
}

}  // namespace
