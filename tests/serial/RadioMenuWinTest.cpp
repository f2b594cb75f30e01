// The reads and recoveries of the Radio menu and the port they use, as a
// user meets them in the main window against the simulated radio: every
// command opened with its keys, every message box answered with a key or a
// click, the port typed into File > Configure. A read asks before it
// replaces changed data, Enter never goes on with a write over the radio's
// data, the boxes fit the screen, a document whose file the recovery deleted
// names it no more, and the status bar shows the port and its baud rate.
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "BuildPaths.h"
#include "SimFixture.h"
#include "alignment/AlignmentFiles.h"
#include "app/AppState.h"
#include "app/Fixtures.h"
#include "app/MainFrame.h"
#include "app/MainPaneView.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "channel/ChannelGrid.h"
#include "channel/ChannelGridCells.h"
#include "image/FileUtil.h"
#include "image/Frequency.h"
#include "image/ItemAccessors.h"
#include "image/ItemsSystem.h"
#include "profile/SettingsFile.h"
#include "serial/RadioFrame.h"
#include "serial/ui/FileConfigDlg.h"
#include "serial/ui/RadioProgressDlg.h"
#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/WinTestUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoneTitle = "<none> - Pardex for ZT-610/640 Series";

// The user at the modal dialogs a command opens: once a new one is up and
// active, `act` gets it (the progress view excepted), to answer it with keys
// and clicks. Keeps the text and the place on the screen of every message
// box. An answer may open the next dialog before it returns (the input
// simulator lets the program handle each event first), and a timer does not
// fire again while its own handler runs: each answer starts a timer of its
// own to watch for what comes next.
class DialogUser {
  public:
    struct Box {
        std::string text;
        wxRect rect;
        bool textWhole;  // every line of the text within the box, at its full width
    };
    explicit DialogUser(std::function<void(wxDialog&)> act) : act_(std::move(act)) { Watch(); }
    ~DialogUser() {
        for (auto& timer : timers_) timer->Stop();
    }
    std::vector<Box> boxes;

    // Presses `key` in the dialog, or clicks its button `id`.
    static void Key(int key) { RealInput::Key(key); }
    static void Click(wxDialog& dialog, int id) {
        if (wxWindow* button = dialog.FindWindow(id)) return RealInput::Click(button);
        ADD_FAILURE() << "no button " << id;
        dialog.EndModal(wxID_CANCEL);
    }
    static std::string TextOf(wxDialog& dialog) {
        auto* box = dynamic_cast<wxGenericMessageDialog*>(&dialog);
        return box ? box->GetMessage().utf8_string() : std::string();
    }

  private:
    static bool TextWhole(wxDialog& box) {
        const wxRect client(box.ClientToScreen(wxPoint(0, 0)), box.GetClientSize());
        for (wxWindow* child : box.GetChildren())
            if (auto* line = dynamic_cast<wxStaticText*>(child);
                line &&
                (!client.Contains(line->GetScreenRect()) || line->GetSize().x < line->GetBestSize().x))
                return false;
        return true;
    }
    void Watch() {
        timers_.push_back(std::make_unique<wxTimer>());
        timers_.back()->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        timers_.back()->Start(40);
    }
    void Tick() {
        wxDialog* top = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShownOnScreen()) top = d;
        // A dialog shows again when one it opened closes: it was answered.
        if (!top || std::any_of(seen_.begin(), seen_.end(), [&](const auto& d) { return d.get() == top; }))
            return;
        seen_.emplace_back(top);
        // Placed by the window manager and holding the keyboard first.
        RealInput::Settle(150);
        WaitActive(*top);
        if (dynamic_cast<wxGenericMessageDialog*>(top))
            boxes.push_back({TextOf(*top), ManagedScreenRect(top), TextWhole(*top)});
        // The progress view asks nothing: it is waited out.
        if (dynamic_cast<RadioProgressDlg*>(top)) return;
        Watch();
        // A dialog that keeps coming back is not going the way the test meant.
        if (++acts_ > 20) {
            ADD_FAILURE() << "too many dialogs";
            return top->EndModal(wxID_CANCEL);
        }
        act_(*top);
    }

    std::function<void(wxDialog&)> act_;
    std::vector<std::unique_ptr<wxTimer>> timers_;
    std::vector<wxWeakRef<wxDialog>> seen_;
    int acts_ = 0;
};

