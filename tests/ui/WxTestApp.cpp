// Starts one wx application for the window tests of a test program and tears
// it down at the end. The tests drive windows directly and yield to the event
// loop where an event has to be delivered. Every window test program links
// this file.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <pixman.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "CallStack.h"
#include "DisplayKeyboard.h"
#include "WindowsReport.h"
#include "ui/CheckMarks.h"
#include "ui/ToolkitDiagnostics.h"
#include "ui/UiUtil.h"

// pixman, which draws under cairo and GTK, answers a region asked of a
// rectangle of negative width or height with an empty one and a "*** BUG ***"
// on standard error, only its first ten times and never to a caller: the
// mark of a window that drew or refreshed a wrong rectangle. The window test
// programs take the call first and report it as the toolkit's complaint,
// which fails the test as a GTK critical does.
extern "C" void pixman_region32_init_rect(pixman_region32_t* region, int x, int y, unsigned width,
                                          unsigned height) {
    using Init = void (*)(pixman_region32_t*, int, int, unsigned, unsigned);
    static const auto pixman = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "pixman_region32_init_rect"));
    // The sizes come unsigned: a negative one has wrapped round.
    const auto w = static_cast<int>(width), h = static_cast<int>(height);
    if (w < 0 || h < 0)
        ToolkitDiagnostics::Report({"pixman",
                                    "pixman_region32_init_rect: invalid rectangle " + std::to_string(x) + "," +
                                        std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h),
                                    true});
    pixman(region, x, y, width, height);
}

namespace {
// A window test that dies names where: a crash that comes only on a loaded
// machine has to be found from the test's log. Only async-signal-safe calls,
// then the default action (a core file where the machine keeps them). The
// sanitizer build keeps its own report, which says more.
#ifndef __SANITIZE_ADDRESS__
void ReportFatalSignal(int signal) {
    static const char head[] = "\nwindow test: fatal signal, the calls that led to it:\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, head, sizeof head - 1);
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void ReportFatalSignals() {
    // The first call of backtrace() loads the unwinder; not inside the handler.
    void* frame;
    backtrace(&frame, 1);
    for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(s, ReportFatalSignal);
}
#else
void ReportFatalSignals() {}
#endif

// A program runs several tests one after another: a window a test leaves
// on the screen would take the next one's clicks and keys. It is named on
// the test's output, closed, and fails the program. Hidden windows stay:
// the program keeps some for its whole life (the holder of the screens it
// prints).
class LeftWindows : public ::testing::EmptyTestEventListener {
  public:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!wxTheApp) return;
        DeleteClosedWindows();
        std::vector<wxWindow*> shown;
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown()) shown.push_back(window);
        if (shown.empty()) return;
        std::cout << "window tests: " << test.test_suite_name() << "." << test.name()
                  << " left windows open; " << TopLevelWindowsReport() << std::endl;
        left_ = true;
        for (wxWindow* window : shown) window->Destroy();
        DeleteClosedWindows();
    }
    static bool left_;

  private:
    // Closed windows are deleted when the application is idle.
    static void DeleteClosedWindows() {
        for (int i = 0; i < 3 && wxTheApp->ProcessIdle(); ++i) {
        }
    }
};
bool LeftWindows::left_ = false;
const bool g_leftWindows = (::testing::UnitTest::GetInstance()->listeners().Append(new LeftWindows), true);

class WxEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        ReportFatalSignals();
        int argc = 1;
        static char name[] = "window_tests";
        static char* argv[] = {name, nullptr};
        // A failed wx assertion, an error the toolkit logs, or a critical of
        // GTK and the libraries under it, fails the test that caused it;
        // warnings are only written out. Once before the toolkit starts (its
        // start may complain), once after (it replaces the log target).
        const auto install = [] {
            ToolkitDiagnostics::Install([](const ToolkitDiagnostics::Complaint& complaint) {
                if (complaint.critical)
                    ADD_FAILURE() << complaint.source << " critical: " << complaint.text << "\n"
                                  << TopLevelWindowsReport() << "\n" << CallStack();
            });
        };
        install();
        // A display server that many test programs reach at the same moment
        // may refuse a connection now and then: try a few times.
        bool started = false;
        for (int attempt = 0; attempt < 10 && !started; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
            wxApp::SetInstance(new wxApp);
            started = wxEntryStart(argc, argv);
        }
        ASSERT_TRUE(started) << "no display";
        // A kept display server has served other programs before this one.
        DisplayKeyboard::SetRepeat(false);
        install();
        wxTheApp->CallOnInit();
        // The check marks the program draws and its guard on menus (it sets
        // them up as it starts).
        CheckMarks::UsePrerendered();
        UiUtil::GuardMenusThatCannotOpen();
    }
    void TearDown() override {
        // A keyboard left repeating fails the program, which names it and
        // switches repeat off.
        const auto repeating = DisplayKeyboard::KeyboardsThatRepeat();
        for (const auto& keyboard : repeating)
            ADD_FAILURE() << "the tests left the display's " << keyboard << " repeating held keys";
        if (!repeating.empty()) DisplayKeyboard::SetRepeat(false);
        EXPECT_FALSE(LeftWindows::left_) << "a test left windows open (named above)";
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
};
const auto* g_env = ::testing::AddGlobalTestEnvironment(new WxEnvironment);
}  // namespace
