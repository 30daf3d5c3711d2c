#pragma once

// Reads back the PNG files the writers make: splits the chunks (checking each CRC),
// inflates the image data and undoes the Sub filter. For tests only.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileOutput.h"

namespace nyanso::testing {

// Keeps everything written to it.
class MemorySink : public ByteSink {
  public:
    void Write(const void* data, std::size_t size) override {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    std::vector<std::uint8_t> bytes;
};

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
    bool crcMatches = false;
};

inline std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The chunks after the signature; an empty list when the signature is wrong or a chunk
// runs past the end.
inline std::vector<Chunk> SplitChunks(const std::vector<std::uint8_t>& file) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<Chunk> chunks;
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) {
        return {};
    }
    std::size_t at = 8;
    while (at < file.size()) {
        if (file.size() - at < 12) {
            return {};
        }
        const std::uint32_t length = BigEndian32(&file[at]);
        if (file.size() - at - 12 < length) {
            return {};
        }
        Chunk c;
        c.type.assign(reinterpret_cast<const char*>(&file[at + 4]), 4);
        c.data.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                      file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        const uLong crc = crc32(crc32(0, Z_NULL, 0), &file[at + 4], length + 4);
        c.crcMatches = crc == BigEndian32(&file[at + 8 + length]);
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    return chunks;
}

// The whole zlib stream inflated; `complete` tells whether it ended properly.
inline std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& stream, bool* complete) {
    std::vector<std::uint8_t> out;
    z_stream z{};
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    std::uint8_t buffer[1 << 16];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    }
    *complete = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return out;
}

struct DecodedPng {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> header;    // the IHDR data
    std::vector<std::uint8_t> inflated;  // filtered scanlines as the compressor got them
    std::vector<std::uint8_t> rgb;       // unfiltered samples, top row first (16 bits: big-endian)
    std::size_t pixelBytes = 3;          // 3, or 6 with 16 bits per sample
    std::vector<std::size_t> idatSizes;
    std::vector<std::string> chunkTypes;
};

// Decodes a file of the kind the writer makes; a failed expectation marks the test.
inline DecodedPng DecodePng(const std::vector<std::uint8_t>& file) {
    DecodedPng png;
    const std::vector<Chunk> chunks = SplitChunks(file);
    EXPECT_FALSE(chunks.empty()) << "not a PNG file";
    std::vector<std::uint8_t> stream;
    for (const Chunk& c : chunks) {
        EXPECT_TRUE(c.crcMatches) << c.type;
        png.chunkTypes.push_back(c.type);
        if (c.type == "IHDR") {
            png.header = c.data;
            if (c.data.size() == 13) {
                png.width = BigEndian32(&c.data[0]);
                png.height = BigEndian32(&c.data[4]);
                png.pixelBytes = c.data[8] == 16 ? 6 : 3;
            }
        } else if (c.type == "IDAT") {
            png.idatSizes.push_back(c.data.size());
            stream.insert(stream.end(), c.data.begin(), c.data.end());
        }
    }
    bool complete = false;
    png.inflated = Inflate(stream, &complete);
    EXPECT_TRUE(complete) << "the zlib stream is cut short or has bytes after its end";
    const std::size_t bpp = png.pixelBytes;
    const std::size_t lineSize = 1 + bpp * std::size_t{png.width};
    EXPECT_EQ(png.inflated.size(), lineSize * png.height);
    if (png.inflated.size() != lineSize * png.height) {
        return png;
    }
    png.rgb.resize(bpp * std::size_t{png.width} * png.height);
    for (std::size_t y = 0; y < png.height; ++y) {
        const std::uint8_t* line = &png.inflated[y * lineSize];
        EXPECT_EQ(line[0], 1) << "filter type of row " << y;
        std::uint8_t* out = &png.rgb[y * bpp * png.width];
        for (std::size_t i = 0; i < bpp * std::size_t{png.width}; ++i) {
            out[i] = static_cast<std::uint8_t>(line[1 + i] + (i >= bpp ? out[i - bpp] : 0));
        }
    }
    return png;
}

}  // namespace nyanso::testing
