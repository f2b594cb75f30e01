#pragma once
// The thin window half of the grid-view framework.
//
// GridViewControl shows a GridView::GridViewModel in a GridControl and turns
// the grid's edits, clicks, double clicks and the Space and Enter keys into
// the model's operations: it starts, filters and commits the in-place
// editors, runs the column's action of a gesture and shows rows from the
// model with their pictures. Every grid screen builds on it: its own window
// (a pane, a dialog or GridViewPanel) makes the grid, lays it out and adds only
// what is its own (popups, commands, colours, drag and drop).
//
// GridViewPanel is the grid view of the tone and signalling screens: a panel
// with one grid, its column widths kept in the settings, the clipboard
// commands for cells and rows and a context menu. Tab leaves its grid as it
// leaves any control (the arrows move between the cells).
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/GridControl.h"
#include "ui/GridViewModel.h"

class wxMenu;
class wxSizer;
class wxStatusBar;

class GridTable;

class GridViewControl {
  public:
    GridViewControl(const GridView::ViewSpec& spec, CloneImage& image);
    // A view of data that is not the image's (see GridViewModel).
    explicit GridViewControl(const GridView::ViewSpec& spec);
    virtual ~GridViewControl();
    GridViewControl(const GridViewControl&) = delete;
    GridViewControl& operator=(const GridViewControl&) = delete;

    GridView::GridViewModel& Model() { return model_; }
    const GridView::GridViewModel& Model() const { return model_; }

    // Every cell from the image, hidden columns and pictures included.
    void RefreshGrid();
    // A row again from the image.
    void RefreshRow(int row);
    // Runs the action the column gives the gesture on a data cell; false
    // leaves the gesture to the grid.
    bool Gesture(GridView::Gesture gesture, int row, int col);
    // Space and Enter (without Ctrl) on the current data cell; false when the
    // key is the grid's.
    bool GestureKey(const wxKeyEvent& event);
    // The selected data rows, the cursor row when none is selected.
    std::vector<int> SelectedDataRows() const;

  protected:
    friend class GridTable;

    // Shows the model in `grid` (through a table the grid owns) and binds
    // its edit events, clicks and double clicks.
    void AttachGrid(GridControl& grid);
    // The header rows in the language under `rid` (the grid's RID on its
    // screen), or as `texts` gives them ([row][col]).
    void ShowHeaderIn(int rid);
    void ShowHeader(std::vector<std::vector<std::string>> texts);
    // The model's shape in the grid again (its rows, header rows and
    // columns, hidden rows, the cells that cover others).
    void ShowShape();
    // A gesture's action on a data row; false lets the grid go on with the
    // key. The base opens the editor (Edit), steps every selected row (Cycle,
    // Toggle), leaves Own and GridList to the grid and does nothing for None
    // and Popup.
    virtual bool RunAction(int action, int row, int col);
    // The picture of a cell; the base shows the tick in checked check cells.
    virtual const wxBitmap* PictureOf(int row, int col, const std::string& text) const;
    // After a row was shown from the model: views whose rows have states of
    // their own (colours, locked cells) show them here.
    virtual void RowShown(int /*row*/) {}
    // After cells of `rows` in column `col` stored a change: `committed` for
    // an edit or a paste, false for a step.
    virtual void CellsChanged(const std::vector<int>& /*rows*/, int /*col*/, bool /*committed*/) {}
    // The end of an in-place edit: the editor's text is committed and the
    // rows it changed are shown again.
    virtual void EndEdit(int row, int col);
    // A row's cells (or every data row's) from the model.
    void ShowRowFromModel(int row);
    void ShowRowsFromModel();
    // After cells took new texts {row, col}: a view whose columns grow to
    // their texts widens them here.
    virtual void CellsShown(const std::vector<std::pair<int, int>>& /*changed*/) {}
    // After a refresh showed or hid columns; that refresh reports no
    // CellsShown, as a view that fits its columns fits them to all rows here.
    virtual void ColumnsShownChanged() {}
    // The row of a committed cell and the rows that follow the commit.
    void ShowCommittedRows(int row, int col);
    // Widens every shown drop-down column to the widest row of its list in
    // the language and the grid's font: a row picked later is shown whole.
    void WidenColumnsToLists();
    // Says what became of the user's input (a key or an entry refused or
    // changed, a cell that takes no input): the base writes it into the
    // status bar of the grid's frame, or of the frame its dialog belongs to.
    virtual void ShowNote(const std::string& note);
    // Takes the note back from the status bar, unless something else has
    // been written there since.
    void ClearNote();
    // Says why a cell takes no input, when the view says it; true then.
    bool NoteNoInput(int row, int col);

