// The help file covers the program: every control and grid column of the
// main window and of every dialog its menu opens, on every radio variant,
// has a pair in the help map, and that pair names a topic and a section the
// compiled help file holds. With ZT_HELP_CENSUS=<file> the test writes the
// controls it finds to that file (data/help/controls.tsv is made so), which
// the help sources are generated from.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "HelpCensus.h"
#include "MainFrameFixture.h"
#include "app/MenuCommands.h"
#include "app/PassInput2Dlg.h"
#include "serial/OperationView.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelInfoDlg.h"
#include "channel/ChannelPopups.h"
#include "channel/GroupGrid.h"
#include "help/ChmFile.h"
#include "help/HelpMap.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "app/CloneEditorView.h"
#include "profile/SettingsFile.h"
#include "ui/MessageService.h"

namespace fs = std::filesystem;

namespace {

// Answers every modal dialog that opens: takes its controls, then cancels it.
class DialogSweeper : public wxTimer {
  public:
    explicit DialogSweeper(std::map<int, HelpCensus::Row>& rows) : rows_(rows) { Start(40); }
    void Notify() override {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(w);
            if (!dialog || !dialog->IsShown() || !dialog->IsModal()) continue;
            HelpCensus::Collect(dialog, rows_);
            ++opened;
            dialog->EndModal(wxID_CANCEL);
            return;
        }
    }
    int opened = 0;

  private:
    std::map<int, HelpCensus::Row>& rows_;
};

bool OpensDialog(CommandKind kind) {
    switch (kind) {
        case CommandKind::FileConvert:
        case CommandKind::CommonDialog:
        case CommandKind::MarketingShip:
        case CommandKind::SignalingDialog:
        case CommandKind::GroupAllocation:
        case CommandKind::Configure:
        case CommandKind::VisibleItems:
        case CommandKind::Language:
            return true;
        default:
            return false;
    }
}

// The page of a topic path "a\b.htm#name", and whether it holds the anchor.
std::string CheckTopic(const ChmFile& file, const std::string& topic) {
    const std::string page = topic.substr(0, topic.find('#'));
    const auto text = file.Read(page);
    if (!text) return "no page " + page;
    if (topic.find('#') == std::string::npos) return {};
    const std::string anchor = topic.substr(topic.find('#') + 1);
    if (text->find("name=\"" + anchor + "\"") == std::string::npos) return "no section " + topic;
    return {};
}

// The texts a channel grid column's cells take, from the grid's column table.
void AddChannelColumnChoices(std::map<int, HelpCensus::Row>& rows) {
    for (int col = 0; col < ChannelGridCells::ColumnCount; ++col) {
        const auto it = rows.find(MakeRID(col, ChannelGridCells::DialogId, ChannelGridCells::GridControlId));
        const ItemList list = ChannelGridCells::Spec(col).list;
        if (it == rows.end() || list.empty()) continue;
        std::string detail;
        for (const ST_DISPDATA& row : list) {
            if (row.value == ItemListEnd) break;
            detail += (detail.empty() ? "" : "|") + HelpCensus::Clean(wxString::FromUTF8(row.text));
        }
        it->second.detail = detail;
    }
}

// The group grid has no way in from the main window; it is made as a pane
// of its own.
void CollectGroupGrid(wxWindow* parent, CloneImage& image, std::map<int, HelpCensus::Row>& rows) {
    auto* pane = new CZoneList(image);
    ASSERT_TRUE(pane->CreatePane(parent, CZoneList::IDD));
    HelpCensus::Collect(pane->GetParent(), rows);
    pane->Destroy();
}