// The document's questions reach the program's message boxes, as in the
// program itself.
class BoxHost : public TestHost {
  public:
    int Message(int rid, std::string_view builtin, std::string_view suffix, unsigned style) override {
        return ShowMessage(Text(rid, builtin) + std::string(suffix), {}, style);
    }
};

class RadioMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        host.programFolder = program;
        fs::create_directories(program);
        Fixtures::WriteDefaults(program, {0, 5});
        SetProfilePath(dir.path() / "pardex.xml");
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
        Screens::ClearAll();
        RegisterScreens();
        Screens::RadioLink link = Screens::Radio();
        link.timing = FastTiming();
        Screens::RegisterRadioLink(link);
        sim.LoadImage(radio);
        ASSERT_TRUE(sim.Start()) << "no pseudo-terminal";
        AppState::Link() = {sim.PortPath(), CableType::Plain, 38400};

        frame = new MainFrame(&recent, {program}, program);
        Fixtures::WriteImage(file, Fixtures::VariantImage(0, 0x42));
        ASSERT_EQ(frame->Document().OpenDocument(file.string()), 1);
        frame->SetSize(wxSize(1280, 720));
        ShowAndWaitMapped(frame);
        RealInput::Settle();
    }
    void TearDown() override {
        if (frame) frame->Destroy();
        RealInput::Settle();
        Screens::ClearAll();
        SetProfilePath({});
    }

    // The backup an alignment left of the radio, in the folder backups go to.
    fs::path WriteBackup() {
        const std::string name = AlignmentFiles::BackupFileName(radio, host.now);
        EXPECT_TRUE(AlignmentFiles::SaveBackup(program, name, radio));
        return program / name;
    }
    std::string Title() const { return std::string(frame->GetTitle().utf8_str()); }
    bool RadioWritten() const {
        for (const auto& r : sim.Log())
            if (r.command == RadioFrame::EepromWriteCode || r.command == RadioFrame::FlashWriteCode)
                return true;
        return false;
    }

    // Types `text` over channel `channel`'s cell in column `col` of the
    // channel grid.
    void TypeIntoCell(int channel, int col, const std::string& text) {
        auto* list = dynamic_cast<ChannelList*>(frame->MainView()->ActivePane());
        ASSERT_NE(list, nullptr);
        RealInput::ClickCell(*list->Grid(), ChannelGridCells::FixedRows + channel, col);
        RealInput::Key(WXK_RETURN);
        RealInput::Key(WXK_END);
        for (int i = 0; i < 12; ++i) RealInput::Key(WXK_BACK);
        RealInput::Type(text);
        RealInput::Key(WXK_RETURN);
    }

    BoxHost host;
    TempDir dir;
    fs::path program = dir.path() / "bin";
    fs::path file = dir.path() / "radio.PDX";
    CloneImage radio = RadioSim::MakeRadioImage(0);
    RadioSim::Simulator sim{FastSimOptions()};
    WxMessageService boxes;
    ScopedMessageService realBoxes{boxes};
    RecentFileList recent;
    MainFrame* frame = nullptr;
};

