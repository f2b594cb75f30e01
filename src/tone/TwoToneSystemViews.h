#pragma once
// The three views of the 2-tone system window: systems, encode records and
// decode records, each a CGridView with its own actions.
#include <filesystem>

#include "tone/SampleDecodeView.h"
#include "ui/GridView.h"
#include "tone/TwoToneViews.h"

// The drag between the three views of one window.
TwoToneViews::DragPayload& ToneDragPayload();

class C2ToneSystemView1 : public CGridView {
  public:
    C2ToneSystemView1(wxWindow* parent, CloneImage& image);

  protected:
    DragEffect OnDrop(int row, int col, DragEffect offered) override;
};

class C2ToneSystemView2 : public CGridView {
  public:
    C2ToneSystemView2(wxWindow* parent, CloneImage& image);

  protected:
    bool IsDragSource() const override { return true; }
    bool RunAction(int action, int row, int col) override;
    void OnStartDrag() override;
};

class C2ToneSystemView3 : public CSampleDecodeView {
  public:
    C2ToneSystemView3(wxWindow* parent, CloneImage& image, std::filesystem::path programFolder);

  protected:
    bool RunAction(int action, int row, int col) override;
    void OnStartDrag() override;
    std::filesystem::path SampleOf(int row) const override;
};

// Runs the code select popup on a copy of the view's image; on OK the copy
// comes back and the row is shown again.
bool SelectToneCode(CGridView& view, int row, int kind);
