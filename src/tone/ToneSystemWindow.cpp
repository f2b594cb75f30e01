/*
 * Builds and runs one modal dialog that edits either the 2-tone or the 5-tone systems of a clone
 * image. The constructor restores the saved size and proportions before BuildPanes, which turns
 * them into row and column sizes. BuildPanes registers a factory for each pane, and creating the
 * frame fills views_, bottom_ and help_; these stay null where a pane was not made, so later code
 * tests them. The views edit working_ directly, while opened_ keeps the starting state for the
 * comparison in OnOK. OnOK, OnCancel and the destructor all go through SavePlacement, which does
 * its work once.
 */
#include "tone/ToneSystemWindow.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>

#include "help/HelpFrame.h"
#include "help/HelpMap.h"
#include "help/HelpTopics.h"
#include "image/ImageHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "image/ImageHost.h"
#include "tone/FiveToneSystemViews.h"
#include "ui/GridView.h"
#include "tone/TwoToneSystemViews.h"
#include "ui/HelpKeys.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

namespace {

constexpr int ButtonBarHeight = 40;

// An empty path means no override. The function-local static is built on first use, so a call
// during static initialisation is fine too.
std::filesystem::path& ProgramFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path DefaultProgramFolder() {
    if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
    // The folder holding "Tone_sample": the share folder once installed.
    return Host().ShippedFile("Tone_sample").parent_path();
}

}  // namespace

// Read when an Edit function opens a window; a window already open keeps the folder it was given.
void ToneSystemWindow::SetProgramFolder(std::filesystem::path folder) {
    ProgramFolderOverride() = std::move(folder);
}

bool ToneSystemWindow::Edit2ToneSystem(wxWindow* parent, CloneImage& working) {
    ToneSystemWindow window(parent, working, DefaultProgramFolder());
    return window.ShowModal() == wxID_OK;
}

bool ToneSystemWindow::Edit5ToneSystem(wxWindow* parent, CloneImage& working) {
    ToneSystemWindow window(parent, working, DefaultProgramFolder(), Window5Tone);
    return window.ShowModal() == wxID_OK;
}

// Any windowId other than Window5Tone is taken as Window2Tone, so Section() has just two outcomes.
// opened_ is copied before a view exists, which makes it the state before editing.
ToneSystemWindow::ToneSystemWindow(wxWindow* parent, CloneImage& working, std::filesystem::path programFolder,
                                   int windowId)
    : AppDialog(parent, IDD, windowId == Window5Tone ? "5-Tone System" : "2-Tone System", wxDefaultPosition,
                wxSize(800, 600), wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxCLOSE_BOX),
      windowId_(windowId == Window5Tone ? Window5Tone : Window2Tone),
      working_(working),
      opened_(working) {
    SetMinSize(wxSize(800, 600));
    // Set before LoadBarPosition, so that a saved proportion can still replace this 5-tone
    // default.
    if (windowId_ == Window5Tone) proportions_[2] = 0.5;

    // Placement: "Position" and "Size" (default 800 x 600), "Maximize".
    WindowPlacement::RestoreWindow(this, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, 800, 600,
                                   Section());
    // A restored size can lie below the minimum: 700 x 650 becomes 800 x 650.
    if (GetSize().x < 800 || GetSize().y < 600) SetSize(std::max(GetSize().x, 800), std::max(GetSize().y, 600));
    WindowPlacement::LoadBarPosition(Section(), proportions_);
    // Needs the final client size and proportions_, so it follows both restore steps; the
    // translation below needs the controls it creates.
    BuildPanes(working, programFolder);
    TranslateTexts(windowId_);
    // The button bar is a pane of its own template.
    if (bottom_) UiUtil::TranslateWindowTexts(bottom_, ButtonBarId, ScreenTranslation::TemplateButtons{1, IDC_CANCEL});
    KeepSavedPlacement(Section());
    if (GetProfileInt(Section(), "Maximize", 0) == 1) Maximize(true);
    // The help row starts hidden behind the middle row.
    ShowHelpPane(false, true);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDC_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowHelpPane(!helpVisible_, false); }, IDC_HELP);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { AutoGridWidth(); }, GridViewPanel::ID_AUTO_GRID_WIDTH);
    // The event is not skipped, so closing by the title bar takes the same path as Cancel and the
    // default close handling does not run.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

ToneSystemWindow::~ToneSystemWindow() {
    SavePlacement();
}

