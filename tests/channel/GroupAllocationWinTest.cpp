// The group allocation dialog on a default data file: OK stores tags and
// members, Cancel leaves the document byte for byte, and the printout.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <functional>

#include "BuildPaths.h"
#include "RealInput.h"
#include "WinTestUtil.h"
#include "channel/GroupAllocationDlg.h"
#include "image/ChannelOps.h"
#include "image/FileUtil.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/TagCharRule.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"
#include "ui/UiHooks.h"

using namespace GroupAllocationModel;

namespace {

struct AllocationWin : ::testing::Test {
    TestHost host;
    CloneImage document;
    TestFrame frame;

    void SetUp() override {
        ASSERT_EQ(FileUtil::LoadImageFile(document, std::string(BuildPaths::DefaultDataDir()) + "/default640v.PDX"),
                  1);
        ItemMap::SetOneGroupMode(document, 0);
        ASSERT_GE(ItemMap::GetMaxGroup(document), 2u);
    }
    // Types `text` into a cell as its editor leaves it.
    static void Type(GroupAllocationDlg& dialog, int row, int col, const std::string& text) {
        GridControl* grid = dialog.Grid();
        SetCellText(*grid, row, col, text);
        grid->Hooks().editEnded(row, col);
        ProcessQueued();
    }
    // Runs the dialog on a working copy as the main frame does; the copy
    // replaces the document only on OK.
    int RunOnCopy(std::function<int(GroupAllocationDlg&)> user) {
        GroupAllocationDlg::SetModalRunner(std::move(user));
        CloneImage working = document;
        int result;
        {
            GroupAllocationDlg dialog(working);
            result = dialog.Run(frame.frame);
        }
        GroupAllocationDlg::SetModalRunner(nullptr);
        if (result == wxID_OK) document = working;
        return result;
    }
};

}  // namespace

