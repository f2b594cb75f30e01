#pragma once
// The help window that F1, the Help buttons and the Help menu open: one
// window of the program that stands in for the system's help viewer. Beside
// the topic it shows the help file's contents, its index and a search
// through its pages; Back and Forward (Alt+Left, Alt+Right, Backspace) go
// through the topics seen, and the toolbar prints the topic shown. The help
// map is the help file's table of context numbers.
#include <wx/frame.h>

#include <filesystem>
#include <memory>

class ChmFile;
class HelpBrowser;
class wxHtmlHelpData;
class wxHtmlHelpWindow;
class wxHtmlWindow;

class HelpViewer : public wxFrame {
  public:
    // Opens (or brings forward) the help window at the topic of `rid`; a RID
    // without a topic opens the help file's first topic. RID 0 (Help Topics)
    // opens it at its first topic with the contents in front.
    static HelpViewer* Open(wxWindow* owner, int rid);
    // The window while it is open; null otherwise.
    static HelpViewer* Current();

    // The pane that shows the topic.
    wxHtmlWindow* Html() const;
    // The toolkit's help browser: toolbar, contents, index, search and topic.
    wxHtmlHelpWindow* Browser() const;

  private:
    HelpViewer(wxWindow* owner, const wxRect& placement);
    ~HelpViewer() override;
    void ShowRid(int rid);
    // The browser on the help file `file` read from `path` (null: an empty
    // browser), made again when the help file is another.
    void UseBook(const std::filesystem::path& path, const ChmFile* file);
    void OnCharHook(wxKeyEvent& event);

    // The lists of a window without a help file: empty.
    std::unique_ptr<wxHtmlHelpData> noBook_;
    HelpBrowser* browser_ = nullptr;
    std::filesystem::path book_;
    bool hasBook_ = false;
    // Where the window is when not maximised.
    wxRect normal_;
    // Whether the window was maximised while on screen: once it is closed the
    // window manager may have dropped the state before the window goes.
    bool maximized_ = false;
};

namespace Help {
// Makes F1, the Help buttons and the Help menu of every screen use the help
// map and the help window (the toolkit's help hooks).
void InstallHelpHooks();
// Reads what Help Topics lists (the help file's contents and index) at the
// next idle time, so that its first opening does not wait for it.
void ReadHelpTopicsWhenIdle();
}  // namespace Help