// Channel 1's RX frequency typed into the grid of an open data file: Upload
// and Alignment, which put the radio's data in its place, first ask the
// question Open and New ask. Cancel starts nothing; Yes saves the file, then
// reads the radio; No gives the change up. (The technician's day goes on
// with an alignment after No.)
TEST_F(RadioMenu, UploadAndAlignmentAskBeforeTheyReplaceChangedData) {
    const std::string title = Title();
    const auto typeFrequency = [&] {
        TypeIntoCell(0, ChannelGridCells::Col::RxFrequency, "452.5");
        ASSERT_NEAR(CalcPLLFrequency::RxFrequency(frame->Document().Image(), 0), 452.5, 1e-6);
    };
    const struct {
        const char* name;
        int entryKey;  // of the Radio drop-down
        int answer;    // to "Save changes to radio.PDX?"
    } cases[] = {
        {"Upload, Cancel", 'U', wxID_CANCEL},
        {"Alignment, Cancel", 'A', wxID_CANCEL},
        {"Upload, Yes", 'U', wxID_YES},
        {"Upload, No", 'U', wxID_NO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A data file whose channel 1 is in use on the UHF band.
        fs::copy_file(fs::path(BuildPaths::DefaultDataDir()) / "default640ud.PDX", file,
                      fs::copy_options::overwrite_existing);
        ASSERT_EQ(frame->Document().OpenDocument(file.string()), 1);
        ASSERT_TRUE(RealInput::Focus(dynamic_cast<ChannelList*>(frame->MainView()->ActivePane())->Grid()));
        typeFrequency();
        const CloneImage edited = frame->Document().Image();
        sim.ClearLog();
        DialogUser user([&](wxDialog& dialog) {
            if (DialogUser::TextOf(dialog).rfind("Save changes to", 0) == 0)
                DialogUser::Click(dialog, c.answer);
            else
                DialogUser::Key(WXK_RETURN);
        });
        ASSERT_TRUE(RealInput::MenuCommand(frame, 'R', c.entryKey));
        ASSERT_FALSE(user.boxes.empty());
        EXPECT_EQ(user.boxes[0].text, "Save changes to radio.PDX?");
        CloneImage saved;
        ASSERT_EQ(FileUtil::OpenRead(saved, file.string()), 1);
        EXPECT_EQ(saved == edited, c.answer == wxID_YES);
        if (c.answer == wxID_CANCEL) {
            EXPECT_TRUE(sim.Log().empty()) << "the radio was asked";
            EXPECT_EQ(user.boxes.size(), 1u);
            EXPECT_EQ(frame->Document().Image(), edited);
            EXPECT_EQ(Title(), title);
        } else {
            EXPECT_FALSE(sim.Log().empty()) << "the radio was not asked";
        }
        if (c.answer != wxID_CANCEL) {
            EXPECT_EQ(user.boxes.back().text, "Upload is Completed!");
            EXPECT_EQ(Title(), kNoneTitle);
            EXPECT_EQ(frame->Document().Image()[0x3FE], radio[0x3FE]);
        }
    }
}

// A grid's note in the status bar speaks of the image it was given on: once
// an Upload puts the radio's data in its place, the note goes.
TEST_F(RadioMenu, AStatusBarNoteGoesWithTheImageItWasAbout) {
    fs::copy_file(fs::path(BuildPaths::DefaultDataDir()) / "default640ud.PDX", file,
                  fs::copy_options::overwrite_existing);
    ASSERT_EQ(frame->Document().OpenDocument(file.string()), 1);
    ASSERT_TRUE(RealInput::Focus(dynamic_cast<ChannelList*>(frame->MainView()->ActivePane())->Grid()));
    TypeIntoCell(0, ChannelGridCells::Col::RxFrequency, "452.50312");
    const auto note = [&] { return frame->GetStatusBar()->GetStatusText(0).utf8_string(); };
    ASSERT_EQ(note().rfind("Frequency RX:", 0), 0u) << note();
    DialogUser user([&](wxDialog& dialog) {
        if (DialogUser::TextOf(dialog).rfind("Save changes to", 0) == 0)
            DialogUser::Click(dialog, wxID_NO);
        else
            DialogUser::Key(WXK_RETURN);
    });
    ASSERT_TRUE(RealInput::MenuCommand(frame, 'R', 'U'));
    ASSERT_FALSE(user.boxes.empty());
    EXPECT_EQ(user.boxes.back().text, "Upload is Completed!");
    EXPECT_EQ(Title(), kNoneTitle);
    EXPECT_EQ(note(), "Ready");
}

// A radio an alignment left with other channels and its own in a backup
// file: Enter on the start question, and Enter on the backup warning after
// OK there, leave the radio as it is.
TEST_F(RadioMenu, EnterOnTheRecoveryQuestionsWritesNothing) {
    radio[2 * 511] = radio[2 * 511 + 1] = 0xFF;  // a repair would mark it complete
    sim.LoadImage(radio);
    const fs::path backup = WriteBackup();
    for (const bool startWithOk : {false, true}) {
        SCOPED_TRACE(startWithOk ? "OK, then Enter on the warning" : "Enter on the start question");
        sim.ClearLog();
        DialogUser user([&](wxDialog& dialog) {
            if (startWithOk && DialogUser::TextOf(dialog).rfind("It starts to check", 0) == 0)
                DialogUser::Click(dialog, wxID_OK);
            else
                DialogUser::Key(WXK_RETURN);
        });
        ASSERT_TRUE(RealInput::MenuCommand(frame, 'R', 'R'));
        ASSERT_EQ(user.boxes.size(), startWithOk ? 2u : 1u);
        EXPECT_EQ(user.boxes[0].text, "It starts to check the \"Error Code\".");
        if (startWithOk) {
            EXPECT_NE(user.boxes[1].text.find(backup.string()), std::string::npos) << user.boxes[1].text;
        }
        EXPECT_FALSE(RadioWritten());
        EXPECT_EQ(sim.Memory(), radio);
        EXPECT_TRUE(fs::exists(backup));
    }
}

// The question before a backup is written back fits a 1366 x 768 screen,
// and Enter declines it: no file is asked for.
TEST_F(RadioMenu, TheAlignmentFailureQuestionFitsTheScreenAndEnterDeclinesIt) {
    int chooserCalls = 0;
    frame->SetBackupChooser([&](const std::string&) {
        ++chooserCalls;
        return std::optional<std::string>();
    });
    DialogUser user([](wxDialog&) { DialogUser::Key(WXK_RETURN); });
    ASSERT_TRUE(RealInput::MenuCommand(frame, 'R', 'I'));
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text.rfind("If the alignment procedure is suspended", 0), 0u);
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(user.boxes[0].textWhole);
    EXPECT_TRUE(screen.Contains(user.boxes[0].rect))
        << "box at " << user.boxes[0].rect.x << "," << user.boxes[0].rect.y << " size "
        << user.boxes[0].rect.width << "x" << user.boxes[0].rect.height << " on a screen of " << screen.width
        << "x" << screen.height;
    EXPECT_EQ(chooserCalls, 0);
    EXPECT_FALSE(RadioWritten());
}

