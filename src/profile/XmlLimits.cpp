#include "profile/XmlLimits.h"

#include <expat.h>
#include <wx/string.h>
#include <wx/strconv.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <type_traits>

namespace XmlLimits {
namespace {

// The toolkit reads in pieces of this size, and the parser hands on text in
// pieces no longer: fed alike, the parser splits texts alike.
constexpr std::size_t ToolkitPiece = 1024;
// The toolkit joins the pieces of a text by copying the text so far for each
// piece: a long text, or one made of many character references, costs the
// square of its length. The program's files, of texts in a piece or three,
// cost a few times their size; this much more is a fraction of a second.
constexpr std::uint64_t TextCopyBase = std::uint64_t{16} << 20;
constexpr std::uint64_t TextCopyPerByte = 8;

struct Count {
    XML_Parser parser;
    int most;
    std::uint64_t budget;
    int level = 0;
    bool tooDeep = false;
    std::uint64_t text = 0;  // length of the text since the last tag
    std::uint64_t copied = 0;
    bool tooLong = false;
};

void Stop(Count& count) {
    XML_StopParser(count.parser, XML_FALSE);
}

void XMLCALL StartElement(void* data, const XML_Char*, const XML_Char**) {
    auto* count = static_cast<Count*>(data);
    count->text = 0;
    if (++count->level <= count->most) return;
    count->tooDeep = true;
    Stop(*count);
}

void XMLCALL EndElement(void* data, const XML_Char*) {
    auto* count = static_cast<Count*>(data);
    count->text = 0;
    --count->level;
}

void XMLCALL Text(void* data, const XML_Char*, int length) {
    auto* count = static_cast<Count*>(data);
    count->text += static_cast<std::uint64_t>(length);
    count->copied += count->text;
    if (count->copied <= count->budget || count->tooLong) return;
    count->tooLong = true;
    Stop(*count);
}

// Set as the toolkit sets one: it keeps references to internal entities
// unexpanded, so their text adds no elements.
void XMLCALL Default(void*, const XML_Char*, int) {}

// The toolkit's table for an encoding the parser lacks: each byte through
// the system's converter. A byte the encoding does not define is invalid.
int XMLCALL UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    wxCSConv conv(wxString::FromAscii(name));
    info->map[0] = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const char in[2] = {static_cast<char>(byte), '\0'};
        wchar_t out[10] = {};
        info->map[byte] = conv.MB2WC(out, in, 2) == wxCONV_FAILED ? -1 : static_cast<int>(out[0]);
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

}  // namespace

std::string DepthProblem(std::string_view text, int maxDepth) {
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate(nullptr), &XML_ParserFree);
    if (!parser) return "There is no memory to read the file.";
    Count count{parser.get(), maxDepth, TextCopyBase + TextCopyPerByte * text.size()};
    XML_SetUserData(parser.get(), &count);
    XML_SetElementHandler(parser.get(), StartElement, EndElement);
    XML_SetCharacterDataHandler(parser.get(), Text);
    XML_SetDefaultHandler(parser.get(), Default);
    XML_SetUnknownEncodingHandler(parser.get(), UnknownEncoding, nullptr);
    do {
        const std::size_t size = std::min(text.size(), ToolkitPiece);
        const bool last = size == text.size();
        if (XML_Parse(parser.get(), text.data(), static_cast<int>(size), last) == XML_STATUS_ERROR) {
            if (count.tooDeep)
                return "Its elements are nested deeper than " + std::to_string(maxDepth) + " levels.";
            if (count.tooLong) return "Its texts are longer than such a file ever holds.";
            // The parser's own words, as the toolkit reports them.
            return std::string("XML parsing error: '") + XML_ErrorString(XML_GetErrorCode(parser.get())) +
                   "' at line " + std::to_string(XML_GetCurrentLineNumber(parser.get()));
        }
        text.remove_prefix(size);
        if (last) break;
    } while (true);
    return {};
}

Checked ReadChecked(const std::filesystem::path& path, const Limits& limits) {
    Checked checked;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        checked.problem = "The file cannot be opened.";
        return checked;
    }
    const std::string tooLarge = "The file is larger than " + std::to_string(limits.maxBytes) + " bytes.";
    if (size > limits.maxBytes) {
        checked.opened = true;
        checked.problem = tooLarge;
        return checked;
    }
    // Read no further than the limit, whatever the file has grown to.
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > limits.maxBytes) {
            checked.opened = true;
            checked.problem = tooLarge;
            return checked;
        }
    }
    if (in.bad()) {
        checked.problem = "The file cannot be read.";
        return checked;
    }
    checked.opened = true;
    checked.problem = DepthProblem(text, limits.maxDepth);
    checked.ok = checked.problem.empty();
    checked.text = std::move(text);
    return checked;
}

}  // namespace XmlLimits
