// Shows topics in a help pane the way focus changes ask for them (each
// request a page other than the one shown) and prints the time a request
// takes, first and median. Target: under 50 ms.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "help/HelpMap.h"
#include "help/HelpTopics.h"
#include "BuildPaths.h"

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run -a\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    static const HelpTopicRow rows[] = {{1010, "pardex\\Main\\Ch\\CH_CHANNEL.htm"},
                                        {1400, "pardex\\Main\\Zone\\ZONELIST.htm"}};
    Help::UseTopicRows(rows);
    Help::SetHelpFilePath(argc > 1 ? argv[1] : BuildPaths::HelpFixture());

    auto* frame = new wxFrame(nullptr, wxID_ANY, "help bench", wxDefaultPosition, wxSize(400, 500));
    auto* pane = new HelpTopicsPane;
    pane->CreatePane(frame, HelpTopicsPane::IDD);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(pane, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    wxTheApp->Yield(true);

    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        pane->ShowTopicForRID(i % 2 ? 1400 : 1010, 101);
        pane->View()->Update();  // painted
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    std::printf("help pane, topic after a focus change: first %.2f ms, median %.2f ms, slowest %.2f ms (%d loads)\n",
                first, ms[ms.size() / 2], ms.back(), pane->View()->LoadCount());
    frame->Destroy();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return first < 50 && ms[ms.size() / 2] < 50 ? 0 : 2;
}
