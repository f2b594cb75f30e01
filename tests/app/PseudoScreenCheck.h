#pragma once
// The pseudo-language check of the window tests. A Recorder notes every
// text the program asks the language for while screens are opened in its
// own texts and writes the pseudo-language file of them (each text marked
// and lengthened); a ScreenCheck then walks what the screens show under that
// file and notes every text without its markers, and every text (marked or
// data) that its control, grid column or the column of its drop-down row
// cuts off.
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "image/CloneImage.h"
#include "language/Language.h"
#include "language/LanguageFixtures.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"

namespace PseudoCheck {

inline bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// A number the way the screens show codes and IDs: hexadecimal digits with
// at least one decimal digit ("000A", "1F").
inline bool IsHexNumber(std::string_view text) {
    const std::string trimmed = LangTable::TrimSpaces(text);
    return !trimmed.empty() && std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }) &&
           std::any_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline std::string PseudoText(const std::string& base) {
    return LanguageFixtures::PseudoText(base);
}

// Every text asked for by RID while it lives, as the pseudo-language file.
class Recorder {
  public:
    Recorder() {
        LangTable::SetLookupObserver([this](int rid, std::string_view base) { Add(rid, base); });
    }
    ~Recorder() { LangTable::SetLookupObserver(nullptr); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Texts without a letter are data (numbers, signs) and stay as they are.
    void Add(int rid, std::string_view base) {
        const std::string trimmed = LangTable::TrimSpaces(base);
        if (HasLetter(trimmed)) entries_.emplace(rid, trimmed);
    }
    // The language file of the texts noted, each as `text` makes it, in the
    // language `lang` with the screen font `screenFont` (none: the system's).
    std::string Xml(std::string (*text)(const std::string&) = PseudoText, const char* lang = "en-us",
                    const char* screenFont = nullptr) const {
        std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language xml:lang=\"" + std::string(lang) + "\"";
        if (screenFont) out += " screenfont=\"" + std::string(screenFont) + "\"";
        out += ">\n  <All>\n";
        for (const auto& [rid, base] : entries_) {
            const std::string tag = "RID_" + std::to_string(rid);
            out += "    <" + tag + "><base>" + LanguageFixtures::XmlEscaped(base) + "</base><string>" +
                   LanguageFixtures::XmlEscaped(text(base)) + "</string></" + tag + ">\n";
        }
        return out + "  </All>\n</Language>\n";
    }
    std::size_t EntryCount() const { return entries_.size(); }
    std::size_t RidCount() const {
        std::set<int> rids;
        for (const auto& entry : entries_) rids.insert(entry.first);
        return rids.size();
    }

  private:
    std::set<std::pair<int, std::string>> entries_;
};

// Whether every letter of `text` lies inside a pair of markers: a shown
// text may join marked words with numbers ("12.5 «kHz~»").
inline bool Marked(std::string_view text) {
    const std::string_view open = LanguageFixtures::PseudoOpen, close = LanguageFixtures::PseudoClose;
    std::string outside;
    for (std::size_t at = 0; at < text.size();) {
        const auto begin = text.find(open, at);
        if (begin == std::string_view::npos) {
            outside += text.substr(at);
            break;
        }
        outside += text.substr(at, begin - at);
        const auto end = text.find(close, begin);
        if (end == std::string_view::npos) return false;  // cut off inside its markers
        at = end + close.size();
    }
    return !HasLetter(outside);
}

// The label as shown: "&&" is one "&", a lone "&" marks the mnemonic.
inline std::string Shown(const wxString& label) {
    return wxControl::RemoveMnemonics(label).utf8_string();
}

class ScreenCheck {
  public:
    // Texts the image holds byte for byte (names the user gave) are data.
    explicit ScreenCheck(const CloneImage* image = nullptr) : image_(image) {}

    // A text shown at `where`: it must carry its markers unless it is data.
    void Text(const std::string& where, const std::string& text) {
        if (!marks || Marked(text) || IsHexNumber(text) || FromImage(text)) return;
        missed.push_back(where + ": \"" + text + "\"");
    }
    // A text `width` pixels wide shown in `room` pixels: words and data alike.
    void Fits(const std::string& where, const std::string& text, int width, int room) {
        if (text.find_first_not_of(" \n") != std::string::npos && width > room)
            clipped.push_back(where + ": \"" + text + "\" needs " + std::to_string(width) + " px, has " +
                              std::to_string(room));
    }

    // A top-level window or pane and every shown control in it.
    void Window(wxWindow* window, const std::string& where) {
        if (!window) return;
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(window)) Text(where + " caption", top->GetTitle().utf8_string());
        Children(window, where);
    }

