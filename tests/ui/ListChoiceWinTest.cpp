// Window tests of the list that fills the toolkit's rows only when the user
// first reaches it: before then it answers for every row, and the keys, a
// click and Enter find every row in it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "RealInput.h"
#include "PointerHold.h"
#include "WinTestUtil.h"
#include "ui/ListChoice.h"

namespace {

wxArrayString Rows(int count) {
    wxArrayString rows;
    for (int i = 0; i < count; ++i) rows.Add(wxString::Format("%d.%d sec", i / 10, i % 10));
    rows[count / 3] = "the widest row of them all";
    return rows;
}

// Rows in the toolkit's own list, whatever the control answers.
int ToolkitRows(ListChoice& list) {
    return gtk_tree_model_iter_n_children(gtk_combo_box_get_model(GTK_COMBO_BOX(list.GetHandle())), nullptr);
}

bool PopupShown(ListChoice& list) {
    gboolean shown = FALSE;
    g_object_get(list.GetHandle(), "popup-shown", &shown, nullptr);
    return shown;
}

// Two lists of 256 rows on a shown frame, the second selected at row 200, a
// button before them to hold the focus.
struct Lists {
    TestFrame frame;
    wxPanel* panel = new wxPanel(frame.frame);
    wxButton* before = new wxButton(panel, wxID_ANY, "Before");
    ListChoice* first = new ListChoice(panel, 101);
    ListChoice* second = new ListChoice(panel, 102);
    wxArrayString rows = Rows(256);
    Lists() {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        for (wxWindow* w : {static_cast<wxWindow*>(before), static_cast<wxWindow*>(first),
                            static_cast<wxWindow*>(second)})
            sizer->Add(w, 0, wxALL, 6);
        panel->SetSizer(sizer);
        for (ListChoice* list : {first, second}) list->SetRows(rows);
        second->SetSelection(200);
        panel->Layout();
        frame->Layout();
        WaitLaidOut(frame.frame);
        before->SetFocus();
        ProcessQueued();
    }
};

}  // namespace

TEST(ListChoiceWin, AnUnreachedListAnswersForEveryRowAndAsksTheSizeOfAFullOne) {
    Lists lists;
    ListChoice& list = *lists.second;
    ASSERT_FALSE(list.Filled());
    EXPECT_LE(ToolkitRows(list), 1);
    EXPECT_EQ(list.GetCount(), 256u);
    EXPECT_EQ(list.GetStrings(), lists.rows);
    EXPECT_EQ(list.GetSelection(), 200);
    EXPECT_EQ(list.GetStringSelection(), lists.rows[200]);
    EXPECT_EQ(list.FindString("25.5 sec"), 255);
    EXPECT_EQ(lists.first->GetSelection(), wxNOT_FOUND);

    // As wide as a toolkit list holding every row, and as high.
    auto* full = new wxChoice(lists.panel, wxID_ANY);
    full->Set(lists.rows);
    EXPECT_EQ(list.GetBestSize(), full->GetBestSize());
    auto* empty = new ListChoice(lists.panel, wxID_ANY);
    empty->SetRows({});
    EXPECT_EQ(empty->GetBestSize(), (new wxChoice(lists.panel, wxID_ANY))->GetBestSize());

    // A selection or a row changed before then shows at once.
    list.SetSelection(3);
    EXPECT_EQ(list.GetStringSelection(), lists.rows[3]);
    list.SetString(3, "renamed");
    EXPECT_EQ(list.GetStringSelection(), "renamed");
    EXPECT_FALSE(list.Filled());

    // Appending goes to the full list.
    list.Append("one more");
    EXPECT_TRUE(list.Filled());
    EXPECT_EQ(ToolkitRows(list), 257);
    EXPECT_EQ(list.GetSelection(), 3);
    EXPECT_EQ(list.GetString(256), "one more");
}

TEST(ListChoiceWin, TheKeysStepFromTheSelectedRowOfAListReachedByTab) {
    Lists lists;
    int reported = -2;
    lists.second->Bind(wxEVT_CHOICE, [&](wxCommandEvent& event) { reported = event.GetInt(); });
    ASSERT_TRUE(RealInput::Focus(lists.first));
    RealInput::Key(WXK_TAB);
    ASSERT_TRUE(RealInput::WaitFor([&] { return wxWindow::FindFocus() == lists.second; }));
    EXPECT_TRUE(lists.second->Filled());
    EXPECT_EQ(ToolkitRows(*lists.second), 256);
    EXPECT_EQ(lists.second->GetSelection(), 200);

    RealInput::Key(WXK_DOWN);
    ASSERT_TRUE(RealInput::WaitFor([&] { return reported == 201; }));
    EXPECT_EQ(lists.second->GetStringSelection(), lists.rows[201]);
    RealInput::Key(WXK_UP);
    RealInput::Key(WXK_UP);
    ASSERT_TRUE(RealInput::WaitFor([&] { return reported == 199; }));
    EXPECT_EQ(lists.second->GetSelection(), 199);
}

