// The main window in another language: the Japanese file chosen through
// the Language command of the File menu and its file chooser, then the
// menu, the channel grid headers, the About box and the exported document.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>

#include "BuildPaths.h"
#include "Fixtures.h"
#include "PseudoScreenCheck.h"
#include "app/AboutDlg.h"
#include "app/AppState.h"
#include "app/FileConvDlg.h"
#include "app/FileDataDlg.h"
#include "app/FileNewDlg.h"
#include "app/HelpRegistration.h"
#include "app/ItemVisibleDlg.h"
#include "app/LanguageSetup.h"
#include "app/MainFrame.h"
#include "app/MainPaneView.h"
#include "app/MenuCommands.h"
#include "app/PaneSelectorDlg.h"
#include "app/PasswordPromptDlg.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "app/ShipMessageBox.h"
#include "app/VersionText.h"
#include "channel/ChannelGrid.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelInfoDlg.h"
#include "channel/ChannelPopups.h"
#include "channel/GroupAllocationDlg.h"
#include "help/HelpMap.h"
#include "help/RelatedItemPane.h"
#include "help/RelatedItems.h"
#include "image/FileUtil.h"
#include "image/ItemsSystem.h"
#include "image/Modes.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "language/LanguageFixtures.h"
#include "language/StringTable.h"
#include "language/TextTables.h"
#include "profile/SettingsFile.h"
#include "tone/TwoToneCodeSelectPopup.h"
#include "ui/FileLanguageDlg.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"
#include "ui/HtmlPrinter.h"
#include "ui/HtmlPrinterWindow.h"
#include "ui/MessageService.h"
#include "ui/PaneFramework.h"
#include "ui/PopupDlg.h"
#include "ui/RealInput.h"
#include "ui/ScreenTranslation.h"
#include "ui/WinTestUtil.h"

namespace fs = std::filesystem;

namespace {

void Yield() {
    for (int i = 0; i < 6; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// A monospace face the machine has (the install step's fonts-dejavu), a
// good deal wider than the system's proportional one.
constexpr const char* kWideScreenFont = "DejaVu Sans Mono";

class LanguageAppWinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(program / "language");
        for (const auto& row : Model::VariantTable)
            fs::copy_file(fs::path(BuildPaths::ProgramExe()).parent_path() / row.fileName, program / row.fileName);
        japanese = LanguageFixtures::Write(program / "language", "ja.xml", LanguageFixtures::Japanese);
        SetProfilePath(dir.path() / "pardex.xml");
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
        Screens::ClearAll();
        RegisterScreens();
        LanguageSetup::Install({program});
        Lang::ApplyThreadLocale();
        MakeFrame();
    }
    void MakeFrame() {
        frame = new MainFrame(&recent, {program}, program);
        ASSERT_TRUE(frame->Document().LoadStartupImage(""));
        frame->RefreshAllPanes();
        frame->SetSize(1100, 760);
        ShowAndWaitMapped(frame);
        Yield();
        frame->AfterShow();
        Yield();
    }
    void TearDown() override {
        // No frame when the set-up failed before making it.
        if (frame) frame->Destroy();
        Yield();
        Lang::LoadLanguage({});
        Screens::ClearAll();
        SetProfilePath({});
    }

    // "Select File" in the dialog the menu's Language command opens, `file`
    // chosen in the chooser (which opened in `offeredFolder`), then OK; true
    // when OK was clicked.
    // An empty `file`: "Default" instead of "Select File".
    bool ChooseThroughTheMenu(const fs::path& file, fs::path* offeredFolder = nullptr) {
        LanguageFileChooser::Substitute() = [&](const fs::path& folder) {
            if (offeredFolder) *offeredFolder = folder;
            return file.string();
        };
        const int button = file.empty() ? FileLanguageDlg::IDC_DEFAULT : FileLanguageDlg::IDC_SELECT_FILE;
        const std::string shown = file.empty() ? "Default" : file.filename().string();
        bool confirmed = false;
        messages.QueueAnswer(MsgAnswer::Ok);  // the code-page warning, where the system asks for it
        // Each click waits for the dialog on screen and active, and for what
        // it does: on a loaded display a click sent earlier was lost, and the
        // dialog waited for ever. A dialog that never gets there is closed,
        // and the test fails instead.
        const auto watch = RealInput::WhenModal<FileLanguageDlg>(
            [&](FileLanguageDlg& dialog) {
                WaitActive(dialog);
                RealInput::Click(dialog.FindWindow(button));
                const bool chosen = RealInput::WaitFor(
                    [&] { return dialog.FindWindow(FileLanguageDlg::IDC_FILE_NAME)->GetLabel() == shown; });
                if (chosen) {
                    RealInput::Click(dialog.FindWindow(FileLanguageDlg::IDC_OK));
                    confirmed = RealInput::WaitFor([&] { return !dialog.IsModal(); });
                }
                if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
            });
        frame->RunCommand(Cmd::Language);
        Yield();
        LanguageFileChooser::Substitute() = nullptr;
        return confirmed;
    }

    void CheckEveryScreenInThePseudoLanguage(const char* screenFont);

    TestHost host;
    TempDir dir;
    fs::path program = dir.path() / "bin";
    fs::path japanese;
    RecentFileList recent;
    MainFrame* frame = nullptr;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
};

TEST_F(LanguageAppWinTest, JapaneseChosenFromTheMenuShowsInMenusGridAboutBoxAndExport) {
    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(CellText(*grid, 0, 3), "TAG");
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0).utf8_string(), "&File");

    fs::path offeredFolder;
    EXPECT_TRUE(ChooseThroughTheMenu(japanese, &offeredFolder));
    EXPECT_EQ(offeredFolder, program / "language");
    ASSERT_EQ(Lang::CurrentLanguageFile(), japanese);
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", ""), japanese.string());

    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0).utf8_string(), "ファイル(&F)");
    wxMenuItem* language = frame->GetMenuBar()->FindItem(WxCommandId(Cmd::Language));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->GetItemLabel().utf8_string(), "言語(&L)");
    wxMenuItem* open = frame->GetMenuBar()->FindItem(WxCommandId(Cmd::Open));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetItemLabel().utf8_string(), "開く(&O)...\tCtrl+O");  // the shortcut stays

    grid = frame->MainView()->ChannelGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(CellText(*grid, 0, 3), "タグ");
    EXPECT_EQ(CellText(*grid, 1, 3), "タグ");
    EXPECT_EQ(CellText(*grid, 0, 1), "優先");
    EXPECT_EQ(CellText(*grid, 2, 20), "なし");  // channel 1's Lock Out
    {
        AboutDlg about(frame);
        EXPECT_EQ(about.GetTitle().utf8_string(), "Pardexについて");
    }

    const std::string path = dir / "radio.html";
    PrintHooks::Current().chooseExportPath = [&](const std::string&) { return path; };
    Screens::Print()(frame, frame->Document().Image(), Cmd::Export);
    PrintHooks::Current() = {};
    const std::string html = Fixtures::ReadBytes(path);
    EXPECT_NE(html.find("周波数帯(印刷)"), std::string::npos);
    EXPECT_EQ(html.find(">Freq. Band<"), std::string::npos);
    // The channel grid's page: its title and header in the print texts.
    EXPECT_NE(html.find("[チャンネル(印刷)]"), std::string::npos);
    EXPECT_EQ(html.find("[CH DATA]"), std::string::npos);
    EXPECT_NE(html.find(">優先(印刷)<"), std::string::npos);
    EXPECT_EQ(html.find(">Pri<"), std::string::npos);
}

}  // namespace

