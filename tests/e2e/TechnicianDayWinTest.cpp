// A technician's day with the program and the simulated radio on its
// pseudo-terminal, every step through the program's own windows with real
// keys and clicks under the window manager, every message box and password
// prompt answered as a user answers it: start on the default data file, edit
// a channel and a settings dialog, choose the port, Download, edit again and
// see Upload ask before it reads, Upload and compare, edit and see the
// alignment ask, align one point and write it; lose the radio's power while
// an alignment writes and write its backup back, which leaves the radio as
// it was; lose it once more and Download, after which the backup is no
// longer offered; then damage the radio in every way the simulator knows and
// run Radio Data Recovery on each.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/scrolbar.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "BuildPaths.h"
#include "ImageDifferences.h"
#include "RadioSim.h"
#include "alignment/AlignmentFiles.h"
#include "alignment/AlignmentScript.h"
#include "alignment/ui/AlignmentMainDlg.h"
#include "alignment/ui/SixteenPointDlg.h"
#include "app/AppHost.h"
#include "app/AppSettings.h"
#include "app/AppState.h"
#include "app/MainFrame.h"
#include "app/MainPaneView.h"
#include "app/PasswordPromptDlg.h"
#include "app/ProgramHost.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "channel/ChannelGrid.h"
#include "channel/ChannelGridCells.h"
#include "image/ChannelOps.h"
#include "image/FileUtil.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/ItemsSystem.h"
#include "image/TestHost.h"
#include "profile/SettingsFile.h"
#include "serial/AlignmentBlock.h"
#include "serial/RadioFrame.h"
#include "serial/RadioItems.h"
#include "serial/SimFixture.h"
#include "serial/ui/FileConfigDlg.h"
#include "settings/Password.h"
#include "settings/SettingsDlg.h"
#include "ui/MainItems.h"
#include "ui/RealInput.h"
#include "ui/WinTestUtil.h"

namespace fs = std::filesystem;
namespace Col = ChannelGridCells::Col;
using RadioSim::Damage;

namespace {

// Page 8's serial number, as the item map's four parts.
constexpr const ImageItemDescriptor* SerialParts[4] = {
    &ItemMap::SystemItem::SerialNumber1, &ItemMap::SystemItem::SerialNumber2,
    &ItemMap::SystemItem::SerialNumber3, &ItemMap::SystemItem::SerialNumber4};
static_assert(SerialParts[0]->block == 8 && SerialParts[0]->offset == 0x10E &&
              SerialParts[3]->offset == 0x110);

// The programming password the technician gives the radio.
constexpr const char* RadioPassword = "1A2B3C";

// The link's waits scaled down: the radio on the pseudo-terminal answers at
// once, and the budgets stay long enough for a loaded machine, with the link
// tests' room for every answer that is sure to come.
LinkTiming DayTiming() {
    return RoomForLoad(LinkTiming::Scaled(0.1, 200.0));
}

// The user at the desk: answers every message box and password prompt the
// program shows while a step runs, with a click on the button a technician
// going on with the job chooses (Yes, else OK) and the radio's password
// typed into the prompt; keeps what each box said. The question whether to
// save changes is answered as the step says (saveAnswers, in order).
class Desk {
  public:
    Desk() {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        timer_.Start(40);
    }
    // The texts of the boxes shown since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(texts_);
        return out;
    }
    int prompts = 0;
    std::deque<int> saveAnswers;

