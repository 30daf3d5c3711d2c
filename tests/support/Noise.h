#pragma once

// Deterministic bytes that deflate cannot shrink much: the same seed gives the same bytes
// on every machine and in every run.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

namespace nyanso::testing {

std::vector<std::uint8_t> Noise(std::size_t size, std::uint32_t seed);

// Fills every pixel of the bitmap, the top row first, from one run of noise.
void FillWithNoise(TBitmap& bitmap, std::uint32_t seed);

}  // namespace nyanso::testing