// The group numbers of the pane selector are a list the program fills
// itself: they follow a language like every other list, and back.
// Start-up reads the stored language beside the window's first parts; the
// window's hook takes it in before any text is looked up.
TEST_F(LanguageAppWinTest, TheLanguageReadAtStartIsInForceBeforeTheFirstText) {
    frame->Destroy();
    frame = nullptr;
    Yield();
    WriteProfileString("LanguageFilePath", "Language", japanese.string());
    Lang::StartReadingStoredLanguage();
    int screensAtHook = -1;
    frame = new MainFrame(&recent, {program}, program, {}, [&] {
        screensAtHook = ScreenTranslation::OpenScreenCount();
        Lang::ApplyThreadLocale();
    });
    ASSERT_TRUE(frame->Document().LoadStartupImage(""));
    frame->RefreshAllPanes();
    ShowAndWaitMapped(frame);
    Yield();

    EXPECT_EQ(screensAtHook, 0);
    EXPECT_EQ(Lang::CurrentLanguageFile(), japanese);
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0).utf8_string(), "ファイル(&F)");
    wxWindow* band = frame->MainView()->MainInfoPane()->FindWindow(1001);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetLabel().utf8_string(), "周波数帯");
    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(CellText(*grid, 0, 3), "タグ");
}

// A language file named in the settings that cannot be loaded at start-up:
// the program starts in its own texts and, once its window is on screen,
// says which file failed and why, once.
TEST_F(LanguageAppWinTest, AStoredFileThatFailsAtStartIsReportedOnceAfterTheWindowShows) {
    const struct {
        const char* name;
        const char* text;  // null: no such file
        const char* says;
    } cases[] = {
        {"broken.xml", "<L xml:lang=\"de\"><G>", "could not be read:\nXML parsing error"},
        {"missing.xml", nullptr, "does not exist"},
        {"nolang.xml", "<L><G/></L>", "names no language"},
    };
    for (const auto& c : cases) {
        frame->Destroy();
        frame = nullptr;
        Yield();
        messages.Clear();
        const fs::path file = program / "language" / c.name;
        if (c.text) LanguageFixtures::Write(file.parent_path(), c.name, c.text);
        WriteProfileString("LanguageFilePath", "Language", file.string());
        frame = new MainFrame(&recent, {program}, program, {}, [] { Lang::ApplyThreadLocale(); });
        ASSERT_TRUE(frame->Document().LoadStartupImage(""));
        frame->RefreshAllPanes();
        frame->Show();
        frame->AfterShow();
        LanguageSetup::ReportStartupFailure(*frame);
        EXPECT_EQ(messages.Count(), 0u) << "only once the window is on screen";
        RealInput::WaitFor([&] { return messages.Count() > 0; });
        ASSERT_EQ(messages.Count(), 1u) << c.name;
        EXPECT_NE(messages.Last().text.find("\"" + std::string(c.name) + "\""), std::string::npos)
            << messages.Last().text;
        EXPECT_NE(messages.Last().text.find(c.says), std::string::npos) << messages.Last().text;
        EXPECT_EQ(messages.Last().caption, "Language");
        EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0).utf8_string(), "&File");
        EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", ""), file.string());
        LanguageSetup::ReportStartupFailure(*frame);
        Yield();
        EXPECT_EQ(messages.Count(), 1u) << "said once";
    }
    // A stored file that loads says nothing.
    frame->Destroy();
    frame = nullptr;
    Yield();
    messages.Clear();
    WriteProfileString("LanguageFilePath", "Language", japanese.string());
    Lang::ApplyThreadLocale();
    frame = new MainFrame(&recent, {program}, program);
    frame->Show();
    LanguageSetup::ReportStartupFailure(*frame);
    Yield();
    EXPECT_EQ(messages.Count(), 0u);
}

// Builds every menu in every service mode, with the grid's context on and
// off, so each text the menus can show is asked of the language.
static void UpdateMenusInEveryContext() {
    for (int mode : {ServiceModes::Normal, ServiceModes::Engineer, ServiceModes::Manufacture})
        for (bool on : {false, true}) {
            MenuContext context;
            context.serviceMode = mode;
            context.gridFocused = context.signalingExtended = context.rowMode = context.groupNoInsert = on;
            for (const auto& item : ChannelGridCells::MainItemMenuTexts)
                context.paneItems.emplace_back(item.commandId, item.text);
            for (int kind = PopupMenu::MainMenu; kind <= PopupMenu::ChannelGridMenu; ++kind) {
                MenuModel menu = MainMenuResource();
                if (kind == PopupMenu::ViewMenu) menu = MenuModel(menu[DropDown::View].items);
                PopupMenu::Update(kind, menu, context);
            }
        }
}

