// The printer's commands: the progress window, the printing engine and the
// file dialog of the export.
#include "ui/HtmlPrinterWindow.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/modalhook.h>
#include <wx/html/htmprint.h>
#include <wx/html/winpars.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <filesystem>

#include "image/FileUtil.h"
#include "image/ImageHost.h"
#include "language/Language.h"
#include "language/StringTable.h"
#include "ui/HtmlDocument.h"
#include "ui/HtmlPrinter.h"
#include "ui/MessageService.h"
#include "ui/PrintSurface.h"
#include "ui/UiUtil.h"

// ---- progress window ----------------------------------------------------------------

PrintProgress::PrintProgress(std::chrono::milliseconds showAfter)
    : showAt_(std::chrono::steady_clock::now() + showAfter) {
    if (showAfter.count() <= 0) Show();
}

PrintProgress::~PrintProgress() {
    Stop();
}

void PrintProgress::Show() {
    // Template 622: a bar (1095) and a text (1101), owned by the desktop.
    dialog_ = new wxDialog(nullptr, 622, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxCAPTION);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(dialog_, 1101, wxString::FromUTF8(TextByRid(33052, "Please wait...")));
    gauge_ = new wxGauge(dialog_, 1095, 100, wxDefaultPosition, wxSize(240, -1));
    gauge_->SetValue(position_);
    sizer->Add(text, 0, wxALL, 10);
    sizer->Add(gauge_, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 10);
    dialog_->SetSizerAndFit(sizer);
    dialog_->CentreOnScreen();
    dialog_->Show();
    Paint();
}

void PrintProgress::Step(int delta) {
    if (stopped_) return;
    position_ = std::min(100, position_ + delta);
    if (!dialog_) {
        if (std::chrono::steady_clock::now() >= showAt_) Show();
        return;
    }
    gauge_->SetValue(position_);
    Paint();
}

void PrintProgress::Stop() {
    stopped_ = true;
    if (!dialog_) return;
    dialog_->Hide();
    dialog_->Destroy();
    dialog_ = nullptr;
    gauge_ = nullptr;
}

bool PrintProgress::IsShown() const {
    return dialog_ && dialog_->IsShown();
}

void PrintProgress::Paint() {
    // The document is built on this thread: let the window draw itself
    // between the steps, without taking the user's input.
    dialog_->Update();
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
}

// ---- shrink to the page's width ---------------------------------------------------------

namespace {

// What wxHtmlPrintout takes a screen pixel for: the renderer's pixel sizes
// are those of a 96 dpi screen, scaled to the printer.
constexpr double kTypicalScreenDpi = 96.0;

// GTK's printer surface measures text at the font's own size whatever the
// user scale is (its text layout takes the surface's scale only once it has
// drawn text, and a printout is prepared before any page is drawn), so cells
// measured at one scale serve another. A bitmap measures at the scaled size.
bool MeasuresTextUnscaled(const wxDC& dc) {
    return dynamic_cast<const wxGtkPrinterDCImpl*>(dc.GetImpl()) != nullptr;
}

}  // namespace

FitPagePrintout::FitPagePrintout(const wxString& title, const wxString& html, const wxString& fontName,
                                 const wxPageSetupDialogData* setup)
    : wxHtmlPrintout(title), html_(html), fontName_(fontName) {
    if (setup) {
        top_ = static_cast<float>(setup->GetMarginTopLeft().y);
        left_ = static_cast<float>(setup->GetMarginTopLeft().x);
        bottom_ = static_cast<float>(setup->GetMarginBottomRight().y);
        right_ = static_cast<float>(setup->GetMarginBottomRight().x);
    }
    // The base class's own renderer is left unused: this printout lays out
    // and draws the document itself.
}

FitPagePrintout::~FitPagePrintout() = default;

