// The unattended ship mode against the simulated radio: the line's command
// sequence (Configure, Marketing(Ship Mode), Download, again and again until
// the operator cancels) and the model information watcher, which picks up
// "Model_info.txt", loads its data file, writes the radio's identity and
// downloads. After each write the written data and HTML document, the result
// line and "power.txt" follow, in this order. An invalid identity code and a
// data file that cannot be loaded end in a failure line and no download; a
// model information file that cannot be deleted stops the line.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "SimFixture.h"
#include "app/AppState.h"
#include "app/Fixtures.h"
#include "app/MainFrame.h"
#include "app/MenuCommands.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "app/ShipMessageBox.h"
#include "app/ShipMode.h"
#include "app/VersionText.h"
#include "image/FileUtil.h"
#include "language/LanguageFixtures.h"
#include "profile/SettingsFile.h"
#include "serial/ui/FileConfigDlg.h"
#include "settings/SettingsDlg.h"
#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/WinTestUtil.h"

namespace fs = std::filesystem;

namespace {

// Nobody sits at the line: the sequence's port configuration is refused,
// which ends the sequence and leaves the watcher alone at work. Notes the
// text of every ship-mode box that opens.
class LineOperator : public wxModalDialogHook {
  public:
    LineOperator() { Register(); }
    ~LineOperator() override { Unregister(); }
    bool present = false;  // someone answers the sequence's dialogs
    std::vector<std::string> shipBoxes;

  protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<ShipMessageBox*>(dialog))
            shipBoxes.push_back(dialog->FindWindow(ShipMessageBox::IDC_TEXT)->GetLabel().utf8_string());
        return !present && dynamic_cast<FileConfigDlg*>(dialog) ? wxID_CANCEL : wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

// The operator at the line, with the mouse: accepts the port configuration,
// accepts the Marketing(Ship Mode) dialog `marketingOks` times and then
// cancels it, which ends the sequence. Notes each dialog it answered.
class LineClicks : public wxTimer {
  public:
    explicit LineClicks(int marketingOks) : marketingOks_(marketingOks) { Start(50); }
    std::vector<std::string> answered;

    void Notify() override {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(w);
            if (!dialog || !dialog->IsShown() || !dialog->IsModal()) continue;
            if (dynamic_cast<FileConfigDlg*>(dialog)) {
                Answer(*dialog, FileConfigDlg::IDC_OK, "Configure OK");
            } else if (dynamic_cast<SettingsDlg*>(dialog)) {
                const bool ok = marketingOks_-- > 0;
                Answer(*dialog, ok ? SettingsDlg::IDC_OK : SettingsDlg::IDC_CANCEL,
                       ok ? "Marketing OK" : "Marketing Cancel");
            }
            return;
        }
    }

  private:
    void Answer(wxDialog& dialog, int button, const char* what) {
        Stop();
        answered.push_back(what);
        RealInput::Click(dialog.FindWindow(button));
        Start(50);
    }
    int marketingOks_;
};

// The image library's messages reach the program's message service, as in
// the program itself.
class ProgramHost : public TestHost {
  public:
    int Message(int rid, std::string_view builtin, std::string_view suffix, unsigned style) override {
        return ShowMessage(Text(rid, builtin) + std::string(suffix), {}, style);
    }
};

// What was completed in some folders, in the order it happened: files
// written and closed, and files renamed into place (an atomic save), each as
// "folder/name". Hidden temporary files are left out.
class FolderEvents {
  public:
    explicit FolderEvents(const std::vector<fs::path>& folders) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const fs::path& folder : folders)
            names_[inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO)] =
                folder.filename().string();
    }
    ~FolderEvents() { ::close(fd_); }
    std::vector<std::string> Take() {
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && event->name[0] != '.') seen_.push_back(names_[event->wd] + "/" + event->name);
                at += sizeof(inotify_event) + event->len;
            }
        return seen_;
    }

  private:
    int fd_;
    std::map<int, std::string> names_;
    std::vector<std::string> seen_;
};

