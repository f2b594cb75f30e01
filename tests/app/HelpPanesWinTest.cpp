// The main window's help and related-items panes with the program's own
// screens: a click into a channel grid column shows that column's help topic
// and related items, with the help file and the related-items file beside
// the program.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "BuildPaths.h"
#include "app/AppState.h"
#include "app/HelpRegistration.h"
#include "app/MainFrame.h"
#include "app/MainPaneView.h"
#include "app/MenuCommands.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "help/HelpMap.h"
#include "help/HelpTopics.h"
#include "help/RelatedItemPane.h"
#include "image/Model.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"
#include "ui/MainItems.h"
#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/UiHooks.h"
#include "ui/WinTestUtil.h"

namespace fs = std::filesystem;

namespace {

fs::path BuildFolder() {
    return fs::path(BuildPaths::ProgramExe()).parent_path().parent_path();
}

using RealInput::WaitFor;

constexpr int kChannelGrid = 134, kGridControl = 1063, kRxColumn = 4;

class HelpPanesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(program);
        for (const auto& row : Model::VariantTable)
            fs::copy_file(BuildFolder() / "bin" / row.fileName, program / row.fileName);
        const fs::path helpFile = BuildFolder() / "tests" / "help" / "helpfile" / HelpFileName;
        ASSERT_TRUE(fs::exists(helpFile)) << "build the help_tests fixture first";
        fs::copy_file(helpFile, program / HelpFileName);
        std::ofstream(program / RelatedItemsFileName)
            << "<?xml version=\"1.0\"?><RELATED><CH><NAME>Channel</NAME><VALUE>1-128</VALUE></CH>"
               "<FREQ_RX><NAME>Band,Step</NAME><VALUE>136-174 MHz,6.25 kHz</VALUE></FREQ_RX></RELATED>";
        SetProfilePath(dir.path() / "pardex.xml");
        WriteProfileInt("RelatedScreen", "Visible", 1);
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
        MainItems::ResetVisible();
        Screens::ClearAll();
        RegisterScreens();
        HelpRegistration::Register(program / HelpFileName, program / RelatedItemsFileName);
        // The map row of the receive frequency column of the channel grid.
        static const HelpTopicRow rows[] = {
            {MakeRID(kRxColumn, kChannelGrid, kGridControl), "pardex\\Main\\Ch\\CH_CHANNEL.htm"}};
        Help::UseTopicRows(rows);
    }
    void TearDown() override {
        if (frame) {
            frame->Destroy();
            RealInput::Settle(50);
        }
        Screens::ClearAll();
        AppState::ServiceMode() = 0;
        Help::UseTopicRows(HelpTopicTable());
        SetProfilePath({});
    }

    // The main window as the program shows it at start.
    void OpenFrame() {
        frame = new MainFrame(&recent, {program}, program);
        ASSERT_TRUE(frame->Document().LoadStartupImage(""));
        frame->RefreshAllPanes();
        frame->SetSize(1400, 800);
        ShowAndWaitMapped(frame);
        frame->AfterShow();
        frame->Raise();
        RealInput::Settle(200);
    }

    TestHost host;
    TempDir dir;
    fs::path program = dir.path() / "bin";
    RecentFileList recent;
    MainFrame* frame = nullptr;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
};

TEST_F(HelpPanesTest, AClickIntoAGridColumnFillsBothPanes) {
    ASSERT_NO_FATAL_FAILURE(OpenFrame());

    auto* help = dynamic_cast<HelpTopicsPane*>(frame->MainView()->HelpPane());
    auto* related = dynamic_cast<RelatedItemPane*>(frame->MainView()->RelatedPane());
    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_TRUE(help && related && grid);
    ASSERT_TRUE(help->IsShownOnScreen());
    ASSERT_TRUE(related->IsShownOnScreen());

    // A real click on the receive frequency of the first channel.
    RealInput::ClickCell(*grid, grid->GetFixedRows(), kRxColumn);
    ASSERT_TRUE(WaitFor([&] { return grid->GetCol() == kRxColumn; })) << grid->GetCol();

    EXPECT_TRUE(WaitFor([&] { return CellText(*related->Grid(), 1, 0) == "Band"; }));
    EXPECT_EQ(CellText(*related->Grid(), 2, 0), "Step");
    EXPECT_EQ(CellText(*related->Grid(), 1, 1), "136-174 MHz");
    EXPECT_TRUE(WaitFor([&] { return help->View()->ToText().Find("number of each channel") != wxNOT_FOUND; }))
        << help->View()->ToText();
}

