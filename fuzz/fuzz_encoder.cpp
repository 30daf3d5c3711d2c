// The PNG and BMP encoders over gradients of any size, colours, direction and format: both
// roads to a file (the window's bitmap and the renderer's streamed rows) give the same
// bytes, and those bytes, read back with a reader of their own, hold exactly the
// generator's rows.
//
// Input: width and height (two bytes each, little end first), the start and the end
// colour (three bytes each: red, green, blue), then a byte whose bit 0 chooses vertical
// bands and bit 1 BMP. Missing bytes count as zero. Sides run from 1 to 96, so every input
// is quick.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/Render.h"
#include "fuzz/FuzzCheck.h"
#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "tests/support/ImageReading.h"
#include "tests/support/MemorySink.h"
#include "toolz/FormToolz.h"
#include "toolz/GradientRows.h"

using namespace nyanso;
using namespace nyanso::fuzz;
using nyanso::testing::ByteVector;

namespace {

constexpr std::int32_t kLargestSide = 96;

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint32_t Byte() { return at_ < size_ ? data_[at_++] : 0u; }
    std::int32_t Side() {
        const std::uint32_t low = Byte();
        return static_cast<std::int32_t>((low | (Byte() << 8)) % kLargestSide) + 1;
    }
    // Plain colours as the window keeps them: 0x00BBGGRR.
    TColor Color() {
        const std::uint32_t red = Byte();
        const std::uint32_t green = Byte();
        return static_cast<TColor>(red | (green << 8) | (Byte() << 16));
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The generator's rows, blue, green, red per pixel, top row first.
ByteVector GeneratorPixels(const GradientRequest& request) {
    const GradientRows rows(request);
    ByteVector pixels(rows.RowBytes() * static_cast<std::size_t>(rows.Height()));
    for (std::int32_t y = 0; y < rows.Height(); ++y) {
        rows.FillRow(y, &pixels[static_cast<std::size_t>(y) * rows.RowBytes()]);
    }
    return pixels;
}

// The pixels of a PNG the encoder made, blue, green, red per pixel as the generator gives
// them; every part of the file is checked on the way.
ByteVector ReadPng(const ByteVector& file, const GradientRequest& request) {
    const std::vector<testing::Chunk> chunks = testing::SplitChunks(file);
    FUZZ_CHECK(chunks.size() >= 3);
    FUZZ_CHECK(chunks.front().type == "IHDR" && chunks.back().type == "IEND");
    FUZZ_CHECK(chunks.back().data.empty());
    const ByteVector& header = chunks.front().data;
    FUZZ_CHECK(header.size() == 13);
    FUZZ_CHECK(testing::BigEndian32(&header[0]) == static_cast<std::uint32_t>(request.width));
    FUZZ_CHECK(testing::BigEndian32(&header[4]) == static_cast<std::uint32_t>(request.height));
    // 8 bits a sample, truecolour, deflate, adaptive filtering, no interlace.
    FUZZ_CHECK(header[8] == 8 && header[9] == 2 && header[10] == 0 && header[11] == 0 &&
               header[12] == 0);
    ByteVector stream;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        FUZZ_CHECK(chunks[i].crcMatches);
        if (i > 0 && i + 1 < chunks.size()) {
            FUZZ_CHECK(chunks[i].type == "IDAT");
            FUZZ_CHECK(!chunks[i].data.empty() && chunks[i].data.size() <= 65535);
            stream.insert(stream.end(), chunks[i].data.begin(), chunks[i].data.end());
        }
    }
    bool complete = false;
    const ByteVector scanlines = testing::Inflate(stream, &complete);
    FUZZ_CHECK(complete);
    const auto width = static_cast<std::uint32_t>(request.width);
    const auto height = static_cast<std::uint32_t>(request.height);
    FUZZ_CHECK(scanlines.size() == (1 + 3 * std::size_t{width}) * height);
    std::vector<std::size_t> otherFilterRows;
    ByteVector pixels = testing::UndoSubFilter(scanlines, width, height, 3, &otherFilterRows);
    FUZZ_CHECK(otherFilterRows.empty());
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
        std::swap(pixels[i], pixels[i + 2]);  // red, green, blue to blue, green, red
    }
    return pixels;
}

ByteVector ReadBmp(const ByteVector& file, const GradientRequest& request) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string problem;
    const ByteVector pixels = testing::ReadBmpPixels(file, &width, &height, &problem);
    if (!problem.empty()) {
        std::fprintf(stderr, "BMP file: %s\n", problem.c_str());
    }
    FUZZ_CHECK(problem.empty());
    FUZZ_CHECK(width == static_cast<std::uint32_t>(request.width));
    FUZZ_CHECK(height == static_cast<std::uint32_t>(request.height));
    return pixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    GradientRequest request;
    request.width = input.Side();
    request.height = input.Side();
    request.startColor = input.Color();
    request.endColor = input.Color();
    const std::uint32_t flags = input.Byte();
    request.bands = (flags & 1) != 0 ? Bands::Vertical : Bands::Horizontal;
    request.format = (flags & 2) != 0 ? ImageFormat::Bmp : ImageFormat::Png;

    // The renderer's road: rows streamed straight into the encoder.
    testing::MemorySink streamed;
    RenderGradient(request, streamed, [](int) {});
    // The window's road: the generator's bitmap handed to the writer.
    const auto bitmap = CreateGradientBitmap(0, request);
    FUZZ_CHECK(bitmap != nullptr && bitmap->Width() == request.width);
    testing::MemorySink written;
    if (request.format == ImageFormat::Png) {
        WritePng(written, *bitmap, request.width, request.height);
    } else {
        WriteBmp(written, *bitmap);
    }
    FUZZ_CHECK(streamed.bytes == written.bytes);

    const ByteVector pixels = request.format == ImageFormat::Png ? ReadPng(streamed.bytes, request)
                                                                 : ReadBmp(streamed.bytes, request);
    FUZZ_CHECK(pixels == GeneratorPixels(request));
    return 0;
}
