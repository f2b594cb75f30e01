// The settings window's lines of several controls: the controls stand side
// by side in the line's cells, a shorter line leaves the extra cells empty,
// and a line whose controls are all hidden leaves no gap. Group boxes frame
// their lines, keep the controls in line with those outside, go whole into
// one column of a tall page, translate by their id and leave Tab row by row.
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/display.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <array>
#include <fstream>
#include <vector>

#include "language/Language.h"
#include "ui/ScreenTranslation.h"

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

// The wide page under rules that give its first line, and its line of
// several controls, one state on every radio.
class RuledWidePage : public WidePage {
  public:
    RuledWidePage(std::uint8_t first, std::uint8_t row) {
        first_.fill(first);
        row_.fill(row);
    }

  protected:
    void Build() override {
        WidePage::Build();
        rules_ = {{{2001, 0, first_.data()},
                   {2101, 1, first_.data()},
                   {2002, 0, row_.data()},
                   {2102, 1, row_.data()},
                   {2202, 1, row_.data()},
                   {2103, 1, row_.data()},
                   {2003, 0, on_.data()},
                   {2201, 1, on_.data()},
                   {-1, 0, nullptr}}};
        SetRuleRows(rules_.data());
    }

  private:
    std::array<std::uint8_t, 15> first_{}, row_{}, on_{};
    std::array<ControlRuleRow, 9> rules_{};
};

// Under tabs, the first page's first line disabled.
std::unique_ptr<SettingsDialogModel> MakeTabbedFirstOff() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<RuledWidePage>(RestrictionState::Disable, RestrictionState::None));
    pages.push_back(std::make_unique<WidePage>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{901, "Tabbed", "Tabbed", true}, std::move(pages));
}

// The first two lines, an ordinary one and one of several controls, hidden
// as the page opens.
std::unique_ptr<SettingsDialogModel> MakeRowOff() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<RuledWidePage>(RestrictionState::Hide, RestrictionState::Hide));
    return std::make_unique<SettingsDialogModel>(DialogSpec{901, "Wide", "Wide", false}, std::move(pages));
}

// A line, a group box of three lines (one a check box without caption), a
// line, and a group box the rules hide with its line.
class GroupPage : public SettingsPage {
  public:
    GroupPage() : SettingsPage(901) {}

  protected:
    void Build() override {
        AddCombo(2001, "Alpha", 2101, kWideList, nullptr, nullptr);
        BeginGroup(3202, "Framed");
        AddCombo(2002, "A caption far longer than the others", 2102, kWideList, nullptr, nullptr);
        AddCheck(2201, "Inside");
        AddCombo(2003, "Gamma", 2103, kWideList, nullptr, nullptr);
        EndGroup();
        AddCombo(2004, "Delta", 2104, kWideList, nullptr, nullptr);
        BeginGroup(3203, "Hidden");
        AddCombo(2005, "Epsilon", 2105, kWideList, nullptr, nullptr);
        EndGroup();
        static constexpr std::uint8_t H = RestrictionState::Hide;
        static constexpr std::uint8_t kShown[15]{}, kHidden[15] = {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H};
        static constexpr ControlRuleRow kRules[] = {{2001, 0, kShown},  {2101, 1, kShown},  {3203, 0, kHidden},
                                                    {2005, 0, kHidden}, {2105, 1, kHidden}, {-1, 0, nullptr}};
        SetRuleRows(kRules);
    }
};

std::unique_ptr<SettingsDialogModel> MakeGrouped() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<GroupPage>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{901, "Grouped", "Grouped", false}, std::move(pages));
}

// Taller than a laptop's screen: six lines, a group box of eight, four
// more. Cut into two columns by lines, the box would break between them.
class TallPage : public SettingsPage {
  public:
    TallPage() : SettingsPage(902) {}
    static constexpr int First = 2101, Boxed = 2107, After = 2115, Count = 18;

  protected:
    void Build() override {
        for (int i = 0; i < Count; ++i) {
            if (i == Boxed - First) BeginGroup(3202, "Framed");
            AddCombo(2001 + i, "Line " + std::to_string(i + 1), First + i, kWideList, nullptr, nullptr);
            if (i == After - First - 1) EndGroup();
        }
    }
};

