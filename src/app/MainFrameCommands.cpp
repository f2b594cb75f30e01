// The main frame's menu and commands: the menu rendered from its model and
// rebuilt when the bar opens, the command states, and every command of the
// table: dialogs on a working copy, edit forwarding and the View commands
// (the Radio menu's are in MainFrameRadio.cpp).
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/AppState.h"
#include "app/MainFrame.h"
#include "app/MainInfoDlg.h"
#include "app/MainPaneView.h"
#include "app/PaneSelectorDlg.h"
#include "app/ScreenRegistry.h"
#include "app/ShipMode.h"
#include "image/Model.h"
#include "image/Modes.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/FileLanguageDlg.h"
#include "ui/GridControl.h"
#include "ui/MainItems.h"
#include "ui/MessageService.h"
#include "ui/PaneFramework.h"
#include "ui/UiHooks.h"
#include "ui/WindowPlacement.h"

namespace {

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}

// A dialog edits a copy of the document's image taken when it opened. Its OK
// puts the copy back only when the document still holds that image: an image
// that changed meanwhile (the ship mode's import of the next radio) is never
// overwritten by the dialog's stale copy.
bool PutBackWorkingCopy(ImageDocument& document, const CloneImage& opened, const CloneImage& working,
                        DocumentChange::What what = DocumentChange::Image) {
    if (!(document.Image() == opened)) {
        ShowMessage("The data was changed while the dialog was open.\nThe dialog's changes are not applied.",
                    {}, MsgStyle::Ok | MsgStyle::IconError);
        return false;
    }
    document.ReplaceImage(working, what);
    return true;
}

// Entries that carry a check mark.
bool IsCheckCommand(int id) {
    if (id >= Cmd::MainItemRangeFirst && id <= Cmd::MainItemRangeLast) return true;
    const CommandRow* row = FindCommand(id);
    if (!row) return false;
    switch (row->kind) {
        case CommandKind::BarToggle:
        case CommandKind::MainItem:
        case CommandKind::HelpPane:
        case CommandKind::RelatedPane:
        case CommandKind::FontSize:
            return true;
        default:
            return false;
    }
}

void AppendEntries(wxMenu* menu, const MenuModel& entries) {
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
            case MenuEntry::Separator:
                menu->AppendSeparator();
                break;
            case MenuEntry::SubMenu: {
                auto* sub = new wxMenu;
                AppendEntries(sub, entry.items);
                menu->AppendSubMenu(sub, Wx(entry.text));
                break;
            }
            case MenuEntry::Command: {
                // An entry without a text still needs a label.
                const wxString text = entry.text.empty() ? wxString(" ") : Wx(entry.text);
                if (IsCheckCommand(entry.id))
                    menu->AppendCheckItem(WxCommandId(entry.id), text);
                else
                    menu->Append(WxCommandId(entry.id), text);
                break;
            }
        }
    }
}

void ClearMenu(wxMenu* menu) {
    while (menu->GetMenuItemCount() > 0) menu->Destroy(menu->FindItemByPosition(0));
}

// The commands that copy the document or put a window over it: the cell or
// group tag being typed in is stored first.
bool StoresEditFirst(CommandKind kind) {
    switch (kind) {
        case CommandKind::FileConvert:
        case CommandKind::CommonDialog:
        case CommandKind::GroupAllocation:
        case CommandKind::SignalingDialog:
        case CommandKind::MarketingShip:
        case CommandKind::Print:
        case CommandKind::VisibleItems:
        case CommandKind::Upload:
        case CommandKind::Download:
        case CommandKind::DownloadManu:
        case CommandKind::Alignment:
        case CommandKind::AlignmentRecovery:
        case CommandKind::RadioOperation:
            return true;
        default:
            return false;
    }
}

// The radio operations a runner of the link core offers by number.
constexpr int kHelpDefaultTopic = 0;
const int kGetStartedTopic = MakeRID(0, 128, 2866);

}  // namespace

// ---- menu -------------------------------------------------------------------------------

