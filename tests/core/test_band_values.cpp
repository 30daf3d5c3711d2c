#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolz/BandValues.h"
#include "toolz/Quantize.h"

namespace nyanso {
namespace {

constexpr TColor kRed = 0x0000FF;  // 0x00BBGGRR
constexpr TColor kGreen = 0x00FF00;

TColor Rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

TEST(SrgbTransferTest, KnownPointsAndTheLinearSegment) {
    EXPECT_EQ(SrgbToLinear(0), 0);
    EXPECT_EQ(SrgbToLinear(1), 1);
    // At and below 0.04045 the straight segment: u / 12.92.
    EXPECT_EQ(SrgbToLinear(0.04045), 0.04045 / 12.92);
    EXPECT_NEAR(SrgbToLinear(0.5), 0.21404114048223255, 1e-15);
    EXPECT_EQ(LinearToSrgb(0.0031308), 12.92 * 0.0031308);
    EXPECT_NEAR(LinearToSrgb(0.5), 0.7353569830524495, 1e-15);
    // 1.055 - 0.055 is one step below 1 in double: the top end is not a whole 255.
    EXPECT_NEAR(255 * LinearToSrgb(1), 255, 1e-12);
}

TEST(BandValuesTest, SrgbBlendFollowsTheFormulaHalvesIncluded) {
    // 1 down to 0 over three bands: v = 1 + (-1 * 1) / 2 = 0.5 in the middle. The classic
    // generator rounds that half away from zero (to 0); the formula's floor(v + 0.5) gives 1.
    const std::vector<BandValue> v = BandValues(Rgb(1, 0, 255), Rgb(0, 255, 0), 3, Blend::Srgb);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].red, 0.5);
    EXPECT_EQ(v[1].green, 127.5);
    EXPECT_EQ(v[1].blue, 127.5);
    EXPECT_EQ(Quantize8(v[1].red), 1);
    EXPECT_EQ(v[2].red, 0);
    EXPECT_EQ(v[2].green, 255);
}

TEST(BandValuesTest, OneBandIsTheStartColourInEveryBlend) {
    for (Blend blend : {Blend::Srgb, Blend::Linear, Blend::Oklab}) {
        const std::vector<BandValue> v = BandValues(Rgb(10, 200, 90), Rgb(0, 0, 0), 1, blend);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(Quantize8(v[0].red), 10) << static_cast<int>(blend);
        EXPECT_EQ(Quantize8(v[0].green), 200) << static_cast<int>(blend);
        EXPECT_EQ(Quantize8(v[0].blue), 90) << static_cast<int>(blend);
    }
}

// Red to green over three bands, worked out by hand from the formulas:
// - sRGB values: (127.5, 127.5, 0), a dark olive.
// - Linear light: each end is 1 or 0, the middle 0.5, encoded 1.055 * 0.5^(1/2.4) - 0.055
//   = 0.73536, times 255 = 187.516.
// - OKLab: red is (L 0.627955, a 0.224863, b 0.125846), green (0.866440, -0.233888,
//   0.179498); the middle (0.747197, -0.004512, 0.152672) is linear light (0.631818,
//   0.393603, 0.000137), encoded 208.156, 168.393, 0.451: a bright middle.
struct RedToGreenCase {
    const char* name;
    Blend blend;
    double red, green, blue;
};

class RedToGreenMiddleTest : public ::testing::TestWithParam<RedToGreenCase> {};

TEST_P(RedToGreenMiddleTest, MiddleBandAsWorkedOutByHand) {
    const RedToGreenCase& c = GetParam();
    const std::vector<BandValue> v = BandValues(kRed, kGreen, 3, c.blend);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[1].red, c.red, 5e-4);
    EXPECT_NEAR(v[1].green, c.green, 5e-4);
    EXPECT_NEAR(v[1].blue, c.blue, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Blends, RedToGreenMiddleTest,
    ::testing::Values(RedToGreenCase{"SrgbIsMuddy", Blend::Srgb, 127.5, 127.5, 0},
                      RedToGreenCase{"LinearLight", Blend::Linear, 187.516, 187.516, 0},
                      RedToGreenCase{"OklabIsBright", Blend::Oklab, 208.156, 168.393, 0.451}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the blend, the first and last bands give back the two colours exactly, dithered
// or not, in 8 and in 16 bits: the conversions there and back may be a hair off a whole
// value, never by enough to move a sample.
TEST(BandValuesTest, EndsGiveTheColoursBackForEveryChannelValue) {
    for (Blend blend : {Blend::Srgb, Blend::Linear, Blend::Oklab}) {
        for (int c = 0; c < 256; ++c) {
            const int start[3] = {c, 255 - c, (c * 7) % 256};
            const int end[3] = {(c * 13 + 5) % 256, c, 255 - c};
            const std::vector<BandValue> v = BandValues(Rgb(start[0], start[1], start[2]),
                                                        Rgb(end[0], end[1], end[2]), 5, blend);
            for (int band : {0, 4}) {
                const int* want = band == 0 ? start : end;
                const double got[3] = {v[band].red, v[band].green, v[band].blue};
                for (int ch = 0; ch < 3; ++ch) {
                    SCOPED_TRACE(::testing::Message()
                                 << "blend " << static_cast<int>(blend) << " c " << c << " band "
                                 << band << " channel " << ch);
                    EXPECT_EQ(Quantize8(got[ch]), want[ch]);
                    EXPECT_EQ(Quantize16(got[ch]), want[ch] * 257);
                    const DitherStep step = DitherStepOf(got[ch]);
                    EXPECT_EQ(step.low, want[ch]);
                    EXPECT_EQ(step.cut, 256);
                }
            }
        }
    }
}

TEST(BandValuesTest, OklabClipsOutOfGamutChannels) {
    // Blue to yellow passes outside the sRGB gamut in OKLab: every value stays in 0..255.
    const std::vector<BandValue> v =
        BandValues(Rgb(0, 0, 255), Rgb(255, 255, 0), 101, Blend::Oklab);
    for (const BandValue& b : v) {
        for (double x : {b.red, b.green, b.blue}) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, 255);
        }
    }
}

}  // namespace
}  // namespace nyanso
