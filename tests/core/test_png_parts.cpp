#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "PngTestReader.h"
#include "imagefiles/PngChunk.h"
#include "imagefiles/PngFilter.h"

namespace nyanso {
namespace {

using testing::MemorySink;
using Bytes = std::vector<std::uint8_t>;

TEST(PngChunkTest, EmptyIendChunkHasTheWellKnownCrc) {
    MemorySink sink;
    WritePngChunk(sink, "IEND", nullptr, 0);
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
    ASSERT_EQ(whole.bytes.size(), 19u);
    EXPECT_EQ(testing::BigEndian32(whole.bytes.data()), 7u);
}

TEST(PngChunkTest, DataOfAnotherLengthThanAnnouncedIsRefused) {
    MemorySink sink;
    const std::uint8_t data[4] = {};
    PngChunk shortChunk(sink, "IDAT", 4);
    shortChunk.Fill(data, 3);
    EXPECT_THROW(shortChunk.Finish(), std::logic_error);
    PngChunk longChunk(sink, "IDAT", 2);
    EXPECT_THROW(longChunk.Fill(data, 3), std::logic_error);
}

Bytes Filtered(const Bytes& bgrRow) {
    const auto width = static_cast<std::int32_t>(bgrRow.size() / 3);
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
    EXPECT_EQ(Filtered(row), (Bytes{1, 10, 0, 0, 248, 3, 5, 255, 253, 250}));
}

TEST(PngFilterTest, OnePixelRow) {
    EXPECT_EQ(Filtered({7, 8, 9}), (Bytes{1, 9, 8, 7}));
}

}  // namespace
}  // namespace nyanso
