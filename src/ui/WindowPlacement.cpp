/*
 * Window rectangles, bar and splitter positions, grid column widths and the font rate are kept as
 * text in the profile and read back here. Restoring a window goes from RestoreWindow to Restore,
 * which reads the entries and picks the display, and on to ClampToWorkArea, which fits the
 * rectangle to that display. Grid widths are stored in finer units than pixels, so saving
 * multiplies and loading divides, with ResolveGridWidths matching the saved numbers to columns in
 * between.
 */
#include "ui/WindowPlacement.h"

#include <wx/display.h>
#include <wx/window.h>

#include <algorithm>

#include "image/TextUtil.h"
#include "profile/SettingsFile.h"
#include "ui/EditRules.h"
#include "ui/GridControl.h"

namespace WindowPlacement {
namespace {

// A point on no display, such as one saved for a monitor since unplugged, falls back to the first
// display.
Rect WorkAreaAt(int x, int y) {
    int index = wxDisplay::GetFromPoint(wxPoint(x, y));
    if (index == wxNOT_FOUND) index = 0;
    const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    return {area.x, area.y, area.width, area.height};
}

}  // namespace

// Starts from the table's defaults and overwrites only what the saved text supplies, so the result
// has one width for each table row whatever was saved.
std::vector<int> ResolveGridWidths(std::span<const WidthDefault> table, std::string_view saved) {
    std::vector<int> widths;
    for (const auto& d : table) widths.push_back(d.width);
    auto pieces = TextUtil::Split(saved, ',');
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();  // the trailing ","
    if (pieces.empty()) return widths;
    // The columns the saved pieces belong to, in order.
    std::vector<std::size_t> targets;
    // Fewer numbers than columns can mean that the text was saved before some columns existed.
    // With generations 1, 1, 2, 1 and three numbers, generation 1 covers columns 0, 1 and 3, so
    // the third number goes to column 3 and column 2 keeps its default.
    if (pieces.size() < table.size()) {
        std::vector<int> gens;
        for (const auto& d : table) gens.push_back(d.generation);
        std::sort(gens.begin(), gens.end());
        gens.erase(std::unique(gens.begin(), gens.end()), gens.end());
        for (int g : gens) {
            std::vector<std::size_t> cols;
            for (std::size_t c = 0; c < table.size(); ++c)
                if (table[c].generation <= g) cols.push_back(c);
            // Each higher generation adds at least one column, so no more than one can match the
            // count.
            if (cols.size() == pieces.size()) {
                targets = std::move(cols);
                break;
            }
        }
    }
    // With no matching generation, or with enough numbers for the table, they are taken from the
    // left and surplus ones are ignored.
    if (targets.empty())
        for (std::size_t c = 0; c < table.size() && c < pieces.size(); ++c) targets.push_back(c);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto v = EditRules::ParseWholeDecimal(pieces[i]);
        // Unreadable, zero, negative or huge numbers leave the default in place; the upper bound
        // also keeps the cast within int.
        if (v && *v > 0 && *v < 1'000'000) widths[targets[i]] = static_cast<int>(*v);
    }
    return widths;
}

Rect ClampToWorkArea(Rect rect, int minWidth, int minHeight, std::string_view position, std::string_view size,
                     unsigned flags, const Rect& work) {
    // The text-side rule works from a work area at the origin.
    rect.left -= work.left;
    rect.top -= work.top;
    int left = 0, top = 0;
    // Parsed into locals, so a text that fails to parse leaves the rectangle's own corner. On a
    // work area starting at 1920, a saved left of 2000 becomes 80 here and is shifted back at the
    // end.
    if ((flags & FlagPosition) && ParsePair(position, left, top)) {
        rect.left = left - work.left;
        rect.top = top - work.top;
    }
    // The corner is already in rect, relative to the work area. The saved text holds screen
    // coordinates, so its flag is cleared and an empty text passed to keep it from being applied
    // again.
    rect = WindowPlacement::Restore(rect, flags & ~FlagPosition, minWidth, minHeight, {}, size, work.width,
                                    work.height);
    rect.left += work.left;
    rect.top += work.top;
    return rect;
}

void Save(wxWindow* window, unsigned flags, std::string_view section) {
    if (!window) return;
    const wxRect r = window->GetRect();
    Save(Rect{r.x, r.y, r.width, r.height}, flags, section);
}

