#pragma once
// The radio-wide settings dialogs as the main window and the printed
// document reach them: each runs on the main window's working copy (true
// when it ended with OK) and prints on the image being printed. Power Saving
// and Marketing show and set the document's choices for the image too.
#include <memory>

#include "image/CloneImage.h"
#include "image/ImageChoices.h"
#include "ui/PrintableScreen.h"

class wxWindow;

namespace SettingsScreens {

bool PowerSaving(wxWindow* parent, CloneImage& working, ImageChoices& choices);
std::unique_ptr<PrintableScreen> PowerSavingPrint(const CloneImage& image);
bool Password(wxWindow* parent, CloneImage& working);
std::unique_ptr<PrintableScreen> PasswordPrint(const CloneImage& image);
bool Marketing(wxWindow* parent, CloneImage& working, ImageChoices& choices);
std::unique_ptr<PrintableScreen> MarketingPrint(const CloneImage& image);
bool ScanSetting(wxWindow* parent, CloneImage& working);
std::unique_ptr<PrintableScreen> ScanSettingPrint(const CloneImage& image);
bool FrontPanel(wxWindow* parent, CloneImage& working);
std::unique_ptr<PrintableScreen> FrontPanelPrint(const CloneImage& image);
bool Hardware(wxWindow* parent, CloneImage& working);
std::unique_ptr<PrintableScreen> HardwarePrint(const CloneImage& image);
bool Emergency(wxWindow* parent, CloneImage& working);
std::unique_ptr<PrintableScreen> EmergencyPrint(const CloneImage& image);
// The portable or the mobile key dialog, by the image's product type.
bool KeyFunction(wxWindow* parent, CloneImage& working);
std::unique_ptr<PrintableScreen> KeyFunctionPrint(const CloneImage& image);
bool Miscellaneous(wxWindow* parent, CloneImage& working);
std::unique_ptr<PrintableScreen> MiscellaneousPrint(const CloneImage& image);

}  // namespace SettingsScreens
