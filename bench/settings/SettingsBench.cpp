// Opens every dialog the main window's commands open on the image (the
// settings, signalling and channel dialogs, File Convert), Custom Code Edit,
// the port configuration, Help Topics and Print Preview, the way the menu
// opens them, on the default data file; and a plain dialog of 16 controls as
// the reference. The yardsticks show what the toolkit alone charges for a
// window's controls or document, made with plain toolkit windows ("Plain "
// and the window's name).
// Prints, for each, the time from the command to its window mapped by the
// window manager and painted (the first opening in the run, the median and
// worst of the others), and its median's ratio to the fastest window's, to
// the reference's and to its yardstick's.
// Target: every window within 50 ms (Help Topics' first opening, which reads
// the help file, 100 ms) and within 1.15 x its yardstick, first opening
// included.
//
//   settings_bench [--runs N] [name ...]   (names as printed, e.g. "Hardware")
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/html/htmprint.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandIds.h"
#include "app/HelpRegistration.h"
#include "app/MenuCommands.h"
#include "app/ScreenRegistry.h"
#include "help/HelpViewer.h"
#include "image/CloneImage.h"
#include "image/FileUtil.h"
#include "settings/CustomCode.h"
#include "ui/CheckMarks.h"
#include "ui/HtmlDocument.h"
#include "ui/HtmlPrinter.h"
#include "ui/HtmlPrinterWindow.h"
#include "ui/UiHooks.h"
#include "BuildPaths.h"

// Under callgrind each opening is counted on its own: a profile named after
// the window and the opening is written when its window is painted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(label) static_cast<void>(label)
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Runs what is queued and deletes the windows closed meanwhile: a new
// window may take a closed one's address.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}

// One opening: the windows the command made, each watched from its
// creation for the moment the window manager mapped it and its last paint
// after that; the time is the newest shown one's (Print Preview's frame
// comes after its progress window) once the program has nothing more to do.
class Opening : public wxEventFilter {
  public:
    Opening() {
        for (wxWindow* w : wxTopLevelWindows)
            if (!w->IsBeingDeleted()) before_.insert(w);
        wxEvtHandler::AddFilter(this);
    }
    ~Opening() override {
        wxEvtHandler::RemoveFilter(this);
        for (Watched& w : watched_)
            if (IsLive(w.window)) g_signal_handlers_disconnect_by_data(w.window->GetHandle(), &w);
    }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    // Called with the window once it is painted, before it is closed.
    std::function<void(wxWindow&)> onPainted;

    // Times `open`, which runs the command (and a modal window's loop); -1
    // when no window of it was painted. `label` names the opening's profile.
    double Time(const std::function<void()>& open, const std::string& label) {
        wxTimer poll;
        wxGUIEventLoop loop;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            Check();
            if (done_ && loop.IsRunning()) loop.Exit();
        });
        poll.Start(1);
        CALLGRIND_ZERO_STATS;
        start_ = Clock::now();
        open();
        Check();
        if (!done_ && Newest()) loop.Run();
        CALLGRIND_DUMP_STATS_AT(label.c_str());
        poll.Stop();
        if (!done_) return -1;
        return std::chrono::duration<double, std::milli>(painted_ - start_).count();
    }

    int FilterEvent(wxEvent& event) override {
        // Watched from its creation: the map and the first paint may come
        // before any timer.
        if (event.GetEventType() == wxEVT_CREATE || event.GetEventType() == wxEVT_SHOW)
            if (auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject())) Watch(window);
        return Event_Skip;
    }

  private:
    struct Watched {
        wxTopLevelWindow* window;
        bool mapped = false;
        Clock::time_point painted{};
    };
    static gboolean Mapped(GtkWidget*, GdkEvent*, gpointer watched) {
        static_cast<Watched*>(watched)->mapped = true;
        return FALSE;
    }
    static gboolean Drawn(GtkWidget*, cairo_t*, gpointer watched) {
        auto* w = static_cast<Watched*>(watched);
        if (w->mapped) w->painted = Clock::now();
        return FALSE;
    }
    static bool IsLive(wxWindow* window) {
        return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), window) != wxTopLevelWindows.end() &&
               !window->IsBeingDeleted();
    }
    void Watch(wxTopLevelWindow* window) {
        if (before_.count(window) || !window->GetHandle()) return;
        for (const Watched& w : watched_)
            if (w.window == window) return;
        watched_.push_back({window});
        g_signal_connect(window->GetHandle(), "map-event", G_CALLBACK(Mapped), &watched_.back());
        g_signal_connect_after(window->GetHandle(), "draw", G_CALLBACK(Drawn), &watched_.back());
    }
    Watched* Newest() {
        for (auto w = watched_.rbegin(); w != watched_.rend(); ++w)
            if (IsLive(w->window) && w->window->IsShown()) return &*w;
        return nullptr;
    }
    // Once painted and nothing more is waiting, the window is closed.
    void Check() {
        if (done_) return;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* top = dynamic_cast<wxTopLevelWindow*>(w); top && IsLive(top) && top->IsShown()) Watch(top);
        Watched* newest = Newest();
        if (!newest || newest->painted == Clock::time_point{} || gtk_events_pending()) return;
        done_ = true;
        painted_ = newest->painted;
        if (onPainted) onPainted(*newest->window);
        if (auto* dialog = dynamic_cast<wxDialog*>(newest->window); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        else
            newest->window->Close(true);
    }

    std::set<wxWindow*> before_;
    std::list<Watched> watched_;  // a list: the signals hold their addresses
    bool done_ = false;
    Clock::time_point start_{}, painted_{};
};