// A file that nobody may delete, as long as the object lives: immutable for
// the superuser, in a folder without write permission for others. False when
// the file system offers neither.
class Undeletable {
  public:
    explicit Undeletable(const fs::path& file) : file_(file), folder_(file.parent_path()) {
        if (::geteuid() == 0) {
            immutable_ = SetImmutable(true);
        } else {
            fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
            readOnlyFolder_ = true;
        }
    }
    ~Undeletable() {
        if (immutable_) SetImmutable(false);
        if (readOnlyFolder_) fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
    }
    bool Holds() const { return immutable_ || readOnlyFolder_; }

  private:
    bool SetImmutable(bool on) {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    fs::path file_, folder_;
    bool immutable_ = false, readOnlyFolder_ = false;
};

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

class ShipModeWin : public ::testing::Test {
  protected:
    void SetUp() override {
        line.present = lineSequence;
        // The sequence's first dialog opens as soon as the window shows.
        if (lineSequence) clicks = std::make_unique<LineClicks>(1);
        CloneImage radio = RadioSim::MakeRadioImage(0);
        radio[0x250C] = 0x02;  // a production radio's product code
        radio[0x250D] = 0x04;
        sim.LoadImage(radio);
        ASSERT_TRUE(sim.Start()) << "no pseudo-terminal";
        for (const fs::path& f : {program, cxx, html, info, result}) fs::create_directories(f);
        Fixtures::WriteDefaults(program, {0, 5});
        Fixtures::WriteImage(dataFile, radio);
        SetProfilePath(dir.path() / "pardex.xml");
        host.appMode = 4;
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 4;
        AppState::Link() = {sim.PortPath(), CableType::Plain, 38400};
        AppState::Folders() = {cxx.string(), html.string(), info.string() + "/", result.string() + "/"};
        ResultLog::ResultFolder() = result.string() + "/";
        ResultLog::ModelInfoText().clear();
        // The line's sequence begins at the first activation when the command
        // line names the data file.
        AppState::CommandLineDataFile() = lineSequence ? dataFile.string() : std::string();
        ShipMode::WatchInterval() = std::chrono::milliseconds(100);
        Screens::ClearAll();
        RegisterScreens();
        ShipMode::Register([this] {
            ++framesAsked;
            return frame;
        });
        Screens::RadioLink link = Screens::Radio();
        link.timing = FastTiming();
        Screens::RegisterRadioLink(link);
        frame = new MainFrame(&recent, {program}, program);
        ASSERT_TRUE(frame->Document().LoadStartupImage(AppState::CommandLineDataFile()));
        ShowAndWaitMapped(frame);
        RealInput::Settle();
        frame->AfterShow();
        Screens::Ship().startWatcher();
        ASSERT_TRUE(RealInput::WaitFor([] { return ShipMode::WatcherState() == ShipMode::Idle; }));
    }
    void TearDown() override {
        // A line that failed on a busy machine only is read from the link's
        // log and from what the radio heard last.
        if (HasFailure()) std::cout << LinkReport(host.log, &sim) << std::endl;
        clicks.reset();
        ShipMode::StopAll();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        Screens::ClearAll();
        AppState::AppMode() = 0;
        AppState::Folders() = {};
        AppState::CommandLineDataFile().clear();
        ResultLog::ResultFolder().clear();
        SetProfilePath({});
    }

