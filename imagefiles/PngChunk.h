#pragma once

// One PNG chunk: a 4-byte big-endian data length, the 4-letter type, the data and a
// CRC-32 over type and data. Written front to back: Begin, any number of Fill, Finish.

#include <cstddef>
#include <cstdint>

#include "platform/FileOutput.h"

namespace nyanso {

class PngChunk {
  public:
    // Writes the length and the type. `type` is four ASCII letters.
    PngChunk(ByteSink& sink, const char (&type)[5], std::uint32_t length);

    // Writes the next bytes of the data.
    void Fill(const void* data, std::size_t size);

    // Writes the CRC. Raises std::logic_error when the data written differ in length from
    // the length announced.
    void Finish();

  private:
    ByteSink& sink_;
    std::uint32_t length_;
    std::uint64_t filled_ = 0;
    unsigned long crc_;
};

// A whole chunk at once.
void WritePngChunk(ByteSink& sink, const char (&type)[5], const void* data, std::size_t size);

// Big-endian byte order for the 32-bit fields of the format.
void PutBigEndian32(std::uint8_t* out, std::uint32_t value);

}  // namespace nyanso