// A row of `buttons` at the bottom right of `top`; the dialog is fitted to
// it, centred and run.
void RunPlainDialog(wxDialog& dialog, wxBoxSizer* top,
                    std::initializer_list<std::pair<int, const char*>> buttons) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    std::size_t placed = 0;
    for (const auto& [id, label] : buttons)
        row->Add(new wxButton(&dialog, id, label), 0, ++placed < buttons.size() ? wxRIGHT : 0, 6);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    dialog.SetSizerAndFit(top);
    dialog.CentreOnParent();
    dialog.ShowModal();
}

// The yardstick: a plain dialog of 16 controls (seven captions with their
// edits, OK and Cancel).
void OpenReference(wxWindow* parent) {
    wxDialog dialog(parent, wxID_ANY, "Reference");
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 4, 12);
    for (int i = 0; i < 7; ++i) {
        grid->Add(new wxStaticText(&dialog, wxID_ANY, wxString::Format("Setting %d", i + 1)), 0,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxTextCtrl(&dialog, wxID_ANY, wxString::Format("%d", i * 10)), 0, wxEXPAND);
    }
    top->Add(grid, 1, wxEXPAND | wxALL, 8);
    RunPlainDialog(dialog, top, {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}});
}

// MDC1200 Common's first page made with plain toolkit windows, without the
// settings framework: on the first of two tabs, its seven edits, fourteen
// lists, eight check boxes and one button in its order, each edit and list
// with its caption. The lists hold six short rows each (the dialog's own
// lists hold theirs only once dropped down).
void OpenPlainMdc1200Common(wxWindow* parent) {
    wxDialog dialog(parent, wxID_ANY, "Plain MDC1200 Common");
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* tabs = new wxNotebook(&dialog, wxID_ANY);
    auto* page = new wxPanel(tabs);
    tabs->AddPage(page, "Primary ID", true);
    tabs->AddPage(new wxPanel(tabs), "Secondary ID", false);
    auto* grid = new wxFlexGridSizer(4, 4, 12);
    // E an edit, L a list, C a check box, B a button.
    const char* const kinds = "ECCELLLCCCLLCLLLLCLLBCLELEELEE";
    wxArrayString rows;
    for (int r = 0; r < 6; ++r) rows.Add(wxString::Format("Row %d", r + 1));
    for (int i = 0; kinds[i]; ++i) {
        const wxString caption = wxString::Format("Setting %d", i + 1);
        switch (kinds[i]) {
            case 'E':
                grid->Add(new wxStaticText(page, wxID_ANY, caption), 0, wxALIGN_CENTER_VERTICAL);
                grid->Add(new wxTextCtrl(page, wxID_ANY, "1234"), 0, wxEXPAND);
                break;
            case 'L': {
                grid->Add(new wxStaticText(page, wxID_ANY, caption), 0, wxALIGN_CENTER_VERTICAL);
                auto* list = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, rows);
                list->SetSelection(1);
                grid->Add(list, 0, wxEXPAND);
                break;
            }
            case 'C':
                grid->Add(new wxCheckBox(page, wxID_ANY, caption));
                grid->AddSpacer(0);
                break;
            default:
                grid->Add(new wxButton(page, wxID_ANY, "Play"));
                grid->AddSpacer(0);
        }
    }
    page->SetSizer(grid);
    top->Add(tabs, 1, wxEXPAND | wxALL, 8);
    RunPlainDialog(dialog, top, {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}, {wxID_HELP, "Help"}});
}