    // Drops a model information file and waits until the watcher is idle again.
    void Drop(const std::string& text) {
        { std::ofstream(info / "Model_info.txt") << text << "\r\n"; }
        AwaitProcessed();
    }
    void AwaitProcessed() {
        const int asked = framesAsked;
        ASSERT_TRUE(RealInput::WaitFor([&] { return !fs::exists(info / "Model_info.txt"); }))
            << WhatTheWatcherSees(asked);
        ASSERT_TRUE(RealInput::WaitFor([] { return ShipMode::WatcherState() == ShipMode::Idle; }))
            << WhatTheWatcherSees(asked);
        RealInput::Settle(700);  // the power marker follows half a second after a write
    }
    // What the watcher looks at before it takes a file, and how often the
    // ship mode asked for the main window since `asked` (the watcher does at
    // every look).
    std::string WhatTheWatcherSees(int asked) const {
        std::string text = "the main window was asked for " + std::to_string(framesAsked - asked) +
                           " times; the watcher is in state " +
                           std::to_string(ShipMode::WatcherState().load()) + ", the main window " +
                           (frame->IsEnabled() ? "enabled" : "disabled") +
                           (frame->IsIconized() ? ", iconized" : "") +
                           (ShipMode::ModalWindowOpen() ? ", a modal window open" : ", no modal window open") +
                           "; top-level windows:";
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(w);
            text += std::string("\n  ") + typeid(*w).name() + " \"" + w->GetLabel().utf8_string() + "\"" +
                    (w->IsShown() ? " shown" : " hidden") + (dialog && dialog->IsModal() ? " modal" : "");
        }
        return text;
    }
    std::string Line(const std::string& data, const std::string& identity) const {
        return ProgramVersionText() + ",\"" + data + "\"," + identity + ",x,LINE-7";
    }
    std::string ResultText() const { return Fixtures::ReadBytes(result / "result.txt"); }
    // The EEPROM words written into the radio, but for the completion marker
    // (word 511), as ranges "first-last" in order.
    std::string WrittenWords() const {
        std::vector<int> words;
        for (const auto& r : sim.Log())
            if (r.kind == RadioSim::Record::Kind::Frame && r.command == 0xF1 && r.address != 511)
                for (int w = r.address; w < r.address + static_cast<int>(r.data.size() / 2); ++w) words.push_back(w);
        std::sort(words.begin(), words.end());
        std::string text;
        for (std::size_t i = 0; i < words.size();) {
            std::size_t j = i;
            while (j + 1 < words.size() && words[j + 1] == words[j] + 1) ++j;
            text += (text.empty() ? "" : " ") + std::to_string(words[i]) + "-" + std::to_string(words[j]);
            i = j + 1;
        }
        return text;
    }
    // The records of the one write: "power.txt", the dated data file and the
    // HTML document of the same name. The image the data file holds.
    CloneImage RecordsOfOneWrite() const {
        EXPECT_TRUE(fs::exists(result / "power.txt"));
        const auto pdx = FilesIn(cxx), htm = FilesIn(html);
        CloneImage saved;
        if (pdx.size() != 1 || htm.size() != 1) {
            ADD_FAILURE() << pdx.size() << " data files, " << htm.size() << " HTML documents";
            return saved;
        }
        EXPECT_NE(pdx[0].filename().string().find("_20261210_0930.pdx"), std::string::npos) << pdx[0];
        EXPECT_EQ(htm[0].stem(), pdx[0].stem());
        EXPECT_EQ(FileUtil::OpenRead(saved, pdx[0].string()), 1);
        return saved;
    }

    ProgramHost host;
    TempDir dir;
    fs::path program = dir.path() / "bin", cxx = dir.path() / "cxx", html = dir.path() / "html",
             info = dir.path() / "info", result = dir.path() / "result", dataFile = dir.path() / "ship.PDX";
    RadioSim::Simulator sim{FastSimOptions()};
    ScriptedMessageService messages;
    ScopedMessageService scopedMessages{messages};
    RecentFileList recent;
    MainFrame* frame = nullptr;
    std::atomic<int> framesAsked{0};
    LineOperator line;
    bool lineSequence = false;
    std::unique_ptr<LineClicks> clicks;
};

