#pragma once
// The window-free half of every grid view. A view gives its column table, its
// per-column state table, its header texts and, per column, how a record's
// cell is formatted, parsed and written; this model does the rest: the cell
// texts of the whole grid, invalid cells, the key and mouse actions, in-place
// edit rules, the editor's key filter, commits, steps, the clipboard forms of
// cells and rows, hidden columns, default widths and the printed header
// spans. GridViewControl (ui/GridView.h) shows it in a GridControl.
//
// Rows and columns are the grid's: the header rows come first, then one row
// per record from the first record the view shows (record 0 unless the view
// shows a window of its records).
//
// The bindings work in the program's own texts; the model shows their list
// texts in the language (ListRid), and reads what the user typed, pasted or
// chose back into program texts before a binding parses or steps it. So a
// value reached through its translated text is the value its program text
// stands for, and the cells, the clipboard and the printout hold what the
// screen shows. A view whose bindings already give and take the language's
// texts (cells shared with other screens) says so (bindingsInLanguage); the
// model then only shows the lists it offers itself in the language.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "image/CloneImage.h"
#include "image/ItemList.h"
#include "image/ItemListLookup.h"
#include "ui/GridColumnSpec.h"

namespace GridView {

struct CellValue {
    std::string text;
    bool invalid = false;  // the stored value has no row in the column's list
};

// How one column binds to its record. Every hook may be left empty:
//   format: the text of the record's cell (empty hook: "");
//   parse: the stored value a text stands for, nullopt when none (empty hook:
//          the value of the column list's first row with that text);
//   write: stores the value (empty hook: the column stores nothing);
//   cycle: the step of the cycle and toggle actions from the cell's current
//          text (empty hook: the value of the list row after the current
//          text's row, wrapping, the first row when the text matches none,
//          then write);
//   accepts: whether a paste may bring the text into the cell (empty hook:
//          any text into a text cell, a text of the column's list into the
//          others).
struct ColumnBinding {
    std::function<CellValue(const CloneImage&, int record)> format;
    std::function<std::optional<std::uint32_t>(const CloneImage&, std::string_view text)> parse;
    std::function<void(CloneImage&, int record, std::uint32_t value)> write;
    std::function<void(CloneImage&, int record, std::string_view text)> cycle;
    // Columns that keep text rather than a value (name tags): stores the text
    // itself; when set, parse and write are not used for commits.
    std::function<bool(CloneImage&, int record, std::string_view text)> store;
    std::function<bool(const CloneImage&, int record, std::string_view text)> accepts;
    // What the column's cells take, in words and in the language, said when
    // a typed entry is refused or changed (empty hook: the texts of the
    // column's list, nothing for a column without one).
    std::function<std::string(const CloneImage&, int record)> takes;
};

// A list a view shows in the language: its rows are translated under the
// one RID of the control that shows them. `column` -1: in every column whose
// list it is; else in that column only, whose cells show the list's texts
// beside (or instead of) those of the column's own list.
struct ListRid {
    ItemList list;
    int rid = 0;
    int column = -1;
};

// The cell of a stored value through a column list: the text of the row
// that holds the value; an invalid (empty) cell when no row holds it.
CellValue ListCell(ItemList list, std::uint32_t value);
// A column bound to one stored field through its list.
ColumnBinding ListBinding(ItemList list, std::function<std::uint32_t(const CloneImage&, int record)> read,
                          std::function<void(CloneImage&, int record, std::uint32_t value)> write);
// A column that numbers the records from 1.
ColumnBinding RecordNumberBinding();

// What an in-place editor holds when a key is typed into it.
struct EditorState {
    std::string_view text;
    int caret = 0;
    int selection = 0;  // the length of the selected text
    int row = -1;       // the grid row edited, for a view whose cells differ by row
};

// What a key typed into an editor does: `key` 0 drops it, else it is the
// character put in; `replaceText` replaces the editor's whole text.
struct KeyFilter {
    char32_t key = 0;
    std::optional<std::string> replaceText;
    // A dropped key the editor already holds (typed along with what the
    // filter put in): dropped without a word.
    bool quiet = false;
    bool operator==(const KeyFilter&) const = default;
};
using KeyFilterHook = std::function<KeyFilter(int col, char32_t key, const EditorState& editor)>;
// A filter that looks at the key alone: `filter` answers the character to
// put in, 0 to drop the key.
KeyFilterHook ByCharacter(std::function<char32_t(int col, char32_t key)> filter);

// How the in-place editor of a cell starts.
struct EditStart {
    bool allowed = false;
    bool stepFirst = false;  // the cell takes its step before the editor opens
    int maxLength = 0;
    std::string text;       // the editor's text (text cells)
    std::string comboList;  // "a|b|c" for the drop-down kind
};

class GridViewModel;

// ---- how a cell looks -------------------------------------------------------

// A colour by its red, green and blue parts.
struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb White{255, 255, 255}, Black{0, 0, 0}, Red{255, 0, 0};

// The text colours a cell takes from the desktop: the grid's own, the text
// of the desktop's buttons, or its grey (disabled) text.
enum class TextTone { Grid, Normal, Grey };
// Where a cell's text sits: where the grid puts it (left, at the top), in
// the middle, or at the left of the middle.
enum class CellAlign { Grid, Centre, Left };

struct CellLook {
    std::optional<Rgb> back;  // none: the grid's background
    std::optional<Rgb> text;  // a colour of the cell's own; none: the tone's
    TextTone tone = TextTone::Grid;
    CellAlign align = CellAlign::Grid;
    bool readOnly = false;  // no editor opens on it, whoever asks
    bool operator==(const CellLook&) const = default;
};

// A data cell that covers `rows` x `cols` cells from its own; 1 x 1 covers
// only itself.
struct CellSpan {
    int rows = 1, cols = 1;
    bool operator==(const CellSpan&) const = default;
};

// The printed header: {rowspan, colspan} per header cell; rowspan 0 marks a
// cell covered by another.
struct HeaderSpan {
    int rowspan = 1, colspan = 1;
    bool operator==(const HeaderSpan&) const = default;
};
using HeaderSpanRows = std::vector<std::vector<HeaderSpan>>;

struct ViewSpec {
    std::span<const GridColumnSpec> columns;  // one row per column, from column 0
    std::span<const ColumnStates> states;     // one row per column
    int headerRows = 3;
    // Leading columns shown as headers (captions of the rows): never the
    // cursor's, always in view.
    int headerCols = 0;
    int records = 8;
    // Header texts: headers[row][col].
    std::vector<std::vector<std::string>> headers;
    HeaderSpanRows headerSpans;
    std::vector<ColumnBinding> bindings;  // one per column
    // Whether a column shows for this image; empty: states 1, 3, 4 hide.
    std::function<bool(const CloneImage&, int col, int state)> shown;
    // The print twin of a check column's list (copy and paste texts).
    std::function<ItemList(ItemList checkList)> printListOf;
    // What a key typed in a column's editor does (Backspace, Enter, Escape
    // and Tab never reach it); empty: every key is put in.
    KeyFilterHook keyFilter;
    // The view's own edit rules: refuse the edit, or start it with another
    // text, length or list than the column's (see BeginEdit).
    std::function<void(const GridViewModel& view, int row, int col, EditStart& start)> adjustEdit;
    // A column whose field a pasted row writes after all the others (it
    // depends on them), -1 for none.
    int pasteLastColumn = -1;
    // Whether a record's cell takes input; empty: every cell. A cell that
    // does not is neither edited, stepped, pasted nor committed.
    std::function<bool(const CloneImage&, int record, int col)> takesInput;
    // An edit or a paste that leaves a cell with the text it shows (or the
    // text its editor started with) stores nothing; without it every
    // commit stores.
    bool unchangedEditsStoreNothing = false;
    // The lists shown in the language; a list named by none shows the
    // program's texts.
    std::vector<ListRid> listRids;
    // The bindings give and take the texts in the language themselves: the
    // model passes them on as they are.
    bool bindingsInLanguage = false;
    // Records whose cells follow a commit of (record, col) (a field that
    // another field's value sets): formatted again with the committed row.
    // Empty: none.
    std::function<std::vector<int>(int record, int col)> followingRecords;
    // Why a record's cell takes no input and what would let it, in the
    // language (the channel grid: the channel is not in use); empty hook or
    // text: nothing is said.
    std::function<std::string(const CloneImage&, int record, int col)> whyNoInput;