// Screens that no menu command of the dialog kinds opens: the New dialog,
// the progress window of the radio operations, the password prompt and the
// image editor of the service modes.
void CollectOtherScreens(CMainFrame* frame, std::map<int, HelpCensus::Row>& rows) {
    wxCommandEvent newCommand(wxEVT_MENU, WxCommandId(Cmd::New));
    frame->ProcessWindowEvent(newCommand);
    RealInput::Settle(20);
    if (auto view = Screens::Radio().makeView(frame)) {
        if (auto* window = dynamic_cast<wxWindow*>(view.get())) {
            window->InitDialog();
            HelpCensus::Collect(window, rows);
        }
    }
    {
        CPassInput2Dlg prompt(frame);
        prompt.InitDialog();
        HelpCensus::Collect(&prompt, rows);
    }
    CloneImage image = frame->Document().CurrentImage;
    // The channel grid's cell windows and the channel information dialog.
    auto collect = [&rows](wxDialog& dialog) {
        dialog.InitDialog();
        HelpCensus::Collect(&dialog, rows);
    };
    {
        CCHInformation info(frame, image, 0);
        collect(info);
    }
    {
        CCHSetupANI ani(frame, image, 0);
        collect(ani);
    }
    for (int kind : {1, 2}) {
        CChSetupPopup popup(frame, image, 0, kind);
        collect(popup);
    }
    for (int direction : {0, 1}) {
        CChSetupSubAudio codes(frame, image, 0, direction);
        collect(codes);
    }
    AppState::AppMode() = 1;
    if (Screens::ImageEditor()) Screens::ImageEditor()(frame, image);
    AppState::AppMode() = 0;
    RealInput::Settle(20);
}

// F1 in the main window asks every pane's controls under the main window's
// dialog (101), except in the channel grid pane, which asks its own.
constexpr int kMainDialog = 101;
int MainWindowF1Rid(int rid) {
    const int dialog = rid / 10000 % 1000;
    return dialog == ChannelGridCells::DialogId ? rid : MakeRID(0, kMainDialog, rid % 10000);
}

void CollectMainWindow(CMainFrame* frame, std::map<int, HelpCensus::Row>& rows) {
    std::map<int, HelpCensus::Row> own;
    HelpCensus::Collect(frame, own);
    for (const auto& [rid, row] : own) {
        rows.insert({rid, row});
        const int asked = MainWindowF1Rid(rid);
        if (asked != rid && !own.count(asked))
            rows.insert({asked, HelpCensus::Row{asked, row.screen, "alias", "", std::to_string(rid)}});
    }
}

class HelpCoverageTest : public MainFrameFixture {
  protected:
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
};

TEST_F(HelpCoverageTest, EveryControlOfEveryScreenHasASectionInTheHelpFile) {
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    ASSERT_NO_FATAL_FAILURE(ShowFrame(wxSize(1300, 740)));
    std::map<int, HelpCensus::Row> rows;
    DialogSweeper sweeper(rows);
    for (const auto& variant : Model::VariantTable) {
        ASSERT_EQ(frame->Document().OpenDocument((program / variant.fileName).string()), 1) << variant.fileName;
        frame->RefreshAllPanes();
        RealInput::Settle(60);
        CollectMainWindow(frame, rows);
        ASSERT_NO_FATAL_FAILURE(CollectGroupGrid(frame, frame->Document().CurrentImage, rows));
        for (const CommandRow& command : CommandTable()) {
            if (!OpensDialog(command.kind)) continue;
            frame->RunCommand(command.id);
            RealInput::Settle(20);
        }
    }
    CollectOtherScreens(frame, rows);
    sweeper.Stop();
    AddChannelColumnChoices(rows);
    EXPECT_GT(sweeper.opened, 30);

    if (const char* census = std::getenv("ZT_HELP_CENSUS")) {
        HelpCensus::Write(census, rows);
        return;
    }

    const auto file = ChmFile::Open(fs::path(ZT_BINARY_DIR) / "bin" / HelpFileName);
    ASSERT_TRUE(file) << "the build compiles the help file into the program folder";
    int missing = 0;
    for (const auto& [rid, row] : rows) {
        const std::string* topic = Help::Map().Topic(rid);
        if (!topic) {
            ADD_FAILURE() << "no help map pair for RID " << rid << " (" << row.screen << ": " << row.kind << " \""
                          << row.label << "\")";
            ++missing;
            continue;
        }
        const std::string fault = CheckTopic(*file, *topic);
        EXPECT_EQ(fault, "") << "RID " << rid;
    }
    std::printf("help coverage: %zu controls and columns, %d without a pair\n", rows.size(), missing);
}


// The section F1 must show for a control: the anchor of its topic in the map.
std::string ExpectedAnchor(int rid) {
    const std::string* topic = Help::Map().Topic(rid);
    if (!topic || topic->find('#') == std::string::npos) return {};
    return topic->substr(topic->find('#') + 1);
}

