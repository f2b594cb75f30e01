// F1 lands on the control, everywhere: in the main window and in every
// dialog, each control that takes the keyboard focus is reached as a user
// reaches it (Tab through the window, the arrow keys through a notebook's
// pages and a grid's columns, a click where the keyboard does not go), the
// real F1 key is pressed, and the help window must show that control's own
// section (a grid: the section of the cell's column or kind) as the first
// section in its view, and give the keyboard back to it when it goes. A Tab stop on no control at all (where
// nothing shows the focus) is a fault too. Each part prints how many
// controls it tried and on how many F1 landed right; ZT_F1_TRACE=1 prints
// each Tab stop and each F1.
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/html/htmlwin.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "HelpCensus.h"
#include "HelpSections.h"
#include "MainFrameFixture.h"
#include "alignment/ui/AlignmentMainDlg.h"
#include "alignment/ui/SignalGeneratorDlg.h"
#include "alignment/ui/SinglePointDlg.h"
#include "alignment/ui/SixteenPointDlg.h"
#include "alignment/ui/SquelchDlg.h"
#include "app/AboutDlg.h"
#include "app/FileDataDlg.h"
#include "app/MainPaneView.h"
#include "app/MenuCommands.h"
#include "app/PaneSelectorDlg.h"
#include "app/PasswordPromptDlg.h"
#include "app/ShipMessageBox.h"
#include "channel/ChannelInfoDlg.h"
#include "channel/ChannelPopups.h"
#include "help/HelpMap.h"
#include "help/HelpViewer.h"
#include "settings/CustomCode.h"
#include "settings/KeyFunction.h"
#include "settings/SettingsDlg.h"
#include "tone/TwoToneCodeSelectPopup.h"
#include "ui/GridControl.h"
#include "ui/HelpKeys.h"
#include "ui/ListChoice.h"
#include "ui/MessageService.h"
#include "ui/ScreenTranslation.h"

namespace fs = std::filesystem;

namespace {

// Whether the program has read the release of `key`: once it has, the press
// before it has been handled.
class KeyReleaseRead : public wxEventFilter {
  public:
    explicit KeyReleaseRead(int key) : key_(key) { wxEvtHandler::AddFilter(this); }
    ~KeyReleaseRead() override { wxEvtHandler::RemoveFilter(this); }
    KeyReleaseRead(const KeyReleaseRead&) = delete;
    KeyReleaseRead& operator=(const KeyReleaseRead&) = delete;
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == key_)
            read_ = true;
        return Event_Skip;
    }
    bool Read() const { return read_; }

  private:
    int key_;
    bool read_ = false;
};

// One real key, and what it queued handled.
void PressKey(int key, int modifiers = wxMOD_NONE) {
    KeyReleaseRead read(key);
    wxUIActionSimulator().Char(key, modifiers);
    RealInput::WaitFor([&] { return read.Read(); });
    RealInput::Pump(3);
}

bool TakesFocus(wxWindow* w) {
    return w->IsShownOnScreen() && w->IsEnabled() && w->AcceptsFocusFromKeyboard();
}

// The control the keyboard focus stands for inside `top`: the grid it is
// in, else the control that has it (or the control a part without a RID of
// its own belongs to); `top` when it is on no control (a page, a pane, the
// window), null when the focus is outside `top`.
wxWindow* FocusedControl(wxWindow* top) {
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || (focus != top && !top->IsDescendant(focus))) return nullptr;
    for (wxWindow* w = focus; w && w != top; w = w->GetParent())
        if (dynamic_cast<GridControl*>(w)) return w;
    for (wxWindow* w = focus; w && w != top && HelpCensus::IsHelpControl(w); w = w->GetParent())
        if (ScreenTranslation::ControlRID(w) > 0) return w;
    return top;
}

// The RID whose section F1 on `control` must show.
int AskedRid(wxWindow* control) {
    if (auto* grid = dynamic_cast<GridControl*>(control))
        return HelpKeys::CellRid(*grid, grid->GetRow(), grid->GetCol());
    return ScreenTranslation::ControlRID(control);
}

