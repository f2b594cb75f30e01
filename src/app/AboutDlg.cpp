#include "app/AboutDlg.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app/VersionText.h"
#include "ui/MessageService.h"

namespace {
const char* const kVersionFormat = "Pardex Ver. %s";

AboutDlg::Browser& BrowserOverride() {
    static AboutDlg::Browser browser;
    return browser;
}
}  // namespace

void AboutDlg::SetBrowser(Browser browser) {
    BrowserOverride() = std::move(browser);
}

// The link opens the page in the user's browser. Where none starts, the
// user is told so at once, with the address to type in; the toolkit would
// only keep its own message for later.
void AboutDlg::OpenLink() {
    bool opened = false;
    if (const Browser& browser = BrowserOverride()) {
        opened = browser(LinkAddress);
    } else {
        wxLogNull quiet;
        opened = wxLaunchDefaultBrowser(LinkAddress);
    }
    if (!opened) {
        // Appended rather than added: g++ 12 warns of a bounds fault in the
        // inlined addition that is not there.
        std::string text =
            "No web browser could be started to open the page.\n"
            "Open this address in a web browser:\n";
        text += LinkAddress;
        ShowMessage(text, {}, MsgStyle::Ok | MsgStyle::IconWarning);
    }
}

AboutDlg::AboutDlg(wxWindow* parent)
    : AppDialog(parent, wxID_ANY, "About Pardex", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    auto* column = new wxBoxSizer(wxVERTICAL);

    // The version line's own text is the format of the version line.
    auto* version = new wxStaticText(this, IDC_VERSION, kVersionFormat);
    wxFont big = GetFont();
    big.SetPixelSize(wxSize(0, 18));
    version->SetFont(big);

    auto* market = new wxStaticText(this, IDC_MARKET, "EXP");
    auto* product = new wxStaticText(this, IDC_PRODUCT, "ZT-610/640 Series Programming Software");
    auto* link = new wxHyperlinkCtrl(this, IDC_LINK, LinkAddress, LinkAddress);
    wxFont linkFont = big;
    linkFont.SetUnderlined(true);
    link->SetFont(linkFont);
    link->SetNormalColour(wxColour(0, 0, 255));
    auto* company = new wxStaticText(this, IDC_COMPANY, "Talvick");
    auto* year = new wxStaticText(this, IDC_YEAR, "Copyright (C) 2026");
    auto* rights = new wxStaticText(this, IDC_RIGHTS, "All rights reserved.");

    const auto flags = wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(version, flags);
    column->Add(market, flags);
    column->Add(product, flags);
    column->Add(link, flags);
    column->Add(company, flags);
    column->Add(year, flags);
    column->Add(rights, flags);
    column->Add(new wxButton(this, wxID_OK, "OK"), wxSizerFlags().Center().Border(wxALL, 10));
    // Translated by the base like every dialog, so F1 and the help census
    // know its controls; the version line and the address are the
    // program's own and stay as they are in every language.
    ScreenTranslation::KeepOwnText(version);
    ScreenTranslation::KeepOwnText(link);
    link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) { OpenLink(); });
    TranslateTexts(IDD);
    wxString line = kVersionFormat;
    line.Replace("%s", wxString(ProgramVersionText()), false);
    version->SetLabel(line);
    SetSizerAndFit(column);
}
