// The printed document of a default data file with the program's own
// screens: exported through the main window's command, previewed, and its
// first page rendered.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/html/htmprint.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include "A4Printout.h"
#include "Fixtures.h"
#include "app/MainInfoDlg.h"
#include "app/MenuCommands.h"
#include "app/ScreenRegistry.h"
#include "channel/ChannelGridPrint.h"
#include "channel/GroupAllocationPrint.h"
#include "image/ChannelOps.h"
#include "image/FileUtil.h"
#include "image/TestHost.h"
#include "language/LanguageFixtures.h"
#include "ui/HtmlCheck.h"
#include "ui/HtmlDocument.h"
#include "ui/HtmlPrinter.h"
#include "ui/HtmlPrinterWindow.h"
#include "ui/MessageService.h"
#include "ui/PrintSurface.h"
#include "ui/RealInput.h"
#include "BuildPaths.h"

namespace {

class PrintDocumentWinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host.serviceMode = 0;
        Screens::ClearAll();
        PrintScreens::ClearAll();
        RegisterScreens();
        const auto file = std::filesystem::path(BuildPaths::ProgramExe()).parent_path() / "default640v.PDX";
        ASSERT_EQ(FileUtil::LoadImageFile(image, file.string()), 1);
        // Channel 1 is in use; channels 2-20, 37 and 128 become copies of it.
        std::vector<int> targets;
        for (int ch = 1; ch < 20; ++ch) targets.push_back(ch);
        targets.push_back(36);
        targets.push_back(127);
        const std::array<int, 1> first{0};
        Channel::StoreClipboard(image, first);
        Channel::PasteClipboard(image, targets);
    }
    void TearDown() override {
        PrintHooks::Current() = {};
        Screens::ClearAll();
        PrintScreens::ClearAll();
    }

    TestHost host;
    ScriptedMessageService messages;
    ScopedMessageService useMessages{messages};
    CloneImage image;
};

std::string Unix(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        out += bytes[i];
    }
    return out;
}

TEST_F(PrintDocumentWinTest, ExportHoldsTheMainInformationEveryChannelInUseAndTheGroups) {
    TempDir dir;
    const std::string path = dir / "radio.html";
    PrintHooks::Current().chooseExportPath = [&](const std::string&) { return path; };
    ASSERT_TRUE(Screens::Print());
    Screens::Print()(nullptr, image, Cmd::Export);
    ASSERT_EQ(messages.Count(), 0u) << messages.Last().text;

    const std::string bytes = Fixtures::ReadBytes(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
    const std::string doc = Unix(bytes);
    EXPECT_EQ(HtmlCheck::Check(doc), "");
    EXPECT_EQ(doc, HtmlPrinter::Instance().BuildHtml(image));

    // The main information first, then the group allocation, then the channel table.
    const auto mainInfo = doc.find("[Main Information]");
    const auto groups = doc.find("[Group Allocation]");
    const auto channels = doc.find("[CH DATA]");
    ASSERT_NE(mainInfo, std::string::npos);
    ASSERT_NE(groups, std::string::npos);
    ASSERT_NE(channels, std::string::npos);
    EXPECT_LT(mainInfo, groups);
    EXPECT_LT(groups, channels);
    EXPECT_NE(doc.find("<td>Serial No.:</td>\n<td>" + MainInfo::SerialNumberText(image) + "</td>"),
              std::string::npos);

    // One channel row per channel in use: numbers 1-20, 37 and 128.
    std::set<int> rows;
    const std::string table = doc.substr(channels);
    static const std::regex row("<tr><td>([0-9]+)</td>\n");
    for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it)
        rows.insert(std::stoi((*it)[1]));
    std::set<int> expected;
    for (int ch = 1; ch <= 20; ++ch) expected.insert(ch);
    expected.insert(37);
    expected.insert(128);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(ChannelGridPrint::PrintedChannels(image).size(), expected.size());
}

