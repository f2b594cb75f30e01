#include <wx/app.h>

#include <memory>
#include <string>

#include "alignment/AlignmentOperations.h"
#include "alignment/ui/AlignmentCommand.h"
#include "app/AppState.h"
#include "app/FileConvDlg.h"
#include "app/FileDataDlg.h"
#include "app/GridPages.h"
#include "app/HelpRegistration.h"
#include "app/ItemVisibleDlg.h"
#include "app/MainFrame.h"
#include "app/MainInfoPrint.h"
#include "app/MenuCommands.h"
#include "app/PasswordPromptDlg.h"
#include "app/ScreenRegistry.h"
#include "app/ShipMode.h"
#include "channel/ChannelGrid.h"
#include "channel/ChannelGridPrint.h"
#include "channel/ChannelPopups.h"
#include "channel/GroupAllocationDlg.h"
#include "channel/GroupAllocationPrintScreen.h"
#include "channel/GroupGrid.h"
#include "image/FileUtil.h"
#include "profile/SettingsFile.h"
#include "serial/RadioRecovery.h"
#include "serial/ui/FileConfigDlg.h"
#include "serial/ui/RadioProgressDlg.h"
#include "settings/SettingsScreens.h"
#include "signalling/SignallingScreens.h"
#include "tone/FiveToneCommonDlg.h"
#include "tone/FiveToneStatusDlg.h"
#include "tone/FiveToneTableDlg.h"
#include "tone/ToneSystemWindow.h"
#include "tone/TwoTonePrint.h"
#include "tone/TwoToneSettingDlg.h"
#include "ui/HtmlDocument.h"
#include "ui/HtmlPrinter.h"
#include "ui/PaneFramework.h"

