/*
 * Lays a screen out as two nested splitters, an outer one of four rows and an inner one of two
 * columns in its second row, and handles the keys that lead between the panes. A splitter keeps
 * the wanted size of a row or column (ideal) apart from the one in force (current). Drags, frame
 * resizes and the showing or hiding of a row adjust the wanted sizes, and RecalcLayout then works
 * out the current ones and places the pane windows by them. F1 and help events share one path to
 * the help hook.
 */
#include "help/HelpFrame.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "help/HelpMap.h"
#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/HelpKeys.h"
#include "ui/UiHooks.h"

// ---- the splitter --------------------------------------------------------------

HelpSplitter::HelpSplitter(wxWindow* parent, wxWindowID id, int rows, int cols)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      rows_(std::max(1, rows)),
      cols_(std::max(1, cols)),
      panes_(rows_.size() * cols_.size(), nullptr) {
    Bind(wxEVT_SIZE, &HelpSplitter::OnSize, this);
    Bind(wxEVT_PAINT, &HelpSplitter::OnPaint, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_LEAVE_WINDOW})
        Bind(type, &HelpSplitter::OnMouse, this);
    // wxWidgets expects a window that captures the mouse to handle the loss of the capture. The
    // drag is dropped and the sizes stay as they were, since only a button release applies them.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { dragging_ = NoHit; });
}

// Only records the window, row after row in one flat vector: with two columns, row 1, column 0 is
// slot 2. The pane gets its place and visibility at the next RecalcLayout.
void HelpSplitter::SetPane(int row, int col, wxWindow* pane) {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
    panes_[row * Cols() + col] = pane;
}

wxWindow* HelpSplitter::GetPane(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return nullptr;
    return panes_[row * Cols() + col];
}

// Takes effect at the next layout. GetRowInfo answers with the current height, not with the ideal
// one set here.
void HelpSplitter::SetRowInfo(int row, int ideal, int minimum) {
    if (row < 0 || row >= Rows()) return;
    rows_[row].ideal = ideal;
    rows_[row].minimum = minimum;
}

void HelpSplitter::GetRowInfo(int row, int& current, int& minimum) const {
    current = minimum = 0;
    if (row < 0 || row >= Rows()) return;
    current = rows_[row].current;
    minimum = rows_[row].minimum;
}

void HelpSplitter::SetColumnInfo(int col, int ideal, int minimum) {
    if (col < 0 || col >= Cols()) return;
    cols_[col].ideal = ideal;
    cols_[col].minimum = minimum;
}

void HelpSplitter::GetColumnInfo(int col, int& current, int& minimum) const {
    current = minimum = 0;
    if (col < 0 || col >= Cols()) return;
    current = cols_[col].current;
    minimum = cols_[col].minimum;
}

// A collapsed row takes up neither height nor a bar: with rows of 100, 0 and 50, row 2 begins at
// 100 + BarSize.
int HelpSplitter::RowTop(int row) const {
    int y = 0;
    for (int i = 0; i < row; ++i)
        if (rows_[i].current > 0) y += rows_[i].current + BarSize;
    return y;
}

int HelpSplitter::ColLeft(int col) const {
    int x = 0;
    for (int i = 0; i < col; ++i)
        if (cols_[i].current > 0) x += cols_[i].current + BarSize;
    return x;
}

void HelpSplitter::RecalcLayout() {
    const wxSize size = GetClientSize();
    // Both directions are worked out before any pane is placed, because RowTop and ColLeft add up
    // the current sizes.
    SplitterLayout::Layout(rows_, size.y, BarSize);
    SplitterLayout::Layout(cols_, size.x, BarSize);
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) {
            wxWindow* pane = GetPane(r, c);
            if (!pane) continue;
            const bool shown = rows_[r].current > 0 && cols_[c].current > 0;
            if (shown) pane->SetSize(ColLeft(c), RowTop(r), cols_[c].current, rows_[r].current);
            pane->Show(shown);
        }
    }
    Refresh();
}

// The last row and column have no bar after them, and a collapsed one has none either. Rows are
// tried first, and a row bar that may not be moved ends the search, so a column bar is not looked
// for at that point.
int HelpSplitter::HitTest(const wxPoint& point) const {
    for (int r = 0; r + 1 < Rows(); ++r) {
        if (rows_[r].current <= 0) continue;
        const int top = RowTop(r) + rows_[r].current;
        if (point.y >= top && point.y < top + BarSize)
            return SplitterLayout::IsBarMovable(r, fixedRows_) ? RowBarHit + r : NoHit;
    }
    for (int c = 0; c + 1 < Cols(); ++c) {
        if (cols_[c].current <= 0) continue;
        const int left = ColLeft(c) + cols_[c].current;
        if (point.x >= left && point.x < left + BarSize) return ColumnBarHit + c;
    }
    return NoHit;
}

