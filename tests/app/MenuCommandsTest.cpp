// The main menu's command table, its rebuild when the bar opens, and the
// enabled and checked state of the commands, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "MenuTexts.h"
#include "app/MenuCommands.h"
#include "ui/MainItems.h"

namespace {

// Fields other than the service mode keep their defaults, so a test that uses this varies the mode
// alone.
MenuContext InMode(int serviceMode) {
    MenuContext context;
    context.serviceMode = serviceMode;
    return context;
}

// The result is flat and in menu order: entries of nested submenus are included and separators are
// left out. A list from here therefore says nothing about nesting or separators, and tests that
// care check those on the model itself.
std::vector<int> Ids(const MenuModel& menu) {
    return CommandIds(menu);
}

// Returns a reference into the bar, so an Update on the result changes the bar itself, while
// storing it in a plain MenuModel makes an independent copy. The index is not checked, and the
// reference lasts only as long as the bar's entries stay in place.
MenuModel& DropDownOf(MenuModel& bar, int index) {
    return bar[static_cast<std::size_t>(index)].items;
}

}  // namespace

// The comparison with the expected texts runs in both directions, so a missing entry and a surplus
// one both fail.
TEST(CommandTable, IdsAreUniqueAndTheResourceHoldsEveryEntryWithItsCaption) {
    std::set<int> seen;
    // insert().second is false when the id is already in the set, which is how a duplicate shows
    // up.
    for (const CommandRow& row : CommandTable()) EXPECT_TRUE(seen.insert(row.id).second) << row.id;
    const MenuModel resource = MainMenuResource();
    for (const MenuTexts::Entry& expected : MenuTexts::kMainMenu) {
        const MenuEntry* entry = FindEntry(resource, expected.id);
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(entry, nullptr) << expected.id;
        EXPECT_EQ(entry->text, expected.text) << expected.id;
    }
    // And no entry beyond them.
    for (int id : CommandIds(resource)) EXPECT_NE(MenuTexts::TextOf(id), nullptr) << id;
}

