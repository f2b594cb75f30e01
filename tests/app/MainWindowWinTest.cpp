// The main window on the build's default data file: its panes and splitters,
// the menu and the command states, dialog commands on a working copy, the
// New dialog, the main information pane, the port label, the settings it
// writes at exit, and a screenshot of it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/sizer.h>
#include <wx/mstream.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <sstream>

#include "Fixtures.h"
#include "MenuTexts.h"
#include "app/AppState.h"
#include "app/FileNewDlg.h"
#include "app/MainFrame.h"
#include "app/MainInfoDlg.h"
#include "app/MainPaneView.h"
#include "app/PaneSelectorDlg.h"
#include "app/PasswordPromptDlg.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "image/ChannelOps.h"
#include "image/FileUtil.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/TagCharRule.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "serial/OperationView.h"
#include "ui/FieldEdit.h"
#include "ui/GridControl.h"
#include "ui/MainItems.h"
#include "ui/MessageService.h"
#include "ui/PaneFramework.h"
#include "ui/PointerHold.h"
#include "ui/RealInput.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"
#include "ui/WinTestUtil.h"

#include "ProgramIcon.h"
#include "ToolbarImages.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// The build's program folder, where the default data files lie.
fs::path BuildProgramFolder() {
    return fs::path(BuildPaths::ProgramExe()).parent_path();
}

void YieldToEvents() {
    for (int i = 0; i < 6; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// Gives `window` the keyboard focus once its frame is shown and active.
bool TakeFocus(wxWindow* window) {
    for (int i = 0; i < 30 && wxWindow::FindFocus() != window; ++i) {
        wxGetTopLevelParent(window)->Raise();
        window->SetFocus();
        YieldToEvents();
        if (wxWindow::FindFocus() != window) wxMilliSleep(20);
    }
    return wxWindow::FindFocus() == window;
}

// A channel grid pane as the channel library will register it: one grid
// control 1063 that reports whether it has the focus.
class FakeGridPane : public PaneBaseDlg {
  public:
    int GetPaneKind() const override { return PaneKind::ChannelGrid; }
    bool IsGridFocused() const override { return gridFocused; }
    void AddPaneMenuItems(std::vector<PaneMenuItem>& items) const override {
        items.push_back({32785, "&Pri"});
        items.push_back({32786, "&W/N"});
    }
    int GetColumnState(int column) const override { return column == 19 ? 3 : 0; }
    void RefreshFromImage() override { ++refreshed; }
    void RestoreFocus() override { ++focusRestored; }

    static inline bool gridFocused = false;
    int refreshed = 0;
    int focusRestored = 0;
    int copies = 0;

  protected:
    void BuildControls() override {
        auto* grid = new GridControl(this, ChannelGridControlId);
        grid->SetCols(29);
        grid->SetRows(18);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(grid, 1, wxEXPAND);
        SetSizer(sizer);
        Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { ++copies; }, WxCommandId(57634));
    }
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(program);
        for (const auto& row : Model::VariantTable)
            fs::copy_file(BuildProgramFolder() / row.fileName, program / row.fileName);
        SetProfilePath(dir.path() / "pardex.xml");
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
        AppState::Link() = {"", 1, 38400};
        MainItems::ResetVisible();
        Screens::ClearAll();
    }
    void TearDown() override {
        if (frame) {
            frame->Destroy();
            YieldToEvents();
        }
        Screens::ClearAll();
        SetProfilePath({});
        AppState::ServiceMode() = 0;
        FakeGridPane::gridFocused = false;
    }
    void Open(bool withGrid = false) {
        if (withGrid)
            Screens::RegisterMiddlePane(PaneKind::ChannelGrid, 134,
                                        [](CloneImage&) { return new FakeGridPane; });
        frame = new MainFrame(&recent, {program}, program);
        ASSERT_TRUE(frame->Document().LoadStartupImage(""));
        frame->RefreshAllPanes();
        frame->SetSize(1000, 700);
        ShowAndWaitMapped(frame);
        YieldToEvents();
        frame->AfterShow();
        RealInput::WaitFor([this] { return frame->IsSetUp(); });
        // A relayout the show queued lands before a test measures the panes.
        WaitToolkitLayout(frame);
    }
    void Command(int id) { frame->RunCommand(id); }
    wxMenuItem* Item(int id) const { return frame->GetMenuBar()->FindItem(WxCommandId(id)); }
    std::string Setting(const char* section, const char* entry) const {
        return GetProfileString(section, entry, "<missing>");
    }

    TestHost host;
    TempDir dir;
    fs::path program = dir.path() / "bin";
    RecentFileList recent;
    MainFrame* frame = nullptr;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
};

}  // namespace

TEST_F(MainWindowTest, PanesSitInTheirColumnsAndRows) {
    Open(true);
    StaticSplitter* outer = frame->OuterSplitter();
    EXPECT_EQ(outer->Cols(), 3);
    EXPECT_EQ(frame->InnerSplitter()->Rows(), 2);
    EXPECT_EQ(outer->GetPane(0, 0), frame->MainView());
    EXPECT_EQ(outer->GetPane(0, 1), reinterpret_cast<wxWindow*>(frame->MiddleView()));
    EXPECT_EQ(outer->GetPane(0, 2), frame->InnerSplitter());
    EXPECT_NE(dynamic_cast<MainInfoDlg*>(frame->MainView()->MainInfoPane()), nullptr);
    EXPECT_NE(dynamic_cast<inner_ConvDlg*>(frame->MainView()->PaneSelector()), nullptr);
    EXPECT_NE(dynamic_cast<FakeGridPane*>(frame->MainView()->ActivePane()), nullptr);
    EXPECT_EQ(MainPaneHost(), frame->MainView());
    // Information column, a wide middle column and the side column with the
    // help row only.
    const auto columns = outer->CurrentSizes();
    EXPECT_GE(columns[0], 70);
    EXPECT_GT(columns[1], columns[0]);
    EXPECT_GT(columns[2], 0);
    EXPECT_TRUE(frame->SideColumnShown());
    const auto rows = frame->InnerSplitter()->CurrentSizes();
    EXPECT_GT(rows[0], 0);
    EXPECT_EQ(rows[1], 0);
    // The middle column: the selector over the grid.
    const auto middle = frame->MiddleView()->Splitter()->CurrentSizes();
    EXPECT_GT(middle[0], 0);
    EXPECT_GT(middle[1], middle[0]);
}

