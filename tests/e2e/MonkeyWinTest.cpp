// The monkey over the whole program: the main window in each service mode,
// on the default data file and on random images of both models; first every
// menu entry is opened (and whatever it opens is used at random and closed),
// then random keys and clicks go to the channel grid, the panes, the tool
// bar and the menus. The group grid, which the main window has no way to,
// gets a run of its own in a window of its own.
//
// ZT_MONKEY_SEED=n runs other seeds, ZT_MONKEY_STEPS=n or
// ZT_MONKEY_MINUTES=m longer runs, for example:
//   ZT_MONKEY_SEED=7 ZT_MONKEY_MINUTES=10 scripts/own-display.sh
//       build/tests/monkey_win_tests --gtest_filter='*ServiceMode2*'
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "DialogPlaces.h"
#include "Monkey.h"
#include "app/AboutDlg.h"
#include "app/AppHost.h"
#include "app/AppSettings.h"
#include "app/AppState.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/MainPaneView.h"
#include "app/MenuCommands.h"
#include "app/ProgramHost.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "channel/ChannelEditorRules.h"
#include "channel/ChannelGrid.h"
#include "channel/GroupGrid.h"
#include "image/ChannelOps.h"
#include "image/FileUtil.h"
#include "image/ItemMap.h"
#include "image/ItemsScan.h"
#include "image/ItemsSignalling.h"
#include "image/ItemsSystem.h"
#include "image/ItemsTone.h"
#include "image/RandomImage.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "settings/Hardware.h"
#include "tone/ToneSystemWindow.h"
#include "tone/TwoToneViews.h"
#include "ui/GridControl.h"
#include "ui/MainItems.h"
#include "ui/RealInput.h"
#include "ui/UnicodeKey.h"
#include "ui/WinTestUtil.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSteps = 80;  // the sanitizer build is several times slower
#else
constexpr int kSteps = 160;
#endif

int PickBelow(std::mt19937& random, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// Every command of a menu and its sub-menus, in order.
void CommandsOf(wxMenu& menu, std::vector<int>& out) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) continue;
        if (wxMenu* sub = item->GetSubMenu())
            CommandsOf(*sub, out);
        else
            out.push_back(item->GetId());
    }
}

struct KeyOption {
    int key;
    int modifiers;
    const char* name;
};
// What a user types into the main window: the grid's keys, its shortcuts
// and the program's.
const KeyOption kMainKeys[] = {
    {WXK_RETURN, wxMOD_NONE, "Enter"},     {WXK_ESCAPE, wxMOD_NONE, "Escape"},
    {WXK_TAB, wxMOD_NONE, "Tab"},          {WXK_TAB, wxMOD_SHIFT, "Shift+Tab"},
    {WXK_UP, wxMOD_NONE, "Up"},            {WXK_DOWN, wxMOD_NONE, "Down"},
    {WXK_LEFT, wxMOD_NONE, "Left"},        {WXK_RIGHT, wxMOD_NONE, "Right"},
    {WXK_HOME, wxMOD_NONE, "Home"},        {WXK_END, wxMOD_NONE, "End"},
    {WXK_PAGEUP, wxMOD_NONE, "PgUp"},      {WXK_PAGEDOWN, wxMOD_NONE, "PgDn"},
    {WXK_SPACE, wxMOD_NONE, "Space"},      {WXK_BACK, wxMOD_NONE, "Backspace"},
    {WXK_DELETE, wxMOD_NONE, "Delete"},    {WXK_INSERT, wxMOD_NONE, "Insert"},
    {WXK_F2, wxMOD_NONE, "F2"},            {WXK_F4, wxMOD_NONE, "F4"},
    {'C', wxMOD_CONTROL, "Ctrl+C"},        {'V', wxMOD_CONTROL, "Ctrl+V"},
    {'S', wxMOD_CONTROL, "Ctrl+S"},        {WXK_F1, wxMOD_NONE, "F1"},
    {WXK_F9, wxMOD_SHIFT, "Shift+F9"},     {WXK_MENU, wxMOD_NONE, "Menu key"},
    {WXK_HOME, wxMOD_CONTROL, "Ctrl+Home"}, {WXK_END, wxMOD_CONTROL, "Ctrl+End"},
};

