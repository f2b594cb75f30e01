#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "GridText.h"
#include "RealInput.h"
#include "WinTestUtil.h"
#include "ui/FieldEdit.h"
#include "ui/GridControl.h"

namespace {

// A grid shaped like the tone system grids: three header rows, no fixed
// column, titles that merge across and down.
GridControl* MakeToneGrid(wxWindow* parent) {
    auto* g = new GridControl(parent, 1013, wxDefaultPosition, wxSize(700, 400));
    g->SetCols(6);
    g->SetRows(8);
    g->SetFixedRows(3);
    g->SetFixedCols(0);
    const char* h0[] = {
        "", "2-Tone System", "2-Tone System", "2-Tone System", "2-Tone System", "2-Tone System"};
    const char* h1[] = {"Sys\r\nNo.",  "Call\r\nCode", "Decode Code",
                        "Decode Code", "Tone Period",  "Tone Period"};
    const char* h2[] = {"Sys\r\nNo.", "Call\r\nCode", "1", "2", "1st", "2nd"};
    const char* const* headers[] = {h0, h1, h2};
    g->SetHeaderTexts([&](int row, int col) { return std::string(headers[row][col]); });
    g->SetMergeCells(5);
    g->SetMergeRow(0, true);
    g->SetMergeRow(1, true);
    for (int c = 0; c < 6; ++c) g->SetMergeCol(c, true);
    return g;
}

// The screen's pixels of the grid, as painted.
wxImage ScreenShot(const wxRect& rect) {
    wxBitmap shot(rect.width, rect.height, 24);
    {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return shot.ConvertToImage();
}

// The screen point of grid position `at` in the header rows, which stay in
// view above the scrolled rows.
wxPoint HeaderPointOnScreen(GridControl* g, int col, wxPoint at) {
    wxWindow* window = g->GetFrozenRowGridWindow();
    const wxPoint inWindow = g->CalcGridWindowScrolledPosition(
        at - g->GetGridWindowOffset(g->CellToGridWindow(0, col)), g->CellToGridWindow(0, col));
    return window->ClientToScreen(inWindow);
}

// A grid of 80 rows and 12 columns in a window that shows a few of them,
// laid out.
GridControl* MakeScrolledGrid(wxFrame* frame) {
    auto* g = new GridControl(frame, 1013, wxDefaultPosition, wxSize(300, 160));
    g->SetCols(12);
    g->SetRows(80);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    frame->Layout();
    ProcessQueued();
    return g;
}

}  // namespace

TEST(FlexGridWin, TextWidthsAndShapeRoundTrip) {
    TestFrame f;
    GridControl* g = MakeToneGrid(f.frame);
    EXPECT_EQ(g->GetRows(), 8);
    EXPECT_EQ(g->GetCols(), 6);
    EXPECT_EQ(g->GetFixedRows(), 3);
    EXPECT_EQ(g->GetNumberFrozenRows(), 3);  // the header rows stay in view
    SetCellText(*g, 3, 1, "Enc Code-1");
    EXPECT_EQ(CellText(*g, 3, 1), "Enc Code-1");
    EXPECT_EQ(CellText(*g, 1, 0), "Sys\r\nNo.");  // line ends kept exactly
    EXPECT_EQ(CellText(*g, 99, 0), "");           // outside the grid: nothing
    SetCellText(*g, 99, 0, "x");                  // ... and no write
    for (int width : {34, 83, 41, 69, 20, 96}) {
        g->SetDesignColWidth(2, width);
        EXPECT_EQ(g->GetDesignColWidth(2), width);
    }
    g->SetDesignRowHeight(4, 20);
    EXPECT_EQ(g->GetDesignRowHeight(4), 20);
    g->SetRows(5);
    EXPECT_EQ(g->GetRows(), 5);
    EXPECT_EQ(CellText(*g, 3, 1), "Enc Code-1");
}

TEST(FlexGridWin, EqualHeaderTextsMergeAcrossAndDown) {
    TestFrame f;
    GridControl* g = MakeToneGrid(f.frame);
    auto merged = g->GetMergedCells();
    auto has = [&](int r, int c, int rows, int cols) {
        for (const auto& m : merged)
            if (m.row == r && m.col == c && m.rows == rows && m.cols == cols) return true;
        return false;
    };
    EXPECT_TRUE(has(0, 1, 1, 5));  // "2-Tone System" over columns 1-5
    EXPECT_TRUE(has(1, 0, 2, 1));  // "Sys No." down rows 1-2
    EXPECT_TRUE(has(1, 1, 2, 1));  // "Call Code" down rows 1-2
    EXPECT_TRUE(has(1, 2, 1, 2));  // "Decode Code" over 2-3
    EXPECT_TRUE(has(1, 4, 1, 2));
    EXPECT_EQ(merged.size(), 5u);
    int rows = 0, cols = 0;
    g->GetCellSize(0, 1, &rows, &cols);
    EXPECT_EQ(cols, 5);

    // A hidden column leaves the title over it whole; a run of two with
    // one hidden is no run.
    g->SetColHidden(3, true);
    EXPECT_TRUE(g->GetColHidden(3));
    merged = g->GetMergedCells();
    EXPECT_TRUE(has(0, 1, 1, 5));
    EXPECT_FALSE(has(0, 1, 1, 2));
    EXPECT_FALSE(has(1, 2, 1, 2));
    g->SetColHidden(3, false);
    merged = g->GetMergedCells();
    EXPECT_TRUE(has(0, 1, 1, 5));

    // Merging switched off: no merged cell remains.
    g->SetMergeCells(0);
    EXPECT_TRUE(g->GetMergedCells().empty());
    g->GetCellSize(0, 1, &rows, &cols);
    EXPECT_EQ(cols, 1);
}

// The header texts written at once merge and size the header rows as the
// same texts written cell by cell, on a grid whose merging is set first.
TEST(FlexGridWin, HeaderTextsWrittenAtOnceMergeAndFitAsCellByCell) {
    TestFrame f;
    const std::vector<std::vector<std::string>> texts = {
        {"", "2-Tone System", "2-Tone System", "2-Tone System", "2-Tone System", "2-Tone System"},
        {"Sys\r\nNo.", "Call\r\nCode", "Decode Code", "Decode Code", "Tone\r\nPeriod\r\n(ms)", "Tone Period"},
        {"Sys\r\nNo.", "Call\r\nCode", "1", "2", "1st", "2nd"}};
    auto make = [&] {
        auto* g = new GridControl(f.frame, wxID_ANY, wxDefaultPosition, wxSize(700, 400));
        g->SetCols(6);
        g->SetRows(8);
        g->SetFixedRows(3);
        g->SetFixedCols(0);
        g->SetMergeCells(5);
        g->SetMergeRow(0, true);
        g->SetMergeRow(1, true);
        for (int c = 0; c < 6; ++c) g->SetMergeCol(c, true);
        return g;
    };
    GridControl* byCell = make();
    // One more header cell at a time, the grid working the heights and
    // merged cells out again after each.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 3; ++r)
            byCell->SetHeaderTexts([&](int row, int col) {
                return col < c || (col == c && row <= r) ? std::string(texts[row][col]) : std::string();
            });
    GridControl* atOnce = make();
    atOnce->SetHeaderTexts([&](int r, int c) { return texts[r][c]; });

    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(CellText(*atOnce, r, c), texts[r][c]) << r << c;
    const auto expected = byCell->GetMergedCells();
    const auto merged = atOnce->GetMergedCells();
    ASSERT_EQ(merged.size(), expected.size());
    EXPECT_EQ(merged.size(), 4u);
    for (std::size_t i = 0; i < merged.size(); ++i) {
        EXPECT_EQ(merged[i].row, expected[i].row) << i;
        EXPECT_EQ(merged[i].col, expected[i].col) << i;
        EXPECT_EQ(merged[i].rows, expected[i].rows) << i;
        EXPECT_EQ(merged[i].cols, expected[i].cols) << i;
    }
    // The three-line title makes its row higher than a one-line row.
    EXPECT_GT(atOnce->GetRowSize(1), atOnce->GetRowSize(0));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(atOnce->GetRowSize(r), byCell->GetRowSize(r)) << r;
    // The data rows are left as they were.
    EXPECT_EQ(CellText(*atOnce, 3, 0), "");
}

// Cell texts are measured once per font and text and the measures kept: a
// column must fit each of its cells' texts in that cell's own font, never a
// measure of the same text in another font. Each column holds one text in the
// fonts of its case; the columns are fitted, all in one pass and cell by cell.
TEST(FlexGridWin, ColumnsFitEachCellsTextInItsOwnFont) {
    TestFrame f;
    const wxFont small = wxFont(wxFontInfo(8).FaceName("Sans"));
    const wxFont big = wxFont(wxFontInfo(16).FaceName("Sans").Bold());
    struct Case {
        const char* text;
        std::vector<const wxFont*> fonts;  // of data rows 1, 2, ...
        const wxFont* widest;
    };
    const Case cases[] = {
        {"145.12500 MHz", {&small, &big}, &big},
        {"145.12500 MHz", {&big, &small}, &big},
        {"145.12500 MHz", {&small, &small}, &small},  // after the text was measured big
        {"145.12500 MHz", {&big}, &big},              // after it was measured small
        {"Off\nstandby mode", {&small, &big}, &big},
        {"Off\nstandby mode", {&small}, &small},
    };
    const int cols = static_cast<int>(std::size(cases));
    auto width = [&](GridControl* g, const wxFont& font, const wxString& text) {
        wxClientDC dc(g->GetGridWindow());
        dc.SetFont(font);
        int widest = 0;
        for (const wxString& line : wxSplit(text, '\n', '\0')) widest = std::max(widest, dc.GetTextExtent(line).x);
        return widest;
    };
    for (const bool cellByCell : {false, true}) {
        SCOPED_TRACE(cellByCell ? "cell by cell" : "all rows");
        auto* g = new GridControl(f.frame, wxID_ANY, wxDefaultPosition, wxSize(700, 300));
        g->SetCols(cols);
        g->SetRows(3);
        g->SetFixedRows(1);
        std::vector<std::pair<int, int>> cells;
        for (int c = 0; c < cols; ++c) {
            g->SetColSize(c, 4);
            for (std::size_t k = 0; k < cases[c].fonts.size(); ++k) {
                const int row = 1 + static_cast<int>(k);
                SetCellText(*g, row, c, cases[c].text);
                g->SetCellFont(row, c, *cases[c].fonts[k]);
                cells.emplace_back(row, c);
            }
        }
        if (cellByCell)
            g->WidenColumnsToCells(cells);
        else
            g->WidenColumnsToRows(0, g->GetRows() - 1);
        for (int c = 0; c < cols; ++c) {
            SCOPED_TRACE(c);
            const wxString text = wxString::FromUTF8(cases[c].text);
            EXPECT_GE(g->GetColSize(c), width(g, *cases[c].widest, text));
            if (cases[c].widest == &small) {
                EXPECT_LT(g->GetColSize(c), width(g, big, text));
            }
        }
    }
}

TEST(FlexGridWin, HiddenColumnKeepsItsWidth) {
    TestFrame f;
    GridControl* g = MakeToneGrid(f.frame);
    g->SetDesignColWidth(4, 69);
    g->SetColHidden(4, true);
    EXPECT_TRUE(g->GetColHidden(4));
    EXPECT_EQ(g->GetDesignColWidth(4), 69);
    g->SetDesignColWidth(4, 40);  // while hidden: remembered
    g->SetColHidden(4, false);
    EXPECT_FALSE(g->GetColHidden(4));
    EXPECT_EQ(g->GetDesignColWidth(4), 40);
}

TEST(FlexGridWin, EditEventsInOrderWithCancelAndFilter) {
    TestFrame f;
    GridControl* g = MakeToneGrid(f.frame);
    std::vector<std::string> log;
    bool refuse = false;
    GridHooks& hooks = g->Hooks();
    hooks.selectionChanged = [&](int row, int col) {
        log.push_back("sel " + std::to_string(row) + "," + std::to_string(col));
    };
    hooks.editAllowed = [&](int, int) {
        log.push_back("before");
        g->SetComboList("");
        return true;
    };
    hooks.editStarting = [&](int row, int col) {
        log.push_back("start " + std::to_string(row) + "," + std::to_string(col));
        g->SetEditMaxLength(5);
        return !refuse;
    };
    hooks.editorChar = [&](int, int, int key) {
        log.push_back("key");
        return key == 'x' ? 0 : key;
    };
    hooks.editEnded = [&](int row, int col) {
        log.push_back("after " + CellText(*g, row, col) + " editing=" + std::to_string(g->EditingState()));
    };
    SetCellText(*g, 4, 4, "1.0");
    g->SetRow(4);
    g->SetCol(4);
    ProcessQueued();

    // A refused edit opens no editor.
    refuse = true;
    g->EditCell();
    EXPECT_FALSE(g->IsCellEditControlShown());
    refuse = false;

    g->EditCell();
    ASSERT_TRUE(g->IsCellEditControlShown());
    EXPECT_EQ(g->EditorText(), "1.0");
    EXPECT_EQ(g->GetEditSelLength(), 3);  // the whole text selected
    g->SetEditorText("2.5");
    g->SaveEditControlValue();
    g->HideCellEditControl();
    g->DisableCellEditControl();
    ProcessQueued();
    EXPECT_EQ(CellText(*g, 4, 4), "2.5");
    EXPECT_EQ(g->EditingState(), 0);

    std::vector<std::string> expected = {"sel 4,4", "before",    "start 4,4",
                                         "before",  "start 4,4", "after 2.5 editing=1"};
    EXPECT_EQ(log, expected);
}

TEST(FlexGridWin, HeaderCellsNeverTakeTheCursor) {
    TestFrame f;
    GridControl* g = MakeToneGrid(f.frame);
    g->SetRow(5);
    g->SetCol(2);
    g->SetGridCursor(1, 2);  // what a click or arrow key would ask
    EXPECT_EQ(g->GetRow(), 5);
    g->SetRow(1);
    EXPECT_EQ(g->GetRow(), 5);
}

TEST(FlexGridWin, SelectedRowsAndRowFlag) {
    TestFrame f;
    GridControl* g = MakeToneGrid(f.frame);
    g->SetRow(3);
    g->SetCol(1);
    EXPECT_EQ(g->SelectedRowCount(), 1);
    EXPECT_EQ(g->SelectedRowAt(0), 3);
    g->SetRowSelected(5, true);
    g->SetRowSelected(6, true);
    EXPECT_TRUE(g->IsRowSelected(5));
    EXPECT_FALSE(g->IsRowSelected(4));
    EXPECT_EQ(g->SelectedRowCount(), 2);
    EXPECT_EQ(g->SelectedRowAt(1), 6);
    EXPECT_EQ(g->SelectedRowAt(2), -1);
}

TEST(FlexGridWin, CellRangeColoursAndPictures) {
    TestFrame f;
    GridControl* g = MakeToneGrid(f.frame);
    g->SetCellRangeBackColor(3, 0, 4, 5, wxColour(0xE0, 0xFF, 0xFF));
    EXPECT_EQ(Rgb(g->GetCellBackgroundColour(4, 5)), "#E0FFFF");
    g->SetCellRangeForeColor(3, 0, 3, 5, wxColour(0x80, 0x80, 0x80));
    EXPECT_EQ(Rgb(g->GetCellTextColour(3, 2)), "#808080");
    wxBitmap tick(16, 16);
    g->SetCellRangePicture(5, 2, 5, 3, &tick);
    EXPECT_NE(g->GetCellPicture(5, 3), nullptr);
    g->SetCellRangePicture(5, 3, 5, 3, nullptr);
    EXPECT_EQ(g->GetCellPicture(5, 3), nullptr);
    // A range beyond the grid is cut to it.
    g->SetCellRangeBackColor(6, 4, 100, 100, *wxRED);
    EXPECT_EQ(Rgb(g->GetCellBackgroundColour(7, 5)), "#FF0000");
    g->SetCellRangeChecked(6, 1, 6, 2, 1);
    EXPECT_EQ(g->GetCellChecked(6, 2), 1);
    g->SetCellRangeChecked(6, 2, 6, 2, 0);
    EXPECT_EQ(g->GetCellChecked(6, 2), 0);
    g->Update();  // paints the pictures, check boxes and merged headers once
}

TEST(FlexGridWin, ClicksReportTheMouseCellAndMayBeRefused) {
    TestFrame f;
    GridControl* g = MakeToneGrid(f.frame);
    std::vector<std::string> log;
    bool refuse = false;
    g->Hooks().pressing = [&](const GridPress&) {
        log.push_back("down " + std::to_string(g->GetMouseRow()) + "," + std::to_string(g->GetMouseCol()));
        return refuse;
    };
    g->Hooks().clicked = [&](int row, int col) {
        log.push_back("click " + std::to_string(row) + "," + std::to_string(col) + " cursor " +
                      std::to_string(g->GetRow()));
    };
    g->SetRow(3);
    g->SetCol(0);
    ProcessQueued();
    auto click = [&](int row, int col) {
        wxGridEvent e(g->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, g, row, col, 5, 5);
        g->ProcessWindowEvent(e);
        ProcessQueued();
    };
    refuse = true;
    click(5, 2);
    EXPECT_EQ(g->GetRow(), 3);  // refused: the grid did not act on it
    refuse = false;
    click(1, 2);  // a header cell: reported, no cursor
    EXPECT_EQ(g->GetRow(), 3);
    std::vector<std::string> expected = {"down 5,2", "down 1,2", "click 1,2 cursor 3"};
    EXPECT_EQ(log, expected);
}

TEST(FlexGridWin, RowDragRaisesStartDropAndComplete) {
    TestFrame f;
    GridControl* source = MakeToneGrid(f.frame);
    auto* target = new GridControl(f.frame, 1014, wxPoint(0, 300), wxSize(300, 200));
    target->SetCols(2);
    target->SetRows(5);
    target->SetFixedRows(1);
    std::vector<std::string> log;
    std::vector<int> dragged;
    DragEffect allowed = DragEffect::Move;
    source->Hooks().dragStarting = [&] {
        for (int i = 0; i < source->SelectedRowCount(); ++i) dragged.push_back(source->SelectedRowAt(i));
        log.push_back("start");
        return allowed;
    };
    target->Hooks().dropped = [&](int row, int, DragEffect) {
        log.push_back("drop " + std::to_string(row));
        return DragEffect::Copy;
    };
    source->Hooks().dragEnded = [&](DragEffect done) {
        log.push_back("complete " + std::to_string(static_cast<int>(done)));
    };
    GridControl::SetDragDriver([&](GridControl&) {
        const DragEffect done = target->RaiseDrop(3, target->CellToRect(2, 0).y + 2, DragEffect::Move);
        return done == DragEffect::Copy ? wxDragCopy : wxDragNone;
    });
    source->SetRowSelected(4, true);
    source->SetRowSelected(5, true);
    source->DragSelectedRows();
    GridControl::SetDragDriver({});
    EXPECT_EQ(dragged, (std::vector<int>{4, 5}));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "drop 2", "complete 1"}));
    EXPECT_EQ(target->GetMouseRow(), 2);

    // A handler that allows no effect stops the drag before it starts.
    log.clear();
    allowed = DragEffect::None;
    source->DragSelectedRows();
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
}