std::unique_ptr<SettingsDialogModel> MakeTall() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<TallPage>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{902, "Tall", "Tall", false}, std::move(pages));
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

// A line the rules hide as the page opens takes no room, as one hidden later
// does; shown, it comes in its place and in the Tab order, showing what the
// page holds for it.
TEST_F(SettingsWin, ALineHiddenAsThePageOpensComesInItsPlaceWhenShown) {
    Open(&MakeWide);
    const wxPoint first = Control(2101)->GetPosition(), row = Control(2102)->GetPosition();
    const wxSize size = dialog->GetSize();

    Open(&MakeRowOff);
    // The last line stands first, at the top of the page: a hidden line's
    // empty cells left shown would push it down.
    EXPECT_LE(Control(2201)->GetPosition().y, first.y + 1) << "the hidden lines leave a gap";
    // Given the room of the whole page (the dialog keeps the size it opened
    // with), the lines come where they would have stood from the start.
    dialog->SetSize(size);
    SettingsForm& form = dialog->Model().Page(0).Form();
    for (const int id : {2001, 2101, 2002, 2102, 2202, 2103}) form.Show(id, true);
    form.SelectValue(2102, 1);
    form.Enable(2202, false);
    dialog->ShowForm();
    Settle();
    EXPECT_EQ(Control(2101)->GetPosition(), first);
    EXPECT_EQ(Control(2102)->GetPosition(), row);
    EXPECT_NEAR(MiddleY(Control(2002)), MiddleY(Control(2102)), 2);
    EXPECT_GT(Control(2201)->GetPosition().y, Control(2102)->GetRect().GetBottom());
    EXPECT_EQ(wxDynamicCast(Control(2102), wxChoice)->GetStringSelection(), "One");
    EXPECT_FALSE(Control(2202)->IsEnabled());
    // The Tab order the toolkit is given: the page's windows in the order
    // of its lines.
    std::vector<int> order;
    for (wxWindow* child : Control(2101)->GetParent()->GetChildren()) order.push_back(child->GetId());
    EXPECT_EQ(order, (std::vector<int>{2001, 2101, 2002, 2102, 2202, 2103, 2003, 2201}));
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

// Under tabs, the focus goes straight to the first control that takes it
// (here past a disabled list); the tabs never hold it on the way, which
// would have every control of the page styled anew as they lost it.
TEST_F(SettingsWin, TheTabsNeverHoldTheFocusAsATabbedDialogOpens) {
    struct TabsFocus : wxEventFilter {
        int taken = 0;
        int FilterEvent(wxEvent& event) override {
            if (event.GetEventType() == wxEVT_SET_FOCUS && dynamic_cast<wxNotebook*>(event.GetEventObject()))
                ++taken;
            return Event_Skip;
        }
    } tabs;
    wxEvtHandler::AddFilter(&tabs);
    Open(&MakeTabbedFirstOff);
    wxEvtHandler::RemoveFilter(&tabs);
    EXPECT_FALSE(Control(2101)->IsEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), Control(2102));
    EXPECT_EQ(tabs.taken, 0) << "the tabs took the focus";
    // The keyboard reaches it: Up picks another row.
    auto* list = dynamic_cast<wxItemContainerImmutable*>(Control(2102));
    ASSERT_NE(list, nullptr);
    const int before = list->GetSelection();
    Key(WXK_UP);
    EXPECT_NE(list->GetSelection(), before);
}

// A list is as wide as its longest row needs, so no row shows cut off.
TEST_F(SettingsWin, AListIsWideEnoughForItsLongestRow) {
    Open(&MakeLongList);
    wxWindow* list = Control(2105);
    ASSERT_NE(list, nullptr);
    const int text = list->GetTextExtent(kLongList[1].text).x;
    EXPECT_GT(list->GetSize().x, text + 16) << "room for the text and the arrow";
}

