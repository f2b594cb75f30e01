#include "ui/PaneFramework.h"
#include "ui/TabStops.h"
#include "ui/UiUtil.h"

#include <wx/app.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

wxDEFINE_EVENT(EVT_PANE_SELECTOR_REBUILD, wxCommandEvent);
wxDEFINE_EVENT(EVT_PANE_REPLACE_ACTIVE, wxCommandEvent);
wxDEFINE_EVENT(EVT_PANE_SWALLOWED, wxCommandEvent);

void PostToMainWindow(wxWindow* from, wxEventType type, int value) {
    wxWindow* top = from ? wxGetTopLevelParent(from) : nullptr;
    if (!top && wxTheApp) top = wxTheApp->GetTopWindow();
    if (!top) return;
    auto* event = new wxCommandEvent(type);
    event->SetInt(value);
    wxQueueEvent(top, event);
}

// ---- PaneBaseDlg -------------------------------------------------------------

PaneBaseDlg::~PaneBaseDlg() = default;

bool PaneBaseDlg::CreatePane(wxWindow* parent, int templateId) {
    templateId_ = templateId;
    if (!wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE))
        return false;
    BuildControls();
    return OnInitDialog();
}

bool PaneBaseDlg::OnInitDialog() {
    // The template's size is what its controls need at the screen's font.
    if (wxSizer* sizer = GetSizer()) {
        sizer->Layout();
        minimum_ = sizer->GetMinSize();
        SetSize(minimum_);
    } else {
        minimum_ = GetSize();
    }
    return true;
}

void PaneBaseDlg::TextsChanged() {
    wxSizer* sizer = GetSizer();
    if (!sizer) return;
    minimum_ = sizer->GetMinSize();
    for (wxWindow* w = GetParent(); w; w = w->GetParent())
        if (auto* view = dynamic_cast<PaneBaseView*>(w)) {
            view->PaneMinimumChanged();
            break;
        }
    Layout();
}

// ---- PaneBaseView ------------------------------------------------------------

namespace {
// The scroll range of a view that has nothing to scroll.
const wxSize kNoScroll(10, 10);
constexpr int kScrollStep = 8;  // pixels
bool g_paneSplitterCreated = false;
PaneHost* g_mainPaneHost = nullptr;
}  // namespace

PaneBaseView::PaneBaseView(wxWindow* parent, wxWindowID id, const wxSize& initialSize) {
    // The panel itself, without the scroll styles the scrolled window's own
    // creation adds: the scroll bars come with the scroller, when needed.
    wxPanel::Create(parent, id, wxDefaultPosition, initialSize, wxBORDER_NONE);
    // Tab goes to the pane's controls; the view is no stop of its own,
    // where nothing would show the focus.
    m_container.DisableSelfFocus();
    // The initial size is where the view starts, not a least size: the
    // splitter that holds the view decides its room.
    SetMinSize(wxDefaultSize);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // The view itself never scrolls; its range is only recorded (without
    // touching the toolkit) for those who ask what the view scrolls over.
    m_xScrollPixelsPerLine = m_yScrollPixelsPerLine = kScrollStep;
    range_ = kNoScroll;
    wxWindowBase::DoSetVirtualSize(kNoScroll.x, kNoScroll.y);
    Bind(wxEVT_SIZE, &PaneBaseView::OnSize, this);
}

PaneBaseView::~PaneBaseView() = default;

void PaneBaseView::SetPane(PaneBaseDlg* pane, int templateId, int showCommand, bool scrollable) {
    if (pane_) {
        pane_->Destroy();
        pane_ = nullptr;
    }
    if (!pane) return;
    // The pane is made hidden and shown once it has its place and size: the
    // toolkit then builds its windows once, in the scroller when it needs
    // one, instead of building them in the view and again after the move.
    pane->Hide();
    if (!pane->CreatePane(PaneParent(), templateId)) {
        delete pane;
        return;
    }
    pane_ = pane;
    scrollable_ = scrollable;
    const bool shown = showCommand == ShowCommand::Show;
    range_ = shown && scrollable ? pane_->MinimumSize() : kNoScroll;
    wxWindowBase::DoSetVirtualSize(range_.x, range_.y);
    if (scroller_) scroller_->SetVirtualSize(range_);
    const wxSize client = GetClientSize();
    settling_ = true;
    ResizePane(client.x, client.y);
    settling_ = false;
    pane_->Show(shown);
}

