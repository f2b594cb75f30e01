#include "app/GridPages.h"

#include "app/ProgramFolders.h"
#include "image/ImageHost.h"
#include "tone/FiveToneSystemViews.h"
#include "tone/FiveToneTableDlg.h"
#include "tone/TwoToneSystemViews.h"
#include "ui/PaneFramework.h"

namespace {

// A tone view made for one fitting; the view window goes with it.
class ToneViewPage : public AutoGridWidth {
  public:
    // `oneDigitGroupHeads`: the two upper header rows hold the long captions
    // of column groups; they are fitted as one digit so that they do not
    // widen the columns under them.
    ToneViewPage(GridViewPanel* view, bool oneDigitGroupHeads)
        : view_(view), oneDigitGroupHeads_(oneDigitGroupHeads) {
        view_->Hide();
    }
    ~ToneViewPage() override { view_->Destroy(); }
    void FitColumnWidths() override {
        view_->AutoGridWidth(oneDigitGroupHeads_ ? 2 : 0);
        view_->SaveWidths();
    }

  private:
    GridViewPanel* view_;
    bool oneDigitGroupHeads_;
};

template <class Make>
void RegisterView(bool oneDigitGroupHeads, Make make) {
    AutoGridWidth::RegisterPage([=](wxWindow* parent, CloneImage& image) {
        return AutoGridWidth::Page{nullptr, new ToneViewPage(make(parent, image), oneDigitGroupHeads)};
    });
}

}  // namespace

void RegisterToneGridPages() {
    RegisterView(false,
                 [](wxWindow* parent, CloneImage& image) { return new TwoToneSystemsView(parent, image); });
    RegisterView(false,
                 [](wxWindow* parent, CloneImage& image) { return new TwoToneEncodeView(parent, image); });
    RegisterView(false, [](wxWindow* parent, CloneImage& image) {
        return new TwoToneDecodeView(parent, image, ProgramFolders::ProgramFolder());
    });
    RegisterView(true, [](wxWindow* parent, CloneImage& image) {
        return new FiveToneSystemsView(parent, image, Host().ServiceMode());
    });
    RegisterView(true,
                 [](wxWindow* parent, CloneImage& image) { return new FiveToneEncodeView(parent, image); });
    RegisterView(true, [](wxWindow* parent, CloneImage& image) {
        return new FiveToneDecodeView(parent, image, ProgramFolders::ProgramFolder());
    });
    AutoGridWidth::RegisterPage([](wxWindow* parent, CloneImage& image) {
        return AutoGridWidth::Page{nullptr, new FiveToneTableDlg(parent, image, Host().ServiceMode())};
    });
}
