#pragma once

// The colour of each band of a gradient before it is reduced to whole sample values: one
// value per channel on the 0..255 scale, computed once per image for each of its n bands.
// Three ways of blending the two colours: the sRGB-encoded values themselves, linear light,
// and the perceptual OKLab space.

#include <cstdint>
#include <vector>

#include "platform/Types.h"
#include "toolz/GradientRequest.h"

namespace nyanso {

struct BandValue {
    double red, green, blue;
};

// sRGB's transfer functions: an encoded value u in 0..1 to linear light and back.
double SrgbToLinear(double u);
double LinearToSrgb(double l);

// The values of bands 0 .. n - 1 (n >= 1), band 0 the start colour and band n - 1 the end
// colour. All arithmetic in IEEE double, in the order of the formulas:
// - Srgb: v = s + ((e - s) * k) / (n - 1), and s when n = 1;
// - Linear: each channel in linear light interpolated as a + (b - a) * t with
//   t = k / (n - 1) (0 when n = 1), encoded again, times 255;
// - Oklab: the colour in OKLab (L, a, b interpolated the same way), back to linear light
//   with each channel clipped to [0, 1], encoded, times 255.
// The colours' channels are read once, now: a system colour is resolved at this moment.
std::vector<BandValue> BandValues(TColor startColor, TColor endColor, std::int32_t n, Blend blend);

}  // namespace nyanso
