#pragma once
// The group allocation in the printed document: the pages of
// GroupAllocationPrinter for the image being printed, one page of up to four
// groups per call. It needs no window; the dialog prints through it too.
#include <memory>
#include <string>

#include "channel/GroupAllocationPrint.h"
#include "image/CloneImage.h"
#include "ui/PrintableScreen.h"

class GroupAllocationPrintScreen : public PrintableScreen {
  public:
    // The group allocation dialog's template: the printout is that screen.
    static constexpr int IDD = GroupAllocationModel::DialogId;

    explicit GroupAllocationPrintScreen(const CloneImage& image);

    std::string& GetHtml(std::string& out, PrintContext context, bool* moreToCome,
                         bool createHidden) override;
    bool IsDialog() const override { return true; }
    std::string WindowText() const override { return "Group Allocation"; }
    bool CreateForPrint() override { return true; }

  protected:
    PrintCache& ClassCache() override { return CacheOf<GroupAllocationPrintScreen>(); }

  private:
    const CloneImage& image_;
    std::unique_ptr<GroupAllocationPrinter> printer_;
    int page_ = 0;
};
