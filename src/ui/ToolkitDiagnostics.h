#pragma once
// The toolkit's own complaints: a failed wxWidgets assertion, an error or
// warning the toolkit logs, and a critical or warning that GTK, GDK, GLib or
// Pango logs (and whatever a watch of the libraries under them hears, see
// Report). The toolkit would show an
// assertion in a box of its own, which means nothing to a user; instead each
// complaint goes to one report function: the program writes it to its debug
// log and goes on, the window tests fail the test that caused it.
#include <functional>
#include <string>

namespace ToolkitDiagnostics {

struct Complaint {
    std::string source;  // "wx", "wx-log", the GLib log domain ("Gtk", "GLib-GObject"...) or "pixman"
    std::string text;    // the condition and message, or the logged text
    bool critical;       // an assertion, an error or a critical; false for a warning
};

// Routes every later complaint to `report`, from any thread; the complaint
// is also written to standard error as the toolkit would. Replaces the
// report installed before.
void Install(std::function<void(const Complaint&)> report);

// Routes a complaint heard elsewhere as the toolkit's own: a library under
// GTK that only prints its complaint (pixman's "*** BUG ***"), heard by a
// watch the window tests put before it.
void Report(const Complaint& complaint);

}  // namespace ToolkitDiagnostics
