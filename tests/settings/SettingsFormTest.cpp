// The settings-page framework without windows: restriction states, the
// invalid-value list, the no-selection skip, writing only what changed, and
// the printed rows of single pages and containers, and how a tall page flows
// into columns.
#include <gtest/gtest.h>

#include "ImageDiff.h"
#include "WidePage.h"
#include "image/TestHost.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPrint.h"

using namespace Settings;
using SettingsTest::Diff;

namespace {

// The values 0 to 2 equal their row indexes, so SelectIndex and Value use the same numbers in the
// page tests. The 7 loaded further down has no row.
constexpr ST_DISPDATA kList[] = {{0, "Zero", ""}, {1, "One", ""}, {2, "Two", ""}, {-1, "", ""}};
constexpr std::size_t kAlphaByte = CloneImage::BlockOffset(8, 0x3F0);
constexpr std::size_t kBetaByte = CloneImage::BlockOffset(8, 0x3F1);

// Two combo boxes on two bytes, a check box, and one restriction state for
// the first combo box (the others always shown).
class TinyPage : public SettingsPage {
  public:
    // The two arguments set the rule for Alpha's list only; Beta and Gamma keep state 0.
    TinyPage(std::uint8_t state, std::uint32_t restrict, std::string tab = {})
        : SettingsPage(900, std::move(tab)), restrict_(restrict) {
        // The same state goes into the whole array, so the outcome does not depend on which entry
        // the page looks up.
        for (auto& s : alphaStates_) s = state;
    }
    // State 5 takes its answer from here: true leaves the control usable, false disables it and
    // clears its selection.
    bool CheckUnconditional(int) override { return allow; }
    void CheckControl(int id) override { checked.push_back(id); }

    bool allow = false;
    std::vector<int> checked;

  protected:
    // The setters cast without a check, so a selection of -1 that reached them would store 255.
    // Save therefore has to skip a list without a selection.
    void Build() override {
        AddCombo(
            2001, "&Alpha", 2101, kList,
            [](const CloneImage& image) { return std::int32_t{image[kAlphaByte]}; },
            [](CloneImage& image, std::int32_t v) { image[kAlphaByte] = static_cast<std::uint8_t>(v); });
        AddCombo(
            2002, "Beta", 2102, kList, [](const CloneImage& image) { return std::int32_t{image[kBetaByte]}; },
            [](CloneImage& image, std::int32_t v) { image[kBetaByte] = static_cast<std::uint8_t>(v); });
        AddCheck(2201, "&Gamma");
        // The caption has its own row with the same states but restrict 0, which hides it together
        // with its list and never greys it out alone.
        rules_[0] = {2001, 0, alphaStates_};
        rules_[1] = {2101, restrict_, alphaStates_};
        rules_[2] = {2002, 0, betaStates_};
        rules_[3] = {2102, 1, betaStates_};
        rules_[4] = {2201, 1, gammaStates_};
        // SetRuleRows gets no count, so the row with id -1 has to close the table.
        rules_[5] = {-1, 0, nullptr};
        SetRuleRows(rules_);
    }

  private:
    std::uint32_t restrict_;
    // Rule rows hold pointers into these arrays. They are members because Alpha's state differs
    // from page to page, and they live as long as the page that uses them.
    std::uint8_t alphaStates_[15]{};
    std::uint8_t betaStates_[15]{};
    std::uint8_t gammaStates_[15]{};
    ControlRuleRow rules_[6]{};
};

CloneImage TinyImage(std::uint8_t alpha, std::uint8_t beta) {
    CloneImage image;
    image[kAlphaByte] = alpha;
    image[kBetaByte] = beta;
    return image;
}

}  // namespace

// Alpha is loaded with 1, which has a row, so a Value of -1 can only come from the restriction
// state.
TEST(SettingsForm, RestrictionStatesOnOpening) {
    struct Case {
        std::uint8_t state;
        std::uint32_t restrict;
        bool allow;
        bool enabled, visible, showsValue;
    };
    // State 1 disables and state 4 hides, here with restrict 1, while state 3 hides even with
    // restrict 0. State 6 disables and also clears the selection, but with restrict 0 it changes
    // nothing. State 5 follows the page's answer.
    const Case cases[] = {
        {0, 1, false, true, true, true},   {1, 1, false, false, true, true},  {1, 0, false, true, true, true},
        {3, 0, false, false, false, true}, {4, 1, false, false, false, true}, {5, 1, true, true, true, true},
        {5, 1, false, false, true, false}, {6, 1, false, false, true, false}, {6, 0, false, true, true, true},
    };
    TestHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " restrict " << c.restrict);
        TinyPage page(c.state, c.restrict);
        page.allow = c.allow;
        const CloneImage image = TinyImage(1, 2);
        page.Open(image, 0);
        EXPECT_EQ(page.Form().IsEnabled(2101), c.enabled);
        EXPECT_EQ(page.Form().IsVisible(2101), c.visible);
        EXPECT_EQ(page.Form().IsVisible(2001), c.visible) << "the caption shares the control's states";
        EXPECT_EQ(page.Form().Value(2101), c.showsValue ? 1 : -1);
        // Whatever the state, OK without edits writes nothing.
        CloneImage saved = image;
        // States 5 and 6 can leave the list at -1 while the byte holds 1; that byte has to stay 1.
        page.Save(saved);
        EXPECT_EQ(saved, image);
    }
}

