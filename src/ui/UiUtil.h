#pragma once
// The toolbox every settings dialog and pane uses: combo boxes filled from
// item lists, clearing controls, translating window texts, context help, the
// grid's popup menu, and the clipboard.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "image/ItemList.h"
#include "ui/ScreenTranslation.h"

class wxItemContainer;
class wxMenu;
class wxPoint;
class wxSize;
class wxComboBox;
class wxListBox;
class wxWindow;
class wxTopLevelWindow;
class GridControl;

class wxBitmap;
class wxFont;

namespace UiUtil {

// ---- item lists and combo boxes --------------------------------------------

// What FillComboFromTable puts into a box: the non-empty texts of the rows up
// to the end row, and the position to select: the last listed row with the
// value, else the first item; -1 for an empty box.
struct ComboFill {
    std::vector<std::string> texts;
    std::vector<std::int32_t> values;
    int selection = -1;
};
ComboFill PlanComboFill(ItemList list, std::int32_t value);

void FillComboFromTable(wxItemContainer& combo, ItemList list, std::int32_t value);
// The selected item's text, "" when nothing is selected.
std::string GetComboText(const wxItemContainer& combo);
// The list value of the selected text, -1 when nothing is selected or the
// text is in no row.
std::int32_t GetComboValue(const wxItemContainer& combo, ItemList list);

// ---- controls ---------------------------------------------------------------

bool IsComboBox(const wxWindow* window);
bool IsComboControl(const wxWindow* window);
bool IsEditControl(const wxWindow* window);
bool IsButtonControl(const wxWindow* window);

// A combo box loses its selection, an edit its text, a check or radio button
// its check; other windows are left alone.
void ClearControl(wxWindow* control);
void ClearControls(wxWindow* dialog, std::span<const int> controlIds);

void SetDlgItemString(wxWindow* dialog, int controlId, std::string_view text);
void SetDlgItemInt(wxWindow* dialog, int controlId, int value);

// ---- texts and help -----------------------------------------------------------

// The screen font, then the window's own text by RID (dialog, 0, sub) and each
// direct child's (id above 0) by RID (dialog, child id, sub); texts the
// language lacks stay as they are. Edits and combo boxes keep their contents.
void TranslateWindowTexts(wxWindow* window, int dialogId, int sub = 0);
// The same for a screen that makes its OK and Cancel with the toolkit's ids
// where its template has `buttons`.
void TranslateWindowTexts(wxWindow* window, int dialogId, ScreenTranslation::TemplateButtons buttons,
                          int sub = 0);
// Opens the dialog's topic (sub, dialog, 0), only when the focus is on its
// Help button (2450).
void ShowContextHelp(wxWindow* dialog, int dialogId, int sub = 0);
// Opens the focused control's topic when it has one (as HelpKeys::RidForFocus
// picks it: a grid's by its current cell), else the dialog's (sub, dialog, 0).
void ShowHelpForFocus(wxWindow* dialog, int dialogId, int sub = 0);
// F1 without modifiers anywhere inside `window` runs `help`. GTK sends no
// help event for F1, so a dialog asks for its topic through this.
void OnF1(wxWindow& window, std::function<void()> help);
// F1 inside `window` sends a help event to the focused control (or to the
// window), from where it travels up through the parents, so the help
// handlers of panes and controls answer it.
void SendHelpEventOnF1(wxWindow& window);

// ---- windows ------------------------------------------------------------------

// Enlarges `window` by (dx, dy), its top-left corner kept.
void PlaceWindowRelative(wxWindow* window, wxWindow* parent, int dx, int dy);

// The screen point of the lower right corner of the grid's current cell: the
// point of a popup menu asked for from the keyboard.
wxPoint GridPopupPoint(const GridControl& grid);
// Shows `menu` at the screen point (x, y), or, when both are -1, at the
// grid's current cell.
void TrackGridPopupMenu(wxMenu* menu, wxWindow* owner, int x, int y, const GridControl* grid);

// The 12 x 12 tick the grids draw in a ticked cell, made once.
const wxBitmap& TickPicture();

// `font` in the face `face` when this machine has that face; else `font`
// as it is. A language file may name a face the machine lacks: its texts
// then show in the system's face instead of in no font at all.
wxFont WithFace(const wxFont& font, std::string_view face);

// Gives a top-level window that was never shown the size it will be shown
// at, before its first Show. The toolkit first makes the window 2 x 1 pixels
// while it learns the size of the window manager's frame, and a tool bar or
// menu bar laid out at that width makes GTK complain.
void PrepareFirstShow(wxWindow& topLevel);

// A menu GTK could not put on the screen gets no entry selected. GTK opens a
// menu (a drop-down of the menu bar from the keyboard, a choice's list) by
// showing it and then selecting an entry, without looking whether it came up:
// it does not while another program holds the pointer (a drag elsewhere, a
// window manager slow to let a click go), and an entry selected in a menu that
// is not on the screen gives that menu GTK's grab: GTK complains, and every
// key and click after goes to the menu, so the window takes no input any more.
// A drop-down of the bar that did not come up closes the bar again. Once, as
// the toolkit starts.
void GuardMenusThatCannotOpen();

// The smallest size GTK can lay `window` out at: a window with scroll bars
// needs room for both bars, and below that GTK complains at every layout.
wxSize LeastToolkitSize(wxWindow& window);

// The least length GTK draws each scroll bar of `window` at, with the other
// bar's thickness: x for the horizontal bar, y for the vertical one (0 for a
// window without scroll bars). Shown in less, a bar makes GTK complain.
wxSize ScrollBarsLeast(wxWindow& window);

// Makes `window` the one that takes the keyboard when its top-level window
// is next made active, where that window is not active now and GTK holds no
// focus for it: a focused control hidden while another window had the
// keyboard (a grid's editor, whose edit the other window ended) leaves it
// to nothing, and back in the window the keys would go nowhere.
void FocusOnReturn(wxWindow& window);

// A single-choice list with no row selected stays so when it takes the
// keyboard: the toolkit's list otherwise selects its first row then, and an
// OK that follows would store a value the user never chose.
void KeepNoSelectionOnFocus(wxListBox& list);

// A box that takes typed text and opens a list (wxComboBox) is one Tab stop,
// its text: GTK makes its arrow a stop of its own, where the toolkit hears
// of no focus, so F1 there answered for the window, not for the box. The
// arrow still opens the list by a click, and Alt+Down does from the text.
void OneTabStop(wxComboBox& box);

// The toolkit moves every child of a window it scrolls, the hidden ones too,
// and GTK raises a critical for each hidden one (a grid editor's control
// between edits). While this lives, the hidden children of the windows count
// as shown to GTK, though they are never put on the screen.
class HiddenChildrenMovable {
  public:
    explicit HiddenChildrenMovable(std::initializer_list<wxWindow*> windows);
    ~HiddenChildrenMovable();
    HiddenChildrenMovable(const HiddenChildrenMovable&) = delete;
    HiddenChildrenMovable& operator=(const HiddenChildrenMovable&) = delete;

