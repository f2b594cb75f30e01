/*
 * Converts between image bytes, dump rows, pages and radio addresses, and packs the result into
 * the spec that drives the grid. Rows run through the image from offset 0 at 16 bytes each, so a
 * row fixes an image offset by itself, while the address shown or typed depends on the area the
 * row lies in. MakeSpec ties this together: its byte bindings format, parse and write one image
 * byte per cell. There is no mutable state.
 */
#include "app/FileDataMap.h"

#include <array>
#include <cstdio>

namespace FileDataMap {

using namespace GridView;

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Hex2(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

std::string Hex5(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%05X", value);
    return text;
}
}  // namespace

std::string AddressText(int row) {
    if (row < 0 || row >= DataRows) return {};
    // The 16 bytes of a header row are eight words, so row 2 shows 00010. PlaceAddress counts
    // header bytes instead and puts address 0x10 on row 1.
    if (row < HeaderRows) return row % 2 == 0 ? Hex5(static_cast<std::uint32_t>(8 * row)) : std::string{};
    if (row < HighFlashRow) return Hex5(LowFlashAddress + static_cast<std::uint32_t>(BytesPerRow * (row - LowFlashRow)));
    return Hex5(HighFlashAddress + static_cast<std::uint32_t>(BytesPerRow * (row - HighFlashRow)));
}

std::optional<int> PageFromText(std::string_view text) {
    if (text == "P") return HeaderPage;
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
        // Checked after each digit, so long text cannot overflow the number: "10" is 16 and is
        // refused, while "00F" is 15.
        if (value > LastPage) return std::nullopt;
    }
    return value;
}

std::string PageText(int page) {
    if (page < 0) return "P";
    char text[16];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(page));
    return text;
}

std::optional<Place> PlaceAddress(std::uint32_t address) {
    // The bases 0x2D000 and 0xF1000 are multiples of 16, so the remainder is the byte column in
    // all three areas: 0x2D123 is row 82 (64 + 18), column 3.
    const int col = static_cast<int>(address % BytesPerRow);
    if (address <= 0x3FF) return Place{static_cast<int>(address / BytesPerRow), col};
    if (address >= LowFlashAddress && address <= 0x2EFFF)
        return Place{LowFlashRow + static_cast<int>((address - LowFlashAddress) / BytesPerRow), col};
    if (address >= HighFlashAddress && address <= 0xF2FFF)
        return Place{HighFlashRow + static_cast<int>((address - HighFlashAddress) / BytesPerRow), col};
    return std::nullopt;
}

int FilterCellKey(int key) {
    if (key == 8 || key == 13 || key == 27) return key;
    // The range is tested before the cast, as a wider code such as 0x141 would otherwise be cut
    // down to 'A'.
    if (key > 0 && key < 128 && HexDigit(static_cast<char>(key)) >= 0)
        return key >= 'a' && key <= 'f' ? key - 'a' + 'A' : key;
    return 0;
}

std::uint8_t ParseCellByte(std::string_view text) {
    unsigned value = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) break;
        // Keeps the number small however long the text is; the low byte is not affected, so "123"
        // gives 0x23.
        value = (value * 16 + static_cast<unsigned>(digit)) & 0xFFFFu;
    }
    return static_cast<std::uint8_t>(value & 0xFF);
}

std::optional<std::uint32_t> ParseAddress(std::string_view text) {
    // Eight digits fill 32 bits exactly, so no accepted text overflows.
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

namespace {
// Space, Enter and a double click are the grid's own: a typed digit opens
// the editor, Enter moves down.
constexpr auto kColumns = [] {
    std::array<GridColumnSpec, FirstByteColumn + BytesPerRow> columns{};
    columns[AddressColumn] = {AddressColumn, 0, 68, {}, CellKind::ReadOnly, 0, 0, 0, 0, 0};
    for (int c = FirstByteColumn; c < FirstByteColumn + BytesPerRow; ++c)
        columns[static_cast<std::size_t>(c)] = {
            c, 0, 32, {}, CellKind::Text, 2, CellAction::GridList, CellAction::GridList, CellAction::GridList,
            CellAction::None};
    return columns;
}();
}  // namespace

// The span points into kColumns, which has static storage, so it stays valid.
std::span<const GridColumnSpec> Columns() {
    return kColumns;
}

ViewSpec MakeSpec() {
    ViewSpec v;
    v.columns = Columns();
    v.headerRows = GridHeaderRows;
    v.headerCols = FirstByteColumn;
    v.records = DataRows;
    std::vector<std::string> header{""};
    for (int c = 0; c < BytesPerRow; ++c) header.push_back("+" + Hex2(static_cast<unsigned>(c)));
    v.headers = {header};
    ColumnBinding address;
    address.format = [](const CloneImage&, int row) { return CellValue{AddressText(row)}; };
    v.bindings.push_back(address);
    for (int c = 0; c < BytesPerRow; ++c) {
        ColumnBinding byte;
        // The column is captured by value, since the lambdas outlive the loop. Row 64 with c = 5
        // is offset 1029.
        const auto offset = [c](int row) { return static_cast<std::size_t>(ImageOffsetOfRow(row) + c); };
        byte.format = [offset](const CloneImage& image, int row) { return CellValue{Hex2(image[offset(row)])}; };
        byte.parse = [](const CloneImage&, std::string_view text) -> std::optional<std::uint32_t> {
            // A number comes back for any text, so a cell that does not start with a hexadecimal
            // digit is stored as 0.
            return ParseCellByte(text);
        };
        byte.write = [offset](CloneImage& image, int row, std::uint32_t value) {
            image[offset(row)] = static_cast<std::uint8_t>(value);
        };
        v.bindings.push_back(byte);
    }
    v.keyFilter = ByCharacter([](int, char32_t key) { return static_cast<char32_t>(FilterCellKey(static_cast<int>(key))); });
    return v;
}

}  // namespace FileDataMap
