/*
 * Turns the raw tones and periods of an image into grid texts, and edited texts back into raw
 * values. MakeSpec ties the pieces together as callbacks: reading goes through Format and ToneHz,
 * editing through Store, ParseNumber and RawOfHz. Tones are scaled by a reference held in the
 * image, so the same raw value can show as different numbers in two images. Records count from 0
 * and grid rows include the header, hence the repeated shift by one. CollidingUserTones works on
 * the shown texts, not on raw values.
 */
#include "tone/FiveToneTable.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "image/ItemsTone.h"
#include "image/Model.h"
#include "tone/FiveToneLists.h"

namespace FiveToneTable {

using namespace GridView;

namespace {
// The index is the grid column, the value the format number used in the image: column 13 shows
// format 11. The order must match kHeaders, or tones would be shown and stored under the wrong
// heading.
constexpr int kFormatOfColumn[Cols] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13};
constexpr const char* kHeaders[Cols] = {"No.",   "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1",
                                        "CCIR2", "PCCIR", "EEA",   "EIA",   "NATEL", "TP40",  "USER"};

bool IsDataCell(int row, int col) {
    return row >= 1 && row < Rows && col >= 1 && col < Cols;
}

// Enter, Space and a double click open a tone cell's editor.
constexpr auto kColumns = [] {
    std::array<GridColumnSpec, Cols> columns{};
    columns[0] = {0, 0, 97, {}, CellKind::ReadOnly, 0, CellAction::None, CellAction::None, CellAction::None,
                  CellAction::None};
    for (int c = 1; c < Cols; ++c)
        columns[static_cast<std::size_t>(c)] = {
            c, 0, 48, {}, CellKind::Text, 5, CellAction::Edit, CellAction::Edit, CellAction::Edit, CellAction::None};
    return columns;
}();

// Which cells of a standard format's column take input, by service mode
// (the same in every band); the USER format's take input in every mode.
constexpr int AllCells = 0, PeriodsOnly = 2;
constexpr int kStandardFormatState[3] = {PeriodsOnly, PeriodsOnly, AllCells};

std::string Format(const CloneImage& image, int row, int col) {
    const int f = FormatOfColumn(col);
    if (f < 0 || row < 1 || row >= Rows) return {};
    if (row == TonePeriodRow) return std::to_string(ItemMap::GetTone5TonePeriod(image, f));
    // The image holds the gap in units of 5 ms, so a stored 21 shows as 105.
    if (row == GapPeriodRow) return std::to_string(ItemMap::GetTone5GapPeriod(image, f) * 5);
    return std::to_string(ToneHz(ItemMap::GetTone5ToneValue(image, f, row - 1), ItemMap::Get16FromPair(image)));
}

// Stores a cell's number; false when the text is none.
bool Store(CloneImage& image, int row, int col, std::string_view text) {
    const auto value = ParseNumber(text);
    if (!value) return false;
    const int f = FormatOfColumn(col);
    if (row == TonePeriodRow) {
        // The gap is worked out from the capped period. 70 gives 70 * 3 / 2 / 5 = 21 units, shown
        // as 105; remainders are dropped, so 33 gives 9 units, shown as 45.
        const std::uint64_t period = std::min<std::uint64_t>(*value, 255);
        ItemMap::SetTone5TonePeriod(image, f, static_cast<std::uint32_t>(period));
        // The gap follows: one and a half times the tone, in steps of 5 ms.
        ItemMap::SetTone5GapPeriod(image, f, static_cast<std::uint32_t>(std::min<std::uint64_t>(period * 3 / 2 / 5, 255)));
    } else if (row == GapPeriodRow) {
        // 72 is stored as 14 units and reads back as 70. The cap of 255 units makes 1275 the
        // longest gap, which fits the row's four digits.
        ItemMap::SetTone5GapPeriod(image, f, static_cast<std::uint32_t>(std::min<std::uint64_t>(*value / 5, 255)));
    } else {
        ItemMap::SetTone5ToneValue(image, f, row - 1, RawOfHz(*value, ItemMap::Get16FromPair(image)));
    }
    return true;
}
}  // namespace

int FormatOfColumn(int col) {
    return col >= 1 && col < Cols ? kFormatOfColumn[col] : -1;
}

std::string HeaderText(int col) {
    return col >= 0 && col < Cols ? kHeaders[col] : "";
}

std::string RowCaption(int row) {
    if (row >= 1 && row <= 16) return std::string(1, "0123456789ABCDEF"[row - 1]);
    const ItemList captions = FiveToneLists::FiveToneTableRowCaptionList;
    if (row == TonePeriodRow) return captions[0].text;
    if (row == GapPeriodRow) return captions[1].text;
    return HeaderText(0);
}

int EditLength(int row) {
    return row == TonePeriodRow ? 3 : row == GapPeriodRow ? 4 : 5;
}

// The product can exceed 32 bits, so it is formed in 64. With reference 1000, raw 10605 gives
// (10605000 + 5000) / 10000 = 1061.
std::uint32_t ToneHz(std::uint32_t raw, std::uint32_t reference) {
    if (raw == 0xFFFF) raw = 0;
    const std::uint64_t product = static_cast<std::uint64_t>(raw) * reference;
    return static_cast<std::uint32_t>((product + 5000) / 10000);
}

