// The main window's first screen, started as the program starts it (shown,
// then the set-up after the show at once): the first draw shows the window
// whole and already as it stays, the drop-downs' entries are made only after
// that draw, and keys typed as soon as the window has the keyboard (the
// grid's cursor key, F1, a menu of the bar) wait for the first screen and
// then act on it as on a settled window.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainFrameFixture.h"
#include "app/MainPaneView.h"
#include "app/MenuCommands.h"
#include "channel/ChannelGrid.h"
#include "help/HelpTopics.h"
#include "ui/UiHooks.h"

// Last: the X headers' macros would clash with names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace {

// What every window of the frame shows: its kind, place, text and state.
void Describe(wxWindow* window, std::vector<std::string>& out) {
    const wxRect r = window->GetScreenRect();
    std::string line = wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " " +
                       std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                       std::to_string(r.height) + (window->IsShown() ? " shown" : " hidden") +
                       (window->IsEnabled() ? "" : " disabled") + " [" + window->GetLabel().utf8_string() + "]";
    if (auto* entry = dynamic_cast<wxTextEntry*>(window)) line += " value [" + entry->GetValue().utf8_string() + "]";
    if (auto* choice = dynamic_cast<wxChoice*>(window)) line += " choice " + std::to_string(choice->GetSelection());
    if (auto* check = dynamic_cast<wxCheckBox*>(window)) line += check->GetValue() ? " checked" : " clear";
    if (auto* grid = dynamic_cast<wxGrid*>(window))
        line += " cursor " + std::to_string(grid->GetGridCursorRow()) + "," + std::to_string(grid->GetGridCursorCol());
    if (auto* help = dynamic_cast<HelpHtmlView*>(window))
        line += " page [" + help->GetCurrentURL().utf8_string() + "]";
    out.push_back(line);
    for (wxWindow* child : window->GetChildren()) Describe(child, out);
}

struct Screen {
    std::vector<unsigned char> pixels;
    int width = 0, height = 0, stride = 0, channels = 0;
    std::vector<std::string> windows;
    std::string title, status;
};

// The window's pixels as the display holds them, and what its windows show.
Screen Take(MainFrame& frame) {
    Screen screen;
    GdkWindow* window = gtk_widget_get_window(frame.GetHandle());
    screen.width = gdk_window_get_width(window);
    screen.height = gdk_window_get_height(window);
    if (GdkPixbuf* shot = gdk_pixbuf_get_from_window(window, 0, 0, screen.width, screen.height)) {
        const guchar* data = gdk_pixbuf_read_pixels(shot);
        screen.stride = gdk_pixbuf_get_rowstride(shot);
        screen.channels = gdk_pixbuf_get_n_channels(shot);
        screen.pixels.assign(data, data + gdk_pixbuf_get_byte_length(shot));
        g_object_unref(shot);
    }
    Describe(&frame, screen.windows);
    screen.title = frame.GetTitle().utf8_string();
    for (int i = 0; i < frame.GetStatusBar()->GetFieldsCount(); ++i)
        screen.status += frame.GetStatusBar()->GetStatusText(i).utf8_string() + "|";
    return screen;
}

ChannelList* GridPane(const MainFrame& frame) {
    return dynamic_cast<ChannelList*>(frame.MainView()->ActivePane());
}

// Entries of the View menu's drop-down as the toolkit holds them now.
size_t ViewEntries(MainFrame& frame) {
    wxMenuBar* bar = frame.GetMenuBar();
    return bar ? bar->GetMenu(DropDown::View)->GetMenuItemCount() : 0;
}

const HelpHtmlView* HelpView(const wxWindow* window) {
    if (auto* view = dynamic_cast<const HelpHtmlView*>(window)) return view;
    for (const wxWindow* child : window->GetChildren())
        if (const HelpHtmlView* view = HelpView(child)) return view;
    return nullptr;
}

class FirstScreenTest : public MainFrameFixture {
  protected:
    void TearDown() override {
        if (drawHandler_) g_signal_handler_disconnect(frame->GetHandle(), drawHandler_);
        MainFrameFixture::TearDown();
    }
    // Shown and set up as the program's start-up does it.
    void Start() {
        ASSERT_NO_FATAL_FAILURE(OpenFrame(true));
        frame->RefreshAllPanes();
        frame->Show(true);
        frame->AfterShow();
    }

