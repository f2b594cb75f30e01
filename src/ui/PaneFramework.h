#pragma once
// The panes of the main window. A pane (PaneBaseDlg) is a panel built from
// its dialog template and hosted in a scroll view (PaneBaseView) that gives
// it the pane's room, never less than the size it was designed at, and has it
// re-read the clone image whenever the document changes. The view's scroll
// bars are made the first time its pane does not fit: most views never need
// them, and every pair costs start-up time. PaneSplitterView
// hosts a two-row division (pane selector over the active pane), and
// StaticSplitter is the static splitter of the main window: a fixed number of
// panes in one row or one column, bars that can be locked, and ideal and
// minimum sizes per pane. AutoGridWidth is the interface of every grid screen
// that fits its column widths.
//
// PaneHost is what panes of other folders may ask of the main view without
// linking the application: the image, the other panes, the help panes and the
// View menu's column groups.
#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <wx/scrolwin.h>
#include <wx/splitter.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "image/CloneImage.h"
#include "image/ImageChoices.h"

// The main window's private requests, posted by panes to their top-level
// window: rebuild the pane selector; replace the active middle pane by a new
// pane of the kind in the event's int; a request that is only swallowed.
wxDECLARE_EVENT(EVT_PANE_SELECTOR_REBUILD, wxCommandEvent);
wxDECLARE_EVENT(EVT_PANE_REPLACE_ACTIVE, wxCommandEvent);
wxDECLARE_EVENT(EVT_PANE_SWALLOWED, wxCommandEvent);

// Posts `type` (with `value` as its int) to the top-level window of `from`.
void PostToMainWindow(wxWindow* from, wxEventType type, int value = 0);

namespace PaneKind {
inline constexpr int Base = 0, ChannelGrid = 1;
}
// How a view shows the pane it is given.
namespace ShowCommand {
inline constexpr int Hide = 0, Show = 5;
}

// One entry a pane adds to a menu.
struct PaneMenuItem {
    int id;
    std::string text;
};

class PaneBaseDlg : public wxPanel {
  public:
    PaneBaseDlg() = default;
    ~PaneBaseDlg() override;

    // Creates the pane's window in `parent` from its template: the controls
    // first, then the initialisation. False when the window cannot be made.
    bool CreatePane(wxWindow* parent, int templateId);
    int TemplateId() const { return templateId_; }
    // The size the pane was laid out at when initialised: the least room it
    // is ever given while its view scrolls.
    wxSize MinimumSize() const { return minimum_; }

    // The pane's operations; the base does nothing.
    virtual int GetPaneKind() const { return PaneKind::Base; }
    virtual void RefreshFromImage() {}
    virtual void OnSelectionChanged() {}
    virtual void RebuildGrid() {}
    virtual int GetRowIndex(int /*gridRow*/) const { return 0; }
    virtual int GetCurrentIndex() const { return 0; }
    // State byte of a grid column in the current service mode.
    virtual int GetColumnState(int /*column*/) const { return 0; }
    virtual void SelectNext() {}
    virtual void SelectPrevious() {}
    virtual void UpdateGridRow(int /*row*/, int /*flag*/) {}
    // The group grid: whether the channel cell of its first selected row is
    // empty, and the assigning of a channel to that row.
    virtual bool IsFirstSelectedChannelEmpty() const { return false; }
    virtual void AssignChannelToSelection(int /*channel*/) {}
    // The record with that index changed elsewhere.
    virtual void OnIndexChanged(int /*index*/) {}
    // The settings of one channel changed elsewhere; a pane that shows it
    // in rows of its own shows those rows again, the base everything.
    virtual void ChannelChanged(int /*channel*/) { RefreshFromImage(); }
    // The focus is in the pane's grid and no cell editor is open.
    virtual bool IsGridFocused() const { return false; }
    virtual void AddPaneMenuItems(std::vector<PaneMenuItem>& /*items*/) const {}
    virtual bool IsColumnEditable(int /*column*/) const { return false; }
    // Puts the focus back into the pane after file and radio operations.
    virtual void RestoreFocus() {}
    // The same after a save, which leaves the pane's data as they were: a
    // pane with a cursor keeps it where it is.
    virtual void ReturnFocus() { RestoreFocus(); }
    // The texts changed (another language): the minimum is measured anew
    // and the view around the pane gives it that room.
    void TextsChanged();

  protected:
    // The template's controls, created as children of the pane.
    virtual void BuildControls() {}
    // Records the minimum size; subclasses call it first.
    virtual bool OnInitDialog();

  private:
    int templateId_ = 0;
    wxSize minimum_;
};