// The pseudo-language made from the program's own tables of the main
// window: every menu the program builds, in every mode, as it hands it to
// the translation, and the channel grid's caption, header and lists. Every
// text the menu bar and the channel grid then show carries its markers.
TEST_F(LanguageAppWinTest, PseudoLanguageReachesEveryMenuAndChannelGridText) {
    LanguageFixtures::PseudoLanguage pseudo;
    std::function<void(const MenuModel&, int)> addMenu = [&](const MenuModel& entries, int key) {
        for (const MenuEntry& entry : entries) {
            pseudo.Add(key, entry.text.substr(0, entry.text.find('\t')));
            if (key != MenuBarTextKey) addMenu(entry.items, key);
        }
    };
    PopupMenu::SetTranslator([&](MenuModel& entries, int key) { addMenu(entries, key); });
    UpdateMenusInEveryContext();
    PopupMenu::SetTranslator(&LanguageSetup::TranslateMenu);
    using namespace ChannelGridCells;
    pseudo.Add(MakeRID(0, DialogId, 0), Caption);
    for (const HeaderTexts& header : Headers) {
        pseudo.Add(MakeRID(0, DialogId, GridControlId), header.top);
        pseudo.Add(MakeRID(0, DialogId, GridControlId), header.bottom);
    }
    for (const ChannelTables::ListKey& key : ChannelTables::ChannelGridListKeys)
        for (const ST_DISPDATA& row : *key.list) {
            if (row.value == ItemListEnd) break;
            pseudo.Add(MakeRID(0, DialogId, key.key), row.text);
        }
    const fs::path file = LanguageFixtures::Write(dir.path(), "pseudo.xml", pseudo.Xml());
    ASSERT_TRUE(ChooseThroughTheMenu(file));
    ASSERT_EQ(Lang::CurrentLanguageFile(), file);

    std::vector<std::string> missed;
    auto check = [&](const std::string& where, const std::string& text) {
        if (!LanguageFixtures::PseudoReached(text)) missed.push_back(where + ": \"" + text + "\"");
    };
    wxMenuBar* bar = frame->GetMenuBar();
    std::function<void(wxMenu*, const std::string&)> checkMenu = [&](wxMenu* drop, const std::string& where) {
        for (wxMenuItem* item : drop->GetMenuItems()) {
            if (item->IsSeparator()) continue;
            const std::string label = item->GetItemLabel().utf8_string();
            check(where, label.substr(0, label.find('\t')));
            if (item->GetSubMenu()) checkMenu(item->GetSubMenu(), where);
        }
    };
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) {
        check("menu bar", bar->GetMenuLabel(i).utf8_string());
        checkMenu(bar->GetMenu(i), "menu " + std::to_string(i));
    }
    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_NE(grid, nullptr);
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r < FixedRows; ++r) check("grid header", CellText(*grid, r, c));
        const ItemList list = Spec(c).list;
        const bool keyed =
            std::any_of(ChannelTables::ChannelGridListKeys.begin(), ChannelTables::ChannelGridListKeys.end(),
                        [list](const auto& key) { return key.list->data() == list.data(); });
        if (!keyed && c != Col::SignalingNumber) continue;
        for (int r = FixedRows; r < FixedRows + RowsPerGroup; ++r) check("grid cell", CellText(*grid, r, c));
    }

    // The exported channel grid page: its title and every header cell.
    const std::string path = dir / "pseudo.html";
    PrintHooks::Current().chooseExportPath = [&](const std::string&) { return path; };
    Screens::Print()(frame, frame->Document().Image(), Cmd::Export);
    PrintHooks::Current() = {};
    const std::string html = Fixtures::ReadBytes(path);
    const auto title = html.find("[" + LanguageFixtures::PseudoText(Caption) + "]");
    EXPECT_NE(title, std::string::npos) << "the grid page's title";
    const auto table = html.find("<table", html.find("</table>", title == std::string::npos ? 0 : title));
    const std::string page = html.substr(table, html.find("</table>", table) - table);
    int headerCells = 0;
    for (auto at = page.find("<th"); at != std::string::npos; at = page.find("<th", at + 1), ++headerCells) {
        const auto begin = page.find('>', at) + 1;
        std::string text = page.substr(begin, page.find("</th>", begin) - begin);
        for (auto br = text.find("<BR>"); br != std::string::npos; br = text.find("<BR>")) text.erase(br, 4);
        check("printed header", text);
    }
    EXPECT_GT(headerCells, 20);
    EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
}

// The example language file the program ships (data/language) is read by
// the Language window and translates every drop-down of the menu bar, the
// entries it names, and the Language window itself: its base texts are the
// program's own.
TEST_F(LanguageAppWinTest, TheShippedExampleLanguageFileTranslatesTheMenusAndTheLanguageWindow) {
    const fs::path shipped = fs::path(BuildPaths::ProgramExe()).parent_path() / "language" / "Deutsch.xml";
    ASSERT_TRUE(fs::exists(shipped)) << shipped;
    const fs::path file = program / "language" / shipped.filename();
    fs::copy_file(shipped, file);
    ASSERT_TRUE(ChooseThroughTheMenu(file));
    ASSERT_EQ(Lang::CurrentLanguageFile(), file);

    const char* bar[] = {"&Datei", "&Bearbeiten", "&Ansicht", "All&gemein", "&Signalisierung", "&Funkgerät",
                         "&Kanal", "&Hilfe"};
    ASSERT_EQ(frame->GetMenuBar()->GetMenuCount(), std::size(bar));
    for (std::size_t i = 0; i < std::size(bar); ++i)
        EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(i).utf8_string(), bar[i]) << i;
    const std::pair<int, const char*> entries[] = {
        {Cmd::Open, "Ö&ffnen...\tCtrl+O"},        {Cmd::Language, "S&prache"},
        {Cmd::Exit, "&Beenden"},                   {Cmd::Upload, "&Auslesen (Upload)"},
        {Cmd::RadioDataRecovery, "Funkgerätedaten &wiederherstellen"}, {Cmd::HelpTopics, "&Hilfethemen"}};
    for (const auto& [id, text] : entries) {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(WxCommandId(id));
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetItemLabel().utf8_string(), text) << id;
    }

    FileLanguageDlg dialog(frame);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Sprache");
    EXPECT_EQ(dialog.FindWindow(FileLanguageDlg::IDC_SELECT_FILE)->GetLabel().utf8_string(), "Datei wählen");
    EXPECT_EQ(dialog.FindWindow(FileLanguageDlg::IDC_CANCEL)->GetLabel().utf8_string(), "Abbrechen");
}

TEST_F(LanguageAppWinTest, PaneSelectorGroupNumbersFollowTheLanguage) {
    auto* selector = dynamic_cast<PaneSelectorDialog*>(frame->MainView()->PaneSelector());
    ASSERT_NE(selector, nullptr);
    ASSERT_GT(PaneSelectorDialog::GroupCount(frame->Document().Image()), 1);
    auto* groups = dynamic_cast<wxChoice*>(selector->FindWindow(PaneSelectorDialog::IDC_GROUP));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->GetString(1), "02");
    const fs::path file = dir.path() / "de.xml";
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="de">
  <Dialog641>
    <RID_6412101><base>01</base><string>Gr. 01</string></RID_6412101>
    <RID_6412101><base>02</base><string>Gr. 02</string></RID_6412101>
  </Dialog641>
</Language>
)";
    ASSERT_TRUE(Lang::LoadLanguage(file));
    Yield();
    EXPECT_EQ(groups->GetString(0), "Gr. 01");
    EXPECT_EQ(groups->GetString(1), "Gr. 02");
    EXPECT_EQ(groups->GetString(2), "03");
    Lang::LoadLanguage({});
    Yield();
    EXPECT_EQ(groups->GetString(1), "02");
}

