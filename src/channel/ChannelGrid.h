#pragma once
// ChannelList: the main window's channel grid pane (dialog 134, grid 1063).
// It shows the 16 channels of the chosen group, one row each, with a column
// per channel setting; the user edits cells in place, cycles them with Space,
// Enter or a double click, opens the per-channel popups from cells, and
// copies, pastes, cuts and inserts cells and whole channels. Every change is
// written at once into the image through the channel operations and the row
// is shown again from the image. The cells, their editors and gestures are
// the grid-view framework's (ChannelGridEdit::ChannelGridSpec on a
// GridViewControl); the pane adds the group, the dialogs, the commands,
// colours and drag and drop.
//
// How it plugs in: the main view creates it with the document's current
// image (PaneBaseView::SetPane(new ChannelList(image), ChannelList::IDD)),
// forwards the Edit commands to ExecuteCommand, shows or hides the View
// menu's column groups on Grid(), and receives the grid's context-menu event
// (wxEVT_CONTEXT_MENU rises from the pane with the point filled in) to show
// its Edit menu. The selected group comes from MainPaneHost().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel/ChannelGridEditRules.h"
#include "channel/ChannelGridPrint.h"
#include "image/CloneImage.h"
#include "ui/GridControl.h"
#include "ui/GridView.h"
#include "ui/PaneFramework.h"

class wxDialog;

class ChannelList : public PaneBaseDlg, public AutoGridWidth, public GridViewControl {
  public:
    enum { IDD = 134, IDC_GRID = 1063 };

    // Edit commands the pane answers (the program's command numbers). The
    // main menu's "CH Copy" and "CH Paste" copy and paste whole channels
    // whatever the current column.
    struct Command {
        static constexpr int Copy = 57634, Paste = 57637, Cut = 57635, ChCopy = 32891, ChPaste = 32892,
                             ChCut = 32894, ChInsert = 32895, ChNew = 32896, AssignToGroup = 32931,
                             SetPriority = 32932, CancelPriority = 32933;
    };

    // `image` is the image shown and edited; it outlives the pane.
    explicit ChannelList(CloneImage& image);
    ~ChannelList() override;

    GridControl* Grid() const { return grid_; }
    CloneImage& Image() const { return image_; }

    // The group shown: the pane selector's choice when the main view exists,
    // else the group last given to ShowGroup.
    int ShownGroup() const;
    void ShowGroup(int group);

    // ---- pane operations ----------------------------------------------------
    int GetPaneKind() const override { return PaneKind::ChannelGrid; }
    void RefreshFromImage() override;
    // The rows of `channel`, if the group shown holds it, again.
    void ChannelChanged(int channel) override;
    void OnSelectionChanged() override;
    int GetColumnState(int column) const override;
    // True for a column the radio variant and mode lock away (the View menu
    // disables its group).
    bool IsColumnEditable(int column) const override;
    bool IsColumnHidden(int column) const;
    bool IsGridFocused() const override;
    void AddPaneMenuItems(std::vector<PaneMenuItem>& items) const override;
    void RestoreFocus() override;
    void ReturnFocus() override;
    int GetRowIndex(int gridRow) const override { return ChannelOfRow(gridRow); }
    int GetCurrentIndex() const override;

    // ---- AutoGridWidth --------------------------------------------------------
    void FitColumnWidths() override;
    // Adds the channel grid to the pages that "Auto Grid Width" fits.
    static void RegisterGridPage();

    // ---- grid ------------------------------------------------------------------
    void BuildGrid();
    // How often the grid was built, its first time included.
    int Builds() const { return builds_; }
    void FitTitles();
    void RefreshAllRows();
    // The selected rows (the cursor's row when none is) on their background.
    void RepaintSelection();
    // The channel of a grid row; -1 outside the data rows.
    int ChannelOfRow(int row) const;

    // ---- gestures ------------------------------------------------------------------
    void SwapDcsPolarity(int row, int column);
    void OpenCellDialog(int row, int column);

    // ---- Edit commands -----------------------------------------------------------
    // False when the command is not the pane's. Commands act only while the
    // keyboard focus is in the grid.
    bool ExecuteCommand(int commandId);
    // The Edit command of a menu event's id (the program's id, or the same
    // shifted below 0x8000 as menus carry it); 0 for any other id.
    static int CommandOfMenuId(int menuId);

    // ---- printing ------------------------------------------------------------------
    // The next page of the channel table; true while more pages follow.
    bool GetHtml(std::string& out, bool withTitle);

    // Stores "Grid_Visible" and the column widths in section "CHSetting".
    void SaveSettings();

  protected:
    void BuildControls() override;
    bool OnInitDialog() override;
    // The keyboard focus is in the grid or its editor.
    virtual bool HasGridFocus() const;

    // GridViewControl: the channel-number toggle (Own), the grid's lists
    // opened by any gesture (GridList) and the cell dialogs (Popup).
    bool RunAction(int action, int row, int col) override;
    const wxBitmap* PictureOf(int row, int col, const std::string& text) const override;
    void CellsChanged(const std::vector<int>& rows, int col, bool committed) override;

  private:
    void WriteHeaders();
    void ApplyColumnVisibility();
    // The pane wrote into the image: the printout is made again when asked.
    void NotifyChanged();
    // Every row again after the group's priority channel changed.
    void PriorityChanged();
    int FirstChannel() const;
    void OpenDialog(ChannelGridEdit::CellDialog dialog, int row);
    // Runs the dialog `make` builds on a copy of the image; OK writes the
    // copy back and shows the row again.
    int RunOnCopy(int row, const std::function<std::unique_ptr<wxDialog>(CloneImage& copy)>& make);
    void OpenAniDialog(int row);

    // grid events
    void OnCursorMoved(const GridCursorMove& move);
    // True when the press is the pane's (it starts a drag).
    bool OnPress(const GridPress& press);
    void OnStartDrag();
    void OnCompleteDrag();
    void OnGridKeyDown(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnHelp(wxHelpEvent& event);

    // edit commands
    void CopyCell();
    void PasteCell();
    void CopyChannels();
    void PasteChannels();
    void CutChannels();
    void InsertChannels();
    void NewChannel();
    void SetPriority();
    void CancelPriority();
    void AfterChannelMove();

    CloneImage& image_;
    int group_ = 0;
    int lastHelpColumn_ = -1;
    bool repainting_ = false;
    int builds_ = 0;
    bool dragRestorePending_ = false;
    std::vector<int> dragRows_;
    std::unique_ptr<ChannelGridPrint::Printout> printout_;
};
