#include "ui/GridControl.h"

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/GridLogic.h"
#include "ui/GridTable.h"
#include "ui/TextExtentMemo.h"
#include "ui/UiUtil.h"

GridControl::DragDriver GridControl::dragDriver_;

namespace {

wxString Wx(std::string_view s) {
    return wxString::FromUTF8(s.data(), s.size());
}
std::string Utf8(const wxString& s) {
    return s.utf8_string();
}

void FlexAlignToWx(int flex, int& h, int& v) {
    switch (flex / 3) {
        case 0:
            h = wxALIGN_LEFT;
            break;
        case 1:
            h = wxALIGN_CENTRE;
            break;
        case 2:
            h = wxALIGN_RIGHT;
            break;
        default:
            h = wxALIGN_LEFT;
            break;
    }
    switch (flex % 3) {
        case 0:
            v = wxALIGN_TOP;
            break;
        case 1:
            v = wxALIGN_CENTRE;
            break;
        default:
            v = wxALIGN_BOTTOM;
            break;
    }
    if (flex == FlexAlign::General || flex < 0 || flex > 9) {
        h = wxALIGN_LEFT;
        v = wxALIGN_CENTRE;
    }
}

// Measuring text is the dearest part of painting a grid (every cell was
// measured twice per paint, through the toolkit's text layout), and grids
// repeat the same few words down their columns. Extents are kept per font
// and text for all grids; the memo is bounded and simply starts over when full.
wxSize MeasureText(wxDC& dc, const wxString& text) {
    static TextExtentMemo memo(8192);
    const TextExtentMemo::Extent& extent =
        memo.Get(dc.GetFont(), dc.GetContentScaleFactor(), text,
                 [&](TextExtentMemo::Extent& fresh) { dc.GetTextExtent(text, &fresh.width, &fresh.height); });
    return {extent.width, extent.height};
}

const wxString kDragFormat = "application/x-pardexwin-grid-rows";

// The shown line nearest `at` among first..count-1: `at` itself, else the
// next shown after it, else the last shown before it; -1 when none is.
template <class Shown>
int NearestShown(int at, int first, int count, Shown shown) {
    if (count <= first) return -1;
    at = std::clamp(at, first, count - 1);
    for (int i = at; i < count; ++i)
        if (shown(i)) return i;
    for (int i = at - 1; i >= first; --i)
        if (shown(i)) return i;
    return -1;
}

class FlexDataObject : public wxCustomDataObject {
  public:
    FlexDataObject() : wxCustomDataObject(wxDataFormat(kDragFormat)) {}
};

// A line as the DC draws it, without the measuring the DC does after it (for
// a bounding box no grid reads): through the DC's graphics context where
// drawing there is all DrawText would do.
void DrawLine(wxDC& dc, const wxString& line, int x, int y) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc && dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT && dc.GetLogicalFunction() == wxCOPY)
        gc->DrawText(line, x, y);
    else
        dc.DrawText(line, x, y);
}

}  // namespace

// The grid's own text layout (lines stacked, each aligned on its own, one
// pixel of margin at the aligned edges), measuring each line once.
void DrawGridCellText(wxDC& dc, const wxString& text, const wxRect& rect, int horizAlign, int vertAlign) {
    if (text.empty()) return;
    wxArrayString lines = wxSplit(text, '\n', '\0');
    if (text.Last() == '\n') lines.pop_back();  // a closing line break opens no line
    constexpr int kMargin = 1;
    std::vector<wxSize> sizes;
    sizes.reserve(lines.size());
    int boxHeight = 0;
    for (const wxString& line : lines) {
        sizes.push_back(line.empty() ? wxSize(0, dc.GetCharHeight()) : MeasureText(dc, line));
        boxHeight += sizes.back().y;
    }
    wxDCClipper clip(dc, rect);
    int y = vertAlign == wxALIGN_BOTTOM   ? rect.y + rect.height - boxHeight - kMargin
            : vertAlign == wxALIGN_CENTRE ? rect.y + (rect.height - boxHeight) / 2
                                          : rect.y + kMargin;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            const int width = sizes[i].x;
            const int x = horizAlign == wxALIGN_RIGHT    ? rect.x + rect.width - width - kMargin
                          : horizAlign == wxALIGN_CENTRE ? rect.x + (rect.width - width) / 2
                                                         : rect.x + kMargin;
            DrawLine(dc, lines[i], x, y);
        }
        y += sizes[i].y;
    }
}

// ---------------------------------------------------------------------------
// Renderer: the cell text with "\r\n" line breaks, an optional picture and an
// optional check box.
class FlexCellRenderer : public wxGridCellStringRenderer {
  public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override {
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        wxRect inner = rect;
        inner.Deflate(2, 1);
        auto* flex = dynamic_cast<GridControl*>(&grid);
        if (flex) {
            if (const wxBitmap* pic = flex->GetCellPicture(row, col)) {
                int h = wxALIGN_CENTRE, v = wxALIGN_CENTRE;
                FlexAlignToWx(PictureAlign(*flex, row, col), h, v);
                int x = h == wxALIGN_LEFT    ? inner.x
                        : h == wxALIGN_RIGHT ? inner.GetRight() - pic->GetWidth()
                                             : inner.x + (inner.width - pic->GetWidth()) / 2;
                int y = v == wxALIGN_TOP      ? inner.y
                        : v == wxALIGN_BOTTOM ? inner.GetBottom() - pic->GetHeight()
                                              : inner.y + (inner.height - pic->GetHeight()) / 2;
                dc.DrawBitmap(*pic, x, y, true);
            }
        }
        if (flex && flex->GetCellChecked(row, col) != 0) {
            const int side = std::min({inner.width, inner.height, 16});
            wxRect box(inner.x + (inner.width - side) / 2, inner.y + (inner.height - side) / 2, side, side);
            wxRendererNative::Get().DrawCheckBox(
                &grid, dc, box, flex->GetCellChecked(row, col) == 1 ? int(wxCONTROL_CHECKED) : 0);
        }
        SetTextColoursAndFont(grid, attr, dc, isSelected);
        int h, v;
        attr.GetAlignment(&h, &v);
        DrawGridCellText(dc, DisplayText(grid.GetCellValue(row, col)), inner, h, v);
    }

    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override {
        dc.SetFont(attr.GetFont());
        wxCoord w = 0, h = 0;
        dc.GetMultiLineTextExtent(DisplayText(grid.GetCellValue(row, col)), &w, &h);
        if (auto* flex = dynamic_cast<GridControl*>(&grid))
            if (const wxBitmap* pic = flex->GetCellPicture(row, col)) {
                w = std::max<wxCoord>(w, pic->GetWidth());
                h = std::max<wxCoord>(h, pic->GetHeight());
            }
        return wxSize(w + 6, h + 4);
    }

    wxGridCellRenderer* Clone() const override { return new FlexCellRenderer; }

    static wxString DisplayText(wxString text) {
        text.Replace("\r", "");
        return text;
    }

    static std::function<int(const GridControl&, int, int)> pictureAlign;

  private:
    static int PictureAlign(const GridControl& grid, int row, int col) {
        return pictureAlign ? pictureAlign(grid, row, col) : FlexAlign::CenterCenter;
    }
};
std::function<int(const GridControl&, int, int)> FlexCellRenderer::pictureAlign;

