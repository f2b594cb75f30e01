/*
 * Converts between the records of an image and the texts of a grid's cells, in the language in
 * force. On the way out a binding formats a record, the program text is mapped to the shown text
 * and kept in the cell array. On the way in a text is put into that array first, then a commit
 * maps or parses it back, stores it through the binding and formats the row again from the image.
 * Editing, stepping and pasting build on these two paths. Cells are blank until a refresh, and a
 * refresh replaces texts not yet committed.
 */
#include "ui/GridViewModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <tuple>

#include "image/Model.h"
#include "image/ItemListLookup.h"
#include "language/Language.h"
#include "language/StringTable.h"

namespace GridView {

// Cuts the list before its first end row, or keeps it whole when it has none. The result is a view
// of the same rows, not a copy.
ItemList ListRows(ItemList list) {
    std::size_t n = 0;
    while (n < list.size() && list[n].value != ItemListEnd) ++n;
    return list.first(n);
}

// The row after the last one is the first again, and a text not in the list also leads to the
// first row. With rows A, B, C: B gives C's value, C gives A's, an unknown text gives A's, and an
// empty list gives nothing.
std::optional<std::int32_t> NextListValue(ItemList list, std::string_view text) {
    const ItemList rows = ListRows(list);
    if (rows.empty()) return std::nullopt;
    const int at = FindTableRow(rows, text);
    if (at < 0 || at + 1 >= static_cast<int>(rows.size())) return rows[0].value;
    return rows[static_cast<std::size_t>(at) + 1].value;
}

CellValue ListCell(ItemList list, std::uint32_t value) {
    const std::string text = FindNameByIdOrEmpty(ListRows(list), static_cast<std::int32_t>(value));
    // An empty name means that no row was found. A row whose own text is empty therefore counts as
    // invalid too.
    if (text.empty()) return {{}, true};
    return {text, false};
}

// The binding keeps the view of the list, not its rows, so the rows must live as long as the
// binding. No parse function is set: Parse then looks the text up in the column's own list.
ColumnBinding ListBinding(ItemList list, std::function<std::uint32_t(const CloneImage&, int record)> read,
                          std::function<void(CloneImage&, int record, std::uint32_t value)> write) {
    ColumnBinding b;
    b.format = [list, read = std::move(read)](const CloneImage& image, int record) {
        return ListCell(list, read(image, record));
    };
    b.write = std::move(write);
    return b;
}

// Record 0 shows as "1". With neither store nor write set, a commit leaves the image as it is.
ColumnBinding RecordNumberBinding() {
    ColumnBinding b;
    b.format = [](const CloneImage&, int record) { return CellValue{std::to_string(record + 1), false}; };
    return b;
}

// The two lists belong together by position: the text found in row 2 of the list is copied as row
// 2 of the twin. A text without a partner is copied unchanged.
std::string CheckCopyText(ItemList list, ItemList twin, std::string_view cellText) {
    const int at = FindTableRow(ListRows(list), cellText);
    const ItemList print = ListRows(twin);
    if (at < 0 || at >= static_cast<int>(print.size())) return std::string(cellText);
    return print[static_cast<std::size_t>(at)].text;
}

// The way back from CheckCopyText, again by position. A text the twin does not hold, or one beyond
// the end of the list, gives nothing, which refuses the paste.
std::optional<std::string> CheckPasteText(ItemList list, ItemList twin, std::string_view pasted) {
    const int at = FindTableRow(ListRows(twin), pasted);
    const ItemList rows = ListRows(list);
    if (at < 0 || at >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(at)].text;
}

namespace {

// One translation of a list: its texts and the rows that point at them.
struct Translation {
    int generation;
    std::vector<std::string> texts;
    std::vector<ST_DISPDATA> rows;
};

}  // namespace

ItemList TranslatedList(ItemList list, int rid) {
    // Screen and print texts apart; the versions of older languages stay.
    static std::mutex guard;
    // Callers keep views into these rows after the lock is released, so an entry must not move or
    // go. A deque leaves its elements in place when one is added at the end; a vector would move
    // them.
    static std::map<std::tuple<const ST_DISPDATA*, int, bool>, std::deque<Translation>> made;
    const std::lock_guard lock(guard);
    // The list is known by the address of its rows, so a copy with the same contents gets a
    // translation of its own.
    auto& versions = made[{list.data(), rid, PrintTextMode()}];
    const int generation = Lang::LanguageGeneration();
    if (versions.empty() || versions.back().generation != generation) {
        Translation& t = versions.emplace_back(Translation{generation, {}, {}});
        const ItemList rows = ListRows(list);
        // All texts are added before the next loop takes pointers to them. A pointer taken while
        // the vector still grows would be lost when the strings move.
        for (const ST_DISPDATA& row : rows) t.texts.push_back(LangTable::TranslateRow(rid, row.text ? row.text : ""));
        for (std::size_t i = 0; i < rows.size(); ++i) t.rows.push_back({rows[i].value, t.texts[i].c_str(), rows[i].text});
        // The end row lets ListRows and other readers that stop at ItemListEnd treat the
        // translation like the list it came from.
        t.rows.push_back({ItemListEnd, "", ""});
    }
    return versions.back().rows;
}

// Wraps a filter that looks at the column and the character alone into the hook's form; the state
// of the editor is not passed on.
KeyFilterHook ByCharacter(std::function<char32_t(int col, char32_t key)> filter) {
    return [filter = std::move(filter)](int col, char32_t key, const EditorState&) {
        return KeyFilter{filter(col, key), std::nullopt};
    };
}

// Works on its own copy of the spans. A cell with rowspan 0 is covered by another one, and header
// rows shorter than the number of columns are left alone where they have no cell.
HeaderSpanRows SpansWithoutHidden(HeaderSpanRows spans, const std::vector<bool>& hidden) {
    const int cols = static_cast<int>(hidden.size());
    for (int h = cols - 1; h >= 0; --h) {
        if (!hidden[static_cast<std::size_t>(h)]) continue;
        for (auto& row : spans) {
            if (h >= static_cast<int>(row.size())) continue;
            HeaderSpan& cell = row[static_cast<std::size_t>(h)];
            if (cell.rowspan == 0) {
                // Covered: shorten the cell to the left whose span reaches here.
                for (int k = h - 1; k >= 0; --k) {
                    HeaderSpan& left = row[static_cast<std::size_t>(k)];
                    // Covered cells are passed over until the nearest cell that starts a span. The
                    // search ends there, whether or not that span reaches the hidden column.
                    if (left.rowspan == 0) continue;
                    // The cell may be covered from above instead, so the span is shortened only
                    // when it reaches column h. Going from right to left keeps this test right:
                    // with columns 1 and 2 hidden under a span of 3 at column 0, the span becomes
                    // 2 and then 1.
                    if (k + left.colspan - 1 >= h) --left.colspan;
                    break;
                }
            } else if (cell.colspan > 1 && h + 1 < static_cast<int>(row.size())) {
                row[static_cast<std::size_t>(h) + 1] = {cell.rowspan, cell.colspan - 1};
            }
            cell = {0, 0};
        }
    }
    return spans;
}

// ---- notes -----------------------------------------------------------------

namespace {

constexpr int kRidKeyRefused = 33406, kRidStoredAs = 33407, kRidNotTaken = 33408, kRidTakesOneOf = 33409;

std::string NoteText(int rid) {
    return TextByRid(rid, BuiltinText(rid));
}

// Takes off spaces only, no tabs. The result points into the caller's text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// An entry as the words before its first digit, its number and the rest.
struct EntryParts {
    // Both views point into the text given to PartsOf and are good only while it lives.
    std::string_view before, after;
    double number = 0.0;
    bool hasNumber = false;
};

// "-12,5 Hz" gives "-" before, the number 12.5 and " Hz" after. A sign stays in the words before,
// so the number itself is not negative. A text without digits is all "before" and has no number.
EntryParts PartsOf(std::string_view text) {
    EntryParts parts;
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos) {
        parts.before = text;
        return parts;
    }
    std::string digits;
    bool point = false;
    std::size_t end = first;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if ((c == '.' || c == ',') && !point) {
            // The first point or comma counts as the decimal point and a second one ends the
            // number: "1.2.3" gives 1.2 with ".3" after it.
            point = true;
            digits += '.';
        } else {
            break;
        }
    }
    parts.before = text.substr(0, first);
    parts.after = text.substr(end);
    parts.number = std::strtod(digits.c_str(), nullptr);
    parts.hasNumber = true;
    return parts;
}