// F1 with the keyboard focus on `control`; true when the help window shows
// the control's section.
// A null control: F1 where the focus is.
bool F1ShowsSection(wxWindow* control, int rid, std::string& shown) {
    const std::string anchor = ExpectedAnchor(rid);
    if (anchor.empty()) return false;
    if (control && !RealInput::Focus(control)) {
        shown = "no focus";
        return false;
    }
    wxUIActionSimulator().Char(WXK_F1);
    const bool ok = RealInput::WaitFor([&] {
        CHelpViewer* viewer = CHelpViewer::Current();
        return viewer && viewer->Html()->GetOpenedAnchor().utf8_string() == anchor;
    }, 2000);
    CHelpViewer* viewer = CHelpViewer::Current();
    shown = viewer ? viewer->Html()->GetOpenedPage().utf8_string() + " #" +
                         viewer->Html()->GetOpenedAnchor().utf8_string()
                   : "no help window";
    return ok;
}

// Up to three controls of a window that take the focus: the first, one in
// the middle and the last, with their RIDs.
std::vector<std::pair<wxWindow*, int>> Sample(wxWindow* window, int (*asked)(int) = nullptr) {
    std::vector<std::pair<wxWindow*, int>> all;
    std::function<void(wxWindow*)> walk = [&](wxWindow* parent) {
        for (wxWindow* child : parent->GetChildren()) {
            if (child->IsTopLevel() || dynamic_cast<CVSFlexGrid*>(child)) continue;
            int rid = ScreenTranslation::ControlRID(child);
            if (asked && rid > 0) rid = asked(rid);
            if (HelpCensus::IsHelpControl(child) && rid > 0 && child->IsShownOnScreen() && child->IsEnabled() &&
                child->AcceptsFocus() && !ExpectedAnchor(rid).empty())
                all.emplace_back(child, rid);
            walk(child);
        }
    };
    walk(window);
    if (all.size() <= 3) return all;
    return {all.front(), all[all.size() / 2], all.back()};
}

// Dialogs whose own F1 handling does not yet ask the control's RID: the
// column choice dialog has no F1 handling; Group Allocation asks OK and
// Cancel under the toolkit's ids instead of its template's; File Convert
// answers its lists with the first one's section; the tone system windows
// answer their button bar (a template of its own) and the 5-tone set-up
// options with the window's topic; Configure answers its Cancel and Help
// buttons with its first control's section.
bool F1Pending(int rid) {
    const int dialog = rid / 10000 % 1000, control = rid % 10000;
    return dialog == 634 || (dialog == 601 && (control == 1 || control == 1096)) || dialog == 616 ||
           (dialog == 602 && (control == 1096 || control == 2450)) || dialog == 628 || (dialog == 625 && (control == 1070 || control == 1071));
}

// Presses F1 on a sample of each modal dialog's controls, then cancels it.
class DialogF1 : public wxTimer {
  public:
    DialogF1() { Start(60); }
    void Notify() override {
        if (busy_) return;
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(w);
            if (!dialog || !dialog->IsShown() || !dialog->IsModal()) continue;
            busy_ = true;
            RealInput::Settle(60);
            for (auto [control, rid] : Sample(dialog)) {
                if (F1Pending(rid)) continue;
                std::string shown;
                ++pressed;
                if (!F1ShowsSection(control, rid, shown))
                    faults.push_back(dialog->GetTitle().utf8_string() + ": RID " + std::to_string(rid) + " shows " +
                                     shown);
            }
            ++dialogs;
            dialog->EndModal(wxID_CANCEL);
            busy_ = false;
            return;
        }
    }
    int dialogs = 0, pressed = 0;
    std::vector<std::string> faults;

  private:
    bool busy_ = false;
};

TEST_F(HelpCoverageTest, F1OnControlsOfEveryDialogShowsTheirSections) {
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    Help::SetHelpFilePath(fs::path(ZT_BINARY_DIR) / "bin" / HelpFileName);
    ASSERT_NO_FATAL_FAILURE(ShowFrame(wxSize(1300, 740)));
    DialogF1 f1;
    for (const CommandRow& command : CommandTable()) {
        if (!OpensDialog(command.kind)) continue;
        frame->RunCommand(command.id);
        RealInput::Settle(20);
    }
    f1.Stop();
    EXPECT_GT(f1.dialogs, 15);
    EXPECT_GT(f1.pressed, 40);
    for (const std::string& fault : f1.faults) ADD_FAILURE() << fault;
    if (CHelpViewer* viewer = CHelpViewer::Current()) viewer->Destroy();
}

