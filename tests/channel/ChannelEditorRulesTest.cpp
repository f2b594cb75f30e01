// The channel editor's value rules: what each control shows and offers, what
// a change writes, and which controls are shown and enabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupAllocationFixture.h"
#include "channel/ChannelEditorRules.h"
#include "channel/ChannelInfoDlgRoutines.h"
#include "image/Frequency.h"
#include "image/ItemsChannel.h"
#include "image/Model.h"
#include "image/TestHost.h"

using namespace ChannelEditor;

namespace {

// Checks the editor's rules without any window: a test puts raw values into a clone image, calls a
// rule function with a control id, and compares the image or the returned control plan afterwards.
// Changes go through the Apply, Leave and Step functions, and what a control shows comes back
// through ComboValue, EditText, CheckValue and PlanControlStates. The fixture builds a new image
// for each test, but the rows of a case table share that image, so their order can matter. Channel
// indices count from 0, so index 3 is channel 4, and -1 stands for no channel.
constexpr int kChannel = 3;

// Gives each test a host that collects messages and an image whose test channel starts from known
// values: fields zeroed, receive at 150 MHz and transmit at 151 MHz. The two frequencies differ on
// purpose, so a test can tell when one side was copied over the other.
struct Editor : ::testing::Test {
    TestHost host;
    CloneImage image = GroupFixture::MakeImage();

    void SetUp() override {
        // Zeroing comes first because it also wipes fields that the later calls fill. The
        // reference types must be set before the frequencies too, since the stored PLL words
        // depend on the reference in use.
        for (const auto& item : ItemMap::ChannelItems) ItemMap::WriteChannelField(item, image, kChannel, 0);
        ItemMap::SetChannelRxPllRefType(image, kChannel, 0);
        ItemMap::SetChannelTxPllRefType(image, kChannel, 0);
        // With an offset of 0, a receive edit that also fills the transmit side gives both the
        // same frequency.
        ItemMap::SetSignMagnitude(image, 0);
        ASSERT_TRUE(Channel::SetRxFrequency(image, kChannel, 150.0));
        ASSERT_TRUE(Channel::SetTxFrequency(image, kChannel, 151.0));
        // Anything reported during the setup is dropped, so a test that looks at messages sees
        // only its own.
        host.messages.clear();
    }
    // Collects the row texts a combo offers for the image as it is now. Rows carrying the
    // ItemListEnd value are left out, so the expected lists hold real choices only.
    std::vector<std::string> Texts(int id, int channel = kChannel) const {
        std::vector<std::string> texts;
        for (const auto& row : ComboRows(image, channel, id))
            if (row.value != ItemListEnd) texts.emplace_back(row.text);
        return texts;
    }
    // Reads the raw field by its index in ChannelItems, past the editor's rules. A test can so
    // check where a change landed and not only what the editor shows for it.
    std::uint32_t Item(int item) const {
        return ItemMap::ReadChannelField(ItemMap::ChannelItems[item], image, kChannel);
    }
    // Writes the raw field with none of the side effects ApplyComboChange may have, which lets a
    // test set up one condition alone.
    void SetItem(int item, std::uint32_t value) {
        ItemMap::WriteChannelField(ItemMap::ChannelItems[item], image, kChannel, value);
    }
};

}  // namespace

// A value of -1 is what a combo without a selection gives. Comparing the whole image after each
// control catches a stray write to any field, not just to the control's own.
TEST_F(Editor, ASelectionThatMatchesNoRowWritesNothing) {
    const CloneImage before = image;
    for (const auto& pair : ChannelTables::ChannelInfoControlLists) {
        EXPECT_FALSE(ApplyComboChange(image, kChannel, pair.controlId, -1)) << pair.controlId;
        EXPECT_EQ(image, before) << pair.controlId;
    }
}

