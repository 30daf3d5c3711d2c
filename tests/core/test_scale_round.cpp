/*
 * Checks that ScaleRound scales part / whole by scale and rounds to the nearest integer, sending
 * exact halves to the even neighbour. The cases cover exact halves, zero inputs and results beyond
 * the int64 range. A second test runs the function under a changed floating-point rounding mode.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <string>

#include "toolz/Toolz.h"

namespace nyanso {
namespace {

struct ScaleRoundCase {
    const char* name;
    std::int64_t part, whole, scale;
    std::int64_t expected;
};

class ScaleRoundTest : public ::testing::TestWithParam<ScaleRoundCase> {};

TEST_P(ScaleRoundTest, ScalesAndRoundsHalvesToEven) {
    const ScaleRoundCase& c = GetParam();
    EXPECT_EQ(ScaleRound(c.part, c.whole, c.scale), c.expected);
}

// Worked cases: 1 / 8 * 100 = 12.5 goes to the even 12, and 3 / 8 * 100 = 37.5 goes to 38. 57 /
// 200 * 100 = 28.5 stays at 28. BarWidth is 37 / 100 * 347 = 128.39, which rounds to 128. A zero
// whole gives 0 instead of dividing, and so does INT64_MAX * 4, which does not fit.
INSTANTIATE_TEST_SUITE_P(
    Ratios, ScaleRoundTest,
    ::testing::Values(
        ScaleRoundCase{"HalfRoundsDownToEven", 1, 8, 100, 12},
        ScaleRoundCase{"HalfRoundsUpToEven", 3, 8, 100, 38},
        ScaleRoundCase{"Row55Of201", 55, 200, 100, 28},
        ScaleRoundCase{"Row57Of201", 57, 200, 100, 28},
        // 59 / 200 is just below 0.295 in extended precision, so the product stays under 29.5.
        ScaleRoundCase{"Row59Of201FallsBelowTheHalf", 59, 200, 100, 29},
        ScaleRoundCase{"Row61Of201", 61, 200, 100, 30}, ScaleRoundCase{"Whole", 8, 8, 100, 100},
        ScaleRoundCase{"ZeroPart", 0, 8, 100, 0}, ScaleRoundCase{"ZeroWhole", 5, 0, 100, 0},
        ScaleRoundCase{"ZeroByZero", 0, 0, 100, 0},
        ScaleRoundCase{"NegativeHalfToEven", -1, 8, 100, -12},
        ScaleRoundCase{"BarWidth", 37, 100, 347, 128},
        ScaleRoundCase{"LargeExactValues", INT64_MAX, INT64_MAX, INT64_MAX / 2, INT64_MAX / 2},
        ScaleRoundCase{"OutOfRangeIsZero", INT64_MAX, 1, 4, 0},
        ScaleRoundCase{"MostNegativeFits", INT64_MIN, 1, 1, INT64_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

// Under FE_UPWARD, 12.5 would become 13 if the caller's mode were used, so 12 shows ScaleRound
// ignores it. modeAfter shows the mode is left as the caller set it. The old mode is put back
// before the checks so that later tests in the process do not run upward.
TEST(ScaleRoundModeTest, IgnoresTheCallersRoundingMode) {
    const int previous = std::fegetround();
    std::fesetround(FE_UPWARD);
    const std::int64_t result = ScaleRound(1, 8, 100);
    const int modeAfter = std::fegetround();
    std::fesetround(previous);
    EXPECT_EQ(result, 12);
    EXPECT_EQ(modeAfter, FE_UPWARD);
}

}  // namespace
}  // namespace nyanso
