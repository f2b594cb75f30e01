#pragma once
// The window-free half of the 5-Tone Table dialog: the grid's view of the
// tones of the fourteen 5-tone formats (one column per format, one row per
// tone digit 0-F) and each format's tone and gap period, on the grid-view
// framework: the column table, the cell texts, which cells take input, the
// writes of edited cells and the band check of the USER tones. Rows and
// columns are the grid's: row 0 and column 0 are headers, rows 1-16 the
// tones, 17 the tone period, 18 the gap period; columns 1-14 the formats in
// screen order (NATEL before TP40).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/CloneImage.h"
#include "ui/GridColumnSpec.h"
#include "ui/GridViewModel.h"

namespace FiveToneTable {

inline constexpr int DialogId = 405, GridId = 1013;
inline constexpr int HeaderRows = 1, Records = 18;
inline constexpr int Rows = HeaderRows + Records, Cols = 15;
inline constexpr int TonePeriodRow = 17, GapPeriodRow = 18;
inline constexpr int Tp40Column = 13, UserColumn = 14;

// The format shown in a grid column 1-14.
int FormatOfColumn(int col);
// Header texts of row 0 and the caption of a row in column 0.
std::string HeaderText(int col);
std::string RowCaption(int row);
// The editor's length limit of a row: 5 tones, 3 tone period, 4 gap period.
int EditLength(int row);

// A tone value as shown: raw x reference / 10000 rounded half up; no tone
// (0xFFFF) and a zero reference show 0.
std::uint32_t ToneHz(std::uint32_t raw, std::uint32_t reference);
// The raw value of `hz` (0 or a zero reference: no tone); hz is clamped to
// 300-3000 and the raw value to 0-0xFFFE.
std::uint32_t RawOfHz(std::uint64_t hz, std::uint32_t reference);
// A whole decimal number of the text, nullopt for anything else or one too
// large to hold.
std::optional<std::uint64_t> ParseNumber(std::string_view text);

// The grid's columns: the row captions, then one tone column per format.
std::span<const GridView::GridColumnSpec> Columns();
// Whether a data cell takes input: the standard formats only their periods
// (every cell in the manufacture mode); no tone while the reference is 0.
bool IsEditable(const CloneImage& image, int serviceMode, int row, int col);
// TP40 is hidden in the normal mode unless header byte 3 is 2.
bool IsColumnHidden(const CloneImage& image, int serviceMode, int col);
// The table in `serviceMode`. An edited cell is stored at once: out-of-range
// numbers are clamped, a tone period sets its gap period too (one and a half
// times the tone, in steps of 5 ms). Editors take digits, as many as the
// row's length limit.
GridView::ViewSpec MakeSpec(int serviceMode);

// USER tones (0-15) whose decode bands overlap another's, at the decode
// precision of the image, from the texts the table shows; empty when the
// check passes.
std::vector<int> CollidingUserTones(const GridView::GridViewModel& table);

}  // namespace FiveToneTable