void MainFrame::BuildMenus() {
    auto* bar = new wxMenuBar;
    barContext_.reset();
    rendered_.assign(menu_.size(), {});
    for (std::size_t i = 0; i < menu_.size(); ++i) {
        auto* menu = new wxMenu;
        bar->Append(menu, Wx(menu_[i].text));
        if (static_cast<int>(i) == DropDown::File) {
            // The recent files take the place of their entry.
            fileMenu_ = menu;
            MenuModel entries = menu_[i].items;
            for (std::size_t k = 0; k < entries.size(); ++k)
                if (entries[k].kind == MenuEntry::Command && entries[k].id == Cmd::RecentFirst) {
                    recentPosition_ = static_cast<int>(k);
                    entries.erase(entries.begin() + static_cast<long>(k));
                    break;
                }
            AppendEntries(menu, entries);
            rendered_[i] = menu_[i].items;
        }
    }
    SetMenuBar(bar);
    // The other drop-downs are filled at the first idle (KeepMenusCurrent),
    // for the context the window has then: filling them now would be undone
    // there as soon as the grid exists.
    RebuildRecentMenu();
}

void MainFrame::ApplyLanguage() {
    wxMenuBar* old = GetMenuBar();
    menu_ = MainMenuResource();
    PopupMenu::Update(PopupMenu::MainMenu, menu_, RebuildContext());
    BuildMenus();
    for (int index = 0; index < DropDown::Count; ++index)
        if (index != DropDown::File) RenderDropDown(index);
    delete old;
    ShowReadyText();
    UpdatePortLabel();
    if (!view_) return;
    // The old selector goes with the rebuild: nothing may ask it meanwhile.
    view_->SetPaneSelector(nullptr);
    wxCommandEvent rebuild(EVT_PANE_SELECTOR_REBUILD);
    OnRebuildSelector(rebuild);
    wxCommandEvent replace(EVT_PANE_REPLACE_ACTIVE);
    replace.SetInt(activeKind_);
    OnReplaceActive(replace);
    RefreshAllPanes();
    // The information column grows to its captions in the new language.
    if (auto* info = dynamic_cast<MainInfoDlg*>(view_->MainInfoPane())) {
        info->FitCaptions();
        int current = 0, minimum = 0;
        outer_->GetColumnInfo(0, current, minimum);
        if (current < info->MinimumSize().x) {
            outer_->SetColumnInfo(0, info->MinimumSize().x, minimum);
            outer_->RecalcLayout();
        }
    }
}

void MainFrame::RenderDropDown(int index) {
    wxMenuBar* bar = GetMenuBar();
    if (!bar || index < 0 || index >= static_cast<int>(bar->GetMenuCount())) return;
    const MenuModel& entries = menu_[static_cast<std::size_t>(index)].items;
    if (rendered_[static_cast<std::size_t>(index)] == entries && bar->GetMenu(index)->GetMenuItemCount() > 0)
        return;
    wxMenu* menu = bar->GetMenu(index);
    ClearMenu(menu);
    AppendEntries(menu, entries);
    rendered_[static_cast<std::size_t>(index)] = entries;
}

MenuContext MainFrame::RebuildContext() const {
    MenuContext context;
    context.serviceMode = AppState::ServiceMode();
    context.appMode = AppState::AppMode();
    const CloneImage& image = doc_->Image();
    context.signalingExtended = Version::HasFeature_1_90(image) && Model::DisplayType(image) != 0;
    if (view_) {
        if (PaneBaseDlg* pane = view_->ActivePane()) {
            // The grid counts as focused only while the focus is inside the pane.
            const wxWindow* focus = FindFocus();
            bool inside = false;
            for (const wxWindow* w = focus; w; w = w->GetParent())
                if (w == pane) inside = true;
            context.gridFocused = inside && pane->IsGridFocused();
            std::vector<PaneMenuItem> items;
            pane->AddPaneMenuItems(items);
            for (const auto& item : items) context.paneItems.emplace_back(item.id, item.text);
        }
    }
    return context;
}

