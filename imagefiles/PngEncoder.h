#pragma once

// A streaming PNG encoder for truecolour images of 8 or 16 bits per sample: rows go in one
// at a time, top row first, and leave at once, filtered with Sub and deflated into IDAT
// chunks of 65535 bytes.
// Besides its deflate state it holds one filtered scanline and one output buffer.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/FileOutput.h"

namespace nyanso {

class PngEncoder {
  public:
    // The compressed stream goes out in chunks of this size; only the last is shorter.
    static constexpr std::size_t kIdatSize = 65535;

    // Checks the size (each side 1 to 2^31 - 1) and the bits per sample (8 or 16), and
    // writes the signature and the IHDR chunk. Raises std::invalid_argument for a size or a
    // depth out of range, std::bad_alloc when the compressor cannot be had, and whatever the
    // sink raises.
    PngEncoder(ByteSink& sink, std::int32_t width, std::int32_t height, int bitDepth = 8);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // Compresses the next row, the top row first. With 8 bits: 3 * width bytes, blue,
    // green, red per pixel (a bitmap row). With 16 bits: 6 * width bytes, red, green, blue
    // per pixel, each sample big-endian (the file's order). Raises std::logic_error after
    // the last row.
    void WriteRow(const std::uint8_t* row);

    // Ends the stream after the last row: the last IDAT chunk and IEND. Raises
    // std::logic_error when rows are missing.
    void Finish();

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    int BitDepth() const { return bitDepth_; }

  private:
    void Compress(int flush);
    void EmitBuffer();
    // Appends bytes of the zlib stream that are not the compressor's (its header and its
    // checksum) to the output buffer, sending the buffer out whenever it fills.
    void PutStreamBytes(const std::uint8_t* bytes, std::size_t size);

    struct Stream;
    ByteSink& sink_;
    std::int32_t width_;
    std::int32_t height_;
    int bitDepth_;
    std::size_t scanlineSize_;
    std::int32_t rowsWritten_ = 0;
    bool finished_ = false;
    std::uint32_t adler_ = 1;  // Adler-32 of the scanlines so far
    std::unique_ptr<Stream> stream_;
    std::unique_ptr<std::uint8_t[]> scanline_;
    std::unique_ptr<std::uint8_t[]> buffer_;
};

}  // namespace nyanso
