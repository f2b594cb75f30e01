#pragma once
// Every control and grid column of the screens that are open, by the RID
// that F1 and the help pane ask for: the translated screen that holds the
// control gives (sub, dialog, control id); a grid gives one RID per help
// key (its columns, or the keys the grid names). Each row carries what the
// help text of the control is written from: its kind, its label, its
// choices or range, and where the radio keeps it.
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "language/Language.h"
#include "ui/EditRules.h"
#include "ui/FieldEdit.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"
#include "ui/HelpKeys.h"
#include "ui/PaneFramework.h"
#include "ui/ScreenTranslation.h"
#include "ui/UpDownCtrl.h"

namespace HelpCensus {

struct Row {
    int rid = 0;
    std::string screen;  // caption of the window or pane holding it
    std::string kind;    // button, check, option, choice, list, edit, number, column, page
    std::string label;
    std::string detail;  // choices "a|b|c" or a range "min..max"
    std::string place;   // where the radio keeps it (ItemPlaces::Encode)
    // What the default data files show in it: one text for all, or
    // "610=a|640=b" by model; empty when they differ or it shows nothing.
    std::string initial;
    // Its restriction states as a settings page opens, by model and service
    // mode: "610:330 640:000" (digits as RestrictionState; empty: none).
    std::string states;
    bool shown = true;   // laid out when it was seen (not written)
    bool operator==(const Row& other) const {
        return rid == other.rid && screen == other.screen && kind == other.kind && label == other.label &&
               detail == other.detail && place == other.place && initial == other.initial &&
               states == other.states;
    }
};

// A text on one line without its edges; `mnemonics`: a caption's "&" marks
// the key letter ("&&" is an ampersand), a list row's is its own.
inline std::string Clean(const wxString& text, bool mnemonics = true) {
    std::string out;
    const std::string utf8 = text.utf8_string();
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        if (mnemonics && c == '&') {
            if (i + 1 >= utf8.size() || utf8[i + 1] != '&') continue;
            ++i;
        }
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ':')) out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out;
}

inline bool IsStatic(const wxWindow* w) {
    return dynamic_cast<const wxStaticText*>(w) || dynamic_cast<const wxStaticBox*>(w) ||
           dynamic_cast<const wxStaticLine*>(w) || dynamic_cast<const wxStaticBitmap*>(w);
}

inline bool IsHelpControl(const wxWindow* w) {
    if (w->GetId() <= 0 || IsStatic(w)) return false;
    return dynamic_cast<const wxControl*>(w) || dynamic_cast<const wxHtmlWindow*>(w);
}

// A caption names something: it holds a letter. A number beside a control
// is a value (a frequency, a scale mark), not its caption.
inline bool IsCaption(const std::string& text) {
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return false;
}

inline bool SameRow(const wxRect& a, const wxRect& b) {
    return a.y < b.y + b.height && a.y + a.height > b.y;
}

// The nearest caption above `r` whose middle lies over it (a column's
// heading); null without one.
inline wxStaticText* HeadingAbove(wxWindow* parent, const wxRect& r) {
    wxStaticText* above = nullptr;
    int gap = 1 << 30;
    for (wxWindow* sibling : parent->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(sibling);
        if (!text || !text->IsShown() || !IsCaption(Clean(text->GetLabel()))) continue;
        const wxRect t = text->GetRect();
        const int centre = t.x + t.width / 2;
        if (t.y + t.height <= r.y + 2 && centre >= r.x && centre <= r.x + r.width && t.width <= 2 * r.width &&
            r.y - t.y < gap) {
            gap = r.y - t.y;
            above = text;
        }
    }
    return above;
}

// Whether a control is one of a column of like controls (a table's): a
// sibling of its kind (and caption) stands at its left edge in another row.
inline bool InTableColumn(wxWindow* control) {
    const wxRect r = control->GetRect();
    for (wxWindow* sibling : control->GetParent()->GetChildren()) {
        if (sibling == control || !sibling->IsShown() || typeid(*sibling) != typeid(*control)) continue;
        const wxRect t = sibling->GetRect();
        // Buttons and boxes have captions of their own; an edit's is its text.
        const bool captioned = dynamic_cast<wxButton*>(control) || dynamic_cast<wxCheckBox*>(control) ||
                               dynamic_cast<wxRadioButton*>(control);
        if (t.x == r.x && t.width == r.width && !SameRow(t, r) &&
            (!captioned || sibling->GetLabel() == control->GetLabel()))
            return true;
    }
    return false;
}

