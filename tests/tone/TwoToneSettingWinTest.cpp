// The 2-Tone Setting dialog on a default data file, with real key input:
// overlapping decode bands are refused with 61206 and both tones marked; OK
// writes exactly the tone that changed; Cancel and a second OK change nothing.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "ToneWinUtil.h"
#include "WinTestUtil.h"
#include "image/FileUtil.h"
#include "image/ItemsTone.h"
#include "image/TestHost.h"
#include "settings/SettingsDlg.h"
#include "settings/SettingsPrint.h"
#include "tone/TwoToneSettingDlg.h"
#include "ui/MessageService.h"
#include "ui/PopupDlg.h"
#include "BuildPaths.h"

#include <wx/listbox.h>
#include <wx/timer.h>

#include <vector>

using namespace ToneWin;

namespace {

constexpr std::size_t kBlock10 = CloneImage::BlockOffset(10);

struct TwoToneSettingWin : ::testing::Test {
    DisplayLock keyboard;
    TestHost host;
    ScriptedMessageService messages;
    ScopedMessageService scope{messages};
    TestFrame frame;
    CloneImage document, working;
    SettingsDlg* dialog = nullptr;
    TwoToneSettingDlg* page = nullptr;

    void SetUp() override {
        ASSERT_EQ(FileUtil::LoadImageFile(document, std::string(BuildPaths::DefaultDataDir()) + "/default640v.PDX"), 1);
    }
    void TearDown() override { Close(); }
    void Open() {
        working = document;
        auto model = TwoToneSettingDlg::MakeDialog();
        page = static_cast<TwoToneSettingDlg*>(&model->Page(0));
        dialog = new SettingsDlg(frame.frame, std::move(model), working);
        TwoToneSettingDlg::Attach(*dialog, *page);
        ShowAndWaitMapped(dialog);
        Pump();
    }
    void Close() {
        if (!dialog) return;
        dialog->Destroy();
        dialog = nullptr;
        Pump();
    }
    // Types `text` over the edit's contents and leaves it with Tab.
    void TypeInto(int id, const char* text) {
        auto* edit = dynamic_cast<wxTextCtrl*>(dialog->Control(id));
        ASSERT_NE(edit, nullptr);
        for (int attempt = 0; attempt < 5 && edit->GetValue() != text; ++attempt) {
            ASSERT_TRUE(Focus(edit));
            edit->SelectAll();
            wxUIActionSimulator sim;
            sim.Text(text);
            Pump();
        }
        ASSERT_EQ(edit->GetValue(), text);
        // Leaves the edit with a click into the lead-in delay edit. (Tab does
        // not move on from these edits: their key filter takes it.)
        wxWindow* other = dialog->Control(TwoToneSettingDlg::IDC_LEAD_IN);
        for (int attempt = 0; attempt < 5 && HasFocusIn(edit); ++attempt) {
            wxGetTopLevelParent(other)->Raise();
            const wxRect r = other->GetScreenRect();
            wxUIActionSimulator sim;
            sim.MouseMove(r.GetLeft() + r.GetWidth() / 2, r.GetTop() + r.GetHeight() / 2);
            Pump();
            sim.MouseClick();
            Pump();
        }
        EXPECT_FALSE(HasFocusIn(edit)) << "the edit kept the focus";
        Pump();
    }
    std::string Text(int id) { return dynamic_cast<wxTextCtrl*>(dialog->Control(id))->GetValue().utf8_string(); }
    // OK or Cancel from the keyboard; the main window's rule on OK.
    int Finish(int button) {
        const std::size_t shown = messages.Count();
        Press(dialog->FindWindow(button), [&] { return dialog->GetReturnCode() != 0 || messages.Count() > shown; });
        const int code = dialog->GetReturnCode();
        if (code == wxID_OK) document = working;
        return code;
    }
};

}  // namespace