TEST_F(Editor, NoChannelShowsNothingAndWritesNothing) {
    const CloneImage before = image;
    EXPECT_EQ(ComboValue(image, -1, Id::Bandwidth), -1);
    EXPECT_EQ(EditText(image, -1, Id::RxFrequency), "");
    EXPECT_FALSE(ApplyComboChange(image, -1, Id::Bandwidth, 0));
    EXPECT_EQ(LeaveFrequency(image, -1, Id::RxFrequency, "150", ""), Leave::Unchanged);
    EXPECT_EQ(image, before);
    // The plan is still built without a channel; it must blank the controls rather than leave the
    // previous channel's values standing.
    const auto plan = PlanControlStates(image, -1, 0);
    for (const auto& [id, state] : plan) {
        // The channel combo is the way back to a channel, so it is exempt from the clearing and
        // must stay enabled, as checked at the end.
        if (id == Id::ChannelCombo) continue;
        const bool controlOfPane =
            id >= 2000 || id == Id::Tag || id == Id::RxFrequency || id == Id::DecodeSubAudio;
        // A hidden control may keep its content, so only shown ones have to be cleared.
        if (controlOfPane && state.shown) {
            EXPECT_TRUE(state.cleared) << id;
        }
    }
    EXPECT_TRUE(plan.at(Id::ChannelCombo).enabled);
}

TEST_F(Editor, FlatAfTxKeepsTheDsubAfFieldUnlessTheRowSetsIt) {
    // The first two rows differ only in the third firmware byte, 0x03 against 0x02, which pins the
    // point where the combined form begins for product type 0. The third row shows that product
    // type 2 with 0x90 as second byte does not use it.
    struct Case {
        int productType;
        std::uint32_t fw[4];
        bool combined;
    } cases[] = {
        {0, {0x01, 0x13, 0x03, 0x00}, true},
        {0, {0x01, 0x13, 0x02, 0x00}, false},
        {2, {0x01, 0x90, 0x00, 0x00}, false},
    };
    for (const Case& c : cases) {
        ItemMap::SetProductType(image, static_cast<std::uint32_t>(c.productType));
        RadioFixture::SetFirmware(image, c.fw[0], c.fw[1], c.fw[2], c.fw[3]);
        // Stops the test if the firmware does not select the expected form, because the values
        // below would then be checked against the wrong branch.
        ASSERT_EQ(FlatAfTxCombined(image), c.combined);
        // Item 39 holds the D-SUB AF field and item 29 the flat setting. With 2 and 0 stored, the
        // combined form shows 4, a value of its own, while the plain form looks at item 29 alone
        // and shows 0.
        SetItem(39, 2);
        SetItem(29, 0);
        EXPECT_EQ(ComboValue(image, kChannel, Id::TxFlatAf), c.combined ? 4 : 0);
        EXPECT_TRUE(ApplyComboChange(image, kChannel, Id::TxFlatAf, 1));
        EXPECT_EQ(Item(29), 1u);
        EXPECT_EQ(Item(39), 2u) << "the D-SUB AF field stays";
        // Going back to 0 matters as much as setting 1: neither direction may reset the 2 in item
        // 39.
        EXPECT_TRUE(ApplyComboChange(image, kChannel, Id::TxFlatAf, 0));
        EXPECT_EQ(Item(29), 0u);
        EXPECT_EQ(Item(39), 2u);
    }
    // Runs after the loop, so it sees the last row's radio, product type 2, where the combined
    // form is off.
    EXPECT_EQ(Texts(Id::TxFlatAf), (std::vector<std::string>{"Normal", "Flat"}));
}

