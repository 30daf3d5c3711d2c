#pragma once

// A BMP encoder for 24-bit images: a 14-byte file header, a 40-byte BITMAPINFOHEADER, no
// colour table, then the rows as the file stores them: the bottom row first, each padded
// with zero bytes to a multiple of 4 bytes. Rows are given in that stored form, so a
// bitmap whose memory is laid out the same way goes out as it is.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/FileOutput.h"

namespace nyanso {

constexpr std::size_t kBmpHeaderSize = 54;

// The file and info headers of a `width` x `height` 24-bit BMP. Raises
// std::invalid_argument for a side below 1 and std::length_error when the file would not
// fit the format's 32-bit sizes.
std::array<std::uint8_t, kBmpHeaderSize> BmpHeaderBytes(std::int32_t width, std::int32_t height);

class BmpEncoder {
  public:
    // Checks the size as BmpHeaderBytes does and writes the headers.
    BmpEncoder(ByteSink& sink, std::int32_t width, std::int32_t height);

    // Writes the next `count` stored rows (the bottom rows first): `count` times the row
    // stride, padding included. Raises std::logic_error past the last row, and whatever the
    // sink raises.
    void WriteStoredRows(const std::uint8_t* rows, std::size_t count);

    // Raises std::logic_error when rows are missing.
    void Finish() const;

    // Bytes of one stored row: three per pixel, padded to a multiple of 4.
    std::size_t Stride() const { return stride_; }

  private:
    ByteSink& sink_;
    std::size_t stride_;
    std::size_t rowsLeft_;
};

}  // namespace nyanso
