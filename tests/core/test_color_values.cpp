/*
 * Tests colour values held as ints, with red in the low byte, then green, then blue. The areas are
 * "#RRGGBB" text in both directions, system colours looked up through a replaceable source,
 * lightening and darkening with clamping, and the helpers ClampInt64, IntToHexUpper and
 * HexToIntDef. The system-colour tests reset the source after each test, so the built-in table
 * applies everywhere else.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/SysColors.h"
#include "toolz/FormToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {
namespace {

TColor Rgb(int red, int green, int blue) {
    // For example, Rgb(0, 0, 255) is 0x00FF0000.
    return red | (green << 8) | (blue << 16);
}

// ---- HexToColor ----

struct HexToColorCase {
    const char* name;
    std::u16string text;
    TColor expected;
};

class HexToColorTest : public ::testing::TestWithParam<HexToColorCase> {};

TEST_P(HexToColorTest, ReadsTheColourText) {
    EXPECT_EQ(HexToColor(GetParam().text), GetParam().expected);
}

// Text runs red, green, blue, so "#0000FF" becomes 0x00FF0000. Only text of exactly seven
// characters with '#' first is read; anything else gives black. Each pair is then converted on its
// own, and a bad pair zeroes only its channel: "#12 G34" keeps red 0x12 and blue 0x34. Signs and
// full-width digits make a pair bad.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexToColorTest,
    ::testing::Values(HexToColorCase{"UpperCaseBlue", u"#0000FF", 0x00FF0000},
                      HexToColorCase{"LowerCaseDigits", u"#00ff7f", Rgb(0, 255, 127)},
                      HexToColorCase{"MixedCase", u"#aBcDeF", Rgb(0xAB, 0xCD, 0xEF)},
                      HexToColorCase{"White", u"#FFFFFF", 0x00FFFFFF},
                      HexToColorCase{"NoHashIsBlack", u"0000FF", 0},
                      HexToColorCase{"TrailingBlankIsBlack", u"#0000FF ", 0},
                      HexToColorCase{"LeadingBlankIsBlack", u" #0000F", 0},
                      HexToColorCase{"EmptyIsBlack", u"", 0},
                      HexToColorCase{"SevenWithoutHashIsBlack", u"x0000FF", 0},
                      HexToColorCase{"BadPairOnlyZeroesItsChannel", u"#GG00FF", Rgb(0, 0, 255)},
                      HexToColorCase{"BadMiddlePair", u"#12 G34", Rgb(0x12, 0, 0x34)},
                      HexToColorCase{"SignInPairIsZero", u"#-1+1FF", Rgb(0, 0, 255)},
                      HexToColorCase{"NonAsciiDigitIsZero", u"#\uFF11\uFF1100FF", Rgb(0, 0, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- ColorToHex ----

TEST(ColorToHexTest, WritesUpperCaseRedGreenBlue) {
    EXPECT_EQ(ColorToHex(0x00FF0000), u"#0000FF");
    EXPECT_EQ(ColorToHex(Rgb(0xAB, 0x0C, 0xDE)), u"#AB0CDE");
}

TEST(ColorToHexTest, DropsTheTopByteOfAPlainValue) {
    // The top byte 0x12 is ignored. 0x78 is red, 0x56 green and 0x34 blue.
    EXPECT_EQ(ColorToHex(0x12345678), u"#785634");
}

TEST(ColorToHexTest, RoundTripsEveryChannelValueAndManyMixedColours) {
    // The round trip covers each channel value alone and in a mixed colour.
    for (int v = 0; v < 256; ++v) {
        for (const TColor c : {Rgb(v, 0, 0), Rgb(0, v, 0), Rgb(0, 0, v), Rgb(v, 255 - v, v / 2)}) {
            ASSERT_EQ(HexToColor(ColorToHex(c)), c) << c;
        }
    }
    // A fixed seed makes the 20000 generated colours the same on every run. The mask keeps them to
    // the 24 colour bits.
    std::uint32_t x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1664525u + 1013904223u;  // a simple generator spreads the values
        const TColor c = static_cast<TColor>(x & 0x00FFFFFFu);
        ASSERT_EQ(HexToColor(ColorToHex(c)), c) << c;
    }
}

// ---- System colours ----

class SystemColourTest : public ::testing::Test {
  protected:
    // An empty source brings back the built-in system colour table.
    void TearDown() override { SetSysColorSource({}); }
};

TEST_F(SystemColourTest, ButtonFaceUsesTheBuiltInTable) {
    EXPECT_EQ(ColorToHex(clBtnFace), u"#F0F0F0");
    // The built-in button face is 240 in each channel.
    EXPECT_EQ(RedOf(clBtnFace), 240);
}

// The source is called on every read, not cached: a change to the value between reads shows in the
// next result.
TEST_F(SystemColourTest, IsResolvedFromTheLowByteAtEveryRead) {
    int askedIndex = -1;
    std::uint32_t value = Rgb(1, 2, 3);
    SetSysColorSource([&](int index) {
        askedIndex = index;
        return value;
    });
    EXPECT_EQ(ColorToHex(clBtnFace), u"#010203");
    EXPECT_EQ(askedIndex, COLOR_BTNFACE);

    value = Rgb(0x40, 0x50, 0x60);
    EXPECT_EQ(RedOf(clBtnFace), 0x40);
    EXPECT_EQ(GreenOf(clBtnFace), 0x50);
    EXPECT_EQ(BlueOf(clBtnFace), 0x60);

    // Only the low byte names the colour; the other bits of a negative value do not matter.
    RedOf(static_cast<TColor>(0x80123405u));
    // The low byte of 0x80123405 is 5, and that is the index the source receives.
    EXPECT_EQ(askedIndex, 5);
}

TEST_F(SystemColourTest, LightenAndDarkenGivePlainColours) {
    SetSysColorSource([](int) { return Rgb(100, 110, 120); });
    // A system colour shifted by 10 comes back as a plain Rgb value, not as a system colour.
    EXPECT_EQ(LightenColor(clBtnFace, 10), Rgb(110, 120, 130));
    EXPECT_EQ(DarkenColor(clBtnFace, 10), Rgb(90, 100, 110));
}

// ---- LightenColor and DarkenColor ----

struct ShadeCase {
    const char* name;
    bool lighten;
    TColor color;
    std::int32_t amount;
    TColor expected;
};

class ShadeTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeTest, ShiftsEachChannelAndClamps) {
    const ShadeCase& c = GetParam();
    EXPECT_EQ(c.lighten ? LightenColor(c.color, c.amount) : DarkenColor(c.color, c.amount),
              c.expected);
}

// Each channel moves by the amount and is clamped to 0..255. For example, lightening (250, 10,
// 128) by 15 gives 255, 25 and 143. A negative amount shifts the other way. Huge amounts, and
// darkening by the most negative int, clamp to white or black instead of wrapping around.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ShadeTest,
    ::testing::Values(
        ShadeCase{"LightenClampsAtTop", true, Rgb(250, 10, 128), 15, Rgb(255, 25, 143)},
        ShadeCase{"DarkenClampsAtBottom", false, Rgb(10, 200, 15), 15, Rgb(0, 185, 0)},
        ShadeCase{"NegativeLightenDarkens", true, Rgb(10, 200, 15), -15, Rgb(0, 185, 0)},
        ShadeCase{"NegativeDarkenLightens", false, Rgb(250, 10, 128), -15, Rgb(255, 25, 143)},
        ShadeCase{"TopByteDropped", true, static_cast<TColor>(0x7F000000 | Rgb(1, 2, 3)), 0,
                  Rgb(1, 2, 3)},
        ShadeCase{"HugeLightenIsWhite", true, Rgb(250, 10, 128), 2147483647, 0x00FFFFFF},
        ShadeCase{"HugeDarkenIsBlack", false, Rgb(250, 10, 128), 2147483647, 0},
        ShadeCase{"MostNegativeDarkenIsWhite", false, Rgb(1, 2, 3), INT32_MIN, 0x00FFFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- ClampInt64 ----

TEST(ClampInt64Test, BringsTheValueIntoRange) {
    EXPECT_EQ(ClampInt64(-5, 0, 255), 0);
    EXPECT_EQ(ClampInt64(300, 0, 255), 255);
    EXPECT_EQ(ClampInt64(255, 0, 255), 255);
    EXPECT_EQ(ClampInt64(0, 0, 255), 0);
    EXPECT_EQ(ClampInt64(INT64_MIN, 0, 255), 0);
    EXPECT_EQ(ClampInt64(INT64_MAX, 0, 255), 255);
}

TEST(ClampInt64Test, TestsTheMinimumFirstWhenTheRangeIsReversed) {
    // Because the minimum is tested first, 5 is below 10 and the result is 10. 20 is not below 10
    // but is above the maximum of 0, so the result is 0.
    EXPECT_EQ(ClampInt64(5, 10, 0), 10);  // below the minimum
    EXPECT_EQ(ClampInt64(20, 10, 0), 0);  // not below 10, above 0
}

// ---- IntToHexUpper ----

TEST(IntToHexUpperTest, PadsToTheDigitsAndWritesUpperCase) {
    // The digit count is only a minimum: more digits are written when the value needs them, and a
    // count of zero or below still gives at least one digit.
    EXPECT_EQ(IntToHexUpper(255, 2), u"FF");
    EXPECT_EQ(IntToHexUpper(10, 4), u"000A");
    EXPECT_EQ(IntToHexUpper(0, 2), u"00");
    EXPECT_EQ(IntToHexUpper(0xFFFF, 4), u"FFFF");
    EXPECT_EQ(IntToHexUpper(0xABCDE, 2), u"ABCDE");  // more digits when needed
    EXPECT_EQ(IntToHexUpper(0, 0), u"0");
    // Negative values are written as their 32-bit pattern, so -1 gives eight Fs.
    EXPECT_EQ(IntToHexUpper(-1, 2), u"FFFFFFFF");
    EXPECT_EQ(IntToHexUpper(INT32_MIN, 0), u"80000000");
    EXPECT_EQ(IntToHexUpper(1, -3), u"1");
}

// ---- HexToIntDef ----

struct HexToIntCase {
    const char* name;
    std::u16string text;
    std::int32_t expected;
};

class HexToIntDefTest : public ::testing::TestWithParam<HexToIntCase> {};

TEST_P(HexToIntDefTest, ReadsHexDigitsOrAnswersTheDefault) {
    EXPECT_EQ(HexToIntDef(GetParam().text, -77), GetParam().expected);
}

// Only bare ASCII hex digits are read. At most eight significant digits are allowed, but leading
// zeros beyond eight are fine. Eight digits are taken as a 32-bit pattern, so FFFFFFFF is -1.
// Anything else answers the default -77: empty text, nine significant digits, "$" or "0x"
// prefixes, blanks, signs, and letters outside a..f.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexToIntDefTest,
    ::testing::Values(
        HexToIntCase{"LowerCase", u"7f", 127}, HexToIntCase{"UpperCase", u"7F", 127},
        HexToIntCase{"SingleDigit", u"a", 10}, HexToIntCase{"Zero", u"0", 0},
        HexToIntCase{"CodeUnit", u"00E5", 0xE5},
        HexToIntCase{"EightFsAreMinusOne", u"FFFFFFFF", -1},
        HexToIntCase{"TopBitPattern", u"80000000", INT32_MIN},
        HexToIntCase{"LeadingZerosBeyondEight", u"0000000012345678", 0x12345678},
        HexToIntCase{"NineSignificantDigits", u"100000000", -77}, HexToIntCase{"Empty", u"", -77},
        HexToIntCase{"DollarPrefix", u"$7F", -77}, HexToIntCase{"ZeroXPrefix", u"0x7F", -77},
        HexToIntCase{"LeadingBlank", u" 7F", -77}, HexToIntCase{"TrailingBlank", u"7F ", -77},
        HexToIntCase{"MinusSign", u"-1", -77}, HexToIntCase{"PlusSign", u"+1", -77},
        HexToIntCase{"LetterG", u"7G", -77}, HexToIntCase{"FullWidthDigit", u"\uFF17", -77}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nyanso
