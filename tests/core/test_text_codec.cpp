/*
 * Checks HexEncodeText and HexDecodeText with value-parameterized cases. Each CodecCase is encoded
 * one way and decoded the other, so it must round-trip. Each DecodeCase lists input that only the
 * decoder takes. The cases show the decoder reading four characters at a time: lower-case digits,
 * a short last group and a bad group each still yield one code unit, and a bad group yields NUL.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "toolz/Toolz.h"

namespace nyanso {
namespace {

struct CodecCase {
    const char* name;
    // PrintTo and the naming lambdas make gtest show each case by its name in failure messages and
    // in the test's name, so every name in a suite must be distinct and made only of letters and
    // digits.
    friend void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }
    UString text;
    UString encoded;
};

class HexEncodeTextTest : public ::testing::TestWithParam<CodecCase> {};

TEST_P(HexEncodeTextTest, EncodesEveryCodeUnitAsFourUpperCaseDigits) {
    EXPECT_EQ(HexEncodeText(GetParam().text), GetParam().encoded);
}

TEST_P(HexEncodeTextTest, DecodesBackToTheText) {
    EXPECT_EQ(HexDecodeText(GetParam().encoded), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codec, HexEncodeTextTest,
    ::testing::Values(CodecCase{"ColourText", u"#0000FF", u"0023003000300030003000460046"},
                      CodecCase{"Digits", u"1920", u"0031003900320030"},
                      CodecCase{"LatinLetter", u"H\u00F6jd", u"004800F6006A0064"},
                      CodecCase{"Empty", u"", u""},
                      CodecCase{"SurrogatePair", u"a\U0001F600", u"0061D83DDE00"},
                      CodecCase{"HighestUnit", u"\uFFFF", u"FFFF"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
    UString digits;
    UString text;
};

class HexDecodeTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(HexDecodeTextTest, DecodesGroupByGroup) {
    EXPECT_EQ(HexDecodeText(GetParam().digits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codec, HexDecodeTextTest,
    ::testing::Values(DecodeCase{"LowerCaseDigits", u"004800f6006a0064", u"H\u00F6jd"},
                      DecodeCase{"HandWrittenNumberIsOneUnit", u"1920", u"\u1920"},
                      DecodeCase{"ShortLastGroup", u"0031003", UString(u"1\u0003")},
                      DecodeCase{"BadGroupGivesNul", u"00G1", UString(1, u'\0')},
                      DecodeCase{"BadGroupAmongGoodOnes", u"0041 0420042",
                                 UString(u"A") + UString(1, u'\0') + u"B"},
                      DecodeCase{"SignIsNoDigit", u"+041", UString(1, u'\0')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nyanso
