#include "ui/ListChoice.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <string>
#include <unordered_map>

struct ListChoiceFocus {
    static gboolean In(GtkWidget*, GdkEventFocus*, gpointer choice) {
        // A list the user reaches holds every row before a key or a click
        // can step or open it.
        static_cast<ListChoice*>(choice)->FillList();
        static_cast<ListChoice*>(choice)->GTKHandleFocusIn();
        return FALSE;
    }
    static gboolean Out(GtkWidget*, GdkEventFocus*, gpointer choice) {
        static_cast<ListChoice*>(choice)->GTKHandleFocusOut();
        return FALSE;
    }
    // The wheel steps through the rows of a list that has no focus.
    static gboolean Scroll(GtkWidget*, GdkEventScroll*, gpointer choice) {
        static_cast<ListChoice*>(choice)->FillList();
        return FALSE;
    }
    // The focusable widgets inside the control (its button), at any depth.
    static void Watch(GtkWidget* child, gpointer choice) {
        if (gtk_widget_get_can_focus(child)) {
            g_signal_connect(child, "focus-in-event", G_CALLBACK(In), choice);
            g_signal_connect(child, "focus-out-event", G_CALLBACK(Out), choice);
        }
        if (GTK_IS_CONTAINER(child)) gtk_container_forall(GTK_CONTAINER(child), Watch, choice);
    }
    static void Unwatch(GtkWidget* child, gpointer choice) {
        g_signal_handlers_disconnect_by_data(child, choice);
        if (GTK_IS_CONTAINER(child)) gtk_container_forall(GTK_CONTAINER(child), Unwatch, choice);
    }
};

namespace {

// Sizes measured for lists outlive the lists: a dialog opens again and again
// with the same long lists, and measuring their rows was most of what a list
// cost. A size is kept under everything it follows from: the font, the
// resolution and scale of the display, and the text measured.
class SizeCache {
  public:
    explicit SizeCache(std::size_t limit) : limit_(limit) {}
    const wxSize* Find(const std::string& key) const {
        const auto it = sizes_.find(key);
        return it == sizes_.end() ? nullptr : &it->second;
    }
    const wxSize& Keep(std::string key, wxSize size) {
        if (sizes_.size() >= limit_) sizes_.clear();
        return sizes_.insert_or_assign(std::move(key), size).first->second;
    }

  private:
    std::size_t limit_;
    std::unordered_map<std::string, wxSize> sizes_;
};

// A text into a key, its length first, so that no two lists of texts make
// the same key.
void AppendText(std::string& key, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    key += std::to_string(utf8.length());
    key += ':';
    key.append(utf8.data(), utf8.length());
}

// Rows measured in one text layout at a time, each row a line of it: the
// layout is as wide as its widest line, and a layout for every row cost more
// than the measuring.
constexpr std::size_t kRowsPerLayout = 32;

}  // namespace

ListChoice::ListChoice(wxWindow* parent, wxWindowID id, const wxSize& size) {
    // Created from here rather than by the base's constructor: the size the
    // new control asks for is then this class's answer.
    Create(parent, id, wxDefaultPosition, size);
    if (GTK_IS_CONTAINER(m_widget))
        gtk_container_forall(GTK_CONTAINER(m_widget), ListChoiceFocus::Watch, this);
    g_signal_connect(m_widget, "scroll-event", G_CALLBACK(ListChoiceFocus::Scroll), this);
    // The button stays live while the rows are put in anew: an empty list
    // would make it insensitive, and it would lose the focus on the way.
    if (GTK_IS_COMBO_BOX(m_widget)) g_object_set(m_widget, "button-sensitivity", GTK_SENSITIVITY_ON, nullptr);
}

ListChoice::~ListChoice() {
    // The widgets go after this object: they must not report to it.
    g_signal_handlers_disconnect_by_data(m_widget, this);
    if (GTK_IS_CONTAINER(m_widget))
        gtk_container_forall(GTK_CONTAINER(m_widget), ListChoiceFocus::Unwatch, this);
}

void ListChoice::SetRows(const wxArrayString& rows) {
    if (filled_ && HasFocus()) {
        Set(rows);
        return;
    }
    filled_ = false;
    rows_ = rows;
    selection_ = wxNOT_FOUND;
    ShowSelectedRow();
    InvalidateBestSize();
}

void ListChoice::FillList() {
    if (filled_) return;
    // The rows are the same: so is the size they need, which GTK would
    // otherwise measure again row by row.
    const wxSize best = GetBestSize();
    filled_ = true;
    wxArrayString rows;
    rows.swap(rows_);
    wxChoice::DoClear();
    if (!rows.empty()) wxChoice::DoInsertItems(rows, 0, nullptr, wxClientData_None);
    wxChoice::SetSelection(selection_);
    CacheBestSize(best);
}

void ListChoice::ShowSelectedRow() {
    wxChoice::DoClear();
    if (selection_ == wxNOT_FOUND) return;
    const wxArrayString row(1, &rows_[selection_]);
    wxChoice::DoInsertItems(row, 0, nullptr, wxClientData_None);
    wxChoice::SetSelection(0);
}

