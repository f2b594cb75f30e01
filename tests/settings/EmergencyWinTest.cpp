// The Emergency dialog on the default data file, driven by keys and clicks:
// OK changes exactly the chosen bytes, the silent mode leaves what it
// blanks, "PRI CH" without a priority channel warns (a real message box,
// drawn, closed by Enter) and falls back, a second OK changes nothing,
// Cancel leaves the document.
#include <gdk/gdk.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "SettingsWinFixture.h"
#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "settings/Emergency.h"

using namespace SettingsTest;

namespace {

using Page = EmergencyDlg;

// The text a message box shows.
std::string FindMessageText(const wxWindow& window) {
    for (const wxWindow* child : window.GetChildren()) {
        if (auto* label = dynamic_cast<const wxStaticText*>(child); label && !label->GetLabel().empty())
            return label->GetLabel().utf8_string();
        if (std::string text = FindMessageText(*child); !text.empty()) return text;
    }
    return {};
}

// Of the screen's pixels in `rect` as the X server has them: the share that
// is black, and the share in the colour of `face`.
std::pair<double, double> Shades(const wxRect& rect, const wxColour& face) {
    GdkPixbuf* shot =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width, rect.height);
    if (!shot) return {1.0, 0.0};
    const int channels = gdk_pixbuf_get_n_channels(shot), stride = gdk_pixbuf_get_rowstride(shot);
    const guchar* pixels = gdk_pixbuf_get_pixels(shot);
    long black = 0, same = 0;
    const long all = static_cast<long>(rect.width) * rect.height;
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            const guchar* p = pixels + y * stride + x * channels;
            if (p[0] < 40 && p[1] < 40 && p[2] < 40) ++black;
            if (std::abs(p[0] - face.Red()) < 12 && std::abs(p[1] - face.Green()) < 12 &&
                std::abs(p[2] - face.Blue()) < 12)
                ++same;
        }
    g_object_unref(shot);
    return {static_cast<double>(black) / all, static_cast<double>(same) / all};
}

struct EmergencyWin : SettingsWin {
    EmergencyWin() {
        ItemMap::WriteBit(ItemMap::ChannelBitmapItem::InUseBitmap, document, 1,
                          0);                         // position 2 of group 1 in use
        ItemMap::SetPriorityChannel(document, 0, 0);  // the keys pass "PRI CH" on their way
    }
    void OpenDialog() { Open(&EmergencyDlg::MakeDialog); }
    std::uint8_t At(std::size_t offset) const { return document[CloneImage::BlockOffset(8, offset)]; }
};

}  // namespace

TEST_F(EmergencyWin, SelectChannelWritesTheChosenPosition) {
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), "Emergency");
    Pick(Page::IDC_EMERGENCY_CHANNEL, "Select CH");
    auto* channel = wxDynamicCast(Control(Page::IDC_SELECT_CHANNEL), wxChoice);
    ASSERT_TRUE(channel->IsEnabled());
    Pick(Page::IDC_SELECT_CHANNEL, channel->GetString(1));
    Pick(Page::IDC_KEY_HOLD_TIME, "3 sec");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(At(0x1B0) & 0x07, 3);
    EXPECT_EQ(Diff(before, document), (Changes{{CloneImage::BlockOffset(8, 0x1B0), static_cast<std::uint8_t>((before[CloneImage::BlockOffset(8, 0x1B0)] & 0xF8) | 3)},
                                               {CloneImage::BlockOffset(8, 0x1B2), 1},
                                               {CloneImage::BlockOffset(8, 0x1B3), 30}}));

    OpenDialog();
    EXPECT_EQ(wxDynamicCast(Control(Page::IDC_SELECT_CHANNEL), wxChoice)->GetSelection(), 1);
    ExpectOkChangesNothing();
}