    // ---- the grid's look ----
    // The first `mergedHeaderRows` header rows join equal neighbouring
    // titles into one cell; with `mergeHeaderColumns` equal titles stacked
    // in a column join too.
    int mergedHeaderRows = 0;
    bool mergeHeaderColumns = false;
    // Where the texts of the header rows and of the data rows sit, and the
    // marks of the check columns' data cells (Grid: as the other data).
    CellAlign headerAlign = CellAlign::Grid, dataAlign = CellAlign::Grid, markAlign = CellAlign::Grid;
    // Whether a key typed on a cell opens its editor; false: the cells only
    // switch (by their gestures).
    bool typing = true;
    // The background of the selected data rows (of the cursor's row when no
    // row is selected), over the cells' own; none: the cells' own.
    std::optional<Rgb> selectedRowsBack;
};

// ---- notes: what became of a typed entry, said where the user looks ---------

// Whether an entry typed as `typed` shows as `shown`: the same text but for
// blanks around it, or the same number (a decimal comma read as a point)
// between the same words ("452.5" and "452.50000", "C-67" and "C-67.0").
bool SameEntry(std::string_view typed, std::string_view shown);
// A key a cell's editor refused: what was refused, in which column, and what
// the column takes.
std::string RefusedKeyNote(std::string_view column, char32_t key, std::string_view takes);
// The end of an in-place edit: "" when the cell shows what was typed;
// otherwise what was stored for it (`shown`) or, when the cell still shows
// what it showed `before`, that it was not taken; then what the column takes.
std::string CommitNote(std::string_view column, std::string_view typed, std::string_view before,
                       std::string_view shown, std::string_view takes);

// Corrects a header span layout for hidden columns (from the last to the
// first): a hidden column covered from its left shortens the covering cell; a
// hidden cell that covers columns to its right hands its spans on to the next
// column; the hidden cell is then not written.
HeaderSpanRows SpansWithoutHidden(HeaderSpanRows spans, const std::vector<bool>& hidden);

class GridViewModel {
  public:
    GridViewModel(const ViewSpec& spec, CloneImage& image, int serviceMode = 0);
    // A view of data that is not the radio image's (a block a dialog was
    // handed): its bindings reach that data themselves; the image they are
    // handed is a blank one the model keeps.
    explicit GridViewModel(const ViewSpec& spec);