TEST_F(MainWindowTest, ToggledPanesComeBackAtTheirPositions) {
    Open();
    const auto columns = frame->OuterSplitter()->CurrentSizes();
    Command(Cmd::HelpTopic);
    YieldToEvents();
    EXPECT_FALSE(frame->SideColumnShown());
    EXPECT_EQ(frame->OuterSplitter()->CurrentSizes()[2], 0);
    Command(Cmd::HelpTopic);
    YieldToEvents();
    EXPECT_TRUE(frame->SideColumnShown());
    EXPECT_EQ(frame->OuterSplitter()->CurrentSizes(), columns);

    // Both rows, then the related row alone, then both again.
    AppState::ServiceMode() = 1;
    Command(Cmd::RelatedItem);
    YieldToEvents();
    EXPECT_TRUE(frame->InnerLaidOut());
    const auto rows = frame->InnerSplitter()->CurrentSizes();
    EXPECT_GT(rows[0], 0);
    EXPECT_GT(rows[1], 0);
    Command(Cmd::HelpTopic);
    YieldToEvents();
    EXPECT_EQ(frame->InnerSplitter()->CurrentSizes()[0], 0);
    Command(Cmd::HelpTopic);
    YieldToEvents();
    EXPECT_EQ(frame->InnerSplitter()->CurrentSizes(), rows);
    EXPECT_EQ(Setting("HelpScreen", "Visible"), "1");
    EXPECT_EQ(Setting("RelatedScreen", "Visible"), "1");
}

TEST_F(MainWindowTest, SettingsAtExitHoldTheWindowPortHardwareItemsAndSplitters) {
    Open();
    AppState::Link() = {"/dev/ttyUSB0", 3, 115200};
    MainItems::Row(32799)->visible = 0;
    frame->Close(true);
    frame = nullptr;
    YieldToEvents();
    EXPECT_EQ(Setting("MainScreen", "X"), "1000");
    EXPECT_EQ(Setting("MainScreen", "Maximize"), "0");
    EXPECT_EQ(Setting("Configure", "ComPort"), "/dev/ttyUSB0");
    EXPECT_EQ(Setting("Configure", "ComType"), "3");
    EXPECT_EQ(Setting("Configure", "BaudRate"), "115200");
    EXPECT_EQ(Setting("Hardware", "FreqBand"), "131");  // default640ud: UHF D
    EXPECT_EQ(Setting("Hardware", "ProductType"), "2");
    EXPECT_EQ(Setting("Hardware", "LCDType"), "2");
    EXPECT_EQ(Setting("Hardware", "KeyType"), "1");
    EXPECT_EQ(Setting("MainItem", "Item_CONV1"), "1");
    EXPECT_EQ(Setting("MainItem", "Item_CONV15"), "0");
    EXPECT_EQ(Setting("MainItem", "Item_CONV21"), "1");
    EXPECT_EQ(Setting("MainItem", "Item_CONV0"), "<missing>");
    EXPECT_NE(Setting("Spl1", "SplitterPosition"), "<missing>");
    EXPECT_NE(Setting("Spl1v0", "SplitterPosition"), "<missing>");
    EXPECT_NE(Setting("Spl2", "SplitterPosition"), "<missing>");
    EXPECT_EQ(Setting("ToolBar", "Visible"), "1");
    EXPECT_EQ(Setting("StatusBar", "Visible"), "1");
}

// A rate the user never kept is not kept for him at exit either: the next
// start follows the cable as this one did.
TEST_F(MainWindowTest, ARateNeverKeptIsNotWrittenAtExit) {
    Open();
    AppState::Link() = {"", 1, 230400, false};
    frame->Close(true);
    frame = nullptr;
    YieldToEvents();
    EXPECT_EQ(Setting("Configure", "BaudRate"), "<missing>");
    EXPECT_EQ(Setting("Configure", "ComType"), "1");
}

TEST_F(MainWindowTest, PortLabelFollowsPortCableAndBaudRate) {
    Open();
    struct Case {
        const char* port;
        int cable, baud;
        const char* label;
        bool chosen = true;
    };
    const Case cases[] = {{"/dev/ttyUSB0", 3, 115200, "ttyUSB0 (QLV-10/S) / 115200bps"},
                          {"/dev/ttyUSB0", 7, 115200, "ttyUSB0 / 115200bps"},
                          {"/dev/ttyS4", 2, 38400, "ttyS4 (QLV-10) / 38400bps"},
                          {"/dev/ttyACM1", 4, 230400, "ttyACM1 (QLV-12) / 230400bps"},
                          {"", 1, 38400, "No port / 38400bps"},
                          // Other paths as the user typed them.
                          {"/dev/pts/3", 1, 38400, "/dev/pts/3 / 38400bps"},
                          {"/dev/serial/by-id/usb-cable-port0", 2, 38400,
                           "/dev/serial/by-id/usb-cable-port0 (QLV-10) / 38400bps"},
                          // A rate never kept is the one the cable takes, as
                          // Configure and the radio commands use it.
                          {"", 1, 230400, "No port / 38400bps", false},
                          {"/dev/ttyACM1", 4, 230400, "ttyACM1 (QLV-12) / 230400bps", false},
                          {"/dev/ttyUSB0", 2, 230400, "ttyUSB0 (QLV-10) / 115200bps", false}};
    for (const Case& c : cases) {
        AppState::Link() = {c.port, c.cable, c.baud, c.chosen};
        frame->UpdatePortLabel();
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), c.label);
    }
    // Configure rewrites it.
    Screens::RegisterConfigure([](wxWindow*) {
        AppState::Link() = {"/dev/ttyUSB1", 2, 230400};
        return true;
    });
    Command(Cmd::Configure);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "ttyUSB1 (QLV-10) / 230400bps");
}

// The lock indicators follow the keyboard: a real Caps Lock or Num Lock press
// switches its indicator, a second press switches it back.
TEST_F(MainWindowTest, LockIndicatorsFollowTheKeyboard) {
    Open();
    wxStatusBar* status = frame->GetStatusBar();
    // Whatever happens below, the display's keyboard is left as it was: the
    // next test on this display types text.
    const UiUtil::LockKeys start = UiUtil::LockKeyState();
    struct Restore {
        UiUtil::LockKeys start;
        ~Restore() {
            const UiUtil::LockKeys now = UiUtil::LockKeyState();
            if (now.caps != start.caps) RealInput::Key(WXK_CAPITAL);
            if (now.num != start.num) RealInput::Key(WXK_NUMLOCK);
        }
    } restore{start};
    struct Case {
        int key;
        int pane;
        const char* text;
    };
    for (const Case& c : {Case{WXK_CAPITAL, 2, "CAP"}, Case{WXK_NUMLOCK, 3, "NUM"}}) {
        const wxString before = status->GetStatusText(c.pane);
        const wxString toggled = before.empty() ? wxString(c.text) : wxString();
        RealInput::Key(c.key);
        EXPECT_TRUE(RealInput::WaitFor([&] { return status->GetStatusText(c.pane) == toggled; })) << c.text;
        RealInput::Key(c.key);
        EXPECT_TRUE(RealInput::WaitFor([&] { return status->GetStatusText(c.pane) == before; })) << c.text;
    }
}