// Written back into the radio, the backup file is deleted: the document that
// was loaded from it names no file any more, so Save asks for a name instead
// of writing the backup again.
TEST_F(RadioMenu, AfterTheBackupIsWrittenBackTheDocumentNamesItNoMore) {
    const fs::path backup = WriteBackup();
    frame->SetBackupChooser([&](const std::string&) { return std::optional<std::string>(backup.string()); });
    DialogUser user([](wxDialog& dialog) {
        DialogUser::Click(dialog, dialog.FindWindow(wxID_YES) ? wxID_YES : wxID_OK);
    });
    ASSERT_TRUE(RealInput::MenuCommand(frame, 'R', 'I'));
    ASSERT_FALSE(user.boxes.empty());
    EXPECT_EQ(user.boxes.back().text, "Download is Completed!");
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(frame->Document().PathName(), "");
    EXPECT_EQ(Title(), kNoneTitle);
}

// A backup written back into its own radio is retired and the document
// names it no more; written into another radio, which keeps its own
// alignment, it stays, whole, and the document still names it: it is the
// only record of its own radio's alignment. A radio of another data file
// than the backup's asks the serial-number question first (a hardware
// setting of its own radio may have changed since).
TEST_F(RadioMenu, ABackupWrittenBackIsRetiredOnlyByItsOwnRadio) {
    // The backup is of variant 1, the radio now of variant 4.
    ItemMap::SetProductType(radio, 2);
    ItemMap::SetSingle(ItemMap::HardwareItem::VariantNibble, radio, 0);
    ItemMap::SetBandType(radio, 4);
    ItemMap::SetFrequencyType(radio, 0);
    ItemMap::SetKeypadType(radio, 0);
    ItemMap::SetDisplayType(radio, 0);
    const fs::path backup = WriteBackup();
    const fs::path retired = program / AlignmentFiles::RetiredFolderName / backup.filename();
    CloneImage backupImage;
    ASSERT_EQ(FileUtil::OpenRead(backupImage, backup.string()), 1);
    struct Case {
        const char* name;
        bool ownRadio;
        bool otherDataFile;  // the serial-number question comes
    };
    for (const Case& c : {Case{"another radio of its data file", false, false},
                          Case{"another radio of another data file", false, true},
                          Case{"its own radio of another data file", true, true}}) {
        SCOPED_TRACE(c.name);
        CloneImage other = radio;
        if (c.otherDataFile) {
            ItemMap::SetKeypadType(other, 1);
            ItemMap::SetDisplayType(other, 2);
        }
        if (!c.ownRadio) other[CloneImage::BlockOffset(8, 0x111)] ^= 0x01;  // another serial number
        sim.LoadImage(other);
        ASSERT_TRUE(fs::exists(backup));
        frame->SetBackupChooser(
            [&](const std::string&) { return std::optional<std::string>(backup.string()); });
        // The data the last write left in the document is given up, not
        // saved over the backup.
        DialogUser user([](wxDialog& dialog) {
            if (DialogUser::TextOf(dialog) == "Do you want to save changes ?")
                return DialogUser::Click(dialog, wxID_NO);
            DialogUser::Click(dialog, dialog.FindWindow(wxID_YES) ? wxID_YES : wxID_OK);
        });
        ASSERT_TRUE(RealInput::MenuCommand(frame, 'R', 'I'));
        ASSERT_FALSE(user.boxes.empty());
        EXPECT_EQ(std::any_of(user.boxes.begin(), user.boxes.end(),
                              [](const DialogUser::Box& box) {
                                  return box.text == "Serial No. Error! Do you continue recovery?";
                              }),
                  c.otherDataFile);
        EXPECT_EQ(user.boxes.back().text, "Download is Completed!");
        EXPECT_TRUE(RadioWritten());
        EXPECT_EQ(fs::exists(backup), !c.ownRadio);
        EXPECT_EQ(fs::exists(retired), c.ownRadio);
        EXPECT_EQ(frame->Document().PathName(), c.ownRadio ? "" : backup.string());
        if (!c.ownRadio) {
            CloneImage kept;
            ASSERT_EQ(FileUtil::OpenRead(kept, backup.string()), 1);
            EXPECT_TRUE(kept == backupImage);
        }
    }
}

