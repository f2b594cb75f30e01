// The settings window's lines of several controls: the controls stand side
// by side in the line's cells, a shorter line leaves the extra cells empty,
// and a line whose controls are all hidden leaves no gap.
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/stattext.h>

#include "SettingsWinFixture.h"
#include "WidePage.h"

using namespace Settings;
using namespace SettingsTest;

namespace {

constexpr ST_DISPDATA kLongList[] = {
    {0, "Short", ""}, {1, "A row of a list far longer than the list's usual width", ""}, {-1, "", ""}};

class LongListPage : public SettingsPage {
  public:
    LongListPage() : SettingsPage(901) {}

  protected:
    void Build() override { AddCombo(2004, "Long", 2105, kLongList, nullptr, nullptr); }
};

std::unique_ptr<SettingsDialogModel> MakeLongList() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<LongListPage>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{901, "Long", "Long", false}, std::move(pages));
}

// Two pages under tabs.
std::unique_ptr<SettingsDialogModel> MakeTabbed() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<WidePage>());
    pages.push_back(std::make_unique<WidePage>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{901, "Tabbed", "Tabbed", true}, std::move(pages));
}

int MiddleY(wxWindow* window) {
    return window->GetPosition().y + window->GetSize().y / 2;
}

}  // namespace

TEST_F(SettingsWin, ALineHoldsItsControlsSideBySide) {
    Open(&MakeWide);
    wxWindow* caption = Control(2002);
    wxWindow* press = Control(2102);
    wxWindow* check = Control(2202);
    wxWindow* hold = Control(2103);
    ASSERT_TRUE(caption && press && check && hold);
    for (wxWindow* w : {press, check, hold}) EXPECT_NEAR(MiddleY(w), MiddleY(caption), 2);
    EXPECT_LT(caption->GetRect().GetRight(), press->GetPosition().x);
    EXPECT_LT(press->GetRect().GetRight(), check->GetPosition().x);
    EXPECT_LT(check->GetRect().GetRight(), hold->GetPosition().x);
    // The ordinary lines keep caption and control in the first two cells.
    EXPECT_EQ(Control(2101)->GetPosition().x, press->GetPosition().x);
    EXPECT_EQ(Control(2201)->GetPosition().x, press->GetPosition().x);
    EXPECT_GT(MiddleY(Control(2201)), MiddleY(caption));

    // The user's pick in a control beside another reaches the page.
    Pick(2103, "One");
    EXPECT_EQ(dialog->Model().Page(0).Form().Value(2103), 1);
    Click(check);
    EXPECT_TRUE(dialog->Model().Page(0).Form().Checked(2202));
}

TEST_F(SettingsWin, AHiddenLineOfSeveralControlsLeavesNoGap) {
    Open(&MakeWide);
    const int lastShown = Control(2201)->GetPosition().y;
    const int rowY = Control(2102)->GetPosition().y;
    SettingsForm& form = dialog->Model().Page(0).Form();
    for (const int id : {2002, 2102, 2202, 2103}) form.Show(id, false);
    dialog->ShowForm();
    Settle();
    EXPECT_FALSE(Control(2202)->IsShown());
    EXPECT_LE(Control(2201)->GetPosition().y, rowY + 2) << "the last line moves up into the hidden one";
    EXPECT_LT(Control(2201)->GetPosition().y, lastShown);
}

// Single or under tabs, a dialog opens with the focus on the first control of
// its first page, so the keyboard reaches the settings at once.
TEST_F(SettingsWin, TheFocusStartsOnTheFirstControlOfTheFirstPage) {
    for (auto make : {&MakeWide, &MakeTabbed}) {
        Open(make);
        EXPECT_EQ(wxWindow::FindFocus(), Control(2101)) << dialog->GetTitle();
        // The keyboard reaches it: Down picks another row.
        auto* list = dynamic_cast<wxItemContainerImmutable*>(Control(2101));
        ASSERT_NE(list, nullptr);
        const int before = list->GetSelection();
        Key(WXK_DOWN);
        EXPECT_NE(list->GetSelection(), before) << dialog->GetTitle();
    }
}

// A list is as wide as its longest row needs, so no row shows cut off.
TEST_F(SettingsWin, AListIsWideEnoughForItsLongestRow) {
    Open(&MakeLongList);
    wxWindow* list = Control(2105);
    ASSERT_NE(list, nullptr);
    const int text = list->GetTextExtent(kLongList[1].text).x;
    EXPECT_GT(list->GetSize().x, text + 16) << "room for the text and the arrow";
}
