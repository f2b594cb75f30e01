// The help window as a user works it, with real keys and clicks: its
// contents, its index, a search through its pages, and Back and Forward.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/printdlg.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

#include "HelpWinUtil.h"
#include "help/HelpFileSystem.h"
#include "help/HelpMap.h"
#include "help/HelpViewer.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "BuildPaths.h"

namespace {

// Rows of the program's table for pages of the test help file.
const HelpTopicRow kViewerRows[] = {
    {1010, "pardex\\Main\\Ch\\CH_CHANNEL.htm"},
    {1400, "pardex\\Main\\Zone\\ZONELIST.htm"},
    {6210000, "pardex\\Dialog621.htm"},
};

class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Help::UseTopicRows(kViewerRows);
        Help::SetHelpFilePath(BuildPaths::HelpFixture());
    }
    void TearDown() override {
        if (HelpViewer* viewer = HelpViewer::Current()) viewer->Destroy();
        ProcessQueued();
        Help::CloseHelpFiles();
    }

    // Opens the help window as F1 (or Help Topics, RID 0) does and waits
    // until it has the keyboard.
    HelpViewer* Open(int rid) {
        HelpViewer* viewer = HelpViewer::Open(frame_.frame, rid);
        WaitLaidOut(viewer);
        WaitActive(*viewer);
        return viewer;
    }
    static wxWindow* Part(HelpViewer* viewer, int id) { return viewer->Browser()->FindWindow(id); }
    static wxNotebook* Tabs(HelpViewer* viewer) {
        return dynamic_cast<wxNotebook*>(Part(viewer, wxID_HTML_NOTEBOOK));
    }
    // The page shown, as its path in the help file ("/pardex/Dialog621.htm").
    static std::string Page(HelpViewer* viewer) {
        const std::string url = viewer->Html()->GetOpenedPage().utf8_string();
        const auto at = url.find(":/", url.find("#zthelp"));
        return at == std::string::npos ? url : url.substr(at + 1);
    }
    static bool Shows(HelpViewer* viewer, const std::string& page) {
        return RealInput::WaitFor([&] { return Page(viewer) == page; });
    }
    // Clicks the tab of page `page` of the lists.
    static void ClickTab(HelpViewer* viewer, int page) {
        wxNotebook* tabs = Tabs(viewer);
        for (int y = 2; y < 60; y += 4)
            for (int x = 2; x < tabs->GetClientSize().x; x += 4)
                if (tabs->HitTest(wxPoint(x, y)) == page) {
                    ClickAt(tabs, wxPoint(x + 6, y + 4));
                    RealInput::WaitFor([&] { return tabs->GetSelection() == page; });
                    return;
                }
    }
    static std::vector<std::string> Rows(wxListBox* list) {
        std::vector<std::string> rows;
        for (unsigned i = 0; i < list->GetCount(); ++i) rows.push_back(list->GetString(i).Strip().utf8_string());
        return rows;
    }

    TestFrame frame_;
};

// A point inside the tool `id` of the toolbar (the toolkit does not say
// where its tools are).
GtkToolbar* FindGtkToolbar(GtkWidget* widget) {
    if (GTK_IS_TOOLBAR(widget)) return GTK_TOOLBAR(widget);
    GtkToolbar* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child && !found; child = child->next)
            found = FindGtkToolbar(GTK_WIDGET(child->data));
        g_list_free(children);
    }
    return found;
}

wxPoint ToolPoint(wxToolBar* tools, int id) {
    GtkWidget* widget = tools->GetHandle();
    GtkToolbar* bar = FindGtkToolbar(widget);
    if (!bar || tools->GetToolPos(id) == wxNOT_FOUND) return {};
    GtkToolItem* item = gtk_toolbar_get_nth_item(bar, tools->GetToolPos(id));
    if (!item) return {};
    GtkAllocation size;
    gtk_widget_get_allocation(GTK_WIDGET(item), &size);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(GTK_WIDGET(item), widget, size.width / 2, size.height / 2, &x, &y);
    return {x, y};
}

wxTreeItemId ChildNamed(wxTreeCtrl* tree, wxTreeItemId parent, const wxString& name) {
    wxTreeItemIdValue cookie;
    for (auto child = tree->GetFirstChild(parent, cookie); child.IsOk(); child = tree->GetNextChild(parent, cookie))
        if (tree->GetItemText(child) == name) return child;
    return {};
}

