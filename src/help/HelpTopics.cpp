#include "help/HelpTopics.h"

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include "help/HelpFileSystem.h"
#include "help/HelpMap.h"
#include "language/Language.h"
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
}  // namespace

// ---- the view -------------------------------------------------------------------

CHelpHtmlView::CHelpHtmlView(wxWindow* parent, wxWindowID id)
    : wxHtmlWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO | wxBORDER_NONE) {
    Help::InstallFileSystem();
    // The window's creation has already shown the blank page (about:blank).
    Bind(wxEVT_KEY_DOWN, &CHelpHtmlView::OnKeyDown, this);
    Bind(wxEVT_HTML_LINK_CLICKED, [this](wxHtmlLinkEvent& event) {
        if (!FollowLink(event.GetLinkInfo())) event.Skip();
    });
}

bool CHelpHtmlView::HelpFileReadable(const wxString& url) {
    // A help file that cannot be read is logged once, never a message at
    // each focus change.
    return Help::OpenHelpFile(std::filesystem::path(
               wxFileSystem::URLToFileName(url.BeforeFirst('#')).GetFullPath().utf8_string())) != nullptr;
}

bool CHelpHtmlView::Navigate(const wxString& url) {
    // A help file that cannot be read leaves the page.
    if (!HelpFileReadable(url)) return false;
    wxLogNull quiet;
    // Another section of the page shown only scrolls.
    const int hash = url.Find('#', true);
    const wxString anchor = hash == wxNOT_FOUND ? wxString() : url.Mid(hash + 1);
    if (!anchor.empty() && anchor.find_first_of("/:") == wxString::npos && url.Left(hash) == GetOpenedPage() &&
        ScrollToAnchor(anchor)) {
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

bool CHelpHtmlView::FollowLink(const wxHtmlLinkInfo& link) {
    const wxString href = link.GetHref();
    if (href.StartsWith("#")) return false;  // an anchor on this page
    wxFileSystem fs;
    fs.ChangePathTo(GetOpenedPage());
    std::unique_ptr<wxFSFile> file(fs.OpenFile(href));
    if (!file) return true;  // a link outside the help file goes nowhere
    Navigate(file->GetLocation());
    return true;
}

void CHelpHtmlView::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Enter, Esc and F5 never act on the page.
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE || key == WXK_F5) return;
    event.Skip();
}

// ---- the pane ---------------------------------------------------------------------

CHelpTopics::CHelpTopics() {
    Help::Map();  // built with the first help pane
}

void CHelpTopics::BuildControls() {
    // An html view costs the start of the program a good deal and shows
    // nothing until there is a page: a blank page of the view's colour holds
    // its place until the first page, or until the view is asked for.
    blank_ = new BlankPage(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    blank_->SetBackgroundColour(BlankPageColour());
    blank_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
        CallAfter([this] { View()->SetFocus(); });
    });
    blank_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(blank_);
        if (firstPagePending_) CallAfter([this] { ShowPendingFirstPage(); });
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(blank_, 1, wxEXPAND);
    sizer->SetMinSize(wxSize(120, 80));
    SetSizer(sizer);
    Bind(wxEVT_CHAR_HOOK, &CHelpTopics::OnCharHook, this);
}

wxColour CHelpTopics::BlankPageColour() {
    // What an html view paints for a page without a background of its own.
    return *wxWHITE;
}

CHelpHtmlView* CHelpTopics::View() {
    if (view_) return view_;
    view_ = new CHelpHtmlView(this, IDC_VIEW);
    view_->SetCurrentURL(pendingUrl_);
    if (const auto& font = UiHooks::Current().applyScreenFont) font(*view_);
    if (blank_) {
        GetSizer()->Replace(blank_, view_);
        blank_->Destroy();
        blank_ = nullptr;
    }
    Layout();
    // Whoever asks for the view sees the page that was waiting for it.
    if (firstPagePending_) {
        firstPagePending_ = false;
        view_->Navigate(pendingUrl_);
    }
    return view_;
}

void CHelpTopics::ShowPendingFirstPage() {
    if (firstPagePending_ && IsShownOnScreen()) NavigateTo(pendingUrl_);
}

const wxString& CHelpTopics::CurrentUrl() const {
    return view_ ? view_->GetCurrentURL() : pendingUrl_;
}

bool CHelpTopics::NavigateTo(const wxString& url) {
    // This page takes the place of one still waiting to be shown.
    firstPagePending_ = false;
    // No view is built while there is no page to show.
    if (!view_ && !CHelpHtmlView::HelpFileReadable(url)) return false;
    return View()->Navigate(url);
}

bool CHelpTopics::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    if (const auto& font = UiHooks::Current().applyScreenFont) font(*this);
    UiUtil::TranslateWindowTexts(this, IDD);
    ShowTopicForRID(MakeRID(0, kMainDialog, 0), kMainDialog);
    return true;
}

void CHelpTopics::ShowTopicForRID(int rid, int dialogId) {
    const wxString url = Help::TopicUrl(Help::BuildHelpLocation(rid, dialogId));
    if (url.empty() || url == CurrentUrl()) return;
    if (view_)
        view_->SetCurrentURL(url);
    else
        pendingUrl_ = url;
    if (!IsShownOnScreen()) return;
    // Laying out a page takes longer than drawing the rest of the window: the
    // first page waits until the window has been drawn as it stands now.
    if (!view_) {
        firstPagePending_ = true;
        if (blank_) blank_->Refresh();
        return;
    }
    NavigateTo(url);
}

void CHelpTopics::SyncTopicForRID(int rid) {
    const wxString url = Help::TopicUrl(Help::BuildHelpLocation(rid, kMainDialog));
    if (url.empty() || url == CurrentUrl()) return;
    NavigateTo(url);
}

void CHelpTopics::ReloadTopic() {
    if (!IsShownOnScreen() || CurrentUrl().empty()) return;
    NavigateTo(CurrentUrl());
}

void CHelpTopics::OnCharHook(wxKeyEvent& event) {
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
        if (HPainBaseDlg* selector = host ? host->PaneSelector() : nullptr) {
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