// The controls below `parent` that take the focus now and that the help
// knows (a grid as one).
void FocusableControls(wxWindow* parent, std::vector<wxWindow*>& out) {
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
        const bool grid = dynamic_cast<GridControl*>(child) != nullptr;
        if ((grid || HelpCensus::IsHelpControl(child)) && ScreenTranslation::ControlRID(child) > 0 &&
            TakesFocus(child))
            out.push_back(child);
        if (!grid) FocusableControls(child, out);
    }
}

// How a control is named in a fault: its kind, label and RID.
std::string Named(wxWindow* control) {
    if (auto* grid = dynamic_cast<GridControl*>(control))
        return "grid " + std::to_string(grid->GetId()) + " column " + std::to_string(grid->GetCol()) + " (RID " +
               std::to_string(AskedRid(control)) + ")";
    const HelpCensus::Row row = HelpCensus::Describe(control);
    return row.kind + " \"" + row.label + "\" (RID " + std::to_string(AskedRid(control)) + ")";
}

// What each part counts.
struct Tally {
    int tried = 0;
    int right = 0;
    std::vector<std::string> faults;
};

// Walks one window: every control it holds that takes the focus, reached
// with the keyboard (a click where the keyboard does not reach), F1 on each.
class F1Walk {
  public:
    F1Walk(wxTopLevelWindow& top, std::string screen, Tally& tally)
        : top_(top), screen_(std::move(screen)), tally_(tally) {}

    // From where the window put the focus, or from a click on `start`.
    void Run(wxWindow* start = nullptr) {
        WaitActive(top_);
        RealInput::Settle(30);
        if (start) RealInput::Click(start);
        WalkShownPage();
        // The other pages of each notebook: from its tabs, Right shows the next.
        std::vector<wxBookCtrlBase*> books;
        FindBooks(&top_, books);
        for (wxBookCtrlBase* book : books)
            for (std::size_t page = 1; page < book->GetPageCount(); ++page) {
                if (!TabTo(book)) {
                    Fault("the tabs of notebook " + std::to_string(book->GetId()) + " not reached with Tab");
                    break;
                }
                const int before = book->GetSelection();
                PressKey(WXK_RIGHT);
                if (!RealInput::WaitFor([&] { return book->GetSelection() != before; })) break;
                RealInput::Settle(30);
                WalkShownPage();
            }
    }

  private:
    void Fault(const std::string& what) { tally_.faults.push_back(screen_ + ": " + what); }

    static void FindBooks(wxWindow* parent, std::vector<wxBookCtrlBase*>& out) {
        for (wxWindow* child : parent->GetChildren()) {
            if (child->IsTopLevel()) continue;
            if (auto* book = dynamic_cast<wxBookCtrlBase*>(child); book && TakesFocus(book)) out.push_back(book);
            FindBooks(child, out);
        }
    }

    // Every control shown now: the Tab cycle, then a click on each that the
    // keyboard did not reach.
    void WalkShownPage() {
        std::vector<wxWindow*> shown;
        FocusableControls(&top_, shown);
        TabCycle();
        FocusableControls(&top_, shown);
        std::set<wxWindow*> done;
        for (wxWindow* control : shown) {
            if (tested_.count(control) || !done.insert(control).second || !control->IsShownOnScreen() ||
                !TakesFocus(control))
                continue;
            // A radio button is reached with the arrows of its group, or a click.
            const bool option = dynamic_cast<wxRadioButton*>(control) != nullptr;
            if (!option) Fault(Named(control) + " not reached with Tab");
            if (!Clickable(control)) continue;
            RealInput::Click(control);
            if (FocusedControl(&top_) != control) {
                Fault(Named(control) + " takes no focus from a click");
                continue;
            }
            TestHere(control);
        }
    }

