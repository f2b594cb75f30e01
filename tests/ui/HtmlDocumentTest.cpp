// The HTML document without a window: the head, the screen list and its
// filters, and the layout of the containers for a set of screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "image/CloneImage.h"
#include "image/Model.h"
#include "language/Language.h"
#include "ui/HtmlDocument.h"

namespace {

using PrintScreens::Slot;

// Prints "{name<call number>}" and asks for `parts` parts in all; records the
// create-hidden flag of every call and whether the print flag was set.
class FakeScreen : public PrintableScreen {
  public:
    // The log pointer may be null: the hand-made lists pass none, which is why both methods test
    // it before writing.
    FakeScreen(std::string name, int parts, std::vector<std::string>* log)
        : name_(std::move(name)), parts_(parts), log_(log) {}
    // Sets *more only to ask for another part and never clears it, so the caller must reset it
    // between calls. With parts_ = 2 the first call (1 < 2) asks for more and the second (2 < 2)
    // leaves the flag alone.
    std::string& GetHtml(std::string& out, PrintContext, bool* more, bool createHidden) override {
        ++calls_;
        out += "{" + name_ + std::to_string(calls_) + "}";
        if (calls_ < parts_) *more = true;
        // An entry is the name, then "+" if the window is to be created hidden or "-" if not, then
        // "p" while the print flag is on: "HW+p" for a first call, "HW-p" for a later one.
        if (log_) log_->push_back(name_ + (createHidden ? "+" : "-") + (PrintTextMode() ? "p" : ""));
        return out;
    }
    void DestroyPrintWindow() override {
        if (log_) log_->push_back(name_ + " destroyed");
    }

  protected:
    PrintCache& ClassCache() override { return CacheOf<FakeScreen>(); }

