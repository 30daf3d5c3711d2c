/*
 * Tests TBitmap, a buffer of three bytes per pixel whose rows are padded to four-byte multiples
 * and stored bottom-up. They cover the stride rule, the zeroed buffer after SetSize, moving
 * content with TakeOver, and the bitmap's state after a failed allocation.
 * ScopedBitmapAllocFailure makes allocations fail while it is in scope.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Bitmap.h"

namespace nyanso {
namespace {

struct StrideCase {
    int width;
    std::size_t stride;
};

class RowStrideTest : public ::testing::TestWithParam<StrideCase> {};

// The stride is 3 × width rounded up to a multiple of 4. Width 5 gives 15, which rounds to 16.
// Width 4 gives exactly 12. Width 8192 gives 24576.
TEST_P(RowStrideTest, RoundsThreeBytesAPixelUpToFour) {
    EXPECT_EQ(RowStride(GetParam().width), GetParam().stride);
}

INSTANTIATE_TEST_SUITE_P(Widths, RowStrideTest,
                         ::testing::Values(StrideCase{0, 0}, StrideCase{1, 4}, StrideCase{2, 8},
                                           StrideCase{3, 12}, StrideCase{4, 12}, StrideCase{5, 16},
                                           StrideCase{8192, 24576}),
                         [](const auto& info) {
                             return "Width" + std::to_string(info.param.width);
                         });

TEST(Bitmap, NewBitmapIsEmpty) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 0);
    EXPECT_EQ(b.ImageSize(), 0u);
}

TEST(Bitmap, RowsAreStoredBottomUpAndStartZeroed) {
    TBitmap b;
    b.SetSize(5, 3);
    // Width 5 gives a 16-byte stride, so three rows take 48 bytes.
    ASSERT_EQ(b.ImageSize(), 16u * 3);
    for (std::size_t i = 0; i < b.ImageSize(); ++i) {
        ASSERT_EQ(b.Bits()[i], 0) << i;
    }
    b.ScanLine(0)[0] = 0xAA;  // top row
    b.ScanLine(2)[0] = 0xBB;  // bottom row
    // ScanLine counts from the top, but storage starts with the bottom row. So row 2 sits at
    // offset 0 and row 0 at offset 2 × 16.
    EXPECT_EQ(b.Bits()[0], 0xBB);
    EXPECT_EQ(b.Bits()[2 * 16], 0xAA);
}

TEST(Bitmap, TakeOverMovesContentAndEmptiesTheSource) {
    TBitmap source;
    source.SetSize(2, 2);
    source.ScanLine(1)[3] = 7;
    TBitmap target;
    target.SetSize(9, 9);
    target.TakeOver(source);
    EXPECT_TRUE(source.Empty());
    EXPECT_EQ(target.Width(), 2);
    EXPECT_EQ(target.Height(), 2);
    EXPECT_EQ(target.ScanLine(1)[3], 7);
}

TEST(Bitmap, AllocationFailureRaisesAndLeavesTheBitmapEmpty) {
    TBitmap b;
    b.SetSize(4, 4);
    {
        ScopedBitmapAllocFailure failing;
        // The failed resize does not keep the earlier 4×4 content: the bitmap is left empty. Once
        // the guard has left scope, the same size succeeds.
        EXPECT_THROW(b.SetSize(10, 10), BitmapAllocError);
    }
    EXPECT_TRUE(b.Empty());
    b.SetSize(10, 10);
    EXPECT_EQ(b.Width(), 10);
}

}  // namespace
}  // namespace nyanso
