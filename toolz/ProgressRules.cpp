/*
 * The progress bar's decisions as plain arithmetic on widths and percentages, testable without
 * drawing.
 */
#include "toolz/ProgressRules.h"

#include "toolz/Toolz.h"

namespace nyanso {

bool ShouldDrawProgress(int width, std::int32_t percent, std::int32_t lastDrawnPercent) {
    if (width < 100) {
        return false;
    }
    return percent != lastDrawnPercent || percent == 0 || percent == 100;
}

int ProgressBarLength(std::int32_t percent, int width) {
    if (percent == 100) {
        return width;
    }
    if (percent >= 1 && percent <= 99) {
        // ScaleRound rounds halves to even: 50 % of 101 pixels is 50.5, drawn as 50.
        return static_cast<int>(ScaleRound(percent, 100, width));
    }
    return 0;
}

UString ProgressText(std::int32_t percent) {
    if (percent < 1 || percent > 100) {
        return {};
    }
    return IntToText(percent) + u" %";
}

int CentredStart(int outer, int inner) {
    // Each half is truncated on its own: outer 101 and inner 11 give 50 - 5 = 45.
    return outer / 2 - inner / 2;
}

}  // namespace nyanso
