/*
 * Tests the conversions between integers, doubles, elapsed ticks and UTF-16 text, and how the
 * decimal and thousands separators are chosen. Each parameterised case carries a name, which both
 * PrintTo and the instantiation's name lambda use, so failures and test names show the case rather
 * than its contents. The formatting tests set process-wide separators with ScopedNumberSeparators,
 * once as point and comma and once as comma and space, so each case shows that the pattern is
 * fixed and only the separator strings change. The start-up test changes the environment and the
 * global separators, and puts the saved separators back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "ScopedEnv.h"
#include "platform/NumberFormat.h"
#include "toolz/Toolz.h"

namespace nyanso {
namespace {

TEST(IntToTextTest, DecimalWithMinusAndNoGrouping) {
    // IntToText writes plain decimal with a leading minus and no thousands separators. INT32_MIN
    // is included because its magnitude, 2147483648, has no positive int32, so any path that
    // negated first would overflow.
    EXPECT_EQ(IntToText(0), u"0");
    EXPECT_EQ(IntToText(1920), u"1920");
    EXPECT_EQ(IntToText(-1), u"-1");
    EXPECT_EQ(IntToText(2147483647), u"2147483647");
    EXPECT_EQ(IntToText(INT32_MIN), u"-2147483648");
}

// One StrToIntSafe case: the text, and the value expected back when -99 is passed as the fallback.
// A value of -99 means the text must be refused.
struct StrToIntCase {
    const char* name;
    friend void PrintTo(const StrToIntCase& c, std::ostream* os) { *os << c.name; }
    UString text;
    std::int32_t value;
};

class StrToIntSafeTest : public ::testing::TestWithParam<StrToIntCase> {};

TEST_P(StrToIntSafeTest, ConvertsOrFallsBack) {
    EXPECT_EQ(StrToIntSafe(GetParam().text, -99), GetParam().value);
}

// The range is exact: 2147483647 and -2147483648 parse, while one past the maximum and an
// eleven-digit number fall back instead of wrapping. Empty text, a lone sign, a leading blank and
// trailing letters also fall back. Leading zeros are accepted.
INSTANTIATE_TEST_SUITE_P(Conversion, StrToIntSafeTest,
                         ::testing::Values(StrToIntCase{"Digits", u"8192", 8192},
                                           StrToIntCase{"LeadingZeros", u"0100", 100},
                                           StrToIntCase{"Maximum", u"2147483647", 2147483647},
                                           StrToIntCase{"AboveMaximum", u"2147483648", -99},
                                           StrToIntCase{"ElevenDigits", u"99999999999", -99},
                                           StrToIntCase{"Negative", u"-5", -5},
                                           StrToIntCase{"Minimum", u"-2147483648", INT32_MIN},
                                           StrToIntCase{"Empty", u"", -99},
                                           StrToIntCase{"Letters", u"12a", -99},
                                           StrToIntCase{"LeadingBlank", u" 12", -99},
                                           StrToIntCase{"SignOnly", u"-", -99}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only ASCII 0 to 9 count. Empty text is false, and so are a sign, a blank, and digits from other
// scripts that Unicode also classes as decimal.
TEST(IsDigitsOnlyTest, OnlyAsciiDigits) {
    EXPECT_TRUE(IsDigitsOnly(u"0123456789"));
    EXPECT_FALSE(IsDigitsOnly(u""));
    EXPECT_FALSE(IsDigitsOnly(u"12a"));
    EXPECT_FALSE(IsDigitsOnly(u" 12"));
    EXPECT_FALSE(IsDigitsOnly(u"-1"));
    EXPECT_FALSE(IsDigitsOnly(u"\uFF11\uFF12"));  // full-width
    EXPECT_FALSE(IsDigitsOnly(u"\u0661"));        // Arabic-Indic
}

TEST(InvertBoolTest, Negates) {
    EXPECT_FALSE(InvertBool(true));
    EXPECT_TRUE(InvertBool(false));
}

// Both strings differ between the two sets, so a case that passes under both shows that neither
// separator is fixed in the formatter.
const NumberSeparators kPointComma{u".", u","};
const NumberSeparators kCommaSpace{u",", u" "};

struct FormatCase {
    const char* name;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
    double value;
    UString pointComma;
    UString commaSpace;
};

class FormatTwoDecimalsTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTwoDecimalsTest, ByThePatternWithTheUsersSeparators) {
    const FormatCase& c = GetParam();
    {
        // The inner block ends the first ScopedNumberSeparators before the second is made, so the
        // two never overlap.
        ScopedNumberSeparators separators(kPointComma);
        EXPECT_EQ(FormatTwoDecimals(c.value), c.pointComma);
    }
    ScopedNumberSeparators separators(kCommaSpace);
    EXPECT_EQ(FormatTwoDecimals(c.value), c.commaSpace);
}

// Rounding to two places is half away from zero and happens before grouping. 999.995 becomes
// 1000.00 and so gains a separator, while -0.001 rounds to zero and loses its minus, as -0.0 does.
// Grouping puts the thousands string every three digits, which gives five separators for 1e15.
INSTANTIATE_TEST_SUITE_P(
    Formatting, FormatTwoDecimalsTest,
    ::testing::Values(FormatCase{"Zero", 0.0, u"0.00", u"0,00"},
                      FormatCase{"RoundsDown", 1.234, u"1.23", u"1,23"},
                      FormatCase{"HalfRoundsUp", 1.235, u"1.24", u"1,24"},
                      FormatCase{"HalfRoundsAwayFromZero", -1.235, u"-1.24", u"-1,24"},
                      FormatCase{"Grouping", 1234.567, u"1,234.57", u"1 234,57"},
                      FormatCase{"NoGroupBelowThousand", 999.994, u"999.99", u"999,99"},
                      FormatCase{"RoundingReachesThousand", 999.995, u"1,000.00", u"1 000,00"},
                      FormatCase{"Millions", 1234567.891, u"1,234,567.89", u"1 234 567,89"},
                      FormatCase{"NegativeGrouped", -1234.5, u"-1,234.50", u"-1 234,50"},
                      FormatCase{"TinyNegativeIsPlainZero", -0.001, u"0.00", u"0,00"},
                      FormatCase{"NegativeZero", -0.0, u"0.00", u"0,00"},
                      FormatCase{"SmallHalf", 0.005, u"0.01", u"0,01"},
                      FormatCase{"Large", 1e15, u"1,000,000,000,000,000.00",
                                 u"1 000 000 000 000 000,00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Non-finite values skip the pattern and give upper-case NAN, INF and -INF.
TEST(FormatTwoDecimalsTest, NotANumberAndInfinity) {
    EXPECT_EQ(FormatTwoDecimals(std::numeric_limits<double>::quiet_NaN()), u"NAN");
    EXPECT_EQ(FormatTwoDecimals(std::numeric_limits<double>::infinity()), u"INF");
    EXPECT_EQ(FormatTwoDecimals(-std::numeric_limits<double>::infinity()), u"-INF");
}

struct ElapsedCase {
    const char* name;
    friend void PrintTo(const ElapsedCase& c, std::ostream* os) { *os << c.name; }
    std::uint32_t start;
    std::uint32_t stop;
    UString pointComma;
    UString commaSpace;
};

class ElapsedSecondsTextTest : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedSecondsTextTest, MillisecondsToHundredthsHalvesUp) {
    const ElapsedCase& c = GetParam();
    {
        ScopedNumberSeparators separators(kPointComma);
        EXPECT_EQ(ElapsedSecondsText(c.start, c.stop), c.pointComma);
    }
    ScopedNumberSeparators separators(kCommaSpace);
    EXPECT_EQ(ElapsedSecondsText(c.start, c.stop), c.commaSpace);
}

// The span is stop minus start in 32-bit unsigned arithmetic. TickWrap's start is 256 below 2^32,
// so with stop 256 the span is 512 ms, which gives 0.51. Halves round up: 5 ms gives 0.01, 4 ms
// gives 0.00, and 4294967295 ms gives 4,294,967.30.
INSTANTIATE_TEST_SUITE_P(
    Durations, ElapsedSecondsTextTest,
    ::testing::Values(ElapsedCase{"Ms1234", 1000, 2234, u"1.23", u"1,23"},
                      ElapsedCase{"Ms1235", 0, 1235, u"1.24", u"1,24"},
                      ElapsedCase{"Ms0", 5000, 5000, u"0.00", u"0,00"},
                      ElapsedCase{"Ms4", 0, 4, u"0.00", u"0,00"},
                      ElapsedCase{"Ms5", 0, 5, u"0.01", u"0,01"},
                      ElapsedCase{"Ms1234567", 0, 1234567, u"1,234.57", u"1 234,57"},
                      ElapsedCase{"TickWrap", 4294967040u, 256, u"0.51", u"0,51"},
                      ElapsedCase{"LongestSpan", 0, 4294967295u, u"4,294,967.30", u"4 294 967,30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TickCountTest, NeverRunsBackwards) {
    const std::uint32_t first = TickCount();
    const std::uint32_t second = TickCount();
    // The difference is taken in uint32. A counter that wraps between the two calls still gives a
    // small number, while a step backwards gives a number near 2^32 and fails the bound.
    EXPECT_LT(static_cast<std::uint32_t>(second - first), 60000u);
}

struct SeparatorCase {
    const char* name;
    friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }
    const char* locale;
    UString decimal;
};

class NumberSeparatorsForLocaleTest : public ::testing::TestWithParam<SeparatorCase> {};

// Locales that need not be installed: the built-in table answers when the system's
// locale data is missing, and installed data agrees on the decimal separator.
TEST_P(NumberSeparatorsForLocaleTest, DecimalSeparator) {
    EXPECT_EQ(NumberSeparatorsForLocale(GetParam().locale).decimal, GetParam().decimal);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberSeparatorsForLocaleTest,
                         ::testing::Values(SeparatorCase{"Swedish", "sv_SE.UTF-8", u","},
                                           SeparatorCase{"German", "de_DE.UTF-8", u","},
                                           SeparatorCase{"English", "en_US.UTF-8", u"."},
                                           SeparatorCase{"UnknownLanguage", "xx_YY", u"."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The C and POSIX locales, C.UTF-8 and the empty name all give a point for decimals and a comma
// for thousands.
TEST(NumberSeparatorsForLocaleTest, CLocaleWritesAsEnglish) {
    for (const char* name : {"C", "C.UTF-8", "POSIX", ""}) {
        const NumberSeparators s = NumberSeparatorsForLocale(name);
        EXPECT_EQ(s.decimal, u".") << name;
        EXPECT_EQ(s.thousands, u",") << name;
    }
}

TEST(NumberSeparatorsTest, ReadOnceAtStartUpFromTheNumericLocale) {
    const NumberSeparators saved = GetNumberSeparators();
    {
        testing::ScopedEnv env;
        // An empty LC_ALL does not override, so German LC_NUMERIC must win over English LANG for
        // the comma to appear.
        env.Set("LC_ALL", "");
        env.Set("LC_NUMERIC", "de_DE.UTF-8");
        env.Set("LANG", "en_US.UTF-8");
        // InitNumberFormat reads the environment once, and GetNumberSeparators returns what it
        // stored, so the later change of LC_NUMERIC must have no effect.
        InitNumberFormat();
        EXPECT_EQ(GetNumberSeparators().decimal, u",");
        env.Set("LC_NUMERIC", "en_US.UTF-8");
        EXPECT_EQ(GetNumberSeparators().decimal, u",");  // kept from start-up
    }
    // The separators are process-wide, so the ones in force before the test are restored for the
    // tests that follow.
    SetNumberSeparators(saved);
}

}  // namespace
}  // namespace nyanso
