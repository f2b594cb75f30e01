// The related-items file: any bytes. Missing or damaged gives the fallback
// text; any file gives at most nine rows per list and never fetches anything.
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <numeric>

#include "FuzzSupport.h"
#include "help/HelpFileSystem.h"
#include "help/RelatedItems.h"

namespace Help {
// The help library's log goes to the debug log; the fuzzer has none.
void Log(const std::string&) {}
}  // namespace Help

namespace {

// A file beside the input that an external entity could name: its text must
// never reach a related item.
constexpr char kSecret[] = "ZT-OUTSIDE-TEXT";

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The reader's limits first: a tree of a file beyond them is never built.
bool Damaged(const std::filesystem::path& path) {
    if (!XmlLimits::ReadChecked(path, RelatedItemsFile::Limits).ok) return true;
    wxLogNull quiet;
    wxXmlDocument document;
    return !document.Load(wxString::FromUTF8(path.string())) || !document.GetRoot();
}

// The rows of a list, joined again, give the text (or, past nine, its start).
void CheckRows(const std::string& text) {
    const auto rows = SplitRelatedList(text);
    const std::string joined =
        std::accumulate(std::next(rows.begin()), rows.end(), rows[0],
                        [](std::string a, const std::string& b) { return a + ',' + b; });
    const auto commas = std::count(text.begin(), text.end(), ',');
    if (commas < RelatedRows - 1) {
        ZT_FUZZ_PROMISE(joined.substr(0, text.size()) == text);
        ZT_FUZZ_PROMISE(joined.find_first_not_of(',', text.size()) == std::string::npos);
    } else {
        ZT_FUZZ_PROMISE(text.compare(0, joined.size(), joined) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto secret =
        Fuzz::WriteScratch("outside.ent", reinterpret_cast<const std::uint8_t*>(kSecret), sizeof kSecret - 1);
    (void)secret;
    const auto path = Fuzz::WriteScratch("related.xml", data, size);
    const bool damaged = Damaged(path);
    const bool secretGiven = Contains(std::string(reinterpret_cast<const char*>(data), size), kSecret);

    // Fallbacks no file can give: a found text is the same for both.
    constexpr char kFallbackA[] = "\x01 fallback A";
    constexpr char kFallbackB[] = "\x01 fallback B";
    RelatedItemsFile file(path);
    int rid = 100;
    for (const char* element : {"CH", "FREQ_RX", "RELATED", "NAME", "Z_CH"}) {
        for (const char* child : {"NAME", "VALUE"}) {
            const std::string a = file.ReadText(element, child, kFallbackA);
            const std::string b = file.ReadText(element, child, kFallbackB);
            if (damaged) ZT_FUZZ_PROMISE(a == kFallbackA && b == kFallbackB);
            ZT_FUZZ_PROMISE(a == b || (a == kFallbackA && b == kFallbackB));
            if (!secretGiven) ZT_FUZZ_PROMISE(!Contains(a, kSecret));
            CheckRows(a);
        }
        const RelatedItem item = file.ForRID(++rid, element);
        const RelatedItem expected{file.ReadText(element, "NAME"), file.ReadText(element, "VALUE")};
        ZT_FUZZ_PROMISE(item == expected);
        if (damaged) ZT_FUZZ_PROMISE(item == RelatedItem{});
        // Kept per RID until the file changes.
        ZT_FUZZ_PROMISE(file.ForRID(rid, "CH") == item);
    }
    ZT_FUZZ_PROMISE(file.LoadCount() == 1);
    return 0;
}
