// The main window's columns under the window manager, read from the real
// window geometry: started as the program starts it (with no settings file,
// with stored widths, maximised), resized and maximised, and with its bars
// dragged by the mouse. The middle column keeps room for the channel grid,
// the side column keeps its width, and only the user's layout is stored.
#include <gtest/gtest.h>
#include <wx/display.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "MainFrameFixture.h"
#include "app/MainPaneView.h"
#include "channel/ChannelGrid.h"
#include "channel/ChannelGridCells.h"
#include "ui/PaneFramework.h"

// Last: Xlib's macros (None, Status ...) would break the names of the
// program's headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int kSideDefault = 160;
// How far a dragged bar may end from the mouse's end point: a loaded display
// may coalesce the last motions of a gesture.
constexpr int kDragSlack = 4;

struct Columns {
    wxRect info, middle, side;
};

class MainLayoutTest : public MainFrameFixture {
  protected:
    // The settings as an earlier run left them.
    void Store(const char* section, const char* entry, const char* value) {
        SetProfilePath(dir.path() / "pardex.xml");
        WriteProfileString(section, entry, value);
    }
    // Starts as the program does: the size and the maximised state from the
    // settings, shown, then the set-up after the show.
    void Start() {
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        frame->RefreshAllPanes();
        if (GetProfileInt("MainScreen", "Maximize", 0) == 1) frame->Maximize(true);
        frame->Show(true);
        frame->AfterShow();
        ASSERT_TRUE(RealInput::WaitFor([this] { return frame->IsSetUp(); }));
        RealInput::Settle(600);
        ASSERT_TRUE(RealInput::WaitFor([this] { return Grid() && Grid()->IsShownOnScreen(); }));
    }
    void Stop() {
        frame->Close(true);
        frame = nullptr;
        RealInput::Settle(200);
    }
    void Resize(wxSize size) {
        frame->SetSize(size);
        RealInput::WaitFor([&] { return frame->GetSize() == size; });
        RealInput::Settle(400);
    }
    void Maximise() {
        frame->Maximize(true);
        const wxRect work = wxDisplay(frame).GetClientArea();
        RealInput::WaitFor([&] { return frame->GetSize().x >= work.width - 20; });
        RealInput::Settle(400);
    }
    GridControl* Grid() const {
        auto* pane = frame ? dynamic_cast<ChannelList*>(frame->MainView()->ActivePane()) : nullptr;
        return pane ? pane->Grid() : nullptr;
    }
    Columns Now() const {
        return {frame->MainView()->GetScreenRect(), frame->MiddleView()->GetScreenRect(),
                frame->InnerSplitter()->GetScreenRect()};
    }
    // What the grid's columns need up to the Power Save columns.
    int GridNeed() const {
        GridControl& grid = *Grid();
        int need = grid.GetRowLabelSize();
        for (int c = 0; c <= ChannelGridCells::Col::TxPowerSave; ++c)
            if (grid.IsColShown(c)) need += grid.GetColSize(c);
        return need;
    }
    // The three columns side by side across the frame: the side column at
    // `side` pixels, the middle column with room for the grid up to the
    // Save column, or with all the frame leaves it.
    void ExpectLayout(int side, const char* when) {
        SCOPED_TRACE(when);
        const Columns c = Now();
        const wxRect client(frame->GetClientAreaOrigin() + frame->GetScreenPosition(), frame->GetClientSize());
        EXPECT_TRUE(frame->MiddleView()->IsShownOnScreen());
        EXPECT_TRUE(frame->HelpView()->IsShownOnScreen());
        EXPECT_GE(c.info.width, 70);
        EXPECT_LE(c.info.GetRight(), c.middle.GetLeft());
        EXPECT_LE(c.middle.GetRight(), c.side.GetLeft());
        EXPECT_NEAR(c.side.width, side, 1);
        EXPECT_LE(c.side.GetRight(), client.GetRight() + 1);
        const int bars = c.side.GetLeft() - c.middle.GetRight() + c.middle.GetLeft() - c.info.GetRight();
        const int share = frame->GetClientSize().x - c.info.width - side - bars;
        EXPECT_GE(c.middle.width, std::min(GridNeed(), share)) << "frame " << frame->GetClientSize().x;
        EXPECT_GE(c.middle.width, share - 2);
        // The grid shows in the middle column.
        EXPECT_GT(Grid()->GetScreenRect().Intersect(c.middle).width, c.middle.width / 2);
    }
    // The middle and side widths stored under "Spl1".
    static std::pair<int, int> StoredColumns() {
        const std::string text = GetProfileString("Spl1", "SplitterPosition", "");
        int middle = 0, side = 0;
        if (std::sscanf(text.c_str(), "%d,%d", &middle, &side) != 2) return {-1, -1};
        return {middle, side};
    }
    // Drags the bar between columns `left` and `right` by `dx` pixels with
    // the mouse; the columns after. A loaded display may drop the end of a
    // gesture: the rest is dragged again, as a user would.
    // Each gesture and the columns after it are noted in `dragTrail`.
    Columns DragBar(wxRect Columns::*left, wxRect Columns::*right, int dx) {
        const int start = (Now().*left).width;
        dragTrail.clear();
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Columns now = Now();
            const int rest = start + dx - (now.*left).width;
            if (std::abs(rest) <= kDragSlack / 2) break;
            const wxPoint bar(((now.*left).GetRight() + (now.*right).GetLeft()) / 2 + 1,
                              (now.*left).GetTop() + (now.*left).GetHeight() / 2);
            RealInput::DragMouse(bar, bar + wxPoint(rest, 0));
            RealInput::Settle(300);
            const Columns after = Now();
            dragTrail += "\n  drag " + std::to_string(rest) + " px from x " + std::to_string(bar.x) +
                         ": columns " + std::to_string(after.info.width) + ", " +
                         std::to_string(after.middle.width) + ", " + std::to_string(after.side.width);
        }
        return Now();
    }
    std::string dragTrail;
};

}  // namespace