void FitPagePrintout::OnPreparePrinting() {
    if (realPage_.x == 0) {
        GetPageSizePixels(&realPage_.x, &realPage_.y);
    } else {
        SetPageSizePixels(realPage_.x, realPage_.y);
    }
    if (IsPreview()) {
        // The preview draws into a bitmap of the screen, where text measures
        // (hinted at the zoomed size) differ from the printer's and page
        // breaks fall elsewhere: the document is laid out on the print
        // surface, at the printer's resolution, and the preview draws that
        // layout. The paper's millimetres are the printer's too (the preview
        // cuts them off, the printer rounds them: Letter is 215 or 216 mm).
        wxDC* shown = GetDC();
        int dpiX = 0, dpiY = 0;
        GetPPIPrinter(&dpiX, &dpiY);
        const bool laidOut = WithPrinterDC(realPage_, dpiY, [this](wxDC& printer) {
            int mmW = 0, mmH = 0;
            printer.GetSizeMM(&mmW, &mmH);
            SetPageSizeMM(mmW, mmH);
            SetDC(&printer);
            LayOut();
        });
        SetDC(shown);
        if (laidOut) return;
        SetPageSizePixels(realPage_.x, realPage_.y);
    }
    LayOut();
}

void FitPagePrintout::Parse(wxDC& dc, double pixelScale, double fontScale) {
    // Set up as wxHtmlDCRenderer sets up its own parser. The renderer is
    // given the new cells before it draws again.
    cells_.reset();
    parser_.reset();
    files_ = std::make_unique<wxFileSystem>();
    parser_ = std::make_unique<wxHtmlWinParser>();
    parser_->SetFS(files_.get());
    parser_->SetStandardFonts(PrintFontSize, fontName_, fontName_);
    parser_->SetDC(&dc, pixelScale, fontScale);
    cells_.reset(static_cast<wxHtmlContainerCell*>(parser_->Parse(html_)));
    ++parses_;
}

void FitPagePrintout::LayOut() {
    // The page is measured as the base class lays it out (the renderer's
    // scales for a typical 96 dpi screen); when the document is wider, the
    // page is declared larger by that much, so that everything drawn is
    // scaled down onto the real page.
    shrink_ = 1.0;
    parses_ = 0;
    pageBreaks_.clear();
    wxDC* dc = GetDC();
    if (!dc || !dc->IsOk()) return;
    int mmW = 0, mmH = 0, ppiX = 0, ppiY = 0, screenX = 0, screenY = 0, dcW = 0, dcH = 0;
    GetPageSizeMM(&mmW, &mmH);
    GetPPIPrinter(&ppiX, &ppiY);
    GetPPIScreen(&screenX, &screenY);
    dc->GetSize(&dcW, &dcH);
    const double pixelScale = ppiY / kTypicalScreenDpi;
    const double fontScale = double(ppiY) / double(screenY);
    bool measured = false;  // the cells hold the measures of the scale drawn at
    const int width = mmW > 0 ? static_cast<int>(double(realPage_.x) / mmW * (mmW - left_ - right_)) : 0;
    const int height = mmH > 0 ? static_cast<int>(double(realPage_.y) / mmH * (mmH - top_ - bottom_)) : 0;
    if (width > 0 && height > 0 && ppiY > 0 && screenY > 0 && dcW > 0 && realPage_.y > 0) {
        dc->SetUserScale(double(dcW) / realPage_.x, double(dcH) / realPage_.y);
        Parse(*dc, pixelScale, fontScale);
        renderer_.SetDC(dc, pixelScale, fontScale);
        renderer_.SetSize(width, height);
        renderer_.SetHtmlCell(*cells_);
        const int total = renderer_.GetTotalWidth();
        measured = true;
        if (total > width) {
            shrink_ = double(width) / total;
            shrunkPage_ = wxSize(static_cast<int>(std::ceil(realPage_.x / shrink_)),
                                 static_cast<int>(std::ceil(realPage_.y / shrink_)));
            SetPageSizePixels(shrunkPage_.x, shrunkPage_.y);
            measured = MeasuresTextUnscaled(*dc);
        }
    }

    // The document on the (declared) page, as wxHtmlPrintout lays it out.
    int pageWidth = 0, pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    GetPageSizeMM(&mmW, &mmH);
    const float ppmmH = float(pageWidth) / mmW;
    const float ppmmV = float(pageHeight) / mmH;
    dc->SetUserScale(double(dcW) / double(pageWidth), double(dcH) / double(pageHeight));
    renderer_.SetDC(dc, pixelScale, fontScale);
    renderer_.SetSize(int(ppmmH * (mmW - left_ - right_)), int(ppmmV * (mmH - top_ - bottom_)));
    if (!measured) Parse(*dc, pixelScale, fontScale);
    renderer_.SetHtmlCell(*cells_);
    for (int pos = 0; pos != wxNOT_FOUND; pos = renderer_.FindNextPageBreak(pos)) pageBreaks_.push_back(pos);
    prepared_ = true;
}

