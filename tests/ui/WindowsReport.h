#pragma once
// The program's top-level windows as the toolkit and GTK hold them, and
// where the keyboard focus is, for a test's failure message: a GTK critical
// about a window's size names no window, a window that ignores the keys sent
// to it names none either, and what shows only on a loaded machine must be
// traced from the test's log alone.
#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include <string>

// The shown windows under `window` that hold scroll bars of their own, with
// the size the toolkit gave each and the one GTK allocated: GTK's critical
// about a size below a scroll bar's minimum comes from one of them.
inline void AddScrolledWindows(const wxWindow* window, std::string& text) {
    for (const wxWindow* child : window->GetChildren()) {
        // A dialog is its parent's child too; it has its own line.
        if (!child->IsShown() || child->IsTopLevel()) continue;
        GtkWidget* widget = child->GetHandle();
        if (widget && GTK_IS_SCROLLED_WINDOW(widget)) {
            const wxSize size = child->GetSize();
            GtkAllocation given{};
            gtk_widget_get_allocation(widget, &given);
            const wxWindow* parent = child->GetParent();
            text += "\n    scrolled " + wxString(child->GetClassInfo()->GetClassName()).utf8_string() + " " +
                    std::to_string(child->GetId()) + " in " +
                    wxString(parent->GetClassInfo()->GetClassName()).utf8_string() + " " +
                    std::to_string(parent->GetId()) + " size " + std::to_string(size.x) + "x" +
                    std::to_string(size.y) + " gtk " + std::to_string(given.width) + "x" +
                    std::to_string(given.height);
        }
        AddScrolledWindows(child, text);
    }
}

inline std::string TopLevelWindowsReport() {
    std::string text = "top-level windows:";
    for (wxWindow* window : wxTopLevelWindows) {
        const wxSize size = window->GetSize(), client = window->GetClientSize();
        GtkAllocation given{};
        GtkWidget* widget = window->GetHandle();
        if (widget) gtk_widget_get_allocation(widget, &given);
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        text += "\n  " + wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
                window->GetLabel().utf8_string() + "\" size " + std::to_string(size.x) + "x" +
                std::to_string(size.y) + " client " + std::to_string(client.x) + "x" + std::to_string(client.y) +
                " gtk " + std::to_string(given.width) + "x" + std::to_string(given.height) +
                (window->IsShown() ? " shown" : " hidden") +
                (widget && gtk_widget_get_mapped(widget) ? " mapped" : " unmapped") +
                (top && top->IsMaximized() ? " maximised" : "") + (top && top->IsIconized() ? " iconised" : "") +
                (top && top->IsActive() ? " active" : "") + (window->IsEnabled() ? "" : " disabled");
        if (window->IsShown()) AddScrolledWindows(window, text);
    }
    if (const wxWindow* focus = wxWindow::FindFocus()) {
        const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(focus));
        text += "\n  the keyboard focus: " + wxString(focus->GetClassInfo()->GetClassName()).utf8_string() + " " +
                std::to_string(focus->GetId()) + " in \"" + (top ? top->GetLabel().utf8_string() : "") + "\"";
    } else {
        text += "\n  the keyboard focus: in no window of the program";
    }
    return text;
}
