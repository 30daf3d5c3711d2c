#include "imagefiles/BmpWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/TextConvert.h"

namespace nyanso {

namespace {

void PutLittleEndian16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

void PutLittleEndian32(std::uint8_t* out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out[2] = static_cast<std::uint8_t>(value >> 16);
    out[3] = static_cast<std::uint8_t>(value >> 24);
}

// The pixel block goes out in pieces of this size.
constexpr std::size_t kBlock = std::size_t{8} << 20;

}  // namespace

std::array<std::uint8_t, kBmpHeaderSize> BmpHeaderBytes(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("BMP image size out of range");
    }
    const std::uint64_t imageSize =
        static_cast<std::uint64_t>(RowStride(width)) * static_cast<std::uint64_t>(height);
    if (imageSize > std::numeric_limits<std::uint32_t>::max() - kBmpHeaderSize) {
        throw std::length_error("image too large for a BMP file");
    }
    std::array<std::uint8_t, kBmpHeaderSize> h{};
    // File header.
    h[0] = 'B';
    h[1] = 'M';
    PutLittleEndian32(&h[2], static_cast<std::uint32_t>(kBmpHeaderSize + imageSize));
    PutLittleEndian32(&h[10], kBmpHeaderSize);  // offset of the pixels
    // Info header; unnamed fields (reserved, resolution, colours used) stay 0.
    PutLittleEndian32(&h[14], 40);
    PutLittleEndian32(&h[18], static_cast<std::uint32_t>(width));
    PutLittleEndian32(&h[22], static_cast<std::uint32_t>(height));  // positive: bottom-up
    PutLittleEndian16(&h[26], 1);                                   // planes
    PutLittleEndian16(&h[28], 24);                                  // bits per pixel
    PutLittleEndian32(&h[30], 0);                                   // no compression
    PutLittleEndian32(&h[34], static_cast<std::uint32_t>(imageSize));
    return h;
}

void WriteBmp(ByteSink& sink, const TBitmap& bitmap) {
    if (bitmap.Empty()) {
        return;
    }
    const auto header = BmpHeaderBytes(bitmap.Width(), bitmap.Height());
    sink.Write(header.data(), header.size());
    // The bitmap stores its rows exactly as the file does: bottom row first, padded.
    const std::uint8_t* bits = bitmap.Bits();
    std::size_t left = bitmap.ImageSize();
    while (left > 0) {
        const std::size_t n = std::min(left, kBlock);
        sink.Write(bits, n);
        bits += n;
        left -= n;
    }
}

void WriteBmpFile(const UString& path, const TBitmap& bitmap) {
    CreatedFile file(ToUtf8(path));
    WriteBmp(file, bitmap);
    file.Close();
}

}  // namespace nyanso
