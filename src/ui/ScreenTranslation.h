#pragma once
// Every screen shows the current language through one call made when it is
// built, UiUtil::TranslateWindowTexts(window, dialogId, sub). The call
// remembers the screen and the program's own texts of its caption, its
// controls and the rows of its lists, so that the texts can be shown again
// in another language whenever the user picks one: every translation starts
// from the program's text, never from an earlier translation.
#include <string>
#include <vector>

class wxWindow;
class GridControl;

namespace ScreenTranslation {

// The ids a dialog's template gives the OK and Cancel buttons that the
// screen makes with the toolkit's standard ids.
struct TemplateButtons {
    int ok;
    int cancel;
};

// The screen font, then the caption (control 0) and every control by RID
// (sub, dialog, control id): labels of buttons and static texts, the rows
// of choice and list boxes. Controls inside unnamed panels and boxes count
// as the screen's own. Edits keep their contents. OK and Cancel go by
// TemplateControlId, or by `buttons` where the screen names its own.
void TranslateScreen(wxWindow* window, int dialogId, int sub = 0);
void TranslateScreen(wxWindow* window, int dialogId, TemplateButtons buttons, int sub = 0);

// A control whose text is the program's data, never a translated text (a
// version line, a web address): the screens it lies on leave its text as
// it is. Its RID stays its screen's, for the help.
void KeepOwnText(wxWindow* control);

// The id a control has in its dialog's template: the standard OK and
// Cancel ids map to the template's own for the dialogs listed here that
// make their buttons with them; every other id is its own.
int TemplateControlId(int dialogId, int controlId);

// The RID (sub, dialog, template id) under which the nearest translated
// screen holding `control` knows it; 0 when no translated screen holds it.
int ControlRID(const wxWindow* control);
// The RID (sub, dialog, 0) `window` itself was translated under; 0 when it
// is not a translated screen.
int ScreenRID(const wxWindow* window);

// The rows a list control is about to show, translated under the control's
// RID when the control lies on a translated screen (as they are
// otherwise). The rows are remembered for a later change of language.
std::vector<std::string> RowsForControl(wxWindow* control, const std::vector<std::string>& rows);

// The program's text of row `index` of a list control that shows `shown`
// there (`shown` itself when the control's rows were not translated).
std::string BaseOfRow(const wxWindow* control, int index, const std::string& shown);

// Shows every open screen in the language now in force.
void RetranslateAll();
// The number of screens open and remembered (tests).
int OpenScreenCount();

// The language's screen font on a window and its children; nothing while
// the language names none.
void ApplyScreenFont(wxWindow& window);
// The language's screen font on a grid's cells, as its translated header
// comes: nothing while the language names none or the machine lacks it.
void ApplyGridFace(GridControl& grid);

// Installs the screen font hook, the print font and the re-translation
// after every language load. Run once at start-up.
void InstallLanguageServices();

}  // namespace ScreenTranslation
