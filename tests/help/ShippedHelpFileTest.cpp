// The help file and the related-items file the build puts beside the
// program: every link and picture of every page leads somewhere inside the
// help file, every pair of the help map names a page and section it holds,
// and the related-items file answers every channel grid column the pane asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <vector>
#include <string>

#include "HelpWords.h"
#include "help/ChmFile.h"
#include "help/HelpMap.h"
#include "help/RelatedItems.h"
#include "language/Language.h"
#include "serial/CommResult.h"
#include "BuildPaths.h"

namespace {

std::unique_ptr<ChmFile> ShippedHelp() {
    return ChmFile::Open(BuildPaths::ProgramHelp());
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
    ASSERT_TRUE(file) << BuildPaths::ProgramHelp();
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

// The rows of a tab-separated file of data/help (comments and blank lines left out).
std::vector<std::vector<std::string>> HelpDataRows(const std::string& name) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(BuildPaths::HelpData()) + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        rows.push_back(HelpWords::Split(line, '\t'));
        rows.back().resize(8);
    }
    return rows;
}

// The plain text of an HTML fragment: tags dropped, entities read.
std::string PlainText(std::string html) {
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    for (const auto& [entity, c] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        html = std::regex_replace(html, std::regex(entity), c);
    return html;
}

// Every section of every window's topic says more than the sentence of its
// control's kind and the place the radio keeps it: what the control does,
// its values, default or restrictions. The generator writes the kind's
// sentence; the rest comes from the notes and the census.
TEST(ShippedHelpFile, EverySectionSaysMoreThanTheSentenceOfItsKind) {
    const auto file = ShippedHelp();
    ASSERT_TRUE(file);
    std::map<int, std::string> topics;  // dialog -> page
    for (const auto& row : HelpDataRows("screens.tsv")) {
        std::string page = row[1];
        std::replace(page.begin(), page.end(), '\\', '/');
        topics[std::stoi(row[0])] = page;
    }
    const auto controls = HelpDataRows("controls.tsv");
    ASSERT_GT(controls.size(), 1000u);
    static const std::regex heading("<h3><a name=\"([^\"]+)\"></a>(.*?)</h3>\n<p>(.*?)</p>");
    std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>> sections;
    int checked = 0;
    std::vector<std::string> thin;
    for (const auto& row : controls) {
        HelpWords::Control c{std::stoi(row[0]), row[1], row[2], row[3], row[4], row[5], row[6], row[7]};
        if (c.kind == "alias") continue;
        const int dialog = HelpWords::DialogOf(c.rid);
        const std::string page =
            topics.count(dialog) ? topics[dialog] : "pardex/Other/Screen" + std::to_string(dialog) + ".htm";
        if (!sections.count(page)) {
            const auto text = file->Read(page);
            ASSERT_TRUE(text) << page;
            auto& found = sections[page];
            for (auto it = std::sregex_iterator(text->begin(), text->end(), heading); it != std::sregex_iterator(); ++it)
                found[(*it)[1]] = {PlainText((*it)[2]), PlainText((*it)[3])};
        }
        std::string anchor = "c" + std::to_string(HelpWords::ControlOf(c.rid));
        if (HelpWords::SubOf(c.rid)) anchor += "_" + std::to_string(HelpWords::SubOf(c.rid));
        const auto section = sections[page].find(anchor);
        ASSERT_NE(section, sections[page].end()) << page << "#" << anchor;
        const auto& [title, text] = section->second;
        // What is left once the kind's sentence and the place are taken out.
        HelpWords::Control named = c;
        named.label = title;
        std::string own = text;
        std::vector<std::string> generics{HelpWords::Describe(named)};
        for (const char* record : {"channel", "group", "record"})
            generics.push_back(HelpWords::PlaceSentence(c.place, record));
        for (const std::string& generic : generics)
            if (const auto at = generic.empty() ? std::string::npos : own.find(generic); at != std::string::npos)
                own.erase(at, generic.size());
        own = std::regex_replace(own, std::regex("^\\s+|\\s+$"), "");
        if (own.size() < 20) thin.push_back(page + "#" + anchor + " (" + title + "): " + text);
        ++checked;
    }
    std::string shown;
    for (std::size_t i = 0; i < thin.size() && i < 20; ++i) shown += "\n  " + thin[i];
    EXPECT_TRUE(thin.empty()) << thin.size() << " sections say no more than the sentence of their kind:" << shown;
    EXPECT_GT(checked, 1500);
}

// The help's table of the radio operations' messages holds every result the
// operations report, in the words of the message box, with its cause and
// what to do.
TEST(ShippedHelpFile, TheMessagesTopicExplainsEveryResultOfTheRadioOperations) {
    const auto file = ShippedHelp();
    ASSERT_TRUE(file);
    const auto page = file->Read("pardex/Help/MESSAGES.htm");
    ASSERT_TRUE(page);
    // Each row of the table: its cells' plain text, lines joined.
    std::map<std::string, std::vector<std::string>> rows;
    static const std::regex row("<tr>([\\s\\S]*?)</tr>"), cell("<td[^>]*>([\\s\\S]*?)</td>");
    for (auto r = std::sregex_iterator(page->begin(), page->end(), row); r != std::sregex_iterator(); ++r) {
        const std::string html = (*r)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(html.begin(), html.end(), cell); c != std::sregex_iterator(); ++c)
            cells.push_back(std::regex_replace(PlainText((*c)[1]), std::regex("\\s+"), " "));
        if (cells.size() >= 2) rows[cells[0]] = cells;
    }
    for (const CommResult::Row& result : CommResult::Table) {
        const std::string said = "\"" + std::regex_replace(std::string(result.message), std::regex("\n"), " ") + "\"";
        const auto it = rows.find(std::to_string(result.id));
        ASSERT_NE(it, rows.end()) << "no row for result " << result.id << ": " << said;
        EXPECT_EQ(it->second[1], said) << result.id;
        // A row of its own has a cause and a remedy; the rows a cell spans share them.
        if (it->second.size() > 2) {
            ASSERT_EQ(it->second.size(), 4u) << said;
            EXPECT_GT(it->second[2].size(), 10u) << said;
            EXPECT_FALSE(it->second[3].empty()) << said;
        }
    }
    EXPECT_EQ(rows.size(), std::size(CommResult::Table));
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

// A listing of the file (what extract tools show) sees every file the help
// window reaches: each topic of the help map, each page of the contents and
// the index, what those pages link to and show, and the contents and index.
TEST(ShippedHelpFile, AListingOfTheFileSeesEveryTopic) {
    const auto file = ShippedHelp();
    ASSERT_TRUE(file);
    std::set<std::string> listed;
    for (const std::string& name : file->List()) listed.insert(Lower(name));
    const ChmProject project = file->Project();
    ASSERT_FALSE(project.contents.empty());
    ASSERT_FALSE(project.index.empty());
    std::set<std::string> expected{NormalizeInnerPath(project.contents), NormalizeInnerPath(project.index),
                                   NormalizeInnerPath(project.defaultTopic)};
    for (const HelpTopicRow& row : HelpTopicTable()) expected.insert(NormalizeInnerPath(row.topic));
    static const std::regex local(R"re(name="Local"\s+value="([^"]+)")re", std::regex::icase);
    for (const std::string& list : {project.contents, project.index}) {
        const auto text = file->Read(list);
        ASSERT_TRUE(text) << list;
        for (auto it = std::sregex_iterator(text->begin(), text->end(), local); it != std::sregex_iterator(); ++it)
            expected.insert(NormalizeInnerPath((*it)[1].str()));
    }
    static const std::regex target(R"re((?:href|src)\s*=\s*"([^"#:]+)[^"]*")re", std::regex::icase);
    for (const std::string& page : std::set<std::string>(expected)) {
        const auto text = file->Read(page);
        if (!text || !Lower(page).ends_with(".htm")) continue;
        for (auto it = std::sregex_iterator(text->begin(), text->end(), target); it != std::sregex_iterator(); ++it)
            expected.insert(NormalizeInnerPath(Folder(page) + (*it)[1].str()));
    }
    for (const std::string& name : expected) {
        EXPECT_TRUE(file->Contains(name)) << name;
        EXPECT_TRUE(listed.count(Lower(name))) << name << " is not in the listing";
    }
    EXPECT_GT(expected.size(), 100u);
    EXPECT_GE(listed.size(), expected.size());
}

TEST(ShippedHelpFile, TheRelatedItemsFileAnswersTheNamedChannelGridColumns) {
    RelatedItemsFile related(BuildPaths::ProgramRelated());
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
    // A mark column (Pri) lists both values its cells take, the tick and the dash.
    const auto names = SplitRelatedList(related.ReadText(RelatedElementName(134, 1), "NAME"));
    const auto values = SplitRelatedList(related.ReadText(RelatedElementName(134, 1), "VALUE"));
    const auto row = std::find(names.begin(), names.end(), "Values") - names.begin();
    ASSERT_LT(row, static_cast<long>(names.size()));
    EXPECT_EQ(values[static_cast<std::size_t>(row)], "- / tick");
}

}  // namespace