// A merged header title is painted whole: no column line of the cells under
// it crosses its text, with and without columns frozen at the left.
TEST(FlexGridWin, MergedHeaderTitleIsNotCutByTheColumnLinesUnderIt) {
    struct Case {
        int fixedCols, frozenCols;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{1, 3}}) {
        SCOPED_TRACE(wxString::Format("fixed %d frozen %d", c.fixedCols, c.frozenCols));
        TestFrame f;
        auto* g = new GridControl(f.frame, wxID_ANY, wxDefaultPosition, wxSize(700, 300));
        g->SetCols(8);
        g->SetRows(10);
        g->SetFixedRows(2);
        g->SetFixedCols(c.fixedCols);
        g->SetFrozenCols(c.frozenCols);
        // Solid blocks: the title's ink covers every pixel column of the cells.
        std::string blocks;
        for (int i = 0; i < 30; ++i) blocks += "\xE2\x96\x88";  // U+2588
        for (int col : {4, 5}) SetCellText(*g, 0, col, blocks);
        for (int col = 0; col < 8; ++col) SetCellText(*g, 1, col, std::to_string(col));
        g->SetMergeCells(5);
        g->SetMergeRow(0, true);
        g->SetCellRangeForeColor(0, 0, 1, 7, *wxBLACK);
        g->Refresh();
        g->Update();
        ProcessQueued();
        const wxRect title = g->CellToRect(0, 4);
        const int middle = title.y + title.height / 2;
        wxImage shot;
        auto dark = [&](int x) {
            const wxPoint at = HeaderPointOnScreen(g, 4, wxPoint(x, middle));
            return shot.GetRed(at.x, at.y) < 100;
        };
        // A loaded display may paint the grid late: the screen is taken
        // again until the title shows (the limit only ends a run whose grid
        // never paints).
        wxStopWatch painting;
        do {
            WaitToolkitLayout(g);
            shot = ScreenShot(wxDisplay().GetGeometry());
        } while (!dark(title.x + 10) && painting.Time() < kHangGuardMs);
        EXPECT_TRUE(dark(title.x + 10));
        // The pixel column of the line at the right of column 4.
        const wxRect below = g->CellToRect(1, 4);
        const int boundary = below.x + below.width;
        EXPECT_TRUE(dark(boundary)) << "the line between columns 4 and 5";
        EXPECT_TRUE(dark(boundary + 1));
    }
}

