#pragma once
// The main window: tool bar, status bar with the port label, and a client
// area divided by two static splitters into the main information pane, the
// middle column (pane selector over the active pane) and the side column
// (help topics over related items). It is the document's view (file dialogs,
// title, recent files, pane refresh) and carries every menu command: the
// menu is rebuilt from its model each time the bar opens, and the command
// states follow the rules of MenuCommands.h.
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandIds.h"
#include "app/FirstScreen.h"
#include "app/ImageDocument.h"
#include "app/MenuCommands.h"
#include "app/StatusLine.h"

class RecentFileList;
class MainPaneView;
class PaneBaseView;
class PaneSplitterView;
class StaticSplitter;
class wxMenu;
class wxMenuEvent;
class wxUpdateUIEvent;
class wxContextMenuEvent;

class MainFrame : public wxFrame, public DocumentView {
  public:
    // Command ids of the main menu, as wx sees them (CommandIds.h).
    enum : int {
        ID_FILE_NEW = WxCommandId(57600),
        ID_FILE_OPEN = WxCommandId(57601),
        ID_FILE_SAVE = WxCommandId(57603),
        ID_FILE_SAVE_AS = WxCommandId(57604),
        ID_FILE_MRU_FILE1 = WxCommandId(57616),
        ID_FILE_MRU_LAST = WxCommandId(57631),
        ID_APP_ABOUT = WxCommandId(57664),
        ID_APP_EXIT = WxCommandId(57665),
    };
    static constexpr int MinWidth = 800;
    static constexpr int MinHeight = 541;
    // The least height of a window on a radio of 8 channels.
    static constexpr int MinHeightSmall = 400;
    static constexpr int PortLabelWidth = StatusLine::PortLabelWidth;
    // A client area narrower or lower than this is a passing state of the
    // window's first show, never a size the window is given to use.
    static constexpr int PassingClientSize = 8;

    // `recent` (not owned) may be null when the history is off.
    // `beforeTexts`, when given, runs once the parts of the window that show
    // no text (the window, tool bar, status bar and splitters) are built and
    // before the first text is looked up: the start-up finishes loading the
    // language there.
    MainFrame(RecentFileList* recent, std::vector<std::filesystem::path> dataFolders,
               std::filesystem::path programFolder, DocumentImageRules rules = {},
               const std::function<void()>& beforeTexts = {});
    ~MainFrame() override;

    ImageDocument& Document() { return *doc_; }
    MainPaneView* MainView() const { return view_; }

    // The set-up once the window is shown: splitter positions from the
    // settings, the side column by the pane flags, the grid's focus.
    bool Show(bool show = true) override;
    void AfterShow();
    // The set-up after the show has laid the columns out.
    bool IsSetUp() const { return setUp_; }
    // Start-up work the first screen does not show: it runs once the window
    // has drawn that screen (FirstScreen).
    void AfterFirstScreen(std::function<void()> work) { firstScreen_.Later(std::move(work)); }
    bool FirstScreenDone() const { return firstScreen_.Done(); }

    // A file handed over by a second start: the window comes to the front and
    // the document opens the file unless a modal dialog is open.
    void ReceiveHandOver(const std::string& path);

    // "Firmware Update": starts the firmware tool from the program folder with
    // the configured port; the window is minimised while the tool runs. False
    // while an earlier launch still runs.
    bool LaunchFirmwareTool();

    // Tests replace the file dialogs: the function gets the start folder and
    // gives the chosen path or nothing.
    using PathChooser = std::function<std::optional<std::string>(const std::string& startFolder)>;
    void SetFileChoosers(PathChooser open, PathChooser save);
    void SetBackupChooser(PathChooser chooser) { backupChooser_ = std::move(chooser); }

    // "<port> (<cable>) / <baud>bps" in status pane 1, which grows to show it
    // whole, up to two fifths of the window's width.
    void UpdatePortLabel();
    static std::string PortLabel(const std::string& port, int cableType, int baudRate);

    // Shows or hides the side column and its rows by the main view's help and
    // related-pane flags, keeping the splitter positions in the settings.
    void RelayoutSideColumn();

    // Runs a command as the menu does (program command id).
    void RunCommand(int commandId);
    // The state a command's menu entry shows now (program command id).
    std::optional<CommandState> StateOf(int commandId) const;
    // The menu bar as it stands, and the rebuild the bar's opening runs.
    const MenuModel& Menu() const { return menu_; }
    // `opening`, the drop-down GTK is popping up, keeps what it holds.
    void RebuildMenuOnOpen(int opening = -1);

    // The splitters and the views of their panes; the related-items view is
    // null until the pane is first shown.
    StaticSplitter* OuterSplitter() const { return outer_; }
    StaticSplitter* InnerSplitter() const { return inner_; }
    PaneSplitterView* MiddleView() const { return middle_; }
    PaneBaseView* HelpView() const { return helpView_; }
    PaneBaseView* RelatedView() const { return relatedView_; }
    bool SideColumnShown() const { return sideShown_; }
    bool InnerLaidOut() const { return innerLaidOut_; }

    // Set while the middle pane is being replaced.
    static bool& Busy();