// Help Topics opens the first topic with the contents in front: the contents
// file's entries, the one shown marked; a click or the arrow keys open an
// entry's page.
TEST_F(HelpViewerTest, TheContentsListTheFilesTopicsAndOpenThemByClickAndKeys) {
    HelpViewer* viewer = Open(0);
    EXPECT_TRUE(Shows(viewer, "/pardex/Help/GETSTARTED.htm"));
    EXPECT_EQ(Tabs(viewer)->GetSelection(), 0);
    wxTreeCtrl* tree = viewer->Browser()->GetTreeCtrl();
    ASSERT_TRUE(tree);
    const wxTreeItemId root = tree->GetRootItem();
    std::vector<std::string> entries;
    wxTreeItemIdValue cookie;
    for (auto item = tree->GetFirstChild(root, cookie); item.IsOk(); item = tree->GetNextChild(root, cookie))
        entries.push_back(tree->GetItemText(item).utf8_string());
    EXPECT_EQ(entries, (std::vector<std::string>{"Getting started", "Main window", "Dialog 621"}));
    const wxTreeItemId folder = ChildNamed(tree, root, "Main window");
    ASSERT_TRUE(folder.IsOk());
    EXPECT_EQ(tree->GetChildrenCount(folder, false), 3u);
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "Getting started");

    const wxTreeItemId dialog = ChildNamed(tree, root, "Dialog 621");
    wxRect at;
    ASSERT_TRUE(tree->GetBoundingRect(dialog, at, true));
    ClickAt(tree, wxPoint(at.x + at.width / 2, at.y + at.height / 2));
    EXPECT_TRUE(Shows(viewer, "/pardex/Dialog621.htm"));

    // Up to the folder, open it, down to its first page.
    ASSERT_TRUE(RealInput::WaitFor([&] { return wxWindow::FindFocus() == tree; }));
    RealInput::Key(WXK_UP);
    RealInput::Key(WXK_RIGHT);
    RealInput::Key(WXK_DOWN);
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Ch/CH_CHANNEL.htm"));
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "Channel");
}

// F1 marks the topic it opens in the contents, and opens it at its section.
TEST_F(HelpViewerTest, F1MarksItsTopicInTheContents) {
    HelpViewer* viewer = Open(1400);
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Zone/ZONELIST.htm"));
    wxTreeCtrl* tree = viewer->Browser()->GetTreeCtrl();
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "Group list");
}

// The index lists its keywords; a word typed into it keeps the keywords
// that hold it and opens the first; a keyword picked opens its page.
TEST_F(HelpViewerTest, TheIndexFindsAKeywordAndOpensItsPage) {
    HelpViewer* viewer = Open(1010);
    ClickTab(viewer, 1);
    ASSERT_EQ(Tabs(viewer)->GetSelection(), 1);
    auto* list = dynamic_cast<wxListBox*>(Part(viewer, wxID_HTML_INDEXLIST));
    auto* word = dynamic_cast<wxTextCtrl*>(Part(viewer, wxID_HTML_INDEXTEXT));
    ASSERT_TRUE(list && word);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Channel number", "Group list", "Group tag", "Whole dialog"}));

    RealInput::Click(word);
    RealInput::Type("tag");
    RealInput::Key(WXK_RETURN);
    EXPECT_EQ(Rows(list), std::vector<std::string>{"Group tag"});
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/ZoneInfo/ZoneInfo_TAG.htm"));

    RealInput::Click(Part(viewer, wxID_HTML_INDEXBUTTONALL));
    EXPECT_EQ(list->GetCount(), 4u);
    ASSERT_TRUE(RealInput::Focus(list));
    RealInput::Key(WXK_END);
    EXPECT_TRUE(Shows(viewer, "/pardex/Dialog621.htm"));
}