TEST_F(ShipModeWin, AModelInformationFileProgramsTheRadioAndLeavesItsRecords) {
    FolderEvents events({cxx, html, result});
    Drop(Line(dataFile.string(), "24AC34BEEF"));
    // The radio holds the identity, the result line names it as passed.
    const CloneImage radio = sim.Memory();
    EXPECT_EQ(radio[0x250E], 0xA1);
    EXPECT_EQ(radio[0x250F], 0x34);
    EXPECT_EQ(radio[0x2510], 0xBE);
    EXPECT_EQ(radio[0x2511], 0xEF);
    EXPECT_EQ(ResultText().rfind("24AC34BEEF,LINE-7,P,", 0), 0u) << ResultText();
    // With the model information applied, the write covers the serial-number
    // and alignment words too.
    EXPECT_EQ(WrittenWords(), "0-2 20-47 88-275 288-415");
    // The radio's erased information texts are empty fields.
    EXPECT_EQ(ResultText().find('\xFF'), std::string::npos) << ResultText();
    const CloneImage saved = RecordsOfOneWrite();
    EXPECT_EQ(saved[0x2510], 0xBE);
    // The records first, then the result line, then the marker: the fixture
    // may take the radio away once "power.txt" is there.
    const std::string name = FilesIn(cxx).at(0).stem().string();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"cxx/" + name + ".pdx", "html/" + name + ".html",
                                                       "result/result.txt", "result/power.txt"}));
    ASSERT_EQ(line.shipBoxes.size(), 1u);
    EXPECT_NE(line.shipBoxes[0].find("Download is Completed!"), std::string::npos) << line.shipBoxes[0];
}

// A model information file the program cannot delete would be read again at
// the next look, and the next radio would get this one's identity: the line
// stops with a failure line and writes nothing, until the file is gone.
TEST_F(ShipModeWin, AModelInformationFileThatCannotBeDeletedStopsTheLine) {
    // Counts the watcher's looks: each asks for the main window once.
    std::atomic<int> looks{0};
    ShipMode::Register([this, &looks] {
        ++looks;
        return frame;
    });
    const fs::path file = info / "Model_info.txt";
    {
        // The watcher waits while the main window is disabled.
        frame->Disable();
        { std::ofstream(file) << Line(dataFile.string(), "24AC34BEEF") << "\r\n"; }
        const Undeletable kept(file);
        if (!kept.Holds()) {
            frame->Enable();
            GTEST_SKIP() << "the file system cannot keep a file from being deleted";
        }
        frame->Enable();
        ASSERT_TRUE(RealInput::WaitFor([] { return ShipMode::WatcherState() == ShipMode::Held; }))
            << ResultText();
        // The watcher looks on and leaves the file alone.
        const int held = looks;
        ASSERT_TRUE(RealInput::WaitFor([&] { return looks >= held + 3; }));
        EXPECT_EQ(ShipMode::WatcherState(), ShipMode::Held);
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(ResultText(), "24AC34BEEF,LINE-7,F,0011,Model_Info.txt not deleted");
        EXPECT_TRUE(sim.Log().empty()) << "the radio was spoken to";
        EXPECT_TRUE(FilesIn(cxx).empty());
        EXPECT_FALSE(fs::exists(result / "power.txt"));
        ASSERT_EQ(line.shipBoxes.size(), 1u);
        EXPECT_NE(line.shipBoxes[0].find("cannot be deleted"), std::string::npos) << line.shipBoxes[0];
        EXPECT_NE(line.shipBoxes[0].find(file.string()), std::string::npos) << line.shipBoxes[0];
    }
    // Once someone has removed the file the line goes on.
    fs::remove(file);
    ASSERT_TRUE(RealInput::WaitFor([] { return ShipMode::WatcherState() == ShipMode::Idle; }));
    Drop(Line(dataFile.string(), "24AD34BEEF"));
    EXPECT_EQ(ResultText().rfind("24AD34BEEF,LINE-7,P,", 0), 0u) << ResultText();
    EXPECT_EQ(sim.Memory()[0x250F], 0x34);
}