std::uint32_t RawOfHz(std::uint64_t hz, std::uint32_t reference) {
    if (hz == 0 || reference == 0) return 0xFFFF;
    // Clamping before the multiplication also keeps a huge typed number from overflowing it.
    hz = std::clamp<std::uint64_t>(hz, 300, 3000);
    // Numerator and divisor are doubled so that half the reference can be added exactly, even when
    // it is odd. 1060 Hz at reference 1000 gives 21201000 / 2000 = 10600.
    const std::uint64_t raw = (hz * 10000 * 2 + reference) / (2ull * reference);
    // The cap keeps 0xFFFF free for "no tone". At reference 250, 3000 Hz would need 120000; it
    // becomes 65534, which ToneHz shows as 1638.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(raw, 0xFFFE));
}

std::optional<std::uint64_t> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so without the end check "12a" would
    // read as 12. Signs and leading blanks fail as well.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::span<const GridColumnSpec> Columns() {
    return kColumns;
}

bool IsEditable(const CloneImage& image, int serviceMode, int row, int col) {
    if (!IsDataCell(row, col)) return false;
    int state = AllCells;
    if (col != UserColumn)
        state = serviceMode >= 0 && serviceMode < 3 ? kStandardFormatState[serviceMode] : PeriodsOnly;
    // Reached with PeriodsOnly by the standard formats in modes 0 and 1 and in a mode out of
    // range.
    if (state == PeriodsOnly && row != TonePeriodRow && row != GapPeriodRow) return false;
    // Without a reference no tone can be stored.
    if (row < TonePeriodRow && ItemMap::Get16FromPair(image) == 0) return false;
    return true;
}

bool IsColumnHidden(const CloneImage& image, int serviceMode, int col) {
    return col == Tp40Column && serviceMode == 0 && image[3] != 2;
}

ViewSpec MakeSpec(int serviceMode) {
    ViewSpec v;
    v.columns = Columns();
    v.headerRows = HeaderRows;
    v.headerCols = 1;
    v.records = Records;
    std::vector<std::string> header;
    for (int c = 0; c < Cols; ++c) header.push_back(HeaderText(c));
    v.headers = {header};
    ColumnBinding captions;
    captions.format = [](const CloneImage&, int record) { return CellValue{RowCaption(record + 1)}; };
    v.bindings.push_back(captions);
    for (int col = 1; col < Cols; ++col) {
        ColumnBinding b;
        b.format = [col](const CloneImage& im, int record) { return CellValue{Format(im, record + 1, col)}; };
        b.store = [col](CloneImage& im, int record, std::string_view text) { return Store(im, record + 1, col, text); };
        v.bindings.push_back(b);
    }
    v.shown = [serviceMode](const CloneImage& im, int col, int) { return !IsColumnHidden(im, serviceMode, col); };
    v.takesInput = [serviceMode](const CloneImage& im, int record, int col) {
        return IsEditable(im, serviceMode, record + 1, col);
    };
    v.adjustEdit = [](const GridViewModel&, int row, int, EditStart& start) { start.maxLength = EditLength(row); };
    v.keyFilter = ByCharacter([](int, char32_t key) -> char32_t { return key >= '0' && key <= '9' ? key : 0; });
    // The gap period follows the tone period.
    v.followingRecords = [](int record, int) {
        // Record 16 is the tone period in grid row 17; it names record 17, the gap that Store has
        // just rewritten.
        return record + 1 == TonePeriodRow ? std::vector<int>{GapPeriodRow - 1} : std::vector<int>{};
    };
    return v;
}

std::vector<int> CollidingUserTones(const GridViewModel& table) {
    // The precision counts thousandths: 15 gives 0.015, so the band of 1000 Hz runs from 985 to
    // 1015.
    const double p = ItemMap::GetTone5DecodePrecision(table.Image()) * 0.001;
    struct Band {
        bool on;
        double low, high;
    };
    std::array<Band, 16> bands{};
    for (int t = 0; t < 16; ++t) {
        const auto f = ParseNumber(table.Text(t + 1, UserColumn));
        const double hz = f ? static_cast<double>(*f) : 0.0;
        bands[static_cast<std::size_t>(t)] = {hz != 0, hz - hz * p, hz + hz * p};
    }
    std::vector<bool> hit(16, false);
    for (std::size_t t = 0; t < 16; ++t)
        for (std::size_t u = t + 1; u < 16; ++u) {
            if (!bands[t].on || !bands[u].on) continue;
            // Testing only the edges of u is enough while p is below 1: both edges rise with the
            // frequency, so neither band can lie strictly inside the other. Touching edges count
            // as overlap. At 0.015 the band of 1020 Hz starts at 1004.7, inside that of 1000 Hz,
            // and both tones are reported.
            const auto in = [&](double x) { return x >= bands[t].low && x <= bands[t].high; };
            if (in(bands[u].low) || in(bands[u].high)) hit[t] = hit[u] = true;
        }
    std::vector<int> out;
    for (int t = 0; t < 16; ++t)
        if (hit[static_cast<std::size_t>(t)]) out.push_back(t);
    return out;
}

}  // namespace FiveToneTable
