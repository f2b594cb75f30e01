/*
 * Helpers the screens share on top of wxWidgets and GTK: filling, reading and clearing controls,
 * help on F1, popup menus, focus, sizes, menus, first display and the clipboard. List rows pass
 * through ScreenTranslation on the way in and are turned back into the program's text on the way
 * out, so values are found whatever language is shown. Help goes through the hooks in
 * UiHooks::Current(), and no help opens while openHelp is empty. Where wxWidgets has no call for
 * the need, the code works on the GTK widget behind the window and checks its type first.
 */
#include "ui/UiUtil.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/dataobj.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "image/ItemListLookup.h"
#include "language/Language.h"
#include "ui/GridControl.h"
#include "ui/GridLogic.h"
#include "ui/GridParts.h"
#include "ui/HelpKeys.h"
#include "ui/MessageService.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiHooks.h"

namespace UiHooks {
// One set for the whole process, made on the first call, so it can be filled at any point of
// start-up. A hook not yet installed is an empty function, which must be tested before it is
// called.
Hooks& Current() {
    static Hooks hooks;
    return hooks;
}
}  // namespace UiHooks

namespace {
// Bytes that are not valid UTF-8 give an empty string.
wxString Wx(std::string_view s) {
    return wxString::FromUTF8(s.data(), s.size());
}
std::string Utf8(const wxString& s) {
    return s.utf8_string();
}
// A null text counts as empty, so PlanComboFill can look at the first character without a test of
// its own.
const char* TextOf(const ST_DISPDATA& row) {
    return row.text ? row.text : "";
}
}  // namespace

namespace UiUtil {

// Rows without text are left out, so a row's place in the box can differ from its place in the
// table; values holds the value for each place in the box. With rows 0 "A", 1 "" and 2 "B" and the
// value 2, the texts are "A" and "B" and the selection is 1.
ComboFill PlanComboFill(ItemList list, std::int32_t value) {
    ComboFill fill;
    for (const auto& row : list) {
        if (row.value == ItemListEnd) break;
        if (*TextOf(row) == '\0') continue;
        if (row.value == value) fill.selection = static_cast<int>(fill.texts.size());
        fill.texts.emplace_back(TextOf(row));
        fill.values.push_back(row.value);
    }
    // A value that is not in the table, or whose row was left out, selects the first row. Only a
    // list with no rows at all stays without a selection.
    if (fill.selection < 0 && !fill.texts.empty()) fill.selection = 0;
    return fill;
}

void FillComboFromTable(wxItemContainer& combo, ItemList list, std::int32_t value) {
    const ComboFill fill = PlanComboFill(list, value);
    combo.Clear();
    // The selection was planned on the untranslated rows, so the translated ones must come back in
    // the same number and order. The cast goes sideways from the container half of the control to
    // its window half.
    for (const auto& t : ScreenTranslation::RowsForControl(dynamic_cast<wxWindow*>(&combo), fill.texts))
        combo.Append(Wx(t));
    if (fill.selection >= 0) combo.SetSelection(fill.selection);
}

// The text as shown, which may be a translation; GetComboValue is the way to the row's meaning.
std::string GetComboText(const wxItemContainer& combo) {
    const int sel = combo.GetSelection();
    return sel == wxNOT_FOUND ? std::string() : Utf8(combo.GetString(sel));
}

std::int32_t GetComboValue(const wxItemContainer& combo, ItemList list) {
    // A translated row is found by its program text.
    const std::string text = ScreenTranslation::BaseOfRow(dynamic_cast<const wxWindow*>(&combo),
                                                          combo.GetSelection(), GetComboText(combo));
    // With nothing selected the text is empty and the result is -1, without a search of the table.
    return text.empty() ? -1 : FindIdByName(list, text);
}

bool IsComboBox(const wxWindow* w) {
    return dynamic_cast<const wxComboBox*>(w) || dynamic_cast<const wxChoice*>(w);
}
bool IsComboControl(const wxWindow* w) {
    return IsComboBox(w);
}
bool IsEditControl(const wxWindow* w) {
    return dynamic_cast<const wxTextCtrl*>(w) != nullptr;
}
// True for the controls that hold an on or off state; a plain push button is not one of them.
bool IsButtonControl(const wxWindow* w) {
    return dynamic_cast<const wxCheckBox*>(w) || dynamic_cast<const wxRadioButton*>(w) ||
           dynamic_cast<const wxToggleButton*>(w);
}

void ClearControl(wxWindow* control) {
    if (!control) return;
    // On GTK a wxComboBox is also a wxChoice, so it has to be tested first: in the choice branch
    // its typed text would stay.
    if (auto* combo = dynamic_cast<wxComboBox*>(control)) {
        combo->SetSelection(wxNOT_FOUND);
        // ChangeValue, unlike SetValue, sends no text event, so clearing a screen does not run its
        // handlers for typing.
        if (!combo->HasFlag(wxCB_READONLY)) combo->ChangeValue(wxString());
    } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        choice->SetSelection(wxNOT_FOUND);
    } else if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
        text->ChangeValue(wxString());
    } else if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        check->SetValue(false);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        radio->SetValue(false);
    } else if (auto* toggle = dynamic_cast<wxToggleButton*>(control)) {
        toggle->SetValue(false);
    }
}

