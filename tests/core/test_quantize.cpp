#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "toolz/Quantize.h"

namespace nyanso {
namespace {

// Rows 0 and 1 of the 16 x 16 matrix, worked out by hand from the doubling rule:
// B2 = [[0, 2], [3, 1]]; B4 rows [0, 8, 2, 10], [12, 4, 14, 6]; B8 rows
// [0, 32, 8, 40, 2, 34, 10, 42], [48, 16, 56, 24, 50, 18, 58, 26]; B16 row i takes
// 4 * B8 row (i mod 8) for columns 0..7 and that + 2 for columns 8..15.
TEST(BayerMatrixTest, FirstTwoRowsAsWorkedOutByHand) {
    const BayerMatrix& b = Bayer16();
    const std::array<std::uint8_t, 16> row0 = {0, 128, 32, 160, 8,  136, 40, 168,
                                               2, 130, 34, 162, 10, 138, 42, 170};
    const std::array<std::uint8_t, 16> row1 = {192, 64, 224, 96, 200, 72, 232, 104,
                                               194, 66, 226, 98, 202, 74, 234, 106};
    EXPECT_EQ(b[0], row0);
    EXPECT_EQ(b[1], row1);
    // Row 8 is row 0 with the corner's lower row [3, 1] added instead of its upper [0, 2].
    for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(b[8][j], row0[j] + (j < 8 ? 3 - 0 : 1 - 2)) << j;
    }
}

TEST(BayerMatrixTest, HoldsEachIndexOnce) {
    std::vector<int> seen(256, 0);
    for (const auto& row : Bayer16()) {
        for (std::uint8_t v : row) {
            ++seen[v];
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 256);
}

TEST(QuantizeTest, RoundingAndClipping) {
    EXPECT_EQ(Quantize8(0.49999999), 0);
    EXPECT_EQ(Quantize8(0.5), 1);
    EXPECT_EQ(Quantize8(254.5), 255);
    EXPECT_EQ(Quantize8(255.7), 255);
    EXPECT_EQ(Quantize8(-3), 0);
    EXPECT_EQ(Quantize16(1), 257);
    EXPECT_EQ(Quantize16(0.5), 129);  // 128.5 + 0.5
    EXPECT_EQ(Quantize16(255), 65535);
    EXPECT_EQ(Quantize16(256), 65535);
    EXPECT_EQ(Quantize16(-1), 0);
    EXPECT_EQ(QuantizeDithered(255.9, 255), 255);
    EXPECT_EQ(QuantizeDithered(-0.9, 0), 0);
}

// floor(v + (B + 0.5) / 256) with a whole v is v for every index: the thresholds stay
// below 1.
TEST(QuantizeTest, DitherLeavesWholeValuesExact) {
    for (int v = 0; v < 256; ++v) {
        for (int index = 0; index < 256; ++index) {
            ASSERT_EQ(QuantizeDithered(v, index), v) << v << " " << index;
        }
    }
}

// The fraction decides how many of the 256 indices step up: 0.25 is 64 of them.
TEST(QuantizeTest, DitherStepsUpForTheFractionOfIndices) {
    int up = 0;
    for (int index = 0; index < 256; ++index) {
        up += QuantizeDithered(10.25, index) - 10;
    }
    EXPECT_EQ(up, 64);
}

// The per-band step that rows are built from agrees with the rule for every index, over a
// dense sweep of values and the values right beside each threshold.
TEST(QuantizeTest, DitherStepAgreesWithTheRuleEverywhere) {
    std::vector<double> values;
    for (int i = -300; i <= 25600 + 300; ++i) {
        values.push_back(i / 100.0);
    }
    for (int i = 0; i < 256; ++i) {
        const double threshold = 1 - (i + 0.5) / 256;
        for (double base : {0.0, 17.0, 254.0, 255.0}) {
            const double v = base + threshold;
            values.insert(values.end(), {std::nextafter(v, -1.0), v, std::nextafter(v, 1000.0)});
        }
    }
    for (double v : values) {
        const DitherStep step = DitherStepOf(v);
        for (int index = 0; index < 256; ++index) {
            ASSERT_EQ(step.At(index), QuantizeDithered(v, index)) << v << " " << index;
        }
    }
}

}  // namespace
}  // namespace nyanso