TEST(ListChoiceWin, AClickOrOpenListDropsDownEveryRow) {
    Lists lists;
    // A click on a list that has no focus.
    ASSERT_FALSE(lists.second->Filled());
    RealInput::Click(lists.second);
    ASSERT_TRUE(RealInput::WaitFor([&] { return PopupShown(*lists.second); }));
    EXPECT_EQ(ToolkitRows(*lists.second), 256);
    EXPECT_EQ(lists.second->GetSelection(), 200);
    RealInput::Key(WXK_ESCAPE);
    ASSERT_TRUE(RealInput::WaitFor([&] { return !PopupShown(*lists.second); }));
    EXPECT_EQ(lists.second->GetSelection(), 200);

    // Opened by the program (Enter in a settings dialog).
    ASSERT_FALSE(lists.first->Filled());
    lists.first->OpenList();
    ASSERT_TRUE(RealInput::WaitFor([&] { return PopupShown(*lists.first); }));
    EXPECT_EQ(ToolkitRows(*lists.first), 256);
    RealInput::Key(WXK_ESCAPE);
    ASSERT_TRUE(RealInput::WaitFor([&] { return !PopupShown(*lists.first); }));
}

// Another program holds the pointer as Alt+Down asks for the list, so it
// cannot drop down: the dialog goes on taking keys (GTK selected a row of the
// list that never showed, which took its grab and every key after), and the
// list drops down once the pointer is free.
TEST(ListChoiceWin, AListThatCannotDropDownLeavesTheWindowTakingKeys) {
    Lists lists;
    ASSERT_TRUE(RealInput::Focus(lists.second));
    {
        const PointerHeldElsewhere held;
        ASSERT_TRUE(held.Held()) << "no other client could take the pointer";
        const RealInput::AltKeySeen key;
        RealInput::Key(WXK_DOWN, wxMOD_ALT);
        ASSERT_TRUE(RealInput::WaitFor([&] { return key.Seen(); })) << "Alt+Down never reached the program";
        RealInput::Settle();
        EXPECT_FALSE(PopupShown(*lists.second));
        EXPECT_EQ(gtk_grab_get_current(), nullptr) << "a grab is left on a list that is not on the screen";
    }
    RealInput::Key(WXK_DOWN, wxMOD_ALT);
    ASSERT_TRUE(RealInput::WaitFor([&] { return PopupShown(*lists.second); })) << "the list takes no keys";
    RealInput::Key(WXK_ESCAPE);
    ASSERT_TRUE(RealInput::WaitFor([&] { return !PopupShown(*lists.second); }));
    EXPECT_EQ(lists.second->GetSelection(), 200);
}

// The size a list asks for before it is filled is kept for lists to come; it
// must be the size of these rows in this font, whatever lists came before:
// each case is measured after the others, against a toolkit list holding its
// rows in its font.
TEST(ListChoiceWin, AnUnreachedListsSizeFollowsItsOwnRowsAndFont) {
    TestFrame frame;
    auto* panel = new wxPanel(frame.frame);
    const wxArrayString base = Rows(256);
    const wxFont font = panel->GetFont();
    const wxFont larger = font.Scaled(1.6f);
    const wxFont bold = font.Bold();
    // Rows differing from `base` in one row, the widest row at the edges of
    // the blocks the rows are measured in, or a row of another script.
    auto with = [&](std::size_t index, const wxString& text) {
        wxArrayString rows = base;
        rows[index] = text;
        return rows;
    };
    const wxArrayString shorterWidest = with(256 / 3, "the widest row");
    const wxArrayString widestLast = with(255, "a row wider than any other row of the list");
    const wxArrayString widestAtBlockEnd = with(31, "a row wider than any other row of the list");
    const wxArrayString widestAtBlockStart = with(32, "a row wider than any other row of the list");
    const wxArrayString cyrillic = with(7, wxString::FromUTF8("Частота канала приёма"));
    struct Case {
        const char* name;
        wxArrayString rows;
        wxFont font;
        int selection;
    };
    const Case cases[] = {
        {"base rows", base, font, wxNOT_FOUND},
        {"base rows, larger font", base, larger, wxNOT_FOUND},
        {"base rows, a row shown", base, font, 10},
        {"base rows, larger font, the same row shown", base, larger, 10},
        {"base rows, bold font", base, bold, 200},
        {"one shorter row", shorterWidest, font, wxNOT_FOUND},
        {"widest row last", widestLast, font, 3},
        {"widest row ending a block", widestAtBlockEnd, font, wxNOT_FOUND},
        {"widest row starting a block", widestAtBlockStart, larger, wxNOT_FOUND},
        {"another script", cyrillic, font, 7},
        {"a single row", wxArrayString(1, &base[5]), font, 0},
        {"base rows again", base, font, wxNOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = new ListChoice(panel, wxID_ANY);
        list->SetFont(c.font);
        list->SetRows(c.rows);
        list->SetSelection(c.selection);
        auto* full = new wxChoice(panel, wxID_ANY);
        full->SetFont(c.font);
        full->Set(c.rows);
        full->SetSelection(c.selection);
        ASSERT_FALSE(list->Filled());
        EXPECT_EQ(list->GetBestSize().x, full->GetBestSize().x);
        // The height is that of the row shown; with none, the toolkit
        // measures a stand-in row, and not in a font set after its creation.
        if (c.selection != wxNOT_FOUND) {
            EXPECT_EQ(list->GetBestSize().y, full->GetBestSize().y);
        }
    }

    // A row renamed while the list is unreached: the size follows the new rows.
    auto* list = new ListChoice(panel, wxID_ANY);
    list->SetRows(base);
    const wxSize before = list->GetBestSize();
    list->SetString(100, "a row renamed to be wider than every other row");
    auto* full = new wxChoice(panel, wxID_ANY);
    full->Set(list->GetStrings());
    EXPECT_EQ(list->GetBestSize(), full->GetBestSize());
    EXPECT_GT(list->GetBestSize().x, before.x);
}
