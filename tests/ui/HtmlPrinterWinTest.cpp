// The printer's commands under a display: the preview window and its pages,
// page 1 rendered into a picture, the export file, the progress window and
// the order of the modal dialogs.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/html/htmprint.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/print.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <unistd.h>
#include <gtk/gtk.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "RealInput.h"
#include "WinTestUtil.h"
#include "image/TestHost.h"
#include "ui/HtmlCheck.h"
#include "ui/HtmlDocument.h"
#include "ui/HtmlPrinter.h"
#include "ui/HtmlPrinterWindow.h"
#include "ui/MessageService.h"
#include "ui/Restriction.h"

namespace {

constexpr std::uint8_t kPrinterShown[15] = {};
const ControlRuleRow kPrinterRows[] = {{2001, 0, kPrinterShown}, {2101, 0, kPrinterShown}, {-1, 0, nullptr}};

// A settings form and a channel-like table, both printed from plain data.
class FormScreen : public PrintableScreen {
  public:
    explicit FormScreen(std::string title) : PrintableScreen(700, kPrinterRows), title_(std::move(title)) {}
    bool IsDialog() const override { return true; }
    std::string WindowText() const override { return title_; }
    PrintControl ControlForPrint(int id) const override {
        if (id == 2001) return {true, false, false, "Squelch <level>"};
        return {true, false, false, "Level & 5"};
    }

  protected:
    PrintCache& ClassCache() override { return CacheOf<FormScreen>(); }

  private:
    std::string title_;
};

class TableScreen : public PrintableScreen {
  public:
    explicit TableScreen(int rows) : rows_(rows) {}
    std::string& GetHtml(std::string& out, PrintContext, bool* more, bool) override {
        std::vector<std::vector<std::string>> cells = {{"CH", "RX", "TX", "TAG"}};
        const int first = part_ * 40;
        for (int r = first; r < std::min(rows_, first + 40); ++r)
            cells.push_back({std::to_string(r + 1), "451.12500", "456.12500", "CH" + std::to_string(r + 1)});
        TextPrintGrid grid(1, cells);
        GridTableHtml(out, grid, 0, static_cast<int>(cells.size()) - 1, true);
        ++part_;
        *more = part_ * 40 < rows_;
        return out;
    }

  protected:
    PrintCache& ClassCache() override { return CacheOf<TableScreen>(); }

  private:
    int rows_;
    int part_ = 0;
};

class HtmlPrinterWinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrintScreens::ClearAll();
        PrintScreens::Register(PrintScreens::Slot::Hardware,
                               [](const CloneImage&) { return std::make_unique<FormScreen>("Hardware"); });
        PrintScreens::Register(PrintScreens::Slot::FrontPanel,
                               [](const CloneImage&) { return std::make_unique<FormScreen>("Front Panel"); });
        PrintScreens::Register(PrintScreens::Slot::ChannelGrid,
                               [](const CloneImage&) { return std::make_unique<TableScreen>(100); });
        frame = new wxFrame(nullptr, wxID_ANY, "main");
        ShowAndWaitMapped(frame);
        image.Fill(0);
    }
    void TearDown() override {
        PrintHooks::Current() = {};
        PrintScreens::ClearAll();
        for (wxWindow* w : wxTopLevelWindows)
            if (w != frame) w->Destroy();
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    static wxWindow* ProgressWindow() {
        for (wxWindow* w : wxTopLevelWindows)
            if (w->GetId() == 622 && w->IsShown()) return w;
        return nullptr;
    }

    TestHost host;
    ScriptedMessageService messages;
    ScopedMessageService useMessages{messages};
    HtmlPrinter printer;
    wxFrame* frame = nullptr;
    CloneImage image;
};