wxWindow* PaneBaseView::PaneParent() {
    if (scroller_) return scroller_;
    return this;
}

void PaneBaseView::MakeScroller() {
    if (scroller_) return;
    // The pane moves into a scrolled window that fills the view; the focus,
    // when it was in the pane, stays where it was.
    wxWindow* focus = wxWindow::FindFocus();
    bool focusInPane = false;
    for (wxWindow* w = focus; w && !focusInPane; w = w->GetParent()) focusInPane = w == pane_;
    const wxSize client = GetClientSize();
    scroller_ = new HoldsControlsOnly<wxScrolledWindow>(this, wxID_ANY, wxPoint(0, 0), client,
                                                        wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
    scroller_->SetBackgroundColour(GetBackgroundColour());
    scroller_->SetScrollRate(kScrollStep, kScrollStep);
    scroller_->SetVirtualSize(range_);
    PlaceScroller(client.x, client.y);
    if (pane_) pane_->Reparent(scroller_);
    if (focusInPane && focus) focus->SetFocus();
}

void PaneBaseView::PlaceScroller(int cx, int cy) {
    // A view squeezed below the room of the two scroll bars clips its
    // scroller instead of making GTK lay the bars out in less.
    const wxSize least = UiUtil::LeastToolkitSize(*scroller_);
    scroller_->SetSize(0, 0, std::max(cx, least.x), std::max(cy, least.y));
}

void PaneBaseView::ResizePane(int cx, int cy) {
    if (!pane_) return;
    if (scrollable_ && !scroller_ && (range_.x > cx || range_.y > cy)) {
        // The view's owner usually gives it the pane's room right after the
        // pane: whether it needs the scroller is decided then.
        if (settling_)
            CallAfter([this] {
                const wxSize room = GetClientSize();
                ResizePane(room.x, room.y);
            });
        else
            MakeScroller();
    }
    if (scroller_) {
        PlaceScroller(cx, cy);
        scroller_->Scroll(0, 0);
    }
    if (scrollable_) {
        const wxSize minimum = pane_->MinimumSize();
        cx = std::max(cx, minimum.x);
        cy = std::max(cy, minimum.y);
    }
    pane_->SetSize(0, 0, cx, cy);
    Refresh();
}

void PaneBaseView::PaneMinimumChanged() {
    if (!pane_) return;
    if (pane_->IsShown() && scrollable_) {
        range_ = pane_->MinimumSize();
        wxWindowBase::DoSetVirtualSize(range_.x, range_.y);
        if (scroller_) scroller_->SetVirtualSize(range_);
    }
    const wxSize client = GetClientSize();
    ResizePane(client.x, client.y);
}

void PaneBaseView::OnUpdate() {
    if (pane_) pane_->RefreshFromImage();
}

void PaneBaseView::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize client = GetClientSize();
    ResizePane(client.x, client.y);
}

// ---- PaneSplitterView ----------------------------------------------------------

PaneSplitterView::PaneSplitterView(wxWindow* parent, wxWindowID id, const wxSize& initialSize)
    : PaneBaseView(parent, id, initialSize) {
    _innerFrame = new wxPanel(this, wxID_ANY);
    splitter_ = new StaticSplitter(_innerFrame, 2, 1);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(splitter_, 1, wxEXPAND);
    _innerFrame->SetSizer(sizer);
    for (int row = 0; row < 2; ++row) {
        rows_[row] = new PaneBaseView(splitter_->PaneParent(row, 0));
        splitter_->SetPane(row, 0, rows_[row]);
    }
    // The grid panes of the second row are designed wider than the column
    // they usually get.
    rows_[1]->MakeScroller();
    // The top row holds the pane selector: it keeps its height when the
    // view grows.
    splitter_->SetRowInfo(0, 25, 25);
    splitter_->SetRowInfo(1, 150, 0);
    splitter_->RecalcLayout();
    g_paneSplitterCreated = true;
    PostToMainWindow(this, EVT_PANE_SELECTOR_REBUILD);
}

