#include "settings/SettingsDlg.h"

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/containr.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <utility>

#include "image/ImageHost.h"
#include "language/Language.h"
#include "ui/FieldEdit.h"
#include "ui/ListChoice.h"
#include "ui/TabStops.h"
#include "ui/UiUtil.h"
#include "ui/WindowPlacement.h"

using namespace Settings;

namespace {

SettingsDlg::Setup& SetupHook() {
    static SettingsDlg::Setup setup;
    return setup;
}

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// The width of a list, unless its longest row needs more.
constexpr int kListWidth = 170;
// The room between lines, and between a group box's frame and its lines.
constexpr int kLineGap = 4, kGroupPad = 4;

// A line's caption. GetFont of a window without a font of its own makes a new
// GTK label to read the theme's font each time it is asked; the font the
// caption was given, if any, is read here without that.
class Caption : public wxStaticText {
  public:
    using wxStaticText::wxStaticText;
    const wxFont& OwnFont() const { return m_font; }
};

Caption* MakeCaption(wxWindow* panel, int id, const FormControl* control) {
    return new Caption(panel, id, Wx(control ? control->caption : std::string{}));
}

}  // namespace

SettingsDlg::SettingsDlg(wxWindow* parent, std::unique_ptr<SettingsDialogModel> model, CloneImage& image)
    : AppDialog(parent, wxID_ANY, Wx(model->Spec().caption), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | (model->Spec().resizable ? wxRESIZE_BORDER : 0)),
      model_(std::move(model)),
      image_(image) {
    model_->Open(image_, Host().ServiceMode());
    const DialogSpec& spec = model_->Spec();
    shown_.resize(model_->PageCount());
    spacers_.resize(model_->PageCount());
    captionCells_.resize(model_->PageCount());
    windows_.resize(model_->PageCount());
    waiting_.resize(model_->PageCount());
    made_.resize(model_->PageCount());

    auto* top = new wxBoxSizer(wxVERTICAL);
    built_.assign(model_->PageCount(), false);
    if (spec.container) {
        // Only the first page is built as the dialog opens; each other page
        // is built as its tab is chosen, or when its controls are asked for.
        tabs_ = new wxNotebook(this, IDC_TAB);
        for (std::size_t i = 0; i < model_->PageCount(); ++i) {
            panels_.push_back(new HoldsControlsOnly<wxPanel>(tabs_, wxID_ANY));
            std::string label = model_->Page(i).TabLabel();
            std::string translated;
            if (LangTable::LookupRID(MakeRID(0, spec.idd, IDC_TAB), label, translated)) label = translated;
            tabs_->AddPage(panels_[i], Wx(label), i == 0);
        }
        // The first page's controls are made once it is under its tab: made
        // before, GTK works out the look of every one of them again when the
        // page moves there. The focus the tab gave the page goes on to its
        // first control, as it would have from a page built already.
        if (!panels_.empty()) {
            BuildPage(0);
            wxSetFocusToChild(panels_[0], nullptr);
        }
        top->Add(tabs_, 1, wxEXPAND | wxALL, 8);
        tabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
            if (event.GetSelection() >= 0) BuildLater(static_cast<std::size_t>(event.GetSelection()));
            event.Skip();
        });
        tabs_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
            if (event.GetSelection() >= 0) BuildLater(static_cast<std::size_t>(event.GetSelection()));
            OnTabChanged();
            event.Skip();
        });
    } else {
        panels_.push_back(new HoldsControlsOnly<wxPanel>(this, wxID_ANY));
        BuildPage(0);
        top->Add(panels_[0], 1, wxEXPAND | wxALL, 8);
    }
    if (!panels_.empty()) built_[0] = true;

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, IDC_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, IDC_CANCEL, "Cancel"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, IDC_HELP, "Help"), 0);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(top);

    // No button is the default, so Enter presses none.
    SetAffirmativeId(wxID_NONE);
    Bind(wxEVT_BUTTON, &SettingsDlg::OnButton, this);
    Bind(wxEVT_CHAR_HOOK, &SettingsDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CancelDialog(); });

    SetHelpTopics(spec.idd, DialogHelpSub());
    TranslateTexts(spec.idd);
    if (!panels_.empty()) {
        UiUtil::TranslateWindowTexts(panels_[0], model_->Page(0).Idd());
        // Captions are aligned and the page laid out below, once.
        building_ = true;
        ShowForm();
        building_ = false;
        AlignCaptions(0);
    }
    top->SetSizeHints(this);
    // GTK sizes a tab page only as it shows it; laid out now at no less
    // than its own minimum, its controls never come up squeezed below the
    // size of their translated texts.
    if (tabs_) FitPanel(0);
    // The focus starts on the first control of the first page, not on the
    // tabs, so typing reaches a setting at once. A list takes the focus only
    // on the screen, and the window manager's first activation would give it
    // back to the tabs.
    // Only a focus still on the tabs or nowhere is moved: a control the user
    // reached in the meantime keeps it.
    CallAfter([this] { FocusFirst(); });
    Bind(wxEVT_ACTIVATE, [this, first = true](wxActivateEvent& event) mutable {
        event.Skip();
        if (!first || !event.GetActive()) return;
        first = false;
        CallAfter([this] { FocusFirst(); });
    });
}