// Leaf windows of `parent` a click reaches.
void Leaves(wxWindow& parent, std::vector<wxWindow*>& out) {
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled()) continue;
        const wxSize size = child->GetSize();
        if (child->GetChildren().empty() && size.x > 2 && size.y > 2) out.push_back(child);
        Leaves(*child, out);
    }
}

// The steps below send their input through a simulator their target made
// once, and read what they need of a window before they send anything: the
// program runs whenever the test waits (making a simulator waits, and so does
// scrolling a cell into view), and a window that File > Exit closed is then
// deleted. A step whose window went meanwhile sends nothing more.

// A click, double click or row drag on a random cell of `grid`.
std::string GridStep(wxUIActionSimulator& sim, GridControl& grid, std::mt19937& random,
                     const std::string& name, bool drag) {
    const int fixed = grid.GetFixedRows(), rows = grid.GetNumberRows(), cols = grid.GetNumberCols();
    if (rows <= fixed || cols == 0) return name + ": no rows";
    int row = fixed + PickBelow(random, rows - fixed);
    for (int tries = 0; tries < 10 && grid.GetRowHidden(row); ++tries) row = fixed + PickBelow(random, rows - fixed);
    int col = PickBelow(random, cols);
    for (int tries = 0; tries < 10 && grid.GetColHidden(col); ++tries) col = PickBelow(random, cols);
    const wxWeakRef<wxWindow> alive(&grid);
    const std::string gone = name + ": the window went before the input";
    if (drag && rows - fixed > 1) {
        // A row dragged by its number to another row.
        const int to = fixed + PickBelow(random, rows - fixed);
        const wxPoint from = RealInput::CellCentre(grid, row, 0);
        if (!alive) return gone;
        const wxPoint onto = RealInput::CellCentre(grid, to, 0);
        if (!alive) return gone;
        RealInput::DragMouse(from, onto);
        return name + ": drag row " + std::to_string(row) + " to " + std::to_string(to);
    }
    const bool twice = PickBelow(random, 5) == 0;
    const wxPoint at = RealInput::CellCentre(grid, row, col);
    if (!alive) return gone;
    sim.MouseMove(at);
    if (twice)
        sim.MouseDblClick();
    else
        sim.MouseClick();
    return name + ": " + (twice ? "double click" : "click") + " cell " + std::to_string(row) + "," +
           std::to_string(col);
}

// A typed key: for `roll` (0-39) below 5 a Cyrillic letter, below 25 a digit
// or a letter, else one of the keys a user presses in the main window.
std::string KeyStep(wxUIActionSimulator& sim, std::mt19937& random, int roll) {
    if (roll < 5) {
        RealInput::TypeUnicode(U'\u0436' + static_cast<char32_t>(PickBelow(random, 8)));
        return "a Cyrillic letter";
    }
    if (roll < 25) {
        const bool digit = PickBelow(random, 2) == 0;
        const int key = digit ? '0' + PickBelow(random, 10) : 'a' + PickBelow(random, 26);
        sim.Char(key);
        return std::string("key ") + static_cast<char>(key);
    }
    const KeyOption& k = kMainKeys[PickBelow(random, static_cast<int>(std::size(kMainKeys)))];
    sim.Char(k.key, k.modifiers);
    return std::string("key ") + k.name;
}

struct MainCase {
    const char* name;
    int serviceMode;
    const char* file;  // the default data file it starts from
    bool random;       // random bytes over it
    bool sweep;        // every menu entry first
};

class MainWindowTarget : public Monkey::Target {
  public:
    MainWindowTarget(const MainCase& c, const fs::path& program, RecentFileList& recent)
        : case_(c), program_(program), recent_(recent) {}
    ~MainWindowTarget() override {
        if (frame_) frame_->Destroy();
        RealInput::Settle();
    }

