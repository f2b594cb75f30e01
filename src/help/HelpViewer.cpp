#include "help/HelpViewer.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <vector>

#include "help/HelpFileSystem.h"
#include "help/HelpMap.h"
#include "profile/SettingsFile.h"
#include "ui/AppDialog.h"
#include "ui/HtmlText.h"
#include "ui/UiHooks.h"
#include "ui/WindowPlacement.h"

namespace {

// Scrolls the page shown so that its section `anchor` begins at the top of
// the view. A page too short below the section for that (the last items of
// a window) gets blank lines at its end: scrolled to its end, the view began
// with the items before the section, and F1 seemed to answer for those.
void ScrollToSection(wxHtmlWindow& html, const wxString& anchor) {
    auto section = [&]() -> const wxHtmlCell* {
        const wxHtmlContainerCell* page = html.GetInternalRepresentation();
        return page ? page->Find(wxHTML_COND_ISANCHOR, &anchor) : nullptr;
    };
    const wxHtmlCell* cell = section();
    for (int round = 0; cell && round < 4; ++round) {
        const int below = html.GetInternalRepresentation()->GetHeight() - cell->GetAbsPos().y;
        const int missing = html.GetClientSize().y - below;
        if (missing <= 0) break;
        wxString room;
        for (int line = 0; line <= missing / std::max(1, html.GetCharHeight()); ++line) room += "<br>&nbsp;";
        html.AppendToPage(room);
        cell = section();
    }
    int unitX = 0, unitY = 0;
    html.GetScrollPixelsPerUnit(&unitX, &unitY);
    if (cell && unitY > 0) html.Scroll(-1, cell->GetAbsPos().y / unitY);
}

// Scrolls the page shown to its section, when it was opened at one.
void ScrollToOpenedSection(wxHtmlWindow& html) {
    if (const wxString anchor = html.GetOpenedAnchor(); !anchor.empty()) ScrollToSection(html, anchor);
}

}  // namespace

// The toolkit's help browser, with what the help window asks of it beyond
// its own toolbar and lists.
class HelpBrowser : public wxHtmlHelpWindow {
  public:
    // Made at the size it is to have: the lists and the topic are split
    // once, at that size. Made on `unlisted` (no book) and then given the
    // book's `data`: made on the book, the toolkit sizes the index list by
    // measuring every one of its entries, most of what an opening cost.
    HelpBrowser(wxWindow* parent, const wxSize& size, wxHtmlHelpData* data, wxHtmlHelpData* unlisted)
        : wxHtmlHelpWindow(unlisted) {
        // The lists take a third of the window; the topic the rest.
        GetCfgData().sashpos = 270;
        Create(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL | wxNO_BORDER,
               wxHF_TOOLBAR | wxHF_FLAT_TOOLBAR | wxHF_CONTENTS | wxHF_INDEX | wxHF_SEARCH | wxHF_PRINT |
                   wxHF_MERGE_BOOKS);
        m_Data = data;
        RefreshLists();
        SizeIndexList();
        // As the toolkit lays out its lists once they are filled.
        if (m_NavigPan && m_NavigPan->GetSizer()) {
            m_NavigPan->GetSizer()->SetSizeHints(m_NavigPan);
            m_NavigPan->Layout();
        }
        // One help file: nothing to choose the books to search from.
        if (m_SearchChoice) m_SearchChoice->Hide();
        // A search shows a progress window over the help window; when it
        // goes the window manager gives the keyboard to no window: the help
        // window takes it back, in the box of the word searched.
        auto searched = [this](wxCommandEvent& event) {
            event.Skip();
            CallAfter([this] {
                wxGetTopLevelParent(this)->Raise();
                if (m_SearchText) m_SearchText->SetFocus();
            });
        };
        Bind(wxEVT_TEXT_ENTER, searched, wxID_HTML_SEARCHTEXT);
        Bind(wxEVT_BUTTON, searched, wxID_HTML_SEARCHBUTTON);
        // The toolbar's Back and Forward go as the keys do.
        Bind(wxEVT_TOOL, [this](wxCommandEvent&) { GoBack(); }, wxID_HTML_BACK);
        Bind(wxEVT_TOOL, [this](wxCommandEvent&) { GoForward(); }, wxID_HTML_FORWARD);
    }

    // Back and Forward through the topics seen. The contents mark the topic
    // they come to: the toolkit marks only a page opened without a section,
    // and F1 opens its topics at the control's section.
    void GoBack() {
        if (GetHtmlWindow()->HistoryBack()) CameTo();
    }
    void GoForward() {
        if (GetHtmlWindow()->HistoryForward()) CameTo();
    }

