/*
 * Puts the channel editor pane into a resizable, scrolling dialog and makes its edits
 * all-or-nothing. EditChannel copies the document twice, lets the pane write into one copy while
 * Run blocks, and uses the other as the baseline for finding what changed. Escape, OK and Cancel
 * all end in Finish, whose code decides whether the changes reach the document.
 */
#include "channel/ChannelInfoDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "channel/ChannelEditor.h"
#include "image/ChannelOps.h"
#include "language/Language.h"
#include "ui/UiUtil.h"

namespace {

// An empty function means that no runner is installed, and Run then shows the dialog modally.
ChannelInfoDlg::ModalRunner& Runner() {
    static ChannelInfoDlg::ModalRunner runner;
    return runner;
}

constexpr const char* kHintText = "F2 for Next CH   F5 for Previous CH";

}  // namespace

ChannelInfoDlg::ChannelInfoDlg(wxWindow* parent, CloneImage& image, int channel)
    : AppDialog(parent, wxID_ANY, "Channel Information", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    content_ = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
    content_->SetScrollRate(8, 8);
    pane_ = new ChannelEditorPane(image, channel);
    pane_->CreatePane(content_, ChannelEditorPane::IDD);
    pane_->Move(0, 0);
    content_->SetVirtualSize(pane_->MinimumSize());

    const std::string hint = GetRIDText(HintRid);
    auto* hintText = new wxStaticText(this, IDC_HINT, wxString::FromUTF8(hint.empty() ? kHintText : hint));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(hintText, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    buttons->Add(new wxButton(this, IDC_HELP, "Help"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(content_, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND);
    SetSizer(column);
    TranslateTexts(IDD);

    // The content's full size is the largest the dialog grows to; it may be
    // made smaller down to 800 x 580, and the content scrolls.
    content_->SetMinClientSize(pane_->MinimumSize());
    // Measured while the content still carries its full size as a minimum. The next steps depend
    // on this order: once that minimum is dropped, the sizer would no longer report the full size.
    contentClient_ = column->GetMinSize();
    contentSize_ = GetBestSize();
    content_->SetMinSize(wxSize(-1, -1));
    // Taking the smaller value keeps the minimum from exceeding the maximum when the content
    // itself is under 800 x 580.
    const wxSize minimum(std::min(MinWidth, contentSize_.x), std::min(MinHeight, contentSize_.y));
    SetMinSize(minimum);
    SetMaxSize(contentSize_);
    SetSize(contentSize_);
    const wxRect work =
        wxDisplay(wxDisplay::GetFromWindow(parent ? parent : this) == wxNOT_FOUND
                      ? 0u
                      : static_cast<unsigned>(wxDisplay::GetFromWindow(parent ? parent : this)))
            .GetClientArea();
    // Both sides must be small: a work area of 800 x 600 gets the minimum size at its corner,
    // while 1024 x 600 keeps the content size.
    if (work.height < 601 && work.width < 801) {
        SetSize(work.x, work.y, MinWidth, MinHeight);
        KeepOwnPlacement();
    }

    // The hook sees a key before the focused control does, so F2 and F5 work from inside an edit
    // or a combo box.
    Bind(wxEVT_CHAR_HOOK, &ChannelInfoDlg::OnCharHook, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_OK); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_CANCEL); }, wxID_CANCEL);
    if (wxWindow* combo = pane_->FindWindow(ChannelEditor::Id::ChannelCombo)) combo->SetFocus();
}

ChannelInfoDlg::~ChannelInfoDlg() = default;

void ChannelInfoDlg::OnFramed(wxSize frame) {
    // The frame's size is added to the stored client size, not to the earlier total, so repeated
    // calls do not add up.
    contentSize_ = contentClient_ + frame;
    SetMaxSize(contentSize_);
}

// The focused edit is committed before the dialog ends, because its text may not be in the image
// yet. Cancel skips this; the pane's earlier writes went into the working copy, which EditChannel
// then drops.
void ChannelInfoDlg::Finish(int code) {
    // OK keeps what the focused edit holds.
    if (code == wxID_OK) pane_->CommitFocusedEdit();
    // EndModal is valid only in a modal loop; without one the code is just stored for whoever
    // drives the dialog.
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

bool ChannelInfoDlg::HandleKey(int keyCode, bool ctrl, wxWindow* focus) {
    if (keyCode == WXK_ESCAPE && !ctrl) {
        Finish(wxID_CANCEL);
        return true;
    }
    // Ctrl+C can arrive as the letter or as control character 3. Away from a combo box the key is
    // reported as unused, so an edit field can still do its own copy.
    if (ctrl && (keyCode == 'C' || keyCode == 3)) {
        // A combo box's text goes to the clipboard; nothing is discarded.
        if (auto* combo = dynamic_cast<wxChoice*>(focus)) {
            Clipboard::CopyText(this, combo->GetStringSelection().utf8_string());
            return true;
        }
        return false;
    }
    // Other Ctrl combinations are left alone, so Ctrl+F2 does not change the channel.
    if (ctrl) return false;
    switch (keyCode) {
        case WXK_F2:
            pane_->SelectNext();
            return true;
        case WXK_F5:
            pane_->SelectPrevious();
            return true;
        case WXK_F1:
            UiUtil::ShowHelpForFocus(this, IDD);
            return true;
        default:
            return false;
    }
}

void ChannelInfoDlg::OnCharHook(wxKeyEvent& event) {
    // Skip passes an unused key on to the focused control; without it, typing would not reach the
    // edits.
    if (!HandleKey(event.GetKeyCode(), event.ControlDown(), wxWindow::FindFocus())) event.Skip();
}

int ChannelInfoDlg::Run() {
    if (Runner()) return Runner()(*this);
    return ShowModal();
}

void ChannelInfoDlg::SetModalRunner(ModalRunner runner) {
    Runner() = std::move(runner);
}

bool ChannelInfoDlg::EditChannel(wxWindow* parent, CloneImage& document, int channel) {
    // The baseline must be taken before the dialog opens; comparing the copy with the live
    // document instead would undo a grid edit made meanwhile.
    const CloneImage opened = document;
    CloneImage copy = document;
    int result;
    {
        // The block destroys the dialog and its pane before the copy is compared.
        ChannelInfoDlg dialog(parent, copy, channel);
        result = dialog.Run();
    }
    if (result != wxID_OK) return false;
    // Only what the dialog changed: the document may have taken a grid edit
    // meanwhile.
    CloneImageOps::ApplyChanges(document, opened, copy);
    return true;
}