void ToneSystemWindow::BuildPanes(CloneImage& working, const std::filesystem::path& programFolder) {
    const bool five = windowId_ == Window5Tone;
    frame_ = new HelpFrame(windowId_);
    auto& panes = frame_->Panes();
    // Records each view under its key and routes its column help to ShowGridItemHelp. The pane
    // factories copy this lambda, which holds the window's pointer, so they must not outlive the
    // window.
    auto view = [this](int key, GridViewPanel* made) {
        views_[static_cast<std::size_t>(key)] = made;
        made->SetColumnHelp([this](int gridId, int column) { ShowGridItemHelp(gridId, column); });
        return made;
    };
    // The factories capture by value, and capturing the reference itself would copy the whole
    // image. The pointer keeps the views editing the caller's working copy.
    CloneImage* image = &working;
    const std::filesystem::path folder = programFolder;
    panes[0] = {five ? 625 : 167, [=](wxWindow* parent, int) -> wxWindow* {
                    if (five) return view(0, new FiveToneSystemsView(parent, *image, Host().ServiceMode()));
                    return view(0, new TwoToneSystemsView(parent, *image));
                }, TopRow, 0, 0, 140, 300};
    panes[1] = {five ? 626 : 168, [=](wxWindow* parent, int) -> wxWindow* {
                    if (five) return view(1, new FiveToneEncodeView(parent, *image));
                    return view(1, new TwoToneEncodeView(parent, *image));
                }, MiddleRow, 0, 0, 100, 200};
    panes[2] = {five ? 627 : 169, [=](wxWindow* parent, int) -> wxWindow* {
                    if (five) return view(2, new FiveToneDecodeView(parent, *image, folder));
                    return view(2, new TwoToneDecodeView(parent, *image, folder));
                }, MiddleRow, 0, 1, 100, 200};
    panes[3] = {ButtonBarId, [this](wxWindow* parent, int id) -> wxWindow* {
                    bottom_ = new wxPanel(parent, id);
                    auto* bar = new wxBoxSizer(wxHORIZONTAL);
                    bar->AddStretchSpacer();
                    bar->Add(new wxButton(bottom_, IDC_HELP, "Help"), 0, wxALL, 6);
                    bar->Add(new wxButton(bottom_, wxID_OK, "OK"), 0, wxALL, 6);
                    bar->Add(new wxButton(bottom_, IDC_CANCEL, "Cancel"), 0, wxALL, 6);
                    bottom_->SetSizer(bar);
                    return bottom_;
                }, ButtonRow, 2, 0, ButtonBarHeight, ButtonBarHeight};
    // help_ is set only after CreatePane succeeds. On failure the pane is deleted here and help_
    // stays null, which turns ShowHelpPane and ShowGridItemHelp into no-ops.
    panes[HelpFrame::HelpPaneKey] = {HelpTopicsPane::IDD, [this](wxWindow* parent, int id) -> wxWindow* {
                    auto* pane = new HelpTopicsPane;
                    if (!pane->CreatePane(parent, id)) {
                        delete pane;
                        return nullptr;
                    }
                    help_ = pane;
                    return pane;
                }, HelpRow, 3, 0, 0, ToneWindowLayout::HelpHeight(GetProfileInt(Section(), "Help", 160))};

    // Rows 0 and 1 and the first middle column from the saved proportions.
    const wxSize client = GetClientSize();
    const auto rows = ToneWindowLayout::FromProportions(client.y, proportions_[0], proportions_[1]);
    // The row states are handed over before Create, so the frame is built with the saved heights.
    frame_->SetPaneState(TopRow, rows.top);
    frame_->SetPaneState(MiddleRow, rows.middle);
    if (!frame_->Create(this, wxID_ANY, client)) {
        // A pane that cannot be made leaves the window without its views.
        return;
    }
    frame_->OnCancel = [this] { OnCancel(); };
    // Converting NaN or infinity to int is undefined, so a value that is not finite falls back to
    // 0.33. With a client width of 780 that gives 257 pixels; the column never starts below 50.
    const double p2 = std::isfinite(proportions_[2]) ? proportions_[2] : 0.33;
    frame_->Inner()->SetColumnInfo(0, std::max(static_cast<int>(p2 * client.x), 50), 0);
    frame_->Inner()->RecalcLayout();
    if (help_) help_->SyncTopicForRID(MakeRID(0, windowId_, 0));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(frame_, 1, wxEXPAND);
    SetSizer(sizer);
    Layout();
}