// Page `page` of the document as the printer renders it, on A4 at 100 dpi.
wxBitmap RenderPage(const std::string& document, int page, int* pageCount) {
    const int w = 827, h = 1169;
    wxBitmap bitmap(w, h, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    FitPagePrintout printout("page", wxString::FromUTF8(HtmlForRendering(document, "Courier New")),
                             "Courier New");
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(100, 100);
    printout.SetPageSizePixels(w, h);
    printout.SetPageSizeMM(210, 297);
    printout.SetPaperRectPixels(wxRect(0, 0, w, h));
    printout.SetDC(&dc);
    printout.OnPreparePrinting();
    int minPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, pageCount, &from, &to);
    printout.OnPrintPage(page);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

int DarkPixels(const wxBitmap& bitmap) {
    const wxImage picture = bitmap.ConvertToImage();
    int dark = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (picture.GetRed(x, y) < 160 && picture.GetGreen(x, y) < 160 && picture.GetBlue(x, y) < 160)
                ++dark;
    return dark;
}

// What the preview's status bar said, and the size of its page canvas, when
// the canvas was first painted.
class FirstPreviewPaint : public wxEventFilter {
  public:
    FirstPreviewPaint() { wxEvtHandler::AddFilter(this); }
    ~FirstPreviewPaint() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_PAINT || seen) return Event_Skip;
        auto* pages = dynamic_cast<wxPreviewCanvas*>(event.GetEventObject());
        auto* preview = pages ? dynamic_cast<wxPreviewFrame*>(pages->GetParent()) : nullptr;
        if (!preview) return Event_Skip;
        seen = true;
        status = preview->GetStatusBar() ? preview->GetStatusBar()->GetStatusText() : "no status bar";
        canvas = pages->GetSize();
        return Event_Skip;
    }

    bool seen = false;
    wxString status;
    wxSize canvas;
};

TEST_F(HtmlPrinterWinTest, PreviewOpensWithTheDocumentsPages) {
    FirstPreviewPaint firstPaint;
    printer.PrintPreview(frame, image);
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
    ASSERT_NE(preview, nullptr) << (messages.Count() ? messages.Last().text : "no message");
    EXPECT_TRUE(preview->IsShown());
    wxPrintPreviewBase* pages = nullptr;
    for (wxWindow* child : preview->GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) pages = bar->GetPrintPreview();
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->IsOk());
    // The pages are counted and page 1 drawn as the command returns, before
    // the window is first painted: its first paint shows page 1.
    // Two forms on page 1, the channel table in three parts after it.
    EXPECT_GE(pages->GetMaxPage(), 4);
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    ASSERT_TRUE(RealInput::WaitFor([&] { return firstPaint.seen; })) << "the preview's pages were never painted";
    EXPECT_EQ(firstPaint.status, wxString::Format("Page 1 of %d", pages->GetMaxPage()));
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_EQ(ProgressWindow(), nullptr);
    preview->Close(true);
}

// What the program writes to its standard error meanwhile: the drawing
// library reports a bad call there, not to the toolkit's log.
class StandardError {
  public:
    StandardError() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        if (file_) ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StandardError() {
        Restore();
        if (file_) std::fclose(file_);
    }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;

    std::string Text() {
        Restore();
        std::string text;
        if (!file_) return text;
        std::rewind(file_);
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file_)) > 0;) text.append(chunk, n);
        return text;
    }

  private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_ = -1;
};

// A preview opened after others were closed, from a main window opened after
// another was closed, comes up whole: its page painted in the room the window
// asked for. It came up as a strip as high as its button bar, with no room for
// the page, and wrote its page number into a status bar not yet given a size,
// which the drawing library reported on standard error.
TEST_F(HtmlPrinterWinTest, PreviewsOpenedOneAfterAnotherComeUpWhole) {
    StandardError output;
    for (int round = 0; round < 3; ++round) {
        wxWeakRef<wxFrame> parent(new wxFrame(nullptr, wxID_ANY, "main"));
        ShowAndWaitMapped(parent);
        for (int i = 0; i < 3; ++i) {
            FirstPreviewPaint firstPaint;
            printer.PrintPreview(parent, image);
            wxWeakRef<wxPreviewFrame> preview;
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* p = dynamic_cast<wxPreviewFrame*>(w); p && !p->IsBeingDeleted()) preview = p;
            ASSERT_TRUE(preview) << (messages.Count() ? messages.Last().text : "no message");
            ASSERT_TRUE(RealInput::WaitFor([&] { return firstPaint.seen; }))
                << "preview " << round * 3 + i + 1 << " was never painted; its size " << preview->GetSize().x << "x"
                << preview->GetSize().y;
            EXPECT_GE(firstPaint.canvas.y, 300) << "preview " << round * 3 + i + 1;
            preview->Close(true);
            ASSERT_TRUE(RealInput::WaitFor([&] { return !preview; }));
        }
        parent->Destroy();
        ASSERT_TRUE(RealInput::WaitFor([&] { return !parent; }));
    }
    const std::string text = output.Text();
    EXPECT_EQ(text.find("Invalid rectangle"), std::string::npos) << text;
}