// A window's controls as its plain twin makes them again: the toolkit's
// class of each, its caption and its rows, in the order of the window; and
// the captions of its tabs.
struct ControlCopy {
    char kind;  // T caption, E edit, L list, O combo box, C check box, R radio button, B button, S box, N spin, X list box
    wxString label;
    wxArrayString rows;
};
struct WindowCopy {
    wxString title;
    wxArrayString tabs;
    std::vector<ControlCopy> controls;
};

void CopyControls(wxWindow& window, WindowCopy& copy) {
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShown()) continue;
        ControlCopy c{0, child->GetLabel(), {}};
        if (auto* tabs = dynamic_cast<wxNotebook*>(child)) {
            for (std::size_t i = 0; i < tabs->GetPageCount(); ++i) copy.tabs.Add(tabs->GetPageText(i));
            if (wxWindow* page = tabs->GetCurrentPage()) CopyControls(*page, copy);
            continue;
        }
        if (dynamic_cast<wxStaticText*>(child)) {
            c.kind = 'T';
        } else if (auto* combo = dynamic_cast<wxComboBox*>(child)) {
            c.kind = 'O';
            c.rows = combo->GetStrings();
            c.label = combo->GetValue();
        } else if (auto* list = dynamic_cast<wxChoice*>(child)) {
            c.kind = 'L';
            c.rows = list->GetStrings();
        } else if (auto* rows = dynamic_cast<wxListBox*>(child)) {
            c.kind = 'X';
            c.rows = rows->GetStrings();
        } else if (auto* edit = dynamic_cast<wxTextCtrl*>(child)) {
            c.kind = 'E';
            c.label = edit->GetValue();
        } else if (dynamic_cast<wxCheckBox*>(child)) {
            c.kind = 'C';
        } else if (dynamic_cast<wxRadioButton*>(child)) {
            c.kind = 'R';
        } else if (dynamic_cast<wxButton*>(child)) {
            c.kind = 'B';
        } else if (dynamic_cast<wxStaticBox*>(child)) {
            c.kind = 'S';
        } else if (dynamic_cast<wxSpinCtrl*>(child)) {
            c.kind = 'N';
        }
        if (c.kind) copy.controls.push_back(std::move(c));
        // Panels and other holders: their controls.
        if (!c.kind || c.kind == 'S') CopyControls(*child, copy);
    }
}

// The plain twin: a dialog of the same controls made with plain toolkit
// windows, without the program's frameworks, two pairs to a row on the
// first of its tabs (the window's own tabs, when it has them).
void OpenPlainTwin(wxWindow* parent, const WindowCopy& copy) {
    wxDialog dialog(parent, wxID_ANY, "Plain " + copy.title);
    auto* top = new wxBoxSizer(wxVERTICAL);
    wxWindow* page = &dialog;
    if (!copy.tabs.empty()) {
        auto* tabs = new wxNotebook(&dialog, wxID_ANY);
        for (std::size_t i = 0; i < copy.tabs.size(); ++i) {
            auto* panel = new wxPanel(tabs);
            tabs->AddPage(panel, copy.tabs[i], i == 0);
            if (i == 0) page = panel;
        }
        top->Add(tabs, 1, wxEXPAND | wxALL, 8);
    }
    auto* grid = new wxFlexGridSizer(4, 4, 12);
    for (const ControlCopy& c : copy.controls) {
        wxWindow* made = nullptr;
        switch (c.kind) {
            case 'T': made = new wxStaticText(page, wxID_ANY, c.label); break;
            case 'E': made = new wxTextCtrl(page, wxID_ANY, c.label); break;
            case 'L': {
                auto* list = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, c.rows);
                if (!c.rows.empty()) list->SetSelection(0);
                made = list;
                break;
            }
            case 'O':
                made = new wxComboBox(page, wxID_ANY, c.label, wxDefaultPosition, wxDefaultSize, c.rows);
                break;
            case 'X': made = new wxListBox(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, c.rows); break;
            case 'C': made = new wxCheckBox(page, wxID_ANY, c.label); break;
            case 'R': made = new wxRadioButton(page, wxID_ANY, c.label); break;
            case 'B': made = new wxButton(page, wxID_ANY, c.label); break;
            case 'S': made = new wxStaticBox(page, wxID_ANY, c.label); break;
            default: made = new wxSpinCtrl(page, wxID_ANY, c.label); break;
        }
        grid->Add(made, 0, c.kind == 'T' ? static_cast<int>(wxALIGN_CENTER_VERTICAL) : static_cast<int>(wxEXPAND));
    }
    if (page == &dialog) {
        top->Add(grid, 1, wxEXPAND | wxALL, 8);
    } else {
        page->SetSizer(grid);
    }
    RunPlainDialog(dialog, top, {});
}

