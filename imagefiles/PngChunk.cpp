/*
 * Writes single PNG chunks to a ByteSink. The constructor writes the length and the type and
 * starts the CRC over the type. Fill writes the data and carries the CRC over it while counting
 * the bytes, and Finish checks that count against the announced length before writing the CRC.
 * WritePngChunk does all three for data held in one piece.
 */
#include "imagefiles/PngChunk.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace nyanso {

void PutBigEndian32(std::uint8_t* out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

PngChunk::PngChunk(ByteSink& sink, const char (&type)[5], std::uint32_t length)
    : sink_(sink), length_(length) {
    // The format allows data lengths up to 2^31 - 1.
    if (length > 0x7FFFFFFFu) {
        throw std::length_error("PNG chunk too long");
    }
    std::uint8_t head[8];
    PutBigEndian32(head, length);
    for (int i = 0; i < 4; ++i) {
        head[4 + i] = static_cast<std::uint8_t>(type[i]);
    }
    sink_.Write(head, sizeof head);
    // The CRC starts over the four type bytes only; the length field is not part of it.
    crc_ = crc32(crc32(0L, Z_NULL, 0), head + 4, 4);
}

void PngChunk::Fill(const void* data, std::size_t size) {
    // filled_ never exceeds length_, so the difference cannot wrap. The check comes before any
    // write, so data that would overrun are refused without writing anything.
    if (size > length_ - filled_) {
        throw std::logic_error("PNG chunk data longer than announced");
    }
    sink_.Write(data, size);
    const auto* bytes = static_cast<const Bytef*>(data);
    // crc32 takes a 32-bit length; longer data go through in pieces.
    while (size > 0) {
        const uInt piece = size > std::numeric_limits<uInt>::max()
                               ? std::numeric_limits<uInt>::max()
                               : static_cast<uInt>(size);
        crc_ = crc32(crc_, bytes, piece);
        bytes += piece;
        size -= piece;
        filled_ += piece;
    }
}

void PngChunk::Finish() {
    // A short chunk is refused before its CRC is written.
    if (filled_ != length_) {
        throw std::logic_error("PNG chunk data shorter than announced");
    }
    std::uint8_t tail[4];
    PutBigEndian32(tail, static_cast<std::uint32_t>(crc_));
    sink_.Write(tail, sizeof tail);
}

void WritePngChunk(ByteSink& sink, const char (&type)[5], const void* data, std::size_t size) {
    // The size is checked before it is narrowed to 32 bits, so a size of 2^32 + 1 is refused
    // instead of becoming 1.
    if (size > 0x7FFFFFFFu) {
        throw std::length_error("PNG chunk too long");
    }
    PngChunk chunk(sink, type, static_cast<std::uint32_t>(size));
    // An empty chunk such as IEND is 12 bytes: the length, the type and the CRC. Fill is skipped,
    // so its data pointer may be null.
    if (size > 0) {
        chunk.Fill(data, size);
    }
    chunk.Finish();
}

}  // namespace nyanso
