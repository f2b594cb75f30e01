#include "app/MainFrame.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>

#include "app/AboutDlg.h"
#include "app/AppState.h"
#include "app/AppTables.h"
#include "app/FileNewDlg.h"
#include "app/FirmwareToolLauncher.h"
#include "app/MainInfoDlg.h"
#include "app/MainPaneView.h"
#include "app/PaneSelectorDlg.h"
#include "app/RecentFileList.h"
#include "app/ScreenRegistry.h"
#include "app/Shortcuts.h"
#include "app/StatusLine.h"
#include "image/FileUtil.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "image/Modes.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/GridControl.h"
#include "ui/HelpKeys.h"
#include "ui/MainItems.h"
#include "ui/MessageService.h"
#include "ui/PaneFramework.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

#include "ProgramIcon.h"
#include "ToolbarImages.h"

namespace fs = std::filesystem;

namespace {

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}
std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// Counts the modal dialogs that are open, native ones included, so that a
// hand-over never opens a file under an open dialog.
class ModalCounter : public wxModalDialogHook {
  public:
    int open = 0;

  protected:
    int Enter(wxDialog*) override {
        ++open;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { --open; }
};

ModalCounter& Counter() {
    static ModalCounter* counter = [] {
        auto* c = new ModalCounter;
        c->Register();
        return c;
    }();
    return *counter;
}

// One launcher for the life of the process: its thread may outlive the
// window that started it.
FirmwareToolLauncher& Launcher() {
    static auto* launcher = new FirmwareToolLauncher;
    return *launcher;
}

// Runs `action` on the user-interface thread with the main frame, when there
// still is one. Safe to call from any thread.
void WithMainFrame(std::function<void(MainFrame&)> action) {
    if (!wxTheApp) return;
    wxTheApp->CallAfter([action = std::move(action)] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<MainFrame*>(window); frame && !frame->IsBeingDeleted()) {
                action(*frame);
                return;
            }
    });
}

constexpr const char* kOpenFilter = "Pardex Files(*.PDX)|*.PDX;*.pdx|All files(*.*)|*";
constexpr const char* kSaveFilter = "Pardex Files(*.PDX)|*.PDX;*.pdx";
// A file dialog is titled by the command that opened it.
constexpr const char* kOpenTitle = "Open";
constexpr const char* kSaveAsTitle = "Save As";

// Layout of the client area as created: the main information column, the
// middle column and the side column; the splitters' own minimums.
constexpr int kInfoColumnIdeal = 90, kInfoColumnMinimum = 70;
constexpr int kSideColumnDefault = 160,
              kMiddleColumnLeast = 200;  // widths when nothing is saved; the middle column's least

// Settings sections of the splitter positions.
constexpr const char* kSpl1 = "Spl1";
constexpr const char* kSpl2 = "Spl2";
constexpr const char* kSpl1v0 = "Spl1v0";

// Templates of the panes the frame hosts.
constexpr int kHelpTemplate = 138, kRelatedTemplate = 133;
const wxSize kRelatedViewSize(300, 150);

// The program's own icon (built in), shown by the window manager and the task
// bar; an empty icon when the image cannot be read.
wxIcon ProgramIconImage() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap::NewFromPNGData(ProgramIcon::kPardex, sizeof ProgramIcon::kPardex));
    return icon;
}

}  // namespace

int MainFrame::OpenModalDialogs() {
    return Counter().open;
}

bool& MainFrame::Busy() {
    static bool busy = false;
    return busy;
}

