/*
 * Turns placement values into comma-separated settings text and back, and fits a restored
 * rectangle into the work area. All parsing goes through one strict number reader that leaves its
 * target alone on failure, so callers pass in their defaults and keep them where a text is bad. It
 * holds no state between calls and touches neither a window nor the settings file.
 */
#include "ui/WindowPlacementText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "image/TextUtil.h"

namespace {

template <class T>
bool ParseWhole(std::string_view piece, T& out) {
    if (piece.empty()) return false;
    T value{};
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // "12px" stops short of the end and 99999999999 overflows an int; both are refused.
    if (ec != std::errc() || end != piece.data() + piece.size()) return false;
    out = value;
    return true;
}

template <class T>
void ParseList(std::string_view text, std::span<T> values) {
    const auto pieces = TextUtil::Split(text, ',');
    // Stops at the first bad piece: "10,x,30" sets only the first of three values.
    for (std::size_t i = 0; i < values.size() && i < pieces.size(); ++i)
        if (!ParseWhole(pieces[i], values[i])) return;
}

}  // namespace

namespace WindowPlacement {

std::string FormatInt(int value) {
    return std::to_string(value);
}

std::string FormatPair(int first, int second) {
    return std::to_string(first) + "," + std::to_string(second);
}

bool ParsePair(std::string_view text, int& first, int& second) {
    const auto pieces = TextUtil::Split(text, ',');
    // Both numbers go into locals first, so "5,x" cannot change `first` alone.
    int a = 0, b = 0;
    if (pieces.size() < 2 || !ParseWhole(pieces[0], a) || !ParseWhole(pieces[1], b)) return false;
    first = a;
    second = b;
    return true;
}

std::string FormatDoubleList(std::span<const double> values) {
    std::string text;
    char piece[64];
    for (double v : values) {
        std::snprintf(piece, sizeof piece, "%.4f,", v);
        text += piece;
    }
    return text;
}

std::string FormatIntList(std::span<const int> values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + ",";
    return text;
}

void ParseDoubleList(std::string_view text, std::span<double> values) {
    ParseList(text, values);
}
void ParseIntList(std::string_view text, std::span<int> values) {
    ParseList(text, values);
}

std::string FormatFontSize(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%2.2f", value);
    return text;
}

double ParseFontSize(std::string_view text, double fallback) {
    double value = 0.0;
    // Only the form is checked, not the range: "-1" gives -1.0, not the fallback.
    return ParseWhole(text, value) ? value : fallback;
}

Rect Restore(Rect rect, unsigned flags, int minWidth, int minHeight, std::string_view storedPosition,
             std::string_view storedSize, int workAreaWidth, int workAreaHeight) {
    if (flags & FlagPosition) ParsePair(storedPosition, rect.left, rect.top);
    if (flags & FlagSize) ParsePair(storedSize, rect.width, rect.height);
    // Never larger than the work area (a stored size may be anything), never
    // below the minimum.
    rect.width = std::max(std::min(rect.width, workAreaWidth), minWidth);
    rect.height = std::max(std::min(rect.height, workAreaHeight), minHeight);
    // Needs the final width: in a work area 1000 wide, a window 300 wide stored at 900 moves to
    // 700. Where the minimum exceeds the work area the difference is negative, and the outer max
    // pins the edge to 0.
    rect.left = std::max(0, std::min(rect.left, workAreaWidth - rect.width));
    rect.top = std::max(0, std::min(rect.top, workAreaHeight - rect.height));
    return rect;
}

}  // namespace WindowPlacement
