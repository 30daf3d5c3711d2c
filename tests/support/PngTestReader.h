#pragma once

// Decodes the PNG files the writers make for a test: every chunk's CRC, the whole zlib
// stream and the filter of every row are checked as expectations of the running test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ImageReading.h"
#include "tests/support/MemorySink.h"

namespace nyanso::testing {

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
    const std::size_t lineSize = 1 + png.pixelBytes * std::size_t{png.width};
    EXPECT_EQ(png.inflated.size(), lineSize * png.height);
    if (png.inflated.size() != lineSize * png.height) {
        return png;
    }
    std::vector<std::size_t> otherFilterRows;
    png.rgb = UndoSubFilter(png.inflated, png.width, png.height, png.pixelBytes, &otherFilterRows);
    EXPECT_TRUE(otherFilterRows.empty())
        << "rows with a filter type other than Sub, the first " << otherFilterRows.front();
    return png;
}

}  // namespace nyanso::testing
