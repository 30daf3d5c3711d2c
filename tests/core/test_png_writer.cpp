/*
 * Tests the PNG writer end to end. WritePng encodes a TBitmap into a MemorySink, and DecodePng
 * splits the bytes into chunks and inflates the pixel data, so each test can compare chunk order,
 * header fields and pixels with what it put in. Round-trip cases and noise check that the pixels
 * survive. Bitmaps that are smaller than the requested size, or have no pixels, come out padded
 * with black, and sizes below one throw. The PngEncoder tests call WriteRow once per row and then
 * Finish, and check how IDAT chunks are sized and that the row count must match the height.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "imagefiles/PngEncoder.h"
#include "imagefiles/PngWriter.h"
#include "platform/TextConvert.h"
#include "tests/support/Noise.h"
#include "tests/support/PngRoundTrip.h"
#include "tests/support/PngTestReader.h"
#include "tests/support/TempFolder.h"
#include "toolz/FormToolz.h"

namespace nyanso {
namespace {

using testing::DecodedPng;
using testing::DecodePng;
using testing::MemorySink;
using testing::Noise;
using testing::RgbOf;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

TEST(PngWriterTest, OnePixelFileHasExactlyHeaderDataAndEnd) {
    TBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.ScanLine(0)[0] = 0x33;  // blue
    bitmap.ScanLine(0)[1] = 0x22;  // green
    bitmap.ScanLine(0)[2] = 0x11;  // red
    MemorySink sink;
    WritePng(sink, bitmap, 1, 1);

    const DecodedPng png = DecodePng(sink.bytes);
    EXPECT_EQ(png.chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // IHDR data is 13 bytes: width 1 and height 1 as big-endian 32-bit values, bit depth 8, colour
    // type 2 (truecolour RGB), then compression, filter and interlace all 0.
    EXPECT_EQ(png.header, (Bytes{0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0}));
    // The single row is a filter-type byte 1 (Sub) followed by red, green, blue. The scan line
    // stores blue first, so the writer reverses the order. With no left neighbour, Sub leaves the
    // first pixel's bytes unchanged.
    EXPECT_EQ(png.inflated, (Bytes{1, 0x11, 0x22, 0x33}));
    // The signature, then IHDR with its length, right at the start.
    const Bytes start(sink.bytes.begin(), sink.bytes.begin() + 16);
    // The 8-byte PNG signature, then IHDR's data length 13 as a big-endian value, then its type.
    EXPECT_EQ(start, (Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D',
                            'R'}));
    // Level 7 with a 32 KB window announces itself as 78 DA.
    const std::size_t idatData = 8 + 25 + 8;
    EXPECT_EQ(sink.bytes[idatData], 0x78);
    EXPECT_EQ(sink.bytes[idatData + 1], 0xDA);
    // IEND closes the file.
    const Bytes end(sink.bytes.end() - 12, sink.bytes.end());
    // The last 12 bytes are a zero length, the type and a CRC. The CRC is the same in every PNG
    // because IEND carries no data.
    EXPECT_EQ(end, (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

// Parametrised over the shared PngRoundTripCase list, so every size in it runs the same round-trip
// check.
class PngRoundTripTest : public ::testing::TestWithParam<testing::PngRoundTripCase> {};

TEST_P(PngRoundTripTest, InflatesBackToTheSamePixels) {
    const testing::PngRoundTripCase& c = GetParam();
    auto bitmap = testing::RoundTripBitmap(c);
    MemorySink sink;
    WritePng(sink, *bitmap, c.width, c.height);
    const DecodedPng png = DecodePng(sink.bytes);
    EXPECT_EQ(png.width, static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(png.height, static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(png.rgb, RgbOf(*bitmap));
}

// The name generator turns each case's name into the test's suffix, so the names must be valid
// identifiers and unique.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTripTest, ::testing::ValuesIn(testing::PngRoundTripCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriterTest, NoisyPixelsRoundTrip) {
    TBitmap bitmap;
    bitmap.SetSize(37, 23);
    for (int y = 0; y < 23; ++y) {
        // Each row gets its own seed, y + 1, so no two rows repeat. That is 111 bytes, three per
        // pixel.
        const Bytes row = Noise(3 * 37, static_cast<std::uint32_t>(y + 1));
        std::copy(row.begin(), row.end(), bitmap.ScanLine(y));
    }
    MemorySink sink;
    WritePng(sink, bitmap, 37, 23);
    EXPECT_EQ(DecodePng(sink.bytes).rgb, RgbOf(bitmap));
}

TEST(PngWriterTest, BitmapWithoutPixelsGivesABlackImageOfTheGivenSize) {
    TBitmap empty;
    MemorySink sink;
    WritePng(sink, empty, 4, 3);
    const DecodedPng png = DecodePng(sink.bytes);
    EXPECT_EQ(png.width, 4u);
    EXPECT_EQ(png.height, 3u);
    // 4 × 3 pixels × 3 bytes gives 36 zero bytes.
    EXPECT_EQ(png.rgb, Bytes(4 * 3 * 3, 0));
}

TEST(PngWriterTest, SmallerBitmapSitsAtTheTopLeftOnBlack) {
    TBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.ScanLine(0)[2] = 200;  // red
    MemorySink sink;
    WritePng(sink, bitmap, 2, 2);
    // 2 × 2 × 3 is 12 bytes. Only the first pixel holds the source pixel; the three padding pixels
    // are black.
    EXPECT_EQ(DecodePng(sink.bytes).rgb, (Bytes{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PngWriterTest, SizeBelowOneIsRefused) {
    TBitmap empty;
    MemorySink sink;
    // Both a zero width and a negative height are rejected, before anything is written.
    EXPECT_THROW(WritePng(sink, empty, 0, 5), std::invalid_argument);
    EXPECT_THROW(WritePng(sink, empty, 5, -1), std::invalid_argument);
}

// ---- IDAT chunking ----

std::vector<std::size_t> IdatSizes(const Bytes& file) {
    // Collects the data length of each IDAT chunk, in file order.
    std::vector<std::size_t> sizes;
    for (const auto& c : testing::SplitChunks(file)) {
        if (c.type == "IDAT") {
            sizes.push_back(c.data.size());
        }
    }
    return sizes;
}

// Drives PngEncoder directly: one WriteRow of 3 × width noise bytes per row, seeded 77 + y, then
// Finish. The width is widened to size_t before multiplying.
Bytes EncodeNoise(int width, int height) {
    MemorySink sink;
    PngEncoder encoder(sink, width, height);
    for (int y = 0; y < height; ++y) {
        encoder.WriteRow(Noise(3 * static_cast<std::size_t>(width), 77u + y).data());
    }
    encoder.Finish();
    return sink.bytes;
}

TEST(PngEncoderTest, EveryIdatButTheLastCarries65535Bytes) {
    // 400 × 300 × 3 is 360000 pixel bytes. That exceeds 5 × 65535 = 327675, so noise that barely
    // compresses must need at least five chunks.
    const Bytes file = EncodeNoise(400, 300);  // about 360 KB that hardly compress
    const DecodedPng png = DecodePng(file);
    ASSERT_GE(png.idatSizes.size(), 5u);
    for (std::size_t i = 0; i + 1 < png.idatSizes.size(); ++i) {
        EXPECT_EQ(png.idatSizes[i], 65535u) << i;
    }
    EXPECT_GE(png.idatSizes.back(), 1u);
    EXPECT_LE(png.idatSizes.back(), 65535u);
    // Nothing comes between the data chunks.
    EXPECT_EQ(png.chunkTypes.front(), "IHDR");
    EXPECT_EQ(png.chunkTypes.back(), "IEND");
    // IHDR, all IDATs, then IEND and nothing else, so the count is the IDAT count plus two.
    EXPECT_EQ(png.chunkTypes.size(), png.idatSizes.size() + 2);
}

TEST(PngEncoderTest, StreamOfExactlyOneBufferGivesOneFullChunkAndNoEmptyOne) {
    // One noisy row of this width compresses to a zlib stream of exactly 65535 bytes: the
    // encoder's buffer fills just as the stream ends. Should a newer zlib compress the row
    // to another size (PngStreamTest compares the stream with zlib's own), find the width
    // anew around this one; the test must not pass without the case.
    constexpr int kExactWidth = 21836;
    // 21836 pixels make 65508 bytes of noise in the row.
    EXPECT_EQ(IdatSizes(EncodeNoise(kExactWidth, 1)), std::vector<std::size_t>{65535u});
    // Widths around it end the stream just before, at or just after a full buffer.
    for (int width = 21780; width <= 21860; ++width) {
        const std::vector<std::size_t> sizes = IdatSizes(EncodeNoise(width, 1));
        ASSERT_FALSE(sizes.empty());
        for (const std::size_t s : sizes) {
            ASSERT_GE(s, 1u) << "empty IDAT chunk at width " << width;
        }
        if (sizes.size() == 2) {
            ASSERT_EQ(sizes[0], 65535u);
        }
    }
}

// Each row is 6 bytes, two RGB pixels.
TEST(PngEncoderTest, RowsMustMatchTheHeight) {
    MemorySink sink;
    const Bytes row(6, 0);
    PngEncoder missing(sink, 2, 2);
    missing.WriteRow(row.data());
    // Two rows declared but one written, so Finish refuses.
    EXPECT_THROW(missing.Finish(), std::logic_error);
    PngEncoder extra(sink, 2, 1);
    extra.WriteRow(row.data());
    // Height 1, so a second row is refused by WriteRow itself.
    EXPECT_THROW(extra.WriteRow(row.data()), std::logic_error);
}

// ---- Files ----

class PngFileTest : public ::testing::Test {
  protected:
    // Converts a filesystem path to the UString that WritePngFile takes, via UTF-8.
    static UString Path(const fs::path& p) { return FromUtf8(p.string()); }

    // temp_ is declared before dir_, so it is constructed first; dir_'s initializer reads
    // temp_.path() and depends on that order.
    testing::TempFolder temp_{"nyanso-png"};
    const fs::path dir_ = temp_.path();
};

TEST_F(PngFileTest, PassesPngcheck) {
    // Runs pngcheck only from this fixed location and skips the test otherwise.
    if (!fs::exists("/usr/bin/pngcheck")) {
        GTEST_SKIP() << "pngcheck is not installed";
    }
    for (const bool horizontal : {true, false}) {
        auto bitmap = CreateGradientBitmap(0, 300, 200, 0x0000FF, 0xFF00FF, horizontal);
        const fs::path target = dir_ / (horizontal ? "h.png" : "v.png");
        WritePngFile(Path(target), *bitmap, 300, 200);
        // pngcheck's output is discarded; a zero result from std::system means it exited with
        // success.
        const std::string command = "/usr/bin/pngcheck -q '" + target.string() + "' >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << target;
    }
}

}  // namespace
}  // namespace nyanso