TEST_F(EmergencyWin, SilentModeBlanksTheDependentBoxesAndOkLeavesThem) {
    OpenDialog();
    Pick(Page::IDC_SILENT_MODE, "Enable");
    for (int id : {Page::IDC_KEY_INHIBIT, Page::IDC_LED, Page::IDC_LED_COLOR, Page::IDC_ALERT})
        EXPECT_EQ(wxDynamicCast(Control(id), wxChoice)->GetSelection(), wxNOT_FOUND) << id;
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    const std::size_t silent = CloneImage::BlockOffset(8, 0x1B7);
    EXPECT_EQ(Diff(before, document), (Changes{{silent, static_cast<std::uint8_t>(before[silent] | 0x80)}}));
}

TEST_F(EmergencyWin, PriChWithoutAPriorityChannelWarnsAndFallsBack) {
    for (std::size_t g = 0; g < 16; ++g) document[0x220 + g] = 0xFF;
    OpenDialog();
    auto* revert = wxDynamicCast(Control(Page::IDC_REVERT), wxChoice);
    ASSERT_EQ(revert->GetString(1), "PRI CH");
    ASSERT_TRUE(Focus(revert));
    Key(WXK_DOWN);  // from "Start CH" to "PRI CH"
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last().text, "No Priority CH!");
    EXPECT_EQ(wxDynamicCast(Control(Page::IDC_REVERT), wxChoice)->GetStringSelection(), "Start CH");
    ClickOk();
    const CloneImage before = document;
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(Diff(before, document), Changes{});
}

TEST_F(EmergencyWin, CancelLeavesTheDocument) {
    const CloneImage before = document;
    OpenDialog();
    Pick(Page::IDC_LED, "ON");
    Pick(Page::IDC_LED_COLOR, "Orange");
    Pick(Page::IDC_LONE_WORKER, "30 min");
    Type(Page::IDC_DTMF_CODE, "123");
    ExpectCancelLeaves(before);
}

// The real message box under the window manager, reached by the keys in
// the closed list and by the mouse through the opened list: it comes up
// drawn (its face and its text, not a black box), a real Enter closes it,
// and the choice falls back.
TEST_F(EmergencyWin, NoPriorityChannelBoxIsDrawnAndEnterClosesIt) {
    for (std::size_t g = 0; g < 16; ++g) document[0x220 + g] = 0xFF;
    WxMessageService real;
    ScopedMessageService shown(real);
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "keys");
        OpenDialog();
        auto* revert = wxDynamicCast(Control(Page::IDC_REVERT), wxChoice);
        ASSERT_EQ(revert->GetString(1), "PRI CH");
        ASSERT_EQ(revert->GetStringSelection(), "Start CH");
        std::string text;
        double black = 1, face = 0;
        bool closed = false;
        const auto watch = RealInput::WhenModal<wxDialog>(
            [&](wxDialog& box) {
                if (!RealInput::WaitFor([&] { return box.IsShownOnScreen(); })) return;
                RealInput::Settle(400);
                text = FindMessageText(box);
                const wxRect client(box.ClientToScreen(wxPoint(0, 0)), box.GetClientSize());
                std::tie(black, face) = Shades(client, box.GetBackgroundColour());
                wxUIActionSimulator().Char(WXK_RETURN);
                closed = RealInput::WaitFor([&] { return !box.IsModal(); });
                if (!closed) box.EndModal(wxID_OK);
            });
        if (mouse) {
            Click(revert);  // opens the list on "Start CH"
            RealInput::Settle(400);
            Key(WXK_DOWN);  // to "PRI CH"
            Key(WXK_RETURN);
        } else {
            ASSERT_TRUE(Focus(revert));
            Key(WXK_DOWN);  // from "Start CH" to "PRI CH"
        }
        ASSERT_TRUE(RealInput::WaitFor([&] { return closed; }, 6000)) << "no message box, or Enter left it open";
        EXPECT_EQ(text, "No Priority CH!");
        EXPECT_LT(black, 0.05) << "the box is drawn black";
        EXPECT_GT(face, 0.5) << "the box shows little of its face";
        EXPECT_EQ(revert->GetStringSelection(), "Start CH");
        ClickOk();
        const CloneImage before = document;
        ASSERT_EQ(Finish(), wxID_OK);
        EXPECT_EQ(Diff(before, document), Changes{});
    }
}