void ListChoice::OpenList() {
    FillList();
    if (GTK_IS_COMBO_BOX(m_widget)) gtk_combo_box_popup(GTK_COMBO_BOX(m_widget));
}

unsigned int ListChoice::GetCount() const {
    return filled_ ? wxChoice::GetCount() : static_cast<unsigned int>(rows_.size());
}

wxString ListChoice::GetString(unsigned int n) const {
    if (filled_) return wxChoice::GetString(n);
    wxCHECK_MSG(n < rows_.size(), wxString(), "invalid index");
    return rows_[n];
}

void ListChoice::SetString(unsigned int n, const wxString& text) {
    if (filled_) {
        wxChoice::SetString(n, text);
        return;
    }
    wxCHECK_RET(n < rows_.size(), "invalid index");
    rows_[n] = text;
    if (static_cast<int>(n) == selection_) ShowSelectedRow();
    InvalidateBestSize();
}

int ListChoice::FindString(const wxString& text, bool caseSensitive) const {
    if (filled_) return wxChoice::FindString(text, caseSensitive);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (text.IsSameAs(rows_[i], caseSensitive)) return static_cast<int>(i);
    return wxNOT_FOUND;
}

int ListChoice::GetSelection() const {
    return filled_ ? wxChoice::GetSelection() : selection_;
}

void ListChoice::SetSelection(int n) {
    if (filled_) {
        wxChoice::SetSelection(n);
        return;
    }
    selection_ = n >= 0 && static_cast<std::size_t>(n) < rows_.size() ? n : wxNOT_FOUND;
    ShowSelectedRow();
}

wxSize ListChoice::DoGetBestSize() const {
    // A list the toolkit holds every row of is the toolkit's to measure.
    if (filled_ && wxChoice::GetCount() > 0) return wxChoice::DoGetBestSize();
    // What the toolkit's choice asks for with every row in: room for the
    // widest row, measured as it measures text for a window, and the frame
    // around it. An empty list asks for the toolkit's width of one.
    PangoContext* context = gtk_widget_get_pango_context(m_widget);
    if (!context) return wxChoice::DoGetBestSize();
    // The theme's font, unless the control has one of its own: asking the
    // window builds a toolkit combo box each time to find it.
    static const wxFont themeFont = wxChoice::GetClassDefaultAttributes().font;
    const wxFont& font = m_font.IsOk() ? m_font : themeFont;
    const PangoFontDescription* description = font.GetNativeFontInfo()->description;
    std::string key;
    {
        char* name = pango_font_description_to_string(description);
        key = name;
        g_free(name);
    }
    key += '|' + std::to_string(pango_cairo_context_get_resolution(context)) + '|' +
           std::to_string(GetContentScaleFactor()) + '|';

    static SizeCache widths(256);
    int widest = FromDIP(80);
    if (!filled_ && !rows_.empty()) {
        std::string rowsKey = key;
        for (const wxString& row : rows_) AppendText(rowsKey, row);
        if (const wxSize* known = widths.Find(rowsKey)) {
            widest = known->x;
        } else {
            widest = 0;
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, description);
            wxString lines;
            for (std::size_t first = 0; first < rows_.size(); first += kRowsPerLayout) {
                lines.clear();
                const std::size_t end = std::min(rows_.size(), first + kRowsPerLayout);
                for (std::size_t i = first; i < end; ++i) {
                    if (i > first) lines += '\n';
                    lines += rows_[i];
                }
                pango_layout_set_text(layout, lines.utf8_str(), -1);
                PangoRectangle extent;
                pango_layout_get_extents(layout, nullptr, &extent);
                widest = std::max(widest, PANGO_PIXELS(extent.width));
            }
            g_object_unref(layout);
            widths.Keep(std::move(rowsKey), wxSize(widest, 0));
        }
    }

    // The frame (the button, the arrow, the margins) is the same for any
    // width of text; its height follows the row the toolkit's list holds,
    // the one shown, or the stand-in text it measures an empty list with.
    static SizeCache frames(512);
    key += IsEnabled() ? "on|" : "off|";
    if (wxChoice::GetCount() > 0)
        AppendText(key, wxChoice::GetString(0));
    else
        key += "empty";
    const wxSize* frame = frames.Find(key);
    if (!frame) frame = &frames.Keep(std::move(key), GetSizeFromTextSize(0));
    return wxSize(frame->x + widest, frame->y);
}

int ListChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                              wxClientDataType type) {
    FillList();
    return wxChoice::DoInsertItems(items, pos, clientData, type);
}

void ListChoice::DoSetItemClientData(unsigned int n, void* clientData) {
    FillList();
    wxChoice::DoSetItemClientData(n, clientData);
}

void* ListChoice::DoGetItemClientData(unsigned int n) const {
    const_cast<ListChoice*>(this)->FillList();
    return wxChoice::DoGetItemClientData(n);
}

void ListChoice::DoClear() {
    filled_ = true;
    rows_.clear();
    selection_ = wxNOT_FOUND;
    wxChoice::DoClear();
}

void ListChoice::DoDeleteOneItem(unsigned int n) {
    FillList();
    wxChoice::DoDeleteOneItem(n);
}
