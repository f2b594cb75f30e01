#pragma once
// The window half of the HTML printer: the "Please wait..." window shown
// while a document is built, and the points where tests stand in for the
// modal dialogs.
#include <wx/html/htmprint.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxDialog;
class wxGauge;
class wxPageSetupDialogData;

// The base size of the printed fonts; the document's texts are the smallest
// HTML size of it.
inline constexpr int PrintFontSize = 10;

// A printout that shrinks the document to the page's width, as a browser
// prints: the table of every channel column is wider than a page at the
// document's font size. It never asks the user anything while preparing.
//
// On a printer's surface the document is parsed once: the same cells are
// laid out at the real page's width, to measure how much wider the document
// is, and then at the shrunk page's, to break the pages (a bitmap measures
// text at the scaled size and parses it again for the shrunk page). Pages
// are broken and drawn as wxHtmlPrintout breaks and draws them (without
// headers or footers).
class FitPagePrintout : public wxHtmlPrintout {
  public:
    // `html` as HtmlForRendering gives it; margins from `setup` (null: the
    // printout's defaults).
    FitPagePrintout(const wxString& title, const wxString& html, const wxString& fontName,
                    const wxPageSetupDialogData* setup = nullptr);
    ~FitPagePrintout() override;
    void OnPreparePrinting() override;
    // Draws a page at the shrunk scale whatever page size the caller set
    // since the preparation (the preview sets its real page before each page).
    bool OnPrintPage(int page) override;
    bool HasPage(int page) override;
    // Before the pages are counted no page range is given, so the print
    // dialog offers every page; afterwards the pages counted.
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    // How much the page was shrunk (1 when the document fits).
    double Shrink() const { return shrink_; }
    // How many times the document was parsed by the last preparation (tests).
    int ParseCount() const { return parses_; }

  private:
    // Measures the document on the printout's DC and counts the pages.
    void LayOut();
    // Makes the cells of the document, measured on `dc`.
    void Parse(wxDC& dc, double pixelScale, double fontScale);
    void RenderPage(wxDC& dc, int page);

    wxString html_, fontName_;
    float top_ = 25.2f, bottom_ = 25.2f, left_ = 25.2f, right_ = 25.2f;
    wxSize realPage_;
    wxSize shrunkPage_;
    double shrink_ = 1.0;
    bool prepared_ = false;
    int parses_ = 0;
    // The parser lives as long as the cells it made.
    std::unique_ptr<wxFileSystem> files_;
    std::unique_ptr<wxHtmlWinParser> parser_;
    std::unique_ptr<wxHtmlContainerCell> cells_;
    wxHtmlDCRenderer renderer_;  // lays out and draws cells_, which it does not own
    std::vector<int> pageBreaks_;
};

// The progress window (template 622): shown at construction, stepped by the
// command (the steps of a command add up to 100), closed by Stop or at the
// end of its life. It lives on the user-interface thread and is drawn
// between the steps. Made with `showAfter`, it appears only at a step that
// comes that long after its construction: work done sooner shows none.
class PrintProgress {
  public:
    explicit PrintProgress(std::chrono::milliseconds showAfter = std::chrono::milliseconds(0));
    ~PrintProgress();
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    void Step(int delta);
    void Stop();
    bool IsShown() const;
    int Position() const { return position_; }

  private:
    void Show();
    void Paint();

    wxDialog* dialog_ = nullptr;
    wxGauge* gauge_ = nullptr;
    int position_ = 0;
    bool stopped_ = false;
    std::chrono::steady_clock::time_point showAt_;
};

// The save dialog's filter, in the program's own notation.
inline constexpr const char* ExportFilter = "Html Files(*.html)|*.html||";

struct PrintHooks {
    // Stands in for the export's save dialog: the chosen path, "" for Cancel.
    std::function<std::string(const std::string& lastFolder)> chooseExportPath;
    // Called just before the engine's modal print or page setup dialog
    // ("print", "page setup"); false leaves the dialog out.
    std::function<bool(const char* what)> beforeModal;

    static PrintHooks& Current();
};
