// Writes the sources of the program's help file and its related-items file
// from the help data in data/help:
//   controls.tsv  every control and grid column of every screen by RID, with
//                 its kind, label, choices or range and where the radio keeps
//                 it (the window test HelpCoverageWinTest writes it from the
//                 screens)
//   screens.tsv   one topic per screen: dialog id, topic path, title, overview
//   notes.tsv     what a control sets, for controls whose label says too little
//                 (by RID, or by ranges of dialogs and controls)
//   kept.tsv      pairs of the help map that keep a topic of their own
//   related.tsv   the related items of the grid columns the related-items pane asks
//   pages/        hand-written topics (getting started, the tasks, files)
//   topics.tsv    the order of the hand-written topics in the contents
//   keywords.tsv  the words a technician looks up in the index, each with the
//                 section that answers it
// Output: the topic pages, the project, contents and index files for the compiler,
// the help map rows as C++ source, and "Pardex_USA.xml".
//
// usage: zt_helpgen <data/help folder> <picture folder> <output folder>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HelpIndex.h"
#include "HelpWords.h"

namespace fs = std::filesystem;

namespace {

using HelpIndex::Html;

std::vector<std::vector<std::string>> ReadTable(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream split(line);
        while (std::getline(split, cell, '\t')) cells.push_back(cell);
        if (line.back() == '\t') cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}

std::string Cell(const std::vector<std::string>& row, std::size_t i) {
    return i < row.size() ? row[i] : std::string();
}

std::string Slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The relative link from the page `from` to the page `to` (both topic paths).
std::string RelativeLink(const std::string& from, const std::string& to) {
    const fs::path a = fs::path(Slashes(from)).parent_path();
    return fs::path(Slashes(to)).lexically_relative(a).generic_string();
}

using HelpWords::ControlOf;
using HelpWords::DialogOf;
using HelpWords::Split;
using HelpWords::SubOf;
using Control = HelpWords::Control;

std::string Anchor(int rid) {
    std::string a = "c" + std::to_string(ControlOf(rid));
    if (SubOf(rid)) a += "_" + std::to_string(SubOf(rid));
    return a;
}

struct Screen {
    int dialog;
    std::string topic, title;
    std::vector<std::string> overview;
    std::vector<const Control*> controls;
    // Model variants whose F1 asks the same controls under another sub-index.
    std::vector<int> variants;
};

// What notes.tsv says about the controls.
HelpWords::Notes& ControlNotes() {
    static HelpWords::Notes notes;
    return notes;
}

std::string Title(const Control& c) {
    if (const HelpWords::Note* note = ControlNotes().Find(c.rid); note && !note->title.empty()) return note->title;
    if (!c.label.empty()) return c.label;
    const int id = ControlOf(c.rid);
    if (c.kind == "column") return "Column " + std::to_string(SubOf(c.rid));
    if (c.kind == "tabs") return "Tabs";
    if (c.kind == "page") return "Help page";
    return "Item " + std::to_string(id);
}

const char* kHead =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
    "<title>%s</title><link rel=\"stylesheet\" type=\"text/css\" href=\"%s\"></head><body>\n";

std::string Head(const std::string& title, const std::string& topic) {
    char buf[1024];
    std::snprintf(buf, sizeof buf, kHead, Html(title).c_str(), RelativeLink(topic, "pardex/help.css").c_str());
    return buf;
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The topic of each screen, for links between screens.
std::map<int, std::string>& ScreenTopics() {
    static std::map<int, std::string> topics;
    return topics;
}

// The folder of the hand-written topics, which links of the notes name.
fs::path& HandPages() {
    static fs::path folder;
    return folder;
}

// `text` as HTML, each "[words](PAGE.htm#section)" of it a link from the
// page `from` to that hand-written topic, each "[words](205)" one to the
// topic of that window (by its dialog number).
std::string Linked(const std::string& text, const std::string& from) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const auto open = text.find('[', at);
        const auto middle = open == std::string::npos ? open : text.find("](", open);
        const auto close = middle == std::string::npos ? middle : text.find(')', middle);
        if (close == std::string::npos) break;
        const std::string words = text.substr(open + 1, middle - open - 1);
        const std::string target = text.substr(middle + 2, close - middle - 2);
        std::string href;
        if (!target.empty() && target.find_first_not_of("0123456789") == std::string::npos) {
            const auto screen = ScreenTopics().find(std::stoi(target));
            if (screen == ScreenTopics().end())
                throw std::runtime_error("a note links to window " + target + ", which has no topic");
            href = RelativeLink(from, screen->second);
        } else {
            const std::string file = target.substr(0, target.find('#'));
            if (!fs::exists(HandPages() / file))
                throw std::runtime_error("a note links to \"" + target + "\", which is no page of data/help/pages");
            href = RelativeLink(from, "pardex/Help/" + file) + target.substr(file.size());
        }
        out += Html(text.substr(at, open - at)) + "<a href=\"" + href + "\">" + Html(words) + "</a>";
        at = close + 1;
    }
    return out + Html(text.substr(at));
}

