// The tone grids' list columns in a language, without windows: every row of
// a column's list shows, drops down and copies in the language under the RID
// of its list, and a value reached through its translated text (typed,
// pasted or stepped) stores the very bytes its program text stores.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ToneFixture.h"
#include "language/Language.h"
#include "language/LanguageFixtures.h"
#include "profile/SettingsFile.h"
#include "tone/FiveToneLists.h"
#include "tone/FiveToneViews.h"
#include "tone/ToneTables.h"
#include "tone/TwoToneViews.h"

using namespace GridView;
using LanguageFixtures::PseudoText;

namespace {

constexpr int kHeaderRows = 3;  // header rows

enum class View { TwoSystem, TwoEncode, TwoDecode, FiveSystem, FiveEncode, FiveDecode };

// Both tone areas cleared; the 5-tone area of a radio with 32 systems that
// offers TP40.
CloneImage StartImage() {
    CloneImage image = ToneFixture::ClearedImage();
    for (std::size_t i = 0x3000; i < 0x3C00; ++i) image[i] = 0;
    image[2] = 0x35;
    image[3] = 2;
    return image;
}

ViewSpec SpecOf(View view, const CloneImage& image) {
    switch (view) {
        case View::TwoSystem: return TwoToneViews::SystemSpec();
        case View::TwoEncode: return TwoToneViews::EncodeSpec();
        case View::TwoDecode: return TwoToneViews::DecodeSpec();
        case View::FiveSystem: return FiveToneViews::SystemSpec(image, 0);
        case View::FiveEncode: return FiveToneViews::EncodeSpec();
        case View::FiveDecode: return FiveToneViews::DecodeSpec(image);
    }
    return {};
}

// A list column and the key of its list (sub 0, form, control).
struct ListColumn {
    View view;
    int col;
    int form, control;
};

namespace Two = TwoToneViews;
namespace Five = FiveToneViews;
// clang-format off
constexpr ListColumn kColumns[] = {
    {View::TwoSystem, Two::SystemCol::CallCode, 167, 3301},
    {View::TwoSystem, Two::SystemCol::MoniSw, 167, 3303},
    {View::TwoSystem, Two::SystemCol::ChSw, 167, 3304},
    {View::TwoEncode, Two::EncodeCol::Tone1st, 168, 3301},
    {View::TwoDecode, Two::DecodeCol::Tone2nd, 169, 3301},
    {View::TwoDecode, Two::DecodeCol::CallDisp, 169, 3302},
    {View::TwoDecode, Two::DecodeCol::AfMute, 169, 3303},
    {View::TwoDecode, Two::DecodeCol::DecodeLed, 169, 3304},
    {View::TwoDecode, Two::DecodeCol::AlertMode, 169, 3306},
    {View::TwoDecode, Two::DecodeCol::AlertRepeat, 169, 3307},
    {View::TwoDecode, Two::DecodeCol::Beep, 169, 3308},
    {View::FiveSystem, Five::SystemCol::RepeaterTable, 625, 3301},
    {View::FiveSystem, Five::SystemCol::RepeaterCode, 625, 3302},
    {View::FiveSystem, Five::SystemCol::CallIdTable, 625, 3301},
    {View::FiveSystem, Five::SystemCol::IdCode, 625, 3303},
    {View::FiveSystem, Five::SystemCol::MoniSw, 625, 3304},
    {View::FiveSystem, Five::SystemCol::ChSw, 625, 3305},
    {View::FiveSystem, Five::SystemCol::IdFlow, 625, 3306},
    {View::FiveSystem, Five::SystemCol::AniTrans, 625, 3307},
    {View::FiveEncode, Five::EncodeCol::MuteMode, 626, 3301},
    {View::FiveDecode, Five::DecodeCol::TranspondCode, 627, 3301},
    {View::FiveDecode, Five::DecodeCol::DecIdDisp, 627, 3302},
    {View::FiveDecode, Five::DecodeCol::CallDisp, 627, 3303},
    {View::FiveDecode, Five::DecodeCol::MuteMode, 627, 3304},
    {View::FiveDecode, Five::DecodeCol::Scan, 627, 3305},
    {View::FiveDecode, Five::DecodeCol::Stun, 627, 3306},
    {View::FiveDecode, Five::DecodeCol::LedMode, 627, 3307},
    {View::FiveDecode, Five::DecodeCol::LedColor, 627, 3308},
    {View::FiveDecode, Five::DecodeCol::AlertMode, 627, 3309},
    {View::FiveDecode, Five::DecodeCol::AlertRepeat, 627, 3310},
    {View::FiveDecode, Five::DecodeCol::Beep, 627, 3311},
    {View::FiveDecode, Five::DecodeCol::Acc1 + 2, 627, 3312},
};
// clang-format on

// Program texts set first, so that every row of a column can be stored:
// alert repeats apply in Repeat mode, a lit LED takes a colour, a system
// with a repeater code takes its format.
std::vector<std::pair<int, const char*>> Preparation(View view) {
    switch (view) {
        case View::TwoDecode: return {{Two::DecodeCol::AlertMode, "Repeat"}};
        case View::FiveSystem: return {{Five::SystemCol::RepeaterCode, "1"}};
        case View::FiveDecode: return {{Five::DecodeCol::AlertMode, "Repeat"}, {Five::DecodeCol::LedMode, "ON"}};
        default: return {};
    }
}

// A view's model refreshed and prepared on its first two rows.
void Prepare(View view, GridViewModel& model) {
    model.Refresh();
    for (int row : {kHeaderRows, kHeaderRows + 1})
        for (auto [col, text] : Preparation(view)) {
            model.SetText(row, col, model.ShownText(col, text));
            EXPECT_TRUE(model.CommitCell(row, col)) << text;
        }
}

std::vector<std::string> RowTexts(ItemList list) {
    std::vector<std::string> rows;
    for (const ST_DISPDATA& row : ListRows(list)) rows.emplace_back(row.text);
    return rows;
}

// What one list row, given as `text`, did in one column.
struct Outcome {
    CloneImage typed, pasted, stepped;
    bool stored = false;
    std::string shown, copied, shownAfterStep, dropDown;
};

Outcome Try(const ListColumn& c, const std::string& text) {
    Outcome o;
    CloneImage image = StartImage();
    GridViewModel model(SpecOf(c.view, image), image);
    Prepare(c.view, model);
    o.dropDown = model.BeginEdit(kHeaderRows, c.col).comboList;
    model.SetText(kHeaderRows, c.col, text);
    o.stored = model.CommitCell(kHeaderRows, c.col);
    o.typed = image;
    o.shown = model.Text(kHeaderRows, c.col);
    o.copied = model.CopyCellText(kHeaderRows, c.col);
    model.CycleCell(kHeaderRows, c.col);
    o.stepped = image;
    o.shownAfterStep = model.Text(kHeaderRows, c.col);
    model.PasteCell(kHeaderRows + 1, c.col, text);
    o.pasted = image;
    return o;
}

// The pseudo-language of every list row of the columns above, the unit
// lists and the decode view's group row, in force while it lives.
class PseudoListLanguage {
  public:
    PseudoListLanguage() {
        LanguageFixtures::PseudoLanguage pseudo;
        CloneImage image = StartImage();
        for (const ListColumn& c : kColumns) {
            const GridViewModel model(SpecOf(c.view, image), image);
            for (const std::string& row : RowTexts(model.Column(c.col).list))
                pseudo.Add(MakeRID(0, c.form, c.control), row);
        }
        for (const std::string& row : RowTexts(ToneTables::TwoTonePeriodUnitList))
            pseudo.Add(MakeRID(0, 167, 3305), row);
        for (const std::string& row : RowTexts(FiveToneLists::FiveToneAutoResetTimeList))
            pseudo.Add(MakeRID(0, 625, 3310), row);
        pseudo.Add(MakeRID(0, 625, 3901), "Grp");
        SetProfilePath(dir_.path() / "settings.xml");
        loaded_ = Lang::LoadLanguage(LanguageFixtures::Write(dir_.path(), "pseudo.xml", pseudo.Xml()));
    }
    ~PseudoListLanguage() {
        Lang::LoadLanguage({});
        SetProfilePath({});
    }
    bool Loaded() const { return loaded_; }