    void Open(unsigned seed) {
        seed_ = seed;
        frame_ = new MainFrame(&recent_, {program_}, program_);
        ASSERT_TRUE(frame_->Document().LoadStartupImage((program_ / case_.file).string()));
        if (case_.random) {
            // As a load leaves it: the group valid bits follow the member lists.
            frame_->Document().ReplaceImage(RandomImage(frame_->Document().Image(), seed));
            GroupOps::RefreshValidBits(frame_->Document().EditImage());
        }
        frame_->RefreshAllPanes();
        frame_->SetSize(wxSize(1280, 720));

        ShowAndWaitMapped(frame_);
        RealInput::Settle();
        frame_->AfterShow();
        RealInput::WaitFor([this] { return frame_ && frame_->IsSetUp(); });
        // Every command of the bar, opened once before the random steps. A
        // window closed during the walk goes on with the entries left.
        if (wxMenuBar* bar = frame_->GetMenuBar(); bar && case_.sweep && !sweepListed_) {
            for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) CommandsOf(*bar->GetMenu(i), sweep_);
            std::erase_if(sweep_, [this](int id) { return !Swept(id); });
            sweepListed_ = true;
        }
    }

    wxWindow* Window() override { return frame_.get(); }
    bool Sweeping() const override { return !sweep_.empty() || wantedMenuId != 0; }
    bool OpenedMenu() override { return std::exchange(openedMenu_, false); }
    void Reopen() override { Open(seed_ + 1); }
    const CloneImage* Document() override { return frame_ ? &frame_->Document().Image() : nullptr; }

    std::string Act(std::mt19937& random) override {
        if (!sweep_.empty()) {
            const int id = sweep_.front();
            sweep_.erase(sweep_.begin());
            wxMenuBar* bar = frame_->GetMenuBar();
            wxMenu* owner = nullptr;
            wxMenuItem* item = bar ? bar->FindItem(id, &owner) : nullptr;
            // Exit ends the program: the walk would start again after it.
            if (id == WxCommandId(Cmd::Exit)) return "skip Exit";
            if (!item || !item->IsEnabled()) return "skip a disabled entry";
            wantedMenuId = id;
            // The drop-down that holds it: the first menu of the bar above it.
            while (owner && owner->GetParent()) owner = owner->GetParent();
            for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
                if (bar->GetMenu(i) == owner) return OpenDropDown(i, "menu entry " + item->GetItemLabelText().utf8_string());
            wantedMenuId = 0;
            return "skip an entry outside the bar";
        }
        const int roll = PickBelow(random, 100);
        if (roll < 8) {
            const std::size_t count = frame_->GetMenuBar() ? frame_->GetMenuBar()->GetMenuCount() : 0;
            if (count > 0)
                return OpenDropDown(static_cast<std::size_t>(PickBelow(random, static_cast<int>(count))),
                                    "a drop-down");
        }
        if (GridControl* grid = Grid(); roll < 40 && grid && grid->IsShownOnScreen())
            return GridStep(sim_, *grid, random, GridName(), roll < 4);
        if (roll < 55) {
            std::vector<wxWindow*> leaves;
            Leaves(*frame_, leaves);
            if (!leaves.empty()) {
                wxWindow* w =
                    leaves[static_cast<std::size_t>(PickBelow(random, static_cast<int>(leaves.size())))];
                const wxRect r = w->GetScreenRect();
                const wxPoint at(r.x + 1 + PickBelow(random, std::max(1, r.width - 2)),
                                 r.y + 1 + PickBelow(random, std::max(1, r.height - 2)));
                const std::string what = "click " + wxString(w->GetClassInfo()->GetClassName()).utf8_string() + " " +
                                         std::to_string(w->GetId()) + " at " + std::to_string(at.x) + "," +
                                         std::to_string(at.y);
                sim_.MouseMove(at);
                sim_.MouseClick();
                return what;
            }
        }
        return KeyStep(sim_, random, roll >= 60 ? roll - 60 : 0);
    }

    int wantedMenuId = 0;

  protected:
    // Whether the walk over the menu bar opens the entry of menu item `id`.
    virtual bool Swept(int /*id*/) const { return true; }

    std::string OpenDropDown(std::size_t index, const std::string& what) {
        const wxString label = frame_->GetMenuBar()->GetMenuLabel(index);
        const int amp = label.Find('&');
        const wxChar letter = amp != wxNOT_FOUND && amp + 1 < static_cast<int>(label.length())
                                  ? static_cast<wxChar>(wxTolower(label[static_cast<std::size_t>(amp + 1)]))
                                  : wxChar('f');
        sim_.Char(letter, wxMOD_ALT);
        openedMenu_ = true;
        return what + ": Alt+" + wxString(letter).utf8_string();
    }
    static std::string GridName() { return "channel grid"; }
    GridControl* Grid() {
        if (!frame_ || !frame_->MainView()) return nullptr;
        auto* pane = dynamic_cast<ChannelList*>(frame_->MainView()->ActivePane());
        return pane ? pane->Grid() : nullptr;
    }

    MainCase case_;
    fs::path program_;
    RecentFileList& recent_;
    wxWeakRef<MainFrame> frame_;
    wxUIActionSimulator sim_;
    unsigned seed_ = 1;
    std::vector<int> sweep_;
    bool sweepListed_ = false, openedMenu_ = false;
};

