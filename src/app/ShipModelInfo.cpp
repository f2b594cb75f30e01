/*
 * Turns the lines of a model information file into a checked record, and an identity code into
 * bytes of the radio image. ReadFile passes each line to CheckLine, which splits it at commas and
 * stops at the first failed check. WriteIdentity is a separate step for the caller once the data
 * file's image is loaded, and tests the code again itself.
 */
#include "app/ShipModelInfo.h"

#include <cctype>
#include <fstream>

#include "image/ItemDescriptor.h"
#include "image/ItemMap.h"

namespace ShipModelInfo {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The casts matter: tolower is undefined for negative char values.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Quotes do not protect a comma, and empty fields are kept: "a,,b" gives three fields, and an
// empty text gives one empty field.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        fields.emplace_back(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// The identity's places in the image: block-8 bytes 0x10C-0x111 and the
// header copy at 0x0E-0x11.
constexpr ImageItemDescriptor kImagePrefix{8, 0x10C, 2, 0xFFFF, 0, 0};
// The third and fourth characters share one byte but are encoded differently, hence a descriptor
// for each half.
constexpr ImageItemDescriptor kImageHigh{8, 0x10E, 1, 0xF0, 0, 0};
constexpr ImageItemDescriptor kImageLetter{8, 0x10E, 1, 0x0F, 0, 0};
constexpr ImageItemDescriptor kImageByte{8, 0x10F, 1, 0xFF, 0, 0};
constexpr ImageItemDescriptor kImageWord{8, 0x110, 2, 0xFFFF, 0, 0};
constexpr HeaderItemDescriptor kHeaderHigh{0x0E, 1, 0xF0, 0, 0};
constexpr HeaderItemDescriptor kHeaderLetter{0x0E, 1, 0x0F, 0, 0};
constexpr HeaderItemDescriptor kHeaderByte{0x0F, 1, 0xFF, 0, 0};
constexpr HeaderItemDescriptor kHeaderWord{0x10, 2, 0xFFFF, 0, 0};
}  // namespace

int SerialLetterValue(char letter) {
    // The letter is stored as its distance from "B" in four bits, and the
    // result file prints it back the same way: "B" to "Q", nothing else.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (letter < FirstSerialLetter || letter > LastSerialLetter) return -1;
    return letter - FirstSerialLetter;
}

bool IsValidIdentity(std::string_view code) {
    if (code.size() != 10) return false;
    for (std::size_t i = 0; i < code.size(); ++i)
        if (i == 3 ? SerialLetterValue(code[i]) < 0 : Hex(code[i]) < 0) return false;
    return true;
}

bool WriteIdentity(CloneImage& image, std::string_view code) {
    if (!IsValidIdentity(code)) return false;
    // Relies on the check above: Hex's -1 for a bad character would become a huge unsigned value.
    auto hex = [&](std::size_t from, std::size_t count) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < count; ++i) v = v * 16 + static_cast<std::uint32_t>(Hex(code[from + i]));
        return v;
    };
    // These two digits fill a byte each instead of being packed: "1F" becomes 0x010F, not 0x1F.
    const std::uint32_t prefix = static_cast<std::uint32_t>(Hex(code[0])) * 256 + static_cast<std::uint32_t>(Hex(code[1]));
    // For "1F2C3A4B5D" the rest gives high 2, letter 1 ("C" is one past "B"), byte 0x3A and word
    // 0x4B5D.
    const std::uint32_t high = hex(2, 1), letter = static_cast<std::uint32_t>(SerialLetterValue(code[3]));
    const std::uint32_t byte = hex(4, 2), word = hex(6, 4);
    ItemMap::WriteImageField(kImagePrefix, image, 0, 0, prefix);
    ItemMap::WriteImageField(kImageHigh, image, 0, 0, high);
    ItemMap::WriteImageField(kImageLetter, image, 0, 0, letter);
    ItemMap::WriteImageField(kImageByte, image, 0, 0, byte);
    ItemMap::WriteImageField(kImageWord, image, 0, 0, word);
    // The header repeats everything but the two-digit prefix.
    ItemMap::WriteHeaderField(kHeaderHigh, image, 0, 0, high);
    ItemMap::WriteHeaderField(kHeaderLetter, image, 0, 0, letter);
    ItemMap::WriteHeaderField(kHeaderByte, image, 0, 0, byte);
    ItemMap::WriteHeaderField(kHeaderWord, image, 0, 0, word);
    return true;
}

int CheckLine(std::string_view text, const Environment& env, Line& out) {
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    // ReadFile reuses one Line, so nothing from the previous line may remain.
    out = {};
    out.fields = Split(text);
    if (out.fields.size() < 5) return TooFewFields;
    bool versionOk = false;
    // Empty version entries are skipped, or a line with an empty first field would match them.
    for (const auto& v : env.versions)
        if (!v.empty() && EqualNoCase(out.fields[0], v)) versionOk = true;
    // Set before the version verdict, so a rejected line still carries its result text.
    out.resultText = out.fields[4];
    if (!versionOk) return VersionMismatch;
    for (char c : out.fields[1])
        if (c != '"') out.dataFile += c;
    // Calling an empty std::function would throw, so a missing callback counts as a missing file.
    if (out.dataFile.empty() || !env.fileExists || !env.fileExists(out.dataFile)) return NoDataFile;
    out.identity = out.fields[2];
    if (!IsValidIdentity(out.identity)) return BadIdentity;
    if (out.fields[4].empty()) return NoResultText;
    return Valid;
}

// A file that cannot be opened and an empty one both report TooFewFields; only the opened flag
// tells them apart.
FileResult ReadFile(const std::filesystem::path& path, const Environment& env) {
    FileResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    result.opened = true;
    std::string text;
    while (std::getline(in, text)) {
        if (text.size() > 1023) text.resize(1023);
        // Each line overwrites the last verdict: a version mismatch followed by a blank line ends
        // as TooFewFields with no result text.
        result.check = CheckLine(text, env, result.line);
        result.resultText = result.line.fields.size() >= 5 ? result.line.fields[4] : std::string();
        if (result.check == Valid) break;
    }
    return result;
}

}  // namespace ShipModelInfo
