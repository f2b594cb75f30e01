#pragma once
// The window of every radio-wide settings dialog: it builds the controls of
// each page of a SettingsDialogModel (sizers, the model's ids and captions),
// shows the model's state, and reports what the user does back to the page.
// A container holds its pages under tabs (control 1130). A page's lines
// stand in rows, its group boxes framing theirs; a page taller than the
// screen allows flows into columns, never breaking a group box.
//
// Its buttons are OK (1), Cancel (1096) and Help (2450). Escape cancels;
// Enter never confirms: on a combo box it opens the list, elsewhere it does
// nothing. F1 opens the help topic of the focused control, or the page's.
// OK first leaves the field being typed in (its page's correction, or its
// refusal, which keeps the dialog open), then runs the pages' checks and
// saves into the working copy; Cancel writes nothing. Closing keeps the window's "Position" under the dialog's section.
#include "ui/AppDialog.h"

#include <wx/font.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "image/CloneImage.h"
#include "settings/SettingsPage.h"

class wxFlexGridSizer;
class wxNotebook;
class wxSizer;
class wxSizerItem;
class wxStaticBox;
class wxPanel;

class SettingsDlg : public AppDialog {
  public:
    enum { IDC_OK = 1, IDC_TAB = Settings::TabControlId, IDC_CANCEL = 1096, IDC_HELP = 2450 };

    SettingsDlg(wxWindow* parent, std::unique_ptr<Settings::SettingsDialogModel> model, CloneImage& image);
    ~SettingsDlg() override;

    // Runs `model` modally on the working copy; true when it ended with OK.
    static bool Edit(wxWindow* parent, CloneImage& working,
                     std::unique_ptr<Settings::SettingsDialogModel> model);
    // Runs a dialog made by the caller modally; true when it ended with OK.
    static bool Run(SettingsDlg& dialog);
    // Called with every dialog Edit and Run show, before it is shown (the
    // dialogs' own buttons, tests).
    using Setup = std::function<void(SettingsDlg& dialog)>;
    static void SetSetup(Setup setup);

    // A button of a page other than OK, Cancel and Help.
    using ButtonHandler = std::function<void(SettingsDlg& dialog, Settings::SettingsPage& page)>;
    void SetButtonHandler(int controlId, ButtonHandler handler);

    Settings::SettingsDialogModel& Model() { return *model_; }
    CloneImage& Image() { return image_; }
    // The window of a page's control; null when the page has none. A page
    // not built yet is built first.
    wxWindow* Control(int controlId, std::size_t page = 0);
    wxNotebook* Tabs() const { return tabs_; }
    // The panel of a page, built.
    wxPanel* PagePanel(std::size_t page);
    // Builds every page not built yet, with the windows of its hidden
    // controls (a census of all controls).
    void BuildAllPages();

    // Shows the model's state in the controls.
    void ShowForm();
    // The first showing puts the focus on the first control at once.
    bool Show(bool show = true) override;
    // What the OK and Cancel buttons do.
    void Confirm();
    void CancelDialog();