std::string Section(const Control& c, const std::string& page) {
    std::string s = "<h3><a name=\"" + Anchor(c.rid) + "\"></a>" + Html(Title(c)) + "</h3>\n<p>";
    const HelpWords::Note* note = ControlNotes().Find(c.rid);
    if (note) s += Linked(note->text, page);
    // A button's or an option's note says what it does; the generic sentence
    // adds nothing.
    if (!note || (!note->only && c.kind != "button" && c.kind != "option")) {
        Control named = c;
        named.label = Title(c);
        const std::string words = HelpWords::Describe(named, note != nullptr);
        s += (note && !words.empty() ? " " : "") + Html(words);
    }
    // What the numbered records of a field are: the channel grid and editor
    // show fields of the channel records (64 bytes each); the scan settings
    // lie in one record per group (16 bytes each in page 14).
    const bool channel = DialogOf(c.rid) == 134 || DialogOf(c.rid) == 143 || c.place.find(" +64") != std::string::npos;
    const bool group = c.place.rfind("P14 ", 0) == 0 && c.place.find(" +16") != std::string::npos;
    const std::string record = channel ? "channel" : group ? "group" : "record";
    for (const std::string& more : {HelpWords::DefaultSentence(c), HelpWords::StatesSentence(c.states)})
        if (!more.empty()) s += " " + Html(more);
    if (c.kind == "tabs") {
        // "name=dialog" per page: a link to each page's topic.
        std::string links;
        for (const std::string& tab : Split(c.detail, '|')) {
            const auto eq = tab.rfind('=');
            if (eq == std::string::npos) continue;
            const auto topic = ScreenTopics().find(std::atoi(tab.c_str() + eq + 1));
            const std::string name = Html(tab.substr(0, eq));
            links += (links.empty() ? " Pages: " : ", ");
            links += topic == ScreenTopics().end() || topic->second == page
                         ? name
                         : "<a href=\"" + RelativeLink(page, topic->second) + "\">" + name + "</a>";
        }
        s += links + (links.empty() ? "" : ".");
    }
    s += "</p>\n";
    // The addresses, for the service technician: a line of their own at the end.
    if (const std::string place = HelpWords::PlaceSentence(c.place, record); !place.empty())
        s += "<p class=\"kept\">" + Html(place) + "</p>\n";
    return s;
}

// The title of a topic the generator has written out.
std::string PageTitle(const fs::path& out, const std::string& topic) {
    std::ifstream in(out / topic);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto a = text.find("<title>"), b = text.find("</title>");
    return a == std::string::npos || b < a ? topic : text.substr(a + 7, b - a - 7);
}

