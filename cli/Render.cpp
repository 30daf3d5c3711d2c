#include "cli/Render.h"

#include <algorithm>
#include <vector>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngEncoder.h"
#include "platform/Bitmap.h"
#include "platform/FreshMemory.h"
#include "toolz/GradientRows.h"

namespace nyanso {

namespace {

// Reports the percentages the generator posts: 0 first, then each row's percentage
// whenever it changes, then 100. `step` counts the rows produced so far, whatever their
// order in the file.
class ProgressSteps {
  public:
    ProgressSteps(std::int32_t height, const ProgressReport& report)
        : height_(height), report_(report) {
        Report(0);
    }
    void BeforeRow(std::int32_t step) {
        if (!report_) {
            return;  // nobody is watching: spare the arithmetic
        }
        const std::int32_t percent = RowPercent(step, height_);
        if (percent != last_) {
            Report(percent);
        }
    }
    void Done() { Report(100); }

  private:
    void Report(std::int32_t percent) {
        last_ = percent;
        if (report_) {
            report_(percent);
        }
    }

    std::int32_t height_;
    const ProgressReport& report_;
    std::int32_t last_ = 0;
};

void StreamPng(const GradientRows& rows, ByteSink& sink, ProgressSteps& progress) {
    PngEncoder encoder(sink, rows.Width(), rows.Height());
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

// Rows go to the file in blocks of about this many bytes: few large writes, from memory
// that costs one page fault.
constexpr std::size_t kBmpBlockBytes = std::size_t{2} << 20;

// A BMP stores the bottom row first, so the rows are made in that order, a block of them
// at a time. When all rows are equal the block is filled once and written again and again.
void StreamBmp(const GradientRows& rows, ByteSink& sink, ProgressSteps& progress) {
    const auto header = BmpHeaderBytes(rows.Width(), rows.Height());
    sink.Write(header.data(), header.size());
    const std::size_t stride = RowStride(rows.Width());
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
            sink.Write(block.data(), inBlock * stride);
            blockFilled = rows.RowsAreEqual();
            inBlock = 0;
        }
    }
}

}  // namespace

void RenderGradient(const RenderRequest& request, ByteSink& sink, const ProgressReport& progress) {
    const GradientRows rows(request.width, request.height, request.startColor, request.endColor,
                            request.horizontal);
    ProgressSteps steps(request.height, progress);
    if (request.format == ImageFormat::Png) {
        StreamPng(rows, sink, steps);
    } else {
        StreamBmp(rows, sink, steps);
    }
    steps.Done();
}

}  // namespace nyanso