// A rendered drop-down against the model it was rendered from.
void ExpectRendered(const wxMenu& menu, const MenuModel& model) {
    ASSERT_EQ(menu.GetMenuItemCount(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        const wxMenuItem* item = menu.FindItemByPosition(i);
        switch (model[i].kind) {
            case MenuEntry::Separator:
                EXPECT_TRUE(item->IsSeparator()) << i;
                break;
            case MenuEntry::SubMenu:
                ASSERT_TRUE(item->IsSubMenu()) << i;
                ExpectRendered(*item->GetSubMenu(), model[i].items);
                break;
            case MenuEntry::Command:
                EXPECT_EQ(ProgramCommandId(item->GetId()), model[i].id) << i;
                EXPECT_EQ(std::string(item->GetItemLabel().utf8_str()), model[i].text) << model[i].id;
                break;
        }
    }
}

// Every entry of the bar's resource with its caption and shortcut, and the
// drop-downs showing exactly the entries the context gives them.
TEST_F(MainWindowTest, TheMenuBarShowsEveryEntryWithItsCaptionAndShortcut) {
    AppState::ServiceMode() = 1;
    Open();
    const MenuModel resource = MainMenuResource();
    for (const MenuTexts::Entry& expected : MenuTexts::kMainMenu) {
        const MenuEntry* entry = FindEntry(resource, expected.id);
        ASSERT_NE(entry, nullptr) << expected.id;
        // The recent files take the place of their entry.
        if (expected.id == Cmd::RecentFirst || *expected.text == '\0') continue;
        EXPECT_EQ(entry->text, expected.text) << expected.id;
    }
    for (int index = 0; index < DropDown::Count; ++index) {
        if (index == DropDown::File) continue;  // the recent files stand in for their entry
        SCOPED_TRACE(index);
        ExpectRendered(*frame->GetMenuBar()->GetMenu(index), frame->Menu()[static_cast<std::size_t>(index)].items);
    }
    EXPECT_EQ(std::string(Item(Cmd::Open)->GetItemLabel().utf8_str()), "&Open...\tCtrl+O");
}

TEST_F(MainWindowTest, MenuFollowsTheServiceModeAndTheGridFocus) {
    for (int mode : {0, 1, 2}) {
        AppState::ServiceMode() = mode;
        Open(true);
        EXPECT_EQ(Item(Cmd::FileConvert) != nullptr, mode != 0) << mode;
        frame->RebuildMenuOnOpen();
        EXPECT_EQ(Item(Cmd::DownloadManu) != nullptr, mode == 2);
        EXPECT_EQ(Item(Cmd::BasicAlignment) != nullptr, mode != 0);
        EXPECT_EQ(Item(Cmd::RelatedItem) != nullptr, mode != 0);
        EXPECT_EQ(Item(Cmd::ScanSetting), nullptr);
        // The grid pane's own column entries under "Main Items".
        EXPECT_NE(Item(32786), nullptr);
        EXPECT_EQ(Item(32799), nullptr);
        frame->Destroy();
        frame = nullptr;
        YieldToEvents();
    }

    Open(true);
    auto* grid = frame->MainView()->ActivePane()->FindWindow(ChannelGridControlId);
    ASSERT_TRUE(TakeFocus(grid)) << "the grid takes no keyboard focus";
    FakeGridPane::gridFocused = true;
    frame->RebuildMenuOnOpen();
    EXPECT_NE(Item(Cmd::ChInsert), nullptr);
    EXPECT_EQ(std::string(Item(Cmd::Copy)->GetItemLabel().utf8_str()), "CH &Copy\tCtrl+C");
    FakeGridPane::gridFocused = false;
    frame->RebuildMenuOnOpen();
    EXPECT_EQ(Item(Cmd::ChInsert), nullptr);
    EXPECT_EQ(std::string(Item(Cmd::Copy)->GetItemLabel().utf8_str()), "&Copy\tCtrl+C");
}

// The toolkit sizes a drop-down before it reports its opening: the Edit
// menu must already hold the entries of the grid's focus when the bar opens,
// or it shows them in a menu of the old size.
TEST_F(MainWindowTest, TheEditMenuFollowsTheGridFocusBeforeTheBarOpens) {
    Open(true);
    auto* grid = frame->MainView()->ActivePane()->FindWindow(ChannelGridControlId);
    FakeGridPane::gridFocused = true;
    ASSERT_TRUE(TakeFocus(grid)) << "the grid takes no keyboard focus";
    YieldToEvents();
    EXPECT_NE(Item(Cmd::ChInsert), nullptr);
    EXPECT_EQ(std::string(Item(Cmd::Copy)->GetItemLabel().utf8_str()), "CH &Copy\tCtrl+C");

    // Opened straight from the keyboard (Alt+E): the entries Edit holds as it
    // opens are the ones it keeps.
    wxMenu* edit = frame->GetMenuBar()->GetMenu(DropDown::Edit);
    std::vector<std::string> atOpening, afterOpening;
    auto labels = [edit] {
        std::vector<std::string> shown;
        for (const wxMenuItem* item : edit->GetMenuItems())
            shown.emplace_back(item->GetItemLabel().utf8_str());
        return shown;
    };
    bool editOpened = false;
    RealInput::MenuOpenWatch watch([&](wxMenuEvent& event) {
        if (event.GetMenu() != edit) return;
        atOpening = labels();
        wxTheApp->CallAfter([&] {
            afterOpening = labels();
            editOpened = true;
        });
    });
    ASSERT_TRUE(RealInput::AltOpensMenuThenEscape('E', [&] { return editOpened; })) << "the bar did not open";
    RealInput::Settle(600);
    EXPECT_GT(atOpening.size(), 2u);
    EXPECT_EQ(atOpening, afterOpening);

    // The grid no longer has the focus: Copy and Paste alone again.
    FakeGridPane::gridFocused = false;
    YieldToEvents();
    EXPECT_EQ(Item(Cmd::ChInsert), nullptr);
    EXPECT_EQ(std::string(Item(Cmd::Copy)->GetItemLabel().utf8_str()), "&Copy\tCtrl+C");
}

namespace {
// The grid takes the focus and no idle time reaches the window while this
// lives (a busy machine): the drop-downs still hold the entries of the focus
// before.
struct GridFocusedWithoutIdleTime {
    explicit GridFocusedWithoutIdleTime(wxWindow* grid) {
        wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
        FakeGridPane::gridFocused = true;
        taken = TakeFocus(grid);
    }
    ~GridFocusedWithoutIdleTime() { wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL); }
    GridFocusedWithoutIdleTime(const GridFocusedWithoutIdleTime&) = delete;
    GridFocusedWithoutIdleTime& operator=(const GridFocusedWithoutIdleTime&) = delete;
    bool taken = false;
};
}  // namespace

// Alt+E right after the grid took the focus, before any idle time (a busy
// machine): the Edit menu already holds the grid's entries as it opens, so
// nothing in it changes while it opens.
TEST_F(MainWindowTest, TheEditMenuIsCurrentWhenAltOpensItBeforeAnyIdleTime) {
    Open(true);
    auto* grid = frame->MainView()->ActivePane()->FindWindow(ChannelGridControlId);
    FakeGridPane::gridFocused = false;
    YieldToEvents();
    ASSERT_EQ(Item(Cmd::ChInsert), nullptr);
    const GridFocusedWithoutIdleTime focused(grid);
    ASSERT_TRUE(focused.taken) << "the grid takes no keyboard focus";
    wxMenu* edit = frame->GetMenuBar()->GetMenu(DropDown::Edit);
    bool hadChannelEntries = false, opened = false;
    RealInput::MenuOpenWatch watch([&](wxMenuEvent& event) {
        if (event.GetMenu() != edit) return;
        hadChannelEntries = edit->FindItem(WxCommandId(Cmd::ChInsert)) != nullptr;
        opened = true;
    });
    ASSERT_TRUE(RealInput::AltOpensMenuThenEscape('E', [&] { return opened; })) << "the bar did not open";
    RealInput::Settle(600);
    EXPECT_TRUE(hadChannelEntries) << "Edit opened with the entries of the focus before";
}