  private:
    static bool AsksToSave(const std::string& text) {
        return text.rfind("Save changes to", 0) == 0 || text.rfind("Do you want to save changes", 0) == 0;
    }
    void Tick() {
        if (busy_) return;
        busy_ = true;
        wxDialog* top = Top();
        // A box that ended is forgotten, so a new one is new even where it
        // takes the old one's place in memory.
        if (top != current_.get()) {
            current_ = top;
            seen_.Start();
            clicked_ = false;
        }
        // The window manager places a new box first; then it is clicked,
        // and clicked again if a click went astray.
        if (top && seen_.Time() > 150 && (!clicked_ || seen_.Time() > 2000)) {
            if (auto* box = dynamic_cast<wxGenericMessageDialog*>(top)) {
                const std::string text = box->GetMessage().utf8_string();
                if (!clicked_) {
                    texts_.push_back(text);
                    if (AsksToSave(text)) {
                        if (saveAnswers.empty()) ADD_FAILURE() << "asked to save unexpectedly: " << text;
                        saveAnswer_ = saveAnswers.empty() ? wxID_CANCEL : saveAnswers.front();
                        if (!saveAnswers.empty()) saveAnswers.pop_front();
                    }
                }
                wxWindow* button = AsksToSave(text) ? box->FindWindow(saveAnswer_) : box->FindWindow(wxID_YES);
                if (!button) button = box->FindWindow(wxID_OK);
                Press(button);
            } else if (auto* prompt = dynamic_cast<PasswordPromptDlg*>(top)) {
                if (!clicked_) ++prompts;
                if (RealInput::Focus(prompt->Edit())) {
                    prompt->Edit()->SelectAll();
                    RealInput::Type(RadioPassword);
                    Press(prompt->FindWindow(wxID_OK));
                }
            }
        }
        busy_ = false;
    }
    void Press(wxWindow* button) {
        if (!button) return;
        Click(button);
        clicked_ = true;
        seen_.Start();
    }
    // The newest modal dialog on the screen.
    static wxDialog* Top() {
        wxDialog* found = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShownOnScreen()) found = d;
        return found;
    }

    wxTimer timer_;
    wxWeakRef<wxDialog> current_;
    wxStopWatch seen_;
    bool clicked_ = false;
    bool busy_ = false;
    int saveAnswer_ = wxID_CANCEL;
    std::vector<std::string> texts_;
};

// The program's host, keeping the link's log lines (written by the
// operations' worker thread) with their time since the step began, so that a
// step that fails under load says which wait ran out and what was retried.
class DayHost : public ProgramHost {
  public:
    using ProgramHost::ProgramHost;
    void Log(std::string_view line) override {
        const std::lock_guard lock(mutex_);
        char at[24];
        std::snprintf(at, sizeof at, "%8.1f ms  ",
                      std::chrono::duration<double, std::milli>(Clock::now() - since_).count());
        lines_.push_back(at + std::string(line));
    }
    // The lines since the last call; the time counts from now on.
    std::vector<std::string> Take() {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        out.swap(lines_);
        since_ = Clock::now();
        return out;
    }

  private:
    using Clock = std::chrono::steady_clock;
    std::mutex mutex_;
    std::vector<std::string> lines_;
    Clock::time_point since_ = Clock::now();
};

