// The channel grid driven by real keyboard and mouse input, as a user works
// it: the in-place editor's keys, moving the cell cursor, and the shortcuts.
#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

#include "ChannelGridFixture.h"
#include "RealInput.h"
#include "UnicodeKey.h"
#include "WinTestUtil.h"
#include "channel/ChannelGrid.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelPopups.h"
#include "image/ChannelOps.h"
#include "image/Frequency.h"
#include "image/TagCharRule.h"
#include "image/TestHost.h"
#include "ui/GridText.h"

namespace Col = ChannelGridCells::Col;
using ChannelGridFixture::CopyFirstChannel;
using ChannelGridFixture::LoadDefault;

namespace {

struct InputFixture : ::testing::Test {
    TestHost host;
    TestFrame frame;
    CloneImage image = LoadDefault();
    ChannelList* pane = nullptr;

    void Open() {
        pane = new ChannelList(image);
        ASSERT_TRUE(pane->CreatePane(frame.frame, ChannelList::IDD));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(pane, wxSizerFlags(1).Expand());
        frame->SetSizer(sizer);
        frame->Layout();
        RealInput::Settle();
        ASSERT_TRUE(RealInput::Focus(pane->Grid()));
    }
    GridControl& Grid() { return *pane->Grid(); }
    std::string Cell(int row, int col) { return CellText(Grid(), row, col); }
    wxTextCtrl* Editor() {
        if (!Grid().IsCellEditControlShown()) return nullptr;
        auto* editor = Grid().GetCellEditor(Grid().GetRow(), Grid().GetCol());
        auto* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        return control;
    }
    // Puts the cursor on a cell by clicking it.
    void ClickCell(int row, int col) { RealInput::ClickCell(Grid(), row, col); }
};

}  // namespace

// Home, End, Delete and the arrows edit the text as in any text field; the
// tag filter sees only the characters typed.
TEST_F(InputFixture, NavigationKeysEditTheTagText) {
    Open();
    ASSERT_EQ(Channel::GetTag(image, 0), "CH 1    ");
    ClickCell(2, Col::Tag);
    RealInput::Key(WXK_RETURN);
    ASSERT_NE(Editor(), nullptr);
    RealInput::Key(WXK_HOME);
    RealInput::Key(WXK_DELETE);
    RealInput::Type("X");
    RealInput::Key(WXK_RIGHT);
    RealInput::Key(WXK_DELETE);
    RealInput::Key(WXK_END);
    RealInput::Key(WXK_LEFT);
    RealInput::Type("z");
    RealInput::Key(WXK_RETURN);
    EXPECT_EQ(Channel::GetTag(image, 0), "XHZ1    ");
}

// A letter no Latin key carries reaches the tag editor as a real key press
// and meets the tag rule of the language loaded: the Cyrillic rule takes it
// in upper case, the default rule makes it a blank (as in pasted text).
// Typing it on the closed cell opens the editor with it.
TEST_F(InputFixture, NonLatinKeysMeetTheTagRule) {
    struct Case {
        const MultiLangTagCharRule& rule;
        bool openFirst;
        const char* tag;
    };
    const Case cases[] = {
        {CyrillicTagCharRule::Instance(), true, "\u0416H 1    "},
        {CyrillicTagCharRule::Instance(), false, "\u0416       "},
        {DefaultTagCharRule::Instance(), true, " H 1    "},
    };
    Open();
    for (const Case& c : cases) {
        SetCurrentTagCharRule(c.rule);
        Channel::SetTag(image, 0, "CH 1");
        pane->RefreshFromImage();
        ClickCell(2, Col::Tag);
        if (c.openFirst) {
            RealInput::Key(WXK_RETURN);
            ASSERT_NE(Editor(), nullptr);
            RealInput::Key(WXK_HOME);
            RealInput::Key(WXK_DELETE);
        }
        ASSERT_TRUE(RealInput::TypeUnicode(U'\u0436'));
        RealInput::Key(WXK_RETURN);
        EXPECT_EQ(Channel::GetTag(image, 0), c.tag) << c.tag;
    }
    SetCurrentTagCharRule(DefaultTagCharRule::Instance());
}