    void Grid(GridControl& grid, const std::string& where) {
        const int rows = grid.GetRows(), cols = grid.GetCols();
        for (int r = 0; r < rows; ++r) {
            if (grid.GetRowHidden(r) || grid.GetRowSize(r) <= 0) continue;
            for (int c = 0; c < cols; ++c) {
                if (grid.GetColHidden(c) || grid.GetColSize(c) <= 0) continue;
                int spanRows = 1, spanCols = 1;
                grid.GetCellSize(r, c, &spanRows, &spanCols);
                if (spanRows < 1 || spanCols < 1) continue;  // inside a merged cell
                const std::string text = CellText(grid, r, c);
                const std::string at = where + " cell " + std::to_string(r) + "," + std::to_string(c);
                Text(at, text);
                int room = 0;
                for (int k = c; k < c + spanCols && k < cols; ++k) room += grid.IsColShown(k) ? grid.GetColSize(k) : 0;
                wxFont font = grid.GetCellFont(r, c);
                Fits(at, text, LineWidth(grid, text, &font) + CellMargin, room);
            }
        }
    }

    // The drop-down rows of every column, as the grid's editor offers them
    // on the first data row where it opens one: each a text of the language,
    // and as wide as the column at most, as the cell shows it once picked.
    void DropDowns(GridControl& grid, const std::string& where) {
        const int first = grid.GetFixedRows();
        for (int c = grid.GetFixedCols(); c < grid.GetCols(); ++c) {
            if (grid.GetColHidden(c) || grid.GetColSize(c) <= 0) continue;
            for (int r = first; r < std::min(grid.GetRows(), first + 8); ++r) {
                if (grid.GetRowHidden(r)) continue;
                grid.SetComboList("");
                grid.SetGridCursor(r, c);
                if (!grid.CanEnableCellControl()) continue;
                grid.EnableCellEditControl();
                const std::string list = grid.GetComboList();
                if (grid.IsCellEditControlEnabled()) grid.DisableCellEditControl();
                if (list.empty()) continue;
                wxFont font = grid.GetCellFont(r, c);
                std::size_t at = 0;
                for (int i = 0; at <= list.size(); ++i) {
                    const auto end = std::min(list.find('|', at), list.size());
                    const std::string row = list.substr(at, end - at);
                    const std::string place = where + " column " + std::to_string(c) + " drop-down row " + std::to_string(i);
                    Text(place, row);
                    Fits(place, row, LineWidth(grid, row, &font) + CellMargin, grid.GetColSize(c));
                    at = end + 1;
                }
                break;
            }
        }
    }

    std::vector<std::string> missed;
    std::vector<std::string> clipped;
    int windows = 0;
    // Whether Window opens the editors of the grids it finds.
    bool dropDowns = false;
    // Whether the texts shown are the pseudo-language's, whose markers are
    // looked for; without, only what is cut off is noted.
    bool marks = true;

  private:
    static constexpr int CellMargin = 4;

    bool FromImage(const std::string& text) const {
        if (!image_ || text.empty()) return false;
        const std::string trimmed = LangTable::TrimSpaces(text);
        if (trimmed.empty()) return false;
        const auto* begin = image_->data();
        const auto* end = begin + CloneImage::Size;
        return std::search(begin, end, trimmed.begin(), trimmed.end(), [](std::uint8_t b, char c) {
                   return b == static_cast<std::uint8_t>(c);
               }) != end;
    }

    // The widest line of `text` in the window's font (or `font`).
    static int LineWidth(wxWindow& window, const std::string& text, const wxFont* font = nullptr) {
        int widest = 0;
        std::size_t at = 0;
        while (at <= text.size()) {
            const auto end = std::min(text.find('\n', at), text.size());
            int w = 0, h = 0;
            window.GetTextExtent(wxString::FromUTF8(text.substr(at, end - at)), &w, &h, nullptr, nullptr, font);
            widest = std::max(widest, w);
            at = end + 1;
        }
        return widest;
    }

    // What a kind of control adds around its text: measured once on a
    // control of the kind that fits its text exactly.
    template <class Control>
    static int Chrome(wxWindow* parent) {
        static int chrome = -1;
        if (chrome < 0) {
            const wxString probe = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
            Control* control = nullptr;
            if constexpr (std::is_same_v<Control, wxButton>)
                control = new wxButton(parent, wxID_ANY, probe, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            else if constexpr (std::is_same_v<Control, wxChoice>)
                control = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, &probe);
            else if constexpr (std::is_same_v<Control, wxComboBox>)
                control = new wxComboBox(parent, wxID_ANY, probe, wxDefaultPosition, wxDefaultSize, 1, &probe,
                                         wxCB_READONLY);
            else
                control = new Control(parent, wxID_ANY, probe);
            control->Hide();
            int w = 0, h = 0;
            control->GetTextExtent(probe, &w, &h);
            chrome = std::max(0, control->GetBestSize().x - w);
            control->Destroy();
        }
        return chrome;
    }

    void Label(wxWindow* w, const std::string& where, int chrome) {
        const std::string text = Shown(w->GetLabel());
        Text(where, text);
        Fits(where, text, LineWidth(*w, text) + chrome, w->GetSize().x);
    }

