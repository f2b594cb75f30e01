// The channel table of the printout.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ChannelGridFixture.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelGridEditRules.h"
#include "channel/ChannelGridPrint.h"
#include "image/ItemsChannel.h"
#include "image/ItemsSystem.h"
#include "image/TestHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/HtmlDocument.h"
#include "ui/MainItems.h"

using namespace ChannelGridPrint;
namespace Col = ChannelGridCells::Col;
using ChannelGridFixture::CopyFirstChannel;
using ChannelGridFixture::LoadDefault;

namespace {

// The search resumes one character after each hit, so overlapping matches count too. A short
// pattern also matches inside longer text: "TAG" or "VOX" is found anywhere in the page, not just
// as a whole cell.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// All 29 flags are set, so the user's choice hides nothing and whatever is still missing was
// dropped by PrintedColumns because of the image. With the default 640 image no column is dropped.
ColumnFlags AllShown(const CloneImage& image) {
    std::array<bool, 29> flags;
    flags.fill(true);
    return PrintedColumns(image, flags);
}

// The <td> texts of a row.
std::vector<std::string> Cells(const std::string& row) {
    // The opening tag is 4 characters long, hence the two 4s: with the tag at 0 and its end tag at
    // 6, substr(4, 2) yields the two characters between. This relies on cell texts being escaped,
    // since a raw end tag inside a text would cut the cell short.
    std::vector<std::string> cells;
    for (std::size_t at = row.find("<td>"); at != std::string::npos; at = row.find("<td>", at + 1)) {
        const std::size_t end = row.find("</td>", at);
        cells.push_back(row.substr(at + 4, end - at - 4));
    }
    return cells;
}

}  // namespace

TEST(ChannelGridPrint, HeaderRowsMergeEqualTexts) {
    TestHost host;
    const CloneImage image = LoadDefault();
    const std::string header = HeaderHtml(AllShown(image));
    EXPECT_EQ(Count(header, "<tr>"), 2);
    EXPECT_NE(header.find("<th colspan=\"2\">Frequency</th>\n"), std::string::npos);
    EXPECT_NE(header.find("<th>RX</th>\n<th>TX</th>\n"), std::string::npos);
    EXPECT_NE(header.find("<th rowspan=\"2\">TAG</th>\n"), std::string::npos);
    EXPECT_NE(header.find("<th rowspan=\"2\">CH <BR>No.</th>\n"), std::string::npos);
    EXPECT_NE(header.find("<th colspan=\"2\">Clock Shift</th>\n"), std::string::npos);
    // A caption that is the same in both header rows is written once, in the upper row with a
    // rowspan, so the text must not turn up again in the lower row.
    EXPECT_EQ(Count(header, "TAG"), 1);
    // 29 columns: 15 span both rows, 7 pairs share their top cell.
    EXPECT_EQ(Count(header, "<th"), 15 + 7 + 14);
}

