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

#include "HelpIndex.h"
#include "HelpWords.h"
#include "alignment/AlignmentFrame.h"
#include "alignment/AlignmentMain.h"
#include "alignment/SinglePoint.h"
#include "channel/ChannelPopupsRules.h"
#include "help/ChmFile.h"
#include "help/HelpMap.h"
#include "help/RelatedItems.h"
#include "language/Language.h"
#include "language/StringTable.h"
#include "serial/CableType.h"
#include "serial/CommResult.h"
#include "serial/PortConfiguration.h"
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

// One section of a window's topic: its title, its text and the line of
// the radio's addresses after it.
struct Section {
    std::string title, text, kept;
};

// The section of every control of every screen, by RID, from the shipped file.
std::map<int, Section> ControlSections() {
    std::map<int, Section> found;
    const auto file = ShippedHelp();
    if (!file) return found;
    std::map<int, std::string> topics;  // dialog -> page
    for (const auto& row : HelpDataRows("screens.tsv")) {
        std::string page = row[1];
        std::replace(page.begin(), page.end(), '\\', '/');
        topics[std::stoi(row[0])] = page;
    }
    static const std::regex heading(
        "<h3><a name=\"([^\"]+)\"></a>(.*?)</h3>\n<p>(.*?)</p>\n(?:<p class=\"kept\">(.*?)</p>\n)?");
    std::map<std::string, std::map<std::string, Section>> pages;
    for (const auto& row : HelpDataRows("controls.tsv")) {
        if (row[2] == "alias") continue;
        const int rid = std::stoi(row[0]), dialog = HelpWords::DialogOf(rid);
        const std::string page =
            topics.count(dialog) ? topics[dialog] : "pardex/Other/Screen" + std::to_string(dialog) + ".htm";
        if (!pages.count(page)) {
            auto& sections = pages[page];
            if (const auto text = file->Read(page))
                for (auto it = std::sregex_iterator(text->begin(), text->end(), heading); it != std::sregex_iterator();
                     ++it)
                    sections[(*it)[1]] = {PlainText((*it)[2]), PlainText((*it)[3]), PlainText((*it)[4])};
        }
        std::string anchor = "c" + std::to_string(HelpWords::ControlOf(rid));
        if (HelpWords::SubOf(rid)) anchor += "_" + std::to_string(HelpWords::SubOf(rid));
        if (const auto section = pages[page].find(anchor); section != pages[page].end()) found[rid] = section->second;
    }
    return found;
}

// Every section of every window's topic says more than the sentence of its
// control's kind and the place the radio keeps it: what the control does,
// its values, default or restrictions. The generator writes the kind's
// sentence; the rest comes from the notes and the census.
TEST(ShippedHelpFile, EverySectionSaysMoreThanTheSentenceOfItsKind) {
    const auto controls = HelpDataRows("controls.tsv");
    ASSERT_GT(controls.size(), 1000u);
    const auto sections = ControlSections();
    int checked = 0;
    std::vector<std::string> thin;
    for (const auto& row : controls) {
        HelpWords::Control c{std::stoi(row[0]), row[1], row[2], row[3], row[4], row[5], row[6], row[7]};
        if (c.kind == "alias") continue;
        const auto section = sections.find(c.rid);
        ASSERT_NE(section, sections.end()) << c.rid << " " << c.label << " has no section";
        const auto& [title, text, kept] = section->second;
        // What is left once the kind's sentence is taken out.
        HelpWords::Control named = c;
        named.label = title;
        std::string own = text;
        if (const std::string generic = HelpWords::Describe(named); !generic.empty())
            if (const auto at = own.find(generic); at != std::string::npos) own.erase(at, generic.size());
        own = std::regex_replace(own, std::regex("^\\s+|\\s+$"), "");
        if (own.size() < 20) thin.push_back(std::to_string(c.rid) + " (" + title + "): " + text);
        ++checked;
    }
    std::string shown;
    for (std::size_t i = 0; i < thin.size() && i < 20; ++i) shown += "\n  " + thin[i];
    EXPECT_TRUE(thin.empty()) << thin.size() << " sections say no more than the sentence of their kind:" << shown;
    EXPECT_GT(checked, 1500);
}