// The tag editor holds the tag without its filling blanks: End and a letter
// add to the tag; stored, it is filled to 8 again. Escape leaves it as it was.
TEST_F(InputFixture, TagEditorAddsAtTheEndOfTheTag) {
    Open();
    ASSERT_EQ(Channel::GetTag(image, 0), "CH 1    ");
    ClickCell(2, Col::Tag);
    RealInput::Key(WXK_RETURN);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetValue(), "CH 1");
    RealInput::Key(WXK_ESCAPE);
    EXPECT_EQ(Cell(2, Col::Tag), "CH 1    ");
    const CloneImage before = image;
    RealInput::Key(WXK_RETURN);
    ASSERT_NE(Editor(), nullptr);
    RealInput::Key(WXK_RETURN);
    EXPECT_EQ(image, before) << "an untouched tag is not written";
    RealInput::Key(WXK_UP);
    RealInput::Key(WXK_RETURN);
    ASSERT_NE(Editor(), nullptr);
    RealInput::Key(WXK_END);
    RealInput::Type("x");
    RealInput::Key(WXK_RETURN);
    EXPECT_EQ(Channel::GetTag(image, 0), "CH 1X   ");
    EXPECT_EQ(Cell(2, Col::Tag), "CH 1X   ");
}

// The editor opens showing the cell's value; End, Backspace, Home, the arrows
// and Delete work in a frequency cell, so a typed digit changes one digit.
TEST_F(InputFixture, FrequencyEditorKeepsTheValueAndTakesNavigationKeys) {
    ASSERT_TRUE(Channel::SetRxFrequency(image, 0, 150.0));
    Open();
    ASSERT_EQ(Cell(2, Col::RxFrequency), "150.00000");
    ClickCell(2, Col::RxFrequency);
    RealInput::Key(WXK_RETURN);
    wxTextCtrl* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetValue(), "150.00000");
    RealInput::Key(WXK_END);
    for (int i = 0; i < 4; ++i) RealInput::Key(WXK_BACK);
    RealInput::Type("5");
    RealInput::Key(WXK_HOME);
    RealInput::Key(WXK_RIGHT);
    RealInput::Key(WXK_DELETE);
    RealInput::Type("6");
    EXPECT_EQ(editor->GetValue(), "160.05");
    RealInput::Key(WXK_RETURN);
    EXPECT_NEAR(CalcPLLFrequency::RxFrequency(image, 0), 160.05, 1e-6);
    EXPECT_EQ(Cell(2, Col::RxFrequency), "160.05000");
}

// An editor opens showing its whole cell whatever was edited before: the
// limit of an earlier, shorter field must not cut the text as it is put in.
TEST_F(InputFixture, EditorsOpenWithTheirWholeTextAfterAShorterField) {
    Open();
    const std::string rx = Cell(2, Col::RxFrequency);
    ASSERT_GT(rx.size(), 8u);
    struct Case {
        const char* typed;  // into the tag editor before
    };
    for (const Case& c : {Case{""}, Case{"AB"}}) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        ClickCell(2, Col::Tag);
        RealInput::Key(WXK_RETURN);
        ASSERT_NE(Editor(), nullptr);
        if (*c.typed) RealInput::Type(c.typed);
        RealInput::Key(WXK_RETURN);
        ASSERT_EQ(Editor(), nullptr);
        ClickCell(2, Col::RxFrequency);
        RealInput::Key(WXK_RETURN);
        wxTextCtrl* editor = Editor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetValue(), rx);
        RealInput::Key(WXK_ESCAPE);
        ASSERT_EQ(Editor(), nullptr);
    }
    EXPECT_EQ(Cell(2, Col::RxFrequency), rx);
}