// The first Configure of a new user (no rate kept in the settings) warns
// against nothing the program chose: the port without a cable of the series
// starts on 38400, the rate recommended there. A faster rate the user picks
// is warned about, and kept, at that OK and at the next.
TEST_F(RadioMenu, TheFirstConfigureDoesNotWarnAgainstTheProgramsOwnRate) {
    AppState::Link() = {"", CableType::Plain, 230400, false};  // a first start's
    const std::string caution = "This baud rate is not recommended.";
    struct Step {
        const char* pick;  // the baud row the user picks with the arrow keys, nullptr: none
        int kept;
        bool warned;
    };
    for (const Step& step :
         {Step{nullptr, 38400, false}, Step{"230400", 230400, true}, Step{nullptr, 230400, true}}) {
        SCOPED_TRACE(step.pick ? step.pick : "as it opens");
        DialogUser user([&](wxDialog& dialog) {
            auto* config = dynamic_cast<FileConfigDlg*>(&dialog);
            if (!config) {
                DialogUser::Key(WXK_RETURN);
                return;
            }
            ASSERT_TRUE(RealInput::Focus(config->PortBox()));
            config->PortBox()->SelectAll();
            RealInput::Type(sim.PortPath());
            if (step.pick) {
                ASSERT_TRUE(RealInput::PickRow(config->BaudBox(), config->BaudBox()->FindString(step.pick)));
            }
            DialogUser::Click(dialog, FileConfigDlg::IDC_OK);
        });
        ASSERT_TRUE(RealInput::MenuCommand(frame, 'F', 'C'));
        RealInput::Settle();
        EXPECT_EQ(AppState::Link().port, sim.PortPath());
        EXPECT_EQ(AppState::Link().baudRate, step.kept);
        EXPECT_EQ(GetProfileString("Configure", "BaudRate", ""), std::to_string(step.kept));
        ASSERT_EQ(user.boxes.size(), step.warned ? 1u : 0u);
        if (step.warned) {
            EXPECT_EQ(user.boxes[0].text.rfind(caution, 0), 0u) << user.boxes[0].text;
        }
    }
}