// The related-items pane and its view are made when the pane is first shown:
// one first shown after a language change made while it was hidden comes up
// in that language, in the place of its row.
TEST_F(LanguageAppWinTest, ARelatedPaneFirstShownAfterALanguageChangeIsInThatLanguage) {
    frame->Destroy();
    Yield();
    HelpRegistration::Register(program / HelpFileName, program / RelatedItemsFileName);
    WriteProfileInt("RelatedScreen", "Visible", 0);
    MakeFrame();
    ASSERT_EQ(frame->MainView()->RelatedPane(), nullptr);
    ASSERT_EQ(frame->RelatedView(), nullptr);

    const fs::path file = LanguageFixtures::Write(program / "language", "de.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="de">
  <Dialog133>
    <RID_1331013><base>Name</base><string>Bezeichnung</string></RID_1331013>
    <RID_1331013><base>Value</base><string>Wert</string></RID_1331013>
  </Dialog133>
</Language>
)");
    ASSERT_TRUE(ChooseThroughTheMenu(file));
    ASSERT_EQ(Lang::CurrentLanguageFile(), file);
    EXPECT_EQ(frame->MainView()->RelatedPane(), nullptr);

    frame->RunCommand(Cmd::RelatedItem);
    Yield();
    auto* related = dynamic_cast<RelatedItemPane*>(frame->MainView()->RelatedPane());
    ASSERT_NE(related, nullptr);
    EXPECT_TRUE(related->IsShownOnScreen());
    EXPECT_EQ(CellText(*related->Grid(), 0, 0), "Bezeichnung");
    EXPECT_EQ(CellText(*related->Grid(), 0, 1), "Wert");
    ASSERT_NE(frame->RelatedView(), nullptr);
    EXPECT_EQ(frame->InnerSplitter()->GetPane(1, 0), frame->RelatedView());
    EXPECT_GT(frame->RelatedView()->GetSize().y, 100);
}

// The New dialog refills its keypad box through the language whenever the
// display changes, for a portable (product type 2, which no default data
// file holds: the document is made one here).
TEST_F(LanguageAppWinTest, NewDialogKeypadRowsRefilledInTheLanguage) {
    const fs::path file = dir.path() / "de.xml";
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="de">
  <Dialog603>
    <RID_6032104><base>No Key</base><string>Keine Taste</string></RID_6032104>
  </Dialog603>
</Language>
)";
    ASSERT_TRUE(Lang::LoadLanguage(file));
    ItemMap::SetProductType(frame->Document().EditImage(), 2);
    FileNewDlg dialog(frame, frame->Document());
    ShowAndWaitMapped(&dialog);
    wxChoice* lcd = dialog.Box(FileNewDlg::IDC_LCD);
    wxChoice* keypad = dialog.Box(FileNewDlg::IDC_KEYPAD);
    auto rows = [keypad] {
        std::vector<std::string> out;
        for (unsigned i = 0; i < keypad->GetCount(); ++i) out.push_back(keypad->GetString(i).utf8_string());
        return out;
    };
    struct Case {
        const char* display;
        std::vector<std::string> keypads;
    };
    const Case cases[] = {
        {"None(ZT-610)", {"Keine Taste"}},
        {"LCD(ZT-640)", {" 4 Key"}},
        {"None(ZT-610)", {"Keine Taste"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(RealInput::PickRow(lcd, lcd->FindString(c.display, true))) << c.display;
        RealInput::Settle();
        EXPECT_EQ(rows(), c.keypads) << c.display;
    }
    // Back to the program's own texts while the dialog is open.
    Lang::LoadLanguage({});
    Yield();
    EXPECT_EQ(rows(), (std::vector<std::string>{"No Key"}));
    dialog.Hide();
}

// OK and Cancel keep the toolkit's standard ids (and with them Enter,
// Escape and the dialog's result) but read as the ids of their template:
// a language file keyed 1 and 1096 (or 2) reaches them.
TEST_F(LanguageAppWinTest, OkAndCancelTranslateUnderTheirTemplateIds) {
    const LanguageFixtures::ScopedLanguage german(R"(  <Dialog227>
    <RID_2270001><base>OK</base><string>Übernehmen</string></RID_2270001>
    <RID_2271096><base>Cancel</base><string>Abbrechen</string></RID_2271096>
  </Dialog227>
  <Dialog223>
    <RID_2230001><base>OK</base><string>ANI übernehmen</string></RID_2230001>
    <RID_2231096><base>Cancel</base><string>ANI abbrechen</string></RID_2231096>
  </Dialog223>
  <Dialog603>
    <RID_6030001><base>OK</base><string>Neu übernehmen</string></RID_6030001>
    <RID_6031096><base>Cancel</base><string>Neu abbrechen</string></RID_6031096>
  </Dialog603>
  <Dialog142>
    <RID_1420001><base>OK</base><string>Kanal übernehmen</string></RID_1420001>
    <RID_1420002><base>Cancel</base><string>Kanal abbrechen</string></RID_1420002>
  </Dialog142>
  <Dialog601>
    <RID_6010001><base>OK</base><string>Gruppen übernehmen</string></RID_6010001>
  </Dialog601>
  <Dialog604>
    <RID_6040001><base>OK</base><string>Daten übernehmen</string></RID_6040001>
    <RID_6041096><base>Cancel</base><string>Daten abbrechen</string></RID_6041096>
  </Dialog604>
  <Dialog609>
    <RID_6090001><base>OK</base><string>Kennwort übernehmen</string></RID_6090001>
    <RID_6090002><base>Cancel</base><string>Kennwort abbrechen</string></RID_6090002>
  </Dialog609>
  <Dialog616>
    <RID_6160001><base>Next</base><string>Weiter</string></RID_6160001>
    <RID_6160002><base>Cancel</base><string>Umwandeln abbrechen</string></RID_6160002>
  </Dialog616>
  <Dialog634>
    <RID_6340001><base>OK</base><string>Spalten übernehmen</string></RID_6340001>
    <RID_6340002><base>Cancel</base><string>Spalten abbrechen</string></RID_6340002>
  </Dialog634>
  <Dialog645>
    <RID_6450001><base>OK</base><string>Meldung übernehmen</string></RID_6450001>
    <RID_6451096><base>Cancel</base><string>Meldung abbrechen</string></RID_6451096>
  </Dialog645>
)");
    ASSERT_TRUE(german.Loaded());
    CloneImage& image = frame->Document().EditImage();
    static constexpr ST_DISPDATA rows[] = {{0, "Off", ""}, {1, "On", ""}, {-1, "", ""}};
    struct Case {
        const char* name;
        std::function<wxDialog*()> open;
        const char* ok;
        const char* cancel;
    };
    const Case cases[] = {
        {"list popup", [&] { return new PopupDlg(frame, "Pick", rows, 0); }, "Übernehmen", "Abbrechen"},
        {"list popup under a key's sub-index",
         [&] { return new PopupDlg(frame, "Pick", rows, 0, std::nullopt, MakeRID(4, 406, 1015)); }, "OK",
         "Cancel"},
        {"VOX popup", [&] { return new ChannelListPopup(frame, image, 0, ChannelPopups::PopupKind::Vox); },
         "Übernehmen", "Abbrechen"},
        {"sub-audio popup",
         [&] { return new ChannelSubAudioDlg(frame, image, 0, ChannelPopups::Direction::Decode); },
         "Übernehmen", "Abbrechen"},
        {"2-tone code popup", [&] { return new TwoToneCodeSelectPopup(frame, image, 2, 7); }, "Übernehmen",
         "Abbrechen"},
        {"ANI", [&] { return new ChannelAniDlg(frame, image, 0); }, "ANI übernehmen", "ANI abbrechen"},
        {"New", [&] { return new FileNewDlg(frame, frame->Document()); }, "Neu übernehmen", "Neu abbrechen"},
        {"channel information", [&] { return new ChannelInfoDlg(frame, image, 0); }, "Kanal übernehmen",
         "Kanal abbrechen"},
        {"group allocation",
         [&]() -> wxDialog* {
             auto* dialog = new GroupAllocationDlg(image);
             dialog->Create(frame);
             return dialog;
         },
         "Gruppen übernehmen", nullptr},
        {"file data", [&] { return new FileDataDlg(frame, image); }, "Daten übernehmen", "Daten abbrechen"},
        {"password", [&] { return new PasswordPromptDlg(frame); }, "Kennwort übernehmen",
         "Kennwort abbrechen"},
        {"file convert",
         [&] {
             return new FileConvModelDlg(frame, image, [](const std::string&, CloneImage&) { return false; });
         },
         "Weiter", "Umwandeln abbrechen"},
        {"visible columns",
         [&] {
             static std::vector<ItemVisibleDlg::Column> columns{{"CH", 1, 1, 32785}};
             return new ItemVisibleDlg(frame, columns);
         },
         "Spalten übernehmen", "Spalten abbrechen"},
        {"ship-mode message",
         [&] { return new ShipMessageBox(frame, "", "Time Out Error", dir.path() / "w"); },
         "Meldung übernehmen", "Meldung abbrechen"},
    };
    for (const Case& c : cases) {
        wxDialog* dialog = c.open();
        ASSERT_TRUE(dialog->FindWindow(wxID_OK)) << c.name;
        EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel().utf8_string(), c.ok) << c.name;
        if (c.cancel) {
            EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel().utf8_string(), c.cancel) << c.name;
        }
        EXPECT_EQ(dialog->GetAffirmativeId(), wxID_OK) << c.name;
        dialog->Destroy();
    }
    Yield();

    // Real keys in the list popup: Escape cancels and leaves the caller's
    // value, Enter on a row takes it.
    struct KeyCase {
        int key;
        int result;
        int out;
    };
    for (const KeyCase& k : {KeyCase{WXK_ESCAPE, wxID_CANCEL, -7}, KeyCase{WXK_RETURN, wxID_OK, 1}}) {
        std::string okShown;
        const auto watch = RealInput::WhenModal<PopupDlg>([&](PopupDlg& popup) {
            okShown = popup.FindWindow(wxID_OK)->GetLabel().utf8_string();
            ASSERT_TRUE(RealInput::PickRow(popup.List(), 1));
            RealInput::Key(k.key);
        });
        int out = -7;
        EXPECT_EQ(PopupDlg::Popup(frame, "Pick", rows, 0, std::nullopt, out), k.result) << k.key;
        EXPECT_EQ(out, k.out) << k.key;
        EXPECT_EQ(okShown, "Übernehmen");
    }
}

