/*
 * Supplies the PNG round-trip cases and draws each case's image with the shared gradient
 * generator. It also flattens a bitmap into the sample order a decoder returns, so a test can
 * compare the two byte for byte.
 */
#include "tests/support/PngRoundTrip.h"

#include "toolz/FormToolz.h"

namespace nyanso::testing {

const std::vector<PngRoundTripCase>& PngRoundTripCases() {
    static const std::vector<PngRoundTripCase> cases = {
        {"OnePixel", 1, 1, true},          {"SmallHorizontal", 5, 3, true},
        {"SmallVertical", 5, 3, false},    {"TallHorizontal", 17, 300, true},
        {"WideVertical", 1000, 40, false}, {"OneRowVertical", 257, 1, false},
    };
    return cases;
}

std::unique_ptr<TBitmap> RoundTripBitmap(const PngRoundTripCase& c) {
    return CreateGradientBitmap(0, c.width, c.height, 0x00FF8000, 0x000A14F0, c.horizontal);
}

std::vector<std::uint8_t> RgbOf(const TBitmap& bitmap) {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* p = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x, p += 3) {
            // Each scanline holds three bytes per pixel with blue first, so they are appended in
            // reverse to give red, green, blue.
            rgb.insert(rgb.end(), {p[2], p[1], p[0]});
        }
    }
    return rgb;
}

}  // namespace nyanso::testing