void ClearControls(wxWindow* dialog, std::span<const int> controlIds) {
    if (!dialog) return;
    // An id without a control gives null, which ClearControl passes over.
    for (int id : controlIds) ClearControl(dialog->FindWindow(id));
}

void SetDlgItemString(wxWindow* dialog, int controlId, std::string_view text) {
    wxWindow* w = dialog ? dialog->FindWindow(controlId) : nullptr;
    if (!w) return;
    // A text control gets the text as its contents, without a change event. Any other control gets
    // it as its label, where wxWidgets reads "&" as the mark of a shortcut letter.
    if (auto* t = dynamic_cast<wxTextCtrl*>(w))
        t->ChangeValue(Wx(text));
    else
        w->SetLabel(Wx(text));
}

void SetDlgItemInt(wxWindow* dialog, int controlId, int value) {
    SetDlgItemString(dialog, controlId, std::to_string(value));
}

void TranslateWindowTexts(wxWindow* window, int dialogId, int sub) {
    ScreenTranslation::TranslateScreen(window, dialogId, sub);
}

void TranslateWindowTexts(wxWindow* window, int dialogId, ScreenTranslation::TemplateButtons buttons,
                          int sub) {
    ScreenTranslation::TranslateScreen(window, dialogId, buttons, sub);
}

void ShowContextHelp(wxWindow* dialog, int dialogId, int sub) {
    if (!dialog) return;
    wxWindow* focus = wxWindow::FindFocus();
    // Help opens only while the dialog's control 2450 has the focus, and then for the dialog as a
    // whole (control 0).
    if (!focus || focus != dialog->FindWindow(2450)) return;
    const auto& hooks = UiHooks::Current();
    if (hooks.openHelp) hooks.openHelp(dialog, MakeRID(sub, dialogId, 0));
}

void ShowHelpForFocus(wxWindow* dialog, int dialogId, int sub) {
    if (!dialog) return;
    const auto& hooks = UiHooks::Current();
    // The topic follows the focused control here, unlike in ShowContextHelp. hasHelpTopic is
    // handed on as it is and may be empty.
    if (hooks.openHelp) hooks.openHelp(dialog, HelpKeys::RidForFocus(dialog, dialogId, sub, hooks.hasHelpTopic));
}

void OnF1(wxWindow& window, std::function<void()> help) {
    // The char hook comes before the focused control handles the key, so F1 works wherever the
    // focus lies in the window. Other keys, and F1 with a modifier, must be skipped or the
    // controls would never receive them; a plain F1 ends here.
    window.Bind(wxEVT_CHAR_HOOK, [help = std::move(help)](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_F1 || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        help();
    });
}

