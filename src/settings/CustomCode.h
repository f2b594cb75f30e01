#pragma once
// "Custom Code Edit" (template 370): the marketing dialog's custom type code
// as 256 numbered on/off functions (CustomCodeGrid.h) in a grid on the
// grid-view framework. Enter, Space and a double click switch the function
// of the current cell; the block handed over changes only on OK.
#include "ui/AppDialog.h"

#include <memory>

#include "settings/CustomCodeGrid.h"

class GridControl;

class CustomCodeEditDlg : public AppDialog {
  public:
    enum { IDD = 370, IDC_GRID = 1013, IDC_OK = 1, IDC_CANCEL = 1096, IDC_PREFIX = 3901 };
    static constexpr const char* Section = "CustomCodeEdit";
    static constexpr const char* OffText = CustomCode::OffText;

    // `block` is changed only by OK.
    CustomCodeEditDlg(wxWindow* parent, CustomCode::Block& block);
    ~CustomCodeEditDlg() override;

    GridControl* Grid() const { return grid_; }
    // The flag cell's state: an empty text is on.
    bool FlagOn(int function) const;
    void OnOK();
    void OnCancel();

  private:
    class FlagGrid;
    void SetupGrid();
    void Finish(int code);

    CustomCode::Block& block_;
    CustomCode::Block working_;  // what the grid shows and switches
    GridControl* grid_ = nullptr;
    std::unique_ptr<FlagGrid> flags_;
};