// A section ends with what the control does, not with a sentence that fits
// any control of its kind; the radio's bytes and bits stand only in the line
// "Kept in the radio's ..." after it, for the service technician.
TEST(ShippedHelpFile, NoSectionEndsWithATemplateOrNamesAddressesInItsText) {
    const auto sections = ControlSections();
    ASSERT_GT(sections.size(), 1500u);
    // The sentences that say nothing a label does not (with its words quoted).
    static const std::regex templates[] = {
        std::regex("Type \"[^\"]*\" into the box\\.$"),
        std::regex("Click \"[^\"]*\" to carry out this step of the window\\.$"),
        std::regex("The item \"[^\"]*\" of this window\\.$"),
        std::regex("Each row of the grid has a cell for \"[^\"]*\"\\.$"),
    };
    static const std::regex address("\\b0x[0-9A-Fa-f]+\\b|\\bbytes? (0x)?[0-9]|\\bbits? [0-9]|Kept in the radio");
    std::vector<std::string> templated, addressed, keptWrong;
    for (const auto& [rid, section] : sections) {
        const std::string text = std::regex_replace(section.text, std::regex("\\s+$"), "");
        const std::string where = std::to_string(rid) + " (" + section.title + "): " + text;
        for (const auto& sentence : templates)
            if (std::regex_search(text, sentence)) templated.push_back(where);
        if (std::regex_search(text, address)) addressed.push_back(where);
        if (!section.kept.empty() && section.kept.rfind("Kept in the radio's ", 0) != 0) keptWrong.push_back(where);
    }
    auto shown = [](const std::vector<std::string>& list) {
        std::string text;
        for (std::size_t i = 0; i < list.size() && i < 10; ++i) text += "\n  " + list[i];
        return text;
    };
    EXPECT_TRUE(templated.empty()) << templated.size() << " sections end with a template:" << shown(templated);
    EXPECT_TRUE(addressed.empty()) << addressed.size() << " sections name addresses in their text:"
                                   << shown(addressed);
    EXPECT_TRUE(keptWrong.empty()) << shown(keptWrong);
    // Nor do the hand-written topics.
    const auto file = ShippedHelp();
    for (const auto& row : HelpDataRows("topics.tsv")) {
        const auto page = file->Read("pardex/Help/" + row[0]);
        ASSERT_TRUE(page) << row[0];
        std::smatch found;
        const std::string text = PlainText(*page);
        EXPECT_FALSE(std::regex_search(text, found, std::regex("\\b0x[0-9A-Fa-f]+\\b|\\bbytes? (0x)?[0-9]|\\bbits? [0-9]")))
            << row[0] << ": " << found.str();
    }
}