void SendHelpEventOnF1(wxWindow& window) {
    OnF1(window, [&window] {
        wxWindow* target = wxWindow::FindFocus();
        // With no focus, or with the focus outside this window, the window itself is asked for
        // help.
        if (!target || !window.IsDescendant(target)) target = &window;
        // A help event is a command event: what the focused control does not handle goes on to its
        // parents, so a handler on the screen hears it for all its controls.
        wxHelpEvent help(wxEVT_HELP, target->GetId(), wxDefaultPosition, wxHelpEvent::Origin_Keyboard);
        help.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(help);
    });
}

// Changes the size only; the position is set again as it was. A window of 200 by 100 with dx 10
// and dy -5 becomes 210 by 95.
void PlaceWindowRelative(wxWindow* window, wxWindow* /*parent*/, int dx, int dy) {
    if (!window) return;
    const wxRect r = window->GetRect();  // in the parent's client coordinates
    window->SetSize(r.x, r.y, r.width + dx, r.height + dy);
}

// The screen point for a menu opened without a mouse position, reckoned from the grid's top left
// corner with the design sizes of columns and rows. x stops at the grid's right edge: with the
// grid at 100, a width of 300 and a column sum of 450, x is 400.
wxPoint GridPopupPoint(const GridControl& grid) {
    const int colSum = GridLogic::SumVisiblePixels(
        grid.GetCol(), [&](int c) { return grid.IsColInView(c); },
        [&](int c) { return grid.GetColHidden(c); }, [&](int c) { return grid.GetDesignColWidth(c); });
    const int rowSum = GridLogic::SumVisiblePixels(
        grid.GetRow(), [&](int r) { return grid.IsRowInView(r); },
        [&](int r) { return grid.GetRowHidden(r); }, [&](int r) { return grid.GetDesignRowHeight(r); });
    const wxRect rect = grid.GetScreenRect();
    return wxPoint(rect.x + std::min(colSum, rect.width), rect.y + rowSum);
}

void TrackGridPopupMenu(wxMenu* menu, wxWindow* owner, int x, int y, const GridControl* grid) {
    if (!menu || !owner) return;
    wxPoint screen(x, y);
    // Only both values at -1 ask for the grid's own point; a single -1 is taken as a real screen
    // coordinate. Without a grid there is then no place to open the menu.
    if (x == -1 && y == -1) {
        if (!grid) return;
        screen = GridPopupPoint(*grid);
    }
    owner->PopupMenu(menu, owner->ScreenToClient(screen));
}

const wxBitmap& TickPicture() {
    // Drawn on the first call, which must come after the toolkit has started, and shared by every
    // later one.
    static const wxBitmap picture =
        GridParts::DrawCellPicture([](wxDC& dc) { GridParts::DrawCheckMark(dc, *wxBLACK); }, false);
    return picture;
}

// Works on a copy, so the caller's font keeps its face. When the new face cannot be used, the font
// passed in comes back instead of an invalid one.
wxFont WithFace(const wxFont& font, std::string_view face) {
    if (face.empty() || !font.IsOk()) return font;
    // The toolkit makes a font whose face is not installed invalid.
    wxFont changed = font;
    if (!changed.SetFaceName(Wx(face)) || !changed.IsOk()) return font;
    return changed;
}

void PrepareFirstShow(wxWindow& topLevel) {
    GtkWidget* widget = topLevel.GetHandle();
    // Works only before the window is realized; later calls change nothing.
    if (!widget || !GTK_IS_WINDOW(widget) || gtk_widget_get_realized(widget)) return;
    // The size asked for, without the frame; the toolkit keeps an allocation
    // that is not its 1 x 1 default and realizes the window at it.
    int width = 0, height = 0;
    gtk_window_get_size(GTK_WINDOW(widget), &width, &height);
    // At least 2 each way, so that the allocation cannot be taken for the 1 x 1 default.
    GtkAllocation allocation{0, 0, std::max(width, 2), std::max(height, 2)};
    gtk_widget_set_allocation(widget, &allocation);
}