MainFrame::MainFrame(RecentFileList* recent, std::vector<fs::path> dataFolders,
                       fs::path programFolder, DocumentImageRules rules,
                       const std::function<void()>& beforeTexts)
    : wxFrame(nullptr, wxID_ANY, Wx(std::string(AppTables::WindowTitle(AppState::AppMode())))),
      programFolder_(programFolder),
      recent_(recent) {
    afterShowRetry_.SetOwner(this, wxWindow::NewControlId());
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { AfterShow(); }, afterShowRetry_.GetId());
    Counter();
    doc_ = std::make_unique<ImageDocument>(*this, std::move(dataFolders), std::move(programFolder),
                                             std::move(rules));
    WindowPlacement::SetStoredSize(this, GetProfileInt("MainScreen", "X", MinWidth),
                                   GetProfileInt("MainScreen", "Y", MinHeight), MinWidth, MinHeight);
    SetMinSize(wxSize(MinWidth, MinHeight));
    DragAcceptFiles(true);
    SetIcon(ProgramIconImage());

    CreateBars();
    CreateSplitters();
    if (beforeTexts) beforeTexts();
    menu_ = MainMenuResource();
    PopupMenu::Update(PopupMenu::MainMenu, menu_, RebuildContext());
    BuildMenus();
    ShowReadyText();
    UpdatePortLabel();
    CreateClient();
    UpdateTitle();
    Centre();

    Bind(wxEVT_MENU, &MainFrame::OnNew, this, ID_FILE_NEW);
    Bind(wxEVT_MENU, &MainFrame::OnOpen, this, ID_FILE_OPEN);
    Bind(wxEVT_MENU, &MainFrame::OnSave, this, ID_FILE_SAVE);
    Bind(wxEVT_MENU, &MainFrame::OnSaveAs, this, ID_FILE_SAVE_AS);
    Bind(wxEVT_MENU, &MainFrame::OnRecent, this, ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST);
    Bind(wxEVT_MENU, &MainFrame::OnExit, this, ID_APP_EXIT);
    Bind(wxEVT_MENU, &MainFrame::OnAbout, this, ID_APP_ABOUT);
    // Every other command of the table goes through one dispatcher.
    for (const CommandRow& row : CommandTable()) {
        if (row.kind == CommandKind::Document || row.kind == CommandKind::Framework ||
            row.kind == CommandKind::About)
            continue;
        Bind(wxEVT_MENU, &MainFrame::OnCommand, this, WxCommandId(row.id));
        Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateCommand, this, WxCommandId(row.id));
    }
    Bind(wxEVT_MENU, &MainFrame::OnCommand, this, WxCommandId(Cmd::MainItemRangeFirst),
         WxCommandId(Cmd::MainItemRangeLast));
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateCommand, this, WxCommandId(Cmd::MainItemRangeFirst),
         WxCommandId(Cmd::MainItemRangeLast));
    Bind(wxEVT_MENU_OPEN, &MainFrame::OnMenuOpen, this);
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
        event.Skip();
        // A sub-menu closing leaves its drop-down open.
        if (event.GetMenu() && !event.GetMenu()->GetParent()) barOpen_ = false;
    });
    Bind(wxEVT_CONTEXT_MENU, &MainFrame::OnContextMenu, this);
    // Every menu shortcut runs its command whatever the menus hold now, and
    // before a control (the grid's own copy) can take the key.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Alt with a letter, or F10, opens the bar after this handler. On a
        // busy machine no idle time may have come since the context changed
        // (a cell opened for editing): the drop-downs are brought up to date
        // now, as an entry changed while its drop-down opens leaves the
        // toolkit's menu state broken.
        if (event.AltDown() || key == WXK_F10) {
            firstScreen_.Finish();
            KeepMenusCurrent();
        }
        const int command =
            Shortcuts::CommandForKey(key, event.ControlDown(), event.ShiftDown(), event.AltDown());
        if (command == 0 || (Shortcuts::IsTextFieldKey(key) && dynamic_cast<wxTextEntry*>(FindFocus()))) {
            event.Skip();
            return;
        }
        wxCommandEvent menu(wxEVT_MENU, WxCommandId(command));
        menu.SetEventObject(this);
        ProcessWindowEvent(menu);
    });
    Bind(EVT_PANE_SELECTOR_REBUILD, &MainFrame::OnRebuildSelector, this);
    Bind(EVT_PANE_REPLACE_ACTIVE, &MainFrame::OnReplaceActive, this);
    Bind(EVT_PANE_SWALLOWED, [](wxCommandEvent&) {});
    Bind(wxEVT_ACTIVATE, &MainFrame::OnActivate, this);
    // By the time the frame hears it lost the keyboard, the toolkit has
    // forgotten where the focus was: it is kept as it moves.
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        event.Skip();
        if (wxWindow* focus = FindFocus(); focus && IsDescendant(focus)) lastFocus_ = focus;
    });
    Bind(wxEVT_HELP, &MainFrame::OnHelp, this);
    UiUtil::SendHelpEventOnF1(*this);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
    // The drop-downs' entries show on no first screen: they are made right
    // after it, and kept current at every idle time from then on.
    firstScreen_.Later([this] { KeepMenusCurrent(); });
    // A data file dropped on the window opens as the recent files do.
    Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& event) {
        if (event.GetNumberOfFiles() < 1 || !doc_->SaveModified()) return;
        doc_->OpenDocument(Utf8(event.GetFiles()[0]));
    });
    normalSize_ = GetSize();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // When the window is first shown, the toolkit passes it through a
        // client area of a pixel or two until the window manager has framed
        // it. Laid out at that size, every pane would be squeezed to nothing
        // and given scroll bars it keeps, only to be laid out again a moment
        // later: the panes keep their layout, and the size is not the user's.
        const wxSize client = GetClientSize();
        if (client.x < PassingClientSize || client.y < PassingClientSize) return;
        if (!IsMaximized() && !IsIconized() && !IsFullScreen()) normalSize_ = event.GetSize();
        UpdatePortLabel();
        event.Skip();
    });
}

