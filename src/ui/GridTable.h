#pragma once
// GridTable: what a grid view's grid shows, asked of the view's model cell by
// cell as the grid paints: the cell's text, its look (colours, alignment,
// whether it opens an editor) and its picture. Nothing is copied into the
// grid; a view that changed its model only tells the grid which rows to
// paint again. The grid owns its table; a view that goes before its grid
// forgets the table, which then shows nothing.
#include <wx/grid.h>

#include <utility>
#include <vector>

class GridViewControl;

namespace GridView {
class GridViewModel;
struct Rgb;
}

// A model's colour as the toolkit's.
wxColour GridColour(const GridView::Rgb& colour);

class GridTable : public wxGridTableBase {
  public:
    explicit GridTable(GridViewControl& view);

    // The view is going: the table answers as an empty one from now on.
    void Forget() { view_ = nullptr; }

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    // What an editor leaves in a data cell goes into the model's cell;
    // nothing is stored in the image until the view commits it.
    void SetValue(int row, int col, const wxString& value) override;
    bool IsEmptyCell(int row, int col) override;
    // The cell's look over what the grid keeps of its own (merged cells).
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

    int HeaderRows() const;
    int HeaderCols() const;
    // How the header rows join equal neighbouring titles (see ViewSpec).
    int MergedHeaderRows() const;
    bool MergesHeaderColumns() const;
    // The data cells that cover others, as {row, col, rows, cols}.
    struct Span {
        int row, col, rows, cols;
    };
    std::vector<Span> Spans() const;
    bool IsRowHidden(int row) const;
    bool IsColHidden(int col) const;
    // Whether the selected rows take a background of their own.
    bool MarksSelectedRows() const;
    // Whether typing on a cell opens its editor.
    bool TakesTyping() const;
    // The picture of a cell; null for none.
    const wxBitmap* Picture(int row, int col) const;

    // Tells the grid of the rows and columns the model gained or lost.
    void Sync();

    // While fitting column widths, the first `rows` rows count as one
    // digit each (long group titles that should not widen their columns).
    void SetDigitRows(int rows) { digitRows_ = rows; }

  private:
    const GridView::GridViewModel* Model() const;
    GridView::GridViewModel* Model();

    GridViewControl* view_;
    int digitRows_ = 0;
};