bool PaneSplitterView::SplitterCreated() {
    return g_paneSplitterCreated;
}

PaneBaseView* PaneSplitterView::RowView(int row) const {
    return row >= 0 && row < 2 ? rows_[row] : nullptr;
}

void PaneSplitterView::SetPane(PaneBaseDlg* pane, int templateId, int showCommand, bool scrollable) {
    rows_[1]->SetPane(pane, templateId, showCommand, scrollable);
}

void PaneSplitterView::ResizePane(int cx, int cy) {
    if (_innerFrame) _innerFrame->SetSize(0, 0, cx, cy);
}

PaneBaseDlg* PaneSplitterView::GetPane() const {
    return rows_[1]->GetPane();
}

void PaneSplitterView::OnUpdate() {
    rows_[1]->OnUpdate();
}

// ---- StaticSplitter ---------------------------------------------------------------

namespace {

// The toolkit's splitter draws its bar at once, through a client DC, each
// time it sizes its panes, and again when it paints; every drawing styles the
// bar anew, and the panes are sized many times while the window comes up.
// Here sizing only marks the bar for the paint that follows.
class SplitterChainLink final : public wxSplitterWindow {
  public:
    SplitterChainLink(wxWindow* parent, long style)
        : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style) {}

  protected:
    void SizeWindows() override {
        sizing_ = true;
        wxSplitterWindow::SizeWindows();
        sizing_ = false;
    }
    void DrawSash(wxDC& dc) override {
        if (!sizing_) {
            wxSplitterWindow::DrawSash(dc);
            return;
        }
        if (!IsSplit()) return;
        const wxSize size = GetClientSize();
        const int at = GetSashPosition(), bar = GetSashSize();
        RefreshRect(GetSplitMode() == wxSPLIT_VERTICAL ? wxRect(at, 0, bar, size.y) : wxRect(0, at, size.x, bar),
                    false);
    }

  private:
    bool sizing_ = false;
};

}  // namespace

StaticSplitter::StaticSplitter(wxWindow* parent, int rows, int cols, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL),
      vertical_(rows == 1 && cols > 1),
      count_(std::max(2, vertical_ ? cols : rows)) {
    colMovable_.fill(true);
    rowMovable_.fill(true);
    wxWindow* host = this;
    for (int i = 0; i + 1 < count_; ++i) {
        auto* splitter = new SplitterChainLink(host, wxSP_LIVE_UPDATE | wxSP_3DSASH);
        // A pane never vanishes by a drag or a double click on its bar.
        splitter->SetMinimumPaneSize(1);
        splitter->SetSashGravity(0.0);
        splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, &StaticSplitter::OnSashChanging, this);
        splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &StaticSplitter::OnSashChanged, this);
        splitter->Bind(wxEVT_SPLITTER_DOUBLECLICKED, [](wxSplitterEvent& event) { event.Veto(); });
        splitter->Bind(wxEVT_SPLITTER_UNSPLIT, [](wxSplitterEvent&) {});
        // A drag the toolkit ends without its release tells no end.
        splitter->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this, i](wxMouseCaptureLostEvent& event) {
            dragged_[i] = false;
            event.Skip();
        });
        chain_.push_back(splitter);
        host = splitter;
    }
    panes_.assign(count_, nullptr);
    ideal_.assign(count_, -1);
    minimum_.assign(count_, 0);
    hiddenByRequest_.assign(count_, false);
    dragged_.assign(count_, false);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(chain_.front(), 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_SIZE, &StaticSplitter::OnSize, this);
}

wxWindow* StaticSplitter::PaneParent(int row, int col) const {
    const int i = Index(row, col);
    if (i < 0 || i >= count_) return nullptr;
    return chain_[std::min(i, count_ - 2)];
}

