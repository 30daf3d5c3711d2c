/*
 * Checks IniTextToInteger case by case. Each case pairs a settings text with the 32-bit value
 * expected, or with std::nullopt where the text must be rejected.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "toolz/INIToolz.h"

namespace nyanso {
namespace {

struct IntegerCase {
    const char* name;
    // PrintTo is a friend function, not a data member, so the braced cases still fill name, text
    // and value in that order. Failures print just the case name.
    friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.name; }
    UString text;
    std::optional<std::int32_t> value;
};

class IniTextToIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniTextToIntegerTest, Converts) {
    EXPECT_EQ(IniTextToInteger(GetParam().text), GetParam().value);
}

// Leading blanks and one sign are accepted; trailing blanks, fractions and non-ASCII digits are
// not. Hexadecimal after 0x, $ or a bare x fills all 32 bits, so $FFFFFFFF reads as -1 and
// 0x80000000 as INT32_MIN. The decimal 2147483648 is still out of range.
INSTANTIATE_TEST_SUITE_P(
    Conversion, IniTextToIntegerTest,
    ::testing::Values(
        IntegerCase{"Decimal", u"1", 1}, IntegerCase{"Negative", u"-1", -1},
        IntegerCase{"PlusSign", u"+42", 42}, IntegerCase{"LeadingSpaces", u"   7", 7},
        IntegerCase{"LeadingZeros", u"000123", 123},
        IntegerCase{"Maximum", u"2147483647", 2147483647},
        IntegerCase{"Minimum", u"-2147483648", INT32_MIN},
        IntegerCase{"AboveMaximum", u"2147483648", std::nullopt},
        IntegerCase{"BelowMinimum", u"-2147483649", std::nullopt},
        IntegerCase{"ManyDigits", u"99999999999999999999", std::nullopt},
        IntegerCase{"HexZeroX", u"0x1F", 31}, IntegerCase{"HexUpperZeroX", u"0X1f", 31},
        IntegerCase{"HexDollar", u"$1F", 31}, IntegerCase{"HexX", u"x1F", 31},
        IntegerCase{"HexUpperX", u"X1F", 31}, IntegerCase{"HexAllBitsIsMinusOne", u"$FFFFFFFF", -1},
        IntegerCase{"HexTopBit", u"0x80000000", INT32_MIN},
        IntegerCase{"HexLeadingZeros", u"$000000001", 1}, IntegerCase{"HexNegated", u"-$10", -16},
        IntegerCase{"HexOver32Bits", u"$100000000", std::nullopt},
        IntegerCase{"HexZero", u"0x0", 0}, IntegerCase{"PrefixWithoutDigits", u"0x", std::nullopt},
        IntegerCase{"DollarWithoutDigits", u"$", std::nullopt},
        IntegerCase{"SignOnly", u"-", std::nullopt}, IntegerCase{"Empty", u"", std::nullopt},
        IntegerCase{"OnlySpaces", u"  ", std::nullopt},
        IntegerCase{"Fraction", u"1.0", std::nullopt}, IntegerCase{"Word", u"one", std::nullopt},
        IntegerCase{"TrailingSpace", u"1 ", std::nullopt},
        IntegerCase{"HexDigitInDecimal", u"1F", std::nullopt},
        IntegerCase{"SpaceAfterSign", u"- 1", std::nullopt},
        IntegerCase{"TwoSigns", u"--1", std::nullopt},
        IntegerCase{"FullWidthDigit", u"\uFF11", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nyanso