// Each button of the alignment window says what it does, as the program
// does it: the window it opens by that window's name, or that it opens
// nothing; no one sentence serves them all.
TEST(ShippedHelpFile, EachAlignmentButtonSaysWhatItOpens) {
    using AlignmentMain::Action;
    const auto sections = ControlSections();
    int buttons = 0;
    for (const AlignmentMain::Button& button : AlignmentMain::Buttons) {
        const auto section = sections.find(MakeRID(0, AlignmentMain::IDD, button.id));
        ASSERT_NE(section, sections.end()) << button.text;
        const std::string& text = section->second.text;
        std::string window;
        switch (button.action) {
            case Action::RxTune: window = AlignmentFrame::RxTune().title; break;
            case Action::Squelch: window = "SQL Alignment"; break;
            case Action::TxPower: window = AlignmentFrame::TxPower(button.kind, false).title; break;
            case Action::MaxDev: window = AlignmentFrame::MaxDev(button.kind).title; break;
            case Action::CtcssDev: window = AlignmentFrame::Ctcss(button.kind).title; break;
            case Action::DcsDev: window = AlignmentFrame::Dcs(button.kind).title; break;
            case Action::Frequency: window = SinglePoint::For(SinglePoint::Kind::Frequency).title; break;
            case Action::SeqTone: window = SinglePoint::For(SinglePoint::Kind::SeqTone).title; break;
            case Action::Dtmf: window = SinglePoint::For(SinglePoint::Kind::Dtmf).title; break;
            case Action::None:
            case Action::NoSpecification: break;
        }
        if (!window.empty()) {
            EXPECT_NE(text.find("Opens " + window), std::string::npos) << button.text << ": " << text;
        } else {
            EXPECT_EQ(text.find("Opens"), std::string::npos) << button.text << " opens no window: " << text;
            if (button.action == Action::NoSpecification)
                EXPECT_NE(text.find(AlignmentMain::TextNoSpecification), std::string::npos) << text;
            else
                EXPECT_NE(text.find("greyed"), std::string::npos) << button.text << ": " << text;
        }
        ++buttons;
    }
    EXPECT_EQ(buttons, 22);
}

// Results of the table that no operation of this program reports: 3 (line
// failures report 6, of the same text), 19 (the recovery has no password
// repair), 26 (a mended hardware page ends with 33) and 34 to 37 (the return
// of the alignment to its default, which no menu offers).
constexpr int kResultsNeverGiven[] = {3, 19, 26, 34, 35, 36, 37};

// A message as its box shows it, on one line, quoted; "..." for what the
// program fills in.
std::string Said(const std::string& text) {
    std::string line = std::regex_replace(text, std::regex("%s"), "...");
    line = std::regex_replace(line, std::regex("\\s+"), " ");
    line = std::regex_replace(line, std::regex("^ | $"), "");
    return "\"" + line + "\"";
}

std::string SaidMessage(const CommResult::Row& result) {
    return Said(result.message);
}

// The messages of the string table that the table of messages explains
// beside the results of the radio operations: the questions asked before a
// changed document is replaced, the messages of files, the start and
// printing, and the grids' notes in the status bar. Each with what the
// program shows after the table's text; a note, which no box shows, stands
// in the table without quotes.
struct TableMessage {
    int id;
    const char* after = "";
    bool note = false;
};
constexpr TableMessage kTableMessages[] = {
    {33061, " %s?"},          // Save changes to <file>?
    {102},                    // Do you want to save changes ?
    {110, "%s"},              // Problem writing to file. File Name = <file> (and why)
    {33420},                  // a second start: the running program does not answer
    {33421},                  // the settings file was refused
    {33422},                  // the related-items file was refused
    {33423},                  // not a file of the series
    {33405},                  // no page printed
    {33406, "", true},        // a key refused
    {33407, "", true},        // an entry stored otherwise
    {33408, "", true},        // an entry not taken
    {33410, "", true},        // a channel not in use
};

std::string SaidMessage(const TableMessage& message) {
    const std::string said = Said(std::string(BuiltinText(message.id)) + message.after);
    return message.note ? said.substr(1, said.size() - 2) : said;
}

