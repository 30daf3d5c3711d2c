#pragma once

// What one gradient image is: its size, its two colours, the direction of its bands, how
// the colours are blended, dithered and stored, and the file format it is saved in. The window's
// save command, the renderer, the generator's rows, the tests and the benchmarks all describe an
// image with this one value.

#include <cstdint>

#include "platform/Types.h"

namespace nyanso {

// Horizontal: every row one colour, the start colour in the top row. Vertical: every
// column one colour, the start colour in the left column.
enum class Bands { Horizontal, Vertical };

enum class ImageFormat { Png, Bmp };

// How the two colours are blended: their sRGB-encoded values (the classic rule), linear
// light, or the perceptual OKLab space. The numbers are those of the settings file.
enum class Blend { Srgb = 0, Linear = 1, Oklab = 2 };

struct GradientRequest {
    std::int32_t width = 1;
    std::int32_t height = 1;
    TColor startColor = 0;
    TColor endColor = 0;
    Bands bands = Bands::Horizontal;
    ImageFormat format = ImageFormat::Png;
    // sRGB, 8 bits and no dither is the classic rule, whose bytes never change. Dither
    // (ordered, 16 x 16) applies to 8 bits only; 16 bits per sample to PNG only.
    Blend blend = Blend::Srgb;
    bool dither = false;
    int depth = 8;
};

// True for the classic rule's combination of blend, dither and depth.
constexpr bool IsClassicRule(const GradientRequest& request) {
    return request.blend == Blend::Srgb && !request.dither && request.depth == 8;
}

// The bands for the window's check box and the generator's flag.
constexpr Bands BandsFor(bool horizontal) {
    return horizontal ? Bands::Horizontal : Bands::Vertical;
}

}  // namespace nyanso
