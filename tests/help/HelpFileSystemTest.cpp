/*
 * Checks how a help page's character set is found and passed on. The scan of the page text is
 * tried alone on short literal pages, then whole pages are opened from the fixture help file by
 * their topic URL. The file system has to be installed before such a URL is opened. For each page
 * opened, the MIME type, the toolkit's own reading of the bytes and the decoded text must agree.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlpars.h>
#include <wx/strconv.h>

#include <memory>

#include "BuildPaths.h"
#include "help/HelpFileSystem.h"

namespace {

TEST(HelpPage, DeclaredCharsetIsReadFromTheHeadOnly) {
    const struct {
        const char* page;
        const char* charset;
    } cases[] = {
        {R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"></head>)",
         "utf-8"},
        {R"(<HTML><HEAD><META HTTP-EQUIV="content-type" CONTENT="text/html; CHARSET=Shift_JIS">)",
         "shift_jis"},
        {R"(<html><head><meta charset="windows-1251"><title>x</title></head>)", "windows-1251"},
        {R"(<html><head><meta charset='iso-8859-2'>)", "iso-8859-2"},
        // Words of the page are not a declaration, nor is what cannot name a set.
        {R"(<html><head><title>x</title></head><body>charset=utf-8</body>)", ""},
        {R"(<html><body><p>set charset=koi8-r here</p>)", ""},
        {R"(<html><head><meta content="text/html; charset=<script>"></head>)", ""},
        {"", ""},
    };
    // The comparison is exact, so a name must come back in lower case: CHARSET=Shift_JIS gives
    // "shift_jis". No usable declaration gives an empty string, not a default set.
    for (const auto& c : cases) EXPECT_EQ(Help::DeclaredCharset(c.page), c.charset) << c.page;
}

// A page is typed with the set its head names, the one the HTML window would
// otherwise look for in the page itself, and reads as the same text in it.
TEST(HelpPage, TypedWithTheCharsetTheToolkitWouldFind) {
    Help::InstallFileSystem();
    const struct {
        const char* topic;
        const char* type;
        const wchar_t* text;
    } cases[] = {
        {"pardex\\Help\\GETSTARTED.htm", "text/html; charset=utf-8",
         L"read the radio: \u00abcaf\u00e9\u00bb."},
        {"pardex\\Main\\ZoneInfo\\ZoneInfo_TAG.htm", "text/html; charset=windows-1252",
         L"names the group (\u00abcaf\u00e9\u00bb)."},
        {"pardex\\Dialog621.htm", "text/html", L"The whole dialog 621."},
    };
    wxFileSystem fs;
    for (const auto& c : cases) {
        std::unique_ptr<wxFSFile> file(fs.OpenFile(Help::TopicUrl({BuildPaths::HelpFixture(), c.topic})));
        ASSERT_TRUE(file) << c.topic;
        EXPECT_EQ(file->GetMimeType(), c.type) << c.topic;
        wxInputStream* in = file->GetStream();
        std::string bytes(in->GetSize(), '\0');
        in->Read(bytes.data(), bytes.size());
        const wxString type = file->GetMimeType();
        // AfterLast returns the whole string when it finds no '=', so a plain "text/html" needs
        // the test first to give an empty charset.
        const wxString charset = type.Contains("charset=") ? type.AfterLast('=') : wxString();
        // The final false ignores case. For Dialog621.htm both sides must be empty.
        EXPECT_TRUE(charset.IsSameAs(
            wxHtmlParser::ExtractCharsetInformation(wxString(bytes.data(), wxConvISO8859_1)), false))
            << c.topic;
        // ISO-8859-1 gives a character for each byte, so it serves where no set is named.
        const wxString text = charset.empty() ? wxString(bytes.data(), wxConvISO8859_1)
                                              : wxString(bytes.data(), wxCSConv(charset));
        EXPECT_NE(text.find(c.text), wxString::npos) << c.topic << ": " << text.utf8_string();
    }
}

}  // namespace
