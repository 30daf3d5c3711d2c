/*
 * Tests the 24-bit BMP output. One exact 58-byte file for a single pixel, then padded, bottom-up
 * rows for widths 1 to 5 read back at fixed header offsets. Also the header sizes for the largest
 * image and the sizes BmpHeaderBytes refuses. WriteBmp writes into a MemorySink, whose bytes are
 * compared directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "imagefiles/BmpWriter.h"
#include "platform/TextConvert.h"
#include "tests/support/PngTestReader.h"
#include "tests/support/TempFolder.h"

namespace nyanso {
namespace {

using testing::MemorySink;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Reads four bytes at the offset as an unsigned little-endian value, the byte order of BMP header
// fields.
std::uint32_t LittleEndian32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) |
           (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 3]} << 24);
}

TEST(BmpWriterTest, OnePixelFileIsExact) {
    TBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.ScanLine(0)[0] = 0x33;  // blue
    bitmap.ScanLine(0)[1] = 0x22;  // green
    bitmap.ScanLine(0)[2] = 0x11;  // red
    MemorySink sink;
    WriteBmp(sink, bitmap);
    // The 14-byte file header gives file size 58, which is 54 header bytes plus one row of 3 pixel
    // bytes and 1 padding byte, and pixel offset 54. The 40-byte info header gives width 1, height
    // 1, 1 plane, 24 bits, no compression and image size 4. Then comes the pixel in blue, green,
    // red order and a zero pad byte.
    const Bytes expected = {'B',  'M',  58,   0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                            40,   0,    0,    0, 1, 0, 0, 0, 1, 0, 0,  0, 1, 0,
                            24,   0,    0,    0, 0, 0,  // size .. compression
                            4,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0,
                            0,    0,    0,    0, 0, 0,  // image size .. important
                            0x33, 0x22, 0x11, 0};
    EXPECT_EQ(sink.bytes, expected);
}

class BmpPaddingTest : public ::testing::TestWithParam<int> {};

TEST_P(BmpPaddingTest, RowsArePaddedWithZerosAndStoredBottomUp) {
    const int width = GetParam();
    const int height = 3;
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        // Each image row is filled with 0xA0 + y, so the order in which rows were stored can be
        // read back from the file.
        std::fill(bitmap.ScanLine(y), bitmap.ScanLine(y) + 3 * width,
                  static_cast<std::uint8_t>(0xA0 + y));
    }
    MemorySink sink;
    WriteBmp(sink, bitmap);
    const Bytes& b = sink.bytes;
    // For example, width 5 needs 15 bytes, which rounds to a 16-byte stride and one padding byte.
    // Width 4 needs exactly 12 bytes and no padding.
    const std::size_t stride = (3 * width + 3) / 4 * 4;
    const std::size_t padding = stride - 3 * width;
    EXPECT_EQ(padding, static_cast<std::size_t>((4 - 3 * width % 4) % 4));
    ASSERT_EQ(b.size(), 54 + stride * height);
    // The header offsets are: 2 for the file size, 18 for the width, 22 for the height and 34 for
    // the image size.
    EXPECT_EQ(LittleEndian32(b, 2), b.size());
    EXPECT_EQ(LittleEndian32(b, 18), static_cast<std::uint32_t>(width));
    EXPECT_EQ(LittleEndian32(b, 22), static_cast<std::uint32_t>(height));
    EXPECT_EQ(LittleEndian32(b, 34), stride * height);
    for (int stored = 0; stored < height; ++stored) {
        const std::size_t at = 54 + stored * stride;
        const int imageRow = height - 1 - stored;  // the bottom row comes first
        for (int i = 0; i < 3 * width; ++i) {
            ASSERT_EQ(b[at + i], 0xA0 + imageRow) << "stored row " << stored;
        }
        for (std::size_t i = 3 * width; i < stride; ++i) {
            ASSERT_EQ(b[at + i], 0) << "padding of stored row " << stored;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, BmpPaddingTest, ::testing::Range(1, 6),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

TEST(BmpHeaderTest, LargestImageSizes) {
    const auto h = BmpHeaderBytes(8192, 8192);
    const Bytes b(h.begin(), h.end());
    // 8192 × 3 = 24576 bytes a row, times 8192 rows = 201326592 bytes of image, and 54 more for
    // the whole file.
    EXPECT_EQ(LittleEndian32(b, 2), 201326646u);
    EXPECT_EQ(LittleEndian32(b, 34), 201326592u);
}

TEST(BmpHeaderTest, SizesTheFormatCannotHoldAreRefused) {
    // A zero width and a negative height are refused as invalid arguments.
    EXPECT_THROW(BmpHeaderBytes(0, 1), std::invalid_argument);
    EXPECT_THROW(BmpHeaderBytes(1, -1), std::invalid_argument);
    // 40000 × 3 × 40000 is 4.8 billion bytes, more than a 32-bit size field can hold. 30000 gives
    // 90000 × 30000 = 2.7 billion, which is still accepted.
    EXPECT_THROW(BmpHeaderBytes(40000, 40000), std::length_error);
    EXPECT_NO_THROW(BmpHeaderBytes(30000, 30000));
}

}  // namespace
}  // namespace nyanso
