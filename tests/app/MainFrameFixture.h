#pragma once
// The main window as the program starts it, for window tests driven with
// real input: a scratch program folder holding the shipped default data
// files, the settings in a scratch file, every screen registered and the
// start-up image loaded.
#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <filesystem>

#include "BuildPaths.h"
#include "app/AppState.h"
#include "app/HelpRegistration.h"
#include "app/MainFrame.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "help/HelpMap.h"
#include "help/RelatedItems.h"
#include "image/Model.h"
#include "image/TestHost.h"
#include "profile/SettingsFile.h"
#include "ui/MainItems.h"
#include "ui/RealInput.h"
#include "ui/WinTestUtil.h"

class MainFrameFixture : public ::testing::Test {
  protected:
    // Creates the frame on the start-up image; `helpFiles`: with the help
    // files beside the program as installed, so that the help pane shows its
    // pages.
    void OpenFrame(bool helpFiles = false) {
        namespace fs = std::filesystem;
        fs::create_directories(program);
        const fs::path built = fs::path(BuildPaths::ProgramExe()).parent_path();
        for (const auto& row : Model::VariantTable)
            fs::copy_file(built / row.fileName, program / row.fileName, fs::copy_options::skip_existing);
        if (helpFiles)
            for (const char* name : {HelpFileName, RelatedItemsFileName})
                fs::copy_file(built / name, program / name, fs::copy_options::skip_existing);
        SetProfilePath(dir.path() / "pardex.xml");
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
        MainItems::ResetVisible();
        Screens::ClearAll();
        RegisterScreens();
        if (helpFiles) HelpRegistration::Register(program / HelpFileName, program / RelatedItemsFileName);
        frame = new MainFrame(&recent, {program}, program);
        ASSERT_TRUE(frame->Document().LoadStartupImage(""));
    }
    // Shows the frame at `size` with its panes filled, as after start-up.
    void ShowFrame(wxSize size) {
        frame->RefreshAllPanes();
        frame->SetSize(size);
        ShowAndWaitMapped(frame);
        RealInput::Settle();
        frame->AfterShow();
        RealInput::WaitFor([this] { return frame->IsSetUp(); });
        RealInput::Settle();
    }
    void TearDown() override {
        if (frame) frame->Destroy();
        RealInput::Settle();
        Screens::ClearAll();
        SetProfilePath({});
    }

    TestHost host;
    TempDir dir;
    std::filesystem::path program = dir.path() / "bin";
    RecentFileList recent;
    MainFrame* frame = nullptr;
};
