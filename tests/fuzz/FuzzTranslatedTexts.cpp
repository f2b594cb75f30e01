// Translated texts as the program uses them: the input is the translation a
// language file gives for a message, a list row and the common words. A
// message fills its blanks without formatting (a "%n" or a surplus "%s"
// stays text); a text printed into the HTML document is escaped, with no
// markup of its own. (The document around the texts is the printed-document
// target's, which needs the window libraries.)
#include <algorithm>

#include "FuzzSupport.h"
#include "language/LangTable.h"
#include "language/Language.h"
#include "language/StringTable.h"
#include "language/TextTables.h"
#include "ui/HtmlText.h"

namespace {

constexpr int kRowRid = MakeRID(0, 134, 4);
constexpr char kRowBase[] = "Row";
// Messages of the string table that the program fills with its own texts.
constexpr int kMessageRids[] = {61208, 61209};

// Markup the text could carry: any "<" or ">", and an "&" that begins none
// of the document's entities. The line break the escape writes is allowed.
bool HasOwnMarkup(std::string text) {
    for (std::size_t at; (at = text.find("<BR>")) != std::string::npos;) text.erase(at, 4);
    if (text.find_first_of("<>") != std::string::npos) return true;
    for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
        const std::string_view rest = std::string_view(text).substr(at);
        const bool entity = rest.starts_with("&amp;") || rest.starts_with("&lt;") ||
                            rest.starts_with("&gt;") || rest.starts_with("&quot;") ||
                            rest.starts_with("&nbsp;");
        if (!entity) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string translation(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<int, LangTableItem>> entries;
    for (int rid : kMessageRids)
        entries.push_back({rid, {std::string(BuiltinText(rid)), translation, translation}});
    entries.push_back({kRowRid, {kRowBase, translation, translation}});
    for (const char* word : TextTables::CheckStateWords)
        entries.push_back({*TextTables::CommonWordRid(word), {word, translation, translation}});
    LangTable::Install(BuildNodes(entries));

    // Messages: a text without blanks is shown as it is; the arguments are
    // the only other text a message can gain.
    for (int rid : kMessageRids) {
        const std::string text = GetRIDText(rid);
        const std::string message = FillMessage(text, {"A", "B", "C"});
        if (text.find('%') == std::string::npos) ZT_FUZZ_PROMISE(message == text);
        ZT_FUZZ_PROMISE(message.size() <= text.size() + 3 * std::count(text.begin(), text.end(), '%'));
    }

    // Texts printed into the document carry no markup of their own.
    {
        ScopedPrintTextMode printing;
        const std::string row = LangTable::TranslateItem(kRowRid, kRowBase);
        ZT_FUZZ_PROMISE(!HasOwnMarkup(row));
        ZT_FUZZ_PROMISE(!HasOwnMarkup(HtmlEscapeText(translation)));
        const std::string attribute = HtmlEscapeText(translation, true);
        ZT_FUZZ_PROMISE(!HasOwnMarkup(attribute) && attribute.find('"') == std::string::npos);
        const std::string escaped = HtmlEscape(translation);
        ZT_FUZZ_PROMISE(!HasOwnMarkup(escaped) && escaped.find('"') == std::string::npos);
        // A program text of a printed page (a caption, a title, a header cell).
        const std::string printed = PrintedText(kRowRid, kRowBase);
        ZT_FUZZ_PROMISE(!HasOwnMarkup(printed) && printed.find('"') == std::string::npos);
        for (const auto& text : LangTable::ApplyTextTable(kRowRid, std::vector<std::string>{kRowBase, "x"}))
            ZT_FUZZ_PROMISE(!HasOwnMarkup(text));
        // The document's check-box words.
        for (const char* word : TextTables::CheckStateWords)
            ZT_FUZZ_PROMISE(!HasOwnMarkup(HtmlEscape(LangTable::TranslateCommonWord(word))));
    }
    return 0;
}
