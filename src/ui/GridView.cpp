#include "ui/GridView.h"

#include <wx/clipbrd.h>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <set>
#include <vector>

#include "language/Language.h"
#include "ui/GridParts.h"
#include "ui/GridTable.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

using namespace GridView;

void AppendGridViewMenu(wxMenu& menu, bool rowCommands) {
    GridParts::AppendClipboardItems(menu, rowCommands);
    menu.AppendSeparator();
    menu.Append(GridViewPanel::ID_AUTO_GRID_WIDTH, "&Auto Grid Width");
}

GridClipboardKey ClipboardKeyOf(const wxKeyEvent& event) {
    const bool ctrl = event.ControlDown();
    const int key = event.GetKeyCode();
    if (ctrl && (key == 'C' || key == WXK_INSERT)) return GridClipboardKey::Copy;
    if (ctrl && key == 'V') return GridClipboardKey::Paste;
    if (ctrl && key == 'Y') return GridClipboardKey::RowCopy;
    if (ctrl && key == 'T') return GridClipboardKey::RowPaste;
    if (event.ShiftDown() && key == WXK_INSERT) return GridClipboardKey::Paste;
    return GridClipboardKey::None;
}

const wxBitmap& GridPlayPicture() {
    static const wxBitmap picture = GridParts::DrawCellPicture(
        [](wxDC& dc) {
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxBLACK_BRUSH);
            const wxPoint triangle[] = {{3, 1}, {10, 6}, {3, 11}};
            dc.DrawPolygon(3, triangle);
        },
        false);
    return picture;
}

// ---- GridViewControl -------------------------------------------------------------

GridViewControl::GridViewControl(const ViewSpec& spec, CloneImage& image) : model_(spec, image) {}

GridViewControl::GridViewControl(const ViewSpec& spec) : model_(spec) {}

GridViewControl::~GridViewControl() {
    *alive_ = nullptr;
    if (table_) table_->Forget();
}

void GridViewControl::AttachGrid(GridControl& grid) {
    grid_ = &grid;
    table_ = new GridTable(*this);
    model_.TrackChanges();
    grid_->ShowTable(table_);
    grid_->Reshape();
    // A grid that goes first takes its table with it.
    grid_->Bind(wxEVT_DESTROY, [this, alive = alive_](wxWindowDestroyEvent& e) {
        e.Skip();
        if (!*alive || e.GetEventObject() != grid_) return;
        grid_ = nullptr;
        table_ = nullptr;
    });
    GridHooks& hooks = grid_->Hooks();
    hooks.editStarting = [this](int row, int col) { return StartEdit(row, col); };
    hooks.editorChar = [this](int row, int col, int typed) {
        const std::string text = grid_->EditorText();
        const auto key = static_cast<char32_t>(typed);
        const KeyFilter filtered =
            model_.FilterKey(col, key, {text, grid_->GetEditSelStart(), grid_->GetEditSelLength(), row});
        if (filtered.replaceText) grid_->SetEditorText(*filtered.replaceText);
        // A character the cell refused is said; keys that only end or move
        // the edit are not characters.
        if (filtered.key == 0 && !filtered.replaceText && !filtered.quiet && key >= 0x20 && key != 0x7F &&
            model_.IsDataRow(row)) {
            keyRefused_ = true;
            ShowNote(RefusedKeyNote(ColumnName(col), key, model_.Takes(row, col)));
        }
        return static_cast<int>(filtered.key);
    };
    // The grid reports the end of an edit once the cell holds the editor's text.
    hooks.editEnded = [this](int row, int col) {
        if (model_.IsDataRow(row)) EndEdit(row, col);
    };
    // A double click that ran an action is not the grid's any more.
    hooks.doubleClicked = [this](int row, int col) { return Gesture(Gesture::DoubleClick, row, col); };
    hooks.clicked = [this](int row, int col) {
        if (model_.IsDataRow(row) && model_.ActionOf(col, Gesture::Click) != CellAction::None)
            Gesture(Gesture::Click, row, col);
    };
}