// Another program holds the pointer as Alt+E comes, so the drop-down's grab
// fails and it cannot open: the window goes on taking keys (GTK left its
// grab on the drop-down that never showed, and every key after went there),
// and the bar opens once the pointer is free.
TEST_F(MainWindowTest, ADropDownThatCannotOpenLeavesTheWindowTakingKeys) {
    Open(true);
    {
        const PointerHeldElsewhere held;
        ASSERT_TRUE(held.Held()) << "no other client could take the pointer";
        const RealInput::AltKeySeen key;
        RealInput::Key('E', wxMOD_ALT);
        ASSERT_TRUE(RealInput::WaitFor([&] { return key.Seen(); })) << "Alt+E never reached the program";
        RealInput::Settle();
        EXPECT_EQ(gtk_grab_get_current(), nullptr) << "a grab is left on a drop-down that is not on the screen";
    }
    bool opened = false;
    RealInput::MenuOpenWatch watch([&](wxMenuEvent& event) {
        if (event.GetMenu() == frame->GetMenuBar()->GetMenu(DropDown::Edit)) opened = true;
    });
    EXPECT_TRUE(RealInput::AltOpensMenuThenEscape('E', [&] { return opened; })) << "the bar takes no keys";
}

namespace {
// The middle of the menu bar's title of drop-down `index`, on the screen.
std::optional<wxPoint> MenuTitleCentre(wxMenuBar& bar, int index) {
    GtkWidget* shell = bar.GetHandle();
    if (!GTK_IS_MENU_BAR(shell)) return std::nullopt;
    GList* titles = gtk_container_get_children(GTK_CONTAINER(shell));
    auto* title = static_cast<GtkWidget*>(g_list_nth_data(titles, static_cast<guint>(index)));
    g_list_free(titles);
    if (!title || !gtk_widget_get_mapped(title)) return std::nullopt;
    GtkAllocation box;
    gtk_widget_get_allocation(title, &box);
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(title), &x, &y);
    return wxPoint(x + box.x + box.width / 2, y + box.y + box.height / 2);
}
}  // namespace

// A drop-down opened by a click (no key goes first) while its entries are
// out of date, as on a busy machine where no idle time came since the grid
// took the focus: GTK is popping it up, so it keeps its entries until it
// closes (replacing them there broke GTK's grab), and then follows the grid.
TEST_F(MainWindowTest, ADropDownClickedOpenKeepsItsEntriesUntilItCloses) {
    Open(true);
    auto* grid = frame->MainView()->ActivePane()->FindWindow(ChannelGridControlId);
    FakeGridPane::gridFocused = false;
    YieldToEvents();
    ASSERT_EQ(Item(Cmd::ChInsert), nullptr);
    wxMenu* edit = frame->GetMenuBar()->GetMenu(DropDown::Edit);
    auto labels = [edit] {
        std::vector<std::string> shown;
        for (const wxMenuItem* item : edit->GetMenuItems()) shown.emplace_back(item->GetItemLabel().utf8_str());
        return shown;
    };
    const std::vector<std::string> before = labels();
    {
        const GridFocusedWithoutIdleTime focused(grid);
        ASSERT_TRUE(focused.taken) << "the grid takes no keyboard focus";
        std::vector<std::string> atOpening, afterOpening;
        bool opened = false, closed = false;
        RealInput::MenuOpenWatch watch([&](wxMenuEvent& event) {
            if (event.GetMenu() != edit) return;
            atOpening = labels();
            wxTheApp->CallAfter([&] {
                afterOpening = labels();
                opened = true;
            });
        });
        RealInput::KeysWhenMenuOpens close([&](wxUIActionSimulator& sim) {
            sim.Char(WXK_ESCAPE);
            closed = true;
        });
        const std::optional<wxPoint> title = MenuTitleCentre(*frame->GetMenuBar(), DropDown::Edit);
        ASSERT_TRUE(title) << "the Edit title is not on the screen";
        wxUIActionSimulator sim;
        sim.MouseMove(*title);
        RealInput::Settle(100);
        sim.MouseClick();
        ASSERT_TRUE(RealInput::WaitFor([&] { return opened && closed; })) << "Edit did not open";
        RealInput::Settle(300);
        EXPECT_EQ(atOpening, before);
        EXPECT_EQ(afterOpening, before) << "Edit's entries changed while it opened";
    }
    YieldToEvents();
    RealInput::WaitFor([&] { return Item(Cmd::ChInsert) != nullptr; });
    EXPECT_NE(Item(Cmd::ChInsert), nullptr) << "Edit did not follow the grid's focus once closed";
}

// The tool bar shows the images built into the program, each read whole.
TEST_F(MainWindowTest, TheToolBarShowsItsBuiltInImages) {
    Open();
    using namespace ToolbarImages;
    const struct {
        int id;
        const unsigned char* png;
        std::size_t size;
    } tools[] = {{Cmd::New, kNew, sizeof kNew},           {Cmd::Open, kOpen, sizeof kOpen},
                 {Cmd::Save, kSave, sizeof kSave},        {Cmd::Upload, kUpload, sizeof kUpload},
                 {Cmd::Download, kDownload, sizeof kDownload}, {Cmd::Print, kPrint, sizeof kPrint},
                 {Cmd::About, kAbout, sizeof kAbout}};
    wxToolBar* bar = frame->GetToolBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetToolsCount(), 10u);  // with three separators
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.id);
        wxMemoryInputStream data(tool.png, tool.size);
        const wxImage expected(data, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(expected.IsOk());
        EXPECT_EQ(expected.GetSize(), wxSize(16, 16));
        const wxToolBarToolBase* shown = bar->FindById(WxCommandId(tool.id));
        ASSERT_TRUE(shown);
        const wxImage image = shown->GetNormalBitmap().ConvertToImage();
        ASSERT_EQ(image.GetSize(), expected.GetSize());
        EXPECT_EQ(0, std::memcmp(image.GetData(), expected.GetData(), 16 * 16 * 3));
    }
}

// The window carries the program's own icon, the image the menu entry names.
TEST_F(MainWindowTest, TheWindowShowsTheProgramsIcon) {
    Open();
    const wxIconBundle& icons = frame->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 1u);
    const wxIcon icon = icons.GetIconByIndex(0);
    ASSERT_TRUE(icon.IsOk());
    wxMemoryInputStream data(ProgramIcon::kPardex, sizeof ProgramIcon::kPardex);
    const wxImage expected(data, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(expected.IsOk());
    wxBitmap shown;
    shown.CopyFromIcon(icon);
    const wxImage image = shown.ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(48, 48));
    EXPECT_EQ(0, std::memcmp(image.GetData(), expected.GetData(), 48 * 48 * 3));
}

