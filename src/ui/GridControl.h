#pragma once
// GridControl: the grid every grid screen shows its table in. It is a wxGrid
// with the operations and cell events the screens were written against:
// rows and columns counted from 0 with the fixed (header) rows and columns
// included, sizes in pixels at the design font size, header rows whose equal neighbouring texts merge
// into one cell, per-cell pictures and colours, a drop-down list or a
// length-limited text editor per edit, and row drag and drop.
//
// Fixed rows and columns are ordinary cells shown in the header style,
// read-only, never the cursor cell, and frozen so they stay in view. Hidden
// rows and columns never hold the cursor nor an editor.
#include <wx/dnd.h>
#include <wx/grid.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "image/ItemList.h"

class FlexTextEditor;
class GridTable;

// Draws a cell's text as wxGrid lays it out (lines stacked, each aligned on
// its own), measuring each distinct text once per font.
void DrawGridCellText(wxDC& dc, const wxString& text, const wxRect& rect, int horizAlign, int vertAlign);

// Where the cursor was and where it is now.
struct GridCursorMove {
    int oldRow = -1, oldCol = -1, row = -1, col = -1;
};

// A mouse button pressed on a cell, before the grid acts on it.
struct GridPress {
    int row = -1, col = -1;
    int button = 1;         // 1 left, 2 right
    bool modified = false;  // with Shift, Ctrl or Alt held
};

// What a drag of rows does with them.
enum class DragEffect { None = 0, Copy = 1, Move = 2, CopyOrMove = 3 };

// What the grid asks of the window that shows it, and tells it. A hook left
// empty lets the grid go on by itself.
struct GridHooks {
    // An editor is about to open on the cell: false refuses it. Asked first
    // of the two; the second sets the editor up (SetComboList,
    // SetEditMaxLength, the selection).
    std::function<bool(int row, int col)> editAllowed;
    std::function<bool(int row, int col)> editStarting;
    // A character typed into the open editor, or the key that opens it:
    // the character to put in, 0 to drop it.
    std::function<int(int row, int col, int key)> editorChar;
    // A key (its key code) pressed while the editor is open.
    std::function<void(int row, int col, int key)> editorKeyDown;
    // Every edit that was opened ends here, changed or not; the cell holds
    // the editor's text.
    std::function<void(int row, int col)> editEnded;
    // Once the grid settled after a move of the cursor or the selection:
    // first the move (only when the cursor cell changed), then the selection.
    std::function<void(const GridCursorMove& move)> cursorMoved;
    std::function<void(int row, int col)> selectionChanged;
    // A press on a cell: true takes it from the grid.
    std::function<bool(const GridPress& press)> pressing;
    // A left click, reported once the grid moved its cursor.
    std::function<void(int row, int col)> clicked;
    // A double click: true takes it from the grid.
    std::function<bool(int row, int col)> doubleClicked;
    // A drag of the selected rows starts: what it may do (None stops it).
    std::function<DragEffect()> dragStarting;
    // Rows dropped on the cell under the pointer, `offered` Copy or Move:
    // what the drop did.
    std::function<DragEffect(int row, int col, DragEffect offered)> dropped;
    // This grid's drag ended with what the drop did.
    std::function<void(DragEffect done)> dragEnded;
};

// Alignments: left/centre/right by top/centre/bottom, 9 general.
namespace FlexAlign {
inline constexpr int LeftTop = 0, LeftCenter = 1, LeftBottom = 2, CenterTop = 3, CenterCenter = 4,
                     CenterBottom = 5, RightTop = 6, RightCenter = 7, RightBottom = 8, General = 9;
}

class GridControl : public wxGrid {
  public:
    GridControl() = default;
    GridControl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~GridControl() override;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // ---- the table ------------------------------------------------------
    // The grid shows `table` (and owns it) from now on: its cells, their
    // looks and pictures come from it, and its rows and columns follow it.
    void ShowTable(GridTable* table);
    GridTable* Table() const { return table_; }
    // The table's shape again: its rows and columns, header rows and
    // columns, hidden rows, merged titles and the data cells that cover
    // others.
    void Reshape();
    // The header rows' texts changed: their heights and merged cells again.
    void HeaderChanged();
    // The rows of the selection (the cursor's row when none is selected)
    // that the table shows on a background of their own, marked again now.
    void MarkSelectedRows();
    bool IsRowMarked(int row) const;
    // Rows first..last (every row: -1) painted again from the table.
    void RefreshRows(int first = 0, int last = -1);