// ---------------------------------------------------------------------------
// Text editor: applies the length limit, selection and colour the screen set
// while the edit started, and passes typed characters through the screen's
// key filter.
class FlexTextEditor : public wxGridCellTextEditor {
  public:
    explicit FlexTextEditor(GridControl* grid) : grid_(grid) {}

    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) override {
        wxGridCellTextEditor::Create(parent, id, evtHandler);
        Text()->Bind(wxEVT_CHAR, &GridControl::OnEditorChar, grid_);
    }

    void BeginEdit(int row, int col, wxGrid* grid) override {
        // The text box serves every cell: the limit of the last edit, if
        // shorter, would refuse this cell's whole text as it is put in.
        Text()->SetMaxLength(0);
        wxGridCellTextEditor::BeginEdit(row, col, grid);
        wxTextCtrl* text = Text();
        text->SetMaxLength(grid_->editMaxLength_ > 0 ? grid_->editMaxLength_ : 0);
        text->SetBackgroundColour(grid_->editorBack_);
        const long len = text->GetLastPosition();
        long start = grid_->pendingSelStart_ >= 0 ? grid_->pendingSelStart_ : 0;
        long count = grid_->pendingSelLength_ >= 0 ? grid_->pendingSelLength_ : len;
        start = std::min(start, len);
        text->SetSelection(start, std::min(len, start + count));
    }

    void StartingKey(wxKeyEvent& event) override {
        // Editing started by typing: the key goes through the same filter as
        // keys typed into the open editor. The toolkit asks the editor that
        // was registered when the key came; the edit may have opened a list
        // instead (the cell's drop-down is chosen as the edit starts), and
        // then this text box is hidden or was never made: the list takes the
        // edit, the key stays out of it.
        if (!m_control || !m_control->IsShown()) return;
        const int key = event.GetUnicodeKey();
        if (!GridLogic::IsFilteredEditorKey(key)) return;
        const GridHooks& hooks = grid_->hooks_;
        const int put = hooks.editorChar ? hooks.editorChar(grid_->GetRow(), grid_->GetCol(), key) : key;
        if (put == 0) return;
        if (put == WXK_BACK) {
            Text()->Clear();
            return;
        }
        if (put < 0x20) return;
        Text()->SetValue(wxString(wxUniChar(static_cast<unsigned>(put))));
        Text()->SetInsertionPointEnd();
    }

    wxGridCellEditor* Clone() const override { return new FlexTextEditor(grid_); }

    wxTextCtrl* Control() const { return m_control ? Text() : nullptr; }

  private:
    GridControl* grid_;
};

// Drop-down list editor for the cells given a combo list.
class FlexChoiceEditor : public wxGridCellChoiceEditor {
  public:
    FlexChoiceEditor(GridControl* grid, const wxArrayString& choices)
        : wxGridCellChoiceEditor(choices, false), grid_(grid) {}
    void BeginEdit(int row, int col, wxGrid* grid) override {
        wxGridCellChoiceEditor::BeginEdit(row, col, grid);
        Combo()->SetBackgroundColour(grid_->editorBack_);
    }
    wxGridCellEditor* Clone() const override { return new FlexChoiceEditor(grid_, m_choices); }
    wxComboBox* ComboControl() const { return m_control ? Combo() : nullptr; }

  private:
    GridControl* grid_;
};

class FlexDropTarget : public wxDropTarget {
  public:
    explicit FlexDropTarget(GridControl* grid) : wxDropTarget(new FlexDataObject), grid_(grid) {}
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override {
        if (!GetData()) return wxDragNone;
        const DragEffect done =
            grid_->RaiseDrop(x, y, def == wxDragCopy ? DragEffect::Copy : DragEffect::Move);
        return done == DragEffect::Copy ? wxDragCopy : done == DragEffect::Move ? wxDragMove : wxDragNone;
    }

  private:
    GridControl* grid_;
};

// ---------------------------------------------------------------------------

GridControl::GridControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    Create(parent, id, pos, size);
}

bool GridControl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    if (!wxGrid::Create(parent, id, pos, size, wxWANTS_CHARS | wxBORDER_SUNKEN)) return false;
    Setup();
    return true;
}

GridControl::~GridControl() {
    if (choiceEditor_) choiceEditor_->DecRef();
    if (textEditor_) textEditor_->DecRef();
}

void GridControl::Setup() {
    CreateGrid(0, 0, wxGridSelectCells);
    HideRowLabels();
    HideColLabels();
    DisableDragColMove();
    textEditor_ = new FlexTextEditor(this);
    textEditor_->IncRef();  // kept for switching back from a drop-down list
    RegisterDataType(wxGRID_VALUE_STRING, new FlexCellRenderer, textEditor_);
    SetDefaultRenderer(new FlexCellRenderer);
    FlexCellRenderer::pictureAlign = [](const GridControl& g, int r, int c) {
        auto it = g.pictureAlign_.find({r, c});
        return it == g.pictureAlign_.end() ? FlexAlign::CenterCenter : it->second;
    };
    GetGridWindow()->SetDropTarget(new FlexDropTarget(this));

    // Tab goes to the next cell of the row that takes the cursor, past hidden
    // columns and fixed cells, and from the last one (Shift+Tab: the first)
    // on to the window's next (previous) control: a grid never keeps the
    // keyboard from the buttons after it.
    Bind(wxEVT_GRID_TABBING, [this](wxGridEvent& event) {
        const bool back = event.ShiftDown();
        const int row = GetGridCursorRow();
        for (int c = GetGridCursorCol() + (back ? -1 : 1); c >= 0 && c < GetNumberCols(); c += back ? -1 : 1) {
            if (GetColHidden(c) || IsFixedCell(row, c)) continue;
            ClearSelection();
            SetGridCursor(row, c);
            MakeCellVisible(row, c);
            return;
        }
        Navigate(back ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    });
    Bind(wxEVT_GRID_EDITOR_SHOWN, &GridControl::OnEditorShown, this);
    Bind(wxEVT_GRID_CELL_CHANGED, &GridControl::OnCellChanged, this);
    Bind(wxEVT_GRID_SELECT_CELL, &GridControl::OnSelectCell, this);
    Bind(wxEVT_GRID_RANGE_SELECTED, &GridControl::OnRangeSelected, this);
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &GridControl::OnCellLeftClick, this);
    Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &GridControl::OnCellRightClick, this);
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &GridControl::OnCellDClick, this);
    Bind(wxEVT_CHAR_HOOK, &GridControl::OnEditorKeyDown, this);
    Bind(wxEVT_KEY_DOWN, &GridControl::OnGridKeyDown, this);
    // Header rows and columns the grid had no room to freeze when it was
    // shaped are frozen once it has the room.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // A freeze that does not fit yet is not tried: each try, failed or
        // not, makes the grid close an open editor.
        if (freezePending_ || !FreezeMissing() || !FreezeFits()) return;
        freezePending_ = true;
        CallAfter([this] {
            freezePending_ = false;
            if (IsCellEditControlShown() || !FreezeFits()) return;
            // The toolkit scrolls back to the top as it freezes: the user's
            // (or the view's) scrolling stays.
            int x = 0, y = 0;
            GetViewStart(&x, &y);
            UpdateFreeze();
            Scroll(x, y);
        });
    });
    Bind(wxEVT_GRID_EDITOR_CREATED, [this](wxGridEditorCreatedEvent& e) {
        if (wxWindow* control = e.GetControl())
            control->Bind(wxEVT_SHOW, &GridControl::OnEditorControlShow, this);
        e.Skip();
    });
    Bind(wxEVT_GRID_EDITOR_HIDDEN, [this](wxGridEvent& e) {
        // The grid hides its editor before it puts the editor's text into
        // the cell, and a handler that moves the cursor from here would hide
        // the editor again: the end of the edit is reported once the grid
        // has finished with it.
        if (!commitPending_) {
            commitPending_ = true;
            pendingRow_ = e.GetRow() >= 0 ? e.GetRow() : GetGridCursorRow();
            pendingCol_ = e.GetCol() >= 0 ? e.GetCol() : GetGridCursorCol();
            // FinishEdit may have reported it already.
            CallAfter([this] {
                if (commitPending_) AfterEditDone(pendingRow_, pendingCol_);
            });
        }
        e.Skip();
    });
}