    gulong drawHandler_ = 0;
};

// The first screen the window draws is the window whole (the grid, the help
// page, the panes laid out), drawn before the work it does not show, and the
// window shows exactly the same once that work is done and it has settled.
TEST_F(FirstScreenTest, TheFirstDrawIsTheWholeWindowAsItStays) {
    // State changes show at once, not as the theme's transitions: the
    // window's activation by the window manager may come before or after its
    // first draw, and the screens are compared in the same state.
    GtkSettings* settings = gtk_settings_get_default();
    gboolean animations = TRUE;
    g_object_get(settings, "gtk-enable-animations", &animations, nullptr);
    g_object_set(settings, "gtk-enable-animations", FALSE, nullptr);
    struct Restore {
        GtkSettings* settings;
        gboolean animations;
        ~Restore() { g_object_set(settings, "gtk-enable-animations", animations, nullptr); }
    } restore{settings, animations};
    struct First {
        bool drawn = false, taken = false, setUp = false, workDone = true, helpPage = false, grid = false;
        bool backdrop = false;
        size_t viewEntries = 0;
        Screen screen;
        MainFrame* frame = nullptr;
        guint look = 0;  // the look's source while it waits
        ~First() {
            if (look) g_source_remove(look);
        }
    } first;
    ASSERT_NO_FATAL_FAILURE(OpenFrame(true));
    first.frame = frame;
    frame->RefreshAllPanes();
    // Connected before the window's own waits for its first draw, so this
    // look at the screen comes before the work that follows the draw.
    drawHandler_ = g_signal_connect_after(
        frame->GetHandle(), "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer data) {
            auto* f = static_cast<First*>(data);
            if (f->drawn) return FALSE;
            f->drawn = true;
            f->setUp = f->frame->IsSetUp();
            f->look = g_idle_add_full(
                G_PRIORITY_HIGH,
                +[](gpointer data2) -> gboolean {
                    auto* f2 = static_cast<First*>(data2);
                    MainFrame& window = *f2->frame;
                    f2->workDone = window.FirstScreenDone();
                    f2->viewEntries = ViewEntries(window);
                    const HelpHtmlView* help = HelpView(&window);
                    f2->helpPage = help && help->LoadCount() > 0;
                    f2->grid = GridPane(window) && GridPane(window)->Grid()->IsShownOnScreen();
                    f2->backdrop = gtk_widget_get_state_flags(window.GetHandle()) & GTK_STATE_FLAG_BACKDROP;
                    f2->screen = Take(window);
                    f2->taken = true;
                    f2->look = 0;
                    return G_SOURCE_REMOVE;
                },
                data, nullptr);
            return FALSE;
        }),
        &first);
    frame->Show(true);
    frame->AfterShow();
    ASSERT_TRUE(RealInput::WaitFor([&] { return first.taken && frame->FirstScreenDone(); }));
    RealInput::Settle(600);

    EXPECT_TRUE(first.setUp) << "the window was drawn before its set-up";
    EXPECT_TRUE(first.grid);
    EXPECT_TRUE(first.helpPage);
    EXPECT_FALSE(first.workDone) << "the work the first screen does not show came before its draw";
    EXPECT_EQ(first.viewEntries, 0u);
    EXPECT_GT(ViewEntries(*frame), 0u);

    // In the activation state the first screen was drawn in: a window of
    // its own away from the main window takes the keyboard when it was not
    // the main window's yet.
    auto backdrop = [&] { return (gtk_widget_get_state_flags(frame->GetHandle()) & GTK_STATE_FLAG_BACKDROP) != 0; };
    wxFrame* other = nullptr;
    if (first.backdrop) {
        other = new wxFrame(nullptr, wxID_ANY, "other", wxPoint(1250, 680), wxSize(100, 60));
        other->Show();
        ASSERT_TRUE(WaitActive(*other));
    } else {
        ASSERT_TRUE(WaitActive(*frame));
    }
    ASSERT_TRUE(RealInput::WaitFor([&] { return backdrop() == first.backdrop; }));
    RealInput::Settle(300);
    const Screen settled = Take(*frame);
    if (other) other->Destroy();
    EXPECT_EQ(first.screen.title, settled.title);
    EXPECT_EQ(first.screen.status, settled.status);
    EXPECT_EQ(first.screen.windows, settled.windows);
    ASSERT_EQ(first.screen.width, settled.width);
    ASSERT_EQ(first.screen.height, settled.height);
    ASSERT_FALSE(settled.pixels.empty());
    ASSERT_EQ(first.screen.pixels.size(), settled.pixels.size());
    std::vector<std::string> differing;
    for (int y = 0; y < settled.height; ++y)
        for (int x = 0; x < settled.width; ++x) {
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(settled.stride) +
                              static_cast<size_t>(x) * static_cast<size_t>(settled.channels);
            if (!std::equal(settled.pixels.begin() + static_cast<long>(at),
                            settled.pixels.begin() + static_cast<long>(at) + settled.channels,
                            first.screen.pixels.begin() + static_cast<long>(at)))
                differing.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    EXPECT_TRUE(differing.empty()) << differing.size() << " pixels differ, the first at " << differing.front();
}

