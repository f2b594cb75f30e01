/*
 * Hands out the printed pages one per call, keeping a single printer alive between calls so that
 * its group cursor survives.
 */
#include "channel/GroupAllocationPrintScreen.h"

GroupAllocationPrintScreen::GroupAllocationPrintScreen(const CloneImage& image)
    : PrintableScreen(IDD), image_(image) {}

std::string& GroupAllocationPrintScreen::GetHtml(std::string& out, PrintContext context, bool* moreToCome,
                                                 bool) {
    if (!printer_) {
        printer_ = std::make_unique<GroupAllocationPrinter>(context ? *context : image_);
        page_ = 0;
    }
    std::string page;
    const bool more = printer_->GetHtml(page, page_, page_ == 0, PrintTitle());
    ++page_;
    if (moreToCome) *moreToCome = more;
    // The next call then builds a new printer from its own context and starts again at page 0.
    if (!more) printer_.reset();
    ClassCache().html = page;
    out += page;
    return out;
}