bool SettingsDlg::FocusOffPage(wxWindow* focus) const {
    return !focus || focus == this || focus == tabs_ || !IsDescendant(focus);
}

void SettingsDlg::FocusFirst() {
    // A page whose every control is disabled (in normal mode) leaves the
    // focus where it is, on the tabs: the page itself shows no focus.
    if (FocusOffPage(wxWindow::FindFocus())) wxSetFocusToChild(panels_[0], nullptr);
}

bool SettingsDlg::Show(bool show) {
    const bool first = show && !IsShown();
    const bool shown = AppDialog::Show(show);
    if (!first || !shown || panels_.empty()) return shown;
    // On the screen now, the first control takes the focus in GTK too,
    // before the window manager activates the window. GTK has focused the
    // tabs meanwhile, and their look changing as they took and then lost the
    // focus had it work out again that of every control on the page.
    wxWindow* focus = wxWindow::FindFocus();
    if (FocusOffPage(focus) || !focus->IsEnabled() || !focus->IsShown()) {
        wxSetFocusToChild(panels_[0], nullptr);
    } else if (GtkWidget* widget = focus->GetHandle()) {
        // The window reports the focus there already and would do nothing
        // more: GTK is told.
        if (gtk_widget_get_can_focus(widget))
            gtk_widget_grab_focus(widget);
        else
            gtk_widget_child_focus(widget, GTK_DIR_TAB_FORWARD);
    }
    return shown;
}

SettingsDlg::~SettingsDlg() = default;

bool SettingsDlg::Edit(wxWindow* parent, CloneImage& working, std::unique_ptr<SettingsDialogModel> model) {
    SettingsDlg dialog(parent, std::move(model), working);
    return Run(dialog);
}

bool SettingsDlg::Run(SettingsDlg& dialog) {
    if (SetupHook()) SetupHook()(dialog);
    return dialog.ShowModal() == wxID_OK;
}

void SettingsDlg::SetSetup(Setup setup) {
    SetupHook() = std::move(setup);
}

void SettingsDlg::SetButtonHandler(int controlId, ButtonHandler handler) {
    buttons_[controlId] = std::move(handler);
}