    // The index list's least size as the toolkit works it out, ten rows of
    // its text high at most and three at least, without measuring every
    // entry for a width that its least width (given by the toolkit as it
    // fills the list) replaces anyway.
    void SizeIndexList() {
        if (!m_IndexList || m_IndexList->GetMinWidth() == wxDefaultCoord) return;
        int rowHeight = 0;
        m_IndexList->GetTextExtent("X", nullptr, &rowHeight);
        const int rows = std::clamp(static_cast<int>(m_IndexList->GetCount()), 3, 10);
        m_IndexList->SetMinSize(wxSize(m_IndexList->GetMinWidth(), (rowHeight + 4) * rows));
    }

    // Lays out the pages of the lists now: until the toolkit sizes them,
    // the contents keep the size they were made with, too small for their
    // scroll bars.
    void LayOutPages() {
        if (!m_NavigNotebook) return;
        for (std::size_t i = 0; i < m_NavigNotebook->GetPageCount(); ++i) {
            wxWindow* page = m_NavigNotebook->GetPage(i);
            page->SetSize(m_NavigNotebook->GetClientSize());
            page->Layout();
        }
    }

    // Lists the whole index: the browser leaves a long index empty until a
    // word is looked up in it.
    void ListWholeIndex() {
        if (!m_IndexList || !m_IndexList->IsEmpty() || GetData()->GetIndexArray().empty()) return;
        wxCommandEvent all(wxEVT_BUTTON, wxID_HTML_INDEXBUTTONALL);
        all.SetEventObject(this);
        ProcessWindowEvent(all);
        // Listing it shows its first entry: not a page the user went to.
        GetHtmlWindow()->HistoryClear();
    }