// Samples rows of the different kinds. A caption does not identify a command: 32955 and 32956
// share "&Auto Grid Width" but differ in kind, and 32787 has an empty caption, which must be ""
// and not null.
TEST(CommandTable, TextsAndKindsOfTheTable) {
    struct Case {
        int id;
        const char* text;
        CommandKind kind;
    };
    const Case cases[] = {
        {57600, "&New\tCtrl+N", CommandKind::Document},
        {32893, "&File Convert", CommandKind::FileConvert},
        {57607, "&Print\tCtrl+P", CommandKind::Print},
        {32812, "&Export to File", CommandKind::Print},
        {32775, "&Configure", CommandKind::Configure},
        {32900, "&Language", CommandKind::Language},
        {32891, "CH Cop&y\tCtrl+Y", CommandKind::EditForward},
        {32933, "Ca&ncel the Pri CH", CommandKind::EditForward},
        {59393, "&Status Bar", CommandKind::BarToggle},
        {32783, "&Visible", CommandKind::VisibleItems},
        {32785, "&W/N", CommandKind::MainItem},
        {32787, "", CommandKind::MainItem},
        {32805, "S&urveillance", CommandKind::MainItem},
        {32776, "&Help Topic", CommandKind::HelpPane},
        {32953, "125%", CommandKind::FontSize},
        {32955, "&Auto Grid Width", CommandKind::AutoGridWidth},
        {32956, "&Auto Grid Width", CommandKind::ResendToFocus},
        {32938, "&Scanning", CommandKind::CommonDialog},
        {32867, "&Marketing(Ship Mode)", CommandKind::MarketingShip},
        {32936, "&Universal ID List", CommandKind::NoAction},
        {32853, "5-Tone &Status", CommandKind::SignalingDialog},
        {32889, "MDC1200 &System", CommandKind::SignalingDialog},
        {32940, "Fleetlink &ANI", CommandKind::SignalingDialog},
        {32926, "Download(&Manu)", CommandKind::DownloadManu},
        {32858, "&CH Fine Alignment", CommandKind::AlignmentMessage},
        {32927, "Data recovery &in case of alignment failure", CommandKind::AlignmentRecovery},
        {32861, "ADJ-Data Return &to Default", CommandKind::RadioOperation},
        {32864, "&Group Allocation", CommandKind::GroupAllocation},
        {32863, "&Scan Setting", CommandKind::NoAction},
        {32866, "&Get Started", CommandKind::HelpFile},
        {57664, "&About Pardex...", CommandKind::About},
    };
    for (const Case& c : cases) {
        const CommandRow* row = FindCommand(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(row->text, c.text) << c.id;
        EXPECT_EQ(row->kind, c.kind) << c.id;
    }
    // An id without a row gives null, so callers have to test the result before using it.
    EXPECT_EQ(FindCommand(12345), nullptr);
}

TEST(CommandTable, OnlyTheTenEditCommandsAreForwarded) {
    for (int id : {57634, 57637, 32891, 32892, 32894, 32895, 32896, 32931, 32932, 32933})
        EXPECT_TRUE(IsForwardedEditCommand(id)) << id;
    // 57635 and 57636 lie between the forwarded 57634 and 57637, so a plain range check on the ids
    // would fail here.
    for (int id : {57635, 57636, 32783, 32955}) EXPECT_FALSE(IsForwardedEditCommand(id)) << id;
}

// Alt and a letter opens one drop-down of the bar, never two in turn.
TEST(MenuResource, EveryDropDownOfTheBarHasALetterOfItsOwn) {
    const MenuModel bar = MainMenuResource();
    const char* const captions[] = {"File", "Edit", "View", "Common", "Signaling", "Radio", "Channel", "Help"};
    // The sizes must match before the loop, since i indexes both the bar and the captions.
    ASSERT_EQ(bar.size(), std::size(captions));
    std::set<char> letters;
    for (std::size_t i = 0; i < bar.size(); ++i) {
        std::string caption = bar[i].text;
        const auto amp = caption.find('&');
        // Without this stop, npos + 1 would wrap to 0 and the first character would pass for the
        // mnemonic.
        ASSERT_NE(amp, std::string::npos) << caption;
        ASSERT_LT(amp + 1, caption.size()) << caption;
        // Lower case makes the comparison ignore case, as Alt plus a letter does; "&S" and "&s"
        // would count as a clash.
        EXPECT_TRUE(letters.insert(static_cast<char>(std::tolower(caption[amp + 1]))).second) << caption;
        // Removing the one ampersand leaves the plain caption, for example "&File" becomes "File".
        caption.erase(amp, 1);
        EXPECT_EQ(caption, captions[i]);
    }
}

TEST(MenuResource, MainItemsIsTheFourthEntryOfTheThirdDropDown) {
    MenuModel bar = MainMenuResource();
    ASSERT_EQ(bar.size(), 8u);
    // Indexes count from zero, so the fourth entry is [3].
    const MenuEntry& mainItems = DropDownOf(bar, DropDown::View)[3];
    ASSERT_EQ(mainItems.kind, MenuEntry::SubMenu);
    EXPECT_EQ(mainItems.text, "&Main Items");
    EXPECT_EQ(mainItems.items[0].id, Cmd::VisibleItems);
    EXPECT_EQ(mainItems.items[1].kind, MenuEntry::Separator);
    // The 2 stands for the Visible entry and the separator checked above; the 21 main items follow
    // them.
    EXPECT_EQ(mainItems.items.size(), 2u + 21u);
}

// Mode 0 is the normal one: there the lookup gives null, and in modes 1 and 2 it finds the entry.
TEST(MenuRebuild, MainMenuDropsFileConvertOnlyInTheNormalServiceMode) {
    for (int mode : {0, 1, 2}) {
        // Update edits the model it is given, so each mode starts from a fresh resource and a
        // removal in mode 0 cannot carry over into the next pass.
        MenuModel bar = MainMenuResource();
        PopupMenu::Update(PopupMenu::MainMenu, bar, InMode(mode));
        EXPECT_EQ(FindEntry(bar, Cmd::FileConvert) != nullptr, mode != 0) << mode;
    }
}

TEST(MenuRebuild, RadioDropDownByServiceMode) {
    // Indexed by service mode. Mode 1 adds the basic and the fine alignment to the five entries of
    // mode 0, and mode 2 adds DownloadManu as well, giving 5, 7 and 8 ids.
    const std::vector<int> expected[] = {
        {Cmd::Upload, Cmd::Download, Cmd::Alignment, Cmd::AlignmentRecovery, Cmd::RadioDataRecovery},
        {Cmd::Upload, Cmd::Download, Cmd::BasicAlignment, Cmd::ChFineAlignment, Cmd::Alignment,
         Cmd::AlignmentRecovery, Cmd::RadioDataRecovery},
        {Cmd::Upload, Cmd::Download, Cmd::DownloadManu, Cmd::BasicAlignment, Cmd::ChFineAlignment,
         Cmd::Alignment, Cmd::AlignmentRecovery, Cmd::RadioDataRecovery},
    };
    for (int mode : {0, 1, 2}) {
        MenuModel bar = MainMenuResource();
        // A copy, so the rebuild works on the Radio drop-down alone and leaves the bar as it was.
        MenuModel radio = DropDownOf(bar, DropDown::Radio);
        PopupMenu::Update(PopupMenu::RadioMenu, radio, InMode(mode));
        EXPECT_EQ(Ids(radio), expected[mode]) << mode;
        // Two separators: after the Download entries and before the recovery.
        EXPECT_EQ(std::count_if(radio.begin(), radio.end(),
                                [](const MenuEntry& e) { return e.kind == MenuEntry::Separator; }),
                  2);
    }
}

// The menu starts empty and is reused for the second call. Update replaces its contents rather
// than appending: the five ids become two, not seven.
TEST(MenuRebuild, EditDropDownFollowsTheGridFocus) {
    MenuModel edit;
    MenuContext context;
    context.gridFocused = true;
    PopupMenu::Update(PopupMenu::EditMenu, edit, context);
    EXPECT_EQ(Ids(edit), (std::vector<int>{57634, 32894, 57637, 32895, 32896}));
    // The id 57634 stays the same in both states; only its caption changes with the focus.
    EXPECT_EQ(edit[0].text, "CH &Copy\tCtrl+C");
    EXPECT_EQ(edit[2].text, "CH &Paste\tCtrl+V");

    context.gridFocused = false;
    PopupMenu::Update(PopupMenu::EditMenu, edit, context);
    EXPECT_EQ(Ids(edit), (std::vector<int>{57634, 57637}));
    EXPECT_EQ(edit[0].text, "&Copy\tCtrl+C");
}

TEST(MenuRebuild, SignalingDropDownByFirmwareAndDisplay) {
    MenuModel menu;
    MenuContext context;
    PopupMenu::Update(PopupMenu::SignalingMenu, menu, context);
    EXPECT_EQ(Ids(menu), (std::vector<int>{32845, 32846, 32848, 32849, 32850, 32851, 32852, 32888, 32940}));
    EXPECT_EQ(FindEntry(menu, Cmd::Mdc1200Common)->text, "MDC1200 &ANI");

    // The extended firmware adds 32847 and 32890 and renames the common MDC1200 entry from ANI to
    // Common.
    context.signalingExtended = true;
    PopupMenu::Update(PopupMenu::SignalingMenu, menu, context);
    EXPECT_EQ(Ids(menu), (std::vector<int>{32845, 32846, 32847, 32848, 32849, 32850, 32851, 32852, 32888,
                                           32890, 32940}));
    EXPECT_EQ(FindEntry(menu, Cmd::Mdc1200Common)->text, "MDC1200 &Common");
    // Five top-level entries hold the eleven ids above, so part of them sit in submenus. The size
    // is asserted before menu[3] is read.
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu[3].text, "&MDC1200");
}