MainFrame::~MainFrame() {
    // A grid losing the focus as it goes still asks for the group shown.
    if (view_) view_->SelectedGroupSource = nullptr;
    // The panes' grids pull their cells from the document until they are
    // gone, so they go now, while the document is still here; the base
    // class would take them down only after this window's own members.
    // The bars stay for the frame to take down itself.
    const wxWindowList children = GetChildren();
    for (wxWindow* child : children) {
        if (child == GetToolBar() || child == GetStatusBar() || child == GetMenuBar()) continue;
        if (child->IsTopLevel()) continue;
        delete child;
    }
    view_ = nullptr;
}

bool MainFrame::Show(bool show) {
    if (show) UiUtil::PrepareFirstShow(*this);
    return wxFrame::Show(show);
}

// ---- bars ------------------------------------------------------------------------

void MainFrame::CreateBars() {
    wxToolBar* tools = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    struct Tool {
        int id;
        const unsigned char* png;
        std::size_t size;
        wxArtID art;  // when the built-in image cannot be read
        const char* tip;
    };
    using namespace ToolbarImages;
    const Tool row[] = {
        {Cmd::New, kNew, sizeof kNew, wxART_NEW, "New"},
        {Cmd::Open, kOpen, sizeof kOpen, wxART_FILE_OPEN, "Open"},
        {Cmd::Save, kSave, sizeof kSave, wxART_FILE_SAVE, "Save"},
        {0, nullptr, 0, {}, nullptr},
        {Cmd::Upload, kUpload, sizeof kUpload, wxART_GO_DOWN, "Upload"},
        {Cmd::Download, kDownload, sizeof kDownload, wxART_GO_UP, "Download"},
        {0, nullptr, 0, {}, nullptr},
        {Cmd::Print, kPrint, sizeof kPrint, wxART_PRINT, "Print"},
        {0, nullptr, 0, {}, nullptr},
        {Cmd::About, kAbout, sizeof kAbout, wxART_HELP, "About"},
    };
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    for (const Tool& tool : row) {
        if (tool.id == 0) {
            tools->AddSeparator();
            continue;
        }
        wxBitmap image = wxBitmap::NewFromPNGData(tool.png, tool.size);
        if (!image.IsOk()) image = wxArtProvider::GetBitmap(tool.art, wxART_TOOLBAR, wxSize(16, 16));
        tools->AddTool(WxCommandId(tool.id), tool.tip, image, tool.tip);
    }
    tools->Realize();

    statusLine_.Create();
}

std::string MainFrame::PortLabel(const std::string& port, int cableType, int baudRate) {
    return StatusLine::PortLabel(port, cableType, baudRate);
}

void MainFrame::UpdatePortLabel() {
    statusLine_.UpdatePortLabel();
}

void MainFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (firstScreen_.Done()) KeepMenusCurrent();
    statusLine_.ShowLockKeys();
}

// ---- client area -------------------------------------------------------------------

