#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlcell.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <fstream>
#include <memory>
#include <vector>

#include "HelpWinUtil.h"
#include "help/HelpFileSystem.h"
#include "help/HelpMap.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "language/Language.h"
#include "ui/UiUtil.h"
#include "BuildPaths.h"

namespace {

// The rows of the program's table that the test help file has pages for,
// and a topic for dialog 621 and its control 2101.
const HelpTopicRow kRows[] = {
    {1010, "pardex\\Main\\Ch\\CH_CHANNEL.htm"},
    {1400, "pardex\\Main\\Zone\\ZONELIST.htm"},
    {1282866, "pardex\\Help\\GETSTARTED.htm"},
    {6210000, "pardex\\Dialog621.htm"},
    {6212101, "pardex\\Main\\ZoneInfo\\ZoneInfo_TAG.htm"},
    {7770000, "pardex\\NotInTheFile.htm"},
};

class HelpPaneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Help::UseTopicRows(kRows);
        Help::SetHelpFilePath(BuildPaths::HelpFixture());
        Help::SetLogSink([this](const std::string& line) { log_.push_back(line); });
        pane_ = new HelpTopicsPane;
        ASSERT_TRUE(pane_->CreatePane(frame_.frame, HelpTopicsPane::IDD));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(pane_, 1, wxEXPAND);
        frame_->SetSizer(sizer);
        frame_->Layout();
        ProcessQueued();
    }
    void TearDown() override {
        Help::SetLogSink({});
        Help::CloseHelpFiles();
    }
    std::string Text() const { return pane_->View()->ToText().utf8_string(); }

    TestFrame frame_;
    HelpTopicsPane* pane_ = nullptr;
    std::vector<std::string> log_;
};

// The first cell of the page that links somewhere.
const wxHtmlCell* FindLink(const wxHtmlCell* cell) {
    for (; cell; cell = cell->GetNext()) {
        if (cell->GetLink()) return cell;
        if (const wxHtmlCell* found = FindLink(cell->GetFirstChild())) return found;
    }
    return nullptr;
}

std::string Dump(const wxHtmlCell* cell, int depth) {
    std::string out;
    for (; cell; cell = cell->GetNext()) {
        out += std::string(depth, ' ') + wxString(cell->GetClassInfo()->GetClassName()).utf8_string() + " " +
               cell->ConvertToText(nullptr).utf8_string() + (cell->GetLink() ? " LINK" : "") + "\n";
        out += Dump(cell->GetFirstChild(), depth + 1);
    }
    return out;
}

TEST_F(HelpPaneTest, ShowsTheTopicOfARidWithItsPictureAndFollowsItsLink) {
    EXPECT_EQ(pane_->View()->LoadCount(), 0);  // blank until the first real request
    pane_->ShowTopicForRID(1010, 101);
    EXPECT_NE(Text().find("number of each channel"), std::string::npos) << Text();
    EXPECT_EQ(pane_->View()->LoadCount(), 1);
    pane_->ShowTopicForRID(1010, 134);  // the same page: not loaded again
    EXPECT_EQ(pane_->View()->LoadCount(), 1);

    // The page's picture is read from the help file itself.
    wxFileSystem fs;
    fs.ChangePathTo(pane_->View()->GetOpenedPage());
    std::unique_ptr<wxFSFile> picture(fs.OpenFile("../../../BMP/pic.bmp"));
    ASSERT_TRUE(picture);
    wxImage image(*picture->GetStream(), wxBITMAP_TYPE_BMP);
    EXPECT_EQ(image.GetWidth(), 4);

    // A click on the link shows the second page of the file.
    const wxHtmlCell* link = FindLink(pane_->View()->GetInternalRepresentation());
    ASSERT_TRUE(link) << Dump(pane_->View()->GetInternalRepresentation(), 0);
    const wxPoint at = pane_->View()->CalcScrolledPosition(link->GetAbsPos()) +
                       wxPoint(link->GetWidth() / 2, link->GetHeight() / 2);
    ClickAt(pane_->View(), at);
    EXPECT_TRUE(WaitFor([&] { return Text().find("group list holds") != std::string::npos; })) << Text();
    EXPECT_TRUE(pane_->View()->GetCurrentURL().EndsWith("/pardex/Main/Zone/ZONELIST.htm"));
    // Asking for the same topic by its RID now loads nothing more.
    const int loads = pane_->View()->LoadCount();
    pane_->ShowTopicForRID(1400, 101);
    EXPECT_EQ(pane_->View()->LoadCount(), loads);
}