TEST_F(Editor, ChannelOneCannotBeMadeUnused) {
    // Status 1 means unused. The call for index 0 has to report false and leave the channel's bit
    // at 0, which means used.
    EXPECT_FALSE(ApplyComboChange(image, 0, Id::Status, 1));
    EXPECT_EQ(ItemMap::ReadBit(image, 0), 0);
    EXPECT_TRUE(ApplyComboChange(image, kChannel, Id::Status, 1));
    EXPECT_EQ(ComboValue(image, kChannel, Id::Status), 1);

    // An unused channel keeps its Status combo enabled, or the user could never bring it back. The
    // other listed controls are disabled until Status returns to 0.
    const auto plan = PlanControlStates(image, kChannel, 0);
    EXPECT_TRUE(plan.at(Id::Status).enabled);
    for (int id : {Id::Bandwidth, Id::Tag, Id::RxFrequency, Id::DecodeSubAudio, Id::RxPowerSave, Id::SqlLevel,
                   Id::AniMonitor, Id::ClockShiftOption, Id::PowerLow})
        EXPECT_FALSE(plan.at(id).enabled) << id;
    ApplyComboChange(image, kChannel, Id::Status, 0);
    EXPECT_TRUE(PlanControlStates(image, kChannel, 0).at(Id::SqlLevel).enabled);
}

TEST_F(Editor, FrequencyTextsAreLimitedSnappedAndStored) {
    // The rows run in order on one image, and each expects the frequencies left by the row before.
    // Storing 145.5 on the receive side also moves transmit from 151 to 145.5, as the offset is 0;
    // storing 146.0125 on the transmit side leaves receive alone.
    struct Case {
        int id;
        const char* text;
        Leave result;
        double rx, tx;
        // Whether the user is told. A number out of range brings the message, while text that is
        // no number is refused silently.
        bool message;
    } cases[] = {
        {Id::RxFrequency, "145,5", Leave::Stored, 145.5, 145.5, false},
        {Id::TxFrequency, "146.0125", Leave::Stored, 145.5, 146.0125, false},
        // Limited to 555 and 100 MHz, which lie outside the band: the message,
        // and the channel keeps its frequencies.
        {Id::TxFrequency, "600", Leave::Refused, 145.5, 146.0125, true},
        {Id::RxFrequency, "44", Leave::Refused, 145.5, 146.0125, true},
        {Id::RxFrequency, "abc", Leave::Refused, 145.5, 146.0125, false},
        {Id::RxFrequency, "", Leave::Refused, 145.5, 146.0125, false},
    };
    for (const Case& c : cases) {
        // Messages pile up in the host, so without this a later row would see those of an earlier
        // one.
        host.messages.clear();
        // The last argument is the text the edit showed before typing. It is read from the image
        // for each row, so the typed text counts as a real change.
        EXPECT_EQ(LeaveFrequency(image, kChannel, c.id, c.text, EditText(image, kChannel, c.id)), c.result)
            << c.text;
        EXPECT_NEAR(CalcPLLFrequency::RxFrequency(image, kChannel), c.rx, 1e-6) << c.text;
        EXPECT_NEAR(CalcPLLFrequency::TxFrequency(image, kChannel), c.tx, 1e-6) << c.text;
        EXPECT_EQ(!host.messages.empty(), c.message) << c.text;
        if (c.message) {
            EXPECT_EQ(host.messages[0].rid, Channel::RidOutOfRange);
        }
    }
}

TEST_F(Editor, LeavingAnUnchangedEditStoresNothing) {
    // A transmit frequency of its own must survive tabbing through RX, and
    // the empty TX text must never be read as a frequency.
    const CloneImage before = image;
    for (int id : {Id::RxFrequency, Id::TxFrequency})
        EXPECT_EQ(
            LeaveFrequency(image, kChannel, id, EditText(image, kChannel, id), EditText(image, kChannel, id)),
            Leave::Unchanged);
    EXPECT_EQ(image, before);
    // Clearing this item leaves the channel without a transmit frequency, and the edit then shows
    // dashes. The image has changed, so a second snapshot is needed for the checks that follow.
    SetItem(ItemMap::ChannelTxSetItem, 0);
    const CloneImage silent = image;
    EXPECT_EQ(EditText(image, kChannel, Id::TxFrequency), "---.-----");
    EXPECT_EQ(LeaveFrequency(image, kChannel, Id::TxFrequency, "---.-----", "---.-----"), Leave::Unchanged);
    for (int id : {Id::Tag, Id::DecodeSubAudio, Id::EncodeSubAudio}) {
        const std::string shown = EditText(image, kChannel, id);
        // The tag has its own leave function, while both sub-audio edits share one and pass their
        // id to pick the side.
        EXPECT_EQ(id == Id::Tag ? LeaveTag(image, kChannel, shown, shown)
                                : LeaveSubAudio(image, kChannel, id, shown, shown),
                  Leave::Unchanged);
    }
    EXPECT_EQ(image, silent);
}

