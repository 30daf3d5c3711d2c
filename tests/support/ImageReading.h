#pragma once

// Reads back the PNG and BMP files the encoders make, independently of the encoders: splits
// PNG chunks (checking each CRC), inflates the image data, undoes the Sub filter, and takes
// the rows out of a BMP. No test framework here, so the fuzz targets use it too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nyanso::testing {

using ByteVector = std::vector<std::uint8_t>;

std::uint32_t BigEndian32(const std::uint8_t* p);
std::uint32_t LittleEndian32(const std::uint8_t* p);

struct Chunk {
    std::string type;
    ByteVector data;
    bool crcMatches = false;
};

// The chunks after the signature; an empty list when the signature is wrong or a chunk
// runs past the end.
std::vector<Chunk> SplitChunks(const ByteVector& file);

// The whole zlib stream inflated; `complete` tells whether it ended properly with nothing
// after its end.
ByteVector Inflate(const ByteVector& stream, bool* complete);

// The samples of `height` scanlines of 1 + pixelBytes * width bytes each, the Sub filter
// undone, red, green, blue per pixel (3 bytes, or 6 with 16 bits a sample, big-endian),
// top row first. Rows whose filter byte is not Sub are listed in `otherFilterRows`, and
// undone as Sub all the same.
ByteVector UndoSubFilter(const ByteVector& scanlines, std::uint32_t width, std::uint32_t height,
                         std::size_t pixelBytes, std::vector<std::size_t>* otherFilterRows);

// The pixels of a 24-bit BMP as the file stores them, blue, green, red, but top row first
// and without the row padding. Empty, with the reason in `problem`, when the headers do
// not describe such a file of exactly this length or the padding is not zero.
ByteVector ReadBmpPixels(const ByteVector& file, std::uint32_t* width, std::uint32_t* height,
                         std::string* problem);

}  // namespace nyanso::testing