TEST_F(AllocationWin, OkStoresTagsAndMembers) {
    const int result = RunOnCopy([](GroupAllocationDlg& dialog) {
        Type(dialog, TagRow, ColumnOf(1, CellKind::ChannelNo), "north");
        Type(dialog, RowOf(3), ColumnOf(0, CellKind::ChannelNo), "9");
        // Channel 1 is the only channel in use: its name can be edited.
        Type(dialog, RowOf(0), ColumnOf(0, CellKind::Tag), "home");
        dialog.Activate(GroupScanRow, ColumnOf(1, CellKind::ChannelNo));
        EXPECT_EQ(CellText(*dialog.Grid(), TagRow, ColumnOf(1, CellKind::ChannelNo)), "NORTH   ");
        dialog.OnOK();
        return dialog.GetReturnCode();
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(TagCodesToText(ItemMap::GetGroupTag(document, 1)), "NORTH   ");
    EXPECT_EQ(Channel::GetTag(document, 0), "HOME    ");
    EXPECT_EQ(ItemMap::GetGroupScanFlag(document, 1), 0u);
    EXPECT_EQ(ItemMap::ReadIndexedItem(document, 0, 3), 3u) << "a not-used member is not editable";
}

TEST_F(AllocationWin, OkStoresAMemberOfAnEditablePosition) {
    for (int c = 0; c < 16; ++c) ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, document, c, 0);
    const int result = RunOnCopy([](GroupAllocationDlg& dialog) {
        Type(dialog, RowOf(3), ColumnOf(0, CellKind::ChannelNo), "9");
        Type(dialog, RowOf(4), ColumnOf(0, CellKind::ChannelNo), "");
        dialog.Activate(RowOf(5), ColumnOf(0, CellKind::Priority));
        dialog.OnOK();
        return dialog.GetReturnCode();
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(ItemMap::ReadIndexedItem(document, 0, 3), 8u);
    EXPECT_EQ(ItemMap::ReadIndexedItem(document, 0, 4), 0xFFu);
    EXPECT_EQ(ItemMap::GetPriorityChannel(document, 0), 5u);
}

TEST_F(AllocationWin, CancelLeavesTheDocumentByteForByte) {
    for (int c = 0; c < 16; ++c) ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, document, c, 0);
    const CloneImage before = document;
    const int result = RunOnCopy([](GroupAllocationDlg& dialog) {
        Type(dialog, TagRow, ColumnOf(0, CellKind::ChannelNo), "gone");
        Type(dialog, RowOf(2), ColumnOf(0, CellKind::ChannelNo), "77");
        // The in-use toggle stays in the dialog until OK.
        dialog.Activate(RowOf(6), ColumnOf(0, CellKind::ChannelNo));
        EXPECT_FALSE(dialog.Model().InUse(6));
        dialog.OnCancel();
        return dialog.GetReturnCode();
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(document, before);
}

TEST_F(AllocationWin, TheHiddenOneGroupModeBoxWritesNothing) {
    ItemMap::SetDisplayType(document, 0);
    ItemMap::SetOneGroupMode(document, 1);
    const int result = RunOnCopy([](GroupAllocationDlg& dialog) {
        auto* box = dynamic_cast<wxChoice*>(dialog.FindWindow(GroupAllocationDlg::IDC_ONE_GROUP_MODE));
        EXPECT_NE(box, nullptr);
        EXPECT_FALSE(box->IsShown());
        EXPECT_TRUE(dialog.Grid()->GetColHidden(ColumnOf(1, CellKind::ChannelNo))) << "only group 1 shows";
        dialog.OnOK();
        return dialog.GetReturnCode();
    });
    ASSERT_EQ(result, wxID_OK);
    EXPECT_EQ(ItemMap::GetOneGroupMode(document), 1u);
}

TEST_F(AllocationWin, CopyAndPasteOfTheCurrentCell) {
    for (int c = 0; c < 16; ++c) ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, document, c, 0);
    RunOnCopy([](GroupAllocationDlg& dialog) {
        GridControl* grid = dialog.Grid();
        grid->SetGridCursor(RowOf(1), ColumnOf(0, CellKind::Scan));
        dialog.CopyCell();
        std::string copied;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) copied = data.GetText().utf8_string();
            wxTheClipboard->SetData(new wxTextDataObject("v"));
            wxTheClipboard->Close();
        }
        EXPECT_EQ(copied, dialog.Model().ScanOn(0, 1) ? "v" : "-");
        dialog.PasteCell();
        EXPECT_TRUE(dialog.Model().ScanOn(0, 1));
        dialog.OnOK();
        return dialog.GetReturnCode();
    });
    EXPECT_EQ(ItemMap::GetChannelScanGroupBit(document, 1), 0u);
}

// Ctrl+Insert and Shift+Insert copy and paste the current cell as Ctrl+C
// and Ctrl+V do.
TEST_F(AllocationWin, InsertKeysCopyAndPasteTheCurrentCell) {
    for (int c = 0; c < 16; ++c) ItemMap::WriteBit(ItemMap::ChannelBitmapItems[0], document, c, 0);
    const CloneImage before = document;
    RunOnCopy([](GroupAllocationDlg& dialog) {
        ShowAndWaitMapped(&dialog);
        GridControl* grid = dialog.Grid();
        const int row = RowOf(1), col = ColumnOf(0, CellKind::Scan);
        const bool on = dialog.Model().ScanOn(0, 1);
        const auto keyOn = [&](int key, int modifiers, const std::function<bool()>& done) {
            for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
                grid->SetGridCursor(row, col);
                EXPECT_TRUE(RealInput::Focus(grid));
                RealInput::Key(key, modifiers);
                RealInput::WaitFor(done, 500);
            }
        };
        EXPECT_TRUE(RealInput::SetClipboardText("before"));
        keyOn(WXK_INSERT, wxMOD_CONTROL, [] { return RealInput::ClipboardText() != "before"; });
        EXPECT_EQ(RealInput::ClipboardText(), on ? "v" : "-");
        EXPECT_TRUE(RealInput::SetClipboardText(on ? "-" : "v"));
        keyOn(WXK_INSERT, wxMOD_SHIFT, [&] { return dialog.Model().ScanOn(0, 1) != on; });
        EXPECT_NE(dialog.Model().ScanOn(0, 1), on);
        dialog.OnCancel();
        return dialog.GetReturnCode();
    });
    EXPECT_EQ(document, before);
}