TEST(MenuRebuild, CommonDropDownOffersShipModeMarketingOnlyInTheShipMode) {
    MenuModel menu;
    MenuContext context;
    PopupMenu::Update(PopupMenu::CommonMenu, menu, context);
    EXPECT_EQ(Ids(menu), (std::vector<int>{32832, 32938, 32834, 32835, 32836, 32837, 32843, 32838, 32841}));
    // 4 is the ship mode. It inserts 32867 between 32843 and 32838 and leaves the order of the
    // others unchanged.
    context.appMode = 4;
    PopupMenu::Update(PopupMenu::CommonMenu, menu, context);
    EXPECT_EQ(Ids(menu),
              (std::vector<int>{32832, 32938, 32834, 32835, 32836, 32837, 32843, 32867, 32838, 32841}));
    // The rebuilt menu puts the mnemonic on the S, whereas the caption in the command table has it
    // on the M.
    EXPECT_EQ(FindEntry(menu, Cmd::MarketingShip)->text, "Marketing(&Ship Mode)");
}

// Unlike the Edit, Signaling and Common tests, this one starts from the resource, because the View
// rebuild replaces parts of an existing drop-down and has to keep the rest.
TEST(MenuRebuild, ViewDropDownTakesThePaneEntriesAndTheRelatedItemOutsideNormalMode) {
    for (int mode : {0, 1}) {
        MenuModel bar = MainMenuResource();
        MenuModel& view = DropDownOf(bar, DropDown::View);
        MenuContext context = InMode(mode);
        // These two pairs take the place of the 21 main items of the resource. The captions come
        // from the context, not from the command table: 32785 reads "&W/N" there and "&Pri" here.
        context.paneItems = {{32785, "&Pri"}, {32786, "&W/N"}};
        PopupMenu::Update(PopupMenu::ViewMenu, view, context);
        EXPECT_EQ(Ids(view[3].items), (std::vector<int>{32783, 32785, 32786}));
        // Index 3 is the second pane item: Visible is at 0, the separator at 1 and "&Pri" at 2.
        EXPECT_EQ(view[3].items[3].text, "&W/N");
        // Mode 0 offers 32776 alone; mode 1 adds 32777 after it.
        const std::vector<int> subItems =
            mode == 0 ? std::vector<int>{32776} : std::vector<int>{32776, 32777};
        EXPECT_EQ(Ids(view[4].items), subItems);
        // The rest of the View drop-down stays.
        EXPECT_NE(FindEntry(view, Cmd::ToolBar), nullptr);
        EXPECT_NE(FindEntry(view, Cmd::Font125), nullptr);
    }
}