TEST_F(ShipModeWin, AnInvalidIdentityOrAnUnreadableDataFileDownloadsNothing) {
    struct Case {
        const char* name;
        std::string data, identity, resultTail;
    };
    const fs::path notData = dir.path() / "short.PDX";
    { std::ofstream(notData) << "not a data file"; }
    const Case cases[] = {
        {"letter R is no serial letter", dataFile.string(), "24AR34BEEF", ",LINE-7,F,0005,Wrong serial No."},
        {"not hexadecimal", dataFile.string(), "24AC34BEEG", ",LINE-7,F,0005,Wrong serial No."},
        {"data file cannot be loaded", notData.string(), "24AC34BEEF",
         ",LINE-7,F,0004,Not found shipdata file"},
    };
    for (const Case& c : cases) {
        sim.ClearLog();
        fs::remove(result / "power.txt");
        Drop(Line(c.data, c.identity));
        EXPECT_EQ(ResultText(), c.identity + c.resultTail) << c.name;
        EXPECT_TRUE(sim.Log().empty()) << c.name << ": the radio was spoken to";
        EXPECT_TRUE(FilesIn(cxx).empty()) << c.name;
        EXPECT_FALSE(fs::exists(result / "power.txt")) << c.name;
    }
}

// While a modal window is open: drops the next radio's file, gives the
// watcher many intervals, notes whether the file is still there and the
// radio untouched, then closes the window. Runs inside the window's own loop.
// A window that the closing input did not close is ended the hard way, so a
// fault fails the test instead of hanging it.
class DropUnderModal : public wxTimer {
  public:
    DropUnderModal(std::function<bool()> shown, std::function<void()> close, std::function<void()> force,
                   fs::path file, std::string line, RadioSim::Simulator& sim)
        : shown_(std::move(shown)),
          close_(std::move(close)),
          force_(std::move(force)),
          file_(std::move(file)),
          line_(std::move(line)),
          sim_(sim) {
        Start(50);
    }
    bool done = false, fileWaited = false, radioSilent = false, forced = false;

    // Closed, seen at once when the window's modal loop returns: the wait
    // around it gets control back only then, and after a slow loop a wait
    // that first looked at `done` (set at the timer's next tick) ran out.
    bool Finished() { return done || (closed_ && !shown_()); }

    // How far it came, for a failure's message: the moments (ms after it
    // began) the file was dropped (the window seen) and the window closed.
    std::string Stages() const {
        auto at = [this](const std::optional<long long>& moment) {
            return moment ? std::to_string(*moment - begun_) + " ms" : std::string("never");
        };
        return "window seen and file dropped " + at(dropped_) + ", closed " + at(closed_) +
               (forced ? ", forced" : "") + ", " + std::to_string(wxGetLocalTimeMillis().GetValue() - begun_) +
               " ms in all";
    }

    void Notify() override {
        const long long now = wxGetLocalTimeMillis().GetValue();
        if (!dropped_) {
            if (!shown_()) return;
            std::ofstream(file_) << line_ << "\r\n";
            dropped_ = now;
        } else if (!closed_) {
            if (now - *dropped_ < 1500) return;  // many watch intervals
            fileWaited = fs::exists(file_);
            radioSilent = sim_.Log().empty();
            closed_ = lastClose_ = now;
            close_();
        } else if (!shown_()) {
            Stop();
            done = true;
        } else if (now - *closed_ > 10000) {
            forced = true;
            force_();
        } else if (now - lastClose_ > 2000) {
            // On a loaded display a key sent before the window manager made
            // the box active goes astray: the user presses it again.
            lastClose_ = now;
            close_();
        }
    }

  private:
    std::function<bool()> shown_;
    std::function<void()> close_, force_;
    fs::path file_;
    std::string line_;
    RadioSim::Simulator& sim_;
    const long long begun_ = wxGetLocalTimeMillis().GetValue();
    std::optional<long long> dropped_, closed_;
    long long lastClose_ = 0;
};

