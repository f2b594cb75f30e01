/*
 * Turns a settings model into HTML, one page per RenderPage call, with page_ carrying the position
 * from call to call. The constructor opens the model on the image before any page is read.
 * SelectPage then points current_ at a page and installs rules that forward to it, and the
 * overrides answer from current_, so a page must be selected before they can find a control.
 */
#include "settings/SettingsPrint.h"

#include "image/ImageHost.h"
#include "language/Language.h"
#include "ui/Restriction.h"

namespace Settings {

namespace {

// The page's own checks behind the restriction states 2 and 5.
class PageRules : public RestrictionRules {
  public:
    explicit PageRules(SettingsPage& page) : page_(page) {}
    void CheckControl(int controlId) override { page_.CheckControl(controlId); }
    int CheckControlUnconditional(int controlId) override {
        return page_.CheckUnconditional(controlId) ? 1 : 0;
    }

  private:
    // Held by reference, so the page has to outlive these rules.
    SettingsPage& page_;
};

// Captions print without their access-key marks.
std::string WithoutMnemonics(const std::string& text) {
    std::string out;
    // A mark goes only when another character follows it: "T&ype" gives "Type". In "A&&B" the
    // first mark stays because a mark follows it, and the second goes, giving "A&B". A mark at the
    // very end stays.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
        out += text[i];
    }
    return out;
}

// The rows must end with control -1, since no length is passed. Null rows count as 0.
int CountRows(const ControlRuleRow* rows, int controlId) {
    int count = 0;
    for (const ControlRuleRow* row = rows; row && row->controlId != -1; ++row)
        if (row->controlId == controlId) ++count;
    return count;
}

}  // namespace

// The base class is built before model_ takes the pointer over, so the parameter can still be read
// for the template number.
SettingsPrint::SettingsPrint(std::unique_ptr<SettingsDialogModel> model, const CloneImage& image)
    : PrintableScreen(model->Spec().idd), model_(std::move(model)) {
    model_->SetPrinting(true);
    model_->Open(image, Host().ServiceMode());
    title_ = model_->Spec().caption;
    printTitle_ = LangTable::TranslateRow(MakeRID(0, model_->Spec().idd, 0), title_);
}

std::string& SettingsPrint::RenderPage(std::string& out, PrintContext context) {
    const DialogSpec& spec = model_->Spec();
    // An invalid page returns before page_ moves, so further calls give the same text until
    // ResetPages.
    if (page_ >= model_->PageCount() || (!spec.container && page_ > 0)) {
        out += InvalidPageText;
        return out;
    }
    SelectPage(page_);
    // Both titles restart from the bare caption, or each page would add its suffix to the last
    // one's.
    title_ = spec.caption;
    printTitle_ = LangTable::TranslateRow(MakeRID(0, spec.idd, 0), spec.caption);
    if (spec.container) {
        // With page_ at 1 and a tab labelled "Keys", the suffix becomes " - 2(Keys)".
        const std::string number = " - " + std::to_string(page_ + 1) + "(";
        title_ += number + current_->TabLabel() + ")";
        printTitle_ +=
            number + LangTable::TranslateRow(MakeRID(0, spec.idd, TabControlId), current_->TabLabel()) + ")";
    }
    // Counted before the early return below, so a page without print rows is also passed over next
    // time.
    ++page_;
    const ControlRuleRow* rows = current_->PrintRows();
    if (!rows) {
        out += TitleParagraph();
        return out;
    }
    // A line of several controls prints each in a cell of its own.
    return DialogToHtml(out, context, current_->PrintColumns(), rows);
}

SettingsPage& SettingsPrint::SelectPage(std::size_t index) {
    current_ = &model_->Page(index);
    SetRules(new PageRules(*current_));
    // A caption left pending by the previous page must not make this page's first row print as a
    // state.
    captionPrinted_ = 0;
    return *current_;
}

std::string SettingsPrint::Translated(int controlId, const std::string& text) const {
    // A list without a selection prints no text, whatever the language.
    if (!current_ || text.empty()) return text;
    // Looked up under the page's own template, whereas tab labels use the template of the whole
    // dialog.
    return LangTable::TranslateRow(MakeRID(0, current_->Idd(), controlId), text);
}

std::string SettingsPrint::PrintedCaption(const FormControl& control) const {
    // Marks are removed after translation, so the lookup gets the caption unchanged and a mark in
    // the translation goes too.
    return WithoutMnemonics(Translated(control.id, control.caption));
}

std::string& SettingsPrint::GridToHtml(std::string& out, PrintContext context, int columns) {
    PrintableScreen::GridToHtml(out, context, columns);
    const std::vector<int> heading = current_ ? current_->PrintHeading() : std::vector<int>{};
    if (heading.empty()) return out;
    HtmlTag tr(out, "tr");
    for (const int id : heading) {
        HtmlTag th(out, "th");
        const FormControl* caption = current_->Form().Find(id);
        const std::string text = caption ? PrintedCaption(*caption) : std::string{};
        // A missing control or empty caption still fills its cell, which keeps later headings over
        // their columns.
        out += text.empty() ? std::string("&nbsp;") : HtmlEscape(text);
    }
    return out;
}

PrintControl SettingsPrint::ControlForPrint(int controlId) const {
    PrintControl control;
    const FormControl* item = current_ ? current_->Form().Find(controlId) : nullptr;
    if (!item) return control;
    control.exists = true;
    switch (item->kind) {
        case ControlKind::Check:
            control.checkBox = true;
            control.checked = item->checked;
            break;
        case ControlKind::Combo:
            control.text = Translated(controlId, current_->Form().SelectedText(controlId));
            break;
        case ControlKind::Edit:
            control.text = item->text;
            break;
        default:
            control.text = PrintedCaption(*item);
            break;
    }
    return control;
}

// A check box listed twice in a page's print rows prints its caption as the
// line's label, then its state.
std::string& SettingsPrint::ControlValueHtml(std::string& out, int controlId) {
    const FormControl* item = current_ ? current_->Form().Find(controlId) : nullptr;
    // For check box 5 listed twice, the first call finds captionPrinted_ at 0, prints the caption
    // and stores 5. The second call finds 5 and falls through to print the state. The two calls
    // must follow each other, as another control's value resets the marker.
    if (item && item->kind == ControlKind::Check && captionPrinted_ != controlId &&
        CountRows(current_->PrintRows(), controlId) > 1) {
        captionPrinted_ = controlId;
        const std::string caption = PrintedCaption(*item);
        out += caption.empty() ? std::string("&nbsp;") : HtmlEscape(caption);
        return out;
    }
    captionPrinted_ = 0;
    return PrintableScreen::ControlValueHtml(out, controlId);
}

}  // namespace Settings
