/*
 * Adds a second table to a settings printout by sending its own rows through DialogToHtml.
 * ExtraHtml raises inCodeTable_ around that call, and GridToHtml reads the flag to choose between
 * the settings heading and the code heads.
 */
#include "signalling/CodeTablePrint.h"

#include "language/Language.h"

CodeTablePrint::CodeTablePrint(std::unique_ptr<Settings::SettingsDialogModel> model, const CloneImage& image,
                               std::vector<ControlRuleRow> codeRows, int columns, std::vector<Head> heads)
    : SettingsPrint(std::move(model), image), codeRows_(std::move(codeRows)), columns_(columns),
      heads_(std::move(heads)) {
    // DialogToHtml gets a bare pointer without a length, so the end row is added here and callers
    // pass their rows without it.
    codeRows_.push_back({-1, 0, nullptr});
}

std::string& CodeTablePrint::ControlValueHtml(std::string& out, int controlId) {
    if (controlId == FullRow) return out;
    return SettingsPrint::ControlValueHtml(out, controlId);
}

PrintControl CodeTablePrint::ControlForPrint(int controlId) const {
    if (controlId == FullRow) {
        // Reported as existing with no text, without looking -2 up on the form.
        PrintControl control;
        control.exists = true;
        return control;
    }
    return SettingsPrint::ControlForPrint(controlId);
}

std::string& CodeTablePrint::ExtraHtml(std::string& out, PrintContext context) {
    inCodeTable_ = true;
    DialogToHtml(out, context, columns_, codeRows_.data());
    // Lowered again so that the next settings table gets its own heading.
    inCodeTable_ = false;
    return out;
}

// The code table heads its columns: an empty corner, then "Code" (and "TAG").
std::string& CodeTablePrint::GridToHtml(std::string& out, PrintContext context, int columns) {
    if (!inCodeTable_) return SettingsPrint::GridToHtml(out, context, columns);
    const std::string n = std::to_string(columns);
    { HtmlTag colgroup(out, "colgroup", "span=\"" + n + "\""); }
    {
        // An empty row across the table: 3 columns give colspan="3".
        HtmlTag tr(out, "tr");
        HtmlTag th(out, "th", "colspan=\"" + n + "\"");
    }
    HtmlTag tr(out, "tr");
    {
        HtmlTag th;
        BorderlessCell(th, out, "th", {});
        out += "&nbsp;";
    }
    // The heads are translated under the first page's template, whichever page is current.
    const int idd = Model().Page(0).Idd();
    for (const Head& head : heads_) {
        HtmlTag th(out, "th");
        out += PrintedText(MakeRID(0, idd, head.captionId), head.text);
    }
    return out;
}
