#include "app/PardexApp.h"

#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/grid.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/AppSettings.h"
#include "app/AppState.h"
#include "app/CommandLine.h"
#include "app/ImageRules.h"
#include "app/LanguageSetup.h"
#include "app/LogPrint.h"
#include "app/MainFrame.h"
#include "app/MainPaneView.h"
#include "app/ProgramFolders.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "app/SingleInstance.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "image/Modes.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/CheckMarks.h"
#include "ui/MessageService.h"
#include "ui/PaneFramework.h"
#include "ui/ToolkitDiagnostics.h"
#include "ui/UiUtil.h"

namespace {

// Set by the start-up benchmark: the program reports the moments its window
// is painted whole and its start-up work done, and ends there.
constexpr const char* kReportFirstScreen = "PARDEX_REPORT_FIRST_SCREEN";

constexpr int kRidRunningCopyDoesNotAnswer = 33420;
constexpr int kRidSettingsReset = 33421;

std::vector<std::string> Arguments(const wxCmdLineArgsArray& argv, int argc) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i].utf8_str());
    return words;
}

// A settings file that was refused left every setting at its default: the
// user learns it once, over the main window, and where the old file is.
void ReportSettingsReset(wxTopLevelWindow& mainWindow) {
    const auto refusal = Profile().TakeRefusal();
    if (!refusal) return;
    std::string text = FillMessage(GetRIDText(kRidSettingsReset),
                                   {Profile().Path().string(), refusal->why, refusal->keptAs.string()});
    UiUtil::WhenOnScreen(mainWindow, [text = std::move(text)] {
        ShowMessage(text, {}, MsgStyle::Ok | MsgStyle::IconWarning);
    });
}

}  // namespace

std::optional<int> PardexApp::CheckCommandLine(int argc, char** argv) {
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    const ModeOptions modes = ParseModeOptions(words);
    if (modes.error.empty() && !modes.help) return std::nullopt;
    const std::string name = ProgramFolders::ProgramName();
    if (!modes.error.empty()) std::fprintf(stderr, "%s: %s\n", name.c_str(), modes.error.c_str());
    std::fputs(UsageText(name).c_str(), modes.help ? stdout : stderr);
    return modes.help ? 0 : 1;
}

PardexApp::PardexApp() = default;
PardexApp::~PardexApp() = default;

bool PardexApp::OnInit() {
    const std::string name = ProgramFolders::ProgramName();
    SetAppName(name);
    SetAppDisplayName(wxString::FromUTF8(GetRIDText(57344)));
    // The line was checked before the toolkit started (CheckCommandLine).
    const ModeOptions modes = ParseModeOptions(Arguments(argv, argc));
    const auto& words = modes.rest;
    CommandLineInfo info;

    // A second start hands its file to the first instance and ends.
    const auto settingsFolder = ProgramFolders::SettingsFolder();
    instance_ = std::make_unique<SingleInstance>(name, settingsFolder);
    if (instance_->AnotherIsRunning()) {
        info.Parse(words, 0, 0);
        if (instance_->SendToRunning(info.FileName)) {
            exitAtOnce_ = true;
            return true;
        }
        // The holder of the lock does not answer: it is stopped, hung, busy
        // or ending. Never end without a word: the user learns so and
        // chooses whether this start takes its place.
        if (!AskToStartWithoutAnswer(settingsFolder / (name + ".xml"))) {
            exitAtOnce_ = true;
            exitCode_ = 1;
            return true;
        }
        instance_->TakeOver();
    }

    UiUtil::StartFontSetup();
    CheckMarks::UsePrerendered();
    UiUtil::GuardMenusThatCannotOpen();
    AppState::ServiceMode() = modes.serviceMode;
    AppState::AppMode() = modes.appMode;
    SetHost(&host_);
    LogPrint::InitLog();
    // The toolkit's assertions and GTK's complaints go to the debug log; no
    // box of the toolkit's own reaches the user.
    ToolkitDiagnostics::Install([](const ToolkitDiagnostics::Complaint& complaint) {
        LogPrint::Print(0, complaint.critical ? LogPrint::LevelError : LogPrint::LevelWarning, "toolkit", 0,
                         complaint.source.c_str(), complaint.text);
    });
    SetProfilePath(settingsFolder / (name + ".xml"));
    AppSettings::LoadAppSettings();
    LanguageSetup::Install(ProgramFolders::ShippedDataFolders());
    // The stored language file is read while the parts of the window that
    // show no text are built; it is in force before the first text.
    Lang::StartReadingStoredLanguage();
    recent_ = std::make_unique<RecentFileList>();
    recent_->ReadList();
    PreviewPageCount = AppSettings::PreviewPageCount();

    info.Parse(words, AppState::AppMode(), AppState::ServiceMode());
    ApplyFolderOptions(info);
    CommandLineFile = info.FileName;
    AppState::CommandLineDataFile() = info.FileName;

    RegisterScreens();
    mainFrame = new MainFrame(recent_.get(), ProgramFolders::ShippedDataFolders(),
                               ProgramFolders::ProgramFolder(), ApplicationImageRules(),
                               [] { Lang::ApplyThreadLocale(); });
    SetTopWindow(mainFrame);
    if (!mainFrame->Document().LoadStartupImage(CommandLineFile)) {
        mainFrame->Destroy();
        mainFrame = nullptr;
        return false;
    }
    if (GetProfileInt("MainScreen", "Maximize", 0) == 1) mainFrame->Maximize(true);
    mainFrame->Show(true);
    mainFrame->AfterShow();
    mainFrame->AfterFirstScreen([] { Help::ReadHelpTopicsWhenIdle(); });
    LanguageSetup::ReportStartupFailure(*mainFrame);
    ReportSettingsReset(*mainFrame);

    instance_->Listen([](const std::string& path) {
        if (auto* frame = wxGetApp().mainFrame) frame->ReceiveHandOver(path);
    });
    if (const char* report = std::getenv(kReportFirstScreen); report && *report) ReportFirstScreen();
    return true;
}

