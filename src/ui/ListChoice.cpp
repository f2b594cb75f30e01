#include "ui/ListChoice.h"

#include <gtk/gtk.h>
#include <wx/fontutil.h>

#include <algorithm>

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

ListChoice::ListChoice(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxChoice(parent, id, wxDefaultPosition, size) {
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
    if (filled_) return wxChoice::DoGetBestSize();
    // What the toolkit's choice asks for with every row in: room for the
    // widest row, measured as it measures text for a window.
    int widest = rows_.empty() ? FromDIP(80) : 0;
    if (PangoContext* context = gtk_widget_get_pango_context(m_widget); context && !rows_.empty()) {
        PangoLayout* layout = pango_layout_new(context);
        // The theme's font, unless the control has one of its own: asking
        // the window builds a toolkit combo box each time to find it.
        static const wxFont themeFont = wxChoice::GetClassDefaultAttributes().font;
        const wxFont& font = m_font.IsOk() ? m_font : themeFont;
        pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
        for (const wxString& row : rows_) {
            pango_layout_set_text(layout, row.utf8_str(), -1);
            PangoRectangle extent;
            pango_layout_get_extents(layout, nullptr, &extent);
            widest = std::max(widest, PANGO_PIXELS(extent.width));
        }
        g_object_unref(layout);
    }
    return GetSizeFromTextSize(widest);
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