// A language file's print texts reach every kind of printed page: the
// document title, the titles of forms, tabbed forms, grids and the views
// printed without a window, form captions and list values, grid headers and
// titles; a screen text stands in where the file gives no print text. What
// the file gives is escaped, so a hostile text cannot put markup into the
// document.
TEST_F(PrintDocumentWinTest, ExportShowsTheLanguagesPrintTextsOnEveryKindOfPage) {
    const struct {
        const char* entry;    // the language file's entry
        const char* printed;  // what the export then holds
        const char* english;  // what it no longer holds
    } cases[] = {
        {"<RID_33404><base>Talvick ZT-610/640 Series Programming Information</base>"
         "<string>Programmierinfo</string><print>Programmierdaten</print></RID_33404>",
         "<p class=\"title\">Programmierdaten</p>", "Programming Information"},
        {"<RID_1010000><base>Main Information</base><print>Hauptdaten</print></RID_1010000>", "[Hauptdaten]",
         "[Main Information]"},
        // A form: its title (escaped), a caption without its access key, a list's row.
        {"<RID_3540000><base>Power Saving</base><string>Sparen</string>"
         "<print>Strom&lt;b&gt; &amp; \"Akku\"</print></RID_3540000>",
         "[Strom&lt;b&gt; &amp; &quot;Akku&quot;]", "[Power Saving]"},
        {"<RID_3542006><base>LCD &amp;BackLight</base><print>LCD-Be&amp;leuchtung</print></RID_3542006>",
         "<td>LCD-Beleuchtung:</td>", "LCD BackLight"},
        {"<RID_3542106><base>All Key ON</base><print>Alle Tasten an</print></RID_3542106>",
         "<td>Alle Tasten an</td>", "All Key ON"},
        // A tabbed form: the caption and the tab, whose screen text stands in for a print text.
        {"<RID_3500000><base>Hardware</base><print>Geräte</print></RID_3500000>"
         "<RID_3501130><base>Radio Information</base><string>Funkdaten</string></RID_3501130>",
         "[Geräte - 2(Funkdaten)]", "[Hardware - 2(Radio Information)]"},
        // A tone view: its title and its header under the grid's RID.
        {"<RID_1670000><base>2-Tone System</base><print>2-Ton-System</print></RID_1670000>"
         "<RID_1671013><base>2-Tone System</base><print>2-Ton-Tabelle</print></RID_1671013>",
         "class=\"borderless\">2-Ton-Tabelle</th>", "2-Tone System"},
        // A tone view's list cell, escaped.
        {"<RID_1673301><base>Enc Code-1</base><string>Kode 1</string><print>Kode&lt;1&gt;</print></RID_1673301>",
         "<td>Kode&lt;1&gt;</td>", "<td>Enc Code-1</td>"},
        {"<RID_4051013><base>No.</base><print>Nr</print></RID_4051013>", "class=\"borderless\">Nr</th>",
         "class=\"borderless\">No.</th>"},
        // The group allocation's titles, its position titles by the common word "No.".
        {"<RID_6010000><base>Group Allocation</base><print>Gruppen</print></RID_6010000>"
         "<RID_6011013><base>Group Scan</base><print>Gruppensuchlauf</print></RID_6011013>",
         "<th>Gruppensuchlauf</th>", "Group Scan"},
        {"<RID_70019><base>No.</base><print>#</print></RID_70019>", "<td>#16</td>", "<td>No.16</td>"},
        // The MDC1200 call keys' group caption and the call list's header.
        {"<RID_6500000><base>Call Key Setting</base><print>Ruftasten</print></RID_6500000>"
         "<RID_6511013><base>Call ID</base><print>Ruf-ID</print></RID_6511013>",
         "[Ruftasten]", "Call ID"},
    };
    std::string entries = "<All>";
    for (const auto& c : cases) entries += c.entry;
    LanguageFixtures::ScopedLanguage language(entries + "</All>\n");
    ASSERT_TRUE(language.Loaded());

    TempDir dir;
    const std::string path = dir / "radio.html";
    PrintHooks::Current().chooseExportPath = [&](const std::string&) { return path; };
    Screens::Print()(nullptr, image, Cmd::Export);
    ASSERT_EQ(messages.Count(), 0u) << messages.Last().text;
    const std::string doc = Unix(Fixtures::ReadBytes(path));
    for (const auto& c : cases) {
        EXPECT_NE(doc.find(c.printed), std::string::npos) << c.printed;
        EXPECT_EQ(doc.find(c.english), std::string::npos) << c.english;
    }
    EXPECT_NE(doc.find("<title>Programmierdaten</title>"), std::string::npos);
    EXPECT_NE(doc.find("[2-Ton-System]"), std::string::npos);
    EXPECT_NE(doc.find("[Gruppen]"), std::string::npos);
    EXPECT_NE(doc.find("Ruf-ID"), std::string::npos);
    // The bytes are those the head declares, and the markup is the program's own.
    EXPECT_NE(doc.find("charset=UTF-8\""), std::string::npos);
    EXPECT_FALSE(wxString::FromUTF8(doc.data(), doc.size()).empty()) << "not UTF-8";
    EXPECT_EQ(doc.find("<b>"), std::string::npos);
    EXPECT_EQ(HtmlCheck::Check(doc), "");
}