void HelpSplitter::TrackRowSize(int height, int row) {
    SplitterLayout::TrackRowSize(rows_, height, row, fixedRows_);
    RecalcLayout();
}

void HelpSplitter::TrackColumnSize(int x, int col) {
    if (col < 0 || col >= Cols()) return;
    // Only the wanted width changes here; the layout that follows derives the current one from it.
    cols_[col].ideal = SplitterLayout::TrackColumnWidth(x, GetClientSize().x);
    RecalcLayout();
}

void HelpSplitter::OnSize(wxSizeEvent& event) {
    RecalcLayout();
    event.Skip();
}

void HelpSplitter::OnMouse(wxMouseEvent& event) {
    const wxPoint point = event.GetPosition();
    // A bar being dragged stays the hit wherever the pointer goes, which also keeps the sizing
    // cursor on during the drag.
    const int hit = dragging_ != NoHit ? dragging_ : HitTest(point);
    if (event.LeftDown() && hit != NoHit) {
        dragging_ = hit;
        // Where in the bar it was taken, so the bar moves by what the mouse moves.
        grab_ = hit >= ColumnBarHit
                    ? point.x - ColLeft(hit - ColumnBarHit) - cols_[hit - ColumnBarHit].current
                    : point.y - RowTop(hit - RowBarHit) - rows_[hit - RowBarHit].current;
        // With the mouse captured, the release arrives here even when the button is let go over a
        // pane or outside the splitter.
        CaptureMouse();
    } else if (event.LeftUp() && dragging_ != NoHit) {
        // Sizes change only at the release. A first row 100 high, taken at y 102, gives grab_ 2;
        // let go at y 152, it is asked to be 150 high.
        const int done = dragging_;
        dragging_ = NoHit;
        if (HasCapture()) ReleaseMouse();
        if (done >= ColumnBarHit)
            TrackColumnSize(point.x - grab_ - ColLeft(done - ColumnBarHit), done - ColumnBarHit);
        else
            TrackRowSize(point.y - grab_ - RowTop(done - RowBarHit), done - RowBarHit);
    }
    // Column hits are tested first, which relies on their codes lying above those of all row bars.
    if (hit >= ColumnBarHit)
        SetCursor(wxCursor(wxCURSOR_SIZEWE));
    else if (hit >= RowBarHit)
        SetCursor(wxCursor(wxCURSOR_SIZENS));
    else
        SetCursor(wxNullCursor);
    event.Skip();
}

void HelpSplitter::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The fill shows where no pane lies, and that is how the bars become visible.
    dc.DrawRectangle(GetClientRect());
}

// ---- the frame ------------------------------------------------------------------

namespace {
// With this id on pane 0, OnSize does not scale the left column with the frame's width.
constexpr int kTwoToneFirstPane = 167;
constexpr int kCancelControl = 1096;

// The grid (1013-1015) that holds `window`, if any.
GridControl* GridOf(wxWindow* window) {
    // The focus may be in a child window of the grid, so the parents are searched too, up to the
    // top-level window.
    for (wxWindow* w = window; w; w = w->GetParent()) {
        if (w->GetId() >= 1013 && w->GetId() <= 1015)
            if (auto* grid = dynamic_cast<GridControl*>(w)) return grid;
        if (w->IsTopLevel()) break;
    }
    return nullptr;
}

// Whether `window` is the last (first, backwards) visible, enabled child of
// its parent in the tab order.
bool AtTabEnd(wxWindow* window, bool backwards) {
    wxWindow* parent = window ? window->GetParent() : nullptr;
    if (!parent) return true;
    wxWindow* end = nullptr;
    for (wxWindow* child : parent->GetChildren()) {
        if (!child->IsShown() || !child->IsEnabled() || child->IsTopLevel()) continue;
        // Forwards, each eligible child replaces the one before, so the last remains; backwards,
        // the first is kept. Of A, B (disabled) and C, the end is C forwards and A backwards.
        if (!end || !backwards) end = child;
        if (backwards && end) break;
    }
    return end == window;
}
}  // namespace