wxWindow* SettingsDlg::MakeWindow(wxWindow* panel, const FormControl& control) {
    switch (control.kind) {
        case ControlKind::Combo: {
            // A list to choose from, closed: one Tab stop and no caret, as
            // there is no text to type.
            auto* combo = new ListChoice(panel, control.id, wxSize(kListWidth, -1));
            combo->Bind(wxEVT_CHOICE, &SettingsDlg::OnChoice, this);
            combo->Bind(wxEVT_SET_FOCUS, [this, combo](wxFocusEvent& event) {
                event.Skip();
                if (showing_) return;
                SettingsForm& form = model_->Page(PageOf(combo)).Form();
                const unsigned revision = form.Revision();
                model_->Page(PageOf(combo)).Entered(combo->GetId());
                if (form.Revision() != revision) ShowForm();
            });
            return combo;
        }
        case ControlKind::Edit: {
            FieldEdit* edit = CreateEditForSpec(panel, control.spec, wxDefaultPosition, wxSize(170, -1));
            if (!control.format.empty()) {
                if (auto* frequency = dynamic_cast<MhzFrequencyEdit*>(edit))
                    frequency->SetEditConfig(control.spec, control.format.c_str());
                else if (auto* number = dynamic_cast<DecimalEdit*>(edit))
                    number->SetEditConfig(control.spec, control.format.c_str());
            }
            edit->SetSigned(control.signedText);
            edit->Bind(wxEVT_TEXT, &SettingsDlg::OnText, this);
            edit->Bind(wxEVT_KILL_FOCUS, [this, edit](wxFocusEvent& event) {
                event.Skip();
                // After the edit's own correction of the text, unless OK
                // has left the field first.
                const Field field{PageOf(edit), edit->GetId()};
                if (std::find(leaving_.begin(), leaving_.end(), field) == leaving_.end()) leaving_.push_back(field);
                CallAfter([this, field] { LeaveField(field); });
            });
            return edit;
        }
        case ControlKind::Check: {
            auto* check = new wxCheckBox(panel, control.id, Wx(control.caption));
            check->Bind(wxEVT_CHECKBOX, &SettingsDlg::OnCheck, this);
            return check;
        }
        case ControlKind::Button:
            return new wxButton(panel, control.id, Wx(control.caption));
        case ControlKind::Label:
        case ControlKind::Group:  // a group box frames lines, never a cell
            break;
    }
    return new wxStaticText(panel, control.id, Wx(control.caption));
}

// A cell of a line: a window, or an empty cell that shows and hides with
// the window of control `owner`, so that a hidden row leaves no gap.
struct SettingsDlg::Cell {
    wxWindow* window = nullptr;
    int owner = 0;
    wxSizer* boxes = nullptr;  // a row of check boxes in one cell
    int waiting = 0;           // a hidden control whose window waits
    bool caption = false;
};

struct SettingsDlg::Line {
    std::vector<Cell> cells;
    wxStaticBox* group = nullptr;  // the group box the line stands in
};

// The lines in the order they flow: a lone line, or a group box's lines.
struct SettingsDlg::Unit {
    std::size_t first, count;
    int height = 0;
    bool shown = false;
};

void SettingsDlg::BuildPage(std::size_t index) {
    const std::vector<Line> lines = MakeLines(index);
    // A page taller than the screen allows flows on into further columns,
    // so that the dialog and its buttons stay on the screen. It flows by
    // whole lines, and a group box goes whole into one column; the columns
    // take even shares of the height.
    const std::vector<Unit> units = FlowUnits(model_->Page(index).Form(), lines);
    std::vector<int> heights;
    for (const Unit& unit : units) heights.push_back(unit.shown ? unit.height : 0);
    wxSizer* box = PlaceLines(index, lines, units, FlowIntoColumns(heights, MaxPageHeight()));
    // The empty cells that go with a waiting control are as hidden as it is.
    auto& spacers = spacers_[index];
    for (const auto& [id, waiting] : waiting_[index]) {
        const auto [first, last] = spacers.equal_range(id);
        for (auto spacer = first; spacer != last; ++spacer) spacer->second->Show(false);
    }
    panels_[index]->SetSizer(box);
    AddWindows(index, panels_[index]);
}

std::vector<SettingsDlg::Line> SettingsDlg::MakeLines(std::size_t index) {
    const SettingsPage& page = model_->Page(index);
    const int columns = page.Columns();
    std::vector<Line> lines;
    std::map<int, wxStaticBox*> groups;
    for (const LayoutRow& row : page.Layout()) {
        Line& line = lines.emplace_back();
        if (row.group) {
            // Made before the lines it frames: beneath them, and no Tab stop
            // of its own between them.
            wxStaticBox*& box = groups[row.group];
            if (!box) {
                const FormControl* group = page.Form().Find(row.group);
                box = new wxStaticBox(panels_[index], row.group, Wx(group ? group->caption : std::string{}));
                Keep(index, row.group, box);
            }
            line.group = box;
        }
        line.cells = MakeCells(index, row, columns);
    }
    return lines;
}