void StaticSplitter::SetPane(int row, int col, wxWindow* pane) {
    const int i = Index(row, col);
    if (i < 0 || i >= count_) return;
    panes_[i] = pane;
    if (pane && ideal_[i] < 0) ideal_[i] = vertical_ ? pane->GetSize().x : pane->GetSize().y;
}

void StaticSplitter::ReplacePane(int row, int col, wxWindow* pane) {
    const int i = Index(row, col);
    if (i < 0 || i >= count_ || !pane) return;
    wxWindow* old = panes_[i];
    panes_[i] = pane;
    if (!old || old == pane) return;
    pane->SetSize(old->GetRect());
    pane->Show(old->IsShown());
    wxSplitterWindow* splitter = chain_[std::min(i, count_ - 2)];
    if (splitter->GetWindow1() == old || splitter->GetWindow2() == old) splitter->ReplaceWindow(old, pane);
    old->Destroy();
}

wxWindow* StaticSplitter::GetPane(int row, int col) const {
    const int i = Index(row, col);
    return i >= 0 && i < count_ ? panes_[i] : nullptr;
}

void StaticSplitter::SetColumnInfo(int col, int ideal, int minimum) {
    // Across the division the one column always has the whole width.
    if (!vertical_ || col < 0 || col >= count_) return;
    ideal_[col] = ideal;
    minimum_[col] = std::max(0, minimum);
    hiddenByRequest_[col] = ideal <= 0 || ideal < minimum;
}

void StaticSplitter::GetColumnInfo(int col, int& current, int& minimum) const {
    if (!vertical_) {
        current = GetClientSize().x;
        minimum = 0;
        return;
    }
    const auto sizes = CurrentSizes();
    current = col >= 0 && col < count_ ? sizes[col] : 0;
    minimum = col >= 0 && col < count_ ? minimum_[col] : 0;
}

void StaticSplitter::SetRowInfo(int row, int ideal, int minimum) {
    if (vertical_ || row < 0 || row >= count_) return;
    ideal_[row] = ideal;
    minimum_[row] = std::max(0, minimum);
    hiddenByRequest_[row] = ideal <= 0 || ideal < minimum;
}

void StaticSplitter::GetRowInfo(int row, int& current, int& minimum) const {
    if (vertical_) {
        current = GetClientSize().y;
        minimum = 0;
        return;
    }
    const auto sizes = CurrentSizes();
    current = row >= 0 && row < count_ ? sizes[row] : 0;
    minimum = row >= 0 && row < count_ ? minimum_[row] : 0;
}

std::vector<int> StaticSplitter::CurrentSizes() const {
    std::vector<int> sizes(count_, 0);
    for (int i = 0; i < count_; ++i) {
        const wxWindow* pane = panes_[i];
        if (!pane || !pane->IsShown()) continue;
        bool visible = true;
        for (int j = 1; j <= std::min(i, count_ - 2); ++j) visible = visible && chain_[j]->IsShown();
        if (!visible) continue;
        sizes[i] = vertical_ ? pane->GetSize().x : pane->GetSize().y;
    }
    return sizes;
}

int StaticSplitter::Extent() const {
    const wxSize size = GetClientSize();
    return vertical_ ? size.x : size.y;
}

int StaticSplitter::BarSize(int bar) const {
    return bar >= 0 && bar + 1 < count_ ? chain_[bar]->GetSashSize() : 0;
}