// The help's table of messages holds every result the radio operations
// report and the messages of the string table it explains, in the words of
// the message box, with its cause and what to do, and no message the program
// never gives.
TEST(ShippedHelpFile, TheMessagesTopicExplainsEveryResultTheProgramGives) {
    const auto file = ShippedHelp();
    ASSERT_TRUE(file);
    const auto page = file->Read("pardex/Help/MESSAGES.htm");
    ASSERT_TRUE(page);
    // Each row of the table by its message: its cells' plain text, lines joined.
    std::map<std::string, std::vector<std::string>> rows;
    static const std::regex row("<tr>([\\s\\S]*?)</tr>"), cell("<td[^>]*>([\\s\\S]*?)</td>");
    for (auto r = std::sregex_iterator(page->begin(), page->end(), row); r != std::sregex_iterator(); ++r) {
        const std::string html = (*r)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(html.begin(), html.end(), cell); c != std::sregex_iterator(); ++c)
            cells.push_back(std::regex_replace(PlainText((*c)[1]), std::regex("\\s+"), " "));
        if (!cells.empty()) rows[cells[0]] = cells;
    }
    std::set<std::string> given;
    for (const CommResult::Row& result : CommResult::Table)
        if (std::find(std::begin(kResultsNeverGiven), std::end(kResultsNeverGiven), result.id) ==
            std::end(kResultsNeverGiven))
            given.insert(SaidMessage(result));
    for (const CommResult::Row& result : CommResult::Table) {
        const std::string said = SaidMessage(result);
        const auto it = rows.find(said);
        if (!given.count(said)) {
            EXPECT_EQ(it, rows.end()) << "the program never gives result " << result.id << ": " << said;
            continue;
        }
        ASSERT_NE(it, rows.end()) << "no row for result " << result.id << ": " << said;
        ASSERT_EQ(it->second.size(), 3u) << said;
        EXPECT_GT(it->second[1].size(), 10u) << said;
        EXPECT_FALSE(it->second[2].empty()) << said;
        EXPECT_EQ(it->second[1].find("row "), std::string::npos) << said << ": a cause says what happened";
    }
    for (const TableMessage& message : kTableMessages) {
        const std::string said = SaidMessage(message);
        ASSERT_FALSE(BuiltinText(message.id).empty()) << message.id;
        const auto it = rows.find(said);
        ASSERT_NE(it, rows.end()) << "no row for message " << message.id << ": " << said;
        ASSERT_EQ(it->second.size(), 3u) << said;
        EXPECT_GT(it->second[1].size(), 10u) << said;
        EXPECT_FALSE(it->second[2].empty()) << said;
    }
    EXPECT_EQ(rows.size(), given.size() + std::size(kTableMessages));
}

// ---- the baud rate recommended for each cable ----

// How the texts name the cables, in "<rate> on <cable>", and the cable types
// each name stands for.
struct CableWords {
    const char* words;
    std::vector<int> types;
};
const CableWords kCableWords[] = {
    {"a QLV-12", {CableType::Qlv12}},
    {"a QLV-10 or QLV-10/SPECIAL", {CableType::Qlv10, CableType::Qlv10Special}},
    {"any other port", {CableType::Plain}},
};

// The rate the program recommends for a cable: the one the Configure box
// starts on until the user keeps a rate, which never draws the caution.
int RecommendedRate(int cableType) {
    return PortConfiguration::UnchosenRate(cableType, PortConfig{}.baudRate);
}

std::vector<int> ListedRates(ItemList list) {
    std::vector<int> rates;
    for (const auto& row : list)
        if (row.value != ItemListEnd) rates.push_back(row.value);
    return rates;
}

