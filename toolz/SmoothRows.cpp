/*
 * Produces the bytes of each row of a gradient image, for horizontal or vertical bands, 8 or
 * 16-bit samples, with or without ordered dither. The constructor checks the depth first, then
 * either hands the whole request to GradientRows (every later call is then forwarded) or turns
 * each band value into three entries once. With vertical bands every row is a copy of one
 * precomputed row, or of one of up to 16 rows with dither, so FillRow is a single memcpy. With
 * horizontal bands FillHorizontalRow builds the row's first pixels and RepeatPrefix copies them
 * across.
 */
#include "toolz/SmoothRows.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace nyanso {

namespace {

// The dither pattern repeats every 16 columns and every 16 rows.
constexpr std::int32_t kPeriod = 16;

// Copies the first `prefix` bytes of `out` over the rest of its `total` bytes, doubling the
// filled part each time. A prefix of whole periods keeps the pattern aligned.
void RepeatPrefix(std::uint8_t* out, std::size_t prefix, std::size_t total) {
    // A prefix longer than the row is cut to the row; the doubling needs log2(total / prefix)
    // copies, e.g. prefix 3, total 12: 3 bytes copied (6 filled), then 6 (12 filled).
    std::size_t filled = std::min(prefix, total);
    while (filled < total) {
        // The last copy may be partial: filled 48 of 120 copies 48, then only the 24 bytes left.
        const std::size_t n = std::min(filled, total - filled);
        std::memcpy(out + filled, out, n);
        filled += n;
    }
}

// Most significant byte first, as PNG stores 16-bit samples: 0x1234 becomes 0x12, 0x34.
void PutBigEndian16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 8);
    out[1] = static_cast<std::uint8_t>(value);
}

}  // namespace

// A negative width counts as 0 for the row size, so rowBytes_ is 0 and FillRow writes nothing.
SmoothRows::SmoothRows(const GradientRequest& request)
    : width_(request.width),
      height_(request.height),
      horizontal_(request.bands == Bands::Horizontal),
      dither_(request.dither),
      depth_(request.depth),
      rowBytes_((request.depth == 16 ? 6 : 3) *
                static_cast<std::size_t>(std::max(request.width, 0))) {
    const std::int32_t width = width_;
    const std::int32_t height = height_;
    const bool dither = dither_;
    const int depth = depth_;
    // These checks run before the classic test, so even a classic request with a bad depth throws.
    if (depth != 8 && depth != 16) {
        throw std::invalid_argument("sample depth must be 8 or 16");
    }
    if (depth == 16 && dither) {
        throw std::invalid_argument("16-bit samples are not dithered");
    }
    // The classic path leaves the band tables and periodRows_ empty and period_ at 0; every public
    // call then defers to classic_.
    if (IsClassicRule(request)) {
        classic_.emplace(request);
        return;
    }
    // One band per row for horizontal bands, one per column for vertical ones; entry 3 * i is the
    // band of row or column i.
    const std::int32_t n = horizontal_ ? height : width;
    const std::vector<BandValue> values =
        BandValues(request.startColor, request.endColor, n, request.blend);
    for (const BandValue& v : values) {
        if (depth == 16) {
            samples16_.insert(samples16_.end(),
                              {Quantize16(v.red), Quantize16(v.green), Quantize16(v.blue)});
        } else if (dither) {
            steps_.insert(steps_.end(),
                          {DitherStepOf(v.blue), DitherStepOf(v.green), DitherStepOf(v.red)});
        } else {
            bytes8_.insert(bytes8_.end(),
                           {Quantize8(v.blue), Quantize8(v.green), Quantize8(v.red)});
        }
    }
    // Only vertical bands need whole rows ahead; with width or height 0 nothing is built and
    // period_ stays 0.
    if (!horizontal_ && width > 0 && height > 0) {
        // Rows repeat every 16 with dither because the Bayer matrix does; a shorter image needs
        // only its own rows, e.g. height 5 gives 5 rows. Without dither every row is the same,
        // hence 1.
        period_ = dither ? std::min(height, kPeriod) : 1;
        periodRows_.resize(static_cast<std::size_t>(period_) * rowBytes_);
        for (std::int32_t r = 0; r < period_; ++r) {
            std::uint8_t* out = periodRows_.data() + static_cast<std::size_t>(r) * rowBytes_;
            const BayerMatrix::value_type& bayer = Bayer16()[r % kPeriod];
            // rowBytes_ / width is the pixel size: 3 bytes at 8 bits, 6 at 16.
            for (std::int32_t x = 0; x < width; ++x, out += rowBytes_ / width) {
                const std::size_t at = 3 * static_cast<std::size_t>(x);
                if (depth == 16) {
                    PutBigEndian16(out, samples16_[at]);
                    PutBigEndian16(out + 2, samples16_[at + 1]);
                    PutBigEndian16(out + 4, samples16_[at + 2]);
                } else if (dither) {
                    // The Bayer entry at this row and column chooses, in each channel's
                    // DitherStep, which of its values the pixel takes.
                    const int index = bayer[x % kPeriod];
                    out[0] = steps_[at].At(index);
                    out[1] = steps_[at + 1].At(index);
                    out[2] = steps_[at + 2].At(index);
                } else {
                    std::memcpy(out, &bytes8_[at], 3);
                }
            }
        }
    }
}

