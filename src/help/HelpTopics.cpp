#include "help/HelpTopics.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/hashmap.h>
#include <wx/html/winpars.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <memory>

#include "help/HelpFileSystem.h"
#include "help/HelpMap.h"
#include "language/Language.h"
#include "ui/TextExtentMemo.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"

namespace {
constexpr int kMainDialog = 101;

// Holds the view's place until the view is built; it never takes the focus
// from the window's controls, but a click builds the view and focuses it as
// a click on the view would.
class BlankPage : public wxWindow {
  public:
    using wxWindow::wxWindow;
    bool AcceptsFocus() const override { return false; }
};

// The measuring side of the window's own DC while a page is parsed: the
// parser measures every word it meets, and the toolkit shapes the text anew
// each time, which made the first page of a help topic cost more than the
// rest of the window. Each distinct word is measured once per font by the
// window's DC; a repeated word takes the same figures. Everything the parser
// asks of a DC goes to the window's DC.
class WordExtentDCImpl : public wxGCDCImpl {
  public:
    WordExtentDCImpl(wxDC* owner, wxDC& window) : wxGCDCImpl(owner), window_(window) {
        SetFont(window.GetFont());
    }

    void SetFont(const wxFont& font) override {
        wxGCDCImpl::SetFont(font);
        window_.SetFont(font);
    }
    wxCoord GetCharHeight() const override { return window_.GetCharHeight(); }
    wxCoord GetCharWidth() const override { return window_.GetCharWidth(); }
    wxSize GetPPI() const override { return window_.GetPPI(); }
    double GetContentScaleFactor() const override { return window_.GetContentScaleFactor(); }
    void DoGetSize(int* width, int* height) const override { window_.GetSize(width, height); }
    void DoGetSizeMM(int* width, int* height) const override { window_.GetSizeMM(width, height); }
    int GetDepth() const override { return window_.GetDepth(); }
    void DoGetFontMetrics(int* height, int* ascent, int* descent, int* internalLeading, int* externalLeading,
                          int* averageWidth) const override {
        const wxFontMetrics m = window_.GetFontMetrics();
        if (height) *height = m.height;
        if (ascent) *ascent = m.ascent;
        if (descent) *descent = m.descent;
        if (internalLeading) *internalLeading = m.internalLeading;
        if (externalLeading) *externalLeading = m.externalLeading;
        if (averageWidth) *averageWidth = m.averageWidth;
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override {
        return window_.GetPartialTextExtents(text, widths);
    }
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* font) const override {
        const TextExtentMemo::Extent& e =
            extents_.Get(font ? *font : GetFont(), window_.GetContentScaleFactor(), text,
                         [&](TextExtentMemo::Extent& fresh) {
                             window_.GetTextExtent(text, &fresh.width, &fresh.height, &fresh.descent,
                                                   &fresh.leading, font);
                         });
        if (x) *x = e.width;
        if (y) *y = e.height;
        if (descent) *descent = e.descent;
        if (externalLeading) *externalLeading = e.leading;
    }

  private:
    wxDC& window_;
    mutable TextExtentMemo extents_;
};

class WordExtentDC : public wxDC {
  public:
    explicit WordExtentDC(wxDC& window) : wxDC(new WordExtentDCImpl(this, window)) {}
};

// The view's parser: it parses through a WordExtentDC wrapped round the DC
// the window gives it for each page.
class WordExtentParser : public wxHtmlWinParser {
  public:
    using wxHtmlWinParser::wxHtmlWinParser;

    void InitParser(const wxString& source) override {
        // The window parses with its pixel scale and a font scale of one.
        window_ = GetDC();
        if (window_) {
            dc_ = std::make_unique<WordExtentDC>(*window_);
            SetDC(dc_.get(), GetPixelScale(), 1.0);
        }
        wxHtmlWinParser::InitParser(source);
    }
    void DoneParser() override {
        wxHtmlWinParser::DoneParser();
        // The parser is left with the window's DC, as the window gave it.
        if (dc_) SetDC(window_, GetPixelScale(), 1.0);
        dc_.reset();
    }

  private:
    wxDC* window_ = nullptr;
    std::unique_ptr<WordExtentDC> dc_;
};
}  // namespace

// ---- the view -------------------------------------------------------------------

HelpHtmlView::HelpHtmlView(wxWindow* parent, wxWindowID id) {
    // The parser is replaced before the window parses its first (blank) page.
    delete m_Parser;
    m_Parser = new WordExtentParser(this);
    m_Parser->SetFS(m_FS);
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO | wxBORDER_NONE);
    // A page is laid out as soon as it is asked for, often before the window
    // has its final size: until the view is first drawn, the page laid out
    // again for a new size keeps the section it was opened at on top.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        wxHtmlWindow::OnSize(event);
        if (!drawn_ && !GetOpenedAnchor().empty()) ScrollToAnchor(GetOpenedAnchor());
    });
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        drawn_ = true;
        event.Skip();
    });
    Help::InstallFileSystem();
    // The window's creation has already shown the blank page (about:blank).
    Bind(wxEVT_KEY_DOWN, &HelpHtmlView::OnKeyDown, this);
    Bind(wxEVT_HTML_LINK_CLICKED, [this](wxHtmlLinkEvent& event) {
        if (!FollowLink(event.GetLinkInfo())) event.Skip();
    });
}

bool HelpHtmlView::HelpFileReadable(const wxString& url) {
    // A help file that cannot be read is logged once, never a message at
    // each focus change.
    return Help::OpenHelpFile(std::filesystem::path(
               wxFileSystem::URLToFileName(url.BeforeFirst('#')).GetFullPath().utf8_string())) != nullptr;
}