bool PardexApp::AskToStartWithoutAnswer(const std::filesystem::path& settingsFile) {
    // In the user's language: the settings name it.
    SetProfilePath(settingsFile);
    Lang::ApplyThreadLocale();
    const long holder = instance_->HolderProcessId();
    const std::string text =
        FillMessage(GetRIDText(kRidRunningCopyDoesNotAnswer), {holder > 0 ? std::to_string(holder) : "?"});
    return ShowMessage(text, {}, MsgStyle::YesNo | MsgStyle::IconWarning) == MsgAnswer::Yes;
}

int PardexApp::OnRun() {
    if (exitAtOnce_) return exitCode_;
    return wxApp::OnRun();
}

int PardexApp::OnExit() {
    if (recent_) recent_->WriteList();
    recent_.reset();
    instance_.reset();
    SetHost(nullptr);
    return wxApp::OnExit();
}

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// What the benchmark waits for. "grid-paint": the first paint reaching the
// channel grid; "help-paint": the end of the window's first paint after the
// help pane laid its first page out; "painted": the later of the two, the
// first screen drawn whole; "ready": the first idle time after the work the
// first screen does not show (FirstScreen), when the program has done all its
// start-up. A start that never gets there ends after two seconds with what it
// has.
struct FirstReport {
    // With the value "painted" the start ends there, not waiting for ready.
    bool endAtPainted = false;
    long long grid = 0, help = 0, ready = 0;
    bool gridPrinted = false, paintedPrinted = false;
    static void Print(const char* what, long long at) {
        std::printf("%s %lld\n", what, at);
        std::fflush(stdout);
    }
    void PrintGrid() {
        if (gridPrinted) return;
        gridPrinted = true;
        Print("grid-paint", grid);
    }
    void EndWhenDone() {
        if (!grid || !help) return;
        // The grid's moment is printed after its paint; a paint that also
        // drew the help page ends the first screen before then.
        PrintGrid();
        if (!paintedPrinted) {
            paintedPrinted = true;
            Print("painted", std::max(grid, help));
        }
        if (endAtPainted) _exit(0);
        if (!ready) return;
        Print("ready", ready);
        _exit(0);
    }
};

FirstReport& Report() {
    static FirstReport report;
    return report;
}

HelpHtmlView* FindHelpView(wxWindow* window) {
    if (auto* view = dynamic_cast<HelpHtmlView*>(window)) return view;
    for (wxWindow* child : window->GetChildren())
        if (HelpHtmlView* view = FindHelpView(child)) return view;
    return nullptr;
}

// After every paint of the main window: the first one after the help page
// was laid out has drawn it.
void AfterWindowPaint(GtkWidget*, cairo_t*, gpointer) {
    FirstReport& report = Report();
    if (report.help) return;
    auto* frame = wxGetApp().mainFrame;
    const HelpHtmlView* view = frame ? FindHelpView(frame) : nullptr;
    if (!view || view->LoadCount() == 0) return;
    report.help = MonotonicNs();
    FirstReport::Print("help-paint", report.help);
    report.EndWhenDone();
}

}  // namespace

void PardexApp::ReportFirstScreen() {
    Report().endAtPainted = std::string(std::getenv(kReportFirstScreen)) == "painted";
    static bool watching = false;
    // The channel grid is built by an event after start-up: look for it at
    // every idle until its paint is watched.
    auto watchGrid = [this] {
        if (watching) return;
        PaneBaseDlg* pane = mainFrame->MainView() ? mainFrame->MainView()->ActivePane() : nullptr;
        auto* grid = pane ? dynamic_cast<wxGrid*>(pane->FindWindow(ChannelGridControlId)) : nullptr;
        if (!grid) return;
        watching = true;
        grid->GetGridWindow()->Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
            event.Skip();
            FirstReport& report = Report();
            if (report.grid) return;
            // The moment the first paint reaches the grid; its own handler
            // draws the cells right after, within the window's paint.
            report.grid = MonotonicNs();
            wxTheApp->CallAfter([] {
                Report().PrintGrid();
                Report().EndWhenDone();
            });
        });
    };
    g_signal_connect_after(mainFrame->GetHandle(), "draw", G_CALLBACK(AfterWindowPaint), nullptr);
    mainFrame->Bind(wxEVT_IDLE, [watchGrid](wxIdleEvent& event) {
        event.Skip();
        watchGrid();
        static bool seen = false;
        if (seen) return;
        seen = true;
        static wxTimer deadline;
        deadline.Bind(wxEVT_TIMER, [](wxTimerEvent&) { _exit(0); });
        deadline.StartOnce(2000);
    });
    // Added last, so it runs after the rest of that work.
    mainFrame->AfterFirstScreen([] {
        wxTheApp->CallAfter([] {
            FirstReport& report = Report();
            report.ready = MonotonicNs();
            // The language in force, so that a run meant to load one can tell.
            std::printf("language %s\n", Lang::CurrentLanguageFile().string().c_str());
            report.EndWhenDone();
        });
    });
}
