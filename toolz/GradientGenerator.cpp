#include <memory>

#include "platform/Bitmap.h"
#include "platform/Messages.h"
#include "toolz/FormToolz.h"
#include "toolz/GradientRows.h"

namespace nyanso {

std::int32_t LastPostedPercent = 0;

namespace {

void PostProgress(HWND window, std::int32_t percent) {
    LastPostedPercent = percent;
    PostMessageW(window, WM_PROGRESS, static_cast<WPARAM>(percent), 0);
    PumpMessages();
}

}  // namespace

std::unique_ptr<TBitmap> CreateGradientBitmap(HWND window, std::int32_t width, std::int32_t height,
                                              TColor startColor, TColor endColor, bool horizontal) {
    LastPostedPercent = 0;
    if (window != 0) {
        PostProgress(window, 0);
    }
    auto result = std::make_unique<TBitmap>();
    try {
        TBitmap working;
        working.SetSize(width, height);
        const GradientRows rows(width, height, startColor, endColor, horizontal);
        for (std::int32_t r = 0; r < height; ++r) {
            if (window != 0) {
                const std::int32_t percent = RowPercent(r, height);
                if (percent != LastPostedPercent) {
                    PostProgress(window, percent);
                }
            }
            rows.FillRow(r, working.ScanLine(r));
        }
        result->TakeOver(working);
        LastPostedPercent = 100;
        if (window != 0) {
            PostProgress(window, 100);
        }
    } catch (...) {
        // The caller sees a failure only as the empty image; nothing else is reported.
    }
    return result;
}

}  // namespace nyanso