void MainFrame::RebuildMenuOnOpen(int opening) {
    const MenuContext context = RebuildContext();
    RebuildOnOpen(menu_, context);
    barContext_ = context;
    // Help follows no context: it is filled once, with the first of these.
    for (int index : {DropDown::Edit, DropDown::View, DropDown::Common, DropDown::Signaling, DropDown::Radio,
                      DropDown::Channel, DropDown::Help}) {
        if (index != opening) {
            RenderDropDown(index);
            continue;
        }
        // Entries replaced while GTK pops their drop-down up leave it with
        // a grab on a window that is gone (a critical, then input lost).
        // The drop-down shows what it holds, and follows the context once
        // it has closed.
        if (rendered_[static_cast<std::size_t>(index)] != menu_[static_cast<std::size_t>(index)].items)
            barContext_.reset();
    }
}

void MainFrame::KeepMenusCurrent() {
    // The toolkit sizes a drop-down before it reports the opening, so entries
    // that change then would show in a menu of the old size: the drop-downs
    // follow the context (the grid's focus above all) as it changes instead.
    if (barOpen_ || !GetMenuBar()) return;
    if (barContext_ && *barContext_ == RebuildContext()) return;
    RebuildMenuOnOpen();
}

void MainFrame::OnMenuOpen(wxMenuEvent& event) {
    event.Skip();
    // Only a drop-down of the bar as it opens; its sub-menus open inside it,
    // and context menus rebuild themselves.
    const wxMenu* menu = event.GetMenu();
    wxMenuBar* bar = GetMenuBar();
    if (bar && menu && !menu->GetParent() && menu->GetMenuBar() == bar) {
        // Usually nothing is left to change here (KeepMenusCurrent).
        int opening = -1;
        for (int index = 0; index < static_cast<int>(bar->GetMenuCount()); ++index)
            if (bar->GetMenu(index) == menu) opening = index;
        RebuildMenuOnOpen(opening);
        barOpen_ = true;
    }
}

void MainFrame::OnContextMenu(wxContextMenuEvent& event) {
    // The active pane's grid asks for the Edit menu at the point it gives.
    PaneBaseDlg* pane = view_ ? view_->ActivePane() : nullptr;
    bool inside = false;
    for (auto* w = dynamic_cast<wxWindow*>(event.GetEventObject()); w && pane; w = w->GetParent())
        if (w == pane) inside = true;
    if (!inside) {
        event.Skip();
        return;
    }
    MenuModel edit;
    PopupMenu::Update(PopupMenu::ChannelGridMenu, edit, RebuildContext());
    wxMenu menu;
    AppendEntries(&menu, edit);
    const wxPoint point = event.GetPosition();
    // The chosen entry runs once the menu is gone and the grid has the focus
    // back: the Edit commands act only while it has.
    wxWindow* focus = FindFocus();
    const int chosen = GetPopupMenuSelectionFromUser(
        menu, point == wxDefaultPosition ? wxDefaultPosition : ScreenToClient(point));
    if (chosen == wxID_NONE) return;
    if (focus) focus->SetFocus();
    wxCommandEvent command(wxEVT_MENU, chosen);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

// ---- states ---------------------------------------------------------------------------

bool MainFrame::Available(int commandId) const {
    const CommandRow* row = FindCommand(commandId);
    if (!row) return false;
    switch (row->kind) {
        case CommandKind::FileConvert:
        case CommandKind::CommonDialog:
        case CommandKind::SignalingDialog:
        case CommandKind::GroupAllocation:
            return Screens::HasDialog(commandId);
        case CommandKind::MarketingShip:
            return static_cast<bool>(Screens::Ship().beginSequence);
        case CommandKind::Print:
            return static_cast<bool>(Screens::Print());
        case CommandKind::Configure:
            return Screens::HasConfigure();
        case CommandKind::VisibleItems:
            return static_cast<bool>(Screens::VisibleItems());
        case CommandKind::Upload:
            return Screens::HasRadioOperation(RadioOperation::Upload);
        case CommandKind::Download:
        case CommandKind::DownloadManu:
        case CommandKind::AlignmentRecovery:
            return Screens::HasRadioOperation(RadioOperation::Download);
        case CommandKind::Alignment:
            return static_cast<bool>(Screens::Radio().alignment);
        case CommandKind::RadioOperation:
            return Screens::HasRadioOperation(commandId == Cmd::RadioDataRecovery
                                                  ? RadioOperation::RadioDataRecovery
                                                  : RadioOperation::AdjReturn);
        case CommandKind::ModelInfoImport:
            return static_cast<bool>(Screens::Ship().importModelInfo);
        case CommandKind::HelpFile: {
            // Offered only when there is a help to open and, for Get
            // Started, when it holds that topic (the default topic always opens).
            const auto& hooks = UiHooks::Current();
            if (!hooks.openHelp) return false;
            return commandId != Cmd::GetStarted || !hooks.hasHelpTopic ||
                   hooks.hasHelpTopic(kGetStartedTopic);
        }
        default:
            return true;
    }
}

CommandContext MainFrame::StateContext() const {
    CommandContext context;
    context.serviceMode = AppState::ServiceMode();
    context.appMode = AppState::AppMode();
    context.available = [this](int id) { return Available(id); };
    if (view_) {
        context.columnLocked = [this](int column) { return view_->IsColumnLocked(column); };
        context.helpVisible = view_->HelpScreenVisible == 1;
        context.relatedVisible = view_->RelatedScreenVisible == 1;
    }
    context.toolBarShown = GetToolBar() && GetToolBar()->IsShown();
    context.statusBarShown = GetStatusBar() && GetStatusBar()->IsShown();
    return context;
}

std::optional<CommandState> MainFrame::StateOf(int commandId) const {
    CommandContext context = StateContext();
    if (commandId >= Cmd::Font85 && commandId <= Cmd::Font150)
        context.storedFontRate = GetProfileString("FontSize", "SizeRate", "");
    return CommandStateOf(commandId, context);
}

void MainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
    const auto state = StateOf(ProgramCommandId(event.GetId()));
    if (!state) {
        event.Skip();
        return;
    }
    event.Enable(state->enabled);
    if (state->checked && IsCheckCommand(ProgramCommandId(event.GetId()))) event.Check(*state->checked);
}

