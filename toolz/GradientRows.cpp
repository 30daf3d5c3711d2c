/*
 * Fills 24-bit rows of the classic gradient in blue, green, red byte order, using integer
 * rounding. The constructor reads both colours once. For vertical bands it also builds the single
 * row that every image row copies. For horizontal bands, FillRow computes the colour of the row it
 * is asked for. Band and Interp give each channel at step i of divisor steps.
 */
#include "toolz/GradientRows.h"

#include <cstring>

#include "toolz/FormToolz.h"

namespace nyanso {

// Rounds |delta| * i / divisor half up and then restores the sign, so rounding is symmetric about
// zero; i = 1, delta = -255, divisor = 2 gives (255 + 1) / 2 = 128, so -128.
std::int32_t Interp(std::int32_t i, std::int32_t delta, std::int32_t divisor) {
    const std::int64_t magnitude = delta < 0 ? -static_cast<std::int64_t>(delta) : delta;
    const std::int64_t q = (static_cast<std::int64_t>(i) * magnitude + divisor / 2) / divisor;
    return static_cast<std::int32_t>(delta < 0 ? -q : q);
}

GradientRows::GradientRows(const GradientRequest& request)
    : width_(request.width),
      height_(request.height),
      horizontal_(request.bands == Bands::Horizontal),
      rowBytes_(3 * static_cast<std::size_t>(request.width > 0 ? request.width : 0)),
      start_{BlueOf(request.startColor), GreenOf(request.startColor), RedOf(request.startColor)},
      end_{BlueOf(request.endColor), GreenOf(request.endColor), RedOf(request.endColor)} {
    if (!horizontal_) {
        sharedRow_.resize(rowBytes_);
        // Width 1 gives divisor 0, and Band answers the start colour.
        const std::int32_t divisor = width_ - 1;
        std::uint8_t* p = sharedRow_.data();
        for (std::int32_t x = 0; x < width_; ++x, p += 3) {
            const Channels c = Band(x, divisor);
            p[0] = static_cast<std::uint8_t>(c.blue);
            p[1] = static_cast<std::uint8_t>(c.green);
            p[2] = static_cast<std::uint8_t>(c.red);
        }
    }
}

GradientRows::Channels GradientRows::Band(std::int32_t i, std::int32_t divisor) const {
    // A single row or column has no steps and takes the start colour.
    if (divisor <= 0) {
        return start_;
    }
    return {start_.blue + Interp(i, end_.blue - start_.blue, divisor),
            start_.green + Interp(i, end_.green - start_.green, divisor),
            start_.red + Interp(i, end_.red - start_.red, divisor)};
}

void GradientRows::FillRow(std::int32_t row, std::uint8_t* out) const {
    // A row of zero width writes nothing, not even the first pixel.
    if (rowBytes_ == 0) {
        return;
    }
    if (!horizontal_) {
        std::memcpy(out, sharedRow_.data(), rowBytes_);
        return;
    }
    // One colour across the row: write the first pixel, then double the filled part.
    const Channels c = Band(row, height_ - 1);
    out[0] = static_cast<std::uint8_t>(c.blue);
    out[1] = static_cast<std::uint8_t>(c.green);
    out[2] = static_cast<std::uint8_t>(c.red);
    std::size_t filled = 3;
    while (filled < rowBytes_) {
        // Copies the smaller of the filled part and what remains; 5 pixels (15 bytes) fill as 3,
        // 6, 12, 15.
        const std::size_t n = filled < rowBytes_ - filled ? filled : rowBytes_ - filled;
        std::memcpy(out + filled, out, n);
        filled += n;
    }
}

}  // namespace nyanso
