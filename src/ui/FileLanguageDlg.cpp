/*
 * Keeps the user's choice of language file and applies it on OK. path_ holds the full path, or is
 * empty for the program's own texts; the stored profile entry, the chooser and the Default button
 * each set it together with the shown label. No language is loaded until OnOK, which checks the
 * file's language, may ask for consent and then loads. The folder of the last choice is a static
 * shared by every chooser, so it outlasts each dialog.
 */
#include "ui/FileLanguageDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <system_error>

#include "image/FileUtil.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/MessageService.h"
#include "ui/UiUtil.h"

namespace fs = std::filesystem;

namespace {
// The length goes along with the pointer, so the view need not end in a null.
wxString Wx(std::string_view s) {
    return wxString::FromUTF8(s.data(), s.size());
}
std::string Utf8(const wxString& s) {
    return s.utf8_string();
}
// With the error code overload, a path that cannot be queried counts as no file instead of
// throwing.
bool IsExistingFile(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}
constexpr int kGarbleWarning = 33302;
}  // namespace

// ---- file chooser --------------------------------------------------------------------

LanguageFileChooser::LanguageFileChooser(wxWindow* parent, const wxString& filter)
    : wxFileDialog(parent, wxFileSelectorPromptStr, Wx(LastLanguagePath().string()), wxEmptyString, filter,
                   wxFD_OPEN | wxFD_FILE_MUST_EXIST) {}

int LanguageFileChooser::ShowModal() {
    const int result = wxFileDialog::ShowModal();
    // A cancel leaves the folder alone; choosing /lang/de.xml stores /lang.
    if (result == wxID_OK) LastLanguagePath() = fs::path(Utf8(GetPath())).parent_path();
    return result;
}

std::function<std::string(const fs::path&)>& LanguageFileChooser::Substitute() {
    // Returned by reference, so callers install a function by assigning to the result.
    static std::function<std::string(const fs::path&)> substitute;
    return substitute;
}

fs::path& LanguageFileChooser::LastLanguagePath() {
    static fs::path path;
    return path;
}

// ---- the dialog ------------------------------------------------------------------------

FileLanguageDlg::FileLanguageDlg(wxWindow* parent) : AppDialog(parent, wxID_ANY, "Language") {
    auto* caption = new wxStaticText(this, IDC_CAPTION, "Language File");
    // The fixed width survives later SetLabel calls, and a name too long for it is shortened in
    // the middle, so its ending stays readable.
    fileName_ = new wxStaticText(this, IDC_FILE_NAME, "", wxDefaultPosition, wxSize(260, -1),
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE);
    auto* select = new wxButton(this, IDC_SELECT_FILE, "Select File");
    defaultButton_ = new wxButton(this, IDC_DEFAULT, "Default");
    auto* help = new wxButton(this, IDC_HELP, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    auto* ok = new wxButton(this, IDC_OK, "OK");
    auto* cancel = new wxButton(this, IDC_CANCEL, "Cancel");

    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileRow->Add(caption, wxSizerFlags().CenterVertical().Border(wxRIGHT, 8));
    fileRow->Add(fileName_, wxSizerFlags(1).CenterVertical());
    auto* choose = new wxBoxSizer(wxHORIZONTAL);
    choose->AddStretchSpacer();
    choose->Add(select, wxSizerFlags().Border(wxRIGHT, 6));
    choose->Add(defaultButton_);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(help);
    buttons->AddStretchSpacer();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(cancel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(fileRow, wxSizerFlags().Expand().Border(wxALL, 10));
    column->Add(choose, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, &FileLanguageDlg::OnOK, this, IDC_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, IDC_CANCEL);
    Bind(wxEVT_BUTTON, &FileLanguageDlg::OnSelectFile, this, IDC_SELECT_FILE);
    Bind(wxEVT_BUTTON, &FileLanguageDlg::OnDefault, this, IDC_DEFAULT);
    // Comes last because it writes to fileName_ and reads defaultButton_, which must exist by
    // then.
    OnInitDialog();
}

void FileLanguageDlg::OnInitDialog() {
    // Must precede OnDefault, which copies whatever caption the Default button has at that moment.
    TranslateTexts(IDD);
    const fs::path stored = fs::path(GetProfileString("LanguageFilePath", "Language", ""));
    if (IsExistingFile(stored)) {
        ShowChosen(stored);
    } else {
        // OnDefault ignores its event, so a blank one will do.
        wxCommandEvent none;
        OnDefault(none);
    }
}

// Sets path and label together so they cannot disagree: /lang/de.xml is kept whole but shown as
// de.xml.
void FileLanguageDlg::ShowChosen(const fs::path& path) {
    path_ = path;
    fileName_->SetLabel(Wx(path.filename().string()));
}

void FileLanguageDlg::OnDefault(wxCommandEvent&) {
    // The Default button's caption as shown, without its mnemonic.
    fileName_->SetLabel(Wx(LangTable::PrintTextForRID(Utf8(defaultButton_->GetLabel()))));
    path_.clear();
}

void FileLanguageDlg::OnSelectFile(wxCommandEvent&) {
    const fs::path chosen = fs::path(BrowseLanguageFile("Language XML file(*.xml)|*.xml|"));
    // A cancelled chooser gives an empty path, which fails this test, so the earlier choice stays.
    if (IsExistingFile(chosen)) ShowChosen(chosen);
}

std::string FileLanguageDlg::BrowseLanguageFile(const std::string& filter) {
    // An empty std::function tests false. The substitute bypasses ShowModal, so the folder is
    // remembered here as well.
    if (const auto& substitute = LanguageFileChooser::Substitute()) {
        std::string chosen = substitute(LanguageFileChooser::LastLanguagePath());
        if (!chosen.empty()) LanguageFileChooser::LastLanguagePath() = fs::path(chosen).parent_path();
        return chosen;
    }
    // wxWidgets reads the filter as description|pattern pairs, so the filter passed in must end
    // with a bar for this second pair to join on.
    LanguageFileChooser chooser(this, Wx(filter + "All files(*.*)|*"));
    if (chooser.ShowModal() != wxID_OK) return {};
    return Utf8(chooser.GetPath());
}

void FileLanguageDlg::OnOK(wxCommandEvent&) {
    std::string language = Lang::ReadXmlLang(path_);
    if (language.empty()) {
        // Not loadable: say why, and keep the language in force.
        std::string error;
        Lang::LoadLanguage(path_, &error);
        ShowMessage(error, Utf8(GetTitle()), MsgStyle::Ok | MsgStyle::IconWarning);
        EndModal(wxID_CANCEL);
        return;
    }
    // The question appears only for an unsuitable language, and before loading, so declining
    // leaves nothing to undo.
    if (!Lang::LanguageSuitsSystem(language) &&
        ShowMessage(GetRIDText(kGarbleWarning), Utf8(GetTitle()),
                    MsgStyle::OkCancel | MsgStyle::IconInformation) != MsgAnswer::Ok) {
        EndModal(wxID_CANCEL);
        return;
    }
    std::string error;
    if (!Lang::LoadLanguage(path_, &error)) {
        ShowMessage(error, Utf8(GetTitle()), MsgStyle::Ok | MsgStyle::IconWarning);
        EndModal(wxID_CANCEL);
        return;
    }
    // Reached only after a successful load; the earlier exits give wxID_CANCEL, which Run reports
    // as false.
    EndModal(wxID_OK);
}

bool FileLanguageDlg::Run(wxWindow* parent) {
    FileLanguageDlg dialog(parent);
    return dialog.ShowModal() == wxID_OK;
}