    // Marks the entry of the page `url` (without its section) in the
    // contents, without opening the page again, which would lose the section.
    void MarkInContents(const wxString& url) {
        if (!m_ContentsBox) return;
        // The tree holds the entries of the contents in their order, the
        // book's own entry left out.
        std::vector<wxTreeItemId> items;
        std::vector<wxTreeItemId> stack{m_ContentsBox->GetRootItem()};
        while (!stack.empty()) {
            const wxTreeItemId item = stack.back();
            stack.pop_back();
            if (item != m_ContentsBox->GetRootItem()) items.push_back(item);
            std::vector<wxTreeItemId> children;
            wxTreeItemIdValue cookie;
            for (auto child = m_ContentsBox->GetFirstChild(item, cookie); child.IsOk();
                 child = m_ContentsBox->GetNextChild(item, cookie))
                children.push_back(child);
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
        const wxHtmlHelpDataItems& contents = GetData()->GetContentsArray();
        std::size_t n = 0;
        for (std::size_t i = 0; i < contents.size(); ++i) {
            if (contents[i].level == 0) continue;
            if (n >= items.size()) break;
            if (contents[i].GetFullPath() == url) {
                const bool update = m_UpdateContents;
                m_UpdateContents = false;
                m_ContentsBox->SelectItem(items[n]);
                m_ContentsBox->EnsureVisible(items[n]);
                m_UpdateContents = update;
                return;
            }
            ++n;
        }
    }

    // A topic shown anew by the history: marked in the contents, at its section.
    void CameTo() {
        MarkInContents(GetHtmlWindow()->GetOpenedPage());
        ScrollToOpenedSection(*GetHtmlWindow());
    }

    void ShowContentsPage() {
        if (m_NavigNotebook && m_ContentsBox) m_NavigNotebook->SetSelection(m_ContentsPage);
    }
    wxTreeCtrl* Contents() const { return m_ContentsBox; }
};

namespace {
HelpViewer* g_viewer = nullptr;


// The help file's root as a location of the program's file system, the
// folder of its pages: "file:///.../PardexWIN.chm#zthelp:/".
wxString BookRoot(const std::filesystem::path& path) {
    return wxFileSystem::FileNameToURL(wxFileName(wxString::FromUTF8(path.string()))) + "#" + Help::Protocol +
           ":/";
}

// The help file's contents and index, read through the program's file
// system, so the browser finds its pages where the help window does.
void AddBook(wxHtmlHelpData& data, const std::filesystem::path& path, const ChmFile& file) {
    const ChmProject project = file.Project();
    wxString start = wxString::FromUTF8(project.defaultTopic);
    start.Replace("\\", "/");
    const wxString root = BookRoot(path);
    static const char none[] = "";
    const wxFSFile book(new wxMemoryInputStream(none, 0), root, "text/plain", wxEmptyString, wxDateTime());
    // A help file without contents or index shows empty lists.
    wxLogNull quiet;
    data.AddBookParam(book, wxFONTENCODING_SYSTEM,
                      project.title.empty() ? wxString("Help") : wxString::FromUTF8(project.title),
                      wxString::FromUTF8(project.contents), wxString::FromUTF8(project.index), start, root);
}

// Where the window keeps its place between openings and runs of the
// program: "Position" and "Size" of its normal (not maximised) window, and
// "Maximize", as the screens keep theirs.
constexpr const char* kPlacementSection = "HelpWindow";
const wxSize kDefaultSize(900, 600);
const wxSize kLeastSize(400, 300);

// Where the window opens: where the user last left it, else centred on the
// window it opens over; wholly on the work area, room kept for the title
// bar the window manager adds. Given when the window is made: a place given
// later that equals the toolkit's first guess would not reach the window
// manager.
wxRect Placement(const wxWindow* owner) {
    constexpr int kTitleBarAllowance = 40;
    wxRect work = AppDialog::WorkAreaOf(owner);
    const wxRect around = owner && owner->IsShownOnScreen() ? owner->GetScreenRect() : work;
    work.height -= kTitleBarAllowance;
    const wxRect centred = AppDialog::KeepInside(
        wxRect(around.x + (around.width - kDefaultSize.x) / 2, around.y + (around.height - kDefaultSize.y) / 2,
               kDefaultSize.x, kDefaultSize.y),
        work);
    WindowPlacement::Rect kept{centred.x, centred.y, centred.width, centred.height};
    WindowPlacement::Restore(kept, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, kLeastSize.x,
                             kLeastSize.y, kPlacementSection);
    return {kept.left, kept.top, kept.width, kept.height};
}

// The contents and index of the help file at `path`, read once for as long
// as the file stays the same: reading the index takes a while, and the help
// window is made anew at each opening.
wxHtmlHelpData& BookData(const std::filesystem::path& path, const ChmFile& file) {
    struct Read {
        std::filesystem::path path;
        std::filesystem::file_time_type stamp{};
        std::uintmax_t size = 0;
        std::unique_ptr<wxHtmlHelpData> data;
    };
    static Read read;
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(path, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    if (!read.data || read.path != path || read.stamp != stamp || read.size != size) {
        read = {path, stamp, size, std::make_unique<wxHtmlHelpData>()};
        AddBook(*read.data, path, file);
    }
    return *read.data;
}

// Reads the help file's contents and index for Help Topics, once, at the
// first idle time: its first opening then only makes its window.
void ReadBookAtIdle(wxIdleEvent& event) {
    event.Skip();
    wxTheApp->Unbind(wxEVT_IDLE, &ReadBookAtIdle);
    const std::filesystem::path& path = Help::HelpFilePath();
    if (path.empty()) return;
    Help::InstallFileSystem();
    if (const ChmFile* file = Help::OpenHelpFile(path)) BookData(path, *file);
}

bool IsTextEntry(const wxWindow* window) {
    return dynamic_cast<const wxTextCtrl*>(window) || dynamic_cast<const wxComboBox*>(window);
}
}  // namespace

HelpViewer::HelpViewer(wxWindow* owner, const wxRect& placement)
    : wxFrame(owner, wxID_ANY, "Help", placement.GetPosition(), placement.GetSize(),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT) {
    Help::InstallFileSystem();
    SetSizer(new wxBoxSizer(wxVERTICAL));
    // Opened from a modal dialog, the window must take the user's input
    // while the dialog stays open.
    AppDialog::KeepOutOfModalGrab(*this);
    // ... and close by its close box, Alt+F4 or the window manager's Close:
    // while a modal dialog is open the toolkit ignores those for every
    // window but a dialog.
    SetExtraStyle(GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
    SetMinSize(kLeastSize);
    Bind(wxEVT_CHAR_HOOK, &HelpViewer::OnCharHook, this);
    // The place of the normal window, kept while it is maximised.
    normal_ = placement;
    auto keepNormal = [this](wxEvent& event) {
        event.Skip();
        // While the window manager frames a new window GTK passes it
        // through a client area of a pixel or two: not the user's size.
        const wxSize client = GetClientSize();
        if (IsShownOnScreen() && !IsMaximized() && !IsIconized() && client.x > 50 && client.y > 50)
            normal_ = GetRect();
        if (IsShownOnScreen()) maximized_ = IsMaximized();
    };
    Bind(wxEVT_SIZE, keepNormal);
    Bind(wxEVT_MOVE, keepNormal);
    Bind(wxEVT_MAXIMIZE, keepNormal);
}

HelpViewer::~HelpViewer() {
    if (g_viewer == this) g_viewer = nullptr;
    // However the window goes (closed, or with the program), the next one
    // opens where it was.
    WindowPlacement::Save(WindowPlacement::Rect{normal_.x, normal_.y, normal_.width, normal_.height},
                          WindowPlacement::FlagPosition | WindowPlacement::FlagSize, kPlacementSection);
    WriteProfileInt(kPlacementSection, "Maximize", maximized_ ? 1 : 0);
    // The browser reads its lists from the data until it is gone.
    DestroyChildren();
}

HelpViewer* HelpViewer::Current() {
    return g_viewer;
}

wxHtmlWindow* HelpViewer::Html() const {
    return browser_ ? browser_->GetHtmlWindow() : nullptr;
}

wxHtmlHelpWindow* HelpViewer::Browser() const {
    return browser_;
}

HelpViewer* HelpViewer::Open(wxWindow* owner, int rid) {
    if (!g_viewer) {
        wxWindow* top = owner ? wxGetTopLevelParent(owner) : nullptr;
        // A dialog may close before its help: the help belongs to the main window.
        while (top && top->GetParent()) top = wxGetTopLevelParent(top->GetParent());
        g_viewer = new HelpViewer(top, Placement(top));
        if (GetProfileInt(kPlacementSection, "Maximize", 0) == 1) {
            g_viewer->Maximize(true);
            g_viewer->maximized_ = true;
        }
    }
    g_viewer->ShowRid(rid);
    g_viewer->Show();
    g_viewer->Raise();
    return g_viewer;
}

void HelpViewer::UseBook(const std::filesystem::path& path, const ChmFile* file) {
    if (browser_ && book_ == path && hasBook_ == (file != nullptr)) return;
    if (browser_) browser_->Destroy();
    browser_ = nullptr;
    book_ = path;
    hasBook_ = file != nullptr;
    if (!noBook_) noBook_ = std::make_unique<wxHtmlHelpData>();
    browser_ = new HelpBrowser(this, GetClientSize(), file ? &BookData(path, *file) : noBook_.get(), noBook_.get());
    GetSizer()->Add(browser_, 1, wxEXPAND);
    Layout();
    browser_->LayOutPages();
    browser_->ListWholeIndex();
    // A page opened before the window is on screen is laid out again once
    // it has its size, which loses the place of the section it was opened at.
    wxHtmlWindow* html = browser_->GetHtmlWindow();
    html->Bind(wxEVT_SIZE, [this, html](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this, html] {
            if (!browser_ || browser_->GetHtmlWindow() != html) return;
            ScrollToOpenedSection(*html);
        });
    });
}

void HelpViewer::ShowRid(int rid) {
    const std::filesystem::path& path = Help::HelpFilePath();
    ChmFile* file = path.empty() ? nullptr : Help::OpenHelpFile(path);
    UseBook(path, file);
    auto unreadable = [&] {
        Html()->SetPage(
            "<html><body><p>The help file \"" +
            wxString::FromUTF8(HtmlEscape(path.empty() ? std::string(HelpFileName) : path.string())) +
            "\" cannot be read.</p></body></html>");
    };
    if (!file) return unreadable();
    HelpLocation location{path, ""};
    if (auto topic = Help::Map().Topic(rid)) location.topic = *topic;
    if (location.topic.empty() || !file->Contains(location.topic)) location.topic = file->DefaultTopic();
    if (location.topic.empty()) {
        Html()->SetPage("<html><body><p>No help topic for this item.</p></body></html>");
        return;
    }
    wxLogNull quiet;
    // The file lists the page but cannot give it: a damaged file (one cut
    // short, say), never an empty window.
    if (!Html()->LoadPage(Help::TopicUrl(location))) return unreadable();
    ScrollToOpenedSection(*Html());
    browser_->MarkInContents(Html()->GetOpenedPage());
    if (rid == 0) {
        browser_->ShowContentsPage();
        if (browser_->Contents()) browser_->Contents()->SetFocus();
    } else {
        Html()->SetFocus();
    }
}

void HelpViewer::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    wxHtmlWindow* html = Html();
    if (key == WXK_ESCAPE && !event.HasAnyModifiers()) {
        Close();
    } else if (html && event.GetModifiers() == wxMOD_ALT && (key == WXK_LEFT || key == WXK_RIGHT)) {
        if (key == WXK_LEFT)
            browser_->GoBack();
        else
            browser_->GoForward();
    } else if (html && key == WXK_BACK && !event.HasAnyModifiers() && !IsTextEntry(FindFocus())) {
        // Backspace goes back, as in the platform's viewers, except where
        // it deletes a letter of a word being typed.
        browser_->GoBack();
    } else {
        event.Skip();
    }
}

namespace Help {
void InstallHelpHooks() {
    auto& hooks = UiHooks::Current();
    hooks.hasHelpTopic = [](int rid) { return HasHelpTopic(rid); };
    hooks.openHelp = [](wxWindow* owner, int rid) { HelpViewer::Open(owner, rid); };
}

void ReadHelpTopicsWhenIdle() {
    if (!wxTheApp) return;
    wxTheApp->Unbind(wxEVT_IDLE, &ReadBookAtIdle);
    wxTheApp->Bind(wxEVT_IDLE, &ReadBookAtIdle);
}
}  // namespace Help
