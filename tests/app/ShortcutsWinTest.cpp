// The main window's keyboard shortcuts pressed as a user presses them, on
// the program's own channel grid: each runs its menu command whatever the
// Edit menu held when it last opened, and in the grid Ctrl+C copies as the
// Edit menu's Copy does. Where the keyboard lands after them: Ctrl+S leaves
// the grid's cursor where it was, and the About box opens on its OK.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>

#include "Fixtures.h"
#include "MainFrameFixture.h"
#include "MenuTexts.h"
#include "app/AboutDlg.h"
#include "app/AppState.h"
#include "app/MainFrame.h"
#include "app/MainPaneView.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "app/Shortcuts.h"
#include "channel/ChannelGrid.h"
#include "channel/ChannelGridCells.h"
#include "image/ChannelOps.h"
#include "image/ItemsHeader.h"
#include "image/Model.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/GridText.h"
#include "ui/MainItems.h"
#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/UiHooks.h"

namespace fs = std::filesystem;
namespace Col = ChannelGridCells::Col;

namespace {

class ShortcutTest : public MainFrameFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        ShowFrame(wxSize(1200, 800));
        grid = dynamic_cast<ChannelList*>(frame->MainView()->ActivePane());
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(RealInput::Focus(grid->Grid()));
    }
    CloneImage& Image() { return frame->Document().EditImage(); }
    std::string Clipboard() {
        std::string text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) text = data.GetText().utf8_string();
            wxTheClipboard->Close();
        }
        return text;
    }

    ChannelList* grid = nullptr;
};

}  // namespace

TEST(Shortcuts, CtrlLettersRunTheirCommandsAndNothingElseDoes) {
    for (const MenuTexts::Shortcut& s : MenuTexts::kShortcuts) {
        EXPECT_EQ(Shortcuts::CommandForKey(s.key, true, false, false), s.id) << s.key;
        EXPECT_EQ(Shortcuts::CommandForKey(s.key - 'A' + 'a', true, false, false), s.id) << s.key;
        EXPECT_EQ(Shortcuts::CommandForKey(s.key, false, false, false), 0) << s.key;
        EXPECT_EQ(Shortcuts::CommandForKey(s.key, true, true, false), 0) << s.key;
        EXPECT_EQ(Shortcuts::CommandForKey(s.key, true, false, true), 0) << s.key;
    }
    for (char key = 'A'; key <= 'Z'; ++key) {
        const bool listed = std::any_of(std::begin(MenuTexts::kShortcuts), std::end(MenuTexts::kShortcuts),
                                        [key](const MenuTexts::Shortcut& s) { return s.key == key; });
        if (!listed) {
            EXPECT_EQ(Shortcuts::CommandForKey(key, true, false, false), 0) << key;
        }
    }
    EXPECT_EQ(Shortcuts::KeyOfMenuText("&Set to Pri CH"), 0);
}

// CH Copy (Ctrl+Y) and CH Paste (Ctrl+T) work though the Edit menu was last
// rebuilt while the grid had no focus, when it offers only Copy and Paste.
TEST_F(ShortcutTest, ChannelShortcutsWorkWhateverTheMenuHolds) {
    frame->MainView()->MainInfoPane()->SetFocus();
    RealInput::Settle();
    frame->RebuildMenuOnOpen();
    ASSERT_TRUE(RealInput::Focus(grid->Grid()));
    ASSERT_FALSE(Channel::IsInUse(Image(), 3));
    RealInput::ClickCell(*grid->Grid(), ChannelGridCells::FixedRows, Col::Number);
    RealInput::Key('Y', wxMOD_CONTROL);
    EXPECT_EQ(Channel::ClipboardCount(), 1);
    RealInput::ClickCell(*grid->Grid(), ChannelGridCells::FixedRows + 3, Col::Number);
    RealInput::Key('T', wxMOD_CONTROL);
    EXPECT_TRUE(Channel::IsInUse(Image(), 3));
    EXPECT_EQ(Channel::GetTag(Image(), 3), Channel::GetTag(Image(), 0));
}

