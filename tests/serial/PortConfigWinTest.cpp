// The port configuration dialog over fake sysfs and /dev trees: the port
// box, the baud restriction of the QLV-10 cables, typed device paths, what
// OK writes to the settings file, the caution, Cancel and the Enter key.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include <fstream>

#include "ui/WinTestUtil.h"
#include "FakeSysfs.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "serial/ui/FileConfigDlg.h"
#include "ui/MessageService.h"

namespace {

// The fake system gives the port box three rows that the tests address by number: 0 is ttyS0 on a
// plain cable, 1 is ttyUSB0 behind a QLV-10 and 2 is ttyUSB1 behind a QLV-12. Adding or reordering
// ports in SetUp shifts these rows.
class PortConfigDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings go to a file in a fresh temporary directory, so each test starts with no
        // saved keys and the user's own settings stay untouched.
        SetProfilePath(settingsDir.path() / "pardex.xml");
        system.AddUart("ttyS0", 4);
        system.AddUsb("ttyUSB0", "Maker", "QLV-10");
        system.AddUsb("ttyUSB1", "Maker", "QLV-12");
        frame = new wxFrame(nullptr, wxID_ANY, "configure");
        ShowAndWaitMapped(frame);
    }
    void TearDown() override {
        frame->Destroy();
        // Destroy() on a top-level window only queues the deletion; idle processing carries it out
        // before the next test builds its frame.
        wxTheApp->ProcessIdle();
        SetProfilePath({});
    }

    std::string Port(const std::string& name) const { return (system.dev() / name).string(); }

    static std::vector<std::string> BaudTexts(const FileConfigDlg& d) {
        std::vector<std::string> out;
        for (unsigned i = 0; i < d.BaudBox()->GetCount(); ++i)
            out.push_back(d.BaudBox()->GetString(i).ToStdString());
        return out;
    }
    static std::string ShownBaud(const FileConfigDlg& d) {
        return d.BaudBox()->GetStringSelection().ToStdString();
    }
    // SetSelection() raises no event in wxWidgets, so the handler that refills the baud box has to
    // be called by hand.
    static void ChoosePort(FileConfigDlg& d, int row) {
        d.PortBox()->SetSelection(row);
        d.OnSelChangePort();
    }
    static void ChooseBaud(FileConfigDlg& d, const std::string& text) {
        d.BaudBox()->SetStringSelection(text);
    }
    static std::string Saved(const char* key) { return GetProfileString("Configure", key, "<none>"); }

    TestHost host;
    TempDir settingsDir;
    FakeSystem system;
    ScriptedMessageService messages;
    // Declared after the messages it refers to, so it is destroyed before them.
    ScopedMessageService scopedMessages{messages};
    wxFrame* frame = nullptr;
};

TEST_F(PortConfigDialog, AQlv10PortOffersOnlyTheLowerRates) {
    // The configured 230400 is not offered for this cable, so the box opens on 115200, the fastest
    // rate left.
    FileConfigDlg d(frame, {Port("ttyUSB0"), CableType::Qlv10, 230400}, system.Sources());
    EXPECT_EQ(d.GetTitle(), "Configuration");
    ASSERT_EQ(d.PortBox()->GetCount(), 3u);
    EXPECT_EQ(d.PortBox()->GetValue(), "ttyUSB0 (QLV-10)");
    EXPECT_EQ(BaudTexts(d), (std::vector<std::string>{"38400", "115200"}));
    EXPECT_EQ(ShownBaud(d), "115200");

    ChoosePort(d, 0);  // ttyS0: every rate again, the shown one kept
    EXPECT_EQ(BaudTexts(d), (std::vector<std::string>{"38400", "115200", "230400"}));
    EXPECT_EQ(ShownBaud(d), "115200");
}

