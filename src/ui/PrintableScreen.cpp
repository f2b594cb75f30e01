/*
 * Turns dialogs and grids into HTML for printing. GetHtml is the entry: it returns the cached page
 * while that is valid, otherwise RenderPage builds one, by default a two-column table of the
 * dialog's controls or just a title paragraph when the screen has no rule rows. The methods append
 * to the caller's string and return it, so they can be chained, and HtmlTag writes the start and
 * end tags around what is appended in between. The check words and the rerender flag are shared by
 * all screens, while the rules belong to one screen.
 */
#include "ui/PrintableScreen.h"

#include <algorithm>

#include "image/ImageHost.h"
#include "image/Model.h"
#include "language/Language.h"
#include "language/TextTables.h"
#include "ui/Restriction.h"

// ---- tag writer ---------------------------------------------------------------

void HtmlTag::Open(std::string& out, std::string name, std::string attributes) {
    // An element still open is ended first, so one tag object can write a run of sibling elements.
    // The string is kept by address until Close and must outlive the open tag.
    Close();
    out_ = &out;
    name_ = std::move(name);
    out += '<';
    out += name_;
    if (!attributes.empty()) {
        out += ' ';
        out += attributes;
    }
    out += '>';
}

void HtmlTag::Close() {
    // Nothing is open, so a second Close writes nothing.
    if (!out_) return;
    *out_ += "</";
    *out_ += name_;
    *out_ += ">\n";
    out_ = nullptr;
}

// ---- plain text grid ------------------------------------------------------------

TextPrintGrid::TextPrintGrid(int headerRows, std::vector<std::vector<std::string>> cells)
    : headerRows_(headerRows), cells_(std::move(cells)) {}

int TextPrintGrid::Cols() const {
    // Rows may differ in length; the widest one sets the count, and a grid without rows has 0
    // columns.
    std::size_t cols = 0;
    for (const auto& row : cells_) cols = std::max(cols, row.size());
    return static_cast<int>(cols);
}

bool TextPrintGrid::ColHidden(int col) const {
    // The flags reach only as far as the highest column ever set; columns beyond them are visible.
    return col >= 0 && static_cast<std::size_t>(col) < hidden_.size() && hidden_[col];
}

std::string TextPrintGrid::Text(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0) return {};
    const auto& cells = cells_[row];
    return static_cast<std::size_t>(col) < cells.size() ? cells[col] : std::string{};
}

void TextPrintGrid::SetText(int row, int col, std::string_view text) {
    // A write never widens the grid, it only pads a short row. With rows of 3 and 1 cells, column
    // 2 of the second row grows that row to 3 cells, while column 3 is ignored.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
    auto& cells = cells_[row];
    if (static_cast<std::size_t>(col) >= cells.size()) cells.resize(col + 1);
    cells[col] = std::string(text);
}

void TextPrintGrid::SetColHidden(int col, bool hidden) {
    if (col < 0) return;
    if (static_cast<std::size_t>(col) >= hidden_.size()) hidden_.resize(col + 1, false);
    hidden_[col] = hidden;
}

// ---- shared state ---------------------------------------------------------------

namespace {
struct Shared {
    std::string enable = "Enable";
    std::string disable = "Disable";
    bool rerender = false;
};
Shared& State() {
    static Shared shared;
    return shared;
}

// A cell as the printout shows it: "-" for an empty text, dashes for blanks.
std::string CellText(const std::string& text) {
    if (text.empty()) return "-";
    // Three blanks print as three dashes, so the cell keeps its width.
    if (text.find_first_not_of(' ') == std::string::npos) return std::string(text.size(), '-');
    return HtmlEscape(text);
}
}  // namespace

const std::string& PrintableScreen::EnableText() {
    return State().enable;
}
const std::string& PrintableScreen::DisableText() {
    return State().disable;
}
void PrintableScreen::SetCheckWords(std::string enable, std::string disable) {
    State().enable = std::move(enable);
    State().disable = std::move(disable);
}
const char* PrintableScreen::NotImplementedText() {
    return TextTables::NotImplementedHtml;
}
bool PrintableScreen::RerenderFlag() {
    return State().rerender;
}
void PrintableScreen::SetRerenderFlag(bool on) {
    State().rerender = on;
}

// ---- the screen -------------------------------------------------------------------

