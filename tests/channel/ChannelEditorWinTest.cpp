// The channel editor pane and the channel information dialog on a default
// data file: edits write the image, the grid showing the channel follows,
// and the dialog keeps its copy only on OK.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "BuildPaths.h"
#include "GroupAllocationFixture.h"
#include "RealInput.h"
#include "WinTestUtil.h"
#include "channel/ChannelEditor.h"
#include "channel/ChannelInfoDlg.h"
#include "channel/ChannelPopups.h"
#include "channel/GroupGrid.h"
#include "image/FileUtil.h"
#include "image/Frequency.h"
#include "image/ItemsChannel.h"
#include "image/ItemsSystem.h"
#include "image/TestHost.h"
#include "ui/AppDialog.h"
#include "ui/FieldEdit.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"

using namespace ChannelEditor;

namespace {

// Drives the real channel pane and information dialog against an image loaded from the default
// data file. A test makes a pane in the test frame, changes a control through the pane's own entry
// points or through simulated key input, and then checks the stored image and the text shown
// afterwards. Dialogs that would block in a modal loop are run by a runner function that acts as
// the user and returns the button's id. The pane writes straight to the image it was given, while
// the information dialog works on a copy that is taken over only on OK.
struct EditorWin : ::testing::Test {
    TestHost host;
    CloneImage image;
    TestFrame frame;

    void SetUp() override {
        ASSERT_EQ(FileUtil::LoadImageFile(image, std::string(BuildPaths::DefaultDataDir()) + "/default640v.PDX"), 1);
        // The key test relies on this count, since stepping back from index 0 has to land on 127.
        ASSERT_EQ(ChannelEditor::ChannelCount(image), 128);
        // One Group Mode can lock the status and the scan group, which would get in the way of the
        // tests that change the status.
        ItemMap::SetOneGroupMode(image, 0);
    }
    ChannelEditorPane* MakePane(int channel) {
        // Not deleted by the tests: a wx child window is destroyed together with its parent.
        auto* pane = new ChannelEditorPane(image, channel);
        // An ASSERT cannot be used in a function that returns a value, so a failure here is
        // recorded and the test goes on.
        EXPECT_TRUE(pane->CreatePane(frame.frame, ChannelEditorPane::IDD));
        return pane;
    }
    std::string Shown(ChannelEditorPane& pane, int id) const {
        return pane.Combo(id)->GetStringSelection().utf8_string();
    }
};

// Ends the dialog from inside its modal run.
struct ScopedModalRunner {
    // The runner is a static setting shared by all dialogs of this class, so it must not outlive
    // the scope that installed it.
    explicit ScopedModalRunner(ChannelInfoDlg::ModalRunner runner) {
        ChannelInfoDlg::SetModalRunner(std::move(runner));
    }
    // Runs also when an ASSERT leaves the test early, so the next dialog does not meet a stale
    // runner.
    ~ScopedModalRunner() { ChannelInfoDlg::SetModalRunner(nullptr); }
};

}  // namespace

TEST_F(EditorWin, EditingAChannelWritesTheBytesAndRefreshesTheGridRow) {
    auto* grid = new GroupListGrid(image);
    ASSERT_TRUE(grid->CreatePane(frame.frame, GroupListGrid::IDD));
    ChannelEditorPane* pane = MakePane(0);
    int told = -1;
    // The grid follows the pane through this handler: the pane reports the changed channel's index
    // and the grid redraws it. Both locals are captured by reference, so the handler is only good
    // within this test.
    pane->SetChangeHandler([&](int channel) {
        told = channel;
        grid->OnIndexChanged(channel);
    });
    const int row = GroupGridRules::HeaderRows;  // slot 1 of group 1 holds channel 1

    pane->ChooseValue(Id::SqlLevel, 9);
    EXPECT_EQ(ItemMap::GetChannelSqlLevel(image, 0), 9u);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(Shown(*pane, Id::SqlLevel), "9");

    // The tag is stored in capitals and padded with blanks to eight characters, and the grid shows
    // it in that form.
    pane->EnterText(Id::Tag, "base");
    EXPECT_EQ(Channel::GetTag(image, 0), "BASE    ");
    EXPECT_EQ(CellText(*grid->Grid(), row, GroupGridRules::Col::Tag), "BASE    ");

    // A decimal comma is accepted, but both the edit and the grid show the stored value again with
    // a point and five decimals.
    pane->EnterText(Id::RxFrequency, "145,5");
    EXPECT_NEAR(CalcPLLFrequency::RxFrequency(image, 0), 145.5, 1e-6);
    EXPECT_EQ(pane->Edit(Id::RxFrequency)->GetText(), "145.50000");
    EXPECT_EQ(CellText(*grid->Grid(), row, GroupGridRules::Col::Rx), "145.50000");

    pane->SetCheck(Id::Compander, true);
    EXPECT_EQ(ItemMap::ReadChannelField(ItemMap::ChannelItem::ChannelCompander, image, 0), 1u);
}