bool GridViewControl::StartEdit(int row, int col) {
    EditStart start = model_.BeginEdit(row, col);
    if (!start.allowed) {
        NoteNoInput(row, col);
        return false;
    }
    keyRefused_ = false;
    ClearNote();
    if (start.stepFirst) {
        // The step makes the value the editor starts from.
        model_.CycleCell(row, col);
        ShowRowFromModel(row);
        CellsChanged({row}, col, false);
        start = model_.BeginEdit(row, col);
    }
    editBefore_ = model_.Text(row, col);
    grid_->SetEditorBackColor(*wxWHITE);
    if (model_.Column(col).kind == CellKind::Text) {
        // Only a text of the view's own goes into the cell: the cell may hold
        // an edit that is not committed yet.
        if (start.text != model_.Text(row, col)) model_.SetText(row, col, start.text);
        grid_->SetEditMaxLength(start.maxLength);
        grid_->SetEditSelStart(0);
        grid_->SetEditSelLength(static_cast<int>(start.text.size()));
    } else {
        grid_->SetComboList(start.comboList);
    }
    return true;
}

void GridViewControl::EndEdit(int row, int col) {
    // The editor left its text in the model's cell.
    const std::string before = std::exchange(editBefore_, {});
    const std::string typed = model_.Text(row, col);
    const bool stored = model_.CommitEdit(row, col);
    ShowCommittedRows(row, col);
    // An entry refused or changed is said. A key refused during the edit
    // stays said when the entry was taken as typed, or when nothing but
    // refused keys was typed and the cell kept its value.
    const std::string shown = model_.Text(row, col);
    const bool onlyRefusedKeys = keyRefused_ && SameEntry(typed, "") && SameEntry(before, shown);
    const std::string note =
        onlyRefusedKeys ? std::string() : CommitNote(ColumnName(col), typed, before, shown, model_.Takes(row, col));
    if (!note.empty())
        ShowNote(note);
    else if (!keyRefused_)
        ClearNote();
    if (stored) CellsChanged({row}, col, true);
}

std::string GridViewControl::ColumnName(int col) const {
    std::string name;
    std::string last;
    for (int r = 0; r < model_.HeaderRows(); ++r) {
        std::string text = model_.DisplayText(r, col);
        std::replace(text.begin(), text.end(), '\n', ' ');
        while (!text.empty() && text.back() == ' ') text.pop_back();
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        // Equal header texts are one merged cell.
        if (text.empty() || text == last) continue;
        if (!name.empty()) name += ' ';
        name += text;
        last = text;
    }
    return name;
}

wxStatusBar* GridViewControl::NoteBar() const {
    for (wxWindow* w = grid_; w; w = w->GetParent())
        if (auto* frame = dynamic_cast<wxFrame*>(w); frame && frame->GetStatusBar()) return frame->GetStatusBar();
    return nullptr;
}

void GridViewControl::ShowNote(const std::string& note) {
    wxStatusBar* bar = NoteBar();
    if (!bar || note.empty()) return;
    const wxString shown = bar->GetStatusText(0);
    if (shownNote_.empty() || shown != wxString::FromUTF8(shownNote_)) replacedStatus_ = shown;
    bar->SetStatusText(wxString::FromUTF8(note), 0);
    shownNote_ = note;
}

void GridViewControl::ClearNote() {
    if (shownNote_.empty()) return;
    if (wxStatusBar* bar = NoteBar(); bar && bar->GetStatusText(0) == wxString::FromUTF8(shownNote_))
        bar->SetStatusText(replacedStatus_, 0);
    shownNote_.clear();
}

bool GridViewControl::NoteNoInput(int row, int col) {
    const std::string why = model_.WhyNoInput(row, col);
    if (why.empty()) return false;
    ShowNote(why);
    return true;
}

void GridViewControl::ShowHeaderIn(int rid) {
    std::vector<std::vector<std::string>> header(static_cast<std::size_t>(model_.HeaderRows()));
    for (int r = 0; r < model_.HeaderRows(); ++r) {
        std::vector<std::string> bases;
        for (int c = 0; c < model_.Cols(); ++c) bases.push_back(model_.Text(r, c));
        header[static_cast<std::size_t>(r)] = LangTable::ApplyTextTable(rid, bases);
    }
    ShowHeader(std::move(header));
    ScreenTranslation::ApplyGridFace(*grid_);
}

void GridViewControl::ShowShape() {
    if (grid_) grid_->Reshape();
}

void GridViewControl::ShowHeader(std::vector<std::vector<std::string>> texts) {
    model_.SetShownHeader(std::move(texts));
    if (grid_) grid_->HeaderChanged();
}