// The window itself is made by Create, which reads panes_; the entries must be in place by then.
HelpFrame::HelpFrame(int helpDialogId) : helpDialogId_(helpDialogId) {}

bool HelpFrame::Create(wxWindow* parent, wxWindowID id, const wxSize& size) {
    if (!wxPanel::Create(parent, id, wxDefaultPosition, size, wxTAB_TRAVERSAL | wxBORDER_NONE)) return false;
    const int firstId = panes_.empty() ? wxID_ANY : panes_.begin()->second.paneId;
    outer_ = new HelpSplitter(this, firstId, 4, 1);
    inner_ = new HelpSplitter(outer_, wxID_ANY, 1, 2);
    outer_->SetPane(1, 0, inner_);
    int created = 0;
    for (auto& [key, entry] : panes_) {
        // At most five panes are made. An entry beyond them gets no splitter recorded, so
        // GetPaneWindow answers null for it.
        if (created++ == 5) break;
        HelpSplitter* splitter = key == 1 || key == 2 ? inner_ : outer_;
        wxWindow* pane = entry.make ? entry.make(splitter, entry.paneId) : nullptr;
        if (!pane) return false;
        splitter->SetPane(entry.row, entry.col, pane);
        // Each column starts with half the requested width, but at least 100: 640 gives 320, and
        // 150 gives 100.
        if (splitter == inner_) inner_->SetColumnInfo(entry.col, std::max(100, size.x / 2), 0);
        splitters_[key] = splitter;
    }
    for (const auto& [key, entry] : panes_)
        if (entry.outerRow >= 0 && entry.outerRow < 4)
            outer_->SetRowInfo(entry.outerRow, entry.ideal, entry.minimum);
    outer_->FixedRows()[2] = 2;
    // Bound only once both splitters exist, because OnSize uses them without a null check.
    Bind(wxEVT_SIZE, &HelpFrame::OnSize, this);
    Bind(wxEVT_CHAR_HOOK, &HelpFrame::OnCharHook, this);
    Bind(wxEVT_HELP, &HelpFrame::OnHelp, this);
    outer_->SetSize(GetClientSize());
    outer_->RecalcLayout();
    return true;
}

wxWindow* HelpFrame::GetPaneWindow(int key) const {
    const auto entry = panes_.find(key);
    const auto splitter = splitters_.find(key);
    if (entry == panes_.end() || splitter == splitters_.end()) return nullptr;
    return splitter->second->GetPane(entry->second.row, entry->second.col);
}

// The height is kept in the pane entries as well, so one set before Create is picked up when
// Create fills in the rows. No layout is run here.
void HelpFrame::SetPaneState(int outerRow, int height) {
    for (auto& [key, entry] : panes_)
        if (entry.outerRow == outerRow) entry.ideal = height;
    if (outer_) outer_->SetRowInfo(outerRow, height, outer_->RowData()[outerRow].minimum);
}

void HelpFrame::ShowPaneRow(int outerRow, int fixValue, bool show) {
    if (!outer_ || outerRow < 0 || outerRow >= outer_->Rows()) return;
    auto& rows = outer_->RowData();
    SplitterRow& row = rows[outerRow];
    if (!show) {
        if (outer_->FixedRows().count(outerRow) && row.ideal <= 0) return;  // already hidden
        // The row keeps the height it had, so showing it again gives the
        // other rows back exactly what they received.
        const int height = row.current;
        // The second row takes over the freed height: hiding a row of 120 raises its ideal from
        // 200 to 320.
        rows[1].ideal += height;
        rows[1].minimum = 0;
        row.ideal = outerRow == outer_->Rows() - 1 ? height : 0;
        hiddenHeight_[outerRow] = height;
        outer_->FixedRows()[outerRow] = fixValue;
    } else {
        const auto saved = hiddenHeight_.find(outerRow);
        // Only a row hidden earlier has a saved height; for any other there is nothing to bring
        // back.
        if (saved == hiddenHeight_.end()) return;
        row.ideal = saved->second;
        hiddenHeight_.erase(saved);
        // The row's ideal must be restored before this call, as it is the height asked back from
        // the other rows.
        SplitterLayout::GiveUpHeight(rows, row.ideal, outerRow);
        outer_->FixedRows().erase(outerRow);
    }
    outer_->RecalcLayout();
    inner_->RecalcLayout();
}