TEST_F(EditorWin, AComboSelectionWithoutARowWritesNothing) {
    ChannelEditorPane* pane = MakePane(0);
    // Written behind the pane's back, so the pane has to be refreshed before it shows the 4.
    ItemMap::SetChannelTotTimer(image, 0, 4);
    pane->RefreshFromImage();
    const CloneImage before = image;
    // Two ways to have no row: an empty selection, and the value 99, which matches none of the
    // rows.
    pane->Combo(Id::TimeOutTimer)->SetSelection(wxNOT_FOUND);
    pane->ChooseValue(Id::TimeOutTimer, 99);
    EXPECT_EQ(image, before);
    EXPECT_EQ(pane->SelectedValue(Id::TimeOutTimer), 4) << "the stored value is shown again";
}

TEST_F(EditorWin, ChannelStatusEnablesTheOtherControls) {
    ChannelEditorPane* pane = MakePane(5);
    EXPECT_EQ(pane->SelectedValue(Id::Status), 1) << "channel 6 of a default file is not used";
    EXPECT_FALSE(pane->Combo(Id::SqlLevel)->IsEnabled());
    EXPECT_FALSE(pane->Edit(Id::RxFrequency)->IsEnabled());
    // Status 0 means used. The same pane must enable its controls at once, without being built
    // again.
    pane->ChooseValue(Id::Status, 0);
    EXPECT_EQ(ItemMap::ReadBit(image, 5), 0);
    EXPECT_TRUE(pane->Combo(Id::SqlLevel)->IsEnabled());
    EXPECT_TRUE(pane->CheckBox(Id::Compander)->IsEnabled());

    // Channel 1 cannot be made unused: the combo goes back to "Used".
    pane->SelectChannel(0);
    pane->ChooseValue(Id::Status, 1);
    EXPECT_EQ(ItemMap::ReadBit(image, 0), 0);
    EXPECT_EQ(pane->SelectedValue(Id::Status), 0);
}

TEST_F(EditorWin, F2AndF5WrapAroundTheChannels) {
    ChannelEditorPane* pane = MakePane(0);
    // No control has the focus here, so the channel keys must work without one. The channel combo
    // has to move along with the index.
    EXPECT_TRUE(pane->HandleKey(WXK_F5, nullptr));
    EXPECT_EQ(pane->GetCurrentIndex(), 127);
    EXPECT_EQ(pane->Combo(Id::ChannelCombo)->GetSelection(), 127);
    EXPECT_TRUE(pane->HandleKey(WXK_F2, nullptr));
    EXPECT_EQ(pane->GetCurrentIndex(), 0);
    // With no channel selected, the controls are emptied rather than left with channel 1's values.
    pane->SelectChannel(-1);
    EXPECT_EQ(pane->GetCurrentIndex(), -1);
    EXPECT_EQ(pane->Edit(Id::RxFrequency)->GetText(), "");
    EXPECT_EQ(pane->Combo(Id::SqlLevel)->GetSelection(), wxNOT_FOUND);
}

TEST_F(EditorWin, SubAudioKeysStepTheStoredCode) {
    ChannelEditorPane* pane = MakePane(0);
    FieldEdit* decode = pane->Edit(Id::DecodeSubAudio);
    // Space walks from no code to 67.0 Hz and then to DCS 023 normal; F3 then inverts it. Octal
    // 023 is the 19 checked in the image.
    EXPECT_TRUE(pane->HandleKey(WXK_SPACE, decode));
    EXPECT_EQ(decode->GetText(), "C-67.0");
    EXPECT_TRUE(pane->HandleKey(WXK_SPACE, decode));
    EXPECT_EQ(decode->GetText(), "D-023N");
    EXPECT_TRUE(pane->HandleKey(WXK_F3, decode));
    EXPECT_EQ(decode->GetText(), "D-023I");
    EXPECT_EQ(Channel::GetRxSubAudio(image, 0), (Channel::SubAudio{3, 19, 0}));
    // In a frequency edit Space is not a step key, so the pane reports it as not handled.
    EXPECT_FALSE(pane->HandleKey(WXK_SPACE, pane->Edit(Id::RxFrequency)));
}

