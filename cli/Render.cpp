#include "cli/Render.h"

#include <vector>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngEncoder.h"
#include "platform/Bitmap.h"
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

// A BMP stores the bottom row first, so the rows are made in that order.
void StreamBmp(const GradientRows& rows, ByteSink& sink, ProgressSteps& progress) {
    const auto header = BmpHeaderBytes(rows.Width(), rows.Height());
    sink.Write(header.data(), header.size());
    std::vector<std::uint8_t> row(RowStride(rows.Width()), 0);  // padding stays zero
    for (std::int32_t step = 0; step < rows.Height(); ++step) {
        progress.BeforeRow(step);
        if (step == 0 || !rows.RowsAreEqual()) {
            rows.FillRow(rows.Height() - 1 - step, row.data());
        }
        sink.Write(row.data(), row.size());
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