class TechnicianDay : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(program);
        const fs::path shipped = fs::path(BuildPaths::ProgramExe()).parent_path();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().extension() == ".PDX") fs::copy_file(entry.path(), program / entry.path().filename());
        fs::copy(shipped / "Alignment Data", program / "Alignment Data", fs::copy_options::recursive);
        SetProfilePath(program / "pardex.xml");
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
        // The settings of a first start: no port yet.
        MainItems::ResetVisible();
        AppSettings::LoadAppSettings();
        Screens::ClearAll();
        RegisterScreens();
        Screens::RadioLink link = Screens::Radio();
        link.timing = DayTiming();
        Screens::RegisterRadioLink(link);
    }
    void TearDown() override {
        if (HasFailure() && !linkLogShown) ShowLinkLog();
        if (frame) frame->Destroy();
        RealInput::Settle();
        Screens::ClearAll();
        SetProfilePath({});
    }

    // A menu command by its keys; returns once the command has ended.
    void Menu(int barKey, int entryKey) {
        ASSERT_TRUE(RealInput::MenuCommand(frame, barKey, entryKey)) << "the drop-down did not open";
    }
    CloneImage& Document() { return frame->Document().EditImage(); }
    GridControl& Grid() { return *dynamic_cast<ChannelList*>(frame->MainView()->ActivePane())->Grid(); }

    // Replaces a cell's value in the channel grid by typing.
    void TypeIntoCell(int channel, int col, const std::string& text) {
        RealInput::ClickCell(Grid(), ChannelGridCells::FixedRows + channel, col);
        RealInput::Key(WXK_RETURN);
        RealInput::Key(WXK_END);
        for (int i = 0; i < 12; ++i) RealInput::Key(WXK_BACK);
        RealInput::Type(text);
        RealInput::Key(WXK_RETURN);
    }

    // The radio's identity: model code, serial number with product code,
    // programming password switch and digits.
    struct Identity {
        std::uint32_t modelCode, productCode;
        std::uint32_t serial[4];
        RadioItems::Password password;
        bool operator==(const Identity& o) const {
            return modelCode == o.modelCode && productCode == o.productCode &&
                   std::equal(serial, serial + 4, o.serial) && password.flag == o.password.flag &&
                   password.digits == o.password.digits;
        }
    };
    static Identity IdentityOf(const CloneImage& image) {
        Identity id{};
        id.modelCode = ItemMap::ReadImageField(RadioItems::ModelCodeField, image);
        id.productCode = ItemMap::ReadImageField(RadioItems::ProductCode, image);
        for (int i = 0; i < 4; ++i) id.serial[i] = ItemMap::ReadImageField(*SerialParts[i], image);
        id.password = RadioItems::PasswordOf(image);
        return id;
    }

    // The link's log of the step that ran last.
    void ShowLinkLog() {
        std::string text = "the link's log of this step:";
        for (const std::string& line : host.Take()) text += "\n  " + line;
        std::printf("%s\n", text.c_str());
        linkLogShown = true;
    }

    TempDir dir;
    fs::path program = dir.path() / "bin";
    DayHost host{program};
    bool linkLogShown = false;
    RecentFileList recent;
    MainFrame* frame = nullptr;
    RadioSim::Simulator sim;
    Desk desk;
};

// What Radio Data Recovery makes of each kind of damage: the last message
// and what the radio then holds.
enum class Repaired {
    AsBefore,          // mended from the radio's own data or the shipped file: as it was
    EepromFromPage15,  // the EEPROM alignment took the page-15 copy (factory values)
    Page15FromEeprom,  // the page-15 copy took the EEPROM alignment (tuned values)
    NotAtAll,          // beyond repair: the radio is left as it is
};
struct Recovery {
    Damage damage;
    const char* text;
    Repaired repaired;
};
constexpr const char* kRadioInformationMended = "Radio Information was broken.\nRadio Data Recovery Complete !";
constexpr const char* kRadioInformationLost =
    "Radio Information is broken.\nIt is not able to recovery.\nPlease contact your dealer.";
constexpr const char* kAlignmentMended = "ADJ Backup Data was broken.\nRadio Data Recovery Complete !";
const Recovery kRecoveries[] = {
    {Damage::AlignChecksum, "ERROR_1 is recovered.", Repaired::AsBefore},
    {Damage::IncompleteMarker, "ERROR_2(Communication Error) is recovered.", Repaired::AsBefore},
    {Damage::Stunned, "ERROR_4(Kill/Stun Error) is recovered.", Repaired::AsBefore},
    {Damage::HeaderBandErased, kRadioInformationMended, Repaired::AsBefore},
    {Damage::Page8BandErased, kRadioInformationMended, Repaired::AsBefore},
    {Damage::BandLimitsDisagree, kRadioInformationLost, Repaired::NotAtAll},
    {Damage::BandLimitsErased, kRadioInformationLost, Repaired::NotAtAll},
    {Damage::EepromAlignmentErased, kAlignmentMended, Repaired::EepromFromPage15},
    {Damage::Page15AlignmentErased, kAlignmentMended, Repaired::Page15FromEeprom},
    {Damage::AlignmentErased, "ADJ Backup Data is broken.\nIt is not able to recovery.\nPlease contact your dealer.",
     Repaired::NotAtAll},
    {Damage::HardwareData, "Hardware Data was broken.\nRadio Data Recovery Complete !", Repaired::AsBefore},
    {Damage::SubAudioFilterErased, "Sub-Audio Filter Data was broken.\nRadio Data Recovery Complete !",
     Repaired::AsBefore},
    {Damage::LcdTagErased, "LCD TAG Data was broken.\nRadio Data Recovery Complete !", Repaired::AsBefore},
};
constexpr const char* kRecoveryStart = "It starts to check the \"Error Code\".";
constexpr const char* kNoErrorCode = "There is not the \"Error Code\".\nContinue to check the data in detail?";
constexpr const char* kDataNotBroken = "Data is not broken.\nIt is not able to recovery.\nPlease contact your dealer.";

