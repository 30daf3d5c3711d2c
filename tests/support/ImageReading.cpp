/*
 * Reads encoder output without the encoders. SplitChunks walks PNG chunks and checks each CRC with
 * zlib. Inflate decompresses a zlib stream, UndoSubFilter turns filtered scanlines back into
 * samples, and ReadBmpPixels validates a 24-bit BMP's headers, length and padding before copying
 * out its rows.
 */
#include "tests/support/ImageReading.h"

#include <zlib.h>

#include <algorithm>

namespace nyanso::testing {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t LittleEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::vector<Chunk> SplitChunks(const ByteVector& file) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<Chunk> chunks;
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) {
        return {};
    }
    std::size_t at = 8;
    while (at < file.size()) {
        // A chunk takes 12 bytes besides its data (length, type, CRC); a shorter tail means a cut
        // file, and the whole list is dropped.
        if (file.size() - at < 12) {
            return {};
        }
        const std::uint32_t length = BigEndian32(&file[at]);
        // Comparing against what remains, rather than adding length to `at`, keeps a length near
        // 2^32 from wrapping the sum.
        if (file.size() - at - 12 < length) {
            return {};
        }
        Chunk c;
        c.type.assign(reinterpret_cast<const char*>(&file[at + 4]), 4);
        c.data.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                      file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        // The CRC covers the type and the data but not the length field, hence length + 4 bytes
        // from at + 4.
        const uLong crc = crc32(crc32(0, Z_NULL, 0), &file[at + 4], length + 4);
        c.crcMatches = crc == BigEndian32(&file[at + 8 + length]);
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    return chunks;
}

ByteVector Inflate(const ByteVector& stream, bool* complete) {
    ByteVector out;
    z_stream z{};
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    std::vector<std::uint8_t> buffer(1 << 16);
    int status = Z_OK;
    // inflate answers Z_OK while it makes progress. The loop ends on Z_STREAM_END or on any error,
    // including Z_BUF_ERROR when the input runs out before the stream's end.
    while (status == Z_OK) {
        z.next_out = buffer.data();
        z.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buffer.begin(),
                   buffer.begin() + static_cast<std::ptrdiff_t>(buffer.size() - z.avail_out));
    }
    *complete = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return out;
}

ByteVector UndoSubFilter(const ByteVector& scanlines, std::uint32_t width, std::uint32_t height,
                         std::size_t pixelBytes, std::vector<std::size_t>* otherFilterRows) {
    const std::size_t samples = pixelBytes * std::size_t{width};
    const std::size_t lineSize = 1 + samples;
    if (scanlines.size() < lineSize * height) {
        return {};
    }
    ByteVector rgb(samples * height);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* line = &scanlines[y * lineSize];
        // A wrong filter byte is only recorded. The row is still undone as Sub, so every such row
        // gets listed and the pixels can still be compared.
        if (line[0] != 1) {
            otherFilterRows->push_back(y);
        }
        std::uint8_t* out = &rgb[y * samples];
        // Sub adds the byte one pixel to the left, modulo 256, and the first pixel adds 0. With
        // pixelBytes 3, the filtered bytes 10,20,30,5,5,5 become 10,20,30,15,25,35.
        for (std::size_t i = 0; i < samples; ++i) {
            out[i] = static_cast<std::uint8_t>(line[1 + i] +
                                               (i >= pixelBytes ? out[i - pixelBytes] : 0));
        }
    }
    return rgb;
}

ByteVector ReadBmpPixels(const ByteVector& file, std::uint32_t* width, std::uint32_t* height,
                         std::string* problem) {
    constexpr std::size_t kHeaders = 54;
    if (file.size() < kHeaders || file[0] != 'B' || file[1] != 'M') {
        *problem = "no BMP file header";
        return {};
    }
    const std::uint8_t* h = file.data();
    *width = LittleEndian32(h + 18);
    *height = LittleEndian32(h + 22);
    // Rows are padded to a multiple of four bytes: width 5 gives 15 bytes and a stride of 16.
    const std::size_t stride = (3 * std::size_t{*width} + 3) / 4 * 4;
    // Only the plain layout is accepted: a size field equal to the file's length, pixels right
    // after the 54 header bytes, a 40-byte info header, one plane, 24 bits and no compression.
    if (LittleEndian32(h + 2) != file.size() || LittleEndian32(h + 10) != kHeaders ||
        LittleEndian32(h + 14) != 40 || h[26] != 1 || h[27] != 0 || h[28] != 24 || h[29] != 0 ||
        LittleEndian32(h + 30) != 0) {
        *problem = "headers of another kind of BMP file";
        return {};
    }
    // Division and remainder stand in for stride * height so that a large height cannot overflow.
    // Together they demand exactly `height` whole rows.
    if (*width == 0 || *height == 0 || *width > 0x7FFFFFFF || *height > 0x7FFFFFFF ||
        (file.size() - kHeaders) / stride != *height || (file.size() - kHeaders) % stride != 0) {
        *problem = "a size that does not match the length of the file";
        return {};
    }
    const std::size_t rowBytes = 3 * std::size_t{*width};
    ByteVector pixels(rowBytes * *height);
    for (std::size_t stored = 0; stored < *height; ++stored) {
        const std::uint8_t* row = &file[kHeaders + stored * stride];
        // The bytes between rowBytes and stride are padding, and each must be zero.
        if (std::any_of(row + rowBytes, row + stride, [](std::uint8_t b) { return b != 0; })) {
            *problem = "padding that is not zero";
            return {};
        }
        // The bottom row is stored first.
        std::copy(row, row + rowBytes, &pixels[(*height - 1 - stored) * rowBytes]);
    }
    return pixels;
}

}  // namespace nyanso::testing
