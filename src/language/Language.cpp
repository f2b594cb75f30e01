/*
 * Looks up translated texts by RID and prepares them for the screen or for HTML print output. A
 * lookup takes the table in force, finds the RID's node and lets the node match the built-in text;
 * callers fall back to common words or to the built-in text when that fails. The process-wide
 * print mode makes lookups prefer print texts and makes the item functions escape their results.
 * Tables are built completely before being installed, and each lookup holds on to the one it
 * started with.
 */
#include "language/Language.h"

#include <atomic>
#include <cctype>
#include <memory>

#include "language/LangTable.h"
#include "language/StringTable.h"
#include "language/TextTables.h"

namespace {
std::atomic<bool> g_printTextMode{false};

constexpr int kExemptDialogs[] = {171, 172, 173, 174, 175, 371, 638, 639, 640};

// The table in force. A load builds a new table and swaps it in whole, so a
// lookup never sees half of one.
std::shared_ptr<const RidNodeMap>& TableSlot() {
    static std::shared_ptr<const RidNodeMap> table = std::make_shared<RidNodeMap>();
    return table;
}
LangTable::LookupObserver& Observer() {
    static LangTable::LookupObserver observer;
    return observer;
}

std::shared_ptr<const RidNodeMap> CurrentTable() {
    // The returned pointer shares ownership, so the table stays alive through a lookup even if
    // another one is installed meanwhile.
    return std::atomic_load(&TableSlot());
}

bool MatchItem(const std::string& text, std::string& out) {
    // An empty translation counts as missing, and out keeps its value so that the caller can try
    // another text.
    if (text.empty()) return false;
    out = text;
    return true;
}

// Digits, spaces and punctuation pass; letters, control characters, "&" and bytes of multi-byte
// UTF-8 characters do not.
bool IsPlainSign(unsigned char c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return c < 128 && !letter && c >= 32 && c != 127 && c != '&';
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text is found at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// ---- nodes --------------------------------------------------------------------------

bool RID_node_single::GetScreenText(std::string_view base, std::string& out) const {
    // Only the caller's text is trimmed here; the stored base is compared as it stands.
    if (LangTable::TrimSpaces(base) != item_.base) return false;
    return MatchItem(item_.screen, out);
}
bool RID_node_single::GetPrintText(std::string_view base, std::string& out) const {
    if (LangTable::TrimSpaces(base) != item_.base) return false;
    return MatchItem(item_.print, out);
}

void RID_node_plural::Insert(LangTableItem item) {
    // The key is copied first because the item, including its base, is moved away in the next
    // statement.
    std::string key = item.base;
    items_.insert_or_assign(std::move(key), std::move(item));
}
bool RID_node_plural::GetScreenText(std::string_view base, std::string& out) const {
    const auto it = items_.find(LangTable::TrimSpaces(base));
    return it != items_.end() && MatchItem(it->second.screen, out);
}
bool RID_node_plural::GetPrintText(std::string_view base, std::string& out) const {
    const auto it = items_.find(LangTable::TrimSpaces(base));
    return it != items_.end() && MatchItem(it->second.print, out);
}

RidNodeMap BuildNodes(const std::vector<std::pair<int, LangTableItem>>& entries) {
    std::unordered_map<int, std::vector<const LangTableItem*>> byRid;
    // The pointers refer into entries, which outlives this function's use of them, and each RID's
    // list keeps file order, so Insert lets the later of two equal bases win.
    for (const auto& [rid, item] : entries) byRid[rid].push_back(&item);
    RidNodeMap nodes;
    nodes.reserve(byRid.size());
    for (const auto& [rid, items] : byRid) {
        if (items.size() == 1) {
            nodes.emplace(rid, std::make_unique<RID_node_single>(*items.front()));
            continue;
        }
        auto plural = std::make_unique<RID_node_plural>();
        for (const LangTableItem* item : items) plural->Insert(*item);
        nodes.emplace(rid, std::move(plural));
    }
    return nodes;
}

bool IsLangExemptDialog(int rid) {
    // The dialog number is the three digits above the last four: 11710005 leaves 1710005 after the
    // remainder, and dividing by 10,000 gives 171.
    const int dialog = (rid % 10'000'000) / 10'000;
    for (int id : kExemptDialogs)
        if (id == dialog) return true;
    return false;
}

namespace LangTable {

const RidNodeMap& Nodes() {
    // Only the user-interface thread replaces the table, the one that asks.
    return *TableSlot();
}

void Install(RidNodeMap nodes) {
    // The old table is released once its last holder lets go. A reference obtained from Nodes()
    // holds nothing, so it must not be used after an Install.
    std::atomic_store(&TableSlot(),
                      std::shared_ptr<const RidNodeMap>(std::make_shared<RidNodeMap>(std::move(nodes))));
}

bool LookupRID(int rid, std::string_view base, std::string& out) {
    // Texts of exempt dialogs count as found with their own base, so neither the observer nor the
    // table is consulted.
    if (IsLangExemptDialog(rid)) {
        out.assign(base);
        return true;
    }
    // The observer runs before the search, so it also hears of RIDs the table lacks.
    if (const auto& observer = Observer()) observer(rid, base);
    const auto table = CurrentTable();
    const auto it = table->find(rid);
    if (it == table->end()) return false;
    const RID_node& node = *it->second;
    // In print mode an entry without a print text falls through to its screen text.
    if (PrintTextMode() && node.GetPrintText(base, out)) return true;
    return node.GetScreenText(base, out);
}

void SetLookupObserver(LookupObserver observer) {
    Observer() = std::move(observer);
}

std::string TranslateCommonWord(std::string_view word) {
    const auto rid = TextTables::CommonWordRid(word);
    if (!rid) return std::string(word);
    std::string out;
    if (LookupRID(*rid, word, out)) return out;
    return std::string(word);
}

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// A text qualifies when nothing but plain signs remains after every occurrence of a common word is
// removed. If the table holds "None", then "None (1)" qualifies but "None set" does not, because
// letters remain. The first fitting row wins, so table order matters.
std::optional<std::pair<int, std::string>> FindCommonWordIn(std::string_view text) {
    for (const ST_DISPDATA& row : TextTables::CommonWordTable) {
        if (row.value == ItemListEnd) break;
        const std::string_view word = row.text;
        if (word.empty() || text.find(word) == std::string_view::npos) continue;
        std::string rest(text);
        ReplaceAll(rest, word, "");
        bool plain = true;
        for (const char c : rest) plain = plain && IsPlainSign(static_cast<unsigned char>(c));
        if (plain) return std::pair<int, std::string>{row.value, std::string(word)};
    }
    return std::nullopt;
}

bool TranslateCommonWordsIn(std::string_view base, std::string& out) {
    const auto found = FindCommonWordIn(base);
    if (!found) return false;
    std::string translated;
    if (!LookupRID(found->first, found->second, translated)) return false;
    // out is written only once the word has a translation, then every occurrence is replaced while
    // the signs around it stay.
    out.assign(base);
    ReplaceAll(out, found->second, translated);
    return true;
}

std::string TranslateRow(int rid, std::string_view base) {
    std::string out;
    // The row's own translation comes first, a common word inside it second, and the base text
    // last.
    if (LookupRID(rid, base, out)) return out;
    if (TranslateCommonWordsIn(base, out)) return out;
    return std::string(base);
}

std::string TranslateItem(int rid, std::string_view base) {
    std::string text = TranslateRow(rid, base);
    // In print mode the result is already HTML, so escaping it again would corrupt it.
    return PrintTextMode() ? HtmlEscapeText(text) : text;
}

std::vector<std::string> ApplyTextTable(int rid, ItemList list) {
    std::vector<std::string> texts;
    for (const ST_DISPDATA& row : list) {
        if (row.value == ItemListEnd) break;
        texts.push_back(TranslateItem(rid, row.text ? row.text : ""));
    }
    return texts;
}

std::vector<std::string> ApplyTextTable(int rid, const std::vector<std::string>& bases) {
    std::vector<std::string> texts;
    texts.reserve(bases.size());
    for (const std::string& base : bases) texts.push_back(TranslateItem(rid, base));
    return texts;
}

std::string PrintTextForRID(std::string_view text) {
    if (text.empty() || text == " ") return std::string(text);
    const auto amp = text.find('&');
    // An "&" at the very end marks no key and stays in the text.
    if (amp == std::string_view::npos || amp + 1 >= text.size()) return std::string(text);
    const unsigned char next = static_cast<unsigned char>(text[amp + 1]);
    // The range check keeps bytes of UTF-8 characters away from isalnum, whose answer for them
    // depends on the locale. "&&" is no mnemonic and is left for HtmlEscapeText to merge.
    const bool mnemonic = (next < 128 && std::isalnum(next)) || next == '#' || next == '*';
    if (!mnemonic) return std::string(text);
    // A key in brackets is dropped with everything after it: "Open(&O)..." gives "Open", whereas
    // "&Open" only loses its "&".
    if (amp > 0 && text[amp - 1] == '(') return std::string(text.substr(0, amp - 1));
    std::string out(text);
    out.erase(amp, 1);
    return out;
}

}  // namespace LangTable

std::string ReplaceCharWith(std::string_view text, char c, std::string_view replacement) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (ch == c)
            out += replacement;
        else
            out += ch;
    }
    return out;
}