// While the window manager takes the new window over, the toolkit passes
// the frame through a client area of a pixel or two. The panes are not laid
// out at that size: had they been, every pane would have been squeezed to
// nothing and given scroll bars it keeps, and laid out again a moment later.
TEST_F(MainLayoutTest, TheFirstShowGivesNoScrollBarsToPanesThatFit) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct View {
        const char* name;
        PaneBaseView* view;
    };
    const View views[] = {{"information", frame->MainView()},
                          {"help", frame->HelpView()},
                          {"group selector", frame->MiddleView()->RowView(0)}};
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        ASSERT_NE(v.view->GetPane(), nullptr);
        const wxSize need = v.view->GetPane()->MinimumSize(), room = v.view->GetClientSize();
        ASSERT_TRUE(need.x <= room.x && need.y <= room.y) << "the pane does not fit at the default size";
        EXPECT_EQ(v.view->Scroller(), nullptr);
    }
    ExpectLayout(kSideDefault, "after the first show");
}

TEST_F(MainLayoutTest, TheMiddleColumnKeepsRoomForTheGridAtEveryStartResizeAndMaximise) {
    struct Case {
        const char* name;
        const char* spl1;      // stored, or nullptr
        const char* maximise;  // stored, or nullptr
        int side;              // the side column's width the window opens with
    };
    const Case cases[] = {
        {"no settings file", nullptr, nullptr, kSideDefault},
        {"stored widths", "700,300,", nullptr, 300},
        {"stored maximised", "900,250,", "1", 250},
        // Widths a broken layout once stored: the grid's room is not given away.
        {"stored middle column of 2 px", "2,1500,", nullptr, kSideDefault},
        {"stored middle column of 275 px", "275,956,", nullptr, kSideDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir.path() / "pardex.xml");
        if (c.spl1) {
            Store("Spl1", "SplitterPosition", c.spl1);
            Store("MainScreen", "X", "1100");
            Store("MainScreen", "Y", "700");
        }
        if (c.maximise) Store("MainScreen", "Maximize", c.maximise);
        ASSERT_NO_FATAL_FAILURE(Start());
        ExpectLayout(c.side, "opened");
        Resize(wxSize(1200, 700));
        ExpectLayout(c.side, "resized");
        Maximise();
        ExpectLayout(c.side, "maximised");
        const int middle = Now().middle.width;
        Stop();
        // What is stored is the layout the window showed.
        EXPECT_NEAR(StoredColumns().first, middle, 1);
        EXPECT_NEAR(StoredColumns().second, c.side, 1);
    }
}

// A size in the settings file larger than any screen (a damaged or edited
// file) opens a window that fits the work area, also when it is restored
// from maximised, and such a size is never stored again.
TEST_F(MainLayoutTest, AStoredSizeLargerThanTheScreenOpensAWindowThatFitsIt) {
    for (const char* maximise : {"0", "1"}) {
        SCOPED_TRACE(std::string("maximised ") + maximise);
        std::filesystem::remove(dir.path() / "pardex.xml");
        Store("MainScreen", "X", "99999999");
        Store("MainScreen", "Y", "99999999");
        Store("MainScreen", "Maximize", maximise);
        ASSERT_NO_FATAL_FAILURE(Start());
        const wxRect work = wxDisplay(frame).GetClientArea();
        Stop();
        EXPECT_LE(GetProfileInt("MainScreen", "X", 0), work.width);
        EXPECT_LE(GetProfileInt("MainScreen", "Y", 0), work.height);
        // What the next start opens, restored to its normal size.
        Store("MainScreen", "Maximize", "0");
        ASSERT_NO_FATAL_FAILURE(Start());
        const wxRect shown = frame->GetScreenRect();
        EXPECT_LE(shown.width, work.width);
        EXPECT_LE(shown.height, work.height);
        Stop();
    }
}