// Ctrl+C on a check cell copies what the Edit menu's Copy copies ("v" for a
// cell that is on), not the grid's own text of the cell.
TEST_F(ShortcutTest, CtrlCInTheGridRunsTheCopyCommand) {
    const int row = ChannelGridCells::FixedRows;
    const std::string shown = CellText(*grid->Grid(), row, Col::Scan);
    RealInput::ClickCell(*grid->Grid(), row, Col::Scan);
    RealInput::Key('C', wxMOD_CONTROL);
    EXPECT_EQ(Clipboard(), shown == "-" ? "-" : "v");
}

// The grid's context menu is the whole Edit menu; its entries run on the
// row the cursor is on ("&Set to Pri CH" chosen by its mnemonic, as a user
// picks it while the menu is open).
TEST_F(ShortcutTest, ContextMenuHoldsTheWholeEditMenu) {
    std::vector<int> shown;
    int answer = 0;  // the key pressed once the menu is open
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        event.Skip();
        if (!event.IsPopup() || !event.GetMenu()) return;
        for (const wxMenuItem* item : event.GetMenu()->GetMenuItems())
            if (!item->IsSeparator()) shown.push_back(ProgramCommandId(item->GetId()));
        // Pressed once the open menu has the keyboard.
        const int key = answer;
        auto* timer = new wxTimer;
        timer->Bind(wxEVT_TIMER, [key, timer](wxTimerEvent&) {
            wxUIActionSimulator().Char(key);
            wxTheApp->CallAfter([timer] { delete timer; });
        });
        timer->StartOnce(400);
    });
    const int row = ChannelGridCells::FixedRows + 4;
    RealInput::ClickCell(*grid->Grid(), row, Col::Tag);
    answer = 's';
    RealInput::ClickCell(*grid->Grid(), row, Col::Tag, wxMOUSE_BTN_RIGHT);
    RealInput::Settle(800);
    EXPECT_EQ(shown,
              (std::vector<int>{Cmd::Copy, Cmd::Paste, Cmd::ChCopy, Cmd::ChPaste, Cmd::ChCut, Cmd::ChInsert,
                                Cmd::ChNew, Cmd::AssignToGroup, Cmd::SetPriority, Cmd::CancelPriority}));
    EXPECT_EQ(ItemMap::GetPriorityChannel(Image(), 0), 4u);
    // From the keyboard the menu opens at the current cell.
    shown.clear();
    answer = 'n';
    RealInput::Key(WXK_F10, wxMOD_SHIFT);
    RealInput::Settle(800);
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(ItemMap::GetPriorityChannel(Image(), 0), 0xFFu);
}

// F1 in the grid asks for the help topic of the current column (sub-index
// = column, dialog 134, grid 1063), or the pane's when there is none.
TEST_F(ShortcutTest, F1InTheGridAsksForTheColumnsTopic) {
    auto& hooks = UiHooks::Current();
    const UiHooks::Hooks saved = hooks;
    std::vector<int> asked;
    hooks.hasHelpTopic = [](int rid) { return rid == MakeRID(Col::Tag, 134, 1063); };
    hooks.openHelp = [&asked](wxWindow*, int rid) { asked.push_back(rid); };
    const int row = ChannelGridCells::FixedRows + 1;
    RealInput::ClickCell(*grid->Grid(), row, Col::Tag);
    RealInput::Key(WXK_F1);
    RealInput::ClickCell(*grid->Grid(), row, Col::Scan);
    RealInput::Key(WXK_F1);
    hooks = saved;
    EXPECT_EQ(asked, (std::vector<int>{MakeRID(Col::Tag, 134, 1063), MakeRID(0, 134, 0)}));
}

// Save (Ctrl+S) writes the image the grid shows and leaves the grid's
// cursor where the user left it: on the first save of the start-up data
// (Save As, through the file chooser) and on a save to the file named.
TEST_F(ShortcutTest, CtrlSLeavesTheGridCursorWhereItWas) {
    const fs::path file = dir.path() / "radio.PDX";
    frame->SetFileChoosers([](const std::string&) { return std::optional<std::string>(); },
                           [&](const std::string&) { return std::optional<std::string>(file.string()); });
    const struct {
        int row, col;
    } cells[] = {{ChannelGridCells::FixedRows + 5, Col::Tag}, {ChannelGridCells::FixedRows + 3, Col::Scan}};
    for (const auto& cell : cells) {
        std::error_code ec;
        fs::remove(file, ec);
        RealInput::ClickCell(*grid->Grid(), cell.row, cell.col);
        ASSERT_EQ(grid->Grid()->GetRow(), cell.row);
        ASSERT_EQ(grid->Grid()->GetCol(), cell.col);
        RealInput::Key('S', wxMOD_CONTROL);
        ASSERT_TRUE(RealInput::WaitFor([&] { return fs::exists(file); })) << "Ctrl+S saved nothing";
        RealInput::Settle();
        EXPECT_EQ(frame->Document().PathName(), file.string());
        EXPECT_EQ(grid->Grid()->GetRow(), cell.row) << "the cursor moved to another channel";
        EXPECT_EQ(grid->Grid()->GetCol(), cell.col);
        EXPECT_TRUE(RealInput::HoldsFocus(grid->Grid(), RealInput::FocusOn::WindowOrChild));
    }
}