TEST_F(MainWindowTest, CommandStatesFollowTheRules) {
    Open(true);
    frame->UpdateWindowUI();
    // Later screens and the radio stay disabled until they exist.
    for (int id : {Cmd::Hardware, Cmd::DtmfDialing, Cmd::GroupAllocation, Cmd::Print, Cmd::Configure,
                   Cmd::Upload, Cmd::Download, Cmd::Alignment})
        EXPECT_FALSE(frame->StateOf(id)->enabled) << id;
    EXPECT_TRUE(frame->StateOf(Cmd::Language)->enabled);
    Screens::RegisterDialog(Cmd::Hardware, [](wxWindow*, CloneImage&) { return false; });
    Screens::RegisterRadioLink({[](wxWindow*) { return std::unique_ptr<OperationView>(); }, {}, {}});
    EXPECT_TRUE(frame->StateOf(Cmd::Hardware)->enabled);
    EXPECT_TRUE(frame->StateOf(Cmd::Upload)->enabled);
    EXPECT_FALSE(frame->StateOf(Cmd::RadioDataRecovery)->enabled);

    // Checks: panes, bars, font rate, main items; the locked encryption column.
    EXPECT_EQ(frame->StateOf(Cmd::HelpTopic)->checked, true);
    EXPECT_EQ(frame->StateOf(Cmd::RelatedItem)->checked, false);
    EXPECT_EQ(frame->StateOf(Cmd::Font100)->checked, true);
    Command(Cmd::Font125);
    EXPECT_EQ(Setting("FontSize", "SizeRate"), "1.25");
    EXPECT_EQ(frame->StateOf(Cmd::Font125)->checked, true);
    EXPECT_EQ(frame->StateOf(Cmd::Font100)->checked, false);
    EXPECT_FALSE(frame->StateOf(32799)->enabled);
    Command(32788);
    EXPECT_EQ(frame->StateOf(32788)->checked, false);
    EXPECT_TRUE(dynamic_cast<GridControl*>(frame->MainView()->ChannelGrid())->GetColHidden(5));
    Command(32788);
    EXPECT_FALSE(frame->MainView()->ChannelGrid()->GetColHidden(5));
    Command(Cmd::StatusBar);
    EXPECT_EQ(frame->StateOf(Cmd::StatusBar)->checked, false);
    EXPECT_EQ(Setting("StatusBar", "Visible"), "0");

    // A disabled command does not run when it is sent: in the ship mode
    // without its sequence, "Marketing(Ship Mode)" opens no Marketing dialog.
    int marketing = 0;
    Screens::RegisterDialog(Cmd::Marketing, [&](wxWindow*, CloneImage&) { return ++marketing, false; });
    Command(Cmd::MarketingShip);
    EXPECT_EQ(marketing, 1);
    AppState::AppMode() = 4;
    EXPECT_FALSE(frame->StateOf(Cmd::MarketingShip)->enabled);
    Command(Cmd::MarketingShip);
    EXPECT_EQ(marketing, 1);
    AppState::AppMode() = 0;
}

TEST_F(MainWindowTest, ColumnGroupsAndTheColumnChoiceDialog) {
    Open(true);
    MainPaneView* view = frame->MainView();
    GridControl* grid = view->ChannelGrid();
    ASSERT_NE(grid, nullptr);
    // A column the rules lock stays hidden whatever its group says.
    view->ToggleMainItem(32799, true);
    view->ToggleMainItem(32799, true);
    EXPECT_EQ(MainItems::Row(32799)->visible, 1);
    EXPECT_TRUE(grid->GetColHidden(19));

    // The dialog sees the pane's entries of "Main Items"; a changed entry
    // toggles its group, an unchanged one is applied again.
    frame->RebuildMenuOnOpen();
    std::vector<Screens::VisibleEntry> seen;
    Screens::RegisterVisibleItems([&](wxWindow*, std::vector<Screens::VisibleEntry>& entries) {
        seen = entries;
        for (auto& entry : entries)
            if (entry.id == 32786) entry.checked = !entry.checked;
    });
    frame->UpdateWindowUI();
    Command(Cmd::VisibleItems);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, 32785);
    EXPECT_EQ(seen[1].text, "&W/N");
    EXPECT_EQ(MainItems::Row(32785)->visible, 1);
    EXPECT_EQ(MainItems::Row(32786)->visible, 0);
    EXPECT_TRUE(grid->GetColHidden(2));
    EXPECT_FALSE(grid->GetColHidden(1));
}

TEST_F(MainWindowTest, DialogCommandWritesTheWorkingCopyOnlyOnOk) {
    Open(true);
    bool answer = false;
    int calls = 0;
    Screens::RegisterDialog(Cmd::Hardware, [&](wxWindow*, CloneImage& working) {
        ++calls;
        working[0x2410] ^= 0x5A;
        return answer;
    });
    Screens::RegisterDialog(Cmd::DtmfDialing, [&](wxWindow*, CloneImage& working) {
        working[0x2800] ^= 0x0F;
        return true;
    });
    auto* grid = dynamic_cast<FakeGridPane*>(frame->MainView()->ActivePane());
    const CloneImage before = frame->Document().Image();
    Command(Cmd::Hardware);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(frame->Document().Image() == before);

    answer = true;
    const int refreshed = grid->refreshed;
    Command(Cmd::Hardware);
    EXPECT_EQ(frame->Document().Image()[0x2410], before[0x2410] ^ 0x5A);
    EXPECT_GT(grid->refreshed, refreshed);
    // Signalling dialogs copy back without a refresh.
    const int afterCommon = grid->refreshed;
    Command(Cmd::DtmfDialing);
    EXPECT_EQ(frame->Document().Image()[0x2800], before[0x2800] ^ 0x0F);
    EXPECT_EQ(grid->refreshed, afterCommon);
}

// The document's image changes while a dialog is open (the ship mode's
// import of the next radio): the dialog's OK is refused with a message and
// the new image stays, for the settings dialogs and the alignment alike.
TEST_F(MainWindowTest, DialogOkNeverPutsBackACopyOfAnImageThatChangedUnderIt) {
    Open(true);
    CloneImage imported = frame->Document().Image();
    imported[0x250F] ^= 0xFF;  // the next radio's identity
    auto importUnderTheDialog = [&](CloneImage& working) {
        frame->Document().ReplaceImage(imported);
        working[0x2410] ^= 0x5A;
        return true;
    };
    Screens::RegisterDialog(Cmd::Hardware,
                            [&](wxWindow*, CloneImage& working) { return importUnderTheDialog(working); });
    Screens::RadioLink link = Screens::Radio();
    link.alignment = [&](wxWindow*, CloneImage& working) { return importUnderTheDialog(working); };
    Screens::RegisterRadioLink(link);
    for (int id : {Cmd::Hardware, Cmd::Alignment}) {
        frame->Document().ReplaceImage(imported);
        frame->Document().EditImage()[0x250F] ^= 0xFF;  // the image the dialog opens on
        messages.Clear();
        Command(id);
        EXPECT_TRUE(frame->Document().Image() == imported) << id;
        ASSERT_EQ(messages.Count(), 1u) << id;
        EXPECT_NE(messages.Last().text.find("changed while the dialog was open"), std::string::npos) << id;
    }
}