TEST(MenuRebuild, ContextMenus) {
    MenuModel menu;
    MenuContext context;
    PopupMenu::Update(PopupMenu::GroupGridMenu, menu, context);
    EXPECT_EQ(Ids(menu), (std::vector<int>{32873, 32872}));
    // The flag takes away 32873 and leaves 32872 as the only command.
    context.groupNoInsert = true;
    PopupMenu::Update(PopupMenu::GroupGridMenu, menu, context);
    EXPECT_EQ(Ids(menu), (std::vector<int>{32872}));

    PopupMenu::Update(PopupMenu::GridMenu, menu, context);
    EXPECT_EQ(menu[0].text, "&Copy\tCtrl+C");
    // Row mode changes the captions but not the commands: the ids remain 57634 and 57637.
    context.rowMode = true;
    PopupMenu::Update(PopupMenu::GridMenu, menu, context);
    EXPECT_EQ(Ids(menu), (std::vector<int>{57634, 57637}));
    EXPECT_EQ(menu[1].text, "Row &Paste\tCtrl+V");
}

TEST(MenuRebuild, OpeningTheBarRemovesScanSettingAndTheResourceLeftovers) {
    MenuModel bar = MainMenuResource();
    RebuildOnOpen(bar, MenuContext{});
    for (int id : {Cmd::ScanSetting, Cmd::Maintenance, Cmd::AdjReturnToDefault, Cmd::FirmwareUpdate, Cmd::Option,
                   Cmd::LtrCommon, Cmd::FiveToneStatus, Cmd::ChCopy})
        EXPECT_EQ(FindEntry(bar, id), nullptr) << id;
    // The recovery after a failed alignment stays where the alignment is.
    EXPECT_NE(FindEntry(bar, Cmd::AlignmentRecovery), nullptr);
    // These entries must survive the same rebuild, so a removal that takes too much fails here.
    EXPECT_NE(FindEntry(bar, Cmd::GroupAllocation), nullptr);
    EXPECT_NE(FindEntry(bar, Cmd::Configure), nullptr);
}