  private:
    // Moves the focus to the first control of the first page unless the
    // user has reached another control.
    void FocusFirst();
    // Whether the focus is on none of the pages' controls: on nothing, the
    // dialog, its tabs or another window.
    bool FocusOffPage(wxWindow* focus) const;
    // Makes the controls of a page in its panel.
    void BuildPage(std::size_t index);
    // A page as it is built: its lines of cells, and the units (a lone line,
    // or a group box's lines) they flow into columns by.
    struct Cell;
    struct Line;
    struct Unit;
    // The windows of a page's lines, row by row of its layout, and the
    // group boxes that frame them.
    std::vector<Line> MakeLines(std::size_t index);
    // The cells of one row, filled up to the page's `columns`.
    std::vector<Cell> MakeCells(std::size_t index, const Settings::LayoutRow& row, int columns);
    // The cell of a caption or a control: its window, or a place kept for it
    // while the page hides it.
    Cell CellFor(std::size_t index, int id, bool caption);
    // Makes a control's window, kept in the page's Tab order.
    wxWindow* MakeKept(std::size_t index, const Settings::FormControl& control);
    wxWindow* Keep(std::size_t index, int id, wxWindow* window);
    // The page's lines as they flow into columns, with the room each takes.
    static std::vector<Unit> FlowUnits(const Settings::SettingsForm& form, const std::vector<Line>& lines);
    // Puts the lines in the columns `partOf` gives each unit; the page's sizer.
    wxSizer* PlaceLines(std::size_t index, const std::vector<Line>& lines, const std::vector<Unit>& units,
                        const std::vector<int>& partOf);
    // The grid a unit's lines go in: a group box's own, or the grid of the
    // lone lines before it. `inset`: how far the group box's frame moves it in.
    static wxFlexGridSizer* UnitGrid(wxSizer* column, wxStaticBox* group, int columns, int& inset);
    void PlaceCells(std::size_t index, const Line& line, wxFlexGridSizer* grid, int part, int inset);
    // A page other than the first, once, as it is first shown or asked for.
    void BuildLater(std::size_t index);
    // Lays a page out at no less than its own minimum.
    void FitPanel(std::size_t page);
    // Shows the model's state in a built page's controls; true when lines
    // were shown, hidden or widened.
    bool ShowPage(std::size_t page);
    // Shows the state of one control in its window, shown or hidden as
    // `visible` says; true when the page's lines changed.
    bool ShowControl(std::size_t page, const Settings::FormControl& control, wxWindow* window, bool visible);
    // The window of a control of a built page; null otherwise.
    wxWindow* Shown(int controlId, std::size_t page) const;
    // Records a window of a page and those inside it by id, as FindWindow
    // would find them.
    void AddWindows(std::size_t page, wxWindow* window);
    // Makes the window of a control the page hid as it was built, hidden, in
    // the cell kept for it; null when none waits under that id.
    wxWindow* MakeWaiting(int controlId, std::size_t page);
    // Gives the captions of each column of lines of a page one width.
    void AlignCaptions(std::size_t page);
    // What a group box's frame takes: across on each side, and down in all.
    static wxSize GroupFrame(wxStaticBox* group);
    // The height a page may take before its lines flow into another column.
    int MaxPageHeight() const;
    wxWindow* MakeWindow(wxWindow* panel, const Settings::FormControl& control);
    std::size_t PageOf(const wxWindow* window) const;
    // The sub-index of the dialog's own help topic.
    int DialogHelpSub() const;
    void OnChoice(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnCheck(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void ShowHelpForKey() override;
    void OnTabChanged();
    struct Field {
        std::size_t page;
        int id;
        bool operator==(const Field&) const = default;
    };
    // The page's rules for a field left, once; false when the page refused
    // its text.
    bool LeaveField(Field field);
    void Finish(int code);
    std::string ListText(const Settings::SettingsPage& page, int controlId, const std::string& text) const;

    std::unique_ptr<Settings::SettingsDialogModel> model_;
    CloneImage& image_;
    wxNotebook* tabs_ = nullptr;
    std::vector<wxPanel*> panels_;
    // Which pages have their controls, and those controls by id.
    std::vector<bool> built_;
    std::vector<std::map<int, wxWindow*>> windows_;
    // The texts each combo box lists now, to refill it only when they change.
    std::vector<std::map<int, std::vector<std::string>>> shown_;
    // The empty cells that show and hide with a control.
    std::vector<std::multimap<int, wxSizerItem*>> spacers_;
    // The cells kept, per page, for controls hidden as the page was built,
    // whose windows are made once they are shown or asked for.
    struct Waiting {
        wxSizerItem* item;
        wxSizer* sizer;
        bool caption;  // a line's caption, not a control
    };
    std::vector<std::map<int, Waiting>> waiting_;
    // A page's windows in the order they were made, the waiting ones null
    // until made: a window made later takes its place in the Tab order.
    std::vector<std::vector<std::pair<int, wxWindow*>>> made_;
    // The first cell of every line, per page: the column of lines it stands
    // in, and how far a group box's frame moves it in.
    struct CaptionCell {
        wxSizerItem* item;
        int part;
        int inset;
        // The caption's own size, and the text and font it was measured in.
        wxSize natural = wxDefaultSize;
        wxString label = {};
        wxFont font = {};
    };
    std::vector<std::vector<CaptionCell>> captionCells_;
    std::map<int, ButtonHandler> buttons_;
    // The edits the user has left whose pages have not yet run their rules.
    std::vector<Field> leaving_;
    bool showing_ = false;
    // The first page is being shown as the dialog is made: aligned and laid
    // out after.
    bool building_ = false;
};
