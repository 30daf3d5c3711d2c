#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/SmoothRequest.h"
#include "toolz/BandValues.h"
#include "toolz/GradientRows.h"
#include "toolz/Quantize.h"
#include "toolz/SmoothRows.h"

namespace nyanso {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::RequestFor;
using testing::Rows;

TColor Rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

Bytes Row(const SmoothRows& rows, int y) {
    Bytes row(rows.RowBytes());
    rows.FillRow(y, row.data());
    return row;
}

// 16 x 2, vertical bands, red 0 -> 1, green 255 -> 254, blue 7 throughout. Band k has
// red v = k / 15, so red is 1 where (B + 0.5) / 256 >= 1 - k / 15, that is where
// B >= 256 (15 - k) / 15 - 0.5 (never exactly on it): from column 1 on the cuts are 239,
// 222, 205, 188, 171, 154, 137, 119, 102, 85, 68, 51, 34, 17, 0. Green v = 255 - k / 15 is
// 255 where B >= 256 k / 15 - 0.5: cuts 0, 17, 34, ..., 239, none for column 15. The same
// threshold serves the three channels of a pixel. With matrix row 0
// [0 128 32 160 8 136 40 168 2 130 34 162 10 138 42 170] and row 1
// [192 64 224 96 200 72 232 104 194 66 226 98 202 74 234 106]:
TEST(SmoothRowsGoldenTest, DitheredRowPairShowsTheMatrix) {
    const SmoothRows rows =
        Rows(16, 2, Rgb(0, 255, 7), Rgb(1, 254, 7), false, Blend::Srgb, true, 8);
    const int red[2][16] = {{0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1},
                            {0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1}};
    const int green[2][16] = {
        {255, 255, 254, 255, 254, 255, 254, 255, 254, 254, 254, 254, 254, 254, 254, 254},
        {255, 255, 255, 255, 255, 254, 255, 254, 255, 254, 255, 254, 254, 254, 254, 254}};
    for (int y = 0; y < 2; ++y) {
        Bytes expected;
        for (int x = 0; x < 16; ++x) {
            expected.insert(expected.end(), {7, static_cast<std::uint8_t>(green[y][x]),
                                             static_cast<std::uint8_t>(red[y][x])});
        }
        EXPECT_EQ(Row(rows, y), expected) << "row " << y;
    }
}

// Red to green in three columns (the middle values are worked out in test_band_values.cpp):
// sRGB gives the classic generator's dark olive, OKLab a bright orange-yellow.
struct ThreeColumnCase {
    const char* name;
    Blend blend;
    int depth;
    Bytes middle;  // the middle pixel's bytes
};

class RedToGreenRowTest : public ::testing::TestWithParam<ThreeColumnCase> {};

TEST_P(RedToGreenRowTest, MiddlePixelAsWorkedOutByHand) {
    const ThreeColumnCase& c = GetParam();
    const SmoothRows rows =
        Rows(3, 1, Rgb(255, 0, 0), Rgb(0, 255, 0), false, c.blend, false, c.depth);
    const Bytes row = Row(rows, 0);
    const std::size_t pixel = c.depth == 16 ? 6 : 3;
    ASSERT_EQ(row.size(), 3 * pixel);
    const Bytes first(row.begin(), row.begin() + pixel);
    const Bytes middle(row.begin() + pixel, row.begin() + 2 * pixel);
    const Bytes last(row.begin() + 2 * pixel, row.end());
    EXPECT_EQ(middle, c.middle);
    if (c.depth == 16) {
        EXPECT_EQ(first, (Bytes{0xFF, 0xFF, 0, 0, 0, 0}));
        EXPECT_EQ(last, (Bytes{0, 0, 0xFF, 0xFF, 0, 0}));
    } else {
        EXPECT_EQ(first, (Bytes{0, 0, 255}));  // blue, green, red
        EXPECT_EQ(last, (Bytes{0, 255, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blends, RedToGreenRowTest,
    ::testing::Values(
        // MulDiv: 255 - (255 + 1) div 2 = 127 red, (255 + 1) div 2 = 128 green.
        ThreeColumnCase{"ClassicSrgb", Blend::Srgb, 8, {0, 128, 127}},
        // floor(127.5 * 257 + 0.5) = 32768.
        ThreeColumnCase{"Srgb16", Blend::Srgb, 16, {0x80, 0x00, 0x80, 0x00, 0, 0}},
        // floor(187.516 + 0.5) = 188; floor(187.516 * 257 + 0.5) = 48192 = 0xBC40.
        ThreeColumnCase{"Linear8", Blend::Linear, 8, {0, 188, 188}},
        ThreeColumnCase{"Linear16", Blend::Linear, 16, {0xBC, 0x40, 0xBC, 0x40, 0, 0}},
        // 208.156, 168.393, 0.451: 208, 168, 0 in 8 bits; 53496 = 0xD0F8, 43277 = 0xA90D,
        // 116 = 0x0074 in 16.
        ThreeColumnCase{"OklabBright8", Blend::Oklab, 8, {0, 168, 208}},
        ThreeColumnCase{"OklabBright16", Blend::Oklab, 16, {0xD0, 0xF8, 0xA9, 0x0D, 0x00, 0x74}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmoothRowsTest, ClassicCombinationGivesTheGeneratorsBytes) {
    // Falling channels with halves: the classic rounding differs from floor(v + 0.5) here.
    for (bool horizontal : {true, false}) {
        const SmoothRows smooth =
            Rows(7, 5, Rgb(1, 200, 255), Rgb(0, 3, 0), horizontal, Blend::Srgb, false, 8);
        const GradientRows classic(
            RequestFor(7, 5, Rgb(1, 200, 255), Rgb(0, 3, 0), horizontal, Blend::Srgb, false, 8));
        for (int y = 0; y < 5; ++y) {
            Bytes expected(classic.RowBytes());
            classic.FillRow(y, expected.data());
            EXPECT_EQ(Row(smooth, y), expected) << y;
        }
    }
}

TEST(SmoothRowsTest, RefusesSixteenBitsWithDitherAndOtherDepths) {
    EXPECT_THROW(Rows(4, 4, 0, 0xFFFFFF, true, Blend::Oklab, true, 16), std::invalid_argument);
    EXPECT_THROW(Rows(4, 4, 0, 0xFFFFFF, true, Blend::Srgb, false, 12), std::invalid_argument);
}

// Every combination against the rule applied pixel by pixel: the rows are built from a
// few pixels copied along and from rows repeated down, and must not differ anywhere from
// what each pixel's own band value and matrix entry give.
struct CombinationCase {
    std::string name;
    int width, height;
    bool horizontal;
    Blend blend;
    bool dither;
    int depth;
};

class SmoothRowsRuleTest : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(SmoothRowsRuleTest, EveryPixelFollowsTheRule) {
    const CombinationCase& c = GetParam();
    const TColor start = Rgb(12, 250, 99);
    const TColor end = Rgb(40, 3, 101);
    const SmoothRows rows =
        Rows(c.width, c.height, start, end, c.horizontal, c.blend, c.dither, c.depth);
    const std::vector<BandValue> bands =
        BandValues(start, end, c.horizontal ? c.height : c.width, c.blend);
    for (int y = 0; y < c.height; ++y) {
        Bytes expected;
        for (int x = 0; x < c.width; ++x) {
            const BandValue& v = bands[c.horizontal ? y : x];
            if (c.depth == 16) {
                for (double s : {v.red, v.green, v.blue}) {
                    const std::uint16_t q = Quantize16(s);
                    expected.insert(expected.end(), {static_cast<std::uint8_t>(q >> 8),
                                                     static_cast<std::uint8_t>(q & 0xFF)});
                }
            } else {
                for (double s : {v.blue, v.green, v.red}) {
                    expected.push_back(c.dither ? QuantizeDithered(s, Bayer16()[y % 16][x % 16])
                                                : Quantize8(s));
                }
            }
        }
        ASSERT_EQ(Row(rows, y), expected) << "row " << y;
    }
}

std::vector<CombinationCase> Combinations() {
    struct Size {
        const char* name;
        int width, height;
    };
    const Size sizes[] = {
        {"OnePixel", 1, 1}, {"NarrowTall", 5, 40}, {"WideShort", 37, 3}, {"Odd", 33, 21}};
    struct Mode {
        const char* name;
        bool dither;
        int depth;
    };
    const Mode modes[] = {{"Plain8", false, 8}, {"Dither8", true, 8}, {"Deep16", false, 16}};
    const std::pair<const char*, Blend> blends[] = {
        {"Srgb", Blend::Srgb}, {"Linear", Blend::Linear}, {"Oklab", Blend::Oklab}};
    std::vector<CombinationCase> cases;
    for (const Size& s : sizes) {
        for (bool horizontal : {true, false}) {
            for (const auto& [blendName, blend] : blends) {
                for (const Mode& m : modes) {
                    if (blend == Blend::Srgb && !m.dither && m.depth == 8) {
                        continue;  // the classic bytes, tested against the generator
                    }
                    cases.push_back({std::string(s.name) +
                                         (horizontal ? "Horizontal" : "Vertical") + blendName +
                                         m.name,
                                     s.width, s.height, horizontal, blend, m.dither, m.depth});
                }
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Combinations, SmoothRowsRuleTest, ::testing::ValuesIn(Combinations()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nyanso
