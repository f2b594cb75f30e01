#pragma once
// The index of the help file (the ".hhk" the compiler stores and the help
// window reads): keywords from the titles of the topics and their sections.
#include <string>
#include <vector>

namespace HelpIndex {

// A keyword, the topic it was found in (by the topic's title) and the page
// or section it leads to ("pardex/Main/MAININFO.htm#c2301").
struct Entry {
    std::string keyword, where, target;
};

// `text` with the characters HTML gives a meaning to written as entities.
std::string Html(const std::string& text);

// Whether a section title makes a keyword: it holds a word (two letters in a
// row) and is not one of the buttons every window has.
bool IsKeyword(const std::string& title);

// The sections of a hand-written page that can be linked to: each heading
// that begins with a named anchor ("<h2><a name="x"></a>Title</h2>"), and
// each row of a table whose first cell does (a message: the cell's text
// without its quotes), as entries found in the page `where`.
std::vector<Entry> PageSections(const std::string& page, const std::string& topic, const std::string& where);

// The titles among `titles` that number the rows of one table: titles that
// read alike but for their numbers ("Decode Code 1" ... "Decode Code 8"),
// eight or more of them. One index entry per row would bury the others: a
// family has one, its title without the numbers ("Decode Code"), or none
// (an empty keyword) for the channel rows of an alignment window ("CH 1",
// "PTT, CH 1"), which the window's own title leads to.
struct RowFamily {
    std::string keyword;
    std::vector<std::string> titles;
};
std::vector<RowFamily> NumberedRows(const std::vector<std::string>& titles);

// The index file: the keywords in alphabetical order, each leading to its
// page or section; a keyword found in several topics once for each, named
// with the topic's title ("Group (Group Allocation)"), the topic's own title
// alone for the topic itself, the first section of a topic for a keyword it
// holds twice.
std::string Write(const std::vector<Entry>& entries);

}  // namespace HelpIndex
