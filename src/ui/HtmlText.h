#pragma once
// Text written into the printed HTML document. Window-free, so that the
// printers of the window-free libraries escape what they print too.
#include <string>
#include <string_view>

// "&", "<", ">" and '"' as entities; nothing else changes.
std::string HtmlEscape(std::string_view text);

// A program text of the printed document in the language in force, HTML-
// escaped: its translation under `rid` (LangTable::TranslateRow, which gives
// the language's print text while the document is built), the text itself
// when there is none. Escaped after translating, so that a language file
// cannot put markup into the document. Data (values, names, numbers) never
// goes through here.
std::string PrintedText(int rid, std::string_view text);