// ---- events ---------------------------------------------------------------

bool GridControl::PressTaken(const wxGridEvent& event, int button) {
    if (!hooks_.pressing) return false;
    return hooks_.pressing({event.GetRow(), event.GetCol(), button,
                            event.ShiftDown() || event.ControlDown() || event.AltDown()});
}

void GridControl::OnEditorShown(wxGridEvent& event) {
    const int row = event.GetRow(), col = event.GetCol();
    // A cell the screen hides takes no edit, whoever asks for one.
    if (!IsRowShown(row) || !IsColShown(col)) {
        event.Veto();
        return;
    }
    // Each edit starts from a plain text box without a limit; the screens
    // set what this edit needs in the two hooks below.
    comboList_.clear();
    editMaxLength_ = 0;
    pendingSelStart_ = pendingSelLength_ = -1;
    if ((hooks_.editAllowed && !hooks_.editAllowed(row, col)) ||
        (hooks_.editStarting && !hooks_.editStarting(row, col))) {
        event.Veto();
        return;
    }
    if (comboList_.empty()) {
        textEditor_->IncRef();
        RegisterDataType(wxGRID_VALUE_STRING, new FlexCellRenderer, textEditor_);
    } else {
        if (!choiceEditor_ || activeComboList_ != comboList_) {
            wxArrayString choices;
            for (const auto& c : GridLogic::SplitComboList(comboList_)) choices.Add(Wx(c));
            if (choiceEditor_) choiceEditor_->DecRef();
            choiceEditor_ = new FlexChoiceEditor(this, choices);
            activeComboList_ = comboList_;
        }
        choiceEditor_->IncRef();
        RegisterDataType(wxGRID_VALUE_STRING, new FlexCellRenderer, choiceEditor_);
    }
    event.Skip();
}

void GridControl::OnEditorControlShow(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) return;
    // The editor is going as its edit ends. The grid refreshes the rest of
    // the cell's row from the cell's left edge in its window to the window's
    // right edge: from a cell scrolled out past that edge (the grid scrolled
    // or narrowed while the editor was open), a rectangle of negative width.
    // The edit ends where its cell is in sight (a frozen column never
    // scrolls away).
    const int row = GetGridCursorRow(), col = GetGridCursorCol();
    if (row >= 0 && col >= GetNumberFrozenCols()) {
        wxGridWindow* window = CellToGridWindow(row, col);
        const wxPoint left =
            CalcGridWindowScrolledPosition(CellToRect(row, col).GetTopLeft() - GetGridWindowOffset(window), window);
        if (left.x >= GetGridWindow()->GetClientSize().x) MakeCellVisible(row, col);
    }
    // An edit that another window ended (it took the keyboard) leaves this
    // window's focus to nothing: the grid takes it back when the user comes
    // back, as it does from an edit that ends here.
    UiUtil::FocusOnReturn(*GetGridWindow());
}

void GridControl::OnCellChanged(wxGridEvent& event) {
    event.Skip();
}

void GridControl::AfterEditDone(int row, int col) {
    // Every edit that was opened ends here, changed or not; the cell
    // already holds the editor's text.
    commitPending_ = false;
    committing_ = true;
    if (hooks_.editEnded) hooks_.editEnded(row, col);
    committing_ = false;
}

void GridControl::OnEditorKeyDown(wxKeyEvent& event) {
    if (!IsCellEditControlShown()) {
        event.Skip();
        return;
    }
    // A key with no key code (a letter of a non-Latin layout) is a character
    // only: the key-press filter, which sees its character, rules it.
    if (event.GetKeyCode() == WXK_NONE) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (hooks_.editorKeyDown) hooks_.editorKeyDown(GetRow(), GetCol(), key);
    // Escape and Enter end this cell's edit only (the editor cancels or
    // commits it): they go on to the editor as its own key press, and not up
    // to the window around the grid, which would take them as its Cancel or
    // OK first.
    if (!event.HasAnyModifiers() && (key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER))
        event.StopPropagation();
    event.Skip();
}

void GridControl::OnGridKeyDown(wxKeyEvent& event) {
    // The grid's own Home and Ctrl+Home aim at column or cell 0, which may be
    // a fixed cell that takes no cursor: they go to the first data cell.
    if (event.GetKeyCode() == WXK_HOME && !IsCellEditControlShown() && !event.ShiftDown() &&
        !event.AltDown()) {
        const int row = event.ControlDown() ? FirstShownRow() : GetGridCursorRow();
        const int col = FirstShownCol();
        if (row >= fixedRows_ && row < GetNumberRows() && col >= 0) {
            SetGridCursor(row, col);
            MakeCellVisible(row, col);
            ClearSelection();
            return;
        }
    }
    event.Skip();
}

int GridControl::FirstShownRow() const {
    return NearestShown(fixedRows_, fixedRows_, GetNumberRows(), [this](int r) { return IsRowShown(r); });
}

int GridControl::FirstShownCol() const {
    return NearestShown(fixedCols_, fixedCols_, GetNumberCols(), [this](int c) { return IsColShown(c); });
}

void GridControl::EnsureDataCursor() {
    // The cursor stays on a data cell the grid shows, so that the keyboard
    // reaches the data from the start, and never a cell the screen hides.
    const int row = NearestShown(GetGridCursorRow(), fixedRows_, GetNumberRows(), [this](int r) { return IsRowShown(r); });
    const int col = NearestShown(GetGridCursorCol(), fixedCols_, GetNumberCols(), [this](int c) { return IsColShown(c); });
    if (row < 0 || col < 0 || (row == GetGridCursorRow() && col == GetGridCursorCol())) return;
    SetGridCursor(row, col);
}

void GridControl::OnEditorChar(wxKeyEvent& event) {
    const int key = event.GetUnicodeKey();
    // Home, End, the arrows and Delete are no characters: they move the
    // caret or delete as in any text field, whatever the screen's filter.
    if (!GridLogic::IsFilteredEditorKey(key)) {
        event.Skip();
        return;
    }
    if (event.ControlDown() && key != WXK_BACK) {
        event.Skip();  // clipboard and other Ctrl keys stay the editor's own
        return;
    }
    if (event.AltDown()) {
        event.Skip();  // a mnemonic of the menu bar or the dialog, no character
        return;
    }
    const int put = hooks_.editorChar ? hooks_.editorChar(GetRow(), GetCol(), key) : key;
    if (put == 0) return;  // dropped
    if (put == key) {
        event.Skip();
        return;
    }
    // The filter changed the character (upper case, say): type that instead.
    if (wxTextCtrl* text = EditorTextControl())
        text->WriteText(wxString(wxUniChar(static_cast<unsigned>(put))));
}