void GridViewControl::RefreshGrid() {
    model_.Refresh();
    grid_->SetRedraw(false);
    bool hiddenChanged = false;
    for (int c = 0; c < model_.Cols(); ++c) {
        const bool hidden = model_.IsColumnHidden(c);
        if (grid_->IsColShown(c) != hidden) continue;
        hiddenChanged = true;
        grid_->SetColHidden(c, hidden);
    }
    for (int r = model_.HeaderRows(); r < model_.Rows(); ++r) RowShown(r);
    // Columns shown or hidden anew are fitted to every row, the cells just
    // changed among them: the columns are measured once.
    const auto changed = model_.TakeChangedCells();
    if (hiddenChanged)
        ColumnsShownChanged();
    else
        CellsShown(changed);
    grid_->SetRedraw(true);
}

void GridViewControl::RefreshRow(int row) {
    model_.RefreshRow(row);
    ShowRowFromModel(row);
}

const wxBitmap* GridViewControl::PictureOf(int, int col, const std::string& text) const {
    if (model_.Column(col).kind != CellKind::Check) return nullptr;
    return text.empty() || text == "-" ? nullptr : &UiUtil::TickPicture();
}

void GridViewControl::ShowRows(int first, int last) {
    for (int r = first; r <= last; ++r) RowShown(r);
    // What the rows show now, a view's own texts (captions in the language) included.
    CellsShown(model_.TakeChangedCells());
    grid_->RefreshRows(first, last);
}

void GridViewControl::WidenColumnsToLists() {
    for (int c = 0; c < model_.Cols(); ++c) {
        if (model_.Column(c).kind != CellKind::DropDown) continue;
        std::vector<std::string> texts;
        for (const ST_DISPDATA& row : ListRows(model_.ShownList(c)))
            if (row.text) texts.emplace_back(row.text);
        grid_->WidenColumnToTexts(c, texts);
    }
}

void GridViewControl::ShowRowFromModel(int row) {
    ShowRows(row, row);
}

void GridViewControl::ShowRowsFromModel() {
    ShowRows(model_.HeaderRows(), model_.Rows() - 1);
}

void GridViewControl::ShowCommittedRows(int row, int col) {
    ShowRowFromModel(row);
    for (int follower : model_.FollowingRows(row, col)) ShowRowFromModel(follower);
}

std::vector<int> GridViewControl::SelectedDataRows() const {
    auto rows = GridParts::SelectedRowsIn(*grid_, model_.HeaderRows(), model_.Rows());
    if (rows.empty() && model_.IsDataRow(grid_->GetRow())) rows.push_back(grid_->GetRow());
    return rows;
}

bool GridViewControl::RunAction(int action, int row, int col) {
    switch (action) {
        case CellAction::Own:
        case CellAction::GridList:
            return false;
        case CellAction::Edit:
            GridParts::EditCellAt(*grid_, row, col);
            return true;
        case CellAction::Cycle:
        case CellAction::Toggle: {
            std::vector<int> stepped;
            for (int r : SelectedDataRows()) {
                if (model_.CycleCell(r, col)) stepped.push_back(r);
                ShowRowFromModel(r);
            }
            if (!stepped.empty()) CellsChanged(stepped, col, false);
            return true;
        }
        default:
            return true;
    }
}

bool GridViewControl::Gesture(GridView::Gesture gesture, int row, int col) {
    if (!model_.IsDataRow(row) || col < 0 || col >= model_.Cols()) return false;
    const int action = model_.ActionOf(col, gesture);
    // A cell that takes no input says why instead of doing nothing.
    if (action != CellAction::None && NoteNoInput(row, col)) return true;
    // A click on another cell ends an edit, but the grid reports that end
    // on the next turn of the event loop: it is stored before the action
    // (which may open a dialog) starts. A key gesture comes a turn later.
    if (action != CellAction::None && (gesture == Gesture::Click || gesture == Gesture::DoubleClick))
        grid_->FinishEdit();
    if (gesture == Gesture::Enter && action == CellAction::GridList &&
        model_.Column(col).kind == CellKind::DropDown) {
        GridParts::EditCellAt(*grid_, row, col);  // the grid edits the cell with its drop-down list
        return true;
    }
    return RunAction(action, row, col);
}

bool GridViewControl::GestureKey(const wxKeyEvent& event) {
    if (event.ControlDown()) return false;
    const int key = event.GetKeyCode();
    const int row = grid_->GetRow(), col = grid_->GetCol();
    if (key == WXK_SPACE) return Gesture(Gesture::Space, row, col);
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) return Gesture(Gesture::Enter, row, col);
    return false;
}

// ---- GridViewPanel ----------------------------------------------------------------------