std::vector<SettingsDlg::Cell> SettingsDlg::MakeCells(std::size_t index, const LayoutRow& row, int columns) {
    const SettingsForm& form = model_->Page(index).Form();
    std::vector<Cell> cells;
    const FormControl* control = row.controlId ? form.Find(row.controlId) : nullptr;
    // A line of check boxes only keeps them together in its control's
    // cell, whatever the width of that column on the other lines. Their
    // windows are made at once.
    auto isCheck = [&form](int id) {
        const FormControl* c = form.Find(id);
        return c && c->kind == ControlKind::Check;
    };
    const bool checks = control && !row.beside.empty() && isCheck(row.controlId) &&
                        std::all_of(row.beside.begin(), row.beside.end(), isCheck);
    cells.push_back(row.labelId ? CellFor(index, row.labelId, true) : Cell{nullptr, row.controlId});
    if (!control)
        cells.push_back(Cell{nullptr, row.labelId});
    else
        cells.push_back(checks ? Cell{MakeKept(index, *control)} : CellFor(index, row.controlId, false));
    int last = row.controlId ? row.controlId : row.labelId;
    if (checks) {
        auto* boxes = new wxBoxSizer(wxHORIZONTAL);
        boxes->Add(cells.back().window, 0, wxALIGN_CENTER_VERTICAL);
        for (const int id : row.beside)
            boxes->Add(MakeKept(index, *form.Find(id)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
        cells.back() = Cell{nullptr, 0, boxes};
        last = row.beside.back();
    } else {
        for (const int id : row.beside) {
            if (form.Find(id)) {
                cells.push_back(CellFor(index, id, false));
                last = id;
            } else {
                cells.push_back(Cell{nullptr, last});
            }
        }
    }
    // A line narrower than the page's widest fills up with empty cells
    // that go with its last window.
    while (static_cast<int>(cells.size()) < columns) cells.push_back(Cell{nullptr, last});
    return cells;
}

SettingsDlg::Cell SettingsDlg::CellFor(std::size_t index, int id, bool caption) {
    // A control the page hides as it opens gets its window only once it is
    // shown or asked for: the controls no radio of this kind shows were a
    // sixth of the time some dialogs took to open.
    const FormControl* control = model_->Page(index).Form().Find(id);
    if (control && !control->visible) {
        made_[index].emplace_back(id, nullptr);
        return Cell{nullptr, 0, nullptr, id, caption};
    }
    if (caption) return Cell{Keep(index, id, MakeCaption(panels_[index], id, control))};
    return Cell{MakeKept(index, *control)};
}

wxWindow* SettingsDlg::MakeKept(std::size_t index, const FormControl& control) {
    return Keep(index, control.id, MakeWindow(panels_[index], control));
}

wxWindow* SettingsDlg::Keep(std::size_t index, int id, wxWindow* window) {
    made_[index].emplace_back(id, window);
    return window;
}

std::vector<SettingsDlg::Unit> SettingsDlg::FlowUnits(const SettingsForm& form, const std::vector<Line>& lines) {
    // Lines the page hides as it opens take no room and no share of a column.
    auto shown = [&form](const Line& line) {
        if (line.group)
            if (const FormControl* group = form.Find(line.group->GetId()); group && !group->visible) return false;
        for (const Cell& cell : line.cells) {
            if (cell.boxes) return true;
            if (cell.window)
                if (const FormControl* control = form.Find(cell.window->GetId());
                    !control || control->visible)
                    return true;
        }
        return false;
    };
    auto heightOf = [](const Line& line) {
        int tallest = 0;
        for (const Cell& cell : line.cells) {
            if (cell.window) tallest = std::max(tallest, cell.window->GetBestSize().y);
            if (cell.boxes) tallest = std::max(tallest, cell.boxes->GetMinSize().y);
        }
        return tallest + kLineGap;
    };
    std::vector<Unit> units;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool joins = lines[i].group && !units.empty() && lines[i - 1].group == lines[i].group;
        if (!joins) units.push_back(Unit{i, 0});
        Unit& unit = units.back();
        ++unit.count;
        if (!shown(lines[i])) continue;
        if (!unit.shown && lines[i].group) unit.height += GroupFrame(lines[i].group).y;
        unit.shown = true;
        unit.height += heightOf(lines[i]);
    }
    return units;
}

wxSizer* SettingsDlg::PlaceLines(std::size_t index, const std::vector<Line>& lines, const std::vector<Unit>& units,
                                 const std::vector<int>& partOf) {
    const int columns = model_->Page(index).Columns();
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* column = nullptr;
    int part = -1;
    for (std::size_t u = 0; u < units.size(); ++u) {
        if (partOf[u] != part) {
            part = partOf[u];
            column = new wxBoxSizer(wxVERTICAL);
            box->Add(column, 1, wxEXPAND | wxALL, 6);
        }
        wxStaticBox* group = lines[units[u].first].group;
        int inset = 0;
        wxFlexGridSizer* grid = UnitGrid(column, group, columns, inset);
        for (std::size_t i = units[u].first; i < units[u].first + units[u].count; ++i)
            PlaceCells(index, lines[i], grid, part, inset);
    }
    return box;
}

wxFlexGridSizer* SettingsDlg::UnitGrid(wxSizer* column, wxStaticBox* group, int columns, int& inset) {
    auto newGrid = [columns] {
        auto* grid = new wxFlexGridSizer(columns, kLineGap, 12);
        for (int c = 1; c < columns; ++c) grid->AddGrowableCol(c);
        return grid;
    };
    wxSizer* previous = column->IsEmpty() ? nullptr : column->GetItem(column->GetItemCount() - 1)->GetSizer();
    if (group) {
        wxFlexGridSizer* grid = newGrid();
        auto* frame = new wxStaticBoxSizer(group, wxVERTICAL);
        frame->Add(grid, 1, wxEXPAND | wxALL, kGroupPad);
        column->Add(frame, 0, wxEXPAND | wxBOTTOM, kLineGap);
        inset = GroupFrame(group).x;
        return grid;
    }
    // Lone lines that follow lone lines share their grid.
    if (auto* lone = dynamic_cast<wxFlexGridSizer*>(previous)) return lone;
    wxFlexGridSizer* grid = newGrid();
    column->Add(grid, 0, wxEXPAND | wxBOTTOM, kLineGap);
    return grid;
}

void SettingsDlg::PlaceCells(std::size_t index, const Line& line, wxFlexGridSizer* grid, int part, int inset) {
    for (std::size_t c = 0; c < line.cells.size(); ++c) {
        const Cell& cell = line.cells[c];
        const int flags = (c == 0 ? 0 : wxEXPAND) | wxALIGN_CENTER_VERTICAL;
        wxSizerItem* item = nullptr;
        if (cell.boxes) {
            item = grid->Add(cell.boxes, 0, wxALIGN_CENTER_VERTICAL);
        } else if (cell.window) {
            item = grid->Add(cell.window, 0, flags);
        } else if (cell.waiting) {
            // Hidden, as its window will come.
            item = grid->Add(0, 0, 0, flags);
            item->Show(false);
            waiting_[index].emplace(cell.waiting, Waiting{item, grid, cell.caption});
        } else {
            spacers_[index].emplace(cell.owner, item = grid->AddSpacer(0));
        }
        if (c == 0) captionCells_[index].push_back({item, part, inset});
    }
}

void SettingsDlg::AddWindows(std::size_t page, wxWindow* window) {
    windows_[page].emplace(window->GetId(), window);
    for (wxWindow* child : window->GetChildren()) AddWindows(page, child);
}

wxSize SettingsDlg::GroupFrame(wxStaticBox* group) {
    int top = 0, other = 0;
    group->GetBordersForSizer(&top, &other);
    return wxSize(other + kGroupPad, top + other + 2 * kGroupPad + kLineGap);
}

void SettingsDlg::AlignCaptions(std::size_t page) {
    // The captions of a column of lines take one width, so that the
    // controls of lines inside and outside group boxes line up. A caption
    // is measured again only when its text or font changed, and its least
    // size is given whole: with a height left open, wx would measure the
    // label's text again at every layout.
    auto& cells = captionCells_[page];
    std::map<int, int> widest;
    for (CaptionCell& cell : cells) {
        int width = 0;
        if (auto* caption = dynamic_cast<Caption*>(cell.item->GetWindow())) {
            const wxString label = caption->GetLabel();
            const wxFont& font = caption->OwnFont();
            if (cell.natural.x < 0 || label != cell.label || font != cell.font) {
                caption->SetMinSize(wxDefaultSize);
                caption->InvalidateBestSize();
                cell.natural = caption->GetBestSize();
                cell.label = label;
                cell.font = font;
            }
            if (caption->IsShown()) width = cell.natural.x;
        }
        widest[cell.part] = std::max(widest[cell.part], width + cell.inset);
    }
    for (const CaptionCell& cell : cells) {
        const int width = std::max(0, widest[cell.part] - cell.inset);
        if (wxWindow* window = cell.item->GetWindow()) {
            const wxSize least(width, cell.natural.y);
            if (window->GetMinSize() != least) window->SetMinSize(least);
        } else if (cell.item->IsSpacer()) {
            cell.item->SetMinSize(wxSize(width, 0));
        }
    }
}

void SettingsDlg::FitPanel(std::size_t page) {
    wxPanel* panel = panels_[page];
    wxSize size = panel->GetSize();
    size.IncTo(panel->GetBestSize());
    panel->SetSize(size);
    panel->Layout();
}

void SettingsDlg::BuildLater(std::size_t index) {
    if (index >= built_.size() || built_[index]) return;
    built_[index] = true;
    // As the dialog built its first page: translated (and so known to the
    // help), showing the model's state, its captions aligned.
    BuildPage(index);
    UiUtil::TranslateWindowTexts(panels_[index], model_->Page(index).Idd());
    const bool showing = std::exchange(showing_, true);
    ShowPage(index);
    showing_ = showing;
    AlignCaptions(index);
    FitPanel(index);
    // The dialog grows to fit the page, within the work area, and is never
    // made smaller than it is, nor may the user make it smaller than the page.
    if (tabs_) tabs_->InvalidateBestSize();
    const wxSize fit = GetSizer()->ComputeFittingWindowSize(this);
    const wxRect work = WorkAreaOf(this);
    wxSize least = GetMinSize();
    least.IncTo(wxSize(std::min(fit.x, work.width), std::min(fit.y, work.height)));
    SetMinSize(least);
    wxSize size = GetSize();
    size.IncTo(fit);
    const wxRect kept = KeepInside(wxRect(GetPosition(), size), work);
    if (kept.GetSize() != GetSize()) {
        SetSize(kept);
    } else {
        Layout();
    }
}

void SettingsDlg::BuildAllPages() {
    for (std::size_t i = 0; i < built_.size(); ++i) {
        BuildLater(i);
        while (!waiting_[i].empty()) MakeWaiting(waiting_[i].begin()->first, i);
    }
}

int SettingsDlg::MaxPageHeight() const {
    // The screen's work area less the dialog's frame, tab row, button row and
    // margins.
    const int display = wxDisplay::GetFromWindow(GetParent() ? GetParent() : this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    return std::max(200, area.height - 210);
}

wxWindow* SettingsDlg::Control(int controlId, std::size_t page) {
    if (page >= panels_.size()) return nullptr;
    BuildLater(page);
    if (wxWindow* window = Shown(controlId, page)) return window;
    return MakeWaiting(controlId, page);
}

wxWindow* SettingsDlg::MakeWaiting(int controlId, std::size_t page) {
    const auto it = waiting_[page].find(controlId);
    if (it == waiting_[page].end()) return nullptr;
    const Waiting waiting = it->second;
    waiting_[page].erase(it);
    const FormControl* control = model_->Page(page).Form().Find(controlId);
    if (!control) return nullptr;
    wxPanel* panel = panels_[page];
    wxWindow* window = waiting.caption ? MakeCaption(panel, controlId, control) : MakeWindow(panel, *control);
    // Hidden: showing it is ShowPage's, with the empty cells that go with it.
    window->Hide();
    waiting.item->AssignWindow(window);
    window->SetContainingSizer(waiting.sizer);
    // Its place in the Tab order is the one it would have had, made with the
    // others.
    auto& made = made_[page];
    const auto at = std::find(made.begin(), made.end(), std::pair<int, wxWindow*>{controlId, nullptr});
    if (at != made.end()) {
        at->second = window;
        const auto madeAlready = [](const auto& entry) { return entry.second != nullptr; };
        const auto before = std::find_if(std::make_reverse_iterator(at), made.rend(), madeAlready);
        const auto after = std::find_if(at + 1, made.end(), madeAlready);
        if (before != made.rend())
            window->MoveAfterInTabOrder(before->second);
        else if (after != made.end())
            window->MoveBeforeInTabOrder(after->second);
    }
    AddWindows(page, window);
    // Translated and in the screen's font, as the page's other windows, and
    // showing the control's state; shown by ShowPage.
    UiUtil::TranslateWindowTexts(panel, model_->Page(page).Idd());
    ShowControl(page, *control, window, false);
    return window;
}

wxPanel* SettingsDlg::PagePanel(std::size_t page) {
    if (page >= panels_.size()) return nullptr;
    BuildLater(page);
    return panels_[page];
}

wxWindow* SettingsDlg::Shown(int controlId, std::size_t page) const {
    if (page >= windows_.size()) return nullptr;
    const auto it = windows_[page].find(controlId);
    return it == windows_[page].end() ? nullptr : it->second;
}

int SettingsDlg::DialogHelpSub() const {
    // A single page's topics are the dialog's; a container's own are sub-index 0.
    return model_->PageCount() == 1 ? model_->Page(0).HelpSub() : 0;
}

std::size_t SettingsDlg::PageOf(const wxWindow* window) const {
    for (const wxWindow* w = window; w; w = w->GetParent())
        for (std::size_t i = 0; i < panels_.size(); ++i)
            if (panels_[i] == w) return i;
    return 0;
}

std::string SettingsDlg::ListText(const SettingsPage& page, int controlId, const std::string& text) const {
    // A row without an entry of its own shows its common word translated
    // ("10/12.5 kHz").
    return LangTable::TranslateRow(MakeRID(0, page.Idd(), controlId), text);
}

bool SettingsDlg::ShowPage(std::size_t p) {
    bool relayout = false;
    for (const FormControl& control : model_->Page(p).Form().Controls()) {
        wxWindow* window = Shown(control.id, p);
        if (!window && control.visible) window = MakeWaiting(control.id, p);
        if (window && ShowControl(p, control, window, control.visible)) relayout = true;
    }
    return relayout;
}

bool SettingsDlg::ShowControl(std::size_t p, const FormControl& control, wxWindow* window, bool visible) {
    bool relayout = false;
    const SettingsPage& page = model_->Page(p);
    if (window->IsShown() != visible) {
        window->Show(visible);
        const auto [first, last] = spacers_[p].equal_range(control.id);
        for (auto spacer = first; spacer != last; ++spacer) spacer->second->Show(visible);
        relayout = true;
    }
    if (window->IsEnabled() != control.enabled) window->Enable(control.enabled);
    // dynamic_cast, not wxDynamicCast: that macro static_casts to the asked
    // type before checking it, undefined for a control of another kind.
    if (auto* combo = dynamic_cast<ListChoice*>(window)) {
        std::vector<std::string> texts;
        for (const ListRow& row : control.rows) texts.push_back(ListText(page, control.id, row.text));
        auto& shown = shown_[p][control.id];
        if (shown != texts) {
            wxArrayString items;
            for (const auto& text : texts) items.Add(Wx(text));
            combo->SetRows(items);
            shown = std::move(texts);
            // Wide enough for its longest row.
            combo->InvalidateBestSize();
            const int width = std::max(kListWidth, combo->GetBestSize().x);
            if (combo->GetMinSize().x != width) {
                combo->SetMinSize(wxSize(width, -1));
                relayout = true;
            }
        }
        const int selection = control.selection < 0 ? wxNOT_FOUND : control.selection;
        if (combo->GetSelection() != selection) combo->SetSelection(selection);
    } else if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) {
        if (Utf8(edit->GetValue()) != control.text) edit->ChangeValue(Wx(control.text));
    } else if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
        if (check->GetValue() != control.checked) check->SetValue(control.checked);
    }
    return relayout;
}