TEST(MenuRebuild, TranslatorSeesEachMenuWithItsKey) {
    std::vector<int> keys;
    // The translator is shared state of PopupMenu, and this lambda refers to the local keys.
    PopupMenu::SetTranslator([&](MenuModel&, int key) { keys.push_back(key); });
    MenuModel bar = MainMenuResource();
    PopupMenu::Update(PopupMenu::MainMenu, bar, InMode(1));
    MenuModel radio;
    PopupMenu::Update(PopupMenu::RadioMenu, radio, MenuContext{});
    // Must come before the test ends, or a later Update would call a lambda whose reference to
    // keys is dead. No ASSERT stands between setting and clearing it, as that could leave the test
    // early.
    PopupMenu::SetTranslator({});
    // The first Update reports the eight drop-downs, 66010 to 66080, and then the bar itself as
    // 66000. The second adds only the Radio menu's own key, 66060.
    EXPECT_EQ(keys, (std::vector<int>{66010, 66020, 66030, 66040, 66050, 66060, 66070, 66080, 66000, 66060}));
}

// An empty setting counts as 100%. A rate with no entry of its own, such as "3" or "-1", or text
// that is no number, leaves all the font entries unchecked instead of falling back to 100%.
TEST(CommandState, FontEntriesFollowTheStoredRate) {
    struct Case {
        const char* stored;
        int checked;  // 0: none
    };
    const Case cases[] = {{"1.25", Cmd::Font125}, {"", Cmd::Font100},     {"3", 0},  {"0.85", Cmd::Font85},
                          {"1.00", Cmd::Font100}, {"1.50", Cmd::Font150}, {"-1", 0}, {"abc", 0}};
    for (const Case& c : cases)
        for (int id = Cmd::Font85; id <= Cmd::Font150; ++id) {
            CommandContext context;
            context.storedFontRate = c.stored;
            const auto state = CommandStateOf(id, context);
            // Both optionals must hold a value: a font entry has a check state even when it is
            // unchecked.
            ASSERT_TRUE(state && state->checked);
            // With "1.25" only Font125 expects true; with a checked value of 0 no id matches, so
            // each one expects false.
            EXPECT_EQ(*state->checked, id == c.checked) << c.stored << " " << id;
        }
    EXPECT_FLOAT_EQ(RateOfFontCommand(32951), 0.85f);
    // An id that is no font command gives the neutral rate 1.0.
    EXPECT_FLOAT_EQ(RateOfFontCommand(12), 1.0f);
}

