// File > Open of a file whose bytes are not a radio of the series (here:
// 17,664 random bytes), as the user meets it: Ctrl+O, the program's own
// warning box naming what does not match, No keeps the document, Yes opens
// the file.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include "Fixtures.h"
#include "MainFrameFixture.h"
#include "app/AppHost.h"

namespace {

class SeriesCheckWin : public MainFrameFixture {
  protected:
    // The program's own host: its messages are the message boxes the user sees.
    AppHost appHost;

    // Ctrl+O; the box it brings is answered by `button` once looked at.
    std::string OpenAnswering(int button) {
        std::string said;
        bool answered = false;
        const auto watch = RealInput::WhenModal<wxGenericMessageDialog>([&](wxGenericMessageDialog& box) {
            said = box.GetMessage().utf8_string();
            RealInput::Click(box.FindWindow(button));
            answered = RealInput::WaitFor([&] { return !box.IsModal(); });
            if (!answered) box.EndModal(wxID_CANCEL);
        });
        if (!RealInput::Focus(frame)) return "the main window takes no focus";
        RealInput::Key('o', wxMOD_CONTROL);
        RealInput::WaitFor([&] { return answered; }, 10000);
        return said;
    }
};

}  // namespace

TEST_F(SeriesCheckWin, RandomBytesOpenOnlyWithYesToTheWarning) {
    OpenFrame();
    ShowFrame({1000, 700});
    SetHost(&appHost);
    CloneImage random;
    std::uint32_t seed = 8;
    for (std::size_t i = 0; i < CloneImage::Size; ++i)
        random[i] = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    random[0x2506] = 0x50;  // no model code of the series, whatever the seed
    const std::filesystem::path file = dir.path() / "random.PDX";
    Fixtures::WriteImage(file, random);
    frame->SetFileChoosers([&](const std::string&) { return std::optional<std::string>(file.string()); }, {});
    const CloneImage before = frame->Document().Image();

    const std::string said = OpenAnswering(wxID_NO);
    EXPECT_NE(said.find("may not hold the data of a ZT-610/640 Series radio"), std::string::npos) << said;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find("Its model code is 50"), std::string::npos) << said;
    EXPECT_TRUE(frame->Document().Image() == before) << "No opened the file";
    EXPECT_EQ(frame->Document().PathName(), "");

    EXPECT_FALSE(OpenAnswering(wxID_YES).empty()) << "the second Open gave no warning";
    EXPECT_TRUE(frame->Document().Image() == random);
    EXPECT_EQ(frame->Document().PathName(), file.string());
    SetHost(&host);
}
