#include "ui/AppDialog.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <vector>

#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/UiHooks.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacementText.h"

AppDialog::AppDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style)
    : wxDialog(parent, id, title, pos, size, style) {
    BindKeys();
}

AppDialog::AppDialog() {
    BindKeys();
}

void AppDialog::BindKeys() {
    Bind(wxEVT_CHAR_HOOK, &AppDialog::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &AppDialog::OnClose, this);
    auto help = [this](wxCommandEvent& event) {
        if (HelpDialogId() == 0) return event.Skip();
        ShowHelpForButton();
    };
    Bind(wxEVT_BUTTON, help, TemplateHelp);
    Bind(wxEVT_BUTTON, help, wxID_HELP);
}

bool AppDialog::Show(bool show) {
    if (show && !placed_) {
        placed_ = true;
        // The toolkit's own Escape and close handling would fall back to
        // the OK button where no button has its standard Cancel id.
        if (GetEscapeId() == wxID_ANY) {
            const int cancel = CancelButtonId();
            if (cancel != wxID_NONE) SetEscapeId(cancel);
        }
        Place();
        const wxPoint at = GetPosition();
        const bool shown = wxDialog::Show(true);
        KeepLinkFromFirstFocus();
        // The toolkit may map the window only once the window manager has
        // told it the frame's size, and a position asked for before that
        // can be lost: it is asked for again.
        if (auto* widget = GetHandle(); widget && GTK_IS_WINDOW(widget))
            gtk_window_move(GTK_WINDOW(widget), at.x, at.y);
        // A size fitted before the frame was known may leave the contents
        // too little room once the frame takes its share.
        CallAfter([this] { GrowToContents(); });
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            CallAfter([this] { GrowToContents(); });
        });
        return shown;
    }
    return wxDialog::Show(show);
}

namespace {
// The control Tab reaches first: the first shown, enabled window that takes
// the keyboard, looked for through the panels that hold controls.
wxWindow* FirstTabStop(wxWindow* parent) {
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled()) continue;
        if (child->CanAcceptFocusFromKeyboard()) return child;
        if (wxWindow* inner = FirstTabStop(child)) return inner;
    }
    return nullptr;
}
}  // namespace

void AppDialog::KeepLinkFromFirstFocus() {
    // The toolkit gives the first focus to the first control that takes it;
    // on a link Enter would open a web browser instead of answering the
    // dialog.
    if (!dynamic_cast<wxHyperlinkCtrl*>(FirstTabStop(this))) return;
    auto* button = dynamic_cast<wxButton*>(FindWindow(GetAffirmativeId()));
    if (!button || !button->IsShown() || !button->IsEnabled()) return;
    button->SetDefault();
    button->SetFocus();
}

int AppDialog::CancelButtonId() const {
    const int escape = GetEscapeId();
    if (escape != wxID_ANY) return escape;
    for (const int id : {static_cast<int>(wxID_CANCEL), static_cast<int>(TemplateCancel)})
        if (dynamic_cast<wxButton*>(FindWindow(id))) return id;
    return wxID_NONE;
}

void AppDialog::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (event.HasAnyModifiers() || (key != WXK_ESCAPE && key != WXK_F1)) return event.Skip();
    if (key == WXK_F1) {
        if (HelpDialogId() == 0) return event.Skip();
        ShowHelpForKey();
        return;
    }
    if (GetEscapeId() == wxID_NONE) return event.Skip();
    const int cancel = CancelButtonId();
    if (cancel == wxID_NONE) {
        Close();
        return;
    }
    // A Cancel button that is disabled now offers no way out.
    EmulateButtonClickIfPresent(cancel);
}

void AppDialog::OnClose(wxCloseEvent& event) {
    const int cancel = CancelButtonId();
    if (cancel != wxID_NONE && EmulateButtonClickIfPresent(cancel)) return;
    if (cancel != wxID_NONE && FindWindow(cancel) && event.CanVeto()) {
        // Cancel is disabled: nothing may end the dialog now.
        event.Veto();
        return;
    }
    if (IsModal())
        EndModal(wxID_CANCEL);
    else {
        SetReturnCode(wxID_CANCEL);
        Hide();
    }
}

