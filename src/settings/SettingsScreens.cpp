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
    return std::make_unique<Settings::SettingsPrint>(Dialog::MakeDialog(), image);
}

}  // namespace

bool PowerSaving(wxWindow* parent, CloneImage& working, ImageChoices& choices) {
    auto model = CPowerSavingDlg::MakeDialog();
    model->SetChoices(choices);
    return SettingsDlg::Edit(parent, working, std::move(model));
}
std::unique_ptr<PrintableScreen> PowerSavingPrint(const CloneImage& image) { return Print<CPowerSavingDlg>(image); }

bool Password(wxWindow* parent, CloneImage& working) { return Edit<CPasswordDlg>(parent, working); }
std::unique_ptr<PrintableScreen> PasswordPrint(const CloneImage& image) { return Print<CPasswordDlg>(image); }

// The Edit button opens the custom type code as 256 functions.
bool Marketing(wxWindow* parent, CloneImage& working, ImageChoices& choices) {
    auto model = CMarketingDlg::MakeDialog();
    model->SetChoices(choices);
    SettingsDlg dialog(parent, std::move(model), working);
    dialog.SetButtonHandler(CMarketingDlg::IDC_EDIT_CUSTOM,
                            [](SettingsDlg& owner, Settings::SettingsPage& page) {
                                auto& marketing = static_cast<CMarketingDlg&>(page);
                                CustomCode::Block block = marketing.ReadCustomCode();
                                CCustomCodeEditDlg edit(&owner, block);
                                if (edit.ShowModal() == wxID_OK) marketing.WriteCustomCode(block);
                            });
    return SettingsDlg::Run(dialog);
}

std::unique_ptr<PrintableScreen> MarketingPrint(const CloneImage& image) { return Print<CMarketingDlg>(image); }

bool ScanSetting(wxWindow* parent, CloneImage& working) { return Edit<CScanSettingBasicDlg>(parent, working); }
std::unique_ptr<PrintableScreen> ScanSettingPrint(const CloneImage& image) {
    return Print<CScanSettingBasicDlg>(image);
}

bool FrontPanel(wxWindow* parent, CloneImage& working) { return Edit<CFrontPanelDlg>(parent, working); }
std::unique_ptr<PrintableScreen> FrontPanelPrint(const CloneImage& image) { return Print<CFrontPanelDlg>(image); }

bool Hardware(wxWindow* parent, CloneImage& working) { return Edit<CHardwareDlg>(parent, working); }
std::unique_ptr<PrintableScreen> HardwarePrint(const CloneImage& image) { return Print<CHardwareDlg>(image); }

bool Emergency(wxWindow* parent, CloneImage& working) { return Edit<CEmergencyDlg>(parent, working); }
std::unique_ptr<PrintableScreen> EmergencyPrint(const CloneImage& image) { return Print<CEmergencyDlg>(image); }

bool KeyFunction(wxWindow* parent, CloneImage& working) {
    return SettingsDlg::Edit(parent, working, KeyFunctionScreens::MakeDialogFor(working));
}

// The page the menu opens for this product type, so a repeater prints the
// keys it edits.
std::unique_ptr<PrintableScreen> KeyFunctionPrint(const CloneImage& image) {
    return std::make_unique<Settings::SettingsPrint>(KeyFunctionScreens::MakeDialogFor(image), image);
}

bool Miscellaneous(wxWindow* parent, CloneImage& working) { return Edit<CMiscDlg>(parent, working); }
std::unique_ptr<PrintableScreen> MiscellaneousPrint(const CloneImage& image) { return Print<CMiscDlg>(image); }

}  // namespace SettingsScreens