// A text with its white space as single blanks, cut into sentences.
std::vector<std::string> Sentences(const std::string& text) {
    const std::string line = std::regex_replace(text, std::regex("\\s+"), " ");
    std::vector<std::string> sentences;
    std::string current;
    for (std::size_t i = 0; i < line.size(); ++i) {
        current += line[i];
        if ((line[i] == '.' || line[i] == '!' || line[i] == '?') &&
            (i + 1 == line.size() || line[i + 1] == ' ')) {
            sentences.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) sentences.push_back(current);
    return sentences;
}

// What a text says of the baud rates, against the program's rule: each
// "<rate> on <cable>" is the rate the program recommends for that cable;
// "above <rate>" (the caution) the fastest rate that draws no caution on any
// other port; a sentence that recommends or asks to choose or set a rate names
// it only as "<rate> on <cable>", and none sends the user to "a lower rate".
// Returns the cables the text names a rate for; adds what disagrees to
// `wrong`.
std::set<std::string> CheckRates(const std::string& place, const std::string& text, int cautionAbove,
                                 std::vector<std::string>& wrong) {
    static const std::regex rate("\\b(38400|115200|230400)\\b");
    static const std::regex above("above (38400|115200|230400)\\b");
    static const std::regex pair(
        "\\b(38400|115200|230400)(?: baud)? on (a QLV-12|a QLV-10 or QLV-10/SPECIAL|any other port)\\b");
    static const std::regex offered("offers ((?:(?:38400|115200|230400)(?:, | and )?)+) only");
    static const std::regex advice("recommend|\\bchoose\\b|\\bset\\b|\\btry\\b", std::regex::icase);
    static const std::regex lower("\\b(lower|slower)\\b.*\\b(rate|baud)\\b", std::regex::icase);
    std::set<std::string> named;
    for (std::string sentence : Sentences(text)) {
        if (!std::regex_search(sentence, rate) && !std::regex_search(sentence, lower)) continue;
        const std::string where = place + ": \"" + sentence + "\": ";
        for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), above);
             it != std::sregex_iterator(); ++it)
            if (std::stoi((*it)[1]) != cautionAbove)
                wrong.push_back(where + "the caution is for rates above " + std::to_string(cautionAbove));
        sentence = std::regex_replace(sentence, above, "above the caution's rate");
        for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), offered);
             it != std::sregex_iterator(); ++it) {
            std::vector<int> rates;
            const std::string listed = (*it)[1];
            for (auto r = std::sregex_iterator(listed.begin(), listed.end(), rate);
                 r != std::sregex_iterator(); ++r)
                rates.push_back(std::stoi((*r)[1]));
            if (rates != ListedRates(PortConfiguration::BaudListFor(CableType::Qlv10)))
                wrong.push_back(where + "not the rates a QLV-10 is offered");
        }
        sentence = std::regex_replace(sentence, offered, "offers its rates only");
        for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), pair);
             it != std::sregex_iterator(); ++it) {
            const auto cable = std::find_if(std::begin(kCableWords), std::end(kCableWords),
                                            [&](const CableWords& c) { return (*it)[2] == c.words; });
            named.insert(cable->words);
            for (int type : cable->types)
                if (std::stoi((*it)[1]) != RecommendedRate(type)) {
                    wrong.push_back(where + "the program recommends " +
                                    std::to_string(RecommendedRate(type)) + " on " + cable->words);
                    break;
                }
        }
        const std::string unpaired = std::regex_replace(sentence, pair, "the rate recommended");
        if (std::regex_search(unpaired, advice) && std::regex_search(unpaired, rate))
            wrong.push_back(where + "names a rate to choose otherwise than as \"<rate> on <cable>\"");
        if (std::regex_search(sentence, lower))
            wrong.push_back(where + "one rate for each cable, none lower");
    }
    return named;
}