// A scratch program folder holding what the build ships, the program's
// settings in it, and the screens registered in a service mode.
template <typename Case>
class ProgramFixture : public ::testing::TestWithParam<Case> {
  protected:
    void Prepare(int serviceMode) {
        fs::create_directories(program);
        const fs::path shipped = fs::path(BuildPaths::ProgramExe()).parent_path();
        // Not the settings a run of the built program left beside it (a
        // port it chose is no port of the monkey's).
        const fs::path settings = fs::path(BuildPaths::ProgramExe()).stem().string() + ".xml";
        for (const auto& entry : fs::directory_iterator(shipped))
            if ((entry.path().extension() == ".PDX" || entry.path().extension() == ".chm" ||
                 entry.path().extension() == ".xml") &&
                entry.path().filename() != settings)
                fs::copy_file(entry.path(), program / entry.path().filename());
        fs::copy(shipped / "Alignment Data", program / "Alignment Data", fs::copy_options::recursive);
        SetProfilePath(program / "pardex.xml");
        AppState::ServiceMode() = serviceMode;
        AppState::AppMode() = 0;
        MainItems::ResetVisible();
        AppSettings::LoadAppSettings();
        Screens::ClearAll();
        RegisterScreens();
        // No browser starts from a run: the link is answered by the
        // program's own message that none could be started.
        AboutDlg::SetBrowser([](const std::string&) { return false; });
    }
    void TearDown() override {
        RealInput::Settle();
        Screens::ClearAll();
        AboutDlg::SetBrowser({});
        SetProfilePath({});
        AppState::ServiceMode() = 0;
    }

    TempDir dir;
    fs::path program = dir.path() / "bin";
    ProgramHost host{program};
    RecentFileList recent;
};

class MonkeyMain : public ProgramFixture<MainCase> {
  protected:
    void SetUp() override { Prepare(GetParam().serviceMode); }
};

// A random image made from the shipped data file `name`.
CloneImage RandomFromShipped(const char* name, unsigned seed) {
    CloneImage loaded;
    EXPECT_EQ(FileUtil::LoadImageFile(loaded, (fs::path(BuildPaths::ProgramExe()).parent_path() / name).string()), 1) << name;
    return RandomImage(loaded, seed);
}

// The check of OK after edits knows what a dialog writes besides its own
// controls' places: the 5-Tone System's setup buttons store 5-Tone Common's
// "5-Tone Setup"; a dialog without them may not touch it.
TEST(DialogPlaces, WritesOfADialogsSetupButtonsAreItsOwn) {
    const CloneImage before = RandomFromShipped("default640ud.PDX", 7);
    CloneImage after = before;
    ItemMap::SetTone5Setup(after, ItemMap::GetTone5Setup(before) == 2 ? 0 : 2);
    ASSERT_NE(before, after);
    EXPECT_EQ(Monkey::WritesOutside({6251071}, before, after), "") << "the 5-Tone System's Advanced Setup Item";
    EXPECT_NE(Monkey::WritesOutside({4011001}, before, after), "") << "a dialog without the buttons";
}

// Channel Information's "CH Status" takes a channel in or out of use: its
// bit of the in-use bitmap and the group valid bits that follow are the
// dialog's own; its tag field may not write them.
TEST(DialogPlaces, ChannelStatusOwnsTheInUseBitAndTheGroupValidBits) {
    const CloneImage before = RandomFromShipped("default640v.PDX", 13);
    const int status = MakeRID(0, 143, ChannelEditor::Id::Status), tag = MakeRID(0, 143, 1029);
    int groupBitsChanged = 0;
    for (const int channel : {1, 10, 64, 127}) {
        CloneImage after = before;
        ASSERT_TRUE(ChannelEditor::ApplyComboChange(after, channel, ChannelEditor::Id::Status,
                                                    Channel::IsInUse(before, channel) ? 0 : 1));
        ASSERT_NE(before, after) << "channel " << channel + 1;
        CloneImage bitOnly = before;
        ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, bitOnly, channel, ItemMap::ReadBit(after, channel));
        groupBitsChanged += bitOnly != after;
        EXPECT_EQ(Monkey::WritesOutside({status}, before, after), "") << "channel " << channel + 1;
        EXPECT_NE(Monkey::WritesOutside({tag}, before, after), "") << "channel " << channel + 1;
    }
    EXPECT_GT(groupBitsChanged, 0) << "no case changed a group's valid bit";
}

