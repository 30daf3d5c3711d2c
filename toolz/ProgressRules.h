#pragma once

// The decisions behind the progress bar, free of any drawing: whether a percentage is
// drawn, how long the bar is, its text and where that text goes.

#include <cstdint>

#include "platform/Types.h"

namespace nyanso {

// A bar narrower than 100 pixels is never drawn; a repeat of the percentage drawn last is
// skipped unless it is 0 or 100.
bool ShouldDrawProgress(int width, std::int32_t percent, std::int32_t lastDrawnPercent);

// Pixels of bar from the left for a percentage: the whole width at 100, the percentage of
// the width (rounded, halves to even) from 1 to 99, none otherwise.
int ProgressBarLength(std::int32_t percent, int width);

// The text written across the bar ("42 %"), empty where there is no bar.
UString ProgressText(std::int32_t percent);

// Where something `inner` long starts to be centred in `outer`, by integer halves.
int CentredStart(int outer, int inner);

}  // namespace nyanso
