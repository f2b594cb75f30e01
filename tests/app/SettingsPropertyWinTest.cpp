// Every settings dialog the main window opens (the Common and Signaling
// commands in the screen registry, so a new one is covered when it is
// registered), on random images of both models in every service mode: OK
// without edits changes no byte, and Cancel after changing every control
// changes no byte. OK and Cancel are real clicks; the controls are changed
// through their own change events, which is what a pick, a typed text or a
// click sends.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "app/ScreenRegistry.h"
#include "image/FileUtil.h"
#include "image/Modes.h"
#include "image/RandomImage.h"
#include "image/TestHost.h"
#include "settings/SettingsDlg.h"
#include "ui/MessageService.h"
#include "ui/RealInput.h"
#include "ui/WinTestUtil.h"
#include "BuildPaths.h"

namespace {

// Each (model, mode) pair: one image through the window, with real presses
// of OK and Cancel, and nine more through the same dialog's pages, opened
// and confirmed as OK confirms them: 60 images a dialog.
constexpr int kModelImagesPerMode = 9;
constexpr const char* kModels[] = {"default610v.PDX", "default640v.PDX"};
constexpr int kModes[] = {ServiceModes::Normal, ServiceModes::Engineer, ServiceModes::Manufacture};

CloneImage LoadDefaultImage(const char* name) {
    CloneImage image;
    const auto path = std::filesystem::path(BuildPaths::ProgramExe()).parent_path() / name;
    EXPECT_EQ(FileUtil::LoadImageFile(image, path.string()), 1) << path;
    return image;
}

std::string Changed(const CloneImage& before, const CloneImage& after) {
    std::ostringstream out;
    int shown = 0;
    for (std::size_t i = 0; i < CloneImage::Size && shown < 8; ++i)
        if (before[i] != after[i]) {
            out << std::hex << " 0x" << i << ": " << int(before[i]) << "->" << int(after[i]);
            ++shown;
        }
    return out.str();
}

struct ModelMode {
    const char* model;
    int mode;
};

void PrintTo(const ModelMode& param, std::ostream* out) { *out << param.model << " mode " << param.mode; }

// One case for each model and service mode, so that each is a test of its
// own length and CTest runs them beside the others.
std::vector<ModelMode> ModelModes() {
    std::vector<ModelMode> cases;
    for (const char* model : kModels)
        for (const int mode : kModes) cases.push_back({model, mode});
    return cases;
}

class SettingsProperty : public ::testing::TestWithParam<ModelMode> {
  protected:
    TestHost host;
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
    TestFrame frame;
    wxUIActionSimulator sim;

    void SetUp() override {
        Screens::ClearAll();
        RegisterScreens();
    }
    void TearDown() override {
        SettingsDlg::SetSetup({});
        Screens::ClearAll();
    }

    // The dialog commands of the Common and Signaling menus.
    static std::vector<int> DialogCommands() {
        std::vector<int> ids;
        for (const CommandRow& row : CommandTable())
            if ((row.kind == CommandKind::CommonDialog || row.kind == CommandKind::SignalingDialog) &&
                Screens::HasDialog(row.id))
                ids.push_back(row.id);
        return ids;
    }

    // Runs command `id` on `working`; `act` runs in the settings dialog once
    // it is on screen and must end it. False when the command opened no
    // settings dialog (that dialog is closed unseen).
    bool Run(int id, CloneImage& working, const std::function<void(SettingsDlg&)>& act) {
        bool opened = false;
        SettingsDlg::SetSetup([&](SettingsDlg& dialog) {
            opened = true;
            dialog.CallAfter([&act, &dialog] {
                if (!WaitActive(dialog)) {
                    ADD_FAILURE() << dialog.GetTitle() << " never came on screen";
                    dialog.EndModal(wxID_CANCEL);
                    return;
                }
                act(dialog);
            });
        });
        frame->CallAfter([&] {
            if (opened) return;
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* other = dynamic_cast<wxDialog*>(top); other && other->IsModal())
                    other->EndModal(wxID_CANCEL);
        });
        ImageChoices choices;
        Screens::RunDialog(id, frame.frame, working, choices);
        SettingsDlg::SetSetup({});
        return opened;
    }

