#pragma once
// The program's top-level windows as the toolkit and GTK hold them, and
// where the keyboard focus is, for a test's failure message: a GTK critical
// about a window's size names no window, a window that ignores the keys sent
// to it names none either, and what shows only on a loaded machine must be
// traced from the test's log alone.
#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include <string>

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