void SettingsDlg::ShowForm() {
    if (showing_) return;
    showing_ = true;
    bool relayout = false;
    int focus = 0;
    std::size_t focusPage = 0;
    for (std::size_t p = 0; p < model_->PageCount(); ++p) {
        SettingsPage& page = model_->Page(p);
        // A page not built yet shows the model's state when it is built.
        if (built_[p] && ShowPage(p) && !building_) {
            // Only the pages whose lines changed are laid out again.
            AlignCaptions(p);
            panels_[p]->Layout();
            relayout = true;
        }
        if (const int id = page.Form().TakeFocusRequest()) {
            focus = id;
            focusPage = p;
        }
        if (page.Form().TakeConfirmRequest()) CallAfter([this] { Confirm(); });
    }
    if (relayout) Layout();
    showing_ = false;
    if (focus)
        if (wxWindow* window = Control(focus, focusPage)) window->SetFocus();
}

void SettingsDlg::OnChoice(wxCommandEvent& event) {
    auto* combo = dynamic_cast<wxChoice*>(event.GetEventObject());
    if (!combo || showing_) return;
    SettingsPage& page = model_->Page(PageOf(combo));
    page.Form().SelectIndex(combo->GetId(), combo->GetSelection());
    page.Changed(combo->GetId());
    ShowForm();
}