// Keys typed the moment the window has the keyboard, long before its first
// screen is drawn: the grid's Down, F1 and Alt with the View menu's letter
// reach the grid and the menu bar once they are whole, as on a settled window.
TEST_F(FirstScreenTest, KeysTypedAsTheWindowAppearsWaitForTheFirstScreen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // F1 asks the help hooks the start-up installed.
    auto& hooks = UiHooks::Current();
    const UiHooks::Hooks saved = hooks;
    std::vector<int> asked;
    hooks.openHelp = [&asked](wxWindow*, int rid) { asked.push_back(rid); };
    size_t viewEntriesOpened = 0;
    bool viewOpened = false;
    RealInput::KeysWhenMenuOpens close([&](wxUIActionSimulator& sim) {
        viewOpened = true;
        viewEntriesOpened = ViewEntries(*frame);
        sim.Char(WXK_ESCAPE);
        sim.Char(WXK_ESCAPE);
    });
    // Runs the event loop as the program's own does: no toolkit yield, which
    // would take the window's own handling of events away.
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    Display* display = gdk_x11_display_get_xdisplay(gdkDisplay);
    const Window own = GDK_WINDOW_XID(gtk_widget_get_window(frame->GetHandle()));
    auto hasKeyboard = [&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus == own;
    };
    // Each round runs what is ready, or rests a millisecond; the count only
    // ends a wait for what never comes.
    auto round = [] {
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
    };
    for (int i = 0; i < 60000 && !hasKeyboard() && !frame->FirstScreenDone(); ++i) round();
    ASSERT_TRUE(hasKeyboard());
    ASSERT_FALSE(frame->FirstScreenDone()) << "the window was whole before it had the keyboard";
    auto tap = [&](KeySym symbol, KeySym modifier = NoSymbol) {
        const KeyCode mod = modifier == NoSymbol ? 0 : XKeysymToKeycode(display, modifier);
        const KeyCode key = XKeysymToKeycode(display, symbol);
        if (mod) XTestFakeKeyEvent(display, mod, True, CurrentTime);
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        if (mod) XTestFakeKeyEvent(display, mod, False, CurrentTime);
    };
    tap(XK_Down);
    tap(XK_F1);
    tap(XK_v, XK_Alt_L);
    XFlush(display);
    for (int i = 0; i < 60000 && !frame->FirstScreenDone(); ++i) round();
    ASSERT_TRUE(frame->FirstScreenDone());
    RealInput::WaitFor([&] { return viewOpened && asked.size() == 1; });
    RealInput::Settle(300);
    EXPECT_TRUE(viewOpened);
    ASSERT_EQ(asked.size(), 1u);

    // The grid took the cursor key from the row the window starts on.
    GridControl* grid = GridPane(*frame)->Grid();
    EXPECT_EQ(grid->GetRow(), ChannelGridCells::FixedRows + 1);
    // F1 asked for what F1 in the settled grid asks for.
    ASSERT_TRUE(RealInput::Focus(grid));
    RealInput::Key(WXK_F1);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], asked[1]);
    // The View menu opened with its entries.
    EXPECT_GT(viewEntriesOpened, 0u);
    hooks = saved;
}

}  // namespace

#include "ui/XlibMacrosEnd.h"