TEST_F(HelpPaneTest, RidsWithoutTopicsLeaveThePage) {
    pane_->ShowTopicForRID(1400, 101);
    const std::string shown = Text();
    pane_->ShowTopicForRID(MakeRID(0, 101, 0), 101);     // the first request of every pane
    pane_->ShowTopicForRID(MakeRID(0, 134, 1063), 134);  // neither the control nor the dialog
    EXPECT_EQ(Text(), shown);
    // A control without a topic shows its dialog's.
    pane_->ShowTopicForRID(MakeRID(0, 621, 2102), 621);
    EXPECT_NE(Text().find("whole dialog 621"), std::string::npos);
    // A topic the help file lacks keeps the page and is logged.
    pane_->ShowTopicForRID(7770000, 777);
    EXPECT_NE(Text().find("whole dialog 621"), std::string::npos);
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(HelpPaneTest, HiddenPaneRecordsTheTopicAndShowsItWhenReloaded) {
    pane_->Hide();
    pane_->ShowTopicForRID(1010, 101);
    EXPECT_EQ(pane_->View()->LoadCount(), 0);
    ShowAndWaitMapped(pane_);
    ProcessQueued();
    pane_->ReloadTopic();
    EXPECT_NE(Text().find("number of each channel"), std::string::npos);
    // The tone-system windows keep the page in step while hidden.
    pane_->Hide();
    pane_->SyncTopicForRID(1400);
    EXPECT_NE(Text().find("group list holds"), std::string::npos);
}

// Before its first page the pane holds a blank page instead of its view: a
// click there still focuses the view, as a click on the view would.
TEST_F(HelpPaneTest, AClickOnThePaneBeforeItsFirstPageFocusesItsView) {
    ShowAndWaitMapped(pane_);
    ClickAt(pane_, wxPoint(pane_->GetClientSize().x / 2, pane_->GetClientSize().y / 2));
    EXPECT_TRUE(WaitFor([&] {
        auto* view = dynamic_cast<HelpHtmlView*>(wxWindow::FindFocus());
        return view && view->GetParent() == pane_;
    }));
    // The view built then shows the pages asked for after it.
    pane_->ShowTopicForRID(1010, 101);
    EXPECT_NE(Text().find("number of each channel"), std::string::npos) << Text();
}

int ViewStart(const wxHtmlWindow& html) {
    int x = 0, y = 0;
    html.GetViewStart(&x, &y);
    return y;
}

int ScrollStep(const wxHtmlWindow& html) {
    int x = 0, y = 0;
    html.GetScrollPixelsPerUnit(&x, &y);
    return y;
}

// How far below the top of the view the section `anchor` of the page shown
// begins, in pixels, as the page is laid out now: the top of the section's
// first drawn cell (its heading's text; the anchor itself is drawn nowhere).
// The view shows the section on top when that is 0 or more and less than a
// scroll step.
int BelowTop(const wxHtmlWindow& html, const wxString& anchor) {
    const wxHtmlCell* cell = html.GetInternalRepresentation()->Find(wxHTML_COND_ISANCHOR, &anchor);
    if (!cell) return -1000000;
    while (cell->GetNext() && cell->IsFormattingCell()) cell = cell->GetNext();
    return cell->GetAbsPos().y - ViewStart(html) * ScrollStep(html);
}

// The first page asked for while the pane is on screen is laid out at once,
// so the window's first paint shows it. A page laid out before the view had
// its final size (the main window's columns settle after it) is laid out
// again for that size and drawn at its section. Measured in the view's own
// layout: a view of the toolkit made at the same size for comparison lays its
// page out six pixels narrower (it takes the room of the scroll bar, which
// lies over the page once a window is sized), so its lines break elsewhere
// and, with some overviews above the section, put it two steps lower.
TEST_F(HelpPaneTest, TheFirstPageIsLaidOutAtOnceAndFirstDrawnAtItsSection) {
    Help::SetHelpFilePath(BuildPaths::ProgramHelp());
    static const HelpTopicRow rows[] = {{1341063, "pardex\\Main\\Ch\\CH_CHANNEL.htm#c1063"}};
    Help::UseTopicRows(rows);
    ShowAndWaitMapped(pane_);
    ProcessQueued();
    pane_->ShowTopicForRID(1341063, 134);
    auto* view = dynamic_cast<HelpHtmlView*>(pane_->FindWindow(HelpTopicsPane::IDC_VIEW));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LoadCount(), 1);
    const wxString url = view->GetCurrentURL();
    EXPECT_TRUE(url.EndsWith("CH_CHANNEL.htm#c1063")) << url;
    const int step = ScrollStep(*view);
    ASSERT_GT(step, 0);
    const int wideAt = ViewStart(*view);
    EXPECT_GT(wideAt, 0);
    EXPECT_GE(BelowTop(*view, "c1063"), 0);
    EXPECT_LT(BelowTop(*view, "c1063"), step);
    // The view paints on after the test, while the fixture takes the window
    // down: the handler keeps what it writes alive itself.
    struct Drawn {
        bool done = false;
        int below = 0, width = 0, layoutWidth = 0;
    };
    const auto drawn = std::make_shared<Drawn>();
    view->Bind(wxEVT_PAINT, [drawn, view](wxPaintEvent& event) {
        event.Skip();
        if (drawn->done) return;
        *drawn = {true, BelowTop(*view, "c1063"), view->GetClientSize().x,
                  view->GetInternalRepresentation()->GetWidth()};
    });
    // Narrower before it is drawn: the text above the section takes more
    // lines.
    frame_->SetClientSize(frame_->GetClientSize().x / 3, frame_->GetClientSize().y);
    EXPECT_TRUE(WaitFor([&] { return drawn->done && view->GetClientSize().x < 300; }));
    // Laid out for the width it was drawn at, and drawn with the section on top.
    EXPECT_EQ(drawn->layoutWidth, drawn->width);
    EXPECT_GE(drawn->below, 0);
    EXPECT_LT(drawn->below, step);
    // And so it stays, at the narrow width.
    EXPECT_EQ(view->GetInternalRepresentation()->GetWidth(), view->GetClientSize().x);
    EXPECT_GT(ViewStart(*view), wideAt);
    EXPECT_GE(BelowTop(*view, "c1063"), 0);
    EXPECT_LT(BelowTop(*view, "c1063"), step);
    EXPECT_EQ(view->LoadCount(), 1);
    // Later pages come at once too.
    Help::SetHelpFilePath(BuildPaths::HelpFixture());
    Help::UseTopicRows(kRows);
    pane_->ShowTopicForRID(1400, 101);
    EXPECT_NE(Text().find("group list holds"), std::string::npos) << Text();
}

