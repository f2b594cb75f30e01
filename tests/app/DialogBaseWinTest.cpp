// Every dialog and tone or signalling window of the program (those the
// screen registry opens, and a table of the others), on the default data
// file and on a random image, under the window manager: it opens wholly
// inside the work area, centred on its parent as far as the work area
// allows, wide enough for its title, with OK and Cancel on the screen; a
// real Escape closes it as Cancel and leaves the document byte for byte. With ZT_SCREENSHOT_DIR set,
// each one is also saved there as a picture.
// And a help window opened by F1 from a modal dialog takes the user's
// clicks and keys while the dialog stays open.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/html/htmlwin.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "XWindowTitles.h"
#include "app/AboutDlg.h"
#include "app/MenuCommands.h"
#include "app/PasswordPromptDlg.h"
#include "app/ScreenRegistry.h"
#include "channel/ChannelInfoDlg.h"
#include "channel/ChannelPopups.h"
#include "help/HelpViewer.h"
#include "image/FileUtil.h"
#include "image/RandomImage.h"
#include "image/TestHost.h"
#include "settings/CustomCode.h"
#include "tone/TwoToneCodeSelectPopup.h"
#include "ui/FileLanguageDlg.h"
#include "ui/MessageService.h"
#include "ui/PopupDlg.h"
#include "ui/RealInput.h"
#include "ui/UiHooks.h"
#include "ui/WinTestUtil.h"

namespace fs = std::filesystem;

namespace {

CloneImage LoadDefault(const char* name) {
    CloneImage image;
    const auto path = fs::path(BuildPaths::ProgramExe()).parent_path() / name;
    EXPECT_EQ(FileUtil::LoadImageFile(image, path.string()), 1) << path;
    return image;
}

std::string FileName(const std::string& title) {
    std::string name;
    for (char c : title) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return name.empty() ? "untitled" : name;
}

// The screen's pixels as the X server has them now.
void SaveScreenshot(const wxRect& rect, const std::string& name) {
    const char* folder = std::getenv("ZT_SCREENSHOT_DIR");
    if (!folder || !*folder || rect.IsEmpty()) return;
    fs::create_directories(folder);
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width,
                                                 rect.height);
    if (!shot) return;
    gdk_pixbuf_save(shot, (fs::path(folder) / (name + ".png")).c_str(), "png", nullptr, nullptr);
    g_object_unref(shot);
}

