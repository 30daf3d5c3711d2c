/*
 * Makes repeatable noise from one linear congruential state. Noise fills a byte vector, and
 * FillWithNoise writes a bitmap's 3-byte pixels row by row. Both take the top byte of each step.
 */
#include "tests/support/Noise.h"

namespace nyanso::testing {

namespace {

// A linear congruential generator; its top byte is its best.
std::uint8_t Next(std::uint32_t& state) {
    // Unsigned arithmetic wraps modulo 2^32, which serves as the generator's modulus.
    state = state * 1103515245u + 12345u;
    return static_cast<std::uint8_t>(state >> 24);
}

}  // namespace

std::vector<std::uint8_t> Noise(std::size_t size, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) {
        b = Next(seed);
    }
    return bytes;
}

void FillWithNoise(TBitmap& bitmap, std::uint32_t seed) {
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(bitmap.Width());
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (std::size_t i = 0; i < rowBytes; ++i) {
            row[i] = Next(seed);
        }
    }
}

}  // namespace nyanso::testing