void GridControl::OnSelectCell(wxGridEvent& event) {
    if (IsFixedCell(event.GetRow(), event.GetCol()) || !IsRowShown(event.GetRow()) || !IsColShown(event.GetCol())) {
        event.Veto();
        return;
    }
    ScheduleSelectionNotice();
    event.Skip();
}

void GridControl::OnRangeSelected(wxGridRangeSelectEvent& event) {
    ScheduleSelectionNotice();
    event.Skip();
}

void GridControl::ScheduleSelectionNotice() {
    if (selectionNoticePending_) return;
    selectionNoticePending_ = true;
    CallAfter(&GridControl::NotifySelection);
}

void GridControl::NotifySelection() {
    selectionNoticePending_ = false;
    MarkSelectedRows();
    const int row = GetGridCursorRow(), col = GetGridCursorCol();
    if (row != lastRow_ || col != lastCol_) {
        const GridCursorMove move{lastRow_, lastCol_, row, col};
        lastRow_ = row;
        lastCol_ = col;
        if (hooks_.cursorMoved) hooks_.cursorMoved(move);
    }
    if (hooks_.selectionChanged) hooks_.selectionChanged(row, col);
}

void GridControl::OnCellLeftClick(wxGridEvent& event) {
    // A new press ends what is left of an earlier drag's gesture.
    DisarmRowDrag();
    mouseRow_ = event.GetRow();
    mouseCol_ = event.GetCol();
    if (PressTaken(event, 1)) return;
    if (mouseRow_ < fixedRows_) {
        // Header rows take no cursor.
    } else if (mouseCol_ < fixedCols_) {
        // A click on a row's fixed cell selects the row.
        if (fixedCols_ < GetNumberCols()) SetGridCursor(mouseRow_, fixedCols_);
        SelectRow(mouseRow_, event.ControlDown());
    } else {
        event.Skip();
    }
    // The click is reported once the grid has moved its cursor.
    const int row = mouseRow_, col = mouseCol_;
    CallAfter([this, row, col] {
        if (hooks_.clicked) hooks_.clicked(row, col);
    });
}

void GridControl::OnCellRightClick(wxGridEvent& event) {
    mouseRow_ = event.GetRow();
    mouseCol_ = event.GetCol();
    if (!PressTaken(event, 2)) event.Skip();
}

void GridControl::OnCellDClick(wxGridEvent& event) {
    mouseRow_ = event.GetRow();
    mouseCol_ = event.GetCol();
    // A hook that answers true has taken the double click.
    if (!hooks_.doubleClicked || !hooks_.doubleClicked(mouseRow_, mouseCol_)) event.Skip();
}

void GridControl::OnLabelClick(wxGridEvent& event) {
    event.Skip();
}

// ---- the table -------------------------------------------------------------

void GridControl::ShowTable(GridTable* table) {
    table_ = table;
    SetTable(table, true, wxGridSelectCells);
    ApplyHeaderStyle();
    UpdateFreeze();
    RecomputeMerges();
    EnsureDataCursor();
}

void GridControl::Reshape() {
    for (const auto& m : merged_) SetCellSize(m.row, m.col, 1, 1);
    merged_.clear();
    for (const auto& s : spans_) SetCellSize(s.row, s.col, 1, 1);
    spans_.clear();
    table_->Sync();
    fixedRows_ = table_->HeaderRows();
    fixedCols_ = table_->HeaderCols();
    EnableEditing(table_->TakesTyping());
    ApplyHeaderStyle();
    UpdateFreeze();
    for (const GridTable::Span& s : table_->Spans()) {
        SetCellSize(s.row, s.col, s.rows, s.cols);
        spans_.push_back({s.row, s.col, s.rows, s.cols});
    }
    for (int r = 0; r < GetNumberRows(); ++r)
        if (table_->IsRowHidden(r) == IsRowShown(r)) table_->IsRowHidden(r) ? HideRow(r) : ShowRow(r);
    ClearAttrCache();
    RecomputeMerges();
    EnsureDataCursor();
    markedRows_.clear();
    MarkSelectedRows();
}

void GridControl::MarkSelectedRows() {
    if (!table_ || !table_->MarksSelectedRows()) return;
    std::vector<int> rows;
    for (int row : SelectedRows())
        if (row >= fixedRows_) rows.push_back(row);
    if (rows.empty() && GetGridCursorRow() >= fixedRows_) rows.push_back(GetGridCursorRow());
    if (rows == markedRows_) return;
    std::swap(rows, markedRows_);
    ClearAttrCache();
    if (!redraw_) return;
    for (int row : rows) RefreshRows(row, row);
    for (int row : markedRows_) RefreshRows(row, row);
}

bool GridControl::IsRowMarked(int row) const {
    return std::find(markedRows_.begin(), markedRows_.end(), row) != markedRows_.end();
}

void GridControl::HeaderChanged() {
    for (int r = 0; r < std::min(fixedRows_, GetNumberRows()); ++r) FitHeaderRow(r);
    ClearAttrCache();
    RecomputeMerges();
    if (redraw_) Refresh();
}

void GridControl::RefreshRows(int first, int last) {
    ClearAttrCache();
    if (!redraw_ || GetNumberRows() == 0 || GetNumberCols() == 0) return;
    if (last < 0 || last >= GetNumberRows()) last = GetNumberRows() - 1;
    first = std::max(0, first);
    if (first > last) return;
    RefreshBlock(first, 0, last, GetNumberCols() - 1);
}

// ---- shape ----------------------------------------------------------------

void GridControl::SetRows(int rows) {
    rows = std::max(0, rows);
    const int now = GetNumberRows();
    if (rows == now && !table_) return;
    for (const auto& m : merged_) SetCellSize(m.row, m.col, 1, 1);
    merged_.clear();
    if (table_)
        table_->Sync();
    else if (rows > now)
        AppendRows(rows - now);
    else
        DeleteRows(rows, now - rows);
    rows = GetNumberRows();
    for (auto it = pictures_.begin(); it != pictures_.end();)
        it = it->first.first >= rows ? pictures_.erase(it) : std::next(it);
    for (auto it = checked_.begin(); it != checked_.end();)
        it = it->first.first >= rows ? checked_.erase(it) : std::next(it);
    mergeRows_.resize(rows, false);
    ApplyHeaderStyle();
    UpdateFreeze();
    RecomputeMerges();
    EnsureDataCursor();
}

void GridControl::SetCols(int cols) {
    cols = std::max(0, cols);
    const int now = GetNumberCols();
    if (cols == now && !table_) return;
    for (const auto& m : merged_) SetCellSize(m.row, m.col, 1, 1);
    merged_.clear();
    if (table_)
        table_->Sync();
    else if (cols > now)
        AppendCols(cols - now);
    else
        DeleteCols(cols, now - cols);
    cols = GetNumberCols();
    for (auto it = pictures_.begin(); it != pictures_.end();)
        it = it->first.second >= cols ? pictures_.erase(it) : std::next(it);
    for (auto it = checked_.begin(); it != checked_.end();)
        it = it->first.second >= cols ? checked_.erase(it) : std::next(it);
    for (auto it = hiddenColWidths_.begin(); it != hiddenColWidths_.end();)
        it = it->first >= cols ? hiddenColWidths_.erase(it) : std::next(it);
    mergeCols_.resize(cols, false);
    ApplyHeaderStyle();
    UpdateFreeze();
    RecomputeMerges();
    EnsureDataCursor();
}

void GridControl::SetFixedRows(int rows) {
    fixedRows_ = std::max(0, rows);
    ApplyHeaderStyle();
    UpdateFreeze();
    RecomputeMerges();
    EnsureDataCursor();
}