// The cells of two laid-out pages, side by side: "" when every cell has the
// same kind, place, size and text, else where they first differ.
std::string FirstDifference(const wxHtmlCell* a, const wxHtmlCell* b, const std::string& path = "") {
    int index = 0;
    for (; a && b; a = a->GetNext(), b = b->GetNext(), ++index) {
        const std::string here = path + "/" + std::to_string(index);
        const std::string text = a->ConvertToText(nullptr).utf8_string();
        if (wxString(a->GetClassInfo()->GetClassName()) != b->GetClassInfo()->GetClassName() ||
            a->GetPosX() != b->GetPosX() || a->GetPosY() != b->GetPosY() || a->GetWidth() != b->GetWidth() ||
            a->GetHeight() != b->GetHeight() || a->GetDescent() != b->GetDescent() ||
            text != b->ConvertToText(nullptr).utf8_string())
            return here + " \"" + text + "\" " + std::to_string(a->GetPosX()) + "," +
                   std::to_string(a->GetPosY()) + " " + std::to_string(a->GetWidth()) + "x" +
                   std::to_string(a->GetHeight()) + " against " + std::to_string(b->GetPosX()) + "," +
                   std::to_string(b->GetPosY()) + " " + std::to_string(b->GetWidth()) + "x" +
                   std::to_string(b->GetHeight());
        if (std::string inner = FirstDifference(a->GetFirstChild(), b->GetFirstChild(), here); !inner.empty())
            return inner;
    }
    return a || b ? path + ": one page has more cells" : "";
}

