// The main window in this process: title, Open / Save As / reopen through the
// File menu, recent files and the About box.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <chrono>
#include <thread>

#include "Fixtures.h"
#include "app/AboutDlg.h"
#include "app/AppState.h"
#include "app/MainFrame.h"
#include "app/PardexApp.h"
#include "app/RecentFileList.h"
#include "image/TestHost.h"
#include "profile/SettingsFile.h"
#include "ui/MessageService.h"
#include "ui/WinTestUtil.h"

namespace fs = std::filesystem;

namespace {

// Drives a real main window through menu events, direct calls and its document, on files in a
// temporary folder, then checks titles, image bytes, the recent list and messages. Each test gets
// a new frame, built over a program folder that already holds a default file. Scripted lambdas
// stand in for the file choosers and `host.answer` replies to questions, so both must be set
// before the command that needs them is sent.
class MainFrameTest : public ::testing::Test {
  protected:
    // The folder must exist before the default file is written into it. The profile path and the
    // application mode are set before the frame is built, so its constructor runs with this test's
    // values.
    void SetUp() override {
        fs::create_directories(program);
        SetProfilePath(dir.path() / "pardex.xml");
        AppState::AppMode() = 0;
        Fixtures::WriteDefaults(program, {5});
        frame = new MainFrame(&recent, {program}, program);
    }
    void TearDown() override {
        // Destroy only queues a top-level window for deletion; the idle pass then deletes it.
        // Without that pass the frame could outlive `recent`, whose address it was given.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        SetProfilePath({});
    }
    // The event is handled before ProcessWindowEvent returns, so a test can check the outcome on
    // its next line.
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    TestHost host;
    TempDir dir;
    // Members are built in declaration order, and this one is made from `dir`, so it must stay
    // below it.
    fs::path program = dir.path() / "bin";
    RecentFileList recent;
    MainFrame* frame = nullptr;
};

}  // namespace

// The program gives the toolkit its windows' direction without asking the
// locale: it must be the toolkit's own answer for the locale in force.
TEST_F(MainFrameTest, IsLaidOutInTheDirectionTheToolkitGivesTheLocale) {
    // The qualified name bypasses virtual dispatch: the toolkit's base class answers here even if
    // the application class overrides the method.
    EXPECT_EQ(wxTheApp->wxAppBase::GetLayoutDirection(), PardexApp::LayoutDirection);
    EXPECT_EQ(frame->GetLayoutDirection(), PardexApp::LayoutDirection);
}

TEST_F(MainFrameTest, StartsOnTheDefaultFileWithItsTitle) {
    // An empty path selects the default file, which is why the title names no document.
    ASSERT_TRUE(frame->Document().LoadStartupImage(""));
    ShowAndWaitMapped(frame);
    EXPECT_EQ(frame->GetTitle(), "<none> - Pardex for ZT-610/640 Series");
    EXPECT_EQ(frame->Document().Image()[0x3FF], 0x15);
    EXPECT_GE(frame->GetSize().x, MainFrame::MinWidth);
    EXPECT_GE(frame->GetSize().y, MainFrame::MinHeight);
}

TEST_F(MainFrameTest, OpenSaveAsAndReopenKeepTheBytes) {
    ASSERT_TRUE(frame->Document().LoadStartupImage(""));
    const fs::path original = dir.path() / "radio.PDX";
    const fs::path copy = dir.path() / "copy.PDX";
    CloneImage image = Fixtures::VariantImage(2, 0x5A);
    // Every 97th byte gets a value that changes with its offset, for example 167 at offset 97 (679
    // modulo 256) and 78 at offset 194. Shifted or swapped data would therefore not compare equal.
    for (std::size_t i = 0; i < CloneImage::Size; i += 97) image[i] = static_cast<std::uint8_t>(i * 7);
    Fixtures::WriteImage(original, image);

    // The open chooser hands these out in turn: the original for the first Open, the copy for the
    // second. Once the list is empty it returns nullopt, as a cancelled dialog would.
    std::vector<std::string> opens{original.string(), copy.string()};
    std::vector<std::string> folders;
    frame->SetFileChoosers(
        [&](const std::string& folder) -> std::optional<std::string> {
            folders.push_back(folder);
            if (opens.empty()) return std::nullopt;
            auto next = opens.front();
            opens.erase(opens.begin());
            return next;
        },
        [&](const std::string& folder) -> std::optional<std::string> {
            folders.push_back(folder);
            return copy.string();
        });

    host.answer = MsgAnswer::No;  // the default image is not kept
    Command(MainFrame::ID_FILE_OPEN);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8(original.string()) + " - Pardex for ZT-610/640 Series");
    Command(MainFrame::ID_FILE_SAVE_AS);
    EXPECT_EQ(Fixtures::ReadBytes(copy), Fixtures::ReadBytes(original));
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8(copy.string()) + " - Pardex for ZT-610/640 Series");
    EXPECT_FALSE(frame->Document().IsModified());

    // The document is blanked and the change refused, so the equality below can only come from
    // bytes read back from the copy.
    frame->Document().EditImage().Fill(0);
    host.answer = MsgAnswer::No;
    Command(MainFrame::ID_FILE_OPEN);
    EXPECT_EQ(frame->Document().Image(), image);
    EXPECT_EQ(frame->Document().PathName(), copy.string());
    // Dialogs start where the user last was.
    ASSERT_EQ(folders.size(), 3u);
    // The entries follow the order of the commands: Open, Save As, Open. The first has a trailing
    // slash because no document had been opened from a folder yet; the second is the original's
    // folder, without one.
    EXPECT_EQ(folders[0], program.string() + "/");
    EXPECT_EQ(folders[1], dir.path().string());

    // Both files are in the recent list, the latest first, and in the menu.
    ASSERT_EQ(recent.Count(), 2u);
    // Three commands leave two entries: the copy was both saved and reopened, yet is listed once.
    EXPECT_EQ(recent[0], copy.string());
    wxMenuItem* first = frame->GetMenuBar()->FindItem(MainFrame::ID_FILE_MRU_FILE1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetItemLabelText().Contains("copy.PDX"));
}