TEST(CommandState, ScreensOfLaterSubsystemsStayDisabledUntilTheyExist) {
    const int ids[] = {Cmd::FileConvert,
                       Cmd::Print,
                       Cmd::Export,
                       Cmd::Preview,
                       Cmd::PageSetup,
                       Cmd::Configure,
                       Cmd::Hardware,
                       Cmd::KeyFunction,
                       Cmd::DtmfPage,
                       Cmd::Mdc1200Call,
                       Cmd::GroupAllocation,
                       Cmd::VisibleItems,
                       Cmd::Upload,
                       Cmd::Download,
                       Cmd::DownloadManu,
                       Cmd::Alignment,
                       Cmd::AlignmentRecovery,
                       Cmd::RadioDataRecovery,
                       Cmd::ModelInfoImport};
    for (int id : ids) {
        CommandContext context;
        // The context has no availability function yet, and that has to mean disabled.
        EXPECT_FALSE(CommandStateOf(id, context)->enabled) << id;
        // Answers true for this one id, which proves that each command asks about itself and not
        // about a related one.
        context.available = [id](int asked) { return asked == id; };
        EXPECT_TRUE(CommandStateOf(id, context)->enabled) << id;
    }
}

TEST(CommandState, FixedStatesInEveryMode) {
    for (int mode : {0, 1, 2}) {
        CommandContext context;
        context.serviceMode = mode;
        context.available = [](int) { return true; };
        // {true, {}} is an enabled command without a check state, which differs from {true,
        // false}, an unchecked one.
        for (int id : {Cmd::Language, Cmd::Copy, Cmd::ChInsert, Cmd::AutoGridWidth, Cmd::AutoGridWidthGrid, Cmd::Option,
                       Cmd::BasicAlignment, Cmd::FirmwareUpdate, Cmd::HelpTopics, Cmd::ScanSetting})
            EXPECT_EQ(CommandStateOf(id, context), (CommandState{true, {}})) << id;
        // For these commands the function returns no state at all, even though the availability
        // function says yes.
        for (int id : {Cmd::New, Cmd::Exit, Cmd::About, Cmd::RecentFirst})
            EXPECT_FALSE(CommandStateOf(id, context));
    }
}

TEST(CommandState, ShipModeMarketingNeedsTheShipSequenceOnlyInTheShipMode) {
    CommandContext context;
    // Only Marketing is available. Outside the ship mode that is enough for the ship entry too; in
    // mode 4 it no longer is.
    context.available = [](int id) { return id == Cmd::Marketing; };
    EXPECT_TRUE(CommandStateOf(Cmd::MarketingShip, context)->enabled);
    context.appMode = 4;
    EXPECT_FALSE(CommandStateOf(Cmd::MarketingShip, context)->enabled);
}

TEST(CommandState, PanesAndBarsAreChecked) {
    CommandContext context;
    context.helpVisible = true;
    context.statusBarShown = false;
    EXPECT_EQ(CommandStateOf(Cmd::HelpTopic, context), (CommandState{true, true}));
    // The related item and the tool bar are not set above, so their results show the defaults:
    // pane hidden, tool bar shown.
    EXPECT_EQ(CommandStateOf(Cmd::RelatedItem, context), (CommandState{true, false}));
    EXPECT_EQ(CommandStateOf(Cmd::ToolBar, context), (CommandState{true, true}));
    EXPECT_EQ(CommandStateOf(Cmd::StatusBar, context), (CommandState{true, false}));
}

TEST(CommandState, MainItemsFollowTheirFlagsAndLockedColumns) {
    // The visibility flags are shared by the whole program, so the test resets them before and
    // after to be independent of other tests.
    MainItems::ResetVisible();
    MainItems::Row(32788)->visible = 0;
    CommandContext context;
    context.columnLocked = [](int column) { return column == 5 || column == 19; };
    EXPECT_EQ(CommandStateOf(32785, context), (CommandState{true, true}));
    // Frequency: columns 4 and 5, its last column is locked.
    EXPECT_EQ(CommandStateOf(32788, context), (CommandState{false, false}));
    // A lock affects only the enabled part: this item is disabled but keeps its check, because its
    // flag was not cleared as it was for 32788.
    EXPECT_EQ(CommandStateOf(32799, context), (CommandState{false, true}));
    // The leading row and the ids after the table carry no entry.
    EXPECT_FALSE(CommandStateOf(32784, context)->enabled);
    EXPECT_FALSE(CommandStateOf(32807, context)->enabled);
    MainItems::ResetVisible();
}