// The editor's control stays, hidden, after an edit; a scroll moves every
// child of the grid, and the toolkit complained about the hidden one (the
// window tests fail on any toolkit complaint).
TEST(FlexGridWin, ScrollingAfterAnEditKeepsTheToolkitQuiet) {
    TestFrame f;
    GridControl* g = MakeScrolledGrid(f.frame);
    RealInput::ClickCell(*g, 2, 2);
    RealInput::Type("5");
    ASSERT_TRUE(RealInput::WaitFor([g] { return g->IsCellEditControlShown(); }));
    RealInput::Key(WXK_RETURN);
    ASSERT_TRUE(RealInput::WaitFor([g] { return !g->IsCellEditControlShown(); }));
    for (int key : {WXK_PAGEDOWN, WXK_END, WXK_PAGEDOWN, WXK_HOME, WXK_PAGEUP}) RealInput::Key(key);
    RealInput::Key(WXK_END, wxMOD_CONTROL);
    ASSERT_TRUE(RealInput::WaitFor([g] { return g->GetGridCursorRow() == 79 && g->GetGridCursorCol() == 11; }));
    EXPECT_EQ(CellText(*g, 2, 2), "5");
}

// An edit whose cell the user scrolled out of sight past the right edge
// (a click on the scroll bar while the editor was open) ends when the user
// clicks another cell: the grid refreshed the rest of the cell's row from
// the cell's left edge to the window's right one, a rectangle of negative
// width, which pixman reports under the window tests. The edit ends with
// its cell in sight, its text stored.
TEST(FlexGridWin, AnEditWhoseCellWasScrolledOutOfSightEndsQuietly) {
    TestFrame f;
    GridControl* g = MakeScrolledGrid(f.frame);
    ASSERT_TRUE(RealInput::Focus(g));
    RealInput::Key(WXK_END, wxMOD_CONTROL);
    ASSERT_TRUE(RealInput::WaitFor([g] { return g->GetGridCursorRow() == 79 && g->GetGridCursorCol() == 11; }));
    RealInput::Type("5");
    ASSERT_TRUE(RealInput::WaitFor([g] { return g->IsCellEditControlShown(); }));
    // The horizontal bar's left end, as GTK lays it out.
    GtkWidget* bar = gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(g->GetHandle()));
    ASSERT_NE(bar, nullptr);
    GtkAllocation area;
    gtk_widget_get_allocation(bar, &area);
    int x = 0, y = 0;
    GtkWidget* top = gtk_widget_get_toplevel(bar);
    ASSERT_TRUE(gtk_widget_translate_coordinates(bar, top, 2, area.height / 2, &x, &y));
    int originX = 0, originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    wxUIActionSimulator sim;
    sim.MouseMove(originX + x, originY + y);
    sim.MouseClick();
    ASSERT_TRUE(RealInput::WaitFor([g] {
        int startX = 0, startY = 0;
        g->GetViewStart(&startX, &startY);
        return startX == 0;
    })) << "the click on the bar did not scroll the grid";
    ASSERT_TRUE(g->IsCellEditControlShown());
    wxGridCellEditor* editor = g->GetCellEditor(79, 11);
    wxWindow* control = editor->GetControl();
    EXPECT_GE(control->GetPosition().x, control->GetParent()->GetClientSize().x) << "the edited cell is still in sight";
    editor->DecRef();
    RealInput::ClickCell(*g, 79, 1);
    ASSERT_TRUE(RealInput::WaitFor([g] { return !g->IsCellEditControlShown() && g->GetGridCursorCol() == 1; }));
    EXPECT_EQ(CellText(*g, 79, 11), "5");
}

