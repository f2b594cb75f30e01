// The check every XML reader makes before a tree is built: elements nested
// deeper than the reader's format needs, files larger than it ever is and
// texts the toolkit would take minutes to gather are refused with words for
// the user; what the parser reads as the toolkit does (entities, comments,
// encodings) counts as the toolkit would count it.
#include <gtest/gtest.h>

#include <fstream>

#include "image/TestHost.h"
#include "profile/XmlLimits.h"

namespace {

std::string Nested(int depth, const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += inner;
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

std::string Opened(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    return text;
}

std::string Utf16Le(const std::string& ascii) {
    std::string wide = "\xFF\xFE";
    for (char c : ascii) wide += std::string{c, '\0'};
    return wide;
}

TEST(XmlLimits, ElementsDeeperThanTheLimitAreRefused) {
    const struct {
        const char* name;
        std::string text;
        bool refused;
    } cases[] = {
        {"at the limit", Nested(8), false},
        {"one level more", Nested(9), true},
        {"forty thousand levels", "<?xml version=\"1.0\"?>" + Nested(40000), true},
        {"never closed", Opened(300000), true},
        {"siblings are no levels", "<r>" + Repeated("<a><b/></a>", 1000) + "</r>", false},
        {"comments, sections and instructions are no levels",
         Nested(7, "<!-- <a><a><a> --><![CDATA[<a><a><a>]]><?pi <a><a>?><b/>"), false},
        {"an entity's markup is not expanded",
         "<!DOCTYPE a [<!ENTITY e \"<a><a><a><a><a><a><a><a><a></a></a></a></a></a></a></a></a></a>\">]>" +
             Nested(1, "&e;"),
         false},
        {"UTF-16 nested too deep", Utf16Le(Nested(9)), true},
        {"an 8-bit encoding", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>" + Nested(8, "\xC0\xE1"), false},
    };
    for (const auto& c : cases) {
        const std::string problem = XmlLimits::DepthProblem(c.text, 8);
        EXPECT_EQ(!problem.empty(), c.refused) << c.name << ": " << problem;
        if (c.refused) {
            EXPECT_NE(problem.find("deeper than 8 levels"), std::string::npos) << c.name << ": " << problem;
        }
    }
}

// The toolkit joins a text's pieces by copying the text so far for each
// piece: half a megabyte in one text, or a text of twenty thousand character
// references, takes it seconds to minutes, and is refused. Thousands of
// ordinary texts are not.
TEST(XmlLimits, TextsBeyondReasonAreRefused) {
    const struct {
        const char* name;
        std::string text;
        bool refused;
    } cases[] = {
        {"half a megabyte in one text", "<a>" + std::string(512 * 1024, 'x') + "</a>", true},
        {"twenty thousand character references", "<a>" + Repeated("&#120;", 20000) + "</a>", true},
        {"four thousand texts of 200 characters",
         "<L>" + Repeated("<RID_1><base>" + std::string(100, 'x') + "&#10;\n" + std::string(98, 'y') +
                              "</base></RID_1>",
                          4000) +
             "</L>",
         false},
    };
    for (const auto& c : cases) {
        const std::string problem = XmlLimits::DepthProblem(c.text, 8);
        EXPECT_EQ(!problem.empty(), c.refused) << c.name << ": " << problem;
        if (c.refused) {
            EXPECT_EQ(problem, "Its texts are longer than such a file ever holds.") << c.name;
        }
    }
}

TEST(XmlLimits, TextThatIsNotWellFormedIsSaidInTheParsersWords) {
    EXPECT_EQ(XmlLimits::DepthProblem("<a><b></a>", 8), "XML parsing error: 'mismatched tag' at line 1");
    EXPECT_EQ(XmlLimits::DepthProblem("", 8), "XML parsing error: 'no element found' at line 1");
    // A byte the declared encoding lacks.
    EXPECT_NE(XmlLimits::DepthProblem("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x81</a>", 8), "");
}

TEST(XmlLimits, FilesAreReadOnlyWithinTheLimits) {
    TempDir dir;
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir.path() / name, std::ios::binary) << text;
        return dir.path() / name;
    };
    const XmlLimits::Limits limits{1000, 8};
    const XmlLimits::Checked sound = XmlLimits::ReadChecked(write("sound.xml", Nested(8)), limits);
    EXPECT_TRUE(sound.opened && sound.ok) << sound.problem;
    EXPECT_EQ(sound.text, Nested(8));
    const XmlLimits::Checked large =
        XmlLimits::ReadChecked(write("large.xml", "<a>" + std::string(1000, ' ') + "</a>"), limits);
    EXPECT_TRUE(large.opened);
    EXPECT_FALSE(large.ok);
    EXPECT_EQ(large.problem, "The file is larger than 1000 bytes.");
    const XmlLimits::Checked deep = XmlLimits::ReadChecked(write("deep.xml", Nested(9)), limits);
    EXPECT_TRUE(deep.opened);
    EXPECT_FALSE(deep.ok);
    const XmlLimits::Checked missing = XmlLimits::ReadChecked(dir.path() / "missing.xml", limits);
    EXPECT_FALSE(missing.opened);
    EXPECT_FALSE(missing.ok);
}

}  // namespace
