// The kept text extents that the grids, the help view and the printer's
// surface share: a text is measured again exactly when its font, the
// surface's scale or the text differ from what was kept.
#include <gtest/gtest.h>
#include <wx/font.h>

#include "ui/TextExtentMemo.h"

namespace {

struct Counting {
    int measured = 0;
    int Get(TextExtentMemo& memo, const wxFont& font, double scale, const wxString& text) {
        return memo
            .Get(font, scale, text,
                 [&](TextExtentMemo::Extent& fresh) {
                     ++measured;
                     fresh.width = measured;
                 })
            .width;
    }
};

TEST(TextExtentMemo, MeasuresAgainOnlyForAnotherFontScaleOrText) {
    TextExtentMemo memo;
    Counting count;
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
    ASSERT_EQ(count.Get(memo, font, 1.0, "Channel"), 1);

    struct Case {
        const char* what;
        wxFont font;
        double scale;
        wxString text;
        bool measured;
    };
    const Case cases[] = {
        {"the same font and text", font, 1.0, "Channel", false},
        {"an equal font made apart", wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)), 1.0, "Channel", false},
        {"bold", font.Bold(), 1.0, "Channel", true},
        {"another scale", font, 2.0, "Channel", true},
        {"another text", font, 1.0, "Channel ", true},
        {"the first font again", font, 1.0, "Channel", false},
    };
    for (const Case& c : cases) {
        const int before = count.measured;
        count.Get(memo, c.font, c.scale, c.text);
        EXPECT_EQ(count.measured != before, c.measured) << c.what;
    }

    // The font last measured, changed afterwards through the caller's only
    // handle to it, is another font.
    wxFont changing(wxFontInfo(11));
    count.Get(memo, changing, 1.0, "Channel");
    changing.SetPointSize(15);
    const int before = count.measured;
    count.Get(memo, changing, 1.0, "Channel");
    EXPECT_EQ(count.measured, before + 1);
}

TEST(TextExtentMemo, StartsOverWhenFullAndWhenCleared) {
    TextExtentMemo memo(2);
    Counting count;
    const wxFont font(wxFontInfo(10));
    count.Get(memo, font, 1.0, "a");
    count.Get(memo, font, 1.0, "b");
    EXPECT_EQ(count.Get(memo, font, 1.0, "a"), 1);  // kept
    count.Get(memo, font, 1.0, "c");                 // full: starts over
    EXPECT_EQ(count.Get(memo, font, 1.0, "a"), 4);
    memo.Clear();
    EXPECT_EQ(count.Get(memo, font, 1.0, "a"), 5);
}

}  // namespace