TEST_F(MainWindowTest, EditCommandsGoToTheActivePane) {
    Open(true);
    auto* pane = dynamic_cast<FakeGridPane*>(frame->MainView()->ActivePane());
    auto* grid = pane->FindWindow(ChannelGridControlId);
    ASSERT_TRUE(TakeFocus(grid)) << "the grid takes no keyboard focus";
    Command(Cmd::Copy);
    EXPECT_EQ(pane->copies, 1);
}

TEST_F(MainWindowTest, NewLoadsTheChosenVariantsDefaultFile) {
    Open();
    FileNewDlg dialog(frame, frame->Document());
    // UHF A with a display: default640ua.PDX.
    dialog.Box(FileNewDlg::IDC_BAND)->SetStringSelection("UHF A");
    dialog.Box(FileNewDlg::IDC_LCD)->SetStringSelection("LCD(ZT-640)");
    dialog.OnSelectionChange();
    EXPECT_FALSE(dialog.Box(FileNewDlg::IDC_KEYPAD)->IsShown());
    messages.QueueAnswer(MsgAnswer::No);  // the default image counts as modified
    ASSERT_TRUE(dialog.TryOk());
    CloneImage expected;
    ASSERT_EQ(FileUtil::LoadImageFile(expected, (program / "default640ua.PDX").string()), 1);
    EXPECT_EQ(Model::VariantCodeFromImage(frame->Document().Image()), 4);
    EXPECT_EQ(frame->Document().PathName(), "");
    EXPECT_EQ(frame->GetTitle(), "<none> - Pardex for ZT-610/640 Series");

    // The ZT-610 without keypad.
    FileNewDlg second(frame, frame->Document());
    second.Box(FileNewDlg::IDC_BAND)->SetStringSelection("VHF");
    second.Box(FileNewDlg::IDC_LCD)->SetStringSelection("None(ZT-610)");
    second.OnSelectionChange();
    messages.QueueAnswer(MsgAnswer::No);
    ASSERT_TRUE(second.TryOk());
    EXPECT_EQ(Model::VariantCodeFromImage(frame->Document().Image()), 0);
}

// File > New starts a new document: the choice to overwrite the radio's own
// MDC1200 IDs, made for the image before, is asked again before a write.
TEST_F(MainWindowTest, NewForgetsTheMdc1200OverwriteChoice) {
    Open();
    frame->Document().Choices().mdc1200OverWrite = {true, true};
    messages.QueueAnswer(MsgAnswer::No);  // the default image counts as modified
    bool closed = false;
    const auto watch = RealInput::WhenModal<FileNewDlg>(
        [&](FileNewDlg& dialog) {
            WaitActive(dialog);
            RealInput::Click(dialog.FindWindow(wxID_OK));
            closed = RealInput::WaitFor([&] { return !dialog.IsModal(); });
            if (!closed) dialog.EndModal(wxID_CANCEL);
        });
    ASSERT_TRUE(RealInput::MenuCommand(frame, 'F', 'n'));
    ASSERT_TRUE(RealInput::WaitFor([&] { return closed; }));
    EXPECT_EQ(frame->Document().PathName(), "") << "New did not run";
    EXPECT_FALSE(frame->Document().Choices().mdc1200OverWrite[0]);
    EXPECT_FALSE(frame->Document().Choices().mdc1200OverWrite[1]);
}

// Every row of the LCD Type list, picked with the arrow keys and OK clicked,
// loads its variant: the list offers no row that names none. A variant whose
// default file is gone is said so before anything is asked, and the dialog
// stays open.
TEST_F(MainWindowTest, NewOffersOnlyDisplaysThatNameAVariant) {
    Open();
    std::vector<std::string> rows;
    std::vector<int> variants;
    const auto pickEach = [&](int row) {
        return RealInput::WhenModal<FileNewDlg>([&, row](FileNewDlg& dialog) {
            wxChoice* lcd = dialog.Box(FileNewDlg::IDC_LCD);
            if (row == 0)
                for (unsigned i = 0; i < lcd->GetCount(); ++i) rows.push_back(lcd->GetString(i).utf8_string());
            ASSERT_TRUE(RealInput::PickRow(lcd, row));
            messages.QueueAnswer(MsgAnswer::No);  // the image before counts as modified
            RealInput::Click(dialog.FindWindow(wxID_OK));
            if (!RealInput::WaitFor([&] { return !dialog.IsModal(); })) dialog.EndModal(wxID_CANCEL);
        });
    };
    for (int row = 0; row < 4; ++row) {
        const auto watch = pickEach(row);
        ASSERT_TRUE(RealInput::MenuCommand(frame, 'F', 'n'));
        RealInput::Settle();
        variants.push_back(Model::VariantCodeFromImage(frame->Document().Image()));
        if (row + 1 >= static_cast<int>(rows.size())) break;
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"None(ZT-610)", "LCD(ZT-640)"}));
    EXPECT_EQ(variants, (std::vector<int>{2, 5}));  // UHF D: default610ud, default640ud

    fs::remove(program / "default640ud.PDX");
    messages.Clear();
    const CloneImage before = frame->Document().Image();
    FileNewDlg dialog(frame, frame->Document());
    dialog.Box(FileNewDlg::IDC_LCD)->SetStringSelection("LCD(ZT-640)");
    EXPECT_FALSE(dialog.TryOk());
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last().text,
              "There is no corresponding default file.\nIt needs to update the Pardex programming software.");
    EXPECT_TRUE(frame->Document().Image() == before);
}

TEST_F(MainWindowTest, NewPreselectsTheDocumentsVariantAndCancelKeepsItOpen) {
    Open();
    CloneImage& image = frame->Document().EditImage();
    image[0x2402] = 4 << 5 | 5;  // band 4, frequency type 5: "UHF A"
    FileNewDlg dialog(frame, frame->Document());
    EXPECT_EQ(dialog.Box(FileNewDlg::IDC_BAND)->GetStringSelection(), "UHF A");
    EXPECT_EQ(dialog.Box(FileNewDlg::IDC_LCD)->GetStringSelection(), "LCD(ZT-640)");
    const CloneImage before = image;
    messages.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_TRUE(image == before);
    // Yes with a save that writes nothing (Save As cancelled) goes no further.
    frame->SetFileChoosers({}, [](const std::string&) { return std::optional<std::string>(); });
    messages.QueueAnswer(MsgAnswer::Yes);
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_TRUE(image == before);
    image[0x2402] = 0x21;
    FileNewDlg other(frame, frame->Document());
    EXPECT_EQ(other.Box(FileNewDlg::IDC_BAND)->GetStringSelection(), "VHF");
}