// Every text recommends one baud rate for each cable, the one the program
// recommends: the help's topics and windows, the program's caution and the
// README. The connection topic, the Configure window, the message table, the
// caution and the README name it for every cable.
TEST(ShippedHelpFile, EveryTextRecommendsTheProgramsRateForEachCable) {
    using namespace PortConfiguration;
    // The rule the texts put in words: a recommended rate the cable is
    // offered and is not cautioned about, the same for both QLV-10 cables;
    // the caution for rates above one rate, on any other port only.
    int cautionAbove = 0;
    for (int rate : ListedRates(BaudRateList))
        if (!NeedsCaution(CableType::Plain, rate)) cautionAbove = std::max(cautionAbove, rate);
    for (const CableWords& cable : kCableWords)
        for (int type : cable.types) {
            SCOPED_TRACE(cable.words);
            const auto offeredRates = ListedRates(BaudListFor(type));
            EXPECT_NE(std::find(offeredRates.begin(), offeredRates.end(), RecommendedRate(type)),
                      offeredRates.end());
            EXPECT_EQ(RecommendedRate(type), RecommendedRate(cable.types.front()));
            for (int rate : ListedRates(BaudRateList))
                EXPECT_EQ(NeedsCaution(type, rate), type == CableType::Plain && rate > cautionAbove) << rate;
        }

    const auto file = ShippedHelp();
    ASSERT_TRUE(file);
    std::map<std::string, std::string> texts;  // place -> plain text
    for (const std::string& name : file->List())
        if (Lower(name).ends_with(".htm"))  // a cell, item or paragraph ends a sentence
            texts[name] =
                PlainText(std::regex_replace(*file->Read(name), std::regex("</(td|th|li|p|h[1-6])>"), "$& "));
    std::ifstream readme(std::string(BuildPaths::SourceDir()) + "/README.md");
    ASSERT_TRUE(readme);
    texts["README.md"] = std::string(std::istreambuf_iterator<char>(readme), {});
    texts["the caution"] = std::string(BuiltinText(112)) + "\n" + std::string(BuiltinText(33430));

    std::vector<std::string> wrong;
    std::map<std::string, std::set<std::string>> named;
    for (const auto& [place, text] : texts) named[place] = CheckRates(place, text, cautionAbove, wrong);
    for (const char* place : {"/pardex/Help/CONNECT.htm", "/pardex/Help/MESSAGES.htm",
                              "/pardex/Radio/Configuration.htm", "README.md", "the caution"}) {
        ASSERT_TRUE(texts.count(place)) << place;
        for (const CableWords& cable : kCableWords)
            EXPECT_TRUE(named[place].count(cable.words)) << place << " names no rate on " << cable.words;
    }
    std::string shown;
    for (const std::string& line : wrong) shown += "\n  " + line;
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " texts disagree with the program's rates:" << shown;
}

// The entries of the help file's index: name and target.
std::vector<std::pair<std::string, std::string>> IndexEntries(const ChmFile& file) {
    const auto hhk = file.Read(file.Project().index);
    std::vector<std::pair<std::string, std::string>> entries;
    if (!hhk) return entries;
    static const std::regex entry(R"re(<param name="Name" value="([^"]*)"><param name="Local" value="([^"]*)">)re");
    for (auto it = std::sregex_iterator(hhk->begin(), hhk->end(), entry); it != std::sregex_iterator(); ++it)
        entries.emplace_back(PlainText((*it)[1]), (*it)[2]);
    return entries;
}