    // A click that only puts the focus there (or ticks a box, or picks an
    // option): not on a button, which would act, nor on a list, which opens.
    static bool Clickable(wxWindow* control) {
        return dynamic_cast<wxRadioButton*>(control) || dynamic_cast<wxCheckBox*>(control) ||
               (dynamic_cast<wxTextCtrl*>(control) && !dynamic_cast<wxComboBox*>(control)) ||
               dynamic_cast<wxSpinCtrl*>(control) || dynamic_cast<wxHtmlWindow*>(control) ||
               dynamic_cast<wxSlider*>(control) || dynamic_cast<wxScrollBar*>(control) ||
               dynamic_cast<GridControl*>(control);
    }

    // Tab from the focus until it comes back to where it began.
    void TabCycle() {
        wxWindow* first = nullptr;
        wxWindow* last = nullptr;
        const int limit = 3 * CountFocusable() + 12;
        for (int step = 0; step < limit; ++step) {
            wxWindow* control = FocusedControl(&top_);
            if (!control) {
                Fault("the focus left the window after Tab");
                return;
            }
            // A stop on no control is told apart by the window that has the focus.
            wxWindow* stop = control == &top_ ? wxWindow::FindFocus() : control;
            if (std::getenv("ZT_F1_TRACE")) {
                const wxWindow* focus = wxWindow::FindFocus();
                std::string chain;
                for (const wxWindow* w = focus; w && w != &top_; w = w->GetParent())
                    chain += " < " + wxString(w->GetClassInfo()->GetClassName()).utf8_string() + " " +
                             std::to_string(w->GetId());
                std::fprintf(stderr, "Tab stop %d: %s (focus%s)\n", step,
                             control == &top_ ? "none" : Named(control).c_str(), chain.c_str());
            }
            // A grid moves its cursor with Tab and leaves at its last cell.
            if (stop == last && step > 0) {
                if (!LeaveGrid(control)) return;
                continue;
            }
            if (stop == first) return;
            if (!first) first = stop;
            last = stop;
            TestHere(control);
            PressKey(WXK_TAB);
        }
        Fault("the Tab cycle did not come back to its start");
    }

    // Tab on through the cells of the grid that has the focus until it
    // leaves; false when it keeps the keyboard.
    bool LeaveGrid(wxWindow* control) {
        auto* grid = dynamic_cast<GridControl*>(control);
        for (int cell = 0; grid && cell <= grid->GetCols() && FocusedControl(&top_) == grid; ++cell)
            PressKey(WXK_TAB);
        if (FocusedControl(&top_) != control) return true;
        Fault(Named(control) + " keeps the keyboard: Tab never leaves it");
        return false;
    }

    int CountFocusable() {
        std::vector<wxWindow*> shown;
        FocusableControls(&top_, shown);
        return static_cast<int>(shown.size());
    }

    // Moves the focus with Tab to `target`.
    bool TabTo(wxWindow* target) {
        const int limit = 3 * CountFocusable() + 12;
        for (int step = 0; step < limit && FocusedControl(&top_) != target; ++step) PressKey(WXK_TAB);
        return FocusedControl(&top_) == target;
    }

    // F1 on the focused control, once; a grid: on each of its columns.
    void TestHere(wxWindow* control) {
        if (control == &top_) {
            const wxWindow* focus = wxWindow::FindFocus();
            const std::string where = focus ? wxString(focus->GetClassInfo()->GetClassName()).utf8_string() : "nothing";
            if (focusOnNothing_.insert(where).second)
                Fault("a Tab stop on no control (the focus on a " + where + ", which shows none)");
            return;
        }
        if (!tested_.insert(control).second) return;
        auto* grid = dynamic_cast<GridControl*>(control);
        if (!grid) {
            TryF1(control);
            return;
        }
        // Each key of the grid's cells along the row, from its first cell.
        PressKey(WXK_HOME);
        std::set<int> rids;
        for (int step = 0; step < grid->GetCols(); ++step) {
            if (rids.insert(AskedRid(grid)).second) TryF1(grid);
            const int col = grid->GetCol();
            PressKey(WXK_RIGHT);
            if (grid->GetCol() == col) break;
        }
    }