bool FitPagePrintout::OnPrintPage(int page) {
    if (shrink_ < 1.0) SetPageSizePixels(shrunkPage_.x, shrunkPage_.y);
    wxDC* dc = GetDC();
    if (!dc || !dc->IsOk()) return false;
    if (HasPage(page)) RenderPage(*dc, page);
    return true;
}

void FitPagePrintout::RenderPage(wxDC& dc, int page) {
    wxBusyCursor wait;
    int pageWidth = 0, pageHeight = 0, mmW = 0, mmH = 0, dcW = 0, dcH = 0, ppiX = 0, ppiY = 0, screenX = 0,
        screenY = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    GetPageSizeMM(&mmW, &mmH);
    const float ppmmH = float(pageWidth) / mmW;
    const float ppmmV = float(pageHeight) / mmH;
    dc.GetSize(&dcW, &dcH);
    GetPPIPrinter(&ppiX, &ppiY);
    GetPPIScreen(&screenX, &screenY);
    dc.SetUserScale(double(dcW) / double(pageWidth), double(dcH) / double(pageHeight));
    renderer_.SetDC(&dc, ppiY / kTypicalScreenDpi, double(ppiY) / double(screenY));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const std::size_t at = static_cast<std::size_t>(page);
    renderer_.Render(int(ppmmH * left_), int(ppmmV * top_), pageBreaks_[at - 1], pageBreaks_[at]);
}

bool FitPagePrintout::HasPage(int page) {
    return page > 0 && static_cast<std::size_t>(page) < pageBreaks_.size();
}

void FitPagePrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
    if (prepared_) {
        const int last = static_cast<int>(pageBreaks_.size()) - 1;
        *minPage = 1;
        *maxPage = pageBreaks_.empty() ? INT_MAX : last;
        *selPageFrom = 1;
        *selPageTo = last;
        return;
    }
    // The printer asks before it prepares the printout: a range here would
    // become the dialog's default ("page 1 to -1" printed one page).
    *minPage = 1;
    *maxPage = 0;
    *selPageFrom = 0;
    *selPageTo = 0;
}

// The toolkit's preview window, shown at once. The toolkit may hold a new
// window back until the window manager has told it the size of the window's
// frame; a preview opened after another was closed then came up as a strip as
// high as its button bar, with no room for the page (the window is narrower
// than its buttons need, and the toolkit lost the size it was given), and the
// page number was written into a status bar not yet given a size, which the
// drawing library reported on standard error.
class PreviewWindow : public wxPreviewFrame {
  public:
    using wxPreviewFrame::wxPreviewFrame;
    void ShowNow() {
        m_deferShow = false;
        Show(true);
    }
};

// The engine makes its printouts as FitPagePrintout of the text it is given.
class FitPageEasyPrinting : public wxHtmlEasyPrinting {
  public:
    using wxHtmlEasyPrinting::wxHtmlEasyPrinting;
    void SetDocument(const wxString& html, const wxString& fontName) {
        html_ = html;
        fontName_ = fontName;
    }

  protected:
    wxHtmlPrintout* CreatePrintout() override {
        return new FitPagePrintout(GetName(), html_, fontName_, GetPageSetupData());
    }
    // As the engine's own, but its window is shown at once.
    bool DoPreview(wxHtmlPrintout* printout1, wxHtmlPrintout* printout2) override {
        wxPrintDialogData data(*GetPrintData());
        auto* preview = new wxPrintPreview(printout1, printout2, &data);
        if (!preview->IsOk()) {
            delete preview;
            return false;
        }
        auto* frame = new PreviewWindow(preview, GetParentWindow(), GetName() + _(" Preview"), wxPoint(100, 100),
                                        wxSize(650, 500));
        frame->Centre(wxBOTH);
        frame->Initialize();
        frame->ShowNow();
        return true;
    }

