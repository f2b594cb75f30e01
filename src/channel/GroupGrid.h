#pragma once
// The group grid pane (template 140): the member slots of the group chosen
// in the pane selector, one row per slot, with the member channel's
// bandwidth, name tag and frequencies. A channel number typed, dropped,
// pasted or assigned into a slot is stored at once; the bandwidth and
// transmit switches change the member channel; "Info" opens the channel
// information dialog on a copy of the image. The cells, their editor and
// gestures are the grid-view framework's (GroupGridRules::GroupGridSpec on a
// GridViewControl); the pane adds the group, the row commands, the
// clipboard, drag and drop and the colours.
#include <functional>
#include <string>
#include <vector>

#include "channel/GroupGridRules.h"
#include "image/CloneImage.h"
#include "ui/GridView.h"
#include "ui/PaneFramework.h"
#include "ui/PrintableScreen.h"

class wxBitmap;
class wxKeyEvent;

// The check mark of the group screens' mark cells.
const wxBitmap& GroupCheckPicture();

class GroupListGrid : public PaneBaseDlg,
                      public PrintableScreen,
                      public AutoGridWidth,
                      public GridViewControl {
  public:
    enum { IDD = GroupGridRules::DialogId, IDC_GRID = GroupGridRules::GridControlId };
    // Context-menu entries of the grid.
    enum { ID_ROW_COPY = 32873, ID_ROW_PASTE = 32872 };

    explicit GroupListGrid(CloneImage& image);
    ~GroupListGrid() override;

    // PaneBaseDlg
    void RefreshFromImage() override;
    void RebuildGrid() override;
    int GetRowIndex(int gridRow) const override;
    int GetCurrentIndex() const override;
    int GetColumnState(int column) const override { return GroupGridRules::ColumnState(column); }
    void UpdateGridRow(int row, int flag) override;
    bool IsFirstSelectedChannelEmpty() const override;
    void AssignChannelToSelection(int channel) override;
    void OnIndexChanged(int index) override;
    bool IsGridFocused() const override;
    void AddPaneMenuItems(std::vector<PaneMenuItem>& items) const override;
    void RestoreFocus() override;

    // AutoGridWidth
    void FitColumnWidths() override;
    // Adds the group grid to the pages "Auto Grid Width" builds and fits.
    static void RegisterGridPage();

    // PrintableScreen: the group's table.
    std::string& GetHtml(std::string& out, PrintContext context, bool* moreToCome,
                         bool createHidden) override;

    GridControl* Grid() const { return grid_; }
    // The group shown: the pane selector's, or the one set here when no main
    // view exists.
    int Group() const;
    void SetGroup(int group);
    int SlotOfRow(int gridRow) const { return gridRow - GroupGridRules::HeaderRows; }

    void RowCopy();
    void RowPaste();
    void Copy();
    void Paste();
    // Delete: Row Paste, then the selection marks go.
    void DeleteRows();
    // A drop of the shared drag record on grid row `row`.
    void DropOn(int row);
    // Told after every change the pane stores in the image.
    void SetChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

  protected:
    void BuildControls() override;
    bool OnInitDialog() override;
    PrintCache& ClassCache() override { return CacheOf<GroupListGrid>(); }

    // GridViewControl: "Info" opens its dialog (Popup); a typed channel
    // number that is no number stays as typed, and Enter moves down.
    bool RunAction(int action, int row, int col) override;
    const wxBitmap* PictureOf(int row, int col, const std::string& text) const override;
    void CellsChanged(const std::vector<int>& rows, int col, bool committed) override;
    void EndEdit(int row, int col) override;

  private:
    void Changed();
    // The selected data rows in ascending order.
    std::vector<int> SortedSelectedRows() const;
    // Runs `operation` on each run of consecutive selected slots (the last
    // run first), then shows the group again.
    void ForEachSelectedRun(void (*operation)(CloneImage&, int group, int first, int last));
    void TellHelp();
    void OpenInfo(int row);

    void OnSelChange();
    void OnStartDrag();
    void OnGridKey(wxKeyEvent& event);

    CloneImage& image_;
    int group_ = 0;
    int lastEditKey_ = 0;
    bool inSelChange_ = false;
    std::function<void()> changed_;
};
