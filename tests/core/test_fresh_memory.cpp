/*
 * Exercises the block allocator: FreshBuffer must return a zero-filled block exactly as long as
 * requested and writable at both ends. MapFreshMemory must start large blocks on a 2 MiB boundary
 * and pairs with UnmapFreshMemory. Impossible sizes must give nullptr or std::bad_alloc rather
 * than a block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/FreshMemory.h"

namespace nyanso {
namespace {

// Sizes below, at and around the point where blocks move to huge pages.
class FreshMemoryTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FreshMemoryTest, BlockIsZeroedAndWritableToItsLastByte) {
    const std::size_t size = GetParam();
    FreshBuffer buffer(size);
    ASSERT_NE(buffer.data(), nullptr);
    EXPECT_EQ(buffer.size(), size);
    EXPECT_TRUE(
        std::all_of(buffer.data(), buffer.data() + size, [](std::uint8_t b) { return b == 0; }));
    buffer.data()[0] = 1;
    // Writing the last byte catches a block shorter than requested. For size 1 it is the same byte
    // as the first write, so the check reads 2.
    buffer.data()[size - 1] = 2;
    EXPECT_EQ(buffer.data()[size - 1], 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FreshMemoryTest,
                         ::testing::Values(std::size_t{1}, std::size_t{4097},
                                           (std::size_t{1} << 20) - 1, std::size_t{1} << 20,
                                           (std::size_t{6} << 20) + 123),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "Bytes" + std::to_string(info.param);
                         });

TEST(FreshMemory, LargeBlocksStartOnAHugePageBoundary) {
    const std::size_t size = (std::size_t{3} << 20) + 5;
    std::uint8_t* block = MapFreshMemory(size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (std::uintptr_t{2} << 20), 0u);
    UnmapFreshMemory(block, size);
}

TEST(FreshMemory, ImpossibleSizesAnswerNothing) {
    EXPECT_EQ(MapFreshMemory(0), nullptr);
    EXPECT_EQ(MapFreshMemory(~std::size_t{0}), nullptr);
    // FreshBuffer reports a failed allocation by throwing rather than by holding a null block.
    EXPECT_THROW(FreshBuffer(~std::size_t{0} - 100), std::bad_alloc);
}

}  // namespace
}  // namespace nyanso