void MainFrame::CreateSplitters() {
    outer_ = new StaticSplitter(this, 1, 3);
    inner_ = new StaticSplitter(outer_->PaneParent(0, 2), 2, 1);
    const wxSize initial(500, 150);
    view_ = new MainPaneView(outer_->PaneParent(0, 0), *doc_, initial);
    middle_ = new PaneSplitterView(outer_->PaneParent(0, 1), wxID_ANY, initial);
    helpView_ = new PaneBaseView(inner_->PaneParent(0, 0), wxID_ANY, initial);
    // The related-items row is hidden unless the settings show it: a plain
    // window holds its place until its view is first needed.
    auto* relatedSlot = new wxWindow(inner_->PaneParent(1, 0), wxID_ANY, wxDefaultPosition, kRelatedViewSize);
    outer_->SetPane(0, 0, view_);
    outer_->SetPane(0, 1, middle_);
    outer_->SetPane(0, 2, inner_);
    inner_->SetPane(0, 0, helpView_);
    inner_->SetPane(1, 0, relatedSlot);
    // Resizing the window changes the middle column: the information column
    // and the side column keep their widths, the related-items row its height.
    outer_->SetStretchPane(1);
    inner_->SetStretchPane(0);

    view_->SetSideViews(helpView_, relatedSlot);
    view_->SelectedGroupSource = [this] {
        auto* selector = dynamic_cast<PaneSelectorDialog*>(view_->PaneSelector());
        return selector ? std::max(0, selector->SelectedGroup()) : 0;
    };
}

void MainFrame::CreateClient() {
    CreatePanes();

    // The columns the set-up after the show will restore, for the width the
    // window is made at: the first layout is then already the one the user
    // sees, and the set-up finds the bars in place instead of laying the
    // middle and side columns out a second time.
    RestoreColumns(GetClientSize().x);
    inner_->RecalcLayout();
    // The side column counts as shown and its rows as laid out until the
    // settings are applied (AfterShow).
    sideShown_ = true;
    innerLaidOut_ = true;
}

void MainFrame::CreatePanes() {
    auto* info = new MainInfoDlg(doc_->EditImage());
    view_->SetPane(info, MainInfoDlg::IDD, ShowCommand::Show);
    view_->SetMainInfoPane(view_->GetPane());
    const auto& side = Screens::Side();
    if (side.helpPane) {
        helpView_->SetPane(side.helpPane(doc_->EditImage()), kHelpTemplate, ShowCommand::Show);
        view_->SetHelpPane(helpView_->GetPane());
    }
    if (side.relatedPane) {
        // A hidden related-items pane costs start-up time: it and its view
        // are built when it is first shown.
        view_->SetRelatedPaneMaker([this] {
            relatedView_ = new PaneBaseView(inner_->PaneParent(1, 0), wxID_ANY, kRelatedViewSize);
            inner_->ReplacePane(1, 0, relatedView_);
            view_->SetSideViews(helpView_, relatedView_);
            relatedView_->SetPane(Screens::Side().relatedPane(doc_->EditImage()), kRelatedTemplate,
                                  ShowCommand::Show);
            return relatedView_->GetPane();
        });
        if (view_->RelatedScreenVisible == 1) view_->EnsureRelatedPane();
    }
}

void MainFrame::OnRebuildSelector(wxCommandEvent&) {
    paneRebuildPending_ = false;
    auto* selector = new inner_ConvDlg(doc_->EditImage(), activeKind_);
    PaneBaseView* row = middle_->RowView(0);
    row->SetPane(selector, PaneSelectorDialog::IDD, ShowCommand::Show);
    view_->SetPaneSelector(row->GetPane());
    if (PaneBaseDlg* pane = row->GetPane()) pane->RefreshFromImage();
    RefreshMiddleLayout();
    if (!view_->ActivePane()) {
        wxCommandEvent replace(EVT_PANE_REPLACE_ACTIVE);
        replace.SetInt(activeKind_);
        OnReplaceActive(replace);
    }
}

void MainFrame::ShowReadyText() {
    statusLine_.ShowReadyText();
}

void MainFrame::RefreshMiddleLayout() {
    // The selector row is as high as the selector needs; the grid takes the rest.
    StaticSplitter* splitter = middle_->Splitter();
    const PaneBaseDlg* selector = view_->PaneSelector();
    const int height = selector ? selector->MinimumSize().y : 25;
    splitter->SetRowInfo(0, height, height);
    splitter->RecalcLayout();
}

void MainFrame::OnReplaceActive(wxCommandEvent& event) {
    const int kind = event.GetInt() > 0 ? event.GetInt() : PaneKind::ChannelGrid;
    const Screens::MiddlePaneEntry* entry = Screens::MiddlePane(kind);
    if (!entry) return;
    Busy() = true;
    PaneBaseDlg* pane = entry->make(doc_->EditImage());
    view_->SetActivePane(nullptr);
    middle_->SetPane(pane, entry->templateId, ShowCommand::Show);
    view_->SetActivePane(middle_->GetPane());
    activeKind_ = kind;
    middle_->SendSizeEvent(wxSEND_EVENT_POST);
    Busy() = false;
}