TEST_F(PortConfigDialog, OkWritesThePortAndWarnsOnlyOnAPlainCableAtHighRates) {
    struct Case {
        int row;
        const char* baud;
        const char* port;
        int type;
        bool caution;
    };
    for (const Case& c : {Case{0, "38400", "ttyS0", CableType::Plain, false},
                          Case{0, "115200", "ttyS0", CableType::Plain, true},
                          Case{2, "230400", "ttyUSB1", CableType::Qlv12, false},
                          Case{1, "38400", "ttyUSB0", CableType::Qlv10, false}}) {
        SCOPED_TRACE(c.port);
        messages.Clear();
        // The dialog starts with no port and a rate that differs from two of the four cases, so
        // the results must come from the choices made below.
        FileConfigDlg d(frame, {"", CableType::Plain, 230400}, system.Sources());
        // The port comes before the rate because choosing a port refills the baud box and may
        // change the selected rate.
        ChoosePort(d, c.row);
        ChooseBaud(d, c.baud);
        d.OnOK();
        EXPECT_EQ(d.GetReturnCode(), wxID_OK);
        EXPECT_EQ(d.Config(), (PortConfig{Port(c.port), c.type, std::stoi(c.baud)}));
        EXPECT_EQ(Saved("ComPort"), Port(c.port));
        EXPECT_EQ(Saved("BaudRate"), c.baud);
        EXPECT_EQ(Saved("ComType"), std::to_string(c.type));
        // The caution does not block OK: the 115200 case on ttyS0 has already returned wxID_OK and
        // saved its values above.
        ASSERT_EQ(messages.Count(), c.caution ? 1u : 0u);
        if (c.caution) {
            EXPECT_EQ(messages.Last().caption, "Caution");
            // Searching backwards from position 0 can match only at the start, so this tests the
            // beginning of the text.
            EXPECT_EQ(messages.Last().text.rfind("This baud rate is not recommended.\n", 0), 0u);
            // and the rate recommended for such a port
            EXPECT_NE(messages.Last().text.find("38400 on any other port"), std::string::npos)
                << messages.Last().text;
            EXPECT_EQ(messages.Last().style, MsgStyle::Ok | MsgStyle::IconWarning);
        }
    }
}