TEST_F(EditorWin, EnterInASubAudioEditOpensItsList) {
    ChannelEditorPane* pane = MakePane(0);
    FieldEdit* encode = pane->Edit(Id::EncodeSubAudio);
    // One step gives the channel a CTCSS tone, so the list that opens is the one for tones.
    pane->HandleKey(WXK_SPACE, encode);  // CTCSS 67.0 Hz
    int shown = 0;
    // Stands in for the modal loop, which would wait for a user. The cast to a reference throws if
    // a different dialog opens, so the wrong list cannot pass unnoticed.
    ChannelPopups::SetModalRunner([&](wxDialog& dialog) {
        auto& list = dynamic_cast<ChannelSubAudioDlg&>(dialog);
        ++shown;
        list.List()->SetSelection(1);
        list.Confirm();
        return static_cast<int>(wxID_OK);
    });
    EXPECT_TRUE(pane->HandleKey(WXK_RETURN, encode));
    // The runner refers to a local counter and has to be taken out before that counter goes away.
    ChannelPopups::SetModalRunner(nullptr);
    EXPECT_EQ(shown, 1);
    const auto stored = Channel::GetTxSubAudio(image, 0);
    // The type must still be 1, CTCSS, with another code than the 670 it started from: the choice
    // replaced the tone and not its kind.
    EXPECT_EQ(stored.type, 1);
    EXPECT_NE(stored.code, 670);
    EXPECT_EQ(encode->GetText(), ChannelEditor::EditText(image, 0, Id::EncodeSubAudio));
}

TEST_F(EditorWin, TheInformationDialogKeepsItsCopyOnlyOnOk) {
    const CloneImage before = image;
    {
        // The change is really made inside the dialog before Cancel, so an unchanged image proves
        // that the edit went to the copy.
        ScopedModalRunner runner([](ChannelInfoDlg& dialog) {
            dialog.Pane()->ChooseValue(Id::SqlLevel, 12);
            return static_cast<int>(wxID_CANCEL);
        });
        EXPECT_FALSE(ChannelInfoDlg::EditChannel(frame.frame, image, 0));
    }
    EXPECT_EQ(image, before) << "Cancel leaves the document byte for byte";
    {
        // The same edit ended with OK: EditChannel now returns true and the 12 reaches the image.
        ScopedModalRunner runner([](ChannelInfoDlg& dialog) {
            dialog.Pane()->ChooseValue(Id::SqlLevel, 12);
            return static_cast<int>(wxID_OK);
        });
        EXPECT_TRUE(ChannelInfoDlg::EditChannel(frame.frame, image, 0));
    }
    EXPECT_EQ(ItemMap::GetChannelSqlLevel(image, 0), 12u);
}

TEST_F(EditorWin, OnlyEscapeCancelsAndCtrlCCopiesAComboText) {
    ChannelInfoDlg dialog(frame.frame, image, 0);
    // Starts from a known 0, so any key that ends the dialog shows up as another return code.
    dialog.SetReturnCode(0);
    wxChoice* combo = dialog.Pane()->Combo(Id::SqlLevel);
    dialog.Pane()->ChooseValue(Id::SqlLevel, 7);

    EXPECT_TRUE(dialog.HandleKey('C', true, combo));
    EXPECT_EQ(dialog.GetReturnCode(), 0) << "Ctrl+C closes nothing";
    // The clipboard belongs to the whole desktop and may be held by another program; the text is
    // then not checked.
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        EXPECT_TRUE(wxTheClipboard->GetData(data));
        EXPECT_EQ(data.GetText(), "7");
        wxTheClipboard->Close();
    }
    EXPECT_FALSE(dialog.HandleKey(3, false, combo));
    EXPECT_EQ(dialog.GetReturnCode(), 0);

    // The channel keys work from inside a combo too, and the dialog passes them on to its pane.
    EXPECT_TRUE(dialog.HandleKey(WXK_F2, false, combo));
    EXPECT_EQ(dialog.Pane()->GetCurrentIndex(), 1);
    EXPECT_TRUE(dialog.HandleKey(WXK_F5, false, combo));
    EXPECT_EQ(dialog.Pane()->GetCurrentIndex(), 0);

    EXPECT_TRUE(dialog.HandleKey(WXK_ESCAPE, false, combo));
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
}

TEST_F(EditorWin, TheInformationDialogScrollsContentLargerThanIt) {
    ChannelInfoDlg dialog(frame.frame, image, 0);
    const wxSize content = dialog.ContentSize();
    EXPECT_EQ(dialog.GetMaxSize(), content);
    EXPECT_LE(dialog.GetMinSize().x, ChannelInfoDlg::MinWidth);
    EXPECT_LE(dialog.GetMinSize().y, ChannelInfoDlg::MinHeight);
    // Shrunk to its least size and laid out at once, so the sizes read next belong to the new
    // state.
    dialog.SetSize(dialog.GetMinSize());
    dialog.Layout();
    const wxSize virtualSize = dialog.Content()->GetVirtualSize();
    const wxSize client = dialog.Content()->GetClientSize();
    // Overflow in one direction is enough, since the content need not be larger than the window
    // both ways.
    EXPECT_TRUE(virtualSize.x > client.x || virtualSize.y > client.y)
        << "at its least size the content scrolls (" << virtualSize.x << "x" << virtualSize.y << " in "
        << client.x << "x" << client.y << ")";
    EXPECT_NE(dialog.FindWindow(ChannelInfoDlg::IDC_HINT), nullptr);
}