// The preview takes the keyboard as it opens: Page Down and End turn the
// pages, Page Up goes back, Escape closes it.
TEST_F(HtmlPrinterWinTest, PreviewTakesTheKeysAsItOpens) {
    printer.PrintPreview(frame, image);
    wxWeakRef<wxPreviewFrame> preview;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
    ASSERT_TRUE(preview) << (messages.Count() ? messages.Last().text : "no message");
    wxPrintPreviewBase* pages = nullptr;
    for (wxWindow* child : preview->GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) pages = bar->GetPrintPreview();
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(RealInput::WaitFor([&] {
        return preview && preview->IsActive() && dynamic_cast<wxPreviewCanvas*>(wxWindow::FindFocus()) != nullptr &&
               pages->GetMaxPage() >= 2;
    })) << "the keyboard is not in the preview's pages";
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    RealInput::Key(WXK_PAGEDOWN);
    EXPECT_TRUE(RealInput::WaitFor([&] { return pages->GetCurrentPage() == 2; }));
    RealInput::Key(WXK_END);
    EXPECT_TRUE(RealInput::WaitFor([&] { return pages->GetCurrentPage() == pages->GetMaxPage(); }));
    RealInput::Key(WXK_PAGEUP);
    EXPECT_TRUE(RealInput::WaitFor([&] { return pages->GetCurrentPage() == pages->GetMaxPage() - 1; }));
    RealInput::Key(WXK_ESCAPE);
    EXPECT_TRUE(RealInput::WaitFor([&] { return !preview || !preview->IsShown(); })) << "Escape left it open";
    if (preview) preview->Close(true);
    EXPECT_EQ(messages.Count(), 0u);
}

// ---- the toolkit's print dialog, worked with the pointer ----------------------

// The first widget under `root` (itself included) that `wanted` takes.
GtkWidget* FindWidget(GtkWidget* root, const std::function<bool(GtkWidget*)>& wanted) {
    if (wanted(root)) return root;
    if (!GTK_IS_CONTAINER(root)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(root));
    GtkWidget* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) found = FindWidget(GTK_WIDGET(c->data), wanted);
    g_list_free(children);
    return found;
}

// The button whose label, without its mnemonic mark, is `text`.
GtkWidget* ButtonLabelled(GtkWidget* root, const std::string& text) {
    return FindWidget(root, [&](GtkWidget* w) {
        if (!GTK_IS_BUTTON(w) || !gtk_widget_is_drawable(w)) return false;
        const char* label = gtk_button_get_label(GTK_BUTTON(w));
        std::string plain = label ? label : "";
        plain.erase(std::remove(plain.begin(), plain.end(), '_'), plain.end());
        return plain == text;
    });
}

// The screen point `at` of `widget` (in its own coordinates).
wxPoint ScreenPoint(GtkWidget* widget, int x, int y) {
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int inTopX = 0, inTopY = 0, originX = 0, originY = 0;
    gtk_widget_translate_coordinates(widget, top, x, y, &inTopX, &inTopY);
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    return {originX + inTopX, originY + inTopY};
}

void ClickAt(wxPoint point) {
    wxUIActionSimulator sim;
    sim.MouseMove(point);
    RealInput::Settle(60);
    sim.MouseClick();
    RealInput::Settle();
}

void ClickWidget(GtkWidget* widget) {
    GtkAllocation box;
    gtk_widget_get_allocation(widget, &box);
    ClickAt(ScreenPoint(widget, box.width / 2, box.height / 2));
}