    // ---- shape ----------------------------------------------------------
    int GetRows() const { return GetNumberRows(); }
    void SetRows(int rows);
    int GetCols() const { return GetNumberCols(); }
    void SetCols(int cols);
    int GetFixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int GetFixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);
    // Leading columns, counted from column 0, that stay in view.
    void SetFrozenCols(int cols);
    int GetFrozenCols() const { return frozenCols_; }

    // ---- cursor, scrolling, mouse ---------------------------------------
    int GetRow() const { return GetGridCursorRow(); }
    void SetRow(int row);
    int GetCol() const { return GetGridCursorCol(); }
    void SetCol(int col);
    void SetTopRow(int row);
    void SetLeftCol(int col);
    int GetMouseRow() const { return mouseRow_; }
    int GetMouseCol() const { return mouseCol_; }

    // What the grid asks of its window and tells it.
    GridHooks& Hooks() { return hooks_; }

    // ---- text -----------------------------------------------------------
    // Every header cell's text at once, `text(row, col)`: the header rows'
    // heights and the merged cells are worked out once for them all.
    void SetHeaderTexts(const std::function<std::string(int row, int col)>& text);

    // ---- redraw switch --------------------------------------------------
    void SetRedraw(bool on);
    bool GetRedraw() const { return redraw_; }

    // ---- font -----------------------------------------------------------
    std::string GetFontName() const;
    void SetFontName(std::string_view face);
    // The grid's design sizes are pixels for text of DesignFontPoints; a
    // larger font (the 125 % and 150 % font rates) widens the columns and
    // heightens the rows by as much, and the sizes read back stay those of
    // the design size, so saved widths do not depend on the rate.
    static constexpr double DesignFontPoints = 8.25;
    void SetFontSize(double points);
    double SizeScale() const { return scale_; }

    // ---- merging --------------------------------------------------------
    void SetMergeCells(int mode);
    void SetMergeRow(int row, bool merge);
    void SetMergeCol(int col, bool merge);
    // The merged header cells now in force.
    struct MergedCell {
        int row, col, rows, cols;
    };
    std::vector<MergedCell> GetMergedCells() const;

    // ---- editor ---------------------------------------------------------
    void SetEditorBackColor(const wxColour& colour) { editorBack_ = colour; }
    void SetComboList(std::string_view list) { comboList_ = list; }
    std::string GetComboList() const { return comboList_; }
    void SetComboListFromItems(ItemList list);
    std::string EditorText() const;  // text in the open editor
    void SetEditorText(std::string_view text);
    int GetEditSelStart() const;
    void SetEditSelStart(int start);
    int GetEditSelLength() const;
    void SetEditSelLength(int length);
    void SetEditMaxLength(int length) { editMaxLength_ = length; }
    int GetEditMaxLength() const { return editMaxLength_; }
    void EditCell();
    // Ends the open edit and reports its end now rather than when the
    // program next idles, so a window about to open starts from the stored
    // text (a modal window would take that report into its own loop).
    void FinishEdit();
    // Non-zero while a cell editor is open (and while its edit is committed).
    int EditingState() const;

    // ---- sizes ----------------------------------------------------------
    // Column widths and row heights in pixels at the design font size.
    int GetDesignColWidth(int col) const;
    void SetDesignColWidth(int col, int pixels);
    int GetDesignRowHeight(int row) const;
    void SetDesignRowHeight(int row, int pixels);
    void SetMinDesignColWidth(int pixels);
    // Header alignment (119) and data alignment (138) of a column.
    void SetColHeaderAlignment(int col, int flexAlign);
    void SetColDataAlignment(int col, int flexAlign);
    // Fits the widths of columns first..last (-1: to the last) to their texts.
    void AutoSizeColumns(int first, int last = -1, bool equal = false, int extraPixels = 0);
    // Widens every shown column to the texts of its cells in rows
    // first..last (headings) that lie within it; a cell merged across
    // columns widens the last shown column of its span as far as the span
    // lacks. A column is never made narrower.
    void WidenColumnsToRows(int first, int last);
    // The same for the given cells {row, col} only, merged cells left out.
    void WidenColumnsToCells(const std::vector<std::pair<int, int>>& cells);
    // Widens a shown column to the widest of `texts` in the font of its
    // first data cell: the texts its cells may come to show.
    void WidenColumnToTexts(int col, const std::vector<std::string>& texts);

    // ---- visibility -----------------------------------------------------
    bool IsRowInView(int row) const;
    bool IsColInView(int col) const;
    bool GetRowHidden(int row) const { return !IsRowShown(row); }
    void SetRowHidden(int row, bool hidden);
    bool GetColHidden(int col) const { return !IsColShown(col); }
    void SetColHidden(int col, bool hidden);

    // ---- selection ------------------------------------------------------
    // The row's selected state.
    bool IsRowSelected(int row) const;
    void SetRowSelected(int row, bool selected);
    int SelectedRowCount() const;    // number of selected rows
    int SelectedRowAt(int i) const;  // grid row of the i-th selected row
    std::vector<int> SelectedRows() const;
    // Starts a drag of the selected rows.
    void DragSelectedRows();
    // For a press that the screen took (its press hook answered true) and
    // that may become a drag of the selected rows: while the
    // button stays down the grid ignores the pointer, so the selection is not
    // extended, and the drag starts on the first move beyond the system's drag
    // threshold. A release before that ends the gesture without a drag. The
    // whole gesture stays the drag's: moves still made with the button held
    // after a drag the toolkit ended early do not select either.
    void ArmRowDrag();
    // For a screen whose press starts the drag at once: the drag runs now,
    // and the rest of the gesture is kept from the grid as an armed one is.
    void StartRowDrag();
    bool IsRowDragArmed() const { return dragArmed_; }

    // ---- cell ranges ----------------------------------------------------
    void SetCellRangeAlignment(int row1, int col1, int row2, int col2, int flexAlign);
    void SetCellRangePicture(int row1, int col1, int row2, int col2, const wxBitmap* picture);
    void SetCellRangePictureAlignment(int row1, int col1, int row2, int col2, int flexAlign);
    void SetCellRangeBackColor(int row1, int col1, int row2, int col2, const wxColour& colour);
    void SetCellRangeForeColor(int row1, int col1, int row2, int col2, const wxColour& colour);
    // Check-box cells: 0 none, 1 checked, 2 unchecked.
    void SetCellRangeChecked(int row1, int col1, int row2, int col2, int state);
    int GetCellChecked(int row, int col) const;
    const wxBitmap* GetCellPicture(int row, int col) const;

    // ---- drag and drop --------------------------------------------------
    // Runs a drag for this grid; the default runs a real drag and drop. Tests
    // install one that drops on a grid of their choice.
    using DragDriver = std::function<wxDragResult(GridControl& source)>;
    static void SetDragDriver(DragDriver driver);
    // A drop at (x, y) in this grid's client pixels: sets the mouse cell and
    // tells the drop hook; returns what the drop did.
    DragEffect RaiseDrop(int x, int y, DragEffect offered);

  protected:
    // The line under a header row is not drawn where a header cell merges
    // down through it; the grid would draw it across the merged text.
    wxPen GetRowGridLinePen(int row) override;
    // The header rows' windows draw no column lines: the grid would draw
    // them across a merged title, and in the header's colour they show
    // nowhere else.
    wxPen GetColGridLinePen(int col) override;
    // A grid whose cells do not fit is never laid out shorter or narrower
    // than its scroll bars' least length: a pane squeezed below it (a
    // splitter row that gave its height to another) cuts the grid off
    // instead of having GTK lay out bars it cannot draw.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

  private:
    friend class FlexTextEditor;
    friend class FlexChoiceEditor;

    void Setup();
    void ApplyHeaderStyle();
    void UpdateFreeze();
    // The header columns (x) and rows (y) to freeze: all but the last row
    // and column at most.
    wxSize FreezeTarget() const;
    // Whether the header rows and columns are not (all) frozen yet.
    bool FreezeMissing() const;
    // Whether the header rows and columns fit in the grid as it is now.
    bool FreezeFits() const;
    void OnGridWindowPaint(wxPaintEvent& event);
    void RecomputeMerges();
    bool IsFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    void ClampRange(int& row1, int& col1, int& row2, int& col2) const;
    template <class F>
    void ForRange(int row1, int col1, int row2, int col2, F f);
    // The press hook's answer: true when it took the press.
    bool PressTaken(const wxGridEvent& event, int button);
    void ScheduleSelectionNotice();
    void NotifySelection();
    void SetCellPicture(int row, int col, const wxBitmap* picture);

    // wx events
    void OnEditorShown(wxGridEvent& event);
    void OnEditorControlShow(wxShowEvent& event);
    void OnCellChanged(wxGridEvent& event);
    void OnSelectCell(wxGridEvent& event);
    void OnRangeSelected(wxGridRangeSelectEvent& event);
    void OnCellLeftClick(wxGridEvent& event);
    void OnCellRightClick(wxGridEvent& event);
    void OnCellDClick(wxGridEvent& event);
    void OnLabelClick(wxGridEvent& event);
    void OnEditorKeyDown(wxKeyEvent& event);
    void OnEditorChar(wxKeyEvent& event);
    void OnGridKeyDown(wxKeyEvent& event);
    void OnArmedMouse(wxMouseEvent& event);
    void DisarmRowDrag();
    std::vector<wxWindow*> CellWindows() const;
    void EnsureDataCursor();
    // The first shown data row and column; -1 when none is shown.
    int FirstShownRow() const;
    int FirstShownCol() const;
    void FitHeaderRow(int row);
    // The width the text of a shown cell within one column needs; 0 for a
    // hidden or merged cell.
    int NeededWidth(wxDC& dc, int row, int col) const;
    // The width a cell's text needs, its margin included.
    int TextWidth(wxDC& dc, int row, int col) const;
    // The same for `text` in the DC's font.
    int TextWidth(wxDC& dc, const wxString& text) const;
    void AfterEditDone(int row, int col);

    wxTextCtrl* EditorTextControl() const;

    GridTable* table_ = nullptr;
    std::vector<MergedCell> spans_;  // the table's data cells that cover others
    std::vector<int> markedRows_;
    int fixedRows_ = 0, fixedCols_ = 0, frozenCols_ = 0;
    int mergeMode_ = 0;
    std::vector<bool> mergeRows_, mergeCols_;
    std::vector<MergedCell> merged_;
    bool redraw_ = true;
    bool paintingHeaderRows_ = false;
    bool freezePending_ = false;
    int mouseRow_ = -1, mouseCol_ = -1;
    GridHooks hooks_;
    wxColour editorBack_ = *wxWHITE;
    std::string comboList_;
    std::string activeComboList_;
    int editMaxLength_ = 0;
    int pendingSelStart_ = -1, pendingSelLength_ = -1;
    bool committing_ = false;
    bool commitPending_ = false;
    int pendingRow_ = -1, pendingCol_ = -1;  // the cell whose end is to be reported
    bool selectionNoticePending_ = false;
    int lastRow_ = -1, lastCol_ = -1;
    std::map<int, int> hiddenColWidths_;  // design widths of hidden columns
    double scale_ = 1.0;                  // font size / DesignFontPoints
    int minColWidth_ = 0;                 // design pixels
    // A design size at the font size in force, and back.
    int ScaledPixels(int designPixels) const;
    int DesignPixels(int pixels) const;
    std::map<std::pair<int, int>, wxBitmap> pictures_;
    std::map<std::pair<int, int>, int> pictureAlign_;
    std::map<std::pair<int, int>, int> checked_;
    FlexTextEditor* textEditor_ = nullptr;
    wxGridCellEditor* choiceEditor_ = nullptr;
    bool inDrag_ = false;
    bool dragArmed_ = false;
    bool dragSpent_ = false;  // the armed gesture's drag has run
    wxPoint dragPressAt_;     // screen point of the armed press
    std::vector<wxWindow*> dragWatched_;

    static DragDriver dragDriver_;
};
