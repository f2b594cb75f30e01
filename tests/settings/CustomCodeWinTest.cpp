// The custom code grid: double clicks and keys switch functions, OK writes
// their bits, Cancel leaves the block.
#include "SettingsWinFixture.h"
#include "settings/CustomCode.h"
#include "ui/GridControl.h"
#include "ui/GridText.h"

using namespace SettingsTest;

namespace {

struct CustomCodeWin : ::testing::Test {
    TestFrame frame;
    wxUIActionSimulator sim;
    CustomCode::Block block{};
    CustomCodeEditDlg* dialog = nullptr;

    void SetUp() override {
        dialog = new CustomCodeEditDlg(frame.frame, block);
        ShowAndWaitMapped(dialog);
        Settle();
    }
    void TearDown() override {
        dialog->Destroy();
        Settle();
    }
    // Double-clicks the middle of a cell.
    void DoubleClick(int row, int col) {
        GridControl* grid = dialog->Grid();
        grid->MakeCellVisible(row, col);
        Settle();
        const wxRect cell = grid->CellToRect(row, col);
        const wxPoint centre =
            grid->CalcScrolledPosition(cell.GetPosition()) + wxPoint(cell.width / 2, cell.height / 2);
        sim.MouseMove(grid->GetGridWindow()->ClientToScreen(centre));
        Settle();
        sim.MouseDblClick();
        Settle();
    }
    void Press(int key) {
        sim.Char(key);
        Settle();
    }
};

}  // namespace

TEST_F(CustomCodeWin, FunctionsSwitchAndOkWritesTheirBits) {
    using namespace CustomCode;
    EXPECT_EQ(CellText(*dialog->Grid(), 0, 0), "function-1");
    EXPECT_EQ(CellText(*dialog->Grid(), 0, 2), "function-33");
    EXPECT_EQ(CellText(*dialog->Grid(), 0, 1), CustomCodeEditDlg::OffText);

    DoubleClick(0, 1);  // function 1 by its flag
    DoubleClick(0, 2);  // function 33 by its label
    ASSERT_TRUE(Focus(dialog->Grid()));
    dialog->Grid()->SetRow(5);
    dialog->Grid()->SetCol(15);  // function 230
    Press(WXK_SPACE);
    Press(WXK_RETURN);  // and back off: Enter switches, it never confirms
    Press(WXK_RETURN);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(dialog->FlagOn(0));
    EXPECT_TRUE(dialog->FlagOn(32));
    EXPECT_TRUE(dialog->FlagOn(229));

    const wxRect ok = dialog->FindWindow(CustomCodeEditDlg::IDC_OK)->GetScreenRect();
    sim.MouseMove(ok.GetPosition() + wxPoint(ok.width / 2, ok.height / 2));
    Settle();
    sim.MouseClick();
    Settle();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    Block expected{};
    expected[0] = 0x01;   // function 1: bit 0 of value 0
    expected[8] = 0x01;   // function 33: bit 0 of value 8
    expected[57] = 0x02;  // function 230: bit 1 of value 57
    EXPECT_EQ(block, expected);
}

// A block of any values: OK without a switch leaves every bit, one switch
// changes one bit and keeps the upper four bits of every value.
struct CustomCodeAnyBlockWin : CustomCodeWin {
    void SetUp() override {
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 37 + 11);
        original = block;
        CustomCodeWin::SetUp();
    }
    void ClickOk() {
        const wxRect ok = dialog->FindWindow(CustomCodeEditDlg::IDC_OK)->GetScreenRect();
        sim.MouseMove(ok.GetPosition() + wxPoint(ok.width / 2, ok.height / 2));
        Settle();
        sim.MouseClick();
        Settle();
    }
    CustomCode::Block original{};
};

TEST_F(CustomCodeAnyBlockWin, OkChangesOnlyTheSwitchedBit) {
    for (int f = 0; f < CustomCode::Functions; ++f) EXPECT_EQ(dialog->FlagOn(f), CustomCode::IsOn(block, f)) << f;
    ClickOk();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(block, original);

    dialog->Show();
    Settle();
    DoubleClick(7, 3);  // function 40: bit 3 of value 9
    ClickOk();
    CustomCode::Block expected = original;
    expected[9] ^= 0x08;
    EXPECT_EQ(block, expected);
}

TEST_F(CustomCodeWin, CancelLeavesTheBlock) {
    DoubleClick(3, 1);
    EXPECT_TRUE(dialog->FlagOn(3));
    Press(WXK_ESCAPE);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(block, CustomCode::Block{});
}