TEST_F(PrintDocumentWinTest, PreviewOpensAndPageOneIsNotBlank) {
    Screens::Print()(nullptr, image, Cmd::Preview);
    ASSERT_EQ(messages.Count(), 0u) << messages.Last().text;
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) preview = p;
    ASSERT_NE(preview, nullptr);
    wxPrintPreviewBase* pages = nullptr;
    for (wxWindow* child : preview->GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) pages = bar->GetPrintPreview();
    ASSERT_NE(pages, nullptr);
    RealInput::WaitFor([&] { return pages->GetMaxPage() >= 2; });
    EXPECT_GE(pages->GetMaxPage(), 3);  // the first page, the groups, the channels
    preview->Close(true);
    wxYield();

    // Pages as the printer draws them, A4 at 100 dpi.
    const int w = kA4Width, h = kA4Height;
    const auto a4 = A4Printout(image);
    FitPagePrintout& printout = *a4;
    auto render = [&](int page, bool prepare) {
        wxBitmap bitmap(w, h, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            printout.SetDC(&dc);
            if (prepare) printout.OnPreparePrinting();
            printout.OnPrintPage(page);
            printout.SetDC(nullptr);
        }
        return bitmap.ConvertToImage();
    };
    wxImage::AddHandler(new wxPNGHandler);
    const wxImage first = render(1, true);
    // The channel table is wider than the page: the page is shrunk to fit it.
    EXPECT_LT(printout.Shrink(), 1.0);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_GE(maxPage, 3);
    // Page 1 (the main information) and the last page (the channel table).
    const wxImage last = render(maxPage, false);
    for (const wxImage* picture : {&first, &last}) {
        ASSERT_TRUE(picture->SaveFile(
            picture == &first ? "print-document-page1.png" : "print-document-last.png", wxBITMAP_TYPE_PNG));
        int dark = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (picture->GetRed(x, y) < 160 && picture->GetGreen(x, y) < 160) ++dark;
        EXPECT_GT(dark, 2000);
    }
}

// The toolkit's own printout of the document, laid out on the page a
// FitPagePrintout declared: what the printout drew before it parsed the
// document only once. It never asks whether the document fits.
class ToolkitPrintout : public wxHtmlPrintout {
  public:
    using wxHtmlPrintout::wxHtmlPrintout;

  private:
    bool CheckFit(const wxSize&, const wxSize&) const override { return true; }
};

void SetPaper(wxPrintout& printout, wxSize paper, int dpi, wxSize mm) {
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(dpi, dpi);
    printout.SetPageSizePixels(paper.x, paper.y);
    printout.SetPageSizeMM(mm.x, mm.y);
    printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), paper));
}

