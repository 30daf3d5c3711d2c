#pragma once

// The gradient images whose pixels must come back unchanged from the PNG writer's file,
// read by our own test reader and by an independent decoder alike.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"

namespace nyanso::testing {

struct PngRoundTripCase {
    const char* name;
    int width, height;
    bool horizontal;
};

// One pixel, small images in both directions, many rows, wide rows and a single row.
const std::vector<PngRoundTripCase>& PngRoundTripCases();

// The generator's image of the case, from orange to a deep blue.
std::unique_ptr<TBitmap> RoundTripBitmap(const PngRoundTripCase& c);

// The red, green, blue samples of a bitmap, top row first, as a PNG holds them.
std::vector<std::uint8_t> RgbOf(const TBitmap& bitmap);

}  // namespace nyanso::testing
