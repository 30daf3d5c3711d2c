#pragma once

// Streams a gradient image to a sink row by row, never holding the whole image: the same
// bytes the window writes, in constant memory.

#include <functional>

#include "platform/FileOutput.h"
#include "toolz/GradientRequest.h"

namespace nyanso {

// Called with each percentage the generator would post for a window: 0 first, every
// changed row percentage, 100 last.
using ProgressReport = std::function<void(int percent)>;

// Raises std::invalid_argument for a depth other than 8 with BMP, and for a combination the
// rows refuse (a depth other than 8 or 16, dither with 16 bits).
void RenderGradient(const GradientRequest& image, ByteSink& sink, const ProgressReport& progress);

}  // namespace nyanso