void GridControl::SetFixedCols(int cols) {
    fixedCols_ = std::max(0, cols);
    ApplyHeaderStyle();
    UpdateFreeze();
    RecomputeMerges();
    EnsureDataCursor();
}

void GridControl::SetFrozenCols(int cols) {
    frozenCols_ = std::max(0, cols);
    // Merged cells must not cross the frozen edge: split them first.
    for (const auto& m : merged_) SetCellSize(m.row, m.col, 1, 1);
    merged_.clear();
    UpdateFreeze();
    RecomputeMerges();
}

void GridControl::ApplyHeaderStyle() {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour faceText = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    auto headerAttr = [&] {
        auto* a = new wxGridCellAttr;
        a->SetReadOnly(true);
        a->SetBackgroundColour(face);
        a->SetTextColour(faceText);
        return a;
    };
    for (int r = 0; r < GetNumberRows(); ++r)
        SetRowAttr(r, r < fixedRows_ ? headerAttr() : new wxGridCellAttr);
    for (int c = 0; c < GetNumberCols(); ++c)
        SetColAttr(c, c < fixedCols_ ? headerAttr() : new wxGridCellAttr);
}

void GridControl::ScrollWindow(int dx, int dy, const wxRect* rect) {
    // The editors' controls stay, hidden, between edits.
    const UiUtil::HiddenChildrenMovable movable{GetGridWindow(), GetFrozenRowGridWindow(), GetFrozenColGridWindow(),
                                                GetFrozenCornerGridWindow()};
    wxGrid::ScrollWindow(dx, dy, rect);
}

wxSize GridControl::FreezeTarget() const {
    return {std::min(std::max(fixedCols_, frozenCols_), std::max(0, GetNumberCols() - 1)),
            std::min(fixedRows_, std::max(0, GetNumberRows() - 1))};
}

bool GridControl::FreezeMissing() const {
    const wxSize target = FreezeTarget();
    return target.y != GetNumberFrozenRows() || target.x != GetNumberFrozenCols();
}

bool GridControl::FreezeFits() const {
    const wxSize target = FreezeTarget();
    // The toolkit freezes only rows and columns that end inside the cells' area.
    const wxSize client = GetClientSize();
    const int width = client.x - GetRowLabelSize(), height = client.y - GetColLabelSize();
    return !(target.y > 0 && GetRowBottom(target.y - 1) >= height) &&
           !(target.x > 0 && GetColRight(target.x - 1) >= width);
}

void GridControl::UpdateFreeze() {
    const wxSize target = FreezeTarget();
    if (!FreezeMissing()) return;
    if (!FreezeTo(target.y, target.x)) FreezeTo(0, 0);
    // Each window of the grid tells, as it paints, whether it holds the
    // header rows.
    for (wxWindow* w : {static_cast<wxWindow*>(GetGridWindow()), GetFrozenRowGridWindow(),
                        GetFrozenColGridWindow(), GetFrozenCornerGridWindow()})
        if (w) {
            w->Unbind(wxEVT_PAINT, &GridControl::OnGridWindowPaint, this);
            w->Bind(wxEVT_PAINT, &GridControl::OnGridWindowPaint, this);
        }
}

void GridControl::OnGridWindowPaint(wxPaintEvent& event) {
    const wxObject* window = event.GetEventObject();
    paintingHeaderRows_ = GetNumberFrozenRows() > 0 &&
                          (window == GetFrozenRowGridWindow() || window == GetFrozenCornerGridWindow());
    event.Skip();
}

void GridControl::SetMergeCells(int mode) {
    mergeMode_ = mode;
    RecomputeMerges();
}

void GridControl::SetMergeRow(int row, bool merge) {
    if (row < 0) return;
    if (static_cast<std::size_t>(row) >= mergeRows_.size()) mergeRows_.resize(row + 1, false);
    mergeRows_[row] = merge;
    RecomputeMerges();
}

void GridControl::SetMergeCol(int col, bool merge) {
    if (col < 0) return;
    if (static_cast<std::size_t>(col) >= mergeCols_.size()) mergeCols_.resize(col + 1, false);
    mergeCols_[col] = merge;
    RecomputeMerges();
}

std::vector<GridControl::MergedCell> GridControl::GetMergedCells() const {
    return merged_;
}

wxPen GridControl::GetRowGridLinePen(int row) {
    if (row < fixedRows_ - 1)
        for (const auto& m : merged_)
            if (m.rows > 1 && m.row <= row && row < m.row + m.rows - 1) return *wxTRANSPARENT_PEN;
    return wxGrid::GetRowGridLinePen(row);
}

void GridControl::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    if (GetNumberRows() > 0 && GetNumberCols() > 0) {
        const wxRect last = CellToRect(GetNumberRows() - 1, GetNumberCols() - 1);
        const int contentWidth = GetRowLabelSize() + last.GetRight() + 1;
        const int contentHeight = GetColLabelSize() + last.GetBottom() + 1;
        const wxSize least = UiUtil::ScrollBarsLeast(*this);
        if (height >= 0 && contentHeight > height) height = std::max(height, least.y);
        if (width >= 0 && contentWidth > width) width = std::max(width, least.x);
    }
    wxGrid::DoSetSize(x, y, width, height, sizeFlags);
}

wxPen GridControl::GetColGridLinePen(int col) {
    if (paintingHeaderRows_) return *wxTRANSPARENT_PEN;
    return wxGrid::GetColGridLinePen(col);
}

void GridControl::RecomputeMerges() {
    std::vector<MergedCell> next;
    const bool byTable = table_ && (table_->MergedHeaderRows() > 0 || table_->MergesHeaderColumns());
    if (mergeMode_ != 0 || byTable) {
        GridLogic::MergeInput in;
        in.headerRows = std::min(fixedRows_, GetNumberRows());
        in.cols = GetNumberCols();
        in.frozenCols = GetNumberFrozenCols();
        in.text = [this](int r, int c) { return Utf8(GetCellValue(r, c)); };
        in.mergeRow = [this, byTable](int r) {
            if (byTable) return r < table_->MergedHeaderRows();
            return static_cast<std::size_t>(r) < mergeRows_.size() && mergeRows_[r];
        };
        in.mergeCol = [this, byTable](int c) {
            if (byTable) return table_->MergesHeaderColumns();
            return static_cast<std::size_t>(c) < mergeCols_.size() && mergeCols_[c];
        };
        in.hidden = [this](int c) { return !IsColShown(c); };
        for (const auto& s : GridLogic::ComputeHeaderSpans(in))
            next.push_back({s.row, s.col, s.rows, s.cols});
    }
    auto same = [](const MergedCell& a, const MergedCell& b) {
        return a.row == b.row && a.col == b.col && a.rows == b.rows && a.cols == b.cols;
    };
    if (next.size() == merged_.size() && std::equal(next.begin(), next.end(), merged_.begin(), same)) return;
    for (const auto& m : merged_) SetCellSize(m.row, m.col, 1, 1);
    for (const auto& m : next) SetCellSize(m.row, m.col, m.rows, m.cols);
    merged_ = std::move(next);
    if (redraw_) Refresh();
}

// ---- cursor and scrolling -------------------------------------------------

void GridControl::SetRow(int row) {
    if (row < 0 || row >= GetNumberRows() || GetNumberCols() == 0) return;
    int col = std::max(GetGridCursorCol(), fixedCols_);
    if (col >= GetNumberCols()) col = GetNumberCols() - 1;
    if (row < fixedRows_) return;
    SetGridCursor(row, col);
}

