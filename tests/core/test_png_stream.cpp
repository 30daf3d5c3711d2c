#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "imagefiles/PngFilter.h"
#include "imagefiles/PngWriter.h"
#include "platform/Bitmap.h"
#include "tests/support/Noise.h"
#include "tests/support/PngTestReader.h"

namespace nyanso {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What zlib itself makes of the filtered scanlines with the file's settings: one row per
// call, no flush, then the end of the stream.
Bytes ZlibStream(const TBitmap& bitmap) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 7, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes stream;
    Bytes scanline(FilteredScanlineSize(bitmap.Width()));
    Bytes out(1 << 16);
    auto pump = [&](int flush) {
        int status = Z_OK;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            status = deflate(&z, flush);
            stream.insert(stream.end(), out.data(), z.next_out);
        } while (flush == Z_FINISH ? status != Z_STREAM_END : z.avail_out == 0);
    };
    for (int y = 0; y < bitmap.Height(); ++y) {
        FilterSubScanline(bitmap.ScanLine(y), bitmap.Width(), scanline.data());
        z.next_in = scanline.data();
        z.avail_in = static_cast<uInt>(scanline.size());
        pump(Z_NO_FLUSH);
    }
    pump(Z_FINISH);
    deflateEnd(&z);
    return stream;
}

Bytes IdatStream(const Bytes& file) {
    Bytes stream;
    for (const auto& chunk : testing::SplitChunks(file)) {
        if (chunk.type == "IDAT") {
            stream.insert(stream.end(), chunk.data.begin(), chunk.data.end());
        }
    }
    return stream;
}

struct StreamCase {
    std::string name;
    int width;
    int height;
    bool noisy;  // else a smooth ramp that compresses well
};

class PngStreamTest : public ::testing::TestWithParam<StreamCase> {};

// The encoder writes the zlib header and checksum itself around raw deflate data; the
// whole stream must still be, byte for byte, the one zlib makes.
TEST_P(PngStreamTest, IdatDataAreByteForByteZlibsStream) {
    const StreamCase& c = GetParam();
    TBitmap bitmap;
    bitmap.SetSize(c.width, c.height);
    if (c.noisy) {
        testing::FillWithNoise(bitmap, 99);
    } else {
        for (int y = 0; y < c.height; ++y) {
            std::uint8_t* row = bitmap.ScanLine(y);
            for (int i = 0; i < 3 * c.width; ++i) {
                row[i] = static_cast<std::uint8_t>((i / 3 + y) & 0xFF);
            }
        }
    }
    testing::MemorySink sink;
    WritePng(sink, bitmap, c.width, c.height);
    EXPECT_EQ(IdatStream(sink.bytes), ZlibStream(bitmap));
}

INSTANTIATE_TEST_SUITE_P(Images, PngStreamTest,
                         ::testing::Values(StreamCase{"OnePixel", 1, 1, true},
                                           StreamCase{"NoiseOverSeveralChunks", 300, 200, true},
                                           StreamCase{"RampOfWideRows", 8192, 4, false},
                                           StreamCase{"RampOfNarrowRows", 7, 3000, false}),
                         [](const ::testing::TestParamInfo<StreamCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace nyanso
