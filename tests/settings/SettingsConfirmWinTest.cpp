// OK with a field still being typed in: the field is left first, with its
// page's correction or refusal, and only then does the dialog save. The
// clicks are real; a click on OK leaves the keyboard focus in the field.
#include "SettingsWinFixture.h"

using namespace Settings;
using namespace SettingsTest;

namespace {

constexpr int kEdit = 2301;
constexpr std::size_t kByte = CloneImage::BlockOffset(8, 0x3F0);

// One number edit stored in one byte: leaving it rounds the number down to
// a multiple of 10 and refuses anything above 200.
class NumberPage : public SettingsPage {
  public:
    NumberPage() : SettingsPage(902) {}
    void Left(int controlId) override {
        if (controlId != kEdit) return;
        const int value = std::atoi(Form().Text(kEdit).c_str());
        if (value > 200) {
            ShowMessage("Too large", "Error", MsgStyle::Ok);
            Form().RequestFocus(kEdit);
            return;
        }
        Form().SetText(kEdit, std::to_string(value / 10 * 10));
    }

  protected:
    void Build() override { AddEdit(2001, "Number", {kEdit, 3, 0, 999, EditKind::Decimal, 0}); }
    void LoadOwn(const CloneImage& image) override { Form().SetText(kEdit, std::to_string(image[kByte])); }
    void SaveOwn(CloneImage& image) override {
        const std::string text = Form().Text(kEdit);
        if (text != std::to_string(image[kByte])) image[kByte] = static_cast<std::uint8_t>(std::atoi(text.c_str()));
    }
};

std::unique_ptr<SettingsDialogModel> MakeNumber() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<NumberPage>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{902, "Number", "Number", false}, std::move(pages));
}

}  // namespace

TEST_F(SettingsWin, OkFirstCorrectsTheFieldBeingTyped) {
    document[kByte] = 30;
    Open(&MakeNumber);
    Type(kEdit, "127");
    ASSERT_EQ(wxWindow::FindFocus(), Control(kEdit));
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(document[kByte], 120);
}

TEST_F(SettingsWin, OkKeepsTheDialogOpenWhenTheFieldBeingTypedIsRefused) {
    document[kByte] = 30;
    const CloneImage before = document;
    Open(&MakeNumber);
    Type(kEdit, "250");
    ClickOk();
    Settle();
    EXPECT_TRUE(dialog->IsShown()) << "the refused field keeps the dialog open";
    EXPECT_EQ(messages.Last().text, "Too large");
    EXPECT_EQ(working, before);
    EXPECT_EQ(wxWindow::FindFocus(), Control(kEdit)) << "the field gets the focus back";

    Type(kEdit, "45");
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(document[kByte], 40);
}