TEST_F(MainFrameTest, RecentFileThatCannotBeOpenedLeavesTheList) {
    ASSERT_TRUE(frame->Document().LoadStartupImage(""));
    const fs::path gone = dir.path() / "gone.PDX";
    Fixtures::WriteImage(gone, Fixtures::VariantImage(1));
    host.answer = MsgAnswer::No;
    frame->SetFileChoosers([&](const std::string&) { return std::optional<std::string>(gone.string()); },
                           nullptr);
    Command(MainFrame::ID_FILE_OPEN);
    ASSERT_EQ(recent.Count(), 1u);
    // The file disappears after it was listed, so the recent command meets an entry whose path no
    // longer exists.
    fs::remove(gone);
    Command(MainFrame::ID_FILE_MRU_FILE1);
    EXPECT_EQ(recent.Count(), 0u);
    // With an empty list the same id still finds a menu item, but a disabled one.
    wxMenuItem* placeholder = frame->GetMenuBar()->FindItem(MainFrame::ID_FILE_MRU_FILE1);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->IsEnabled());
}

TEST_F(MainFrameTest, AboutBoxShowsTheVersion) {
    AboutDlg about(frame);
    // The cast gives null both when no control has this id and when it is not a static text, so
    // one assertion covers both.
    auto* version = dynamic_cast<wxStaticText*>(about.FindWindow(AboutDlg::IDC_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->GetLabel().StartsWith("Pardex Ver. 1."));
    EXPECT_EQ(about.GetTitle(), "About Pardex");
    const int ids[] = {AboutDlg::IDC_MARKET, AboutDlg::IDC_PRODUCT, AboutDlg::IDC_LINK, AboutDlg::IDC_COMPANY,
                       AboutDlg::IDC_YEAR,   AboutDlg::IDC_RIGHTS,  wxID_OK};
    for (int id : ids) EXPECT_NE(about.FindWindow(id), nullptr) << id;
}

TEST_F(MainFrameTest, FirmwareToolGetsThePortAndTheModeArgument) {
    ScriptedMessageService messages;
    ScopedMessageService scoped(messages);
    AppState::ServiceMode() = 2;
    AppState::Link().port = "/dev/ttyUSB7";
    const fs::path marker = dir.path() / "ran.txt";
    const fs::path tool = program / "TQ7.exe";
    // The script writes its first argument to a .tmp file and then renames it, so the marker never
    // exists half written. The temporary stream closes at the end of the statement, before the
    // script is made executable and run.
    std::ofstream(tool) << "#!/bin/sh\necho \"$1\" > '" << marker.string() << ".tmp'; mv '" << marker.string()
                        << ".tmp' '" << marker.string() << "'\n";
    ::chmod(tool.c_str(), 0755);
    std::ofstream(program / "TQ7.INI") << "[Initialize]\r\nCOM_PORT=1\r\n";

    ASSERT_TRUE(frame->LaunchFirmwareTool());
    // The tool is a process of its own: on a machine busy on every processor
    // it may take many seconds to start and end. The waits end when it has.
    const auto room = std::chrono::seconds(120);
    const auto until = std::chrono::steady_clock::now() + room;
    // Polling yields to the event loop so the program keeps handling events while the tool runs,
    // and the steady clock keeps the limit independent of changes to the system time.
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < until) {
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(marker));
    EXPECT_EQ(Fixtures::ReadBytes(marker), "-manu\n");
    EXPECT_EQ(Fixtures::ReadBytes(program / "TQ7.INI"), "[Initialize]\r\nCOM_PORT=/dev/ttyUSB7\r\n");

    // Without the tool the user is told so.
    fs::remove(tool);
    // A false result is retried, since the first launch may still be ending. A true result does
    // not mean a tool ran: the failure may be reported later, so the second loop handles events
    // until the message arrives. Both loops share this one deadline.
    const auto until2 = std::chrono::steady_clock::now() + room;
    while (!frame->LaunchFirmwareTool() &&
           std::chrono::steady_clock::now() < until2)  // the first launch ends
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    while (messages.Count() == 0 && std::chrono::steady_clock::now() < until2) {
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().text.find("TQ7.exe"), std::string::npos);
    // These values are shared across the process and the fixture does not reset them, so they are
    // put back here for the tests that follow.
    AppState::ServiceMode() = 0;
    AppState::Link() = {};
}

TEST_F(MainFrameTest, HandOverWaitsForNoOpenDialog) {
    const fs::path first = dir.path() / "first.PDX";
    const fs::path second = dir.path() / "second.PDX";
    Fixtures::WriteImage(first, Fixtures::VariantImage(3, 1));
    Fixtures::WriteImage(second, Fixtures::VariantImage(3, 2));
    ASSERT_TRUE(frame->Document().LoadStartupImage(first.string()));
    ShowAndWaitMapped(frame);

    frame->Enable(false);  // as while a modal dialog is open
    // A disabled frame must keep its document. The same call succeeds once the frame is enabled
    // again, which shows that the disabled state alone held it back.
    frame->ReceiveHandOver(second.string());
    EXPECT_EQ(frame->Document().PathName(), first.string());
    frame->Enable(true);
    frame->ReceiveHandOver(second.string());
    EXPECT_EQ(frame->Document().PathName(), second.string());
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8(second.string()) + " - Pardex for ZT-610/640 Series");
    EXPECT_TRUE(host.messages.empty());
}
