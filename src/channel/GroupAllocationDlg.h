#pragma once
// "Group Allocation" (template 601): which channel sits at which position of
// each group, with the groups' tags and Group Scan flags and the members'
// "SC" and "P" marks, in one grid. The dialog edits a model of the allocation
// and writes it into the image only on OK; Cancel leaves the image as it was.
// It prints the allocation as GroupAllocationPrintScreen does, in pages of four
// groups. The grid's cells, editors and gestures are the grid-view
// framework's (GroupAllocationModel::AllocationGridSpec on a GridViewControl); the
// dialog adds what a cell does when activated, the clipboard and the looks.
#include "ui/AppDialog.h"

#include <functional>
#include <memory>

#include "channel/GroupAllocationModel.h"
#include "channel/GroupAllocationPrintScreen.h"
#include "image/CloneImage.h"
#include "ui/GridView.h"

class GridControl;
class wxKeyEvent;

class GroupAllocationDlg : public AppDialog, public GroupAllocationPrintScreen, public GridViewControl {
  public:
    enum {
        IDD = GroupAllocationModel::DialogId,
        IDC_GRID = GroupAllocationModel::GridId,
        IDC_ONE_GROUP_CAPTION = 2001,
        IDC_ONE_GROUP_MODE = 2101,
        IDC_CANCEL = 1096,
        IDC_HELP = 2450,
    };
    static constexpr const char* SettingsSection = "ZoneAllocation";

    // `image` is the working copy the dialog writes into on OK; for printing,
    // the image being printed. The window is made by Create (or Run).
    explicit GroupAllocationDlg(CloneImage& image);
    ~GroupAllocationDlg() override;

    // Makes the window; false when it cannot be made.
    bool Create(wxWindow* parent);
    // Creates the window and runs it modally; wxID_OK after the model was
    // stored into the image.
    int Run(wxWindow* parent);
    // The "&Group Allocation" command on the main window's working copy: true
    // when the dialog ended with OK and wrote the copy.
    static bool Edit(wxWindow* parent, CloneImage& working);
    using ModalRunner = std::function<int(GroupAllocationDlg& dialog)>;
    static void SetModalRunner(ModalRunner runner);

    GroupAllocationGrid& Model() { return *allocation_; }
    GridControl* Grid() const { return grid_; }

    // OK: stores the model and closes; Cancel closes.
    void OnOK();
    void OnCancel();

    // The gestures of the current cell and of the grid's clipboard commands.
    void Activate(int row, int col);
    void CopyCell();
    void PasteCell();
    // Shows the model in the grid again.
    void RenderGrid();

  protected:
    PrintCache& ClassCache() override { return CacheOf<GroupAllocationDlg>(); }

    // GridViewControl: every gesture with an action activates the cell; the
    // grid shows the model again after an edit.
    bool RunAction(int action, int row, int col) override;
    const wxBitmap* PictureOf(int row, int col, const std::string& text) const override;
    void EndEdit(int row, int col) override;

  private:
    void BuildGrid();
    GroupAllocationModel::Cell CellAt(int row, int col) const;
    void OnGridKey(wxKeyEvent& event);
    void SavePlacement();

    CloneImage& image_;
    std::unique_ptr<GroupAllocationGrid> allocation_;
};