TEST_F(AllocationWin, PrintsEveryValidGroupInPagesOfFour) {
    GroupAllocationDlg printer(document);
    std::string html;
    bool more = false;
    int pages = 0;
    do {
        more = false;
        printer.GetHtml(html, &document, &more, true);
        ++pages;
    } while (more && pages < 10);
    const int groups = static_cast<int>(std::min(ItemMap::GetMaxGroup(document), 8u));
    int valid = 0;
    for (int g = 0; g < groups; ++g)
        valid += ItemMap::ReadBitmapBit(ItemMap::ChannelBitmapItem::GroupValidBitmap, document, g) == 0;
    EXPECT_EQ(pages, std::max(1, (valid + 3) / 4));
    EXPECT_NE(html.find("[Group Allocation]"), std::string::npos);
    EXPECT_NE(html.find("<td>No.16</td>"), std::string::npos);
}

TEST_F(AllocationWin, TheMenuCommandWritesTheWorkingCopyOnlyOnOk) {
    CloneImage working = document;
    GroupAllocationDlg::SetModalRunner([](GroupAllocationDlg& dialog) {
        dialog.Model().SetGroupTag(0, "first");
        dialog.OnCancel();
        return dialog.GetReturnCode();
    });
    EXPECT_FALSE(GroupAllocationDlg::Edit(frame.frame, working));
    EXPECT_EQ(working, document);
    GroupAllocationDlg::SetModalRunner([](GroupAllocationDlg& dialog) {
        dialog.Model().SetGroupTag(0, "first");
        dialog.OnOK();
        return dialog.GetReturnCode();
    });
    EXPECT_TRUE(GroupAllocationDlg::Edit(frame.frame, working));
    GroupAllocationDlg::SetModalRunner(nullptr);
    EXPECT_EQ(TagCodesToText(ItemMap::GetGroupTag(working, 0)), "FIRST   ");
}

// F1 on the grid asks for the help of the current cell's kind (here a
// group's tag row, sub-index 1), where the help has a topic for it.
TEST_F(AllocationWin, F1OnTheGridAsksForTheCellsTopic) {
    auto& hooks = UiHooks::Current();
    const UiHooks::Hooks saved = hooks;
    std::vector<int> asked;
    hooks.openHelp = [&asked](wxWindow*, int rid) { asked.push_back(rid); };
    hooks.hasHelpTopic = [](int) { return true; };
    RunOnCopy([](GroupAllocationDlg& dialog) {
        ShowAndWaitMapped(&dialog);
        GridControl* grid = dialog.Grid();
        grid->SetGridCursor(TagRow, 1);
        EXPECT_TRUE(RealInput::Focus(grid));
        RealInput::Key(WXK_F1);
        dialog.OnCancel();
        return dialog.GetReturnCode();
    });
    hooks = saved;
    EXPECT_EQ(asked, std::vector<int>{MakeRID(1, 601, 1013)});
}

// Keys typed into the real cell editors meet the rule of the edited cell: a
// group's tag takes the tag characters, a channel number digits only. The
// first key opens the editor; Escape ends the edit and changes nothing.
TEST_F(AllocationWin, TypedKeysMeetTheRuleOfTheEditedCell) {
    for (int c = 0; c < 16; ++c) ItemMap::WriteBit(ItemMap::ChannelBitmapItems[0], document, c, 0);
    const CloneImage before = document;
    RunOnCopy([](GroupAllocationDlg& dialog) {
        ShowAndWaitMapped(&dialog);
        GridControl* grid = dialog.Grid();
        EXPECT_TRUE(RealInput::Focus(grid));
        struct Case {
            int row, col;
            const char* typed;
            const char* editor;
        };
        const Case cases[] = {
            {TagRow, ColumnOf(0, CellKind::ChannelNo), "ab", "AB"},
            {RowOf(1), ColumnOf(0, CellKind::ChannelNo), "x5y", "5"},
            {RowOf(1), ColumnOf(0, CellKind::Tag), "ab", "AB"},
        };
        for (const Case& c : cases) {
            grid->SetGridCursor(c.row, c.col);
            RealInput::Type(c.typed);
            RealInput::WaitFor([grid] { return grid->IsCellEditControlShown(); });
            EXPECT_EQ(grid->EditorText(), c.editor) << c.row << "," << c.col;
            RealInput::Key(WXK_ESCAPE);
            RealInput::WaitFor([grid] { return !grid->IsCellEditControlShown(); });
        }
        EXPECT_EQ(dialog.Model().Member(0, 1), 1);
        dialog.OnOK();
        return dialog.GetReturnCode();
    });
    EXPECT_EQ(document, before);
}

