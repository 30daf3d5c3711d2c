#pragma once

// PNG's Sub filter for a 24-bit bitmap row, and for a row of 16-bit samples.

#include <cstddef>
#include <cstdint>

namespace nyanso {

// Bytes of one filtered scanline of `width` pixels: the filter-type byte and 3 * width.
std::size_t FilteredScanlineSize(std::int32_t width);

// Turns a bitmap row (blue, green, red per pixel) into the scanline that enters the
// compressor: the filter-type byte 1 (Sub), then for each byte of the red, green, blue
// samples its difference to the same sample of the pixel on its left, modulo 256 (the
// first pixel unchanged). `out` holds FilteredScanlineSize(width) bytes.
void FilterSubScanline(const std::uint8_t* bgrRow, std::int32_t width, std::uint8_t* out);

// The same for 16 bits per sample: FilteredScanlineSize16(width) bytes, the filter-type
// byte and 6 * width.
std::size_t FilteredScanlineSize16(std::int32_t width);

// Turns a row of 16-bit samples, already in the file's order (red, green, blue per pixel,
// each big-endian), into its scanline: the filter-type byte 1 (Sub), then each byte minus
// the byte 6 places before it (one pixel to the left), modulo 256.
void FilterSubScanline16(const std::uint8_t* rgb16Row, std::int32_t width, std::uint8_t* out);

}  // namespace nyanso
