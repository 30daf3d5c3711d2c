/*
 * Renders the gradient into a bitmap: it checks the depth, fills a working bitmap row by row with
 * SmoothRows, and then moves that bitmap into the returned one. ProgressSteps supplies a start
 * percentage, an optional one before each row and a finish percentage. Each is stored in
 * LastPostedPercent and, when a window is given, posted and followed by a message pump. An
 * exception leaves the returned bitmap as newly constructed.
 */
#include <memory>
#include <stdexcept>

#include "platform/Bitmap.h"
#include "platform/Messages.h"
#include "toolz/FormToolz.h"
#include "toolz/ProgressSteps.h"
#include "toolz/SmoothRows.h"

namespace nyanso {

std::int32_t LastPostedPercent = 0;

namespace {

// Pumping right after posting lets waiting messages be handled between rows of a long render.
void PostProgress(HWND window, std::int32_t percent) {
    LastPostedPercent = percent;
    PostMessageW(window, WM_PROGRESS, static_cast<WPARAM>(percent), 0);
    PumpMessages();
}

}  // namespace

std::unique_ptr<TBitmap> CreateGradientBitmap(HWND window, const GradientRequest& request) {
    ProgressSteps steps(request.height);
    // The start value is recorded even when no window will receive it.
    LastPostedPercent = steps.Start();
    if (window != 0) {
        PostProgress(window, LastPostedPercent);
    }
    auto result = std::make_unique<TBitmap>();
    try {
        // The bitmap holds 8 bits per sample: there is no image of another depth to make.
        if (request.depth != 8) {
            throw std::invalid_argument("a bitmap holds 8 bits per sample");
        }
        // Rows go into a separate bitmap, and TakeOver runs only after the last row, so a failure
        // part-way leaves the result empty.
        TBitmap working;
        working.SetSize(request.width, request.height);
        const SmoothRows rows(request);
        for (std::int32_t r = 0; r < request.height; ++r) {
            if (window != 0) {
                // An empty answer means this row brings no new percentage to post.
                if (const auto percent = steps.BeforeRow(r)) {
                    PostProgress(window, *percent);
                }
            }
            rows.FillRow(r, working.ScanLine(r));
        }
        result->TakeOver(working);
        LastPostedPercent = steps.Finish();
        if (window != 0) {
            PostProgress(window, LastPostedPercent);
        }
    } catch (...) {
        // The caller sees a failure only as the empty image; nothing else is reported.
    }
    return result;
}

std::unique_ptr<TBitmap> CreateGradientBitmap(HWND window, std::int32_t width, std::int32_t height,
                                              TColor startColor, TColor endColor, bool horizontal) {
    GradientRequest request;
    request.width = width;
    request.height = height;
    request.startColor = startColor;
    request.endColor = endColor;
    // The other fields keep their defaults: sRGB, no dither and 8 bits, the classic rule.
    request.bands = BandsFor(horizontal);
    return CreateGradientBitmap(window, request);
}

}  // namespace nyanso