TEST_F(MainWindowTest, MainInformationPaneShowsTheImageAndEditsTheFirmwareVersion) {
    Open();
    auto* info = dynamic_cast<MainInfoDlg*>(frame->MainView()->MainInfoPane());
    ASSERT_NE(info, nullptr);
    const CloneImage& image = frame->Document().Image();
    auto text = [&](int id) {
        auto* box = dynamic_cast<wxTextCtrl*>(info->FindWindow(id));
        return box ? box->GetValue().utf8_string() : std::string("(no box)");
    };
    EXPECT_EQ(text(MainInfoDlg::IDC_SERIAL), MainInfo::SerialNumberText(image));
    EXPECT_EQ(text(MainInfoDlg::IDC_BAND).rfind("UHF D (", 0), 0u);
    EXPECT_EQ(text(MainInfoDlg::IDC_PRODUCT), "ZT-640 (Portable)");
    EXPECT_EQ(text(MainInfoDlg::IDC_FIRMWARE_TEXT), MainInfo::FirmwareText(image));
    EXPECT_EQ(text(MainInfoDlg::IDC_CHANNEL), MainInfo::ChannelText(image));
    EXPECT_EQ(text(MainInfoDlg::IDC_DESTINATION), MainInfo::DestinationText(image));
    EXPECT_TRUE(info->FindWindow(MainInfoDlg::IDC_FIRMWARE_TEXT)->IsShown());
    EXPECT_EQ(info->FirmwareEdit(), nullptr) << "the edit of Manufacture Mode is made when first shown";

    AppState::ServiceMode() = 2;
    frame->RefreshAllPanes();
    ASSERT_NE(info->FirmwareEdit(), nullptr);
    EXPECT_TRUE(info->FirmwareEdit()->IsShown());
    EXPECT_FALSE(info->FindWindow(MainInfoDlg::IDC_FIRMWARE_TEXT)->IsShown());
    EXPECT_EQ(info->FirmwareEdit()->GetValue().utf8_string(), MainInfo::FirmwareText(image));
    // It takes the version text's place: under its caption, above the next one.
    const int editTop = info->FirmwareEdit()->GetPosition().y;
    EXPECT_GT(editTop, info->FindWindow(MainInfoDlg::IDC_FIRMWARE_CAPTION)->GetRect().GetBottom());
    EXPECT_LT(info->FirmwareEdit()->GetRect().GetBottom(),
              info->FindWindow(MainInfoDlg::IDC_CHANNEL_CAPTION)->GetPosition().y);
    ASSERT_TRUE(TakeFocus(info->FirmwareEdit())) << "the edit takes no keyboard focus";
    info->FirmwareEdit()->SelectAll();
    RealInput::Type("1.5.123");
    EXPECT_EQ(image[0x000], 0x01);
    EXPECT_EQ(image[0x001], 0x05);
    EXPECT_EQ(image[0x004], 0x99);
    EXPECT_EQ(image[0x005], 0x00);
}

TEST_F(MainWindowTest, GroupSelectorListsTheGroupsAndWritesTagAndScanFlag) {
    Open(true);
    auto* selector = dynamic_cast<PaneSelectorDialog*>(frame->MainView()->PaneSelector());
    ASSERT_NE(selector, nullptr);
    CloneImage& image = frame->Document().EditImage();
    const int count = PaneSelectorDialog::GroupCount(image);
    ASSERT_GT(count, 1);
    auto* groups = dynamic_cast<wxChoice*>(selector->FindWindow(PaneSelectorDialog::IDC_GROUP));
    EXPECT_EQ(static_cast<int>(groups->GetCount()), count);
    EXPECT_EQ(groups->GetString(0), "01");
    EXPECT_EQ(selector->SelectedGroup(), 0);
    EXPECT_EQ(frame->MainView()->SelectedGroup(), 0);

    // Next and previous wrap around the list.
    selector->SelectPrevious();
    EXPECT_EQ(selector->SelectedGroup(), count - 1);
    selector->SelectNext();
    EXPECT_EQ(selector->SelectedGroup(), 0);
    selector->SelectNext();
    EXPECT_EQ(frame->MainView()->SelectedGroup(), 1);

    auto* tag = dynamic_cast<wxTextCtrl*>(selector->FindWindow(PaneSelectorDialog::IDC_TAG));
    ASSERT_TRUE(TakeFocus(tag));
    tag->SelectAll();
    RealInput::Type("north");
    selector->CommitTag();
    // Stored through the tag rule, as radio codes padded to 8.
    EXPECT_EQ(ItemMap::GetGroupTag(image, 1), TagTextToCodes("NORTH", 8));
    auto* scan = dynamic_cast<wxCheckBox*>(selector->FindWindow(PaneSelectorDialog::IDC_GROUP_SCAN));
    // Checked is Group Scan on, stored as 0, as the group allocation reads it.
    for (bool on : {true, false, true}) {
        scan->SetValue(on);
        wxCommandEvent click(wxEVT_CHECKBOX, PaneSelectorDialog::IDC_GROUP_SCAN);
        click.SetEventObject(scan);
        scan->ProcessWindowEvent(click);
        EXPECT_EQ(ItemMap::GetGroupScanFlag(image, 1), on ? 0u : 1u);
    }
    ItemMap::SetGroupScanFlag(image, 0, 0);
    ItemMap::SetGroupTag(image, 0, std::string(8, '\xFF'));  // erased
    selector->SelectPrevious();
    EXPECT_TRUE(scan->GetValue());
    EXPECT_EQ(tag->GetValue().Strip(wxString::both), "") << "an erased tag shows blank";
    selector->SelectNext();

    // The group count follows the image.
    image[0x2404] = 3;
    frame->RefreshAllPanes();
    EXPECT_EQ(groups->GetCount(), 3u);
    EXPECT_EQ(selector->SelectedGroup(), 1);
}

// A field merely entered and left writes nothing: the erased tag of a group
// (shown blank) stays erased, the firmware version stays as it was after a
// stray key that leaves no version ("."), and the document asks for no save.
TEST_F(MainWindowTest, FieldsEnteredAndLeftWithoutAnEditWriteNothing) {
    Open(true);
    CloneImage& image = frame->Document().EditImage();
    ItemMap::SetGroupTag(image, 0, std::string(8, '\xFF'));
    AppState::ServiceMode() = 2;
    frame->RefreshAllPanes();
    YieldToEvents();
    const CloneImage before = image;
    auto* selector = dynamic_cast<PaneSelectorDialog*>(frame->MainView()->PaneSelector());
    auto* info = dynamic_cast<MainInfoDlg*>(frame->MainView()->MainInfoPane());
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(info, nullptr);
    wxWindow* tag = selector->FindWindow(PaneSelectorDialog::IDC_TAG);
    wxWindow* grid = frame->MainView()->ActivePane()->FindWindow(ChannelGridControlId);
    ASSERT_NE(grid, nullptr);

    RealInput::Click(tag);
    ASSERT_TRUE(RealInput::WaitFor([&] { return wxWindow::FindFocus() == tag; }));
    RealInput::Click(grid);
    EXPECT_EQ(ItemMap::GetGroupTag(image, 0), std::string(8, '\xFF'));

    FieldEdit* firmware = info->FirmwareEdit();
    const wxString shown = firmware->GetValue();
    RealInput::Click(firmware);
    ASSERT_TRUE(RealInput::WaitFor([&] { return wxWindow::FindFocus() == firmware; }));
    firmware->SelectAll();
    RealInput::Type(".");
    RealInput::Click(grid);
    EXPECT_EQ(firmware->GetValue(), shown) << "a text that is no version comes back as it was";
    EXPECT_EQ(image, before);
    EXPECT_FALSE(frame->Document().IsModified());
}