// The row of a table of controls a control lies in: the numbers on its
// left up to the nearest caption, the first of them under its heading ("CH"
// over "1" gives "CH 1"); empty elsewhere.
inline std::string RowTitle(wxWindow* control) {
    if (!InTableColumn(control)) return {};
    wxWindow* parent = control->GetParent();
    const wxRect r = control->GetRect();
    std::vector<wxStaticText*> left;
    for (wxWindow* sibling : parent->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(sibling);
        if (!text || !text->IsShown() || Clean(text->GetLabel()).empty()) continue;
        const wxRect t = text->GetRect();
        if (SameRow(t, r) && t.x + t.width <= r.x + 4) left.push_back(text);
    }
    std::sort(left.begin(), left.end(), [](wxStaticText* a, wxStaticText* b) { return a->GetRect().x > b->GetRect().x; });
    wxStaticText* first = nullptr;
    for (wxStaticText* text : left) {
        if (IsCaption(Clean(text->GetLabel()))) break;
        first = text;
    }
    if (!first) return {};
    const std::string number = Clean(first->GetLabel());
    // The heading over the row's first column (its middle need not lie over
    // a short number).
    const wxRect f = first->GetRect();
    wxStaticText* heading = nullptr;
    for (wxWindow* sibling : parent->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(sibling);
        if (!text || !text->IsShown() || !IsCaption(Clean(text->GetLabel()))) continue;
        const wxRect t = text->GetRect();
        if (t.y + t.height <= f.y + 2 && t.x < f.x + f.width && t.x + t.width > f.x &&
            (!heading || t.y > heading->GetRect().y))
            heading = text;
    }
    return heading ? Clean(heading->GetLabel()) + " " + number : number;
}

// The nearest caption on the left of a control in the same row; null.
inline wxStaticText* CaptionLeft(wxWindow* control) {
    const wxRect r = control->GetRect();
    wxStaticText* left = nullptr;
    int leftGap = 1 << 30;
    for (wxWindow* sibling : control->GetParent()->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(sibling);
        if (!text || !text->IsShown() || !IsCaption(Clean(text->GetLabel())) || r.width <= 0) continue;
        const wxRect t = text->GetRect();
        if (SameRow(t, r) && t.x + t.width <= r.x + 4 && r.x - (t.x + t.width) < leftGap) {
            leftGap = r.x - (t.x + t.width);
            left = text;
        }
    }
    return left;
}

// The text beside a control: the nearest caption on its left in the same
// row, else the heading of its column, with the row of a table of controls
// where it lies in one; a control that is not laid out (hidden on this
// radio) takes the caption just before it among its siblings, else the box
// it sits in.
inline std::string LabelBeside(wxWindow* control) {
    wxWindow* parent = control->GetParent();
    if (!parent) return {};
    std::string label;
    if (control->IsShown()) {
        const wxRect r = control->GetRect();
        wxStaticText* left = CaptionLeft(control);
        const std::string row = RowTitle(control);
        wxStaticText* heading = HeadingAbove(parent, r);
        const std::string head = heading ? Clean(heading->GetLabel()) : std::string();
        if (!row.empty()) return head.empty() ? row : row + ", " + head;
        // A caption on the left names the control; a heading that does not
        // sit right above it names its column as well.
        if (left) {
            label = Clean(left->GetLabel());
            if (heading && (r.y - heading->GetRect().y > r.height || InTableColumn(control))) label += ", " + head;
            return label;
        }
        if (!head.empty()) return head;
    }
    for (wxWindow* sibling : parent->GetChildren()) {
        if (sibling == control) break;
        if (auto* text = dynamic_cast<wxStaticText*>(sibling); text && IsCaption(Clean(text->GetLabel())))
            label = Clean(sibling->GetLabel());
        else if (IsHelpControl(sibling))
            label.clear();
    }
    if (label.empty())
        if (auto* box = dynamic_cast<wxStaticBox*>(parent)) label = Clean(box->GetLabel());
    return label;
}

inline std::string Joined(const wxItemContainer& list) {
    std::string out;
    const unsigned count = std::min(list.GetCount(), 256u);
    for (unsigned i = 0; i < count; ++i) {
        if (i) out += '|';
        out += Clean(list.GetString(i), false);
    }
    if (list.GetCount() > count) out += "|...";
    return out;
}