    const ViewSpec& Spec() const { return spec_; }
    CloneImage& Image() { return *image_; }
    const CloneImage& Image() const { return *image_; }
    // The view now works on another image (a popup's copy coming back).
    void SetImage(CloneImage& image) { image_ = &image; }

    int HeaderRows() const { return spec_.headerRows; }
    int Rows() const { return spec_.headerRows + spec_.records; }
    int Cols() const { return static_cast<int>(spec_.columns.size()); }
    bool IsDataRow(int row) const { return row >= HeaderRows() && row < Rows(); }
    // The record of the first data row, for a view that shows a window of
    // its records (the channel grid shows the channels of one group); empty:
    // record 0.
    std::function<int()> firstRecord;
    int RecordOf(int row) const { return (firstRecord ? firstRecord() : 0) + row - HeaderRows(); }
    // A view whose number of data rows follows the image; the rows are
    // empty until the next Refresh.
    void SetRecords(int records);
    const GridColumnSpec& Column(int col) const { return spec_.columns[static_cast<std::size_t>(col)]; }
    bool TakesInput(int row, int col) const {
        return !spec_.takesInput || spec_.takesInput(*image_, RecordOf(row), col);
    }
    // What a data cell takes, in words; "" when nothing can be said.
    std::string Takes(int row, int col) const;
    // Why a data cell takes no input; "" when it does or nothing is said.
    std::string WhyNoInput(int row, int col) const;
    // A column's list as the grid shows it: its rows in the language under
    // the view's ListRid for it, else as they are.
    ItemList ShownList(int col) const;

