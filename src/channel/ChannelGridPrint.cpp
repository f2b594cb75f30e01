/*
 * Builds the channel table as HTML, one page a call. Register hands the print system a factory and
 * a state text; the factory makes a screen whose column flags are narrowed to the printable ones
 * before they reach Printout. Printout fixes its list of channels when it is built and keeps a
 * page counter, so its pages come out in order and one object serves one pass. Each page repeats
 * the two header rows, and all text is appended to the caller's string.
 */
#include "channel/ChannelGridPrint.h"

#include <algorithm>

#include "language/Language.h"
#include "ui/HtmlDocument.h"
#include "ui/MainItems.h"

namespace ChannelGridPrint {

namespace Col = ChannelGridCells::Col;

namespace {

// Escapes first and puts in the breaks afterwards; the other way round the <BR> tags would be
// escaped too. "A\nB" becomes "A<BR>B".
std::string HeaderText(std::string_view text) {
    std::string escaped = HtmlEscape(text);
    std::string out;
    for (char c : escaped) {
        if (c == '\n')
            out += "<BR>";
        else
            out += c;
    }
    return out;
}

// Check cells, and the ANI cell that the grid shows as a picture, print as
// their check form.
bool PrintsAsCheck(int column) {
    return ChannelGridCells::Spec(column).kind == GridView::CellKind::Check || column == Col::Ani;
}

}  // namespace

std::string ColumnGroupState() {
    std::string state;
    for (const MainItemRow& row : MainItems::Table()) {
        // The row with command id -1 ends the table, so neither it nor what follows adds a flag.
        if (row.commandId == -1) break;
        state += row.visible ? "1," : "0,";
    }
    return state;
}

ColumnFlags PrintedColumns(const CloneImage& image, std::span<const bool> shownInGrid) {
    ColumnFlags flags{};
    for (int c = 0; c < ChannelGridCells::ColumnCount; ++c) {
        // The size test comes before the index, so a span shorter than the column count is never
        // read past its end; the columns it lacks count as not shown.
        const bool shown = static_cast<std::size_t>(c) < shownInGrid.size() && shownInGrid[c];
        flags[c] = shown && ChannelGridCells::IsColumnPrintable(image, c);
    }
    return flags;
}

std::vector<int> PrintedChannels(const CloneImage& image) {
    std::vector<int> channels;
    const int count = ChannelGridCells::BindingCount(image);
    for (int ch = 0; ch < count; ++ch)
        if (ChannelGridCells::IsChannelInUse(image, ch)) channels.push_back(ch);
    return channels;
}

// The check branch comes before the test for empty text, so an empty check cell prints "v" and not
// "&nbsp;". Only the column's own cleared mark prints "-".
std::string CellHtml(const CloneImage& image, int column, int channel) {
    const std::string text = ChannelGridCells::FormatCellText(image, column, channel);
    if (PrintsAsCheck(column))
        return text.empty() || text != ChannelGridCells::ClearedMarkText(column) ? "v" : "-";
    if (text.empty()) return "&nbsp;";
    return HtmlEscape(text);
}

std::string TitleHtml(std::string_view caption) {
    std::string out;
    HtmlTag table(out, "table", "width=\"100%\"");
    { HtmlTag colgroup(out, "colgroup", "span=\"1\""); }
    HtmlTag row(out, "tr");
    HtmlTag heading(out, "th", "colspan=\"1\"");
    out += "[" + HtmlEscape(caption) + "]";
    // Closed by hand, innermost first, because local objects are destroyed only after the return
    // value is formed; an end tag added that late could be lost.
    heading.Close();
    row.Close();
    table.Close();
    return out;
}

std::string HeaderHtml(const ColumnFlags& printed) {
    std::vector<int> cols;
    for (int c = 0; c < ChannelGridCells::ColumnCount; ++c)
        if (printed[c]) cols.push_back(c);
    // The texts the grid shows, in the language's print form.
    std::vector<std::string> texts[ChannelGridCells::FixedRows];
    // Texts are gathered for every column, printed or not, so that they can be looked up by column
    // number; cols maps a position in the printed row to that number.
    for (int row = 0; row < ChannelGridCells::FixedRows; ++row)
        for (int c = 0; c < ChannelGridCells::ColumnCount; ++c)
            texts[row].push_back(ChannelGridCells::HeaderText(row, c));
    auto text = [&texts](int row, int col) -> const std::string& { return texts[row][col]; };
    const std::size_t n = cols.size();
    std::vector<bool> spansRows(n), coveredBelow(n);
    // A column whose two header texts are equal gets one cell over both rows, and the same flag
    // makes row 1 leave that column out.
    for (std::size_t i = 0; i < n; ++i) spansRows[i] = coveredBelow[i] = text(0, cols[i]) == text(1, cols[i]);

    std::string out;
    for (int row = 0; row < ChannelGridCells::FixedRows; ++row) {
        HtmlTag tr(out, "tr");
        for (std::size_t i = 0; i < n;) {
            if (row == 1 && coveredBelow[i]) {
                ++i;
                continue;
            }
            // A run of equal texts among cells that do not span both rows.
            std::size_t j = i + 1;
            // Example: upper texts A, A, B over x, y, B. Row 0 gives A with colspan 2 and B with
            // rowspan 2; row 1 gives x and y and skips B. A column that spans both rows also ends
            // a run, since one cell cannot merge both ways here.
            if (!spansRows[i])
                while (j < n && !spansRows[j] && text(row, cols[j]) == text(row, cols[i])) ++j;
            std::string attributes;
            if (spansRows[i]) attributes = "rowspan=\"2\"";
            // Never overwrites a rowspan: a cell that spans both rows has j = i + 1.
            if (j - i > 1) attributes = "colspan=\"" + std::to_string(j - i) + "\"";
            HtmlTag th(out, "th", attributes);
            out += HeaderText(text(row, cols[i]));
            th.Close();
            i = j;
        }
    }
    return out;
}

std::string RowHtml(const CloneImage& image, int channel, const ColumnFlags& printed) {
    std::string out;
    HtmlTag tr(out, "tr");
    for (int c = 0; c < ChannelGridCells::ColumnCount; ++c) {
        if (!printed[c]) continue;
        HtmlTag td(out, "td");
        out += CellHtml(image, c, channel);
    }
    tr.Close();
    return out;
}

// Keeps a reference to the image, which must outlive the printout, but settles the channel list
// now, so the page breaks stay put between calls.
Printout::Printout(const CloneImage& image, const ColumnFlags& printed, std::string caption)
    : image_(image), printed_(printed), caption_(std::move(caption)), channels_(PrintedChannels(image)) {}

bool Printout::GetHtml(std::string& out, bool withTitle) {
    // The pane's caption in the language, its print text while printing.
    if (withTitle)
        out += TitleHtml(LangTable::TranslateRow(MakeRID(0, ChannelGridCells::DialogId, 0), caption_));
    // With 120 channels and 52 rows a page, the pages start at 0, 52 and 104 and hold 52, 52 and
    // 16 rows; the calls return true, true, false. With no channel in use there is still one page,
    // with headers only. Limiting first to total keeps count from going negative on a call after
    // the last page.
    const int total = static_cast<int>(channels_.size());
    const int first = std::min(page_ * ChannelGridCells::PrintRowsPerPage, total);
    const int count = std::min(ChannelGridCells::PrintRowsPerPage, total - first);
    HtmlTag table(out, "table", "width=\"100%\"");
    out += HeaderHtml(printed_);
    for (int i = first; i < first + count; ++i) out += RowHtml(image_, channels_[i], printed_);
    table.Close();
    ++page_;
    return first + count < total;
}

}  // namespace ChannelGridPrint

// ---- the document's screen ------------------------------------------------------

ChannelGridPrintScreen::ChannelGridPrintScreen(const CloneImage& image,
                                               const ChannelGridPrint::ColumnFlags& shown)
    : PrintableScreen(ChannelGridCells::DialogId),
      printout_(image, ChannelGridPrint::PrintedColumns(image, shown), ChannelGridCells::Caption) {}

std::string& ChannelGridPrintScreen::GetHtml(std::string& out, PrintContext, bool* moreToCome,
                                             bool createHidden) {
    // The flag for creating the window doubles as the request for the caption table, as it marks
    // the first page.
    const bool more = printout_.GetHtml(out, createHidden);
    if (moreToCome) *moreToCome = more;
    return out;
}

void ChannelGridPrintScreen::Register() {
    PrintScreens::Register(
        PrintScreens::Slot::ChannelGrid,
        [](const CloneImage& image) {
            // The shown columns are worked out when the factory runs, not at registration, so each
            // new screen takes the columns of that moment.
            return std::make_unique<ChannelGridPrintScreen>(image, ChannelGridCells::ShownColumns(image));
        },
        ChannelGridPrint::ColumnGroupState);
}