// From start-up the keyboard alone reaches the data rows.
TEST_F(InputFixture, CursorStartsOnADataCellAndKeysMoveIt) {
    Open();
    EXPECT_EQ(Grid().GetGridCursorRow(), ChannelGridCells::FixedRows);
    EXPECT_EQ(Grid().GetGridCursorCol(), 0);
    RealInput::Key(WXK_DOWN);
    RealInput::Key(WXK_DOWN);
    EXPECT_EQ(Grid().GetGridCursorRow(), ChannelGridCells::FixedRows + 2);
    RealInput::Key(WXK_TAB);
    EXPECT_EQ(Grid().GetGridCursorCol(), 1);
    RealInput::Key(WXK_UP);
    RealInput::Key(WXK_UP);
    RealInput::Key(WXK_UP);  // the header rows take no cursor
    EXPECT_EQ(Grid().GetGridCursorRow(), ChannelGridCells::FixedRows);
    RealInput::Key(WXK_END, wxMOD_CONTROL);
    EXPECT_EQ(Grid().GetGridCursorRow(), Grid().GetNumberRows() - 1);
    RealInput::Key(WXK_HOME, wxMOD_CONTROL);
    EXPECT_EQ(Grid().GetGridCursorRow(), ChannelGridCells::FixedRows);
    EXPECT_EQ(Grid().GetGridCursorCol(), 0);
}

// A frequency outside the radio's band is refused with "Out of Frequency
// Range!" and the cell shows the value it had.
TEST_F(InputFixture, OutOfBandFrequencyIsRefusedInTheGrid) {
    ASSERT_TRUE(Channel::SetRxFrequency(image, 0, 150.0));
    Open();
    for (const char* typed : {"600", "44"}) {
        host.messages.clear();
        ClickCell(2, Col::RxFrequency);
        RealInput::Key(WXK_RETURN);
        ASSERT_NE(Editor(), nullptr);
        RealInput::Type(typed);
        RealInput::Key(WXK_RETURN);
        EXPECT_EQ(Cell(2, Col::RxFrequency), "150.00000") << typed;
        EXPECT_NEAR(CalcPLLFrequency::RxFrequency(image, 0), 150.0, 1e-6) << typed;
        ASSERT_EQ(host.messages.size(), 1u) << typed;
        EXPECT_EQ(host.messages[0].rid, Channel::RidOutOfRange);
    }
}