// The program's own help file: its index is longer than the browser lists
// at once, and the help window lists it whole without a page of its own in
// the history; a word typed finds its keyword.
TEST_F(HelpViewerTest, TheProgramsWholeIndexIsListedAndFindsAKeyword) {
    Help::UseTopicRows(HelpTopicTable());
    Help::SetHelpFilePath(BuildPaths::ProgramHelp());
    const int baudRate = MakeRID(0, 602, 2102);
    HelpViewer* viewer = Open(baudRate);
    ASSERT_TRUE(Shows(viewer, "/pardex/Radio/Configuration.htm"));
    EXPECT_EQ(viewer->Html()->GetOpenedAnchor(), "c2102");
    EXPECT_FALSE(viewer->Html()->HistoryCanBack());
    ClickTab(viewer, 1);
    auto* list = dynamic_cast<wxListBox*>(Part(viewer, wxID_HTML_INDEXLIST));
    ASSERT_TRUE(list);
    EXPECT_GT(list->GetCount(), 500u);
    EXPECT_EQ(list->GetCount(), viewer->Browser()->GetData()->GetIndexArray().size());
    // The list is as high as the toolkit makes it when it measures every
    // entry (ten rows), and as wide as the toolkit holds its lists.
    const wxSize least = list->GetEffectiveMinSize();
    list->InvalidateBestSize();
    EXPECT_EQ(least, wxSize(150, list->GetBestSize().y));

    Open(MakeRID(0, 101, 2301));  // elsewhere first
    RealInput::Click(Part(viewer, wxID_HTML_INDEXTEXT));
    RealInput::Type("baudrate");
    RealInput::Key(WXK_RETURN);
    EXPECT_EQ(Rows(list), std::vector<std::string>{"BaudRate"});
    EXPECT_TRUE(Shows(viewer, "/pardex/Radio/Configuration.htm"));
    EXPECT_EQ(viewer->Html()->GetOpenedAnchor(), "c2102");
}

// A search lists the pages that hold the word, by their titles in the
// contents, and opens the first; a page picked from the list opens.
TEST_F(HelpViewerTest, SearchListsThePagesThatHoldAWord) {
    HelpViewer* viewer = Open(6210000);
    ClickTab(viewer, 2);
    ASSERT_EQ(Tabs(viewer)->GetSelection(), 2);
    auto* list = dynamic_cast<wxListBox*>(Part(viewer, wxID_HTML_SEARCHLIST));
    auto* word = dynamic_cast<wxTextCtrl*>(Part(viewer, wxID_HTML_SEARCHTEXT));
    ASSERT_TRUE(list && word);

    RealInput::Click(word);
    RealInput::Type("holds");
    RealInput::Key(WXK_RETURN);
    ASSERT_TRUE(RealInput::WaitFor([&] { return list->GetCount() > 0; }));
    EXPECT_EQ(Rows(list), std::vector<std::string>{"Group list"});
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Zone/ZONELIST.htm"));

    // The word searched is selected: typing replaces it (once the window
    // has the keyboard back from the search's progress window).
    ASSERT_TRUE(RealInput::WaitFor([&] { return wxWindow::FindFocus() == word; }));
    ASSERT_TRUE(WaitActive(*viewer));
    RealInput::Type("channel");
    RealInput::Key(WXK_RETURN);
    ASSERT_TRUE(RealInput::WaitFor([&] { return list->GetCount() == 2; })) << word->GetValue();
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Channel", "Group list"}));
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Ch/CH_CHANNEL.htm"));
    ASSERT_TRUE(RealInput::Focus(list));
    RealInput::Key(WXK_DOWN);
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Zone/ZONELIST.htm"));
}