// ---- commands -------------------------------------------------------------------------------

void MainFrame::OnCommand(wxCommandEvent& event) {
    RunCommand(ProgramCommandId(event.GetId()));
}

void MainFrame::RunCommand(int id) {
    // A command its state disables does not run, whoever sends it.
    const auto state = StateOf(id);
    if (state && !state->enabled) return;
    const bool mainItem = id >= Cmd::MainItemRangeFirst && id <= Cmd::MainItemRangeLast;
    const CommandRow* row = FindCommand(id);
    if (!row && !mainItem) return;
    const CommandKind kind = mainItem ? CommandKind::MainItem : row->kind;
    if (StoresEditFirst(kind)) EndEditInProgress();
    commandFocus_ = FindFocus();
    switch (kind) {
        case CommandKind::FileConvert:
        case CommandKind::CommonDialog:
        case CommandKind::GroupAllocation:
        case CommandKind::SignalingDialog:
        case CommandKind::MarketingShip:
        case CommandKind::ModelInfoImport:
        case CommandKind::Print:
        case CommandKind::Configure:
        case CommandKind::Language:
            RunDialogFamily(kind, id);
            break;
        case CommandKind::EditForward:
        case CommandKind::ResendToFocus:
        case CommandKind::BarToggle:
        case CommandKind::VisibleItems:
        case CommandKind::MainItem:
        case CommandKind::HelpPane:
        case CommandKind::RelatedPane:
        case CommandKind::FontSize:
        case CommandKind::AutoGridWidth:
            RunViewFamily(kind, id);
            break;
        case CommandKind::Upload:
        case CommandKind::Download:
        case CommandKind::DownloadManu:
        case CommandKind::AlignmentMessage:
        case CommandKind::Alignment:
        case CommandKind::AlignmentRecovery:
        case CommandKind::RadioOperation:
        case CommandKind::FirmwareUpdate:
            RunRadioFamily(kind, id);
            break;
        case CommandKind::HelpFile:
            if (const auto& open = UiHooks::Current().openHelp)
                open(this, id == Cmd::GetStarted ? kGetStartedTopic : kHelpDefaultTopic);
            break;
        case CommandKind::NoAction:
        case CommandKind::Document:
        case CommandKind::Framework:
        case CommandKind::About:
            break;
    }
}

