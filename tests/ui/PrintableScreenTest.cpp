// The printable-screen base without a window: the tag writer, forms from rule
// tables, grid tables, check cells and the class cache.
#include <gtest/gtest.h>

#include <map>

#include "image/CloneImage.h"
#include "ui/PrintableScreen.h"
#include "ui/Restriction.h"

namespace {

// Fifteen zero bytes; a control whose rule row points here, with 0 in the second field, is
// printed.
constexpr std::uint8_t kShown[15] = {};
// Same bytes as kShown, so only the address tells the two apart. In the expected tables below, a
// new table row starts where the shown controls' rule pointer changes.
constexpr std::uint8_t kShown2[15] = {};
// The rule rows that use this also carry 1 in their second field, and their controls are missing
// from the expected output.
constexpr std::uint8_t kHidden[15] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// A form screen whose "window" is a map of control id -> control.
class FakeForm : public PrintableScreen {
  public:
    FakeForm(const ControlRuleRow* rows, std::map<int, PrintControl> controls, bool dialog = true)
        : PrintableScreen(700, rows), controls_(std::move(controls)), dialog_(dialog) {}

    bool IsDialog() const override { return dialog_; }
    std::string WindowText() const override { return title; }
    // An id that is not in the map gives a default PrintControl instead of failing, so a rule
    // table may name controls a test does not supply.
    PrintControl ControlForPrint(int id) const override {
        const auto it = controls_.find(id);
        return it == controls_.end() ? PrintControl{} : it->second;
    }
    bool IsFullRowControl(int id) override { return id == fullRowId; }
    std::string& ExtraHtml(std::string& out, PrintContext) override { return out += "extra"; }

    std::string title = "Form & Co";
    // -2 equals neither a control id in these tables nor their closing -1, so no control takes a
    // full row unless a test sets this.
    int fullRowId = -2;
    int renders = 0;
    // Counts the renders and leaves the work to the base, so the cache test can tell a fresh page
    // from a reused one.
    std::string& RenderPage(std::string& out, PrintContext context) override {
        ++renders;
        return PrintableScreen::RenderPage(out, context);
    }

  protected:
    // The cache is chosen by type, not by object: a subclass that does not override this, such as
    // Omitting below, asks for the same one.
    PrintCache& ClassCache() override { return CacheOf<FakeForm>(); }

