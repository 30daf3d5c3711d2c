/*
 * Writes a 24-bit BMP to a ByteSink: BmpHeaderBytes checks the size and fills both headers, and
 * the encoder streams rows that are already in stored form. The constructor writes the headers and
 * records the stride and the number of rows still owed. WriteStoredRows may then be called any
 * number of times until all rows are given, and Finish only confirms that none are missing. Every
 * call writes to the same sink, in the order the file needs.
 */
#include "imagefiles/BmpEncoder.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/Bitmap.h"

namespace nyanso {

namespace {

// BMP fields are little-endian, low byte first.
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

// Pixel rows go out in pieces of at most this size.
constexpr std::size_t kBlock = std::size_t{8} << 20;

}  // namespace

std::array<std::uint8_t, kBmpHeaderSize> BmpHeaderBytes(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("BMP image size out of range");
    }
    const std::uint64_t imageSize =
        static_cast<std::uint64_t>(RowStride(width)) * static_cast<std::uint64_t>(height);
    // The whole file size goes into a 32-bit field, so the 54 header bytes plus the pixels must
    // fit. For example, width 1 and height 2 give a stride of 4 and an image size of 8, so the
    // file size is 62.
    if (imageSize > std::numeric_limits<std::uint32_t>::max() - kBmpHeaderSize) {
        throw std::length_error("image too large for a BMP file");
    }
    std::array<std::uint8_t, kBmpHeaderSize> h{};
    // File header.
    h[0] = 'B';
    h[1] = 'M';
    PutLittleEndian32(&h[2], static_cast<std::uint32_t>(kBmpHeaderSize + imageSize));
    // The pixels start right after the headers because no colour table is written.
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

BmpEncoder::BmpEncoder(ByteSink& sink, std::int32_t width, std::int32_t height)
    : sink_(sink), stride_(0), rowsLeft_(0) {
    // The headers are built, and the size checked, before anything is written, so a refused size
    // leaves the sink untouched.
    const auto header = BmpHeaderBytes(width, height);
    stride_ = RowStride(width);
    rowsLeft_ = static_cast<std::size_t>(height);
    sink_.Write(header.data(), header.size());
}

void BmpEncoder::WriteStoredRows(const std::uint8_t* rows, std::size_t count) {
    // The count is checked before rowsLeft_ changes, so a call that asks for too many rows writes
    // nothing.
    if (count > rowsLeft_) {
        throw std::logic_error("more BMP rows than the image has");
    }
    rowsLeft_ -= count;
    std::size_t left = count * stride_;
    while (left > 0) {
        // A large block goes to the sink in pieces of 8 MiB: 20 MiB of rows go as 8, 8 and 4.
        const std::size_t n = std::min(left, kBlock);
        sink_.Write(rows, n);
        rows += n;
        left -= n;
    }
}

void BmpEncoder::Finish() const {
    if (rowsLeft_ != 0) {
        throw std::logic_error("BMP rows missing");
    }
}

}  // namespace nyanso