void MainFrame::RefreshAllPanes() {
    if (!view_) return;
    view_->OnUpdate();
    middle_->RowView(0)->OnUpdate();
    middle_->OnUpdate();
    helpView_->OnUpdate();
    if (relatedView_) relatedView_->OnUpdate();
    RefreshMiddleLayout();
    UpdateMinimumSize();
}

void MainFrame::DocumentChanged(DocumentChange change) {
    // The signalling screens' data shows in no pane, and a file notice (a
    // save, another path) changes the title alone, which the document has
    // shown already. One channel's settings show only in the active pane.
    if (change.Names(DocumentChange::Image | DocumentChange::Modes))
        RefreshAllPanes();
    else if (change.Names(DocumentChange::Channel) && view_ && view_->ActivePane())
        view_->ActivePane()->ChannelChanged(change.channel);
}

void MainFrame::RestoreGridFocus() {
    // Another image is in place: a note a grid left in the status bar was
    // about the one before.
    ShowReadyText();
    if (view_ && view_->ActivePane()) view_->ActivePane()->RestoreFocus();
}

void MainFrame::ReturnGridFocus() {
    if (view_ && view_->ActivePane()) view_->ActivePane()->ReturnFocus();
}

void MainFrame::ScrollGridToFirstColumn() {
    if (!IsShown() || !view_) return;
    if (GridControl* grid = view_->ChannelGrid()) grid->SetCol(0);
}

void MainFrame::UpdateMinimumSize() {
    // A radio of 8 channels needs only a few grid rows.
    const int channels = 8 * std::clamp(static_cast<int>(ItemMap::GetMaxCh(doc_->Image())), 0, 16);
    SetMinSize(wxSize(MinWidth, channels == 8 ? MinHeightSmall : MinHeight));
}

// ---- side column ---------------------------------------------------------------------

void MainFrame::AfterShow() {
    // Nothing is drawn until the panes are made and laid out: the first
    // draw shows the window whole.
    if (!setUp_) firstScreen_.Hold();
    SendSizeEvent();
    // The positions need the splitters' real sizes and the middle column's
    // panes: wait for the first layout and the panes. While the window
    // manager takes the window over, the frame passes through sizes of a few
    // pixels; those are nobody's layout.
    if (!outer_->IsSized() || !inner_->IsSized() || outer_->GetClientSize().x < MinWidth / 2 ||
        paneRebuildPending_) {
        // At once for a while, then every 20 ms: a loaded machine may take
        // seconds to map the window, and giving up would leave the columns
        // at whatever the passing sizes made of them.
        if (++afterShowWaits_ < 100) {
            CallAfter([this] { AfterShow(); });
        } else if (afterShowWaits_ < 600) {
            afterShowRetry_.StartOnce(20);
        } else {
            firstScreen_.Built();
        }
        return;
    }
    outer_->Layout();
    RestoreColumns(outer_->GetClientSize().x);

    const int height = inner_->GetClientSize().y;
    int rows[2] = {height / 2, height - height / 2};
    WindowPlacement::LoadSplitter(kSpl2, rows);
    inner_->SetRowInfo(0, rows[0], 0);
    inner_->SetRowInfo(1, rows[1], 0);
    inner_->RecalcLayout();
    sideShown_ = true;
    innerLaidOut_ = true;
    RelayoutSideColumn();
    setUp_ = true;

    // The grid pane comes up with its first row selected and the focus.
    if (PaneBaseDlg* pane = view_->ActivePane()) {
        if (auto* grid = dynamic_cast<GridControl*>(pane->FindWindow(ChannelGridControlId))) {
            grid->SetRowSelected(2, true);
            pane->OnSelectionChanged();
            grid->SetFocus();
        }
    }
    firstScreen_.Built();
}

void MainFrame::RestoreColumns(int total) {
    // The information column is never narrower than its pane was designed.
    const int infoWidth = view_->MainInfoPane() ? view_->MainInfoPane()->MinimumSize().x : 0;
    int column0[1] = {std::max(kInfoColumnIdeal, infoWidth)};
    WindowPlacement::LoadSplitter(kSpl1v0, column0);
    column0[0] = std::max(column0[0], kInfoColumnMinimum);
    outer_->SetColumnInfo(0, column0[0], kInfoColumnMinimum);
    LayOutMiddleAndSide(std::max(0, total - column0[0] - outer_->BarSize(0)));
}