class PaneBaseView : public wxScrolledWindow {
  public:
    PaneBaseView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxSize& initialSize = wxDefaultSize);
    ~PaneBaseView() override;

    // Destroys the pane held before, creates `pane` (owned from now on) in
    // the view from its template and shows it by the show command. A shown,
    // scrollable pane scrolls within its minimum size; a shown pane that does
    // not scroll is fitted to the view; a hidden one leaves a 10 x 10 range.
    virtual void SetPane(PaneBaseDlg* pane, int templateId, int showCommand = ShowCommand::Show,
                         bool scrollable = true);
    // Gives the pane the view's room of cx x cy, never less than its minimum
    // while it scrolls.
    virtual void ResizePane(int cx, int cy);
    // The pane's minimum changed: the range follows it and the pane is
    // sized anew.
    void PaneMinimumChanged();
    virtual PaneBaseDlg* GetPane() const { return pane_; }
    // The document changed: the pane re-reads the image.
    virtual void OnUpdate();

    bool IsScrollable() const { return scrollable_; }
    // The window that scrolls the pane, once the pane has needed one; null
    // while the pane has always fitted the view.
    wxScrolledWindow* Scroller() const { return scroller_; }
    // Makes the scroller at once: for a view whose panes seldom fit, made
    // with the window it lies in, which is cheaper than making it (and
    // moving the pane into it) once the window shows.
    void MakeScroller();

  private:
    void OnSize(wxSizeEvent& event);
    // The window the pane lies in: the scroller once there is one, else the
    // view itself.
    wxWindow* PaneParent();
    // Gives the scroller the view's room of cx x cy.
    void PlaceScroller(int cx, int cy);

    PaneBaseDlg* pane_ = nullptr;
    wxScrolledWindow* scroller_ = nullptr;
    wxSize range_;  // what the view scrolls over
    bool scrollable_ = true;
    bool settling_ = false;  // a new pane is placed before its view has its room
};

class StaticSplitter;

// A pane view divided in two rows: the top row and the row that takes the
// view's pane operations once the division exists.
class PaneSplitterView : public PaneBaseView {
  public:
    PaneSplitterView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxSize& initialSize = wxDefaultSize);

    void SetPane(PaneBaseDlg* pane, int templateId, int showCommand = ShowCommand::Show,
                 bool scrollable = true) override;
    void ResizePane(int cx, int cy) override;
    PaneBaseDlg* GetPane() const override;
    void OnUpdate() override;

    StaticSplitter* Splitter() const { return splitter_; }
    PaneBaseView* RowView(int row) const;

    // Set once a pane splitter has been created in this process.
    static bool SplitterCreated();

  private:
    wxPanel* _innerFrame = nullptr;
    StaticSplitter* splitter_ = nullptr;
    std::array<PaneBaseView*, 2> rows_{};
};

// A static splitter: `rows` x `cols` panes with one of them 1, built from
// nested wxSplitterWindows. Pane i is created in PaneParent(i) and handed to
// SetPane; RecalcLayout gives each pane its ideal size in order (an ideal
// below the pane's minimum hides the pane) and the last pane the rest.
class StaticSplitter : public wxPanel {
  public:
    static constexpr int MaxBars = 14;

    StaticSplitter(wxWindow* parent, int rows, int cols, wxWindowID id = wxID_ANY);

    int Rows() const { return vertical_ ? 1 : count_; }
    int Cols() const { return vertical_ ? count_ : 1; }

    wxWindow* PaneParent(int row, int col) const;
    void SetPane(int row, int col, wxWindow* pane);
    wxWindow* GetPane(int row, int col) const;
    // Puts `pane` (made in PaneParent(row, col)) where the pane at row, col
    // stood, shown as that one was, and destroys the old one: a pane that
    // stays hidden at first can hold a cheap stand-in until it is needed.
    void ReplacePane(int row, int col, wxWindow* pane);

    // Sizes along the division (widths of columns, heights of rows). The
    // current size of a hidden pane is 0.
    void SetColumnInfo(int col, int ideal, int minimum);
    void GetColumnInfo(int col, int& current, int& minimum) const;
    void SetRowInfo(int row, int ideal, int minimum);
    void GetRowInfo(int row, int& current, int& minimum) const;
    // Every pane's current size, in order.
    std::vector<int> CurrentSizes() const;
    // Applies the ideal sizes.
    void RecalcLayout();
    // Width of bar `bar` (between pane bar and pane bar + 1).
    int BarSize(int bar) const;
    // The splitter has been given its size (the ideal sizes are applied).
    bool IsSized() const { return sized_; }

    // Lock flags: a bar that is not movable cannot be dragged.
    void SetColumnBarMovable(int bar, bool movable);
    bool IsColumnBarMovable(int bar) const;
    void SetRowBarMovable(int bar, bool movable);
    bool IsRowBarMovable(int bar) const;