std::string HtmlEscapeText(std::string_view text, bool attribute) {
    if (text.empty() || text == " ") return "&nbsp;";
    // The mnemonic has to go before escaping, or its "&" would be written out as a visible
    // character.
    const std::string label = LangTable::PrintTextForRID(text);
    std::string out;
    out.reserve(label.size() + 8);
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        switch (c) {
            case '&':
                out += TextTables::HtmlEscapeWords[2];
                if (i + 1 < label.size() && label[i + 1] == '&') ++i;  // "&&" is one "&"
                break;
            case '<':
                out += TextTables::HtmlEscapeWords[0];
                break;
            case '>':
                out += TextTables::HtmlEscapeWords[1];
                break;
            case '\n':
                out += TextTables::HtmlEscapeWords[3];
                break;
            case '"':
                // Inside an attribute a bare quote would end the value; in running text it may
                // stay.
                out += attribute ? "&quot;" : "\"";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    auto next = args.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only "%s" and "%%" are special; a lone "%" or a pair such as "%d" is copied as it
        // stands.
        const bool blank =
            text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == '%');
        if (!blank) {
            out += text[i];
        } else if (text[++i] == '%') {
            out += '%';
        } else if (next != args.end()) {
            // Arguments are used in order and not scanned for blanks themselves. Blanks beyond the
            // last argument vanish, and surplus arguments are ignored.
            out += *next++;
        }
    }
    return out;
}

std::string GetRIDText(int rid) {
    return TextByRid(rid, BuiltinText(rid));
}

// Reports only whether a lookup for the built-in text succeeds; the text found is discarded. An
// RID without built-in text gives false.
bool GetPrintText(int rid) {
    const std::string_view text = BuiltinText(rid);
    if (text.empty()) return false;
    std::string out;
    return LangTable::LookupRID(rid, text, out);
}

std::string TextByRid(int rid, std::string_view builtin) {
    std::string out;
    // The built-in text serves both as the key that picks the entry within the RID and as the
    // fallback.
    if (LangTable::LookupRID(rid, builtin, out)) return out;
    return std::string(builtin);
}

bool PrintTextMode() {
    return g_printTextMode.load();
}
void SetPrintTextMode(bool on) {
    g_printTextMode.store(on);
}
