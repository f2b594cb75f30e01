// Cell text is drawn by our own layout with cached extents, straight through
// the DC's graphics context; it must put every pixel where the grid's own
// layout puts it, in the DC's colour.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "ui/GridControl.h"

namespace {

wxImage Render(const wxFont& font, const wxColour& colour, const std::function<void(wxDC&, const wxRect&)>& draw) {
    wxBitmap bitmap(120, 60, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    draw(dc, wxRect(10, 5, 90, 48));
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool SamePixels(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

}  // namespace

TEST(GridCellText, DrawsExactlyAsTheGridsOwnLayout) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* grid = new GridControl(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 100));
    const wxString texts[] = {"", "145.12500", "OFF", "two\nlines", "trailing\n", "\nleading",
                              "a\n\nb", "much too long a text for the cell it is drawn in"};
    const int aligns[] = {wxALIGN_LEFT, wxALIGN_CENTRE, wxALIGN_RIGHT};
    const int valigns[] = {wxALIGN_TOP, wxALIGN_CENTRE, wxALIGN_BOTTOM};
    // Fonts taken in turn: an extent kept for one font must never be used
    // for the other.
    const wxFont fonts[] = {wxFont(wxFontInfo(9).FaceName("Sans")),
                            wxFont(wxFontInfo(14).FaceName("Sans").Bold())};
    // And in the colour set for each: header and selected cells have their own.
    const wxColour colours[] = {*wxBLACK, wxColour(0x20, 0x50, 0xC0)};
    for (const wxString& text : texts)
        for (int h : aligns)
            for (int v : valigns)
                for (int pass = 0; pass < 2; ++pass)  // the second pass draws from the cache
                    for (int f = 0; f < 2; ++f) {
                        SCOPED_TRACE(text + wxString::Format(" h=%d v=%d pass=%d font=%d", h, v, pass, f));
                        const wxImage theirs = Render(fonts[f], colours[f], [&](wxDC& dc, const wxRect& r) {
                            grid->DrawTextRectangle(dc, text, r, h, v);
                        });
                        const wxImage ours = Render(
                            fonts[f], colours[f], [&](wxDC& dc, const wxRect& r) { DrawGridCellText(dc, text, r, h, v); });
                        EXPECT_TRUE(SamePixels(theirs, ours));
                    }
    frame->Destroy();
}
