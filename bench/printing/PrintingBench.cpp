// Builds the HTML document of a full image (every one of the 128 channels in
// use) with the screens the program registers, and prints the time a build
// takes. Target: under 100 ms.
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ScreenRegistry.h"
#include "image/ChannelOps.h"
#include "image/CloneImage.h"
#include "image/FileUtil.h"
#include "ui/HtmlDocument.h"
#include "ui/HtmlPrinter.h"
#include "BuildPaths.h"

namespace {

// Counts matches that do not overlap, as each search resumes behind the last match: "aa" is found
// once in "aaa". The text sought must not be empty, or the search would never advance.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    // Some screens are dialogs: a GUI application object must exist.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run -a\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    // Must come before the first build, since the document is made with the registered screens.
    RegisterScreens();

    CloneImage image;
    const std::string file = std::string(BuildPaths::DefaultDataDir()) + "/default640v.PDX";
    // Only a result of 1 counts as loaded.
    if (FileUtil::LoadImageFile(image, file) != 1) {
        std::fprintf(stderr, "cannot load %s\n", file.c_str());
        return 1;
    }
    // Channels 2-128 become copies of channel 1: all 128 in use.
    const std::array<int, 1> first{0};
    // Indexes count from 0, so 1 to 127 stand for channels 2 to 128.
    std::vector<int> rest;
    for (int ch = 1; ch < 128; ++ch) rest.push_back(ch);
    Channel::StoreClipboard(image, first);
    Channel::PasteClipboard(image, rest);

    // The slots in use are listed because timings compare only between runs with the same screens.
    std::printf("screens registered:");
    for (int s = 0; s < static_cast<int>(PrintScreens::Slot::Count); ++s)
        if (PrintScreens::IsRegistered(static_cast<PrintScreens::Slot>(s))) std::printf(" %d", s);
    std::printf("\n");

    // This untimed build keeps one-time costs out of the figures and is the text that later builds
    // must equal.
    const std::string warm = Header::WriteDocumentStart(image);
    constexpr int kRuns = 30;
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const std::string doc = Header::WriteDocumentStart(image);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Compared after the clock has stopped, so the check adds nothing to the time.
        if (doc != warm) {
            std::fprintf(stderr, "the document changed between builds\n");
            return 1;
        }
    }
    // Sorting puts the minimum first and the maximum last; with 30 runs the median is element 15,
    // the upper of the middle two.
    std::sort(ms.begin(), ms.end());

    HtmlPrinter printer;
    // The first request is left untimed; the second, for the unchanged image, gives the cached
    // figure.
    printer.BuildHtml(image);
    const auto start = std::chrono::steady_clock::now();
    printer.BuildHtml(image);
    const double cached =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    std::printf("document: %zu bytes, %d table rows, %d page breaks\n", warm.size(), Count(warm, "<tr>"),
                Count(warm, "<div class=\"footer\">"));
    std::printf(
        "build of a full image (%d runs): min %.2f ms, median %.2f ms, max %.2f ms (target < 100 ms)\n",
        kRuns, ms.front(), ms[ms.size() / 2], ms.back());
    std::printf("cached request: %.3f ms\n", cached);
    const auto renderStart = std::chrono::steady_clock::now();
    // Converting for the renderer is timed apart and does not count towards the target.
    const std::string rendered = HtmlForRendering(warm, "Courier New");
    std::printf(
        "document for the renderer: %zu bytes in %.2f ms\n", rendered.size(),
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - renderStart).count());
    // The median decides, so a single slow build does not fail the run. Exactly 100 ms already
    // gives 2; 1 is kept for runs that could not be completed.
    const int result = ms[ms.size() / 2] < 100.0 ? 0 : 2;
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