TEST_F(MainLayoutTest, DraggedBarsMoveTheColumnsAndTheirWidthsAreWhatIsStored) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Resize(wxSize(1200, 700));
    ExpectLayout(kSideDefault, "resized");
    Columns before = Now();

    // The bar between the middle and the side column, 150 px to the left.
    Columns after = DragBar(&Columns::middle, &Columns::side, -150);
    EXPECT_NEAR(after.side.width, before.side.width + 150, kDragSlack) << dragTrail;
    EXPECT_NEAR(after.middle.width, before.middle.width - 150, kDragSlack) << dragTrail;
    EXPECT_EQ(after.info.width, before.info.width) << dragTrail;
    const int side = after.side.width;

    // The bar between the information and the middle column, 40 px right:
    // the middle column pays, the side column keeps its width.
    before = after;
    after = DragBar(&Columns::info, &Columns::middle, 40);
    EXPECT_NEAR(after.info.width, before.info.width + 40, kDragSlack) << dragTrail;
    EXPECT_NEAR(after.middle.width, before.middle.width - 40, kDragSlack) << dragTrail;
    EXPECT_NEAR(after.side.width, side, 1) << dragTrail;

    // A resize goes to the middle column; the dragged side column stays.
    Resize(wxSize(1300, 700));
    EXPECT_NEAR(Now().side.width, side, 1);
    const int middle = Now().middle.width;
    const int info = Now().info.width;
    Stop();
    EXPECT_NEAR(StoredColumns().first, middle, 1);
    EXPECT_NEAR(StoredColumns().second, side, 1);
    EXPECT_EQ(GetProfileString("Spl1v0", "SplitterPosition", ""), std::to_string(info) + ",");

    // The next start opens with the dragged widths.
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_NEAR(Now().side.width, side, 1);
    EXPECT_NEAR(Now().info.width, info, 1);
}


// The toolkit sizes the panes of a dragged bar when it is idle. On a busy
// display the last moves of a drag and its release come in together: the
// columns must still be the ones the drag ended with, through the next
// resize. The end of each drag is sent in one go while the program waits,
// through a connection of its own to the display.
TEST_F(MainLayoutTest, ABarDragWhoseEndComesInOneBatchKeepsItsColumnsThroughAResize) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Resize(wxSize(1200, 700));
    struct Case {
        const char* bar;
        wxRect Columns::*left;
        wxRect Columns::*right;
        int dx;
    };
    const Case cases[] = {{"middle and side", &Columns::middle, &Columns::side, -60},
                          {"information and middle", &Columns::info, &Columns::middle, 40}};
    int width = 1200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        const Columns before = Now();
        const wxPoint bar(((before.*c.left).GetRight() + (before.*c.right).GetLeft()) / 2 + 1,
                          (before.*c.left).GetTop() + (before.*c.left).GetHeight() / 2);
        Display* x = XOpenDisplay(nullptr);
        ASSERT_NE(x, nullptr);
        XTestFakeMotionEvent(x, -1, bar.x, bar.y, 0);
        XSync(x, False);
        RealInput::Settle(200);
        XTestFakeButtonEvent(x, 1, True, 0);
        XSync(x, False);
        RealInput::Settle(200);
        // The drag under way, sized once.
        XTestFakeMotionEvent(x, -1, bar.x + c.dx / 6, bar.y, 0);
        XSync(x, False);
        RealInput::Settle(200);
        for (int i = 2; i <= 6; ++i) XTestFakeMotionEvent(x, -1, bar.x + c.dx * i / 6, bar.y, 0);
        XTestFakeButtonEvent(x, 1, False, 0);
        // Once the server has sent it all, the program finds it together.
        XSync(x, False);
        XCloseDisplay(x);
        RealInput::Settle(400);
        const Columns dragged = Now();
        EXPECT_NEAR((dragged.*c.left).width, (before.*c.left).width + c.dx, kDragSlack);
        const int info = dragged.info.width, side = dragged.side.width;
        // A resize goes to the middle column alone.
        width += 40;
        Resize(wxSize(width, 700));
        EXPECT_NEAR(Now().info.width, info, 1);
        EXPECT_NEAR(Now().side.width, side, 1);
        EXPECT_NEAR(Now().middle.width, dragged.middle.width + 40, 1);
    }
}

#include "ui/XlibMacrosEnd.h"
