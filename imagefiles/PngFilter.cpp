#include "imagefiles/PngFilter.h"

namespace nyanso {

std::size_t FilteredScanlineSize(std::int32_t width) {
    return 1 + 3 * static_cast<std::size_t>(width > 0 ? width : 0);
}

void FilterSubScanline(const std::uint8_t* bgrRow, std::int32_t width, std::uint8_t* out) {
    constexpr std::uint8_t kFilterSub = 1;
    *out++ = kFilterSub;
    std::uint8_t red = 0, green = 0, blue = 0;
    for (std::int32_t x = 0; x < width; ++x, bgrRow += 3, out += 3) {
        const std::uint8_t b = bgrRow[0], g = bgrRow[1], r = bgrRow[2];
        out[0] = static_cast<std::uint8_t>(r - red);
        out[1] = static_cast<std::uint8_t>(g - green);
        out[2] = static_cast<std::uint8_t>(b - blue);
        red = r;
        green = g;
        blue = b;
    }
}

}  // namespace nyanso
