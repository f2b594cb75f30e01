#pragma once
// The three grid views of the 5-tone system window: systems, encode codes and
// decode codes, each a GridViewPanel with the actions that are its own
// (popups, playback, drag and drop). The system view also carries the setup
// buttons that put its cursor on the settings of the chosen setup.
#include <filesystem>

#include "tone/FiveToneViews.h"
#include "tone/SampleDecodeView.h"
#include "ui/GridView.h"

class wxRadioButton;

// The one drag state of the program, shared by the three views.
FiveToneViews::DragState& FiveToneDragState();

class FiveToneSystemsView : public GridViewPanel {
  public:
    enum { IDC_STANDARD = 1070, IDC_ADVANCED = 1071 };
    FiveToneSystemsView(wxWindow* parent, CloneImage& image, int serviceMode);

  protected:
    bool RunAction(int action, int row, int col) override;
    DragEffect OnDrop(int row, int col, DragEffect offered) override;

  private:
    void ApplySetupMode();
    void OnSetupButton(int id);

    wxRadioButton* standard_ = nullptr;
    wxRadioButton* advanced_ = nullptr;
};

class FiveToneEncodeView : public GridViewPanel {
  public:
    FiveToneEncodeView(wxWindow* parent, CloneImage& image);

  protected:
    bool IsDragSource() const override { return true; }
    void OnStartDrag() override;
};

class FiveToneDecodeView : public SampleDecodeView {
  public:
    FiveToneDecodeView(wxWindow* parent, CloneImage& image, std::filesystem::path programFolder);

  protected:
    bool RunAction(int action, int row, int col) override;
    void OnStartDrag() override;
    std::filesystem::path SampleOf(int row) const override;
};

// The value of a list column chosen in the popup list; the choice is stored
// like a typed text. True when the user chose a row. `key`: the RID the
// popup is opened for (its help topic and the sub-index of its texts).
bool ChooseFromPopup(GridViewPanel& view, int row, int col, const std::string& caption, int key);
