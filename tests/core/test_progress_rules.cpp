// The progress bar's decisions: when it is drawn, how long the bar is, its text and where
// the text goes.

#include <gtest/gtest.h>

#include <string>

#include "toolz/ProgressRules.h"

namespace nyanso {
namespace {

// Shared name generator: each case's own name becomes the test suffix.
template <typename T>
std::string NameOf(const ::testing::TestParamInfo<T>& info) {
    return info.param.name;
}

// Holds the control's width, the new percent, the last percent drawn, and whether drawing is
// expected.
struct DrawCase {
    std::string name;
    int width, percent, last;
    bool draws;
};

class ProgressDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ProgressDraw, SkipsRepeatsAndNarrowControls) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(ShouldDrawProgress(c.width, c.percent, c.last), c.draws);
}

// A changed percent draws and a repeat is skipped, except at 0 and 100, which redraw. An
// out-of-range repeat is skipped. A control narrower than 100 never draws.
INSTANTIATE_TEST_SUITE_P(Rules, ProgressDraw,
                         ::testing::Values(DrawCase{"NewPercent", 198, 38, 37, true},
                                           DrawCase{"RepeatSkipped", 198, 37, 37, false},
                                           DrawCase{"ZeroRepeated", 198, 0, 0, true},
                                           DrawCase{"HundredRepeated", 198, 100, 100, true},
                                           DrawCase{"OutOfRangeRepeated", 198, 101, 101, false},
                                           DrawCase{"NarrowControl", 99, 50, 0, false},
                                           DrawCase{"HundredWide", 100, 50, 0, true}),
                         NameOf<DrawCase>);

struct BarCase {
    std::string name;
    int percent, width, length;
};

class BarLength : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarLength, IsThePercentageOfTheWidthRoundedHalfToEven) {
    EXPECT_EQ(ProgressBarLength(GetParam().percent, GetParam().width), GetParam().length);
}

// The length is percent × width / 100, with halves rounded to even. For example, 1% of 198 is
// 1.98, giving 2; 25% is 49.5, giving 50; 75% is 148.5, giving 148. Percents outside 0..100 give
// 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, BarLength,
    ::testing::Values(BarCase{"Zero", 0, 198, 0}, BarCase{"One", 1, 198, 2},
                      BarCase{"Quarter", 25, 198, 50}, BarCase{"Half", 50, 198, 99},
                      BarCase{"HalfPixelToEven", 75, 198, 148}, BarCase{"NinetyNine", 99, 198, 196},
                      BarCase{"Hundred", 100, 198, 198}, BarCase{"Above", 101, 198, 0},
                      BarCase{"Negative", -1, 198, 0}),
    NameOf<BarCase>);

TEST(ProgressText, IsThePercentBlankAndSignWhereThereIsABar) {
    EXPECT_EQ(ProgressText(42), u"42 %");
    EXPECT_EQ(ProgressText(100), u"100 %");
    EXPECT_EQ(ProgressText(1), u"1 %");
    // There is no text where no bar is drawn: at 0 and outside 0..100.
    EXPECT_EQ(ProgressText(0), u"");
    EXPECT_EQ(ProgressText(101), u"");
    EXPECT_EQ(ProgressText(-5), u"");
}

TEST(CentredStart, HalvesAreRoundedTowardsZero) {
    // Both halves are truncated: 198 / 2 = 99 and 31 / 2 = 15, so the text starts at 84. For 25
    // and 10 the start is 12 − 5 = 7.
    EXPECT_EQ(CentredStart(198, 31), 99 - 15);
    EXPECT_EQ(CentredStart(24, 15), 12 - 7);
    EXPECT_EQ(CentredStart(25, 10), 12 - 5);
}

}  // namespace
}  // namespace nyanso
