// The hidden holder window in which screens create their windows for
// printing, and what the printout reads of those windows.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/weakref.h>

#include "ui/PaneFramework.h"
#include "ui/PrintableScreen.h"

namespace {

// Never shown, and never the reason the program keeps running.
class PrintHolderFrame : public wxFrame {
  public:
    PrintHolderFrame()
        : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(0, 0), wxDEFAULT_FRAME_STYLE) {}
    bool ShouldPreventAppExit() const override { return false; }
};

wxWeakRef<wxFrame>& Holder() {
    static wxWeakRef<wxFrame> holder;
    return holder;
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

}  // namespace

wxWindow* PrintHolderWindow() {
    wxWeakRef<wxFrame>& holder = Holder();
    if (!holder) holder = new PrintHolderFrame;
    return holder.get();
}

bool PrintHolderExists() {
    return Holder().get() != nullptr;
}

bool PrintableScreen::IsDialog() const {
    wxWindow* window = PrintWindow();
    return window && (dynamic_cast<wxDialog*>(window) || dynamic_cast<PaneBaseDlg*>(window));
}

bool PrintableScreen::IsView() const {
    return PrintWindow() && !IsDialog();
}

std::string PrintableScreen::WindowText() const {
    wxWindow* window = PrintWindow();
    return window ? Utf8(window->GetLabel()) : std::string{};
}

// dynamic_cast, not wxDynamicCast: that macro static_casts the pointer to the
// asked type before it checks the type, undefined when the control is another kind.
PrintControl PrintableScreen::ControlForPrint(int controlId) const {
    PrintControl control;
    wxWindow* window = PrintWindow();
    wxWindow* item = window ? window->FindWindow(controlId) : nullptr;
    if (!item) return control;
    control.exists = true;
    if (auto* box = dynamic_cast<wxCheckBox*>(item)) {
        control.checkBox = true;
        control.checked = box->Get3StateValue() == wxCHK_CHECKED;
    } else if (auto* toggle = dynamic_cast<wxToggleButton*>(item)) {
        control.checkBox = true;
        control.checked = toggle->GetValue();
    } else if (auto* combo = dynamic_cast<wxComboBox*>(item)) {
        control.text = Utf8(combo->GetValue());
    } else if (auto* choice = dynamic_cast<wxChoice*>(item)) {
        control.text = Utf8(choice->GetStringSelection());
    } else if (auto* edit = dynamic_cast<wxTextCtrl*>(item)) {
        control.text = Utf8(edit->GetValue());
    } else {
        control.text = Utf8(item->GetLabel());
    }
    return control;
}

// Screens without a window of their own print from the image alone.
bool PrintableScreen::CreateForPrint() {
    return false;
}