// The tone table stands whole in its "2-Tone Table" group box, under its
// "Tone" and "Freq.(Hz)" heads: the ten tones one under the other in one
// column, though the page flows into two columns on a laptop's screen; Tab
// still goes line by line.
TEST_F(TwoToneSettingWin, TheToneTableStandsWholeInItsGroupBox) {
    Open();
    auto* box = dynamic_cast<wxStaticBox*>(dialog->Control(TwoToneSettingDlg::IDC_TABLE_GROUP));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel(), "2-Tone Table");
    const wxRect boxRect = box->GetScreenRect();
    const wxRect tone0 = dialog->Control(TwoToneSettingDlg::IDC_TONE0)->GetScreenRect();
    int above = 0;
    for (const int head : {TwoToneSettingDlg::IDC_TONE_HEAD, TwoToneSettingDlg::IDC_FREQUENCY_HEAD}) {
        const wxRect rect = dialog->Control(head)->GetScreenRect();
        EXPECT_TRUE(boxRect.Contains(rect)) << head;
        above = std::max(above, rect.GetBottom());
    }
    EXPECT_EQ(dialog->Control(TwoToneSettingDlg::IDC_FREQUENCY_HEAD)->GetScreenPosition().x, tone0.x);
    for (int k = 0; k < TwoToneSetting::ToneCount; ++k) {
        const wxRect edit = dialog->Control(TwoToneSettingDlg::IDC_TONE0 + k)->GetScreenRect();
        const wxRect caption = dialog->Control(TwoToneSettingDlg::IDC_TONE_CAPTION0 + k)->GetScreenRect();
        EXPECT_TRUE(boxRect.Contains(edit) && boxRect.Contains(caption)) << "tone " << k << " outside the box";
        EXPECT_EQ(edit.x, tone0.x) << "tone " << k << " in another column";
        EXPECT_GT(edit.y, above) << "tone " << k;
        above = edit.GetBottom();
    }
    // The settings stand beside the table, not in it.
    EXPECT_FALSE(boxRect.Intersects(dialog->Control(TwoToneSettingDlg::IDC_RESET_TIME)->GetScreenRect()));

    // Tab goes down the settings, on into the table and down its tones.
    const std::vector<int> order{TwoToneSettingDlg::IDC_PRECISION, TwoToneSettingDlg::IDC_LEAD_IN,
                                 TwoToneSettingDlg::IDC_LEAD_OUT,  TwoToneSettingDlg::IDC_BEEP_INTERVAL,
                                 TwoToneSettingDlg::IDC_BEEP_LEVEL, TwoToneSettingDlg::IDC_CALL_CODE,
                                 TwoToneSettingDlg::IDC_RESET_BEEP, TwoToneSettingDlg::IDC_RESET_TIME,
                                 TwoToneSettingDlg::IDC_TONE0,     TwoToneSettingDlg::IDC_TONE0 + 1};
    ASSERT_TRUE(Focus(dialog->Control(order.front())));
    std::vector<int> seen;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) {
            wxUIActionSimulator().Char(WXK_TAB);
            Pump();
        }
        seen.push_back(wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);
    }
    EXPECT_EQ(seen, order);
}

TEST_F(TwoToneSettingWin, OverlappingBandsAreRefusedAndBothTonesMarked) {
    ItemMap::SetTone2DecodePrecision(document, 10);  // "1.0%"
    const CloneImage before = document;
    Open();
    TypeInto(TwoToneSettingDlg::IDC_TONE0, "1000");
    EXPECT_EQ(Text(TwoToneSettingDlg::IDC_TONE0), "1000.0");
    TypeInto(TwoToneSettingDlg::IDC_TONE0 + 1, "1010");
    EXPECT_EQ(Finish(SettingsDlg::IDC_OK), 0) << "the dialog stays open";
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last().text, "Decode band width are duplicated.\nChange tone freq. or decode band width.");
    EXPECT_TRUE(page->Marks()[0]);
    EXPECT_TRUE(page->Marks()[1]);
    EXPECT_FALSE(page->Marks()[2]);
    EXPECT_EQ(dialog->Control(TwoToneSettingDlg::IDC_TONE0)->GetForegroundColour(), *wxRED);
    EXPECT_EQ(Finish(SettingsDlg::IDC_CANCEL), wxID_CANCEL);
    EXPECT_EQ(document, before);
}

TEST_F(TwoToneSettingWin, OkWritesTheChangedToneOnlyAndASecondOkNothing) {
    const CloneImage before = document;
    Open();
    TypeInto(TwoToneSettingDlg::IDC_TONE0 + 2, "250");
    EXPECT_EQ(Text(TwoToneSettingDlg::IDC_TONE0 + 2), "288.5");
    ASSERT_EQ(Finish(SettingsDlg::IDC_OK), wxID_OK);
    EXPECT_EQ(ItemMap::GetPackBytesLE(document, 2), 2885u);
    for (std::size_t at = 0; at < CloneImage::Size; ++at) {
        if (document[at] == before[at]) continue;
        // Tone 2's register and word, and the decoder register pairs.
        const bool expected = at == kBlock10 + 0x04 || at == kBlock10 + 0x05 || at == kBlock10 + 0x24 ||
                              at == kBlock10 + 0x25 || (at >= kBlock10 + 0x80 && at < kBlock10 + 0xC0);
        EXPECT_TRUE(expected) << "byte " << at << " changed";
    }
    Close();

    const CloneImage after = document;
    Open();
    ASSERT_EQ(Finish(SettingsDlg::IDC_OK), wxID_OK);
    EXPECT_EQ(document, after);
}

