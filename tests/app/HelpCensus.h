#pragma once
// Every control and grid column of the screens that are open, by the RID
// that F1 and the help pane ask for: the translated screen that holds the
// control gives (sub, dialog, control id); a grid gives one RID per column
// (the column as sub-index). Each row carries what the help text of the
// control is written from: its kind, its label, its choices or range.
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "language/Language.h"
#include "ui/PaneFramework.h"
#include "ui/ScreenTranslation.h"
#include "ui/UpDownCtrl.h"
#include "ui/VSFlexGrid.h"

namespace HelpCensus {

struct Row {
    int rid = 0;
    std::string screen;  // caption of the window or pane holding it
    std::string kind;    // button, check, option, choice, list, edit, number, column, page
    std::string label;
    std::string detail;  // choices "a|b|c" or a range "min..max"
};

inline std::string Clean(const wxString& text) {
    std::string out;
    for (char c : text.utf8_string()) {
        if (c == '&') continue;
        out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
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

// The text beside a control: the nearest static text on its left in the
// same row, with the column heading above it where there is one; without
// a laid-out neighbour, the static text just before it among its siblings,
// else the box it sits in.
inline std::string LabelBeside(wxWindow* control) {
    wxWindow* parent = control->GetParent();
    if (!parent) return {};
    const wxRect r = control->GetRect();
    wxStaticText* left = nullptr;
    wxStaticText* above = nullptr;
    int leftGap = 1 << 30, aboveGap = 1 << 30;
    for (wxWindow* sibling : parent->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(sibling);
        if (!text || Clean(text->GetLabel()).empty() || r.width <= 0) continue;
        const wxRect t = text->GetRect();
        const bool sameRow = t.y < r.y + r.height && t.y + t.height > r.y;
        if (sameRow && t.x + t.width <= r.x + 4 && r.x - (t.x + t.width) < leftGap) {
            leftGap = r.x - (t.x + t.width);
            left = text;
        }
        const int centre = t.x + t.width / 2;
        if (t.y + t.height <= r.y + 2 && centre >= r.x && centre <= r.x + r.width && r.y - t.y < aboveGap) {
            aboveGap = r.y - t.y;
            above = text;
        }
    }
    std::string label = left ? Clean(left->GetLabel()) : std::string();
    if (above && (!left || aboveGap > r.height)) {
        const std::string heading = Clean(above->GetLabel());
        label = label.empty() ? heading : label + ", " + heading;
    }
    if (!label.empty()) return label;
    for (wxWindow* sibling : parent->GetChildren()) {
        if (sibling == control) break;
        if (dynamic_cast<wxStaticText*>(sibling))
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
    const unsigned count = std::min(list.GetCount(), 64u);
    for (unsigned i = 0; i < count; ++i) {
        if (i) out += '|';
        out += Clean(list.GetString(i));
    }
    if (list.GetCount() > count) out += "|...";
    return out;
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
        row.kind = combo->HasFlag(wxCB_READONLY) ? "choice" : "edit";
        row.detail = Joined(*combo);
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
    if (row.label.empty()) row.label = LabelBeside(w);
    return row;
}

// The caption of the window or pane that holds `w`.
inline std::string ScreenTitle(wxWindow* w) {
    for (wxWindow* p = w->GetParent(); p; p = p->GetParent()) {
        if (p->IsTopLevel() && !dynamic_cast<wxDialog*>(p)) return "Main window";
        if (dynamic_cast<HPainBaseDlg*>(p) || p->IsTopLevel()) {
            const std::string title = Clean(p->GetLabel());
            if (!title.empty() || p->IsTopLevel()) return title;
        }
    }
    return {};
}

inline std::string ColumnHeader(const CVSFlexGrid& grid, int col) {
    std::string header;
    for (int r = 0; r < grid.GetFixedRows() && r < grid.GetRows(); ++r) {
        const std::string text = Clean(wxString::FromUTF8(grid.GetTextMatrix(r, col)));
        if (text.empty() || header.find(text) != std::string::npos) continue;
        header += header.empty() ? text : " " + text;
    }
    return header;
}

// Adds every control and grid column below `window` (first seen wins).
inline void Collect(wxWindow* window, std::map<int, Row>& rows) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (auto* grid = dynamic_cast<CVSFlexGrid*>(child)) {
            const int rid = ScreenTranslation::ControlRID(grid);
            if (rid > 0) {
                const std::string screen = ScreenTitle(grid);
                for (int col = 0; col < grid->GetCols(); ++col)
                    rows.try_emplace(rid + col * 10000000,
                                     Row{rid + col * 10000000, screen, "column", ColumnHeader(*grid, col), ""});
            }
            continue;
        }
        if (IsHelpControl(child)) {
            const int rid = ScreenTranslation::ControlRID(child);
            if (rid > 0 && !rows.count(rid)) {
                Row row = Describe(child);
                row.rid = rid;
                row.screen = ScreenTitle(child);
                rows.emplace(rid, row);
            }
        }
        Collect(child, rows);
    }
}

// One line per row: RID, screen, kind, label, detail, tab-separated.
inline void Write(const std::string& path, const std::map<int, Row>& rows) {
    std::ofstream out(path);
    out << "# rid\tscreen\tkind\tlabel\tdetail\n";
    for (const auto& [rid, row] : rows)
        out << rid << '\t' << row.screen << '\t' << row.kind << '\t' << row.label << '\t' << row.detail << '\n';
}

}  // namespace HelpCensus