// An entry whose flag is not set is not written, so its stored value stays.
void Save(const Rect& r, unsigned flags, std::string_view section) {
    if (flags & FlagPosition) WriteProfileString(section, EntryPosition, FormatPair(r.left, r.top));
    if (flags & FlagSize) WriteProfileString(section, EntrySize, FormatPair(r.width, r.height));
}

// Stores only the corner, as two separate entries; the width and height are not kept.
void SaveRect(wxWindow* window, std::string_view section) {
    if (!window) return;
    const wxRect r = window->GetRect();
    WriteProfileString(section, EntryX, FormatInt(r.x));
    WriteProfileString(section, EntryY, FormatInt(r.y));
}

void Restore(Rect& rect, unsigned flags, int minWidth, int minHeight, std::string_view section) {
    const std::string position = GetProfileString(section, EntryPosition, "");
    const std::string size = GetProfileString(section, EntrySize, "");
    // The display the window lands on decides the work area.
    int x = rect.left, y = rect.top;
    // Without FlagPosition the rectangle's current corner picks the display.
    if (flags & FlagPosition) ParsePair(position, x, y);
    rect = ClampToWorkArea(rect, minWidth, minHeight, position, size, flags, WorkAreaAt(x, y));
}

void RestoreWindow(wxWindow* window, unsigned flags, int minWidth, int minHeight, std::string_view section) {
    if (!window) return;
    const wxRect r = window->GetRect();
    Rect rect{r.x, r.y, r.width, r.height};
    Restore(rect, flags, minWidth, minHeight, section);
    window->SetSize(rect.left, rect.top, rect.width, rect.height);
}

void SetStoredSize(wxWindow* window, int width, int height, int minWidth, int minHeight) {
    if (!window) return;
    const wxRect r = window->GetRect();
    // The window's centre picks the display, so a window straddling two counts as being on the one
    // that holds its middle.
    const Rect work = WorkAreaAt(r.x + r.width / 2, r.y + r.height / 2);
    // The minimum is applied last and wins over the work area: with a work area 800 wide and a
    // minimum of 900, the width is 900.
    window->SetSize(std::max(std::min(width, work.width), minWidth), std::max(std::min(height, work.height), minHeight));
}

void SaveBarPosition(std::string_view section, std::span<const double> values) {
    WriteProfileString(section, EntryBarPosition, FormatDoubleList(values));
}

void LoadBarPosition(std::string_view section, std::span<double> values) {
    ParseDoubleList(GetProfileString(section, EntryBarPosition, ""), values);
}

void SaveSplitter(std::string_view section, std::span<const int> sizes) {
    WriteProfileString(section, EntrySplitter, FormatIntList(sizes));
}

void LoadSplitter(std::string_view section, std::span<int> sizes) {
    ParseIntList(GetProfileString(section, EntrySplitter, ""), sizes);
}

void SaveGridWidths(const GridControl& grid, std::string_view section) {
    std::vector<int> widths;
    for (int c = 0; c < grid.GetCols(); ++c)
        widths.push_back(grid.GetDesignColWidth(c) * StoredWidthUnitsPerPixel);
    WriteProfileString(section, EntryGridWidth, FormatIntList(widths));
}

void LoadGridWidths(GridControl& grid, std::string_view section, std::span<const WidthDefault> table) {
    std::vector<WidthDefault> stored(table.begin(), table.end());
    // The defaults are brought to stored units first, so that defaults and saved widths can share
    // the one division below.
    for (WidthDefault& d : stored) d.width *= StoredWidthUnitsPerPixel;
    const auto widths = ResolveGridWidths(stored, GetProfileString(section, EntryGridWidth, ""));
    // Table rows beyond the grid's columns are skipped, and a default of 0 with no saved width
    // leaves the column as the grid has it.
    for (std::size_t c = 0; c < widths.size() && static_cast<int>(c) < grid.GetCols(); ++c)
        if (widths[c] > 0) grid.SetDesignColWidth(static_cast<int>(c), widths[c] / StoredWidthUnitsPerPixel);
}

double LoadFontSize() {
    const double rate = ParseFontSize(GetProfileString(EntryFontSize, EntrySizeRate, ""), 1.0);
    // Written as a negation so that a NaN, which fails every comparison, also gives 1.0.
    if (!(rate > 0)) return 1.0;
    return std::min(rate, 2.0);
}

// The rate is written as given; the cap of 2.0 is applied when loading.
void SaveFontSize(double rate) {
    WriteProfileString(EntryFontSize, EntrySizeRate, FormatFontSize(rate));
}

}  // namespace WindowPlacement
