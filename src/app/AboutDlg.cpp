#include "app/AboutDlg.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/VersionText.h"

namespace {
const char* const kVersionFormat = "Pardex Ver. %s";
}  // namespace

CAbout::CAbout(wxWindow* parent)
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
    // know its controls; a language's version format is used only where it
    // has the place of the number (it is never a printf format).
    TranslateTexts(IDD);
    wxString line = version->GetLabel();
    if (!line.Contains("%s")) line = kVersionFormat;
    line.Replace("%s", wxString(ProgramVersionText()), false);
    version->SetLabel(line);
    SetSizerAndFit(column);
}