void StaticSplitter::RecalcLayout() {
    for (const wxWindow* pane : panes_)
        if (!pane) return;
    // Until the splitter has its size, the ideal sizes wait.
    if (!sized_) return;
    Layout();
    const int total = Extent();
    if (total <= 0) return;
    std::vector<int> target(count_, 0);
    int rest = total;
    for (int i = 0; i + 1 < count_; ++i) {
        int size = ideal_[i] < minimum_[i] || ideal_[i] <= 0 ? 0 : ideal_[i];
        if (size > 0) {
            if (size >= rest - BarSize(i)) {
                // The pane takes all that is left; the panes after it vanish.
                size = rest;
                rest = 0;
            } else {
                rest -= size + BarSize(i);
            }
        }
        target[i] = size;
    }
    target[count_ - 1] = std::max(0, rest);

    for (int i = 0; i + 1 < count_; ++i) {
        wxSplitterWindow* splitter = chain_[i];
        wxWindow* one = panes_[i];
        wxWindow* two = i + 2 == count_ ? panes_[count_ - 1] : chain_[i + 1];
        const bool hideOne = target[i] == 0;
        const bool hideTwo = i + 2 == count_ && target[count_ - 1] == 0 && !hideOne;
        if (!hideOne && !hideTwo) {
            if (!splitter->IsSplit()) {
                if (splitter->GetWindow1() && splitter->GetWindow1() != one && splitter->GetWindow1() != two)
                    splitter->GetWindow1()->Hide();
                if (vertical_)
                    splitter->SplitVertically(one, two, target[i]);
                else
                    splitter->SplitHorizontally(one, two, target[i]);
            }
            // A bar already in place keeps its panes as they are: laying them
            // out again would only repeat the last layout. The position is
            // still given, so the splitter keeps it as the one asked for.
            splitter->SetSashPosition(target[i], splitter->GetSashPosition() != target[i]);
        } else {
            wxWindow* keep = hideOne ? two : one;
            wxWindow* drop = hideOne ? one : two;
            if (splitter->IsSplit())
                splitter->Unsplit(drop);
            else if (splitter->GetWindow1() != keep)
                splitter->Initialize(keep);
            drop->Hide();
            keep->Show();
        }
    }
}

void StaticSplitter::SetColumnBarMovable(int bar, bool movable) {
    if (bar >= 0 && bar < MaxBars) colMovable_[bar] = movable;
}
bool StaticSplitter::IsColumnBarMovable(int bar) const {
    return bar >= 0 && bar < MaxBars && colMovable_[bar];
}
void StaticSplitter::SetRowBarMovable(int bar, bool movable) {
    if (bar >= 0 && bar < MaxBars) rowMovable_[bar] = movable;
}
bool StaticSplitter::IsRowBarMovable(int bar) const {
    return bar >= 0 && bar < MaxBars && rowMovable_[bar];
}

bool StaticSplitter::IsBarMovable(int bar) const {
    return vertical_ ? IsColumnBarMovable(bar) : IsRowBarMovable(bar);
}

int StaticSplitter::ClampBar(int bar, int position) const {
    const wxSize size = chain_[bar]->GetClientSize();
    const int extent = vertical_ ? size.x : size.y;
    const int after = bar + 2 == count_ ? minimum_[count_ - 1] : 0;
    const int high = std::max(1, extent - BarSize(bar) - std::max(1, after));
    return std::clamp(position, std::min(std::max(1, minimum_[bar]), high), high);
}

int StaticSplitter::TrackBar(int bar, int position) {
    if (bar < 0 || bar + 1 >= count_ || !IsBarMovable(bar)) return -1;
    if (!vertical_ && rowTrackHook_) rowTrackHook_(position - chain_[bar]->GetSashPosition(), *this, bar);
    const int clamped = ClampBar(bar, position);
    chain_[bar]->SetSashPosition(clamped, true);
    ideal_ = CurrentSizes();
    for (int i = 0; i < count_; ++i) hiddenByRequest_[i] = ideal_[i] == 0;
    return clamped;
}

void StaticSplitter::OnSashChanging(wxSplitterEvent& event) {
    const auto it = std::find(chain_.begin(), chain_.end(), event.GetEventObject());
    if (it == chain_.end()) {
        event.Skip();
        return;
    }
    const int bar = static_cast<int>(it - chain_.begin());
    if (!IsBarMovable(bar)) {
        event.SetSashPosition(-1);
        return;
    }
    dragged_[bar] = true;
    if (!vertical_ && rowTrackHook_)
        rowTrackHook_(event.GetSashPosition() - (*it)->GetSashPosition(), *this, bar);
    event.SetSashPosition(ClampBar(bar, event.GetSashPosition()));
}

