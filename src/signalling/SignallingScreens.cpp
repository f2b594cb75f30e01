/*
 * Opens the signalling dialogs on the caller's working image and builds the matching printouts.
 * The simple editors hand a fresh dialog model to SettingsDlg::Edit. The two that need extra
 * buttons or a grid build the SettingsDlg themselves, attach the extras and then call Run. The
 * printouts made here take a new model from the same MakeDialog functions, so a setting added to a
 * model reaches both screen and paper. No state is kept between calls.
 */
#include "signalling/SignallingScreens.h"

#include "settings/SettingsDlg.h"
#include "settings/SettingsPrint.h"
#include "signalling/CodeTablePrint.h"
#include "signalling/DtmfAni.h"
#include "signalling/DtmfDialing.h"
#include "signalling/DtmfPage.h"
#include "signalling/FleetLinkAni.h"
#include "signalling/Mdc1200CallList.h"
#include "signalling/Mdc1200Settings.h"
#include "image/ImageHost.h"
#include "image/Model.h"

namespace SignallingScreens {

bool DtmfDialing(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, DtmfDialingDlg::MakeDialog());
}

std::unique_ptr<PrintableScreen> DtmfDialingPrint(const CloneImage& image) {
    return std::make_unique<CodeTablePrint>(DtmfDialingDlg::MakeDialog(), image,
                                            DtmfDialingDlg::CodeTableRows(), 3,
                                            std::vector<CodeTablePrint::Head>{{1074, "Code"}, {1075, "TAG"}});
}

bool DtmfAni(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, DtmfAniDlg::MakeDialog());
}

std::unique_ptr<PrintableScreen> DtmfAniPrint(const CloneImage& image) {
    return std::make_unique<Settings::SettingsPrint>(DtmfAniDlg::MakeDialog(), image);
}

bool DtmfPage(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, DtmfPageDlg::MakeDialog());
}

std::unique_ptr<PrintableScreen> DtmfPagePrint(const CloneImage& image) {
    return std::make_unique<CodeTablePrint>(DtmfPageDlg::MakeDialog(), image, DtmfPageDlg::CodeTableRows(), 4,
                                            std::vector<CodeTablePrint::Head>{{3202, "Code"}});
}

bool FleetLinkAni(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, FleetLinkAniDlg::MakeDialog());
}

std::unique_ptr<PrintableScreen> FleetLinkAniPrint(const CloneImage& image) {
    return std::make_unique<Settings::SettingsPrint>(FleetLinkAniDlg::MakeDialog(), image);
}

bool Mdc1200Common(wxWindow* parent, CloneImage& working, ImageChoices& choices) {
    // Without the feature the system dialog runs instead and choices stays untouched, because that
    // dialog is not given it.
    if (!Version::HasFeature_1_90(working)) return Mdc1200System(parent, working);
    auto model = Mdc1200CommonDlg::MakeDialog();
    // This must come before the dialog is built: the next line moves the model away and leaves
    // this pointer null.
    model->SetChoices(choices);
    SettingsDlg dialog(parent, std::move(model), working);
    // The buttons are attached to the finished dialog, so this belongs between its construction
    // and Run. The path passed is the folder that contains Tone_sample.
    Mdc1200CommonDlg::AttachButtons(dialog, Host().ShippedFile("Tone_sample").parent_path());
    return SettingsDlg::Run(dialog);
}

bool Mdc1200System(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, Mdc1200SystemDlg::MakeDialog());
}

std::unique_ptr<PrintableScreen> Mdc1200Print(const CloneImage& image) {
    return std::make_unique<Settings::SettingsPrint>(
        Version::HasFeature_1_90(image) ? Mdc1200CommonDlg::MakeDialog() : Mdc1200SystemDlg::MakeDialog(),
        image);
}

bool Mdc1200Call(wxWindow* parent, CloneImage& working) {
    SettingsDlg dialog(parent, Mdc1200CallAdvancedDlg::MakeDialog(), working);
    // As with the common settings, the grid has to be in place before Run shows the dialog.
    Mdc1200CallAdvancedDlg::AttachGrid(dialog, Host().ShippedFile("Tone_sample").parent_path());
    return SettingsDlg::Run(dialog);
}

std::unique_ptr<PrintableScreen> Mdc1200CallPrint(const CloneImage& image) {
    return MakeMdc1200CallPrint(image);
}

}  // namespace SignallingScreens