// The "?" button is as wide as the toolkit needs to show its label.
TEST_F(PortConfigDialog, TheHelpButtonShowsItsLabel) {
    FileConfigDlg d(frame, {Port("ttyS0"), CableType::Plain, 38400}, system.Sources());
    d.Show();
    auto* help = dynamic_cast<wxButton*>(d.FindWindow(FileConfigDlg::IDC_HELP));
    ASSERT_NE(help, nullptr);
    // The toolkit may size the button only after some events have run, so this waits up to 200 x
    // 10 ms, about 2 seconds, for a width.
    for (int i = 0; i < 200 && help->GetSize().x <= 0; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    EXPECT_EQ(help->GetLabel(), "?");
    EXPECT_GE(help->GetSize().x, help->GetBestSize().x);
    EXPECT_GE(help->GetSize().y, help->GetBestSize().y);
    d.Hide();
}

TEST_F(PortConfigDialog, CancelChangesNothing) {
    // Only the port is saved beforehand. After Cancel it must still be ttyS0, and the two other
    // keys must still be missing, which shows that nothing was written.
    WriteProfileString("Configure", "ComPort", Port("ttyS0"));
    const PortConfig before{Port("ttyS0"), CableType::Plain, 38400};
    FileConfigDlg d(frame, before, system.Sources());
    ChoosePort(d, 2);
    ChooseBaud(d, "230400");
    d.OnCancel();
    EXPECT_EQ(d.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(d.Config(), before);
    EXPECT_EQ(Saved("ComPort"), Port("ttyS0"));
    EXPECT_EQ(Saved("BaudRate"), "<none>");
    EXPECT_EQ(Saved("ComType"), "<none>");
}

TEST_F(PortConfigDialog, EnterInABoxDoesNotCloseTheDialog) {
    FileConfigDlg d(frame, {Port("ttyS0"), CableType::Plain, 38400}, system.Sources());
    d.BaudBox()->SetFocus();
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(d.BaudBox());
    d.ProcessWindowEvent(enter);
    // The return code is still 0, its value before OK or Cancel has ended the dialog.
    EXPECT_EQ(d.GetReturnCode(), 0);
    EXPECT_EQ(Saved("ComPort"), "<none>");
}

TEST_F(PortConfigDialog, ATypedDevicePathIsKeptAndAWrongOneRefused) {
    // A pseudo-terminal provides a real terminal device to type in without any hardware. The
    // master stays open to the end of the test, because the slave's path disappears when it is
    // closed.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    // ptsname() returns a static buffer that a later call may overwrite, so the path is copied
    // into a string.
    const std::string pty = ptsname(master);
    {
        FileConfigDlg d(frame, {Port("ttyS0"), CableType::Plain, 115200}, system.Sources());
        d.PortBox()->SetValue("/dev/zt-no-such-port");
        d.OnOK();
        EXPECT_EQ(d.GetReturnCode(), 0);  // stays open
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last().text, "/dev/zt-no-such-port does not exist.");
        EXPECT_EQ(Saved("ComPort"), "<none>");

        // The refusal left the same dialog usable, so the path is corrected in place and OK is
        // pressed again.
        d.PortBox()->SetValue(pty);
        d.OnOK();
        EXPECT_EQ(d.GetReturnCode(), wxID_OK);
        EXPECT_EQ(d.Config(), (PortConfig{pty, CableType::Plain, 115200}));
        EXPECT_EQ(Saved("ComPort"), pty);
    }
    // The next opening shows the typed path again.
    FileConfigDlg again(frame, {pty, CableType::Plain, 115200}, system.Sources());
    // The path is not among the listed ports, so the box shows it as text instead of falling back
    // to a row.
    EXPECT_EQ(again.PortBox()->GetValue(), pty);
    EXPECT_EQ(ShownBaud(again), "115200");
    close(master);
}

TEST_F(PortConfigDialog, OpensOnTheFirstRateForAnUnlistedOneAndWithoutPortsStillTakesAPath) {
    FileConfigDlg d(frame, {Port("ttyS0"), CableType::Plain, 9600}, system.Sources());
    EXPECT_EQ(ShownBaud(d), "38400");

    FakeSystem empty;
    FileConfigDlg none(frame, {"", CableType::Plain, 230400}, empty.Sources());
    EXPECT_EQ(none.PortBox()->GetCount(), 0u);
    // With no ports to list, the box must stay enabled, or no path could be typed.
    EXPECT_TRUE(none.PortBox()->IsEnabled());
    EXPECT_EQ(none.PortBox()->GetValue(), "");
    none.OnOK();  // nothing chosen: the configuration as it stands is written
    EXPECT_EQ(none.GetReturnCode(), wxID_OK);
    EXPECT_EQ(Saved("ComPort"), "");
    EXPECT_EQ(Saved("BaudRate"), "230400");
}

}  // namespace

// The port box fills itself: its rows still go through the language tables,
// and a translated row still configures its own port.
TEST_F(PortConfigDialog, PortRowsFollowTheLanguageAndKeepTheirPorts) {
    const auto file = settingsDir.path() / "de.xml";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded. The base text must equal the row's label exactly for the translation to apply.
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="de">
  <Dialog602>
    <RID_6022101><base>ttyUSB0 (QLV-10)</base><string>ttyUSB0 (QLV-10-Kabel)</string></RID_6022101>
  </Dialog602>
</Language>
)";
    ASSERT_TRUE(Lang::LoadLanguage(file));
    {
        FileConfigDlg d(frame, {Port("ttyUSB0"), CableType::Qlv10, 115200}, system.Sources());
        EXPECT_EQ(d.PortBox()->GetString(1), "ttyUSB0 (QLV-10-Kabel)");
        EXPECT_EQ(d.PortBox()->GetValue(), "ttyUSB0 (QLV-10-Kabel)");
        EXPECT_EQ(BaudTexts(d), (std::vector<std::string>{"38400", "115200"}));
        // Going to another row and back checks that the translated row still leads to its QLV-10
        // port, whose rates are restricted.
        ChoosePort(d, 0);
        ChoosePort(d, 1);
        EXPECT_EQ(BaudTexts(d), (std::vector<std::string>{"38400", "115200"}));
        d.OnOK();
        EXPECT_EQ(d.GetReturnCode(), wxID_OK);
        EXPECT_EQ(d.Config(), (PortConfig{Port("ttyUSB0"), CableType::Qlv10, 115200}));
    }
    // The language applies to the whole process, so it is reset for the tests that follow, after
    // the dialog is gone.
    Lang::LoadLanguage({});
}