namespace {

// The views open now: a change of language shows each of them in the new one.
std::set<GridViewPanel*>& OpenViews() {
    static std::set<GridViewPanel*> views;
    return views;
}

void ListenToLanguage() {
    static bool listening = false;
    if (listening) return;
    listening = true;
    Lang::AddLanguageListener([] {
        for (GridViewPanel* view : std::vector<GridViewPanel*>(OpenViews().begin(), OpenViews().end()))
            if (OpenViews().count(view)) view->Retranslate();
    });
}

}  // namespace

// A column too narrow for a text it shows now grows to it: a width kept from
// shorter texts (another language, a shorter value) cuts nothing. A column
// wide enough keeps the width it has, and only texts that changed are
// measured.
void GridViewPanel::CellsShown(const std::vector<std::pair<int, int>>& changed) {
    grid_->WidenColumnsToCells(changed);
}

namespace {

// The tone and signalling views' grid: the titles of the two upper header
// rows join their equal neighbours, every text sits in the middle.
ViewSpec WithViewLook(ViewSpec spec) {
    spec.mergedHeaderRows = 2;
    spec.mergeHeaderColumns = true;
    spec.headerAlign = spec.dataAlign = CellAlign::Centre;
    return spec;
}

}  // namespace

GridViewPanel::GridViewPanel(wxWindow* parent, const ViewSpec& spec, CloneImage& image, int gridId,
                     std::string section, int formId, GridViewOptions options)
    : wxPanel(parent, wxID_ANY),
      GridViewControl(WithViewLook(spec), image),
      gridId_(gridId),
      section_(std::move(section)),
      formId_(formId),
      options_(options) {
    AttachGrid(*GridParts::FillWithGrid(this, gridId));
    Setup();
    RefreshGrid();
    ListenToLanguage();
    OpenViews().insert(this);
}

GridViewPanel::~GridViewPanel() {
    OpenViews().erase(this);
    SaveWidths();
}

void GridViewPanel::Retranslate() {
    ShowHeader();
    RefreshGrid();
}

void GridViewPanel::ShowHeader() {
    // The header in the language, under the one RID of the form's grid.
    ShowHeaderIn(MakeRID(0, formId_, gridId_));
    if (options_.widenToHeaders) grid_->WidenColumnsToRows(0, model_.HeaderRows() - 1);
    WidenColumnsToLists();
}

void GridViewPanel::SaveWidths() {
    if (widthsSaved_ || !grid_) return;
    widthsSaved_ = true;
    WindowPlacement::SaveGridWidths(*grid_, section_);
}

void GridViewPanel::Setup() {
    grid_->SetRedraw(false);
    grid_->SetFontSize(8.25 * WindowPlacement::LoadFontSize());
    std::vector<WindowPlacement::WidthDefault> widths;
    for (auto [generation, width] : model_.DefaultWidths()) widths.push_back({generation, width});
    WindowPlacement::LoadGridWidths(*grid_, section_, widths);
    for (int r = 1; r < model_.HeaderRows(); ++r) grid_->SetDesignRowHeight(r, grid_->GetDesignRowHeight(0));
    grid_->SetRedraw(true);
    ShowHeader();

    GridHooks& hooks = grid_->Hooks();
    hooks.selectionChanged = [this](int, int) { TellColumnHelp(); };
    hooks.pressing = [this](const GridPress& press) {
        TellColumnHelp();
        // A press on the number of a selected row keeps the selection; moved
        // on with the button held, it drags the selected rows.
        if (press.button == 1 && !press.modified && IsDragSource() && press.col == 0 &&
            model_.IsDataRow(press.row) && grid_->IsRowSelected(press.row)) {
            grid_->ArmRowDrag();
            return true;
        }
        return false;
    };
    hooks.dragStarting = [this] {
        OnStartDrag();
        return DragEffect::CopyOrMove;
    };
    hooks.dropped = [this](int row, int col, DragEffect offered) { return OnDrop(row, col, offered); };
    grid_->Bind(wxEVT_KEY_DOWN, &GridViewPanel::OnGridKey, this);
    // Auto Grid Width goes on to the window, which fits all its grids.
    GridParts::BindContextMenu(*grid_, *this,
                               [this](wxMenu& menu) { AppendGridViewMenu(menu, options_.rowCommands); });
    GridParts::BindClipboardCommands(
        *this, {[this] { RowCopy(); }, [this] { RowPaste(); }, [this] { Copy(); }, [this] { Paste(); }});
}

