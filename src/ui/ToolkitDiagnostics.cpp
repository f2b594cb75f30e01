#include "ui/ToolkitDiagnostics.h"

#include <glib.h>
#include <wx/debug.h>
#include <wx/log.h>
#include <wx/string.h>

#include <cstdio>
#include <mutex>
#include <string_view>

namespace ToolkitDiagnostics {
namespace {

std::mutex g_mutex;
std::function<void(const Complaint&)> g_report;

}  // namespace

void Report(const Complaint& complaint) {
    std::function<void(const Complaint&)> report;
    {
        std::lock_guard lock(g_mutex);
        report = g_report;
    }
    std::fprintf(stderr, "%s %s: %s\n", complaint.source.c_str(), complaint.critical ? "critical" : "warning",
                 complaint.text.c_str());
    if (report) report(complaint);
}

namespace {

void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    Report({"wx",
            std::string(cond.utf8_str()) + " " + std::string(msg.utf8_str()) + " in " +
                std::string(func.utf8_str()) + " (" + std::string(file.utf8_str()) + ":" + std::to_string(line) + ")",
            true});
}

// Every GLib message passes here, the structured ones (most of GTK's) and
// the plain ones (g_return_if_fail) alike.
GLogWriterOutput OnGLibLog(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    if (!(level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)))
        return g_log_writer_default(level, fields, count, data);
    std::string domain = "GLib", message;
    for (gsize i = 0; i < count; ++i) {
        const GLogField& field = fields[i];
        const auto text = [&field] {
            return field.length < 0 ? std::string(static_cast<const char*>(field.value))
                                    : std::string(static_cast<const char*>(field.value),
                                                  static_cast<std::size_t>(field.length));
        };
        if (std::string_view(field.key) == "GLIB_DOMAIN")
            domain = text();
        else if (std::string_view(field.key) == "MESSAGE")
            message = text();
    }
    Report({domain, message, (level & G_LOG_LEVEL_WARNING) == 0});
    return G_LOG_WRITER_HANDLED;
}

// The toolkit's own log messages (a browser that cannot be started, a file
// it cannot read): an error is a complaint like an assertion, a warning is
// only written out; the rest stays quiet. Without this the toolkit gathers
// them for a box of its own, shown when the program next idles or ends.
class ToolkitLog : public wxLog {
  protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        if (level > wxLOG_Warning) return;
        Report({"wx-log", std::string(msg.utf8_str()), level <= wxLOG_Error});
    }
};

}  // namespace

void Install(std::function<void(const Complaint&)> report) {
    {
        std::lock_guard lock(g_mutex);
        g_report = std::move(report);
    }
    wxSetAssertHandler(&OnAssert);
    // The toolkit's start-up replaces a log target set before it, so each
    // call sets it afresh.
    delete wxLog::SetActiveTarget(new ToolkitLog);
    // GLib takes one writer per process.
    static std::once_flag writer;
    std::call_once(writer, [] { g_log_set_writer_func(&OnGLibLog, nullptr, nullptr); });
}

}  // namespace ToolkitDiagnostics