// What became of typed input is said in the status bar: a key the cell
// refuses, an entry the cell stores otherwise than typed, a cell of a channel
// not in use (typed into or double-clicked), each with what the cell takes
// or how the channel is put in use. An entry taken as typed takes the note
// back.
TEST_F(InputFixture, RefusedAndChangedEntriesAreSaidInTheStatusBar) {
    wxStatusBar* status = frame->CreateStatusBar();
    status->SetStatusText("Ready");
    Open();
    const auto note = [&] { return status->GetStatusText().utf8_string(); };
    const std::string frequencyTakes = " It takes 136.0 to 174.0 MHz, in steps of 2.5, 5, 6.25, 10, 12.5 kHz.";
    const std::string decodeTakes = " It takes C- and a tone of 60.0 to 254.1 Hz, or D- and a code of 000 to 777 "
                                    "with N, I or B.";
    const std::string notInUse =
        "Channel 2 is not in use: Enter, Space or a double-click on its \"CH No.\" cell puts it in use.";
    struct Case {
        int row, col;
        const char* typed;
        bool open;          // Enter opens the editor first
        const char* cell;   // what the cell shows after Enter
        std::string said;   // the start of the note
        std::string takes;  // what follows it
    };
    const Case cases[] = {
        {2, Col::RxFrequency, "150.50312", true, "150.50500", "Frequency RX: \"150.50312\" was stored as \"150.50500\".",
         frequencyTakes},
        {2, Col::DecodeSubAudio, "100", false, "------", "\"0\" cannot be typed into Sub-Audio DEC.", decodeTakes},
        {2, Col::RxFrequency, "190", true, "150.50500", "Frequency RX: \"190\" was not taken; the cell keeps \"150.50500\".",
         frequencyTakes},
        {2, Col::DecodeSubAudio, "C-101.0", false, "C-101.0", "Ready", ""},
        {2, Col::DecodeSubAudio, "d23", false, "D-023N", "Sub-Audio DEC: \"D-23\" was stored as \"D-023N\".",
         decodeTakes},
        {3, Col::DecodeSubAudio, "C", false, "------", notInUse, ""},
        {2, Col::RxFrequency, "151.125", true, "151.12500", "Ready", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClickCell(c.row, c.col);
        if (c.open) {
            RealInput::Key(WXK_RETURN);
            ASSERT_NE(Editor(), nullptr);
            RealInput::Key('A', wxMOD_CONTROL);
        }
        RealInput::Type(c.typed);
        RealInput::Key(WXK_RETURN);
        EXPECT_EQ(Cell(c.row, c.col), c.cell);
        EXPECT_EQ(note().rfind(c.said, 0), 0u) << note();
        EXPECT_EQ(note().substr(std::min(note().size(), c.said.size())).rfind(c.takes, 0), 0u) << note();
    }
    // A double click on a cell of a channel not in use.
    status->SetStatusText("Ready");
    RealInput::ClickCell(Grid(), 3, Col::EncodeSubAudio, wxMOUSE_BTN_LEFT, true);
    EXPECT_EQ(note(), notInUse);
    // Out of the band the cell's own message says so as well.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rid, Channel::RidOutOfRange);
}

// The header rows keep the height of their two-line texts when the grid is
// built again (every refresh from the image does it).
TEST_F(InputFixture, HeaderRowsKeepTheirHeightAfterARebuild) {
    Open();
    const int top = Grid().GetRowSize(0), bottom = Grid().GetRowSize(1);
    EXPECT_GT(top, Grid().GetRowSize(ChannelGridCells::FixedRows));
    pane->RefreshFromImage();
    RealInput::Settle();
    EXPECT_EQ(Grid().GetRowSize(0), top);
    EXPECT_EQ(Grid().GetRowSize(1), bottom);
}

// A key typed on a closed cell starts that cell's edit with the key, whatever
// the column's editor. A list column (TOT, SQL, Lock Out, Signaling Type)
// opens its list instead of a text box, also as the first edit of a grid
// that has never made its text box: the key is not put into a text box that
// is not there. Every column, on a fresh grid, takes a typed digit and
// leaves the program running; Escape then leaves the image as it was.
TEST_F(InputFixture, EveryColumnTakesATypedKeyAsTheGridsFirstEdit) {
    Open();
    const int columns = Grid().GetCols();
    for (int col = Col::Priority; col < columns; ++col) {
        SCOPED_TRACE(testing::Message() << "column " << col);
        frame->DestroyChildren();
        Open();
        if (Grid().GetColHidden(col)) continue;
        const CloneImage before = image;
        ClickCell(2, col);
        RealInput::Key('2');
        RealInput::Key(WXK_ESCAPE);
        RealInput::Key(WXK_ESCAPE);
        EXPECT_FALSE(Grid().IsCellEditControlShown());
        EXPECT_TRUE(image == before);
    }
}

// A cell still being edited is stored before a cell's dialog opens: the
// dialog starts from the document the user sees, and the document does not
// change while the dialog is open or after it is left by Escape.
TEST_F(InputFixture, AnEditInProgressIsStoredBeforeACellDialogOpens) {
    Open();
    const CloneImage opened = image;
    ClickCell(2, Col::RxFrequency);
    RealInput::Type("151");
    ASSERT_NE(Editor(), nullptr) << "the typed digit opens the editor";
    CloneImage atOpen;
    bool seen = false;
    const auto watch = RealInput::WhenModal<ChannelListPopup>(
        [&](ChannelListPopup& dialog) {
            seen = true;
            atOpen = image;
            WaitActive(dialog);
            RealInput::Key(WXK_ESCAPE);
            if (!RealInput::WaitFor([&] { return !dialog.IsModal(); })) dialog.EndModal(wxID_CANCEL);
        });
    RealInput::ClickCell(Grid(), 2, Col::Vox, wxMOUSE_BTN_LEFT, true);
    ASSERT_TRUE(RealInput::WaitFor([&] { return seen; }));
    RealInput::Settle();
    EXPECT_FALSE(image == opened) << "the edit was not stored: " << Cell(2, Col::RxFrequency);
    EXPECT_TRUE(image == atOpen) << "the document changed while the dialog was open or after Escape";
    EXPECT_EQ(Editor(), nullptr);
}