// Back and Forward go through the topics seen, however they were reached:
// Alt+Left, Alt+Right, Backspace; in a box being typed in Backspace deletes.
TEST_F(HelpViewerTest, BackAndForwardGoThroughTheTopicsSeen) {
    HelpViewer* viewer = Open(1010);
    ASSERT_TRUE(Shows(viewer, "/pardex/Main/Ch/CH_CHANNEL.htm"));
    EXPECT_FALSE(viewer->Html()->HistoryCanBack());
    Open(1400);  // F1 again while the window is open
    ASSERT_TRUE(Shows(viewer, "/pardex/Main/Zone/ZONELIST.htm"));
    // A link of the page: to the channel topic.
    wxHtmlWindow* html = viewer->Html();
    const wxHtmlCell* link = nullptr;
    std::vector<const wxHtmlCell*> cells{html->GetInternalRepresentation()};
    while (!cells.empty() && !link) {
        const wxHtmlCell* cell = cells.back();
        cells.pop_back();
        for (; cell && !link; cell = cell->GetNext()) {
            if (cell->GetLink()) link = cell;
            if (cell->GetFirstChild()) cells.push_back(cell->GetFirstChild());
        }
    }
    ASSERT_TRUE(link);
    ClickAt(html, html->CalcScrolledPosition(link->GetAbsPos()) +
                      wxPoint(link->GetWidth() / 2, link->GetHeight() / 2));
    ASSERT_TRUE(Shows(viewer, "/pardex/Main/Ch/CH_CHANNEL.htm"));

    ASSERT_TRUE(RealInput::Focus(html));
    RealInput::Key(WXK_LEFT, wxMOD_ALT);
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Zone/ZONELIST.htm"));
    RealInput::Key(WXK_LEFT, wxMOD_ALT);
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Ch/CH_CHANNEL.htm"));
    RealInput::Key(WXK_RIGHT, wxMOD_ALT);
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Zone/ZONELIST.htm"));
    RealInput::Key(WXK_BACK);
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Ch/CH_CHANNEL.htm"));
    // The toolbar's Forward.
    wxToolBar* tools = viewer->Browser()->GetToolBar();
    ASSERT_TRUE(tools);
    ClickAt(tools, ToolPoint(tools, wxID_HTML_FORWARD));
    EXPECT_TRUE(Shows(viewer, "/pardex/Main/Zone/ZONELIST.htm"));

    ClickTab(viewer, 2);
    auto* word = dynamic_cast<wxTextCtrl*>(Part(viewer, wxID_HTML_SEARCHTEXT));
    RealInput::Click(word);
    RealInput::Type("ab");
    RealInput::Key(WXK_BACK);
    EXPECT_EQ(word->GetValue(), "a");
    EXPECT_EQ(Page(viewer), "/pardex/Main/Zone/ZONELIST.htm");
}

// The entry the contents mark.
std::string Marked(HelpViewer* viewer) {
    wxTreeCtrl* tree = viewer->Browser()->GetTreeCtrl();
    return tree && tree->GetSelection().IsOk() ? tree->GetItemText(tree->GetSelection()).utf8_string() : "";
}

// The contents follow Back and Forward, by the keys and by the toolbar, to
// topics F1 opened at a section (the program's own help file): each topic
// come back to is marked.
TEST_F(HelpViewerTest, TheContentsFollowBackAndForward) {
    Help::UseTopicRows(HelpTopicTable());
    Help::SetHelpFilePath(BuildPaths::ProgramHelp());
    struct Seen {
        int rid;
        const char* page;
        const char* entry;
    };
    const Seen seen[] = {
        {MakeRID(0, 602, 2102), "/pardex/Radio/Configuration.htm", "Configuration"},
        {MakeRID(0, 101, 2301), "/pardex/Main/MAININFO.htm", "Main information pane"},
        {MakeRID(0, 138, 1018), "/pardex/Main/HELPPANE.htm", "Help pane"},
    };
    HelpViewer* viewer = nullptr;
    for (const Seen& topic : seen) {
        viewer = Open(topic.rid);
        ASSERT_TRUE(Shows(viewer, topic.page));
        ASSERT_FALSE(viewer->Html()->GetOpenedAnchor().empty()) << topic.page;
        EXPECT_EQ(Marked(viewer), topic.entry);
    }
    wxToolBar* tools = viewer->Browser()->GetToolBar();
    ASSERT_TRUE(tools);
    const struct {
        const char* how;
        std::function<void()> go;
        const Seen& to;
    } steps[] = {
        {"Alt+Left", [] { RealInput::Key(WXK_LEFT, wxMOD_ALT); }, seen[1]},
        {"the toolbar's Back", [&] { ClickAt(tools, ToolPoint(tools, wxID_HTML_BACK)); }, seen[0]},
        {"Alt+Right", [] { RealInput::Key(WXK_RIGHT, wxMOD_ALT); }, seen[1]},
        {"the toolbar's Forward", [&] { ClickAt(tools, ToolPoint(tools, wxID_HTML_FORWARD)); }, seen[2]},
        {"Backspace", [] { RealInput::Key(WXK_BACK); }, seen[1]},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(RealInput::Focus(viewer->Html()));
        step.go();
        EXPECT_TRUE(Shows(viewer, step.to.page)) << step.how;
        EXPECT_TRUE(RealInput::WaitFor([&] { return Marked(viewer) == step.to.entry; }))
            << step.how << " marks \"" << Marked(viewer) << "\", not \"" << step.to.entry << "\"";
    }
}