void MainFrame::RunDialogFamily(CommandKind kind, int id) {
    switch (kind) {
        case CommandKind::FileConvert:
        case CommandKind::CommonDialog:
        case CommandKind::GroupAllocation:
            RunDialogCommand(id, id, true);
            break;
        case CommandKind::SignalingDialog:
            RunDialogCommand(id, id, false);
            break;
        case CommandKind::MarketingShip: {
            const auto& ship = Screens::Ship();
            const bool running = ship.sequenceRunning && ship.sequenceRunning();
            if (AppState::AppMode() == AppModes::Ship && !running && ship.beginSequence)
                ship.beginSequence();
            else if (!RunDialogCommand(id, Cmd::Marketing, true))
                ShipMode::SequenceFlag() = 0;  // the ship sequence stops at a refused step
            break;
        }
        case CommandKind::ModelInfoImport:
            if (const auto& import = Screens::Ship().importModelInfo) import();
            break;
        case CommandKind::Print: {
            const CloneImage snapshot = doc_->Image();
            if (const auto& print = Screens::Print()) print(this, snapshot, id);
            break;
        }
        case CommandKind::Configure:
            Screens::RunConfigure(this);
            UpdatePortLabel();
            break;
        case CommandKind::Language:
            if (FileLanguageDlg::Run(this)) ApplyLanguage();
            break;
        default:
            break;
    }
}

void MainFrame::RunViewFamily(CommandKind kind, int id) {
    switch (kind) {
        case CommandKind::EditForward:
            ForwardEditCommand(id);
            break;
        case CommandKind::ResendToFocus:
            ResendToFocus(id);
            break;
        case CommandKind::BarToggle:
            ToggleBar(id);
            break;
        case CommandKind::VisibleItems: {
            wxMenuBar* bar = GetMenuBar();
            wxMenu* view = bar ? bar->GetMenu(DropDown::View) : nullptr;
            wxMenuItem* items = view && view->GetMenuItemCount() > 3 ? view->FindItemByPosition(3) : nullptr;
            view_->ShowVisibleItemsDialog(items ? items->GetSubMenu() : nullptr);
            if (commandFocus_) commandFocus_->SetFocus();
            break;
        }
        case CommandKind::MainItem:
            view_->ToggleMainItem(id, true);
            break;
        case CommandKind::HelpPane: {
            const bool wasShown = view_->HelpScreenVisible == 1;
            view_->ToggleHelpScreen();
            RelayoutSideColumn();
            const auto& reload = Screens::Side().reloadTopic;
            if (!wasShown && view_->HelpScreenVisible == 1 && reload && view_->HelpPane())
                reload(view_->HelpPane());
            break;
        }
        case CommandKind::RelatedPane:
            view_->ToggleRelatedScreen();
            RelayoutSideColumn();
            break;
        case CommandKind::FontSize:
            SetFontRate(id);
            break;
        case CommandKind::AutoGridWidth:
            FitGridWidths();
            break;
        default:
            break;
    }
}

void MainFrame::FitGridWidths() {
    auto* host = new wxPanel(this);
    host->Hide();
    AutoGridWidth::CreateAllPages(host, doc_->EditImage());
    host->Destroy();
    // While the flag is set the shown grids take the fitted widths
    // instead of saving their old ones over them.
    AutoGridWidth::AutoWidthFlag() = true;
    RefreshAllPanes();
    AutoGridWidth::AutoWidthFlag() = false;
}