// What an edit takes: a range "min..max" of numbers, else "hex N", "dtmf N",
// "tag N" or "text N" (N characters at most); empty when it says nothing.
inline std::string EditDetail(const PageControlSpec& config) {
    auto number = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return std::string(text);
    };
    const bool numeric = config.kind == EditKind::Decimal || config.kind == EditKind::DecimalNumber ||
                         config.kind == EditKind::Frequency;
    if (numeric && (config.min != 0 || config.max != 0)) return number(config.min) + ".." + number(config.max);
    if (config.digits == 0) return {};
    const std::string n = " " + std::to_string(config.digits);
    if (config.kind == EditKind::Hex) return "hex" + n;
    if (config.kind == EditKind::Dtmf) return "dtmf" + n;
    if (config.kind == EditKind::NameTag) return "tag" + n;
    if (config.kind == EditKind::Any || config.kind == EditKind::Ascii) return "text" + n;
    return {};
}

inline Row Describe(wxWindow* w) {
    Row row;
    if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        row.kind = "check";
        row.label = Clean(check->GetLabel());
    } else if (auto* option = dynamic_cast<wxRadioButton*>(w)) {
        row.kind = "option";
        row.label = Clean(option->GetLabel());
    } else if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
        // A box that takes typed text lists what this machine has (ports).
        row.kind = combo->HasFlag(wxCB_READONLY) ? "choice" : "edit";
        if (row.kind == "choice") row.detail = Joined(*combo);
    } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
        row.kind = "choice";
        row.detail = Joined(*choice);
    } else if (auto* list = dynamic_cast<wxListBox*>(w)) {
        row.kind = "list";
        row.detail = Joined(*list);
    } else if (auto* spin = dynamic_cast<wxSpinCtrl*>(w)) {
        row.kind = "number";
        row.detail = std::to_string(spin->GetMin()) + ".." + std::to_string(spin->GetMax());
    } else if (auto* updown = dynamic_cast<UpDownCtrl*>(w)) {
        row.kind = "number";
        row.detail = std::to_string(updown->GetMin()) + ".." + std::to_string(updown->GetMax());
    } else if (auto* slider = dynamic_cast<wxSlider*>(w)) {
        row.kind = "number";
        row.detail = std::to_string(slider->GetMin()) + ".." + std::to_string(slider->GetMax());
    } else if (auto* bar = dynamic_cast<wxScrollBar*>(w)) {
        row.kind = "bar";
        row.detail = "0.." + std::to_string(bar->GetRange() - bar->GetThumbSize());
    } else if (auto* edit = dynamic_cast<FieldEdit*>(w)) {
        row.kind = "edit";
        row.detail = EditDetail(edit->EditConfig());
    } else if (dynamic_cast<wxTextCtrl*>(w)) {
        row.kind = "edit";
    } else if (auto* book = dynamic_cast<wxBookCtrlBase*>(w)) {
        row.kind = "tabs";
        for (std::size_t i = 0; i < book->GetPageCount(); ++i)
            row.detail += (i ? "|" : "") + Clean(book->GetPageText(i)) + "=" +
                          std::to_string(book->GetPage(i)->GetChildren().empty()
                                                 ? 0
                                                 : ScreenTranslation::ControlRID(
                                                       book->GetPage(i)->GetChildren().front()) / 10000 % 1000);
    } else if (dynamic_cast<wxHtmlWindow*>(w)) {
        row.kind = "page";
    } else if (dynamic_cast<wxButton*>(w)) {
        row.kind = "button";
        row.label = Clean(w->GetLabel());
    } else {
        row.kind = "control";
        row.label = Clean(w->GetLabel());
    }
    if (row.label.empty()) {
        row.label = LabelBeside(w);
    } else if (w->IsShown() && InTableColumn(w)) {
        // The same button on every row of a table: told apart by its row.
        std::string title = RowTitle(w);
        if (wxStaticText* caption = title.empty() ? CaptionLeft(w) : nullptr) title = Clean(caption->GetLabel());
        if (!title.empty()) row.label += ", " + title;
    }
    return row;
}