namespace {
// GTK's own select_item. It must be saved before SelectItemOnScreen goes into a class, since that
// function calls it without a test.
void (*toolkitSelectItem)(GtkMenuShell*, GtkWidget*) = nullptr;

// GTK says a menu is on the screen by its being visible.
void SelectItemOnScreen(GtkMenuShell* shell, GtkWidget* item) {
    if (gtk_widget_get_visible(GTK_WIDGET(shell))) {
        toolkitSelectItem(shell, item);
        return;
    }
    // A drop-down of the bar that did not come up closes the bar again, as a
    // press on the bar's letter that came too early.
    GtkWidget* title = gtk_menu_get_attach_widget(GTK_MENU(shell));
    GtkWidget* bar = title ? gtk_widget_get_parent(title) : nullptr;
    if (bar && GTK_IS_MENU_BAR(bar)) gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar));
}

// The menu classes made so far copied the selection of their parent class
// (a choice's list is one); the later ones copy it from here.
void GuardSelection(GType type) {
    // Peeking gives null for a class not made yet; it will copy the new function when it is made.
    // A class with a select_item of its own keeps it.
    if (auto* menuClass = static_cast<GtkMenuShellClass*>(g_type_class_peek(type));
        menuClass && menuClass->select_item == toolkitSelectItem)
        menuClass->select_item = SelectItemOnScreen;
    guint count = 0;
    GType* children = g_type_children(type, &count);
    // Goes down through all derived types, since each made class holds its own copy of the
    // pointer.
    for (guint i = 0; i < count; ++i) GuardSelection(children[i]);
    g_free(children);
}
}  // namespace

void GuardMenusThatCannotOpen() {
    // Taking a reference makes the class if need be, so the peek in GuardSelection finds it.
    auto* menuClass = static_cast<GtkMenuShellClass*>(g_type_class_ref(GTK_TYPE_MENU));
    // Keeps a second call harmless: it would otherwise save SelectItemOnScreen as the toolkit's
    // function, which would then call itself without end.
    if (menuClass->select_item != SelectItemOnScreen) {
        toolkitSelectItem = menuClass->select_item;
        GuardSelection(GTK_TYPE_MENU);
    }
    g_type_class_unref(menuClass);
}

void FocusOnReturn(wxWindow& window) {
    wxWindow* top = wxGetTopLevelParent(&window);
    GtkWidget* topWidget = top ? top->GetHandle() : nullptr;
    GtkWidget* widget = window.GetConnectWidget();
    if (!topWidget || !GTK_IS_WINDOW(topWidget) || !widget || !gtk_widget_get_can_focus(widget)) return;
    GtkWindow* gtkTop = GTK_WINDOW(topWidget);
    // Set while the window is not active, the focus takes effect (and its
    // focus events come) when the window is activated.
    if (gtk_window_is_active(gtkTop) || gtk_window_get_focus(gtkTop)) return;
    gtk_window_set_focus(gtkTop, widget);
}

wxSize LeastToolkitSize(wxWindow& window) {
    GtkWidget* widget = window.GetHandle();
    if (!widget) return wxSize(0, 0);
    GtkRequisition least{0, 0};
    // Asks for the minimum size only; the natural size is not wanted, hence the null.
    gtk_widget_get_preferred_size(widget, &least, nullptr);
    return wxSize(least.width, least.height);
}

wxSize ScrollBarsLeast(wxWindow& window) {
    GtkWidget* widget = window.GetHandle();
    if (!widget || !GTK_IS_SCROLLED_WINDOW(widget)) return wxSize(0, 0);
    GtkWidget* vertical = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(widget));
    GtkWidget* horizontal = gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(widget));
    int verticalLength = 0, verticalThickness = 0, horizontalLength = 0, horizontalThickness = 0;
    if (vertical) {
        gtk_widget_get_preferred_height(vertical, &verticalLength, nullptr);
        gtk_widget_get_preferred_width(vertical, &verticalThickness, nullptr);
    }
    if (horizontal) {
        gtk_widget_get_preferred_width(horizontal, &horizontalLength, nullptr);
        gtk_widget_get_preferred_height(horizontal, &horizontalThickness, nullptr);
    }
    // Each direction needs the length of one bar plus the thickness of the other, which stands
    // across its end. With lengths of 40 and thicknesses of 12 the result is 52 by 52.
    return wxSize(horizontalLength + verticalThickness, verticalLength + horizontalThickness);
}