int MainFrame::MiddleColumnLeast() const {
    const PaneBaseDlg* pane = view_ ? view_->ActivePane() : nullptr;
    return std::max(kMiddleColumnLeast, pane ? pane->MinimumSize().x : 0);
}

void MainFrame::LayOutMiddleAndSide(int both) {
    const int room = std::max(0, both - outer_->BarSize(1));
    // A stored pair whose middle column was narrower than its pane needs was
    // never a layout anybody wanted: the side column then starts at its
    // default width.
    int columns[2] = {0, kSideColumnDefault};
    WindowPlacement::LoadSplitter(kSpl1, columns);
    int side = columns[0] >= MiddleColumnLeast() && columns[1] > 0 ? columns[1] : kSideColumnDefault;
    // Nor does it leave the middle column less than it needs or, in a small
    // window, less than the side column of the default width leaves it.
    const int middleLeast = std::min(MiddleColumnLeast(), room - kSideColumnDefault);
    side = std::max(1, std::min(side, room - middleLeast));
    // The middle column takes the rest, and with it every later change of
    // the window's size.
    outer_->SetColumnInfo(1, room - side, 0);
    outer_->SetColumnInfo(2, side, 0);
    outer_->RecalcLayout();
}

void MainFrame::SaveColumns(bool withSide) const {
    const auto sizes = outer_->CurrentSizes();
    const int column0[1] = {sizes[0]};
    WindowPlacement::SaveSplitter(kSpl1v0, column0);
    // A window too small for the middle column keeps what was stored.
    if (!withSide || sizes[1] <= 0) return;
    const int columns[2] = {sizes[1], sizes[2]};
    WindowPlacement::SaveSplitter(kSpl1, columns);
}

void MainFrame::RelayoutSideColumn() {
    const bool help = view_->HelpScreenVisible == 1;
    const bool related = view_->RelatedScreenVisible == 1;
    const auto sizes = outer_->CurrentSizes();
    const int both = sizes[1] + sizes[2];
    if (!sideShown_ && (help || related)) {
        LayOutMiddleAndSide(both);
        sideShown_ = true;
        // One row takes the whole column until both are wanted.
        const int height = inner_->GetClientSize().y;
        inner_->SetRowInfo(0, help ? height : 0, 0);
        inner_->SetRowInfo(1, help ? 0 : height, 0);
        inner_->RecalcLayout();
        innerLaidOut_ = false;
    } else if (sideShown_ && !help && !related) {
        SaveColumns(true);
        outer_->SetColumnInfo(1, both, 0);
        outer_->SetColumnInfo(2, 0, 0);
        outer_->RecalcLayout();
        sideShown_ = false;
    }

    const auto rows = inner_->CurrentSizes();
    if (!innerLaidOut_ && help && related) {
        const int height = inner_->GetClientSize().y;
        int saved[2] = {height / 2, height - height / 2};
        WindowPlacement::LoadSplitter(kSpl2, saved);
        inner_->SetRowInfo(0, saved[0], 0);
        inner_->SetRowInfo(1, saved[1], 0);
        inner_->RecalcLayout();
        innerLaidOut_ = true;
    } else if (innerLaidOut_ && (!help || !related)) {
        const int saved[2] = {rows[0], rows[1]};
        WindowPlacement::SaveSplitter(kSpl2, saved);
        const int height = inner_->GetClientSize().y;
        inner_->SetRowInfo(0, help ? height : 0, 0);
        inner_->SetRowInfo(1, help ? 0 : height, 0);
        inner_->RecalcLayout();
        innerLaidOut_ = false;
    }
}

// ---- document view -------------------------------------------------------------------

void MainFrame::RebuildRecentMenu() {
    for (; recentShown_ > 0; --recentShown_)
        fileMenu_->Destroy(fileMenu_->FindItemByPosition(recentPosition_));
    const std::size_t count = recent_ ? recent_->Count() : 0;
    if (count == 0) {
        // The menu's own entry, in the language.
        const MenuEntry* entry = FindEntry(menu_, Cmd::RecentFirst);
        fileMenu_->Insert(recentPosition_, ID_FILE_MRU_FILE1, entry ? Wx(entry->text) : "Recent Files");
        fileMenu_->Enable(ID_FILE_MRU_FILE1, false);
        recentShown_ = 1;
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const wxString label = wxString::Format("&%zu ", i + 1) + Wx(recent_->DisplayName(i));
        fileMenu_->Insert(recentPosition_ + static_cast<int>(i), ID_FILE_MRU_FILE1 + static_cast<int>(i),
                          label);
    }
    recentShown_ = static_cast<int>(count);
}

