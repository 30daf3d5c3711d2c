#pragma once

// The pixels of a two-colour linear gradient, one row at a time. The generator fills its
// bitmap with these rows, and a renderer that streams rows to a file without holding the
// image uses the very same code, so both give the same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Types.h"
#include "toolz/GradientRequest.h"

namespace nyanso {

// i * delta / divisor rounded to the nearest integer, halves away from zero, as the
// Windows MulDiv rounds: q = (i * |delta| + divisor div 2) div divisor, negated for a
// negative delta. For 0 <= i <= divisor, divisor >= 1.
std::int32_t Interp(std::int32_t i, std::int32_t delta, std::int32_t divisor);

class GradientRows {
  public:
    // Reads the channels of both colours once, now: a system colour is resolved at this
    // moment. Width and height are at least 1; the format plays no part.
    explicit GradientRows(const GradientRequest& request);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool Horizontal() const { return horizontal_; }

    // Bytes of one row's pixels: 3 * Width(), without any padding.
    std::size_t RowBytes() const { return rowBytes_; }

    // Writes the RowBytes() bytes of row `row` (0 is the top row): blue, green, red for
    // each pixel from the left.
    void FillRow(std::int32_t row, std::uint8_t* out) const;

    // True when every row holds the same bytes (vertical bands).
    bool RowsAreEqual() const { return !horizontal_; }

  private:
    struct Channels {
        std::int32_t blue, green, red;
    };
    // The channels at position i of 0..divisor; the start colour when there is one band.
    Channels Band(std::int32_t i, std::int32_t divisor) const;

    std::int32_t width_;
    std::int32_t height_;
    bool horizontal_;
    std::size_t rowBytes_;
    Channels start_;
    Channels end_;
    // Vertical bands: the one row all rows share.
    std::vector<std::uint8_t> sharedRow_;
};

}  // namespace nyanso