// A real right click on the grid opens its context menu (the row entries
// shown but disabled); its "Copy" entry, picked by its mnemonic, copies the
// current cell.
TEST_F(AllocationWin, TheContextMenuOpensAndItsCopyEntryCopiesTheCell) {
    RunOnCopy([](GroupAllocationDlg& dialog) {
        ShowAndWaitMapped(&dialog);
        GridControl* grid = dialog.Grid();
        EXPECT_TRUE(RealInput::Focus(grid));
        const int row = RowOf(1), col = ColumnOf(0, CellKind::ChannelNo);
        grid->SetGridCursor(row, col);
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject("before"));
            wxTheClipboard->Close();
        }
        // "Copy" is picked by its key once the menu is open.
        RealInput::KeysWhenMenuOpens keys([](wxUIActionSimulator& sim) { sim.Char('c'); });
        RealInput::ClickCell(*grid, row, col, wxMOUSE_BTN_RIGHT);
        const std::string expected = CellText(*grid, row, col);
        std::string copied;
        RealInput::WaitFor([&] {
            if (wxTheClipboard->Open()) {
                wxTextDataObject data;
                if (wxTheClipboard->GetData(data)) copied = data.GetText().utf8_string();
                wxTheClipboard->Close();
            }
            return copied != "before";
        });
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(copied, expected);
        dialog.OnCancel();
        return dialog.GetReturnCode();
    });
}

// With no stored size, on a 1366x768 screen the dialog opens with every
// position of a group in sight, and wholly on the work area.
TEST_F(AllocationWin, EveryPositionIsInSightAsTheDialogOpens) {
    bool measured = false;
    RunOnCopy([&](GroupAllocationDlg& dialog) {
        dialog.Show();
        RealInput::WaitFor([&] { return dialog.IsShownOnScreen(); });
        RealInput::Settle(300);
        GridControl* grid = dialog.Grid();
        const int last = grid->GetNumberRows() - 1;
        const int bottom = grid->CellToRect(last, 0).GetBottom();
        EXPECT_LT(bottom, grid->GetGridWindow()->GetClientSize().y)
            << "the last position is out of sight: " << CellText(*grid, last, 0);
        const wxRect work = wxDisplay(0u).GetClientArea();
        EXPECT_TRUE(work.Contains(ManagedScreenRect(&dialog))) << "off the work area";
        measured = true;
        return wxID_CANCEL;
    });
    EXPECT_TRUE(measured);
}


namespace {

// The dialog run modally on a working copy of `document` as the menu
// command runs it, with `user` acting inside it through real keys and
// clicks; true when it ended with OK (and wrote the copy).
bool RunModal(wxWindow* parent, CloneImage& document, std::function<void(GroupAllocationDlg&)> user) {
    CloneImage working = document;
    const auto watch = RealInput::WhenModal<GroupAllocationDlg>(std::move(user));
    if (!GroupAllocationDlg::Edit(parent, working)) return false;
    document = working;
    return true;
}

}  // namespace

