#pragma once

// What one gradient image is: its size, its two colours, the direction of its bands and the
// file format it is saved in. The window's save command, the renderer, the generator's
// rows, the tests and the benchmarks all describe an image with this one value.

#include <cstdint>

#include "platform/Types.h"

namespace nyanso {

// Horizontal: every row one colour, the start colour in the top row. Vertical: every
// column one colour, the start colour in the left column.
enum class Bands { Horizontal, Vertical };

enum class ImageFormat { Png, Bmp };

struct GradientRequest {
    std::int32_t width = 1;
    std::int32_t height = 1;
    TColor startColor = 0;
    TColor endColor = 0;
    Bands bands = Bands::Horizontal;
    ImageFormat format = ImageFormat::Png;
};

// The bands for the window's check box and the generator's flag.
constexpr Bands BandsFor(bool horizontal) {
    return horizontal ? Bands::Horizontal : Bands::Vertical;
}

}  // namespace nyanso