bool SmoothRows::RowsAreEqual() const {
    // Horizontal bands leave period_ at 0, so their rows never count as equal here, even when all
    // bands have the same value.
    return classic_ ? classic_->RowsAreEqual() : period_ == 1;
}

void SmoothRows::FillRow(std::int32_t row, std::uint8_t* out) const {
    if (classic_) {
        classic_->FillRow(row, out);
        return;
    }
    // Width 0 gives no bytes to write, and with vertical bands no period rows exist to copy from.
    if (rowBytes_ == 0) {
        return;
    }
    if (!horizontal_) {
        // With period 16, row 37 copies precomputed row 5.
        std::memcpy(out, periodRows_.data() + static_cast<std::size_t>(row % period_) * rowBytes_,
                    rowBytes_);
        return;
    }
    FillHorizontalRow(row, out);
}

// Horizontal bands: one band value across the row. Without dither one pixel is written and
// repeated; with dither the row's 16 pixels of the pattern are.
void SmoothRows::FillHorizontalRow(std::int32_t row, std::uint8_t* out) const {
    // Each row is its own band, so the row number indexes the band tables directly.
    const std::size_t at = 3 * static_cast<std::size_t>(row);
    if (depth_ == 16) {
        PutBigEndian16(out, samples16_[at]);
        PutBigEndian16(out + 2, samples16_[at + 1]);
        PutBigEndian16(out + 4, samples16_[at + 2]);
        RepeatPrefix(out, 6, rowBytes_);
    } else if (dither_) {
        // Bayer columns repeat every 16, so 16 pixels (or the whole row if narrower) are computed
        // and the rest is copied; width 40 writes 48 bytes and RepeatPrefix copies them out to
        // 120.
        const BayerMatrix::value_type& bayer = Bayer16()[row % kPeriod];
        const DitherStep blue = steps_[at], green = steps_[at + 1], red = steps_[at + 2];
        const std::int32_t pixels = std::min(width_, kPeriod);
        for (std::int32_t x = 0; x < pixels; ++x) {
            const int index = bayer[x];
            out[3 * x] = blue.At(index);
            out[3 * x + 1] = green.At(index);
            out[3 * x + 2] = red.At(index);
        }
        RepeatPrefix(out, 3 * static_cast<std::size_t>(pixels), rowBytes_);
    } else {
        std::memcpy(out, &bytes8_[at], 3);
        RepeatPrefix(out, 3, rowBytes_);
    }
}

}  // namespace nyanso