void GridControl::SetCol(int col) {
    if (col < 0 || col >= GetNumberCols() || GetNumberRows() == 0) return;
    int row = std::max(GetGridCursorRow(), fixedRows_);
    if (row >= GetNumberRows() || col < fixedCols_) return;
    SetGridCursor(row, col);
}

void GridControl::SetTopRow(int row) {
    if (row < 0 || row >= GetNumberRows()) return;
    int xu = 0, yu = 0, x0 = 0, y0 = 0;
    GetScrollPixelsPerUnit(&xu, &yu);
    GetViewStart(&x0, &y0);
    if (yu <= 0) return;
    const int frozenTop = GetNumberFrozenRows() > 0 ? GetRowTop(GetNumberFrozenRows()) : 0;
    Scroll(x0, std::max(0, (GetRowTop(row) - frozenTop) / yu));
}

void GridControl::SetLeftCol(int col) {
    if (col < 0 || col >= GetNumberCols()) return;
    int xu = 0, yu = 0, x0 = 0, y0 = 0;
    GetScrollPixelsPerUnit(&xu, &yu);
    GetViewStart(&x0, &y0);
    if (xu <= 0) return;
    const int frozenLeft = GetNumberFrozenCols() > 0 ? GetColLeft(GetNumberFrozenCols()) : 0;
    Scroll(std::max(0, (GetColLeft(col) - frozenLeft) / xu), y0);
}

// ---- text -----------------------------------------------------------------

void GridControl::SetHeaderTexts(const std::function<std::string(int row, int col)>& text) {
    const int rows = std::min(fixedRows_, GetNumberRows());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < GetNumberCols(); ++c) SetCellValue(r, c, Wx(text(r, c)));
    for (int r = 0; r < rows; ++r) FitHeaderRow(r);
    RecomputeMerges();
}

void GridControl::FitHeaderRow(int row) {
    // A header text with line breaks needs its lines' height.
    if (row < 0 || row >= std::min(fixedRows_, GetNumberRows()) || !IsRowShown(row)) return;
    int lines = 1;
    for (int c = 0; c < GetNumberCols(); ++c)
        lines = std::max(lines, 1 + static_cast<int>(GetCellValue(row, c).Freq('\n')));
    if (lines < 2) return;
    wxClientDC dc(this);
    dc.SetFont(GetDefaultCellFont());
    const int need = lines * dc.GetCharHeight() + 4;
    if (GetRowSize(row) < need) SetRowSize(row, need);
}

void GridControl::SetRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    if (!on) {
        BeginBatch();
    } else {
        EndBatch();
        ClearAttrCache();
        ForceRefresh();
    }
}

std::string GridControl::GetFontName() const {
    return Utf8(GetDefaultCellFont().GetFaceName());
}

void GridControl::SetFontName(std::string_view face) {
    SetDefaultCellFont(UiUtil::WithFace(GetDefaultCellFont(), face));
}

void GridControl::SetFontSize(double points) {
    if (points <= 0) return;
    const double scale = points / DesignFontPoints;
    if (scale != scale_) {
        // The shown columns keep their design widths at the new size.
        std::vector<int> design(GetNumberCols(), -1);
        for (int c = 0; c < GetNumberCols(); ++c)
            if (IsColShown(c)) design[c] = DesignPixels(GetColSize(c));
        scale_ = scale;
        SetColMinimalAcceptableWidth(ScaledPixels(minColWidth_));
        for (int c = 0; c < GetNumberCols(); ++c)
            if (design[c] >= 0) SetColSize(c, ScaledPixels(design[c]));
    }
    wxFont font = GetDefaultCellFont();
    font.SetFractionalPointSize(points);
    SetDefaultCellFont(font);
    wxClientDC dc(this);
    dc.SetFont(font);
    SetDefaultRowSize(dc.GetCharHeight() + 6, true);
    // Resetting the row sizes must not cut the header texts' lines.
    for (int r = 0; r < fixedRows_; ++r) FitHeaderRow(r);
}

// ---- editor ---------------------------------------------------------------

void GridControl::SetComboListFromItems(ItemList list) {
    comboList_ = GridLogic::JoinComboList(list);
}

wxTextCtrl* GridControl::EditorTextControl() const {
    if (!IsCellEditControlShown() || !textEditor_) return nullptr;
    return textEditor_->Control();
}

std::string GridControl::EditorText() const {
    if (wxTextCtrl* t = EditorTextControl()) return Utf8(t->GetValue());
    if (IsCellEditControlShown() && choiceEditor_)
        if (auto* c = static_cast<FlexChoiceEditor*>(choiceEditor_)->ComboControl())
            return Utf8(c->GetValue());
    return {};
}

void GridControl::SetEditorText(std::string_view text) {
    if (wxTextCtrl* t = EditorTextControl()) {
        t->ChangeValue(Wx(text));
        t->SetInsertionPointEnd();
    }
}

int GridControl::GetEditSelStart() const {
    if (wxTextCtrl* t = EditorTextControl()) {
        long from = 0, to = 0;
        t->GetSelection(&from, &to);
        return static_cast<int>(from);
    }
    return pendingSelStart_ < 0 ? 0 : pendingSelStart_;
}

void GridControl::SetEditSelStart(int start) {
    pendingSelStart_ = std::max(0, start);
    if (wxTextCtrl* t = EditorTextControl()) {
        long len = t->GetLastPosition();
        long from = std::min<long>(start, len);
        t->SetSelection(from, from);
    }
}

int GridControl::GetEditSelLength() const {
    if (wxTextCtrl* t = EditorTextControl()) {
        long from = 0, to = 0;
        t->GetSelection(&from, &to);
        return static_cast<int>(to - from);
    }
    return pendingSelLength_ < 0 ? 0 : pendingSelLength_;
}

void GridControl::SetEditSelLength(int length) {
    pendingSelLength_ = std::max(0, length);
    if (wxTextCtrl* t = EditorTextControl()) {
        long from = 0, to = 0;
        t->GetSelection(&from, &to);
        t->SetSelection(from, std::min<long>(from + length, t->GetLastPosition()));
    }
}

void GridControl::EditCell() {
    if (IsCellEditControlEnabled()) return;
    if (GetGridCursorRow() < 0 || GetGridCursorCol() < 0) return;
    if (!CanEnableCellControl()) return;
    EnableCellEditControl();
}

void GridControl::FinishEdit() {
    if (IsCellEditControlShown()) DisableCellEditControl();
    if (commitPending_) AfterEditDone(pendingRow_, pendingCol_);
}

int GridControl::EditingState() const {
    return IsCellEditControlShown() || committing_ || commitPending_ ? 1 : 0;
}

// ---- sizes ----------------------------------------------------------------

int GridControl::ScaledPixels(int designPixels) const {
    return static_cast<int>(designPixels * scale_ + 0.5);
}

int GridControl::DesignPixels(int pixels) const {
    return static_cast<int>(pixels / scale_ + 0.5);
}

int GridControl::GetDesignColWidth(int col) const {
    if (col < 0 || col >= GetNumberCols()) return 0;
    auto it = hiddenColWidths_.find(col);
    if (it != hiddenColWidths_.end()) return it->second;
    return DesignPixels(GetColSize(col));
}