// The alignment's two places in the radio: the EEPROM area (block at header
// byte 0x30, table at 0x240) and its copy in flash page 15; page 14 keeps the
// tuned table at 0x300.
constexpr std::size_t EepromBlock = 0x30, EepromTable = 0x240, TableSize = 0x100;
constexpr std::size_t Page15Block = CloneImage::BlockOffset(15, 0x280), Page15Table = CloneImage::BlockOffset(15, 0x300);
constexpr std::size_t Page14Table = CloneImage::BlockOffset(14, 0x300);

void CopyBytes(CloneImage& to, std::size_t at, const CloneImage& from, std::size_t first, std::size_t size) {
    std::copy_n(from.data() + first, size, to.data() + at);
}

TEST_F(TechnicianDay, FromTheDefaultFileThroughDownloadUploadAlignmentAndEveryRecovery) {
    using Clock = std::chrono::steady_clock;
    auto stepStart = Clock::now();
    auto took = [&](const char* step) {
        const auto now = Clock::now();
        std::printf("[ %-24s ] %5.1f s\n", step, std::chrono::duration<double>(now - stepStart).count());
        stepStart = now;
        // The first step that failed shows what the link went through.
        if (HasFailure() && !linkLogShown)
            ShowLinkLog();
        else
            host.Take();
    };

    // The bench radio holds the default data file the program starts on,
    // with its own serial number and product code.
    CloneImage bench;
    ASSERT_EQ(FileUtil::LoadImageFile(bench, (program / "default640ud.PDX").string()), 1);
    const CloneImage shippedFile = bench;
    ItemMap::WriteImageField(RadioItems::ProductCode, bench, 0, 0, 0x0205);
    const std::uint32_t serial[4] = {0xA, 0x3, 0x17, 0x4711};
    for (int i = 0; i < 4; ++i) ItemMap::WriteImageField(*SerialParts[i], bench, 0, 0, serial[i]);
    sim.LoadImage(bench);
    ASSERT_TRUE(sim.Start()) << "no pseudo-terminal";

    // ---- the program starts on its default data file -----------------------
    frame = new MainFrame(&recent, {program}, program);
    ASSERT_TRUE(frame->Document().LoadStartupImage(""));
    ASSERT_EQ(Document(), shippedFile);
    frame->RefreshAllPanes();
    frame->SetSize(wxSize(1280, 720));
    ShowAndWaitMapped(frame);
    RealInput::Settle();
    frame->AfterShow();
    ASSERT_TRUE(RealInput::WaitFor([this] { return frame->IsSetUp(); }));
    took("start");

    // ---- File > Configure: the simulator's port, typed ---------------------
    const auto configure = RealInput::WhenModal<FileConfigDlg>([&](FileConfigDlg& dialog) {
        ASSERT_TRUE(RealInput::Focus(dialog.PortBox()));
        dialog.PortBox()->SelectAll();
        RealInput::Type(sim.PortPath());
        RealInput::Click(dialog.FindWindow(FileConfigDlg::IDC_OK));
    });
    Menu('F', 'C');
    EXPECT_EQ(AppState::Link().port, sim.PortPath());
    EXPECT_EQ(GetProfileString("Configure", "ComPort", ""), sim.PortPath());
    // The plain cable starts on the rate recommended for it: nothing warns
    // against a rate the program chose.
    EXPECT_EQ(desk.Take().size(), 0u);
    EXPECT_EQ(AppState::Link().baudRate, 38400);
    EXPECT_NE(frame->GetStatusBar()->GetStatusText(1).Find(wxString::FromUTF8(sim.PortPath())), wxNOT_FOUND)
        << frame->GetStatusBar()->GetStatusText(1);
    took("configure");

    // ---- a channel edited in the grid --------------------------------------
    ASSERT_TRUE(RealInput::Focus(&Grid()));
    TypeIntoCell(0, Col::RxFrequency, "451.125");
    TypeIntoCell(0, Col::Tag, "BENCH");
    EXPECT_NEAR(CalcPLLFrequency::RxFrequency(Document(), 0), 451.125, 1e-6);
    EXPECT_EQ(Channel::GetTag(Document(), 0), "BENCH   ");
    took("channel edit");

    // ---- Common > Password: a programming password, OK ---------------------
    const auto passwordDialog = RealInput::WhenModal<SettingsDlg>([&](SettingsDlg& dialog) {
        auto* onOff = dynamic_cast<wxChoice*>(dialog.Control(PasswordPage2::IDC_ON_OFF));
        ASSERT_NE(onOff, nullptr);
        // Switched on, the password is warned about in a box of its own.
        ASSERT_TRUE(RealInput::PickRow(onOff, onOff->FindString("Enable", true)));
        auto* digits = dynamic_cast<wxTextCtrl*>(dialog.Control(PasswordPage2::IDC_DIGITS));
        ASSERT_NE(digits, nullptr);
        ASSERT_TRUE(RealInput::Focus(digits));
        digits->SelectAll();
        RealInput::Key(WXK_DELETE);
        RealInput::Type("1a2b3c");
        RealInput::Click(dialog.FindWindow(SettingsDlg::IDC_OK));
    });
    Menu('C', 'W');
    const auto passwordTexts = desk.Take();
    ASSERT_EQ(passwordTexts.size(), 2u);
    EXPECT_EQ(passwordTexts[1], "Programming password have been set to 1A2B3C");
    const RadioItems::Password password = RadioItems::PasswordOf(Document());
    EXPECT_EQ(password.flag, 0);
    EXPECT_EQ(password.digits, (std::array<int, 6>{1, 0xA, 2, 0xB, 3, 0xC}));
    took("settings dialog");

    // ---- Radio > Download ---------------------------------------------------
    const CloneImage edited = Document();
    Menu('R', 'D');
    EXPECT_EQ(desk.Take(), (std::vector<std::string>{"Do you start downloading?", "Download is Completed!"}));
    EXPECT_EQ(desk.prompts, 0) << "a radio without a password was asked for one";
    // The radio keeps its own serial number and product code, and takes the
    // password: that is its identity from now on.
    const Identity identity = IdentityOf(sim.Memory());
    {
        Identity expected = IdentityOf(bench);
        expected.password = password;
        EXPECT_TRUE(identity == expected) << "the radio's identity is not its own with the new password";
    }
    EXPECT_TRUE(sim.Memory() == Document()) << "the document is not what was written: "
                                            << DifferingRanges(sim.Memory(), Document());
    took("download");

    // ---- an edit, then Radio > Upload: asked first --------------------------
    // Cancel leaves the edit and asks the radio nothing; Yes saves it under
    // the name given, then reads the radio.
    TypeIntoCell(0, Col::RxFrequency, "452.5");
    const CloneImage unsaved = Document();
    ASSERT_NEAR(CalcPLLFrequency::RxFrequency(unsaved, 0), 452.5, 1e-6);
    sim.ClearLog();
    desk.saveAnswers = {wxID_CANCEL};
    Menu('R', 'U');
    EXPECT_EQ(desk.Take(), (std::vector<std::string>{"Save changes to <none>?"}));
    EXPECT_TRUE(sim.Log().empty()) << "the radio was asked after Cancel";
    EXPECT_TRUE(Document() == unsaved);
    const fs::path benchFile = dir.path() / "bench.PDX";
    frame->SetFileChoosers({}, [&](const std::string&) { return std::optional<std::string>(benchFile.string()); });
    desk.saveAnswers = {wxID_YES};
    took("edit, Upload asks");

    // ---- Radio > Upload: the radio holds what was written ------------------
    Menu('R', 'U');
    EXPECT_EQ(desk.Take(), (std::vector<std::string>{"Save changes to <none>?", "Upload is Completed!"}));
    {
        CloneImage saved;
        ASSERT_EQ(FileUtil::LoadImageFile(saved, benchFile.string()), 1);
        EXPECT_NEAR(CalcPLLFrequency::RxFrequency(saved, 0), 452.5, 1e-6);
    }
    EXPECT_EQ(desk.prompts, 0) << "the document holds the radio's password: no prompt";
    {
        // The edited document, with what a write puts in of its own: the
        // day's date (header and page 8), the radio's serial number and
        // product code, every channel's adjustment values recalculated for
        // its frequency, the alignment checksums and the completion marker.
        const CloneImage uploaded = Document();
        CloneImage expected = edited;
        ItemMap::SetHeaderProductionDate(expected, ItemMap::GetHeaderProductionDate(uploaded));
        ItemMap::SetProductionDate(expected, ItemMap::GetProductionDate(uploaded));
        ItemMap::WriteImageField(RadioItems::ProductCode, expected, 0, 0, 0x0205);
        for (int i = 0; i < 4; ++i) ItemMap::WriteImageField(*SerialParts[i], expected, 0, 0, serial[i]);
        CalcPLLFrequency::RecalcAllAdjustments(expected);
        AlignmentBlock::RefreshChecksums(expected);
        expected[2 * 511] = 0x5A;
        expected[2 * 511 + 1] = 0xA5;
        EXPECT_TRUE(uploaded == expected) << DifferingRanges(uploaded, expected);
        // Today's date, year-month-day in BCD.
        const std::tm today = Host().Now();
        const auto bcd = [](int v) { return static_cast<std::uint32_t>((v / 10) << 4 | v % 10); };
        EXPECT_EQ(ItemMap::GetHeaderProductionDate(uploaded),
                  bcd(today.tm_year % 100) << 16 | bcd(today.tm_mon + 1) << 8 | bcd(today.tm_mday));
        EXPECT_NEAR(CalcPLLFrequency::RxFrequency(uploaded, 0), 451.125, 1e-6);
        EXPECT_EQ(frame->GetTitle().Find("<none>"), 0) << frame->GetTitle();
    }
    took("upload");

    // ---- an edit, then Radio > Alignment: one point of Max Dev(W), written --
    // The alignment puts the radio's data in the document's place: the edit
    // is given up at the question.
    TypeIntoCell(0, Col::Tag, "ALIGN");
    EXPECT_EQ(Channel::GetTag(Document(), 0), "ALIGN   ");
    desk.saveAnswers = {wxID_NO};
    const CloneImage beforeAlignment = sim.Memory();
    int aligned = -1;
    {
        MaxDeviationDlg* maxDev = nullptr;
        constexpr int Row = 3;
        int was = -1;
        TroughClick trough;
        Script script({
            [&] {  // the alignment main dialog, once the radio has been read
                auto* main = Top<AlignmentMainDlg>();
                if (!main) return false;
                Click(main->Button(2409));  // "Max Dev(W)"
                return true;
            },
            [&] {
                maxDev = Top<MaxDeviationDlg>();
                if (!maxDev) return false;
                Click(maxDev->FindWindow(SixteenPointDlg::IDC_SINGLE));
                return true;
            },
            [&] {  // PTT on the row
                if (maxDev->Frame().Type() != AlignmentFrame::AdjType::Single) return false;
                was = maxDev->Frame().Value(Row);
                Click(maxDev->Ptt(Row));
                return true;
            },
            [&] {  // a click in the scroll bar's trough, away from the thumb
                if (!maxDev->Frame().Transmitting()) return false;
                const int width = maxDev->ScrollBar(Row)->GetSize().x;
                trough.Send(maxDev->ScrollBar(Row), was > 127 ? width / 10 : width * 9 / 10);
                return true;
            },
            [&] {  // PTT again stops
                if (!trough.Done(maxDev->Frame().Value(Row) != was)) return false;
                Click(maxDev->Ptt(Row));
                return true;
            },
            [&] {  // OK stores the point
                if (maxDev->Frame().Transmitting()) return false;
                aligned = maxDev->Frame().Value(Row);
                Click(maxDev->FindWindow(wxID_OK));
                return true;
            },
            [&] {  // back in the main dialog: OK writes the alignment
                auto* main = Top<AlignmentMainDlg>();
                if (!main) return false;
                Click(main->FindWindow(wxID_OK));
                return true;
            },
        });
        Menu('R', 'A');
        ASSERT_TRUE(script.Done()) << "stopped at step " << script.Step();
        EXPECT_NE(aligned, was);
    }
    EXPECT_EQ(desk.Take(), (std::vector<std::string>{"Save changes to <none>?", "Do you finish Alignment feature?",
                                                     "Alignment is completed!"}));
    EXPECT_EQ(desk.prompts, 1) << "the alignment reads the radio only with its password";
    EXPECT_EQ(Channel::GetTag(Document(), 0), "BENCH   ");
    {
        const CloneImage radio = sim.Memory();
        // The point went into the EEPROM table and into page 14's, at the
        // same place, and nowhere else in the tables.
        std::vector<std::size_t> changed;
        for (std::size_t k = 0; k < TableSize; ++k)
            if (radio[EepromTable + k] != beforeAlignment[EepromTable + k]) changed.push_back(k);
        ASSERT_EQ(changed.size(), 1u) << DifferingRanges(radio, beforeAlignment);
        EXPECT_EQ(radio[EepromTable + changed[0]], aligned);
        EXPECT_EQ(radio[Page14Table + changed[0]], aligned);
        // The radio has its own channels back, is marked complete, and the
        // alignment backup file is gone.
        for (int c = 0; c < ItemMap::ChannelCount; ++c) {
            EXPECT_EQ(Channel::IsInUse(radio, c), Channel::IsInUse(beforeAlignment, c)) << c;
            if (!Channel::IsInUse(radio, c)) continue;
            EXPECT_EQ(CalcPLLFrequency::RxFrequency(radio, c), CalcPLLFrequency::RxFrequency(beforeAlignment, c)) << c;
            EXPECT_EQ(Channel::GetTag(radio, c), Channel::GetTag(beforeAlignment, c)) << c;
        }
        EXPECT_EQ(radio[2 * 511], 0x5A);
        EXPECT_EQ(radio[2 * 511 + 1], 0xA5);
        EXPECT_TRUE(IdentityOf(radio) == identity);
        for (const auto& e : fs::directory_iterator(program))
            EXPECT_NE(e.path().extension(), ".adx") << "the alignment backup stayed: " << e.path();
    }
    took("alignment");

    // ---- an alignment cut off: its backup written back -----------------------
    // Power lost while the alignment's read writes the channel pages: the
    // radio holds part of the specification, its own data only the backup.
    const auto cutAlignment = [&]() -> std::vector<fs::path> {
        sim.SetFaults({RadioSim::Fault{RadioSim::FaultKind::Stall, 2, -1, RadioFrame::FlashWriteCode}});
        desk.saveAnswers = {wxID_NO};
        Menu('R', 'A');
        const auto texts = desk.Take();
        EXPECT_EQ(texts.size(), 2u);
        if (!texts.empty()) {
            EXPECT_EQ(texts.front(), "Save changes to <none>?");
        }
        sim.ClearFaults();
        sim.PowerOn();
        std::vector<fs::path> backups;
        for (const auto& e : fs::directory_iterator(program))
            if (e.path().extension() == ".adx") backups.push_back(e.path());
        return backups;
    };
    const CloneImage beforeCut = sim.Memory();
    const auto kept = cutAlignment();
    ASSERT_EQ(kept.size(), 1u) << "the cut-off alignment kept no backup";
    EXPECT_FALSE(sim.Memory() == beforeCut) << "the cut-off alignment wrote nothing";
    frame->SetBackupChooser([&](const std::string&) { return std::optional<std::string>(kept[0].string()); });
    desk.saveAnswers = {wxID_NO};  // the document loaded from the backup takes the place of the aligned one
    Menu('R', 'I');
    {
        const auto texts = desk.Take();
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0].rfind("If the alignment procedure is suspended", 0), 0u) << texts[0];
        EXPECT_EQ(texts[1], "Do you want to save changes ?");
        EXPECT_EQ(texts[2], "Do you start downloading?");
        EXPECT_EQ(texts[3], "Download is Completed!");
        // The radio is as it was before the alignment, but for the day a
        // write stamps.
        const CloneImage radio = sim.Memory();
        CloneImage expected = beforeCut;
        ItemMap::SetHeaderProductionDate(expected, ItemMap::GetHeaderProductionDate(radio));
        ItemMap::SetProductionDate(expected, ItemMap::GetProductionDate(radio));
        EXPECT_TRUE(radio == expected) << DifferingRanges(radio, expected);
        // The backup is spent: retired beside the others, never deleted.
        EXPECT_FALSE(fs::exists(kept[0]));
        EXPECT_TRUE(fs::exists(program / AlignmentFiles::RetiredFolderName / kept[0].filename()));
        EXPECT_EQ(frame->GetTitle().Find("<none>"), 0) << frame->GetTitle();
    }
    took("recovery of the backup");

    // ---- cut off again, then Download: the backup is no longer offered -------
    ASSERT_EQ(cutAlignment().size(), 1u);
    Menu('R', 'D');
    EXPECT_EQ(desk.Take(), (std::vector<std::string>{"Do you start downloading?", "Download is Completed!"}));
    Menu('R', 'R');
    EXPECT_EQ(desk.Take(), (std::vector<std::string>{kRecoveryStart, kNoErrorCode, kDataNotBroken}));
    for (const auto& e : fs::directory_iterator(program))
        EXPECT_NE(e.path().extension(), ".adx") << "a backup older than the Download stayed: " << e.path();
    took("same-day backup");

    // ---- Radio > Radio Data Recovery, over every damage ---------------------
    const CloneImage sound = sim.Memory();
    for (const auto& [damage, name] : RadioSim::DamageNames) {
        SCOPED_TRACE(name);
        const Recovery* row = std::find_if(std::begin(kRecoveries), std::end(kRecoveries),
                                           [damage = damage](const Recovery& r) { return r.damage == damage; });
        ASSERT_NE(row, std::end(kRecoveries)) << "a kind of damage the day does not know";
        CloneImage damaged = sound;
        RadioSim::ApplyDamage(damaged, damage);
        sim.LoadImage(damaged);
        const int prompts = desk.prompts;
        Menu('R', 'R');

        const auto texts = desk.Take();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), kRecoveryStart);
        EXPECT_EQ(texts.back(), row->text);
        const bool errorCode = damage == Damage::AlignChecksum || damage == Damage::IncompleteMarker ||
                               damage == Damage::Stunned;
        EXPECT_EQ(texts.size(), errorCode ? 2u : 3u);
        if (!errorCode && texts.size() == 3) {
            EXPECT_EQ(texts[1], kNoErrorCode);
        }
        // Nothing is written without the radio's password.
        EXPECT_EQ(desk.prompts - prompts, row->repaired == Repaired::NotAtAll ? 0 : 1);

        const CloneImage radio = sim.Memory();
        EXPECT_TRUE(IdentityOf(radio) == identity) << "the radio's identity changed";
        CloneImage expected = sound;
        switch (row->repaired) {
            case Repaired::AsBefore:
                break;
            case Repaired::EepromFromPage15:
                CopyBytes(expected, EepromBlock, sound, Page15Block, 0x80);
                CopyBytes(expected, EepromTable, sound, Page15Table, TableSize);
                break;
            case Repaired::Page15FromEeprom:
                CopyBytes(expected, Page15Block, sound, EepromBlock, 0x80);
                CopyBytes(expected, Page15Table, sound, EepromTable, TableSize);
                break;
            case Repaired::NotAtAll:
                expected = damaged;
                break;
        }
        EXPECT_TRUE(radio == expected) << DifferingRanges(radio, expected);
        took(name);
    }
}

}  // namespace