PrintableScreen::PrintableScreen(int idd, const ControlRuleRow* ruleRows, RestrictionRules* rules)
    : idd_(idd), ruleRows_(ruleRows), rules_(rules) {}

PrintableScreen::~PrintableScreen() = default;

void PrintableScreen::SetRules(RestrictionRules* rules) {
    // The screen owns the rules it is given and drops the ones it held. After null, FormRowsHtml
    // works with default rules.
    rules_.reset(rules);
}

const std::string& PrintableScreen::CachedHtml() {
    return ClassCache().html;
}

bool* PrintableScreen::CacheValidFlag() {
    PrintCache& cache = ClassCache();
    // While the rerender flag is on, every call invalidates the cache, so GetHtml renders anew
    // each time. The pointer returned is the cache's own flag, so a caller can also set it.
    if (RerenderFlag()) cache.valid = false;
    return &cache.valid;
}

std::string PrintableScreen::PrintTitle() const {
    return LangTable::TranslateRow(MakeRID(0, idd_, 0), WindowText());
}

std::string PrintableScreen::TitleParagraph() const {
    return "<p>" + HtmlEscape(PrintTitle()) + "</p>" + NotImplementedText();
}

std::string& PrintableScreen::RenderPage(std::string& out, PrintContext context) {
    // Without rule rows there are no controls to list, so only the title and the fixed notice are
    // printed.
    if (!ruleRows_) {
        out += TitleParagraph();
        return out;
    }
    return DialogToHtml(out, context, 2, ruleRows_);
}

bool PrintableScreen::IsControlOmitted(int) {
    return false;
}
bool PrintableScreen::IsFullRowControl(int) {
    return false;
}

std::string& PrintableScreen::GridTableHtml(std::string& out, PrintGrid& grid, int firstRow, int rowCount,
                                            bool withHeader) {
    out += "<table width=\"100%\">";
    if (withHeader) GridHeaderHtml(out, grid);
    // Rows are counted from the first one below the header: with 1 header row, firstRow 0 and
    // rowCount 2 print grid rows 1 and 2. The range is not clamped here; a TextPrintGrid gives
    // empty texts past its end, which print as "-".
    for (int r = firstRow; r < firstRow + rowCount; ++r) GridRowHtml(out, grid, r);
    out += "</table>\n";
    return out;
}

std::string& PrintableScreen::GridRowHtml(std::string& out, PrintGrid& grid, int row) {
    const int headerRows = grid.HeaderRows();
    const int cols = grid.Cols();
    HtmlTag tr(out, "tr");
    for (int c = 0; c < cols; ++c) {
        // Hidden columns are left out here and in the header alike, which keeps the cells under
        // their headings.
        if (grid.ColHidden(c)) continue;
        HtmlTag td(out, "td");
        out += CellText(grid.Text(headerRows + row, c));
    }
    return out;
}

std::string& PrintableScreen::GridHeaderHtml(std::string& out, PrintGrid& grid) {
    const int cols = grid.Cols();
    for (int r = 0; r < grid.HeaderRows(); ++r) {
        HtmlTag tr(out, "tr");
        for (int c = 0; c < cols; ++c) {
            if (grid.ColHidden(c)) continue;
            HtmlTag th;
            BorderlessCell(th, out, "th", {});
            // Unlike a body cell, an empty heading stays empty instead of becoming a dash.
            out += HtmlEscape(grid.Text(r, c));
        }
    }
    return out;
}

std::string& PrintableScreen::DialogToHtml(std::string& out, PrintContext context, int columns,
                                           const ControlRuleRow* ruleRows) {
    if (!IsDialog()) {
        out += TitleParagraph();
        return out;
    }
    out += "<table width=\"100%\">";
    GridToHtml(out, context, columns);
    // Rows passed in take precedence over the screen's own.
    FormRowsHtml(out, context, columns, ruleRows ? ruleRows : ruleRows_);
    out += "</table>\n";
    return out;
}