// The printed header is the grid's header in the language in force, with
// its print texts: one RID for the whole header, its cells told apart by
// their program texts, and the common words RX and TX inside the cells that
// have no entry of their own; equal translated texts still merge.
TEST(ChannelGridPrint, HeaderFollowsTheLanguagesPrintTexts) {
    TestHost host;
    TempDir dir;
    // The settings path and the loaded language outlive this test's objects, so both are put back
    // at its end for the tests that follow.
    SetProfilePath(dir.path() / "settings.xml");
    const auto file = dir.path() / "de.xml";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before LoadLanguage reads it. The raw string starts right after the parenthesis because an
    // XML declaration must be the very first thing in a file.
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="de">
  <Dialog134>
    <RID_1341063><base>TAG</base><string>Name</string><print>Name (Druck)</print></RID_1341063>
    <RID_1341063><base>Frequency</base><string>Frequenz</string></RID_1341063>
    <RID_1341063><base>Clock Shift</base><string>Taktversatz</string></RID_1341063>
    <RID_1341063><base>Pri</base><string>Vorr.</string><print>Vorrang</print></RID_1341063>
    <RID_1341063><base>Scan</base><string>Suchl.</string><print>Suchlauf</print></RID_1341063>
    <RID_1341063><base>W/N</base><string>B/S</string><print>Breit/Schmal</print></RID_1341063>
    <RID_31341063><base>TAG</base><string>a column's own RID is no header RID</string></RID_31341063>
    <RID_1340000><base>CH DATA</base><string>Kanäle</string><print>Kanaldaten</print></RID_1340000>
  </Dialog134>
  <Common>
    <RID_70015><base>RX</base><string>Empf</string></RID_70015>
    <RID_70016><base>TX</base><string>Senden</string></RID_70016>
  </Common>
</Language>
)";
    ASSERT_TRUE(Lang::LoadLanguage(file));
    const CloneImage image = LoadDefault();
    std::string header;
    {
        // The print texts apply only while this object lives, so the header has to be built inside
        // the block. After it the same lookup gives the screen text again: "Name" instead of "Name
        // (Druck)".
        ScopedPrintTextMode printing;
        header = HeaderHtml(AllShown(image));
    }
    EXPECT_NE(header.find("<th rowspan=\"2\">Name (Druck)</th>\n"), std::string::npos) << header;
    // This entry has no print text, so the printout falls back to its screen string.
    EXPECT_NE(header.find("<th colspan=\"2\">Frequenz</th>\n"), std::string::npos);
    EXPECT_NE(header.find("<th colspan=\"2\">Taktversatz</th>\n"), std::string::npos);
    EXPECT_NE(header.find("<th>Empf</th>\n<th>Senden</th>\n"), std::string::npos);
    for (const char* printed : {">Vorrang<", ">Suchlauf<", ">Breit/Schmal<"})
        EXPECT_NE(header.find(printed), std::string::npos) << printed;
    {
        ScopedPrintTextMode printing;
        Printout printout(image, AllShown(image), ChannelGridCells::Caption);
        std::string page;
        printout.GetHtml(page, true);
        EXPECT_NE(page.find("[Kanaldaten]"), std::string::npos);
        EXPECT_EQ(page.find("CH DATA"), std::string::npos);
    }
    // On the screen the grid shows the screen text; the spaces around a
    // common word stay.
    EXPECT_EQ(ChannelGridCells::HeaderText(0, 3), "Name");
    EXPECT_EQ(ChannelGridCells::HeaderText(1, 5), "Senden");
    EXPECT_EQ(ChannelGridCells::HeaderText(1, 8), " Empf ");
    EXPECT_EQ(ChannelGridCells::HeaderText(0, 10), "TX\nPWR");  // a word among letters stays
    // An empty path brings back the program's own texts, which the next check confirms.
    Lang::LoadLanguage({});
    EXPECT_EQ(ChannelGridCells::HeaderText(0, 3), "TAG");
    SetProfilePath({});
}

TEST(ChannelGridPrint, HiddenColumnsAreLeftOut) {
    TestHost host;
    const CloneImage zt610 = LoadDefault("default610v.PDX");  // band selection 0
    std::array<bool, 29> shown;
    shown.fill(true);
    shown[Col::Vox] = false;  // hidden by the user's choice
    const ColumnFlags printed = PrintedColumns(zt610, shown);
    // Only Vox was switched off in the flags; the other five go because of the loaded image,
    // although their flags are true.
    for (int c : {Col::Vox, Col::Encryption, Col::TxHpf, Col::RxHpf, Col::TxSpl, Col::RxLpf})
        EXPECT_FALSE(printed[c]) << c;
    EXPECT_TRUE(printed[Col::Tag]) << "state 5 prints";
    const std::string header = HeaderHtml(printed);
    EXPECT_EQ(header.find("Encr"), std::string::npos);
    EXPECT_EQ(header.find("VOX"), std::string::npos);
    EXPECT_EQ(header.find("HPF"), std::string::npos);
    // The row must leave out the same six columns as the header, or its cells would stand under
    // the wrong captions: 29 - 6 = 23.
    EXPECT_EQ(Cells(RowHtml(zt610, 0, printed)).size(), 29u - 6u);
}

TEST(ChannelGridPrint, EveryChannelInUseOfTheImagePrints) {
    TestHost host;
    CloneImage image = LoadDefault();
    // Group 1: channels 1-11 in use, 5 unused; group 3 has two more.
    std::vector<int> used;
    // Targets are zero-based: 1 to 10 are channels 2 to 11, and 33 and 40 are channels 34 and 41.
    // With channel 1 itself that makes 1 + 10 + 2 = 13 rows.
    for (int ch = 1; ch <= 10; ++ch) used.push_back(ch);
    used.push_back(33);
    used.push_back(40);
    CopyFirstChannel(image, used);
    EXPECT_EQ(PrintedChannels(image).size(), 13u);
    Printout printout(image, AllShown(image), ChannelGridCells::Caption);
    std::string out;
    // The result tells whether more pages follow; 13 rows fit on one page, so it is false.
    EXPECT_FALSE(printout.GetHtml(out, true));
    EXPECT_EQ(Count(out, "<td>"), 13 * 29);
    EXPECT_EQ(
        out.find(
            "<table width=\"100%\"><colgroup span=\"1\"></colgroup>\n<tr><th colspan=\"1\">[CH DATA]</th>\n"),
        0u);
    // The first cell holds the one-based channel number, so index 40 prints as 41.
    EXPECT_NE(out.find("<tr><td>41</td>\n"), std::string::npos);
    EXPECT_EQ(out.find("<tr><td>12</td>\n"), std::string::npos);
}

