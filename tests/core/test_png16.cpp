/*
 * Checks the 16-bit PNG encoder and the gradient rows it is fed. Encode16 drives PngEncoder row by
 * row and then calls Finish, and an independent reader decodes the result. The tests cover the
 * IHDR fields, the Sub-filtered scanlines, whether the stream matches zlib byte for byte and how
 * it is split into chunks. A round trip of 8- and 16-bit SmoothRows covers the rest.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "imagefiles/PngEncoder.h"
#include "imagefiles/PngFilter.h"
#include "tests/support/PngTestReader.h"
#include "tests/support/SmoothRequest.h"
#include "toolz/SmoothRows.h"

namespace nyanso {
namespace {

using testing::DecodedPng;
using testing::DecodePng;
using testing::MemorySink;
using Bytes = std::vector<std::uint8_t>;
using testing::RequestFor;
using testing::Rows;

// Rows go in top to bottom, followed by Finish. Each row is 16-bit RGB, six bytes per pixel, most
// significant byte first.
Bytes Encode16(const std::vector<Bytes>& rows, int width) {
    MemorySink sink;
    PngEncoder encoder(sink, width, static_cast<std::int32_t>(rows.size()), 16);
    for (const Bytes& row : rows) {
        encoder.WriteRow(row.data());
    }
    encoder.Finish();
    return sink.bytes;
}

TEST(Png16Test, HeaderAndSubFilterOverSixBytesPerPixel) {
    // Two pixels: (0x1234, 0xABCD, 0x00FF) and (0x1235, 0xAACD, 0x0100).
    const Bytes row = {0x12, 0x34, 0xAB, 0xCD, 0x00, 0xFF, 0x12, 0x35, 0xAA, 0xCD, 0x01, 0x00};
    // Worked bytes: 0xAA minus 0xAB wraps to 0xFF, and 0x00 minus 0xFF wraps to 0x01. The decoded
    // rgb must equal the input, so 16-bit rows are stored with no channel swap.
    const DecodedPng png = DecodePng(Encode16({row}, 2));
    EXPECT_EQ(png.chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // 2 x 1, bit depth 16, colour type 2, deflate, adaptive filtering, no interlace.
    EXPECT_EQ(png.header, (Bytes{0, 0, 0, 2, 0, 0, 0, 1, 16, 2, 0, 0, 0}));
    // Filter Sub, the first pixel as it is, then each byte minus the one 6 places before.
    EXPECT_EQ(png.inflated,
              (Bytes{1, 0x12, 0x34, 0xAB, 0xCD, 0x00, 0xFF, 0x00, 0x01, 0xFF, 0x00, 0x01, 0x01}));
    EXPECT_EQ(png.rgb, row);
}

TEST(Png16Test, RefusesOtherDepths) {
    MemorySink sink;
    // The depth is checked in the constructor before anything reaches the sink, so no partial
    // output is left behind.
    EXPECT_THROW(PngEncoder(sink, 1, 1, 12), std::invalid_argument);
    EXPECT_TRUE(sink.bytes.empty());
}

// The compressed stream is exactly zlib's with the 8-bit file's settings (level 7, 15
// window bits, memory level 8, default strategy), in IDAT chunks of 65535 bytes.
TEST(Png16Test, StreamIsZlibsOwnInFullChunks) {
    // Each row is 300 pixels of 6 bytes plus a filter byte, 1801 bytes, which makes 216120 bytes
    // for the image. The noise-like bytes hardly compress, so the stream must fill at least three
    // chunks, as asserted below.
    const int width = 300, height = 120;
    std::vector<Bytes> rows;
    std::uint32_t seed = 7;
    for (int y = 0; y < height; ++y) {
        Bytes row(6 * width);
        for (auto& b : row) {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(seed >> 23);
        }
        rows.push_back(row);
    }
    const Bytes file = Encode16(rows, width);
    const DecodedPng png = DecodePng(file);
    ASSERT_GE(png.idatSizes.size(), 3u);
    // Only the last IDAT may be shorter, so every chunk before it must be full.
    for (std::size_t i = 0; i + 1 < png.idatSizes.size(); ++i) {
        EXPECT_EQ(png.idatSizes[i], 65535u) << i;
    }

    z_stream z{};
    ASSERT_EQ(deflateInit2(&z, 7, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound leaves room for the whole output, so a single deflate call with Z_FINISH must
    // end the stream.
    Bytes expected(deflateBound(&z, png.inflated.size()));
    z.next_in = const_cast<Bytef*>(png.inflated.data());
    z.avail_in = static_cast<uInt>(png.inflated.size());
    z.next_out = expected.data();
    z.avail_out = static_cast<uInt>(expected.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    expected.resize(z.total_out);
    deflateEnd(&z);
    Bytes stream;
    for (const auto& chunk : testing::SplitChunks(file)) {
        if (chunk.type == "IDAT") {
            stream.insert(stream.end(), chunk.data.begin(), chunk.data.end());
        }
    }
    EXPECT_EQ(stream, expected);
}

// Rows of every new combination through the encoder and back through an independent
// reader (zlib's inflate, Sub undone), 8 and 16 bits.
struct RoundTripCase {
    const char* name;
    int width, height;
    bool horizontal;
    Blend blend;
    bool dither;
    int depth;
};

class SmoothPngRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SmoothPngRoundTripTest, DecodedSamplesAreTheRows) {
    const RoundTripCase& c = GetParam();
    const SmoothRows rows =
        Rows(c.width, c.height, 0x10FF20, 0x8000F0, c.horizontal, c.blend, c.dither, c.depth);
    MemorySink sink;
    PngEncoder encoder(sink, c.width, c.height, c.depth);
    Bytes expected;
    Bytes row(rows.RowBytes());
    for (int y = 0; y < c.height; ++y) {
        rows.FillRow(y, row.data());
        encoder.WriteRow(row.data());
        // 16-bit rows are already RGB and pass through unchanged. 8-bit rows come as blue, green,
        // red while the file holds red, green, blue, so each triple is reversed for the
        // expectation.
        if (c.depth == 16) {
            expected.insert(expected.end(), row.begin(), row.end());
        } else {
            for (std::size_t i = 0; i < row.size(); i += 3) {
                expected.insert(expected.end(), {row[i + 2], row[i + 1], row[i]});
            }
        }
    }
    encoder.Finish();
    const DecodedPng png = DecodePng(sink.bytes);
    // In IHDR's data the bit depth sits at byte 8, after the 4-byte width and the 4-byte height.
    EXPECT_EQ(png.header[8], c.depth);
    EXPECT_EQ(png.rgb, expected);
}

// The cases vary orientation, blend, dithering and depth, and include very wide, very tall and
// one-pixel images.
INSTANTIATE_TEST_SUITE_P(
    Combinations, SmoothPngRoundTripTest,
    ::testing::Values(RoundTripCase{"DitherHorizontal", 70, 300, true, Blend::Srgb, true, 8},
                      RoundTripCase{"DitherVerticalOklab", 500, 40, false, Blend::Oklab, true, 8},
                      RoundTripCase{"LinearPlain", 9, 33, true, Blend::Linear, false, 8},
                      RoundTripCase{"Deep16Horizontal", 31, 257, true, Blend::Srgb, false, 16},
                      RoundTripCase{"Deep16VerticalOklab", 700, 5, false, Blend::Oklab, false, 16},
                      RoundTripCase{"Deep16OnePixel", 1, 1, true, Blend::Linear, false, 16}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nyanso