// The keywords of the index: the title of every hand-written page, of its
// linked sections and of its messages; the title of every screen and of its
// sections, but for the numbered rows of a table (the screen's title leads
// there) and for a section that says word for word what an earlier one of
// the same title says; and the words of keywords.tsv.
std::vector<HelpIndex::Entry> IndexEntries(const fs::path& out, const std::vector<std::string>& handPages,
                                           const std::map<int, Screen>& screens, const std::vector<int>& screenOrder,
                                           const std::vector<HelpIndex::Entry>& keywords) {
    std::vector<HelpIndex::Entry> entries;
    for (const std::string& topic : handPages) {
        const std::string title = PageTitle(out, topic);
        entries.push_back({title, title, topic});
        std::ifstream in(out / topic);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto& section : HelpIndex::PageSections(text, topic, title)) entries.push_back(std::move(section));
    }
    std::set<std::pair<std::string, std::string>> said;  // title, section text
    for (int d : screenOrder) {
        const Screen& s = screens.at(d);
        entries.push_back({s.title, s.title, s.topic});
        std::vector<std::string> titles;
        for (const Control* c : s.controls) titles.push_back(Title(*c));
        // A numbered row leads there under its family's keyword, the first row only.
        std::map<std::string, std::string> rowKeyword;
        for (const auto& family : HelpIndex::NumberedRows(titles))
            for (const std::string& title : family.titles) rowKeyword[title] = family.keyword;
        std::set<std::string> familiesListed;
        for (const Control* c : s.controls) {
            // A control without a label or a title of its own has only a made-up name.
            const HelpWords::Note* note = ControlNotes().Find(c->rid);
            std::string title = Title(*c);
            if ((c->label.empty() && (!note || note->title.empty())) || !HelpIndex::IsKeyword(title)) continue;
            if (const auto row = rowKeyword.find(title); row != rowKeyword.end()) {
                if (row->second.empty() || !familiesListed.insert(row->second).second) continue;
                title = row->second;
            }
            std::string text = Section(*c, s.topic);
            text.erase(0, text.find("</h3>"));
            if (!said.insert({title, text}).second) continue;
            entries.push_back({title, s.title, s.topic + "#" + Anchor(c->rid)});
        }
    }
    entries.insert(entries.end(), keywords.begin(), keywords.end());
    return entries;
}