bool HelpHtmlView::Navigate(const wxString& url) {
    // A help file that cannot be read leaves the page.
    if (!HelpFileReadable(url)) return false;
    wxLogNull quiet;
    // Another section of the page shown only scrolls.
    const int hash = url.Find('#', true);
    const wxString anchor = hash == wxNOT_FOUND ? wxString() : url.Mid(hash + 1);
    if (!anchor.empty() && anchor.find_first_of("/:") == wxString::npos &&
        url.Left(hash) == GetOpenedPage() && ScrollToAnchor(anchor)) {
        currentUrl_ = url;
        return true;
    }
    if (!LoadPage(url)) {
        Help::Log("Help topic \"" + url.utf8_string() + "\" is not in the help file.");
        return false;
    }
    ++loads_;
    currentUrl_ = GetOpenedPage().empty() ? url : GetOpenedPage();
    if (!GetOpenedAnchor().empty()) currentUrl_ += "#" + GetOpenedAnchor();
    return true;
}

bool HelpHtmlView::FollowLink(const wxHtmlLinkInfo& link) {
    const wxString href = link.GetHref();
    if (href.StartsWith("#")) return false;  // an anchor on this page
    wxFileSystem fs;
    fs.ChangePathTo(GetOpenedPage());
    std::unique_ptr<wxFSFile> file(fs.OpenFile(href));
    if (!file) return true;  // a link outside the help file goes nowhere
    Navigate(file->GetLocation());
    return true;
}

void HelpHtmlView::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Enter, Esc and F5 never act on the page.
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE || key == WXK_F5) return;
    event.Skip();
}

// ---- the pane ---------------------------------------------------------------------

HelpTopicsPane::HelpTopicsPane() {
    Help::Map();  // built with the first help pane
}

void HelpTopicsPane::BuildControls() {
    // An html view costs the start of the program a good deal and shows
    // nothing until there is a page: a blank page of the view's colour holds
    // its place until the first page, or until the view is asked for.
    blank_ = new BlankPage(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    blank_->SetBackgroundColour(BlankPageColour());
    blank_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { CallAfter([this] { View()->SetFocus(); }); });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(blank_, 1, wxEXPAND);
    sizer->SetMinSize(wxSize(120, 80));
    SetSizer(sizer);
    Bind(wxEVT_CHAR_HOOK, &HelpTopicsPane::OnCharHook, this);
}

wxColour HelpTopicsPane::BlankPageColour() {
    // What an html view paints for a page without a background of its own.
    return *wxWHITE;
}

HelpHtmlView* HelpTopicsPane::View() {
    if (view_) return view_;
    view_ = new HelpHtmlView(this, IDC_VIEW);
    view_->SetCurrentURL(pendingUrl_);
    if (const auto& font = UiHooks::Current().applyScreenFont) font(*view_);
    if (blank_) {
        GetSizer()->Replace(blank_, view_);
        blank_->Destroy();
        blank_ = nullptr;
    }
    Layout();
    return view_;
}

const wxString& HelpTopicsPane::CurrentUrl() const {
    return view_ ? view_->GetCurrentURL() : pendingUrl_;
}

bool HelpTopicsPane::NavigateTo(const wxString& url) {
    // No view is built while there is no page to show.
    if (!view_ && !HelpHtmlView::HelpFileReadable(url)) return false;
    return View()->Navigate(url);
}

bool HelpTopicsPane::OnInitDialog() {
    PaneBaseDlg::OnInitDialog();
    if (const auto& font = UiHooks::Current().applyScreenFont) font(*this);
    UiUtil::TranslateWindowTexts(this, IDD);
    ShowTopicForRID(MakeRID(0, kMainDialog, 0), kMainDialog);
    return true;
}

void HelpTopicsPane::ShowTopicForRID(int rid, int dialogId) {
    const wxString url = Help::TopicUrl(Help::BuildHelpLocation(rid, dialogId));
    if (url.empty() || url == CurrentUrl()) return;
    if (view_)
        view_->SetCurrentURL(url);
    else
        pendingUrl_ = url;
    if (!IsShownOnScreen()) return;
    // The first page too is laid out at once: the window's first paint shows
    // it, and the pane is painted once rather than blank and then again.
    NavigateTo(url);
}

void HelpTopicsPane::SyncTopicForRID(int rid) {
    const wxString url = Help::TopicUrl(Help::BuildHelpLocation(rid, kMainDialog));
    if (url.empty() || url == CurrentUrl()) return;
    NavigateTo(url);
}

void HelpTopicsPane::ReloadTopic() {
    if (!IsShownOnScreen() || CurrentUrl().empty()) return;
    NavigateTo(CurrentUrl());
}

void HelpTopicsPane::OnCharHook(wxKeyEvent& event) {
    if (!keysEnabled_) return;
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE) && !event.HasAnyModifiers())
        return;
    if (Help::HandlePaneKey(event, this)) return;
    event.Skip();
}

namespace Help {

std::function<bool(wxWindow*)>& ImageEditorKey() {
    static std::function<bool(wxWindow*)> key;
    return key;
}

bool HandlePaneKey(wxKeyEvent& event, wxWindow* pane) {
    const int key = event.GetKeyCode();
    if ((key == WXK_F2 || key == WXK_F4) && !event.HasAnyModifiers()) {
        PaneHost* host = MainPaneHost();
        if (PaneBaseDlg* selector = host ? host->PaneSelector() : nullptr) {
            if (key == WXK_F2)
                selector->SelectNext();
            else
                selector->SelectPrevious();
        }
        return true;
    }
    if (key == WXK_F9 && event.GetModifiers() == wxMOD_SHIFT && ImageEditorKey())
        return ImageEditorKey()(pane);
    return false;
}

}  // namespace Help