// The view measures each word once per font and takes the same figures for
// the word again: its pages come out cell for cell as the toolkit's own view
// lays them out, with the same word in many fonts and sizes.
TEST_F(HelpPaneTest, PagesAreLaidOutAsTheToolkitsOwnViewLaysThemOut) {
    auto* ours = new HelpHtmlView(frame_.frame, wxID_ANY);
    auto* plain = new wxHtmlWindow(frame_.frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxHW_SCROLLBAR_AUTO | wxBORDER_NONE);
    for (wxHtmlWindow* html : {static_cast<wxHtmlWindow*>(ours), plain}) html->SetSize(0, 0, 260, 300);
    const wxString mixed = wxString::FromUTF8(
        "<html><body><h1>Channel list</h1><h3>Channel</h3><p>Channel <b>Channel</b> <i>Channel</i> "
        "<b><i>Channel</i></b> <u>Channel</u> <tt>Channel</tt> <font size=+2>Channel</font> <font "
        "size=-1>Channel "
        "channel CHANNEL</font> <a href=\"#c\">Channel</a> <font face=\"Serif\">Channel</font> Größe Größe "
        "Ω Ω</p><ul><li>Channel one</li><li><b>Channel</b> two</li></ul><table border=1><tr><td>Channel</td>"
        "<td><b>Rx</b> Channel</td></tr></table><pre>  Channel\tTab\n<b>Channel</b></pre>"
        "<p><small>Channel</small> <big>Channel</big> <sub>2</sub> <sup>2</sup> Channel.</p></body></html>");
    ours->SetPage(mixed);
    plain->SetPage(mixed);
    EXPECT_EQ(FirstDifference(ours->GetInternalRepresentation(), plain->GetInternalRepresentation()), "");
    // The help file's pages, the shipped file's longest topic among them.
    const wxString shipped = wxFileSystem::FileNameToURL(wxFileName(BuildPaths::ProgramHelp()));
    for (const wxString& url : {Help::TopicUrl(Help::BuildHelpLocation(1010, 101)),
                                Help::TopicUrl(Help::BuildHelpLocation(1400, 101)),
                                shipped + "#" + Help::Protocol + ":/pardex/Main/Ch/CH_CHANNEL.htm"}) {
        ASSERT_TRUE(ours->LoadPage(url)) << url;
        ASSERT_TRUE(plain->LoadPage(url)) << url;
        EXPECT_GT(ours->GetInternalRepresentation()->GetHeight(), 100) << url;
        EXPECT_EQ(FirstDifference(ours->GetInternalRepresentation(), plain->GetInternalRepresentation()), "")
            << url;
    }
}

TEST_F(HelpPaneTest, MissingOrDamagedHelpFileLeavesThePaneEmptyWithOneLogLine) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("zt_help_missing_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"none.chm", "bad.chm"}) {
        log_.clear();
        if (std::string(name) == "bad.chm") std::ofstream(dir / name) << "this is not a help file";
        Help::SetHelpFilePath(dir / name);
        for (int control : {1010, 1400, 1010}) pane_->ShowTopicForRID(control, 101);
        EXPECT_EQ(pane_->View()->LoadCount(), 0) << name;
        EXPECT_EQ(log_.size(), 1u) << name;
    }
    std::filesystem::remove_all(dir);
}

// The main view's pane selector, as far as F2 and F4 move it.
class SelectorPane : public PaneBaseDlg {
  public:
    void SelectNext() override { moves.push_back(+1); }
    void SelectPrevious() override { moves.push_back(-1); }
    std::vector<int> moves;
};

class MainViewStub : public PaneHost {
  public:
    CloneImage& Image() override { return image; }
    ImageChoices& Choices() override { return choices; }
    PaneBaseDlg* PaneSelector() const override { return selector; }
    PaneBaseDlg* ActivePane() const override { return nullptr; }
    int SelectedGroup() const override { return 0; }
    void ShowHelpForRID(int, int, int) override {}
    void ShowRelatedItems(int, int) override {}
    void ImageChanged() override {}
    CloneImage image{};
    ImageChoices choices;
    SelectorPane* selector = nullptr;
};

TEST_F(HelpPaneTest, KeysInThePane) {
    SelectorPane selector;
    MainViewStub host;
    host.selector = &selector;
    SetMainPaneHost(&host);
    pane_->ShowTopicForRID(1010, 101);
    ASSERT_TRUE(Focus(pane_->View()));
    const int loads = pane_->View()->LoadCount();
    Key(WXK_F5);  // never reloads
    Key(WXK_RETURN);
    Key(WXK_ESCAPE);
    EXPECT_EQ(pane_->View()->LoadCount(), loads);
    EXPECT_TRUE(pane_->IsShown());
    EXPECT_TRUE(frame_->IsShown());
    Key(WXK_F2);
    Key(WXK_F4);
    EXPECT_EQ(selector.moves, (std::vector<int>{+1, -1}));
    // With its keys off (the tone-system windows' help row) the pane takes none.
    pane_->SetKeysEnabled(false);
    Key(WXK_F2);
    EXPECT_EQ(selector.moves.size(), 2u);
    SetMainPaneHost(nullptr);
}

namespace {

// Dialog 621, whose F1 opens the help of its focused control as the
// program's dialogs do.
wxDialog* HelpDialog621(wxWindow* parent) {
    auto* dialog = new wxDialog(parent, wxID_ANY, "621");
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1)
            UiUtil::ShowHelpForFocus(dialog, 621);
        else
            event.Skip();
    });
    dialog->SetSize(300, 150);
    return dialog;
}

}  // namespace

