/*
 * Gives each settings dialog two entry points, one that runs it on the working copy and one that
 * returns its printout. Both ask the dialog's class for a model, then pass it to SettingsDlg or
 * SettingsPrint, which takes it over. The Edit and Print templates serve dialogs whose model needs
 * no further input. Power Saving and Marketing set the choices on the model before editing, and
 * Key Function picks its model by the image.
 */
#include "settings/SettingsScreens.h"

#include "settings/CustomCode.h"
#include "settings/Emergency.h"
#include "settings/FrontPanel.h"
#include "settings/Hardware.h"
#include "settings/KeyFunction.h"
#include "settings/Marketing.h"
#include "settings/Miscellaneous.h"
#include "settings/Password.h"
#include "settings/PowerSaving.h"
#include "settings/ScanSetting.h"
#include "settings/SettingsDlg.h"
#include "settings/SettingsPrint.h"

namespace SettingsScreens {

namespace {

// A dialog whose pages Dialog::MakeDialog() builds: run on the working copy,
// and printed from a fresh model on the image being printed.
template <class Dialog>
bool Edit(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, Dialog::MakeDialog());
}

template <class Dialog>
std::unique_ptr<PrintableScreen> Print(const CloneImage& image) {
    // The SettingsPrint constructor opens the model on the image, so the result is ready for its
    // first RenderPage.
    return std::make_unique<Settings::SettingsPrint>(Dialog::MakeDialog(), image);
}

}  // namespace

bool PowerSaving(wxWindow* parent, CloneImage& working, ImageChoices& choices) {
    auto model = PowerSavingDlg::MakeDialog();
    // The choices must be set while the model is still held here, because the move below leaves
    // the pointer null.
    model->SetChoices(choices);
    return SettingsDlg::Edit(parent, working, std::move(model));
}
std::unique_ptr<PrintableScreen> PowerSavingPrint(const CloneImage& image) {
    return Print<PowerSavingDlg>(image);
}

bool Password(wxWindow* parent, CloneImage& working) { return Edit<PasswordDlg>(parent, working); }
std::unique_ptr<PrintableScreen> PasswordPrint(const CloneImage& image) { return Print<PasswordDlg>(image); }

// The Edit button opens the custom type code as 256 functions.
bool Marketing(wxWindow* parent, CloneImage& working, ImageChoices& choices) {
    auto model = MarketingDlg::MakeDialog();
    model->SetChoices(choices);
    // The dialog is built here instead of through SettingsDlg::Edit, so that the button handler
    // can be attached before Run starts it.
    SettingsDlg dialog(parent, std::move(model), working);
    dialog.SetButtonHandler(MarketingDlg::IDC_EDIT_CUSTOM,
                            [](SettingsDlg& owner, Settings::SettingsPage& page) {
                                // The cast is not checked at run time. It relies on the page that
                                // owns this button being a MarketingDlg.
                                auto& marketing = static_cast<MarketingDlg&>(page);
                                // The editor works on a local block, which goes back to the page
                                // only on OK. Any other result drops it and leaves the page as it
                                // was.
                                CustomCode::Block block = marketing.ReadCustomCode();
                                CustomCodeEditDlg edit(&owner, block);
                                if (edit.ShowModal() == wxID_OK) marketing.WriteCustomCode(block);
                            });
    return SettingsDlg::Run(dialog);
}

std::unique_ptr<PrintableScreen> MarketingPrint(const CloneImage& image) {
    return Print<MarketingDlg>(image);
}

bool ScanSetting(wxWindow* parent, CloneImage& working) { return Edit<ScanSettingBasicDlg>(parent, working); }
std::unique_ptr<PrintableScreen> ScanSettingPrint(const CloneImage& image) {
    return Print<ScanSettingBasicDlg>(image);
}

bool FrontPanel(wxWindow* parent, CloneImage& working) { return Edit<FrontPanelDlg>(parent, working); }
std::unique_ptr<PrintableScreen> FrontPanelPrint(const CloneImage& image) {
    return Print<FrontPanelDlg>(image);
}

bool Hardware(wxWindow* parent, CloneImage& working) { return Edit<HardwareDlg>(parent, working); }
std::unique_ptr<PrintableScreen> HardwarePrint(const CloneImage& image) { return Print<HardwareDlg>(image); }

bool Emergency(wxWindow* parent, CloneImage& working) { return Edit<EmergencyDlg>(parent, working); }
std::unique_ptr<PrintableScreen> EmergencyPrint(const CloneImage& image) {
    return Print<EmergencyDlg>(image);
}

// The model depends on the product type in the image, so the Edit template, which calls MakeDialog
// without arguments, does not fit.
bool KeyFunction(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, KeyFunctionScreens::MakeDialogFor(working));
}

// The page the menu opens for this product type, so a repeater prints the
// keys it edits.
std::unique_ptr<PrintableScreen> KeyFunctionPrint(const CloneImage& image) {
    // The choice follows the image being printed, not the working copy.
    return std::make_unique<Settings::SettingsPrint>(KeyFunctionScreens::MakeDialogFor(image), image);
}

bool Miscellaneous(wxWindow* parent, CloneImage& working) { return Edit<MiscellaneousDlg>(parent, working); }
std::unique_ptr<PrintableScreen> MiscellaneousPrint(const CloneImage& image) {
    return Print<MiscellaneousDlg>(image);
}

}  // namespace SettingsScreens