// Stored tones outside the edits' range (a random image holds many), lead
// delays and lists no row names: OK without edits leaves every byte, the
// derived decoder registers included.
TEST_F(TwoToneSettingWin, OkWithoutEditsChangesNoByteOfRandomImages) {
    std::mt19937 random(1206);
    const CloneImage base = document;
    for (int n = 0; n < 4; ++n) {
        document = RandomImage(base, random);
        const CloneImage before = document;
        Open();
        ASSERT_EQ(Finish(SettingsDlg::IDC_OK), wxID_OK) << "image " << n << ": "
                                                        << (messages.Count() ? messages.Last().text : "");
        EXPECT_TRUE(document == before) << "image " << n << ": " << ChangedBytes(before, document);
        Close();
    }
}

TEST_F(TwoToneSettingWin, EnterInAToneOpensTheCodePlanAndAHeadingFillsTenTones) {
    Open();
    TypeInto(TwoToneSettingDlg::IDC_TONE0, "682.5");
    int row = -1;
    // Acts in the plan popup once it runs modally (timers run in its loop).
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [&, timer](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* popup = dynamic_cast<PopupDlg*>(w); popup && popup->IsModal()) {
                timer->Stop();
                row = popup->List()->GetSelection();
                // The plan opens on the tone's row; its heading is the row above.
                EXPECT_EQ(popup->List()->GetStringSelection().utf8_string(), "A0 - 682.5");
                for (int attempt = 0; attempt < 5 && popup->List()->GetSelection() != row - 1; ++attempt) {
                    if (!Focus(popup->List())) continue;
                    wxUIActionSimulator sim;
                    sim.Char(WXK_UP);
                    Pump();
                }
                EXPECT_EQ(popup->List()->GetStringSelection().utf8_string(), "[GE Type 99-A]");
                Press(popup->OkButton(), [popup] { return popup->GetReturnCode() != 0; });
                EXPECT_EQ(popup->Chosen(), row - 1);
                return;
            }
    });
    timer->Start(20);
    auto* edit = dialog->Control(TwoToneSettingDlg::IDC_TONE0);
    for (int attempt = 0; attempt < 5 && row < 0; ++attempt) {
        ASSERT_TRUE(Focus(edit));
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        Pump();
    }
    delete timer;
    Pump();
    const char* expected[] = {"682.5", "592.5", "757.5", "802.5", "847.5",
                              "892.5", "937.5", "547.5", "727.5", "637.5"};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(Text(TwoToneSettingDlg::IDC_TONE0 + k), expected[k]) << k;
    EXPECT_EQ(Finish(SettingsDlg::IDC_CANCEL), wxID_CANCEL);
}

// The printout: a line for each setting, then the tone table under its
// group box's caption, with its heads and a line for each of tones 0-9.
TEST_F(TwoToneSettingWin, PrintoutIsTheSettingsThenTheToneTable) {
    ItemMap::SetPackBytesLE(document, 3, 6825);  // tone 3: 682.5 Hz
    const auto print = TwoToneSettingDlg::Print(document);
    std::string printed, past;
    print->RenderPage(printed, &document);
    print->RenderPage(past, &document);
    for (const char* line : {"<tr><td>2-Tone Decode Precision:</td>\n<td>1.0%</td>\n</tr>",
                             "<tr><td>Lead In Delay Time (msec):</td>\n<td>0</td>\n</tr>",
                             "<tr><td>Auto Reset Time:</td>\n<td>Endless</td>\n</tr>"})
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    const std::size_t table = printed.find("<th colspan=\"2\">2-Tone Table</th>");
    ASSERT_NE(table, std::string::npos) << printed;
    EXPECT_GT(table, printed.find("Auto Reset Time"));
    EXPECT_NE(printed.find(">Tone</th>\n<th  class=\"borderless\">Freq.(Hz)</th>", table), std::string::npos) << printed;
    EXPECT_NE(printed.find("<tr><td>3</td>\n<td>682.5</td>\n</tr>", table), std::string::npos) << printed;
    EXPECT_NE(printed.find("<tr><td>9</td>", table), std::string::npos);
    EXPECT_EQ(printed.find("<tr><td>A</td>", table), std::string::npos) << "tones A-F are not printed";
    EXPECT_EQ(past, Settings::SettingsPrint::InvalidPageText);
}