// A related-items file that is there but refused (here: not XML) leaves no
// empty pane without a word: a click into a column says the file could not
// be read, a line a row, over the empty value column.
TEST_F(HelpPanesTest, ARefusedRelatedItemsFileIsSaidInThePane) {
    std::ofstream(program / RelatedItemsFileName, std::ios::trunc) << "<RELATED><CH><NAME>Channel</CH>";
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    auto* related = dynamic_cast<RelatedItemPane*>(frame->MainView()->RelatedPane());
    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_TRUE(related && grid);
    RealInput::ClickCell(*grid, grid->GetFixedRows(), kRxColumn);
    ASSERT_TRUE(WaitFor([&] { return grid->GetCol() == kRxColumn; })) << grid->GetCol();
    EXPECT_TRUE(WaitFor([&] { return CellText(*related->Grid(), 1, 0) == "The file"; }))
        << CellText(*related->Grid(), 1, 0);
    EXPECT_EQ(CellText(*related->Grid(), 2, 0), RelatedItemsFileName);
    EXPECT_EQ(CellText(*related->Grid(), 3, 0), "could not be read.");
    for (int row = 1; row <= 3; ++row) {
        int rows = 0, cols = 0;
        related->Grid()->GetCellSize(row, 0, &rows, &cols);
        EXPECT_EQ(cols, 2) << "row " << row << " does not run across the pane";
    }

    // Mended, the file gives its items again, a row each column.
    const fs::path file = program / RelatedItemsFileName;
    const auto stamp = fs::last_write_time(file);
    std::ofstream(file, std::ios::trunc) << "<RELATED><CH><NAME>Channel</NAME><VALUE>1-128</VALUE></CH></RELATED>";
    fs::last_write_time(file, stamp + std::chrono::seconds(2));
    RealInput::ClickCell(*grid, grid->GetFixedRows(), 0);
    EXPECT_TRUE(WaitFor([&] { return CellText(*related->Grid(), 1, 0) == "Channel"; }))
        << CellText(*related->Grid(), 1, 0);
    EXPECT_EQ(CellText(*related->Grid(), 1, 1), "1-128");
    int rows = 0, cols = 0;
    related->Grid()->GetCellSize(1, 0, &rows, &cols);
    EXPECT_EQ(cols, 1);
}

// A hidden related-items pane is built only when it is first shown, and then
// shows the items of the column clicked while it was hidden.
TEST_F(HelpPanesTest, AHiddenRelatedPaneIsBuiltWhenShownWithTheLastClickedColumn) {
    WriteProfileInt("RelatedScreen", "Visible", 0);
    AppState::ServiceMode() = 1;
    ASSERT_NO_FATAL_FAILURE(OpenFrame());
    EXPECT_EQ(frame->MainView()->RelatedPane(), nullptr);

    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_TRUE(grid);
    RealInput::ClickCell(*grid, grid->GetFixedRows(), kRxColumn);
    ASSERT_TRUE(WaitFor([&] { return grid->GetCol() == kRxColumn; })) << grid->GetCol();
    EXPECT_EQ(frame->MainView()->RelatedPane(), nullptr);

    frame->RunCommand(Cmd::RelatedItem);
    RealInput::Settle(100);
    auto* related = dynamic_cast<RelatedItemPane*>(frame->MainView()->RelatedPane());
    ASSERT_TRUE(related);
    EXPECT_TRUE(WaitFor([&] { return related->IsShownOnScreen(); }));
    // Its view, made now, has the related-items row of the side column: the
    // width of the column and a share of its height.
    PaneBaseView* view = frame->RelatedView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetSize().x, frame->InnerSplitter()->GetClientSize().x);
    EXPECT_GT(view->GetSize().y, 100);
    EXPECT_EQ(frame->InnerSplitter()->GetPane(1, 0), view);
    EXPECT_EQ(CellText(*related->Grid(), 1, 0), "Band");
    EXPECT_EQ(CellText(*related->Grid(), 1, 1), "136-174 MHz");
    EXPECT_EQ(GetProfileString("RelatedScreen", "Visible", ""), "1");

    // Hidden and shown again, it is the same pane.
    frame->RunCommand(Cmd::RelatedItem);
    RealInput::Settle(50);
    EXPECT_FALSE(related->IsShownOnScreen());
    frame->RunCommand(Cmd::RelatedItem);
    RealInput::Settle(50);
    EXPECT_EQ(frame->MainView()->RelatedPane(), related);
    EXPECT_TRUE(related->IsShownOnScreen());
}

// At start the help pane shows the channel grid's topic at the grid's
// section: laid out once, as soon as it was asked for, and drawn where the
// toolkit's own view of the pane's final size opens it, although the columns
// of the window settled after it.
TEST_F(HelpPanesTest, AtStartTheHelpPaneShowsTheGridsSectionWhereItsPageOpens) {
    fs::copy_file(BuildPaths::ProgramHelp(), program / HelpFileName, fs::copy_options::overwrite_existing);
    Help::UseTopicRows(HelpTopicTable());
    // As the program starts it: shown, then set up at once.
    frame = new MainFrame(&recent, {program}, program);
    ASSERT_TRUE(frame->Document().LoadStartupImage(""));
    frame->Show(true);
    frame->AfterShow();
    ASSERT_TRUE(WaitFor([&] { return frame->IsSetUp(); }));
    auto* help = dynamic_cast<HelpTopicsPane*>(frame->MainView()->HelpPane());
    ASSERT_TRUE(help);
    HelpHtmlView* view = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        view = dynamic_cast<HelpHtmlView*>(help->FindWindow(HelpTopicsPane::IDC_VIEW));
        return view && view->LoadCount() > 0 && view->IsShownOnScreen();
    }));
    RealInput::Settle(100);
    EXPECT_EQ(view->LoadCount(), 1);
    EXPECT_TRUE(view->GetCurrentURL().EndsWith("/pardex/Main/Ch/CH_CHANNEL.htm#c1063")) << view->GetCurrentURL();

    auto* opened = new wxHtmlWindow(view->GetParent(), wxID_ANY, wxDefaultPosition, view->GetSize(),
                                    wxHW_SCROLLBAR_AUTO | wxBORDER_NONE);
    if (const auto& font = UiHooks::Current().applyScreenFont) font(*opened);
    opened->LoadPage(view->GetCurrentURL());
    int x = 0, shown = 0, openedAt = 0;
    view->GetViewStart(&x, &shown);
    opened->GetViewStart(&x, &openedAt);
    opened->Destroy();
    EXPECT_GT(openedAt, 0);
    EXPECT_EQ(shown, openedAt);
}

}  // namespace
