#pragma once

// From band values (0..255, fractions allowed) to the samples written to a file: 8 bits
// rounded, 8 bits with ordered dither, or 16 bits.

#include <array>
#include <cstdint>

namespace nyanso {

// The 16 x 16 ordered-dither index matrix, rows first: B1 = [[0]] and
// B2m[i][j] = 4 * Bm[i mod m][j mod m] + [[0, 2], [3, 1]][i div m][j div m]. Each of 0..255
// once.
using BayerMatrix = std::array<std::array<std::uint8_t, 16>, 16>;
const BayerMatrix& Bayer16();

// floor(v + 0.5), clipped to 0..255.
std::uint8_t Quantize8(double v);

// floor(v + (index + 0.5) / 256), clipped to 0..255, for a matrix entry `index` 0..255.
// A whole v gives exactly v whatever the index.
std::uint8_t QuantizeDithered(double v, int index);

// floor(v * 257 + 0.5), clipped to 0..65535.
std::uint16_t Quantize16(double v);

// QuantizeDithered(v, index) for every index at once: `low` for an index below `cut`,
// low + 1 from `cut` on (cut 256: `low` for all). The value can only step up by one over
// the indices, since the added thresholds span less than 1.
struct DitherStep {
    std::uint8_t low;
    std::uint16_t cut;
    std::uint8_t At(int index) const { return static_cast<std::uint8_t>(low + (index >= cut)); }
};
DitherStep DitherStepOf(double v);

}  // namespace nyanso