// A screen hides the rows and columns of what the radio does not show: the
// cursor starts on the first shown data cell and no key takes it onto a
// hidden one, so no typing lands in a cell the user cannot see (Group
// Allocation's hidden Group TAG row took the first letters typed).
TEST(FlexGridWin, HiddenRowsAndColumnsTakeNeitherTheCursorNorAKey) {
    TestFrame f;
    auto* g = new GridControl(f.frame, 1013, wxDefaultPosition, wxSize(500, 300));
    g->SetCols(7);
    g->SetRows(8);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    for (int row : {1, 7}) g->SetRowHidden(row, true);
    for (int col : {1, 3, 6}) g->SetColHidden(col, true);
    f.frame->Layout();
    ProcessQueued();
    const auto at = [g](int row, int col) {
        return RealInput::WaitFor([=] { return g->GetGridCursorRow() == row && g->GetGridCursorCol() == col; }, 3000);
    };
    EXPECT_TRUE(at(2, 2));
    ASSERT_TRUE(RealInput::Focus(g));
    RealInput::Type("c");
    ASSERT_TRUE(RealInput::WaitFor([g] { return g->IsCellEditControlShown(); }));
    EXPECT_TRUE(at(2, 2)) << "the editor opened on a hidden cell";
    RealInput::Key(WXK_ESCAPE);
    ASSERT_TRUE(RealInput::WaitFor([g] { return !g->IsCellEditControlShown(); }));
    const struct {
        int key, modifiers, row, col;
    } moves[] = {{WXK_UP, wxMOD_NONE, 2, 2},       {WXK_LEFT, wxMOD_NONE, 2, 2},      {WXK_RIGHT, wxMOD_NONE, 2, 4},
                 {WXK_END, wxMOD_NONE, 2, 5},      {WXK_HOME, wxMOD_NONE, 2, 2},      {WXK_END, wxMOD_CONTROL, 6, 5},
                 {WXK_DOWN, wxMOD_NONE, 6, 5},     {WXK_HOME, wxMOD_CONTROL, 2, 2}};
    for (const auto& move : moves) {
        RealInput::Key(move.key, move.modifiers);
        EXPECT_TRUE(at(move.row, move.col)) << "key " << move.key << " left the cursor at " << g->GetGridCursorRow()
                                            << "," << g->GetGridCursorCol();
    }
    // A row or column hidden under the cursor hands it to a shown one.
    g->SetColHidden(2, true);
    EXPECT_TRUE(at(2, 4));
    g->SetRowHidden(2, true);
    EXPECT_TRUE(at(3, 4));
    // Nor does the program put it there.
    g->SetGridCursor(3, 6);
    g->SetGridCursor(1, 4);
    EXPECT_TRUE(at(3, 4));
}