    GridView::GridViewModel model_;
    GridControl* grid_ = nullptr;

  private:
    // Sets the editor of the cell up; false refuses the edit.
    bool StartEdit(int row, int col);
    // Shows rows first..last from the model (the rows' states, the columns
    // widened to texts that changed) and paints them again.
    void ShowRows(int first, int last);
    // The column's header as the grid shows it, its rows joined.
    std::string ColumnName(int col) const;
    wxStatusBar* NoteBar() const;

    GridTable* table_ = nullptr;  // owned by the grid
    // Cleared when this view goes: a grid that outlives its view (a view kept
    // beside its window, not in it) must not call it back as it goes.
    std::shared_ptr<GridViewControl*> alive_ = std::make_shared<GridViewControl*>(this);
    std::string shownNote_;
    wxString replacedStatus_;
    bool keyRefused_ = false;  // during the edit under way
    std::string editBefore_;   // what the cell under edit showed before it
};

// How a GridViewPanel differs from the tone views: without row commands (Row
// Copy and Row Paste greyed, their keys doing nothing), without widening its
// columns to the header texts when it is built.
struct GridViewOptions {
    bool rowCommands = true;
    bool widenToHeaders = true;
};

class GridViewPanel : public wxPanel, public GridViewControl {
  public:
    // The row commands and the window's "Auto Grid Width" command of the
    // context menu (menu ids stay below 0x7fff).
    static constexpr int ID_ROW_COPY = 0x7E01, ID_ROW_PASTE = 0x7E02, ID_AUTO_GRID_WIDTH = 0x7E03;
    // `section`: where the column widths are kept; `formId`: the view's form,
    // whose grid RID translates the header (the view's help goes by its grid id).
    GridViewPanel(wxWindow* parent, const GridView::ViewSpec& spec, CloneImage& image, int gridId,
              std::string section, int formId, GridViewOptions options = {});
    ~GridViewPanel() override;

    GridControl& Grid() { return *grid_; }
    int GridId() const { return gridId_; }

    // The header and every cell in the language now in force (run for every
    // open view after a change of language).
    void Retranslate();
    // The window's OK pass.
    virtual void CommitAllCells();
    // Edit commands: Copy and Paste work on rows while the current column is
    // the row number column.
    void Copy();
    void Paste();
    void RowCopy();
    void RowPaste();
    // Fits every column to its texts; the first `digitRows` rows count as
    // one digit each (long titles of column groups).
    void AutoGridWidth(int digitRows = 0);
    void SaveWidths();
    // Told the grid id and current column whenever the cursor moves or the
    // mouse is pressed while the grid has the focus (the system window shows
    // that column's help topic).
    void SetColumnHelp(std::function<void(int gridId, int column)> show) { columnHelp_ = std::move(show); }

  protected:
    // Drag and drop between views; the base does nothing. A view that is a
    // drag source answers true: a click on the number of a selected row then
    // starts dragging the selected rows.
    virtual bool IsDragSource() const { return false; }
    // Controls a view shows above its grid (option buttons, say): laid out
    // over it and before it in the tab order, so that the grid stays the
    // view's last stop and Tab from it leaves the view.
    void AddAboveGrid(wxSizer* controls);
    virtual void OnStartDrag();
    // Rows dropped on (row, col): what the drop did.
    virtual DragEffect OnDrop(int row, int col, DragEffect offered);

  protected:
    void CellsShown(const std::vector<std::pair<int, int>>& changed) override;
    void ColumnsShownChanged() override;

  private:
    void Setup();
    void ShowHeader();
    void OnGridKey(wxKeyEvent& event);
    void TellColumnHelp();

    int gridId_;
    std::string section_;
    int formId_;
    GridViewOptions options_;
    bool widthsSaved_ = false;
    std::function<void(int, int)> columnHelp_;
};

// The context menu of the grid views: Row Copy, Row Paste, Copy, Paste and
// Auto Grid Width; the row commands are greyed where the screen has none.
void AppendGridViewMenu(wxMenu& menu, bool rowCommands);

// The clipboard command of a key pressed in a grid: Ctrl+C and Ctrl+Insert
// copy, Ctrl+V and Shift+Insert paste, Ctrl+Y and Ctrl+T copy and paste rows
// (where the grid has row commands).
enum class GridClipboardKey { None, Copy, Paste, RowCopy, RowPaste };
GridClipboardKey ClipboardKeyOf(const wxKeyEvent& event);

// The play mark of the cells that play a sample.
const wxBitmap& GridPlayPicture();
