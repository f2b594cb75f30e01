#pragma once
// The application object: one instance per program file, the settings file
// beside the program, the debug log, the recent files, the command line and
// the main window on the start-up image.
#include <wx/app.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AppHost.h"

class MainFrame;
class RecentFileList;
class SingleInstance;

class PardexApp : public wxApp {
  public:
    PardexApp();
    ~PardexApp() override;

    // Before the toolkit starts: prints the usage text for "--help" (exit
    // code 0) or what is wrong with the line and the usage text (exit code
    // 1); nothing when the program goes on.
    static std::optional<int> CheckCommandLine(int argc, char** argv);

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    // The program sets no locale of the toolkit's: its windows are laid out
    // for the toolkit's standard locale, left to right. The toolkit finds
    // that by building its whole table of languages as the first window is
    // made, which costs as much as one of the main window's panes.
    static constexpr wxLayoutDirection LayoutDirection = wxLayout_LeftToRight;
    wxLayoutDirection GetLayoutDirection() const override { return LayoutDirection; }

    // The data file named on this command line; empty when none.
    std::string CommandLineFile;
    int PreviewPageCount = 0;
    MainFrame* mainFrame = nullptr;

  private:
    void ReportFirstScreen();
    // A second start whose running instance did not answer: says so and
    // asks whether to start all the same (true).
    bool AskToStartWithoutAnswer(const std::filesystem::path& settingsFile);

    AppHost host_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<RecentFileList> recent_;
    bool exitAtOnce_ = false;
    int exitCode_ = 0;
};

wxDECLARE_APP(PardexApp);