// Writes one to four bytes according to the size of the code point. For 0xE9 the second branch
// gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
std::string Utf8Of(char32_t key) {
    std::string out;
    if (key < 0x80) {
        out += static_cast<char>(key);
    } else if (key < 0x800) {
        out += static_cast<char>(0xC0 | (key >> 6));
        out += static_cast<char>(0x80 | (key & 0x3F));
    } else if (key < 0x10000) {
        out += static_cast<char>(0xE0 | (key >> 12));
        out += static_cast<char>(0x80 | ((key >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (key & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (key >> 18));
        out += static_cast<char>(0x80 | ((key >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((key >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (key & 0x3F));
    }
    return out;
}

std::string WithTakes(std::string note, std::string_view takes) {
    if (!takes.empty()) note += " " + std::string(takes);
    return note;
}

}  // namespace

// Numbers are compared by value, the words around them exactly. "12,50" and "12.5" are the same
// entry, but "5" and "5 Hz" are not, as the words after the number differ. The tolerance grows
// with the shown number and is 1e-9 for numbers up to 1.
bool SameEntry(std::string_view typed, std::string_view shown) {
    typed = Trimmed(typed);
    shown = Trimmed(shown);
    if (typed == shown) return true;
    const EntryParts a = PartsOf(typed), b = PartsOf(shown);
    return a.hasNumber && b.hasNumber && a.before == b.before && a.after == b.after &&
           std::fabs(a.number - b.number) <= 1e-9 * std::max(1.0, std::fabs(b.number));
}

std::string RefusedKeyNote(std::string_view column, char32_t key, std::string_view takes) {
    return WithTakes(FillMessage(NoteText(kRidKeyRefused), {Utf8Of(key), column}), takes);
}

// No note when the cell shows what was typed. Otherwise the cell's earlier text decides: with 7
// typed over 5, a cell that shows 5 again gets the "not taken" note, and one that shows 6 gets the
// "stored as" note.
std::string CommitNote(std::string_view column, std::string_view typed, std::string_view before,
                       std::string_view shown, std::string_view takes) {
    if (SameEntry(typed, shown)) return {};
    const bool kept = SameEntry(before, shown);
    return WithTakes(FillMessage(NoteText(kept ? kRidNotTaken : kRidStoredAs), {column, Trimmed(typed), Trimmed(shown)}),
                     takes);
}

// The binding's own description goes first. Otherwise the texts of the column's list in the
// language are joined with commas, and a column without a list gives an empty text.
std::string GridViewModel::Takes(int row, int col) const {
    if (!IsDataRow(row) || col < 0 || col >= Cols()) return {};
    const auto& b = spec_.bindings[static_cast<std::size_t>(col)];
    if (b.takes) return b.takes(*image_, RecordOf(row));
    std::string texts;
    for (const ST_DISPDATA& r : ListRows(ShownList(col))) {
        if (!texts.empty()) texts += ", ";
        texts += r.text ? r.text : "";
    }
    return texts.empty() ? std::string() : FillMessage(NoteText(kRidTakesOneOf), {texts});
}

// A cell that does take input gives an empty text, as does a view without a reason of its own.
std::string GridViewModel::WhyNoInput(int row, int col) const {
    if (!IsDataRow(row) || col < 0 || col >= Cols() || TakesInput(row, col) || !spec_.whyNoInput) return {};
    return spec_.whyNoInput(*image_, RecordOf(row), col);
}

GridViewModel::GridViewModel(const ViewSpec& spec, CloneImage& image, int serviceMode)
    : spec_(spec), image_(&image), serviceMode_(serviceMode) {
    // The model keeps a pointer to the image, which must outlive it. The cells start empty, so
    // Refresh has to run before they show anything.
    cells_.assign(static_cast<std::size_t>(spec_.records), std::vector<std::string>(spec_.columns.size()));
}

GridViewModel::GridViewModel(const ViewSpec& spec) : GridViewModel(spec, std::make_shared<CloneImage>()) {}

// The shared pointer holds the blank image while the other constructor takes its address. Moving
// the pointer into the model afterwards does not move the image, so image_ stays valid.
GridViewModel::GridViewModel(const ViewSpec& spec, std::shared_ptr<CloneImage> blank) : GridViewModel(spec, *blank) {
    ownImage_ = std::move(blank);
}

// A negative count becomes 0. All cell texts and invalid marks are dropped, so the caller has to
// refresh before the rows show anything again.
void GridViewModel::SetRecords(int records) {
    spec_.records = std::max(0, records);
    cells_.assign(static_cast<std::size_t>(spec_.records), std::vector<std::string>(spec_.columns.size()));
    invalid_.clear();
}

// The first entry for the same list that names this column, or no column (below 0), decides the
// translation. Lists are compared by address, not by content.
ItemList GridViewModel::ShownList(int col) const {
    const ItemList list = Column(col).list;
    if (list.empty()) return list;
    for (const ListRid& key : spec_.listRids)
        if (key.list.data() == list.data() && (key.column < 0 || key.column == col))
            return TranslatedList(list, key.rid);
    return list;
}

std::string GridViewModel::Text(int row, int col) const {
    if (col < 0 || col >= Cols() || row < 0) return {};
    if (row < HeaderRows()) {
        if (row >= static_cast<int>(spec_.headers.size())) return {};
        const auto& line = spec_.headers[static_cast<std::size_t>(row)];
        return col < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(col)] : std::string{};
    }
    if (row >= Rows()) return {};
    // The cell array has no header rows: with two of them, grid row 5 is cells_[3].
    return cells_[static_cast<std::size_t>(row - HeaderRows())][static_cast<std::size_t>(col)];
}

// Changes the shown text alone; the image gets it when the cell is committed. Header rows and
// places outside the grid are ignored.
void GridViewModel::SetText(int row, int col, std::string_view text) {
    if (!IsDataRow(row) || col < 0 || col >= Cols()) return;
    CellsOf(row)[static_cast<std::size_t>(col)] = std::string(text);
}

// Neither index is checked here, so callers pass a valid record and column. A column without a
// format function gives an empty, valid cell.
CellValue GridViewModel::Format(int record, int col) const {
    const auto& b = spec_.bindings[static_cast<std::size_t>(col)];
    if (!b.format) return {};
    CellValue v = b.format(*image_, record);
    v.text = ShownText(col, v.text);
    return v;
}

// ---- the language -------------------------------------------------------------

namespace {

// Looks for ASCII letters only; the bytes of an accented letter in UTF-8 do not count.
bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// `text` with every `word` replaced by `by`, when the word is in it and what
// is left around it holds no letter (a number and its unit); else nothing.
std::optional<std::string> ReplaceUnit(std::string_view text, std::string_view word, std::string_view by) {
    if (word.empty() || !HasLetter(word) || text.find(word) == std::string_view::npos) return std::nullopt;
    std::string rest, replaced;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(word, at);
        // After the last find, "found" is npos and the length is larger than what is left; substr
        // cuts it to the end of the text, so the tail is added before the loop ends.
        rest += text.substr(at, found - at);
        replaced += text.substr(at, found - at);
        if (found == std::string_view::npos) break;
        replaced += by;
        at = found + word.size();
    }
    // Replacing "sec" by "s" turns "5 sec" into "5 s", since only "5 " is left around it. "5 sec
    // max" is refused because of the letters in "max".
    if (HasLetter(rest)) return std::nullopt;
    return replaced;
}

}  // namespace

// Pairs of program text and shown text, kept for all columns and built again when the language,
// the print mode or the number of columns changes. The reference is good until the next such
// rebuild.
const std::vector<GridViewModel::ShownRow>& GridViewModel::ShownRows(int col) const {
    const int generation = Lang::LanguageGeneration();
    const bool print = PrintTextMode();
    if (shownRows_.size() != static_cast<std::size_t>(Cols()) || shownGeneration_ != generation ||
        shownForPrint_ != print) {
        shownRows_.assign(static_cast<std::size_t>(Cols()), {});
        for (int c = 0; c < Cols(); ++c) {
            auto& rows = shownRows_[static_cast<std::size_t>(c)];
            const ItemList own = Column(c).list;
            for (const ListRid& key : spec_.listRids) {
                // An entry that names a column applies to it even if the column has no list or
                // another one. An entry without a column applies wherever its list is the column's
                // own.
                const bool applies = key.column < 0 ? !own.empty() && key.list.data() == own.data() : key.column == c;
                if (!applies) continue;
                const ItemList program = ListRows(key.list), shown = ListRows(TranslatedList(key.list, key.rid));
                for (std::size_t i = 0; i < program.size() && i < shown.size(); ++i)
                    rows.push_back({program[i].text ? program[i].text : "", shown[i].text});
            }
        }
        shownGeneration_ = generation;
        shownForPrint_ = print;
    }
    return shownRows_[static_cast<std::size_t>(col)];
}

// Whole texts are tried in all rows before units are replaced, so an exact match wins over a
// partial one. With the pair "sec" and "Sek", "5 sec" becomes "5 Sek" and the other direction
// takes it back. A text that fits no row, or a view whose bindings already speak the language,
// passes unchanged.
std::string GridViewModel::MapText(int col, std::string_view text, bool toShown) const {
    if (col < 0 || col >= Cols() || spec_.bindingsInLanguage) return std::string(text);
    const auto from = toShown ? &ShownRow::program : &ShownRow::shown;
    const auto to = toShown ? &ShownRow::shown : &ShownRow::program;
    const auto& rows = ShownRows(col);
    for (const ShownRow& row : rows)
        if (row.*from == text) return row.*to;
    for (const ShownRow& row : rows)
        if (auto replaced = ReplaceUnit(text, row.*from, row.*to)) return *replaced;
    return std::string(text);
}

std::string GridViewModel::ShownText(int col, std::string_view programText) const {
    return MapText(col, programText, true);
}

std::string GridViewModel::ProgramText(int col, std::string_view shownText) const {
    return MapText(col, shownText, false);
}

void GridViewModel::FormatRow(int row) {
    const int record = RecordOf(row);
    for (int c = 0; c < Cols(); ++c) {
        CellValue v = Format(record, c);
        // An invalid cell is shown blank, whatever text the binding gave, and is remembered in
        // invalid_. The erase below matters when a single row is refreshed, as its old marks are
        // still there then.
        if (v.invalid) {
            invalid_.insert({row, c});
            v.text.clear();
        } else {
            invalid_.erase({row, c});
        }
        SetText(row, c, v.text);
    }
}

void GridViewModel::Refresh() {
    invalid_.clear();
    for (int row = HeaderRows(); row < Rows(); ++row) FormatRow(row);
}

void GridViewModel::RefreshRow(int row) {
    if (IsDataRow(row)) FormatRow(row);
}

bool GridViewModel::IsColumnHidden(int col) const {
    const int state = ColumnState(spec_.states, col, Model::GetBandSelection(*image_), serviceMode_);
    // The view's own rule gets the state and replaces the general one; it answers "shown", hence
    // the negation.
    if (spec_.shown) return !spec_.shown(*image_, col, state);
    return StateHides(state);
}

std::vector<bool> GridViewModel::HiddenColumns() const {
    std::vector<bool> hidden(static_cast<std::size_t>(Cols()));
    for (int c = 0; c < Cols(); ++c) hidden[static_cast<std::size_t>(c)] = IsColumnHidden(c);
    return hidden;
}

std::optional<std::uint32_t> GridViewModel::Parse(int col, std::string_view shown) const {
    // A program text the column shows as another text is no text of the
    // column: it stands for nothing, as any other text it does not show.
    const auto& shownRows = ShownRows(col);
    const auto is = [shown](const std::string& text) { return text == shown; };
    // The first test keeps a text that some row does show, such as one that is the same in both
    // languages. With the single pair "Off" and "Aus", "Aus" goes on and "Off" is refused.
    if (std::none_of(shownRows.begin(), shownRows.end(), [&](const ShownRow& r) { return is(r.shown); }) &&
        std::any_of(shownRows.begin(), shownRows.end(), [&](const ShownRow& r) { return is(r.program); }))
        return std::nullopt;
    const auto& b = spec_.bindings[static_cast<std::size_t>(col)];
    if (b.parse) return b.parse(*image_, ProgramText(col, shown));
    // This list is already in the language, so the shown text is looked up as it is, without
    // mapping it back.
    const ItemList rows = ListRows(ShownList(col));
    const int at = FindTableRow(rows, shown);
    if (at < 0) return std::nullopt;
    return static_cast<std::uint32_t>(rows[static_cast<std::size_t>(at)].value);
}

// Stores the text now in the cell, so SetText has to come first. A store function takes precedence
// over write and decides itself whether it stored; write runs only when the text parses.
bool GridViewModel::CommitCell(int row, int col) {
    if (!IsDataRow(row) || col < 0 || col >= Cols()) return false;
    if (Column(col).kind == CellKind::ReadOnly || !TakesInput(row, col)) return false;
    const auto& b = spec_.bindings[static_cast<std::size_t>(col)];
    bool stored = false;
    if (b.store) {
        stored = b.store(*image_, RecordOf(row), ProgramText(col, Text(row, col)));
    } else if (b.write) {
        if (auto value = Parse(col, Text(row, col))) {
            b.write(*image_, RecordOf(row), *value);
            stored = true;
        }
    }
    // Runs after a refusal too: the cell then goes back to what the image holds. Other texts of
    // the row not yet committed are lost here.
    RefreshRow(row);
    for (int follower : FollowingRows(row, col)) RefreshRow(follower);
    return stored;
}

std::vector<int> GridViewModel::FollowingRows(int row, int col) const {
    std::vector<int> rows;
    if (!spec_.followingRecords || !IsDataRow(row)) return rows;
    for (int record : spec_.followingRecords(RecordOf(row), col)) {
        // Only the distance between the records counts, so the header rows cancel out: from row 5
        // with record 3, record 4 is row 6. Records outside the grid and the row itself are left
        // out.
        const int follower = row + (record - RecordOf(row));
        if (follower != row && IsDataRow(follower)) rows.push_back(follower);
    }
    return rows;
}

// What the cell would show if it were refreshed now. Invalid values become empty as in FormatRow,
// so that the result can be compared with Text.
std::string GridViewModel::ImageText(int row, int col) const {
    CellValue shown = Format(RecordOf(row), col);
    if (shown.invalid) shown.text.clear();
    return shown.text;
}

bool GridViewModel::CommitEdit(int row, int col) {
    if (spec_.unchangedEditsStoreNothing && IsDataRow(row) && col >= 0 && col < Cols()) {
        // Storing an unchanged text again could still change the record
        // (a text that stands for several fields).
        const std::string text = Text(row, col), shown = ImageText(row, col);
        // The cell already holds the typed text, so the start of the edit is worked out from the
        // image's text. The view may open the editor with another text than the cell shows, and
        // leaving that one as it was also counts as unchanged.
        const EditStart start = BeginEditOf(row, col, shown);
        if (text == shown || (start.allowed && text == start.text)) {
            RefreshRow(row);
            return false;
        }
    }
    return CommitCell(row, col);
}

void GridViewModel::CommitChangedCells() {
    struct Changed {
        int row, col;
        std::string text;
    };
    // The changes are collected before anything is stored, because a commit formats its whole row
    // again. With columns 1 and 3 changed, committing 1 wipes the text of 3, which the next loop
    // puts back from here before its own commit.
    std::vector<Changed> changed;
    for (int row = HeaderRows(); row < Rows(); ++row)
        for (int c = 0; c < Cols(); ++c)
            if (Text(row, c) != ImageText(row, c)) changed.push_back({row, c, Text(row, c)});
    for (const Changed& cell : changed) {
        SetText(cell.row, cell.col, cell.text);
        CommitCell(cell.row, cell.col);
    }
}

// A cycle function does the whole step itself; otherwise the next value of the shown list is
// written. True means that the column can be stepped, also when its list is empty and nothing was
// written.
bool GridViewModel::CycleCell(int row, int col) {
    if (!IsDataRow(row) || col < 0 || col >= Cols() || !TakesInput(row, col)) return false;
    const auto& b = spec_.bindings[static_cast<std::size_t>(col)];
    if (!b.cycle && !b.write) return false;
    const std::string text = Text(row, col);
    if (b.cycle) {
        b.cycle(*image_, RecordOf(row), ProgramText(col, text));
    } else if (auto next = NextListValue(ShownList(col), text)) {
        b.write(*image_, RecordOf(row), static_cast<std::uint32_t>(*next));
    }
    RefreshRow(row);
    return true;
}

int GridViewModel::ActionOf(int col, Gesture gesture) const {
    if (col < 0 || col >= Cols()) return CellAction::None;
    return Column(col).ActionOf(gesture);
}

GridViewModel::EditStart GridViewModel::BeginEdit(int row, int col) const {
    return BeginEditOf(row, col, Text(row, col));
}

// Takes the text as a parameter so that CommitEdit can ask about the image's text instead of the
// cell's. Kinds other than Text and DropDown stay refused unless the view's adjustment allows
// them.
GridViewModel::EditStart GridViewModel::BeginEditOf(int row, int col, std::string cellText) const {
    EditStart e;
    if (!IsDataRow(row) || col < 0 || col >= Cols() || !TakesInput(row, col)) return e;
    const GridColumnSpec& c = Column(col);
    if (c.kind == CellKind::Text) {
        e.allowed = true;
        e.maxLength = c.maxLength;
        e.text = std::move(cellText);
    } else if (c.kind == CellKind::DropDown) {
        e.allowed = true;
        e.text = std::move(cellText);
        for (const auto& r : ListRows(ShownList(col))) {
            if (!e.comboList.empty()) e.comboList += '|';
            e.comboList += r.text;
        }
    }
    // Runs last, so the view can overrule what was set above, including whether the edit is
    // allowed.
    if (spec_.adjustEdit) spec_.adjustEdit(*this, row, col, e);
    return e;
}

KeyFilter GridViewModel::FilterKey(int col, char32_t key, const EditorState& editor) const {
    // Backspace, Enter and Escape pass before the view's filter is asked, so a filter cannot block
    // correcting, ending or leaving an edit. Tab gets an empty result and does not reach the
    // filter either.
    if (key == 8 || key == 13 || key == 27) return {key, std::nullopt};
    if (key == 9) return {};
    if (spec_.keyFilter) return spec_.keyFilter(col, key, editor);
    return {key, std::nullopt};
}

// A check cell is copied as the text its print list has in the same row, which PasteText turns
// back.
std::string GridViewModel::CopyCellText(int row, int col) const {
    const std::string text = Text(row, col);
    const GridColumnSpec& c = Column(col);
    if (c.kind != CellKind::Check || !spec_.printListOf) return text;
    return CheckCopyText(ShownList(col), spec_.printListOf(c.list), text);
}

// Hidden columns are copied too, so a line has as many fields as PasteRows asks for. Header rows
// are skipped and no line break follows the last row.
std::string GridViewModel::CopyRows(const std::vector<int>& rows) const {
    std::string out;
    bool first = true;
    for (int row : rows) {
        if (!IsDataRow(row)) continue;
        if (!first) out += '\n';
        first = false;
        for (int c = 0; c < Cols(); ++c) {
            if (c) out += '\t';
            out += CopyCellText(row, c);
        }
    }
    return out;
}

// The binding's own test goes first. Without one, a text column takes any text and the other kinds
// need one that Parse understands.
bool GridViewModel::Accepts(int row, int col, std::string_view text) const {
    const auto& b = spec_.bindings[static_cast<std::size_t>(col)];
    if (b.accepts) return b.accepts(*image_, RecordOf(row), ProgramText(col, text));
    return Column(col).kind == CellKind::Text || Parse(col, text).has_value();
}

// Gives the text the cell would take, without changing anything. An empty text can go into a text
// cell, while drop-downs and the remaining kinds refuse it.
std::optional<std::string> GridViewModel::PasteText(int row, int col, std::string_view text) const {
    if (!IsDataRow(row) || col < 0 || col >= Cols() || !TakesInput(row, col)) return std::nullopt;
    const GridColumnSpec& c = Column(col);
    switch (c.kind) {
        case CellKind::ReadOnly:
            return std::nullopt;
        case CellKind::Text:
            if (!Accepts(row, col, text)) return std::nullopt;
            return std::string(text);
        case CellKind::Check:
            if (!spec_.printListOf) return std::nullopt;
            return CheckPasteText(ShownList(col), spec_.printListOf(c.list), text);
        default:
            if (text.empty() || !Accepts(row, col, text)) return std::nullopt;
            return std::string(text);
    }
}

// The result tells whether something was stored. It can be false for an accepted text too, when
// the view does not store unchanged edits.
bool GridViewModel::PasteCell(int row, int col, std::string_view text) {
    const auto shown = PasteText(row, col, text);
    if (!shown) return false;
    SetText(row, col, *shown);
    return CommitEdit(row, col);
}

namespace {
// Empty parts are kept, so "a\t\tb" gives three and an empty text gives one. The parts point into
// the given text.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}
}  // namespace

void GridViewModel::PasteRows(std::string_view text, int currentRow, const std::vector<int>& selectedRows) {
    auto pasteLine = [&](int row, std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto fields = Split(line, '\t');
        // A line with any other number of fields is skipped whole, since its fields could not be
        // matched to the columns.
        if (static_cast<int>(fields.size()) != Cols()) return;
        for (int c = 0; c < Cols(); ++c)
            if (c != spec_.pasteLastColumn) PasteCell(row, c, fields[static_cast<std::size_t>(c)]);
        // Each paste commits its cell and formats the row again, so this column is stored after
        // all others of the row have been.
        if (spec_.pasteLastColumn >= 0 && spec_.pasteLastColumn < Cols())
            PasteCell(row, spec_.pasteLastColumn, fields[static_cast<std::size_t>(spec_.pasteLastColumn)]);
    };
    // One line break is enough to paste downwards from the current row and ignore the selection. A
    // text without one goes into every selected data row.
    if (text.find('\n') != std::string_view::npos) {
        const auto lines = Split(text, '\n');
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int row = currentRow + static_cast<int>(i);
            if (!IsDataRow(row)) break;
            // An empty line changes nothing but still counts as a row: three lines with an empty
            // middle one, pasted at row 4, fill rows 4 and 6.
            if (!lines[i].empty()) pasteLine(row, lines[i]);
        }
    } else {
        for (int row : selectedRows)
            if (IsDataRow(row)) pasteLine(row, text);
    }
    Refresh();
}

// One pair of width group and width per column, in that order, hidden columns included.
std::vector<std::pair<int, int>> GridViewModel::DefaultWidths() const {
    std::vector<std::pair<int, int>> widths;
    for (const auto& c : spec_.columns) widths.emplace_back(c.widthGroup, c.width);
    return widths;
}

HeaderSpanRows GridViewModel::PrintHeaderSpans() const {
    return SpansWithoutHidden(spec_.headerSpans, HiddenColumns());
}

}  // namespace GridView