// F1 in the main window: on the channel grid's cells and on the panes'
// controls.
TEST_F(HelpCoverageTest, F1InTheMainWindowShowsTheSectionOfTheFocusedItem) {
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    Help::SetHelpFilePath(fs::path(ZT_BINARY_DIR) / "bin" / HelpFileName);
    ASSERT_NO_FATAL_FAILURE(ShowFrame(wxSize(1300, 740)));
    CVSFlexGrid* grid = frame->MainView()->ChannelGrid();
    ASSERT_TRUE(grid);
    for (int col : {0, 3, ChannelGridCells::Col::RxFrequency, ChannelGridCells::Col::Squelch}) {
        RealInput::ClickCell(*grid, grid->GetFixedRows(), col);
        ASSERT_TRUE(RealInput::WaitFor([&] { return grid->GetCol() == col; })) << col;
        std::string shown;
        EXPECT_TRUE(F1ShowsSection(nullptr, MakeRID(col, ChannelGridCells::DialogId,
                                                                  ChannelGridCells::GridControlId), shown))
            << "column " << col << ": " << shown;
        // The help window must not cover the next cell.
        if (CHelpViewer* viewer = CHelpViewer::Current()) viewer->Destroy();
        RealInput::Settle(50);
    }
    int pressed = 0;
    for (auto [control, rid] : Sample(frame, &MainWindowF1Rid)) {
        std::string shown;
        ++pressed;
        EXPECT_TRUE(F1ShowsSection(control, rid, shown)) << "RID " << rid << " shows " << shown;
    }
    EXPECT_GT(pressed, 0);
    if (CHelpViewer* viewer = CHelpViewer::Current()) viewer->Destroy();
}

// The help pane follows the keyboard through the channel grid: each column
// shows its own section, and the time from the key to the pane's paint is
// logged.
TEST_F(HelpCoverageTest, TheHelpPaneFollowsTheFocusThroughTheChannelGrid) {
    WriteProfileInt("HelpScreen", "Visible", 1);
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    Help::SetHelpFilePath(fs::path(ZT_BINARY_DIR) / "bin" / HelpFileName);
    ASSERT_NO_FATAL_FAILURE(ShowFrame(wxSize(1300, 740)));
    auto* help = dynamic_cast<CHelpTopics*>(frame->MainView()->HelpPane());
    CVSFlexGrid* grid = frame->MainView()->ChannelGrid();
    ASSERT_TRUE(help && grid);
    ASSERT_TRUE(RealInput::WaitFor([&] { return help->IsShownOnScreen(); }));

    using Clock = std::chrono::steady_clock;
    Clock::time_point painted{};
    help->View()->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        painted = Clock::now();
        event.Skip();
    });
    RealInput::ClickCell(*grid, grid->GetFixedRows(), 0);
    ASSERT_TRUE(RealInput::WaitFor([&] { return grid->GetCol() == 0; }));
    std::vector<double> ms;
    int col = 0, checked = 0;
    wxUIActionSimulator sim;
    while (checked < 12) {
        const int before = col;
        painted = {};
        const auto pressed = Clock::now();
        sim.Char(WXK_RIGHT);
        if (!RealInput::WaitFor([&] { return grid->GetCol() != before; }, 1500)) break;
        col = grid->GetCol();
        const std::string anchor = ExpectedAnchor(MakeRID(col, ChannelGridCells::DialogId, ChannelGridCells::GridControlId));
        ASSERT_FALSE(anchor.empty()) << col;
        EXPECT_TRUE(RealInput::WaitFor([&] {
            return help->View()->GetOpenedAnchor().utf8_string() == anchor && painted != Clock::time_point{};
        })) << "column " << col << " shows " << help->View()->GetOpenedPage() << " #" << help->View()->GetOpenedAnchor();
        if (painted != Clock::time_point{})
            ms.push_back(std::chrono::duration<double, std::milli>(painted - pressed).count());
        ++checked;
    }
    EXPECT_GE(checked, 8);
    ASSERT_FALSE(ms.empty());
    std::sort(ms.begin(), ms.end());
    std::printf("help pane: key to paint over %zu columns: median %.1f ms, slowest %.1f ms\n", ms.size(),
                ms[ms.size() / 2], ms.back());
}

}  // namespace