  private:
    std::vector<void*> lent_;
};

// The path a save dialog gave, with `extension` (".PDX") added when the
// name typed has none. The dialog asked before replacing the name as typed
// only: when the name with the extension exists, the user is asked the
// same question; nothing when the answer is not Yes.
std::optional<std::string> SavePathWithExtension(const std::string& chosen, const std::string& extension);

// Runs `action` once `window` is on screen and holds the keyboard (or a
// moment after it is on screen, when the window manager gives new windows
// no keyboard). A box shown before that is stacked under the window by the
// window manager that maps the window after it. Nothing runs when the
// window goes first.
void WhenOnScreen(wxTopLevelWindow& window, std::function<void()> action);

// Makes the toolkit's font map now: it reads the system's font configuration
// on a thread of its own, which then runs while the program's first windows
// are built instead of when the first text is measured.
void StartFontSetup();

// Whether Caps Lock, Num Lock and Scroll Lock are on, as the toolkit last
// heard from the display: it follows the keyboard's state as it changes, so
// asking costs no round trip to the display server (asking the server, at
// every idle moment of the main window, made each one wait for the server).
struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};
LockKeys LockKeyState();

}  // namespace UiUtil

namespace Clipboard {
// Places `text` on the clipboard as plain text; false when the clipboard
// cannot be opened.
bool CopyText(wxWindow* owner, std::string_view text);
// The clipboard's plain text, "" when there is none.
std::string PasteText(wxWindow* owner);
}  // namespace Clipboard
