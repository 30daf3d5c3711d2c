/*
 * Computes each gradient band's colour as doubles on the 0..255 scale, in one of three blends.
 * BandValues reads both colours' channels once, then fills one value per band: Srgb interpolates
 * the encoded bytes themselves, Linear decodes each byte to linear light, interpolates and encodes
 * again, and Oklab also goes from linear light to OKLab and back, clipping before encoding. The
 * helpers in the anonymous namespace are the steps of those pipelines.
 */
#include "toolz/BandValues.h"

#include <algorithm>
#include <cmath>

#include "toolz/FormToolz.h"

// The formulas are evaluated exactly as written, one rounding per operation: this file is
// built with floating-point contraction off (see CMakeLists.txt), so no multiply-add fuses
// two of them on processors that have one.

namespace nyanso {

namespace {

struct Triple {
    double x, y, z;
};

// Interpolates in the a + (b - a) * t order the header gives; a = 10, b = 20, t = 0.25 gives 12.5.
double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

Triple Lerp(const Triple& a, const Triple& b, double t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

// Each byte is divided by 255 into 0..1 and then decoded, so 255 becomes 1.0 and 0 becomes 0.0.
Triple LinearOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {SrgbToLinear(red / 255.0), SrgbToLinear(green / 255.0), SrgbToLinear(blue / 255.0)};
}

// Linear sRGB to OKLab and back, with the matrices of the OKLab colour space as published.
Triple LinearToOklab(const Triple& c) {
    const double l = 0.4122214708 * c.x + 0.5363325363 * c.y + 0.0514459929 * c.z;
    const double m = 0.2119034982 * c.x + 0.6806995451 * c.y + 0.1073969566 * c.z;
    const double s = 0.0883024619 * c.x + 0.2817188376 * c.y + 0.6299787005 * c.z;
    const double l_ = std::cbrt(l);
    const double m_ = std::cbrt(m);
    const double s_ = std::cbrt(s);
    return {0.2104542553 * l_ + 0.7936177850 * m_ - 0.0040720468 * s_,
            1.9779984951 * l_ - 2.4285922050 * m_ + 0.4505937099 * s_,
            0.0259040371 * l_ + 0.7827717662 * m_ - 0.8086757660 * s_};
}

Triple OklabToLinear(const Triple& lab) {
    const double l_ = lab.x + 0.3963377774 * lab.y + 0.2158037573 * lab.z;
    const double m_ = lab.x - 0.1055613458 * lab.y - 0.0638541728 * lab.z;
    const double s_ = lab.x - 0.0894841775 * lab.y - 1.2914855480 * lab.z;
    // Cubing undoes the cube roots taken in LinearToOklab.
    const double l = l_ * l_ * l_;
    const double m = m_ * m_ * m_;
    const double s = s_ * s_ * s_;
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// Encodes linear light to 0..1 and scales it to 0..255 without rounding; the caller reduces it to
// whole sample values.
double Encoded255(double linear) {
    return 255 * LinearToSrgb(linear);
}

// After the OKLab round trip, a channel between two in-gamut colours can fall outside [0, 1];
// clipping keeps the encoded value within 0..255.
double Clip01(double l) {
    return std::clamp(l, 0.0, 1.0);
}

}  // namespace

double SrgbToLinear(double u) {
    // Linear segment up to 0.04045, power curve above it; u = 0.5 gives (0.555 / 1.055)^2.4, about
    // 0.214.
    return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double l) {
    // The inverse of SrgbToLinear: l = 0.214 gives back about 0.5, and l = 1 gives 1.055 - 0.055 =
    // 1.
    return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
}

std::vector<BandValue> BandValues(TColor startColor, TColor endColor, std::int32_t n, Blend blend) {
    const std::uint8_t sr = RedOf(startColor), sg = GreenOf(startColor), sb = BlueOf(startColor);
    const std::uint8_t er = RedOf(endColor), eg = GreenOf(endColor), eb = BlueOf(endColor);
    // n of 0 or less gives an empty vector, and no loop below runs.
    std::vector<BandValue> values(static_cast<std::size_t>(std::max(n, 0)));
    const double divisor = static_cast<double>(n) - 1;
    // n = 5, k = 2 gives t = 0.5; n = 1 is tested so that 0 / 0 is never evaluated.
    const auto t = [&](std::int32_t k) { return n == 1 ? 0.0 : k / divisor; };

    switch (blend) {
        case Blend::Srgb: {
            const auto v = [&](double s, double e, std::int32_t k) {
                // Multiplies before dividing, as the header requires: s = 0, e = 255, n = 4, k = 1
                // gives 255 / 3 = 85.
                return n == 1 ? s : s + ((e - s) * k) / divisor;
            };
            for (std::int32_t k = 0; k < n; ++k) {
                values[k] = {v(sr, er, k), v(sg, eg, k), v(sb, eb, k)};
            }
            break;
        }
        case Blend::Linear: {
            const Triple a = LinearOf(sr, sg, sb);
            const Triple b = LinearOf(er, eg, eb);
            for (std::int32_t k = 0; k < n; ++k) {
                const Triple l = Lerp(a, b, t(k));
                values[k] = {Encoded255(l.x), Encoded255(l.y), Encoded255(l.z)};
            }
            break;
        }
        case Blend::Oklab: {
            const Triple a = LinearToOklab(LinearOf(sr, sg, sb));
            const Triple b = LinearToOklab(LinearOf(er, eg, eb));
            for (std::int32_t k = 0; k < n; ++k) {
                const Triple l = OklabToLinear(Lerp(a, b, t(k)));
                values[k] = {Encoded255(Clip01(l.x)), Encoded255(Clip01(l.y)),
                             Encoded255(Clip01(l.z))};
            }
            break;
        }
    }
    return values;
}

}  // namespace nyanso