void SettingsDlg::OnText(wxCommandEvent& event) {
    auto* edit = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (!edit || showing_) return;
    SettingsPage& page = model_->Page(PageOf(edit));
    page.Form().SetText(edit->GetId(), Utf8(edit->GetValue()));
    page.Edited(edit->GetId());
    ShowForm();
}

void SettingsDlg::OnCheck(wxCommandEvent& event) {
    auto* check = dynamic_cast<wxCheckBox*>(event.GetEventObject());
    if (!check || showing_) return;
    SettingsPage& page = model_->Page(PageOf(check));
    page.Form().SetChecked(check->GetId(), check->GetValue());
    page.Changed(check->GetId());
    ShowForm();
}

void SettingsDlg::OnButton(wxCommandEvent& event) {
    switch (event.GetId()) {
        case IDC_OK:
            Confirm();
            return;
        case IDC_CANCEL:
            CancelDialog();
            return;
        case IDC_HELP:
            event.Skip();  // the dialog's topic
            return;
        default:
            break;
    }
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    const auto it = buttons_.find(event.GetId());
    if (it == buttons_.end() || !window) {
        event.Skip();
        return;
    }
    it->second(*this, model_->Page(PageOf(window)));
    ShowForm();
}

void SettingsDlg::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    wxWindow* focus = wxWindow::FindFocus();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        // Enter never confirms: on a list it opens the list instead.
        if (auto* list = dynamic_cast<ListChoice*>(focus)) list->OpenList();
        return;
    }
    event.Skip();
}