// Shows or hides the help row by trading height with the middle row. Passing keepHeight as true
// leaves the stored "Help" height untouched, as the constructor and SavePlacement need.
void ToneSystemWindow::ShowHelpPane(bool show, bool keepHeight) {
    if (!frame_ || !help_) return;
    int current = 0, minimum = 0;
    frame_->Outer()->GetRowInfo(HelpRow, current, minimum);
    // Only a pane that is really open has a height worth storing, and it must be read before the
    // row is hidden.
    if (!show && helpVisible_ && !keepHeight) WriteProfileInt(Section(), "Help", current);
    const bool was = helpVisible_;
    helpVisible_ = show;
    if (show && !was) {
        frame_->ShowPaneRow(HelpRow, MiddleRow, true);
        // The row opens at the saved height (never below 160), which the
        // middle row gives up, whatever the row held when it was hidden.
        auto& rows = frame_->Outer()->RowData();
        const int height = ToneWindowLayout::HelpHeight(GetProfileInt(Section(), "Help", 160));
        // The middle row pays only the difference. With a wanted height of 200 and a help row
        // holding 160, delta is 40 and a middle row of 300 drops to 260; one of 30 stops at 0.
        const int delta = height - rows[HelpRow].ideal;
        rows[MiddleRow].ideal = std::max(rows[MiddleRow].ideal - delta, 0);
        rows[HelpRow].ideal = height;
        frame_->Outer()->RecalcLayout();
        frame_->Inner()->RecalcLayout();
        help_->Show();
        // The topic of the window; the pane navigates once it is on screen.
        help_->ShowTopicForRID(MakeRID(0, windowId_, 0), windowId_);
        help_->ReloadTopic();
    } else if (!show && (was || !frame_->Outer()->FixedRows().count(HelpRow))) {
        frame_->ShowPaneRow(HelpRow, MiddleRow, false);
        help_->Hide();
    }
}

// Reached from the views through the callback set in BuildPanes; does nothing while the help pane
// is closed.
void ToneSystemWindow::ShowGridItemHelp(int gridId, int column) {
    if (!help_ || !helpVisible_) return;
    // The cell as the help knows it (a view of its own template names it
    // under that template), else under the window; a topic the map lacks
    // falls back to the main window's.
    int rid = MakeRID(column, windowId_, gridId);
    // Finds the view that owns the grid and uses its current row, so the topic can depend on the
    // cell. The window's own id stays in use unless the cell id is positive and has a topic.
    for (GridViewPanel* view : views_)
        if (view && view->Grid().GetId() == gridId)
            if (const int cell = HelpKeys::CellRid(view->Grid(), view->Grid().GetRow(), column);
                cell > 0 && Help::HasHelpTopic(cell))
                rid = cell;
    help_->ShowTopicForRID(rid, 101);
}

void ToneSystemWindow::OnOK() {
    // Must come before the comparison below, so that values still held in open cells count as
    // edits.
    for (GridViewPanel* view : views_)
        if (view) view->CommitAllCells();
    // The header copies follow the records after an edit (in any view); an
    // OK without edits leaves them as they are, whatever they hold.
    if (working_ != opened_) {
        if (windowId_ == Window5Tone)
            FiveToneViews::UpdateDerivedItems(working_);
        else
            TwoToneViews::CopyCallCodesToHeader(working_);
    }
    SavePlacement();
    EndModal(wxID_OK);
}

// Nothing is rolled back here. Edits already made stay in the working copy, and the caller has to
// drop it when the Edit function returns false.
void ToneSystemWindow::OnCancel() {
    SavePlacement();
    EndModal(wxID_CANCEL);
}

void ToneSystemWindow::AutoGridWidth() {
    for (GridViewPanel* view : views_)
        if (view) view->AutoGridWidth();
}

// Runs once per window. The flag is set first, so the destructor's call after OnOK or OnCancel
// returns at once.
void ToneSystemWindow::SavePlacement() {
    if (placementSaved_) return;
    placementSaved_ = true;
    for (GridViewPanel* view : views_)
        if (view) view->SaveWidths();
    // The help row is closed before measuring, so the proportions describe the layout without it,
    // which is how the window opens.
    ShowHelpPane(false, true);
    const bool maximised = IsMaximized();
    // A maximised window's size is not stored; the last normal size stays in the settings for when
    // it is restored.
    if (!maximised) WindowPlacement::Save(this, WindowPlacement::FlagPosition | WindowPlacement::FlagSize, Section());
    WriteProfileInt(Section(), "Maximize", maximised ? 1 : 0);
    const wxSize client = GetClientSize();
    // A client area of zero would divide by zero below, so the old proportions are then kept.
    if (frame_ && client.y > 0 && client.x > 0) {
        int top = 0, middle = 0, first = 0, minimum = 0;
        frame_->Outer()->GetRowInfo(TopRow, top, minimum);
        frame_->Outer()->GetRowInfo(MiddleRow, middle, minimum);
        frame_->Inner()->GetColumnInfo(0, first, minimum);
        // Shares of the client area, the form BuildPanes reads back: a top row of 280 in a height
        // of 560 is stored as 0.5. The third value is a share of the width.
        const double values[3] = {static_cast<double>(top) / client.y, static_cast<double>(middle) / client.y,
                                  static_cast<double>(first) / client.x};
        WindowPlacement::SaveBarPosition(Section(), values);
    }
    WriteProfileInt("HelpFrame", "Visible", helpVisible_ ? 1 : 0);
}