// A grid view's cells write their column's field of any record: the 2-Tone
// System's decode grid changing record 3's Alert Mode writes only that
// column's place.
TEST(DialogPlaces, AGridColumnOwnsItsFieldInEveryRecord) {
    const CloneImage before = RandomFromShipped("default610ud.PDX", 11);
    const GridView::ColumnBinding& alertMode = TwoToneViews::DecodeSpec().bindings[TwoToneViews::DecodeCol::AlertMode];
    const auto column = [](int col) {
        return MakeRID(col, ToneSystemWindow::Window2Tone, TwoToneViews::DecodeGridId);
    };
    for (const std::uint32_t value : {0u, 1u, 2u, 3u}) {
        CloneImage after = before;
        alertMode.write(after, 2, value);
        if (after == before) continue;
        EXPECT_EQ(Monkey::WritesOutside(std::set<int>{column(TwoToneViews::DecodeCol::AlertMode)}, before, after), "")
            << "Alert Mode " << value;
        EXPECT_NE(Monkey::WritesOutside(std::set<int>{column(TwoToneViews::DecodeCol::Tag)}, before, after), "")
            << "the decode grid's tag column";
    }
}

// Hardware's synthesiser settings re-encode the channels' frequencies: a
// changed Local Offset on OK writes the frequency words of the channels in
// use, which the dialog owns; a dialog without those settings does not.
TEST(DialogPlaces, HardwareOwnsTheChannelsItReencodes) {
    const CloneImage before = RandomFromShipped("default640ua.PDX", 2075);
    CloneImage after = before;
    ItemMap::SetLocalOffset(after, ItemMap::GetLocalOffset(before) == 0 ? 1 : 0);
    HardwareRules::AfterSave(after, before);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < CloneImage::Size; ++i) changed += before[i] != after[i];
    ASSERT_GT(changed, 8u) << "the channels were not re-encoded";
    const int localOffset = MakeRID(0, HardwarePage1::IDD, HardwarePage1::IDC_LOCAL_OFFSET);
    EXPECT_EQ(Monkey::WritesOutside({localOffset}, before, after), "");
    EXPECT_NE(Monkey::WritesOutside({4011001}, before, after), "") << "a dialog without the settings";
}

// What a control writes beyond its own field, found by the monkey's fresh
// seeds: each case changes one control's value as its binding does, and the
// dialog's places cover every byte written; a dialog without the control does not.
TEST(DialogPlaces, DerivedWritesBelongToTheControlThatCausesThem) {
    const CloneImage base = RandomFromShipped("default640v.PDX", 3075);
    const struct Case {
        const char* what;
        int rid;
        std::function<void(CloneImage&)> prepare, edit;
    } cases[] = {
        {"a 2-Tone System call code, copied into the header on OK",
         MakeRID(1, ToneSystemWindow::Window2Tone, 1013), [](CloneImage&) {},
         [](CloneImage& image) {
             const auto& callCode = TwoToneViews::SystemSpec().bindings[TwoToneViews::SystemCol::CallCode];
             const CloneImage start = image;
             for (std::uint32_t code = 0; code <= 9 && image == start; ++code) callCode.write(image, 2, code);
             TwoToneViews::CopyCallCodesToHeader(image);
         }},
        {"MDC1200 Common's Call Alert Type on its Secondary ID page", MakeRID(0, 648, 2103),
         [](CloneImage&) {},
         [](CloneImage& image) {
             const ImageItemDescriptor& alert = ItemMap::Mdc1200SystemItem::Mdc1200CallAlertType;
             ItemMap::WriteImageField(alert, image, 1, 16, ItemMap::ReadImageField(alert, image, 1, 16) ? 0 : 1);
         }},
        {"Channel Information's OLTA 1, which makes the channel's sub-audio DCS", MakeRID(0, 143, 2135),
         [](CloneImage& image) {
             ItemMap::SetOltaMode(image, 0);
             Channel::SetTxSubAudio(image, 7, 1, 5);
             Channel::SetOltaMode(image, 7, 0);
         },
         [](CloneImage& image) { Channel::SetOltaMode(image, 7, 1); }},
    };
    for (const Case& c : cases) {
        CloneImage before = base;
        c.prepare(before);
        CloneImage after = before;
        c.edit(after);
        ASSERT_NE(before, after) << c.what;
        EXPECT_EQ(Monkey::WritesOutside({c.rid}, before, after), "") << c.what;
        EXPECT_NE(Monkey::WritesOutside({4011001}, before, after), "") << c.what << ": a dialog without it";
    }
}