TEST(SettingsForm, StateTwoAsksThePage) {
    TestHost host;
    TinyPage page(2, 1);
    page.Open(TinyImage(0, 0), 0);
    // The caption 2001 carries state 2 as well, but with restrict 0 it is not passed to
    // CheckControl.
    EXPECT_EQ(page.checked, std::vector<int>{2101});
}

TEST(SettingsForm, AValueWithoutARowIsKeptUntilTheUserPicksOne) {
    TestHost host;
    TinyPage page(0, 1);
    const CloneImage image = TinyImage(7, 2);
    page.Open(image, 0);
    // The unknown 7 is reported by control id, and the list shows no selection instead of a nearby
    // row.
    EXPECT_EQ(page.Form().Invalid(), std::vector<int>{2101});
    EXPECT_EQ(page.Form().Value(2101), -1);

    CloneImage saved = image;
    page.Save(saved);
    EXPECT_EQ(saved, image) << "no selection writes nothing";

    // Picking a row ends the protection of the old byte: 7 becomes 2, and Beta's 2 stays out of
    // the difference.
    page.Form().SelectIndex(2101, 2);
    page.Save(saved);
    EXPECT_EQ(Diff(image, saved), (SettingsTest::Changes{{kAlphaByte, 2}}));
}

TEST(SettingsForm, OnlyChangedItemsAreWritten) {
    TestHost host;
    TinyPage page(0, 1);
    // Bits outside the list's values: writing the loaded value back would be
    // harmless here, but a composite or fanned-out item is not.
    const CloneImage image = TinyImage(1, 2);
    page.Open(image, 0);
    // Beta goes from 2 to 0 and back, so it ends at its loaded value; Alpha goes from 1 to 0 and
    // is the one change expected.
    page.Form().SelectIndex(2102, 0);
    page.Form().SelectIndex(2102, 2);  // back to the loaded value
    page.Form().SelectIndex(2101, 0);
    CloneImage saved = image;
    page.Save(saved);
    EXPECT_EQ(Diff(image, saved), (SettingsTest::Changes{{kAlphaByte, 0}}));
}

TEST(SettingsForm, ListsKeepTheSelectedValue) {
    SettingsForm form;
    form.Add(5, ControlKind::Combo).rows = RowsOf(kList);
    EXPECT_TRUE(form.SelectValue(5, 2));
    // Value 2 moves from index 2 to index 0, so the selection has to follow the value and not the
    // position.
    form.SetRows(5, {{2, "Two"}, {3, "Three"}});
    EXPECT_EQ(form.Value(5), 2);
    form.SetRows(5, {{3, "Three"}});
    EXPECT_EQ(form.Value(5), -1) << "a withdrawn row leaves no selection";
    // A value without a row is refused with false.
    EXPECT_FALSE(form.SelectValue(5, 9));
}

TEST(SettingsPrint, SinglePagePrintsShownRowsOnly) {
    TestHost host;
    std::vector<std::unique_ptr<SettingsPage>> pages;
    // State 3 hides caption and list alike, so the rules have to be applied for printing just as
    // for the window.
    pages.push_back(std::make_unique<TinyPage>(3, 1));  // Alpha hidden
    const CloneImage image = TinyImage(1, 2);
    SettingsPrint print(
        std::make_unique<SettingsDialogModel>(DialogSpec{900, "Tiny", "Tiny", false}, std::move(pages)),
        image);
    std::string out;
    print.RenderPage(out, &image);
    EXPECT_NE(out.find("[Tiny]"), std::string::npos) << out;
    EXPECT_NE(out.find("<td>Beta:</td>\n<td>Two</td>"), std::string::npos) << out;
    EXPECT_EQ(out.find("Alpha"), std::string::npos) << "a hidden row is not printed\n" << out;
}

