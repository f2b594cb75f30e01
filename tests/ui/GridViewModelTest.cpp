// The rules every grid view shares, on a small view of its own: the editor's
// keys, what a paste may bring into each kind of cell, edits that change
// nothing, steps, a view that shows a window of its records, and lists in the
// language.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "language/Language.h"
#include "language/LanguageFixtures.h"
#include "ui/GridViewModel.h"

using namespace GridView;

namespace {

// Record r keeps its list value at byte 0x100 + r, its check at 0x200 + r
// and its text's length at 0x300 + r. Column 0 is the record number.
constexpr ST_DISPDATA kList[] = {{3, "three", ""}, {1, "one", ""}, {2, "two", ""}, {ItemListEnd, "", ""}};
constexpr ST_DISPDATA kCheck[] = {{0, "-", ""}, {1, " ", ""}, {ItemListEnd, "", ""}};
constexpr ST_DISPDATA kCheckPrint[] = {{0, "-", ""}, {1, "v", ""}, {ItemListEnd, "", ""}};
namespace Col {
constexpr int Number = 0, List = 1, Check = 2, Text = 3, Shown = 4;
}
constexpr GridColumnSpec kColumns[] = {
    {0, 0, 500, {}, CellKind::ReadOnly, 0, 0, 0, 0, 0},    {1, 0, 600, kList, CellKind::Value, 0, 4, 4, 4, 0},
    {2, 0, 400, kCheck, CellKind::Check, 0, 5, 5, 5, 0},   {3, 0, 900, {}, CellKind::Text, 6, 2, 2, 2, 0},
    {4, 0, 600, kList, CellKind::DropDown, 0, 3, 3, 3, 0},  // edited with the grid's list
};
constexpr int H = 1;  // header rows

ColumnBinding ByteColumn(std::size_t base) {
    ColumnBinding b;
    b.format = [base](const CloneImage& image, int r) {
        const int value = image[base + static_cast<std::size_t>(r)];
        for (const auto& row : base == 0x200 ? ItemList(kCheck) : ItemList(kList))
            if (row.value == value) return CellValue{row.text, false};
        return CellValue{{}, true};
    };
    b.write = [base](CloneImage& image, int r, std::uint32_t v) {
        image[base + static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(v);
    };
    return b;
}

ViewSpec MakeView() {
    ViewSpec v;
    v.columns = kColumns;
    v.headerRows = H;
    v.records = 4;
    v.bindings.resize(5);
    v.bindings[Col::Number].format = [](const CloneImage&, int r) {
        return CellValue{std::to_string(r + 1)};
    };
    v.bindings[Col::List] = ByteColumn(0x100);
    v.bindings[Col::Shown] = ByteColumn(0x100);
    v.bindings[Col::Check] = ByteColumn(0x200);
    // The text column keeps only the length of its text; it refuses a text
    // with a digit.
    v.bindings[Col::Text].format = [](const CloneImage& image, int r) {
        return CellValue{std::string(image[0x300 + static_cast<std::size_t>(r)] % 7, 'x')};
    };
    v.bindings[Col::Text].store = [](CloneImage& image, int r, std::string_view text) {
        image[0x300 + static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(text.size());
        return true;
    };
    v.bindings[Col::Text].accepts = [](const CloneImage&, int, std::string_view text) {
        return text.find_first_of("0123456789") == std::string_view::npos;
    };
    v.printListOf = [](ItemList) -> ItemList { return kCheckPrint; };
    // Record 3 takes no input.
    v.takesInput = [](const CloneImage&, int r, int) { return r != 3; };
    return v;
}

struct GridViewRules : ::testing::Test {
    CloneImage image;
    GridViewRules() {
        for (std::size_t r = 0; r < 8; ++r) {
            image[0x100 + r] = 1;
            image[0x200 + r] = 0;
            image[0x300 + r] = 2;
        }
    }
    GridViewModel Make(ViewSpec spec = MakeView()) {
        GridViewModel view(spec, image);
        view.Refresh();
        return view;
    }
};

}  // namespace

TEST_F(GridViewRules, EditorKeysPassTheCommonKeysAndAskTheViewForTheRest) {
    ViewSpec spec = MakeView();
    EditorState seen;
    spec.keyFilter = [&seen](int col, char32_t key, const EditorState& editor) -> KeyFilter {
        seen = editor;
        if (col == Col::Text && key == 'p') return {0, std::string("prefix")};
        return {key == 'a' ? U'A' : key, std::nullopt};
    };
    const GridViewModel view = Make(spec);
    struct Case {
        char32_t key;
        KeyFilter expected;
    };
    const Case cases[] = {
        {8, {8, std::nullopt}},    // Backspace
        {13, {13, std::nullopt}},  // Enter
        {27, {27, std::nullopt}},  // Escape
        {9, {}},                   // Tab
        {'a', {U'A', std::nullopt}},
        {'p', {0, std::string("prefix")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.FilterKey(Col::Text, c.key, {"ab", 1, 1}), c.expected) << static_cast<int>(c.key);
    EXPECT_EQ(seen.text, "ab");
    EXPECT_EQ(seen.caret, 1);

    spec.keyFilter = ByCharacter([](int, char32_t key) { return key == 'z' ? 0 : key; });
    const GridViewModel plain = Make(spec);
    EXPECT_EQ(plain.FilterKey(Col::Text, 'z').key, 0u);
    EXPECT_EQ(plain.FilterKey(Col::Text, 'y'), (KeyFilter{U'y', std::nullopt}));
}

TEST_F(GridViewRules, APasteBringsWhatEachKindOfCellTakes) {
    const GridViewModel view = Make();
    using Opt = std::optional<std::string>;
    struct Case {
        int row, col;
        const char* clip;
        Opt expected;
    };
    const Case cases[] = {
        {H, Col::Number, "7", std::nullopt},   // read-only
        {H, Col::List, "two", Opt("two")},     // a row of the list
        {H, Col::List, "four", std::nullopt},  // no row of the list
        {H, Col::List, "", std::nullopt},
        {H, Col::Shown, "three", Opt("three")},
        {H, Col::Check, "v", Opt(" ")},  // the print twin's text of the ticked row
        {H, Col::Check, "-", Opt("-")},
        {H, Col::Check, " ", std::nullopt},  // the cell's own text is no clipboard text
        {H, Col::Text, "abc", Opt("abc")},
        {H, Col::Text, "", Opt("")},
        {H, Col::Text, "a1", std::nullopt},       // the column refuses it
        {H + 3, Col::List, "two", std::nullopt},  // record 3 takes no input
        {0, Col::List, "two", std::nullopt},      // a header row
        {H, 5, "two", std::nullopt},              // no such column
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.PasteText(c.row, c.col, c.clip), c.expected)
            << c.row << "," << c.col << " \"" << c.clip << "\"";

    GridViewModel paste = Make();
    EXPECT_TRUE(paste.PasteCell(H + 1, Col::Check, "v"));
    EXPECT_EQ(image[0x201], 1);
    EXPECT_EQ(paste.CopyCellText(H + 1, Col::Check), "v");
    EXPECT_EQ(paste.Text(H + 1, Col::Check), " ");
    const CloneImage before = image;
    EXPECT_FALSE(paste.PasteCell(H + 1, Col::List, "four"));
    EXPECT_EQ(image, before);
}

TEST_F(GridViewRules, AnUnchangedEditStoresNothingWhereTheViewSaysSo) {
    ViewSpec spec = MakeView();
    // The text column's editor starts without the text's last character.
    spec.adjustEdit = [](const GridViewModel&, int, int col, EditStart& e) {
        if (col == Col::Text && !e.text.empty()) e.text.pop_back();
    };
    for (bool unchangedStoresNothing : {false, true}) {
        SCOPED_TRACE(unchangedStoresNothing);
        image[0x300] = 9;  // shown as 2 characters, kept as 9
        spec.unchangedEditsStoreNothing = unchangedStoresNothing;
        GridViewModel view = Make(spec);
        for (const char* text : {"xx", "x"}) {  // as shown, as the editor starts
            view.SetText(H, Col::Text, text);
            EXPECT_EQ(view.CommitEdit(H, Col::Text), !unchangedStoresNothing) << text;
        }
        EXPECT_EQ(image[0x300], unchangedStoresNothing ? 9 : 1);
        view.SetText(H, Col::Text, "xxx");
        EXPECT_TRUE(view.CommitEdit(H, Col::Text));
        EXPECT_EQ(image[0x300], 3);
        EXPECT_EQ(view.Text(H, Col::Text), "xxx");
    }
}

TEST_F(GridViewRules, StepsFollowTheListAndSkipCellsWithoutInputOrStep) {
    GridViewModel view = Make();
    const char* expected[] = {"two", "three", "one"};  // wraps after the last row
    for (const char* text : expected) {
        EXPECT_TRUE(view.CycleCell(H, Col::List));
        EXPECT_EQ(view.Text(H, Col::List), text);
    }
    image[0x101] = 9;  // no row of the list: shown empty, the step starts at the first row
    view.Refresh();
    EXPECT_TRUE(view.InvalidCells().count({H + 1, Col::List}));
    EXPECT_TRUE(view.CycleCell(H + 1, Col::List));
    EXPECT_EQ(image[0x101], 3);

    const CloneImage before = image;
    EXPECT_FALSE(view.CycleCell(H + 3, Col::List)) << "no input";
    EXPECT_FALSE(view.CycleCell(H, Col::Number)) << "no step";
    EXPECT_EQ(image, before);
}

TEST_F(GridViewRules, AWindowOfRecordsFollowsItsFirstRecord) {
    GridViewModel view = Make();
    int first = 0;
    view.firstRecord = [&first] { return first; };
    first = 4;
    image[0x105] = 2;
    view.Refresh();
    EXPECT_EQ(view.RecordOf(H + 1), 5);
    EXPECT_EQ(view.Text(H + 1, Col::Number), "6");
    EXPECT_EQ(view.Text(H + 1, Col::List), "two");
    EXPECT_TRUE(view.CycleCell(H + 1, Col::List));
    EXPECT_EQ(image[0x105], 3);
    EXPECT_EQ(image[0x101], 1) << "the record the row showed before is untouched";

    view.SetRecords(2);
    view.Refresh();
    EXPECT_EQ(view.Rows(), H + 2);
    EXPECT_FALSE(view.IsDataRow(H + 2));
    EXPECT_EQ(view.Text(H + 1, Col::Number), "6");
}

// One key translates a list for every grid on the model. A view whose
// bindings give program texts shows them in the language and reads the
// language's texts back to the values they stand for, even where a
// translation is another row's program text; a view whose bindings give the
// language's texts themselves gets its cells as they are, never translated
// twice, and still offers and copies its lists in the language.
TEST_F(GridViewRules, ListsShowInTheLanguageUnderTheirKeyAndReadBackToTheSameValues) {
    constexpr int kRid = MakeRID(0, 900, 3301);
    const LanguageFixtures::ScopedLanguage german(R"(  <Dialog900>
    <RID_9003301><base>one</base><string>two</string></RID_9003301>
    <RID_9003301><base>two</base><string>one</string></RID_9003301>
    <RID_9003301><base>three</base><string>drei</string></RID_9003301>
  </Dialog900>
)");
    ASSERT_TRUE(german.Loaded());
    ViewSpec spec = MakeView();
    spec.listRids = {{kList, kRid}};
    GridViewModel view = Make(spec);
    EXPECT_EQ(view.Text(H, Col::List), "two");  // value 1
    EXPECT_EQ(view.BeginEdit(H, Col::Shown).comboList, "drei|two|one");
    struct Case {
        const char* typed;
        bool stored;
        int value;
    };
    const Case cases[] = {{"two", true, 1}, {"one", true, 2}, {"drei", true, 3}, {"three", false, 3}};
    for (const Case& c : cases) {
        view.SetText(H, Col::List, c.typed);
        EXPECT_EQ(view.CommitCell(H, Col::List), c.stored) << c.typed;
        EXPECT_EQ(image[0x100], c.value) << c.typed;
    }
    EXPECT_TRUE(view.CycleCell(H, Col::List));  // "drei" (3) -> the next row, 1
    EXPECT_EQ(image[0x100], 1);
    EXPECT_EQ(view.Text(H, Col::List), "two");
    EXPECT_EQ(view.PasteText(H, Col::List, "drei"), std::optional<std::string>("drei"));
    EXPECT_EQ(view.PasteText(H, Col::List, "three"), std::nullopt);

    spec.bindingsInLanguage = true;
    const GridViewModel own = Make(spec);
    EXPECT_EQ(own.Text(H, Col::List), "one");  // the binding's text as it is
    EXPECT_EQ(own.ShownList(Col::Shown)[0].text, std::string("drei"));
    EXPECT_EQ(own.BeginEdit(H, Col::Shown).comboList, "drei|two|one");
}

// What the grid shows: the header rows as the view gave them, captions (the
// header column's cells) in the language while the cells keep the program's
// texts, and, with tracking on, every cell whose shown text a refresh or an
// editor changed, once.
TEST_F(GridViewRules, TheGridShowsCaptionsInTheLanguageAndIsToldWhichCellsChanged) {
    constexpr int kRid = MakeRID(0, 900, 1013);
    const LanguageFixtures::ScopedLanguage german(R"(  <Dialog900>
    <RID_9001013><base>2</base><string>zwei</string></RID_9001013>
  </Dialog900>
)");
    ASSERT_TRUE(german.Loaded());
    ViewSpec spec = MakeView();
    spec.headerCols = 1;
    spec.headers = {{"No.", "List"}};
    GridViewModel view(spec, image);
    view.TrackChanges();
    view.SetCaptionRid(kRid);
    view.Refresh();
    EXPECT_EQ(view.DisplayText(0, Col::List), "List");
    EXPECT_EQ(view.DisplayText(0, Col::Check), "");
    EXPECT_EQ(view.DisplayText(H + 1, Col::Number), "zwei");
    EXPECT_EQ(view.Text(H + 1, Col::Number), "2");
    EXPECT_EQ(view.DisplayText(H + 1, Col::List), view.Text(H + 1, Col::List));
    view.SetShownHeader({{"Nr.", "Liste"}});
    EXPECT_EQ(view.DisplayText(0, Col::List), "Liste");

    // Every cell that came to show a text changed; nothing changes again.
    const auto first = view.TakeChangedCells();
    EXPECT_NE(std::find(first.begin(), first.end(), std::pair{H + 1, Col::Number}), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), std::pair{H + 3, Col::List}), first.end());
    view.Refresh();
    EXPECT_TRUE(view.TakeChangedCells().empty());
    image[0x100 + 2] = 3;
    view.RefreshRow(H + 2);
    EXPECT_EQ(view.TakeChangedCells(), (std::vector<std::pair<int, int>>{{H + 2, Col::List}, {H + 2, Col::Shown}}));
    // An editor's text, then the commit that shows the stored value instead.
    view.SetText(H, Col::Text, "abc");
    EXPECT_EQ(view.TakeChangedCells(), (std::vector<std::pair<int, int>>{{H, Col::Text}}));
    view.SetText(H, Col::Text, "abcdefghij");
    view.CommitCell(H, Col::Text);  // kept as its length, shown as that many x modulo 7
    EXPECT_EQ(view.Text(H, Col::Text), "xxx");
    EXPECT_EQ(view.TakeChangedCells(), (std::vector<std::pair<int, int>>{{H, Col::Text}, {H, Col::Text}}));
}

// What is said of a typed entry: nothing when the cell shows it (blanks
// around it, trailing zeros, a decimal comma), else what it became or that
// it was not taken, with what the column takes.
TEST(GridNotes, AnEntryIsSaidOnlyWhenTheCellShowsItOtherwise) {
    struct Case {
        const char* typed;
        const char* before;
        const char* shown;
        const char* note;
    };
    const Case cases[] = {
        {"452.5", "450.00000", "452.50000", ""},
        {"452,5", "450.00000", "452.50000", ""},
        {"C-67", "------", "C-67.0", ""},
        {"AB", "CH 1    ", "AB      ", ""},
        {"452.50312", "450.00000", "452.50500", "RX: \"452.50312\" was stored as \"452.50500\". Takes MHz."},
        {"D-23", "------", "D-023N", "RX: \"D-23\" was stored as \"D-023N\". Takes MHz."},
        {"C-10", "------", "C-60.0", "RX: \"C-10\" was stored as \"C-60.0\". Takes MHz."},
        {"600", "450.00000", "450.00000", "RX: \"600\" was not taken; the cell keeps \"450.00000\". Takes MHz."},
        {"", "C-67.0", "------", "RX: \"\" was stored as \"------\". Takes MHz."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridView::CommitNote("RX", c.typed, c.before, c.shown, "Takes MHz."), c.note) << c.typed;
    EXPECT_EQ(GridView::RefusedKeyNote("Sub-Audio DEC", U'x', ""), "\"x\" cannot be typed into Sub-Audio DEC.");
    EXPECT_EQ(GridView::RefusedKeyNote("TAG", U'\u0416', "It takes letters."),
              "\"\u0416\" cannot be typed into TAG. It takes letters.");
}