// The About box chosen from the Help menu with the keyboard opens with the
// keyboard on OK: Enter closes it, and never opens the web link (whose
// activation would start a browser).
TEST_F(ShortcutTest, EnterInTheAboutBoxAnswersOkNotTheLink) {
    int linkActivations = 0;
    int firstFocus = wxID_NONE;
    std::string firstFocusKind = "nothing";
    int result = 0;
    bool answered = false;
    const auto watch = RealInput::WhenModal<AboutDlg>([&](AboutDlg& about) {
        about.FindWindow(AboutDlg::IDC_LINK)->Bind(wxEVT_HYPERLINK, [&](wxHyperlinkEvent&) {
            ++linkActivations;
        });
        WaitActive(about);
        RealInput::WaitFor([] { return wxWindow::FindFocus() != nullptr; });
        if (wxWindow* focus = wxWindow::FindFocus()) {
            firstFocus = focus->GetId();
            firstFocusKind = wxString(focus->GetClassInfo()->GetClassName()).utf8_string();
        }
        wxUIActionSimulator().Char(WXK_RETURN);
        RealInput::WaitFor([&] { return !about.IsModal() || linkActivations > 0; });
        if (about.IsModal()) about.EndModal(wxID_ABORT);
        result = about.GetReturnCode();
        answered = true;
    });
    ASSERT_TRUE(RealInput::MenuCommand(frame, 'H', 'a'));
    ASSERT_TRUE(RealInput::WaitFor([&] { return answered; }));
    EXPECT_EQ(firstFocus, wxID_OK) << "the first focus is on a " << firstFocusKind;
    EXPECT_EQ(linkActivations, 0) << "Enter activated the web link";
    EXPECT_EQ(result, wxID_OK);
}

// A click on the About box's web link opens the page in the user's browser;
// where no browser starts, the program says so at once with the address
// (the toolkit would keep its own message and show it when the program
// ends, or leave a test program waiting on it).
TEST_F(ShortcutTest, TheAboutLinkOpensTheBrowserOrSaysWhyNot) {
    struct Case {
        bool browserStarts;
        std::size_t messages;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.browserStarts ? "a browser starts" : "no browser starts");
        std::vector<std::string> opened;
        AboutDlg::SetBrowser([&](const std::string& address) {
            opened.push_back(address);
            return c.browserStarts;
        });
        ScriptedMessageService messages;
        ScopedMessageService scoped(messages);
        bool closed = false;
        const auto watch = RealInput::WhenModal<AboutDlg>(
            [&](AboutDlg& about) {
                WaitActive(about);
                RealInput::Click(about.FindWindow(AboutDlg::IDC_LINK));
                RealInput::WaitFor([&] { return !opened.empty() && messages.Count() >= c.messages; });
                RealInput::Key(WXK_ESCAPE);
                closed = RealInput::WaitFor([&] { return !about.IsModal(); });
                if (!closed) about.EndModal(wxID_ABORT);
            });
        ASSERT_TRUE(RealInput::MenuCommand(frame, 'H', 'a'));
        ASSERT_TRUE(RealInput::WaitFor([&] { return closed; }));
        EXPECT_EQ(opened, std::vector<std::string>{AboutDlg::LinkAddress});
        ASSERT_EQ(messages.Count(), c.messages);
        if (c.messages > 0) {
            EXPECT_NE(messages.Last().text.find(AboutDlg::LinkAddress), std::string::npos);
        }
    }
    AboutDlg::SetBrowser({});
}