  private:
    wxString html_, fontName_;
};

// ---- hooks for tests ---------------------------------------------------------------------

namespace {

PrintHooks& Hooks() {
    static PrintHooks hooks;
    return hooks;
}

void ReportError(const std::string& what) {
    ShowMessage(what, {}, MsgStyle::Ok | MsgStyle::IconError);
}

}  // namespace

PrintHooks& PrintHooks::Current() {
    return Hooks();
}

// ---- the printer's window half ------------------------------------------------------------

HtmlPrinter::~HtmlPrinter() {
    delete engine_;
}

wxHtmlEasyPrinting& HtmlPrinter::Engine(wxWindow* parent) {
    if (!engine_) engine_ = new FitPageEasyPrinting("Print", parent);
    engine_->SetParentWindow(parent);
    const wxString font = wxString::FromUTF8(CurrentPrintLanguage().fontName);
    engine_->SetStandardFonts(PrintFontSize, font, font);
    return *engine_;
}

std::optional<std::string> HtmlPrinter::BuildForCommand(wxWindow*, const CloneImage& image,
                                                        PrintProgress& progress, int stepBefore,
                                                        int stepAfter) {
    progress.Step(stepBefore);
    std::string document;
    try {
        document = BuildHtml(image);
    } catch (const std::exception& error) {
        progress.Stop();
        ReportError(std::string("The HTML document could not be built.\n") + error.what());
        return std::nullopt;
    }
    progress.Step(stepAfter);
    return document;
}

namespace {

// The toolkit's preview window opens with the keyboard on its button bar,
// where Page Up/Down do nothing, and turns pages only by Ctrl with those
// keys. Its page canvas takes the keyboard once the window is on screen
// and active; Page Up/Down, Home and End turn the pages there, the arrows
// still scroll, and Escape closes the window as before.
void GiveKeysToPreview(wxPreviewFrame* preview) {
    wxPreviewControlBar* bar = preview->GetControlBar();
    wxPreviewCanvas* canvas = nullptr;
    for (wxWindow* child : preview->GetChildren())
        if (auto* c = dynamic_cast<wxPreviewCanvas*>(child)) canvas = c;
    if (!bar || !canvas) return;
    // The bar and the canvas are children of one window and go together.
    canvas->Bind(wxEVT_CHAR, [bar](wxKeyEvent& event) {
        if (event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        switch (event.GetKeyCode()) {
            case WXK_PAGEDOWN:
                bar->OnNext();
                break;
            case WXK_PAGEUP:
                bar->OnPrevious();
                break;
            case WXK_HOME:
                bar->OnFirst();
                break;
            case WXK_END:
                bar->OnLast();
                break;
            default:
                event.Skip();
        }
    });
    // The first page is laid out while every window is disabled (see the
    // print surface), which takes the keyboard from the window: whenever the
    // active preview has the keyboard nowhere in it, the canvas takes it.
    wxWeakRef<wxWindow> target(canvas);
    canvas->Bind(wxEVT_IDLE, [target, preview](wxIdleEvent& event) {
        event.Skip();
        if (!target || !target->IsEnabled() || !preview->IsActive()) return;
        wxWindow* focus = wxWindow::FindFocus();
        if (focus && wxGetTopLevelParent(focus) == preview) return;
        target->SetFocus();
    });
    UiUtil::WhenOnScreen(*preview, [target] {
        if (target && target->IsEnabled()) target->SetFocus();
    });
}

// The preview window just made (the newest one).
wxPreviewFrame* NewestPreview() {
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window)) preview = frame;
    return preview;
}

