/*
 * Checks the PNG chunk writer and the Sub filter. A chunk written whole and the same chunk written
 * in pieces must agree byte for byte, and a piece-wise chunk refuses data whose total differs from
 * the length it announced. FilterSubScanline takes blue-green-red pixels, and the filter tests
 * compare its output with the definition worked out by hand. They also check that it never writes
 * past its scanline.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "imagefiles/PngChunk.h"
#include "imagefiles/PngFilter.h"
#include "tests/support/Noise.h"
#include "tests/support/PngTestReader.h"

namespace nyanso {
namespace {

using testing::MemorySink;
using Bytes = std::vector<std::uint8_t>;

TEST(PngChunkTest, EmptyIendChunkHasTheWellKnownCrc) {
    MemorySink sink;
    WritePngChunk(sink, "IEND", nullptr, 0);
    // The layout is a 4-byte big-endian length, the type, the data, and a CRC over the type and
    // data. With no data, the CRC covers the type alone.
    EXPECT_EQ(sink.bytes, (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

TEST(PngChunkTest, DataWrittenInPiecesGivesTheSameChunk) {
    const Bytes data = {1, 2, 3, 4, 5, 6, 7};
    MemorySink whole;
    WritePngChunk(whole, "IDAT", data.data(), data.size());
    MemorySink pieces;
    PngChunk chunk(pieces, "IDAT", 7);
    chunk.Fill(data.data(), 3);
    chunk.Fill(data.data() + 3, 4);
    chunk.Finish();
    EXPECT_EQ(pieces.bytes, whole.bytes);
    // 4 length bytes, 4 type bytes, 7 data bytes and 4 CRC bytes make 19, and the length field
    // reads 7.
    ASSERT_EQ(whole.bytes.size(), 19u);
    EXPECT_EQ(testing::BigEndian32(whole.bytes.data()), 7u);
}

TEST(PngChunkTest, DataOfAnotherLengthThanAnnouncedIsRefused) {
    MemorySink sink;
    const std::uint8_t data[4] = {};
    PngChunk shortChunk(sink, "IDAT", 4);
    shortChunk.Fill(data, 3);
    // Too little data is caught at Finish, and too much at the Fill that passes the announced
    // length.
    EXPECT_THROW(shortChunk.Finish(), std::logic_error);
    PngChunk longChunk(sink, "IDAT", 2);
    EXPECT_THROW(longChunk.Fill(data, 3), std::logic_error);
}

Bytes Filtered(const Bytes& bgrRow) {
    const auto width = static_cast<std::int32_t>(bgrRow.size() / 3);
    // The buffer starts filled with 0xEE, so any byte the filter fails to write shows up in the
    // comparison.
    Bytes out(FilteredScanlineSize(width), 0xEE);
    FilterSubScanline(bgrRow.data(), width, out.data());
    return out;
}

TEST(PngFilterTest, OneColourRowIsTheColourThenZeros) {
    Bytes row;
    for (int x = 0; x < 6; ++x) {
        row.insert(row.end(), {0x30, 0x20, 0x10});  // blue, green, red
    }
    Bytes expected = {1, 0x10, 0x20, 0x30};
    expected.resize(1 + 18, 0);
    EXPECT_EQ(Filtered(row), expected);
}

TEST(PngFilterTest, SubtractsTheLeftPixelModulo256InRedGreenBlueOrder) {
    const Bytes row = {/*b g r*/ 0, 0, 10, 5, 3, 2, 255, 0, 1};
    // As RGB the pixels are (10,0,0), (2,3,5) and (1,0,255). Subtracting each pixel's left
    // neighbour modulo 256 gives 248,3,5 and then 255,253,250.
    EXPECT_EQ(Filtered(row), (Bytes{1, 10, 0, 0, 248, 3, 5, 255, 253, 250}));
}

TEST(PngFilterTest, OnePixelRow) {
    EXPECT_EQ(Filtered({7, 8, 9}), (Bytes{1, 9, 8, 7}));
}

// The filter works on several pixels at a time where the processor allows; every width,
// whatever is left over at the end of the row, must give what the definition gives, and
// nothing may be written past the scanline.
class PngFilterWidthTest : public ::testing::TestWithParam<int> {};

TEST_P(PngFilterWidthTest, NoisyRowMatchesTheDefinitionAndStaysInItsScanline) {
    const int width = GetParam();
    const Bytes row = testing::Noise(3 * static_cast<std::size_t>(width),
                                     12345u + static_cast<std::uint32_t>(width));
    Bytes expected = {1};
    for (int x = 0; x < width; ++x) {
        for (int channel : {2, 1, 0}) {  // red, green, blue
            const int left = x > 0 ? row[3 * (x - 1) + channel] : 0;
            expected.push_back(static_cast<std::uint8_t>(row[3 * x + channel] - left));
        }
    }
    constexpr std::uint8_t kGuard = 0xEE;
    // 16 guard bytes follow the scanline and must keep their value.
    Bytes out(FilteredScanlineSize(width) + 16, kGuard);
    FilterSubScanline(row.data(), width, out.data());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    EXPECT_EQ(Bytes(out.begin() + static_cast<std::ptrdiff_t>(expected.size()), out.end()),
              Bytes(16, kGuard));
}

// The widths cover each small leftover count at the end of a row, plus a 1920-pixel row and an
// 8191-pixel row.
INSTANTIATE_TEST_SUITE_P(Widths, PngFilterWidthTest,
                         ::testing::Values(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17, 1920, 8191),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Width" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace nyanso