// A modal window open over the main window holds the watcher: the next
// radio's file waits until the window closes, and is then imported and
// written (the dialog's OK does not put the old radio's identity back).
TEST_F(ShipModeWin, TheWatcherWaitsWhileADialogOrAMessageBoxIsOpen) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<bool()> shown;
        std::function<void()> close, force;
        std::string identity;
        std::uint8_t byte250F;
    };
    SettingsDlg* settings = nullptr;
    bool boxOpen = false;
    const Case cases[] = {
        {"settings dialog",
         [&] {
             frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, WxCommandId(Cmd::Hardware)));
         },
         [&] {
             settings = nullptr;
             for (wxWindow* w : wxTopLevelWindows)
                 if (auto* d = dynamic_cast<SettingsDlg*>(w); d && d->IsModal()) settings = d;
             return settings != nullptr;
         },
         [&] { RealInput::Click(settings->FindWindow(SettingsDlg::IDC_OK)); },
         [&] { settings->EndModal(wxID_CANCEL); }, "24AC34BEEF", 0x34},
        {"message box",
         [&] {
             wxTheApp->CallAfter([&] {
                 boxOpen = true;
                 wxMessageDialog(frame, "Baud rate", "Configure").ShowModal();
                 boxOpen = false;
             });
         },
         [&] { return boxOpen; }, [&] { RealInput::Key(WXK_ESCAPE); },
         [&] {
             frame->Iconize(false);
             RealInput::Key(WXK_ESCAPE);
         },
         "24AD12CAFE", 0x12},
    };
    for (const Case& c : cases) {
        sim.ClearLog();
        DropUnderModal drop(c.shown, c.close, c.force, info / "Model_info.txt",
                            Line(dataFile.string(), c.identity), sim);
        c.open();
        ASSERT_TRUE(RealInput::WaitFor([&] { return drop.Finished(); }, 30000))
            << c.name << ": " << drop.Stages() << "; the watcher is "
            << (ShipMode::WatcherState() == ShipMode::Idle ? "idle" : "not idle");
        EXPECT_TRUE(drop.fileWaited) << c.name;
        EXPECT_TRUE(drop.radioSilent) << c.name << ": the radio was spoken to";
        EXPECT_FALSE(drop.forced) << c.name << ": the window did not close";
        AwaitProcessed();
        EXPECT_EQ(ResultText().rfind(c.identity + ",LINE-7,P,", 0), 0u) << ResultText();
        EXPECT_EQ(sim.Memory()[0x250F], c.byte250F) << c.name;
        EXPECT_EQ(frame->Document().Image()[0x250F], c.byte250F) << c.name;
    }
}

// Nothing of the line waits for an operator: a data file that cannot be
// loaded and records that cannot be saved are said in the line's own box
// (which closes by itself) and in the result line, and the watcher goes on.
// Records that cannot be saved are the radio's only result: the line never
// sees a pass for it first.
TEST_F(ShipModeWin, LineFailuresAreReportedInTheLinesOwnBoxAndTheResultLine) {
    const fs::path notData = dir.path() / "short.PDX";
    { std::ofstream(notData) << "not a data file"; }
    Drop(Line(notData.string(), "24AC34BEEF"));
    EXPECT_EQ(ResultText(), "24AC34BEEF,LINE-7,F,0004,Not found shipdata file");
    EXPECT_EQ(messages.Count(), 0u) << messages.Last().text;
    ASSERT_EQ(line.shipBoxes.size(), 1u);
    EXPECT_NE(line.shipBoxes[0].find(notData.string()), std::string::npos) << line.shipBoxes[0];

    // The data-file folder is gone: the radio is written, the record is not.
    line.shipBoxes.clear();
    fs::remove_all(cxx);
    FolderEvents events({result});
    Drop(Line(dataFile.string(), "24AC34BEEF"));
    EXPECT_EQ(sim.Memory()[0x2510], 0xBE);
    EXPECT_EQ(ResultText(), "24AC34BEEF,LINE-7,F,0010,Output file error");
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"result/result.txt", "result/power.txt"}));
    EXPECT_EQ(messages.Count(), 0u) << messages.Last().text;
    ASSERT_EQ(line.shipBoxes.size(), 1u);
    EXPECT_NE(line.shipBoxes[0].find("Problem writing to file."), std::string::npos) << line.shipBoxes[0];
    EXPECT_NE(line.shipBoxes[0].find(cxx.string()), std::string::npos) << line.shipBoxes[0];

    // The watcher is still at work.
    fs::create_directories(cxx);
    line.shipBoxes.clear();
    Drop(Line(dataFile.string(), "24AD34BEEF"));
    EXPECT_EQ(ResultText().rfind("24AD34BEEF,LINE-7,P,", 0), 0u) << ResultText();
    EXPECT_EQ(FilesIn(cxx).size(), 1u);
}