TEST(ChannelGridPrint, FiftyTwoRowsAPage) {
    TestHost host;
    CloneImage image = LoadDefault();
    std::vector<int> used;
    // Channels 2 to 60 join channel 1, giving 60 rows: one full page of 52 and a rest of 8.
    for (int ch = 1; ch < 60; ++ch) used.push_back(ch);
    CopyFirstChannel(image, used);
    Printout printout(image, AllShown(image), ChannelGridCells::Caption);
    std::string first, second;
    EXPECT_TRUE(printout.GetHtml(first, true));
    // Passing false carries on after the last row printed; true starts the table from the
    // beginning.
    EXPECT_FALSE(printout.GetHtml(second, false));
    // Header cells are th, not td, so dividing the td count by 29 gives the data rows alone.
    EXPECT_EQ(Count(first, "<td>") / 29, 52);
    EXPECT_EQ(Count(second, "<td>") / 29, 8);
    EXPECT_EQ(second.find("[CH DATA]"), std::string::npos);
    // The two header rows are repeated on the second page, but the caption row is not.
    EXPECT_EQ(Count(second, "<tr>"), 2 + 8);
    EXPECT_EQ(printout.PagesDone(), 2);
}

TEST(ChannelGridPrint, CellTextsAreEscapedAndChecksPrintAsMarks) {
    TestHost host;
    CloneImage image = LoadDefault();
    CopyFirstChannel(image, {1});
    ChannelGridEdit::ParseCellText(image, 1, Col::Tag, "<A>");
    ChannelGridEdit::ParseCellText(image, 1, Col::RxPowerSave, " ");
    ItemMap::SetChannelTotTimer(image, 1, 30);  // no row: empty
    ItemMap::SetChannelAniType(image, 1, 1);
    ItemMap::SetChannelOlta(image, 1, 2);
    ItemMap::SetChannelSignalingType(image, 1, 2);
    // The copy is taken after all the edits above, so the comparison at the end covers only what
    // RowHtml does.
    const CloneImage before = image;
    const auto cells = Cells(RowHtml(image, 1, AllShown(image)));
    // A fatal check, because the lines below index the vector by column.
    ASSERT_EQ(cells.size(), 29u);
    // The tag is filled to 8 characters before escaping: three typed and five blanks, which stay
    // in the cell.
    EXPECT_EQ(cells[Col::Tag], "&lt;A&gt;     ");
    EXPECT_EQ(cells[Col::RxPowerSave], "v");
    EXPECT_EQ(cells[Col::TxPowerSave], "-");
    EXPECT_EQ(cells[Col::Scan], "v");
    EXPECT_EQ(cells[Col::Ani], "v");
    // A value without a text prints a non-breaking space rather than an empty cell.
    EXPECT_EQ(cells[Col::TimeOutTimer], "&nbsp;");
    EXPECT_EQ(cells[Col::TxPower], "H");
    EXPECT_EQ(CloneImageOps::Compare(image, before), 0) << "printing never changes a channel";
}

TEST(ChannelGridPrint, TheDocumentsScreenPrintsPageByPage) {
    TestHost host;
    CloneImage image = LoadDefault();
    std::vector<int> used;
    for (int ch = 1; ch < 60; ++ch) used.push_back(ch);
    CopyFirstChannel(image, used);
    ChannelGridPrintScreen::Register();
    ASSERT_TRUE(PrintScreens::IsRegistered(PrintScreens::Slot::ChannelGrid));
    const std::string before = PrintScreens::DependencyState();
    // This flag sits in a table shared by the whole program, so it must be reset before the test
    // ends.
    MainItems::Row(32798)->visible = 0;  // VOX off in the View menu
    EXPECT_NE(PrintScreens::DependencyState(), before) << "the printer notices the column choice";
    // The column choice is taken when the screen is made: the flags are reset on the next line,
    // before any page is printed, and VOX still stays out.
    auto screen = PrintScreens::Make(PrintScreens::Slot::ChannelGrid, image);
    MainItems::ResetVisible();
    ASSERT_NE(screen, nullptr);
    std::string out;
    bool more = false;
    screen->GetHtml(out, &image, &more, true);
    EXPECT_TRUE(more);
    // The second page is appended to the same string, so the counts below cover both pages: 52 + 8
    // rows of 28 cells, with one caption.
    screen->GetHtml(out, &image, &more, false);
    EXPECT_FALSE(more);
    PrintScreens::Unregister(PrintScreens::Slot::ChannelGrid);
    EXPECT_EQ(Count(out, "[CH DATA]"), 1);
    EXPECT_EQ(Count(out, "<tr><td>"), 60);
    EXPECT_EQ(out.find("VOX"), std::string::npos);
    EXPECT_EQ(Count(out, "<td>"), 60 * 28);
}