// Print Preview's document, built as for the first preview after an edit,
// in the toolkit's own HTML preview (laid out on the screen, not on the
// print surface), its first page drawn before the window is first painted
// as Print Preview draws it.
void OpenPlainPrintPreview(wxHtmlEasyPrinting& engine, const CloneImage& image) {
    HtmlPrinter printer;
    const std::string font = CurrentPrintLanguage().fontName;
    const wxString text = wxString::FromUTF8(HtmlForRendering(printer.BuildHtml(image), font));
    engine.SetStandardFonts(PrintFontSize, wxString::FromUTF8(font), wxString::FromUTF8(font));
    engine.PreviewText(text);
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window)) preview = frame;
    wxPrintPreviewBase* pages =
        preview && preview->GetControlBar() ? preview->GetControlBar()->GetPrintPreview() : nullptr;
    if (pages && pages->GetCanvas() && pages->UpdatePageRendering()) pages->GetCanvas()->Refresh();
}

// The menu text without its mnemonic and shortcut.
std::string MenuName(int commandId) {
    const CommandRow* row = FindCommand(commandId);
    std::string name;
    for (const char* c = row ? row->text : ""; *c && *c != '\t'; ++c)
        if (*c != '&') name += *c;
    return name.empty() ? "command " + std::to_string(commandId) : name;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            names.emplace_back(argv[i]);
    }
    int wxArgc = 1;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run -a\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    // As the program starts.
    CheckMarks::UsePrerendered();
    RegisterScreens();

    CloneImage image;
    const std::string file = std::string(BuildPaths::DefaultDataDir()) + "/default640v.PDX";
    if (FileUtil::LoadImageFile(image, file) != 1) {
        std::fprintf(stderr, "cannot load %s\n", file.c_str());
        return 1;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(800, 600));
    frame->Show();
    Settle();

    struct Entry {
        std::string name;
        std::function<void()> open;
        bool yardstick = false;  // measured, never held to the target
        WindowCopy* copy = nullptr;  // filled from the first opening, for a plain twin
    };
    // The windows that have a plain twin as their yardstick, made of the
    // controls of their first opening.
    std::map<std::string, WindowCopy> copies{{"Hardware", {}}, {"5-Tone Common", {}}};
    std::vector<Entry> entries{{"Reference", [frame] { OpenReference(frame); }, true}};
    for (const int id : Screens::DialogIds()) {
        const std::string name = MenuName(id);
        auto copy = copies.find(name);
        entries.push_back({name,
                           [id, frame, &image] {
                               CloneImage working = image;
                               ImageChoices choices;
                               Screens::RunDialog(id, frame, working, choices);
                           },
                           false, copy == copies.end() ? nullptr : &copy->second});
    }
    // Opened from a button of another dialog.
    entries.push_back({"Custom Code Edit", [frame] {
                           CustomCode::Block block{};
                           CustomCodeEditDlg(frame, block).ShowModal();
                       }});
    entries.push_back({"Configure", [frame] { Screens::RunConfigure(frame); }});
    // As the program does after its first screen: Help Topics' lists are
    // read at an idle time before it is first opened.
    HelpRegistration::Register(BuildPaths::ProgramHelp(), BuildPaths::ProgramRelated());
    Help::ReadHelpTopicsWhenIdle();
    Settle();
    entries.push_back({"Help Topics", [frame] { UiHooks::Current().openHelp(frame, 0); }});
    auto plainEngine = std::make_unique<wxHtmlEasyPrinting>("Print", frame);
    entries.push_back({"Plain MDC1200 Common", [frame] { OpenPlainMdc1200Common(frame); }, true});
    for (auto& [name, copy] : copies)
        entries.push_back({"Plain " + name, [frame, &copy = copy] { OpenPlainTwin(frame, copy); }, true});
    entries.push_back({"Plain Print Preview",
                       [&plainEngine, &image] { OpenPlainPrintPreview(*plainEngine, image); }, true});
    // A printer of its own each time: the document is built as for the
    // first preview after an edit.
    entries.push_back({"Print Preview", [frame, &image] {
                           HtmlPrinter printer;
                           printer.PrintPreview(frame, image);
                       }});

    struct Result {
        std::string name;
        double first, median, worst;
        bool yardstick;
    };
    std::vector<Result> results;
    for (const Entry& entry : entries) {
        // The yardstick is always measured: the ratios are to it.
        if (!names.empty() && entry.name != "Reference" &&
            std::find(names.begin(), names.end(), entry.name) == names.end())
            continue;
        std::fprintf(stderr, "%s\n", entry.name.c_str());
        const auto twin = copies.find(entry.name.substr(std::min<std::size_t>(entry.name.size(), 6)));
        if (entry.yardstick && entry.name.rfind("Plain ", 0) == 0 && twin != copies.end() &&
            twin->second.controls.empty())
            continue;  // its window was not opened
        // The first opening in the run: what is made or read once is in it.
        Opening firstOpening;
        if (entry.copy)
            firstOpening.onPainted = [copy = entry.copy](wxWindow& window) {
                copy->title = window.GetLabel();
                CopyControls(window, *copy);
            };
        const double first = firstOpening.Time(entry.open, entry.name + " (first)");
        Settle();
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            times.push_back(Opening().Time(entry.open, entry.name));
            Settle();
        }
        std::sort(times.begin(), times.end());
        if (first < 0 || times.front() < 0) {
            std::fprintf(stderr, "%s: no window was painted\n", entry.name.c_str());
            continue;
        }
        results.push_back({entry.name, first, times[times.size() / 2], times.back(), entry.yardstick});
    }
    plainEngine.reset();
    frame->Destroy();
    Settle();

    if (results.empty()) return 0;
    double fastest = results.front().median, reference = 0;
    for (const Result& r : results) {
        fastest = std::min(fastest, r.median);
        if (r.name == "Reference") reference = r.median;
    }
    // A window's own yardstick: the plain toolkit window of its controls or
    // document.
    auto ownYardstick = [&](const Result& r) -> const Result* {
        for (const Result& y : results)
            if (y.yardstick && y.name == "Plain " + r.name) return &y;
        return nullptr;
    };
    bool slow = false;
    std::printf("Command to the window mapped and painted, the first opening and %d more each:\n", runs);
    std::printf("%-26s %10s %10s %10s %10s %10s %10s\n", "window", "first ms", "median ms", "worst ms", "x fastest",
                "x ref", "x plain");
    for (const Result& r : results) {
        std::printf("%-26s %10.1f %10.1f %10.1f %10.2f", r.name.c_str(), r.first, r.median, r.worst,
                    r.median / fastest);
        if (reference > 0)
            std::printf(" %10.2f", r.median / reference);
        else
            std::printf(" %10s", "");
        const Result* plain = ownYardstick(r);
        if (plain) std::printf(" %10.2f", std::max(r.median / plain->median, r.first / plain->first));
        std::printf("\n");
        if (r.yardstick) continue;
        // Help Topics reads the help file at its first opening.
        const double firstLimit = r.name == "Help Topics" ? 100.0 : 50.0;
        slow = slow || r.median > 50.0 || r.first > firstLimit ||
               (plain && (r.median > 1.15 * plain->median || r.first > 1.15 * plain->first));
    }
    std::printf(
        "Reference: a plain dialog of 16 controls. Target: every window within 50 ms, first opening\n"
        "included (Help Topics: 100 ms the first, which reads the help file), and within 1.15 x its\n"
        "yardstick (x plain: the larger of the median's and the first opening's ratio). The Plain\n"
        "windows are yardsticks: a window's controls or document in plain toolkit windows.\n");
    wxEntryCleanup();
    return slow ? 2 : 0;
}