    void Rows(wxControlWithItems* list, const std::string& where) {
        for (unsigned i = 0; i < list->GetCount(); ++i)
            Text(where + " row " + std::to_string(i), list->GetString(i).utf8_string());
    }

    void Children(wxWindow* parent, const std::string& where) {
        for (wxWindow* w : parent->GetChildren()) {
            if (w->IsTopLevel() || !w->IsShown()) continue;
            ++windows;
            const std::string at = where.substr(0, where.find(" #")) + " #" + std::to_string(w->GetId());
            if (auto* grid = dynamic_cast<GridControl*>(w)) {
                Grid(*grid, at);
                if (dropDowns) DropDowns(*grid, at);
                continue;
            }
            if (dynamic_cast<wxStaticText*>(w)) {
                Label(w, at, 0);
            } else if (dynamic_cast<wxButton*>(w) || dynamic_cast<wxToggleButton*>(w)) {
                Label(w, at, Chrome<wxButton>(parent));
            } else if (dynamic_cast<wxCheckBox*>(w)) {
                Label(w, at, Chrome<wxCheckBox>(parent));
            } else if (dynamic_cast<wxRadioButton*>(w)) {
                Label(w, at, Chrome<wxRadioButton>(parent));
            } else if (auto* box = dynamic_cast<wxStaticBox*>(w)) {
                const std::string text = Shown(box->GetLabel());
                Text(at, text);
                Fits(at, text, LineWidth(*box, text) + 2 * CellMargin, box->GetSize().x);
            } else if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
                if (combo->HasFlag(wxCB_READONLY)) {
                    Rows(combo, at);
                    const std::string text = combo->GetStringSelection().utf8_string();
                    Fits(at + " selection", text, LineWidth(*combo, text) + Chrome<wxComboBox>(parent) - 2,
                         combo->GetSize().x);
                }
            } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
                Rows(choice, at);
                const std::string text = choice->GetStringSelection().utf8_string();
                // The arrow's room is measured, not known: a pixel or two either way.
                Fits(at + " selection", text, LineWidth(*choice, text) + Chrome<wxChoice>(parent) - 2,
                     choice->GetSize().x);
            } else if (auto* list = dynamic_cast<wxListBox*>(w)) {
                Rows(list, at);
                for (unsigned i = 0; i < list->GetCount(); ++i) {
                    const std::string text = list->GetString(i).utf8_string();
                    Fits(at + " row " + std::to_string(i), text, LineWidth(*list, text) + CellMargin,
                         list->GetClientSize().x);
                }
            } else if (auto* status = dynamic_cast<wxStatusBar*>(w)) {
                for (int i = 0; i < status->GetFieldsCount(); ++i)
                    Text(at + " field " + std::to_string(i), status->GetStatusText(i).utf8_string());
            } else if (auto* book = dynamic_cast<wxBookCtrlBase*>(w)) {
                for (std::size_t i = 0; i < book->GetPageCount(); ++i)
                    Text(at + " page " + std::to_string(i), book->GetPageText(i).utf8_string());
            }
            Children(w, at);
        }
    }

    const CloneImage* image_;
};

// Checks and closes every modal dialog that opens while it lives: each one
// once it is shown at its size, then Escape, as a user cancels; a dialog
// that Escape does not close is ended with Cancel and noted.
class ModalWatch : public wxTimer {
  public:
    using Check = std::function<void(wxDialog&)>;
    explicit ModalWatch(Check check) : check_(std::move(check)) { Start(40); }
    ~ModalWatch() override { Stop(); }
    int Checked() const { return checked_; }
    // The next dialog is a new one, though it may lie where the last one lay.
    void Next() { current_ = nullptr; }
    std::vector<std::string> escapeIgnored;

    void Notify() override {
        wxDialog* top = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsShown() && dialog->IsModal())
                top = dialog;  // the last one listed is the innermost
        if (!top) {
            current_ = nullptr;
            return;
        }
        if (top != current_) {
            current_ = top;
            stable_ = 0;
            lastSize_ = wxSize();
            escapes_ = 0;
            return;
        }
        if (escapes_ == 0) {
            // Shown and laid out: the same size a few ticks running.
            stable_ = top->IsShownOnScreen() && top->GetSize() == lastSize_ ? stable_ + 1 : 0;
            lastSize_ = top->GetSize();
            if (stable_ < 3) return;
            check_(*top);
            ++checked_;
        }
        // Escape again each second while the dialog stays; ended after five.
        if (escapes_ < 125) {
            if (escapes_ % 25 == 0) {
                top->Raise();
                top->SetFocus();
                wxUIActionSimulator().Char(WXK_ESCAPE);
            }
            ++escapes_;
            return;
        }
        escapeIgnored.push_back(top->GetTitle().utf8_string());
        top->EndModal(wxID_CANCEL);
        current_ = nullptr;
    }

  private:
    Check check_;
    wxDialog* current_ = nullptr;
    wxSize lastSize_;
    int stable_ = 0;
    int escapes_ = 0;
    int checked_ = 0;
};

}  // namespace PseudoCheck