void MainFrame::UpdateTitle() {
    SetTitle(Wx(doc_->Title()) + " - " + Wx(std::string(AppTables::WindowTitle(AppState::AppMode()))));
}

void MainFrame::TitleChanged(const std::string&) {
    UpdateTitle();
}

void MainFrame::AddToRecentFiles(const std::string& path) {
    if (!recent_) return;
    recent_->Add(path);
    RebuildRecentMenu();
}

void MainFrame::SetFileChoosers(PathChooser open, PathChooser save) {
    openChooser_ = std::move(open);
    saveChooser_ = std::move(save);
}

std::optional<std::string> MainFrame::AskOpenPath(const std::string& startFolder) {
    if (openChooser_) return openChooser_(startFolder);
    wxFileDialog dialog(this, kOpenTitle, Wx(startFolder), wxEmptyString, kOpenFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return Utf8(dialog.GetPath());
}

std::optional<std::string> MainFrame::AskSavePath(const std::string& startFolder) {
    if (saveChooser_) return saveChooser_(startFolder);
    wxFileDialog dialog(this, kSaveAsTitle, Wx(startFolder), wxEmptyString, kSaveFilter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    // The data file's extension is added as the dialog's default.
    return UiUtil::SavePathWithExtension(Utf8(dialog.GetPath()), ".PDX");
}

void MainFrame::ReceiveHandOver(const std::string& path) {
    if (IsIconized()) Iconize(false);
    Raise();
    doc_->HandOver(path, IsEnabled() && OpenModalDialogs() == 0);
}

bool MainFrame::LaunchFirmwareTool() {
    FirmwareToolLauncher::Callbacks callbacks;
    callbacks.minimise = [] { WithMainFrame([](MainFrame& frame) { frame.Iconize(true); }); };
    callbacks.restore = [] {
        WithMainFrame([](MainFrame& frame) {
            if (frame.IsIconized()) frame.Iconize(false);
        });
    };
    callbacks.cannotStart = [](const std::string& message) {
        WithMainFrame(
            [message](MainFrame&) { ShowMessage(message, {}, MsgStyle::Ok | MsgStyle::IconError); });
    };
    return Launcher().Launch(programFolder_ / FirmwareToolLauncher::ToolName, AppState::ServiceMode(),
                             AppState::Link().port, std::move(callbacks));
}

// ---- file commands and window events -----------------------------------------------------

void MainFrame::OnNew(wxCommandEvent&) {
    // The New dialog asks the save question itself and loads the default file.
    wxWeakRef<wxWindow> focus(FindFocus());
    FileNewDlg dialog(this, *doc_);
    // The dialog's load has told the panes.
    if (dialog.ShowModal() == wxID_OK) {
        RestoreGridFocus();
        doc_->ForgetEditState();
        // As every other new document: the radio's own MDC1200 IDs are kept
        // until asked again.
        doc_->ForgetMdc1200OverWrite();
    } else if (focus) {
        focus->SetFocus();
    }
}

void MainFrame::OnOpen(wxCommandEvent&) {
    doc_->OnFileOpen();
}
void MainFrame::OnSave(wxCommandEvent&) {
    doc_->OnFileSave();
}
void MainFrame::OnSaveAs(wxCommandEvent&) {
    doc_->OnFileSaveAs();
}

void MainFrame::OnRecent(wxCommandEvent& event) {
    if (!recent_) return;
    const auto index = static_cast<std::size_t>(event.GetId() - ID_FILE_MRU_FILE1);
    if (index >= recent_->Count()) return;
    const std::string path = (*recent_)[index];
    if (!doc_->SaveModified()) return;
    if (doc_->OpenDocument(path) != 1) {
        // A file that cannot be opened leaves the list.
        recent_->Remove(index);
        RebuildRecentMenu();
    }
}

void MainFrame::OnExit(wxCommandEvent&) {
    Close();
}

void MainFrame::OnAbout(wxCommandEvent&) {
    AboutDlg about(this);
    about.ShowModal();
}

void MainFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
    if (!event.GetActive()) return;
    PaneBaseDlg* pane = view_ ? view_->ActivePane() : nullptr;
    if (!pane) return;
    pane->OnSelectionChanged();
    wxWindow* grid = pane->FindWindow(ChannelGridControlId);
    if (!grid) return;
    // The keyboard goes back where it was when the window lost it (to the
    // help window, a dialog or another program), so that F1 or Tab there
    // goes on from the same control; the grid when that control is gone.
    wxWindow* back = lastFocus_;
    if (back && back != this && IsDescendant(back) && back->IsShownOnScreen() && back->IsEnabled())
        back->SetFocus();
    else
        grid->SetFocus();
    if (AppState::AppMode() == AppModes::Ship) {
        const auto& ship = Screens::Ship();
        // The line's sequence begins only when the command line names its data file.
        if (firstActivation_ && ship.beginSequence && !AppState::CommandLineDataFile().empty())
            ship.beginSequence();
        if (ship.startWatcher) ship.startWatcher();
    }
    firstActivation_ = false;
}

void MainFrame::OnHelp(wxHelpEvent& event) {
    // Each pane asks for its control by the RID of its own template: the
    // panes reuse control ids (the group's TAG box and the information
    // pane's firmware version are both 2301).
    const auto& hooks = UiHooks::Current();
    const int rid = HelpKeys::RidForFocus(this, MainInfoDlg::IDD, 0, hooks.hasHelpTopic);
    if (hooks.hasHelpTopic && hooks.openHelp && hooks.hasHelpTopic(rid)) {
        hooks.openHelp(this, rid);
        return;
    }
    event.Skip();
}

void MainFrame::OnClose(wxCloseEvent& event) {
    if (doc_->IsModified()) {
        doc_->SetModifiedFlag(true);
        if (!doc_->SaveModified() && event.CanVeto()) {
            event.Veto();
            return;
        }
    } else {
        const int cable = AppState::Link().cableType;
        if (Model::ProductType(doc_->Image()) == 0 && (cable == 2 || cable == 3))
            ShowMessage(
                TextByRid(114,
                          "Switch the mobile radio OFF before PC is shut down or disconnected the USB "
                          "cable.\n(It will be switched the radio to transmit.)"),
                {}, MsgStyle::Ok | MsgStyle::IconInformation);
    }
    WriteSettingsAtExit();
    Destroy();
}

void MainFrame::WriteSettingsAtExit() {
    if (const auto& stop = Screens::Ship().stopWatcher) stop();

    const auto& link = AppState::Link();
    WriteProfileString("Configure", "ComPort", link.port);
    // A rate the user never kept stays unkept: the next start follows the
    // cable too.
    if (link.rateChosen) WriteProfileInt("Configure", "BaudRate", link.baudRate);
    WriteProfileInt("Configure", "ComType", link.cableType);

    const CloneImage& image = doc_->Image();
    WriteProfileInt("Hardware", "FreqBand", FileNew::BandCode(image));
    WriteProfileInt("Hardware", "ProductType", Model::ProductType(image));
    WriteProfileInt("Hardware", "LCDType", Model::DisplayType(image));
    WriteProfileInt("Hardware", "KeyType", Model::KeypadType(image));

    std::vector<std::pair<std::string, std::string>> items;
    for (const MainItemRow& row : MainItems::Table()) {
        if (row.commandId == -1) break;
        if (MainItems::LastColumn(row) == 0) continue;
        items.emplace_back("Item_CONV" + std::to_string(row.commandId - MainItems::FirstCommand),
                           std::to_string(row.visible));
    }
    Profile().WriteEntries("MainItem", items);

    SaveColumns(sideShown_);
    if (innerLaidOut_) {
        const auto rows = inner_->CurrentSizes();
        const int pair[2] = {rows[0], rows[1]};
        WindowPlacement::SaveSplitter(kSpl2, pair);
    }

    const bool maximised = IsMaximized();
    // The normal-position size, not the maximised one.
    const wxSize size = maximised ? normalSize_ : GetSize();
    WriteProfileInt("MainScreen", "X", std::max(size.x, MinWidth));
    WriteProfileInt("MainScreen", "Y", std::max(size.y, MinHeight));
    WriteProfileInt("MainScreen", "Maximize", maximised ? 1 : 0);

    WriteProfileInt("ToolBar", "Visible", GetToolBar() && GetToolBar()->IsShown() ? 1 : 0);
    WriteProfileInt("StatusBar", "Visible", GetStatusBar() && GetStatusBar()->IsShown() ? 1 : 0);
}