wxRect AppDialog::WorkAreaOf(const wxWindow* window) {
    const int display = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

wxRect AppDialog::KeepInside(wxRect rect, const wxRect& work) {
    rect.width = std::min(rect.width, work.width);
    rect.height = std::min(rect.height, work.height);
    rect.x = std::clamp(rect.x, work.x, work.GetRight() + 1 - rect.width);
    rect.y = std::clamp(rect.y, work.y, work.GetBottom() + 1 - rect.height);
    return rect;
}

void AppDialog::KeepSavedPlacement(const char* section) {
    if (!GetProfileString(section, WindowPlacement::EntryPosition, "").empty()) KeepOwnPlacement();
}

void AppDialog::Place() {
    wxWindow* parent = GetParent() ? wxGetTopLevelParent(GetParent()) : nullptr;
    const bool parentShown = parent && parent->IsShownOnScreen();
    const wxRect work = WorkAreaOf(parentShown ? parent : this);
    wxRect rect = GetRect();
    // Wide enough for the title bar to show the whole title.
    if (const int title = TitleRoom(); rect.width < title) {
        rect.width = title;
        SetMinSize(wxSize(std::max(GetMinSize().x, title), GetMinSize().y));
    }
    if (!ownPlacement_) {
        const wxRect around = parentShown ? parent->GetScreenRect() : work;
        rect.x = around.x + (around.width - rect.width) / 2;
        rect.y = around.y + (around.height - rect.height) / 2;
    }
    // Until the window manager has told the toolkit the size of its frame,
    // the window's size leaves out the title bar and borders: room is kept
    // for them. Once known, they are in the size, and the dialog may take
    // the whole work area.
    constexpr int kFrameAllowance = 40;
    const bool framed = GetSize().y > GetClientSize().y;
    wxRect inside = work;
    if (!framed) inside.height -= kFrameAllowance;
    const wxRect kept = KeepInside(rect, inside);
    // Sized before the frame is known, the window gives the frame its share
    // of that size once framed: the size wanted is kept to be made good.
    if (!framed && kept.GetSize() != GetSize()) unframedWant_ = rect.GetSize();
    if (kept.GetSize() != GetSize()) {
        // A smaller size than the sizer's minimum would be undone.
        SetMinSize(wxSize(std::min(GetMinSize().x, kept.width), std::min(GetMinSize().y, kept.height)));
        SetSize(kept);
        Layout();
    } else {
        Move(kept.GetPosition());
    }
}

int AppDialog::TitleRoom() const {
    // The window manager writes the title in a bold face beside the
    // window's icon and its buttons.
    constexpr int kTitleBarButtons = 100;
    const wxFont bold = GetFont().Bold();
    int width = 0, height = 0;
    GetTextExtent(GetTitle(), &width, &height, nullptr, nullptr, &bold);
    return GetTitle().empty() ? 0 : width + kTitleBarButtons;
}

void AppDialog::GrowToContents() {
    if (!IsShown()) return;
    if (const wxSize frame = GetSize() - GetClientSize(); !framed_ && frame.y > 0) {
        framed_ = true;
        OnFramed(frame);
        // A size cut for a frame of a guessed size: as much of it as the
        // work area holds with the frame known, once, before the user could
        // size the dialog.
        if (unframedWant_ != wxDefaultSize) {
            const wxRect want = KeepInside(wxRect(GetPosition(), unframedWant_ + frame), WorkAreaOf(this));
            if (want.width > GetSize().x || want.height > GetSize().y) SetSize(want);
        }
    }
    // A dialog the user sizes keeps the size it has.
    if (!GetSizer() || HasFlag(wxRESIZE_BORDER)) return;
    // Only the frame's share is made good: a dialog smaller than its
    // contents on purpose (a grid that scrolls) stays as it is.
    constexpr int kFrameShare = 40;
    const wxSize need = GetSizer()->GetMinSize();
    const wxSize have = GetClientSize();
    if (have.x >= need.x && have.y >= need.y) return;
    if (need.x - have.x > kFrameShare || need.y - have.y > kFrameShare) return;
    SetClientSize(std::max(have.x, need.x), std::max(have.y, need.y));
    const wxRect kept = KeepInside(GetRect(), WorkAreaOf(this));
    if (kept != GetRect()) SetSize(kept);
}

void AppDialog::SetHelpTopics(int dialogId, int sub) {
    helpDialog_ = dialogId;
    helpSub_ = sub;
}

void AppDialog::TranslateTexts(int dialogId, int sub) {
    if (translated_) return;
    translated_ = true;
    if (helpDialog_ == 0) SetHelpTopics(dialogId, sub);
    UiUtil::TranslateWindowTexts(this, dialogId, sub);
    const ScreenTranslation::TemplateButtons buttons{ScreenTranslation::TemplateControlId(dialogId, wxID_OK),
                                                     ScreenTranslation::TemplateControlId(dialogId, wxID_CANCEL)};
    TranslateButtonsElsewhere(dialogId, buttons, sub);
}

void AppDialog::TranslateTexts(int dialogId, ScreenTranslation::TemplateButtons buttons, int sub) {
    if (translated_) return;
    translated_ = true;
    if (helpDialog_ == 0) SetHelpTopics(dialogId, sub);
    UiUtil::TranslateWindowTexts(this, dialogId, buttons, sub);
    TranslateButtonsElsewhere(dialogId, buttons, sub);
}

void AppDialog::TranslateButtonsElsewhere(int dialogId, ScreenTranslation::TemplateButtons buttons, int sub) {
    // The screen reaches the controls of unnamed panels and boxes only; the
    // common buttons of a named panel (a window's button bar) are the
    // dialog's all the same.
    auto reached = [this](const wxWindow* w) {
        for (const wxWindow* p = w->GetParent(); p && p != this; p = p->GetParent()) {
            const bool group = dynamic_cast<const wxStaticBox*>(p) || (dynamic_cast<const wxPanel*>(p) && p->GetId() <= 0);
            if (!group) return false;
        }
        return true;
    };
    std::vector<wxWindow*> holders;
    for (const int id : {static_cast<int>(wxID_OK), static_cast<int>(wxID_CANCEL), static_cast<int>(wxID_HELP),
                         static_cast<int>(TemplateCancel), static_cast<int>(TemplateHelp)}) {
        wxWindow* button = FindWindow(id);
        if (!dynamic_cast<wxButton*>(button) || reached(button)) continue;
        if (std::find(holders.begin(), holders.end(), button->GetParent()) == holders.end())
            holders.push_back(button->GetParent());
    }
    for (wxWindow* holder : holders) UiUtil::TranslateWindowTexts(holder, dialogId, buttons, sub);
}

int AppDialog::HelpDialogId() const {
    if (helpDialog_ != 0) return helpDialog_;
    // A dialog translated by its parts' own routine: its template's topics.
    return ScreenTranslation::ScreenRID(this) / 10000 % 1000;
}

int AppDialog::HelpSub() const {
    return helpDialog_ != 0 ? helpSub_ : ScreenTranslation::ScreenRID(this) / 10000000;
}

void AppDialog::ShowHelpForKey() {
    UiUtil::ShowHelpForFocus(this, HelpDialogId(), HelpSub());
}

void AppDialog::ShowHelpForButton() {
    if (const auto& open = UiHooks::Current().openHelp) open(this, MakeRID(HelpSub(), HelpDialogId(), 0));
}

namespace {

// Moves the window into a window group of its own. Leaving its old group
// also takes back any grab it holds there.
void MoveToOwnWindowGroup(GtkWindow* window) {
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, window);
    g_object_unref(group);
}

}  // namespace

void AppDialog::KeepOutOfModalGrab(wxTopLevelWindow& window) {
    auto* widget = window.GetHandle();
    if (!widget || !GTK_IS_WINDOW(widget)) return;
    MoveToOwnWindowGroup(GTK_WINDOW(widget));
    // A window realised while a modal dialog is open is put by the toolkit
    // into the dialog's window group and given a grab there, on top of the
    // dialog's, so every key typed into the dialog would go to that window
    // (Escape in the dialog would close the help window behind it). The
    // window therefore leaves that group again each time it is shown, its
    // widgets realised by then, which also drops that grab.
    g_signal_connect_after(widget, "map", G_CALLBACK(+[](GtkWidget* mapped, gpointer) {
                               MoveToOwnWindowGroup(GTK_WINDOW(mapped));
                           }),
                           nullptr);
}