namespace {

// The texts of an HTML document between its tags, with the entities the
// export writes read back; blanks and "&nbsp;" alone are no text.
std::vector<std::string> HtmlTexts(std::string html) {
    for (auto br = html.find("<BR>"); br != std::string::npos; br = html.find("<BR>", br)) html.replace(br, 4, "\n");
    std::vector<std::string> texts;
    const auto body = html.find("<body");
    for (std::size_t at = html.find('>', body == std::string::npos ? 0 : body); at != std::string::npos;) {
        const auto next = html.find('<', at + 1);
        std::string text = html.substr(at + 1, (next == std::string::npos ? html.size() : next) - at - 1);
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"&nbsp;", " "}, {"&lt;", "<"},
                                       {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
            for (auto p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
                text.replace(p, from.size(), to);
        if (text.find_first_not_of(" \r\n\t") != std::string::npos) texts.push_back(text);
        if (next == std::string::npos) break;
        at = html.find('>', next);
    }
    return texts;
}

}  // namespace

// The pseudo-language check of every screen. In the program's own texts,
// the main window, every menu in every mode, every screen the registry
// offers, the popups of the grids and the export are made once while every
// text asked for by RID is noted; the string table adds every message. Then
// the file of those texts, each marked and lengthened by a third, with the
// screen font `screenFont` (null: the system's), is chosen from the menu and
// everything is opened again: every text shown must carry its markers (texts
// the image holds and numbers aside), and no text, marked or data, may be
// cut off by its control or grid column, nor a drop-down row by its column.
void LanguageAppWinTest::CheckEveryScreenInThePseudoLanguage(const char* screenFont) {
    struct Opener {
        std::string name;
        std::function<void()> run;
    };
    // The document's image as it is when a screen opens: an earlier screen
    // (New) may have replaced it.
    auto image = [this]() -> CloneImage& { return frame->Document().EditImage(); };
    std::vector<Opener> openers;
    for (const int id : Screens::DialogIds())
        openers.push_back({"command " + std::to_string(id), [this, id] {
                               CloneImage working = frame->Document().Image();
                               Screens::RunDialog(id, frame, working, frame->Document().Choices());
                           }});
    openers.push_back({"Configure", [this] { Screens::RunConfigure(frame); }});
    openers.push_back({"Visible Items", [this] { frame->RunCommand(Cmd::VisibleItems); }});
    openers.push_back({"About", [this] { AboutDlg(frame).ShowModal(); }});
    openers.push_back({"Language", [this] { FileLanguageDlg(frame).ShowModal(); }});
    openers.push_back({"New", [this] { FileNewDlg(frame, frame->Document()).ShowModal(); }});
    openers.push_back({"password prompt", [this] { PasswordPromptDlg(frame).ShowModal(); }});
    openers.push_back(
        {"channel information", [this, image] { ChannelInfoDlg(frame, image(), 0).ShowModal(); }});
    openers.push_back({"ANI", [this, image] { ChannelAniDlg(frame, image(), 0).ShowModal(); }});
    for (const int kind : {ChannelPopups::PopupKind::Vox, ChannelPopups::PopupKind::Encryption})
        openers.push_back({"list popup " + std::to_string(kind),
                           [this, image, kind] { ChannelListPopup(frame, image(), 0, kind).ShowModal(); }});
    for (const int side : {ChannelPopups::Direction::Decode, ChannelPopups::Direction::Encode})
        openers.push_back({"sub-audio popup " + std::to_string(side),
                           [this, image, side] { ChannelSubAudioDlg(frame, image(), 0, side).ShowModal(); }});
    openers.push_back(
        {"2-tone code popup", [this, image] { TwoToneCodeSelectPopup(frame, image(), 2, 7).ShowModal(); }});
    openers.push_back({"ship-mode message", [this] {
                           ShipMessageBox(frame, "", "Time Out Error", dir.path() / "w").ShowModal();
                       }});
    const std::string exportPath = (dir.path() / "pseudo.html").string();
    auto exportHtml = [&] {
        PrintHooks::Current().chooseExportPath = [&](const std::string&) { return exportPath; };
        Screens::Print()(frame, frame->Document().Image(), Cmd::Export);
        PrintHooks::Current() = {};
        return Fixtures::ReadBytes(exportPath);
    };

    // ---- the program's own texts, noted ----
    PseudoCheck::Recorder recorder;
    {
        frame->Destroy();
        frame = nullptr;
        Yield();
        MakeFrame();
        UpdateMenusInEveryContext();
        PseudoCheck::ModalWatch watch([](wxDialog&) {});
        for (const Opener& opener : openers) {
            watch.Next();
            opener.run();
        }
        exportHtml();
    }
    for (const StringTableRow& row : StringTable()) recorder.Add(row.id, row.text);
    for (const ST_DISPDATA& row : TextTables::CommonWordTable) {
        if (row.value == ItemListEnd) break;
        recorder.Add(row.value, row.text);
    }
    const std::string xml = recorder.Xml(PseudoCheck::PseudoText, "en-us", screenFont);
    const fs::path file = LanguageFixtures::Write(dir.path(), "pseudo.xml", xml);
    LangTable::SetLookupObserver(nullptr);
    std::cout << "pseudo-language: " << recorder.EntryCount() << " texts under " << recorder.RidCount()
              << " RIDs, " << openers.size() << " screens\n";
    // ZT_PSEUDO_SHOTS=<folder>: a picture of the screen at each window looked at.
    const char* shots = std::getenv("ZT_PSEUDO_SHOTS");
    auto shot = [shots](std::string name) {
        if (!shots) return;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        wxTheApp->Yield(true);
        const std::string command = "scrot -o '" + std::string(shots) + "/" + name + ".png'";
        if (std::system(command.c_str()) != 0) std::cout << "no picture: " << command << "\n";
    };

    // What may stay without markers: data (names and values of the radio,
    // file and program names), and texts the program does not show in the
    // language yet, each an open fault. An entry that no longer matches must
    // go. Nothing may be cut off.
    struct Allowed {
        const char* where;  // the start of the place
        const char* text;   // null: any text there
    };
    static constexpr Allowed kData[] = {
        {"main window caption", nullptr},      // the document's and the program's names
        {"main window #1002", nullptr},        // serial number, band, product and destination
        {"main window #1003", nullptr},        //   of the radio, as the image names them
        {"main window #1006", nullptr},
        {"main window #1271", nullptr},
        {"Language #2802", nullptr},           // the chosen file's name
        {"About #3202", nullptr},              // the program's name and version
        {"ship-mode message caption", nullptr},  // the program's name
        {"main window #0 field 1: \"«", nullptr},  // the port label's baud rate and "bps"
        // The radio's serial number, band, product and destination as the
        // printed main information (and Marketing) show them.
        {"export page [", "** FSFFFFFF"},
        {"export page [«Main Information", "UHF D (440-470)"},
        {"export page [«Main Information", "ZT-640 (Portable)"},
        {"export page [«Main Information", "USA"},
    };
    static constexpr Allowed kOpen[] = {
        // The channel grid's filter and level lists (HPF, SPL, LPF) have no RID.
        {"main window #1063", "Low"},
        {"export page [", "Low"},
    };

    // Everything opened again under the language file `file`; `marked`: its
    // texts carry the markers, which are looked for too.
    auto checkEverything = [&](const fs::path& chosen, bool marked, const std::string& pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(ChooseThroughTheMenu(chosen));
        ASSERT_EQ(Lang::CurrentLanguageFile(), chosen);
        messages.Clear();
        // The column widths the first pass saved were made for the program's
        // texts in the system's font: the columns take the room of these
        // without the user fitting them.
        PseudoCheck::ScreenCheck check(&frame->Document().Image());
        check.dropDowns = true;
        check.marks = marked;
        shot(pass + " main window");
        check.Window(frame, "main window");
        wxMenuBar* bar = frame->GetMenuBar();
        std::function<void(wxMenu*, const std::string&)> checkMenu = [&](wxMenu* drop, const std::string& where) {
            for (wxMenuItem* item : drop->GetMenuItems()) {
                if (item->IsSeparator()) continue;
                const std::string label = item->GetItemLabel().utf8_string();
                check.Text(where, label.substr(0, label.find('\t')));
                if (item->GetSubMenu()) checkMenu(item->GetSubMenu(), where);
            }
        };
        for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) {
            check.Text("menu bar", bar->GetMenuLabel(i).utf8_string());
            checkMenu(bar->GetMenu(i), "menu " + std::to_string(i));
        }
        std::set<std::string> opened;
        {
            std::string current;
            PseudoCheck::ModalWatch watch([&](wxDialog& dialog) {
                opened.insert(current);
                shot(pass + " " + current);
                check.Window(&dialog, current);
            });
            for (const Opener& opener : openers) {
                current = opener.name;
                watch.Next();
                opener.run();
            }
            EXPECT_TRUE(watch.escapeIgnored.empty()) << ::testing::PrintToString(watch.escapeIgnored);
        }
        for (const Opener& opener : openers)
            if (!opened.count(opener.name)) std::cout << "opened no window: " << opener.name << "\n";
        EXPECT_GT(opened.size(), openers.size() / 2);

        if (marked) {
            // Every message of the table, and every message the screens showed.
            for (const StringTableRow& row : StringTable())
                if (PseudoCheck::HasLetter(row.text))
                    check.Text("message " + std::to_string(row.id), GetRIDText(row.id));
            for (const auto& message : messages.Messages()) {
                check.Text("message shown", message.text);
                check.Text("message caption", message.caption);
            }

            // The export: every text of every page.
            const std::string html = exportHtml();
            if (shots) std::ofstream(std::string(shots) + "/export.html", std::ios::binary) << html;
            // A page whose title is not in the language counts once, for all its texts.
            std::string page = "export";
            bool pageShown = true;
            for (const std::string& text : HtmlTexts(html)) {
                if (text.front() == '[') {
                    page = "export page " + text;
                    pageShown = PseudoCheck::Marked(text);
                    if (!pageShown) check.missed.push_back("export untranslated page " + text);
                    continue;
                }
                if (pageShown) check.Text(page, text);
            }
        }
        std::cout << pass << ": " << check.windows << " controls looked at, " << check.clipped.size()
                  << " texts cut off\n";

        std::vector<int> used(std::size(kOpen), 0);
        auto allowed = [&](const std::string& finding) {
            auto matches = [&finding](const Allowed& a) {
                return finding.rfind(a.where, 0) == 0 &&
                       (!a.text || finding.find("\"" + std::string(a.text) + "\"") != std::string::npos);
            };
            if (std::any_of(std::begin(kData), std::end(kData), matches)) return true;
            for (std::size_t i = 0; i < std::size(kOpen); ++i)
                if (matches(kOpen[i])) return ++used[i], true;
            return false;
        };
        std::string missed, clipped;
        for (const std::string& line : check.missed)
            if (!allowed(line)) missed += "  " + line + "\n";
        for (const std::string& line : check.clipped) clipped += "  " + line + "\n";
        EXPECT_EQ(missed, "") << "texts without markers";
        EXPECT_EQ(clipped, "") << "texts cut off";
        for (std::size_t i = 0; marked && i < std::size(kOpen); ++i)
            EXPECT_GT(used[i], 0) << "mended, so no longer open: " << kOpen[i].where;
    };