// The caption of the window or pane that holds `w`.
inline std::string ScreenTitle(wxWindow* w) {
    for (wxWindow* p = w->GetParent(); p; p = p->GetParent()) {
        if (p->IsTopLevel() && !dynamic_cast<wxDialog*>(p)) return "Main window";
        if (dynamic_cast<PaneBaseDlg*>(p) || p->IsTopLevel()) {
            const std::string title = Clean(p->GetLabel());
            if (!title.empty() || p->IsTopLevel()) return title;
        }
    }
    return {};
}

// The heading rows of a column, each text once: a row that repeats the one
// above it (a heading over two rows) adds nothing, a part of it ("Call"
// under "Call/ID Code", "2" under "Decode Code") does.
inline std::string ColumnHeader(const GridControl& grid, int col) {
    std::string header;
    std::vector<std::string> parts;
    for (int r = 0; r < grid.GetFixedRows() && r < grid.GetRows(); ++r) {
        const std::string text = Clean(wxString::FromUTF8(CellText(grid, r, col)));
        if (text.empty() || std::find(parts.begin(), parts.end(), text) != parts.end()) continue;
        parts.push_back(text);
        header += header.empty() ? text : " " + text;
    }
    return header;
}

// Adds every control and grid column below `window` (first seen wins).
inline void Collect(wxWindow* window, std::map<int, Row>& rows) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (auto* grid = dynamic_cast<GridControl*>(child)) {
            const int rid = ScreenTranslation::ControlRID(grid);
            if (rid > 0) {
                const std::string screen = ScreenTitle(grid);
                if (const auto* keys = HelpKeys::GridKeyNames(*grid)) {
                    for (const auto& key : *keys)
                        rows.try_emplace(rid + key.key * 10000000, Row{rid + key.key * 10000000, screen, "cells",
                                                                        Clean(wxString::FromUTF8(key.name)), "", "", "", ""});
                } else {
                    for (int col = 0; col < grid->GetCols(); ++col)
                        rows.try_emplace(rid + col * 10000000, Row{rid + col * 10000000, screen, "column",
                                                                    ColumnHeader(*grid, col), "", "", "", ""});
                }
            }
            continue;
        }
        if (IsHelpControl(child)) {
            const int rid = ScreenTranslation::ControlRID(child);
            // The first seen wins, unless it was hidden then (not laid out,
            // so its neighbours say little) and is shown now.
            const auto it = rid > 0 ? rows.find(rid) : rows.end();
            if (rid > 0 && (it == rows.end() || (!it->second.shown && child->IsShown()))) {
                Row row = Describe(child);
                row.rid = rid;
                row.screen = ScreenTitle(child);
                row.shown = child->IsShown();
                rows.insert_or_assign(rid, row);
            }
        }
        Collect(child, rows);
    }
}

// One line per row: RID, screen, kind, label, detail, place, initial value
// and states, tab-separated.
inline void Write(std::ostream& out, const std::map<int, Row>& rows) {
    out << "# rid\tscreen\tkind\tlabel\tdetail\tplace\tinitial\tstates\n";
    for (const auto& [rid, row] : rows)
        out << rid << '\t' << row.screen << '\t' << row.kind << '\t' << row.label << '\t' << row.detail << '\t'
            << row.place << '\t' << row.initial << '\t' << row.states << '\n';
}

inline std::string Line(const Row& row) {
    std::ostringstream out;
    Write(out, {{row.rid, row}});
    std::string text = out.str();
    text = text.substr(text.find('\n') + 1);
    if (!text.empty()) text.pop_back();
    return text;
}

// The rows of a file Write made; empty when it cannot be read.
inline std::map<int, Row> Read(const std::string& path) {
    std::map<int, Row> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        cells.push_back(line.substr(start));
        cells.resize(8);
        Row row{std::atoi(cells[0].c_str()), cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7]};
        rows.emplace(row.rid, row);
    }
    return rows;
}

// The lines by which `committed` differs from what the screens hold now:
// "-" a committed line the screens no longer give, "+" a line they give
// that is not committed.
inline std::vector<std::string> Differences(const std::map<int, Row>& committed, const std::map<int, Row>& now) {
    std::vector<std::string> out;
    for (const auto& [rid, row] : committed) {
        const auto it = now.find(rid);
        if (it == now.end() || !(it->second == row)) out.push_back("- " + Line(row));
        if (it != now.end() && !(it->second == row)) out.push_back("+ " + Line(it->second));
    }
    for (const auto& [rid, row] : now)
        if (!committed.count(rid)) out.push_back("+ " + Line(row));
    return out;
}

}  // namespace HelpCensus