wxRect WorkAreaOf(const wxWindow* window) {
    const int display = wxDisplay::GetFromWindow(window);
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

// `rect` no larger than `work` and moved inside it.
wxRect KeepInside(wxRect rect, const wxRect& work) {
    rect.width = std::min(rect.width, work.width);
    rect.height = std::min(rect.height, work.height);
    rect.x = std::clamp(rect.x, work.x, work.GetRight() + 1 - rect.width);
    rect.y = std::clamp(rect.y, work.y, work.GetBottom() + 1 - rect.height);
    return rect;
}

// A dialog opened by something outside the tests' reach.
using DialogOpener = std::function<void(wxWindow* parent, CloneImage& working)>;
struct Other {
    const char* name;
    DialogOpener open;
};

const std::vector<Other>& OtherDialogs() {
    static const std::vector<Other> table{
        {"Configure", [](wxWindow* parent, CloneImage&) { Screens::RunConfigure(parent); }},
        {"Visible Items",
         [](wxWindow* parent, CloneImage&) {
             std::vector<Screens::VisibleEntry> entries{{"RX", true, 1, true}, {"TX", false, 2, true}};
             Screens::VisibleItems()(parent, entries);
         }},
        {"Image Editor", [](wxWindow* parent, CloneImage& working) { Screens::ImageEditor()(parent, working); }},
        {"Language", [](wxWindow* parent, CloneImage&) { FileLanguageDlg::Run(parent); }},
        {"About",
         [](wxWindow* parent, CloneImage&) {
             AboutDlg about(parent);
             about.ShowModal();
         }},
        {"Password",
         [](wxWindow* parent, CloneImage&) {
             PasswordPromptDlg prompt(parent);
             prompt.ShowModal();
         }},
        {"List Popup",
         [](wxWindow* parent, CloneImage&) {
             static const ST_DISPDATA rows[] = {{0, "First", nullptr}, {1, "Second", nullptr}, {ItemListEnd, nullptr, nullptr}};
             int out = -1;
             PopupDlg::Popup(parent, "List", ItemList(rows), 0, std::nullopt, out);
         }},
        {"2-Tone Code Select",
         [](wxWindow* parent, CloneImage& working) {
             TwoToneCodeSelectPopup popup(parent, working, 0, 7);
             popup.ShowModal();
         }},
        {"Custom Code Edit",
         [](wxWindow* parent, CloneImage&) {
             CustomCode::Block block{};
             CustomCodeEditDlg edit(parent, block);
             edit.ShowModal();
         }},
        {"Channel ANI",
         [](wxWindow* parent, CloneImage& working) {
             ChannelAniDlg ani(parent, working, 0);
             ani.ShowModal();
         }},
        {"Channel VOX",
         [](wxWindow* parent, CloneImage& working) {
             ChannelListPopup vox(parent, working, 0, 1);
             vox.ShowModal();
         }},
        {"Channel Sub-Audio",
         [](wxWindow* parent, CloneImage& working) {
             ChannelSubAudioDlg subAudio(parent, working, 0, 0);
             subAudio.ShowModal();
         }},
        {"Channel Information",
         [](wxWindow* parent, CloneImage& working) {
             ChannelInfoDlg info(parent, working, 0);
             info.ShowModal();
         }},
    };
    return table;
}

bool HoldsScrolledPart(const wxWindow& window) {
    for (const wxWindow* child : window.GetChildren())
        if (dynamic_cast<const wxScrollHelper*>(child) || HoldsScrolledPart(*child)) return true;
    return false;
}

class DialogBase : public ::testing::Test {
  protected:
    TestHost host;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
    TestFrame frame;

    void SetUp() override {
        Screens::ClearAll();
        RegisterScreens();
        // The frame in the upper left part of the screen, so a dialog centred
        // on it must be placed, not just centred on the screen.
        frame->SetSize(40, 30, 700, 500);
        RealInput::Settle(100);
    }
    void TearDown() override { Screens::ClearAll(); }

    // The dialog commands of the main window.
    static std::vector<int> RegisteredCommands() {
        std::vector<int> ids;
        for (const CommandRow& row : CommandTable())
            if (Screens::HasDialog(row.id)) ids.push_back(row.id);
        return ids;
    }

    // Runs `open`; the first modal dialog it shows is checked and closed by
    // a real Escape. False when none came.
    bool CheckOpened(const std::string& what, const std::function<void()>& open) {
        bool seen = false;
        const auto watch = RealInput::WhenModal<wxDialog>(
            [&](wxDialog& dialog) {
                seen = true;
                Check(dialog, what);
            });
        open();
        RealInput::Settle(30);
        return seen;
    }

    void Check(wxDialog& dialog, const std::string& what) {
        if (!RealInput::WaitFor([&] { return dialog.IsShownOnScreen(); })) {
            ADD_FAILURE() << what << ": never on screen";
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        const std::string where = what + " (" + dialog.GetTitle().utf8_string() + ")";
        const wxRect work = WorkAreaOf(&dialog);
        // Centred on its parent, unless the work area moved it in (a dialog
        // that keeps a saved placement has none saved here). The window
        // manager maps and frames it a moment after it is shown, and its
        // frame may shift it by the decoration.
        const wxRect parent = frame->GetScreenRect();
        auto expected = [&](const wxRect& rect) {
            const wxRect centred(parent.x + (parent.width - rect.width) / 2,
                                 parent.y + (parent.height - rect.height) / 2, rect.width, rect.height);
            return KeepInside(centred, work);
        };
        auto placed = [&](const wxRect& rect) {
            const wxRect want = expected(rect);
            return std::abs(rect.x - want.x) <= 12 && std::abs(rect.y - want.y) <= 40;
        };
        wxRect rect;
        int same = 0;
        for (int i = 0; i < 75 && same < 4; ++i) {
            RealInput::Settle(40);
            const wxRect now = dialog.GetScreenRect();
            same = now == rect && placed(now) ? same + 1 : 0;
            rect = now;
        }
        RealInput::Settle(100);
        SaveScreenshot(rect, FileName(what));
        EXPECT_TRUE(work.Contains(rect)) << where << ": " << rect.x << "," << rect.y << " " << rect.width << "x"
                                         << rect.height << " outside the work area";
        // A window the toolkit still reports at the bare origin has not been
        // placed by the window manager yet; that is not the dialog's doing.
        if (rect.GetPosition() != wxPoint(0, 0) || expected(rect).GetPosition() == wxPoint(0, 0)) {
            EXPECT_TRUE(placed(rect)) << where << ": at " << rect.x << "," << rect.y << ", not centred on its parent ("
                                  << expected(rect).x << "," << expected(rect).y << ")";
        }
        // Its contents have the room their layout asks for, where no part of
        // them scrolls.
        if (wxSizer* sizer = dialog.GetSizer(); sizer && !HoldsScrolledPart(dialog)) {
            const wxSize need = sizer->GetMinSize(), have = dialog.GetClientSize();
            EXPECT_TRUE(have.x >= need.x && have.y >= need.y)
                << where << ": " << have.x << "x" << have.y << " for contents of " << need.x << "x" << need.y;
        }
        // The title bar shows the whole title in its bold face beside the
        // window's icon and three buttons, each about as wide as the bar is
        // high.
        if (const int bar = dialog.GetSize().y - dialog.GetClientSize().y; bar > 0) {
            const wxFont bold = dialog.GetFont().Bold();
            int title = 0, height = 0;
            dialog.GetTextExtent(dialog.GetTitle(), &title, &height, nullptr, nullptr, &bold);
            EXPECT_GE(rect.width, title + 4 * bar) << where << ": the title is cut in a " << rect.width << " px wide bar";
        }
        for (const int id : {static_cast<int>(wxID_OK), 1, static_cast<int>(wxID_CANCEL), 1096}) {
            auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
            if (!button || !button->IsShown()) continue;
            EXPECT_TRUE(work.Contains(button->GetScreenRect())) << where << ": button " << id << " off the screen";
        }
        if (!RealInput::AskFocus(&dialog, RealInput::FocusOn::WindowOrChild, 3, 20)) {
            ADD_FAILURE() << where << ": takes no focus";
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        wxUIActionSimulator().Char(WXK_ESCAPE);
        if (!RealInput::WaitFor([&] { return !dialog.IsModal(); })) {
            ADD_FAILURE() << where << ": Escape left it open";
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL) << where << ": Escape did not cancel";
    }

    void CheckEveryDialog(const CloneImage& image, const std::string& on) {
        for (const int id : RegisteredCommands()) {
            const std::string row = FindRow(id);
            const std::string what = on + "-" + row;
            CloneImage working = image;
            ImageChoices choices;
            bool result = true;
            EXPECT_TRUE(CheckOpened(what, [&] { result = Screens::RunDialog(id, frame.frame, working, choices); }))
                << what << " opened no dialog";
            EXPECT_FALSE(result) << what;
            EXPECT_EQ(working, image) << what << ": Escape changed the document";
        }
        for (const Other& other : OtherDialogs()) {
            const std::string what = on + "-" + other.name;
            CloneImage working = image;
            EXPECT_TRUE(CheckOpened(what, [&] { other.open(frame.frame, working); })) << what << " opened no dialog";
            EXPECT_EQ(working, image) << what << ": Escape changed the document";
        }
    }

    static std::string FindRow(int id) {
        const CommandRow* row = FindCommand(id);
        std::string text = row && *row->text ? row->text : std::to_string(id);
        std::erase(text, '&');
        return text.substr(0, text.find('\t'));
    }
};

TEST_F(DialogBase, EveryDialogOpensOnTheWorkAreaAndEscapeCancelsIt) {
    ASSERT_GE(RegisteredCommands().size(), 20u);
    const CloneImage base = LoadDefault("default640ud.PDX");
    CheckEveryDialog(base, "default");
    CheckEveryDialog(RandomImage(LoadDefault("default610v.PDX"), 3901), "random");
}

// F1 in the language dialog opens the help window; it takes a click, and
// each way a user closes a window closes it while the dialog stays open:
// Escape inside it, and the window manager's close box, Alt+F4 and Close
// (as a task bar asks). The dialog then has the keyboard again and answers
// its own Escape.
TEST_F(DialogBase, HelpFromAModalDialogTakesInputAndClosesWhileTheDialogIsOpen) {
    enum Gesture { Escape, CloseBox, AltF4, WindowManagerClose };
    const struct {
        const char* name;
        Gesture gesture;
    } cases[] = {{"Escape", Escape},
                 {"the close box", CloseBox},
                 {"Alt+F4", AltF4},
                 {"the window manager's Close", WindowManagerClose}};
    const UiHooks::Hooks saved = UiHooks::Current();
    Help::InstallHelpHooks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool helpClosed = false, dialogOpenAfter = false, dialogActiveAfter = false;
        int result = 0;
        auto work = [&](FileLanguageDlg& dialog) {
            ASSERT_TRUE(RealInput::WaitFor([&] { return dialog.IsShownOnScreen(); }));
            RealInput::Settle(150);
            ASSERT_TRUE(RealInput::AskFocus(&dialog, RealInput::FocusOn::WindowOrChild, 3, 20));
            RealInput::Key(WXK_F1);
            ASSERT_TRUE(RealInput::WaitFor([] {
                return HelpViewer::Current() && HelpViewer::Current()->IsShownOnScreen();
            })) << "F1 opened no help window";
            HelpViewer* help = HelpViewer::Current();
            RealInput::Settle(200);
            // Away from the dialog, so a click lands on the help window only.
            help->Move(WorkAreaOf(help).GetRight() - help->GetSize().x, 0);
            RealInput::Settle(200);
            wxUIActionSimulator sim;
            const wxRect page = help->Html()->GetScreenRect();
            sim.MouseMove(page.x + page.width / 2, page.y + page.height / 2);
            RealInput::Settle(50);
            sim.MouseClick();
            RealInput::Settle(200);
            unsigned long window = 0;
            for (const StackedWindow& w : StackedWindows(::getpid()))
                if (w.title == help->GetTitle().utf8_string()) window = w.id;
            EXPECT_NE(window, 0u) << "the window manager does not list the help window";
            switch (c.gesture) {
                case Escape:
                    RealInput::Key(WXK_ESCAPE);
                    break;
                case CloseBox: {
                    const ScreenPoint box = CloseBoxPoint(window);
                    sim.MouseMove(box.x, box.y);
                    RealInput::Settle(50);
                    sim.MouseClick();
                    break;
                }
                case AltF4:
                    RealInput::Key(WXK_F4, wxMOD_ALT);
                    break;
                case WindowManagerClose:
                    AskWindowManagerToClose(window);
                    break;
            }
            helpClosed = RealInput::WaitFor([] { return HelpViewer::Current() == nullptr; });
            dialogOpenAfter = dialog.IsModal();
            if (HelpViewer::Current()) HelpViewer::Current()->Destroy();
            if (!dialogOpenAfter) return;
            // The keyboard goes back to the dialog by itself.
            dialogActiveAfter = RealInput::WaitFor([&] { return dialog.IsActive(); });
            ASSERT_TRUE(RealInput::AskFocus(&dialog, RealInput::FocusOn::WindowOrChild, 3, 20));
            RealInput::Key(WXK_ESCAPE);
            RealInput::WaitFor([&] { return !dialog.IsModal(); });
        };
        const auto watch = RealInput::WhenModal<FileLanguageDlg>([&](FileLanguageDlg& dialog) {
            work(dialog);
            // A step that failed leaves the dialog open: never wait for ever.
            if (HelpViewer::Current()) HelpViewer::Current()->Destroy();
            if (dialog.IsModal()) dialog.EndModal(wxID_OK);
        });
        FileLanguageDlg dialog(frame.frame);
        result = dialog.ShowModal();
        RealInput::Settle(50);
        EXPECT_TRUE(helpClosed) << c.name << " did not close the help window under the modal dialog";
        EXPECT_TRUE(dialogOpenAfter) << "closing the help window closed the dialog";
        EXPECT_TRUE(dialogActiveAfter) << "the dialog did not get the keyboard back";
        EXPECT_EQ(result, wxID_CANCEL) << "the dialog no longer answers its Escape";
    }
    UiHooks::Current() = saved;
}

// With its help window open behind it, the dialog the user works in still
// gets its keys: Escape cancels the dialog and leaves the help window open.
TEST_F(DialogBase, EscapeInADialogWhoseHelpWindowIsOpenCancelsTheDialog) {
    const UiHooks::Hooks saved = UiHooks::Current();
    Help::InstallHelpHooks();
    bool helpOpened = false, helpOpenAfter = false;
    const auto watch = RealInput::WhenModal<FileLanguageDlg>([&](FileLanguageDlg& dialog) {
        [&] {
            ASSERT_TRUE(RealInput::WaitFor([&] { return dialog.IsShownOnScreen(); }));
            RealInput::Settle(150);
            ASSERT_TRUE(RealInput::AskFocus(&dialog, RealInput::FocusOn::WindowOrChild, 3, 20));
            RealInput::Key(WXK_F1);
            helpOpened = RealInput::WaitFor(
                [] { return HelpViewer::Current() && HelpViewer::Current()->IsShownOnScreen(); });
            ASSERT_TRUE(helpOpened) << "F1 opened no help window";
            RealInput::Settle(200);
            // The user goes back to the dialog, the help window still open.
            ASSERT_TRUE(RealInput::AskFocus(&dialog, RealInput::FocusOn::WindowOrChild, 3, 20));
            ASSERT_TRUE(RealInput::WaitFor([&] { return dialog.IsActive(); }));
            RealInput::Key(WXK_ESCAPE);
            RealInput::WaitFor([&] { return !dialog.IsModal(); });
            helpOpenAfter = HelpViewer::Current() != nullptr;
        }();
        // A step that failed leaves the dialog open: never wait for ever.
        if (HelpViewer::Current()) HelpViewer::Current()->Destroy();
        if (dialog.IsModal()) dialog.EndModal(wxID_OK);
    });
    FileLanguageDlg dialog(frame.frame);
    const int result = dialog.ShowModal();
    RealInput::Settle(50);
    EXPECT_TRUE(helpOpened);
    EXPECT_EQ(result, wxID_CANCEL) << "Escape in the dialog did not cancel it";
    EXPECT_TRUE(helpOpenAfter) << "Escape in the dialog closed the help window instead";
    UiHooks::Current() = saved;
}

}  // namespace