  private:
    std::string name_;
    int parts_;
    // Never reset, so the number in the output tells whether two records reached the same object:
    // {5T2} after {5T1} means one object, a second {5T1} would mean a new one.
    int calls_ = 0;
    std::vector<std::string>* log_;
};

class HtmlDocumentTest : public ::testing::Test {
  protected:
    // The registrations are static state that outlives the fixture object, so they are cleared
    // before a test as well as after it.
    void SetUp() override { PrintScreens::ClearAll(); }
    void TearDown() override {
        PrintScreens::ClearAll();
        // An empty source brings back the default font, "Courier New", which the exact comparison
        // with kDocumentHead relies on.
        SetPrintLanguageSource({});
    }
    // The factory runs later, when a document is built, so name and parts are captured by value.
    // It also keeps `this` for the log, so it must not run once the fixture is gone; TearDown
    // drops it before that.
    void Add(Slot slot, std::string name, int parts = 1) {
        PrintScreens::Register(slot, [this, name, parts](const CloneImage&) {
            return std::make_unique<FakeScreen>(name, parts, &log);
        });
    }
    // Shared by the screens of a test, so it shows the order of calls and window destructions
    // across screens, not just within one.
    std::vector<std::string> log;
};

// Returns what stands between the title paragraph and the last </body>. A missing marker gives
// "(no body)" rather than "", because an empty body is a valid result that one test expects.
std::string Body(const std::string& document) {
    const std::string open = "<p class=\"title\">Talvick ZT-610/640 Series Programming Information</p>\n";
    const auto begin = document.find(open);
    const auto end = document.rfind("</body>\n");
    if (begin == std::string::npos || end == std::string::npos) return "(no body)";
    return document.substr(begin + open.size(), end - begin - open.size());
}

// The expected head for the default font and charset. It is compared character for character, so
// spacing and line ends inside the style sheet count too.
const char* const kDocumentHead =
    "<head><title>Talvick ZT-610/640 Series Programming Information</title>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
    "<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">\n"
    "<style type=\"text/css\"><!--\n"
    "div.container {  width: 100%; margin-left:auto; margin-right:auto; text-align:left; }\n"
    "div.first  { float: left; width: 49%; }\n"
    "div.second { float: right; width: 49%; }\n"
    "div.full   { clear: both; width: 100%; }\n"
    "div.footer { clear: both; width: 100%; page-break-after: always; }\n"
    "p       { font-family: \"Courier New\"; font-size: 6pt; word-break: break-all; "
    "mso-number-format:\"\\@\"; \n"
    "          margin-bottom: 3px ; margin-top: 3px ; padding-bottom:0px ; padding-top:0px }\n"
    "p.title { font-size: 9pt; text-align: center; }\n"
    "table   { font-family: \"Courier New\"; font-size: 6pt; text-align: left; word-break: break-all; "
    "mso-number-format:\"\\@\";  border: 1px #000000 solid; }\n"
    "caption { text-align: left; }\n"
    "th      { font-weight: normal; mso-number-format:\"\\@\"; border: 2px #999999 solid; text-align:center; "
    "}\n"
    "th.borderless { border: 0px; }\n"
    "td      { font-weight: normal; mso-number-format:\"\\@\"; border: 1px #aaaaaa solid; }\n"
    "td.borderless { font-weight: normal; mso-number-format:\"\\@\"; border: 0px;}\n"
    "-->\n"
    "</style>\n"
    "</head>\n";

TEST_F(HtmlDocumentTest, DocumentHeadIsTheDeclarationTheCharsetAndTheStyleSheetExactly) {
    const std::string doc = Header::WriteDocumentStart(CloneImage{});
    // The length is pinned on its own because the next check takes the declaration from
    // Header::DocType itself and would follow a change to that text.
    EXPECT_EQ(std::string(Header::DocType).size(), 102u);
    // rfind with position 0 can match only at the very start, so a result of 0 means the document
    // begins with this text.
    EXPECT_EQ(
        doc.rfind(std::string(Header::DocType) + "<html>" + kDocumentHead + "<body><p class=\"title\">", 0),
        0u);
    // "</body>\n" and "</html>\n" are 8 characters each, hence 16.
    EXPECT_EQ(doc.substr(doc.size() - 16), "</body>\n</html>\n");
    // The head's mso-number-format values are the four characters "\@".
    EXPECT_NE(doc.find("mso-number-format:\"\\@\";"), std::string::npos);
    // The print flag is set only while the document is written.
    EXPECT_FALSE(PrintTextMode());
}

TEST_F(HtmlDocumentTest, HeadFollowsTheLanguageFontAndEscapesIt) {
    // The font name holds a quote and both angle brackets, so an unescaped copy would differ from
    // the expected Mono&quot;&lt;x&gt;.
    SetPrintLanguageSource([] { return PrintLanguage{"Mono\"<x>", "UTF-8"}; });
    const std::string doc = Header::WriteDocumentStart(CloneImage{});
    EXPECT_NE(doc.find("p       { font-family: \"Mono&quot;&lt;x&gt;\"; font-size: 6pt;"), std::string::npos);
    SetPrintLanguageSource({});
    EXPECT_NE(Header::WriteDocumentStart(CloneImage{}).find("font-family: \"Courier New\""),
              std::string::npos);
}

TEST_F(HtmlDocumentTest, NoRegisteredScreenGivesAnEmptyBody) {
    EXPECT_EQ(Body(Header::WriteDocumentStart(CloneImage{})), "");
}

// Two kinds of repeated call meet here. HW and FP are fakes of one part, yet are called twice
// because the list asks for two passes, and both outputs stay in one block. CG asks for its second
// part through *more, and that part goes into a new container after a page break.
TEST_F(HtmlDocumentTest, LayoutOfColumnsFullBlocksPageBreaksAndPartsForASetOfScreens) {
    Add(Slot::MainInformation, "MI");
    Add(Slot::Hardware, "HW");  // two passes
    Add(Slot::ScanSetting, "SC");
    Add(Slot::FrontPanel, "FP");  // two passes
    Add(Slot::Emergency, "EM");
    Add(Slot::Marketing, "MK");
    Add(Slot::GroupAllocation, "GA");
    Add(Slot::ChannelGrid, "CG", 2);  // prints in two parts

    const std::string body = Body(Header::WriteDocumentStart(CloneImage{}));
    // Within a page, a change from a full block to a column puts <p></p> between the blocks, while
    // the second column follows the first directly. A page break closes the open block, writes the
    // footer div and ends the container; the last container gets no footer.
    EXPECT_EQ(
        body,
        "<div class=\"container\"><div class=\"full\">{MI1}<p></p>\n"
        "</div>\n<p></p>\n<div class=\"first\">{HW1}{HW2}<p></p>\n"
        "{SC1}<p></p>\n"
        "</div>\n<div class=\"second\">{FP1}{FP2}<p></p>\n"
        "{EM1}"
        "</div>\n<div class=\"footer\"></div>\n</div>\n<p></p>\n"
        "<div class=\"container\"><div class=\"first\">{MK1}"
        "</div>\n<div class=\"footer\"></div>\n</div>\n"
        "<div class=\"container\"><div class=\"full\">{GA1}"
        "</div>\n<div class=\"footer\"></div>\n</div>\n"
        "<div class=\"container\"><div class=\"full\">{CG1}</div>\n<div class=\"footer\"></div>\n</div>\n"
        "<div class=\"container\"><div class=\"full\">{CG2}</div>\n</div>\n");
    // A new screen's window is created (hidden) once, at its first call; the
    // print flag is set for every screen; windows are destroyed after their records.
    const std::vector<std::string> expected = {
        "MI+p", "MI destroyed", "HW+p",         "HW-p", "HW destroyed", "SC+p", "SC destroyed",
        "FP+p", "FP-p",         "FP destroyed", "EM+p", "EM destroyed", "MK+p", "MK destroyed",
        "GA+p", "GA destroyed", "CG+p",         "CG-p", "CG destroyed"};
    EXPECT_EQ(log, expected);
}

// The fake has one part and never sets *more, so its three calls come from the list alone. The
// numbers 1 to 3 running on across both columns, and a single "destroyed" at the end, show that
// the object and its window last until the final record.
TEST_F(HtmlDocumentTest, ScreensPrintedByTwoRecordsAreMadeOnceAndKeepTheirWindowBetween) {
    int made = 0;
    PrintScreens::Register(Slot::FiveToneCommon, [this, &made](const CloneImage&) {
        ++made;
        return std::make_unique<FakeScreen>("5T", 1, &log);
    });
    const std::string body = Body(Header::WriteDocumentStart(CloneImage{}));
    EXPECT_EQ(made, 1);
    // First page in the first column, the further pages in the second.
    EXPECT_EQ(body,
              "<div class=\"container\"><div class=\"first\">{5T1}<p></p>\n</div>\n"
              "<div class=\"second\">{5T2}{5T3}</div>\n</div>\n");
    const std::vector<std::string> expected = {"5T+p", "5T-p", "5T-p", "5T destroyed"};
    EXPECT_EQ(log, expected);
}

TEST_F(HtmlDocumentTest, HandMadeListsKeepThePageBreakAndColumnRules) {
    struct Case {
        const char* name;
        // As the expected bodies show, 0 goes to the first column, 1 to the second and 2 to a full
        // block.
        std::vector<int> kinds;  // -1: a page break record
        std::string body;
    };
    // Two breaks in a row give one footer and then an empty container, not two footers. Going from
    // the second column back to the first closes the block and adds a <p></p> before the new one,
    // as a step to a full block does.
    const std::vector<Case> cases = {
        {"two page breaks in a row",
         {-1, -1},
         "<div class=\"container\"><div class=\"footer\"></div>\n</div>\n<div class=\"container\"></div>\n"},
        {"first column to a full block",
         {0, 2},
         "<div class=\"container\"><div class=\"first\">{A1}</div>\n<p></p>\n<div class=\"full\">{B1}</div>\n"
         "</div>\n"},
        {"second column to the first",
         {1, 0},
         "<div class=\"container\"><div class=\"second\">{A1}<p></p>\n</div>\n<p></p>\n<div "
         "class=\"first\">{B1}"
         "</div>\n</div>\n"},
    };
    for (const Case& c : cases) {
        // Owns the screens while the records hold raw pointers, so it must live until WriteBody
        // returns. Growth of the vector moves the unique_ptrs but not the screens, so the pointers
        // already stored stay valid.
        std::vector<std::unique_ptr<FakeScreen>> screens;
        PrintScreenList list;
        const CloneImage image;
        list.context = &image;
        char name = 'A';
        for (const int kind : c.kinds) {
            if (kind < 0) {
                list.records.push_back({PrintKind::PageBreak, -1, nullptr, 1, true, false});
                continue;
            }
            screens.push_back(std::make_unique<FakeScreen>(std::string(1, name++), 1, nullptr));
            list.records.push_back({kind, 0, screens.back().get(), 1, true, true});
        }
        std::string out;
        // WriteBody is called directly, so the output has no head or title and is compared whole,
        // without Body().
        Header("Courier New", "UTF-8").WriteBody(out, list);
        EXPECT_EQ(out, c.body) << c.name;
    }
}

TEST_F(HtmlDocumentTest, PagingAndAdvancedCallOnlyWithTheDisplayFirmware) {
    Add(Slot::DtmfAni, "ANI");
    Add(Slot::DtmfPage, "PAGE");
    Add(Slot::Mdc1200, "MDC");
    Add(Slot::Mdc1200CallAdvanced, "ADV");

    CloneImage plain;
    plain.Fill(0);
    ASSERT_FALSE(Version::HasFeature_1_90(plain));
    // Keeps the records' order and the -1 of page breaks, so the comparisons cover sequence as
    // well as membership.
    auto ids = [](const PrintScreenList& list) {
        std::vector<int> out;
        for (const auto& r : list.records) out.push_back(r.id);
        return out;
    };
    // All four slots are registered, yet ids 10 and 24 are absent: the image decides, not the
    // registration.
    EXPECT_EQ(ids(Header::BuildScreenList(plain)), (std::vector<int>{9, -1, 22, 23}));

    CloneImage display;
    display.Fill(0);
    // These writes over the zero fill make HasFeature_1_90 true. The assertion below stops the
    // test if they no longer do, since the list would then prove nothing.
    display[0x00] = 0x01;
    display[0x01] = 0x90;
    display[0x04] = 0x00;
    display[0x05] = 0x00;
    display[0x2407] = 0x02;
    ASSERT_TRUE(Version::HasFeature_1_90(display));
    // Four slots give five screen records, so one slot can stand behind more than one record.
    EXPECT_EQ(ids(Header::BuildScreenList(display)), (std::vector<int>{9, 10, -1, 22, 23, 24}));
}

TEST_F(HtmlDocumentTest, FactoriesChooseByTheImageAndMayDecline) {
    PrintScreens::Register(Slot::KeyFunction,
                           [this](const CloneImage& image) -> std::unique_ptr<PrintableScreen> {
                               // Takes bits 4 and 5 of the byte: 0x20 gives 2 and so "KF", 0x10
                               // gives 1 and so "KFM".
                               const int productType = (image[0x2400] >> 4) & 0x03;
                               return std::make_unique<FakeScreen>(productType == 2 ? "KF" : "KFM", 1, &log);
                           });
    // A factory may return null. The build then goes on without that screen, and the expected body
    // shows no trace of it.
    PrintScreens::Register(Slot::Emergency,
                           [](const CloneImage&) { return std::unique_ptr<PrintableScreen>(); });
    CloneImage image;
    image[0x2400] = 0x20;
    EXPECT_EQ(Body(Header::WriteDocumentStart(image)),
              "<div class=\"container\"><div class=\"second\">{KF1}</div>\n"
              "</div>\n");
    image[0x2400] = 0x10;
    EXPECT_NE(Body(Header::WriteDocumentStart(image)).find("{KFM1}"), std::string::npos);
}

TEST_F(HtmlDocumentTest, CheckWordsAreTranslatedAndEscapedForEachDocument) {
    // Stale words are planted first; the build is run only for its side effect of replacing them,
    // so its result is dropped.
    PrintableScreen::SetCheckWords("x", "y");
    Header::WriteDocumentStart(CloneImage{});
    EXPECT_EQ(PrintableScreen::EnableText(), "Enable");
    EXPECT_EQ(PrintableScreen::DisableText(), "Disable");
}

TEST_F(HtmlDocumentTest, AScreenThatNeverStopsEndsTheBuildWithAnError) {
    // The fake would stop by itself after a million calls. A build without a limit of its own
    // would therefore end without an exception and fail the test instead of hanging it.
    Add(Slot::ChannelGrid, "CG", 1'000'000);
    EXPECT_THROW(Header::WriteDocumentStart(CloneImage{}), std::runtime_error);
}

}  // namespace