// The toolkit's preview lays out the document and draws the page shown when
// it is first idle, after it has painted an empty page. Done now, frozen, the
// window is painted once, with its page; the window manager puts the window
// on screen meanwhile.
void ShowFirstPage(wxPreviewFrame& preview) {
    wxPrintPreviewBase* pages = preview.GetControlBar() ? preview.GetControlBar()->GetPrintPreview() : nullptr;
    if (!pages || !pages->GetCanvas()) return;
    wxWindowUpdateLocker frozen(&preview);
    if (pages->UpdatePageRendering()) pages->GetCanvas()->Refresh();
}

// The preview's document is built before its window opens; a progress
// window for that is shown only when building takes this long.
constexpr std::chrono::milliseconds kPreviewProgressAfter(250);

// Shows the engine's preview of `text` with its first page drawn and the
// keys on its pages; false when the engine could make none.
bool ShowPreview(wxHtmlEasyPrinting& engine, const wxString& text) {
    if (!engine.PreviewText(text)) return false;
    if (wxPreviewFrame* preview = NewestPreview()) {
        ShowFirstPage(*preview);
        GiveKeysToPreview(preview);
    }
    return true;
}

// Watches the toolkit's print dialog while the engine prints. Its Preview
// button would hand the pages to an outside viewer, which shows nothing
// where none is installed: the watch takes the request over (the toolkit's
// preview ends as soon as it is ready) so that the program's own preview
// opens instead. An empty "Pages" box asks for no page: the toolkit then
// prints nothing, and counted as none the pages made the toolkit complain;
// they are counted whole, and the watch says that no page was asked for.
class PrintDialogWatch : public wxModalDialogHook {
  public:
    explicit PrintDialogWatch(wxPrintData& data) : data_(data) { Register(); }
    ~PrintDialogWatch() override { Unregister(); }
    bool PreviewAsked() const { return previewAsked_; }
    bool NoPagesChosen() const { return noPagesChosen_; }

  protected:
    int Enter(wxDialog* dialog) override {
        auto* native = dynamic_cast<wxGtkPrintNativeData*>(data_.GetNativeData());
        GtkPrintOperation* operation = native ? native->GetPrintJob() : nullptr;
        if (!dynamic_cast<wxPrintDialogBase*>(dialog) || !operation) return wxID_NONE;
        g_signal_connect(operation, "status-changed", G_CALLBACK(OnStatus), this);
        g_signal_connect(operation, "preview", G_CALLBACK(OnPreview), this);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

  private:
    // The dialog has closed and no page is made yet.
    static void OnStatus(GtkPrintOperation* operation, gpointer self) {
        if (gtk_print_operation_get_status(operation) != GTK_PRINT_STATUS_PREPARING) return;
        GtkPrintSettings* settings = gtk_print_operation_get_print_settings(operation);
        if (!settings || gtk_print_settings_get_print_pages(settings) != GTK_PRINT_PAGES_RANGES) return;
        gint ranges = 0;
        g_free(gtk_print_settings_get_page_ranges(settings, &ranges));
        if (ranges > 0) return;
        gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
        static_cast<PrintDialogWatch*>(self)->noPagesChosen_ = true;
    }
    static gboolean OnPreview(GtkPrintOperation*, GtkPrintOperationPreview* preview, GtkPrintContext* context,
                              GtkWindow*, gpointer self) {
        static_cast<PrintDialogWatch*>(self)->previewAsked_ = true;
        // The toolkit lays the pages out on the context it is given.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cairo_t* cairo = cairo_create(surface);
        gtk_print_context_set_cairo_context(context, cairo, 72, 72);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_signal_connect(preview, "ready", G_CALLBACK(OnReady), nullptr);
        return TRUE;
    }
    static void OnReady(GtkPrintOperationPreview* preview, GtkPrintContext*, gpointer) {
        gtk_print_operation_preview_end_preview(preview);
    }

    wxPrintData& data_;
    bool previewAsked_ = false;
    bool noPagesChosen_ = false;
};

constexpr int kRidNoPagesPrinted = 33405;

}  // namespace