// File > Exit leaves the main window to be deleted at the next idle time,
// which may come while the next step finds its cell. That step reads no more
// of the grid and sends no input (a read of the deleted grid crashed the
// monkey; input with no window left makes the toolkit complain).
TEST(MonkeySteps, AGridStepWhoseWindowGoesWhileItFindsItsCellSendsNothing) {
    wxUIActionSimulator sim;
    std::mt19937 random(7);
    for (int round = 0; round < 5; ++round) {
        wxWeakRef<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Closing", wxDefaultPosition, wxSize(500, 400)));
        ShowAndWaitMapped(frame.get());
        auto* grid = new GridControl(frame.get(), wxID_ANY);
        grid->SetCols(6);
        grid->SetRows(8);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(grid, wxSizerFlags(1).Expand());
        frame->SetSizer(sizer);
        frame->Layout();
        RealInput::Settle();
        frame->Destroy();
        const std::string step = GridStep(sim, *grid, random, "grid", round == 4);
        EXPECT_EQ(step, "grid: the window went before the input");
        EXPECT_FALSE(frame);
    }
}

TEST_P(MonkeyMain, EveryMenuEntryThenRandomInputKeepTheProgramWhole) {
    const MainCase& c = GetParam();
    const unsigned base = 1000u * static_cast<unsigned>(c.serviceMode + 1) + (c.random ? 17u : 0u) +
                          static_cast<unsigned>(std::string(c.file).size());
    const Monkey::RunSettings settings = Monkey::FromEnvironment(base, kSteps);
    MainWindowTarget target(c, program, recent);
    target.Open(settings.seed);
    Monkey::Monkey monkey(target, settings, c.name);
    monkey.SetMenuGoal([&target] { return std::exchange(target.wantedMenuId, 0); });
    monkey.Run();
    if (c.sweep) {
        EXPECT_GT(monkey.DialogsSeen(), 10) << "the menus opened too few dialogs";
    }
}

const MainCase kMainCases[] = {
    {"ServiceMode0_Default640ud", 0, "default640ud.PDX", false, true},
    {"ServiceMode0_Random610v", 0, "default610v.PDX", true, false},
    {"ServiceMode1_Random640ua", 1, "default640ua.PDX", true, false},
    {"ServiceMode2_Default610ud", 2, "default610ud.PDX", false, true},
    {"ServiceMode2_Random640v", 2, "default640v.PDX", true, false},
};
INSTANTIATE_TEST_SUITE_P(Program, MonkeyMain, ::testing::ValuesIn(kMainCases),
                         [](const ::testing::TestParamInfo<MainCase>& param) { return std::string(param.param.name); });

// No screen writes an item it hides. On each model, in the normal mode and a
// service mode (the two service modes show the same screens), every dialog
// of the Common, Signaling and Channel menus is opened from its menu and
// worked with real keys and clicks as a user starts: letters typed where the
// keyboard is when it opens, Enter, then clicks and keys on the cells of its
// grids (the monkey's random input where it has none), and the dialogs those
// open likewise; each ends with OK and has changed only the places of the
// controls and grid cells it shows (DialogPlaces.h). Then the channel grid
// takes clicks and keys, and no step writes a place only its hidden columns
// hold.
struct ShownCase {
    const char* name;
    int serviceMode;
    const char* file;
};

class ShownItemsTarget : public MainWindowTarget {
  public:
    ShownItemsTarget(const ShownCase& c, const fs::path& program, RecentFileList& recent)
        : MainWindowTarget({c.name, c.serviceMode, c.file, false, true}, program, recent) {}
    void Watch(const Monkey::Monkey& monkey) { monkey_ = &monkey; }

