#pragma once

// The progress bar's picture, drawn in the screen's own pixels: for a control of `width` x
// `height` at `ratio` device pixels per pixel it has round(width x ratio) x
// round(height x ratio) pixels and carries the ratio, so it is shown sharp at any scale.
// At a ratio of 1 it is the control's size.

#include <QImage>
#include <cstdint>

#include "platform/Types.h"

namespace nyanso {

QImage ProgressPicture(int width, int height, qreal ratio, std::int32_t percent, TColor background);

}  // namespace nyanso
