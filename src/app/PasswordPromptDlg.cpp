/*
 * Builds the password dialog for one prompt kind and keeps the typed text. The constructor lays
 * out the controls, then picks caption, prompt and length limit by kind; the text reaches the
 * caller only through the transfer step on OK.
 */
#include "app/PasswordPromptDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/AppTables.h"
#include "image/ItemListLookup.h"
#include "language/Language.h"
#include "ui/UiUtil.h"

namespace {

// The text of the prompt kind, the first row's for any other kind.
std::string KindText(ItemList list, int kind, int control) {
    // A kind the list does not hold becomes 0, and the same row then serves both the resource id
    // and the fallback name.
    const int row = FindIndexInTable12(list, kind) < 0 ? 0 : kind;
    return TextByRid(MakeRID(row, PasswordPromptDlg::IDD, control), FindNameById(list, row));
}

}  // namespace

PasswordPromptDlg::PasswordPromptDlg(wxWindow* parent, int promptKind)
    : AppDialog(parent, wxID_ANY, "Password") {
    auto* prompt = new wxStaticText(this, IDC_PROMPT, "");
    edit_ = new wxTextCtrl(this, IDC_PASSWORD, "", wxDefaultPosition, wxSize(200, -1));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    // The password is typed and Enter answers: OK is the default button.
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(prompt, wxSizerFlags().Border(wxALL, 10));
    column->Add(edit_, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 10));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 10));
    SetSizer(column);

    // The texts by kind are set after the general translation, so they are the ones that stay; Fit
    // then measures the final prompt.
    TranslateTexts(IDD);
    SetTitle(wxString::FromUTF8(KindText(AppTables::PasswordCaptionList, promptKind, IDC_CAPTION_TEXTS)));
    prompt->SetLabel(
        wxString::FromUTF8(KindText(AppTables::PasswordPromptList, promptKind, IDC_PROMPT_TEXTS)));
    edit_->SetMaxLength(static_cast<unsigned long>(TextLimit(promptKind)));
    Fit();
    edit_->SetFocus();
}

// The toolkit calls this when OK is pressed, so Cancel leaves Password empty. The text is UTF-8
// and can hold more bytes than the edit's character limit.
bool PasswordPromptDlg::TransferDataFromWindow() {
    Password = std::string(edit_->GetValue().utf8_str());
    return true;
}