void GridViewPanel::AddAboveGrid(wxSizer* controls) {
    GetSizer()->Insert(0, controls, 0);
    for (wxSizerItem* item : controls->GetChildren())
        if (wxWindow* window = item->GetWindow()) window->MoveBeforeInTabOrder(grid_);
}

void GridViewPanel::TellColumnHelp() {
    if (!columnHelp_ || !grid_->IsShownOnScreen()) return;
    wxWindow* focus = wxWindow::FindFocus();
    if (focus != grid_ && !grid_->IsDescendant(focus)) return;
    columnHelp_(gridId_, std::max(0, grid_->GetCol()));
}

// A column shown again fits the texts it took meanwhile; a heading that
// shared a merged cell with a column now hidden stands alone.
void GridViewPanel::ColumnsShownChanged() {
    grid_->WidenColumnsToRows(0, model_.Rows() - 1);
}

void GridViewPanel::CommitAllCells() {
    grid_->SetRedraw(false);
    model_.CommitChangedCells();
    ShowRowsFromModel();
    grid_->SetRedraw(true);
}

void GridViewPanel::OnGridKey(wxKeyEvent& event) {
    // Keys of an open editor are the grid's: Enter ends the edit.
    if (grid_->IsCellEditControlShown()) {
        event.Skip();
        return;
    }
    const int row = grid_->GetRow(), col = grid_->GetCol();
    const bool ctrl = event.ControlDown();
    const int key = event.GetKeyCode();
    if (key == WXK_TAB && !event.AltDown()) {
        // Tab, Shift+Tab and Ctrl+Tab leave the grid for the next (previous)
        // control, as from any other control: the arrows move between the
        // cells, and the window's buttons stay in reach of the keyboard.
        grid_->Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    switch (ClipboardKeyOf(event)) {
        case GridClipboardKey::Copy:
            return Copy();
        case GridClipboardKey::Paste:
            return Paste();
        case GridClipboardKey::RowCopy:
            if (options_.rowCommands) RowCopy();
            return;
        case GridClipboardKey::RowPaste:
            if (options_.rowCommands) RowPaste();
            return;
        case GridClipboardKey::None:
            break;
    }
    if (!model_.IsDataRow(row) || ctrl) {
        event.Skip();
        return;
    }
    if (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (!GestureKey(event)) event.Skip();
        return;
    }
    if (key == WXK_F2 && model_.BeginEdit(row, col).allowed) {
        grid_->EditCell();
        return;
    }
    event.Skip();
}

namespace {
bool ReadClipboard(std::string& text) {
    if (!wxTheClipboard->Open()) return false;
    wxTextDataObject data;
    const bool ok = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
    if (ok) wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    text = data.GetText().utf8_string();
    return ok;
}
void WriteClipboard(const std::string& text) {
    if (text.empty() || !wxTheClipboard->Open()) return;
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    wxTheClipboard->Close();
}
}  // namespace

void GridViewPanel::Copy() {
    if (grid_->GetCol() == 0) return RowCopy();
    if (!model_.IsDataRow(grid_->GetRow())) return;
    WriteClipboard(model_.CopyCellText(grid_->GetRow(), grid_->GetCol()));
}

void GridViewPanel::Paste() {
    if (grid_->GetCol() == 0) return RowPaste();
    const int row = grid_->GetRow(), col = grid_->GetCol();
    std::string text;
    if (!model_.IsDataRow(row) || !ReadClipboard(text)) return;
    model_.PasteCell(row, col, text);
    model_.RefreshRow(row);
    ShowCommittedRows(row, col);
}

void GridViewPanel::RowCopy() {
    WriteClipboard(model_.CopyRows(SelectedDataRows()));
}

void GridViewPanel::RowPaste() {
    std::string text;
    if (!ReadClipboard(text) || text.empty()) return;
    grid_->SetRedraw(false);
    model_.PasteRows(text, grid_->GetRow(), SelectedDataRows());
    ShowRowsFromModel();
    grid_->SetRedraw(true);
    grid_->Refresh();
}

void GridViewPanel::AutoGridWidth(int digitRows) {
    if (digitRows > 0) {
        grid_->Table()->SetDigitRows(digitRows);
        grid_->HeaderChanged();
    }
    grid_->AutoSizeColumns(0, -1);
    if (digitRows > 0) {
        grid_->Table()->SetDigitRows(0);
        grid_->HeaderChanged();
    }
}

void GridViewPanel::OnStartDrag() {}

DragEffect GridViewPanel::OnDrop(int, int, DragEffect offered) {
    return offered;
}