// A group box frames its lines and no other; the lists inside and outside
// it start at one x, however long a caption inside is; a box the rules hide
// takes no room.
TEST_F(SettingsWin, AGroupBoxFramesItsLinesAndTheListsStayInLine) {
    Open(&MakeGrouped);
    auto* box = dynamic_cast<wxStaticBox*>(Control(3202));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel(), "Framed");
    const wxRect boxRect = box->GetScreenRect();
    for (const int id : {2002, 2102, 2201, 2003, 2103})
        EXPECT_TRUE(boxRect.Contains(Control(id)->GetScreenRect())) << id << " outside its box";
    for (const int id : {2001, 2101, 2004, 2104})
        EXPECT_FALSE(boxRect.Intersects(Control(id)->GetScreenRect())) << id << " inside the box";
    const int x = Control(2101)->GetScreenPosition().x;
    for (const int id : {2102, 2201, 2103, 2104}) EXPECT_EQ(Control(id)->GetScreenPosition().x, x) << id;
    EXPECT_GT(Control(2102)->GetScreenPosition().x, Control(2002)->GetScreenRect().GetRight())
        << "the long caption is cut";

    EXPECT_FALSE(Control(3203)->IsShown());
    EXPECT_FALSE(Control(2105)->IsShown());
    const int below = dialog->FindWindow(SettingsDlg::IDC_OK)->GetScreenPosition().y -
                      Control(2104)->GetScreenRect().GetBottom();
    EXPECT_LT(below, 40) << "the hidden box leaves a gap";
}

// Tab goes from line to line in the order the page gives them, into a box,
// through it and out, and on from one column into the next.
TEST_F(SettingsWin, TabGoesRowByRowThroughGroupBoxesAndColumns) {
    struct Case {
        std::unique_ptr<SettingsDialogModel> (*make)();
        std::vector<int> order;
    };
    std::vector<int> tall;
    for (int i = 0; i < TallPage::Count; ++i) tall.push_back(TallPage::First + i);
    const Case cases[] = {{&MakeGrouped, {2101, 2102, 2201, 2103, 2104}}, {&MakeTall, tall}};
    for (const Case& c : cases) {
        Open(c.make);
        ASSERT_TRUE(Focus(Control(c.order.front())));
        std::vector<int> seen{wxWindow::FindFocus()->GetId()};
        for (std::size_t i = 1; i < c.order.size(); ++i) {
            Key(WXK_TAB);
            seen.push_back(wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);
        }
        EXPECT_EQ(seen, c.order) << dialog->GetTitle();
    }
}

// A page taller than the screen flows into columns by whole group boxes:
// the box's eight lines stand in one column, and the dialog fits the screen.
TEST_F(SettingsWin, ATallPageFlowsIntoColumnsWithoutBreakingAGroupBox) {
    Open(&MakeTall);
    const wxRect work = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(dialog)))).GetClientArea();
    EXPECT_TRUE(work.Contains(ManagedScreenRect(dialog)));
    EXPECT_NE(Control(TallPage::First)->GetScreenPosition().x, Control(TallPage::First + TallPage::Count - 1)->GetScreenPosition().x)
        << "the page did not flow";
    const wxRect boxRect = Control(3202)->GetScreenRect();
    const int x = Control(TallPage::Boxed)->GetScreenPosition().x;
    for (int id = TallPage::Boxed; id < TallPage::After; ++id) {
        EXPECT_EQ(Control(id)->GetScreenPosition().x, x) << id << " in another column";
        EXPECT_TRUE(boxRect.Contains(Control(id)->GetScreenRect())) << id << " outside its box";
    }
}

// Under a language file the box's caption is the one of its id.
TEST_F(SettingsWin, AGroupBoxCaptionTranslatesByItsId) {
    TempDir dir;
    const std::string file = dir / "de.xml";
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="de">
  <Dialog901>
    <RID_9013202><base>Framed</base><string>Gerahmt</string></RID_9013202>
  </Dialog901>
</Language>
)";
    ScreenTranslation::InstallLanguageServices();
    ASSERT_TRUE(Lang::LoadLanguage(file));
    Open(&MakeGrouped);
    EXPECT_EQ(Control(3202)->GetLabel(), "Gerahmt");
    Close();
    Lang::LoadLanguage({});
}