namespace {

// The channel grid is the middle column's pane; "Auto Grid Width" fits it.
void RegisterChannelScreens() {
    Screens::RegisterMiddlePane(PaneKind::ChannelGrid, ChannelList::IDD,
                                [](CloneImage& image) { return new ChannelList(image); });
    ChannelList::RegisterGridPage();
    GroupListGrid::RegisterGridPage();
    Screens::RegisterDialog(Cmd::GroupAllocation, &GroupAllocationDlg::Edit);
}

// Tone signalling: the 2-tone and 5-tone system windows, their dialogs and
// their places in the printed document. "Auto Grid Width" fits their grids
// after the channel and group grids.
void RegisterToneScreens() {
    Screens::RegisterDialog(Cmd::TwoToneSystem, &ToneSystemWindow::Edit2ToneSystem);
    TwoTonePrintScreen::Register();
    Screens::RegisterDialog(Cmd::TwoToneSetting, &TwoToneSettingDlg::Edit);
    PrintScreens::Register(PrintScreens::Slot::TwoToneSetting, &TwoToneSettingDlg::Print);
    Screens::RegisterDialog(Cmd::FiveToneCommon, &FiveToneCommonDlg::Edit);
    PrintScreens::Register(PrintScreens::Slot::FiveToneCommon, &FiveToneCommonDlg::Print);
    Screens::RegisterDialog(Cmd::FiveToneStatus, &FiveToneStatusDlg::Edit);
    PrintScreens::Register(PrintScreens::Slot::FiveToneStatus, &FiveToneStatusDlg::Print);
    // The 5-tone system window.
    Screens::RegisterDialog(Cmd::FiveToneSystem, &ToneSystemWindow::Edit5ToneSystem);
    FiveTonePrintScreen::Register();
    Screens::RegisterDialog(Cmd::FiveToneTable, &FiveToneTableDlg::Edit);
    PrintScreens::Register(PrintScreens::Slot::FiveToneTable, &FiveToneTableDlg::Print);
    RegisterToneGridPages();
}

// The radio: the progress dialog of every operation, which asks for the
// radio's password in the password prompt, and the port configuration.
void RegisterRadioScreens() {
    Screens::RegisterRadioLink(
        {[](wxWindow* parent) -> std::unique_ptr<OperationView> {
             return std::make_unique<RadioProgressDlg>(parent, [](wxWindow* owner, std::string& entry) {
                 PasswordPromptDlg prompt(owner, PasswordPromptDlg::ProgrammingPassword);
                 if (prompt.ShowModal() != wxID_OK) return 2;
                 entry = prompt.Password;
                 return 1;
             });
         },
         {},
         {}});
    // Alignment: the alignment operations on the runner, and the Alignment
    // command over the configured port with the same progress view.
    AlignmentOperations::Register();
    // The radio data recovery and the return to default on the same runner.
    RadioRecovery::Register();
    {
        Screens::RadioLink link = Screens::Radio();
        link.extraOperations.push_back(RadioOperation::RadioDataRecovery);
        link.extraOperations.push_back(RadioOperation::AdjReturn);
        link.alignment = [](wxWindow* parent, CloneImage& working) {
            const auto& radio = Screens::Radio();
            const auto& port = AppState::Link();
            return AlignmentCommand::Run(parent, working,
                                         {port.port, static_cast<unsigned>(port.RateInForce()), radio.timing, radio.makeView});
        };
        Screens::RegisterRadioLink(link);
    }
    Screens::RegisterConfigure([](wxWindow* parent) {
        auto& link = AppState::Link();
        // A rate never kept is the program's default, not the user's choice.
        FileConfigDlg dialog(parent, PortConfig{link.port, link.cableType, link.baudRate}, {},
                             link.rateChosen);
        if (dialog.ShowModal() != wxID_OK) {
            ShipMode::SequenceFlag() = 0;  // the ship sequence stops at a refused step
            return false;
        }
        link.port = dialog.Config().port;
        link.cableType = dialog.Config().cableType;
        link.baudRate = dialog.Config().baudRate;
        link.rateChosen = true;
        return true;
    });
}

// The screens of the printed document, and print, preview, page setup and
// export of a snapshot of the image.
void RegisterPrintScreens() {
    PrintScreens::Register(PrintScreens::Slot::MainInformation,
                           [](const CloneImage& image) { return std::make_unique<MainInfoPrint>(image); });
    PrintScreens::Register(PrintScreens::Slot::GroupAllocation, [](const CloneImage& image) {
        return std::make_unique<GroupAllocationPrintScreen>(image);
    });
    ChannelGridPrintScreen::Register();
    Screens::RegisterPrint([](wxWindow* parent, const CloneImage& snapshot, int commandId) {
        HtmlPrinter& printer = HtmlPrinter::Instance();
        switch (commandId) {
            case Cmd::Print:
                printer.Print(parent, snapshot);
                break;
            case Cmd::Preview:
                printer.PrintPreview(parent, snapshot);
                break;
            case Cmd::PageSetup:
                printer.PageSetup(parent, snapshot);
                break;
            case Cmd::Export: {
                // The export dialog begins where the document's file dialogs last were.
                static std::string exportFolder;
                auto* frame = dynamic_cast<MainFrame*>(parent);
                std::string& folder = frame ? frame->Document().LastFolderRef() : exportFolder;
                printer.ExportToFile(parent, snapshot, folder);
                break;
            }
            default:
                break;
        }
    });
}

// The radio-wide settings dialogs, and their places in the printed document.
void RegisterSettingsScreens() {
    Screens::RegisterDialog(Cmd::PowerSaving, &SettingsScreens::PowerSaving);
    PrintScreens::Register(PrintScreens::Slot::PowerSaving, &SettingsScreens::PowerSavingPrint);
    Screens::RegisterDialog(Cmd::Password, &SettingsScreens::Password);
    PrintScreens::Register(PrintScreens::Slot::Password, &SettingsScreens::PasswordPrint);
    Screens::RegisterDialog(Cmd::Scanning, &SettingsScreens::ScanSetting);
    PrintScreens::Register(PrintScreens::Slot::ScanSetting, &SettingsScreens::ScanSettingPrint);
    Screens::RegisterDialog(Cmd::Marketing, &SettingsScreens::Marketing);
    PrintScreens::Register(PrintScreens::Slot::Marketing, &SettingsScreens::MarketingPrint);

    Screens::RegisterDialog(Cmd::FrontPanel, &SettingsScreens::FrontPanel);
    PrintScreens::Register(PrintScreens::Slot::FrontPanel, &SettingsScreens::FrontPanelPrint);
    Screens::RegisterDialog(Cmd::Hardware, &SettingsScreens::Hardware);
    PrintScreens::Register(PrintScreens::Slot::Hardware, &SettingsScreens::HardwarePrint);
    Screens::RegisterDialog(Cmd::Emergency, &SettingsScreens::Emergency);
    PrintScreens::Register(PrintScreens::Slot::Emergency, &SettingsScreens::EmergencyPrint);
    Screens::RegisterDialog(Cmd::KeyFunction, &SettingsScreens::KeyFunction);
    PrintScreens::Register(PrintScreens::Slot::KeyFunction, &SettingsScreens::KeyFunctionPrint);
    Screens::RegisterDialog(Cmd::Miscellaneous, &SettingsScreens::Miscellaneous);
    PrintScreens::Register(PrintScreens::Slot::Miscellaneous, &SettingsScreens::MiscellaneousPrint);
}

// Data signalling: the DTMF, FleetLink and MDC1200 dialogs, their places in
// the printed document, and the ANI settings the channel grid opens.
void RegisterSignallingScreens() {
    Screens::RegisterDialog(Cmd::DtmfDialing, &SignallingScreens::DtmfDialing);
    PrintScreens::Register(PrintScreens::Slot::DtmfDialing, &SignallingScreens::DtmfDialingPrint);
    Screens::RegisterDialog(Cmd::DtmfAni, &SignallingScreens::DtmfAni);
    PrintScreens::Register(PrintScreens::Slot::DtmfAni, &SignallingScreens::DtmfAniPrint);
    Screens::RegisterDialog(Cmd::DtmfPage, &SignallingScreens::DtmfPage);
    PrintScreens::Register(PrintScreens::Slot::DtmfPage, &SignallingScreens::DtmfPagePrint);
    Screens::RegisterDialog(Cmd::FleetlinkAni, &SignallingScreens::FleetLinkAni);
    PrintScreens::Register(PrintScreens::Slot::FleetLinkAni, &SignallingScreens::FleetLinkAniPrint);
    Screens::RegisterDialog(Cmd::Mdc1200Common, &SignallingScreens::Mdc1200Common);
    Screens::RegisterDialog(Cmd::Mdc1200System, &SignallingScreens::Mdc1200System);
    PrintScreens::Register(PrintScreens::Slot::Mdc1200, &SignallingScreens::Mdc1200Print);
    Screens::RegisterDialog(Cmd::Mdc1200Call, &SignallingScreens::Mdc1200Call);
    PrintScreens::Register(PrintScreens::Slot::Mdc1200CallAdvanced, &SignallingScreens::Mdc1200CallPrint);
    // The grid's copy of the image comes from the main view's document, and
    // so do the choices.
    ChannelPopups::RegisterAniScreen(ChannelPopups::AniScreen::Mdc1200Common, [](wxWindow* parent, CloneImage& image) {
        ImageChoices none;
        PaneHost* host = MainPaneHost();
        return SignallingScreens::Mdc1200Common(parent, image, host ? host->Choices() : none) ? wxID_OK
                                                                                               : wxID_CANCEL;
    });
    ChannelPopups::RegisterAniScreen(ChannelPopups::AniScreen::Mdc1200System, [](wxWindow* parent, CloneImage& image) {
        return SignallingScreens::Mdc1200System(parent, image) ? wxID_OK : wxID_CANCEL;
    });
    // The channel grid's "ANI Setting" opens the settings of the channel's ANI system.
    ChannelPopups::RegisterAniScreen(ChannelPopups::AniScreen::DtmfAni, [](wxWindow* parent, CloneImage& image) {
        return SignallingScreens::DtmfAni(parent, image) ? wxID_OK : wxID_CANCEL;
    });
    ChannelPopups::RegisterAniScreen(ChannelPopups::AniScreen::FleetLinkAni, [](wxWindow* parent, CloneImage& image) {
        return SignallingScreens::FleetLinkAni(parent, image) ? wxID_OK : wxID_CANCEL;
    });
}

// The File menu's File Convert and the View menu's Visible Items.
void RegisterFileAndViewScreens() {
    // File Convert: the default data files are found where the document finds them.
    Screens::RegisterDialog(Cmd::FileConvert, [](wxWindow* parent, CloneImage& working) {
        auto* frame = dynamic_cast<MainFrame*>(parent);
        return FileConvModelDlg::Run(parent, working, [frame](const std::string& name, CloneImage& image) {
            const std::string path = frame ? frame->Document().DataFilePath(name).string() : name;
            return FileUtil::LoadImageFile(image, path) == 1;
        });
    });

    // "Visible Items": the optional channel columns of the View menu.
    Screens::RegisterVisibleItems([](wxWindow* parent, std::vector<Screens::VisibleEntry>& entries) {
        std::vector<ItemVisibleDlg::Column> columns;
        for (const auto& e : entries)
            columns.push_back({e.text, static_cast<std::uint8_t>(e.checked), static_cast<std::uint8_t>(e.enabled), e.id});
        ItemVisibleDlg dialog(parent, columns);
        if (dialog.ShowModal() != wxID_OK) return;
        for (std::size_t i = 0; i < entries.size() && i < columns.size(); ++i) entries[i].checked = columns[i].shown != 0;
    });
}

}  // namespace

// Every window folder's screens, added once at start-up. A folder offers
// its screens here and src/app/CMakeLists.txt links its library.
void RegisterScreens() {
    RegisterChannelScreens();
    RegisterToneScreens();
    RegisterRadioScreens();
    RegisterPrintScreens();
    RegisterSettingsScreens();
    RegisterSignallingScreens();
    RegisterFileAndViewScreens();

    // The unattended ship mode: its workers drive the program's main window.
    ShipMode::Register([] { return dynamic_cast<MainFrame*>(wxTheApp->GetTopWindow()); });

    // The image editor (Shift+F9 outside the normal mode), on a working copy.
    Screens::RegisterImageEditor(&FileDataDlg::EditImage);

    // Help: F1, the Help buttons and the Help menu, the help topic pane and
    // the related-items pane.
    HelpRegistration::Register();
}