    // A screen font alone first: the program's own texts, not one of them
    // set again, in that font.
    if (screenFont)
        checkEverything(LanguageFixtures::Write(dir.path(), "font.xml",
                                                std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                            "<Language xml:lang=\"en-us\" screenfont=\"") +
                                                    screenFont + "\"/>\n"),
                        false, "own texts");
    checkEverything(file, true, "pseudo-language");
}

TEST_F(LanguageAppWinTest, PseudoLanguageMarksAndFitsEveryTextOfEveryScreen) {
    CheckEveryScreenInThePseudoLanguage(nullptr);
}

// The same in a screen font wider than the system's: panes, dialogs, grid
// columns and their drop-down rows take the room their texts need in it.
TEST_F(LanguageAppWinTest, PseudoLanguageInAWideMonospaceScreenFontFitsEveryTextOfEveryScreen) {
    CheckEveryScreenInThePseudoLanguage(kWideScreenFont);
}

namespace {

// The shown grids of `window` and its children.
void GridsOf(wxWindow& window, std::vector<GridControl*>& out) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* grid = dynamic_cast<GridControl*>(child); grid && grid->IsShownOnScreen())
            out.push_back(grid);
        GridsOf(*child, out);
    }
}

}  // namespace

// A language file may name a screen font this machine lacks. The screens
// then show their texts in the system's face: the grid screens come up with
// a valid font and no toolkit complaint (the test program fails on any), for
// a made-up name and for a CJK face that is not installed.
TEST_F(LanguageAppWinTest, AScreenFontTheMachineLacksLeavesEveryGridReadable) {
    for (const char* face : {"NoSuchFont", "Noto Sans CJK JP Missing"}) {
        SCOPED_TRACE(face);
        const fs::path file = LanguageFixtures::Write(
            dir.path(), "missing-font.xml",
            std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="ja" screenfont=")") + face + R"(" printfont="Serif">
  <Dialog134>
    <RID_1341063><base>TAG</base><string>タグ</string></RID_1341063>
  </Dialog134>
</Language>
)");
        ASSERT_TRUE(Lang::LoadLanguage(file));
        Yield();
        int grids = 0;
        PseudoCheck::ModalWatch watch([&](wxDialog& dialog) {
            std::vector<GridControl*> shown;
            GridsOf(dialog, shown);
            for (GridControl* grid : shown) {
                ++grids;
                const wxFont font = grid->GetDefaultCellFont();
                EXPECT_TRUE(font.IsOk()) << dialog.GetTitle();
                EXPECT_NE(font.GetFaceName(), wxString(face)) << dialog.GetTitle();
            }
        });
        for (const int id : {Cmd::TwoToneSystem, Cmd::FiveToneSystem, Cmd::FiveToneTable, Cmd::Mdc1200Call}) {
            watch.Next();
            CloneImage working = frame->Document().Image();
            Screens::RunDialog(id, frame, working, frame->Document().Choices());
        }
        EXPECT_GE(grids, 4);
    }
    Lang::LoadLanguage({});
    Yield();
}

