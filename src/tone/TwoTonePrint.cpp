/*
 * Registers the 2-tone and 5-tone grid views for printing, each under its own slot. RegisterView
 * wraps a spec function and its options in a factory, which builds a ToneGridPrintScreen for
 * whatever image it is handed. The spec is passed on as a function, so it can depend on that
 * image.
 */
#include "tone/TwoTonePrint.h"

#include "image/ImageHost.h"
#include "tone/FiveToneViews.h"
#include "tone/ToneGridPrint.h"
#include "tone/TwoToneViews.h"
#include "ui/HtmlDocument.h"

namespace {

using SpecOf = std::function<GridView::ViewSpec(const CloneImage&)>;

// Both arguments are captured by copy, so the factory stays usable after this call returns.
void RegisterView(PrintScreens::Slot slot, SpecOf spec, ToneGridPrintScreen::Options options) {
    PrintScreens::Register(slot, [spec, options](const CloneImage& image) -> std::unique_ptr<PrintableScreen> {
        return std::make_unique<ToneGridPrintScreen>(image, spec, options);
    });
}

}  // namespace

void TwoTonePrintScreen::Register() {
    using PrintScreens::Slot;
    using namespace TwoToneViews;
    // Static because the options carry raw pointers to these caches, which must stay valid after
    // Register returns. Each view has its own.
    static PrintCache caches[3];
    // The 2-tone tables are short: each prints whole.
    RegisterView(Slot::TwoToneSystem1, [](const CloneImage&) { return SystemSpec(); },
                 {SystemFormId, SystemGridId, "2-Tone System", 1000, {}, &caches[0]});
    RegisterView(Slot::TwoToneSystem2, [](const CloneImage&) { return EncodeSpec(); },
                 {EncodeFormId, EncodeGridId, "", 1000, {}, &caches[1]});
    RegisterView(Slot::TwoToneSystem3, [](const CloneImage&) { return DecodeSpec(); },
                 {DecodeFormId, DecodeGridId, "", 1000, {}, &caches[2]});
}

void FiveTonePrintScreen::Register() {
    using PrintScreens::Slot;
    using namespace FiveToneViews;
    static PrintCache caches[3];
    // The service mode is asked for when the spec function runs, not at registration, so a later
    // change of mode is seen.
    RegisterView(Slot::FiveToneSystem1,
                 [](const CloneImage& image) { return SystemSpec(image, Host().ServiceMode()); },
                 {SystemFormId, SystemGridId, "5-Tone System", 32, {}, &caches[0]});
    RegisterView(Slot::FiveToneSystem2, [](const CloneImage&) { return EncodeSpec(); },
                 {EncodeFormId, EncodeGridId, "", 50, {}, &caches[1]});
    // The play column has nothing to print.
    RegisterView(Slot::FiveToneSystem3, [](const CloneImage& image) { return DecodeSpec(image); },
                 {DecodeFormId, DecodeGridId, "", 32, {DecodeCol::Play}, &caches[2]});
}