void HelpFrame::OnSize(wxSizeEvent& event) {
    const wxSize size = GetClientSize();
    // Before the window manager maps the window, GTK lays it out at a few
    // pixels: such a size says nothing of the user's, and taking it would
    // squeeze every row to nothing.
    if (size.x < kUnmappedSize || size.y < kUnmappedSize) return;
    // The first usable size only sets the baseline that later changes are measured from.
    if (!lastSet_) {
        lastSet_ = true;
        last_ = size;
        outer_->SetSize(size);
        outer_->RecalcLayout();
        return;
    }
    auto& rows = outer_->RowData();
    const int d = size.y - last_.y;
    if (d < 0) {
        // Going from 600 to 550 high gives d = -50, so 50 are given up. This comes before SetSize,
        // whose size event makes the splitter lay itself out with whatever the rows then hold.
        SplitterLayout::GiveUpHeight(rows, -d);
        outer_->SetSize(size);
        outer_->RecalcLayout();
    } else {
        // The growth goes to the first row before any pane is laid out: a
        // layout at the new height first would hand it to the last row, and
        // show a hidden help row for a moment at a height too small for its
        // scroll bars.
        SplitterLayout::Layout(rows, size.y, HelpSplitter::BarSize);
        SplitterLayout::GrowFirstRow(rows, d);
        outer_->SetSize(size);
        outer_->RecalcLayout();
    }
    auto first = panes_.find(0);
    if (last_.x > 0 && !(first != panes_.end() && first->second.paneId == kTwoToneFirstPane)) {
        int width, minimum;
        inner_->GetColumnInfo(0, width, minimum);
        // The left column keeps its share of the width: 300 of 600 becomes 450 of 900.
        inner_->SetColumnInfo(0, width * size.x / last_.x, minimum);
    }
    outer_->RecalcLayout();
    inner_->RecalcLayout();
    // Stored last, since both the height difference and the width ratio need the previous size.
    last_ = size;
    event.Skip();
}

// Climbs from the window to the pane that holds it. The help pane is left out, so a focus there
// gives -1, as does one outside the panes.
int HelpFrame::PaneKeyOf(wxWindow* window) const {
    for (wxWindow* w = window; w && w != this; w = w->GetParent())
        for (const auto& [key, entry] : panes_)
            if (key != HelpPaneKey && GetPaneWindow(key) == w) return key;
    return -1;
}

// Answers true even when the pane is missing or hidden, in which case the focus stays where it
// was.
bool HelpFrame::FocusPane(int key, bool backwards) {
    wxWindow* pane = GetPaneWindow(key);
    if (!pane || !pane->IsShown()) return true;
    if (key == 3 && backwards)
        if (wxWindow* cancel = pane->FindWindow(kCancelControl)) {
            cancel->SetFocus();
            return true;
        }
    pane->SetFocus();
    return true;
}

void HelpFrame::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    wxWindow* focus = wxWindow::FindFocus();
    GridControl* grid = GridOf(focus);
    if (key == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        const bool backwards = event.ShiftDown();
        wxWindow* at = grid ? grid : focus;
        // Inside a pane, Tab is passed on to the normal traversal; only at the end of the tab
        // order does it change panes.
        if (at && AtTabEnd(at, backwards)) {
            const int from = PaneKeyOf(at);
            // Panes 0 to 3 form a ring: forwards 3 leads to 0, backwards 0 leads to 3. From -1,
            // forwards enters at 0 and backwards at 3.
            const int next = backwards ? (from <= 0 ? 3 : from - 1) : (from < 0 || from >= 3 ? 0 : from + 1);
            FocusPane(next, backwards);
            return;
        }
    } else if (key == WXK_F1 && !event.HasAnyModifiers()) {
        ShowHelp();
        return;
    } else if (key == WXK_ESCAPE && !event.HasAnyModifiers()) {
        // While a grid cell is being edited, Escape is passed on instead of cancelling the whole
        // screen.
        if (!(grid && grid->EditingState() != 0)) {
            if (OnCancel) OnCancel();
            return;
        }
    }
    event.Skip();
}

void HelpFrame::OnHelp(wxHelpEvent&) {
    ShowHelp();
}

void HelpFrame::ShowHelp() {
    // The panes are screens of their own templates (the views, the button
    // bar): a control is asked for as its pane knows it.
    const int rid = HelpKeys::RidForFocus(this, helpDialogId_, 0, [](int r) { return Help::HasHelpTopic(r); });
    // Without a hook installed, the help request does nothing.
    if (const auto& open = UiHooks::Current().openHelp) open(this, rid);
}