    std::string Act(std::mt19937& random) override {
        if (Sweeping()) return MainWindowTarget::Act(random);
        CheckLastGridStep();
        GridControl* grid = Grid();
        if (!grid || !grid->IsShownOnScreen()) return "no channel grid";
        before_ = frame_->Document().Image();
        dialogsBefore_ = monkey_ ? monkey_->DialogsSeen() : 0;
        auto* pane = grid->GetParent();
        shown_.clear();
        hidden_.clear();
        Monkey::AddControlsOf(*pane, shown_, &hidden_);
        checkPending_ = true;
        if (PickBelow(random, 2) == 0) return GridStep(sim_, *grid, random, GridName(), false);
        return GridKey(random);
    }

    int PlannedInputs(wxDialog& dialog) override {
        return dynamic_cast<wxFileDialog*>(&dialog) ? 0 : 12;
    }

    std::string DialogStep(wxDialog& dialog, int done, std::mt19937& random) override {
        // Where the keyboard is as the dialog opens.
        if (done == 0) {
            sim_.Text("CD");
            return "types CD where the keyboard starts";
        }
        std::vector<GridControl*> grids;
        ShownGrids(dialog, grids);
        if (done == 1 && !grids.empty()) {
            sim_.Char(WXK_RETURN);
            return "Enter";
        }
        if (grids.empty()) return {};
        GridControl& grid =
            *grids[static_cast<std::size_t>(PickBelow(random, static_cast<int>(grids.size())))];
        if (done % 2 == 0) return GridStep(sim_, grid, random, "grid " + std::to_string(grid.GetId()), false);
        return GridKey(random);
    }

    // The last grid step's writes, checked once the windows it opened have
    // closed; a step that opened a dialog answers by that dialog's check.
    void CheckLastGridStep() {
        if (!checkPending_) return;
        checkPending_ = false;
        if (monkey_ && monkey_->DialogsSeen() != dialogsBefore_) return;
        const std::string hidden = Monkey::WritesOfHidden(hidden_, shown_, before_, frame_->Document().Image());
        if (!hidden.empty()) ADD_FAILURE() << case_.name << ": a step on the channel grid wrote what it hides: " << hidden;
        ++gridChecks;
        hiddenItems = std::max(hiddenItems, static_cast<int>(hidden_.size()));
    }
    int gridChecks = 0, hiddenItems = 0;

  protected:
    bool Swept(int id) const override {
        const CommandRow* row = FindCommand(ProgramCommandId(id));
        return row && (row->kind == CommandKind::CommonDialog || row->kind == CommandKind::SignalingDialog ||
                       row->kind == CommandKind::GroupAllocation || row->kind == CommandKind::MarketingShip);
    }

  private:
    // The keys a user presses on a grid's cells.
    std::string GridKey(std::mt19937& random) {
        const KeyOption keys[] = {
            {'c', wxMOD_NONE, "c"},          {'7', wxMOD_NONE, "7"},           {WXK_RETURN, wxMOD_NONE, "Enter"},
            {WXK_SPACE, wxMOD_NONE, "Space"}, {WXK_DELETE, wxMOD_NONE, "Delete"}, {WXK_BACK, wxMOD_NONE, "Backspace"},
            {WXK_F2, wxMOD_NONE, "F2"},      {'V', wxMOD_CONTROL, "Ctrl+V"},   {WXK_DOWN, wxMOD_NONE, "Down"},
            {WXK_RIGHT, wxMOD_NONE, "Right"}, {WXK_HOME, wxMOD_CONTROL, "Ctrl+Home"}, {WXK_UP, wxMOD_NONE, "Up"},
        };
        const KeyOption& k = keys[PickBelow(random, static_cast<int>(std::size(keys)))];
        sim_.Char(k.key, k.modifiers);
        return std::string("key ") + k.name;
    }
    static void ShownGrids(wxWindow& window, std::vector<GridControl*>& out) {
        for (wxWindow* child : window.GetChildren()) {
            if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled()) continue;
            if (auto* grid = dynamic_cast<GridControl*>(child)) {
                if (grid->GetNumberRows() > grid->GetFixedRows()) out.push_back(grid);
                continue;
            }
            ShownGrids(*child, out);
        }
    }

    const Monkey::Monkey* monkey_ = nullptr;
    CloneImage before_;
    std::set<int> shown_, hidden_;
    int dialogsBefore_ = 0;
    bool checkPending_ = false;
};

class ShownItems : public ProgramFixture<ShownCase> {
  protected:
    void SetUp() override { Prepare(GetParam().serviceMode); }
};