TEST_F(MainWindowTest, GroupSelectorRulesByVariant) {
    // Variant 0 (no keypad) has no group controls; the tab row never shows.
    for (int id :
         {PaneSelectorDialog::IDC_GROUP, PaneSelectorDialog::IDC_TAG, PaneSelectorDialog::IDC_GROUP_SCAN}) {
        for (int mode : {0, 1, 2}) {
            EXPECT_FALSE(PaneSelectorDialog::VisibilityOf(id, 0, mode).shown);
            EXPECT_TRUE(PaneSelectorDialog::VisibilityOf(id, 1, mode).shown);
            EXPECT_TRUE(PaneSelectorDialog::VisibilityOf(id, 4, mode).shown);
        }
    }
    for (int variant = 0; variant < 5; ++variant)
        EXPECT_FALSE(PaneSelectorDialog::VisibilityOf(PaneSelectorDialog::IDC_TAB, variant, 2).shown);
}

TEST_F(MainWindowTest, SmallRadiosLetTheWindowShrinkFurther) {
    Open();
    EXPECT_EQ(frame->GetMinSize(), wxSize(800, 541));
    frame->Document().EditImage()[0x2405] = 1;  // 8 channels
    frame->RefreshAllPanes();
    EXPECT_EQ(frame->GetMinSize(), wxSize(800, 400));
    frame->Document().EditImage()[0x2405] = 2;
    frame->RefreshAllPanes();
    EXPECT_EQ(frame->GetMinSize().y, 541);
}

TEST_F(MainWindowTest, PasswordPromptTakesSixCharacters) {
    Open();
    PasswordPromptDlg prompt(frame);
    EXPECT_EQ(prompt.GetTitle(), "Programming Password");
    EXPECT_EQ(prompt.FindWindow(PasswordPromptDlg::IDC_PROMPT)->GetLabel(),
              "Input the Programming Password.");
    EXPECT_EQ(PasswordPromptDlg::TextLimit(0), 6);
    EXPECT_EQ(PasswordPromptDlg::TextLimit(3), 30);
    prompt.Edit()->ChangeValue("123456");
    prompt.TransferDataFromWindow();
    EXPECT_EQ(prompt.Password, "123456");
    PasswordPromptDlg other(frame, 7);
    EXPECT_EQ(other.GetTitle(), "Programming Password");
}

// Asked before a radio operation: the user types the password and presses
// Enter, which answers OK with the typed text; Escape answers Cancel.
TEST_F(MainWindowTest, PasswordPromptAnswersEnterWithOkAndEscapeWithCancel) {
    Open();
    const struct {
        int key;
        int answer;
        const char* password;
    } cases[] = {{WXK_RETURN, wxID_OK, "ab12"}, {WXK_NUMPAD_ENTER, wxID_OK, "987654"}, {WXK_ESCAPE, wxID_CANCEL, ""}};
    for (const auto& c : cases) {
        bool answered = false;
        const auto watch = RealInput::WhenModal<PasswordPromptDlg>(
            [&](PasswordPromptDlg& prompt) {
                WaitActive(prompt);
                RealInput::WaitFor([&] { return prompt.Edit()->HasFocus(); });
                RealInput::Type(c.answer == wxID_OK ? c.password : "x1");
                RealInput::Key(c.key);
                answered = RealInput::WaitFor([&] { return !prompt.IsModal(); });
                if (!answered) prompt.EndModal(wxID_ABORT);
            });
        PasswordPromptDlg prompt(frame, PasswordPromptDlg::ProgrammingPassword);
        const int answer = prompt.ShowModal();
        EXPECT_TRUE(answered) << "key " << c.key << " left the prompt open";
        EXPECT_EQ(answer, c.answer) << "key " << c.key;
        if (c.answer == wxID_OK) {
            EXPECT_EQ(prompt.Password, c.password);
        }
    }
}

TEST_F(MainWindowTest, ScreenshotOfTheMainWindow) {
    // The program's own screens, as the start-up registers them.
    RegisterScreens();
    // As the start-up does it: the settings' size, shown, then set up at once.
    frame = new MainFrame(&recent, {program}, program);
    ASSERT_TRUE(frame->Document().LoadStartupImage(""));
    frame->RefreshAllPanes();
    ShowAndWaitMapped(frame);
    frame->AfterShow();
    frame->Raise();
    for (int i = 0; i < 20; ++i) {
        YieldToEvents();
        wxMilliSleep(10);
    }
    const wxRect rect = frame->GetScreenRect();
    wxBitmap shot(rect.width, rect.height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    wxImage::AddHandler(new wxPNGHandler);
    const fs::path out = fs::path(BuildPaths::ProgramExe()).parent_path().parent_path() / "screenshots";
    fs::create_directories(out);
    EXPECT_TRUE(shot.SaveFile(wxString::FromUTF8((out / "main-window.png").string()), wxBITMAP_TYPE_PNG));
    // Information column, the grid's column and the side column all have room.
    const auto columns = frame->OuterSplitter()->CurrentSizes();
    EXPECT_GE(columns[0], frame->MainView()->MainInfoPane()->MinimumSize().x);
    EXPECT_GT(columns[1], columns[0] + columns[2]);
    EXPECT_GE(columns[2], 150);
}

TEST_F(MainWindowTest, HelpCommandsAndTheQuestionButtonOnlyWhenTheyDoSomething) {
    Open();
    const UiHooks::Hooks saved = UiHooks::Current();
    UiHooks::Current().openHelp = nullptr;
    UiHooks::Current().hasHelpTopic = nullptr;
    frame->UpdateWindowUI();
    EXPECT_FALSE(frame->StateOf(Cmd::HelpTopics)->enabled);
    EXPECT_FALSE(frame->StateOf(Cmd::GetStarted)->enabled);
    {
        FileNewDlg dialog(frame, frame->Document());
        wxWindow* question = dialog.FindWindow(FileNewDlg::IDC_HELP);
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(question->IsEnabled());
        // The label fits its button.
        EXPECT_GE(question->GetSize().x, question->GetTextExtent("?").x + 4);
    }

    int opened = 0;
    UiHooks::Current().openHelp = [&](wxWindow*, int) { ++opened; };
    UiHooks::Current().hasHelpTopic = [](int rid) { return rid == MakeRID(0, FileNewDlg::IDD, 0); };
    EXPECT_TRUE(frame->StateOf(Cmd::HelpTopics)->enabled);
    EXPECT_FALSE(frame->StateOf(Cmd::GetStarted)->enabled) << "no such topic in the help";
    {
        FileNewDlg dialog(frame, frame->Document());
        EXPECT_TRUE(dialog.FindWindow(FileNewDlg::IDC_HELP)->IsEnabled());
    }
    UiHooks::Current() = saved;
}
