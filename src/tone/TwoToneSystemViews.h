#pragma once
// The three views of the 2-tone system window: systems, encode records and
// decode records, each a GridViewPanel with its own actions.
#include <filesystem>

#include "tone/SampleDecodeView.h"
#include "ui/GridView.h"
#include "tone/TwoToneViews.h"

// The drag between the three views of one window.
TwoToneViews::DragPayload& ToneDragPayload();

class TwoToneSystemsView : public GridViewPanel {
  public:
    TwoToneSystemsView(wxWindow* parent, CloneImage& image);

  protected:
    DragEffect OnDrop(int row, int col, DragEffect offered) override;
};

class TwoToneEncodeView : public GridViewPanel {
  public:
    TwoToneEncodeView(wxWindow* parent, CloneImage& image);

  protected:
    bool IsDragSource() const override { return true; }
    bool RunAction(int action, int row, int col) override;
    void OnStartDrag() override;
};

class TwoToneDecodeView : public SampleDecodeView {
  public:
    TwoToneDecodeView(wxWindow* parent, CloneImage& image, std::filesystem::path programFolder);

  protected:
    bool RunAction(int action, int row, int col) override;
    void OnStartDrag() override;
    std::filesystem::path SampleOf(int row) const override;
};

// Runs the code select popup on a copy of the view's image; on OK the copy
// comes back and the row is shown again.
bool SelectToneCode(GridViewPanel& view, int row, int kind);