// Alt and a letter in a text field whose typing the program filters (a tag
// field, a grid cell's editor that upper-cases) opens that menu of the bar
// and types nothing; before, the field took it as the letter.
TEST(TextFieldsWin, AltAndALetterOpensTheMenuAndTypesNothing) {
    enum Field { TagField, CellEditor };
    for (Field field : {TagField, CellEditor}) {
        SCOPED_TRACE(field == TagField ? "tag field" : "cell editor");
        TestFrame f;
        auto* bar = new wxMenuBar;
        auto* common = new wxMenu;
        common->Append(wxID_ANY, "&Hardware");
        bar->Append(common, "&Common");
        f->SetMenuBar(bar);
        wxTextCtrl* text = nullptr;
        if (field == TagField) {
            auto* tag = new NameTagEdit(f.frame, 2301);
            tag->SetEditConfig({2301, 8, 0, 0, EditKind::NameTag, 0});
            tag->SetText("AB");
            WaitLaidOut(f.frame);
            ASSERT_TRUE(RealInput::Focus(tag));
            text = tag;
        } else {
            GridControl* g = MakeToneGrid(f.frame);
            g->Hooks().editorChar = [](int, int, int key) { return static_cast<int>(wxToupper(key)); };
            SetCellText(*g, 4, 1, "AB");
            WaitLaidOut(f.frame);
            ASSERT_TRUE(RealInput::Focus(g));
            g->SetRow(4);
            g->SetCol(1);
            g->EditCell();
            ASSERT_TRUE(g->IsCellEditControlShown());
            ASSERT_TRUE(RealInput::WaitFor([&] { return dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()); }));
            text = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
        }
        text->SetInsertionPointEnd();
        bool opened = false;
        RealInput::MenuOpenWatch watch([&](wxMenuEvent& event) { opened = opened || event.GetMenu() == common; });
        EXPECT_TRUE(RealInput::AltOpensMenuThenEscape('C', [&] { return opened; })) << "no menu opened";
        RealInput::Settle(400);
        EXPECT_EQ(std::string(text->GetValue().utf8_str()), "AB");
    }
}
