#pragma once
// AppDialog: the base of every dialog and tone or signalling window of the
// program. It owns what each of them needs alike:
// - Escape is Cancel, never OK: it presses the dialog's Cancel button,
//   whatever its id (the toolkit's, or the template's 1096); a dialog
//   without one closes as Cancel. The close box does the same. A dialog that
//   sets its escape id to wxID_NONE keeps Escape from doing anything. A grid
//   keeps Escape and Enter while its cell editor is open (they end that
//   cell's edit only).
// - Placement: the dialog opens centred on its parent (unless it keeps a
//   saved placement) and wholly inside the work area of the parent's
//   display, no larger than that work area, and wide enough for its title.
// - Texts: the dialog is translated once, by its template's id, OK, Cancel
//   and Help included wherever the dialog holds them.
// - Focus: a link never takes the first focus (Enter would open a web
//   browser instead of answering): the dialog's OK button takes it.
// - Help: F1 opens the focused control's topic (else the dialog's), the
//   Help ("?") button the dialog's; a dialog that names no topics has those
//   of the template its texts were translated under.
#include <wx/dialog.h>

#include "ui/ScreenTranslation.h"

class wxTopLevelWindow;

class AppDialog : public wxDialog {
  public:
    // The ids a template gives its Cancel and Help buttons.
    enum { TemplateCancel = 1096, TemplateHelp = 2450 };

    AppDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    // Made in two steps: wxDialog::Create follows.
    AppDialog();

    // The first showing places the dialog and settles what Escape presses.
    bool Show(bool show = true) override;

    // The id of the button Escape and the close box press: the escape id
    // the dialog set, else its Cancel button's; wxID_NONE without one.
    int CancelButtonId() const;

    // The rectangle `rect` takes inside `work`: no larger than it, moved in
    // where it sticks out.
    static wxRect KeepInside(wxRect rect, const wxRect& work);
    // The work area of the display the window (else the primary one) lies on.
    static wxRect WorkAreaOf(const wxWindow* window);
    // The width that lets the title bar show the whole title.
    int TitleRoom() const;

    // Keeps a window (the help window) usable while a modal dialog is open:
    // the dialog's grab holds the input of its own window group only.
    static void KeepOutOfModalGrab(wxTopLevelWindow& window);

  protected:
    // Shows the dialog's texts in the language in force, once; also names
    // the help topics of the dialog (sub, dialogId, control).
    void TranslateTexts(int dialogId, int sub = 0);
    void TranslateTexts(int dialogId, ScreenTranslation::TemplateButtons buttons, int sub = 0);
    // The help topics without translating (a dialog translated elsewhere).
    void SetHelpTopics(int dialogId, int sub = 0);
    // The dialog's own topic (sub, dialog id, 0): as named, else the
    // template the dialog's texts were translated under; dialog id 0 none.
    int HelpDialogId() const;
    int HelpSub() const;

    // The dialog has placed itself: the base keeps it on the work area only.
    void KeepOwnPlacement() { ownPlacement_ = true; }
    // The same where the settings section holds a saved position; without
    // one the dialog opens centred on its parent.
    void KeepSavedPlacement(const char* section);

    // Once, when the window manager has framed the shown dialog: `frame` is
    // what its title bar and borders add to the client size. A dialog whose
    // size limits count the frame sets them here.
    virtual void OnFramed(wxSize /*frame*/) {}

    // F1: the focused control's topic, else the dialog's.
    virtual void ShowHelpForKey();
    // The Help button: the dialog's topic.
    virtual void ShowHelpForButton();

  private:
    void BindKeys();
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void Place();
    void KeepLinkFromFirstFocus();
    void GrowToContents();
    void TranslateButtonsElsewhere(int dialogId, ScreenTranslation::TemplateButtons buttons, int sub);

    int helpDialog_ = 0;
    int helpSub_ = 0;
    bool translated_ = false;
    bool ownPlacement_ = false;
    bool placed_ = false;
    bool framed_ = false;
    // The client size placing wanted while the frame was not yet known.
    wxSize unframedWant_ = wxDefaultSize;
};