namespace {

// Every window of `window` (top-level windows apart) whose face, or whose
// cells' face for a grid, is `face`.
void WindowsInFace(wxWindow& window, const wxString& face, const std::string& where,
                   std::vector<std::string>& out) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel()) continue;
        const std::string at = where + " > " + wxString(child->GetClassInfo()->GetClassName()).utf8_string() + " #" +
                               std::to_string(child->GetId()) + " \"" + child->GetLabel().utf8_string() + "\"";
        if (child->GetFont().GetFaceName() == face) out.push_back(at);
        if (auto* grid = dynamic_cast<GridControl*>(child);
            grid && grid->GetDefaultCellFont().GetFaceName() == face)
            out.push_back(at + " cells");
        WindowsInFace(*child, face, at, out);
    }
}

}  // namespace

// A language's screen font, then "Default" in the Language window: every
// window of the main window, its panes and grids among them, is back in the
// system's font at once, as a new start would show it.
TEST_F(LanguageAppWinTest, DefaultBringsTheSystemFontBackToEveryWindowAtOnce) {
    const fs::path mono = LanguageFixtures::Write(
        dir.path(), "mono.xml",
        std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language xml:lang=\"en-us\" screenfont=\"") +
            kWideScreenFont + "\"/>\n");
    ASSERT_TRUE(ChooseThroughTheMenu(mono));
    std::vector<std::string> inMono;
    WindowsInFace(*frame, kWideScreenFont, "main window", inMono);
    ASSERT_FALSE(inMono.empty()) << "the screen font was never shown";

    ASSERT_TRUE(ChooseThroughTheMenu({}));
    ASSERT_EQ(Lang::CurrentLanguageFile(), fs::path());
    Yield();
    std::vector<std::string> kept;
    WindowsInFace(*frame, kWideScreenFont, "main window", kept);
    EXPECT_TRUE(kept.empty()) << ::testing::PrintToString(kept);
}

// A language whose Lock Out rows are longer than the column was made for,
// in a wide screen font: the row picked from the channel grid's drop-down
// list, with the keys a user presses, is shown whole in its cell.
TEST_F(LanguageAppWinTest, ALockOutRowPickedInTheLanguageIsShownWhole) {
    const fs::path file = LanguageFixtures::Write(dir.path(), "lockout.xml", std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="ru" screenfont=")") + kWideScreenFont + R"(">
  <Dialog134>
    <RID_1343309><base>-</base><string>[RU]-</string></RID_1343309>
    <RID_1343309><base>BC</base><string>[RU]Зан</string></RID_1343309>
    <RID_1343309><base>INV</base><string>[RU]Инв</string></RID_1343309>
    <RID_1343309><base>BT</base><string>[RU]Пер</string></RID_1343309>
  </Dialog134>
</Language>
)");
    ASSERT_TRUE(ChooseThroughTheMenu(file));
    GridControl* grid = frame->MainView()->ChannelGrid();
    ASSERT_NE(grid, nullptr);
    const int row = ChannelGridCells::FixedRows, col = ChannelGridCells::Col::LockOut;
    ASSERT_EQ(CellText(*grid, row, col), "[RU]-");
    grid->MakeCellVisible(row, col);
    RealInput::Settle();
    // Double-click opens the list; the third row is "INV".
    RealInput::ClickCell(*grid, row, col, wxMOUSE_BTN_LEFT, true);
    ASSERT_TRUE(RealInput::WaitFor([&] { return grid->IsCellEditControlShown(); }));
    RealInput::Key(WXK_DOWN);
    RealInput::Key(WXK_DOWN);
    RealInput::Key(WXK_RETURN);
    ASSERT_TRUE(RealInput::WaitFor([&] { return CellText(*grid, row, col) == "[RU]Инв"; }))
        << CellText(*grid, row, col);
    RealInput::Settle();
    int width = 0, height = 0;
    const wxFont font = grid->GetCellFont(row, col);
    grid->GetTextExtent(wxString::FromUTF8("[RU]Инв"), &width, &height, nullptr, nullptr, &font);
    EXPECT_GE(grid->GetColSize(col), width + 4) << "the cell shows a cut text";
}