// Typed into the RX edit and left with Tab, as a user does: an out-of-band
// frequency brings "Out of Frequency Range!" and the edit shows the stored
// value again; Home, End, the arrows and Delete edit the text.
TEST_F(EditorWin, OutOfBandFrequencyTypedIntoTheEditIsRefused) {
    // Stored before the pane is made, so the edit opens with this value.
    ASSERT_TRUE(Channel::SetRxFrequency(image, 0, 150.0));
    ChannelEditorPane* pane = MakePane(0);
    // Real input needs the control on screen, so the frame is made large enough to hold the pane.
    frame->SetSize(1000, 900);
    pane->SetSize(pane->GetBestSize());
    FieldEdit* rx = pane->Edit(Id::RxFrequency);
    ASSERT_EQ(rx->GetText(), "150.00000");
    ASSERT_TRUE(RealInput::Focus(rx));
    // Selecting everything makes the typed digits replace the old text instead of joining it.
    rx->SelectAll();
    RealInput::Type("600");
    host.messages.clear();
    RealInput::Key(WXK_TAB);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rid, Channel::RidOutOfRange);
    EXPECT_NEAR(CalcPLLFrequency::RxFrequency(image, 0), 150.0, 1e-6);
    EXPECT_EQ(rx->GetText(), "150.00000");

    ASSERT_TRUE(RealInput::Focus(rx));
    RealInput::Key(WXK_END);
    // Four times Backspace turns 150.00000 into 150.0. Home and Right put the caret behind the 1,
    // Delete takes the 5, and typing 6 gives 160.0.
    for (int i = 0; i < 4; ++i) RealInput::Key(WXK_BACK);
    RealInput::Key(WXK_HOME);
    RealInput::Key(WXK_RIGHT);
    RealInput::Key(WXK_DELETE);
    RealInput::Type("6");
    EXPECT_EQ(rx->GetText(), "160.0");
    RealInput::Key(WXK_TAB);
    EXPECT_NEAR(CalcPLLFrequency::RxFrequency(image, 0), 160.0, 1e-6);
}

// On a laptop's screen (1366 x 768) under the window manager the dialog
// opens showing its whole content: every box of the pane lies within the
// visible part, the last one too, and the dialog lies on the work area.
TEST_F(EditorWin, TheInformationDialogShowsEveryBoxOnALaptopScreen) {
    // Opened again and again: the toolkit may or may not know the frame's
    // size when the dialog is placed.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ChannelInfoDlg dialog(frame.frame, image, 0);
        dialog.Show();
        wxRect rect;
        // Waits until the window manager has finished placing the dialog: four readings in a row
        // must match the one before, with at most 60 tries so that a restless window cannot hang
        // the test.
        for (int same = 0, i = 0; i < 60 && same < 4; ++i) {
            RealInput::Settle(40);
            same = dialog.GetScreenRect() == rect ? same + 1 : 0;
            rect = dialog.GetScreenRect();
        }
        const wxRect work = AppDialog::WorkAreaOf(&dialog);
        // On a higher screen the dialog would fit without effort and the test would prove nothing.
        ASSERT_LE(work.height, 768) << "a laptop's screen";
        EXPECT_TRUE(work.Contains(rect)) << rect.y << "+" << rect.height;
        const wxSize visible = dialog.Content()->GetClientSize();
        int boxes = 0;
        for (wxWindow* child : dialog.Pane()->GetChildren()) {
            auto* box = dynamic_cast<wxStaticBox*>(child);
            // Only shown group boxes count; a variant may hide some, and other children are not
            // boxes.
            if (!box || !box->IsShown()) continue;
            ++boxes;
            // Where the pane's layout puts the box and its lines.
            const wxSizer* boxSizer = box->GetContainingSizer();
            ASSERT_NE(boxSizer, nullptr);
            // Uses the area the layout gave the box, which is compared with the visible part of
            // the content without any scrolling.
            const wxRect at(boxSizer->GetPosition(), boxSizer->GetSize());
            EXPECT_LE(at.GetBottom(), visible.y) << box->GetId() << " \"" << box->GetLabel() << "\" cut at the bottom";
            EXPECT_LE(at.GetRight(), visible.x) << box->GetId() << " cut at the right";
        }
        // Guards the loop above, which would pass without a single check if no box were found.
        EXPECT_EQ(boxes, 8);
        // Gives the window manager time to take the window away before the next opening is placed.
        dialog.Hide();
        RealInput::Settle(50);
    }
}