    // ---- cells ---------------------------------------------------------------
    std::string Text(int row, int col) const;
    // What an editor left in a cell; nothing is stored until it is committed.
    void SetText(int row, int col, std::string_view text);
    // Every data cell from the image; cells whose value has no list row are
    // recorded as invalid and shown empty.
    void Refresh();
    void RefreshRow(int row);
    const std::set<std::pair<int, int>>& InvalidCells() const { return invalid_; }
    bool IsColumnHidden(int col) const;
    std::vector<bool> HiddenColumns() const;

    // ---- storing ------------------------------------------------------------
    // Stores the cell's text (parse, write) and redraws the row (and the
    // rows that follow the cell) from the image; false when the text stands
    // for no value or nothing is bound.
    bool CommitCell(int row, int col);
    // The data rows a commit of the cell redraws besides its own.
    std::vector<int> FollowingRows(int row, int col) const;
    // The end of an in-place edit or a paste: CommitCell, unless the view
    // stores nothing for an unchanged text (then the row is redrawn only).
    // True when something was stored.
    bool CommitEdit(int row, int col);
    // The OK pass: commits the cells whose text differs from what the image
    // shows, so that untouched cells are never rewritten. The cells are
    // found before any is stored and each is stored with its own text, so
    // that a commit that redraws a row does not lose what was typed there.
    void CommitChangedCells();
    // The cycle and toggle actions on one row; false when the cell takes no
    // input or has no step.
    bool CycleCell(int row, int col);

    // ---- gestures and in-place editing --------------------------------------
    int ActionOf(int col, Gesture gesture) const;
    using EditStart = GridView::EditStart;
    // What the editor of a cell starts with: text cells their text and
    // length, drop-down cells the rows of their list, other cells no editor;
    // then the view's adjustEdit. Its texts and rows are those the cells
    // show (in the language).
    EditStart BeginEdit(int row, int col) const;
    // A key typed in the editor: Backspace, Enter and Escape pass, Tab is
    // dropped, the rest goes through the view's filter.
    KeyFilter FilterKey(int col, char32_t key, const EditorState& editor = {}) const;

    // ---- clipboard ------------------------------------------------------------
    std::string CopyCellText(int row, int col) const;
    // Selected rows' copy texts: cells joined by "\t", rows by "\n".
    std::string CopyRows(const std::vector<int>& rows) const;
    // The text a clipboard text puts into a cell; nothing when the cell
    // cannot take it (read-only, no input, not a row of its list, refused by
    // the column, a check text no row's print twin has).
    std::optional<std::string> PasteText(int row, int col, std::string_view text) const;
    // A clipboard text into one cell; true when something was stored.
    bool PasteCell(int row, int col, std::string_view text);
    // Lines go to consecutive rows from `currentRow` (a text without "\n" to
    // every selected row); only lines with exactly Cols() fields are pasted.
    void PasteRows(std::string_view text, int currentRow, const std::vector<int>& selectedRows);

    // ---- the language ---------------------------------------------------------
    // The text a column shows for a program text: the translation of its list
    // row, else, for a number with a list word as its unit ("0.50 sec"), the
    // number with the word translated; any other text as it is. Follows the
    // language in force (and its print texts while a printout is built).
    std::string ShownText(int col, std::string_view programText) const;
    // The program text behind a text the column shows (the reverse). A view
    // whose bindings are in the language gets both texts back as they are.
    std::string ProgramText(int col, std::string_view shownText) const;