  private:
    TempDir dir_;
    bool loaded_ = false;
};

// A text as the pseudo-language shows it: a row of `rows` marked, any other as it is.
std::string Marked(const std::vector<std::string>& rows, const std::string& text) {
    for (const std::string& row : rows)
        if (row == text && !row.empty()) return PseudoText(text);
    return text;
}

std::string MarkedList(const std::vector<std::string>& rows, const std::string& list) {
    std::string out;
    for (std::size_t at = 0; !list.empty() && at <= list.size();) {
        const std::size_t end = std::min(list.find('|', at), list.size());
        out += (at ? "|" : "") + Marked(rows, list.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

}  // namespace

TEST(ToneGridLanguage, EveryListRowStoresByItsTranslatedTextWhatItsProgramTextStores) {
    // The program's texts first.
    std::vector<std::vector<Outcome>> english;
    std::vector<std::vector<std::string>> lists;
    for (const ListColumn& c : kColumns) {
        CloneImage image = StartImage();
        lists.push_back(RowTexts(GridViewModel(SpecOf(c.view, image), image).Column(c.col).list));
        english.emplace_back();
        for (const std::string& row : lists.back()) english.back().push_back(Try(c, row));
    }

    const PseudoListLanguage language;
    ASSERT_TRUE(language.Loaded());
    for (std::size_t k = 0; k < std::size(kColumns); ++k) {
        const ListColumn& c = kColumns[k];
        const std::vector<std::string>& rows = lists[k];
        int stored = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string at = "view " + std::to_string(static_cast<int>(c.view)) + " column " +
                                   std::to_string(c.col) + " row \"" + rows[i] + "\"";
            const Outcome& e = english[k][i];
            const Outcome t = Try(c, PseudoText(rows[i]));
            stored += t.stored;
            std::string wrong;
            auto expect = [&wrong](bool same, const std::string& what) {
                if (!same) wrong += " " + what;
            };
            expect(t.stored == e.stored, "stored");
            expect(t.typed == e.typed, "typed bytes");
            expect(t.pasted == e.pasted, "pasted bytes");
            expect(t.stepped == e.stepped, "stepped bytes");
            expect(t.shown == Marked(rows, e.shown), "cell \"" + t.shown + "\"");
            expect(t.shownAfterStep == Marked(rows, e.shownAfterStep), "stepped cell \"" + t.shownAfterStep + "\"");
            expect(t.copied == Marked(rows, e.copied), "copy \"" + t.copied + "\"");
            expect(t.dropDown == MarkedList(rows, e.dropDown), "drop-down \"" + t.dropDown + "\"");
            EXPECT_EQ(wrong, "") << at;
        }
        EXPECT_GT(stored, 0) << "column " << c.col << " stored nothing";
    }
    // Program texts are not among the shown ones: an English row is refused.
    CloneImage image = StartImage();
    GridViewModel model(SpecOf(View::TwoDecode, image), image);
    Prepare(View::TwoDecode, model);
    model.SetText(kHeaderRows, Two::DecodeCol::AfMute, "Open");
    EXPECT_FALSE(model.CommitCell(kHeaderRows, Two::DecodeCol::AfMute));
}

// A number with its unit shows the unit in the language and is read back
// from it; a stored value out of its list still shows an empty cell; the
// decode view's group row is named in the language; a change of language
// shows at the next refresh; a printout reads the print texts.
TEST(ToneGridLanguage, UnitsGroupRowRefreshAndPrintTexts) {
    CloneImage image = StartImage();
    GridViewModel two(TwoToneViews::SystemSpec(), image);
    GridViewModel five(FiveToneViews::SystemSpec(image, 0), image);
    GridViewModel decode(FiveToneViews::DecodeSpec(image), image);
    ToneFixture::B10(image, 0x120 + 16 * 2) = 0x0C;  // system 3's call code has no row
    two.Refresh();
    EXPECT_EQ(two.Text(kHeaderRows, Two::SystemCol::MoniSw), "-----");

    const PseudoListLanguage language;
    ASSERT_TRUE(language.Loaded());
    struct Case {
        GridViewModel& view;
        int col;
        std::string typed;
        const char* shown;
    };
    const std::string sec = PseudoText("sec"), disable = PseudoText("Disable");
    const Case cases[] = {
        {two, Two::SystemCol::Period1st, "1,5", "1.50 "},
        {two, Two::SystemCol::Period2nd, "0.50 " + sec, "0.50 "},
        {five, Five::SystemCol::AutoResetTime, "2,5", "2.5 "},
        {five, Five::SystemCol::AutoResetTime, disable, nullptr},
    };
    for (const Case& c : cases) {
        c.view.SetText(kHeaderRows, c.col, c.typed);
        EXPECT_TRUE(c.view.CommitCell(kHeaderRows, c.col)) << c.typed;
        EXPECT_EQ(c.view.Text(kHeaderRows, c.col), c.shown ? c.shown + sec : disable) << c.typed;
    }
    EXPECT_EQ(ToneFixture::B10(image, 0x120 + 4), 30);
    EXPECT_EQ(ToneFixture::B10(image, 0x120 + 5), 10);

    // Shown at the next refresh, the out-of-list cell empty as before.
    EXPECT_EQ(two.Text(kHeaderRows + 1, Two::SystemCol::MoniSw), "-----");
    two.Refresh();
    decode.Refresh();
    EXPECT_EQ(two.Text(kHeaderRows + 1, Two::SystemCol::MoniSw), PseudoText("-----"));
    EXPECT_EQ(two.Text(kHeaderRows + 2, Two::SystemCol::CallCode), "");
    EXPECT_TRUE(two.InvalidCells().count({kHeaderRows + 2, Two::SystemCol::CallCode}));
    EXPECT_EQ(decode.Text(decode.Rows() - 1, 0), PseudoText("Grp"));
    EXPECT_EQ(decode.Text(decode.Rows() - 2, 0), "8");

    // The printout's model reads the print texts.
    {
        const LanguageFixtures::ScopedLanguage german(R"(  <Dialog167>
    <RID_1673303><base>-----</base><string>keiner</string><print>keiner (Druck)</print></RID_1673303>
  </Dialog167>
)");
        ASSERT_TRUE(german.Loaded());
        ScopedPrintTextMode printing;
        GridViewModel printed(TwoToneViews::SystemSpec(), image);
        printed.Refresh();
        EXPECT_EQ(printed.Text(kHeaderRows, Two::SystemCol::MoniSw), "keiner (Druck)");
    }
}
