/*
 * Translates program texts and turns the four HTML markup characters into entities for the printed
 * document.
 */
#include "ui/HtmlText.h"

#include "language/Language.h"

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each byte is read once; text that is already escaped is escaped again, its ampersands
    // becoming entities.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string PrintedText(int rid, std::string_view text) {
    return HtmlEscape(LangTable::TranslateRow(rid, text));
}
