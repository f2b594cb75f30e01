/*
 * Builds a help index in two steps: page text becomes entries, and entries become the text of the
 * index file. PageSections finds anchored headings and table rows with regular expressions and
 * keeps those whose title IsKeyword accepts; Write then groups entries by keyword and topic,
 * settles a distinct name for each and prints one flat list. NumberedRows stands apart from that
 * path: it sorts plain titles into families that differ in their numbers and hands them back.
 * Nothing is remembered between calls but constant patterns and tables.
 */
#include "HelpIndex.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <regex>

namespace HelpIndex {

// One pass over the input, so the ampersand of an entity just written is not escaped a second
// time. Bytes of UTF-8 sequences pass through unchanged.
std::string Html(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char above 127 may have, hence
    // the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Alphabetical, letter case aside; the exact text breaks ties.
struct Alphabetical {
    bool operator()(const std::string& a, const std::string& b) const {
        const std::string la = Lower(a), lb = Lower(b);
        // Without the tie-break, names that differ in case alone would count as one key in the
        // maps of Write.
        return la != lb ? la < lb : a < b;
    }
};

std::string Item(const std::string& name, const std::string& target) {
    std::string local = target;
    std::replace(local.begin(), local.end(), '/', '\\');
    return "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + Html(name) +
           "\"><param name=\"Local\" value=\"" + Html(local) + "\"></object>\n";
}

// The text of an HTML fragment: tags left out, the common entities read.
std::string Text(const std::string& html) {
    static const std::regex tag("<[^>]*>");
    std::string text = std::regex_replace(html, tag, "");
    // The ampersand comes last: decoded first, "&amp;lt;" would turn into "&lt;" and then wrongly
    // into "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    const auto first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

std::vector<Entry> PageSections(const std::string& page, const std::string& topic, const std::string& where) {
    // Group 1 is the anchor's name, group 2 the title up to the nearest closing tag. [\s\S] is
    // used because a dot does not match line breaks here.
    static const std::regex heading(R"re(<h[1-6][^>]*>\s*<a\s+name\s*=\s*"([^"]+)"[^>]*>\s*</a>([\s\S]*?)</h[1-6]>)re",
                                    std::regex::icase);
    static const std::regex row(R"re(<tr[^>]*>\s*<td[^>]*>\s*<a\s+name\s*=\s*"([^"]+)"[^>]*>\s*</a>([\s\S]*?)</td>)re",
                                std::regex::icase);
    static const std::regex spaces("\\s+");
    // The offset in the page goes with each entry, so that the two separate searches can be merged
    // afterwards.
    std::vector<std::pair<std::ptrdiff_t, Entry>> found;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), heading); it != std::sregex_iterator(); ++it) {
        const std::string title = Text((*it)[2]);
        if (IsKeyword(title)) found.push_back({it->position(), {title, where, topic + "#" + std::string((*it)[1])}});
    }
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row); it != std::sregex_iterator(); ++it) {
        // A message is quoted in its cell; the index names it without the quotes.
        std::string text = std::regex_replace(Text((*it)[2]), spaces, " ");
        // The length check keeps a lone quote mark from counting as both the opening and the
        // closing one.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        if (IsKeyword(text)) found.push_back({it->position(), {text, where, topic + "#" + std::string((*it)[1])}});
    }
    // Page order matters to Write, which keeps the first target it meets for a keyword within a
    // topic.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Entry> sections;
    for (auto& [at, entry] : found) sections.push_back(std::move(entry));
    return sections;
}

std::vector<RowFamily> NumberedRows(const std::vector<std::string>& titles) {
    static const std::regex digits("[0-9]+"), channel("\\bCH #"), comma("\\s+,");
    // A number that stands as a word of its own ("Code 1", "Functions 1-32,"), not one in a name ("2-Tone").
    static const std::regex number("(^|\\s+)[0-9]+(-[0-9]+)?(?=[\\s,]|$)");
    // Titles are grouped by their text with each run of digits replaced by "#": "Code 1" and "Code
    // 12" both fall under "Code #".
    std::map<std::string, std::vector<std::string>> alike;
    for (const std::string& title : titles)
        if (std::regex_search(title, digits)) alike[std::regex_replace(title, digits, "#")].push_back(title);
    std::vector<RowFamily> families;
    for (auto& [pattern, members] : alike) {
        if (members.size() < 8) continue;
        std::string keyword;
        if (!std::regex_search(pattern, channel)) {
            // The first member names the family. "2-Tone Code 1" gives "2-Tone Code": the 2 is
            // followed by a hyphen, so it stays.
            keyword = std::regex_replace(std::regex_replace(members.front(), number, ""), comma, ",");
            // Needed for titles that begin with their number: "1 Code" leaves " Code". If nothing
            // but blanks and commas remains, the keyword becomes empty.
            keyword.erase(0, keyword.find_first_not_of(" ,"));
        }
        families.push_back({keyword, std::move(members)});
    }
    return families;
}

bool IsKeyword(const std::string& title) {
    static const char* const everywhere[] = {"OK", "Cancel", "Help", "Close", "Apply"};
    if (std::find(std::begin(everywhere), std::end(everywhere), title) != std::end(everywhere)) return false;
    // A word, not a code or an offset ("+0A", "10(A)").
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    return std::adjacent_find(title.begin(), title.end(), [&](char a, char b) { return letter(a) && letter(b); }) !=
           title.end();
}

std::string Write(const std::vector<Entry>& entries) {
    // keyword -> topic title -> target, the first found kept.
    std::map<std::string, std::map<std::string, std::string, Alphabetical>, Alphabetical> keywords;
    for (const Entry& e : entries)
        if (!e.keyword.empty() && !e.target.empty()) keywords[e.keyword].emplace(e.where, e.target);
    // One level of names, each its own: the help window merges entries of
    // one name into one, and children of one name under neighbouring keywords
    // too.
    std::map<std::string, std::string, Alphabetical> names;
    // "Group" found in the topics "Group" and "Scan" yields "Group" and "Group (Scan)". Where two
    // names still coincide, emplace keeps the earlier one.
    for (const auto& [keyword, places] : keywords)
        for (const auto& [where, target] : places)
            names.emplace(places.size() == 1 || where == keyword ? keyword : keyword + " (" + where + ")", target);
    std::string hhk =
        "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<html><head><meta http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=utf-8\"></head><body>\n<ul>\n";
    for (const auto& [name, target] : names) hhk += Item(name, target);
    return hhk + "</ul>\n</body></html>\n";
}

}  // namespace HelpIndex
