#pragma once
// FiveToneTableDlg: the "5-Tone Table" dialog. A grid view of the tones of
// the fourteen 5-tone formats and their tone and gap periods (the table of
// FiveToneTable on the grid-view framework); edits go into the working copy
// at once, OK checks the USER tones' decode bands, writes what the user
// changed and recomputes the tone registers when a tone changed.
#include "ui/AppDialog.h"

#include <memory>
#include <string>

#include "image/CloneImage.h"
#include "tone/FiveToneTable.h"
#include "ui/PaneFramework.h"
#include "ui/PrintableScreen.h"

class GridViewPanel;
class GridControl;

class FiveToneTableDlg : public AppDialog, public AutoGridWidth {
  public:
    enum { IDD = FiveToneTable::DialogId, IDC_GRID = FiveToneTable::GridId, IDC_HELP = 2450, IDC_CANCEL = 1096 };
    static constexpr const char* Section = "Tone5_Table";

    FiveToneTableDlg(wxWindow* parent, CloneImage& working, int serviceMode);
    ~FiveToneTableDlg() override;

    // Runs the dialog on the working copy; true on OK.
    static bool Edit(wxWindow* parent, CloneImage& working);
    // The dialog in the printed document.
    static std::unique_ptr<PrintableScreen> Print(const CloneImage& image);

    GridControl& Grid();
    GridView::GridViewModel& Model();
    // OK as the button does it: stays open when USER decode bands overlap.
    bool TryOk();
    // Fits the columns to their texts and keeps the widths; the window's
    // placement is left as it was saved.
    void FitColumnWidths() override;

  private:
    void SavePlacement();

    GridViewPanel* view_ = nullptr;
    bool saved_ = false;
};