void KeepNoSelectionOnFocus(wxListBox& list) {
    // A list with a selection must keep it, and an empty one has no first row for the cursor.
    if (list.GetSelection() != wxNOT_FOUND || list.IsEmpty()) return;
    GtkWidget* scrolled = list.GetHandle();
    GtkWidget* tree = scrolled && GTK_IS_BIN(scrolled) ? gtk_bin_get_child(GTK_BIN(scrolled)) : nullptr;
    if (!tree || !GTK_IS_TREE_VIEW(tree)) return;
    // With a cursor row the list selects nothing as it takes the focus.
    GtkTreePath* first = gtk_tree_path_new_first();
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree), first, nullptr, FALSE);
    gtk_tree_path_free(first);
    // Has to come after the cursor is set, because setting the cursor also selects its row.
    gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree)));
}

namespace {
void NoButtonFocus(GtkWidget* widget, gpointer) {
    if (GTK_IS_BUTTON(widget)) gtk_widget_set_can_focus(widget, FALSE);
    // forall, unlike foreach, also visits the internal children of a container, such as the arrow
    // button inside a combo box.
    if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), NoButtonFocus, nullptr);
}
}  // namespace

void OneTabStop(wxComboBox& box) {
    if (GtkWidget* widget = box.GetHandle(); widget && GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), NoButtonFocus, nullptr);
}

// GTK ignores a new size or place for a widget that is not visible. For the life of this object
// the hidden children count as visible to GTK but stay off the screen, so they can be moved. The
// children must outlive the object, which keeps bare pointers to them.
HiddenChildrenMovable::HiddenChildrenMovable(std::initializer_list<wxWindow*> windows) {
    for (wxWindow* window : windows) {
        if (!window) continue;
        for (wxWindow* child : window->GetChildren()) {
            GtkWidget* widget = child->GetHandle();
            if (!widget || child->IsTopLevel() || gtk_widget_get_visible(widget)) continue;
            // Not a child of the screen: shown, it is not mapped.
            gtk_widget_set_child_visible(widget, FALSE);
            gtk_widget_show(widget);
            lent_.push_back(widget);
        }
    }
}

HiddenChildrenMovable::~HiddenChildrenMovable() {
    for (void* lent : lent_) {
        auto* widget = static_cast<GtkWidget*>(lent);
        // The reverse order of the constructor, for the same reason: hidden first, then allowed on
        // the screen again.
        gtk_widget_hide(widget);
        gtk_widget_set_child_visible(widget, TRUE);
    }
}

std::optional<std::string> SavePathWithExtension(const std::string& chosen, const std::string& extension) {
    std::filesystem::path path(chosen);
    // A name with any extension is returned as chosen, with no question asked here.
    if (!path.extension().empty()) return chosen;
    // The extension must bring its own dot: "plan" and ".txt" give "plan.txt".
    path += extension;
    std::error_code ec;
    // With the error code, a failed check throws nothing and counts as no such file. Any answer
    // but Yes gives no path.
    if (std::filesystem::exists(path, ec) &&
        ShowMessage(path.string() + " already exists.\nDo you want to replace it?", {},
                    MsgStyle::YesNo | MsgStyle::IconWarning) != MsgAnswer::Yes)
        return std::nullopt;
    return path.string();
}