// Prints consecutive controls that share a states pointer as one table row: the first is the
// caption, the next fill the remaining columns, and any surplus joins the last cell. With 2
// columns, controls A, B, C, D of one group give "A:" in the first cell and "B C D" in the second.
std::string& PrintableScreen::FormRowsHtml(std::string& out, PrintContext context, int columns,
                                           const ControlRuleRow* rows, std::size_t count) {
    const int variant = context ? Model::GetBandSelection(*context) : 0;
    const int serviceMode = Host().ServiceMode();
    const std::string colspan = "colspan=\"" + std::to_string(columns) + "\"";

    RestrictionRules fallback;
    RestrictionRules& rules = rules_ ? *rules_ : fallback;
    HtmlTag tr, td;
    const std::uint8_t* groupStates = nullptr;
    bool continuesGroup = false;  // the previous printed row was a caption or value, not a full row
    int index = 0;
    for (const ControlRuleRow* row = rows; row && row->controlId != -1 && count > 0; ++row, --count) {
        // A skipped control changes neither the group nor the index, so the group continues across
        // it. If the caption is skipped, the next printed control takes its place.
        if (!IsControlPrintable(variant, serviceMode, *row, rules) || IsControlOmitted(row->controlId))
            continue;
        // Groups are told apart by the address of their states, not by the contents: equal bytes
        // stored in two places make two rows.
        if (continuesGroup && row->states == groupStates) {
            ++index;
        } else {
            td.Close();
            tr.Close();
            index = 0;
        }
        groupStates = row->states;

        std::string value;
        ControlValueHtml(value, row->controlId);
        // Only the first control of a group can take a full row. The previous row is already
        // closed at this point, and the value just fetched is not used; ExtraHtml fills the cell.
        if (index == 0 && IsFullRowControl(row->controlId)) {
            HtmlTag fullRow(out, "tr");
            HtmlTag cell(out, "td", colspan);
            ExtraHtml(out, context);
            cell.Close();
            // The next control then starts a row of its own, even if it shares the same states.
            continuesGroup = false;
            continue;
        }
        continuesGroup = true;
        if (index == 0) {
            tr.Open(out, "tr", {});
            td.Open(out, "td", {});
            out += value;
            out += ':';
        } else if (index < columns) {
            td.Close();
            td.Open(out, "td", {});
            out += value;
        } else {
            out += ' ';
            out += value;
        }
    }
    // The cell has to end before its row; both calls do nothing when no control was printed or a
    // full row came last.
    td.Close();
    tr.Close();
    return out;
}

std::string& PrintableScreen::GridToHtml(std::string& out, PrintContext, int columns) {
    const std::string n = std::to_string(columns);
    { HtmlTag colgroup(out, "colgroup", "span=\"" + n + "\""); }
    HtmlTag tr(out, "tr");
    HtmlTag th(out, "th", "colspan=\"" + n + "\"");
    out += '[';
    out += HtmlEscape(PrintTitle());
    out += ']';
    return out;
}

std::string& PrintableScreen::ControlValueHtml(std::string& out, int controlId) {
    const PrintControl control = ControlForPrint(controlId);
    // A check box prints its state word and its text is ignored.
    if (control.checkBox) {
        out += control.checked ? EnableText() : DisableText();
    } else if (control.text.empty()) {
        out += "&nbsp;";
    } else {
        out += HtmlEscape(control.text);
    }
    return out;
}

std::string& PrintableScreen::ExtraHtml(std::string& out, PrintContext) {
    return out;
}

std::string& PrintableScreen::GetHtml(std::string& out, PrintContext context, bool*, bool createHidden) {
    if (*CacheValidFlag()) {
        out += CachedHtml();
        return out;
    }
    if (createHidden) CreateHidden();
    // The page is rendered into its own string because `out` may already hold other text, which
    // must not enter the cache.
    std::string page;
    RenderPage(page, context);
    ClassCache().html = page;
    out += page;
    return out;
}

void PrintableScreen::BorderlessCell(HtmlTag& tag, std::string& out, std::string name,
                                     std::string attributes) {
    tag.Open(out, std::move(name), attributes + " class=\"borderless\"");
}

// Replaces the texts of the listed columns by marks; the list ends with -1, and null means no
// columns. Run it once per filling of the grid: an empty cell becomes "v", and a second run would
// turn that into "-". `firstRow` counts header rows too, so passing the header count leaves the
// headings alone.
void PrintableScreen::ConvertCheckCells(PrintGrid& grid, int firstRow, const int* columns) {
    for (const int* col = columns; col && *col != -1; ++col) {
        for (int r = firstRow; r < grid.Rows(); ++r) {
            const std::string text = grid.Text(r, *col);
            grid.SetText(r, *col, text.empty() || text == " " ? "v" : "-");
        }
    }
}