TEST_F(Editor, RxOnASilentChannelFillsTxWithTheOffset) {
    // A channel with no transmit frequency gets one from the receive edit: 145.0 plus the offset
    // of -0.6 gives 144.4, and the set item goes back to 1.
    SetItem(ItemMap::ChannelTxSetItem, 0);
    ItemMap::SetSignMagnitude(image, -6);  // -0.6 MHz
    EXPECT_EQ(LeaveFrequency(image, kChannel, Id::RxFrequency, "145.0", "150.00000"), Leave::Stored);
    EXPECT_EQ(Item(ItemMap::ChannelTxSetItem), 1u);
    EXPECT_NEAR(CalcPLLFrequency::TxFrequency(image, kChannel), 144.4, 1e-6);
    EXPECT_EQ(EditText(image, kChannel, Id::TxFrequency), "144.40000");
}

TEST(EditorSubAudio, TextsReadAsThePaneReadsThem) {
    // The expected value holds type, code and a both-polarities flag. DCS digits are octal, so 023
    // is 2*8+3 = 19 and 777 is 511, and a missing polarity letter reads as N. CTCSS codes are
    // tenths of a hertz: 67,0 gives 670, while 300.0 is limited to 2541 and 10 to 600. A text with
    // no known prefix gives no code at all.
    struct Case {
        const char* text;
        Channel::SubAudio value;
    } cases[] = {
        {"D-023I", {3, 19, 0}},    {"D-023B", {2, 19, 1}},  {"D-023N", {2, 19, 0}}, {"D-777", {2, 511, 0}},
        {"C-300.0", {1, 2541, 0}}, {"C-67,0", {1, 670, 0}}, {"C-10", {1, 600, 0}},  {"------", {0, 0, 0}},
        {"X-12", {0, 0, 0}},       {"", {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSubAudio(c.text), c.value) << c.text;
}

TEST_F(Editor, SubAudioEditsWriteTheirOwnSide) {
    // Encode gets 88.5 Hz first, so the check below can show that a decode edit leaves it alone.
    Channel::SetTxSubAudio(image, kChannel, 1, 885);
    EXPECT_EQ(LeaveSubAudio(image, kChannel, Id::DecodeSubAudio, "D-023B", "------"), Leave::Stored);
    EXPECT_EQ(Channel::GetRxSubAudio(image, kChannel), (Channel::SubAudio{2, 19, 1}));
    EXPECT_EQ(Channel::GetTxSubAudio(image, kChannel), (Channel::SubAudio{1, 885, 0})) << "encode untouched";
    EXPECT_EQ(EditText(image, kChannel, Id::DecodeSubAudio), "D-023B");

    // Space steps the type with its default code; F3 steps the polarity.
    struct Step {
        bool space;
        int id;
        Channel::SubAudio expected;
    } steps[] = {
        {false, Id::DecodeSubAudio, {2, 19, 0}}, {false, Id::DecodeSubAudio, {3, 19, 0}},
        {false, Id::DecodeSubAudio, {2, 19, 1}}, {true, Id::DecodeSubAudio, {0, 0, 0}},
        {true, Id::DecodeSubAudio, {1, 670, 0}}, {true, Id::DecodeSubAudio, {2, 19, 0}},
        {true, Id::EncodeSubAudio, {2, 19, 0}},  {false, Id::EncodeSubAudio, {3, 19, 0}},
        {false, Id::EncodeSubAudio, {2, 19, 0}}, {true, Id::EncodeSubAudio, {0, 0, 0}},
    };
    for (const Step& s : steps) {
        if (s.space)
            StepSubAudioType(image, kChannel, s.id);
        else
            StepDcsPolarity(image, kChannel, s.id);
        const auto now = s.id == Id::DecodeSubAudio ? Channel::GetRxSubAudio(image, kChannel)
                                                    : Channel::GetTxSubAudio(image, kChannel);
        EXPECT_EQ(now, s.expected);
    }
}

TEST_F(Editor, SignalingAndAniTypesExcludeEachOther) {
    // Both orders are tried: whichever type is chosen last wins and sets the other back to 0.
    ApplyComboChange(image, kChannel, Id::AniType, 2);
    ApplyComboChange(image, kChannel, Id::SignalingType, 4);
    EXPECT_EQ(ComboValue(image, kChannel, Id::AniType), 0);
    EXPECT_EQ(ComboValue(image, kChannel, Id::SignalingType), 4);
    ApplyComboChange(image, kChannel, Id::AniType, 2);
    EXPECT_EQ(ComboValue(image, kChannel, Id::SignalingType), 0);
    EXPECT_EQ(ComboValue(image, kChannel, Id::AniType), 2);
    // Type 7 clears the encryption and keeps it cleared.
    ApplyComboChange(image, kChannel, Id::Encryption, 2);
    // Encryption is set to 2 just before, so the 0 read afterwards comes from the signaling change
    // and not from the fixture.
    ApplyComboChange(image, kChannel, Id::SignalingType, 7);
    EXPECT_EQ(ComboValue(image, kChannel, Id::Encryption), 0);
    EXPECT_FALSE(PlanControlStates(image, kChannel, 0).at(Id::Encryption).enabled);
}

TEST_F(Editor, ComboRowsFollowTheRadio) {
    EXPECT_EQ(Texts(Id::SignalingType),
              (std::vector<std::string>{"-------", "2-Tone", "5-Tone", "DTMF Page", "MDC1200", "Option"}));
    // With a single group there is nothing to scan across, so the group choice is missing from the
    // auto scan list, and the scan group list ends at Group-1.
    ItemMap::SetMaxGroup(image, 1);
    ItemMap::SetOneGroupMode(image, 0);
    EXPECT_EQ(Texts(Id::AutoScan), (std::vector<std::string>{"-", "Scan"}));
    EXPECT_EQ(Texts(Id::ScanGroup), (std::vector<std::string>{"CurrentGrp", "Group-1"}));
    ItemMap::SetMaxGroup(image, 3);
    ItemMap::SetOneGroupMode(image, 1);  // firmware 1.90 in One Group Mode: no "Scan"
    EXPECT_EQ(Texts(Id::AutoScan), (std::vector<std::string>{"-", "Group Scan"}));

    // The BTLO choice depends on product and firmware together. Product type 2 gains it at patch
    // 0x04 of minor 0x13 and product type 0 at patch 0x04 of minor 0x14, each tested one patch
    // below and at the limit. Product type 1 has it already at minor 0x01.
    struct LockOut {
        int productType;
        std::uint32_t minor, patch;
        bool btlo;
    } lockOuts[] = {{2, 0x13, 0x03, false},
                    {2, 0x13, 0x04, true},
                    {0, 0x14, 0x03, false},
                    {0, 0x14, 0x04, true},
                    {1, 0x01, 0x00, true}};
    for (const LockOut& c : lockOuts) {
        ItemMap::SetProductType(image, static_cast<std::uint32_t>(c.productType));
        RadioFixture::SetFirmware(image, 0x01, c.minor, c.patch, 0);
        const auto texts = Texts(Id::LockOut);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "BTLO") != texts.end(), c.btlo) << c.productType;
    }

    // The stored standard reference is a row index counted from 0, while the labels count from 1.
    // Row 5 is therefore "REF 6" for transmit, whose standard is row 2, and "Standard" for
    // receive, whose standard is row 5.
    ItemMap::SetStandardTxPllRef(image, 2);
    ItemMap::SetStandardRxPllRef(image, 5);
    EXPECT_EQ(Texts(Id::TxPllRef)[2], "Standard");
    EXPECT_EQ(Texts(Id::TxPllRef)[5], "REF 6");
    EXPECT_EQ(Texts(Id::RxPllRef)[5], "Standard");
}