    // Rows that a row drag never takes space from.
    void SetRowList(std::vector<int> rows) { rowList_ = std::move(rows); }
    const std::vector<int>& RowList() const { return rowList_; }
    // Told the size difference and the row whenever a row bar is dragged,
    // before the drag is applied.
    using RowTrackHook = std::function<void(int difference, StaticSplitter& splitter, int row)>;
    void SetRowTrackHook(RowTrackHook hook) { rowTrackHook_ = std::move(hook); }

    // The pane that takes a change of the splitter's size while every pane
    // has its ideal size; without one (-1) the last pane takes it.
    void SetStretchPane(int index) { stretch_ = index; }

    // A drag of bar `bar` to `position` (pixels from the start of the pane
    // before it), with the rules of a mouse drag: the new position, or -1
    // when the bar is locked.
    int TrackBar(int bar, int position);

  private:
    int Index(int row, int col) const { return vertical_ ? col : row; }
    bool IsBarMovable(int bar) const;
    int Extent() const;
    int ClampBar(int bar, int position) const;
    void OnSashChanging(wxSplitterEvent& event);
    void OnSashChanged(wxSplitterEvent& event);
    void OnSize(wxSizeEvent& event);

    bool vertical_;
    int count_;
    std::vector<wxSplitterWindow*> chain_;
    std::vector<wxWindow*> panes_;
    std::vector<int> ideal_, minimum_;
    std::vector<bool> hiddenByRequest_;  // an ideal size of 0 was asked for
    std::vector<bool> dragged_;          // the user drags this bar (a move was told)
    std::array<bool, MaxBars> colMovable_{}, rowMovable_{};
    std::vector<int> rowList_;
    RowTrackHook rowTrackHook_;
    int stretch_ = -1;
    int lastExtent_ = 0;
    bool sized_ = false;  // the splitter has been given its size
};

// A scroll bar that lets its parent see the focus arrive.
class FocusScrollBar : public wxScrollBar {
  public:
    FocusScrollBar() = default;
    FocusScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxSB_HORIZONTAL);

  private:
    void OnFocus(wxFocusEvent& event);
};

// Every grid screen: fits its column widths to their texts and keeps them.
class AutoGridWidth {
  public:
    virtual ~AutoGridWidth() = default;
    virtual void FitColumnWidths() {}

    // Set while every grid page is built to fit its widths.
    static bool& AutoWidthFlag();

    // A grid page made for one fitting: `parent` hosts it (hidden), `image`
    // is what it shows. The caller fits and destroys it.
    struct Page {
        PaneBaseDlg* pane = nullptr;  // the window, when the page is a pane
        AutoGridWidth* fitter = nullptr;
    };
    using PageFactory = std::function<Page(wxWindow* parent, CloneImage& image)>;
    // Grid screens add their page once; CreateAllPages builds each in order.
    static void RegisterPage(PageFactory factory);
    // The page of a grid pane: a hidden `Pane` made from the image (an
    // PaneBaseDlg and AutoGridWidth with its template id IDD).
    template <class Pane>
    static void RegisterPane() {
        RegisterPage([](wxWindow* parent, CloneImage& image) {
            auto* pane = new Pane(image);
            pane->Hide();
            if (!pane->CreatePane(parent, Pane::IDD)) {
                delete pane;
                return Page{};
            }
            return Page{pane, pane};
        });
    }
    static std::size_t RegisteredPages();
    // Builds every registered page with the image, fits each and destroys it,
    // with the auto-width flag set meanwhile.
    static void CreateAllPages(wxWindow* parent, CloneImage& image);
};

// What panes may ask of the main view.
class PaneHost {
  public:
    virtual ~PaneHost() = default;
    // The document's current image, and its choices besides the bytes.
    virtual CloneImage& Image() = 0;
    virtual ImageChoices& Choices() = 0;
    virtual PaneBaseDlg* PaneSelector() const = 0;
    virtual PaneBaseDlg* ActivePane() const = 0;
    // The group chosen in the pane selector; 0 when none is chosen.
    virtual int SelectedGroup() const = 0;
    // The help-topics pane shows the topic of that RID.
    virtual void ShowHelpForRID(int dialogId, int controlId, int sub = 0) = 0;
    // The related-items pane shows the items of that dialog and column.
    virtual void ShowRelatedItems(int dialogId, int column) = 0;
    // A pane changed the image beyond what it shows itself (an editor on
    // it, a dialog from one of its cells): the document tells every view.
    virtual void ImageChanged() = 0;
    // The same for a change of one channel's settings alone.
    virtual void ChannelChanged(int /*channel*/) { ImageChanged(); }
};
// The main view once it exists; null before and after.
PaneHost* MainPaneHost();
void SetMainPaneHost(PaneHost* host);
