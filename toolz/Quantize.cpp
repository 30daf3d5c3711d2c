/*
 * Builds the Bayer matrix once and turns band values into clipped samples; DitherStepOf finds
 * where dithered rounding of one value steps up.
 */
#include "toolz/Quantize.h"

#include <cmath>

namespace nyanso {

namespace {

BayerMatrix MakeBayer16() {
    static constexpr int kCorner[2][2] = {{0, 2}, {3, 1}};
    BayerMatrix b{};  // B1 in the top-left corner
    // Each pass doubles the side: m = 1, 2, 4, 8 gives 2, 4, 8, 16, and the last pass fills the
    // matrix.
    for (int m = 1; m < 16; m *= 2) {
        BayerMatrix next{};
        for (int i = 0; i < 2 * m; ++i) {
            for (int j = 0; j < 2 * m; ++j) {
                // The smaller matrix is repeated into each quadrant, times 4, plus that quadrant's
                // corner value: from [[0]] this gives [[0, 2], [3, 1]].
                next[i][j] = static_cast<std::uint8_t>(4 * b[i % m][j % m] + kCorner[i / m][j / m]);
            }
        }
        b = next;
    }
    return b;
}

double Clip(double q, double top) {
    return q < 0 ? 0 : (q > top ? top : q);
}

}  // namespace

const BayerMatrix& Bayer16() {
    static const BayerMatrix matrix = MakeBayer16();
    return matrix;
}

std::uint8_t Quantize8(double v) {
    return static_cast<std::uint8_t>(Clip(std::floor(v + 0.5), 255));
}

std::uint8_t QuantizeDithered(double v, int index) {
    return static_cast<std::uint8_t>(Clip(std::floor(v + (index + 0.5) / 256), 255));
}

std::uint16_t Quantize16(double v) {
    return static_cast<std::uint16_t>(Clip(std::floor(v * 257 + 0.5), 65535));
}

DitherStep DitherStepOf(double v) {
    const std::uint8_t low = QuantizeDithered(v, 0);
    // Equal at both ends means equal throughout, so the cut is 256.
    if (QuantizeDithered(v, 255) == low) {
        return {low, 256};
    }
    // The first index that gives the higher value: the sum grows with the index.
    int below = 0;    // gives low
    int above = 255;  // gives low + 1
    while (above - below > 1) {
        const int middle = (below + above) / 2;
        (QuantizeDithered(v, middle) == low ? below : above) = middle;
    }
    return {low, static_cast<std::uint16_t>(above)};
}

}  // namespace nyanso