void GridControl::SetDesignColWidth(int col, int pixels) {
    if (col < 0 || col >= GetNumberCols() || pixels < 0) return;
    if (!IsColShown(col)) {
        hiddenColWidths_[col] = pixels;
        return;
    }
    SetColSize(col, ScaledPixels(pixels));
}

int GridControl::GetDesignRowHeight(int row) const {
    if (row < 0 || row >= GetNumberRows()) return 0;
    return DesignPixels(GetRowSize(row));
}

void GridControl::SetDesignRowHeight(int row, int pixels) {
    if (row < 0 || row >= GetNumberRows() || pixels < 0) return;
    SetRowSize(row, ScaledPixels(pixels));
}

void GridControl::SetMinDesignColWidth(int pixels) {
    minColWidth_ = std::max(0, pixels);
    SetColMinimalAcceptableWidth(ScaledPixels(minColWidth_));
}

void GridControl::SetColHeaderAlignment(int col, int flexAlign) {
    if (col < 0 || col >= GetNumberCols()) return;
    int h, v;
    FlexAlignToWx(flexAlign, h, v);
    for (int r = 0; r < std::min(fixedRows_, GetNumberRows()); ++r) SetCellAlignment(r, col, h, v);
}

void GridControl::SetColDataAlignment(int col, int flexAlign) {
    if (col < 0 || col >= GetNumberCols()) return;
    int h, v;
    FlexAlignToWx(flexAlign, h, v);
    for (int r = fixedRows_; r < GetNumberRows(); ++r) SetCellAlignment(r, col, h, v);
}

void GridControl::AutoSizeColumns(int first, int last, bool equal, int extraPixels) {
    if (last < 0 || last >= GetNumberCols()) last = GetNumberCols() - 1;
    first = std::max(0, first);
    int widest = 0;
    for (int c = first; c <= last; ++c) {
        if (!IsColShown(c)) continue;
        AutoSizeColumn(c, false);
        SetColSize(c, GetColSize(c) + ScaledPixels(extraPixels));
        widest = std::max(widest, GetColSize(c));
    }
    if (equal)
        for (int c = first; c <= last; ++c)
            if (IsColShown(c)) SetColSize(c, widest);
}

int GridControl::NeededWidth(wxDC& dc, int row, int col) const {
    if (!IsRowShown(row) || !IsColShown(col)) return 0;
    int spanRows = 1, spanCols = 1;
    GetCellSize(row, col, &spanRows, &spanCols);
    if (spanRows < 1 || spanCols != 1) return 0;
    return TextWidth(dc, row, col);
}

int GridControl::TextWidth(wxDC& dc, int row, int col) const {
    const wxFont font = GetCellFont(row, col);
    if (!dc.GetFont().IsSameAs(font)) dc.SetFont(font);
    return TextWidth(dc, GetCellValue(row, col));
}

int GridControl::TextWidth(wxDC& dc, const wxString& text) const {
    constexpr int kMargin = 8;
    int needed = kMargin;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            needed = std::max(needed, MeasureText(dc, text.Mid(start, end - start)).x + kMargin);
        start = end + 1;
    }
    return needed;
}

void GridControl::WidenColumnsToRows(int first, int last) {
    wxClientDC dc(GetGridWindow());
    for (int c = 0; c < GetNumberCols(); ++c) {
        int needed = 0;
        for (int r = std::max(0, first); r <= last && r < GetNumberRows(); ++r)
            needed = std::max(needed, NeededWidth(dc, r, c));
        if (needed > GetColSize(c)) SetColSize(c, needed);
    }
    // A title merged across columns: the last shown column of its span
    // takes what the span lacks.
    for (int r = std::max(0, first); r <= last && r < GetNumberRows(); ++r) {
        if (!IsRowShown(r)) continue;
        for (int c = 0; c < GetNumberCols(); ++c) {
            int spanRows = 1, spanCols = 1;
            GetCellSize(r, c, &spanRows, &spanCols);
            if (spanRows < 1 || spanCols < 2) continue;
            int room = 0, lastShown = -1;
            for (int k = c; k < c + spanCols && k < GetNumberCols(); ++k)
                if (IsColShown(k)) {
                    room += GetColSize(k);
                    lastShown = k;
                }
            const int needed = lastShown < 0 ? 0 : TextWidth(dc, r, c);
            if (needed > room) SetColSize(lastShown, GetColSize(lastShown) + needed - room);
        }
    }
}

void GridControl::WidenColumnsToCells(const std::vector<std::pair<int, int>>& cells) {
    if (cells.empty()) return;
    wxClientDC dc(GetGridWindow());
    for (auto [row, col] : cells) {
        if (row < 0 || row >= GetNumberRows() || col < 0 || col >= GetNumberCols()) continue;
        const int needed = NeededWidth(dc, row, col);
        if (needed > GetColSize(col)) SetColSize(col, needed);
    }
}

void GridControl::WidenColumnToTexts(int col, const std::vector<std::string>& texts) {
    if (col < 0 || col >= GetNumberCols() || !IsColShown(col) || texts.empty()) return;
    wxClientDC dc(GetGridWindow());
    dc.SetFont(GetCellFont(std::min(fixedRows_, std::max(0, GetNumberRows() - 1)), col));
    int needed = 0;
    for (const std::string& text : texts) needed = std::max(needed, TextWidth(dc, Wx(text)));
    if (needed > GetColSize(col)) SetColSize(col, needed);
}

// ---- visibility -----------------------------------------------------------

bool GridControl::IsRowInView(int row) const {
    if (row < 0 || row >= GetNumberRows() || !IsRowShown(row)) return false;
    if (row < GetNumberFrozenRows()) return true;
    int col = GetFirstFullyVisibleColumn();
    if (col < 0) col = 0;
    return GetNumberCols() > 0 && IsVisible(row, col, false);
}

bool GridControl::IsColInView(int col) const {
    if (col < 0 || col >= GetNumberCols() || !IsColShown(col)) return false;
    if (col < GetNumberFrozenCols()) return true;
    int row = GetFirstFullyVisibleRow();
    if (row < 0) row = 0;
    return GetNumberRows() > 0 && IsVisible(row, col, false);
}

void GridControl::SetRowHidden(int row, bool hidden) {
    if (row < 0 || row >= GetNumberRows()) return;
    if (hidden)
        HideRow(row);
    else
        ShowRow(row);
    EnsureDataCursor();
}

void GridControl::SetColHidden(int col, bool hidden) {
    if (col < 0 || col >= GetNumberCols() || hidden == !IsColShown(col)) return;
    if (hidden) {
        hiddenColWidths_[col] = DesignPixels(GetColSize(col));
        // Merged cells over this column are split before it goes.
        for (const auto& m : merged_) SetCellSize(m.row, m.col, 1, 1);
        merged_.clear();
        HideCol(col);
    } else {
        const int width = hiddenColWidths_[col];
        hiddenColWidths_.erase(col);
        ShowCol(col);
        SetColSize(col, ScaledPixels(width));
    }
    RecomputeMerges();
    EnsureDataCursor();
}

// ---- selection ------------------------------------------------------------

std::vector<int> GridControl::SelectedRows() const {
    std::vector<GridLogic::Block> blocks;
    for (const auto& b : GetSelectedBlocks()) blocks.push_back({b.GetTopRow(), b.GetBottomRow()});
    std::vector<int> rows = GridLogic::SelectedRows(blocks, GetGridCursorRow());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < fixedRows_; }),
               rows.end());
    return rows;
}