    // DocumentView
    std::optional<std::string> AskOpenPath(const std::string& startFolder) override;
    std::optional<std::string> AskSavePath(const std::string& startFolder) override;
    // Every pane shows the image again: what a document notice does, and
    // what the commands that change how panes show it (language, font size,
    // fitted grid widths) ask for themselves.
    void RefreshAllPanes();
    void DocumentChanged(DocumentChange change) override;
    void RestoreGridFocus() override;
    void ReturnGridFocus() override;
    void ScrollGridToFirstColumn() override;
    void TitleChanged(const std::string& title) override;
    void AddToRecentFiles(const std::string& path) override;

    // Number of modal dialogs open at the moment (any window of the program).
    static int OpenModalDialogs();

  private:
    // The frame as the radio roads see it (MainFrameRadio.cpp).
    class Roads;

    void CreateBars();
    void CreateSplitters();
    void CreateClient();
    void CreatePanes();
    void BuildMenus();
    // After a language change: the menus and the middle panes anew in the
    // new language (the other open windows re-translate themselves).
    void ApplyLanguage();
    // The idle text of the status bar, in the language.
    void ShowReadyText();
    void RenderDropDown(int index);
    void RebuildRecentMenu();
    void UpdateTitle();
    void UpdateMinimumSize();
    void WriteSettingsAtExit();
    CommandContext StateContext() const;
    MenuContext RebuildContext() const;
    bool Available(int commandId) const;

    // Commands
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    // The commands of a family of kinds, as RunCommand hands them on: the
    // dialogs on a working copy, printing and the ship mode's steps; the
    // panes, bars and columns of the View menu; the Radio menu
    // (MainFrameRadio.cpp).
    void RunDialogFamily(CommandKind kind, int id);
    void RunViewFamily(CommandKind kind, int id);
    void RunRadioFamily(CommandKind kind, int id);
    // "Auto Grid Width": every grid page fitted, then the panes shown anew.
    void FitGridWidths();
    // A dialog on a working copy of the image, put back on OK. `showsInPanes`:
    // false for the signalling screens, whose data no pane shows.
    bool RunDialogCommand(int commandId, int screenId, bool showsInPanes);
    // Stores the cell or the group tag the user is typing in, before a
    // command copies the document or puts a window over it.
    void EndEditInProgress();
    void ForwardEditCommand(int commandId);
    void ResendToFocus(int commandId);
    void ToggleBar(int commandId);
    void SetFontRate(int commandId);
    void RunAlignment();
    void RefreshMiddleLayout();
    // The middle and side columns in `both` pixels (the side column's bar
    // included): the side column at its stored width, the middle column the
    // rest.
    void LayOutMiddleAndSide(int both);
    // The stored widths of the information and side columns for a client
    // area `total` pixels wide; the middle column takes the rest.
    void RestoreColumns(int total);
    // The width the middle column's pane needs.
    int MiddleColumnLeast() const;
    // Stores the width of the information column and, `withSide`, those of
    // the middle and side columns.
    void SaveColumns(bool withSide) const;

    // Pane events
    void OnRebuildSelector(wxCommandEvent& event);
    void OnReplaceActive(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnHelp(wxHelpEvent& event);

    void OnNew(wxCommandEvent&);
    void OnOpen(wxCommandEvent&);
    void OnSave(wxCommandEvent&);
    void OnSaveAs(wxCommandEvent&);
    void OnRecent(wxCommandEvent&);
    void OnExit(wxCommandEvent&);
    void OnAbout(wxCommandEvent&);
    void OnClose(wxCloseEvent&);
    void OnIdle(wxIdleEvent&);
    void KeepMenusCurrent();

    std::unique_ptr<ImageDocument> doc_;
    std::filesystem::path programFolder_;
    RecentFileList* recent_;
    MenuModel menu_;
    std::vector<MenuModel> rendered_;  // what each drop-down shows now
    // The context the bar's drop-downs were last rebuilt for, and whether one
    // of them is open now.
    std::optional<MenuContext> barContext_;
    bool barOpen_ = false;
    wxMenu* fileMenu_ = nullptr;
    int recentPosition_ = 0;  // index in the File menu where the recent entries begin
    int recentShown_ = 0;     // menu items between the separators for the recent files
    PathChooser openChooser_, saveChooser_, backupChooser_;
    wxSize normalSize_;

    StaticSplitter* outer_ = nullptr;
    StaticSplitter* inner_ = nullptr;
    MainPaneView* view_ = nullptr;
    PaneSplitterView* middle_ = nullptr;
    PaneBaseView* helpView_ = nullptr;
    PaneBaseView* relatedView_ = nullptr;
    bool sideShown_ = true;
    bool innerLaidOut_ = true;
    bool paneRebuildPending_ = true;
    int activeKind_ = 1;
    bool firstActivation_ = true;
    int afterShowWaits_ = 0;
    wxTimer afterShowRetry_;
    bool setUp_ = false;
    FirstScreen firstScreen_{*this};
    bool forwarding_ = false;
    // The window that last had the keyboard inside the frame.
    wxWeakRef<wxWindow> lastFocus_;
    wxWeakRef<wxWindow> commandFocus_;
    StatusLine statusLine_{*this};
};