    // Presses a button of the dialog (the keyboard's Space on it, which works
    // wherever the dialog lies on the screen) and waits until the dialog has
    // closed.
    void Press(SettingsDlg& dialog, int button, const std::string& where) {
        wxWindow* window = dialog.FindWindow(button);
        ASSERT_NE(window, nullptr);
        if (!RealInput::AskFocus(window, RealInput::FocusOn::Window, 2)) {
            ADD_FAILURE() << where << ": the button takes no focus";
        } else {
            sim.Char(WXK_SPACE);
            if (RealInput::WaitFor([&] { return !dialog.IsShown(); })) return;
            ADD_FAILURE() << where << ": the dialog stayed open; messages: "
                          << (messages.Count() ? messages.Last().text : std::string("none"));
        }
        dialog.EndModal(wxID_CANCEL);
    }

    // Every enabled control shown on every page takes another value.
    static void ChangeEverything(SettingsDlg& dialog) {
        auto& model = dialog.Model();
        for (std::size_t p = 0; p < model.PageCount(); ++p)
            for (const auto& control : std::vector(model.Page(p).Form().Controls())) {
                wxWindow* window = dialog.Control(control.id, p);
                if (!window || !window->IsEnabled() || !window->IsShown()) continue;
                if (auto* combo = dynamic_cast<wxChoice*>(window)) {
                    const int count = static_cast<int>(combo->GetCount());
                    if (count == 0) continue;
                    const int pick = (combo->GetSelection() + 1) % count;
                    combo->SetSelection(pick);
                    wxCommandEvent event(wxEVT_CHOICE, combo->GetId());
                    event.SetEventObject(combo);
                    event.SetInt(pick);
                    combo->GetEventHandler()->ProcessEvent(event);
                } else if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
                    check->SetValue(!check->GetValue());
                    wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
                    event.SetEventObject(check);
                    event.SetInt(check->GetValue());
                    check->GetEventHandler()->ProcessEvent(event);
                } else if (auto* edit = dynamic_cast<wxTextCtrl*>(window); edit && edit->IsEditable()) {
                    edit->SetValue(edit->GetValue() == "1" ? "2" : "1");
                }
                RealInput::Pump(1);
            }
    }
};

TEST_P(SettingsProperty, OkWithoutEditsAndCancelAfterEditsChangeNoByte) {
    const std::vector<int> commands = DialogCommands();
    ASSERT_GE(commands.size(), 15u);
    const char* name = GetParam().model;
    const int mode = GetParam().mode;
    std::mt19937 random(4012 + mode);
    std::set<int> settings;
    const CloneImage base = LoadDefaultImage(name);
    host.serviceMode = mode;
    for (const int id : commands) {
        const std::string where =
            std::string(FindCommand(id)->text) + " on " + name + " mode " + std::to_string(mode);
        const CloneImage image = RandomImage(base, random);
        CloneImage working = image;
        if (!Run(id, working, [&](SettingsDlg& dialog) { Press(dialog, SettingsDlg::IDC_OK, where + " OK"); }))
            continue;
        settings.insert(id);
        EXPECT_TRUE(working == image) << where << ": OK without edits wrote" << Changed(image, working);

        working = image;
        Run(id, working, [&](SettingsDlg& dialog) {
            // The dialog's pages on more images, confirmed as OK confirms them.
            auto& model = dialog.Model();
            for (int n = 0; n < kModelImagesPerMode; ++n) {
                const CloneImage other = RandomImage(base, random);
                CloneImage saved = other;
                model.Open(other, mode);
                const bool confirmed = model.Confirm(saved);
                // The 2-tone table is checked whole: stored tones whose
                // decode bands overlap refuse OK, with a message, until
                // one of them is changed.
                const bool refusedWithReason = id == Cmd::TwoToneSetting && messages.Count() > 0;
                EXPECT_TRUE(confirmed || refusedWithReason)
                    << where << " image " << n
                    << ": OK refused: " << (messages.Count() ? messages.Last().text : "");
                EXPECT_TRUE(saved == other)
                    << where << " image " << n << ": OK without edits wrote" << Changed(other, saved);
                messages.Clear();
            }
            model.Open(working, mode);
            dialog.ShowForm();
            RealInput::Pump(2);
            ChangeEverything(dialog);
            Press(dialog, SettingsDlg::IDC_CANCEL, where + " Cancel");
        });
        EXPECT_TRUE(working == image) << where << ": Cancel wrote" << Changed(image, working);
        messages.Clear();
    }
    // The Common menu's dialogs and the DTMF, FleetLink and MDC1200 ones.
    EXPECT_GE(settings.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(Images, SettingsProperty, ::testing::ValuesIn(ModelModes()),
                         [](const ::testing::TestParamInfo<ModelMode>& param) {
                             // "default610v.PDX" in mode 1: "610v_mode1"
                             return std::string(param.param.model).substr(7, 4) + "_mode" +
                                    std::to_string(param.param.mode);
                         });

}  // namespace