bool GridControl::IsRowSelected(int row) const {
    auto rows = SelectedRows();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

void GridControl::SetRowSelected(int row, bool selected) {
    if (row < fixedRows_ || row >= GetNumberRows()) return;
    if (selected)
        SelectRow(row, true);
    else
        DeselectRow(row);
}

int GridControl::SelectedRowCount() const {
    return static_cast<int>(SelectedRows().size());
}

int GridControl::SelectedRowAt(int i) const {
    auto rows = SelectedRows();
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? rows[i] : -1;
}

void GridControl::SetDragDriver(DragDriver driver) {
    dragDriver_ = std::move(driver);
}

void GridControl::DragSelectedRows() {
    if (inDrag_) return;
    if (hooks_.dragStarting && hooks_.dragStarting() == DragEffect::None) return;
    inDrag_ = true;
    wxDragResult result;
    if (dragDriver_) {
        result = dragDriver_(*this);
    } else {
        FlexDataObject data;
        const char marker = 1;
        data.SetData(1, &marker);
        wxDropSource source(data, this);
        result = source.DoDragDrop(wxDrag_AllowMove);
    }
    inDrag_ = false;
    if (hooks_.dragEnded)
        hooks_.dragEnded(result == wxDragCopy   ? DragEffect::Copy
                         : result == wxDragMove ? DragEffect::Move
                                                : DragEffect::None);
}

std::vector<wxWindow*> GridControl::CellWindows() const {
    std::vector<wxWindow*> windows;
    for (wxWindow* w : {static_cast<wxWindow*>(GetGridWindow()), static_cast<wxWindow*>(GetFrozenRowGridWindow()),
                        static_cast<wxWindow*>(GetFrozenColGridWindow()),
                        static_cast<wxWindow*>(GetFrozenCornerGridWindow())})
        if (w) windows.push_back(w);
    return windows;
}

void GridControl::ArmRowDrag() {
    if (inDrag_) return;
    DisarmRowDrag();
    dragArmed_ = true;
    dragPressAt_ = wxGetMousePosition();
    // The pointer's events go to the cell window that took the press; ours
    // run before the grid's own handling of them.
    dragWatched_ = CellWindows();
    for (wxWindow* w : dragWatched_) {
        w->Bind(wxEVT_MOTION, &GridControl::OnArmedMouse, this);
        w->Bind(wxEVT_LEFT_UP, &GridControl::OnArmedMouse, this);
    }
}

void GridControl::StartRowDrag() {
    if (inDrag_) return;
    ArmRowDrag();
    dragSpent_ = true;
    DragSelectedRows();
}

void GridControl::DisarmRowDrag() {
    dragArmed_ = false;
    dragSpent_ = false;
    for (wxWindow* w : dragWatched_) {
        w->Unbind(wxEVT_MOTION, &GridControl::OnArmedMouse, this);
        w->Unbind(wxEVT_LEFT_UP, &GridControl::OnArmedMouse, this);
    }
    dragWatched_.clear();
}

void GridControl::OnArmedMouse(wxMouseEvent& event) {
    if (!dragArmed_) {
        event.Skip();
        return;
    }
    // The press was the screen's, so is its release; the grid never saw it.
    if (event.GetEventType() == wxEVT_LEFT_UP) {
        DisarmRowDrag();
        return;
    }
    // A move without the button: the release went elsewhere (to the drag).
    if (!event.LeftIsDown()) {
        DisarmRowDrag();
        event.Skip();
        return;
    }
    // A toolkit drag that ended before the release (it could not take the
    // pointer on a busy display) hands the rest of the gesture back here;
    // passed on, those moves would select from the cursor to the pointer.
    if (dragSpent_) return;
    auto* window = static_cast<wxWindow*>(event.GetEventObject());
    const wxPoint moved = window->ClientToScreen(event.GetPosition()) - dragPressAt_;
    int dx = wxSystemSettings::GetMetric(wxSYS_DRAG_X, this);
    int dy = wxSystemSettings::GetMetric(wxSYS_DRAG_Y, this);
    if (dx <= 0) dx = 4;
    if (dy <= 0) dy = 4;
    if (std::abs(moved.x) < dx && std::abs(moved.y) < dy) return;
    dragSpent_ = true;
    // Started from within the move's own handling: the toolkit begins a drag
    // only while it is handling a pointer event.
    DragSelectedRows();
}

DragEffect GridControl::RaiseDrop(int x, int y, DragEffect offered) {
    wxPoint p = CalcUnscrolledPosition(wxPoint(x, y));
    wxGridCellCoords cell = XYToCell(p);
    mouseRow_ = cell.GetRow();
    mouseCol_ = cell.GetCol();
    return hooks_.dropped ? hooks_.dropped(mouseRow_, mouseCol_, offered) : offered;
}

// ---- cell ranges ----------------------------------------------------------

void GridControl::ClampRange(int& row1, int& col1, int& row2, int& col2) const {
    if (row1 > row2) std::swap(row1, row2);
    if (col1 > col2) std::swap(col1, col2);
    row1 = std::max(row1, 0);
    col1 = std::max(col1, 0);
    row2 = std::min(row2, GetNumberRows() - 1);
    col2 = std::min(col2, GetNumberCols() - 1);
}

template <class F>
void GridControl::ForRange(int row1, int col1, int row2, int col2, F f) {
    ClampRange(row1, col1, row2, col2);
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c) f(r, c);
    if (redraw_) Refresh();
}

void GridControl::SetCellRangeAlignment(int row1, int col1, int row2, int col2, int flexAlign) {
    int h, v;
    FlexAlignToWx(flexAlign, h, v);
    ForRange(row1, col1, row2, col2, [&](int r, int c) { SetCellAlignment(r, c, h, v); });
}

void GridControl::SetCellPicture(int row, int col, const wxBitmap* picture) {
    if (picture && picture->IsOk())
        pictures_[{row, col}] = *picture;
    else
        pictures_.erase({row, col});
}

void GridControl::SetCellRangePicture(int row1, int col1, int row2, int col2, const wxBitmap* picture) {
    ForRange(row1, col1, row2, col2, [&](int r, int c) { SetCellPicture(r, c, picture); });
}

void GridControl::SetCellRangePictureAlignment(int row1, int col1, int row2, int col2, int flexAlign) {
    ForRange(row1, col1, row2, col2, [&](int r, int c) { pictureAlign_[{r, c}] = flexAlign; });
}

void GridControl::SetCellRangeBackColor(int row1, int col1, int row2, int col2, const wxColour& colour) {
    ForRange(row1, col1, row2, col2, [&](int r, int c) { SetCellBackgroundColour(r, c, colour); });
}

void GridControl::SetCellRangeForeColor(int row1, int col1, int row2, int col2, const wxColour& colour) {
    ForRange(row1, col1, row2, col2, [&](int r, int c) { SetCellTextColour(r, c, colour); });
}

void GridControl::SetCellRangeChecked(int row1, int col1, int row2, int col2, int state) {
    ForRange(row1, col1, row2, col2, [&](int r, int c) {
        if (state == 1 || state == 2)
            checked_[{r, c}] = state;
        else
            checked_.erase({r, c});
    });
}

int GridControl::GetCellChecked(int row, int col) const {
    auto it = checked_.find({row, col});
    return it == checked_.end() ? 0 : it->second;
}

const wxBitmap* GridControl::GetCellPicture(int row, int col) const {
    if (table_) return table_->Picture(row, col);
    auto it = pictures_.find({row, col});
    return it == pictures_.end() ? nullptr : &it->second;
}