    // ---- what the grid shows ------------------------------------------------------
    // The text a cell shows: a header row's in the language the view gave
    // (SetShownHeader), a caption (a header column's cell of a data row) in
    // the language of the caption RID, any other cell's Text.
    std::string DisplayText(int row, int col) const;
    // The header rows as the grid shows them: [row][col].
    void SetShownHeader(std::vector<std::vector<std::string>> rows);
    // The captions show in the language under `rid` (0: as they are), from
    // the next refresh of their rows.
    void SetCaptionRid(int rid) { captionRid_ = rid; }
    // How a cell looks: the view's alignments, then the view's own look.
    CellLook Look(int row, int col) const;
    std::function<void(int row, int col, CellLook& look)> look;
    // The cells a data cell covers; empty hook: none.
    CellSpan Span(int row, int col) const;
    std::function<CellSpan(int row, int col)> span;
    // Rows the view hides; empty hook: none.
    bool IsRowHidden(int row) const { return rowHidden && rowHidden(row); }
    std::function<bool(int row)> rowHidden;
    // With tracking on, the cells whose shown text a refresh or an edit
    // changed are kept until taken (a view widens its columns to them).
    void TrackChanges() { tracking_ = true; }
    std::vector<std::pair<int, int>> TakeChangedCells();

    // ---- widths and print ---------------------------------------------------
    std::vector<std::pair<int, int>> DefaultWidths() const;  // {generation, pixels}
    // Header spans with hidden columns taken out.
    HeaderSpanRows PrintHeaderSpans() const;

  private:
    GridViewModel(const ViewSpec& spec, std::shared_ptr<CloneImage> blank);
    std::optional<std::uint32_t> Parse(int col, std::string_view text) const;
    bool Accepts(int row, int col, std::string_view text) const;
    // BeginEdit on a cell that holds `cellText`.
    EditStart BeginEditOf(int row, int col, std::string cellText) const;
    CellValue Format(int record, int col) const;
    // The text the image gives the cell (an invalid value shows empty).
    std::string ImageText(int row, int col) const;
    // One list row of a column: its program text and the text shown for it.
    struct ShownRow {
        std::string program, shown;
    };
    // The translated rows of every column, made again when the language or
    // the print mode changed since they were made.
    const std::vector<ShownRow>& ShownRows(int col) const;
    // ShownText (toShown) or ProgramText.
    std::string MapText(int col, std::string_view text, bool toShown) const;
    void FormatRow(int row);
    std::vector<std::string>& CellsOf(int row) {
        return cells_[static_cast<std::size_t>(row - HeaderRows())];
    }

    void NoteChanged(int row, int col) {
        if (tracking_) changed_.emplace_back(row, col);
    }

    ViewSpec spec_;
    CloneImage* image_;
    std::shared_ptr<CloneImage> ownImage_;  // the blank image of a view without one
    int serviceMode_;
    std::vector<std::vector<std::string>> cells_;  // data rows only
    std::set<std::pair<int, int>> invalid_;
    mutable std::vector<std::vector<ShownRow>> shownRows_;
    mutable int shownGeneration_ = -1;
    mutable bool shownForPrint_ = false;
    std::vector<std::vector<std::string>> shownHeader_;
    int captionRid_ = 0;
    std::vector<std::vector<std::string>> captions_;  // data rows, header columns
    bool tracking_ = false;
    std::vector<std::pair<int, int>> changed_;
};

// A check cell's clipboard text: the text of the `twin` row (by index) whose
// text in `list` is the cell's; the cell text itself when no row has it.
std::string CheckCopyText(ItemList list, ItemList twin, std::string_view cellText);
// What a check cell shows for a pasted text: the `list` text of the `twin`
// row the paste names; nothing when the paste names none.
std::optional<std::string> CheckPasteText(ItemList list, ItemList twin, std::string_view pasted);

// A list's rows with their texts in the language under `rid` (the print
// texts while a printout is built). A translation once made is kept, so a
// caller may still read rows it took before the language changed.
ItemList TranslatedList(ItemList list, int rid);

// Value of the list row after the one whose text is `text` (wrapping; the
// first row when none matches), nullopt for an empty list.
std::optional<std::int32_t> NextListValue(ItemList list, std::string_view text);
// The list's rows up to the end row.
ItemList ListRows(ItemList list);

}  // namespace GridView
