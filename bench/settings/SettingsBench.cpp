// Opens each radio-wide settings dialog and each signalling dialog on the
// default data file and prints the time from constructing it to its window
// being shown and its queued events handled (median and worst of 20
// openings). Target: under 100 ms.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "image/CloneImage.h"
#include "image/FileUtil.h"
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
#include "signalling/DtmfAni.h"
#include "signalling/DtmfDialing.h"
#include "signalling/DtmfPage.h"
#include "signalling/FleetLinkAni.h"
#include "signalling/Mdc1200CallList.h"
#include "signalling/Mdc1200Settings.h"
#include "tone/FiveToneCommonDlg.h"

namespace {

using Clock = std::chrono::steady_clock;

void Settle() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

// Milliseconds from `open` to the dialog shown and settled.
double TimeToShown(const std::function<wxDialog*()>& open) {
    const auto start = Clock::now();
    wxDialog* dialog = open();
    dialog->Show();
    Settle();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    dialog->Destroy();
    Settle();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run -a\n");
        return 1;
    }
    wxTheApp->CallOnInit();

    CloneImage image;
    const std::string file = std::string(ZT_DEFAULT_DATA_DIR) + "/default640v.PDX";
    if (FileUtil::LoadImageFile(image, file) != 1) {
        std::fprintf(stderr, "cannot load %s\n", file.c_str());
        return 1;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(800, 600));
    frame->Show();
    Settle();

    CustomCode::Block block{};
    using Make = std::unique_ptr<Settings::SettingsDialogModel> (*)();
    struct Entry {
        const char* name;
        std::function<wxDialog*()> open;
    };
    auto settings = [&](Make make) { return [&image, frame, make] { return new SettingsDlg(frame, make(), image); }; };
    const std::filesystem::path folder = ZT_DEFAULT_DATA_DIR;
    const Entry entries[] = {
        {"Power Saving", settings(&CPowerSavingDlg::MakeDialog)},
        {"Password", settings(&CPasswordDlg::MakeDialog)},
        {"Scanning", settings(&CScanSettingBasicDlg::MakeDialog)},
        {"Marketing", settings(&CMarketingDlg::MakeDialog)},
        {"Front Panel", settings(&CFrontPanelDlg::MakeDialog)},
        {"Hardware", settings(&CHardwareDlg::MakeDialog)},
        {"Emergency", settings(&CEmergencyDlg::MakeDialog)},
        {"Key Function", [&] { return new SettingsDlg(frame, KeyFunctionScreens::MakeDialogFor(image), image); }},
        {"Miscellaneous", settings(&CMiscDlg::MakeDialog)},
        {"Custom Code Edit", [&] { return new CCustomCodeEditDlg(frame, block); }},
        {"DTMF Dialing", settings(&CDtmfDialingDlg::MakeDialog)},
        {"DTMF ANI", settings(&CDtmfAniDlg::MakeDialog)},
        {"DTMF Paging", settings(&CDtmfPageDlg::MakeDialog)},
        {"FleetLink ANI", settings(&CFleetLinkAniDlg::MakeDialog)},
        {"MDC1200 Common",
         [&] {
             auto* dialog = new SettingsDlg(frame, CMDC1200CommonDlg::MakeDialog(), image);
             CMDC1200CommonDlg::AttachButtons(*dialog, folder);
             return dialog;
         }},
        {"MDC1200 System", settings(&CMDC1200SysDlg::MakeDialog)},
        {"MDC1200 Call",
         [&] {
             auto* dialog = new SettingsDlg(frame, CMDC1200CallAdvDlg::MakeDialog(), image);
             CMDC1200CallAdvDlg::AttachGrid(*dialog, folder);
             return dialog;
         }},
        {"5-Tone Common", settings(&C5ToneCommonDlg::MakeDialog)},
    };
    constexpr int kRuns = 20;
    bool slow = false;
    std::printf("%-18s %10s %10s\n", "dialog", "median ms", "worst ms");
    for (const Entry& entry : entries) {
        TimeToShown(entry.open);  // warm-up
        std::vector<double> times;
        for (int i = 0; i < kRuns; ++i) times.push_back(TimeToShown(entry.open));
        std::sort(times.begin(), times.end());
        std::printf("%-18s %10.1f %10.1f\n", entry.name, times[kRuns / 2], times.back());
        slow = slow || times[kRuns / 2] >= 100.0;
    }
    frame->Destroy();
    Settle();
    wxEntryCleanup();
    return slow ? 2 : 0;
}
