#pragma once
// The window-free part of window placement: the text forms in which windows
// keep their placement, bar, splitter and column widths in the settings
// file, and the rule that keeps a restored window inside the work area.
#include <span>
#include <string>
#include <string_view>

namespace WindowPlacement {

// Entry names in a window's settings section.
inline constexpr const char* EntryX = "X";
inline constexpr const char* EntryY = "Y";
inline constexpr const char* EntryPosition = "Position";
inline constexpr const char* EntrySize = "Size";
inline constexpr const char* EntryBarPosition = "BarPosition";
inline constexpr const char* EntryGridWidth = "Grid_Width";
// The settings file keeps grid widths at 15 units a pixel (of the design
// font size), as the files already written keep them.
inline constexpr int StoredWidthUnitsPerPixel = 15;
inline constexpr const char* EntrySplitter = "SplitterPosition";
inline constexpr const char* EntryFontSize = "FontSize";
inline constexpr const char* EntrySizeRate = "SizeRate";

// Flags of Save and Restore.
inline constexpr unsigned FlagPosition = 1;
inline constexpr unsigned FlagSize = 2;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// "X" and "Y" are single numbers: "%d".
std::string FormatInt(int value);
// "Position" (left, top) and "Size" (width, height): "%d,%d".
std::string FormatPair(int first, int second);
// Reads "%d,%d"; false (outputs untouched) unless both numbers are there.
bool ParsePair(std::string_view text, int& first, int& second);

// "BarPosition": one "%.4f," per value.
std::string FormatDoubleList(std::span<const double> values);
// "Grid_Width" and "SplitterPosition": one "%d," per value.
std::string FormatIntList(std::span<const int> values);
// Lists read back into the caller's values, which hold the defaults: a
// missing piece, or one that is not entirely a number, and every piece after
// it keep their default.
void ParseDoubleList(std::string_view text, std::span<double> values);
void ParseIntList(std::string_view text, std::span<int> values);

// "FontSize" and "SizeRate": "%2.2f"; a text that is not a number gives
// `fallback`.
std::string FormatFontSize(double value);
double ParseFontSize(std::string_view text, double fallback);

// The placement a window restores: with FlagPosition the stored "Position"
// moves the rectangle (size kept), with FlagSize the stored "Size" sets its
// size; then the size is cut to the work area and raised to the minimum,
// and the rectangle is kept inside the work area (left edge 0..work width -
// width, top edge likewise, never below 0). A stored text that does not
// parse is ignored.
Rect Restore(Rect rect, unsigned flags, int minWidth, int minHeight, std::string_view storedPosition,
             std::string_view storedSize, int workAreaWidth, int workAreaHeight);

}  // namespace WindowPlacement
