#include "cli/Render.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "imagefiles/BmpEncoder.h"
#include "imagefiles/PngEncoder.h"
#include "platform/FreshMemory.h"
#include "toolz/ProgressSteps.h"
#include "toolz/SmoothRows.h"

namespace nyanso {

namespace {

// The generator's progress rule, told to `report`. `step` counts the rows produced so far,
// whatever their order in the file.
class Progress {
  public:
    Progress(std::int32_t rows, const ProgressReport& report) : steps_(rows), report_(report) {
        Tell(steps_.Start());
    }
    void BeforeRow(std::int32_t step) {
        if (!report_) {
            return;  // nobody is watching: spare the arithmetic
        }
        if (const auto percent = steps_.BeforeRow(step)) {
            Tell(*percent);
        }
    }
    void Done() { Tell(steps_.Finish()); }

  private:
    void Tell(std::int32_t percent) const {
        if (report_) {
            report_(percent);
        }
    }

    ProgressSteps steps_;
    const ProgressReport& report_;
};

void StreamPng(const SmoothRows& rows, ByteSink& sink, Progress& progress) {
    PngEncoder encoder(sink, rows.Width(), rows.Height(), rows.Depth());
    std::vector<std::uint8_t> row(rows.RowBytes());
    for (std::int32_t r = 0; r < rows.Height(); ++r) {
        progress.BeforeRow(r);
        if (r == 0 || !rows.RowsAreEqual()) {
            rows.FillRow(r, row.data());
        }
        encoder.WriteRow(row.data());
    }
    encoder.Finish();
}

// Rows go to the encoder in blocks of about this many bytes: few large writes, from memory
// that costs one page fault.
constexpr std::size_t kBmpBlockBytes = std::size_t{2} << 20;

// A BMP stores the bottom row first, so the rows are made in that order, a block of them
// at a time. When all rows are equal the block is filled once and written again and again.
void StreamBmp(const SmoothRows& rows, ByteSink& sink, Progress& progress) {
    BmpEncoder encoder(sink, rows.Width(), rows.Height());
    const std::size_t stride = encoder.Stride();
    const auto height = static_cast<std::size_t>(rows.Height());
    const std::size_t blockRows =
        std::min(height, std::max<std::size_t>(1, kBmpBlockBytes / stride));
    FreshBuffer block(blockRows * stride);  // zeroed: the padding stays zero
    bool blockFilled = false;
    std::size_t inBlock = 0;
    for (std::int32_t step = 0; step < rows.Height(); ++step) {
        progress.BeforeRow(step);
        if (!blockFilled) {
            rows.FillRow(rows.Height() - 1 - step, block.data() + inBlock * stride);
        }
        if (++inBlock == blockRows || step == rows.Height() - 1) {
            encoder.WriteStoredRows(block.data(), inBlock);
            blockFilled = rows.RowsAreEqual();
            inBlock = 0;
        }
    }
    encoder.Finish();
}

}  // namespace

void RenderGradient(const GradientRequest& image, ByteSink& sink, const ProgressReport& progress) {
    if (image.format == ImageFormat::Bmp && image.depth != 8) {
        throw std::invalid_argument("a BMP file holds 8 bits per sample");
    }
    const SmoothRows rows(image);
    Progress steps(image.height, progress);
    if (image.format == ImageFormat::Png) {
        StreamPng(rows, sink, steps);
    } else {
        StreamBmp(rows, sink, steps);
    }
    steps.Done();
}

}  // namespace nyanso