    // Presses F1 with the focus on `control`: the help window must show the
    // control's section as the first in its view, or the topic of its own
    // the help map names for it.
    void TryF1(wxWindow* control) {
        const int rid = AskedRid(control);
        const std::optional<std::string> topic = Help::Map().Topic(rid);
        std::string page = topic ? topic->substr(0, topic->find('#')) : "";
        std::replace(page.begin(), page.end(), '\\', '/');
        const std::string anchor = HelpSections::ExpectedAnchor(rid);
        ++tally_.tried;
        PressKey(WXK_F1);
        HelpViewer* viewer = HelpViewer::Current();
        std::string shown = "no help window";
        bool right = false;
        if (viewer && viewer->IsShown()) {
            // The help window takes the keyboard, as the user reads it.
            WaitActive(*viewer);
            wxHtmlWindow& html = *viewer->Html();
            const std::string opened = html.GetOpenedAnchor().utf8_string();
            const std::string openedPage = html.GetOpenedPage().utf8_string();
            const bool there = topic && opened == anchor && openedPage.size() >= page.size() &&
                               openedPage.compare(openedPage.size() - page.size(), page.size(), page) == 0;
            right = there && (anchor.empty() ||
                              RealInput::WaitFor([&] { return HelpSections::SectionFirstInView(html, anchor); }));
            shown = openedPage.substr(openedPage.rfind(':') + 1) + "#" + opened;
            if (const auto place = HelpSections::SectionPlace(html, anchor); there && !right && place)
                shown += " below another section's start in view (the section at " + std::to_string(place->at) +
                         ", the view at " + std::to_string(place->top) + " px)";
        }
        if (right)
            ++tally_.right;
        else
            Fault("F1 on " + Named(control) + " shows " + shown +
                  (topic ? ", not " + *topic : std::string(" (the help map has no topic for it)")));
        if (std::getenv("ZT_F1_TRACE"))
            std::fprintf(stderr, "F1 %s: %s\n", Named(control).c_str(), right ? "right" : shown.c_str());
        // The help window goes; the keyboard must be back where it was.
        if (viewer && viewer->IsShown()) viewer->Hide();
        WaitActive(top_);
        if (!RealInput::WaitFor([&] { return RealInput::HoldsFocus(control, RealInput::FocusOn::WindowOrChild); },
                                3000)) {
            const wxWindow* focus = wxWindow::FindFocus();
            Fault("after the help window the focus is on " +
                  (focus ? wxString(focus->GetClassInfo()->GetClassName()).utf8_string() + " " +
                               std::to_string(focus->GetId())
                         : std::string("nothing")) +
                  ", not back on " + Named(control));
            // As a user would: back to the control.
            if (Clickable(control))
                RealInput::Click(control);
            else
                RealInput::Focus(control);
        }
    }

    wxTopLevelWindow& top_;
    std::string screen_;
    Tally& tally_;
    std::set<wxWindow*> tested_;
    std::set<std::string> focusOnNothing_;
};

// Walks each modal dialog as it opens, then cancels it. The first one's
// buttons that lead to another screen (`openers`) are clicked, as a user
// does, once its own walk is done, and the screen they open is walked when
// it is on top; the first dialog is cancelled once nothing is over it.
class ModalWalker : public wxTimer {
  public:
    ModalWalker(Tally& tally, std::vector<int> openers = {}) : tally_(tally), openers_(std::move(openers)) {
        Start(50);
    }
    // How many dialogs were walked.
    int walked = 0;

