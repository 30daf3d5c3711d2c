#pragma once

// Streams a gradient image to a sink row by row, never holding the whole image: the same
// bytes the window writes, in constant memory.

#include <functional>

#include "toolz/GradientRequest.h"
#include "platform/FileOutput.h"

namespace nyanso {

// Called with each percentage the generator would post for a window: 0 first, every
// changed row percentage, 100 last.
using ProgressReport = std::function<void(int percent)>;

void RenderGradient(const GradientRequest& image, ByteSink& sink, const ProgressReport& progress);

}  // namespace nyanso