TEST_F(Editor, SystemNumbersComeFromTheGridsList) {
    // The list of system numbers changes with the signaling type. Type 0 still offers one "-" row,
    // so the combo is never empty, but it is disabled.
    struct Case {
        int type;
        std::size_t rows;
        const char* first;
        const char* last;
    } cases[] = {{0, 1, "-", "-"}, {1, 8, "1", "8"},   {3, 10, "1", "10"},
                 {4, 2, "1", "2"}, {5, 16, "1", "16"}, {7, 4, "0:OFF", "3:DTMF"}};
    for (const Case& c : cases) {
        ItemMap::SetChannelSignalingType(image, kChannel, static_cast<std::uint32_t>(c.type));
        const auto texts = Texts(Id::SystemNo);
        // Has to stop the test on a mismatch, because front and back on an empty list are
        // undefined.
        ASSERT_EQ(texts.size(), c.rows) << c.type;
        EXPECT_EQ(texts.front(), c.first) << c.type;
        EXPECT_EQ(texts.back(), c.last) << c.type;
    }
    ItemMap::SetChannelSignalingType(image, kChannel, 0);
    EXPECT_FALSE(PlanControlStates(image, kChannel, 0).at(Id::SystemNo).enabled);
}

TEST(EditorNavigation, F2AndF5Wrap) {
    // With 128 channels, index 127 steps on to 0 and index 0 steps back to 127. From -1 the keys
    // enter the list at its first or last channel, and with a count of 0 the result stays -1, so
    // no index is made up for an empty list.
    struct Case {
        int index, count, next, previous;
    } cases[] = {{0, 128, 1, 127}, {127, 128, 0, 126}, {7, 8, 0, 6}, {-1, 8, 0, 7}, {0, 0, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(NextChannel(c.index, c.count), c.next) << c.index;
        EXPECT_EQ(PreviousChannel(c.index, c.count), c.previous) << c.index;
    }
}

TEST_F(Editor, RuleTableByVariantAndServiceMode) {
    // Variant 0 (the fixture), then variant 3 (band mode 0, display 0).
    auto plan = PlanControlStates(image, kChannel, 0);
    EXPECT_TRUE(plan.at(Id::PriorityMic).shown);
    EXPECT_FALSE(plan.at(Id::DsubMic).shown);
    EXPECT_FALSE(plan.at(Id::TxPllRef).shown) << "normal mode hides the references";
    EXPECT_FALSE(plan.at(Id::DsubAfInput).shown);
    EXPECT_FALSE(plan.at(Id::SelectableTone).shown);
    EXPECT_FALSE(plan.at(Id::SelectableToneCaption).shown);
    // The last argument is the service mode; 1 brings the reference combos into view.
    EXPECT_TRUE(PlanControlStates(image, kChannel, 1).at(Id::TxPllRef).shown);

    ItemMap::SetProductType(image, 0);
    ItemMap::SetDisplayType(image, 0);
    // The variant is derived from product and display type. If these two did not give 3, the
    // checks below would test another column of the table.
    ASSERT_EQ(Model::GetBandSelection(image), 3);
    plan = PlanControlStates(image, kChannel, 0);
    EXPECT_FALSE(plan.at(Id::PriorityMic).shown);
    EXPECT_TRUE(plan.at(Id::DsubMic).shown);
    // Shown and enabled are separate states: this variant keeps the box in view but does not let
    // it be changed.
    EXPECT_FALSE(plan.at(Id::RxPowerSave).enabled);
    EXPECT_TRUE(plan.at(Id::RxPowerSave).shown);
    EXPECT_TRUE(plan.at(Id::DsubAfInput).shown);
    EXPECT_TRUE(plan.at(Id::Tag).cleared) << "a plain display has no name tags";
    EXPECT_FALSE(plan.at(Id::Tag).enabled);
}

TEST_F(Editor, ChannelRulesDecideTheirControls) {
    struct Case {
        // The control whose stored value decides the case. It only labels a failure; the state
        // that is checked belongs to the control in the checked field.
        int control;
        int item;
        std::uint32_t value;
        int checked;
        bool enabled, cleared;
    } cases[] = {
        {Id::Mdc1200Ani, 15, 1, Id::Mdc1200Ani, false, false},
        {Id::Mdc1200Ani, 15, 2, Id::Mdc1200Ani, true, false},
        {Id::AniMonitor, 15, 0, Id::AniMonitor, false, false},
        {Id::AniMonitor, 15, 3, Id::AniMonitor, true, false},
        {Id::AutoScan, 20, 3, Id::ScanGroup, false, true},
        {Id::AutoScan, 20, 0, Id::ScanGroup, true, false},
        {Id::SignalingType, 40, 2, Id::AniType, false, false},
        {Id::TimeOutTimer, 8, 0, Id::PenaltyTimer, false, false},
        {Id::TimeOutTimer, 8, 4, Id::ReleaseTimer, true, false},
    };
    // One Group Mode fixes the scan group, which would hide the effect of the auto scan rows.
    // Values set by earlier rows stay in the image, so a new row must not rely on a zeroed
    // channel.
    ItemMap::SetOneGroupMode(image, 0);
    for (const Case& c : cases) {
        SetItem(c.item, c.value);
        const ControlState state = PlanControlStates(image, kChannel, 1).at(c.checked);
        EXPECT_EQ(state.enabled, c.enabled) << c.control << "=" << c.value;
        EXPECT_EQ(state.cleared, c.cleared) << c.control << "=" << c.value;
    }
    // Flat AF(TX) on clears D-SUB AF Input Level where the variant shows it.
    ItemMap::SetProductType(image, 0);
    ItemMap::SetDisplayType(image, 2);
    // Item 29 is the flat setting. The product and display types above pick a variant that shows
    // the D-SUB AF input level.
    SetItem(29, 1);
    EXPECT_TRUE(PlanControlStates(image, kChannel, 0).at(Id::DsubAfInput).cleared);
    // Newer firmware in One Group Mode: the status and the scan group are fixed.
    ItemMap::SetOneGroupMode(image, 1);
    const auto plan = PlanControlStates(image, kChannel, 0);
    EXPECT_FALSE(plan.at(Id::Status).enabled);
    EXPECT_FALSE(plan.at(Id::ScanGroup).enabled);
}

TEST_F(Editor, BandwidthFollowsTheNarrowbandRule) {
    // 150 MHz is a narrowband frequency; after 2013 wide is refused there.
    ApplyComboChange(image, kChannel, Id::Bandwidth, 0);
    // Asking for 0 at 150 MHz stores 2 instead, and the TX SPL field follows to 0. The combo is
    // disabled there as well.
    EXPECT_EQ(ComboValue(image, kChannel, Id::Bandwidth), 2);
    EXPECT_EQ(ComboValue(image, kChannel, Id::TxSpl), 0);
    EXPECT_FALSE(PlanControlStates(image, kChannel, 0).at(Id::Bandwidth).enabled);
    // ApplyComboChange takes the service mode from the host, not from an argument as
    // PlanControlStates does. In service mode the wider value 1 is accepted and TX SPL becomes 1
    // with it.
    host.serviceMode = 1;
    ApplyComboChange(image, kChannel, Id::Bandwidth, 1);
    EXPECT_EQ(ComboValue(image, kChannel, Id::Bandwidth), 1);
    EXPECT_EQ(ComboValue(image, kChannel, Id::TxSpl), 1);
}

TEST_F(Editor, ReferenceChangeKeepsTheFrequency) {
    // Kept to show later that the words were calculated again. With a new divider the old words
    // would mean another frequency, so the same 150 MHz needs different words.
    const auto rxWords = CalcPLLFrequency::ReadWords(image, kChannel, DirectionRx);
    ItemMap::SetSingle(ItemMap::HardwareItem::SynthesiserReferences[1], image, 6u);  // PLL REF 1 divides by 6
    EXPECT_TRUE(ApplyComboChange(image, kChannel, Id::RxPllRef, 1));
    EXPECT_EQ(ComboValue(image, kChannel, Id::RxPllRef), 1);
    EXPECT_NEAR(CalcPLLFrequency::RxFrequency(image, kChannel), 150.0, 1e-6);
    EXPECT_NE(CalcPLLFrequency::ReadWords(image, kChannel, DirectionRx), rxWords);
    // The receive reference must not disturb the transmit side.
    EXPECT_NEAR(CalcPLLFrequency::TxFrequency(image, kChannel), 151.0, 1e-6);
}

TEST_F(Editor, ChecksAndPlainCombosWriteTheirField) {
    // Each row writes a nonzero value into a zeroed field and checks it twice: in the raw item, to
    // prove it went to the right place, and through the combo, to prove it reads back the same.
    struct Case {
        int id;
        int value;
        int item;
    } cases[] = {{Id::TxPower, 1, 5},      {Id::SqlLevel, 9, 42},    {Id::Vox, 3, 22},
                 {Id::LockOut, 2, 14},     {Id::TxHpf, 1, 32},       {Id::RxSpl, 1, 31},
                 {Id::DsubMic, 1, 23},     {Id::DsubAfInput, 1, 34}, {Id::DsubAfOutput, 1, 38},
                 {Id::ScanGroup, 255, 21}, {Id::PenaltyTimer, 3, 9}};
    for (const Case& c : cases) {
        EXPECT_TRUE(ApplyComboChange(image, kChannel, c.id, c.value)) << c.id;
        EXPECT_EQ(Item(c.item), static_cast<std::uint32_t>(c.value)) << c.id;
        EXPECT_EQ(ComboValue(image, kChannel, c.id), c.value) << c.id;
    }
    // These ids have no field for ApplyComboChange to write, so it reports false and the image
    // stays equal byte for byte.
    for (int id : {Id::Light, Id::Announce, Id::SignalingButtonNumber, Id::PowerLow}) {
        const CloneImage before = image;
        EXPECT_FALSE(ApplyComboChange(image, kChannel, id, 1)) << id;
        EXPECT_EQ(image, before) << id;
    }
    // Pairs of a check box id and the index of its item in ChannelItems.
    const int checks[][2] = {{Id::RxPowerSave, 2},
                             {Id::TxPowerSave, 3},
                             {Id::RxClockShift, 11},
                             {Id::TxClockShift, 12},
                             {Id::Compander, 26}};
    for (const auto& c : checks) {
        ApplyCheck(image, kChannel, c[0], true);
        EXPECT_EQ(Item(c[1]), 1u) << c[0];
        EXPECT_TRUE(CheckValue(image, kChannel, c[0]));
        // Clearing is tested after setting, because the field starts at 0 and a call that did
        // nothing would otherwise pass.
        ApplyCheck(image, kChannel, c[0], false);
        EXPECT_EQ(Item(c[1]), 0u) << c[0];
    }
}

TEST(ChannelInfoRoutines, GroupCountIsClampedToEight) {
    CloneImage image;
    // Values up to 8 are returned as stored; 12 and 255 both come back as 8, so code that loops
    // over the groups never runs past the eighth.
    struct Case {
        std::uint32_t stored;
        int count;
    } cases[] = {{0, 0}, {3, 3}, {8, 8}, {12, 8}, {255, 8}};
    for (const Case& c : cases) {
        ItemMap::SetMaxGroup(image, c.stored);
        EXPECT_EQ(ReadGroupCount(image), c.count) << c.stored;
    }
}
