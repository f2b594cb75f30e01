#pragma once
// A grid view of plain texts, for tests of the grid itself: text columns
// whose cells hold what the test puts there, header rows with the titles it
// gives, on the grid-view framework as every screen's grid is.
#include <wx/window.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/GridControl.h"
#include "ui/GridView.h"

struct TextGridShape {
    int cols = 3;
    int headerRows = 1;
    int headerCols = 0;
    int records = 3;
    std::vector<std::vector<std::string>> headers;  // [row][col]
    int mergedHeaderRows = 0;
    bool mergeHeaderColumns = false;
};

// The texts and columns the view's spec points at; they outlive the model.
struct TextGridData {
    explicit TextGridData(const TextGridShape& shape)
        : columns(static_cast<std::size_t>(shape.cols),
                  GridView::GridColumnSpec{0, 0, 80, {}, GridView::CellKind::Text, 0, 2, 2, 2, 0}),
          texts(static_cast<std::size_t>(shape.records),
                std::vector<std::string>(static_cast<std::size_t>(shape.cols))) {}
    std::vector<GridView::GridColumnSpec> columns;
    std::vector<std::vector<std::string>> texts;  // [record][col]
};

class TextGridView : private TextGridData, public GridViewControl {
  public:
    TextGridView(wxWindow* parent, const TextGridShape& shape, wxWindowID id = 1013, const wxSize& size = wxDefaultSize)
        : TextGridData(shape), GridViewControl(Spec(shape, *this)) {
        AttachGrid(*new GridControl(parent, id, wxDefaultPosition, size));
        grid_->SetCols(model_.Cols());
        grid_->SetRows(model_.Rows());
        grid_->SetFixedRows(shape.headerRows);
        grid_->SetFixedCols(shape.headerCols);
        RefreshGrid();
    }

    GridControl& Grid() { return *grid_; }
    // A data cell's text (rows count the header rows too), shown at once.
    void SetCell(int row, int col, std::string text) {
        texts[static_cast<std::size_t>(model_.RecordOf(row))][static_cast<std::size_t>(col)] = std::move(text);
        RefreshRow(row);
    }
    using GridViewControl::ShowHeader;
    using GridViewControl::ShowHeaderIn;

  private:
    static GridView::ViewSpec Spec(const TextGridShape& shape, TextGridData& data) {
        GridView::ViewSpec v;
        v.columns = data.columns;
        v.headerRows = shape.headerRows;
        v.headerCols = shape.headerCols;
        v.records = shape.records;
        v.headers = shape.headers;
        v.mergedHeaderRows = shape.mergedHeaderRows;
        v.mergeHeaderColumns = shape.mergeHeaderColumns;
        v.shown = [](const CloneImage&, int, int) { return true; };
        v.bindings.resize(static_cast<std::size_t>(shape.cols));
        for (int c = 0; c < shape.cols; ++c) {
            auto& b = v.bindings[static_cast<std::size_t>(c)];
            b.format = [&data, c](const CloneImage&, int record) {
                return GridView::CellValue{data.texts[static_cast<std::size_t>(record)][static_cast<std::size_t>(c)]};
            };
            b.store = [&data, c](CloneImage&, int record, std::string_view text) {
                data.texts[static_cast<std::size_t>(record)][static_cast<std::size_t>(c)] = std::string(text);
                return true;
            };
        }
        return v;
    }
};