// The index holds the words a technician looks for, each leading to a
// section that speaks of it, and every message of the table of messages
// (those the radio operations give, and those of files, the start and
// printing), leading to its row; not a row per alignment point.
TEST(ShippedHelpFile, TheIndexFindsTheTechniciansWordsAndEveryMessage) {
    const auto file = ShippedHelp();
    ASSERT_TRUE(file);
    const auto entries = IndexEntries(*file);
    ASSERT_GT(entries.size(), 300u);
    // The text of the section an entry leads to (the whole page when the
    // target names none), from its anchor to the next heading, or the row
    // of a table an anchor in it leads to.
    auto target = [&](const std::string& local) {
        const auto hash = local.find('#');
        const auto page = file->Read(NormalizeInnerPath(local.substr(0, hash)));
        if (!page) return std::string();
        if (hash == std::string::npos) return PlainText(*page);
        const auto at = page->find("name=\"" + local.substr(hash + 1) + "\"");
        if (at == std::string::npos) return std::string();
        const auto rowOpen = page->rfind("<tr", at), rowClose = page->rfind("</tr>", at);
        const bool inRow = rowOpen != std::string::npos && (rowClose == std::string::npos || rowClose < rowOpen);
        const auto next = inRow ? page->find("</tr>", at) : page->find("<h", page->find("</", at));
        const std::string html = page->substr(at, next == std::string::npos ? std::string::npos : next - at);
        return std::regex_replace(PlainText(html), std::regex("\\s+"), " ");
    };
    for (const char* word : {"dialout", "permission", "cable", "Port Open", "baud", "CTCSS", "DCS", "password",
                             "backup", "split", "offset"}) {
        int found = 0, answered = 0;
        for (const auto& [name, local] : entries) {
            if (Lower(name).find(Lower(word)) == std::string::npos) continue;
            ++found;
            if (Lower(target(local)).find(Lower(word)) != std::string::npos) ++answered;
        }
        EXPECT_GT(found, 0) << "no index entry for \"" << word << "\"";
        EXPECT_GT(answered, 0) << "no entry for \"" << word << "\" leads to a section that names it";
    }
    // Each message as its row shows it, and the index's name: a message
    // without the quotes that mark it in the row.
    std::vector<std::pair<std::string, std::string>> messages;
    auto unquoted = [](const std::string& said) { return said.substr(1, said.size() - 2); };
    for (const CommResult::Row& result : CommResult::Table)
        if (std::find(std::begin(kResultsNeverGiven), std::end(kResultsNeverGiven), result.id) ==
            std::end(kResultsNeverGiven))
            messages.emplace_back(SaidMessage(result), unquoted(SaidMessage(result)));
    for (const TableMessage& message : kTableMessages)
        messages.emplace_back(SaidMessage(message),
                              message.note ? SaidMessage(message) : unquoted(SaidMessage(message)));
    for (const auto& [said, name] : messages) {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; });
        ASSERT_NE(it, entries.end()) << "no index entry for " << said;
        EXPECT_EQ(it->second.rfind("pardex\\Help\\MESSAGES.htm#", 0), 0u) << said << ": " << it->second;
        EXPECT_NE(target(it->second).find(said), std::string::npos) << said << " is not where " << it->second << " leads";
    }
    // The rows of the alignment windows are found by the window's name.
    for (const auto& [name, local] : entries)
        EXPECT_FALSE(std::regex_search(name, std::regex("\\bCH [0-9]+\\b"))) << name;
}

// The list of the CTCSS tones and DCS codes that the sub-audio cells offer
// is the program's own.
TEST(ShippedHelpFile, TheToneTableListsTheTonesAndCodesTheProgramOffers) {
    const auto file = ShippedHelp();
    ASSERT_TRUE(file);
    const auto page = file->Read("pardex/Help/TONES.htm");
    ASSERT_TRUE(page);
    auto listed = [&](const std::string& anchor) {
        // The cells of the table after the anchor.
        const auto at = page->find("name=\"" + anchor + "\"");
        const auto end = page->find("</table>", at);
        std::vector<std::string> cells;
        if (at == std::string::npos || end == std::string::npos) return cells;
        const std::string table = page->substr(at, end - at);
        static const std::regex cell("<td[^>]*>([^<]*)</td>");
        for (auto it = std::sregex_iterator(table.begin(), table.end(), cell); it != std::sregex_iterator(); ++it)
            cells.push_back((*it)[1]);
        return cells;
    };
    std::vector<int> tones(ChannelPopups::CtcssTones.begin(), ChannelPopups::CtcssTones.end());
    std::sort(tones.begin(), tones.end());
    std::vector<std::string> expected;
    for (int tone : tones) expected.push_back(std::regex_replace(ChannelPopups::CtcssText(tone), std::regex(" "), ""));
    EXPECT_EQ(listed("ctcss"), expected);
    expected.clear();
    for (int code : ChannelPopups::DcsCodes) expected.push_back(ChannelPopups::DcsText(code));
    EXPECT_EQ(listed("dcs"), expected);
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
    // No page of the file is about radios of another series.
    for (const HelpTopicRow& row : HelpTopicTable())
        EXPECT_EQ(std::string(row.topic).rfind("pardex\\", 0), 0u) << row.rid << " " << row.topic;
    for (const std::string& name : file->List()) {
        if (!Lower(name).ends_with(".htm")) continue;
        EXPECT_EQ(file->Read(name)->find("another series"), std::string::npos) << name;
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