// F1 in a dialog opens the focused control's topic when it has one, else
// the dialog's; the help window shows it.
TEST(ContextHelp, F1OnDialog621OpensTheDialogTopic) {
    Help::UseTopicRows(kRows);
    Help::SetHelpFilePath(BuildPaths::HelpFixture());
    Help::InstallHelpHooks();
    TestFrame frame;
    wxDialog* dialog = HelpDialog621(frame.frame);
    auto* withTopic = new wxTextCtrl(dialog, 2101, "", wxPoint(10, 10));
    auto* without = new wxTextCtrl(dialog, 2102, "", wxPoint(10, 50));
    ShowAndWaitMapped(dialog);
    const struct {
        wxWindow* focus;
        const char* page;
    } cases[] = {{without, "/pardex/Dialog621.htm"}, {withTopic, "/pardex/Main/ZoneInfo/ZoneInfo_TAG.htm"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Focus(c.focus));
        Key(WXK_F1);
        ASSERT_TRUE(WaitFor([] { return HelpViewer::Current() != nullptr; }));
        EXPECT_TRUE(HelpViewer::Current()->Html()->GetOpenedPage().EndsWith(c.page))
            << HelpViewer::Current()->Html()->GetOpenedPage();
    }
    HelpViewer::Current()->Destroy();
    dialog->Destroy();
    ProcessQueued();
}

// A help file damaged so that it opens but cannot give its pages (cut short
// by a failed copy): F1 opens the help window saying that the help file
// cannot be read, never an empty window.
TEST(ContextHelp, F1WithADamagedHelpFileSaysThatTheFileCannotBeRead) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("zt_help_damaged_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto damaged = dir / "PardexWIN.chm";
    {
        std::ifstream in(BuildPaths::HelpFixture(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() - 500);
    }
    Help::UseTopicRows(kRows);
    Help::SetHelpFilePath(damaged);
    Help::InstallHelpHooks();
    TestFrame frame;
    wxDialog* dialog = HelpDialog621(frame.frame);
    auto* edit = new wxTextCtrl(dialog, 2101, "", wxPoint(10, 10));
    ShowAndWaitMapped(dialog);
    ASSERT_TRUE(Focus(edit));
    Key(WXK_F1);
    ASSERT_TRUE(WaitFor([] { return HelpViewer::Current() != nullptr; }));
    const std::string shown = HelpViewer::Current()->Html()->ToText().utf8_string();
    EXPECT_NE(shown.find("The help file \"" + damaged.string() + "\" cannot be read."), std::string::npos)
        << "shown: \"" << shown << "\"";
    HelpViewer::Current()->Destroy();
    dialog->Destroy();
    ProcessQueued();
    Help::CloseHelpFiles();
    std::filesystem::remove_all(dir);
}

// The help window opens wholly on the screen's work area, whatever the size
// and place of the window it opens over.
TEST(ContextHelp, TheHelpWindowOpensWhollyOnTheWorkArea) {
    Help::UseTopicRows(kRows);
    Help::SetHelpFilePath(BuildPaths::HelpFixture());
    const struct {
        const char* name;
        wxRect owner;  // empty: maximised
    } cases[] = {{"maximised owner", {}},
                 {"owner at the bottom right", {760, 420, 600, 340}},
                 {"owner at the top left", {0, 0, 500, 300}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFrame frame;
        // The owner first takes its place and size from the window manager.
        if (c.owner.IsEmpty()) {
            frame->Maximize(true);
            ASSERT_TRUE(WaitFor([&frame] { return frame->IsMaximized(); }));
        } else {
            frame->SetSize(c.owner);
            ASSERT_TRUE(WaitFor([&frame, &c] { return frame->GetSize() == c.owner.GetSize(); }));
        }
        WaitLaidOut(frame.frame);
        HelpViewer* viewer = HelpViewer::Open(frame.frame, 621);
        ASSERT_TRUE(WaitFor([viewer] { return viewer->IsShownOnScreen(); }));
        const wxRect work = wxDisplay(viewer).GetClientArea();
        const wxRect shown = ManagedScreenRect(viewer);
        EXPECT_TRUE(work.Contains(shown))
            << "work area " << work.x << "," << work.y << " " << work.width << "x" << work.height
            << ", help window " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
        viewer->Destroy();
        ProcessQueued();
    }
}

}  // namespace
