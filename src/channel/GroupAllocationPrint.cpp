/*
 * Renders the group allocation model as HTML tables. The constructors settle what the rest reads:
 * the model and one valid flag per group. GetHtml walks the groups with a cursor kept between
 * calls, collects the next valid ones and passes them to GridTableHtml, which asks
 * IsPrintableColumn which columns to emit and PrintText what each cell says. Because the cursor
 * carries over, pages must be requested in order, starting with page 0.
 */
#include "channel/GroupAllocationPrint.h"

#include <cstdio>

#include "image/ItemMap.h"
#include "image/ItemsScan.h"
#include "language/Language.h"
#include "ui/HtmlText.h"

using namespace GroupAllocationModel;

namespace {

void Open(std::string& out, std::string_view tag, std::string_view attributes = {}) {
    out += '<';
    out += tag;
    if (!attributes.empty()) {
        out += ' ';
        out += attributes;
    }
    out += '>';
}

void Close(std::string& out, std::string_view tag) {
    out += "</";
    out += tag;
    out += ">\n";
}

// An empty cell prints "-", a cell of blanks only prints a "-" per blank;
// other text (tags and channel names hold any character) is escaped.
std::string DashesIfBlank(std::string text) {
    if (text.empty()) return "-";
    if (text.find_first_not_of(' ') == std::string::npos) return std::string(text.size(), '-');
    return HtmlEscape(text);
}

constexpr int PrintedGroupsPerPage = 4;
// How a printed mark cell reads.
constexpr const char* PrintedOn = "v";
constexpr const char* PrintedOff = "-";

}  // namespace

GroupAllocationPrinter::GroupAllocationPrinter(const CloneImage& image) {
    // The position titles in the language, as the dialog shows them.
    model_.SetNumberWord(LangTable::TranslateCommonWord("No."));
    model_.FillFromImage(image);
    for (int g = 0; g < Groups; ++g)
        groupValid_[g] = ItemMap::ReadBitmapBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, g) == 0;
}

// The model is copied, so later edits of the caller's grid do not reach the printout. The valid
// flags come from `image`, not from the model.
GroupAllocationPrinter::GroupAllocationPrinter(const GroupAllocationGrid& model, const CloneImage& image)
    : model_(model) {
    for (int g = 0; g < Groups; ++g)
        groupValid_[g] = ItemMap::ReadBitmapBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, image, g) == 0;
}

std::string GroupAllocationPrinter::TitleHtml(std::string_view windowText) {
    std::string out;
    Open(out, "table", "width=\"100%\"");
    Open(out, "colgroup", "span=\"1\"");
    Close(out, "colgroup");
    Open(out, "tr");
    Open(out, "th", "colspan=\"1\"");
    out += '[';
    out += HtmlEscape(windowText);
    out += ']';
    Close(out, "th");
    Close(out, "tr");
    Close(out, "table");
    return out;
}

bool GroupAllocationPrinter::IsPrintedGroup(int group) const {
    return group >= 0 && group < Groups && groupValid_[group];
}

bool GroupAllocationPrinter::GetHtml(std::string& out, int page, bool withTitle,
                                     std::string_view windowText) {
    if (withTitle) out += TitleHtml(windowText);
    // Only page 0 rewinds; any other number just continues at the cursor. With groups 0, 1, 2, 4
    // and 5 valid, page 0 takes 0, 1, 2 and 4 and leaves the cursor at 5, where the next call goes
    // on.
    if (page == 0) cursor_ = 0;
    int groups[PrintedGroupsPerPage];
    int count = 0;
    while (cursor_ < Groups && count < PrintedGroupsPerPage) {
        if (IsPrintedGroup(cursor_)) groups[count++] = cursor_;
        ++cursor_;
    }
    if (count > 0) out += GridTableHtml(groups, count);
    // Looks ahead without moving the cursor, so invalid groups at the end do not lead to an empty
    // further page.
    for (int g = cursor_; g < Groups; ++g)
        if (IsPrintedGroup(g)) return true;
    return false;
}

bool GroupAllocationPrinter::IsPrintableColumn(int col, const int* groups, int count) const {
    if (col < 0 || col >= GridCols || model_.IsColumnHidden(col)) return false;
    if (col == 0) return true;
    if (IsSeparator(col)) return false;
    const int group = (col - 1) / 5;
    for (int i = 0; i < count; ++i)
        if (groups[i] == group) return true;
    return false;
}

std::string GroupAllocationPrinter::PrintText(int row, int col) const {
    // Only titles are translated; tags and channel names are the radio's data and fall through to
    // the plain cell text.
    if (IsTitleCell(row, col))
        return LangTable::TranslateRow(MakeRID(0, DialogId, GridId), model_.CellText(row, col));
    if (col > 0 && (row == GroupScanRow || row >= FirstPositionRow)) {
        const int g = (col - 1) / 5;
        const int within = (col - 1) % 5;
        // The grid's own text for "on" is a blank here and empty in the other mark cells, which
        // DashesIfBlank would turn into "-", the same as off.
        if (row == GroupScanRow) return model_.GroupScanOn(g) ? PrintedOn : PrintedOff;
        const int p = row - FirstPositionRow;
        const bool mark = within == 2 || within == 3;
        if (mark && model_.IsGroupEnabled(g) && p < model_.PositionsPerGroup())
            return model_.CopyText(row, col);
        // Marks of a disabled group or of a position beyond the radio's count print as off.
        if (mark) return PrintedOff;
    }
    return model_.CellText(row, col);
}

std::string GroupAllocationPrinter::GridTableHtml(const int* groups, int count) const {
    std::string out;
    char width[32];
    // Each group gets a quarter of the page: two groups give 50%.
    std::snprintf(width, sizeof width, "width=\"%d%%\"", 25 * count);
    Open(out, "table", width);

    // Title rows: column 0, then one cell over each group's visible columns.
    for (int row = 0; row <= GroupScanRow; ++row) {
        if (model_.IsRowHidden(row)) continue;
        Open(out, "tr");
        for (int col = 0; col < GridCols; ++col) {
            if (!IsPrintableColumn(col, groups, count)) continue;
            int span = 1;
            if (col > 0) {
                // Takes in the rest of the group and moves `col` along. For group 1 it runs from
                // column 6 to 9, giving a span of 4, or 3 when the TAG column is hidden.
                const int last = 5 * ((col - 1) / 5) + 4;
                while (col + 1 <= last) {
                    ++col;
                    if (IsPrintableColumn(col, groups, count)) ++span;
                }
            }
            char attributes[32] = "";
            if (span > 1) std::snprintf(attributes, sizeof attributes, " colspan=\"%d\"", span);
            Open(out, "th", attributes);
            // `col` now stands on the group's last column, so the text is fetched from its first:
            // 9 leads back to 6.
            out += DashesIfBlank(PrintText(row, col == 0 ? 0 : 5 * ((col - 1) / 5) + 1));
            Close(out, "th");
        }
        Close(out, "tr");
    }

    // The "Position" row and every position row.
    for (int row = HeadingRow; row < GridRows; ++row) {
        Open(out, "tr");
        for (int col = 0; col < GridCols; ++col) {
            if (!IsPrintableColumn(col, groups, count)) continue;
            Open(out, "td");
            out += DashesIfBlank(PrintText(row, col));
            Close(out, "td");
        }
        Close(out, "tr");
    }
    Close(out, "table");
    return out;
}
