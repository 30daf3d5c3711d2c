/*
 * Pins down the gradient generator byte by byte. CreateGradientBitmap fills a 24-bit image that
 * steps from a start colour to an end colour across rows (horizontal) or columns (vertical),
 * rounding each channel as Interp does. GradientRows must produce the same row bytes without a
 * bitmap. When a window is given, each changed percentage is posted and followed by one message
 * pump, and LastPostedPercent carries state from run to run. A failed allocation gives an empty
 * bitmap, not null.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Messages.h"
#include "platform/SysColors.h"
#include "tests/support/RecordingMessages.h"
#include "toolz/FormToolz.h"
#include "toolz/GradientRows.h"
#include "toolz/ProgressSteps.h"

namespace nyanso {
namespace {

constexpr HWND kWindow = 0x1234;
constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlue = 0xFF0000;  // 0x00BBGGRR

// Fields follow the byte order of a scan line, so == compares a whole pixel and a failure prints
// as (b g r).
struct Bgr {
    int blue, green, red;
    bool operator==(const Bgr&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Bgr& p) {
    return os << "(b" << p.blue << " g" << p.green << " r" << p.red << ")";
}

Bgr PixelAt(const TBitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.ScanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

// ---- Pixels ----

TEST(GradientPixelsTest, HorizontalThreeBandsRoundHalvesAwayFromZero) {
    // Three rows are steps 0, 1 and 2 of 2. Going down, blue 255 plus Interp(1, -255, 2) = -128
    // gives 127. Going up, 0 plus 128 gives 128. The middle rows differ because halves round away
    // from zero in both directions.
    auto down = CreateGradientBitmap(0, 4, 3, kBlue, kBlack, true);
    ASSERT_EQ(down->Width(), 4);
    ASSERT_EQ(down->Height(), 3);
    const int expectedDown[] = {255, 127, 0};
    auto up = CreateGradientBitmap(0, 4, 3, kBlack, kBlue, true);
    const int expectedUp[] = {0, 128, 255};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(PixelAt(*down, x, y), (Bgr{expectedDown[y], 0, 0})) << x << "," << y;
            EXPECT_EQ(PixelAt(*up, x, y), (Bgr{expectedUp[y], 0, 0})) << x << "," << y;
        }
    }
}

TEST(GradientPixelsTest, VerticalFiveColumnsAreEqualInEveryRow) {
    auto bitmap = CreateGradientBitmap(0, 5, 4, kBlack, kWhite, false);
    // Four steps of 255 give 63.75, 127.5 and 191.25, which round to 64, 128 and 191.
    const int expected[] = {0, 64, 128, 191, 255};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const int v = expected[x];
            EXPECT_EQ(PixelAt(*bitmap, x, y), (Bgr{v, v, v})) << x << "," << y;
        }
        // The padding byte after the 15 pixel bytes stays 0.
        EXPECT_EQ(bitmap->ScanLine(y)[15], 0);
    }
}

TEST(GradientPixelsTest, EachChannelFollowsItsOwnDifference) {
    const TColor start = 0x0A1400 | 0xC8;  // red 200, green 20, blue 10
    const TColor end = 0xF0000A;           // red 10, green 0, blue 240
    auto bitmap = CreateGradientBitmap(0, 1, 3, start, end, true);
    // The middle row is step 1 of 2 for each channel on its own: blue 10 + 115 = 125, green 20 -
    // 10 = 10, red 200 - 95 = 105.
    EXPECT_EQ(PixelAt(*bitmap, 0, 0), (Bgr{10, 20, 200}));
    EXPECT_EQ(PixelAt(*bitmap, 0, 1), (Bgr{125, 10, 105}));
    EXPECT_EQ(PixelAt(*bitmap, 0, 2), (Bgr{240, 0, 10}));
}

struct SingleBandCase {
    const char* name;
    int width, height;
    bool horizontal;
};

class SingleBandTest : public ::testing::TestWithParam<SingleBandCase> {};

// A single row (horizontal) or a single column (vertical) is one band, so every pixel must hold
// the start colour. 0x336699 comes out as blue 0x33, green 0x66, red 0x99.
TEST_P(SingleBandTest, TakesTheStartColour) {
    const SingleBandCase& c = GetParam();
    auto bitmap = CreateGradientBitmap(0, c.width, c.height, 0x336699, kWhite, c.horizontal);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            ASSERT_EQ(PixelAt(*bitmap, x, y), (Bgr{0x33, 0x66, 0x99})) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SingleBandTest,
                         ::testing::Values(SingleBandCase{"HorizontalOneRow", 7, 1, true},
                                           SingleBandCase{"VerticalOneColumn", 1, 6, false},
                                           SingleBandCase{"OnePixelHorizontal", 1, 1, true},
                                           SingleBandCase{"OnePixelVertical", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GradientPixelsTest, SystemColourIsResolvedWhenTheRunStarts) {
    std::uint32_t face = 0x102030;
    SetSysColorSource([&](int) { return face; });
    auto first = CreateGradientBitmap(0, 2, 1, clBtnFace, kBlack, true);
    face = 0x405060;
    auto second = CreateGradientBitmap(0, 2, 1, clBtnFace, kBlack, true);
    // The lambda reads face through a reference, so changing face between the calls shows each run
    // reads the colour anew. The default source is restored before the checks so a failure cannot
    // leave the hook set for later tests.
    SetSysColorSource({});
    EXPECT_EQ(PixelAt(*first, 1, 0), (Bgr{0x10, 0x20, 0x30}));
    EXPECT_EQ(PixelAt(*second, 1, 0), (Bgr{0x40, 0x50, 0x60}));
}

// The rows a streaming renderer gets are the bytes the generator writes.
TEST(GradientRowsTest, MatchTheGeneratedBitmap) {
    for (const bool horizontal : {true, false}) {
        for (const auto& [w, h] : {std::pair{1, 1}, {5, 3}, {33, 17}, {300, 2}}) {
            auto bitmap = CreateGradientBitmap(0, w, h, 0x123456, 0xFEDCBA, horizontal);
            const GradientRows rows({w, h, 0x123456, 0xFEDCBA, BandsFor(horizontal)});
            // The streamed row has no padding, so only the first RowBytes bytes of each scan line
            // are compared.
            ASSERT_EQ(rows.RowBytes(), 3u * w);
            std::vector<std::uint8_t> row(rows.RowBytes());
            for (int y = 0; y < h; ++y) {
                rows.FillRow(y, row.data());
                ASSERT_EQ(std::memcmp(row.data(), bitmap->ScanLine(y), row.size()), 0)
                    << w << "x" << h << " row " << y << " horizontal " << horizontal;
            }
        }
    }
}

TEST(GradientRowsTest, InterpRoundsLikeMulDiv) {
    // Half-way results round away from zero in both signs (127.5 to 128, -127.5 to -128). Thirds
    // round to the nearer integer.
    EXPECT_EQ(Interp(1, 255, 2), 128);
    EXPECT_EQ(Interp(1, -255, 2), -128);
    EXPECT_EQ(Interp(1, 1, 3), 0);
    EXPECT_EQ(Interp(2, 1, 3), 1);
    EXPECT_EQ(Interp(8191, 255, 8191), 255);
}

TEST(GradientRowsTest, RowPercentOfA201RowImage) {
    // Row 55 of 200 steps is 27.5 per cent. The rows from 55 to 61 pin exactly how these near-half
    // rows are reported.
    EXPECT_EQ(RowPercent(55, 201), 28);
    EXPECT_EQ(RowPercent(57, 201), 28);
    EXPECT_EQ(RowPercent(59, 201), 29);
    EXPECT_EQ(RowPercent(60, 201), 30);
    EXPECT_EQ(RowPercent(61, 201), 30);
    EXPECT_EQ(RowPercent(0, 1), 0);
}

// ---- Progress messages ----

struct ProgressCase {
    const char* name;
    int height;
    std::vector<WPARAM> expected;
};

// Every percentage from 0 to 100 appears once as the 201 rows reach it, then the closing 100
// follows.
std::vector<WPARAM> ZeroToHundredThenHundred() {
    std::vector<WPARAM> v;
    for (WPARAM p = 0; p <= 100; ++p) {
        v.push_back(p);
    }
    v.push_back(100);
    return v;
}

class ProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTest, PostsChangedPercentagesEachFollowedByAPump) {
    const ProgressCase& c = GetParam();
    for (const bool horizontal : {true, false}) {
        RecordingMessageBackend messages;
        ScopedMessageBackend scope(&messages);
        // The shared percentage survives between runs, so it is reset before each run to start
        // both directions from the same value.
        LastPostedPercent = -1;
        auto bitmap = CreateGradientBitmap(kWindow, 3, c.height, kBlue, kBlack, horizontal);
        ASSERT_EQ(bitmap->Height(), c.height);
        std::vector<WPARAM> percents;
        for (std::size_t i = 0; i < messages.posted().size(); ++i) {
            const auto& m = messages.posted()[i];
            EXPECT_EQ(m.window, kWindow);
            EXPECT_EQ(m.message, 0x040Au);
            EXPECT_EQ(m.lParam, 0);
            // Every post was followed at once by exactly one pump.
            EXPECT_EQ(m.pumpsBefore, i);
            percents.push_back(m.wParam);
        }
        // With pumpsBefore equal to each post's index, equal totals mean exactly one pump after
        // every post and none elsewhere.
        EXPECT_EQ(messages.pumpCount(), messages.posted().size());
        EXPECT_EQ(percents, c.expected) << "horizontal " << horizontal;
        EXPECT_EQ(LastPostedPercent, 100);
    }
}

// Each list is the opening 0, then each percentage that differs from the last one posted, then a
// closing 100 even when 100 was just sent. Height2 therefore posts 100 twice. For Height9 the rows
// at 12.5, 37.5, 62.5 and 87.5 per cent are reported as 12, 38, 62 and 88.
INSTANTIATE_TEST_SUITE_P(
    Heights, ProgressTest,
    ::testing::Values(ProgressCase{"Height1", 1, {0, 100}},
                      ProgressCase{"Height2", 2, {0, 100, 100}},
                      ProgressCase{"Height3", 3, {0, 50, 100, 100}},
                      ProgressCase{"Height9", 9, {0, 12, 25, 38, 50, 62, 75, 88, 100, 100}},
                      ProgressCase{"Height201", 201, ZeroToHundredThenHundred()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressWithoutWindowTest, PostsAndPumpsNothingButGivesTheSameImage) {
    RecordingMessageBackend messages;
    ScopedMessageBackend scope(&messages);
    LastPostedPercent = -1;
    auto quiet = CreateGradientBitmap(0, 6, 9, kBlue, kWhite, true);
    EXPECT_TRUE(messages.posted().empty());
    EXPECT_EQ(messages.pumpCount(), 0u);
    EXPECT_EQ(LastPostedPercent, 100);

    // The same image drawn with a window must have identical bytes, so reporting progress cannot
    // change the pixels.
    auto reported = CreateGradientBitmap(kWindow, 6, 9, kBlue, kWhite, true);
    ASSERT_EQ(quiet->ImageSize(), reported->ImageSize());
    EXPECT_EQ(std::memcmp(quiet->Bits(), reported->Bits(), quiet->ImageSize()), 0);
}

// ---- Failure ----

TEST(GradientFailureTest, NoMemoryGivesAnEmptyImageAndNoClosingPost) {
    RecordingMessageBackend messages;
    ScopedMessageBackend scope(&messages);
    std::unique_ptr<TBitmap> bitmap;
    {
        ScopedBitmapAllocFailure noMemory;
        bitmap = CreateGradientBitmap(kWindow, 100, 50, kBlue, kBlack, true);
    }
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 0);
    EXPECT_EQ(bitmap->Height(), 0);
    EXPECT_TRUE(bitmap->Empty());
    // Only the opening 0 is posted and pumped. No closing 100 follows the failed allocation, and
    // the shared percentage is left at 0.
    ASSERT_EQ(messages.posted().size(), 1u);
    EXPECT_EQ(messages.posted()[0].wParam, 0u);
    EXPECT_EQ(messages.pumpCount(), 1u);
    EXPECT_EQ(LastPostedPercent, 0);
}

TEST(GradientFailureTest, NoMemoryWithoutWindowLeavesTheStartValue) {
    // A start value of 55 shows that even a failed run without a window sets the shared percentage
    // to 0.
    LastPostedPercent = 55;
    ScopedBitmapAllocFailure noMemory;
    auto bitmap = CreateGradientBitmap(0, 10, 10, kBlue, kBlack, false);
    EXPECT_TRUE(bitmap->Empty());
    EXPECT_EQ(LastPostedPercent, 0);
}

}  // namespace
}  // namespace nyanso