    void Notify() override {
        // GLib runs no timer again from inside this one: a dialog that
        // opens while it runs is walked by the next.
        if (busy_) return;
        wxDialog* dialog = nullptr;
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend() && !dialog; ++it)
            if (auto* d = dynamic_cast<wxDialog*>(*it); d && d->IsShown() && d->IsModal()) dialog = d;
        if (!dialog) return;
        // The opener's click, until the program has read it (it is sent
        // again if it went astray); the screen it opens is on top then.
        if (opening_ && dialog == opener_ && !opening_->Arrived()) return;
        opening_.reset();
        if (walked_.insert(dialog).second) {
            busy_ = true;
            F1Walk(*dialog, dialog->GetTitle().utf8_string(), tally_).Run();
            const bool first = walked++ == 0;
            busy_ = false;
            for (const int id : first ? openers_ : std::vector<int>{}) {
                auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(id));
                if (!button || !button->IsShownOnScreen() || !button->IsEnabled()) continue;
                // Not waited for here: the screen it opens runs a loop of its own.
                opener_ = dialog;
                opening_ = std::make_unique<RealInput::SentClick>(button);
                return;
            }
        }
        walked_.erase(dialog);
        dialog->EndModal(wxID_CANCEL);
    }

  private:
    Tally& tally_;
    std::vector<int> openers_;
    std::set<wxDialog*> walked_;
    wxDialog* opener_ = nullptr;
    std::unique_ptr<RealInput::SentClick> opening_;
    bool busy_ = false;
};

class HelpF1Table;

// One screen of the table: how a user comes to it.
struct TableScreen {
    const char* name;
    std::function<void(HelpF1Table&)> open;
    std::vector<int> openers = {};
};

struct TablePart {
    const char* name;
    std::vector<TableScreen> screens;
};
void PrintTo(const TablePart& part, std::ostream* out) {
    *out << part.name;
}

class HelpF1Table : public MainFrameFixture, public ::testing::WithParamInterface<TablePart> {
  public:
    MainFrame* Frame() const { return frame; }
    void Command(int id) { frame->RunCommand(id); }
    void MenuEvent(int id) {
        wxCommandEvent command(wxEVT_MENU, WxCommandId(id));
        frame->ProcessWindowEvent(command);
    }
    CloneImage image;
    Tally tally;

  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        Help::SetHelpFilePath(fs::path(BuildPaths::BinaryDir()) / "bin" / HelpFileName);
        // The radio with most to show: a ZT-640 with keypad and display.
        ASSERT_EQ(frame->Document().OpenDocument((program / "default640ua.PDX").string()), 1);
        ASSERT_NO_FATAL_FAILURE(ShowFrame(wxSize(1300, 740)));
        image = frame->Document().Image();
    }
    void TearDown() override {
        if (HelpViewer* viewer = HelpViewer::Current()) viewer->Destroy();
        RealInput::WaitFor([] { return HelpViewer::Current() == nullptr; });
        AppState::ServiceMode() = 0;
        AppState::AppMode() = 0;
        MainFrameFixture::TearDown();
    }
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
};

// The main window: from a click into the group's TAG box, Tab through the
// panes, a click on what it does not reach.
TableScreen MainWindow(const char* name, int serviceMode) {
    return {name, [serviceMode](HelpF1Table& test) {
                AppState::ServiceMode() = serviceMode;
                test.Frame()->RefreshAllPanes();
                RealInput::Settle(60);
                PaneBaseDlg* selector = test.Frame()->MainView()->PaneSelector();
                wxWindow* start = selector ? selector->FindWindow(PaneSelectorDialog::IDC_TAG) : nullptr;
                F1Walk(*test.Frame(), "Main window", test.tally).Run(start);
                AppState::ServiceMode() = 0;
                test.Frame()->RefreshAllPanes();
            }};
}

TableScreen CommandScreen(const char* name, int command, std::vector<int> openers = {}) {
    return {name, [command](HelpF1Table& test) { test.Command(command); }, std::move(openers)};
}

template <class Dialog, class... Args>
TableScreen DialogScreen(const char* name, Args... args) {
    return {name, [=](HelpF1Table& test) {
                Dialog dialog(test.Frame(), test.image, args...);
                dialog.ShowModal();
            }};
}

const AlignmentMainDlg::ViewFactory kNoViews;