TEST_P(ShownItems, NoScreenWritesAnItemItHides) {
    const ShownCase& c = GetParam();
    // The channel grid's steps after the walk over the dialogs.
    const Monkey::RunSettings settings = Monkey::FromEnvironment(7000u + static_cast<unsigned>(c.serviceMode), 40);
    ShownItemsTarget target(c, program, recent);
    target.Open(settings.seed);
    Monkey::Monkey monkey(target, settings, c.name);
    target.Watch(monkey);
    monkey.SetMenuGoal([&target] { return std::exchange(target.wantedMenuId, 0); });
    monkey.Run();
    target.CheckLastGridStep();
    EXPECT_GE(monkey.DialogsSeen(), 15) << "the menus opened too few dialogs";
    EXPECT_GE(monkey.PlacesChecked(), 15) << "too few dialogs were checked after edits";
    EXPECT_GT(target.gridChecks, 0);
    std::printf("[shown items %s] %d dialogs checked after edits, %d steps on the channel grid checked, %d of its "
                "columns hidden\n",
                c.name, monkey.PlacesChecked(), target.gridChecks, target.hiddenItems);
}

const ShownCase kShownCases[] = {
    {"Zt610_Normal", 0, "default610ud.PDX"},
    {"Zt610_Manufacture", 2, "default610v.PDX"},
    {"Zt640_Normal", 0, "default640v.PDX"},
    {"Zt640_Manufacture", 2, "default640ua.PDX"},
};
INSTANTIATE_TEST_SUITE_P(EveryModel, ShownItems, ::testing::ValuesIn(kShownCases),
                         [](const ::testing::TestParamInfo<ShownCase>& param) { return std::string(param.param.name); });

// The group grid pane in a window of its own, on an image the test holds.
class GroupGridTarget : public Monkey::Target {
  public:
    GroupGridTarget(CloneImage image) : image_(std::move(image)) {}
    ~GroupGridTarget() override {
        if (frame_) frame_->Destroy();
        RealInput::Settle();
    }
    void Open() {
        // As the group grid's own window tests lay it out.
        frame_ = new wxFrame(nullptr, wxID_ANY, "Group grid", wxDefaultPosition, wxSize(900, 600));
        ShowAndWaitMapped(frame_);
        pane_ = new GroupListGrid(image_);
        ASSERT_TRUE(pane_->CreatePane(frame_, GroupListGrid::IDD));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(pane_, wxSizerFlags(1).Expand());
        frame_->SetSizer(sizer);
        frame_->Layout();
        RealInput::Settle();
    }
    wxWindow* Window() override { return frame_.get(); }
    void Reopen() override { Open(); }
    const CloneImage* Document() override { return &image_; }
    std::string Act(std::mt19937& random) override {
        const int roll = PickBelow(random, 100);
        if (roll < 45 && frame_ && pane_->Grid())
            return GridStep(sim_, *pane_->Grid(), random, "group grid", roll < 5);
        return KeyStep(sim_, random, (roll - 45) * 40 / 55);
    }

  private:
    CloneImage image_;
    wxWeakRef<wxFrame> frame_;
    GroupListGrid* pane_ = nullptr;
    wxUIActionSimulator sim_;
};

struct GroupCase {
    const char* name;
    const char* file;
    bool random;
};

class MonkeyGroupGrid : public ProgramFixture<GroupCase> {
  protected:
    void SetUp() override { Prepare(0); }
};

TEST_P(MonkeyGroupGrid, RandomInputKeepsTheGroupGridWhole) {
    const GroupCase& c = GetParam();
    CloneImage image;
    ASSERT_EQ(FileUtil::LoadImageFile(image, (program / c.file).string()), 1);
    const unsigned base = 5000u + (c.random ? 17u : 0u);
    const Monkey::RunSettings settings = Monkey::FromEnvironment(base, kSteps);
    if (c.random) {
        image = RandomImage(image, settings.seed);
        GroupOps::RefreshValidBits(image);
    }
    GroupGridTarget target(image);
    target.Open();
    Monkey::Monkey monkey(target, settings, c.name);
    monkey.Run();
}

const GroupCase kGroupCases[] = {
    {"GroupGrid_Default640v", "default640v.PDX", false},
    {"GroupGrid_Random610ud", "default610ud.PDX", true},
};
INSTANTIATE_TEST_SUITE_P(Window, MonkeyGroupGrid, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase>& param) { return std::string(param.param.name); });

}  // namespace
