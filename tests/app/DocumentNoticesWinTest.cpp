// What each kind of document notice does to the channel grid of the main
// window: only a notice that names the whole image (or the modes) builds the
// grid again, once; a save or a file name change leaves it, and one
// channel's change shows that channel's row again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "MainFrameFixture.h"
#include "app/MainFrame.h"
#include "app/MainPaneView.h"
#include "channel/ChannelGrid.h"
#include "channel/ChannelGridCells.h"
#include "image/ItemMap.h"
#include "image/Model.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"

namespace {

namespace Col = ChannelGridCells::Col;

class DocumentNoticesTest : public MainFrameFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        ShowFrame(wxSize(1200, 800));
        ASSERT_NE(Pane(), nullptr);
    }
    ChannelList* Pane() const { return dynamic_cast<ChannelList*>(frame->MainView()->ActivePane()); }
    // The first data row that shows a channel.
    int FirstChannelRow() const {
        for (int row = ChannelGridCells::FixedRows;
             row < ChannelGridCells::FixedRows + ChannelGridCells::RowsPerGroup; ++row)
            if (Pane()->ChannelOfRow(row) >= 0) return row;
        return -1;
    }
};

TEST_F(DocumentNoticesTest, OnlyANoticeOfTheWholeImageOrTheModesBuildsTheChannelGridAgain) {
    using C = DocumentChange;
    ImageDocument& doc = frame->Document();
    // A file of the user's own, so that Save writes without asking.
    const auto file = (dir.path() / "own.PDX").string();
    {
        const auto source = program / Model::VariantTable[0].fileName;
        std::filesystem::copy_file(source, file);
    }
    ASSERT_EQ(doc.LoadFile(file, false), 1);
    RealInput::Settle();

    const int row = FirstChannelRow();
    ASSERT_GE(row, 0);
    const int channel = Pane()->ChannelOfRow(row);
    struct Case {
        const char* name;
        std::function<void()> notice;
        int builds;
    };
    const Case cases[] = {
        {"save", [&] { EXPECT_TRUE(doc.OnFileSave()); }, 0},
        {"file name cleared", [&] { doc.ClearPath(); }, 0},
        {"signalling data", [&] { doc.Changed(C::SignallingData); }, 0},
        {"one channel",
         [&] {
             ItemMap::WriteChannelName(doc.EditImage(), channel, "NOTICED");
             doc.ChannelChanged(channel);
             EXPECT_EQ(CellText(*Pane()->Grid(), row, Col::Tag),
                       ItemMap::ReadChannelName(doc.Image(), channel))
                 << "the edited channel's row shows its new name";
         },
         0},
        {"modes", [&] { doc.Changed(C::Modes); }, 1},
        {"new image", [&] { doc.ReplaceImage(doc.Image()); }, 1},
    };
    for (const auto& c : cases) {
        const int before = Pane()->Builds();
        c.notice();
        RealInput::Settle();
        EXPECT_EQ(Pane()->Builds() - before, c.builds) << c.name;
    }
}

}  // namespace