// The print object remembers its place between calls, so the order of the three calls matters. A
// call after the last page yields InvalidPageText alone. Headings count pages from 1, and the & of
// "&Alpha" is not printed.
TEST(SettingsPrint, ContainerPrintsOnePagePerCall) {
    TestHost host;
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<TinyPage>(0, 1, "First"));
    pages.push_back(std::make_unique<TinyPage>(0, 1, "Second"));
    const CloneImage image = TinyImage(0, 1);
    SettingsPrint print(
        std::make_unique<SettingsDialogModel>(DialogSpec{900, "Tiny", "Tiny", true}, std::move(pages)),
        image);
    std::string first, second, third;
    print.RenderPage(first, &image);
    print.RenderPage(second, &image);
    print.RenderPage(third, &image);
    EXPECT_NE(first.find("[Tiny - 1(First)]"), std::string::npos) << first;
    EXPECT_NE(first.find("<td>Alpha:</td>\n<td>Zero</td>"), std::string::npos) << first;
    EXPECT_NE(second.find("[Tiny - 2(Second)]"), std::string::npos) << second;
    EXPECT_EQ(third, SettingsPrint::InvalidPageText);
}

TEST(SettingsPrint, ALineOfSeveralControlsPrintsACellEach) {
    TestHost host;
    // This page is opened only to check the layout that the printed rows below rely on.
    SettingsTest::WidePage probe;
    probe.Open(CloneImage{}, 0);
    ASSERT_EQ(probe.Layout().size(), 3u);
    EXPECT_EQ(probe.Layout()[1].labelId, 2002);
    EXPECT_EQ(probe.Layout()[1].controlId, 2102);
    EXPECT_EQ(probe.Layout()[1].beside, (std::vector<int>{2202, 2103}));
    // The widest line sets the count: one caption, control 2102 and the two beside it make 4,
    // which is also the heading's colspan.
    EXPECT_EQ(probe.Columns(), 4);

    const CloneImage image;
    SettingsPrint print(SettingsTest::MakeWide(), image);
    std::string out;
    print.RenderPage(out, &image);
    EXPECT_NE(out.find("<th colspan=\"4\">[Wide]"), std::string::npos) << out;
    // A shorter line ends after its own two cells and is not padded to four.
    EXPECT_NE(out.find("<td>Alpha:</td>\n<td>One</td>\n</tr>"), std::string::npos) << out;
    EXPECT_NE(out.find("<td>Row:</td>\n<td>Two</td>\n<td>" + PrintableScreen::DisableText() +
                       "</td>\n<td>&nbsp;</td>\n</tr>"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("<td>Last:</td>\n<td>" + PrintableScreen::DisableText() + "</td>\n</tr>"),
              std::string::npos)
        << out;
}

// A tall page flows into columns of even shares: a block of lines (a group
// box) is never broken and goes where more than half of it fits; a column
// still too tall makes one more; hidden blocks stay where they are.
TEST(SettingsLayout, ATallPageFlowsIntoColumnsByWholeBlocks) {
    // heights has one entry per block, 0 for a hidden one; most is the tallest a column may be;
    // columns is the expected column index per block, counted from 0.
    struct Case {
        const char* what;
        std::vector<int> heights;
        int most;
        std::vector<int> columns;
    };
    // In "even halves" 180 is over 100, so two columns share 90 each. For the box of 120, the
    // share is 240 / 2 = 120 and 90 is taken, so only 30 would fit and it moves on. The box of 100
    // has a share of 125 with 60 taken; 65 fits, more than half, so it stays. Three blocks of 100
    // would put 200 into one of two columns, over 150, so a third is made. A single block of 300
    // cannot be split and stays in column 0.
    const Case cases[] = {
        {"fits", {30, 30, 30}, 100, {0, 0, 0}},
        {"even halves", {30, 30, 30, 30, 30, 30}, 100, {0, 0, 0, 1, 1, 1}},
        {"a box goes whole to the next column", {30, 30, 30, 120, 30}, 200, {0, 0, 0, 1, 1}},
        {"a box stays where most of it fits", {30, 30, 100, 30, 30, 30}, 200, {0, 0, 0, 1, 1, 1}},
        {"too tall in two columns: three", {100, 100, 100}, 150, {0, 1, 2}},
        {"hidden blocks stay with the one before", {0, 30, 0, 30}, 40, {0, 0, 0, 1}},
        {"one block taller than the screen", {300}, 100, {0}},
        {"nothing shown", {0, 0}, 100, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(FlowIntoColumns(c.heights, c.most), c.columns) << c.what;
}