// The help window opens where the user left it, at the size they gave it,
// and maximised when they left it so; the settings file keeps that for the
// next run of the program, as for its other windows.
TEST_F(HelpViewerTest, TheWindowOpensWhereTheUserLeftIt) {
    TempDir dir;
    SetProfilePath(dir.path() / "pardex.xml");
    HelpViewer* viewer = Open(1010);
    const wxRect first = ManagedScreenRect(viewer);
    // Moved and made smaller, as the window manager does it for the user.
    const wxRect moved(first.x + 60, first.y + 40, first.width - 200, first.height - 120);
    viewer->SetSize(moved);
    ASSERT_TRUE(RealInput::WaitFor([&] { return ManagedScreenRect(viewer) == moved; }))
        << "the window manager left it at " << ManagedScreenRect(viewer).x << "," << ManagedScreenRect(viewer).y;
    RealInput::Key(WXK_ESCAPE);
    ASSERT_TRUE(RealInput::WaitFor([] { return HelpViewer::Current() == nullptr; }));
    EXPECT_EQ(GetProfileString("HelpWindow", "Size", ""),
              std::to_string(moved.width) + "," + std::to_string(moved.height));

    viewer = Open(1400);
    EXPECT_TRUE(RealInput::WaitFor([&] { return ManagedScreenRect(viewer) == moved; }))
        << "opens at " << ManagedScreenRect(viewer).x << "," << ManagedScreenRect(viewer).y << " "
        << ManagedScreenRect(viewer).width << "x" << ManagedScreenRect(viewer).height;

    // Maximised, it opens maximised; made normal, it is back where it was.
    viewer->Maximize(true);
    ASSERT_TRUE(RealInput::WaitFor([&] { return viewer->IsMaximized(); }));
    RealInput::Key(WXK_ESCAPE);
    ASSERT_TRUE(RealInput::WaitFor([] { return HelpViewer::Current() == nullptr; }));
    viewer = Open(1010);
    EXPECT_TRUE(RealInput::WaitFor([&] { return viewer->IsMaximized(); }));
    viewer->Maximize(false);
    EXPECT_TRUE(RealInput::WaitFor([&] { return !viewer->IsMaximized() && ManagedScreenRect(viewer) == moved; }));
    viewer->Destroy();
    ProcessQueued();
    SetProfilePath({});
}

// A maximised window that is closed opens maximised next time, even when the
// window manager drops the state as it takes the window off the screen before
// the window is gone (as a loaded machine has it).
TEST_F(HelpViewerTest, AMaximisedWindowClosedOpensMaximisedEvenWhenTheStateGoesFirst) {
    TempDir dir;
    SetProfilePath(dir.path() / "pardex.xml");
    HelpViewer* viewer = Open(1010);
    viewer->Maximize(true);
    ASSERT_TRUE(RealInput::WaitFor([&] { return viewer->IsMaximized(); }));
    // Off the screen, the window manager takes the state back.
    viewer->Hide();
    ASSERT_TRUE(RealInput::WaitFor([&] { return !viewer->IsMaximized(); }));
    viewer->Destroy();
    ProcessQueued();
    ASSERT_TRUE(RealInput::WaitFor([] { return HelpViewer::Current() == nullptr; }));
    EXPECT_EQ(GetProfileString("HelpWindow", "Maximize", ""), "1");
    SetProfilePath({});
}

// Stands in for the user at the system print dialog: cancels it.
class PrintDialogWatch : public wxModalDialogHook {
  public:
    PrintDialogWatch() { Register(); }
    ~PrintDialogWatch() override { Unregister(); }
    int Enter(wxDialog* dialog) override {
        if (!dynamic_cast<wxPrintDialogBase*>(dialog)) return wxID_NONE;
        ++shown;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
    int shown = 0;
};

// The toolbar's Print prints the topic shown: the system print dialog
// offers its page.
TEST_F(HelpViewerTest, TheToolbarPrintsTheTopicShown) {
    HelpViewer* viewer = Open(1010);
    ASSERT_TRUE(Shows(viewer, "/pardex/Main/Ch/CH_CHANNEL.htm"));
    wxToolBar* tools = viewer->Browser()->GetToolBar();
    ASSERT_TRUE(tools && tools->GetToolEnabled(wxID_HTML_PRINT));
    PrintDialogWatch watch;
    ClickAt(tools, ToolPoint(tools, wxID_HTML_PRINT));
    EXPECT_TRUE(RealInput::WaitFor([&] { return watch.shown == 1; }));
}

}  // namespace
