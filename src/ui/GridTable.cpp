/*
 * Answers the grid's questions about size, text, look and pictures from the view's model at the
 * moment they are asked. Each answer goes through Model(), which is null once Forget has cut the
 * link to the view, so a table that outlives its view reports no rows or columns. The grid keeps
 * row and column counts of its own, and Sync has to run after the model's shape changes to bring
 * them in line. Merged cell sizes are the exception: they stay in the base class's attributes, and
 * GetAttr lays the model's look over them.
 */
#include "ui/GridTable.h"

#include <wx/settings.h>

#include "ui/GridControl.h"
#include "ui/GridView.h"
#include "ui/GridViewModel.h"

using namespace GridView;

wxColour GridColour(const Rgb& colour) {
    return wxColour(colour.red, colour.green, colour.blue);
}

GridTable::GridTable(GridViewControl& view) : view_(&view) {}

const GridViewModel* GridTable::Model() const {
    return view_ ? &view_->Model() : nullptr;
}

GridViewModel* GridTable::Model() {
    return view_ ? &view_->Model() : nullptr;
}

int GridTable::GetNumberRows() {
    return Model() ? Model()->Rows() : 0;
}

int GridTable::GetNumberCols() {
    return Model() ? Model()->Cols() : 0;
}

int GridTable::HeaderRows() const {
    return Model() ? Model()->HeaderRows() : 0;
}

int GridTable::HeaderCols() const {
    return Model() ? Model()->Spec().headerCols : 0;
}

wxString GridTable::GetValue(int row, int col) {
    if (!Model()) return {};
    // GridViewPanel::AutoGridWidth sets digitRows_ just for the time of its measuring and puts it
    // back to 0. With digitRows_ at 2, rows 0 and 1 answer "5" and the real texts start at row 2.
    if (row < digitRows_) return "5";
    return wxString::FromUTF8(Model()->DisplayText(row, col));
}

void GridTable::SetValue(int row, int col, const wxString& value) {
    GridViewModel* model = Model();
    if (!model) return;
    model->SetText(row, col, value.utf8_string());
}

bool GridTable::IsEmptyCell(int row, int col) {
    return GetValue(row, col).empty();
}

wxGridCellAttr* GridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) {
    // What the grid keeps of its own: the sizes of merged cells.
    wxGridCellAttr* kept = wxGridTableBase::GetAttr(row, col, kind);
    // Requests for one particular kind get just the grid's own attribute; the model's look is
    // added when the merged result is asked for.
    if (kind != wxGridCellAttr::Any || !Model()) return kept;
    CellLook look = Model()->Look(row, col);
    // The rows of the selection on their own background.
    if (const auto& marked = Model()->Spec().selectedRowsBack; marked && Model()->IsDataRow(row))
        if (auto* grid = dynamic_cast<GridControl*>(GetView()); grid && grid->IsRowMarked(row))
            look.back = *marked;
    // A look without any setting needs no attribute of its own; the result may then be null, which
    // the grid takes as its defaults.
    if (look == CellLook{}) return kept;
    // The kept attribute is shared with the grid's store, so the look goes into a clone; written
    // into the original, a selection colour would stay after the selection moved on. The base
    // class handed over a counted reference, which is released here since the clone is returned in
    // its place.
    wxGridCellAttr* attr = kept ? kept->Clone() : new wxGridCellAttr;
    if (kept) kept->DecRef();
    // What the kept attribute already sets wins over the look, here and for the text colour and
    // alignment below.
    if (look.back && !attr->HasBackgroundColour()) attr->SetBackgroundColour(GridColour(*look.back));
    if (!attr->HasTextColour()) {
        // An explicit text colour goes before the tone, and the tones use system colours, so they
        // follow the desktop's theme.
        if (look.text)
            attr->SetTextColour(GridColour(*look.text));
        else if (look.tone == TextTone::Normal)
            attr->SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        else if (look.tone == TextTone::Grey)
            attr->SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    }
    if (!attr->HasAlignment()) {
        if (look.align == CellAlign::Centre)
            attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        else if (look.align == CellAlign::Left)
            attr->SetAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    }
    if (look.readOnly) attr->SetReadOnly();
    return attr;
}

int GridTable::MergedHeaderRows() const {
    return Model() ? Model()->Spec().mergedHeaderRows : 0;
}

bool GridTable::MergesHeaderColumns() const {
    return Model() && Model()->Spec().mergeHeaderColumns;
}

std::vector<GridTable::Span> GridTable::Spans() const {
    std::vector<Span> spans;
    const GridViewModel* model = Model();
    // A model without a span function has no merged data cells, which saves the walk over the
    // whole grid.
    if (!model || !model->span) return spans;
    for (int r = model->HeaderRows(); r < model->Rows(); ++r)
        for (int c = 0; c < model->Cols(); ++c)
            if (const CellSpan span = model->Span(r, c); span.rows > 1 || span.cols > 1)
                spans.push_back({r, c, span.rows, span.cols});
    return spans;
}

bool GridTable::IsRowHidden(int row) const {
    return Model() && Model()->IsRowHidden(row);
}

bool GridTable::IsColHidden(int col) const {
    return Model() && Model()->IsColumnHidden(col);
}

bool GridTable::MarksSelectedRows() const {
    return Model() && Model()->Spec().selectedRowsBack.has_value();
}

// Unlike the other questions, this one is answered with true when there is no model.
bool GridTable::TakesTyping() const {
    return !Model() || Model()->Spec().typing;
}

const wxBitmap* GridTable::Picture(int row, int col) const {
    if (!view_) return nullptr;
    const GridViewModel& model = view_->Model();
    // A title names its column's pictures; it shows none of them.
    if (!model.IsDataRow(row) || col < 0 || col >= model.Cols()) return nullptr;
    // The picture is chosen by the cell's Text, not by the DisplayText that GetValue shows.
    return view_->PictureOf(row, col, model.Text(row, col));
}

void GridTable::Sync() {
    wxGrid* grid = GetView();
    if (!grid) return;
    const int rows = GetNumberRows(), cols = GetNumberCols();
    // These are the counts the grid last heard of, not the model's.
    const int shownRows = grid->GetNumberRows(), shownCols = grid->GetNumberCols();
    if (rows > shownRows) {
        wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows - shownRows);
        grid->ProcessTableMessage(message);
    } else if (rows < shownRows) {
        // Rows are taken off the end, whichever ones the model lost: going from 10 to 7 deletes 3
        // from position 7. That is enough because the table stores no texts, and the remaining
        // rows are read from the model again when painted.
        wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_ROWS_DELETED, rows, shownRows - rows);
        grid->ProcessTableMessage(message);
    }
    if (cols > shownCols) {
        wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_COLS_APPENDED, cols - shownCols);
        grid->ProcessTableMessage(message);
    } else if (cols < shownCols) {
        wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_COLS_DELETED, cols, shownCols - cols);
        grid->ProcessTableMessage(message);
    }
}