// The toolkit's print dialog once it is on the screen, else null.
GtkWidget* ShownPrintDialog() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = windows; w && !found; w = w->next)
        if (std::string(G_OBJECT_TYPE_NAME(w->data)) == "GtkPrintUnixDialog" &&
            gtk_widget_get_mapped(GTK_WIDGET(w->data)))
            found = GTK_WIDGET(w->data);
    g_list_free(windows);
    return found;
}

// Clicks the printer list's row `name`.
bool ClickPrinter(GtkWidget* dialog, const std::string& name) {
    GtkWidget* list = FindWidget(dialog, [](GtkWidget* w) { return GTK_IS_TREE_VIEW(w); });
    if (!list) return false;
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(list));
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row))
        for (int c = 0; c < gtk_tree_model_get_n_columns(model); ++c) {
            if (gtk_tree_model_get_column_type(model, c) != G_TYPE_STRING) continue;
            gchar* text = nullptr;
            gtk_tree_model_get(model, &row, c, &text, -1);
            const bool match = text && name == text;
            g_free(text);
            if (!match) continue;
            GtkTreePath* path = gtk_tree_model_get_path(model, &row);
            GdkRectangle cell;
            gtk_tree_view_get_cell_area(GTK_TREE_VIEW(list), path, nullptr, &cell);
            gtk_tree_path_free(path);
            int x = 0, y = 0;
            gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(list), cell.x + cell.width / 2,
                                                              cell.y + cell.height / 2, &x, &y);
            ClickAt(ScreenPoint(list, x, y));
            return true;
        }
    return false;
}

// Print's dialog with the "Pages" box left empty: its Preview opens the
// program's own preview of the whole document (the toolkit's would hand the
// pages to an outside viewer, and was told of no pages, which it reported as
// a critical), and its Print says that nothing was printed, and why.
TEST_F(HtmlPrinterWinTest, PrintDialogWithAnEmptyPagesBox) {
    for (const char* button : {"Preview", "Print"}) {
        SCOPED_TRACE(button);
        messages.Clear();
        bool clicked = false;
        wxTimer user;
        user.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            GtkWidget* dialog = ShownPrintDialog();
            if (clicked || !dialog) return;
            clicked = true;
            RealInput::Settle(300);  // placed by the window manager
            if (std::string(button) == "Print") {
                EXPECT_TRUE(ClickPrinter(dialog, "Print to File"));
            }
            GtkWidget* pages = ButtonLabelled(dialog, "Pages:");
            GtkWidget* action = ButtonLabelled(dialog, button);
            ASSERT_TRUE(pages && action) << "no \"Pages:\" or " << button;
            ClickWidget(pages);
            GtkWidget* entry = FindWidget(dialog, [](GtkWidget* w) {
                return GTK_IS_ENTRY(w) && gtk_widget_is_drawable(w) && gtk_widget_get_sensitive(w) &&
                       gtk_widget_has_focus(w);
            });
            EXPECT_TRUE(entry == nullptr || gtk_entry_get_text_length(GTK_ENTRY(entry)) == 0);
            ClickWidget(action);
        });
        user.Start(30);
        printer.Print(frame, image);
        user.Stop();
        EXPECT_TRUE(clicked) << "the print dialog never showed";
        wxWeakRef<wxPreviewFrame> preview;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* p = dynamic_cast<wxPreviewFrame*>(w); p && !p->IsBeingDeleted()) preview = p;
        if (std::string(button) == "Preview") {
            ASSERT_TRUE(preview) << (messages.Count() ? messages.Last().text : "no preview and no message");
            EXPECT_EQ(messages.Count(), 0u);
            preview->Close(true);
            ASSERT_TRUE(RealInput::WaitFor([&] { return !preview; }));
        } else {
            EXPECT_FALSE(preview);
            ASSERT_EQ(messages.Count(), 1u);
            EXPECT_EQ(messages.Last().text.rfind("Nothing was printed: the \"Pages\" box names no page.", 0), 0u)
                << messages.Last().text;
        }
        EXPECT_EQ(ProgressWindow(), nullptr);
    }
}

