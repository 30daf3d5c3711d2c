// The progress bar: a fresh picture of the control's size, in device pixels, for every
// percentage drawn.

#include "toolz/FormToolz.h"
#include "toolz/ProgressRules.h"
#include "ui/Main.h"
#include "ui/ProgressPicture.h"

namespace nyanso {

std::int32_t LastDrawnPercent = 0;

namespace {

constexpr int kLightenBackground = 15;

}  // namespace

void TfrmMain::WMProgress(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0) {
        return;
    }
    ImageProgress->Tag = static_cast<std::int32_t>(wParam);
    DrawProgress(*ImageProgress);
    PumpMessages();
}

void TfrmMain::DrawProgress(TImage& image) {
    const int w = image.width();
    const int h = image.height();
    const std::int32_t percent = image.Tag;
    if (!ShouldDrawProgress(w, percent, LastDrawnPercent)) {
        return;
    }
    LastDrawnPercent = percent;

    image.SetPicture(ProgressPicture(w, h, image.devicePixelRatioF(), percent,
                                     LightenColor(Color, kLightenBackground)));
    image.SetProgressValue(percent >= 0 && percent <= 100 ? percent : 0);
}

}  // namespace nyanso
