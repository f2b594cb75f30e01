// The help file and the related-items file the build puts beside the
// program: every link and picture of every page leads somewhere inside the
// help file, every pair of the help map names a page and section it holds,
// and the related-items file answers every channel grid column the pane asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <vector>
#include <string>

#include "help/ChmFile.h"
#include "help/HelpMap.h"
#include "help/RelatedItems.h"
#include "language/Language.h"

namespace {

std::unique_ptr<ChmFile> ShippedHelp() {
    return ChmFile::Open(ZT_PROGRAM_HELP);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The sections of a page: the names of its anchors.
std::set<std::string> Anchors(const std::string& page) {
    std::set<std::string> names;
    static const std::regex name(R"re(<a\s+name="([^"]+)")re", std::regex::icase);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), name); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// The directory part of an inner path ("/a/b.htm" -> "/a/").
std::string Folder(const std::string& inner) {
    return inner.substr(0, inner.find_last_of('/') + 1);
}

// Every page reached from the help file's first topic and from the topics of
// the help map, following links: each link and picture leads to a file of
// the help file, each link to a section leads to a section of its page.
TEST(ShippedHelpFile, EveryLinkAndPictureOfEveryPageIsInTheFile) {
    const auto file = ShippedHelp();
    ASSERT_TRUE(file) << ZT_PROGRAM_HELP;
    std::vector<std::string> queue{NormalizeInnerPath(file->DefaultTopic())};
    for (const HelpTopicRow& row : HelpTopicTable()) queue.push_back(NormalizeInnerPath(row.topic));
    std::map<std::string, std::string> pages;  // lower-case path -> text

    static const std::regex target(R"re((href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    int links = 0, pictures = 0;
    while (!queue.empty()) {
        const std::string path = queue.back();
        queue.pop_back();
        if (pages.count(Lower(path))) continue;
        const auto text = file->Read(path);
        ASSERT_TRUE(text) << path;
        pages[Lower(path)] = *text;
        for (auto it = std::sregex_iterator(text->begin(), text->end(), target); it != std::sregex_iterator(); ++it) {
            const std::string kind = Lower((*it)[1]), ref = (*it)[2];
            ASSERT_FALSE(ref.empty()) << path;
            ASSERT_EQ(ref.find("://"), std::string::npos) << path << " leads out of the help file: " << ref;
            const auto hash = ref.find('#');
            const std::string page = hash == 0 ? path : NormalizeInnerPath(Folder(path) + ref.substr(0, hash));
            EXPECT_TRUE(file->Contains(page)) << path << ": " << kind << " " << ref;
            if (!file->Contains(page)) continue;
            if (hash != std::string::npos) {
                const std::string anchor = ref.substr(hash + 1);
                EXPECT_TRUE(Anchors(*file->Read(page)).count(anchor)) << path << ": no section " << ref;
            }
            if (kind == "src") {
                ++pictures;
            } else {
                ++links;
                if (Lower(page).ends_with(".htm")) queue.push_back(page);
            }
        }
    }
    EXPECT_GT(pages.size(), 50u);
    EXPECT_GT(links, 500);
    EXPECT_GT(pictures, 3);
}

TEST(ShippedHelpFile, EveryPairOfTheHelpMapNamesAPageAndSectionOfTheFile) {
    const auto file = ShippedHelp();
    ASSERT_TRUE(file);
    std::set<int> rids;
    for (const HelpTopicRow& row : HelpTopicTable()) {
        EXPECT_TRUE(rids.insert(row.rid).second) << "RID " << row.rid << " twice";
        const std::string topic = row.topic;
        const std::string page = NormalizeInnerPath(topic);
        ASSERT_TRUE(file->Contains(page)) << row.rid << " " << topic;
        if (const auto hash = topic.find('#'); hash != std::string::npos) {
            EXPECT_TRUE(Anchors(*file->Read(page)).count(topic.substr(hash + 1))) << row.rid << " " << topic;
        }
    }
    // The pairs every help pane and the Help menu begin with.
    HelpMap map;
    map.Build(HelpTopicTable());
    for (int rid : {1010, 1340, 1400, 1740, 1012301, 1282866, 1741013, 176141013})
        EXPECT_TRUE(map.Has(rid)) << rid;
    EXPECT_EQ(*map.Topic(1340), *map.Topic(1010));
    EXPECT_EQ(*map.Topic(1740), *map.Topic(1741013));
    EXPECT_EQ(*map.Topic(1282866), "pardex\\Help\\GETSTARTED.htm");
    // A new help pane asks for the main window's own RID and stays blank.
    EXPECT_FALSE(map.Has(MakeRID(0, 101, 0)));
    EXPECT_EQ(NormalizeInnerPath(file->DefaultTopic()), "/pardex/Help/GETSTARTED.htm");
}

TEST(ShippedHelpFile, TheRelatedItemsFileAnswersTheNamedChannelGridColumns) {
    RelatedItemsFile related(ZT_PROGRAM_RELATED);
    int named = 0;
    for (int column = 0; column < 29; ++column) {
        const std::string_view element = RelatedElementName(134, column);
        if (element.empty()) continue;
        ++named;
        const std::string name = related.ReadText(element, "NAME"), value = related.ReadText(element, "VALUE");
        EXPECT_FALSE(name.empty()) << element;
        // The n-th name goes with the n-th value.
        EXPECT_EQ(std::count(name.begin(), name.end(), ','), std::count(value.begin(), value.end(), ','))
            << element << ": " << name << " / " << value;
        EXPECT_EQ(SplitRelatedList(name)[0], "Column") << element;
    }
    EXPECT_EQ(named, 7);
    EXPECT_FALSE(related.ReadText(RelatedElementName(140, 1), "NAME").empty());
}

}  // namespace
