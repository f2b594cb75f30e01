#pragma once
// A grid cell's text as the grid shows it ("" outside the grid), and a text
// put into a cell as an editor leaves it there.
#include <wx/grid.h>

#include <string>
#include <string_view>

inline std::string CellText(const wxGrid& grid, int row, int col) {
    if (row < 0 || col < 0 || row >= grid.GetNumberRows() || col >= grid.GetNumberCols()) return {};
    return grid.GetCellValue(row, col).utf8_string();
}

inline void SetCellText(wxGrid& grid, int row, int col, std::string_view text) {
    if (row < 0 || col < 0 || row >= grid.GetNumberRows() || col >= grid.GetNumberCols()) return;
    grid.SetCellValue(row, col, wxString::FromUTF8(text.data(), text.size()));
}

// A colour's red, green and blue as "#RRGGBB" (its alpha left out).
inline std::string Rgb(const wxColour& colour) {
    return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}
