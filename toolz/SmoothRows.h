#pragma once

// The rows of a gradient image for every blend, dither and sample depth, one row at a time,
// for the window's bitmap and the renderer's stream alike. The classic combination (sRGB
// blend, 8 bits, no dither) takes its bytes from GradientRows unchanged; the others come
// from band values computed once per image and quantised once per band, so that making a
// pixel is a table look-up at most.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Types.h"
#include "toolz/BandValues.h"
#include "toolz/GradientRows.h"
#include "toolz/Quantize.h"

namespace nyanso {

class SmoothRows {
  public:
    // Width and height at least 1; depth 8 or 16, and no dither with 16 (else
    // std::invalid_argument). The colours' channels are read once, now: a system colour is
    // resolved at this moment. The format plays no part.
    explicit SmoothRows(const GradientRequest& request);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    int Depth() const { return depth_; }

    // Bytes of one row: 3 * Width() with 8 bits (blue, green, red per pixel, as a bitmap
    // row), 6 * Width() with 16 (red, green, blue per pixel, each sample big-endian, as a
    // PNG scanline holds them).
    std::size_t RowBytes() const { return rowBytes_; }

    // Writes the RowBytes() bytes of row `row` (0 is the top row).
    void FillRow(std::int32_t row, std::uint8_t* out) const;

    // True when every row holds the same bytes.
    bool RowsAreEqual() const;

  private:
    void FillHorizontalRow(std::int32_t row, std::uint8_t* out) const;

    std::int32_t width_;
    std::int32_t height_;
    bool horizontal_;
    bool dither_;
    int depth_;
    std::size_t rowBytes_;
    std::optional<GradientRows> classic_;
    // Per band, three entries in the order of the row's samples: blue, green, red for 8
    // bits; red, green, blue for 16.
    std::vector<std::uint8_t> bytes8_;
    std::vector<std::uint16_t> samples16_;
    std::vector<DitherStep> steps_;
    // Vertical bands: the rows all others repeat (one, or 16 with dither).
    std::vector<std::uint8_t> periodRows_;
    std::int32_t period_ = 0;
};

}  // namespace nyanso
