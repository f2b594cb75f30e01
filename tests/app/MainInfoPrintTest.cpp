// The main information as the printed document shows it.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "app/MainInfoDlg.h"
#include "app/MainInfoPrint.h"
#include "image/TestHost.h"

namespace {

// Renders an image's main information to HTML in one call and compares the result, either as a
// whole table or by searching for a row. Every rendering also checks that no further page is
// announced. The tests set single image bytes first, since those decide the texts and whether the
// destination row appears.
std::string Form(const CloneImage& image) {
    MainInfoPrint screen(image);
    std::string out;
    bool more = false;
    screen.GetHtml(out, &image, &more, true);
    EXPECT_FALSE(more);
    return out;
}

TEST(MainInfoPrint, OneRowPerCaptionWithThePanesTexts) {
    TestHost host;
    CloneImage image = Fixtures::VariantImage(4);
    // The six bytes give the serial number: 0x041A becomes "4Q", 0x3D splits into the digit 3 and
    // the letter Q for 13, and the last three print as hex, "120034".
    image[0x250C] = 0x04;
    image[0x250D] = 0x1A;
    image[0x250E] = 0x3D;
    image[0x250F] = 0x12;
    image[0x2510] = 0x00;
    image[0x2511] = 0x34;
    image[0x2505] = 1;  // wide band permitted: no destination for variant byte 0xFF
    image[0x003] = 0;
    // Only the serial number is spelled out; the other values come from the functions the pane
    // uses, so this comparison pins captions, row order and markup.
    const std::string expected =
        "<table width=\"100%\"><colgroup span=\"2\"></colgroup>\n"
        "<tr><th colspan=\"2\">[Main Information]</th>\n</tr>\n"
        "<tr><td>Serial No.:</td>\n<td>4Q 3Q120034</td>\n</tr>\n"
        "<tr><td>Freq. Band:</td>\n<td>" +
        MainInfo::BandText(image) +
        "</td>\n</tr>\n"
        "<tr><td>Product Type:</td>\n<td>" +
        MainInfo::ProductTypeText(image) +
        "</td>\n</tr>\n"
        "<tr><td>FW Version:</td>\n<td>" +
        MainInfo::FirmwareText(image) +
        "</td>\n</tr>\n"
        "<tr><td>Radio Channel:</td>\n<td>" +
        MainInfo::ChannelText(image) +
        "</td>\n</tr>\n"
        "</table>\n";
    EXPECT_EQ(Form(image), expected);
}

TEST(MainInfoPrint, DestinationPrintsWhenThePaneShowsIt) {
    TestHost host;
    CloneImage image = Fixtures::VariantImage(4);
    image[0x003] = 1;
    image[0x2505] = 0;  // "LTR / USA"
    EXPECT_NE(Form(image).find("<tr><td>Destination:</td>\n<td>LTR / USA</td>\n</tr>\n"), std::string::npos);
    image[0x2505] = 1;
    image[0x003] = 2;  // shown for variants other than 0 and 1
    EXPECT_NE(Form(image).find("<td>Destination:</td>\n<td>AUS</td>"), std::string::npos);
    // The bare word is searched, so a leftover caption without a value would fail too.
    image[0x003] = 1;
    EXPECT_EQ(Form(image).find("Destination"), std::string::npos);
}

}  // namespace