void StaticSplitter::OnSashChanged(wxSplitterEvent& event) {
    const auto it = std::find(chain_.begin(), chain_.end(), event.GetEventObject());
    if (it == chain_.end()) {
        event.Skip();
        return;
    }
    const int bar = static_cast<int>(it - chain_.begin());
    // While a bar is dragged the toolkit sizes the panes only when idle, and
    // tells the end of the drag before it sizes them: when the last moves
    // and the release come together (a busy display), the panes still stand
    // where an earlier move left them. They are sized to the end first. (The
    // toolkit also tells a bar it moved itself in a resize; the panes are
    // sized after that, as the resize goes on.)
    if (dragged_[bar]) {
        dragged_[bar] = false;
        (*it)->SizeWindows();
    }
    const std::vector<int> sizes = CurrentSizes();
    if (stretch_ > bar && stretch_ + 1 < count_ && sizes[stretch_] > 0) {
        // The bar before the stretch pane: the stretch pane gives or takes
        // the room, the panes after it keep theirs.
        ideal_[stretch_] -= sizes[bar] - ideal_[bar];
        ideal_[bar] = sizes[bar];
        RecalcLayout();
        return;
    }
    // A dragged bar sets the ideal sizes.
    ideal_ = sizes;
    for (int i = 0; i < count_; ++i) hiddenByRequest_[i] = ideal_[i] == 0;
}

void StaticSplitter::OnSize(wxSizeEvent&) {
    Layout();
    const int extent = Extent();
    // The stretch pane takes every change of size, so the other panes keep
    // their ideal sizes through any passing size: while the window is small
    // the stretch pane owes room (its ideal size lies below 0 and it is
    // hidden), and it pays it back as the window grows. A pane squeezed by a
    // small window gets its ideal size back the same way.
    if (sized_ && stretch_ >= 0 && stretch_ + 1 < count_ && !hiddenByRequest_[stretch_] && lastExtent_ > 0)
        ideal_[stretch_] += extent - lastExtent_;
    lastExtent_ = extent;
    sized_ = true;
    RecalcLayout();
}

// ---- FocusScrollBar ---------------------------------------------------------------------

FocusScrollBar::FocusScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long style)
    : wxScrollBar(parent, id, pos, size, style) {
    Bind(wxEVT_SET_FOCUS, &FocusScrollBar::OnFocus, this);
}

void FocusScrollBar::OnFocus(wxFocusEvent& event) {
    event.Skip();
    if (wxWindow* parent = GetParent()) {
        wxFocusEvent notice(wxEVT_SET_FOCUS, parent->GetId());
        notice.SetEventObject(parent);
        notice.SetWindow(this);
        parent->HandleWindowEvent(notice);
    }
}

// ---- AutoGridWidth -------------------------------------------------------------------

namespace {
std::vector<AutoGridWidth::PageFactory>& Pages() {
    static std::vector<AutoGridWidth::PageFactory> pages;
    return pages;
}
}  // namespace

bool& AutoGridWidth::AutoWidthFlag() {
    static bool flag = false;
    return flag;
}

void AutoGridWidth::RegisterPage(PageFactory factory) {
    if (factory) Pages().push_back(std::move(factory));
}

std::size_t AutoGridWidth::RegisteredPages() {
    return Pages().size();
}

void AutoGridWidth::CreateAllPages(wxWindow* parent, CloneImage& image) {
    AutoWidthFlag() = true;
    std::vector<Page> built;
    for (const auto& factory : Pages()) built.push_back(factory(parent, image));
    for (const Page& page : built)
        if (page.fitter) page.fitter->FitColumnWidths();
    for (const Page& page : built) {
        if (page.pane)
            page.pane->Destroy();
        else
            delete page.fitter;
    }
    AutoWidthFlag() = false;
}

// ---- PaneHost ------------------------------------------------------------------------

PaneHost* MainPaneHost() {
    return g_mainPaneHost;
}
void SetMainPaneHost(PaneHost* host) {
    g_mainPaneHost = host;
}