const TablePart kParts[] = {
    {"MainWindow", {MainWindow("Main window", 0), MainWindow("Main window, Manufacture Mode", 2)}},
    {"File",
     {{"New", [](HelpF1Table& test) { test.MenuEvent(Cmd::New); }},
      {"About", [](HelpF1Table& test) { test.MenuEvent(Cmd::About); }},
      CommandScreen("File Convert", Cmd::FileConvert, {wxID_OK}),
      CommandScreen("Configure", Cmd::Configure),
      CommandScreen("Language", Cmd::Language),
      CommandScreen("Visible Items", Cmd::VisibleItems),
      CommandScreen("Group Allocation", Cmd::GroupAllocation)}},
    {"Common1",
     {CommandScreen("Hardware", Cmd::Hardware), CommandScreen("Scanning", Cmd::Scanning),
      CommandScreen("Power Saving", Cmd::PowerSaving), CommandScreen("Front Panel", Cmd::FrontPanel)}},
    {"Common2",
     {CommandScreen("Key Function", Cmd::KeyFunction), CommandScreen("Emergency", Cmd::Emergency),
      CommandScreen("Password", Cmd::Password), CommandScreen("Miscellaneous", Cmd::Miscellaneous),
      CommandScreen("Marketing", Cmd::Marketing),
      CommandScreen("Marketing (Ship Mode)", Cmd::MarketingShip)}},
    {"Signalling1",
     {CommandScreen("DTMF Dialing", Cmd::DtmfDialing), CommandScreen("DTMF ANI", Cmd::DtmfAni),
      CommandScreen("DTMF Page", Cmd::DtmfPage), CommandScreen("2-Tone Setting", Cmd::TwoToneSetting),
      CommandScreen("2-Tone System", Cmd::TwoToneSystem)}},
    {"Signalling2",
     {CommandScreen("5-Tone Common", Cmd::FiveToneCommon), CommandScreen("5-Tone Table", Cmd::FiveToneTable),
      CommandScreen("5-Tone System", Cmd::FiveToneSystem),
      CommandScreen("5-Tone Status", Cmd::FiveToneStatus)}},
    {"Signalling3",
     {CommandScreen("MDC1200 System", Cmd::Mdc1200System),
      CommandScreen("MDC1200 Common", Cmd::Mdc1200Common), CommandScreen("MDC1200 Call", Cmd::Mdc1200Call),
      CommandScreen("Fleetlink ANI", Cmd::FleetlinkAni)}},
    {"Channel",
     {DialogScreen<ChannelInfoDlg>("Channel Information", 0), DialogScreen<ChannelAniDlg>("ANI", 0),
      DialogScreen<ChannelListPopup>("Channel popup 1", 0, 1),
      DialogScreen<ChannelListPopup>("Channel popup 2", 0, 2),
      DialogScreen<ChannelSubAudioDlg>("Decode code", 0, 0),
      DialogScreen<ChannelSubAudioDlg>("Encode code", 0, 1),
      DialogScreen<TwoToneCodeSelectPopup>("2-tone codes", 0, 7)}},
    {"Other",
     {{"Password prompt",
       [](HelpF1Table& test) {
           PasswordPromptDlg dialog(test.Frame());
           dialog.ShowModal();
       }},
      {"Custom Code Edit",
       [](HelpF1Table& test) {
           CustomCode::Block block{};
           CustomCodeEditDlg dialog(test.Frame(), block);
           dialog.ShowModal();
       }},
      {"Key Function (mobile)",
       [](HelpF1Table& test) {
           SettingsDlg dialog(test.Frame(), KeyFunctionMobileDlg::MakeDialog(), test.image);
           dialog.ShowModal();
       }},
      {"Ship message",
       [](HelpF1Table& test) {
           ShipMessageBox dialog(test.Frame(), "Ship", "Writing", {});
           dialog.ShowModal();
       }},
      {"File Data",
       [](HelpF1Table& test) {
           AppState::AppMode() = 1;
           if (Screens::ImageEditor()) Screens::ImageEditor()(test.Frame(), test.image);
           AppState::AppMode() = 0;
       },
       {FileDataDlg::IDC_JUMP}}}},
    {"Alignment1",
     {{"Alignment",
       [](HelpF1Table& test) {
           AlignmentMainDlg dialog(test.Frame(), test.image, "help.adx", nullptr, kNoViews);
           dialog.ShowModal();
       }},
      DialogScreen<MaxDeviationDlg>("Max Deviation (Wide)", 0, nullptr, kNoViews),
      DialogScreen<MaxDeviationDlg>("Max Deviation (Narrow)", 1, nullptr, kNoViews)}},
    {"Alignment2",
     {DialogScreen<CtcssDeviationDlg>("CTCSS Deviation (Wide)", 0, nullptr, kNoViews),
      DialogScreen<CtcssDeviationDlg>("CTCSS Deviation (Narrow)", 1, nullptr, kNoViews),
      DialogScreen<DcsDeviationDlg>("DCS Deviation (Wide)", 0, nullptr, kNoViews),
      DialogScreen<DcsDeviationDlg>("DCS Deviation (Narrow)", 1, nullptr, kNoViews)}},
    {"Alignment3",
     {DialogScreen<TxPowerDlg>("TX Power (High)", 0, nullptr, kNoViews),
      DialogScreen<TxPowerDlg>("TX Power (Low)", 1, nullptr, kNoViews),
      DialogScreen<TxPowerDlg>("TX Power (Low1)", 2, nullptr, kNoViews),
      DialogScreen<TxPowerDlg>("TX Power (Low3)", 3, nullptr, kNoViews)}},
    {"Alignment4",
     {DialogScreen<RxSensitivityDlg>("RX Sensitivity", nullptr, kNoViews),
      DialogScreen<ReferenceFrequencyDlg>("Frequency", nullptr, kNoViews),
      DialogScreen<SeqToneDeviationDlg>("Sequential Tone Deviation", nullptr, kNoViews),
      DialogScreen<DtmfDeviationDlg>("DTMF Deviation", nullptr, kNoViews),
      DialogScreen<SquelchDlg>("SQL", nullptr, kNoViews),
      {"Auto Tuning",
       [](HelpF1Table& test) {
           Tuning::Request request;
           RxTuneSearchDlg search(test.Frame(), test.image, 0, request, nullptr);
           search.ShowModal();
           RxTuneResultDlg result(test.Frame(), request);
           result.ShowModal();
       }},
      {"SQL levels",
       [](HelpF1Table& test) {
           for (int item = 0; item < 8; ++item) {
               SquelchTuneDlg search(test.Frame(), test.image, item, nullptr);
               search.ShowModal();
               SquelchResultDlg result(test.Frame(), test.image, item, Squelch::Levels{});
               result.ShowModal();
           }
       }}}},
};

TEST_P(HelpF1Table, F1LandsOnTheSectionOfEveryControl) {
    int screens = 0;
    for (const TableScreen& screen : GetParam().screens) {
        const std::size_t faultsBefore = tally.faults.size();
        const int triedBefore = tally.tried;
        {
            ModalWalker walker(tally, screen.openers);
            screen.open(*this);
            walker.Stop();
            // A screen an opener leads to is walked too.
            if (!screen.openers.empty()) {
                EXPECT_GE(walker.walked, 2) << screen.name;
            }
        }
        RealInput::Settle(30);
        EXPECT_GT(tally.tried, triedBefore) << screen.name << ": no control tried";
        std::printf("  %s: %d controls tried, %zu faults\n", screen.name, tally.tried - triedBefore,
                    tally.faults.size() - faultsBefore);
        ++screens;
    }
    std::printf("F1 table %s: %d screens, %d controls tried, F1 landed right on %d\n", GetParam().name, screens,
                tally.tried, tally.right);
    for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Parts, HelpF1Table, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<TablePart>& part) { return std::string(part.param.name); });

}  // namespace
