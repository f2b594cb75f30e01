/*
 * Checks how tag text becomes radio codes and back under two character rules, the default one and
 * the Cyrillic one. The first tests call the rule objects directly, character by character; the
 * later ones go through KXTagString and the text/code helpers, which use whichever rule is
 * current. That current rule is global, so tests that change it must put the default back before
 * they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/TagCharRule.h"

namespace {

// The destructor also runs when a failed ASSERT leaves a test early. It sets the default rule, not
// the one that was current before the guard was made.
class RuleGuard {
  public:
    ~RuleGuard() { SetCurrentTagCharRule(DefaultTagCharRule::Instance()); }
};

std::string Utf8(char32_t c) {
    std::string s;
    TagUtf8::Append(s, c);
    return s;
}

// A refused character normalises to a space, yet code still holds what PcToRadio returns for it; 0
// is the result for a character that has no code.
struct CharCase {
    char32_t c;
    bool valid;
    char32_t normal;     // NormalizeChar
    std::uint16_t code;  // PcToRadio
};

void ExpectChars(const MultiLangTagCharRule& rule, const std::vector<CharCase>& cases) {
    for (const CharCase& k : cases) {
        // Adds the code point to each failure message, since the EXPECT lines alone don't tell
        // which row failed.
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uppercase << unsigned(k.c));
        EXPECT_EQ(rule.IsValidChar(k.c), k.valid);
        EXPECT_EQ(rule.NormalizeChar(k.c), k.normal);
        EXPECT_EQ(rule.PcToRadio(k.c), k.code);
        // One code per character, even for letters that take two bytes in UTF-8.
        EXPECT_EQ(rule.CharByteCount(k.c), 1);
    }
}

TEST(DefaultTagCharRule, AcceptsAsciiLettersDigitsAndItsSigns) {
    ExpectChars(DefaultTagCharRule::Instance(),
                {
                    {U'a', true, U'A', 'a'},
                    {U'Z', true, U'Z', 'Z'},
                    {U'7', true, U'7', '7'},
                    {U' ', true, U' ', ' '},
                    {U'_', true, U'_', '_'},
                    {U'=', true, U'=', '='},  // only this rule has = and :
                    {U':', true, U':', ':'},
                    {U'%', true, U'%', '%'},
                    {U'<', true, U'<', '<'},
                    {U'/', true, U'/', '/'},
                    {U'[', false, U' ', '['},  // refused, but the code is the character
                    {U'.', false, U' ', '.'},
                    {U'\0', false, U' ', 0},
                    {U'é', false, U' ', 0xE9},
                    {U'ж', false, U' ', 0},  // beyond one byte: no code
                });
}

// Letter codes start at 0x80 for А and follow the alphabet. A character without a radio letter
// falls back to its Windows-1251 byte if it has one: € gives 0x88, which is also the radio's code
// for З. A nonzero code is therefore no sign that a character is allowed; IsValidChar decides
// that.
TEST(CyrillicTagCharRule, AcceptsCyrillicLettersAndItsOwnSigns) {
    ExpectChars(CyrillicTagCharRule::Instance(),
                {
                    {U'a', true, U'A', 'a'},
                    {U'9', true, U'9', '9'},
                    {U'[', true, U'[', '['},  // only this rule has [ and ]
                    {U']', true, U']', ']'},
                    {U'*', true, U'*', '*'},
                    {U'=', false, U' ', '='},
                    {U':', false, U' ', ':'},
                    {U'А', true, U'А', 0x80},
                    {U'Е', true, U'Е', 0x85},
                    {U'Ё', true, U'Ё', 0x86},
                    {U'Ж', true, U'Ж', 0x87},
                    {U'Я', true, U'Я', 0xA0},
                    {U'а', true, U'А', 0x80},  // small letters: the capital's code
                    {U'ё', true, U'Ё', 0x86},
                    {U'я', true, U'Я', 0xA0},
                    {U'€', false, U' ', 0x88},  // in the code page, no radio letter
                    {U'і', false, U' ', 0xB3},
                    {U'é', false, U' ', 0},  // not in the code page at all
                });
}

TEST(CyrillicTagCharRule, RadioCodesRunThroughTheCapitalsInAlphabeticalOrder) {
    // Ё has to be spelled out between Е and Ж. Unicode keeps it outside the run from А to Я, so
    // from code 0x86 on a letter can't be found by adding a fixed distance to the code.
    const std::u32string alphabet = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    ASSERT_EQ(alphabet.size(), 33u);
    const CyrillicTagCharRule& rule = CyrillicTagCharRule::Instance();
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(0x80 + i);
        EXPECT_EQ(rule.RadioToPc(code), alphabet[i]) << std::hex << int(code);
        EXPECT_EQ(rule.PcToRadio(alphabet[i]), code);
    }
    // ASCII passes through; codes beyond the letters show their code page character.
    EXPECT_EQ(rule.RadioToPc('A'), U'A');
    // 0xC0 and 0xA8 are the Windows-1251 places of А and Ё. They read as the same letters as 0x80
    // and 0x86, but encoding yields only the latter two, so decoding and encoding again changes
    // such codes.
    EXPECT_EQ(rule.RadioToPc(0xC0), U'А');
    EXPECT_EQ(rule.RadioToPc(0xA8), U'Ё');
}

TEST(TagCharRules, TheDefaultRuleShowsCodesAsThemselves) {
    const DefaultTagCharRule& rule = DefaultTagCharRule::Instance();
    EXPECT_EQ(rule.RadioToPc('A'), U'A');
    // Here a code is the Unicode code point of the same number, so 0x80 becomes a control
    // character.
    EXPECT_EQ(rule.RadioToPc(0x80), char32_t{0x80});
    EXPECT_EQ(rule.RadioToPc(0xE9), U'é');
}

TEST(TagCharRules, ConvertStringEndsAtTheFirstZeroCode) {
    const std::uint8_t codes[] = {'A', 0x87, 0, 'B'};
    // The zero at index 2 ends the text although four codes are offered, so B does not appear.
    // With a count of 1 the count ends it first.
    EXPECT_EQ(CyrillicTagCharRule::Instance().ConvertString(codes, 4), "AЖ");
    EXPECT_EQ(CyrillicTagCharRule::Instance().ConvertString(codes, 1), "A");
    EXPECT_EQ(DefaultTagCharRule::Instance().ConvertString(codes, 2), "A" + Utf8(0x87));
}

TEST(TagCharRules, CurrentRuleFollowsTheLanguageCharsetClass) {
    RuleGuard guard;
    // Holds only if earlier tests have put the default rule back.
    EXPECT_EQ(&CurrentTagCharRule(), &DefaultTagCharRule::Instance());
    SelectTagCharRuleForCharsetClass(3);
    EXPECT_EQ(&CurrentTagCharRule(), &CyrillicTagCharRule::Instance());
    SelectTagCharRuleForCharsetClass(0);
    EXPECT_EQ(&CurrentTagCharRule(), &DefaultTagCharRule::Instance());
    // Choosing Cyrillic again first proves that class 2 switches back to the default rule and
    // doesn't merely leave it in place.
    SelectTagCharRuleForCharsetClass(3);
    SelectTagCharRuleForCharsetClass(2);
    EXPECT_EQ(&CurrentTagCharRule(), &DefaultTagCharRule::Instance());
}

struct TagCase {
    const char* name;
    bool cyrillic;
    std::string text;
    // Counts characters, not UTF-8 bytes. 0 is a real length that gives an empty tag; a negative
    // value picks the constructor without a length.
    int fixedLength;  // -1: as long as the text
    std::vector<std::uint8_t> codes;
    std::string shown;  // GetText
};

// GoogleTest finds this function through the namespace of TagCase, so it must stay there; a
// failing case is then printed by name.
void PrintTo(const TagCase& c, std::ostream* os) {
    *os << c.name;
}

class KXTagStringTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(KXTagStringTest, NormalisesEncodesAndShowsWhatTheRadioShows) {
    const TagCase& c = GetParam();
    RuleGuard guard;
    // The rule has to be in place before the tag is built and stay until GetText, because both
    // encoding and display go by the current rule.
    if (c.cyrillic) SetCurrentTagCharRule(CyrillicTagCharRule::Instance());
    const KXTagString tag = c.fixedLength < 0 ? KXTagString(c.text) : KXTagString(c.text, c.fixedLength);
    EXPECT_EQ(tag.Codes(), c.codes);
    EXPECT_EQ(tag.CodeLength(), static_cast<int>(c.codes.size()));
    EXPECT_EQ(tag.GetText(), c.shown);
}

// A broken UTF-8 byte counts as one refused character. C1 81 would decode to A if overlong forms
// were accepted; instead each byte becomes a space. In CyrillicMixed eight characters fill the
// length of 8 exactly, although the text is 11 bytes long.
INSTANTIATE_TEST_SUITE_P(
    Cases, KXTagStringTest,
    ::testing::Values(
        TagCase{"DefaultUpperCases", false, "ab-1=", -1, {'A', 'B', '-', '1', '='}, "AB-1="},
        TagCase{"DefaultRefusedBecomeSpaces", false, "é[", -1, {' ', ' '}, "  "},
        TagCase{"FixedPadsWithSpaces", false, "ABC", 8, {'A', 'B', 'C', ' ', ' ', ' ', ' ', ' '}, "ABC     "},
        TagCase{"FixedCutsLongText",
                false,
                "abcdefghij",
                8,
                {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'},
                "ABCDEFGH"},
        TagCase{"FixedZero", false, "AB", 0, {}, ""},
        TagCase{"EmptyText", false, "", 8, {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, "        "},
        TagCase{"MalformedUtf8Refused", false, "A\xC3", -1, {'A', ' '}, "A "},
        TagCase{"OverlongUtf8Refused", false, "\xC1\x81", -1, {' ', ' '}, "  "},
        TagCase{"CyrillicWord", true, "жёлтый", -1, {0x87, 0x86, 0x8C, 0x93, 0x9C, 0x8A}, "ЖЁЛТЫЙ"},
        TagCase{
            "CyrillicFixed", true, "жёлтый", 8, {0x87, 0x86, 0x8C, 0x93, 0x9C, 0x8A, ' ', ' '}, "ЖЁЛТЫЙ  "},
        TagCase{"CyrillicRefusesEquals", true, "a=[", -1, {'A', ' ', '['}, "A ["},
        TagCase{
            "CyrillicMixed", true, "Ch 1 мой", 8, {'C', 'H', ' ', '1', ' ', 0x8D, 0x8F, 0x8A}, "CH 1 МОЙ"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(KXTagString, TheSameCodesShowDifferentlyUnderEachRule) {
    RuleGuard guard;
    // The codes stay as they are and only their reading changes: 0x87 is a control character by
    // default and Ж under the Cyrillic rule.
    const std::string codes = {char(0x87), char(0x86), 'A'};
    EXPECT_EQ(TagCodesToText(codes), Utf8(0x87) + Utf8(0x86) + "A");
    SetCurrentTagCharRule(CyrillicTagCharRule::Instance());
    EXPECT_EQ(TagCodesToText(codes), "ЖЁA");
    EXPECT_EQ(TagTextToCodes("ёa"), std::string({char(0x86), 'A', ' ', ' ', ' ', ' ', ' ', ' '}));
}

TEST(KXTagString, NormalizeTextUsesTheRuleCurrentAtTheCall) {
    RuleGuard guard;
    // Each rule refuses a different character of the same text: the default one blanks я and keeps
    // =, the Cyrillic one does the reverse.
    EXPECT_EQ(KXTagString::NormalizeText("я=b"), " =B");
    SetCurrentTagCharRule(CyrillicTagCharRule::Instance());
    EXPECT_EQ(KXTagString::NormalizeText("я=b"), "Я B");
}

}  // namespace

// An erased tag (0xFF codes, as a new image holds them) reads as blanks under
// every rule, never as "ÿ" characters; codes around an erased one stay.
TEST(TagCharRules, ErasedCodesShowAsBlanks) {
    // The casts give both entries one pointer type; a braced list of differing pointer types can't
    // be looped over.
    for (const MultiLangTagCharRule* rule :
         {static_cast<const MultiLangTagCharRule*>(&DefaultTagCharRule::Instance()),
          static_cast<const MultiLangTagCharRule*>(&CyrillicTagCharRule::Instance())}) {
        SetCurrentTagCharRule(*rule);
        EXPECT_EQ(TagCodesToText(std::string(8, '\xFF')), "        ");
        // The literal is split because C is a hexadecimal digit and would otherwise be read as
        // part of the \xFF escape.
        EXPECT_EQ(TagCodesToText("AB\xFF"
                                 "C"),
                  "AB C");
    }
    // A failed EXPECT doesn't leave the test, so this reset is still reached.
    SetCurrentTagCharRule(DefaultTagCharRule::Instance());
}