void SettingsDlg::ShowHelpForKey() {
    // A control of a page has its page's topics.
    wxWindow* focus = wxWindow::FindFocus();
    const bool inPage = focus && focus != this && PageOf(focus) < panels_.size() &&
                        wxGetTopLevelParent(focus) == this && focus->GetParent() != this;
    UiUtil::ShowHelpForFocus(this, inPage ? model_->Page(PageOf(focus)).Idd() : model_->Spec().idd,
                             inPage ? model_->Page(PageOf(focus)).HelpSub() : DialogHelpSub());
}

void SettingsDlg::OnTabChanged() {
    if (tabs_ && IsShown()) tabs_->SetFocus();
}

bool SettingsDlg::LeaveField(Field field) {
    const auto it = std::find(leaving_.begin(), leaving_.end(), field);
    if (it == leaving_.end()) return true;
    leaving_.erase(it);
    SettingsForm& form = model_->Page(field.page).Form();
    // A field nobody typed in keeps what it showed.
    if (!form.ChangedSinceOpening(field.id)) return true;
    model_->Page(field.page).Left(field.id);
    // A page that refuses the text gives the field the focus back.
    const int refused = form.TakeFocusRequest();
    if (refused) form.RequestFocus(refused);
    ShowForm();
    return refused == 0;
}

void SettingsDlg::Confirm() {
    // The fields left and the one being typed in get their corrections (or
    // refusals) first, as if the user had tabbed out: a click on OK takes no
    // focus from the field.
    wxWindow* focus = wxWindow::FindFocus();
    if (auto* edit = dynamic_cast<FieldEdit*>(focus); edit && wxGetTopLevelParent(edit) == this) {
        const Field field{PageOf(edit), edit->GetId()};
        if (std::find(leaving_.begin(), leaving_.end(), field) == leaving_.end()) leaving_.push_back(field);
    }
    while (!leaving_.empty())
        if (!LeaveField(leaving_.front())) return;
    if (!model_->Confirm(image_)) {
        ShowForm();
        return;
    }
    Finish(wxID_OK);
}

void SettingsDlg::CancelDialog() {
    Finish(wxID_CANCEL);
}

void SettingsDlg::Finish(int code) {
    WindowPlacement::Save(this, WindowPlacement::FlagPosition, model_->Spec().section);
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
}