namespace {

// A CJK face the machine has (the install step's fonts-droid-fallback).
constexpr const char* kCjkScreenFont = "Droid Sans Fallback";

// A text of CJK characters about three times as wide as `base` in a Latin
// face: each Latin letter of the base becomes two wide characters. A
// format's "%s" stays in it.
std::string CjkText(const std::string& base) {
    static const char* const kCharacters[] = {"周", "波", "数", "帯", "設", "定", "表", "示", "言", "語"};
    std::string text;
    std::size_t i = 0;
    for (const char c : base)
        if (c != ' ' && c != '&' && c != '%')
            for (int twice = 0; twice < 2; ++twice) text += kCharacters[i++ % std::size(kCharacters)];
    return base.find("%s") == std::string::npos ? text : text + " %s";
}

// The width and height `text` takes in `font` on `window`, line by line.
wxSize TextExtent(wxWindow& window, const wxString& text, const wxFont& font) {
    wxSize size;
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        int w = 0, h = 0;
        window.GetTextExtent(line.empty() ? wxString(" ") : line, &w, &h, nullptr, nullptr, &font);
        size.x = std::max(size.x, w);
        size.y += h;
    }
    return size;
}

// Every shown text line of a dialog (static texts and links) holds its
// whole text and lies apart from the others, inside the dialog.
std::vector<std::string> CutOrOverlapping(wxDialog& dialog) {
    std::vector<std::string> faults;
    std::vector<std::pair<wxWindow*, wxRect>> lines;
    for (wxWindow* w : dialog.GetChildren()) {
        if (!w->IsShown() || !(dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxHyperlinkCtrl*>(w))) continue;
        const wxString text = wxControl::RemoveMnemonics(w->GetLabel());
        const wxSize need = TextExtent(*w, text, w->GetFont());
        const wxRect at = w->GetRect();
        const std::string name = "#" + std::to_string(w->GetId()) + " \"" + text.utf8_string() + "\"";
        if (need.x > at.width || need.y > at.height)
            faults.push_back(name + " needs " + std::to_string(need.x) + "x" + std::to_string(need.y) + ", has " +
                             std::to_string(at.width) + "x" + std::to_string(at.height));
        if (!wxRect(dialog.GetClientSize()).Contains(at))
            faults.push_back(name + " lies outside the dialog");
        for (const auto& [other, rect] : lines)
            if (rect.Intersects(at)) faults.push_back(name + " overlaps #" + std::to_string(other->GetId()));
        lines.emplace_back(w, at);
    }
    return faults;
}

}  // namespace

// A language whose screen font is a CJK face and whose texts are CJK: the
// channel grid's header columns are as wide as their titles, and the
// Language dialog's label and the About box's lines are shown whole and
// apart. The About box's version line stays the program's own.
TEST_F(LanguageAppWinTest, CjkTextsInACjkScreenFontAreShownWhole) {
    // The texts the Language dialog and the About box ask for, and the
    // channel grid's header, in the program's own language.
    PseudoCheck::Recorder recorder;
    {
        PseudoCheck::ModalWatch watch([](wxDialog&) {});
        FileLanguageDlg(frame).ShowModal();
        watch.Next();
        AboutDlg(frame).ShowModal();
    }
    LangTable::SetLookupObserver(nullptr);
    for (int r = 0; r < ChannelGridCells::FixedRows; ++r)
        for (int c = 0; c < ChannelGridCells::ColumnCount; ++c)
            recorder.Add(MakeRID(0, 134, 1063), ChannelGridCells::HeaderText(r, c));
    recorder.Add(MakeRID(0, AboutDlg::IDD, AboutDlg::IDC_VERSION), "Pardex Ver. %s");
    // The screens on a window of their own: the main window's panes are
    // looked at by the pseudo-language test.
    frame->Destroy();
    frame = nullptr;
    Yield();
    ASSERT_TRUE(Lang::LoadLanguage(
        LanguageFixtures::Write(dir.path(), "cjk.xml", recorder.Xml(CjkText, "ja", kCjkScreenFont))));
    ASSERT_EQ(Lang::ScreenFontName(), kCjkScreenFont);
    CloneImage image;
    ASSERT_EQ(FileUtil::LoadImageFile(image, (program / "default640ud.PDX").string()), 1);
    TestFrame window;
    auto* pane = new ChannelList(image);
    ASSERT_TRUE(pane->CreatePane(window.frame, ChannelList::IDD));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(pane, wxSizerFlags(1).Expand());
    window->SetSizer(sizer);
    window->Layout();
    Yield();

    GridControl& grid = *pane->Grid();
    for (int r = 0; r < grid.GetFixedRows(); ++r)
        for (int c = 0; c < grid.GetCols(); ++c) {
            if (!grid.IsColShown(c)) continue;
            int rows = 1, cols = 1;
            grid.GetCellSize(r, c, &rows, &cols);
            if (rows < 1 || cols < 1) continue;  // inside a merged cell
            int room = 0;
            for (int k = c; k < c + cols && k < grid.GetCols(); ++k) room += grid.IsColShown(k) ? grid.GetColSize(k) : 0;
            const wxString text = wxString::FromUTF8(CellText(grid, r, c));
            const int need = TextExtent(grid, text, grid.GetCellFont(r, c)).x;
            EXPECT_LE(need, room) << "header cell " << r << "," << c << " \"" << text.utf8_string() << "\"";
        }

    std::vector<std::string> language, about;
    std::string version;
    {
        PseudoCheck::ModalWatch watch([&](wxDialog& dialog) {
            if (dynamic_cast<AboutDlg*>(&dialog)) {
                about = CutOrOverlapping(dialog);
                version = dialog.FindWindow(AboutDlg::IDC_VERSION)->GetLabel().utf8_string();
            } else {
                language = CutOrOverlapping(dialog);
            }
        });
        FileLanguageDlg(window.frame).ShowModal();
        watch.Next();
        AboutDlg(window.frame).ShowModal();
    }
    EXPECT_TRUE(language.empty()) << ::testing::PrintToString(language);
    EXPECT_TRUE(about.empty()) << ::testing::PrintToString(about);
    EXPECT_EQ(version, "Pardex Ver. " + ProgramVersionText());
}