TEST_F(HtmlPrinterWinTest, PageOneRendersTheFormsAndIsNotBlank) {
    int pages = 0;
    const std::string document = printer.BuildHtml(image);
    const wxBitmap page1 = RenderPage(document, 1, &pages);
    EXPECT_GE(pages, 4);
    wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(page1.SaveFile("print-page1.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(DarkPixels(page1), 2000);

    // A page past the end draws nothing.
    EXPECT_EQ(DarkPixels(RenderPage(document, pages + 1, &pages)), 0);
}

TEST_F(HtmlPrinterWinTest, ExportWritesTheExactDocumentWellFormedWithCrLf) {
    TempDir dir;
    const std::string path = dir / "sheet.html";
    ASSERT_TRUE(printer.ExportToPath(frame, image, path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    std::string lf;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
            continue;
        }
        lf += bytes[i];
    }
    EXPECT_EQ(lf, printer.BuildHtml(image));
    EXPECT_EQ(HtmlCheck::Check(lf), "");
    EXPECT_NE(lf.find("Squelch &lt;level&gt;:</td>\n<td>Level &amp; 5</td>"), std::string::npos);
    EXPECT_NE(lf.find("<td>100</td>"), std::string::npos);
    EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(HtmlPrinterWinTest, ExportThatCannotWriteReportsAndLeavesNoFile) {
    TempDir dir;
    const std::string path = dir / "missing-folder/sheet.html";
    EXPECT_FALSE(printer.ExportToPath(frame, image, path));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rid, 110);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(HtmlPrinterWinTest, CancelledExportBuildsNothingAndShowsNoProgress) {
    bool progressSeen = false;
    std::string askedIn;
    PrintHooks::Current().chooseExportPath = [&](const std::string& folder) {
        progressSeen = ProgressWindow() != nullptr;
        askedIn = folder;
        return std::string{};
    };
    std::string lastFolder = "/tmp/old.html";
    printer.ExportToFile(frame, image, lastFolder);
    EXPECT_EQ(printer.BuildCount(), 0);
    EXPECT_FALSE(progressSeen);
    EXPECT_EQ(askedIn, "/tmp/old.html");
    EXPECT_EQ(lastFolder, "/tmp/old.html");

    TempDir dir;
    const std::string chosen = dir / "out.html";
    PrintHooks::Current().chooseExportPath = [&](const std::string&) { return chosen; };
    printer.ExportToFile(frame, image, lastFolder);
    EXPECT_EQ(lastFolder, chosen);
    EXPECT_TRUE(std::filesystem::exists(chosen));
}

// A name typed into the export's file dialog without an extension gets
// ".html"; the dialog asked about the name as typed only, so when the name
// with ".html" exists the user is asked, with Save As's question, before it
// is replaced.
TEST_F(HtmlPrinterWinTest, ExportAsksBeforeReplacingTheNameItAddsTheExtensionTo) {
    const struct {
        const char* name;
        bool exists;
        int answer;    // to the question, when asked
        bool written;  // the document replaced the file
    } cases[] = {
        {"an existing name, answered No", true, MsgAnswer::No, false},
        {"an existing name, answered Yes", true, MsgAnswer::Yes, true},
        {"a new name", false, MsgAnswer::No, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::filesystem::path target = std::filesystem::path(dir / "sheet.html");
        if (c.exists) std::ofstream(target) << "kept";
        messages.Clear();
        messages.QueueAnswer(c.answer);
        // The toolkit's file chooser is no top-level window of the toolkit's
        // list: it is found as it goes modal.
        struct Watch : wxModalDialogHook {
            wxFileDialog* dialog = nullptr;
            int Enter(wxDialog* d) override {
                if (auto* file = dynamic_cast<wxFileDialog*>(d)) dialog = file;
                return wxID_NONE;
            }
            void Exit(wxDialog*) override { dialog = nullptr; }
        } watch;
        watch.Register();
        bool typed = false;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxFileDialog* dialog = watch.dialog;
            if (!dialog || typed) return;
            timer.Stop();
            typed = true;
            // The name box has the keyboard once the chooser is active;
            // Delete drops what the box may have completed the name with.
            WaitActive(*dialog);
            RealInput::Type("sheet");
            RealInput::Key(WXK_DELETE);
            RealInput::Key(WXK_RETURN);
            if (RealInput::WaitFor([&] { return !dialog->IsModal(); }, 5000)) return;
            ADD_FAILURE() << "the file dialog stayed open";
            dialog->EndModal(wxID_CANCEL);
        });
        timer.Start(50);
        std::string lastFolder = dir.path().string();
        printer.ExportToFile(frame, image, lastFolder);
        timer.Stop();
        watch.Unregister();
        EXPECT_TRUE(typed) << "no file dialog";
        const std::string question = target.string() + " already exists.\nDo you want to replace it?";
        if (c.exists) {
            ASSERT_EQ(messages.Count(), 1u);
            EXPECT_EQ(messages.Last().text, question);
            EXPECT_EQ(messages.Last().style, MsgStyle::YesNo | MsgStyle::IconWarning);
        } else {
            EXPECT_EQ(messages.Count(), 0u);
        }
        std::ifstream in(target, std::ios::binary);
        const std::string now((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(now != "kept" && now.find("<html") != std::string::npos, c.written) << now.substr(0, 60);
        EXPECT_FALSE(std::filesystem::exists(dir / "sheet")) << "written under the name as typed";
    }
}

TEST_F(HtmlPrinterWinTest, PageSetupClosesTheProgressFirstPrintKeepsItOpen) {
    std::vector<std::pair<std::string, bool>> seen;
    PrintHooks::Current().beforeModal = [&](const char* what) {
        seen.emplace_back(what, ProgressWindow() != nullptr);
        return false;
    };
    printer.PageSetup(frame, image);
    printer.Print(frame, image);
    const std::vector<std::pair<std::string, bool>> expected = {{"page setup", false}, {"print", true}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_EQ(printer.BuildCount(), 1);  // the second command took the cached document
}

TEST_F(HtmlPrinterWinTest, ADocumentThatCannotBeBuiltIsReportedAndNothingIsShown) {
    HtmlPrinter failing([](const CloneImage&) -> std::string { throw std::runtime_error("screen failed"); });
    bool modal = false;
    PrintHooks::Current().beforeModal = [&](const char*) { return modal = true; };
    failing.Print(frame, image);
    failing.PrintPreview(frame, image);
    EXPECT_FALSE(modal);
    for (wxWindow* w : wxTopLevelWindows) EXPECT_EQ(dynamic_cast<wxPreviewFrame*>(w), nullptr);
    ASSERT_EQ(messages.Count(), 2u);
    EXPECT_NE(messages.Last().text.find("could not be built"), std::string::npos);
    EXPECT_EQ(ProgressWindow(), nullptr);

    // A document the renderer cannot take (here: bytes that are not UTF-8).
    HtmlPrinter garbled([](const CloneImage&) { return std::string("<html>\xff\xfe</html>"); });
    garbled.Print(frame, image);
    EXPECT_FALSE(modal);
    ASSERT_EQ(messages.Count(), 3u);
    EXPECT_NE(messages.Last().text.find("could not be rendered"), std::string::npos);
    EXPECT_EQ(ProgressWindow(), nullptr);
}

// A progress window made to show after a while appears only at a step that
// comes after that while; the steps add up either way.
TEST_F(HtmlPrinterWinTest, ProgressStepsAddUpAndTheWindowCloses) {
    using std::chrono::milliseconds;
    const struct {
        const char* name;
        milliseconds showAfter;
        milliseconds workBeforeSteps;
        bool shownAtOnce, shownByTheSteps;
    } cases[] = {
        {"shown at once", milliseconds(0), milliseconds(0), true, true},
        {"work done before its while shows none", milliseconds(3600000), milliseconds(0), false, false},
        {"a step after its while shows it", milliseconds(5), milliseconds(20), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            PrintProgress progress(c.showAfter);
            EXPECT_EQ(ProgressWindow() != nullptr, c.shownAtOnce);
            std::this_thread::sleep_for(c.workBeforeSteps);
            for (int step : {10, 30, 30, 30}) progress.Step(step);
            EXPECT_EQ(progress.Position(), 100);
            EXPECT_EQ(ProgressWindow() != nullptr, c.shownByTheSteps);
            EXPECT_EQ(progress.IsShown(), c.shownByTheSteps);
        }
        EXPECT_EQ(ProgressWindow(), nullptr);
    }
}

}  // namespace