// Every channel in use: the channel table is wider than the page and runs
// over many pages. The printout parses the document once, on the surface
// that keeps its text measures; its shrink, its pages and what each page
// shows are those the toolkit gives (the document measured again at the
// real page for the shrink, and again at the shrunk page for the pages by
// wxHtmlPrintout), on the printer's surface as the preview lays it out and
// on a bitmap.
TEST_F(PrintDocumentWinTest, OneParseBreaksAndDrawsThePagesAsTheToolkitsPrintout) {
    std::vector<int> targets;
    for (int ch = 1; ch < 128; ++ch) targets.push_back(ch);
    const std::array<int, 1> first{0};
    Channel::StoreClipboard(image, first);
    Channel::PasteClipboard(image, targets);
    const std::string font = CurrentPrintLanguage().fontName;
    const wxString html = wxString::FromUTF8(HtmlForRendering(HtmlPrinter::Instance().BuildHtml(image), font));
    const wxString face = wxString::FromUTF8(font);

    const struct {
        const char* surface;
        bool printer;  // GTK's print surface, else a bitmap
        int dpi;
        int parses;
    } cases[] = {
        {"the print surface", true, 600, 1},
        {"a bitmap", false, 100, 2},  // a bitmap measures text at the scaled size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surface);
        const wxSize paper(static_cast<int>(210 / 25.4 * c.dpi + 0.5), static_cast<int>(297 / 25.4 * c.dpi + 0.5));
        auto millimetres = [&](wxDC& dc) {
            wxSize mm(210, 297);
            if (c.printer) dc.GetSizeMM(&mm.x, &mm.y);
            return mm;
        };
        FitPagePrintout printout("page", html, face);
        auto prepare = [&](wxDC& dc) {
            SetPaper(printout, paper, c.dpi, millimetres(dc));
            printout.SetDC(&dc);
            printout.OnPreparePrinting();
            printout.SetDC(nullptr);
        };
        ToolkitPrintout toolkit("page");
        double shrink = 1.0;
        auto prepareToolkit = [&](wxDC& dc) {
            // How much wider the document is at the real page's width.
            const wxSize mm = millimetres(dc);
            const int width = static_cast<int>(double(paper.x) / mm.x * (mm.x - 2 * 25.2f));
            const int height = static_cast<int>(double(paper.y) / mm.y * (mm.y - 2 * 25.2f));
            dc.SetUserScale(1.0, 1.0);
            wxHtmlDCRenderer probe;
            probe.SetDC(&dc, c.dpi / 96.0, c.dpi / 96.0);
            probe.SetStandardFonts(PrintFontSize, face, face);
            probe.SetSize(width, height);
            probe.SetHtmlText(html);
            if (probe.GetTotalWidth() > width) shrink = double(width) / probe.GetTotalWidth();

            SetPaper(toolkit, wxSize(static_cast<int>(std::ceil(paper.x / shrink)),
                                     static_cast<int>(std::ceil(paper.y / shrink))),
                     c.dpi, mm);
            toolkit.SetMargins(25.2f, 25.2f, 25.2f, 25.2f);
            toolkit.SetStandardFonts(PrintFontSize, face, face);
            toolkit.SetHtmlText(html);
            toolkit.SetDC(&dc);
            toolkit.OnPreparePrinting();
            toolkit.SetDC(nullptr);
        };
        if (c.printer) {
            ASSERT_TRUE(WithPrinterDC(paper, c.dpi, prepare));
            ASSERT_TRUE(WithPrinterDC(paper, c.dpi, prepareToolkit, false));
        } else {
            wxBitmap bitmap(paper.x, paper.y, 24);
            wxMemoryDC dc(bitmap);
            prepare(dc);
            prepareToolkit(dc);
        }
        EXPECT_EQ(printout.ParseCount(), c.parses);
        EXPECT_LT(shrink, 1.0);
        EXPECT_DOUBLE_EQ(printout.Shrink(), shrink);
        int minPage = 0, pages = 0, expected = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &pages, &from, &to);
        toolkit.GetPageInfo(&minPage, &expected, &from, &to);
        EXPECT_GE(pages, 8);
        EXPECT_EQ(pages, expected);
        for (int page = 1; page <= std::max(pages, expected) + 1; ++page)
            EXPECT_TRUE(DrawnPage(printout, page) == DrawnPage(toolkit, page)) << "page " << page;
    }
}

}  // namespace

TEST_F(PrintDocumentWinTest, GroupAllocationPrintsWithoutADialogAndLeavesTheImage) {
    const CloneImage before = image;
    auto screen = PrintScreens::Make(PrintScreens::Slot::GroupAllocation, image);
    ASSERT_TRUE(screen);
    EXPECT_EQ(dynamic_cast<wxWindow*>(screen.get()), nullptr) << "a window built only to print";

    // Its pages are the group allocation printer's, one per call.
    std::string printed, expected;
    bool more = true;
    for (int page = 0; more && page < 8; ++page) screen->GetHtml(printed, &image, &more, false);
    EXPECT_FALSE(more);
    GroupAllocationPrinter printer(image);
    for (int page = 0; printer.GetHtml(expected, page, page == 0, "Group Allocation") && page < 8; ++page) {
    }
    EXPECT_EQ(printed, expected);
    EXPECT_NE(printed.find("[Group Allocation]"), std::string::npos);
    EXPECT_EQ(image, before);
}