  private:
    std::map<int, PrintControl> controls_;
    bool dialog_;
};

PrintControl Text(std::string text) {
    return {true, false, false, std::move(text)};
}
// The text stays empty because a check prints the word for its state: on gives Enable and off
// gives Disable, unless SetCheckWords has changed them.
PrintControl Check(bool on) {
    return {true, true, on, {}};
}

// Ends before the header row is closed, so each expectation adds the closing tr itself. The
// title's ampersand is already escaped here, and both spans are the 2 columns the tests ask for.
const std::string kHead =
    "<table width=\"100%\"><colgroup span=\"2\"></colgroup>\n<tr><th colspan=\"2\">[Form &amp; Co]</th>\n";

TEST(HtmlTagTest, OpensWithOrWithoutAttributesAndClosesWithALineBreakOnce) {
    std::string out;
    {
        // Close is not called here: leaving the scope writes the end tag and its line break.
        HtmlTag td(out, "td");
        EXPECT_EQ(out, "<td>");
    }
    EXPECT_EQ(out, "<td></td>\n");

    out.clear();
    HtmlTag tag;
    tag.Open(out, "table", "width=\"100%\"");
    tag.Close();
    // The second Close must add nothing, or the string below would hold two end tags.
    tag.Close();
    EXPECT_EQ(out, "<table width=\"100%\"></table>\n");

    out.clear();
    HtmlTag th;
    // Empty attributes still leave their place before the class, hence the two spaces in the
    // expected tag; with align given, as below, the attribute fills that place. The same HtmlTag
    // may be opened again after Close, even under another name.
    PrintableScreen::BorderlessCell(th, out, "th", {});
    EXPECT_EQ(out, "<th  class=\"borderless\">");
    th.Close();
    PrintableScreen::BorderlessCell(th, out, "td", "align=\"left\"");
    EXPECT_EQ(out, "<th  class=\"borderless\"></th>\n<td align=\"left\" class=\"borderless\">");
}

TEST(HtmlTagTest, EscapesMarkupCharacters) {
    EXPECT_EQ(HtmlEscape("a<b>&\"c\" d"), "a&lt;b&gt;&amp;&quot;c&quot; d");
    EXPECT_EQ(HtmlEscape(""), "");
}

// The first control of a group is the caption and gets a colon; the others share the second cell,
// joined by spaces, so 2101 to 2103 give "High Low Mid". The empty text of 2301 becomes a
// non-breaking space, which keeps its cell from being empty.
TEST(PrintableFormTest, CaptionAndThreeValuesInTwoColumnsShareTheSecondCell) {
    const ControlRuleRow rows[] = {{2001, 0, kShown}, {2101, 0, kShown},  {2102, 0, kShown},
                                   {2103, 0, kShown}, {2002, 0, kShown2}, {2301, 0, kShown2},
                                   {-1, 0, nullptr}};
    FakeForm form(rows, {{2001, Text("Power")},
                         {2101, Text("High")},
                         {2102, Text("Low")},
                         {2103, Text("Mid")},
                         {2002, Text("Name")},
                         {2301, Text("")}});
    CloneImage image;
    std::string out;
    form.DialogToHtml(out, &image, 2);
    EXPECT_EQ(out, kHead +
                       "</tr>\n"
                       "<tr><td>Power:</td>\n<td>High Low Mid</td>\n</tr>\n"
                       "<tr><td>Name:</td>\n<td>&nbsp;</td>\n</tr>\n"
                       "</table>\n");
}

TEST(PrintableFormTest, HiddenOmittedAndFullRowControls) {
    struct Case {
        const char* name;
        std::vector<ControlRuleRow> rows;
        int fullRow;
        std::string body;
    };
    // In the full-row case 2201 is a check that is on, yet its row holds ExtraHtml's text and not
    // Enable. It also ends the group: 2101 after it starts a new row and, being first there,
    // prints as the caption "On:". A caption without values gets no second cell.
    const std::vector<Case> cases = {
        {"every control hidden", {{2001, 1, kHidden}, {2101, 1, kHidden}, {-1, 0, nullptr}}, -2, ""},
        {"hidden value leaves the caption",
         {{2001, 0, kShown}, {2101, 0, kShown}, {2102, 1, kHidden}, {-1, 0, nullptr}},
         -2,
         "<tr><td>Cap:</td>\n<td>On</td>\n</tr>\n"},
        {"full row ends the group",
         {{2001, 0, kShown}, {2201, 0, kShown2}, {2101, 0, kShown2}, {-1, 0, nullptr}},
         2201,
         "<tr><td>Cap:</td>\n</tr>\n<tr><td colspan=\"2\">extra</td>\n</tr>\n<tr><td>On:</td>\n</tr>\n"},
        {"checks and escaping",
         {{2001, 0, kShown}, {2201, 0, kShown}, {2202, 0, kShown}, {2002, 0, kShown2}, {-1, 0, nullptr}},
         -2,
         "<tr><td>Cap:</td>\n<td>Enable Disable</td>\n</tr>\n<tr><td>&lt;x&amp;y&gt;:</td>\n</tr>\n"},
    };
    // Every case gets the same controls, so the differences in output come from the rule rows and
    // the full-row id alone.
    for (const Case& c : cases) {
        FakeForm form(c.rows.data(), {{2001, Text("Cap")},
                                      {2101, Text("On")},
                                      {2102, Text("Off")},
                                      {2201, Check(true)},
                                      {2202, Check(false)},
                                      {2002, Text("<x&y>")}});
        form.fullRowId = c.fullRow;
        std::string out;
        form.DialogToHtml(out, nullptr, 2);
        EXPECT_EQ(out, kHead + "</tr>\n" + c.body + "</table>\n") << c.name;
    }
}

TEST(PrintableFormTest, OmittedControlAndTranslatedCheckWords) {
    class Omitting : public FakeForm {
      public:
        using FakeForm::FakeForm;
        // 2101 has a visible rule and a text, so its absence from the output is due to this
        // override alone.
        bool IsControlOmitted(int id) override { return id == 2101; }
    };
    const ControlRuleRow rows[] = {{2001, 0, kShown}, {2101, 0, kShown}, {2201, 0, kShown}, {-1, 0, nullptr}};
    Omitting form(rows, {{2001, Text("Cap")}, {2101, Text("On")}, {2201, Check(false)}});
    PrintableScreen::SetCheckWords("Ein", "Aus");
    std::string out;
    form.DialogToHtml(out, nullptr, 2);
    // The words are static, shared by all screens: without setting them back, later tests that
    // expect Enable or Disable would fail.
    PrintableScreen::SetCheckWords("Enable", "Disable");
    EXPECT_EQ(out, kHead + "</tr>\n<tr><td>Cap:</td>\n<td>Aus</td>\n</tr>\n</table>\n");
}

TEST(PrintableFormTest, AScreenWithoutAFormPrintsItsTitleParagraph) {
    FakeForm noRows(nullptr, {});
    std::string out;
    noRows.RenderPage(out, nullptr);
    EXPECT_EQ(out, "<p>Form &amp; Co</p><P style= \"font-size:10pt; color:red; \"> !!Not Implemented!! </P>");

    const ControlRuleRow rows[] = {{2001, 0, kShown}, {-1, 0, nullptr}};
    // Has rows and a control but is no dialog, and must print the same paragraph as the dialog
    // without rows above.
    FakeForm notDialog(rows, {{2001, Text("Cap")}}, false);
    std::string viewOut;
    notDialog.RenderPage(viewOut, nullptr);
    EXPECT_EQ(viewOut, out);
}

TEST(PrintableGridTest, TableOfHeaderAndRowsWithHiddenColumnsDashesAndEscaping) {
    // Three spaces print as three dashes and an empty cell as one. Hiding column 2 drops its
    // heading as well as x, y and z.
    TextPrintGrid grid(1, {{"No.", "TAG", "Hidden"}, {"1", "   ", "x"}, {"2", "", "y"}, {"3", "a<b", "z"}});
    grid.SetColHidden(2, true);
    FakeForm screen(nullptr, {});
    std::string out;
    screen.GridTableHtml(out, grid, 0, 3, true);
    EXPECT_EQ(
        out,
        "<table width=\"100%\"><tr><th  class=\"borderless\">No.</th>\n<th  class=\"borderless\">TAG</th>\n"
        "</tr>\n"
        "<tr><td>1</td>\n<td>---</td>\n</tr>\n"
        "<tr><td>2</td>\n<td>-</td>\n</tr>\n"
        "<tr><td>3</td>\n<td>a&lt;b</td>\n</tr>\n"
        "</table>\n");

    std::string noHeader;
    // Rows are counted below the header here, so 1 is the row that starts with "2". Text and
    // ConvertCheckCells in the next test count the header as row 0.
    screen.GridTableHtml(noHeader, grid, 1, 1, false);
    EXPECT_EQ(noHeader, "<table width=\"100%\"><tr><td>2</td>\n<td>-</td>\n</tr>\n</table>\n");

    // A row with no visible column still prints its empty row.
    for (int c = 0; c < 3; ++c) grid.SetColHidden(c, true);
    std::string empty;
    screen.GridRowHtml(empty, grid, 0);
    EXPECT_EQ(empty, "<tr></tr>\n");
}

TEST(PrintableGridTest, CheckCellsBecomeVOrDash) {
    TextPrintGrid grid(1, {{"A", "B", "C"}, {"", " ", "x"}, {" ", "on", ""}});
    // The list of columns ends at -1. In columns 0 and 2 an empty or one-space cell becomes "v"
    // and the "x" becomes a dash, changed in the grid itself.
    const int columns[] = {0, 2, -1};
    PrintableScreen::ConvertCheckCells(grid, 1, columns);
    EXPECT_EQ(grid.Text(0, 0), "A");  // above the first row: unchanged
    EXPECT_EQ(grid.Text(1, 0), "v");
    EXPECT_EQ(grid.Text(2, 0), "v");
    EXPECT_EQ(grid.Text(1, 1), " ");  // not listed
    EXPECT_EQ(grid.Text(1, 2), "-");
    EXPECT_EQ(grid.Text(2, 2), "v");
}

TEST(PrintableCacheTest, BaseRendersEveryTimeAValidCacheIsReusedUntilTheRerenderFlag) {
    const ControlRuleRow rows[] = {{2001, 0, kShown}, {-1, 0, nullptr}};
    FakeForm form(rows, {{2001, Text("Cap")}});
    bool more = false;
    std::string first, second;
    // GetHtml stores the page but does not mark it valid, so the second call renders again. The
    // count of 2 also needs FakeForm's cache to be invalid at the start; the other tests here call
    // the render methods directly and not GetHtml.
    form.GetHtml(first, nullptr, &more, false);
    form.GetHtml(second, nullptr, &more, false);
    EXPECT_EQ(form.renders, 2);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(more);
    EXPECT_EQ(form.CachedHtml(), first);

    *form.CacheValidFlag() = true;
    // Would show in a new render, so getting the first page back proves the cache was used.
    form.title = "Changed";
    std::string cached;
    form.GetHtml(cached, nullptr, &more, false);
    EXPECT_EQ(form.renders, 2);
    EXPECT_EQ(cached, first);

    PrintableScreen::SetRerenderFlag(true);
    EXPECT_FALSE(*form.CacheValidFlag());
    // Lowering the flag does not make the old page valid again: the next GetHtml renders a third
    // time and picks up the changed title.
    PrintableScreen::SetRerenderFlag(false);
    std::string fresh;
    form.GetHtml(fresh, nullptr, &more, false);
    EXPECT_EQ(form.renders, 3);
    EXPECT_NE(fresh, first);
}

}  // namespace