// Print, preview and page setup share one sequence; they differ in the
// engine's command and in when the progress window closes.
void HtmlPrinter::RunCommand(wxWindow* parent, const CloneImage& image, int command) {
    PrintProgress progress(command == CommandPreview ? kPreviewProgressAfter : std::chrono::milliseconds(0));
    progress.Step(10);
    const std::optional<std::string> document = BuildForCommand(parent, image, progress, 30, 30);
    if (!document) return;
    const std::string fontName = CurrentPrintLanguage().fontName;
    const wxString text = wxString::FromUTF8(HtmlForRendering(*document, fontName));
    wxHtmlEasyPrinting& engine = Engine(parent);
    static_cast<FitPageEasyPrinting&>(engine).SetDocument(text, wxString::FromUTF8(fontName));
    progress.Step(30);
    if (text.empty()) {
        progress.Stop();
        ReportError("The HTML document could not be rendered.");
        return;
    }
    switch (command) {
        case CommandPageSetup:
            progress.Stop();
            if (!Hooks().beforeModal || Hooks().beforeModal("page setup")) engine.PageSetup();
            break;
        case CommandPrint: {
            if (Hooks().beforeModal && !Hooks().beforeModal("print")) break;
            const PrintDialogWatch watch(*engine.GetPrintData());
            const bool printed = engine.PrintText(text);
            if (watch.PreviewAsked()) {
                progress.Stop();
                if (!ShowPreview(engine, text)) ReportError("The HTML document could not be previewed.");
            } else if (watch.NoPagesChosen()) {
                progress.Stop();
                ShowMessage(TextByRid(kRidNoPagesPrinted, BuiltinText(kRidNoPagesPrinted)), {},
                            MsgStyle::Ok | MsgStyle::IconWarning);
            } else if (!printed && wxPrinter::GetLastError() == wxPRINTER_ERROR) {
                progress.Stop();
                ReportError("The HTML document could not be printed.");
            }
            break;
        }
        case CommandPreview:
            if (!ShowPreview(engine, text)) {
                progress.Stop();
                ReportError("The HTML document could not be previewed.");
            }
            break;
    }
}

void HtmlPrinter::Print(wxWindow* parent, const CloneImage& image) {
    RunCommand(parent, image, CommandPrint);
}

void HtmlPrinter::PrintPreview(wxWindow* parent, const CloneImage& image) {
    RunCommand(parent, image, CommandPreview);
}

void HtmlPrinter::PageSetup(wxWindow* parent, const CloneImage& image) {
    RunCommand(parent, image, CommandPageSetup);
}

void HtmlPrinter::ExportToFile(wxWindow* parent, const CloneImage& image, std::string& lastFolder) {
    std::string path;
    if (Hooks().chooseExportPath) {
        path = Hooks().chooseExportPath(lastFolder);
    } else {
        // The filter text ends with the empty pair that closes such lists.
        std::string filter = ExportFilter;
        while (filter.size() >= 2 && filter.compare(filter.size() - 2, 2, "||") == 0)
            filter.resize(filter.size() - 2);
        std::string folder = lastFolder;
        std::error_code ec;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
            folder = std::filesystem::path(folder).parent_path().string();
        // Titled by the command, as the other file dialogs are.
        wxFileDialog dialog(parent, "Export to File", wxString::FromUTF8(folder), wxEmptyString,
                            wxString::FromUTF8(filter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK) return;
        const auto chosen = UiUtil::SavePathWithExtension(std::string(dialog.GetPath().utf8_str()), ".html");
        if (!chosen) return;
        path = *chosen;
    }
    if (path.empty()) return;
    lastFolder = path;
    ExportToPath(parent, image, path);
}

bool HtmlPrinter::ExportToPath(wxWindow* parent, const CloneImage& image, const std::string& path) {
    PrintProgress progress;
    const std::optional<std::string> document = BuildForCommand(parent, image, progress, 20, 40);
    if (!document) return false;
    std::string why;
    const int written = FileUtil::WriteHtmlFile(path, [&document] { return *document; }, &why);
    progress.Step(40);
    progress.Stop();
    if (!written) {
        Host().Message(FileUtil::RidWriteProblem, "Problem writing to file.\nFile Name = ", path + "\n" + why,
                       MsgStyle::Ok | MsgStyle::IconError);
        return false;
    }
    return true;
}