// Without its result folder a good write is no success: the box says that
// the result file cannot be written, never "Download is Completed!".
TEST_F(ShipModeWin, AResultFileThatCannotBeWrittenIsAFailure) {
    fs::remove_all(result);
    Drop(Line(dataFile.string(), "24AC34BEEF"));
    EXPECT_EQ(sim.Memory()[0x2510], 0xBE);
    ASSERT_FALSE(line.shipBoxes.empty());
    const std::string& said = line.shipBoxes.front();
    EXPECT_EQ(said.find("Download is Completed!"), std::string::npos) << said;
    EXPECT_NE(said.find("Problem writing to file."), std::string::npos) << said;
    EXPECT_NE(said.find((result / "result.txt").string()), std::string::npos) << said;
}

// A language file whose result texts hold printf conversions: they are
// texts, filled in with the program's values and never used as formats
// ("%%" reads as "%", as it did when these texts were formats).
TEST_F(ShipModeWin, TranslatedResultTextsAreNeverFormats) {
    LanguageFixtures::ScopedLanguage hostile(R"(<Strings>
    <RID_61208><base>Download is Completed!&#10;&#10;S/N  %s</base><string>Download is Completed! %d%% %x S/N %s</string></RID_61208>
    <RID_61209><base>,%s,%s,Firmware Ver.%s</base><string>,%s,%s,Firmware %d%% Ver.%s%s</string></RID_61209>
  </Strings>
)");
    ASSERT_TRUE(hostile.Loaded());
    Drop(Line(dataFile.string(), "24AC34BEEF"));
    EXPECT_EQ(ResultText().rfind("24AC34BEEF,LINE-7,P,", 0), 0u) << ResultText();
    EXPECT_NE(ResultText().find(",Firmware %d% Ver."), std::string::npos) << ResultText();
    ASSERT_FALSE(line.shipBoxes.empty());
    const std::string& said = line.shipBoxes.front();
    EXPECT_EQ(said.rfind("Download is Completed! %d% %x S/N ", 0), 0u) << said;
    EXPECT_EQ(said.substr(said.size() - 8), "AC34BEEF") << said;
}

// Started with a data file on the command line: the line's sequence runs.
class ShipModeLineWin : public ShipModeWin {
  protected:
    ShipModeLineWin() { lineSequence = true; }
};

TEST_F(ShipModeLineWin, TheSequenceConfiguresSetsTheMarketingDataAndDownloadsUntilCancelled) {
    ASSERT_TRUE(RealInput::WaitFor([&] { return clicks->answered.size() == 3 && ShipMode::SequenceFlag() == 0; },
                                   30000))
        << clicks->answered.size();
    clicks->Stop();
    RealInput::Settle(700);  // the power marker follows half a second after a write
    EXPECT_EQ(clicks->answered, (std::vector<std::string>{"Configure OK", "Marketing OK", "Marketing Cancel"}));
    // One download of the command line's data, then the cancelled Marketing
    // ended the sequence: the radio was written once.
    int pagesWritten = 0;
    for (const auto& r : sim.Log()) pagesWritten += r.command == 0xF7;
    EXPECT_GT(pagesWritten, 0);
    // No model information file was applied: the plain write.
    EXPECT_EQ(WrittenWords(), "0-2 20-23 88-275");
    EXPECT_EQ(ResultText().rfind("24", 0), 0u) << ResultText();
    EXPECT_NE(ResultText().find(",,P,"), std::string::npos) << ResultText();
    // No model information file is being processed: the ordinary result box.
    ASSERT_GT(messages.Count(), 0u);
    EXPECT_NE(messages.Last().text.find("Download is Completed!"), std::string::npos) << messages.Last().text;
    const CloneImage saved = RecordsOfOneWrite();
    EXPECT_EQ(saved, frame->Document().Image());
    // The watcher stays at work after the sequence.
    EXPECT_EQ(ShipMode::WatcherState(), ShipMode::Idle);
}

}  // namespace