// keywords.tsv: a word and the section that answers it, "PAGE.htm#section"
// of a hand-written topic or the RID of a control; each must exist.
std::vector<HelpIndex::Entry> Keywords(const std::vector<std::vector<std::string>>& rows, const fs::path& data,
                                       const std::map<int, std::string>& pairs, const std::map<int, Screen>& screens) {
    std::vector<HelpIndex::Entry> keywords;
    for (const auto& row : rows) {
        const std::string word = Cell(row, 0), target = Cell(row, 1);
        auto fail = [&](const std::string& why) {
            return std::runtime_error("keywords.tsv: \"" + word + "\" leads to " + target + ", " + why);
        };
        if (word.empty() || target.empty()) throw fail("a line needs a word and a target");
        if (target.find_first_not_of("0123456789") == std::string::npos) {
            const int rid = std::stoi(target);
            const auto pair = pairs.find(rid);
            if (pair == pairs.end()) throw fail("which no control of the help map has");
            const auto screen = screens.find(DialogOf(rid));
            keywords.push_back({word, screen == screens.end() ? word : screen->second.title, pair->second});
            continue;
        }
        const std::string file = target.substr(0, target.find('#'));
        std::ifstream in(data / "pages" / file);
        if (!in) throw fail("which is no page of data/help/pages");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (file != target && text.find("name=\"" + target.substr(file.size() + 1) + "\"") == std::string::npos)
            throw fail("a section the page does not have");
        const auto a = text.find("<title>"), b = text.find("</title>");
        keywords.push_back({word, a == std::string::npos || b < a ? file : text.substr(a + 7, b - a - 7),
                            "pardex/Help/" + target});
    }
    return keywords;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zt_helpgen <data/help> <pictures> <output>\n";
        return 2;
    }
    const fs::path data = argv[1], pictures = argv[2], out = argv[3];
    HandPages() = data / "pages";
    try {
        std::vector<Control> controls;
        for (const auto& row : ReadTable(data / "controls.tsv"))
            controls.push_back({std::stoi(row.at(0)), Cell(row, 1), Cell(row, 2), Cell(row, 3), Cell(row, 4),
                                Cell(row, 5), Cell(row, 6), Cell(row, 7)});
        for (const auto& row : ReadTable(data / "notes.tsv"))
            if (!ControlNotes().Add(row.at(0), {Cell(row, 1), Cell(row, 2), Cell(row, 3) == "only"}))
                throw std::runtime_error("notes.tsv: cannot read the key " + row.at(0));

        std::map<int, Screen> screens;
        std::vector<int> screenOrder;
        for (const auto& row : ReadTable(data / "screens.tsv")) {
            const int dialog = std::stoi(row.at(0));
            std::vector<int> variants;
            for (const std::string& v : Split(Cell(row, 4), ','))
                if (!v.empty()) variants.push_back(std::stoi(v));
            screens[dialog] = {dialog, Slashes(Cell(row, 1)), Cell(row, 2), Split(Cell(row, 3), '|'), {}, variants};
            screenOrder.push_back(dialog);
        }
        for (const Control& c : controls) {
            if (c.kind == "alias") continue;
            auto it = screens.find(DialogOf(c.rid));
            if (it == screens.end()) {
                // A screen without an overview still gets its topic.
                const int d = DialogOf(c.rid);
                it = screens.emplace(d, Screen{d, "pardex/Other/Screen" + std::to_string(d) + ".htm",
                                               c.screen.empty() ? "Window " + std::to_string(d) : c.screen, {}, {}, {}})
                         .first;
                screenOrder.push_back(d);
            }
            it->second.controls.push_back(&c);
        }

        for (const auto& [d, s] : screens) ScreenTopics()[d] = s.topic;

        std::set<std::string> files;  // every file of the help file, for the project
        std::map<int, std::string> pairs;
        std::vector<std::pair<int, std::string>> order;
        auto addPair = [&](int rid, const std::string& topic) {
            if (pairs.emplace(rid, topic).second) order.emplace_back(rid, topic);
        };

        // Pairs that keep their own topic page: the page is the section of
        // the control it names, or of a screen, or a hand-written page.
        std::map<std::string, std::string> keptPages;
        for (const auto& row : ReadTable(data / "kept.tsv")) {
            const int rid = std::stoi(row.at(0));
            const std::string topic = Slashes(Cell(row, 1));
            // F1 on a control of a screen asks its RID: a kept pair may not
            // send it to the page of another control.
            if (!Cell(row, 3).empty() && std::stoi(Cell(row, 3)) != rid)
                for (const Control& c : controls)
                    if (c.rid == rid && c.kind != "alias")
                        throw std::runtime_error("kept.tsv: RID " + std::to_string(rid) + " is \"" + c.label +
                                                 "\" of " + c.screen + ", not the control its page is about");
            addPair(rid, topic);
            const std::string title = Cell(row, 2);
            bool isScreen = false;
            for (const auto& [d, s] : screens) isScreen = isScreen || s.topic == topic;
            if (isScreen || fs::exists(data / "pages" / fs::path(topic).filename())) continue;
            if (keptPages.count(topic)) continue;
            std::string page = Head(title, topic) + "<h1>" + Html(title) + "</h1>\n";
            // The control the page is about: the fourth column, else the pair's own RID.
            const int about = Cell(row, 3).empty() ? rid : std::stoi(Cell(row, 3));
            const auto c = std::find_if(controls.begin(), controls.end(), [&](const Control& x) { return x.rid == about; });
            const auto s = screens.find(DialogOf(about));
            if (c != controls.end()) page += Section(*c, topic);
            if (s != screens.end() && !s->second.controls.empty()) {
                const std::string link = RelativeLink(topic, s->second.topic) +
                                         (c != controls.end() ? "#" + Anchor(about) : std::string());
                page += "<p>This item belongs to the window <a href=\"" + link + "\">" + Html(s->second.title) +
                        "</a>.</p>\n";
            } else {
                // A page about no window of this program would only mislead.
                throw std::runtime_error("kept.tsv: RID " + std::to_string(rid) + " names the page " + topic +
                                         ", which is about no window of this program");
            }
            keptPages[topic] = page + "</body></html>\n";
        }
        for (const auto& [topic, page] : keptPages) {
            WriteFile(out / topic, page);
            files.insert(topic);
        }

        // One topic per screen, one section per control.
        for (int d : screenOrder) {
            Screen& s = screens[d];
            std::sort(s.controls.begin(), s.controls.end(), [](const Control* a, const Control* b) {
                return ControlOf(a->rid) != ControlOf(b->rid) ? ControlOf(a->rid) < ControlOf(b->rid)
                                                              : SubOf(a->rid) < SubOf(b->rid);
            });
            std::string page = Head(s.title, s.topic) + "<h1>" + Html(s.title) + "</h1>\n";
            for (const std::string& p : s.overview)
                if (!p.empty()) page += "<p>" + Linked(p, s.topic) + "</p>\n";
            if (!s.controls.empty()) {
                page += "<h2>Items of this window</h2>\n<ul>\n";
                for (const Control* c : s.controls)
                    page += "<li><a href=\"#" + Anchor(c->rid) + "\">" + Html(Title(*c)) + "</a></li>\n";
                page += "</ul>\n";
                for (const Control* c : s.controls) page += Section(*c, s.topic);
            }
            page += "<p><a href=\"" + RelativeLink(s.topic, "pardex/Help/GETSTARTED.htm") +
                    "\">Getting started</a></p>\n</body></html>\n";
            WriteFile(out / s.topic, page);
            files.insert(s.topic);
            // A new help pane asks for the main window's own RID and stays
            // blank until the user goes somewhere: that RID has no pair.
            if (d != 101) addPair(d * 10000, s.topic);
            for (const Control* c : s.controls) addPair(c->rid, s.topic + "#" + Anchor(c->rid));
            for (int sub : s.variants) {
                addPair(sub * 10000000 + d * 10000, s.topic);
                for (const Control* c : s.controls)
                    if (SubOf(c->rid) == 0) addPair(sub * 10000000 + c->rid, s.topic + "#" + Anchor(c->rid));
            }
        }
        // A control that F1 asks under another RID (the main window asks
        // every pane's controls under its own dialog) shares its section.
        for (const Control& c : controls) {
            if (c.kind != "alias") continue;
            const auto target = pairs.find(std::stoi(c.detail));
            if (target != pairs.end()) addPair(c.rid, target->second);
        }

        // Hand-written pages and the pictures they show.
        std::vector<std::string> handPages;
        for (const auto& entry : fs::directory_iterator(data / "pages")) {
            const std::string name = entry.path().filename().string();
            const std::string topic = name == "GETSTARTED.htm" ? "pardex/Help/GETSTARTED.htm" : "pardex/Help/" + name;
            fs::create_directories((out / topic).parent_path());
            fs::copy_file(entry.path(), out / topic, fs::copy_options::overwrite_existing);
            files.insert(topic);
            handPages.push_back(topic);
        }
        // The contents list the hand pages in the order topics.tsv gives.
        std::vector<std::string> listed;
        if (fs::exists(data / "topics.tsv"))
            for (const auto& row : ReadTable(data / "topics.tsv")) listed.push_back("pardex/Help/" + row.at(0));
        auto rank = [&listed](const std::string& topic) {
            return std::find(listed.begin(), listed.end(), topic) - listed.begin();
        };
        std::sort(handPages.begin(), handPages.end(), [&](const std::string& a, const std::string& b) {
            return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
        });
        for (const auto& entry : fs::directory_iterator(pictures)) {
            if (entry.path().extension() != ".png") continue;
            const std::string inner = "BMP/" + entry.path().filename().string();
            fs::create_directories(out / "BMP");
            fs::copy_file(entry.path(), out / inner, fs::copy_options::overwrite_existing);
            files.insert(inner);
        }
        fs::copy_file(data / "help.css", out / "pardex/help.css", fs::copy_options::overwrite_existing);
        files.insert("pardex/help.css");

        // Contents: the hand pages first, then the screens by folder.
        std::string hhc =
            "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<html><body>\n<object type=\"text/site properties\">"
            "</object>\n<ul>\n";
        auto entry = [](const std::string& name, const std::string& topic) {
            std::string path = topic;
            std::replace(path.begin(), path.end(), '/', '\\');
            return "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + Html(name) +
                   "\"><param name=\"Local\" value=\"" + path + "\"></object>\n";
        };
        for (const std::string& topic : handPages) hhc += entry(PageTitle(out, topic), topic);
        std::map<std::string, std::vector<const Screen*>> folders;
        for (int d : screenOrder) {
            const Screen& s = screens[d];
            const auto parts = Split(s.topic, '/');
            folders[parts.size() > 2 ? parts[1] : "Other"].push_back(&s);
        }
        static const std::map<std::string, std::string> folderNames = {
            {"Main", "Main window"}, {"Common", "Common settings"}, {"Signal", "Signalling"},
            {"Radio", "Radio"}, {"Channel", "Channels and groups"}, {"File", "Files"}, {"Other", "Other windows"}};
        for (const auto& [folder, list] : folders) {
            const auto name = folderNames.count(folder) ? folderNames.at(folder) : folder;
            hhc += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + Html(name) +
                   "\"></object>\n<ul>\n";
            for (const Screen* s : list) hhc += entry(s->title, s->topic);
            hhc += "</ul>\n";
        }
        hhc += "</ul>\n</body></html>\n";
        WriteFile(out / "PardexWIN.hhc", hhc);
        const auto keywords = Keywords(ReadTable(data / "keywords.tsv"), data, pairs, screens);
        WriteFile(out / "PardexWIN.hhk",
                  HelpIndex::Write(IndexEntries(out, handPages, screens, screenOrder, keywords)));

        std::string hhp =
            "[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=PardexWIN.chm\nContents file=PardexWIN.hhc\n"
            "Index file=PardexWIN.hhk\n"
            "Default topic=pardex\\Help\\GETSTARTED.htm\nLanguage=0x409 English (United States)\n"
            "Title=Pardex help\n\n[FILES]\n";
        for (std::string f : files) {
            std::replace(f.begin(), f.end(), '/', '\\');
            hhp += f + "\n";
        }
        WriteFile(out / "PardexWIN.hhp", hhp);

        // The help map as constant data of the program.
        std::string inc = "// Generated by zt_helpgen from data/help; do not edit.\n";
        for (const auto& [rid, topic] : order) {
            std::string path = topic;
            std::string escaped;
            for (char c : path) escaped += c == '/' ? std::string("\\\\") : std::string(1, c);
            inc += "{" + std::to_string(rid) + ", \"" + escaped + "\"},\n";
        }
        WriteFile(out / "HelpMapRows.inc", inc);

        // The related items of the grid columns.
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RELATED>\n";
        for (const auto& row : ReadTable(data / "related.tsv")) {
            const std::string element = row.at(0);
            const int rid = std::stoi(row.at(1));
            std::vector<std::string> names, values;
            const auto c = std::find_if(controls.begin(), controls.end(), [&](const Control& x) { return x.rid == rid; });
            if (c != controls.end()) {
                names.push_back("Column");
                values.push_back(c->label);
                if (!c->detail.empty()) {
                    // A mark column's choices are a dash and an empty text:
                    // the cell shows a tick for it.
                    const bool mark = c->detail == "-|" || c->detail == "|-";
                    names.push_back("Values");
                    std::string v;
                    for (const auto& p : Split(c->detail, '|'))
                        if (!p.empty() || mark) v += (v.empty() ? "" : " / ") + (p.empty() ? std::string("tick") : p);
                    values.push_back(v);
                }
            }
            for (std::size_t i = 2; i + 1 < row.size(); i += 2) {
                names.push_back(row[i]);
                values.push_back(row[i + 1]);
            }
            auto joined = [](const std::vector<std::string>& list) {
                std::string s;
                for (std::size_t i = 0; i < list.size(); ++i) {
                    std::string part = list[i];
                    std::replace(part.begin(), part.end(), ',', ';');
                    s += (i ? "," : "") + Html(part);
                }
                return s;
            };
            xml += "  <" + element + ">\n    <NAME>" + joined(names) + "</NAME>\n    <VALUE>" + joined(values) +
                   "</VALUE>\n  </" + element + ">\n";
        }
        xml += "</RELATED>\n";
        WriteFile(out / "Pardex_USA.xml", xml);

        std::printf("help sources: %zu screens, %zu sections, %zu map pairs\n", screens.size(), controls.size(),
                    order.size());
    } catch (const std::exception& e) {
        std::cerr << "zt_helpgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