// A ZT-610 shows no tags: the first letters a user types as the dialog opens
// went into the hidden Group TAG row (its editor drawn over "Group Scan"),
// and OK stored them in group 1's tag. The cursor starts on the first cell
// the grid shows, group 1's Group Scan, which takes no letters; Return
// switches it, and OK stores that alone.
TEST(AllocationZt610Win, TypingAsTheDialogOpensWritesNothingTheGridHides) {
    TestHost host;
    TestFrame frame;
    for (const char* file : {"default610ud.PDX", "default610v.PDX"}) {
        SCOPED_TRACE(file);
        CloneImage document;
        ASSERT_EQ(FileUtil::LoadImageFile(document, std::string(BuildPaths::DefaultDataDir()) + "/" + file), 1);
        const CloneImage before = document;
        EXPECT_TRUE(RunModal(frame.frame, document, [](GroupAllocationDlg& dialog) {
            GridControl* grid = dialog.Grid();
            EXPECT_TRUE(grid->GetRowHidden(TagRow));
            EXPECT_EQ(grid->GetGridCursorRow(), GroupScanRow);
            EXPECT_EQ(grid->GetGridCursorCol(), ColumnOf(0, CellKind::ChannelNo));
            EXPECT_TRUE(RealInput::Focus(grid));
            RealInput::Type("CD");
            RealInput::Key(WXK_RETURN);
            RealInput::WaitFor([grid] { return !grid->IsCellEditControlShown() && !grid->EditingState(); });
            RealInput::Click(dialog.FindWindow(wxID_OK));
        }));
        EXPECT_EQ(ItemMap::GetGroupTag(document, 0), ItemMap::GetGroupTag(before, 0));
        CloneImage switched = before;
        ItemMap::SetGroupScanFlag(switched, 0, ItemMap::GetGroupScanFlag(before, 0) ? 0 : 1);
        EXPECT_EQ(document, switched);
    }
}

// An edit ended because another window took the keyboard (F1 opened the
// help window over the dialog): back on the dialog, the keys went nowhere,
// no cell cursor showed and Escape did not close it. The keyboard comes
// back to the grid, which the edit had.
TEST_F(AllocationWin, AnEditEndedByAnotherWindowGivesTheKeysBackToTheGrid) {
    auto& hooks = UiHooks::Current();
    const UiHooks::Hooks saved = hooks;
    wxWeakRef<wxFrame> help;
    hooks.openHelp = [&help](wxWindow*, int) {
        help = new wxFrame(nullptr, wxID_ANY, "Help", wxPoint(700, 400), wxSize(500, 300));
        help->Show();
    };
    int ended = 0;
    const bool ok = RunModal(frame.frame, document, [&](GroupAllocationDlg& dialog) {
        GridControl* grid = dialog.Grid();
        EXPECT_TRUE(RealInput::Focus(grid));
        ASSERT_EQ(grid->GetGridCursorRow(), TagRow);
        RealInput::Key(WXK_RETURN);
        ASSERT_TRUE(RealInput::WaitFor([grid] { return grid->IsCellEditControlShown(); }));
        RealInput::Key(WXK_F1);
        ASSERT_TRUE(RealInput::WaitFor([&] { return help && WaitActive(*help); }));
        RealInput::WaitFor([grid] { return !grid->IsCellEditControlShown(); });
        // Back to the dialog by a click on its title bar.
        const wxRect frameRect = ManagedScreenRect(&dialog);
        const int clientTop = dialog.ClientToScreen(wxPoint(0, 0)).y;
        wxUIActionSimulator sim;
        sim.MouseMove(frameRect.x + frameRect.width / 3, (frameRect.y + clientTop) / 2);
        sim.MouseClick();
        EXPECT_TRUE(WaitActive(dialog));
        EXPECT_TRUE(RealInput::WaitFor([grid] { return RealInput::HoldsFocus(grid, RealInput::FocusOn::WindowOrChild); }, 3000))
            << "the keyboard is on " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetClassInfo()->GetClassName() : L"nothing");
        RealInput::Key(WXK_DOWN);
        EXPECT_TRUE(RealInput::WaitFor([grid] { return grid->GetGridCursorRow() == GroupScanRow; }, 3000));
        RealInput::Key(WXK_ESCAPE);
        ended = RealInput::WaitFor([&] { return !dialog.IsShown(); }, 3000) ? 1 : -1;
        if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
    });
    hooks = saved;
    if (help) help->Destroy();
    ProcessQueued();
    EXPECT_FALSE(ok);
    EXPECT_EQ(ended, 1) << "Escape did not close the dialog";
}
