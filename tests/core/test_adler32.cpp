#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "imagefiles/Adler32.h"
#include "tests/support/Noise.h"

namespace nyanso {
namespace {

using testing::Noise;

std::uint32_t ZlibAdler(std::uint32_t start, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return start;  // zlib answers its initial value when handed no buffer at all
    }
    return static_cast<std::uint32_t>(
        adler32(start, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Lengths around the 32-byte steps and the runs after which the sums are reduced.
class Adler32Test : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Adler32Test, AgreesWithZlibOnNoiseAndOnAllOnes) {
    const std::size_t size = GetParam();
    const auto noise = Noise(size, static_cast<std::uint32_t>(size));
    EXPECT_EQ(UpdateAdler32(kAdler32Start, noise.data(), noise.size()),
              ZlibAdler(kAdler32Start, noise));
    // All bytes 255 give the largest sums; a checksum carried in from earlier data too.
    const std::vector<std::uint8_t> full(size, 0xFF);
    const std::uint32_t carried = 0xFFF0FFF0u;
    EXPECT_EQ(UpdateAdler32(carried, full.data(), full.size()), ZlibAdler(carried, full));
}

INSTANTIATE_TEST_SUITE_P(Lengths, Adler32Test,
                         ::testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{31},
                                           std::size_t{32}, std::size_t{33}, std::size_t{5535},
                                           std::size_t{5536}, std::size_t{5552}, std::size_t{5600},
                                           std::size_t{24577}, (std::size_t{1} << 20) + 7),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "Bytes" + std::to_string(info.param);
                         });

TEST(Adler32, PiecesGiveTheSameChecksumAsTheWhole) {
    const auto bytes = Noise(100000, 7);
    std::uint32_t adler = kAdler32Start;
    for (std::size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 3 + 1) {
        const std::size_t n = std::min(piece, bytes.size() - at);
        adler = UpdateAdler32(adler, bytes.data() + at, n);
    }
    EXPECT_EQ(adler, ZlibAdler(kAdler32Start, bytes));
}

}  // namespace
}  // namespace nyanso