void MainFrame::EndEditInProgress() {
    // A grid's editor ends when it hears that the focus went, and then only
    // at the next idle time: a command run from the toolbar, which takes no
    // focus, or from a menu while the program is busy, would copy the
    // document first, and the typed text would reach it under the dialog
    // (whose OK then refuses its own changes) or after the print or the
    // radio write that needed it.
    std::function<void(wxWindow*)> finish = [&finish](wxWindow* window) {
        if (auto* grid = dynamic_cast<GridControl*>(window)) {
            grid->FinishEdit();
            return;
        }
        for (wxWindow* child : window->GetChildren()) finish(child);
    };
    finish(this);
    // The group's tag is stored when its field loses the focus, alike.
    if (auto* selector = view_ ? dynamic_cast<PaneSelectorDialog*>(view_->PaneSelector()) : nullptr)
        selector->CommitTag();
}

bool MainFrame::RunDialogCommand(int commandId, int screenId, bool showsInPanes) {
    wxWeakRef<wxWindow> focus(FindFocus());
    const CloneImage opened = doc_->Image();
    CloneImage working = opened;
    // The dialog's check boxes that the image does not hold (Over Write,
    // Serial Write Check) go back with its image or not at all.
    ImageChoices choices = doc_->Choices();
    bool ok = false;
    if (Screens::RunDialog(screenId, this, working, choices)) {
        const ImageDocument::ChangeScope command(*doc_);
        ok = PutBackWorkingCopy(*doc_, opened, working,
                                showsInPanes ? DocumentChange::Image : DocumentChange::SignallingData);
        if (ok) doc_->Choices() = choices;
        // A converted image is no longer the file's.
        if (ok && commandId == Cmd::FileConvert) doc_->ClearPath();
    }
    if (focus) focus->SetFocus();
    return ok;
}

void MainFrame::ForwardEditCommand(int commandId) {
    if (forwarding_) return;
    wxWindow* taken = FindFocus();
    if (!taken) return;
    if (auto* paneView = dynamic_cast<PaneBaseView*>(taken))
        taken = paneView->GetPane();
    else if (dynamic_cast<wxSplitterWindow*>(taken) || dynamic_cast<StaticSplitter*>(taken))
        return;
    if (!taken) return;
    wxWindow* target = view_ && taken == view_->ActivePane() ? taken : taken->GetParent();
    if (!target) return;
    wxCommandEvent command(wxEVT_MENU, WxCommandId(commandId));
    command.SetEventObject(target);
    forwarding_ = true;
    target->ProcessWindowEventLocally(command);
    forwarding_ = false;
}

void MainFrame::ResendToFocus(int commandId) {
    wxWindow* focus = FindFocus();
    if (forwarding_ || !focus) return;
    wxCommandEvent command(wxEVT_MENU, WxCommandId(commandId));
    command.SetEventObject(focus);
    forwarding_ = true;
    focus->ProcessWindowEvent(command);
    forwarding_ = false;
}

void MainFrame::ToggleBar(int commandId) {
    wxWindow* bar = commandId == Cmd::ToolBar ? static_cast<wxWindow*>(GetToolBar())
                                              : static_cast<wxWindow*>(GetStatusBar());
    if (!bar) return;
    bar->Show(!bar->IsShown());
    SendSizeEvent();
    WriteProfileInt(commandId == Cmd::ToolBar ? "ToolBar" : "StatusBar", "Visible", bar->IsShown() ? 1 : 0);
}

void MainFrame::SetFontRate(int commandId) {
    const float rate = RateOfFontCommand(commandId);
    if (static_cast<float>(WindowPlacement::LoadFontSize()) != rate) WindowPlacement::SaveFontSize(rate);
    RefreshAllPanes();
}

void MainFrame::RunAlignment() {
    const auto& alignment = Screens::Radio().alignment;
    if (!alignment) return;
    // The radio's data takes the document's place, also when the alignment
    // ends with Cancel: the document's changes are saved or given up first.
    if (!doc_->SaveModified()) return;
    const CloneImage opened = doc_->Image();
    CloneImage working = opened;
    if (!alignment(this, working)) return;
    {
        const ImageDocument::ChangeScope command(*doc_);
        if (!PutBackWorkingCopy(*doc_, opened, working)) return;
        doc_->ClearPath();
    }
    RestoreGridFocus();
    doc_->ForgetEditState();
    doc_->ForgetMdc1200OverWrite();
}