namespace {

// Waits for a top-level window to be mapped and activated, then runs its
// action once, after the window's own handlers of the activation.
class OnScreenWatch : public wxEvtHandler {
  public:
    OnScreenWatch(wxTopLevelWindow& window, std::function<void()> action)
        : window_(&window), action_(std::move(action)) {
        window.Bind(wxEVT_ACTIVATE, &OnScreenWatch::OnActivate, this);
        window.Bind(wxEVT_DESTROY, &OnScreenWatch::OnDestroy, this);
        fallback_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Run(); });
        GtkWidget* widget = window.GetHandle();
        // A window already mapped would send no map event to wait for, so its state is read at
        // once.
        if (widget && gtk_widget_get_mapped(widget))
            Mapped();
        else if (widget)
            mapHandler_ = g_signal_connect(widget, "map-event", G_CALLBACK(&OnScreenWatch::OnMapEvent), this);
    }

  private:
    // A window manager that gives a new window the keyboard does so as it
    // maps it; under one that does not, the action would otherwise wait
    // until the user clicks the window.
    static constexpr int kNoActivationMs = 1000;

    static gboolean OnMapEvent(GtkWidget*, GdkEvent*, OnScreenWatch* watch) {
        watch->Mapped();
        // FALSE lets the other handlers of the event run too.
        return FALSE;
    }
    void Mapped() {
        mapped_ = true;
        // The activation may have come before the mapping, when OnActivate did not act on it, so
        // it is looked up here.
        if (window_->IsActive())
            Run();
        else
            fallback_.StartOnce(kNoActivationMs);
    }
    void OnActivate(wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive() && mapped_) Run();
    }
    void OnDestroy(wxWindowDestroyEvent& event) {
        event.Skip();
        // Destroy events of child windows travel up to this one, so the sender must be compared.
        if (event.GetEventObject() == window_) Finish();
    }
    void Run() {
        if (!window_) return;
        // Queued on the window, so it runs after the current event's handlers. Finish then clears
        // window_, and a later activation or timer finds nothing left to run.
        window_->CallAfter(std::move(action_));
        Finish();
    }
    // Lets go of the window at once; the watch itself goes once the event
    // being handled is done with it.
    void Finish() {
        if (!window_) return;
        fallback_.Stop();
        if (mapHandler_) g_signal_handler_disconnect(window_->GetHandle(), mapHandler_);
        window_->Unbind(wxEVT_ACTIVATE, &OnScreenWatch::OnActivate, this);
        window_->Unbind(wxEVT_DESTROY, &OnScreenWatch::OnDestroy, this);
        window_ = nullptr;
        wxTheApp->ScheduleForDestruction(this);
    }

    wxTopLevelWindow* window_;
    std::function<void()> action_;
    wxTimer fallback_;
    gulong mapHandler_ = 0;
    bool mapped_ = false;
};

}  // namespace

void WhenOnScreen(wxTopLevelWindow& window, std::function<void()> action) {
    // The watch owns itself and goes through Finish, either after queuing the action or when the
    // window is destroyed first, in which case the action never runs.
    new OnScreenWatch(window, std::move(action));
}

void StartFontSetup() {
    // Pango makes its default font map at the first request and keeps it, so the work is done here
    // rather than at the first text. The map belongs to Pango and must not be released.
    pango_cairo_font_map_get_default();
}

LockKeys LockKeyState() {
    GdkDisplay* display = gdk_display_get_default();
    GdkKeymap* keymap = display ? gdk_keymap_get_for_display(display) : nullptr;
    // Without a display or keymap all three locks read as off.
    if (!keymap) return {};
    return {gdk_keymap_get_caps_lock_state(keymap) != FALSE, gdk_keymap_get_num_lock_state(keymap) != FALSE,
            gdk_keymap_get_scroll_lock_state(keymap) != FALSE};
}

}  // namespace UiUtil

namespace Clipboard {

bool CopyText(wxWindow* /*owner*/, std::string_view text) {
    wxClipboardLocker lock;
    if (!lock) return false;
    wxTheClipboard->Clear();
    // The clipboard takes ownership of the data object, so it is not deleted here. The locker
    // closes the clipboard on every way out.
    return wxTheClipboard->SetData(new wxTextDataObject(Wx(text)));
}

// An empty result can mean a clipboard that would not open, one without text, or an empty text;
// the caller cannot tell them apart.
std::string PasteText(wxWindow* /*owner*/) {
    wxClipboardLocker lock;
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return {};
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return {};
    return Utf8(data.GetText());
}

}  // namespace Clipboard
