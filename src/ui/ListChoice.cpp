#include "ui/ListChoice.h"

#include <gtk/gtk.h>

struct ListChoiceFocus {
    static gboolean In(GtkWidget*, GdkEventFocus*, gpointer choice) {
        static_cast<ListChoice*>(choice)->GTKHandleFocusIn();
        return FALSE;
    }
    static gboolean Out(GtkWidget*, GdkEventFocus*, gpointer choice) {
        static_cast<ListChoice*>(choice)->GTKHandleFocusOut();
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
    // The button stays live while the rows are put in anew: an empty list
    // would make it insensitive, and it would lose the focus on the way.
    if (GTK_IS_COMBO_BOX(m_widget)) g_object_set(m_widget, "button-sensitivity", GTK_SENSITIVITY_ON, nullptr);
}

ListChoice::~ListChoice() {
    // The widgets go after this object: they must not report to it.
    if (GTK_IS_CONTAINER(m_widget))
        gtk_container_forall(GTK_CONTAINER(m_widget), ListChoiceFocus::Unwatch, this);
}

void ListChoice::OpenList() {
    if (GTK_IS_COMBO_BOX(m_widget)) gtk_combo_box_popup(GTK_COMBO_BOX(m_widget));
}