// A port typed in File > Configure shows in the status bar with its baud
// rate: whole when it fits two fifths of the window, else without its
// middle.
TEST_F(RadioMenu, TheStatusBarShowsATypedPortAndItsBaudRate) {
    // Typed on the test display's keyboard map: lower-case letters, digits,
    // '-' and '/' only.
    const fs::path base = fs::temp_directory_path() / ("pardex-ports-" + std::to_string(::getpid()));
    struct Remove {
        fs::path path;
        ~Remove() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } removed{base};
    const fs::path byId = base / "serial" / "by-id";
    fs::create_directories(byId);
    const struct {
        std::string port;
        bool whole;
    } cases[] = {
        {(base / "usb-ftdi-a50285bi-if00-port0").string(), true},
        {(byId / ("usb-maker-qlv-12-programming-cable-" + std::string(60, 'a') + "-if00-port0")).string(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        fs::create_symlink(sim.PortPath(), c.port);
        DialogUser user([&](wxDialog& dialog) {
            auto* config = dynamic_cast<FileConfigDlg*>(&dialog);
            if (!config) {
                DialogUser::Key(WXK_RETURN);  // the caution about the baud rate
                return;
            }
            ASSERT_TRUE(RealInput::Focus(config->PortBox()));
            config->PortBox()->SelectAll();
            RealInput::Type(c.port);
            DialogUser::Click(dialog, FileConfigDlg::IDC_OK);
        });
        ASSERT_TRUE(RealInput::MenuCommand(frame, 'F', 'C'));
        ASSERT_EQ(AppState::Link().port, c.port);
        RealInput::Settle();

        wxStatusBar* status = frame->GetStatusBar();
        const std::string label = status->GetStatusText(1).utf8_string();
        const std::string tail = " / " + std::to_string(AppState::Link().baudRate) + "bps";
        ASSERT_GT(label.size(), tail.size());
        EXPECT_EQ(label.substr(label.size() - tail.size()), tail) << label;
        if (c.whole) {
            EXPECT_EQ(label, c.port + tail);
        } else {
            // The start and the end of the path, without its middle.
            EXPECT_EQ(label.rfind(base.string(), 0), 0u) << label;
            EXPECT_NE(label.find("-if00-port0" + tail), std::string::npos) << label;
        }
        // The pane holds the whole label, in at most two fifths of the window.
        wxRect pane;
        ASSERT_TRUE(status->GetFieldRect(1, pane));
        wxClientDC dc(status);
        dc.SetFont(status->GetFont());
        EXPECT_LE(dc.GetTextExtent(status->GetStatusText(1)).x, pane.width - 8) << label;
        EXPECT_LE(pane.width, frame->GetClientSize().x * 2 / 5 + 1);
    }
}

}  // namespace
